// Host file access and the File-I/O protocol at the packet level: the test
// plays the stub on a socket pair (vFile replies, File-I/O requests) and
// serves the program's memory from a fake layer on the target stack.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "zek/remote/remote_fileio.h"
#include "zek/target/target_fileio.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/remote_test_env.h"
#include "zek/top/main.h"
#include "zek/top/event_top.h"

namespace {

using zektest::framed;

// The requests the client sent, acknowledgements taken out.
std::string packets_in(const std::string &wrote) {
  // Relies on each "$" having its "#" behind it; data bytes equal to "#" are escaped on the wire,
  // so the first "#" found ends the packet. "+$OK#9a" gives "OK", and several packets come back
  // joined by single spaces, which is the form the tests compare against.
  std::string out;
  for (size_t i = 0; i < wrote.size(); ++i) {
    if (wrote[i] != '$') continue;
    size_t hash = wrote.find('#', i);
    if (!out.empty()) out += ' ';
    out += wrote.substr(i + 1, hash - i - 1);
    // Leaves i on the second checksum digit, so the loop's own increment steps to the byte after
    // the packet.
    i = hash + 2;
  }
  return out;
}

class RemoteHostioTest : public zektest::RemotePacketTest {
 protected:
  void SetUp() override {
    RemotePacketTest::SetUp();
    // The read-ahead takes its block size from this value: the preads in the tests below ask for
    // 1000 (hex) bytes whatever the caller wanted. Tests that need a tighter limit set it again
    // after SetUp.
    remote_.rs.negotiated_packet_size = 0x1000;
  }
  void stub_answers(std::initializer_list<std::string> replies) { stub_answers_in_turn(replies); }
  std::string requests() {
    // Joins before collecting the bytes, so call it after the last request of a test; every packet
    // since the start is in the string, including a vFile:setfs that the client sent by itself.
    join();
    return packets_in(client_wrote());
  }
};

// One stub reply and what send_hostio_request must make of it. Numbers in the reply are hex. A
// failure the stub reports keeps the stub's own error number, while a reply that does not parse
// gives -1 with error 22.
struct reply_case {
  const char *name;
  std::string reply;
  bool wants_attachment;
  int result;
  int error;
  std::string attachment;
};

class HostioReplyTest : public RemoteHostioTest,
                        public ::testing::WithParamInterface<reply_case> {};

TEST_P(HostioReplyTest, ResultErrorAndAttachment) {
  const reply_case &c = GetParam();
  stub_answers({c.reply});
  // Start values that no case expects for the error: a good reply has to store 0 over the -7, not
  // just leave the variable alone.
  int error = -7, length = -1;
  const char *attachment = nullptr;
  // A null attachment pointer says that no data is expected, and the two must agree: "F5;abc"
  // without a pointer and "F5" with one are both refused with error 22.
  int result = remote_.send_hostio_request("vFile:close:3", PACKET_vFile_close, &error,
                                           c.wants_attachment ? &attachment : nullptr, &length);
  EXPECT_EQ(requests(), "vFile:close:3");
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(error, c.error);
  // After a failure the attachment may still be null, and building a string from it would be
  // undefined.
  if (c.wants_attachment && result >= 0) {
    EXPECT_EQ(std::string(attachment, static_cast<size_t>(length)), c.attachment);
  }
}

// BinaryAttachment spells out its lengths because the data holds a NUL: "F3;" and three bytes make
// 6. The Overflow case is 2 to the power 32, one more than 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Replies, HostioReplyTest,
    ::testing::Values(reply_case{"Error", "F-1,2", false, -1, 2, ""},
                      reply_case{"ErrorWhereDataWasAsked", "F-1,9", true, -1, 9, ""},
                      reply_case{"EmptyAttachment", "F5;", true, 5, 0, ""},
                      reply_case{"BinaryAttachment", std::string("F3;a\0b", 6), true, 3, 0,
                                 std::string("a\0b", 3)},
                      reply_case{"AttachmentNotAsked", "F5;abc", false, -1, 22, ""},
                      reply_case{"AttachmentMissing", "F5", true, -1, 22, ""},
                      reply_case{"NotF", "OK", false, -1, 22, ""},
                      reply_case{"NoDigits", "F", false, -1, 22, ""},
                      reply_case{"BadDigits", "Fzz", false, -1, 22, ""},
                      reply_case{"JunkAfterNumber", "F5x", false, -1, 22, ""},
                      reply_case{"EmptyErrorNumber", "F-1,", false, -1, 22, ""},
                      reply_case{"Overflow", "F100000000", false, -1, 22, ""},
                      reply_case{"ErrorReply", "E01", false, -1, 22, ""}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteHostioTest, EmptyReplyDisablesTheRequest) {
  // One answer for two calls: the empty reply marks vFile:close as unsupported, and the second
  // close has to fail from that memory, with the same error, or it would wait for a reply nobody
  // sends.
  stub_answers({""});
  int error = 0;
  EXPECT_EQ(remote_.close_file(3, &error), -1);
  EXPECT_EQ(error, FILEIO_ENOSYS);
  // Nothing more goes out for it.
  EXPECT_EQ(remote_.close_file(3, &error), -1);
  EXPECT_EQ(error, FILEIO_ENOSYS);
  EXPECT_EQ(requests(), "vFile:close:3");
}

TEST_F(RemoteHostioTest, FileSystemIsSelectedOnce) {
  // "F0" answers the setfs that goes out ahead of the first open; the second open finds the file
  // system already chosen. Paths travel as hex, "/a" as 2f61, and so do flags and mode: 0700 is
  // 1c0.
  stub_answers({"F0", "F3", "F4"});
  int error = 0;
  EXPECT_EQ(remote_.open_file(nullptr, "/a", FILEIO_O_RDONLY, 0, false, &error), 3);
  EXPECT_EQ(remote_.open_file(nullptr, "/a", FILEIO_O_WRONLY | FILEIO_O_CREAT, 0700, false, &error),
            4);
  EXPECT_EQ(requests(), "vFile:setfs:0 vFile:open:2f61,0,0 vFile:open:2f61,201,1c0");
}

TEST_F(RemoteHostioTest, StubWithoutSetfsKeepsOneView) {
  // The empty reply refuses setfs, yet the unlink goes on, and the second call does not ask for
  // setfs again. The results 3 and 4 are simply what the stub said, used to tell the two replies
  // apart.
  stub_answers({"", "F3", "F4"});
  int error = 0;
  EXPECT_EQ(remote_.unlink_file(nullptr, "x", &error), 3);
  EXPECT_EQ(remote_.unlink_file(nullptr, "x", &error), 4);
  EXPECT_EQ(requests(), "vFile:setfs:0 vFile:unlink:78 vFile:unlink:78");
}

TEST_F(RemoteHostioTest, SlowTransferIsAnnounced) {
  stub_answers({"F0", "F3"});
  int error = 0;
  // The fifth argument asks for the announcement; the other tests pass false and nothing is
  // printed for them.
  EXPECT_EQ(remote_.open_file(nullptr, "/lib/a", 0, 0, true, &error), 3);
  join();
  EXPECT_EQ(out_.string(), "Reading /lib/a from remote target...\n");
}

TEST_F(RemoteHostioTest, ReadAheadServesLaterReadsOfTheBlock) {
  // 4000 bytes is less than the 4096 asked for, so the block ends where the stub's data ends, not
  // where the request did. The reply starts with "Ffa0;", as 4000 is fa0 in hex.
  std::string block(4000, 'a');
  block[100] = 'X';
  char head[16];
  std::snprintf(head, sizeof head, "F%x;", static_cast<unsigned>(block.size()));
  stub_answers({head + block, "F1", "F2;zz"});
  zek_session.remote_debug = 1;
  int error = 0;
  zek_byte buf[10];
  EXPECT_EQ(remote_.pread_file(3, buf, 10, 0, &error), 10);
  // Offset 100 lies in the block fetched at 0: no packet for it.
  EXPECT_EQ(remote_.pread_file(3, buf, 10, 100, &error), 10);
  EXPECT_EQ(buf[0], 'X');
  // Near the block's end only what it holds comes back.
  EXPECT_EQ(remote_.pread_file(3, buf, 10, 3995, &error), 5);
  // The reads at 100 and 3995 are the two hits; the read at 0 was the first miss. Offset 3995 has
  // 4000 - 3995 = 5 bytes left in the block, and the read returns those instead of fetching more.
  EXPECT_EQ(remote_.rs.readahead.hit_count, 2u);
  EXPECT_NE(log_.string().find("readahead cache miss 1\n"), std::string::npos);
  EXPECT_NE(log_.string().find("readahead cache hit 2\n"), std::string::npos);
  // A write to the file drops the block.
  EXPECT_EQ(remote_.pwrite_file(3, reinterpret_cast<const zek_byte *>("q"), 1, 0, &error), 1);
  EXPECT_EQ(remote_.pread_file(3, buf, 10, 100, &error), 2);
  // The read after the write misses, so its request starts at its own offset: 100 is the 64 at the
  // end of the last pread.
  EXPECT_EQ(remote_.rs.readahead.miss_count, 2u);
  EXPECT_EQ(requests(), "vFile:pread:3,1000,0 vFile:pwrite:3,0,q vFile:pread:3,1000,64");
}

struct bad_read_case {
  const char *name;
  std::string reply;
  std::string message;
};

class HostioBadReadTest : public RemoteHostioTest,
                          public ::testing::WithParamInterface<bad_read_case> {};

TEST_P(HostioBadReadTest, RefusedWithItsMessage) {
  // Blocks of 32 bytes.
  remote_.rs.negotiated_packet_size = 32;
  // The stub's count is checked against the data after unescaping and against the block size, not
  // against the 4 bytes the caller wants.
  stub_answers({GetParam().reply});
  int error = 0;
  zek_byte buf[4];
  EXPECT_EQ(error_of([&] { remote_.pread_file(3, buf, 4, 0, &error); }), GetParam().message);
  // The block does not pass for data afterwards.
  EXPECT_EQ(remote_.rs.readahead.size, 0u);
}

// In MoreThanAsked the count is 22 in hex, so 34: count and data agree with each other, but both
// pass the 32 bytes asked for.
INSTANTIATE_TEST_SUITE_P(
    Replies, HostioBadReadTest,
    ::testing::Values(bad_read_case{"ShortData", "F4;ab", "Read returned 4, but 2 bytes."},
                      bad_read_case{"MoreThanAsked", "F22;" + std::string(34, 'x'),
                                    "Read returned 34, but 32 bytes."},
                      bad_read_case{"DanglingEscape", "F2;a}",
                                    "Unmatched escape character in target response."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteHostioTest, WriteEscapesAndStopsAtThePacketSize) {
  // The limit covers the whole request, prefix included: "vFile:pwrite:3,10," takes 18 of the 24
  // bytes. An escaped byte takes two, "}" followed by the byte xor 0x20, so "}" goes out as "}]"
  // and "#" as "}" and 03.
  remote_.rs.negotiated_packet_size = 24;
  stub_answers({"F3", "F4"});
  int error = 0;
  const char *data = "a}b#cdefghijk";
  EXPECT_EQ(remote_.pwrite_file(3, reinterpret_cast<const zek_byte *>(data), 3, 0, &error), 3);
  // "vFile:pwrite:3,10," leaves room for 6 bytes: four of the data, two of
  // them escaped.
  EXPECT_EQ(remote_.pwrite_file(3, reinterpret_cast<const zek_byte *>(data), 13, 16, &error), 4);
  // The value returned is the stub's count, so only the packets show what was really sent. The
  // second one carries a, }], b and }\003: 1 + 2 + 1 + 2 = 6 bytes for four of data. A caller with
  // more to write has to go on from the returned count.
  EXPECT_EQ(requests(), "vFile:pwrite:3,0,a}]b vFile:pwrite:3,10,a}]b}\003");
}

TEST_F(RemoteHostioTest, ReadlinkTakesExactlyTheCount) {
  // The count is that of the unescaped text: "a}]b" is four bytes on the wire and three after
  // decoding, which matches F3. "F4;abc" decodes to three where four were announced.
  stub_answers({"F0", "F3;a}]b", "F4;abc"});
  int error = 0;
  EXPECT_EQ(remote_.readlink_file(nullptr, "l", &error), std::optional<std::string>("a}b"));
  EXPECT_EQ(error_of([&] { remote_.readlink_file(nullptr, "l", &error); }),
            "Readlink returned 4, but 3 bytes.");
}

TEST_F(RemoteHostioTest, FstatConvertsTheRecord) {
  struct stat host {};
  host.st_mode = S_IFREG | 0640;
  // Does not fit in 32 bits, so a size cut on the way through the record would show.
  host.st_size = 0x123456789;
  host.st_nlink = 2;
  host.st_mtime = 1700000000;
  fileio_stat record;
  host_stat_to_fileio(&host, &record);
  std::string escaped;
  // The record is raw binary, so any byte value can turn up. "*" is escaped with the others
  // because the receiver would take it for the start of a run length.
  for (uint8_t b : std::string(reinterpret_cast<const char *>(&record), sizeof record)) {
    if (b == '}' || b == '*' || b == '#' || b == '$')
      escaped += {'}', static_cast<char>(b ^ 0x20)};
    else
      escaped += static_cast<char>(b);
  }
  // 40 in hex is 64, the size of the record. The second reply is consistent in itself but has the
  // wrong size; the third announces the right size and brings three bytes. Each has its own
  // message below.
  stub_answers({"F40;" + escaped, "F3f;" + std::string(63, 'a'), "F40;abc"});
  int error = 0;
  struct stat st;
  ASSERT_EQ(remote_.fstat_file(3, &st, &error), 0);
  EXPECT_EQ(st.st_mode, static_cast<mode_t>(S_IFREG | 0640));
  EXPECT_EQ(st.st_size, 0x123456789);
  EXPECT_EQ(st.st_nlink, 2u);
  EXPECT_EQ(st.st_mtime, 1700000000);
  EXPECT_EQ(error_of([&] { remote_.fstat_file(3, &st, &error); }),
            "vFile:fstat returned 63 bytes, but expecting 64.");
  EXPECT_EQ(error_of([&] { remote_.fstat_file(3, &st, &error); }),
            "vFile:fstat returned 64, but 3 bytes.");
}

TEST_F(RemoteHostioTest, FstatWithoutTheRequestGivesTheLargestSize) {
  stub_answers({""});
  int error = 0;
  struct stat st;
  // Junk put there on purpose: the call succeeds without any data from the stub, and it must clear
  // the other fields, not leave what the caller had in them.
  st.st_mode = 0777;
  EXPECT_EQ(remote_.fstat_file(3, &st, &error), 0);
  EXPECT_EQ(st.st_size, INT_MAX);
  EXPECT_EQ(st.st_mode, 0u);
}

TEST_F(RemoteHostioTest, LocalOnlyWhenTheStubHasNoFiles) {
  zek_session.zek_sysroot = "";
  EXPECT_FALSE(remote_.filesystem_is_local());
  zek_session.zek_sysroot = "target:";
  // The call above got no answer prepared, as it is decided without a packet. Here the probe needs
  // two, and both are refused: only a stub that does not know the open request makes the file
  // system local.
  stub_answers({"", ""});
  EXPECT_TRUE(remote_.filesystem_is_local());
  EXPECT_EQ(requests(), "vFile:setfs:0 vFile:open:6a7573742070726f62696e67,0,1c0");
  EXPECT_NE(err_.string().find("warning: remote target does not support file transfer, "
                               "attempting to access files from local filesystem.\n"),
            std::string::npos);
}

TEST_F(RemoteHostioTest, TargetLayerReadsAFileFromTheStub) {
  // Makes the connection the top target, so the target_fileio functions reach the stub through it.
  scoped_top_target top(&remote_);
  // In order: setfs, open giving descriptor 3, five bytes, an empty read, close. The short first
  // read does not end the file; a second one at offset 5 has to return nothing.
  stub_answers({"F0", "F3", "F5;hello", "F0;", "F0"});
  EXPECT_EQ(target_fileio_read_file_text(nullptr, "/etc/motd"),
            std::optional<std::string>("hello"));
  EXPECT_EQ(requests(),
            "vFile:setfs:0 vFile:open:2f6574632f6d6f7464,0,1c0 vFile:pread:3,1000,0 "
            "vFile:pread:3,1000,5 vFile:close:3");
  // The handle table outlives the fixture, so it is emptied here for the tests that follow.
  reset_fileio_handles();
}

// ---------------------------------------------------------------------------
// File-I/O requests.

TEST(FileioParse, Requests) {
  // One request and its parse. For a refused request only ok and call are compared, and the
  // remaining columns are filler.
  struct parse_case {
    const char *text;
    bool ok;
    fileio_call_kind call;
    int64_t n0, n1, n2;
    uint64_t address;
    int64_t length;
  };
  // Numbers are hex with any run of signs, each minus flipping the result: "--5" is 5 and "+-a" is
  // -10. An empty parameter is 0. An unknown name parses well, leaving the refusal to the handler,
  // and names match whole: "closed" is not "close". The isatty number has 17 digits, too many for
  // 64 bits.
  const parse_case cases[] = {
      {"open,1000/9,0,0", true, FILEIO_CALL_OPEN, 0, 0, 0, 0x1000, 9},
      {"open,1000/9,,1A4", true, FILEIO_CALL_OPEN, 0, 0x1a4, 0, 0x1000, 9},
      {"lseek,--5,+-a,2", true, FILEIO_CALL_LSEEK, 5, -10, 2, 0, 0},
      // A lone sign reads as 0 and leaves the next parameter alone.
      {"read,-,3000,10", true, FILEIO_CALL_READ, 0, 0x3000, 0x10, 0, 0},
      {"system,0/0", true, FILEIO_CALL_SYSTEM, 0, 0, 0, 0, 0},
      {"sync,3", true, FILEIO_CALL_UNKNOWN, 0, 0, 0, 0, 0},
      {"closed,3", true, FILEIO_CALL_UNKNOWN, 0, 0, 0, 0, 0},
      {"close", false, FILEIO_CALL_CLOSE, 0, 0, 0, 0, 0},
      {"close,", false, FILEIO_CALL_CLOSE, 0, 0, 0, 0, 0},
      {"write,1,2000", false, FILEIO_CALL_WRITE, 0, 0, 0, 0, 0},
      {"write,1,20 0,5", false, FILEIO_CALL_WRITE, 0, 0, 0, 0, 0},
      {"open,1000,0,0", false, FILEIO_CALL_OPEN, 0, 0, 0, 0, 0},
      {"open,1000/", false, FILEIO_CALL_OPEN, 0, 0, 0, 0, 0},
      {"unlink,1000/9/2", false, FILEIO_CALL_UNLINK, 0, 0, 0, 0, 0},
      {"isatty,10000000000000000", false, FILEIO_CALL_ISATTY, 0, 0, 0, 0, 0},
  };
  for (const parse_case &c : cases) {
    SCOPED_TRACE(c.text);
    fileio_request r;
    EXPECT_EQ(parse_fileio_request(c.text, &r), c.ok);
    // Checked for refused requests too: the name is recognised before the parameters are read, and
    // the call stays set when they turn out bad.
    EXPECT_EQ(r.call, c.call);
    if (!c.ok) continue;
    EXPECT_EQ(r.number[0], c.n0);
    EXPECT_EQ(r.number[1], c.n1);
    EXPECT_EQ(r.number[2], c.n2);
    EXPECT_EQ(r.span[0].address, c.address);
    EXPECT_EQ(r.span[0].length, c.length);
  }
}

TEST(FileioRecord, BackToHostStat) {
  for (mode_t type : {S_IFREG, S_IFDIR, S_IFCHR}) {
    struct stat host {};
    host.st_mode = type | 0751;
    host.st_ino = 77;
    host.st_blocks = 9;
    fileio_stat record;
    host_stat_to_fileio(&host, &record);
    // Left uninitialised, so the fields compared below can only be right if the conversion wrote
    // them.
    struct stat back;
    fileio_record_to_stat(&record, &back);
    EXPECT_EQ(back.st_mode, host.st_mode);
    EXPECT_EQ(back.st_ino, 77u);
    EXPECT_EQ(back.st_blocks, 9);
  }
}

// Console input from a text, handed out in the reads asked for.
class console_input_file : public ui_file {
 public:
  explicit console_input_file(std::string text) : m_text(std::move(text)) {}
  void write_bytes(const char *, long) override {}
  long read(char *buf, long length) override {
    long n = std::min<long>(length, static_cast<long>(m_text.size()));
    std::memcpy(buf, m_text.data(), static_cast<size_t>(n));
    // What was handed out is gone, so a later read continues behind it; with the text used up the
    // read returns 0, which is end of input.
    m_text.erase(0, static_cast<size_t>(n));
    ++reads;
    return n;
  }
  // Lets a test tell input served from the client's own buffer from a fresh read of the console.
  int reads = 0;

 private:
  std::string m_text;
};

class FileioTest : public zektest::RemotePacketTest {
 protected:
  void SetUp() override {
    RemotePacketTest::SetUp();
    // Nobody acknowledges packets here; with acknowledgements on, sending a reply would wait for a
    // "+".
    remote_.rs.ack_disabled = true;
    top_ = std::make_unique<scoped_top_target>(&mem_);
    mem_.chunk = 4096;
    char dir_template[] = "/tmp/zek-fileio-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    dir_ = dir_template;
    saved_stdin_ = console_->m_zek_stdin;
    console_->m_zek_stdin = &console_in_;
    // Descriptors are kept outside the fixture. Starting from an empty table is what lets each
    // test count on 3 for its first open.
    reset_fileio_state();
  }
  void TearDown() override {
    reset_fileio_state();
    set_system_call_allowed_command("0", 0);
    console_->m_zek_stdin = saved_stdin_;
    top_.reset();
    std::filesystem::remove_all(dir_);
    check_quit_flag();
    RemotePacketTest::TearDown();
  }
  // Puts TEXT and its NUL at ADDRESS.
  void put_name(uint64_t address, const std::string &text) {
    // Runs one past the text to store the NUL.
    for (size_t i = 0; i <= text.size(); ++i)
      mem_.bytes[address + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
  }
  // A request whose path is NAME, put at 0x1000: FORMAT's %x gets its length.
  std::string with_path(const char *format, const std::string &name) {
    put_name(0x1000, name);
    char text[256];
    // The length in a request counts the NUL, hence the + 1: the name "ab" is sent as 1000/3. Each
    // call overwrites the name at 0x1000, so a request built earlier then points at the newer one.
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(name.size() + 1));
    return text;
  }
  // The reply the client sent to REQUEST.
  std::string answer(const std::string &request, bool ctrlc_pending = false) {
    // Throws away what was written before, so that the result holds this request's reply alone.
    client_wrote();
    handle_fileio_request(&remote_, request.c_str(), ctrlc_pending);
    return packets_in(client_wrote());
  }
  std::string bytes_at(uint64_t address, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += static_cast<char>(mem_.bytes[address + i]);
    return out;
  }

  zektest::memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  console_input_file console_in_{"The quick brown fox jumps over the dog.\n"};
  ui_file *saved_stdin_ = nullptr;
  std::string dir_;
};

TEST_F(FileioTest, OpenAssignsTheLowestFreeDescriptor) {
  std::string path = dir_ + "/file";
  std::ofstream(path) << "contents";
  std::string open = with_path("Fopen,1000/%x,0,0", path);
  // 0, 1 and 2 belong to the console, so files start at 3. Replies are hex, which is why the
  // eighth open below answers "Fa" for descriptor 10.
  EXPECT_EQ(answer(open), "F3");
  EXPECT_EQ(answer(open), "F4");
  for (int fd = 5; fd <= 9; ++fd) EXPECT_EQ(answer(open), "F" + std::to_string(fd));
  // The table is full: it grows by ten.
  EXPECT_EQ(answer(open), "Fa");
  EXPECT_EQ(answer("Fclose,5"), "F0");
  EXPECT_EQ(answer("Fclose,5"), "F-1,9");
  EXPECT_EQ(answer(open), "F5");
}

TEST_F(FileioTest, ConsoleOutputGoesToTheTargetStreams) {
  put_name(0x2000, "Hello");
  EXPECT_EQ(answer("Fwrite,1,2000,5"), "F5");
  EXPECT_EQ(answer("Fwrite,2,2000,4"), "F4");
  EXPECT_EQ(out_.string(), "Hello");
  EXPECT_EQ(err_.string(), "Hell");
  // The console descriptors work one way only: 0 cannot be written and 1 cannot be read, and both
  // give error 9, as a closed descriptor does.
  EXPECT_EQ(answer("Fwrite,0,2000,4"), "F-1,9");
  EXPECT_EQ(answer("Fread,1,2000,4"), "F-1,9");
}

TEST_F(FileioTest, ConsoleInputKeepsWhatWasNotAskedFor) {
  // Puts bytes at the addresses first, so that the fake has memory there to take the input.
  put_name(0x3000, std::string(40, '.'));
  EXPECT_EQ(answer("Fread,0,3000,10"), "F10");
  EXPECT_EQ(bytes_at(0x3000, 16), "The quick brown ");
  EXPECT_EQ(answer("Fread,0,3000,40"), "F18");
  EXPECT_EQ(bytes_at(0x3000, 24), "fox jumps over the dog.\n");
  // The first request took the whole 40-byte line from the console and passed on 16 (hex 10). The
  // other 24 (hex 18) were kept and answered the second request without another read.
  EXPECT_EQ(console_in_.reads, 1);
  // The console is drained: end of input.
  EXPECT_EQ(answer("Fread,0,3000,40"), "F0");
}

TEST_F(FileioTest, FileReadWriteSeekAndStat) {
  std::string path = dir_ + "/data";
  EXPECT_EQ(answer(with_path("Fopen,1000/%x,602,1a4", path)), "F3");
  put_name(0x2000, "abcdef");
  EXPECT_EQ(answer("Fwrite,3,2000,6"), "F6");
  // Two bytes back from the end: 6 - 2 = 4. The read that follows gets "ef" and leaves the third
  // dot in memory untouched.
  EXPECT_EQ(answer("Flseek,3,-2,2"), "F4");
  put_name(0x3000, "......");
  // A count far past the file reads what there is.
  EXPECT_EQ(answer("Fread,3,3000,ffffffffffff"), "F2");
  EXPECT_EQ(bytes_at(0x3000, 3), "ef.");
  EXPECT_EQ(answer("Flseek,3,0,3"), "F-1,16");
  EXPECT_EQ(answer("Flseek,0,0,0"), "F-1,1d");
  // Fills the 64 bytes with ff, so a field the reply failed to write would not pass for a zero.
  for (uint64_t a = 0x4000; a < 0x4040; ++a) mem_.bytes[a] = 0xff;
  EXPECT_EQ(answer("Ffstat,3,4000"), "F0");
  fileio_stat record;
  for (size_t i = 0; i < sizeof record; ++i)
    reinterpret_cast<uint8_t *>(&record)[i] = mem_.bytes[0x4000 + i];
  struct stat st;
  fileio_record_to_stat(&record, &st);
  EXPECT_EQ(st.st_size, 6);
  EXPECT_EQ(st.st_mode, static_cast<mode_t>(S_IFREG | 0644));
  EXPECT_NE(st.st_dev, 0u);
  EXPECT_EQ(answer(with_path("Fstat,1000/%x,4000", path)), "F0");
  // The device is not the program's business.
  EXPECT_EQ(bytes_at(0x4000, 4), std::string(4, '\0'));
  // Results that cannot be written back are the unknown error.
  EXPECT_EQ(answer(with_path("Fstat,1000/%x,9000", path)), "F-1,270f");
  // Descriptor 0 has no file behind it in the table; its record is made up as a character device
  // that can only be read.
  EXPECT_EQ(answer("Ffstat,0,4000"), "F0");
  for (size_t i = 0; i < sizeof record; ++i)
    reinterpret_cast<uint8_t *>(&record)[i] = mem_.bytes[0x4000 + i];
  fileio_record_to_stat(&record, &st);
  EXPECT_EQ(st.st_mode, static_cast<mode_t>(S_IFCHR | S_IRUSR));
  EXPECT_EQ(st.st_blksize, 512);
}

TEST_F(FileioTest, HostileRequestsGetErrorReplies) {
  // Four bytes and no NUL: the name cases below all point here, with lengths that are too short,
  // too long, negative or exact.
  mem_.put(0x2000, {'a', 'b', 'c', 'd'});
  struct hostile {
    const char *request;
    const char *reply;
  };
  const hostile cases[] = {
      // A name without its NUL is refused, not read past.
      {"Fopen,2000/4,0,0", "F-1,16"},
      {"Funlink,2000/0", "F-1,16"},
      {"Fopen,2000/ffffffff,0,0", "F-1,5b"},
      {"Fopen,2000/-4,0,0", "F-1,16"},
      {"Fsystem,2000/40000000", "F-1,5b"},
      {"Fwrite,1,zz,4", "F-1,5"},
      {"Fwrite,1,2000", "F-1,5"},
      {"Fwrite,1,2000,-1", "F-1,16"},
      // A megabyte is read from the program: memory that is not there.
      {"Fwrite,1,2000,ffffffffffffff", "F-1,5"},
      {"Fclose,7fffffffffffffff", "F-1,9"},
      {"Fclose,-3", "F-1,9"},
      {"Fisatty,zz", "F-1,5"},
      {"Fisatty,99", "F0"},
      {"Fgettimeofday,5000,1", "F-1,16"},
      {"Fsync,3", "F-1,58"},
      {"F", "F-1,58"},
  };
  // The error numbers in the replies are hex, so 16 is 22 and 5b is 91. The huge descriptor must
  // be refused as it stands: cut to 32 bits it would turn into -1.
  for (const hostile &c : cases) EXPECT_EQ(answer(c.request), c.reply) << c.request;
  EXPECT_EQ(out_.string(), "");
}

TEST_F(FileioTest, SpecialFilesAreRefused) {
  std::string fifo = dir_ + "/fifo";
  // Opening a FIFO for reading blocks until something opens it for writing, so a request that got
  // through would hang the client.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string sub = dir_ + "/sub", full = dir_ + "/full";
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(full.c_str(), 0700), 0);
  // Makes the directory non-empty, which the rename at the end depends on; an empty one could be
  // replaced.
  std::ofstream(full + "/x") << "x";
  EXPECT_EQ(answer(with_path("Fopen,1000/%x,0,0", fifo)), "F-1,13");
  EXPECT_EQ(answer(with_path("Funlink,1000/%x", fifo)), "F-1,13");
  EXPECT_TRUE(std::filesystem::exists(fifo));
  EXPECT_EQ(answer(with_path("Fstat,1000/%x,0", fifo)), "F-1,d");
  EXPECT_EQ(answer(with_path("Fopen,1000/%x,1,0", sub)), "F-1,15");
  EXPECT_EQ(answer(with_path("Fopen,1000/%x,0,0", dir_ + "/missing")), "F-1,2");
  // Renaming onto a directory that is not empty says it exists.
  put_name(0x2000, full);
  char rename[128];
  std::snprintf(rename, sizeof rename, "Frename,1000/%zx,2000/%zx", sub.size() + 1,
                full.size() + 1);
  // Has to come after the with_path calls, as they all put their names at 0x1000. Error 11 is hex
  // for 17.
  put_name(0x1000, sub);
  EXPECT_EQ(answer(rename), "F-1,11");
}

TEST_F(FileioTest, SystemIsRefusedUntilAllowed) {
  std::string marker = dir_ + "/ran";
  // Shows both effects of a run: the marker proves that the shell was started, and the exit status
  // 3 is the expected result.
  std::string command = "touch " + marker + "; exit 3";
  put_name(0x4000, command);
  char request[64];
  std::snprintf(request, sizeof request, "Fsystem,4000/%zx", command.size() + 1);
  // A null command asks whether commands can be run at all, so the answer follows the setting: 0
  // here and 1 once it is allowed.
  EXPECT_EQ(answer("Fsystem,0/0"), "F0");
  EXPECT_EQ(answer(request), "F-1,1");
  EXPECT_FALSE(std::filesystem::exists(marker));
  set_system_call_allowed_command("1", 0);
  EXPECT_EQ(answer(request), "F3");
  EXPECT_TRUE(std::filesystem::exists(marker));
  EXPECT_EQ(answer("Fsystem,0/0"), "F1");
}

TEST_F(FileioTest, InterruptsTravelWithTheReply) {
  put_name(0x2000, "Hello");
  // The stub had not reacted to the interrupt: the call is not made.
  EXPECT_EQ(answer("Fwrite,1,2000,5", true), "F-1,4,C");
  EXPECT_EQ(out_.string(), "");
  EXPECT_FALSE(check_quit_flag());
  // A Ctrl-C typed meanwhile rides on a call that worked.
  set_quit_flag();
  EXPECT_EQ(answer("Fisatty,1"), "F1,0,C");
  // Set again because the reply before it used the flag up. Closing 9 would fail with error 9 by
  // itself, but with an interrupt pending the reply says 4.
  set_quit_flag();
  EXPECT_EQ(answer("Fclose,9"), "F-1,4,C");
  EXPECT_FALSE(check_quit_flag());
}

TEST_F(FileioTest, GettimeofdayWritesTheRecord) {
  // Creates the 12 bytes the record needs: 4 of seconds, then 8 of microseconds.
  for (uint64_t a = 0x5000; a < 0x500c; ++a) mem_.bytes[a] = 0;
  EXPECT_EQ(answer("Fgettimeofday,5000,0"), "F0");
  uint64_t seconds = 0, micros = 0;
  // The fields are big-endian whatever the host is, so they are put together byte by byte: 12
  // followed by 34 gives 0x1234.
  for (int i = 0; i < 4; ++i) seconds = (seconds << 8) | mem_.bytes[0x5000 + i];
  for (int i = 4; i < 12; ++i) micros = (micros << 8) | mem_.bytes[0x5000 + i];
  EXPECT_GT(seconds, 1600000000u);
  EXPECT_LT(micros, 1000000u);
}

TEST(FileioSettings, SystemCallAllowedArguments) {
  EXPECT_THROW(set_system_call_allowed_command(nullptr, 0), zek_exception);
  // The whole text has to be the number: a leading space or anything after the digit is refused.
  for (const char *bad : {"", "on", "1x", " 1"}) {
    try {
      set_system_call_allowed_command(bad, 0);
      // Reached only when the setting accepted the text; it records the failure and the loop goes
      // on to the next one.
      ADD_FAILURE() << bad;
    } catch (const zek_exception &ex) {
      EXPECT_STREQ(ex.what(), "Illegal argument for \"set remote system-call-allowed\" command");
    }
  }
}

}  // namespace

// The remote target's tracepoint and branch-trace packets, the test
// playing the stub: the definitions of a tracepoint and a trace state
// variable, trace runs, frame selection, uploads, buffers, notes and
// markers, the noisy replies (errors, relocation requests, console output)
// they all read; branch tracing switched on and off, its buffer sizes, and
// the trace and configuration documents, hostile ones included.
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/remote/remote_btrace.h"
#include "zek/remote/remote_trace.h"
#include "zek/support/session_reset.h"
#include "zek/target/target.h"
#include "zek/tests/remote_test_env.h"

namespace {

using zektest::framed;

// Common base of the fixtures below. It gives the client a SPARC architecture and a fixed packet
// size, and offers helpers to queue the stub's replies and to read back what the client sent.
class RemoteTraceTest : public zektest::RemotePacketTest {
 protected:
  // The base goes first: it sets up the connection behind remote_ that the later lines and every
  // test use. The architecture is then made current, because relocation requests and address
  // formatting need one.
  void SetUp() override {
    RemotePacketTest::SetUp();
    arch_ = zekarch_create_sparc32();
    set_target_zekarch(arch_.get());
    // Large enough for every packet in the ordinary tests. The tests of refused lengths lower it
    // to 40 or 48, so a test that builds longer packets has to stay under this value or raise it.
    remote_.rs.negotiated_packet_size = 400;
  }
  // The session is reset while arch_ is still alive, since the fixture's members are destroyed
  // after TearDown returns. Nothing global then refers to an architecture that is gone.
  void TearDown() override {
    zek_session_reset();
    RemotePacketTest::TearDown();
  }
  // Replies are used in the order given, so a test lists them in the order the client is expected
  // to ask. It can be called again later in the same test for a further round.
  void stub_answers(const std::vector<std::string> &replies) { stub_answers_in_turn(replies); }
  // The packets the client sent, in order, acknowledgements left out.
  std::string requests() {
    // Waits for the stub's writer thread before collecting the bytes, so a call has to come after
    // the client calls it judges. A call also uses up what it returns: a second call reports just
    // the packets sent since the first.
    join();
    std::string wrote = client_wrote(), out;
    for (size_t i = 0; i < wrote.size(); ++i) {
      // Bytes outside a packet, such as a "+" acknowledgement, are passed over here.
      if (wrote[i] != '$') continue;
      size_t hash = wrote.find('#', i);
      if (!out.empty()) out += ' ';
      out += wrote.substr(i + 1, hash - i - 1);
      // Skips the two checksum digits. For "$QTinit#" and two digits, i is 0 and hash is 7: six
      // characters are copied, i becomes 9, and the loop's increment moves to 10, just past the
      // packet.
      i = hash + 2;
    }
    return out;
  }
  // The tracepoint most tests start from. The fields left at their defaults show up in the packet
  // as "E:0:0", that is enabled, no steps and no pass count, and a test changes just what it is
  // about.
  static remote_tracepoint tracepoint_3() {
    remote_tracepoint tp;
    tp.number = 3;
    // Comes out as sixteen digits, 0000000000010000, in the QTDP and QTEnable packets, but as
    // plain 10000 in qTSTMat, qTP and QTDPsrc.
    tp.address = 0x10000;
    return tp;
  }

  // Owns the architecture for the length of one test; set_target_zekarch receives a plain pointer
  // to it, so this must outlive the session's use of it.
  std::unique_ptr<zekarch> arch_;
};

// ---------------------------------------------------------------------------
// Commands answered OK, empty or otherwise, and the noisy reader's errors.

struct command_case {
  const char *name;
  std::function<void(remote_target &)> call;
  // One entry for each packet the stub sends, in order. An empty string is a reply too: the
  // protocol's way of saying that the packet is not supported.
  std::vector<std::string> replies;
  // Compared with the whole result of requests(), so an unexpected extra packet fails the row as
  // well.
  std::string request;
  // The exact message of the error raised; empty when the call has to return normally.
  std::string error;
};

class TraceCommandTest : public RemoteTraceTest,
                         public ::testing::WithParamInterface<command_case> {};

// The replies are queued before the call, which blocks until it is answered. The packet is checked
// in the failing rows too, to show that the error came from the reply and not from a refusal to
// send.
TEST_P(TraceCommandTest, SendsAndJudgesTheReply) {
  const command_case &c = GetParam();
  stub_answers(c.replies);
  EXPECT_EQ(error_of([&] { c.call(remote_); }), c.error);
  EXPECT_EQ(requests(), c.request);
}

// These wrappers fix the arguments of each command so that a table row can name a plain function.
// The expected packets in the table depend on those arguments, so the two have to change together.
void init(remote_target &r) { r.trace_init(); }
void start(remote_target &r) { r.trace_start(); }
void stop(remote_target &r) { r.trace_stop(); }
// The name goes out as hex, two digits for each character: "/tmp/t" becomes 2f746d702f74.
void save(remote_target &r) { r.save_trace_data("/tmp/t"); }
void circular(remote_target &r) { r.set_circular_trace_buffer(1); }
// The arguments appear in the packet in order: number 1, value -1 as sixteen f digits, false as 0,
// and the name "x" as 78.
void tsv(remote_target &r) { download_remote_trace_state_variable(r, 1, -1, false, "x"); }
void enable(remote_target &r) { enable_remote_tracepoint(r, 3, 0x10000, true); }
void disable(remote_target &r) { enable_remote_tracepoint(r, 3, 0x10000, false); }

// Covers the ways a reply is judged. "E1" followed by a digit means a malformed packet, the digit
// naming the field: E10 names none, E12 names field 2. Another code, such as E03, is reported as
// it stands. An empty reply means unsupported, and what the individual command cannot accept gets
// that command's own message. The row names become test names, so each has to be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Packets, TraceCommandTest,
    ::testing::Values(
        command_case{"InitOk", init, {"OK"}, "QTinit", ""},
        command_case{"InitEmpty", init, {""}, "QTinit", "Target does not support this command."},
        command_case{"StartOk", start, {"OK"}, "QTStart", ""},
        command_case{"StartEmpty", start, {""}, "QTStart", "Target does not support this command."},
        command_case{"StopBogus", stop, {"XYZ"}, "QTStop", "Bogus reply from target: XYZ"},
        command_case{"ErrorInPacket", stop, {"E10"}, "QTStop", "remote: error in outgoing packet."},
        command_case{"ErrorAtField",
                     stop,
                     {"E12"},
                     "QTStop",
                     "remote: error in outgoing packet at field #2."},
        command_case{
            "OtherErrorCode", start, {"E03"}, "QTStart", "Target returns error code '03'."},
        command_case{"SaveHexName", save, {"OK"}, "QTSave:2f746d702f74", ""},
        command_case{"CircularBuffer", circular, {"OK"}, "QTBuffer:circular:1", ""},
        // The initial value is two's complement in 16 digits, the name hex.
        command_case{"StateVariable", tsv, {"OK"}, "QTDV:1:ffffffffffffffff:0:78", ""},
        command_case{"StateVariableEmpty",
                     tsv,
                     {""},
                     "QTDV:1:ffffffffffffffff:0:78",
                     "Target does not support this command."},
        command_case{"StateVariableRefused",
                     tsv,
                     {"NO"},
                     "QTDV:1:ffffffffffffffff:0:78",
                     "Error on target while downloading trace state variable."},
        command_case{"Enable", enable, {"OK"}, "QTEnable:3:0000000000010000", ""},
        command_case{"EnableEmpty",
                     enable,
                     {""},
                     "QTEnable:3:0000000000010000",
                     "Target does not support enabling tracepoints while a trace run is ongoing."},
        command_case{"DisableRefused",
                     disable,
                     {"NO"},
                     "QTDisable:3:0000000000010000",
                     "Error on target while disabling tracepoint."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteTraceTest, NoisyReplyServesRelocationAndConsoleOutput) {
  // SPARC relocates no instruction: the request is refused with E01 and a
  // warning; the console text is printed; only the OK after them counts.
  stub_answers({"qRelocInsn:40001000;40002000", "O48690a", "OK"});
  // A single command consumes all three replies. The relocation request is answered with a packet
  // of its own, which is why E01 appears beside QTinit, while the console text 48690a, "Hi" and a
  // newline in hex, needs no answer.
  remote_.trace_init();
  EXPECT_EQ(requests(), "QTinit E01");
  EXPECT_EQ(out_.string(), "Hi\n");
  EXPECT_NE(err_.string().find("warning: relocating instruction: "), std::string::npos)
      << err_.string();
}

TEST_F(RemoteTraceTest, RelocationRequestWithoutDestinationFails) {
  // The request has a source address but no ";" and destination after it, so it cannot be carried
  // out. The command fails with the whole packet quoted instead of answering the stub.
  stub_answers({"qRelocInsn:40001000"});
  EXPECT_EQ(error_of([&] { remote_.trace_init(); }),
            "invalid qRelocInsn packet: qRelocInsn:40001000");
}

// Console output is marked by a leading "O" and "OK" starts with the same letter, so the reader
// has to tell them apart before it decodes the rest as hex text.
TEST_F(RemoteTraceTest, OkIsNotConsoleOutput) {
  stub_answers({"OK"});
  remote_.trace_start();
  EXPECT_EQ(out_.string(), "");
}

TEST_F(RemoteTraceTest, OverlongSaveNameIsRefusedBeforeSending) {
  // The name has 30 characters and needs 60 hex digits, which is past 40 even before the "QTSave:"
  // prefix. No reply is queued, because the check comes before anything is sent.
  remote_.rs.negotiated_packet_size = 40;
  EXPECT_EQ(error_of([&] { remote_.save_trace_data("/a/rather/long/trace/file/name"); }),
            "Remote file name too long for trace save packet");
  EXPECT_EQ(requests(), "");
}

TEST_F(RemoteTraceTest, OverlongStateVariableNameIsRefusedBeforeSending) {
  // Twenty characters make 40 hex digits, which use up the whole packet and leave no room for the
  // number, value and flag in front of the name.
  remote_.rs.negotiated_packet_size = 40;
  EXPECT_EQ(error_of([&] {
              download_remote_trace_state_variable(remote_, 1, 0, true, "a_long_variable_name");
            }),
            "Trace state variable name too long for tsv definition packet");
  EXPECT_EQ(requests(), "");
}

// ---------------------------------------------------------------------------
// Tracepoint definitions.

TEST_F(RemoteTraceTest, DefinitionThenActionsThenSteppingAction) {
  // A definition is spread over several packets. A trailing "-" says that more follow, "QTDP:-3"
  // continues tracepoint 3, and "S" marks the start of the stepping actions.
  remote_tracepoint tp = tracepoint_3();
  tp.actions = {"R04", "M10000,4"};
  tp.stepping_actions = {"R04"};
  // One reply for each packet: the definition, two actions and one stepping action. The client
  // waits for each OK before it sends the next part.
  stub_answers({"OK", "OK", "OK", "OK"});
  download_remote_tracepoint(remote_, tp);
  EXPECT_EQ(requests(),
            "QTDP:3:0000000000010000:E:0:0- QTDP:-3:0000000000010000:R04- "
            "QTDP:-3:0000000000010000:M10000,4- QTDP:-3:0000000000010000:SR04");
}

TEST_F(RemoteTraceTest, DisabledTracepointWithoutActionsIsOnePacket) {
  // With no actions to follow, the definition has no trailing "-". The flag is D for disabled, and
  // the counts are written in hex, so a step count of 0x10 is sent as 10.
  remote_tracepoint tp = tracepoint_3();
  tp.enabled = false;
  tp.step_count = 0x10;
  tp.pass_count = 2;
  stub_answers({"OK"});
  download_remote_tracepoint(remote_, tp);
  EXPECT_EQ(requests(), "QTDP:3:0000000000010000:D:10:2");
}

TEST_F(RemoteTraceTest, ConditionTravelsAsAgentExpression) {
  // The condition is sent when the stub has announced this feature; without it the condition is
  // dropped with a warning, as the next test shows.
  remote_.rs.detected_support[PACKET_ConditionalTracepoints] = PACKET_ENABLE;
  remote_tracepoint tp = tracepoint_3();
  // Encoded as ":X", the number of bytes, a comma and the bytes in hex, so these two become
  // X2,2227.
  tp.condition_bytes = std::vector<zek_byte>{0x22, 0x27};
  stub_answers({"OK"});
  download_remote_tracepoint(remote_, tp);
  EXPECT_EQ(requests(), "QTDP:3:0000000000010000:E:0:0:X2,2227");
}

TEST_F(RemoteTraceTest, MissingOptionalFeaturesWarnAndDownloadPlainly) {
  // Neither optional feature is enabled here. The download still goes ahead as a regular,
  // unconditional tracepoint, and each thing given up gets its own warning, so the user can see
  // that the tracepoint behaves differently from what was asked.
  remote_tracepoint tp = tracepoint_3();
  tp.kind = remote_tracepoint::fast;
  tp.condition_bytes = std::vector<zek_byte>{0x22};
  stub_answers({"OK"});
  download_remote_tracepoint(remote_, tp);
  EXPECT_EQ(requests(), "QTDP:3:0000000000010000:E:0:0");
  EXPECT_NE(err_.string().find(
                "Target does not support fast tracepoints, downloading 3 as regular tracepoint"),
            std::string::npos);
  EXPECT_NE(
      err_.string().find("Target does not support conditional tracepoints, ignoring tp 3 cond"),
      std::string::npos);
}

// Unlike a fast tracepoint, a static one has no regular form to fall back to, so a missing feature
// is an error and not a warning.
TEST_F(RemoteTraceTest, StaticTracepointNeedsTheFeatureAndAMarker) {
  remote_tracepoint tp = tracepoint_3();
  tp.kind = remote_tracepoint::static_marker;
  EXPECT_EQ(error_of([&] { download_remote_tracepoint(remote_, tp); }),
            "Target does not support static tracepoints");
  remote_.rs.detected_support[PACKET_StaticTracepoints] = PACKET_ENABLE;
  // An "l" in answer to the marker query means there is no marker at that address. The definition
  // is then not sent, and the single request checked below also shows that the first attempt sent
  // nothing.
  stub_answers({"l"});
  EXPECT_EQ(error_of([&] { download_remote_tracepoint(remote_, tp); }),
            "Static tracepoint not valid during download");
  EXPECT_EQ(requests(), "qTSTMat:10000");
}

TEST_F(RemoteTraceTest, StaticTracepointAtAMarker) {
  remote_.rs.detected_support[PACKET_StaticTracepoints] = PACKET_ENABLE;
  remote_tracepoint tp = tracepoint_3();
  tp.kind = remote_tracepoint::static_marker;
  // The marker reply holds the address, the identifier in hex (6d is "m") and an empty extra text.
  // Once the marker is confirmed, the definition carries the suffix ":S".
  stub_answers({"m10000:6d:", "OK"});
  download_remote_tracepoint(remote_, tp);
  EXPECT_EQ(requests(), "qTSTMat:10000 QTDP:3:0000000000010000:E:0:0:S");
}

// A download that breaks off partway: the stub's replies up to the failure, and what the client
// should then have sent and reported.
struct download_failure_case {
  const char *name;
  std::vector<std::string> replies;
  std::string error;
  // The packets up to and including the one whose reply was bad.
  std::string request;
};

class TraceDownloadFailureTest : public RemoteTraceTest,
                                 public ::testing::WithParamInterface<download_failure_case> {};

// With two actions a complete download takes three packets. Each row stops after one or two, so
// the R08 action must not appear: nothing more is sent once a packet has failed.
TEST_P(TraceDownloadFailureTest, StopsAtTheFailedPacket) {
  const download_failure_case &c = GetParam();
  remote_tracepoint tp = tracepoint_3();
  tp.actions = {"R04", "R08"};
  stub_answers(c.replies);
  EXPECT_EQ(error_of([&] { download_remote_tracepoint(remote_, tp); }), c.error);
  EXPECT_EQ(requests(), c.request);
}

// An empty reply to the definition means tracepoints are unsupported altogether, "NO" is a refusal
// without a reason, and E13 is an error reply that names field 3 of the action packet.
INSTANTIATE_TEST_SUITE_P(
    Packets, TraceDownloadFailureTest,
    ::testing::Values(
        download_failure_case{"DefinitionEmpty",
                              {""},
                              "Target does not support tracepoints.",
                              "QTDP:3:0000000000010000:E:0:0-"},
        download_failure_case{"ActionRefused",
                              {"OK", "NO"},
                              "Error on target while setting tracepoints.",
                              "QTDP:3:0000000000010000:E:0:0- QTDP:-3:0000000000010000:R04-"},
        download_failure_case{"ActionErrorField",
                              {"OK", "E13"},
                              "remote: error in outgoing packet at field #3.",
                              "QTDP:3:0000000000010000:E:0:0- QTDP:-3:0000000000010000:R04-"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteTraceTest, ActionPastThePacketSizeIsRefused) {
  // The definition takes 30 characters and fits. The action packet would take 51, made of 25 for
  // "QTDP:-3:", the address and a colon, and 26 for the action text, so it is refused after the
  // definition has already been accepted.
  remote_.rs.negotiated_packet_size = 48;
  remote_tracepoint tp = tracepoint_3();
  tp.actions = {"M10000,4,M20000,4,M30000,4"};
  stub_answers({"OK"});
  EXPECT_EQ(error_of([&] { download_remote_tracepoint(remote_, tp); }),
            "Tracepoint packet too large for target.");
  EXPECT_EQ(requests(), "QTDP:3:0000000000010000:E:0:0-");
}

TEST_F(RemoteTraceTest, SourceTextFollowsTheDefinition) {
  // With this feature the user's own text follows the definition, one packet for each kind of
  // text, so that it can be recovered from the target later.
  remote_.rs.detected_support[PACKET_TracepointSource] = PACKET_ENABLE;
  remote_tracepoint tp = tracepoint_3();
  tp.location_text = "add";
  tp.condition_text = "a==3";
  // The location is accepted and the condition text gets an empty reply. Source text is extra
  // information, so this ends in a warning while the tracepoint stays downloaded.
  stub_answers({"OK", "OK", ""});
  download_remote_tracepoint(remote_, tp);
  // In each source packet the kind is followed by a start offset, a length in characters and the
  // text in hex: "add" is 0:3:616464 and "a==3" is 0:4:613d3d33.
  EXPECT_EQ(requests(),
            "QTDP:3:0000000000010000:E:0:0 QTDPsrc:3:10000:at:0:3:616464 "
            "QTDPsrc:3:10000:cond:0:4:613d3d33");
  EXPECT_NE(err_.string().find("Target does not support source download."), std::string::npos);
}

TEST_F(RemoteTraceTest, SourceEncodingAndItsLimits) {
  char buf[200];
  encode_tracepoint_source(3, 0x10000, "at", "add", buf, sizeof buf);
  EXPECT_STREQ(buf, "3:10000:at:0:3:616464");
  // The encoded form would be short, yet a size of 81 is refused: the encoder demands a minimum of
  // room whatever the text. The array itself holds 200 bytes, so just the stated size is small.
  EXPECT_EQ(error_of([&] { encode_tracepoint_source(3, 0, "at", "x", buf, 81); }),
            "Buffer too small for source encoding");
  std::string text(100, 'a');
  // A hundred characters need 200 hex digits, as many as the whole buffer, which leaves nothing
  // for the prefix or the terminator.
  EXPECT_EQ(error_of([&] { encode_tracepoint_source(3, 0, "at", text.c_str(), buf, sizeof buf); }),
            "Source string too long for buffer");
}

// ---------------------------------------------------------------------------
// Trace frames.

struct find_case {
  const char *name;
  unsigned type;
  std::string reply;
  // Empty for a search that has to be refused before anything is sent; the test then queues no
  // reply.
  std::string request;
  // This and the tracepoint below are checked in the rows without an error; in the others they are
  // placeholders.
  int frame;
  // -1 when the reply names a frame but no tracepoint.
  int tracepoint;
  std::string error;
};

class TraceFindTest : public RemoteTraceTest, public ::testing::WithParamInterface<find_case> {};

TEST_P(TraceFindTest, SelectsAFrame) {
  const find_case &c = GetParam();
  // Records that the stub has no frame selected, which agrees with the debugger having none.
  // Otherwise a packet that puts the stub back to no frame could come before the search and spoil
  // the comparison.
  remote_.rs.remote_traceframe = -1;
  // A case refused before sending gets no answer.
  if (!c.request.empty()) stub_answers({c.reply});
  // No row expects -7, so a result that was never written is noticed instead of passing by chance.
  int tracepoint = -7, frame = -7;
  // The same arguments serve every kind of search, and the kind decides which of them are sent: 5
  // for a frame or tracepoint number, 1000 for a pc, 1000 and 2000 for the two range searches.
  EXPECT_EQ(error_of([&] { frame = remote_.trace_find(c.type, 5, 0x1000, 0x2000, &tracepoint); }),
            c.error);
  EXPECT_EQ(requests(), c.request);
  if (c.error.empty()) {
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(tracepoint, c.tracepoint);
  }
}

// Frame numbers are read as hex, so "Fa" is frame 10. After the number comes either "T" and a
// tracepoint, or "OK", or nothing; digits that are missing and text left over after "OK" are
// errors, not ignored.
INSTANTIATE_TEST_SUITE_P(
    Packets, TraceFindTest,
    ::testing::Values(
        find_case{"ByNumber", tfind_number, "F0T3", "QTFrame:5", 0, 3, ""},
        find_case{"ByPc", tfind_pc, "F2T1", "QTFrame:pc:1000", 2, 1, ""},
        find_case{"ByTracepoint", tfind_tp, "F1OK", "QTFrame:tdp:5", 1, -1, ""},
        find_case{"InRange", tfind_range, "Fa", "QTFrame:range:1000:2000", 10, -1, ""},
        find_case{"OutsideRange", tfind_outside, "F3T2", "QTFrame:outside:1000:2000", 3, 2, ""},
        find_case{"Empty", tfind_number, "", "QTFrame:5", 0, 0,
                  "Target does not support this command."},
        find_case{"NoFrameDigits", tfind_number, "Fx", "QTFrame:5", 0, 0,
                  "Unable to parse trace frame number"},
        find_case{"NoTracepointDigits", tfind_number, "F1T", "QTFrame:5", 0, 0,
                  "Unable to parse tracepoint number"},
        find_case{"TextAfterOk", tfind_number, "F1OKx", "QTFrame:5", 0, 0,
                  "Bogus reply from target: F1OKx"},
        find_case{"UnknownKind", 9, "", "", 0, 0, "Unknown trace find type 9"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteTraceTest, NoFrameFoundLeavesTheStubFrameAlone) {
  // Frame 4 stands for an earlier successful search. "F-1" means nothing was found, and the stub
  // then keeps its selection, so the recorded frame has to stay 4; overwriting it would make the
  // client believe the stub had moved.
  remote_.rs.remote_traceframe = 4;
  stub_answers({"F-1"});
  int tracepoint = -7;
  EXPECT_EQ(remote_.trace_find(tfind_number, 9, 0, 0, &tracepoint), -1);
  EXPECT_EQ(remote_.rs.remote_traceframe, 4);
  // A successful search does update the record, here to frame 0, which also shows that 0 counts as
  // a real frame.
  stub_answers({"F0T3"});
  EXPECT_EQ(remote_.trace_find(tfind_number, 0, 0, 0, &tracepoint), 0);
  EXPECT_EQ(tracepoint, 3);
  EXPECT_EQ(remote_.rs.remote_traceframe, 0);
}

// ---------------------------------------------------------------------------
// Status, values, buffers, notes, uploads and markers.

TEST_F(RemoteTraceTest, StatusReplyGoesToTheParser) {
  std::string seen;
  // The leading "T" is taken off before the parser sees the text, and the parser's return value
  // becomes the result of the call.
  stub_answers({"T1;tnotrun:0"});
  EXPECT_EQ(remote_trace_status(remote_,
                                [&](const char *text) {
                                  seen = text;
                                  return 1;
                                }),
            1);
  EXPECT_EQ(seen, "1;tnotrun:0");
  EXPECT_EQ(requests(), "qTStatus");
}

TEST_F(RemoteTraceTest, StatusUnreadableOrBogus) {
  // Returns 1 so that the -1 expected below can only come from the client's own handling of the
  // reply.
  auto parse = [](const char *) { return 1; };
  // An error while reading is printed, not raised.
  stub_answers({"E01"});
  EXPECT_EQ(remote_trace_status(remote_, parse), -1);
  EXPECT_NE(err_.string().find("qTStatus: Target returns error code '01'."), std::string::npos);
  // A reply that arrives but does not start with "T" is treated more severely than an error reply:
  // it is raised to the caller.
  stub_answers({"X"});
  EXPECT_EQ(error_of([&] { remote_trace_status(remote_, parse); }),
            "Bogus trace status reply from target: X");
  EXPECT_EQ(requests(), "qTStatus qTStatus");
}

TEST_F(RemoteTraceTest, StatusUnsupportedIsAskedOnce) {
  auto parse = [](const char *) { return 1; };
  // One reply for two calls. The empty reply marks the packet as unsupported, so the second call
  // returns -1 without asking; if it did ask, a second packet would show up below.
  stub_answers({""});
  EXPECT_EQ(remote_trace_status(remote_, parse), -1);
  EXPECT_EQ(remote_trace_status(remote_, parse), -1);
  EXPECT_EQ(requests(), "qTStatus");
}

TEST_F(RemoteTraceTest, TracepointStatusForANumberedTracepoint) {
  std::string seen;
  // The text is passed on without its "V". The second call uses number 0, a tracepoint the target
  // has no number for, so it sends nothing and the callback's text stays as it was.
  stub_answers({"V5:20"});
  remote_tracepoint_status(remote_, 3, 0x10000, [&](const char *text) { seen = text; });
  remote_tracepoint_status(remote_, 0, 0x10000, [&](const char *text) { seen = text; });
  EXPECT_EQ(seen, "5:20");
  EXPECT_EQ(requests(), "qTP:3:10000");
}

TEST_F(RemoteTraceTest, StateVariableValue) {
  LONGEST value = 0;
  // "V" carries the value in hex, so ff is 255, and "U" means that the variable has no value. The
  // latter is reported as false, not as an error.
  stub_answers({"Vff", "U"});
  EXPECT_TRUE(remote_.get_trace_state_variable_value(2, &value));
  EXPECT_EQ(value, 255);
  EXPECT_FALSE(remote_.get_trace_state_variable_value(2, &value));
  EXPECT_EQ(requests(), "qTV:2 qTV:2");
}

TEST_F(RemoteTraceTest, RawTraceDataIsBoundedByTheLength) {
  // The third byte lies past the requested length and acts as a guard.
  zek_byte buf[3] = {0, 0, 0};
  // The stub sends three bytes although two were asked for, and just two are stored. The later
  // replies show the two endings: "l" is the end of the data and gives 0, while an empty reply
  // gives -1.
  stub_answers({"0102ff", "l", ""});
  EXPECT_EQ(remote_.get_raw_trace_data(buf, 0x10, 2), 2);
  EXPECT_EQ(buf[0], 1);
  EXPECT_EQ(buf[1], 2);
  EXPECT_EQ(buf[2], 0);
  EXPECT_EQ(remote_.get_raw_trace_data(buf, 0x12, 2), 0);
  EXPECT_EQ(remote_.get_raw_trace_data(buf, 0x12, 2), -1);
  EXPECT_EQ(requests(), "qTBuffer:10,2 qTBuffer:12,2 qTBuffer:12,2");
}

// An error reply or a reply that is not whole hex pairs is a failed read,
// never data that would land in a saved file.
TEST_F(RemoteTraceTest, RawTraceDataErrorsAreFailures) {
  zek_byte buf[4] = {0, 0, 0, 0};
  // An error reply, an odd number of digits, and two good bytes where four were asked for. The
  // last is a valid short read with result 2.
  stub_answers({"E01", "012", "0102"});
  EXPECT_EQ(remote_.get_raw_trace_data(buf, 0, 4), -1);
  EXPECT_EQ(remote_.get_raw_trace_data(buf, 0, 4), -1);
  // The odd reply started with a good pair, 01; a zero here shows that nothing was stored from it
  // before it was rejected.
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(remote_.get_raw_trace_data(buf, 0, 4), 2);
  EXPECT_EQ(buf[1], 2);
}

TEST_F(RemoteTraceTest, StaticMarkersAtAnAddressAndById) {
  // The first two replies serve the lookups by address, where an empty one means no marker. The
  // other four serve two complete listings, each ending with "l". In hex, 6d31 is "m1" and 6d32 is
  // "m2".
  stub_answers({"m40001000:6d31:6869", "", "m40001000:6d31:,40002000:6d32:", "l",
                "m40001000:6d31:,40002000:6d32:", "l"});
  static_tracepoint_marker marker;
  EXPECT_TRUE(remote_.static_tracepoint_marker_at(0x40001000, &marker));
  EXPECT_EQ(marker.str_id, "m1");
  EXPECT_EQ(marker.address, 0x40001000u);
  EXPECT_FALSE(remote_.static_tracepoint_marker_at(0x40003000, &marker));
  // A null identifier asks for every marker. The search for "m2" sends the same two packets, so
  // the selection by identifier is made in the client, not by the stub.
  EXPECT_EQ(remote_.static_tracepoint_markers_by_strid(nullptr).size(), 2u);
  std::vector<static_tracepoint_marker> m2 = remote_.static_tracepoint_markers_by_strid("m2");
  ASSERT_EQ(m2.size(), 1u);
  EXPECT_EQ(m2[0].address, 0x40002000u);
  EXPECT_EQ(requests(), "qTSTMat:40001000 qTSTMat:40003000 qTfSTM qTsSTM qTfSTM qTsSTM");
}

TEST_F(RemoteTraceTest, BufferSizeWithoutLimit) {
  stub_answers({"OK"});
  // No limit is written as the text "-1", not in two's complement digits as a state variable's
  // value would be.
  remote_.set_trace_buffer_size(-1);
  EXPECT_EQ(requests(), "QTBuffer:size:-1");
}

TEST_F(RemoteTraceTest, BufferSizeUnsupportedWarnsOnce) {
  stub_answers({""});
  // The size goes out in hex. An empty reply causes a warning and no error, so the caller carries
  // on with whatever buffer size the target has.
  remote_.set_trace_buffer_size(0x4000);
  EXPECT_NE(err_.string().find("Bogus reply from target: "), std::string::npos);
  // The empty reply switched the packet off.
  remote_.set_trace_buffer_size(0x8000);
  EXPECT_EQ(requests(), "QTBuffer:size:4000");
}

TEST_F(RemoteTraceTest, DisconnectedTracingNeedsTheFeature) {
  // Sent before the feature is enabled: it warns and sends nothing, which the single packet
  // checked at the end confirms.
  remote_.set_disconnected_tracing(1);
  EXPECT_NE(err_.string().find("Target does not support disconnected tracing."), std::string::npos);
  remote_.rs.detected_support[PACKET_DisconnectedTracing_feature] = PACKET_ENABLE;
  stub_answers({"OK"});
  remote_.set_disconnected_tracing(1);
  EXPECT_EQ(requests(), "QTDisconnected:1");
}

TEST_F(RemoteTraceTest, NotesOfThePresentTexts) {
  stub_answers({"OK", ""});
  // Arguments that are null are left out of the packet, and each one present is written as a key,
  // a colon, the text in hex and a semicolon. The third argument, the stop note, travels under the
  // key "tstop".
  EXPECT_TRUE(remote_.set_trace_notes("me", nullptr, "bye"));
  // The empty reply used here makes the result false, so the caller learns that the notes were not
  // taken.
  EXPECT_FALSE(remote_.set_trace_notes(nullptr, "n", nullptr));
  EXPECT_EQ(requests(), "QTNotes:user:6d65;tstop:627965; QTNotes:notes:6e;");
}

TEST_F(RemoteTraceTest, NotesPastThePacketSizeAreRefused) {
  remote_.rs.negotiated_packet_size = 40;
  // Forty characters need 80 hex digits, twice the packet size, so the notes are refused before
  // sending and not cut short.
  std::string long_notes(40, 'n');
  EXPECT_EQ(error_of([&] { remote_.set_trace_notes(nullptr, long_notes.c_str(), nullptr); }),
            "Trace notes too long for the remote packet.");
  EXPECT_EQ(requests(), "");
}

TEST_F(RemoteTraceTest, UploadsEveryDefinitionInTurn) {
  std::vector<std::string> seen;
  // The first packet starts the listing and the second is repeated until "l" arrives. Each
  // definition reaches the callback whole, its leading letter included.
  stub_answers({"T1:10000:E:0:0", "T2:20000:D:0:0", "l"});
  upload_remote_definitions(remote_, "qTfP", "qTsP",
                            [&](const char *text) { seen.push_back(text); });
  EXPECT_EQ(seen, (std::vector<std::string>{"T1:10000:E:0:0", "T2:20000:D:0:0"}));
  EXPECT_EQ(requests(), "qTfP qTsP qTsP");
  // An empty reply to the first packet means there is nothing to upload: no follow-up is sent and
  // the callback must not run.
  stub_answers({""});
  upload_remote_definitions(remote_, "qTfV", "qTsV", [&](const char *) { FAIL(); });
  EXPECT_EQ(requests(), "qTfV");
}

TEST_F(RemoteTraceTest, MarkersInTurnAndTheirErrors) {
  std::vector<std::string> seen;
  // One reply can hold several markers separated by commas. They are split, the leading "m" is
  // dropped, and the callback gets one call for each, in the stub's order.
  stub_answers({"m10000:6d:,20000:6e:", "m30000:6f:", "l"});
  remote_static_markers(remote_, [&](const char *text) { seen.push_back(text); });
  EXPECT_EQ(seen, (std::vector<std::string>{"10000:6d:", "20000:6e:", "30000:6f:"}));
  EXPECT_EQ(requests(), "qTfSTM qTsSTM qTsSTM");
  stub_answers({"E01"});
  EXPECT_EQ(error_of([&] { remote_static_markers(remote_, [](const char *) {}); }),
            "Remote failure reply: E01");
}

TEST_F(RemoteTraceTest, MinimumFastTracepointLengthNeedsAProcess) {
  // The fixture creates no process, so the length is reported as 0, unknown, without asking the
  // stub.
  EXPECT_EQ(remote_.get_min_fast_tracepoint_insn_len(), 0);
  EXPECT_EQ(requests(), "");
}

// ---------------------------------------------------------------------------
// Branch trace.

class RemoteBtraceTest : public RemoteTraceTest {
 protected:
  // Prepares a thread and a target on which branch tracing is allowed, so that the tests can start
  // with the enabling call.
  void SetUp() override {
    RemoteTraceTest::SetUp();
    inferior_ptid = ptid_;
    // Records the thread as already selected on the stub. Without this an "Hg" packet would come
    // before the first request and need a reply of its own.
    remote_.rs.general_thread_sent = ptid_;
    // Makes remote_ the current target, because some of the functions tested here take no target
    // argument and reach it through the target stack.
    top_ = std::make_unique<scoped_top_target>(&remote_);
    for (int packet :
         {PACKET_Qbtrace_bts, PACKET_Qbtrace_pt, PACKET_Qbtrace_off, PACKET_Qbtrace_conf_bts_size,
          PACKET_Qbtrace_conf_pt_size, PACKET_qXfer_btrace, PACKET_qXfer_btrace_conf})
      remote_.rs.detected_support[packet] = PACKET_ENABLE;
  }
  // The target leaves the stack before the session is reset and the connection torn down, the
  // reverse of the order in SetUp.
  void TearDown() override {
    top_.reset();
    RemoteTraceTest::TearDown();
  }
  // The qXfer reply carrying a whole document at once.
  static std::string document(const std::string &xml) { return "l" + xml; }
  // Asks the target for the thread's text instead of spelling it out, so the expected messages use
  // the same wording as the real ones.
  std::string thread_name() { return top_target_pid_to_str(ptid_); }

  ptid_t ptid_{1, 0, 0};
  std::unique_ptr<scoped_top_target> top_;
};

// What the stub reports as its configuration once tracing is on. The client stores the size read
// from here in the record.
const char bts_conf[] = "<btrace-conf version=\"1.0\"><bts size=\"0x2000\"/></btrace-conf>";

TEST_F(RemoteBtraceTest, EnableSendsChangedSizesOnly) {
  btrace_config want;
  want.format = BTRACE_FORMAT_BTS;
  want.bts_size = 0x2000;
  // In order: the answer to the size packet, the answer to switching tracing on, and the
  // configuration document that is read straight afterwards.
  stub_answers({"OK", "OK", document(bts_conf)});
  // The deleter does nothing because the record belongs to the target and is given back through
  // teardown_btrace; release() at the end hands over the pointer for that.
  std::unique_ptr<btrace_target_info, void (*)(btrace_target_info *)> first(
      remote_.enable_btrace(ptid_, &want), [](btrace_target_info *) {});
  // Cut to 44 characters, which ends just inside the third packet: the rest of it holds an offset
  // and a length that do not matter here.
  EXPECT_EQ(requests().substr(0, 44), "Qbtrace-conf:bts:size=0x2000 Qbtrace:bts qXf");
  const btrace_config *conf = remote_.btrace_conf(first.get());
  EXPECT_EQ(conf->format, BTRACE_FORMAT_BTS);
  EXPECT_EQ(conf->bts_size, 0x2000u);
  // The same size again: no size packet.
  stub_answers({"OK", document(bts_conf)});
  btrace_target_info *second = remote_.enable_btrace(ptid_, &want);
  EXPECT_EQ(requests().substr(0, 15), "Qbtrace:bts qXf");
  remote_.teardown_btrace(first.release());
  remote_.teardown_btrace(second);
}

struct btrace_failure_case {
  const char *name;
  btrace_format format;
  // With 0 no size packet is sent, so the first reply in the row answers the packet that switches
  // tracing on. A nonzero size makes it answer the size packet.
  uint32_t bts_size;
  std::vector<std::string> replies;
  std::string error;  // "%s" is the thread's text
};

class BtraceEnableFailureTest : public RemoteBtraceTest,
                                public ::testing::WithParamInterface<btrace_failure_case> {};

TEST_P(BtraceEnableFailureTest, ReportsTheStubsReason) {
  const btrace_failure_case &c = GetParam();
  btrace_config want;
  want.format = c.format;
  want.bts_size = c.bts_size;
  stub_answers(c.replies);
  std::string expected = c.error;
  // The thread's text is known once the target is set up, not when the table is built, so it is
  // filled in here.
  size_t at = expected.find("%s");
  if (at != std::string::npos) expected.replace(at, 2, thread_name());
  EXPECT_EQ(error_of([&] { remote_.enable_btrace(ptid_, &want); }), expected);
}

// A reply of the form "E." and a text gives a reason, which is added after a colon; a numeric code
// such as E01 or E22 gives none, and the message ends with a full stop. With no format chosen
// nothing is sent, so that row has no replies.
INSTANTIATE_TEST_SUITE_P(
    Packets, BtraceEnableFailureTest,
    ::testing::Values(
        btrace_failure_case{
            "NoFormat", BTRACE_FORMAT_NONE, 0, {}, "Target does not support branch tracing."},
        btrace_failure_case{"BusyWithDetail",
                            BTRACE_FORMAT_BTS,
                            0,
                            {"E.busy"},
                            "Could not enable branch tracing for %s: busy"},
        btrace_failure_case{
            "PlainError", BTRACE_FORMAT_PT, 0, {"E01"}, "Could not enable branch tracing for %s."},
        btrace_failure_case{"SizeWithDetail",
                            BTRACE_FORMAT_BTS,
                            0x10,
                            {"E.no room"},
                            "Failed to configure the BTS buffer size: no room"},
        btrace_failure_case{"SizePlain",
                            BTRACE_FORMAT_BTS,
                            0x10,
                            {"E22"},
                            "Failed to configure the BTS buffer size."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteBtraceTest, TraceSizeErrorNamesTheTraceBuffer) {
  btrace_config want;
  want.format = BTRACE_FORMAT_PT;
  want.pt_size = 0x4000;
  // This answers the size packet. Tracing must not be switched on after a refused size, so that
  // packet is the only one expected.
  stub_answers({"E.too big"});
  EXPECT_EQ(error_of([&] { remote_.enable_btrace(ptid_, &want); }),
            "Failed to configure the trace buffer size: too big");
  EXPECT_EQ(requests(), "Qbtrace-conf:pt:size=0x4000");
}

TEST_F(RemoteBtraceTest, UnsupportedEntryIsRefusedWithoutAPacket) {
  // Support is kept for each format separately. With the BTS packet disabled, the request is
  // refused at once and no size or enabling packet goes out.
  remote_.rs.detected_support[PACKET_Qbtrace_bts] = PACKET_DISABLE;
  btrace_config want;
  want.format = BTRACE_FORMAT_BTS;
  EXPECT_EQ(error_of([&] { remote_.enable_btrace(ptid_, &want); }),
            "Target does not support branch tracing.");
  EXPECT_EQ(requests(), "");
}

TEST_F(RemoteBtraceTest, UnreadableConfigurationOnlyWarns) {
  btrace_config want;
  want.format = BTRACE_FORMAT_BTS;
  // Tracing is already on when the document turns out to be unreadable, "zz" being no number.
  // Failing here would lose the record needed to switch tracing off again, so the caller still
  // gets it, with the format left at none.
  stub_answers({"OK", document("<btrace-conf version=\"1.0\"><bts size=\"zz\"/></btrace-conf>")});
  btrace_target_info *tinfo = remote_.enable_btrace(ptid_, &want);
  ASSERT_NE(tinfo, nullptr);
  EXPECT_EQ(remote_.btrace_conf(tinfo)->format, BTRACE_FORMAT_NONE);
  EXPECT_NE(err_.string().find("Error parsing branch trace configuration."), std::string::npos)
      << err_.string();
  remote_.teardown_btrace(tinfo);
}

TEST_F(RemoteBtraceTest, DisableKeepsTheRecordOnError) {
  btrace_config want;
  want.format = BTRACE_FORMAT_BTS;
  stub_answers({"OK", document(bts_conf)});
  btrace_target_info *tinfo = remote_.enable_btrace(ptid_, &want);
  // Called for its side effect: it discards the packets sent while enabling, so the last check
  // sees just the two attempts to disable.
  requests();
  // The first attempt is refused with a reason and the second is accepted.
  stub_answers({"E.nope", "OK"});
  EXPECT_EQ(error_of([&] { remote_.disable_btrace(tinfo); }),
            "Could not disable branch tracing for " + thread_name() + ": nope");
  // Still there: the second try frees it.
  remote_.disable_btrace(tinfo);
  EXPECT_EQ(requests(), "Qbtrace:off Qbtrace:off");
}

struct btrace_read_case {
  const char *name;
  // 0 asks for the whole trace, 1 for what is new and 2 for the difference since the last read;
  // the annex below is the matching word in the packet.
  unsigned type;
  std::string reply;
  std::string annex;
  std::string error;
  // Listed flat, two numbers for each block, in the order the blocks have in the document.
  std::vector<CORE_ADDR> bounds;  // begin and end of each block
};

class BtraceReadTest : public RemoteBtraceTest,
                       public ::testing::WithParamInterface<btrace_read_case> {};

TEST_P(BtraceReadTest, ReadsTheTraceDocument) {
  const btrace_read_case &c = GetParam();
  stub_answers({c.reply});
  btrace_data data;
  // Success is 0, so the start value has to be something else.
  unsigned result = 9;
  EXPECT_EQ(error_of([&] { result = remote_.read_btrace(&data, nullptr, c.type); }), c.error);
  std::string sent = requests();
  // Drops the offset and length after the last colon, whose values depend on the packet size, and
  // keeps the object and the annex.
  EXPECT_EQ(sent.substr(0, sent.rfind(':') + 1), "qXfer:btrace:read:" + c.annex + ":");
  // After a failed parse neither the result nor the blocks are defined by these tests.
  if (!c.error.empty()) return;
  EXPECT_EQ(result, 0u);
  std::vector<CORE_ADDR> bounds;
  for (const btrace_block &b : data.blocks) {
    bounds.push_back(b.begin);
    bounds.push_back(b.end);
  }
  EXPECT_EQ(bounds, c.bounds);
}

// The "l" in front of each document marks it as the last part, so one reply is the whole transfer.
// A document without blocks is a valid, empty trace, while a bad number or a document that breaks
// off is an error.
INSTANTIATE_TEST_SUITE_P(
    Documents, BtraceReadTest,
    ::testing::Values(
        btrace_read_case{"AllBlocks",
                         0,
                         "l<btrace version=\"1.0\"><block begin=\"0x40001000\" "
                         "end=\"0x40001010\"/><block begin=\"0x40001020\" "
                         "end=\"0x40001020\"/></btrace>",
                         "all",
                         "",
                         {0x40001000, 0x40001010, 0x40001020, 0x40001020}},
        btrace_read_case{"NewNone", 1, "l<btrace version=\"1.0\"/>", "new", "", {}},
        btrace_read_case{"Delta",
                         2,
                         "l<btrace version=\"1.0\"><block begin=\"0x10\" end=\"0x20\"/></btrace>",
                         "delta",
                         "",
                         {0x10, 0x20}},
        // Read as it stands: the history makes such a block a gap.
        btrace_read_case{"EndBeforeBegin",
                         0,
                         "l<btrace version=\"1.0\"><block begin=\"0x20\" end=\"0x10\"/></btrace>",
                         "all",
                         "",
                         {0x20, 0x10}},
        btrace_read_case{"BadNumber",
                         0,
                         "l<btrace version=\"1.0\"><block begin=\"zz\" end=\"0x10\"/></btrace>",
                         "all",
                         "Error parsing branch trace.",
                         {}},
        btrace_read_case{
            "ProcessorTrace", 0, "l<btrace version=\"1.0\"><pt/></btrace>", "all", "", {}},
        btrace_read_case{"Truncated",
                         0,
                         "l<btrace version=\"1.0\"><block",
                         "all",
                         "Error parsing branch trace.",
                         {}}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteBtraceTest, ReadKindOutOfRangeIsInternal) {
  btrace_data data;
  // The kind comes from the debugger's own code and not from the stub, so a value outside 0 to 2
  // is an internal error, raised before any packet is sent.
  EXPECT_NE(internal_error_of([&] {
              remote_.read_btrace(&data, nullptr, 3);
            }).find("Bad branch tracing read type: 3."),
            std::string::npos);
  EXPECT_EQ(requests(), "");
}

TEST_F(RemoteBtraceTest, ReadWithoutTheEntryIsRefused) {
  remote_.rs.detected_support[PACKET_qXfer_btrace] = PACKET_DISABLE;
  btrace_data data;
  EXPECT_EQ(error_of([&] { remote_.read_btrace(&data, nullptr, 0); }),
            "Target does not support branch tracing.");
}

TEST_F(RemoteBtraceTest, EndlessConfigurationIsCut) {
  // A stub that answers each request with a chunk and never the last one;
  // everything the client sends is read so that its writes never block.
  join();
  std::atomic<bool> done{false};
  // Uses the fixture's writer_ so that join() waits for this thread too; the join() above made
  // sure that the previous one had finished.
  writer_ = std::thread([this, &done] {
    // An acknowledgement and one framed reply. The "m" says that more data follows, so the client
    // keeps asking.
    std::string chunk = "+" + framed("m" + std::string(300, ' '));
    char sink[4096];
    int sent = 0;
    while (!done) {
      // Does not block, so that the loop can look at `done` between reads and end even when the
      // client has stopped sending.
      ssize_t n = recv(peer_, sink, sizeof sink, MSG_DONTWAIT);
      if (n == 0) return;
      if (n < 0) {
        std::this_thread::yield();
        continue;
      }
      // Each request ends with its "#".
      for (ssize_t i = 0; i < n; ++i) {
        // 225 replies of 300 characters make 67500, just over the limit of 65536 that the client
        // has to enforce. Later requests are still read but get no answer.
        if (sink[i] != '#' || sent == 225) continue;
        if (send(peer_, chunk.data(), chunk.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(chunk.size()))
          return;
        ++sent;
      }
    }
  });
  btrace_config conf;
  std::string error = error_of([&] { read_btrace_conf(&conf); });
  // The writer reads `done`: it ends before `done` goes out of scope.
  done = true;
  join();
  EXPECT_NE(error.find("is larger than 65536 bytes"), std::string::npos) << error;
}

class BtraceReopenTest : public RemoteBtraceTest {
 protected:
  void SetUp() override {
    RemoteBtraceTest::SetUp();
    // The process has to exist before its threads are added below.
    set_inferior_process(current_inferior(), 1);
    first_ = add_thread_silent(ptid_t{1, 1, 0});
    second_ = add_thread_silent(ptid_t{1, 2, 0});
    switch_to_thread_without_registers(first_);
    // The first configuration read then needs no "Hg" packet, while moving on to the second thread
    // does.
    remote_.rs.general_thread_sent = first_->ptid;
  }
  // The records handed to the callback belong to the test and are freed first. The session is then
  // reset while the target is still on the stack, which drops the two threads before the base
  // removes the target.
  void TearDown() override {
    for (btrace_target_info *tinfo : adopted_) remote_.teardown_btrace(tinfo);
    zek_session_reset();
    RemoteBtraceTest::TearDown();
  }
  void reopen() {
    EXPECT_EQ(error_of([this] { reopen_quietly(); }), "");
  }
  void reopen_quietly() {
    // The first callback is run when recording has to be set up for the connection, the second for
    // each thread found to be recorded. Counting and collecting their arguments shows how often
    // and for whom they ran.
    reopen_btrace_at_connection(
        remote_, [this] { ++pushes_; },
        [this](thread_info *tp, btrace_target_info *tinfo) {
          adopted_.push_back(tinfo);
          owners_.push_back(tp);
        });
  }

  thread_info *first_ = nullptr;
  thread_info *second_ = nullptr;
  int pushes_ = 0;
  std::vector<btrace_target_info *> adopted_;
  std::vector<thread_info *> owners_;
};

TEST_F(BtraceReopenTest, TwoRecordedThreadsGetRecordsAndOneNotice) {
  // The first thread's configuration, the OK to "Hg2" that selects the second thread, and that
  // thread's configuration.
  stub_answers({document(bts_conf), "OK", document(bts_conf)});
  reopen();
  EXPECT_EQ(requests().find("Hg2 qXfer:btrace-conf:read::0,") != std::string::npos, true);
  // Two threads are recorded, but the setup and the notice belong to the connection and happen
  // once.
  EXPECT_EQ(pushes_, 1);
  EXPECT_EQ(out_.string(), "Target is recording using Branch Trace Store.\n");
  EXPECT_EQ(owners_, (std::vector<thread_info *>{first_, second_}));
  ASSERT_EQ(adopted_.size(), 2u);
  EXPECT_EQ(remote_.btrace_conf(adopted_[1])->bts_size, 0x2000u);
  // The thread current before is current again.
  EXPECT_EQ(inferior_ptid, first_->ptid);
}

TEST_F(BtraceReopenTest, ProcessorTraceIsLeftAloneWithOneWarning) {
  const std::string pt = "<btrace-conf version=\"1.0\"><pt size=\"0x1000\"/></btrace-conf>";
  // Both threads report the other format, so both are asked; neither gets a record.
  stub_answers({document(pt), "OK", document(pt)});
  reopen();
  EXPECT_EQ(pushes_, 0);
  EXPECT_TRUE(adopted_.empty());
  std::string warning = "Target is recording using Intel Processor Trace but support was disabled";
  size_t at = err_.string().find(warning);
  ASSERT_NE(at, std::string::npos) << err_.string();
  // Searching on from just after the first match shows that the second thread did not repeat the
  // warning.
  EXPECT_EQ(err_.string().find(warning, at + 1), std::string::npos);
}

TEST_F(BtraceReopenTest, NothingWithoutTheConfigurationObject) {
  // Without this object the client cannot find out what is being recorded, so it does not even try
  // and no packet is sent.
  remote_.rs.detected_support[PACKET_qXfer_btrace_conf] = PACKET_DISABLE;
  reopen();
  EXPECT_EQ(requests(), "");
  EXPECT_EQ(pushes_, 0);
}

// ---------------------------------------------------------------------------
// Against the scripted stub's trace state (stub_trace.py): what is defined
// comes back in the uploads, frames and traces.

class RemoteTraceStubTest : public RemoteBtraceTest {
 protected:
  // Starts the stub as a separate process on the peer end of the connection. From here on replies
  // come from its script, and the tests must not queue any with stub_answers.
  void SetUp() override {
    RemoteBtraceTest::SetUp();
    // mkdtemp writes the chosen name into this array, so it cannot be a constant string.
    char dir_template[] = "/tmp/zek-trace-stub-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    dir_ = dir_template;
    std::string stub = std::string(ZEK_REMOTE_STUB_DIR) + "/stub.py";
    std::string script = std::string(ZEK_REMOTE_STUB_DIR) + "/cases/trace-run.txt";
    std::string log = dir_ + "/stub.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The stub speaks the protocol on its standard input and output, so both are made copies of
    // the peer socket.
    posix_spawn_file_actions_adddup2(&actions, peer_, 0);
    posix_spawn_file_actions_adddup2(&actions, peer_, 1);
    const char *argv[] = {ZEK_TEST_PYTHON, stub.c_str(),   "--log",
                          log.c_str(),     script.c_str(), nullptr};
    ASSERT_EQ(posix_spawn(&stub_pid_, ZEK_TEST_PYTHON, &actions, nullptr,
                          const_cast<char *const *>(argv), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    // Bounds the wait for each reply, so a stub that fails to start or stops early makes the test
    // fail instead of hang.
    zek_session.remote_timeout = 5;
  }
  // Both ends held by the test are closed before the wait, because the stub ends when its client
  // goes away; waiting first would block. The descriptors are cleared so that the base finds
  // nothing left to close.
  void TearDown() override {
    close(peer_);
    peer_ = -1;
    // The stub's own end: a client that closes after the script exits 0.
    close_serial(remote_.rs.remote_desc);
    remote_.rs.remote_desc = nullptr;
    int status = -1;
    waitpid(stub_pid_, &status, 0);
    // Part of the test: the stub reports through its exit code whether the session went as its
    // script expects.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::filesystem::remove_all(dir_);
    RemoteBtraceTest::TearDown();
  }

  // Holds the stub's log, and is removed once the process has ended.
  std::string dir_;
  pid_t stub_pid_ = -1;
};

TEST_F(RemoteTraceStubTest, DefinitionsComeBackInTheUploads) {
  remote_.trace_init();
  remote_tracepoint tp = tracepoint_3();
  tp.actions = {"R04", "M10000,4"};
  tp.stepping_actions = {"R04"};
  download_remote_tracepoint(remote_, tp);
  download_remote_trace_state_variable(remote_, 1, 5, false, "x");
  remote_.trace_start();
  std::string status;
  // The parser turns the leading digit into the result, 1 while the run is on. The same call after
  // trace_stop below has to give 0.
  EXPECT_EQ(remote_trace_status(remote_,
                                [&](const char *text) {
                                  status = text;
                                  return text[0] == '1' ? 1 : 0;
                                }),
            1);
  EXPECT_EQ(status, "1;tframes:1;tcreated:1");

  std::vector<std::string> uploads, variables;
  upload_remote_definitions(remote_, "qTfP", "qTsP",
                            [&](const char *text) { uploads.push_back(text); });
  upload_remote_definitions(remote_, "qTfV", "qTsV",
                            [&](const char *text) { variables.push_back(text); });
  // The stub returns each part on its own line: T for the definition, A for an action and S for a
  // stepping action, in the order in which they were downloaded.
  EXPECT_EQ(uploads,
            (std::vector<std::string>{"T3:0000000000010000:E:0:0", "A3:0000000000010000:R04",
                                      "A3:0000000000010000:M10000,4", "S3:0000000000010000:R04"}));
  EXPECT_EQ(variables, (std::vector<std::string>{"1:0000000000000005:0:78"}));

  int tracepoint = -7;
  EXPECT_EQ(remote_.trace_find(tfind_number, 0, 0, 0, &tracepoint), 0);
  EXPECT_EQ(tracepoint, 3);
  // The stub has frame 0 selected, the debugger none: a search first puts
  // the stub back to no frame.
  EXPECT_EQ(remote_.trace_find(tfind_tp, 3, 0, 0, &tracepoint), 0);
  // The run made a single frame and it is already selected, so a further search by address finds
  // none and gives -1.
  EXPECT_EQ(remote_.trace_find(tfind_pc, 0, 0x10000, 0, &tracepoint), -1);
  remote_.trace_stop();
  EXPECT_EQ(remote_trace_status(remote_, [](const char *text) { return text[0] == '1' ? 1 : 0; }),
            0);
}

TEST_F(RemoteTraceStubTest, BranchTraceOnReadAndOff) {
  btrace_config want;
  want.format = BTRACE_FORMAT_BTS;
  want.bts_size = 0x1000;
  btrace_target_info *tinfo = remote_.enable_btrace(ptid_, &want);
  EXPECT_EQ(remote_.btrace_conf(tinfo)->format, BTRACE_FORMAT_BTS);
  EXPECT_EQ(remote_.btrace_conf(tinfo)->bts_size, 0x1000u);
  btrace_data data;
  // The two blocks checked below come from the stub's own trace and are there because tracing was
  // switched on first.
  EXPECT_EQ(remote_.read_btrace(&data, tinfo, 0), 0u);
  ASSERT_EQ(data.blocks.size(), 2u);
  EXPECT_EQ(data.blocks[1].begin, 0x40001200u);
  EXPECT_EQ(data.blocks[1].end, 0x40001208u);
  // Two records of one thread: once the first has switched tracing off,
  // the stub's reason for refusing the second comes back with the thread's
  // name, and the record stays.
  btrace_target_info *again = remote_.enable_btrace(ptid_, &want);
  // Success also frees this record, so tinfo must not be used or torn down after this line.
  remote_.disable_btrace(tinfo);
  EXPECT_EQ(error_of([&] { remote_.disable_btrace(again); }),
            "Could not disable branch tracing for " + thread_name() + ": not traced");
  // The refused call left this record in place, so the test has to free it itself.
  remote_.teardown_btrace(again);
}

}  // namespace

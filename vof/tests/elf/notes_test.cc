// Notes, core files, object attributes and program properties: what the ELF
// reader makes of them, and how it refuses malformed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"
#include "tests/support/vof_memory.h"
#include "vof/sparc/elf_sparc.h"

namespace {

using testsupport::ElfBuilder;
using testsupport::ElfImage;
using testsupport::make_note;

// One log shared by the tests of this file. The static inside the function is built on first use,
// so no initialisation order has to be minded.
std::string &report_log() {
  static std::string text;
  return text;
}

// Formats into a fixed buffer: a message longer than 511 characters is cut, not overrun. Messages
// pile up, one per line, until the next Opened clears the log.
void record(const char *format, va_list args) {
  char buf[512];
  std::vsnprintf(buf, sizeof buf, format, args);
  report_log() += buf;
  report_log() += '\n';
}

// Opens bytes as a file and identifies its format, catching the library's messages meanwhile. A
// test needs ok before it touches the file's data; it is false both when the opening and when the
// identification fails. A second Opened clears the log of the first, so a test must check its
// messages before making another.
struct Opened {
  vof *file = nullptr;
  bool ok = false;
  vof_error_handler previous;
  Opened(const std::string &bytes, vof_format format) {
    report_log().clear();
    // Installed before the file is opened, so that messages from the identification are caught
    // too.
    previous = vof_install_error_handler(record);
    file = testsupport::open_bytes(bytes, "elf32-sparc", "core");
    if (file != nullptr) ok = vof_identify_format(file, format, nullptr);
  }
  // The file is closed while the log still receives messages, and only then does the earlier
  // handler return. Nested objects are destroyed in reverse order, which puts the handlers back
  // correctly. A file whose format was refused is closed as well.
  ~Opened() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
    vof_install_error_handler(previous);
  }
};

// Keeps the order of the file's section list, which the tests compare along with the names.
std::vector<std::string> section_names(vof *file) {
  std::vector<std::string> names;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) names.push_back(s->name);
  return names;
}

// A zeroed 260-byte record with the program name at offset 84 and the command line at 100. That
// leaves 16 bytes for the name, terminator included; a longer one would be overwritten by the
// arguments. Nothing checks the lengths.
std::vector<uint8_t> psinfo(const char *prog, const char *args) {
  std::vector<uint8_t> d(260, 0);
  std::copy(prog, prog + std::strlen(prog), d.begin() + 84);
  std::copy(args, args + std::strlen(args), d.begin() + 100);
  return d;
}

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(ElfCore, SegmentsAndNotesBecomeSections) {
  // The process information yields the failing command and no section. The last two notes differ
  // only in an extra X in the owner name: the second makes no section, so the owner has to match
  // in full.
  auto notes = concat({make_note("CORE", NT_PRPSINFO, psinfo("hello", "hello -v")),
                       make_note("CORE", NT_FPREGSET, std::vector<uint8_t>(8, 1)),
                       make_note("CORE", NT_AUXV, std::vector<uint8_t>(16, 2)),
                       make_note("LINUX", 0x202, std::vector<uint8_t>(4, 3)),
                       make_note("LINUXX", 0x202, std::vector<uint8_t>(4, 3))});
  Opened o(testsupport::make_core_file(notes).as_string(), vof_core);
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  EXPECT_STREQ(o.file->vector->format_name, "elf32-sparc");
  // Register notes give two sections, one with the thread number after a slash and one with the
  // plain name. The number in note0 and load1 is the position of the program header.
  EXPECT_EQ(section_names(o.file),
            (std::vector<std::string>{"note0", ".reg2/0", ".reg2", ".auxv", ".reg-xstate/0",
                                      ".reg-xstate", "load1"}));
  EXPECT_STREQ(vof_core_failing_command(o.file), "hello -v");
  vof_section *load = vof_section_by_name(o.file, "load1");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->vma, 0x40000000u);
  EXPECT_EQ(load->flags & (ALLOC | LOAD | CODE | HAS_CONTENTS), ALLOC | LOAD | CODE | HAS_CONTENTS);
  // The size covers the descriptor alone, without the note's head and name.
  EXPECT_EQ(vof_section_by_name(o.file, ".reg2")->size, 8u);
}

struct CoreNoteCase {
  const char *what;
  std::vector<uint8_t> notes;
  std::vector<std::string> sections;  // after "note0", before "load1"
  int signal, pid, lwpid;
};

class CoreNotes : public testing::TestWithParam<CoreNoteCase> {};

// Each case is checked twice over: the sections made from its notes, in order between those of the
// two segments, and the numbers the notes left in the core record.
TEST_P(CoreNotes, MakeSectionsAndFillTheCoreRecord) {
  const CoreNoteCase &c = GetParam();
  Opened o(testsupport::make_core_file(c.notes).as_string(), vof_core);
  ASSERT_TRUE(o.ok) << report_log();
  std::vector<std::string> expected{"note0"};
  expected.insert(expected.end(), c.sections.begin(), c.sections.end());
  expected.push_back("load1");
  EXPECT_EQ(section_names(o.file), expected);
  vof_elf_core_record *core = elf_data_of(o.file)->core;
  EXPECT_EQ(core->signal, c.signal);
  EXPECT_EQ(core->pid, c.pid);
  EXPECT_EQ(core->lwpid, c.lwpid);
}

// Words in big-endian order, filled up with zeros to the given total: words_then({2}, 36) is 00 00
// 00 02 and 32 zero bytes. A total smaller than the words would cut them off.
std::vector<uint8_t> words_then(std::initializer_list<uint32_t> words, size_t total) {
  auto out = ElfBuilder::words(std::vector<uint32_t>(words));
  out.resize(total, 0);
  return out;
}

// In the thread case the plain .reg2 comes from the first thread only, while lwpid ends as the
// last one seen, 6. The NetBSD signal is the third word, 11. The FreeBSD words are version 1, then
// a register size of 8 in the third, signal 9 in the sixth and thread 77 in the seventh; these 28
// bytes plus the 8 of registers make 36. An unknown owner adds no section and does not refuse the
// core.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreNotes,
    testing::Values(
        CoreNoteCase{"threads 5 and 6",
                     concat({make_note("NetBSD-CORE@5", 34, {1, 2, 3, 4}),
                             make_note("NetBSD-CORE@6", 34, {5, 6, 7, 8})}),
                     {".reg2/5", ".reg2", ".reg2/6"},
                     0,
                     0,
                     6},
        CoreNoteCase{"netbsd process information",
                     make_note("NetBSD-CORE", 1, words_then({0, 0, 11}, 160)),
                     {".note.netbsdcore.procinfo/0", ".note.netbsdcore.procinfo"},
                     11,
                     0,
                     0},
        CoreNoteCase{
            "freebsd registers",
            make_note("FreeBSD", NT_PRSTATUS, words_then({1, 0, 8, 0, 0, 9, 77, 0xaa, 0xbb}, 36)),
            {".reg/77", ".reg"},
            9,
            0,
            77},
        CoreNoteCase{"openbsd registers and cookie",
                     concat({make_note("OpenBSD", 20, {1, 2, 3, 4}),
                             make_note("OpenBSD", 23, {1, 2, 3, 4})}),
                     {".reg/0", ".reg", ".wcookie"},
                     0,
                     0,
                     0},
        CoreNoteCase{
            "spu context", make_note("SPU/7/regs", 1, {1, 2, 3, 4}), {"SPU/7/regs"}, 0, 0, 0},
        CoreNoteCase{"unknown note", make_note("XYZ", 77, {1, 2, 3, 4}), {}, 0, 0, 0}),
    testsupport::param_names(&CoreNoteCase::what));

// A bad note of a known system refuses the whole core, unlike an unknown one. The short FreeBSD
// registers claim 64 bytes when only 36 - 28 = 8 remain. The NetBSD record has 155 bytes where the
// good case above has 160. The build id has a proper head but no data.
TEST(ElfCore, MalformedSystemNotesRefuseTheCore) {
  struct {
    const char *what;
    std::vector<uint8_t> notes;
  } cases[] = {
      {"freebsd wrong version", make_note("FreeBSD", NT_PRSTATUS, words_then({2}, 36))},
      {"freebsd short registers", make_note("FreeBSD", NT_PRSTATUS, words_then({1, 0, 64}, 36))},
      {"netbsd short process information", make_note("NetBSD-CORE", 1, words_then({}, 155))},
      {"qnx short status", make_note("QNX", 8, words_then({}, 12))},
      {"empty build id", make_note("GNU", NT_GNU_BUILD_ID, {})},
  };
  for (auto &c : cases) {
    Opened o(testsupport::make_core_file(c.notes).as_string(), vof_core);
    EXPECT_FALSE(o.ok) << c.what;
  }
}

TEST(ElfCore, ProcessNameDecidesTheExecutableMatch) {
  Opened core(testsupport::make_core_file(make_note("CORE", NT_PRPSINFO, psinfo("prog", "prog")))
                  .as_string(),
              vof_core);
  ASSERT_TRUE(core.ok);
  struct {
    const char *exec_name;
    bool matches;
  } cases[] = {{"/usr/bin/prog", true}, {"prog", true}, {"/bin/other", false}};
  // Only the last part of the path counts: /usr/bin/prog matches the recorded name prog. Each
  // executable is opened directly instead of through Opened and closed within its own round.
  for (auto c : cases) {
    vof *exec =
        testsupport::open_bytes(testsupport::make_call_object().as_string(), nullptr, c.exec_name);
    ASSERT_TRUE(vof_identify_format(exec, vof_object, nullptr));
    EXPECT_EQ(vof_core_matches_executable(core.file, exec), c.matches) << c.exec_name;
    EXPECT_TRUE(vof_close_file(exec));
  }
}

TEST(ElfCore, TruncatedCoreWarnsAndIsAccepted) {
  ElfImage img = testsupport::make_core_file(make_note("CORE", NT_FPREGSET, {1, 2, 3, 4}));
  // A 32-bit program header takes 32 bytes, so the second one starts 32 after the first, and its
  // file size lies 16 bytes in. The new size reaches far past the end of the file.
  img.put32(img.layout.phoff + 32 + 16, 0x10000);  // the load segment's p_filesz
  Opened o(img.as_string(), vof_core);
  ASSERT_TRUE(o.ok);
  EXPECT_NE(report_log().find("is truncated: expected core file size >= "), std::string::npos);
}

// Each case changes one header field of a fresh valid core: the program header size at offset 42
// (56 is the 64-bit size), the program header offset at 28, and the file type at 16.
TEST(ElfCore, CoreHeadersAreChecked) {
  struct {
    const char *what;
    void (*mutate)(ElfImage &);
  } cases[] = {
      {"phentsize 56", [](ElfImage &i) { i.set_ehdr16(42, 56); }},
      {"no program headers", [](ElfImage &i) { i.set_ehdr32(28, 0); }},
      {"object type", [](ElfImage &i) { i.set_ehdr16(16, ET_EXEC); }},
  };
  for (auto c : cases) {
    ElfImage img = testsupport::make_core_file({});
    c.mutate(img);
    Opened o(img.as_string(), vof_core);
    EXPECT_FALSE(o.ok) << c.what;
  }
}

struct NoteCase {
  const char *what;
  std::vector<uint8_t> bytes;
  uint64_t align;
  bool ok;
};

// The good note takes 24 bytes: a 12-byte head, the name CORE padded to 8, and 4 bytes of data.
// The sizes are big-endian, so bytes 3 and 7 are the low bytes of the name and data sizes, and
// 0x40 claims 64. Eleven bytes are one short of a head. No bytes at all is an empty walk and
// succeeds.
TEST(ElfNotes, MalformedNotesEndTheWalk) {
  auto good = make_note("CORE", NT_FPREGSET, {1, 2, 3, 4});
  auto long_name = good;
  long_name[3] = 0x40;  // namesz far beyond the buffer
  auto long_desc = good;
  long_desc[7] = 0x40;
  NoteCase cases[] = {
      {"good", good, 4, true},
      {"alignment 0 is 4", good, 0, true},
      {"alignment 16", good, 16, false},
      {"eleven bytes", std::vector<uint8_t>(good.begin(), good.begin() + 11), 4, false},
      {"name past the end", long_name, 4, false},
      {"descriptor past the end", long_desc, 4, false},
      {"empty", {}, 4, true},
  };
  Opened core(testsupport::make_core_file({}).as_string(), vof_core);
  ASSERT_TRUE(core.ok);
  for (auto &c : cases) {
    std::vector<char> buf(c.bytes.begin(), c.bytes.end());
    // The extra zero lies past the length passed to the parser. It also gives the empty case a
    // real buffer to point to.
    buf.push_back(0);
    EXPECT_EQ(_vof_elf_parse_notes(core.file, buf.data(), c.bytes.size(), 0, c.align), c.ok)
        << c.what;
  }
}

// A small big-endian object with a one-word .text and the section under test. The machine and
// header flags are parameters because they decide which vector and which SPARC machine the reader
// picks.
ElfImage object_with_section(const std::string &name, uint32_t type,
                             const std::vector<uint8_t> &data, uint16_t machine = EM_SPARC,
                             uint32_t flags = 0) {
  ElfBuilder b(true, machine);
  b.set_flags(flags);
  b.add_progbits(".text", 6, ElfBuilder::words({0x01000000}));
  testsupport::ElfSectionDesc s;
  s.name = name;
  s.type = type;
  s.data = data;
  b.add_section(s);
  return b.build();
}

std::vector<uint8_t> be32(std::initializer_list<uint32_t> words) {
  return ElfBuilder::words(std::vector<uint32_t>(words));
}

TEST(ElfNotes, WritersAppendHeadNameAndPaddedData) {
  Opened o(testsupport::make_call_object().as_string(), vof_object);
  ASSERT_TRUE(o.ok);
  int size = 0;
  // A null name gives a name size of 0 and no name bytes. The head records the true data size of
  // 5, while the data is padded to 8, so 12 + 8 = 20 bytes are written.
  char *buf = vof_elf_core_note_append(o.file, nullptr, &size, nullptr, 7, "abcde", 5);
  ASSERT_NE(buf, nullptr);
  ASSERT_EQ(size, 20);
  EXPECT_EQ(std::vector<uint8_t>(buf, buf + size),
            concat({be32({0, 5, 7}), {'a', 'b', 'c', 'd', 'e', 0, 0, 0}}));
  // The writer appends to the buffer it is given and may move it, so the returned pointer replaces
  // the old one and size grows to the new total.
  buf = vof_elf_core_note_register(o.file, buf, &size, ".reg-xstate", "\1\2\3\4", 4);
  ASSERT_NE(buf, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(buf + 20, buf + size),
            concat({make_note("LINUX", 0x202, {1, 2, 3, 4})}));
  // A section name without a writer gives null and leaves the buffer with the caller. The result
  // is not stored in buf, since that would lose the pointer freed below.
  EXPECT_EQ(vof_elf_core_note_register(o.file, buf, &size, ".reg-nothing", "", 0), nullptr);
  std::free(buf);

  struct {
    const char *target;
    // The layout depends on the target: the user id takes 16 bits in the 124-byte record and 32
    // bits in the 128-byte one.
    int descsz;
  } cases[] = {{"elf32-sparc", 124}, {"elf32-big", 128}};
  for (auto c : cases) {
    vof *f = testsupport::open_bytes(testsupport::make_call_object().as_string(), c.target);
    ASSERT_TRUE(vof_identify_format(f, vof_object, nullptr));
    elf_linux_psinfo_record info{};
    info.pr_uid = 0x1234;
    std::strcpy(info.pr_fname, "prog");
    int n = 0;
    char *note = vof_elf_core_note_linux_psinfo32(f, nullptr, &n, &info);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(vof_get_be32(note + 4), uint32_t(c.descsz)) << c.target;
    // A 12-byte head and the name CORE with its terminator, padded to 8, come before the
    // descriptor, which therefore starts at 20.
    EXPECT_EQ(n, 12 + 8 + c.descsz);
    // The user id follows the four state bytes and the 32-bit flags.
    const char *desc = note + 20;
    EXPECT_EQ(c.descsz == 124 ? vof_get_be16(desc + 8) : vof_get_be32(desc + 8), 0x1234u);
    std::free(note);
    EXPECT_TRUE(vof_close_file(f));
  }
}

TEST(ElfNotes, BuildIdNoteOfAnObjectIsRecorded) {
  auto note = make_note("GNU", NT_GNU_BUILD_ID, {0xde, 0xad, 0xbe, 0xef, 0x01});
  Opened o(object_with_section(".note.gnu.build-id", SHT_NOTE, note).as_string(), vof_object);
  ASSERT_TRUE(o.ok);
  ASSERT_NE(o.file->build_id, nullptr);
  // The data keeps its true length of 5, although the note pads it to 8.
  EXPECT_EQ(o.file->build_id->size, 5u);
  EXPECT_EQ(o.file->build_id->data[0], 0xde);
  EXPECT_EQ(o.file->build_id->data[4], 0x01);
}

TEST(ElfProperties, StackSizeAndNoCopyAreRead) {
  // Each property is a type, a data size and the data. Type 1, the stack size, has a 4-byte value
  // in a 32-bit file; type 2 has none, as its presence alone is the message.
  auto desc = concat({be32({1, 4, 0x10000}), be32({2, 0})});
  auto note = make_note("GNU", NT_GNU_PROPERTY_TYPE_0, desc);
  Opened o(object_with_section(".note.gnu.property", SHT_NOTE, note).as_string(), vof_object);
  ASSERT_TRUE(o.ok);
  vof_elf_property_node *p = elf_data_of(o.file)->properties;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->property.type, 1u);
  EXPECT_EQ(p->property.number, 0x10000u);
  EXPECT_EQ(p->property.kind, property_number);
  ASSERT_NE(p->next, nullptr);
  EXPECT_EQ(p->next->property.type, 2u);
  EXPECT_TRUE(elf_data_of(o.file)->no_copy_on_protected);
}

// A corrupt property is reported and empties the list, but the object itself is still accepted.
// The second case claims 12 bytes where 4 remain, and the last has 6 bytes, too few for the 8 of a
// type and a size.
TEST(ElfProperties, CorruptPropertiesClearTheList) {
  struct {
    const char *what;
    std::vector<uint8_t> desc;
    const char *message;
  } cases[] = {
      {"stack size of 8 bytes", be32({1, 8, 0, 0x1000}), "corrupt stack size: 0x8"},
      {"data size past the end", be32({1, 12, 0}), "datasz: 0xc"},
      {"no copy with data", be32({2, 4, 0}), "corrupt no copy on protected size: 0x4"},
      {"odd descriptor size", {0, 0, 0, 1, 0, 0}, "size: 0x6"},
  };
  for (auto &c : cases) {
    auto note = make_note("GNU", NT_GNU_PROPERTY_TYPE_0, c.desc);
    Opened o(object_with_section(".note.gnu.property", SHT_NOTE, note).as_string(), vof_object);
    ASSERT_TRUE(o.ok) << c.what;
    EXPECT_EQ(elf_data_of(o.file)->properties, nullptr) << c.what;
    EXPECT_NE(report_log().find(c.message), std::string::npos) << c.what << ": " << report_log();
  }
}

TEST(ElfProperties, ProcessorPropertiesAreSkippedOnlyByGenericVectors) {
  // The type lies in the range kept for processors. The SPARC vector reports one it does not know;
  // the generic vector cannot judge it and stays silent.
  auto note = make_note("GNU", NT_GNU_PROPERTY_TYPE_0, be32({0xc0000002, 4, 1}));
  {
    Opened o(object_with_section(".note.gnu.property", SHT_NOTE, note).as_string(), vof_object);
    ASSERT_TRUE(o.ok);
    EXPECT_NE(report_log().find("unsupported GNU_PROPERTY_TYPE (5) type: 0xc0000002"),
              std::string::npos);
  }
  {
    Opened o(object_with_section(".note.gnu.property", SHT_NOTE, note, EM_386).as_string(),
             vof_object);
    ASSERT_TRUE(o.ok);
    // Opened asks for elf32-sparc, but the machine in the header leads to the generic big-endian
    // vector. The block around each half closes the first file before the second clears the log.
    EXPECT_STREQ(o.file->vector->format_name, "elf32-big");
    EXPECT_EQ(report_log().find("unsupported"), std::string::npos);
  }
}

TEST(ElfProperties, OneStackSizeNoteIsTwentyEightBytes) {
  Opened o(testsupport::make_call_object().as_string(), vof_object);
  ASSERT_TRUE(o.ok);
  // Asking for a property that the file lacks adds it to the file's list, so the list read below
  // already contains it.
  vof_elf_property *p = _vof_elf_get_property(o.file, GNU_PROPERTY_STACK_SIZE, 4);
  p->number = 0x2000;
  p->kind = property_number;
  vof_elf_property_node *list = elf_data_of(o.file)->properties;
  // The note head takes 12 bytes and the name GNU with its terminator 4; the property adds 4 for
  // the type, 4 for the size and 4 for the value. The last three make the descriptor size of 12.
  ASSERT_EQ(elf_gnu_properties_size(list, 4), 28u);
  std::vector<uint8_t> out(28);
  elf_write_gnu_properties(o.file, out.data(), list, out.size(), 4);
  auto expected = concat({be32({4, 12, 5}), {'G', 'N', 'U', 0}, be32({1, 4, 0x2000})});
  EXPECT_EQ(out, expected);
  // A removed property is neither counted nor written.
  p->kind = property_remove;
  // What remains is 12 + 4 = 16, the head and name of a note with an empty descriptor.
  EXPECT_EQ(elf_gnu_properties_size(list, 4), 16u);
}

// The result says whether the merge changes the output. With both present, the larger stack size
// ends up in a. With only b present, true means that it has to be added, and there is no a to
// check, so the result column is a filler.
TEST(ElfProperties, MergeKeepsTheLargerStackAndAddsMissingOnes) {
  struct {
    bool have_a, have_b;
    uint32_t type;
    uint64_t a, b;
    bool updated;
    uint64_t result;
  } cases[] = {
      {true, true, GNU_PROPERTY_STACK_SIZE, 0x1000, 0x2000, true, 0x2000},
      {true, true, GNU_PROPERTY_STACK_SIZE, 0x2000, 0x1000, false, 0x2000},
      {false, true, GNU_PROPERTY_STACK_SIZE, 0, 0x1000, true, 0},
      {true, false, GNU_PROPERTY_STACK_SIZE, 0x1000, 0, false, 0x1000},
      {false, true, GNU_PROPERTY_NO_COPY_ON_PROTECTED, 0, 0, true, 0},
      {true, false, GNU_PROPERTY_NO_COPY_ON_PROTECTED, 0, 0, false, 0},
  };
  for (auto c : cases) {
    vof_elf_property a{c.type, 4, c.a, property_number};
    vof_elf_property b{c.type, 4, c.b, property_number};
    EXPECT_EQ(elf_merge_gnu_properties(nullptr, nullptr, nullptr, c.have_a ? &a : nullptr,
                                       c.have_b ? &b : nullptr),
              c.updated);
    if (c.have_a) {
      EXPECT_EQ(a.number, c.result);
    }
  }
}

// 'A', then a "gnu" vendor section with one file sub-section.
std::vector<uint8_t> gnu_attributes(const std::vector<uint8_t> &attrs) {
  // Both lengths count themselves. The sub-section is its tag byte, 4 bytes of length and the
  // attributes; the vendor section adds its own length and the name gnu with its terminator, 8
  // more. Attributes {4, 1} give 7 and 15, and with the leading A a section of 16 bytes.
  uint32_t sub = uint32_t(attrs.size()) + 5;
  uint32_t vendor = sub + 8;
  std::vector<uint8_t> out{'A'};
  auto v = be32({vendor});
  out.insert(out.end(), v.begin(), v.end());
  out.insert(out.end(), {'g', 'n', 'u', 0, 1});
  auto s = be32({sub});
  out.insert(out.end(), s.begin(), s.end());
  out.insert(out.end(), attrs.begin(), attrs.end());
  return out;
}

// Values are stored seven bits to a byte, low bits first, with the top bit meaning that more
// follows: 0x80 0x01 is 128. The last case has no attributes, so the header flags alone decide the
// machine.
TEST(ElfAttributes, CapabilitiesChooseTheSparcMachine) {
  struct {
    std::vector<uint8_t> attrs;
    uint32_t flags;
    unsigned long mach;
  } cases[] = {
      {{Tag_GNU_Sparc_HWCAPS, 0x80, 0x01}, 0x100, vof_mach_sparc_v8plusc},
      {{Tag_GNU_Sparc_HWCAPS2, 0x08}, 0x100, vof_mach_sparc_v8plusm},
      {{}, 0x900, vof_mach_sparc_v8plusb},
  };
  for (auto &c : cases) {
    Opened o(object_with_section(".gnu.attributes", SHT_GNU_ATTRIBUTES, gnu_attributes(c.attrs),
                                 EM_SPARC32PLUS, c.flags)
                 .as_string(),
             vof_object);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(vof_mach_of(o.file), c.mach);
  }
}

TEST(ElfAttributes, ReadValuesWriteBackByteForByte) {
  Opened o(object_with_section(".gnu.attributes", SHT_GNU_ATTRIBUTES,
                               gnu_attributes({4, 1, 32, 1, 'g', 'n', 'u', 0}))
               .as_string(),
           vof_object);
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(vof_elf_get_int_attribute(o.file, ATTRIBUTE_VENDOR_GNU, 4), 1u);
  // Tag 32 holds a number followed by a string, so its type has both bits and its bytes are 32, 1
  // and the terminated text. Index 1 is the GNU vendor.
  const vof_elf_attribute &compat = elf_data_of(o.file)->attributes[1][32];
  EXPECT_EQ(compat.type, ATTRIBUTE_INT | ATTRIBUTE_STRING);
  EXPECT_STREQ(compat.string_value, "gnu");
  // Written back: the same bytes.
  auto expected = gnu_attributes({4, 1, 32, 1, 'g', 'n', 'u', 0});
  // The 8 attribute bytes give a sub-section of 13, a vendor section of 21 and 22 bytes in all.
  ASSERT_EQ(vof_elf_attributes_section_size(o.file), expected.size());
  std::vector<uint8_t> out(expected.size());
  vof_elf_set_obj_attr_contents(o.file, out.data(), out.size());
  EXPECT_EQ(out, expected);
}

TEST(ElfAttributes, OneIntegerAttributeIsSixteenBytes) {
  Opened o(testsupport::make_call_object().as_string(), vof_object);
  ASSERT_TRUE(o.ok);
  // Without attributes the size is 0, not that of an empty frame, so no section is needed.
  EXPECT_EQ(vof_elf_attributes_section_size(o.file), 0u);
  vof_elf_add_int_attribute(o.file, ATTRIBUTE_VENDOR_GNU, 4, 1);
  ASSERT_EQ(vof_elf_attributes_section_size(o.file), 16u);
  std::vector<uint8_t> out(16);
  vof_elf_set_obj_attr_contents(o.file, out.data(), out.size());
  EXPECT_EQ(out, gnu_attributes({4, 1}));
}

TEST(ElfAttributes, HighTagsStayInAscendingOrder) {
  Opened o(testsupport::make_call_object().as_string(), vof_object);
  ASSERT_TRUE(o.ok);
  // Tags this high go to a linked list instead of the array that holds tags such as 4 and 32. They
  // are added out of order, and the repeated 72 shows that a second value is kept beside the first
  // and does not replace it.
  for (unsigned tag : {90u, 72u, 80u, 72u})
    vof_elf_add_int_attribute(o.file, ATTRIBUTE_VENDOR_GNU, tag, tag);
  std::vector<unsigned> tags;
  for (auto *n = elf_data_of(o.file)->attribute_lists[1]; n != nullptr; n = n->next)
    tags.push_back(n->tag);
  EXPECT_EQ(tags, (std::vector<unsigned>{72, 72, 80, 90}));
}

// None of these layouts refuses the object. A length of 3 cannot even cover its own 4 bytes and is
// reported. A foreign vendor is skipped, and a length past the end of the section is taken
// silently.
TEST(ElfAttributes, MalformedSectionsStopQuietlyOrWithAMessage) {
  struct {
    const char *what;
    std::vector<uint8_t> bytes;
    const char *message;  // null: no message
  } cases[] = {
      {"only the version", {'A'}, nullptr},
      {"length of 3", {'A', 0, 0, 0, 3, 'g', 'n', 'u', 0}, "attribute section length too small: 3"},
      {"other vendor", {'A', 0, 0, 0, 12, 'a', 'e', 'a', 'b', 'i', 0, 1, 0}, nullptr},
      {"huge vendor length",
       {'A', 0xff, 0xff, 0xff, 0xff, 'g', 'n', 'u', 0, 1, 0, 0, 0, 7, 4, 1},
       nullptr},
  };
  for (auto &c : cases) {
    Opened o(object_with_section(".gnu.attributes", SHT_GNU_ATTRIBUTES, c.bytes).as_string(),
             vof_object);
    ASSERT_TRUE(o.ok) << c.what;
    if (c.message != nullptr)
      EXPECT_NE(report_log().find(c.message), std::string::npos) << c.what << ": " << report_log();
    else
      EXPECT_EQ(report_log(), "") << c.what;
  }
}

// How far the reader takes sub-sections whose lengths do not fit: each vendor
// and sub-section is read inside its own bounds.
struct AttributeLayout {
  std::string what;
  std::vector<uint8_t> bytes;
  unsigned tag4;     // integer attribute 4 afterwards
  const char *tag5;  // string attribute 5 afterwards, or null for none
};

class AttributeLayouts : public testing::TestWithParam<AttributeLayout> {};

// The log must stay empty as well: these lengths are handled without a message. Attributes 4 and 5
// show how far the reader came, since an attribute that was not reached stays 0 or null.
TEST_P(AttributeLayouts, ReadWithinTheirBounds) {
  const AttributeLayout &c = GetParam();
  Opened o(object_with_section(".gnu.attributes", SHT_GNU_ATTRIBUTES, c.bytes).as_string(),
           vof_object);
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(report_log(), "");
  EXPECT_EQ(vof_elf_get_int_attribute(o.file, ATTRIBUTE_VENDOR_GNU, 4), c.tag4);
  const char *tag5 = elf_data_of(o.file)->attributes[ATTRIBUTE_VENDOR_GNU][5].string_value;
  if (c.tag5 == nullptr) {
    EXPECT_EQ(tag5, nullptr);
  } else {
    EXPECT_STREQ(tag5, c.tag5);
  }
}

// A length of 200 is cut to the vendor's end, so attribute 4 is still read. A length of 0 ends
// that vendor but not the next one, while 2 is less than the 5 bytes of tag and length and yields
// nothing. The string has two bytes of attributes, 5 and a, and ends there although zeros follow
// outside. In the cut integer, 0x81 promises another byte; its low seven bits give 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeLayouts,
    testing::Values(AttributeLayout{"sub-section longer than its vendor section",
                                    {'A', 0, 0, 0, 15, 'g', 'n', 'u', 0, 1, 0, 0, 0, 200, 4, 1},
                                    1,
                                    nullptr},
                    AttributeLayout{"zero sub-section length, then a vendor section",
                                    {'A', 0, 0,  0,   13,  'g', 'n', 'u', 0, 1, 0, 0, 0, 0, 0,
                                     0,   0, 15, 'g', 'n', 'u', 0,   1,   0, 0, 0, 7, 4, 1},
                                    1,
                                    nullptr},
                    AttributeLayout{"other vendor skipped whole",
                                    {'A', 0,   0,   0, 7, 'a', 'b', 0, 0, 0, 0, 15,
                                     'g', 'n', 'u', 0, 1, 0,   0,   0, 7, 4, 1},
                                    1,
                                    nullptr},
                    AttributeLayout{"sub-section shorter than its own header stops",
                                    {'A', 0, 0, 0, 15, 'g', 'n', 'u', 0, 1, 0, 0, 0, 2, 4, 1},
                                    0,
                                    nullptr},
                    AttributeLayout{
                        "string without terminator ends with its sub-section",
                        {'A', 0, 0, 0, 15, 'g', 'n', 'u', 0, 1, 0, 0, 0, 7, 5, 'a', 0, 0, 0, 0},
                        0,
                        "a"},
                    AttributeLayout{"integer cut short keeps the bits that are there",
                                    {'A', 0, 0, 0, 15, 'g', 'n', 'u', 0, 1, 0, 0, 0, 7, 4, 0x81},
                                    1,
                                    nullptr}),
    testsupport::param_names(&AttributeLayout::what));

}  // namespace

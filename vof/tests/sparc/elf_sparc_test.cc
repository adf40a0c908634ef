// The SPARC side of "elf32-sparc": the machine stamped on output, merging the
// flags and capability attributes of linked inputs, the process-information
// core note, and the checksum walk over a file's headers and contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/sparc/elf_sparc.h"

namespace {

// The string is created on first use and shared by the whole program, so text from one test would
// reach the next if Opened did not clear it.
std::string &report_log() {
  static std::string text;
  return text;
}

// Serves as the library's error handler. vsnprintf cuts a message longer than 511 characters
// instead of overrunning buf, and the newline keeps successive messages apart for the substring
// searches below.
void record(const char *format, va_list args) {
  char buf[512];
  std::vsnprintf(buf, sizeof buf, format, args);
  report_log() += buf;
  report_log() += '\n';
}

// Holds one open file and the handler that was active before it. Constructing another Opened
// clears the shared log, so messages have to be looked at before the next file is opened. Several
// may be alive at once: locals die in reverse order, so the handlers are put back in the right
// sequence.
struct Opened {
  vof *file = nullptr;
  vof_error_handler previous;
  explicit Opened(const testsupport::ElfImage &img) {
    report_log().clear();
    previous = vof_install_error_handler(record);
    file = testsupport::open_bytes(img.as_string(), "elf32-sparc");
    EXPECT_TRUE(vof_identify_format(file, vof_object, nullptr));
  }
  // The file is closed first, while record is still installed, so messages from closing land in
  // the log.
  ~Opened() {
    EXPECT_TRUE(vof_close_file(file));
    vof_install_error_handler(previous);
  }
};

testsupport::ElfImage object(uint16_t machine, uint32_t flags) {
  testsupport::ElfBuilder b(true, machine);
  b.set_flags(flags);
  b.add_progbits(".text", 6, testsupport::ElfBuilder::words({0x01000000}));
  return b.build();
}

// The v8plus machines clear the bits 0x00ffff00 of the flags and then set their own: 0x12345601
// becomes 0x12000001, and v8plusb adds 0xb00 to give 0x12000b01. The plain SPARC machines leave
// those bits alone, and sparclite_le merely adds 0x800000, giving 0x12b45601.
TEST(SparcFinalWrite, MachineSetsHeaderMachineAndFlags) {
  struct {
    unsigned long mach;
    unsigned e_machine;
    uint64_t flags;
  } cases[] = {
      {vof_mach_sparc, EM_SPARC, 0x12345601},
      {vof_mach_sparc_sparclite, EM_SPARC, 0x12345601},
      {vof_mach_sparc_v8plus, EM_SPARC32PLUS, 0x12000101},
      {vof_mach_sparc_v8plusa, EM_SPARC32PLUS, 0x12000301},
      {vof_mach_sparc_v8plusb, EM_SPARC32PLUS, 0x12000b01},
      {vof_mach_sparc_v8plusm8, EM_SPARC32PLUS, 0x12000b01},
      {vof_mach_sparc_sparclite_le, EM_SPARC, 0x12b45601},
  };
  for (auto c : cases) {
    Opened o(object(EM_SPARC, 0x12345601));
    ASSERT_TRUE(vof_default_set_arch_and_mach(o.file, vof_arch_sparc, c.mach));
    EXPECT_TRUE(elf32_sparc_final_write(o.file));
    EXPECT_EQ(elf_data_of(o.file)->header.e_machine, c.e_machine) << c.mach;
    EXPECT_EQ(elf_data_of(o.file)->header.e_flags, c.flags) << c.mach;
  }
}

TEST(SparcMerge, InputsRaiseTheMachineAndMustAgreeOnDataOrder) {
  Opened out(object(EM_SPARC, 0));
  vof_link_info info{};
  info.output_file = out.file;

  // The data order of the previous merge is remembered for the whole run.
  Opened le(object(EM_SPARC, EF_SPARC_LEDATA));
  // The result is not checked, since it depends on the order left behind by merges that ran
  // earlier in the process. The call serves to make little-endian the remembered order, which the
  // next input then contradicts.
  elf32_sparc_merge_private_data(le.file, &info);
  Opened be(object(EM_SPARC, 0));
  report_log().clear();
  EXPECT_FALSE(elf32_sparc_merge_private_data(be.file, &info));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_NE(report_log().find("linking little endian files with big endian files"),
            std::string::npos);

  Opened v8plusb(object(EM_SPARC32PLUS, 0x900));
  ASSERT_EQ(vof_mach_of(v8plusb.file), vof_mach_sparc_v8plusb);
  ASSERT_TRUE(vof_default_set_arch_and_mach(out.file, vof_arch_sparc, vof_mach_sparc));
  v8plusb.file->flags |= DYNAMIC;
  // This input has no little-endian flag, so it is accepted only because the refused merge above
  // still left big-endian as the remembered order.
  EXPECT_TRUE(elf32_sparc_merge_private_data(v8plusb.file, &info));
  EXPECT_EQ(vof_mach_of(out.file), vof_mach_sparc);  // a shared library never raises it
  v8plusb.file->flags &= ~DYNAMIC;
  EXPECT_TRUE(elf32_sparc_merge_private_data(v8plusb.file, &info));
  EXPECT_EQ(vof_mach_of(out.file), vof_mach_sparc_v8plusb);

  Opened v9(object(EM_SPARC, 0));
  ASSERT_TRUE(vof_default_set_arch_and_mach(v9.file, vof_arch_sparc, vof_mach_sparc_v9));
  report_log().clear();
  EXPECT_FALSE(elf32_sparc_merge_private_data(v9.file, &info));
  EXPECT_NE(report_log().find("compiled for a 64 bit system and target is 32 bit"),
            std::string::npos);
}

// Capability words are OR-ed: 0x80 from the first input and 0x100 from the second give 0x180.
// HWCAPS2 is set in the second input alone and must still reach the output.
TEST(SparcMerge, CapabilitiesAreCombined) {
  Opened out(object(EM_SPARC, 0));
  vof_link_info info{};
  info.output_file = out.file;
  Opened a(object(EM_SPARC, 0));
  Opened b(object(EM_SPARC, 0));
  vof_elf_add_int_attribute(a.file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS, 0x80);
  vof_elf_add_int_attribute(b.file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS, 0x100);
  vof_elf_add_int_attribute(b.file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS2, 0x8);
  EXPECT_TRUE(_vof_sparc_elf_merge_attributes(a.file, &info));
  EXPECT_EQ(vof_elf_get_int_attribute(out.file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS), 0x80u);
  EXPECT_TRUE(_vof_sparc_elf_merge_attributes(b.file, &info));
  EXPECT_EQ(vof_elf_get_int_attribute(out.file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS),
            0x180u);
  EXPECT_EQ(vof_elf_get_int_attribute(out.file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS2), 0x8u);
}

TEST(SparcCore, ProcessInformationBySize) {
  struct {
    size_t size, name_at, args_at;
    bool ok;
  } cases[] = {{260, 84, 100, true}, {336, 88, 104, true}, {300, 0, 0, false}};
  std::vector<uint8_t> notes;
  vof *core = testsupport::open_bytes(testsupport::make_core_file({}).as_string());
  ASSERT_TRUE(vof_identify_format(core, vof_core, nullptr));
  for (auto c : cases) {
    std::vector<char> desc(c.size, 0);
    if (c.ok) {
      // The sixteen-byte name field ends where the arguments begin (84 + 16 = 100, 88 + 16 = 104),
      // so XX spills into them until the next copy overwrites it; the two copies must stay in this
      // order. No NUL follows the name, hence the reader has to stop by count.
      std::memcpy(&desc[c.name_at], "0123456789abcdefXX", 18);  // runs past 16 bytes
      std::memcpy(&desc[c.args_at], "prog -x", 8);
    }
    elf_note_record note{5, c.size, 3, const_cast<char *>("CORE"), desc.data(), 0, 4};
    EXPECT_EQ(elf32_sparc_read_psinfo(core, &note), c.ok) << c.size;
    if (c.ok) {
      EXPECT_STREQ(elf_data_of(core)->core->program, "0123456789abcdef");
      EXPECT_STREQ(vof_core_failing_command(core), "prog -x");
    }
  }
  EXPECT_TRUE(vof_close_file(core));
}

TEST(ElfChecksum, WalkCoversHeadersAndContents) {
  testsupport::ElfImage img = testsupport::make_call_object();
  Opened o(img);
  std::string walked;
  vof_elf32_walk_contents_for_checksum(
      o.file,
      [](const void *p, size_t n, void *arg) {
        static_cast<std::string *>(arg)->append(static_cast<const char *>(p), n);
      },
      &walked);
  // The file header with its table offsets cleared comes first.
  std::string header = img.as_string().substr(0, 52);
  for (int i = 28; i < 36; ++i) header[i] = 0;
  EXPECT_EQ(walked.substr(0, 52), header);
  // Then every header (offset cleared) followed by the bytes of those with a
  // section or loaded contents: here .text, .data and the section names.
  size_t expected = 52 + 40 * img.layout.section_names.size() + 16 + 4;
  // Offset 20 in a 40-byte section header is the section's size, so this adds the length of the
  // section name table.
  expected += img.get32(img.layout.shoff + 40 * uint32_t(img.layout.shstrtab_index) + 20);
  EXPECT_EQ(walked.size(), expected);
  // The length is given because the pattern, a call followed by a nop, contains NUL bytes that
  // would end a C string.
  EXPECT_NE(walked.find(std::string("\x40\0\0\0\x01\0\0\0", 8)), std::string::npos);
}

}  // namespace

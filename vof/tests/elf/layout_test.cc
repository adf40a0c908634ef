// Executables written through the library: the segment map built from the
// allocated sections, the program-header count, file offsets congruent to
// addresses modulo the page, and where the file and program headers go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/tests/elf/write_fixtures.h"

namespace {

using namespace elfwrite_test;

constexpr uint32_t page = 0x10000;  // the SPARC back end's largest page

// Counts up from seed and wraps at 256. Seed 0x10 over 0x28 bytes gives 0x10 to 0x37, seed 0xa0
// over 8 bytes gives 0xa0 to 0xa7, so code and data share no byte value.
std::vector<unsigned char> pattern(size_t n, unsigned char seed) {
  std::vector<unsigned char> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(seed + i);
  return v;
}

// Only the addresses vary between tests. write_program fixes the sizes at 0x28, 8 and 0x100 bytes,
// and the expected segment sizes below are built from these.
struct program {
  vof_vma text_at, data_at, bss_at;
};

// .text, .data and .bss of a small program, demand paged.
raw_elf write_program(const program &p, uint32_t file_flags = EXEC_P | D_PAGED) {
  output_path path;
  vof *file = new_output(path.c_str(), file_flags);
  EXPECT_NE(file, nullptr);
  // An empty image is returned instead of going on with a null file; the tests then fail on their
  // own checks.
  if (file == nullptr) return raw_elf("");
  // The last argument is a power of two: 2 aligns .text to 4 bytes, 3 aligns .data and .bss to 8.
  vof_section *text = add_section(file, ".text", text_flags, p.text_at, 0x28, 2);
  vof_section *data = add_section(file, ".data", data_flags, p.data_at, 8, 3);
  // .bss has ALLOC alone and is given no contents, so it counts towards a segment's memory size
  // but not its file size.
  add_section(file, ".bss", ALLOC, p.bss_at, 0x100, 3);
  EXPECT_TRUE(vof_set_entry_address(file, p.text_at));
  auto code = pattern(0x28, 0x10);
  auto bytes = pattern(8, 0xa0);
  EXPECT_TRUE(vof_set_section_contents(file, text, code.data(), 0, code.size()));
  EXPECT_TRUE(vof_set_section_contents(file, data, bytes.data(), 0, bytes.size()));
  // The file must be closed before path.bytes() reads it back, since closing finishes the output.
  EXPECT_TRUE(vof_close_file(file)) << vof_error_text(vof_last_error());
  return raw_elf(path.bytes());
}

TEST(ElfLayout, TextDataBssMakeTwoLoadSegments) {
  diagnostics quiet;
  raw_elf elf = write_program({0x40000000, 0x40010000, 0x40010008});
  ASSERT_TRUE(elf.ok());
  EXPECT_EQ(elf.type, ET_EXEC);
  EXPECT_EQ(elf.entry, 0x40000000u);
  ASSERT_EQ(elf.phnum, 2);
  // The program headers directly follow the 52-byte ELF32 file header. Here .text starts exactly
  // on a page, which leaves no room for them in front of it inside the segment.
  EXPECT_EQ(elf.phoff, 52u);
  const raw_segment &t = elf.segments[0];
  const raw_segment &d = elf.segments[1];
  EXPECT_EQ(t.type, PT_LOAD);
  EXPECT_EQ(t.vaddr, 0x40000000u);
  EXPECT_EQ(t.paddr, 0x40000000u);
  EXPECT_EQ(t.filesz, 0x28u);
  EXPECT_EQ(t.memsz, 0x28u);
  EXPECT_EQ(t.flags, PF_R | PF_X);
  EXPECT_EQ(t.align, page);
  EXPECT_EQ(d.type, PT_LOAD);
  EXPECT_EQ(d.vaddr, 0x40010000u);
  EXPECT_EQ(d.filesz, 8u);
  // 8 bytes of .data and 0x100 of .bss; only the first 8 are in the file.
  EXPECT_EQ(d.memsz, 0x108u);
  EXPECT_EQ(d.flags, PF_R | PF_W);
  // A loader maps whole pages, so a segment's file offset and address must agree modulo the page
  // size.
  for (const raw_segment &s : elf.segments) EXPECT_EQ(s.offset % page, s.vaddr % page);
  // Each section sits at its segment's place in the file.
  EXPECT_EQ(elf.sections[size_t(elf.index_of(".text"))].offset, t.offset);
  EXPECT_EQ(elf.sections[size_t(elf.index_of(".data"))].offset, d.offset);
  EXPECT_EQ(elf.contents(".text"),
            std::string(reinterpret_cast<const char *>(pattern(0x28, 0x10).data()), 0x28));
  EXPECT_EQ(elf.section_names(),
            (std::vector<std::string>{"", ".text", ".data", ".bss", ".shstrtab"}));
  EXPECT_EQ(diagnostics::text(), "");
}

// .data at 0x40000100 lies in the same 64 KiB page as .text, and one page can't be mapped with two
// sets of rights. One segment therefore carries the union of the flags. Its file size is 0x100 + 8
// = 0x108, and .bss brings the memory size to 0x208.
TEST(ElfLayout, WritableDataOnTheCodePageSharesItsSegment) {
  raw_elf elf = write_program({0x40000000, 0x40000100, 0x40000108});
  ASSERT_EQ(elf.phnum, 1);
  EXPECT_EQ(elf.segments[0].flags, PF_R | PF_W | PF_X);
  EXPECT_EQ(elf.segments[0].filesz, 0x108u);
  EXPECT_EQ(elf.segments[0].memsz, 0x208u);
  EXPECT_EQ(elf.segments[0].offset % page, 0u);
}

// Whether the file and program headers land in the first PT_LOAD depends on
// the room before the first section within its page: 52 + 2 * 32 bytes.
struct header_case {
  const char *name;
  vof_vma text_at;
  bool headers_loaded;
};

class ElfLayoutHeaders : public testing::TestWithParam<header_case> {};

TEST_P(ElfLayoutHeaders, InFirstLoadSegmentOnlyWithRoom) {
  const header_case &c = GetParam();
  raw_elf elf = write_program({c.text_at, 0x40010000, 0x40010008});
  ASSERT_EQ(elf.phnum, 2);
  const raw_segment &t = elf.segments[0];
  // With .text at 0x40000074 the segment starts at 0x40000000 and file offset 0. Its file size is
  // 0x74 + 0x28 = 0x9c, and .text sits at file offset 0x74.
  if (c.headers_loaded) {
    // The segment starts with the file header at the page's start.
    EXPECT_EQ(t.offset, 0u);
    EXPECT_EQ(t.vaddr, c.text_at & ~vof_vma(page - 1));
    EXPECT_EQ(t.filesz, c.text_at - t.vaddr + 0x28);
    EXPECT_EQ(elf.sections[1].offset, c.text_at - t.vaddr);
  } else {
    // Offset 0 holds the file header, so a segment that leaves the headers out must begin further
    // on, at the address of .text itself.
    EXPECT_NE(t.offset, 0u);
    EXPECT_EQ(t.vaddr, c.text_at);
    EXPECT_EQ(t.filesz, 0x28u);
  }
  EXPECT_EQ(t.offset % page, t.vaddr % page);
  EXPECT_EQ(elf.segments[1].offset % page, elf.segments[1].vaddr % page);
}

// The headers need 116 bytes, which is 0x74. An offset of 0x70 within the page is four bytes
// short, 0x74 fits exactly.
const header_case header_cases[] = {
    {"AtPageStart", 0x40000000, false},
    {"JustTooClose", 0x40000070, false},
    {"ExactRoom", 0x40000074, true},
    {"FarIntoPage", 0x40000400, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElfLayoutHeaders, testing::ValuesIn(header_cases),
                         testsupport::param_names(&header_case::name));

TEST(ElfLayout, NotDemandPagedPacksAfterHeaders) {
  // Without paging the data does not start a segment of its own: the gap
  // up to it is part of the one PT_LOAD and of the file.
  raw_elf elf = write_program({0x40000000, 0x40010000, 0x40010008}, EXEC_P);
  ASSERT_EQ(elf.phnum, 1);
  EXPECT_EQ(elf.segments[0].offset, 88u);  // 52 + 32, aligned for .data
  EXPECT_EQ(elf.segments[0].align, 8u);
  // 0x10000 from .text to .data plus 8 bytes of .data; .bss adds another 0x100 in memory.
  EXPECT_EQ(elf.segments[0].filesz, 0x10008u);
  EXPECT_EQ(elf.segments[0].memsz, 0x10108u);
  EXPECT_EQ(elf.sections[2].offset, 88u + 0x10000);
}

TEST(ElfLayout, ProgramHeaderRoomComesFromTheSegmentCount) {
  output_path path;
  vof *file = new_output(path.c_str(), EXEC_P | D_PAGED);
  ASSERT_NE(file, nullptr);
  add_section(file, ".text", text_flags, 0x40000000, 4, 2);
  // Two PT_LOADs at the least, one more for each thread-local run.
  EXPECT_EQ(get_program_header_size(file, nullptr), 64u);
  add_section(file, ".tdata", data_flags | THREAD_LOCAL, 0x40010000, 4, 2);
  EXPECT_EQ(get_program_header_size(file, nullptr), 96u);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(ElfLayout, LoneTbssGetsNoLoadSegment) {
  diagnostics quiet;
  output_path path;
  vof *file = new_output(path.c_str(), EXEC_P | D_PAGED);
  ASSERT_NE(file, nullptr);
  vof_section *text = add_section(file, ".text", text_flags, 0x40000000, 4, 2);
  add_section(file, ".tbss", ALLOC | THREAD_LOCAL, 0x40010000, 0x20, 2);
  ASSERT_TRUE(vof_set_section_contents(file, text, "\x01\0\0\0", 0, 4));
  ASSERT_TRUE(vof_close_file(file));
  raw_elf elf(path.bytes());
  // One PT_LOAD for .text and one PT_TLS. .tbss has a size in memory but nothing in the file,
  // hence the file size of 0 below.
  ASSERT_EQ(elf.phnum, 2);
  EXPECT_EQ(elf.segments[0].type, PT_LOAD);
  EXPECT_EQ(elf.segments[1].type, PT_TLS);
  EXPECT_EQ(elf.segments[1].memsz, 0x20u);
  EXPECT_EQ(elf.segments[1].filesz, 0u);
  EXPECT_EQ(elf.segments[1].offset, elf.sections[2].offset);
  EXPECT_EQ(elf.segments[1].offset % 4, 0u);
}

// Copying an executable keeps its program headers when nothing changed.
TEST(ElfLayout, CopiedExecutableKeepsItsSegments) {
  diagnostics quiet;
  output_path source;
  {
    // The inner block writes and closes the source before it is read back below.
    vof *file = new_output(source.c_str(), EXEC_P | D_PAGED);
    ASSERT_NE(file, nullptr);
    vof_section *text = add_section(file, ".text", text_flags, 0x40000000, 8, 2);
    vof_section *data = add_section(file, ".data", data_flags, 0x40010000, 4, 2);
    ASSERT_TRUE(vof_set_section_contents(file, text, "\x01\x02\x03\x04\x05\x06\x07\x08", 0, 8));
    ASSERT_TRUE(vof_set_section_contents(file, data, "abcd", 0, 4));
    ASSERT_TRUE(vof_close_file(file));
  }
  raw_elf original(source.bytes());
  reread in(source.c_str());
  ASSERT_TRUE(in.ok);
  output_path copy;
  vof *out = new_output(copy.c_str(), in.file->flags & (EXEC_P | D_PAGED));
  ASSERT_NE(out, nullptr);
  for (vof_section *s = in.file->first_section; s != nullptr; s = s->next) {
    vof_section *o = add_section(out, s->name, s->flags, s->vma, s->size, s->alignment_power);
    // Each input section must know its output section before the private header data is copied and
    // before the second loop writes contents through this pointer. That is why the sections are
    // made in a loop of their own.
    s->output_section = o;
    ASSERT_TRUE(vof_copy_section_private_data(in.file, s, out, o));
  }
  ASSERT_TRUE(vof_copy_private_header_data(in.file, out));
  for (vof_section *s = in.file->first_section; s != nullptr; s = s->next) {
    std::vector<unsigned char> buf(s->size);
    ASSERT_TRUE(vof_get_section_contents(in.file, s, buf.data(), 0, s->size));
    ASSERT_TRUE(vof_set_section_contents(out, s->output_section, buf.data(), 0, s->size));
  }
  ASSERT_TRUE(vof_close_file(out));
  raw_elf copied(copy.bytes());
  ASSERT_EQ(copied.phnum, original.phnum);
  for (size_t i = 0; i < original.segments.size(); ++i) {
    EXPECT_EQ(copied.segments[i].type, original.segments[i].type) << i;
    EXPECT_EQ(copied.segments[i].vaddr, original.segments[i].vaddr) << i;
    EXPECT_EQ(copied.segments[i].paddr, original.segments[i].paddr) << i;
    EXPECT_EQ(copied.segments[i].filesz, original.segments[i].filesz) << i;
    EXPECT_EQ(copied.segments[i].memsz, original.segments[i].memsz) << i;
    EXPECT_EQ(copied.segments[i].flags, original.segments[i].flags) << i;
    // The offsets are compared only modulo the page, so the copy may place a segment elsewhere in
    // the file.
    EXPECT_EQ(copied.segments[i].offset % page, copied.segments[i].vaddr % page) << i;
  }
  EXPECT_EQ(copied.contents(".data"), "abcd");
}

}  // namespace

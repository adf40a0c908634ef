// The a.out exec header: where each kind of file puts its text and data,
// which files are executables, recognition and its refusals, files cut
// short, and the header and sections a written file gets.
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "vof/tests/aout/aout_fixtures.h"
#include "vof/tests/core_fixtures.h"

namespace {

using aout_test::image;
using aout_test::opened;

// Exec headers are checked in both directions. For reading, images from the fixtures are opened
// and the resulting sections, flags and symbol counts are compared with values worked out by hand,
// while headers that need no file go straight to aout_compute_layout. For writing, a shared helper
// creates a file through the library, and the tests look at the raw bytes it left on disk. The
// case tables each feed one parameterised test, so a new kind of header needs only a new row.
struct layout_case {
  const char *name;
  uint32_t magic;
  uint32_t entry;
  uint32_t a_text;
  vof_vma text_vma;
  vof_size_type text_size;
  file_ptr text_offset;
  vof_vma data_vma;
  file_ptr data_offset;
};

class Layout : public testing::TestWithParam<layout_case> {};

TEST_P(Layout, SectionsWhereTheHeaderPutsThem) {
  const layout_case &c = GetParam();
  image im;
  im.magic = c.magic;
  im.a_entry = c.entry;
  // The text part has the full a_text length, including the 32 header bytes where the format
  // counts them as text.
  im.text = std::string(c.a_text, '\x01');
  im.data = std::string(16, '\x02');
  opened f(im.bytes());
  ASSERT_TRUE(f) << vof_error_text(vof_last_error());
  aout_private_data *d = aout_data(f.file);
  EXPECT_EQ(d->text->vma, c.text_vma);
  EXPECT_EQ(d->text->size, c.text_size);
  EXPECT_EQ(d->text->file_offset, c.text_offset);
  EXPECT_EQ(d->data->vma, c.data_vma);
  EXPECT_EQ(d->data->file_offset, c.data_offset);
  // Each case has 16 bytes of data, and the BSS starts right after them.
  EXPECT_EQ(d->bss->vma, c.data_vma + 16);
}

// In the paged rows a_text includes the header, so the section has 0x4000 - 0x20 = 0x3fe0 bytes
// and ends at 0x2020 + 0x3fe0 = 0x6000, where the data starts. With a zero entry, ZMAGIC text
// starts at address and offset 0 and keeps its full size. OMAGIC data follows the text directly.
// NMAGIC rounds only the address: the text ends at 0x2060, so the data goes to 0x4000, yet in the
// file it stays packed at 0x20 + 0x40 = 0x60.
INSTANTIATE_TEST_SUITE_P(
    Aout, Layout,
    testing::Values(
        layout_case{"zmagic_paged_entry", AOUT_ZMAGIC, 0x2020, 0x4000, 0x2020, 0x3fe0, 32, 0x6000,
                    0x4000},
        layout_case{"zmagic_entry_zero", AOUT_ZMAGIC, 0, 0x4000, 0, 0x4000, 0, 0x4000, 0x4000},
        layout_case{"qmagic", AOUT_QMAGIC, 0, 0x4000, 0x2020, 0x3fe0, 32, 0x6000, 0x4000},
        layout_case{"omagic", AOUT_OMAGIC, 0, 0x40, 0, 0x40, 32, 0x40, 0x60},
        layout_case{"nmagic", AOUT_NMAGIC, 0, 0x40, 0x2020, 0x40, 32, 0x4000, 0x60}),
    [](const auto &p) { return testsupport::param_name(p.param.name); });

// The layout is computed directly because the SunOS target refuses machine 2. The text is only
// 0x100 bytes, yet the data goes to 0x20000, where the machine 3 NMAGIC case above gets 0x4000.
TEST(AoutHeader, MachineTwoRoundsDataToItsLargerSegment) {
  aout_exec_header h{};
  h.a_info = (2u << 16) | AOUT_NMAGIC;
  h.a_text = 0x100;
  aout_layout l;
  ASSERT_TRUE(aout_compute_layout(h, &l));
  EXPECT_EQ(l.data_vma, 0x20000u);
}

// Both magics count the 32-byte header as part of the text, so a size of 16 would leave a negative
// length once the header is taken off.
TEST(AoutHeader, ZmagicTextShorterThanItsHeaderIsRefused) {
  aout_exec_header h{};
  h.a_info = AOUT_ZMAGIC | (3u << 16);
  h.a_text = 16;
  aout_layout l;
  EXPECT_FALSE(aout_compute_layout(h, &l));
  h.a_info = AOUT_QMAGIC | (3u << 16);
  EXPECT_FALSE(aout_compute_layout(h, &l));
}

TEST(AoutHeader, ExecutableWithoutRelocationsOnly) {
  image plain;
  plain.text = std::string(8, '\0');
  opened a(plain.bytes());
  ASSERT_TRUE(a);
  EXPECT_TRUE(a.file->flags & EXEC_P);

  // Copied from the plain image, so the one relocation is the only difference that can clear
  // EXEC_P.
  image relocated = plain;
  relocated.trel = aout_test::ext_reloc(0, 4, false, 2, 0);
  opened b(relocated.bytes());
  ASSERT_TRUE(b);
  EXPECT_FALSE(b.file->flags & EXEC_P);
  EXPECT_TRUE(b.file->flags & HAS_RELOC);
}

TEST(AoutHeader, SymbolCountRoundsDown) {
  image im;
  im.text = std::string(8, '\0');
  // 12 + 5 = 17 bytes hold one whole record; the five left over are not counted as a symbol.
  im.syms = aout_test::nlist(0, N_TEXT, 0) + std::string(5, '\0');
  opened f(im.bytes());
  ASSERT_TRUE(f);
  EXPECT_EQ(f.file->symbol_count, 1u);
  EXPECT_EQ(f.symbols().size(), 1u);
}

struct refusal_case {
  const char *name;
  uint32_t magic;
  uint32_t machine;
};

class Refused : public testing::TestWithParam<refusal_case> {};

TEST_P(Refused, NotTakenForSunOs) {
  image im;
  im.magic = GetParam().magic;
  im.machine = GetParam().machine;
  im.text = std::string(8, '\0');
  // Opened without the holder so that the error can be read before the file is closed.
  vof *file = testsupport::open_bytes(im.bytes(), "a.out-sunos-big");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
  EXPECT_TRUE(vof_close_file(file));
}

// Each row departs from an accepted image in one field: the first and last change the magic, the
// middle two the machine.
INSTANTIATE_TEST_SUITE_P(Aout, Refused,
                         testing::Values(refusal_case{"old_impure_magic", AOUT_OLD_IMPURE, 3},
                                         refusal_case{"m68k_machine", AOUT_OMAGIC, 2},
                                         refusal_case{"i386_machine", AOUT_OMAGIC, 100},
                                         refusal_case{"bad_magic", 0x1234, 3}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutHeader, RecognisedWithoutNamingTheTarget) {
  image im;
  im.text = std::string(8, '\0');
  // A null target name leaves the choice of vector to the library.
  opened f(im.bytes(), nullptr);
  ASSERT_TRUE(f);
  EXPECT_STREQ(f.file->vector->format_name, "a.out-sunos-big");
  EXPECT_EQ(f.file->architecture->arch, vof_arch_sparc);
}

// Every cut of a file with text, data, relocations, symbols and strings
// fails: at open ("file truncated") or, for a cut in the strings, when they
// are read.
TEST(AoutHeader, EveryTruncatedPrefixFails) {
  image im;
  // Built first, because the symbol records below store its offsets, 4 and 10.
  aout_test::strtab names({"_main", "_counter"});
  im.text = std::string(16, '\x11');
  im.data = std::string(8, '\x22');
  im.trel = aout_test::ext_reloc(4, 1, true, 6, 0);
  // The text is 16 bytes long and the data follows it directly, so the value 16 puts `_counter` at
  // the start of the data.
  im.syms = aout_test::nlist(names.offsets[0], N_TEXT | N_EXT, 0) +
            aout_test::nlist(names.offsets[1], N_DATA | N_EXT, 16);
  im.strings = names.bytes;
  std::string whole = im.bytes();
  {
    // The whole image has to open first; otherwise the refusals below would prove nothing about
    // the cuts.
    opened f(whole);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.symbols().size(), 2u);
  }
  // The parts come to 32 + 16 + 8 + 12 + 24 + 19 = 111 bytes. A refused open is the expected
  // result for each shorter length, including 0. A prefix that opens is reported with its length,
  // and the loop goes on to the rest.
  for (size_t n = 0; n < whole.size(); ++n) {
    SCOPED_TRACE(n);
    opened f(whole.substr(0, n));
    if (!f) continue;
    ADD_FAILURE() << "a prefix of " << n << " bytes opened";
  }
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

struct written {
  vof_test::temp_file out{"", "aout"};
  std::string bytes;
};

// Writes a file with the given flags, one text word and, when asked, a
// read-only section at `extra_vma`; returns false when a write failed.
bool write_file(const char *path, uint32_t flags, bool extra, vof_vma extra_vma,
                std::string *report) {
  vof *f = vof_openw(path, "a.out-sunos-big");
  if (!f) return false;
  bool ok = vof_assign_format(f, vof_object) && vof_set_arch_mach(f, vof_arch_sparc, 0);
  ok = ok && vof_assign_file_flags(f, flags);
  vof_section *text = vof_new_section_with_flags(f, ".text", ALLOC | LOAD | CODE | HAS_CONTENTS);
  vof_section *data = vof_new_section_with_flags(f, ".data", ALLOC | LOAD | DATA | HAS_CONTENTS);
  // The sections are created even after an earlier step has failed, so their pointers are tested
  // here before use.
  ok = ok && text && data && vof_set_section_size(text, 0x100) && vof_set_section_size(data, 8);
  if (ok && (flags & D_PAGED)) {
    // Room between the padded text and the data for the extra section.
    data->vma = data->lma = 0x4000;
    // Marks the address as chosen by the caller; the extra section's address below is marked the
    // same way.
    data->vma_set_by_user = 1;
  }
  vof_section *ro = nullptr;
  if (extra) {
    ro = vof_new_section_with_flags(f, ".rodata", ALLOC | LOAD | READONLY | HAS_CONTENTS);
    ok = ok && ro && vof_set_section_size(ro, 4);
    if (ro) {
      ro->vma = ro->lma = extra_vma;
      ro->vma_set_by_user = 1;
    }
  }
  uint8_t word[4] = {1, 2, 3, 4};
  ok = ok && vof_set_section_contents(f, text, word, 0, 4);
  if (ok && ro) {
    // Only the extra section's write is captured, since its refusal is reported on stderr. The
    // capture ends whether or not the write succeeds, and without an extra section `report` stays
    // untouched.
    testing::internal::CaptureStderr();
    ok = vof_set_section_contents(f, ro, word, 0, 4);
    *report = testing::internal::GetCapturedStderr();
  }
  // The file is closed on both paths. After a failure it is closed without writing, and the comma
  // expression makes the result false.
  bool closed = ok ? vof_close_file(f) : (vof_close_without_writing(f), false);
  return ok && closed;
}

TEST(AoutWrite, DynamicFlagInTheTopByte) {
  for (bool dynamic : {false, true}) {
    written w;
    std::string report;
    ASSERT_TRUE(write_file(w.out.path(), dynamic ? uint32_t(DYNAMIC) : 0u, false, 0, &report));
    std::string bytes = w.out.read_all();
    ASSERT_GE(bytes.size(), 32u);
    // The dynamic mark is the top bit, 0x80, added to the 0x01 that a plain file has in this byte.
    EXPECT_EQ(uint8_t(bytes[0]), dynamic ? 0x81 : 0x01);
    EXPECT_EQ(uint8_t(bytes[1]), 3);  // SPARC
    EXPECT_EQ(vof_get_be16(bytes.data() + 2), AOUT_OMAGIC);
  }
}

TEST(AoutWrite, ReadOnlySectionBetweenTextAndDataOfAPagedFile) {
  written w;
  std::string report;
  // Paged: text at 0x20 padded to the page end 0x2000, data at 0x4000.
  EXPECT_TRUE(write_file(w.out.path(), D_PAGED, true, 0x2000, &report)) << report;
  // An empty report means that the section was accepted without a message.
  EXPECT_EQ(report, "");
  std::string bytes = w.out.read_all();
  EXPECT_EQ(vof_get_be16(bytes.data() + 2), AOUT_ZMAGIC);
  // The section went into the text part of the file at text offset + (vma - text vma).
  ASSERT_GE(bytes.size(), 0x2000u + 4);
  // The file offset is 0x20 + (0x2000 - 0x20) = 0x2000, the same number as the address.
  EXPECT_EQ(bytes.substr(0x2000, 4), std::string("\x01\x02\x03\x04", 4));

  // Without D_PAGED the text is not padded and the data gets no address of its own, so the same
  // section at 0x2000 is refused.
  written refused;
  EXPECT_FALSE(write_file(refused.out.path(), 0, true, 0x2000, &report));
  EXPECT_NE(report.find("can not represent section `.rodata' in a.out object file format"),
            std::string::npos)
      << report;
  // The error has to survive the helper's close without writing.
  EXPECT_EQ(vof_last_error(), vof_error_nonrepresentable_section);
}

}  // namespace

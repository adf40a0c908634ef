// File queries and settings: relocation wrappers, file flags, address
// formatting, sign extension, page sizes along alternate vectors, user
// program headers, the gp value, the generic answers for formats without
// hooks, and demangling.  The ELF answers are tested in elf/queries_test.cc.
#include <cstdlib>
#include <cstring>

#include "libmoru/demangle.h"
#include "tests/support/elf_builder.h"
#include "vof/arch.h"
#include "vof/compress.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

// An identified SPARC ELF object.
struct sparc_object {
  // The members are initialised first, so the image bytes are already on disk when the body opens
  // the path. A failed EXPECT_TRUE in a constructor records a failure but does not stop the test
  // that owns the object.
  explicit sparc_object(bool big_endian = true)
      : f(testsupport::make_call_object(big_endian, 2).as_string()) {
    file = vof_open_for_reading(f.path(), nullptr);
    EXPECT_TRUE(vof_test_format(file, vof_object));
  }
  // The body runs before the members are destroyed, so the handle is closed while the temporary
  // file object still exists.
  ~sparc_object() { vof_close_without_writing(file); }
  temp_file f;
  vof *file = nullptr;
};

TEST(Queries, RelocationWrappersNeedAnObject) {
  vof *file = vof_test::new_object(&binary_vec);
  // The format is set by hand to make the wrappers refuse. Both must do so before they look at the
  // section, which is null here.
  file->format = vof_archive;
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_reloc_vector_size(file, nullptr), -1);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(vof_read_section_relocs(file, nullptr, nullptr, nullptr), -1);
  file->format = vof_object;
  vof_section *s = vof_new_section(file, ".text");
  // A section without relocations still needs one slot for the terminating null pointer: (0 + 1) *
  // 8 bytes on a host with 8-byte pointers.
  EXPECT_EQ(vof_reloc_vector_size(file, s), 8);
  _vof_delete_file_object(file);
}

TEST(Queries, FileFlagsAreKeptEvenWhenRefused) {
  temp_file f;
  vof *out = vof_openw(f.path(), "elf32-sparc");
  ASSERT_NE(out, nullptr);
  vof_set_error(vof_error_none);
  // The output has no format yet, so this refusal is for the format and not for the flag value.
  EXPECT_FALSE(vof_assign_file_flags(out, EXEC_P));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  ASSERT_TRUE(vof_assign_format(out, vof_object));
  EXPECT_TRUE(vof_assign_file_flags(out, EXEC_P));
  EXPECT_FALSE(vof_assign_file_flags(out, EXEC_P | TRADITIONAL));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // The refused call has still stored its value, so a caller cannot take a false result to mean
  // that the flags are unchanged.
  EXPECT_EQ(out->flags, EXEC_P | TRADITIONAL);
  EXPECT_TRUE(vof_close_without_writing(out));

  // A file opened for reading refuses even a flag value of 0, which asks for nothing.
  sparc_object in;
  EXPECT_FALSE(vof_assign_file_flags(in.file, 0));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

TEST(Queries, AddressWidths) {
  sparc_object elf;
  char buffer[32];
  // The value needs 33 bits. A 32-bit file prints the low eight digits, so the leading 1 is
  // dropped.
  vof_format_vma(elf.file, buffer, 0x123456789ull);
  EXPECT_STREQ(buffer, "23456789");
  EXPECT_EQ(vof_arch_size(elf.file), 32);
  EXPECT_EQ(vof_sign_extends_vma(elf.file), 0);

  vof *wide = vof_test::new_object(&binary_vec);
  // The binary vector stays the same; the 64-bit architecture alone widens the output to sixteen
  // digits, padded with zeros.
  wide->architecture = vof_find_arch_info(vof_arch_sparc, vof_mach_sparc_v9);
  vof_format_vma(wide, buffer, 0x123456789ull);
  EXPECT_STREQ(buffer, "0000000123456789");
  EXPECT_EQ(vof_arch_size(wide), 64);
  _vof_delete_file_object(wide);
}

TEST(Queries, SignExtensionByVectorName) {
  struct name_case {
    const char *name;
    // 1 means addresses are sign-extended, 0 means they are not, and -1 means the format gives no
    // answer and sets an error.
    int expected;
  } cases[] = {{"srec", -1}, {"pe-i386", 1}, {"coff-go32-exe", 1}, {"mach-o-be", 0}};
  for (const name_case &c : cases) {
    // The vector is local to the loop body, so the file made from it has to be deleted before the
    // iteration ends.
    vof_format_vector v = vof_test::toy_vector(c.name);
    vof *file = vof_test::new_object(&v);
    vof_set_error(vof_error_none);
    EXPECT_EQ(vof_sign_extends_vma(file), c.expected) << c.name;
    if (c.expected == -1) {
      EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
    }
    _vof_delete_file_object(file);
  }
}

TEST(Queries, PageSizesFollowTheAlternateVector) {
  // Both values are kept because the setters below change state that outlives this test.
  vof_vma little = vof_emulation_max_page_size("elf32-little");
  vof_vma big = vof_emulation_max_page_size("elf32-big");
  EXPECT_EQ(vof_emulation_max_page_size("elf32-sparc"), 0x10000u);
  EXPECT_EQ(vof_emulation_common_page_size("elf32-sparc", false), 0x2000u);
  EXPECT_EQ(vof_emulation_common_page_size("elf32-sparc", true), 0x2000u);
  // A vector without page sizes and a name that matches no vector give the same answer, 0.
  EXPECT_EQ(vof_emulation_max_page_size("binary"), 0u);
  EXPECT_EQ(vof_emulation_max_page_size("nosuch"), 0u);
  // Setting the little-endian vector also changes its big-endian alternate, while elf32-sparc
  // keeps its own 0x10000.
  vof_set_emulation_max_page_size("elf32-little", 0x4000);
  EXPECT_EQ(vof_emulation_max_page_size("elf32-little"), 0x4000u);
  EXPECT_EQ(vof_emulation_max_page_size("elf32-big"), 0x4000u);
  EXPECT_EQ(vof_emulation_max_page_size("elf32-sparc"), 0x10000u);
  vof_set_emulation_common_page_size("elf32-sparc", 0x1000);
  EXPECT_EQ(vof_emulation_common_page_size("elf32-sparc", false), 0x1000u);
  // Puts back the 0x2000 read above, so later tests in this process see the usual size.
  vof_set_emulation_common_page_size("elf32-sparc", 0x2000);
  // One call restores both byte orders, since the setter reaches the alternate vector too.
  vof_set_emulation_max_page_size("elf32-little", little);
  EXPECT_EQ(vof_emulation_max_page_size("elf32-big"), big);
}

TEST(Queries, GpValueLivesInElfData) {
  sparc_object elf;
  _vof_set_gp_value(elf.file, 0x4000);
  EXPECT_EQ(_vof_get_gp_value(elf.file), 0x4000u);
  EXPECT_EQ(_vof_get_gp_value(nullptr), 0u);
  // Reading from a null file gives 0, but writing to one ends the process. EXPECT_EXIT runs the
  // call in a child process, so the test itself goes on.
  EXPECT_EXIT(_vof_set_gp_value(nullptr, 1), testing::ExitedWithCode(1), "in _vof_set_gp_value");
}

TEST(Queries, UserProgramHeadersAreForFormatsThatHaveThem) {
  vof *plain = vof_test::new_object(&binary_vec);
  // A format without program headers reports success for the request, but it cannot switch to
  // another machine code.
  EXPECT_TRUE(vof_record_phdr(plain, 1, false, 0, false, 0, false, false, 0, nullptr));
  EXPECT_FALSE(vof_use_alternative_machine_code(plain, 0));
  _vof_delete_file_object(plain);
  // ELF files keep the request for the writer's segment map.
  sparc_object elf;
  EXPECT_TRUE(vof_record_phdr(elf.file, 1, false, 0, false, 0, false, false, 0, nullptr));
}

TEST(FormatHooks, FoundByFamilyForVectorsWithABackEnd) {
  const vof_format_hooks *elf = _vof_format_hooks_of(&sparc_elf32_vec);
  ASSERT_NE(elf, nullptr);
  // The three ELF vectors must yield the same hooks pointer, not just equal contents.
  EXPECT_EQ(_vof_format_hooks_of(&elf32_le_vec), elf);
  EXPECT_EQ(_vof_format_hooks_of(&elf32_be_vec), elf);
  EXPECT_EQ(_vof_format_hooks_of(&binary_vec), nullptr);
  EXPECT_EQ(_vof_format_hooks_of(nullptr), nullptr);
  vof_format_vector no_back_end = vof_test::toy_vector("elf-without-back-end");
  // The family alone is not enough: without a back-end record the lookup has to give null.
  no_back_end.format_family = FLAVOUR_ELF;
  EXPECT_EQ(_vof_format_hooks_of(&no_back_end), nullptr);
}

// A vector of a family with hooks but without a back-end record gets the
// answers every other format gets, instead of a read through a null record.
TEST(FormatHooks, VectorWithoutBackEndGetsGenericAnswers) {
  vof_format_vector v = vof_test::toy_vector("elf-without-back-end");
  v.format_family = FLAVOUR_ELF;
  vof *file = vof_test::new_object(&v);
  vof_section *s = vof_new_section(file, ".debug_info");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(vof_arch_size(file), 32);
  char buffer[32];
  vof_format_vma(file, buffer, 0x12345678u);
  EXPECT_STREQ(buffer, "12345678");
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_sign_extends_vma(file), -1);
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  EXPECT_EQ(vof_compression_header_size(file, s), 0);
  // Even with the ELF header flag set, the header size stays 0 for this vector.
  file->flags |= COMPRESS_ELF_HEADER;
  EXPECT_EQ(vof_compression_header_size(file, nullptr), 0);
  // The value is dropped without an error and reads back as 0, unlike the null file, which ends
  // the process.
  _vof_set_gp_value(file, 0x4000);
  EXPECT_EQ(_vof_get_gp_value(file), 0u);
  EXPECT_TRUE(vof_record_phdr(file, 1, false, 0, false, 0, false, false, 0, nullptr));
  EXPECT_FALSE(vof_use_alternative_machine_code(file, 0));
  // A lambda without captures can still name a static variable, which is how the section reaches
  // the report call.
  static vof_section *shown;
  shown = s;
  EXPECT_EQ(vof_test::captured_report([] { _vof_report_error("%pA", shown); }),
            "VOF: .debug_info\n");
  _vof_delete_file_object(file);
}

TEST(Queries, DemangleKeepsPrefixAndSuffix) {
  // The part from the @ on is set aside, _Z3foov becomes foo(), and the suffix is put back. The
  // caller frees the result.
  char *plt = vof_demangle_symbol(nullptr, "_Z3foov@plt", DEMANGLE_PARAMS);
  ASSERT_NE(plt, nullptr);
  EXPECT_STREQ(plt, "foo()@plt");
  free(plt);
  char *dots = vof_demangle_symbol(nullptr, "..._Z3foov", DEMANGLE_PARAMS);
  ASSERT_NE(dots, nullptr);
  EXPECT_STREQ(dots, "...foo()");
  free(dots);
  // A name that does not demangle gives null when there is no file whose leading character could
  // match.
  EXPECT_EQ(vof_demangle_symbol(nullptr, "plain", 0), nullptr);
  vof_format_vector underscored = vof_test::toy_vector("underscored");
  // With a matching leading character, a name that does not demangle comes back as an allocated
  // copy, underscore and version suffix included, instead of null.
  underscored.leading_char = '_';
  vof *file = vof_test::new_object(&underscored);
  char *kept = vof_demangle_symbol(file, "_plain@v1", 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_STREQ(kept, "_plain@v1");
  free(kept);
  _vof_delete_file_object(file);
}

}  // namespace

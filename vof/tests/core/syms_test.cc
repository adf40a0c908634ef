// Symbol classes, symbol information, value-and-flags printing, local labels
// and the output symbol table.
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

namespace {

// One row puts one symbol in one section and gives the class letter expected for it. The test
// applies section_flags only to a section that is not constant, so rows with a starred section
// name leave it at 0. The name field becomes the suffix of the test's name.
struct class_case {
  const char *name;
  const char *section_name;  // "*UND*", "*COM*", "*ABS*", "*IND*" or a real name
  uint32_t section_flags;
  uint32_t symbol_flags;
  char expected;
};

const class_case class_cases[] = {
    {"global_text", ".text", ALLOC | LOAD | READONLY | CODE | HAS_CONTENTS, SYM_GLOBAL, 'T'},
    {"local_text", ".text", ALLOC | LOAD | READONLY | CODE | HAS_CONTENTS, SYM_LOCAL, 't'},
    {"global_bss_by_flags", ".bss", ALLOC, SYM_GLOBAL, 'B'},
    {"bss_name_table", ".bss.foo", HAS_CONTENTS, SYM_LOCAL, 'b'},
    {"bss_prefix_only", ".bssx", HAS_CONTENTS, SYM_LOCAL, '?'},
    {"rodata", ".rodata", ALLOC | DATA | READONLY | HAS_CONTENTS, SYM_GLOBAL, 'R'},
    {"small_data", ".sdata", ALLOC | DATA | SMALL_DATA | HAS_CONTENTS, SYM_LOCAL, 'g'},
    {"small_bss", ".sbss", ALLOC | SMALL_DATA, SYM_GLOBAL, 'S'},
    {"debugging", ".debug_info", HAS_CONTENTS | DEBUGGING, SYM_LOCAL, 'N'},
    {"readonly_other", ".note", HAS_CONTENTS | READONLY, SYM_LOCAL, 'n'},
    {"name_with_digit", ".text2", HAS_CONTENTS, SYM_GLOBAL, 'T'},
    {"undefined", "*UND*", 0, 0, 'U'},
    {"undefined_weak_object", "*UND*", 0, SYM_WEAK | SYM_OBJECT, 'v'},
    {"undefined_weak", "*UND*", 0, SYM_WEAK, 'w'},
    {"defined_weak_function", ".text", CODE | HAS_CONTENTS, SYM_WEAK | SYM_FUNCTION, 'W'},
    {"defined_weak_object", ".data", DATA | HAS_CONTENTS, SYM_WEAK | SYM_OBJECT, 'V'},
    {"common_even_if_weak", "*COM*", 0, SYM_WEAK | SYM_GLOBAL, 'C'},
    {"indirect", "*IND*", 0, SYM_GLOBAL, 'I'},
    {"ifunc", ".text", CODE | HAS_CONTENTS, SYM_GLOBAL | SYM_INDIRECT_FUNCTION, 'i'},
    {"unique", ".data", DATA | HAS_CONTENTS, SYM_UNIQUE, 'u'},
    {"neither_local_nor_global", ".text", CODE | HAS_CONTENTS, 0, '?'},
    {"absolute", "*ABS*", 0, SYM_GLOBAL, 'A'},
};

class SymbolClass : public testing::TestWithParam<class_case> {};

TEST_P(SymbolClass, Letter) {
  const class_case &c = GetParam();
  vof *file = vof_test::new_object(&binary_vec);
  vof_section *section = vof_section_find_or_create(file, c.section_name);
  ASSERT_NE(section, nullptr);
  // A constant section does not belong to this file, so its flags must stay as they are.
  if (!vof_is_const_section(section)) section->flags = c.section_flags;
  asymbol symbol{};
  symbol.owner = file;
  symbol.name = "s";
  symbol.flags = c.symbol_flags;
  symbol.section = section;
  EXPECT_EQ(vof_symbol_class_letter(&symbol), c.expected);
  _vof_delete_file_object(file);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolClass, testing::ValuesIn(class_cases),
                         testsupport::param_names(&class_case::name));

// The reported value is the section's vma plus the symbol's own: 0x1000 + 0x10 = 0x1010. The
// undefined symbol also stores 0x10, yet must report 0.
TEST(SymbolInfo, UndefinedHasValueZero) {
  vof *file = vof_test::new_object(&binary_vec);
  vof_section *text = vof_new_section_with_flags(file, ".text", CODE | HAS_CONTENTS);
  text->vma = 0x1000;
  asymbol defined{file, "f", 0x10, SYM_GLOBAL | SYM_FUNCTION, text, {}};
  asymbol undefined{file, "u", 0x10, 0, vof_und_section_ptr, {}};
  vof_symbol_info info{};
  vof_fill_symbol_info(&defined, &info);
  EXPECT_EQ(info.value, 0x1010u);
  EXPECT_EQ(info.class_letter, 'T');
  EXPECT_STREQ(info.name, "f");
  vof_fill_symbol_info(&undefined, &info);
  // The struct still held 0x1010 from the first call, so 0 shows that the field is written for
  // undefined symbols too.
  EXPECT_EQ(info.value, 0u);
  EXPECT_TRUE(vof_class_letter_is_undefined(info.class_letter));
  _vof_delete_file_object(file);
}

// The value is printed with the section's vma added, 0x100 + 0x20 = 0x120, as eight hex digits.
// After a space come seven fixed columns: binding in the first, 'd' for debugging in the sixth,
// and 'F' or 'f' for function or file in the last.
TEST(SymbolPrint, ValueAndSevenFlagCharacters) {
  vof *file = vof_test::new_object(&binary_vec);
  vof_section *text = vof_new_section_with_flags(file, ".text", CODE | HAS_CONTENTS);
  text->vma = 0x100;
  asymbol function{file, "f", 0x20, SYM_GLOBAL | SYM_FUNCTION, text, {}};
  asymbol source{file, "a.c", 0, SYM_LOCAL | SYM_DEBUGGING | SYM_FILE, text, {}};
  char *buffer = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&buffer, &size);
  vof_print_symbol_value_and_flags(file, stream, &function);
  fputc('|', stream);
  vof_print_symbol_value_and_flags(file, stream, &source);
  // A memory stream sets buffer and size only when flushed or closed, so the close must come
  // before the comparison. The buffer then belongs to the test, which frees it.
  fclose(stream);
  EXPECT_STREQ(buffer, "00000120 g     F|00000100 l    df");
  free(buffer);
  _vof_delete_file_object(file);
}

TEST(LocalLabel, DependsOnLeadingCharAndBinding) {
  // The file made from this vector keeps a pointer to it, so the vector must outlive that file.
  vof_format_vector underscore = vof_test::toy_vector("underscored");
  underscore.leading_char = '_';
  vof *plain = vof_test::new_object(&binary_vec);
  vof *under = vof_test::new_object(&underscore);
  asymbol l1{plain, "L1", 0, SYM_LOCAL, vof_abs_section_ptr, {}};
  asymbol dot{plain, ".L1", 0, SYM_LOCAL, vof_abs_section_ptr, {}};
  asymbol global{plain, ".L1", 0, SYM_GLOBAL, vof_abs_section_ptr, {}};
  EXPECT_FALSE(vof_symbol_is_local_label(plain, &l1));
  EXPECT_TRUE(vof_symbol_is_local_label(plain, &dot));
  // The file passed in decides, not the symbol's owner: L1 belongs to plain, but counts as a local
  // label under the vector whose leading character is an underscore.
  EXPECT_TRUE(vof_symbol_is_local_label(under, &l1));
  EXPECT_FALSE(vof_symbol_is_local_label(under, &dot));
  EXPECT_FALSE(vof_symbol_is_local_label(plain, &global));
  _vof_delete_file_object(plain);
  _vof_delete_file_object(under);
}

TEST(OutputSymbols, OnlyForObjectsBeingWritten) {
  vof *file = vof_test::new_object(&binary_vec);
  asymbol *table[1] = {nullptr};
  file->direction = read_direction;
  EXPECT_FALSE(vof_assign_symbol_table(file, table, 0));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  file->direction = write_direction;
  EXPECT_TRUE(vof_assign_symbol_table(file, table, 0));
  // The file keeps the caller's array itself and not a copy, so the array must last as long as the
  // file uses it.
  EXPECT_EQ(file->output_symbols, table);
  _vof_delete_file_object(file);
}

}  // namespace

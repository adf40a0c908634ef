// a.out symbols: how nlist types read as generic symbols, how generic
// symbols are written back, bad string indexes, stab symbol information and
// source lines from the stabs.
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "vof/tests/aout/aout_fixtures.h"
#include "vof/tests/core_fixtures.h"

namespace {

using aout_test::image;
using aout_test::nlist;
using aout_test::opened;

// The table size is counted in bytes of symbol pointers and includes the closing null, so a file
// with no symbols still asks for room for one pointer.
TEST(AoutSymbols, NoSymbolsNoStringTable) {
  image im;
  im.text = std::string(8, '\0');
  im.with_strings = false;
  opened f(im.bytes());
  ASSERT_TRUE(f);
  EXPECT_TRUE(f.symbols().empty());
  EXPECT_EQ(vof_symtab_size(f.file), int64_t(sizeof(asymbol *)));
}

// One nlist record and how it should read back. The row local_data stores 0x24 in a section that
// starts at 0x20, so its relative value is 4.
struct read_case {
  const char *name;
  uint8_t type;
  uint32_t value;
  const char *section;  // expected section name
  vof_vma relative;     // expected section-relative value
  uint32_t flags;
};

class ReadType : public testing::TestWithParam<read_case> {};

TEST_P(ReadType, SectionValueAndFlags) {
  const read_case &c = GetParam();
  image im;
  im.text = std::string(0x20, '\0');
  im.data = std::string(0x20, '\0');
  im.a_bss = 0x10;
  aout_test::strtab names({"sym"});
  im.syms = nlist(names.offsets[0], c.type, c.value);
  im.strings = names.bytes;
  opened f(im.bytes());
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  ASSERT_EQ(syms.size(), 1u);
  EXPECT_STREQ(syms[0]->section->name, c.section);
  // Ordinary data and BSS values lose the section address (0x44 in .bss reads as 4), but the set
  // element row keeps its stored 0x28 although its section is .data at 0x20.
  EXPECT_EQ(syms[0]->value, c.relative);
  // The flags are compared whole, so an extra bit fails the row. A plain undefined symbol has none
  // at all: its section alone tells what it is.
  EXPECT_EQ(syms[0]->flags, c.flags);
}

// Text at 0, data at 0x20, BSS at 0x40.
INSTANTIATE_TEST_SUITE_P(
    Aout, ReadType,
    testing::Values(read_case{"common_of_its_size", N_UNDF | N_EXT, 16, "*COM*", 16, SYM_GLOBAL},
                    read_case{"undefined", N_UNDF | N_EXT, 0, "*UND*", 0, 0},
                    read_case{"global_text", N_TEXT | N_EXT, 8, ".text", 8, SYM_GLOBAL},
                    read_case{"local_data", N_DATA, 0x24, ".data", 4, SYM_LOCAL},
                    read_case{"bss", N_BSS | N_EXT, 0x44, ".bss", 4, SYM_GLOBAL},
                    read_case{"weak_text", N_WEAKT, 4, ".text", 4, SYM_WEAK},
                    read_case{"weak_undefined", N_WEAKU, 0, "*UND*", 0, SYM_WEAK},
                    read_case{"set_data", N_SETD | N_EXT, 0x28, ".data", 0x28, SYM_CONSTRUCTOR},
                    read_case{"stab_fun", 0x24, 0x10, ".text", 0x10, SYM_DEBUGGING},
                    read_case{"absolute", N_ABS | N_EXT, 0x1234, "*ABS*", 0x1234, SYM_GLOBAL}),
    [](const auto &p) { return testsupport::param_name(p.param.name); });

// Offset 0 of a string table lies in its own size word, so index 0 cannot point at a real name and
// stands for the empty one.
TEST(AoutSymbols, IndexZeroIsTheEmptyName) {
  image im;
  im.text = std::string(8, '\0');
  im.syms = nlist(0, N_TEXT, 0);
  opened f(im.bytes());
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  ASSERT_EQ(syms.size(), 1u);
  EXPECT_STREQ(syms[0]->name, "");
}

TEST(AoutSymbols, StringIndexPastTheTableFailsTheRead) {
  image im;
  im.text = std::string(8, '\0');
  aout_test::strtab names({"a"});
  // The table is the 4-byte size word and "a" with its nul, 6 bytes in all. Index 4 is therefore
  // good and index 6 is the first bad one, which tests the bound exactly.
  im.syms = nlist(names.offsets[0], N_TEXT, 0) + nlist(6, N_TEXT, 0);
  im.strings = names.bytes;  // size 6: index 6 lies past it
  opened f(im.bytes());
  // The bad index does not stop the file from opening. It is found when the symbols are read, and
  // the one bad record fails the whole read although the other is good.
  ASSERT_TRUE(f);
  asymbol *array[4];
  EXPECT_EQ(vof_read_symtab(f.file, array), -1);
}

// Two stabs, one with a known type and one without. A type that has no name is shown as its
// decimal number in parentheses, so 0x3e becomes "(62)", and the fourth argument of nlist comes
// back as stab_desc.
TEST(AoutSymbols, StabInformation) {
  image im;
  im.text = std::string(8, '\0');
  im.syms = nlist(0, 0x64, 0, 0, 0) + nlist(0, 0x3e, 0, 7, 0);
  opened f(im.bytes());
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  ASSERT_EQ(syms.size(), 2u);
  vof_symbol_info info{};
  vof_symbol_info_of(f.file, syms[0], &info);
  EXPECT_EQ(info.class_letter, '-');
  EXPECT_STREQ(info.stab_name, "SO");
  vof_symbol_info_of(f.file, syms[1], &info);
  EXPECT_STREQ(info.stab_name, "(62)");
  EXPECT_EQ(info.stab_desc, 7);
}

// A warning record and a set element are neither local nor global: the
// symbol listers show them as '-' with the name of their type.
TEST(AoutSymbols, WarningAndSetElementsShowTheirTypeName) {
  image im;
  im.text = std::string(8, '\0');
  aout_test::strtab names({"beware", "_f", "_ctor"});
  // In a.out a warning record applies to the symbol that follows it, so "_f" stands right after
  // "beware". The reader still returns both as separate symbols, which is why three are expected
  // and the set element is at index 2.
  im.syms = nlist(names.offsets[0], N_WARNING, 0) + nlist(names.offsets[1], N_UNDF | N_EXT, 0) +
            nlist(names.offsets[2], N_SETT, 4);
  im.strings = names.bytes;
  opened f(im.bytes());
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  ASSERT_EQ(syms.size(), 3u);
  vof_symbol_info info{};
  vof_symbol_info_of(f.file, syms[0], &info);
  EXPECT_EQ(info.class_letter, '-');
  EXPECT_STREQ(info.stab_name, "WARNING");
  vof_symbol_info_of(f.file, syms[2], &info);
  EXPECT_EQ(info.class_letter, '-');
  EXPECT_STREQ(info.stab_name, "SETT");
}

// A stab type code and the name the lookup should give for it.
struct stab_name_case {
  const char *name;
  int code;
  const char *expected;  // null: no name
};

class StabTypeName : public testing::TestWithParam<stab_name_case> {};

// This is the bare lookup, which answers null for a code it does not know. The "(62)" form seen in
// StabInformation is made by vof_symbol_info_of, not here, so 0x3e expects null.
TEST_P(StabTypeName, Named) {
  const stab_name_case &c = GetParam();
  if (c.expected)
    EXPECT_STREQ(vof_stab_type_name(c.code), c.expected);
  else
    EXPECT_EQ(vof_stab_type_name(c.code), nullptr);
}

// The code is matched with its external bit: 0x14 is SETA, while 0x15, the same type with N_EXT
// set, has no name. Ordinary types such as 0x04 have none either.
INSTANTIATE_TEST_SUITE_P(
    Aout, StabTypeName,
    testing::Values(
        stab_name_case{"indirect", 0x0a, "INDR"}, stab_name_case{"set_absolute", 0x14, "SETA"},
        stab_name_case{"set_text", 0x16, "SETT"}, stab_name_case{"set_data", 0x18, "SETD"},
        stab_name_case{"set_bss", 0x1a, "SETB"}, stab_name_case{"set_vector", 0x1c, "SETV"},
        stab_name_case{"warning", 0x1e, "WARNING"}, stab_name_case{"global", 0x20, "GSYM"},
        stab_name_case{"source_file", 0x64, "SO"}, stab_name_case{"alias", 0x6c, "ALIAS"},
        stab_name_case{"patch", 0xd0, "PATCH"}, stab_name_case{"length", 0xfe, "LENG"},
        stab_name_case{"text_has_none", 0x04, nullptr},
        stab_name_case{"external_set_has_none", 0x15, nullptr},
        stab_name_case{"unused_code", 0x3e, nullptr}),
    [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutSymbols, NearestLineFromTheStabs) {
  image im;
  im.text = std::string(0x40, '\0');
  aout_test::strtab names({"/src/", "a.c", "main:F1", "x.o"});
  // Two 0x64 records give the directory and then the file, 0x24 opens the function, and the 0x44
  // records carry an address and, as their fourth argument, a line number. The N_TEXT symbol "x.o"
  // marks the start of another object at 0x20.
  im.syms = nlist(names.offsets[0], 0x64, 0) + nlist(names.offsets[1], 0x64, 0) +
            nlist(names.offsets[2], 0x24, 0) + nlist(0, 0x44, 0x4, 10) + nlist(0, 0x44, 0x10, 12) +
            nlist(names.offsets[3], N_TEXT, 0x20) + nlist(0, 0x44, 0x30, 20);
  im.strings = names.bytes;
  opened f(im.bytes());
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  // The lookup takes a plain pointer array, so the list needs a null to end it.
  syms.push_back(nullptr);
  vof_section *text = aout_data(f.file)->text;
  const char *file = nullptr, *function = nullptr;
  unsigned line = 0;
  ASSERT_TRUE(vof_nearest_line(f.file, syms.data(), text, 0x14, &file, &function, &line, nullptr));
  EXPECT_EQ(line, 12u);
  EXPECT_STREQ(file, "/src/a.c");
  EXPECT_STREQ(function, "_main");
  // Past the ".o" marker at 0x20 and before the next line entry: no line.
  ASSERT_TRUE(vof_nearest_line(f.file, syms.data(), text, 0x24, &file, &function, &line, nullptr));
  EXPECT_EQ(line, 0u);
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

struct out_symbol {
  const char *name;
  const char *section;  // ".text", ".data", "*UND*", "*ABS*"
  // Relative to the section: write_symbols gives .data the address 0x4000, so 0x10 there is
  // written as 0x4010 in an executable.
  vof_vma value;
  uint32_t flags;
  uint8_t aout_type;  // the symbol's own a.out type (0: none)
};

// Writes a pure executable with text at 0x2020 (0x10 bytes) and data at
// 0x4000, where its header puts them (an object would have its data right
// after the text, whatever it asked for), and the given symbols; returns the
// raw nlist records and the string table.
std::string write_symbols(const std::vector<out_symbol> &list, bool traditional,
                          std::string *strings, bool object = false) {
  vof_test::temp_file out("", "aoutsym");
  vof *f = vof_openw(out.path(), "a.out-sunos-big");
  // The ASSERT macros need a function returning void, so a failed open is recorded here and then
  // left by hand, with *strings untouched.
  EXPECT_TRUE(f);
  if (!f) return {};
  EXPECT_TRUE(vof_assign_format(f, vof_object));
  EXPECT_TRUE(vof_set_arch_mach(f, vof_arch_sparc, 0));
  if (traditional) f->flags |= TRADITIONAL;
  // Without these flags the output is an object, and the addresses asked for below give way to
  // data placed right after the text.
  if (!object) f->flags |= EXEC_P | WP_TEXT;
  vof_section *text = vof_new_section_with_flags(f, ".text", ALLOC | LOAD | CODE | HAS_CONTENTS);
  vof_section *data = vof_new_section_with_flags(f, ".data", ALLOC | LOAD | DATA | HAS_CONTENTS);
  EXPECT_TRUE(vof_set_section_size(text, 0x10) && vof_set_section_size(data, 0x20));
  text->vma = text->lma = 0x2020;
  text->vma_set_by_user = 1;
  data->vma = data->lma = 0x4000;
  data->vma_set_by_user = 1;
  std::vector<asymbol *> symbols;
  for (const out_symbol &o : list) {
    asymbol *s = vof_make_empty_symbol(f);
    s->name = o.name;
    s->value = o.value;
    s->flags = o.flags;
    std::string sec = o.section;
    s->section = sec == ".text"   ? text
                 : sec == ".data" ? data
                 : sec == "*UND*" ? vof_und_section_ptr
                                  : vof_abs_section_ptr;
    // The cast holds because the handle was opened for an a.out target, whose symbols are
    // aout_symbol records that begin with the generic part. The field matters for set elements,
    // whose section type comes from it.
    reinterpret_cast<aout_symbol *>(s)->type = o.aout_type;
    symbols.push_back(s);
  }
  symbols.push_back(nullptr);
  // The count leaves out the closing null that was added to the array.
  EXPECT_TRUE(vof_assign_symbol_table(f, symbols.data(), unsigned(list.size())));
  EXPECT_TRUE(vof_close_file(f));
  std::string bytes = out.read_all();
  // The file's own header is decoded to find the tables, so the tests look at the bytes written
  // and not at the writer's state. The string table returned runs to the end of the file and still
  // begins with its size word.
  aout_exec_header h;
  aout_32_swap_exec_header_in(
      std::span<const uint8_t, 32>(reinterpret_cast<const uint8_t *>(bytes.data()), 32), &h);
  aout_layout l;
  EXPECT_TRUE(aout_compute_layout(h, &l));
  *strings = bytes.substr(size_t(l.str_offset));
  return bytes.substr(size_t(l.sym_offset), size_t(h.a_syms));
}

TEST(AoutSymbolsWrite, TypesAndValues) {
  std::string strings;
  std::string records = write_symbols({{"d", ".data", 0x10, SYM_GLOBAL, 0},
                                       {"w", ".text", 4, SYM_WEAK, 0},
                                       {"c", ".data", 0, SYM_CONSTRUCTOR, N_DATA},
                                       {"u", "*UND*", 0, 0, 0},
                                       {"l", ".text", 8, SYM_LOCAL, 0}},
                                      false, &strings);
  ASSERT_EQ(records.size(), 5u * 12);
  // A record is 12 bytes: string index at 0, type at 4, value at 8. The target is big-endian,
  // hence the be32 read.
  auto type = [&](int i) { return uint8_t(records[size_t(i) * 12 + 4]); };
  auto value = [&](int i) { return uint32_t(vof_get_be32(records.data() + i * 12 + 8)); };
  EXPECT_EQ(type(0), N_DATA | N_EXT);
  EXPECT_EQ(value(0), 0x4010u);
  // Weak symbols have a type of their own and are written without N_EXT.
  EXPECT_EQ(type(1), N_WEAKT);
  // The set element was given N_DATA as its own type, and the constructor flag turns that into
  // N_SETD.
  EXPECT_EQ(type(2), N_SETD);
  // The symbol has no flags, yet an undefined reference is still written as external.
  EXPECT_EQ(type(3), N_UNDF | N_EXT);
  EXPECT_EQ(type(4), N_TEXT);
  EXPECT_EQ(value(4), 0x2028u);
}

// A copy from ELF gives the object's data address 0, but a reader puts the
// data right after the text: the symbols are written for that place.
TEST(AoutSymbolsWrite, ObjectDataFollowsTheText) {
  std::string strings;
  std::string records =
      write_symbols({{"d", ".data", 4, SYM_GLOBAL, 0}}, false, &strings, /*object=*/true);
  ASSERT_EQ(records.size(), 12u);
  EXPECT_EQ(uint8_t(records[4]), N_DATA | N_EXT);
  // The 0x10 bytes of text start at 0 in an object, so the data starts at 0x10 and offset 4 gives
  // 0x14. The 0x4000 set by the helper has no effect.
  EXPECT_EQ(vof_get_be32(records.data() + 8), 0x14u);
}

TEST(AoutSymbolsWrite, TraditionalFormatKeepsDuplicateStrings) {
  for (bool traditional : {false, true}) {
    std::string strings;
    std::string records =
        write_symbols({{"same", ".text", 0, SYM_GLOBAL, 0}, {"same", ".text", 4, SYM_LOCAL, 0}},
                      traditional, &strings);
    ASSERT_EQ(records.size(), 24u);
    uint32_t a = uint32_t(vof_get_be32(records.data()));
    uint32_t b = uint32_t(vof_get_be32(records.data() + 12));
    EXPECT_EQ(a == b, !traditional);
    // The size word counts itself: 4 + 5 for one shared "same" with its nul is 9, and a second
    // copy makes it 14.
    EXPECT_EQ(vof_get_be32(strings.data()), traditional ? 14u : 9u);
  }
}

}  // namespace

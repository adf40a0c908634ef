// Nearest-line and find-line answers: functions of objects made from C and
// C++ sources, inlined functions and their callers, the smallest function
// and sequence winning, names taken from the symbol table when DWARF gives
// no linkage name, data symbols, abstract instances that refer to
// themselves, the sections of a relocatable object placed apart only for
// the length of a query, and the symbol table's choice of function when
// there is no debugging information.
#include <cstring>
#include <functional>

#include "tests/support/param_name.h"
#include "vof/dwarf/dwarf2.h"
#include "vof/elf/elf_vof.h"
#include "vof/tests/dwarf/dwarf_fixtures.h"

using namespace dwarftest;

namespace {

constexpr uint32_t T = kTextAddress;

// ---------------------------------------------------------------------------
// Objects made by the C compiler (see data/make.sh)
// ---------------------------------------------------------------------------

struct FunctionCase {
  const char *name;
  unsigned line;  // the line the function opens on in lines.c
};

class ClangFunctions : public testing::TestWithParam<FunctionCase> {};

TEST_P(ClangFunctions, FirstInstructionGivesTheOpeningLine) {
  const FunctionCase &c = GetParam();
  Opened f(data_dir() / "lines.o");
  asymbol *sym = f.symbol(c.name);
  ASSERT_NE(sym, nullptr);
  Answer a = f.at(sym->section, sym->value);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.function, c.name);
  EXPECT_EQ(a.file, "/src/lines.c");
  EXPECT_EQ(a.line, c.line);
  // The declaration line through the symbol agrees.
  const char *file = nullptr;
  unsigned line = 0;
  ASSERT_TRUE(vof_find_line(f.file, f.syms(), sym, &file, &line));
  EXPECT_STREQ(file, "/src/lines.c");
  EXPECT_EQ(line, c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClangFunctions,
                         testing::Values(FunctionCase{"add", 5}, FunctionCase{"scale", 13},
                                         FunctionCase{"count", 18}, FunctionCase{"main", 23}),
                         testsupport::param_names(&FunctionCase::name));

TEST(ClangObject, InlinedFunctionNamesItsCaller) {
  Opened f(data_dir() / "lines.o");
  asymbol *scale = f.symbol("scale");
  ASSERT_NE(scale, nullptr);
  vof_vma inlined = 0;
  Answer a;
  for (vof_vma off = scale->value; off < scale->value + 0x28 && inlined == 0; off += 4) {
    a = f.at(scale->section, off);
    if (a.function == "twice") inlined = off;
  }
  ASSERT_NE(inlined, 0u) << "no address of scale maps into twice";
  EXPECT_EQ(a.line, 10u);
  const char *file = nullptr, *function = nullptr;
  unsigned line = 0;
  ASSERT_TRUE(vof_inliner_info(f.file, &file, &function, &line));
  EXPECT_STREQ(function, "scale");
  EXPECT_STREQ(file, "/src/lines.c");
  EXPECT_EQ(line, 14u);
  EXPECT_FALSE(vof_inliner_info(f.file, &file, &function, &line));
  // A query outside the inlined code leaves no chain behind.
  f.at(scale->section, scale->value);
  EXPECT_FALSE(vof_inliner_info(f.file, &file, &function, &line));
}

TEST(ClangObject, CxxFunctionsGiveTheirLinkageNames) {
  Opened f(data_dir() / "geo.o");
  asymbol *area = f.symbol("_ZN3geo4areaEii");
  ASSERT_NE(area, nullptr);
  Answer a = f.at(area->section, area->value);
  EXPECT_EQ(a.function, "_ZN3geo4areaEii");
  EXPECT_EQ(a.file, "/src/geo.cc");
  EXPECT_EQ(a.line, 4u);
}

// A constructor's and a destructor's definitions carry their own linkage
// names; the declarations they name by DW_AT_specification have only the
// plain names, which must not replace them.
TEST(ClangObject, DefinitionLinkageNameWinsOverItsDeclaration) {
  Opened f(data_dir() / "gear.o");
  for (const char *name : {"_ZN4GearC2Ei", "_ZN4GearD2Ev", "_ZNK4Gear5ratioEi"}) {
    asymbol *sym = f.symbol(name);
    ASSERT_NE(sym, nullptr) << name;
    Answer a = f.at(sym->section, sym->value);
    EXPECT_EQ(a.function, name);
    EXPECT_EQ(a.file, "/src/gear.cc");
  }
}

// In a relocatable object every section starts at 0: .text and .bss are
// told apart while a query runs and are back at 0 afterwards.
TEST(ClangObject, SectionsArePlacedOnlyDuringAQuery) {
  Opened f(data_dir() / "lines.o");
  vof_section *bss = f.section(".bss");
  ASSERT_NE(bss, nullptr);
  Answer data = f.at(bss, 0);
  EXPECT_EQ(data.file, "/src/lines.c");
  EXPECT_EQ(data.line, 3u);  // static int counter;
  Answer code = f.at(f.section(".text"), 0);
  EXPECT_EQ(code.function, "add");
  for (vof_section *s = f.file->first_section; s != nullptr; s = s->next)
    EXPECT_EQ(s->vma, 0u) << s->name;
}

// ---------------------------------------------------------------------------
// Hand-built units
// ---------------------------------------------------------------------------

enum : uint64_t {
  A_UNIT = 1,
  A_FUNCTION,
  A_DECLARATION,
  A_INLINED,
  A_VARIABLE,
  A_SPECIFIED,
  A_LINKAGE,
};

std::vector<uint8_t> lookup_abbrevs() {
  return abbrev_table({
      {A_UNIT,
       TAG_compile_unit,
       true,
       {{AT_name, FORM_string},
        {AT_stmt_list, FORM_data4},
        {AT_language, FORM_data1},
        {AT_comp_dir, FORM_string}}},
      {A_FUNCTION,
       TAG_subprogram,
       true,
       {{AT_name, FORM_string},
        {AT_low_pc, FORM_addr},
        {AT_high_pc, FORM_data4},
        {AT_decl_file, FORM_data1},
        {AT_decl_line, FORM_data1}}},
      {A_DECLARATION,
       TAG_subprogram,
       false,
       {{AT_name, FORM_string}, {AT_decl_file, FORM_data1}, {AT_decl_line, FORM_data1}}},
      {A_INLINED,
       TAG_inlined_subroutine,
       false,
       {{AT_abstract_origin, FORM_ref4},
        {AT_low_pc, FORM_addr},
        {AT_high_pc, FORM_data4},
        {AT_call_file, FORM_data1},
        {AT_call_line, FORM_data1}}},
      {A_VARIABLE,
       TAG_variable,
       false,
       {{AT_name, FORM_string},
        {AT_decl_file, FORM_data1},
        {AT_decl_line, FORM_data1},
        {AT_external, FORM_flag_present},
        {AT_location, FORM_block1}}},
      {A_SPECIFIED,
       TAG_subprogram,
       false,
       {{AT_specification, FORM_ref4}, {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_data4}}},
      {A_LINKAGE,
       TAG_subprogram,
       false,
       {{AT_name, FORM_string},
        {AT_linkage_name, FORM_string},
        {AT_low_pc, FORM_addr},
        {AT_high_pc, FORM_data4}}},
  });
}

std::vector<uint8_t> lines_over(uint32_t low, uint32_t size, int first_line) {
  LineHeader h;
  h.files = {{"a.c", 0}};
  LineProgram p;
  for (uint32_t a = 0; a < size; a += 0x10) p.row(low + a, first_line + int(a / 0x10));
  p.set_address(low + size).end_sequence();
  return line_unit(h, p);
}

void function(Bytes &info, const char *name, uint32_t low, uint32_t size, uint8_t line,
              bool children = false) {
  info.uleb(A_FUNCTION).str(name).u32(low).u32(size).u8(1).u8(line);
  if (!children) info.u8(0);
}

// A unit in /work whose entries `body` writes; lines over [T, T + 0x100).
Executable unit(const std::function<void(Bytes &, Unit &)> &body, uint64_t language = LANG_C99) {
  Executable exe;
  exe.debug.abbrev = lookup_abbrevs();
  Bytes info;
  Unit u(&info);
  info.uleb(A_UNIT).str("a.c").u32(0).u8(uint8_t(language)).str("/work");
  body(info, u);
  info.u8(0);
  u.end();
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x100, 10);
  return exe;
}

TEST(LookupFunctions, SmallestRangeWinsAndTiesGoToTheLaterOne) {
  Executable exe = unit([](Bytes &info, Unit &) {
    function(info, "outer", T, 0x40, 5);
    function(info, "inner", T + 0x10, 0x10, 6);
    function(info, "first", T + 0x80, 0x10, 7);
    function(info, "second", T + 0x80, 0x10, 8);
  });
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x14).function, "inner");
  EXPECT_EQ(f.at(T + 0x24).function, "outer");
  EXPECT_EQ(f.at(T + 0x84).function, "second");
  EXPECT_EQ(f.at(T + 0x84).line, 18u);
}

TEST(LookupFunctions, InlinedSubroutineAndItsCallSite) {
  Executable exe = unit([](Bytes &info, Unit &u) {
    uint32_t inl = u.here();
    info.uleb(A_DECLARATION).str("inl").u8(1).u8(3);
    function(info, "outer", T, 0x40, 20, true);
    info.uleb(A_INLINED).u32(inl).u32(T + 0x10).u32(0x10).u8(1).u8(33);
    info.u8(0);
  });
  Opened f(exe.build().as_string());
  Answer a = f.at(T + 0x14);
  EXPECT_EQ(a.function, "inl");
  EXPECT_EQ(a.line, 11u);
  const char *file = nullptr, *name = nullptr;
  unsigned line = 0;
  ASSERT_TRUE(vof_inliner_info(f.file, &file, &name, &line));
  EXPECT_STREQ(file, "/work/a.c");
  EXPECT_STREQ(name, "outer");
  EXPECT_EQ(line, 33u);
  EXPECT_FALSE(vof_inliner_info(f.file, &file, &name, &line));
}

struct NamingCase {
  const char *name;
  uint64_t language;
  bool linkage;  // the entry carries a linkage name
  const char *expected;
};

class LookupFunctionNames : public testing::TestWithParam<NamingCase> {};

// A C function is named by DWARF; one of a language that mangles takes
// the symbol at its address unless DWARF gives its linkage name.
TEST_P(LookupFunctionNames, FromDwarfOrTheSymbolTable) {
  const NamingCase &c = GetParam();
  Executable exe = unit(
      [&](Bytes &info, Unit &) {
        if (c.linkage)
          info.uleb(A_LINKAGE).str("area").str("_Z4areaii").u32(T).u32(0x20);
        else
          function(info, "area", T, 0x20, 4);
      },
      c.language);
  exe.symbols = {function_symbol("_Z4areaii_sym", T, 0x20)};
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 4).function, c.expected);
  // Asked again, the name is the same.
  EXPECT_EQ(f.at(T + 8).function, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupFunctionNames,
                         testing::Values(NamingCase{"c99_plain_name", LANG_C99, false, "area"},
                                         NamingCase{"cxx_plain_name_takes_symbol", LANG_C_plus_plus,
                                                    false, "_Z4areaii_sym"},
                                         NamingCase{"cxx_linkage_name", LANG_C_plus_plus, true,
                                                    "_Z4areaii"}),
                         testsupport::param_names(&NamingCase::name));

// Without a symbol at the function's address the DWARF name stands.
TEST(LookupFunctions, PlainNameStandsWithoutASymbol) {
  Executable exe =
      unit([](Bytes &info, Unit &) { function(info, "area", T, 0x20, 4); }, LANG_C_plus_plus);
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 4).function, "area");
  EXPECT_EQ(f.at(T + 4).function, "area");
}

TEST(LookupFunctions, SelfReferenceEndsAtTheRecursionLimit) {
  Executable exe = unit([](Bytes &info, Unit &u) {
    uint32_t self = u.here();
    info.uleb(A_SPECIFIED).u32(self).u32(T).u32(0x20);
  });
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_FALSE(f.at(T + 4).found);
  EXPECT_NE(reports.text().find("DWARF error: abstract instance recursion detected"),
            std::string::npos);
}

TEST(LookupFunctions, OriginOutsideTheUnitIsRefused) {
  Executable exe =
      unit([](Bytes &info, Unit &) { info.uleb(A_SPECIFIED).u32(0x7000).u32(T).u32(0x20); });
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_FALSE(f.at(T + 4).found);
  EXPECT_NE(reports.text().find("DWARF error: invalid abstract instance DIE ref"),
            std::string::npos);
}

TEST(LookupVariables, DataSymbolAnswersWithItsDeclaration) {
  Executable exe = unit([](Bytes &info, Unit &) {
    info.uleb(A_VARIABLE).str("table").u8(1).u8(42).u8(5).u8(3).u32(0x20000);
  });
  testsupport::ElfSectionDesc data;
  data.name = ".data";
  data.flags = 3;
  data.addr = 0x20000;
  data.data.assign(16, 0);
  exe.extra = {data};
  testsupport::ElfSymbolDesc table;
  table.name = "table";
  table.value = 0x20000;
  table.size = 16;
  table.bind = 1;
  table.type = 1;
  table.shndx = 2;
  exe.symbols = {table};
  Opened f(exe.build().as_string());
  Answer a = f.at(f.section(".data"), 0);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.file, "/work/a.c");
  EXPECT_EQ(a.line, 42u);
}

// Find-line queries walk the units at first and use name tables after a
// hundred of them; the answers do not change.
TEST(LookupFindLine, AnswersStayTheSameOnceNameTablesAreBuilt) {
  Executable exe = unit([](Bytes &info, Unit &) {
    function(info, "alpha", T, 0x20, 4);
    function(info, "beta", T + 0x20, 0x20, 9);
  });
  exe.symbols = {function_symbol("alpha", T, 0x20), function_symbol("beta", T + 0x20, 0x20)};
  Opened f(exe.build().as_string());
  for (int i = 0; i < 150; ++i) {
    const char *file = nullptr;
    unsigned line = 0;
    bool even = i % 2 == 0;
    ASSERT_TRUE(vof_find_line(f.file, f.syms(), f.symbol(even ? "alpha" : "beta"), &file, &line))
        << i;
    EXPECT_STREQ(file, "/work/a.c");
    EXPECT_EQ(line, even ? 4u : 9u) << i;
  }
  auto *state = static_cast<dwarf_debug_state *>(elf_data_of(f.file)->dwarf2_state);
  EXPECT_EQ(state->name_status, dwarf_name_tables::on);
}

// Two units whose sequences cover one address: the smaller sequence wins;
// between equal sizes the unit read first.
TEST(LookupUnits, SmallerSequenceWinsThenTheEarlierUnit) {
  Executable exe;
  exe.debug.abbrev = abbrev_table({{1, TAG_compile_unit, false, {{AT_stmt_list, FORM_data4}}}});
  LineHeader h;
  h.files = {{"a.c", 0}};
  LineProgram first;
  first.row(T, 5).set_address(T + 0x10).end_sequence();
  first.row(T + 0x100, 1).set_address(T + 0x200).end_sequence();
  LineProgram second;
  second.row(T, 6).set_address(T + 0x10).end_sequence();
  second.row(T + 0x80, 7).set_address(T + 0x90).end_sequence();
  second.row(T + 0x140, 2).set_address(T + 0x150).end_sequence();
  std::vector<uint8_t> line = line_unit(h, first);
  uint32_t second_offset = uint32_t(line.size());
  std::vector<uint8_t> more = line_unit(h, second);
  line.insert(line.end(), more.begin(), more.end());
  exe.debug.line = line;
  Bytes info;
  Unit u1(&info);
  info.uleb(1).u32(0);
  u1.end();
  Unit u2(&info);
  info.uleb(1).u32(second_offset);
  u2.end();
  exe.debug.info = info.bytes;
  exe.text_size = 0x300;
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x84).line, 7u);   // reads both units
  EXPECT_EQ(f.at(T + 4).line, 5u);      // equal sizes: the first unit
  EXPECT_EQ(f.at(T + 0x144).line, 2u);  // 0x10 beats 0x100
}

TEST(LookupBias, DifferenceBetweenDwarfAndSymbolAddresses) {
  Executable exe = unit([](Bytes &info, Unit &) { function(info, "moved", T + 0x10, 0x20, 4); });
  exe.symbols = {function_symbol("moved", T, 0x20)};
  Opened f(exe.build().as_string());
  EXPECT_TRUE(f.at(T + 0x10).found);
  EXPECT_EQ(_vof_dwarf2_symbol_bias(f.syms(), &elf_data_of(f.file)->dwarf2_state), 0x10);
}

// Without any debugging information the symbol table still names the
// function, with no line.
TEST(LookupFallback, SymbolTableNamesTheFunction) {
  Executable exe;
  exe.symbols = {function_symbol("lonely", T + 0x20, 0x10)};
  Opened f(exe.build().as_string());
  Answer a = f.at(T + 0x24);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.function, "lonely");
  EXPECT_EQ(a.line, 0u);
  EXPECT_FALSE(f.at(T + 0x10).found);
}

// Symbols only: which function a query names, and with which file, when
// several start at one place, a symbol lies in another section, the last
// answer still covers the address, or another symbol table is asked.
class SymbolChoice : public testing::Test {
 protected:
  static testsupport::ElfSymbolDesc file_symbol(const std::string &name) {
    testsupport::ElfSymbolDesc s;
    s.name = name;
    s.type = 4;
    s.shndx = 0xfff1;
    return s;
  }
  static testsupport::ElfSymbolDesc with_type(testsupport::ElfSymbolDesc s, uint8_t type) {
    s.type = type;
    return s;
  }
  SymbolChoice() {
    Executable exe;
    exe.text_size = 0x400;
    testsupport::ElfSectionDesc other;
    other.name = ".text2";
    other.flags = 6;
    other.addr = 0x20000;
    other.data.assign(0x100, 0);
    exe.extra = {other};
    testsupport::ElfSymbolDesc in_other = function_symbol("in_other", 0x20044, 0x10, false);
    in_other.shndx = 2;
    exe.symbols = {
        file_symbol("a.c"),
        function_symbol("small", T + 0x10, 4, false),
        function_symbol("big", T + 0x10, 0x20, false),
        function_symbol("twin1", T + 0x40, 8, false),
        function_symbol("twin2", T + 0x40, 8, false),
        in_other,
        with_type(function_symbol("datum", T + 0x50, 0x40, false), 1),
        with_type(function_symbol("label", T + 0x60, 0, false), 0),
        function_symbol("outer", T + 0x100, 0x40, false),
        function_symbol("inner", T + 0x110, 8, false),
        file_symbol("b.c"),
        function_symbol("local_b", T + 0x200, 0x10, false),
        function_symbol("glob", T + 0x300, 0x10, true),
    };
    image = exe.build().as_string();
  }
  std::string image;
};

TEST_F(SymbolChoice, NearestFunctionBelowWithTheScanTieRules) {
  struct Row {
    vof_vma address;
    const char *function;  // null: nothing found
    const char *file;
  };
  // Each row in a fresh file, so that no earlier answer is reused.
  const Row rows[] = {
      {T + 0x08, nullptr, nullptr},   // below every function
      {T + 0x12, "big", "a.c"},       // two at one place: the larger
      {T + 0x30, "big", "a.c"},       // past its end, still the nearest below
      {T + 0x44, "twin1", "a.c"},     // equal size: the first in the table
      {T + 0x58, "twin1", "a.c"},     // data symbols name no function
      {T + 0x60, "label", "a.c"},     // a symbol of no size is one byte
      {T + 0x112, "inner", "a.c"},    // the innermost start below
      {T + 0x204, "local_b", "b.c"},  // a local after the second file symbol
      {T + 0x304, "glob", ""},        // a global after it has no file
  };
  for (const Row &r : rows) {
    Opened f(image);
    Answer a = f.at(r.address);
    EXPECT_EQ(a.found, r.function != nullptr) << std::hex << r.address;
    EXPECT_EQ(a.function, r.function != nullptr ? r.function : "") << std::hex << r.address;
    if (a.found) {
      EXPECT_EQ(a.file, r.file) << std::hex << r.address;
    }
  }
  Opened f(image);
  Answer a = f.at(f.section(".text2"), 0x48);
  EXPECT_EQ(a.function, "in_other");
  EXPECT_FALSE(f.at(f.section(".text2"), 0x40).found);
}

TEST_F(SymbolChoice, LastAnswerServesTheAddressesItCovers) {
  Opened f(image);
  EXPECT_EQ(f.at(T + 0x104).function, "outer");
  // Inside "inner" too, but the last answer covers it.
  EXPECT_EQ(f.at(T + 0x112).function, "outer");
  EXPECT_EQ(f.at(T + 0x204).function, "local_b");
  EXPECT_EQ(f.at(T + 0x112).function, "inner");
  // An offset of another section is not served by it.
  EXPECT_EQ(f.at(T + 0x12).function, "big");
  EXPECT_FALSE(f.at(f.section(".text2"), 0x12).found);
}

TEST_F(SymbolChoice, AnotherSymbolTableGivesItsOwnAnswers) {
  Opened f(image);
  EXPECT_EQ(f.at(T + 0x44).function, "twin1");
  std::vector<asymbol *> fewer = {f.symbol("a.c"), f.symbol("small"), nullptr};
  const char *file_name = nullptr, *function_name = nullptr;
  unsigned line = 0, discriminator = 0;
  vof_section *text = f.section(".text");
  ASSERT_TRUE(vof_nearest_line(f.file, fewer.data(), text, 0x48, &file_name, &function_name, &line,
                               &discriminator));
  EXPECT_STREQ(function_name, "small");
  // Back to the first table, at an offset "small" does not cover.
  EXPECT_EQ(f.at(T + 0x44).function, "twin1");
}

}  // namespace

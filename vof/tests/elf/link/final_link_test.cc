// The ELF final link driver: a static SPARC executable and a relocatable
// output made from in-memory objects, the output symbol table under the
// strip and discard settings, relocations carried for -r and --emit-relocs
// (renumbered, section symbols, sorted), fill and relocation link orders,
// constructor tables placed in .init_array, and inputs the link refuses.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/core/libvof.h"
#include "vof/elf/link/dynamic.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/tests/elf/link/final_link_fixtures.h"

namespace {

using namespace final_link_test;
using elfwrite_test::raw_symbol;

constexpr uint32_t TEXT = 0x40000000;
constexpr uint32_t DATA = 0x40001000;
constexpr uint32_t TEXT_FLAGS = ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS;
constexpr uint32_t DATA_FLAGS = ALLOC | LOAD | DATA | HAS_CONTENTS;
constexpr uint8_t SECTION = 3;

// a.o: _start: call foo; nop   with .L1 at 0 and a_local at 4
//      .data: .word foo
ElfImage caller_object() {
  // The call word has a zero displacement and the data word is zero. Their targets come from the
  // relocations alone, so a relocation that was not applied would leave 0x40000000 or 0 in the
  // output.
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x40000000, 0x01000000}));
  int data = b.add_progbits(".data", SHF_WA, words({0}));
  b.add_symbol({".L1", 0, 0, 0, 0, 0, uint16_t(text)});
  b.add_symbol({"a_local", 4, 0, 0, 0, 0, uint16_t(text)});
  b.add_symbol({"_start", 0, 8, GLOBAL, FUNC, 0, uint16_t(text)});
  b.add_symbol({"foo", 0, 0, GLOBAL, 0, 0, 0});
  b.add_reloc(text, {0, b.symbol_index("foo"), R_SPARC_WDISP30, 0});
  b.add_reloc(data, {0, b.symbol_index("foo"), R_SPARC_32, 0});
  return b.build();
}

// b.o: foo: retl; nop   and .data: .word .text+4 (through the section symbol)
ElfImage callee_object() {
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x81c3e008, 0x01000000}));
  int data = b.add_progbits(".data", SHF_WA, words({0}));
  b.add_symbol({"", 0, 0, 0, SECTION, 0, uint16_t(text)});
  b.add_symbol({"foo", 0, 8, GLOBAL, FUNC, 0, uint16_t(text)});
  // The section symbol has no name to look up, so the relocation gives its index: 1, the first
  // entry after the null symbol. The addend 4 picks the second word of b's own .text, wherever
  // that is placed.
  b.add_reloc(data, {0, 1, R_SPARC_32, 4});
  return b.build();
}

// a.text and b.text in .text at TEXT (b at +8), a.data and b.data in .data.
struct two_file_link {
  link_run run;
  // The order of the place() calls fixes the layout: a's 8 bytes of .text, then b's at +8; a's
  // word of .data at +0, then b's at +4. The values the tests expect rest on these offsets, so a
  // change here or in the two objects moves them all.
  explicit two_file_link(vof_output_kind kind = output_executable) : run(kind) {
    vof *a = run.add(caller_object(), "a.o");
    vof *b = run.add(callee_object(), "b.o");
    bool relocatable = kind == output_relocatable;
    // A relocatable output has its sections at address 0, so its symbol values and relocation
    // offsets can be read as offsets from their section.
    vof_section *text = run.section(".text", TEXT_FLAGS, relocatable ? 0 : TEXT);
    vof_section *data = run.section(".data", DATA_FLAGS, relocatable ? 0 : DATA);
    run.place(a, ".text", text);
    run.place(b, ".text", text);
    run.place(a, ".data", data);
    run.place(b, ".data", data);
  }
};

std::vector<std::string> names_of(const std::vector<raw_symbol> &symbols) {
  std::vector<std::string> out;
  for (const raw_symbol &s : symbols) out.push_back(s.name);
  return out;
}

// Follows both relocation types through a static link. The call sits at TEXT and foo at TEXT+8.
// The 30-bit field counts words, so 8 / 4 = 2 goes into the low bits of 0x40000000.
TEST(StaticExecutable, CallAndDataWordReachTheirTargets) {
  // The capture starts before the link exists, so it takes in what is printed while files are
  // opened. The first text() call ends it, and later calls give the same string.
  stderr_capture diag;
  two_file_link link;
  ASSERT_TRUE(link.run.link()) << vof_error_text(vof_last_error());
  EXPECT_EQ(diag.text(), "");
  EXPECT_TRUE(link.run.log().empty());
  auto elf = link.run.result();
  std::string text = elf.contents(".text");
  ASSERT_EQ(text.size(), 16u);
  EXPECT_EQ(word_at(text, 0), 0x40000002u);  // call .+8
  EXPECT_EQ(word_at(text, 8), 0x81c3e008u);
  std::string data = elf.contents(".data");
  ASSERT_EQ(data.size(), 8u);
  EXPECT_EQ(word_at(data, 0), TEXT + 8);      // foo
  EXPECT_EQ(word_at(data, 4), TEXT + 8 + 4);  // b's .text + 4
  EXPECT_EQ(elf.index_of(".rela.text"), -1);
  // A loadable segment holds the code at its address.
  bool loaded = false;
  // Segment type 1 is PT_LOAD. All 16 bytes of code must fall inside one segment, so both ends of
  // the range are tested.
  for (const auto &seg : elf.segments)
    if (seg.type == 1 && seg.vaddr <= TEXT && TEXT + 16 <= seg.vaddr + seg.memsz) loaded = true;
  EXPECT_TRUE(loaded);
}

TEST(StaticExecutable, SymbolTableHoldsLocalsThenGlobals) {
  two_file_link link;
  // discard_l drops .L1 for its local-label prefix and keeps a_local, which leaves five entries, 0
  // to 4, ahead of the globals.
  link.run.info().discard = discard_l;
  ASSERT_TRUE(link.run.link());
  auto elf = link.run.result();
  std::vector<raw_symbol> symbols = elf.symbols();
  // Null, the two section symbols, a.o's file symbol and its kept local
  // (b.o writes no local, so no file symbol either), then the globals.
  ASSERT_EQ(symbols.size(), 7u);
  EXPECT_EQ(symbols[1].type, SECTION);
  EXPECT_EQ(symbols[1].value, TEXT);
  EXPECT_EQ(symbols[2].value, DATA);
  EXPECT_EQ(symbols[3].name, "a.o");
  EXPECT_EQ(symbols[3].type, 4u);
  EXPECT_EQ(symbols[3].shndx, 0xfff1);
  EXPECT_EQ(symbols[4].name, "a_local");
  EXPECT_EQ(symbols[4].value, TEXT + 4);
  EXPECT_EQ(symbols[4].shndx, symbols[1].shndx);
  const raw_symbol *start = find_symbol(symbols, "_start");
  const raw_symbol *foo = find_symbol(symbols, "foo");
  ASSERT_TRUE(start && foo);
  EXPECT_EQ(start->value, TEXT);
  EXPECT_EQ(start->bind, 1u);
  EXPECT_EQ(start->type, 2u);
  EXPECT_EQ(start->size, 8u);
  EXPECT_EQ(foo->value, TEXT + 8);
  EXPECT_EQ(foo->shndx, symbols[1].shndx);
  int symtab = elf.index_of(".symtab");
  ASSERT_GE(symtab, 0);
  // In a symbol table sh_info is one more than the index of the last local. Readers take it as the
  // border between locals and globals, so a wrong count would hide or expose symbols.
  EXPECT_EQ(elf.sections[size_t(symtab)].info, 5u);  // first global
}

struct discard_case {
  const char *name;
  vof_strip_kind strip;
  vof_discard_kind discard;
  std::vector<std::string> locals;  // after the null and section symbols
};

// The file symbol appears only when its input writes a local, so discard_all expects an empty list
// and not a lone "a.o". .L1 survives discard_sec_merge because .text is not a merged section.
const discard_case discard_cases[] = {
    {"keep_all", strip_none, discard_none, {"a.o", ".L1", "a_local"}},
    {"labels_kept_outside_merged_sections",
     strip_none,
     discard_sec_merge,
     {"a.o", ".L1", "a_local"}},
    {"discard_labels", strip_none, discard_l, {"a.o", "a_local"}},
    {"discard_all_locals", strip_none, discard_all, {}},
};

class LocalSymbols : public testing::TestWithParam<discard_case> {};

TEST_P(LocalSymbols, KeptPerDiscardSetting) {
  const discard_case &c = GetParam();
  two_file_link link;
  link.run.info().strip = c.strip;
  link.run.info().discard = c.discard;
  ASSERT_TRUE(link.run.link());
  std::vector<raw_symbol> symbols = link.run.result().symbols();
  std::vector<std::string> locals;
  // Index 3 skips the null symbol and the section symbols of .text and .data. The loop stops at
  // the first symbol that is not local.
  for (size_t i = 3; i < symbols.size() && symbols[i].bind == 0; ++i)
    locals.push_back(symbols[i].name);
  EXPECT_EQ(locals, c.locals);
  EXPECT_NE(find_symbol(symbols, "_start"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Discard, LocalSymbols, testing::ValuesIn(discard_cases),
                         [](const testing::TestParamInfo<discard_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// Entries of the link table a static link writes among the locals: a
// definition of hidden or internal visibility (its own or a reference's),
// or one made local by the front end.  They follow the inputs' locals in a
// file symbol of no name, when an input wrote a file symbol; globals stay
// global, protected ones too.
struct local_entry_case {
  // A row sets the visibility on both sides of foo, since the more restrictive of the two applies
  // to the single entry they share. That is why hidden_reference expects a local foo although b.o
  // defines it with default visibility.
  const char *name;
  uint8_t foo_other;        // visibility of b.o's definition of foo
  uint8_t reference_other;  // and of a.o's reference to it
  bool hide;                // made local, as a version script does
  vof_discard_kind discard;
  std::vector<std::string> locals;  // after the null and section symbols
  std::vector<std::string> globals;
};

// The empty name in `locals` is the nameless file symbol that parts foo from a.o's locals. The
// last row has none: discard_all leaves no local of an input and no file symbol, so foo comes
// straight after the section symbol.
const local_entry_case local_entry_cases[] = {
    {"none", 0, 0, false, discard_none, {"a.o", ".L1", "a_local"}, {"_start", "foo"}},
    {"protected_stays_global",
     3,
     0,
     false,
     discard_none,
     {"a.o", ".L1", "a_local"},
     {"_start", "foo"}},
    {"hidden_definition",
     2,
     0,
     false,
     discard_none,
     {"a.o", ".L1", "a_local", "", "foo"},
     {"_start"}},
    {"internal_definition",
     1,
     0,
     false,
     discard_none,
     {"a.o", ".L1", "a_local", "", "foo"},
     {"_start"}},
    {"hidden_reference",
     0,
     2,
     false,
     discard_none,
     {"a.o", ".L1", "a_local", "", "foo"},
     {"_start"}},
    {"made_local", 0, 0, true, discard_none, {"a.o", ".L1", "a_local", "", "foo"}, {"_start"}},
    {"no_file_symbol_without_locals", 2, 0, false, discard_all, {"foo"}, {"_start"}},
};

class LocalEntries : public testing::TestWithParam<local_entry_case> {};

TEST_P(LocalEntries, WrittenAfterTheInputsLocals) {
  const local_entry_case &c = GetParam();
  // The objects are built here, not taken from caller_object(), because the `other` byte of each
  // foo varies. Neither has a .data, so the output has a single section symbol and the locals to
  // check start at index 2.
  link_run run;
  run.info().discard = c.discard;
  ElfBuilder a;
  int a_text = a.add_progbits(".text", SHF_AX, words({0x40000000, 0x01000000}));
  a.add_symbol({".L1", 0, 0, 0, 0, 0, uint16_t(a_text)});
  a.add_symbol({"a_local", 4, 0, 0, 0, 0, uint16_t(a_text)});
  a.add_symbol({"_start", 0, 8, GLOBAL, FUNC, 0, uint16_t(a_text)});
  a.add_symbol({"foo", 0, 0, GLOBAL, 0, c.reference_other, 0});
  a.add_reloc(a_text, {0, a.symbol_index("foo"), R_SPARC_WDISP30, 0});
  ElfBuilder b;
  int b_text = b.add_progbits(".text", SHF_AX, words({0x81c3e008, 0x01000000}));
  b.add_symbol({"foo", 0, 8, GLOBAL, FUNC, c.foo_other, uint16_t(b_text)});
  vof *ia = run.add(a.build(), "a.o");
  vof *ib = run.add(b.build(), "b.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, TEXT);
  run.place(ia, ".text", text);
  run.place(ib, ".text", text);
  // The entry exists once the inputs are added, and it has to be made local before link() runs,
  // since that is when the symbols are written.
  if (c.hide) {
    vof_link_hash_entry *foo = vof_link_hash_lookup(run.info().hash, "foo", false, false, false);
    ASSERT_NE(foo, nullptr);
    _vof_elf_make_symbol_local(run.output(), &run.info(), foo);
  }
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  EXPECT_TRUE(run.log().empty());
  auto elf = run.result();
  std::vector<raw_symbol> symbols = elf.symbols();
  ASSERT_GE(symbols.size(), 2u);
  EXPECT_EQ(symbols[1].type, SECTION);
  // Runs on past the locals, so it ends as the index of the first global. For hidden_definition
  // the null symbol, .text, a.o, .L1, a_local, the nameless file symbol and foo take 0 to 6, and
  // it ends at 7, which sh_info must match.
  size_t first_global = 2;
  std::vector<std::string> locals;
  for (; first_global < symbols.size() && symbols[first_global].bind == 0; ++first_global) {
    const raw_symbol &s = symbols[first_global];
    locals.push_back(s.name);
    if (s.name.empty()) {
      EXPECT_EQ(s.type, 4u);  // a file symbol
      EXPECT_EQ(s.shndx, ABS);
    }
    if (s.name == "foo") {
      EXPECT_EQ(s.type, FUNC);
      EXPECT_EQ(s.value, TEXT + 8);
      EXPECT_EQ(s.size, 8u);
      EXPECT_EQ(s.other, 0u);  // a local keeps no visibility
      EXPECT_EQ(s.shndx, symbols[1].shndx);
    }
  }
  EXPECT_EQ(locals, c.locals);
  std::vector<std::string> globals;
  for (size_t i = first_global; i < symbols.size(); ++i) {
    EXPECT_NE(symbols[i].bind, 0u) << symbols[i].name;
    globals.push_back(symbols[i].name);
  }
  std::sort(globals.begin(), globals.end());
  EXPECT_EQ(globals, c.globals);
  int symtab = elf.index_of(".symtab");
  ASSERT_GE(symtab, 0);
  EXPECT_EQ(elf.sections[size_t(symtab)].info, first_global);
  // The call still reaches foo: .+8.
  EXPECT_EQ(word_at(elf.contents(".text"), 0), 0x40000002u);
}

INSTANTIATE_TEST_SUITE_P(StaticExecutable, LocalEntries, testing::ValuesIn(local_entry_cases),
                         [](const testing::TestParamInfo<local_entry_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// The front end defines script symbols in output sections themselves.
TEST(StaticExecutable, SymbolDefinedInAnOutputSection) {
  ElfBuilder b;
  int data = b.add_progbits(".data", SHF_WA, words({0}));
  b.add_symbol({"_etext", 0, 0, GLOBAL, 0, 0, 0});
  b.add_reloc(data, {0, b.symbol_index("_etext"), R_SPARC_32, 0});
  stderr_capture diag;
  link_run run;
  vof *in = run.add(b.build(), "end.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, TEXT);
  ASSERT_TRUE(vof_set_section_size(text, 16));
  run.place(in, ".data", run.section(".data", DATA_FLAGS, DATA));
  vof_elf_link_hash_entry *h =
      vof_elf_link_hash_lookup(elf_hash_table(&run.info()), "_etext", false, false, false);
  ASSERT_NE(h, nullptr);
  // Turns the undefined entry into a definition before the link. The value is an offset within the
  // output section and not an address, so 16 in a section at TEXT gives TEXT+16, both in the data
  // word and in the symbol table.
  h->link_entry.type = link_hash_defined;
  h->link_entry.u.def.section = text;
  h->link_entry.u.def.value = 16;
  h->defined_regular = 1;
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  EXPECT_EQ(diag.text(), "");
  auto elf = run.result();
  EXPECT_EQ(word_at(elf.contents(".data"), 0), TEXT + 16);
  std::vector<raw_symbol> symbols = elf.symbols();
  const raw_symbol *etext = find_symbol(symbols, "_etext");
  ASSERT_NE(etext, nullptr);
  EXPECT_EQ(etext->value, TEXT + 16);
  EXPECT_EQ(etext->shndx, uint16_t(elf.index_of(".text")));
}

// With a keep list only the names on it are written, locals and globals.
TEST(StaticExecutable, StripSomeKeepsListedNames) {
  // `info` only points at this table, so it must live until link() has returned. It is released
  // after the names are read back.
  vof_hash_table keep{};
  ASSERT_TRUE(vof_hash_table_init(&keep, vof_hash_new_entry, sizeof(vof_hash_entry)));
  ASSERT_NE(vof_hash_lookup(&keep, "a_local", true, true), nullptr);
  ASSERT_NE(vof_hash_lookup(&keep, "foo", true, true), nullptr);
  two_file_link link;
  link.run.info().strip = strip_some;
  link.run.info().keep_hash = &keep;
  ASSERT_TRUE(link.run.link());
  std::vector<std::string> names = names_of(link.run.result().symbols());
  vof_hash_table_release(&keep);
  // The first three empty names are the null symbol and the two section symbols, which are written
  // without being listed. So is the file symbol, because a_local is kept. _start and .L1 are
  // missing for want of an entry in the list.
  EXPECT_EQ(names, (std::vector<std::string>{"", "", "", "a.o", "a_local", "foo"}));
}

// A global symbol in a string section that merging folded into another
// input's copy follows the kept copy.
TEST(StaticExecutable, SymbolInMergedStringsFollowsTheKeptCopy) {
  // Builds an object with a mergeable string section and a .data word that refers to g. With
  // `define` set, g is a global at offset 3, the start of the second string; without it g is
  // undefined.
  auto strings = [](std::vector<uint8_t> bytes, bool define) {
    ElfBuilder b;
    testsupport::ElfSectionDesc str;
    str.name = ".rodata.str1.1";
    str.flags = 0x32;  // SHF_ALLOC | SHF_MERGE | SHF_STRINGS
    str.entsize = 1;
    str.addralign = 1;
    str.data = std::move(bytes);
    int sec = b.add_section(str);
    int data = b.add_progbits(".data", SHF_WA, words({0}));
    if (define)
      b.add_symbol({"g", 3, 3, GLOBAL, OBJECT, 0, uint16_t(sec)});
    else
      b.add_symbol({"g", 0, 0, GLOBAL, 0, 0, 0});
    b.add_reloc(data, {0, b.symbol_index("g"), R_SPARC_32, 0});
    return b.build();
  };
  link_run run;
  vof *first = run.add(strings({'h', 'i', 0, 'x', 'y', 0}, false), "first.o");
  vof *second = run.add(strings({'z', 'z', 0, 'h', 'i', 0}, true), "second.o");
  vof_section *rodata =
      run.section(".rodata", ALLOC | LOAD | READONLY | DATA | HAS_CONTENTS, TEXT, 0);
  // The order matters: both inputs are given their output section, then merged, and only then
  // placed. place() takes each input's size as it finds it, so placing first would reserve 6 + 6 =
  // 12 bytes and not the 9 expected below.
  for (vof *in : {first, second})
    vof_section_by_name(in, ".rodata.str1.1")->output_section = rodata;
  ASSERT_TRUE(_vof_elf_merge_sections(run.output(), &run.info()));
  run.place(first, ".rodata.str1.1", rodata);
  run.place(second, ".rodata.str1.1", rodata);
  vof_section *data = run.section(".data", DATA_FLAGS, DATA);
  run.place(first, ".data", data);
  run.place(second, ".data", data);
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  auto elf = run.result();
  std::string merged = elf.contents(".rodata");
  EXPECT_EQ(merged.size(), 9u);  // "hi", "xy", "zz" once each
  std::vector<raw_symbol> symbols = elf.symbols();
  const raw_symbol *g = find_symbol(symbols, "g");
  ASSERT_NE(g, nullptr);
  ASSERT_GE(g->value, TEXT);
  EXPECT_EQ(merged.substr(g->value - TEXT, 3), std::string("hi\0", 3));
  std::string words_out = elf.contents(".data");
  EXPECT_EQ(word_at(words_out, 0), g->value);
  EXPECT_EQ(word_at(words_out, 4), g->value);
}

// Past 0xfefe sections the symbol table takes an index extension: a symbol
// of a section numbered beyond the limit reads SHN_XINDEX and finds its
// section in .symtab_shndx.  A local and a global of one name share one
// string of .strtab.
TEST(StaticExecutable, SymbolsPastTheSectionLimitUseTheExtension) {
  ElfBuilder a;
  int a_text = a.add_progbits(".text", SHF_AX, words({0x01000000}));
  int a_data = a.add_progbits(".data", SHF_WA, words({0}));
  a.add_symbol({"shared", 0, 0, 0, 0, 0, uint16_t(a_text)});
  a.add_symbol({"_start", 0, 4, GLOBAL, FUNC, 0, uint16_t(a_text)});
  a.add_symbol({"table", 0, 4, GLOBAL, OBJECT, 0, uint16_t(a_data)});
  ElfBuilder b;
  int b_text = b.add_progbits(".text", SHF_AX, words({0x01000000}));
  b.add_symbol({"shared", 0, 4, GLOBAL, FUNC, 0, uint16_t(b_text)});
  link_run run;
  vof *ia = run.add(a.build(), "a.o");
  vof *ib = run.add(b.build(), "b.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, TEXT);
  // The filler goes between .text and .data, so .text keeps a small number and .data gets one
  // above 0xff00. The sections all share one name, hence the call that makes a new section each
  // time.
  for (unsigned i = 0; i < 0xff00; ++i)
    ASSERT_NE(vof_new_section_always_with_flags(run.output(), ".x", DATA), nullptr);
  vof_section *data = run.section(".data", DATA_FLAGS, DATA);
  run.place(ia, ".text", text);
  run.place(ib, ".text", text);
  run.place(ia, ".data", data);
  ASSERT_TRUE(run.link());

  auto elf = run.result();
  int extension = elf.index_of(".symtab_shndx");
  int data_index = elf.index_of(".data");
  int text_index = elf.index_of(".text");
  ASSERT_GE(extension, 0);
  ASSERT_GT(data_index, 0xff00);
  std::vector<raw_symbol> symbols = elf.symbols();
  ASSERT_EQ(elf.sections[size_t(extension)].size, symbols.size() * 4);
  auto extended = [&](size_t i) { return elf.u32(elf.sections[size_t(extension)].offset + 4 * i); };
  size_t shared = 0;
  for (size_t i = 0; i < symbols.size(); ++i) {
    const raw_symbol &sym = symbols[i];
    if (sym.name == "table") {
      // 0xffff is SHN_XINDEX. The 16-bit field cannot hold the section's number, so the reader has
      // to take it from the extension word.
      EXPECT_EQ(sym.shndx, 0xffff);
      EXPECT_EQ(extended(i), uint32_t(data_index));
      EXPECT_EQ(sym.value, DATA);
    } else if (sym.name == "_start") {
      EXPECT_EQ(sym.shndx, text_index);
      // A symbol whose section number fits in its own field leaves its extension word 0.
      EXPECT_EQ(extended(i), 0u);
    } else if (sym.name == "shared") {
      ++shared;
    }
  }
  // a.o's local and b.o's global stay two symbols in the table, although .strtab holds their name
  // once.
  EXPECT_EQ(shared, 2u);
  std::string strings = elf.contents(".strtab");
  // The length is given because the text starts with a zero byte, which would end a plain C string
  // at once. The zeros on both sides make the search match a whole entry and not a tail. The
  // second search starts one byte further on and must find nothing.
  size_t first = strings.find(std::string("\0shared\0", 8));
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(strings.find(std::string("\0shared\0", 8), first + 1), std::string::npos);
}

// Seventy thousand globals, their names measured and ordered by their
// tails beside the walk that writes them: .strtab is the table that adding
// every name in symbol order gives, tails shared with `locals` and between
// globals, and every symbol finds its own name.
void many_globals_share_tails_as_one_by_one(const std::vector<const char *> &locals) {
  // Each value of k / 5 gives five names, such as g0_init, g0_handle_request, g0_free, g0 and
  // g0_x_init, so many names share an ending. Some of the first globals are tails themselves:
  // "init" ends "_init", and "quest" ends "handle_request".
  const char *ends[] = {"_init", "_handle_request", "_free", "", "_x_init"};
  ElfBuilder a;
  int text = a.add_progbits(".text", SHF_AX, words({0x01000000}));
  std::vector<std::string> globals = {"_start", "init", "handle_request", "quest"};
  for (int k = 0; globals.size() < 70000; ++k)
    globals.push_back("g" + std::to_string(k / 5) + ends[k % 5]);
  for (const char *local : locals) a.add_symbol({local, 0, 0, 0, 0, 0, uint16_t(text)});
  for (const std::string &g : globals) a.add_symbol({g, 0, 4, GLOBAL, FUNC, 0, uint16_t(text)});
  link_run run;
  vof *in = run.add(a.build(), "many.o");
  vof_section *out_text = run.section(".text", TEXT_FLAGS, TEXT);
  run.place(in, ".text", out_text);
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());

  auto elf = run.result();
  std::vector<raw_symbol> symbols = elf.symbols();
  std::vector<std::string> written;
  for (const raw_symbol &sym : symbols)
    if (sym.bind == GLOBAL) written.push_back(sym.name);
  std::sort(written.begin(), written.end());
  std::vector<std::string> want = globals;
  std::sort(want.begin(), want.end());
  // The comparison sits inside EXPECT_TRUE, so a failure gives the count and not two lists of
  // seventy thousand names.
  EXPECT_TRUE(written == want) << written.size() << " globals written";

  elfwrite_test::diagnostics quiet;
  // The reference table takes each name of the written symbol table, in that table's order, one at
  // a time. The link's .strtab has to equal it byte for byte, which checks both the sharing of
  // tails and the order of the strings.
  vof_elf_strtab *plain = vof_elf_strtab_new();
  ASSERT_NE(plain, nullptr);
  std::vector<uint64_t> slots;
  for (const raw_symbol &sym : symbols)
    slots.push_back(vof_elf_strtab_add(plain, sym.name.c_str(), true));
  vof_elf_strtab_finalize(plain);
  for (uint64_t slot : slots) vof_elf_strtab_offset(plain, slot);
  vof *file = vof_create_empty("strtab", nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_make_memory_writable(file));
  ASSERT_TRUE(vof_elf_strtab_emit(file, plain));
  auto *mem = static_cast<vof_memory_stream *>(file->stream);
  std::string one_by_one(reinterpret_cast<const char *>(mem->data), size_t(mem->size));
  vof_close_without_writing(file);
  vof_elf_strtab_free(plain);
  std::string strings = elf.contents(".strtab");
  EXPECT_EQ(strings.size(), one_by_one.size());
  EXPECT_TRUE(strings == one_by_one);
  EXPECT_EQ(strings.find(std::string("\0init\0", 6)), std::string::npos);  // inside "_init"
  EXPECT_EQ(elfwrite_test::diagnostics::text(), "");
}

// Locals: a tail of many globals, a string ending in a global, and a
// global's own name.
TEST(StaticExecutable, ManyGlobalsShareTailsAsOneByOne) {
  many_globals_share_tails_as_one_by_one({"_init", "zz_handle_request", "g7_init"});
}

// No named local: the helper lays the table out and puts its bytes
// together itself.
TEST(StaticExecutable, ManyGlobalsAloneShareTailsAsOneByOne) {
  many_globals_share_tails_as_one_by_one({});
}

TEST(StaticExecutable, StripAllWritesNoSymbolTable) {
  two_file_link link;
  link.run.info().strip = strip_all;
  ASSERT_TRUE(link.run.link());
  auto elf = link.run.result();
  EXPECT_EQ(elf.index_of(".symtab"), -1);
  EXPECT_EQ(elf.index_of(".strtab"), -1);
  // Stripping concerns only what is written. The call is still resolved, because relocation works
  // from the inputs' symbols and the link table.
  EXPECT_EQ(word_at(elf.contents(".text"), 0), 0x40000002u);
}

// ---------------------------------------------------------------------------
// Relocations carried into the output
// ---------------------------------------------------------------------------

TEST(RelocatableOutput, RelocationsRenumberedAgainstOutputSymbols) {
  stderr_capture diag;
  two_file_link link(output_relocatable);
  ASSERT_TRUE(link.run.link()) << vof_error_text(vof_last_error());
  EXPECT_EQ(diag.text(), "");
  auto elf = link.run.result();
  // Contents keep their addends' places untouched (RELA).
  EXPECT_EQ(word_at(elf.contents(".text"), 0), 0x40000000u);
  std::vector<raw_symbol> symbols = elf.symbols();
  std::vector<std::string> names = names_of(symbols);
  auto foo = std::find(names.begin(), names.end(), "foo");
  ASSERT_NE(foo, names.end());
  uint32_t foo_index = uint32_t(foo - names.begin());
  EXPECT_EQ(symbols[foo_index].value, 8u);  // section-relative in -r

  // In a.o's own table foo comes after .L1, a_local and _start, while the output has section
  // symbols and a file symbol ahead of those. An index copied unchanged would name another symbol.
  std::vector<raw_rela> text = relocations(elf, ".rela.text");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].offset, 0u);
  EXPECT_EQ(text[0].type, unsigned(R_SPARC_WDISP30));
  EXPECT_EQ(text[0].symbol, foo_index);

  std::vector<raw_rela> data = relocations(elf, ".rela.data");
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].offset, 0u);
  EXPECT_EQ(data[0].symbol, foo_index);
  // b's section symbol becomes the output .text symbol; the addend gains
  // where b's .text landed.
  EXPECT_EQ(data[1].offset, 4u);
  EXPECT_EQ(data[1].type, unsigned(R_SPARC_32));
  EXPECT_EQ(data[1].symbol, 1u);
  // The 4 from b.o plus 8, the offset of b's .text in the output, gives 12, which is still the
  // second word of foo.
  EXPECT_EQ(data[1].addend, 12);
  int rela_text = elf.index_of(".rela.text");
  EXPECT_EQ(elf.sections[size_t(rela_text)].link, uint32_t(elf.index_of(".symtab")));
  EXPECT_EQ(elf.sections[size_t(rela_text)].info, uint32_t(elf.index_of(".text")));
}

// Nothing in this link defines foo. A relocatable output may leave that to a later link, so no
// callback is told of it and the symbol is written as an undefined global.
TEST(RelocatableOutput, UndefinedGlobalStaysInTheTable) {
  link_run run(output_relocatable);
  vof *a = run.add(caller_object(), "a.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, 0);
  vof_section *data = run.section(".data", DATA_FLAGS, 0);
  run.place(a, ".text", text);
  run.place(a, ".data", data);
  ASSERT_TRUE(run.link());
  EXPECT_TRUE(run.log().empty());
  std::vector<raw_symbol> symbols = run.result().symbols();
  const raw_symbol *foo = find_symbol(symbols, "foo");
  ASSERT_NE(foo, nullptr);
  EXPECT_EQ(foo->shndx, 0);
  EXPECT_EQ(foo->bind, 1u);
}

TEST(EmitRelocs, FinalOutputKeepsRelocationsAtAddresses) {
  // The layout is that of the relocatable test, but the output is fully linked: the fields are
  // resolved, and the kept records give addresses, TEXT where that test has 0 and DATA+4 for b's
  // word where it has 4.
  two_file_link link;
  link.run.info().keep_relocs = 1;
  ASSERT_TRUE(link.run.link()) << vof_error_text(vof_last_error());
  auto elf = link.run.result();
  EXPECT_EQ(word_at(elf.contents(".text"), 0), 0x40000002u);
  std::vector<raw_rela> text = relocations(elf, ".rela.text");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].offset, TEXT);
  std::vector<raw_rela> data = relocations(elf, ".rela.data");
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[1].offset, DATA + 4);
}

// A debugging section's relocation against a discarded section leaves a
// relocatable output altogether; elsewhere it stays as R_SPARC_NONE.
TEST(RelocatableOutput, DebugRelocationAgainstDiscardedSectionDropped) {
  // .debug_info and .data both refer to `dropped` at their offset 0, so the two outcomes differ
  // only by the kind of section. The words in .debug_info are nonzero, which lets the test see
  // that a field was cleared.
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x01000000}));
  int gone = b.add_progbits(".text.gone", SHF_AX, words({0x01000000}));
  int debug = b.add_progbits(".debug_info", 0, words({0x11111111, 0x22222222}));
  int data = b.add_progbits(".data", SHF_WA, words({0x33333333}));
  b.add_symbol({"dropped", 0, 0, 0, FUNC, 0, uint16_t(gone)});
  b.add_symbol({"kept", 0, 0, 0, FUNC, 0, uint16_t(text)});
  b.add_reloc(debug, {0, b.symbol_index("dropped"), R_SPARC_32, 0});
  b.add_reloc(debug, {4, b.symbol_index("kept"), R_SPARC_32, 0});
  b.add_reloc(data, {0, b.symbol_index("dropped"), R_SPARC_32, 0});
  stderr_capture diag;
  link_run run(output_relocatable);
  run.info().discard = discard_none;
  vof *in = run.add(b.build(), "dbg.o");
  run.place(in, ".text", run.section(".text", TEXT_FLAGS, 0));
  run.place(in, ".debug_info", run.section(".debug_info", HAS_CONTENTS | DEBUGGING, 0));
  run.place(in, ".data", run.section(".data", DATA_FLAGS, 0));
  // Pointing the input section at the absolute section marks it as discarded for this link. It
  // gets no link order, and relocations against its symbols take the path under test.
  vof_section_by_name(in, ".text.gone")->output_section = vof_abs_section_ptr;
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  EXPECT_EQ(diag.text(), "");
  auto elf = run.result();
  std::vector<raw_rela> debug_relocs = relocations(elf, ".rela.debug_info");
  ASSERT_EQ(debug_relocs.size(), 1u);
  EXPECT_EQ(debug_relocs[0].offset, 4u);
  EXPECT_EQ(debug_relocs[0].type, unsigned(R_SPARC_32));
  std::vector<raw_symbol> symbols = elf.symbols();
  ASSERT_LT(debug_relocs[0].symbol, symbols.size());
  EXPECT_EQ(symbols[debug_relocs[0].symbol].name, "kept");
  // The dropped field is cleared.
  EXPECT_EQ(word_at(elf.contents(".debug_info"), 0), 0u);
  // Here the record stays, turned into R_SPARC_NONE against symbol 0, so the number of records
  // does not change.
  std::vector<raw_rela> data_relocs = relocations(elf, ".rela.data");
  ASSERT_EQ(data_relocs.size(), 1u);
  EXPECT_EQ(data_relocs[0].type, unsigned(R_SPARC_NONE));
  EXPECT_EQ(data_relocs[0].symbol, 0u);
}

// A COMDAT group kept in a relocatable output names its signature by the
// symbol's index in the output's table.
TEST(RelocatableOutput, GroupSignatureRenumbered) {
  ElfBuilder b;
  testsupport::ElfSectionDesc group;
  group.name = ".group";
  group.type = 17;  // SHT_GROUP
  group.entsize = 4;
  // The sections are numbered .group 1, .text.sig 2, .symtab 3. The group's link and data are
  // filled in with these numbers before the later sections exist, so adding another section ahead
  // of them would make the numbers wrong.
  group.link = 3;                          // .symtab: after the two sections here
  group.info = 1;                          // "sig"
  group.data = ElfBuilder::words({1, 2});  // GRP_COMDAT, .text.sig
  b.add_section(group);
  // 0x200 is SHF_GROUP, which marks the section as a member of a group.
  int text = b.add_progbits(".text.sig", SHF_AX | 0x200, words({0x81c3e008}));
  b.add_symbol({"sig", 0, 4, GLOBAL, FUNC, 0, uint16_t(text)});
  stderr_capture diag;
  link_run run(output_relocatable);
  vof *in = run.add(b.build(), "comdat.o");
  ASSERT_NE(in, nullptr);
  vof_section *in_group = vof_section_by_name(in, ".group");
  vof_section *in_text = vof_section_by_name(in, ".text.sig");
  ASSERT_TRUE(in_group && in_text);
  ASSERT_NE(in_group->flags & GROUP, 0u);
  vof_section *out_group = run.section(".group", in_group->flags, 0);
  vof_section *out_text = run.section(".text.sig", TEXT_FLAGS, 0);
  run.place(in, ".group", out_group);
  run.place(in, ".text.sig", out_text);
  vof *out = run.output();
  // The test makes these calls itself, for the group and for its member, after placing both and
  // before the link. They pass the private section data of each input section to its output
  // section.
  ASSERT_TRUE(out->vector->op_init_private_section_data(in, in_group, out, out_group, &run.info()));
  ASSERT_TRUE(out->vector->op_init_private_section_data(in, in_text, out, out_text, &run.info()));
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  EXPECT_EQ(diag.text(), "");
  auto elf = run.result();
  int index = elf.index_of(".group");
  ASSERT_GE(index, 0);
  std::vector<raw_symbol> symbols = elf.symbols();
  // In the input the signature is symbol 1. The output has section symbols ahead of its globals,
  // so a copied 1 would lead to the wrong symbol. The index is therefore checked by the name it
  // leads to.
  uint32_t signature = elf.sections[size_t(index)].info;
  ASSERT_LT(signature, symbols.size());
  EXPECT_EQ(symbols[signature].name, "sig");
  std::string members = elf.contents(".group");
  ASSERT_EQ(members.size(), 8u);
  EXPECT_EQ(word_at(members, 0), 1u);
  EXPECT_EQ(word_at(members, 4), uint32_t(elf.index_of(".text.sig")));
}

TEST(RelocatableOutput, RelocationsSortedByOffset) {
  ElfBuilder b;
  int data = b.add_progbits(".data", SHF_WA, std::vector<uint8_t>(48, 0));
  b.add_symbol({"x", 0, 0, GLOBAL, 0, 0, 0});
  // The records go in out of order, each with an addend equal to its offset. That ties the two
  // fields together, so a sort that moved the offsets without the rest of the record would show.
  for (uint32_t offset : {40u, 8u, 24u, 16u, 32u})
    b.add_reloc(data, {offset, b.symbol_index("x"), R_SPARC_32, int32_t(offset)});
  link_run run(output_relocatable);
  vof *in = run.add(b.build(), "many.o");
  run.place(in, ".data", run.section(".data", DATA_FLAGS, 0));
  ASSERT_TRUE(run.link());
  std::vector<raw_rela> relocs = relocations(run.result(), ".rela.data");
  std::vector<uint32_t> offsets;
  for (const raw_rela &r : relocs) {
    offsets.push_back(r.offset);
    EXPECT_EQ(int32_t(r.offset), r.addend);  // each record moved whole
  }
  EXPECT_EQ(offsets, (std::vector<uint32_t>{8, 16, 24, 32, 40}));
}

// ---------------------------------------------------------------------------
// Link orders
// ---------------------------------------------------------------------------

TEST(LinkOrders, FillBetweenInputs) {
  link_run run;
  vof *a = run.add(caller_object(), "a.o");
  vof *b = run.add(callee_object(), "b.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, TEXT);
  run.place(a, ".text", text);
  // The fill takes 8 bytes after a's code, which puts b's .text at 16. The call then reaches 16
  // bytes ahead, 16 / 4 = 4 words, and reads 0x40000004, where the link without fill gives
  // 0x40000002.
  run.fill(text, 8);
  run.place(b, ".text", text);
  vof_section *data = run.section(".data", DATA_FLAGS, DATA);
  run.place(a, ".data", data);
  run.place(b, ".data", data);
  ASSERT_TRUE(run.link());
  std::string bytes = run.result().contents(".text");
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(word_at(bytes, 0), 0x40000004u);  // foo moved to +16
  EXPECT_EQ(word_at(bytes, 8), 0u);
  EXPECT_EQ(word_at(bytes, 12), 0u);
  EXPECT_EQ(word_at(bytes, 16), 0x81c3e008u);
}

TEST(LinkOrders, SymbolAndSectionRelocationsInRelocatableOutput) {
  link_run run(output_relocatable);
  vof *a = run.add(callee_object(), "b.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, 0);
  vof_section *data = run.section(".data", DATA_FLAGS, 0);
  run.place(a, ".text", text);
  run.place(a, ".data", data);
  // Makes room for two 4-byte fields after b's own word: .data grows from 4 to 12 bytes, and the
  // orders below fill offsets 4 and 8.
  ASSERT_TRUE(vof_set_section_size(data, data->size + 8));
  // The last member is the addend. The link orders hold pointers to these two records, so both
  // have to live until link() has returned.
  vof_link_order_reloc by_symbol{VOF_RELOC_32, {}, 2};
  by_symbol.target.name = "foo";
  vof_link_order_reloc by_section{VOF_RELOC_32, {}, 6};
  by_section.target.section = vof_section_by_name(a, ".text");
  vof_link_order *p = vof_new_link_order(run.output(), data);
  p->kind = link_order_symbol_reloc;
  p->offset = 4;
  p->size = 4;
  p->u.reloc.p = &by_symbol;
  vof_link_order *q = vof_new_link_order(run.output(), data);
  q->kind = link_order_section_reloc;
  q->offset = 8;
  q->size = 4;
  q->u.reloc.p = &by_section;
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  auto elf = run.result();
  std::vector<raw_rela> relocs = relocations(elf, ".rela.data");
  // Record 0 is b.o's own relocation at offset 0. The records made from the two link orders come
  // after it.
  ASSERT_EQ(relocs.size(), 3u);
  // foo is defined: the relocation goes against its section's symbol with
  // the symbol's place in the addend.
  EXPECT_EQ(relocs[1].offset, 4u);
  EXPECT_EQ(relocs[1].symbol, 1u);
  // foo lies at offset 0 of .text, so the addend is 0 + 2 = 2. The order against the section
  // itself gives 0 + 6 = 6 in the same way.
  EXPECT_EQ(relocs[1].addend, 2);
  EXPECT_EQ(relocs[2].offset, 8u);
  EXPECT_EQ(relocs[2].symbol, 1u);
  EXPECT_EQ(relocs[2].addend, 6);
}

// Sections linked to code (SHF_LINK_ORDER) follow the order of that code.
ElfImage linked_order_object(bool with_unordered) {
  ElfBuilder b;
  int a = b.add_progbits(".text.a", SHF_AX, words({0x01000000}));
  int bb = b.add_progbits(".text.b", SHF_AX, words({0x01000000}));
  testsupport::ElfSectionDesc meta;
  // `meta` is filled and added twice. The flags stay from the first use, while name, data and link
  // change. `link` holds the number of the code section, as add_progbits returned it.
  meta.flags = 0x82;  // SHF_ALLOC | SHF_LINK_ORDER
  meta.name = ".meta.a";
  meta.data = {'A', 'A', 'A', 'A'};
  meta.link = uint32_t(a);
  b.add_section(meta);
  meta.name = ".meta.b";
  meta.data = {'B', 'B', 'B', 'B'};
  meta.link = uint32_t(bb);
  b.add_section(meta);
  // .meta.c has SHF_ALLOC alone and no link, so nothing says where it belongs in the order of the
  // code.
  if (with_unordered) b.add_progbits(".meta.c", 0x2, {'C', 'C', 'C', 'C'});
  return b.build();
}

TEST(LinkOrders, LinkedSectionsFollowTheirCode) {
  link_run run;
  vof *in = run.add(linked_order_object(false), "lo.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, TEXT);
  // The code is placed b before a, and the metadata a before b. "BBBBAAAA" can therefore come only
  // from sorting by the linked code, not from the order of placing.
  run.place(in, ".text.b", text);
  run.place(in, ".text.a", text);
  vof_section *meta = run.section(".meta", ALLOC | LOAD | READONLY | HAS_CONTENTS, DATA);
  run.place(in, ".meta.a", meta);
  run.place(in, ".meta.b", meta);
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  EXPECT_EQ(run.result().contents(".meta"), "BBBBAAAA");
}

TEST(LinkOrders, OrderedAndUnorderedInOneSectionRefused) {
  stderr_capture diag;
  link_run run;
  vof *in = run.add(linked_order_object(true), "lo.o");
  vof_section *text = run.section(".text", TEXT_FLAGS, TEXT);
  run.place(in, ".text.a", text);
  run.place(in, ".text.b", text);
  vof_section *meta = run.section(".meta", ALLOC | LOAD | READONLY | HAS_CONTENTS, DATA);
  run.place(in, ".meta.a", meta);
  // .meta.a is tied to the order of its code and .meta.c is not, yet both go into one output
  // section. The link fails, and its message names one section of each kind.
  run.place(in, ".meta.c", meta);
  EXPECT_FALSE(run.link());
  EXPECT_NE(diag.text().find(".meta has both ordered [`.meta.a' in lo.o] and unordered "
                             "[`.meta.c' in lo.o] sections"),
            std::string::npos)
      << diag.text();
}

// ---------------------------------------------------------------------------
// Constructor tables
// ---------------------------------------------------------------------------

ElfImage ctors_object(unsigned relocations) {
  // .ctors has three words whatever the argument. `relocations` says how many of them, from the
  // first on, get a relocation, and it must not exceed 3, the length of `names`.
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x01000000, 0x01000000, 0x01000000}));
  int ctors = b.add_progbits(".ctors", SHF_WA, words({0, 0, 0}));
  b.add_symbol({"f1", 0, 0, GLOBAL, FUNC, 0, uint16_t(text)});
  b.add_symbol({"f2", 4, 0, GLOBAL, FUNC, 0, uint16_t(text)});
  b.add_symbol({"f3", 8, 0, GLOBAL, FUNC, 0, uint16_t(text)});
  const char *names[] = {"f1", "f2", "f3"};
  for (unsigned i = 0; i < relocations; ++i)
    b.add_reloc(ctors, {4 * i, b.symbol_index(names[i]), R_SPARC_32, 0});
  return b.build();
}

TEST(ConstructorTables, CtorsInInitArrayRunReversed) {
  link_run run;
  vof *in = run.add(ctors_object(3), "ctors.o");
  run.place(in, ".text", run.section(".text", TEXT_FLAGS, TEXT));
  run.place(in, ".ctors", run.section(".init_array", DATA_FLAGS, DATA));
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  std::string bytes = run.result().contents(".init_array");
  ASSERT_EQ(bytes.size(), 12u);
  // A .ctors table is run from its last word to its first, .init_array from the first to the last.
  // The link turns the words round to keep the calling order: f3 at TEXT+8, then f2 at TEXT+4,
  // then f1 at TEXT.
  EXPECT_EQ(word_at(bytes, 0), TEXT + 8);
  EXPECT_EQ(word_at(bytes, 4), TEXT + 4);
  EXPECT_EQ(word_at(bytes, 8), TEXT);
}

TEST(ConstructorTables, WordWithoutRelocationIsRefused) {
  stderr_capture diag;
  link_run run;
  vof *in = run.add(ctors_object(2), "ctors.o");
  run.place(in, ".text", run.section(".text", TEXT_FLAGS, TEXT));
  // The section has 12 / 4 = 3 address words but only 2 relocations. Reversal needs one relocation
  // for each word, so the link refuses the section with the message used for a bad size.
  run.place(in, ".ctors", run.section(".init_array", DATA_FLAGS, DATA));
  EXPECT_FALSE(run.link());
  EXPECT_NE(diag.text().find("error: ctors.o: size of section .ctors is not multiple of address "
                             "size"),
            std::string::npos)
      << diag.text();
}

// ---------------------------------------------------------------------------
// Inputs and outputs the link refuses
// ---------------------------------------------------------------------------

TEST(RefusedLink, SectionLargerThanItsFile) {
  ElfImage image = caller_object();
  int text = image.section_index(".text");
  // 20 is the offset of sh_size in a 32-bit section header. Only the size is changed, so the
  // section still opens and it is the link that has to notice.
  image.set_shdr32(text, 20, 0x7ffffff0);  // sh_size
  stderr_capture diag;
  link_run run;
  vof *in = run.add(image, "huge.o");
  ASSERT_NE(in, nullptr);
  vof_section *s = vof_section_by_name(in, ".text");
  ASSERT_NE(s, nullptr);
  vof_section *out = run.section(".text", TEXT_FLAGS, TEXT);
  // The section is set up by hand and not with place(), which would grow the output section to the
  // input's false size. The output stays at 8 bytes.
  s->output_section = out;
  vof_link_order *p = vof_new_link_order(run.output(), out);
  p->kind = link_order_indirect;
  p->size = s->size;
  p->u.indirect.section = s;
  ASSERT_TRUE(vof_set_section_size(out, 8));
  EXPECT_FALSE(run.link());
  EXPECT_NE(diag.text().find("huge.o"), std::string::npos) << diag.text();
}

TEST(RefusedLink, RelocationTableLargerThanItsFile) {
  ElfImage image = caller_object();
  // 0x7ffffff8 is a multiple of 12, the size of a RELA record. The table still claims a whole
  // number of records, so what is wrong with it is that it runs past the end of the file.
  image.set_shdr32(image.section_index(".rela.text"), 20, 0x7ffffff8);  // sh_size
  stderr_capture diag;
  link_run run;
  vof *in = run.add(image, "cut.o");
  ASSERT_NE(in, nullptr);
  run.place(in, ".text", run.section(".text", TEXT_FLAGS, TEXT));
  run.place(in, ".data", run.section(".data", DATA_FLAGS, DATA));
  EXPECT_FALSE(run.link());
  EXPECT_NE(diag.text().find("cut.o: relocations of section `.text' lie beyond the end of the "
                             "file"),
            std::string::npos)
      << diag.text();
}

// Every byte of a small object spoiled in turn: the link succeeds or fails
// with a message, and never crashes (the sanitizers watch).
class SpoiledInput : public testing::TestWithParam<vof_output_kind> {};

TEST_P(SpoiledInput, NeverCrashes) {
  bool relocatable = GetParam() == output_relocatable;
  std::string clean = caller_object().as_string();
  size_t linked = 0;
  int open_before = _vof_cache_open_count();
  for (size_t at = 0; at < clean.size(); ++at) {
    std::string bytes = clean;
    // XOR with a nonzero constant changes the byte whatever its value, so no pass repeats the
    // clean object.
    bytes[at] = char(bytes[at] ^ 0xa5);
    // Each byte gets a new capture and a new link. `diag` is made first and so destroyed last,
    // which means that what is printed while the files are closed is captured as well.
    stderr_capture diag;
    link_run run(GetParam());
    vof *in = run.try_add(bytes, "spoiled.o");
    // A copy that does not open, or whose symbols cannot be added, is passed over and no message
    // is asked of it. The run's destructor still closes the files it holds.
    if (in == nullptr) continue;
    ++linked;
    vof_section *text = run.section(".text", TEXT_FLAGS, relocatable ? 0 : TEXT);
    vof_section *data = run.section(".data", DATA_FLAGS, relocatable ? 0 : DATA);
    // The sections are found by walking the list because a spoiled name may be gone, and place()
    // would then record a test failure for an input that is merely odd.
    for (vof_section *s = in->first_section; s != nullptr; s = s->next) {
      if (std::strcmp(s->name, ".text") == 0) run.place(in, ".text", text);
      if (std::strcmp(s->name, ".data") == 0) run.place(in, ".data", data);
    }
    if (!run.link()) {
      EXPECT_NE(diag.text(), "") << "byte " << at << ": failed without a word";
    }
  }
  // Most spoiled copies still open: the sweep reaches the link.
  EXPECT_GT(linked, clean.size() / 2);
  // Every output, refused or written, was released.
  EXPECT_EQ(_vof_cache_open_count(), open_before);
}

INSTANTIATE_TEST_SUITE_P(RefusedLink, SpoiledInput,
                         testing::Values(output_executable, output_relocatable),
                         [](const testing::TestParamInfo<vof_output_kind> &p) {
                           return std::string(p.param == output_relocatable ? "relocatable"
                                                                            : "executable");
                         });

// A position-independent output is a dynamic object even when nothing in
// it needed the dynamic sections.
TEST(SharedLink, OutputMarkedDynamic) {
  stderr_capture diag;
  link_run run;
  vof *a = run.add(callee_object(), "b.o");
  run.place(a, ".text", run.section(".text", TEXT_FLAGS, 0));
  // The kind is changed only after the output and its hash table were set up for an executable.
  // The file type has to follow `output_kind` as it stands when link() runs.
  run.info().output_kind = output_shared;
  ASSERT_TRUE(run.link()) << diag.text();
  EXPECT_EQ(run.result().type, 3u);  // ET_DYN
}

// ---------------------------------------------------------------------------
// The global pass of a large static link worked out by ranges
// ---------------------------------------------------------------------------

// What a link gives, to compare the pass by ranges with the ordinary one.
struct split_outcome {
  bool linked = false;
  std::string diagnostics;
  std::vector<std::string> log;
  std::string bytes;
  uint32_t entries = 0;
  // Every entry's name and output index, in walk order.
  std::vector<std::pair<std::string, int64_t>> indices;
  uint64_t split = 0;          // times the pass by ranges ran
  uint64_t by_made_order = 0;  // of them, reading the entries in the order they were made
};

// What a case adds to the plain mix of symbols. Named locals still allow the pass by ranges; each
// of the other additions sends the link to the ordinary pass.
enum class split_extra { none, named_locals, common_object, hidden_undefined, dynamic_sections };

struct split_case {
  const char *name;
  uint32_t entries;      // link table entries in all (the input's globals)
  // The limit is inclusive: AtTheThreshold has exactly this many entries and goes by ranges,
  // JustUnderTheThreshold has one fewer and does not.
  uint32_t min_entries;  // from how many the pass may go by ranges
  split_extra extra;
  vof_output_kind kind;
  bool split;  // whether it goes by ranges when allowed
};

constexpr uint32_t split_threshold = 65536;
constexpr uint16_t COMMON = 0xfff2;  // SHN_COMMON in file form
constexpr uint8_t HIDDEN = 2;

// Runs one complete link of the case's object under the given settings and gathers what can be
// compared. The switch is a global of the library, so it is saved first, its counters are zeroed
// to tell of this link alone, and it is put back at the end for the tests that follow.
split_outcome link_for_split(const split_case &c, bool allowed, bool by_made_order = true) {
  vof_elf_globals_split_switch saved = vof_elf_globals_split;
  vof_elf_globals_split.enabled = allowed;
  vof_elf_globals_split.by_made_order = by_made_order;
  vof_elf_globals_split.min_entries = c.min_entries;
  vof_elf_globals_split.taken = 0;
  vof_elf_globals_split.taken_by_made_order = 0;
  split_outcome out;
  {
    stderr_capture diag;
    ElfBuilder a;
    int text = a.add_progbits(".text", SHF_AX, std::vector<uint8_t>(256, 0));
    int data = a.add_progbits(".data", SHF_WA, std::vector<uint8_t>(64, 0));
    auto t = uint16_t(text), d = uint16_t(data);
    // These locals share their text with globals: "obj" is in the mix below, k = 5 makes a global
    // "g5" and k = 9 a global "_g8". Local and global names then meet in .strtab, where the two
    // passes must agree.
    if (c.extra == split_extra::named_locals) {
      a.add_symbol({"obj", 0, 0, 0, OBJECT, 0, d});
      a.add_symbol({"g5", 4, 0, 0, 0, 0, t});
      a.add_symbol({"_g8", 8, 0, 0, 0, 0, t});  // ends in a global's name
    }
    // The mix has strong, weak, absolute, common and hidden definitions, and undefined symbols
    // both strong and weak. Of the undefined ones, ext_strong and ext_weak are used by a
    // relocation and the other two are not.
    std::vector<testsupport::ElfSymbolDesc> mix = {
        {"_start", 0, 4, GLOBAL, FUNC, 0, t},    {"weak_def", 4, 4, WEAK, FUNC, 0, t},
        {"obj", 0, 4, GLOBAL, OBJECT, 0, d},     {"abs_sym", 0x1234, 0, GLOBAL, 0, 0, ABS},
        {"com_sym", 8, 8, GLOBAL, 0, 0, COMMON}, {"hid", 8, 4, GLOBAL, FUNC, HIDDEN, t},
        {"ext_strong", 0, 0, GLOBAL, 0, 0, 0},   {"ext_weak", 0, 0, WEAK, 0, 0, 0},
        {"ext_unused", 0, 0, GLOBAL, 0, 0, 0},   {"weak_unused", 0, 0, WEAK, 0, 0, 0},
    };
    if (c.extra == split_extra::common_object)
      mix.push_back({"com_obj", 4, 4, GLOBAL, OBJECT, 0, COMMON});
    if (c.extra == split_extra::hidden_undefined)
      mix.push_back({"hid_ext", 0, 0, GLOBAL, 0, HIDDEN, 0});
    for (const testsupport::ElfSymbolDesc &sym : mix) a.add_symbol(sym);
    // The mix counts towards the total, so the globals come to exactly c.entries: with 400 entries
    // and 10 in the mix, k runs from 0 to 389.
    for (uint32_t k = 0; k + mix.size() < c.entries; ++k) {
      std::string name = "g" + std::to_string(k);
      // k = 4 gives "_g3", whose tail "g3" is the global of k = 3, so .strtab can hold both in one
      // string. No name repeats, because "g4" itself is not made.
      if (k % 5 == 4) name = "_g" + std::to_string(k - 1);  // a tail of it is a global
      // The kind goes round in sixes and the form of the name in fives, so over 30 values each
      // kind meets both forms. Offsets stay inside their sections: (k % 64) * 4 is at most 252 of
      // the 256 bytes of .text, and (k % 16) * 4 at most 60 of the 64 of .data.
      switch (k % 6) {
        case 0:
        case 1:
          a.add_symbol({name, (k % 64) * 4, 4, GLOBAL, FUNC, 0, t});
          break;
        case 2:
          a.add_symbol({name, (k % 16) * 4, 4, GLOBAL, OBJECT, 0, d});
          break;
        case 3:
          a.add_symbol({name, (k % 64) * 4, 0, WEAK, FUNC, 0, t});
          break;
        case 4:
          a.add_symbol({name, k, 0, GLOBAL, 0, 0, ABS});
          break;
        default:
          a.add_symbol({name, (k % 64) * 4, 0, GLOBAL, 0, 0, t});
          break;
      }
    }
    a.add_reloc(data, {0, a.symbol_index("ext_strong"), R_SPARC_32, 0});
    a.add_reloc(data, {4, a.symbol_index("ext_weak"), R_SPARC_32, 0});
    a.add_reloc(data, {8, a.symbol_index("obj"), R_SPARC_32, 0});
    if (c.entries > mix.size() + 2) a.add_reloc(data, {12, a.symbol_index("g1"), R_SPARC_32, 0});
    link_run run(c.kind);
    vof *in = run.add(a.build(), "many.o");
    if (c.extra == split_extra::dynamic_sections) {
      EXPECT_TRUE(_vof_elf_link_create_dynamic_sections(in, &run.info()));
    }
    bool relocatable = c.kind == output_relocatable;
    run.place(in, ".text", run.section(".text", TEXT_FLAGS, relocatable ? 0 : TEXT));
    run.place(in, ".data", run.section(".data", DATA_FLAGS, relocatable ? 0 : DATA));
    // The callback runs after the final link and before the output is closed, when the entries
    // have their output indices and the table still exists.
    out.linked = run.link([&] {
      out.entries = run.info().hash->table.entry_count;
      vof_link_hash_for_each(
          run.info().hash,
          [](vof_link_hash_entry *e, void *data) {
            static_cast<decltype(out.indices) *>(data)->emplace_back(e->root.string,
                                                                     elf_entry(e)->output_index);
            return true;
          },
          &out.indices);
    });
    // The output's name is a temporary one.
    out.diagnostics = diag.text();
    // Each link has its own temporary name, which would make equal messages differ. 17 is the 11
    // characters of "/finallink-" plus the 6 after them. The replacement does not contain the
    // search text, so the loop ends.
    for (size_t at; (at = out.diagnostics.find("/finallink-")) != std::string::npos;)
      out.diagnostics.replace(at, 17, "/OUT");
    out.log = run.log();
    out.bytes = run.result().bytes;
  }
  out.split = vof_elf_globals_split.taken;
  out.by_made_order = vof_elf_globals_split.taken_by_made_order;
  vof_elf_globals_split = saved;
  return out;
}

class GlobalsByRanges : public testing::TestWithParam<split_case> {};

// The link by ranges writes the bytes, and leaves every entry the output
// index, that the ordinary pass does; beyond a plain link it is the
// ordinary pass.
TEST_P(GlobalsByRanges, LinksAsTheOrdinaryPass) {
  const split_case &c = GetParam();
  // The case is linked three times: with the pass by ranges forbidden, with it allowed, and with
  // it allowed but reading the entries in walk order. The results must agree, and the counters
  // show that the intended path was the one taken.
  split_outcome ordinary = link_for_split(c, false);
  split_outcome ranges = link_for_split(c, true);
  EXPECT_EQ(ordinary.split, 0u);
  EXPECT_EQ(ranges.split, c.split ? 1u : 0u);
  // Read in the order the entries were made, or in the walk's.
  EXPECT_EQ(ranges.by_made_order, ranges.split);
  split_outcome walked = link_for_split(c, true, false);
  EXPECT_EQ(walked.split, ranges.split);
  EXPECT_EQ(walked.by_made_order, 0u);
  EXPECT_TRUE(walked.bytes == ranges.bytes);
  EXPECT_TRUE(walked.indices == ranges.indices);
  EXPECT_EQ(walked.diagnostics, ranges.diagnostics);
  // The dynamic sections bring their own symbols.
  if (c.extra != split_extra::dynamic_sections && c.kind != output_shared)
    EXPECT_EQ(ordinary.entries, c.entries);
  EXPECT_EQ(ranges.linked, ordinary.linked);
  EXPECT_EQ(ranges.diagnostics, ordinary.diagnostics);
  EXPECT_EQ(ranges.log, ordinary.log);
  EXPECT_EQ(ranges.entries, ordinary.entries);
  EXPECT_TRUE(ranges.indices == ordinary.indices);
  EXPECT_EQ(ranges.bytes.size(), ordinary.bytes.size());
  EXPECT_TRUE(ranges.bytes == ordinary.bytes);
  if (c.split) {
    // Something was written, and in the order of the walk.
    int64_t last = -1;
    size_t written = 0;
    // A negative index belongs to an entry that was not written. The others must rise along the
    // walk, since the globals are numbered in that order. hid is left out because its visibility
    // makes it a local, numbered ahead of them.
    for (const auto &[name, index] : ordinary.indices)
      if (index >= 0 && name != "hid") {  // made local, written before
        EXPECT_GT(index, last) << name;
        last = index;
        ++written;
      }
    // Without this check the loop above could pass with hardly any entry written.
    EXPECT_GT(written, c.entries / 2);
  }
}

// With a limit of 1 the number of entries does not rule the pass out, so those rows show which
// kinds of link are fit for it. The last three rows use split_threshold: 65535 entries stay with
// the ordinary pass, while 65536 and 70000 go by ranges.
INSTANTIATE_TEST_SUITE_P(
    StaticExecutable, GlobalsByRanges,
    testing::Values(split_case{"Mixed", 400, 1, split_extra::none, output_executable, true},
                    split_case{"FewEntries", 12, 1, split_extra::none, output_executable, true},
                    split_case{"LocalsOfGlobalsNames", 400, 1, split_extra::named_locals,
                               output_executable, true},
                    split_case{"SharedOutput", 400, 1, split_extra::none, output_shared, false},
                    split_case{"UnallocatedCommonObject", 400, 1, split_extra::common_object,
                               output_executable, false},
                    split_case{"UndefinedHidden", 400, 1, split_extra::hidden_undefined,
                               output_executable, false},
                    split_case{"DynamicSections", 400, 1, split_extra::dynamic_sections,
                               output_executable, false},
                    split_case{"Relocatable", 400, 1, split_extra::none, output_relocatable, false},
                    split_case{"JustUnderTheThreshold", split_threshold - 1, split_threshold,
                               split_extra::none, output_executable, false},
                    split_case{"AtTheThreshold", split_threshold, split_threshold,
                               split_extra::none, output_executable, true},
                    split_case{"ManyWithLocalsOfTheirNames", 70000, split_threshold,
                               split_extra::named_locals, output_executable, true}),
    [](const testing::TestParamInfo<split_case> &p) { return std::string(p.param.name); });

}  // namespace

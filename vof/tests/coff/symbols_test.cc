// COFF symbol services: printing in the three modes (with auxiliary entries
// and the line listing), symbol information, native entries handed to the
// debug readers, storage-class changes, new symbols and local labels.
#include <cstdio>
#include <cstdlib>

#include "tests/support/param_name.h"
#include "vof/tests/coff/coff_fixtures.h"

using namespace coff_test;

namespace {

// The stream's buffer and size are sure to be current only after a flush or a close, so the string
// is made after fclose. The buffer belongs to the caller and has to be freed.
std::string printed(vof *file, asymbol *symbol, vof_print_symbol_type how) {
  char *text = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&text, &size);
  vof_print_symbol(file, stream, symbol, how);
  std::fclose(stream);
  std::string out(text, size);
  std::free(text);
  return out;
}

TEST(CoffPrint, AllModeWithAuxiliaryEntriesAndLines) {
  image img = sample_object();
  // main gets a second auxiliary entry; the entries after it move by one.
  img.symbols[1].aux = {aux_function(0, 0x10, 0, 7), aux_function(3, 0x20, 0x40, 4)};
  // Only entries with number 0 hold a symbol index; the others hold addresses such as 0x18, which
  // must stay as they are. The index of main, 2, is below the insertion point and stays, while
  // that of helper_function goes from 6 to 7.
  for (auto &s : img.sections[0].lines)
    if (s.number == 0 && s.address_or_symbol >= 6) ++s.address_or_symbol;
  // Every relocation in the sample names a symbol after main, so all of them move: printf from 11
  // to 12 and counter from 10 to 11.
  for (auto &r : img.sections[0].relocs) ++r.symbol;
  for (auto &r : img.sections[1].relocs) ++r.symbol;
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  // The type is printed in hexadecimal, but the class and the line-number field are decimal, so
  // 0x40 shows as 64. The listing gives the raw line numbers 1 and 2 without adding the function's
  // base line.
  EXPECT_EQ(printed(f.file(), f.symbol("main"), vof_print_symbol_all),
            "[  2](sec  1)(fl 0x00)(ty  20)(scl   2) (nx 2) 0x00000000 main\n"
            "AUX tagndx 0 ttlsiz 0x10 lnnos 0 next 7\n"
            "AUX tagndx 3 ttlsiz 0x20 lnnos 64 next 4\n"
            "main :\n"
            "   1 : 00000000\n"
            "   2 : 00000008");
}

TEST(CoffPrint, AuxiliaryLayoutsByClass) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  EXPECT_EQ(printed(f.file(), f.symbol("sample.c"), vof_print_symbol_all),
            "[  0](sec -2)(fl 0x00)(ty   0)(scl 103) (nx 1) 0x00000000 sample.c\nFile ");
  // A static symbol with a function type prints its entry as a function's.
  EXPECT_EQ(printed(f.file(), f.symbol("helper_function"), vof_print_symbol_all),
            "[  6](sec  1)(fl 0x00)(ty  20)(scl   3) (nx 1) 0x00000010 helper_function\n"
            "AUX tagndx 0 ttlsiz 0x10 lnnos 0 next 10\n"
            "helper_function :\n"
            "   1 : 00000010\n"
            "   2 : 00000018");
  // The value printed is the full address 0x20, although the symbol's own value is 0 relative to
  // .data.
  asymbol *counter = f.symbol("counter");
  EXPECT_EQ(printed(f.file(), counter, vof_print_symbol_all),
            "[ 10](sec  2)(fl 0x00)(ty   4)(scl   2) (nx 0) 0x00000020 counter");
  EXPECT_EQ(printed(f.file(), counter, vof_print_symbol_name), "counter");
  // In this mode the n stands for a native entry and the l for line numbers. counter has no lines,
  // so a blank takes the place of the l.
  EXPECT_EQ(printed(f.file(), counter, vof_print_symbol_more), "coff n  ");
  EXPECT_EQ(printed(f.file(), f.symbol("main"), vof_print_symbol_more), "coff n l");
}

// The third symbol is native entry 4, because the file symbol and main each have an auxiliary
// entry. It is picked by position since the sample has two symbols named .bf. Its end index lies
// inside the table and still has to be printed as the number 6.
TEST(CoffPrint, BlockEntryShowsEndIndex) {
  image img = sample_object();
  img.symbols[2].aux[0] = aux_block(10, 6);
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  asymbol *bf = f.symbols()[2];
  ASSERT_STREQ(bf->name, ".bf");
  EXPECT_EQ(printed(f.file(), bf, vof_print_symbol_all),
            "[  4](sec  1)(fl 0x00)(ty   0)(scl 101) (nx 1) 0x00000000 .bf\n"
            "AUX lnno 10 size 0x0 tagndx 0 endndx 6");
}

// This symbol has the same static class as helper_function but type 0, and that selects the
// section layout (length, relocations, lines) over the function layout.
TEST(CoffPrint, SectionSymbolAuxiliary) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  img.symbols.push_back({".text", 0, 1, 0, 3, {aux_section(4, 2, 1)}});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  EXPECT_EQ(printed(f.file(), f.symbols()[0], vof_print_symbol_all),
            "[  0](sec  1)(fl 0x00)(ty   0)(scl   3) (nx 1) 0x00000000 .text\n"
            "AUX scnlen 0x4 nreloc 2 nlnno 1");
}

// A symbol made by hand has no native entry to print, so the output falls back to the general form
// with value, flags, section and name. No symbols need to be read for this.
TEST(CoffPrint, SymbolWithoutNativeEntry) {
  opened f(sample_object().build());
  asymbol *symbol = coff_new_symbol(f.file());
  symbol->name = "made";
  symbol->section = vof_abs_section_ptr;
  symbol->value = 0x10;
  symbol->flags = SYM_GLOBAL;
  EXPECT_EQ(printed(f.file(), symbol, vof_print_symbol_all), "00000010 g       *ABS* g   made");
}

TEST(CoffNative, SymentAndAuxent) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  asymbol *main = f.symbol("main");
  coff_symbol_entry entry{};
  ASSERT_TRUE(vof_coff_get_syment(f.file(), main, &entry));
  EXPECT_EQ(entry.storage_class, COFF_C_EXT);
  EXPECT_EQ(entry.aux_count, 1);
  coff_aux_entry aux{};
  ASSERT_TRUE(vof_coff_get_auxent(f.file(), main, 0, &aux));
  EXPECT_EQ(aux.function_size, 0x10u);
  // In memory the end is a pointer to the entry of helper_function. Callers get it turned back
  // into 6, so they need not know about the pointer form.
  EXPECT_EQ(aux.end_index, 6u);  // a reference, reported as its index
  // main has one auxiliary entry, so 0 is the only valid index and 1 is the first to be refused.
  EXPECT_FALSE(vof_coff_get_auxent(f.file(), main, 1, &aux));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // A bare symbol belongs to no COFF file and has no native entry to hand out. The call must fail
  // with an error code instead of reading whatever lies around it.
  asymbol plain{};
  EXPECT_FALSE(vof_coff_get_syment(f.file(), &plain, &entry));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

TEST(CoffNative, SetClassCreatesEntryWhenMissing) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  // counter already has a native entry, so only its class changes in place.
  ASSERT_TRUE(vof_coff_set_symbol_class(f.file(), f.symbol("counter"), COFF_C_STAT));
  EXPECT_EQ(coff_symbol_from(f.symbol("counter"))->native->symbol.storage_class, COFF_C_STAT);
  asymbol *made = coff_new_symbol(f.file());
  made->section = f.section(".data");
  made->value = 4;
  // A symbol without a native entry gets one built from its section and value. .data is section 2
  // and starts at 0x20, so value 4 is stored as the address 0x24.
  ASSERT_TRUE(vof_coff_set_symbol_class(f.file(), made, COFF_C_LABEL));
  coff_native_entry *native = coff_symbol_from(made)->native;
  ASSERT_NE(native, nullptr);
  EXPECT_TRUE(native->is_symbol);
  EXPECT_EQ(native->symbol.storage_class, COFF_C_LABEL);
  EXPECT_EQ(native->symbol.section_number, 2);
  EXPECT_EQ(native->symbol.value, 0x24u);
  asymbol plain{};
  EXPECT_FALSE(vof_coff_set_symbol_class(f.file(), &plain, COFF_C_STAT));
}

TEST(CoffSymbols, DebugSymbolAndInfo) {
  opened f(sample_object().build());
  asymbol *debug = coff_new_debug_symbol(f.file(), nullptr, 0);
  ASSERT_NE(debug, nullptr);
  EXPECT_EQ(debug->section, vof_abs_section_ptr);
  EXPECT_EQ(debug->flags, SYM_DEBUGGING);
  coff_symbol *c = coff_symbol_from(debug);
  // Unlike a symbol from coff_new_symbol, a debugging symbol comes with its native entry already
  // attached.
  ASSERT_TRUE(c->native && c->native->is_symbol);
  ASSERT_TRUE(f.read_symbols());
  vof_symbol_info info{};
  vof_symbol_info_of(f.file(), f.symbol("main"), &info);
  // The letter is T for a symbol in a code section, in upper case because main is global, and U
  // for an undefined one.
  EXPECT_EQ(info.class_letter, 'T');
  vof_symbol_info_of(f.file(), f.symbol("printf"), &info);
  EXPECT_EQ(info.class_letter, 'U');
}

struct label_case {
  const char *name;
  bool local;
};

class CoffLocalLabel : public testing::TestWithParam<label_case> {};

TEST_P(CoffLocalLabel, OnlyDotL) {
  EXPECT_EQ(_vof_coff_is_local_label(nullptr, GetParam().name), GetParam().local);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoffLocalLabel,
                         testing::Values(label_case{".L12", true}, label_case{".Lfoo", true},
                                         label_case{"L.1", false}, label_case{".text", false},
                                         label_case{"Lx", false}),
                         testsupport::param_names(&label_case::name));

}  // namespace

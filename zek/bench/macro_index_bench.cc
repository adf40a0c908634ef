// Speed of macro expansion and of name-index probes: a macro expression
// expanded in full, a definition looked up in a large table, and names
// found (and not found) in a .zek_index and a .debug_names index of
// 100,000 names.  Prints thousands or millions of calls per second.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/bench/bench_timing.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_write.h"
#include "zek/dwarf/index_zek.h"
#include "zek/symtab/macroexp.h"
#include "zek/symtab/macrotab.h"

namespace {

const macro_definition *lookup(const char *name, void *file) {
  return lookup_macro_at(static_cast<macro_source_file *>(file), 1000000, name);
}

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 200000;
  const int names = 100000;

  macro_table *t = create_macro_table(nullptr, nullptr, nullptr);
  macro_source_file *main_file = macro_set_main(t, "bench.c");
  // A unit's worth of definitions, then the few the expression uses.
  for (int i = 0; i < 5000; ++i)
    define_object_macro(main_file, i + 1, ("CONFIG_" + std::to_string(i)).c_str(), "1");
  const char *ab[] = {"a", "b"};
  const char *x[] = {"x"};
  define_function_macro(main_file, 9000, "MAX", 2, ab, "((a) > (b) ? (a) : (b))");
  define_function_macro(main_file, 9001, "MIN", 2, ab, "((a) < (b) ? (a) : (b))");
  define_function_macro(main_file, 9002, "SQUARE", 1, x, "((x) * (x))");
  define_object_macro(main_file, 9003, "LIMIT", "CONFIG_17 + 100");
  const char *text = "MAX(p->len + LIMIT, MIN(q, SQUARE(r))) * CONFIG_4999";
  char *volatile sink = nullptr;
  double expand = mcalls_per_second(n, [&] {
    char *out = expand_all_macros(text, lookup, main_file);
    sink = out;
    delete[] out;
  });
  const macro_definition *volatile found = nullptr;
  double table_lookup =
      mcalls_per_second(n * 10, [&] { found = lookup("CONFIG_2500", main_file); });

  std::vector<std::string> symbols;
  for (int i = 0; i < names; ++i) symbols.push_back("symbol_" + std::to_string(i));
  mapped_symtab table;
  for (int i = 0; i < names; ++i)
    table.add_index_entry(symbols[i].c_str(), false, ZEK_INDEX_SYMBOL_KIND_FUNCTION, i % 30);
  data_buf cu_list, tu_list, addresses, symbol_table, pool, out;
  for (int i = 0; i < 30; ++i)
    cu_list.append_uint(8, false, i * 64), cu_list.append_uint(8, false, 64);
  table.write_hash_table(&symbol_table, &pool);
  write_zekindex_1(&out, cu_list, tu_list, addresses, symbol_table, pool);
  zek_index_contents contents;
  if (!decode_zek_index("bench", out.bytes(), false, nullptr, std::nullopt, 0, &contents)) return 1;
  long k = 0;
  std::optional<zek_index_cu_vector> volatile_vec;
  double zek_hit = mcalls_per_second(n * 10, [&] {
    volatile_vec = find_zek_index_slot(*contents.index, symbols[k++ % names].c_str());
  });
  double zek_miss = mcalls_per_second(
      n * 10, [&] { volatile_vec = find_zek_index_slot(*contents.index, "no_such_symbol"); });

  debug_names dn(true, false, {}, "bench");
  for (int i = 0; i < names; ++i)
    dn.insert(symbols[i].c_str(), DW_TAG_subprogram, i % 30, false, unit_kind::compile);
  dn.build();
  data_buf names_out;
  std::vector<uint64_t> offsets;
  for (int i = 0; i < 30; ++i) offsets.push_back(i * 64);
  dn.write(&names_out, offsets, {});
  std::vector<uint8_t> str(1, 0);
  str.insert(str.end(), dn.added_strings().bytes().begin(), dn.added_strings().bytes().end());
  mapped_debug_names map;
  if (!read_debug_names_section("bench", names_out.bytes(), true, str, &map)) return 1;
  std::optional<uint64_t> pos;
  k = 0;
  double names_hit = mcalls_per_second(
      n * 10, [&] { pos = find_debug_names_entries(map, symbols[k++ % names].c_str()); });
  double names_miss =
      mcalls_per_second(n * 10, [&] { pos = find_debug_names_entries(map, "no_such_symbol"); });

  std::printf("macro expand (%zu bytes of text): %.0f k/s\n", std::strlen(text), expand * 1000);
  std::printf("macro lookup among 5,000:        %.2f M/s\n", table_lookup);
  std::printf(".zek_index probe, found:         %.2f M/s\n", zek_hit);
  std::printf(".zek_index probe, absent:        %.2f M/s\n", zek_miss);
  std::printf(".debug_names lookup, found:      %.2f M/s\n", names_hit);
  std::printf(".debug_names lookup, absent:     %.2f M/s\n", names_miss);
  destroy_macro_table(t);
  return sink == nullptr && found == nullptr;
}

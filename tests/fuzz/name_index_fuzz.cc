// Fuzz entry point for the name-index readers and the macro expander.  The
// first byte picks the input: 0 a .zek_index, 1 a .debug_names section
// followed by its .debug_str (a 2-byte big-endian length gives the
// section's size), 2 macro definitions and a text (lines "NAME=TEXT" or
// "NAME(PARAMS)=TEXT", the last line expanded).  Every name of an index
// is looked up and its entries walked.  Refusals, complaints and ordinary
// errors are expected; a crash, an internal error or a sanitizer report
// is a finding.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_zek.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/macroexp.h"
#include "zek/symtab/macrotab.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct fuzz_ui {
  string_file out, err;
  ui console{stdin, stdout, stderr};
  fuzz_ui() {
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    set_current_ui(&console);
    main_ui = &console;
  }
};

void zek_index(std::span<const uint8_t> bytes) {
  zek_index_contents c;
  if (!decode_zek_index("fuzz", bytes, true, nullptr, std::nullopt, 1, &c)) return;
  read_zek_index_address_table(*c.index, c.comp_units.size(), [](uint64_t, uint64_t, uint32_t) {});
  for (uint32_t slot = 0; slot < c.index->symbol_count(); ++slot) {
    if (c.index->is_empty_slot(slot)) continue;
    const char *name = c.index->name_in_slot(slot);
    zek_index_symbol_iterator it(c.index.get(), c.comp_units.size(), c.type_units.size(), "fuzz",
                                 nullptr, index_block::global, index_var_domain, name);
    while (it.next()) {
    }
    if (auto vec = find_zek_index_slot(*c.index, name))
      zek_index_units_for_search(*c.index, *vec, index_functions_domain, c.comp_units.size(),
                                 "fuzz", [](size_t) {});
  }
  c.index->build_name_components();
  c.index->name_components_bounds("m", true);
}

void debug_names_index(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) return;
  size_t n = size_t{bytes[0]} << 8 | bytes[1];
  bytes = bytes.subspan(2);
  if (n > bytes.size()) n = bytes.size();
  mapped_debug_names map;
  if (!read_debug_names_section("fuzz", bytes.first(n), true, bytes.subspan(n), &map)) return;
  std::vector<std::pair<uint64_t, uint64_t>> units;
  debug_names_comp_units(map, 0x10000, &units);
  for (uint32_t i = 0; i < map.name_count; ++i) {
    try {
      std::string name = map.name_in_slot(i);
      debug_names_iterator it(map, find_debug_names_entries(map, name.c_str()), nullptr,
                              index_block::static_block, index_var_domain, index_all_domain);
      while (it.next()) {
      }
    } catch (const zek_exception_error &) {
    }
    debug_names_iterator it(map, find_debug_names_entries_by_index(map, i), nullptr,
                            index_block::any, index_all_domain, index_types_domain);
    while (it.next()) {
    }
  }
}

const macro_definition *lookup(const char *name, void *file) {
  return lookup_macro_at(static_cast<macro_source_file *>(file), 1000, name);
}

void macros(std::span<const uint8_t> bytes) {
  std::string text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
  if (text.find('\0') != std::string::npos) return;
  std::unique_ptr<macro_table, void (*)(macro_table *)> t(
      create_macro_table(nullptr, nullptr, nullptr), destroy_macro_table);
  macro_source_file *file = macro_set_main(t.get(), "fuzz.c");
  size_t start = 0;
  int line = 1;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1, ++line) {
    std::string def = text.substr(start, nl - start);
    size_t eq = def.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    std::string head = def.substr(0, eq);
    std::string body = def.substr(eq + 1);
    size_t paren = head.find('(');
    if (paren == std::string::npos) {
      define_object_macro(file, line, head.c_str(), body.c_str());
      continue;
    }
    std::vector<std::string> params;
    std::string list = head.substr(paren + 1);
    for (size_t p = 0, c; p <= list.size(); p = c + 1) {
      c = list.find_first_of(",)", p);
      if (c == std::string::npos) c = list.size();
      if (c > p) params.push_back(list.substr(p, c - p));
    }
    std::vector<const char *> names;
    for (const std::string &p : params) names.push_back(p.c_str());
    define_function_macro(file, line, head.substr(0, paren).c_str(), static_cast<int>(names.size()),
                          names.data(), body.c_str());
  }
  try {
    std::unique_ptr<char[]> out(expand_all_macros(text.c_str() + start, lookup, file));
  } catch (const zek_exception_error &) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_ui *ui_state = new fuzz_ui;
  (void)ui_state;
  if (size == 0) return 0;
  std::span<const uint8_t> rest(data + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0:
        zek_index(rest);
        break;
      case 1:
        debug_names_index(rest);
        break;
      default:
        macros(rest);
        break;
    }
  } catch (const zek_exception_error &) {
  }
  return 0;
}

// The symbol queries: functions, variables, types and modules found by the
// symbol search, grouped by source file, and the line table of a file.
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/symbol_search.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zeksupport/errors.h"

// Turns MI options into search criteria, runs one search and writes its hits to current_uiout as
// nested lists. The four plain queries pass through symbol_info_command to symbol_info, the two
// module queries through module_symbols_command, and both routes end in the same file and symbol
// writers. Groups are formed by walking runs of adjacent entries, so they depend on the order in
// which the search returns its hits. The line listing stands apart and writes the address and line
// pairs of one source file.
static const char zek_source_file[] = "zek/mi/mi-symbol-cmds";

namespace {

// A zero line is left out instead of reported. Type and description are added just for functions
// and variables, so a types or modules reply carries at most line and name.
void output_debug_symbol(ui_out *out, symbol_search_kind kind, const found_symbol &found) {
  ui_out_emit_tuple tuple(out, nullptr);
  if (found.line != 0) out->unsigned_field("line", found.line);
  out->string_field("name", found.name.c_str());
  if (kind == symbol_search_kind::functions || kind == symbol_search_kind::variables) {
    out->string_field("type", found.sym.type().text().c_str());
    out->string_field("description", found_symbol_description(found, kind).c_str());
  }
}

// A null file still yields both fields, as empty strings, so every group has the same shape.
void output_file(ui_out *out, source_file file) {
  out->string_field("filename", file ? file.display_name() : "");
  out->string_field("fullname", file ? file.full_path() : "");
}

void symbol_info(symbol_search_kind kind, const char *name, const char *type, bool exclude,
                 size_t max) {
  symbol_search_result found = search_symbols(kind, name, type, exclude, max);
  ui_out *out = current_uiout;
  ui_out_emit_tuple symbols(out, "symbols");
  const std::vector<found_symbol> &debug = found.debug;
  if (!debug.empty()) {
    ui_out_emit_list list(out, "debug");
    for (size_t i = 0; i < debug.size();) {
      // The file of the entry at i is the group key, and the inner loop moves the same i past the
      // whole run. Files A, A, B give two groups, while A, B, A would give three, since nothing is
      // sorted here. The inner loop takes at least the entry that set the key, which is what lets
      // the outer loop end.
      source_file st = debug[i].file;
      ui_out_emit_tuple file(out, nullptr);
      output_file(out, st);
      ui_out_emit_list in_file(out, "symbols");
      for (; i < debug.size() && debug[i].file == st; ++i) output_debug_symbol(out, kind, debug[i]);
    }
  }
  if (!found.nondebug.empty()) {
    ui_out_emit_list nondebug(out, "nondebug");
    for (const found_minimal_symbol &m : found.nondebug) {
      // Checked before the tuple opens, so an entry without a known section raises before any of
      // its fields are written.
      if (!m.section_known)
        raise_internal_error(zek_source_file, __LINE__, "Section index is uninitialized");
      ui_out_emit_tuple tuple(out, nullptr);
      out->address_field("address", m.address_bits, m.address);
      out->string_field("name", m.name.c_str());
    }
  }
}

void symbol_info_command(const char *prefix, symbol_search_kind kind, char **argv, int argc,
                         bool with_type_and_nondebug) {
  enum { INCLUDE_NONDEBUG, TYPE, NAME, MAX };
  // Both tables share the enumerators, so one switch serves them. With the short table neither
  // INCLUDE_NONDEBUG nor TYPE can come back, so exclude stays true and type stays null.
  static const mi_option full[] = {{"-include-nondebug", INCLUDE_NONDEBUG, 0},
                                   {"-type", TYPE, 1},
                                   {"-name", NAME, 1},
                                   {"-max-results", MAX, 1},
                                   {nullptr, 0, 0}};
  static const mi_option short_table[] = {
      {"-name", NAME, 1}, {"-max-results", MAX, 1}, {nullptr, 0, 0}};
  const char *name = nullptr, *type = nullptr;
  bool exclude = true;
  // Converting -1 to size_t gives its largest value, so without -max-results there is in effect no
  // limit.
  size_t max = static_cast<size_t>(-1);
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict(prefix, argc, argv, with_type_and_nondebug ? full : short_table,
                               &oind, &oarg);
    if (opt < 0) break;
    switch (opt) {
      case INCLUDE_NONDEBUG:
        exclude = false;
        break;
      case TYPE:
        type = oarg;
        break;
      case NAME:
        name = oarg;
        break;
      case MAX:
        max = mi_read_max_results(oarg);
        break;
    }
  }
  symbol_info(kind, name, type, exclude, max);
}

void module_symbols_command(const char *prefix, symbol_search_kind kind, char **argv, int argc) {
  enum { MODULE, TYPE, NAME };
  static const mi_option opts[] = {
      {"-module", MODULE, 1}, {"-type", TYPE, 1}, {"-name", NAME, 1}, {nullptr, 0, 0}};
  const char *module = nullptr, *type = nullptr, *name = nullptr;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict(prefix, argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == MODULE) module = oarg;
    if (opt == TYPE) type = oarg;
    if (opt == NAME) name = oarg;
  }
  std::vector<found_module_symbol> found = search_symbols_of_modules(module, name, type, kind);
  ui_out *out = current_uiout;
  ui_out_emit_list symbols(out, "symbols");
  for (size_t i = 0; i < found.size();) {
    zek_assert_as(bool(found[i].module), "iter->first.symbol != nullptr");
    symbol_ref mod = found[i].module;
    ui_out_emit_tuple tuple(out, nullptr);
    out->string_field("module", found[i].module_name.c_str());
    ui_out_emit_list files(out, "files");
    // Three nested loops advance one index. The innermost tests the module as well as the file,
    // because two modules can have members in the same file; without that test the second module's
    // members would be listed under the first.
    while (i < found.size() && found[i].module == mod) {
      zek_assert_as(bool(found[i].member.sym), "iter->second.symbol != nullptr");
      source_file st = found[i].member.file;
      ui_out_emit_tuple file(out, nullptr);
      output_file(out, st);
      ui_out_emit_list list(out, "symbols");
      for (; i < found.size() && found[i].module == mod && found[i].member.file == st; ++i)
        output_debug_symbol(out, kind, found[i].member);
    }
  }
}

}  // namespace

void mi_symbol_info_functions_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-functions", symbol_search_kind::functions, argv, argc, true);
}
void mi_symbol_info_variables_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-variables", symbol_search_kind::variables, argv, argc, true);
}
void mi_symbol_info_types_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-types", symbol_search_kind::types, argv, argc, false);
}
void mi_symbol_info_modules_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-modules", symbol_search_kind::modules, argv, argc, false);
}
void mi_symbol_info_module_functions_handler(const char *, char **argv, int argc) {
  module_symbols_command("-symbol-info-module-functions", symbol_search_kind::functions, argv,
                         argc);
}
void mi_symbol_info_module_variables_handler(const char *, char **argv, int argc) {
  module_symbols_command("-symbol-info-module-variables", symbol_search_kind::variables, argv,
                         argc);
}

void mi_symbol_list_lines_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-symbol-list-lines: Usage: SOURCE_FILENAME");
  std::vector<line_table_entry> entries;
  int bits = 32;
  // The width starts at 32 and the lookup may replace it through the pointer. An unknown file
  // raises before the list is opened, so a failed query writes no partial reply.
  if (!source_file_lines(argv[0], &entries, &bits))
    raise_error("-symbol-list-lines: Unknown source file name.");
  ui_out *out = current_uiout;
  ui_out_emit_list lines(out, "lines");
  for (const line_table_entry &e : entries) {
    ui_out_emit_tuple tuple(out, nullptr);
    out->address_field("pc", bits, e.pc);
    out->signed_field("line", e.line);
  }
}

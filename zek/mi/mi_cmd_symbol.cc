// The symbol queries: functions, variables, types and modules found by the
// symbol search, grouped by source file, and the line table of a file.
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/value_display.h"
#include "zek/arch/arch.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab_search.h"
#include "zek/arch/frame_print.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/mi/mi-symbol-cmds";

namespace {

void output_debug_symbol(ui_out *out, search_domain kind, symbol *sym, int block) {
  ui_out_emit_tuple tuple(out, nullptr);
  if (sym->line != 0) out->unsigned_field("line", sym->line);
  out->string_field("name", symbol_print_name(sym));
  if (kind == FUNCTIONS_DOMAIN || kind == VARIABLES_DOMAIN) {
    out->string_field("type", type_text(symbol_type(sym)).c_str());
    out->string_field("description", symbol_to_info_string(sym, block, kind).c_str());
  }
}

void symbol_info(search_domain kind, const char *name, const char *type, bool exclude, size_t max) {
  global_symbol_searcher searcher(kind, name);
  searcher.type_pattern = type;
  searcher.exclude_minsyms = exclude;
  searcher.max_search_results = max;
  std::vector<symbol_search> found = searcher.search();
  ui_out *out = current_uiout;
  ui_out_emit_tuple symbols(out, "symbols");
  size_t i = 0;
  if (i < found.size() && found[i].msymbol.minsym == nullptr) {
    ui_out_emit_list debug(out, "debug");
    while (i < found.size() && found[i].msymbol.minsym == nullptr) {
      symtab *st = found[i].sym->sym_symtab;
      ui_out_emit_tuple file(out, nullptr);
      out->string_field("filename", st ? symtab_display_file_name(st) : "");
      out->string_field("fullname", st ? symtab_full_path(st) : "");
      ui_out_emit_list list(out, "symbols");
      for (;
           i < found.size() && found[i].msymbol.minsym == nullptr && found[i].sym->sym_symtab == st;
           ++i)
        output_debug_symbol(out, kind, found[i].sym, found[i].block);
    }
  }
  if (i < found.size()) {
    ui_out_emit_list nondebug(out, "nondebug");
    for (; i < found.size(); ++i) {
      const bound_minimal_symbol &m = found[i].msymbol;
      zek_assert_as(m.minsym != nullptr, "symbols[i].msymbol.minsym != nullptr");
      if (m.minsym->section_index < 0)
        raise_internal_error(zek_source_file, __LINE__, "Section index is uninitialized");
      uint64_t address = m.minsym->address;
      if (static_cast<size_t>(m.minsym->section_index) < m.of->section_offsets.size())
        address += m.of->section_offsets[static_cast<size_t>(m.minsym->section_index)];
      ui_out_emit_tuple tuple(out, nullptr);
      out->address_field("address", zekarch_addr_bit(m.of->arch), address);
      out->string_field("name", msymbol_print_name(m.minsym));
    }
  }
}

void symbol_info_command(const char *prefix, search_domain kind, char **argv, int argc,
                         bool with_type_and_nondebug) {
  enum { INCLUDE_NONDEBUG, TYPE, NAME, MAX };
  static const mi_option full[] = {{"-include-nondebug", INCLUDE_NONDEBUG, 0},
                                   {"-type", TYPE, 1},
                                   {"-name", NAME, 1},
                                   {"-max-results", MAX, 1},
                                   {nullptr, 0, 0}};
  static const mi_option short_table[] = {
      {"-name", NAME, 1}, {"-max-results", MAX, 1}, {nullptr, 0, 0}};
  const char *name = nullptr, *type = nullptr;
  bool exclude = true;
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

void module_symbols_command(const char *prefix, search_domain kind, char **argv, int argc) {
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
  std::vector<module_symbol_search> found = search_module_symbols(module, name, type, kind);
  ui_out *out = current_uiout;
  ui_out_emit_list symbols(out, "symbols");
  for (size_t i = 0; i < found.size();) {
    zek_assert_as(found[i].module.sym != nullptr, "iter->first.symbol != nullptr");
    symbol *mod = found[i].module.sym;
    ui_out_emit_tuple tuple(out, nullptr);
    out->string_field("module", symbol_print_name(mod));
    ui_out_emit_list files(out, "files");
    while (i < found.size() && found[i].module.sym == mod) {
      zek_assert_as(found[i].symbol.sym != nullptr, "iter->second.symbol != nullptr");
      symtab *st = found[i].symbol.sym->sym_symtab;
      ui_out_emit_tuple file(out, nullptr);
      out->string_field("filename", st ? symtab_display_file_name(st) : "");
      out->string_field("fullname", st ? symtab_full_path(st) : "");
      ui_out_emit_list list(out, "symbols");
      for (;
           i < found.size() && found[i].module.sym == mod && found[i].symbol.sym->sym_symtab == st;
           ++i)
        output_debug_symbol(out, kind, found[i].symbol.sym, found[i].symbol.block);
    }
  }
}

}  // namespace

void mi_symbol_info_functions_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-functions", FUNCTIONS_DOMAIN, argv, argc, true);
}
void mi_symbol_info_variables_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-variables", VARIABLES_DOMAIN, argv, argc, true);
}
void mi_symbol_info_types_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-types", TYPES_DOMAIN, argv, argc, false);
}
void mi_symbol_info_modules_handler(const char *, char **argv, int argc) {
  symbol_info_command("-symbol-info-modules", MODULES_DOMAIN, argv, argc, false);
}
void mi_symbol_info_module_functions_handler(const char *, char **argv, int argc) {
  module_symbols_command("-symbol-info-module-functions", FUNCTIONS_DOMAIN, argv, argc);
}
void mi_symbol_info_module_variables_handler(const char *, char **argv, int argc) {
  module_symbols_command("-symbol-info-module-variables", VARIABLES_DOMAIN, argv, argc);
}

void mi_symbol_list_lines_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-symbol-list-lines: Usage: SOURCE_FILENAME");
  symtab *st = find_symtab_by_file_name(argv[0]);
  if (!st) raise_error("-symbol-list-lines: Unknown source file name.");
  ui_out *out = current_uiout;
  ui_out_emit_list lines(out, "lines");
  if (!st->lines) return;
  zekarch *arch =
      st->compunit && st->compunit->objfile_owner ? st->compunit->objfile_owner->arch : nullptr;
  int bits = arch ? zekarch_addr_bit(arch) : 32;
  for (int i = 0; i < st->lines->nitems; ++i) {
    ui_out_emit_tuple tuple(out, nullptr);
    out->address_field("pc", bits, st->lines->item[i].pc);
    out->signed_field("line", st->lines->item[i].line);
  }
}

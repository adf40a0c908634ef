// The "<symbol+offset>" form of addresses from function and minimal
// symbols and its two print settings; "info symbol" and "info address"
// are in address_info.cc.
#include "zek/value/symbolic_address.h"
#include "zek/support/session_reset.h"

#include <climits>
#include <cstring>
#include <utility>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm_symbols.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/ui.h"
#include "zek/value/demangle_flags.h"
#include "zeksupport/errors.h"

symbolic_address_settings symbolic_address_config;

static const char *symbol_name_for(const symbol *sym, bool do_demangle) {
  if ((do_demangle || asm_demangle()) && demangle()) return symbol_source_name(sym);
  return sym->linkage_name;
}

static const char *msymbol_name_for(const minimal_symbol *msym, bool do_demangle) {
  if ((do_demangle || asm_demangle()) && demangle()) return msymbol_print_name(msym);
  return msym->linkage_name;
}

bool minimal_symbol_starting_at(CORE_ADDR addr, std::string *print_name, type **symbol_type) {
  bound_minimal_symbol msymbol =
      symbol_lookup_hooks().minimal_symbol_at_pc_in_section(addr, nullptr);
  if (!msymbol.minsym ||
      symbol_lookup_hooks().get_msymbol_address(msymbol.of, msymbol.minsym) != addr)
    return false;
  *print_name = msymbol_name_for(msymbol.minsym, true);
  block_symbol found = symbol_lookup_hooks().lookup_symbol_in_scope(
      msymbol_print_name(msymbol.minsym), nullptr, VAR_DOMAIN);
  *symbol_type = found.sym ? found.sym->sym_type : nullptr;
  return true;
}

static bool is_text_type(minimal_symbol_type t) {
  return t == mst_text || t == mst_text_gnu_ifunc || t == mst_file_text;
}

int build_address_symbolic(zekarch *, CORE_ADDR addr, bool do_demangle, bool prefer_sym_over_minsym,
                           address_symbolic *out) {
  out->unmapped = false;
  obj_section *section = nullptr;
  if (symbol_lookup_hooks().overlay_debugging()) {
    section = symbol_lookup_hooks().overlay_section_at_pc(addr);
    if (symbol_lookup_hooks().pc_in_overlay_load_range(addr, section)) {
      out->unmapped = true;
      addr = symbol_lookup_hooks().overlay_run_address(addr, section);
    }
  }

  bound_minimal_symbol msymbol =
      symbol_lookup_hooks().minimal_symbol_at_pc_in_section(addr, section);
  symbol *function = block_containing_function(symbol_lookup_hooks().block_at_pc(addr));

  const char *name = nullptr;
  CORE_ADDR name_location = 0;
  if (function) {
    name_location = function->value.blk ? function->value.blk->start : 0;
    name = symbol_name_for(function, do_demangle);
  }

  // A sized data symbol of size zero says nothing about what follows it.
  if (msymbol.minsym && msymbol.minsym->has_size && msymbol.minsym->size == 0 &&
      !is_text_type(msymbol.minsym->type))
    msymbol.minsym = nullptr;

  if (msymbol.minsym) {
    CORE_ADDR msym_addr = symbol_lookup_hooks().get_msymbol_address(msymbol.of, msymbol.minsym);
    if (!function || (!prefer_sym_over_minsym && msym_addr == addr && name_location != addr)) {
      name_location = msym_addr;
      name = msymbol_name_for(msymbol.minsym, do_demangle);
      function = nullptr;
    }
  }
  if (!name) return 1;

  // Too far past the symbol; the sum may wrap, and then no limit applies.
  CORE_ADDR limit =
      name_location + static_cast<CORE_ADDR>(symbolic_address_config.max_symbolic_offset);
  if (limit > name_location && addr > limit) return 1;

  out->offset = static_cast<int>(static_cast<int64_t>(addr - name_location));
  out->name = name;
  out->filename.clear();
  out->line = -1;
  if (symbolic_address_config.print_symbol_filename) {
    symtab_and_line sal = symbol_lookup_hooks().find_line_at_pc_in_section(addr, section, 0);
    if (sal.st) {
      const char *file = symbol_lookup_hooks().symtab_display_file_name(sal.st);
      out->filename = file ? file : "";
      out->line = sal.line;
    }
  }
  return 0;
}

bool print_address_symbolic_part(zekarch *arch, CORE_ADDR addr, ui_file *stream, bool do_demangle,
                                 const char *leadin) {
  address_symbolic form;
  if (build_address_symbolic(arch, addr, do_demangle, false, &form)) return false;
  puts_paged(leadin, stream);
  puts_paged(form.unmapped ? "<*" : "<", stream);
  puts_styled_paged(form.name.c_str(), function_name_style().style(), stream);
  if (form.offset) printf_paged(stream, "%+d", form.offset);
  if (symbolic_address_config.print_symbol_filename && !form.filename.empty()) {
    puts_paged(form.line == -1 ? " in " : " at ", stream);
    puts_styled_paged(form.filename.c_str(), file_name_style().style(), stream);
    if (form.line != -1) printf_paged(stream, ":%d", form.line);
  }
  puts_paged(form.unmapped ? "*>" : ">", stream);
  return true;
}

const char *address_text(zekarch *arch, CORE_ADDR addr) {
  return target_address_string(arch ? zekarch_addr_bit(arch) : 64, addr);
}

void print_address_with_symbol(zekarch *arch, CORE_ADDR addr, ui_file *stream) {
  puts_styled_paged(address_text(arch, addr), address_style(), stream);
  print_address_symbolic_part(arch, addr, stream, asm_demangle(), " ");
}

bool print_address_maybe_demangled(const value_print_options *opts, zekarch *arch, CORE_ADDR addr,
                                   ui_file *stream, bool do_demangle) {
  if (opts->addresses) {
    puts_styled_paged(address_text(arch, addr), address_style(), stream);
    print_address_symbolic_part(arch, addr, stream, do_demangle, " ");
    return true;
  }
  return print_address_symbolic_part(arch, addr, stream, do_demangle, "");
}

static void show_max_symbolic_offset(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The largest offset that will be printed in <symbol+1234> form is %s.\n",
               value);
}

static void show_print_symbol_filename(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of source filename and line number with <symbol> is %s.\n", value);
}

void _initialize_symbolic_address() {
  add_setshow_uinteger_setting(
      "max-symbolic-offset", class_none, &symbolic_address_config.max_symbolic_offset,
      "Set the largest offset that will be printed in <SYMBOL+1234> form.",
      "Show the largest offset that will be printed in <SYMBOL+1234> form.",
      "Tell ZEK to only display the symbolic form of an address if the\noffset between the "
      "closest earlier symbol and the address is less than\nthe specified maximum offset.  The "
      "default is \"unlimited\", which tells ZEK\nto always print the symbolic form of an "
      "address if any symbol precedes\nit.  Zero is equivalent to \"unlimited\".",
      nullptr, show_max_symbolic_offset, &cli_lists.setprintlist, &cli_lists.showprintlist);
  add_setshow_boolean_setting(
      "symbol-filename", class_none, &symbolic_address_config.print_symbol_filename,
      "Set printing of source filename and line number with <SYMBOL>.",
      "Show printing of source filename and line number with <SYMBOL>.", nullptr, nullptr,
      show_print_symbol_filename, &cli_lists.setprintlist, &cli_lists.showprintlist);
}

namespace {

// The instruction printer asks for symbolic addresses through these answers.
class symbolic_address_answers : public disasm_symbols {
 public:
  void print_address(zekarch *arch, CORE_ADDR addr, ui_file *stream) override {
    print_address_with_symbol(arch, addr, stream);
  }
  bool function_and_offset(zekarch *arch, CORE_ADDR addr, bool prefer_sym_over_minsym,
                           std::string *name, int *offset) override {
    address_symbolic form;
    if (build_address_symbolic(arch, addr, false, prefer_sym_over_minsym, &form) != 0) return false;
    *name = std::move(form.name);
    *offset = form.offset;
    return true;
  }
};

}  // namespace

void _install_symbolic_address() {
  register_session_snapshot(symbolic_address_config);
  static symbolic_address_answers answers;
  install_disasm_symbols(answers);
}

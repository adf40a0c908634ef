// "info symbol" and "info address": what symbol an address is in, and where
// a symbol's value is kept, in the words of its address class.
#include "zek/value/address_info.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/printcmd";

// ---- info symbol

static void info_symbol_command(const char *arg, int) {
  if (!arg || !*arg) error_argument_required("address");
  CORE_ADDR addr = parse_eval_to_address(arg);
  bool several = symbol_lookup_hooks().program_space_objfile_count() > 1;
  bool matched = false;
  for (obj_section *osect : symbol_lookup_hooks().program_space_sections()) {
    CORE_ADDR sect_addr = symbol_lookup_hooks().overlay_run_address(addr, osect);
    if (sect_addr < osect->addr || sect_addr >= osect->endaddr) continue;
    bound_minimal_symbol msym =
        symbol_lookup_hooks().minimal_symbol_at_pc_in_section(sect_addr, osect);
    if (!msym.minsym) continue;
    matched = true;
    zek_assert_as(osect->of && symbol_lookup_hooks().objfile_name(osect->of),
                  "osect->objfile && objfile_name(osect->objfile)");
    uint32_t offset = static_cast<uint32_t>(
        sect_addr - symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym));
    std::string loc = msymbol_print_name(msym.minsym);
    if (offset) loc += " + " + std::to_string(offset);
    const char *mapped =
        symbol_lookup_hooks().overlay_section_is_mapped(osect) ? "mapped" : "unmapped";
    const char *sec = osect->name;
    const char *file = symbol_lookup_hooks().objfile_name(osect->of);
    bool in_load = symbol_lookup_hooks().pc_in_overlay_load_range(addr, osect);
    bool overlay = symbol_lookup_hooks().is_overlay_section(osect);
    if (several) {
      if (in_load && overlay)
        stdout_printf_paged("%s in load address range of %s overlay section %s of %s\n",
                            loc.c_str(), mapped, sec, file);
      else if (in_load)
        stdout_printf_paged("%s in load address range of section %s of %s\n", loc.c_str(), sec,
                            file);
      else if (overlay)
        stdout_printf_paged("%s in %s overlay section %s of %s\n", loc.c_str(), mapped, sec, file);
      else
        stdout_printf_paged("%s in section %s of %s\n", loc.c_str(), sec, file);
    } else {
      if (in_load && overlay)
        stdout_printf_paged("%s in load address range of %s overlay section %s\n", loc.c_str(),
                            mapped, sec);
      else if (in_load)
        stdout_printf_paged("%s in load address range of section %s\n", loc.c_str(), sec);
      else if (overlay)
        stdout_printf_paged("%s in %s overlay section %s\n", loc.c_str(), mapped, sec);
      else
        stdout_printf_paged("%s in section %s\n", loc.c_str(), sec);
    }
  }
  if (!matched) stdout_printf_paged("No symbol matches %s.\n", arg);
}

// ---- info address

static void print_overlay_addition(zekarch *arch, obj_section *section, CORE_ADDR addr) {
  if (!section || !symbol_lookup_hooks().is_overlay_section(section)) return;
  stdout_printf_paged(",\n -- loaded at ");
  puts_styled_paged(address_text(arch, symbol_lookup_hooks().overlay_load_address(addr, section)),
                    address_style(), zek_stdout);
  stdout_printf_paged(" in overlay section %s", section->name);
}

static void print_static_address(zekarch *arch, CORE_ADDR addr) {
  puts_styled_paged(address_text(arch, addr), address_style(), zek_stdout);
  print_overlay_addition(arch, symbol_lookup_hooks().find_pc_section(addr), addr);
}

static void info_address_command(const char *exp, int) {
  if (!exp || !*exp) raise_error("Argument required.");

  CORE_ADDR context_pc = 0;
  const block *scope = nullptr;
  if (frame_info *frame = selected_frame_if_frames()) scope = get_frame_block(frame, &context_pc);
  block_symbol found = symbol_lookup_hooks().lookup_symbol_in_scope(exp, scope, VAR_DOMAIN);
  symbol *sym = found.sym;
  zekarch *arch = current_architecture();

  if (!sym) {
    bound_minimal_symbol msym = symbol_lookup_hooks().lookup_minimal_symbol_by_name(exp);
    if (!msym.minsym) raise_error("No symbol \"%s\" in current context.", exp);
    CORE_ADDR addr = symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym);
    stdout_printf_paged("Symbol \"");
    puts_paged(msymbol_print_name(msym.minsym), zek_stdout);
    stdout_printf_paged("\" is at ");
    puts_styled_paged(address_text(arch, addr), address_style(), zek_stdout);
    stdout_printf_paged(" in a file compiled without debugging");
    print_overlay_addition(arch, msym.minsym->section, addr);
    stdout_printf_paged(".\n");
    return;
  }

  stdout_printf_paged("Symbol \"");
  puts_paged(symbol_source_name(sym), zek_stdout);
  stdout_printf_paged("\" is ");
  if (sym->impl().ops_computed && sym->impl().ops_computed->describe_location) {
    sym->impl().ops_computed->describe_location(sym, context_pc, zek_stdout);
    stdout_printf_paged(".\n");
    return;
  }
  switch (sym->aclass()) {
    case LOC_CONST:
    case LOC_CONST_BYTES:
      stdout_printf_paged("constant");
      break;
    case LOC_LABEL:
      stdout_printf_paged("a label at address ");
      print_static_address(arch, sym->value.address);
      break;
    case LOC_STATIC:
      stdout_printf_paged("static storage at address ");
      print_static_address(arch, sym->value.address);
      break;
    case LOC_REGISTER:
    case LOC_REGPARM_ADDR: {
      int regno =
          sym->impl().ops_register ? sym->impl().ops_register->register_number(sym, arch) : -1;
      const char *regname =
          arch->register_name && regno >= 0 ? arch->register_name(arch, regno) : "?";
      if (sym->aclass() == LOC_REGPARM_ADDR)
        stdout_printf_paged("address of an argument in register %s", regname);
      else if (sym->is_argument)
        stdout_printf_paged("an argument in register %s", regname);
      else
        stdout_printf_paged("a variable in register %s", regname);
      break;
    }
    case LOC_ARG:
      stdout_printf_paged("an argument at offset %ld", static_cast<long>(sym->value.ivalue));
      break;
    case LOC_REF_ARG:
      stdout_printf_paged("a reference argument at offset %ld",
                          static_cast<long>(sym->value.ivalue));
      break;
    case LOC_LOCAL:
      stdout_printf_paged("a local variable at frame offset %ld",
                          static_cast<long>(sym->value.ivalue));
      break;
    case LOC_TYPEDEF:
      stdout_printf_paged("a typedef");
      break;
    case LOC_BLOCK:
      stdout_printf_paged("a function at address ");
      print_static_address(arch, sym->value.blk ? sym->value.blk->start : 0);
      break;
    case LOC_UNRESOLVED: {
      bound_minimal_symbol msym =
          symbol_lookup_hooks().lookup_minimal_symbol_by_name(sym->linkage_name);
      if (!msym.minsym) {
        stdout_printf_paged("unresolved");
      } else {
        stdout_printf_paged("static storage at address ");
        print_static_address(arch, symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym));
      }
      break;
    }
    case LOC_OPTIMIZED_OUT:
      stdout_printf_paged("optimized out");
      break;
    case LOC_COMPUTED:
      raise_internal_error(zek_source_file, __LINE__, "LOC_COMPUTED variable missing a method");
    default:
      stdout_printf_paged("of unknown (botched) type");
      break;
  }
  stdout_printf_paged(".\n");
}

void _initialize_address_info() {
  add_info_command("address", info_address_command,
                   "Describe where symbol SYM is stored.\nUsage: info address SYM");
  add_info_command("symbol", info_symbol_command,
                   "Describe what symbol is at location ADDR.\nUsage: info symbol ADDR\nOnly for "
                   "symbols with fixed locations (global or static scope).");
}

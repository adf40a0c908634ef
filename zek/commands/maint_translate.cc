// "maintenance translate-address": an address, or a section and an address,
// to the minimal symbol there.
#include "zek/commands/maint_translate.h"

#include <cctype>
#include <cstring>

#include "zek/cli/cli_cmds.h"
#include "zek/lang/demangle.h"
#include "zek/support/pager.h"
#include "zek/symtab/symtab.h"
#include "zek/types/type_hooks.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/symbol_address.h"

// Assertions name the maintenance commands' file, as the other
// maintenance commands do.
static const char zek_source_file[] = "zek/maint";

void maintenance_translate_address(const char *arg, int) {
  if (!arg || !*arg) raise_error("requires argument (address or section + address)");
  const char *p = arg;
  obj_section *section = nullptr;
  if (!std::isdigit(static_cast<unsigned char>(*p))) {
    const char *word = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    size_t length = size_t(p - word);
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) raise_error("Need to specify section name and address");
    // The first section whose name begins with the word.
    for (obj_section *candidate : program_space_sections())
      if (candidate->name && std::strncmp(candidate->name, word, length) == 0) {
        section = candidate;
        break;
      }
    if (!section) raise_error("Unknown section %s.", arg);
  }
  uint64_t address = parse_eval_to_address(p);
  bound_minimal_symbol found = minimal_symbol_at_pc_in_section(address, section);
  if (!found.minsym) {
    if (section)
      stdout_printf_paged("no symbol at %s:%s\n", section->name, prefixed_hex_string(address));
    else
      stdout_printf_paged("no symbol at %s\n", prefixed_hex_string(address));
    return;
  }
  const minimal_symbol *msym = found.minsym;
  const char *name = demangle() ? msymbol_print_name(msym) : msym->linkage_name;
  const char *offset = unsigned_decimal_string(address - get_msymbol_address(found.of, msym));
  obj_section *in = msym->section;
  if (!in) {
    stdout_printf_paged("%s + %s\n", name, offset);
    return;
  }
  zek_assert_as(in->name, "sect->the_vof_section && sect->the_vof_section->name");
  zek_assert_as(in->of && !in->of->name.empty(), "sect->objfile && objfile_name (sect->objfile)");
  if (program_space_objfile_count() > 1)
    stdout_printf_paged("%s + %s in section %s of %s\n", name, offset, in->name,
                        objfile_name(in->of));
  else
    stdout_printf_paged("%s + %s in section %s\n", name, offset, in->name);
}

void _initialize_maint_translate() {
  add_command("translate-address", class_internals, maintenance_translate_address,
              "Translate a section name and address to a symbol.", &cli_lists.maintenancelist);
}

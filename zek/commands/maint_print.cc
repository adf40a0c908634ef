// "maintenance info sections", "maintenance print type" and "maintenance
// print statistics": the sections of the executable, its objfiles and the
// core file, a type's raw chain, and the objfiles' reading statistics.
#include "zek/commands/maint_print.h"

#include <cmath>
#include <cstring>
#include <string>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/symtab/maint_symtab.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/corefile.h"
#include "zek/target/exec.h"
#include "zek/types/builtin_types.h"
#include "zek/value/eval.h"
#include "zek/value/exp_opcode.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/maint";

namespace {

struct section_flag_word {
  uint32_t bit;
  const char *word;
};

// In the order the words are printed.
constexpr section_flag_word section_flag_words[] = {
    {ALLOC, "ALLOC"},
    {LOAD, "LOAD"},
    {RELOC, "RELOC"},
    {READONLY, "READONLY"},
    {CODE, "CODE"},
    {DATA, "DATA"},
    {ROM, "ROM"},
    {CONSTRUCTOR, "CONSTRUCTOR"},
    {HAS_CONTENTS, "HAS_CONTENTS"},
    {NEVER_LOAD, "NEVER_LOAD"},
    {COFF_SHARED_LIBRARY, "COFF_SHARED_LIBRARY"},
    {IS_COMMON, "IS_COMMON"},
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// WORD stands alone in TEXT: at its start or after a blank, and followed by
// a blank or the end.
bool has_whole_word(const char *text, const char *word) {
  size_t length = std::strlen(word);
  if (length == 0) return false;
  for (const char *p = std::strstr(text, word); p; p = std::strstr(p + 1, word)) {
    bool starts = p == text || is_blank(p[-1]);
    bool ends = p[length] == '\0' || is_blank(p[length]);
    if (starts && ends) return true;
  }
  return false;
}

bool section_selected(const vof_section *s, const char *filter) {
  if (filter == nullptr || *filter == '\0') return true;
  if (s->name && has_whole_word(filter, s->name)) return true;
  for (const section_flag_word &f : section_flag_words)
    if ((s->flags & f.bit) && has_whole_word(filter, f.word)) return true;
  return false;
}

int index_width(vof *file) {
  int count = 0;
  for (vof_section *s = vof_first_section(file); s; s = s->next) ++count;
  return count > 0 ? static_cast<int>(std::log10(static_cast<double>(count))) + 1 : 1;
}

// Bytes of an address of the file's architecture: the addresses' least width.
int address_size(vof *file) {
  zekarch *arch = zekarch_for_object_file(file);
  return arch ? zekarch_addr_bit(arch) / 8 : 8;
}

struct section_printer {
  int width;
  int addr_size;

  void print(const vof_section *s, uint64_t start, uint64_t end) const {
    std::string index = printf_to_string(" [%d] ", s->index);
    std::string line = printf_to_string("%-*s", width + 4, index.c_str());
    line += std::string("    ") + hex_string_custom(start, addr_size);
    line += std::string("->") + hex_string_custom(end, addr_size);
    line += std::string(" at ") + hex_string_custom(static_cast<uint64_t>(s->file_offset), 8);
    line += std::string(": ") + (s->name ? s->name : "");
    for (const section_flag_word &f : section_flag_words)
      if (s->flags & f.bit) line += std::string(" ") + f.word;
    line += "\n";
    stdout_puts_paged(line.c_str());
  }

  void print_plain(const vof_section *s) const { print(s, s->vma, s->vma + s->size); }

  void print_maybe_relocated(objfile *of, const vof_section *s) const {
    zek_assert_as(!of->sections.empty(), "objfile->sections != NULL");
    size_t index = static_cast<size_t>(s->index);
    if (s->index < 0 || index >= of->sections.size() || !of->sections[index].the_vof_section) {
      print_plain(s);
      return;
    }
    uint64_t offset = objfile_section_offset(of, s->index);
    print(s, s->vma + offset, s->vma + s->size + offset);
  }
};

void print_file_heading(vof *file) {
  stdout_printf_paged("    `%s', ", file->file_name);
  mark_wrap_point("        ");
  stdout_printf_paged("file type %s.\n", vof_vector_name(file));
}

void print_objfile_sections(objfile *of, const char *filter) {
  section_printer printer{index_width(of->ovof), address_size(of->ovof)};
  for (vof_section *s = vof_first_section(of->ovof); s; s = s->next)
    if (section_selected(s, filter)) printer.print_maybe_relocated(of, s);
}

void info_sections_command(const char *arg, int) {
  if (vof *exec = current_exec_vof()) {
    stdout_puts_paged("Exec file:\n");
    print_file_heading(exec);
    bool all = arg != nullptr && std::strcmp(arg, "ALLOBJ") == 0;
    if (all) arg = nullptr;
    for (objfile *of : current_program_space()->objfiles) {
      if (of->ovof == nullptr) continue;
      if (all)
        stdout_printf_paged("  Object file: %s\n", objfile_name(of));
      else if (of->ovof != exec)
        continue;
      print_objfile_sections(of, arg);
    }
  }
  if (core_vof) {
    stdout_puts_paged("Core file:\n");
    print_file_heading(core_vof);
    section_printer printer{index_width(core_vof), address_size(core_vof)};
    for (vof_section *s = vof_first_section(core_vof); s; s = s->next)
      if (section_selected(s, arg)) printer.print_plain(s);
  }
}

// A type named by itself is dumped as it stands; anything else by the type
// its evaluation would have.
void dump_type_for_expression(const char *arg, int) {
  if (arg == nullptr) return;
  expression_up expr = parse_whole_expression(arg);
  type *t;
  if (expr->nelts > 0 && expr->elts[0].opcode == OP_TYPE)
    t = expr->elts[1].type;
  else
    t = value_type(evaluate_expression_type(expr.get()));
  dump_type_recursive(t, 0, zek_stdout);
}

void print_statistics_command(const char *, int) {
  print_objfile_statistics();
  print_symbol_bcache_statistics();
}

}  // namespace

void _initialize_maint_print() {
  add_command("sections", class_internals, info_sections_command,
              "List the VOF sections of the exec and core files.\nUsage: maintenance info "
              "sections [ALLOBJ] [NAME|FLAG...]\nWith ALLOBJ, the sections of every object file "
              "are listed.\nWith names or flags, only the sections so named or so flagged.\n"
              "Flags: ALLOC LOAD RELOC READONLY CODE DATA ROM CONSTRUCTOR HAS_CONTENTS\n"
              "NEVER_LOAD COFF_SHARED_LIBRARY IS_COMMON.",
              &cli_lists.maintenanceinfolist);
  add_command("type", class_internals, dump_type_for_expression,
              "Print a type chain for a given symbol.\nFor each node in a type chain, print the "
              "raw data for each member of\nthe type structure, and the interpretation of the "
              "data.",
              &cli_lists.maintenanceprintlist);
  add_command("statistics", class_internals, print_statistics_command,
              "Print statistics about internal zek state.", &cli_lists.maintenanceprintlist);
}

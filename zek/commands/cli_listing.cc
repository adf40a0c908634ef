// The list, edit and disassemble commands: argument forms, the checks on
// them and the listings they hand to the source-line printer and to the
// disassembly front end.
#include "zek/commands/cli_listing.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/completer.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/utils.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_address.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/source.h"

namespace {

const char *displayed_name(symtab *st) {
  const char *name = symtab_file_name(st);
  return name ? name : "";
}

const char *address_text(zekarch *arch, uint64_t addr) {
  return target_address_string(zekarch_addr_bit(arch), addr);
}

int null_safe_compare(const char *a, const char *b) { return std::strcmp(a ? a : "", b ? b : ""); }

// The function around a pc: its name, its range and its block.  Full
// symbols first, else a minimal symbol with a known size.  The least the
// command needs until the frame layer's pc-to-function lookup exists.
struct function_range {
  const char *name = nullptr;
  uint64_t low = 0;
  uint64_t high = 0;
  const block *blk = nullptr;
};

bool function_range_at_pc(uint64_t pc, function_range *out) {
  const block *b = block_at_pc(pc);
  if (symbol *function = block_containing_function(b)) {
    while (b && b->function != function) b = b->superblock;
    if (b) {
      *out = {symbol_source_name(function), b->start, b->end, b};
      return true;
    }
  }
  bound_minimal_symbol msym = minimal_symbol_at_pc_in_section(pc, nullptr);
  if (!msym.minsym || !msym.minsym->has_size) return false;
  uint64_t start = get_msymbol_address(msym.of, msym.minsym);
  if (pc < start || pc - start >= msym.minsym->size) return false;
  *out = {msymbol_print_name(msym.minsym), start, start + msym.minsym->size, nullptr};
  return true;
}

// The report of a "*ADDRESS" argument: the function and line it is in.
void print_address_report(const symtab_and_line &sal) {
  zekarch *arch = current_architecture();
  if (!sal.st) raise_error("No source file for address %s.", address_text(arch, sal.pc));
  symbol *function = block_containing_function(block_at_pc(sal.pc));
  if (function)
    stdout_printf_paged("%s is in %s (%s:%d).\n", address_text(arch, sal.pc),
                        symbol_source_name(function), displayed_name(sal.st), sal.line);
  else
    stdout_printf_paged("%s is at %s:%d.\n", address_text(arch, sal.pc), displayed_name(sal.st),
                        sal.line);
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// List-mode resolution of the location at the head of *p, filtered.
std::vector<symtab_and_line> decode_filtered(const char **p, symtab *default_file,
                                             int default_line) {
  std::vector<symtab_and_line> results = decode_list_location_text(p, default_file, default_line);
  filter_location_results(results);
  return results;
}

// "list", "list +" and "list -": around or after the current line, or the
// lines before the last listing.
void list_around_current_line(const char *arg) {
  ensure_default_source_position();
  symtab_and_line cursal = current_source_position();
  int size = list_size_value();
  int first_listed = last_listing_first_line();
  if (first_listed == 0) {
    int first = moved_line(cursal.line, -(size / 2));
    if (arg && arg[0] == '-' && size == 1 && first > 1) --first;
    print_line_range(cursal.st, make_line_range(first, true), 0);
  } else if (!arg || arg[0] == '+') {
    print_line_range(cursal.st, make_line_range(cursal.line, true), 0);
  } else {
    if (first_listed == 1) raise_error("Already at the start of %s.", displayed_name(cursal.st));
    print_line_range(cursal.st, make_line_range(first_listed, false), 0);
  }
}

}  // namespace

int compare_source_locations(const symtab_and_line &a, const symtab_and_line &b) {
  const char *dir_a = symtab_dirname(a.st);
  const char *dir_b = symtab_dirname(b.st);
  if (!dir_a != !dir_b) return dir_a ? 1 : -1;
  if (dir_a) {
    int r = std::strcmp(dir_a, dir_b);
    if (r) return r;
  }
  int r = null_safe_compare(symtab_file_name(a.st), symtab_file_name(b.st));
  if (r) return r;
  return a.line < b.line ? -1 : a.line > b.line ? 1 : 0;
}

void filter_location_results(std::vector<symtab_and_line> &results) {
  std::erase_if(results, [](const symtab_and_line &sal) { return sal.st == nullptr; });
  std::stable_sort(results.begin(), results.end(),
                   [](const symtab_and_line &a, const symtab_and_line &b) {
                     return compare_source_locations(a, b) < 0;
                   });
  auto last = std::unique(results.begin(), results.end(),
                          [](const symtab_and_line &a, const symtab_and_line &b) {
                            return compare_source_locations(a, b) == 0;
                          });
  results.erase(last, results.end());
}

void print_location_line(const symtab_and_line &result) {
  const char *name = result.sym ? symbol_source_name(result.sym) : nullptr;
  stdout_printf_paged("file: \"%s\", line number: %d, symbol: \"%s\"\n", displayed_name(result.st),
                      result.line, name ? name : "???");
}

void print_ambiguous_locations(const std::vector<symtab_and_line> &results, const char *format,
                               ...) {
  va_list args;
  va_start(args, format);
  vprintf_paged(zek_stdout, format, args);
  va_end(args);
  for (const symtab_and_line &sal : results) print_location_line(sal);
}

void list_command(const char *arg, int from_tty) {
  if (!arg || ((arg[0] == '+' || arg[0] == '-') && arg[1] == '\0')) {
    list_around_current_line(arg);
    return;
  }
  if (!listing_symbols_loaded())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");

  const char *p = arg;
  bool empty_begin = *arg == ',';
  std::vector<symtab_and_line> sals;
  symtab_and_line sal;
  if (!empty_begin) {
    sals = decode_filtered(&p, nullptr, 0);
    if (sals.empty()) return;
    sal = sals[0];
  }
  const char *begin_end = p;
  bool linenum_begin = std::all_of(arg, begin_end, [](char c) { return c >= '0' && c <= '9'; });

  p = skip_blanks(p);
  bool single = *p != ',';
  bool empty_end = false;
  symtab_and_line sal_end;
  if (single) {
    if (*p) raise_error("Junk at end of line location.");
  } else {
    if (sals.size() > 1) {
      print_ambiguous_locations(sals, "Specified first line '%.*s' is ambiguous:\n",
                                static_cast<int>(begin_end - arg), arg);
      return;
    }
    p = skip_blanks(p + 1);
    if (*p == '\0') {
      empty_end = true;
      if (empty_begin) raise_error("Two empty args do not say what lines to list.");
    } else {
      const char *second = p;
      std::vector<symtab_and_line> sals_end =
          empty_begin ? decode_filtered(&p, nullptr, 0) : decode_filtered(&p, sal.st, sal.line);
      if (sals_end.empty()) return;
      if (sals_end.size() > 1) {
        print_ambiguous_locations(sals_end, "Specified last line '%s' is ambiguous:\n", second);
        return;
      }
      sal_end = sals_end[0];
      if (*skip_blanks(p)) raise_error("Junk at end of line location.");
      if (!empty_begin && sal_end.st != sal.st)
        raise_error("Specified first and last lines are in different files.");
    }
  }

  if (*arg == '*') print_address_report(sal);
  if (!linenum_begin && !sal.st) raise_error("No line number known for %s.", arg);
  if (from_tty) set_command_repeat_arguments("");

  if (empty_begin) {
    if (!sal_end.st) raise_error("No default source file yet.  Do \"help list\".");
    print_line_range(sal_end.st, make_line_range(moved_line(sal_end.line, 1), false), 0);
    return;
  }
  if (!sal.st) raise_error("No default source file yet.  Do \"help list\".");
  if (single) {
    int size = list_size_value();
    for (const symtab_and_line &one : sals) {
      int first = moved_line(one.line, -(size / 2));
      if (sals.size() > 1) print_location_line(one);
      print_line_range(one.st, make_line_range(first, true), 0);
    }
  } else if (empty_end) {
    print_line_range(sal.st, make_line_range(sal.line, true), 0);
  } else {
    source_lines_range range{sal.line, sal_end.line == INT_MAX ? INT_MAX : sal_end.line + 1};
    print_line_range(sal.st, range, 0);
  }
}

// The shell sees the name inside single quotes, each quote in it closed,
// escaped and reopened: no character of a file name (which comes from the
// program's debug information) can end the word or start a command.
std::string editor_command_line(const char *editor, int line, const char *path) {
  std::string quoted = "'";
  for (const char *c = path; *c; ++c) {
    if (*c == '\'')
      quoted += "'\\''";
    else
      quoted += *c;
  }
  quoted += "'";
  return printf_to_string("%s +%d %s", editor, line, quoted.c_str());
}

void edit_command(const char *arg, int) {
  symtab_and_line sal;
  if (!arg || !*arg) {
    ensure_default_source_position();
    symtab_and_line cursal = current_source_position();
    if (!cursal.st) raise_error("No default source file yet.");
    sal.st = cursal.st;
    sal.line = moved_line(cursal.line, list_size_value() / 2);
  } else {
    const char *p = arg;
    std::vector<symtab_and_line> sals = decode_filtered(&p, nullptr, 0);
    if (sals.empty()) return;
    if (sals.size() > 1) {
      print_ambiguous_locations(sals, "Specified line is ambiguous:\n");
      return;
    }
    sal = sals[0];
    if (*p) raise_error("Junk at end of line location.");
    if (*arg == '*') print_address_report(sal);
    if (!sal.st) raise_error("No line number known for %s.", arg);
  }
  const char *editor = std::getenv("EDITOR");
  if (!editor) editor = "/bin/ex";
  const char *path = symtab_full_path(sal.st);
  std::string line = editor_command_line(editor, sal.line, path ? path : "");
  run_shell_command_line(line.c_str());
}

void print_disassembly_range(zekarch *arch, const char *name, uint64_t low, uint64_t high,
                             const block *blk, zek_disassembly_flags flags) {
  if (text_window_listing_hooks().show_code(arch, low)) return;
  stdout_printf_paged("Dump of assembler code ");
  if (name) stdout_printf_paged("for function %s:\n", name);
  if (!blk || block_is_contiguous(blk)) {
    if (!name)
      stdout_printf_paged("from %s to %s:\n", address_text(arch, low), address_text(arch, high));
    disassemble_range(arch, current_uiout, flags, -1, low, high);
  } else {
    // A function split by the compiler: each piece under its own heading,
    // not the span between them, which holds other code.
    for (const block_range &r : blk->ranges) {
      stdout_printf_paged("Address range %s to %s:\n", address_text(arch, r.start),
                          address_text(arch, r.end));
      disassemble_range(arch, current_uiout, flags, -1, r.start, r.end);
    }
  }
  stdout_printf_paged("End of assembler dump.\n");
}

namespace {

// The range of the function around PC, printed with the function name.
void disassemble_function_at(zekarch *arch, uint64_t pc, const char *missing,
                             zek_disassembly_flags flags) {
  function_range fn;
  if (!function_range_at_pc(pc, &fn)) raise_error("%s", missing);
  uint64_t low = fn.low;
  low = text_window_listing_hooks().code_start(arch, low, pc);
  low += zekarch_deprecated_function_start_offset(arch);
  print_disassembly_range(arch, fn.name, low, fn.high, fn.blk, flags | DIS_OMIT_FNAME);
}

// The selected frame's pc, one less in a caller so that it falls inside
// the call's block.
uint64_t frame_pc_for_block_lookup(frame_info *frame) {
  zekarch *arch = get_frame_arch(frame);
  scoped_value_mark mark;
  uint64_t pc = value_to_address(get_frame_register_value(frame, zekarch_pc_regnum(arch)));
  return get_frame_level(frame) > 0 ? pc - 1 : pc;
}

}  // namespace

void disassemble_command(const char *arg, int) {
  zek_disassembly_flags flags = 0;
  const char *p = arg ? arg : "";
  if (*p == '/') {
    ++p;
    if (*p == '\0' || std::isspace(static_cast<unsigned char>(*p)))
      raise_error("Missing modifier.");
    for (; *p && !std::isspace(static_cast<unsigned char>(*p)); ++p) {
      switch (*p) {
        case 'm':
          flags |= DIS_SOURCE_DEPRECATED;
          break;
        case 'r':
          flags |= DIS_RAW_INSN;
          break;
        case 's':
          flags |= DIS_SOURCE;
          break;
        default:
          raise_error("Invalid disassembly modifier.");
      }
    }
    p = skip_blanks(p);
  }
  if ((flags & (DIS_SOURCE_DEPRECATED | DIS_SOURCE)) == (DIS_SOURCE_DEPRECATED | DIS_SOURCE))
    raise_error("Cannot specify both /m and /s.");

  if (*p == '\0') {
    frame_info *frame = get_selected_frame("No frame selected.");
    zekarch *arch = get_frame_arch(frame);
    disassemble_function_at(arch, frame_pc_for_block_lookup(frame),
                            "No function contains program counter for selected frame.", flags);
    return;
  }

  zekarch *arch = current_architecture();
  uint64_t low;
  {
    scoped_value_mark mark;
    low = value_to_address(parse_eval_up_to_comma(&p));
  }
  if (*p == ',') ++p;
  p = skip_blanks(p);
  if (*p == '\0') {
    disassemble_function_at(arch, low, "No function contains specified address.", flags);
    return;
  }
  uint64_t high;
  {
    scoped_value_mark mark;
    if (*p == '+') {
      ++p;
      high = low + value_to_address(parse_eval_expression(p));
    } else {
      high = value_to_address(parse_eval_expression(p));
    }
  }
  print_disassembly_range(arch, nullptr, low, high, nullptr, flags);
}

void _initialize_cli_listing() {
  set_command_completer(
      add_command("edit", class_files, edit_command,
                  "Edit specified file or function.\n"
                  "Usage: edit [LOCATION]\n"
                  "Without LOCATION, the file of the last listing is edited around its\n"
                  "current line.  LOCATION is a line, FILE:LINE, a function, FILE:FUNCTION\n"
                  "or *ADDRESS.  The editor is $EDITOR, else /bin/ex.",
                  &cli_lists.cmdlist),
      location_spec_completer);

  cmd_list_element *list_cmd =
      add_command("list", class_files, list_command,
                  "List specified function or line.\n"
                  "Usage: list [LOCATION [, LOCATION]]\n"
                  "Without argument, the lines after (or around) the last listing; \"list -\"\n"
                  "gives the lines before it.  One LOCATION lists the lines around it; two\n"
                  "separated by a comma list from the first to the second, and an empty one\n"
                  "stands for a listing's length away from the other.  LOCATION is a line,\n"
                  "FILE:LINE, a function, FILE:FUNCTION or *ADDRESS.  The number of lines is\n"
                  "the \"listsize\" setting.",
                  &cli_lists.cmdlist);
  // A listing's argument is a location, completed as one.
  set_command_completer(list_cmd, location_spec_completer);
  add_alias_cmd("l", list_cmd, class_files, 1, &cli_lists.cmdlist);
  if (zek_session.dbx_commands) add_alias_cmd("file", list_cmd, class_files, 1, &cli_lists.cmdlist);

  set_command_completer(
      add_command("disassemble", class_data, disassemble_command,
                  "Disassemble a specified section of memory.\n"
                  "Usage: disassemble[/m|/r|/s] [START [, END | , +LENGTH]]\n"
                  "Without argument, the function around the selected frame's pc; with START\n"
                  "alone, the function around that address; with END or +LENGTH, the range\n"
                  "from START up to it.  START and END are expressions.\n"
                  "/r adds the raw bytes of each instruction; /s adds source lines in\n"
                  "address order; /m adds them in source-line order (deprecated for /s).",
                  &cli_lists.cmdlist),
      location_spec_completer);
}

namespace {
const char no_text_windows[] = "The text windows' disassembly";
}  // namespace

bool text_window_listing_interface::show_code(zekarch *, uint64_t) {
  raise_not_supported(no_text_windows);
}
uint64_t text_window_listing_interface::code_start(zekarch *, uint64_t, uint64_t) {
  raise_not_supported(no_text_windows);
}

text_window_listing_interface &text_window_listing_hooks() {
  return *installed_interface<text_window_listing_interface>();
}

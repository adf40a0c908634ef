// The commands over source files and lines: "info source", "info line",
// "info macros", "forward-search" and "reverse-search".  They read and move the listing's
// source position (symtab/source_listing.h) and decode locations through
// the breakpoints' location parser.
#include "zek/commands/source_commands.h"

#include <regex.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "libmoru/alloc.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/cli_cmds.h"
#include "zek/lang/language.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/warnings.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/macrocmd.h"
#include "zek/symtab/macroscope.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_cache.h"
#include "zek/symtab/source_listing.h"
#include "zek/value/examine.h"
#include "zek/value/internalvar.h"
#include "zek/value/symbolic_address.h"
#include "zeksupport/errors.h"

namespace {

struct regex_holder {
  regex_t re;
  explicit regex_holder(const char *pattern) {
    // Lines are matched with their newline: "$" matches before it.
    int code = regcomp(&re, pattern, REG_NOSUB | REG_NEWLINE);
    if (code != 0) {
      char message[256];
      regerror(code, &re, message, sizeof message);
      regfree(&re);
      raise_error("%s", message);
    }
  }
  ~regex_holder() { regfree(&re); }
  regex_holder(const regex_holder &) = delete;
  regex_holder &operator=(const regex_holder &) = delete;
  bool matches(const char *text) const { return regexec(&re, text, 0, nullptr, 0) == 0; }
};

struct file_closer {
  void operator()(std::FILE *f) const { std::fclose(f); }
};

// Reads lines with their ends through one buffer (initial room 256);
// "\r\n" reads as "\n".
class source_line_reader {
 public:
  explicit source_line_reader(std::FILE *f)
      : m_file(f), m_buf(static_cast<char *>(checked_malloc(256))), m_room(256) {}
  ~source_line_reader() { std::free(m_buf); }
  source_line_reader(const source_line_reader &) = delete;
  source_line_reader &operator=(const source_line_reader &) = delete;
  // The next line, or null at the end of the file.
  const char *next() {
    ssize_t n = getline(&m_buf, &m_room, m_file);
    if (n <= 0) return nullptr;
    if (n >= 2 && m_buf[n - 2] == '\r') {
      m_buf[n - 2] = '\n';
      m_buf[n - 1] = '\0';
    }
    return m_buf;
  }

 private:
  std::FILE *m_file;
  char *m_buf;
  size_t m_room;
};

void search_source_lines(const char *regex, bool forward) {
  regex_holder re(regex ? regex : "");
  choose_default_source_symtab();
  symtab *st = current_source_position().st;

  int fd = open_symtab_source(st);
  if (fd < 0) raise_errno_error(symtab_display_file_name(st));
  std::unique_ptr<std::FILE, file_closer> file(fdopen(fd, "r"));
  if (!file) {
    close(fd);
    raise_errno_error(symtab_display_file_name(st));
  }

  int64_t next = int64_t(last_listed_line()) + (forward ? 1 : -1);
  const std::vector<int64_t> *offsets = nullptr;
  if (next < 1 || !g_source_cache.get_line_charpos(st, &offsets) ||
      next > static_cast<int64_t>(offsets->size()))
    raise_error("Expression not found");
  int line = int(next);
  if (std::fseek(file.get(), static_cast<long>((*offsets)[line - 1]), SEEK_SET) < 0)
    raise_errno_error(symtab_display_file_name(st));

  source_line_reader reader(file.get());
  while (const char *text = reader.next()) {
    if (re.matches(text)) {
      print_source_line_range(st, line, line + 1, 0);
      set_internalvar_integer(lookup_internalvar("_"), line);
      move_source_cursor_line(std::max(line - list_size_value() / 2, 1));
      return;
    }
    if (forward) {
      ++line;
      continue;
    }
    if (line <= 1) break;
    --line;
    if (std::fseek(file.get(), static_cast<long>((*offsets)[line - 1]), SEEK_SET) < 0)
      raise_errno_error(symtab_display_file_name(st));
  }
  printf_paged(zek_stdout, "Expression not found\n");
}

void forward_search_command(const char *regex, int) { search_source_lines(regex, true); }
void reverse_search_command(const char *regex, int) { search_source_lines(regex, false); }

void info_source_command(const char *, int) {
  symtab *st = current_source_position().st;
  if (!st) {
    printf_paged(zek_stdout, "No current source file.\n");
    return;
  }
  compunit_symtab *cu = st->compunit;
  printf_paged(zek_stdout, "Current source file is %s\n", st->filename);
  if (cu && cu->dirname) printf_paged(zek_stdout, "Compilation directory is %s\n", cu->dirname);
  if (st->fullname) printf_paged(zek_stdout, "Located in %s\n", st->fullname);
  const std::vector<int64_t> *offsets = nullptr;
  if (g_source_cache.get_line_charpos(st, &offsets))
    printf_paged(zek_stdout, "Contains %d line%s.\n", static_cast<int>(offsets->size()),
                 offsets->size() == 1 ? "" : "s");
  printf_paged(zek_stdout, "Source language is %s.\n", language_name_of(st->lang));
  printf_paged(zek_stdout, "Producer is %s.\n", cu && cu->producer ? cu->producer : "unknown");
  printf_paged(zek_stdout, "Compiled with %s debugging format.\n",
               cu && cu->debugformat ? cu->debugformat : "unknown");
  printf_paged(zek_stdout, "%s preprocessor macro info.\n",
               cu && cu->macros ? "Includes" : "Does not include");
}

zekarch *position_architecture(const symtab_and_line &sal) {
  objfile *of = sal.st && sal.st->compunit ? sal.st->compunit->objfile_owner : nullptr;
  return of && of->arch ? of->arch : current_architecture();
}

void describe_line(const symtab_and_line &sal) {
  zekarch *arch = position_architecture(sal);
  if (!sal.st) {
    printf_paged(zek_stdout, "No line number information available");
    if (sal.pc != 0) {
      printf_paged(zek_stdout, " for address ");
      mark_wrap_point("  ");
      print_address_with_symbol(arch, sal.pc, zek_stdout);
    } else {
      printf_paged(zek_stdout, ".");
    }
    printf_paged(zek_stdout, "\n");
    return;
  }
  uint64_t start = 0, end = 0;
  if (sal.line > 0 && line_address_range(sal, &start, &end)) {
    printf_paged(zek_stdout, "Line %d of \"%s\"", sal.line, symtab_display_file_name(sal.st));
    mark_wrap_point("  ");
    if (start == end) {
      printf_paged(zek_stdout, " is at address ");
      print_address_with_symbol(arch, start, zek_stdout);
      mark_wrap_point("  ");
      printf_paged(zek_stdout, " but contains no code.\n");
    } else {
      printf_paged(zek_stdout, " starts at address ");
      print_address_with_symbol(arch, start, zek_stdout);
      mark_wrap_point("  ");
      printf_paged(zek_stdout, " and ends at ");
      print_address_with_symbol(arch, end, zek_stdout);
      printf_paged(zek_stdout, ".\n");
    }
    // "x" continues at the line's code; repeating describes the next line.
    set_next_address(arch, start);
    set_last_listed_line(moved_line(sal.line, 1));
    return;
  }
  printf_paged(zek_stdout, "Line number %d is out of range for \"%s\".\n", sal.line,
               symtab_display_file_name(sal.st));
}

void info_line_command(const char *arg, int) {
  std::vector<symtab_and_line> positions;
  symtab_and_line cursor = current_source_position();
  if (!arg) {
    symtab_and_line sal;
    sal.st = cursor.st;
    sal.line = last_listed_line() != 0 ? last_listed_line() : cursor.line;
    positions.push_back(sal);
  } else {
    positions = decode_list_location_text(&arg, cursor.st, cursor.line);
    dont_repeat_command();
  }
  for (const symtab_and_line &sal : positions) describe_line(sal);
}

// The macros visible at a list location, or at the current position.
void info_macros_command(const char *args, int) {
  std::unique_ptr<macro_lookup_scope> scope;
  if (args == nullptr || *args == '\0') {
    scope = default_scope_for_macros();
  } else {
    symtab_and_line cur = current_source_position();
    const char *p = args;
    std::vector<symtab_and_line> sals = decode_list_location_text(&p, cur.st, cur.line);
    if (!sals.empty()) scope = macro_scope_for_position(sals.front());
  }
  if (scope == nullptr || scope->file == nullptr || scope->file->table == nullptr) {
    stdout_puts_paged("ZEK has no preprocessor macro information for that code.\n");
    return;
  }
  walk_macros_visible_at(scope->file, scope->line, show_macro_definition);
}

}  // namespace

void _initialize_source_commands() {
  add_info_command("source", info_source_command, "Information about the current source file.");
  add_info_command(
      "line", info_line_command,
      "Core addresses of the code for a source line.\nLine can be specified as\n  LINENUM, to "
      "list around that line in current file,\n  FILE:LINENUM, to list around that line in that "
      "file,\n  FUNCTION, to list around beginning of that function,\n  FILE:FUNCTION, to "
      "distinguish among like-named static functions.\nDefault is to describe the last source "
      "line that was listed.\n\nThis sets the default address for \"x\" to the line's first "
      "instruction\nso that \"x/i\" suffices to start examining the machine code.\nThe address "
      "is also stored as the value of \"$_\".");
  add_info_command("macros", info_macros_command,
                   "Show the definitions of all macros at LINESPEC, or the current source "
                   "location.\n"
                   "Usage: info macros [LINESPEC]");

  add_top_command("forward-search", class_files, forward_search_command,
                  "Search for regular expression (see regex(3)) from last line listed.\nThe "
                  "matching line number is also stored as the value of \"$_\".");
  add_top_alias("search", "forward-search", class_files, 0);
  add_top_alias("fo", "forward-search", class_files, 1);
  add_top_command("reverse-search", class_files, reverse_search_command,
                  "Search backward for regular expression (see regex(3)) from last line "
                  "listed.\nThe matching line number is also stored as the value of \"$_\".");
  add_top_alias("rev", "reverse-search", class_files, 1);
}

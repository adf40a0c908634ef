// "rbreak": the symbol searcher's functions, each given a breakpoint and
// printed as "info functions" prints it.  The searcher lives with the symbol
// tables, the breakpoints above them, so the command sits here.
#include "zek/breakpoint/rbreak.h"

#include <string>
#include <vector>

#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab_search.h"

namespace {

// While the results become breakpoints the table counts them as one
// group, whatever way the loop ends.
class rbreak_group {
 public:
  rbreak_group() { begin_rbreak_numbering(); }
  ~rbreak_group() { end_rbreak_numbering(); }
  rbreak_group(const rbreak_group &) = delete;
  rbreak_group &operator=(const rbreak_group &) = delete;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void rbreak_command(const char *arg, int from_tty) {
  std::string text = arg ? arg : "";
  std::string pattern = text;
  std::vector<std::string> files;
  // "FILE:REGEXP", but a scope operator ("A::B") is no file separator.
  size_t colon = text.find(':');
  if (colon != std::string::npos && (colon + 1 >= text.size() || text[colon + 1] != ':')) {
    size_t file_end = colon;
    while (file_end > 0 && is_blank(text[file_end - 1])) --file_end;
    files.push_back(text.substr(0, file_end));
    size_t start = colon + 1;
    while (start < text.size() && is_blank(text[start])) ++start;
    pattern = text.substr(start);
  }

  global_symbol_searcher searcher(FUNCTIONS_DOMAIN, pattern.empty() ? nullptr : pattern.c_str());
  searcher.filenames = files;
  std::vector<symbol_search> results = searcher.search();

  rbreak_group group;
  for (const symbol_search &r : results) {
    if (r.sym) {
      const char *path = r.sym->sym_symtab ? symtab_full_path(r.sym->sym_symtab) : "";
      std::string location =
          std::string(path) + ":'" +
          (r.sym->linkage_name ? r.sym->linkage_name : symbol_source_name(r.sym)) + "'";
      break_command(location.c_str(), from_tty);
      print_symbol_info_line(FUNCTIONS_DOMAIN, r.sym, r.block, nullptr);
    } else if (r.msymbol.minsym) {
      std::string location = std::string("'") + r.msymbol.minsym->linkage_name + "'";
      break_command(location.c_str(), from_tty);
      printf_paged(zek_stdout, "<function, no debug info> %s;\n",
                   msymbol_print_name(r.msymbol.minsym));
    }
  }
}

void _initialize_rbreak() {
  add_top_command("rbreak", class_breakpoints, rbreak_command,
                  "Set a breakpoint for all functions matching REGEXP.");
}

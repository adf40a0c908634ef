// No breakpoints exist until the breakpoint layer does.
#include "zek/breakpoint/breakpoint_seam.h"

#include "zek/cli/cli_decode.h"
#include "zek/support/pager.h"
#include "zek/top/ui.h"
#include "zeksupport/errors.h"

// Stands in for the breakpoint layer with an empty set: searches find nothing, and the "save"
// prefix is registered so that subcommands can be added to its list.
static const char zek_source_file[] = "zek/breakpoint";

breakpoint *first_breakpoint_matching(bool (*)(breakpoint *, void *), void *) { return nullptr; }

// Accepts only null, since there is no breakpoint that could be deleted.
void delete_breakpoint(breakpoint *b) { zek_assert_as(b == nullptr, "no breakpoints exist"); }

cmd_list save_cmdlist;

namespace {

void save_prefix_command(const char *, int) {
  puts_paged("\"save\" must be followed by the name of a save subcommand.\n", zek_stdout);
  print_help_list(&save_cmdlist, "save ", class_none, zek_stdout);
}

}  // namespace

void _initialize_breakpoint() {
  add_prefix_command("save", class_breakpoints, save_prefix_command,
                     "Save breakpoint definitions and other debugger state to files.",
                     &save_cmdlist, "save ", 0, &cmdlist);
}

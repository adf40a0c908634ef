// Library catchpoints: "catch load" and "catch unload" stop at shared
// library events that added or removed a library, optionally one whose
// name matches a regular expression; they are never inserted but ride on
// the internal shared-library event breakpoint.  Also the message every
// shared-library stop prints.
#include <cctype>
#include <cstdint>
#include <regex.h>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/solib.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

namespace {

// The kind of "catch load" and "catch unload": never inserted, hit at the
// shared-library events.
struct shlib_catchpoint_kind final : breakpoint_ops {
  bool is_catchpoint() const override { return true; }
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
  void check_stop_status(bpstat *bs) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};

// Reports success without touching the target, as breakpoint_hit finds its events by other means.
int shlib_catchpoint_kind::insert_location(bp_location *) const { return 0; }
int shlib_catchpoint_kind::remove_location(bp_location *, remove_bp_reason) const { return 0; }

int shlib_catchpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *aspace,
                                          CORE_ADDR addr, const target_waitstatus &ws) const {
  // The target reported the library event itself, so no breakpoint address has to be compared.
  if (ws.kind == TARGET_WAITKIND_LOADED) return 1;
  const breakpoint *self = bl->owner;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    // Leaving out the catchpoint itself keeps this method from calling itself on its own
    // locations.
    if (b == self || !is_shlib_event_breakpoint(b)) continue;
    // A catchpoint tied to a program space follows only the event breakpoints of that space; one
    // with a null pspace accepts those of any space.
    if (self->pspace != nullptr && b->pspace != self->pspace) continue;
    // The event breakpoint's own operations judge each of its locations, and one match is enough.
    // This shows only that some library event happened; check_stop_status decides whether it
    // concerns this catchpoint.
    for (bp_location *other = b->loc; other != nullptr; other = other->next)
      if (b->ops->breakpoint_hit(other, aspace, addr, ws)) return 1;
  }
  return 0;
}

bool name_qualifies(const solib_catchpoint *c, const char *name) {
  // match returns 0 for a match, as regexec does. Without a pattern every name qualifies, so a
  // single added or removed library is enough.
  return c->compiled_pattern == nullptr || c->compiled_pattern->match(name, 0, nullptr, 0) == 0;
}

// Narrows a hit down to the wanted direction and name. Returning early leaves the stop decision as
// it stands; only falling out of the loops cancels it. With the pattern "libm" and added libraries
// libc.so.6 and libm.so.6, the second name matches and the stop remains.
void shlib_catchpoint_kind::check_stop_status(bpstat *bs) const {
  auto *c = static_cast<solib_catchpoint *>(bs->breakpoint_at);
  program_space *ps = current_program_space();
  if (c->catches_load) {
    for (so_list *so : ps->added_libraries)
      if (name_qualifies(c, so->reported_name)) return;
  } else {
    for (const std::string &name : ps->deleted_library_names)
      if (name_qualifies(c, name.c_str())) return;
  }
  // Reached when no name qualified, including when the list was empty, as for a load catchpoint at
  // an event that only removed libraries. Printing is turned off together with the stop, so the
  // event passes silently.
  bs->stop = false;
  bs->print_how = PRINT_HOW_NOTHING;
}

print_stop_action shlib_catchpoint_kind::print_it(bpstat *bs) const {
  ui_out *uiout = current_uiout;
  breakpoint *b = bs->breakpoint_at;
  annotation_catchpoint(b->number);
  print_thread_hit_prefix(uiout);
  uiout->output_text(b->disposition == disp_del ? "Temporary catchpoint " : "Catchpoint ");
  uiout->signed_field("bkptno", b->number);
  uiout->output_text("\n");
  if (uiout->is_mi_like_p()) uiout->string_field("disp", disposition_label(b->disposition));
  // The catchpoint line above takes the place of the general heading, so true is passed to leave
  // that out.
  print_shlib_event_stop(true);
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool shlib_catchpoint_kind::print_one(breakpoint *b, bp_location **) const {
  ui_out *uiout = current_uiout;
  auto *c = static_cast<solib_catchpoint *>(b);
  if (user_print_options.addresses) {
    annotation_field(4);
    uiout->skipped_field("addr");
  }
  annotation_field(5);
  std::string what;
  if (c->catches_load)
    what = c->pattern ? "load of library matching " + *c->pattern : "load of library";
  else
    what = c->pattern ? "unload of library matching " + *c->pattern : "unload of library";
  uiout->string_field("what", what.c_str());
  if (uiout->is_mi_like_p()) uiout->string_field("catch-type", c->catches_load ? "load" : "unload");
  return true;
}

void shlib_catchpoint_kind::print_mention(breakpoint *b) const {
  auto *c = static_cast<solib_catchpoint *>(b);
  printf_paged(zek_stdout, "Catchpoint %d (%s)", b->number, c->catches_load ? "load" : "unload");
}

void shlib_catchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  auto *c = static_cast<solib_catchpoint *>(b);
  fp->print_formatted("%s %s", b->disposition == disp_del ? "tcatch" : "catch",
                      c->catches_load ? "load" : "unload");
  // The pattern goes last and unquoted, because create_library_catchpoint reads everything after
  // the leading white space as the expression.
  if (c->pattern) fp->print_formatted(" %s", c->pattern->c_str());
  fp->print_formatted("\n");
}

void catch_load_command(const char *arg, int, cmd_list_element *command) {
  create_library_catchpoint(arg, true, catch_command_kind(command) == 1, true);
}

void catch_unload_command(const char *arg, int, cmd_list_element *command) {
  create_library_catchpoint(arg, false, catch_command_kind(command) == 1, true);
}

// One list of library names, each entry but the first indented.
template <typename Names>
void print_library_list(ui_out *uiout, const char *heading, const char *list, const Names &names) {
  uiout->output_text(heading);
  ui_out_emit_list emit(uiout, list);
  bool first = true;
  for (const auto &entry : names) {
    // The first name continues the heading's line and later ones start their own, so loading a.so
    // and b.so prints "  Inferior loaded a.so" and then "    b.so".
    if (!first) uiout->output_text("    ");
    first = false;
    uiout->string_field("library", entry);
    uiout->output_text("\n");
  }
}

constinit const shlib_catchpoint_kind shlib_catchpoint_ops{};

}  // namespace

void create_library_catchpoint(const char *arg, bool is_load, bool temp, bool enabled) {
  zekarch *arch = current_architecture();
  if (arg == nullptr) arg = "";
  while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
  auto c = std::make_unique<solib_catchpoint>();
  // The rest of the line is the expression, blanks included, and no "if" clause is looked for:
  // "foo if x" is one pattern. With no argument both pattern fields stay null, which
  // name_qualifies takes as matching every library.
  if (*arg != '\0') {
    // Compiled first, so a bad expression raises its error before anything is enrolled. REG_NOSUB
    // suits name_qualifies, which asks for no submatches.
    c->compiled_pattern = std::make_unique<regex_matcher>(arg, REG_NOSUB, "Invalid regexp");
    // The text is kept beside the compiled form because print_one and print_recreate need it, and
    // a compiled expression cannot be turned back into its source.
    c->pattern = std::make_unique<std::string>(arg);
  }
  c->catches_load = is_load;
  prepare_catchpoint(c.get(), arch, temp, nullptr, &shlib_catchpoint_ops);
  // Set before enrolment, so the catchpoint enters the table already in the state the caller asked
  // for.
  c->enable_state = enabled ? bp_enabled : bp_disabled;
  enrol_breakpoint(0, std::move(c), 1);
}

void print_shlib_event_stop(bool is_catchpoint) {
  ui_out *uiout = current_uiout;
  program_space *ps = current_program_space();
  bool any_added = !ps->added_libraries.empty();
  bool any_removed = !ps->deleted_library_names.empty();
  // The heading for other stops says outright when both lists are empty, since nothing else would
  // then be printed to explain the event.
  if (!is_catchpoint)
    uiout->output_text(
        any_added || any_removed
            ? "Stopped due to shared library event:\n"
            : "Stopped due to shared library event (no libraries added or removed)\n");
  if (uiout->is_mi_like_p()) uiout->string_field("reason", "solib-event");
  if (any_removed) {
    // These pointers borrow from the program space's strings and serve only for the call below,
    // during which the list must not change.
    std::vector<const char *> names;
    for (const std::string &name : ps->deleted_library_names) names.push_back(name.c_str());
    print_library_list(uiout, "  Inferior unloaded ", "removed", names);
  }
  if (any_added) {
    std::vector<const char *> names;
    for (so_list *so : ps->added_libraries) names.push_back(so->reported_name);
    print_library_list(uiout, "  Inferior loaded ", "added", names);
  }
}

void register_load_catch_commands() {
  // Both subcommands share these two values, since the direction comes from the choice of handler
  // and the data only has to say whether the catchpoint is temporary.
  void *permanent = catch_kind_data(0), *temporary = catch_kind_data(1);
  register_catch_subcommand(
      "load",
      "Catch loads of shared libraries.\nUsage: catch load [REGEX]\n"
      "If REGEX is given, only stop for libraries matching the regular expression.",
      catch_load_command, nullptr, permanent, temporary);
  register_catch_subcommand(
      "unload",
      "Catch unloads of shared libraries.\nUsage: catch unload [REGEX]\n"
      "If REGEX is given, only stop for libraries matching the regular expression.",
      catch_unload_command, nullptr, permanent, temporary);
}

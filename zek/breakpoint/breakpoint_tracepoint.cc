// Tracepoints as breakpoints: the trace, ftrace and strace commands, the
// operations of the tracepoint and static-marker kinds, pass counts, and
// the listing, deletion and saving commands restricted to tracepoints.
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_utils.h"
#include "zek/lang/language.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/source.h"
#include "zek/target/target.h"
#include "zek/support/session_flags.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zek/symtab/line_table.h"

static const char zek_source_file[] = "zek/breakpoint";

namespace {

// Static tracepoints at the markers of a "-m" id, each remembering which
// of the markers it is.
struct marker_tracepoint_kind final : tracepoint_kind {
  constexpr marker_tracepoint_kind() : tracepoint_kind(bp_static_tracepoint) {}
  void create_sals_from_location(const event_location *location, linespec_result *canonical,
                                 bptype type_wanted) const override;
  void create_breakpoints_sal(zekarch *arch, linespec_result *canonical,
                              const breakpoint_create_options &options,
                              const breakpoint_trailing_parts &parts) const override;
  std::vector<symtab_and_line> decode_location(breakpoint *b, const event_location *location,
                                               program_space *search_pspace) const override;
  void note_first_position(breakpoint *b, const event_location *location,
                           const symtab_and_line &sal) const override;

 protected:
  // A marker location is written as typed, so that strace reads it back.
  const char *recreate_location_text(breakpoint *b) const override;
};

constinit const marker_tracepoint_kind marker_tracepoint_ops{};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The marker id of a "-m ID" location text: after the option and its
// blanks, up to the next blank; *END is left after it.
std::string marker_id_of(const char *text, const char **end = nullptr) {
  const char *p = text + 2;
  while (is_blank(*p)) ++p;
  const char *stop = p;
  while (*stop != '\0' && !is_blank(*stop)) ++stop;
  if (end != nullptr) *end = stop;
  return std::string(p, stop);
}

// The "-m ID" text as typed.  The display text of the location cannot
// serve: the full match type puts "-qualified " before it.
const char *marker_option_text(const event_location *location) {
  const linespec_location *ls =
      location != nullptr && event_location_kind(location) == LINESPEC_LOCATION
          ? get_linespec_location(location)
          : nullptr;
  return ls != nullptr && ls->spec_string.has_value() ? ls->spec_string->c_str() : "-m ";
}

bool is_marker_option(const char *text) {
  return text != nullptr && text[0] == '-' && text[1] == 'm' && is_blank(text[2]);
}

// KIND is that of the command's tracepoints; a plain one at a probe
// location, and a static one at a marker id, are of the kinds of those.
void trace_command_body(const char *arg, const tracepoint_kind &kind, int from_tty) {
  const char *cursor = arg != nullptr ? arg : "";
  event_location_up location;
  breakpoint_create_options options;
  if (kind.probes_marker() && is_marker_option(cursor)) {
    // The marker id is not a line location: it is taken as it stands, up to a
    // condition keyword.
    location = make_linespec_location(&cursor, symbol_name_match_full);
    options.ops = &marker_tracepoint_ops;
  } else {
    location = parse_event_location(&cursor, current_language());
    options.ops = &kind == &tracepoint_ops ? kind_ops_for_location(location.get(), true) : &kind;
  }
  options.thread = 0;
  options.extra_string = cursor;
  options.parse_extra = true;
  options.pending_break = breakpoint_create_config.pending_break_support;
  options.from_tty = from_tty;
  create_breakpoint(current_architecture(), location.get(), options);
}

// Every marker the target knows with the id of the "-m" location.
void marker_tracepoint_kind::create_sals_from_location(const event_location *location,
                                                       linespec_result *canonical, bptype) const {
  const char *text = marker_option_text(location);
  const char *end = nullptr;
  std::string id = marker_id_of(text, &end);
  std::vector<static_tracepoint_marker> markers =
      top_of_target_stack()->static_tracepoint_markers_by_strid(id.c_str());
  if (markers.empty()) raise_error("No known static tracepoint marker named %s", id.c_str());

  std::string marker_text(text, end);
  const char *marker_cursor = marker_text.c_str();
  canonical->location = make_linespec_location(&marker_cursor, symbol_name_match_full);
  linespec_sal_group group;
  for (const static_tracepoint_marker &marker : markers) {
    symtab_and_line sal =
        find_line_at_pc_in_section(marker.address, overlay_section_at_pc(marker.address), 0);
    sal.pc = marker.address;
    sal.pspace = current_program_space();
    group.sals.push_back(sal);
  }
  const char *canon = event_location_to_string(canonical->location.get());
  const size_t length = canon != nullptr ? std::strlen(canon) : 0;
  group.canonical = std::make_unique<char[]>(length + 1);
  if (length != 0) std::memcpy(group.canonical.get(), canon, length);
  group.canonical[length] = '\0';
  canonical->lsals.push_back(std::move(group));
}

// One tracepoint per marker, each remembering which of the markers it is.
void marker_tracepoint_kind::create_breakpoints_sal(zekarch *arch, linespec_result *canonical,
                                                    const breakpoint_create_options &options,
                                                    const breakpoint_trailing_parts &parts) const {
  zek_assert_as(canonical->lsals.size() == 1, "canonical->lsals.size () == 1");
  const linespec_sal_group &group = canonical->lsals[0];
  for (size_t i = 0; i < group.sals.size(); ++i) {
    linespec_result one;
    one.location = copy_event_location(canonical->location.get());
    one.special_display = canonical->special_display;
    linespec_sal_group single;
    single.sals.push_back(group.sals[i]);
    one.lsals.push_back(std::move(single));
    const int before = bp_chain.last_breakpoint_number;
    tracepoint_kind::create_breakpoints_sal(arch, &one, options, parts);
    if (bp_chain.last_breakpoint_number != before)
      if (tracepoint *t = tracepoint_by_number(bp_chain.last_breakpoint_number))
        t->static_trace_marker_id_idx = static_cast<int>(i);
  }
}

std::vector<symtab_and_line> marker_tracepoint_kind::decode_location(breakpoint *b,
                                                                     const event_location *location,
                                                                     program_space *) const {
  linespec_result canonical;
  create_sals_from_location(location, &canonical, b->type);
  auto *t = static_cast<tracepoint *>(b);
  std::vector<symtab_and_line> &sals = canonical.lsals[0].sals;
  if (t->static_trace_marker_id_idx < 0 ||
      static_cast<size_t>(t->static_trace_marker_id_idx) >= sals.size())
    raise_error("marker %s not found", t->static_trace_marker_id.c_str());
  return {sals[static_cast<size_t>(t->static_trace_marker_id_idx)]};
}

void set_tracepoint_pass_count(tracepoint *t, int count, int from_tty) {
  t->pass_count = count;
  zek::observers::events.breakpoint_modified.notify(t);
  if (from_tty) stdout_printf_paged("Setting tracepoint %d's passcount to %d\n", t->number, count);
}

}  // namespace

// The marker of a static tracepoint is the target's at its address.
void tracepoint_kind::note_first_position(breakpoint *b, const event_location *,
                                          const symtab_and_line &sal) const {
  if (!probes_marker()) return;
  auto *t = static_cast<tracepoint *>(b);
  static_tracepoint_marker marker;
  if (!top_of_target_stack()->static_tracepoint_marker_at(sal.pc, &marker)) {
    report_warning("Couldn't determine the static tracepoint marker to probe");
    return;
  }
  t->static_trace_marker_id = marker.str_id;
  stdout_printf_paged("Probed static tracepoint marker \"%s\"\n",
                      t->static_trace_marker_id.c_str());
}

void marker_tracepoint_kind::note_first_position(breakpoint *b, const event_location *location,
                                                 const symtab_and_line &) const {
  auto *t = static_cast<tracepoint *>(b);
  t->static_trace_marker_id = marker_id_of(marker_option_text(location));
  stdout_printf_paged("Probed static tracepoint marker \"%s\"\n",
                      t->static_trace_marker_id.c_str());
}

const char *tracepoint_kind::command_name() const {
  return is_fast() ? "ftrace" : probes_marker() ? "strace" : "trace";
}

const char *tracepoint_kind::title() const {
  return is_fast() ? "Fast tracepoint" : probes_marker() ? "Static tracepoint" : "Tracepoint";
}

void tracepoint_kind::print_mention(breakpoint *b) const {
  ui_out *uiout = current_uiout;
  if (uiout->is_mi_like_p()) return;
  uiout->print_message("%s", title());
  uiout->print_message(" %d", b->number);
  print_breakpoint_place(b);
}

void tracepoint_kind::print_one_detail(const breakpoint *b, ui_out *uiout) const {
  const auto *t = static_cast<const tracepoint *>(b);
  if (t->static_trace_marker_id.empty()) return;
  zek_assert_as(probes_marker(), "self->type == bp_static_tracepoint");
  uiout->print_message("\tmarker id is %s\n", t->static_trace_marker_id.c_str());
}

const char *tracepoint_kind::recreate_location_text(breakpoint *b) const {
  return breakpoint_location_text(b);
}

const char *marker_tracepoint_kind::recreate_location_text(breakpoint *b) const {
  return marker_option_text(b->location.get());
}

void tracepoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  fp->print_formatted("%s", command_name());
  fp->print_formatted(" %s", recreate_location_text(b));
  print_recreate_thread_suffix(b, fp);
  const auto *t = static_cast<const tracepoint *>(b);
  if (t->pass_count != 0) fp->print_formatted("  passcount %d\n", t->pass_count);
}

void trace_command(const char *arg, int from_tty) {
  trace_command_body(arg, tracepoint_ops, from_tty);
}
void ftrace_command(const char *arg, int from_tty) {
  trace_command_body(arg, fast_tracepoint_ops, from_tty);
}
void strace_command(const char *arg, int from_tty) {
  trace_command_body(arg, static_tracepoint_ops, from_tty);
}

// ---- Lookups by number ----

tracepoint *tracepoint_by_number(int num) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (breakpoint_is_tracepoint_kind(b) && b->number == num) return static_cast<tracepoint *>(b);
  return nullptr;
}

tracepoint *get_tracepoint_by_number(const char **arg, number_or_range_parser *parser) {
  const char *instring = arg != nullptr ? *arg : nullptr;
  int num;
  if (parser != nullptr) {
    zek_assert_as(!parser->finished_p(), "!parser->finished ()");
    num = parser->next_number();
  } else if (arg == nullptr || *arg == nullptr || **arg == '\0') {
    num = bp_chain.last_tracepoint_number;
  } else {
    num = parse_number_argument(arg);
  }
  if (num <= 0) {
    if (instring != nullptr && *instring != '\0')
      stdout_printf_paged("bad tracepoint number at or near '%s'\n", instring);
    else
      stdout_printf_paged("No previous tracepoint\n");
    return nullptr;
  }
  tracepoint *t = tracepoint_by_number(num);
  if (t == nullptr) stdout_printf_paged("No tracepoint number %d.\n", num);
  return t;
}

void passcount_command(const char *args, int from_tty) {
  if (args == nullptr || *args == '\0')
    raise_error("passcount command requires an argument (count + optional TP num)");
  char *end = nullptr;
  // An unsigned decimal count, as typed.
  const unsigned long count = std::strtoul(args, &end, 10);
  const char *rest = end;
  while (is_blank(*rest)) ++rest;
  if (strncasecmp(rest, "all", 3) == 0) {
    rest += 3;
    if (*rest != '\0') raise_error("Junk at end of arguments.");
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      if (breakpoint_is_tracepoint_kind(b))
        set_tracepoint_pass_count(static_cast<tracepoint *>(b), static_cast<int>(count), from_tty);
    return;
  }
  if (*rest == '\0') {
    if (tracepoint *t = get_tracepoint_by_number(&rest, nullptr))
      set_tracepoint_pass_count(t, static_cast<int>(count), from_tty);
    return;
  }
  number_or_range_parser parser(rest);
  while (!parser.finished_p()) {
    if (tracepoint *t = get_tracepoint_by_number(&rest, &parser))
      set_tracepoint_pass_count(t, static_cast<int>(count), from_tty);
  }
}

// ---- Listing, deleting, saving ----

void list_tracepoints_command(const char *arg, int) {
  if (list_breakpoints_table(arg, false, breakpoint_is_tracepoint_kind) != 0) return;
  if (arg == nullptr || *arg == '\0')
    current_uiout->print_message("No tracepoints.\n");
  else
    current_uiout->print_message("No tracepoint matching '%s'.\n", arg);
}

void delete_tracepoints_command(const char *arg, int from_tty) {
  delete_user_breakpoints(arg, from_tty, breakpoint_is_tracepoint_kind, "Delete all tracepoints? ");
}

void save_tracepoints_handler(const char *arg, int from_tty) {
  save_breakpoints_to_file(arg, from_tty, breakpoint_is_tracepoint_kind);
}

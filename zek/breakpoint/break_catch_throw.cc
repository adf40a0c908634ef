// Exception catchpoints: "catch throw", "catch rethrow" and "catch catch"
// stop where the C++ runtime throws, rethrows or catches, at its static
// probes when it has them, else at its entry functions, optionally only
// for exception types whose name matches a regular expression.  Also the
// convenience variable $_exception.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <regex.h>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/location.h"
#include "zek/breakpoint/probe.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_support.h"
#include "zek/types/types.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/internalvar.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

struct exception_event {
  const char *probe;
  const char *function;
  const char *name;  // in the listing and the saved line
  const char *verb;  // in the stop report
};

// The row order must follow exception_catch_kind, because event_of uses the kind as an index. The
// range checks for 0 to 2 in this file depend on there being three rows.
constexpr exception_event events[] = {
    {"-probe-stap libstdcxx:throw", "__cxa_throw", "throw", "thrown"},
    {"-probe-stap libstdcxx:rethrow", "__cxa_rethrow", "rethrow", "rethrown"},
    {"-probe-stap libstdcxx:catch", "__cxa_begin_catch", "catch", "caught"},
};

exception_catchpoint *as_exception(breakpoint *b) { return static_cast<exception_catchpoint *>(b); }
const exception_event &event_of(const breakpoint *b) {
  return events[static_cast<const exception_catchpoint *>(b)->kind];
}

// The probe arguments at the selected frame: the object (when wanted)
// and the type information.
void fetch_probe_arguments(value **object, value **type_info) {
  frame_info *frame = get_selected_frame("No frame selected");
  CORE_ADDR pc = get_frame_pc(frame);
  bound_probe pc_probe = probe_at_pc(pc);
  if (pc_probe.prob == nullptr)
    raise_error("did not find exception probe (does libstdcxx have SDT probes?)");
  const std::string &name = pc_probe.prob->name;
  if (pc_probe.prob->provider != "libstdcxx" ||
      (name != "catch" && name != "throw" && name != "rethrow"))
    raise_error("not stopped at a C++ exception catchpoint");
  // Two arguments are required even when the caller wants no object, since the type information is
  // the second one.
  if (pc_probe.prob->get_argument_count(get_frame_arch(frame)) < 2)
    raise_error("C++ exception catchpoint has too few arguments");
  if (object != nullptr) *object = pc_probe.prob->argument_value(0, frame);
  *type_info = pc_probe.prob->argument_value(1, frame);
  // An argument can come back null without an error having been raised, so both are checked here
  // and callers can use what they receive. The object is checked only when it was asked for.
  if ((object != nullptr && *object == nullptr) || *type_info == nullptr)
    raise_error("error computing probe argument at c++ exception catchpoint");
}

}  // namespace

bp_location *exception_catchpoint_kind::make_location(breakpoint *b) const {
  // Its locations are code addresses: they are inserted and stepped over
  // as ordinary breakpoints are.
  return new bp_location(b, bp_loc_software_breakpoint);
}

void exception_catchpoint_kind::re_set(breakpoint *b) const {
  const exception_event &e = event_of(b);
  std::vector<symtab_and_line> sals;
  // The probes are tried first, and an error of any kind in finding them leads to the runtime
  // function instead. A function that is not found leaves the list empty, whereas any other error
  // there goes to the caller before the existing locations are touched.
  try {
    event_location_up probe = make_probe_location(e.probe);
    sals = parse_probes(probe.get(), nullptr, nullptr);
  } catch (const zek_exception_error &) {
    explicit_location wanted;
    wanted.function_name = e.function;
    event_location_up fallback = make_explicit_location(&wanted);
    try {
      sals = b->ops->decode_location(b, fallback.get(), current_program_space());
    } catch (const zek_exception_error &ex) {
      // Not finding the function is normal before the C++ runtime is loaded, so just this error is
      // swallowed.
      if (ex.error != ERRCODE_NOT_FOUND) throw;
    }
  }
  // Without the runtime there is nothing to replace: the catchpoint waits.
  if (!sals.empty()) replace_breakpoint_locations(b, current_program_space(), sals, {});
}

void exception_catchpoint_kind::check_stop_status(bpstat *bs) const {
  // The ordinary checks come first, and a stop they have already refused is not examined further.
  // Without a type filter their verdict stands as it is.
  ordinary_breakpoint_kind::check_stop_status(bs);
  exception_catchpoint *c = as_exception(bs->breakpoint_at);
  if (!bs->stop || c->type_pattern == nullptr) return;
  std::string name;
  try {
    value *type_info = nullptr;
    fetch_probe_arguments(nullptr, &type_info);
    name = cxx_abi_type_name_from_type_info(type_info);
    // The pattern is matched against the canonical spelling, so that one type is not missed for
    // being written differently. An empty result keeps the name as the runtime gave it.
    std::string canonical = cp_canonical_name_string(name.c_str());
    if (!canonical.empty()) name = canonical;
  } catch (const zek_exception_error &ex) {
    // A failure to learn the type is shown to the user and clears the name, which skips the match
    // below. The program therefore stays stopped when the filter cannot be applied, for instance
    // when no probe sits at the current address.
    report_exception(zek_stderr, ex);
    name.clear();
  }
  // A match result other than zero means that the pattern was not found in the name, so the stop
  // is cancelled.
  if (!name.empty() && c->type_pattern->match(name.c_str(), 0, nullptr, 0) != 0) bs->stop = false;
}

print_stop_action exception_catchpoint_kind::print_it(bpstat *bs) const {
  ui_out *uiout = current_uiout;
  breakpoint *b = bs->breakpoint_at;
  annotation_catchpoint(b->number);
  print_thread_hit_prefix(uiout);
  uiout->output_text(b->disposition == disp_del ? "Temporary catchpoint " : "Catchpoint ");
  uiout->signed_field("bkptno", b->number);
  uiout->output_text((std::string(" (exception ") + event_of(b).verb + "), ").c_str());
  if (uiout->is_mi_like_p()) {
    uiout->string_field("reason", "breakpoint-hit");
    uiout->string_field("disp", disposition_label(b->disposition));
  }
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool exception_catchpoint_kind::print_one(breakpoint *b, bp_location **) const {
  ui_out *uiout = current_uiout;
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  uiout->string_field("what", (std::string("exception ") + event_of(b).name).c_str());
  if (uiout->is_mi_like_p()) uiout->string_field("catch-type", event_of(b).name);
  return true;
}

void exception_catchpoint_kind::print_one_detail(const breakpoint *b, ui_out *uiout) const {
  auto *c = static_cast<const exception_catchpoint *>(b);
  // The regular expression gets a line of its own under the listing, and a catchpoint without a
  // filter adds none.
  if (c->type_regexp_text.empty()) return;
  uiout->output_text("\tmatching: ");
  uiout->string_field("regexp", c->type_regexp_text.c_str());
  uiout->output_text("\n");
}

void exception_catchpoint_kind::print_mention(breakpoint *b) const {
  printf_paged(zek_stdout, "%s %d (%s)",
               b->disposition == disp_del ? "Temporary catchpoint" : "Catchpoint", b->number,
               event_of(b).name);
}

void exception_catchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  auto *c = as_exception(b);
  fp->print_formatted("%s%s", b->disposition == disp_del ? "tcatch " : "catch ", event_of(b).name);
  // The type filter is saved too, so that the script re-creates the same
  // catchpoint.
  if (!c->type_regexp_text.empty()) fp->print_formatted(" %s", c->type_regexp_text.c_str());
  print_recreate_thread_suffix(b, fp);
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Whether P starts the keyword "if" as a word of its own.
bool at_if_keyword(const char *p) {
  // A blank or the end must follow, so "iffy" is part of the filter. The tests run left to right
  // and stop at a terminator, so nothing past the end of the string is read.
  return p[0] == 'i' && p[1] == 'f' && (is_blank(p[2]) || p[2] == '\0');
}

void create_exception_catchpoint(int kind, const char *filter_text, bool temp, const char *cond) {
  // A null filter and an empty one mean the same, no pattern at all, and check_stop_status then
  // lets the stop stand for any type.
  std::string filter = filter_text ? filter_text : "";
  auto c = std::make_unique<exception_catchpoint>();
  if (!filter.empty())
    c->type_pattern =
        std::make_unique<regex_matcher>(filter.c_str(), REG_NOSUB, "invalid type-matching regexp");
  prepare_catchpoint(c.get(), current_architecture(), temp, cond, &exception_catchpoint_ops);
  // The placeholder location goes: the runtime's probes or functions
  // give the real ones.
  for (bp_location *loc = detach_locations_of_program_space(c.get(), nullptr), *next;
       loc != nullptr; loc = next) {
    // The link is read before the reference is dropped, because that may free the location and
    // also sets loc to null.
    next = loc->next;
    decref_bp_location(&loc);
  }
  // Has to be set before re_set below, which picks the probe and function by kind.
  c->kind = static_cast<exception_catch_kind>(kind);
  c->type_regexp_text = filter;
  c->ops->re_set(c.get());
  enrol_breakpoint(0, std::move(c), 1);
}

void catch_exception_command(const char *arg, int, cmd_list_element *command) {
  int context = catch_command_kind(command);
  bool temp = (context & 1) != 0;
  // Undoes context_of: bit 0 says temporary and the rest is the kind, so 5 is a temporary
  // catchpoint of kind 2.
  int kind = context >> 1;
  if (arg == nullptr) arg = "";
  while (is_blank(*arg)) ++arg;

  // The filter: the words before an "if" word, blanks between them kept.
  const char *p = arg;
  const char *filter_end = arg;
  // Steps over one word and the blanks after it at a time, so "if" is recognised only at the start
  // of a word. For "my.* if x > 1" the filter ends after "my.*" and p stops at the "if".
  while (*p != '\0' && !at_if_keyword(p)) {
    while (*p != '\0' && !is_blank(*p)) ++p;
    filter_end = p;
    while (is_blank(*p)) ++p;
  }
  std::string filter(arg, static_cast<size_t>(filter_end - arg));
  const char *cond = nullptr;
  // The loop above also stops at an "if" that ends the line, but here a blank must follow it. For
  // "my.* if" p therefore stays on the "i" and the junk check below raises its error.
  if (p[0] == 'i' && p[1] == 'f' && is_blank(p[2])) {
    p += 2;
    while (is_blank(*p)) ++p;
    cond = p;
    // Moves to the end, since the condition takes the rest of the line and the junk check must
    // find nothing left.
    p += std::strlen(p);
  }
  if (*p != '\0' && !is_blank(*p)) raise_error("Junk at end of arguments.");
  if (kind < 0 || kind > 2) raise_error("Unsupported or unknown exception event; cannot catch it");

  create_exception_catchpoint(kind, filter.c_str(), temp, cond);
}

value *exception_object_value(zekarch *, internalvar *, void *) {
  value *object = nullptr, *type_info = nullptr;
  fetch_probe_arguments(&object, &type_info);
  type *obj_type = cxx_abi_type_from_type_info(type_info);
  // The probe gives the object as a plain address. Its type is known only at run time, from the
  // type information, so the address is cast to a pointer to that type and then followed.
  return value_dereference(value_cast(pointer_type_of(obj_type), object));
}

const internalvar_funcs exception_funcs = {exception_object_value, nullptr, nullptr};

void *context_of(exception_catch_kind kind, bool temp) {
  return catch_kind_data(kind * 2 + (temp ? 1 : 0));
}

}  // namespace

void catch_cxx_exception_event(int kind, const char *regex, bool temp, int) {
  // The kind arrives as a plain integer and later indexes the event table, so it is checked before
  // anything is created. A null regex means no filter.
  if (kind < 0 || kind > 2) raise_error("Unsupported or unknown exception event; cannot catch it");
  create_exception_catchpoint(kind, regex, temp, nullptr);
}

constinit const exception_catchpoint_kind exception_catchpoint_ops{};

// A kind derived from the exception catchpoints' is one of them too: it
// answers as theirs.
bool breakpoint_is_exception_catchpoint(const breakpoint *b) {
  return b->ops != nullptr && b->ops->is_exception_catchpoint_kind();
}

void _initialize_break_catch_throw() {
  register_catch_subcommand("throw", "Catch an exception, when thrown.", catch_exception_command,
                            nullptr, context_of(EX_EVENT_THROW, false),
                            context_of(EX_EVENT_THROW, true));
  register_catch_subcommand("rethrow", "Catch an exception, when rethrown.",
                            catch_exception_command, nullptr, context_of(EX_EVENT_RETHROW, false),
                            context_of(EX_EVENT_RETHROW, true));
  register_catch_subcommand("catch", "Catch an exception, when caught.", catch_exception_command,
                            nullptr, context_of(EX_EVENT_CATCH, false),
                            context_of(EX_EVENT_CATCH, true));
  // The value is worked out by exception_object_value from the selected frame, so using the
  // variable raises an error unless that frame is at one of the three libstdcxx probes.
  new_lazy_internalvar("_exception", &exception_funcs, nullptr);
}

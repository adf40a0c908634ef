// The operation tables of the breakpoint kinds: the constant base table
// whose unsupplied slots are internal errors, and the derived tables, each
// a copy of its parent with its own slots replaced.
#include "zek/breakpoint/breakpoint.h"

#include "zek/breakpoint/break_catch.h"

#include <cstring>

#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location.h"
#include "zek/breakpoint/probe.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/breakpoint";

namespace {

[[noreturn]] void pure_virtual(const char *signature) {
  raise_internal_error(zek_source_file, __LINE__, "%s: %s", signature,
                       "pure virtual function called");
}

void do_nothing_re_set(breakpoint *) {}
void do_nothing_check_stop_status(bpstat *) {}
void do_nothing_print_one_detail(const breakpoint *, ui_out *) {}
void do_nothing_after_condition_holds(bpstat *) {}
void do_nothing_print_mention(breakpoint *) {}
int every_signal(breakpoint *, zek_signal) { return 1; }

int base_breakpoint_insert_location(bp_location *) {
  pure_virtual("int base_breakpoint_insert_location(bp_location*)");
}
int base_breakpoint_remove_location(bp_location *, remove_bp_reason) {
  pure_virtual("int base_breakpoint_remove_location(bp_location*, remove_bp_reason)");
}
int base_breakpoint_breakpoint_hit(const bp_location *, const address_space *, CORE_ADDR,
                                   const target_waitstatus &) {
  pure_virtual(
      "int base_breakpoint_breakpoint_hit(const bp_location*, const address_space*, CORE_ADDR, "
      "const target_waitstatus&)");
}
int base_breakpoint_resources_needed(const bp_location *) {
  pure_virtual("int base_breakpoint_resources_needed(const bp_location*)");
}
int base_breakpoint_works_in_software_mode(const breakpoint *) {
  pure_virtual("int base_breakpoint_works_in_software_mode(const breakpoint*)");
}
print_stop_action base_breakpoint_print_it(bpstat *) {
  pure_virtual("print_stop_action base_breakpoint_print_it(bpstat*)");
}
void base_breakpoint_print_mention(breakpoint *) {
  pure_virtual("void base_breakpoint_print_mention(breakpoint*)");
}
void base_breakpoint_print_recreate(breakpoint *, ui_file *) {
  pure_virtual("void base_breakpoint_print_recreate(breakpoint*, ui_file*)");
}
void base_breakpoint_create_sals_from_location(const event_location *, linespec_result *, bptype) {
  pure_virtual(
      "void base_breakpoint_create_sals_from_location(const event_location*, linespec_result*, "
      "bptype)");
}
void base_breakpoint_create_breakpoints_sal(zekarch *, linespec_result *, const std::string &,
                                            const std::string &, bptype, bpdisp, int, int, int,
                                            const breakpoint_ops *, int, int, int, unsigned) {
  pure_virtual(
      "void base_breakpoint_create_breakpoints_sal(zekarch*, linespec_result*, const "
      "std::string&, const std::string&, bptype, bpdisp, int, int, int, const breakpoint_ops*, "
      "int, int, int, unsigned int)");
}
std::vector<symtab_and_line> base_breakpoint_decode_location(breakpoint *, const event_location *,
                                                             program_space *) {
  pure_virtual(
      "std::vector<symtab_and_line> base_breakpoint_decode_location(breakpoint*, const "
      "event_location*, program_space*)");
}

int tracepoint_never_hit(const bp_location *, const address_space *, CORE_ADDR,
                         const target_waitstatus &) {
  return 0;
}

print_stop_action transient_print_it(bpstat *) { return PRINT_STOP_UNDECIDED; }

}  // namespace

const breakpoint_ops base_breakpoint_ops = {
    base_make_location,
    do_nothing_re_set,
    base_breakpoint_insert_location,
    base_breakpoint_remove_location,
    base_breakpoint_breakpoint_hit,
    do_nothing_check_stop_status,
    base_breakpoint_resources_needed,
    base_breakpoint_works_in_software_mode,
    base_breakpoint_print_it,
    nullptr,
    do_nothing_print_one_detail,
    base_breakpoint_print_mention,
    base_breakpoint_print_recreate,
    base_breakpoint_create_sals_from_location,
    base_breakpoint_create_breakpoints_sal,
    base_breakpoint_decode_location,
    every_signal,
    do_nothing_after_condition_holds,
};

breakpoint_kind_tables &breakpoint_kinds() {
  static breakpoint_kind_tables tables;
  return tables;
}

int bkpt_resources_needed(const bp_location *bl) {
  zek_assert_as(bl->owner->type == bp_hardware_breakpoint,
                "bl->owner->type == bp_hardware_breakpoint");
  return 1;
}

namespace {

// A probe location names its probes' addresses; its canonical text is the
// location up to the probe word.
void probe_create_sals_from_location(const event_location *location, linespec_result *canonical,
                                     bptype) {
  linespec_sal_group group;
  group.sals = parse_probes(location, nullptr, canonical);
  const char *text = event_location_to_string(canonical->location.get());
  const size_t length = std::strlen(text);
  group.canonical = std::make_unique<char[]>(length + 1);
  std::memcpy(group.canonical.get(), text, length + 1);
  canonical->lsals.push_back(std::move(group));
}

// The probe's semaphore counts the breakpoints planted on it, so the
// program runs the probe's code while one is in.
int probe_insert_location(bp_location *bl) {
  int v = code_breakpoint_insert_location(bl);
  if (v == 0 && bl->probe != nullptr) bl->probe->semaphore_up(bl->probe_objfile, bl->arch);
  return v;
}

int probe_remove_location(bp_location *bl, remove_bp_reason reason) {
  if (bl->probe != nullptr) bl->probe->semaphore_down(bl->probe_objfile, bl->arch);
  return code_breakpoint_remove_location(bl, reason);
}

std::vector<symtab_and_line> probe_decode_location(breakpoint *, const event_location *location,
                                                   program_space *search_pspace) {
  return parse_probes(location, search_pspace, nullptr);
}

}  // namespace

// Kinds whose own operations come with their subsystems (ranges, probes,
// watchpoints, catchpoints) start as copies of their parents here.
void init_breakpoint_kind_tables() {
  breakpoint_ops *ops = &breakpoint_kinds().located_breakpoint_base_ops;
  *ops = base_breakpoint_ops;
  ops->re_set = code_breakpoint_re_set;
  ops->insert_location = code_breakpoint_insert_location;
  ops->remove_location = code_breakpoint_remove_location;
  ops->breakpoint_hit = code_breakpoint_hit;
  ops->create_sals_from_location = resolve_location_for_creation;
  ops->create_breakpoints_sal = create_breakpoints_sal;
  ops->decode_location = decode_location_default;

  ops = &breakpoint_kinds().bkpt_breakpoint_ops;
  *ops = breakpoint_kinds().located_breakpoint_base_ops;
  ops->resources_needed = bkpt_resources_needed;
  ops->print_it = bkpt_print_it;
  ops->print_mention = bkpt_print_mention;
  ops->print_recreate = ordinary_breakpoint_recreate;

  breakpoint_kinds().address_range_breakpoint_ops = breakpoint_kinds().bkpt_breakpoint_ops;
  fill_ranged_breakpoint_ops();
  breakpoint_kinds().probe_breakpoint_ops = breakpoint_kinds().bkpt_breakpoint_ops;
  breakpoint_kinds().probe_breakpoint_ops.create_sals_from_location =
      probe_create_sals_from_location;
  breakpoint_kinds().probe_breakpoint_ops.decode_location = probe_decode_location;
  breakpoint_kinds().probe_breakpoint_ops.insert_location = probe_insert_location;
  breakpoint_kinds().probe_breakpoint_ops.remove_location = probe_remove_location;

  ops = &breakpoint_kinds().dprintf_breakpoint_ops;
  *ops = breakpoint_kinds().bkpt_breakpoint_ops;
  ops->re_set = dprintf_re_set;
  ops->print_recreate = dprintf_recreate;
  ops->after_condition_holds = dprintf_after_condition_holds;

  ops = &breakpoint_kinds().builtin_breakpoint_ops;
  *ops = breakpoint_kinds().located_breakpoint_base_ops;
  ops->re_set = internal_breakpoint_re_set;
  ops->check_stop_status = internal_breakpoint_check_status;
  ops->print_it = internal_breakpoint_print_it;
  ops->print_mention = do_nothing_print_mention;

  ops = &breakpoint_kinds().transient_breakpoint_ops;
  *ops = breakpoint_kinds().located_breakpoint_base_ops;
  ops->re_set = do_nothing_re_set;
  ops->check_stop_status = do_nothing_check_stop_status;
  ops->print_it = transient_print_it;
  ops->print_mention = do_nothing_print_mention;

  ops = &breakpoint_kinds().tracepoint_breakpoint_ops;
  *ops = base_breakpoint_ops;
  ops->re_set = tracepoint_kind_re_set;
  ops->breakpoint_hit = tracepoint_never_hit;
  ops->create_sals_from_location = resolve_location_for_creation;
  ops->decode_location = decode_location_default;

  breakpoint_kinds().probe_tracepoint_ops = breakpoint_kinds().tracepoint_breakpoint_ops;
  breakpoint_kinds().probe_tracepoint_ops.create_sals_from_location =
      probe_create_sals_from_location;
  breakpoint_kinds().probe_tracepoint_ops.decode_location = probe_decode_location;
  breakpoint_kinds().marker_tracepoint_ops = breakpoint_kinds().tracepoint_breakpoint_ops;
  fill_tracepoint_kind_ops();

  init_watchpoint_kind_tables();
  fill_fork_catchpoint_ops();
  fill_exec_catchpoint_ops();
  fill_shlib_catchpoint_ops();
  fill_signal_catchpoint_ops();
  fill_syscall_catchpoint_ops();
  fill_exception_catchpoint_ops();
  breakpoint_kinds().built = true;
}

void ensure_breakpoint_kind_tables() {
  if (!breakpoint_kinds().built) init_breakpoint_kind_tables();
}

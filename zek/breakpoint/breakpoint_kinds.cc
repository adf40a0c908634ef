// The breakpoint kinds: the base whose operations a kind must supply are
// internal errors, the code breakpoints and the kinds derived from them,
// the tracepoint kinds, what a breakpoint's type says of it, and the
// kinds' constant instances.
#include "zek/breakpoint/breakpoint_internal.h"

#include <cstring>
#include <iterator>

#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location.h"
#include "zek/breakpoint/probe.h"
#include "zeksupport/errors.h"

// Supplies the fallback operations of the breakpoint kinds and answers questions about a
// breakpoint from its type. A call goes through the breakpoint's ops pointer to a constant kind
// instance, and an operation no class in its chain overrides ends in the base's internal error.
// Type questions go by the type number instead: they compare it directly or read a row of a table
// indexed by it, whose size and order are checked at compile time. Record allocation, location
// creation and the deletion rules all read that table, so a new type needs its row before any of
// them can handle it.
static const char zek_source_file[] = "zek/breakpoint";

namespace {

// Never returns, which is why the callers with a result need no return statement. The line number
// reported is the one in here, the same for every caller, so only the signature text tells which
// operation was reached.
[[noreturn]] void pure_virtual(const char *signature) {
  raise_internal_error(zek_source_file, __LINE__, "%s: %s", signature,
                       "pure virtual function called");
}

}  // namespace

// ---- The base ----

int breakpoint_ops::insert_location(bp_location *) const {
  // Tracepoint kinds inherit this one, so their locations must not be inserted through the ops.
  pure_virtual("int base_breakpoint_insert_location(bp_location*)");
}

int breakpoint_ops::remove_location(bp_location *, remove_bp_reason) const {
  pure_virtual("int base_breakpoint_remove_location(bp_location*, remove_bp_reason)");
}

int breakpoint_ops::breakpoint_hit(const bp_location *, const address_space *, CORE_ADDR,
                                   const target_waitstatus &) const {
  pure_virtual(
      "int base_breakpoint_breakpoint_hit(const bp_location*, const address_space*, CORE_ADDR, "
      "const target_waitstatus&)");
}

// Internal and momentary kinds do not override this, so only ask it of ordinary breakpoints,
// watchpoints and kinds derived from them.
int breakpoint_ops::resources_needed(const bp_location *) const {
  pure_virtual("int base_breakpoint_resources_needed(const bp_location*)");
}

// The watchpoint kinds answer this; for a code breakpoint the call ends here.
int breakpoint_ops::works_in_software_mode(const breakpoint *) const {
  pure_virtual("int base_breakpoint_works_in_software_mode(const breakpoint*)");
}

// Tracepoint kinds inherit this too: their breakpoint_hit returns 0, so they have no stop to
// print.
print_stop_action breakpoint_ops::print_it(bpstat *) const {
  pure_virtual("print_stop_action base_breakpoint_print_it(bpstat*)");
}

void breakpoint_ops::print_mention(breakpoint *) const {
  pure_virtual("void base_breakpoint_print_mention(breakpoint*)");
}

void breakpoint_ops::print_recreate(breakpoint *, ui_file *) const {
  pure_virtual("void base_breakpoint_print_recreate(breakpoint*, ui_file*)");
}

// Watchpoint kinds derive straight from the base and inherit this and the two other location
// operations; those made from a written location get theirs from located_kind.
void breakpoint_ops::create_sals_from_location(const event_location *, linespec_result *,
                                               bptype) const {
  pure_virtual(
      "void base_breakpoint_create_sals_from_location(const event_location*, linespec_result*, "
      "bptype)");
}

void breakpoint_ops::create_breakpoints_sal(zekarch *, linespec_result *,
                                            const breakpoint_create_options &,
                                            const breakpoint_trailing_parts &) const {
  pure_virtual(
      "void base_breakpoint_create_breakpoints_sal(zekarch*, linespec_result*, const "
      "std::string&, const std::string&, bptype, bpdisp, int, int, int, const breakpoint_ops*, "
      "int, int, int, unsigned int)");
}

// Unlike its neighbours this is a usable default, and it raises a user's error, not an internal
// one. With extra_string "foo" the message is "Garbage 'foo' at end of command"; an empty string
// passes.
void breakpoint_ops::take_trailing_text(breakpoint *b) const {
  if (!b->extra_string.empty())
    raise_error("Garbage '%s' at end of command", b->extra_string.c_str());
}

std::vector<symtab_and_line> breakpoint_ops::decode_location(breakpoint *, const event_location *,
                                                             program_space *) const {
  pure_virtual(
      "std::vector<symtab_and_line> base_breakpoint_decode_location(breakpoint*, const "
      "event_location*, program_space*)");
}

// ---- Code breakpoints ----

int ordinary_breakpoint_kind::resources_needed(const bp_location *bl) const {
  // Hardware breakpoints alone are counted. The probe and dprintf kinds inherit this check, so the
  // caller must look at the type before asking.
  zek_assert_as(bl->owner->type == bp_hardware_breakpoint,
                "bl->owner->type == bp_hardware_breakpoint");
  return 1;
}

// ---- Probes ----

namespace {

// A probe location names its probes' addresses; its canonical text is the
// location up to the probe word.
void probe_create_sals_from_location(const event_location *location, linespec_result *canonical) {
  linespec_sal_group group;
  // Has to come before the text is read below, since it is handed the result whose location that
  // text is taken from.
  group.sals = parse_probes(location, nullptr, canonical);
  const char *text = event_location_to_string(canonical->location.get());
  const size_t length = std::strlen(text);
  // The group gets a copy of its own, so it does not depend on how long the location keeps its
  // string. The extra byte is the terminator: a text of 7 characters takes 8 bytes.
  group.canonical = std::make_unique<char[]>(length + 1);
  std::memcpy(group.canonical.get(), text, length + 1);
  // Moved because the group owns its text through a unique_ptr and cannot be copied.
  canonical->lsals.push_back(std::move(group));
}

}  // namespace

// The probe's semaphore counts the breakpoints planted on it, so the
// program runs the probe's code while one is in.
int probe_breakpoint_kind::insert_location(bp_location *bl) const {
  // Zero means inserted. The semaphore is raised only then, so a failed insertion leaves the count
  // as it was.
  int v = code_breakpoint_kind::insert_location(bl);
  if (v == 0 && bl->probe != nullptr) bl->probe->semaphore_up(bl->probe_objfile, bl->arch);
  return v;
}

// Lowers the semaphore whatever the reason and before the removal's result is known, so call it
// once for each successful insertion. Two breakpoints on one probe take a count of 0 to 2;
// removing one leaves 1, and the probe's code still runs.
int probe_breakpoint_kind::remove_location(bp_location *bl, remove_bp_reason reason) const {
  if (bl->probe != nullptr) bl->probe->semaphore_down(bl->probe_objfile, bl->arch);
  return code_breakpoint_kind::remove_location(bl, reason);
}

// Shares its helper with the probe tracepoints, which sit on another branch of the class tree and
// cannot inherit it from here.
void probe_breakpoint_kind::create_sals_from_location(const event_location *location,
                                                      linespec_result *canonical, bptype) const {
  probe_create_sals_from_location(location, canonical);
}

std::vector<symtab_and_line> probe_breakpoint_kind::decode_location(
    breakpoint *, const event_location *location, program_space *search_pspace) const {
  // Passes no linespec_result, as only the positions are wanted when a location is looked up
  // again.
  return parse_probes(location, search_pspace, nullptr);
}

// ---- Tracepoints ----

void probe_tracepoint_kind::create_sals_from_location(const event_location *location,
                                                      linespec_result *canonical, bptype) const {
  probe_create_sals_from_location(location, canonical);
}

std::vector<symtab_and_line> probe_tracepoint_kind::decode_location(
    breakpoint *, const event_location *location, program_space *search_pspace) const {
  return parse_probes(location, search_pspace, nullptr);
}

// ---- Kinds of a breakpoint ----

// The kind says what class it is; only then is it taken as that class.
const tracepoint_kind &tracepoint_kind_of(const breakpoint *b) {
  // The cast below is unchecked, so this test is what makes it valid. It asks the kind, not the
  // type's row as breakpoint_is_tracepoint_kind does.
  zek_assert_as(b->ops != nullptr && b->ops->is_tracepoint_kind(),
                "breakpoint_is_tracepoint_kind (b)");
  return *static_cast<const tracepoint_kind *>(b->ops);
}

const watchpoint_kind &watchpoint_kind_of(const breakpoint *w) {
  zek_assert_as(w->ops != nullptr && w->ops->is_watchpoint_kind(), "is_watchpoint (w)");
  return *static_cast<const watchpoint_kind *>(w->ops);
}

// ---- What a breakpoint's type says ----

namespace {

// Each line of the .def file becomes one row. The macro adds the enum names, so a record written
// as plain becomes bp_record::plain.
constexpr bptype_row bptype_rows[] = {
#define BREAKPOINT_TYPE(tag, description, location, record, stop, script, flags, stray) \
  {tag, description, location, bp_record::record, bp_stop_rule::stop, script, flags, stray},
#include "zek/breakpoint/breakpoint_types.def"
#undef BREAKPOINT_TYPE
};
static_assert(std::size(bptype_rows) == bptype_count);

// Lookup uses the type as an index, so row i must describe type i. Two swapped rows, or one left
// out, stop the build instead of giving a type another's properties.
constexpr bool rows_in_type_order() {
  for (int i = 0; i < bptype_count; ++i)
    if (bptype_rows[i].type != i) return false;
  return true;
}
static_assert(rows_in_type_order());

}  // namespace

const bptype_row *find_bptype_row(bptype type) {
  // Compared as an int so that a number outside the enum, negative or bptype_count and above,
  // yields null instead of reading past the table.
  const int t = type;
  return t >= 0 && t < bptype_count ? &bptype_rows[t] : nullptr;
}

const bptype_row &bptype_row_of(bptype type) {
  const bptype_row *row = find_bptype_row(type);
  if (row == nullptr)
    raise_internal_error(zek_source_file, __LINE__, "bptypes table does not describe type #%d.",
                         static_cast<int>(type));
  return *row;
}

// The caller gets a newly allocated location. A type whose row has no location kind must not get
// here.
bp_location *breakpoint_ops::make_location(breakpoint *b) const {
  const std::optional<bp_loc_type> kind = bptype_row_of(b->type).location;
  if (!kind) zek_assert_not_reached("unknown breakpoint type");
  return new bp_location(b, *kind);
}

bool exec_deletes(const breakpoint *b) {
  // Comes first so that finish breakpoints and catchpoints survive an exec even if their row's
  // flag or an empty location would say otherwise. The catchpoint test goes through b->ops, which
  // must be set.
  if (is_finish_breakpoint(b) || breakpoint_is_catchpoint(b)) return false;
  // A missing location does not count as an empty one: with a null location the flag alone
  // decides.
  return bptype_row_of(b->type).has(bpf_exec_deletes) ||
         (b->location != nullptr && event_location_empty_p(b->location.get()));
}

bool new_inferior_deletes(const breakpoint *b) {
  return bptype_row_of(b->type).has(bpf_new_inferior_deletes);
}

// The class made here follows the same column that is_watchpoint and breakpoint_is_tracepoint_kind
// read, so their answers match the object's real class only while its type stays within one
// record.
std::unique_ptr<breakpoint> allocate_breakpoint_of_type(bptype type) {
  switch (bptype_row_of(type).record) {
    case bp_record::longjmp:
      return std::make_unique<longjmp_breakpoint>();
    case bp_record::tracepoint:
      return std::make_unique<tracepoint>();
    case bp_record::watchpoint:
      return std::make_unique<watchpoint>();
    case bp_record::plain:
      break;
  }
  return std::make_unique<breakpoint>();
}

bool is_watchpoint(const breakpoint *b) {
  return bptype_row_of(b->type).record == bp_record::watchpoint;
}
bool is_hardware_watchpoint(const breakpoint *b) {
  return bptype_row_of(b->type).has(bpf_hardware_watchpoint);
}
bool breakpoint_is_tracepoint_kind(const breakpoint *b) {
  return bptype_row_of(b->type).record == bp_record::tracepoint;
}
bool is_code_breakpoint_kind(const breakpoint *b) { return bptype_row_of(b->type).has(bpf_code); }
// Asks the kind where its neighbours ask the type, so b->ops must not be null.
bool breakpoint_is_catchpoint(const breakpoint *b) { return b->ops->is_catchpoint(); }
bool is_software_watchpoint(const breakpoint *b) { return b->type == bp_watchpoint; }
// Covers software and hardware watchpoints alike; read and access ones have types of their own.
bool is_write_watchpoint(const breakpoint *b) {
  return b->type == bp_watchpoint || b->type == bp_hardware_watchpoint;
}
bool is_read_watchpoint(const breakpoint *b) { return b->type == bp_read_watchpoint; }
bool is_access_watchpoint(const breakpoint *b) { return b->type == bp_access_watchpoint; }
// Gives 1 for read, 2 for access and 0 for everything else, types that are no watchpoints
// included, so the caller must know it has one.
int watchpoint_access_of(bptype type) {
  return type == bp_read_watchpoint ? 1 : type == bp_access_watchpoint ? 2 : 0;
}
bool breakpoint_is_deleted(const breakpoint *b) { return b->type == bp_none; }
bool breakpoint_is_user_visible(const breakpoint *b) { return b->number > 0; }
bool is_hardware_breakpoint(const breakpoint *b) { return b->type == bp_hardware_breakpoint; }
bool is_single_step_breakpoint(const breakpoint *b) { return b->type == bp_single_step; }
bool is_plain_breakpoint(const breakpoint *b) { return b->type == bp_breakpoint; }
bool is_finish_breakpoint(const breakpoint *b) { return b->type == bp_finish; }
bool is_watchpoint_scope(const breakpoint *b) { return b->type == bp_watchpoint_scope; }
bool is_shlib_event_breakpoint(const breakpoint *b) { return b->type == bp_shlib_event; }
bool is_jit_event_breakpoint(const breakpoint *b) { return b->type == bp_jit_event; }
bool is_overlay_event_breakpoint(const breakpoint *b) { return b->type == bp_overlay_event; }
bool is_ifunc_resolver_breakpoint(const breakpoint *b) { return b->type == bp_gnu_ifunc_resolver; }
bool is_ifunc_resolver_return_breakpoint(const breakpoint *b) {
  return b->type == bp_gnu_ifunc_resolver_return;
}
bool is_longjmp_master(const breakpoint *b) { return b->type == bp_longjmp_master; }
bool is_unwind_master(const breakpoint *b) {
  return b->type == bp_longjmp_master || b->type == bp_exception_master;
}
// Meant for what is_unwind_master accepts: any type but bp_longjmp_master gives bp_exception.
bptype unwind_copy_type(const breakpoint *master) {
  return master->type == bp_longjmp_master ? bp_longjmp : bp_exception;
}
// Leaves out bp_longjmp_call_dummy, which has its own test below.
bool is_unwind_copy(const breakpoint *b) {
  return b->type == bp_longjmp || b->type == bp_exception;
}
bool is_call_dummy_longjmp(const breakpoint *b) { return b->type == bp_longjmp_call_dummy; }
bool is_call_dummy_breakpoint(const breakpoint *b) { return b->type == bp_call_dummy; }
bool is_std_terminate_master(const breakpoint *b) { return b->type == bp_std_terminate_master; }
bool is_std_terminate_copy(const breakpoint *b) { return b->type == bp_std_terminate; }
bool is_call_fault_breakpoint(const breakpoint *b) { return b->type == bp_call_fault; }
bool is_hp_step_resume(const breakpoint *b) { return b->type == bp_hp_step_resume; }
// Takes the type asked for, so it can be used before there is a breakpoint.
bool asks_hardware_breakpoint(bptype type) { return type == bp_hardware_breakpoint; }
bool spans_program_spaces(bptype type) { return bptype_row_of(type).has(bpf_spans_program_spaces); }

// ---- Instances ----

constinit const ordinary_breakpoint_kind ordinary_breakpoint_ops{};
// constinit makes the compiler reject an instance needing run-time initialization, so other static
// initializers can use these in any order.
constinit const probe_breakpoint_kind probe_breakpoint_ops{};
constinit const dprintf_breakpoint_kind dprintf_breakpoint_ops{};
constinit const internal_breakpoint_kind internal_breakpoint_ops{};
constinit const momentary_breakpoint_kind momentary_breakpoint_ops{};
// With no argument the type is bp_tracepoint, which type_made then answers whatever was asked for;
// the next two instances differ only in that type.
constinit const tracepoint_kind tracepoint_ops{};
constinit const tracepoint_kind fast_tracepoint_ops{bp_fast_tracepoint};
constinit const tracepoint_kind static_tracepoint_ops{bp_static_tracepoint};
// Has no constructor of its own, so it too makes breakpoints of type bp_tracepoint.
constinit const probe_tracepoint_kind probe_tracepoint_ops{};

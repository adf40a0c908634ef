// The tracing layer's answers for the front ends: see tracing.h.
#include "zek/api/tracing.h"

#include "zek/api/target_io.h"
#include "zek/arch/trace_hooks.h"
#include "zek/support/installed_interface.h"

// Supplies the default tracing answers, each of which raises a not-supported error, and the
// helpers that define and read trace state variables. The helpers reach the variable records
// through tracing_hooks(), so they work with whatever interface is installed. A trace_variable is
// a view of such a record and does not own it.
constexpr char no_tracing[] = "Tracing";

void tracing_interface::start() { raise_not_supported(no_tracing); }
void tracing_interface::stop() { raise_not_supported(no_tracing); }
void tracing_interface::status_fields(bool) { raise_not_supported(no_tracing); }
void tracing_interface::save(const char *, bool, trace_save_format) {
  raise_not_supported(no_tracing);
}
void tracing_interface::check_not_running() { raise_not_supported(no_tracing); }
void tracing_interface::select(trace_find_kind, int, CORE_ADDR, CORE_ADDR, bool) {
  raise_not_supported(no_tracing);
}
// There is no return statement because the raise does not come back; the other defaults with a
// result rely on this too.
int tracing_interface::frame_number() { raise_not_supported(no_tracing); }
void tracing_interface::check_variable_name(const char *) { raise_not_supported(no_tracing); }
trace_state_variable *tracing_interface::find_variable(const char *) {
  raise_not_supported(no_tracing);
}
trace_state_variable *tracing_interface::create_variable(const char *) {
  raise_not_supported(no_tracing);
}
trace_state_variable *tracing_interface::find_variable_by_number(int) {
  raise_not_supported(no_tracing);
}
void tracing_interface::list_variables() { raise_not_supported(no_tracing); }
trace_location tracing_interface::frame_location(bool *) { raise_not_supported(no_tracing); }
void tracing_interface::collected(trace_location, bool, std::vector<std::string> *,
                                  std::vector<std::string> *) {
  raise_not_supported(no_tracing);
}
traceframe_contents *tracing_interface::frame_contents() { raise_not_supported(no_tracing); }

tracing_interface &tracing_hooks() { return *installed_interface<tracing_interface>(); }

// Like the accessors after it, this dereferences the record untested, so check the variable with
// its bool operator first.
const std::string &trace_variable::name() const { return tsv_->name; }

int64_t trace_variable::initial_value() const { return tsv_->initial_value; }

bool trace_variable::value_known() const { return tsv_->value_known; }

int64_t trace_variable::value() const { return tsv_->value; }

// A name already defined keeps its record: only the initial value changes, not the value last
// read.
void define_trace_variable(const char *name, int64_t initial) {
  trace_state_variable *tsv = tracing_hooks().find_variable(name);
  if (tsv == nullptr) tsv = tracing_hooks().create_variable(name);
  tsv->initial_value = initial;
}

trace_variable refresh_trace_variable(int number) {
  trace_state_variable *tsv = tracing_hooks().find_variable_by_number(number);
  if (tsv == nullptr) return trace_variable();
  // Read into a local so that a failed read keeps the old number: after a read of 5 and then a
  // failure, value() is still 5 but value_known() is false.
  int64_t current = 0;
  tsv->value_known = trace_variable_value(number, &current);
  if (tsv->value_known) tsv->value = current;
  return trace_variable(tsv);
}

// The tracing layer's answers for the front ends: see tracing.h.
#include "zek/api/tracing.h"

#include "zeksupport/errors.h"

namespace {

tracing_interface *&installed() {
  static tracing_interface defaults;
  static tracing_interface *impl = &defaults;
  return impl;
}

[[noreturn]] void missing() { raise_error("Tracing is not supported by this build."); }

}  // namespace

void tracing_interface::start() { missing(); }
void tracing_interface::stop() { missing(); }
void tracing_interface::status_fields(bool) { missing(); }
void tracing_interface::save(const char *, bool, trace_save_format) { missing(); }
void tracing_interface::check_not_running() { missing(); }
void tracing_interface::select(trace_find_kind, int, CORE_ADDR, CORE_ADDR, bool) { missing(); }
int tracing_interface::frame_number() { missing(); }
void tracing_interface::check_variable_name(const char *) { missing(); }
trace_state_variable *tracing_interface::find_variable(const char *) { missing(); }
trace_state_variable *tracing_interface::create_variable(const char *) { missing(); }
trace_state_variable *tracing_interface::find_variable_by_number(int) { missing(); }
void tracing_interface::list_variables() { missing(); }
bp_location *tracing_interface::frame_location(bool *) { missing(); }
void tracing_interface::collected(bp_location *, bool, std::vector<std::string> *,
                                  std::vector<std::string> *) {
  missing();
}
traceframe_contents *tracing_interface::frame_contents() { missing(); }

tracing_interface &tracing_api() { return *installed(); }

void install_tracing_api(tracing_interface *impl) { installed() = impl; }

// Fuzz entry point for the DTrace probe reader: the input is one DOF
// section's bytes.  Every probe read is counted, listed and asked to
// switch (there is no process, so switching is refused).  Complaints and
// user errors are expected; a crash, a hang, a huge allocation, an
// internal error or a sanitizer report is a finding.
#include <cstdint>
#include <span>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/dtrace_probe.h"
#include "zek/symtab/complaints.h"
#include "zeksupport/common_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session *session = new zek_fuzz_session;
  stop_whining() = 10;
  probe_vector probes;
  dtrace_process_dof(&probes, std::span<const uint8_t>(data, size), ".SUNW_dof",
                     current_architecture());
  for (const std::unique_ptr<probe> &p : probes) {
    p->get_argument_count(p->arch);
    p->info_column_values(p->arch);
    try {
      p->disable_probe();
    } catch (const zek_exception &) {
    }
  }
  session->out.clear();
  session->err.clear();
  return 0;
}

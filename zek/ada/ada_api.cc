// The Ada support's answers for the front ends (zek/api/ada.h).

#include "zek/ada/ada_exceptions.h"
#include "zek/ada/ada_tasks.h"
#include "zek/api/ada.h"
#include "zek/api/threads.h"
#include "zek/inferior/inferior.h"
#include "zek/support/installed_interface.h"
#include "zek/arch/arch_handles.h"

namespace {

// Maps the front ends' kinds one to one. The return after the switch covers a value outside the
// enumerators, which is treated as a raised exception.
ada_exception_catchpoint_kind catchpoint_kind(ada_catch_kind kind) {
  switch (kind) {
    case ada_catch_kind::raised:
      return EXCEPTION_RAISED;
    case ada_catch_kind::unhandled:
      return EXCEPTION_UNHANDLED;
    case ada_catch_kind::assertion:
      return ASSERTION_FAILED;
    case ada_catch_kind::handlers:
      return EXCEPTION_HANDLED;
  }
  return EXCEPTION_RAISED;
}

// Holds no state of its own: each answer converts its arguments, calls the Ada code and converts
// the result back.
class ada_support final : public ada_interface {
 public:
  void new_exception_catchpoint(arch_handle arch, ada_catch_kind kind,
                                const std::string &exception_name, const std::string &condition,
                                bool temporary, bool enabled) override {
    new_ada_exception_catchpoint(record_of(arch), catchpoint_kind(kind), exception_name, condition,
                                 temporary, enabled, 0);
  }
  std::vector<ada_exception_entry> exceptions_matching(const char *regexp) override {
    std::vector<ada_exception_entry> out;
    // Keeps the order in which ada_list_exceptions gives them.
    for (const ada_exception_info &e : ada_list_exceptions(regexp))
      out.push_back({e.name, static_cast<CORE_ADDR>(e.address)});
    return out;
  }
  void print_task_info(ui_out *uiout, const char *arg, inferior_handle inf) override {
    // A front end holds a handle, not the record, so the inferior is looked up by its identity at
    // each call.
    print_ada_task_info(uiout, arg, inferior_with_identity(inf.identity()));
  }
};

}  // namespace

void _install_ada_api() {
  // Static, so the object handed over by reference outlives this call.
  static ada_support support;
  install_hooks<ada_interface>(support);
}

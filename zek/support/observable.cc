// The observables owned by the support layer and the debug trace.
#include "zek/support/observable.h"

#include "zek/support/pager.h"
#include "zek/top/ui.h"

namespace zek::observers {

unsigned int observer_debug = 0;

void trace_notification(const char *name) {
  if (current_ui) printf_unpaged(zek_stdlog, "observable %s notify() called\n", name);
}

observable<> command_error("command_error");
observable<const char *> before_prompt("before_prompt");
observable<> zek_datadir_changed("zek_datadir_changed");
observable<const char *, const char *> command_param_changed("command_param_changed");
observable<> source_styling_changed("source_styling_changed");

}  // namespace zek::observers

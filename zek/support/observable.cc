// The observables owned by the support layer and the debug trace.
#include "zek/support/observable.h"

#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"

namespace zek::observers {

unsigned int observer_debug = 0;

void trace_notification(const char *name) {
  if (current_ui) printf_unpaged(zek_stdlog, "observable %s notify() called\n", name);
}

namespace {

struct attach_places {
  uint64_t last = 0;
  // Non-zero while a scoped_attach_place holds one.
  uint64_t held = 0;
};

attach_places &places() {
  static attach_places p;
  return p;
}

}  // namespace

uint64_t reserve_attach_place() { return ++places().last; }

uint64_t attach_place_for_new_observer() {
  attach_places &p = places();
  return p.held != 0 ? p.held : ++p.last;
}

scoped_attach_place::scoped_attach_place(uint64_t place) : m_saved(places().held) {
  places().held = place;
}

scoped_attach_place::~scoped_attach_place() { places().held = m_saved; }

// Built before any other global: the test programs run the modules'
// installers from a global's initialiser, and installers attach observers.
event_table events __attribute__((init_priority(101)));

}  // namespace zek::observers

void _install_observable() {
  // A setting: a fresh session traces as start-up left it.
  register_session_snapshot(zek::observers::observer_debug);
}

// The annotations' listeners.  The markers live on the support floor; the
// events come from the breakpoint and thread records above it, so the
// top level attaches one to the other.
#include "zek/top/annotate_observers.h"

#include "zek/breakpoint/breakpoint.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/annotate.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/target/target_terminal.h"

namespace {

// Internal breakpoints (number 0 or below) are no business of a front end.
void breakpoint_changed(breakpoint *b) {
  if (breakpoint_is_user_visible(b)) annotation_breakpoints_invalid();
}

void thread_exited(thread_info *tp, int) {
  annotation_thread_exited(tp->global_num, tp->inf ? tp->inf->number : 0);
}

int take_terminal_for_marker() {
  int saved = target_terminal::state();
  target_terminal::take_for_output();
  return saved;
}

}  // namespace

void restore_terminal_state(int state) {
  switch (state) {
    case held_by_inferior:
      target_terminal::return_to_inferiors();
      break;
    case ours_for_output:
      target_terminal::take_for_output();
      break;
    default:
      target_terminal::take_back();
      break;
  }
}

void _initialize_annotate() {
  namespace obs = zek::observers;
  // Start-up may run again in one process (tests): attach each once.
  static obs::token created, deleted, modified, exited;
  obs::events.breakpoint_created.remove_observer(created);
  obs::events.breakpoint_deleted.remove_observer(deleted);
  obs::events.breakpoint_modified.remove_observer(modified);
  obs::events.thread_exit.remove_observer(exited);
  obs::events.breakpoint_created.add_observer(breakpoint_changed, &created);
  obs::events.breakpoint_deleted.add_observer(breakpoint_changed, &deleted);
  obs::events.breakpoint_modified.add_observer(breakpoint_changed, &modified);
  obs::events.thread_exit.add_observer(thread_exited, &exited);
  static class : public annotation_terminal_interface {
    int take() override { return take_terminal_for_marker(); }
    void restore(int state) override { restore_terminal_state(state); }
  } terminal;
  install_hooks<annotation_terminal_interface>(terminal);
}

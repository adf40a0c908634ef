// The observables owned by the support layer and the debug trace.
#include "zek/support/observable.h"

#include "zek/support/pager.h"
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

// Constructed in this order, the order the observables are created in.
observable<bpstat *, int> normal_stop("normal_stop");
observable<zek_signal> signal_received("signal_received");
observable<> end_stepping_range("end_stepping_range");
observable<zek_signal> signal_exited("signal_exited");
observable<int> exited("exited");
observable<> no_history("no_history");
observable<> sync_execution_done("sync_execution_done");
observable<> command_error("command_error");
observable<target_ops *> target_changed("target_changed");
observable<> executable_changed("executable_changed");
observable<target_ops *, int> inferior_created("inferior_created");
observable<inferior *, int, const char *, const char *> record_changed("record_changed");
observable<so_list *> solib_loaded("solib_loaded");
observable<so_list *> solib_unloaded("solib_unloaded");
observable<objfile *> new_objfile("new_objfile");
observable<objfile *> free_objfile("free_objfile");
observable<thread_info *> new_thread("new_thread");
observable<thread_info *, int> thread_exit("thread_exit");
observable<const ptid_t &> thread_stop_requested("thread_stop_requested");
observable<const ptid_t &> target_resumed("target_resumed");
observable<> about_to_proceed("about_to_proceed");
observable<breakpoint *> breakpoint_created("breakpoint_created");
observable<breakpoint *> breakpoint_deleted("breakpoint_deleted");
observable<breakpoint *> breakpoint_modified("breakpoint_modified");
observable<int, int> traceframe_changed("traceframe_changed");
observable<zekarch *> architecture_changed("architecture_changed");
observable<const ptid_t &, const ptid_t &> thread_ptid_changed("thread_ptid_changed");
observable<inferior *> inferior_added("inferior_added");
observable<inferior *> inferior_appeared("inferior_appeared");
observable<inferior *> inferior_exit("inferior_exit");
observable<inferior *> inferior_removed("inferior_removed");
observable<inferior *, CORE_ADDR, ssize_t, const zek_byte *> memory_changed("memory_changed");
observable<const char *> before_prompt("before_prompt");
observable<> zek_datadir_changed("zek_datadir_changed");
observable<const char *, const char *> command_param_changed("command_param_changed");
observable<const trace_state_variable *> tsv_created("tsv_created");
observable<const trace_state_variable *> tsv_deleted("tsv_deleted");
observable<const trace_state_variable *> tsv_modified("tsv_modified");
observable<const ptid_t &, CORE_ADDR> inferior_call_pre("inferior_call_pre");
observable<const ptid_t &, CORE_ADDR> inferior_call_post("inferior_call_post");
observable<frame_info *, int> register_changed("register_changed");
observable<user_selected_what> user_selected_context_changed("user_selected_context_changed");
observable<> source_styling_changed("source_styling_changed");
observable<const ptid_t &> stop_thread_switched("stop_thread_switched");
observable<> no_resumed("no_resumed");

}  // namespace zek::observers

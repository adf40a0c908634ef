// The asynchronous records: one observer per event of the debugger writes
// a "*" or "=" record to every UI whose interpreter is an MI one.
#include <cinttypes>
#include <cstring>
#include <optional>

#include "zek/api/breakpoints.h"
#include "zek/api/handles.h"
#include "zek/api/run_control.h"
#include "zek/api/source_files.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/api/tracing.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_interp.h"
#include "zek/support/cli_out.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/support/exceptions.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/api/interpreters.h"
#include "zeksupport/common_utils.h"

namespace {

// The prompt_status value at which report_target_resumed writes a prompt after the "^running" it
// sends.
constexpr int prompt_blocked = 0;

// Runs ACTION for every UI whose top-level interpreter is an MI one, that
// UI current; the current UI comes back on every path.
template <typename F>
void for_each_mi(F action) {
  // Set before the first switch, so an action that throws still leaves the caller's UI current.
  scope_exit restore([saved = current_ui] { set_current_ui(saved); });
  // A copy of the list, so the loop does not depend on the list staying unchanged while actions
  // run.
  const std::vector<ui *> uis = ui_list();
  for (ui *u : uis) {
    set_current_ui(u);
    // The cast gives null for a UI with another kind of interpreter, and that UI is passed over.
    auto *mi = dynamic_cast<mi_interp *>(ui_top_level_interpreter());
    if (!mi) continue;
    terminal_for_notices terminal;
    action(mi);
  }
}

void notify_text(const char *fmt, ...) ZEK_PRINTF(1, 2);
void notify_text(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // Formatted once, before the loop: the argument list can be walked just once, while the text may
  // go to several UIs. Callers write the quotes round each value themselves.
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  for_each_mi([&text](mi_interp *mi) {
    mi->notify_stream->write_string(text.c_str());
    mi->notify_stream->flush_output();
  });
}

// A record whose fields come from the builder: the name, then the fields
// written by FIELDS with the builder redirected to the notify stream.
template <typename F>
void notify_fields(const char *name, F fields) {
  for_each_mi([&](mi_interp *mi) {
    // The name goes straight to the stream, then the builder is pointed at the same stream, so the
    // fields follow the name in one record. The flush comes last, when the record is whole.
    mi->notify_stream->write_string(name);
    mi_ui_out *out = mi->mi_uiout.get();
    out->redirect_output(mi->notify_stream.get());
    // Undone on leaving, also when FIELDS throws; otherwise later output of this builder would
    // still go to the notify stream.
    scope_exit undo([out] { out->redirect_output(nullptr); });
    fields(mi, out);
    mi->notify_stream->flush_output();
  });
}

// Stop reasons: on the MI builder, then as console text.
template <typename F>
void stop_reason(F printer) {
  // Unlike for_each_mi, this asks mi_interp_for_events for the interpreter of each UI.
  scope_exit restore([saved = current_ui] { set_current_ui(saved); });
  const std::vector<ui *> uis = ui_list();
  for (ui *u : uis) {
    set_current_ui(u);
    mi_interp *mi = mi_interp_for_events();
    if (!mi) continue;
    // PRINTER runs twice for each UI. The fields it leaves in the MI builder are not written here:
    // report_normal_stop uses the same builder and sends them after "*stopped". That is why a
    // reason has to be reported before the stop itself.
    printer(mi->mi_uiout.get());
    printer(mi->console_uiout.get());
  }
}

void report_normal_stop(bpstat *, int print_frame) {
  for_each_mi([print_frame](mi_interp *mi) {
    mi_ui_out *out = mi->mi_uiout.get();
    // A line lost while the stop is described ends the stop: the fields
    // written so far are no record.
    scope_exit drop_partial([out] { mi_discard_output(out); });
    thread_handle tp = thread_handle::selected();
    // With nothing to print or no selected thread, the record is just "*stopped" with the fields
    // the builder already holds.
    if (print_frame && tp) {
      if (const char *reason = tp.finished_command_reason()) out->string_field("reason", reason);
      // The UI's console interpreter, made here when no command made it:
      // whether it prints the stop does not depend on its having run.
      interp *console = find_interpreter(current_ui, "console");
      bool console_prints = console && stop_printed_to_console(console, tp);
      ui_out *saved = current_uiout;
      // Code that writes to current_uiout while the stop is described must reach the MI builder;
      // the old one comes back before the record is written out.
      current_uiout = out;
      scope_exit restore([saved] { current_uiout = saved; });
      // Exactly one report is made with true: the console's when the console prints the stop, else
      // this one.
      print_stop_report(out, !console_prints);
      if (console_prints) print_stop_report(mi->console_uiout.get(), true);
      out->signed_field("thread-id", tp.global_number());
      // In non-stop mode just this thread is listed, as the others may still run. The entry has no
      // name, being an element of a list.
      if (non_stop_mode()) {
        ui_out_emit_list list(out, "stopped-threads");
        out->signed_field(nullptr, tp.global_number());
      } else {
        out->string_field("stopped-threads", "all");
      }
      int core = tp.core();
      // -1 stands for no known core, and the field is left out.
      if (core != -1) out->signed_field("core", core);
    }
    // The fields gathered above are written only now, between the record's name and its timing, so
    // nothing reaches the front end before the description is complete.
    mi->raw_output->write_string("*stopped");
    mi_write_output(out, mi->raw_output);
    mi_print_timing(mi->raw_output);
    mi->raw_output->write_string("\n");
    mi->raw_output->flush_output();
  });
}

void report_target_resumed(const ptid_t &ptid) {
  // Covers all threads, or all those of one process; any other value means a single thread.
  bool wildcard = ptid == minus_one_ptid || ptid.is_pid();
  thread_handle tp = wildcard ? thread_handle::selected() : thread_handle::of_ptid(ptid);
  // A call the debugger makes in the program is not shown as the program running. For a wildcard
  // the selected thread decides.
  if (tp && tp.in_inferior_call()) return;
  mi_shared_state &st = mi_state();
  for_each_mi([&](mi_interp *mi) {
    ui_file *out = mi->raw_output;
    // The result goes to the UI that read the command, once.
    bool result_due = !st.running_result_record_printed && st.mi_proceeded &&
                      (st.command_ui == nullptr || st.command_ui == current_ui);
    if (result_due) {
      // The token goes before "^running" and not before "*running", which answers no command.
      if (st.token_set) out->write_string(st.current_token.c_str());
      out->write_string("^running\n");
    }
    // A pid of 0 means that the inferior has no process, so it does not count.
    int with_process = 0;
    for (inferior_handle inf : inferior_handle::all())
      if (inf.pid() != 0) ++with_process;
    // "all" is used only while at most one process exists. With two, resuming one of them would
    // make "all" wrong, so each matching thread gets its own line.
    if (wildcard && with_process <= 1) {
      out->write_string("*running,thread-id=\"all\"\n");
    } else {
      for (thread_handle t : thread_handle::all()) {
        // matches() keeps to the threads PTID covers: one thread, one process or everything.
        // Threads that have exited are left out.
        if (t.state() == thread_run_state::exited || !t.ptid().matches(ptid)) continue;
        out->print_formatted("*running,thread-id=\"%d\"\n", t.global_number());
      }
    }
    if (result_due) {
      // Set inside the loop, so the next UI visited finds no result due.
      st.running_result_record_printed = 1;
      if (current_ui->prompt_status == prompt_blocked) out->write_string("(zek) \n");
    }
    out->flush_output();
  });
}

void report_breakpoint(breakpoint_handle b, const char *name) {
  // Breakpoints for which user() is false are left out of the records.
  if (mi_suppress_notification().breakpoint_changes || !b.user()) return;
  notify_fields(name, [b](mi_interp *, mi_ui_out *out) {
    ui_out *saved = current_uiout;
    // print() takes no builder, so current_uiout is pointed at the one redirected to the notify
    // stream, and the breakpoint's fields land in the record.
    current_uiout = out;
    scope_exit restore([saved] { current_uiout = saved; });
    // Caught here so that a breakpoint that fails to print does not stop the flush or keep the
    // remaining UIs from getting their record.
    try {
      b.print();
    } catch (const zek_exception &ex) {
      report_exception(zek_stderr, ex);
    }
  });
}

void report_selection_changed(user_selected_what selection) {
  if (mi_suppress_notification().selection_changes) return;
  ptid_t selected = thread_handle::selected_ptid();
  // With nothing selected the handle stays empty, and the thread part below is skipped.
  thread_handle tp = selected == null_ptid ? thread_handle() : thread_handle::of_ptid(selected);
  for_each_mi([&](mi_interp *mi) {
    mi_ui_out *out = mi->mi_uiout.get();
    out->redirect_output(mi->notify_stream.get());
    scope_exit undo([out] { out->redirect_output(nullptr); });
    // A change of inferior alone gives console text and no thread-selected record.
    if (selection & USER_SELECTED_INFERIOR) announce_inferior_selection(mi->console_uiout.get());
    if (tp && (selection & (USER_SELECTED_THREAD | USER_SELECTED_FRAME))) {
      announce_thread_and_frame_selection(mi->console_uiout.get(), selection);
      mi->notify_stream->print_formatted("thread-selected,id=\"%d\"", tp.global_number());
      // The frame is added only for a thread that is not running and has frames; otherwise the
      // record ends after the id.
      if (tp.state() != thread_run_state::running && frame_handle::any())
        frame_handle::selected_or_raise().print_line_to(out, frame_line_parts::source_and_location);
    }
    mi->notify_stream->flush_output();
  });
}

void report_library(so_list *so, const char *name, bool loaded) {
  // Taken once for all UIs; the lambda can hold a reference to it because notify_fields runs it
  // before returning.
  shared_library lib = shared_library_of(so);
  notify_fields(
      name, [&lib, loaded](mi_interp *, mi_ui_out *out) { mi_write_library(out, lib, loaded); });
}

void report_memory_changed(inferior_handle changed, uint64_t addr, int64_t len, const uint8_t *) {
  if (mi_suppress_notification().memory_changes) return;
  // An empty handle means the writer named no inferior, so the selected one is given.
  inferior_handle inf = changed ? changed : inferior_handle::selected();
  notify_fields("memory-changed", [=](mi_interp *, mi_ui_out *out) {
    out->formatted_field("thread-group", "i%d", inf.number());
    out->address_field("addr", arch_handle::program().address_bits(), addr);
    // Written in hexadecimal, so a length of 16 is shown as "0x10".
    out->formatted_field("len", "0x%zx", static_cast<size_t>(len));
    // The field is there only for an address in a code section; for data it is missing rather than
    // given another value.
    if (address_in_code_section(addr)) out->string_field("type", "code");
  });
}

}  // namespace

// Serves both records: for an unloaded library it stops after the thread group, so symbols-loaded
// and ranges are for loading only.
void mi_write_library(ui_out *out, const shared_library &lib, bool loaded) {
  out->string_field("id", lib.name);
  out->string_field("target-name", lib.name);
  out->string_field("host-name", lib.host_name);
  if (loaded) out->signed_field("symbols-loaded", lib.symbols_loaded ? 1 : 0);
  out->formatted_field("thread-group", "i%d", inferior_handle::selected().number());
  if (!loaded) return;
  // The list and the tuple close when the function ends, the tuple first. When high_address is 0,
  // no range is known and the tuple stays empty.
  ui_out_emit_list ranges(out, "ranges");
  ui_out_emit_tuple range(out, nullptr);
  if (lib.high_address != 0) {
    int bits = arch_handle::program().address_bits();
    out->address_field("from", bits, lib.low_address);
    out->address_field("to", bits, lib.high_address);
  }
}

// Ties each event to its record. Nothing here checks for an earlier call, so call it once.
void mi_attach_observers() {
  namespace obs = zek::observers;
  // This and the next four give the reason for a stop through stop_reason, so it reaches both the
  // MI fields and the console text.
  obs::events.signal_received.add_observer(
      [](zek_signal sig) { stop_reason([sig](ui_out *o) { print_signal_received(o, sig); }); });
  obs::events.end_stepping_range.add_observer(
      [] { stop_reason([](ui_out *o) { print_end_of_stepping_range(o); }); });
  obs::events.signal_exited.add_observer(
      [](zek_signal sig) { stop_reason([sig](ui_out *o) { print_exit_by_signal(o, sig); }); });
  obs::events.exited.add_observer(
      [](int status) { stop_reason([status](ui_out *o) { print_program_exit(o, status); }); });
  obs::events.no_history.add_observer([] { stop_reason([](ui_out *o) { print_no_history(o); }); });
  // The number in id is the thread's global one. The group is the owning inferior's number after
  // an "i", the form used for groups in all these records.
  observe_new_threads([](thread_handle t) {
    notify_text("thread-created,id=\"%d\",group-id=\"i%d\"", t.global_number(), t.owner().number());
  });
  observe_thread_exits([](thread_handle t, bool silent) {
    // A silent exit gives no record.
    if (silent) return;
    notify_text("thread-exited,id=\"%d\",group-id=\"i%d\"", t.global_number(), t.owner().number());
  });
  observe_inferiors(inferior_change::added, [](inferior_handle inf) {
    notify_text("thread-group-added,id=\"i%d\"", inf.number());
  });
  observe_inferiors(inferior_change::appeared, [](inferior_handle inf) {
    notify_text("thread-group-started,id=\"i%d\",pid=\"%d\"", inf.number(), inf.pid());
  });
  observe_inferiors(inferior_change::exited, [](inferior_handle inf) {
    // No exit code, no exit-code field. The code is written in octal with a leading 0, so 8 is
    // shown as "010"; 0 is handled apart, as the same format would give "00".
    if (std::optional<int64_t> code = inf.exit_code())
      notify_text(
          "thread-group-exited,id=\"i%d\",exit-code=\"%s\"", inf.number(),
          *code == 0 ? "0" : printf_to_string("0%" PRIo64, static_cast<uint64_t>(*code)).c_str());
    else
      notify_text("thread-group-exited,id=\"i%d\"", inf.number());
  });
  observe_inferiors(inferior_change::removed, [](inferior_handle inf) {
    notify_text("thread-group-removed,id=\"i%d\"", inf.number());
  });
  observe_recordings(
      [](inferior_handle recorded, bool started, const char *method, const char *format) {
        int group = recorded.number();
        // Stopping is tested first, since a stop record uses neither the method nor the format. On
        // a start, the format is left out when null.
        if (!started)
          notify_text("record-stopped,thread-group=\"i%d\"", group);
        else if (format)
          notify_text("record-started,thread-group=\"i%d\",method=\"%s\",format=\"%s\"", group,
                      method, format);
        else
          notify_text("record-started,thread-group=\"i%d\",method=\"%s\"", group, method);
      });
  obs::events.normal_stop.add_observer(report_normal_stop);
  obs::events.target_resumed.add_observer(report_target_resumed);
  obs::events.solib_loaded.add_observer(
      [](so_list *so) { report_library(so, "library-loaded", true); });
  obs::events.solib_unloaded.add_observer(
      [](so_list *so) { report_library(so, "library-unloaded", false); });
  obs::events.about_to_proceed.add_observer([] {
    thread_handle tp = thread_handle::selected();
    // Read by report_target_resumed, which sends "^running" only when this is set. A call made in
    // the program leaves it alone, so such a call does not bring out the result.
    if (!tp || !tp.in_inferior_call()) mi_state().mi_proceeded = 1;
  });
  // These records end after their last result: a newline in the text
  // would reach the front end as an escaped "\n" outside any c-string.
  obs::events.traceframe_changed.add_observer([](int tfnum, int tpnum) {
    if (mi_suppress_notification().traceframe_changes) return;
    // A negative number means that no trace frame is selected any more.
    if (tfnum < 0)
      notify_text("traceframe-changed,end");
    else
      notify_text("traceframe-changed,num=\"%d\",tracepoint=\"%d\"", tfnum, tpnum);
  });
  obs::events.tsv_created.add_observer([](const trace_state_variable *created) {
    trace_variable tsv(created);
    notify_text("tsv-created,name=\"%s\",initial=\"%" PRId64 "\"", tsv.name().c_str(),
                tsv.initial_value());
  });
  obs::events.tsv_deleted.add_observer([](const trace_state_variable *deleted) {
    trace_variable tsv(deleted);
    // A null variable gives the bare record, without a name.
    if (tsv)
      notify_text("tsv-deleted,name=\"%s\"", tsv.name().c_str());
    else
      notify_text("tsv-deleted");
  });
  obs::events.tsv_modified.add_observer([](const trace_state_variable *modified) {
    trace_variable tsv(modified);
    notify_fields("tsv-modified", [tsv](mi_interp *, mi_ui_out *out) {
      out->string_field("name", tsv.name().c_str());
      out->signed_field("initial", tsv.initial_value());
      // The current value is given only when it is known; the initial one is always there.
      if (tsv.value_known()) out->signed_field("current", tsv.value());
    });
  });
  observe_breakpoints(breakpoint_change::created,
                      [](breakpoint_handle b) { report_breakpoint(b, "breakpoint-created"); });
  observe_breakpoints(breakpoint_change::deleted, [](breakpoint_handle b) {
    // The same test as in report_breakpoint, repeated because a deletion sends just the number and
    // does not print the breakpoint.
    if (mi_suppress_notification().breakpoint_changes || !b.user()) return;
    notify_text("breakpoint-deleted,id=\"%d\"", b.number());
  });
  observe_breakpoints(breakpoint_change::modified,
                      [](breakpoint_handle b) { report_breakpoint(b, "breakpoint-modified"); });
  obs::events.command_param_changed.add_observer([](const char *param, const char *value) {
    // Tested before notify_fields, so a silenced change does not visit the UIs at all.
    if (mi_suppress_notification().param_changes) return;
    notify_fields("cmd-param-changed", [=](mi_interp *, mi_ui_out *out) {
      out->string_field("param", param);
      out->string_field("value", value);
    });
  });
  observe_memory_writes(report_memory_changed);
  obs::events.sync_execution_done.add_observer([] {
    // Concerns the current UI alone, so there is no loop over the others. In async mode this
    // observer prints no prompt.
    auto *mi = dynamic_cast<mi_interp *>(ui_top_level_interpreter());
    if (mi && !mi_async_active()) mi_print_prompt(mi);
  });
  obs::events.user_selected_context_changed.add_observer(report_selection_changed);
}

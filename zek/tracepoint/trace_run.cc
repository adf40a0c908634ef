// Trace runs: tstart, tstop and tstatus, the six run settings, and the
// status report.  Every target operation goes through the target stack.
#include "zek/tracepoint/trace_run.h"

#include <cinttypes>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_kinds.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/target/trace_status.h"
#include "zek/target/traceframe_info.h"
#include "zek/tracepoint/trace_state.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// Runs traces on the target and reports on them. A start checks the tracepoints first, then
// downloads them with the state variables, pushes the run settings and only then starts
// collection; a stop ends collection and sends a stop note. The shared status record holds the
// running flag that the commands test, and the status reports and the detach question refresh it
// from the target. The selected frame, its tracepoint and the cached frame contents form a second
// piece of state, which reset_trace_selection clears together.
static const char zek_source_file[] = "zek/tracepoint";

namespace {

// One instance backs the six set/show pairs. The strings are null until set, and a buffer size of
// -1 is passed to the target unchanged.
struct run_settings {
  bool disconnected_tracing = false;
  bool circular_trace_buffer = false;
  int trace_buffer_size = -1;
  char *trace_user = nullptr;
  char *trace_notes = nullptr;
  char *trace_stop_notes = nullptr;
};

// The command layer keeps pointers to the fields of this object, so it has to stay at one address
// for the life of the program; a function-local static does that.
run_settings &settings() {
  static run_settings s;
  return s;
}

// Looked up afresh at each use, so a change of the target stack between two calls is picked up.
target_ops *top() { return top_of_target_stack(); }

// Takes disabled and pending tracepoints too; callers do their own filtering.
std::vector<breakpoint *> all_tracepoints() {
  std::vector<breakpoint *> out;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (breakpoint_is_tracepoint_kind(b)) out.push_back(b);
  return out;
}

// Fast tracepoints have a permission of their own, while static ones share the ordinary one.
bool may_insert(const breakpoint *b) {
  return tracepoint_kind_of(b).is_fast() ? target_permission.may_insert_fast_tracepoints
                                         : target_permission.may_insert_tracepoints;
}

// Makes an empty string count as no text, so that "" neither overrides a setting nor causes a
// warning about lost notes.
const char *text_or_null(const char *s) { return s != nullptr && *s != '\0' ? s : nullptr; }

// A change goes to the target at once, whether or not a trace is running. start_tracing sends the
// value again, which covers a target connected after the setting was made.
void set_disconnected_tracing_cmd(const char *, int, cmd_list_element *) {
  top()->set_disconnected_tracing(settings().disconnected_tracing);
}
void set_circular_buffer_cmd(const char *, int, cmd_list_element *) {
  top()->set_circular_trace_buffer(settings().circular_trace_buffer);
}
void set_buffer_size_cmd(const char *, int, cmd_list_element *) {
  top()->set_trace_buffer_size(settings().trace_buffer_size);
}
// The three slots are user, notes and stop notes, in that order. Each of the three text settings
// fills only its own slot and passes null for the others.
void set_trace_user_cmd(const char *, int, cmd_list_element *) {
  if (!top()->set_trace_notes(settings().trace_user, nullptr, nullptr))
    report_warning("Target does not support trace notes, user ignored");
}
void set_trace_notes_cmd(const char *, int, cmd_list_element *) {
  if (!top()->set_trace_notes(nullptr, settings().trace_notes, nullptr))
    report_warning("Target does not support trace notes, note ignored");
}
void set_trace_stop_notes_cmd(const char *, int, cmd_list_element *) {
  if (!top()->set_trace_notes(nullptr, nullptr, settings().trace_stop_notes))
    report_warning("Target does not support trace notes, stop note ignored");
}

void tstart_command(const char *args, int from_tty) {
  // Pressing Enter on an empty line must not start another run.
  dont_repeat_command();
  trace_status *ts = trace_status_record();
  // The question is for interactive use only: a script replaces a running trace without being
  // asked. The flag comes from the stored record, with no query to the target here.
  if (ts->running && from_tty && !ask_yes_no("A trace is running already.  Start a new run? "))
    raise_error("New trace run not started.");
  start_tracing(args);
}

void tstop_command(const char *args, int) {
  // Tested before anything is sent, so a stop without a known run does not reach the target.
  if (!trace_status_record()->running) raise_error("Trace is not running.");
  end_trace_run(args);
}

// Takes microseconds. The fraction is padded to six digits: 1500000 gives "1.500000" and 42 gives
// "0.000042".
std::string seconds(int64_t us) {
  char cell[64];
  std::snprintf(cell, sizeof cell, "%ld.%06ld", static_cast<long>(us / 1000000),
                static_cast<long>(us % 1000000));
  return cell;
}

void tstatus_command(const char *, int) {
  trace_status *ts = trace_status_record();
  // Fills the shared record in place. A result of -1 is final only when no trace file is loaded;
  // with a file, the report goes on from what the record holds.
  int status = top()->get_trace_status(ts);
  std::string out;
  auto add = [&out](const std::string &s) { out += s; };
  if (status == -1) {
    if (ts->trace_file == nullptr) {
      stdout_puts_paged("Trace can not be run on this target.\n");
      return;
    }
    add("Using a trace file.\n");
  }
  if (!ts->running_known) {
    add("Run/stop status is unknown.\n");
  } else if (ts->running) {
    add("Trace is running on the target.\n");
  } else {
    switch (ts->stop_reason) {
      case trace_stop_unknown:
        add("Trace stopped for an unknown reason.\n");
        break;
      case trace_never_run:
        add("No trace has been run on the target.\n");
        break;
      case trace_stop_command:
        if (ts->has_stop_description)
          add(printf_to_string("Trace stopped by a tstop command (%s).\n",
                               ts->stop_description.c_str()));
        else
          add("Trace stopped by a tstop command.\n");
        break;
      case trace_buffer_full:
        add("Trace stopped because the buffer was full.\n");
        break;
      case trace_disconnected:
        add("Trace stopped because of disconnection.\n");
        break;
      case tracepoint_passcount:
        add(printf_to_string("Trace stopped by tracepoint %d.\n", ts->stopping_tracepoint));
        break;
      case trace_stop_error:
        // Zero means the error is not tied to a tracepoint, so the number is left out.
        if (ts->stopping_tracepoint != 0)
          add(printf_to_string("Trace stopped by an error (%s, tracepoint %d).\n",
                               ts->stop_description.c_str(), ts->stopping_tracepoint));
        else
          add(printf_to_string("Trace stopped by an error (%s).\n", ts->stop_description.c_str()));
        break;
      default:
        add(printf_to_string("Trace stopped for some other reason (%d).\n", ts->stop_reason));
    }
  }
  // A negative created count means unknown. With 10 frames held and 25 created, both numbers are
  // shown; when they are equal, or the created count is unknown, only the held count is printed.
  if (ts->traceframes_created >= 0 && ts->traceframe_count != ts->traceframes_created)
    add(printf_to_string("Buffer contains %d trace frames (of %d created total).\n",
                         ts->traceframe_count, ts->traceframes_created));
  else if (ts->traceframe_count >= 0)
    add(printf_to_string("Collected %d trace frames.\n", ts->traceframe_count));
  // Negative sizes are unreported ones: no free count drops the whole line, and no total drops the
  // comparison with it.
  if (ts->buffer_free >= 0) {
    if (ts->buffer_size < 0) {
      add(printf_to_string("Trace buffer has %d bytes free.\n", ts->buffer_free));
    } else {
      add(printf_to_string("Trace buffer has %d bytes of %d bytes free", ts->buffer_free,
                           ts->buffer_size));
      // Guards the division against a total of zero. With 1000 bytes in total and 250 free, 750 *
      // 100 / 1000 prints "75% full"; the 64-bit product keeps large buffers from overflowing int.
      if (ts->buffer_size > 0)
        add(printf_to_string(
            " (%d%% full)",
            static_cast<int>((static_cast<int64_t>(ts->buffer_size) - ts->buffer_free) * 100 /
                             ts->buffer_size)));
      add(".\n");
    }
  }
  add(ts->disconnected_tracing ? "Trace will continue if ZEK disconnects.\n"
                               : "Trace will stop if ZEK disconnects.\n");
  if (ts->circular_buffer) add("Trace buffer is circular.\n");
  if (ts->has_user_name && !ts->user_name.empty())
    add(printf_to_string("Trace user is %s.\n", ts->user_name.c_str()));
  if (ts->has_notes && !ts->notes.empty())
    add(printf_to_string("Trace notes: %s.\n", ts->notes.c_str()));
  int frame = selected_traceframe_number();
  if (frame >= 0)
    add(printf_to_string("Looking at trace frame %d, tracepoint %d.\n", frame,
                         current_tracepoint_number()));
  else
    add("Not looking at any trace frame.\n");
  // Zero stands for an unknown time. The stop is shown relative to the start: 5000000 and 7500000
  // print as started at 5.000000 secs, stopped 2.500000 secs later.
  if (ts->start_time != 0) {
    if (ts->stop_time != 0)
      add(printf_to_string("Trace started at %s secs, stopped %s secs later.\n",
                           seconds(ts->start_time).c_str(),
                           seconds(ts->stop_time - ts->start_time).c_str()));
    else
      add(printf_to_string("Trace started at %s secs.\n", seconds(ts->start_time).c_str()));
  } else if (ts->stop_time != 0) {
    add(printf_to_string("Trace stopped at %s secs.\n", seconds(ts->stop_time).c_str()));
  }
  stdout_puts_paged(out.c_str());
  // The per-tracepoint queries come after the text has been printed, and the early return for a
  // target without tracing skips them.
  for (breakpoint *b : all_tracepoints()) top()->get_tracepoint_status(b, nullptr);
}

}  // namespace

// Returns a reference so that callers can assign through the call; -1 means no tracepoint goes
// with the selection.
int &current_tracepoint_number() {
  static int number = -1;
  return number;
}

// The refusals all come before trace_init, so a rejected start leaves the target's trace setup as
// it was. Disabled tracepoints are still downloaded, since only the permission decides that, and
// one forbidden tracepoint gives a warning rather than ending the start.
void start_tracing(const char *notes) {
  std::vector<breakpoint *> tracepoints = all_tracepoints();
  if (tracepoints.empty()) raise_error("No tracepoints defined, not starting trace");
  bool any_enabled = false;
  int downloadable = 0;
  for (breakpoint *b : tracepoints) {
    if (b->enable_state == bp_enabled) any_enabled = true;
    if (may_insert(b))
      ++downloadable;
    else
      report_warning("May not insert %stracepoints, skipping tracepoint %d",
                     tracepoint_kind_of(b).is_fast() ? "fast " : "", b->number);
  }
  if (!any_enabled) {
    // A target that can switch tracepoints on during a run may usefully start with none enabled;
    // on others such a run could collect nothing.
    if (top()->supports_enable_disable_tracepoint())
      report_warning("No tracepoints enabled");
    else
      raise_error("No tracepoints enabled, not starting trace");
  }
  if (downloadable == 0) raise_error("No tracepoints that may be downloaded, not starting trace");
  top()->trace_init();
  for (breakpoint *b : tracepoints) {
    tracepoint *t = static_cast<tracepoint *>(b);
    // Done before the permission test, so a tracepoint that is skipped this time does not keep an
    // inserted mark from an earlier run.
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) loc->inserted = false;
    if (!may_insert(b)) continue;
    // Stays zero until the locations are down: if a download throws, the tracepoint does not claim
    // a number on the target. Afterwards both sides use the debugger's number.
    t->number_on_target = 0;
    bool any = false;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      zek_assert_as(!loc->inserted, "!loc->inserted");
      top()->download_tracepoint(loc);
      loc->inserted = true;
      any = true;
    }
    t->number_on_target = b->number;
    // A pending tracepoint has no locations, so nothing was sent for it and nothing is announced.
    if (any) zek::observers::events.breakpoint_modified.notify(b);
  }
  for_each_trace_state_variable(
      [](const trace_state_variable &tsv) { top()->download_trace_state_variable(tsv); });
  top()->trace_set_readonly_regions();
  run_settings &s = settings();
  // The stored settings are sent on each start, because the target may not have been there when
  // they were set.
  top()->set_disconnected_tracing(s.disconnected_tracing);
  top()->set_circular_trace_buffer(s.circular_trace_buffer);
  top()->set_trace_buffer_size(s.trace_buffer_size);
  // Notes given to the command win over the trace-notes setting, for this run only; the setting
  // itself is not changed.
  const char *run_notes = text_or_null(notes) != nullptr ? notes : s.trace_notes;
  // A target without note support matters only if there was a user or note to lose, so a plain
  // start gives no warning.
  if (!top()->set_trace_notes(s.trace_user, run_notes, nullptr) &&
      (text_or_null(s.trace_user) != nullptr || text_or_null(run_notes) != nullptr))
    report_warning("Target does not support trace user/notes, info ignored");
  top()->trace_start();
  // A selected frame belongs to the previous run, and its number and cached contents would mislead
  // once new data is collected.
  reset_trace_selection();
  // Set last, so an error thrown by a target call above leaves the flag as it was.
  trace_status_record()->running = 1;
}

// The stop goes out before the note, and the flag is cleared last, so it still says running if the
// target throws. Without an argument the trace-stop-notes setting supplies the note.
void end_trace_run(const char *notes) {
  top()->trace_stop();
  const char *stop_notes = text_or_null(notes) != nullptr ? notes : settings().trace_stop_notes;
  if (!top()->set_trace_notes(nullptr, nullptr, stop_notes) && text_or_null(stop_notes) != nullptr)
    report_warning("Target does not support trace notes, note ignored");
  trace_status_record()->running = 0;
}

// Returned by reference for assignment, with -1 for no frame selected.
int &selected_traceframe_number() {
  static int number = -1;
  return number;
}

// A nonzero on_stop is for a report attached to a stop: it leaves out supported="1" and
// running="0", while a trace file is still announced as "file".
void trace_status_mi(int on_stop) {
  trace_status *ts = trace_status_record();
  int status = top()->get_trace_status(ts);
  ui_out *out = current_uiout;
  if (status == -1 && ts->trace_file == nullptr) {
    out->string_field("supported", "0");
    return;
  }
  if (ts->trace_file != nullptr)
    out->string_field("supported", "file");
  else if (!on_stop)
    out->string_field("supported", "1");
  if (ts->trace_file != nullptr) out->string_field("trace-file", ts->trace_file);
  // A trace file without a status line leaves the run state unknown: its
  // counts are still reported, the run fields are not.
  if (!ts->running_known) {
  } else if (ts->running) {
    out->string_field("running", "1");
  } else {
    if (!on_stop) out->string_field("running", "0");
    // Stays null for reasons without a name here, such as a trace never run, and then no
    // stop-reason field is written.
    const char *reason = nullptr;
    switch (ts->stop_reason) {
      case trace_stop_command:
        reason = "request";
        break;
      case trace_buffer_full:
        reason = "overflow";
        break;
      case trace_disconnected:
        reason = "disconnection";
        break;
      case tracepoint_passcount:
        reason = "passcount";
        break;
      case trace_stop_error:
        reason = "error";
        break;
      default:
        break;
    }
    if (reason != nullptr) {
      out->string_field("stop-reason", reason);
      if (ts->stop_reason == tracepoint_passcount || ts->stop_reason == trace_stop_error)
        out->signed_field("stopping-tracepoint", ts->stopping_tracepoint);
      if (ts->stop_reason == trace_stop_error)
        out->string_field("error-description", ts->stop_description.c_str());
    }
  }
  // The value -1 marks a count the target did not report, and its field is dropped. The user,
  // notes and time fields below are written regardless, so an unset time appears as "0.000000".
  if (ts->traceframe_count != -1) out->signed_field("frames", ts->traceframe_count);
  if (ts->traceframes_created != -1) out->signed_field("frames-created", ts->traceframes_created);
  if (ts->buffer_size != -1) out->signed_field("buffer-size", ts->buffer_size);
  if (ts->buffer_free != -1) out->signed_field("buffer-free", ts->buffer_free);
  out->signed_field("disconnected", ts->disconnected_tracing);
  out->signed_field("circular", ts->circular_buffer);
  out->string_field("user-name", ts->user_name.c_str());
  out->string_field("notes", ts->notes.c_str());
  out->string_field("start-time", seconds(ts->start_time).c_str());
  out->string_field("stop-time", seconds(ts->stop_time).c_str());
}

// Scripts are never held up by the question. Declining it raises an error, which abandons the
// command that asked.
void confirm_detach_while_tracing_now(int from_tty) {
  if (!from_tty) return;
  trace_status *ts = trace_status_record();
  // A target that cannot give a status is treated as not tracing, which overrides a flag left from
  // before.
  if (top()->get_trace_status(ts) < 0) ts->running = 0;
  if (!ts->running) return;
  // One warning covers any number of pending tracepoints.
  for (breakpoint *b : all_tracepoints())
    if (b->loc == nullptr) {
      report_warning("Pending tracepoints will not be resolved while ZEK is disconnected\n");
      break;
    }
  const char *question = ts->disconnected_tracing
                             ? "Trace is running and will continue after detach; detach anyway? "
                             : "Trace is running but will stop on detach; detach anyway? ";
  if (!ask_yes_no("%s", question)) raise_error("Not confirmed.");
}

namespace {

// What the selected trace frame holds, asked of the target once per
// selection (the answer may be none).
struct traceframe_info_cache {
  // Kept apart from the pointer because null is a valid answer; judging by the pointer alone would
  // ask the target again on every call.
  bool fetched = false;
  std::unique_ptr<traceframe_contents> info;
};

traceframe_info_cache &info_cache() {
  static traceframe_info_cache c;
  return c;
}

}  // namespace

// Has to follow each change of the selected frame, or the old frame's contents would be returned
// for the new one. Pointers obtained from current_traceframe_info are dead afterwards.
void discard_traceframe_info() { info_cache() = traceframe_info_cache(); }

// The cache owns the result and callers only borrow it until the next discard. If the query
// throws, the fetched flag is still false and the next call tries again.
traceframe_contents *current_traceframe_info() {
  traceframe_info_cache &c = info_cache();
  if (!c.fetched) {
    c.info = top()->traceframe_info();
    c.fetched = true;
  }
  return c.info.get();
}

// False means that the frame's contents are not known, which differs from true with no ranges
// added, where the frame is known to hold nothing in the span.
bool traceframe_memory_ranges(std::vector<mem_range> *result, CORE_ADDR address, ULONGEST length) {
  traceframe_contents *info = current_traceframe_info();
  if (info == nullptr) return false;
  traceframe_contents_ranges(*info, address, length, result);
  return true;
}

// The three go together: clearing the numbers alone would leave the contents of a deselected frame
// in the cache.
void reset_trace_selection() {
  current_tracepoint_number() = -1;
  selected_traceframe_number() = -1;
  discard_traceframe_info();
}

void register_trace_run_commands() {
  // The field addresses are handed to the command layer, which writes a new value there before the
  // matching set function sends it on.
  run_settings &s = settings();
  add_top_command("tstart", class_tracepoints, tstart_command,
                  "Start trace data collection.\n"
                  "Usage: tstart [NOTES]...\n"
                  "Any arguments supplied are recorded with the trace as a note and\n"
                  "reported by tstatus (if the target supports trace notes).");
  add_top_command("tstop", class_tracepoints, tstop_command,
                  "Stop trace data collection.\n"
                  "Usage: tstop [NOTES]...\n"
                  "Any arguments supplied are recorded with the trace as a stop reason and\n"
                  "reported by tstatus (if the target supports trace notes).");
  add_top_command("tstatus", class_tracepoints, tstatus_command,
                  "Display the status of the current trace data collection.");
  add_setshow_command_pair("disconnected-tracing", class_none, var_boolean, &s.disconnected_tracing,
                           "Set whether tracing continues after ZEK disconnects.",
                           "Show whether tracing continues after ZEK disconnects.",
                           "Use this to continue a tracing run even if ZEK disconnects\n"
                           "or detaches from the target.  You can reconnect later and look at\n"
                           "trace data collected in the meantime.",
                           set_disconnected_tracing_cmd, nullptr, &cli_lists.setlist,
                           &cli_lists.showlist, nullptr, nullptr);
  add_setshow_command_pair(
      "circular-trace-buffer", class_none, var_boolean, &s.circular_trace_buffer,
      "Set target's use of circular trace buffer.", "Show target's use of circular trace buffer.",
      "Use this to make the trace buffer into a circular buffer,\n"
      "which will discard traceframes (oldest first) instead of filling\n"
      "up and stopping the trace run.",
      set_circular_buffer_cmd, nullptr, &cli_lists.setlist, &cli_lists.showlist, nullptr, nullptr);
  add_setshow_command_pair(
      "trace-buffer-size", class_none, var_zuinteger_unlimited, &s.trace_buffer_size,
      "Set requested size of trace buffer.", "Show requested size of trace buffer.",
      "Use this to choose a size for the trace buffer.  Some targets\n"
      "may have fixed or limited buffer sizes.  Specifying \"unlimited\" or -1\n"
      "disables any attempt to set the buffer size and lets the target choose.",
      set_buffer_size_cmd, nullptr, &cli_lists.setlist, &cli_lists.showlist, nullptr, nullptr);
  add_setshow_command_pair("trace-user", class_tracepoints, var_string, &s.trace_user,
                           "Set the user name to use for current and future trace runs.",
                           "Show the user name to use for current and future trace runs.", nullptr,
                           set_trace_user_cmd, nullptr, &cli_lists.setlist, &cli_lists.showlist,
                           nullptr, nullptr);
  add_setshow_command_pair("trace-notes", class_tracepoints, var_string, &s.trace_notes,
                           "Set notes string to use for current and future trace runs.",
                           "Show the notes string to use for current and future trace runs.",
                           nullptr, set_trace_notes_cmd, nullptr, &cli_lists.setlist,
                           &cli_lists.showlist, nullptr, nullptr);
  // This text is not part of a start: it reaches the target when it is set and again when a run is
  // ended without a note of its own.
  add_setshow_command_pair("trace-stop-notes", class_tracepoints, var_string, &s.trace_stop_notes,
                           "Set notes string to use for future tstop commands.",
                           "Show the notes string to use for future tstop commands.", nullptr,
                           set_trace_stop_notes_cmd, nullptr, &cli_lists.setlist,
                           &cli_lists.showlist, nullptr, nullptr);
}

void _install_trace_run() {
  // A session reset frees the cached frame contents, so the next request asks the target again;
  // the run settings are not touched by this hook.
  register_session_reset([] { info_cache() = traceframe_info_cache(); });
}

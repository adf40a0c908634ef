// The top floor's passage from the front ends to the tracing layer.
#include "zek/top/trace_bridge.h"

#include <string>

#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/target/trace_status.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/tracepoint/trace_run.h"
#include "zek/tracepoint/trace_save.h"
#include "zek/tracepoint/tracepoint_actions.h"
#include "zeksupport/errors.h"

// Passes the front ends' requests on to the tracing layer, mostly one call for one call. Where the
// layer speaks console text, looks up by name or fills two lists at once, the code here turns that
// into builder fields, a lookup by number or a single choice of list. The selected frame and its
// tracepoint stay in the tracing layer; nothing is kept here between calls.
void trace_bridge_start() { start_tracing(nullptr); }

void trace_bridge_stop() { end_trace_run(nullptr); }

void trace_bridge_status_fields(int on_stop) { trace_status_mi(on_stop); }

void trace_bridge_save(const char *file, bool target_saves, bool ctf) {
  if (ctf)
    save_ctf(file, target_saves);
  else
    save_tfile(file, target_saves);
}

void trace_bridge_check_not_running() {
  trace_status *ts = trace_status_record();
  // A status that comes from a trace file has trace_file set, so its frames may be viewed even
  // with the running mark on.
  if (ts->running && ts->trace_file == nullptr)
    raise_error("May not look at trace frames while trace is running.");
}

void trace_bridge_select(int kind, int number, CORE_ADDR addr1, CORE_ADDR addr2, bool report) {
  {
    // The selection reports itself as console text; a front end gets fields.
    string_file text;
    ui_file *saved = current_ui->m_zek_stdout;
    // The text buffer is declared before this guard, so the guard runs first at the end of the
    // block and stdout is put back before the buffer dies, also when select_traceframe raises an
    // error.
    scope_exit restore([saved] { current_ui->m_zek_stdout = saved; });
    current_ui->m_zek_stdout = &text;
    select_traceframe(kind, number, addr1, addr2, 0);
  }
  if (!report) return;
  ui_out *out = current_uiout;
  int frame = selected_traceframe_number();
  if (frame >= 0) {
    out->string_field("found", "1");
    out->signed_field("tracepoint", current_tracepoint_number());
    out->signed_field("traceframe", frame);
  } else {
    out->string_field("found", "0");
  }
}

int trace_bridge_frame_number() { return selected_traceframe_number(); }

void trace_bridge_check_variable_name(const char *name) { check_tsv_name(name); }

trace_state_variable *trace_bridge_find_variable(const char *name) {
  return find_trace_state_variable(name);
}

trace_state_variable *trace_bridge_create_variable(const char *name) {
  return new_trace_state_variable(name);
}

trace_state_variable *trace_bridge_find_variable_by_number(int number) {
  std::string name;
  bool found = false;
  for_each_tsv([&](const trace_state_variable &v) {
    // The first match wins. Its name is copied out because the walk hands over const records,
    // while the caller needs the pointer that the lookup by name gives.
    if (!found && v.number == number) {
      name = v.name;
      found = true;
    }
  });
  return found ? find_trace_state_variable(name.c_str()) : nullptr;
}

void trace_bridge_list_variables() { list_trace_state_variables(); }

bp_location *trace_bridge_frame_location(bool *stepping) {
  int number = current_tracepoint_number();
  if (number == -1) raise_error("No current trace frame.");
  tracepoint *t = tracepoint_by_number(number);
  if (t == nullptr) raise_error("No known tracepoint matches 'current' tracepoint #%d.", number);
  CORE_ADDR pc = regcache_read_pc(current_thread_regcache());
  for (bp_location *loc = t->loc; loc != nullptr; loc = loc->next)
    if (loc->address == pc) {
      *stepping = false;
      return loc;
    }
  *stepping = true;
  // Without an exact address match the frame counts as a stepping one: with a single location at
  // 0x1000 and a pc of 0x1004, that location comes back.
  return t->loc;
}

void trace_bridge_collected(bp_location *loc, bool stepping, std::vector<std::string> *variables,
                            std::vector<std::string> *expressions) {
  collection_list tracepoint_list, stepping_list;
  encode_tracepoint_actions(loc, &tracepoint_list, &stepping_list);
  collection_list &list = stepping ? stepping_list : tracepoint_list;
  *variables = list.whole_symbols;
  *expressions = list.computed_texts;
}

traceframe_contents *trace_bridge_frame_contents() { return current_traceframe_info(); }

// The tracing layer's answers for the front ends (zek/api/tracing.h).

#include <string>

#include "zek/api/tracing.h"

#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/support/installed_interface.h"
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

namespace {

int search_kind(trace_find_kind kind) {
  switch (kind) {
    case trace_find_kind::number:
      return tfind_by_number;
    case trace_find_kind::pc:
      return tfind_by_pc;
    case trace_find_kind::tracepoint:
      return tfind_by_tracepoint;
    case trace_find_kind::inside:
      return tfind_in_range;
    case trace_find_kind::outside:
      return tfind_outside_range;
  }
  return tfind_by_number;
}

class tracing_layer final : public tracing_interface {
 public:
  void start() override { start_tracing(nullptr); }

  void stop() override { end_trace_run(nullptr); }

  void status_fields(bool just_stopped) override { trace_status_mi(just_stopped ? 1 : 0); }

  void save(const char *file, bool target_saves, trace_save_format format) override {
    if (format == trace_save_format::ctf)
      save_ctf(file, target_saves);
    else
      save_tfile(file, target_saves);
  }

  void check_not_running() override {
    trace_status *ts = trace_status_record();
    if (ts->running && ts->trace_file == nullptr)
      raise_error("May not look at trace frames while trace is running.");
  }

  void select(trace_find_kind kind, int number, CORE_ADDR addr1, CORE_ADDR addr2,
              bool report) override {
    {
      // The selection reports itself as console text; a front end gets fields.
      string_file text;
      ui_file *saved = current_ui->m_zek_stdout;
      scope_exit restore([saved] { current_ui->m_zek_stdout = saved; });
      current_ui->m_zek_stdout = &text;
      select_traceframe(search_kind(kind), number, addr1, addr2, 0);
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

  int frame_number() override { return selected_traceframe_number(); }

  void check_variable_name(const char *name) override { check_tsv_name(name); }

  trace_state_variable *find_variable(const char *name) override {
    return find_trace_state_variable(name);
  }

  trace_state_variable *create_variable(const char *name) override {
    return new_trace_state_variable(name);
  }

  trace_state_variable *find_variable_by_number(int number) override {
    std::string name;
    bool found = false;
    for_each_tsv([&](const trace_state_variable &v) {
      if (!found && v.number == number) {
        name = v.name;
        found = true;
      }
    });
    return found ? find_trace_state_variable(name.c_str()) : nullptr;
  }

  void list_variables() override { list_trace_state_variables(); }

  trace_location frame_location(bool *stepping) override {
    int number = current_tracepoint_number();
    if (number == -1) raise_error("No current trace frame.");
    tracepoint *t = tracepoint_by_number(number);
    if (t == nullptr) raise_error("No known tracepoint matches 'current' tracepoint #%d.", number);
    CORE_ADDR pc = regcache_read_pc(current_thread_regcache());
    for (bp_location *loc = t->loc; loc != nullptr; loc = loc->next)
      if (loc->address == pc) {
        *stepping = false;
        return handle_records::of<trace_location>(loc);
      }
    *stepping = true;
    return handle_records::of<trace_location>(t->loc);
  }

  void collected(trace_location loc, bool stepping, std::vector<std::string> *variables,
                 std::vector<std::string> *expressions) override {
    collection_list tracepoint_list, stepping_list;
    encode_tracepoint_actions(static_cast<bp_location *>(handle_records::entry(loc)),
                              &tracepoint_list, &stepping_list);
    collection_list &list = stepping ? stepping_list : tracepoint_list;
    *variables = list.whole_symbols;
    *expressions = list.computed_texts;
  }

  traceframe_contents *frame_contents() override { return current_traceframe_info(); }
};

}  // namespace

void _install_trace_api() {
  static tracing_layer layer;
  install_hooks<tracing_interface>(layer);
}

// Definitions a target or a trace file holds, merged with the debugger's
// own tracepoints and trace state variables.
#include "zek/tracepoint/trace_merge.h"

#include <algorithm>
#include <cinttypes>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_script.h"
#include "zek/cli/cli_style.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/target/trace_definitions.h"
#include "zek/tracepoint/trace_frames.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/line_table.h"

namespace {

// Brings what a target or trace file reports into line with the debugger's own definitions. For
// tracepoints, an upload is first looked up with find_matching_tracepoint, and only when that
// finds nothing does create_from_upload make one by driving the ordinary trace commands; either
// way the result takes the target's number. State variables are paired by name instead, and the
// target's numbers win over the local ones. The marker listing stands apart from the merges: it
// asks the target for its static markers and ties them to tracepoints by address.
int uploaded_kind(const breakpoint *b) {
  const tracepoint_kind &kind = tracepoint_kind_of(b);
  return kind.is_fast()         ? uploaded_fast_tracepoint
         : kind.probes_marker() ? uploaded_static_tracepoint
                                : uploaded_tracepoint;
}

// The debugger's tracepoint that matches the upload: kind, step and pass
// counts, condition text, and a location at its address.
tracepoint *find_matching_tracepoint(const uploaded_tp *utp, bp_location **where) {
  // The first hit in chain order wins, so two uploads with equal settings and address end up on
  // the same tracepoint. The target's number plays no part: an upload with pass count 5 does not
  // match a local tracepoint with pass count 0, even at the same address.
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!breakpoint_is_tracepoint_kind(b)) continue;
    tracepoint *t = static_cast<tracepoint *>(b);
    if (uploaded_kind(b) != utp->type || t->step_count != utp->step || t->pass_count != utp->pass)
      continue;
    // A null condition string on the upload corresponds to an empty one here. The text is compared
    // verbatim, so "x>1" and "x > 1" count as different conditions and lead to a second
    // tracepoint.
    bool same_cond =
        utp->cond_string == nullptr ? b->cond_string.empty() : b->cond_string == *utp->cond_string;
    if (!same_cond) continue;
    // One location at the address is enough, even if the tracepoint has others. The out parameter
    // is written only on a match.
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next)
      if (loc->address == utp->addr) {
        *where = loc;
        return t;
      }
  }
  return nullptr;
}

// A tracepoint made from an upload: its kind, location, condition, pass
// count and action lines as the target holds them, its locations already
// on the target.
tracepoint *create_from_upload(const uploaded_tp *utp) {
  std::string where;
  if (utp->at_string != nullptr) {
    where = *utp->at_string;
  } else {
    // Without source text the location is spelled as an address expression: 0x401000 becomes
    // "*0x401000", which the create command parses like typed input.
    report_warning("Uploaded tracepoint %d has no source location, using raw address", utp->number);
    where = printf_to_string("*0x%" PRIx64, static_cast<uint64_t>(utp->addr)).substr(0, 100);
  }
  // A condition that came without source text cannot be put into the command string, so the new
  // tracepoint is unconditional.
  if (utp->cond != nullptr && utp->cond_string == nullptr)
    report_warning("Uploaded tracepoint %d condition has no source form, ignoring it", utp->number);
  // Location and condition travel as one argument: "main.c:10" with condition "x > 1" is passed as
  // "main.c:10 if x > 1".
  if (utp->cond_string != nullptr) where += " if " + *utp->cond_string;
  void (*create)(const char *, int) = utp->type == uploaded_fast_tracepoint     ? ftrace_command
                                      : utp->type == uploaded_static_tracepoint ? strace_command
                                                                                : trace_command;
  // The create commands return nothing, so success is read from this counter: if it has not moved
  // after the call, no tracepoint was made and the caller gets null, as it does when the command
  // throws.
  int before = bp_chain.last_tracepoint_number;
  try {
    create(where.c_str(), 0);
  } catch (const zek_exception_error &) {
    return nullptr;
  }
  if (bp_chain.last_tracepoint_number == before) return nullptr;
  tracepoint *t = tracepoint_by_number(bp_chain.last_tracepoint_number);
  if (t == nullptr) return nullptr;
  for (bp_location *loc = t->loc; loc != nullptr; loc = loc->next) loc->inserted = true;
  if (!utp->enabled) t->enable_state = bp_disabled;
  t->step_count = utp->step;
  // The command takes the count first and the tracepoint second, so pass 5 for local tracepoint 3
  // is "5 3". A zero pass count is not sent and the new tracepoint keeps its default.
  if (utp->pass > 0) passcount_command(printf_to_string("%d %d", utp->pass, t->number).c_str(), 0);
  if (!utp->cmd_strings.empty()) {
    size_t next = 0;
    // The reader pulls one stored line per call and takes null as the end of input; the index is
    // captured by reference so that it advances between calls.
    counted_command_line lines = read_command_lines_with(
        [utp, &next]() -> const char * {
          return next < utp->cmd_strings.size() ? utp->cmd_strings[next++].c_str() : nullptr;
        },
        1);
    // Rejected actions cost only the actions: the error becomes a warning and the tracepoint is
    // still returned and merged.
    try {
      set_breakpoint_command_list(t, std::move(lines));
    } catch (const zek_exception_error &e) {
      report_warning("%s", e.what());
    }
  } else if (!utp->actions.empty() || !utp->step_actions.empty()) {
    report_warning("Uploaded tracepoint %d actions have no source form, ignoring them",
                   utp->number);
  }
  t->hit_count = utp->hit_count;
  t->traceframe_usage = utp->traceframe_usage;
  return t;
}

}  // namespace

// An upload that cannot be recreated is reported and skipped, and the rest still merge. If uploads
// 1 and 2 both match local tracepoint 4, each marks its own location inserted, the later number 2
// stays in number_on_target, and tracepoint 4 is announced once.
void merge_uploaded_tracepoint_list(uploaded_tp **list) {
  std::vector<breakpoint *> modified;
  for (uploaded_tp *utp = *list; utp != nullptr; utp = utp->next) {
    bp_location *loc = nullptr;
    tracepoint *t = find_matching_tracepoint(utp, &loc);
    if (t != nullptr) {
      // Only the location at the uploaded address is known to be on the target, so the others keep
      // their state.
      loc->inserted = true;
      stdout_printf_paged("Assuming tracepoint %d is same as target's tracepoint %d at %s.\n",
                          t->number, utp->number, address_string(utp->addr));
      if (std::find(modified.begin(), modified.end(), t) == modified.end()) modified.push_back(t);
    } else {
      t = create_from_upload(utp);
      if (t == nullptr) {
        stdout_printf_paged(
            "Failed to create tracepoint for target's tracepoint %d at %s, "
            "skipping it.\n",
            utp->number, address_string(utp->addr));
        continue;
      }
      stdout_printf_paged("Created tracepoint %d for target's tracepoint %d at %s.\n", t->number,
                          utp->number, address_string(utp->addr));
    }
    t->number_on_target = utp->number;
  }
  // Observers are told after the loop, when number_on_target has its final value. Tracepoints made
  // from uploads are not in this vector.
  for (breakpoint *b : modified) zek::observers::events.breakpoint_modified.notify(b);
  free_uploaded_tp_list(list);
}

// Zero serves as "not numbered yet" during the merge. With local a=1 and b=2 and uploads b=1 and
// c=5, both locals are zeroed, b becomes 1, c is created as 5, and a, which the target does not
// know, gets 6.
void merge_uploaded_state_variable_list(uploaded_tsv **list) {
  std::vector<trace_state_variable *> all;
  for_each_tsv([&all](const trace_state_variable &v) {
    all.push_back(const_cast<trace_state_variable *>(&v));
  });
  // Clearing the old numbers first keeps a local number from colliding with one the target already
  // uses.
  for (trace_state_variable *v : all) v->number = 0;
  int highest = 0;
  for (uploaded_tsv *u = *list; u != nullptr; u = u->next) {
    trace_state_variable *v = find_trace_state_variable(u->name.c_str());
    if (v != nullptr) {
      if (zek_session.info_verbose)
        stdout_printf_paged("Assuming trace state variable $%s is same as target's variable %d.\n",
                            v->name.c_str(), u->number);
    } else {
      v = new_trace_state_variable(u->name.c_str());
      v->initial_value = u->initial_value;
      v->builtin = u->builtin != 0;
      // The initial value and builtin flag are filled in before observers hear of the variable;
      // the target's number is stored further down.
      zek::observers::events.tsv_created.notify(v);
      if (zek_session.info_verbose)
        stdout_printf_paged("Created trace state variable $%s for target's variable %d.\n",
                            v->name.c_str(), u->number);
    }
    v->number = u->number;
    highest = std::max(highest, u->number);
  }
  // New numbers must start above the highest in use, or two variables would share one.
  for_each_tsv(
      [&highest](const trace_state_variable &v) { highest = std::max(highest, v.number); });
  for_each_tsv([&highest](const trace_state_variable &cv) {
    auto &v = const_cast<trace_state_variable &>(cv);
    if (v.number == 0) v.number = ++highest;
  });
  free_uploaded_state_variable_list(list);
}

namespace {

void info_static_tracepoint_markers_command(const char *, int) {
  std::vector<static_tracepoint_marker> markers =
      top_of_target_stack()->static_tracepoint_markers_by_strid(nullptr);
  ui_out *out = current_uiout;
  zekarch *arch = target_zekarch();
  // The address column fits "0x" plus 16 digits (18) or plus 8 digits (10).
  bool wide = zekarch_addr_bit(arch) > 32;
  ui_out_emit_table table(out, 5, -1, "StaticTracepointMarkersTable");
  out->table_header(7, align_left, "counter", "Cnt");
  out->table_header(40, align_left, "marker-id", "ID");
  out->table_header(3, align_left, "enabled", "Enb");
  out->table_header(wide ? 18 : 10, align_left, "addr", "Address");
  out->table_header(40, align_none, "what", "What");
  out->table_body();
  int count = 1;
  for (const static_tracepoint_marker &m : markers) {
    // Gathered before the row is started because the enabled column depends on it. The inner break
    // lists a tracepoint once even if several of its locations share the marker's address.
    std::vector<breakpoint *> probing;
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      if (breakpoint_is_tracepoint_kind(b) && tracepoint_kind_of(b).probes_marker())
        for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next)
          if (loc->address == m.address) {
            probing.push_back(b);
            break;
          }
    ui_out_emit_tuple row(out, "marker");
    out->signed_field("count", count++);
    out->string_field("marker-id", m.str_id.c_str());
    // Here "enabled" means that some static tracepoint has a location at the marker; that
    // tracepoint's own enable state is not consulted.
    out->formatted_field("enabled", "%c", probing.empty() ? 'n' : 'y');
    out->output_spaces(2);
    out->address_field("addr", zekarch_addr_bit(arch), m.address);
    if (symbol *f = find_function_at_pc(m.address)) {
      out->output_text("in ");
      out->string_field("func", symbol_source_name(f), function_name_style().style());
      out->wrap_point_hint(wide ? "                                                      "
                                : "                                              ");
      out->output_text(" at ");
    } else {
      out->skipped_field("func");
    }
    symtab_and_line sal = find_line_at_pc_in_section(m.address, nullptr, 0);
    if (sal.st != nullptr) {
      out->string_field("file", symtab_display_file_name(sal.st), file_name_style().style());
      out->output_text(":");
      if (out->is_mi_like_p())
        out->string_field("fullname", symtab_full_path(sal.st));
      else
        out->skipped_field("fullname");
      out->signed_field("line", sal.line);
    } else {
      out->skipped_field("fullname");
      out->skipped_field("line");
    }
    out->output_text("\n");
    out->output_text("         Data: \"");
    out->string_field("extra-data", m.extra.c_str());
    out->output_text("\"\n");
    if (!probing.empty()) {
      ui_out_emit_tuple at(out, "tracepoints-at");
      out->output_text("         Probed by static tracepoints: ");
      for (size_t i = 0; i < probing.size(); ++i) {
        if (i != 0) out->output_text(", ");
        out->output_text("#");
        out->signed_field("tracepoint-id", probing[i]->number);
      }
    }
    if (!probing.empty()) {
      // Machine-readable output gets the count as a field, while the console only needs its line
      // ended.
      if (out->is_mi_like_p())
        out->signed_field("number-of-tracepoints", static_cast<int64_t>(probing.size()));
      else
        out->output_text("\n");
    }
  }
}

}  // namespace

void register_marker_commands() {
  add_info_command("static-tracepoint-markers", info_static_tracepoint_markers_command,
                   "List target static tracepoints markers.");
}

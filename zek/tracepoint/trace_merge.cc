// Definitions a target or a trace file holds, merged with the debugger's
// own tracepoints and trace state variables.
#include "zek/tracepoint/trace_merge.h"

#include <algorithm>
#include <cinttypes>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/cli/cli_script.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/target/trace_definitions.h"
#include "zek/tracepoint/trace_frames.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

int uploaded_kind(const breakpoint *b) {
  return b->type == bp_fast_tracepoint     ? uploaded_fast_tracepoint
         : b->type == bp_static_tracepoint ? uploaded_static_tracepoint
                                           : uploaded_tracepoint;
}

// The debugger's tracepoint that matches the upload: kind, step and pass
// counts, condition text, and a location at its address.
tracepoint *find_matching_tracepoint(const uploaded_tp *utp, bp_location **where) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!breakpoint_is_tracepoint_kind(b)) continue;
    tracepoint *t = static_cast<tracepoint *>(b);
    if (uploaded_kind(b) != utp->type || t->step_count != utp->step || t->pass_count != utp->pass)
      continue;
    bool same_cond =
        utp->cond_string == nullptr ? b->cond_string.empty() : b->cond_string == *utp->cond_string;
    if (!same_cond) continue;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next)
      if (loc->address == utp->addr) {
        *where = loc;
        return t;
      }
  }
  return nullptr;
}

tracepoint *create_from_upload(const uploaded_tp *utp) {
  std::string where = utp->at_string != nullptr
                          ? *utp->at_string
                          : printf_to_string("*0x%" PRIx64, static_cast<uint64_t>(utp->addr));
  if (utp->cond_string != nullptr) where += " if " + *utp->cond_string;
  int before = last_tracepoint_number;
  try {
    trace_command(where.c_str(), 0);
  } catch (const zek_exception_error &) {
    return nullptr;
  }
  if (last_tracepoint_number == before) return nullptr;
  tracepoint *t = tracepoint_by_number(last_tracepoint_number);
  if (t == nullptr) return nullptr;
  t->step_count = utp->step;
  t->pass_count = utp->pass;
  if (!utp->enabled) t->enable_state = bp_disabled;
  return t;
}

}  // namespace

void merge_uploaded_tracepoint_list(uploaded_tp **list) {
  std::vector<breakpoint *> modified;
  for (uploaded_tp *utp = *list; utp != nullptr; utp = utp->next) {
    bp_location *loc = nullptr;
    tracepoint *t = find_matching_tracepoint(utp, &loc);
    if (t != nullptr) {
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
  for (breakpoint *b : modified) zek::observers::breakpoint_modified.notify(b);
  free_uploaded_tp_list(list);
}

void merge_uploaded_state_variable_list(uploaded_tsv **list) {
  std::vector<trace_state_variable *> all;
  for_each_tsv([&all](const trace_state_variable &v) {
    all.push_back(const_cast<trace_state_variable *>(&v));
  });
  for (trace_state_variable *v : all) v->number = 0;
  int highest = 0;
  for (uploaded_tsv *u = *list; u != nullptr; u = u->next) {
    trace_state_variable *v = find_trace_state_variable(u->name.c_str());
    if (v != nullptr) {
      if (info_verbose)
        stdout_printf_paged("Assuming trace state variable $%s is same as target's variable %d.\n",
                            v->name.c_str(), u->number);
    } else {
      v = new_trace_state_variable(u->name.c_str());
      v->initial_value = u->initial_value;
      v->builtin = u->builtin != 0;
      zek::observers::tsv_created.notify(v);
      if (info_verbose)
        stdout_printf_paged("Created trace state variable $%s for target's variable %d.\n",
                            v->name.c_str(), u->number);
    }
    v->number = u->number;
    highest = std::max(highest, u->number);
  }
  for_each_tsv(
      [&highest](const trace_state_variable &v) { highest = std::max(highest, v.number); });
  for_each_tsv([&highest](const trace_state_variable &cv) {
    auto &v = const_cast<trace_state_variable &>(cv);
    if (v.number == 0) v.number = ++highest;
  });
  free_uploaded_state_variable_list(list);
}

// Scripts' view of recordings: starting and stopping by method, and a
// thread's branch trace read by instruction and segment number, never
// handing out the trace's own records.
#include "zek/record/record_script.h"

#include "zek/api/recording.h"
#include "zek/api/threads.h"
#include "zek/inferior/zekthread.h"
#include "zek/record/btrace.h"
#include "zek/record/record.h"
#include "zek/support/installed_interface.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/target/btrace_data.h"

namespace {

// The thread record of TP; null when it is gone.
thread_info *record_of(thread_handle tp) { return thread_with_identity(tp.identity()); }

// The common gate for reading instructions and segments: a missing thread, a thread without trace
// data and a trace with no segments all come back as null, so callers need a single check before
// they make iterators.
const btrace_thread_info *trace_of(thread_info *tp) {
  const btrace_thread_info *bt = tp ? btrace_info_if_any(tp) : nullptr;
  return bt && !bt->functions.empty() ? bt : nullptr;
}

const char *format_name(thread_info *tp) {
  const btrace_thread_info *bt = tp ? btrace_info_if_any(tp) : nullptr;
  const btrace_config *conf = bt ? btrace_conf(bt) : nullptr;
  return conf ? btrace_format_short_string(conf->format) : nullptr;
}

void fetch(thread_info *tp) { btrace_fetch(tp, record_btrace_cpu()); }

// Leaves out untouched when it returns false. The upper numbers come from the end iterators, not
// from a last element.
bool bounds(thread_info *tp, record_script_bounds *out) {
  if (tp == nullptr || btrace_is_empty(tp)) return false;
  const btrace_thread_info *bt = trace_of(tp);
  if (bt == nullptr) return false;
  btrace_insn_iterator ib, ie;
  btrace_insn_begin(&ib, bt);
  btrace_insn_end(&ie, bt);
  btrace_call_iterator cb, ce;
  btrace_call_begin(&cb, bt);
  btrace_call_end(&ce, bt);
  out->insn_begin = btrace_insn_number(&ib);
  out->insn_end = btrace_insn_number(&ie);
  out->call_begin = btrace_call_number(&cb);
  out->call_end = btrace_call_number(&ce);
  return true;
}

// False means there is no replay position to report, and number is then not written.
bool replay_number(thread_info *tp, unsigned *number) {
  const btrace_thread_info *bt = trace_of(tp);
  if (bt == nullptr || !bt->replay) return false;
  *number = btrace_insn_number(bt->replay.get());
  return true;
}

// A number may fall on a gap in the trace: no instruction but a nonzero errcode. That counts as an
// answer, with the other fields at their defaults. No instruction and errcode 0 gives false, and
// out has been reset by then.
bool insn_at(thread_info *tp, unsigned number, record_script_insn *out) {
  const btrace_thread_info *bt = trace_of(tp);
  btrace_insn_iterator it;
  if (bt == nullptr || !btrace_find_insn_by_number(&it, bt, number)) return false;
  *out = record_script_insn();
  out->errcode = btrace_insn_get_error(&it);
  if (const btrace_insn *insn = btrace_insn_get(&it)) {
    out->pc = insn->pc;
    out->size = insn->size;
    out->flags = insn->flags;
  } else if (out->errcode == 0) {
    return false;
  }
  return true;
}

bool call_at(thread_info *tp, unsigned number, record_script_call *out) {
  const btrace_thread_info *bt = trace_of(tp);
  btrace_call_iterator it;
  if (bt == nullptr || !btrace_find_call_by_number(&it, bt, number)) return false;
  const btrace_function *f = btrace_call_get(&it);
  if (f == nullptr) return false;
  // The segment's level is relative to the trace's own offset, so a segment at -2 in a trace with
  // offset 2 is reported as 0.
  out->level = f->level + bt->level;
  out->sym = handle_of(f->sym);
  out->first_insn = f->insn_offset;
  out->insn_count = static_cast<unsigned>(f->insn.size());
  out->up = f->up;
  out->prev = f->prev;
  out->next = f->next;
  return true;
}

const char *gap_reason(thread_info *tp, int errcode) {
  const btrace_thread_info *bt = tp ? btrace_info_if_any(tp) : nullptr;
  const btrace_config *conf = bt ? btrace_conf(bt) : nullptr;
  // An error code is looked up by trace format: the configuration's if there is one, else that of
  // the data already held, else BTRACE_FORMAT_NONE, which also covers a missing thread.
  return btrace_decode_error(conf ? conf->format
                             : bt ? bt->data.format
                                  : BTRACE_FORMAT_NONE,
                             errcode);
}

// Handles are turned into thread records on every call, so a thread that has gone is noticed. The
// leading :: is needed: without it the names would find these members rather than the file's
// functions.
class record_layer final : public recording_interface {
 public:
  void start(const char *method, const char *format, int from_tty) override {
    record_start_method(method, format, from_tty);
  }
  void stop(int from_tty) override { record_stop_via_command(from_tty); }
  const char *format_name(thread_handle tp) override { return ::format_name(record_of(tp)); }
  void fetch(thread_handle tp) override { ::fetch(record_of(tp)); }
  bool bounds(thread_handle tp, record_script_bounds *out) override {
    return ::bounds(record_of(tp), out);
  }
  bool replay_number(thread_handle tp, unsigned *number) override {
    return ::replay_number(record_of(tp), number);
  }
  bool insn_at(thread_handle tp, unsigned number, record_script_insn *out) override {
    return ::insn_at(record_of(tp), number, out);
  }
  bool call_at(thread_handle tp, unsigned number, record_script_call *out) override {
    return ::call_at(record_of(tp), number, out);
  }
  const char *gap_reason(thread_handle tp, int errcode) override {
    return ::gap_reason(record_of(tp), errcode);
  }
};

}  // namespace

void _install_record_script() {
  // Static storage keeps the layer alive after this function returns.
  static record_layer layer;
  install_hooks<recording_interface>(layer);
}

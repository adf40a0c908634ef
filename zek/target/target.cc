// The stand-in target stack: one target without memory, unless a scope
// puts another on top.
#include "zek/target/target.h"

#include <cinttypes>

#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/target";

namespace {

target_ops *&top_slot() {
  static target_ops none;
  static target_ops *top = &none;
  return top;
}

}  // namespace

target_xfer_status target_ops::xfer_partial(target_object, const char *, uint8_t *, const uint8_t *,
                                            uint64_t, uint64_t, uint64_t *) {
  return TARGET_XFER_E_IO;
}

void target_ops::fetch_registers(regcache *, int) {}

void target_ops::store_registers(regcache *, int) {
  raise_error("You can't do that without a process to debug.");
}

void target_ops::prepare_to_store(regcache *) {}

namespace {

[[noreturn]] void noprocess() { raise_error("You can't do that without a process to debug."); }

}  // namespace

void target_ops::load(const char *args, int from_tty) {
  if (m_beneath == nullptr)
    raise_error("You can't do that when your target is `%s'",
                top_of_target_stack()->identity().shortname);
  m_beneath->load(args, from_tty);
}

void top_target_load(const char *args, int from_tty) {
  top_of_target_stack()->load(args, from_tty);
}

const target_info &target_ops::identity() const {
  static const target_info none{"None", "None", ""};
  return none;
}

void target_ops::resume(ptid_t ptid, int step, zek_signal signal) {
  if (m_beneath == nullptr) noprocess();
  m_beneath->resume(ptid, step, signal);
}

ptid_t target_ops::wait(ptid_t ptid, target_waitstatus *status, int options) {
  if (m_beneath == nullptr) noprocess();
  return m_beneath->wait(ptid, status, options);
}

bool target_ops::stopped_by_sw_breakpoint() {
  return m_beneath != nullptr && m_beneath->stopped_by_sw_breakpoint();
}

bool target_ops::stopped_by_hw_breakpoint() {
  return m_beneath != nullptr && m_beneath->stopped_by_hw_breakpoint();
}

bool target_ops::stopped_by_watchpoint() {
  return m_beneath != nullptr && m_beneath->stopped_by_watchpoint();
}

bool target_ops::stopped_data_address(uint64_t *addr) {
  return m_beneath != nullptr && m_beneath->stopped_data_address(addr);
}

int target_ops::core_of_thread(ptid_t ptid) {
  return m_beneath != nullptr ? m_beneath->core_of_thread(ptid) : -1;
}

bool target_ops::thread_alive(ptid_t ptid) {
  return m_beneath != nullptr && m_beneath->thread_alive(ptid);
}

void target_ops::update_thread_list() {
  if (m_beneath != nullptr) m_beneath->update_thread_list();
}

std::string target_ops::pid_to_str(ptid_t ptid) {
  if (m_beneath != nullptr) return m_beneath->pid_to_str(ptid);
  return "process " + std::to_string(ptid.pid);
}

const char *target_ops::extra_thread_info(thread_info *thread) {
  return m_beneath != nullptr ? m_beneath->extra_thread_info(thread) : nullptr;
}

ptid_t target_ops::get_ada_task_ptid(long lwp, long thread) {
  if (m_beneath != nullptr) return m_beneath->get_ada_task_ptid(lwp, thread);
  return ptid_t{0, lwp, thread};
}

void target_ops::mourn_inferior() {
  if (m_beneath != nullptr) m_beneath->mourn_inferior();
}

target_ops *top_of_target_stack() { return top_slot(); }

void push_target(target_ops *t) {
  t->m_beneath = top_slot();
  top_slot() = t;
}

void unpush_target(target_ops *t) {
  zek_assert_as(top_slot() == t, "t == top_of_target_stack ()");
  top_slot() = t->m_beneath;
  t->m_beneath = nullptr;
  t->close();
}

scoped_top_target::scoped_top_target(target_ops *t) : m_saved(top_slot()) { top_slot() = t; }
scoped_top_target::~scoped_top_target() { top_slot() = m_saved; }

target_xfer_status target_xfer_partial(target_ops *ops, target_object object, const char *annex,
                                       uint8_t *readbuf, const uint8_t *writebuf, uint64_t offset,
                                       uint64_t len, uint64_t *xfered_len) {
  *xfered_len = 0;
  if (len == 0) return TARGET_XFER_EOF;
  target_xfer_status status =
      ops->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  // A target that claims success must have moved something, and no more
  // than asked.
  if ((status == TARGET_XFER_OK || status == TARGET_XFER_UNAVAILABLE) &&
      (*xfered_len == 0 || *xfered_len > len))
    return TARGET_XFER_E_IO;
  return status;
}

bool target_supplies_registers() { return top_of_target_stack()->has_registers(); }
bool target_supplies_stack() { return top_of_target_stack()->has_stack(); }
bool target_supplies_memory() { return top_of_target_stack()->has_memory(); }
bool target_supplies_execution_current() { return top_of_target_stack()->has_execution(); }

static int transfer_all(uint64_t addr, uint8_t *rbuf, const uint8_t *wbuf, size_t len,
                        uint64_t *failed_at, target_xfer_status *failed_status) {
  uint64_t done = 0;
  while (done < len) {
    uint64_t got = 0;
    target_xfer_status st = target_xfer_partial(
        top_of_target_stack(), TARGET_OBJECT_MEMORY, nullptr, rbuf ? rbuf + done : nullptr,
        wbuf ? wbuf + done : nullptr, addr + done, len - done, &got);
    if (st != TARGET_XFER_OK) {
      *failed_at = addr + done;
      *failed_status = st == TARGET_XFER_EOF ? TARGET_XFER_E_IO : st;
      return -1;
    }
    done += got;
  }
  return 0;
}

int target_read_memory_exact(uint64_t addr, uint8_t *buf, size_t len) {
  uint64_t at;
  target_xfer_status st;
  return transfer_all(addr, buf, nullptr, len, &at, &st);
}

int target_write_memory_exact(uint64_t addr, const uint8_t *buf, size_t len) {
  uint64_t at;
  target_xfer_status st;
  return transfer_all(addr, nullptr, buf, len, &at, &st);
}

void read_memory_or_error(uint64_t addr, uint8_t *buf, size_t len) {
  uint64_t at;
  target_xfer_status st;
  if (transfer_all(addr, buf, nullptr, len, &at, &st) != 0) raise_memory_error(st, at);
}

int target_read_code_memory(uint64_t addr, uint8_t *buf, size_t len) {
  return target_read_memory_exact(addr, buf, len);
}

void read_code_or_error(uint64_t addr, uint8_t *buf, size_t len) {
  read_memory_or_error(addr, buf, len);
}

void write_memory_or_error(uint64_t addr, const uint8_t *buf, size_t len) {
  uint64_t at;
  target_xfer_status st;
  if (transfer_all(addr, nullptr, buf, len, &at, &st) != 0) raise_memory_error(st, at);
}

void write_memory_and_notify(uint64_t addr, const uint8_t *buf, size_t len) {
  write_memory_or_error(addr, buf, len);
}

void raise_memory_error(target_xfer_status status, uint64_t addr) {
  if (status == TARGET_XFER_UNAVAILABLE)
    raise_error_with_code(ERRCODE_UNAVAILABLE, "Memory at address 0x%" PRIx64 " unavailable.",
                          addr);
  raise_error_with_code(ERRCODE_MEMORY, "Cannot access memory at address 0x%" PRIx64, addr);
}

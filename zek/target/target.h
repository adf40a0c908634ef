// What values need of the target stack: partial transfers of memory, the
// whole-or-error readers and writers, and the memory error.  Until targets
// exist the stack holds one target that has no memory; tests install
// their own target with scoped_top_target.  The target layer replaces the
// bodies and keeps the names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class regcache;
struct thread_info;

// Where a target sits on the stack; higher strata sit above lower ones.
enum strata {
  dummy_stratum,
  file_stratum,
  process_stratum,
  thread_stratum,
  record_stratum,
  arch_stratum,
};

struct target_info {
  const char *shortname;
  const char *longname;
  const char *doc;
};

enum target_waitkind {
  TARGET_WAITKIND_EXITED,
  TARGET_WAITKIND_STOPPED,
  TARGET_WAITKIND_SIGNALLED,
  TARGET_WAITKIND_IGNORE = 11,
};

struct target_waitstatus {
  target_waitkind kind = TARGET_WAITKIND_IGNORE;
  int value = 0;  // exit status or signal
};

enum target_object {
  TARGET_OBJECT_MEMORY = 0,
  TARGET_OBJECT_STACK_MEMORY = 1,
  // The register-window cookie XOR-ed into saved return addresses.
  TARGET_OBJECT_WCOOKIE = 7,
};

enum target_xfer_status {
  TARGET_XFER_OK = 1,
  TARGET_XFER_EOF = 0,
  TARGET_XFER_UNAVAILABLE = 2,
  TARGET_XFER_E_IO = -1,
};

class target_ops {
 public:
  virtual ~target_ops() = default;
  // Moves at most len bytes at offset into readbuf (or out of writebuf);
  // sets *xfered_len on OK or UNAVAILABLE.
  virtual target_xfer_status xfer_partial(target_object object, const char *annex, uint8_t *readbuf,
                                          const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                          uint64_t *xfered_len);
  virtual bool has_registers() { return false; }
  // A target with registers has, unless it says otherwise, a stack and
  // memory to unwind it through.
  virtual bool has_stack() { return has_registers(); }
  virtual bool has_memory() { return has_registers(); }
  // Registers of a thread's cache (regnum -1: all).  Without a process a
  // fetch supplies nothing and a store is refused.
  virtual void fetch_registers(regcache *regs, int regnum);
  virtual void store_registers(regcache *regs, int regnum);
  virtual void prepare_to_store(regcache *regs);
  virtual bool has_execution() { return false; }

  // Thread-level operations.  Unless a target overrides them they go to
  // the target beneath; at the bottom of the stack they fail or answer as
  // a target without a process does.
  virtual strata stratum() const { return dummy_stratum; }
  virtual const target_info &identity() const;
  virtual void resume(ptid_t ptid, int step, zek_signal signal);
  virtual ptid_t wait(ptid_t ptid, target_waitstatus *status, int options);
  virtual bool stopped_by_sw_breakpoint();
  virtual bool stopped_by_hw_breakpoint();
  virtual bool stopped_by_watchpoint();
  virtual bool stopped_data_address(uint64_t *addr);
  virtual int core_of_thread(ptid_t ptid);
  virtual bool thread_alive(ptid_t ptid);
  virtual void update_thread_list();
  virtual std::string pid_to_str(ptid_t ptid);
  virtual const char *extra_thread_info(thread_info *thread);
  virtual ptid_t get_ada_task_ptid(long lwp, long thread);
  virtual void mourn_inferior();
  // Puts a program into the target; targets that cannot refuse.
  virtual void load(const char *args, int from_tty);
  // Called when the target leaves the stack; a target the stack owns
  // deletes itself here.
  virtual void close() {}

  target_ops *beneath() const { return m_beneath; }

 private:
  friend void push_target(target_ops *t);
  friend void unpush_target(target_ops *t);
  target_ops *m_beneath = nullptr;
};

// Puts a target on top of the stack, above the current top.
void push_target(target_ops *t);
// Takes a target off the stack (it must be the top one) and closes it.
void unpush_target(target_ops *t);

target_ops *top_of_target_stack();
// The top target's load operation.
void top_target_load(const char *args, int from_tty);

// Makes a target the top one for a scope (tests and fakes).
class scoped_top_target {
 public:
  explicit scoped_top_target(target_ops *t);
  ~scoped_top_target();
  scoped_top_target(const scoped_top_target &) = delete;
  scoped_top_target &operator=(const scoped_top_target &) = delete;

 private:
  target_ops *m_saved;
};

target_xfer_status target_xfer_partial(target_ops *ops, target_object object, const char *annex,
                                       uint8_t *readbuf, const uint8_t *writebuf, uint64_t offset,
                                       uint64_t len, uint64_t *xfered_len);
bool target_supplies_registers();
bool target_supplies_stack();
bool target_supplies_memory();
bool target_supplies_execution_current();

int target_read_memory_exact(uint64_t addr, uint8_t *buf, size_t len);
int target_write_memory_exact(uint64_t addr, const uint8_t *buf, size_t len);
void read_memory_or_error(uint64_t addr, uint8_t *buf, size_t len);
// Memory read as code (what a code cache may serve); no cache yet.
int target_read_code_memory(uint64_t addr, uint8_t *buf, size_t len);
void read_code_or_error(uint64_t addr, uint8_t *buf, size_t len);
void write_memory_or_error(uint64_t addr, const uint8_t *buf, size_t len);
void write_memory_and_notify(uint64_t addr, const uint8_t *buf, size_t len);
// "Cannot access memory at address 0x..." (error code 8) or
// "Memory at address 0x... unavailable.".
[[noreturn]] void raise_memory_error(target_xfer_status status, uint64_t addr);

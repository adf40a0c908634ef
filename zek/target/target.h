// What values need of the target stack: partial transfers of memory, the
// whole-or-error readers and writers, and the memory error.  Until targets
// exist the stack holds one target that has no memory; tests install
// their own target with scoped_top_target.  The target layer replaces the
// bodies and keeps the names.
#pragma once

#include <cstddef>
#include <cstdint>

class regcache;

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
};

target_ops *top_of_target_stack();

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

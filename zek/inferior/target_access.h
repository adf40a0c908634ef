// What the floors beneath the target stack ask of it: memory and code
// read and written whole or with a status, partial transfers of objects,
// which parts of a program the targets supply, the top target's registers,
// unwinders and file system.  The target stack installs its answers once
// at load (zek/target); until then each ask says what is missing.
#pragma once

#include <cstddef>

#include "zeksupport/common_types.h"
#include "zeksupport/ptid.h"

class regcache;
class target_ops;
struct address_space;
struct frame_unwind;
struct type;

enum target_object : int {
  TARGET_OBJECT_REMOTE_QUERY = 0,
  TARGET_OBJECT_MEMORY = 1,
  TARGET_OBJECT_UNCACHED_MEMORY = 2,
  TARGET_OBJECT_STACK_MEMORY = 3,
  TARGET_OBJECT_CODE_MEMORY = 4,
  TARGET_OBJECT_AUXV = 6,
  // The register-window cookie XOR-ed into saved return addresses.
  TARGET_OBJECT_WCOOKIE = 7,
  TARGET_OBJECT_MEMORY_MAP = 8,
  TARGET_OBJECT_FLASH = 9,
  TARGET_OBJECT_FEATURES = 10,
  TARGET_OBJECT_LIBRARIES = 11,
  TARGET_OBJECT_LIBRARIES_SVR4 = 12,
  TARGET_OBJECT_LIBRARIES_AIX = 13,
  TARGET_OBJECT_OSDATA = 14,
  TARGET_OBJECT_SIGINFO = 15,
  TARGET_OBJECT_THREADS = 16,
  TARGET_OBJECT_STATICTRACE = 17,
  TARGET_OBJECT_TRACEFRAME_INFO = 18,
  TARGET_OBJECT_FDPIC = 19,
  TARGET_OBJECT_UIB = 21,
  TARGET_OBJECT_BTRACE = 22,
  TARGET_OBJECT_BTRACE_CONF = 23,
  TARGET_OBJECT_EXEC_FILE = 24,
};

enum target_xfer_status {
  TARGET_XFER_E_IO = -1,
  TARGET_XFER_END = 0,
  TARGET_XFER_MOVED = 1,
  TARGET_XFER_UNAVAILABLE = 2,
  // The names the value and frame layers were first written with.
  TARGET_XFER_EOF = TARGET_XFER_END,
  TARGET_XFER_OK = TARGET_XFER_MOVED,
};

// The answers, one method per ask below.  Each default raises "... is not
// supported by this build.": a program linked without the target stack.
class target_access {
 public:
  virtual ~target_access() = default;
  virtual target_ops *top();
  virtual target_xfer_status xfer_partial(target_ops *ops, target_object object, const char *annex,
                                          zek_byte *readbuf, const zek_byte *writebuf,
                                          ULONGEST offset, ULONGEST len, ULONGEST *xfered_len);
  virtual int read_memory(CORE_ADDR addr, zek_byte *buf, size_t len);
  virtual int read_code_memory(CORE_ADDR addr, zek_byte *buf, size_t len);
  virtual bool code_cache_in_effect();
  virtual int write_uncached_memory(CORE_ADDR addr, const zek_byte *buf, size_t len);
  // Raises the error of a failed access; never returns.
  virtual void raise_memory_error(target_xfer_status status, CORE_ADDR addr);
  virtual void read_memory_or_error(CORE_ADDR addr, zek_byte *buf, size_t len);
  virtual void read_code_or_error(CORE_ADDR addr, zek_byte *buf, size_t len);
  virtual CORE_ADDR read_address_of_type(CORE_ADDR addr, type *t);
  virtual void write_memory_or_error(CORE_ADDR addr, const zek_byte *buf, size_t len);
  virtual void write_memory_and_notify(CORE_ADDR addr, const zek_byte *buf, size_t len);
  virtual bool supplies_memory();
  virtual bool supplies_stack();
  virtual bool supplies_registers();
  virtual bool supplies_execution_current();
  virtual const frame_unwind *unwinder();
  virtual const frame_unwind *tailcall_unwinder();
  virtual void fetch_registers(regcache *regs, int regno);
  virtual void prepare_to_store(regcache *regs);
  virtual void store_registers(regcache *regs, int regno);
  virtual address_space *thread_address_space(ptid_t ptid);
  virtual bool filesystem_is_local();
  virtual void load(const char *args, int from_tty);
};

// Puts the target stack's answers in; they stay for the process.
void install_target_access(target_access &access);

// The asks.
target_ops *top_of_target_stack();
target_xfer_status target_xfer_partial(target_ops *ops, target_object object, const char *annex,
                                       zek_byte *readbuf, const zek_byte *writebuf, ULONGEST offset,
                                       ULONGEST len, ULONGEST *xfered_len);
int target_read_memory_exact(CORE_ADDR addr, zek_byte *buf, size_t len);
// Memory read as code (what the code cache may serve).
int target_read_code_memory(CORE_ADDR addr, zek_byte *buf, size_t len);
// Whether such reads go through the code cache ("set code-cache").
bool code_cache_in_effect();
int target_write_uncached_memory(CORE_ADDR addr, const zek_byte *buf, size_t len);
// "Cannot access memory at address 0x..." (error code 8) or
// "Memory at address 0x... unavailable." (9).
[[noreturn]] void raise_memory_error(target_xfer_status status, CORE_ADDR addr);
void read_memory_or_error(CORE_ADDR addr, zek_byte *buf, size_t len);
void read_code_or_error(CORE_ADDR addr, zek_byte *buf, size_t len);
// As many bytes as the pointer type is long, as an address.
CORE_ADDR read_memory_address_of_type(CORE_ADDR addr, type *t);
void write_memory_or_error(CORE_ADDR addr, const zek_byte *buf, size_t len);
void write_memory_and_notify(CORE_ADDR addr, const zek_byte *buf, size_t len);
bool target_supplies_memory();
bool target_supplies_stack();
bool target_supplies_registers();
bool target_supplies_execution_current();
// The top target's own unwinders first: a record target replaying a trace
// supplies its own.
const frame_unwind *top_target_get_unwinder();
const frame_unwind *top_target_get_tailcall_unwinder();
void target_fetch_registers(regcache *regs, int regno);
// The register cache's own store: the top target's plain operations, with
// none of the permission checks of the register commands' store.
void top_target_prepare_to_store(regcache *regs);
void top_target_store_registers(regcache *regs, int regno);
// The top target's address space of a thread, as it answers (maybe null).
address_space *top_target_thread_address_space(ptid_t ptid);
bool top_target_filesystem_is_local();
void top_target_load(const char *args, int from_tty);

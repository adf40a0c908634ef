// The target stack and its layers: target_ops with its operations (the
// forwarded ones listed in target_ops.def), the strata, the stack's walks
// and pops, object transfers and memory access, the front ends that add
// permissions, cache resets and traces around the top target, and the
// memory errors of failed accesses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zek/inferior/target_access.h"
#include "zek/inferior/waitstatus.h"
#include "zek/target/memattr.h"
#include "zeksupport/common_types.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class completion_tracker;
class regcache;
class ui_file;
class zekarch;
struct address_space;
struct bp_location;
struct bp_target_info;
struct breakpoint;
struct expression;
struct frame_unwind;
struct inferior;
struct target_desc;
struct target_section_array;
struct thread_info;
struct trace_state_variable;
struct vof;
// Records of the trace, record and branch-trace subsystems; the target
// layer passes them through.
struct btrace_config;
struct btrace_data;
struct btrace_target_info;
// A static tracepoint marker the target knows: its id and address.
struct static_tracepoint_marker {
  std::string str_id;
  CORE_ADDR address = 0;
  std::string extra;
};
struct trace_status;
// What a selected trace frame holds: its collected memory blocks and the
// numbers of its trace state variables.
struct traceframe_contents {
  struct block {
    uint64_t start = 0;
    uint32_t length = 0;
  };
  std::vector<block> memory;
  std::vector<int> tvars;
};
struct uploaded_tp;
struct uploaded_tsv;

using find_memory_region_ftype = int (*)(CORE_ADDR vaddr, unsigned long size, int read, int write,
                                         int exec, int modified, void *data);
using zek_disassembly_flags = unsigned;

// Where a layer sits; the numeric order is the stacking order.
enum strata : int {
  stub_stratum,
  executable_stratum,
  process_stratum,
  threads_stratum,
  record_stratum,
  architecture_stratum,
  debug_target_stratum,
};
using target_stratum = strata;
inline constexpr int target_stratum_count = debug_target_stratum + 1;

struct target_identity {
  const char *short_name;
  const char *long_name;
  const char *doc;
};

std::string describe_target_waitstatus(const target_waitstatus &status);

const char *xfer_status_name(target_xfer_status status);

enum class remove_bp_reason { REMOVE_BREAKPOINT, DETACH_BREAKPOINT };
enum exec_direction_kind { EXEC_FORWARD, EXEC_REVERSE };

// File-I/O error code of an operation a layer does not do.
inline constexpr int FILEIO_ENOSYS = 88;

class target_ops {
 public:
  virtual ~target_ops() = default;

  // Per-layer queries: asked of one layer, never passed beneath.
  virtual strata stratum() const = 0;
  virtual const target_identity &identity() const = 0;
  // Runs once the layer is off the stack; heap layers delete themselves.
  virtual void shutdown() {}
  virtual bool supports_attach() { return false; }
  virtual void attach(const char *args, int from_tty);
  virtual bool supports_create_inferior() { return false; }
  virtual void create_inferior(const char *exec_file, const std::string &args, char **env,
                               int from_tty);
  virtual bool supports_run() { return false; }
  virtual bool supplies_all_memory() { return false; }
  virtual bool supplies_memory() { return false; }
  virtual bool supplies_stack() { return false; }
  virtual bool supplies_registers() { return false; }
  virtual bool supplies_execution(ptid_t) { return false; }
  virtual int open_file(inferior *inf, const char *filename, int flags, int mode, bool warn_if_slow,
                        int *target_errno);
  virtual int pwrite_file(int fd, const zek_byte *data, int len, ULONGEST offset,
                          int *target_errno);
  virtual int pread_file(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno);
  virtual int fstat_file(int fd, struct stat *sb, int *target_errno);
  virtual int close_file(int fd, int *target_errno);
  virtual int unlink_file(inferior *inf, const char *filename, int *target_errno);
  virtual std::optional<std::string> readlink_file(inferior *inf, const char *filename,
                                                   int *target_errno);
  virtual bool show_process_info(const char *, int) { return false; }

  // Forwarded operations: by default the same call on the layer beneath.
#define TARGET_OP(RET, NAME, PARAMS, ARGS, TRACE, RPRINT, DUMMY) virtual RET NAME PARAMS;
#include "zek/target/target_ops.def"
#undef TARGET_OP

  // The first occupied slot below this layer's stratum.
  target_ops *target_below() const;
};

// The layer that ends every chain with a fixed answer or error.
class dummy_target final : public target_ops {
 public:
  strata stratum() const override { return stub_stratum; }
  const target_identity &identity() const override;
#define TARGET_OP(RET, NAME, PARAMS, ARGS, TRACE, RPRINT, DUMMY) RET NAME PARAMS override;
#include "zek/target/target_ops.def"
#undef TARGET_OP
};

// The tracing layer: two lines on the debug log around every forwarded
// operation of the layer beneath.
class debug_target final : public target_ops {
 public:
  strata stratum() const override { return debug_target_stratum; }
  const target_identity &identity() const override;
#define TARGET_OP(RET, NAME, PARAMS, ARGS, TRACE, RPRINT, DUMMY) RET NAME PARAMS override;
#include "zek/target/target_ops.def"
#undef TARGET_OP
};

[[noreturn]] void error_wrong_target();
[[noreturn]] void error_no_process();
std::string plain_pid_text(ptid_t ptid);

// ---------------------------------------------------------------------------
// The stack.

class target_stack {
 public:
  void install(target_ops *t);
  bool unpush(target_ops *t);
  target_ops *top() const { return m_slots[m_top]; }
  target_ops *at(strata s) const { return m_slots[s]; }
  target_ops *below(const target_ops *t) const;
  bool is_pushed(const target_ops *t) const;

 private:
  friend class scoped_top_target;
  friend class scoped_restore_target_stack;
  strata m_top = stub_stratum;
  target_ops *m_slots[target_stratum_count] = {};
};

target_ops *target_at_stratum(strata s);
bool target_is_pushed(const target_ops *t);
void push_target_onto_stack(target_ops *t);
void push_owned_target_onto_stack(std::unique_ptr<target_ops> t);
bool remove_target_from_stack(target_ops *t);
void target_close(target_ops *t);
void unpush_target_or_fail(target_ops *t);
void pop_targets_above_stratum(strata s);
void pop_targets_from_stratum(strata s);
void pop_all_targets();
// The target below the debugger changed (a layer left the stack, or the
// state behind it was replaced): the registers, frames and memory read
// from the old one are dropped, and the change is announced.
void target_state_changed();
// A layer whose line broke in the middle of an operation: popping it there
// would delete the threads, inferiors and frames that the operation's
// callers still hold, so it leaves the stack when the command is over.
// REASON is the error the break raised.
void pop_target_when_safe(target_ops *t, const std::string &reason);
// The layer is going away by other means: no later pop for it.
void forget_pop_when_safe(target_ops *t);
// The end of a command: pops the layer left for it, when it is still there,
// first printing its reason when TELL_REASON (no error on its way out).
void pop_targets_left_for_safety(bool tell_reason = false);
// One command, or one event of the program handled outside any command:
// the outermost one's end is where a layer whose line broke during it
// leaves the stack, before its error is reported.
class scoped_command_nesting {
 public:
  scoped_command_nesting();
  ~scoped_command_nesting();
  scoped_command_nesting(const scoped_command_nesting &) = delete;
  scoped_command_nesting &operator=(const scoped_command_nesting &) = delete;
};
void prepare_to_open_target(int from_tty);
void target_reset_before_new_inferior(int from_tty);

// Puts the whole stack back as it was when the scope ends, closing no
// layer (tests whose layers end before the scope does).
class scoped_restore_target_stack {
 public:
  scoped_restore_target_stack();
  ~scoped_restore_target_stack();
  scoped_restore_target_stack(const scoped_restore_target_stack &) = delete;
  scoped_restore_target_stack &operator=(const scoped_restore_target_stack &) = delete;

 private:
  target_stack m_saved;
};

// Makes a target the top one for a scope, leaving the layers below its
// stratum as they are (tests and fakes); the whole stack comes back when
// the scope ends and no layer is closed.
class scoped_top_target {
 public:
  explicit scoped_top_target(target_ops *t);
  ~scoped_top_target();
  scoped_top_target(const scoped_top_target &) = delete;
  scoped_top_target &operator=(const scoped_top_target &) = delete;

 private:
  scoped_restore_target_stack m_restore;
};

bool target_supplies_all_memory();
// "[Current thread is N (TARGET-ID)]", as `thread` alone prints it.
void print_current_thread();
bool target_supplies_execution(ptid_t ptid);
bool target_supports_run();

void set_native_target(target_ops *t);
target_ops *get_native_target();
// Connecting to the native target, target debugging and starting programs
// under a shell.  A fresh session has those start-up left.
struct target_settings {
  bool auto_connect_native_target = true;
  unsigned target_debug_level = 0;
  bool startup_with_shell = true;
};
extern target_settings target_config;
// Programs start through a shell, so arguments are quoted for one.
target_ops *target_for_attach();
target_ops *target_for_run();
target_ops *target_for_file_io();
std::optional<std::string> target_get_os_data(const char *type);
bool target_info_proc(const char *args, int what);
void target_check_can_run();

using target_open_function = void (*)(const char *args, int from_tty);
using target_open_completer = void (*)(struct cmd_list_element *, completion_tracker &,
                                       const char *, const char *);
void register_target_type(const target_identity &id, target_open_function open,
                          target_open_completer completer = nullptr);
void register_target_type_alias(const target_identity &id, const char *alias);

void sync_debug_target_layer();
// The stream trace lines go to.
ui_file *target_debug_stream();

void init_target_layer();

// ---------------------------------------------------------------------------
// Transfers and memory.

// Reading read-only sections from the file, and showing inserted
// breakpoints' bytes.  A fresh session has those start-up left.
struct xfer_settings {
  bool trust_readonly_sections = false;
  bool reveal_inserted_breakpoints = false;
};
extern xfer_settings xfer_config;

class scoped_show_memory_breakpoints {
 public:
  explicit scoped_show_memory_breakpoints(bool show);
  ~scoped_show_memory_breakpoints();
  scoped_show_memory_breakpoints(const scoped_show_memory_breakpoints &) = delete;
  scoped_show_memory_breakpoints &operator=(const scoped_show_memory_breakpoints &) = delete;

 private:
  bool m_saved;
};

// The raw walk down the stack for memory, from OPS on.
target_xfer_status raw_memory_transfer_partial(target_ops *ops, zek_byte *readbuf,
                                               const zek_byte *writebuf, CORE_ADDR memaddr,
                                               ULONGEST len, ULONGEST *xfered_len);

LONGEST target_read_object_range(target_ops *ops, target_object object, const char *annex,
                                 zek_byte *buf, ULONGEST offset, LONGEST len);
using write_progress_fn = void (*)(ULONGEST done, void *context);
LONGEST target_write_object_range_with_progress(target_ops *ops, target_object object,
                                                const char *annex, const zek_byte *buf,
                                                ULONGEST offset, LONGEST len,
                                                write_progress_fn progress, void *context);
LONGEST target_write_object_range(target_ops *ops, target_object object, const char *annex,
                                  const zek_byte *buf, ULONGEST offset, LONGEST len);

int target_read_uncached_memory(CORE_ADDR addr, zek_byte *buf, size_t len);
int target_read_stack_memory(CORE_ADDR addr, zek_byte *buf, size_t len);
int target_write_memory_exact(CORE_ADDR addr, const zek_byte *buf, size_t len);
int target_read_u32(CORE_ADDR addr, uint32_t *value);
void read_memory_of_target(target_ops *ops, CORE_ADDR addr, zek_byte *buf, size_t len);
ULONGEST get_target_memory_unsigned(target_ops *ops, CORE_ADDR addr, int len, int order);

std::optional<std::vector<zek_byte>> target_read_object_bytes(target_ops *ops, target_object object,
                                                              const char *annex);
// LIMIT bounds what a peer may send: a longer object is an error.
std::optional<std::string> target_read_object_text(target_ops *ops, target_object object,
                                                   const char *annex,
                                                   ULONGEST limit = ~ULONGEST{0});

// The bottom layer's answers that are more than a constant.
bool default_watchpoint_addr_within_range(CORE_ADDR addr, CORE_ADDR start, int length);
int default_region_ok_for_hw_watchpoint(CORE_ADDR addr, int len);
void default_terminal_info();
exec_direction_kind default_execution_direction();
bool default_supports_disable_randomization();
void init_target_transfer_settings();
void init_target_frontend_commands();

// Memory utilities the bottom layer answers with.
int simple_search_memory(target_ops *ops, CORE_ADDR start_addr, ULONGEST search_space_len,
                         const zek_byte *pattern, ULONGEST pattern_len, CORE_ADDR *found_addrp);
int compare_memory_by_reading(target_ops *ops, const zek_byte *data, CORE_ADDR memaddr,
                              ULONGEST size);
// A NUL-terminated string of at most LEN bytes read in aligned words;
// the count includes the NUL when one was found.
int target_read_string(CORE_ADDR addr, std::unique_ptr<char[]> *string, int len, int *errptr);
struct memory_read_result {
  CORE_ADDR begin;
  CORE_ADDR end;
  std::vector<zek_byte> data;
};
// The readable parts of [offset, offset + len).
std::vector<memory_read_result> read_memory_robust(target_ops *ops, CORE_ADDR offset, LONGEST len);
void top_target_flash_erase(ULONGEST address, LONGEST length);
void top_target_flash_done();
void init_flash_erase_command();

// The top target's memory map, sorted by start and numbered; empty (with a
// warning) when two regions overlap.
std::vector<memory_region> fetch_sorted_memory_map();
int parse_auxv_entry_default(target_ops *ops, const zek_byte **readptr, const zek_byte *endptr,
                             CORE_ADDR *typep, CORE_ADDR *valp);

// ---------------------------------------------------------------------------
// Front ends and permissions.

// What the user lets the debugger do to the target, as the checks read it.
// A fresh session has what start-up left.
struct target_permissions {
  bool may_write_registers = true;
  bool may_write_memory = true;
  bool may_insert_breakpoints = true;
  bool may_insert_tracepoints = true;
  bool may_insert_fast_tracepoints = true;
  bool may_stop = true;
};
extern target_permissions target_permission;

void top_target_resume(ptid_t ptid, int step, zek_signal signal);
void top_target_kill();
ptid_t target_wait(ptid_t ptid, target_waitstatus *status, int options);
std::string top_target_pid_to_str(ptid_t ptid);
void top_target_disconnect(const char *args, int from_tty);
void target_mourn_inferior(ptid_t ptid);
int top_target_insert_breakpoint(zekarch *arch, bp_target_info *bp);
int top_target_remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason);
void top_target_stop(ptid_t ptid);
void top_target_interrupt();
void top_target_pass_ctrlc();
void target_store_registers(regcache *regs, int regno);
bool top_target_thread_alive(ptid_t ptid);
void top_target_update_thread_list();
int top_target_core_of_thread(ptid_t ptid);
address_space *target_thread_address_space(ptid_t ptid);
const target_desc *read_target_description_from(target_ops *ops);
void sync_target_permission_settings();
// "maintenance set target-async": whether targets may run asynchronously.
bool target_async_is_permitted();

// ---------------------------------------------------------------------------
// Memory errors and whole-or-error readers.

std::string memory_error_text(target_xfer_status status, zekarch *arch, CORE_ADDR addr);
void read_target_object_or_error(target_object object, CORE_ADDR addr, zek_byte *buf, size_t len);
void read_stack_or_error(CORE_ADDR addr, zek_byte *buf, size_t len);
LONGEST read_memory_signed(CORE_ADDR addr, int len, int order);
ULONGEST read_memory_unsigned(CORE_ADDR addr, int len, int order);
LONGEST read_code_signed(CORE_ADDR addr, int len, int order);
ULONGEST read_code_unsigned(CORE_ADDR addr, int len, int order);
bool try_read_memory_signed(CORE_ADDR addr, int len, int order, LONGEST *out);
bool try_read_memory_unsigned(CORE_ADDR addr, int len, int order, ULONGEST *out);
void read_memory_text(CORE_ADDR addr, char *buf, int max_len);
struct type;
void write_memory_unsigned(CORE_ADDR addr, int len, int order, ULONGEST value);
void write_memory_signed(CORE_ADDR addr, int len, int order, LONGEST value);

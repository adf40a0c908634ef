// The base of targets that own a process: the process stratum's shared
// answers, software breakpoints by memory writes on top of it, and the
// base of a target that runs programs on the debugger's own host.
#pragma once

#include <optional>
#include <string>

#include "zek/target/mem_break.h"
#include "zek/target/target.h"

struct target_waitstatus;

class process_stratum_target : public target_ops {
 public:
  ~process_stratum_target() override = 0;
  strata stratum() const final { return process_stratum; }
  bool supplies_all_memory() override;
  bool supplies_memory() override;
  bool supplies_stack() override;
  bool supplies_registers() override;
  bool supplies_execution(ptid_t ptid) override { return !(ptid == null_ptid); }
  bool can_async_p() override { return false; }
  bool supports_non_stop() override { return false; }
  bool supports_disable_randomization() override { return false; }
  zekarch *thread_architecture(ptid_t ptid) override;
  address_space *thread_address_space(ptid_t ptid) override;
};

template <typename Base>
class memory_breakpoint_target : public Base {
 public:
  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override {
    return target_memory_insert_breakpoint(this, arch, bp);
  }
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override {
    return target_memory_remove_breakpoint(this, arch, bp, reason);
  }
};

// A target running programs on the debugger's host: the terminal hand-over,
// interruption of the program's process group and host files for the
// File-I/O operations.  No such target is made here; one added on top of
// this class registers itself with register_native_target.
class inf_child_target : public memory_breakpoint_target<process_stratum_target> {
 public:
  ~inf_child_target() override = 0;
  const target_identity &identity() const override;
  void shutdown() override;
  bool supports_attach() override { return true; }
  void attach(const char *args, int from_tty) override = 0;
  void post_attach(int) override {}
  void disconnect(const char *args, int from_tty) override;
  void fetch_registers(regcache *regs, int regno) override = 0;
  void store_registers(regcache *regs, int regno) override = 0;
  void prepare_to_store(regcache *) override {}
  bool supports_terminal_ours() override { return true; }
  void terminal_init() override;
  void terminal_inferior() override;
  void terminal_save_inferior() override;
  void terminal_ours_for_output() override;
  void terminal_ours() override;
  void terminal_info(const char *args, int from_tty) override;
  bool supports_create_inferior() override { return true; }
  void create_inferior(const char *exec_file, const std::string &args, char **env,
                       int from_tty) override = 0;
  void post_startup_inferior(ptid_t) override {}
  void mourn_inferior() override;
  bool supports_run() override { return true; }
  void interrupt() override;
  void pass_ctrlc() override;
  const char *pid_to_exec_file(int) override { return nullptr; }
  int open_file(inferior *inf, const char *filename, int flags, int mode, bool warn_if_slow,
                int *target_errno) override;
  int pwrite_file(int fd, const zek_byte *data, int len, ULONGEST offset,
                  int *target_errno) override;
  int pread_file(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno) override;
  int fstat_file(int fd, struct stat *sb, int *target_errno) override;
  int close_file(int fd, int *target_errno) override;
  int unlink_file(inferior *inf, const char *filename, int *target_errno) override;
  std::optional<std::string> readlink_file(inferior *inf, const char *filename,
                                           int *target_errno) override;
  bool use_agent(bool use) override;
  bool can_use_agent() override;

  // Off the stack once no inferior has a process, unless the user opened
  // the target with "target native".
  void unpush_native_when_idle();
};

extern const target_identity native_target_identity;
// Set by "target native", cleared when the target is shut down.
bool native_target_opened_explicitly();
void inf_child_open_target(const char *args, int from_tty);
void register_native_target(target_ops *target);
// A host wait status as the debugger's wait status.
void host_status_to_waitstatus(target_waitstatus *status, int host_status);

// Routines process-stratum targets share: "Detaching from program: FILE,
// process N" when from_tty; and the mourning of an inferior whose process
// is gone (no current thread, locations out, the inferior exited, caches
// and frames dropped).
void announce_detach(int from_tty);
void standard_mourn_inferior();

// The one address space of the one program this debugger runs.
address_space *current_address_space();

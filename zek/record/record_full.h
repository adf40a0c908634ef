// The full-record targets at the record stratum: recording a live process
// one instruction at a time, and replaying the log both ways in place of
// running (over the live process, or over a log restored from a file).
#pragma once

#include <vector>

#include "zek/record/record.h"
#include "zek/record/record_full_log.h"
#include "zek/target/target.h"

struct address_space;
struct vof;
struct vof_section;

class record_full_base_target : public target_ops {
 public:
  strata stratum() const override { return record_stratum; }
  void shutdown() override;
  ptid_t wait(ptid_t ptid, target_waitstatus *status, int options) override;
  bool stopped_by_sw_breakpoint() override;
  bool supports_stopped_by_sw_breakpoint() override { return true; }
  bool stopped_by_hw_breakpoint() override;
  bool supports_stopped_by_hw_breakpoint() override { return true; }
  bool stopped_by_watchpoint() override;
  bool stopped_data_address(CORE_ADDR *addr) override;
  void async(int enable) override;
  zek_byte *get_bookmark(const char *args, int from_tty) override;
  void goto_bookmark(const zek_byte *bookmark, int from_tty) override;
  bool can_execute_reverse() override { return true; }
  exec_direction_kind execution_direction() override;
  unsigned record_method(ptid_t ptid) override;
  void info_record() override;
  void save_record(const char *filename) override;
  bool supports_delete_record() override { return true; }
  void delete_record() override;
  bool record_is_replaying(ptid_t ptid) override;
  bool record_will_replay(ptid_t ptid, int dir) override;
  void record_stop_replaying() override;
  void goto_record_begin() override;
  void goto_record_end() override;
  void goto_record(ULONGEST insn) override;

 protected:
  virtual bool replays_only() const { return false; }
  ptid_t wait_live(ptid_t ptid, target_waitstatus *status, int options);
  void wait_replay(target_waitstatus *status);
};

class record_full_target final : public record_full_base_target {
 public:
  const target_identity &identity() const override;
  void detach(inferior *inf, int from_tty) override;
  void disconnect(const char *args, int from_tty) override;
  void resume(ptid_t ptid, int step, zek_signal signal) override;
  void commit_resume() override;
  void store_registers(regcache *regs, int regno) override;
  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override;
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override;
  void kill() override;
  void mourn_inferior() override;
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;
};

// The live state beside the log.
struct record_full_breakpoint {
  const address_space *space = nullptr;
  CORE_ADDR address = 0;
  bool in_target_beneath = false;
};

struct record_full_run_state {
  int resume_step = 0;
  int resumed = 0;
  exec_direction_kind direction = EXEC_FORWARD;
  int got_interrupt = 0;
  record_stop_reason last_stop_reason = record_stop_reason::none;
  bool async_marked = false;
  std::vector<record_full_breakpoint> breakpoints;
};
record_full_run_state &record_full_run();

// The two module targets.
record_full_target &the_record_full_target();
target_ops &the_record_full_core_target();

bool record_full_in_use();
record_full_suspend_logging_guard record_full_suspend_logging();

// "target record-full" and "target record-core".
void record_full_open(const char *args, int from_tty);
// "record full restore FILE": the core file, then the log in it.
void record_full_restore_command(const char *args, int from_tty);
// The restore path of opening, with a core file open (record_full_core.cc).
void record_full_core_open_1();
// Reads a log section (magic, then entries) into the empty log, with the
// register sizes of ARCH; on error the log stays empty.
void record_full_read_log(vof *file, vof_section *section, zekarch *arch);
// Releases the restored-log state.
void record_full_core_release();
// Writes the log and the core's images to FILENAME.
void record_full_save(target_ops *t, const char *filename);
// The replay state the core target needs.
void record_full_exec_entry(regcache *regs, zekarch *arch, record_full_entry *entry);

void _initialize_record_full();

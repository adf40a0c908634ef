// Ravenscar task threads: a thread-stratum target that shows every Ada task
// of a bare-board run-time as a thread, reading the registers of tasks that
// are not running from their saved context through the architecture.
#pragma once

#include <string>

#include "zek/target/target.h"
#include "zeksupport/ptid.h"

class regcache;

// The "set ravenscar task-switching" setting.
extern bool ravenscar_task_support;

bool is_ravenscar_task(ptid_t ptid);
int ravenscar_get_thread_base_cpu(ptid_t ptid);
// The identifier of the task running on a processor (numbered from 1);
// 0 without the run-time's table.
uint64_t running_task_id(int cpu);
bool has_ravenscar_runtime();

class ravenscar_thread_target final : public target_ops {
 public:
  ravenscar_thread_target();

  strata stratum() const override { return threads_stratum; }
  const target_identity &identity() const override;

  target_xfer_status xfer_partial(target_object object, const char *annex, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override;
  void fetch_registers(regcache *regs, int regnum) override;
  void store_registers(regcache *regs, int regnum) override;
  void prepare_to_store(regcache *regs) override;

  void resume(ptid_t ptid, int step, zek_signal signal) override;
  ptid_t wait(ptid_t ptid, target_waitstatus *status, int options) override;
  bool stopped_by_sw_breakpoint() override;
  bool stopped_by_hw_breakpoint() override;
  bool stopped_by_watchpoint() override;
  bool stopped_data_address(uint64_t *addr) override;
  int core_of_thread(ptid_t ptid) override;
  bool thread_alive(ptid_t) override { return true; }
  void update_thread_list() override;
  // The tasks come from the run time's memory, whatever the stub said.
  bool stop_named_known_thread() override { return false; }
  std::string pid_to_str(ptid_t ptid) override;
  const char *extra_thread_info(thread_info *) override { return "Ravenscar task"; }
  ptid_t get_ada_task_ptid(long lwp, long thread) override;
  void mourn_inferior() override;
  void shutdown() override { delete this; }

  ptid_t base_ptid() const { return m_base_ptid; }

 private:
  ptid_t active_task(int cpu);
  bool runtime_initialized();
  bool task_is_currently_active(ptid_t ptid);
  void update_inferior_ptid();
  // Whether register access for the cache goes to the saved context.
  bool saved_context_p(regcache *regs);

  ptid_t m_base_ptid = null_ptid;
};

// The inferior-created observer: pushes the target when the run-time is
// recognised and its task types are found.
void ravenscar_inferior_created(target_ops *target, int from_tty);

void _initialize_ravenscar();

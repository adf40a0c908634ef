// A process target for run-control tests: it serves the 72 SPARC
// registers of one thread and a stack's memory of its own (the program's
// sections come from the exec target beneath), answers each wait with the
// next event of a table, and logs every resume, inserted and removed
// breakpoint and followed fork in order.
#pragma once

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/target/inf_child.h"
#include "zek/target/target.h"

namespace zektest {

// One answer of the target: the event, and the pc (0: unchanged) and the
// registers and memory words the thread has when it is reported.
struct fake_event {
  target_waitkind kind = TARGET_WAITKIND_STOPPED;
  int value = ZEK_SIGNAL_TRAP;
  CORE_ADDR pc = 0;
  std::vector<std::pair<int, uint32_t>> registers;
  std::vector<std::pair<CORE_ADDR, uint32_t>> memory;
  std::string exec_path;
  ptid_t related{};
  // The thread reported; the started one when null.
  ptid_t thread{};
  // A stop by a hardware watchpoint, with the data address when known.
  bool by_watchpoint = false;
  bool data_address_known = false;
  CORE_ADDR data_address = 0;
};

inline fake_event stop_at(CORE_ADDR pc, int sig = ZEK_SIGNAL_TRAP) {
  fake_event e;
  e.pc = pc;
  e.value = sig;
  return e;
}

// A hardware watchpoint trap at PC, giving ADDR as the data address.
inline fake_event watch_trap_at(CORE_ADDR pc, CORE_ADDR addr) {
  fake_event e = stop_at(pc);
  e.by_watchpoint = true;
  e.data_address_known = true;
  e.data_address = addr;
  return e;
}

inline fake_event exit_with(int status) {
  fake_event e;
  e.kind = TARGET_WAITKIND_EXITED;
  e.value = status;
  return e;
}

inline fake_event killed_by(int sig) {
  fake_event e;
  e.kind = TARGET_WAITKIND_SIGNALLED;
  e.value = sig;
  return e;
}

inline fake_event event_of(target_waitkind kind, int value = 0) {
  fake_event e;
  e.kind = kind;
  e.value = value;
  return e;
}

class process_events_fake final : public memory_breakpoint_target<process_stratum_target> {
 public:
  static constexpr CORE_ADDR stack_low = 0x47f00000;
  static constexpr CORE_ADDR stack_high = 0x48000000;

  process_events_fake() { registers.assign(SPARC32_NUM_REGS, 0); }

  const target_identity &identity() const override {
    static const target_identity id{"events", "Scripted process events", ""};
    return id;
  }

  void fetch_registers(regcache *regs, int regnum) override {
    ++register_fetches;
    for (int r = 0; r < SPARC32_NUM_REGS; ++r)
      if (regnum < 0 || r == regnum) {
        zek_byte b[4];
        put_word(b, registers[static_cast<size_t>(r)]);
        regs->supply_raw_register(r, b);
      }
  }
  void store_registers(regcache *regs, int regnum) override {
    for (int r = 0; r < SPARC32_NUM_REGS; ++r)
      if (regnum < 0 || r == regnum) {
        zek_byte b[4];
        regs->raw_collect(r, b);
        registers[static_cast<size_t>(r)] = get_word(b);
      }
  }
  void prepare_to_store(regcache *) override {}

  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    if (object == TARGET_OBJECT_MEMORY && offset >= stack_low && offset < stack_high) {
      ULONGEST n = std::min<ULONGEST>(len, stack_high - offset);
      for (ULONGEST i = 0; i < n; ++i) {
        if (writebuf != nullptr)
          stack[offset + i] = writebuf[i];
        else
          readbuf[i] = stack.count(offset + i) ? stack[offset + i] : 0;
      }
      *xfered_len = n;
      return TARGET_XFER_MOVED;
    }
    if (writebuf != nullptr && object == TARGET_OBJECT_MEMORY) {
      // Breakpoint instructions go into a copy of the program's bytes.
      for (ULONGEST i = 0; i < len; ++i) patched[offset + i] = writebuf[i];
      *xfered_len = len;
      return TARGET_XFER_MOVED;
    }
    target_xfer_status status =
        target_below()->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
    if (status == TARGET_XFER_MOVED && readbuf != nullptr && object == TARGET_OBJECT_MEMORY)
      for (ULONGEST i = 0; i < *xfered_len; ++i) {
        auto it = patched.find(offset + i);
        if (it != patched.end()) readbuf[i] = it->second;
      }
    return status;
  }

  void resume(ptid_t, int step, zek_signal signal) override {
    log.push_back(std::string(step ? "step" : "continue") + " at " +
                  hex(registers[SPARC32_PC_REGNUM]) +
                  (signal != ZEK_SIGNAL_0 ? std::string(" with ") + zek_signal_name(signal) : ""));
  }

  ptid_t wait(ptid_t, target_waitstatus *status, int) override {
    if (events.empty()) {
      log.push_back("wait with no event left");
      status->kind = TARGET_WAITKIND_NO_RESUMED;
      return minus_one_ptid;
    }
    fake_event e = events.front();
    events.pop_front();
    if (e.pc != 0) {
      registers[SPARC32_PC_REGNUM] = static_cast<uint32_t>(e.pc);
      registers[SPARC32_NPC_REGNUM] = static_cast<uint32_t>(e.pc + 4);
    }
    for (auto [r, v] : e.registers) registers[static_cast<size_t>(r)] = v;
    for (auto [a, v] : e.memory) put_word(a, v);
    last_event = e;
    status->kind = e.kind;
    status->value = e.value;
    status->exec_pathname = e.exec_path;
    status->related_pid = e.related;
    return e.thread == null_ptid ? ptid : e.thread;
  }

  void mourn_inferior() override {
    log.push_back("mourn");
    inferior *inf = current_inferior();
    switch_to_no_thread();
    exit_inferior(inf);
  }

  int follow_fork(int follow_child, int detach) override {
    log.push_back("follow fork child=" + std::to_string(follow_child) +
                  " detach=" + std::to_string(detach));
    return 0;
  }

  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override {
    log.push_back("insert " + hex(bp->placed_address ? bp->placed_address : bp->reqstd_address));
    return memory_breakpoint_target::insert_breakpoint(arch, bp);
  }
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override {
    log.push_back("remove " + hex(bp->placed_address));
    return memory_breakpoint_target::remove_breakpoint(arch, bp, reason);
  }

  // Hardware watchpoints: as many as hw_watchpoint_slots, logged; hardware
  // breakpoints as many as hw_breakpoint_slots, each ranged one taking
  // ranged_registers of them (negative: none can be made).
  int can_use_hw_breakpoint(int type, int count, int) override {
    const int slots = type == bp_hardware_breakpoint ? hw_breakpoint_slots : hw_watchpoint_slots;
    if (slots == 0) return 0;
    return count <= slots ? 1 : -1;
  }
  int ranged_break_num_registers() override { return ranged_registers; }
  // Static tracepoint markers, looked up by address or by id.
  bool static_tracepoint_marker_at(CORE_ADDR addr, static_tracepoint_marker *marker) override {
    for (const static_tracepoint_marker &m : markers)
      if (m.address == addr) {
        *marker = m;
        return true;
      }
    return false;
  }
  std::vector<static_tracepoint_marker> static_tracepoint_markers_by_strid(
      const char *id) override {
    std::vector<static_tracepoint_marker> found;
    for (const static_tracepoint_marker &m : markers)
      if (m.str_id == id) found.push_back(m);
    return found;
  }
  int insert_hw_breakpoint(zekarch *, bp_target_info *bp) override {
    log.push_back("hw insert " + hex(bp->placed_address));
    return 0;
  }
  int remove_hw_breakpoint(zekarch *, bp_target_info *bp) override {
    log.push_back("hw remove " + hex(bp->placed_address));
    return 0;
  }
  int insert_watchpoint(CORE_ADDR addr, int len, unsigned kind, expression *) override {
    log.push_back("watch " + hex(addr) + " len " + std::to_string(len) + " kind " +
                  std::to_string(kind));
    return 0;
  }
  int remove_watchpoint(CORE_ADDR addr, int len, unsigned kind, expression *) override {
    log.push_back("unwatch " + hex(addr) + " len " + std::to_string(len) + " kind " +
                  std::to_string(kind));
    return 0;
  }
  // Masked watchpoints take one slot when the target has slots.
  int masked_watch_num_registers(CORE_ADDR, CORE_ADDR) override {
    return hw_watchpoint_slots > 0 ? 1 : -1;
  }
  int insert_mask_watchpoint(CORE_ADDR addr, CORE_ADDR mask, unsigned kind) override {
    log.push_back("watch " + hex(addr) + " mask " + hex(mask) + " kind " + std::to_string(kind));
    return 0;
  }
  int remove_mask_watchpoint(CORE_ADDR addr, CORE_ADDR mask, unsigned kind) override {
    log.push_back("unwatch " + hex(addr) + " mask " + hex(mask) + " kind " + std::to_string(kind));
    return 0;
  }
  bool stopped_by_watchpoint() override { return last_event.by_watchpoint; }
  bool stopped_data_address(CORE_ADDR *addr) override {
    if (!last_event.by_watchpoint || !last_event.data_address_known) return false;
    *addr = last_event.data_address;
    return true;
  }

  // With no event left nothing of the process runs, and it reports so: a
  // refresh of its thread list finds every thread stopped, as a real
  // target's would after saying that no thread was resumed.
  void update_thread_list() override {
    if (events.empty() && ptid != null_ptid) mark_threads_executing(ptid_t{ptid.pid, 0, 0}, false);
  }

  bool thread_alive(ptid_t) override { return true; }
  std::string pid_to_str(ptid_t p) override {
    return p.lwp != 0 ? "LWP " + std::to_string(p.lwp) : "process " + std::to_string(p.pid);
  }
  void pass_signals(std::span<const unsigned char> flags) override {
    silently_passed.assign(flags.begin(), flags.end());
  }

  // Starts a process of one thread stopped at PC with its stack pointer
  // inside the fake's stack memory.
  thread_info *start(CORE_ADDR pc, int pid = 42) {
    registers[SPARC32_PC_REGNUM] = static_cast<uint32_t>(pc);
    registers[SPARC32_NPC_REGNUM] = static_cast<uint32_t>(pc + 4);
    registers[SPARC_SP_REGNUM] = static_cast<uint32_t>(stack_high - 0x400);
    registers[SPARC_FP_REGNUM] = static_cast<uint32_t>(stack_high - 0x200);
    ptid = ptid_t{pid, pid, 0};
    set_inferior_process(current_inferior(), pid);
    thread_info *tp = add_thread_silent(ptid);
    switch_to_thread(tp);
    return tp;
  }

  // A word of the stack, or of the program's data (seen over its bytes).
  void put_word(CORE_ADDR addr, uint32_t v) {
    zek_byte b[4];
    put_word(b, v);
    auto &memory = addr >= stack_low && addr < stack_high ? stack : patched;
    for (int i = 0; i < 4; ++i) memory[addr + static_cast<CORE_ADDR>(i)] = b[i];
  }

  std::deque<fake_event> events;
  std::vector<uint32_t> registers;
  std::map<CORE_ADDR, zek_byte> stack;
  std::map<CORE_ADDR, zek_byte> patched;
  std::vector<std::string> log;
  // How many times the registers were read.
  int register_fetches = 0;
  fake_event last_event;
  int hw_watchpoint_slots = 0;
  int hw_breakpoint_slots = 0;
  int ranged_registers = -1;
  std::vector<static_tracepoint_marker> markers;
  // The signals last given to pass to the program without a report.
  std::vector<unsigned char> silently_passed;
  ptid_t ptid{};

 private:
  static void put_word(zek_byte *b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[i] = static_cast<zek_byte>(v >> (24 - 8 * i));
  }
  static uint32_t get_word(const zek_byte *b) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | b[i];
    return v;
  }
  static std::string hex(ULONGEST v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
    return buf;
  }
};

}  // namespace zektest

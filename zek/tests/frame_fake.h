// A fake stack for the frame tests: a target with registers and memory, a
// current thread, and an unwinder that reads each level's caller
// registers from a save area in memory, as a prologue analyser would
// report them.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/dummy_frame.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/arch/regcache.h"
#include "zek/inferior/zekthread.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/thread_fake.h"
#include "zek/value/value_access.h"

namespace zektest {

// Memory plus the innermost frame's registers (4 bytes each, big-endian).
class register_target : public memory_fake {
 public:
  bool supplies_registers() override { return true; }
  bool supplies_stack() override { return true; }
  bool supplies_memory() override { return true; }
  void prepare_to_store(regcache *) override {}
  void fetch_registers(regcache *regs, int regnum) override {
    for (int r = 0; r < static_cast<int>(raw.size()); ++r)
      if (regnum < 0 || r == regnum) regs->supply_raw_register(r, raw[static_cast<size_t>(r)]);
  }
  void store_registers(regcache *regs, int regnum) override {
    for (int r = 0; r < static_cast<int>(raw.size()); ++r)
      if (regnum < 0 || r == regnum) regs->raw_collect(r, raw[static_cast<size_t>(r)]);
  }
  void set(int regnum, uint32_t v) {
    if (raw.size() <= static_cast<size_t>(regnum)) raw.resize(static_cast<size_t>(regnum) + 1);
    for (int i = 0; i < 4; ++i)
      raw[static_cast<size_t>(regnum)][i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  }
  struct reg4 {
    uint8_t b[4] = {};
    operator uint8_t *() { return b; }
  };
  std::vector<reg4> raw;
};

// One level of the fake stack: its id, and where its caller's registers
// are saved (register r at save + 4 * r; 0: the caller has this frame's).
struct fake_level {
  CORE_ADDR stack;
  CORE_ADDR func;
  CORE_ADDR save;
  CORE_ADDR locals = 0;
};

struct fake_stack {
  std::vector<fake_level> levels;
  // Each unwound register is a lazy register of the caller itself.
  bool loop = false;
  // Levels are found by the frame's pc (func <= pc < func + 0x100) rather
  // than by its level, for stacks where inline frames come and go.
  bool by_pc = false;
};

inline fake_stack *&active_fake_stack() {
  static fake_stack *stack = nullptr;
  return stack;
}

inline const fake_level *fake_level_of(frame_info *frame) {
  fake_stack *s = active_fake_stack();
  if (s != nullptr && s->by_pc) {
    CORE_ADDR pc;
    if (!get_frame_pc_if_available(frame, &pc)) return nullptr;
    for (const fake_level &l : s->levels)
      if (pc >= l.func && pc < l.func + 0x100) return &l;
    return nullptr;
  }
  int level = get_frame_level(frame);
  if (s == nullptr || level < 0 || static_cast<size_t>(level) >= s->levels.size()) return nullptr;
  return &s->levels[static_cast<size_t>(level)];
}

inline void fake_this_id(frame_info *frame, void **, frame_id *id) {
  // Past the last level the preset outer id stays: the outermost frame.
  if (const fake_level *l = fake_level_of(frame)) *id = make_frame_id(l->stack, l->func);
}

inline value *fake_prev_register(frame_info *frame, void **, int regnum) {
  if (active_fake_stack() && active_fake_stack()->loop)
    return value_of_register_lazy(get_prev_frame_always(frame), regnum);
  const fake_level *l = fake_level_of(frame);
  if (l == nullptr || l->save == 0) return unwind_value_in_register(frame, regnum, regnum);
  return unwind_value_in_memory(frame, regnum, l->save + 4 * static_cast<CORE_ADDR>(regnum));
}

inline const frame_unwind fake_unwind = {
    NORMAL_FRAME, default_unwind_stop_reason, fake_this_id, fake_prev_register,
    nullptr,      frame_sniffer_always,       nullptr,      nullptr,
};

inline CORE_ADDR fake_locals(frame_info *frame, void **) {
  const fake_level *l = fake_level_of(frame);
  return l ? l->locals : 0;
}

// A copy of an architecture's members without its unwinders and frame
// bases (the SPARC ones accept every frame), with the generic frame hooks:
// the frame layer's own defaults are what the frame tests look at.
inline std::unique_ptr<zekarch> frameless_copy_of(zekarch *model) {
  zekarch_info info;
  zekarch_info_init(&info);
  info.vof_arch_info = model->arch_info;
  info.byte_order = model->byte_order;
  info.byte_order_for_code = model->byte_order_for_code;
  info.osabi = model->osabi;
  std::unique_ptr<zekarch> a(zekarch_create(&info, model->tdep));
#define ZV(T, N, I) a->N = model->N;
#define ZVC(T, N, I, B) a->N = model->N;
#define ZPV(T, N) a->N = model->N;
#define ZH(R, N, HP, GP, CA, I) a->N = model->N;
#define ZPH(R, N, HP, GP, CA) a->N = model->N;
#include "zek/arch/zekarch_members.def"
#undef ZV
#undef ZVC
#undef ZPV
#undef ZH
#undef ZPH
  a->unwind_pc = default_unwind_pc_hook;
  a->unwind_sp = default_unwind_sp_hook;
  a->dummy_id = default_dummy_frame_id;
  a->initialized_p = 1;
  return a;
}

// Puts the target, the architecture and a thread in place for a scope and
// takes the frame cache down after it.
class scoped_fake_frames {
 public:
  scoped_fake_frames(zekarch *arch, register_target *target, fake_stack *stack)
      : m_top(target), m_old_arch(target_zekarch()), m_old_stack(active_fake_stack()) {
    set_target_zekarch(arch);
    target_state_changed();
    m_thread.emplace();
    active_fake_stack() = stack;
  }
  ~scoped_fake_frames() {
    target_state_changed();
    active_fake_stack() = m_old_stack;
    m_thread.reset();
    if (m_old_arch != nullptr) set_target_zekarch(m_old_arch);
  }
  scoped_fake_frames(const scoped_fake_frames &) = delete;
  scoped_fake_frames &operator=(const scoped_fake_frames &) = delete;
  thread_info *thread() { return m_thread->get(); }

 private:
  scoped_top_target m_top;
  zekarch *m_old_arch;
  fake_stack *m_old_stack;
  std::optional<scoped_fake_thread> m_thread;
};

}  // namespace zektest

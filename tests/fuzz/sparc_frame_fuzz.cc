// Fuzz entry point for the SPARC frame unwinder: the input gives the
// innermost registers, the window cookie, how far apart functions start,
// and a memory image that holds both code and stack.  Every frame of the
// walk is asked for its id, base and caller's registers until the chain
// ends; errors are fine, crashes and endless walks are findings.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/inferior/zekthread.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/test_target.h"
#include "zek/tests/thread_fake.h"
#include "zek/top/top.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

constexpr uint64_t image_base = 0x40000000;
constexpr size_t header_size = 4 + 34 * 4;  // control word, g0-i7, pc, npc

struct fuzz_state {
  const uint8_t *image = nullptr;
  size_t image_len = 0;
  uint32_t regs[72] = {};
  uint32_t wcookie = 0;
  uint64_t function_align = 64;
  obj_section text{nullptr, ".text", image_base, image_base};
  minimal_symbol function;
};

fuzz_state &state() {
  static fuzz_state s;
  return s;
}

uint32_t word_at(const uint8_t *p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

class image_target : public zektest::test_layer_with_registers {
 public:
  void fetch_registers(regcache *regs, int regnum) override {
    for (int r = 0; r < 72; ++r)
      if (regnum == -1 || regnum == r) {
        uint32_t v = state().regs[r];
        uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        regs->supply_raw_register(r, b);
      }
  }
  target_xfer_status xfer_partial(target_object object, const char *, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    fuzz_state &s = state();
    if (readbuf == nullptr || writebuf != nullptr) return TARGET_XFER_E_IO;
    if (object == TARGET_OBJECT_WCOOKIE) {
      if (s.wcookie == 0 || offset != 0 || len < 4) return TARGET_XFER_E_IO;
      for (int i = 0; i < 4; ++i) readbuf[i] = uint8_t(s.wcookie >> (24 - 8 * i));
      *xfered_len = 4;
      return TARGET_XFER_OK;
    }
    if ((object != TARGET_OBJECT_MEMORY && object != TARGET_OBJECT_STACK_MEMORY) ||
        offset < image_base || offset - image_base >= s.image_len)
      return TARGET_XFER_E_IO;
    uint64_t at = offset - image_base;
    uint64_t n = std::min<uint64_t>(len, s.image_len - at);
    std::memcpy(readbuf, s.image + at, n);
    *xfered_len = n;
    return TARGET_XFER_OK;
  }
};

// Errors are the unwinder's answer to bad memory; an internal error (or
// anything else) reached from input is a finding.
void expect_plain_error(const zek_exception &ex) {
  if (ex.reason != RETURN_ERROR) __builtin_trap();
}

// Every pc inside the image is in a function starting at the pc rounded
// down to the input's alignment.
bound_minimal_symbol function_at(uint64_t pc) {
  fuzz_state &s = state();
  if (pc < s.text.addr || pc >= s.text.endaddr) return bound_minimal_symbol{};
  s.function.linkage_name = "f";
  s.function.address = pc & ~(s.function_align - 1);
  // Sized, so that a lookup does not take the rest of the image for it.
  s.function.size = s.function_align;
  s.function.has_size = true;
  s.function.type = mst_text;
  s.function.section = &s.text;
  return bound_minimal_symbol{&s.function, nullptr};
}

void set_up_once() {
  static bool done = false;
  if (done) return;
  done = true;
  silence_zek_warnings();
  // The built-in unwinders and the frame-cache answers, as the program has.
  install_all_units();
  static std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  set_target_zekarch(arch.get());
  static image_target target;
  static scoped_top_target top(&target);
  static zektest::scoped_fake_thread thread;
  static zektest::scoped_symbol_addresses addresses;
  addresses.sections_at = [](uint64_t pc) -> obj_section * {
    fuzz_state &s = state();
    return pc >= s.text.addr && pc < s.text.endaddr ? &s.text : nullptr;
  };
  addresses.symbols_at = [](uint64_t pc, obj_section *) { return function_at(pc); };
  static zektest::scoped_symbol_tables tables;
  tables.minimal_symbols_at = function_at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < header_size) return 0;
  set_up_once();
  fuzz_state &s = state();
  uint32_t control = word_at(data);
  s.image = data + header_size;
  s.image_len = size - header_size;
  s.text.endaddr = image_base + s.image_len;
  s.function_align = uint64_t(4) << (control & 7);
  s.wcookie = (control & 0x8) != 0 ? word_at(data + 4) : 0;
  std::memset(s.regs, 0, sizeof s.regs);
  for (int r = 0; r < 32; ++r) s.regs[r] = word_at(data + 4 + 4 * r);
  s.regs[SPARC32_PC_REGNUM] = word_at(data + 4 + 32 * 4);
  s.regs[SPARC32_NPC_REGNUM] = word_at(data + 4 + 33 * 4);
  // Most pointers are folded into the image, so the walk has something to
  // read; bit n of the control word's top half leaves register n alone.
  static const int pointers[] = {SPARC_SP_REGNUM, SPARC_FP_REGNUM, SPARC_O7_REGNUM, SPARC_I7_REGNUM,
                                 SPARC32_PC_REGNUM};
  for (size_t i = 0; i < std::size(pointers); ++i)
    if (s.image_len != 0 && (control & (0x10000u << i)) == 0)
      s.regs[pointers[i]] = uint32_t(image_base + s.regs[pointers[i]] % s.image_len);

  reinit_frame_cache();
  invalidate_all_regcaches();
  clear_function_lookup_cache();
  try {
    frame_info *frame = get_current_frame();
    while (frame != nullptr) {
      try {
        get_frame_id(frame);
        frame_base_address(frame);
        for (int r : {SPARC32_PC_REGNUM, SPARC32_NPC_REGNUM, SPARC_SP_REGNUM, SPARC_O0_REGNUM,
                      SPARC_L0_REGNUM, SPARC_I7_REGNUM})
          frame_unwind_register_unsigned(frame, r);
      } catch (const zek_exception &ex) {
        expect_plain_error(ex);
      }
      frame = get_prev_frame(frame);
    }
  } catch (const zek_exception &ex) {
    expect_plain_error(ex);
  }
  reinit_frame_cache();
  invalidate_all_regcaches();
  value_chain_release_all();
  return 0;
}

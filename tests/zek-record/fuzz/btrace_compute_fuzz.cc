// Fuzz entry point for turning branch-trace blocks into function segments
// over a fake program: the input's first 64 bytes give each of 64
// instruction slots a class and a length (0 or an error for some), the
// rest are blocks of two 16-bit offsets each, newest first, with one byte
// per block choosing whether it goes into the first read or into a delta
// stitched onto it.  Functions are 0x40-byte ranges under four names.
// Afterwards the links, numbers and iterators must agree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/record/btrace.h"
#include "zek/symtab/minsyms.h"
#include "zeksupport/errors.h"

namespace {

constexpr CORE_ADDR base = 0x1000;

struct fake_code {
  minimal_symbol names[4];
  uint8_t slots[64] = {};
  btrace_code_lookup lookup;

  fake_code() {
    static const char *const linkage[4] = {"main", "foo", "bar", "_Unwind_x"};
    for (int i = 0; i < 4; ++i) names[i].linkage_name = linkage[i];
    lookup.msym_at = [this](CORE_ADDR pc) -> minimal_symbol * {
      if (pc < base) return nullptr;
      unsigned fn = static_cast<unsigned>((pc - base) / 0x40);
      return fn % 5 == 4 ? nullptr : &names[fn % 5 % 4];
    };
    lookup.function_at = [](CORE_ADDR) -> symbol * { return nullptr; };
    lookup.function_start = [](CORE_ADDR pc) -> CORE_ADDR {
      return pc < base ? 0 : pc & ~CORE_ADDR{0x3f};
    };
    lookup.insn_length = [this](CORE_ADDR pc) {
      uint8_t s = slot(pc);
      if ((s & 0x30) == 0x30)
        raise_error("Cannot access memory at address 0x%llx", static_cast<unsigned long long>(pc));
      return (s & 0x30) == 0x20 ? 0 : 4;
    };
    lookup.classify = [this](CORE_ADDR pc) {
      uint8_t s = slot(pc);
      if ((s & 0xc0) == 0xc0) raise_error("no class");
      return static_cast<btrace_insn_class>(s & 3);
    };
  }
  uint8_t slot(CORE_ADDR pc) const { return slots[(pc / 4) % 64]; }
};

void check(const btrace_thread_info &bt) {
  unsigned offset = 1;
  for (size_t i = 0; i < bt.functions.size(); ++i) {
    const btrace_function &f = bt.functions[i];
    if (f.number != i + 1 || f.insn_offset != offset) std::abort();
    if ((f.errcode != 0) != f.insn.empty()) std::abort();
    for (unsigned link : {f.prev, f.next, f.up})
      if (link > bt.functions.size()) std::abort();
    if (f.next != 0 && bt.functions[f.next - 1].prev != f.number) std::abort();
    offset += f.errcode != 0 ? 1 : static_cast<unsigned>(f.insn.size());
  }
  if (bt.functions.empty()) return;
  btrace_insn_iterator it, end;
  btrace_insn_begin(&it, &bt);
  btrace_insn_end(&end, &bt);
  unsigned last = btrace_insn_number(&end);
  for (unsigned n : {1u, last / 2 + 1, last}) {
    if (!btrace_find_insn_by_number(&it, &bt, n) || btrace_insn_number(&it) != n) std::abort();
    btrace_insn_iterator copy = it;
    unsigned forward = btrace_insn_next(&copy, 7);
    if (btrace_insn_prev(&copy, forward) != forward || btrace_insn_cmp(&copy, &it) != 0)
      std::abort();
  }
  btrace_call_iterator call, call_end;
  btrace_call_begin(&call, &bt);
  btrace_call_end(&call_end, &bt);
  unsigned steps = btrace_call_next(&call, 3);
  (void)btrace_call_prev(&call, steps);
  (void)btrace_call_number(&call_end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  static fake_code code;
  session.out.clear();
  session.err.clear();
  if (size < 64) return 0;
  std::copy(data, data + 64, code.slots);
  btrace_data first, delta;
  first.format = delta.format = BTRACE_FORMAT_BTS;
  // At most a few hundred blocks, each at most 0x400 instructions.
  for (size_t at = 64; at + 5 <= size && first.blocks.size() + delta.blocks.size() < 256; at += 5) {
    btrace_block b;
    b.begin = base + 4 * (static_cast<CORE_ADDR>(data[at] << 8 | data[at + 1]) & 0x3ff);
    b.end = base + 4 * (static_cast<CORE_ADDR>(data[at + 2] << 8 | data[at + 3]) & 0x3ff);
    if ((data[at + 4] & 1) != 0 && !first.blocks.empty()) {
      if ((data[at + 4] & 2) != 0) b.begin = 0;
      delta.blocks.push_back(b);
    } else {
      first.blocks.push_back(b);
    }
  }
  btrace_set_lookup(&code.lookup);
  btrace_thread_info bt;
  try {
    btrace_compute_trace(&bt, &first, nullptr);
  } catch (const zek_exception &) {
  }
  check(bt);
  if (!delta.blocks.empty() && !bt.functions.empty()) {
    // The oldest new block is the partial one a delta read begins with.
    delta.blocks.back().begin = 0;
    try {
      if (btrace_stitch_trace(&delta, &bt)) btrace_compute_trace(&bt, &delta, nullptr);
    } catch (const zek_exception &) {
    }
    check(bt);
  }
  btrace_set_lookup(nullptr);
  // A broken invariant is an internal error, never an input's fault.
  if (session.err.string().find("internal-error") != std::string::npos) std::abort();
  return 0;
}

// Trampoline unwinders: a description's instruction patterns matched
// around the pc, and the traditional record its init function fills.
#include "zek/arch/tramp_frame.h"

#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/inferior/target_access.h"
#include "zek/types/integer_bytes.h"
#include "zeksupport/errors.h"

// Makes a frame unwinder out of a described instruction sequence. Registration checks the
// description and stores a pointer to it in the unwinder; the sniffer then looks for the sequence
// around the pc and, on a match, leaves a cache with its start address. The id and register
// callbacks share that cache and fill its record on first demand. They use the cache unchecked, so
// the sniffer must have accepted the frame first.
static const char zek_source_file[] = "zek/tramp-frame";

namespace {

struct tramp_frame_cache {
  CORE_ADDR func;
  const tramp_frame *tramp;
  trad_frame_record *record;
};

// Equals the length of tramp_frame's insn array and bounds every scan of it.
constexpr int max_patterns = 48;

trad_frame_record *tramp_record(frame_info *this_frame, void **this_cache) {
  auto *cache = static_cast<tramp_frame_cache *>(*this_cache);
  // The record is stored before init runs, so a nested request gets the partly filled record and
  // does not start init again.
  if (cache->record == nullptr) {
    cache->record = trad_cache_new(this_frame);
    cache->tramp->init(cache->tramp, this_frame, cache->record, cache->func);
  }
  return cache->record;
}

void tramp_this_id(frame_info *this_frame, void **this_cache, frame_id *this_id) {
  trad_cache_get_id(tramp_record(this_frame, this_cache), this_id);
}

value *tramp_prev_register(frame_info *this_frame, void **this_cache, int regnum) {
  return trad_cache_prev_register(tramp_record(this_frame, this_cache), this_frame, regnum);
}

// The start of the sequence when the instructions from pc - t * size on
// match the patterns; 0 when no candidate does.
CORE_ADDR tramp_start(const tramp_frame *tramp, frame_info *this_frame, CORE_ADDR pc) {
  zekarch *arch = get_frame_arch(this_frame);
  int size = tramp->insn_size;
  // Here t guesses how many instructions the pc is past the start. With three patterns of size 4
  // and pc 0x1008, the candidates are 0x1008, 0x1004 and 0x1000.
  for (int t = 0; t < max_patterns && tramp->insn[t].bytes != TRAMP_SENTINEL_INSN; ++t) {
    CORE_ADDR start = pc - static_cast<CORE_ADDR>(size) * static_cast<CORE_ADDR>(t);
    int i = 0;
    for (; i < max_patterns && tramp->insn[i].bytes != TRAMP_SENTINEL_INSN; ++i) {
      zek_byte buf[8];
      CORE_ADDR at = start + static_cast<CORE_ADDR>(i) * static_cast<CORE_ADDR>(size);
      // Unreadable memory counts as a mismatch, and the next candidate is tried.
      if (target_read_memory_exact(at, buf, static_cast<size_t>(size)) != 0) break;
      ULONGEST insn =
          bytes_to_unsigned_integer(buf, static_cast<size_t>(size), zekarch_byte_order(arch));
      // Only the memory side is masked, so a pattern's bytes must have no bits outside its mask or
      // it can never match.
      if ((insn & tramp->insn[i].mask) != tramp->insn[i].bytes) break;
    }
    if (i < max_patterns && tramp->insn[i].bytes == TRAMP_SENTINEL_INSN) return start;
  }
  return 0;
}

bool tramp_sniffer(const frame_unwind *self, frame_info *this_frame, void **this_cache) {
  const auto *tramp = static_cast<const tramp_frame *>(self->unwind_data);
  CORE_ADDR pc = get_frame_pc(this_frame);
  // Runs before the search because it may change the pc being searched from.
  if (tramp->validate != nullptr && !tramp->validate(tramp, this_frame, &pc)) return false;
  CORE_ADDR func = tramp_start(tramp, this_frame, pc);
  if (func == 0) return false;
  auto *cache = frame_obstack_zalloc<tramp_frame_cache>();
  cache->func = func;
  cache->tramp = tramp;
  *this_cache = cache;
  return true;
}

}  // namespace

void tramp_frame_prepend_unwinder(zekarch *arch, const tramp_frame *tramp) {
  int i = 0;
  while (i < max_patterns && tramp->insn[i].bytes != TRAMP_SENTINEL_INSN) ++i;
  // Without a sentinel among the 48 entries, tramp_start could never report a match.
  zek_assert_as(i < max_patterns, "ARRAY_SIZE (tramp_frame->insn) > i");
  zek_assert_as(tramp->insn_size > 0 && tramp->insn_size <= 8,
                "tramp_frame->insn_size <= sizeof (tramp_frame->insn[0].bytes)");
  auto *unwinder =
      static_cast<frame_unwind *>(obstack_alloc(zekarch_own_obstack(arch), sizeof(frame_unwind)));
  *unwinder = frame_unwind{tramp->type,   default_unwind_stop_reason,
                           tramp_this_id, tramp_prev_register,
                           tramp,         tramp_sniffer,
                           nullptr,       nullptr};
  prepend_frame_unwinder(arch, unwinder);
}

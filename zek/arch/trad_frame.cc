// Traditional saved-register tables and the record around them: where each
// caller register is, and the values unwinding reads from there.
#include "zek/arch/trad_frame.h"

#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/arch/regcache.h"
#include "zek/inferior/target_access.h"
#include "zek/types/integer_bytes.h"

namespace {

// Records where each of the caller's registers can be found and turns an entry into a value on
// request. An entry's two fields must be read together: the sign of realreg selects the kind, and
// addr is then an address, a constant or unused. Tables start with every register mapped to
// itself, the setters overwrite single entries, and trad_saved_prev_register picks the matching
// unwind value. The trad_cache functions do the same through a record that also holds the frame's
// id and base. Register numbers are not range-checked here.
constexpr LONGEST no_addr = -1;
// Both markers are negative so that they cannot collide with a real register number.
constexpr int realreg_value = -1;
constexpr int realreg_unknown = -2;

}  // namespace

// The starting assumption is that a register was not saved: the caller's register i is still in
// register i. The table needs room for every cooked register.
void trad_saved_regs_reset(zekarch *arch, trad_saved_reg *regs) {
  int n = zekarch_num_cooked_regs(arch);
  for (int i = 0; i < n; ++i) {
    regs[i].realreg = i;
    regs[i].addr = no_addr;
  }
}

trad_saved_reg *trad_saved_regs_new(zekarch *arch) {
  int n = zekarch_num_cooked_regs(arch);
  auto *regs = static_cast<trad_saved_reg *>(
      frame_cache_obstack_alloc(sizeof(trad_saved_reg) * static_cast<unsigned long>(n)));
  trad_saved_regs_reset(arch, regs);
  return regs;
}

trad_saved_reg *trad_saved_regs_new_for_frame(frame_info *frame) {
  return trad_saved_regs_new(get_frame_arch(frame));
}

bool trad_saved_is_value(const trad_saved_reg *regs, int regnum) {
  return regs[regnum].realreg == realreg_value;
}

bool trad_saved_is_addr(const trad_saved_reg *regs, int regnum) {
  return regs[regnum].realreg >= 0 && regs[regnum].addr != no_addr;
}

bool trad_saved_is_realreg(const trad_saved_reg *regs, int regnum) {
  return regs[regnum].realreg >= 0 && regs[regnum].addr == no_addr;
}

// The constant shares the addr field. A constant of -1 is still told apart from "no address",
// because the other two tests require realreg >= 0.
void trad_saved_set_value(trad_saved_reg *regs, int regnum, LONGEST val) {
  regs[regnum].realreg = realreg_value;
  regs[regnum].addr = val;
}

void trad_saved_set_realreg(trad_saved_reg *regs, int regnum, int realreg) {
  regs[regnum].realreg = realreg;
  regs[regnum].addr = no_addr;
}

// An address that converts to -1 cannot be recorded, since that marks an entry without one.
void trad_saved_set_addr(trad_saved_reg *regs, int regnum, CORE_ADDR addr) {
  regs[regnum].realreg = regnum;
  regs[regnum].addr = static_cast<LONGEST>(addr);
}

void trad_saved_set_unknown(trad_saved_reg *regs, int regnum) {
  regs[regnum].realreg = realreg_unknown;
  regs[regnum].addr = no_addr;
}

// At most one of the three tests holds for an entry; an unknown one fails them all and is reported
// as optimized out.
value *trad_saved_prev_register(frame_info *frame, trad_saved_reg *regs, int regnum) {
  if (trad_saved_is_addr(regs, regnum))
    return unwind_value_in_memory(frame, regnum, static_cast<CORE_ADDR>(regs[regnum].addr));
  if (trad_saved_is_realreg(regs, regnum))
    return unwind_value_in_register(frame, regnum, regs[regnum].realreg);
  if (trad_saved_is_value(regs, regnum))
    return unwind_value_constant(frame, regnum, static_cast<ULONGEST>(regs[regnum].addr));
  return unwind_value_optimized_out(frame, regnum);
}

// The record is zeroed, so id and base read as zero until they are set, while the register table
// is ready for use at once.
trad_frame_record *trad_cache_new(frame_info *frame) {
  auto *record = frame_obstack_zalloc<trad_frame_record>();
  record->this_frame = frame;
  record->prev_regs = trad_saved_regs_new_for_frame(frame);
  return record;
}

void trad_cache_set_value(trad_frame_record *record, int regnum, LONGEST val) {
  trad_saved_set_value(record->prev_regs, regnum, val);
}

void trad_cache_set_realreg(trad_frame_record *record, int regnum, int realreg) {
  trad_saved_set_realreg(record->prev_regs, regnum, realreg);
}

void trad_cache_set_addr(trad_frame_record *record, int regnum, CORE_ADDR addr) {
  trad_saved_set_addr(record->prev_regs, regnum, addr);
}

void trad_cache_set_unknown(trad_frame_record *record, int regnum) {
  trad_saved_set_unknown(record->prev_regs, regnum);
}

// Lays the registers out back to back until an entry with count 0. For example, regno 5, count 3,
// slot size 8 and size 20 set register 5 at addr and 6 at addr + 8; register 7 would end at 24, so
// the walk stops there.
void trad_cache_set_regmap(trad_frame_record *record, const regcache_map_entry *map, CORE_ADDR addr,
                           size_t size) {
  zekarch *arch = get_frame_arch(record->this_frame);
  size_t offset = 0;
  for (; map->count != 0; ++map) {
    int regno = map->regno;
    // Without an explicit size, the whole run takes the width of its first register; a gap (regno
    // -1) without a size takes no room.
    size_t slot = map->size != 0 ? static_cast<size_t>(map->size)
                  : regno != -1  ? static_cast<size_t>(register_size(arch, regno))
                                 : 0;
    if (offset + slot > size) break;
    if (regno == -1) {
      offset += static_cast<size_t>(map->count) * slot;
      continue;
    }
    for (int i = regno; i < regno + map->count; ++i) {
      // Registers set so far stay set, and the rest keep their earlier entries.
      if (offset + slot > size) return;
      if (slot >= static_cast<size_t>(register_size(arch, i))) {
        trad_cache_set_addr(record, i, addr + offset);
      } else {
        // A narrow slot holds the value, not the register's bytes.
        std::vector<zek_byte> buf(slot);
        // A narrow slot is read now, not when the register is asked for. If the read fails, the
        // register keeps its earlier entry.
        if (target_read_memory_exact(addr + offset, buf.data(), slot) == 0)
          trad_cache_set_value(record, i,
                               static_cast<LONGEST>(bytes_to_unsigned_integer(
                                   buf.data(), slot > 8 ? 8 : slot, zekarch_byte_order(arch))));
      }
      // Advances even after a failed read, so that later registers keep their places.
      offset += slot;
    }
  }
}

value *trad_cache_prev_register(trad_frame_record *record, frame_info *frame, int regnum) {
  return trad_saved_prev_register(frame, record->prev_regs, regnum);
}

void trad_cache_set_id(trad_frame_record *record, frame_id id) { record->this_id = id; }

void trad_cache_get_id(trad_frame_record *record, frame_id *id) { *id = record->this_id; }

void trad_cache_set_base(trad_frame_record *record, CORE_ADDR base) { record->this_base = base; }

CORE_ADDR trad_cache_get_base(trad_frame_record *record) { return record->this_base; }

// Traditional saved-register tables for prologue-analysing unwinders: for
// each register of the caller, whether it is in memory, in another
// register, a known constant or unknown, and the record that keeps such a
// table with the frame's id and base.
#pragma once

#include "zek/arch/frame.h"

struct regcache_map_entry;

// realreg >= 0, addr -1: in register realreg; realreg >= 0, addr set: in
// memory at addr; realreg -1: the constant addr; realreg -2: unknown.
struct trad_saved_reg {
  LONGEST addr;
  int realreg;
};

trad_saved_reg *trad_saved_regs_new(zekarch *arch);
trad_saved_reg *trad_saved_regs_new_for_frame(frame_info *frame);
void trad_saved_regs_reset(zekarch *arch, trad_saved_reg *regs);
bool trad_saved_is_value(const trad_saved_reg *regs, int regnum);
bool trad_saved_is_addr(const trad_saved_reg *regs, int regnum);
bool trad_saved_is_realreg(const trad_saved_reg *regs, int regnum);
void trad_saved_set_value(trad_saved_reg *regs, int regnum, LONGEST val);
void trad_saved_set_realreg(trad_saved_reg *regs, int regnum, int realreg);
void trad_saved_set_addr(trad_saved_reg *regs, int regnum, CORE_ADDR addr);
void trad_saved_set_unknown(trad_saved_reg *regs, int regnum);
value *trad_saved_prev_register(frame_info *frame, trad_saved_reg *regs, int regnum);

// A table with the frame, its base and its id, on the frame obstack.
struct trad_frame_record {
  frame_info *this_frame;
  CORE_ADDR this_base;
  trad_saved_reg *prev_regs;
  frame_id this_id;
};

trad_frame_record *trad_cache_new(frame_info *frame);
void trad_cache_set_value(trad_frame_record *record, int regnum, LONGEST val);
void trad_cache_set_realreg(trad_frame_record *record, int regnum, int realreg);
void trad_cache_set_addr(trad_frame_record *record, int regnum, CORE_ADDR addr);
void trad_cache_set_unknown(trad_frame_record *record, int regnum);
// Registers laid out in memory at addr as the map says, within size bytes.
void trad_cache_set_regmap(trad_frame_record *record, const regcache_map_entry *map, CORE_ADDR addr,
                           size_t size);
value *trad_cache_prev_register(trad_frame_record *record, frame_info *frame, int regnum);
void trad_cache_set_id(trad_frame_record *record, frame_id id);
void trad_cache_get_id(trad_frame_record *record, frame_id *id);
void trad_cache_set_base(trad_frame_record *record, CORE_ADDR base);
CORE_ADDR trad_cache_get_base(trad_frame_record *record);

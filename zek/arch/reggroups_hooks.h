// What register completion asks of the architecture: the architecture to
// complete for, register names by number (raw, pseudo and user registers,
// null past the last) and the register group names.
#pragma once

#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/user_regs.h"

inline zekarch *get_current_arch_for_completion() { return current_architecture(); }
inline const char *user_reg_map_regnum_to_name(zekarch *arch, int regnum) {
  return register_name_by_number(arch, regnum);
}

// What register completion asks of the architecture: register names by
// number (raw, pseudo and user registers) and the register groups.  The
// architecture record has no registers yet, so both lists are empty; the
// architecture layer replaces these bodies.
#pragma once

#include <vector>

class zekarch;

inline zekarch *get_current_arch_for_completion() { return nullptr; }
// Null past the last register.
inline const char *user_reg_map_regnum_to_name(zekarch *, int) { return nullptr; }
inline std::vector<const char *> zekarch_reggroup_names(zekarch *) { return {}; }

// Register groups (general, float, system, vector, all, save, restore and
// any an architecture adds), user registers such as $pc, $sp, $fp and $ps,
// and register names to numbers and back across machine, pseudo and user
// registers.
#pragma once

#include <vector>

#include "zek/arch/arch.h"

enum reggroup_kind { USER_REGGROUP = 0, INTERNAL_REGGROUP = 1 };

struct reggroup {
  const char *name;
  reggroup_kind kind;
};

extern const reggroup *const general_reggroup;
extern const reggroup *const float_reggroup;
extern const reggroup *const system_reggroup;
extern const reggroup *const vector_reggroup;
extern const reggroup *const all_reggroup;
extern const reggroup *const save_reggroup;
extern const reggroup *const restore_reggroup;

const reggroup *reggroup_new_heap(const char *name, reggroup_kind kind);
const reggroup *reggroup_new_on_arch(zekarch *arch, const char *name, reggroup_kind kind);
const char *reggroup_get_name(const reggroup *group);
reggroup_kind reggroup_kind_of(const reggroup *group);
void add_group(zekarch *arch, const reggroup *group);
const reggroup *reggroup_next(zekarch *arch, const reggroup *last);
const reggroup *reggroup_prev(zekarch *arch, const reggroup *curr);
const reggroup *reggroup_by_name(zekarch *arch, const char *name);
int default_register_group_membership(zekarch *arch, int regnum, const reggroup *group);

using user_reg_read_ftype = value *(*)(frame_info *frame, const void *baton);
void add_builtin_user_reg(const char *name, user_reg_read_ftype read, const void *baton);
void add_arch_user_reg(zekarch *arch, const char *name, user_reg_read_ftype read,
                       const void *baton);
const char *register_name_by_number(zekarch *arch, int regnum);
// Every group name of the architecture, in list order.
std::vector<const char *> zekarch_reggroup_names(zekarch *arch);

void _initialize_reggroups();
void _initialize_user_regs();
void _initialize_standard_user_regs();

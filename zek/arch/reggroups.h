// Register groups (general, float, system, vector, all, save, restore and
// any an architecture adds); the user registers are in user_regs.h.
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

// Every group name of the architecture, in list order.
std::vector<const char *> zekarch_reggroup_names(zekarch *arch);

void _initialize_reggroups();

// User registers such as $pc, $sp, $fp and $ps beyond the machine and
// pseudo registers, and register names to numbers and back across all
// three kinds.
#pragma once

#include "zek/arch/arch.h"

using user_reg_read_ftype = value *(*)(frame_info *frame, const void *baton);
void add_builtin_user_reg(const char *name, user_reg_read_ftype read, const void *baton);
void add_arch_user_reg(zekarch *arch, const char *name, user_reg_read_ftype read,
                       const void *baton);
const char *register_name_by_number(zekarch *arch, int regnum);
// The register number of the name (length < 0: the whole text), or -1.
int register_number_by_name(zekarch *arch, const char *name, int length);

void _initialize_user_regs();
void _initialize_standard_user_regs();

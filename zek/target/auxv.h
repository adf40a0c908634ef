// The auxiliary vector: the (type, value) pairs a program gets from its
// operating system, read once through the target stack and cached,
// searched for other modules and printed by "info auxv".
#pragma once

#include <optional>
#include <vector>

#include "zek/target/target.h"

class ui_file;
class zekarch;

enum auxv_value_format { AUXV_FORMAT_DEC = 0, AUXV_FORMAT_HEX = 1, AUXV_FORMAT_STR = 2 };

// The current inferior's vector, read through `ops` on first use; absent
// when the read failed (remembered until the cache is dropped).
const std::optional<std::vector<zek_byte>> &cached_auxv_of_current_inferior(target_ops *ops);
// Forgets the cached vector: the inferior exited, got a new process, or
// the executable changed.
void drop_current_auxv_cache();

// 1 with the entry, 0 at the end of the data, -1 for a partial entry.
int parse_auxv_entry(const zek_byte **readptr, const zek_byte *endptr, CORE_ADDR *typep,
                     CORE_ADDR *valp);
// 1 with the value of the first entry of that type, 0 when none, -1 when
// there is no vector or it ends in a partial entry.
int find_auxv_entry(target_ops *ops, CORE_ADDR match, CORE_ADDR *valp);

void print_auxv_line(ui_file *file, const char *name, const char *description,
                     auxv_value_format format, CORE_ADDR type, CORE_ADDR val);
void describe_auxv_entry(zekarch *arch, ui_file *file, CORE_ADDR type, CORE_ADDR val);
// The number of entries printed, or -1 without a vector.
int print_all_auxv_entries(ui_file *file, target_ops *ops);

void initialize_auxv_module();

// An architecture's registers by number, name and size, as the front
// ends name them.
#pragma once

class zekarch;
class completion_tracker;
struct cmd_list_element;

// The number of the register NAME (LENGTH characters; negative: all of
// it) names, a user register's included; -1 when none.
int register_number_of(zekarch *arch, const char *name, int length);
// The name of register REGNUM; null or empty when it has none.
const char *register_name_of(zekarch *arch, int regnum);
// The size of register REGNUM's raw contents in bytes.
int register_byte_size(zekarch *arch, int regnum);
// Completes the names of the selected architecture's register groups.
void complete_register_group_names(cmd_list_element *c, completion_tracker &tracker,
                                   const char *text, const char *word);

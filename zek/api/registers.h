// An architecture's registers by number, name and size, as the front
// ends name them.
#pragma once

class zekarch;

// The number of the register NAME (LENGTH characters; negative: all of
// it) names, a user register's included; -1 when none.
int register_number_of(zekarch *arch, const char *name, int length);
// The name of register REGNUM; null or empty when it has none.
const char *register_name_of(zekarch *arch, int regnum);
// The size of register REGNUM's raw contents in bytes.
int register_byte_size(zekarch *arch, int regnum);

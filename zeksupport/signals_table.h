// The row type of the signal table and the table itself.
#pragma once

constexpr int ZEK_SIGNAL_TABLE_SIZE = 153;

struct zek_signal_entry {
  const char *symbol;
  const char *name;  // null when the signal has no short name
  const char *description;
};

extern const zek_signal_entry zek_signal_table[ZEK_SIGNAL_TABLE_SIZE];

// What a name index keeps of each unit: its file names, its compunit once
// expanded and the marks of the index's searches.
#pragma once

struct compunit_symtab;
struct dwarf2_per_cu_data;
struct quick_file_names;

// One per unit while the objfile is served by an index; zero-filled on the
// objfile obstack.
struct unit_quick_data {
  quick_file_names *file_names;
  compunit_symtab *compunit;
  bool expanded;  // also set when the unit gave no compunit
  bool mark;
  bool no_file_data;
  // A pc of the unit's range was looked for and its symbols lacked it.
  bool pc_miss_reported;
};

unit_quick_data *unit_quick(dwarf2_per_cu_data *unit);

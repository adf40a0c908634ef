// The program space, in the least form the symbol tables need until
// execution control owns it: its objfile list and main symbol file, the
// executable's name, the section map's record and the main-function record.
#pragma once

#include <string>
#include <vector>

#include "zeksupport/language_code.h"

struct objfile;
struct obj_section;

// An address space; targets give one per thread.  Its number comes first.
struct address_space {
  int num = 0;
};

struct program_space {
  // In list order: creation order, separate debug objfiles before their
  // parents.
  std::vector<objfile *> objfiles;
  objfile *symfile_objfile = nullptr;
  std::string exec_filename;

  // The section map (rebuilt lazily when flagged).
  std::vector<obj_section *> section_map;
  bool new_objfiles_available = false;
  bool section_map_dirty = false;
  bool section_map_frozen = false;

  // The main function, once determined.
  bool main_known = false;
  std::string main_name;
  language main_language = language_unknown;
};

program_space *current_program_space();

// The option parser's state in a link and the segment starts it records
// (-Ttext and friends), apart from the parser (options.h): SEGMENT_START and
// the mapping read them.
#pragma once

#include <string>

#include "vof/types.h"

struct address_statement;

// The command line's segment starts, newest first; SEGMENT_START reads them.
struct segment_start_entry {
  segment_start_entry *next;
  std::string name;  // without its first character: "text", "text-segment"...
  vof_vma value;
  bool used;
  address_statement *statement = nullptr;  // the section start made with the entry
};

// The parser's state in a link.
struct option_state {
  segment_start_entry *segment_starts = nullptr;
  unsigned defsym_count = 0;
  std::string y_path;
  bool y_path_given = false;
  unsigned open_groups = 0;
};

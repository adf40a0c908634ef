// Library lists the target supplies as an XML document: each library's
// name with the load addresses of its segments or of its allocated
// sections, read into shared-library entries and relocated accordingly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/symtab/solib.h"

struct target_library_record {
  std::string name;
  std::vector<uint64_t> segment_bases;
  std::vector<uint64_t> section_addrs;
  // One offset per section index of the file, specials included; built on
  // the first relocation.
  std::vector<uint64_t> relocation_offsets;
  bool offsets_built = false;
};

extern const target_so_ops solib_target_so_ops;

// The records of a library-list document; empty after a parse error (the
// XML layer has reported it).
std::vector<target_library_record> parse_library_list(const char *document);
// The libraries the top target reports, in document order.
so_list *read_target_library_list();

void _initialize_solib_target();

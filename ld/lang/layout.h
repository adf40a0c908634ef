// The layout pass: opening the output and every input, common symbols,
// garbage collection, mapping, orphans, sizing and the final assignments,
// then the checks of section addresses, required symbols and the entry
// point.  Also the lists of required symbols and the default entry.
#pragma once

#include <vector>

#include "ld/lang/statements.h"
#include "vof/link.h"

// The layout pass's state in a link.
struct layout_state {
  // The entry name used when neither -e nor ENTRY gave one.
  const char *default_entry_name = "start";
  name_node *required_symbols = nullptr;  // newest first
  std::vector<vof_link_name_list> gc_root_nodes;
};

void set_default_entry(const char *name);
void add_required_symbol(const char *name);
void enter_undefined_symbol(const char *name);
void check_required_symbols();

// How alike two target names are, byte order words left out.
int target_name_similarity(const char *a, const char *b);

void open_output_statement(link_statement *statement, void *);
void check_input_compatibility();
void allocate_commons();
void collect_garbage();
void define_startof_sizeof();
void check_section_addresses();
void set_entry_address();

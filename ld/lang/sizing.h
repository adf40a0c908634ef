// Sizing and address assignment: the walk with the location counter that
// gives output sections their addresses and sizes and input sections their
// offsets, the assignment walk, padding, the data-segment adjustments and
// the relaxation loop.
#pragma once

#include <cstdint>

#include "ld/lang/statements.h"

// The sizing and assignment passes' state in a link.
struct sizing_state {
  // log2 of the output's octets per byte (0 for SPARC).
  unsigned octets_per_byte_shift = 0;
  // Counts sizing and assignment passes; the evaluator reads its low bit.
  unsigned layout_pass_counter = 0;
  // Where DATA_SEGMENT_ALIGN and DATA_SEGMENT_RELRO_END were met.
  link_statement *relro_start_statement = nullptr;
  link_statement *relro_end_statement = nullptr;
  // The relro area of the output (start, end) once sized.
  uint64_t relro_area_start = 0;
  uint64_t relro_area_end = 0;
  // The output section that assignments at the top level belong to, and
  // whether the next one should be preferred (an assignment to dot between
  // sections).
  output_section_statement *current_assignment_output = nullptr;
  bool prefer_next_section = false;
  assignment_statement *current_assignment = nullptr;
  // The fill of padding that has none of its own.
  fill_pattern empty_fill;
};

void compute_octets_per_byte();
void advance_layout_pass();

uint64_t lang_size_sections_1(statement_list *list, output_section_statement *output,
                              fill_pattern *fill, uint64_t dot, bool *relax_again,
                              bool check_regions);
void size_sections_pass(bool *relax_again, bool check_regions);
void size_sections(bool *relax_again, bool check_regions);
void relax_sections(bool need_layout);
void reset_regions_and_sizes();

uint64_t lang_do_assignments_1(statement_list *list, output_section_statement *output,
                               fill_pattern *fill, uint64_t dot, bool *found_end);
void run_assignments(int phase);
// The section a symbol defined from `.` by a script belongs to.
vof_section *section_for_assignment();
// Whether an input section with contents lies in the relro area.
bool find_relro_inputs(link_statement *first);

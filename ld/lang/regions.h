// Memory regions, overlays and program headers: the records a script's
// MEMORY, OVERLAY and PHDRS commands build, and the actions that begin and
// end an output section statement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ld/lang/statements.h"

struct memory_region {
  name_node names;  // the region's name, then its aliases
  memory_region *next = nullptr;
  expression_tree *origin_expression = nullptr;
  uint64_t origin = 0;
  uint64_t length = ~uint64_t{0};
  expression_tree *length_expression = nullptr;
  uint64_t current = 0;
  output_section_statement *last_output_section = nullptr;
  uint32_t flags = 0;
  uint32_t not_flags = 0;
  bool had_full_message = false;
};

// One :NAME of an output section.
struct phdr_ref {
  phdr_ref *next = nullptr;
  const char *name = nullptr;
  bool used = false;
};

struct program_header_spec {
  program_header_spec *next = nullptr;
  const char *name = nullptr;
  uint32_t type = 0;
  bool filehdr = false;
  bool phdrs = false;
  expression_tree *at = nullptr;
  expression_tree *flags = nullptr;
};

// NOCROSSREFS lists, newest first.
struct nocrossref_list {
  nocrossref_list *next = nullptr;
  name_node *list = nullptr;
};

// The OVERLAY being read.
struct overlay_state {
  expression_tree *address = nullptr;
  expression_tree *subalign = nullptr;
  expression_tree *maximum = nullptr;
  std::vector<output_section_statement *> members;  // in script order
};

// The regions, program headers, overlays and NOCROSSREFS lists of a link.
struct region_state {
  record_chain<memory_region> memory_region_list;
  record_chain<program_header_spec> program_header_list;
  nocrossref_list *nocrossref_lists = nullptr;
  output_section_statement *current_output_section = nullptr;
  overlay_state overlay;
  bool pt_load_without_headers_seen = false;
  bool pt_load_order_reported = false;
};

memory_region *memory_region_get(const char *name, bool declaring);
void memory_region_add_alias(const char *alias, const char *region_name);
void memory_region_set_attributes(memory_region *region, const char *attributes, bool negated);
void resolve_section_regions(memory_region **region, memory_region **load_region,
                             const char *region_name, const char *load_region_name,
                             bool has_load_address, bool has_address);

output_section_statement *lang_begin_output_section(const char *name, expression_tree *address,
                                                    int section_type, expression_tree *align,
                                                    expression_tree *subalign, expression_tree *at,
                                                    int constraint, int align_with_input);
void lang_end_output_section(fill_pattern *fill, const char *region_name, phdr_ref *phdrs,
                             const char *load_region_name);

void begin_overlay(expression_tree *address, expression_tree *subalign);
void begin_overlay_section(const char *name);
void end_overlay_section(fill_pattern *fill, phdr_ref *phdrs);
void end_overlay(expression_tree *at, bool nocrossrefs, fill_pattern *fill, const char *region_name,
                 phdr_ref *phdrs, const char *load_region_name);

void add_nocrossref_list(name_node *list);
void add_program_header(const char *name, expression_tree *type, bool filehdr, bool phdrs,
                        expression_tree *at, expression_tree *flags);

// Placement into regions (the sizing pass and the layout pass use them).
memory_region *default_region_for(uint32_t flags);
void check_region_fit(output_section_statement *statement, memory_region *region,
                      expression_tree *address, uint64_t base);
void evaluate_region_bounds();
void record_program_headers();

// The link callback the ELF writer asks whether SECTION may join the
// segment PREVIOUS is in: sections of different regions never share one.
bool segment_assignment_override(vof_link_info *info, vof *output, vof_section *section,
                                 vof_section *previous, bool new_segment);

// --print-memory-usage, onto standard output after the link.
void print_memory_usage();
// VALUE in the largest of GB, MB, KB that divides it, else in bytes.
std::string size_scaled_text(uint64_t value);

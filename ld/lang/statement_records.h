// The records of the statement list, apart from the operations on it
// (statements.h): the messages and every pass that only reads a statement
// need no more than these.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vof/types.h"

struct expression_tree;
struct memory_region;
struct phdr_ref;
struct segment_start_entry;
struct name_node;

enum class statement_kind : uint32_t {
  output_section = 0,
  assignment = 1,
  input = 2,
  address = 3,
  wild = 4,
  input_section = 5,
  object_symbols = 6,
  fill = 7,
  data = 8,
  reloc = 9,
  target = 10,
  output = 11,
  padding = 12,
  group = 13,
  insert = 14,
  constructors = 15,
};

// Every statement lives in the statement arena for the whole link.
struct link_statement {
  link_statement *next = nullptr;
  statement_kind kind;
  explicit link_statement(statement_kind k) : kind(k) {}
  virtual ~link_statement() = default;
};

// A list: the head, and the link field the next append writes.
struct statement_list {
  link_statement *head = nullptr;
  link_statement **tail = &head;
};

// Bytes repeated over the area they fill.
struct fill_pattern {
  size_t size = 0;
  const uint8_t *data = nullptr;
};

// Where a name lives: a list node of names (exclude lists, NOCROSSREFS,
// export-excluded libraries, undefined symbols).
struct name_node {
  name_node *next = nullptr;
  const char *name = nullptr;
};

enum output_section_type : int {
  section_type_normal = 0,
  section_type_overlay = 1,
  section_type_noload = 2,
  section_type_noalloc = 3,
};

struct output_section_statement : link_statement {
  output_section_statement() : link_statement(statement_kind::output_section) {}
  statement_list children;
  output_section_statement *next_output = nullptr;  // output_section_list
  output_section_statement *prev_output = nullptr;
  const char *name = nullptr;
  vof_section *section = nullptr;
  memory_region *region = nullptr;
  memory_region *load_region = nullptr;
  fill_pattern *fill = nullptr;
  expression_tree *address = nullptr;
  expression_tree *load_address = nullptr;
  expression_tree *end_expression = nullptr;
  phdr_ref *phdrs = nullptr;
  uint32_t block_size = 1;
  int32_t subsection_alignment = -1;
  int32_t section_alignment = -1;
  int32_t constraint = 0;
  uint32_t script_flags = 0;
  int section_type = section_type_normal;
  bool processed_vma = false;
  bool processed_lma = false;
  bool all_input_readonly = false;
  bool ignored = false;
  bool dot_relative = false;
  bool after_end = false;
  bool align_lma_with_input = false;
};

struct assignment_statement : link_statement {
  assignment_statement() : link_statement(statement_kind::assignment) {}
  expression_tree *expression = nullptr;
};

enum input_kind : int {
  input_kind_library = 0,       // -l
  input_kind_just_symbols = 1,  // -R, --just-symbols
  input_kind_marker = 2,        // startup_input
  input_kind_placeholder = 3,
  input_kind_search_file = 4,
  input_kind_file = 5,
};

struct input_statement : link_statement {
  input_statement() : link_statement(statement_kind::input) {}
  const char *filename = nullptr;
  const char *local_name = nullptr;
  vof *the_file = nullptr;
  input_statement *next_loaded = nullptr;  // loaded_file_chain
  input_statement *next_input = nullptr;   // input_statement_chain
  const char *target = nullptr;
  uint16_t flags = 0;        // input_flag bits (ld/ld.h)
  uint8_t script_depth = 0;  // scripts read as inputs that led to this statement
  bool has(uint16_t bits) const { return (flags & bits) != 0; }
};

struct address_statement : link_statement {
  address_statement() : link_statement(statement_kind::address) {}
  const char *section_name = nullptr;
  expression_tree *address = nullptr;
  segment_start_entry *segment = nullptr;
};

struct input_section_statement : link_statement {
  input_section_statement() : link_statement(statement_kind::input_section) {}
  vof_section *section = nullptr;
};

struct fill_statement : link_statement {
  fill_statement() : link_statement(statement_kind::fill) {}
  fill_pattern *fill = nullptr;
  uint32_t size = 0;
  vof_section *output_section = nullptr;
};

struct data_statement : link_statement {
  data_statement() : link_statement(statement_kind::data) {}
  int type = 0;  // tok::BYTE, SHORT, LONG, QUAD or SQUAD
  expression_tree *expression = nullptr;
  uint64_t value = 0;
  vof_section *output_section = nullptr;
  uint64_t output_offset = 0;
};

struct reloc_statement : link_statement {
  reloc_statement() : link_statement(statement_kind::reloc) {}
  int reloc = 0;
  const vof_reloc_howto *howto = nullptr;
  vof_section *section = nullptr;
  const char *name = nullptr;
  expression_tree *addend_expression = nullptr;
  uint64_t addend_value = 0;
  vof_section *output_section = nullptr;
  uint64_t output_offset = 0;
};

struct target_statement : link_statement {
  target_statement() : link_statement(statement_kind::target) {}
  const char *target = nullptr;
};

struct output_statement : link_statement {
  output_statement() : link_statement(statement_kind::output) {}
  const char *name = nullptr;
};

struct padding_statement : link_statement {
  padding_statement() : link_statement(statement_kind::padding) {}
  uint64_t output_offset = 0;
  uint64_t size = 0;
  vof_section *output_section = nullptr;
  fill_pattern *fill = nullptr;
};

struct group_statement : link_statement {
  group_statement() : link_statement(statement_kind::group) {}
  statement_list children;
};

struct insert_statement : link_statement {
  insert_statement() : link_statement(statement_kind::insert) {}
  const char *where = nullptr;
  bool is_before = false;
};

// CREATE_OBJECT_SYMBOLS (kind 6) and CONSTRUCTORS (kind 15).
struct marker_statement : link_statement {
  explicit marker_statement(statement_kind k) : link_statement(k) {}
};

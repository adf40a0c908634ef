// Expression trees of linker scripts: their constructors (which fold
// constant subtrees at parse time), the evaluator with its five phases and
// three kinds of result, symbol assignment, PROVIDE, ASSERT, the built-in
// functions and the DATA_SEGMENT state machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "ld/script/expression_tree.h"
#include "vof/section.h"
#include "vof/types.h"

struct fill_pattern;
struct vof_hash_table;

enum evaluation_phase : int {
  phase_first = 0,
  phase_mark = 1,
  phase_allocating = 2,
  phase_assigning = 3,
  phase_final = 4,
};

enum data_segment_phase : int {
  segment_none = 0,
  segment_align_seen,
  segment_relro_seen,
  segment_end_seen,
  segment_relro_adjust,
  segment_adjust,
  segment_done,
};

struct data_segment_state {
  int phase = segment_none;
  int relro = 0;  // 1 after DATA_SEGMENT_ALIGN, 2 after DATA_SEGMENT_RELRO_END
  uint64_t base = 0;
  uint64_t relro_offset = 0;
  uint64_t relro_end = 0;
  uint64_t end = 0;
  uint64_t pagesize = 0;
  uint64_t maxpagesize = 0;
};

struct expression_result {
  uint64_t value = 0;
  const char *digits = nullptr;
  vof_section *section = nullptr;  // null: a plain number
  bool valid = false;
};

struct evaluation_state {
  int phase = phase_first;
  uint64_t dot = 0;
  uint64_t *dot_pointer = nullptr;
  vof_section *current_section = vof_abs_section_ptr;
  expression_result result;
  bool relative_from_absolute = false;
  bool assigning_to_dot = false;
  const char *assign_name = nullptr;  // the self-reference guard
  data_segment_state data_segment;
  bool sane_expressions = false;  // LD_FEATURE(SANE_EXPR)
};

// Which symbols a script defined, and in which pass.
struct definedness_entry {
  const char *name = nullptr;
  vof_section *final_section = nullptr;
  bool by_object = false;
  bool by_script = false;
  bool iteration = false;
};
definedness_entry *definedness_lookup(const char *name, bool create);

// Support the sizing pass supplies: the section a script symbol defined
// from `.` or ORIGIN ends up relative to, and the copy of a source symbol's
// type to a symbol assigned from it.  The defaults: the absolute section,
// and the output format's own copy.
struct expression_layout_hooks {
  expression_layout_hooks();
  vof_section *(*section_for_assignment)();
  void (*copy_source_symbol_type)(vof_link_hash_entry *assigned, const char *source);
};

// The expression evaluator's state in a link.
struct evaluator_state {
  evaluation_state expression_state;
  // The low bit of the current layout pass number; the sizing pass sets it.
  bool definedness_iteration = false;
  expression_layout_hooks expression_hooks;
  // The definedness table: by name; node addresses stay put as it grows.
  std::unique_ptr<std::unordered_map<std::string, definedness_entry>> definedness_table =
      std::make_unique<std::unordered_map<std::string, definedness_entry>>(13);
};

expression_tree *new_int_node(uint64_t value);
expression_tree *new_bigint_node(uint64_t value, const char *digits);
expression_tree *new_section_value_node(vof_section *section, uint64_t offset);
expression_tree *new_binary_node(int code, expression_tree *left, expression_tree *right);
expression_tree *new_trinary_node(int code, expression_tree *condition, expression_tree *then_part,
                                  expression_tree *else_part);
expression_tree *new_unary_node(int code, expression_tree *child);
expression_tree *new_named_node(int code, const char *name);
expression_tree *new_assignment_node(const char *destination, expression_tree *source, bool hidden);
expression_tree *new_defsym_node(const char *destination, expression_tree *source);
expression_tree *new_provide_node(const char *destination, expression_tree *source, bool hidden);
expression_tree *new_assert_node(expression_tree *child, const char *message);

void fold_tree(expression_tree *tree, vof_section *current_section, uint64_t *dot);
void fold_tree_no_dot(expression_tree *tree);
void fold_node(expression_tree *tree);

uint64_t expression_vma(expression_tree *tree, uint64_t default_value, const char *description);
int expression_int(expression_tree *tree, int default_value, const char *description);
uint64_t expression_abs_int(expression_tree *tree, uint64_t default_value, const char *description);
// A fill pattern in the statement arena; DEFAULT_FILL when TREE is absent.
fill_pattern *expression_fill(expression_tree *tree, fill_pattern *default_fill,
                              const char *description);

// The tree as the map file shows it (for tests: as a string).
void print_expression(expression_tree *tree);
std::string expression_text(expression_tree *tree);
void print_expression_token(int code, bool spaced);
const char *expression_token_text(int code);

// LD_FEATURE: the words of TEXT, separated by commas or blanks; SANE_EXPR
// is the one known.
void enable_script_features(const char *text);

void expression_finish_symbols();
void expression_finish();

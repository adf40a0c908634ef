// The parsed form of an expression: one block of fixed-size elements in
// prefix order, the opcode set with the element layout of each opcode, and
// the per-language descriptor that measures, checks, names, prints, dumps and
// evaluates elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zek/value/exp_opcode.h"

class zekarch;
class ui_file;
struct language_defn;
struct block;
struct symbol;
struct minimal_symbol;
struct objfile;
struct type;
struct internalvar;
struct value;

enum range_bounds_kind {
  BOTH_BOUND_DEFAULT = 0,
  LOW_BOUND_DEFAULT = 1,
  HIGH_BOUND_DEFAULT = 2,
  NONE_BOUND_DEFAULT = 3,
  NONE_BOUND_DEFAULT_EXCLUSIVE = 4,
  LOW_BOUND_DEFAULT_EXCLUSIVE = 5,
};

// One 16-byte element: an opcode, a constant, a borrowed pointer, the raw
// bytes of a floating constant or a piece of text.
union expression_element {
  exp_opcode opcode;
  int64_t longconst;
  const ::block *block;
  ::symbol *symbol;
  ::minimal_symbol *msymbol;
  ::objfile *objfile;
  ::type *type;
  ::internalvar *internalvar;
  uint8_t floatconst[16];
  char string[16];
};
static_assert(sizeof(expression_element) == 16);

// Elements needed to hold a text of `length` bytes and its terminating NUL.
constexpr int bytes_to_exp_elem(int length) {
  return (length + static_cast<int>(sizeof(expression_element)) - 1) /
         static_cast<int>(sizeof(expression_element));
}

// One heap block: this header, then the elements.  Release with
// free_expression (or hold in an expression_up).
struct expression {
  const language_defn *language;
  zekarch *arch;
  int nelts;
  expression_element *elts;  // points just past the header, in the same block
};

void free_expression(expression *exp);
struct expression_deleter {
  void operator()(expression *exp) const { free_expression(exp); }
};
using expression_up = std::unique_ptr<expression, expression_deleter>;

// A fresh block for `nelts` elements, and its regrowth.  The contents are
// zero unless ZEROED is false, for a caller that writes every element it
// reads.
expression *allocate_expression(const language_defn *lang, zekarch *arch, int nelts,
                                bool zeroed = true);
expression *reallocate_expression(expression *exp, int nelts);

struct exp_descriptor {
  // Prints the element at *pos; advances *pos past it and its operands.
  void (*print_element)(expression *exp, int *pos, ui_file *stream, int prec);
  // Length and argument count of the group whose last element is end - 1.
  void (*element_length)(const expression *exp, int end, int *oplen, int *args);
  int (*operator_check)(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                        void *data);
  const char *(*opcode_name)(int opcode);
  int (*dump_element_body)(expression *exp, ui_file *stream, int elt);
  value *(*evaluate_element)(type *expect_type, expression *exp, int *pos, noside side);
};

extern const exp_descriptor exp_descriptor_standard;
extern const exp_descriptor exp_descriptor_c;

// Geometry of groups.
void operator_length_standard(const expression *exp, int end, int *oplen, int *args);
void operator_length_dispatch(const expression *exp, int end, int *oplen, int *args);
int subexpression_length(const expression *exp, int end);
// The same measures read from a group's first element (prefix order), and
// the index just past the whole sub-expression starting at `pos`.
void operator_length_at_start(const expression *exp, int pos, int *oplen, int *args);
int subexpression_end_prefix(const expression *exp, int pos);
// Reorders the postfix array in place; returns the prefix index of the group
// that started at postfix index `marked`, or -1.  `depth`, when given,
// receives the nesting depth of the operator tree.
int prefixify_expression(expression *exp, int marked = -1, int *depth = nullptr);

// The deepest operator tree an expression may hold: every reader walks it
// recursively, so the parse bounds it.
constexpr int max_expression_depth = 10000;

int operator_check_standard(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                            void *data);
bool exp_uses_objfile(expression *exp, objfile *of);

// The text an OP_STRING-form group holds: its length and first byte.
const char *element_string(const expression *exp, int pos, int *length);

// The names of the standard opcodes; "<unknown %d>" for the rest.
const char *op_name_standard(int opcode);

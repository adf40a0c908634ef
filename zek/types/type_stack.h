// The pieces of a C abstract declarator, collected inside out while
// parsing and applied to the base type once it is known.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zek/types/types.h"

class zekarch;

enum type_pieces {
  tp_end = -1,
  tp_pointer,
  tp_reference,
  tp_rvalue_reference,
  tp_array,
  tp_function,
  tp_function_with_arguments,
  tp_const,
  tp_volatile,
  tp_space_identifier,
  tp_type_stack,
};

class type_stack;

struct type_stack_elt {
  enum kind_t { PIECE, INT_VAL, STACK, TYPELIST } kind;
  union {
    type_pieces piece;
    int64_t int_val;
    type_stack *stack_val;
    std::vector<type *> *typelist_val;
  };
  static type_stack_elt of_piece(type_pieces p) {
    type_stack_elt e{};
    e.kind = PIECE;
    e.piece = p;
    return e;
  }
  static type_stack_elt of_int(int64_t v) {
    type_stack_elt e{};
    e.kind = INT_VAL;
    e.int_val = v;
    return e;
  }
};

class type_stack {
 public:
  void push(type_pieces tp) { m_elements.push_back(type_stack_elt::of_piece(tp)); }
  void push(int64_t n) { m_elements.push_back(type_stack_elt::of_int(n)); }
  // Operands only: the caller pushes tp_type_stack or
  // tp_function_with_arguments above them.  The nested stack and the list
  // stay owned by the parse.
  void push(type_stack *stack);
  void push(std::vector<type *> *list);

  type_pieces pop();
  int64_t pop_int();
  std::vector<type *> *pop_typelist();
  type_stack *pop_type_stack();

  void insert_into(size_t slot, type_stack_elt element);
  void insert(type_pieces tp);
  // An address-space qualifier by name, for the architecture of the parse.
  void insert(zekarch *arch, const char *space_name);

  type_instance_flags follow_type_instance_flags();
  type *follow_types(type *follow_type);

  // Moves every element into a new stack the caller keeps; this one ends empty.
  std::unique_ptr<type_stack> create();
  // Adds the elements of `from` on top of this stack.
  type_stack *append(const type_stack *from);

  bool empty() const { return m_elements.empty(); }
  size_t size() const { return m_elements.size(); }

 private:
  std::vector<type_stack_elt> m_elements;
};

// One node of a script's expression tree, apart from the evaluator
// (expressions.h): the messages name a node's position and the statement
// passes walk trees without evaluating them.
#pragma once

#include <cstdint>

#include "vof/types.h"

enum class node_class : int {
  binary = 0,
  trinary = 1,
  unary = 2,
  name = 3,
  assignment = 4,
  provide = 5,
  provided = 6,
  value = 7,
  assert_node = 8,
  section_value = 9,
};

// One node; the fields after the header are used by the classes named.
struct expression_tree {
  int code = 0;                // a token code or an operator character
  uint32_t line = 0;           // where the node was built
  const char *file = nullptr;  //
  node_class kind = node_class::value;
  expression_tree *left = nullptr;   // binary left, trinary condition, unary child,
                                     // assignment source, assert child
  expression_tree *right = nullptr;  // binary right, trinary then
  expression_tree *third = nullptr;  // trinary else
  const char *name = nullptr;        // name node, assignment destination, assert message
  uint64_t value = 0;                // value node; section value offset
  const char *digits = nullptr;      // value node: hex digits of a "0x" literal
  bool defsym = false;               // assignment made by --defsym
  bool hidden = false;               // HIDDEN / PROVIDE_HIDDEN
  vof_section *section = nullptr;    // section value: the input section
  uint32_t depth = 1;                // levels of operator nodes down to a leaf
};

// Evaluation, the map printer and the emulation's walk of assignments all
// recurse over a tree, so a deeper one is refused when it is built.
constexpr uint32_t max_expression_depth = 2000;

// Assigning an Ada aggregate, component by component, into the debugger's
// copy of the left operand before the whole copy is written back.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "zek/value/expression.h"

struct value;

// Whether the assignment at PC has an aggregate as its right operand.
bool ada_assignment_has_aggregate(expression *exp, int pc);
// Evaluates the assignment at *POS whose right operand is an aggregate.
value *ada_evaluate_aggregate_assignment(expression *exp, int *pos, noside mode);

// The indexes an aggregate has assigned: sorted, non-overlapping closed
// intervals with room for a fixed number of them.
struct ada_index_set {
  std::vector<std::pair<int64_t, int64_t>> intervals;
  size_t room = 0;
};
void ada_add_index_interval(int64_t lo, int64_t hi, ada_index_set *set);

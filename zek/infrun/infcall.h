// What values need of execution control: calling a function in the
// program.  There is no process to run it in until execution control
// exists, so every call is refused.
#pragma once

#include <vector>

struct type;
struct value;

value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args);

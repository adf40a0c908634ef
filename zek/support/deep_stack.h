// Running a deeply recursive walk (parsing, printing or dumping a deeply
// nested expression) on a thread of its own whose stack is large enough for
// the deepest nesting the parser admits, whatever the caller's stack limit.
// The caller waits; an exception the walk throws is thrown again in the
// caller.
#pragma once

#include <cstddef>
#include <functional>

// Runs `walk` directly when `size_hint` (a bound on the nesting, such as the
// text length or the element count) is small, else on the big stack.
void run_with_deep_stack(size_t size_hint, const std::function<void()> &walk);

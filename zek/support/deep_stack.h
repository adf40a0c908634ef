// Running a deeply recursive walk (parsing, printing or dumping a deeply
// nested expression) on a stack large enough for the deepest nesting the
// parser admits, whatever the caller's stack limit.  A walk the caller's
// own stack can hold runs in place; a deeper one runs on one kept helper
// thread with a big stack while the caller waits.  An exception the walk
// throws is thrown again in the caller.
#pragma once

#include <cstddef>
#include <functional>

// Runs `walk` directly when `size_hint` (a bound on the walk's frames, such
// as the text length times the frames a character may open, or the element
// count) is small or the calling thread's remaining stack holds that many
// frames, else on the big stack.
void run_with_deep_stack(size_t size_hint, const std::function<void()> &walk);

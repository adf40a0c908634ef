// Fresh heap pages made ready on helper threads ahead of a large link:
// the system clears every page a link first touches, and for a link of
// hundreds of thousands of symbols that clearing is a third of its time.
#pragma once

#include <cstddef>
#include <cstdint>

// The heap region [start, end) that the program grew up front, and how to
// learn where the heap's use ends in it; until this is called, or
// when called with no way to learn it, nothing is done.
void heap_ahead_enable(uintptr_t start, uintptr_t end, uintptr_t (*in_use_end)());
// The link is about to use about `bytes` more of the heap: the helpers
// ready that much past what they readied before (past the heap's use at
// the first call).
void heap_ahead_expect(size_t bytes);
// Returns once the helpers have readied all they were asked for and ended.
void heap_ahead_wait();

// Ordering strings by their reversed bytes, as string tables need for tail
// sharing: compared from the last byte back, a string sorts right before
// the strings it ends.  Used by the ELF string-table builder and by the
// merging of string sections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct vof_tail_text {
  const uint8_t *bytes;
  size_t length;
};

// The indexes of `texts` in that order: reversed bytes compared as unsigned,
// a string that runs out first (the tail of the other) is the smaller one,
// identical texts keep their order.  Each text is read in 8-byte pieces from
// its end, a piece only while it ties with another text, and the pieces are
// sorted as integers, so no string is compared twice with another.  A large
// set is ordered on several threads, to the same order.  Throws
// std::bad_alloc when there is no memory for the work.
std::vector<size_t> vof_order_by_tails(std::span<const vof_tail_text> texts);

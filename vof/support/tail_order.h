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
// The last bytes of a text, that the order starts from.
uint64_t vof_tail_first_key(const vof_tail_text &text);
// The same order for fewer than 2^32 texts, into `order`; `first_keys`, if
// not null, holds vof_tail_first_key of each text, worked out beforehand,
// and `shared`, if not null, gets for each place i but the last how many
// bytes the texts at i and i + 1 of the order end alike with (the last
// gets 0), for texts that hold no zero byte: a zero byte and the space
// before a text's start look alike in the pieces that give the order.
// `room`, if not null, is where the work is done: vof_tail_room_per_text
// bytes a text, aligned for 64-bit words (so that the caller chooses whose
// memory it is).
inline constexpr size_t vof_tail_room_per_text = 16;
void vof_order_by_tails_into(std::span<const vof_tail_text> texts, const uint64_t *first_keys,
                             uint32_t *order, uint32_t *shared, void *room = nullptr);
// The same for zero-terminated names, `lengths` counting each one's zero
// (at least 1), without an array of texts; the order uses `first_keys`,
// if given, as room of its own once read, so they are lost.
void vof_order_names_by_tails_into(const char *const *names, const uint32_t *lengths, size_t count,
                                   uint64_t *first_keys, uint32_t *order, uint32_t *shared,
                                   void *room = nullptr);
// The order and shared bytes of vof_order_names_by_tails_into for the names
// `final` (m of them), from that of `early` ones (n, zero-terminated, with
// `early_lengths` counting the zero) worked out before: a final name that
// lies in [lo, hi) must be one of the early names, the same pointer, those
// in the early ones' relative order (an early name that none is stays out);
// the rest, at most `most_late`, are put where the full order puts them.
// `lengths` gets each final name's length.  `room` holds
// vof_tail_refit_room(n, m) words (so that the caller chooses whose memory
// it is).  False, with nothing promised of the outputs, when the final
// names are not so: then the full order is to be worked out afresh.
// Throws std::bad_alloc when there is no memory.
inline constexpr size_t vof_tail_refit_room(size_t n, size_t m) { return n + 3 * m; }
bool vof_tail_refit_order(const char *const *early, const uint32_t *early_lengths,
                          const uint32_t *early_order, const uint32_t *early_shared, size_t n,
                          const char *const *final, size_t m, const char *lo, const char *hi,
                          size_t most_late, uint32_t *order, uint32_t *shared, uint32_t *lengths,
                          uint32_t *room);

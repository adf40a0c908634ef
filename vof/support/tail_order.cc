// Reversed-byte ordering by most significant piece first: the last 8 bytes
// of every text as one integer, then, for each run of equal integers only,
// the 8 bytes before them, and so on; a large set in groups by last byte,
// on several threads.
#include "vof/support/tail_order.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#include "vof/support/work_split.h"

namespace {

constexpr size_t piece = 8;

struct keyed {
  uint64_t key;
  size_t index;
};

// Bytes [end - piece * (depth + 1), end - piece * depth) of the text, the last
// one most significant; bytes before the start count as zero.
uint64_t key_at(const vof_tail_text &t, size_t depth) {
  size_t skip = piece * depth;
  if (t.length <= skip) return 0;
  size_t left = t.length - skip;
  uint64_t key = 0;
  if (left >= piece) {
    std::memcpy(&key, t.bytes + (left - piece), piece);
  } else {
    // A short piece is the high end of the integer: zeros fill the low bytes.
    for (size_t i = 0; i < left; ++i) key |= uint64_t(t.bytes[i]) << (8 * (piece - left + i));
    return key;
  }
  if constexpr (std::endian::native == std::endian::big) key = __builtin_bswap64(key);
  return key;
}

// Room for items that are all written before they are read: not cleared.
struct scratch {
  std::unique_ptr<keyed[]> items;
  size_t size = 0;

  keyed *at_least(size_t count) {
    if (count > size) {
      items.reset(new keyed[count]);
      size = count;
    }
    return items.get();
  }
};

// Least significant byte first, each pass a stable counting sort; a byte
// that is the same in every key costs no pass.
void radix_sort(keyed *items, size_t count, scratch &spare) {
  size_t counts[piece][256] = {};
  for (size_t i = 0; i < count; ++i)
    for (size_t b = 0; b < piece; ++b) ++counts[b][(items[i].key >> (8 * b)) & 0xff];
  keyed *from = items;
  keyed *to = spare.at_least(count);
  for (size_t b = 0; b < piece; ++b) {
    size_t *c = counts[b];
    if (c[(from[0].key >> (8 * b)) & 0xff] == count) continue;
    size_t at = 0;
    for (size_t d = 0; d < 256; ++d) {
      size_t n = c[d];
      c[d] = at;
      at += n;
    }
    for (size_t i = 0; i < count; ++i) to[c[(from[i].key >> (8 * b)) & 0xff]++] = from[i];
    std::swap(from, to);
  }
  if (from != items) std::copy(from, from + count, items);
}

constexpr size_t radix_threshold = 512;

struct range {
  size_t begin;
  size_t end;
  size_t depth;
};

// Orders items[begin, end), each keyed by its last 8 bytes.
void order_range(std::span<const vof_tail_text> texts, keyed *items, size_t begin, size_t end) {
  // Runs still tied, deepest last; a stack rather than recursion since a
  // hostile input may hold very long strings that end alike.
  std::vector<range> pending;
  scratch spare;
  if (end - begin > 1) pending.push_back({begin, end, 0});
  while (!pending.empty()) {
    range r = pending.back();
    pending.pop_back();
    keyed *first = items + r.begin;
    keyed *last = items + r.end;
    if (r.depth != 0)
      for (auto it = first; it != last; ++it) it->key = key_at(texts[it->index], r.depth);
    // Equal keys go on to the next piece, so their order here is free.
    if (r.end - r.begin >= radix_threshold)
      radix_sort(first, r.end - r.begin, spare);
    else
      std::sort(first, last, [](const keyed &a, const keyed &b) { return a.key < b.key; });
    size_t covered = piece * (r.depth + 1);
    for (keyed *run = first; run != last;) {
      keyed *run_end = run + 1;
      bool longer = texts[run->index].length > covered;
      for (; run_end != last && run_end->key == run->key; ++run_end)
        longer |= texts[run_end->index].length > covered;
      if (run_end - run > 1) {
        if (longer) {
          pending.push_back({size_t(run - items), size_t(run_end - items), r.depth + 1});
        } else {
          // All read to their start and equal but for zero bytes before it:
          // the shorter is the tail of the longer.
          std::sort(run, run_end, [&](const keyed &a, const keyed &b) {
            size_t la = texts[a.index].length;
            size_t lb = texts[b.index].length;
            return la != lb ? la < lb : a.index < b.index;
          });
        }
      }
      run = run_end;
    }
  }
}

// A large set is first split by the last byte of each text (the key's high
// byte), stably; the groups are then ordered apart on several threads, the
// largest first.  Every group is ordered as one pass would, so the result
// does not depend on the threads.
void order_by_last_byte(std::span<const vof_tail_text> texts, std::unique_ptr<keyed[]> &items,
                        size_t count) {
  size_t starts[257] = {};
  for (size_t i = 0; i < count; ++i) ++starts[(items[i].key >> 56) + 1];
  for (size_t b = 1; b <= 256; ++b) starts[b] += starts[b - 1];
  {
    std::unique_ptr<keyed[]> split(new keyed[count]);
    size_t at[256];
    std::copy(starts, starts + 256, at);
    for (size_t i = 0; i < count; ++i) split[at[items[i].key >> 56]++] = items[i];
    items.swap(split);
  }
  std::vector<unsigned> groups(256);
  for (unsigned b = 0; b < 256; ++b) groups[b] = b;
  std::stable_sort(groups.begin(), groups.end(), [&](unsigned x, unsigned y) {
    return starts[x + 1] - starts[x] > starts[y + 1] - starts[y];
  });
  std::atomic<size_t> next{0};
  std::atomic<bool> out_of_memory{false};
  vof_for_chunks(vof_worker_count(), 1, [&](size_t, size_t) {
    // No exception may leave a thread: the caller learns of it after all
    // are done, as one pass would have told it.
    try {
      for (size_t g; !out_of_memory && (g = next.fetch_add(1)) < groups.size();)
        order_range(texts, items.get(), starts[groups[g]], starts[groups[g] + 1]);
    } catch (const std::bad_alloc &) {
      out_of_memory = true;
    }
  });
  if (out_of_memory) throw std::bad_alloc();
}

// Below this many texts one thread does it faster.
constexpr size_t split_threshold = 131072;

}  // namespace

std::vector<size_t> vof_order_by_tails(std::span<const vof_tail_text> texts) {
  // Every item is written before it is read: nothing is cleared first.
  size_t count = texts.size();
  std::unique_ptr<keyed[]> items(new keyed[count]);
  for (size_t i = 0; i < count; ++i) items[i] = {key_at(texts[i], 0), i};
  if (count >= split_threshold)
    order_by_last_byte(texts, items, count);
  else
    order_range(texts, items.get(), 0, count);
  std::vector<size_t> order;
  order.reserve(count);
  for (size_t i = 0; i < count; ++i) order.push_back(items[i].index);
  return order;
}

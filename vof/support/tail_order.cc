// Reversed-byte ordering by most significant piece first: the last 8 bytes
// of every text as one integer, then, for each run of equal integers only,
// the 8 bytes before them, and so on; a large set in ranges of those
// integers, on several threads.
#include "vof/support/tail_order.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "vof/support/work_split.h"

namespace {

constexpr size_t piece = 8;

// An item of the order: a text's key at the depth reached and its index.
// Names also carry their length, which the passes read for every item and
// would otherwise fetch from anywhere in the lengths once the items move.
struct keyed {
  uint64_t key;
  size_t index;
};

struct keyed_name {
  uint64_t key;
  uint32_t index;
  uint32_t length;  // without the zero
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
template <class Item>
struct scratch {
  std::unique_ptr<Item[]> items;
  size_t size = 0;

  Item *at_least(size_t count) {
    if (count > size) {
      items.reset(new Item[count]);
      size = count;
    }
    return items.get();
  }
};

constexpr size_t in_place_threshold = 65536;

// Least significant byte first, each pass a stable counting sort; a byte
// that is the same in every key costs no pass.
template <class Item>
void radix_sort(Item *items, size_t count, scratch<Item> &spare) {
  // Which bytes differ anywhere, so that only those are counted: names
  // that end alike share most of their keys' bytes.
  const uint64_t first_key = items[0].key;
  uint64_t varies = 0;
  for (size_t i = 0; i < count; ++i) varies |= items[i].key ^ first_key;
  if (varies == 0) return;
  size_t counts[piece][256];
  size_t bytes[piece];
  size_t varying = 0;
  for (size_t b = 0; b < piece; ++b)
    if (((varies >> (8 * b)) & 0xff) != 0) {
      std::fill(counts[b], counts[b] + 256, size_t{0});
      bytes[varying++] = b;
    }
  if (count >= in_place_threshold && varying > 1) {
    // A long run is first split in place by its highest varying byte, so
    // that the spare room is only a part's size (the whole run's was 16
    // bytes a text more at the link's peak).  Equal keys' order is free.
    const size_t top = bytes[varying - 1];
    auto byte_of = [top](const Item &it) { return size_t(it.key >> (8 * top)) & 0xff; };
    size_t *c = counts[top];
    for (size_t i = 0; i < count; ++i) ++c[byte_of(items[i])];
    size_t next[256], end[256];
    size_t at = 0;
    for (size_t d = 0; d < 256; ++d) {
      next[d] = at;
      at += c[d];
      end[d] = at;
    }
    for (size_t d = 0; d < 256; ++d)
      while (next[d] < end[d]) {
        Item held = items[next[d]];
        for (size_t t = byte_of(held); t != d; t = byte_of(held)) std::swap(held, items[next[t]++]);
        items[next[d]++] = held;
      }
    for (size_t d = 0, from = 0; d < 256; from = end[d++])
      if (end[d] - from > 1) radix_sort(items + from, end[d] - from, spare);
    return;
  }
  for (size_t i = 0; i < count; ++i)
    for (size_t v = 0; v < varying; ++v)
      ++counts[bytes[v]][(items[i].key >> (8 * bytes[v])) & 0xff];
  Item *from = items;
  Item *to = spare.at_least(count);
  for (size_t v = 0; v < varying; ++v) {
    size_t b = bytes[v];
    size_t *c = counts[b];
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

constexpr size_t radix_threshold = 64;

// Runs at least this long also note each text's next piece by its index
// in `deeper`, read there by the runs they split into: the long run reads
// its texts in about the order they lie in, those smaller runs anywhere,
// and one word a text costs them one fetch rather than two.
constexpr size_t store_threshold = 4096;

// A deeper piece of each text of a run, from `deeper` when `stored`: the
// texts lie anywhere, so the record of each (its start and length) is
// fetched far ahead and then, nearer, the piece itself.  True when the
// next pieces were noted.
template <class Texts, class Item>
bool key_run(const Texts &texts, Item *first, Item *last, size_t depth, uint64_t *deeper,
             bool stored) {
  constexpr ptrdiff_t far = 16, near = 8;
  const bool store = deeper != nullptr && size_t(last - first) >= store_threshold;
  if (stored && !store) {
    for (Item *it = first; it != last; ++it) {
      if (last - it > far) __builtin_prefetch(deeper + it[far].index);
      it->key = deeper[it->index];
    }
    return false;
  }
  const size_t skip = piece * (depth + 1);
  for (Item *it = first; it != last; ++it) {
    if (last - it > far) texts.prefetch(it[far]);
    if (last - it > near) {
      const vof_tail_text t = texts.text(it[near]);
      __builtin_prefetch(t.bytes + (t.length > skip ? t.length - skip : 0));
    }
    const vof_tail_text t = texts.text(*it);
    it->key = key_at(t, depth);
    if (store) deeper[it->index] = key_at(t, depth + 1);
  }
  return store;
}

struct range {
  size_t begin;
  size_t end;
  size_t depth;
  bool stored;  // the keys at `depth` are in `deeper`
};

// Bytes two texts end alike with, their keys at `depth` being `a` and `b`
// (equal before it): the equal pieces, then the key's equal high bytes.
uint32_t alike_from(const vof_tail_text &x, const vof_tail_text &y, size_t depth, uint64_t a,
                    uint64_t b) {
  uint64_t bytes = piece * depth + (a == b ? piece : size_t(std::countl_zero(a ^ b)) / 8);
  return uint32_t(std::min<uint64_t>({bytes, x.length, y.length}));
}

// Orders items[begin, end), each keyed by its last 8 bytes.  With `shared`,
// notes for each neighbour pair that splits here how many bytes they end
// alike with: the pair's keys differ first at this depth, whichever items
// the deeper passes put on either side (texts without zero bytes whose
// keys tie are alike to their ends or beyond this piece).  `deeper`, if
// not null, has a word per text index that this range's texts may use.
template <class Texts, class Item = typename Texts::item>
void order_range(const Texts &texts, Item *items, size_t begin, size_t end, uint32_t *shared,
                 uint64_t *deeper) {
  // Runs still tied, deepest last; a stack rather than recursion since a
  // hostile input may hold very long strings that end alike.
  std::vector<range> pending;
  scratch<Item> spare;
  if (end - begin > 1) pending.push_back({begin, end, 0, false});
  while (!pending.empty()) {
    range r = pending.back();
    pending.pop_back();
    Item *first = items + r.begin;
    Item *last = items + r.end;
    bool noted = r.depth != 0 && key_run(texts, first, last, r.depth, deeper, r.stored);
    // Equal keys go on to the next piece, so their order here is free.
    if (r.end - r.begin >= radix_threshold)
      radix_sort(first, r.end - r.begin, spare);
    else
      std::sort(first, last, [](const Item &a, const Item &b) { return a.key < b.key; });
    size_t covered = piece * (r.depth + 1);
    constexpr ptrdiff_t ahead = 16;
    for (Item *run = first; run != last;) {
      if (last - run > ahead) texts.prefetch(run[ahead]);
      Item *run_end = run + 1;
      bool longer = texts.length(*run) > covered;
      for (; run_end != last && run_end->key == run->key; ++run_end)
        longer |= texts.length(*run_end) > covered;
      if (shared != nullptr && run_end != last)
        shared[run_end - 1 - items] = alike_from(texts.text(run_end[-1]), texts.text(*run_end),
                                                 r.depth, (run_end - 1)->key, run_end->key);
      if (run_end - run > 1) {
        if (longer) {
          pending.push_back({size_t(run - items), size_t(run_end - items), r.depth + 1, noted});
        } else {
          // All read to their start and equal but for zero bytes before it:
          // the shorter is the tail of the longer.
          std::sort(run, run_end, [&](const Item &a, const Item &b) {
            size_t la = texts.length(a);
            size_t lb = texts.length(b);
            return la != lb ? la < lb : a.index < b.index;
          });
          if (shared != nullptr)
            for (Item *k = run; k + 1 != run_end; ++k)
              shared[k - items] = uint32_t(std::min(texts.length(k[0]), texts.length(k[1])));
        }
      }
      run = run_end;
    }
  }
}

// A large set is split into ranges of first keys, bounded by keys drawn
// from a sample so that the ranges come out of about one size (texts that
// end alike, say in "_init", keep a split by last byte on one thread); the
// ranges are then ordered apart on several threads, the largest first.
// Equal keys fall in one range, and each range is ordered as one pass
// would, so the result does not depend on the threads.
template <class Texts, class Item = typename Texts::item>
void order_in_ranges(const Texts &texts, const uint64_t *keys, Item *out, size_t count,
                     uint32_t *shared, uint64_t *deeper) {
  constexpr size_t ranges = 64;
  constexpr size_t samples = 4096;
  std::vector<uint64_t> sample;
  sample.reserve(samples);
  for (size_t k = 0; k < samples; ++k) sample.push_back(keys[k * count / samples]);
  std::sort(sample.begin(), sample.end());
  std::vector<uint64_t> bounds;  // a range holds the keys below its bound
  for (size_t r = 1; r < ranges; ++r) {
    uint64_t bound = sample[r * samples / ranges];
    if (bounds.empty() || bound > bounds.back()) bounds.push_back(bound);
  }
  // Padded so that a search takes six steps without branches; a key that
  // is all ones counts the padding too, hence the clamp.
  uint64_t padded[ranges];
  std::fill(std::copy(bounds.begin(), bounds.end(), padded), padded + ranges, UINT64_MAX);
  auto range_of_key = [&](uint64_t key) {
    size_t r = 0;
    for (size_t step = ranges / 2; step != 0; step /= 2)
      r += padded[r + step - 1] <= key ? step : 0;
    return uint8_t(std::min(r, bounds.size()));
  };
  // The range of every key and the counts per chunk, then each chunk's
  // items scattered from where the chunks before it end: in each range the
  // items keep their first order, as one pass in order leaves them.
  std::unique_ptr<uint8_t[]> range_of(new uint8_t[count]);
  size_t chunks = std::max(1u, vof_worker_count());
  std::unique_ptr<size_t[][ranges]> at(new size_t[chunks][ranges]());
  auto chunk_begin = [&](size_t k) { return vof_chunk_start(count, chunks, k); };
  vof_for_chunks(chunks, 1, [&](size_t first, size_t last) {
    for (size_t k = first; k < last; ++k)
      for (size_t i = chunk_begin(k), end = chunk_begin(k + 1); i < end; ++i) {
        uint8_t r = range_of_key(keys[i]);
        range_of[i] = r;
        ++at[k][r];
      }
  });
  size_t starts[ranges + 1] = {};
  for (size_t r = 0; r < ranges; ++r) {
    size_t sum = starts[r];
    for (size_t k = 0; k < chunks; ++k) {
      size_t n = at[k][r];
      at[k][r] = sum;
      sum += n;
    }
    starts[r + 1] = sum;
  }
  vof_for_chunks(chunks, 1, [&](size_t first, size_t last) {
    for (size_t k = first; k < last; ++k)
      for (size_t i = chunk_begin(k), end = chunk_begin(k + 1); i < end; ++i)
        out[at[k][range_of[i]]++] = texts.make(keys[i], i);
  });
  range_of.reset();
  std::vector<unsigned> groups(ranges);
  for (unsigned r = 0; r < ranges; ++r) groups[r] = r;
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
        order_range(texts, out, starts[groups[g]], starts[groups[g] + 1], shared, deeper);
    } catch (const std::bad_alloc &) {
      out_of_memory = true;
    }
  });
  if (out_of_memory) throw std::bad_alloc();
  // Neighbours in two ranges differ in their first keys.
  if (shared != nullptr)
    for (size_t r = 1; r < ranges; ++r) {
      size_t end = starts[r];
      if (end == 0 || end == count) continue;
      const vof_tail_text x = texts.text(out[end - 1]);
      const vof_tail_text y = texts.text(out[end]);
      shared[end - 1] = alike_from(x, y, 0, key_at(x, 0), key_at(y, 0));
    }
}

// Below this many texts one thread does it faster.
constexpr size_t split_threshold = 131072;

}  // namespace

uint64_t vof_tail_first_key(const vof_tail_text &text) { return key_at(text, 0); }

namespace {

// Texts given as names and their lengths with the zero, read as texts;
// fewer than 2^32 of them.
struct named_texts {
  using item = keyed_name;
  const char *const *names;
  const uint32_t *lengths;
  size_t count;
  size_t size() const { return count; }
  vof_tail_text operator[](size_t i) const {
    return {reinterpret_cast<const uint8_t *>(names[i]), size_t(lengths[i] - 1)};
  }
  item make(uint64_t key, size_t i) const { return {key, uint32_t(i), lengths[i] - 1}; }
  size_t length(const item &it) const { return it.length; }
  vof_tail_text text(const item &it) const {
    return {reinterpret_cast<const uint8_t *>(names[it.index]), it.length};
  }
  void prefetch(const item &it) const { __builtin_prefetch(names + it.index); }
};

// The texts of a span, read as named_texts are.
struct spanned_texts {
  using item = keyed;
  std::span<const vof_tail_text> texts;
  size_t size() const { return texts.size(); }
  vof_tail_text operator[](size_t i) const { return texts[i]; }
  item make(uint64_t key, size_t i) const { return {key, i}; }
  size_t length(const item &it) const { return texts[it.index].length; }
  vof_tail_text text(const item &it) const { return texts[it.index]; }
  void prefetch(const item &it) const { __builtin_prefetch(texts.data() + it.index); }
};

// The order into `items` (count of them), the first keys given or taken;
// `spent_keys`, if not null, is the given keys' array, which the caller
// lets the order write over once it has read them.
template <class Texts, class Item = typename Texts::item>
void order_all(const Texts &texts, const uint64_t *first_keys, uint64_t *spent_keys,
               uint32_t *shared, Item *items) {
  // Every item is written before it is read: nothing is cleared first.
  size_t count = texts.size();
  std::unique_ptr<uint64_t[]> taken;
  if (first_keys == nullptr && count >= split_threshold) {
    taken.reset(new uint64_t[count]);
    first_keys = taken.get();
  }
  if (shared != nullptr) std::fill(shared, shared + count, 0u);
  if (first_keys == nullptr || taken != nullptr) {
    // The texts' ends lie anywhere: fetched some way ahead.
    constexpr size_t ahead = 16;
    for (size_t i = 0; i < count; ++i) {
      if (i + ahead < count) {
        const vof_tail_text later = texts[i + ahead];
        if (later.length != 0) __builtin_prefetch(later.bytes + later.length - 1);
      }
      uint64_t key = key_at(texts[i], 0);
      if (taken != nullptr)
        taken[i] = key;
      else
        items[i] = texts.make(key, i);
    }
  }
  uint64_t *deeper = spent_keys != nullptr ? spent_keys : taken.get();
  if (count >= split_threshold) {
    order_in_ranges(texts, first_keys, items, count, shared, deeper);
  } else {
    if (first_keys != nullptr)
      for (size_t i = 0; i < count; ++i) items[i] = texts.make(first_keys[i], i);
    order_range(texts, items, 0, count, shared, deeper);
  }
}

}  // namespace

std::vector<size_t> vof_order_by_tails(std::span<const vof_tail_text> texts) {
  std::unique_ptr<keyed[]> items(new keyed[texts.size()]);
  order_all(spanned_texts{texts}, nullptr, nullptr, nullptr, items.get());
  std::vector<size_t> order;
  order.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) order.push_back(items[i].index);
  return order;
}

static_assert(sizeof(keyed) == vof_tail_room_per_text);
static_assert(sizeof(keyed_name) == vof_tail_room_per_text);

void vof_order_by_tails_into(std::span<const vof_tail_text> texts, const uint64_t *first_keys,
                             uint32_t *order, uint32_t *shared, void *room) {
  std::unique_ptr<keyed[]> own;
  keyed *items = static_cast<keyed *>(room);
  if (items == nullptr) {
    own.reset(new keyed[texts.size()]);
    items = own.get();
  }
  order_all(spanned_texts{texts}, first_keys, nullptr, shared, items);
  for (size_t i = 0; i < texts.size(); ++i) order[i] = uint32_t(items[i].index);
}

void vof_order_names_by_tails_into(const char *const *names, const uint32_t *lengths, size_t count,
                                   uint64_t *first_keys, uint32_t *order, uint32_t *shared,
                                   void *room) {
  const named_texts texts{names, lengths, count};
  std::unique_ptr<keyed_name[]> own;
  keyed_name *items = static_cast<keyed_name *>(room);
  if (items == nullptr) {
    own.reset(new keyed_name[count]);
    items = own.get();
  }
  order_all(texts, first_keys, first_keys, shared, items);
  for (size_t i = 0; i < count; ++i) order[i] = uint32_t(items[i].index);
}

namespace {

// Texts compared from their last byte back; one that runs out first is the
// smaller.
int compare_tails(const char *a, size_t la, const char *b, size_t lb) {
  for (size_t k = 0; k < la && k < lb; ++k) {
    auto x = uint8_t(a[la - 1 - k]), y = uint8_t(b[lb - 1 - k]);
    if (x != y) return x < y ? -1 : 1;
  }
  return la < lb ? -1 : la > lb ? 1 : 0;
}

uint32_t common_tail(const char *a, size_t la, const char *b, size_t lb) {
  size_t k = 0;
  while (k < la && k < lb && a[la - 1 - k] == b[lb - 1 - k]) ++k;
  return uint32_t(k);
}

}  // namespace

bool vof_tail_refit_order(const char *const *early, const uint32_t *early_lengths,
                          const uint32_t *early_order, const uint32_t *early_shared, size_t n,
                          const char *const *final, size_t m, const char *lo, const char *hi,
                          size_t most_late, uint32_t *order, uint32_t *shared, uint32_t *lengths,
                          uint32_t *room) {
  if (m >= UINT32_MAX || n >= UINT32_MAX) return false;
  constexpr uint32_t none = UINT32_MAX;
  uint32_t *to_final = room;
  std::fill(to_final, to_final + n, none);
  std::vector<uint32_t> late;
  std::less<const char *> before;
  for (size_t f = 0, i = 0; f < m; ++f) {
    const char *s = final[f];
    if (!before(s, lo) && before(s, hi)) {
      while (i < n && early[i] != s) ++i;
      if (i == n) return false;
      lengths[f] = early_lengths[i];
      to_final[i++] = uint32_t(f);
    } else {
      if (late.size() == most_late) return false;
      late.push_back(uint32_t(f));
      lengths[f] = uint32_t(std::min<size_t>(std::strlen(s) + 1, 0x7fffffff));
    }
  }
  // The early order without the names no final one is: two that end up
  // side by side end alike with the least of the bytes between them.
  uint32_t *kept = room + n, *kept_shared = kept + m, *from = kept_shared + m;
  size_t kept_count = 0;
  uint32_t run = none;
  for (size_t j = 0; j < n; ++j) {
    if (uint32_t f = to_final[early_order[j]]; f != none) {
      if (kept_count != 0) kept_shared[kept_count - 1] = run;
      kept[kept_count++] = f;
      run = none;
    }
    run = std::min(run, early_shared[j]);
  }
  if (kept_count != 0) kept_shared[kept_count - 1] = 0;
  // Identical texts keep the order the names came in.
  auto less = [&](uint32_t a, uint32_t b) {
    int c = compare_tails(final[a], lengths[a] - 1, final[b], lengths[b] - 1);
    return c != 0 ? c < 0 : a < b;
  };
  std::sort(late.begin(), late.end(), less);
  // Merged, each place noting the kept one it holds (none for a late one).
  size_t at = 0, k = 0;
  for (uint32_t l : late) {
    size_t to = size_t(std::lower_bound(kept + k, kept + kept_count, l, less) - kept);
    for (; k < to; ++k, ++at) {
      order[at] = kept[k];
      from[at] = uint32_t(k);
    }
    order[at] = l;
    from[at++] = none;
  }
  for (; k < kept_count; ++k, ++at) {
    order[at] = kept[k];
    from[at] = uint32_t(k);
  }
  for (size_t p = 0; p + 1 < m; ++p) {
    if (from[p] != none && from[p + 1] == from[p] + 1) {
      shared[p] = kept_shared[from[p]];
    } else {
      uint32_t a = order[p], b = order[p + 1];
      shared[p] = common_tail(final[a], lengths[a] - 1, final[b], lengths[b] - 1);
    }
  }
  if (m != 0) shared[m - 1] = 0;
  return true;
}

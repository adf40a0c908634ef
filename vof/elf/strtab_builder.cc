// String tables of ELF output (.strtab, .shstrtab, .dynstr): strings are
// collected with reference counts, then fixed once, with every string that is
// the tail of a longer one stored inside it.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "libmoru/signal_cleanup.h"
#include "libmoru/obstack.h"
#include "vof/elf/elf_vof.h"
#include "vof/support/tail_order.h"
#include "vof/support/work_split.h"

namespace {

constexpr uint64_t no_slot = ~uint64_t(0);
constexpr uint64_t first_capacity = 64;

vof_hash_entry *strtab_entry_new(vof_hash_entry *entry, vof_hash_table *table, const char *key) {
  if (entry == nullptr)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_elf_strtab_entry)));
  if (entry == nullptr) return nullptr;
  vof_hash_new_entry(entry, table, key);
  auto *e = reinterpret_cast<vof_elf_strtab_entry *>(entry);
  e->length = 0;
  e->refcount = 0;
  e->u.index = 0;
  return entry;
}

// The bucket count a table grown to hold `strings` would have: the
// strings of a link's symbols come in the order of the link table's walk,
// whose buckets are these, so that the lookups go through the buckets in
// order.
unsigned bucket_count_for(uint32_t strings) {
  constexpr uint32_t primes[] = {4093,      8191,      16381,     32749,     65521,
                                 131071,    262139,    524287,    1048573,   2097143,
                                 4194301,   8388593,   16777213,  33554393,  67108859,
                                 134217689, 268435399, 536870909, 1073741789};
  for (uint32_t p : primes)
    if (uint64_t{strings} <= uint64_t{p} * 3 / 4) return p;
  return primes[std::size(primes) - 1];
}

// Misuse is reported and tolerated, as the interface promises.
bool slot_ok(const vof_elf_strtab *tab, uint64_t slot) {
  if (slot < tab->count) return true;
  VOF_FAIL();
  return false;
}

// Reversed text order: a tail sorts right before the strings ending in it.
// False when there is no memory for it.
bool sort_by_tails(vof_elf_strtab_entry **array, size_t count) {
  try {
    // Filled in whole before they are read: not cleared first.
    std::vector<vof_tail_text> texts;
    texts.reserve(count);
    for (size_t i = 0; i < count; ++i)
      texts.push_back(
          {reinterpret_cast<const uint8_t *>(array[i]->root.string), size_t(array[i]->length)});
    std::vector<size_t> order = vof_order_by_tails(texts);
    texts = {};
    std::unique_ptr<vof_elf_strtab_entry *[]> sorted(new vof_elf_strtab_entry *[count]);
    for (size_t i = 0; i < count; ++i) sorted[i] = array[order[i]];
    std::copy(sorted.get(), sorted.get() + count, array);
    return true;
  } catch (const std::bad_alloc &) {
    return false;
  }
}

}  // namespace

struct vof_elf_tails_ahead;

struct vof_elf_strtab_expected {
  std::vector<const char *> names;
  // Per position, the slot its name took (0 for none); per slot, the
  // position whose name it holds, plus one (0 for none).  Neither is made
  // while `in_order`: every slot so far past the `lead` holds the name
  // announced at the place `lead` + 1 before it (the usual case, in which
  // the helper's layout serves).
  std::vector<uint32_t> slot_of;
  std::vector<uint32_t> position_of;
  bool in_order = false;
  // The slots taken before the names were announced (a local's name, say).
  uint32_t lead = 0;
  // Once laid out with a lead: the lead's offsets, and the bytes of those
  // that keep their own, which come before the names'.
  std::vector<uint64_t> lead_offset;
  uint64_t lead_bytes = 0;
  // A name added with the nodes of its walk takes a slot without an entry
  // (its slot's entry is null) until something other than counting its
  // references asks for one: its count is here, by position, once one is
  // counted again (until then, 1).
  std::vector<uint32_t> lazy_refs;
  uint32_t lazy_count = 0;
  // The helper's work.  Lengths (with the zero) are the main thread's to
  // read once `measured` is set; the rest once the helper is joined.
  std::vector<uint32_t> lengths;
  std::atomic<bool> measured{false};
  // The rest of the helper's arrays lie in two blocks taken by the main
  // thread, so that they are in the program's heap and not in the helper's
  // own arena of small pages (thousands of page faults).  Per name, in
  // `room`: vof_tail_room_per_text bytes of the sort's room, then 8 of
  // first keys; given back once sorted.  In `kept`, 4 each of the arrays
  // below.
  std::unique_ptr<char, decltype(&std::free)> room{nullptr, &std::free};
  std::unique_ptr<uint32_t[]> kept;
  uint32_t *order = nullptr;   // positions by tails
  uint32_t *shared = nullptr;  // bytes order[j] and order[j + 1] end alike
  // The helper's layout for the usual case, every name in the slot after
  // its position and nothing else: each name's offset, the position of the
  // name whose bytes hold it (its own when it keeps them) and the table's
  // size, once `helper_laid_out`.  The bytes are put together only as they
  // are written: a copy of a table of millions of names would be tens of
  // megabytes at the link's peak.
  uint32_t *offset = nullptr;
  uint32_t *container = nullptr;
  uint64_t laid_out_size = 0;
  bool helper_laid_out = false;
  bool failed = false;
  // The order worked out ahead, when there is one: the helper takes it if
  // it holds these names.
  std::unique_ptr<vof_elf_tails_ahead> ahead;
  std::thread helper;
  // The main thread's: how many names took the slot after their position
  // as new strings, whether any count may have fallen to zero or a slot was
  // given back, and whether the table was fixed from the helper's layout.
  uint32_t in_place = 0;
  bool counts_changed = false;
  bool laid_out = false;
};

// Names put in tail order before the table they go to is told them: in
// the order the link table made its entries, which is at hand before its
// chains are built (the order then takes the time the chains do, on
// another processor), then laid out as they are to be announced, in the
// walk's order, once the built chains give each one its place.
struct vof_elf_tails_ahead {
  // The names, lengths, order and layout as they are to be announced.
  vof_elf_strtab_expected work;
  // The names in the order they were made, and the sort's room and first
  // keys, taken by the main thread as the expected names' room is.  Until
  // laid out, the work's containers hold the names' lengths (with the zero)
  // in that order, and its offsets their order; its shared bytes are those
  // of either arrangement.
  std::vector<const char *> made;
  std::unique_ptr<char, decltype(&std::free)> room{nullptr, &std::free};
  // Per name made, the node its entry has in the walk (its place plus one),
  // once `placed`; `given_up` when no places come.
  std::unique_ptr<uint32_t[]> places;
  std::mutex lock;
  std::condition_variable told;
  bool placed = false;
  bool given_up = false;
  // Started while an input's symbols go in: `fill`, on the helper, writes
  // the names of its `early_count` symbols (null for those without one),
  // read from memory the main thread keeps until `names_taken`; the order
  // of those in [lo, hi) is refitted to the entries' names, `final_made`,
  // given with their places.
  std::function<void(const char **)> fill;
  size_t early_count = 0;
  const char *lo = nullptr, *hi = nullptr;
  bool names_taken = false;
  std::vector<const char *> final_made;
  std::thread helper;
  ~vof_elf_tails_ahead() {
    {
      std::lock_guard<std::mutex> hold(lock);
      if (!placed) given_up = true;
    }
    told.notify_all();
    if (helper.joinable()) helper.join();
  }
};

namespace {

// Below this many names a chunk of the layout is not worth a thread.
constexpr size_t lay_out_grain = 1024;

// The layout fixing the table gives when every announced name is
// referenced, each in the slot after its position, and no other string is:
// walked back through the tail order, a name is the tail of the last one
// that kept its bytes when it ends alike with its neighbour for all its
// length; the names that keep their bytes lie in slot order.
void lay_out(vof_elf_strtab_expected *x) {
  size_t n = x->names.size();
  const uint32_t *order = x->order;
  const uint32_t *shared = x->shared;
  const uint32_t *lengths = x->lengths.data();
  uint32_t *container = x->container;
  // Each pass by chunks on several threads, to the layout one pass in
  // order gives.
  size_t chunks = std::clamp<size_t>(n / lay_out_grain, 1, vof_worker_count());
  auto bound = [&](size_t k) { return vof_chunk_start(n, chunks, k); };
  // The walk back through the order, a chunk of it each: until its first
  // name that keeps its bytes, a chunk's names are tails of whatever the
  // chunks after it end with, filled in after.
  std::vector<size_t> kept_from(chunks);    // below it, the chunk's own containers
  std::vector<uint32_t> kept_last(chunks);  // the last kept, UINT32_MAX for none
  vof_for_chunks(chunks, 1, [&](size_t first, size_t end_chunk) {
    for (size_t k = first; k < end_chunk; ++k) {
      size_t begin = bound(k), j = bound(k + 1);
      uint32_t last = UINT32_MAX;
      bool top = k + 1 == chunks;
      if (!top)
        while (j > begin && shared[j - 1] >= lengths[order[j - 1]] - 1) --j;
      kept_from[k] = j;
      for (; j-- > begin;) {
        uint32_t p = order[j];
        if (last != UINT32_MAX && shared[j] >= lengths[p] - 1)
          container[p] = last;
        else
          container[p] = last = p;
      }
      kept_last[k] = last;
    }
  });
  uint32_t after = kept_last[chunks - 1];
  for (size_t k = chunks - 1; k-- > 0;) {
    for (size_t j = kept_from[k]; j < bound(k + 1); ++j) container[order[j]] = after;
    if (kept_last[k] != UINT32_MAX) after = kept_last[k];
  }
  // The containers' bytes per chunk of positions, their offsets as a
  // prefix over the chunks.
  std::vector<uint64_t> chunk_offset(chunks + 1);
  vof_for_chunks(chunks, 1, [&](size_t first, size_t end_chunk) {
    for (size_t k = first; k < end_chunk; ++k) {
      uint64_t bytes = 0;
      for (size_t p = bound(k); p < bound(k + 1); ++p)
        if (container[p] == p) bytes += lengths[p];
      chunk_offset[k + 1] = bytes;
    }
  });
  chunk_offset[0] = 1;
  for (size_t k = 0; k < chunks; ++k) chunk_offset[k + 1] += chunk_offset[k];
  uint64_t size = chunk_offset[chunks];
  if (size > UINT32_MAX) return;  // fixed the ordinary way
  uint32_t *offset = x->offset;
  vof_for_chunks(chunks, 1, [&](size_t first, size_t end_chunk) {
    for (size_t k = first; k < end_chunk; ++k) {
      uint64_t at = chunk_offset[k];
      for (size_t p = bound(k), end = bound(k + 1); p < end; ++p)
        if (container[p] == p) {
          offset[p] = uint32_t(at);
          at += lengths[p];
        }
    }
  });
  vof_for_chunks(chunks, 1, [&](size_t first, size_t end_chunk) {
    for (size_t p = bound(first); p < bound(end_chunk); ++p)
      if (uint32_t c = container[p]; c != p) offset[p] = offset[c] + lengths[c] - lengths[p];
  });
  x->laid_out_size = size;
  x->helper_laid_out = true;
}

// Each name is read once here, on several threads: its length (with the
// zero) and the key its order starts from come from the same fetch.
void measure_names(const char *const *names, uint32_t *lengths, uint64_t *keys, size_t n) {
  vof_for_chunks(n, 16384, [&](size_t begin, size_t end) {
    constexpr size_t ahead = 32;
    for (size_t k = begin; k < end; ++k) {
      if (k + ahead < end) __builtin_prefetch(names[k + ahead]);
      size_t length = std::strlen(names[k]);
      lengths[k] = uint32_t(std::min<size_t>(length + 1, 0x7fffffff));
      keys[k] =
          vof_tail_first_key({reinterpret_cast<const uint8_t *>(names[k]), size_t(lengths[k] - 1)});
    }
  });
}

void work_out_tails(vof_elf_strtab_expected *x) {
  try {
    size_t n = x->names.size();
    // Written whole before they are read: not cleared.
    void *sort_room = x->room.get();
    auto *keys = reinterpret_cast<uint64_t *>(x->room.get() + vof_tail_room_per_text * n);
    measure_names(x->names.data(), x->lengths.data(), keys, n);
    x->measured.store(true, std::memory_order_release);
    vof_order_names_by_tails_into(x->names.data(), x->lengths.data(), n, keys, x->order, x->shared,
                                  sort_room);
    // The sort's room and the keys are done with.
    x->room.reset();
    lay_out(x);
  } catch (const std::bad_alloc &) {
    x->failed = true;
  }
}

// The helper's arrays for the names of `x`, in the program's heap when
// taken by the main thread; false when out of memory.
// The sort's room for N texts into ROOM, and X's order, shared bytes,
// offsets and containers in one block.
bool make_work(std::unique_ptr<char, decltype(&std::free)> &room, vof_elf_strtab_expected *x,
               size_t n) {
  room.reset(static_cast<char *>(std::malloc((vof_tail_room_per_text + 8) * n)));
  if (!room) return false;
  x->kept.reset(new uint32_t[4 * n]);
  x->order = x->kept.get();
  x->shared = x->order + n;
  x->offset = x->shared + n;
  x->container = x->offset + n;
  return true;
}

bool make_own_work(vof_elf_strtab_expected *x) { return make_work(x->room, x, x->names.size()); }

// Late names (the script's symbols) that an order worked out during an
// input's entering takes in; with more, it is worked out afresh.
constexpr size_t most_late_names = 16;
// Room for the sort of the early names and then for their refit, or the
// full sort, of as many more.
constexpr size_t early_room_per_text = 4 * 7;
static_assert(early_room_per_text >= vof_tail_room_per_text + 8);

// The early order fitted to the entries' names, or worked out afresh for
// them; false (the work failed) when they outgrow its arrays.
bool refit_early(vof_elf_tails_ahead *a) {
  vof_elf_strtab_expected *w = &a->work;
  size_t n = a->made.size(), m = a->final_made.size();
  if (m > a->early_count + most_late_names) {
    w->failed = true;
    return false;
  }
  uint32_t *made_lengths = w->container;
  uint32_t *order = w->offset;
  // The early order's room (early_room_per_text bytes a name) serves.
  auto *room = reinterpret_cast<uint32_t *>(a->room.get());
  uint32_t *fit_order = room + vof_tail_refit_room(n, m), *fit_shared = fit_order + m,
           *fit_lengths = fit_shared + m;
  if (vof_tail_refit_order(a->made.data(), made_lengths, order, w->shared, n, a->final_made.data(),
                           m, a->lo, a->hi, most_late_names, fit_order, fit_shared, fit_lengths,
                           room)) {
    std::copy(fit_order, fit_order + m, order);
    std::copy(fit_shared, fit_shared + m, w->shared);
    std::copy(fit_lengths, fit_lengths + m, made_lengths);
  } else {
    auto *keys = reinterpret_cast<uint64_t *>(a->room.get() + vof_tail_room_per_text * m);
    measure_names(a->final_made.data(), made_lengths, keys, m);
    vof_order_names_by_tails_into(a->final_made.data(), made_lengths, m, keys, order, w->shared,
                                  a->room.get());
  }
  a->room.reset();
  a->made.swap(a->final_made);
  a->final_made = {};
  return true;
}

void order_ahead(vof_elf_tails_ahead *a) {
  vof_elf_strtab_expected *w = &a->work;
  // The main thread builds the chains and walks the table meanwhile: it
  // keeps a processor of its own.
  vof_limit_workers_of_thread(std::max(1u, vof_processors_allowed() - 1));
  try {
    if (a->fill) {
      a->fill(a->made.data());
      std::erase(a->made, nullptr);
      {
        std::lock_guard<std::mutex> hold(a->lock);
        a->names_taken = true;
      }
      a->told.notify_all();
    }
    size_t n = a->made.size();
    auto *keys = reinterpret_cast<uint64_t *>(a->room.get() + vof_tail_room_per_text * n);
    uint32_t *made_lengths = w->container;
    uint32_t *order = w->offset;
    measure_names(a->made.data(), made_lengths, keys, n);
    vof_order_names_by_tails_into(a->made.data(), made_lengths, n, keys, order, w->shared,
                                  a->room.get());
    if (!a->fill) a->room.reset();
    {
      std::unique_lock<std::mutex> hold(a->lock);
      a->told.wait(hold, [a] { return a->placed || a->given_up; });
      if (!a->placed) return;
    }
    if (a->fill && !refit_early(a)) return;
    n = a->made.size();
    // A place no name takes keeps a null name, which no announced one is.
    const uint32_t *places = a->places.get();
    vof_for_chunks(n, 16384, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) {
        uint32_t p = places[i] - 1;
        if (p < n) {
          w->names[p] = a->made[i];
          w->lengths[p] = made_lengths[i];
        }
        uint32_t q = places[order[i]] - 1;
        w->order[i] = q < n ? q : 0;
      }
    });
    a->made = {};
    a->places.reset();
    lay_out(w);
  } catch (const std::bad_alloc &) {
    w->failed = true;
  }
}

// The layout worked out ahead, when it is for the names as announced.
// Otherwise the work is done afresh.
void take_ahead(vof_elf_strtab_expected *x) {
  vof_elf_tails_ahead *a = x->ahead.get();
  {
    std::lock_guard<std::mutex> hold(a->lock);
    if (!a->placed) a->given_up = true;
  }
  a->told.notify_all();
  if (a->helper.joinable()) a->helper.join();
  vof_elf_strtab_expected *w = &a->work;
  size_t n = x->names.size();
  bool same = !w->failed && w->helper_laid_out && w->names.size() == n;
  if (same) {
    std::atomic<bool> differ{false};
    vof_for_chunks(n, 65536, [&](size_t begin, size_t end) {
      if (!std::equal(x->names.begin() + begin, x->names.begin() + end, w->names.begin() + begin))
        differ = true;
    });
    same = !differ;
  }
  if (!same) {
    x->ahead.reset();
    try {
      if (!make_own_work(x)) {
        x->failed = true;
        return;
      }
    } catch (const std::bad_alloc &) {
      x->failed = true;
      return;
    }
    work_out_tails(x);
    return;
  }
  x->lengths.swap(w->lengths);
  x->kept.swap(w->kept);
  x->order = w->order;
  x->shared = w->shared;
  x->offset = w->offset;
  x->container = w->container;
  x->laid_out_size = w->laid_out_size;
  x->helper_laid_out = true;
  x->measured.store(true, std::memory_order_release);
  x->ahead.reset();
}

void drop_expected(vof_elf_strtab *tab) {
  if (tab->expected == nullptr) return;
  if (tab->expected->helper.joinable()) tab->expected->helper.join();
  delete tab->expected;
  tab->expected = nullptr;
}

}  // namespace

vof_elf_strtab *vof_elf_strtab_new() { return vof_elf_strtab_new_sized(0); }

vof_elf_strtab *vof_elf_strtab_new_sized(uint32_t strings) {
  auto *tab = static_cast<vof_elf_strtab *>(vof_allocate_zeroed(sizeof(vof_elf_strtab)));
  if (tab == nullptr) return nullptr;
  if (!vof_hash_table_init(&tab->table, strtab_entry_new, sizeof(vof_elf_strtab_entry))) {
    std::free(tab);
    return nullptr;
  }
  if (strings != 0) tab->planned_buckets = bucket_count_for(strings);
  tab->count = 1;
  // With some to spare for the strings that come before the planned ones
  // (the names of a few locals).
  tab->capacity =
      std::max<uint64_t>(first_capacity, uint64_t{strings} + 1 + (strings ? first_capacity : 0));
  tab->final_size = 0;
  tab->entries = static_cast<vof_elf_strtab_entry **>(
      vof_allocate_zeroed_array(tab->capacity, sizeof(vof_elf_strtab_entry *)));
  // No room is made for nodes: the names of link table entries, which most
  // of the strings are, come through vof_elf_strtab_add_once and take none.
  if (tab->entries == nullptr) {
    std::free(tab->entries);
    vof_hash_table_release(&tab->table);
    std::free(tab);
    return nullptr;
  }
  return tab;
}

void vof_elf_strtab_free(vof_elf_strtab *tab) {
  if (tab == nullptr) return;
  drop_expected(tab);
  vof_hash_table_release(&tab->table);
  std::free(tab->entries);
  std::free(tab);
}

namespace {

// The buckets planned for the table, before a string first goes into them.
bool size_buckets(vof_elf_strtab *tab) {
  if (tab->planned_buckets == 0) return true;
  if (!vof_hash_size_empty(&tab->table, tab->planned_buckets)) return false;
  tab->planned_buckets = 0;
  return true;
}

// The position whose name slot `slot` holds, plus one (0 for none).
uint32_t position_in(const vof_elf_strtab *tab, uint64_t slot) {
  const vof_elf_strtab_expected *x = tab->expected;
  if (x->in_order) return slot > x->lead && slot < tab->count ? uint32_t(slot - x->lead) : 0;
  return slot < x->position_of.size() ? x->position_of[slot] : 0;
}

// The slot the name announced at `position` took (0 for none).
uint32_t slot_for(const vof_elf_strtab *tab, uint32_t position) {
  const vof_elf_strtab_expected *x = tab->expected;
  uint64_t in_order_slot = uint64_t{position} + 1 + x->lead;
  if (x->in_order) return in_order_slot < tab->count ? uint32_t(in_order_slot) : 0;
  return x->slot_of[position];
}

// Makes the maps of slots and positions for the slots below `slot`, all in
// order; false, with the table marked failed, when out of memory.
bool leave_order(vof_elf_strtab *tab, uint64_t slot) {
  vof_elf_strtab_expected *x = tab->expected;
  try {
    x->slot_of.assign(x->names.size(), 0);
    x->position_of.assign(std::max<size_t>(slot + 1, x->names.size() + 1 + x->lead), 0);
  } catch (const std::bad_alloc &) {
    vof_set_error(vof_error_no_memory);
    tab->failed = true;
    return false;
  }
  for (uint32_t s = x->lead + 1; s < slot; ++s) {
    x->position_of[s] = s - x->lead;
    x->slot_of[s - 1 - x->lead] = s;
  }
  x->in_order = false;
  return true;
}

// Notes that a new slot holds the name announced at `position`
// (UINT32_MAX: a string not announced).
void note_slot(vof_elf_strtab *tab, uint64_t slot, uint32_t position) {
  vof_elf_strtab_expected *x = tab->expected;
  if (x == nullptr) return;
  bool in_place = position != UINT32_MAX && slot == uint64_t{position} + 1 + x->lead;
  if (x->in_order) {
    if (in_place) {
      ++x->in_place;
      return;
    }
    if (!leave_order(tab, slot)) return;
  }
  if (position == UINT32_MAX || slot > UINT32_MAX) return;
  try {
    if (slot >= x->position_of.size())
      x->position_of.resize(std::max<size_t>(slot + 1, 2 * x->position_of.size()));
  } catch (const std::bad_alloc &) {
    return;  // the string is simply not taken from the helper's order
  }
  x->position_of[slot] = position + 1;
  x->slot_of[position] = uint32_t(slot);
  if (in_place) ++x->in_place;
}

// Gives a string seen for the first time (length 0) its slot; `position`
// is where it was announced, or none.
uint64_t take_slot(vof_elf_strtab *tab, vof_elf_strtab_entry *entry, const char *str,
                   size_t known_length = 0, uint32_t position = UINT32_MAX) {
  entry->refcount++;
  if (entry->length == 0) {
    size_t length = known_length != 0 ? known_length : std::strlen(str) + 1;
    VOF_ASSERT(length <= 0x7ffffffe);
    entry->length = int32_t(std::min<size_t>(length, 0x7fffffff));
    if (tab->count == tab->capacity) {
      uint64_t capacity = tab->capacity * 2;
      auto *grown = static_cast<vof_elf_strtab_entry **>(
          vof_reallocate_array(tab->entries, capacity, sizeof(vof_elf_strtab_entry *)));
      if (grown == nullptr) {
        // The table cannot go on without its slots; it stays usable for freeing.
        std::free(tab->entries);
        tab->entries = nullptr;
        tab->capacity = tab->count = 0;
        tab->unchained_from = 0;
        return no_slot;
      }
      tab->entries = grown;
      tab->capacity = capacity;
    }
    entry->u.index = tab->count;
    tab->entries[tab->count++] = entry;
    note_slot(tab, entry->u.index, position);
  }
  return entry->u.index;
}

// Gives every slot taken without an entry its entry, as adding its name
// one at a time would have made it.  False, with the table marked failed,
// when out of memory.
bool make_lazy_entries(vof_elf_strtab *tab) {
  vof_elf_strtab_expected *x = tab->expected;
  if (x == nullptr || x->lazy_count == 0) return !tab->failed;
  auto *made = static_cast<vof_elf_strtab_entry *>(
      chunk_arena_alloc(tab->table.arena, size_t{x->lazy_count} * sizeof(vof_elf_strtab_entry)));
  if (made == nullptr) {
    vof_set_error(vof_error_no_memory);
    tab->failed = true;
    return false;
  }
  bool measured = x->measured.load(std::memory_order_acquire);
  for (uint64_t slot = 1; slot < tab->count; ++slot) {
    if (tab->entries[slot] != nullptr) continue;
    uint32_t position = position_in(tab, slot) - 1;
    const char *str = x->names[position];
    size_t length = measured ? x->lengths[position] : std::strlen(str) + 1;
    vof_elf_strtab_entry *entry = made++;
    entry->root.node = 0;
    entry->root.string = str;
    entry->root.hash = vof_hash_string(str);
    entry->length = int32_t(std::min<size_t>(length, 0x7fffffff));
    entry->refcount = x->lazy_refs.empty() ? 1 : x->lazy_refs[position];
    entry->u.index = slot;
    tab->entries[slot] = entry;
  }
  x->lazy_count = 0;
  x->lazy_refs = {};
  return true;
}

// The reference count of a slot, with or without its entry; null, with the
// table marked failed, when out of memory.
uint32_t *refcount_of(vof_elf_strtab *tab, uint64_t slot) {
  if (vof_elf_strtab_entry *e = tab->entries[slot]) return &e->refcount;
  vof_elf_strtab_expected *x = tab->expected;
  if (x->lazy_refs.empty()) {
    try {
      x->lazy_refs.assign(x->names.size(), 1);
    } catch (const std::bad_alloc &) {
      vof_set_error(vof_error_no_memory);
      tab->failed = true;
      return nullptr;
    }
  }
  return &x->lazy_refs[position_in(tab, slot) - 1];
}

// Puts the strings added once into the hash chains, so that a lookup of
// any text finds them; each slot's entry is replaced by its chained copy.
bool chain_added_once(vof_elf_strtab *tab) {
  if (!make_lazy_entries(tab) || !size_buckets(tab)) return false;
  for (uint64_t i = tab->unchained_from; i < tab->count; ++i) {
    vof_elf_strtab_entry *e = tab->entries[i];
    if (e->root.node != 0) continue;
    auto *chained = reinterpret_cast<vof_elf_strtab_entry *>(
        vof_hash_insert(&tab->table, e->root.string, e->root.hash));
    if (chained == nullptr) return false;
    chained->length = e->length;
    chained->refcount = e->refcount;
    chained->u = e->u;
    tab->entries[i] = chained;
  }
  tab->unchained_from = 0;
  return true;
}

}  // namespace

uint64_t vof_elf_strtab_add(vof_elf_strtab *tab, const char *str, bool copy) {
  if (*str == '\0') return 0;
  VOF_ASSERT(tab->final_size == 0);
  if (tab->unchained_from != 0 && !chain_added_once(tab)) return no_slot;
  if (!size_buckets(tab)) return no_slot;
  auto *entry =
      reinterpret_cast<vof_elf_strtab_entry *>(vof_hash_lookup(&tab->table, str, true, copy));
  if (entry == nullptr) return no_slot;
  return take_slot(tab, entry, str);
}

namespace {

// A name that is in the table already takes its slot; a new one takes a
// slot of its own, outside the hash chains.  `position` is where the name
// was announced, or none.
uint64_t add_once_at(vof_elf_strtab *tab, const char *str, uint64_t hash, uint32_t position) {
  if (*str == '\0') return 0;
  VOF_ASSERT(tab->final_size == 0);
  vof_hash_hint(&tab->table, str, hash);
  auto *entry =
      reinterpret_cast<vof_elf_strtab_entry *>(vof_hash_lookup(&tab->table, str, false, false));
  if (entry != nullptr) return take_slot(tab, entry, str);
  entry = static_cast<vof_elf_strtab_entry *>(
      vof_hash_allocate(&tab->table, sizeof(vof_elf_strtab_entry)));
  if (entry == nullptr) return no_slot;
  entry->root.node = 0;
  entry->root.string = str;
  entry->root.hash = hash;
  entry->length = 0;
  entry->refcount = 0;
  entry->u.index = 0;
  if (tab->unchained_from == 0) tab->unchained_from = tab->count;
  vof_elf_strtab_expected *x = tab->expected;
  if (x == nullptr || position == UINT32_MAX) return take_slot(tab, entry, str);
  // The helper's length, once it has measured them all.
  size_t length = x->measured.load(std::memory_order_acquire) ? x->lengths[position] : 0;
  return take_slot(tab, entry, str, length, position);
}

}  // namespace

uint64_t vof_elf_strtab_add_once(vof_elf_strtab *tab, const char *str, uint64_t hash) {
  return add_once_at(tab, str, hash, UINT32_MAX);
}

const char **vof_elf_strtab_expect(vof_elf_strtab *tab, uint32_t count, bool own_work) {
  if (!make_lazy_entries(tab)) return nullptr;
  drop_expected(tab);
  if (count == UINT32_MAX) return nullptr;
  try {
    auto x = std::make_unique<vof_elf_strtab_expected>();
    x->names.resize(count);
    // The slots taken so far stay before the names'.
    x->in_order = tab->count - 1 <= UINT32_MAX - uint64_t{count} - 1;
    if (x->in_order)
      x->lead = uint32_t(tab->count - 1);
    else
      x->slot_of.resize(count);
    x->lengths.resize(count);
    if (own_work && !make_own_work(x.get())) return nullptr;
    tab->expected = x.release();
    return tab->expected->names.data();
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

void vof_elf_strtab_expect_start(vof_elf_strtab *tab, bool use, vof_elf_tails_ahead *ahead) {
  std::unique_ptr<vof_elf_tails_ahead> taken(ahead);
  vof_elf_strtab_expected *x = tab->expected;
  if (x == nullptr) return;
  if (use) {
    try {
      // The ending signals stay with the main thread.
      ending_signals_held held;
      if (taken != nullptr) {
        x->ahead = std::move(taken);
        x->helper = std::thread(take_ahead, x);
      } else {
        x->helper = std::thread(work_out_tails, x);
      }
      return;
    } catch (const std::system_error &) {
    }
  }
  drop_expected(tab);
}

namespace {

// The helper started on the work of `a`; null, `a` gone, when no thread
// starts.
vof_elf_tails_ahead *start_ordering(std::unique_ptr<vof_elf_tails_ahead> a) {
  try {
    ending_signals_held held;
    a->helper = std::thread(order_ahead, a.get());
    return a.release();
  } catch (const std::system_error &) {
    return nullptr;
  }
}

}  // namespace

vof_elf_tails_ahead *vof_elf_tails_ahead_start(const vof_hash_node *nodes, uint32_t count) {
  try {
    auto a = std::make_unique<vof_elf_tails_ahead>();
    size_t n = count;
    a->made.resize(n);
    for (uint32_t k = 1; k <= count; ++k) a->made[k - 1] = nodes[k].string;
    // The lengths, order and shared bytes the order needs first.
    if (!make_work(a->room, &a->work, n)) return nullptr;
    return start_ordering(std::move(a));
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

vof_elf_tails_ahead *vof_elf_tails_ahead_start_early(size_t count,
                                                     std::function<void(const char **)> fill,
                                                     const char *lo, const char *hi) {
  if (count == 0 || count >= UINT32_MAX - most_late_names) return nullptr;
  try {
    auto a = std::make_unique<vof_elf_tails_ahead>();
    a->made.assign(count, nullptr);
    a->early_count = count;
    a->fill = std::move(fill);
    a->lo = lo;
    a->hi = hi;
    size_t most = count + most_late_names;
    if (!make_work(a->room, &a->work, most)) return nullptr;
    a->room.reset(static_cast<char *>(std::malloc(early_room_per_text * most)));
    if (!a->room) return nullptr;
    return start_ordering(std::move(a));
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

void vof_elf_tails_ahead_names_taken(vof_elf_tails_ahead *ahead) {
  std::unique_lock<std::mutex> hold(ahead->lock);
  ahead->told.wait(hold, [ahead] { return ahead->names_taken; });
}

bool vof_elf_tails_ahead_is_early(const vof_elf_tails_ahead *ahead) {
  return static_cast<bool>(ahead->fill);
}

bool vof_elf_tails_ahead_final_names(vof_elf_tails_ahead *ahead, const vof_hash_node *nodes,
                                     uint32_t count) {
  try {
    ahead->final_made.resize(count);
    for (uint32_t k = 1; k <= count; ++k) ahead->final_made[k - 1] = nodes[k].string;
    return true;
  } catch (const std::bad_alloc &) {
    return false;
  }
}

void vof_elf_tails_ahead_place(vof_elf_tails_ahead *ahead, const uint32_t *places) {
  // Taken now, after the chains' own work is given back.
  size_t n = ahead->fill ? ahead->final_made.size() : ahead->made.size();
  bool taken = false;
  try {
    ahead->places.reset(new uint32_t[n]);
    std::copy(places, places + n, ahead->places.get());
    ahead->work.names.assign(n, nullptr);
    ahead->work.lengths.resize(n);
    taken = true;
  } catch (const std::bad_alloc &) {
  }
  {
    std::lock_guard<std::mutex> hold(ahead->lock);
    ahead->placed = taken;
    ahead->given_up = !taken;
  }
  ahead->told.notify_all();
}

void vof_elf_tails_ahead_free(vof_elf_tails_ahead *ahead) { delete ahead; }

uint64_t vof_elf_strtab_add_expected(vof_elf_strtab *tab, const char *str, uint64_t hash,
                                     uint32_t position) {
  vof_elf_strtab_expected *x = tab->expected;
  if (x == nullptr || position >= x->names.size() || x->names[position] != str)
    position = UINT32_MAX;
  return add_once_at(tab, str, hash, position);
}

size_t vof_elf_strtab_add_expected_nodes(vof_elf_strtab *tab, const vof_hash_node *nodes,
                                         const uint32_t *numbers, size_t count, uint32_t *slots) {
  vof_elf_strtab_expected *x = tab->expected;
  // One at a time unless each new name can have its slot straight away:
  // a string already in the chains is found by a lookup, and one from a
  // table without any is not.
  auto one = [&](size_t i) {
    const vof_hash_node &node = nodes[numbers[i]];
    uint64_t slot = vof_elf_strtab_add_expected(tab, node.string, node.hash, numbers[i] - 1);
    if (slot == no_slot) return false;
    if (slot > UINT32_MAX) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
    slots[i] = uint32_t(slot);
    return true;
  };
  // A few strings in the chains (a local's name, say) are told apart by
  // their hashes' bits: only a name whose bit is set is looked up.
  constexpr uint32_t few_chained = 1024;
  constexpr unsigned chained_bits_log2 = 14;
  auto chained_bit = [](uint64_t hash) {
    return size_t((hash * 0x9e3779b97f4a7c15ull) >> (64 - chained_bits_log2));
  };
  std::unique_ptr<uint64_t[]> chained;
  // The slots were planned for the names alone: those taken before them
  // may need more, once for all the names.
  if (x != nullptr && tab->entries != nullptr && tab->capacity - tab->count < count &&
      tab->count + count <= UINT32_MAX) {
    uint64_t capacity = std::max<uint64_t>(tab->count + count, x->names.size() + 1 + x->lead);
    auto *grown = static_cast<vof_elf_strtab_entry **>(
        vof_reallocate_array(tab->entries, capacity, sizeof(vof_elf_strtab_entry *)));
    if (grown != nullptr) {
      tab->entries = grown;
      tab->capacity = capacity;
    }
  }
  bool direct = x != nullptr && tab->table.entry_count <= few_chained && tab->entries != nullptr &&
                tab->capacity - tab->count >= count && tab->count + count <= UINT32_MAX;
  if (direct && count != 0) {
    // The new names' slots take no entries (made only if the table is
    // fixed some other way than the helper's layout): their places and
    // counts are kept by position instead.
    try {
      size_t slots_wanted = std::max<size_t>(tab->count + count, x->names.size() + 1 + x->lead);
      if (!x->in_order && x->position_of.size() < tab->count + count)
        x->position_of.resize(slots_wanted);
      if (tab->table.entry_count != 0) {
        chained.reset(new uint64_t[(size_t{1} << chained_bits_log2) / 64]());
        for (uint32_t k = 1; k <= tab->table.entry_count; ++k) {
          size_t bit = chained_bit(tab->table.nodes[k].hash);
          chained[bit / 64] |= uint64_t{1} << (bit % 64);
        }
      }
    } catch (const std::bad_alloc &) {
      direct = false;
    }
  }
  if (!direct) {
    for (size_t i = 0; i < count; ++i)
      if (!one(i)) return i;
    return count;
  }
  VOF_ASSERT(tab->final_size == 0);
  bool measured = x->measured.load(std::memory_order_acquire);
  size_t announced = x->names.size();
  bool looked_up = false;
  constexpr size_t ahead = 32;
  for (size_t i = 0; i < count; ++i) {
    const vof_hash_node &node = nodes[numbers[i]];
    const char *str = node.string;
    uint32_t position = numbers[i] - 1;
    if (position >= announced || x->names[position] != str) {
      if (!one(i)) return i;
      continue;
    }
    if (chained != nullptr) {
      size_t bit = chained_bit(node.hash);
      if ((chained[bit / 64] >> (bit % 64)) & 1) {
        if (!one(i)) return i;
        continue;
      }
    }
    if (!measured && i + ahead < count) __builtin_prefetch(nodes[numbers[i + ahead]].string);
    if (measured ? x->lengths[position] == 1 : *str == '\0') {
      slots[i] = 0;
      continue;
    }
    // What a lookup that finds nothing leaves behind.
    looked_up = true;
    uint64_t slot = tab->count;
    if (tab->unchained_from == 0) tab->unchained_from = slot;
    tab->entries[tab->count++] = nullptr;
    ++x->lazy_count;
    if (!x->lazy_refs.empty()) x->lazy_refs[position] = 1;
    slots[i] = uint32_t(slot);
    note_slot(tab, slot, position);
    if (tab->failed) return i;
  }
  if (looked_up) tab->table.hinted_key = nullptr;
  return count;
}

void vof_elf_strtab_addref(vof_elf_strtab *tab, uint64_t slot) {
  if (slot == 0 || slot == no_slot) return;
  VOF_ASSERT(tab->final_size == 0);
  if (!slot_ok(tab, slot)) return;
  if (uint32_t *refcount = refcount_of(tab, slot)) ++*refcount;
}

void vof_elf_strtab_delref(vof_elf_strtab *tab, uint64_t slot) {
  if (slot == 0 || slot == no_slot) return;
  VOF_ASSERT(tab->final_size == 0);
  if (!slot_ok(tab, slot)) return;
  uint32_t *refcount = refcount_of(tab, slot);
  if (refcount == nullptr) return;
  VOF_ASSERT(*refcount > 0);
  if (--*refcount == 0 && tab->expected != nullptr) tab->expected->counts_changed = true;
}

unsigned vof_elf_strtab_refcount(vof_elf_strtab *tab, uint64_t slot) {
  if (!slot_ok(tab, slot) || slot == 0) return 0;
  uint32_t *refcount = refcount_of(tab, slot);
  return refcount != nullptr ? *refcount : 0;
}

void vof_elf_strtab_clear_all_refs(vof_elf_strtab *tab) {
  if (!make_lazy_entries(tab)) return;
  for (uint64_t i = 1; i < tab->count; ++i) tab->entries[i]->refcount = 0;
  if (tab->expected != nullptr) tab->expected->counts_changed = true;
}

vof_elf_strtab_saved_counts *vof_elf_strtab_save(vof_elf_strtab *tab) {
  if (!make_lazy_entries(tab)) return nullptr;
  auto *save = static_cast<vof_elf_strtab_saved_counts *>(
      vof_allocate(sizeof(vof_elf_strtab_saved_counts) + tab->count * sizeof(uint32_t)));
  if (save == nullptr) return nullptr;
  save->count = tab->count;
  for (uint64_t i = 1; i < tab->count; ++i) save->refcount[i] = tab->entries[i]->refcount;
  return save;
}

void vof_elf_strtab_restore(vof_elf_strtab *tab, const vof_elf_strtab_saved_counts *save) {
  VOF_ASSERT(tab->final_size == 0);
  uint64_t curr = tab->count;
  uint64_t count = save->count;
  if (count > curr) {
    VOF_FAIL();
    return;
  }
  if (!make_lazy_entries(tab)) return;
  tab->count = count;
  if (tab->unchained_from >= count) tab->unchained_from = 0;
  for (uint64_t i = 1; i < count; ++i) tab->entries[i]->refcount = save->refcount[i];
  for (uint64_t i = count; i < curr; ++i) {
    tab->entries[i]->length = 0;
    tab->entries[i]->refcount = 0;
  }
  // A slot given up no longer holds its announced name.
  if (vof_elf_strtab_expected *x = tab->expected) {
    x->counts_changed = true;
    for (uint64_t i = count; !x->in_order && i < std::min<uint64_t>(curr, x->position_of.size());
         ++i)
      if (x->position_of[i] != 0) {
        x->slot_of[x->position_of[i] - 1] = 0;
        x->position_of[i] = 0;
      }
  }
}

uint64_t vof_elf_strtab_size(const vof_elf_strtab *tab) {
  return tab->final_size != 0 ? tab->final_size : tab->count;
}

uint64_t vof_elf_strtab_count(const vof_elf_strtab *tab) { return tab->count; }

namespace {

// Whether `container` (its length with the zero), the last string before
// `text` in tail order that keeps its bytes, holds `text` (`len` with the
// zero) as its tail.
bool held_by(const char *container, int32_t container_length, const char *text, int32_t len) {
  return container_length > len &&
         std::memcmp(container + container_length - len, text, size_t(len) - 1) == 0;
}

// Sorts every referenced string by its tail and stores each tail inside
// the string that follows it.
void share_tails(vof_elf_strtab *tab) {
  // Sorting and tail sharing only save space: without memory for the array
  // every string simply gets its own bytes.
  auto **array = static_cast<vof_elf_strtab_entry **>(
      vof_allocate_array(tab->count, sizeof(vof_elf_strtab_entry *)));
  size_t collected = 0;
  for (uint64_t i = 1; i < tab->count; ++i) {
    vof_elf_strtab_entry *e = tab->entries[i];
    if (e->refcount == 0) {
      e->length = 0;
      continue;
    }
    if (array != nullptr) {
      e->length--;
      array[collected++] = e;
    }
  }
  if (collected != 0 && !sort_by_tails(array, collected)) {
    for (size_t i = 0; i < collected; ++i) array[i]->length++;
    collected = 0;
  }
  if (collected != 0) {
    vof_elf_strtab_entry *container = array[collected - 1];
    container->length++;
    // The sorted entries and their texts lie anywhere: fetched some way
    // ahead, the entry first, its text once the entry is at hand.
    constexpr size_t ahead = 32;
    for (size_t i = collected - 1; i-- > 0;) {
      if (i >= ahead) __builtin_prefetch(array[i - ahead]);
      if (i >= ahead / 2) __builtin_prefetch(array[i - ahead / 2]->root.string);
      vof_elf_strtab_entry *e = array[i];
      int32_t len = ++e->length;
      if (held_by(container->root.string, container->length, e->root.string, len)) {
        e->u.suffix = container;
        e->length = -len;
      } else {
        container = e;
      }
    }
  }
  std::free(array);
}

// Reversed-byte order, as vof_order_by_tails gives it.
bool tail_less(const char *a, size_t la, const char *b, size_t lb) {
  for (size_t n = std::min(la, lb), i = 1; i <= n; ++i) {
    auto ca = static_cast<unsigned char>(a[la - i]);
    auto cb = static_cast<unsigned char>(b[lb - i]);
    if (ca != cb) return ca < cb;
  }
  return la < lb;
}

// share_tails with the announced names in the helper's order, the few
// other strings put among them: the same order, so the same bytes.  False,
// with nothing changed but unreferenced strings emptied, when the helper
// failed or too many other strings came.
bool share_tails_expected(vof_elf_strtab *tab) {
  vof_elf_strtab_expected *x = tab->expected;
  // Joined already when its layout did not serve.
  if (x->helper.joinable()) x->helper.join();
  if (x->failed || tab->count <= 1) return false;
  size_t n = x->names.size();
  // Per position, the length (with the zero) of the referenced string it
  // gave, 0 for none: the walk below reads these rather than the entries.
  std::vector<int32_t> live;
  std::vector<vof_elf_strtab_entry *> others;
  size_t announced = 0;
  try {
    live.assign(n, 0);
    for (uint64_t i = 1; i < tab->count; ++i) {
      vof_elf_strtab_entry *e = tab->entries[i];
      if (e->refcount == 0) {
        e->length = 0;
      } else if (uint32_t p = position_in(tab, i); p != 0) {
        live[p - 1] = e->length;
        ++announced;
      } else {
        others.push_back(e);
      }
    }
  } catch (const std::bad_alloc &) {
    return false;
  }
  // Each other string costs a search among the announced ones.
  if (announced == 0 || others.size() > announced / 16) return false;
  for (vof_elf_strtab_entry *e : others) e->length--;
  if (!others.empty() && !sort_by_tails(others.data(), others.size())) {
    for (vof_elf_strtab_entry *e : others) e->length++;
    return false;
  }
  // Where each other string goes among all announced names.
  const uint32_t *order = x->order;
  std::vector<size_t> before;
  try {
    before.reserve(others.size());
  } catch (const std::bad_alloc &) {
    for (vof_elf_strtab_entry *e : others) e->length++;
    return false;
  }
  for (vof_elf_strtab_entry *o : others) {
    size_t lo = before.empty() ? 0 : before.back(), hi = n;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      uint32_t p = order[mid];
      if (tail_less(x->names[p], x->lengths[p] - 1, o->root.string, size_t(o->length)))
        lo = mid + 1;
      else
        hi = mid;
    }
    before.push_back(lo);
    o->length++;
  }
  // Walked back from the end of the order as share_tails walks its array;
  // between two announced names the bytes they end alike with are the
  // least of those of the neighbours in between.  An announced string's
  // entry is visited only when it turns out to be a tail or to hold one.
  struct held {
    vof_elf_strtab_entry *entry;
    uint32_t position;  // when `entry` is not looked up yet
    int32_t length;
  };
  bool have_container = false;
  held container{};
  bool after_announced = false;
  uint32_t alike = UINT32_MAX;
  auto text_of = [&](const held &h) {
    return h.entry != nullptr ? h.entry->root.string : x->names[h.position];
  };
  auto entry_of = [&](held &h) {
    if (h.entry == nullptr) h.entry = tab->entries[slot_for(tab, h.position)];
    return h.entry;
  };
  auto place = [&](held e, bool is_announced) {
    int32_t len = e.length;
    bool tail = false;
    if (have_container) {
      if (is_announced && after_announced)
        tail = alike >= uint32_t(len - 1);
      else
        tail = held_by(text_of(container), container.length, text_of(e), len);
    }
    if (tail) {
      vof_elf_strtab_entry *te = entry_of(e);
      te->u.suffix = entry_of(container);
      te->length = -len;
    } else {
      container = e;
      have_container = true;
    }
    after_announced = is_announced;
    alike = UINT32_MAX;
  };
  size_t left = others.size();
  constexpr size_t ahead = 16;
  for (size_t j = n; j-- > 0;) {
    if (j >= ahead) __builtin_prefetch(&live[order[j - ahead]]);
    while (left != 0 && before[left - 1] > j) {
      vof_elf_strtab_entry *o = others[--left];
      place({o, 0, o->length}, false);
    }
    alike = std::min(alike, x->shared[j]);
    uint32_t p = order[j];
    if (live[p] != 0) place({nullptr, p, live[p]}, true);
  }
  while (left != 0) {
    vof_elf_strtab_entry *o = others[--left];
    place({o, 0, o->length}, false);
  }
  return true;
}

// Fixes the table from the helper's layout when the strings are what it was
// made for.  The entries are then left as they were: offsets and bytes come
// from the names' places.
// Whether the last `tail` bytes (with the zero) of `text` (`length` with
// the zero) are those of `tail_text`.
bool ends_with(const char *text, uint32_t length, const char *tail_text, uint32_t tail) {
  return tail <= length && std::memcmp(text + length - tail, tail_text, tail - 1) == 0;
}

// The lead's offsets beside the helper's layout, when each of its strings
// leaves that layout as it is: none is the tail of another, no name is its
// tail, and it either keeps its bytes, before the names', or is the tail of
// the name after it in the tail order (so of that name's container), as
// share_tails_expected would find.  False otherwise.
bool lay_out_lead(vof_elf_strtab *tab) {
  vof_elf_strtab_expected *x = tab->expected;
  const uint32_t lead = x->lead;
  if (lead == 0) return true;
  // Each costs a search of the order and a look at every other.
  constexpr uint32_t most_lead = 64;
  if (lead > most_lead) return false;
  const size_t n = x->names.size();
  const uint32_t *order = x->order;
  const uint32_t *lengths = x->lengths.data();
  for (uint32_t s = 1; s <= lead; ++s) {
    const vof_elf_strtab_entry *e = tab->entries[s];
    if (e == nullptr || e->refcount == 0 || e->length <= 1) return false;
    for (uint32_t t = 1; t <= lead; ++t)
      if (t != s && ends_with(tab->entries[t]->root.string, uint32_t(tab->entries[t]->length),
                              e->root.string, uint32_t(e->length)))
        return false;
  }
  std::vector<uint32_t> tail_of(lead + 1, UINT32_MAX);  // the name a lead string ends
  for (uint32_t s = 1; s <= lead; ++s) {
    const char *text = tab->entries[s]->root.string;
    const uint32_t length = uint32_t(tab->entries[s]->length);
    size_t lo = 0, hi = n;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      uint32_t p = order[mid];
      if (tail_less(x->names[p], lengths[p] - 1, text, length - 1))
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo > 0 && ends_with(text, length, x->names[order[lo - 1]], lengths[order[lo - 1]]))
      return false;
    if (lo < n && ends_with(x->names[order[lo]], lengths[order[lo]], text, length)) {
      if (lengths[order[lo]] == length) return false;
      tail_of[s] = order[lo];
    }
  }
  uint64_t at = 1;
  x->lead_offset.assign(lead, 0);
  for (uint32_t s = 1; s <= lead; ++s)
    if (tail_of[s] == UINT32_MAX) {
      x->lead_offset[s - 1] = at;
      at += uint64_t(tab->entries[s]->length);
    }
  x->lead_bytes = at - 1;
  if (x->laid_out_size + x->lead_bytes > UINT32_MAX) return false;
  for (uint32_t s = 1; s <= lead; ++s)
    if (uint32_t p = tail_of[s]; p != UINT32_MAX)
      x->lead_offset[s - 1] =
          x->lead_bytes + x->offset[p] + lengths[p] - uint64_t(tab->entries[s]->length);
  return true;
}

bool fix_as_laid_out(vof_elf_strtab *tab) {
  vof_elf_strtab_expected *x = tab->expected;
  size_t n = x->names.size();
  if (x->counts_changed || n == 0 || !x->in_order || x->in_place != n ||
      tab->count != n + 1 + x->lead)
    return false;
  if (x->laid_out) return true;
  if (x->helper.joinable()) x->helper.join();
  if (x->failed || !x->helper_laid_out) return false;
  try {
    if (!lay_out_lead(tab)) return false;
  } catch (const std::bad_alloc &) {
    return false;
  }
  tab->final_size = x->laid_out_size + x->lead_bytes;
  x->laid_out = true;
  x->slot_of = {};
  x->position_of = {};
  return true;
}

}  // namespace

void vof_elf_strtab_finalize(vof_elf_strtab *tab) {
  if (tab->expected != nullptr && fix_as_laid_out(tab)) return;
  if (!make_lazy_entries(tab)) {
    // Neither offsets nor bytes: the table is not written.
    tab->final_size = 1;
    return;
  }
  if (tab->expected == nullptr || !share_tails_expected(tab)) share_tails(tab);
  drop_expected(tab);

  uint64_t size = 1;
  for (uint64_t i = 1; i < tab->count; ++i) {
    vof_elf_strtab_entry *e = tab->entries[i];
    if (e->refcount != 0 && e->length > 0) {
      e->u.index = size;
      size += uint64_t(e->length);
    }
  }
  tab->final_size = size;
  for (uint64_t i = 1; i < tab->count; ++i) {
    vof_elf_strtab_entry *e = tab->entries[i];
    if (e->refcount != 0 && e->length < 0) {
      vof_elf_strtab_entry *c = e->u.suffix;
      e->u.index = c->u.index + uint64_t(c->length) + uint64_t(int64_t(e->length));
    }
  }
}

uint64_t vof_elf_strtab_offset(vof_elf_strtab *tab, uint64_t slot) {
  if (slot == 0 || tab->failed) return 0;
  VOF_ASSERT(tab->final_size != 0);
  if (!slot_ok(tab, slot)) return 0;
  if (vof_elf_strtab_expected *x = tab->expected; x != nullptr && x->laid_out)
    return slot <= x->lead ? x->lead_offset[slot - 1]
                           : x->lead_bytes + x->offset[slot - 1 - x->lead];
  vof_elf_strtab_entry *e = tab->entries[slot];
  // A string that was not referenced when the table was fixed has no bytes.
  if (e->length == 0) {
    VOF_FAIL();
    return 0;
  }
  VOF_ASSERT(e->refcount > 0);
  e->refcount--;
  return e->u.index;
}

const uint32_t *vof_elf_strtab_laid_out_offsets(const vof_elf_strtab *tab) {
  // With a lead its strings come first and the array's offsets are past them.
  if (tab->failed || tab->expected == nullptr || !tab->expected->laid_out ||
      tab->expected->lead != 0)
    return nullptr;
  return tab->expected->offset;
}

const char *vof_elf_strtab_str(vof_elf_strtab *tab, uint64_t slot, uint64_t *offset) {
  if (slot == 0 || tab->failed) return nullptr;
  VOF_ASSERT(tab->final_size != 0);
  if (!slot_ok(tab, slot)) return nullptr;
  if (vof_elf_strtab_expected *x = tab->expected; x != nullptr && x->laid_out && slot > x->lead) {
    if (offset != nullptr) *offset = x->lead_bytes + x->offset[slot - 1 - x->lead];
    return x->names[slot - 1 - x->lead];
  }
  if (tab->expected != nullptr && tab->expected->laid_out) {
    if (offset != nullptr) *offset = tab->expected->lead_offset[slot - 1];
    return tab->entries[slot]->root.string;
  }
  if (offset != nullptr) *offset = tab->entries[slot]->u.index;
  return tab->entries[slot]->root.string;
}

bool vof_elf_strtab_emit(vof *file, vof_elf_strtab *tab) {
  if (tab->failed) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  // Written a block at a time: a table of many names would otherwise be
  // copied whole once more just before it is written.
  constexpr size_t block = size_t{1} << 20;
  std::string bytes(1, '\0');
  bytes.reserve(std::min<uint64_t>(tab->final_size, block));
  uint64_t written = 0;
  auto flush = [&] {
    if (bytes.empty()) return true;
    if (vof_write_bytes(bytes.data(), int64_t(bytes.size()), file) != int64_t(bytes.size()))
      return false;
    written += bytes.size();
    bytes.clear();
    return true;
  };
  // Laid out by the helper: the names that keep their bytes, in slot order,
  // a batch of positions at a time put together on several threads (the
  // names lie anywhere).
  if (vof_elf_strtab_expected *x = tab->expected; x != nullptr && x->laid_out) {
    // The lead's strings that keep their bytes come first.
    for (uint32_t s = 1; s <= x->lead; ++s)
      if (x->lead_offset[s - 1] <= x->lead_bytes)
        bytes.append(tab->entries[s]->root.string, size_t(tab->entries[s]->length));
    if (!flush()) return false;
    size_t n = x->names.size();
    constexpr size_t batch = size_t{1} << 18;
    // Every byte is written before the batch goes out: not cleared.
    std::unique_ptr<char[]> image;
    size_t image_size = 0;
    for (size_t from = 0; from < n; from += batch) {
      size_t count = std::min(batch, n - from);
      // The layout's offsets place each name that keeps its bytes; the
      // batch's bytes run from its first such name to the end of its last.
      size_t first_kept = from, last_kept = from + count;
      while (first_kept < from + count && x->container[first_kept] != first_kept) ++first_kept;
      if (first_kept == from + count) continue;
      while (x->container[last_kept - 1] != last_kept - 1) --last_kept;
      const uint64_t base = x->offset[first_kept];
      const size_t size = size_t(x->offset[last_kept - 1] + x->lengths[last_kept - 1] - base);
      if (size > image_size) {
        image.reset(new char[size]);
        image_size = size;
      }
      size_t chunks = std::clamp<size_t>(count / lay_out_grain, 1, vof_worker_count());
      auto bound = [&](size_t k) { return from + vof_chunk_start(count, chunks, k); };
      vof_for_chunks(chunks, 1, [&](size_t first, size_t end_chunk) {
        constexpr size_t ahead = 32;
        for (size_t p = bound(first), end = bound(end_chunk); p < end; ++p) {
          if (p + ahead < end) __builtin_prefetch(x->names[p + ahead]);
          if (x->container[p] != p) continue;
          std::memcpy(image.get() + (x->offset[p] - base), x->names[p], x->lengths[p]);
        }
      });
      if (vof_write_bytes(image.get(), int64_t(size), file) != int64_t(size)) return false;
      written += size;
    }
    return written == tab->final_size;
  }
  // The texts lie anywhere (a linked name is read where its input holds
  // it): fetched some way ahead, the entry first, then its text.
  constexpr uint64_t ahead = 32;
  for (uint64_t i = 1; i < tab->count; ++i) {
    if (i + ahead < tab->count) __builtin_prefetch(tab->entries[i + ahead]);
    if (i + ahead / 2 < tab->count) __builtin_prefetch(tab->entries[i + ahead / 2]->root.string);
    vof_elf_strtab_entry *e = tab->entries[i];
    VOF_ASSERT(e->refcount == 0);
    if (e->length <= 0) continue;
    if (bytes.size() + size_t(e->length) > block && !flush()) return false;
    bytes.append(e->root.string, size_t(e->length));
  }
  if (!flush()) return false;
  VOF_ASSERT(written == tab->final_size);
  return true;
}

// String tables of ELF output (.strtab, .shstrtab, .dynstr): strings are
// collected with reference counts, then fixed once, with every string that is
// the tail of a longer one stored inside it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/support/tail_order.h"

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

vof_elf_strtab *vof_elf_strtab_new() { return vof_elf_strtab_new_sized(0); }

vof_elf_strtab *vof_elf_strtab_new_sized(uint32_t strings) {
  auto *tab = static_cast<vof_elf_strtab *>(vof_allocate_zeroed(sizeof(vof_elf_strtab)));
  if (tab == nullptr) return nullptr;
  bool made =
      strings == 0
          ? vof_hash_table_init(&tab->table, strtab_entry_new, sizeof(vof_elf_strtab_entry))
          : vof_hash_table_init_sized(&tab->table, strtab_entry_new, sizeof(vof_elf_strtab_entry),
                                      bucket_count_for(strings));
  if (!made) {
    std::free(tab);
    return nullptr;
  }
  tab->count = 1;
  tab->capacity = std::max<uint64_t>(first_capacity, uint64_t{strings} + 1);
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
  vof_hash_table_release(&tab->table);
  std::free(tab->entries);
  std::free(tab);
}

namespace {

// Gives a string seen for the first time (length 0) its slot.
uint64_t take_slot(vof_elf_strtab *tab, vof_elf_strtab_entry *entry, const char *str) {
  entry->refcount++;
  if (entry->length == 0) {
    size_t length = std::strlen(str) + 1;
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
  }
  return entry->u.index;
}

// Puts the strings added once into the hash chains, so that a lookup of
// any text finds them; each slot's entry is replaced by its chained copy.
bool chain_added_once(vof_elf_strtab *tab) {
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
  auto *entry =
      reinterpret_cast<vof_elf_strtab_entry *>(vof_hash_lookup(&tab->table, str, true, copy));
  if (entry == nullptr) return no_slot;
  return take_slot(tab, entry, str);
}

uint64_t vof_elf_strtab_add_once(vof_elf_strtab *tab, const char *str, uint64_t hash) {
  if (*str == '\0') return 0;
  VOF_ASSERT(tab->final_size == 0);
  vof_hash_hint(&tab->table, str, hash);
  auto *entry =
      reinterpret_cast<vof_elf_strtab_entry *>(vof_hash_lookup(&tab->table, str, false, false));
  if (entry == nullptr) {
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
  }
  return take_slot(tab, entry, str);
}

void vof_elf_strtab_addref(vof_elf_strtab *tab, uint64_t slot) {
  if (slot == 0 || slot == no_slot) return;
  VOF_ASSERT(tab->final_size == 0);
  if (slot_ok(tab, slot)) tab->entries[slot]->refcount++;
}

void vof_elf_strtab_delref(vof_elf_strtab *tab, uint64_t slot) {
  if (slot == 0 || slot == no_slot) return;
  VOF_ASSERT(tab->final_size == 0);
  if (!slot_ok(tab, slot)) return;
  VOF_ASSERT(tab->entries[slot]->refcount > 0);
  tab->entries[slot]->refcount--;
}

unsigned vof_elf_strtab_refcount(vof_elf_strtab *tab, uint64_t slot) {
  return slot_ok(tab, slot) && slot != 0 ? tab->entries[slot]->refcount : 0;
}

void vof_elf_strtab_clear_all_refs(vof_elf_strtab *tab) {
  for (uint64_t i = 1; i < tab->count; ++i) tab->entries[i]->refcount = 0;
}

vof_elf_strtab_saved_counts *vof_elf_strtab_save(vof_elf_strtab *tab) {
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
  tab->count = count;
  if (tab->unchained_from >= count) tab->unchained_from = 0;
  for (uint64_t i = 1; i < count; ++i) tab->entries[i]->refcount = save->refcount[i];
  for (uint64_t i = count; i < curr; ++i) {
    tab->entries[i]->length = 0;
    tab->entries[i]->refcount = 0;
  }
}

uint64_t vof_elf_strtab_size(const vof_elf_strtab *tab) {
  return tab->final_size != 0 ? tab->final_size : tab->count;
}

uint64_t vof_elf_strtab_count(const vof_elf_strtab *tab) { return tab->count; }

void vof_elf_strtab_finalize(vof_elf_strtab *tab) {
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
      if (container->length > len && std::memcmp(container->root.string + container->length - len,
                                                 e->root.string, size_t(len) - 1) == 0) {
        e->u.suffix = container;
        e->length = -len;
      } else {
        container = e;
      }
    }
  }
  std::free(array);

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
  if (slot == 0) return 0;
  VOF_ASSERT(tab->final_size != 0);
  if (!slot_ok(tab, slot)) return 0;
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

const char *vof_elf_strtab_str(vof_elf_strtab *tab, uint64_t slot, uint64_t *offset) {
  if (slot == 0) return nullptr;
  VOF_ASSERT(tab->final_size != 0);
  if (!slot_ok(tab, slot)) return nullptr;
  if (offset != nullptr) *offset = tab->entries[slot]->u.index;
  return tab->entries[slot]->root.string;
}

bool vof_elf_strtab_emit(vof *file, vof_elf_strtab *tab) {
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

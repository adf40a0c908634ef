// The identifier table: one node per distinct spelling, found by open
// addressing with double hashing over a power-of-two slot array, and the
// preprocessor's own identifiers (directive names, special identifiers).
#include <cmath>
#include <cstring>

#include "libcpp/internal.h"

namespace {

// Interns spellings so that, until a purge, equal text yields the same node pointer. A lookup
// hashes the bytes, probes the slot array and, when asked to insert, takes a node and a copy of
// the text from block storage that stays in place. Growth rebuilds only the slot array, so node
// pointers survive it. The functions that take a preprocessor work through pfile->table, which
// _cpp_setup_identifier_table must have set.
constexpr size_t node_block = 512;

// What a purged slot holds: probes pass over it, insertions may reuse it.
const cpp_ident deleted_marker{};
cpp_ident *const deleted = const_cast<cpp_ident *>(&deleted_marker);

bool live(const cpp_ident *node) { return node != nullptr && node != deleted; }

constexpr size_t spelling_block = 16 * 1024;

// node_room counts the unused nodes of the newest block: with 512 left the index is 0, with 1 left
// it is 511. Blocks are value-initialized, so fields the caller does not set start as zero.
cpp_ident *new_node(cpp_ident_table *table) {
  if (table->node_room == 0) {
    table->node_blocks.emplace_back(new cpp_ident[node_block]());
    table->node_room = node_block;
  }
  cpp_ident *node = &table->node_blocks.back()[node_block - table->node_room];
  table->node_room--;
  return node;
}

// If n bytes and the NUL do not fit, the rest of the current block is given up. A 20000-byte
// spelling gets a block of exactly 20001 bytes, so the next copy starts another block.
const unsigned char *copy_spelling(cpp_ident_table *table, const unsigned char *s, size_t n) {
  if (n + 1 > table->spelling_room) {
    size_t size = n + 1 > spelling_block ? n + 1 : spelling_block;
    table->spelling_blocks.emplace_back(new unsigned char[size]);
    table->spelling_next = table->spelling_blocks.back().get();
    table->spelling_room = size;
  }
  unsigned char *copy = table->spelling_next;
  memcpy(copy, s, n);
  copy[n] = '\0';
  table->spelling_next += n + 1;
  table->spelling_room -= n + 1;
  return copy;
}

// Index and step both depend on the mask, so each live node is placed afresh. Purged markers are
// left behind.
void grow_table(cpp_ident_table *table) {
  std::vector<cpp_ident *> old = std::move(table->slots);
  size_t size = old.size() * 2;
  table->slots.assign(size, nullptr);
  size_t mask = size - 1;
  for (cpp_ident *node : old) {
    if (!live(node)) continue;
    size_t index = node->hash & mask;
    // An odd step shares no factor with a power-of-two size, so a probe reaches every slot. With 8
    // slots and hash 11, index and step are both 3, giving 3, 6, 1, 4, 7, 2, 5, 0. Lookup must use
    // the same formula.
    size_t step = ((node->hash * 17) & mask) | 1;
    while (table->slots[index] != nullptr) index = (index + step) & mask;
    table->slots[index] = node;
  }
}

}  // namespace

cpp_ident_table *ident_table_create(unsigned order) {
  cpp_ident_table *table = new cpp_ident_table();
  table->slots.assign(size_t(1) << order, nullptr);
  return table;
}

void ident_table_delete(cpp_ident_table *table) { delete table; }

cpp_ident *ident_table_lookup(cpp_ident_table *table, const unsigned char *spelling, size_t length,
                              bool insert) {
  uint32_t r = 0;
  for (size_t i = 0; i < length; i++) r = ident_hash_step(r, spelling[i]);
  return ident_table_lookup_hashed(table, spelling, length, ident_hash_finish(r, length), insert);
}

// The hash must be the one ident_table_lookup computes for these bytes; a different one would miss
// the existing node and, with insert, add a second for the same spelling.
cpp_ident *ident_table_lookup_hashed(cpp_ident_table *table, const unsigned char *spelling,
                                     size_t length, uint32_t hash, bool insert) {
  table->searches++;
  size_t mask = table->slots.size() - 1;
  size_t index = hash & mask;
  size_t step = ((hash * 17) & mask) | 1;
  // Remember the first purged slot but keep probing: the spelling may lie further along, and only
  // an empty slot proves it absent.
  size_t first_deleted = SIZE_MAX;
  for (;;) {
    cpp_ident *node = table->slots[index];
    if (node == nullptr) break;
    if (node == deleted) {
      if (first_deleted == SIZE_MAX) first_deleted = index;
    } else if (node->hash == hash && node->length == length &&
               memcmp(node->spelling, spelling, length) == 0) {
      return node;
    }
    table->collisions++;
    index = (index + step) & mask;
  }
  if (!insert) return nullptr;
  if (first_deleted != SIZE_MAX) index = first_deleted;
  cpp_ident *node = new_node(table);
  node->spelling = copy_spelling(table, spelling, length);
  node->length = uint32_t(length);
  node->hash = hash;
  // Stored before the load check so that growth carries the new node over. With 8192 slots, the
  // table doubles when entries reaches 6144.
  table->slots[index] = node;
  // Grow at three quarters full.
  if (++table->entries * 4 >= table->slots.size() * 3) grow_table(table);
  return node;
}

// A callback returning 0 ends the walk. It must not insert identifiers, since growth replaces the
// array being walked.
void ident_table_each(cpp_ident_table *table, int (*fn)(cpp_preprocessor *, cpp_ident *, void *),
                      void *data) {
  for (cpp_ident *node : table->slots)
    if (live(node) && fn(table->pfile, node, data) == 0) return;
}

// Here a nonzero return removes the node. The slot gets the marker rather than null, which would
// cut off probe chains running through it. The entries count is not lowered, so purged slots still
// count towards growth.
void ident_table_purge(cpp_ident_table *table, int (*fn)(cpp_preprocessor *, cpp_ident *, void *),
                       void *data) {
  for (cpp_ident *&node : table->slots)
    if (live(node) && fn(table->pfile, node, data) != 0) node = deleted;
}

// Only the slot pointers are copied, so the nodes must stay alive while the table uses them, and
// must sit where this file's probe formula finds them. With owns, the array must come from malloc;
// on a false return it is not freed.
bool ident_table_load(cpp_ident_table *table, cpp_ident **slots, uint32_t slot_count,
                      uint32_t entries, bool owns) {
  if (slot_count == 0 || (slot_count & (slot_count - 1)) != 0 || entries > slot_count) return false;
  table->slots.assign(slots, slots + slot_count);
  table->entries = entries;
  if (owns) free(slots);
  return true;
}

void ident_table_dump_statistics(cpp_ident_table *table) {
  unsigned long nodes = 0, purged = 0, total = 0, longest = 0;
  double squares = 0;
  for (cpp_ident *node : table->slots) {
    if (node == deleted) purged++;
    if (!live(node)) continue;
    nodes++;
    total += node->length;
    squares += double(node->length) * node->length;
    if (node->length > longest) longest = node->length;
  }
  // This and unit must share thresholds: 10239 prints unscaled, 20000 as 19k.
  auto scale = [](unsigned long x) {
    return x < 10 * 1024 ? x : x < 10 * 1024 * 1024 ? x / 1024 : x / (1024 * 1024);
  };
  auto unit = [](unsigned long x) {
    return x < 10 * 1024 ? ' ' : x < 10 * 1024 * 1024 ? 'k' : 'M';
  };
  unsigned long entries = table->entries;
  unsigned long overhead = table->spelling_blocks.size() * spelling_block;
  overhead = overhead > total ? overhead - total : 0;
  fprintf(stderr, "\nString pool\nentries\t\t%lu\n", entries);
  fprintf(stderr, "identifiers\t%lu (%.2f%%)\n", nodes, entries ? nodes * 100.0 / entries : 0.0);
  fprintf(stderr, "slots\t\t%lu\n", (unsigned long)table->slots.size());
  fprintf(stderr, "deleted\t\t%lu\n", purged);
  fprintf(stderr, "bytes\t\t%lu%c (%lu%c overhead)\n", scale(total), unit(total), scale(overhead),
          unit(overhead));
  unsigned long slot_bytes = table->slots.size() * sizeof(void *);
  fprintf(stderr, "table size\t%lu%c\n", scale(slot_bytes), unit(slot_bytes));
  fprintf(stderr, "coll/search\t%.4f\n",
          table->searches ? double(table->collisions) / table->searches : 0.0);
  fprintf(stderr, "ins/search\t%.4f\n", table->searches ? double(entries) / table->searches : 0.0);
  double mean = entries ? double(total) / entries : 0.0;
  // Lengths 3 and 5 give 17 - 16 = 1. Rounding can leave a value just below zero, hence the test
  // before sqrt.
  double variance = entries ? squares / entries - mean * mean : 0.0;
  fprintf(stderr, "avg. entry\t%.2f bytes (+/- %.2f)\n", mean,
          variance > 0 ? std::sqrt(variance) : 0.0);
  fprintf(stderr, "longest entry\t%lu\n", longest);
}

// A table made here is marked as owned, so _cpp_drop_identifier_table deletes it; one passed in is
// left to the caller.
void _cpp_setup_identifier_table(cpp_preprocessor *pfile, cpp_ident_table *table) {
  if (table == nullptr) {
    table = ident_table_create(13);
    pfile->owns_table = true;
  }
  table->pfile = pfile;
  // Must come before the calls below, because interning goes through pfile->table.
  pfile->table = table;
  _cpp_init_directive_names(pfile);
  _cpp_register_builtin_pragmas(pfile);
  pfile->spec_defined = _cpp_intern_identifier(pfile, "defined");
  pfile->spec_true = _cpp_intern_identifier(pfile, "true");
  pfile->spec_false = _cpp_intern_identifier(pfile, "false");
  pfile->spec_va_args = _cpp_intern_identifier(pfile, "__VA_ARGS__");
  pfile->spec_va_args->flags |= ID_CHECK_ON_LEX;
  pfile->spec_has_include = _cpp_intern_identifier(pfile, "__has_include__");
  pfile->spec_has_include_next = _cpp_intern_identifier(pfile, "__has_include_next__");
}

cpp_ident *_cpp_intern_identifier(cpp_preprocessor *pfile, const char *spelling) {
  return ident_table_lookup(pfile->table, reinterpret_cast<const unsigned char *>(spelling),
                            strlen(spelling), true);
}

void _cpp_drop_identifier_table(cpp_preprocessor *pfile) {
  if (pfile->owns_table) ident_table_delete(pfile->table);
  pfile->table = nullptr;
}

// Inserts an absent spelling, so the result is never null; cpp_is_defined_name asks without
// inserting.
cpp_ident *cpp_find_identifier(cpp_preprocessor *pfile, const unsigned char *s, size_t len) {
  return ident_table_lookup(pfile->table, s, len, true);
}

bool cpp_is_defined_name(cpp_preprocessor *pfile, const unsigned char *spelling, size_t length) {
  cpp_ident *node = ident_table_lookup(pfile->table, spelling, length, false);
  return node != nullptr && node->kind == IDK_MACRO;
}

void cpp_each_identifier(cpp_preprocessor *pfile,
                         int (*fn)(cpp_preprocessor *, cpp_ident *, void *), void *data) {
  ident_table_each(pfile->table, fn, data);
}

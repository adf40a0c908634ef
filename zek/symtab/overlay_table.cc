// The inferior's overlay table, read from its memory and cached.
#include "zek/symtab/overlay_table.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/inferior/target_access.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"

namespace {

// The cached copy of the inferior's table.
struct overlay_table_cache {
  // Filled by read_whole_table, and rewritten one entry at a time by read_overlay_table_update.
  std::vector<uint32_t> words;  // four per entry: run address, size, load address, mapped
  // Where the words were read from; an update compares it with the present address of _ovly_table
  // before it uses them.
  uint64_t address = 0;
  bool valid = false;
};
overlay_table_cache &table_cache() {
  static overlay_table_cache cache;
  return cache;
}

enum { ovly_vma, ovly_size, ovly_lma, ovly_mapped };

// Puts the word together most significant byte first in either byte order and keeps its low 32
// bits. A little-endian 34 12 00 00 is walked from index 3 down to 0 and gives 0x1234. The buffer
// limits SIZE to 8.
uint32_t read_target_word(uint64_t address, int size, int byte_order) {
  uint8_t bytes[8] = {};
  read_memory_or_error(address, bytes, static_cast<size_t>(size));
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) {
    int at = byte_order == ZEKARCH_BIG ? i : size - 1 - i;
    value = (value << 8) | bytes[at];
  }
  return static_cast<uint32_t>(value);
}

bound_minimal_symbol overlay_symbol(const char *name, const char *what) {
  bound_minimal_symbol found = lookup_minimal_symbol_by_name(name);
  if (!found.minsym)
    raise_error(
        "Error reading inferior's overlay table: couldn't find `%s' %s\nin inferior.  "
        "Use `overlay manual' mode.",
        name, what);
  return found;
}

void read_whole_table() {
  overlay_table_cache &cache = table_cache();
  // Emptied first and marked valid at the very end: if a symbol is missing or a read raises an
  // error, the next update starts over with the whole table.
  cache = overlay_table_cache{};
  bound_minimal_symbol count_sym = overlay_symbol("_novlys", "variable");
  bound_minimal_symbol table_sym = overlay_symbol("_ovly_table", "array");
  zekarch *arch = table_sym.of->arch ? table_sym.of->arch : current_architecture();
  int word = arch ? zekarch_long_bit(arch) / 8 : 4;
  int order = arch ? zekarch_byte_order(arch) : ZEKARCH_BIG;
  // The count is read as four bytes whatever the width of the target's long, which the table's own
  // words follow.
  uint32_t count = read_target_word(get_msymbol_address(count_sym.of, count_sym.minsym), 4, order);
  uint64_t table = get_msymbol_address(table_sym.of, table_sym.minsym);
  // The count is inferior memory: an array of known size holds no more
  // entries than fit in it, and words are read one by one so that a stray
  // count stops at the first unreadable word instead of one allocation.
  const minimal_symbol *array = table_sym.minsym;
  // With 4-byte words an entry takes 16 bytes, so a 64-byte array limits the count to 4.
  if (array->has_size && word > 0)
    count = static_cast<uint32_t>(std::min<uint64_t>(count, array->size / (4 * uint64_t(word))));
  for (uint64_t i = 0; i < uint64_t{count} * 4; ++i)
    cache.words.push_back(read_target_word(table + i * static_cast<uint64_t>(word), word, order));
  cache.address = table;
  cache.valid = true;
}

// Overlays share run addresses, so the load address is needed to tell entries apart. Both are cut
// to 32 bits because the cached words are.
bool entry_matches(const std::vector<uint32_t> &w, size_t entry, const obj_section *section) {
  return w[entry * 4 + ovly_vma] == static_cast<uint32_t>(section->the_vof_section->vma) &&
         w[entry * 4 + ovly_lma] == static_cast<uint32_t>(section->the_vof_section->lma);
}

}  // namespace

void forget_overlay_table() { table_cache() = overlay_table_cache{}; }

void read_overlay_table_update(obj_section *section) {
  overlay_table_cache &cache = table_cache();
  if (section && cache.valid) {
    bound_minimal_symbol table_sym = overlay_symbol("_ovly_table", "array");
    if (get_msymbol_address(table_sym.of, table_sym.minsym) == cache.address) {
      zekarch *arch = table_sym.of->arch ? table_sym.of->arch : current_architecture();
      int word = arch ? zekarch_long_bit(arch) / 8 : 4;
      int order = arch ? zekarch_byte_order(arch) : ZEKARCH_BIG;
      for (size_t i = 0; i < cache.words.size() / 4; ++i) {
        if (!entry_matches(cache.words, i, section)) continue;
        // Entry 2 of a table with 4-byte words starts 32 bytes in, and its mapped word is at 44.
        uint64_t at = cache.address + i * 4 * static_cast<uint64_t>(word);
        for (int k = 0; k < 4; ++k)
          cache.words[i * 4 + static_cast<size_t>(k)] =
              read_target_word(at + static_cast<uint64_t>(k * word), word, order);
        // The inferior may have rewritten the entry since it was cached; if it no longer describes
        // SECTION, the whole table is read below.
        if (entry_matches(cache.words, i, section)) {
          section->overlay_mapped = cache.words[i * 4 + ovly_mapped] != 0 ? 1 : 0;
          return;
        }
        break;
      }
    }
  }
  read_whole_table();
  for_each_section([&](obj_section &os) {
    if (!is_overlay_section(&os)) return false;
    // The first entry that matches decides; a section with no entry keeps the state it had.
    for (size_t i = 0; i < cache.words.size() / 4; ++i)
      if (entry_matches(cache.words, i, &os)) {
        os.overlay_mapped = cache.words[i * 4 + ovly_mapped] != 0 ? 1 : 0;
        break;
      }
    return false;
  });
}

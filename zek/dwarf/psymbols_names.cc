// The names pass: one quick read of each unit's DIEs that files the keys
// of the names its partial symbols would have, so that a lookup by name
// builds only the tables of the units that may hold it.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <exception>
#include <future>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/abbrev.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/name_key.h"
#include "zek/dwarf/psymbols_internal.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/support/exceptions.h"
#include "zek/symtab/block.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/thread_pool.h"

using namespace psym;

namespace {

// The set of KEYS (folded, some repeated) at a load of at most 0.8.
void fill_key_set(std::vector<uint32_t> *set, const std::vector<uint32_t> &keys) {
  set->clear();
  if (keys.empty()) return;
  size_t size = 4;
  while (size < keys.size() + keys.size() / 4 + 1) size *= 2;
  set->assign(size, 0);
  const size_t mask = size - 1;
  uint32_t *slots = set->data();
  for (uint32_t key : keys) {
    size_t i = key & mask;
    while (slots[i] != 0 && slots[i] != key) i = (i + 1) & mask;
    slots[i] = key;
  }
}

bool key_set_has(const std::vector<uint32_t> &set, uint32_t key) {
  if (set.empty()) return false;
  const size_t mask = set.size() - 1;
  for (size_t i = key & mask;; i = (i + 1) & mask) {
    if (set[i] == key) return true;
    if (set[i] == 0) return false;
  }
}

// Whether the partial-DIE reader takes partial symbols from the children
// of a DIE with the tag (C and C++ units).
bool names_descend(unsigned tag, bool cplus) {
  return tag == DW_TAG_enumeration_type || tag == DW_TAG_namespace || tag == DW_TAG_module ||
         (cplus && is_class_like(tag));
}

// Steps over the attributes of a DIE of the one-byte number by the
// table's quick plan; false where that plan does not serve.  *BLOCK_END
// gets where its one variable value ends (the DIE's start when none).
inline bool quick_attributes(const abbrev_table *table, uint8_t number,
                             std::span<const uint8_t> bytes, size_t pos, size_t *after,
                             size_t *block_end = nullptr) {
  if (number >= table->quick.size()) return false;
  const abbrev_table::quick_skip q = table->quick[number];
  size_t p = pos + q.before;
  if (q.kind == abbrev_table::quick_fixed) {
    if (p > bytes.size()) return false;
    if (block_end) *block_end = pos;
    *after = p;
    return true;
  }
  if (q.kind != abbrev_table::quick_block || p >= bytes.size() || bytes[p] >= 0x80) return false;
  p += 1 + size_t(bytes[p]);
  if (block_end) *block_end = p;
  p += q.tail;
  if (p > bytes.size()) return false;
  *after = p;
  return true;
}

// Where the DIE's DW_AT_name offset lies and where its attributes end,
// by the quick plan where it serves, else by the entry's own plan.
[[gnu::always_inline]] inline bool find_name(const die_reader_specs *reader,
                                             const abbrev_table *table, uint8_t number,
                                             std::span<const uint8_t> bytes, size_t pos,
                                             const abbrev_entry *abbrev, size_t *name_pos,
                                             size_t *after) {
  size_t block_end;
  if (abbrev->name_offset >= 0 && abbrev->name_step <= 1 &&
      quick_attributes(table, number, bytes, pos, after, &block_end)) {
    *name_pos = (abbrev->name_step == 0 ? pos : block_end) + size_t(abbrev->name_offset);
    return true;
  }
  return locate_die_name(reader, pos, abbrev, name_pos, after);
}

// The 4- or 8-byte section offset at P, whose bytes the caller checked.
inline uint64_t read_offset(const uint8_t *p, unsigned size, bool big_endian) {
  if (size == 4) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return big_endian == (std::endian::native == std::endian::big) ? v : __builtin_bswap32(v);
  }
  uint64_t v;
  std::memcpy(&v, p, 8);
  return big_endian == (std::endian::native == std::endian::big) ? v : __builtin_bswap64(v);
}

// The key of the name of the tag DIE at TARGET, a position in the
// reader's unit; false for any other DIE.
bool tag_key_at(const die_reader_specs *reader, uint64_t target, uint64_t *key) {
  const dwarf2_per_cu_data *unit = reader->unit->per_cu;
  if (target < unit->sect_off || target >= unit->sect_off + unit->length) return false;
  unsigned length;
  const abbrev_entry *abbrev = peek_abbreviation(reader, size_t(target), &length);
  if (!abbrev || !(abbrev->name_flags & abbrev_name_tag)) return false;
  die_name_scan scan;
  scan_die_name(reader, size_t(target) + length, abbrev, &scan);
  if (scan.name.empty()) return false;
  *key = dwarf_psymbol_name_key(scan.name);
  return *key != 0;
}

// Units the pass takes at a time, at most: a worker's share, and the
// stretch of the section whose pages are given back after it.
constexpr size_t names_block = 32;

// The pass over the units of one block; false when one cannot be served.
bool names_pass_block(dwarf2_per_objfile *state, deferred_psymtabs &d, size_t from, size_t to,
                      names_scratch *scratch, abbrev_table_up *abbrevs) {
  for (size_t i = from; i < to; ++i) {
    // Passed over and built before the rest (the main function's unit).
    if (d.units[i].built) continue;
    names_pass np{&d, uint32_t(i), scratch};
    try {
      init_cutu_and_read_dies_no_follow(state->all_comp_units[i], nullptr, names_pass_reader, &np,
                                        false, abbrevs);
    } catch (const zek_exception &) {
      return false;
    }
    if (!np.usable) return false;
  }
  // The block's bytes are not read again before a unit is built.
  const dwarf2_per_cu_data *first = state->all_comp_units[from];
  const dwarf2_per_cu_data *last = state->all_comp_units[to - 1];
  dwarf2_section_info *section = first->section;
  if (section == last->section && !section->is_virtual && section->buffer &&
      first->sect_off <= last->sect_off && last->sect_off + last->length <= section->size)
    zek_vof_release_section_pages(section->s.section, section->buffer + first->sect_off,
                                  size_t(last->sect_off + last->length - first->sect_off));
  return true;
}

}  // namespace

namespace psym {

// The units still to be built that may have a name under the key, or as
// a tag filed apart when TAGS wants those.
void units_of_key(deferred_psymtabs &d, uint64_t full_key, separate_tags tags,
                  std::vector<uint32_t> *out) {
  const uint32_t key = names_slot_key(full_key);
  const bool tag_too = tags == separate_tags::wanted;
  const uint32_t tag_key = names_slot_key(dwarf_psymbol_tag_key(full_key));
  for (uint32_t u = 0; u < d.units.size(); ++u) {
    const deferred_psymtabs::unit_state &us = d.units[u];
    if (us.built) continue;
    if (us.wildcard || key_set_has(us.keys, key) || (tag_too && key_set_has(us.keys, tag_key)))
      out->push_back(u);
  }
}

// Files the names of one unit's DIEs.
void names_pass_reader(const die_reader_specs *reader, size_t pos, die_info *top, bool has_children,
                       void *data) {
  auto *np = static_cast<names_pass *>(data);
  dwarf2_cu *cu = reader->unit;
  // A unit DIE that leads to another DIE is left to the full build, which
  // may read other units for it: the pass reads its own unit only, so that
  // units can be passed over on several threads.
  if (top->tag != DW_TAG_compile_unit || cu->per_cu->in_supplementary ||
      own_attr(top, DW_AT_specification) || own_attr(top, DW_AT_abstract_origin) ||
      own_attr(top, DW_AT_extension)) {
    np->usable = false;
    return;
  }
  dwarf2_cu *at = cu;
  attribute *lang = die_attr(top, DW_AT_language, cu);
  if (!lang || !lang->form_is_constant() || dwo_name_attr(top, &at)) {
    np->usable = false;
    return;
  }
  language l = dwarf_language_of(uint64_t(constant_attr_value(lang, 0)));
  if (l != language_c && l != language_cplus && l != language_asm) {
    np->usable = false;
    return;
  }
  deferred_psymtabs::unit_state &us = np->d->units[np->unit];
  // A unit whose top DIE gives its range enters that range alone.
  {
    uint64_t low = 0, high = 0;
    if (dwarf_pc_bounds(top, &low, &high, cu, nullptr) == PC_BOUNDS_HIGH_LOW) {
      uint64_t base = dwarf_unit_text_offset(cu->per_cu);
      us.range_known = true;
      us.low = adjust(cu, low + base) - base;
      us.high = adjust(cu, high + base) - base - 1;
    }
  }
  us.keys.clear();
  us.children_ends.clear();
  us.wildcard = false;
  if (!has_children) return;
  const bool cplus = l == language_cplus;
  // Where a tag never answers a lookup of other names, it is filed apart.
  const bool tags_apart = !symbol_domain_satisfies(l, STRUCT_DOMAIN, VAR_DOMAIN);
  const uint32_t apart = tags_apart ? abbrev_name_tag : 0;
  size_die_abbrevs(reader);
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  dwarf2_read_section(state->of, &state->str);
  const bool strings = state->str.buffer != nullptr;
  const std::span<const uint8_t> text =
      strings ? section_cursor(&state->str).view() : std::span<const uint8_t>();
  const std::span<const uint8_t> bytes = reader->bytes.view();
  const bool big_endian = reader->bytes.big_endian();
  const abbrev_table *table = reader->abbrevs;
  const unsigned offset_size = cu->header.offset_size;
  bool wildcard = false;
  std::vector<uint32_t> &keys = np->scratch->keys;
  std::vector<uint64_t> &links = np->scratch->links;
  keys.clear();
  links.clear();
  // Children the partial DIEs are not read from give no partial symbols:
  // they are skipped whole, unless a declaration link outside leads into
  // them.
  std::vector<std::pair<size_t, size_t>> &skipped = np->scratch->skipped;
  skipped.clear();
  // Inlined, as find_name is: both serve every name of every unit.
  auto add_key = [&keys](uint64_t key) __attribute__((always_inline)) {
    keys.push_back(names_slot_key(key));
  };
  size_t depth = 1;
  while (depth > 0 && np->usable) {
    const abbrev_entry *abbrev = nullptr;
    uint8_t number = 0x80;
    if (pos < bytes.size() && bytes[pos] < 0x80) {
      number = bytes[pos];
      if (number == 0) {
        ++pos;
        --depth;
        continue;
      }
      abbrev = table->lookup_entry(number);
      if (abbrev) ++pos;
    }
    if (!abbrev) {
      unsigned length;
      abbrev = peek_abbreviation(reader, pos, &length);
      pos += length;
      if (!abbrev) {
        --depth;
        continue;
      }
      number = 0x80;
    }
    if (abbrev->has_children) ++depth;
    unsigned tag = abbrev->tag;
    if (tag == DW_TAG_imported_unit || tag == DW_TAG_partial_unit) {
      np->usable = false;
      break;
    }
    const uint32_t flags = abbrev->name_flags;
    if (flags & (abbrev_name_leaves_unit | abbrev_name_other_form)) wildcard = true;
    if (flags & abbrev_name_main) {
      np->usable = false;
      break;
    }
    const bool kept = tag_is_kept(tag);
    std::string_view name;
    uint64_t key = 0;
    bool linked = kept && (flags & abbrev_name_decl_link);
    uint64_t link = 0;
    size_t name_pos, after;
    if (!(flags & abbrev_name_sibling) && (!kept || !(flags & abbrev_name_any)) && !linked) {
      if (!quick_attributes(table, number, bytes, pos, &after)) {
        bool jumped;
        after = skip_die_attributes(reader, pos, abbrev, &jumped);
      }
      pos = after;
    } else if (!(flags & abbrev_name_sibling) && strings && !linked &&
               find_name(reader, table, number, bytes, pos, abbrev, &name_pos, &after)) {
      // The name's offset read in place; the string found in .debug_str.
      if (name_pos > bytes.size() || offset_size > bytes.size() - name_pos) {
        // Left to the full reader, which says what is wrong.
        np->usable = false;
        break;
      }
      uint64_t offset = read_offset(bytes.data() + name_pos, offset_size, big_endian);
      if (offset > text.size() || !names_string_key(text.subspan(size_t(offset)), &name, &key)) {
        np->usable = false;
        break;
      }
      pos = after;
    } else {
      die_name_scan scan;
      pos = scan_die_name(reader, pos, abbrev, &scan);
      name = scan.name;
      if (!name.empty()) key = dwarf_psymbol_name_key(name);
      if (linked && !scan.decl_offset_known) wildcard = true;
      link = scan.decl_offset;
    }
    if (abbrev->has_children && !names_descend(tag, cplus)) {
      --depth;
      size_t start = pos;
      pos = skip_die_children(reader, pos);
      skipped.push_back({start, pos});
    }
    if (!kept) continue;
    if (linked && name.empty()) links.push_back(link);
    if (!name.empty()) {
      // An operator's lookup builds every unit; other names that cannot
      // be told stand for any.
      if (key != 0) {
        if (flags & apart) key = dwarf_psymbol_tag_key(key);
        add_key(key);
      } else if (name.find("operator") == std::string_view::npos) {
        wildcard = true;
      }
    } else if (tag == DW_TAG_namespace) {
      add_key(dwarf_psymbol_name_key("(anonymous namespace)"));
    } else if ((flags & abbrev_name_linkage) && !(flags & abbrev_name_decl_link)) {
      wildcard = true;
    }
  }
  for (uint64_t target : links) {
    auto after = std::upper_bound(skipped.begin(), skipped.end(), target,
                                  [](uint64_t x, const auto &r) { return x < r.first; });
    if (after != skipped.begin() && target < std::prev(after)->second) wildcard = true;
    // A DIE named by a tag it leads to takes the name whatever it is:
    // the name is filed as any other too.
    uint64_t key;
    if (tags_apart && tag_key_at(reader, target, &key)) add_key(key);
  }
  fill_key_set(&us.keys, keys);
  // A span the offsets cannot hold is left out: its children are then
  // stepped over again when the unit is built.
  const uint64_t base = cu->per_cu->sect_off;
  // Written in place at its size: a push a span is a call for each
  // function of the program.
  us.children_ends.resize(skipped.size());
  size_t held = 0;
  for (const auto &[start, end] : skipped)
    if (start >= base && end >= start && end - base <= UINT32_MAX)
      us.children_ends[held++] = {uint32_t(start - base), uint32_t(end - base)};
  us.children_ends.resize(held);
  us.wildcard = wildcard;
}

// Runs the names pass over every unit, none of them built yet; false when
// the tables are better built at once (what the pass cannot serve, or an
// error, which that build reports).  Blocks of units go to the worker
// threads when there are some: each unit's findings are its own, so the
// result is the same in any order.
bool run_names_pass(dwarf2_per_objfile *state, deferred_psymtabs &d) {
  d.pass_pending = false;
  const size_t count = state->all_comp_units.size();
  for (size_t i = 0; i < count; ++i) {
    dwarf2_per_cu_data *p = state->all_comp_units[i];
    if (!d.units[i].built && (p->is_debug_types || p->v || p->cu)) return false;
  }
  if (count == 0) return true;
  // Read here, so that no worker maps a section.
  for (dwarf2_section_info *section :
       {&state->info, &state->abbrev, &state->str, &state->line_str, &state->str_offsets,
        &state->addr, &state->ranges, &state->rnglists})
    dwarf2_read_section(state->of, section);
  for (dwarf2_per_cu_data *p : state->all_comp_units) dwarf2_read_section(state->of, p->section);
  zek::thread_pool *pool = zek::thread_pool::g_thread_pool;
  const size_t helpers = pool ? std::min(pool->thread_count(), count - 1) : 0;
  // Shares small enough for every thread to have several.
  const size_t block = std::clamp<size_t>(count / (4 * (helpers + 1)), 1, names_block);
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    names_scratch scratch;
    // Units of one compiler mostly repeat each other's abbreviations: a
    // table read and sized once serves each unit whose bytes are the same.
    abbrev_table_up abbrevs;
    while (!failed.load(std::memory_order_relaxed)) {
      size_t from = next.fetch_add(block);
      if (from >= count) break;
      if (!names_pass_block(state, d, from, std::min(count, from + block), &scratch, &abbrevs))
        failed = true;
    }
  };
  std::vector<std::future<void>> done;
  std::exception_ptr own;
  try {
    for (size_t t = 0; t < helpers; ++t) done.push_back(pool->submit_task(work));
    work();
  } catch (...) {
    failed = true;
    own = std::current_exception();
  }
  // The tasks use this frame: none may outlive it.
  for (std::future<void> &f : done) f.wait();
  if (own) std::rethrow_exception(own);
  for (std::future<void> &f : done) f.get();
  if (failed) return false;
  // The names are read again only by the units built.
  if (state->str.buffer && !state->str.is_virtual)
    zek_vof_release_section_pages(state->str.s.section, state->str.buffer, size_t(state->str.size));
  return true;
}

}  // namespace psym

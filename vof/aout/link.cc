// The a.out linker's symbol side: its link hash table, entering an input's
// raw nlist records into it, and deciding archive membership from a
// member's raw records rather than from its canonical symbols.
#include <cstring>

#include "vof/alloc.h"
#include "vof/aout/sunos_link.h"
#include "vof/arch.h"
#include "vof/file.h"
#include "vof/handle.h"

namespace {

// The mask removes the external bit, so local and external types give the same section. Whatever
// is not text, data or bss counts as absolute.
vof_section *section_by_type(vof *input, unsigned type) {
  aout_private_data *d = aout_data(input);
  switch (type & N_TYPE) {
    case N_TEXT:
      return d->text;
    case N_DATA:
      return d->data;
    case N_BSS:
      return d->bss;
    default:
      return vof_abs_section_ptr;
  }
}

// Rounds up to the next power: 0 and 1 give 0, 5 and 8 both give 3. The result stops at 63, which
// keeps the shift within the type.
unsigned log2_of(vof_vma value) {
  unsigned power = 0;
  while (power < 63 && (vof_vma{1} << power) < value) ++power;
  return power;
}

// The name of raw record `i`, or null (with "bad value") when its string
// index lies outside the strings.
const char *raw_name(vof *input, uint32_t i) {
  // The caller must keep `i` below `raw_symbol_count`; only the string index is checked here.
  aout_private_data *d = aout_data(input);
  uint32_t strx = d->raw_symbols[i].strx;
  if (strx >= d->string_size || !d->strings) {
    vof_set_error(vof_error_bad_value);
    return nullptr;
  }
  return d->strings + strx;
}

}  // namespace

vof_hash_entry *aout_32_link_hash_newfunc(vof_hash_entry *entry, vof_hash_table *table,
                                          const char *name) {
  // A null entry means this function allocates the full a.out size itself; a caller with a larger
  // entry type passes in its own storage.
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(aout_link_hash_entry)));
  if (!entry) return nullptr;
  // The generic part is set up first, then the a.out fields.
  entry = _vof_link_hash_new_entry(entry, table, name);
  if (entry) {
    auto *a = reinterpret_cast<aout_link_hash_entry *>(entry);
    a->written = false;
    // -1 means the symbol has no place in the output symbol table yet.
    a->indx = -1;
  }
  return entry;
}

// `entry_size` and `new_entry` must match, which lets a table with larger entries reuse this
// setup.
bool aout_32_link_hash_table_init(aout_link_hash_table *table, vof *output,
                                  vof_hash_new_entry_fn new_entry, unsigned entry_size) {
  if (!_vof_link_hash_table_setup(&table->root, output, new_entry, entry_size)) return false;
  table->root.kind = link_hash_table_aout;
  // With memory kept, aout_link_add_symbols does not ask for names to be copied, so the inputs'
  // strings must outlive the table.
  table->keep_memory = true;
  // With 0, an archive member that merely defines a symbol already held as common is not pulled
  // in.
  table->common_skip = 0;
  return true;
}

vof_link_hash_table *aout_32_link_hash_table_create(vof *output) {
  vof_heap_ptr<aout_link_hash_table> table(
      static_cast<aout_link_hash_table *>(vof_allocate_zeroed(sizeof(aout_link_hash_table))));
  if (!table) return nullptr;
  if (!aout_32_link_hash_table_init(table.get(), output, aout_32_link_hash_newfunc,
                                    sizeof(aout_link_hash_entry)))
    return nullptr;
  // Until this release the holder owns the table, so a failed setup frees it.
  return &table.release()->root;
}

// Requires the raw symbols to be loaded; both callers run aout_get_external_symbols first.
bool aout_link_add_symbols(vof *input, vof_link_info *info) {
  aout_private_data *d = aout_data(input);
  aout_link_hash_table *table = aout_table(info);
  bool copy = !table || !table->keep_memory;
  // A SunOS shared object offers its dynamic symbols instead.
  bool sunos = sunos_table(info) != nullptr;
  if (sunos && !sunos_add_dynamic_symbols(input, info)) return false;
  // Read only after the SunOS step, which may have changed which symbols the input offers.
  uint32_t count = d->raw_symbol_count;
  if (count == 0) return true;
  // One zeroed slot per raw record, so that a relocation's symbol index can be used directly.
  // Records that are skipped leave a null, which the relocation code must expect.
  auto *hashes = static_cast<vof_link_hash_entry **>(
      vof_arena_zalloc_array(input, count, sizeof(vof_link_hash_entry *)));
  if (!hashes) return false;
  d->symbol_hashes = hashes;
  for (uint32_t i = 0; i < count; ++i) {
    const aout_raw_symbol &p = d->raw_symbols[i];
    uint8_t type = p.type;
    if (type & N_STAB) continue;
    const char *name = raw_name(input, i);
    if (!name) return false;
    // A negative value is sign-extended to the full address width.
    vof_vma value = vof_vma(int64_t(p.value));
    uint32_t flags = SYM_GLOBAL;
    const char *string = nullptr;
    vof_section *section = nullptr;
    // Fixed before `i` moves on to the second record of a pair, so the entry lands at the index of
    // the first.
    uint32_t slot = i;
    switch (type) {
      case N_INDR:
        ++i;  // the target goes with it
        continue;
      case N_UNDF | N_EXT:
        // An undefined record with a nonzero value is a common symbol, and the value is its size.
        section = value != 0 ? vof_com_section_ptr : vof_und_section_ptr;
        break;
      case N_ABS | N_EXT:
        section = vof_abs_section_ptr;
        break;
      case N_TEXT | N_EXT:
      case N_DATA | N_EXT:
      case N_SETV | N_EXT:
      case N_BSS | N_EXT:
        section = type == (N_SETV | N_EXT) ? d->data : section_by_type(input, type);
        // Raw values are addresses, while the hash table wants offsets within the section.
        value -= section->vma;
        break;
      case N_INDR | N_EXT:
        // Mended: an indirect record at the end of the table has no target.
        if (i + 1 >= count) {
          vof_set_error(vof_error_bad_value);
          return false;
        }
        ++i;
        // The second record of the pair supplies the name that the first one stands for.
        string = raw_name(input, i);
        if (!string) return false;
        section = vof_ind_section_ptr;
        break;
      case N_COMM | N_EXT:
        section = vof_com_section_ptr;
        break;
      case N_SETA:
      case N_SETA | N_EXT:
      case N_SETT:
      case N_SETT | N_EXT:
      case N_SETD:
      case N_SETD | N_EXT:
      case N_SETB:
      case N_SETB | N_EXT:
        flags |= SYM_CONSTRUCTOR;
        // Shifts a set type onto the matching plain type: with the usual values N_SETT, 0x16, less
        // 0x12 gives N_TEXT, 4.
        section = section_by_type(input, (type & N_TYPE) - (N_SETA - N_ABS));
        if (section != vof_abs_section_ptr) value -= section->vma;
        break;
      case N_WARNING:
        // The first record's name is the text of the warning, and the record after it names the
        // symbol concerned.
        string = name;
        // A warning with no record after it is dropped and the input still succeeds.
        if (i + 1 >= count) return true;
        ++i;
        name = raw_name(input, i);
        if (!name) return false;
        section = vof_und_section_ptr;
        flags |= SYM_WARNING;
        break;
      case N_WEAKU:
        section = vof_und_section_ptr;
        // Assigned and not added, so a weak symbol does not also carry SYM_GLOBAL.
        flags = SYM_WEAK;
        break;
      case N_WEAKA:
      case N_WEAKT:
      case N_WEAKD:
      case N_WEAKB:
        section = type == N_WEAKA   ? vof_abs_section_ptr
                  : type == N_WEAKT ? d->text
                  : type == N_WEAKD ? d->data
                                    : d->bss;
        if (type != N_WEAKA) value -= section->vma;
        flags = SYM_WEAK;
        break;
      default:
        // Local types and the file name: not entered.
        continue;
    }
    bool added = sunos ? sunos_add_one_symbol(info, input, name, flags, section, value, string,
                                              copy, false, &hashes[slot])
                       : _vof_generic_link_add_one_symbol(info, input, name, flags, section, value,
                                                          string, copy, false, &hashes[slot]);
    if (!added) return false;
    vof_link_hash_entry *h = hashes[slot];
    if (!h) continue;
    // An alignment derived from a common symbol's size can exceed what the architecture uses for
    // sections, so it is capped.
    if (h->type == link_hash_common && h->u.common.info) {
      unsigned limit = input->architecture->section_align_power;
      if (h->u.common.info->alignment_power > limit) h->u.common.info->alignment_power = limit;
    }
    // Only a constructor symbol may leave its entry untyped. The slot is cleared so that
    // relocations do not find an entry without a type.
    if (h->type == link_hash_new) {
      VOF_ASSERT(flags & SYM_CONSTRUCTOR);
      hashes[slot] = nullptr;
    }
  }
  return true;
}

// Looks for the first symbol that makes the member necessary. Common symbols found on the way can
// change the hash table even if the member is then left out.
bool aout_link_check_archive_element(vof *member, vof_link_info *info, vof_link_hash_entry *,
                                     const char *, bool *needed) {
  *needed = false;
  if (!aout_is_aout(member)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  if (!aout_get_external_symbols(member)) return false;
  aout_private_data *d = aout_data(member);
  aout_link_hash_table *table = aout_table(info);
  int common_skip = table ? table->common_skip : 0;
  const char *wanted = nullptr;
  for (uint32_t i = 0; i < d->raw_symbol_count && !wanted; ++i) {
    const aout_raw_symbol &p = d->raw_symbols[i];
    uint8_t type = p.type;
    // Weak types are exempted from the external-bit test that follows, and so are recognised by
    // range.
    bool weak_definition = type >= N_WEAKA && type <= N_WEAKB;
    if ((!(type & N_EXT) || (type & N_STAB) || type == N_FN) && !weak_definition) {
      // These records come in pairs; the second must not be taken for a symbol of its own.
      if (type == N_WARNING || type == N_INDR) ++i;
      continue;
    }
    const char *name = raw_name(member, i);
    if (!name) return false;
    vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, name, false, false, true);
    // Only undefined and common symbols can call for a member; a weak undefined one does not.
    if (!h || (h->type != link_hash_undefined && h->type != link_hash_common)) {
      if (type == (N_INDR | N_EXT)) ++i;
      continue;
    }
    if (type == (N_ABS | N_EXT) || type == (N_TEXT | N_EXT) || type == (N_DATA | N_EXT) ||
        type == (N_BSS | N_EXT) || type == (N_INDR | N_EXT)) {
      if (h->type == link_hash_common) {
        // Decides which definitions may replace a common symbol: 1 passes over those in text, 2
        // those in data, and any other value all of them.
        bool skip = common_skip == 1   ? type == (N_TEXT | N_EXT)
                    : common_skip == 2 ? type == (N_DATA | N_EXT)
                                       : true;
        if (skip) continue;
      }
      wanted = name;
    } else if (type == (N_UNDF | N_EXT) && p.value != 0) {
      // Taken as unsigned, since here the value is a size and not an address.
      vof_vma size = vof_vma(uint32_t(p.value));
      if (h->type == link_hash_undefined) {
        // Must be read before the entry becomes common, because both states share the union `u`.
        vof *file = h->u.undef.file;
        if (!file) {
          // A name given to the linker directly: the member defines it.
          wanted = name;
          continue;
        }
        // A common symbol does not pull the member in. Instead the undefined entry turns into a
        // common one, with its section in the file that made the reference.
        auto *common = static_cast<vof_link_common *>(
            vof_hash_allocate(&info->hash->table, sizeof(vof_link_common)));
        if (!common) return false;
        vof_section *section = vof_section_find_or_create(file, "COMMON");
        if (!section) return false;
        section->flags |= ALLOC;
        // The alignment follows the size, up to the architecture's limit: a size of 12 gives power
        // 4, cut to 3 if that is the limit.
        unsigned power = log2_of(size);
        unsigned limit = member->architecture->section_align_power;
        common->alignment_power = power > limit ? limit : power;
        common->section = section;
        h->type = link_hash_common;
        info->hash->had_commons = true;
        h->u.common.info = common;
        h->u.common.size = size;
      } else if (size > h->u.common.size) {
        // Among several commons of one name the largest size wins.
        h->u.common.size = size;
      }
    } else if (weak_definition && h->type == link_hash_undefined) {
      wanted = name;
    }
  }
  if (!wanted) return true;
  *needed = true;
  // The callback may put another file in the member's place, which then has to pass the same
  // format check and have its symbols loaded.
  vof *added = member;
  if (!info->callbacks->on_archive_member(info, member, wanted, &added)) return false;
  if (!added) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (added != member) {
    if (!aout_is_aout(added)) {
      vof_set_error(vof_error_wrong_format);
      return false;
    }
    if (!aout_get_external_symbols(added)) return false;
  }
  return aout_link_add_symbols(added, info);
}

// An object is entered whole; an archive is scanned, with aout_link_check_archive_element deciding
// on its members. Anything else ends in the wrong-format error.
bool aout_32_link_add_symbols(vof *input, vof_link_info *info) {
  switch (input->format) {
    case vof_object:
      if (!aout_is_aout(input)) break;
      if (!aout_get_external_symbols(input)) return false;
      return aout_link_add_symbols(input, info);
    case vof_archive:
      return _vof_generic_link_scan_archive(input, info, aout_link_check_archive_element);
    default:
      break;
  }
  vof_set_error(vof_error_wrong_format);
  return false;
}

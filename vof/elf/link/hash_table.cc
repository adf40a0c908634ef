// The ELF link hash table: creating it and its entries, recording dynamic
// symbols, the default symbol hooks of the back-end record, visibility and
// the tests of whether a symbol binds locally or is dynamic.
#include <cstring>
#include <string>

#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/link_internal.h"
#include "vof/target.h"

// Lays the ELF symbol table over the generic link hash table and keeps the state that decides
// whether a symbol is dynamic or local. The table is created first, symbols then gain a dynamic
// index by being recorded, and hiding a symbol takes that index away again. The binding tests at
// the end read what those steps leave behind: the index, where -1 means not dynamic, the
// made_local bit and the visibility. Dynamic fields are held apart from the entries in a shared
// block store. Small dispatchers prefer a back end's hook and fall back to the defaults here.
vof_elf_link_hash_entry *elf_follow_links(vof_elf_link_hash_entry *entry) {
  // A chain can only loop in a corrupted table; stop rather than spin.
  for (unsigned steps = 0; entry && steps < 1u << 20; ++steps) {
    vof_link_hash_type type = entry->link_entry.type;
    // The u.indirect link is meaningful for these two types alone; for other types the union holds
    // something else, so the walk must stop here.
    if (type != link_hash_indirect && type != link_hash_warning) return entry;
    vof_link_hash_entry *next = entry->link_entry.u.indirect.link;
    if (!next) return entry;
    entry = elf_entry(next);
  }
  return entry;
}

vof_elf_link_hash_entry *vof_elf_link_hash_lookup(vof_elf_link_hash_table *table, const char *name,
                                                  bool create, bool copy, bool follow) {
  if (!table) return nullptr;
  // The generic lookup is told not to follow links, because elf_follow_links does that with a
  // limit on the number of steps.
  vof_link_hash_entry *entry = vof_link_hash_lookup(&table->link_table, name, create, copy, false);
  if (!entry) return nullptr;
  return follow ? elf_follow_links(elf_entry(entry)) : elf_entry(entry);
}

// The generic walk takes one data pointer, so the function and its data travel together in a local
// struct. The struct lives on this stack frame, which is enough because it is needed just while
// the walk runs. The callback's result is passed on to the walk.
void vof_elf_link_hash_for_each(vof_elf_link_hash_table *table,
                                bool (*function)(vof_elf_link_hash_entry *, void *), void *data) {
  struct adapter {
    bool (*function)(vof_elf_link_hash_entry *, void *);
    void *data;
  } a{function, data};
  vof_link_hash_for_each(
      &table->link_table,
      [](vof_link_hash_entry *entry, void *p) {
        auto *ad = static_cast<adapter *>(p);
        return ad->function(elf_entry(entry), ad->data);
      },
      &a);
}

// ---------------------------------------------------------------------------
// The entries' dynamic records
// ---------------------------------------------------------------------------

namespace {

// A part for a symbol with no dynamic state: the index is -1, and the caller chooses the value
// that fills the GOT slot.
constexpr elf_dynamic_part absent_part(uint64_t slots) {
  elf_dynamic_part part{};
  part.dynamic_index = -1;
  part.got_slot.offset = slots;
  return part;
}

}  // namespace

// Indexed by slots_zero: element 0 has an all-ones GOT slot and element 1 a zero one.
const elf_dynamic_part elf_absent_dynamic_part[2] = {absent_part(~uint64_t{0}), absent_part(0)};
elf_dynamic_part_store elf_dynamic_parts;

// Returns the position plus one, so the first part is number 1 and 0 is left free. Parts live in
// fixed blocks allocated on demand, so adding one does not move the others. The lock covers both
// the count and the block pointers.
uint32_t elf_new_dynamic_part(bool slots_zero) {
  std::lock_guard<std::mutex> hold(elf_dynamic_parts.lock);
  uint32_t at = elf_dynamic_parts.count;
  auto &block = elf_dynamic_parts.blocks[at >> elf_dynamic_part_store::block_bits];
  if (!block) block = new elf_dynamic_part[size_t{1} << elf_dynamic_part_store::block_bits];
  // The new part starts as a copy of the matching absent part, so its dynamic_index reads -1 until
  // the symbol is recorded.
  block[at & elf_dynamic_part_store::in_block] = elf_absent_dynamic_part[slots_zero];
  elf_dynamic_parts.count = at + 1;
  return at + 1;
}

// ---------------------------------------------------------------------------
// Table and entries
// ---------------------------------------------------------------------------

vof_hash_entry *_vof_elf_link_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                             const char *name) {
  // Without storage the entry comes from a template that is constructed once, on the first such
  // call. A caller that brings its own storage skips this and has the entry initialised in place.
  if (!entry) {
    static const elf_entry_template<vof_elf_link_hash_entry> made(_vof_elf_link_hash_new_entry,
                                                                  table);
    return made.make(table, name);
  }
  entry = _vof_link_hash_new_entry(entry, table, name);
  if (!entry) return nullptr;
  auto *h = reinterpret_cast<vof_elf_link_hash_entry *>(entry);
  // Everything after the generic part starts zeroed.
  memset(reinterpret_cast<char *>(h) + sizeof(vof_link_hash_entry), 0,
         sizeof(vof_elf_link_hash_entry) - sizeof(vof_link_hash_entry));
  // Fields whose idle value is not zero have to be set after the clearing above, which would
  // otherwise wipe them.
  h->output_index = OUTPUT_INDEX_NONE;
  h->from_non_elf = 1;
  _vof_elf_link_entry_own_fields(h, table, name);
  return entry;
}

bool _vof_elf_link_hash_table_init(vof_elf_link_hash_table *table, vof *output,
                                   vof_hash_new_entry_fn new_entry, unsigned entry_size, int kind) {
  // Index 0 of an ELF dynamic symbol table is the reserved null symbol, so the first recorded
  // symbol gets index 1.
  table->dynamic_symbol_count = 1;
  const vof_elf_backend *backend = elf_backend(output);
  bool counts = backend && backend->can_refcount;
  // The starting count is 0 when the back end counts references and -1 when it does not;
  // move_count treats a count at or below this value as nothing to move.
  table->initial_got.refcount = counts ? 0 : -1;
  table->initial_plt.refcount = counts ? 0 : -1;
  table->sized_got.offset = ~uint64_t{0};
  table->sized_plt.offset = ~uint64_t{0};
  if (!_vof_link_hash_table_setup(&table->link_table, output, new_entry, entry_size)) return false;
  table->target_data_kind = kind;
  table->link_table.kind = link_hash_table_elf;
  return true;
}

// Strings and merge data are released just for a linker output, and each pointer is cleared once
// its target is freed. The generic free comes last because the fields used above belong to the
// table.
void _vof_elf_link_hash_table_free(vof *output) {
  auto *table = static_cast<vof_elf_link_hash_table *>(output->link_slot);
  if (table && output->linker_output) {
    if (table->dynamic_strings) vof_elf_strtab_free(table->dynamic_strings);
    table->dynamic_strings = nullptr;
    _vof_merge_sections_free(table->merge_info);
    table->merge_info = nullptr;
  }
  // Normally given back by the final link already.
  if (table) {
    free(table->kept_store);
    table->kept_store = nullptr;
    vof_elf_tails_ahead_free(table->tails_ahead);
    table->tails_ahead = nullptr;
  }
  _vof_link_hash_table_free(output);
}

// The storage is zeroed, so the set-up just has to fill in what is not zero. Until release the
// heap pointer owns the table and frees it if the set-up fails; afterwards the caller has it, with
// free_function set for its disposal.
vof_link_hash_table *vof_elf_link_hash_table_create(vof *output) {
  vof_heap_ptr<vof_elf_link_hash_table> table(
      static_cast<vof_elf_link_hash_table *>(vof_allocate_zeroed(sizeof(vof_elf_link_hash_table))));
  if (!table) return nullptr;
  if (!_vof_elf_link_hash_table_init(table.get(), output, _vof_elf_link_hash_new_entry,
                                     sizeof(vof_elf_link_hash_entry), GENERIC_ELF_DATA))
    return nullptr;
  table->link_table.free_function = _vof_elf_link_hash_table_free;
  return &table.release()->link_table;
}

// ---------------------------------------------------------------------------
// Dynamic symbols
// ---------------------------------------------------------------------------

bool _vof_elf_ensure_dynamic_strings(vof_elf_link_hash_table *table) {
  // The string table is made on first need, so a link that records no dynamic symbols does without
  // one.
  if (!table->dynamic_strings) table->dynamic_strings = vof_elf_strtab_new();
  return table->dynamic_strings != nullptr;
}

// True means that nothing failed, not that the symbol is now dynamic: a hidden, defined symbol
// also returns true with its index still -1. One that already has an index returns at once, so
// repeated calls do not use up numbers.
bool vof_elf_record_dynamic_symbol(vof_link_info *info, vof_elf_link_hash_entry *h) {
  if (h->peek().dynamic_index != -1) return true;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return true;
  unsigned visibility = elf_visibility(h->st_other);
  vof_link_hash_type type = h->link_entry.type;
  // Hidden and internal symbols are made local instead of dynamic. Undefined ones are exempt,
  // since there is no definition here to bind them to. A relocatable executable marks them local
  // and still gives them an index.
  if ((visibility == STV_INTERNAL || visibility == STV_HIDDEN) && type != link_hash_undefined &&
      type != link_hash_undefweak) {
    h->made_local = 1;
    table->local_entries_possible = true;
    if (!table->relocatable_executable) return true;
  }
  h->dyn().dynamic_index = int64_t(table->dynamic_symbol_count++);
  if (!_vof_elf_ensure_dynamic_strings(table)) return false;
  const char *name = elf_entry_name(h);
  const char *at = strchr(name, '@');
  uint64_t slot;
  // The dynamic string table holds the name without its version: foo@@V1 is added as foo. The base
  // string dies at the end of this block and goes in with true, while the entry's own name goes in
  // with false.
  if (at) {
    std::string base(name, size_t(at - name));
    slot = vof_elf_strtab_add(table->dynamic_strings, base.c_str(), true);
  } else {
    slot = vof_elf_strtab_add(table->dynamic_strings, name, false);
  }
  // All ones is the string table's failure value, not an offset.
  if (slot == ~uint64_t{0}) return false;
  h->dyn().dynstr_offset = slot;
  return true;
}

// Returns 0 on failure, 1 if the symbol is recorded now or was before, and 2 if its section is
// missing or dropped, so that no dynamic symbol is needed.
int vof_elf_record_local_dynamic_symbol(vof_link_info *info, vof *input, int64_t input_index) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !vof_is_elf(input)) return 0;
  for (elf_local_dynamic_entry *e = table->local_dynamic_symbols; e; e = e->next)
    if (e->input == input && e->input_index == input_index) return 1;
  vof_elf_file_data *t = elf_data_of(input);
  uint64_t symbol_size = elf_backend(input)->size_info->sizeof_sym;
  uint64_t count = symbol_size ? t->symtab_header.sh_size / symbol_size : 0;
  // Checked before the symbol is read. With 24-byte records and an sh_size of 96 there are 4
  // symbols, so indexes 0 to 3 pass; an entry size of zero gives a count of 0 and refuses them
  // all.
  if (input_index < 0 || uint64_t(input_index) >= count) {
    _vof_report_error("%pB: symbol index %ld out of range", input, long(input_index));
    vof_set_error(vof_error_bad_value);
    return 0;
  }
  // The entry comes from the input file's arena, so the early returns below need not free it, and
  // it lives as long as that arena.
  auto *entry = static_cast<elf_local_dynamic_entry *>(
      vof_arena_zalloc(input, sizeof(elf_local_dynamic_entry)));
  if (!entry) return 0;
  if (!vof_elf_get_elf_syms(input, &t->symtab_header, 1, size_t(input_index), &entry->symbol,
                            nullptr, nullptr))
    return 0;
  vof_section *section = vof_elf_section_of_index(input, entry->symbol.st_shndx);
  if (!section || (section->output_section && vof_is_abs_section(section->output_section)))
    return 2;
  if (!_vof_elf_ensure_dynamic_strings(table)) return 0;
  const char *name =
      vof_elf_string_from_section(input, t->symtab_header.sh_link, unsigned(entry->symbol.st_name));
  if (!name) return 0;
  uint64_t slot = vof_elf_strtab_add(table->dynamic_strings, name, false);
  if (slot == ~uint64_t{0}) return 0;
  // From here on st_name is an offset into the dynamic strings, no longer into the input file's
  // string table. The binding is forced to local while the type is kept.
  entry->symbol.st_name = slot;
  entry->symbol.st_info = elf_st_info(STB_LOCAL, elf_st_type(entry->symbol.st_info));
  entry->input = input;
  entry->input_index = input_index;
  // No index is assigned yet, although the symbol is counted below; until one is set,
  // vof_elf_local_dynamic_index returns -1 for it.
  entry->dynamic_index = -1;
  entry->next = table->local_dynamic_symbols;
  table->local_dynamic_symbols = entry;
  ++table->dynamic_symbol_count;
  return 1;
}

// The result -1 covers three cases: no ELF table, a symbol that was not recorded, and one recorded
// but not numbered yet.
int64_t vof_elf_local_dynamic_index(vof_link_info *info, vof *input, int64_t input_index) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return -1;
  for (elf_local_dynamic_entry *e = table->local_dynamic_symbols; e; e = e->next)
    if (e->input == input && e->input_index == input_index) return e->dynamic_index;
  return -1;
}

void vof_elf_mark_dynamic_symbol(vof_link_info *info, vof_elf_link_hash_entry *h,
                                 const elf_symbol_record *symbol) {
  // A relocatable link has no dynamic exports to mark, and an entry already marked needs no second
  // look.
  if (h->export_listed || vof_link_relocatable(info)) return;
  bool data_type = h->elf_type == STT_OBJECT || h->elf_type == STT_COMMON;
  // The incoming symbol may be null; its type counts as well as the entry's, so either one can
  // make this a data symbol.
  if (symbol) {
    unsigned type = elf_st_type(symbol->st_info);
    data_type = data_type || type == STT_OBJECT || type == STT_COMMON;
  }
  bool listed = false;
  if (info->dynamic_list && h->from_non_elf) {
    vof_version_node *list = info->dynamic_list;
    listed = list->match && list->match(&list->global, nullptr, elf_entry_name(h)) != nullptr;
  }
  if ((info->export_data && data_type) || listed) {
    h->export_listed = 1;
    h->link_entry.non_plugin_ref_dynamic = 1;
  }
}

// Gives an undefined weak symbol in a position-independent executable a dynamic index, so the
// dynamic linker can still resolve it at run time. In other cases there is nothing to do and the
// answer is true.
bool _vof_elf_pie_weak_undefined_dynamic(vof_link_info *info, vof_elf_link_hash_entry *h) {
  if (info->output_kind == output_pie && h->link_entry.type == link_hash_undefweak &&
      h->peek().dynamic_index == -1)
    return vof_elf_record_dynamic_symbol(info, h);
  return true;
}

// ---------------------------------------------------------------------------
// Default hooks
// ---------------------------------------------------------------------------

void _vof_elf_hide_link_symbol(vof_link_info *info, vof_elf_link_hash_entry *h, bool force_local) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  // An indirect function keeps its PLT entry even when hidden, because its address is chosen at
  // run time by calling its resolver.
  if (h->elf_type != STT_GNU_IFUNC) {
    h->wants_plt = 0;
    if (table) h->plt_slot = table->sized_plt;
  }
  if (!force_local) return;
  h->made_local = 1;
  if (table) table->local_entries_possible = true;
  // Leaving the dynamic table gives back the reference on the name, and this must happen before
  // the offset that identifies it is cleared.
  if (h->peek().dynamic_index != -1) {
    if (table && table->dynamic_strings)
      vof_elf_strtab_delref(table->dynamic_strings, h->peek().dynstr_offset);
    h->dyn().dynamic_index = -1;
    h->dyn().dynstr_offset = 0;
  }
}

namespace {

// Moves the reference count from one slot to the other. With an initial value of 0, a direct count
// of -1 and an indirect count of 3, the direct count is first raised to 0 and ends as 3, and the
// indirect count returns to 0. Without the raise the -1 would swallow one reference.
void move_count(elf_got_plt_slot *direct, elf_got_plt_slot *indirect, elf_got_plt_slot initial) {
  if (indirect->refcount <= initial.refcount) return;
  if (direct->refcount < 0) direct->refcount = 0;
  direct->refcount += indirect->refcount;
  indirect->refcount = initial.refcount;
}

}  // namespace

void _vof_elf_link_copy_indirect(vof_link_info *info, vof_elf_link_hash_entry *direct,
                                 vof_elf_link_hash_entry *indirect) {
  // A hidden version does not take over references from dynamic objects, while the regular
  // reference bits below are merged regardless.
  if (direct->version_state != VSTATE_HIDDEN)
    direct->referenced_dynamic |= indirect->referenced_dynamic;
  direct->referenced_regular |= indirect->referenced_regular;
  direct->referenced_regular_strong |= indirect->referenced_regular_strong;
  direct->direct_reference |= indirect->direct_reference;
  direct->wants_plt |= indirect->wants_plt;
  direct->address_equality |= indirect->address_equality;
  // Past this point counts and the dynamic index change hands. If the second symbol is not really
  // an indirect one it stays in use on its own, so it must keep them.
  if (indirect->link_entry.type != link_hash_indirect) return;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (table) {
    move_count(&direct->dyn().got_slot, &indirect->dyn().got_slot, table->initial_got);
    move_count(&direct->plt_slot, &indirect->plt_slot, table->initial_plt);
  }
  if (indirect->peek().dynamic_index != -1) {
    // The direct symbol takes over the other's index and string. Its own string reference has to
    // be given back first, or the old name would stay counted with no user.
    if (direct->peek().dynamic_index != -1 && table && table->dynamic_strings)
      vof_elf_strtab_delref(table->dynamic_strings, direct->peek().dynstr_offset);
    direct->dyn().dynamic_index = indirect->peek().dynamic_index;
    direct->dyn().dynstr_offset = indirect->peek().dynstr_offset;
    // Clearing the source leaves one owner for the index and the string reference, so hiding the
    // indirect symbol later cannot release the string a second time.
    indirect->dyn().dynamic_index = -1;
    indirect->dyn().dynstr_offset = 0;
  }
}

bool _vof_elf_is_function_type(unsigned type) { return type == STT_FUNC || type == STT_GNU_IFUNC; }

// Returns 0 if the symbol cannot be a function in this section, and otherwise its size. An unknown
// size becomes 1 so that it is not mistaken for a refusal. The offset is written just when the
// symbol is accepted.
vof_size_type _vof_elf_maybe_function_symbol(asymbol *symbol, vof_section *section,
                                             vof_vma *code_offset) {
  if ((symbol->flags &
       (SYM_SECTION | SYM_FILE | SYM_OBJECT | SYM_THREAD_LOCAL | SYM_RELC | SYM_SRELC)) != 0 ||
      symbol->section != section)
    return 0;
  *code_offset = symbol->value;
  vof_size_type size = 0;
  // A synthetic symbol need not be backed by an ELF symbol record, so the cast is made for the
  // others alone.
  if (!(symbol->flags & SYM_SYNTHETIC)) {
    auto *elf_symbol = reinterpret_cast<vof_elf_symbol *>(symbol);
    size = elf_symbol->elf_record.st_size;
  }
  return size ? size : 1;
}

// Keeps out of the hash what a run-time lookup should not find here: local symbols, undefined
// ones, and definitions whose section has no place in the output.
bool _vof_elf_hash_symbol_default(vof_elf_link_hash_entry *h) {
  if (h->made_local) return false;
  vof_link_hash_type type = h->link_entry.type;
  if (type == link_hash_undefined || type == link_hash_undefweak) return false;
  if ((type == link_hash_defined || type == link_hash_defweak) &&
      (!h->link_entry.u.def.section || !h->link_entry.u.def.section->output_section))
    return false;
  return true;
}

bool _vof_elf_is_common_definition(const elf_symbol_record *symbol) {
  return symbol->st_shndx == SHN_COMMON;
}
unsigned _vof_elf_index_of_common(vof_section *) { return SHN_COMMON; }
vof_section *_vof_elf_common_section(vof_section *) { return vof_com_section_ptr; }
// Converts the address width from bits to bytes: 64 gives 8 and 32 gives 4.
vof_vma _vof_elf_got_entry_size(vof *output) {
  return vof_vma(elf_backend(output)->size_info->arch_size / 8);
}

bool _vof_elf_relocs_same_vector(const vof_format_vector *a, const vof_format_vector *b) {
  return a == b;
}

// Looser than the test above: two different ELF formats match if they share the architecture and
// the same relocs_compatible function. A missing back-end record means no match.
bool _vof_elf_relocs_match_vector(const vof_format_vector *a, const vof_format_vector *b) {
  if (a == b) return true;
  if (a->format_family != FLAVOUR_ELF || b->format_family != FLAVOUR_ELF) return false;
  auto *ba = static_cast<const vof_elf_backend *>(a->backend);
  auto *bb = static_cast<const vof_elf_backend *>(b->backend);
  return ba && bb && ba->architecture == bb->architecture &&
         ba->relocs_compatible == bb->relocs_compatible;
}

bool _vof_elf_as_needed_noticed(vof *file, vof_link_info *info, int action) {
  // With no listener the notice counts as handled.
  if (!info->callbacks || !info->callbacks->on_notice) return true;
  return info->callbacks->on_notice(info, nullptr, nullptr, file, nullptr, 0, uint32_t(action));
}

vof_link_hash_entry *_vof_elf_armap_lookup(vof *, vof_link_info *info, const char *name) {
  vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, name, false, false, true);
  if (h) return h;
  const char *at = strstr(name, "@@");
  // Only a default version, written with two signs, gets the further lookups; a name with a single
  // @ must match exactly.
  if (!at) return nullptr;
  // f@@V is looked for as f@V, then as f.
  std::string hidden(name, size_t(at - name + 1));
  // For f@@V the first sign is at offset 1, so hidden already holds f@, and skipping two
  // characters appends just V.
  hidden += at + 2;
  h = vof_link_hash_lookup(info->hash, hidden.c_str(), false, false, true);
  if (h) return h;
  std::string plain(name, size_t(at - name));
  return vof_link_hash_lookup(info->hash, plain.c_str(), false, false, true);
}

void elf_hide_symbol(vof_link_info *info, vof_elf_link_hash_entry *h, bool force_local) {
  if (force_local) {
    // Set here as well as in the default hook, so that it also holds when the back end supplies
    // its own.
    if (vof_elf_link_hash_table *table = elf_hash_table(info)) table->local_entries_possible = true;
  }
  const vof_elf_backend *backend = info->output_file ? elf_backend(info->output_file) : nullptr;
  if (backend && backend->hide_symbol)
    backend->hide_symbol(info, h, force_local);
  else
    _vof_elf_hide_link_symbol(info, h, force_local);
}

void elf_copy_indirect(vof_link_info *info, vof_elf_link_hash_entry *direct,
                       vof_elf_link_hash_entry *indirect) {
  // The output file may not be set yet, in which case the default copy is used.
  const vof_elf_backend *backend = info->output_file ? elf_backend(info->output_file) : nullptr;
  if (backend && backend->copy_indirect_symbol)
    backend->copy_indirect_symbol(info, direct, indirect);
  else
    _vof_elf_link_copy_indirect(info, direct, indirect);
}

// A back end can count further symbol types as functions; a null file gets the default test.
bool elf_is_function_type(const vof *file, unsigned type) {
  const vof_elf_backend *backend = file ? elf_backend(file) : nullptr;
  if (backend && backend->is_function_type) return backend->is_function_type(type);
  return _vof_elf_is_function_type(type);
}

// ---------------------------------------------------------------------------
// Vector slots
// ---------------------------------------------------------------------------

void _vof_elf_make_symbol_local(vof *, vof_link_info *info, vof_link_hash_entry *entry) {
  // The entry is about to be treated as an ELF entry, which holds just for an ELF table.
  if (!is_elf_hash_table(info)) return;
  vof_elf_link_hash_entry *h = elf_entry(entry);
  elf_hide_symbol(info, h, true);
  // Once the symbol is local, what libraries define or reference no longer matters, so those marks
  // go too.
  h->defined_dynamic = 0;
  h->referenced_dynamic = 0;
  h->defined_in_library = 0;
}

void _vof_elf_copy_link_symbol_type(vof *, vof_link_hash_entry *destination,
                                    vof_link_hash_entry *source) {
  vof_elf_link_hash_entry *d = elf_entry(destination);
  vof_elf_link_hash_entry *s = elf_entry(source);
  d->elf_type = s->elf_type;
  d->target_flags = s->target_flags;
  // Visibility travels in a temporary record that has nothing but st_other set, so the usual merge
  // rule applies and the destination is not loosened. With no input file there is no back-end hook
  // to run.
  elf_symbol_record record{};
  record.st_other = s->st_other;
  // A visibility the source has was noted when the source was given it.
  _vof_elf_merge_visibility(nullptr, nullptr, d, &record, nullptr, true, false);
}

// ---------------------------------------------------------------------------
// Visibility and binding
// ---------------------------------------------------------------------------

void _vof_elf_merge_visibility(vof_link_info *info, vof *input, vof_elf_link_hash_entry *h,
                               const elf_symbol_record *symbol, vof_section *section,
                               bool definition, bool from_library) {
  // The back end sees the full st_other before the generic merge, which looks at the visibility
  // bits alone.
  const vof_elf_backend *backend = input && vof_is_elf(input) ? elf_backend(input) : nullptr;
  if (backend && backend->merge_symbol_attribute)
    backend->merge_symbol_attribute(h, symbol->st_other, definition, from_library);
  unsigned incoming = elf_visibility(symbol->st_other);
  if (!from_library) {
    unsigned current = elf_visibility(h->st_other);
    // internal < hidden < protected < default once shifted down by one.
    if (incoming != STV_DEFAULT && (current == STV_DEFAULT || (incoming - 1u) < (current - 1u))) {
      // Replaces the low two bits and keeps the rest: 0x83 (protected) merged with hidden, 2,
      // becomes 0x82, since 2 - 1 is less than 3 - 1.
      h->st_other = uint8_t((h->st_other & ~3u) | incoming);
      // A protected symbol is still exported, so it gives no cause to expect local entries.
      if (incoming != STV_PROTECTED && info != nullptr) {
        if (vof_elf_link_hash_table *table = elf_hash_table(info))
          table->local_entries_possible = true;
      }
    }
  } else if (definition && incoming != STV_DEFAULT && section && !(section->flags & READONLY)) {
    // A library's visibility does not change the symbol's own; a non-default definition in
    // writable data is just noted.
    h->protected_in_library = 1;
  }
}

// Any one of three reasons is enough: a shared library linked to bind its own symbols, unless this
// one has unique binding; a symbol bound to a section; or a dynamic list that does not name the
// symbol.
bool _vof_elf_symbolic_binding(const vof_elf_link_hash_entry *h, const vof_link_info *info) {
  return (info->output_kind == output_shared && !h->unique_binding && info->bind_symbolic) ||
         h->section_bound || (info->has_dynamic_list && !h->export_listed);
}

namespace {

bool output_is_executable(const vof_link_info *info) {
  return info->output_kind == output_executable || info->output_kind == output_pie;
}

}  // namespace

// Tells whether references from this output are sure to reach its own definition. The tests run
// from the most certain to the least, and local_protected decides the protected symbols that are
// left at the end.
bool _vof_elf_symbol_binds_locally(vof_elf_link_hash_entry *h, vof_link_info *info,
                                   bool local_protected) {
  if (!h) return true;
  unsigned visibility = elf_visibility(h->st_other);
  if (visibility == STV_INTERNAL || visibility == STV_HIDDEN || h->made_local) return true;
  // Neither common nor defined by a regular file: the definition, if there is one, lies outside
  // this output.
  if (!elf_common_definition(h) && !h->defined_regular) return false;
  // A symbol defined here without a dynamic index cannot be seen from outside, so nothing can
  // override it.
  if (h->peek().dynamic_index == -1) return true;
  if (output_is_executable(info) || _vof_elf_symbolic_binding(h, info)) return true;
  // In a shared library a definition with default visibility can be overridden by another module
  // at run time.
  if (visibility == STV_DEFAULT) return false;
  if (!is_elf_hash_table(info)) return true;
  // Protected data may still be reached from outside through a copy in the executable. A setting
  // of 0 rules that out, a negative one leaves it to the back end, and a positive one falls
  // through to the caller's choice. Functions go straight to that choice.
  if (!_vof_elf_is_function_type(h->elf_type)) {
    if (info->protected_data_external == 0) return true;
    if (info->protected_data_external < 0 && info->output_file &&
        !elf_backend(info->output_file)->extern_protected_data)
      return true;
  }
  return local_protected;
}

// Tells whether references must go through the dynamic linker. Take a symbol with dynamic index 5
// in an executable: if a library defines it the answer is true, and if the executable does, it is
// false.
bool _vof_elf_symbol_is_dynamic(vof_elf_link_hash_entry *h, vof_link_info *info,
                                bool not_local_protected) {
  if (!h) return false;
  // Flags and index must be read from the entry at the end of the chain, not from an alias.
  h = elf_follow_links(h);
  if (h->peek().dynamic_index == -1 || h->made_local) return false;
  bool binding_stays_local = output_is_executable(info) || _vof_elf_symbolic_binding(h, info);
  switch (elf_visibility(h->st_other)) {
    case STV_INTERNAL:
    case STV_HIDDEN:
      return false;
    case STV_PROTECTED:
      if (!is_elf_hash_table(info)) return false;
      // Protected symbols normally bind locally. Functions are excepted when the caller asks,
      // which matters where a function's address must compare equal across modules.
      if (!not_local_protected || !elf_is_function_type(info->output_file, h->elf_type))
        binding_stays_local = true;
      break;
    default:
      break;
  }
  // Without a definition here the symbol has to come from elsewhere, whatever the binding rules
  // above decided.
  if (!h->defined_regular && !elf_common_definition(h)) return true;
  return !binding_stays_local;
}

vof_elf_link_hash_entry *_vof_elf_define_linkage_symbol(vof *file, vof_link_info *info,
                                                        vof_section *section, const char *name) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return nullptr;
  // Links are not followed, so the entry found is the one of this very name and not what it points
  // to.
  vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table, name, false, false, false);
  // Resetting the type makes the add below treat the name as fresh, so an earlier definition is
  // replaced instead of clashing with this one.
  if (h) h->link_entry.type = link_hash_new;
  const vof_elf_backend *backend = elf_backend(file);
  vof_link_hash_entry *added = h ? &h->link_entry : nullptr;
  if (!_vof_generic_link_add_one_symbol(info, file, name, SYM_GLOBAL, section, 0, nullptr, false,
                                        backend->collect, &added))
    return nullptr;
  VOF_ASSERT(added != nullptr);
  if (!added) return nullptr;
  h = elf_entry(added);
  h->defined_regular = 1;
  h->from_non_elf = 0;
  h->link_entry.linker_defined = 1;
  h->elf_type = STT_OBJECT;
  // Internal is stricter than hidden and is kept; any other visibility becomes hidden.
  if (elf_visibility(h->st_other) != STV_INTERNAL) elf_set_visibility(h, STV_HIDDEN);
  // Forces the symbol local through the back end's hook if it has one, which by default also takes
  // away any dynamic index the old entry had.
  elf_hide_symbol(info, h, true);
  return h;
}

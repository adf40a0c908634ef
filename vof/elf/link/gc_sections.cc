// Section garbage collection: relocation cookies, marking from the roots
// through relocations, sweeping unmarked sections and symbols, virtual-table
// slot pruning, and the keep hooks of the back-end record.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/link_internal.h"

namespace {

// Root collection and the sweep both ask this, and they must get the same answer: a file swept
// without having had its roots marked would lose sections that are in use. It rejects non-ELF
// files, files without sections, symbol-only inputs, files whose data belongs to another target
// and files whose relocations the output's vector cannot take.
bool file_takes_part(vof *file, vof_link_info *info, vof_elf_link_hash_table *table) {
  if (!vof_is_elf(file) || !file->first_section) return false;
  if (file->first_section->info_type == INFO_JUST_SYMS) return false;
  if (int(elf_data_of(file)->object_id) != table->target_data_kind) return false;
  const vof_elf_backend *backend = elf_backend(file);
  vof *output = info->output_file;
  if (!output) return false;
  auto compatible =
      backend->relocs_compatible ? backend->relocs_compatible : _vof_elf_relocs_same_vector;
  return compatible(file->vector, output->vector);
}

bool is_debugging(const vof_section *s) { return (s->flags & DEBUGGING) != 0; }

}  // namespace

// A section counts as discarded once its output section is the absolute one. Merged sections and
// symbol-only inputs are excepted although they may show the same mapping, and a section with no
// output section yet is not discarded.
bool elf_section_discarded(const vof_section *section) {
  return !vof_is_abs_section(section) && section->output_section &&
         vof_is_abs_section(section->output_section) && section->info_type != INFO_MERGE &&
         section->info_type != INFO_JUST_SYMS;
}

// ---------------------------------------------------------------------------
// Relocations in ELF form
// ---------------------------------------------------------------------------

namespace {

// One relocation table's bytes, its header checked first; `size` is the
// size of its entries.
bool read_reloc_table(vof *file, const vof_elf_reloc_data &data, bool rela, unsigned *size,
                      std::vector<uint8_t> *raw) {
  const elf_section_header *h = data.hdr;
  raw->clear();
  // An absent or empty table succeeds with `raw` empty and `*size` untouched, so callers must
  // start `size` at zero and test it before dividing.
  if (!h || h->sh_size == 0) return true;
  const vof_elf_size_info *si = elf_backend(file)->size_info;
  *size = rela ? si->sizeof_rela : si->sizeof_rel;
  // The size must be a whole number of entries and lie inside the file before anything is read.
  // With 12-byte entries, a 40-byte table leaves a remainder of 4 and is refused, so later
  // divisions lose no bytes.
  if (*size == 0 || h->sh_size % *size != 0 ||
      !_vof_elf_size_fits_file(file, h->sh_offset, h->sh_size)) {
    _vof_report_error("%pB: relocation section of bad size %lu", file, (unsigned long)h->sh_size);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return _vof_read_range(file, file_ptr(h->sh_offset), h->sh_size, *raw);
}

// Decodes the records of one table into `out`, which has room for them.
void decode_relocs(vof *file, const std::vector<uint8_t> &raw, unsigned size, bool rela,
                   elf_reloc_record *out) {
  const vof_elf_size_info *si = elf_backend(file)->size_info;
  // A table that was absent leaves `size` at zero, which gives a count of zero here instead of a
  // division by zero.
  size_t count = size ? raw.size() / size : 0;
  for (size_t i = 0; i < count; ++i) {
    if (rela) {
      si->swap_reloca_in(file, raw.data() + i * size, &out[i]);
    } else {
      si->swap_reloc_in(file, raw.data() + i * size, &out[i]);
      // A rel entry has no addend field, as its addend sits in the section contents. The record is
      // still given a defined value, because callers see rel and rela records in one array.
      out[i].r_addend = 0;
    }
  }
}

}  // namespace

namespace {

// Records of the relocation tables of every ELF input that the reader can
// take (entry size of the class, inside the file): a bound on what a link
// keeps, in proportion to its inputs.
uint64_t keepable_records(vof_link_info *info) {
  // Only 32-bit files are counted, because the compact form is made for no other class. The total
  // decides the size of a single allocation in kept_room. A count that proves too low does no
  // harm: kept_room then returns null and the records go to the file's arena.
  uint64_t records = 0;
  for (vof *f = info->input_files; f != nullptr; f = elf_next_input(f)) {
    if (!vof_is_elf(f) || elf_data_of(f) == nullptr) continue;
    const vof_elf_size_info *si = elf_backend(f)->size_info;
    if (si->arch_size != 32) continue;
    for (vof_section *s = f->first_section; s != nullptr; s = s->next) {
      const vof_elf_section_data *d = elf_data_of(s);
      if (d == nullptr) continue;
      // A section may have both a rel and a rela table, and both are added, since the reader joins
      // them into one block. A 96-byte table with 12-byte entries adds 8 records.
      for (const elf_section_header *h : {d->rel.hdr, d->rela.hdr})
        if (h != nullptr && (h->sh_entsize == si->sizeof_rel || h->sh_entsize == si->sizeof_rela) &&
            _vof_elf_size_fits_file(f, h->sh_offset, h->sh_size))
          records += h->sh_size / h->sh_entsize;
    }
  }
  return records;
}

// Room for `count` kept records in the link table's store, made on first
// use; null sends them to the file's arena (no ELF table, no room left, or
// no memory for the store, which is then not tried again).
elf_kept_reloc *kept_room(vof_link_info *info, uint64_t count) {
  vof_elf_link_hash_table *table = info ? elf_hash_table(info) : nullptr;
  if (table == nullptr) return nullptr;
  // The flag is set before the attempt, so the walk over all inputs happens once per table even
  // when it finds nothing to keep or the allocation fails.
  if (!table->kept_store_sized) {
    table->kept_store_sized = true;
    uint64_t records = keepable_records(info);
    // The limit keeps the multiplication in the malloc call from wrapping round to a small block
    // that later records would overrun.
    if (records != 0 && records <= SIZE_MAX / sizeof(elf_kept_reloc)) {
      // Plain malloc: without the store the records go to the arenas, so
      // its failure is no error of the link.
      table->kept_store = static_cast<elf_kept_reloc *>(malloc(records * sizeof(elf_kept_reloc)));
      if (table->kept_store != nullptr) table->kept_store_size = records;
    }
  }
  // Comparing the remaining room with `count` avoids adding `count` to the used total, which could
  // overflow. `kept_store_used` does not exceed `kept_store_size`, so the subtraction cannot wrap.
  if (table->kept_store == nullptr || table->kept_store_size - table->kept_store_used < count)
    return nullptr;
  // Room is handed out by moving one mark forward. Pieces are not given back singly: the whole
  // store goes at once in _vof_elf_release_kept_store.
  elf_kept_reloc *room = table->kept_store + table->kept_store_used;
  table->kept_store_used += count;
  return room;
}

}  // namespace

// Returns all relocations of a section as one heap block, rel records first and rela records after
// them. The caller owns the block and frees it, whether it was decoded from the file or unpacked
// from the kept copy. A section without relocations succeeds with null and zero, so null alone
// does not mean failure.
bool _vof_elf_read_section_relocs(vof *file, vof_section *section, vof_link_info *info, bool keep,
                                  elf_reloc_record **relocs, uint64_t *count) {
  *relocs = nullptr;
  *count = 0;
  vof_elf_section_data *d = elf_data_of(section);
  if (!d) return true;
  // A kept copy is used whatever `keep` says, and unpacked into a fresh block, so a caller may
  // change its records without touching the kept ones. The early return also means a section takes
  // room in the store once, not on each read.
  if (d->kept_relocs) {
    auto *block = static_cast<elf_reloc_record *>(
        vof_allocate_array(d->kept_reloc_count, sizeof(elf_reloc_record)));
    if (!block) return false;
    _vof_elf_unpack_kept_relocs(d->kept_relocs, d->kept_reloc_count, block);
    *relocs = block;
    *count = d->kept_reloc_count;
    return true;
  }
  // Both tables are read and checked before the records are made, which
  // are then decoded straight into the block the caller gets.
  std::vector<uint8_t> rel_raw, rela_raw;
  unsigned rel_size = 0, rela_size = 0;
  if (!read_reloc_table(file, d->rel, false, &rel_size, &rel_raw) ||
      !read_reloc_table(file, d->rela, true, &rela_size, &rela_raw))
    return false;
  size_t rel_count = rel_size ? rel_raw.size() / rel_size : 0;
  // For example, a 24-byte rel table with 8-byte entries gives 3 records and a 24-byte rela table
  // with 12-byte entries gives 2. The block then holds 5, and the rela records start at index 3.
  size_t total = rel_count + (rela_size ? rela_raw.size() / rela_size : 0);
  if (total == 0) return true;
  auto *block =
      static_cast<elf_reloc_record *>(vof_allocate_array(total, sizeof(elf_reloc_record)));
  if (!block) return false;
  decode_relocs(file, rel_raw, rel_size, false, block);
  decode_relocs(file, rela_raw, rela_size, true, block + rel_count);
  // The compact form holds a 32-bit file's fields, the only class read.
  if (keep && elf_backend(file)->size_info->arch_size == 32) {
    // The store is tried first and the file's arena second. If both fail the whole read fails, and
    // the block is freed here because the caller has not been given it yet.
    elf_kept_reloc *kept = kept_room(info, total);
    if (!kept)
      kept =
          static_cast<elf_kept_reloc *>(vof_arena_alloc_array(file, total, sizeof(elf_kept_reloc)));
    if (!kept) {
      free(block);
      return false;
    }
    for (size_t i = 0; i < total; ++i)
      kept[i] = elf_kept_reloc{uint32_t(block[i].r_offset), uint32_t(block[i].r_info),
                               int32_t(block[i].r_addend)};
    // Pointer and count are set together after the copy is complete, because the next read trusts
    // them without looking at the tables again.
    d->kept_relocs = kept;
    d->kept_reloc_count = total;
  }
  *relocs = block;
  *count = total;
  return true;
}

// Frees the shared store and first clears each section pointer that leads into it, so that a later
// read goes back to the file instead of to freed memory. It may be called when there is no store,
// and a second call does nothing.
void _vof_elf_release_kept_store(vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (table == nullptr || table->kept_store == nullptr) return;
  auto begin = reinterpret_cast<uintptr_t>(table->kept_store);
  auto end = reinterpret_cast<uintptr_t>(table->kept_store + table->kept_store_used);
  for (vof *f = info->input_files; f != nullptr; f = elf_next_input(f)) {
    if (!vof_is_elf(f) || elf_data_of(f) == nullptr) continue;
    for (vof_section *s = f->first_section; s != nullptr; s = s->next) {
      vof_elf_section_data *d = elf_data_of(s);
      if (d == nullptr) continue;
      auto at = reinterpret_cast<uintptr_t>(d->kept_relocs);
      // Kept records may also live in a file's arena, and those stay valid, so the address range
      // tells the two apart. Addresses are compared as integers because ordering pointers into
      // different blocks is not defined. A null pointer falls below `begin` and is skipped too.
      if (at < begin || at >= end) continue;
      d->kept_relocs = nullptr;
      d->kept_reloc_count = 0;
    }
  }
  free(table->kept_store);
  table->kept_store = nullptr;
  table->kept_store_used = 0;
  table->kept_store_size = 0;
}

// ---------------------------------------------------------------------------
// Cookies
// ---------------------------------------------------------------------------

void _vof_elf_cookie_counts(vof_elf_reloc_cookie *cookie, vof *file) {
  *cookie = vof_elf_reloc_cookie{};
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *symtab = &t->symtab_header;
  uint64_t symbol_size = elf_backend(file)->size_info->sizeof_sym;
  uint64_t count = symbol_size ? symtab->sh_size / symbol_size : 0;
  cookie->file = file;
  cookie->sym_hashes = t->symbol_hashes;
  cookie->bad_symtab = t->bad_symtab;
  cookie->symcount = count;
  // The symbol index sits above the type in `r_info`: the type takes the low 8 bits in 32-bit
  // files and the low 32 bits in 64-bit ones. A 32-bit `r_info` of 0x0502 shifted by 8 gives
  // symbol 5.
  cookie->r_sym_shift = elf_backend(file)->size_info->arch_size == 32 ? 8 : 32;
  // When locals and globals are mixed in the table, the header's split cannot be used. All symbols
  // are then read as if local, the hash array is indexed from zero, and is_global_index decides by
  // binding.
  if (cookie->bad_symtab) {
    cookie->locsymcount = count;
    cookie->extsymoff = 0;
  } else {
    // `sh_info` is the index of the first global symbol. It is capped at the symbol count, so a
    // damaged header cannot make the local part longer than the table. With 10 symbols and
    // `sh_info` 4, index 6 is global and finds its entry at `sym_hashes[2]`.
    cookie->locsymcount = symtab->sh_info < count ? symtab->sh_info : count;
    cookie->extsymoff = cookie->locsymcount;
  }
}

bool _vof_elf_init_cookie_symbols(vof_elf_reloc_cookie *cookie, vof_link_info *info, vof *file) {
  _vof_elf_cookie_counts(cookie, file);
  elf_section_header *symtab = &elf_data_of(file)->symtab_header;
  if (cookie->locsymcount) {
    cookie->locsyms =
        vof_elf_get_elf_syms(file, symtab, cookie->locsymcount, 0, nullptr, nullptr, nullptr);
    if (!cookie->locsyms) {
      if (info->callbacks && info->callbacks->report_error)
        info->callbacks->report_error(info, "%P%X: can not read symbols: %E\n");
      return false;
    }
    // Ownership is recorded only after the read succeeded, so _vof_elf_fini_cookie frees just what
    // this cookie obtained.
    cookie->symbols_owned = true;
  }
  return true;
}

bool _vof_elf_init_cookie_for_section(vof_elf_reloc_cookie *cookie, vof_link_info *info,
                                      vof_section *section) {
  if (!_vof_elf_init_cookie_symbols(cookie, info, section->owner)) return false;
  return _vof_elf_init_cookie_relocs(cookie, info, section);
}

// Expects the symbol part of the cookie to be filled in already. On failure it finishes the whole
// cookie, which also frees the symbols if the cookie owns them, so the caller has nothing left to
// release.
bool _vof_elf_init_cookie_relocs(vof_elf_reloc_cookie *cookie, vof_link_info *info,
                                 vof_section *section) {
  uint64_t count = 0;
  if (section->flags & RELOC) {
    if (!_vof_elf_read_section_relocs(section->owner, section, info, info->cache_relocs,
                                      &cookie->relocs, &count)) {
      _vof_elf_fini_cookie(cookie);
      return false;
    }
    cookie->relocs_owned = cookie->relocs != nullptr;
  }
  // The cursor starts at the first record. Without relocations, cursor and end are both null, and
  // loops that test `rel < relend` do not run.
  cookie->rel = cookie->relocs;
  cookie->relend = cookie->relocs ? cookie->relocs + count : nullptr;
  return true;
}

void _vof_elf_fini_cookie(vof_elf_reloc_cookie *cookie) {
  if (cookie->symbols_owned) free(cookie->locsyms);
  if (cookie->relocs_owned) free(cookie->relocs);
  // Clearing pointers and ownership flags makes a second call harmless. This matters because
  // _vof_elf_init_cookie_relocs may already have finished the cookie for a caller.
  cookie->locsyms = nullptr;
  cookie->relocs = cookie->rel = cookie->relend = nullptr;
  cookie->symbols_owned = cookie->relocs_owned = false;
}

namespace {

// The entry of a global symbol index, or null when it has none.
vof_elf_link_hash_entry *global_entry(vof_elf_reloc_cookie *cookie, uint64_t index) {
  // Three cases give null: an index in the local part, one past the symbol table, and a file
  // without hash entries. Otherwise links are followed, so callers see the final entry and not an
  // indirect one.
  if (index < cookie->extsymoff || index >= cookie->symcount || !cookie->sym_hashes) return nullptr;
  vof_elf_link_hash_entry *h = cookie->sym_hashes[index - cookie->extsymoff];
  return h ? elf_follow_links(h) : nullptr;
}

bool is_global_index(vof_elf_reloc_cookie *cookie, uint64_t index) {
  // The order of the tests matters: `locsyms` holds `locsymcount` records, so the binding may be
  // read only below that index. In a well-formed table the binding test finds locals; in a mixed
  // table it does the real work.
  if (index >= cookie->locsymcount) return true;
  return elf_st_bind(cookie->locsyms[index].st_info) != STB_LOCAL;
}

}  // namespace

// Tells whether the relocation at `offset` points into a section that is dropped. The cursor in
// the cookie moves forward between calls, so offsets must be asked in ascending order and the
// records must be sorted by offset. It stops on the matching record without passing it, so the
// same offset can be asked again.
bool vof_elf_reloc_target_discarded(vof_size_type offset, void *data) {
  auto *cookie = static_cast<vof_elf_reloc_cookie *>(data);
  if (!cookie->relocs) return false;
  // For a file with a mixed symbol table the records are not taken to be sorted: each call starts
  // from the first one, and a larger offset does not end the search.
  if (cookie->bad_symtab) cookie->rel = cookie->relocs;
  for (; cookie->rel < cookie->relend; ++cookie->rel) {
    if (cookie->rel->r_offset < offset) continue;
    if (cookie->rel->r_offset > offset) {
      if (!cookie->bad_symtab) return false;
      continue;
    }
    uint64_t index = cookie->rel->r_info >> cookie->r_sym_shift;
    // A relocation without a symbol refers to nothing that is kept, so it is reported as
    // discarded.
    if (index == 0) return true;
    if (is_global_index(cookie, index)) {
      vof_elf_link_hash_entry *h = global_entry(cookie, index);
      if (h && elf_defined(h)) {
        vof_section *s = h->link_entry.u.def.section;
        // A definition owned by another file means this file's copy was not the one chosen, so
        // data describing it here counts as discarded, just like a section replaced by a kept
        // twin.
        return s && (s->owner != cookie->file || s->kept_section || elf_section_discarded(s));
      }
      return false;
    }
    vof_section *s = vof_elf_section_of_index(cookie->file, cookie->locsyms[index].st_shndx);
    return s && (s->kept_section || elf_section_discarded(s));
  }
  return false;
}

// `discard` affects local symbols alone: when false, their section is returned whatever its state.
// For a global symbol the section is returned only if it is discarded, and null otherwise.
vof_section *_vof_elf_section_for_symbol(vof_elf_reloc_cookie *cookie, uint64_t index,
                                         bool discard) {
  if (index >= cookie->symcount) return nullptr;
  if (is_global_index(cookie, index)) {
    vof_elf_link_hash_entry *h = global_entry(cookie, index);
    if (h && elf_defined(h) && h->link_entry.u.def.section &&
        elf_section_discarded(h->link_entry.u.def.section))
      return h->link_entry.u.def.section;
    return nullptr;
  }
  vof_section *s = vof_elf_section_of_index(cookie->file, cookie->locsyms[index].st_shndx);
  if (!s) return nullptr;
  if (!discard || elf_section_discarded(s)) return s;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Marking
// ---------------------------------------------------------------------------

vof_section *_vof_elf_gc_mark_hook_default(vof_section *section, vof_link_info *,
                                           const elf_reloc_record *, vof_elf_link_hash_entry *h,
                                           const elf_symbol_record *symbol) {
  // An undefined symbol leads to no section, so a reference to it keeps nothing. With no hash
  // entry the symbol is a local one, and its section index is looked up in the file that owns the
  // referring section.
  if (h) {
    switch (h->link_entry.type) {
      case link_hash_defined:
      case link_hash_defweak:
        return h->link_entry.u.def.section;
      case link_hash_common:
        return h->link_entry.u.common.info ? h->link_entry.u.common.info->section : nullptr;
      default:
        return nullptr;
    }
  }
  return symbol ? vof_elf_section_of_index(section->owner, symbol->st_shndx) : nullptr;
}

vof_section *_vof_elf_gc_mark_reloc_target(vof_link_info *info, vof_section *section,
                                           vof_elf_gc_mark_hook_fn hook,
                                           vof_elf_reloc_cookie *cookie, bool *start_stop) {
  uint64_t index = cookie->rel->r_info >> cookie->r_sym_shift;
  if (index == 0) return nullptr;
  // The index comes straight from the file, so it is checked before it is used on either symbol
  // array. Null then means there is nothing to mark.
  if (index >= cookie->symcount) {
    info->callbacks->report_error(info, "%F%P: corrupt input: %pB\n", section->owner);
    return nullptr;
  }
  if (is_global_index(cookie, index)) {
    vof_elf_link_hash_entry *h = cookie->sym_hashes && index >= cookie->extsymoff
                                     ? cookie->sym_hashes[index - cookie->extsymoff]
                                     : nullptr;
    if (!h) {
      info->callbacks->report_error(info, "%F%P: corrupt input: %pB\n", section->owner);
      return nullptr;
    }
    h = elf_follow_links(h);
    // The mark goes on the entry at the end of the links, the one that holds the definition.
    // _vof_elf_gc_sweep_symbol leaves marked entries alone.
    h->gc_marked = 1;
    // A weak alias shares its storage with a strong definition, so that symbol must survive as
    // well. The walk ends at the first entry that is not a weak alias, and the step limit stops it
    // if the chain runs in a circle.
    if (h->weak_alias) {
      vof_elf_link_hash_entry *d = h->peek().alias_link.next;
      for (unsigned steps = 0; d && d->weak_alias && steps < 1u << 20; ++steps)
        d = d->peek().alias_link.next;
      if (d) d->gc_marked = 1;
    }
    if (start_stop && h->section_bound) {
      vof_section *bound = h->peek().vtable_or_section.section;
      *start_stop = bound && !bound->gc_mark;
      return bound;
    }
    return hook(section, info, cookie->rel, h, nullptr);
  }
  return hook(section, info, cookie->rel, nullptr, &cookie->locsyms[index]);
}

namespace {

// Marks everything reachable from the sections put into it. `work` holds sections that are marked
// but whose relocations have not been followed. Using a list in place of recursion keeps long
// reference chains from exhausting the stack.
struct marker {
  vof_link_info *info;
  vof_elf_gc_mark_hook_fn hook;
  std::vector<vof_section *> work;
  bool failed = false;
  // Local symbols read once per file for all of its sections.
  std::unordered_map<vof *, vof_heap_ptr<elf_symbol_record>> local_symbols;

  // Marks a section and queues it for its relocations; group members go
  // together.
  void mark(vof_section *s) {
    // The mark is set before the section is queued, so a section enters the list once through here
    // and sections that refer to each other do not loop.
    if (s->gc_mark) return;
    s->gc_mark = 1;
    work.push_back(s);
    vof_elf_section_data *d = vof_is_elf(s->owner) ? elf_data_of(s) : nullptr;
    if (!d) return;
    vof_section *member = d->next_in_group;
    // The members form a ring, so the walk ends on coming back to `s`. Each unmarked member is
    // queued too, because its own relocations may reach further sections.
    for (unsigned steps = 0; member && member != s && steps < 1u << 20; ++steps) {
      if (!member->gc_mark) {
        member->gc_mark = 1;
        work.push_back(member);
      }
      vof_elf_section_data *md = elf_data_of(member);
      member = md ? md->next_in_group : nullptr;
    }
  }

  void through_reloc(vof_section *section, vof_elf_reloc_cookie *cookie) {
    bool start_stop = false;
    vof_section *target = _vof_elf_gc_mark_reloc_target(info, section, hook, cookie, &start_stop);
    while (target) {
      if (!target->gc_mark) {
        vof *owner = target->owner;
        // Sections of shared libraries and of non-ELF files are marked but not queued, as their
        // relocations take no part in this walk.
        if (!owner || !vof_is_elf(owner) || elf_file_is_dynamic(owner))
          target->gc_mark = 1;
        else
          mark(target);
      }
      if (!start_stop) break;
      // Every section a start or stop symbol stands for stays.
      target = vof_next_section_with_same_name(target->owner, target);
    }
  }

  // A cookie for the section whose local symbols stay with the marker.
  bool init_cookie(vof_elf_reloc_cookie *cookie, vof_section *s) {
    vof *file = s->owner;
    // The map entry is made even for a file without local symbols, whose pointer is null, so such
    // a file also counts as read.
    auto cached = local_symbols.find(file);
    if (cached == local_symbols.end()) {
      if (!_vof_elf_init_cookie_symbols(cookie, info, file)) return false;
      cached = local_symbols.emplace(file, vof_heap_ptr<elf_symbol_record>(cookie->locsyms)).first;
    }
    // Resetting the cookie clears `symbols_owned`, since the map now owns the symbols. Without
    // this, finishing the cookie would free an array that other sections of the file still use.
    // The counts are filled in again by the same call.
    _vof_elf_cookie_counts(cookie, file);
    cookie->locsyms = cached->second.get();
    return _vof_elf_init_cookie_relocs(cookie, info, s);
  }

  void process(vof_section *s) {
    vof *file = s->owner;
    if (!file || !vof_is_elf(file)) return;
    mark_frames(s);
    // A kept code section keeps its compact unwind entries.
    if (vof_section *entry = elf_data_of(s)->eh_frame_entry) mark(entry);
    if (!(s->flags & RELOC)) return;
    // The unwind section refers to all the code it describes, so following all its relocations
    // would keep every such function. mark_frames instead follows the records of one kept section
    // at a time.
    if (s == elf_data_of(file)->eh_frame_section) return;
    vof_elf_reloc_cookie cookie;
    if (!init_cookie(&cookie, s)) {
      failed = true;
      return;
    }
    // The cursor is put back after each call, so the loop advances by exactly one record whatever
    // the callee does with it.
    for (; cookie.rel && cookie.rel < cookie.relend; ++cookie.rel) {
      elf_reloc_record *current = cookie.rel;
      through_reloc(s, &cookie);
      cookie.rel = current;
    }
    _vof_elf_fini_cookie(&cookie);
  }

  // A kept code section keeps its unwind records (.eh_frame keeps nothing).
  void mark_frames(vof_section *s) {
    vof_section *eh = elf_data_of(s->owner)->eh_frame_section;
    // Without an unwind section in the file or unwind records listed for `s`, there is nothing to
    // follow. The cookie made below is for `eh`, not for `s`, because the relocations to walk
    // belong to the unwind section.
    if (!eh || !s->format_data || !elf_data_of(s)->fde_list) return;
    vof_elf_reloc_cookie cookie;
    if (!init_cookie(&cookie, eh)) {
      failed = true;
      return;
    }
    if (!_vof_elf_gc_mark_fde_targets(info, s, eh, hook, &cookie)) failed = true;
    _vof_elf_fini_cookie(&cookie);
  }

  bool run() {
    // The last section queued is handled first; the order does not affect which sections end up
    // marked. A failure stops the walk with marks incomplete, so callers must not sweep after a
    // false result.
    while (!work.empty() && !failed) {
      vof_section *s = work.back();
      work.pop_back();
      process(s);
    }
    return !failed;
  }
};

}  // namespace

bool _vof_elf_gc_mark_section(vof_link_info *info, vof_section *section,
                              vof_elf_gc_mark_hook_fn hook) {
  marker m{info, hook, {}, false, {}};
  if (section->gc_mark) {
    // Marked by the caller already: its relocations still need a walk.
    m.work.push_back(section);
  } else {
    m.mark(section);
  }
  return m.run();
}

bool _vof_elf_gc_mark_reloc(vof_link_info *info, vof_section *section, vof_elf_gc_mark_hook_fn hook,
                            vof_elf_reloc_cookie *cookie) {
  marker m{info, hook, {}, false, {}};
  // The cookie stays the caller's: its current relocation is followed here, and the rest of the
  // walk uses cookies of its own.
  m.through_reloc(section, cookie);
  return m.run();
}

void _vof_elf_gc_keep_roots(vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return;
  // Root names that are unknown or have no definition are passed over silently. The lookup creates
  // no entries, so naming a root does not add a symbol to the link.
  for (vof_link_name_list *r = info->gc_roots; r; r = r->next) {
    vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table, r->name, false, false, false);
    if (!h || !elf_defined(h)) continue;
    vof_section *s = h->link_entry.u.def.section;
    if (s && !vof_is_abs_section(s) && !vof_is_und_section(s)) s->flags |= KEEP;
  }
}

// Sets the keep flag on the sections of symbols that other modules may use. It returns true in all
// cases so that the table walk goes on. It must run before roots are collected, because is_root
// reads the flag.
bool _vof_elf_gc_keep_dynamic_referenced(vof_elf_link_hash_entry *h, void *data) {
  auto *info = static_cast<vof_link_info *>(data);
  if (!elf_defined(h)) return true;
  unsigned visibility = elf_visibility(h->st_other);
  bool keep = (h->referenced_dynamic && !h->made_local);
  if (!keep && (h->defined_regular || elf_common_definition(h)) && visibility != STV_INTERNAL &&
      visibility != STV_HIDDEN) {
    // Shared output exports its visible symbols by default. An executable exports them only on
    // request, through the options tested here or a match in the dynamic list.
    bool exported = !elf_output_executable(info) || info->keep_exported || info->export_all_dynamic;
    if (!exported && h->export_listed && info->dynamic_list && info->dynamic_list->match)
      exported = info->dynamic_list->match(&info->dynamic_list->global, nullptr,
                                           elf_entry_name(h)) != nullptr;
    bool versioned = h->version_state == VSTATE_DEFAULT || h->version_state == VSTATE_HIDDEN;
    // A symbol whose name already carries a version is kept without asking the version script. For
    // the others, a script that yields a version for the name stops this rule from keeping the
    // section.
    keep = exported && (versioned || !info->version_script ||
                        !vof_version_for_symbol(info->version_script, elf_entry_name(h)));
  }
  if (keep && h->link_entry.u.def.section) h->link_entry.u.def.section->flags |= KEEP;
  return true;
}

namespace {

// Debug sections refer to the code they describe, so following them with the ordinary hook would
// bring removed code back. This hook lets marking pass from debug section to debug section and
// nowhere else.
vof_section *mark_debug_hook(vof_section *section, vof_link_info *info,
                             const elf_reloc_record *reloc, vof_elf_link_hash_entry *h,
                             const elf_symbol_record *symbol) {
  if (h) {
    if (h->link_entry.type == link_hash_defined || h->link_entry.type == link_hash_defweak) {
      vof_section *s = h->link_entry.u.def.section;
      return s && is_debugging(s) ? s : nullptr;
    }
    return nullptr;
  }
  vof_section *s = _vof_elf_gc_mark_hook_default(section, info, reloc, nullptr, symbol);
  return s && is_debugging(s) ? s : nullptr;
}

}  // namespace

// Decides about sections that no code refers to, such as debug data and notes on the file. They
// stay if the file keeps some loaded section and are left for the sweep if it does not. It must
// run after the main marking, whose result it reads.
bool _vof_elf_gc_mark_companion_sections(vof_link_info *info, vof_elf_gc_mark_hook_fn) {
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!vof_is_elf(file) || !file->first_section ||
        file->first_section->info_type == INFO_JUST_SYMS)
      continue;
    bool some_kept = false, has_line_fragments = false;
    for (vof_section *s = file->first_section; s; s = s->next) {
      // Linker-made sections are marked before the next test, so a loaded one among them counts as
      // kept content of the file. Note sections do not count, since they are roots by themselves
      // and would hold on to the debug data of a file with no code left.
      if (s->flags & CREATED_BY_LINKER) s->gc_mark = 1;
      if ((s->flags & ALLOC) && elf_data_of(s)->this_header.sh_type != SHT_NOTE && s->gc_mark)
        some_kept = true;
      if (is_debugging(s) && s->name && strncmp(s->name, ".debug_line.", 12) == 0)
        has_line_fragments = true;
    }
    if (!some_kept) continue;
    bool debug_marked = false;
    for (vof_section *s = file->first_section; s; s = s->next) {
      vof_elf_section_data *d = elf_data_of(s);
      if (s->flags & GROUP) {
        // A group is kept here only as a whole, when its members are all debug sections or all
        // free of loaded contents and relocations. A debug section grouped with code is left
        // alone, as its fate follows the code. An empty group has no `first`, so neither loop
        // marks anything.
        bool all_debug = true, all_unloaded = true;
        vof_section *first = d->next_in_group, *m = first;
        for (unsigned steps = 0; m && steps < 1u << 20; ++steps) {
          if (!is_debugging(m)) all_debug = false;
          if (m->flags & (ALLOC | LOAD | RELOC)) all_unloaded = false;
          m = elf_data_of(m)->next_in_group;
          if (m == first) break;
        }
        if (first && (all_debug || all_unloaded)) {
          m = first;
          for (unsigned steps = 0; m && steps < 1u << 20; ++steps) {
            m->gc_mark = 1;
            m = elf_data_of(m)->next_in_group;
            if (m == first) break;
          }
        }
      } else if (!d->group_section && (is_debugging(s) || !(s->flags & (ALLOC | LOAD | RELOC)))) {
        s->gc_mark = 1;
      }
      if (s->gc_mark && is_debugging(s)) debug_marked = true;
    }
    if (has_line_fragments) {
      // The line table of removed code goes with it: a plain suffix test,
      // made through a set so that many sections stay linear.
      std::unordered_set<std::string_view> removed_code;
      for (vof_section *code = file->first_section; code; code = code->next)
        if ((code->flags & CODE) && !code->gc_mark && code->name) removed_code.insert(code->name);
      for (vof_section *s = file->first_section; s && !removed_code.empty(); s = s->next) {
        if (!s->gc_mark || !is_debugging(s) || !s->name) continue;
        std::string_view name = s->name;
        // For `.debug_line.text.foo` the suffix at position 11 is `.text.foo`. If a code section
        // of that name was removed, the line fragment loses its mark and will be swept. The search
        // starts at 1, so the full name itself is not tried.
        for (size_t k = 1; k < name.size(); ++k)
          if (removed_code.count(name.substr(k))) {
            s->gc_mark = 0;
            break;
          }
      }
    }
    // This comes after the fragments were unmarked, so a dropped fragment is not walked for its
    // references. Sections marked above have not had their relocations followed yet, and this step
    // keeps the debug sections they need.
    if (debug_marked) {
      for (vof_section *s = file->first_section; s; s = s->next)
        if (s->gc_mark && is_debugging(s) && !_vof_elf_gc_mark_section(info, s, mark_debug_hook))
          return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Sweeping
// ---------------------------------------------------------------------------

bool _vof_elf_gc_sweep_symbol(vof_elf_link_hash_entry *h, void *data) {
  auto *record = static_cast<vof_elf_sweep_record *>(data);
  if (h->gc_marked) return true;
  bool swept;
  if (elf_defined(h)) {
    vof_section *s = h->link_entry.u.def.section;
    // A definition survives if it comes from a regular file or is a common one and its section was
    // marked. Anything else defined is swept, and so is an undefined symbol that no marked section
    // referred to.
    swept = !((h->defined_regular || elf_common_definition(h)) && s && s->gc_mark);
  } else {
    swept = elf_undefined(h);
  }
  if (!swept) return true;
  // The entry is hidden through the hook first and its regular flags are cleared afterwards, so
  // the hook still sees them as they were.
  record->hide(record->info, h, true);
  h->defined_regular = 0;
  h->referenced_regular = 0;
  h->referenced_regular_strong = 0;
  return true;
}

namespace {

void sweep(vof_link_info *info, vof_elf_link_hash_table *table) {
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!file_takes_part(file, info, table)) continue;
    for (vof_section *s = file->first_section; s; s = s->next) {
      // The group section itself is not reached through relocations, so it takes the mark of its
      // first member. This must happen before the test below, which would otherwise exclude it
      // while its members stay.
      if (s->flags & GROUP) {
        vof_section *first = elf_data_of(s)->next_in_group;
        if (first) s->gc_mark = first->gc_mark;
      }
      if (s->gc_mark || (s->flags & EXCLUDE)) continue;
      s->flags |= EXCLUDE;
      if (info->report_removed_sections && s->size != 0)
        _vof_report_error("removing unused section '%pA' in file '%pB'", s, file);
    }
  }
}

bool is_root(vof_section *s, vof_link_info *info) {
  // An already marked section needs no second start, and an excluded one must not pull in others.
  if (s->gc_mark || (s->flags & EXCLUDE)) return false;
  if (s->flags & KEEP) return true;
  vof_elf_section_data *d = elf_data_of(s);
  uint32_t type = d->this_header.sh_type;
  // In a relocatable link the constructor and destructor arrays are kept here, as nothing refers
  // to them by relocation and a later link still needs them.
  if (vof_link_relocatable(info) &&
      (type == SHT_PREINIT_ARRAY || type == SHT_INIT_ARRAY || type == SHT_FINI_ARRAY))
    return true;
  return type == SHT_NOTE && !d->group_section;
}

}  // namespace

bool _vof_elf_collect_garbage(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  const vof_elf_backend *backend = vof_is_elf(output) ? elf_backend(output) : nullptr;
  // Lack of support is a warning and not an error: nothing is marked or excluded, and the link
  // goes on with all its sections.
  if (!backend || !backend->can_gc_sections || !table) {
    _vof_report_error("warning: gc-sections option ignored");
    return true;
  }
  // The steps below depend on their order. Keep flags are set before roots are chosen, marking
  // ends before the companion pass reads it, and the sweep comes last because it excludes whatever
  // is unmarked by then.
  if (backend->gc_keep)
    backend->gc_keep(info);
  else
    _vof_elf_gc_keep_roots(info);

  if (!_vof_elf_gc_vtables(info)) return false;
  if (info->unwind_index_kind != 2 && !_vof_elf_gc_parse_eh_frames(info)) return false;

  if (table->dynamic_sections_made || info->keep_exported) {
    auto keep = backend->gc_mark_dynamic_ref ? backend->gc_mark_dynamic_ref
                                             : _vof_elf_gc_keep_dynamic_referenced;
    vof_elf_link_hash_for_each(table, keep, info);
  }

  vof_elf_gc_mark_hook_fn hook =
      backend->gc_mark_hook ? backend->gc_mark_hook : _vof_elf_gc_mark_hook_default;
  // One walk from all roots, so that each file's symbols are read once.
  marker roots{info, hook, {}, false, {}};
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!file_takes_part(file, info, table)) continue;
    for (vof_section *s = file->first_section; s; s = s->next)
      if (is_root(s, info)) roots.mark(s);
  }
  // A failed walk returns before the sweep, since sections it had not reached yet would look
  // unused.
  if (!roots.run()) return false;

  bool extra = backend->gc_mark_extra_sections ? backend->gc_mark_extra_sections(info, hook)
                                               : _vof_elf_gc_mark_companion_sections(info, hook);
  if (!extra) return false;
  sweep(info, table);
  return true;
}

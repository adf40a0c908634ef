// The ELF link engine's records: the ELF link hash table and its entries,
// the lists it keeps, the relocation cookie, and the operations the linker
// front end, the final link and the SPARC back end call.
#ifndef VOF_ELF_LINK_ELF_LINK_H
#define VOF_ELF_LINK_ELF_LINK_H

#include <cstring>
#include <mutex>

#include "vof/elf/elf_vof.h"
#include "vof/link.h"
#include "vof/link/liblink.h"

// ---------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------

// A reference count while relocations are scanned, an offset once sized
// (all ones: none), or a back-end list.
union elf_got_plt_slot {
  int64_t refcount;
  uint64_t offset;
  void *list;
};

enum elf_version_state : unsigned {
  VSTATE_UNKNOWN = 0,  // not yet looked at
  VSTATE_NONE = 1,     // no "@" in the name
  VSTATE_DEFAULT = 2,  // "@@": the default version
  VSTATE_HIDDEN = 3,   // a single "@": a non-default version
};

struct elf_vtable_info;

inline constexpr int64_t OUTPUT_INDEX_NONE = -1;
inline constexpr int64_t OUTPUT_INDEX_NEEDED = -2;     // a relocation or group names it
inline constexpr int64_t OUTPUT_INDEX_DISCARDED = -3;  // defined in a discarded section

struct sparc_dyn_reloc_count;

// What an entry needs only in a dynamic link, or for a GOT slot, a version
// or a vtable, kept apart and made on first use: most symbols of a
// static link never need one, and the entries stay small.
struct elf_dynamic_part {
  int32_t dynamic_index;
  uint32_t dynstr_offset;
  elf_got_plt_slot got_slot;
  union {
    vof_elf_link_hash_entry *next;  // the circular alias ring
    uint64_t sysv_hash_value;       // while .hash is sized
  } alias_link;
  union {
    elf_verdef_record *verdef;  // defined by a shared library
    vof_version_node *node;     // an ordinary symbol's version-script node
  } version_info;
  union {
    elf_vtable_info *vtable;
    vof_section *section;  // of a section_bound symbol
  } vtable_or_section;
};

// Blocks of records that never move, so that a record is read without a
// lock while others are made; kept for the life of the process (plain
// pointers: nothing walks the blocks at exit).  Process-wide as entries
// reach their records without their table.
struct elf_dynamic_part_store {
  static constexpr unsigned block_bits = 12;
  static constexpr uint32_t in_block = (uint32_t{1} << block_bits) - 1;
  elf_dynamic_part *blocks[uint32_t{1} << (32 - block_bits)];
  uint32_t count;
  std::mutex lock;
};
extern elf_dynamic_part_store elf_dynamic_parts;

// The record of number `index` (from 1), made by elf_new_dynamic_part.
inline elf_dynamic_part &elf_dynamic_part_at(uint32_t index) {
  uint32_t at = index - 1;
  return elf_dynamic_parts
      .blocks[at >> elf_dynamic_part_store::block_bits][at & elf_dynamic_part_store::in_block];
}
// A new record as an entry without one reads, its GOT slot cleared to zero
// or all ones (`slots_zero`); its number.
uint32_t elf_new_dynamic_part(bool slots_zero);
// What an entry without a record reads.
extern const elf_dynamic_part elf_absent_dynamic_part[2];

// A link makes one of these for every global symbol of its inputs: the
// indices are 32 bits as the ELF tables' own are, and the bytes after the
// flags are the back end's.
struct vof_elf_link_hash_entry {
  vof_link_hash_entry link_entry;
  // In the entry, as a static link's relocation scan counts in it for
  // every global its data relocations name.
  elf_got_plt_slot plt_slot;
  uint64_t size;
  int32_t output_index;
  uint8_t elf_type;
  uint8_t st_other;
  uint8_t target_flags;
  unsigned referenced_regular : 1;
  unsigned defined_regular : 1;
  unsigned referenced_dynamic : 1;
  unsigned defined_dynamic : 1;
  unsigned referenced_regular_strong : 1;
  unsigned dynamic_done : 1;
  unsigned wants_copy : 1;
  unsigned wants_plt : 1;
  unsigned from_non_elf : 1;
  unsigned version_state : 2;  // elf_version_state
  unsigned made_local : 1;
  unsigned export_listed : 1;
  unsigned gc_marked : 1;
  unsigned direct_reference : 1;
  unsigned defined_in_library : 1;
  unsigned referenced_dynamic_strong : 1;
  unsigned address_equality : 1;
  unsigned unique_binding : 1;
  unsigned protected_in_library : 1;
  unsigned section_bound : 1;
  unsigned weak_alias : 1;
  unsigned plain_name : 1;  // the name, as made, holds no "@"
  unsigned slots_zero : 1;  // without a record, the GOT slot reads zero (else all ones)
  uint8_t target_bytes[4];

  // The entry's record, made now if it has none.
  elf_dynamic_part &dyn() {
    if (!link_entry.side_record) [[unlikely]]
      link_entry.side_record = elf_new_dynamic_part(slots_zero);
    return elf_dynamic_part_at(link_entry.side_record);
  }
  // No GOT slot (all ones).  An entry without a record is sent to the
  // all-ones absent record rather than given one: a walk that sizes every
  // entry's slot then makes no record for each.
  void set_no_got_slot() {
    if (link_entry.side_record)
      dyn().got_slot.offset = ~uint64_t{0};
    else
      slots_zero = 0;
  }
  // Its record or, without one, what a new one would hold.
  const elf_dynamic_part &peek() const {
    return link_entry.side_record ? elf_dynamic_part_at(link_entry.side_record)
                                  : elf_absent_dynamic_part[slots_zero];
  }
};
// Entries are made by the million: keep them from growing unnoticed.
static_assert(sizeof(void *) != 8 || sizeof(vof_elf_link_hash_entry) == 88);

inline vof_elf_link_hash_entry *elf_entry(vof_link_hash_entry *entry) {
  return reinterpret_cast<vof_elf_link_hash_entry *>(entry);
}
inline vof_link_hash_entry *link_entry_of(vof_elf_link_hash_entry *entry) {
  return &entry->link_entry;
}
inline unsigned elf_visibility(unsigned st_other) { return st_other & 3; }
inline const char *elf_entry_name(const vof_elf_link_hash_entry *entry) {
  return entry->link_entry.root.string;
}
// Past indirect and warning links (bounded: a looping chain ends at the last
// entry reached).
vof_elf_link_hash_entry *elf_follow_links(vof_elf_link_hash_entry *entry);
// A pass over an input's relocations reads the entries they name, all over
// a table larger than the caches: it fetches the one of a relocation some
// places ahead (a hint only), each line of its first `size` bytes.
// `hashes` holds the entries of the input's symbols `first_external` to
// `symbol_count`; `index` is the symbol the relocation names.
inline void elf_prefetch_named_entry(vof_elf_link_hash_entry *const *hashes, uint64_t index,
                                     uint64_t first_external, uint64_t symbol_count, size_t size) {
  if (!hashes || index < first_external || index >= symbol_count) return;
  if (const vof_elf_link_hash_entry *entry = hashes[index - first_external])
    vof_prefetch_lines(entry, size);
}

// ---------------------------------------------------------------------------
// The table and its lists
// ---------------------------------------------------------------------------

struct elf_local_dynamic_entry {
  elf_local_dynamic_entry *next;
  vof *input;
  int64_t input_index;
  int64_t dynamic_index;
  elf_symbol_record symbol;  // st_name: the .dynstr index; binding local
};

struct elf_loaded_library {
  elf_loaded_library *next;
  vof *file;
};

struct vof_elf_eh_frame_info;

struct vof_elf_link_hash_table {
  vof_link_hash_table link_table;
  int target_data_kind;
  int dynamic_sections_made;
  int has_dynamic_relocs;
  int relocatable_executable;
  vof *dynamic_file;
  elf_got_plt_slot initial_got;
  elf_got_plt_slot initial_plt;
  elf_got_plt_slot sized_got;
  elf_got_plt_slot sized_plt;
  uint64_t dynamic_symbol_count;
  uint64_t local_dynamic_symbol_count;
  vof_elf_strtab *dynamic_strings;
  uint64_t hash_bucket_count;
  vof_link_needed_entry *needed_list;
  vof_section *text_index_section;
  vof_section *data_index_section;
  vof_elf_link_hash_entry *got_label;
  vof_elf_link_hash_entry *plt_label;
  vof_elf_link_hash_entry *dynamic_label;
  vof_merge_group *merge_info;
  vof_stab_info stab_info;
  vof_elf_eh_frame_info *eh_frame_info;
  elf_local_dynamic_entry *local_dynamic_symbols;
  vof_link_needed_entry *runpath_list;
  vof_section *tls_section;
  vof_size_type tls_size;
  elf_loaded_library *loaded_libraries;
  vof_section *got_section;
  vof_section *got_plt_section;
  vof_section *got_reloc_section;
  vof_section *plt_section;
  vof_section *plt_reloc_section;
  vof_section *dynbss_section;
  vof_section *dynbss_reloc_section;
  vof_section *relro_copy_section;
  vof_section *relro_copy_reloc_section;
  vof_section *ifunc_got_section;
  vof_section *ifunc_plt_section;
  vof_section *ifunc_plt_reloc_section;
  vof_section *ifunc_reloc_section;
  vof_section *dynsym_section;
  // The relocations kept between the scan and the final link, of every
  // input, in one block taken when the first table is kept and given back
  // whole once the final link has relocated every input: the output's
  // symbols and strings, made after, then reuse it instead of growing the
  // heap (blocks kept input by input left holes too small for them).
  elf_kept_reloc *kept_store;
  uint64_t kept_store_used;
  uint64_t kept_store_size;
  bool kept_store_sized;
  // Every symbol merged the general way, none entered as a new entry the
  // short way (a test compares the two).
  bool general_entering_only;
  // Tests: a large input's symbols swapped in and their names hashed on
  // helper threads as usual (0), never (1), with every helper refused as
  // if it could not start (2), or every block left to the helpers (3),
  // which take them from the last (4);
  // names_ahead_least, when not zero, stands for the usual threshold;
  // names_ahead_blocks counts the blocks helpers have worked out.
  uint8_t names_ahead_mode;
  uint32_t names_ahead_least;
  uint32_t names_ahead_blocks;
  // The entries' names put in tail order while the chains are first built,
  // for the output's string table (_vof_elf_order_tails_ahead); null when
  // not begun or taken.
  vof_elf_tails_ahead *tails_ahead;
  // Set once an entry is made local or given hidden or internal visibility
  // (a static link makes those local as it writes them), by whatever sets
  // either: while clear, the output's locals pass has no entry to write.
  bool local_entries_possible;
};

// The link's ELF table, or null when the link's table is not an ELF one.
inline vof_elf_link_hash_table *elf_hash_table(vof_link_info *info) {
  return info->hash && info->hash->kind == link_hash_table_elf
             ? reinterpret_cast<vof_elf_link_hash_table *>(info->hash)
             : nullptr;
}
inline bool is_elf_hash_table(const vof_link_info *info) {
  return info->hash && info->hash->kind == link_hash_table_elf;
}
vof_elf_link_hash_entry *vof_elf_link_hash_lookup(vof_elf_link_hash_table *table, const char *name,
                                                  bool create, bool copy, bool follow);
// Calls `function` for every entry (warning entries stand for their target).
void vof_elf_link_hash_for_each(vof_elf_link_hash_table *table,
                                bool (*function)(vof_elf_link_hash_entry *, void *), void *data);

// ---------------------------------------------------------------------------
// Table and entries, dynamic symbols, local-binding tests (hash_table.cc)
// ---------------------------------------------------------------------------

vof_link_hash_table *vof_elf_link_hash_table_create(vof *output);
[[nodiscard]] bool _vof_elf_link_hash_table_init(vof_elf_link_hash_table *table, vof *output,
                                                 vof_hash_new_entry_fn new_entry,
                                                 unsigned entry_size, int kind);
vof_hash_entry *_vof_elf_link_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                             const char *name);

// The fields of a new ELF entry that depend on its table or its name; the
// rest the constructors set the same for every entry.
inline void _vof_elf_link_entry_own_fields(vof_elf_link_hash_entry *h, vof_hash_table *table,
                                           const char *name) {
  auto *elf_table = reinterpret_cast<vof_elf_link_hash_table *>(table);
  h->link_entry.side_record = 0;
  uint64_t got = elf_table->initial_got.offset;
  h->slots_zero = got == 0;
  // A GOT slot other than zero or all ones (once sized) needs a record.
  if (got != 0 && got != ~uint64_t{0}) [[unlikely]]
    h->dyn().got_slot = elf_table->initial_got;
  h->plt_slot = elf_table->initial_plt;
  // Read now, while the name is at hand, rather than by a later walk.
  h->plain_name = name != nullptr && std::strchr(name, '@') == nullptr;
}

// An entry of `Entry` (an ELF entry or one that begins with it) as its
// constructors leave a block they are given cleared, kept once per
// program: a fresh entry is then one copy and its own fields, not the
// constructors' field-by-field stores at every level.
template <class Entry>
struct elf_entry_template {
  alignas(Entry) unsigned char bytes[sizeof(Entry)];
  elf_entry_template(vof_hash_new_entry_fn chain, vof_hash_table *table) : bytes{} {
    chain(reinterpret_cast<vof_hash_entry *>(bytes), table, "");
  }
  [[gnu::always_inline]] vof_hash_entry *make(vof_hash_table *table, const char *name) const {
    auto *entry = static_cast<Entry *>(vof_hash_allocate(table, sizeof(Entry)));
    if (!entry) return nullptr;
    // In pieces the compiler copies inline rather than calling memcpy.
    constexpr size_t piece = 64;
    auto *to = reinterpret_cast<unsigned char *>(entry);
    size_t at = 0;
    for (; at + piece <= sizeof(Entry); at += piece) std::memcpy(to + at, bytes + at, piece);
    if constexpr (sizeof(Entry) % piece != 0)
      std::memcpy(to + at, bytes + at, sizeof(Entry) % piece);
    auto *h = reinterpret_cast<vof_elf_link_hash_entry *>(entry);
    _vof_elf_link_entry_own_fields(h, table, name);
    return &h->link_entry.root;
  }
};
void _vof_elf_link_hash_table_free(vof *output);

[[nodiscard]] bool vof_elf_record_dynamic_symbol(vof_link_info *info,
                                                 vof_elf_link_hash_entry *entry);
int vof_elf_record_local_dynamic_symbol(vof_link_info *info, vof *input, int64_t input_index);
int64_t vof_elf_local_dynamic_index(vof_link_info *info, vof *input, int64_t input_index);
void vof_elf_mark_dynamic_symbol(vof_link_info *info, vof_elf_link_hash_entry *entry,
                                 const elf_symbol_record *symbol);
[[nodiscard]] bool _vof_elf_pie_weak_undefined_dynamic(vof_link_info *info,
                                                       vof_elf_link_hash_entry *entry);

// Default back-end hooks.
void _vof_elf_hide_link_symbol(vof_link_info *info, vof_elf_link_hash_entry *entry,
                               bool force_local);
void _vof_elf_link_copy_indirect(vof_link_info *info, vof_elf_link_hash_entry *direct,
                                 vof_elf_link_hash_entry *indirect);
bool _vof_elf_is_function_type(unsigned type);
vof_size_type _vof_elf_maybe_function_symbol(asymbol *symbol, vof_section *section,
                                             vof_vma *code_offset);
bool _vof_elf_hash_symbol_default(vof_elf_link_hash_entry *entry);
bool _vof_elf_is_common_definition(const elf_symbol_record *symbol);
unsigned _vof_elf_index_of_common(vof_section *section);
vof_section *_vof_elf_common_section(vof_section *section);
vof_vma _vof_elf_got_entry_size(vof *output);
bool _vof_elf_relocs_same_vector(const vof_format_vector *a, const vof_format_vector *b);
bool _vof_elf_relocs_match_vector(const vof_format_vector *a, const vof_format_vector *b);
bool _vof_elf_as_needed_noticed(vof *file, vof_link_info *info, int action);
vof_link_hash_entry *_vof_elf_armap_lookup(vof *file, vof_link_info *info, const char *name);
// The back end's hooks, or these defaults where a back end leaves one empty.
void elf_hide_symbol(vof_link_info *info, vof_elf_link_hash_entry *entry, bool force_local);
void elf_copy_indirect(vof_link_info *info, vof_elf_link_hash_entry *direct,
                       vof_elf_link_hash_entry *indirect);
bool elf_is_function_type(const vof *file, unsigned type);

// Vector slots.
void _vof_elf_make_symbol_local(vof *output, vof_link_info *info, vof_link_hash_entry *entry);
void _vof_elf_copy_link_symbol_type(vof *output, vof_link_hash_entry *destination,
                                    vof_link_hash_entry *source);

void _vof_elf_merge_visibility(vof_link_info *info, vof *input, vof_elf_link_hash_entry *entry,
                               const elf_symbol_record *symbol, vof_section *section,
                               bool definition, bool from_library);
bool _vof_elf_symbol_is_dynamic(vof_elf_link_hash_entry *entry, vof_link_info *info,
                                bool not_local_protected);
bool _vof_elf_symbol_binds_locally(vof_elf_link_hash_entry *entry, vof_link_info *info,
                                   bool local_protected);
bool _vof_elf_symbolic_binding(const vof_elf_link_hash_entry *entry, const vof_link_info *info);
// A common symbol of an ordinary object that the linker has allocated.
inline bool elf_common_definition(const vof_elf_link_hash_entry *entry) {
  return entry->link_entry.type == link_hash_defined && !entry->defined_regular &&
         !entry->defined_dynamic;
}
vof_elf_link_hash_entry *_vof_elf_define_linkage_symbol(vof *file, vof_link_info *info,
                                                        vof_section *section, const char *name);

// ---------------------------------------------------------------------------
// Adding an input's symbols (add_symbols.cc)
// ---------------------------------------------------------------------------

[[nodiscard]] bool vof_elf_add_input_symbols(vof *input, vof_link_info *info);
bool _vof_elf_archive_defines_data(vof *archive, const vof_armap_entry *entry);
bool _vof_elf_on_needed_list(const char *name, vof_link_needed_entry *list,
                             vof_link_needed_entry *stop);
// Weak-alias candidates: value, section, size, type, then name.
int _vof_elf_sort_weak_candidates(const vof_elf_link_hash_entry *a,
                                  const vof_elf_link_hash_entry *b);

// ---------------------------------------------------------------------------
// Symbol resolution and versioned names (resolve.cc)
// ---------------------------------------------------------------------------

// What a merge tells its caller.
struct vof_elf_resolution {
  // The entry of the name (hi); given, the caller's own lookup of it.
  vof_elf_link_hash_entry *entry;
  vof *old_file;  // in-out
  bool old_weak;
  unsigned old_alignment;    // of an old common symbol
  bool old_alignment_found;  // old_alignment is meaningful
  bool skip;
  bool override;
  bool type_change_ok;  // in-out
  bool size_change_ok;  // in-out
  bool matched;         // in-out
};

// `want_old_alignment` false when merging for a default-version name.
[[nodiscard]] bool _vof_elf_resolve_definition(vof *input, vof_link_info *info, const char *name,
                                               const elf_symbol_record *symbol,
                                               vof_section **section, vof_vma *value,
                                               bool want_old_alignment, vof_elf_resolution *result);
[[nodiscard]] bool _vof_elf_add_default_version(vof *input, vof_link_info *info,
                                                vof_elf_link_hash_entry *entry, const char *name,
                                                const elf_symbol_record *symbol,
                                                vof_section *section, vof_vma value, bool *dynamic);

struct vof_elf_settle_record {
  vof_link_info *info;
  bool failed;
};
bool _vof_elf_settle_symbol_flags(vof_elf_link_hash_entry *entry, void *record);
bool elf_link_check_versioned_symbol(vof_link_info *info, const vof_elf_backend *backend,
                                     vof_elf_link_hash_entry *entry);

// ---------------------------------------------------------------------------
// Garbage collection, groups and discarded sections (gc_sections.cc,
// groups.cc)
// ---------------------------------------------------------------------------

struct vof_elf_reloc_cookie {
  elf_reloc_record *relocs;
  elf_reloc_record *rel;
  elf_reloc_record *relend;
  elf_symbol_record *locsyms;
  vof *file;
  uint64_t locsymcount;
  uint64_t extsymoff;
  vof_elf_link_hash_entry **sym_hashes;
  uint64_t symcount;  // all symbols of the table, for index checks
  int r_sym_shift;
  bool bad_symtab;
  bool relocs_owned;
  bool symbols_owned;
};

struct elf_vtable_info {
  vof_size_type size;
  uint32_t *used;                   // from the file's arena; used[-1] is the propagated mark
  vof_elf_link_hash_entry *parent;  // null none recorded, all ones no parent
};
inline vof_elf_link_hash_entry *const ELF_VTABLE_NO_PARENT =
    reinterpret_cast<vof_elf_link_hash_entry *>(~uintptr_t{0});

[[nodiscard]] bool _vof_elf_collect_garbage(vof *output, vof_link_info *info);
[[nodiscard]] bool vof_elf_gc_note_vtable_parent(vof *file, vof_section *section,
                                                 vof_elf_link_hash_entry *parent, vof_vma offset);
[[nodiscard]] bool vof_elf_gc_note_vtable_slot(vof *file, vof_section *section,
                                               vof_elf_link_hash_entry *entry, vof_vma addend);
// Propagates vtable slot use to children and zeroes the cached relocations
// of unused slots (vtables.cc); part of _vof_elf_collect_garbage.
[[nodiscard]] bool _vof_elf_gc_vtables(vof_link_info *info);
void _vof_elf_gc_keep_roots(vof_link_info *info);
bool _vof_elf_gc_keep_dynamic_referenced(vof_elf_link_hash_entry *entry, void *info);
vof_section *_vof_elf_gc_mark_hook_default(vof_section *section, vof_link_info *info,
                                           const elf_reloc_record *reloc,
                                           vof_elf_link_hash_entry *entry,
                                           const elf_symbol_record *symbol);
bool _vof_elf_gc_mark_companion_sections(vof_link_info *info, vof_elf_gc_mark_hook_fn hook);
[[nodiscard]] bool _vof_elf_gc_mark_section(vof_link_info *info, vof_section *section,
                                            vof_elf_gc_mark_hook_fn hook);
[[nodiscard]] bool _vof_elf_gc_mark_reloc(vof_link_info *info, vof_section *section,
                                          vof_elf_gc_mark_hook_fn hook,
                                          vof_elf_reloc_cookie *cookie);
vof_section *_vof_elf_gc_mark_reloc_target(vof_link_info *info, vof_section *section,
                                           vof_elf_gc_mark_hook_fn hook,
                                           vof_elf_reloc_cookie *cookie, bool *start_stop);
struct vof_elf_sweep_record {
  vof_link_info *info;
  void (*hide)(vof_link_info *, vof_elf_link_hash_entry *, bool force_local);
};
bool _vof_elf_gc_sweep_symbol(vof_elf_link_hash_entry *entry, void *record);

[[nodiscard]] bool _vof_elf_init_cookie_symbols(vof_elf_reloc_cookie *cookie, vof_link_info *info,
                                                vof *file);
[[nodiscard]] bool _vof_elf_init_cookie_for_section(vof_elf_reloc_cookie *cookie,
                                                    vof_link_info *info, vof_section *section);
// The parts of _vof_elf_init_cookie_for_section: the counts of the file's
// symbol table (no symbols read), and the section's relocations.
void _vof_elf_cookie_counts(vof_elf_reloc_cookie *cookie, vof *file);
[[nodiscard]] bool _vof_elf_init_cookie_relocs(vof_elf_reloc_cookie *cookie, vof_link_info *info,
                                               vof_section *section);
void _vof_elf_fini_cookie(vof_elf_reloc_cookie *cookie);
bool vof_elf_reloc_target_discarded(vof_size_type offset, void *cookie);
vof_section *_vof_elf_section_for_symbol(vof_elf_reloc_cookie *cookie, uint64_t index,
                                         bool discard);
// A section the link drops: its output section is the absolute section.
bool elf_section_discarded(const vof_section *section);
// The relocations of an input section in ELF form (REL then RELA records),
// a heap block the caller frees.  When `keep`, a compact copy stays on the
// section's ELF data (`kept_relocs`, in the link table's store when `info`
// has an ELF table with room, else owned by the file) and later reads
// decode it in place of reading the file again; a change to the records
// that later passes must see is made there.  No relocations: true, null, 0.
[[nodiscard]] bool _vof_elf_read_section_relocs(vof *file, vof_section *section,
                                                vof_link_info *info, bool keep,
                                                elf_reloc_record **relocs, uint64_t *count);
// Gives the link table's store of kept relocations back, once nothing reads
// them: every input section kept there forgets them (a later read takes
// them from its file), and later kept ones go to their files' arenas.
void _vof_elf_release_kept_store(vof_link_info *info);
inline void _vof_elf_unpack_kept_relocs(const elf_kept_reloc *kept, uint64_t count,
                                        elf_reloc_record *out) {
  for (uint64_t i = 0; i < count; ++i)
    out[i] = elf_reloc_record{kept[i].r_offset, kept[i].r_info, kept[i].r_addend};
}

bool _vof_elf_link_once_test(vof *file, vof_section *section, vof_link_info *info);
vof_section *_vof_elf_kept_copy_of_section(vof_section *section, vof_link_info *info);
bool vof_elf_sections_define_same_symbols(vof_section *first, vof_section *second,
                                          vof_link_info *info);
bool _vof_elf_match_section_flag_list(vof_link_info *info, vof_flag_info *flags,
                                      vof_section *section);
[[nodiscard]] bool _vof_elf_merge_sections(vof *output, vof_link_info *info);
[[nodiscard]] bool _vof_elf_set_group_section_sizes(vof_link_info *info);
vof_link_hash_entry *vof_elf_define_bound_symbol(vof_link_info *info, const char *name,
                                                 vof_section *section);

#endif  // VOF_ELF_LINK_ELF_LINK_H

// Links: the link settings record with its callbacks, link hash tables and
// their entries, and the link orders that make up an output section.
#pragma once

#include "vof/hash.h"
#include "vof/reloc.h"
#include "vof/types.h"

enum vof_output_kind : unsigned {
  output_executable = 0,
  output_pie = 1,
  output_relocatable = 2,
  output_shared = 3,
};

enum vof_strip_kind : unsigned {
  strip_none = 0,
  strip_debugger = 1,
  strip_some = 2,
  strip_all = 3,
};

enum vof_discard_kind : unsigned {
  discard_sec_merge = 0,
  discard_none = 1,
  discard_l = 2,
  discard_all = 3,
};

enum vof_link_hash_type : uint8_t {
  link_hash_new = 0,
  link_hash_undefined,
  link_hash_undefweak,
  link_hash_defined,
  link_hash_defweak,
  link_hash_common,
  link_hash_indirect,
  link_hash_warning,
};

struct vof_link_common {
  unsigned alignment_power;
  vof_section *section;
};

struct vof_link_hash_entry {
  vof_hash_entry root;
  vof_link_hash_type type;
  unsigned non_plugin_ref_regular : 1;
  unsigned non_plugin_ref_dynamic : 1;
  unsigned linker_defined : 1;
  unsigned script_defined_early : 1;
  // A back end's record of the entry kept apart from it, by number (0:
  // none yet): it fills the padding, so the entry is no larger for it.
  uint32_t side_record;
  vof_link_hash_entry *next;
  union {
    struct {
      vof *file;
    } undef;
    struct {
      vof_section *section;
      vof_vma value;
    } def;
    struct {
      vof_link_hash_entry *link;
      const char *warning;
    } indirect;
    struct {
      vof_link_common *info;
      vof_size_type size;
    } common;
  } u;
};

struct vof_generic_link_hash_entry {
  vof_link_hash_entry root;
  int written;
  asymbol *symbol;
};

enum : int {
  link_hash_table_generic = 0,
  link_hash_table_elf = 1,
};

struct vof_link_hash_table {
  vof_hash_table table;
  vof_link_hash_entry *undefined_head;
  vof_link_hash_entry *undefined_tail;
  void (*free_function)(vof *output);
  int kind;
  // Whether any entry ever became a common symbol: without one, a link
  // need not walk the table to allocate commons.
  bool had_commons;
};

struct vof_link_callbacks {
  bool (*on_archive_member)(vof_link_info *, vof *member, const char *name, vof **substitute);
  void (*on_multiple_definition)(vof_link_info *, vof_link_hash_entry *entry, vof *file,
                                 vof_section *section, vof_vma value);
  void (*on_multiple_common)(vof_link_info *, vof_link_hash_entry *entry, vof *file,
                             vof_link_hash_type kind, vof_vma size);
  void (*on_set_element)(vof_link_info *, vof_link_hash_entry *entry, vof_reloc_code code,
                         vof *file, vof_section *section, vof_vma value);
  void (*on_constructor)(vof_link_info *, bool constructor, const char *name, vof *file,
                         vof_section *section, vof_vma value);
  void (*on_warning)(vof_link_info *, const char *warning, const char *symbol, vof *file,
                     vof_section *section, vof_vma address);
  void (*on_undefined)(vof_link_info *, const char *name, vof *file, vof_section *section,
                       vof_vma address, bool is_error);
  void (*on_reloc_overflow)(vof_link_info *, vof_link_hash_entry *entry, const char *name,
                            const char *reloc_name, vof_vma addend, vof *file, vof_section *section,
                            vof_vma address);
  void (*on_reloc_dangerous)(vof_link_info *, const char *message, vof *file, vof_section *section,
                             vof_vma address);
  void (*on_unattached_reloc)(vof_link_info *, const char *name, vof *file, vof_section *section,
                              vof_vma address);
  bool (*on_notice)(vof_link_info *, vof_link_hash_entry *entry,
                    vof_link_hash_entry *indirect_target, vof *file, vof_section *section,
                    vof_vma value, uint32_t flags);
  void (*report_error)(vof_link_info *, const char *format, ...);
  void (*report_note)(vof_link_info *, const char *format, ...);
  bool (*override_segment)(vof_link_info *, vof *output, vof_section *section,
                           vof_section *previous, bool new_segment);
  void (*examine_symbol_strings)(vof_link_info *, void *symbols, vof_size_type count,
                                 vof_string_table *strings);
  void (*write_type_section)(vof_link_info *);
};

// The link settings and state, owned by the linker front end.  Settings read
// only by the ELF linker follow the generic ones.
struct vof_link_info {
  unsigned output_kind : 2;  // vof_output_kind
  unsigned notice_all : 1;
  unsigned lto_plugin_active : 1;
  unsigned big_endian : 1;
  unsigned strip : 2;    // vof_strip_kind
  unsigned discard : 2;  // vof_discard_kind
  char wrap_char;
  const vof_link_callbacks *callbacks;
  vof_link_hash_table *hash;
  vof_hash_table *keep_hash;
  vof_hash_table *notice_hash;
  vof_hash_table *wrap_hash;
  vof *output_file;
  vof *input_files;
  vof_section *object_symbols_section;
  int auto_import;

  // ELF-only settings.
  unsigned bind_symbolic : 1;
  unsigned export_all_dynamic : 1;
  unsigned default_version_definition : 1;
  unsigned collect_garbage : 1;
  unsigned keep_exported : 1;
  unsigned export_data : 1;
  unsigned resolve_groups : 1;
  unsigned cache_relocs : 1;
  unsigned keep_relocs : 1;
  unsigned unwind_index_kind : 2;  // 0 none, 1 table, 2 compact
  unsigned warn_text_relocs : 1;
  unsigned text_relocs_fatal : 1;
  unsigned make_sysv_hash : 1;
  unsigned make_gnu_hash : 1;
  unsigned low_memory : 1;
  unsigned traditional : 1;
  unsigned combine_relocs : 1;
  unsigned default_imported_version : 1;
  unsigned new_dynamic_tags : 1;
  unsigned allow_missing_versions : 1;
  unsigned has_dynamic_list : 1;
  unsigned stack_exec : 1;
  unsigned stack_noexec : 1;
  unsigned optimize : 1;
  unsigned report_removed_sections : 1;
  unsigned warn_alternate_machine : 1;
  unsigned no_interpreter : 1;
  unsigned no_define_common : 1;
  unsigned unresolved_in_objects : 2;    // 0 unset, 1 ignore, 2 warn, 3 error
  unsigned unresolved_in_libraries : 2;  // the same
  unsigned strip_discarded_symbols : 1;
  unsigned common_symbol_type : 2;  // 0 as input, 1 STT_COMMON, 2 STT_OBJECT
  int64_t stack_size;
  struct vof_link_name_list *gc_roots;
  const char *init_name;
  const char *fini_name;
  int protected_data_external;  // -1 the back end decides
  int weak_undefined_dynamic;   // -1 default, 0 hide, positive dynamic
  unsigned spare_dynamic_entries;
  uint64_t dynamic_flags;
  uint64_t dynamic_flags_1;
  struct vof_version_node *dynamic_list;
  struct vof_version_node *version_script;
  vof *import_library;
};

// A list of symbol names (garbage-collection roots).
struct vof_link_name_list {
  vof_link_name_list *next;
  const char *name;
};

// An input-section flag list of a script: names resolved to flag bits on
// first use.
struct vof_flag_list_element {
  vof_flag_list_element *next;
  const char *name;
  unsigned without : 1;  // 0 with, 1 without
  unsigned valid : 1;
};

struct vof_flag_info {
  uint64_t required;
  uint64_t excluded;
  vof_flag_list_element *list;
  unsigned initialised : 1;
};

inline bool vof_link_relocatable(const vof_link_info *info) {
  return info->output_kind == output_relocatable;
}

// One part of an output section; a section's parts run from map_head.
enum vof_link_order_kind : int {
  link_order_undefined = 0,
  link_order_indirect = 1,
  link_order_data = 2,
  link_order_section_reloc = 3,
  link_order_symbol_reloc = 4,
};

struct vof_link_order_reloc {
  vof_reloc_code code;
  union {
    vof_section *section;
    const char *name;
  } target;
  vof_vma addend;
};

struct vof_link_order {
  vof_link_order *next;
  int kind;
  vof_vma offset;
  vof_size_type size;
  union {
    struct {
      vof_section *section;
    } indirect;
    struct {
      unsigned size;
      uint8_t *contents;
    } data;
    struct {
      vof_link_order_reloc *p;
    } reloc;
  } u;
};

vof_link_hash_table *vof_generic_link_hash_table_create(vof *output);
vof_link_hash_entry *vof_link_hash_lookup(vof_link_hash_table *table, const char *name, bool create,
                                          bool copy, bool follow);
vof_link_hash_entry *vof_link_hash_lookup_wrapped(vof *file, vof_link_info *info, const char *name,
                                                  bool create, bool copy, bool follow);
vof_link_hash_entry *vof_link_unwrap_lookup(vof_link_info *info, vof *input,
                                            vof_link_hash_entry *entry);
void vof_link_hash_for_each(vof_link_hash_table *table,
                            bool (*function)(vof_link_hash_entry *, void *), void *data);
// The same walk for a function that reads only the first `bytes` of each
// entry and neither its name nor the rest of its key: no more is fetched
// ahead.
void vof_link_hash_for_each_reading(vof_link_hash_table *table, size_t bytes,
                                    bool (*function)(vof_link_hash_entry *, void *), void *data);
// The same, in an order of the table's choosing (the order the entries were
// made, where it knows it, else the walk's): for a function whose effects
// on each entry are the same whatever order the entries come in, and that
// neither adds nor replaces an entry.
void vof_link_hash_for_each_unordered(vof_link_hash_table *table, size_t bytes,
                                      bool (*function)(vof_link_hash_entry *, void *), void *data);
void vof_link_append_undefined(vof_link_hash_table *table, vof_link_hash_entry *entry);
void vof_link_repair_undefined_list(vof_link_hash_table *table);

// The generic link, used by the vectors that have no linker of their own.
vof_link_order *vof_new_link_order(vof *output, vof_section *section);
[[nodiscard]] bool vof_generic_link_load_symbols(vof *input);
[[nodiscard]] bool vof_generic_define_common(vof *output, vof_link_info *info,
                                             vof_link_hash_entry *entry);
vof_link_hash_entry *vof_generic_define_start_stop(vof_link_info *info, const char *name,
                                                   vof_section *section);

// The process-wide table of link-once sections already linked, keyed by
// name; the front end sets it up and releases it around a link.
struct vof_already_linked {
  vof_already_linked *next;
  vof_section *section;
};

struct vof_already_linked_entry {
  vof_hash_entry root;
  vof_already_linked *entry;
};

[[nodiscard]] bool vof_already_linked_table_setup();
void vof_already_linked_table_release();
vof_already_linked_entry *vof_already_linked_lookup(const char *name);
[[nodiscard]] bool vof_already_linked_insert(vof_already_linked_entry *entry, vof_section *section);
void vof_already_linked_for_each(bool (*function)(vof_already_linked_entry *, void *), void *data);

// Version-script nodes, built by the linker front end.  `match` returns the
// pattern of `head` after `previous` (the first when null) that matches
// `name`, or null.
struct vof_version_pattern {
  vof_version_pattern *next;
  const char *pattern;
  unsigned literal : 1;         // no wildcard
  unsigned versioned : 1;       // names a versioned symbol
  unsigned used_by_script : 1;  // set when it matches
};

struct vof_version_pattern_head {
  vof_version_pattern *list;
  void *lookup_data;
};

struct vof_version_dependency {
  vof_version_dependency *next;
  struct vof_version_node *node;
};

struct vof_version_node {
  vof_version_node *next;
  vof_version_pattern_head global;
  vof_version_pattern_head local;
  vof_version_pattern *(*match)(vof_version_pattern_head *head, vof_version_pattern *previous,
                                const char *name);
  const char *name;
  unsigned version_number;  // 0 for the anonymous node
  unsigned version_used;
  vof_version_dependency *version_deps;
  unsigned version_name_index;
};

vof_version_node *vof_find_version_node(vof_version_node *first, const char *name, bool *hide);
bool vof_version_for_symbol(vof_version_node *first, const char *name);

// ELF links: the shared libraries a link needs.  The front end sets a
// library's class (and may name it) before adding its symbols.
struct vof_link_needed_entry {
  vof_link_needed_entry *next;
  vof *needed_by;
  const char *name;
};

enum : int {
  LIB_CLASS_AS_NEEDED = 1,      // DT_NEEDED only when it satisfies a reference
  LIB_CLASS_FROM_NEEDED = 2,    // loaded for another library's DT_NEEDED
  LIB_CLASS_NO_ADD_NEEDED = 4,  // its own DT_NEEDED entries are not followed
  LIB_CLASS_NO_NEEDED = 8,      // references through it need a command-line library
};

void vof_elf_set_dynamic_library_class(vof *file, int library_class);
int vof_elf_dynamic_library_class(vof *file);
void vof_elf_set_needed_name(vof *file, const char *name);
// The name a shared library is recorded under: set when the link adds it
// (DT_SONAME, else the name set above, else the file name); NULL for files
// that are not ELF objects.
const char *vof_elf_soname(vof *file);
vof_link_needed_entry *vof_elf_link_needed_list(vof *output, vof_link_info *info);
vof_link_needed_entry *vof_elf_link_runpath_list(vof *output, vof_link_info *info);
// The DT_NEEDED names of a shared library, last first.
[[nodiscard]] bool vof_elf_get_vof_needed_list(vof *file, vof_link_needed_entry **list);
// Whether two sections have the same ELF type (true unless both are ELF).
bool _vof_elf_sections_same_type(vof *output, vof_section *output_section, vof *input,
                                 vof_section *input_section);
// Drops .stab entries of discarded code: -1 error, 1 changed, 0 nothing.
int vof_elf_drop_unneeded_info(vof *output, vof_link_info *info);
// Records every input's .eh_frame_entry sections for the compact unwind
// header; false when one names no code section.
[[nodiscard]] bool vof_elf_scan_eh_frame_entries(vof *output, vof_link_info *info);
// Symbols defined in sections excluded from the output move to the absolute
// section (the linker calls this after layout).
void _vof_fix_symbols_in_excluded_sections(vof *output, vof_link_info *info);

// What the linker's layout asks of the ELF link engine: dynamic sections
// sized before allocation, and segments mapped after it.
[[nodiscard]] bool vof_elf_size_dynamic_output(vof *output, const char *soname, const char *rpath,
                                               const char *filter_name, const char *audit,
                                               const char *dependency_audit,
                                               const char *const *auxiliary_filters,
                                               vof_link_info *info, vof_section **interpreter);
[[nodiscard]] bool vof_elf_size_dynsym_hash_dynstr(vof *output, vof_link_info *info);
// A symbol a linker script assigns (so that shared objects see the script's
// value), and the stack size from -z stack-size or a stack-size symbol.
[[nodiscard]] bool vof_elf_record_link_assignment(vof *output, vof_link_info *info,
                                                  const char *name, bool provide, bool hidden);
[[nodiscard]] bool vof_elf_set_stack_segment_size(vof *output, vof_link_info *info,
                                                  const char *name, vof_vma default_size);
// The ELF visibility (STV_*) of a link entry, and a visibility merged into
// it the way an object's symbol would be (the most constraining wins); for
// a table that is not ELF, default and nothing.
void vof_elf_merge_link_visibility(vof_link_info *info, vof_link_hash_entry *entry,
                                   unsigned visibility);
unsigned vof_elf_link_visibility(vof_link_info *info, const vof_link_hash_entry *entry);
// The first thread-local output section, aligned for all that follow it.
vof_section *_vof_elf_tls_section_setup(vof *output, vof_link_info *info);
// Maps the output's sections to segments again (keeping a map the script's
// PHDRS recorded when asked); the program header bytes before and after.
[[nodiscard]] bool vof_elf_map_sections_to_segments(vof *output, vof_link_info *info,
                                                    bool keep_recorded_map,
                                                    uint64_t *headers_before,
                                                    uint64_t *headers_after);
void vof_elf_set_program_header_size(vof *output, uint64_t size);
// The section the .eh_frame_hdr table goes into.
void vof_elf_set_eh_frame_hdr_section(vof *output, vof_section *section);

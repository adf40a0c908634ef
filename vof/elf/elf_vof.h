// The ELF layer's own records: the back-end record every ELF vector points to,
// the ELF32 size record, per-file and per-section ELF data, ELF symbols, and
// the entry points shared by the ELF units (elfcode.cc and the topic files).
#ifndef VOF_ELF_VOF_H
#define VOF_ELF_VOF_H

#include <cstdio>
#include <functional>
#include <memory>

#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/compress.h"
#include "vof/core/libvof.h"
#include "vof/elf/elf.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/hash.h"
#include "vof/reloc.h"
#include "vof/section.h"
#include "vof/symbol.h"

struct vof_elf_backend;
struct vof_elf_file_data;
struct elf_segment_map;
struct vof_elf_strtab;
struct vof_elf_link_hash_entry;
struct elf_note_record;
struct vof_elf_property_node;

// ---------------------------------------------------------------------------
// The class size record
// ---------------------------------------------------------------------------

struct vof_elf_size_info {
  unsigned char sizeof_ehdr;
  unsigned char sizeof_phdr;
  unsigned char sizeof_shdr;
  unsigned char sizeof_rel;
  unsigned char sizeof_rela;
  unsigned char sizeof_sym;
  unsigned char sizeof_dyn;
  unsigned char sizeof_note;
  unsigned char sizeof_hash_entry;
  unsigned char int_rels_per_ext_rel;
  unsigned char arch_size;
  unsigned char log_file_align;
  unsigned char elfclass;
  unsigned char ev_current;
  int (*write_program_headers)(vof *, const elf_program_header *, unsigned count);
  bool (*write_headers)(vof *);
  bool (*checksum_contents)(vof *, void (*process)(const void *, size_t, void *), void *arg);
  void (*write_relocs)(vof *, vof_section *, void *failed);
  bool (*swap_symbol_in)(vof *, const void *, const void *, elf_symbol_record *);
  void (*swap_symbol_out)(vof *, const elf_symbol_record *, void *, void *);
  bool (*read_relocs)(vof *, vof_section *, asymbol **, bool dynamic);
  int64_t (*read_symbols)(vof *, asymbol **, bool dynamic);
  void (*swap_dyn_in)(vof *, const void *, elf_dynamic_entry *);
  void (*swap_dyn_out)(vof *, const elf_dynamic_entry *, void *);
  void (*swap_reloc_in)(vof *, const unsigned char *, elf_reloc_record *);
  void (*swap_reloc_out)(vof *, const elf_reloc_record *, unsigned char *);
  void (*swap_reloca_in)(vof *, const unsigned char *, elf_reloc_record *);
  void (*swap_reloca_out)(vof *, const elf_reloc_record *, unsigned char *);
};

extern const vof_elf_size_info _vof_elf32_size_info;

// ---------------------------------------------------------------------------
// Special sections
// ---------------------------------------------------------------------------

struct vof_elf_special_section {
  const char *prefix;
  unsigned prefix_length;
  int suffix_length;  // see _vof_elf_find_special_section
  uint32_t type;
  uint64_t attributes;
};

// ---------------------------------------------------------------------------
// Object attributes
// ---------------------------------------------------------------------------

inline constexpr int ATTRIBUTE_VENDOR_PROC = 0;
inline constexpr int ATTRIBUTE_VENDOR_GNU = 1;
inline constexpr int ATTRIBUTE_VENDOR_FIRST = 0;
inline constexpr int ATTRIBUTE_VENDOR_LAST = 1;
inline constexpr unsigned ATTRIBUTE_FIXED_SLOTS = 71;
inline constexpr int ATTRIBUTE_INT = 1;
inline constexpr int ATTRIBUTE_STRING = 2;
inline constexpr int ATTRIBUTE_NO_DEFAULT = 4;
inline constexpr int ATTRIBUTE_ERROR = 8;
inline constexpr unsigned Tag_File = 1;
inline constexpr unsigned Tag_compatibility = 32;

struct vof_elf_attribute {
  int32_t type;
  uint32_t int_value;
  char *string_value;
};

struct vof_elf_attribute_node {
  vof_elf_attribute_node *next;
  uint32_t tag;
  vof_elf_attribute attribute;
};

// ---------------------------------------------------------------------------
// Program properties
// ---------------------------------------------------------------------------

enum : uint32_t {
  property_unknown = 0,
  property_ignored = 1,
  property_corrupt = 2,
  property_remove = 3,
  property_number = 4,
};

inline constexpr uint32_t GNU_PROPERTY_STACK_SIZE = 1;
inline constexpr uint32_t GNU_PROPERTY_NO_COPY_ON_PROTECTED = 2;
inline constexpr uint32_t GNU_PROPERTY_LOPROC = 0xc0000000;
inline constexpr uint32_t GNU_PROPERTY_HIPROC = 0xdfffffff;
inline constexpr uint32_t GNU_PROPERTY_LOUSER = 0xe0000000;

struct vof_elf_property {
  uint32_t type;
  uint32_t data_size;
  uint64_t number;
  uint32_t kind;
};

struct vof_elf_property_node {
  vof_elf_property_node *next;
  vof_elf_property property;
};

// ---------------------------------------------------------------------------
// Per-file and per-section data
// ---------------------------------------------------------------------------

struct vof_elf_section_list {
  elf_section_header hdr;
  uint32_t index;
  vof_elf_section_list *next;
};

struct vof_elf_core_record {
  int32_t signal;
  int32_t pid;
  int32_t lwpid;
  char *program;
  char *command;
};

struct vof_elf_output_data {
  elf_segment_map *segment_map;
  vof_elf_strtab *shstrtab_builder;
  asymbol **section_symbols;
  vof_section *eh_frame_hdr;
  bool (*build_id_writer)(vof *);
  const char *build_id_style;
  vof_section *build_id_section;
  uint64_t program_header_size;
  int64_t next_file_position;
  int32_t section_symbol_count;
  uint32_t shstrtab_index;
  uint32_t strtab_index;
  uint32_t stack_flags;
  bool made_by_linker;
  bool header_flags_set;
  // A write failed part way: closing removes the partial file.
  bool write_failed;
};

// SystemTap probe descriptors found in ".note.stapsdt".
struct vof_elf_probe_note {
  vof_elf_probe_note *next;
  uint64_t size;
  unsigned char data[1];
};

struct vof_elf_file_data {
  elf_file_header header;
  elf_section_header **section_headers;
  elf_program_header *program_headers;
  elf_section_header symtab_header;
  elf_section_header shstrtab_header;
  elf_section_header strtab_header;
  elf_section_header dynsymtab_header;
  elf_section_header dynstrtab_header;
  elf_section_header versym_header;
  elf_section_header verneed_header;
  elf_section_header verdef_header;
  vof_elf_section_list *symtab_shndx_list;
  vof_vma gp;
  uint32_t section_count;
  vof_elf_link_hash_entry **symbol_hashes;
  // Version data.
  uint32_t version_definition_count;
  uint32_t version_need_count;
  elf_verdef_record *version_definitions;
  elf_verneed_record *version_needs;
  // Link and output members.
  const char *needed_name;
  const char *audit_name;
  int library_class;
  vof_section *eh_frame_section;
  void *symbol_buffer;
  int64_t *local_got_counts;
  vof_elf_property_node *properties;
  vof_elf_attribute attributes[2][ATTRIBUTE_FIXED_SLOTS];
  vof_elf_attribute_node *attribute_lists[2];
  vof_elf_probe_note *probe_notes;
  // Section groups.
  elf_section_header **group_headers;
  uint32_t group_count;
  uint32_t group_search_start;
  // Indices of the special tables, 0 when absent.
  uint32_t symtab_index;
  uint32_t dynsymtab_index;
  uint32_t versym_index;
  uint32_t verdef_index;
  uint32_t verneed_index;
  unsigned object_id : 6;
  unsigned uses_mbind : 1;
  unsigned bad_symtab : 1;
  unsigned no_copy_on_protected : 1;
  unsigned has_gnu_osabi : 1;
  unsigned segments_summarised : 1;
  unsigned lma_from_segments : 1;
  vof_elf_core_record *core;
  vof_elf_output_data *output;
  // Per index, the first header whose sh_link names it (made on first need),
  // and the one symbol table when the file has exactly one.
  uint32_t *first_linker;
  uint32_t only_symbol_table;
  // Bytes of notes, relocation records and embedded headers read so far: in a
  // sound file these never overlap, so none of them can exceed the file size.
  uint64_t note_bytes_read;
  uint64_t reloc_bytes_read;
  uint64_t embedded_header_bytes_read;
  // Source-line lookup state, made by the first query and released when
  // the file is closed: DWARF 2 to 5, DWARF 1, stabs, and the last
  // function found in the symbol table.
  void *dwarf2_state;
  void *dwarf1_state;
  void *stabs_state;
  void *function_cache;
};

// One relocation-section record of a section: REL or RELA.
struct vof_elf_reloc_data {
  elf_section_header *hdr;
  uint32_t count;
  uint32_t index;
  vof_elf_link_hash_entry **hashes;
};

// A relocation kept in memory between the passes of a link: the fields of
// a 32-bit file's record, half the size of the decoded `elf_reloc_record`
// (a link of many objects keeps a million of them).
struct elf_kept_reloc {
  uint32_t r_offset;
  uint32_t r_info;
  int32_t r_addend;
};

struct vof_elf_section_data {
  elf_section_header this_header;
  vof_elf_reloc_data rel;
  vof_elf_reloc_data rela;
  uint32_t this_index;
  vof_section *linked_to;
  union {
    const char *name;
    asymbol *symbol;
  } group;
  vof_section *group_section;
  vof_section *next_in_group;
  // Link-time members.
  void *merge_info;
  void *local_dynamic_relocs;
  vof_section *dynamic_reloc_section;
  void *dynamic_relocs;
  // A link's stabs or .eh_frame editing data of the section (by info_type).
  void *section_info;
  // Relocations read in ELF form and kept for the link (cache_relocs), in
  // the compact form below.
  elf_kept_reloc *kept_relocs;
  uint64_t kept_reloc_count;
  // An output section's .dynsym index in position-independent output, 0 none.
  int64_t dynamic_index;
  // A code section's FDEs in its file's .eh_frame, newest first (gc).
  void *fde_list;
  // A code section's compact unwind entries (.eh_frame_entry), or none.
  vof_section *eh_frame_entry;
};

// The ELF form of a generic symbol.
struct vof_elf_symbol {
  asymbol symbol;
  elf_symbol_record elf_record;
  void *backend_word;  // free for the back end
  uint16_t version;
};

// Direct-mapped cache of local symbols read by index.
struct vof_elf_sym_cache {
  vof *owner;
  uint64_t indices[32];
  elf_symbol_record records[32];
};

inline vof_elf_file_data *elf_data_of(const vof *file) {
  return static_cast<vof_elf_file_data *>(file->format_data);
}
inline vof_elf_section_data *elf_data_of(const vof_section *section) {
  return static_cast<vof_elf_section_data *>(section->format_data);
}
inline const vof_elf_backend *elf_backend(const vof *file) {
  return static_cast<const vof_elf_backend *>(_vof_vector_backend(file));
}
inline bool vof_is_elf(const vof *file) {
  return vof_flavour_of(file) == FLAVOUR_ELF && file->format_data != nullptr;
}

// ---------------------------------------------------------------------------
// The back-end record
// ---------------------------------------------------------------------------

// Link-time hooks; their arguments are settled when the ELF linker is built.
using vof_elf_link_hook = bool (*)(vof *, vof_link_info *);
struct vof_elf_reloc_cookie;
// The section a relocation keeps alive (section garbage collection).
using vof_elf_gc_mark_hook_fn = vof_section *(*)(vof_section *, vof_link_info *,
                                                 const elf_reloc_record *,
                                                 vof_elf_link_hash_entry *,
                                                 const elf_symbol_record *);

struct vof_elf_backend {
  vof_architecture architecture;
  int target_id;
  int machine_code;
  int os_abi;
  uint64_t max_page_size;
  uint64_t min_page_size;
  uint64_t common_page_size;
  uint64_t relro_page_size;
  uint32_t dynamic_section_flags;
  const void *arch_data;
  bool (*reloc_to_howto)(vof *, vof_reloc_entry *, const elf_reloc_record *);
  bool (*rel_to_howto)(vof *, vof_reloc_entry *, const elf_reloc_record *);
  bool (*symbol_is_global)(vof *, asymbol *);
  bool (*object_recognised)(vof *);
  void (*symbol_read)(vof *, asymbol *);
  void (*symbol_table_read)(vof *, vof_elf_symbol *, unsigned count);
  int (*symbol_type_on_output)(elf_symbol_record *, int type);
  vof_link_hash_entry *(*archive_symbol_lookup)(vof *, vof_link_info *, const char *);
  bool (*keep_section_symbol_names)(vof *);
  bool (*section_processing)(vof *, elf_section_header *);
  bool (*section_from_header)(vof *, elf_section_header *, const char *name, int index);
  bool (*section_flags_from_header)(uint32_t *flags, const elf_section_header *);
  const vof_elf_special_section *(*special_section_lookup)(vof *, vof_section *);
  bool (*section_from_segment)(vof *, elf_program_header *, int index, const char *kind);
  bool (*fake_section)(vof *, elf_section_header *, vof_section *);
  bool (*section_index_of_section)(vof *, vof_section *, int *index);
  bool (*add_symbol_hook)(vof *, vof_link_info *, elf_symbol_record *, const char **name,
                          uint32_t *flags, vof_section **section, vof_vma *value);
  vof_elf_link_hook output_symbol_hook;
  vof_elf_link_hook create_dynamic_sections;
  bool (*omit_section_dynsym)(vof *output, vof_link_info *, vof_section *);
  bool (*relocs_compatible)(const vof_format_vector *, const vof_format_vector *);
  bool (*check_relocs)(vof *, vof_link_info *, vof_section *, const elf_reloc_record *relocs,
                       uint64_t count);
  vof_elf_link_hook check_directives;
  bool (*notice_as_needed)(vof *, vof_link_info *, int action);
  bool (*adjust_dynamic_symbol)(vof_link_info *, vof_elf_link_hash_entry *);
  vof_elf_link_hook always_size_sections;
  vof_elf_link_hook size_dynamic_sections;
  vof_elf_link_hook init_index_section;
  // Relocates one input section in memory: 0 failed, 1 done, 2 done and
  // its relocations are to be carried into the output.
  int (*relocate_section)(vof *output, vof_link_info *, vof *input, vof_section *,
                          uint8_t *contents, elf_reloc_record *relocs,
                          elf_symbol_record *local_symbols, vof_section **local_sections);
  bool (*finish_dynamic_symbol)(vof *output, vof_link_info *, vof_elf_link_hash_entry *,
                                elf_symbol_record *symbol);
  vof_elf_link_hook finish_dynamic_sections;
  void (*begin_write_processing)(vof *, vof_link_info *);
  bool (*final_write_processing)(vof *);
  int (*additional_program_headers)(vof *, vof_link_info *);
  vof_elf_link_hook modify_segment_map;
  bool (*modify_headers)(vof *, vof_link_info *);
  bool (*accept_uncovered_phdr)(vof *, elf_program_header *, unsigned count);
  void (*gc_keep)(vof_link_info *);
  bool (*gc_mark_dynamic_ref)(vof_elf_link_hash_entry *, void *info);
  vof_elf_gc_mark_hook_fn gc_mark_hook;
  bool (*gc_mark_extra_sections)(vof_link_info *, vof_elf_gc_mark_hook_fn);
  bool (*init_file_header)(vof *, vof_link_info *);
  const char *(*print_symbol_extra)(vof *, FILE *, asymbol *);
  vof_elf_link_hook output_local_symbols_hook;
  vof_elf_link_hook output_extra_symbols_hook;
  vof_elf_link_hook import_library_filter;
  void (*copy_indirect_symbol)(vof_link_info *, vof_elf_link_hash_entry *direct,
                               vof_elf_link_hash_entry *indirect);
  void (*hide_symbol)(vof_link_info *, vof_elf_link_hash_entry *, bool force_local);
  bool (*fixup_symbol)(vof_link_info *, vof_elf_link_hash_entry *);
  void (*merge_symbol_attribute)(vof_elf_link_hash_entry *, unsigned st_other, bool definition,
                                 bool dynamic);
  const char *(*target_dtag_name)(vof *, uint64_t tag);
  vof_elf_link_hook ignore_undef_symbol;
  vof_elf_link_hook emit_relocs;
  vof_elf_link_hook update_relocs;
  vof_elf_link_hook count_relocs_hook;
  vof_elf_link_hook count_additional_relocs_hook;
  bool (*sort_relocs_test)(vof_section *);
  bool (*read_prstatus_note)(vof *, elf_note_record *);
  bool (*read_psinfo_note)(vof *, elf_note_record *);
  bool (*read_freebsd_prstatus_note)(vof *, elf_note_record *);
  char *(*write_core_note)(vof *, char *buffer, int *size, int type, ...);
  bool (*lookup_section_flags)(const char *name, uint64_t *value);
  int (*reloc_type_class)(vof_link_info *, vof_section *, const elf_reloc_record *);
  bool (*discard_info)(vof *, vof_elf_reloc_cookie *, vof_link_info *);
  vof_elf_link_hook ignore_discarded_relocs;
  vof_elf_link_hook action_discarded;
  vof_elf_link_hook eh_frame_address_size;
  vof_elf_link_hook can_make_relative_eh_frame;
  vof_elf_link_hook can_make_lsda_relative_eh_frame;
  vof_elf_link_hook encode_eh_address;
  bool (*write_section_hook)(vof *, vof_link_info *, vof_section *, uint8_t *);
  void (*spare_hook_1)();
  void (*spare_hook_2)();
  void (*spare_hook_3)();
  vof *(*image_from_memory)(vof *templ, vof_vma ehdr_address, vof_size_type size,
                            vof_vma *load_base,
                            int (*read_memory)(vof_vma address, uint8_t *buffer,
                                               vof_size_type length));
  bool (*core_find_build_id)(vof *, vof_vma offset);
  vof_vma (*plt_symbol_value)(vof_vma index, const vof_section *plt, const vof_reloc_entry *);
  bool (*common_definition)(const elf_symbol_record *);
  unsigned (*common_section_index)(vof_section *);
  vof_section *(*common_section)(vof_section *);
  bool (*merge_symbol)(vof_elf_link_hash_entry *, const elf_symbol_record *, vof_section **section,
                       bool new_definition, bool old_definition, vof *old_file,
                       const vof_section *old_section);
  bool (*hash_symbol)(vof_elf_link_hash_entry *);
  vof_elf_link_hook record_hash_entry;
  bool (*is_function_type)(unsigned type);
  vof_size_type (*maybe_function_symbol)(asymbol *, vof_section *, vof_vma *code_offset);
  vof_section *(*reloc_target_section)(vof *, const char *name);
  bool (*copy_special_section_fields)(const vof *input, vof *output,
                                      const elf_section_header *input_header,
                                      elf_section_header *output_header);
  void (*link_order_error)(const char *format, ...);
  const char *plt_reloc_section_name;
  int machine_alt1;
  int machine_alt2;
  const vof_elf_size_info *size_info;
  const vof_elf_special_section *special_sections;
  uint64_t got_header_size;
  vof_elf_link_hook got_entry_size;
  const char *attributes_vendor;
  const char *attributes_section_name;
  int (*attribute_arg_type)(unsigned tag);
  uint32_t attributes_section_type;
  unsigned (*attribute_order)(unsigned position);
  bool (*attribute_handle_unknown)(vof *, unsigned tag);
  vof_elf_link_hook parse_property;
  vof_elf_link_hook merge_property;
  vof *(*setup_properties)(vof_link_info *);
  vof_elf_link_hook fixup_properties;
  // The compact unwind header's encoding byte and the word of an entry
  // that cannot unwind; SPARC provides neither.
  uint8_t (*compact_eh_encoding)(vof_link_info *);
  uint32_t (*cant_unwind_opcode)(vof_link_info *);
  uint32_t static_tls_alignment;
  uint32_t stack_align;
  uint64_t string_table_flags;
  // The flag word.
  unsigned collect : 1;
  unsigned type_change_ok : 1;
  unsigned may_use_rel : 1;
  unsigned may_use_rela : 1;
  unsigned default_use_rela : 1;
  unsigned rela_plts_and_copies : 1;
  unsigned rela_normal : 1;
  unsigned dtrel_excludes_plt : 1;
  unsigned sign_extend_addresses : 1;
  unsigned want_got_plt : 1;
  unsigned plt_readonly : 1;
  unsigned want_plt_symbol : 1;
  unsigned plt_not_loaded : 1;
  unsigned plt_alignment : 4;
  unsigned can_gc_sections : 1;
  unsigned can_refcount : 1;
  unsigned want_got_symbol : 1;
  unsigned want_dynbss : 1;
  unsigned want_dynrelro : 1;
  unsigned zero_physical_addresses : 1;
  unsigned no_page_alias : 1;
  unsigned default_execstack : 1;
  unsigned caches_rawsize : 1;
  unsigned extern_protected_data : 1;
  unsigned always_renumber_dynsyms : 1;
  unsigned linux_prpsinfo32_ugid16 : 1;
  unsigned linux_prpsinfo64_ugid16 : 1;
};

// Target identities stored in the per-file data.
inline constexpr int GENERIC_ELF_DATA = 38;
inline constexpr int SPARC_ELF_DATA = 30;

// ---------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------

struct elf_note_record {
  uint64_t namesz;
  uint64_t descsz;
  uint64_t type;
  char *namedata;
  char *descdata;
  int64_t descpos;
  uint64_t alignment;
};

// ---------------------------------------------------------------------------
// Per-file data and sections (file_data.cc, sections_from_headers.cc, groups.cc,
// strings.cc, section_index.cc, copy_private.cc)
// ---------------------------------------------------------------------------

bool vof_elf_alloc_file_data(vof *file, size_t size, int object_id);
bool vof_elf_start_object(vof *file);
bool vof_elf_start_core(vof *file);
bool vof_elf_new_section_hook(vof *file, vof_section *section);

bool vof_elf_section_from_header(vof *file, unsigned index);
bool _vof_elf_make_section_from_header(vof *file, elf_section_header *header, const char *name,
                                       int index);
bool _vof_elf_setup_sections(vof *file);
bool vof_elf_is_group_section(vof *file, const vof_section *section);
const char *vof_elf_group_name(vof *file, const vof_section *section);
vof_section *vof_elf_section_of_index(vof *file, unsigned index);
unsigned vof_elf_section_index_of(vof *file, vof_section *section);
// The index vof_elf_section_index_of gives, when it neither asks the back
// end nor reports; SHN_BAD otherwise.  Reads only: safe on any thread.
unsigned vof_elf_section_index_known(vof *file, vof_section *section);
const vof_elf_special_section *_vof_elf_special_section_of(vof *file, vof_section *section);
const vof_elf_special_section *_vof_elf_find_special_section(const char *name,
                                                             const vof_elf_special_section *table,
                                                             bool rela);
bool _vof_elf_make_section_from_segment(vof *file, elf_program_header *header, int index,
                                        const char *kind);
unsigned char *vof_elf_load_string_section(vof *file, unsigned index);
// The contents of string section INDEX, read and cached on first use (the
// CTF opener's string table); null when there is none or it cannot be read.
unsigned char *vof_elf_string_section_contents(vof *file, unsigned index);
const char *vof_elf_string_from_section(vof *file, unsigned index, unsigned offset);
elf_section_header *_vof_elf_single_reloc_header(vof_section *section);
uint32_t vof_elf_section_type_for_flags(uint32_t flags);
vof_section *vof_elf_plt_reloc_target_section(vof *file, const char *name);
bool vof_elf_copy_private_file_data(vof *input, vof *output);
char *_vof_elf_zdebug_to_debug_name(vof *file, const char *name);
char *_vof_elf_debug_to_zdebug_name(vof *file, const char *name);

extern const vof_elf_special_section *const vof_elf_special_sections_by_letter[25];
extern const char *const vof_elf_section_type_names[12];

// ---------------------------------------------------------------------------
// Symbols and relocations (symbols.cc, elfcode.cc)
// ---------------------------------------------------------------------------

elf_symbol_record *vof_elf_get_elf_syms(vof *file, elf_section_header *symtab, size_t count,
                                        size_t first, elf_symbol_record *records, void *raw,
                                        unsigned char *shndx_raw);
// For a caller that swaps a table in itself, in pieces: room for `count`
// records (vof_free), the raw bytes of the symbols from `first` read into
// its second half, when vof_elf_get_elf_syms would read them straight into
// memory of its own (a table of no extended indices, in a file whose size
// bounds it) and none of them needs an extended index, so that swapping
// each in cannot fail.  Null otherwise, with nothing reported: the caller
// then takes vof_elf_get_elf_syms (a failed read leaves its error, which
// that read sets again).  The room is taken only once the file is known to
// hold the symbols.
elf_symbol_record *vof_elf_read_plain_symbols(vof *file, elf_section_header *symtab, size_t count,
                                              size_t first);
// Swaps in `count` raw symbols read by vof_elf_read_plain_symbols; safe on
// any thread, for disjoint pieces.  A record may overlap its own raw bytes.
void vof_elf_swap_plain_symbols(vof *file, const uint8_t *raw, size_t count,
                                elf_symbol_record *records);
const char *vof_elf_symbol_name(vof *file, const elf_section_header *symtab,
                                const elf_symbol_record *record, vof_section *section);
elf_symbol_record *vof_elf_sym_from_index(vof_elf_sym_cache *cache, vof *file, uint64_t index);
int64_t vof_elf32_read_symbol_table(vof *file, asymbol **vector, bool dynamic);
bool vof_elf32_read_reloc_table(vof *file, vof_section *section, asymbol **symbols, bool dynamic);
bool _vof_elf_symbol_is_global(vof *file, asymbol *symbol);
bool _vof_elf_ignore_section_symbol(vof *file, asymbol *symbol);
uint32_t vof_elf_hash(const char *name);
uint32_t vof_elf_mul33_hash(const char *name);
vof_reloc_status vof_elf_generic_reloc(vof *file, vof_reloc_entry *entry, asymbol *symbol,
                                       void *data, vof_section *input_section, vof *output,
                                       char **error_message);

// ---------------------------------------------------------------------------
// The ELF32 class layer (elfcode.cc)
// ---------------------------------------------------------------------------

const vof_format_vector *vof_elf32_object_probe(vof *file);
const vof_format_vector *vof_elf32_core_probe(vof *file);
char *vof_elf32_core_command(vof *core);
int vof_elf32_core_signal(vof *core);
int vof_elf32_core_pid(vof *core);
bool vof_elf32_core_matches_executable(vof *core, vof *exec);
bool vof_elf32_core_find_build_id(vof *file, vof_vma offset);
vof *vof_elf32_image_from_memory(vof *templ, vof_vma ehdr_address, vof_size_type size,
                                 vof_vma *load_base,
                                 int (*read_memory)(vof_vma address, uint8_t *buffer,
                                                    vof_size_type length));
bool vof_elf32_write_headers(vof *file);
int vof_elf32_write_program_headers(vof *file, const elf_program_header *headers, unsigned count);
void vof_elf32_write_relocs(vof *file, vof_section *section, void *failed);
bool vof_elf32_walk_contents_for_checksum(vof *file, void (*process)(const void *, size_t, void *),
                                          void *arg);

// ---------------------------------------------------------------------------
// Vector slots and other queries (vector_slots.cc, generic_vectors.cc,
// versions.cc, print.cc)
// ---------------------------------------------------------------------------

int64_t _vof_elf_symtab_size(vof *file);
int64_t _vof_elf_read_symtab(vof *file, asymbol **vector);
int64_t _vof_elf_dynamic_symtab_size(vof *file);
int64_t _vof_elf_read_dynamic_symtab(vof *file, asymbol **vector);
int64_t _vof_elf_reloc_vector_size(vof *file, vof_section *section);
int64_t _vof_elf_read_relocs(vof *file, vof_section *section, vof_reloc_entry **vector,
                             asymbol **symbols);
int64_t _vof_elf_dynamic_reloc_size(vof *file);
int64_t _vof_elf_read_dynamic_relocs(vof *file, vof_reloc_entry **vector, asymbol **symbols);
int64_t _vof_elf_synthetic_symbols(vof *file, int64_t count, asymbol **symbols,
                                   int64_t dynamic_count, asymbol **dynamic_symbols, asymbol **out);
asymbol *_vof_elf_new_symbol(vof *file);
void _vof_elf_symbol_info(vof *file, asymbol *symbol, vof_symbol_info *info);
bool _vof_elf_local_label_test(vof *file, const char *name);
vof_line_number *_vof_elf_get_lineno(vof *file, asymbol *symbol);
bool _vof_elf_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                           const char **file_name, const char **function_name, unsigned *line,
                           unsigned *discriminator);
bool _vof_elf_line_of_symbol(vof *file, asymbol **symbols, asymbol *symbol, const char **file_name,
                             unsigned *line);
bool _vof_elf_inliner_info(vof *file, const char **file_name, const char **function_name,
                           unsigned *line);
// Releases the line-lookup state of a file (nearest_line.cc).
void _vof_elf_release_line_data(vof *file);
bool _vof_elf_choose_arch_mach(vof *file, vof_architecture arch, unsigned long mach);
bool _vof_elf_close_cleanup(vof *file);
int64_t vof_elf_program_header_bound(vof *file);
int vof_elf_copy_program_headers(vof *file, elf_program_header *destination);
vof *vof_elf_file_from_remote_memory(vof *templ, vof_vma ehdr_address, vof_size_type size,
                                     vof_vma *load_base,
                                     int (*read_memory)(vof_vma, uint8_t *, vof_size_type));
bool _vof_elf_adapt_foreign_reloc(vof *output, vof_reloc_entry *reloc);
bool _vof_elf_no_info_to_howto(vof *file, vof_reloc_entry *entry, const elf_reloc_record *rel);
vof_reloc_status _vof_elf_vtable_reloc_fn(vof *file, vof_reloc_entry *entry, asymbol *symbol,
                                          void *data, vof_section *input_section, vof *output,
                                          char **error_message);
int _vof_elf_reloc_type_class_default(vof_link_info *, vof_section *, const elf_reloc_record *);
bool _vof_elf32_generic_link_add_symbols(vof *file, vof_link_info *info);
bool _vof_elf_generic_reloc_to_howto(vof *file, vof_reloc_entry *entry,
                                     const elf_reloc_record *rel);
int32_t _vof_elf_output_symbol_index(vof *file, asymbol **symbol);

// Versions and printing.
bool _vof_elf_read_version_tables(vof *file, bool add_default_version);
const char *_vof_elf_symbol_version_string(vof *file, asymbol *symbol, bool *hidden);
bool _vof_elf_print_private_data(vof *file, FILE *stream);
void _vof_elf_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how);
const char *vof_elf_soname(vof *file);

// ---------------------------------------------------------------------------
// Attributes (attrs.cc)
// ---------------------------------------------------------------------------

void _vof_elf_parse_attributes(vof *file, elf_section_header *header);
void vof_elf_add_int_attribute(vof *file, int vendor, unsigned tag, unsigned value);
void vof_elf_add_string_attribute(vof *file, int vendor, unsigned tag, const char *value);
void vof_elf_add_int_string_attribute(vof *file, int vendor, unsigned tag, unsigned value,
                                      const char *string);
unsigned vof_elf_get_int_attribute(vof *file, int vendor, unsigned tag);
int _vof_elf_obj_attrs_arg_type(vof *file, int vendor, unsigned tag);
vof_size_type vof_elf_attributes_section_size(vof *file);
void vof_elf_set_obj_attr_contents(vof *file, uint8_t *buffer, vof_size_type size);
void _vof_elf_copy_obj_attributes(vof *input, vof *output);
bool _vof_elf_merge_object_attributes(vof *input, vof_link_info *info);
bool _vof_elf_merge_unknown_low_attribute(vof *input, vof *output, unsigned tag);
bool _vof_elf_merge_unknown_attribute_lists(vof *input, vof *output);

// ---------------------------------------------------------------------------
// Program properties (properties.cc)
// ---------------------------------------------------------------------------

vof_elf_property *_vof_elf_get_property(vof *file, uint32_t type, uint32_t data_size);
bool _vof_elf_parse_program_properties(vof *file, elf_note_record *note);
bool elf_merge_gnu_properties(vof_link_info *info, vof *first, vof *other,
                              vof_elf_property *first_property, vof_elf_property *other_property);
vof_size_type elf_gnu_properties_size(vof_elf_property_node *list, unsigned alignment);
void elf_write_gnu_properties(vof *file, uint8_t *buffer, vof_elf_property_node *list,
                              vof_size_type size, unsigned alignment);
vof_size_type vof_elf_convert_property_size(vof *input, vof *output);
bool vof_elf_convert_properties(vof *input, vof_section *input_section, vof *output,
                                uint8_t **buffer, vof_size_type *size);

// ---------------------------------------------------------------------------
// Notes and core files (core.cc)
// ---------------------------------------------------------------------------

bool _vof_elf_sections_from_segment(vof *file, elf_program_header *header, int index);
bool _vof_elf_read_note_segment(vof *file, file_ptr offset, vof_size_type size,
                                vof_size_type alignment);
bool _vof_elf_parse_notes(vof *file, char *buffer, vof_size_type size, file_ptr offset,
                          vof_size_type alignment);
char *_vof_elf_core_copy_string(vof *file, const char *bytes, size_t maximum);
bool _vof_elf_read_gnu_note(vof *file, elf_note_record *note);
char *vof_elf_core_note_append(vof *file, char *buffer, int *size, const char *name, int type,
                               const void *data, int data_size);

// Input of the Linux process-information note writers.
struct elf_linux_psinfo_record {
  char pr_state;
  char pr_sname;
  char pr_zomb;
  char pr_nice;
  uint64_t pr_flag;
  uint32_t pr_uid;
  uint32_t pr_gid;
  uint32_t pr_pid;
  uint32_t pr_ppid;
  uint32_t pr_pgrp;
  uint32_t pr_sid;
  char pr_fname[17];
  char pr_psargs[81];
};

char *vof_elf_core_note_psinfo(vof *file, char *buffer, int *size, const char *program,
                               const char *arguments);
char *vof_elf_core_note_status(vof *file, char *buffer, int *size, long pid, int signal,
                               const void *registers);
char *vof_elf_core_note_linux_psinfo32(vof *file, char *buffer, int *size,
                                       const elf_linux_psinfo_record *info);
char *vof_elf_core_note_linux_psinfo64(vof *file, char *buffer, int *size,
                                       const elf_linux_psinfo_record *info);
char *vof_elf_core_note_fpregs(vof *file, char *buffer, int *size, const void *data, int data_size);
// Writes a register-set note by its pseudo-section name; null for other names.
char *vof_elf_core_note_register(vof *file, char *buffer, int *size, const char *section,
                                 const void *data, int data_size);

// One writer per register set, named after its pseudo-section.
#define VOF_ELF_REGISTER_NOTE_WRITERS(X)       \
  X(xfp, ".reg-xfp")                           \
  X(xstate, ".reg-xstate")                     \
  X(ppc_vmx, ".reg-ppc-vmx")                   \
  X(ppc_vsx, ".reg-ppc-vsx")                   \
  X(ppc_tar, ".reg-ppc-tar")                   \
  X(ppc_ppr, ".reg-ppc-ppr")                   \
  X(ppc_dscr, ".reg-ppc-dscr")                 \
  X(ppc_ebb, ".reg-ppc-ebb")                   \
  X(ppc_pmu, ".reg-ppc-pmu")                   \
  X(ppc_tm_cgpr, ".reg-ppc-tm-cgpr")           \
  X(ppc_tm_cfpr, ".reg-ppc-tm-cfpr")           \
  X(ppc_tm_cvmx, ".reg-ppc-tm-cvmx")           \
  X(ppc_tm_cvsx, ".reg-ppc-tm-cvsx")           \
  X(ppc_tm_spr, ".reg-ppc-tm-spr")             \
  X(ppc_tm_ctar, ".reg-ppc-tm-ctar")           \
  X(ppc_tm_cppr, ".reg-ppc-tm-cppr")           \
  X(ppc_tm_cdscr, ".reg-ppc-tm-cdscr")         \
  X(s390_timer, ".reg-s390-timer")             \
  X(s390_todcmp, ".reg-s390-todcmp")           \
  X(s390_todpreg, ".reg-s390-todpreg")         \
  X(s390_ctrs, ".reg-s390-ctrs")               \
  X(s390_prefix, ".reg-s390-prefix")           \
  X(s390_last_break, ".reg-s390-last-break")   \
  X(s390_system_call, ".reg-s390-system-call") \
  X(s390_tdb, ".reg-s390-tdb")                 \
  X(s390_vxrs_low, ".reg-s390-vxrs-low")       \
  X(s390_vxrs_high, ".reg-s390-vxrs-high")     \
  X(s390_gs_cb, ".reg-s390-gs-cb")             \
  X(s390_gs_bc, ".reg-s390-gs-bc")             \
  X(arm_vfp, ".reg-arm-vfp")                   \
  X(aarch_tls, ".reg-aarch-tls")               \
  X(aarch_hw_break, ".reg-aarch-hw-break")     \
  X(aarch_hw_watch, ".reg-aarch-hw-watch")     \
  X(aarch_sve, ".reg-aarch-sve")               \
  X(aarch_pauth, ".reg-aarch-pauth")
#define VOF_ELF_DECLARE_REGISTER_NOTE(id, section) \
  char *vof_elf_core_note_##id(vof *file, char *buffer, int *size, const void *data, int data_size);
VOF_ELF_REGISTER_NOTE_WRITERS(VOF_ELF_DECLARE_REGISTER_NOTE)
#undef VOF_ELF_DECLARE_REGISTER_NOTE

// ---------------------------------------------------------------------------
// ELF output (strtab_builder.cc, write_sections.cc, write_symtab.cc,
// segments.cc, layout.cc, copy_headers.cc)
// ---------------------------------------------------------------------------

// Sections that exist only in ELF form; symbols defined relative to them keep
// these in-memory indices until output.
inline constexpr uint32_t SHN_MAP_SYMTAB = 0xffffff40;
inline constexpr uint32_t SHN_MAP_DYNSYM = 0xffffff41;
inline constexpr uint32_t SHN_MAP_STRTAB = 0xffffff42;
inline constexpr uint32_t SHN_MAP_SHSTRTAB = 0xffffff43;
inline constexpr uint32_t SHN_MAP_SYMTAB_SHNDX = 0xffffff44;

struct vof_elf_strtab_entry {
  vof_hash_entry root;
  int32_t length;  // with the zero; negative once stored as a tail
  uint32_t refcount;
  union {
    uint64_t index;  // slot while collecting, byte offset once fixed
    vof_elf_strtab_entry *suffix;
  } u;
};

struct vof_elf_strtab_expected;

struct vof_elf_strtab {
  vof_hash_table table;
  uint64_t count;
  uint64_t capacity;
  uint64_t final_size;
  vof_elf_strtab_entry **entries;
  // The first slot of a string added by vof_elf_strtab_add_once that is not
  // in the hash chains yet (their root.node is 0), or 0 for none.
  uint64_t unchained_from;
  // Names announced by vof_elf_strtab_expect, or null.
  vof_elf_strtab_expected *expected;
  // Set when the table ran out of memory on its way: it is not written.
  bool failed;
  // The buckets the table is to have once a string goes into its chains
  // (the names of a link's entries may never): 0 for those it has.
  uint32_t planned_buckets;
};

struct vof_elf_strtab_saved_counts {
  uint64_t count;
  uint32_t refcount[];
};

vof_elf_strtab *vof_elf_strtab_new();
// A table made for about `strings` strings from the start, so that it need
// not grow while they come.
vof_elf_strtab *vof_elf_strtab_new_sized(uint32_t strings);
void vof_elf_strtab_free(vof_elf_strtab *table);
uint64_t vof_elf_strtab_add(vof_elf_strtab *table, const char *string, bool copy);
// Adds a string whose text no earlier call of this one gave (the name of
// one link table entry, say), `hash` being its vof_hash_string value: a
// string added otherwise is still shared, but a new one takes a slot
// without going into the hash chains, which only a later
// vof_elf_strtab_add makes it join.  The string must outlive the table.
uint64_t vof_elf_strtab_add_once(vof_elf_strtab *table, const char *string, uint64_t hash);
// Names to come (a link table's, in the order of its walk): the caller fills
// the `count` places returned (null when out of memory), then starts the
// work with vof_elf_strtab_expect_start.  A helper thread then measures the
// names and orders them by their tails while they are added, and fixing
// the table takes that order when few other strings came; the bytes are
// the same either way.
// `own_work` false: the names are to come with the work for them done
// ahead (vof_elf_strtab_expect_start's `ahead`), whose arrays they take.
const char **vof_elf_strtab_expect(vof_elf_strtab *table, uint32_t count, bool own_work = true);
// Starts the helper, or (`use` false, or no thread) drops the names.  With
// `ahead` (taken, and freed) it takes the order worked out there when that
// holds the same names.
struct vof_elf_tails_ahead;
void vof_elf_strtab_expect_start(vof_elf_strtab *table, bool use,
                                 vof_elf_tails_ahead *ahead = nullptr);
// The names of nodes 1 to `count` of a table whose chains are not built
// (the order its entries were made in), measured and put in tail order on
// a helper thread from now, for the table that is told them later in
// another arrangement; null when there is no memory or thread for it.
vof_elf_tails_ahead *vof_elf_tails_ahead_start(const vof_hash_node *nodes, uint32_t count);
// The same for the names of an input's `count` symbols, started while they
// go in: `fill`, run on the helper, writes each symbol's name (null for
// none) from memory the caller keeps until vof_elf_tails_ahead_names_taken
// returns.  The order is fitted to the table's entries, given by
// vof_elf_tails_ahead_final_names before their places, when those whose
// names lie in [lo, hi) are the input's and few others came; else it is
// worked out afresh.
vof_elf_tails_ahead *vof_elf_tails_ahead_start_early(size_t count,
                                                     std::function<void(const char **)> fill,
                                                     const char *lo, const char *hi);
// Waits until the helper has the names.
void vof_elf_tails_ahead_names_taken(vof_elf_tails_ahead *ahead);
bool vof_elf_tails_ahead_is_early(const vof_elf_tails_ahead *ahead);
// Nodes 1 to `count` of the table, chains not built (copied); false when
// out of memory.
bool vof_elf_tails_ahead_final_names(vof_elf_tails_ahead *ahead, const vof_hash_node *nodes,
                                     uint32_t count);
// Where each of those names is to be announced: the i-th one at position
// places[i] - 1 (copied); the helper then lays them out so.  Without it the
// work ahead serves nothing.
void vof_elf_tails_ahead_place(vof_elf_tails_ahead *ahead, const uint32_t *places);
// Waits for the helper and frees the work.
void vof_elf_tails_ahead_free(vof_elf_tails_ahead *ahead);
// vof_elf_strtab_add_once for the name announced at `position`; any other
// string goes the way of vof_elf_strtab_add_once.
uint64_t vof_elf_strtab_add_expected(vof_elf_strtab *table, const char *string, uint64_t hash,
                                     uint32_t position);
// vof_elf_strtab_add_expected, one after another, for the names of nodes
// numbers[0] to numbers[count - 1] of a table whose nodes lie in the order
// the names were announced (node n at place n - 1); each slot goes to
// `slots`.  Returns how many were added: fewer when one could not be (out
// of memory, or a slot past 32 bits), with the error set.
size_t vof_elf_strtab_add_expected_nodes(vof_elf_strtab *table, const vof_hash_node *nodes,
                                         const uint32_t *numbers, size_t count, uint32_t *slots);
void vof_elf_strtab_addref(vof_elf_strtab *table, uint64_t slot);
void vof_elf_strtab_delref(vof_elf_strtab *table, uint64_t slot);
unsigned vof_elf_strtab_refcount(vof_elf_strtab *table, uint64_t slot);
void vof_elf_strtab_clear_all_refs(vof_elf_strtab *table);
vof_elf_strtab_saved_counts *vof_elf_strtab_save(vof_elf_strtab *table);
void vof_elf_strtab_restore(vof_elf_strtab *table, const vof_elf_strtab_saved_counts *saved);
uint64_t vof_elf_strtab_size(const vof_elf_strtab *table);
uint64_t vof_elf_strtab_count(const vof_elf_strtab *table);
void vof_elf_strtab_finalize(vof_elf_strtab *table);
uint64_t vof_elf_strtab_offset(vof_elf_strtab *table, uint64_t slot);
// When the fixed table's offsets lie in one array, as the helper laid them
// out, that array: slot s at place s - 1, read from any thread.  Null
// otherwise, strings put in before the announced names among them
// (vof_elf_strtab_offset then counts the references down).
const uint32_t *vof_elf_strtab_laid_out_offsets(const vof_elf_strtab *table);
const char *vof_elf_strtab_str(vof_elf_strtab *table, uint64_t slot, uint64_t *offset);
[[nodiscard]] bool vof_elf_strtab_emit(vof *file, vof_elf_strtab *table);

// One program header to be: a segment and the sections in it.
struct elf_segment_map {
  elf_segment_map *next;
  uint64_t p_type;
  uint64_t p_flags;
  vof_vma p_paddr;
  vof_vma p_vaddr_offset;
  uint64_t p_align;
  uint64_t p_size;
  unsigned p_flags_valid : 1;
  unsigned p_paddr_valid : 1;
  unsigned p_align_valid : 1;
  unsigned p_size_valid : 1;
  unsigned includes_filehdr : 1;
  unsigned includes_phdrs : 1;
  unsigned no_sort_lma : 1;
  uint32_t idx;
  uint32_t count;
  vof_section **sections;  // `count` entries, allocated with the record
};

// Shared by the per-section header step and its caller.
struct vof_elf_fake_section_state {
  vof_link_info *info;
  bool failed;
};

// Section headers and write-out (write_sections.cc).
void _vof_elf_fake_section(vof *file, vof_section *section, void *state);
bool _vof_elf_init_reloc_header(vof *file, vof_elf_reloc_data *reloc, const char *name,
                                bool use_rela, bool delay_name);
bool _vof_elf_set_reloc_section_name(vof *file, elf_section_header *header, const char *name,
                                     bool use_rela);
void vof_elf_set_group_contents(vof *file, vof_section *section, void *failed);
bool _vof_elf_init_file_header(vof *file, vof_link_info *info);
bool _vof_elf_modify_headers(vof *file, vof_link_info *info);
bool _vof_elf_only_notes_and_nobits_allocated(vof *file);
bool _vof_elf_lay_out_file(vof *file, vof_link_info *info);
bool _vof_elf_write_object_out(vof *file);
bool _vof_elf_write_core_out(vof *file);
bool _vof_elf_set_section_contents(vof *file, vof_section *section, const void *data,
                                   file_ptr offset, vof_size_type count);
bool _vof_elf_init_copied_section(vof *input, vof_section *input_section, vof *output,
                                  vof_section *output_section, vof_link_info *info);
bool _vof_elf_copy_section_data(vof *input, vof_section *input_section, vof *output,
                                vof_section *output_section);
bool _vof_elf_shrink_group_sections(vof *input, vof_section *discarded);
bool _vof_elf_generic_final_write(vof *file);
bool _vof_elf_close_output(vof *file);

// The output symbol table (write_symtab.cc); the ".strtab" builder is handed
// to the caller, which writes and frees it.
bool _vof_elf_build_symbol_table(vof *file, bool relocatable, vof_elf_strtab **strtab);
bool _vof_elf_copy_symbol_data(vof *input, asymbol *input_symbol, vof *output,
                               asymbol *output_symbol);

// Segment map (segments.cc).
vof_size_type get_program_header_size(vof *file, vof_link_info *info);
// SIZEOF_HEADERS: the file header and, except in relocatable links, the
// program headers (counted from the segment map, else estimated).
int _vof_elf_sizeof_headers(vof *file, vof_link_info *info);
bool _vof_elf_build_segment_map(vof *file, vof_link_info *info);
elf_segment_map *_vof_elf_new_segment_map(vof *file, unsigned count);
elf_segment_map *_vof_elf_make_mapping(vof *file, vof_section **sections, unsigned from,
                                       unsigned to, bool include_headers);
elf_segment_map *_vof_elf_make_dynamic_segment(vof *file, vof_section *dynamic);
elf_program_header *_vof_elf_find_segment_containing_section(vof *file, vof_section *section);
bool _vof_elf_sort_sections(const vof_section *a, const vof_section *b);
bool _vof_elf_sort_segments(const elf_segment_map *a, const elf_segment_map *b);
const char *vof_elf_segment_type_name(uint64_t type);
// Appends a segment given by the caller (program headers named by a user).
bool _vof_elf_record_segment(vof *file, unsigned long type, bool flags_valid, uint32_t flags,
                             bool address_valid, vof_vma physical_address,
                             bool includes_file_header, bool includes_program_headers,
                             unsigned count, vof_section **sections);

// File layout (layout.cc).
file_ptr _vof_elf_assign_file_position(elf_section_header *header, file_ptr offset, bool align);
bool vof_elf_is_debug_info_file(vof *file);
bool _vof_elf_assign_file_positions(vof *file, vof_link_info *info);
bool _vof_elf_assign_file_positions_for_non_load(vof *file);
bool _vof_elf_section_in_segment(const elf_section_header *header,
                                 const elf_program_header *segment, bool check_address);

// Program headers of copied files (copy_headers.cc).
bool _vof_elf_copy_header_data(vof *input, vof *output);

// Sanity limit on anything read whole into memory: no larger than the file.
bool _vof_elf_size_fits_file(vof *file, uint64_t offset, uint64_t size);
// Adds `size` to a per-file tally of bytes read for one purpose; false (with
// "bad value") once the tally passes the file size, as only overlapping,
// corrupt tables can do that.
bool _vof_elf_within_file_budget(vof *file, uint64_t *tally, uint64_t size);

// ---------------------------------------------------------------------------
// Answers to the core's questions about ELF files (accessors.cc, compress.cc,
// queries.cc).  The core reaches them through _vof_elf_format_hooks, and only
// for vectors of the ELF family that carry a back-end record.
// ---------------------------------------------------------------------------

// Group signature of a section that belongs to a group, else null.
const char *_vof_elf_section_group_name(const vof_section *section);
// Whether the section's ELF header carries SHF_COMPRESSED; and changing it.
bool _vof_elf_section_is_compressed(const vof_section *section);
void _vof_elf_section_set_compressed(vof_section *section, bool compressed);
// ELF class (1 or 2) of an ELF file's vector; 0 without a back-end record.
int _vof_elf_file_class(const vof *file);

int _vof_elf_compression_header_size(const vof *file, const vof_section *section);
bool _vof_elf_read_compression_header(vof *file, const uint8_t *header, vof_section *section,
                                      vof_size_type *uncompressed_size, unsigned *alignment_power);
void _vof_elf_write_compression_header(vof *file, uint8_t *header, vof_section *section);
vof_size_type _vof_elf_converted_section_size(vof *input, vof_section *section, vof *output,
                                              vof_size_type size);
bool _vof_elf_reencode_section_contents(vof *input, vof_section *section, vof *output,
                                        uint8_t **buffer, vof_size_type *size);

int _vof_elf_arch_size(const vof *file);
int _vof_elf_sign_extends_vma(const vof *file);
bool _vof_elf_has_32bit_addresses(const vof *file);
bool _vof_elf_use_alternative_machine_code(vof *file, int alternative);
void _vof_elf_page_sizes(const vof_format_vector *vector, vof_vma *max_page_size,
                         vof_vma *common_page_size, vof_vma *relro_page_size);

#endif  // VOF_ELF_VOF_H

// Sections: their flags and record, the four standard sections, and
// creating, finding, renaming and reading or writing sections of a file.
#pragma once

#include "vof/types.h"

enum : uint32_t {
  ALLOC = 0x1,
  LOAD = 0x2,
  RELOC = 0x4,
  READONLY = 0x8,
  CODE = 0x10,
  DATA = 0x20,
  ROM = 0x40,
  CONSTRUCTOR = 0x80,
  HAS_CONTENTS = 0x100,
  NEVER_LOAD = 0x200,
  THREAD_LOCAL = 0x400,
  IS_COMMON = 0x1000,
  DEBUGGING = 0x2000,
  CONTENTS_IN_MEMORY = 0x4000,
  EXCLUDE = 0x8000,
  SORT_ENTRIES = 0x10000,
  LINK_ONCE = 0x20000,
  LINK_DUPLICATES = 0xC0000,
  LINK_ONCE_DISCARD = 0,
  LINK_ONCE_ONE_ONLY = 0x40000,
  LINK_ONCE_SAME_SIZE = 0x80000,
  LINK_ONCE_SAME_CONTENTS = 0xC0000,
  CREATED_BY_LINKER = 0x100000,
  KEEP = 0x200000,
  SMALL_DATA = 0x400000,
  MERGE = 0x800000,
  STRINGS = 0x1000000,
  GROUP = 0x2000000,
  COFF_SHARED_LIBRARY = 0x4000000,
  SHARED = 0x8000000,
  BLOCK = 0x10000000,
  CLINK = 0x20000000,
  OCTETS = 0x40000000,
};

// compress_status values.
enum : unsigned {
  COMPRESS_NONE = 0,
  COMPRESS_DONE = 1,
  COMPRESS_PENDING = 2,
};

// info_type values.
enum : unsigned {
  INFO_NONE = 0,
  INFO_STABS = 1,
  INFO_MERGE = 2,
  INFO_EH_FRAME = 3,
  INFO_JUST_SYMS = 4,
  INFO_TARGET = 5,
  INFO_EH_FRAME_ENTRY = 6,
};

struct vof_section {
  const char *name;
  int32_t id;
  int32_t index;
  vof_section *next;
  vof_section *prev;
  uint32_t flags;
  unsigned vma_set_by_user : 1;
  unsigned linker_mark : 1;
  unsigned has_linker_input : 1;
  unsigned gc_mark : 1;
  unsigned compress_status : 2;
  unsigned segment_mark : 1;
  unsigned info_type : 3;
  unsigned uses_rela : 1;
  unsigned target_flag0 : 1;
  unsigned target_flag1 : 1;
  unsigned target_flag2 : 1;
  unsigned target_flag3 : 1;
  unsigned target_flag4 : 1;
  unsigned target_flag5 : 1;
  vof_vma vma;
  vof_vma lma;
  vof_size_type size;
  vof_size_type raw_size;
  vof_size_type compressed_size;
  void *relax_table;
  int32_t relax_count;
  vof_vma output_offset;
  vof_section *output_section;
  uint32_t alignment_power;
  vof_reloc_entry *relocs;
  vof_reloc_entry **output_relocs;
  uint32_t reloc_count;
  file_ptr file_offset;
  file_ptr reloc_file_offset;
  file_ptr line_file_offset;
  void *client_data;
  uint8_t *contents;
  void *line_numbers;
  uint32_t line_count;
  uint32_t entry_size;
  vof_section *kept_section;
  file_ptr moving_line_file_offset;
  int32_t target_index;
  void *format_data;
  void *constructor_list;
  vof *owner;
  asymbol *symbol;
  asymbol **symbol_slot;
  void *map_head;
  void *map_tail;
};

// The standard sections: *COM*, *UND*, *ABS*, *IND*.
extern vof_section _vof_std_section[4];
extern vof_section _vof_elf_large_com_section;
#define vof_com_section_ptr (&_vof_std_section[0])
#define vof_und_section_ptr (&_vof_std_section[1])
#define vof_abs_section_ptr (&_vof_std_section[2])
#define vof_ind_section_ptr (&_vof_std_section[3])

inline bool vof_is_und_section(const vof_section *s) { return s == vof_und_section_ptr; }
inline bool vof_is_abs_section(const vof_section *s) { return s == vof_abs_section_ptr; }
inline bool vof_is_ind_section(const vof_section *s) { return s == vof_ind_section_ptr; }
inline bool vof_is_com_section(const vof_section *s) {
  return s != nullptr && (s->flags & IS_COMMON) != 0;
}
inline bool vof_is_const_section(const vof_section *s) {
  return s >= &_vof_std_section[0] && s < &_vof_std_section[4];
}

vof_section *vof_section_find_or_create(vof *file, const char *name);
vof_section *vof_new_section_with_flags(vof *file, const char *name, uint32_t flags);
vof_section *vof_new_section(vof *file, const char *name);
vof_section *vof_new_section_always_with_flags(vof *file, const char *name, uint32_t flags);
vof_section *vof_new_section_always(vof *file, const char *name);
vof_section *vof_section_by_name(vof *file, const char *name);
vof_section *vof_next_section_with_same_name(vof *file, vof_section *section);
vof_section *vof_linker_created_section(vof *file, const char *name);
vof_section *vof_section_by_name_matching(vof *file, const char *name,
                                          bool (*predicate)(vof *, vof_section *, void *),
                                          void *data);
char *vof_get_unique_section_name(vof *file, const char *templ, int *counter);
void vof_map_over_sections(vof *file, void (*function)(vof *, vof_section *, void *), void *data);
vof_section *vof_find_section_if(vof *file, bool (*predicate)(vof *, vof_section *, void *),
                                 void *data);
void vof_clear_section_list(vof *file);
[[nodiscard]] bool vof_set_section_flags(vof_section *section, uint32_t flags);
void vof_section_rename(vof_section *section, const char *new_name);
[[nodiscard]] bool vof_set_section_size(vof_section *section, vof_size_type size);
[[nodiscard]] bool vof_set_section_contents(vof *file, vof_section *section, const void *buffer,
                                            file_ptr offset, vof_size_type count);
[[nodiscard]] bool vof_get_section_contents(vof *file, vof_section *section, void *buffer,
                                            file_ptr offset, vof_size_type count);
[[nodiscard]] bool vof_read_section_into_new_buffer(vof *file, vof_section *section,
                                                    uint8_t **buffer);

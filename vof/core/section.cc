// Sections: the four standard pseudo-sections, creation (with or without
// duplicates), lookup by name, iteration, renaming, and reading and writing
// of contents within the section's bounds.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vof/alloc.h"
#include "vof/compress.h"
#include "vof/core/libvof.h"
#include "vof/elf_info.h"
#include "vof/handle.h"
#include "vof/target.h"

int _vof_section_id = 16;

namespace {

constexpr const char *std_names[4] = {"*COM*", "*UND*", "*ABS*", "*IND*"};

constexpr vof_section make_std_section(int index, vof_section *self, asymbol *symbol) {
  vof_section s{};
  s.name = index < 4 ? std_names[index] : "LARGE_COMMON";
  s.id = index < 4 ? index : 0;
  s.flags = (index == 0 || index == 4) ? uint32_t{IS_COMMON} : 0u;
  s.gc_mark = 1;
  s.output_section = self;
  s.symbol = symbol;
  s.symbol_slot = &self->symbol;
  return s;
}

}  // namespace

// The standard sections and their symbols point at each other; all of it
// is fixed before any code runs.
namespace vof_std_detail {
extern asymbol symbols[5];
}

constinit vof_section _vof_std_section[4] = {
    make_std_section(0, &_vof_std_section[0], &vof_std_detail::symbols[0]),
    make_std_section(1, &_vof_std_section[1], &vof_std_detail::symbols[1]),
    make_std_section(2, &_vof_std_section[2], &vof_std_detail::symbols[2]),
    make_std_section(3, &_vof_std_section[3], &vof_std_detail::symbols[3]),
};
constinit vof_section _vof_elf_large_com_section =
    make_std_section(4, &_vof_elf_large_com_section, &vof_std_detail::symbols[4]);

constinit asymbol vof_std_detail::symbols[5] = {
    {nullptr, "*COM*", 0, SYM_SECTION, &_vof_std_section[0], {}},
    {nullptr, "*UND*", 0, SYM_SECTION, &_vof_std_section[1], {}},
    {nullptr, "*ABS*", 0, SYM_SECTION, &_vof_std_section[2], {}},
    {nullptr, "*IND*", 0, SYM_SECTION, &_vof_std_section[3], {}},
    {nullptr, "LARGE_COMMON", 0, SYM_SECTION, &_vof_elf_large_com_section, {}},
};

namespace {

vof_section *std_section_named(const char *name) {
  for (int i = 0; i < 4; ++i)
    if (strcmp(name, std_names[i]) == 0) return &_vof_std_section[i];
  return nullptr;
}

vof_section_hash_entry *entry_of(vof_section *section) {
  return reinterpret_cast<vof_section_hash_entry *>(reinterpret_cast<char *>(section) -
                                                    offsetof(vof_section_hash_entry, section));
}

vof_section *section_of(vof_hash_entry *entry) {
  return &reinterpret_cast<vof_section_hash_entry *>(entry)->section;
}

vof_section *new_section_in_entry(vof *file, vof_section_hash_entry *entry, const char *name,
                                  uint32_t flags) {
  vof_section *section = &entry->section;
  section->name = name;
  section->flags = flags;
  return _vof_section_init(file, section);
}

}  // namespace

vof_hash_entry *_vof_section_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                            const char *name) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_section_hash_entry)));
  if (!entry) return nullptr;
  entry = vof_hash_new_entry(entry, table, name);
  memset(&reinterpret_cast<vof_section_hash_entry *>(entry)->section, 0, sizeof(vof_section));
  return entry;
}

vof_section *_vof_section_init(vof *file, vof_section *section) {
  section->id = _vof_section_id;
  section->index = static_cast<int32_t>(file->section_count);
  section->owner = file;
  if (!file->vector->op_section_created(file, section)) return nullptr;
  ++file->section_count;
  ++_vof_section_id;
  section->next = nullptr;
  section->prev = file->last_section;
  if (file->last_section)
    file->last_section->next = section;
  else
    file->first_section = section;
  file->last_section = section;
  return section;
}

bool _vof_generic_section_created(vof *file, vof_section *section) {
  // The standard sections are shared by every file and keep their own
  // symbols: one made in this file's memory would outlive the file.
  if (vof_is_const_section(section)) return true;
  asymbol *symbol = file->vector->op_new_symbol(file);
  if (!symbol) return false;
  symbol->name = section->name;
  symbol->value = 0;
  symbol->flags = SYM_SECTION;
  symbol->section = section;
  section->symbol = symbol;
  section->symbol_slot = &section->symbol;
  return true;
}

vof_section *vof_section_find_or_create(vof *file, const char *name) {
  if (file->output_started) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  if (vof_section *std = std_section_named(name)) {
    if (!file->vector->op_section_created(file, std)) return nullptr;
    return std;
  }
  vof_hash_entry *entry = vof_hash_lookup(&file->section_table, name, true, false);
  if (!entry) return nullptr;
  vof_section *section = section_of(entry);
  if (section->name) return section;
  return new_section_in_entry(file, reinterpret_cast<vof_section_hash_entry *>(entry), name, 0);
}

vof_section *vof_new_section_with_flags(vof *file, const char *name, uint32_t flags) {
  if (!file || !name || file->output_started) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  if (std_section_named(name)) return nullptr;
  vof_hash_entry *entry = vof_hash_lookup(&file->section_table, name, true, false);
  if (!entry) return nullptr;
  if (section_of(entry)->name) return nullptr;
  return new_section_in_entry(file, reinterpret_cast<vof_section_hash_entry *>(entry), name, flags);
}

vof_section *vof_new_section(vof *file, const char *name) {
  return vof_new_section_with_flags(file, name, 0);
}

vof_section *vof_new_section_always_with_flags(vof *file, const char *name, uint32_t flags) {
  if (file->output_started) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  vof_hash_entry *existing = vof_hash_lookup(&file->section_table, name, false, false);
  vof_hash_entry *entry;
  if (existing) {
    // Chain directly after the existing entry so that it stays first found.
    entry = _vof_section_hash_new_entry(nullptr, &file->section_table, name);
    if (!entry) return nullptr;
    entry->string = existing->string;
    entry->hash = existing->hash;
    if (!vof_hash_insert_after(&file->section_table, existing, entry)) return nullptr;
  } else {
    entry = vof_hash_lookup(&file->section_table, name, true, false);
    if (!entry) return nullptr;
  }
  return new_section_in_entry(file, reinterpret_cast<vof_section_hash_entry *>(entry), name, flags);
}

vof_section *vof_new_section_always(vof *file, const char *name) {
  return vof_new_section_always_with_flags(file, name, 0);
}

vof_section *vof_section_by_name(vof *file, const char *name) {
  vof_hash_entry *entry = vof_hash_lookup(&file->section_table, name, false, false);
  return entry ? section_of(entry) : nullptr;
}

vof_section *vof_next_section_with_same_name(vof *file, vof_section *section) {
  vof_hash_entry *entry = &entry_of(section)->root;
  if (section->owner) {
    vof_hash_table *table = &section->owner->section_table;
    for (vof_hash_entry *e = vof_hash_chain_next(table, entry); e;
         e = vof_hash_chain_next(table, e))
      if (e->hash == entry->hash && strcmp(e->string, section->name) == 0) return section_of(e);
  }
  if (!file) return nullptr;
  for (vof *other = static_cast<vof *>(file->link_slot); other;
       other = static_cast<vof *>(other->link_slot))
    if (vof_section *found = vof_section_by_name(other, section->name)) return found;
  return nullptr;
}

vof_section *vof_linker_created_section(vof *file, const char *name) {
  for (vof_section *s = vof_section_by_name(file, name); s;
       s = vof_next_section_with_same_name(nullptr, s))
    if (s->flags & CREATED_BY_LINKER) return s;
  return nullptr;
}

vof_section *vof_section_by_name_matching(vof *file, const char *name,
                                          bool (*predicate)(vof *, vof_section *, void *),
                                          void *data) {
  for (vof_section *s = vof_section_by_name(file, name); s;
       s = vof_next_section_with_same_name(nullptr, s))
    if (predicate(file, s, data)) return s;
  return nullptr;
}

char *vof_get_unique_section_name(vof *file, const char *templ, int *counter) {
  size_t length = strlen(templ);
  vof_heap_ptr<char[]> name(static_cast<char *>(vof_allocate(length + 8)));
  if (!name) return nullptr;
  memcpy(name.get(), templ, length);
  int number = 1;
  if (counter) {
    if (*counter > 999999) VOF_ABORT("vof_get_unique_section_name");
    number = *counter;
  }
  for (;; ++number) {
    name[length] = '.';
    *std::to_chars(name.get() + length + 1, name.get() + length + 8, number).ptr = '\0';
    if (!vof_section_by_name(file, name.get())) break;
    // Running out of numbers is the file's doing (a million look-alike
    // names), so it is reported rather than ending the process.
    if (number == 999999) {
      vof_set_error(vof_error_bad_value);
      return nullptr;
    }
  }
  if (counter) *counter = number + 1;
  return name.release();
}

void vof_map_over_sections(vof *file, void (*function)(vof *, vof_section *, void *), void *data) {
  unsigned calls = 0;
  for (vof_section *s = file->first_section; s; s = s->next, ++calls) function(file, s, data);
  if (calls != file->section_count) VOF_ABORT("vof_map_over_sections");
}

vof_section *vof_find_section_if(vof *file, bool (*predicate)(vof *, vof_section *, void *),
                                 void *data) {
  for (vof_section *s = file->first_section; s; s = s->next)
    if (predicate(file, s, data)) return s;
  return nullptr;
}

void vof_clear_section_list(vof *file) {
  file->first_section = nullptr;
  file->last_section = nullptr;
  file->section_count = 0;
  vof_hash_table *table = &file->section_table;
  if (table->buckets)
    memset(table->buckets, 0, static_cast<size_t>(table->bucket_count) * sizeof(uint32_t));
  table->entry_count = 0;
}

bool vof_set_section_flags(vof_section *section, uint32_t flags) {
  section->flags = flags;
  return true;
}

void vof_section_rename(vof_section *section, const char *new_name) {
  section->name = new_name;
  if (!section->owner) return;
  vof_hash_rename(&section->owner->section_table, new_name, &entry_of(section)->root);
}

bool vof_set_section_size(vof_section *section, vof_size_type size) {
  if (!section->owner || section->owner->output_started) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  section->size = size;
  return true;
}

namespace {

bool range_within(file_ptr offset, vof_size_type count, vof_size_type limit) {
  if (offset < 0) return false;
  vof_size_type start = static_cast<vof_size_type>(offset);
  return start <= limit && count <= limit && count <= limit - start;
}

}  // namespace

bool vof_set_section_contents(vof *file, vof_section *section, const void *buffer, file_ptr offset,
                              vof_size_type count) {
  if (!(section->flags & HAS_CONTENTS)) {
    vof_set_error(vof_error_no_contents);
    return false;
  }
  if (!range_within(offset, count, section->size)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  if (!(file->direction & write_direction)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (section->contents && buffer != section->contents + offset && count)
    memcpy(section->contents + offset, buffer, count);
  if (!file->vector->op_write_section(file, section, buffer, offset, count)) return false;
  file->output_started = 1;
  return true;
}

bool vof_get_section_contents(vof *file, vof_section *section, void *buffer, file_ptr offset,
                              vof_size_type count) {
  if (section->flags & CONSTRUCTOR) {
    memset(buffer, 0, count);
    return true;
  }
  vof_size_type limit = file->direction == write_direction ? section->size
                        : section->raw_size                ? section->raw_size
                                                           : section->size;
  if (!range_within(offset, count, limit)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  if (count == 0) return true;
  if (!(section->flags & HAS_CONTENTS)) {
    memset(buffer, 0, count);
    return true;
  }
  if (section->flags & CONTENTS_IN_MEMORY) {
    if (!section->contents) {
      section->flags &= ~CONTENTS_IN_MEMORY;
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    memcpy(buffer, section->contents + offset, count);
    return true;
  }
  return file->vector->op_read_section(file, section, buffer, offset, count);
}

bool vof_read_section_into_new_buffer(vof *file, vof_section *section, uint8_t **buffer) {
  *buffer = nullptr;
  return vof_get_full_section_contents(file, section, buffer);
}

bool _vof_generic_is_group_section(vof *, const vof_section *) { return false; }
const char *_vof_generic_group_name(vof *, const vof_section *) { return nullptr; }
bool _vof_generic_discard_group(vof *, vof_section *) { return true; }

// Source lines from stabs: an index of the N_FUN and N_SO records of a file,
// sorted by address, and a walk of the line records after the entry that
// covers an address.  The index and the last answer are kept per file.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vof/alloc.h"
#include "vof/compress.h"
#include "vof/handle.h"
#include "vof/link/liblink.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "vof/target.h"

struct vof_stab_index_entry {
  vof_vma address;
  vof_size_type record;        // index of its stab record
  vof_size_type unit_strings;  // offset of its unit's strings
  const char *directory_name;
  const char *file_name;
  char *function_name;
  bool has_function;
  uint32_t position;
};

namespace {

struct stab_line_cache {
  vof_section *stab_section;
  vof_section *string_section;
  uint8_t *stab_bytes;
  vof_size_type stab_size;
  char *string_bytes;
  vof_size_type string_size;
  vof_stab_index_entry *index_table;  // index_count entries and an end marker
  uint32_t index_count;
  vof_stab_index_entry *cached_entry;
  vof_vma cached_offset;
  vof_size_type cached_record;
  const char *cached_file_name;
  const char *joined_directory;
  const char *joined_file;
  char *joined_name;
};

struct line_record {
  uint32_t strx;
  uint8_t type;
  uint16_t desc;
  uint32_t value;
};

line_record record_at(const vof_cursor &stabs, vof_size_type index) {
  vof_cursor c = stabs.window(index * STAB_RECORD_SIZE, STAB_RECORD_SIZE);
  line_record r;
  r.strx = c.u32();
  r.type = c.u8();
  c.skip(1);
  r.desc = c.u16();
  r.value = c.u32();
  return r;
}

char *name_at(const stab_line_cache *cache, vof_size_type base, uint32_t strx) {
  if (base >= cache->string_size || strx >= cache->string_size - base) return nullptr;
  return cache->string_bytes + base + strx;
}

// How many bytes the contents reader gives for the section.
vof_size_type bytes_read(const vof *file, const vof_section *section) {
  return section->raw_size && file->direction != write_direction ? section->raw_size
                                                                 : section->size;
}

// The first `size` bytes of the section in the file's arena; null on failure.
uint8_t *read_into_arena(vof *file, vof_section *section, vof_size_type size) {
  uint8_t *heap = nullptr;
  bool ok = vof_get_full_section_contents(file, section, &heap);
  vof_heap_ptr<uint8_t> owner(heap);
  if (!ok || !heap) return nullptr;
  auto *copy = static_cast<uint8_t *>(vof_arena_alloc(file, size));
  if (copy) memcpy(copy, heap, size);
  return copy;
}

bool unsupported_relocation() {
  _vof_report_error("unsupported .stab relocation");
  vof_set_error(vof_error_invalid_operation);
  return false;
}

bool relocate_stabs(vof *file, stab_line_cache *cache, asymbol **symbols) {
  vof_section *stab = cache->stab_section;
  if (!(stab->flags & RELOC) || stab->reloc_count == 0) return true;
  if (!symbols) {
    int64_t bytes = file->vector->op_symtab_size(file);
    if (bytes < 0) return false;
    symbols = static_cast<asymbol **>(vof_arena_zalloc_array(
        file, static_cast<vof_size_type>(bytes) / sizeof(asymbol *) + 1, sizeof(asymbol *)));
    if (!symbols || file->vector->op_read_symtab(file, symbols) < 0) return false;
  }
  int64_t bytes = vof_reloc_vector_size(file, stab);
  if (bytes < 0) return false;
  vof_heap_ptr<vof_reloc_entry *> relocs(static_cast<vof_reloc_entry **>(
      vof_allocate(static_cast<vof_size_type>(bytes) + sizeof(vof_reloc_entry *))));
  if (!relocs) return false;
  int64_t count = vof_read_section_relocs(file, stab, relocs.get(), symbols);
  if (count < 0) return false;
  const vof_format_vector *v = file->vector;
  for (int64_t i = 0; i < count; ++i) {
    vof_reloc_entry *r = relocs.get()[i];
    const vof_reloc_howto *howto = r ? r->howto : nullptr;
    if (howto && howto->dst_mask == 0) continue;
    asymbol *sym = r && r->symbol_ref ? *r->symbol_ref : nullptr;
    if (!howto || howto->size_code != 2 || howto->bit_size != 32 || howto->right_shift != 0 ||
        howto->bit_position != 0 || howto->pc_relative || howto->dst_mask != 0xffffffffu ||
        r->address > cache->stab_size || cache->stab_size - r->address < 4 || !sym)
      return unsupported_relocation();
    vof_cursor field(cache->stab_bytes, cache->stab_size, v->data_byte_order != ENDIAN_LITTLE);
    if (!field.seek(r->address)) return unsupported_relocation();
    vof_vma value = (field.u32() & howto->src_mask) + sym->value +
                    (sym->section ? sym->section->vma : 0) + r->addend;
    v->data_put32(value & 0xffffffffu, cache->stab_bytes + r->address);
  }
  return true;
}

bool nonempty(const char *s) { return s && *s; }

// The index in record order, before sorting.
std::vector<vof_stab_index_entry> index_entries(const stab_line_cache *cache,
                                                const vof_cursor &stabs) {
  std::vector<vof_stab_index_entry> entries;
  vof_size_type count = cache->stab_size / STAB_RECORD_SIZE;
  vof_size_type base = 0;
  vof_size_type unit_size = 0;
  const char *directory = nullptr;
  const char *file = nullptr;
  bool pending = false;
  vof_stab_index_entry pending_entry{};
  auto emit = [&](vof_stab_index_entry e) {
    e.position = static_cast<uint32_t>(entries.size());
    entries.push_back(e);
  };
  for (vof_size_type k = 0; k < count; ++k) {
    line_record r = record_at(stabs, k);
    switch (r.type) {
      case 0:
        if (base + unit_size < cache->string_size) base += unit_size;
        unit_size = r.value;
        break;
      case N_SO: {
        char *name = name_at(cache, base, r.strx);
        if (pending) emit(pending_entry);
        pending = false;
        if (!nonempty(name)) {
          directory = file = nullptr;
          break;
        }
        directory = nullptr;
        file = name;
        vof_size_type at = k;
        if (k + 1 < count) {
          line_record next = record_at(stabs, k + 1);
          char *next_name = next.type == N_SO ? name_at(cache, base, next.strx) : nullptr;
          if (nonempty(next_name)) {
            directory = name;
            file = next_name;
            at = ++k;
            r = next;
          }
        }
        pending = true;
        pending_entry = {r.value, at, base, directory, file, nullptr, false, 0};
        break;
      }
      case N_SOL:
        file = name_at(cache, base, r.strx);
        break;
      case N_FUN:
        if (r.strx == 0) break;
        emit({r.value, k, base, directory, file, name_at(cache, base, r.strx), true, 0});
        pending = false;
        break;
      default:
        break;
    }
  }
  if (pending) emit(pending_entry);
  return entries;
}

bool build_cache(vof *file, asymbol **symbols, stab_line_cache *cache) {
  vof_section *stab = vof_section_by_name(file, ".stab");
  vof_section *strings = vof_section_by_name(file, ".stabstr");
  if (!stab || !strings) {
    stab = vof_section_by_name(file, "$ZEK_SYMBOLS$");
    strings = vof_section_by_name(file, "$ZEK_STRINGS$");
  }
  if (!stab || !strings) return true;

  vof_size_type stab_size = bytes_read(file, stab);
  stab_size -= stab_size % STAB_RECORD_SIZE;
  vof_size_type string_size = bytes_read(file, strings);
  if (stab_size == 0) return true;
  uint8_t *stab_bytes = read_into_arena(file, stab, stab_size);
  if (!stab_bytes) return false;
  uint8_t *string_bytes = string_size ? read_into_arena(file, strings, string_size) : nullptr;
  if (string_size && !string_bytes) return false;
  if (string_size) string_bytes[string_size - 1] = 0;

  stab_line_cache c{};
  c.stab_section = stab;
  c.string_section = strings;
  c.stab_bytes = stab_bytes;
  c.stab_size = stab_size;
  c.string_bytes = reinterpret_cast<char *>(string_bytes);
  c.string_size = string_size;
  if (!relocate_stabs(file, &c, symbols)) return false;

  vof_cursor stabs(stab_bytes, stab_size, file->vector->data_byte_order != ENDIAN_LITTLE);
  std::vector<vof_stab_index_entry> entries = index_entries(&c, stabs);
  if (!entries.empty()) {
    std::sort(entries.begin(), entries.end(),
              [](const vof_stab_index_entry &a, const vof_stab_index_entry &b) {
                return vof_symbol_compare_for_stabs(&a, &b) < 0;
              });
    vof_stab_index_entry end_marker{};
    end_marker.address = ~vof_vma{0};
    end_marker.record = stab_size / STAB_RECORD_SIZE;
    end_marker.position = static_cast<uint32_t>(entries.size());
    entries.push_back(end_marker);
    c.index_table = static_cast<vof_stab_index_entry *>(
        vof_arena_alloc_array(file, entries.size(), sizeof(vof_stab_index_entry)));
    if (!c.index_table) return false;
    std::copy(entries.begin(), entries.end(), c.index_table);
    c.index_count = static_cast<uint32_t>(entries.size() - 1);
  }
  *cache = c;
  return true;
}

// The entry whose address is at most `address` and whose successor's is above it.
vof_stab_index_entry *covering_entry(stab_line_cache *cache, vof_vma address) {
  vof_stab_index_entry *begin = cache->index_table;
  vof_stab_index_entry *end = begin + cache->index_count;
  vof_stab_index_entry *after = std::upper_bound(
      begin, end, address, [](vof_vma a, const vof_stab_index_entry &e) { return a < e.address; });
  if (after == begin) return nullptr;
  vof_stab_index_entry *e = after - 1;
  return (e + 1)->address > address ? e : nullptr;
}

const char *joined_file_name(vof *file, stab_line_cache *cache, const char *directory,
                             const char *name) {
  if (!name || !directory || name[0] == '/') return name;
  if (cache->joined_name && cache->joined_directory && cache->joined_file &&
      strcmp(cache->joined_directory, directory) == 0 && strcmp(cache->joined_file, name) == 0)
    return cache->joined_name;
  std::string joined = directory;
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  // Earlier joined names stay: callers may still hold them.
  auto *copy = static_cast<char *>(vof_arena_alloc(file, joined.size() + 1));
  if (!copy) return name;
  memcpy(copy, joined.c_str(), joined.size() + 1);
  cache->joined_name = copy;
  cache->joined_directory = directory;
  cache->joined_file = name;
  return copy;
}

}  // namespace

int vof_symbol_compare_for_stabs(const void *a, const void *b) {
  auto *x = static_cast<const vof_stab_index_entry *>(a);
  auto *y = static_cast<const vof_stab_index_entry *>(b);
  if (x->address != y->address) return x->address < y->address ? -1 : 1;
  if (x->position != y->position) return x->position < y->position ? -1 : 1;
  return 0;
}

bool _vof_stabs_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                             bool *found, const char **file_name, const char **function_name,
                             unsigned *line, void **cache_ref) {
  *found = false;
  *file_name = file->file_name;
  *function_name = nullptr;
  *line = 0;
  auto *cache = static_cast<stab_line_cache *>(*cache_ref);
  if (!cache) {
    stab_line_cache built{};
    if (!build_cache(file, symbols, &built)) return false;
    cache = static_cast<stab_line_cache *>(vof_arena_alloc(file, sizeof(stab_line_cache)));
    if (!cache) return false;
    *cache = built;
    *cache_ref = cache;
  }
  if (cache->index_count == 0) return true;

  vof_vma address = offset + section->vma;
  vof_stab_index_entry *entry;
  vof_size_type start;
  const char *current_file;
  if (cache->cached_entry && address >= cache->cached_offset &&
      address < (cache->cached_entry + 1)->address) {
    entry = cache->cached_entry;
    start = cache->cached_record;
    current_file = cache->cached_file_name;
  } else {
    entry = covering_entry(cache, address);
    if (!entry) return true;
    start = entry->record + 1;
    current_file = entry->file_name;
  }

  vof_cursor stabs(cache->stab_bytes, cache->stab_size,
                   file->vector->data_byte_order != ENDIAN_LITTLE);
  vof_size_type end = (entry + 1)->record;
  vof_size_type count = cache->stab_size / STAB_RECORD_SIZE;
  if (end > count) end = count;
  unsigned found_line = 0;
  bool saw_line = false;
  bool saw_function = false;
  for (vof_size_type k = start; k < end; ++k) {
    line_record r = record_at(stabs, k);
    bool done = false;
    switch (r.type) {
      case N_SOL:
        if (r.value <= address) {
          current_file = name_at(cache, entry->unit_strings, r.strx);
          found_line = 0;
        }
        break;
      case N_SLINE:
      case N_DSLINE:
      case N_BSLINE: {
        vof_vma at = r.value + (entry->has_function ? entry->address : 0);
        if (!saw_line || at <= address) {
          found_line = r.desc;
          cache->cached_record = k;
          cache->cached_offset = at;
          cache->cached_file_name = current_file;
          cache->cached_entry = entry;
        }
        if (at > address) done = true;
        saw_line = true;
        break;
      }
      case N_FUN:
      case N_SO:
        if (saw_function || saw_line) done = true;
        saw_function = true;
        break;
      default:
        break;
    }
    if (done) break;
  }

  *found = true;
  *file_name = joined_file_name(file, cache, entry->directory_name, current_file);
  if (entry->function_name) {
    if (char *colon = strchr(entry->function_name, ':')) *colon = '\0';
    *function_name = entry->function_name;
  }
  *line = found_line;
  return true;
}

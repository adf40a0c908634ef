// File queries and settings: relocation counts, file flags, address size and
// sign extension, address printing, the entry address, the gp value, user
// program headers, alternative machine codes, emulation page sizes and symbol
// demangling.  What depends on a format's private records is asked of its
// hooks (libvof.h); everything else is answered here for every format.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/demangle.h"
#include "libmoru/strutil.h"
#include "vof/arch.h"
#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/target.h"

namespace {

// The result can be null for a format without a hook record, and a record can leave single hooks
// null, so callers test both before a call.
const vof_format_hooks *hooks_of(const vof *file) { return _vof_format_hooks_of(file->vector); }

}  // namespace

vof_flavour vof_flavour_of(const vof *file) { return file->vector->format_family; }
bool vof_big_endian(const vof *file) { return file->vector->data_byte_order == ENDIAN_BIG; }
bool vof_little_endian(const vof *file) { return file->vector->data_byte_order == ENDIAN_LITTLE; }
// Header byte order is a separate field of the vector, so code that reads headers must ask here
// and not assume the order used for data.
bool vof_header_big_endian(const vof *file) {
  return file->vector->header_byte_order == ENDIAN_BIG;
}
const char *vof_vector_name(const vof *file) { return file->vector->format_name; }
char vof_leading_char(const vof *file) { return file->vector->leading_char; }
const void *_vof_vector_backend(const vof *file) { return file->vector->backend; }

// The result is a size in bytes, not a count: vof_generic_relocated_contents allocates that many
// bytes for the pointer array it then hands to vof_read_section_relocs. A file not recognized as
// an object yields -1, so test the sign before using the result as a size.
int64_t vof_reloc_vector_size(vof *file, vof_section *section) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return file->vector->op_reloc_vector_size(file, section);
}

// The caller supplies the array, sized beforehand with vof_reloc_vector_size. The result is the
// number of entries, or -1 with the error set when the file is not an object.
int64_t vof_read_section_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                                asymbol **symbols) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return file->vector->op_read_relocs(file, section, array, symbols);
}

bool vof_assign_file_flags(vof *file, uint32_t flags) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  // This is a bit test, so any direction that includes reading is refused, not just read-only
  // files.
  if (file->direction & read_direction) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  file->flags = flags;
  if (flags & ~file->vector->file_flag_mask) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  return true;
}

int vof_arch_size(vof *file) {
  const vof_format_hooks *hooks = hooks_of(file);
  if (hooks && hooks->arch_size) return hooks->arch_size(file);
  // Without a hook, the architecture's width is rounded to one of two answers: 16 or 32 address
  // bits give 32, and 33 to 64 give 64.
  return file->architecture->address_bits > 32 ? 64 : 32;
}

// Three-way result: 1 for sign extension, 0 for none, and -1 with the error set when the format is
// unknown here. A caller that treats it as a bool would take -1 for yes.
int vof_sign_extends_vma(vof *file) {
  const vof_format_hooks *hooks = hooks_of(file);
  if (hooks && hooks->sign_extends_vma) return hooks->sign_extends_vma(file);
  const char *name = file->vector->format_name;
  static constexpr const char *sign_extending[] = {"pe-i386",
                                                   "pei-i386",
                                                   "pe-x86-64",
                                                   "pei-x86-64",
                                                   "pe-arm-wince-little",
                                                   "pei-arm-wince-little",
                                                   "aixcoff-rs6000",
                                                   "aix5coff64-rs6000"};
  // Nine characters cover just "coff-go32", so longer names with that beginning match too. The
  // table below is compared by whole name instead.
  if (strncmp(name, "coff-go32", 9) == 0) return 1;
  for (const char *n : sign_extending)
    if (strcmp(name, n) == 0) return 1;
  if (strncmp(name, "mach-o", 6) == 0) return 0;
  vof_set_error(vof_error_wrong_format);
  return -1;
}

namespace {

// The format's own answer wins over the architecture, because a format may use 32-bit addresses on
// a processor with wider ones.
bool is_32bit_file(const vof *file) {
  const vof_format_hooks *hooks = hooks_of(file);
  if (hooks && hooks->has_32bit_addresses) return hooks->has_32bit_addresses(file);
  return file->architecture->address_bits <= 32;
}

}  // namespace

// The buffer needs room for 16 digits and the terminator, 17 bytes. For a 32-bit file the upper
// half is masked off first, so a sign-extended 0xffffffff80000000 prints as 80000000 and keeps the
// eight-digit column.
void vof_format_vma(vof *file, char *buffer, vof_vma value) {
  if (is_32bit_file(file))
    sprintf(buffer, "%08lx", static_cast<unsigned long>(value & 0xffffffffu));
  else
    sprintf(buffer, "%016lx", static_cast<unsigned long>(value));
}

void vof_print_vma(vof *file, FILE *stream, vof_vma value) {
  char buffer[32];
  vof_format_vma(file, buffer, value);
  fputs(buffer, stream);
}

bool vof_set_entry_address(vof *file, vof_vma address) {
  file->entry_address = address;
  return true;
}

// The conversion follows strtoull: base 0 picks the base from the prefix, text without digits
// gives 0 with the end left at its start, and a value too large gives the maximum. Pass an end
// pointer to tell a real 0 from no number.
vof_vma vof_vma_from_string(const char *text, const char **end, int base) {
  char *stop;
  vof_vma value = strtoull(text, &stop, base);
  if (end) *end = stop;
  return value;
}

// No format here keeps a small-data size limit, so it reads as 0.
unsigned vof_gp_size(vof *) { return 0; }
void vof_assign_gp_size(vof *, unsigned) {}

// A null file or a format without a gp value reads as 0, so 0 does not prove that a gp value was
// set. The setter below aborts on a null file instead.
vof_vma _vof_get_gp_value(vof *file) {
  if (!file) return 0;
  const vof_format_hooks *hooks = hooks_of(file);
  return hooks && hooks->gp_value ? hooks->gp_value(file) : 0;
}

void _vof_set_gp_value(vof *file, vof_vma value) {
  if (!file) VOF_ABORT("_vof_set_gp_value");
  const vof_format_hooks *hooks = hooks_of(file);
  if (hooks && hooks->set_gp_value) hooks->set_gp_value(file, value);
}

bool vof_record_phdr(vof *file, unsigned long type, bool flags_valid, uint32_t flags,
                     bool address_valid, vof_vma physical_address, bool includes_file_header,
                     bool includes_program_headers, unsigned count, vof_section **sections) {
  // Formats without program headers take the request without effect.
  const vof_format_hooks *hooks = hooks_of(file);
  if (!hooks || !hooks->record_segment) return true;
  return hooks->record_segment(file, type, flags_valid, flags, address_valid, physical_address,
                               includes_file_header, includes_program_headers, count, sections);
}

// False also covers a format that has no such hook, so the caller cannot tell that case from a
// hook that refused the number.
bool vof_use_alternative_machine_code(vof *file, int alternative) {
  const vof_format_hooks *hooks = hooks_of(file);
  if (!hooks || !hooks->use_alternative_machine_code) return false;
  return hooks->use_alternative_machine_code(file, alternative);
}

namespace {

// Page sizes set by the linker's emulation.  The back-end records are
// constant, so changed values are kept here, one row per back-end record
// (vectors that share a record share their row).
struct page_size_override {
  // Null marks a free row; override_for depends on this to find the end of the used rows.
  const void *backend;
  vof_vma max_page_size;
  vof_vma common_page_size;
};

// Static storage starts out zeroed, so every row is free at first. Rows are taken from the front
// and not given back, which means a size set for one target lasts for the rest of the process.
page_size_override page_overrides[8];

struct page_sizes {
  vof_vma max_page_size = 0;
  vof_vma common_page_size = 0;
  vof_vma relro_page_size = 0;
};

// The vector's own page sizes; false when its format has none.
bool default_page_sizes(const vof_format_vector *vector, page_sizes &sizes) {
  const vof_format_hooks *hooks = vector ? _vof_format_hooks_of(vector) : nullptr;
  if (!hooks || !hooks->page_sizes) return false;
  hooks->page_sizes(vector, &sizes.max_page_size, &sizes.common_page_size, &sizes.relro_page_size);
  return true;
}

// Used rows are contiguous, so the first free row ends the search. With create false the search
// leaves the table alone and returns null there; a full table without a match also gives null.
page_size_override *override_for(const vof_format_vector *vector, const page_sizes &defaults,
                                 bool create) {
  for (page_size_override &o : page_overrides) {
    if (o.backend == vector->backend) return &o;
    if (!o.backend) {
      if (!create) return nullptr;
      o.backend = vector->backend;
      // Both sizes start from the defaults because a setter changes only one. If the defaults are
      // 0x10000 and 0x1000, setting the maximum to 0x4000 must leave the common size at 0x1000.
      o.max_page_size = defaults.max_page_size;
      o.common_page_size = defaults.common_page_size;
      return &o;
    }
  }
  return nullptr;
}

// Applies a change to the named target and to the vectors linked to it as alternates. Vectors
// without page sizes are passed over, and an unknown name does nothing since the walk starts at
// null.
template <typename F>
void along_alternates(const char *target_name, F &&apply) {
  const vof_format_vector *first = vof_find_target(target_name, nullptr);
  for (const vof_format_vector *v = first; v;) {
    page_sizes defaults;
    if (default_page_sizes(v, defaults))
      if (page_size_override *o = override_for(v, defaults, true)) apply(*o);
    v = v->alternate_vector;
    // Alternates may point back at each other: for A to B to A, this stops after B, where a test
    // for null alone would loop forever.
    if (v == first) break;
  }
}

}  // namespace

vof_vma vof_emulation_max_page_size(const char *target_name) {
  const vof_format_vector *vector = vof_find_target(target_name, nullptr);
  page_sizes defaults;
  if (!default_page_sizes(vector, defaults)) return 0;
  // A query passes create as false so that merely asking does not use up one of the few rows.
  const page_size_override *o = override_for(vector, defaults, false);
  return o ? o->max_page_size : defaults.max_page_size;
}

void vof_set_emulation_max_page_size(const char *target_name, vof_vma size) {
  along_alternates(target_name, [size](page_size_override &o) { o.max_page_size = size; });
}

vof_vma vof_emulation_common_page_size(const char *target_name, bool relro) {
  const vof_format_vector *vector = vof_find_target(target_name, nullptr);
  page_sizes defaults;
  if (!default_page_sizes(vector, defaults)) return 0;
  // The relro size comes straight from the format: overrides hold no such field, so setting the
  // common page size does not change this answer.
  if (relro) return defaults.relro_page_size;
  const page_size_override *o = override_for(vector, defaults, false);
  return o ? o->common_page_size : defaults.common_page_size;
}

void vof_set_emulation_common_page_size(const char *target_name, vof_vma size) {
  along_alternates(target_name, [size](page_size_override &o) { o.common_page_size = size; });
}

// Only the middle of the name is demangled. With leading character '_', "_._Z3foov@@V1" loses the
// '_', sets aside "." and "@@V1", and demangles "_Z3foov"; the parts then rejoin as ".foo()@@V1"
// when parameters are printed. The name must not be null, but the file may be. The caller owns the
// returned string.
char *vof_demangle_symbol(vof *file, const char *name, int options) {
  const char *after_lead = name;
  bool skipped_lead = false;
  if (file && *name && file->vector->leading_char && *name == file->vector->leading_char) {
    ++after_lead;
    skipped_lead = true;
  }
  const char *core = after_lead;
  while (*core == '.' || *core == '$') ++core;
  std::string prefix(after_lead, core);
  const char *at = strchr(core, '@');
  std::string suffix = at ? std::string(at) : std::string();
  std::string head = at ? std::string(core, at) : std::string(core);
  vof_heap_ptr<char> demangled(demangle_by_style(head.c_str(), options));
  if (!demangled) {
    // Null tells the caller that nothing was demangled. When a leading character was skipped, a
    // copy of the full input name comes back instead, so a non-null result does not prove that
    // demangling worked.
    if (!skipped_lead) return nullptr;
    std::string whole = std::string(1, file->vector->leading_char) + after_lead;
    return checked_strdup(whole.c_str());
  }
  if (prefix.empty() && suffix.empty()) return demangled.release();
  std::string whole = prefix + demangled.get() + suffix;
  return checked_strdup(whole.c_str());
}

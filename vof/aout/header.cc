// The a.out exec header and file layout: decoding and encoding the header,
// recognising SunOS objects, the three sections of a file read, the
// architecture and machine-type tables and the per-section hook.
#include <cstring>

#include "vof/aout/aout.h"
#include "vof/arch.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/support/bytes.h"
#include "vof/target.h"

namespace {

// The mask only works when `align` is a power of two; 0 and 1 return the value as it is. With an
// align of 0x2000, 0x2014 becomes 0x4000 and 0x2000 stays put.
vof_vma round_up(vof_vma value, vof_vma align) {
  if (align <= 1) return value;
  return (value + align - 1) & ~(align - 1);
}

// Architecture and machine of a machine-type code.
void machine_of_type(unsigned type, vof_architecture *arch, unsigned long *mach) {
  switch (type) {
    case 3:
      *arch = vof_arch_sparc;
      *mach = 0;
      return;
    case 131:
      *arch = vof_arch_sparc;
      *mach = vof_mach_sparc_sparclet;
      return;
    case 243:
      *arch = vof_arch_sparc;
      *mach = vof_mach_sparc_sparclite_le;
      return;
    default:
      // m68k and i386 codes name architectures this registry does not hold.
      *arch = vof_arch_unknown;
      *mach = 0;
      return;
  }
}

bool registry_knows(vof_architecture arch, unsigned long mach) {
  return vof_find_arch_info(arch, mach) != nullptr;
}

// Runs from aout_32_some_aout_object_p once the three sections exist and the header is stored in
// the record. It fills in what depends on the layout and the architecture; a null return makes the
// caller put the old record back.
const vof_format_vector *sunos_callback(vof *file) {
  aout_private_data *d = aout_data(file);
  const aout_exec_header &h = d->header;
  aout_layout layout;
  if (!aout_header_layout(file, h, &layout)) return nullptr;
  // The text size comes from the layout and not from `a_text`, because in some formats the exec
  // header is counted in `a_text` but kept out of the section.
  d->text->size = layout.text_size;
  d->text->vma = d->text->lma = layout.text_vma;
  d->data->vma = d->data->lma = layout.data_vma;
  d->bss->vma = d->bss->lma = layout.bss_vma;
  d->text->file_offset = layout.text_offset;
  d->data->file_offset = layout.data_offset;
  d->text->reloc_file_offset = d->treloc_offset = layout.treloc_offset;
  d->data->reloc_file_offset = d->dreloc_offset = layout.dreloc_offset;
  d->sym_offset = layout.sym_offset;
  d->str_offset = layout.str_offset;

  vof_architecture arch;
  unsigned long mach;
  machine_of_type(aout_machine(h), &arch, &mach);
  // The architecture has to be set before `section_align_power` is read further down, since that
  // goes through `file->architecture`.
  if (!file->vector->op_set_arch_mach(file, arch, mach)) return nullptr;
  // The record size must be settled before the two counts, which divide by it. A SPARC file uses
  // the extended record of 12 bytes, so an `a_trsize` of 36 gives 3 relocations; a trailing part
  // of a record is dropped.
  d->reloc_entry_size = arch == vof_arch_sparc ? AOUT_EXT_RELOC_SIZE : AOUT_STD_RELOC_SIZE;
  d->text->reloc_count = uint32_t(h.a_trsize / d->reloc_entry_size);
  d->data->reloc_count = uint32_t(h.a_drsize / d->reloc_entry_size);

  unsigned power = file->architecture->section_align_power;
  vof_vma unit = vof_vma{1} << power;
  // The architecture's alignment is claimed only if all three sizes are multiples of it. With
  // power 3, sizes 0x20, 0x10 and 0 qualify, while a single 0x14 leaves all three sections with
  // the power the section hook gave them.
  if (d->text->size % unit == 0 && d->data->size % unit == 0 && d->bss->size % unit == 0) {
    d->text->alignment_power = power;
    d->data->alignment_power = power;
    d->bss->alignment_power = power;
  }
  return file->vector;
}

// Mended: the parts the header declares must lie inside the file, the
// string table included, so that a cut file fails when it is opened rather
// than reading as a shorter object.
bool extents_fit_file(vof *file) {
  uint64_t file_size = vof_effective_file_size(file);
  // A size of zero gives nothing to measure against, so the file is accepted unchecked.
  if (file_size == 0) return true;
  aout_private_data *d = aout_data(file);
  const aout_exec_header &h = d->header;
  uint64_t data_end = uint64_t(d->data->file_offset) + h.a_data;
  uint64_t text_end = uint64_t(d->text->file_offset) + d->text->size;
  // The string table comes after the relocations and symbols, so testing its start covers them as
  // well. The bss is not tested because it takes no bytes in the file.
  uint64_t end = uint64_t(d->str_offset);
  if (text_end > file_size || data_end > file_size || end > file_size) return false;
  // Without symbols no string table is required, so a file may end right at `str_offset`.
  if (h.a_syms == 0) return true;
  std::vector<uint8_t> word;
  if (!_vof_read_range(file, d->str_offset, 4, word)) return false;
  uint64_t size = vof_get_be32(word.data());
  // The table's first word is its own length. The subtraction cannot wrap, because `end` was
  // already found to be no larger than the file: with 0x1000 bytes and strings at 0xf00, lengths
  // up to 0x100 pass.
  return size <= file_size - end;
}

}  // namespace

// Works from the header alone, with no file needed. `*out` is written only on success, so a
// refused header leaves the caller's layout untouched.
bool aout_compute_layout(const aout_exec_header &h, aout_layout *out) {
  unsigned magic = aout_magic(h);
  // The segment only matters for rounding the data address below; OMAGIC files never use it.
  vof_vma segment = aout_machine(h) == 2 ? 0x20000 : AOUT_PAGE_SIZE;
  uint64_t t = h.a_text;
  aout_layout l{};
  bool omagic = magic == AOUT_OMAGIC || magic == AOUT_OLD_IMPURE;
  if (omagic || magic == AOUT_NMAGIC) {
    // Here `a_text` does not count the header, so the text keeps its full size and the data starts
    // 32 bytes further on than `a_text` says.
    l.text_offset = AOUT_HEADER_SIZE;
    l.text_vma = omagic ? 0 : AOUT_TEXT_START;
    l.text_size = t;
    l.data_offset = file_ptr(t + AOUT_HEADER_SIZE);
  } else if (magic == AOUT_ZMAGIC && h.a_entry < AOUT_PAGE_SIZE && t >= AOUT_HEADER_SIZE) {
    // The low entry point marks a file whose header is part of the text section: the section
    // starts at file offset 0 and its size includes the header's 32 bytes.
    l.text_offset = 0;
    l.text_vma = 0;
    l.text_size = t;
    l.data_offset = file_ptr(t);
  } else {
    // ZMAGIC with its header outside the text, and QMAGIC.  A text shorter
    // than the header it is said to hold is refused.
    if (t < AOUT_HEADER_SIZE) return false;
    l.text_offset = AOUT_HEADER_SIZE;
    l.text_vma = (magic == AOUT_QMAGIC || h.a_entry >= AOUT_PAGE_SIZE) ? AOUT_TEXT_START : 0;
    // The header is counted in `a_text` but is not part of the section, so it comes off the size
    // and not off the data offset. An `a_text` of 0x2000 gives 0x1fe0 bytes of text at offset 32
    // and data at 0x2000.
    l.text_size = t - AOUT_HEADER_SIZE;
    l.data_offset = file_ptr(t);
  }
  // OMAGIC data follows the text directly in memory. The other formats start it on a fresh
  // segment, so that text and data do not share one.
  l.data_vma = omagic ? l.text_vma + t : round_up(l.text_vma + l.text_size, segment);
  l.bss_vma = l.data_vma + h.a_data;
  // From here on each part begins where the one before it ends, so the order of these lines is the
  // file's order. With data at 0x2000, `a_data` 0x100, `a_trsize` 0x18, `a_drsize` 0xc and
  // `a_syms` 0x24, the offsets are 0x2100, 0x2118, 0x2124 and 0x2148.
  l.treloc_offset = l.data_offset + file_ptr(h.a_data);
  l.dreloc_offset = l.treloc_offset + file_ptr(h.a_trsize);
  l.sym_offset = l.dreloc_offset + file_ptr(h.a_drsize);
  l.str_offset = l.sym_offset + file_ptr(h.a_syms);
  *out = l;
  return true;
}

// Adds to aout_compute_layout the one step that needs the file: its backend and page size. File
// offsets are never changed here, only addresses.
bool aout_header_layout(vof *file, const aout_exec_header &h, aout_layout *out) {
  if (!aout_compute_layout(h, out)) return false;
  // A program linked above its format's start is found through its entry
  // point, moved by whole pages.
  if (aout_backend(file)->entry_is_text_address && h.a_entry > out->text_vma) {
    vof_vma page = aout_data(file)->page_size;
    // The difference is rounded down to whole pages. For an entry of 0x12020, text at 0x2000 and
    // pages of 0x2000, 0x10020 becomes 0x10000. A page size of zero leaves the difference
    // unrounded.
    vof_vma adjust = (h.a_entry - out->text_vma) & ~(page ? page - 1 : 0);
    // All three addresses move by the same amount, which keeps the distances between the sections
    // as computed.
    out->text_vma += adjust;
    out->data_vma += adjust;
    out->bss_vma += adjust;
  }
  return true;
}

// The fixed-length span guarantees the 32 bytes that the eight reads use up.
void aout_32_swap_exec_header_in(std::span<const uint8_t, AOUT_HEADER_SIZE> bytes,
                                 aout_exec_header *out) {
  // The cursor moves on with each read, so the statements must stay in the order of the fields on
  // disk, which aout_32_swap_exec_header_out repeats.
  vof_cursor c(bytes, true);
  out->a_info = c.u32();
  out->a_text = c.u32();
  out->a_data = c.u32();
  out->a_bss = c.u32();
  out->a_syms = c.u32();
  out->a_entry = c.u32();
  out->a_trsize = c.u32();
  out->a_drsize = c.u32();
}

void aout_32_swap_exec_header_out(const aout_exec_header &h, uint8_t out[AOUT_HEADER_SIZE]) {
  const uint64_t fields[8] = {h.a_info, h.a_text,  h.a_data,   h.a_bss,
                              h.a_syms, h.a_entry, h.a_trsize, h.a_drsize};
  // Each field is cut to its low 32 bits, so a larger value loses its upper part without an error.
  for (int i = 0; i < 8; ++i) vof_put_be32(fields[i] & 0xffffffffu, out + 4 * i);
}

// Callers must look at `*unknown` and not at the result: 0 is returned both for the unknown
// architecture, which is acceptable, and for a SPARC machine that has no code.
unsigned aout_32_machine_type(vof_architecture arch, unsigned long mach, bool *unknown) {
  *unknown = true;
  if (arch == vof_arch_sparc) {
    // The machines listed first all share code 3, so the header does not preserve which of them
    // was meant; reading code 3 back gives machine 0.
    switch (mach) {
      case 0:
      case vof_mach_sparc:
      case vof_mach_sparc_sparclite:
      case vof_mach_sparc_sparclite_le:
      case vof_mach_sparc_v8plus:
      case vof_mach_sparc_v8plusa:
      case vof_mach_sparc_v8plusb:
      case vof_mach_sparc_v9:
      case vof_mach_sparc_v9a:
      case vof_mach_sparc_v9b:
        *unknown = false;
        return 3;
      case vof_mach_sparc_sparclet:
        *unknown = false;
        return 131;
      default:
        return 0;
    }
  }
  // The registry holds SPARC alone; the unknown architecture has code 0.
  if (arch == vof_arch_unknown) *unknown = false;
  return 0;
}

// Turns away files by length, magic and machine type before anything is allocated, then leaves the
// building of the object to aout_32_some_aout_object_p.
const vof_format_vector *sunos_object_p(vof *file) {
  std::vector<uint8_t> bytes;
  bytes.resize(AOUT_HEADER_SIZE);
  if (vof_read_bytes(bytes.data(), AOUT_HEADER_SIZE, file) != AOUT_HEADER_SIZE) {
    // A short read means the file is not of this format, but a real I/O failure keeps its own
    // error.
    if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  aout_exec_header h;
  aout_32_swap_exec_header_in(std::span<const uint8_t, AOUT_HEADER_SIZE>(bytes.data(), 32), &h);
  unsigned magic = aout_magic(h);
  // AOUT_OLD_IMPURE is not accepted here, although the layout code and aout_32_some_aout_object_p
  // both handle it.
  if (magic != AOUT_OMAGIC && magic != AOUT_NMAGIC && magic != AOUT_ZMAGIC && magic != AOUT_QMAGIC)
    return nullptr;
  unsigned type = aout_machine(h);
  bool known = false;
  if (type == 3)
    known = registry_knows(vof_arch_sparc, 0);
  else if (type == 131 || type == 243)
    known = registry_knows(vof_arch_sparc, vof_mach_sparc_sparclet);
  if (!known) return nullptr;
  return aout_32_some_aout_object_p(file, h, sunos_callback);
}

// Builds the a.out record and sections from a decoded header, then lets `callback` finish the
// layout. The caller must have checked the magic already, as an unlisted one aborts below.
const vof_format_vector *aout_32_some_aout_object_p(vof *file, const aout_exec_header &header,
                                                    const vof_format_vector *(*callback)(vof *)) {
  void *saved = file->format_data;
  auto *d = static_cast<aout_private_data *>(vof_arena_zalloc(file, sizeof(aout_private_data)));
  if (!d) return nullptr;
  // The record starts afresh: what the file held before may belong to
  // another format, and copying it would read a record of another shape.
  file->format_data = d;
  // Must precede the callback, which reads the header from the record and not from an argument.
  d->header = header;
  auto fail = [&]() -> const vof_format_vector * {
    // Only the pointer is put back; the abandoned record stays on the arena.
    file->format_data = saved;
    return nullptr;
  };

  unsigned magic = aout_magic(header);
  uint32_t flags = 0;
  if (header.a_trsize || header.a_drsize) flags |= HAS_RELOC;
  if (header.a_syms) flags |= HAS_LINENO | HAS_DEBUG | HAS_SYMS | HAS_LOCALS;
  if (header.a_info & 0x80000000u) flags |= DYNAMIC;
  switch (magic) {
    case AOUT_ZMAGIC:
      flags |= D_PAGED | WP_TEXT;
      d->kind = aout_kind_z;
      break;
    case AOUT_QMAGIC:
      flags |= D_PAGED | WP_TEXT;
      d->kind = aout_kind_z;
      // QMAGIC shares its kind with ZMAGIC, so the subformat is what tells them apart later.
      d->subformat = aout_subformat_q;
      break;
    case AOUT_NMAGIC:
      flags |= WP_TEXT;
      d->kind = aout_kind_n;
      break;
    case AOUT_OMAGIC:
    case AOUT_OLD_IMPURE:
      d->kind = aout_kind_o;
      break;
    default:
      VOF_ABORT("aout_32_some_aout_object_p");
  }
  // Of the earlier flags only those in VOF_FLAGS_SAVED survive. EXEC_P has to be added after this
  // assignment, as it is at the end.
  file->flags = (file->flags & VOF_FLAGS_SAVED) | flags;
  file->entry_address = header.a_entry;
  file->symbol_count = uint32_t(header.a_syms / AOUT_SYMBOL_SIZE);
  // A starting value: sunos_callback replaces it once the architecture is known.
  d->reloc_entry_size = AOUT_STD_RELOC_SIZE;
  d->symbol_entry_size = AOUT_SYMBOL_SIZE;
  d->header_size = AOUT_HEADER_SIZE;

  // Depends on `format_data` already pointing at the new record, since the section hook stores the
  // three sections there.
  if (!aout_32_make_sections(file)) return fail();
  // Data and bss sizes come straight from the header. The text size is left to the callback,
  // because it depends on where the header is counted.
  d->data->size = header.a_data;
  d->bss->size = header.a_bss;
  d->text->flags = ALLOC | LOAD | CODE | HAS_CONTENTS | (header.a_trsize ? uint32_t(RELOC) : 0u);
  d->data->flags = ALLOC | LOAD | DATA | HAS_CONTENTS | (header.a_drsize ? uint32_t(RELOC) : 0u);
  d->bss->flags = ALLOC;

  const vof_format_vector *result = callback(file);
  if (!result) return fail();
  // Has to follow the callback, which sets the file offsets being tested.
  if (!extents_fit_file(file)) {
    if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_file_truncated);
    return fail();
  }
  // A nonzero entry marks a program. As 0 can also be a genuine start address, text that is linked
  // at 0, is not empty and has no relocations left counts as one too.
  if (header.a_entry != 0 ||
      (d->text->vma == 0 && d->text->size != 0 && header.a_trsize == 0 && header.a_drsize == 0))
    file->flags |= EXEC_P;
  return result;
}

// Makes only the sections that are missing, so it can be called again on a file that already has
// some of them.
bool aout_32_make_sections(vof *file) {
  aout_private_data *d = aout_data(file);
  if (!d->text && !vof_new_section(file, ".text")) return false;
  if (!d->data && !vof_new_section(file, ".data")) return false;
  if (!d->bss && !vof_new_section(file, ".bss")) return false;
  // The section hook records the three as they are made.
  return d->text && d->data && d->bss;
}

// The first section with each of the three names takes the slot; a later one of the same name is
// treated as an ordinary section. The target index set here is the code by which relocation
// records refer to the section.
bool aout_32_new_section_hook(vof *file, vof_section *section) {
  section->alignment_power = file->architecture->section_align_power;
  aout_private_data *d = aout_data(file);
  // In any other format `format_data` may hold something else, so the record is left alone.
  if (file->format == vof_object && d) {
    if (!d->text && strcmp(section->name, ".text") == 0) {
      d->text = section;
      section->target_index = N_TEXT;
    } else if (!d->data && strcmp(section->name, ".data") == 0) {
      d->data = section;
      section->target_index = N_DATA;
    } else if (!d->bss && strcmp(section->name, ".bss") == 0) {
      d->bss = section;
      section->target_index = N_BSS;
    }
  }
  return _vof_generic_section_created(file, section);
}

namespace {

// Reached through the backend record from aout_32_set_arch_mach. It refuses everything but SPARC,
// and a file that has no a.out record yet still succeeds.
bool sunos_set_sizes(vof *file) {
  aout_private_data *d = aout_data(file);
  if (file->architecture->arch != vof_arch_sparc) return false;
  if (d) {
    d->page_size = AOUT_PAGE_SIZE;
    d->segment_size = AOUT_PAGE_SIZE;
    d->zmagic_disk_block_size = AOUT_PAGE_SIZE;
    d->header_size = AOUT_HEADER_SIZE;
  }
  return true;
}

}  // namespace

bool aout_32_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach) {
  // Comes first because the backend's `set_sizes` reads the architecture from the file.
  if (!vof_default_set_arch_and_mach(file, arch, mach)) return false;
  if (arch != vof_arch_unknown) {
    bool unknown;
    aout_32_machine_type(arch, mach, &unknown);
    if (unknown) return false;
  }
  // The record size follows the architecture, so anything that counts or encodes relocations must
  // run after this.
  if (aout_private_data *d = aout_data(file); d && file->format == vof_object)
    d->reloc_entry_size = arch == vof_arch_sparc ? AOUT_EXT_RELOC_SIZE : AOUT_STD_RELOC_SIZE;
  return aout_backend(file)->set_sizes(file);
}

const aout_backend_record sunos_backend = {
    .zmagic_mapped_contiguous = false,
    .text_includes_header = true,
    .entry_is_text_address = false,
    .exec_header_flags = 1,
    .default_text_vma = 0,
    .exec_header_not_counted = false,
    .set_sizes = sunos_set_sizes,
};

bool aout_make_object(vof *file) {
  // The error is set ahead of the allocation so that a failure leaves one behind; success clears
  // it, along with any error pending from before.
  vof_set_error(vof_error_system_call);
  auto *d = static_cast<aout_private_data *>(vof_arena_zalloc(file, sizeof(aout_private_data)));
  if (!d) return false;
  // Starts with extended records; aout_32_set_arch_mach changes the size if the architecture calls
  // for it.
  d->reloc_entry_size = AOUT_EXT_RELOC_SIZE;
  d->symbol_entry_size = AOUT_SYMBOL_SIZE;
  d->header_size = AOUT_HEADER_SIZE;
  d->page_size = AOUT_PAGE_SIZE;
  d->segment_size = AOUT_PAGE_SIZE;
  d->zmagic_disk_block_size = AOUT_PAGE_SIZE;
  file->format_data = d;
  vof_set_error(vof_error_none);
  return true;
}

bool aout_32_free_cached_info(vof *file) {
  // Everything lives on the arena; dropping the pointers lets a later
  // request read afresh.
  if (file->format != vof_object || !file->format_data) return true;
  if (!file->vector || file->vector->format_family != FLAVOUR_AOUT) return true;
  aout_private_data *d = aout_data(file);
  d->symbols = nullptr;
  d->raw_symbols = nullptr;
  d->raw_symbol_count = 0;
  d->strings = nullptr;
  d->string_size = 0;
  // Cached relocations hang off the sections and not off the record, so they need a walk of their
  // own.
  for (vof_section *s = file->first_section; s; s = s->next) s->relocs = nullptr;
  return true;
}

bool aout_32_close_and_cleanup(vof *file) {
  if (!aout_32_free_cached_info(file)) return false;
  return _vof_archive_close_cleanup(file);
}

// Raises a SPARC output to the highest machine number among its inputs and never lowers it. The
// result of the change is ignored, so merging cannot fail here.
bool sunos_merge_private_file_data(vof *input, vof_link_info *info) {
  vof *output = info->output_file;
  if (input->vector->format_family != FLAVOUR_AOUT || output->vector->format_family != FLAVOUR_AOUT)
    return true;
  if (output->architecture->arch == vof_arch_sparc &&
      output->architecture->mach < input->architecture->mach)
    (void)vof_default_set_arch_and_mach(output, vof_arch_sparc, input->architecture->mach);
  return true;
}

// Carries the subformat over, so that a copied QMAGIC file does not turn into a plain ZMAGIC one.
// The sections play no part.
bool sunos_copy_private_section_data(vof *input, vof_section *, vof *output, vof_section *) {
  if (aout_is_aout(input) && aout_is_aout(output))
    aout_data(output)->subformat = aout_data(input)->subformat;
  return true;
}

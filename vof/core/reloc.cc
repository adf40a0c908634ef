// The relocation engine: generic relocation code names, field reading and
// writing, overflow checks, applying a relocation for a final or partial link
// or for an assembler's output, and relocating one section's contents.
#include <array>
#include <cstdlib>
#include <cstring>

#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/byteorder.h"
#include "vof/compress.h"
#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/hash.h"
#include "vof/link.h"
#include "vof/section.h"
#include "vof/target.h"

// vof_default_howto_for_code hands this out for constructor entries on 32-bit architectures. It
// asks for no overflow check.
const vof_reloc_howto vof_howto_vrt32 = vof_make_howto(
    0, 0, 2, 32, false, 0, OVERFLOW_NONE, nullptr, "VRT32", false, 0xffffffffu, 0xffffffffu, true);
// Takes the place of the howto of a relocation whose target was discarded, when
// vof_generic_relocated_contents still has to write that entry to relocatable output.
const vof_reloc_howto vof_howto_unused = {};

// ---------------------------------------------------------------------------
// Code names
// ---------------------------------------------------------------------------

namespace {

// Valid codes run from 0 to 2354. The count also sizes the placeholder table, so a new highest
// code must raise it.
constexpr int reloc_code_count = 2355;

// Names of codes 1 to 147 in order; an empty entry is a code of a
// processor this toolchain does not carry.
constexpr const char *low_code_names[] = {
    "VOF_RELOC_64",
    "VOF_RELOC_32",
    "VOF_RELOC_26",
    "VOF_RELOC_24",
    "VOF_RELOC_16",
    "VOF_RELOC_14",
    "VOF_RELOC_8",
    "VOF_RELOC_64_PCREL",
    "VOF_RELOC_32_PCREL",
    "VOF_RELOC_24_PCREL",
    "VOF_RELOC_16_PCREL",
    "VOF_RELOC_12_PCREL",
    "VOF_RELOC_8_PCREL",
    "VOF_RELOC_32_SECREL",
    "VOF_RELOC_32_GOT_PCREL",
    "VOF_RELOC_16_GOT_PCREL",
    "VOF_RELOC_8_GOT_PCREL",
    "VOF_RELOC_32_GOTOFF",
    "VOF_RELOC_16_GOTOFF",
    "VOF_RELOC_LO16_GOTOFF",
    "VOF_RELOC_HI16_GOTOFF",
    "VOF_RELOC_HI16_S_GOTOFF",
    "VOF_RELOC_8_GOTOFF",
    "VOF_RELOC_64_PLT_PCREL",
    "VOF_RELOC_32_PLT_PCREL",
    "VOF_RELOC_24_PLT_PCREL",
    "VOF_RELOC_16_PLT_PCREL",
    "VOF_RELOC_8_PLT_PCREL",
    "VOF_RELOC_64_PLTOFF",
    "VOF_RELOC_32_PLTOFF",
    "VOF_RELOC_16_PLTOFF",
    "VOF_RELOC_LO16_PLTOFF",
    "VOF_RELOC_HI16_PLTOFF",
    "VOF_RELOC_HI16_S_PLTOFF",
    "VOF_RELOC_8_PLTOFF",
    "VOF_RELOC_SIZE32",
    "VOF_RELOC_SIZE64",
    // 38-55
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "VOF_RELOC_32_BASEREL",
    "VOF_RELOC_16_BASEREL",
    "VOF_RELOC_LO16_BASEREL",
    "VOF_RELOC_HI16_BASEREL",
    "VOF_RELOC_HI16_S_BASEREL",
    "VOF_RELOC_8_BASEREL",
    "VOF_RELOC_RVA",
    "VOF_RELOC_8_FFnn",
    "VOF_RELOC_32_PCREL_S2",
    "VOF_RELOC_16_PCREL_S2",
    "VOF_RELOC_23_PCREL_S2",
    "VOF_RELOC_HI22",
    "VOF_RELOC_LO10",
    "VOF_RELOC_GPREL16",
    "VOF_RELOC_GPREL32",
    "VOF_RELOC_NONE",
    "VOF_RELOC_SPARC_WDISP22",
    "VOF_RELOC_SPARC22",
    "VOF_RELOC_SPARC13",
    "VOF_RELOC_SPARC_GOT10",
    "VOF_RELOC_SPARC_GOT13",
    "VOF_RELOC_SPARC_GOT22",
    "VOF_RELOC_SPARC_PC10",
    "VOF_RELOC_SPARC_PC22",
    "VOF_RELOC_SPARC_WPLT30",
    "VOF_RELOC_SPARC_COPY",
    "VOF_RELOC_SPARC_GLOB_DAT",
    "VOF_RELOC_SPARC_JMP_SLOT",
    "VOF_RELOC_SPARC_RELATIVE",
    "VOF_RELOC_SPARC_UA16",
    "VOF_RELOC_SPARC_UA32",
    "VOF_RELOC_SPARC_UA64",
    "VOF_RELOC_SPARC_GOTDATA_HIX22",
    "VOF_RELOC_SPARC_GOTDATA_LOX10",
    "VOF_RELOC_SPARC_GOTDATA_OP_HIX22",
    "VOF_RELOC_SPARC_GOTDATA_OP_LOX10",
    "VOF_RELOC_SPARC_GOTDATA_OP",
    "VOF_RELOC_SPARC_JMP_IREL",
    "VOF_RELOC_SPARC_IRELATIVE",
    "VOF_RELOC_SPARC_BASE13",
    "VOF_RELOC_SPARC_BASE22",
    "VOF_RELOC_SPARC_10",
    "VOF_RELOC_SPARC_11",
    "VOF_RELOC_SPARC_OLO10",
    "VOF_RELOC_SPARC_HH22",
    "VOF_RELOC_SPARC_HM10",
    "VOF_RELOC_SPARC_LM22",
    "VOF_RELOC_SPARC_PC_HH22",
    "VOF_RELOC_SPARC_PC_HM10",
    "VOF_RELOC_SPARC_PC_LM22",
    "VOF_RELOC_SPARC_WDISP16",
    "VOF_RELOC_SPARC_WDISP19",
    "VOF_RELOC_SPARC_7",
    "VOF_RELOC_SPARC_6",
    "VOF_RELOC_SPARC_5",
    "VOF_RELOC_SPARC_PLT32",
    "VOF_RELOC_SPARC_PLT64",
    "VOF_RELOC_SPARC_HIX22",
    "VOF_RELOC_SPARC_LOX10",
    "VOF_RELOC_SPARC_H44",
    "VOF_RELOC_SPARC_M44",
    "VOF_RELOC_SPARC_L44",
    "VOF_RELOC_SPARC_REGISTER",
    "VOF_RELOC_SPARC_H34",
    "VOF_RELOC_SPARC_SIZE32",
    "VOF_RELOC_SPARC_SIZE64",
    "VOF_RELOC_SPARC_WDISP10",
    "VOF_RELOC_SPARC_REV32",
    "VOF_RELOC_SPARC_TLS_GD_HI22",
    "VOF_RELOC_SPARC_TLS_GD_LO10",
    "VOF_RELOC_SPARC_TLS_GD_ADD",
    "VOF_RELOC_SPARC_TLS_GD_CALL",
    "VOF_RELOC_SPARC_TLS_LDM_HI22",
    "VOF_RELOC_SPARC_TLS_LDM_LO10",
    "VOF_RELOC_SPARC_TLS_LDM_ADD",
    "VOF_RELOC_SPARC_TLS_LDM_CALL",
    "VOF_RELOC_SPARC_TLS_LDO_HIX22",
    "VOF_RELOC_SPARC_TLS_LDO_LOX10",
    "VOF_RELOC_SPARC_TLS_LDO_ADD",
    "VOF_RELOC_SPARC_TLS_IE_HI22",
    "VOF_RELOC_SPARC_TLS_IE_LO10",
    "VOF_RELOC_SPARC_TLS_IE_LD",
    "VOF_RELOC_SPARC_TLS_IE_LDX",
    "VOF_RELOC_SPARC_TLS_IE_ADD",
    "VOF_RELOC_SPARC_TLS_LE_HIX22",
    "VOF_RELOC_SPARC_TLS_LE_LOX10",
    "VOF_RELOC_SPARC_TLS_DTPMOD32",
    "VOF_RELOC_SPARC_TLS_DTPMOD64",
    "VOF_RELOC_SPARC_TLS_DTPOFF32",
    "VOF_RELOC_SPARC_TLS_DTPOFF64",
    "VOF_RELOC_SPARC_TLS_TPOFF32",
    "VOF_RELOC_SPARC_TLS_TPOFF64",
};
// A name's position is its code minus one, so a lost or added row would shift every name after it.
// This check catches a wrong total, though not two rows in the wrong order.
static_assert(sizeof low_code_names / sizeof low_code_names[0] == 147);

struct named_code {
  int code;
  const char *name;
};

// Codes too scattered for a dense table are searched one by one, together with the two marker
// names at the ends of the range.
constexpr named_code other_code_names[] = {
    {0, "@@uninitialized@@"},
    {586, "VOF_RELOC_CTOR"},
    {1497, "VOF_RELOC_VTABLE_INHERIT"},
    {1498, "VOF_RELOC_VTABLE_ENTRY"},
    {2354, "@@overflow: VOF_RELOC_UNUSED@@"},
};

// Names of the codes this toolchain does not carry: "VOF_RELOC_CODE_<n>".
constexpr int placeholder_width = 24;
using placeholder_table = std::array<std::array<char, placeholder_width>, reloc_code_count>;

// Runs at compile time, so vof_reloc_code_name can return pointers into constant storage that
// nobody has to free. The longest name takes 15 prefix characters, 4 digits and a terminator, 20
// of the 24 bytes in a row.
constexpr placeholder_table make_placeholders() {
  placeholder_table table{};
  constexpr char prefix[] = "VOF_RELOC_CODE_";
  for (int code = 0; code < reloc_code_count; ++code) {
    auto &name = table[code];
    int n = 0;
    for (; prefix[n]; ++n) name[n] = prefix[n];
    char digits[8] = {};
    int d = 0;
    int v = code;
    // Digits come out lowest first and are copied back in reverse: 40 yields '0' then '4' and ends
    // as "VOF_RELOC_CODE_40". The do loop runs at least once, so code 0 still gets its digit.
    do {
      digits[d++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v);
    while (d) name[n++] = digits[--d];
    name[n] = '\0';
  }
  return table;
}

constexpr placeholder_table placeholders = make_placeholders();

}  // namespace

// Tries the dense table, then the scattered names, then the placeholder. Code 37 gives
// "VOF_RELOC_SIZE64", while code 40 has an empty entry and falls through to "VOF_RELOC_CODE_40".
// Null is returned only for codes outside the range.
const char *vof_reloc_code_name(int code) {
  if (code < 0 || code >= reloc_code_count) return nullptr;
  if (code >= 1 && code <= 147 && low_code_names[code - 1][0]) return low_code_names[code - 1];
  for (const named_code &n : other_code_names)
    if (n.code == code) return n.name;
  return placeholders[code].data();
}

// ---------------------------------------------------------------------------
// Howto lookup and fields
// ---------------------------------------------------------------------------

const vof_reloc_howto *vof_howto_for_reloc_code(vof *file, vof_reloc_code code) {
  return file->vector->op_howto_by_code(file, code);
}

const vof_reloc_howto *vof_howto_for_reloc_name(vof *file, const char *name) {
  return file->vector->op_howto_by_name(file, name);
}

// A fallback with a single answer: the constructor code on an architecture with exactly 32 address
// bits. Everything else gets null, which callers must be ready for.
const vof_reloc_howto *vof_default_howto_for_code(vof *file, vof_reloc_code code) {
  if (code == VOF_RELOC_CTOR && file->architecture->address_bits == 32) return &vof_howto_vrt32;
  return nullptr;
}

// The size code is an index, not a width: codes 0 to 5 mean 1, 2, 4, 0, 8 and 3 bytes. Code 3 is a
// relocation without a field, and read_reloc and write_reloc must treat the codes the same way.
unsigned vof_get_reloc_size(const vof_reloc_howto *howto) {
  static constexpr unsigned sizes[] = {1, 2, 4, 0, 8, 3};
  if (howto->size_code > 5) VOF_ABORT("vof_get_reloc_size");
  return sizes[howto->size_code];
}

namespace {

// When the file is not purely being written, a non-zero raw size takes precedence over the current
// size, as the two can differ. Zero means no separate raw size was recorded.
vof_size_type read_limit(const vof *file, const vof_section *section) {
  if (file->direction == write_direction) return section->size;
  return section->raw_size ? section->raw_size : section->size;
}

unsigned octets_per_byte(vof *file, const vof_section *section) {
  return vof_section_octets_per_byte(file, section);
}

}  // namespace

// The first comparison guards the subtraction in the second, which would wrap for an offset past
// the end. With a limit of 10 and a 4-byte field, offset 6 passes, 7 leaves only 3 bytes and
// fails, and 12 is stopped by the first test. A field of no width passes even at offset 10.
bool vof_reloc_offset_in_range(const vof_reloc_howto *howto, vof *file, const vof_section *section,
                               vof_size_type octet_offset) {
  vof_size_type limit = read_limit(file, section);
  vof_size_type field = vof_get_reloc_size(howto);
  return octet_offset <= limit && field <= limit - octet_offset;
}

// Reads the whole field in the file's data byte order without any bounds check, so callers first
// use vof_reloc_offset_in_range. A howto without a field reads as 0.
vof_vma read_reloc(vof *file, const uint8_t *location, const vof_reloc_howto *howto) {
  switch (howto->size_code) {
    case 0:
      return location[0];
    case 1:
      return file->vector->data_get16(location);
    case 2:
      return file->vector->data_get32(location);
    case 3:
      return 0;
    case 4:
      return file->vector->data_get64(location);
    case 5:
      // The 3-byte case picks the byte order itself, whereas the wider accessors come from the
      // vector and already have it built in.
      return file->vector->data_byte_order == ENDIAN_LITTLE ? vof_get_le24(location)
                                                            : vof_get_be24(location);
    default:
      VOF_ABORT("read_reloc");
  }
}

// The counterpart of read_reloc, storing only the low bytes that fit. Callers merge the bits to be
// kept beforehand, since the whole field is overwritten.
void write_reloc(vof *file, vof_vma value, uint8_t *location, const vof_reloc_howto *howto) {
  switch (howto->size_code) {
    case 0:
      location[0] = static_cast<uint8_t>(value);
      break;
    case 1:
      file->vector->data_put16(value, location);
      break;
    case 2:
      file->vector->data_put32(value, location);
      break;
    case 3:
      break;
    case 4:
      file->vector->data_put64(value, location);
      break;
    case 5:
      if (file->vector->data_byte_order == ENDIAN_LITTLE)
        vof_put_le24(value, location);
      else
        vof_put_be24(value, location);
      break;
    default:
      VOF_ABORT("write_reloc");
  }
}

namespace {

// Shifting a 64-bit value by 64 is undefined in C++, hence the separate case for full width.
// ones(8) is 0xff.
constexpr vof_vma ones(unsigned n) { return n >= 64 ? ~vof_vma{0} : (vof_vma{1} << n) - 1; }

// Adds the value to the addend already in the field and replaces only the destination bits. With
// both masks 0xffff, a field of 0x12345678 and a value of 0x10 give 0x12345688. The value must
// already be shifted into position, and overflow must be checked earlier, because a carry out of
// the mask is dropped here.
void apply_reloc(vof *file, const vof_reloc_howto *howto, vof_vma value, uint8_t *location) {
  vof_vma x = read_reloc(file, location, howto);
  if (howto->negate) value = -value;
  x = (x & ~howto->dst_mask) | ((value + (x & howto->src_mask)) & howto->dst_mask);
  write_reloc(file, x, location, howto);
}

// A section not yet placed in an output section counts as being at address 0.
vof_vma section_vma(const vof_section *section) { return section ? section->vma : 0; }

}  // namespace

// Checks the value alone, ignoring any addend stored in the field; _vof_relocate_contents takes
// that into account as well. The value is cut to the address width first, so a negative number
// passes whether or not it is extended beyond 32 bits on a 32-bit target.
vof_reloc_status vof_check_overflow(vof_overflow_check kind, unsigned bit_size,
                                    unsigned right_shift, unsigned address_bits, vof_vma value) {
  vof_vma fieldmask = ones(bit_size);
  vof_vma signmask = ~fieldmask;
  // The field's own bits are added to the mask so that a field reaching above the address width is
  // still examined in full. Shifts of 64 or more are undefined, so they are replaced by 0.
  vof_vma addrmask = ones(address_bits) | (right_shift < 64 ? fieldmask << right_shift : 0);
  vof_vma a = right_shift < 64 ? (value & addrmask) >> right_shift : 0;
  switch (kind) {
    case OVERFLOW_NONE:
      return RELOC_OK;
    case OVERFLOW_UNSIGNED:
      return (a & signmask) ? RELOC_OVERFLOW : RELOC_OK;
    case OVERFLOW_SIGNED:
      // Halving the field mask makes the field's top bit part of the sign. For a 16-bit field,
      // 0x7fff passes but 0x8000 overflows.
      signmask = ~(fieldmask >> 1);
      [[fallthrough]];
    case OVERFLOW_BITFIELD: {
      vof_vma ss = a & signmask;
      vof_vma shifted = right_shift < 64 ? addrmask >> right_shift : 0;
      // The bits above the field must be all clear or all set up to the address width. For a
      // signed 16-bit field and 32-bit addresses, 0xffff8000 leaves 0xffff8000, equal to the
      // masked address bits, and passes as -32768. The bitfield kind keeps the wider mask, so it
      // accepts -65536 to 65535.
      return (ss != 0 && ss != (shifted & signmask)) ? RELOC_OVERFLOW : RELOC_OK;
    }
  }
  VOF_ABORT("vof_check_overflow");
}

// A null output means a final link, where the field is patched. With an output the result stays
// relocatable: the entry moves to its place in the output section, and contents change only for
// howtos that keep the addend in place. The data is taken as the start of the input section.
vof_reloc_status vof_perform_relocation(vof *file, vof_reloc_entry *entry, void *data,
                                        vof_section *input_section, vof *output,
                                        char **error_message) {
  asymbol *symbol = entry->symbol_ref ? *entry->symbol_ref : nullptr;
  if (!symbol || !symbol->section) return RELOC_UNDEFINED;
  vof_reloc_status status = RELOC_OK;
  // An undefined symbol does not stop the work: the field is still patched and this status
  // returned at the end, so the caller can report it and carry on. Weak symbols may stay
  // undefined.
  if (vof_is_und_section(symbol->section) && !(symbol->flags & SYM_WEAK) && !output)
    status = RELOC_UNDEFINED;

  const vof_reloc_howto *howto = entry->howto;
  if (howto && howto->special_function) {
    vof_reloc_status r =
        howto->special_function(file, entry, symbol, data, input_section, output, error_message);
    // Any status except RELOC_CONTINUE means the special function has finished the job. This comes
    // before the generic steps so that it sees the entry before its address or addend changes.
    if (r != RELOC_CONTINUE) return r;
  }
  // An absolute symbol does not move with any section, so in relocatable output only the entry's
  // own address needs adjusting.
  if (vof_is_abs_section(symbol->section) && output) {
    entry->address += input_section->output_offset;
    return RELOC_OK;
  }
  if (!howto) return RELOC_UNDEFINED;

  // Taken before the entry's address is moved to the output section, because the data buffer holds
  // the input section's contents. Addresses count target bytes, which may be more than one octet
  // each.
  vof_size_type octets = entry->address * octets_per_byte(file, input_section);
  if (!vof_reloc_offset_in_range(howto, file, input_section, octets)) return RELOC_OUT_OF_RANGE;

  // The value of a common symbol is not used as an address; only the placement of its section
  // counts.
  vof_vma value = vof_is_com_section(symbol->section) ? 0 : symbol->value;
  const vof_section *target_output = symbol->section->output_section;
  vof_vma base = symbol->section->output_offset;
  // If the addend is kept in the entry of relocatable output, the output section's address is left
  // out, so the addend stays relative to that section.
  if (target_output && (!output || howto->in_place)) base += target_output->vma;
  if (file->vector->format_family == FLAVOUR_ELF && (symbol->section->flags & OCTETS))
    base *= vof_octets_per_byte_for_arch(file->architecture->arch, file->architecture->mach);
  value += base + entry->addend;

  // Subtracts the place being patched. In a final link, a symbol at 4 in a section placed at
  // 0x2000 + 0x10, with addend -4, gives 0x2010. If the input section lies at 0x1000 + 0x20 and
  // the entry's address is 8, the result is 0x2010 - 0x1028 = 0xfe8. Without pc_offset the 8 is
  // not subtracted.
  if (howto->pc_relative) {
    value -= section_vma(input_section->output_section) + input_section->output_offset;
    if (howto->pc_offset) value -= entry->address;
  }

  if (output) {
    entry->address += input_section->output_offset;
    // With the addend held in the entry, the contents stay untouched and the entry carries the
    // whole value to the next link.
    if (!howto->in_place) {
      entry->addend = value;
      return status;
    }
    const char *name = file->vector->format_name;
    // Most COFF vectors drop the entry's addend from the value and clear it, so only the
    // adjustment is added to the contents. Elsewhere the entry keeps the full value as well. The
    // two named vectors follow the second rule, so the family test alone would not do.
    if (file->vector->format_family == FLAVOUR_COFF && strcmp(name, "coff-Intel-little") != 0 &&
        strcmp(name, "coff-Intel-big") != 0) {
      value -= entry->addend;
      entry->addend = 0;
    } else {
      entry->addend = value;
    }
  }

  // An earlier undefined status is kept, since an overflow computed from an undefined symbol would
  // hide the real cause.
  if (howto->overflow_check != OVERFLOW_NONE && status == RELOC_OK)
    status = vof_check_overflow(static_cast<vof_overflow_check>(howto->overflow_check),
                                howto->bit_size, howto->right_shift, vof_address_bits(file), value);
  // The right shift drops low bits the field does not store, and the left shift moves the rest to
  // the field's position. With shifts of 2 and 5, 0x1000 becomes 0x400 and then 0x8000. The
  // overflow check above needs the value before this step.
  value = (value >> howto->right_shift) << howto->bit_position;
  apply_reloc(file, howto, value, static_cast<uint8_t *>(data) + octets);
  return status;
}

// The assembler's counterpart of vof_perform_relocation: the output is still relocatable, and the
// file serves as both input and output. The buffer may hold only a piece of the section, beginning
// data_start_offset octets in. Undefined symbols are not reported, because a later link can
// resolve them.
vof_reloc_status vof_install_relocation(vof *file, vof_reloc_entry *entry, void *data_start,
                                        vof_vma data_start_offset, vof_section *input_section,
                                        char **error_message) {
  asymbol *symbol = entry->symbol_ref ? *entry->symbol_ref : nullptr;
  if (!symbol || !symbol->section) return RELOC_UNDEFINED;
  vof_reloc_status status = RELOC_OK;
  const vof_reloc_howto *howto = entry->howto;
  if (howto->special_function) {
    // Special functions index from the start of the section, so they are passed the buffer pointer
    // moved back by the piece's offset.
    vof_reloc_status r = howto->special_function(
        file, entry, symbol, static_cast<uint8_t *>(data_start) - data_start_offset, input_section,
        file, error_message);
    if (r != RELOC_CONTINUE) return r;
  }
  if (vof_is_abs_section(symbol->section)) {
    entry->address += input_section->output_offset;
    return RELOC_OK;
  }
  vof_size_type octets = entry->address * octets_per_byte(file, input_section);
  if (!vof_reloc_offset_in_range(howto, file, input_section, octets)) return RELOC_OUT_OF_RANGE;

  vof_vma value = vof_is_com_section(symbol->section) ? 0 : symbol->value;
  const vof_section *target_output = symbol->section->output_section;
  vof_vma base = symbol->section->output_offset;
  if (target_output && howto->in_place) base += target_output->vma;
  if (file->vector->format_family == FLAVOUR_ELF && (symbol->section->flags & OCTETS))
    base *= vof_octets_per_byte_for_arch(file->architecture->arch, file->architecture->mach);
  value += base + entry->addend;

  if (howto->pc_relative) {
    value -= section_vma(input_section->output_section) + input_section->output_offset;
    // The entry's address is subtracted only when the value goes into the contents.
    // vof_perform_relocation does so in either case, so the two address steps are not
    // interchangeable.
    if (howto->pc_offset && howto->in_place) value -= entry->address;
  }

  entry->address += input_section->output_offset;
  if (!howto->in_place) {
    entry->addend = value;
    return status;
  }
  const char *name = file->vector->format_name;
  if (file->vector->format_family == FLAVOUR_COFF && strcmp(name, "coff-Intel-little") != 0 &&
      strcmp(name, "coff-Intel-big") != 0) {
    value -= entry->addend;
    // This one vector keeps its addend even though the value written to the contents no longer
    // includes it.
    if (strcmp(name, "coff-z8k") != 0) entry->addend = 0;
  } else {
    entry->addend = value;
  }

  if (howto->overflow_check != OVERFLOW_NONE)
    status = vof_check_overflow(static_cast<vof_overflow_check>(howto->overflow_check),
                                howto->bit_size, howto->right_shift, vof_address_bits(file), value);
  value = (value >> howto->right_shift) << howto->bit_position;
  apply_reloc(file, howto, value,
              static_cast<uint8_t *>(data_start) + (octets - data_start_offset));
  return status;
}

// Adds a finished value to the field, checking overflow on the sum of the value and the stored
// addend. The field is written even on overflow, so the status is the only sign of a truncated
// result. There is no bounds check; _vof_apply_final_reloc makes one first.
vof_reloc_status _vof_relocate_contents(const vof_reloc_howto *howto, vof *file, vof_vma value,
                                        uint8_t *location) {
  if (howto->negate) value = -value;
  vof_vma x = read_reloc(file, location, howto);
  vof_reloc_status status = RELOC_OK;
  if (howto->overflow_check != OVERFLOW_NONE) {
    unsigned rs = howto->right_shift;
    unsigned bp = howto->bit_position;
    vof_vma fieldmask = ones(howto->bit_size);
    vof_vma signmask = ~fieldmask;
    vof_vma addrmask = ones(vof_address_bits(file)) | (fieldmask << rs);
    // Both operands are brought to the same scale, the value without its dropped low bits and the
    // stored addend without its bit position, so that they can be added directly.
    vof_vma a = (value & addrmask) >> rs;
    vof_vma b = (x & howto->src_mask & addrmask) >> bp;
    addrmask >>= rs;
    switch (howto->overflow_check) {
      case OVERFLOW_UNSIGNED: {
        // The operands are tested along with the sum, as a sum that wraps at the address width
        // could look small again. In an 8-bit field, 0xf0 + 0x20 gives 0x110, and bit 8 reports
        // the overflow.
        vof_vma sum = (a + b) & addrmask;
        if ((a | b | sum) & signmask) status = RELOC_OVERFLOW;
        break;
      }
      case OVERFLOW_SIGNED:
        signmask = ~(fieldmask >> 1);
        [[fallthrough]];
      case OVERFLOW_BITFIELD: {
        vof_vma ss = a & signmask;
        if (ss != 0 && ss != (addrmask & signmask)) status = RELOC_OVERFLOW;
        // Finds the top bit of a contiguous source mask, the sign bit of the stored addend; 0xffff
        // gives 0x8000. The exclusive-or and subtraction below then extend the sign: 0xfffc
        // becomes 0x7ffc and then -4. An empty mask gives 0 and leaves the addend at 0.
        vof_vma s = ((~howto->src_mask) >> 1) & howto->src_mask;
        s >>= bp;
        b = (b ^ s) - s;
        vof_vma sum = a + b;
        // Overflow needs two operands of equal sign and a sum of the other sign. In a signed
        // 16-bit field, 0x7000 + 0x2000 = 0x9000 turns on bit 15, which neither operand had.
        // Masking with the address bits allows wrap-around at the top of the address space.
        if ((~(a ^ b)) & (a ^ sum) & signmask & addrmask) status = RELOC_OVERFLOW;
        break;
      }
      default:
        VOF_ABORT("_vof_relocate_contents");
    }
  }
  value = (value >> howto->right_shift) << howto->bit_position;
  x = (x & ~howto->dst_mask) | (((x & howto->src_mask) + value) & howto->dst_mask);
  write_reloc(file, x, location, howto);
  return status;
}

// For back ends that resolve the symbol themselves: the value is the final symbol address, and the
// place is subtracted here for pc-relative howtos. Nothing is written when the field is out of
// range.
vof_reloc_status _vof_apply_final_reloc(const vof_reloc_howto *howto, vof *input,
                                        vof_section *input_section, uint8_t *contents,
                                        vof_vma address, vof_vma value, vof_vma addend) {
  vof_size_type octets = address * octets_per_byte(input, input_section);
  if (!vof_reloc_offset_in_range(howto, input, input_section, octets)) return RELOC_OUT_OF_RANGE;
  vof_vma v = value + addend;
  if (howto->pc_relative) {
    v -= section_vma(input_section->output_section) + input_section->output_offset;
    if (howto->pc_offset) v -= address;
  }
  return _vof_relocate_contents(howto, input, v, contents + octets);
}

vof_reloc_status _vof_clear_contents(const vof_reloc_howto *howto, vof *file,
                                     vof_section *input_section, uint8_t *contents,
                                     vof_size_type octet_offset) {
  if (!vof_reloc_offset_in_range(howto, file, input_section, octet_offset))
    return RELOC_OUT_OF_RANGE;
  uint8_t *location = contents + octet_offset;
  vof_vma x = read_reloc(file, location, howto);
  // Only the destination bits are cleared, so opcode bits sharing the field survive. A full 32-bit
  // field holding 0x1234 becomes 0, or 1 in .debug_ranges, where two equal non-zero ends describe
  // an empty range.
  x &= ~howto->dst_mask;
  // A zero here would end the range list early.
  if (input_section->name && strcmp(input_section->name, ".debug_ranges") == 0 &&
      (howto->dst_mask & 1))
    x |= 1;
  write_reloc(file, x, location, howto);
  return RELOC_OK;
}

// The section keeps the caller's array without copying it, so the array must live as long as the
// section uses it.
void _vof_generic_assign_relocs(vof *, vof_section *section, vof_reloc_entry **relocs,
                                unsigned count) {
  section->output_relocs = relocs;
  section->reloc_count = count;
}

// The result is false in every case, so a back end can report the problem and return failure in
// one statement.
bool _vof_unrecognized_reloc(vof *file, vof_section *section, unsigned number) {
  _vof_report_error("%pB: unrecognized relocation type %#x in section `%pA'", file, number,
                    section);
  _vof_report_error("is this version of the linker - %s - out of date ?", _vof_version_text());
  vof_set_error(vof_error_bad_value);
  return false;
}

// ---------------------------------------------------------------------------
// Relocating one section's contents
// ---------------------------------------------------------------------------

uint8_t *vof_generic_relocated_contents(vof *output, vof_link_info *info,
                                        vof_link_order *link_order, uint8_t *data, bool relocatable,
                                        asymbol **symbols) {
  vof_section *input_section = link_order->u.indirect.section;
  vof *input = input_section->owner;
  int64_t size = vof_reloc_vector_size(input, input_section);
  if (size < 0) return nullptr;
  uint8_t *original = data;
  if (!vof_get_full_section_contents(input, input_section, &data) || !data) return nullptr;
  // A buffer read here is freed on failure and handed back on success.
  vof_heap_ptr<uint8_t> fresh(data != original ? data : nullptr);
  auto hand_back = [&] {
    static_cast<void>(fresh.release());
    return data;
  };
  if (size == 0) return hand_back();
  // Only the array of pointers is temporary. The entries outlive it, and relocatable output stores
  // pointers to those same entries.
  vof_heap_ptr<vof_reloc_entry *[]> relocs(
      static_cast<vof_reloc_entry **>(vof_allocate(static_cast<vof_size_type>(size))));
  if (!relocs) return nullptr;
  int64_t count = vof_read_section_relocs(input, input_section, relocs.get(), symbols);
  if (count < 0) return nullptr;
  if (count == 0) return hand_back();
  const vof_link_callbacks *cb = info->callbacks;
  for (int64_t i = 0; i < count; ++i) {
    vof_reloc_entry *entry = relocs[i];
    asymbol *symbol = entry->symbol_ref ? *entry->symbol_ref : nullptr;
    if (!symbol) {
      cb->report_error(info, "%X%P: %pB(%pA): error: relocation for offset %V has no value\n",
                       output, input_section, entry->address);
      return nullptr;
    }
    vof_section *symbol_section = symbol->section;
    // An output section equal to the absolute section marks input thrown out of the link. Merged
    // sections and those read just for symbols can carry the same mark without being discarded, so
    // they are excluded.
    bool discarded = symbol_section && !vof_is_abs_section(symbol_section) &&
                     symbol_section->output_section == vof_abs_section_ptr &&
                     symbol_section->info_type != INFO_MERGE &&
                     symbol_section->info_type != INFO_JUST_SYMS;
    // Covers relocating a file's debugging sections on their own, with the output itself at the
    // head of the input list. Undefined symbols there clear the field instead of raising an error.
    bool dropped = symbol_section && vof_is_und_section(symbol_section) &&
                   (input_section->flags & DEBUGGING) && info->input_files == output;
    vof_reloc_status status;
    char *message = nullptr;
    if (discarded || dropped) {
      if (entry->howto)
        _vof_clear_contents(entry->howto, input, input_section, data,
                            entry->address * octets_per_byte(input, input_section));
      // The section keeps its relocations for the next reading: only one
      // that goes into the output is changed for good.
      if (relocatable) {
        entry->symbol_ref = vof_abs_section_ptr->symbol_slot;
        entry->addend = 0;
        entry->howto = &vof_howto_unused;
      }
      status = RELOC_OK;
    } else {
      status = vof_perform_relocation(input, entry, data, input_section,
                                      relocatable ? output : nullptr, &message);
    }
    if (relocatable) {
      vof_section *out = input_section->output_section;
      // The count doubles as the append position, so the output array must have room for the
      // entries of every section placed in it.
      if (out && out->output_relocs) out->output_relocs[out->reloc_count++] = entry;
    }
    // Taken from the symbol fetched at the top of the loop, because the entry may now refer to the
    // absolute section's symbol.
    const char *name = symbol->name;
    switch (status) {
      case RELOC_OK:
        break;
      case RELOC_UNDEFINED:
        cb->on_undefined(info, name, input, input_section, entry->address, true);
        break;
      case RELOC_DANGEROUS:
        // A dangerous status carries its explanation in the message, so a special function
        // returning it must set one.
        if (!message) VOF_FAIL();
        cb->on_reloc_dangerous(info, message, input, input_section, entry->address);
        break;
      case RELOC_OVERFLOW:
        cb->on_reloc_overflow(info, nullptr, name, entry->howto ? entry->howto->name : nullptr,
                              entry->addend, input, input_section, entry->address);
        break;
      case RELOC_OUT_OF_RANGE:
        cb->report_error(info, "%X%P: %pB(%pA): relocation \"%pR\" goes out of range\n", input,
                         input_section, entry);
        // Unlike undefined symbols and overflows, which are reported before the loop goes on, an
        // out-of-range or unsupported relocation ends the section and yields null.
        return nullptr;
      case RELOC_NOT_SUPPORTED:
        cb->report_error(info, "%X%P: %pB(%pA): relocation \"%pR\" is not supported\n", input,
                         input_section, entry);
        return nullptr;
      default:
        cb->report_error(info,
                         "%X%P: %pB(%pA): relocation \"%pR\" returns an unrecognized value %x\n",
                         input, input_section, entry, status);
        break;
    }
  }
  return hand_back();
}

uint8_t *vof_get_relocated_section_contents(vof *output, vof_link_info *info,
                                            vof_link_order *link_order, uint8_t *data,
                                            bool relocatable, asymbol **symbols) {
  const vof_format_vector *vector = output->vector;
  // An indirect order copies an input section, whose own format knows how to read its relocations.
  // Orders without such a section, or whose section has no owner, use the output's format.
  if (link_order->kind == link_order_indirect && link_order->u.indirect.section &&
      link_order->u.indirect.section->owner)
    vector = link_order->u.indirect.section->owner->vector;
  return vector->op_relocated_contents(output, info, link_order, data, relocatable, symbols);
}

// ---------------------------------------------------------------------------
// Generic link slots of the simple formats
// ---------------------------------------------------------------------------

bool _vof_generic_relax_section(vof *, vof_section *, vof_link_info *info, bool *again) {
  if (vof_link_relocatable(info))
    info->callbacks->report_error(info, "%P%F: --relax and -r may not be used together\n");
  *again = false;
  return true;
}

// Removing no sections is a valid outcome, so this slot reports success, as does the merge slot
// below.
bool _vof_generic_gc_sections(vof *, vof_link_info *) { return true; }
bool _vof_generic_merge_sections(vof *, vof_link_info *) { return true; }

// Succeeds only when no flags were requested, so a link script that uses them fails with a message
// rather than having them ignored.
bool _vof_generic_lookup_section_flags(vof_link_info *, vof_flag_info *flags, vof_section *) {
  if (flags) {
    _vof_report_error("INPUT_SECTION_FLAGS are not supported");
    return false;
  }
  return true;
}

// For formats without relocations: null together with the error lets callers handle this like any
// failed lookup.
const vof_reloc_howto *_vof_no_howto_by_code(vof *, vof_reloc_code) {
  vof_set_error(vof_error_invalid_operation);
  return nullptr;
}

const vof_reloc_howto *_vof_no_howto_by_name(vof *, const char *) {
  vof_set_error(vof_error_invalid_operation);
  return nullptr;
}

// Returns -1 rather than 0, since 0 would mean the dynamic relocations were read and there were
// none.
int64_t _vof_no_dynamic_relocs(vof *, vof_reloc_entry **, asymbol **) {
  vof_set_error(vof_error_invalid_operation);
  return -1;
}

// Relocations: the howto record, the generic relocation codes, and the
// engine that applies a relocation to section contents.
#pragma once

#include "vof/types.h"

enum vof_overflow_check : unsigned {
  OVERFLOW_NONE = 0,
  OVERFLOW_BITFIELD = 1,
  OVERFLOW_SIGNED = 2,
  OVERFLOW_UNSIGNED = 3,
};

enum vof_reloc_status : int {
  RELOC_OK = 2,
  RELOC_OVERFLOW = 3,
  RELOC_OUT_OF_RANGE = 4,
  RELOC_CONTINUE = 5,
  RELOC_NOT_SUPPORTED = 6,
  RELOC_OTHER = 7,
  RELOC_UNDEFINED = 8,
  RELOC_DANGEROUS = 9,
};

struct vof_reloc_entry {
  asymbol **symbol_ref;
  vof_vma address;
  vof_vma addend;
  const vof_reloc_howto *howto;
};

using vof_reloc_special_fn = vof_reloc_status (*)(vof *file, vof_reloc_entry *entry,
                                                  asymbol *symbol, void *data,
                                                  vof_section *input_section, vof *output,
                                                  char **error_message);

struct vof_reloc_howto {
  uint32_t type;
  unsigned size_code : 3;
  unsigned bit_size : 7;
  unsigned right_shift : 6;
  unsigned bit_position : 6;
  unsigned overflow_check : 2;
  unsigned negate : 1;
  unsigned pc_relative : 1;
  unsigned in_place : 1;
  unsigned pc_offset : 1;
  uint64_t src_mask;
  uint64_t dst_mask;
  vof_reloc_special_fn special_function;
  const char *name;
};

// Builds a howto in constant tables; size_code 0 byte, 1 half, 2 word,
// 3 none, 4 doubleword, 5 three bytes.
constexpr vof_reloc_howto vof_make_howto(uint32_t type, unsigned right_shift, unsigned size_code,
                                         unsigned bit_size, bool pc_relative, unsigned bit_position,
                                         vof_overflow_check overflow, vof_reloc_special_fn special,
                                         const char *name, bool in_place, uint64_t src_mask,
                                         uint64_t dst_mask, bool pc_offset) {
  vof_reloc_howto h{};
  h.type = type;
  h.size_code = size_code;
  h.bit_size = bit_size;
  h.right_shift = right_shift;
  h.bit_position = bit_position;
  h.overflow_check = overflow;
  h.negate = 0;
  h.pc_relative = pc_relative;
  h.in_place = in_place;
  h.pc_offset = pc_offset;
  h.src_mask = src_mask;
  h.dst_mask = dst_mask;
  h.special_function = special;
  h.name = name;
  return h;
}

// Generic relocation codes.  Codes without a name here belong to
// processors this toolchain does not carry; they keep their numbers.
enum vof_reloc_code : int {
  VOF_RELOC_UNINITIALIZED = 0,
  VOF_RELOC_64 = 1,
  VOF_RELOC_32,
  VOF_RELOC_26,
  VOF_RELOC_24,
  VOF_RELOC_16,
  VOF_RELOC_14,
  VOF_RELOC_8,
  VOF_RELOC_64_PCREL,
  VOF_RELOC_32_PCREL,
  VOF_RELOC_24_PCREL,
  VOF_RELOC_16_PCREL,
  VOF_RELOC_12_PCREL,
  VOF_RELOC_8_PCREL,
  VOF_RELOC_32_SECREL,
  VOF_RELOC_32_GOT_PCREL,
  VOF_RELOC_16_GOT_PCREL,
  VOF_RELOC_8_GOT_PCREL,
  VOF_RELOC_32_GOTOFF,
  VOF_RELOC_16_GOTOFF,
  VOF_RELOC_LO16_GOTOFF,
  VOF_RELOC_HI16_GOTOFF,
  VOF_RELOC_HI16_S_GOTOFF,
  VOF_RELOC_8_GOTOFF,
  VOF_RELOC_64_PLT_PCREL,
  VOF_RELOC_32_PLT_PCREL,
  VOF_RELOC_24_PLT_PCREL,
  VOF_RELOC_16_PLT_PCREL,
  VOF_RELOC_8_PLT_PCREL,
  VOF_RELOC_64_PLTOFF,
  VOF_RELOC_32_PLTOFF,
  VOF_RELOC_16_PLTOFF,
  VOF_RELOC_LO16_PLTOFF,
  VOF_RELOC_HI16_PLTOFF,
  VOF_RELOC_HI16_S_PLTOFF,
  VOF_RELOC_8_PLTOFF,
  VOF_RELOC_SIZE32,
  VOF_RELOC_SIZE64,
  // 38-55: 68000 codes.
  VOF_RELOC_32_BASEREL = 56,
  VOF_RELOC_16_BASEREL,
  VOF_RELOC_LO16_BASEREL,
  VOF_RELOC_HI16_BASEREL,
  VOF_RELOC_HI16_S_BASEREL,
  VOF_RELOC_8_BASEREL,
  VOF_RELOC_RVA,
  VOF_RELOC_8_FFnn,
  VOF_RELOC_32_PCREL_S2,
  VOF_RELOC_16_PCREL_S2,
  VOF_RELOC_23_PCREL_S2,
  VOF_RELOC_HI22,
  VOF_RELOC_LO10,
  VOF_RELOC_GPREL16,
  VOF_RELOC_GPREL32,
  VOF_RELOC_NONE,
  VOF_RELOC_SPARC_WDISP22,
  VOF_RELOC_SPARC22,
  VOF_RELOC_SPARC13,
  VOF_RELOC_SPARC_GOT10,
  VOF_RELOC_SPARC_GOT13,
  VOF_RELOC_SPARC_GOT22,
  VOF_RELOC_SPARC_PC10,
  VOF_RELOC_SPARC_PC22,
  VOF_RELOC_SPARC_WPLT30,
  VOF_RELOC_SPARC_COPY,
  VOF_RELOC_SPARC_GLOB_DAT,
  VOF_RELOC_SPARC_JMP_SLOT,
  VOF_RELOC_SPARC_RELATIVE,
  VOF_RELOC_SPARC_UA16,
  VOF_RELOC_SPARC_UA32,
  VOF_RELOC_SPARC_UA64,
  VOF_RELOC_SPARC_GOTDATA_HIX22,
  VOF_RELOC_SPARC_GOTDATA_LOX10,
  VOF_RELOC_SPARC_GOTDATA_OP_HIX22,
  VOF_RELOC_SPARC_GOTDATA_OP_LOX10,
  VOF_RELOC_SPARC_GOTDATA_OP,
  VOF_RELOC_SPARC_JMP_IREL,
  VOF_RELOC_SPARC_IRELATIVE,
  VOF_RELOC_SPARC_BASE13,
  VOF_RELOC_SPARC_BASE22,
  VOF_RELOC_SPARC_10,
  VOF_RELOC_SPARC_11,
  VOF_RELOC_SPARC_OLO10,
  VOF_RELOC_SPARC_HH22,
  VOF_RELOC_SPARC_HM10,
  VOF_RELOC_SPARC_LM22,
  VOF_RELOC_SPARC_PC_HH22,
  VOF_RELOC_SPARC_PC_HM10,
  VOF_RELOC_SPARC_PC_LM22,
  VOF_RELOC_SPARC_WDISP16,
  VOF_RELOC_SPARC_WDISP19,
  VOF_RELOC_SPARC_7,
  VOF_RELOC_SPARC_6,
  VOF_RELOC_SPARC_5,
  VOF_RELOC_SPARC_PLT32,
  VOF_RELOC_SPARC_PLT64,
  VOF_RELOC_SPARC_HIX22,
  VOF_RELOC_SPARC_LOX10,
  VOF_RELOC_SPARC_H44,
  VOF_RELOC_SPARC_M44,
  VOF_RELOC_SPARC_L44,
  VOF_RELOC_SPARC_REGISTER,
  VOF_RELOC_SPARC_H34,
  VOF_RELOC_SPARC_SIZE32,
  VOF_RELOC_SPARC_SIZE64,
  VOF_RELOC_SPARC_WDISP10,
  VOF_RELOC_SPARC_REV32,
  VOF_RELOC_SPARC_TLS_GD_HI22,
  VOF_RELOC_SPARC_TLS_GD_LO10,
  VOF_RELOC_SPARC_TLS_GD_ADD,
  VOF_RELOC_SPARC_TLS_GD_CALL,
  VOF_RELOC_SPARC_TLS_LDM_HI22,
  VOF_RELOC_SPARC_TLS_LDM_LO10,
  VOF_RELOC_SPARC_TLS_LDM_ADD,
  VOF_RELOC_SPARC_TLS_LDM_CALL,
  VOF_RELOC_SPARC_TLS_LDO_HIX22,
  VOF_RELOC_SPARC_TLS_LDO_LOX10,
  VOF_RELOC_SPARC_TLS_LDO_ADD,
  VOF_RELOC_SPARC_TLS_IE_HI22,
  VOF_RELOC_SPARC_TLS_IE_LO10,
  VOF_RELOC_SPARC_TLS_IE_LD,
  VOF_RELOC_SPARC_TLS_IE_LDX,
  VOF_RELOC_SPARC_TLS_IE_ADD,
  VOF_RELOC_SPARC_TLS_LE_HIX22,
  VOF_RELOC_SPARC_TLS_LE_LOX10,
  VOF_RELOC_SPARC_TLS_DTPMOD32,
  VOF_RELOC_SPARC_TLS_DTPMOD64,
  VOF_RELOC_SPARC_TLS_DTPOFF32,
  VOF_RELOC_SPARC_TLS_DTPOFF64,
  VOF_RELOC_SPARC_TLS_TPOFF32,
  VOF_RELOC_SPARC_TLS_TPOFF64,
  VOF_RELOC_CTOR = 586,
  VOF_RELOC_VTABLE_INHERIT = 1497,
  VOF_RELOC_VTABLE_ENTRY = 1498,
  VOF_RELOC_UNUSED = 2354,
};

extern const vof_reloc_howto vof_howto_vrt32;
extern const vof_reloc_howto vof_howto_unused;

const vof_reloc_howto *vof_howto_for_reloc_code(vof *file, vof_reloc_code code);
const vof_reloc_howto *vof_howto_for_reloc_name(vof *file, const char *name);
const vof_reloc_howto *vof_default_howto_for_code(vof *file, vof_reloc_code code);
const char *vof_reloc_code_name(int code);
unsigned vof_get_reloc_size(const vof_reloc_howto *howto);
bool vof_reloc_offset_in_range(const vof_reloc_howto *howto, vof *file, const vof_section *section,
                               vof_size_type octet_offset);
[[nodiscard]] vof_reloc_status vof_check_overflow(vof_overflow_check kind, unsigned bit_size,
                                                  unsigned right_shift, unsigned address_bits,
                                                  vof_vma value);
[[nodiscard]] vof_reloc_status vof_perform_relocation(vof *file, vof_reloc_entry *entry, void *data,
                                                      vof_section *input_section, vof *output,
                                                      char **error_message);
[[nodiscard]] vof_reloc_status vof_install_relocation(vof *file, vof_reloc_entry *entry,
                                                      void *data_start, vof_vma data_start_offset,
                                                      vof_section *input_section,
                                                      char **error_message);
uint8_t *vof_generic_relocated_contents(vof *output, vof_link_info *info,
                                        vof_link_order *link_order, uint8_t *data, bool relocatable,
                                        asymbol **symbols);
uint8_t *vof_get_relocated_section_contents(vof *output, vof_link_info *info,
                                            vof_link_order *link_order, uint8_t *data,
                                            bool relocatable, asymbol **symbols);

// What a file's format says of it: its flavour, byte order and kind
// (object, archive, core).  A narrow header of its own, so that a file's
// record needs no operation table: the target vectors live in vof/target.h.
#pragma once

#include <cstdint>

enum vof_flavour : uint32_t {
  FLAVOUR_UNKNOWN = 0,
  FLAVOUR_AOUT,
  FLAVOUR_COFF,
  FLAVOUR_ECOFF,
  FLAVOUR_XCOFF,
  FLAVOUR_ELF,
  FLAVOUR_TEKHEX,
  FLAVOUR_SREC,
  FLAVOUR_VERILOG,
  FLAVOUR_IHEX,
  FLAVOUR_SOM,
  FLAVOUR_OS9K,
  FLAVOUR_VERSADOS,
  FLAVOUR_MSDOS,
  FLAVOUR_OVAX,
  FLAVOUR_EVAX,
  FLAVOUR_MMO,
  FLAVOUR_MACH_O,
  FLAVOUR_PEF,
  FLAVOUR_PEF_XLIB,
  FLAVOUR_SYM,
};

enum vof_endian : uint32_t {
  ENDIAN_BIG = 0,
  ENDIAN_LITTLE = 1,
  ENDIAN_UNKNOWN = 2,
};

enum vof_format : unsigned {
  vof_unknown = 0,
  vof_object = 1,
  vof_archive = 2,
  vof_core = 3,
  vof_format_end = 4,
};

enum vof_direction : unsigned {
  no_direction = 0,
  read_direction = 1,
  write_direction = 2,
  both_direction = 3,
};

struct vof_format_vector;

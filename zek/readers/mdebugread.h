// ECOFF symbolic information as the debugger's ECOFF reader sees it: the
// swapped records (file descriptors, local symbols, type-information and
// relative-index records), the swap table and symbolic info an object-file
// back end supplies, and the reader state shared by the reader's passes.
#pragma once

#include <cstddef>
#include <cstdint>

struct objfile;
struct type;
struct vof;

// Storage classes and symbol types the type decoder looks at.
enum ecoff_storage_class : unsigned {
  scNil = 0,
  scText = 1,
  scData = 2,
  scBss = 3,
  scInfo = 11,
  scCommon = 17,
  scSCommon = 18,
};
enum ecoff_symbol_type : unsigned {
  stNil = 0,
  stBlock = 7,
  stTypedef = 10,
  stStruct = 26,
  stUnion = 27,
  stEnum = 28,
  stIndirect = 34,
};
// No auxiliary entry.
constexpr unsigned indexNil = 0xfffff;
// A relative file index whose file index is in the next entry.
constexpr unsigned ecoff_rfd_escape = 0xfff;

// A file descriptor (FDR), swapped.
struct ecoff_fdr {
  uint64_t adr = 0;
  int32_t rss = 0;
  int32_t issBase = 0;
  int32_t cbSs = 0;
  int32_t isymBase = 0;
  int32_t csym = 0;
  int32_t cpd = 0;
  int32_t iauxBase = 0;
  int32_t caux = 0;
  int32_t rfdBase = 0;
  int32_t crfd = 0;
  unsigned lang = 0;
  bool fBigendian = false;
};

// A local symbol (SYMR), swapped.
struct ecoff_symr {
  int32_t iss = 0;
  int64_t value = 0;
  unsigned st = 0;
  unsigned sc = 0;
  unsigned index = 0;
};

// A type-information record (TIR).
struct ecoff_tir {
  unsigned fBitfield = 0;
  unsigned continued = 0;
  unsigned bt = 0;
  unsigned tq[6] = {};
};

// A relative index (RNDXR).
struct ecoff_rndxr {
  unsigned rfd = 0;
  unsigned index = 0;
};

// The back end's record sizes and swap-in operations.  The type and
// relative-index records take the file descriptor's byte order.
struct ecoff_swap_table {
  size_t external_sym_size = 0;
  size_t external_rfd_size = 0;
  void (*swap_sym_in)(vof *file, const void *raw, ecoff_symr *out) = nullptr;
  void (*swap_rfd_in)(vof *file, const void *raw, int32_t *out) = nullptr;
  void (*swap_tir_in)(bool big_endian, const void *raw, ecoff_tir *out) = nullptr;
  void (*swap_rndx_in)(bool big_endian, const void *raw, ecoff_rndxr *out) = nullptr;
};

// One file's symbolic header counts, its raw tables and its swapped file
// descriptors.  Every index read from the tables is checked against these
// counts before it is followed.
struct ecoff_symbolic_info {
  int32_t ifdMax = 0;
  int32_t isymMax = 0;
  int32_t iauxMax = 0;
  int32_t issMax = 0;
  int32_t crfd = 0;
  const unsigned char *external_aux = nullptr;  // iauxMax 4-byte entries
  const unsigned char *external_sym = nullptr;  // isymMax records
  const char *ss = nullptr;                     // issMax bytes of local strings
  const unsigned char *external_rfd = nullptr;  // crfd records
  const ecoff_fdr *fdr = nullptr;               // ifdMax descriptors
};

// A struct, union, enum or typedef made for a raw local-symbol record, so
// that every reference to the record finds the same type.
struct ecoff_pending_type {
  ecoff_pending_type *next;
  const void *s;
  type *t;
};

// The reader's module-level state: one symbol file is read at a time.
struct ecoff_reader_state {
  vof *cur_bfd = nullptr;
  const ecoff_swap_table *debug_swap = nullptr;
  const ecoff_symbolic_info *debug_info = nullptr;
  // One list per file descriptor (ifdMax heads).
  ecoff_pending_type **pending_list = nullptr;
  objfile *mdebugread_objfile = nullptr;
  // Nesting of cross references being followed.
  int xref_depth = 0;
};
ecoff_reader_state &ecoff_state();

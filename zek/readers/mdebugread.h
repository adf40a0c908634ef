// ECOFF symbolic information as the debugger's ECOFF reader sees it: the
// swapped records (symbolic header, file and procedure descriptors, local
// and external symbols, type-information and relative-index records), the
// swap table and symbolic info an object-file back end supplies, the reader
// state shared by the reader's passes, and the passes' entry points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "zek/symtab/psymtab_record.h"
#include "zeksupport/language_code.h"

struct objfile;
struct type;
struct vof;
struct vof_section;
struct partial_symtab;
struct compunit_symtab;
struct block;
struct symtab;
struct symbol;
class minimal_symbol_reader;
class debug_info_reader;

enum ecoff_storage_class : unsigned {
  scNil = 0,
  scText = 1,
  scData = 2,
  scBss = 3,
  scRegister = 4,
  scAbs = 5,
  scUndefined = 6,
  scInfo = 11,
  scSData = 13,
  scSBss = 14,
  scRData = 15,
  scVar = 16,
  scCommon = 17,
  scSCommon = 18,
  scVarRegister = 19,
  scSUndefined = 21,
  scInit = 22,
  scXData = 24,
  scPData = 25,
  scFini = 26,
  scRConst = 27,
};
enum ecoff_symbol_type : unsigned {
  stNil = 0,
  stGlobal = 1,
  stStatic = 2,
  stParam = 3,
  stLocal = 4,
  stLabel = 5,
  stProc = 6,
  stBlock = 7,
  stEnd = 8,
  stMember = 9,
  stTypedef = 10,
  stFile = 11,
  stRegReloc = 12,
  stForward = 13,
  stStaticProc = 14,
  stConstant = 15,
  stStruct = 26,
  stUnion = 27,
  stEnum = 28,
  stIndirect = 34,
};
// No auxiliary entry.
constexpr unsigned indexNil = 0xfffff;
// A procedure without line numbers.
constexpr int32_t ilineNil = -1;
// A relative file index whose file index is in the next entry.
constexpr unsigned ecoff_rfd_escape = 0xfff;
// A local symbol whose index, low 8 bits cleared, is this is a stab.
constexpr unsigned ecoff_stab_base = 0x8f300;

// Storage classes by role.
bool ecoff_sc_is_undef(unsigned sc);
bool ecoff_sc_is_common(unsigned sc);
bool ecoff_sc_is_data(unsigned sc);
bool ecoff_sc_is_text(unsigned sc);
inline bool ecoff_is_stab(unsigned index) { return (index & ~0xffu) == ecoff_stab_base; }

// The symbolic header (HDRR), swapped.  The offsets are file offsets.
struct ecoff_hdrr {
  int32_t magic = 0;
  int32_t vstamp = 0;
  int32_t ilineMax = 0;
  int32_t cbLine = 0;
  int32_t cbLineOffset = 0;
  int32_t idnMax = 0;
  int32_t cbDnOffset = 0;
  int32_t ipdMax = 0;
  int32_t cbPdOffset = 0;
  int32_t isymMax = 0;
  int32_t cbSymOffset = 0;
  int32_t ioptMax = 0;
  int32_t cbOptOffset = 0;
  int32_t iauxMax = 0;
  int32_t cbAuxOffset = 0;
  int32_t issMax = 0;
  int32_t cbSsOffset = 0;
  int32_t issExtMax = 0;
  int32_t cbSsExtOffset = 0;
  int32_t ifdMax = 0;
  int32_t cbFdOffset = 0;
  int32_t crfd = 0;
  int32_t cbRfdOffset = 0;
  int32_t iextMax = 0;
  int32_t cbExtOffset = 0;
};

// A file descriptor (FDR), swapped.
struct ecoff_fdr {
  uint64_t adr = 0;
  int32_t rss = 0;
  int32_t issBase = 0;
  int32_t cbSs = 0;
  int32_t isymBase = 0;
  int32_t csym = 0;
  int32_t ilineBase = 0;
  int32_t cline = 0;
  int32_t ipdFirst = 0;
  int32_t cpd = 0;
  int32_t iauxBase = 0;
  int32_t caux = 0;
  int32_t rfdBase = 0;
  int32_t crfd = 0;
  unsigned lang = 0;
  bool fBigendian = false;
  int64_t cbLineOffset = 0;
  int64_t cbLine = 0;
};

// A procedure descriptor (PDR), swapped.
struct ecoff_pdr {
  uint64_t adr = 0;
  int32_t isym = 0;
  int32_t iline = 0;
  int32_t regmask = 0;
  int32_t regoffset = 0;
  int32_t iopt = 0;
  int32_t fregmask = 0;
  int32_t fregoffset = 0;
  int32_t frameoffset = 0;
  int32_t framereg = 0;
  int32_t pcreg = 0;
  int32_t lnLow = 0;
  int32_t lnHigh = 0;
  int64_t cbLineOffset = 0;
  uint64_t gp_prologue = 0;
  uint64_t gp_used = 0;
  uint64_t reg_frame = 0;
  uint64_t prof = 0;
  uint64_t localoff = 0;
};

// A local symbol (SYMR), swapped.
struct ecoff_symr {
  int32_t iss = 0;
  int64_t value = 0;
  unsigned st = 0;
  unsigned sc = 0;
  unsigned index = 0;
};

// An external symbol (EXTR), swapped.
struct ecoff_extr {
  bool jmptbl = false;
  bool cobol_main = false;
  bool weakext = false;
  int32_t ifd = 0;
  ecoff_symr asym;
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

struct ecoff_symbolic_info;

// The back end's record sizes and swap-in operations.  The type and
// relative-index records take the file descriptor's byte order.  Each
// swap-in reads exactly its record's size from RAW.
struct ecoff_swap_table {
  size_t external_hdr_size = 0;
  size_t external_pdr_size = 0;
  size_t external_sym_size = 0;
  size_t external_fdr_size = 0;
  size_t external_rfd_size = 0;
  size_t external_ext_size = 0;
  void (*swap_hdr_in)(vof *file, const void *raw, ecoff_hdrr *out) = nullptr;
  void (*swap_pdr_in)(vof *file, const void *raw, ecoff_pdr *out) = nullptr;
  void (*swap_sym_in)(vof *file, const void *raw, ecoff_symr *out) = nullptr;
  void (*swap_fdr_in)(vof *file, const void *raw, ecoff_fdr *out) = nullptr;
  void (*swap_rfd_in)(vof *file, const void *raw, int32_t *out) = nullptr;
  void (*swap_ext_in)(vof *file, const void *raw, ecoff_extr *out) = nullptr;
  void (*swap_tir_in)(bool big_endian, const void *raw, ecoff_tir *out) = nullptr;
  void (*swap_rndx_in)(bool big_endian, const void *raw, ecoff_rndxr *out) = nullptr;
  // Reads and locates the file's symbolic information, from SECTION or,
  // without one, wherever the format keeps it.
  bool (*read_debug_info)(vof *file, vof_section *section, ecoff_symbolic_info *info) = nullptr;
};

// One file's symbolic header, its raw tables and its swapped file
// descriptors.  The counts are those of the header once checked against
// the bytes the tables lie in: a table that does not fit has count 0.
// Every index read from the tables is checked against them.
struct ecoff_symbolic_info {
  ecoff_hdrr symbolic_header;
  int32_t ifdMax = 0;
  int32_t isymMax = 0;
  int32_t iauxMax = 0;
  int32_t issMax = 0;
  int32_t issExtMax = 0;
  int32_t crfd = 0;
  int32_t ipdMax = 0;
  int32_t iextMax = 0;
  int64_t cbLine = 0;
  const unsigned char *line = nullptr;          // cbLine bytes of packed lines
  const unsigned char *external_pdr = nullptr;  // ipdMax records
  const unsigned char *external_aux = nullptr;  // iauxMax 4-byte entries
  const unsigned char *external_sym = nullptr;  // isymMax records
  const char *ss = nullptr;                     // issMax bytes of local strings
  const char *ssext = nullptr;                  // issExtMax bytes of external strings
  const unsigned char *external_fdr = nullptr;  // ifdMax records
  const unsigned char *external_rfd = nullptr;  // crfd records
  const unsigned char *external_ext = nullptr;  // iextMax records
  const ecoff_fdr *fdr = nullptr;               // ifdMax descriptors, once swapped
};

// Fills INFO from BYTES, the symbolic header followed (anywhere) by its
// tables; BASE is the file offset of BYTES[0], which the header's offsets
// count from.  A table whose offset or size does not fit in BYTES gets a
// complaint and count 0.  False when the header itself does not fit.
[[nodiscard]] bool ecoff_locate_symbolic_info(vof *file, std::span<const uint8_t> bytes,
                                              uint64_t base, const ecoff_swap_table *swap,
                                              ecoff_symbolic_info *info);

// A struct, union, enum or typedef made for a raw local-symbol record, so
// that every reference to the record finds the same type.
struct ecoff_pending_type {
  ecoff_pending_type *next;
  const void *s;
  type *t;
};

struct ecoff_parse_frame;

// What the expansion pass needs of one partial table.
struct ecoff_psymtab_record : psymtab_record_of<psymtab_record_kind::ecoff_file> {
  int fdr_idx = 0;
  vof *cur_bfd = nullptr;
  const ecoff_swap_table *debug_swap = nullptr;
  const ecoff_symbolic_info *debug_info = nullptr;
  ecoff_pending_type **pending_list = nullptr;
  // The table's group of externals.
  const ecoff_extr *extern_tab = nullptr;
  int extern_count = 0;
  language pst_language = language_unknown;
};

// The reader's module-level state: one symbol file is read at a time.
struct ecoff_reader_state {
  vof *cur_bfd = nullptr;
  const ecoff_swap_table *debug_swap = nullptr;
  const ecoff_symbolic_info *debug_info = nullptr;
  const ecoff_fdr *cur_fdr = nullptr;
  int cur_fd = -1;
  int cur_sdx = 0;
  language psymtab_language = language_unknown;
  // One list per file descriptor (ifdMax heads).
  ecoff_pending_type **pending_list = nullptr;
  objfile *mdebugread_objfile = nullptr;
  ecoff_parse_frame *top_stack = nullptr;
  bool found_ecoff_debugging_info = false;
  int processing_ocra_compilation = 0;
  // Nesting of cross references being followed.
  int xref_depth = 0;
  // The blocks of the compunit being built, global and static first.
  block **blocks = nullptr;
  int nblocks = 0;
  int blocks_room = 0;
  // Undefined externals met while expanding.
  int n_undef_symbols = 0, n_undef_labels = 0, n_undef_vars = 0, n_undef_procs = 0;
};
ecoff_reader_state &ecoff_state();

// The first pass: minimal symbols and one partial table per descriptor.
void mdebug_build_partial_symtabs(minimal_symbol_reader &reader, objfile *of,
                                  const ecoff_swap_table *swap, ecoff_symbolic_info *info);
// The same for an ELF file's ".mdebug" section.
void elf_mdebug_build_partial_symtabs(objfile *of, const ecoff_swap_table *swap,
                                      vof_section *section);
// The next local symbol's string, for stab strings continued over symbols.
const char *ecoff_next_symbol_text(objfile *of);
void ecoff_record_minimal_symbol(minimal_symbol_reader &reader, const char *name, uint64_t address,
                                 int kind, unsigned sc, objfile *of);

// A descriptor's file name as tables and messages show it.
const char *ecoff_fdr_name(const ecoff_fdr *f);
// The raw record of local symbol INDEX of descriptor F, or null outside
// its symbols or the table.
const unsigned char *ecoff_local_record(const ecoff_fdr *f, int64_t index);
// A local string of F, or null when it lies outside the table or does not
// end inside it.
const char *ecoff_local_string(const ecoff_fdr *f, int64_t iss);
// An external string, or null likewise.
const char *ecoff_external_string(int64_t iss);
// The procedure-descriptor table entry INDEX, swapped; false outside it.
bool ecoff_procedure(int64_t index, ecoff_pdr *out);

// The reader of ECOFF debugging information: the partial tables of the
// first pass, each expanded by ecoff_read_symtab.
extern const debug_info_reader &mdebug_debug_reader;
void ecoff_read_symtab(partial_symtab *pst, objfile *of);
void ecoff_expand_psymtab(objfile *of, partial_symtab *pst);

// Records shared by every part of the assembler: settings, expressions,
// symbols, sections with their fragments, and fixups.  The topic headers
// beside this one declare the operations on them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "vof/reloc.h"
#include "vof/symbol.h"

struct asm_symbol;
struct section_info;

// Settings filled by the command line, read everywhere.
struct as_settings {
  std::string output_file_name = "a.out";
  bool keep_output_on_errors = false;
  bool warnings_suppressed = false;
  bool fatal_warnings = false;
  bool keep_locals = false;
  bool keep_output = false;
  std::vector<std::string> include_path;
  std::vector<std::pair<std::string, std::string>> defsym_list;  // newest first
  enum class debug_kind : uint8_t { none, stabs, dwarf2 };
  debug_kind debug_format = debug_kind::none;
  bool stabs_extensions = false;    // --gstabs+
  bool dwarf_sections = false;      // --gdwarf-sections
  bool traditional_format = false;  // also set while .eh_frame is generated
  std::vector<std::pair<std::string, std::string>> prefix_mappings;  // newest first
  // --size-check=warning; --sectname-subst ("%S" in section names).
  bool size_check_warning = false;
  bool sectname_subst = false;
  bool data_in_text = false;  // -R: .data n is .text n + 1000
  bool strip_local_absolute = false;
  // --compress-debug-sections[=...]; the writer compresses .debug_* with it.
  enum class compress_kind : uint8_t { none, zlib_gnu, zlib_gabi };
  compress_kind compress_debug_mode = compress_kind::none;
  bool alternate_macros = false;  // --alternate
  bool execstack = false, noexecstack = false;
  bool print_statistics_at_exit = false;
  bool mri_mode = false;  // -M, --mri; switched by .mri
};

enum class expr_op : uint8_t {
  illegal,
  absent,
  constant,
  symbol,
  symbol_alt,
  register_,
  big,
  uminus,
  bit_not,
  logical_not,
  multiply,
  divide,
  modulus,
  lshift,
  rshift,
  bit_ior,
  bit_or_not,
  bit_xor,
  bit_and,
  add,
  subtract,
  eq,
  ne,
  lt,
  le,
  ge,
  gt,
  logical_and,
  logical_or,
};

struct expression_value {
  asm_symbol *add_symbol = nullptr;
  asm_symbol *right_symbol = nullptr;
  int64_t add_number = 0;
  expr_op op = expr_op::absent;
  bool is_unsigned = false;
};

// Fragment states; only the ones this target creates.  `cfa` is a
// call-frame advance, `dwarf2dbg` a line-number advance.
// align_test pads like align but only to report misaligned data.
enum class frag_state : uint8_t {
  fill,
  align,
  align_code,
  align_test,
  org,
  space,
  leb128,
  cfa,
  dwarf2dbg
};

// The listing's line record being assembled (-1: none); every frag
// remembers the line it was made for.
int listing_current_line();

struct frag {
  std::vector<uint8_t> bytes;  // the fixed part
  frag_state state = frag_state::fill;
  int64_t offset = 0;            // align: power; fill: repeat count; leb128: size;
                                 // cfa: opcode position; dwarf2dbg: line delta
  std::vector<uint8_t> pattern;  // the variable part, repeated
  int64_t max_skip = 0;          // align: 0 or the largest padding allowed
  asm_symbol *symbol = nullptr;  // org, space, leb128, cfa, dwarf2dbg
  bool leb_signed = false;
  int64_t subtype = 0;          // cfa, dwarf2dbg: the size chosen so far
  int64_t var_size = 0;         // cfa, dwarf2dbg: the largest variable part
  frag *opcode_frag = nullptr;  // cfa: the frag holding the opcode to patch
  uint64_t address = 0;
  std::string file;
  unsigned line = 0;
  int list_line = listing_current_line();
  // Frags of fixed size in a row share a run; the start of a frag from the
  // start of its run is known at once.
  uint64_t fixed_run = 0;
  int64_t run_offset = 0;
};

// A source of millions of lines makes millions of fixups: the record is
// kept to 64 bytes, the source file named by a number (fixup_file()).
struct fixup {
  frag *where_frag = nullptr;
  asm_symbol *add_symbol = nullptr;
  asm_symbol *sub_symbol = nullptr;
  int64_t offset = 0;
  int64_t addnumber = 0;
  int64_t addend2 = 0;
  int32_t where = 0;  // in where_frag's fixed part, which a section's size limit bounds
  unsigned line = 0;
  uint32_t file = 0;
  int16_t reloc_kind = 0;
  uint8_t size = 0;
  bool pcrel : 1 = false;
  bool done : 1 = false;
  bool no_overflow : 1 = false;
  bool is_signed : 1 = false;
};

// Fixups in the order they were made, the records in the fixup store.
// (Nothing is allocated for an empty list: a source may have tens of
// thousands of sections.)
using fixup_list = std::vector<fixup *>;

struct subsection_chain {
  std::vector<std::unique_ptr<frag>> frags;
  fixup_list fixups;  // handed to the section when the chains are joined
};

struct section_info {
  std::string name;
  vof_section *vsec = nullptr;  // null for the pseudo-sections
  uint32_t flags = 0;           // library section flags
  unsigned elf_type = 0;        // 0: chosen by the library from the flags
  unsigned entsize = 0;
  bool is_bss = false;
  bool pseudo = false;  // *ABS*, *UND*, register, expression
  std::map<int, subsection_chain> subsections;
  std::vector<frag *> chain;  // joined frags, set at the end
  fixup_list fixups;          // joined fixups
  asm_symbol *section_symbol = nullptr;
  uint64_t size = 0;
  unsigned index = 0;
  std::string group_name;  // ELF section group; empty: none
  bool link_once = false;  // COMDAT group member
};

// A large source makes a million symbols: the members are ordered so that
// the flags share one word.
struct asm_symbol {
  std::string name;
  section_info *section = nullptr;  // undefined section when not defined
  frag *at_frag = nullptr;          // labels: value is relative to this frag
  int64_t value = 0;
  asymbol *vsym = nullptr;
  expression_value expr;  // equated symbols (section is the expression section)
  expression_value size_expr;
  uint64_t common_align = 0;
  // ELF side: symbol flags of the library ORed in by .type and .tls_common
  // (SYM_FUNCTION, SYM_UNIQUE, ...), the STT_* type and the visibility.
  uint32_t elf_flags = 0;
  uint8_t elf_type = 0;
  uint8_t visibility = 0;
  bool global = false, weak = false, local_declared = false;
  bool is_section_symbol = false, used_in_reloc = false, volatile_ = false;
  bool resolving = false, resolved = false, is_label = false, forward_ref = false;
  bool is_common = false;
  bool compact = false;  // local unless something needs it written
  // .weakref: this symbol names another (expr is «target + 0») and is
  // never written; the target, while nothing names it directly, is weak.
  bool weakrefr = false, weakrefd = false;
  // Replaced by a clone (a redefinition): off the chain, kept only for the
  // references made before.
  bool shadow = false;
  bool has_size = false;
  // Whether an expression named the symbol (unused weak names are pruned).
  bool used = false;
  // The .symver name (empty: none).
  std::string versioned_name;
  // A local label that needs no full record until something gives it a
  // binding, a value expression or a relocation (counted for --statistics).
  bool mini = false;
  // A label inside an MRI common block: the block's symbol plus an offset.
  bool mri_common = false;
};

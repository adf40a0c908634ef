// The stabs reader: turns a stream of stabs (type, description, value,
// string) into the debugging model.  read_debug.cc feeds it; the string
// parsers are split by topic (stabs_types.cc, stabs_classes.cc,
// stabs_mangled.cc) and share the handle declared here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "kitra/debug/model.h"
#include "vof/types.h"

// The stab types the reader acts on.
enum : int {
  N_FN_SEQ = 0x0c,
  N_WARNING = 0x1e,
  N_FN = 0x1f,
  N_GSYM = 0x20,
  N_FUN = 0x24,
  N_STSYM = 0x26,
  N_MAIN = 0x2a,
  N_OBJ = 0x38,
  N_OPT = 0x3c,
  N_RSYM = 0x40,
  N_SLINE = 0x44,
  N_ENDM = 0x62,
  N_SO = 0x64,
  N_LSYM = 0x80,
  N_BINCL = 0x82,
  N_SOL = 0x84,
  N_PSYM = 0xa0,
  N_EINCL = 0xa2,
  N_LBRAC = 0xc0,
  N_EXCL = 0xc2,
  N_RBRAC = 0xe0,
  N_BCOMM = 0xe2,
  N_ECOMM = 0xe4,
};

// Type numbers of one header-file type space, in blocks of 16 slots that
// never move (indirect types point into them).  Blocks are made when first
// used, keyed by index / 16, so a high index costs one block, not a run.
struct stab_file_types {
  std::unordered_map<size_t, std::array<debug_type *, 16> *> blocks;
};

struct stab_include {
  const char *name;
  uint64_t value;
  stab_file_types *types;  // the space it opened
};

struct stab_pending_variable {
  const char *name;
  debug_type *type;
  debug_var_kind kind;
  uint64_t value;
};

struct stab_tag {
  stab_tag *next = nullptr;
  const char *name = nullptr;
  debug_type_kind kind = DEBUG_KIND_ILLEGAL;
  debug_type *slot = nullptr;
  debug_type *type = nullptr;
};

// Type strings nested deeper than this are refused.
inline constexpr int stab_max_type_depth = 200;

struct stab_handle {
  vof *abfd = nullptr;
  asymbol **syms = nullptr;
  long symcount = 0;
  bool sections = false;
  bool has_so_string = false;
  std::string so_string;
  uint64_t so_value = 0;
  const char *main_filename = nullptr;
  uint64_t file_start_offset = 0;
  uint64_t function_start_offset = 0;
  bool within_function = false;
  uint64_t function_end = debug_no_address;
  int block_depth = 0;
  int compiler_mark = 0;
  bool n_opt_found = false;
  std::vector<stab_file_types *> file_types;   // size is `files`
  std::vector<stab_include> includes;          // every N_BINCL seen
  std::vector<size_t> include_stack;           // indices into `includes`
  std::vector<stab_pending_variable> pending;  // oldest first
  std::array<debug_type *, 35> xcoff_types{};
  stab_tag *tags = nullptr;
  bool self_crossref = false;
  int depth = 0;  // nesting of parse_stab_type
};

// The reader's entry points (read_debug.cc drives them).
stab_handle *stab_reader_start(debug_model *m, vof *abfd, bool sections, asymbol **syms,
                               long symcount);
[[nodiscard]] bool parse_stab(debug_model *m, stab_handle *h, int type, int desc, uint64_t value,
                              const char *string);
[[nodiscard]] bool stab_reader_finish(debug_model *m, stab_handle *h);

// Shared by the string parsers.
void bad_stab(const char *text);
void warn_stab(const char *text, const char *reason);
uint64_t parse_number(const char **pp, bool *overflow);
bool parse_stab_type_number(const char **pp, int *typenums);
debug_type *parse_stab_type(debug_model *m, stab_handle *h, const char *type_name, const char **pp,
                            debug_type ***slotp);
debug_type *stab_find_type(debug_model *m, stab_handle *h, const int *typenums);
debug_type *stab_find_tagged_type(debug_model *m, stab_handle *h, const char *p, size_t len,
                                  debug_type_kind kind);
debug_type *parse_stab_struct_type(debug_model *m, stab_handle *h, const char *tagname,
                                   const char **pp, bool structp, const int *typenums);
debug_type **stab_demangle_argtypes(debug_model *m, stab_handle *h, const char *physname,
                                    bool *pvarargs, unsigned physname_len);
debug_type **stab_demangle_itanium_argtypes(debug_model *m, stab_handle *h, const char *physname,
                                            bool *pvarargs);

// Minimal symbols: the linker-level symbols of an object file (one name,
// one raw address, a coarse kind), the reader that collects them, their
// installation into the file's shared data and the lookups by name and pc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "zek/arch/symbols.h"
#include "zeksupport/language_code.h"

struct objfile;
struct obj_section;
struct objfile_shared_data;

constexpr unsigned MINIMAL_SYMBOL_HASH_SIZE = 2039;
uint32_t minimal_symbol_name_hash(const char *name);
uint32_t minimal_symbol_name_hash_iw(const char *name);
const char *msymbol_type_name(minimal_symbol_type type);
// Puts in the demangling of minimal symbols on first use (the ELF
// reader's module initialiser calls it).
void install_minimal_symbol_names();

// Collects one objfile's symbols, then installs them at once.  A reader
// told how many to expect keeps them in one block of records half a
// minimal symbol's size, from which the installed table is made in
// address order (a record made so stays open to its maker until two more
// are made); one not told keeps them in bunches.
class minimal_symbol_reader {
 public:
  explicit minimal_symbol_reader(objfile *of);
  ~minimal_symbol_reader();
  minimal_symbol_reader(const minimal_symbol_reader &) = delete;
  minimal_symbol_reader &operator=(const minimal_symbol_reader &) = delete;

  // Room for COUNT records in one block; only before the first record.
  void reserve(size_t count);
  void record(const char *name, uint64_t address, minimal_symbol_type type);
  minimal_symbol *record_symbol(const char *name, size_t length, bool copy_name, uint64_t address,
                                minimal_symbol_type type, int section);
  void install();
  int recorded() const { return m_recorded; }

 private:
  static constexpr int BUNCH_SIZE = 127;
  struct bunch {
    bunch *next;
    minimal_symbol contents[BUNCH_SIZE];
  };
  // A record of the block: the fields that reading sets.
  struct packed_record {
    const char *linkage_name;
    const char *filename;
    uint64_t address;
    uint64_t size;
    int section_index;
    minimal_symbol_type type : 8;
    language lazy_lang : 8;
    bool has_size : 1;
    bool made_by_reader : 1;
    bool maybe_copied : 1;
    bool names_done : 1;
  };
  minimal_symbol *new_slot();
  void pack(const minimal_symbol &m);
  void close_open_records();
  minimal_symbol unpack(const packed_record &r) const;
  std::vector<minimal_symbol> take_records();
  template <typename R, typename Make>
  void install_records(std::vector<R> &all, bool had_symbols, size_t claimables, Make make);

  objfile *m_objfile;
  bool m_packing = false;
  std::vector<packed_record> m_block;
  // The last two records made while packing, oldest at m_open_next when
  // both are open.
  minimal_symbol m_open[2];
  int m_open_count = 0;
  int m_open_next = 0;
  bunch *m_bunches = nullptr;
  int m_bunch_fill = BUNCH_SIZE;
  int m_recorded = 0;
  // Of those, the names some language may claim.
  size_t m_claimables = 0;
  // Where a record goes once the file's table is loaded: nothing is kept.
  minimal_symbol m_discarded;
};

enum lookup_msym_prefer { PREFER_TEXT = 0, PREFER_TRAMPOLINE = 1, PREFER_IFUNC = 2 };

bound_minimal_symbol lookup_minimal_symbol(const char *name, const char *sfile, objfile *objf);
bound_minimal_symbol find_text_msymbol_by_name(const char *name, objfile *objf);
bound_minimal_symbol find_msymbol_at_address_named(uint64_t pc, const char *name, objfile *objf);
minimal_symbol *find_data_msymbol_by_linkage_name(const char *name, objfile *of);
bound_minimal_symbol minimal_symbol_at_pc_in_section_preferring(uint64_t pc, obj_section *section,
                                                                lookup_msym_prefer prefer);
uint64_t minimal_symbol_upper_bound(bound_minimal_symbol minsym);
bool any_objfile_has_minimal_symbols();
// What a C++ linkage name must spell for its demangled name to match the
// lookup name NAME: the identifier that ends NAME's last component; empty
// when that cannot be told (an operator, a word the demangler prints of
// its own, case-insensitive matching).
std::string_view minimal_symbol_name_needle(std::string_view name);
// Whether M's demangled name may match a lookup with NEEDLE, told without
// demangling it where the linkage name cannot.
bool msymbol_may_demangle_to(const minimal_symbol *m, const char *needle);
// Whether some C++ linkage name of D may spell WORD as a name: where none
// does, only D's unspelled claimable names may demangle to a match.
bool msymbols_may_spell(const objfile_shared_data *d, std::string_view word);
// Whether NAME is written as an Objective-C method: "-[" or "+[" first.
inline bool names_objc_method(const char *name) {
  return name != nullptr && (name[0] == '+' || name[0] == '-') && name[1] == '[';
}

// The address of a minimal symbol in its objfile: the raw address plus its
// section's offset, or the main program's copy of copy-relocated data.
uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym);
// Symbol-table creation tracing ("set debug symtab-create").
unsigned &symtab_create_debug();
// The "symbol-lookup" debug level.
unsigned &symbol_lookup_debug();

// COFF symbols and their types: each symbol-table entry that describes a
// program object becomes a debugger symbol, its type decoded from the COFF
// type word and first auxiliary entry; tags read the member entries that
// follow them; typedefs of pointers to empty structs are completed from
// other files at the end of a read.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "vof/coff_symbols.h"

struct compunit_symtab;
struct objfile;
struct symbol;
struct type;

// The reader's current entry.
struct coff_symbol {
  const char *c_name = nullptr;
  int c_symnum = 0;
  int c_naux = 0;
  uint64_t c_value = 0;
  int c_sclass = 0;
  int c_secnum = 0;
  unsigned c_type = 0;
};

// The COFF reader's state for one read: one symbol file at a time.
struct coff_reader_state {
  objfile *coffread_objfile = nullptr;
  // Entries in the symbol table, auxiliaries included.
  int nlist_nsyms = 0;
  // Number of the next entry to be read.
  int symnum = 0;
  int within_function = 0;
  // Tags being read inside the members of other tags.
  int tag_depth = 0;
  // The target's leading character of symbol names (0 for none).
  char leading_char = 0;
  // Types by symbol number, so that a tag referenced before its definition
  // is the same type once defined.
  std::vector<type *> type_vector;
  // Typedefs of pointers to still-empty structs, by name.
  std::unordered_map<std::string, std::vector<symbol *>> opaque_type_chain;
  // Reads the entry numbered symnum and its first auxiliary entry, and
  // advances symnum past its auxiliaries; false when none can be read.
  // The symbol pass installs the reader of the file's table.
  bool (*read_one_symbol)(coff_symbol *cs, coff_aux_entry *aux) = nullptr;
};
coff_reader_state &coff_state();
// A fresh type vector (160 empty slots) and an empty opaque chain.
void coff_reset_types();

// The slot of a symbol number's type, growing the vector to hold it.
type **coff_type_slot(int index);
// The register class of COFF symbols; once, at start-up.
void register_coff_symbol_impls();
symbol *coff_process_symbol(coff_symbol *cs, coff_aux_entry *aux, objfile *of);
type *coff_decode_type(coff_symbol *cs, unsigned c_type, coff_aux_entry *aux, objfile *of);
type *coff_read_struct_type(int index, int length, int lastsym, objfile *of);
type *coff_read_enum_type(int index, int length, int lastsym, objfile *of);
// The objfile section index of the section the symbol's number names,
// else the text section's.
int coff_symbol_section_index(const coff_symbol *cs, objfile *of);
// Completes the opaque typedefs of earlier files from the complete
// definitions among this unit's static symbols.
void coff_patch_opaque_types(compunit_symtab *cust);

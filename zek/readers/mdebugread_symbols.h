// ECOFF symbols and procedures: the lexical-context stack, the turning of
// local and external symbol records into symbols, blocks and aggregate
// types, and the procedure descriptors that give functions frame details.
#pragma once

#include <cstdint>

#include "zek/readers/mdebugread.h"

struct type;
class zekarch;

// One level of the lexical-context stack.
struct ecoff_parse_frame {
  ecoff_parse_frame *next = nullptr;
  ecoff_parse_frame *spare = nullptr;
  symtab *cur_st = nullptr;
  block *cur_block = nullptr;
  unsigned blocktype = stNil;
  type *cur_type = nullptr;
  int cur_field = 0;
  uint64_t procadr = 0;
  int numargs = 0;
};

// The value bytes of a "__ZEK_EFI_INFO__" symbol.
struct ecoff_proc_info {
  int64_t numargs = 0;
  ecoff_pdr pdr;
};
constexpr char ecoff_efi_symbol_name[] = "__ZEK_EFI_INFO__";

// The register and register-parameter address classes; once, at start-up.
void ecoff_register_symbol_classes();

void ecoff_push_context();
void ecoff_pop_context();

// The symbol record SH (the raw record RAW of the current descriptor, or an
// external when RAW is null); returns the records it consumed.
int ecoff_parse_symbol(const ecoff_symr &sh, int64_t aux_base, const unsigned char *raw,
                       bool bigend, objfile *of);
// One external of the table being expanded.
void ecoff_parse_external(const ecoff_extr &ext, bool bigend, objfile *of);
// Applies procedure descriptor PR to its function, looked up in the static
// block of CUST or, without one, from the current block.
void ecoff_parse_procedure(const ecoff_pdr &pr, compunit_symtab *cust, partial_symtab *pst);

symbol *ecoff_new_symbol(const char *name, objfile *of);
void ecoff_add_symbol(symbol *s, block *b);
void ecoff_add_block(block *b);
symbol *ecoff_lookup_block_symbol(const char *name, const block *b, int domain, int aclass);
// A zeroed procedure record with framereg -1.
ecoff_proc_info *ecoff_new_proc_info(objfile *of);
symbol *ecoff_new_efi_symbol(objfile *of, ecoff_proc_info *info);

int ecoff_symbol_register_number(symbol *sym, zekarch *arch);

// ECOFF type information: a symbol's auxiliary entries (a type-information
// record and what it calls for) become a debugger type, with references to
// the symbols that define structs, unions, enums and typedefs resolved
// within and between file descriptors through the pending-type lists.
#pragma once

#include <cstdint>

#include "zek/readers/mdebugread.h"

struct objfile;
struct type;

// Basic types (bt) and type qualifiers (tq).
enum ecoff_basic_type_code : unsigned {
  btNil = 0,
  btAdr = 1,
  btChar = 2,
  btUChar = 3,
  btShort = 4,
  btUShort = 5,
  btInt = 6,
  btUInt = 7,
  btLong = 8,
  btULong = 9,
  btFloat = 10,
  btDouble = 11,
  btStruct = 12,
  btUnion = 13,
  btEnum = 14,
  btTypedef = 15,
  btRange = 16,
  btSet = 17,
  btComplex = 18,
  btDComplex = 19,
  btIndirect = 20,
  btFixedDec = 21,
  btFloatDec = 22,
  btString = 23,
  btVoid = 26,
  btLong64 = 30,
  btULong64 = 31,
  btLongLong64 = 32,
  btULongLong64 = 33,
  btAdr64 = 34,
  btInt64 = 35,
  btUInt64 = 36,
  btMax = 64,
};
enum ecoff_type_qualifier : unsigned {
  tqNil = 0,
  tqPtr = 1,
  tqProc = 2,
  tqArray = 3,
  tqVol = 5,
  tqConst = 6,
};

// The type described at auxiliary index AUX_INDEX of file descriptor FD
// (AUX_BASE is its first auxiliary entry); BS, when given, receives a bit
// width.  SYM_NAME names the symbol in complaints.
type *ecoff_parse_type(int fd, int64_t aux_base, unsigned aux_index, int *bs, bool bigend,
                       const char *sym_name);
// Applies qualifier TQ to *TPP; returns the auxiliary entries consumed.
int ecoff_upgrade_type(int fd, type **tpp, unsigned tq, int64_t aux_pos, bool bigend,
                       const char *sym_name);
// Resolves the relative index at AUX_POS to a type of TYPE_CODE (or none)
// and its name; returns the entries consumed.
int ecoff_cross_ref(int fd, int64_t aux_pos, type **tpp, int type_code, const char **pname,
                    bool bigend, const char *sym_name);
type *ecoff_basic_type(unsigned bt, objfile *of);
// The file descriptor index a relative index of FD names; -1 when it lies
// outside the tables.
int ecoff_file_by_rfd(int fd, int rf);
void ecoff_add_pending_type(int fd, const void *raw_sym, type *t);
type *ecoff_lookup_pending_type(int fd, const void *raw_sym);
bool ecoff_has_opaque_xref(int fd, const ecoff_symr *sym);

void _initialize_mdebugread_types();

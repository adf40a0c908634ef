// Exported names of PE images (EXE and DLL) as minimal symbols: each export
// is recorded as "DLL!name" and bare, forwarders at the address of the
// symbol they forward to.  The "set debug coff-pe-read" setting lives here.
#pragma once

#include <cstdint>
#include <string>

#include "vof/types.h"
#include "zek/symtab/minsyms.h"

struct vof;

// 0 silent, 1 problems, 2 also every symbol added.
extern unsigned coff_pe_read_debug;

// One region of the image exports may point into.
struct pe_section_info {
  int64_t vma_offset = 0;  // target address minus RVA
  uint64_t rva_start = 0;
  uint64_t rva_end = 0;  // one past
  minimal_symbol_type ms_type = mst_unknown;
  int section_index = -1;
  std::string name;
};

void read_pe_exported_symbols(minimal_symbol_reader &reader, objfile *of);
void record_pe_export(minimal_symbol_reader &reader, const char *sym_name, uint64_t func_rva,
                      int ordinal, const pe_section_info &section, const char *dll_name,
                      objfile *of);
int record_pe_forwarded_export(minimal_symbol_reader &reader, const char *sym_name,
                               const char *forward_dll_name, const char *forward_func_name,
                               int ordinal, const char *dll_name, objfile *of);
unsigned pe_read_u16_at(vof *file, file_ptr offset);
unsigned pe_read_u32_at(vof *file, file_ptr offset);
uint64_t pe_text_section_rva(vof *file);

void _initialize_coff_pe_read();

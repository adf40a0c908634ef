// Symbol-table maintenance commands and the per-objfile statistics that
// "maintenance print statistics" reports.
#pragma once

void print_objfile_statistics();
void print_symbol_bcache_statistics();

void _initialize_maint_symtab();

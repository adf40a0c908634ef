// Indirect functions (STT_GNU_IFUNC) of ELF files: a per-objfile cache of
// resolved targets, the targets read from the PLT's GOT slots, resolvers
// run in the program, and the two stop actions that learn a target from
// a resolver breakpoint.  Installed as the symbol tables' ifunc table.
#pragma once

#include <cstdint>

struct breakpoint;
class zekarch;

// Records that the indirect function NAME resolves to ADDRESS in the
// objfile holding ADDRESS; false when no symbol starts there or it is a
// PLT stub.
bool elf_gnu_ifunc_cache_result(const char *name, uint64_t address);
bool elf_gnu_ifunc_resolve_by_cache(const char *name, uint64_t *address);
bool elf_gnu_ifunc_resolve_by_got(const char *name, uint64_t *address);
bool elf_gnu_ifunc_target_by_name(const char *name, uint64_t *address);
uint64_t elf_gnu_ifunc_target_at_pc(zekarch *arch, uint64_t pc);
void elf_gnu_ifunc_resolver_stop(breakpoint *b);
void elf_gnu_ifunc_resolver_return_stop(breakpoint *b);

// The backtrace reader: walks the running program's stack and turns each pc
// into a source file, a line and the functions inlined there, from the
// program's own ELF symbols and DWARF.  It never uses the C library's
// allocator and never ends the process: every problem goes to an error
// callback.  The driver calls it once, on its internal-error path.
#pragma once

#include <cstdint>

struct bt_state;

// errnum: 0 for a format problem, an errno for a failed system call, -1 when
// there is no debug information or no symbol table.
typedef void (*bt_error_callback)(void *data, const char *msg, int errnum);
// A nonzero result stops the walk and is returned.
typedef int (*bt_full_callback)(void *data, uintptr_t pc, const char *filename, int lineno,
                                const char *function);
typedef void (*bt_syminfo_callback)(void *data, uintptr_t pc, const char *symname, uintptr_t symval,
                                    uintptr_t symsize);

// filename null: the running program, found through /proc.
bt_state *bt_create_state(const char *filename, int threaded, bt_error_callback error_callback,
                          void *data);
int bt_full(bt_state *state, int skip, bt_full_callback callback, bt_error_callback error_callback,
            void *data);
int bt_pcinfo(bt_state *state, uintptr_t pc, bt_full_callback callback,
              bt_error_callback error_callback, void *data);
int bt_syminfo(bt_state *state, uintptr_t pc, bt_syminfo_callback callback,
               bt_error_callback error_callback, void *data);

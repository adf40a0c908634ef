// The translation unit made from a snippet: pointer-sized integer types,
// the register block, the local variables' addresses, the visible macros
// and the wrapper the loader looks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/compile/compile_instance.h"

class string_file;
struct block;
struct dynamic_prop;
struct macro_lookup_scope;
struct symbol;
class zekarch;

// "QI", "HI", "SI", "DI" for 1, 2, 4, 8 bytes; null for other sizes.
const char *mode_name_for_size(int size);
// A local's name in the generated code: "__" NAME "_ptr".
std::string substitution_name(const char *name);
// The address classes C and C++ treat alike.  A thread-local symbol
// outside the snippet's scope is taken as unresolved (with the warning).
// A refused class raises its error; a symbol read through the program
// gives its address in *ADDR, one held by the frame its name in the
// register block in *SUBSTITUTION.  False for a class the caller decides.
bool compile_symbol_location(symbol *sym, const block *blk, bool is_local, uint64_t *addr,
                             std::string *substitution);
// The variable holding a dynamic bound in the generated code.
std::string range_bound_decl_name(const dynamic_prop *prop);

void emit_register_struct(string_file &stream, zekarch *arch, const std::vector<bool> *registers);
void emit_macro_definitions(const block *blk, uint64_t pc, string_file &stream);
// The macros visible in SCOPE but those of the compiler's command line.
void emit_macros_of_scope(const macro_lookup_scope *scope, string_file &stream);
// Writes the local variables' address code; the registers it reads, or an
// empty vector when nothing was written.
std::vector<bool> emit_variable_locations(compile_instance *instance, string_file &stream,
                                          zekarch *arch, const block *blk, uint64_t pc);

// The C program of INPUT in the instance's scope (the language hook).
std::string c_compute_program(compile_instance *instance, const char *input, zekarch *arch,
                              const block *blk, uint64_t pc);
std::string cplus_compute_program(compile_instance *instance, const char *input, zekarch *arch,
                                  const block *blk, uint64_t pc);
char *c_compile_program(compile_instance *instance, const char *input, zekarch *arch,
                        const block *blk, uint64_t pc);

// Calls into and results from code built by LLVM's SPARC back end (clang,
// and so our own C compiler, and rustc): vectors travel element by element
// in registers, rustc's own convention passes pairs in two registers and
// returns small records in registers with a plain return, and rustc's C
// convention passes records by value in words.  Which convention a
// function follows is read off its unit's producer and language and, in a
// Rust unit, off its code.
#pragma once

#include <vector>

#include "zek/arch/arch.h"

struct type;
struct value;
class regcache;

// rust_c: rustc's code of an extern "C" function: C's results, records
// passed as the words they are made of.
enum class sparc_convention { svr4, llvm, rust, rust_c };

// The convention of the function whose code holds PC (svr4 when nothing
// tells otherwise), as far as its unit tells.
sparc_convention sparc_convention_at(CORE_ADDR pc);
// The same for a function returning RESULT (null when not known): in a
// Rust unit, its code tells an extern "C" function returning a record.
sparc_convention sparc_convention_for(CORE_ADDR pc, type *result);
// The convention of the function FUNCTION names (a function or a pointer
// to one; svr4 for null).
sparc_convention sparc_convention_of(value *function);

// Where a result of type T comes back under CONV, when CONV treats T in a
// way of its own.
enum class sparc_result_place { standard, registers, memory, unknown };
sparc_result_place sparc_llvm_result_place(sparc_convention conv, type *t);

// Reads the result into READBUF or writes it from WRITEBUF, for a type
// whose place is "registers".
void sparc_llvm_transfer_result(sparc_convention conv, type *t, regcache *regs, zek_byte *readbuf,
                                const zek_byte *writebuf);

// ARGS as CONV passes them: a vector as its elements, and under rustc's
// convention a record as its one or two scalars or as one word.  Raises an
// error for an argument whose passing is not known.
std::vector<value *> sparc_llvm_argument_pieces(zekarch *arch, sparc_convention conv,
                                                std::vector<value *> args);

// The error of a call whose result cannot be received under CONV.
[[noreturn]] void sparc_llvm_refuse_result(type *t);

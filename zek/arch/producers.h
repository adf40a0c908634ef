// What a unit's producer text says about the compiler that wrote it: the
// front end, the back end and their versions, read once per unit, and the
// one table of what LLVM's SPARC output is known to hold that the readers
// and the calling conventions ask about instead of matching text.
#pragma once

#include <cstdint>

enum class producer_front_end : uint8_t {
  unknown,        // no producer, or one of no family below
  clang,          // clang's C, C++ and Objective-C front ends
  ldc,            // the D compiler over LLVM
  rustc,          // Rust
  flang,          // LLVM's Fortran front end
  compiler_step,  // our compiler step: clang's output, its DWARF rewritten
  tolk,           // "TOLK <language> MAJOR.MINOR"
  intel,          // "Intel(R) ... Version MAJOR.MINOR"
  codewarrior,    // "CodeWarrior S12/L-ISA"
  arm_realview,   // ARM's ADS and RealView C and C++ compilers
  ibm_xl_cxx,     // "IBM(R) XL C/C++ Advanced Edition ..."
  ibm_xl_opencl,  // "... IBM XL C for OpenCL ..."
};

enum class producer_back_end : uint8_t { unknown, llvm };

// A version as the text gives it; -1 where it gives none.
struct producer_version {
  int major = -1;
  int minor = -1;
  bool known() const { return major >= 0; }
  // Whether it is at least MAJOR.MINOR; an unknown version is not.
  bool at_least(int want_major, int want_minor) const {
    return major > want_major || (major == want_major && minor >= want_minor);
  }
};

struct producer_facts {
  producer_front_end front_end = producer_front_end::unknown;
  producer_back_end back_end = producer_back_end::unknown;
  producer_version version;  // the front end's own
  producer_version llvm;     // the back end's, where the text says it
  // The compiler step's revision of its DWARF writing; 0 for every other
  // producer.  From 1 on the unit's DWARF is right as written.
  int step_revision = 0;
  // TOLK's Fortran 77 front end ("TOLK F77 ..."), which lays its arrays
  // out row-major.
  bool fortran_77 = false;
};

// Reads PRODUCER (a DW_AT_producer or a .comment record; may be null).
producer_facts parse_producer(const char *producer);

// What LLVM's 32-bit SPARC output is known to hold.  The first rows are
// faults of the DWARF it writes, which zek reads around; the last rows are
// facts of the code and types themselves.
enum class llvm_sparc_output : uint8_t {
  pieces_low_word_first,      // a register pair's pieces named low word first
  ranges_across_delay_slots,  // list entries that begin or end on a filled slot
  struct_return_local,        // the returned local as its slot, without the deref
  split_argument,             // an argument split into %i5 and the stack as %i5
  stack_aggregate_argument,   // a record past the sixth word as its pointer's slot
  vector_convention,          // vectors passed and returned in registers
  long_double_64,             // long double is a double
};

// Whether a unit FACTS describes holds WHAT; corrections of the DWARF are
// asked only for units the compiler step did not rewrite.
bool producer_writes(const producer_facts &facts, llvm_sparc_output what);

// "TOLK <language> MAJOR.MINOR...": true with both numbers read.
bool producer_is_ocra_compiler(const char *producer, int *major, int *minor);
// -1 unless the family's 4.x or later; the largest int past 4; else the minor.
int ocra_compiler_4_minor(const char *producer);
bool producer_is_intel_compiler(const char *producer, int *major, int *minor);

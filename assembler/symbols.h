// The symbol table: labels, numbered local labels, equated symbols, section
// symbols, and resolution of values once the frags have addresses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assembler/as.h"
#include "assembler/hash.h"

// The symbols of one run, in blocks that never move: a symbol stays where
// it was made, and a million of them cost no allocation each.
class symbol_pool {
 public:
  asm_symbol *make();

 private:
  std::vector<std::unique_ptr<asm_symbol[]>> blocks_;
  size_t used_ = 0;      // symbols taken from the last block
  size_t capacity_ = 0;  // symbols in the last block
};

struct resolved_value {
  section_info *section = nullptr;
  int64_t value = 0;
  asm_symbol *base = nullptr;  // for undefined/common symbol + constant
  bool ok = true;
  // Why an operation failed once its operands were known: the operator
  // and the operands' sections (no right one for a unary operator), and
  // whether a constant divisor of 0 was taken as 1.
  expr_op invalid_op = expr_op::illegal;
  section_info *invalid_left = nullptr, *invalid_right = nullptr;
  bool divided_by_zero = false;
};

// The symbols of an assembly.
struct symbols_state {
  // Whether values are final (addresses assigned), and whether frags have
  // the provisional addresses of relaxation (label differences computed
  // from them are what the sizes of the variable frags depend on).
  bool symbols_final = false;
  bool symbols_relaxing = false;
  symbol_pool storage;
  std::vector<asm_symbol *> chain;
  // Names to symbols on the assembler's string hash; a later symbol of the
  // same name replaces the entry.  The table does not copy keys, and a
  // symbol's own name may still change (versioned names), so each key is
  // copied onto the table's obstack beside its entry.
  hash_table_ptr table;
  std::map<long, long> fb_instances;  // label number -> instances defined
  // Dollar labels: instances defined, and which numbers were defined since
  // the last ordinary label.
  std::map<long, long> dollar_instances;
  std::map<long, bool> dollar_defined;
  long temp_counter = 0;
  asm_symbol *location = nullptr;
  // Where each expression symbol was made: an index into origin_files (the
  // file names, each kept once) and the line; an empty name when no line
  // was being read.
  std::vector<std::string> origin_files;
  std::unordered_map<const asm_symbol *, std::pair<uint32_t, unsigned>> expression_origins;
  int resolution_depth = 0;
  bool resolution_too_deep = false, resolution_depth_reported = false;
  // Once values are final each equate is resolved once: its value is kept
  // here, so a chain of equates costs one step per link.
  std::unordered_map<const asm_symbol *, resolved_value> final_values;
  // Symbols whose resolution error was reported (values are resolved on
  // demand, many times; the message is given once).
  std::unordered_set<const asm_symbol *> resolution_reported;
  // Local labels made in the small form, and those later needed in full.
  unsigned long mini_created = 0, mini_converted = 0;
  // Told of every label defined (the line tables, once .loc_mark_labels
  // asks for labels; they lie above this module).
  void (*label_defined)(asm_symbol *label) = nullptr;
};

void init_symbol_tables();
// A lookup made by a reference: the target of a .weakref named directly
// is no longer weak.  The _no_ref form leaves that alone.
asm_symbol *symbol_find(const std::string &name);
asm_symbol *symbol_find_no_ref(const std::string &name);
asm_symbol *symbol_find_or_make(const std::string &name);
// An anonymous symbol holding an expression (folding could not finish it);
// it remembers the file and line being read, where messages about it go.
asm_symbol *make_expr_symbol(const expression_value &e);
bool expression_symbol_origin(const asm_symbol *s, std::string *file, unsigned *line);
// A symbol for the current position (".").
asm_symbol *symbol_temp_new_now();
asm_symbol *define_label(const std::string &name);
void symbol_set_at_now(asm_symbol *s);
asm_symbol *section_symbol(section_info *section);
std::vector<asm_symbol *> &symbol_chain();

// Numbered local labels: "N:" defines the next instance, "Nb"/"Nf" refer.
std::string fb_label_name(long n, bool forward);
void fb_label_define(long n);
// Dollar labels: "N$:" defines, "N$" refers, within the stretch between
// two ordinary labels.
std::string dollar_label_name(long n, bool next);
bool dollar_label_defined(long n);
void record_dollar_label(long n);

// A copy of a symbol's record.  With replace it takes the symbol's place in
// the table and the chain, and the old one keeps serving the references
// already made; without, the copy is detached.
asm_symbol *symbol_clone(asm_symbol *s, bool replace);
// A reference to a forward-reference symbol (.eqv, "==") is a copy of its
// expression over the symbols of those names in force now.
asm_symbol *clone_forward_reference(asm_symbol *s, bool is_forward);
// "." inside such an equate: each use is a label at the place of use.
asm_symbol *location_symbol();
// Marks a referenced symbol, and the targets of a weak reference.
void mark_symbol_used(asm_symbol *s);

resolved_value resolve_symbol_value(asm_symbol *s);
// The value of E once its symbols are resolved (the reader folds what it
// can while reading, the rest is resolved here).
resolved_value resolve_expression(const expression_value &e);
// OP applied to two constants, as both the reader's folding and the
// resolution compute it.
int64_t apply_operator(expr_op op, int64_t l, int64_t r);
// What an equate takes from the symbol it names: the function, object and
// indirect-function type flags and the size; its binding and visibility
// stay its own.
void copy_symbol_attributes(asm_symbol *to, const asm_symbol *from);
bool symbol_defined(const asm_symbol *s);
bool symbol_is_local(const asm_symbol *s);  // dropped from the table
// Strict also counts weak and global symbols; the non-strict test is the one
// that decides whether two ends of a difference may be folded.
bool symbol_needs_reloc(const asm_symbol *s, bool strict = true);
void symbol_make_thread_local(asm_symbol *s);
std::string readable_local_label_name(const std::string &name);
// SYMBOL is needed in full from here on (a binding, a value expression, a
// relocation naming it).
void convert_mini_symbol(asm_symbol *symbol);
// The symbols' part of --statistics.
void print_symbol_statistics(FILE *stream);

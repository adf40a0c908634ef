// Text macros and repetition: .macro/.endm definitions with named formals,
// invocation by name, \name substitution, \@, LOCAL names in the alternate
// syntax, and .rept/.irp/.irpc.  Expansions go back to the statement reader
// as pushed input, so they read exactly like source text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/hash.h"

enum class formal_kind : uint8_t { optional, required, vararg };

struct macro_formal {
  std::string name;
  std::string default_value;
  std::string actual;  // reset at each invocation
  int index = 0;       // declaration order; -3 for a LOCAL name
  formal_kind kind = formal_kind::optional;
};

struct macro_definition {
  std::string name;  // lower case
  std::string body;  // the collected lines with their terminators
  std::vector<std::unique_ptr<macro_formal>> formals;
  hash_table_ptr formal_hash;  // name -> macro_formal
  std::string file;
  unsigned line = 0;
};

// Appends the next statement of the input with its terminator to the
// buffer; returns the terminator, or 0 at the end of the input.
using macro_line_reader = std::function<char(std::string *)>;
// Evaluates an absolute expression for the alternate syntax's «%expr»;
// false when the text is not one.  Advances *INDEX past the expression.
using macro_expression_reader = std::function<bool(const std::string &, size_t *, int64_t *)>;

void start_macro_processor(bool alternate, bool mri, macro_expression_reader evaluate);
// The MRI syntax: directives without a dot, formals by number, NARG.
void set_macro_mri_syntax(bool on);
void set_alternate_macro_syntax(bool on);
bool alternate_macro_syntax();
// Whether any macro was ever defined (the reader only looks macros up then).
bool any_macro_defined();
// Number of successful expansions so far (what \@ shows).
int macro_expansion_count();

// Collects a body up to the matching CLOSE word; nested OPEN words count
// (for "ENDR" every repetition directive opens).  1 when found, 0 at the
// end of the input.
int collect_nested_body(const char *open, const char *close, std::string *out,
                        const macro_line_reader &reader);
// Defines a macro from the text after «.macro» (or, with LABEL, the text
// after the label's «.macro»); returns an error format with one %s for the
// macro name, or null.  *NAME gets the macro's name.
const char *create_macro(const std::string &text, const std::string *label,
                         const macro_line_reader &reader, const std::string &file, unsigned line,
                         std::string *name);
// Whether the statement's first word names a macro; if so *OUT holds the
// expansion and *ERROR the text of an error to report (empty when none).
bool find_macro_invocation(std::string_view statement, std::string *out, std::string *error);
// Substitutes formals into BODY; returns an error text or empty.
std::string expand_body_text(const std::string &body, std::string *out, hash_table *formals,
                             const macro_definition *definition);
// Expands .irp (PER_CHARACTER false) or .irpc over TEXT (the operands).
std::string expand_iteration(bool per_character, const std::string &text, std::string *out,
                             const macro_line_reader &reader);
void remove_macro(std::string_view name);
const macro_definition *find_macro(std::string_view name);

// Directive handlers.
void s_define_macro(int);
void s_stray_end(int is_endr);
void s_exit_macro(int);
void s_purge_macros(int);
void s_set_alternate_syntax(int on);
void s_iterate(int per_character);
void s_repeat(int);

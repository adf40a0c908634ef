// Small values the front ends hold of the symbol tables: an object file, a
// symbol, a block and a walk over its symbols, a line of code, and the
// lookups that find them.  Each is an opaque entry with methods, good until
// its object file goes (observe_object_files says when).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "zek/api/handles.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"

struct htab;
struct linetable;
struct vof;

class block_ref;
class program_space_handle;
class symbol_ref;

// An object file of a program space; good until it goes.  The symbol
// tables' side converts it (symtab/symtab_handles.h).
class object_file {
 public:
  object_file() = default;

  explicit operator bool() const { return entry_ != nullptr; }
  auto operator<=>(const object_file &) const = default;

  // The name the file is known by, and the one the user gave for it.
  const char *name() const;
  const char *user_name() const;
  // Whether the name names no file on disk (an object made in memory), and
  // whether it names a file of the target's ("target:...").
  bool name_is_not_file() const;
  bool name_is_on_target() const;
  // The object-file library's handle on it; null when it has none.
  vof *object() const;
  // Whether NAME names the file: its name or the user's ends with NAME as a
  // whole path component.
  bool named(const char *name) const;
  program_space_handle space() const;
  arch_handle arch() const;
  // The file whose separate debug information this is; none for others.
  object_file debug_owner() const;
  // The build id in lower-case hexadecimal; false when the file has none
  // (or no object-file handle to read it from).
  bool build_id(std::string *hex) const;
  // Reads FILE_NAME as the file's separate debug information.
  void add_separate_debug_file(const char *file_name) const;
  // The table one departure of the file copies types through, so that each
  // is copied once (free it with htab_destroy).
  htab *new_type_copy_table() const;
  // The symbol NAME of DOMAIN in the file's global (else static) blocks.
  symbol_ref lookup_symbol(const char *name, bool global, int domain) const;

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};

// The observers of object files, told with handles: F is attached under
// TOKEN (support/observable.h detaches it).  A file is told once its
// symbols are read, and when it goes, while it is still there.  An added
// file that is none means the current program space's symbols were reset
// (a new main file, or all of them cleared).
enum class object_file_change { added, removed };
void observe_object_files(object_file_change change, std::function<void(object_file)> f,
                          const zek::observers::token *token = nullptr);

// A symbol of the program's symbol tables; good until its object file
// goes.  The symbol tables' side converts it (symtab/symtab_handles.h).
class symbol_ref {
 public:
  symbol_ref() = default;

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const symbol_ref &) const = default;

  // The name as the source writes it, and the linkage name.
  const char *name() const;
  const char *linkage_name() const;
  type_ref type() const;
  // The file it is declared in (none when unknown) and the line (0).
  source_file file() const;
  unsigned line() const;
  // The object file that owns it.
  object_file owner() const;
  // The address class, as address_class_codes() numbers it.
  int address_class() const;
  bool is_argument() const;
  bool is_constant() const;
  bool is_function() const;
  bool is_variable() const;
  bool is_typedef() const;
  bool is_optimized_out() const;
  // Whether reading it needs a frame.
  bool needs_frame() const;
  // Whether a frame's argument and local lists show it: the classes whose
  // symbols have a value in the frame (statics, registers, arguments,
  // locals, computed locations), never types, labels or constants.
  bool listed_by_frames() const;
  // The name a frame listing prints it by.
  const char *print_name() const;
  // The language it was written in, and the one a frame listing shows it
  // in: the one the user chose when the choice is manual, else its own.
  const language_defn *language() const;
  const language_defn *listing_language() const;
  // The function whose code holds PC; none when no symbol covers it.
  static symbol_ref function_at(uint64_t pc);
  // Its value in FRAME (none: no frame), read in block B (none: the
  // frame's), a temporary of the command.
  value_ref value_in(frame_handle frame, block_ref b) const;
  // Its value read in block B, in the selected frame when it needs one.
  value_ref value_in_block(block_ref b) const;

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};

// One argument of a frame ready for printing (frame_handle::read_argument);
// never both a value and an error.  The value is a temporary of the
// command.
struct listed_argument {
  symbol_ref sym;
  value_ref val;
  std::string error;
  bool has_error = false;
  entry_value_form form = entry_value_form::plain;
};

// A block of a function's scope, or a file's static or global block;
// good until its object file goes.  The symbol tables' side converts it
// (symtab/symtab_handles.h).
class block_ref {
 public:
  block_ref() = default;
  // The innermost block of the code at PC; none when no symbols cover it.
  static block_ref at_pc(uint64_t pc);
  // The same, only when a unit with an object file covers PC.
  static block_ref with_symbols_at_pc(uint64_t pc);

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const block_ref &) const = default;

  uint64_t entry_pc() const;
  uint64_t end() const;
  // The function the block is the body of; none for an inner block.
  symbol_ref function() const;
  block_ref superblock() const;
  block_ref global_block() const;
  block_ref static_block() const;
  bool is_global() const;
  bool is_static() const;
  object_file owner() const;
  // The first symbol of the block itself named NAME.
  symbol_ref symbol_named(const char *name) const;
  // The variable NAME seen from the block, and the block it was found in.
  symbol_ref lookup_variable(const char *name, block_ref *found_in) const;
  // NAME of DOMAIN seen from the block (none: the global scope) in the
  // current language; *FIELD_OF_THIS tells whether it was found as a member
  // of this.
  symbol_ref lookup_in_language(const char *name, int domain, bool *field_of_this) const;

 private:
  friend struct handle_records;
  const void *entry_ = nullptr;
};

// A walk over a block's own symbols, held by value.
class block_symbol_walk {
 public:
  block_symbol_walk();
  explicit block_symbol_walk(block_ref b);
  // The next symbol; none at the end.
  symbol_ref next();

 private:
  block_ref block_;
  bool started_ = false;
  alignas(8) unsigned char iterator_[48];
};

// A row of a source file's line table (line 0 ends a sequence).
struct line_row {
  int line = 0;
  uint64_t pc = 0;
};
// The rows of a source file's line table, read in place; none when the
// file has no line table.
class line_table_rows {
 public:
  line_table_rows() = default;
  explicit line_table_rows(const linetable *table) : table_(table) {}
  explicit operator bool() const { return table_ != nullptr; }
  int size() const;
  line_row operator[](int index) const;

 private:
  const linetable *table_ = nullptr;
};

// The numbers scripts see for symbol domains and address classes.
struct symbol_code {
  const char *name;
  int value;
};
std::span<const symbol_code> symbol_domain_codes();
std::span<const symbol_code> address_class_codes();
// The domain of variables, functions and types, which lookups default to.
int variables_domain();

// NAME of global, or of file-static linkage, anywhere in the program.
symbol_ref lookup_global_symbol(const char *name, int domain);
symbol_ref lookup_static_symbol(const char *name, int domain);
// Every file's own file-static symbol NAME, in file order.
std::vector<symbol_ref> lookup_static_symbols(const char *name, int domain);
// The name of the code symbol at PC, demangled as "set print demangle"
// says; false when no symbol covers PC.
bool code_symbol_name_at(uint64_t pc, std::string *name);
// The functions whose names match REGEX in FILES (every file when none),
// as locations "break" reads: "FILE:NAME" for those with debug
// information, the bare name for the others, which come only when MINIMAL.
std::vector<std::string> function_locations_matching(const char *regex,
                                                     const std::vector<std::string> &files,
                                                     bool minimal);
// The name of the shared library of SPACE that holds PC; null for none.
const char *shared_library_at(program_space_handle space, uint64_t pc);

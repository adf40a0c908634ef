// A value of the program as the front ends hold it: one count of a
// debugger value, so that a script object or a variable object keeps it
// past the command that made it, and the settings one printing of it uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zek/api/types.h"
#include "zek/value_record/value_counted_ref.h"

struct htab;
struct value_print_options;
struct language_defn;
class arch_handle;
class ui_file;

// The switches of a printing that front ends read and change.
enum class print_flag {
  raw,
  pretty_arrays,
  pretty_structs,
  array_indexes,
  symbols,
  unions,
  deref_refs,
  actual_objects,
  static_members,
  summary,
  addresses,
};

// How one printing shows a value: a copy of the user's "set print"
// settings (or of the settings a printer was handed), changed as a front
// end asks.  Held by value, without allocating.
class print_settings {
 public:
  // The user's settings.
  print_settings();
  // A copy of OPTS, as a printer calling back into a front end has them.
  explicit print_settings(const value_print_options &opts);
  print_settings(const print_settings &other);
  print_settings &operator=(const print_settings &other);
  ~print_settings() = default;

  bool flag(print_flag which) const;
  print_settings &set(print_flag which, bool on);
  // Structures printed one member a line ("set print pretty"), as a
  // printer of children decides it: arrays by their own switch.
  bool pretty(bool is_array) const;
  unsigned max_elements() const;
  void set_max_elements(unsigned count);
  void set_repeat_threshold(unsigned count);
  int max_depth() const;
  void set_max_depth(int depth);
  // The print format letter (0: natural).
  void set_format(char format);

  const value_print_options &get() const;
  value_print_options &edit();

 private:
  alignas(8) unsigned char bytes_[96];
};

// One count of a debugger value; copies add a count, destruction drops
// it.  An empty reference holds none.  The layers beneath the interface
// make one from their record and read it back through
// zek/value/value_ref_record.h.  (zek/value/value_ops.h's function
// value_ref hides the class: a unit including it names the class in full,
// `class value_ref`, after that include.)
class value_ref {
 public:
  value_ref() = default;

  explicit operator bool() const { return static_cast<bool>(held_); }
  // The same value taken off the chain of the command's temporaries, with
  // the count the chain held, so that it outlives the command; this
  // reference keeps its own count.
  value_ref detached() const;
  // Drops the count; the reference is then empty.
  void reset() { held_.reset(); }

  // The static type.
  type_ref type() const;
  // Whether the contents are still to be read, and reading them.
  bool lazy() const;
  void fetch() const;
  bool optimized_out() const;
  // The address in the program the value lives at (0 when nowhere).
  uint64_t address() const;
  // A pointer to the value; raises when the value has no address.
  value_ref address_value() const;

  // Printed with SETTINGS in LANGUAGE (the current language when null),
  // RECURSE levels deep in an enclosing value.
  void print(ui_file *stream, const print_settings &settings,
             const language_defn *language = nullptr, int recurse = 0) const;
  std::string text(const print_settings &settings, const language_defn *language = nullptr) const;
  // Printed as "print" shows a value at top level.
  void print_top_level(ui_file *stream, const print_settings &settings) const;

  // The rest answers with values that are also temporaries of the command
  // (or raises the debugger's error), as the value layer's operations do.

  // The architecture it was made for.
  arch_handle arch() const;
  // The contents (read first when lazy), and whether LENGTH bytes of them
  // at OFFSET are all available.
  const unsigned char *contents() const;
  bool bytes_available(int64_t offset, int64_t length) const;
  // The part of type T at OFFSET bytes into it.
  value_ref component_at(type_ref t, int64_t offset) const;
  // As an integer, and as an address (for pointers, functions and
  // integers).
  int64_t as_integer() const;
  uint64_t as_address() const;
  // Its contents read as a pointer of its type.
  uint64_t contents_as_pointer() const;
  // Truth as scripts see it: a number or pointer is true when not zero,
  // anything else always.
  bool is_true() const;
  // As scripts read a number: an integer or pointer (a floating value
  // converted to ARCH's long long first), and whether its type is
  // unsigned; raises for other types.
  int64_t to_integer(arch_handle arch, bool *is_unsigned) const;
  double to_double() const;
  bool is_negative() const;

  value_ref duplicate() const;
  value_ref cast(type_ref t) const;
  value_ref dynamic_cast_to(type_ref t) const;
  value_ref reinterpret_cast_to(type_ref t) const;
  // The value a pointer points at, and the one a pointer or reference
  // names (an error for other types).
  value_ref dereference() const;
  value_ref referenced() const;
  // A reference to the value (an rvalue reference when RVALUE), and the
  // value as const.
  value_ref reference_to(bool rvalue) const;
  value_ref as_const() const;
  // The member NAME of a structure (through pointers), the member at
  // BITPOS of type T, the base class BASE the value (or what it points or
  // refers to) holds, and element INDEX of an array or pointer.
  value_ref member(const char *name) const;
  value_ref member_at(int64_t bitpos, type_ref t) const;
  value_ref base_class(type_ref base) const;
  value_ref element(const value_ref &index) const;
  // Whether the value (or what it points or refers to) is a structure or
  // union whose type is PARENT's, member by member.
  bool holds_fields_of(type_ref parent) const;
  // The run-time class of the C++ object it is, or points or refers to;
  // its static type when that is not known.
  type_ref dynamic_type() const;
  // Calls the function it is with ARGS.
  value_ref call(const std::vector<value_ref> &args) const;
  // Reads the string it is or points at: LENGTH elements (all up to the
  // first zero when negative); the element type in *CHAR_TYPE.
  void read_string(int64_t length, std::string *bytes, type_ref *char_type) const;
  // Where a lazy string of the value starts and its type: an array's own
  // elements (*LENGTH of them, -1: all; an array type cut to them), else
  // what a pointer points at, else the value's own place.
  uint64_t string_start(int64_t *length, type_ref *t) const;
  // Lets the value's types outlive OF: those it owns are copied out
  // through COPIED.
  void keep_types_past(object_file of, htab *copied) const;

  // ---- What the machine interface asks of values ----

  // The value of the whole expression TEXT (a temporary of the command),
  // and a value of only its type.
  static value_ref evaluate(const char *text);
  static value_ref evaluate_type(const char *text);
  // As an evaluated expression shows it (the user's settings), and as a
  // listing of arguments, locals or collected items does (on one line,
  // references followed, in LANGUAGE: the current one when null).
  std::string expression_text() const;
  std::string listed_text(const language_defn *language = nullptr) const;
  // Whether a listing of simple values shows it: no array, structure or
  // union.
  bool simple_listed() const;

 private:
  friend struct value_ref_access;
  explicit value_ref(value_counted_ref held) : held_(std::move(held)) {}
  value_counted_ref held_;
};

// The arithmetic scripts do on values: pointer arithmetic where one side is
// a pointer (a difference of pointers in ARCH's long), the user's
// operators for classes, the program's otherwise.
enum class value_operation {
  add,
  subtract,
  multiply,
  divide,
  remainder,
  power,
  left_shift,
  right_shift,
  bit_and,
  bit_or,
  bit_xor,
};
value_ref binary_operation(value_operation op, const value_ref &left, const value_ref &right,
                           arch_handle arch);
value_ref negated(const value_ref &v);
value_ref complemented(const value_ref &v);
bool value_less(const value_ref &left, const value_ref &right);
bool value_equal(const value_ref &left, const value_ref &right);

// Values made from host data, also temporaries of the command.
value_ref value_of_integer(type_ref t, int64_t number);
value_ref value_of_unsigned(type_ref t, uint64_t number);
value_ref value_of_double(type_ref t, double number);
value_ref value_of_chars(const char *bytes, int length, type_ref char_type);
// A value of type T holding the first bytes of BYTES, which has at least
// the type's size.
value_ref value_of_bytes(type_ref t, const unsigned char *bytes);
// A lazy value of type T at ADDRESS, and a pointer of type T to ADDRESS.
value_ref value_at(type_ref t, uint64_t address);
value_ref pointer_value(type_ref t, uint64_t address);

// A command's temporaries: the values made while one lives go when it
// ends (unless kept).
class value_scope {
 public:
  value_scope();
  ~value_scope();
  value_scope(const value_scope &) = delete;
  value_scope &operator=(const value_scope &) = delete;

 private:
  // The chain's last value when the scope began: compared with the
  // chain's entries, never followed.
  const void *mark_;
};

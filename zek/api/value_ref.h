// A value of the program as the front ends hold it: one count of a
// debugger value, so that a script object or a variable object keeps it
// past the command that made it, and the settings one printing of it uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zek/api/types.h"

struct htab;
struct value;
struct value_print_options;
struct language_defn;
class arch_handle;
class zekarch;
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
// it.  An empty reference holds none.  (A unit that also includes
// zek/value/value_ops.h includes it first: its function value_ref would
// otherwise hide this class's constructors.)
class value_ref {
 public:
  value_ref() = default;
  // A new count of V.
  static value_ref counted(value *v);
  // Takes V off the chain of the command's temporaries, with the count
  // the chain held: the value outlives the command.
  static value_ref kept(value *v);
  value_ref(const value_ref &other);
  value_ref(value_ref &&other) noexcept : value_(other.value_) { other.value_ = nullptr; }
  value_ref &operator=(const value_ref &other);
  value_ref &operator=(value_ref &&other) noexcept;
  ~value_ref();

  explicit operator bool() const { return value_ != nullptr; }
  value *get() const { return value_; }
  // The same value taken off the chain of the command's temporaries, as
  // kept() takes it; this reference keeps its own count.
  value_ref detached() const;
  // Gives up the count without dropping it.
  value *release();
  // Drops the count; the reference is then empty.
  void reset();

  // The static type.
  type_ref type() const;
  // Whether the contents are still to be read, and reading them.
  bool lazy() const;
  void fetch() const;
  bool optimized_out() const;
  // The address in the program the value lives at (0 when nowhere).
  uint64_t address() const;
  // A pointer to the value (a temporary of the command); raises when the
  // value has no address.
  value *address_value() const;

  // Printed with SETTINGS in LANGUAGE (the current language when null),
  // RECURSE levels deep in an enclosing value.
  void print(ui_file *stream, const print_settings &settings,
             const language_defn *language = nullptr, int recurse = 0) const;
  std::string text(const print_settings &settings, const language_defn *language = nullptr) const;
  // Printed as "print" shows a value at top level.
  void print_top_level(ui_file *stream, const print_settings &settings) const;

  // The rest answers with values that are temporaries of the command (or
  // raises the debugger's error), as the value layer's operations do.

  // The architecture it was made for.
  arch_handle arch() const;
  // The contents (read first when lazy), and whether LENGTH bytes of them
  // at OFFSET are all available.
  const unsigned char *contents() const;
  bool bytes_available(int64_t offset, int64_t length) const;
  // The part of type T at OFFSET bytes into it.
  value *component_at(type_ref t, int64_t offset) const;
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

  value *duplicate() const;
  value *cast(type_ref t) const;
  value *dynamic_cast_to(type_ref t) const;
  value *reinterpret_cast_to(type_ref t) const;
  // The value a pointer points at, and the one a pointer or reference
  // names (an error for other types).
  value *dereference() const;
  value *referenced() const;
  // A reference to the value (an rvalue reference when RVALUE), and the
  // value as const.
  value *reference_to(bool rvalue) const;
  value *as_const() const;
  // The member NAME of a structure (through pointers), the member at
  // BITPOS of type T, the base class BASE the value (or what it points or
  // refers to) holds, and element INDEX of an array or pointer.
  value *member(const char *name) const;
  value *member_at(int64_t bitpos, type_ref t) const;
  value *base_class(type_ref base) const;
  value *element(value *index) const;
  // Whether the value (or what it points or refers to) is a structure or
  // union whose type is PARENT's, member by member.
  bool holds_fields_of(type_ref parent) const;
  // The run-time class of the C++ object it is, or points or refers to;
  // its static type when that is not known.
  type_ref dynamic_type() const;
  // Calls the function it is with ARGS.
  value *call(const std::vector<value *> &args) const;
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
  explicit value_ref(value *v) : value_(v) {}
  value *value_ = nullptr;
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
value *binary_operation(value_operation op, value *left, value *right, arch_handle arch);
value *negated(value *v);
value *complemented(value *v);
bool value_less(value *left, value *right);
bool value_equal(value *left, value *right);

// Values made from host data, temporaries of the command.
value *value_of_integer(type_ref t, int64_t number);
value *value_of_unsigned(type_ref t, uint64_t number);
value *value_of_double(type_ref t, double number);
value *value_of_chars(const char *bytes, int length, type_ref char_type);
// A value of type T holding the first bytes of BYTES, which has at least
// the type's size.
value *value_of_bytes(type_ref t, const unsigned char *bytes);
// A lazy value of type T at ADDRESS, and a pointer of type T to ADDRESS.
value *value_at(type_ref t, uint64_t address);
value *pointer_value(type_ref t, uint64_t address);

// A command's temporaries: the values made while one lives go when it
// ends (unless kept).
class value_scope {
 public:
  value_scope();
  ~value_scope();
  value_scope(const value_scope &) = delete;
  value_scope &operator=(const value_scope &) = delete;

 private:
  value *mark_;
};

// A value of the program as the front ends hold it: one count of a
// debugger value, so that a script object or a variable object keeps it
// past the command that made it, and the settings one printing of it uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "zek/api/types.h"

struct value;
struct value_print_options;
struct language_defn;
class ui_file;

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

  // Printed with SETTINGS in LANGUAGE (the current language when null).
  void print(ui_file *stream, const print_settings &settings,
             const language_defn *language = nullptr) const;
  std::string text(const print_settings &settings, const language_defn *language = nullptr) const;

  // ---- What the machine interface asks of values ----

  // The value of the whole expression TEXT (a temporary of the command),
  // and a value of only its type.
  static value_ref evaluate(const char *text);
  static value_ref evaluate_type(const char *text);
  uint64_t as_address() const;
  int64_t as_integer() const;
  // As an evaluated expression shows it (the user's settings), and as a
  // listing of arguments, locals or collected items does (on one line,
  // references followed).
  std::string expression_text() const;
  std::string listed_text() const;
  // Whether a listing of simple values shows it: no array, structure or
  // union.
  bool simple_listed() const;

 private:
  explicit value_ref(value *v) : value_(v) {}
  value *value_ = nullptr;
};

// ---- For the machine interface: a command's temporaries ----

// The values made while one lives go when it ends.
class value_scope {
 public:
  value_scope();
  ~value_scope();
  value_scope(const value_scope &) = delete;
  value_scope &operator=(const value_scope &) = delete;

 private:
  value *mark_;
};

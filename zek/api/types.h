// A type of the program as the front ends hold it: an opaque entry with the
// questions they ask of it.  Types live as long as their object file (or
// their architecture, for the built-in ones and the copies made when an
// object file goes).
#pragma once

#include <cstdint>
#include <string>

#include "zek/api/handle_records.h"

struct htab;
struct language_defn;
class arch_handle;
struct type;
class value_ref;
class block_ref;
class object_file;
class symbol_ref;

// What kind of type it is; the numbers are the ones scripts see.
enum class type_kind : int {
  bitstring = -1,
  undefined = 0,
  pointer,
  array,
  structure,
  union_,
  enumeration,
  flags,
  function,
  integer,
  floating,
  void_,
  set,
  range,
  string,
  error,
  method,
  method_pointer,
  member_pointer,
  reference,
  rvalue_reference,
  character,
  boolean,
  complex,
  typedef_,
  namespace_,
  decimal_float,
  module,
  internal_function,
  xmethod,
};

// A field of a structure, union or enumeration (or a parameter of a
// function type); the name is null or empty when it has none.
struct type_member {
  const char *name = nullptr;
  bool is_static = false;
  bool artificial = false;
  bool is_base_class = false;
  int64_t position = 0;  // an enumerator's value, else the bit position
  int bit_size = 0;
};

class type_ref {
 public:
  type_ref() = default;

  explicit operator bool() const { return entry_ != nullptr; }
  // The same type object (alike() tells the same type seen through
  // typedefs).
  bool operator==(const type_ref &) const = default;

  type_kind kind() const;
  // The same type, seen through typedefs and equal names; and equal in
  // every part, member by member.
  bool alike(type_ref other) const;
  bool equals_deeply(type_ref other) const;
  // The name the type has; null for an unnamed one.
  const char *name() const;
  // The size in bytes, typedefs resolved (which may read debug information).
  uint64_t size() const;
  // The size in bytes as it stands, nothing resolved.
  uint64_t length() const;
  // The alignment in bytes (0: unknown); raises on damaged information.
  unsigned alignment() const;
  bool is_unsigned() const;
  bool is_const() const;
  bool is_volatile() const;
  // Whether only its name is known so far (a declaration).
  bool is_stub() const;
  // The architecture it belongs to.
  arch_handle arch() const;
  // Whether an object file owns it (else its architecture), and which.
  bool owned_by_object_file() const;
  object_file owner() const;
  // The type, owned by OF, copied into its architecture's storage through
  // COPIED (object_file::new_type_copy_table()), so that it outlives OF.
  type_ref copied_out_of(object_file of, htab *copied) const;
  // The type with every typedef at its top resolved.
  type_ref strip_typedefs() const;
  // The type as the current language writes it, and as it declares it
  // without typedef tables or extension printers (empty when the language
  // prints no types).
  std::string text() const;
  std::string raw_text() const;
  // Whether a listing of simple values shows a value of it: anything but
  // arrays, structures and unions, seen through typedefs.
  bool simple_listed() const;
  // The annotation that an argument's value of this type follows.
  void annotate_argument_value() const;

  // What it points or refers to, its elements' type, or its return type;
  // none for others.
  type_ref target() const;
  // The bounds of the range it is, or of its index range (an array or a
  // string); false when it has none.
  bool range_bounds(int64_t *low, int64_t *high) const;

  // Types made from it.
  type_ref with_qualifiers(bool is_const, bool is_volatile) const;
  type_ref pointer() const;
  type_ref reference() const;
  type_ref rvalue_reference() const;
  // An array [LOW, HIGH] of it (a vector when VECTOR); the check errors
  // when such an array's size in bytes does not fit in 64 bits.
  type_ref array(int64_t low, int64_t high, bool vector) const;
  void check_array_size(int64_t low, int64_t high) const;
  // The bounds of the array it is; false when they are not known.
  bool array_bounds(int64_t *low, int64_t *high) const;
  // A new value of the type, and one that is optimized out; temporaries
  // of the command.
  value_ref new_value() const;
  value_ref optimized_out_value() const;

  // Fields (of a structure, union or enumeration) and their types (none
  // when a field has none).
  int field_count() const;
  type_member field(int index) const;
  type_ref field_type(int index) const;
  // The template arguments its debug information lists (none: read them
  // from its name).
  int template_argument_count() const;
  symbol_ref template_argument(int index) const;

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};

// ARCH's built-in types that front ends make values of.
enum class builtin_kind { character, long_, long_long, unsigned_long_long, double_ };
type_ref arch_builtin_type(arch_handle arch, builtin_kind kind);

// The type NAME names ("struct X", "union X", "enum X" or a plain name) in
// block B (none: the global scope) of LANGUAGE; raises when there is none.
type_ref type_named(const char *name, block_ref b, const language_defn *language);

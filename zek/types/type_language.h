// What the type system asks of the languages above it: whether the current
// language keeps a dynamic record's declared length, and the size of a
// pointer to a method under the C++ ABI.  The language table installs its
// answers once at load (zek/lang); until then each ask says what is missing.
#pragma once

struct type;

class type_language {
 public:
  virtual ~type_language() = default;
  // Whether a resolved dynamic record keeps its declared length rather than
  // the extent of its fields (Fortran's derived types do).
  virtual bool keeps_declared_record_length();
  // The byte size of a pointer to the method, or 0 when the ABI has none.
  virtual int method_pointer_size(type *method);
};

// The languages' answers, installed once at load; not session state.
void install_type_language(type_language &answers);
type_language &type_language_hooks();

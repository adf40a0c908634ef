// The languages' answers to the type system: see type_language.h.
#include "zek/types/type_language.h"

#include "zeksupport/errors.h"

namespace {

[[noreturn]] void missing(const char *what) {
  raise_error("%s is not supported by this build.", what);
}

type_language &fallback() {
  static type_language none;
  return none;
}

// Installed once at load, before any command runs; not session state.
type_language *&installed() {
  static type_language *answers = &fallback();
  return answers;
}

}  // namespace

bool type_language::keeps_declared_record_length() { missing("The language table"); }
int type_language::method_pointer_size(type *) { missing("The C++ ABI"); }

void install_type_language(type_language &answers) { installed() = &answers; }
type_language &type_languages() { return *installed(); }

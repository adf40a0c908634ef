// Fuzz entry point for the demanglers: every input goes through the
// Itanium, Java, D, Rust and Ada decoders with explicit style bits, so the
// process-wide current style is never touched.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "libmoru/demangle.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

void consume(char *text) { std::free(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The demanglers read NUL-terminated names; an embedded NUL just ends one.
  std::string name(reinterpret_cast<const char *>(data), size);
  const char *mangled = name.c_str();

  consume(demangle_itanium_name(mangled, DEMANGLE_PARAMS));
  consume(demangle_itanium_name(mangled, DEMANGLE_PARAMS | DEMANGLE_TYPES | DEMANGLE_VERBOSE));
  consume(demangle_itanium_name(mangled, DEMANGLE_RET_DROP));
  consume(demangle_java_name(mangled));
  consume(demangle_by_style(mangled, DEMANGLE_PARAMS | DEMANGLE_AUTO));
  consume(demangle_by_style(mangled, DEMANGLE_RUST));
  consume(demangle_d_symbol(mangled, 0));
  consume(decode_ada_name(mangled, 0));

  if (is_rust_legacy_symbol(mangled)) {
    std::string copy = name;
    unescape_rust_symbol(copy.data());
  }
  return 0;
}

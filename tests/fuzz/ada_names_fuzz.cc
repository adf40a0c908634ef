// Fuzz entry point for the Ada name functions over arbitrary bytes: the
// decoder, the encoder (errors reported and not), the suffix and field
// tests, enumeration-literal display, discriminant names and renamings.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/ada/ada_names.h"
#include "zeksupport/common_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  const char *name = text.c_str();
  std::string decoded = ada_decode_name(name);
  if (decoded.size() > 2 * text.size() + 2) __builtin_trap();
  ada_encode_name(name, false);
  try {
    ada_encode_strict(decoded.c_str());
  } catch (const zek_exception_error &) {
  }
  ada_is_ignorable_suffix(name);
  ada_enumeral_display_name(name);
  ada_discriminant_name_of_variant_name(name);
  ada_field_name_matches(name, "x");
  size_t length = text.size();
  ada_strip_numeric_suffix(name, &length);
  if (length > text.size()) __builtin_trap();
  const char *entity = nullptr, *expression = nullptr;
  int entity_length = 0;
  ada_parse_renaming_name(name, &entity, &entity_length, &expression);
  return 0;
}

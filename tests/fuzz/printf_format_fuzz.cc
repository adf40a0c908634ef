// Fuzz entry point for the printf format parser: the first byte chooses the
// debugger's extensions, the rest is the format.  Every piece the parser
// accepts must be printable by the C library with an argument of its class.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/format.h"

namespace {

// The C library knows these length modifiers only in their integer or
// floating forms; pieces that keep them as written are not printed.  Nor
// are pieces with a width or precision past a page: the parser takes any
// digits, and the C library would spend seconds writing the padding.
bool printable(const printf_piece &piece) {
  unsigned long number = 0;
  for (const char *p = piece.string; *p; ++p) {
    if (*p == 'H' || *p == 'D' || *p == 'I' || (*p == 'z' && piece.argclass != size_arg))
      return false;
    number = (*p >= '0' && *p <= '9') ? number * 10 + static_cast<unsigned long>(*p - '0') : 0;
    if (number > 4096) return false;
  }
  return true;
}

template <typename T>
void print(const printf_piece &piece, T value) {
  char buf[64];
  int w = 3, prec = 2;
  // Pieces are formats by construction; this is what the fuzzer checks.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  if (piece.n_int_args == 0)
    std::snprintf(buf, sizeof buf, piece.string, value);
  else if (piece.n_int_args == 1)
    std::snprintf(buf, sizeof buf, piece.string, w, value);
  else
    std::snprintf(buf, sizeof buf, piece.string, w, prec, value);
#pragma GCC diagnostic pop
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  bool extensions = data[0] & 1;
  std::string format(reinterpret_cast<const char *>(data + 1), size - 1);
  const char *text = format.c_str();
  try {
    printf_pieces pieces(&text, extensions);
    for (const printf_piece &piece : pieces) {
      if (!printable(piece)) continue;
      switch (piece.argclass) {
        case literal_text: {
          char buf[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
          std::snprintf(buf, sizeof buf, piece.string);
#pragma GCC diagnostic pop
          break;
        }
        case int_arg:
          print(piece, 7);
          break;
        case long_arg:
          print(piece, 7L);
          break;
        case long_long_arg:
          print(piece, 7LL);
          break;
        case size_arg:
          print(piece, size_t(7));
          break;
        case pointer_arg:
          print(piece, static_cast<void *>(nullptr));
          break;
        case string_arg:
        case wide_string_arg:
        case wide_char_arg:
          print(piece, "s");
          break;
        case double_arg:
          print(piece, 1.5);
          break;
        case long_double_arg:
          print(piece, 1.5L);
          break;
        default:
          break;
      }
    }
  } catch (const zek_exception_error &) {
    // A rejected format is a clean result.
  }
  return 0;
}

// The byte format of IEEE-695 debugging records, shared by the reader
// (ieee_reader.cc) and the writer (ieee_writer.cc): record and block codes,
// the built-in type numbers, and the encodings of numbers and names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "vof/support/bytes.h"

// Record codes; ATN and ASN are two bytes, the second always 0xCE.
enum : uint8_t {
  IEEE_NN = 0xF0,
  IEEE_ATN_FIRST = 0xF1,
  IEEE_TY = 0xF2,
  IEEE_BB = 0xF8,
  IEEE_BE = 0xF9,
  IEEE_ASN_FIRST = 0xE2,
  IEEE_CE = 0xCE,
  IEEE_SECTION_ADDRESS = 0xD2,
  IEEE_OP_PLUS = 0xA5,
  IEEE_OP_MINUS = 0xA6,
  IEEE_COMMA = 0x90,
  IEEE_NAME_LENGTH_1 = 0xDE,
  IEEE_NAME_LENGTH_2 = 0xDF,
};
inline constexpr uint16_t IEEE_ATN = 0xF1CE;
inline constexpr uint16_t IEEE_ASN = 0xE2CE;

// First indices of records: names below 32 and types below 256 are not records.
inline constexpr uint64_t IEEE_FIRST_NAME_INDEX = 32;
inline constexpr uint64_t IEEE_FIRST_TYPE_INDEX = 256;

// Block kinds of BB records; 0x86 marks a lexical block on the reader's stack.
enum : unsigned {
  IEEE_BB_LOCAL_TYPES = 1,
  IEEE_BB_GLOBAL_TYPES = 2,
  IEEE_BB_MODULE = 3,
  IEEE_BB_GLOBAL_FUNCTION = 4,
  IEEE_BB_SOURCE_FILE = 5,
  IEEE_BB_LOCAL_FUNCTION = 6,
  IEEE_BB_ASM_MODULE = 10,
  IEEE_BB_SECTION_RANGE = 11,
  IEEE_BB_LEXICAL_BLOCK = 0x86,
};

// Miscellaneous records of this kind carry C++ information.
inline constexpr uint64_t IEEE_MISC_CXX = 80;
inline constexpr const char *IEEE_CXX_BLOCK_NAME = "__XRYCPP";

// Built-in types, indices 0 to 24 (25 is BCD float, unsupported); index
// 32 + i is a pointer to built-in i.
inline constexpr unsigned BUILTIN_TYPE_COUNT = 60;
enum class ieee_builtin_kind : uint8_t { none, void_type, int_type, float_type, string_type };
struct ieee_builtin_info {
  const char *name;
  ieee_builtin_kind kind;
  uint8_t size;
  bool is_unsigned;
};
inline constexpr ieee_builtin_info ieee_builtin_types[25] = {
    {nullptr, ieee_builtin_kind::void_type, 0, false},
    {"void", ieee_builtin_kind::void_type, 0, false},
    {"signed char", ieee_builtin_kind::int_type, 1, false},
    {"unsigned char", ieee_builtin_kind::int_type, 1, true},
    {"signed short int", ieee_builtin_kind::int_type, 2, false},
    {"unsigned short int", ieee_builtin_kind::int_type, 2, true},
    {"signed long", ieee_builtin_kind::int_type, 4, false},
    {"unsigned long", ieee_builtin_kind::int_type, 4, true},
    {"signed long long", ieee_builtin_kind::int_type, 8, false},
    {"unsigned long long", ieee_builtin_kind::int_type, 8, true},
    {"float", ieee_builtin_kind::float_type, 4, false},
    {"double", ieee_builtin_kind::float_type, 8, false},
    {"long double", ieee_builtin_kind::float_type, 12, false},
    {"long long double", ieee_builtin_kind::float_type, 16, false},
    {"QUOTED STRING", ieee_builtin_kind::string_type, 0, false},
    {"instruction address", ieee_builtin_kind::int_type, 4, true},
    {"int", ieee_builtin_kind::int_type, 4, false},
    {"unsigned", ieee_builtin_kind::int_type, 4, true},
    {"unsigned int", ieee_builtin_kind::int_type, 4, true},
    {"char", ieee_builtin_kind::int_type, 1, false},
    {"long", ieee_builtin_kind::int_type, 4, false},
    {"short", ieee_builtin_kind::int_type, 2, false},
    {"unsigned short", ieee_builtin_kind::int_type, 2, true},
    {"short int", ieee_builtin_kind::int_type, 2, false},
    {"signed short", ieee_builtin_kind::int_type, 2, false},
};
inline constexpr unsigned IEEE_BUILTIN_BCD_FLOAT = 25;
inline constexpr unsigned IEEE_BUILTIN_INT = 16;
inline constexpr unsigned IEEE_BUILTIN_CHAR = 19;
inline constexpr unsigned IEEE_BUILTIN_POINTER = 32;

// Member and base-class flags of C++ records.
enum : unsigned {
  IEEE_CXX_VISIBILITY_MASK = 0x03,
  IEEE_CXX_STATIC = 0x04,
  IEEE_CXX_FRIEND = 0x10,
  IEEE_CXX_CONST = 0x20,
  IEEE_CXX_VOLATILE = 0x40,
  IEEE_CXX_BASE_PRIVATE = 0x01,
  IEEE_CXX_BASE_VIRTUAL = 0x02,
};

// Encodings.  A number up to 0x7F is its own byte, else 0x80 + n and n
// big-endian bytes; a name is its length (one byte up to 127, 0xDE and a
// byte, 0xDF and two bytes) and its text.
void ieee_encode_number(std::vector<uint8_t> &out, uint64_t value);
// False, after "IEEE string length overflow: %u" on standard error, for a
// name longer than 65535 bytes.
[[nodiscard]] bool ieee_encode_name(std::vector<uint8_t> &out, std::string_view name);

// Decoding through the bounded cursor.  `end_of_data` means the encoding
// runs past the view; `absent` that the first byte is not of the kind (the
// cursor is left on it).  The cursor's sticky error is never set.
enum class ieee_decode { ok, absent, end_of_data };
ieee_decode ieee_decode_number(vof_cursor &in, uint64_t *value);
ieee_decode ieee_decode_name(vof_cursor &in, std::string_view *name);
// The next byte without moving; false at the end of the view.
bool ieee_peek_byte(const vof_cursor &in, uint8_t *byte);

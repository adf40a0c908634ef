// The C family's element evaluator: string and character literals have
// their escapes converted and their text put into the target character
// set of their kind; everything else goes to the standard evaluator.
#include "zek/value/c_eval.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "libmoru/c_escape.h"
#include "zek/arch/arch.h"
#include "zek/inferior/target_access.h"
#include "zek/value/c_chars.h"
#include "zek/value/charset.h"
#include "zek/types/language_record.h"
#include "zek/types/type_print.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/c-lang";

namespace {

// What the lexer left escaped: hex, octal and universal escapes and the
// doubled backslash.
constexpr c_escape_rules evaluator_escapes = {
    .control_letters = "",
    .octal_digits = 3,
    .octal_takes_8_9 = false,
    .hex = true,
    .hex_upper_x = false,
    .universal = true,
    .value_bits = 64,
};

// Appends the text of one literal piece, escapes converted, to OUTPUT.
void convert_piece(const char *text, int length, type *element_type, const char *dest_charset,
                   std::string *output) {
  const char *host = current_host_charset();
  const size_t width = TYPE_LENGTH(check_typedef(element_type));
  const char *p = text;
  const char *end = text + length;
  while (p < end) {
    const char *run = p;
    while (p < end && *p != '\\') ++p;
    if (p > run)
      convert_string_encoding(host, dest_charset, reinterpret_cast<const unsigned char *>(run),
                              static_cast<size_t>(p - run), 1, output, translit_none);
    if (p >= end) break;
    ++p;  // the backslash
    const c_escape e = decode_c_escape(p, end, evaluator_escapes);
    switch (e.kind) {
      case c_escape_kind::end:
        raise_error("Malformed escape sequence");
      case c_escape_kind::hex:
      case c_escape_kind::octal: {
        if (e.digits == 0) raise_error("\\x used with no following hex digits.");
        std::string packed(width, '\0');
        pack_as_unsigned_longest(reinterpret_cast<zek_byte *>(packed.data()), element_type,
                                 e.value);
        output->append(packed);
        break;
      }
      case c_escape_kind::universal: {
        if (e.digits == 0) raise_error("\\u used with no following hex digits");
        const auto code = static_cast<uint32_t>(e.value);
        unsigned char be[4] = {
            static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
            static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
        convert_string_encoding("UTF-32BE", dest_charset, be, 4, 4, output, translit_none);
        break;
      }
      case c_escape_kind::control:
      case c_escape_kind::other:
        if (e.letter == '\\') {
          output->push_back('\\');
        } else {
          // Not an escape this layer converts: the backslash goes with the text.
          convert_string_encoding(host, dest_charset,
                                  reinterpret_cast<const unsigned char *>(p - 1), 2, 1, output,
                                  translit_none);
        }
        break;
    }
    p = e.next;
  }
}

// A typedef of the name, else the language's primitive type of that name
// (symbol lookup finds those as symbols once symbol tables exist).
type *named_character_type(const language_defn *lang, zekarch *arch, const char *name) {
  if (type *t = find_type_by_name(lang, name, nullptr, 1)) return t;
  if (type *t = language_primitive_type_by_name(lang, arch, name)) return t;
  raise_error("No type named %s.", name);
}

value *evaluate_string(type *expect_type, expression *exp, int *pos, noside mode) {
  const int pc = *pos;
  const int len = static_cast<int>(exp->elts[pc + 1].longconst);
  const int payload = bytes_to_exp_elem(len + 1);
  *pos += 4 + payload;
  const int payload_end = pc + 2 + payload;
  auto kind = static_cast<c_string_kind>(exp->elts[pc + 2].longconst);
  const language_defn *lang = exp->language;

  type *element_type;
  switch (kind & ~C_CHAR) {
    case C_STRING:
      element_type = language_string_char_type_for(lang, exp->arch);
      break;
    case C_WIDE_STRING:
      element_type = named_character_type(lang, exp->arch, "wchar_t");
      break;
    case C_STRING_16:
      element_type = named_character_type(lang, exp->arch, "char16_t");
      break;
    case C_STRING_32:
      element_type = named_character_type(lang, exp->arch, "char32_t");
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "unhandled c_string_type");
  }
  check_typedef(element_type);

  bool fit_expected = false;
  if (expect_type) {
    type *et = check_typedef(expect_type);
    if (TYPE_CODE(et) == TYPE_CODE_ARRAY && TYPE_TARGET_TYPE(et)) {
      type *elt = check_typedef(TYPE_TARGET_TYPE(et));
      if (TYPE_CODE(elt) == TYPE_CODE_INT || TYPE_CODE(elt) == TYPE_CODE_CHAR) {
        element_type = elt;
        fit_expected = true;
      }
    }
  }

  const char *dest_charset = charset_for_c_string_kind(kind, exp->arch);
  std::string bytes;
  for (int at = pc + 3; at < payload_end;) {
    int piece_length = static_cast<int>(exp->elts[at].longconst);
    int piece_elts = bytes_to_exp_elem(piece_length);
    if (piece_length < 0 || at + 1 + piece_elts > payload_end) raise_error("Invalid expression");
    convert_piece(exp->elts[at + 1].string, piece_length, element_type, dest_charset, &bytes);
    at += 1 + piece_elts;
  }

  const uint64_t width = TYPE_LENGTH(element_type);
  if (mode == NOSIDE_SKIP) {
    if (expect_type) return value_zeroed(expect_type, not_lval);
    if (kind & C_CHAR) return value_zeroed(element_type, not_lval);
    return value_from_char_array("", 0, element_type);
  }

  if (kind & C_CHAR) {
    if (bytes.size() != width)
      raise_error("Could not convert character constant to target character set");
    return value_from_integer(
        element_type,
        unpack_as_longest(element_type, reinterpret_cast<const zek_byte *>(bytes.data())));
  }

  bytes.append(width, '\0');
  if (width == 0 || bytes.size() % width != 0)
    raise_error("Could not convert character constant to target character set");
  if (fit_expected) {
    type *et = check_typedef(expect_type);
    int64_t low, high;
    if (discrete_type_bounds(TYPE_INDEX_TYPE(et), &low, &high) < 0) {
      low = 0;
      high = static_cast<int64_t>(TYPE_LENGTH(et) / width) - 1;
    }
    uint64_t count = bytes.size() / width;
    if (high < low || count > static_cast<uint64_t>(high - low + 1) ||
        bytes.size() > TYPE_LENGTH(et))
      raise_error("Too many array elements");
    value *result = value_zeroed(expect_type, not_lval);
    std::memcpy(value_get_writable_contents(result), bytes.data(), bytes.size());
    return result;
  }
  return value_from_char_array(bytes.data(), static_cast<int>(bytes.size()), element_type);
}

}  // namespace

value *c_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode) {
  if (exp->elts[*pos].opcode == OP_STRING) return evaluate_string(expect_type, exp, pos, mode);
  return evaluate_subexp_standard(expect_type, exp, pos, mode);
}

void c_read_string(value *val, std::unique_ptr<zek_byte[]> *buffer, int *length, type **char_type,
                   const char **charset) {
  type *t = check_typedef(value_type(val));
  type *element = TYPE_CODE(t) == TYPE_CODE_ARRAY || TYPE_CODE(t) == TYPE_CODE_PTR
                      ? TYPE_TARGET_TYPE(t)
                      : nullptr;
  if (!element || !c_textual_element_type(element, 0)) {
    std::string name = type_as_string(value_type(val));
    if (name.empty()) raise_error("Trying to read string with inappropriate type.");
    raise_error("Trying to read string with inappropriate type `%s'.", name.c_str());
  }
  zekarch *arch = get_type_arch(t);
  c_char_kind_of(element, arch, charset);
  const int width = static_cast<int>(TYPE_LENGTH(check_typedef(element)));
  if (width <= 0) raise_error("Trying to read string with inappropriate type.");
  const bool is_array = TYPE_CODE(t) == TYPE_CODE_ARRAY;

  // An array of known bounds limits the fetch.
  unsigned fetchlimit = UINT_MAX;
  int64_t low, high;
  if (is_array && TYPE_NFIELDS(t) == 1 &&
      discrete_type_bounds(TYPE_INDEX_TYPE(t), &low, &high) >= 0)
    fetchlimit =
        high < low ? 0 : static_cast<unsigned>(std::min<int64_t>(high - low + 1, UINT_MAX - 1));

  const int wanted = *length;
  const lval_type where = value_lval_const(val);
  const bool not_in_target = where == not_lval || where == lval_internalvar;
  if ((not_in_target || is_array) && fetchlimit != UINT_MAX &&
      (wanted < 0 || static_cast<unsigned>(wanted) <= fetchlimit)) {
    const zek_byte *contents = value_get_contents(val);
    const int byte_order = type_byte_order(element);
    unsigned count;
    if (wanted >= 0) {
      count = static_cast<unsigned>(wanted);
    } else {
      for (count = 0; count < fetchlimit; ++count)
        if (bytes_to_unsigned_integer(contents + static_cast<size_t>(count) * width,
                                      static_cast<size_t>(width), byte_order) == 0)
          break;
    }
    size_t bytes = static_cast<size_t>(count) * static_cast<size_t>(width);
    if (bytes > TYPE_LENGTH(t)) bytes = TYPE_LENGTH(t) / static_cast<size_t>(width) * width;
    buffer->reset(new zek_byte[bytes + 1]());
    std::memcpy(buffer->get(), contents, bytes);
    *length = static_cast<int>(bytes / static_cast<size_t>(width));
  } else {
    CORE_ADDR addr;
    if (is_array) {
      if (where != lval_memory)
        raise_error("Attempt to take address of value not located in memory.");
      addr = value_address(val);
    } else {
      addr = value_to_address(val);
    }
    if (wanted > 0) fetchlimit = UINT_MAX;
    int bytes_read = 0;
    int err = read_string_from_memory(addr, wanted, width, fetchlimit, type_byte_order(element),
                                      buffer, &bytes_read);
    if (err != 0)
      raise_memory_error(static_cast<target_xfer_status>(err),
                         addr + static_cast<CORE_ADDR>(bytes_read));
    *length = bytes_read / width;
  }

  // The terminator of a string read to its end is not part of it.
  if (wanted == -1 && *length > 0 &&
      bytes_to_unsigned_integer(buffer->get() + static_cast<size_t>(*length - 1) * width,
                                static_cast<size_t>(width), type_byte_order(element)) == 0)
    --*length;
  *char_type = element;
}

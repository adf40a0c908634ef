// C character kinds and their character sets, the literal printers of the
// C family's language records, and the textual-type tests the value
// printer and the string reader share.
#include "zek/value/c_chars.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/value/charset.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/c-lang";

namespace {

// Typedef chains come from debug information; a chain longer than this
// has come back on itself.
constexpr int max_typedef_steps = 256;

// The next step down a typedef chain, or null at its end.
type *peel_typedef(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_TYPEDEF) return nullptr;
  type *resolved = check_typedef(t);
  type *target = TYPE_TARGET_TYPE(t);
  return target != nullptr ? target : (resolved != t ? resolved : nullptr);
}

bool named_wide_kind(const char *name, c_string_kind *kind) {
  // The first letter settles the names of most types asked about.
  if (name[0] != 'w' && name[0] != 'c') return false;
  if (std::strcmp(name, "wchar_t") == 0)
    *kind = C_WIDE_CHAR;
  else if (std::strcmp(name, "char16_t") == 0)
    *kind = C_CHAR_16;
  else if (std::strcmp(name, "char32_t") == 0)
    *kind = C_CHAR_32;
  else
    return false;
  return true;
}

}  // namespace

c_string_kind c_char_kind_of(type *elttype, zekarch *arch, const char **charset) {
  c_string_kind kind = C_CHAR;
  type *t = elttype;
  for (int step = 0; t != nullptr && step < max_typedef_steps; ++step) {
    const char *name = TYPE_NAME(t);
    if (TYPE_CODE(t) == TYPE_CODE_CHAR || name == nullptr) break;
    if (named_wide_kind(name, &kind)) break;
    t = peel_typedef(t);
  }
  if (charset != nullptr) *charset = charset_for_c_string_kind(kind, arch);
  return kind;
}

const char *charset_for_c_string_kind(c_string_kind kind, zekarch *arch) {
  bool little = arch != nullptr && zekarch_byte_order_of(arch) == ZEKARCH_LITTLE;
  switch (kind & ~C_CHAR) {
    case C_STRING:
      return current_target_charset(arch);
    case C_WIDE_STRING:
      return current_target_wide_charset(arch);
    case C_STRING_16:
      return little ? "UTF-16LE" : "UTF-16BE";
    case C_STRING_32:
      return little ? "UTF-32LE" : "UTF-32BE";
    default:
      zek_assert_not_reached("unhandled c_string_type");
  }
}

void c_print_escaped_char(int c, type *t, ui_file *stream, int quoter) {
  const char *encoding = nullptr;
  c_char_kind_of(t, get_type_arch(t), &encoding);
  emit_char_generic(c, t, stream, quoter, encoding);
}

namespace {
const char *literal_prefix(c_string_kind kind) {
  switch (kind & ~C_CHAR) {
    case C_STRING_16:
      return "u";
    case C_STRING_32:
      return "U";
    case C_WIDE_STRING:
      return "L";
    default:
      return "";
  }
}
}  // namespace

void c_print_char_literal(int c, type *t, ui_file *stream) {
  c_string_kind kind = c_char_kind_of(t, get_type_arch(t), nullptr);
  puts_paged(literal_prefix(kind), stream);
  puts_paged("'", stream);
  current_language()->la_print_escaped_char(c, t, stream, '\'');
  puts_paged("'", stream);
}

void c_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                            const char *encoding, int force_ellipses,
                            const value_print_options *options) {
  const char *type_encoding = nullptr;
  c_string_kind kind = c_char_kind_of(elttype, get_type_arch(elttype), &type_encoding);
  puts_paged(literal_prefix(kind), stream);
  if (encoding == nullptr || *encoding == '\0') encoding = type_encoding;
  int count = length == UINT32_MAX ? -1 : static_cast<int>(length);
  print_string_generic(stream, elttype, bytes, count, encoding, force_ellipses != 0, '"', true,
                       options);
}

bool c_textual_element_type(type *t, int format) {
  if (format != 0 && format != 's') return false;
  type *real = check_typedef(t);
  if (TYPE_CODE(real) == TYPE_CODE_CHAR) return true;
  if (TYPE_CODE(real) != TYPE_CODE_INT) return false;
  c_string_kind kind;
  type *step = t;
  for (int n = 0; step != nullptr && n < max_typedef_steps; ++n) {
    if (TYPE_NAME(step) != nullptr && named_wide_kind(TYPE_NAME(step), &kind)) return true;
    step = peel_typedef(step);
  }
  if (TYPE_LENGTH(real) != 1) return false;
  return format == 's' || !(TYPE_NOTTEXT(real) || TYPE_NOTTEXT(t));
}

bool c_string_type_test(type *t) {
  t = check_typedef(t);
  for (int n = 0; (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF) &&
                  n < max_typedef_steps;
       ++n)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY: {
      type *element = check_typedef(TYPE_TARGET_TYPE(t));
      return TYPE_LENGTH(t) > 0 && TYPE_LENGTH(element) > 0 &&
             c_textual_element_type(TYPE_TARGET_TYPE(t), 0);
    }
    case TYPE_CODE_STRING:
      return true;
    case TYPE_CODE_PTR:
      return c_textual_element_type(TYPE_TARGET_TYPE(t), 0);
    default:
      return false;
  }
}

// Printing one value or one scalar image in a format letter of "/FMT", the
// letter, size and count themselves, and where "x" goes on after a value
// printed so: shared by print, output, call, x, display and the value
// printers.
#include "zek/value/print_format.h"

#include "zek/arch/disasm.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/value/format_state.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/value/symbolic_address.h"
#include "zeksupport/errors.h"

// Turns the text after a slash into a format_data, refuses what print-like commands cannot take,
// and prints values accordingly. print_formatted takes whole values: sized strings and
// instructions are read from memory at the value's address, aggregates and unformatted values go
// to the general value printer, other scalars are passed on with their letter.
// print_scalar_formatted works on a byte image, settling its width and start before the letter
// picks a printer. The shared state is examine_at, which print_formatted moves past what it shows.
static const char zek_source_file[] = "zek/printcmd";

format_data decode_format(const char **text, int default_format, int default_size) {
  format_data val;
  val.format = '?';
  val.size = '?';
  const char *p = *text;

  if (*p == '-') {
    val.count = -1;
    ++p;
  }
  if (std::isdigit(static_cast<unsigned char>(*p))) {
    int n = 0;
    // A count past any memory only needs to stay large.
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      // The guard stops growth at 999999999 (99999999 * 10 + 9), which fits a 32-bit int; further
      // digits are consumed but dropped.
      if (n < 100000000) n = n * 10 + (*p - '0');
      ++p;
    }
    val.count *= n;
  }

  // Size and format letters may come in either order, and a later one replaces an earlier: "4xw"
  // gives count 4, format x, size w.
  while (*p >= 'a' && *p <= 'z') {
    char c = *p++;
    if (c == 'b' || c == 'h' || c == 'w' || c == 'g')
      val.size = c;
    else if (c == 'r')
      val.raw = true;
    else
      val.format = c;
  }
  while (*p == ' ' || *p == '\t') ++p;
  *text = p;

  if (val.format == '?') {
    if (val.size == '?') {
      val.format = static_cast<char>(default_format);
      val.size = static_cast<char>(default_size);
    } else {
      // An instruction default cannot use a typed size, so "w" alone after "i" means hex words.
      val.format = static_cast<char>(default_format == 'i' ? 'x' : default_format);
    }
  } else if (val.size == '?') {
    // A default_size of 0 marks a command without sizes and must stay 0 here, or validate_format
    // would reject a plain "x".
    switch (val.format) {
      case 'a':
        val.size = default_size ? 'a' : 0;
        break;
      case 'c':
        val.size = default_size ? 'b' : 0;
        break;
      case 'f':
        if (default_size == 'w' || default_size == 'g')
          val.size = static_cast<char>(default_size);
        else
          val.size = default_size ? 'g' : 0;
        break;
      case 's':
        // Strings don't inherit the default size; a typed letter, as in "sh", is kept.
        val.size = 0;
        break;
      default:
        val.size = static_cast<char>(default_size);
        break;
    }
  }
  return val;
}

// Expects a result decoded with default_size 0, since an inherited size would be refused like a
// typed one.
void validate_format(const format_data &fmt, const char *command) {
  if (fmt.size != 0) raise_error("Size letters are meaningless in \"%s\" command.", command);
  if (fmt.count != 1)
    raise_error("Item count other than 1 is meaningless in \"%s\" command.", command);
  if (fmt.format == 'i')
    raise_error("Format letter \"%c\" is meaningless in \"%s\" command.", fmt.format, command);
}

// Matches by length alone and in this order, so double wins where long double is equally long.
// Without a match t comes back unchanged, so callers must check its type code.
type *float_type_from_length(type *t) {
  const builtin_types *bt = arch_builtin_types(get_type_arch(t));
  auto length = TYPE_LENGTH(check_typedef(t));
  for (type *candidate : {bt->bt_float, bt->bt_double, bt->bt_long_double})
    if (TYPE_LENGTH(candidate) == length) return candidate;
  return t;
}

static int size_letter_length(int size) {
  switch (size) {
    case 'b':
      return 1;
    case 'h':
      return 2;
    case 'w':
      return 4;
    case 'g':
      return 8;
    default:
      raise_error("Undefined output size \"%c\".", size);
  }
}

void print_scalar_formatted(const zek_byte *bytes, type *t, const value_print_options *options,
                            int size, ui_file *stream) {
  zekarch *arch = get_type_arch(t);
  int format = options->format;
  zek_assert_as(format != 's', "options->format != 's'");

  t = check_typedef(t);
  size_t len = TYPE_LENGTH(t);
  if (TYPE_CODE(t) == TYPE_CODE_PTR) len = static_cast<size_t>(zekarch_addr_bit(arch) / 8);
  int byte_order = type_byte_order(t);

  if (format != 'c' && (format != 'd' || TYPE_UNSIGNED(t))) {
    // Big-endian images keep the low-order bytes last: an 8-byte pointer type with 4-byte
    // addresses starts 4 bytes in.
    if (len < TYPE_LENGTH(t) && byte_order == ZEKARCH_BIG) bytes += TYPE_LENGTH(t) - len;
  }

  if (size != 0 && (format == 'x' || format == 't')) {
    size_t new_len = static_cast<size_t>(size_letter_length(size));
    // Narrowing keeps the low-order end: "h" on an 8-byte big-endian value skips 6 bytes and
    // prints the last 2.
    if (new_len < len && byte_order == ZEKARCH_BIG) bytes += len - new_len;
    len = new_len;
  }

  // Integer formats of floats and biased ranges print the integer value.
  zek_byte converted[16];
  bool is_float = TYPE_CODE(t) == TYPE_CODE_FLT;
  bool biased = TYPE_CODE(t) == TYPE_CODE_RANGE && TYPE_RANGE_DATA(t) && TYPE_RANGE_DATA(t)->bias;
  // strchr also matches the terminating null, so the extra test on format keeps natural format 0
  // from turning a float into an integer.
  if ((is_float && std::strchr("oxtzdu", format) && format) || biased) {
    LONGEST n = unpack_as_longest(t, bytes);
    size_t n_len = TYPE_LENGTH(t) < sizeof converted ? TYPE_LENGTH(t) : sizeof converted;
    signed_integer_to_bytes(converted, n_len > 8 ? 8 : n_len, byte_order, n);
    bytes = converted;
    if (len > 8) len = 8;
    is_float = false;
  }

  if (format == 'f' && TYPE_CODE(t) != TYPE_CODE_FLT) {
    type *ft = float_type_from_length(t);
    // No float type has this length, so fall back to the natural format: a 2-byte integer prints
    // in decimal.
    if (TYPE_CODE(ft) != TYPE_CODE_FLT) format = 0;
  }

  switch (format) {
    case 'o':
      print_bytes_as_octal(stream, bytes, len, byte_order);
      break;
    case 'd':
      print_bytes_as_decimal(stream, bytes, len, byte_order, true);
      break;
    case 'u':
      print_bytes_as_decimal(stream, bytes, len, byte_order, false);
      break;
    case 0:
      if (!is_float) {
        print_bytes_as_decimal(stream, bytes, len, byte_order, !TYPE_UNSIGNED(t));
        break;
      }
      [[fallthrough]];
    case 'f':
      print_floating(bytes, float_type_from_length(t), stream);
      break;
    case 't':
      print_bytes_as_binary(stream, bytes, len, byte_order, size != 0);
      break;
    case 'x':
      print_bytes_as_hex(stream, bytes, len, byte_order, size != 0);
      break;
    // Unlike "x", this always passes true for the last flag, and a size letter does not narrow it.
    case 'z':
      print_bytes_as_hex(stream, bytes, len, byte_order, true);
      break;
    case 'c': {
      value_print_options opts = *options;
      LONGEST n = unpack_as_longest(t, bytes);
      // Cleared in the copy so the new character value prints naturally instead of in "c" again.
      opts.format = 0;
      const builtin_types *bt = arch_builtin_types(arch);
      type *char_type = TYPE_UNSIGNED(t) ? bt->bt_true_unsigned_char : bt->bt_true_char;
      print_value_top_level(value_from_integer(char_type, n), stream, &opts);
      break;
    }
    case 'a': {
      CORE_ADDR addr = unpack_as_pointer(t, bytes);
      print_address_with_symbol(arch, addr, stream);
      break;
    }
    default:
      // decode_format accepts any lowercase letter, so unknown ones are caught here.
      raise_error("Undefined output format \"%c\".", format);
  }
}

void print_formatted(value *val, int size, const value_print_options *options, ui_file *stream) {
  type *t = check_typedef(value_type(val));
  int len = static_cast<int>(TYPE_LENGTH(t));

  // A 4-byte value at 0x1000 leaves 0x1004; values outside memory leave the address alone. The
  // string and instruction cases below overwrite it, as their extent is known only after printing.
  if (value_lval_const(val) == lval_memory)
    examine_at.next_address = value_address(val) + static_cast<CORE_ADDR>(len);

  if (size) {
    switch (options->format) {
      case 's': {
        type *elttype = value_type(val);
        CORE_ADDR addr = value_address(val);
        // The result counts elements, so it is scaled by len: 6 two-byte characters advance 12
        // bytes.
        int printed = print_inferior_string(elttype, nullptr, addr, -1, stream, options);
        examine_at.next_address =
            addr + static_cast<CORE_ADDR>(printed) * static_cast<CORE_ADDR>(len);
        return;
      }
      case 'i': {
        mark_wrap_point("    ");
        CORE_ADDR addr = value_address(val);
        int delay = 0;
        int length = print_one_instruction(get_type_arch(value_type(val)), addr, stream, &delay);
        examine_at.next_address = addr + static_cast<CORE_ADDR>(length);
        examine_at.branch_delay_insns = delay;
        return;
      }
      default:
        break;
    }
  }

  int code = TYPE_CODE(t);
  // "s" without a size must leave here, because print_scalar_formatted asserts against it.
  if (options->format == 0 || options->format == 's' || code == TYPE_CODE_VOID ||
      code == TYPE_CODE_REF || code == TYPE_CODE_ARRAY || code == TYPE_CODE_STRING ||
      code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION || code == TYPE_CODE_NAMESPACE)
    print_value_top_level(val, stream, options);
  else
    val_print_scalar_formatted(t, value_get_embedded_offset(val), val, options, size, stream);
}

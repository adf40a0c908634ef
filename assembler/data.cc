// Directives that put bytes into the current section or move its location
// counter: integer, string, floating and LEB128 data, fill and space,
// alignment, .org, binary inclusion and the diagnostic directives.  Counts
// and sizes from the source are bounded.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/depend.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/float_literals.h"
#include "assembler/frags.h"
#include "assembler/frame_opt.h"
#include "assembler/input.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "libmoru/c_escape.h"

namespace {

// The largest block one .fill, .space, .dcb or .incbin may produce.
constexpr int64_t max_block = int64_t(1) << 30;
// Bignum literals hold at most this many 16-bit digits (320 bits).
constexpr size_t max_bignum_digits = 20;

using bignum = std::vector<uint16_t>;  // least significant digit first

// The absolute section holds no bytes, just an offset. A value other than constant zero is an
// error, yet the offset still advances by n so later labels keep their places. True tells the
// caller that nothing more is to be emitted.
bool in_absolute(unsigned n, const expression_value &e) {
  if (as_run().frags->now_section != as_run().frags->absolute_section) return false;
  if (e.op != expr_op::constant || e.add_number != 0)
    as_error("attempt to store value in absolute section");
  as_run().frags->absolute_offset += n;
  return true;
}

// The old DWARF 1 sections tell the listing their source lines: a line
// number in .line followed by a -1 marker, and in .debug the attribute
// sequence 0x11, 0x12, any word, 0x38 before the source file's name.
struct dwarf1_detector {
  // The last candidate line number, or -1 when none is waiting for its marker.
  int64_t line = -1;
  // Index into steps of the value expected next in .debug.
  int debug_step = 0;
  bool name_follows = false;

  void see(unsigned n, const expression_value &e) {
    bool constant = e.op == expr_op::constant;
    int64_t v = e.add_number;
    const std::string &name = as_run().frags->now_section->name;
    // Cleared on entry, so a string counts as the file name only when it comes directly after the
    // completed sequence.
    name_follows = false;
    if (name == ".line" && constant) {
      if (n == 4 && v >= 0) {
        line = v;
        return;
      }
      if (n == 2 && line >= 0 && (v == -1 || v == 0xffff)) listing_set_source_line(unsigned(line));
    } else if (name == ".debug") {
      static constexpr struct {
        unsigned size;
        int64_t value;  // -1: any
      } steps[] = {{2, 0x11}, {2, 0x12}, {4, -1}, {2, 0x38}};
      const auto &step = steps[debug_step];
      if (n == step.size && (step.value < 0 || (constant && v == step.value))) {
        if (++debug_step == 4) {
          debug_step = 0;
          name_follows = true;
        }
        line = -1;
        return;
      }
    }
    // A value that does not fit the pattern drops both a waiting line number and a partly matched
    // .debug sequence.
    line = -1;
    debug_step = 0;
  }
};
}  // namespace

// Kept in the run's state, because the detector must remember values from one directive to the
// next and the newline flag must last between calls of next_string_char.
struct data_state {
  dwarf1_detector detector;

  // A string that reached a raw newline returns it once, then ends there.
  bool newline_returned = false;
};

namespace {

data_state &run_state() { return *as_run().data; }

// Sign-extends (or zero-extends) a constant to the digits of a bignum.
bignum constant_digits(int64_t value, bool sign_extend, size_t digits) {
  bignum b(digits);
  uint64_t v = uint64_t(value);
  uint16_t fill = sign_extend && value < 0 ? 0xffff : 0;
  for (size_t i = 0; i < digits; ++i) {
    // The test for i < 4 also keeps the shift below 64; higher digits take the sign or zero fill.
    b[i] = i < 4 ? uint16_t(v >> (16 * i)) : fill;
  }
  return b;
}

// Stores the low N bytes of B, most significant first; excess digits that
// are not the sign extension of what is kept are reported.
void emit_bignum_bytes(const bignum &b, unsigned n, uint8_t *p) {
  size_t kept = n / 2;
  bool lost = false;
  // One byte is half a digit, so the upper half of digit 0 is compared with the sign taken from
  // bit 7, and the remaining digits with the full sign digit.
  if (n == 1) {
    uint16_t sign = (b[0] & 0x80) != 0 ? 0xffff : 0;
    lost = (b[0] & 0xff00) != (sign & 0xff00);
    for (size_t i = 1; i < b.size() && !lost; ++i) lost = b[i] != sign;
  } else if (b.size() > kept) {
    uint16_t sign = (b[kept - 1] & 0x8000) != 0 ? 0xffff : 0;
    for (size_t i = kept; i < b.size() && !lost; ++i) lost = b[i] != sign;
  }
  if (lost) as_warning("bignum truncated to %d bytes", int(n));
  if (n == 1) {
    p[0] = uint8_t(b[0]);
    return;
  }
  as_assert(n % 2 == 0);
  // Digit 0 is the least significant, so digits are stored from the end of the field backwards.
  // Positions beyond the literal get zero, which means a short negative bignum is not
  // sign-extended here.
  for (size_t i = 0; i < kept; ++i) {
    uint16_t digit = i < b.size() ? b[i] : 0;
    p[n - 2 - 2 * i] = uint8_t(digit >> 8);
    p[n - 1 - 2 * i] = uint8_t(digit);
  }
}

// Widening to the full 20 digits first makes the complement carry the sign all the way up. With
// add_one the result is the two's complement negative, without it the plain complement.
void negate_bignum(bignum *b, bool add_one) {
  b->resize(max_bignum_digits, 0);
  for (uint16_t &d : *b) d = uint16_t(~d);
  // The digits beyond the literal were zero; complemented they are 0xffff.
  if (!add_one) return;
  for (uint16_t &d : *b) {
    // The carry moves to the next digit just while the current one wraps from 0xffff to 0.
    d = uint16_t(d + 1);
    if (d != 0) break;
  }
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 exceeds the radixes in use, so a digit loop testing digit_value < radix stops at other
  // characters, including the closing NUL.
  return 99;
}

// An integer literal too wide for 64 bits (or written with underscores),
// with its unary operators, standing alone as one data operand.  The
// expression reader folds in 64 bits, so the data directives read these
// themselves.  Returns false, the cursor untouched, for anything else.
// A bignum goes to *OUT; an underscore literal that fits 64 bits becomes
// the constant *SMALL (*OUT left empty).
bool read_bignum_operand(bignum *out, int64_t *small) {
  // A reference to the reader's own cursor, so an assignment moves the position for the following
  // parser calls too. Scanning goes on in the copy p until the operand is accepted.
  char *&line_cursor = as_run().reader->line_cursor;
  char *p = line_cursor;
  if (*p == ' ') ++p;
  std::string unary;
  while (*p == '-' || *p == '~' || *p == '+') unary.push_back(*p++);
  if (!(*p >= '0' && *p <= '9')) return false;
  int radix = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    radix = 16;
    p += 2;
  } else if (p[0] == '0' && (p[1] == 'b' || p[1] == 'B') && (p[2] == '0' || p[2] == '1')) {
    // A binary digit must follow the prefix. A bare 0b falls through to decimal, where the b after
    // the 0 makes the function return false.
    radix = 2;
    p += 2;
  } else if (p[0] == '0' && p[1] >= '0' && p[1] <= '7') {
    radix = 8;
    ++p;
  }
  char *digits = p;
  while (digit_value(*p) < radix) ++p;
  if (p == digits) return false;
  bool underscores = radix == 16 && *p == '_';
  if (underscores) {
    while (digit_value(*p) < 16 || *p == '_') ++p;
  }
  char *after = p;
  if (is_name_char(*after)) return false;  // 1f, 0f1.5, 12h...
  if (*after == ' ') ++after;
  // The literal must be the whole operand. Something like 1+2 stops at the plus sign and is left
  // to the expression reader.
  if (*after != ',' && !is_end_of_statement(*after)) return false;

  bignum b;
  if (underscores) {
    // 32-bit groups, most significant first.
    int groups = 0;
    bool reported = false;
    // Each group goes in front of the earlier ones, so the last group written is the least
    // significant. 0x1_2_3_4 gives the digits 4, 0, 3, 0, 2, 0, 1, 0. Two underscores in a row
    // count as a zero group.
    for (char *q = digits; q < p;) {
      uint32_t group = 0;
      int count = 0;
      for (; q < p && *q != '_'; ++q, ++count) group = group << 4 | uint32_t(digit_value(*q));
      if (count > 8 && !reported) {
        as_error("a bignum with underscores may not have more than 8 hex digits in any word");
        reported = true;
      }
      b.insert(b.begin(), {uint16_t(group), uint16_t(group >> 16)});
      // The cap cuts at the most significant end and keeps an overlong literal from growing the
      // vector without bound; the group count is still reported below.
      if (b.size() > max_bignum_digits - 1) b.resize(max_bignum_digits - 1);
      ++groups;
      if (q < p) ++q;
    }
    if (groups != 4) as_error("a bignum with underscores must have exactly 4 words");
  } else {
    b.push_back(0);
    // Ordinary long multiplication: the number so far is multiplied by the radix and the new digit
    // enters as the carry. Since a step adds at most one digit, one push_back is enough; what
    // passes 20 digits is dropped.
    for (char *q = digits; q < p; ++q) {
      uint32_t carry = uint32_t(digit_value(*q));
      for (uint16_t &d : b) {
        uint32_t v = uint32_t(d) * uint32_t(radix) + carry;
        d = uint16_t(v);
        carry = v >> 16;
      }
      if (carry != 0 && b.size() < max_bignum_digits) b.push_back(uint16_t(carry));
    }
  }
  while (b.size() > 1 && b.back() == 0) b.pop_back();
  // Four digits are 64 bits. Returning false here is harmless to the caller because the cursor has
  // not been moved yet.
  if (b.size() <= 4) {
    if (!underscores) return false;  // the expression reader reads it alike
    uint64_t v = 0;
    for (size_t i = b.size(); i-- > 0;) v = v << 16 | b[i];
    // Operators apply from right to left, the nearest to the literal first: -~1 gives ~1 = -2 and
    // then 2.
    for (size_t i = unary.size(); i-- > 0;) {
      if (unary[i] == '-') v = 0 - v;
      if (unary[i] == '~') v = ~v;
    }
    *small = int64_t(v);
    out->clear();
  } else {
    for (size_t i = unary.size(); i-- > 0;)
      if (unary[i] != '+') negate_bignum(&b, unary[i] == '-');
    *out = std::move(b);
  }
  line_cursor = p;
  if (*line_cursor == ' ') ++line_cursor;
  return true;
}

// Reads one operand of a data directive: a bignum literal, or whatever
// the target's data parser accepts.  Returns the special relocation kind.
int read_data_operand(unsigned size, expression_value *e, bignum *big) {
  big->clear();
  int64_t small = 0;
  if (read_bignum_operand(big, &small)) {
    *e = expression_value{};
    e->op = big->empty() ? expr_op::constant : expr_op::big;
    // For a big value add_number holds the digit count, while the digits themselves travel in
    // *big.
    e->add_number = big->empty() ? small : int64_t(big->size());
    return 0;
  }
  return sparc_parse_cons_expression(e, size);
}

// Bignums bypass emit_expr, so neither the line detector nor the frame data watcher sees them. In
// the absolute section even a bignum of zero value is an error, though the offset still advances.
void emit_big(const bignum &b, unsigned n) {
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    as_error("attempt to store value in absolute section");
    as_run().frags->absolute_offset += n;
    return;
  }
  emit_bignum_bytes(b, n, frag_more(n));
}

}  // namespace

// The order matters: the detector sees the value as written, then the frame watcher may consume it
// or change its size, and only the resulting size reaches the absolute offset or the frag.
void emit_expr(const expression_value &given, unsigned n, int reloc_kind) {
  expression_value e = given;
  if (as_run().frags->now_section != as_run().frags->absolute_section)
    run_state().detector.see(n, e);
  // Frame data may shrink or absorb the value (DW_CFA_advance_loc4).
  int watched = int(n);
  if (eh_frame_watch_data(e, &watched)) return;
  n = unsigned(watched);
  if (in_absolute(n, e)) return;
  if (e.op == expr_op::absent || e.op == expr_op::illegal) {
    as_warning("zero assumed for missing expression");
    e.op = expr_op::constant;
    e.add_number = 0;
  } else if (e.op == expr_op::register_) {
    as_warning("register value used as expression");
    // Just the kind changes; add_number stays, so the number already held there is what gets
    // stored.
    e.op = expr_op::constant;
  }
  frag *f = frag_now();
  // The field's offset is its position before frag_more extends the bytes; the fixup needs that
  // start, not the end.
  int64_t where = int64_t(f->bytes.size());
  uint8_t *p = frag_more(n);
  // A field that waits for a fixup starts out as zeros.
  std::memset(p, 0, n);
  if (reloc_kind != 0) {
    cons_fix_new_sparc(f, where, n, e, reloc_kind);
    return;
  }
  if (e.op == expr_op::constant) {
    uint64_t v = uint64_t(e.add_number);
    // The conversion below works on 64 bits at most, so wider fields are expanded to digits,
    // sign-extended unless the value was read as unsigned.
    if (n > 8) {
      emit_bignum_bytes(constant_digits(e.add_number, !e.is_unsigned, n / 2), n, p);
      return;
    }
    if (n < 8) {
      // The dropped bits must be all zero, or all one with the kept top bit set. For one byte, 255
      // and -1 pass silently, while 256 is reported as truncated to 0x0 and -129 as truncated to
      // 0x7f.
      uint64_t mask = ~uint64_t(0) << (8 * n);
      uint64_t high = v & mask;
      bool top = (v >> (8 * n - 1)) & 1;
      if (high != 0 && !(high == mask && top))
        as_warning("value 0x%llx truncated to 0x%llx", (unsigned long long)v,
                   (unsigned long long)(v & ~mask));
    }
    sparc_number_to_chars(p, v, n);
    return;
  }
  cons_fix_new_sparc(f, where, n, e, 0);
}

void s_integer_data(int size) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (size == 0) size = 4;
  if (*line_cursor == ' ') ++line_cursor;
  if (is_end_of_statement(*line_cursor)) {
    demand_empty_rest_of_line();
    return;
  }
  // Alignment is dealt with once, before the first operand, and not between the operands of a
  // list.
  sparc_cons_align(unsigned(size));
  int64_t count = 0;
  // The loop condition also steps over the comma: the incremented pointer is non-null, so the
  // second half is true whenever it is reached.
  do {
    expression_value e;
    bignum big;
    int special = read_data_operand(unsigned(size), &e, &big);
    if (e.op == expr_op::big)
      emit_big(big, unsigned(size));
    else
      emit_expr(e, unsigned(size), special);
    ++count;
  } while (*line_cursor == ',' && ++line_cursor);
  // MRI mode keeps what follows an odd number of bytes on an even address.
  if (as_run().settings->mri_mode && size == 1 && count % 2 != 0)
    as_run().reader->mri_alignment_pending = true;
  demand_empty_rest_of_line();
}

void s_image_relative_data(int size) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  if (is_end_of_statement(*line_cursor)) {
    demand_empty_rest_of_line();
    return;
  }
  expression_value e;
  // One operand is parsed so that a missing symbol can be told from a valid use. No bytes are
  // emitted either way, and further operands are discarded with the line.
  sparc_parse_cons_expression(&e, unsigned(size));
  if (e.op != expr_op::symbol) as_fatal_error("rva without symbol");
  // ELF SPARC has no image-relative relocation: say so here rather than
  // fail when the relocation is written.
  as_error("image-relative data is not supported by %s", md_target_format());
  ignore_rest_of_line();
}

void s_unaligned_data(int size) {
  // The mode covers this one operand list. It is cleared afterwards rather than restored, so it
  // does not nest.
  as_run().sparc->unaligned_data_mode = true;
  s_integer_data(size);
  as_run().sparc->unaligned_data_mode = false;
}

// Octal escapes take one to three decimal digits; octal and hex values are
// kept modulo 256.
constexpr c_escape_rules string_escapes = {
    .control_letters = "bfnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = true,
    .hex = true,
    .hex_upper_x = true,
    .universal = false,
    .value_bits = 8,
};

// Returns one character as 0 to 255, or 256 at the end of the string; the separate end value lets
// a string contain NUL. The caller steps over the opening quote first and calls until it gets 256.
int next_string_char() {
  char *&line_cursor = as_run().reader->line_cursor;
  char c = *line_cursor;
  if (c == '"') {
    ++line_cursor;
    return 256;
  }
  if (c == 0 || c == '\n') {
    // The statement reader counts lines itself, so the string ends at the
    // newline instead of running on into the next line.
    if (run_state().newline_returned || c == 0) {
      run_state().newline_returned = false;
      if (c == 0) as_warning("missing closing `%c'", '"');
      return 256;
    }
    as_warning("unterminated string; newline inserted");
    run_state().newline_returned = true;
    return '\n';
  }
  ++line_cursor;
  // The cast keeps bytes above 0x7f from becoming negative numbers.
  if (c != '\\') return (unsigned char)c;
  c = *line_cursor;
  // A backslash directly before the newline is dropped, and the string ends by the same two-call
  // route.
  if (c == '\n') {
    as_warning("unterminated string; newline inserted");
    run_state().newline_returned = true;
    return '\n';
  }
  const c_escape e = decode_c_escape(line_cursor, nullptr, string_escapes);
  // With nothing left to decode, the backslash stands for itself.
  if (e.kind == c_escape_kind::end) return '\\';
  line_cursor += e.next - line_cursor;
  return int(e.value);
}

// The character goes into the last byte of an n-byte unit and the bytes before it are zero, so 'A'
// with 16 bits becomes 00 41. Values above 255 keep their low byte.
void stringer_append_char(int c, unsigned bits) {
  unsigned n = bits / 8;
  if (n != 1 && n != 2 && n != 4 && n != 8) as_assertion_failed(__FILE__, __LINE__, __func__);
  uint8_t *p = frag_more(n);
  std::memset(p, 0, n);
  p[n - 1] = uint8_t(c);
}

void s_stringer(int code) {
  char *&line_cursor = as_run().reader->line_cursor;
  // The argument packs two things: the character width in bits, a multiple of 8, and in bit 0
  // whether a NUL follows each string. 9 therefore means 8-bit characters with a closing NUL.
  unsigned bits = unsigned(code) & ~7u;
  bool append_nul = (code & 1) != 0;
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    as_error("strings must be placed into a section");
    ignore_rest_of_line();
    return;
  }
  for (;;) {
    char c = *line_cursor;
    // Commas and blanks are skipped alike, so strings may stand side by side or have extra commas
    // between them.
    if (c == ' ' || c == '\t' || c == ',') {
      ++line_cursor;
      continue;
    }
    if (c == '"') {
      // Read before the characters are consumed, since the flag is cleared once this string ends.
      // The text is collected just for a file name, as the bytes have otherwise gone straight to
      // the frag.
      bool file_name =
          run_state().detector.name_follows && as_run().frags->now_section->name == ".debug";
      ++line_cursor;
      std::string text;
      for (int ch; (ch = next_string_char()) != 256;) {
        stringer_append_char(ch, bits);
        if (file_name) text.push_back(char(ch));
      }
      if (append_nul) stringer_append_char(0, bits);
      if (file_name) listing_set_source_file(text);
      run_state().detector.name_follows = false;
      continue;
    }
    if (c == '<') {
      ++line_cursor;
      expression_value e;
      expr(4, &e);  // stops at the closing ">"
      if (*line_cursor != '>') {
        as_error("expected <nn>");
        ignore_rest_of_line();
        return;
      }
      ++line_cursor;
      // The bracketed form emits one character of the same width and gets no closing NUL.
      stringer_append_char(int(e.add_number), bits);
      continue;
    }
    break;
  }
  demand_empty_rest_of_line();
}

// Digits are taken in pairs, high half first, directly into the target's byte order. Underscores
// may separate them, a missing last digit counts as 0, and the remaining bytes stay zero: :3f8
// with type f gives 3f 80 00 00. Returns the byte length, or -1 after a message.
int hex_float_literal(int type, uint8_t *out) {
  char *&line_cursor = as_run().reader->line_cursor;
  int length;
  switch (type) {
    case 'f':
    case 'F':
    case 's':
    case 'S':
      length = 4;
      break;
    case 'd':
    case 'D':
    case 'r':
    case 'R':
      length = 8;
      break;
    case 'x':
    case 'X':
    case 'p':
    case 'P':
      length = 12;
      break;
    default:
      as_error("unknown floating type type '%c'", type);
      return -1;
  }
  std::memset(out, 0, size_t(length));
  int i = 0;
  for (;;) {
    while (*line_cursor == '_') ++line_cursor;
    if (digit_value(*line_cursor) >= 16) break;
    int d = digit_value(*line_cursor++) << 4;
    while (*line_cursor == '_') ++line_cursor;
    if (digit_value(*line_cursor) < 16) d |= digit_value(*line_cursor++);
    // Tested after a pair has been read, so exactly length bytes are accepted and the first extra
    // digit is the one refused.
    if (i >= length) {
      as_warning("floating point constant too large");
      return -1;
    }
    out[i++] = uint8_t(d);
  }
  return length;
}

namespace {

// The 80-bit extended format: sign and 15-bit exponent, then a 64-bit
// mantissa with its integer bit, most significant word first.
int extended_float_literal(char **cursor, uint8_t *bytes) {
  // The copy below takes the ten value bytes straight from the host's long double, which holds for
  // the x87 format only.
  static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended host format");
  char *end = nullptr;
  long double v = std::strtold(*cursor, &end);
  // strtold leaves end at the start when it finds no number, so the cursor has not moved and -1
  // tells the caller to drop the line.
  if (end == *cursor) {
    as_error("bad floating literal: %s", "no digits");
    return -1;
  }
  uint8_t image[16] = {};
  std::memcpy(image, &v, 10);  // little-endian: mantissa, then sign/exponent
  // Reversing the little-endian image puts sign and exponent first: 1.0 becomes 3f ff 80 and seven
  // zero bytes.
  for (int i = 0; i < 10; ++i) bytes[i] = image[9 - i];
  *cursor = end;
  return 10;
}

// One floating operand: "0" and a letter are skipped, ":" gives the
// bytes in hex, anything else is converted.  -1 after an error.
int read_float_operand(int type, uint8_t *bytes) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  // The letter after the 0 is not compared with the directive's type: 0f1.5 reads as 1.5, and the
  // width still follows from type.
  if (line_cursor[0] == '0' && std::isalpha((unsigned char)line_cursor[1])) line_cursor += 2;
  if (*line_cursor == ':') {
    ++line_cursor;
    return hex_float_literal(type, bytes);
  }
  if (type == 'x') return extended_float_literal(&line_cursor, bytes);
  return read_float_literal(char(type), &line_cursor, bytes);
}

void append_bytes(const uint8_t *bytes, int64_t n, int64_t count) {
  // Negative and zero counts place nothing, which s_float_space relies on, as it tests just the
  // upper bound.
  if (count <= 0 || n <= 0) return;
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    as_run().frags->absolute_offset += n * count;
    return;
  }
  if (count == 1) {
    std::memcpy(frag_more(size_t(n)), bytes, size_t(n));
    return;
  }
  // A repeated pattern is stored once with its count, so a large count needs no matching amount of
  // memory here.
  frag_var(frag_state::fill, count, std::vector<uint8_t>(bytes, bytes + n), nullptr);
}

}  // namespace

void s_float_data(int letter) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  if (is_end_of_statement(*line_cursor)) {
    demand_empty_rest_of_line();
    return;
  }
  do {
    uint8_t bytes[16];
    int n = read_float_operand(letter, bytes);
    // Operands before the bad one have already been placed and stay; the rest of the line is
    // discarded.
    if (n < 0) {
      ignore_rest_of_line();
      return;
    }
    append_bytes(bytes, n, 1);
    if (*line_cursor == ' ') ++line_cursor;
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

void s_float_space(int letter) {
  char *&line_cursor = as_run().reader->line_cursor;
  int64_t count = read_absolute_expression();
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != ',') {
    as_error("missing value");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  uint8_t bytes[16];
  int n = read_float_operand(letter, bytes);
  if (n < 0) {
    ignore_rest_of_line();
    return;
  }
  demand_empty_rest_of_line();
  // Dividing the limit avoids the product count * n, which could overflow.
  if (count > max_block / n) {
    as_error(".dcb size %lld * %d is too large", (long long)count, n);
    return;
  }
  append_bytes(bytes, n, count);
}

// Writes groups of seven bits, lowest first, with 0x80 set on every byte but the last, and returns
// the byte count. A 64-bit value takes at most ten bytes, which the caller must provide.
size_t write_leb128(uint8_t *out, int64_t value, bool is_signed) {
  size_t n = 0;
  uint64_t v = uint64_t(value);
  for (;;) {
    uint8_t byte = v & 0x7f;
    if (is_signed) {
      int64_t s = int64_t(v) >> 7;
      // A signed number may stop only when bit 6 of the last byte agrees with the sign. 64 leaves
      // zero after one group but has bit 6 set, so it becomes c0 00; unsigned it is the single
      // byte 40.
      bool done = (s == 0 && !(byte & 0x40)) || (s == -1 && (byte & 0x40));
      v = uint64_t(s);
      if (!done) byte |= 0x80;
      out[n++] = byte;
      if (done) return n;
    } else {
      v >>= 7;
      if (v != 0) byte |= 0x80;
      out[n++] = byte;
      if (v == 0) return n;
    }
  }
}

// The same encoding for numbers held as digits. At least one digit is required, and with a null
// out the bytes are counted but not written.
size_t write_big_leb128(uint8_t *out, const uint16_t *digits, size_t count, bool is_signed) {
  bignum b(digits, digits + count);
  // Leading digits that merely repeat the sign, or leading zeros when unsigned, are removed first.
  // One digit is left in place because the sign and the low byte are read from it.
  if (is_signed) {
    while (b.size() > 1 && b.back() == 0xffff && (b[b.size() - 2] & 0x8000) != 0) b.pop_back();
  } else {
    while (b.size() > 1 && b.back() == 0) b.pop_back();
  }
  size_t n = 0;
  bool negative = is_signed && (b.back() & 0x8000) != 0;
  for (;;) {
    uint8_t byte = b[0] & 0x7f;
    // Shift the digits right by 7, bringing in the sign.
    for (size_t i = 0; i < b.size(); ++i) {
      // Bits entering from above come from the next digit, or from the sign at the top, so a
      // negative number ends as all ones and a positive one as zeros.
      uint32_t high = i + 1 < b.size() ? b[i + 1] : (negative ? 0xffff : 0);
      b[i] = uint16_t((b[i] >> 7) | (high << 9));
    }
    bool rest_zero = true, rest_ones = true;
    for (uint16_t d : b) {
      rest_zero = rest_zero && d == 0;
      rest_ones = rest_ones && d == 0xffff;
    }
    bool done =
        is_signed ? (rest_zero && !(byte & 0x40)) || (rest_ones && (byte & 0x40)) : rest_zero;
    if (!done) byte |= 0x80;
    if (out != nullptr) out[n] = byte;
    ++n;
    if (done) return n;
  }
}

void s_leb128_data(int is_signed) {
  char *&line_cursor = as_run().reader->line_cursor;
  do {
    expression_value e;
    bignum big;
    int64_t small = 0;
    if (read_bignum_operand(&big, &small)) {
      e.op = big.empty() ? expr_op::constant : expr_op::big;
      e.add_number = small;
    } else {
      expr(0, &e);
    }
    if (e.op == expr_op::absent || e.op == expr_op::illegal) {
      as_warning("zero assumed for missing expression");
      e.op = expr_op::constant;
      e.add_number = 0;
    } else if (e.op == expr_op::register_) {
      as_warning("register value used as expression");
      e.op = expr_op::constant;
    }
    // A value read as unsigned with its top bit set is a 65-bit number.
    if (e.op == expr_op::constant && is_signed && e.is_unsigned && e.add_number < 0) {
      // A fifth digit of zero makes the sign bit clear. For 0xffffffffffffffff this yields nine
      // bytes ff and a final 01, where the 64-bit path would have encoded -1 as 7f.
      big = constant_digits(e.add_number, false, 5);
      e.op = expr_op::big;
    }
    int variable = -1;
    // The size of -1 marks a variable-length value. The frame watcher must not absorb it, since
    // the code below still emits it.
    if (eh_frame_watch_data(e, &variable)) as_assertion_failed(__FILE__, __LINE__, __func__);
    // Twenty 16-bit digits are 320 bits, or 46 groups of seven, so 64 bytes leave room.
    uint8_t buf[64];
    size_t n = 0;
    if (e.op == expr_op::constant)
      n = write_leb128(buf, e.add_number, is_signed != 0);
    else if (e.op == expr_op::big)
      n = write_big_leb128(buf, big.data(), big.size(), is_signed != 0);
    if (n != 0 || e.op == expr_op::big) {
      if (as_run().frags->now_section == as_run().frags->absolute_section)
        as_run().frags->absolute_offset += int64_t(n);
      else
        std::memcpy(frag_more(n), buf, n);
    } else if (as_run().frags->now_section != as_run().frags->absolute_section) {
      // An expression that is not constant has no known length yet. A plain symbol is used
      // directly, anything else gets an expression symbol, and the leb128 frag waits for its
      // value.
      asm_symbol *s =
          e.op == expr_op::symbol && e.add_number == 0 ? e.add_symbol : make_expr_symbol(e);
      frag *f = frag_var(frag_state::leb128, 1, {}, s);
      f->leb_signed = is_signed != 0;
    }
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

namespace {

// One expression that must be an address; an undefined one counts as 0.
section_info *read_segmented_expression(expression_value *e) {
  expr(0, e);
  // Whatever is no address becomes constant 0 in the absolute section after the message, so
  // callers can go on without an error path of their own.
  if (e->op == expr_op::illegal || e->op == expr_op::absent || e->op == expr_op::big) {
    as_error("expected address expression");
    *e = expression_value{};
    e->op = expr_op::constant;
    return as_run().frags->absolute_section;
  }
  section_info *section = operand_section(*e);
  if (section == as_run().frags->undefined_section) {
    if (e->op == expr_op::symbol && !e->add_symbol->name.empty())
      as_warning("symbol \"%s\" undefined; zero assumed", e->add_symbol->name.c_str());
    else
      as_warning("some symbol undefined; zero assumed");
    *e = expression_value{};
    e->op = expr_op::constant;
    return as_run().frags->absolute_section;
  }
  return section;
}

// The symbol whose value a space or org frag waits for, scaled by UNIT.
asm_symbol *scaled_symbol(const expression_value &e, int64_t unit) {
  // A bare symbol without scale or addend can be waited for as it is, which saves an expression
  // symbol.
  if (unit == 1 && e.op == expr_op::symbol && e.add_number == 0) return e.add_symbol;
  asm_symbol *count = make_expr_symbol(e);
  if (unit == 1) return count;
  // The scale cannot be applied to an unknown count, so the product is built as an expression of
  // two symbols and worked out when the count is known.
  expression_value product;
  product.op = expr_op::multiply;
  product.add_symbol = count;
  expression_value factor;
  factor.op = expr_op::constant;
  factor.add_number = unit;
  product.right_symbol = make_expr_symbol(factor);
  return make_expr_symbol(product);
}

}  // namespace

void s_fill_pattern(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  expression_value repeat;
  read_segmented_expression(&repeat);
  int64_t size = 1, value = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
    size = read_absolute_expression();
    if (*line_cursor == ',') {
      ++line_cursor;
      value = read_absolute_expression();
    }
  }
  demand_empty_rest_of_line();
  if (size > 8) {
    as_warning(".fill size clamped to %d", 8);
    size = 8;
  }
  if (size < 0) {
    as_warning("size negative; .fill ignored");
    return;
  }
  bool constant = repeat.op == expr_op::constant;
  if (constant && repeat.add_number < 0) {
    as_warning("repeat < 0; .fill ignored");
    return;
  }
  // An empty fill ends here without a message. From this point size is 1 to 8, so the division in
  // the next test is valid.
  if (size == 0 || (constant && repeat.add_number == 0)) return;
  if (constant && repeat.add_number > max_block / size) {
    as_error(".fill size %lld * %lld is too large", (long long)repeat.add_number, (long long)size);
    return;
  }
  // Zeros, then the value in the first four bytes at most.
  std::vector<uint8_t> element(size_t(size), 0);
  // The width written is the smaller of size and 4, so .fill 1,8,1 gives 00 00 00 01 and then four
  // zero bytes.
  number_to_chars_bigendian(element.data(), uint64_t(value), unsigned(size < 4 ? size : 4));
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    if (constant)
      as_run().frags->absolute_offset += repeat.add_number * size;
    else
      as_error("space allocation too complex in absolute section");
    return;
  }
  if (constant) {
    frag_var(frag_state::fill, repeat.add_number, std::move(element), nullptr);
    return;
  }
  // The repeat is known only at the end: the bytes are the zero pattern.
  frag_var(frag_state::space, 0, {0}, scaled_symbol(repeat, size));
}

void s_reserve_space(int unit) {
  char *&line_cursor = as_run().reader->line_cursor;
  expression_value count;
  expr(0, &count);
  expression_value value;
  // Without a second operand the value remains this constant with its default number, which takes
  // the byte path below.
  value.op = expr_op::constant;
  if (*line_cursor == ',') {
    ++line_cursor;
    expr(0, &value);
  }
  demand_empty_rest_of_line();
  // A missing fill value is said once, not once per element.
  if (value.op == expr_op::absent || value.op == expr_op::illegal) {
    as_warning("zero assumed for missing expression");
    value.op = expr_op::constant;
    value.add_number = 0;
  }
  // A single repeated byte will do if the value fits one, signed or unsigned. For wider units this
  // holds for zero alone: with unit 4 the value 1 is 00 00 00 01, not four equal bytes.
  bool byte_value = value.op == expr_op::constant && value.add_number >= -128 &&
                    value.add_number <= 255 && !(unit > 1 && value.add_number != 0);
  if (!byte_value) {
    // Each element is a value of its own.
    if (count.op != expr_op::constant) {
      as_error("unsupported variable size or fill value");
      return;
    }
    unsigned element = unsigned(unit > 1 ? unit : 1);
    if (count.add_number > max_block / element) {
      as_error(".space size %lld is too large", (long long)(count.add_number * element));
      return;
    }
    // A value that is not constant may need a fixup per element, so the number is tested before
    // the loop starts.
    if (value.op != expr_op::constant && count.add_number > fixups_left()) {
      as_error("too many fixups (limit %lld)", (long long)max_fixups());
      return;
    }
    if (value.op == expr_op::constant && count.add_number > 1 &&
        as_run().frags->now_section != as_run().frags->absolute_section) {
      // One element is made (and checked) as any value is; the rest are
      // copies of its bytes, so a large count costs no time per element.
      // An element that drew a message is made again each time, so that
      // every copy is reported as before.
      frag *f = frag_now();
      size_t before = f->bytes.size();
      int messages = as_warning_count() + as_error_count();
      emit_expr(value, element, 0);
      // The copy is valid only if the element went whole into the same frag: the frame watcher in
      // emit_expr may have absorbed or resized it.
      if (frag_now() == f && f->bytes.size() == before + element &&
          as_warning_count() + as_error_count() == messages) {
        // The element is copied out first, because frag_more may move the storage that f->bytes
        // points into.
        std::vector<uint8_t> one(f->bytes.end() - element, f->bytes.end());
        uint8_t *p = frag_more(size_t(count.add_number - 1) * element);
        for (int64_t i = 1; i < count.add_number; ++i, p += element)
          std::memcpy(p, one.data(), element);
        return;
      }
      for (int64_t i = 1; i < count.add_number; ++i) emit_expr(value, element, 0);
      return;
    }
    for (int64_t i = 0; i < count.add_number; ++i) emit_expr(value, element, 0);
    return;
  }
  int64_t scale = unit > 0 ? unit : 1;
  // Negative byte values wrap, so -1 fills with 0xff.
  uint8_t fill = uint8_t(value.add_number);
  asm_symbol *&common = as_run().frags->open_mri_common;
  if (count.op == expr_op::constant) {
    // A count of zero draws a warning outside MRI mode and is accepted silently in it. Nothing is
    // reserved in either case.
    if (count.add_number <= 0) {
      if (!as_run().settings->mri_mode)
        as_warning(".space repeat count is zero, ignored");
      else if (count.add_number < 0)
        as_warning(".space repeat count is negative, ignored");
      return;
    }
    if (count.add_number > max_block / scale) {
      as_error(".space size %lld is too large", (long long)count.add_number);
      return;
    }
    int64_t bytes = count.add_number * scale;
    if (as_run().frags->now_section == as_run().frags->absolute_section)
      as_run().frags->absolute_offset += bytes;
    else if (common != nullptr)
      common->value += bytes;  // the block grows; nothing is placed
    else
      frag_var(frag_state::fill, bytes, {fill}, nullptr);
    // Padding inside a common block would be data placed in it: only bytes
    // placed in the section ask for the alignment.
    if (as_run().settings->mri_mode && bytes % 2 != 0 && common == nullptr)
      as_run().reader->mri_alignment_pending = true;
    return;
  }
  // A common block grows by adding to its symbol's value, which needs a known number. After the
  // error the block is closed, so the space below goes to a section.
  if (common != nullptr) {
    as_error("space allocation too complex in common section");
    common = nullptr;
  }
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    as_error("space allocation too complex in absolute section");
    // Switching to .text gives the frag a section that can hold it; without such a section the
    // directive ends here.
    section_info *text = find_section(".text");
    if (text == nullptr) return;
    subseg_set(text, 0);
  }
  frag_var(frag_state::space, 0, {fill}, scaled_symbol(count, scale));
}

// power is the base 2 logarithm of the alignment, a null fill asks for the default padding, and a
// max_skip of 0 means no limit on the padding.
void align_current_section(unsigned power, const uint8_t *fill, unsigned fill_length,
                           int64_t max_skip) {
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    for (unsigned i = 0; fill != nullptr && i < fill_length; ++i)
      if (fill[i] != 0) {
        as_warning("ignoring fill value in absolute section");
        break;
      }
    if (power == 0) return;
    int64_t a = int64_t(1) << power;
    // Rounds up to a multiple of a: offset 5 with power 3 gives (5 + 7) & -8 = 8. If that needs
    // more than max_skip bytes, the offset stays where it was.
    int64_t aligned = (as_run().frags->absolute_offset + a - 1) & -a;
    if (max_skip == 0 || aligned - as_run().frags->absolute_offset <= max_skip)
      as_run().frags->absolute_offset = aligned;
    return;
  }
  if (power > 0) {
    // Default padding in a code section gets a frag kind of its own; a fill given in the source,
    // even zero, selects plain data padding.
    bool code = (as_run().frags->now_section->flags & CODE) != 0 && fill == nullptr;
    std::vector<uint8_t> pattern;
    if (fill != nullptr)
      pattern.assign(fill, fill + fill_length);
    else
      pattern.push_back(0);
    frag_var(code ? frag_state::align_code : frag_state::align, power, pattern, nullptr, max_skip);
  }
  // Padding aligns relative to the section's start, so the section itself needs at least this
  // alignment too.
  raise_section_alignment(as_run().frags->now_section, power);
}

namespace {

constexpr unsigned alignment_limit = 31;

// fill_code has two uses. From 0 up it is the alignment taken when the operand is missing; below 0
// it says that a fill is expected, and below -1 its negation is the fill's width in bytes.
void s_align(int fill_code, bool byte_form) {
  char *&line_cursor = as_run().reader->line_cursor;
  uint64_t alignment = 0;
  if (*line_cursor == ' ') ++line_cursor;
  if (is_end_of_statement(*line_cursor))
    alignment = fill_code >= 0 ? uint64_t(fill_code) : 0;
  else
    alignment = uint64_t(read_absolute_expression());
  // Zero is kept out because the search for the lowest set bit would find none. For 12 the loop
  // stops at 2, and since 1 << 2 is not 12 the error is given and 4 bytes are used.
  if (byte_form && alignment != 0) {
    unsigned zeros = 0;
    while (((alignment >> zeros) & 1) == 0) ++zeros;
    if (alignment != (uint64_t(1) << zeros)) as_error("alignment not a power of 2");
    alignment = zeros;
  }
  // The operand is held unsigned, so a negative power is huge here and is clamped as well.
  if (alignment > alignment_limit) {
    as_warning("alignment too large: %u assumed", alignment_limit);
    alignment = alignment_limit;
  }
  bool have_fill = false;
  int64_t fill = 0, max_skip = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
    if (*line_cursor == ' ') ++line_cursor;
    // The fill may be left empty while a skip limit follows, as in 8,,4; that counts as no fill.
    if (*line_cursor != ',') {
      fill = read_absolute_expression();
      have_fill = true;
    }
    if (*line_cursor == ',') {
      ++line_cursor;
      max_skip = read_absolute_expression();
    }
  }
  demand_empty_rest_of_line();
  if (!have_fill) {
    if (fill_code < 0) as_warning("expected fill pattern missing");
    align_current_section(unsigned(alignment), nullptr, 0, max_skip);
    return;
  }
  unsigned n = fill_code < -1 ? unsigned(-fill_code) : 1;
  // Four bytes suffice as long as the directive table passes no fill_code below -4.
  uint8_t bytes[4];
  number_to_chars_bigendian(bytes, uint64_t(fill), n);
  align_current_section(unsigned(alignment), bytes, n, max_skip);
}

}  // namespace

// The operand counts bytes: 8 asks for an 8-byte boundary.
void s_align_byte_count(int fill_size) { s_align(fill_size, true); }

// The operand is the exponent: 3 asks for an 8-byte boundary.
void s_align_power_of_two(int fill_size) { s_align(fill_size, false); }

void s_set_origin(int) {
  set_origin_from_text();
  demand_empty_rest_of_line();
}

void set_origin_from_text() {
  char *&line_cursor = as_run().reader->line_cursor;
  expression_value e;
  section_info *section = read_segmented_expression(&e);
  bool have_fill = false;
  int64_t fill = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
    fill = read_absolute_expression();
    have_fill = true;
  }
  // The target must lie in the current section or be a plain number. An expression of no single
  // section is let through, as its value is settled later.
  if (section != as_run().frags->now_section && section != as_run().frags->absolute_section &&
      section != as_run().frags->expression_section) {
    as_error("invalid segment \"%s\"", section->name.c_str());
    return;
  }
  // Without frags, the offset is simply set, so it may move backwards as well as forwards; that
  // needs a number known now.
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    if (have_fill) as_warning("ignoring fill value in absolute section");
    if (e.op == expr_op::constant) {
      as_run().frags->absolute_offset = e.add_number;
    } else {
      as_error("only constant offsets supported in absolute section");
      as_run().frags->absolute_offset = 0;
    }
    return;
  }
  asm_symbol *s = nullptr;
  int64_t offset = e.add_number;
  if (e.op == expr_op::symbol) {
    s = e.add_symbol;
  } else if (e.op != expr_op::constant) {
    // The expression symbol already contains the addend, so the offset is set to 0 to avoid
    // counting it twice.
    s = make_expr_symbol(e);
    offset = 0;
  }
  frag_var(frag_state::org, offset, {uint8_t(fill)}, s);
}

void s_include_binary(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string name;
  if (!read_quoted_string(&name)) return;
  int64_t skip = 0, count = 0;
  bool have_count = false;
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor == ',') {
    ++line_cursor;
    skip = read_absolute_expression();
    if (*line_cursor == ' ') ++line_cursor;
    if (*line_cursor == ',') {
      ++line_cursor;
      count = read_absolute_expression();
      have_count = true;
    }
  }
  demand_empty_rest_of_line();
  // A count written as zero is turned away before the file is looked for, so a missing file is not
  // reported in that case.
  if (have_count && count == 0) {
    as_warning(".incbin count zero, ignoring `%s'", name.c_str());
    return;
  }
  std::string path = name;
  FILE *file = std::fopen(name.c_str(), "rb");
  // The name as given is tried first, then the include directories in order; path ends up as the
  // one that opened.
  for (size_t i = 0; file == nullptr && i < as_run().settings->include_path.size(); ++i) {
    path = as_run().settings->include_path[i] + "/" + name;
    file = std::fopen(path.c_str(), "rb");
  }
  if (file == nullptr) {
    as_error("file not found: %s", name.c_str());
    return;
  }
  // Closes the file on each of the returns below.
  std::unique_ptr<FILE, int (*)(FILE *)> owner(file, std::fclose);
  add_dependency(path);
  note_input_file(fileno(file), path);
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (length < 0) {
    as_error("seek to end of .incbin file failed `%s'", path.c_str());
    return;
  }
  // Without a count the rest of the file is taken. A skip beyond the end makes this negative, and
  // the next test reports it.
  if (!have_count) count = int64_t(length) - skip;
  // The count is compared with what is left after the skip, since the sum skip + count could
  // overflow.
  if (skip < 0 || count < 0 || skip > int64_t(length) || count > int64_t(length) - skip) {
    as_error("skip (%ld) or count (%ld) invalid for file size (%ld)", long(skip), long(count),
             length);
    return;
  }
  if (count > max_block) {
    as_error(".incbin size %lld is too large", (long long)count);
    return;
  }
  if (std::fseek(file, long(skip), SEEK_SET) != 0) {
    as_error("could not skip to %ld in file `%s'", long(skip), path.c_str());
    return;
  }
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    as_run().frags->absolute_offset += count;
    return;
  }
  uint8_t *p = frag_more(size_t(count));
  size_t got = std::fread(p, 1, size_t(count), file);
  // The space was reserved before reading, so a short read leaves a tail that is cleared to keep
  // the output defined and the size unchanged.
  if (got != size_t(count)) {
    std::memset(p + got, 0, size_t(count) - got);
    as_warning("truncated file `%s', %ld of %ld bytes read", path.c_str(), long(got), long(count));
  }
}

namespace {

// A string operand that may not hold a NUL; false after an error.
bool read_c_string(std::string *text) {
  if (!read_quoted_string(text)) return false;
  // Callers print the text through %s, which would stop at an embedded NUL.
  if (text->find('\0') != std::string::npos) {
    as_error("this string may not contain '\\0'");
    ignore_rest_of_line();
    return false;
  }
  return true;
}

}  // namespace

void s_error_or_warning(int is_error) {
  char *&line_cursor = as_run().reader->line_cursor;
  const char *directive = is_error ? ".error" : ".warning";
  // Used when the directive has no operand; a string operand replaces it.
  std::string text = std::string(directive) + " directive invoked in source file";
  if (*line_cursor == ' ') ++line_cursor;
  if (!is_end_of_statement(*line_cursor)) {
    if (*line_cursor != '"') {
      as_error("%s argument must be a string", directive);
      ignore_rest_of_line();
      return;
    }
    if (!read_c_string(&text)) return;
  }
  demand_empty_rest_of_line();
  // The text goes through "%s" so that percent signs in it are not taken as format directives.
  if (is_error)
    as_error("%s", text.c_str());
  else
    as_warning("%s", text.c_str());
}

void s_err_directive(int) {
  as_error(".err encountered");
  demand_empty_rest_of_line();
}

void s_fail_directive(int) {
  int64_t n = read_absolute_expression();
  // Numbers from 500 up just warn; smaller ones, negative included, are errors.
  if (n >= 500)
    as_warning(".fail %ld encountered", long(n));
  else
    as_error(".fail %ld encountered", long(n));
  demand_empty_rest_of_line();
}

void s_print_text(int) {
  std::string text;
  if (!read_c_string(&text)) return;
  demand_empty_rest_of_line();
  std::printf("%s\n", text.c_str());
}

void s_abort_assembly(int) { as_fatal_error(".abort detected.  Abandoning ship."); }

// data_state is defined in this file, so the templates that create and delete it are instantiated
// here, where its full type is known.
template struct state_deleter<data_state>;
template owned_state<data_state> make_state<data_state>();

// Directives that put bytes into the current section or move its location
// counter: integer, string, floating and LEB128 data, fill, space, alignment
// and .org.  Counts and sizes from the source are bounded.
#include <cmath>
#include <cstring>

#include "assembler/config/sparc.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/float_literals.h"
#include "assembler/frags.h"
#include "assembler/frame_opt.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "assembler/write.h"

namespace {

// The largest block one .fill, .space or .skip may produce.
constexpr int64_t max_block = int64_t(1) << 30;

bool in_absolute(unsigned n, const expression_value &e) {
  if (now_section != absolute_section) return false;
  if (e.op != expr_op::constant || e.add_number != 0)
    as_error("attempt to store value in absolute section");
  absolute_offset += n;
  return true;
}

}  // namespace

void emit_expr(const expression_value &given, unsigned n, int reloc_kind) {
  expression_value e = given;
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
    e.op = expr_op::constant;
  }
  frag *f = frag_now();
  int64_t where = int64_t(f->bytes.size());
  uint8_t *p = frag_more(n);
  std::memset(p, 0, n);
  if (reloc_kind != 0) {
    cons_fix_new_sparc(f, where, n, e, reloc_kind);
    return;
  }
  if (e.op == expr_op::constant) {
    uint64_t v = uint64_t(e.add_number);
    if (n < 8) {
      uint64_t mask = ~uint64_t(0) << (8 * n);
      uint64_t high = v & mask;
      bool top = (v >> (8 * n - 1)) & 1;
      if (high != 0 && !(high == mask && top))
        as_warning("value 0x%llx truncated to 0x%llx", (unsigned long long)v,
                   (unsigned long long)(v & ~mask));
    }
    if (n > 8) {
      // Sign- or zero-extended into the leading bytes (big-endian).
      uint8_t extend = (!e.is_unsigned && e.add_number < 0) ? 0xff : 0;
      std::memset(p, extend, n - 8);
      number_to_chars_bigendian(p + n - 8, v, 8);
      return;
    }
    sparc_number_to_chars(p, v, n);
    return;
  }
  cons_fix_new_sparc(f, where, n, e, 0);
}

void s_integer_data(int size) {
  if (size == 0) size = 4;
  if (is_end_of_statement(*line_cursor)) {
    demand_empty_rest_of_line();
    return;
  }
  do {
    expression_value e;
    int special = sparc_parse_cons_expression(&e, unsigned(size));
    emit_expr(e, unsigned(size), special);
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

void s_unaligned_data(int size) {
  unaligned_data_mode = true;
  s_integer_data(size);
  unaligned_data_mode = false;
}

void s_stringer(int bits) {
  bool append_zero = (bits & 1) != 0;
  unsigned element = unsigned(bits & ~1) / 8;
  if (element == 0) element = 1;
  do {
    std::string text;
    if (*line_cursor == ' ') ++line_cursor;
    if (*line_cursor != '"') {
      as_error("expected \"");
      ignore_rest_of_line();
      return;
    }
    if (!read_quoted_string(&text)) return;
    if (append_zero) text.push_back('\0');
    if (now_section == absolute_section) {
      absolute_offset += int64_t(text.size() * element);
    } else {
      for (char c : text) {
        uint8_t *p = frag_more(element);
        number_to_chars_bigendian(p, (unsigned char)c, element);
      }
    }
    if (*line_cursor == ' ') ++line_cursor;
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

void s_float_data(int letter) {
  if (is_end_of_statement(*line_cursor)) {
    demand_empty_rest_of_line();
    return;
  }
  do {
    if (*line_cursor == ' ') ++line_cursor;
    uint8_t bytes[16];
    int n = read_float_literal(char(letter), &line_cursor, bytes);
    if (n < 0) {
      ignore_rest_of_line();
      return;
    }
    if (now_section == absolute_section)
      absolute_offset += n;
    else
      std::memcpy(frag_more(size_t(n)), bytes, size_t(n));
    if (*line_cursor == ' ') ++line_cursor;
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

size_t write_leb128(uint8_t *out, int64_t value, bool is_signed) {
  size_t n = 0;
  uint64_t v = uint64_t(value);
  for (;;) {
    uint8_t byte = v & 0x7f;
    if (is_signed) {
      int64_t s = int64_t(v) >> 7;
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

void s_leb128_data(int is_signed) {
  do {
    expression_value e;
    expr(0, &e);
    int variable = -1;
    if (eh_frame_watch_data(e, &variable)) as_assertion_failed(__FILE__, __LINE__, __func__);
    if (e.op == expr_op::constant) {
      uint8_t buf[10];
      size_t n = write_leb128(buf, e.add_number, is_signed != 0);
      if (now_section == absolute_section)
        absolute_offset += int64_t(n);
      else
        std::memcpy(frag_more(n), buf, n);
    } else if (now_section != absolute_section) {
      asm_symbol *s =
          e.op == expr_op::symbol && e.add_number == 0 ? e.add_symbol : make_expr_symbol(e);
      frag *f = frag_var(frag_state::leb128, 1, {}, s);
      f->leb_signed = is_signed != 0;
    }
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

void s_fill_pattern(int) {
  int64_t repeat = read_absolute_expression();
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
  if (repeat < 0) {
    as_warning("repeat < 0; .fill ignored");
    return;
  }
  if (size <= 0 || repeat == 0) return;
  if (repeat > max_block / size) {
    as_error(".fill size %lld * %lld is too large", (long long)repeat, (long long)size);
    return;
  }
  if (now_section == absolute_section) {
    absolute_offset += repeat * size;
    return;
  }
  // An element of up to 4 bytes holds the low bytes of the value; a larger
  // one starts with the 4-byte value and is padded with zeros.
  uint8_t element[8] = {};
  if (size <= 4)
    number_to_chars_bigendian(element, uint64_t(value), unsigned(size));
  else
    number_to_chars_bigendian(element, uint64_t(value), 4);
  for (int64_t i = 0; i < repeat; ++i) std::memcpy(frag_more(size_t(size)), element, size_t(size));
}

void s_reserve_space(int) {
  expression_value e;
  expr(0, &e);
  int64_t fill = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
    fill = read_absolute_expression();
  }
  demand_empty_rest_of_line();
  if (e.op != expr_op::constant) {
    as_error(".space specifies non-absolute value");
    return;
  }
  if (e.add_number < 0) {
    as_warning(".space or .fill with negative value, ignored");
    return;
  }
  if (e.add_number > max_block) {
    as_error(".space size %lld is too large", (long long)e.add_number);
    return;
  }
  if (now_section == absolute_section) {
    absolute_offset += e.add_number;
    return;
  }
  std::memset(frag_more(size_t(e.add_number)), int(fill & 0xff), size_t(e.add_number));
}

void align_current_section(unsigned power, const uint8_t *fill, unsigned fill_length,
                           int64_t max_skip) {
  if (now_section == absolute_section) {
    int64_t a = int64_t(1) << power;
    absolute_offset = (absolute_offset + a - 1) & -a;
    return;
  }
  bool code = (now_section->flags & CODE) != 0 && fill == nullptr;
  std::vector<uint8_t> pattern;
  if (fill != nullptr)
    pattern.assign(fill, fill + fill_length);
  else
    pattern.push_back(0);
  frag_var(code ? frag_state::align_code : frag_state::align, power, pattern, nullptr, max_skip);
  raise_section_alignment(now_section, power);
}

namespace {

void do_align(int64_t align_bytes_or_power, bool is_bytes, int fill_size) {
  unsigned power = 0;
  if (is_bytes) {
    int64_t a = align_bytes_or_power;
    if (a != 0) {
      while (power < 31 && (int64_t(1) << power) < a) ++power;
      if ((int64_t(1) << power) != a) as_error("alignment not a power of 2");
    }
  } else {
    if (align_bytes_or_power > 31) {
      as_warning("alignment too large: %u assumed", 31u);
      align_bytes_or_power = 31;
    }
    power = unsigned(align_bytes_or_power < 0 ? 0 : align_bytes_or_power);
  }
  bool have_fill = false;
  int64_t fill = 0, max_skip = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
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
    align_current_section(power, nullptr, 0, max_skip);
    return;
  }
  unsigned n = fill_size < 0 ? unsigned(-fill_size) : 1;
  uint8_t bytes[4];
  number_to_chars_bigendian(bytes, uint64_t(fill), n);
  align_current_section(power, bytes, n, max_skip);
}

}  // namespace

void s_align_byte_count(int fill_size) { do_align(read_absolute_expression(), true, fill_size); }

void s_align_power_of_two(int fill_size) { do_align(read_absolute_expression(), false, fill_size); }

void s_set_origin(int) {
  set_origin_from_text();
  demand_empty_rest_of_line();
}

void set_origin_from_text() {
  expression_value e;
  expr(0, &e);
  int64_t fill = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
    fill = read_absolute_expression();
  }
  if (now_section == absolute_section) {
    if (e.op == expr_op::constant) absolute_offset = e.add_number;
    return;
  }
  asm_symbol *s = nullptr;
  int64_t offset = e.add_number;
  if (e.op == expr_op::symbol) {
    if (e.add_symbol->section != now_section) {
      as_error("invalid segment \"%s\"", e.add_symbol->section->name.c_str());
      return;
    }
    s = e.add_symbol;
  } else if (e.op != expr_op::constant) {
    as_error("bad or irreducible absolute expression");
    return;
  }
  frag_var(frag_state::org, offset, {uint8_t(fill)}, s);
}

void s_error_or_warning(int is_error) {
  std::string text = is_error ? ".error directive invoked in source file"
                              : ".warning directive invoked in source file";
  if (!is_end_of_statement(*line_cursor)) {
    if (!read_quoted_string(&text)) return;
  }
  demand_empty_rest_of_line();
  if (is_error)
    as_error("%s", text.c_str());
  else
    as_warning("%s", text.c_str());
}

void s_err_directive(int) {
  as_error(".err encountered");
  demand_empty_rest_of_line();
}

void s_print_text(int) {
  std::string text;
  if (!read_quoted_string(&text)) return;
  demand_empty_rest_of_line();
  std::printf("%s\n", text.c_str());
}

void s_abort_assembly(int) { as_fatal_error(".abort detected.  Abandoning ship."); }

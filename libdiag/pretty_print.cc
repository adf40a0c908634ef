// The pretty printer: chunks, directive rendering, wrapping and prefixes,
// plus the identifier and UTF-8 helpers the diagnostics use.
#include "libdiag/pretty_print.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/strutil.h"
#include "libdiag/diagnostic.h"

const char *const quote_open_text = "'";
const char *const quote_close_text = "'";

namespace {

constexpr bool locale_is_utf8 = false;
constexpr int max_arguments = 30;

[[noreturn]] void pp_abort() {
  internal_abort(__FILE__, __LINE__, "pp_format");
  abort();
}

void set_real_maximum_length(pretty_printer *pp) {
  int cutoff = pp->wrapping.line_cutoff;
  if (cutoff <= 0 || pp->wrapping.rule == PREFIX_ONCE || pp->wrapping.rule == PREFIX_NEVER) {
    pp->maximum_length = cutoff;
    return;
  }
  int prefix_length = pp->prefix ? int(strlen(pp->prefix)) : 0;
  pp->maximum_length = cutoff - prefix_length < 32 ? cutoff + 32 : cutoff;
}

bool wrapping_on(const pretty_printer *pp) { return pp->wrapping.line_cutoff > 0; }

void append_text(pretty_printer *pp, const char *start, size_t length) {
  pp->buffer.current->append(start, length);
}

void maybe_wrap_text(pretty_printer *pp, const char *start, const char *end) {
  while (start != end) {
    const char *p = start;
    while (p != end && *p != ' ' && *p != '\t' && *p != '\n') p++;
    if (p - start >= pp_remaining_width(pp)) pp_put_newline(pp);
    pp_append_range(pp, start, p);
    start = p;
    if (start != end && (*start == ' ' || *start == '\t')) {
      pp_put_char(pp, ' ');
      start++;
    }
    if (start != end && *start == '\n') {
      pp_put_newline(pp);
      start++;
    }
  }
}

struct argument_slot {
  int chunk = -1;
  bool precision = false;  // this slot is the int count of a %.*s
  std::string spec;        // flags and conversion, e.g. "ql" "d"
};

// Phase 1: literal chunks and one chunk per directive.
void split_format(pretty_printer *pp, const format_text *text, std::vector<std::string> *chunks,
                  argument_slot *slots, int *slot_count) {
  const char *p = text->format;
  std::string literal;
  int next_index = 0;
  bool numbered = false, unnumbered = false;
  auto finish_literal = [&]() {
    if (!literal.empty()) {
      chunks->push_back(literal);
      literal.clear();
    }
  };
  while (*p) {
    if (*p != '%') {
      literal += *p++;
      continue;
    }
    p++;
    switch (*p) {
      case '\0':
        pp_abort();
      case '%':
        literal += '%';
        p++;
        continue;
      case '<':
        literal += quote_open_text;
        p++;
        continue;
      case '>':
        literal += quote_close_text;
        p++;
        continue;
      case '\'':
        literal += quote_close_text;
        p++;
        continue;
      case 'R':
        p++;
        continue;
      case 'm':
        literal += errno_text(text->err_no);
        p++;
        continue;
      default:
        break;
    }
    finish_literal();
    if (chunks->size() >= 60) pp_abort();
    int index;
    if (*p >= '0' && *p <= '9') {
      unsigned long n = strtoul(p, const_cast<char **>(&p), 10);
      if (*p != '$' || n == 0 || n > max_arguments) pp_abort();
      p++;
      index = int(n - 1);
      numbered = true;
    } else {
      index = next_index++;
      unnumbered = true;
    }
    if (numbered && unnumbered) pp_abort();
    if (index >= max_arguments || slots[index].chunk >= 0) pp_abort();
    std::string spec;
    while (*p && strchr("qwl+#", *p)) spec += *p++;
    int chunk = int(chunks->size());
    if (*p == '.') {
      p++;
      if (*p == '*') {
        p++;
        int precision_index;
        if (numbered) {
          // %M$.*N$s: the precision is argument M - 1.
          unsigned long n = strtoul(p, const_cast<char **>(&p), 10);
          if (*p != '$' || n == 0 || int(n) != index) pp_abort();
          p++;
          precision_index = int(n - 1);
        } else {
          precision_index = index;
          index = next_index++;
        }
        if (index >= max_arguments || precision_index < 0 || slots[precision_index].chunk >= 0 ||
            *p != 's')
          pp_abort();
        slots[precision_index].chunk = chunk;
        slots[precision_index].precision = true;
        spec += ".*s";
      } else {
        std::string digits;
        while (*p >= '0' && *p <= '9') digits += *p++;
        if (*p != 's' || digits.empty()) pp_abort();
        spec += "." + digits + "s";
      }
      p++;
    } else {
      if (*p == '\0') pp_abort();
      spec += *p++;
    }
    slots[index].chunk = chunk;
    slots[index].spec = spec;
    if (index + 1 > *slot_count) *slot_count = index + 1;
    chunks->push_back(std::string());
  }
  finish_literal();
  (void)pp;
}

void render_number(std::string *out, const char *format, ...) __attribute__((format(printf, 2, 3)));
void render_number(std::string *out, const char *format, ...) {
  char digits[128];
  va_list ap;
  va_start(ap, format);
  vsnprintf(digits, sizeof digits, format, ap);
  va_end(ap);
  *out += digits;
}

// Phase 2 for one argument.
void render_argument(pretty_printer *pp, format_text *text, const std::string &spec,
                     int *pending_precision, std::string *out) {
  bool quote = false, plus = false, hash = false, wide = false;
  int longs = 0;
  size_t i = 0;
  for (; i < spec.size() && strchr("qwl+#", spec[i]); i++) {
    switch (spec[i]) {
      case 'q':
        if (quote) pp_abort();
        quote = true;
        break;
      case '+':
        if (plus) pp_abort();
        plus = true;
        break;
      case '#':
        if (hash) pp_abort();
        hash = true;
        break;
      case 'w':
        if (wide || longs) pp_abort();
        wide = true;
        break;
      case 'l':
        if (wide || longs == 2) pp_abort();
        longs++;
        break;
    }
  }
  const char *conversion = spec.c_str() + i;
  va_list &ap = *text->args;
  if (quote) *out += quote_open_text;
  switch (*conversion) {
    case 'c': {
      int c = va_arg(ap, int);
      *out += char(c);
      break;
    }
    case 'd':
    case 'i':
      if (longs == 2)
        render_number(out, "%lld", va_arg(ap, long long));
      else if (longs || wide)
        render_number(out, "%ld", va_arg(ap, long));
      else
        render_number(out, "%d", va_arg(ap, int));
      break;
    case 'u':
      if (longs == 2)
        render_number(out, "%llu", va_arg(ap, unsigned long long));
      else if (longs || wide)
        render_number(out, "%lu", va_arg(ap, unsigned long));
      else
        render_number(out, "%u", va_arg(ap, unsigned));
      break;
    case 'o':
      if (longs == 2)
        render_number(out, "%llo", va_arg(ap, unsigned long long));
      else if (longs || wide)
        render_number(out, "%lo", va_arg(ap, unsigned long));
      else
        render_number(out, "%o", va_arg(ap, unsigned));
      break;
    case 'x':
      if (longs == 2)
        render_number(out, "%llx", va_arg(ap, unsigned long long));
      else if (wide)
        render_number(out, "%#lx", va_arg(ap, unsigned long));
      else if (longs)
        render_number(out, "%lx", va_arg(ap, unsigned long));
      else
        render_number(out, "%x", va_arg(ap, unsigned));
      break;
    case 'p':
      render_number(out, "%p", va_arg(ap, void *));
      break;
    case 's': {
      const char *s = va_arg(ap, const char *);
      *out += s ? s : "(null)";
      break;
    }
    case 'r':
      (void)va_arg(ap, const char *);  // colours are never shown
      break;
    case '.': {
      const char *s;
      size_t n;
      if (conversion[1] == '*') {
        s = va_arg(ap, const char *);
        n = *pending_precision < 0 ? 0 : size_t(*pending_precision);
      } else {
        n = size_t(strtoul(conversion + 1, nullptr, 10));
        s = va_arg(ap, const char *);
      }
      if (s) out->append(s, n);
      break;
    }
    default: {
      std::string rendered;
      if (pp->format_decoder == nullptr || !pp->format_decoder(pp, text, spec.c_str(), &rendered))
        pp_abort();
      *out += rendered;
      break;
    }
  }
  if (quote) *out += quote_close_text;
}

}  // namespace

pretty_printer::pretty_printer(const char *initial_prefix, int cutoff) {
  buffer.current = &buffer.formatted;
  buffer.stream = stderr;
  wrapping.line_cutoff = cutoff;
  wrapping.rule = PREFIX_ONCE;
  translate_identifiers = true;
  pp_set_line_prefix(this, initial_prefix ? checked_strdup(initial_prefix) : nullptr);
}

pretty_printer::~pretty_printer() { free(prefix); }

void pp_set_line_prefix(pretty_printer *pp, const char *text) {
  if (pp->prefix != text) free(pp->prefix);
  pp->prefix = const_cast<char *>(text);
  set_real_maximum_length(pp);
  pp->emitted_prefix = false;
  pp->indent_skip = 0;
}

void pp_free_line_prefix(pretty_printer *pp) {
  free(pp->prefix);
  pp->prefix = nullptr;
}

void pp_set_line_cutoff(pretty_printer *pp, int cutoff) {
  pp->wrapping.line_cutoff = cutoff;
  set_real_maximum_length(pp);
}

void pp_set_prefixing_rule(pretty_printer *pp, prefixing_rule rule) {
  pp->wrapping.rule = rule;
  set_real_maximum_length(pp);
}

int pp_remaining_width(const pretty_printer *pp) {
  return pp->maximum_length - pp->buffer.line_length;
}

void pp_emit_prefix(pretty_printer *pp) {
  if (pp->prefix == nullptr) return;
  switch (pp->wrapping.rule) {
    case PREFIX_NEVER:
      break;
    case PREFIX_ONCE:
      if (pp->emitted_prefix) {
        pp_indent_spaces(pp);
        break;
      }
      pp->indent_skip += 3;
      [[fallthrough]];
    case PREFIX_EVERY_LINE:
      append_text(pp, pp->prefix, strlen(pp->prefix));
      pp->buffer.line_length += int(strlen(pp->prefix));
      pp->emitted_prefix = true;
      break;
  }
}

void pp_append_range(pretty_printer *pp, const char *start, const char *end) {
  if (pp->buffer.line_length == 0) {
    pp_emit_prefix(pp);
    if (wrapping_on(pp))
      while (start != end && *start == ' ') start++;
  }
  append_text(pp, start, size_t(end - start));
  pp->buffer.line_length += int(end - start);
}

void pp_put_string(pretty_printer *pp, const char *text) {
  if (text == nullptr) return;
  const char *end = text + strlen(text);
  if (wrapping_on(pp))
    maybe_wrap_text(pp, text, end);
  else
    pp_append_range(pp, text, end);
}

void pp_put_char(pretty_printer *pp, int c) {
  if (wrapping_on(pp) && pp_remaining_width(pp) <= 0) {
    pp_put_newline(pp);
    if (c == ' ' || c == '\t' || c == '\n') return;
  }
  char ch = char(c);
  if (pp->buffer.line_length == 0) pp_emit_prefix(pp);
  append_text(pp, &ch, 1);
  pp->buffer.line_length++;
}

void pp_put_newline(pretty_printer *pp) {
  append_text(pp, "\n", 1);
  pp->need_newline = false;
  pp->buffer.line_length = 0;
}

void pp_indent_spaces(pretty_printer *pp) {
  for (int i = 0; i < pp->indent_skip; i++) {
    append_text(pp, " ", 1);
    pp->buffer.line_length++;
  }
}

void pp_newline_indent(pretty_printer *pp, int n) {
  pp->indent_skip += n;
  pp_put_newline(pp);
  pp_indent_spaces(pp);
  pp->need_newline = false;
}

void pp_char_and_space(pretty_printer *pp, int c) {
  pp_put_char(pp, c);
  pp_put_char(pp, ' ');
}

void pp_space_if_pending(pretty_printer *pp) {
  if (pp->padding != pp_none) {
    pp_put_char(pp, ' ');
    pp->padding = pp_none;
  }
}

const char *pp_text(pretty_printer *pp) { return pp->buffer.current->c_str(); }

const char *pp_last_char_position(pretty_printer *pp) {
  const std::string &s = *pp->buffer.current;
  return s.empty() ? nullptr : s.c_str() + s.size() - 1;
}

void pp_clear_area(pretty_printer *pp) {
  pp->buffer.current->clear();
  pp->buffer.line_length = 0;
}

void pp_write_to_stream(pretty_printer *pp) {
  const std::string &s = *pp->buffer.current;
  if (!s.empty()) fwrite(s.data(), 1, s.size(), pp->buffer.stream);
  pp_clear_area(pp);
}

void pp_flush_to_stream(pretty_printer *pp) {
  pp_write_to_stream(pp);
  pp->emitted_prefix = false;
  pp->indent_skip = 0;
  fflush(pp->buffer.stream);
}

void pp_newline_flush(pretty_printer *pp) {
  pp_put_newline(pp);
  pp_flush_to_stream(pp);
  pp->need_newline = false;
}

void pp_write_dot_label(pretty_printer *pp, bool for_record) {
  std::string escaped;
  for (char c : *pp->buffer.current) {
    switch (c) {
      case '\n':
        escaped += "\\l\\\n";
        continue;
      case ' ':
      case '"':
      case '<':
      case '>':
      case '{':
      case '}':
        escaped += '\\';
        break;
      case '|':
        if (for_record) escaped += '\\';
        break;
      default:
        break;
    }
    escaped += c;
  }
  fwrite(escaped.data(), 1, escaped.size(), pp->buffer.stream);
  pp_clear_area(pp);
}

void pp_format(pretty_printer *pp, format_text *text) {
  pp->buffer.chunk_stack.emplace_back();
  std::vector<std::string> &chunks = pp->buffer.chunk_stack.back();
  argument_slot slots[max_arguments];
  int slot_count = 0;
  split_format(pp, text, &chunks, slots, &slot_count);
  pp_wrapping_mode saved = pp->wrapping;
  int pending_precision = -1;
  for (int index = 0; index < slot_count; index++) {
    if (slots[index].chunk < 0) pp_abort();
    if (slots[index].precision) {
      pending_precision = va_arg(*text->args, int);
      continue;
    }
    render_argument(pp, text, slots[index].spec, &pending_precision,
                    &chunks[size_t(slots[index].chunk)]);
  }
  pp->buffer.line_length = 0;
  pp->wrapping = saved;
  pp->emitted_prefix = false;
  pp->indent_skip = 0;
}

void pp_output_formatted_text(pretty_printer *pp) {
  if (pp->buffer.current != &pp->buffer.formatted || pp->buffer.chunk_stack.empty()) pp_abort();
  std::vector<std::string> chunks = std::move(pp->buffer.chunk_stack.back());
  pp->buffer.chunk_stack.pop_back();
  for (const std::string &chunk : chunks) pp_put_string(pp, chunk.c_str());
}

void pp_format_unwrapped(pretty_printer *pp, format_text *text) {
  pp_wrapping_mode saved = pp->wrapping;
  pp->wrapping.rule = PREFIX_NEVER;
  pp->wrapping.line_cutoff = 0;
  set_real_maximum_length(pp);
  pp_format(pp, text);
  pp_output_formatted_text(pp);
  pp->wrapping = saved;
  set_real_maximum_length(pp);
}

void pp_verbatim_printf(pretty_printer *pp, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  format_text text;
  text.format = format;
  text.args = &ap;
  text.err_no = errno;
  pp_format_unwrapped(pp, &text);
  va_end(ap);
}

void pp_printf_text(pretty_printer *pp, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  format_text text;
  text.format = format;
  text.args = &ap;
  text.err_no = errno;
  pp_format(pp, &text);
  pp_output_formatted_text(pp);
  va_end(ap);
}

int decode_utf8(const unsigned char *bytes, size_t available, uint32_t *code_point) {
  *code_point = 0xFFFFFFFFu;
  if (available == 0) return 0;
  unsigned char c = bytes[0];
  if (c < 0x80) {
    *code_point = c;
    return 1;
  }
  int length = 0;
  while (length < 8 && (c & (0x80 >> length))) length++;
  if (length < 2 || length > 6 || size_t(length) > available) return 0;
  uint32_t value = c & ((1u << (7 - length)) - 1);
  for (int i = 1; i < length; i++) {
    if ((bytes[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (bytes[i] & 0x3F);
  }
  static constexpr uint32_t shortest[7] = {0, 0, 0x7F, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF};
  if (value <= shortest[length] || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code_point = value;
  return length;
}

char *identifier_for_output(const char *text) {
  const unsigned char *bytes = reinterpret_cast<const unsigned char *>(text);
  size_t length = strlen(text);
  bool ascii = true, control = false;
  for (size_t i = 0; i < length;) {
    uint32_t c;
    int n = decode_utf8(bytes + i, length - i, &c);
    if (n == 0 || c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      control = true;
      break;
    }
    if (n > 1) ascii = false;
    i += size_t(n);
  }
  if (control) {
    char *out = static_cast<char *>(checked_malloc(4 * length + 1));
    char *q = out;
    for (size_t i = 0; i < length; i++) {
      if (bytes[i] >= 0x20 && bytes[i] <= 0x7E)
        *q++ = char(bytes[i]);
      else
        q += sprintf(q, "\\%03o", bytes[i]);
    }
    *q = '\0';
    return out;
  }
  if (ascii || locale_is_utf8) return const_cast<char *>(text);
  char *out = static_cast<char *>(checked_malloc(10 * length + 1));
  char *q = out;
  for (size_t i = 0; i < length;) {
    uint32_t c;
    int n = decode_utf8(bytes + i, length - i, &c);
    if (n == 1)
      *q++ = char(c);
    else
      q += sprintf(q, "\\U%08x", c);
    i += size_t(n);
  }
  *q = '\0';
  return out;
}

const char *choose_plural(const char *singular, const char *plural, unsigned long n) {
  return n == 1 ? singular : plural;
}

char *spaces_like(const char *text) {
  size_t n = strlen(text);
  char *out = static_cast<char *>(checked_malloc(n + 1));
  memset(out, ' ', n);
  out[n] = '\0';
  return out;
}

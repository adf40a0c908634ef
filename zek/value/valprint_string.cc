// Strings and characters: escapes into a wide buffer, the grouping of a
// string into runs with their repeat counts, the quoted layout of those
// runs, and the reading of strings from target memory in small chunks.
#include "zek/value/valprint_string.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <string>

#include "zek/cli/cli_style.h"
#include "zek/inferior/target_access.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/value/valprint.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/valprint_string";

namespace {

constexpr int MAX_WCHARS = 4;

// One step of the iterator, with how many equal steps follow each other.
struct converted_character {
  int num_chars = 0;
  wchar_iterate_result result = wchar_iterate_ok;
  zek_wchar_t chars[MAX_WCHARS] = {};
  const zek_byte *buf = nullptr;
  size_t buflen = 0;
  int repeat_count = 0;
};

void append_ascii(wide_text *out, const char *text) {
  for (; *text; ++text) out->push_back(static_cast<unsigned char>(*text));
}

// Prints the wide buffer in the host character set; what the host set
// lacks becomes escapes.
void print_wide_text(const wide_text &text, ui_file *stream) {
  std::string bytes;
  bytes.reserve(text.size() * 4);
  for (zek_wchar_t w : text)
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((w >> (8 * k)) & 0xff);
  std::string host;
  convert_string_encoding(intermediate_encoding(), current_host_charset(),
                          reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), 4,
                          &host, translit_char);
  puts_paged(host.c_str(), stream);
}

converted_character next_step(wchar_iterator *iter, const char *assertion) {
  converted_character c;
  zek_wchar_t *chars = nullptr;
  const unsigned char *buf = nullptr;
  size_t len = 0;
  c.num_chars = iter->next_chunk(&c.result, &chars, &buf, &len);
  if (c.num_chars > 0) {
    zek_assert_as(c.num_chars < MAX_WCHARS, assertion);
    std::copy(chars, chars + c.num_chars, c.chars);
  }
  c.buf = buf;
  c.buflen = c.num_chars >= 0 ? len : 0;
  return c;
}

bool same_step(const converted_character &a, const converted_character &b) {
  if (a.num_chars != b.num_chars || a.result != b.result) return false;
  if (a.num_chars > 0) return std::equal(a.chars, a.chars + a.num_chars, b.chars);
  if (a.num_chars == 0) return a.buflen == b.buflen && std::memcmp(a.buf, b.buf, a.buflen) == 0;
  return true;
}

// Counts the run at the end of the list and appends the step after it;
// -1 when the list already ends with the end of the string.
int count_next_character(wchar_iterator *iter, std::vector<converted_character> *list) {
  if (list->empty()) list->push_back(next_step(iter, "tmp.num_chars < MAX_WCHARS"));
  if (list->back().num_chars == -1) return -1;
  int count = 1;
  for (;;) {
    converted_character d = next_step(iter, "d.num_chars < MAX_WCHARS");
    if (same_step(d, list->back())) {
      ++count;
      continue;
    }
    list->back().repeat_count = count;
    list->push_back(d);
    return count;
  }
}

void escape_step(const converted_character &c, int width, int byte_order, wide_text *out,
                 int quoter, bool *need_escape) {
  if (c.result == wchar_iterate_ok) {
    for (int k = 0; k < c.num_chars; ++k)
      print_wide_char_escaped(c.chars[k], c.buf, static_cast<int>(c.buflen), width, byte_order, out,
                              quoter, need_escape);
  } else {
    print_wide_char_escaped(wide_char_end_marker, c.buf, static_cast<int>(c.buflen), width,
                            byte_order, out, quoter, need_escape);
  }
}

enum class run_state { start, single, repeat, incomplete, finish };

}  // namespace

bool wide_char_printable(zek_wchar_t w) {
  switch (w) {
    case '\a':
    case '\b':
    case '\f':
    case '\n':
    case '\r':
    case '\t':
    case '\v':
      return true;
    default:
      return w != wide_char_end_marker && std::iswprint(static_cast<wint_t>(w));
  }
}

void print_wide_char_escaped(zek_wchar_t w, const zek_byte *orig, int orig_len, int width,
                             int byte_order, wide_text *output, int quoter, bool *need_escape) {
  bool escape_digits = *need_escape;
  *need_escape = false;
  switch (w) {
    case '\a':
      append_ascii(output, "\\a");
      return;
    case '\b':
      append_ascii(output, "\\b");
      return;
    case '\f':
      append_ascii(output, "\\f");
      return;
    case '\n':
      append_ascii(output, "\\n");
      return;
    case '\r':
      append_ascii(output, "\\r");
      return;
    case '\t':
      append_ascii(output, "\\t");
      return;
    case '\v':
      append_ascii(output, "\\v");
      return;
    default:
      break;
  }
  bool digit = w >= '0' && w <= '9';
  if (wide_char_printable(w) && !(escape_digits && digit)) {
    if (w == static_cast<zek_wchar_t>(quoter) || w == '\\') output->push_back('\\');
    output->push_back(w);
    return;
  }
  char piece[32];
  int i = 0;
  if (width > 0)
    for (; i + width <= orig_len; i += width) {
      ULONGEST unit = bytes_to_unsigned_integer(orig + i, static_cast<size_t>(width), byte_order);
      if (unit <= 0777)
        std::snprintf(piece, sizeof piece, "\\%.3o", static_cast<unsigned>(unit));
      else
        std::snprintf(piece, sizeof piece, "\\x%lx", static_cast<unsigned long>(unit));
      append_ascii(output, piece);
    }
  for (; i < orig_len; ++i) {
    std::snprintf(piece, sizeof piece, "\\%.3o", orig[i]);
    append_ascii(output, piece);
  }
  *need_escape = true;
}

void emit_char_generic(int c, type *t, ui_file *stream, int quoter, const char *encoding) {
  type *real = check_typedef(t);
  size_t width = TYPE_LENGTH(real);
  if (width == 0 || width > sizeof(ULONGEST)) raise_error("Invalid character type.");
  int byte_order = type_byte_order(real);
  zek_byte buf[sizeof(ULONGEST)];
  pack_as_longest(buf, real, c);

  wide_text out;
  bool need_escape = false;
  wchar_iterator iter(buf, width, encoding, width);
  for (;;) {
    converted_character step = next_step(&iter, "tmp.num_chars < MAX_WCHARS");
    if (step.num_chars < 0) break;
    bool printable = step.num_chars > 0;
    for (int k = 0; k < step.num_chars; ++k)
      if (!wide_char_printable(step.chars[k])) printable = false;
    if (printable) {
      escape_step(step, static_cast<int>(width), byte_order, &out, quoter, &need_escape);
    } else {
      print_wide_char_escaped(wide_char_end_marker, step.buf, static_cast<int>(step.buflen),
                              static_cast<int>(width), byte_order, &out, quoter, &need_escape);
    }
  }
  print_wide_text(out, stream);
}

void print_string_generic(ui_file *stream, type *elttype, const zek_byte *bytes, int length,
                          const char *encoding, bool force_ellipses, int quote_char,
                          bool c_style_terminator, const value_print_options *options) {
  type *real = check_typedef(elttype);
  int width = static_cast<int>(TYPE_LENGTH(real));
  if (width <= 0) raise_error("Invalid character type.");
  int byte_order = type_byte_order(real);
  auto element_is_zero = [&](int i) {
    const zek_byte *e = bytes + static_cast<size_t>(i) * static_cast<size_t>(width);
    return std::all_of(e, e + width, [](zek_byte b) { return b == 0; });
  };

  if (length == -1) {
    int n = 0;
    for (;; ++n) {
      check_quit();
      if (element_is_zero(n)) break;
    }
    length = n + 1;
  }
  if (c_style_terminator && !force_ellipses && length > 0 && element_is_zero(length - 1)) --length;
  if (length <= 0) {
    puts_paged("\"\"", stream);
    return;
  }

  wchar_iterator iter(bytes, static_cast<size_t>(length) * static_cast<size_t>(width), encoding,
                      static_cast<size_t>(width));
  std::vector<converted_character> list;
  unsigned counted = 0;
  while (counted < options->max_elements) {
    int r = count_next_character(&iter, &list);
    if (r < 0) break;
    counted += static_cast<unsigned>(r);
  }
  // A limit of zero counts nothing; the first step still says whether
  // anything was left out.
  if (list.empty()) list.push_back(next_step(&iter, "tmp.num_chars < MAX_WCHARS"));
  bool finished = list.back().result == wchar_iterate_eof;
  list.back().result = wchar_iterate_eof;

  wide_text out;
  bool need_escape = false;
  bool printed_any = false;
  run_state last = run_state::start;
  auto close_quote = [&] {
    if (last == run_state::single) out.push_back(static_cast<zek_wchar_t>(quote_char));
  };
  auto separate = [&] {
    if (printed_any) append_ascii(&out, ", ");
    printed_any = true;
  };
  for (const converted_character &elem : list) {
    run_state state;
    if (elem.result == wchar_iterate_eof)
      state = run_state::finish;
    else if (elem.result == wchar_iterate_incomplete)
      state = run_state::incomplete;
    else
      state = static_cast<unsigned>(elem.repeat_count) > options->repeat_threshold
                  ? run_state::repeat
                  : run_state::single;
    switch (state) {
      case run_state::single:
        if (last != run_state::single) {
          separate();
          out.push_back(static_cast<zek_wchar_t>(quote_char));
        }
        for (int k = 0; k < elem.repeat_count; ++k)
          escape_step(elem, width, byte_order, &out, quote_char, &need_escape);
        break;
      case run_state::repeat: {
        close_quote();
        separate();
        out.push_back('\'');
        escape_step(elem, width, byte_order, &out, quote_char, &need_escape);
        out.push_back('\'');
        char piece[48];
        std::snprintf(piece, sizeof piece, " <repeats %u times>",
                      static_cast<unsigned>(elem.repeat_count));
        append_ascii(&out, piece);
        break;
      }
      case run_state::incomplete:
        close_quote();
        separate();
        append_ascii(&out, "<incomplete sequence ");
        print_wide_char_escaped(wide_char_end_marker, elem.buf, static_cast<int>(elem.buflen),
                                width, byte_order, &out, 0, &need_escape);
        out.push_back('>');
        break;
      case run_state::finish:
        close_quote();
        break;
      case run_state::start:
        break;
    }
    last = state;
    if (state == run_state::incomplete || state == run_state::finish) break;
  }
  if (force_ellipses || !finished) append_ascii(&out, "...");
  print_wide_text(out, stream);
}

// ---- reading from the target

size_t read_memory_partially(CORE_ADDR memaddr, zek_byte *buf, size_t len, int *errptr) {
  *errptr = 0;
  if (len == 0) return 0;
  if (target_read_memory_exact(memaddr, buf, len) == 0) return len;
  size_t n = 0;
  for (; n < len; ++n) {
    int err = target_read_memory_exact(memaddr + n, buf + n, 1);
    if (err != 0) {
      *errptr = err;
      break;
    }
  }
  return n;
}

int read_string_from_memory(CORE_ADDR addr, int len, int width, unsigned fetchlimit, int byte_order,
                            std::unique_ptr<zek_byte[]> *buffer, int *bytes_read) {
  int err = 0;
  *bytes_read = 0;
  if (width <= 0) raise_error("Invalid character type.");
  size_t w = static_cast<size_t>(width);
  if (len >= 1) {
    size_t count = std::min(static_cast<size_t>(len), static_cast<size_t>(fetchlimit));
    buffer->reset(new zek_byte[count * w + 1]());
    size_t got = read_memory_partially(addr, buffer->get(), count * w, &err);
    *bytes_read = static_cast<int>(got / w * w);
  } else if (len == -1) {
    std::vector<zek_byte> bytes;
    size_t chunk = std::min<size_t>(8, fetchlimit);
    size_t fetched = 0;
    bool found_zero = false;
    while (!found_zero && fetched < fetchlimit && err == 0 && chunk > 0) {
      check_quit();
      size_t want = std::min(chunk, static_cast<size_t>(fetchlimit) - fetched);
      size_t start = bytes.size();
      bytes.resize(start + want * w);
      size_t got = read_memory_partially(addr + start, bytes.data() + start, want * w, &err);
      size_t whole = got / w;
      bytes.resize(start + whole * w);
      for (size_t e = 0; e < whole; ++e) {
        const zek_byte *p = bytes.data() + start + e * w;
        if (bytes_to_unsigned_integer(p, w, byte_order) == 0) {
          bytes.resize(start + (e + 1) * w);
          found_zero = true;
          break;
        }
      }
      fetched += whole;
      if (whole < want) break;
    }
    // A read error after the terminator does not count.
    if (found_zero) err = 0;
    buffer->reset(new zek_byte[bytes.size() + 1]());
    std::copy(bytes.begin(), bytes.end(), buffer->get());
    *bytes_read = static_cast<int>(bytes.size());
  } else {
    buffer->reset(new zek_byte[1]());
  }
  check_quit();
  return err;
}

int print_inferior_string(type *elttype, const char *encoding, CORE_ADDR addr, int len,
                          ui_file *stream, const value_print_options *options) {
  // A string type of damaged debug information may have no element type.
  if (!elttype) raise_error("Invalid character type.");
  type *real = check_typedef(elttype);
  int width = static_cast<int>(TYPE_LENGTH(real));
  if (width <= 0) raise_error("Invalid character type.");
  int byte_order = type_byte_order(real);
  unsigned fetchlimit = len == -1 ? options->max_elements
                                  : std::min(static_cast<unsigned>(len), options->max_elements);
  std::unique_ptr<zek_byte[]> buffer;
  int bytes_read = 0;
  int err = read_string_from_memory(addr, len, width, fetchlimit, byte_order, &buffer, &bytes_read);
  int elements = bytes_read / width;
  bool found_zero =
      elements > 0 && bytes_to_unsigned_integer(buffer.get() + (elements - 1) * width,
                                                static_cast<size_t>(width), byte_order) == 0;
  bool force_ellipsis = false;
  if (len == -1 && !found_zero) {
    zek_byte peek[sizeof(ULONGEST)];
    if (width <= static_cast<int>(sizeof peek) &&
        target_read_memory_exact(addr + static_cast<CORE_ADDR>(bytes_read), peek,
                                 static_cast<size_t>(width)) == 0 &&
        bytes_to_unsigned_integer(peek, static_cast<size_t>(width), byte_order) != 0)
      force_ellipsis = true;
  } else if (len != -1 && (err != 0 || elements < len)) {
    force_ellipsis = true;
  }
  if (err == 0 || elements > 0)
    current_language()->la_print_string_literal(stream, elttype, buffer.get(),
                                                static_cast<unsigned>(elements), encoding,
                                                force_ellipsis, options);
  if (err != 0) {
    char message[80];
    std::snprintf(message, sizeof message, "Cannot access memory at address 0x%llx",
                  static_cast<unsigned long long>(addr + static_cast<CORE_ADDR>(bytes_read)));
    puts_paged("<error: ", stream);
    puts_styled_paged(message, metadata_style().style(), stream);
    puts_paged(">", stream);
  }
  return elements;
}

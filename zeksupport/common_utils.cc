// Formatting, scanning and parsing helpers, the byte buffer, regular
// expressions and the final cleanup chain.
#include "zeksupport/common_utils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libmoru/obstack.h"
#include "zeksupport/errors.h"
#include "zeksupport/xml_utils.h"

namespace {

// Passed to raise_internal_error as the source name, with __LINE__ beside it.
constexpr char zek_source_file[] = "zeksupport/common-utils";

// One registered action and the link to the one registered before it. Entries other than the
// sentinel come from checked_malloc and are given back with std::free, so the struct has to stay
// plain data.
struct cleanup {
  cleanup *next;
  void (*function)(void *);
  void (*free_arg)(void *);
  void *arg;
};

// The final cleanups, newest first, ending at the all-zero sentinel.
struct cleanup_chain {
  // Marks the end of the chain by its address, so head is never null and an empty chain is head ==
  // &sentinel. It is part of the chain object and must never be run or freed.
  cleanup sentinel = {nullptr, nullptr, nullptr, nullptr};
  cleanup *head = &sentinel;
};
cleanup_chain final_cleanup_chain;

// Letters count on from 10 in either case, so 'f' gives 15 and 'z' gives 35. The 99 for other
// characters, the terminating NUL among them, is above the largest base of 36, so a test of "<
// base" also ends a digit loop.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

}  // namespace

void *checked_zalloc(size_t size) { return checked_calloc(1, size); }

// The text comes from vasprintf, so the caller owns it and releases it with free.
char *heap_vprintf(const char *fmt, va_list args) {
  char *out = nullptr;
  if (vasprintf(&out, fmt, args) < 0)
    raise_internal_error(zek_source_file, __LINE__, "vasprintf call failed");
  return out;
}

char *heap_printf(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  char *out = heap_vprintf(fmt, args);
  va_end(args);
  return out;
}

// For text that is known to fit: the assertion requires room for the NUL too, so a 4-byte buffer
// takes at most 3 characters. Truncation counts as a program error, not as a result to handle.
int xsnprintf(char *buf, size_t size, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  int written = std::vsnprintf(buf, size, fmt, args);
  va_end(args);
  zek_assert(written >= 0);
  size_t ret = static_cast<size_t>(written);
  zek_assert(ret < size);
  return written;
}

// Formats twice, first to measure and then into place. Neither fmt nor a string argument may point
// into out, because the resize can move its storage before the second pass reads them.
void vprintf_append_to_string(std::string &out, const char *fmt, va_list args) {
  // Measuring uses up a va_list, so it works on a copy and leaves args fresh for the real
  // formatting.
  va_list measure;
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, fmt, measure);
  va_end(measure);
  if (length <= 0) return;
  size_t old = out.size();
  out.resize(old + static_cast<size_t>(length));
  // The string keeps a NUL after its last character, so length + 1 fits.
  std::vsnprintf(out.data() + old, static_cast<size_t>(length) + 1, fmt, args);
}

std::string vprintf_to_string(const char *fmt, va_list args) {
  std::string out;
  vprintf_append_to_string(out, fmt, args);
  return out;
}

std::string printf_to_string(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = vprintf_to_string(fmt, args);
  va_end(args);
  return out;
}

void printf_append_to_string(std::string &out, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_append_to_string(out, fmt, args);
  va_end(args);
}

// The caller owns the copy and releases it with std::free. With length 0, bytes is not read and
// the result is an empty string.
char *copy_counted_string(const char *bytes, size_t length) {
  auto *out = static_cast<char *>(checked_malloc(length + 1));
  if (length) std::memcpy(out, bytes, length);
  out[length] = '\0';
  return out;
}

// The arguments must end with a null const char pointer, which is what stops the loop. The result
// lives in the obstack and goes away with it, so it must not be passed to free. Anything already
// growing in the obstack becomes the start of the result.
char *obstack_concat_strings(obstack *ob, ...) {
  va_list args;
  va_start(args, ob);
  while (const char *s = va_arg(args, const char *)) obstack_grow(ob, s, std::strlen(s));
  va_end(args);
  obstack_1grow(ob, '\0');
  return static_cast<char *>(obstack_finish(ob));
}

const char *skip_whitespace(const char *text) {
  if (!text) return nullptr;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

char *skip_whitespace_mutable(char *text) { return const_cast<char *>(skip_whitespace(text)); }

const char *skip_to_whitespace(const char *text) {
  if (!text) return nullptr;
  while (*text && !std::isspace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

char *skip_to_whitespace(char *text) {
  return const_cast<char *>(skip_to_whitespace(static_cast<const char *>(text)));
}

std::string extract_maybe_quoted_word(const char **text) {
  const char *p = skip_whitespace(*text);
  std::string word;
  char quote = 0;
  for (; *p; ++p) {
    if (*p == '\\') {
      // A backslash with nothing after it ends the word, and *text stays on the backslash.
      if (!p[1]) break;
      word += *++p;
    } else if (quote) {
      if (*p == quote)
        quote = 0;
      else
        word += *p;
    } else if (*p == '\'' || *p == '"') {
      quote = *p;
    } else if (std::isspace(static_cast<unsigned char>(*p))) {
      break;
    } else {
      word += *p;
    }
  }
  *text = p;
  return word;
}

// Errors show only in errno, which success leaves untouched, so a caller that checks it must clear
// it first. In base 0 the prefix decides: "0x1f" gives 31, "010" gives 8 and "10" gives 10.
uint64_t string_to_ulongest(const char *text, const char **end, int base) {
  const char *p = skip_whitespace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // "0x" without a hex digit after it is the number 0 followed by "x".
  if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
      digit_value(p[2]) < 16) {
    p += 2;
    base = 16;
  }
  if (base == 0) base = *p == '0' ? 8 : 10;
  if (base < 2 || base > 36) {
    errno = EINVAL;
    return 0;
  }
  // The low 56 bits and the carry above them: a carry past 255 means the
  // value no longer fits in 64 bits.
  constexpr uint64_t low_mask = (uint64_t(1) << 56) - 1;
  uint64_t low = 0, high = 0;
  // No digit at all converts nothing: the end is the start of the text.
  if (digit_value(*p) >= base) {
    if (end) *end = text;
    return 0;
  }
  for (; digit_value(*p) < base; ++p) {
    low = low * base + digit_value(*p);
    // With low below 2^56 and base at most 36, the product above stays under 2^62, so no step
    // wraps before the carry is moved into high.
    high = high * base + (low >> 56);
    low &= low_mask;
    if (high > 255) {
      errno = ERANGE;
      // On overflow the end is the digit that did not fit, not the end of the number, and the sign
      // is ignored.
      if (end) *end = p;
      return ~uint64_t(0);
    }
  }
  if (end) *end = p;
  uint64_t value = (high << 56) | low;
  // Negation is modulo 2^64, so "-1" returns the largest 64-bit value.
  return negative ? ~value + 1 : value;
}

// Adding n - 1 carries v past the next multiple unless it is already on one, and -n masks off the
// low bits. With n = 8, 13 becomes 20 and then 16, while 16 stays 16.
uint64_t align_up(uint64_t v, uint64_t n) {
  zek_assert_as(n && (n & (n - 1)) == 0, "n && (n & (n-1)) == 0");
  return (v + n - 1) & -n;
}

uint64_t align_down(uint64_t v, uint64_t n) {
  zek_assert_as(n && (n & (n - 1)) == 0, "n && (n & (n-1)) == 0");
  return v & -n;
}

// Empty pieces are kept: "a::b" split at ':' gives "a", "" and "b", and an empty text gives one
// empty string. Each piece is a heap copy that free_heap_string_vector can release.
void split_delimited_append(std::vector<char *> &out, const char *text, char delimiter) {
  for (;;) {
    const char *stop = std::strchr(text, delimiter);
    size_t length = stop ? static_cast<size_t>(stop - text) : std::strlen(text);
    out.push_back(copy_counted_string(text, length));
    if (!stop) return;
    text = stop + 1;
  }
}

std::vector<char *> split_delimited(const char *text, char delimiter) {
  std::vector<char *> out;
  split_delimited_append(out, text, delimiter);
  return out;
}

void split_directory_list_append(std::vector<char *> &out, const char *text) {
  split_delimited_append(out, text, ':');
}

std::vector<char *> split_directory_list(const char *text) { return split_delimited(text, ':'); }

// Replaces from only where it is a whole path component, bounded by '/', ':' or an end of the
// text. With from "$d" and to "/usr", "$d:$dx/$d" becomes "/usr:$dx//usr".
void replace_path_variable(std::string &text, const char *from, const char *to) {
  const size_t from_len = std::strlen(from), to_len = std::strlen(to);
  if (from_len == 0) return;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    bool starts = pos == 0 || text[pos - 1] == ':' || text[pos - 1] == '/';
    size_t end = pos + from_len;
    bool ends = end == text.size() || text[end] == '/' || text[end] == ':';
    if (starts && ends) {
      text.replace(pos, from_len, to);
      // Steps over the inserted text, so a replacement that contains from is not expanded again
      // without end.
      pos += to_len;
    } else {
      pos += 1;
    }
  }
}

void free_heap_string_vector(std::vector<char *> &strings) {
  for (char *s : strings) std::free(s);
  strings.clear();
}

// Null entries after the first are skipped, while a null first entry makes the whole result empty.
// Arguments are joined without quoting, so one that contains spaces can't be told apart
// afterwards.
std::string join_arguments(const std::vector<char *> &args) {
  std::string out;
  if (args.empty() || !args[0]) return out;
  for (const char *a : args) {
    if (!a) continue;
    if (!out.empty()) out += ' ';
    out += a;
  }
  return out;
}

void byte_buffer_init(byte_buffer *buffer) { *buffer = byte_buffer{nullptr, 0, 0}; }

// Capacity doubles from 1 until the new bytes fit: with 6 of 8 bytes used, adding 11 needs 17 and
// gives 32. The bytes must not lie in the buffer itself, since growing may move it.
void byte_buffer_append(byte_buffer *buffer, const void *bytes, size_t length) {
  if (length == 0) return;
  size_t capacity = buffer->capacity ? buffer->capacity : 1;
  while (buffer->size + length > capacity) capacity *= 2;
  if (capacity != buffer->capacity) {
    buffer->data = static_cast<char *>(checked_realloc(buffer->data, capacity));
    buffer->capacity = capacity;
  }
  std::memcpy(buffer->data + buffer->size, bytes, length);
  buffer->size += length;
}

void byte_buffer_free(byte_buffer *buffer) {
  if (!buffer) return;
  std::free(buffer->data);
  byte_buffer_init(buffer);
}

// Hands the storage to the caller, who frees it with std::free, and leaves the buffer empty for
// reuse. The size must be read before this call, and no NUL is added to the data.
char *byte_buffer_release(byte_buffer *buffer) {
  char *data = buffer->data;
  byte_buffer_init(buffer);
  return data;
}

// Supports %s and the integer conversions d, u, x and o with up to two l's, and escapes only what
// they produce. Markup in fmt itself goes out unchanged. The variable literal marks the start of
// format text not yet appended.
void byte_buffer_xml_printf(byte_buffer *buffer, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const char *literal = fmt;
  const char *p = fmt;
  auto append_text = [&](const std::string &text) {
    byte_buffer_append(buffer, text.data(), text.size());
  };
  while (*p) {
    if (*p != '%') {
      ++p;
      continue;
    }
    byte_buffer_append(buffer, literal, static_cast<size_t>(p - literal));
    const char *directive = p++;
    int longs = 0;
    while (*p == 'l' && longs < 2) ++longs, ++p;
    char conv = *p;
    char scratch[32];
    bool done = true;
    if (conv == 's' && longs == 0) {
      // A null string is left as literal text, like an unknown directive.
      va_list peek;
      // Looks at the argument through a copy, so that args advances only if the string is really
      // used.
      va_copy(peek, args);
      const char *s = va_arg(peek, const char *);
      va_end(peek);
      if (s) {
        (void)va_arg(args, const char *);
        append_text(xml_escaped(s));
      } else {
        done = false;
      }
    } else if (conv == 'd' || conv == 'u' || conv == 'x' || conv == 'o') {
      char cfmt[6] = "%";
      size_t n = 1;
      for (int i = 0; i < longs; ++i) cfmt[n++] = 'l';
      cfmt[n] = conv;
      cfmt[n + 1] = '\0';
      if (longs == 0) {
        unsigned v = va_arg(args, unsigned);
        if (conv == 'd')
          std::snprintf(scratch, sizeof scratch, "%d", static_cast<int>(v));
        else
          std::snprintf(scratch, sizeof scratch, cfmt, v);
      } else {
        unsigned long long v = va_arg(args, unsigned long long);
        if (conv == 'd')
          std::snprintf(scratch, sizeof scratch, "%lld", static_cast<long long>(v));
        else
          std::snprintf(scratch, sizeof scratch, cfmt, v);
      }
      append_text(xml_escaped(scratch));
    } else {
      done = false;
    }
    if (done) {
      literal = ++p;
    } else {
      // The directive stays as literal text; nothing is consumed.
      literal = directive;
      // If the format ends inside a directive, p must stay on the NUL or the loop would read past
      // the end.
      if (*p) ++p;
    }
  }
  byte_buffer_append(buffer, literal, static_cast<size_t>(p - literal));
  va_end(args);
}

regex_matcher::regex_matcher(const char *pattern, int flags, const char *message) {
  int code = regcomp(&m_pattern, pattern, flags);
  if (code != 0) {
    // The first regerror call only returns the size needed, its NUL included; the resize after the
    // second call drops that NUL. Raising from the constructor means the destructor, and so
    // regfree, does not run for a pattern that failed to compile.
    size_t length = regerror(code, &m_pattern, nullptr, 0);
    std::string reason(length, '\0');
    regerror(code, &m_pattern, reason.data(), length);
    reason.resize(std::strlen(reason.c_str()));
    raise_error("%s: %s", message, reason.c_str());
  }
}

regex_matcher::~regex_matcher() { regfree(&m_pattern); }

int regex_matcher::match(const char *text, size_t nmatch, regmatch_t *matches, int flags) const {
  return regexec(&m_pattern, text, nmatch, matches, flags);
}

// Unlike match, where 0 means a match, this returns the position found, so 0 is a match at the
// start and a negative result is none.
int regex_matcher::search(const char *text, int length, int start, int range, re_registers *regs) {
  return re_search(&m_pattern, text, length, start, range, regs);
}

// The chain does not take ownership of arg: free_arg is left null, so function must release arg if
// that is needed. It must stay valid until run_final_cleanups.
void add_final_cleanup(void (*function)(void *), void *arg) {
  cleanup *old_chain = final_cleanup_chain.head;
  if (!old_chain)
    raise_internal_error(
        zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT,
        "cleanup* make_my_cleanup2(cleanup**, void (*)(void*), void*, void (*)(void*))",
        "old_chain != NULL");
  auto *entry = static_cast<cleanup *>(checked_malloc(sizeof(cleanup)));
  *entry = cleanup{old_chain, function, nullptr, arg};
  final_cleanup_chain.head = entry;
}

void run_final_cleanups() {
  while (final_cleanup_chain.head != &final_cleanup_chain.sentinel) {
    cleanup *entry = final_cleanup_chain.head;
    // Unlinked before it runs, so a cleanup that registers another one puts it on a sound chain,
    // and the loop runs that one next.
    final_cleanup_chain.head = entry->next;
    entry->function(entry->arg);
    if (entry->free_arg) entry->free_arg(entry->arg);
    std::free(entry);
  }
}

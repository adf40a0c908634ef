// Quoted characters and C escapes, protocol dumps, address text, process
// ids, waiting for children, path arithmetic, bit copying and blanks.
#include "zek/support/session_reset.h"
#include "zek/support/utils.h"

#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/argv.h"
#include "libmoru/c_escape.h"
#include "libmoru/obstack.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/support/support_hooks.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr char zek_source_file[] = "zek/utils";

// What puts_escaped_debug remembers between calls.
struct escaped_debug_state {
  std::string prev_prefix;
  std::string prev_suffix;
  bool new_line = true;
  bool carriage_return = false;
};
escaped_debug_state debug_dump;

uint64_t cut_address(int addr_bit, uint64_t addr) {
  if (addr_bit > 0 && addr_bit < 64) addr &= (uint64_t(1) << addr_bit) - 1;
  return addr;
}

}  // namespace

bool sevenbit_strings = false;

void emit_quoted_char(int c, quoted_char_writer writer, ui_file *stream, int quoter) {
  c &= 0xff;
  if (c < 32 || (c >= 127 && c < 160) || (sevenbit_strings && c >= 128)) {
    writer('\\', stream);
    switch (c) {
      case '\n':
        writer('n', stream);
        break;
      case '\b':
        writer('b', stream);
        break;
      case '\t':
        writer('t', stream);
        break;
      case '\f':
        writer('f', stream);
        break;
      case '\r':
        writer('r', stream);
        break;
      case 27:
        writer('e', stream);
        break;
      case 7:
        writer('a', stream);
        break;
      default:
        writer('0' + ((c >> 6) & 7), stream);
        writer('0' + ((c >> 3) & 7), stream);
        writer('0' + (c & 7), stream);
    }
    return;
  }
  if (quoter != 0 && (c == '\\' || c == quoter)) writer('\\', stream);
  writer(c, stream);
}

void puts_quoted_paged(const char *text, int quoter, ui_file *stream) {
  for (; *text; ++text)
    emit_quoted_char(static_cast<unsigned char>(*text), putc_paged, stream, quoter);
}

void puts_quoted_unpaged(const char *text, int quoter, ui_file *stream) {
  for (; *text; ++text)
    emit_quoted_char(static_cast<unsigned char>(*text), putc_unpaged, stream, quoter);
}

void putn_quoted_with(const char *text, int n, int quoter, quoted_char_writer writer,
                      ui_file *stream) {
  for (int i = 0; i < n; ++i)
    emit_quoted_char(static_cast<unsigned char>(text[i]), writer, stream, quoter);
}

void putn_quoted_paged(const char *text, int n, int quoter, ui_file *stream) {
  putn_quoted_with(text, n, quoter, putc_paged, stream);
}

// Octal escapes come back as numbers; every other escape's character goes
// through the target character set.
constexpr c_escape_rules echo_escapes = {
    .control_letters = "abfnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = false,
    .hex = false,
    .hex_upper_x = false,
    .universal = false,
    .value_bits = 64,
};

int parse_c_escape(zekarch *arch, const char **pos) {
  const c_escape e = decode_c_escape(*pos, nullptr, echo_escapes);
  if (e.kind == c_escape_kind::end) return 0;
  *pos = e.next;
  if (e.letter == '\n') return -2;
  if (e.kind == c_escape_kind::octal) return static_cast<int>(e.value);
  const int value = static_cast<int>(e.value);
  const unsigned char host_byte = static_cast<unsigned char>(value);
  std::string converted(1, static_cast<char>(host_byte));
  const char *target = target_charset_hooks().host_char_to_target(arch, host_byte, &converted);
  if (converted.size() != 1)
    raise_error(
        "The escape sequence `\\%c' is equivalent to plain `%c', which has no equivalent\n"
        "in the `%s' character set.",
        value, value, target);
  return static_cast<signed char>(converted[0]);
}

void reset_escaped_debug_state() { debug_dump = escaped_debug_state(); }

void puts_escaped_debug(const char *prefix, const char *text, const char *suffix) {
  escaped_debug_state &s = debug_dump;
  if (*text == '\n') s.carriage_return = false;
  if (!s.new_line && (s.carriage_return || s.prev_prefix != prefix)) {
    puts_unpaged(s.prev_suffix.c_str(), zek_stdlog);
    puts_unpaged("\n", zek_stdlog);
    puts_unpaged(prefix, zek_stdlog);
  }
  if (s.new_line) {
    s.new_line = false;
    puts_unpaged(prefix, zek_stdlog);
  }
  s.prev_prefix = prefix;
  s.prev_suffix = suffix;
  std::string out;
  bool wrote_newline = false;
  for (const char *p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    switch (c) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        s.new_line = true;
        wrote_newline = true;
        break;
      default:
        if (c >= 32 && c < 127) {
          out += static_cast<char>(c);
        } else {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          out += hex;
        }
    }
    s.carriage_return = c == '\r';
  }
  puts_unpaged(out.c_str(), zek_stdlog);
  if (wrote_newline) {
    puts_unpaged(suffix, zek_stdlog);
    puts_unpaged("\n", zek_stdlog);
  }
}

uint64_t address_significant_part(int s, uint64_t addr) {
  if (s >= 1 && s <= 63) {
    addr &= (uint64_t(1) << s) - 1;
    uint64_t sign = uint64_t(1) << (s - 1);
    addr = (addr ^ sign) - sign;
  }
  return addr;
}

const char *target_address_string(int addr_bit, uint64_t addr) {
  return prefixed_hex_string(cut_address(addr_bit, addr));
}

const char *padded_target_address_string(int addr_bit, uint64_t addr) {
  return hex_string_custom(cut_address(addr_bit, addr), addr_bit > 32 ? 16 : 8);
}

uint64_t text_to_core_address(const char *text) {
  uint64_t value = 0;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    for (const char *p = text + 2; *p; ++p) {
      int d;
      if (*p >= '0' && *p <= '9')
        d = *p - '0';
      else if (*p >= 'a' && *p <= 'f')
        d = *p - 'a' + 10;
      else if (*p >= 'A' && *p <= 'F')
        d = *p - 'A' + 10;
      else
        raise_error("invalid hex \"%s\"", text);
      value = value * 16 + static_cast<uint64_t>(d);
    }
    return value;
  }
  for (const char *p = text; *p; ++p) {
    if (*p < '0' || *p > '9') raise_error("invalid decimal \"%s\"", text);
    value = value * 10 + static_cast<uint64_t>(*p - '0');
  }
  return value;
}

uint64_t core_address_hash(const void *addr) { return *static_cast<const uint64_t *>(addr); }

int core_address_equal(const void *a, const void *b) {
  return *static_cast<const uint64_t *>(a) == *static_cast<const uint64_t *>(b);
}

int parse_process_id(const char *text) {
  if (!text) raise_error("Argument required (%s).", "process-id to attach");
  char *end;
  errno = 0;
  unsigned long pid = std::strtoul(text, &end, 0);
  if (end == text || *end != '\0') raise_error("Illegal process-id: %s.", text);
  return static_cast<int>(pid);
}

pid_t wait_to_die_with_timeout(pid_t pid, int *status, int timeout) {
  zek_assert(pid > 0);
  zek_assert(timeout >= 0);
  if (timeout == 0) {
    pid_t got = waitpid(pid, status, WNOHANG);
    return got == pid ? pid : -1;
  }
  struct sigaction quiet = {}, old = {};
  quiet.sa_handler = [](int) {};
  sigemptyset(&quiet.sa_mask);
  quiet.sa_flags = 0;
  sigaction(SIGALRM, &quiet, &old);
  alarm(static_cast<unsigned>(timeout));
  pid_t got = waitpid(pid, status, 0);
  alarm(0);
  sigaction(SIGALRM, &old, nullptr);
  return got == pid ? pid : -1;
}

int zek_filename_fnmatch(const char *pattern, const char *text, int flags) {
  zek_assert((flags & FNM_FILE_NAME) != 0);
  zek_assert((flags & FNM_NOESCAPE) != 0);
  return fnmatch(pattern, text, flags);
}

int count_path_components(const char *path) {
  size_t length = std::strlen(path);
  int count = 0;
  for (const char *p = path; *p; ++p)
    if (*p == '/') ++count;
  if (length > 1 && path[length - 1] == '/') --count;
  if (length > 0 && path[length - 1] != '/') ++count;
  return count;
}

const char *strip_leading_path_elements(const char *path, int n) {
  zek_assert(n >= 0);
  if (n == 0) return path;
  const char *p = path;
  for (int i = 0; i < n; ++i) {
    const char *slash = std::strchr(p, '/');
    if (!slash) return i == n - 1 ? p + std::strlen(p) : nullptr;
    p = slash + 1;
  }
  return p;
}

void replace_path_component(char **text, const char *from, const char *to) {
  size_t from_len = std::strlen(from), to_len = std::strlen(to);
  if (from_len == 0) return;
  size_t pos = 0;
  for (;;) {
    char *s = *text;
    char *found = std::strstr(s + pos, from);
    if (!found) return;
    size_t at = static_cast<size_t>(found - s);
    bool starts = at == 0 || s[at - 1] == ':' || s[at - 1] == '/';
    char after = s[at + from_len];
    bool ends = after == '\0' || after == '/' || after == ':';
    if (!(starts && ends)) {
      pos = at + 1;
      continue;
    }
    size_t old_len = std::strlen(s);
    auto *fresh = static_cast<char *>(checked_malloc(old_len - from_len + to_len + 1));
    std::memcpy(fresh, s, at);
    std::memcpy(fresh + at, to, to_len);
    std::strcpy(fresh + at + to_len, s + at + from_len);
    std::free(s);
    *text = fresh;
    pos = at + to_len;
  }
}

std::string directory_part(const char *name) {
  const char *last = std::strrchr(name, '/');
  if (!last) return std::string();
  const char *end = last;
  while (end > name && end[-1] == '/') --end;
  return std::string(name, static_cast<size_t>(end - name));
}

long read_fully(int fd, void *buf, size_t count) {
  size_t done = 0;
  auto *bytes = static_cast<char *>(buf);
  while (done < count) {
    ssize_t n = ::read(fd, bytes + done, count - done);
    if (n < 0) return n;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<long>(done);
}

void copy_bits(uint8_t *dest, uint64_t dest_offset, const uint8_t *src, uint64_t src_offset,
               uint64_t nbits, bool big_endian) {
  // Bit by bit, reading each source bit and setting its destination twin;
  // the byte-wise fast path is left for when profiles ask for it.
  for (uint64_t i = 0; i < nbits; ++i) {
    uint64_t s = src_offset + i, d = dest_offset + i;
    int sbit = big_endian ? 7 - static_cast<int>(s % 8) : static_cast<int>(s % 8);
    int dbit = big_endian ? 7 - static_cast<int>(d % 8) : static_cast<int>(d % 8);
    int bit = (src[s / 8] >> sbit) & 1;
    dest[d / 8] = static_cast<uint8_t>((dest[d / 8] & ~(1 << dbit)) | (bit << dbit));
  }
}

const char *spaces_string(int n) {
  // Grows only; the texts handed out stay valid until it grows.  A cache,
  // not session state.
  static std::string blank_cache;
  if (n < 0) n = 0;
  if (static_cast<size_t>(n) > blank_cache.size()) blank_cache.assign(static_cast<size_t>(n), ' ');
  return blank_cache.c_str() + (blank_cache.size() - static_cast<size_t>(n));
}

void *obstack_hashtab_alloc(void *ob, size_t count, size_t size) {
  size_t total = count * size;
  void *block = obstack_alloc(static_cast<obstack *>(ob), total);
  std::memset(block, 0, total);
  return block;
}

void obstack_hashtab_free(void *, void *) {}

bool is_prefix_of(const char *prefix, const char *text) {
  if (!prefix || !text) return false;
  return std::strncmp(prefix, text, std::strlen(prefix)) == 0;
}

bool strings_equal(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

bool strings_equal_for_hash(const void *a, const void *b) {
  return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b)) == 0;
}

void debug_log_vprintf(const char *fmt, va_list args) { vprintf_unpaged(zek_stdlog, fmt, args); }

void debug_log_printf(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  debug_log_vprintf(fmt, args);
  va_end(args);
}

zek_argv::~zek_argv() { free_argument_vector(m_argv); }

void zek_argv::reparse(const char *text) {
  char **fresh = text ? build_argument_vector(text) : nullptr;
  if (text && !fresh) report_out_of_memory(0);
  free_argument_vector(m_argv);
  m_argv = fresh;
}

int zek_argv::count() const { return m_argv ? countargv(m_argv) : 0; }

void _install_utils() {
  register_session_snapshot(sevenbit_strings);
  // A fresh session's debug output starts a line.
  register_session_reset(reset_escaped_debug_state);
}

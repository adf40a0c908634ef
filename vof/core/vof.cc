// Error codes and the diagnostic handler with its %pA/%pB directives,
// allocation that records "memory exhausted", byte-order accessors, LEB128
// readers and the generic section-contents slots.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include <toolchain_config.h>

#include "libmoru/demangle.h"
#include "libmoru/strutil.h"
#include "vof/elf/elf.h"
#include "vof/elf/elf_vof.h"
#include "vof/core/libvof.h"

// ---------------------------------------------------------------------------
// Error state
// ---------------------------------------------------------------------------

const char *const vof_errmsgs[23] = {
    "no error",
    "system call error",
    "invalid vof target",
    "file in wrong format",
    "archive object file in wrong format",
    "invalid operation",
    "memory exhausted",
    "no symbols",
    "archive has no index; run ranlib to add one",
    "no more archived files",
    "malformed archive",
    "DSO missing from command line",
    "file format not recognized",
    "file format is ambiguous",
    "section has no contents",
    "nonrepresentable section on output",
    "symbol needs debug section which does not exist",
    "bad value",
    "file truncated",
    "file too big",
    "sorry, cannot handle this file",
    "error reading %s: %s",
    "#<invalid error code>",
};

namespace {

// A later failure overwrites an earlier one and no successful call here resets it, so the value
// means something only right after a call that reported failure.
vof_error_code current_error = vof_error_none;
vof *input_error_file = nullptr;
vof_error_code input_error_code = vof_error_none;
const char *error_program_name = nullptr;
// The last on-input text; replaced (and the old one freed) on each request.
char *on_input_text = nullptr;

void default_assert_handler(const char *format, const char *version, const char *file,
                            int line) {
  _vof_report_error(format, version, file, line);
}

vof_error_handler current_error_handler = error_handler_internal;
vof_assert_handler current_assert_handler = default_assert_handler;

std::string make_version_text() {
  // The release text is "(PACKAGE) NUMBER"; keep the number.
  std::string release = TOOLCHAIN_RELEASE_TEXT;
  // For a text such as (Pkg) 1.2 the search finds the closing bracket and its space, and skipping
  // those two characters leaves 1.2; a text without that pair is used whole.
  size_t close = release.find(") ");
  std::string number = close == std::string::npos ? release : release.substr(close + 2);
  return "(TOLK Kitra) " + number;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned pointer stays valid
// and is not for the caller to free.
const char *_vof_version_text() {
  static const std::string text = make_version_text();
  return text.c_str();
}

void vof_set_error(vof_error_code code) {
  if (static_cast<unsigned>(code) > vof_error_sorry) VOF_ABORT("vof_set_error");
  current_error = code;
}

// The inner code is limited to the plain ones, which keeps vof_error_text from calling itself more
// than one level deep.
void vof_set_input_error(vof *input, vof_error_code code) {
  current_error = vof_error_on_input;
  input_error_file = input;
  input_error_code = code;
  if (static_cast<unsigned>(code) > vof_error_sorry) VOF_ABORT("vof_set_input_error");
}

vof_error_code vof_last_error() { return current_error; }

// The result is borrowed, so callers must not free it. On-input text lives until the next on-input
// request replaces it, and system-call text reflects errno at the time of this call, not when the
// error was recorded.
const char *vof_error_text(vof_error_code code) {
  if (code == vof_error_system_call) return errno_text(errno);
  if (code == vof_error_on_input) {
    const char *inner = vof_error_text(input_error_code);
    const char *name = input_error_file && input_error_file->file_name
                           ? input_error_file->file_name
                           : "";
    // The template's two %s markers are counted although they are replaced, so the length has four
    // characters to spare. With a.o and "file truncated" it is 20 + 3 + 14 + 1 = 38 for a text
    // that needs 34.
    size_t length = strlen(vof_errmsgs[vof_error_on_input]) + strlen(name) + strlen(inner) + 1;
    char *text = static_cast<char *>(malloc(length));
    if (!text) return inner;
    snprintf(text, length, vof_errmsgs[vof_error_on_input], name, inner);
    free(on_input_text);
    on_input_text = text;
    return text;
  }
  if (static_cast<unsigned>(code) > vof_error_invalid_error_code)
    code = vof_error_invalid_error_code;
  return vof_errmsgs[code];
}

void vof_print_error(const char *message) {
  fflush(stdout);
  const char *text = vof_error_text(current_error);
  if (message == nullptr || *message == '\0')
    fprintf(stderr, "%s\n", text);
  else
    fprintf(stderr, "%s: %s\n", message, text);
  fflush(stderr);
}

vof_error_handler vof_install_error_handler(vof_error_handler handler) {
  vof_error_handler old = current_error_handler;
  current_error_handler = handler;
  return old;
}

// Keeps the pointer and not a copy, so the string must outlive later reports; null brings back the
// VOF prefix.
void vof_set_program_name_for_errors(const char *name) { error_program_name = name; }

vof_assert_handler vof_install_assert_handler(vof_assert_handler handler) {
  vof_assert_handler old = current_assert_handler;
  current_assert_handler = handler;
  return old;
}

void _vof_report_error(const char *format, ...) {
  va_list args;
  va_start(args, format);
  current_error_handler(format, args);
  va_end(args);
}

void _vof_report_assertion(const char *file, int line) {
  current_assert_handler("VOF %s assertion fail %s:%d", _vof_version_text(), file, line);
}

// Ends with _exit, which runs no exit handlers and does not flush stdio, so output still buffered
// on standard output is lost unless the error handler flushed it, as the default one does.
void _vof_internal_abort(const char *file, int line, const char *function) {
  if (function)
    _vof_report_error("VOF %s internal error, aborting at %s:%d in %s\n", _vof_version_text(),
                      file, line, function);
  else
    _vof_report_error("VOF %s internal error, aborting at %s:%d\n", _vof_version_text(), file,
                      line);
  _vof_report_error("Please report this bug.\n");
  _exit(1);
}

// ---------------------------------------------------------------------------
// The default diagnostic handler
// ---------------------------------------------------------------------------

namespace {

// Explicit positions are one digit, 1$ to 9$, so nine slots cover them all.
constexpr int max_args = 9;

// A_UNSET has to stay first: error_handler_internal zero-fills its table, and zero must mean that
// no directive claimed the slot.
enum arg_type : uint8_t { A_UNSET, A_INT, A_LONG, A_LONGLONG, A_DOUBLE, A_LONGDOUBLE, A_PTR };

union arg_value {
  int i;
  int64_t l;
  double d;
  long double ld;
  void *p;
};

// The test for zero is needed because strchr also finds the terminating null, which would count
// the end of the format as a flag.
bool is_flag(char c) { return c && strchr("-+ #0'I", c) != nullptr; }
bool is_position(const char *p) { return *p >= '1' && *p <= '9' && p[1] == '$'; }

// Walks one directive after its '%'.  Records each argument slot through
// note(index, type) and returns the position after the directive.
struct directive {
  int index = -1;  // explicit position, or -1
  std::string flags;
  int width_star = -2;  // -2 none, -1 next argument, else position
  std::string width;
  bool has_precision = false;
  int precision_star = -2;
  std::string precision;
  bool is_short = false;
  int long_count = 0;
  char conversion = 0;
  char extension = 0;  // 'A' or 'B' after 'p'
};

// Reads the parts in printf order and expects p just after the percent sign. For 2$-*1$.3lx it
// yields index 1, flags "-", width_star 0, precision "3", one long and conversion x.
const char *parse_directive(const char *p, directive &d) {
  if (is_position(p)) {
    d.index = *p - '1';
    p += 2;
  }
  while (is_flag(*p)) d.flags += *p++;
  if (*p == '*') {
    ++p;
    if (is_position(p)) {
      d.width_star = *p - '1';
      p += 2;
    } else {
      d.width_star = -1;
    }
  } else {
    while (*p >= '0' && *p <= '9') d.width += *p++;
  }
  if (*p == '.') {
    ++p;
    d.has_precision = true;
    if (*p == '*') {
      ++p;
      if (is_position(p)) {
        d.precision_star = *p - '1';
        p += 2;
      } else {
        d.precision_star = -1;
      }
    } else {
      while (*p >= '0' && *p <= '9') d.precision += *p++;
    }
  }
  for (;; ++p) {
    if (*p == 'h')
      d.is_short = true;
    else if (*p == 'l')
      ++d.long_count;
    else if (*p == 'L')
      d.long_count = 2;
    else
      break;
  }
  d.conversion = *p;
  // A format that ends inside a directive leaves p on the null, so the caller's loop stops there;
  // directive_type refuses the zero conversion.
  if (*p) ++p;
  // A or B right after %p is always taken as an extension, so %pABC prints a section and then the
  // text BC.
  if (d.conversion == 'p' && (*p == 'A' || *p == 'B')) d.extension = *p++;
  return p;
}

// Scanning and printing both use this mapping, so the member stored for a slot is the member read
// back. A conversion not listed ends in VOF_ABORT under the name given by who.
arg_type directive_type(const directive &d, const char *who) {
  switch (d.conversion) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
    case 'c':
      if (d.long_count == 0) return A_INT;
      return d.long_count == 1 ? A_LONG : A_LONGLONG;
    case 'e':
    case 'f':
    case 'g':
    case 'E':
    case 'G':
      return d.long_count ? A_LONGDOUBLE : A_DOUBLE;
    case 's':
    case 'p':
      return A_PTR;
    default:
      VOF_ABORT(who);
  }
}

// Step 1: the type of every argument slot; returns the slot count.
int scan_format(const char *format, arg_type types[max_args]) {
  int counter = 0;
  for (const char *p = format; *p;) {
    if (*p != '%') {
      ++p;
      continue;
    }
    if (p[1] == '%') {
      p += 2;
      continue;
    }
    directive d;
    p = parse_directive(p + 1, d);
    for (int star : {d.width_star, d.precision_star}) {
      if (star == -2) continue;
      int index = star >= 0 ? star : counter;
      if (index >= max_args) VOF_ABORT("_vof_doprnt_scan");
      types[index] = A_INT;
      // Explicit positions advance the counter too, so the result is the number of uses; it
      // matches the slots filled when each position is used once and none is left out.
      ++counter;
    }
    int index = d.index >= 0 ? d.index : counter;
    if (index >= max_args) VOF_ABORT("_vof_doprnt_scan");
    types[index] = directive_type(d, "_vof_doprnt_scan");
    ++counter;
  }
  return counter;
}

// The result may point into buffer, so buffer must live and stay unchanged while it is used. A
// section .text in group foo gives .text[foo]; a section with no group gives its own name.
const char *section_print_name(const vof_section *section, std::string &buffer) {
  const vof *owner = section->owner;
  const char *group = nullptr;
  if (owner && owner->vector && owner->vector->format_family == FLAVOUR_ELF &&
      !(section->flags & GROUP))
    group = _vof_elf_section_group_name(section);
  if (!group) return section->name;
  buffer = std::string(section->name ? section->name : "") + "[" + group + "]";
  return buffer.c_str();
}

// Step 3: prints the format with the fetched arguments.
void print_format(const char *format, const arg_value *args) {
  int counter = 0;
  for (const char *p = format; *p;) {
    if (*p != '%') {
      const char *end = strchr(p, '%');
      int n;
      if (end) {
        n = fprintf(stderr, "%.*s", static_cast<int>(end - p), p);
        p = end;
      } else {
        n = fprintf(stderr, "%s", p);
        p += strlen(p);
      }
      if (n == -1) return;
      continue;
    }
    if (p[1] == '%') {
      if (fputc('%', stderr) == EOF) return;
      p += 2;
      continue;
    }
    directive d;
    p = parse_directive(p + 1, d);
    // The directive is rebuilt without positions or stars, because each fprintf call below gets
    // exactly one argument. With a star width of 8, %*d becomes %8d.
    std::string directive_text = "%" + d.flags;
    if (d.width_star != -2) {
      int index = d.width_star >= 0 ? d.width_star : counter;
      ++counter;
      directive_text += std::to_string(std::abs(static_cast<long>(args[index].i)));
    } else {
      directive_text += d.width;
    }
    if (d.has_precision) {
      directive_text += ".";
      if (d.precision_star != -2) {
        int index = d.precision_star >= 0 ? d.precision_star : counter;
        ++counter;
        directive_text += std::to_string(std::abs(static_cast<long>(args[index].i)));
      } else {
        directive_text += d.precision;
      }
    }
    int index = d.index >= 0 ? d.index : counter;
    ++counter;
    const arg_value &arg = args[index];
    int n = 0;
    switch (directive_type(d, "_vof_doprnt")) {
      case A_INT:
        directive_text += d.is_short ? "h" : "";
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), arg.i);
        break;
      case A_LONG:
      case A_LONGLONG:
        directive_text += "ll";
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), static_cast<long long>(arg.l));
        break;
      case A_DOUBLE:
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), arg.d);
        break;
      case A_LONGDOUBLE:
        directive_text += "L";
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), arg.ld);
        break;
      case A_PTR:
        if (d.extension == 'A') {
          if (!arg.p) VOF_ABORT("_vof_doprnt");
          std::string buffer;
          n = fprintf(stderr, "%s",
                      section_print_name(static_cast<const vof_section *>(arg.p), buffer));
        } else if (d.extension == 'B') {
          if (!arg.p) VOF_ABORT("_vof_doprnt");
          const vof *file = static_cast<const vof *>(arg.p);
          const vof *archive = file->containing_archive;
          // A member of an ordinary archive prints as archive(member), such as libx.a(y.o). A thin
          // archive's members are files of their own, so just the file name is printed.
          if (archive && !archive->thin_archive)
            n = fprintf(stderr, "%s(%s)", archive->file_name ? archive->file_name : "",
                        file->file_name ? file->file_name : "");
          else
            n = fprintf(stderr, "%s", file->file_name ? file->file_name : "");
        } else {
          directive_text += d.conversion;
          n = fprintf(stderr, directive_text.c_str(), arg.p);
        }
        break;
      default:
        VOF_ABORT("_vof_doprnt");
    }
    if (n == -1) return;
  }
}

}  // namespace

// A va_list is read in order, while positions may name arguments in any order, so the values are
// first collected into args and then printed. For "%2$s %1$d" the int is fetched first and the
// pointer second, though the string prints first.
void error_handler_internal(const char *format, va_list ap) {
  arg_type types[max_args] = {};
  arg_value args[max_args] = {};
  int count = scan_format(format, types);
  va_list copy;
  va_copy(copy, ap);
  for (int i = 0; i < count; ++i) {
    switch (types[i]) {
      case A_INT:
        args[i].i = va_arg(copy, int);
        break;
      case A_LONG:
      case A_LONGLONG:
        args[i].l = va_arg(copy, int64_t);
        break;
      case A_PTR:
        args[i].p = va_arg(copy, void *);
        break;
      case A_DOUBLE:
        args[i].d = va_arg(copy, double);
        break;
      case A_LONGDOUBLE:
        args[i].ld = va_arg(copy, long double);
        break;
      // Reached for a slot that no directive typed: %2$s alone gives a count of 1 while slot 0 is
      // still A_UNSET. Its type is unknown, so the arguments after it could not be found either.
      default:
        va_end(copy);
        VOF_ABORT("error_handler_internal");
    }
  }
  va_end(copy);

  fflush(stdout);
  if (error_program_name)
    fprintf(stderr, "%s: ", error_program_name);
  else
    fprintf(stderr, "VOF: ");
  print_format(format, args);
  fputc('\n', stderr);
  fflush(stderr);
}

// ---------------------------------------------------------------------------
// Allocation
// ---------------------------------------------------------------------------

namespace {

// Rejects sizes with the top bit set, which catches a negative number turned unsigned before
// malloc sees it.
bool size_too_big(vof_size_type size) { return static_cast<int64_t>(size) < 0; }

// Two factors below 2^32 cannot overflow 64 bits, so the checked multiplication is left for larger
// ones. A count of 2^33 with a size of 2^31 is exactly 2^64 and is refused.
bool array_size(vof_size_type count, vof_size_type size, vof_size_type *total) {
  if ((count > 0xFFFFFFFFu || size > 0xFFFFFFFFu) && size != 0 &&
      __builtin_mul_overflow(count, size, total))
    return false;
  *total = count * size;
  return true;
}

}  // namespace

// A null result for size 0 is not recorded as an error, since malloc may return one; callers that
// can pass 0 must not read null as failure.
void *vof_allocate(vof_size_type size) {
  if (size_too_big(size)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *block = malloc(size);
  if (!block && size != 0) vof_set_error(vof_error_no_memory);
  return block;
}

// Size 0 asks for one byte, so unlike vof_allocate a null here does mean failure.
void *vof_allocate_zeroed(vof_size_type size) {
  if (size_too_big(size)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *block = calloc(1, size ? size : 1);
  if (!block) vof_set_error(vof_error_no_memory);
  return block;
}

void *vof_allocate_array(vof_size_type count, vof_size_type size) {
  vof_size_type total;
  if (!array_size(count, size, &total)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  return vof_allocate(total);
}

void *vof_allocate_zeroed_array(vof_size_type count, vof_size_type size) {
  vof_size_type total;
  if (!array_size(count, size, &total)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  return vof_allocate_zeroed(total);
}

// On failure the old block stays valid and still belongs to the caller. Size 0 is raised to 1
// because realloc with 0 may free the block and return null.
void *vof_reallocate(void *block, vof_size_type size) {
  if (!block) return vof_allocate(size);
  if (size_too_big(size)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *grown = realloc(block, size ? size : 1);
  if (!grown) vof_set_error(vof_error_no_memory);
  return grown;
}

void *vof_reallocate_array(void *block, vof_size_type count, vof_size_type size) {
  vof_size_type total;
  if (!array_size(count, size, &total)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  return vof_reallocate(block, total);
}

// Suits callers that overwrite their one pointer with the result: on failure with a nonzero size
// the old block is freed, so it must not be touched or freed again.
void *vof_reallocate_or_free(void *block, vof_size_type size) {
  void *grown = vof_reallocate(block, size);
  if (!grown && block && size != 0) free(block);
  return grown;
}

// ---------------------------------------------------------------------------
// Byte order
// ---------------------------------------------------------------------------

namespace {

inline const uint8_t *bytes(const void *p) { return static_cast<const uint8_t *>(p); }
inline uint8_t *bytes(void *p) { return static_cast<uint8_t *>(p); }

// Builds the value byte by byte, so p needs no alignment and the host's byte order does not
// matter. Bytes 12 34 hex read as 0x1234 here and as 0x3412 through get_le.
template <int N>
vof_vma get_be(const void *p) {
  vof_vma v = 0;
  for (int i = 0; i < N; ++i) v = (v << 8) | bytes(p)[i];
  return v;
}
template <int N>
vof_vma get_le(const void *p) {
  vof_vma v = 0;
  for (int i = N - 1; i >= 0; --i) v = (v << 8) | bytes(p)[i];
  return v;
}
template <int N>
void put_be(vof_vma v, void *p) {
  for (int i = N - 1; i >= 0; --i) {
    bytes(p)[i] = static_cast<uint8_t>(v);
    v >>= 8;
  }
}
template <int N>
void put_le(vof_vma v, void *p) {
  for (int i = 0; i < N; ++i) {
    bytes(p)[i] = static_cast<uint8_t>(v);
    v >>= 8;
  }
}

}  // namespace

vof_vma vof_get_be16(const void *p) { return get_be<2>(p); }
vof_vma vof_get_le16(const void *p) { return get_le<2>(p); }
// Narrowing to the exact width first is what makes the widening copy the sign bit: bytes FF FE
// give 0xFFFE, which becomes -2.
vof_signed_vma vof_get_signed_be16(const void *p) { return static_cast<int16_t>(get_be<2>(p)); }
vof_signed_vma vof_get_signed_le16(const void *p) { return static_cast<int16_t>(get_le<2>(p)); }
void vof_put_be16(vof_vma v, void *p) { put_be<2>(v, p); }
void vof_put_le16(vof_vma v, void *p) { put_le<2>(v, p); }
vof_vma vof_get_be24(const void *p) { return get_be<3>(p); }
vof_vma vof_get_le24(const void *p) { return get_le<3>(p); }
void vof_put_be24(vof_vma v, void *p) { put_be<3>(v, p); }
void vof_put_le24(vof_vma v, void *p) { put_le<3>(v, p); }
vof_vma vof_get_be32(const void *p) { return get_be<4>(p); }
vof_vma vof_get_le32(const void *p) { return get_le<4>(p); }
vof_signed_vma vof_get_signed_be32(const void *p) { return static_cast<int32_t>(get_be<4>(p)); }
vof_signed_vma vof_get_signed_le32(const void *p) { return static_cast<int32_t>(get_le<4>(p)); }
void vof_put_be32(vof_vma v, void *p) { put_be<4>(v, p); }
void vof_put_le32(vof_vma v, void *p) { put_le<4>(v, p); }
vof_vma vof_get_be64(const void *p) { return get_be<8>(p); }
vof_vma vof_get_le64(const void *p) { return get_le<8>(p); }
vof_signed_vma vof_get_signed_be64(const void *p) {
  return static_cast<vof_signed_vma>(get_be<8>(p));
}
vof_signed_vma vof_get_signed_le64(const void *p) {
  return static_cast<vof_signed_vma>(get_le<8>(p));
}
void vof_put_be64(vof_vma v, void *p) { put_be<8>(v, p); }
void vof_put_le64(vof_vma v, void *p) { put_le<8>(v, p); }

// The width is in bits but must be a whole number of bytes up to 64; 0 writes nothing. Storing
// 0x1234 as 16 big-endian bits puts 34 at index 1 and then 12 at index 0.
void vof_put_bits(uint64_t value, void *p, int bits, bool big_endian) {
  if (bits % 8 != 0 || bits < 0 || bits > 64) VOF_ABORT("vof_put_bits");
  int n = bits / 8;
  for (int i = 0; i < n; ++i) {
    int index = big_endian ? n - 1 - i : i;
    bytes(p)[index] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

uint64_t vof_get_bits(const void *p, int bits, bool big_endian) {
  if (bits % 8 != 0 || bits < 0 || bits > 64) VOF_ABORT("vof_get_bits");
  int n = bits / 8;
  uint64_t v = 0;
  for (int i = 0; i < n; ++i) {
    int index = big_endian ? i : n - 1 - i;
    v = (v << 8) | bytes(p)[index];
  }
  return v;
}

bool vof_write_be32_to_file(vof *file, vof_vma value) {
  uint8_t buffer[4];
  vof_put_be32(value, buffer);
  return vof_write_bytes(buffer, 4, file) == 4;
}

// ---------------------------------------------------------------------------
// LEB128
// ---------------------------------------------------------------------------

namespace {

// Each byte adds seven bits, lowest group first, and a clear top bit ends the number. E5 8E 26
// gives 0x65 + (0x0E << 7) + (0x26 << 14) = 624485 with a length of 3.
vof_vma read_leb(const uint8_t *data, const uint8_t *end, unsigned *length, bool is_signed) {
  vof_vma result = 0;
  unsigned shift = 0;
  unsigned count = 0;
  uint8_t byte = 0;
  // With a null end the loop relies on the data to hold a final byte. With a limit, a number cut
  // short returns the bits gathered so far, and length counts the bytes read.
  while (end == nullptr || data < end) {
    byte = *data++;
    ++count;
    // Bits from position 64 up are dropped, since such a shift is undefined, but the bytes are
    // still consumed so that length covers the whole number.
    if (shift < 64) result |= static_cast<vof_vma>(byte & 0x7f) << shift;
    shift += 7;
    if (!(byte & 0x80)) break;
  }
  // Bit 6 of the last byte is the sign. The single byte 7F gives 0x7F, shift is 7, and filling the
  // bits from 7 up makes it -1.
  if (is_signed && count > 0 && shift < 64 && (byte & 0x40)) result |= ~vof_vma{0} << shift;
  if (length) *length = count;
  return result;
}

}  // namespace

vof_vma vof_read_unsigned_leb128(vof *, const uint8_t *data, unsigned *length) {
  return read_leb(data, nullptr, length, false);
}

vof_signed_vma vof_read_signed_leb128(vof *, const uint8_t *data, unsigned *length) {
  return static_cast<vof_signed_vma>(read_leb(data, nullptr, length, true));
}

vof_vma vof_safe_read_leb128(vof *, const uint8_t *data, unsigned *length, bool is_signed,
                             const uint8_t *end) {
  // An empty range gives 0 with length 0, so a caller that advances by length must check for no
  // progress. A null end also stops here and is never taken as no limit.
  if (data >= end) {
    if (length) *length = 0;
    return 0;
  }
  return read_leb(data, end, length, is_signed);
}

// Returns the smallest n with 2^n >= x: 5 and 8 give 3, and 0 and 1 give 0. The loop bound keeps
// the shift below 64, so x above 2^63 gives 64.
unsigned vof_ceil_log2(vof_vma x) {
  unsigned n = 0;
  while (n < 64 && (vof_vma{1} << n) < x) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Generic section-contents slots
// ---------------------------------------------------------------------------

bool _vof_generic_get_section_contents(vof *file, vof_section *section, void *buffer,
                                       file_ptr offset, vof_size_type count) {
  if (count == 0) return true;
  if (section->compress_status != COMPRESS_NONE) {
    _vof_report_error("%pB: unable to get decompressed section %pA", file, section);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // A file being written, or a section whose raw_size is 0, is bounded by size; otherwise raw_size
  // decides, whether larger or smaller. With size 0x80 and raw_size 0x100, a read ending at 0x100
  // is accepted.
  vof_size_type limit =
      (file->direction == write_direction || section->raw_size == 0) ? section->size
                                                                     : section->raw_size;
  vof_size_type start = static_cast<vof_size_type>(offset);
  vof_size_type end;
  // The overflow test keeps a huge count from wrapping round to a small end that would pass the
  // limit.
  if (offset < 0 || section->file_offset < 0 || __builtin_add_overflow(start, count, &end) ||
      end > limit) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // In an ordinary archive the bytes of other members may follow, so the section's end must also
  // lie within this member. For a file_offset of 0x40 and an end of 0x20, the member must have at
  // least 0x60 bytes.
  if (file->containing_archive && !file->containing_archive->thin_archive &&
      file->member_record) {
    vof_size_type member_size = vof_effective_file_size(file);
    vof_size_type file_end;
    if (section->file_offset < 0 ||
        __builtin_add_overflow(static_cast<vof_size_type>(section->file_offset), end,
                               &file_end) ||
        member_size < file_end) {
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
  }
  if (vof_set_file_position(file, section->file_offset + offset, SEEK_SET) != 0) return false;
  return vof_read_bytes(buffer, static_cast<int64_t>(count), file) ==
         static_cast<int64_t>(count);
}

bool _vof_generic_set_section_contents(vof *file, vof_section *section, const void *buffer,
                                       file_ptr offset, vof_size_type count) {
  if (count == 0) return true;
  if (vof_set_file_position(file, section->file_offset + offset, SEEK_SET) != 0) return false;
  return vof_write_bytes(buffer, static_cast<int64_t>(count), file) ==
         static_cast<int64_t>(count);
}

bool _vof_generic_get_section_contents_in_window(vof *, vof_section *, vof_window *, file_ptr,
                                                 vof_size_type) {
  VOF_ABORT("_vof_generic_get_section_contents_in_window");
}

bool _vof_generic_is_local_label_name(vof *file, const char *name) {
  // Where symbols carry a leading underscore, local labels start with L; elsewhere a dot marks
  // them.
  if (file->vector->leading_char == '_') return name[0] == 'L';
  return name[0] == '.';
}

void _vof_warn_deprecated(const char *what, const char *file, int line, const char *function) {
  static uintptr_t mask = 0;
  uintptr_t key = ~reinterpret_cast<uintptr_t>(function);
  if ((key & ~mask) == 0) return;
  fflush(stdout);
  if (function)
    fprintf(stderr, "Deprecated %s called at %s line %d in %s\n", what, file, line, function);
  else
    fprintf(stderr, "Deprecated %s called\n", what);
  fflush(stderr);
  mask |= key;
}

// ---------------------------------------------------------------------------
// ELF private data the core consults
// ---------------------------------------------------------------------------

namespace {

// The cast is valid for ELF vectors alone, so the family is checked first; the code below uses a
// null result as its test for a file that is not ELF.
const vof_elf_backend *elf_backend_of(const vof_format_vector *vector) {
  if (!vector || vector->format_family != FLAVOUR_ELF) return nullptr;
  return static_cast<const vof_elf_backend *>(vector->backend);
}

const vof_elf_section_data *elf_section_data_of(const vof_section *section) {
  if (!section->owner || !elf_backend_of(section->owner->vector)) return nullptr;
  return static_cast<const vof_elf_section_data *>(section->format_data);
}

const vof_elf_file_data *elf_file_data_of(const vof *file) {
  if (!elf_backend_of(file->vector)) return nullptr;
  return static_cast<const vof_elf_file_data *>(file->format_data);
}

}  // namespace

const char *_vof_elf_section_group_name(const vof_section *section) {
  const vof_elf_section_data *data = elf_section_data_of(section);
  if (!data || !data->next_in_group || (section->flags & GROUP)) return nullptr;
  return data->group.name;
}

bool _vof_elf_section_is_compressed(const vof_section *section) {
  const vof_elf_section_data *data = elf_section_data_of(section);
  return data && (data->this_header.sh_flags & SHF_COMPRESSED) != 0;
}

void _vof_elf_section_set_compressed(vof_section *section, bool compressed) {
  if (!elf_section_data_of(section)) return;
  auto *data = static_cast<vof_elf_section_data *>(section->format_data);
  if (compressed)
    data->this_header.sh_flags |= SHF_COMPRESSED;
  else
    data->this_header.sh_flags &= ~SHF_COMPRESSED;
}

int _vof_elf_file_class(const vof *file) {
  const vof_elf_backend *backend = elf_backend_of(file->vector);
  if (!backend || !backend->size_info) return 0;
  return backend->size_info->elfclass;
}

// ---------------------------------------------------------------------------
// File queries and settings
// ---------------------------------------------------------------------------

int64_t vof_reloc_vector_size(vof *file, vof_section *section) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return file->vector->op_reloc_vector_size(file, section);
}

int64_t vof_read_section_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                                asymbol **symbols) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return file->vector->op_read_relocs(file, section, array, symbols);
}

bool vof_assign_file_flags(vof *file, uint32_t flags) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  if (file->direction & read_direction) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  file->flags = flags;
  if (flags & ~file->vector->file_flag_mask) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  return true;
}

// An ELF back end without size_info counts as 32. Other formats are rounded from the address
// width, so 33 bits or more gives 64.
int vof_arch_size(vof *file) {
  if (const vof_elf_backend *backend = elf_backend_of(file->vector))
    return backend->size_info ? backend->size_info->arch_size : 32;
  return file->architecture->address_bits > 32 ? 64 : 32;
}

// Gives nonzero for sign extension, 0 for none, and -1 with vof_error_wrong_format when the format
// is not known here, so the result cannot be used as a plain truth value.
int vof_sign_extends_vma(vof *file) {
  if (const vof_elf_backend *backend = elf_backend_of(file->vector))
    return backend->sign_extend_addresses;
  const char *name = file->vector->format_name;
  static constexpr const char *sign_extending[] = {
      "pe-i386",           "pei-i386",           "pe-x86-64",      "pei-x86-64",
      "pe-arm-wince-little", "pei-arm-wince-little", "aixcoff-rs6000", "aix5coff64-rs6000"};
  if (strncmp(name, "coff-go32", 9) == 0) return 1;
  for (const char *n : sign_extending)
    if (strcmp(name, n) == 0) return 1;
  if (strncmp(name, "mach-o", 6) == 0) return 0;
  vof_set_error(vof_error_wrong_format);
  return -1;
}

namespace {

bool is_32bit_file(const vof *file) {
  if (elf_backend_of(file->vector)) return _vof_elf_file_class(file) == elf::ELFCLASS32;
  return file->architecture->address_bits <= 32;
}

}  // namespace

// buffer needs room for 17 bytes: 16 digits and the null. The mask removes a sign extension in
// 32-bit files, so 0xffffffff80001000 prints as 80001000.
void vof_format_vma(vof *file, char *buffer, vof_vma value) {
  if (is_32bit_file(file))
    sprintf(buffer, "%08lx", static_cast<unsigned long>(value & 0xffffffffu));
  else
    sprintf(buffer, "%016lx", static_cast<unsigned long>(value));
}

void vof_print_vma(vof *file, FILE *stream, vof_vma value) {
  char buffer[32];
  vof_format_vma(file, buffer, value);
  fputs(buffer, stream);
}

bool vof_set_entry_address(vof *file, vof_vma address) {
  file->entry_address = address;
  return true;
}

// Follows strtoull: base 0 picks the base from the prefix, too large a number gives the maximum,
// and end equals text when no digits were found.
vof_vma vof_vma_from_string(const char *text, const char **end, int base) {
  char *stop;
  vof_vma value = strtoull(text, &stop, base);
  if (end) *end = stop;
  return value;
}

// The ELF per-file data keeps no small-data size limit, so it reads as 0.
unsigned vof_gp_size(vof *) { return 0; }
void vof_assign_gp_size(vof *, unsigned) {}

vof_vma _vof_get_gp_value(vof *file) {
  if (!file) return 0;
  const vof_elf_file_data *data = elf_file_data_of(file);
  return data ? data->gp : 0;
}

void _vof_set_gp_value(vof *file, vof_vma value) {
  if (!file) VOF_ABORT("_vof_set_gp_value");
  if (elf_file_data_of(file)) static_cast<vof_elf_file_data *>(file->format_data)->gp = value;
}

bool vof_record_phdr(vof *file, unsigned long, bool, uint32_t, bool, vof_vma, bool, bool,
                     unsigned, vof_section **) {
  if (!elf_backend_of(file->vector)) return true;
  // Segment maps are laid out by the ELF writer, which records them itself.
  vof_set_error(vof_error_invalid_operation);
  return false;
}

bool vof_use_alternative_machine_code(vof *file, int alternative) {
  const vof_elf_backend *backend = elf_backend_of(file->vector);
  if (!backend || !file->format_data) return false;
  auto *data = static_cast<vof_elf_file_data *>(file->format_data);
  int code;
  switch (alternative) {
    case 0:
      code = backend->machine_code;
      break;
    case 1:
      code = backend->machine_alt1;
      break;
    case 2:
      code = backend->machine_alt2;
      break;
    default:
      return false;
  }
  // A back end marks a missing alternative with code 0, and asking for it returns false with the
  // header untouched.
  if (alternative != 0 && code == 0) return false;
  data->header.e_machine = static_cast<uint16_t>(code);
  return true;
}

namespace {

// Page sizes set by the linker's emulation; the back-end records are
// constant, so changed values are kept here, one row per back end.
struct page_size_override {
  const vof_elf_backend *backend;
  vof_vma max_page_size;
  vof_vma common_page_size;
};

// Rows fill from the front and are not released, so the first one with a null backend ends the
// used part.
page_size_override page_overrides[8];

// create separates setters from readers: a reader gets null and falls back to the back end's
// constants without using up a row. Null also comes back once all eight rows belong to other back
// ends.
page_size_override *override_for(const vof_elf_backend *backend, bool create) {
  for (page_size_override &o : page_overrides) {
    if (o.backend == backend) return &o;
    if (!o.backend) {
      if (!create) return nullptr;
      o.backend = backend;
      // Both sizes are seeded so that setting one leaves the other at the back end's value.
      o.max_page_size = backend->max_page_size;
      o.common_page_size = backend->common_page_size;
      return &o;
    }
  }
  return nullptr;
}

const vof_elf_backend *named_elf_backend(const char *target_name) {
  const vof_format_vector *vector = vof_find_target(target_name, nullptr);
  return vector ? elf_backend_of(vector) : nullptr;
}

// Visits the named vector and its alternates. The chain must end in null or lead back to first: a
// chain from A to B to A applies to A, then B, and stops.
template <typename F>
void along_alternates(const char *target_name, F &&apply) {
  const vof_format_vector *first = vof_find_target(target_name, nullptr);
  for (const vof_format_vector *v = first; v;) {
    if (const vof_elf_backend *backend = elf_backend_of(v))
      if (page_size_override *o = override_for(backend, true)) apply(*o);
    v = v->alternate_vector;
    if (v == first) break;
  }
}

}  // namespace

vof_vma vof_emulation_max_page_size(const char *target_name) {
  const vof_elf_backend *backend = named_elf_backend(target_name);
  if (!backend) return 0;
  const page_size_override *o = override_for(backend, false);
  return o ? o->max_page_size : backend->max_page_size;
}

void vof_set_emulation_max_page_size(const char *target_name, vof_vma size) {
  along_alternates(target_name, [size](page_size_override &o) { o.max_page_size = size; });
}

vof_vma vof_emulation_common_page_size(const char *target_name, bool relro) {
  const vof_elf_backend *backend = named_elf_backend(target_name);
  if (!backend) return 0;
  // Read straight from the back end, so vof_set_emulation_common_page_size has no effect on it.
  if (relro) return backend->relro_page_size;
  const page_size_override *o = override_for(backend, false);
  return o ? o->common_page_size : backend->common_page_size;
}

void vof_set_emulation_common_page_size(const char *target_name, vof_vma size) {
  along_alternates(target_name, [size](page_size_override &o) { o.common_page_size = size; });
}

// Sets aside a leading target character, then dots or dollars, and anything from the first @, and
// demangles what is left; a successful result gets all but the leading character back. With a
// leading underscore, __Z3foov@@V1 is demangled as _Z3foov and gives foo()@@V1. The caller frees
// the result.
char *vof_demangle_symbol(vof *file, const char *name, int options) {
  const char *after_lead = name;
  bool skipped_lead = false;
  if (file && *name && file->vector->leading_char && *name == file->vector->leading_char) {
    ++after_lead;
    skipped_lead = true;
  }
  const char *core = after_lead;
  while (*core == '.' || *core == '$') ++core;
  std::string prefix(after_lead, core);
  const char *at = strchr(core, '@');
  std::string suffix = at ? std::string(at) : std::string();
  std::string head = at ? std::string(core, at) : std::string(core);
  char *demangled = demangle_by_style(head.c_str(), options);
  if (!demangled) {
    if (!skipped_lead) return nullptr;
    std::string whole = std::string(1, file->vector->leading_char) + after_lead;
    return checked_strdup(whole.c_str());
  }
  if (prefix.empty() && suffix.empty()) return demangled;
  std::string whole = prefix + demangled + suffix;
  free(demangled);
  return checked_strdup(whole.c_str());
}

// Messages, report buffers and symbol names as every report of the
// profile analyser prints them, and the host's profiling clock rate.
#include <sys/time.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "kitra/common/tool_base.h"
#include "libmoru/demangle.h"
#include "sampo/sampo.h"

namespace sampo {

void fatal(const char *format, ...) {
  std::fflush(stdout);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  throw run_failed{1};
}

void warn(const char *format, ...) {
  std::fflush(stdout);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

void report_buffer::add(const char *format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n >= 0 && size_t(n) < sizeof small) {
    text_.append(small, size_t(n));
  } else if (n > 0) {
    std::string big(size_t(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    text_.append(big.data(), size_t(n));
  }
  va_end(again);
  flush_when_full();
}

void report_buffer::add_padded(const char *text, size_t length, int width, bool left) {
  size_t pad = size_t(width) > length ? size_t(width) - length : 0;
  if (!left) text_.append(pad, ' ');
  text_.append(text, length);
  if (left) text_.append(pad, ' ');
}

void report_buffer::add_field(const char *text, int width, bool left) {
  add_padded(text, strnlen(text, size_t(width)), width, left);
}

void report_buffer::add_fixed(double value, int width, int precision) {
  char digits[64];
  std::to_chars_result r{digits, std::errc::value_too_large};
  if (std::isfinite(value))
    r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
  if (r.ec != std::errc()) {
    // Infinities, NaNs and the very large, as printf spells them.
    add("%*.*f", width, precision, value);
    return;
  }
  add_padded(digits, size_t(r.ptr - digits), width, false);
}

void report_buffer::add_unsigned(unsigned long value, int width, bool left) {
  char digits[24];
  std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  add_padded(digits, size_t(r.ptr - digits), width, left);
}

void report_buffer::add_int(int value) {
  char digits[16];
  std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, size_t(r.ptr - digits));
}

void report_buffer::write_to(FILE *stream) {
  if (text_.empty()) return;
  std::fwrite(text_.data(), 1, text_.size(), stream);
  written_ += text_.size();
  text_.clear();
}

void start_report(sampo_run &run, report_buffer &out) {
  if (!run.first_output) out.add_text("\f\n");
  run.first_output = false;
}

long profiling_clock_rate() {
  itimerval want{}, got{};
  want.it_interval.tv_usec = 1;
  if (setitimer(ITIMER_REAL, &want, nullptr) == 0 && getitimer(ITIMER_REAL, &got) == 0) {
    long usec = long(got.it_interval.tv_sec) * 1000000 + long(got.it_interval.tv_usec);
    itimerval none{};
    (void)setitimer(ITIMER_REAL, &none, nullptr);
    if (usec >= 2) return 1000000 / usec;
  }
  return sysconf(_SC_CLK_TCK);
}

namespace {

const char *base_name(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

}  // namespace

int print_symbol_name(sampo_run &run, report_buffer &out, const profile_symbol *symbol) {
  const char *name = symbol->name != nullptr ? symbol->name : "";
  std::unique_ptr<char, void (*)(void *)> demangled(nullptr, std::free);
  if (run.demangle && !run.bsd_style_output) {
    demangled.reset(vof_demangle_symbol(run.exe, name, DEMANGLE_ANSI | DEMANGLE_PARAMS));
    if (demangled != nullptr) name = demangled.get();
  }
  size_t before = out.size();
  out.add_text(name);
  if ((run.line_granularity || run.inline_file_names) && symbol->file != nullptr) {
    const char *file = symbol->file->name.c_str();
    if (!run.print_path) file = base_name(file);
    char buf[1024];
    if (run.line_granularity)
      std::snprintf(buf, sizeof buf, " (%s:%d @ %lx)", file, symbol->line,
                    (unsigned long)symbol->addr);
    else
      std::snprintf(buf, sizeof buf, " (%s:%d)", file, symbol->line);
    out.add_text(buf);
  }
  if (run.debugging(DFNDEBUG)) out.add("{%d} ", symbol->top_order);
  if (run.debugging(PROPDEBUG)) out.add("%4.0f%% ", 100.0 * symbol->prop_fract);
  return int(out.size() - before);
}

void print_symbol_name_and_index(sampo_run &run, report_buffer &out, const profile_symbol *symbol) {
  print_symbol_name(run, out, symbol);
  if (symbol->cycle_num != 0) {
    out.add_text(" <cycle ");
    out.add_int(symbol->cycle_num);
    out.add_text(">");
  }
  if (symbol->index != 0) {
    out.add_text(symbol->print_flag ? " [" : " (");
    out.add_int(symbol->index);
    out.add_text(symbol->print_flag ? "]" : ")");
  }
}

}  // namespace sampo

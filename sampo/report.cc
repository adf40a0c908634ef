// Messages, report buffers and symbol names as every report of the
// profile analyser prints them, and the host's profiling clock rate.
#include <sys/time.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "libtools/tool_base.h"
#include "libmoru/demangle.h"
#include "sampo/sampo.h"

namespace sampo {

// Formats report text into a report_buffer, which goes to its stream in large pieces, and sends
// messages straight to stderr. Symbol names pass through table_name, which demangles a symtab
// record's name once and keeps it in one shared block; print_symbol_name reads it from there and
// adds the file, line and debug fields asked for. The prefetch helpers only read that cache, never
// fill it. When fatal throws, unwinding destroys the buffers, so text they still hold is written
// after the message.
void fatal(const char *format, ...) {
  std::fflush(stdout);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  throw run_failed{1};
}

// The flush puts earlier output ahead of the warning, but not text still held in a report_buffer.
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
  // The first vsnprintf uses up args, so a second formatting needs its own copy.
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  // n leaves out the closing NUL: 511 characters still fit, 512 take the path below. A negative n,
  // a formatting error, adds nothing.
  if (n >= 0 && size_t(n) < sizeof small) {
    text_.add(std::string_view(small, size_t(n)));
  } else if (n > 0) {
    std::string big(size_t(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    text_.add(std::string_view(big.data(), size_t(n)));
  }
  va_end(again);
  flush_when_full();
}

// Text longer than the width is added whole. The width must not be negative, since the conversion
// to size_t would make it huge. Nothing here flushes; that waits for the next add or add_text.
void report_buffer::add_padded(const char *text, size_t length, int width, bool left) {
  size_t pad = size_t(width) > length ? size_t(width) - length : 0;
  if (!left) text_.add_spaces(pad);
  text_.add(std::string_view(text, length));
  if (left) text_.add_spaces(pad);
}

void report_buffer::add_field(const char *text, int width, bool left) {
  // strnlen stops at the width, which cuts longer text ("abcdef" in width 4 gives "abcd") and
  // reads no further than that.
  add_padded(text, strnlen(text, size_t(width)), width, left);
}

void report_buffer::add_fixed(double value, int width, int precision) {
  char digits[64];
  // Starting out as failed sends values that are not finite down the printf path, as it does those
  // too long for the array, such as 1e70 with its 71 digits.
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
  // Room for the 20 digits of the largest 64-bit value; to_chars adds no NUL, so the length comes
  // from its end pointer.
  char digits[24];
  std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  add_padded(digits, size_t(r.ptr - digits), width, left);
}

void report_buffer::add_int(int value) {
  char digits[16];
  std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  text_.add(std::string_view(digits, size_t(r.ptr - digits)));
}

void report_buffer::write_to(FILE *stream) {
  // Counted before the write, so that size() keeps growing over a flush; print_symbol_name depends
  // on this when a flush falls inside a name.
  written_ += text_.size();
  text_.write(stream);
}

void start_report(sampo_run &run, report_buffer &out) {
  // The flag lives in the run, so the separator is right even when each report has its own buffer.
  if (!run.first_output) out.add_text("\f\n");
  run.first_output = false;
}

long profiling_clock_rate() {
  itimerval want{}, got{};
  // Asks for the shortest interval and reads back what the system made of it. it_value stays zero,
  // so the timer is not started.
  want.it_interval.tv_usec = 1;
  if (setitimer(ITIMER_REAL, &want, nullptr) == 0 && getitimer(ITIMER_REAL, &got) == 0) {
    long usec = long(got.it_interval.tv_sec) * 1000000 + long(got.it_interval.tv_usec);
    itimerval none{};
    (void)setitimer(ITIMER_REAL, &none, nullptr);
    // An interval of 10000 microseconds gives 100 ticks a second. Below 2 the answer shows no
    // rounding to a clock tick, and the system's own figure is used.
    if (usec >= 2) return 1000000 / usec;
  }
  return sysconf(_SC_CLK_TCK);
}

namespace {

// The result points into path, and is empty when path ends in a slash.
const char *base_name(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// The name as printed, demangled when asked.
std::string demangled_text(sampo_run &run, const char *name) {
  // BSD style keeps raw names even when demangling is on; a name that does not demangle also stays
  // as it is.
  if (run.demangle && !run.bsd_style_output) {
    std::unique_ptr<char, void (*)(void *)> d(
        vof_demangle_symbol(run.exe, name, DEMANGLE_ANSI | DEMANGLE_PARAMS), std::free);
    if (d != nullptr) return d.get();
  }
  return name;
}

// Records kept elsewhere, such as cycle headers and line copies, have no slot in the name cache.
bool in_symtab(const sampo_run &run, const profile_symbol *symbol) {
  const profile_symbol *base = run.symtab.base.data();
  return symbol >= base && symbol < base + run.symtab.len();
}

}  // namespace

const sampo_run::shown_name &table_name(sampo_run &run, size_t i) {
  const profile_symbol *base = run.symtab.begin();
  // A table with other storage or another length makes every entry stale, so the whole cache
  // starts again.
  if (run.shown_of != base || run.shown.size() != run.symtab.len()) {
    run.shown.assign(run.symtab.len(), {});
    run.shown_names.clear();
    run.shown_of = base;
  }
  sampo_run::shown_name &entry = run.shown[i];
  const char *name = base[i].name != nullptr ? base[i].name : "";
  // Compares pointers, not text; a fresh entry holds null and so never matches.
  if (entry.from != name) {
    std::string text = demangled_text(run, name);
    // Offsets are 32 bits wide. They are used instead of pointers because appending may move the
    // block.
    if (run.shown_names.size() + text.size() > UINT32_MAX)
      fatal("%s: too many names\n", run.whoami.c_str());
    // The offset must be taken before the append. A name made again is added at the end, and its
    // old text stays.
    entry = {name, uint32_t(run.shown_names.size()), uint32_t(text.size())};
    run.shown_names += text;
  }
  return entry;
}

void prefetch_table_name(const sampo_run &run, const profile_symbol *symbol, int step) {
  const profile_symbol *base = run.symtab.base.data();
  if (!in_symtab(run, symbol) || run.shown_of != base || run.shown.size() != run.symtab.len())
    return;
  const sampo_run::shown_name &entry = run.shown[size_t(symbol - base)];
  // Step 1 reads the entry itself, so step 0 should come some symbols earlier; a name not yet made
  // has nothing to fetch.
  if (step == 0)
    __builtin_prefetch(&entry);
  else if (entry.from != nullptr)
    __builtin_prefetch(run.shown_names.data() + entry.at);
}

void prefetch_printed(const sampo_run &run, std::span<profile_symbol *const> list, size_t k,
                      size_t far, size_t near) {
  // far should exceed near: with 8 and 4, symbol 8's entry is asked for at k = 0 and its name at k
  // = 4.
  if (k + far < list.size()) {
    prefetch_lines(list[k + far], sizeof(profile_symbol));
    prefetch_table_name(run, list[k + far], 0);
  }
  if (k + near < list.size()) prefetch_table_name(run, list[k + near], 1);
}

// Goes by the settings alone, so it is false under line granularity even for a symbol without a
// file.
bool names_plain(const sampo_run &run) {
  return !run.line_granularity && !run.inline_file_names && !run.debugging(DFNDEBUG | PROPDEBUG);
}

int print_symbol_name(sampo_run &run, report_buffer &out, const profile_symbol *symbol) {
  size_t before = out.size();
  if (in_symtab(run, symbol)) {
    const sampo_run::shown_name &shown = table_name(run, size_t(symbol - run.symtab.begin()));
    out.add_text(run.shown_names.data() + shown.at, shown.length);
  } else {
    // Outside the table nothing is cached, so the name is demangled on each print.
    out.add_text(demangled_text(run, symbol->name != nullptr ? symbol->name : "").c_str());
  }
  if ((run.line_granularity || run.inline_file_names) && symbol->file != nullptr) {
    const char *file = symbol->file->name.c_str();
    if (!run.print_path) file = base_name(file);
    // snprintf cuts a place too long for the buffer.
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

// Zero means none for both numbers. Cycle 2 and index 7 give " <cycle 2> [7]", or " <cycle 2> (7)"
// when printed is false.
void add_cycle_and_index(report_buffer &out, int cycle_num, int index, bool printed) {
  if (cycle_num != 0) {
    out.add_text(" <cycle ");
    out.add_int(cycle_num);
    out.add_text(">");
  }
  if (index != 0) {
    out.add_text(printed ? " [" : " (");
    out.add_int(index);
    out.add_text(printed ? "]" : ")");
  }
}

void print_symbol_name_and_index(sampo_run &run, report_buffer &out, const profile_symbol *symbol) {
  print_symbol_name(run, out, symbol);
  add_cycle_and_index(out, symbol->cycle_num, symbol->index, symbol->print_flag != 0);
}

}  // namespace sampo

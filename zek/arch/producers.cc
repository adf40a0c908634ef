// The producer texts of the compilers zek knows, read into facts, and the
// table of what LLVM's 32-bit SPARC output holds.  See producers.h.
#include "zek/arch/producers.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "zek/support/warnings.h"
#include "zeksupport/common_utils.h"

namespace {

// The position just past WORD in TEXT where it begins a word (at the start,
// or after a blank or an opening parenthesis); npos when it does not occur.
size_t after_word(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
    if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '(') return at + word.size();
  return std::string_view::npos;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// A run of at most nine digits at TEXT[AT], moving AT past it; -1 with AT
// left where no digit is (or the run is too long to be a version).
int read_number(std::string_view text, size_t &at) {
  size_t end = at;
  while (end < text.size() && digit(text[end])) ++end;
  if (end == at || end - at > 9) return -1;
  int n = 0;
  for (; at < end; ++at) n = n * 10 + (text[at] - '0');
  return n;
}

// "MAJOR" or "MAJOR.MINOR..." at TEXT[AT]; unknown where there is none.
producer_version read_version(std::string_view text, size_t at) {
  producer_version v;
  if (at == std::string_view::npos) return v;
  v.major = read_number(text, at);
  if (v.major >= 0 && at + 1 < text.size() && text[at] == '.') {
    ++at;
    v.minor = read_number(text, at);
  }
  return v;
}

// The compiler step's mark after clang's text: " (ocra compiler step N)"
// ending the producer.  -1 when the text does not end so.
int step_revision_of(std::string_view text) {
  static constexpr std::string_view mark = " (ocra compiler step ";
  if (text.empty() || text.back() != ')') return -1;
  size_t at = text.rfind(mark);
  if (at == std::string_view::npos) return -1;
  at += mark.size();
  int n = read_number(text, at);
  return n >= 0 && at == text.size() - 1 ? n : -1;
}

struct output_row {
  llvm_sparc_output what;
  // A fault of the DWARF, which the compiler step's rewriting mends.
  bool dwarf_fault;
};

// In the enum's order.
constexpr output_row outputs[] = {
    {llvm_sparc_output::pieces_low_word_first, true},
    {llvm_sparc_output::ranges_across_delay_slots, true},
    {llvm_sparc_output::struct_return_local, true},
    {llvm_sparc_output::split_argument, true},
    {llvm_sparc_output::stack_aggregate_argument, true},
    {llvm_sparc_output::vector_convention, false},
    {llvm_sparc_output::long_double_64, false},
};

}  // namespace

producer_facts parse_producer(const char *producer) {
  producer_facts f;
  if (producer == nullptr || *producer == '\0') return f;
  std::string_view text(producer);
  int major = 0, minor = 0;
  if (producer_is_ocra_compiler(producer, &major, &minor)) f.version = {major, minor};
  if (text.starts_with("TOLK ")) {
    f.front_end = producer_front_end::tolk;
    f.fortran_77 = text.starts_with("TOLK F77") && (text.size() == 8 || text[8] == ' ');
    return f;
  }
  if (text.starts_with("Intel(R)")) {
    f.front_end = producer_front_end::intel;
    if (producer_is_intel_compiler(producer, &major, &minor)) f.version = {major, minor};
    return f;
  }
  if (text.starts_with("CodeWarrior S12/L-ISA")) {
    f.front_end = producer_front_end::codewarrior;
    return f;
  }
  static constexpr std::string_view arm_compilers[] = {
      "ARM C Compiler, ADS",     "Thumb C Compiler, ADS",          "ARM C++ Compiler, ADS",
      "Thumb C++ Compiler, ADS", "ARM/Thumb C/C++ Compiler, RVCT", "ARM C/C++ Compiler, RVCT",
  };
  for (std::string_view name : arm_compilers)
    if (text.starts_with(name)) {
      f.front_end = producer_front_end::arm_realview;
      return f;
    }
  if (text.starts_with("IBM(R) XL C/C++ Advanced Edition")) {
    f.front_end = producer_front_end::ibm_xl_cxx;
    return f;
  }
  if (text.find("IBM XL C for OpenCL") != std::string_view::npos) {
    f.front_end = producer_front_end::ibm_xl_opencl;
    return f;
  }
  // rustc's unit producer begins with clang's name: "clang LLVM (rustc
  // version 1.95.0 ...)"; its .comment record is "rustc version ...".
  if (size_t at = after_word(text, "rustc version "); at != std::string_view::npos) {
    f.front_end = producer_front_end::rustc;
    f.back_end = producer_back_end::llvm;
    f.version = read_version(text, at);
    return f;
  }
  // "LDC 1.30.0 (LLVM 14.0.6)"; its .comment record is "ldc version 1.30.0".
  const bool ldc_unit = text.starts_with("LDC ") && text.size() > 4 && digit(text[4]);
  if (size_t at = ldc_unit ? 4 : after_word(text, "ldc version "); at != std::string_view::npos) {
    f.front_end = producer_front_end::ldc;
    f.back_end = producer_back_end::llvm;
    f.version = read_version(text, at);
    f.llvm = read_version(text, after_word(text, "LLVM "));
    return f;
  }
  // flang and clang are released with LLVM under its version.
  size_t at = after_word(text, "flang version ");
  if (at == std::string_view::npos) at = after_word(text, "flang-new version ");
  if (at != std::string_view::npos) {
    f.front_end = producer_front_end::flang;
    f.back_end = producer_back_end::llvm;
    f.version = f.llvm = read_version(text, at);
    return f;
  }
  if (size_t clang_at = after_word(text, "clang version "); clang_at != std::string_view::npos) {
    f.front_end = producer_front_end::clang;
    f.back_end = producer_back_end::llvm;
    f.version = f.llvm = read_version(text, clang_at);
    if (int revision = step_revision_of(text); revision >= 0) {
      f.front_end = producer_front_end::compiler_step;
      f.step_revision = revision;
    }
  }
  return f;
}

bool producer_writes(const producer_facts &facts, llvm_sparc_output what) {
  if (facts.back_end != producer_back_end::llvm) return false;
  const output_row &row = outputs[static_cast<size_t>(what)];
  if (row.dwarf_fault)
    return facts.front_end != producer_front_end::compiler_step || facts.step_revision < 1;
  if (what == llvm_sparc_output::long_double_64)
    // C's long double and D's real; the other front ends have no such type.
    return facts.front_end == producer_front_end::clang ||
           facts.front_end == producer_front_end::compiler_step ||
           facts.front_end == producer_front_end::ldc;
  return true;
}

bool producer_is_ocra_compiler(const char *producer, int *major, int *minor) {
  static const char prefix[] = "TOLK ";
  if (producer == nullptr || std::strncmp(producer, prefix, sizeof prefix - 1) != 0) return false;
  int scratch_major, scratch_minor;
  if (major == nullptr) major = &scratch_major;
  if (minor == nullptr) minor = &scratch_minor;
  // Past the language word ("C", "C++14", ...) and the blank after it.
  const char *p = producer + sizeof prefix - 1;
  while (*p && !std::strchr(" \t\n\v\f\r", *p)) ++p;
  if (*p) ++p;
  return std::sscanf(p, "%d.%d", major, minor) == 2;
}

int ocra_compiler_4_minor(const char *producer) {
  int major = 0, minor = 0;
  if (!producer_is_ocra_compiler(producer, &major, &minor) || major < 4) return -1;
  return major > 4 ? INT_MAX : minor;
}

bool producer_is_intel_compiler(const char *producer, int *major, int *minor) {
  static const char prefix[] = "Intel(R)";
  if (producer == nullptr || std::strncmp(producer, prefix, sizeof prefix - 1) != 0) return false;
  int scratch_major, scratch_minor;
  if (major == nullptr) major = &scratch_major;
  if (minor == nullptr) minor = &scratch_minor;
  *major = 0;
  *minor = 0;
  if (const char *version = std::strstr(producer, "Version")) {
    int intermediate = 0;
    int n = std::sscanf(skip_to_whitespace(version), "%d.%d.%d.%*d", major, &intermediate, minor);
    if (n == 3) return true;
    if (n == 2) {
      // Internal versions are MAJOR.MINOR only.
      *minor = intermediate;
      return true;
    }
  }
  static bool warned = false;
  if (!warned) {
    warned = true;
    report_warning("Could not recognize version of Intel Compiler in: \"%s\"", producer);
  }
  return false;
}

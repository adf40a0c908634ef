// The producer-string parsers the readers use to work around compilers.
#include "zek/symtab/complaints.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "zek/support/warnings.h"
#include "zeksupport/common_utils.h"

// Works out which compiler wrote a unit, and its version, by matching a fixed prefix or substring
// in the producer text; a null producer never matches. The two version parsers accept null for
// either number and then scan into a local scratch variable. "TOLK C++14 9.3.0" yields 9 and 3,
// because the language word is skipped before the scan.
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

// Folds the version into one ordered number: 4.8 gives 8, 9.3 gives INT_MAX, and 3.4 or another
// compiler gives -1.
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

bool producer_is_clang(const char *producer) {
  return producer != nullptr && std::strstr(producer, "clang version ") != nullptr;
}

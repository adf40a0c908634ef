// Complaints: one counter per message site, printed through the pager up
// to the "complaints" limit or handed to the warning hook; and the
// producer-string parsers the readers use to work around compilers.
#include "zek/symtab/complaints.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/common_utils.h"

namespace {

struct complaint_state {
  int limit = 0;
  unsigned reported = 0;
  // Keyed by the format's address: the site, not the text, is the message.
  std::unordered_map<const char *, int> counters;
};

complaint_state &state() {
  static complaint_state s;
  return s;
}

void show_complaints(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Max number of complaints about incorrect symbols is %s.\n", value);
}

}  // namespace

namespace {
const session_snapshot_registration complaint_limit_reset(state().limit);
}  // namespace

int &stop_whining() { return state().limit; }

unsigned complaint_count() { return state().reported; }

void report_symbol_reading_complaint(const char *fmt, ...) {
  complaint_state &s = state();
  ++s.reported;
  int count = ++s.counters[fmt];
  if (count > s.limit) return;
  va_list args;
  va_start(args, fmt);
  if (deprecated_warning_hook) {
    deprecated_warning_hook(fmt, args);
  } else {
    puts_paged("During symbol reading: ", zek_stderr);
    vprintf_paged(zek_stderr, fmt, args);
    puts_paged("\n", zek_stderr);
  }
  va_end(args);
}

void reset_complaint_counters() {
  state().counters.clear();
  state().reported = 0;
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

void _initialize_complaints() {
  add_setshow_zinteger_setting("complaints", class_support, &stop_whining(),
                               "Set max number of complaints about incorrect symbols.",
                               "Show max number of complaints about incorrect symbols.", nullptr,
                               nullptr, show_complaints, &setlist, &showlist);
}

// Complaints: one counter per message site, printed through the pager up
// to the "complaints" limit or handed to the warning hook.
#include "zek/types/complaints.h"

#include <cstdarg>
#include <unordered_map>

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"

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

int &stop_whining() { return state().limit; }

unsigned complaint_count() { return state().reported; }

void report_symbol_reading_complaint(const char *fmt, ...) {
  complaint_state &s = state();
  ++s.reported;
  int count = ++s.counters[fmt];
  if (count > s.limit) return;
  va_list args;
  va_start(args, fmt);
  if (zek_warnings.deprecated_warning_hook) {
    zek_warnings.deprecated_warning_hook(fmt, args);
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

void _initialize_complaints() {
  add_setshow_zinteger_setting("complaints", class_support, &stop_whining(),
                               "Set max number of complaints about incorrect symbols.",
                               "Show max number of complaints about incorrect symbols.", nullptr,
                               nullptr, show_complaints, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_complaints() { register_session_snapshot(state().limit); }

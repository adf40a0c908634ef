// System-call catchpoints: "catch syscall" stops when the program enters
// or returns from chosen system calls, named by number, name or group from
// the architecture's system-call table.  Inserting one updates counts kept
// per inferior and tells the target which calls to report.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/xml_syscall.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

namespace {

// The kind of "catch syscall": inserted as counts of the calls caught.
struct syscall_catchpoint_kind final : breakpoint_ops {
  bool is_catchpoint() const override { return true; }
  bool catches_syscall(const breakpoint *b, int number) const override;
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};

// The total rises by one per inserted catchpoint whatever it lists, the any-count only for one
// with an empty list, and the vector by one per listed number. A lone catchpoint for calls 1 and 4
// gives total 1, any 0 and the vector 0, 1, 0, 0, 1. Counts rather than flags let two catchpoints
// share a number: removing one leaves the other's request standing.
struct syscall_catch_counts {
  int any_syscall_count = 0;
  std::vector<int> counts_by_number;
  int total_syscall_count = 0;
};

// The counts are indexed by number: a number past any real table is
// refused when typed, and one from a table file is not counted, rather
// than grown into a huge vector.
constexpr long max_syscall_number = 65535;

// Asked by both insertion and removal, which must agree, or a number skipped by one would be
// counted by the other. It also keeps a negative number from becoming a huge index in their casts
// to size_t.
bool countable(int number) { return number >= 0 && number <= max_syscall_number; }

// The registry hands the record back as void, so it is cast to its real type first; otherwise the
// vector inside would not be destroyed.
void free_counts(inferior *, void *data) { delete static_cast<syscall_catch_counts *>(data); }

// Registered once, at start-up or on first use; fixed from then.
registry_data *counts_key() {
  static registry_data *const key = register_inferior_data_key(nullptr, free_counts);
  return key;
}

// Creates the record on first demand, so callers get a usable pointer even for an inferior that
// has had no catchpoint. It is stored before it is returned, so later calls find the same one.
syscall_catch_counts *counts_of(inferior *inf) {
  auto *c = static_cast<syscall_catch_counts *>(fetch_inferior_data(inf, counts_key()));
  if (c == nullptr) {
    c = new syscall_catch_counts;
    store_inferior_data(inf, counts_key(), c);
  }
  return c;
}

// Sends the whole state rather than a change, so callers update the counts first. The process
// comes from inferior_ptid while the counts come from current_inferior(), so the two must name the
// same process at the call.
int tell_target(syscall_catch_counts *c) {
  return top_of_target_stack()->set_syscall_catchpoint(
      inferior_ptid.pid, c->total_syscall_count != 0, c->any_syscall_count, c->counts_by_number);
}

int syscall_catchpoint_kind::insert_location(bp_location *bl) const {
  auto *b = static_cast<syscall_catchpoint *>(bl->owner);
  syscall_catch_counts *c = counts_of(current_inferior());
  ++c->total_syscall_count;
  // An empty list means any call, so there is no number to count and the any-count stands in for
  // it.
  if (b->syscalls_to_catch.empty()) {
    ++c->any_syscall_count;
  } else {
    for (int number : b->syscalls_to_catch) {
      if (!countable(number)) continue;
      size_t index = static_cast<size_t>(number);
      // The vector reaches just as far as the highest number counted so far: catching 59 with an
      // empty vector makes 60 entries, 0 to 58 holding zero.
      if (c->counts_by_number.size() <= index) c->counts_by_number.resize(index + 1, 0);
      ++c->counts_by_number[index];
    }
  }
  return tell_target(c);
}

// Mirrors insert_location branch for branch, so a catchpoint's list must not change while it is
// inserted, or other entries would go down than went up.
int syscall_catchpoint_kind::remove_location(bp_location *bl, remove_bp_reason) const {
  auto *b = static_cast<syscall_catchpoint *>(bl->owner);
  syscall_catch_counts *c = counts_of(current_inferior());
  // The counts restart from 0 when the inferior exits, while its
  // catchpoints may still be removed afterwards: none goes below 0.
  auto drop = [](int &count) {
    if (count > 0) --count;
  };
  drop(c->total_syscall_count);
  if (b->syscalls_to_catch.empty()) {
    drop(c->any_syscall_count);
  } else {
    for (int number : b->syscalls_to_catch) {
      if (!countable(number)) continue;
      size_t index = static_cast<size_t>(number);
      // A number past the end has no count to lower, as happens once the exit observer has emptied
      // the vector.
      if (index < c->counts_by_number.size()) drop(c->counts_by_number[index]);
    }
  }
  return tell_target(c);
}

// Compares the list directly and not through the counts, so a number above max_syscall_number that
// came from a table file still matches here although it was not counted.
bool catches(const syscall_catchpoint *b, int number) {
  if (b->syscalls_to_catch.empty()) return true;
  for (int n : b->syscalls_to_catch)
    if (n == number) return true;
  return false;
}

bool syscall_catchpoint_kind::catches_syscall(const breakpoint *b, int number) const {
  return catches(static_cast<const syscall_catchpoint *>(b), number);
}

int syscall_catchpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *, CORE_ADDR,
                                            const target_waitstatus &ws) const {
  // The status value is read as a system-call number just for these two kinds, so the kind has to
  // be tested before the value is compared.
  if (ws.kind != TARGET_WAITKIND_ENTERED_SYSCALL && ws.kind != TARGET_WAITKIND_EXITED_SYSCALL)
    return 0;
  return catches(static_cast<const syscall_catchpoint *>(bl->owner), ws.value);
}

// The record starts zeroed, and the printing code takes a null name to mean that the number has no
// known name and shows the number instead.
zek_syscall lookup(zekarch *arch, int number) {
  zek_syscall s{};
  get_syscall_by_number(arch, number, &s);
  return s;
}

print_stop_action syscall_catchpoint_kind::print_it(bpstat *bs) const {
  ui_out *uiout = current_uiout;
  breakpoint *b = bs->breakpoint_at;
  ptid_t ptid;
  target_waitstatus last;
  // The call number and the direction are not taken from the stop record but from the last wait
  // status, so this must run before another event replaces that status.
  get_last_wait_status(&ptid, &last);
  zek_syscall s = lookup(bs->bp_location_at->arch, last.value);
  bool entry = last.kind == TARGET_WAITKIND_ENTERED_SYSCALL;
  annotation_catchpoint(b->number);
  print_thread_hit_prefix(uiout);
  uiout->output_text(b->disposition == disp_del ? "Temporary catchpoint " : "Catchpoint ");
  if (uiout->is_mi_like_p()) {
    uiout->string_field("reason", entry ? "syscall-entry" : "syscall-return");
    uiout->string_field("disp", disposition_label(b->disposition));
  }
  uiout->signed_field("bkptno", b->number);
  uiout->output_text(entry ? " (call to syscall " : " (returned from syscall ");
  // A console user sees the number only when there is no name, while a machine-interface reader
  // gets the number in both cases and the name as well when it is known.
  if (s.name == nullptr || uiout->is_mi_like_p()) uiout->signed_field("syscall-number", last.value);
  if (s.name != nullptr) uiout->string_field("syscall-name", s.name);
  uiout->output_text("), ");
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool syscall_catchpoint_kind::print_one(breakpoint *bp, bp_location **) const {
  ui_out *uiout = current_uiout;
  auto *b = static_cast<syscall_catchpoint *>(bp);
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  uiout->output_text(b->syscalls_to_catch.size() > 1 ? "syscalls \"" : "syscall \"");
  if (!b->syscalls_to_catch.empty()) {
    std::string text;
    for (int number : b->syscalls_to_catch) {
      zek_syscall s = lookup(b->loc->arch, number);
      text += s.name != nullptr ? std::string(s.name) : std::to_string(number);
      text += ", ";
    }
    // Drops the separator left after the last entry: "a, b, " is 6 characters long and becomes "a,
    // b". The list is not empty in this branch, so there are at least two characters to drop.
    text.resize(text.size() - 2);
    uiout->string_field("what", text.c_str());
  } else {
    uiout->string_field("what", "<any syscall>", metadata_style().style());
  }
  uiout->output_text("\" ");
  if (uiout->is_mi_like_p()) uiout->string_field("catch-type", "syscall");
  return true;
}

void syscall_catchpoint_kind::print_mention(breakpoint *bp) const {
  auto *b = static_cast<syscall_catchpoint *>(bp);
  if (b->syscalls_to_catch.empty()) {
    printf_paged(zek_stdout, "Catchpoint %d (any syscall)", b->number);
    return;
  }
  printf_paged(
      zek_stdout,
      b->syscalls_to_catch.size() > 1 ? "Catchpoint %d (syscalls" : "Catchpoint %d (syscall",
      b->number);
  for (int number : b->syscalls_to_catch) {
    zek_syscall s = lookup(b->loc->arch, number);
    if (s.name != nullptr)
      printf_paged(zek_stdout, " '%s' [%d]", s.name, number);
    else
      printf_paged(zek_stdout, " %d", number);
  }
  printf_paged(zek_stdout, ")");
}

// Writes names where they are known, so the saved line does not depend on one architecture's
// numbers. An empty list leaves the bare command, which reads back as any system call.
void syscall_catchpoint_kind::print_recreate(breakpoint *bp, ui_file *fp) const {
  auto *b = static_cast<syscall_catchpoint *>(bp);
  // A temporary catchpoint comes back temporary.
  fp->print_formatted(b->disposition == disp_del ? "tcatch syscall" : "catch syscall");
  for (int number : b->syscalls_to_catch) {
    zek_syscall s = lookup(b->loc->arch, number);
    if (s.name != nullptr)
      fp->print_formatted(" %s", s.name);
    else
      fp->print_formatted(" %d", number);
  }
  print_recreate_thread_suffix(b, fp);
}

// A longer run of characters is cut, not refused: 130 without a blank are read as one word of 127
// and another of 3.
constexpr size_t max_word = 127;

// The words of the argument as system-call numbers, in order.
std::vector<int> parse_syscall_list(const char *arg, zekarch *arch) {
  std::vector<int> result;
  while (*arg != '\0') {
    while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
    if (*arg == '\0') break;
    size_t length = 0;
    while (length < max_word && arg[length] != '\0' &&
           !std::isspace(static_cast<unsigned char>(arg[length])))
      ++length;
    std::string word(arg, length);
    arg += length;

    char *end = nullptr;
    // Base 0 accepts C notation, so "0x10" is 16 and "010" is 8. The word holds at least one
    // character here, so an end pointer at its terminator means that all of it was a number. An
    // overflowing value is clamped by strtol and then fails the range test.
    long number = std::strtol(word.c_str(), &end, 0);
    if (*end == '\0') {
      if (number < 0 || number > max_syscall_number)
        raise_error("Unknown syscall number '%s'.", word.c_str());
      result.push_back(static_cast<int>(number));
    } else if (word.rfind("g:", 0) == 0 || word.rfind("group:", 0) == 0) {
      // Takes what follows the first colon, so "g:abc" and "group:abc" both ask for the group
      // "abc". Its members are appended to the result, after the numbers already there.
      const char *group = word.c_str() + word.find(':') + 1;
      if (!get_syscalls_by_group(arch, group, &result))
        raise_error("Unknown syscall group '%s'.", group);
    } else if (!get_syscalls_by_name(arch, word.c_str(), &result)) {
      raise_error("Unknown syscall name '%s'.", word.c_str());
    }
  }
  return result;
}

// Constant-initialised, so it is ready before any start-up code runs, whatever the order of the
// files.
constinit const syscall_catchpoint_kind syscall_catchpoint_ops{};

void catch_syscall_command(const char *arg, int, cmd_list_element *command) {
  zekarch *arch = current_architecture();
  if (!zekarch_get_syscall_number_p(arch))
    raise_error("The feature 'catch syscall' is not supported on this architecture yet.");
  bool temp = catch_command_kind(command) == 1;
  if (arg == nullptr) arg = "";
  while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
  // Loads the table now, so that its warnings come first.
  lookup(arch, 0);
  // Parsed before the catchpoint exists, so an unknown word raises its error with nothing half
  // made left behind.
  std::vector<int> list = parse_syscall_list(arg, target_zekarch());
  auto c = std::make_unique<syscall_catchpoint>();
  prepare_catchpoint(c.get(), arch, temp, nullptr, &syscall_catchpoint_ops);
  c->syscalls_to_catch = std::move(list);
  enrol_breakpoint(0, std::move(c), 1);
}

// Takes ownership of the array of names and frees it, but not the strings it points to. A null
// array offers nothing, and an empty word matches each name.
void add_names(completion_tracker &tracker, const char **names, const char *prefix,
               const char *word) {
  if (names == nullptr) return;
  size_t length = std::strlen(word);
  for (const char **n = names; *n != nullptr; ++n)
    if (std::strncmp(*n, word, length) == 0) tracker.add_completion(std::string(prefix) + *n);
  std::free(names);
}

void syscall_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                       const char *word) {
  zekarch *arch = target_zekarch();
  const char *start = word;
  while (start > text && !std::isspace(static_cast<unsigned char>(start[-1]))) --start;
  // The completion word may begin after the colon, so the text between the last blank and the word
  // is looked at too. With "group:" before it, the word is the start of a group name and no prefix
  // is added.
  std::string_view before(start, static_cast<size_t>(word - start));
  if (before.rfind("g:", 0) == 0 || before.rfind("group:", 0) == 0) {
    add_names(tracker, get_syscall_group_names(arch), "", word);
    return;
  }
  add_names(tracker, get_syscall_names(arch), "", word);
  // Compares as much of "group:" as has been typed. An empty word or "gr" offers the groups with
  // their prefix, and "group:ab" goes on to match group names that begin with "ab".
  if (std::strncmp("group:", word, std::min<size_t>(6, std::strlen(word))) == 0) {
    const char *rest = std::strlen(word) > 6 ? word + 6 : "";
    add_names(tracker, get_syscall_group_names(arch), "group:", rest);
  }
}

}  // namespace

bool syscall_catching_active() { return counts_of(current_inferior())->total_syscall_count != 0; }

// Walks the breakpoints themselves and not the counts, so a disabled catchpoint is passed over
// here even if it is still counted as inserted. The question goes through the kind's table, so no
// type test is needed.
bool syscall_number_caught(int number) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (b->enable_state == bp_disabled || b->enable_state == bp_disabled_for_call) continue;
    if (b->ops->catches_syscall(b, number)) return true;
  }
  return false;
}

void _initialize_break_catch_syscall() {
  (void)counts_key();
  // Uses the inferior it is given, which need not be the current one. The record itself stays
  // registered and starts again from zero; the target is not told.
  zek::observers::events.inferior_exit.add_observer([](inferior *inf) {
    syscall_catch_counts *c = counts_of(inf);
    c->any_syscall_count = 0;
    c->total_syscall_count = 0;
    c->counts_by_number.clear();
  });
  register_catch_subcommand(
      "syscall",
      "Catch system calls by their names, groups and/or numbers.\n"
      "Arguments say which system calls to catch.  If no arguments are given,\n"
      "every system call will be caught.  Arguments, if given, should be one\n"
      "or more system call names (if your system supports that), system call\n"
      "groups or system call numbers.",
      catch_syscall_command, syscall_completer, catch_kind_data(0), catch_kind_data(1));
}

// The reverse execution commands, each the forward command run once with
// the direction reversed, and bookmarks: numbered marks of points in the
// execution history whose meaning the target supplies.
#include "zek/record/reverse.h"

#include <cstdlib>
#include <cstring>
#include <list>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_utils.h"
#include "zek/infrun/infrun.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/warnings.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

namespace {

// Runs forward commands backwards by switching the shared execution direction around a single
// execute_command call, and keeps a session-wide list of bookmarks. The target produces a
// bookmark's bytes and is handed them back on goto; this code stores and prints them and releases
// them with std::free. Numbers are given out in rising order and found again by a linear search.
// The list and the numbering are cleared at session reset.
struct bookmark_data_free {
  void operator()(zek_byte *p) const { std::free(p); }
};

// pc is the exact address at the time of marking, line_pc the one shown to the user. The
// unique_ptr makes a bookmark move-only, so the bytes have one owner.
struct user_bookmark {
  int number = 0;
  CORE_ADDR pc = 0;
  CORE_ADDR line_pc = 0;
  std::unique_ptr<zek_byte, bookmark_data_free> target_data;
};

struct bookmark_state {
  std::list<user_bookmark> list;
  // Deleting a bookmark does not lower this: after 1, 2 and 3 are made and 3 is deleted, the next
  // one is 4.
  int last_number = 0;
};

bookmark_state &bookmarks() {
  static bookmark_state s;
  return s;
}

// Passes the arguments on, so reverse-step 3 becomes step 3. The direction is put back on both the
// normal and the error path; left reversed, it would make the next plain command run backwards and
// the next reverse command fail the check below.
void run_command_in_reverse(const char *forward, const char *args, int from_tty) {
  if (run_control.execution_direction == EXEC_REVERSE)
    raise_error("Already in reverse mode.  Use '%s' or 'set exec-dir forward'.", forward);
  target_ops *top = top_of_target_stack();
  if (!top->can_execute_reverse())
    raise_error("Target %s does not support this command.", top->identity().short_name);
  std::string line = std::string(forward) + " " + (args != nullptr ? args : "");
  const int saved = run_control.execution_direction;
  run_control.execution_direction = EXEC_REVERSE;
  try {
    execute_command(line.c_str(), from_tty);
  } catch (...) {
    run_control.execution_direction = saved;
    throw;
  }
  run_control.execution_direction = saved;
}

void reverse_step(const char *args, int from_tty) {
  run_command_in_reverse("step", args, from_tty);
}
void reverse_next(const char *args, int from_tty) {
  run_command_in_reverse("next", args, from_tty);
}
void reverse_stepi(const char *args, int from_tty) {
  run_command_in_reverse("stepi", args, from_tty);
}
void reverse_nexti(const char *args, int from_tty) {
  run_command_in_reverse("nexti", args, from_tty);
}
void reverse_continue(const char *args, int from_tty) {
  run_command_in_reverse("continue", args, from_tty);
}
void reverse_finish(const char *args, int from_tty) {
  run_command_in_reverse("finish", args, from_tty);
}

zekarch *regcache_arch() { return current_thread_regcache()->arch(); }

void bookmark_command(const char *args, int from_tty) {
  zek_byte *data = top_of_target_stack()->get_bookmark(args, from_tty);
  dont_repeat_command();
  if (data == nullptr) raise_error("target_get_bookmark failed.");
  bookmark_state &s = bookmarks();
  user_bookmark b;
  // Ownership is taken at once, so an error raised further down still frees the bytes.
  b.target_data.reset(data);
  b.number = ++s.last_number;
  b.pc = regcache_read_pc(current_thread_regcache());
  symtab_and_line sal = source_line_at_pc(b.pc, 0);
  // Without a symbol table for the address there is no line start to show, so the exact pc is
  // used.
  b.line_pc = sal.st != nullptr ? sal.pc : b.pc;
  s.list.push_back(std::move(b));
  // b has been moved from, so the message reads the stored bookmark.
  printf_unpaged(zek_stdout, "Saved bookmark %d at %s\n", s.list.back().number,
                 bp_paddress(regcache_arch(), s.list.back().line_pc));
}

// The target's bytes are printed as text, so they have to end in a zero byte. The address is
// formatted for the current thread's architecture, as the bookmark keeps none.
void print_bookmark(const user_bookmark &b) {
  printf_unpaged(zek_stdout, "   %d       %s    '%s'\n", b.number,
                 bp_paddress(regcache_arch(), b.line_pc),
                 reinterpret_cast<const char *>(b.target_data.get()));
}

void info_bookmarks_command(const char *args, int) {
  bookmark_state &s = bookmarks();
  if (s.list.empty()) {
    printf_unpaged(zek_stdout, "No bookmarks.\n");
    return;
  }
  if (args == nullptr || *args == '\0') {
    for (const user_bookmark &b : s.list) print_bookmark(b);
    return;
  }
  number_or_range_parser parser(args);
  // Ranges are taken one number at a time, so 2-4 looks up 2, 3 and 4. An unmatched number of zero
  // or less passes without a message here.
  while (!parser.finished_p()) {
    int number = parser.next_number();
    bool found = false;
    for (const user_bookmark &b : s.list) {
      if (b.number != number) continue;
      print_bookmark(b);
      found = true;
      break;
    }
    if (!found && number > 0) printf_unpaged(zek_stdout, "No bookmark #%d\n", number);
  }
}

void delete_bookmark_command(const char *args, int from_tty) {
  bookmark_state &s = bookmarks();
  if (s.list.empty()) {
    report_warning("No bookmarks.");
    return;
  }
  if (args == nullptr || *args == '\0') {
    // The question is asked only when from_tty is set; otherwise the whole list goes at once.
    if (from_tty && !ask_yes_no("Delete all bookmarks? ")) return;
    s.list.clear();
    return;
  }
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    int number = parser.next_number();
    bool found = false;
    for (auto it = s.list.begin(); it != s.list.end(); ++it) {
      if (it->number != number) continue;
      // Erasing invalidates the iterator, so the loop has to be left before its increment. Numbers
      // are unique, so one match is enough.
      s.list.erase(it);
      found = true;
      break;
    }
    if (!found) report_warning("No bookmark #%d.", number);
  }
}

void goto_bookmark_command(const char *args, int from_tty) {
  if (args == nullptr || *args == '\0') raise_error("Command requires an argument.");
  target_ops *top = top_of_target_stack();
  const zek_byte *as_bytes = reinterpret_cast<const zek_byte *>(args);
  // These are prefix tests, so beginning is accepted as well as begin, and the target gets the
  // whole text.
  if (std::strncmp(args, "start", 5) == 0 || std::strncmp(args, "begin", 5) == 0 ||
      std::strncmp(args, "end", 3) == 0) {
    top->goto_bookmark(as_bytes, from_tty);
    return;
  }
  if (args[0] == '\'' || args[0] == '"') {
    size_t len = std::strlen(args);
    // The length test catches a lone quote, where the first and last characters are the same one.
    // The quotes are passed on with the text.
    if (len < 2 || args[len - 1] != args[0]) raise_error("Unbalanced quotes: %s", args);
    top->goto_bookmark(as_bytes, from_tty);
    return;
  }
  const char *p = args;
  int number = parse_number_argument(&p);
  // Zero is taken as an invalid number; bookmark numbers start at 1, so no real one is turned
  // away.
  if (number == 0) raise_error("goto-bookmark: invalid bookmark number '%s'.", args);
  for (const user_bookmark &b : bookmarks().list) {
    if (b.number == number) {
      // Ownership stays with the bookmark, which remains in the list after the jump.
      top->goto_bookmark(b.target_data.get(), from_tty);
      return;
    }
  }
  raise_error("goto-bookmark: no bookmark found for '%s'.", args);
}

}  // namespace

void _initialize_reverse() {
  struct reverse_row {
    const char *name;
    cmd_simple_func fun;
    const char *alias;
    int abbrev;
    const char *doc;
  };
  static const reverse_row rows[] = {
      {"reverse-step", reverse_step, "rs", 1,
       "Step program backward until it reaches the beginning of another source line.\n"
       "Argument N means do this N times (or till program stops for another reason)."},
      {"reverse-next", reverse_next, "rn", 1,
       "Step program backward, proceeding through subroutine calls.\n"
       "Like the \"reverse-step\" command as long as subroutine calls do not happen;\n"
       "when they do, the call is treated as one instruction.\n"
       "Argument N means do this N times (or till program stops for another reason)."},
      {"reverse-stepi", reverse_stepi, "rsi", 0,
       "Step backward exactly one instruction.\n"
       "Argument N means do this N times (or till program stops for another reason)."},
      {"reverse-nexti", reverse_nexti, "rni", 0,
       "Step backward one instruction, but proceed through called subroutines.\n"
       "Argument N means do this N times (or till program stops for another reason)."},
      {"reverse-continue", reverse_continue, "rc", 0,
       "Continue program being debugged but run it in reverse.\n"
       "If proceeding from breakpoint, a number N may be used as an argument,\n"
       "which means to set the ignore count of that breakpoint to N - 1 (so that\n"
       "the breakpoint won't break until the Nth time it is reached)."},
      {"reverse-finish", reverse_finish, nullptr, 0,
       "Execute backward until just before selected stack frame is called."},
  };
  for (const reverse_row &r : rows) {
    add_top_command(r.name, class_running, r.fun, r.doc);
    // reverse-finish has a null alias and so gets no short form.
    if (r.alias != nullptr) add_top_alias(r.alias, r.name, class_aliases, r.abbrev);
  }

  add_top_command("bookmark", class_bookmarks, bookmark_command,
                  "Set a bookmark in the program's execution history.\n"
                  "A bookmark represents a point in the execution history \n"
                  "that can be returned to at a later point in the debug session.");
  add_info_command("bookmarks", info_bookmarks_command,
                   "Status of user-settable bookmarks.\n"
                   "Bookmarks are user-settable markers representing a point in the \n"
                   "execution history that can be returned to later in the same debug \n"
                   "session.");
  // This goes into the delete list, so it is reached as delete bookmark and does not clash with
  // the top-level bookmark command.
  add_command("bookmark", class_bookmarks, delete_bookmark_command,
              "Delete a bookmark from the bookmark list.\n"
              "Argument is a bookmark number or numbers,\n"
              " or no argument to delete all bookmarks.",
              &cli_lists.deletelist);
  add_top_command("goto-bookmark", class_bookmarks, goto_bookmark_command,
                  "Go to an earlier-bookmarked point in the program's execution history.\n"
                  "Argument is the bookmark number of a bookmark saved earlier by using \n"
                  "the 'bookmark' command, or the special arguments:\n"
                  "  start (beginning of recording)\n"
                  "  end   (end of recording)");
}

void _install_reverse() {
  register_session_reset([] {
    bookmarks().list.clear();
    // Numbering starts over, so the first bookmark after a reset is 1 again.
    bookmarks().last_number = 0;
  });
}

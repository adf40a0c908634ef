// Threads, inferiors and targets: the thread list and selection, adding and
// removing inferiors, detaching, flash erase, and the thread-group listing.
#include <cerrno>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "zek/api/run_control.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

// Reports and changes the debugger's threads and inferiors, with most handlers checking their
// arguments first, then looking up a handle, and acting on it last. The handlers share the
// session's selected thread and inferior: selecting, removing and detaching may all move it, and
// detaching acts on whatever is selected at that moment. The group listing has two sources, the
// inferiors known to the session or, with -available, the process rows supplied as OS data. A pid
// of 0 marks an inferior that has no process.
std::string octal_exit_code(int64_t code) {
  // Zero is handled apart because the format below would print it as "00". Other codes get a
  // leading 0 as the octal mark, so 8 becomes "010".
  if (code == 0) return "0";
  return printf_to_string("0%llo", static_cast<unsigned long long>(code));
}

// An empty id set means no filter; otherwise an inferior whose number is not in the set writes
// nothing at all.
void write_inferior_group(inferior_handle inf, bool recurse, const std::set<unsigned long> &ids) {
  if (!ids.empty() && ids.count(static_cast<unsigned long>(inf.number())) == 0) return;
  ui_out *out = current_uiout;
  ui_out_emit_tuple tuple(out, nullptr);
  out->formatted_field("id", "i%d", inf.number());
  out->string_field("type", "process");
  if (std::optional<int64_t> code = inf.exit_code())
    out->string_field("exit-code", octal_exit_code(*code).c_str());
  if (inf.pid() != 0) out->signed_field("pid", inf.pid());
  if (inf.space() && !inf.space().exec_name().empty())
    out->string_field("executable", inf.space().exec_name().c_str());
  if (inf.pid() != 0) {
    // The set removes duplicates and sorts, so threads on cores 2, 0 and 2 are listed as 0, 2. A
    // core of -1 is not reported, and if no core remains the field is omitted.
    std::set<int> cores;
    for (thread_handle t : thread_handle::all()) {
      if (t.owner() != inf || t.state() == thread_run_state::exited) continue;
      int core = t.core();
      if (core != -1) cores.insert(core);
    }
    if (!cores.empty()) {
      ui_out_emit_list list(out, "cores");
      for (int core : cores) out->signed_field(nullptr, core);
    }
    if (recurse) print_threads(out, nullptr, inf.pid());
  }
}

}  // namespace

void mi_thread_info_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("Invalid MI command");
  print_threads(current_uiout, argc == 1 ? argv[0] : nullptr, -1);
}

void mi_thread_list_ids_handler(const char *, char **, int argc) {
  if (argc != 0) raise_error("-thread-list-ids: No arguments required.");
  refresh_threads();
  ui_out *out = current_uiout;
  int count = 0, current = -1;
  {
    // The inner block closes this tuple before the current thread and the count are written, which
    // makes those two siblings of "thread-ids" and not members of it.
    ui_out_emit_tuple tuple(out, "thread-ids");
    for (thread_handle t : thread_handle::all()) {
      if (t.state() == thread_run_state::exited) continue;
      // An exited thread has been skipped by now, so if the selected thread has exited, current
      // keeps -1 and no current-thread-id is written.
      if (t.ptid() == thread_handle::selected_ptid()) current = t.global_number();
      out->signed_field("thread-id", t.global_number());
      ++count;
    }
  }
  if (current != -1) out->signed_field("current-thread-id", current);
  out->signed_field("number-of-threads", count);
}

void mi_thread_select_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-thread-select: USAGE: threadnum.");
  // The argument is evaluated as an expression and not just parsed as digits, so "1+1" names
  // thread 2.
  int number = static_cast<int>(value_ref::evaluate(argv[0]).as_integer());
  thread_handle t = thread_handle::numbered(number);
  if (!t) raise_error("Thread ID %d not known.", number);
  // Must be read before select() changes it. The comparison further down uses it to notify
  // observers only when the selection moved; choosing the thread that is already selected still
  // prints the announcement but notifies nobody.
  ptid_t before = thread_handle::selected_ptid();
  if (t.state() == thread_run_state::exited || !t.alive())
    raise_error("Thread ID %s has terminated.", argv[0]);
  t.select();
  announce_thread_and_frame_selection(current_uiout, USER_SELECTED_THREAD | USER_SELECTED_FRAME);
  if (!(thread_handle::selected_ptid() == before))
    zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_THREAD |
                                                                USER_SELECTED_FRAME);
}

void mi_add_inferior_handler(const char *, char **, int argc) {
  if (argc != 0) raise_error("-add-inferior should be passed no arguments");
  inferior_handle inf = inferior_handle::add_with_own_spaces();
  current_uiout->formatted_field("inferior", "i%d", inf.number());
}

void mi_remove_inferior_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-remove-inferior should be passed a single argument");
  int number = 0;
  char tail = 0;
  // The extra %c detects trailing text: "i2" converts one item and passes, "i2x" converts two and
  // is refused, and "2" converts none.
  if (std::sscanf(argv[0], "i%d%c", &number, &tail) != 1)
    raise_error("the thread group id is syntactically invalid");
  inferior_handle inf = inferior_handle::numbered(number);
  if (!inf) raise_error("the specified thread group does not exist");
  if (inf.pid() != 0) raise_error("cannot remove an active inferior");
  // The selection has to move elsewhere before the selected inferior is removed. The first other
  // inferior in the list is taken, with one of its threads if it has a process and with an empty
  // thread handle if not. When there is no other, the command fails before anything has changed.
  if (inf == inferior_handle::selected()) {
    inferior_handle other;
    for (inferior_handle i : inferior_handle::all())
      if (i != inf) {
        other = i;
        break;
      }
    if (!other) raise_error("Cannot remove last inferior");
    other.select_with_thread(other.pid() != 0 ? other.any_thread() : thread_handle());
  }
  inf.remove();
}

void mi_target_detach_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("Usage: -target-detach [pid | thread-group]");
  if (argc == 1) {
    int pid = 0;
    char *end = nullptr;
    // A leading 'i' means a group number, which is translated to that inferior's pid; anything
    // else is read as a decimal pid. Both forms then share the thread search below. The test
    // against argv[0] + 1 catches a bare "i", where no digits were consumed.
    if (argv[0][0] == 'i') {
      errno = 0;
      unsigned long number = std::strtoul(argv[0] + 1, &end, 0);
      if (*end != '\0' || end == argv[0] + 1)
        raise_error("Invalid syntax of thread-group id '%s'", argv[0]);
      inferior_handle inf = inferior_handle::numbered(static_cast<int>(number));
      if (!inf) raise_error("Non-existent thread-group id '%d'", static_cast<int>(number));
      pid = inf.pid();
    } else {
      pid = static_cast<int>(std::strtol(argv[0], &end, 10));
      if (*end != '\0') raise_error("Invalid identifier '%s'", argv[0]);
    }
    thread_handle found;
    for (thread_handle t : thread_handle::all())
      if (t.ptid().pid == pid && t.state() != thread_run_state::exited) {
        found = t;
        break;
      }
    if (!found) raise_error("Thread group is empty");
    // detach_program takes no argument, so the target process is conveyed by selecting one of its
    // live threads first. Without an argument the existing selection is used.
    found.select();
  }
  detach_program();
}

void mi_target_flash_erase_handler(const char *, char **, int) {
  execute_command("flash-erase", 0);
}

void mi_list_thread_groups_handler(const char *, char **argv, int argc) {
  enum { AVAILABLE, RECURSE };
  static const mi_option opts[] = {
      {"-available", AVAILABLE, 0}, {"-recurse", RECURSE, 1}, {nullptr, 0, 0}};
  bool available = false, recurse = false;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict("-list-thread-groups", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    // This option carries no argument, so it is ruled out before oarg is compared. The remaining
    // branches therefore belong to -recurse alone.
    if (opt == AVAILABLE) {
      available = true;
    } else if (std::strcmp(oarg, "0") == 0) {
      recurse = false;
    } else if (std::strcmp(oarg, "1") == 0) {
      recurse = true;
    } else {
      raise_error("only '0' and '1' are valid values for the '--recurse' option");
    }
  }
  // The numbers are matched against pids with -available and against inferior numbers otherwise,
  // so "i42" means process 42 in the first case and inferior 42 in the second.
  std::set<unsigned long> ids;
  for (int i = oind; i < argc; ++i) {
    char *end = nullptr;
    if (argv[i][0] != 'i' || argv[i][1] == '\0')
      raise_error("invalid syntax of group id '%s'", argv[i]);
    unsigned long number = std::strtoul(argv[i] + 1, &end, 0);
    if (*end != '\0') raise_error("invalid syntax of group id '%s'", argv[i]);
    ids.insert(number);
  }
  ui_out *out = current_uiout;
  if (available) {
    std::vector<os_data_row> processes = os_data_rows("processes");
    std::optional<std::vector<os_data_row>> threads;
    // Fetched once and scanned again for each process. Leaving the optional empty records that
    // threads were not asked for.
    if (recurse) threads = os_data_rows("threads");
    ui_out_emit_list list(out, "groups");
    for (const os_data_row &item : processes) {
      const std::string *pid = os_data_field(item, "pid");
      if (!pid) continue;
      unsigned long number = std::strtoul(pid->c_str(), nullptr, 0);
      if (!ids.empty() && ids.count(number) == 0) continue;
      ui_out_emit_tuple tuple(out, nullptr);
      out->string_field("id", pid->c_str());
      out->string_field("type", "process");
      if (const std::string *c = os_data_field(item, "command"))
        out->string_field("description", c->c_str());
      if (const std::string *u = os_data_field(item, "user")) out->string_field("user", u->c_str());
      if (const std::string *cores = os_data_field(item, "cores")) {
        ui_out_emit_list core_list(out, "cores");
        size_t start = 0;
        // Splits on commas. For "0,2" the first pass takes "0" and sets start to 2, the second
        // finds no comma, takes "2" and sets start to 4, past the size of 3, which ends the loop.
        while (start <= cores->size()) {
          size_t comma = cores->find(',', start);
          if (comma == std::string::npos) comma = cores->size();
          out->string_field(nullptr, cores->substr(start, comma - start).c_str());
          start = comma + 1;
        }
      }
      if (threads) {
        bool opened = false;
        // Opened at the first matching row, so a process without thread rows gets no "threads"
        // field. The optional lives outside the loop to hold the list open across rows, and it
        // closes before the process tuple does.
        std::optional<ui_out_emit_list> thread_list;
        for (const os_data_row &t : *threads) {
          const std::string *tpid = os_data_field(t, "pid");
          if (!tpid || std::strtoul(tpid->c_str(), nullptr, 0) != number) continue;
          if (!opened) {
            thread_list.emplace(out, "threads");
            opened = true;
          }
          ui_out_emit_tuple one(out, nullptr);
          if (const std::string *tid = os_data_field(t, "tid"))
            out->string_field("id", tid->c_str());
          if (const std::string *core = os_data_field(t, "core"))
            out->string_field("core", core->c_str());
        }
      }
    }
    return;
  }
  // A single distinct id changes the reply: its threads are printed directly, with no "groups"
  // list, whatever -recurse says. As ids is a set, "i1 i1" counts as one.
  if (ids.size() == 1) {
    int number = static_cast<int>(*ids.begin());
    inferior_handle inf = inferior_handle::numbered(number);
    if (!inf) raise_error("Non-existent thread group id '%d'", number);
    print_threads(out, nullptr, inf.pid());
    return;
  }
  ui_out_emit_list list(out, "groups");
  refresh_threads();
  for (inferior_handle inf : inferior_handle::all()) write_inferior_group(inf, recurse, ids);
}

// Per-command statistics.  Space is the growth of the process break since
// entry; wall time leaves out the time spent waiting at page prompts.
#include "zek/cli/maint_stats.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/installed_interface.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// Measures the time, memory and symbol-table growth of one command or of start-up, and prints them
// when the measuring object goes out of scope. The constructor takes the start readings and the
// destructor calls report(), which prints a figure only if its start was read and its display flag
// is on at the end. The flags sit in one settings() record, written by the maintenance commands,
// the setter functions and the registered settings. record_process_break_at_start() must run
// before the first measurement, since space is counted from the break it stores.
static const char zek_source_file[] = "zek/maint";

namespace {

struct stats_settings {
  bool show_time = false;
  bool show_space = false;
  bool show_symtabs = false;
  intptr_t lim_at_start = 0;
  cmd_list per_command_set_list;
  cmd_list per_command_show_list;
};

// Built on first use, so it is ready for whichever caller comes first. Its address never changes,
// which the registered settings and lists that point into it rely on.
stats_settings &settings() {
  static stats_settings s;
  return s;
}

// sbrk(0) moves nothing and returns the current break. Memory the allocator maps outside the break
// is not counted.
long current_space() {
  return static_cast<long>(reinterpret_cast<intptr_t>(sbrk(0)) - settings().lim_at_start);
}

// The zeroing matters because the default counter writes nothing, and report() passes in
// uninitialized ints.
void count_symtabs(int *symtabs, int *compunits, int *blocks) {
  *symtabs = 0;
  *compunits = 0;
  *blocks = 0;
  symtab_count_hooks().count(symtabs, compunits, blocks);
}

void print_time_line(const char *message) {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Keeps the part of a second that strftime cannot print: 12345 ms leaves 345. The %03d below
  // pads 7 to 007.
  auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  std::strftime(text, sizeof text, "%F %H:%M:%S", &local);
  stdout_printf_unpaged("%s.%03d - %s\n", text, static_cast<int>(millis.count()), message);
}

void set_per_command_cmd(const char *args, int from_tty) {
  // Parsed here only to reject a bad word before any setting changes; do_set_command gets the same
  // text for each setting. "on" thus turns on time, space and symtab together, and a setting of
  // another type on this list would be passed over.
  int value = parse_boolean_text(args);
  if (value < 0) raise_error("Bad value for 'mt set per-command no'.");
  for (cmd_list_element *c = settings().per_command_set_list.first; c; c = c->next) {
    if (c->var_type != var_boolean) continue;
    zek_assert_as(c->type == set_cmd, "list->type == set_cmd");
    do_set_command(args, from_tty, c);
  }
}

void show_per_command_cmd(const char *, int from_tty) {
  show_settings_list(&settings().per_command_show_list, from_tty, "");
}

// "maintenance time N" / "maintenance space N".
bool numeric_switch(const char *args, const char *command) {
  if (!args || !*args) {
    stdout_printf_unpaged("\"%s\" takes a numeric argument.\n", command);
    return false;
  }
  return true;
}

void maintenance_time_display(const char *args, int) {
  // atoi gives 0 for text that does not begin with a number, so "1" turns the display on while "0"
  // and "on" turn it off. A missing argument leaves the flag as it was.
  if (numeric_switch(args, "maintenance time")) settings().show_time = std::atoi(args) != 0;
}

void maintenance_space_display(const char *args, int) {
  if (numeric_switch(args, "maintenance space")) settings().show_space = std::atoi(args) != 0;
}

}  // namespace

scoped_command_stats::scoped_command_stats(bool for_command) : m_for_command(for_command) {
  stats_settings &s = settings();
  // Start-up reads every counter whatever the flags say, because a flag may be switched on before
  // start-up ends. A command reads only what is on display now, so the command that turns a figure
  // on gets no report of it.
  if (!for_command || s.show_space) {
    m_start_space = current_space();
    m_report_space = true;
  }
  if (!for_command || s.show_time) {
    m_start_cpu_time = user_cpu_clock_now();
    m_start_wall_time = std::chrono::steady_clock::now();
    m_report_time = true;
    // Start-up enters this block with the display off too, hence the second test.
    if (s.show_time) print_time_line("command started");
  }
  if (!for_command || s.show_symtabs) {
    count_symtabs(&m_start_symtabs, &m_start_compunits, &m_start_blocks);
    m_report_symtabs = true;
  }
  // The wait is summed outside this object, so it must restart at zero for report() to subtract
  // only later pauses.
  reset_page_prompt_wait_time();
}

scoped_command_stats::~scoped_command_stats() {
  // Reporting must not end the unwinding of an error through here.
  try {
    // Destructors are noexcept by default, so an exception leaving this one would terminate the
    // program.
    report();
  } catch (const zek_exception &) {
  }
}

void scoped_command_stats::report() {
  stats_settings &s = settings();
  if (m_for_command && !s.show_time && !s.show_space && !s.show_symtabs) return;
  if (m_report_time && s.show_time) {
    print_time_line("command finished");
    double cpu = static_cast<double>(user_cpu_clock_now() - m_start_cpu_time) / 1e6;
    // With 10 s on the steady clock, 8 of them at a page prompt, the wall time shown is 2 s.
    auto wall = std::chrono::steady_clock::now() - m_start_wall_time - get_page_prompt_wait_time();
    double wall_seconds = std::chrono::duration<double>(wall).count();
    stdout_printf_unpaged(m_for_command ? "Command execution time: %.6f (cpu), %.6f (wall)\n"
                                        : "Startup time: %.6f (cpu), %.6f (wall)\n",
                          cpu, wall_seconds);
  }
  if (m_report_space && s.show_space) {
    long now = current_space();
    long diff = now - m_start_space;
    // A negative number brings its own sign, so only the plus is added: +4096 or -4096.
    stdout_printf_unpaged(m_for_command ? "Space used: %ld (%s%ld for this command)\n"
                                        : "Space used: %ld (%s%ld during startup)\n",
                          now, diff >= 0 ? "+" : "", diff);
  }
  if (m_report_symtabs && s.show_symtabs) {
    int symtabs, compunits, blocks;
    count_symtabs(&symtabs, &compunits, &blocks);
    stdout_printf_unpaged("#symtabs: %d (+%d), #compunits: %d (+%d), #blocks: %d (+%d)\n", symtabs,
                          symtabs - m_start_symtabs, compunits, compunits - m_start_compunits,
                          blocks, blocks - m_start_blocks);
  }
}

void record_process_break_at_start() {
  settings().lim_at_start = reinterpret_cast<intptr_t>(sbrk(0));
}

void set_stats_time_flag(int flag) { settings().show_time = flag != 0; }
void set_stats_space_flag(int flag) { settings().show_space = flag != 0; }

void _initialize_maint_stats() {
  stats_settings &s = settings();
  add_prefix_command("per-command", class_internals, set_per_command_cmd,
                     "Per-command statistics settings.", &s.per_command_set_list,
                     "maintenance set per-command ", 1, &cli_lists.maintenance_set_cmdlist);
  add_prefix_command("per-command", class_internals, show_per_command_cmd,
                     "Show per-command statistics settings.", &s.per_command_show_list,
                     "maintenance show per-command ", 0, &cli_lists.maintenance_show_cmdlist);
  // These settings have no hooks: the framework writes the flag and the next record reads it.
  add_setshow_boolean_setting("time", class_internals, &s.show_time,
                              "Set whether to display per-command execution time.",
                              "Show whether to display per-command execution time.", nullptr,
                              nullptr, nullptr, &s.per_command_set_list, &s.per_command_show_list);
  add_setshow_boolean_setting("space", class_internals, &s.show_space,
                              "Set whether to display per-command space usage.",
                              "Show whether to display per-command space usage.", nullptr, nullptr,
                              nullptr, &s.per_command_set_list, &s.per_command_show_list);
  add_setshow_boolean_setting("symtab", class_internals, &s.show_symtabs,
                              "Set whether to display per-command symtab statistics.",
                              "Show whether to display per-command symtab statistics.", nullptr,
                              nullptr, nullptr, &s.per_command_set_list, &s.per_command_show_list);
  add_command("time", class_internals, maintenance_time_display, "Set the display of time usage.",
              &cli_lists.maintenancelist);
  add_command("space", class_internals, maintenance_space_display,
              "Set the display of space usage.", &cli_lists.maintenancelist);
}

void symtab_count_interface::count(int *, int *, int *) {}

symtab_count_interface &symtab_count_hooks() {
  return *installed_interface<symtab_count_interface>();
}

// The saved terminal settings of host processes: the debugger's in one
// record, each inferior's in its own registry slot, installed with
// tcsetattr and tcsetpgrp at each hand-over.
#include "zek/inferior/inferior_terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "zek/inferior/inferior.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"

namespace {

struct terminal_settings {
  termios modes{};
  int flags = 0;
  pid_t process_group = 0;
};

struct terminal_record {
  int fd = STDIN_FILENO;
  bool have_ours = false;
  terminal_settings ours;
};

terminal_record &record() {
  static terminal_record r;
  return r;
}

registry_data *settings_key() {
  static registry_data *key = register_inferior_data_key(
      nullptr, [](inferior *, void *value) { delete static_cast<terminal_settings *>(value); });
  return key;
}

terminal_settings *settings_of(inferior *inf) {
  return static_cast<terminal_settings *>(fetch_inferior_data(inf, settings_key()));
}

// Settings saved from one terminal mean nothing on another.
void start_afresh(int fd) {
  for (inferior *inf : all_inferiors()) {
    delete settings_of(inf);
    store_inferior_data(inf, settings_key(), nullptr);
  }
  record() = terminal_record();
  record().fd = fd;
}

bool is_terminal() { return isatty(record().fd) == 1; }

bool read_settings(terminal_settings *out) {
  int fd = record().fd;
  if (tcgetattr(fd, &out->modes) != 0) return false;
  int flags = fcntl(fd, F_GETFL);
  out->flags = flags < 0 ? 0 : flags;
  pid_t group = tcgetpgrp(fd);
  out->process_group = group < 0 ? 0 : group;
  return true;
}

// Moving the foreground group from the background would stop the debugger
// with SIGTTOU; it is held off for the call.
void set_foreground_group(pid_t group) {
  if (group <= 0) return;
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGTTOU);
  sigprocmask(SIG_BLOCK, &block, &old);
  if (tcsetpgrp(record().fd, group) != 0) {
    // Not this terminal's session (a test's pty): the modes are enough.
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void install(const terminal_settings &s, bool with_flags, bool with_group) {
  int fd = record().fd;
  if (tcsetattr(fd, TCSADRAIN, &s.modes) != 0) {
    // A terminal that went away: nothing more to install.
    return;
  }
  if (with_flags && fcntl(fd, F_SETFL, s.flags) != 0) {
    // The modes are in; descriptor flags that will not go back are kept.
  }
  if (with_group) set_foreground_group(s.process_group);
}

}  // namespace

void set_native_terminal_descriptor(int fd) { start_afresh(fd); }

void native_terminal_init() {
  if (!is_terminal()) return;
  terminal_record &r = record();
  if (!r.have_ours) r.have_ours = read_settings(&r.ours);
  if (!r.have_ours) return;
  // A new program starts with the debugger's modes, in a group of its own.
  inferior *inf = current_inferior();
  terminal_settings *s = settings_of(inf);
  if (s == nullptr) {
    s = new terminal_settings;
    store_inferior_data(inf, settings_key(), s);
  }
  *s = r.ours;
  s->process_group = inf->pid;
}

void native_terminal_inferior() {
  if (!is_terminal()) return;
  inferior *inf = current_inferior();
  terminal_settings *s = settings_of(inf);
  if (s == nullptr || inf->pid == 0) return;
  install(*s, true, true);
}

void native_terminal_save_inferior() {
  if (!is_terminal()) return;
  terminal_settings *s = settings_of(current_inferior());
  if (s == nullptr) return;
  terminal_settings now;
  if (read_settings(&now)) *s = now;
}

void native_terminal_ours_for_output() {
  if (!is_terminal() || !record().have_ours) return;
  // Output as the debugger writes it; the program keeps the foreground.
  install(record().ours, false, false);
}

void save_terminal_state() {
  if (!is_terminal()) return;
  terminal_record &r = record();
  terminal_settings now;
  if (read_settings(&now)) {
    r.ours = now;
    r.have_ours = true;
  }
}

void native_terminal_ours() {
  if (!is_terminal() || !record().have_ours) return;
  install(record().ours, true, true);
}

void native_terminal_info(const char *, int) {
  inferior *inf = current_inferior();
  const terminal_settings *s = settings_of(inf);
  if (s == nullptr || !is_terminal()) {
    stdout_puts_unpaged("No saved terminal information.\n");
    return;
  }
  printf_unpaged(zek_stdout, "Terminal settings saved for inferior %d:\n", inf->number);
  printf_unpaged(zek_stdout, "  process group %d, descriptor flags 0x%x\n",
                 static_cast<int>(s->process_group), static_cast<unsigned>(s->flags));
  printf_unpaged(zek_stdout, "  input 0x%x, output 0x%x, control 0x%x, local 0x%x\n",
                 static_cast<unsigned>(s->modes.c_iflag), static_cast<unsigned>(s->modes.c_oflag),
                 static_cast<unsigned>(s->modes.c_cflag), static_cast<unsigned>(s->modes.c_lflag));
}

void native_interrupt_process_group() {
  inferior *inf = current_inferior();
  // Process 1 and group 1 are never a child of ours (kill(-1) would reach
  // every process); a remote target's invented ids can be that small.
  if (inf->pid <= 1) return;
  const terminal_settings *s = settings_of(inf);
  pid_t group = s != nullptr && s->process_group > 0 ? s->process_group : inf->pid;
  if (group <= 1) return;
  if (group == getpgrp())
    kill(inf->pid, SIGINT);
  else
    kill(-group, SIGINT);
}

void child_pass_ctrlc() {
  for (inferior *inf : all_inferiors()) {
    if (inf->pid <= 1 || inf->terminal_state == TERMINAL_OURS) continue;
    inferior *previous = current_inferior();
    set_current_inferior(inf);
    native_interrupt_process_group();
    set_current_inferior(previous);
    return;
  }
}

void _install_inferior_terminal() {
  register_session_reset([] { start_afresh(STDIN_FILENO); });
}

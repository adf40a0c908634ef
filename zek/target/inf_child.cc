// The process stratum's shared answers: a target with a current thread
// has memory, a stack and registers; the architecture and address space
// are those of the current inferior.  Then the host-process base: the
// "native" target type, the terminal hand-over and host files.
#include "zek/target/inf_child.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "zek/arch/arch_utils.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/support/pager.h"
#include "zek/target/corefile.h"
#include "zek/support/ui.h"
#include "zek/target/target_hooks.h"
#include "zek/inferior/inferior_terminal.h"
#include "zek/inferior/waitstatus.h"
#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"
#include "zeksupport/fileio.h"
#include "zeksupport/signals.h"

// Supplies the default answers of a process target and the host side of the native one. The first
// part derives its answers from inferior_ptid and the current inferior; the second forwards
// terminal work to the native_terminal functions and file requests to host system calls, turning
// failures into File-I/O error numbers. One flag records that the user opened the native target by
// command: opening sets it, shutdown and a session reset clear it, and while it is set the target
// stays on the stack after its last process has gone.
static const char zek_source_file[] = "zek/inf-child";

process_stratum_target::~process_stratum_target() = default;

namespace {

bool have_current_thread() { return !(inferior_ptid == null_ptid); }

}  // namespace

bool process_stratum_target::supplies_all_memory() { return have_current_thread(); }
bool process_stratum_target::supplies_memory() { return have_current_thread(); }
bool process_stratum_target::supplies_stack() { return have_current_thread(); }
bool process_stratum_target::supplies_registers() { return have_current_thread(); }

// The thread asked about is ignored: one architecture serves them all, and the address space below
// is likewise the current inferior's.
zekarch *process_stratum_target::thread_architecture(ptid_t) { return target_zekarch(); }

address_space *process_stratum_target::thread_address_space(ptid_t) {
  return current_address_space();
}

address_space *current_address_space() { return current_inferior()->aspace; }

void announce_detach(int from_tty) {
  if (!from_tty) return;
  const std::string &exec = current_program_space()->exec_filename;
  // The ptid is rebuilt with the process number alone, so the message names the process and not
  // the current thread.
  printf_unpaged(zek_stdout, "Detaching from program: %s, %s\n", exec.c_str(),
                 top_target_pid_to_str(ptid_t{inferior_ptid.pid, 0, 0}).c_str());
}

// The order matters. The inferior is fetched before the thread is deselected, and exit_inferior
// runs only if it still has a process number. Register and frame caches are dropped because they
// describe a process that is gone, the frame cache last, after the executable may have been
// reopened.
void standard_mourn_inferior() {
  inferior *inf = current_inferior();
  switch_to_no_thread();
  breakpoint_shadow_hooks().mark_locations_not_inserted();
  if (inf != nullptr && inf->pid != 0) exit_inferior(inf);
  invalidate_all_regcaches();
  reopen_exec_file_if_changed();
  reinit_frame_cache();
}

// ---------------------------------------------------------------------------
// The host-process base.

namespace {

// Returns a reference, so callers assign through it as well as read it.
bool &opened_explicitly() {
  static bool opened = false;
  return opened;
}

// A request the host call cannot take: invalid argument.
int invalid(int *target_errno) {
  *target_errno = 22;
  return -1;
}

// A failed host call's error as a File-I/O error number.
int failed(int *target_errno) {
  *target_errno = host_errno_to_fileio(errno);
  return -1;
}

}  // namespace

const target_identity native_target_identity{"native", "Native process",
                                             "Native process (started by the \"run\" command)."};

bool native_target_opened_explicitly() { return opened_explicitly(); }

inf_child_target::~inf_child_target() = default;

const target_identity &inf_child_target::identity() const { return native_target_identity; }

// The stack may have closed the target by force.
void inf_child_target::shutdown() { opened_explicitly() = false; }

void inf_child_target::disconnect(const char *args, int from_tty) {
  if (args != nullptr) raise_error("Argument given to \"disconnect\".");
  prepare_to_open_target(from_tty);
}

void inf_child_target::terminal_init() { native_terminal_init(); }
void inf_child_target::terminal_inferior() { native_terminal_inferior(); }
void inf_child_target::terminal_save_inferior() { native_terminal_save_inferior(); }
void inf_child_target::terminal_ours_for_output() { native_terminal_ours_for_output(); }
void inf_child_target::terminal_ours() { native_terminal_ours(); }
void inf_child_target::terminal_info(const char *args, int from_tty) {
  native_terminal_info(args, from_tty);
}

// The idle check asks whether any inferior still has a process, so this one must be mourned first.
void inf_child_target::mourn_inferior() {
  standard_mourn_inferior();
  unpush_native_when_idle();
}

void inf_child_target::interrupt() { native_interrupt_process_group(); }
void inf_child_target::pass_ctrlc() { child_pass_ctrlc(); }

int inf_child_target::open_file(inferior *, const char *filename, int flags, int mode, bool,
                                int *target_errno) {
  int host_flags = 0;
  mode_t host_mode = 0;
  // Flags and mode arrive in File-I/O encoding, and a value without a host equivalent is refused
  // before a file is touched.
  if (fileio_open_flags_to_host(flags, &host_flags) != 0 ||
      fileio_mode_to_host(mode, &host_mode) != 0)
    return invalid(target_errno);
  // O_CLOEXEC keeps the descriptor from leaking into programs this process later executes.
  int fd = ::open(filename, host_flags | O_CLOEXEC, host_mode);
  return fd < 0 ? failed(target_errno) : fd;
}

int inf_child_target::pwrite_file(int fd, const zek_byte *data, int len, ULONGEST offset,
                                  int *target_errno) {
  // A negative length would turn into a huge count when cast to size_t.
  if (len < 0) return invalid(target_errno);
  ssize_t n = ::pwrite(fd, data, static_cast<size_t>(len), static_cast<off_t>(offset));
  // Some files refuse positioned writes, so a failure is retried by seeking and writing, which
  // moves the file offset. If the seek fails too, its errno is the one reported. A short count is
  // returned as it is, and the caller has to go on from there.
  if (n < 0 && ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) != -1)
    n = ::write(fd, data, static_cast<size_t>(len));
  return n < 0 ? failed(target_errno) : static_cast<int>(n);
}

int inf_child_target::pread_file(int fd, zek_byte *buf, int len, ULONGEST offset,
                                 int *target_errno) {
  if (len < 0) return invalid(target_errno);
  // Zero means end of file and is not an error; the fallback works as in pwrite_file.
  ssize_t n = ::pread(fd, buf, static_cast<size_t>(len), static_cast<off_t>(offset));
  if (n < 0 && ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) != -1)
    n = ::read(fd, buf, static_cast<size_t>(len));
  return n < 0 ? failed(target_errno) : static_cast<int>(n);
}

int inf_child_target::fstat_file(int fd, struct stat *sb, int *target_errno) {
  return ::fstat(fd, sb) != 0 ? failed(target_errno) : 0;
}

int inf_child_target::close_file(int fd, int *target_errno) {
  return ::close(fd) != 0 ? failed(target_errno) : 0;
}

int inf_child_target::unlink_file(inferior *, const char *filename, int *target_errno) {
  return ::unlink(filename) != 0 ? failed(target_errno) : 0;
}

std::optional<std::string> inf_child_target::readlink_file(inferior *, const char *filename,
                                                           int *target_errno) {
  char buf[4096];
  ssize_t n = ::readlink(filename, buf, sizeof buf);
  if (n < 0) {
    // Called only to store the translated errno; its -1 has no use here.
    failed(target_errno);
    return std::nullopt;
  }
  // readlink adds no terminating null, so the length has to come from its result.
  return std::string(buf, static_cast<size_t>(n));
}

// The setting is changed only when the agent library is loaded; otherwise false is returned and
// the setting stays as it was.
bool inf_child_target::use_agent(bool use) {
  if (!can_use_agent()) return false;
  agent_hooks().set_use_agent(use);
  return true;
}

bool inf_child_target::can_use_agent() { return agent_hooks().agent_library_loaded(); }

void inf_child_target::unpush_native_when_idle() {
  // Both conditions are needed: a target the user opened stays for the next "run", and one still
  // serving another inferior must not be removed.
  if (!opened_explicitly() && !any_inferior_has_process()) remove_target_from_stack(this);
}

void inf_child_open_target(const char *, int from_tty) {
  target_ops *target = get_native_target();
  zek_assert_as(dynamic_cast<inf_child_target *>(target) != nullptr,
                "dynamic_cast<inf_child_target *> (target) != NULL");
  prepare_to_open_target(from_tty);
  push_target_onto_stack(target);
  // Set only after the push, so an error raised on the way leaves the flag unchanged.
  opened_explicitly() = true;
  if (from_tty) stdout_puts_unpaged("Done.  Use the \"run\" command to start a process.\n");
}

void register_native_target(target_ops *target) {
  set_native_target(target);
  register_target_type(native_target_identity, inf_child_open_target);
}

// Splits a host wait status by its low bits. 0x0100 has the low seven bits clear and is an exit
// with code 1; 0x137f ends in 0x7f and is a stop by host signal 19; 0x008b is a death by host
// signal 11, the mask having removed the 0x80 bit that marks a core dump. Host signal numbers are
// translated, exit codes are not.
void host_status_to_waitstatus(target_waitstatus *status, int host_status) {
  if ((host_status & 0x7f) == 0)
    *status = target_waitstatus(TARGET_WAITKIND_EXITED, (host_status >> 8) & 0xff);
  else if ((host_status & 0xff) == 0x7f)
    *status =
        target_waitstatus(TARGET_WAITKIND_STOPPED, zek_signal_from_host((host_status >> 8) & 0xff));
  else
    *status =
        target_waitstatus(TARGET_WAITKIND_SIGNALLED, zek_signal_from_host(host_status & 0x7f));
}

void _install_inf_child() {
  register_session_reset([] { opened_explicitly() = false; });
}

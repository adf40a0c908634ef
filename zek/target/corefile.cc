// Memory errors and the whole-or-error readers and writers of target
// memory, through the top of the stack; the "core-file" command and the
// object-file target setting "tolktarget".
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "vof/file.h"
#include "vof/target_list.h"

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/support/observable.h"
#include "zek/support/session_reset.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/target/corefile.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/target/target_stack_access.h"
#include "zek/types/types.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/corefile";

std::string memory_error_text(target_xfer_status status, zekarch *arch, CORE_ADDR addr) {
  int bits = arch != nullptr ? zekarch_addr_bit(arch) : 64;
  const char *where = target_address_string(bits, addr);
  switch (status) {
    case TARGET_XFER_E_IO:
      return std::string("Cannot access memory at address ") + where;
    case TARGET_XFER_UNAVAILABLE:
      return std::string("Memory at address ") + where + " unavailable.";
    default:
      raise_internal_error(zek_source_file, __LINE__, "unhandled target_xfer_status: %s (%s)",
                           xfer_status_name(status), signed_decimal_string(status));
  }
}

void target_stack_access::raise_memory_error(target_xfer_status status, CORE_ADDR addr) {
  std::string text = memory_error_text(status, target_zekarch(), addr);
  raise_error_with_code(status == TARGET_XFER_UNAVAILABLE ? ERRCODE_UNAVAILABLE : ERRCODE_MEMORY,
                        "%s", text.c_str());
}

void read_target_object_or_error(target_object object, CORE_ADDR addr, zek_byte *buf, size_t len) {
  size_t done = 0;
  while (done < len) {
    ULONGEST moved = 0;
    target_xfer_status status =
        target_xfer_partial(top_of_target_stack(), object, nullptr, buf + done, nullptr,
                            addr + done, len - done, &moved);
    if (status != TARGET_XFER_MOVED)
      raise_memory_error(status == TARGET_XFER_END ? TARGET_XFER_E_IO : status, addr + done);
    done += moved;
    check_quit();
  }
}

void target_stack_access::read_memory_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_target_object_or_error(TARGET_OBJECT_MEMORY, addr, buf, len);
}
void read_stack_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_target_object_or_error(TARGET_OBJECT_STACK_MEMORY, addr, buf, len);
}
void target_stack_access::read_code_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_target_object_or_error(TARGET_OBJECT_CODE_MEMORY, addr, buf, len);
}

namespace {

// Integers are held in 8 bytes; longer ones are refused before any read.
void check_integer_length(int len) {
  if (len < 0 || len > static_cast<int>(sizeof(ULONGEST)))
    raise_error("That operation is not available on integers of more than %d bytes.",
                static_cast<int>(sizeof(ULONGEST)));
}

}  // namespace

LONGEST read_memory_signed(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  read_memory_or_error(addr, buf, len);
  return bytes_to_signed_integer(buf, len, order);
}

ULONGEST read_memory_unsigned(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  read_memory_or_error(addr, buf, len);
  return bytes_to_unsigned_integer(buf, len, order);
}

LONGEST read_code_signed(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  read_code_or_error(addr, buf, len);
  return bytes_to_signed_integer(buf, len, order);
}

ULONGEST read_code_unsigned(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  read_code_or_error(addr, buf, len);
  return bytes_to_unsigned_integer(buf, len, order);
}

bool try_read_memory_signed(CORE_ADDR addr, int len, int order, LONGEST *out) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  if (target_read_memory_exact(addr, buf, len) != 0) return false;
  *out = bytes_to_signed_integer(buf, len, order);
  return true;
}

bool try_read_memory_unsigned(CORE_ADDR addr, int len, int order, ULONGEST *out) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  if (target_read_memory_exact(addr, buf, len) != 0) return false;
  *out = bytes_to_unsigned_integer(buf, len, order);
  return true;
}

void read_memory_text(CORE_ADDR addr, char *buf, int max_len) {
  int copied = 0;
  for (;;) {
    if (copied >= max_len) {
      if (max_len > 0) buf[max_len - 1] = '\0';
      return;
    }
    int chunk = std::min(max_len - copied, 8);
    read_memory_or_error(addr + copied, reinterpret_cast<zek_byte *>(buf) + copied, chunk);
    for (int i = 0; i < chunk; ++i)
      if (buf[copied + i] == '\0') return;
    copied += chunk;
  }
}

CORE_ADDR target_stack_access::read_address_of_type(CORE_ADDR addr, type *t) {
  size_t len = TYPE_LENGTH(t);
  check_integer_length(static_cast<int>(len));
  zek_byte buf[sizeof(CORE_ADDR)];
  read_memory_or_error(addr, buf, len);
  return extract_typed_address(buf, t);
}

void target_stack_access::write_memory_or_error(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  if (target_write_memory_exact(addr, buf, len) != 0) raise_memory_error(TARGET_XFER_E_IO, addr);
}

void target_stack_access::write_memory_and_notify(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  write_memory_or_error(addr, buf, len);
  zek::observers::events.memory_changed.notify(nullptr, addr, static_cast<ssize_t>(len), buf);
}

void write_memory_unsigned(CORE_ADDR addr, int len, int order, ULONGEST value) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  unsigned_integer_to_bytes(buf, len, order, value);
  write_memory_or_error(addr, buf, len);
}

void write_memory_signed(CORE_ADDR addr, int len, int order, LONGEST value) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  signed_integer_to_bytes(buf, len, order, value);
  write_memory_or_error(addr, buf, len);
}

// ---------------------------------------------------------------------------
// Executable and core files.

// The front ends add their hooks at start-up; a fresh session has them so.
exec_file_hook_fn deprecated_exec_file_display_hook = nullptr;
// The core target's file, opened and released with it.
vof *core_vof = nullptr;
const char *tolktarget = nullptr;

namespace {

std::vector<exec_file_hook_fn> &extra_exec_file_hooks() {
  static std::vector<exec_file_hook_fn> hooks;
  return hooks;
}

void call_all_exec_file_hooks(const char *name) {
  for (exec_file_hook_fn hook : extra_exec_file_hooks()) hook(name);
}

char *tolktarget_text = nullptr;

void tolktarget_set_hook(const char *, int, cmd_list_element *) {
  if (tolktarget_text == nullptr) {
    tolktarget = nullptr;
    return;
  }
  size_t n = std::strlen(tolktarget_text);
  while (n > 0 && (tolktarget_text[n - 1] == ' ' || tolktarget_text[n - 1] == '\t')) --n;
  tolktarget_text[n] = '\0';
  tolktarget = std::strcmp(tolktarget_text, "auto") == 0 ? nullptr : tolktarget_text;
}

void show_tolktarget(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The current VOF target is \"%s\".\n", value);
}

void complete_tolktarget(cmd_list_element *, completion_tracker &tracker, const char *text,
                         const char *word) {
  static std::vector<const char *> names;
  if (names.empty()) {
    for (const char **p = vof_target_name_list(); p != nullptr && *p != nullptr; ++p)
      names.push_back(*p);
    names.push_back("auto");
    names.push_back(nullptr);
  }
  complete_on_enum_texts(tracker, names.data(), text, word);
}

}  // namespace

void add_exec_file_hook(exec_file_hook_fn hook) {
  if (deprecated_exec_file_display_hook == nullptr) {
    deprecated_exec_file_display_hook = hook;
    return;
  }
  std::vector<exec_file_hook_fn> &hooks = extra_exec_file_hooks();
  if (hooks.empty()) {
    hooks.push_back(deprecated_exec_file_display_hook);
    deprecated_exec_file_display_hook = call_all_exec_file_hooks;
  }
  hooks.push_back(hook);
}

void reopen_exec_file_if_changed() {
  vof *exec = current_exec_vof();
  if (exec == nullptr) return;
  std::string name = current_program_space()->exec_filename;
  struct stat st;
  if (stat(name.c_str(), &st) == 0 && current_exec_mtime() != 0 &&
      current_exec_mtime() != static_cast<int64_t>(st.st_mtime)) {
    exec_file_attach(name.c_str(), 0);
    return;
  }
  if (!vof_cache_release_all()) {
    // A descriptor that will not close is left for the next attempt.
  }
}

void warn_if_core_mismatch() {
  vof *exec = current_exec_vof();
  if (exec == nullptr || core_vof == nullptr) return;
  if (!vof_core_matches_executable(core_vof, exec))
    report_warning("core file may not match specified executable file.");
  else if (exec->modification_time > core_vof->modification_time)
    report_warning("exec file is newer than core file.");
}

const char *current_exec_file_name(int err) {
  const std::string &name = current_program_space()->exec_filename;
  if (name.empty()) {
    if (err)
      raise_error("No executable file specified.\nUse the \"file\" or \"exec-file\" command.");
    return nullptr;
  }
  return name.c_str();
}

void set_default_object_target(const char *name) {
  std::free(tolktarget_text);
  tolktarget_text = strdup(name);
  tolktarget_set_hook(nullptr, 0, nullptr);
}

void initialize_corefile_module() {
  cmd_list_element *c = add_command(
      "core-file", class_files, core_file_command,
      "Use FILE as core dump for examining memory and registers.\nUsage: core-file FILE\nNo arg "
      "means have no core file.  This command has been superseded by the\n`target core' and "
      "`detach' commands.",
      &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  c = add_setshow_string_noescape_setting(
      "tolktarget", class_files, &tolktarget_text, "Set the current VOF target.",
      "Show the current VOF target.", "Use `set tolktarget auto' to specify automatic detection.",
      tolktarget_set_hook, show_tolktarget, &cli_lists.setlist, &cli_lists.showlist);
  set_command_completer(c, complete_tolktarget);
  add_alias_cmd("g", c, class_files, 1, &cli_lists.setlist);
  const char *env = std::getenv("TOLKTARGET");
  set_default_object_target(env != nullptr ? env : "auto");
}

void _install_corefile() {
  register_session_snapshot(deprecated_exec_file_display_hook);
  register_session_snapshot(extra_exec_file_hooks());
  // A fresh session's target name is the one start-up chose: the text back
  // through a copy, then the name read from it again.
  register_session_text_snapshot(tolktarget_text);
  register_session_reset([] { tolktarget_set_hook(nullptr, 0, nullptr); });
}

// The core-file target: opening a core (format check, the architecture or
// a legacy handler for its registers, the section table of its loadable
// sections), serving memory, the auxiliary vector, the cookie and the
// architecture's optional objects, supplying registers from the register
// notes with the warnings of short or missing sections, and closing.
#include "zek/target/corelow.h"

#include <fcntl.h>

#include <cstring>
#include <memory>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "vof/errors.h"
#include "vof/target_list.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/callback_hold.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/warnings.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/corefile.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/internalvar.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/signals.h"

namespace {

constexpr const char *zek_source_file = "zek/corelow";

const target_identity core_target_identity = {
    "core", "Local core dump file",
    "Use a core file as a target.\nSpecify the filename of the core file."};

core_file_handler *&core_file_handlers() {
  static core_file_handler *first = nullptr;
  return first;
}

// Drops the program space's core file.
void release_core_vof() {
  vof *old = core_vof;
  core_vof = nullptr;
  zek_vof_unref(old);
}

// The process the core records, or 1 when it records none.
int core_process_id() {
  int pid = core_vof != nullptr ? vof_core_pid(core_vof) : 0;
  return pid != 0 ? pid : 1;
}

// The thread of a ".reg/N" section, made current when it shares the file
// offset of ".reg".  The core's process becomes the inferior's.
void add_core_section_thread(vof_section *section, vof_section *reg, bool *current) {
  if (std::strncmp(section->name, ".reg/", 5) != 0) return;
  long lwp = std::atol(section->name + 5);
  int pid = core_process_id();
  inferior *inf = current_inferior();
  if (inf->pid == 0) {
    set_inferior_process(inf, pid);
    inf->pid_is_invented = core_vof == nullptr || vof_core_pid(core_vof) == 0;
  }
  thread_info *tp = add_thread_announced(ptid_t{inf->pid, lwp, 0});
  if (reg != nullptr && section->file_offset == reg->file_offset && !*current) {
    switch_to_thread(tp);
    *current = true;
  }
}

struct regset_walk {
  core_target *target;
  regcache *regs;
};

void get_core_registers_cb(const char *sect_name, int supply_size, int collect_size,
                           const regset *set, const char *human_name, void *data) {
  auto *walk = static_cast<regset_walk *>(data);
  zek_assert_as(supply_size == collect_size, "supply_size == collect_size");
  bool required = false;
  if (std::strcmp(sect_name, ".reg") == 0) {
    required = true;
    if (human_name == nullptr) human_name = "general-purpose";
  } else if (std::strcmp(sect_name, ".reg2") == 0) {
    if (human_name == nullptr) human_name = "floating-point";
  }
  walk->target->get_core_register_section(walk->regs, set, sect_name, supply_size, -1, human_name,
                                          required);
}

}  // namespace

void register_core_file_handler(core_file_handler *handler) {
  handler->next = core_file_handlers();
  core_file_handlers() = handler;
}

std::string thread_register_section_name(const char *name, ptid_t ptid) {
  if (ptid.lwp == 0) return name;
  return std::string(name) + "/" + std::to_string(ptid.lwp);
}

core_target::core_target(zekarch *core_arch) : m_core_arch(core_arch) {
  if (m_core_arch == nullptr || !zekarch_iterate_over_regset_sections_p(m_core_arch)) {
    const char *name = vof_file_name(core_vof);
    int matches = 0;
    for (core_file_handler *h = core_file_handlers(); h != nullptr; h = h->next)
      if (h->core_sniffer(h, core_vof)) {
        m_core_vec = h;
        ++matches;
      }
    if (matches == 0) raise_error("\"%s\": no core file handler recognizes format", name);
    if (matches > 1)
      report_warning("\"%s\": ambiguous core format, %d handlers match", name, matches);
  }
  section_table_from_file(core_vof, m_core_section_table.sections);
  m_core_section_table.changed();
}

const target_identity &core_target::identity() const { return core_target_identity; }

bool core_target::supplies_memory() { return core_vof != nullptr; }
bool core_target::supplies_stack() { return core_vof != nullptr; }
bool core_target::supplies_registers() { return core_vof != nullptr; }

void core_target::shutdown() {
  if (core_vof != nullptr) {
    switch_to_no_thread();
    exit_inferior_quietly(current_inferior());
    release_core_vof();
  }
  delete this;
}

void core_target::detach(inferior *, int from_tty) {
  unpush_target_or_fail(this);  // runs shutdown, which deletes this target
  target_state_changed();
  if (from_tty) printf_paged(zek_stdout, "No core file now.\n");
}

void core_target::get_core_register_section(regcache *regs, const regset *set, const char *name,
                                            int section_min_size, int which, const char *human_name,
                                            bool required) {
  std::string section_name = thread_register_section_name(name, regs->ptid());
  vof_section *section = vof_section_by_name(core_vof, section_name.c_str());
  if (section == nullptr) {
    if (required) report_warning("Couldn't find %s registers in core file.", human_name);
    return;
  }
  vof_size_type size = section->size;
  if (size < vof_size_type(section_min_size)) {
    report_warning("Section `%s' in core file too small.", section_name.c_str());
    return;
  }
  if (size != vof_size_type(section_min_size))
    report_warning("Unexpected size of section `%s' in core file.", section_name.c_str());
  std::vector<zek_byte> contents(static_cast<size_t>(size));
  if (!vof_get_section_contents(core_vof, section, contents.data(), 0, size)) {
    report_warning("Couldn't read %s registers from `%s' section in core file.", human_name,
                   section_name.c_str());
    return;
  }
  if (set != nullptr) {
    regs->supply_register_map(set, -1, contents.data(), contents.size());
    return;
  }
  zek_assert_as(m_core_vec != nullptr, "m_core_vec != nullptr");
  m_core_vec->read_registers(regs, contents.data(), unsigned(size), which, section->vma);
}

void core_target::fetch_registers(regcache *regs, int) {
  bool arch_sets = m_core_arch != nullptr && zekarch_iterate_over_regset_sections_p(m_core_arch);
  if (!arch_sets && (m_core_vec == nullptr || m_core_vec->read_registers == nullptr)) {
    ui_file_puts("Can't fetch registers from this type of core file\n", zek_stderr);
    return;
  }
  zekarch *arch = regs->arch();
  if (zekarch_iterate_over_regset_sections_p(arch)) {
    regset_walk walk{this, regs};
    zekarch_iterate_over_regset_sections(arch, get_core_registers_cb, &walk, regs);
  } else {
    get_core_register_section(regs, nullptr, ".reg", 0, 0, "general-purpose", true);
    get_core_register_section(regs, nullptr, ".reg2", 0, 2, "floating-point", false);
  }
  for (int r = 0; r < zekarch_num_regs(arch); ++r)
    if (regs->register_status_of(r) == REG_UNKNOWN) regs->supply_raw_register(r, nullptr);
}

void core_target::files_info() { print_section_table(m_core_section_table, core_vof, zek_stdout); }

std::string core_target::pid_to_str(ptid_t ptid) {
  if (m_core_arch != nullptr && zekarch_core_pid_to_str_p(m_core_arch))
    return zekarch_core_pid_to_str(m_core_arch, ptid);
  if (ptid.lwp != 0) return plain_pid_text(ptid_t{int(ptid.lwp), 0, 0});
  if (core_vof != nullptr && vof_core_pid(core_vof) != 0) return plain_pid_text(ptid);
  return "<main task>";
}

const char *core_target::thread_name(thread_info *thread) {
  if (m_core_arch != nullptr && zekarch_core_thread_name_p(m_core_arch))
    return zekarch_core_thread_name(m_core_arch, thread);
  return nullptr;
}

target_xfer_status core_target::read_pseudo_section(const char *name, const char *warning,
                                                    zek_byte *readbuf, const zek_byte *writebuf,
                                                    ULONGEST offset, ULONGEST len,
                                                    ULONGEST *xfered_len) {
  if (writebuf != nullptr || readbuf == nullptr) return TARGET_XFER_E_IO;
  vof_section *section = vof_section_by_name(core_vof, name);
  if (section == nullptr) return TARGET_XFER_E_IO;
  ULONGEST size = section->size;
  if (offset >= size || len == 0) return TARGET_XFER_END;
  ULONGEST n = std::min(size - offset, len);
  if (!vof_get_section_contents(core_vof, section, readbuf, offset, n)) {
    report_warning("%s", warning);
    return TARGET_XFER_E_IO;
  }
  *xfered_len = n;
  return TARGET_XFER_MOVED;
}

target_xfer_status core_target::xfer_partial(target_object object, const char *annex,
                                             zek_byte *readbuf, const zek_byte *writebuf,
                                             ULONGEST offset, ULONGEST len, ULONGEST *xfered_len) {
  zekarch *arch = m_core_arch;
  switch (object) {
    case TARGET_OBJECT_MEMORY:
      return section_table_transfer(readbuf, writebuf, offset, len, xfered_len,
                                    m_core_section_table, nullptr);
    case TARGET_OBJECT_AUXV:
      return read_pseudo_section(".auxv", "Couldn't read NT_AUXV note in core file.", readbuf,
                                 writebuf, offset, len, xfered_len);
    case TARGET_OBJECT_WCOOKIE:
      return read_pseudo_section(".wcookie", "Couldn't read StackGhost cookie in core file.",
                                 readbuf, writebuf, offset, len, xfered_len);
    case TARGET_OBJECT_LIBRARIES:
      if (arch != nullptr && zekarch_core_xfer_shared_libraries_p(arch)) {
        if (writebuf != nullptr) return TARGET_XFER_E_IO;
        *xfered_len = zekarch_core_xfer_shared_libraries(arch, readbuf, offset, len);
        return *xfered_len == 0 ? TARGET_XFER_END : TARGET_XFER_MOVED;
      }
      [[fallthrough]];
    case TARGET_OBJECT_LIBRARIES_AIX:
      if (arch != nullptr && zekarch_core_xfer_shared_libraries_aix_p(arch)) {
        if (writebuf != nullptr) return TARGET_XFER_E_IO;
        *xfered_len = zekarch_core_xfer_shared_libraries_aix(arch, readbuf, offset, len);
        return *xfered_len == 0 ? TARGET_XFER_END : TARGET_XFER_MOVED;
      }
      [[fallthrough]];
    case TARGET_OBJECT_SIGINFO: {
      if (readbuf == nullptr || arch == nullptr || !zekarch_core_xfer_siginfo_p(arch))
        return TARGET_XFER_E_IO;
      LONGEST n = zekarch_core_xfer_siginfo(arch, readbuf, offset, len);
      if (n < 0) return TARGET_XFER_E_IO;
      *xfered_len = ULONGEST(n);
      return n == 0 ? TARGET_XFER_END : TARGET_XFER_MOVED;
    }
    default:
      return target_ops::xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  }
}

const target_desc *core_target::read_description() {
  if (m_core_arch != nullptr && zekarch_core_read_description_p(m_core_arch))
    if (const target_desc *d = zekarch_core_read_description(m_core_arch, this, core_vof)) return d;
  return target_ops::read_description();
}

bool core_target::show_process_info(const char *args, int what) {
  zekarch *arch = target_zekarch();
  if (zekarch_core_info_proc_p(arch)) zekarch_core_info_proc(arch, args, what);
  return true;
}

void open_core_file_target(const char *filename, int from_tty) {
  prepare_to_open_target(from_tty);
  if (filename == nullptr || *filename == '\0') {
    if (core_vof != nullptr)
      raise_error("No core file specified.  (Use `detach' to stop debugging a core file.)");
    raise_error("No core file specified.");
  }
  std::string name = filename[0] == '~' ? zek_tilde_expand(filename) : std::string(filename);
  if (name[0] != '/') name = std::string(current_directory) + "/" + name;
  int fd = open_close_on_exec(name.c_str(), write_files ? O_RDWR : O_RDONLY);
  // Errors name the file as it was given.
  if (fd < 0) raise_errno_error(filename);
  zek_vof_ref_ptr handle(zek_vof_open(name.c_str(), tolktarget, fd));
  if (!handle) raise_errno_error(filename);
  if (!vof_test_format(handle.get(), vof_core)) {
    bool accepted = false;
    for (core_file_handler *h = core_file_handlers(); h != nullptr && !accepted; h = h->next)
      accepted = h->check_format != nullptr && h->check_format(handle.get()) != 0;
    if (!accepted)
      raise_error("\"%s\" is not a core dump: %s", name.c_str(), vof_error_text(vof_last_error()));
  }
  release_core_vof();
  core_vof = handle.release();
  std::unique_ptr<core_target> target;
  {
    scope_exit release_on_error([] { release_core_vof(); });
    target = std::make_unique<core_target>(zekarch_for_object_file(core_vof));
    release_on_error.release();
  }
  warn_if_core_mismatch();
  if (current_exec_file_name(0) == nullptr) set_architecture_from_file(core_vof);
  push_owned_target_onto_stack(std::move(target));

  switch_to_no_thread();
  invalidate_all_regcaches();
  vof_section *reg = vof_section_by_name(core_vof, ".reg");
  bool current = false;
  for (vof_section *s = vof_first_section(core_vof); s != nullptr; s = s->next)
    add_core_section_thread(s, reg, &current);
  if (!current) {
    inferior *inf = current_inferior();
    if (thread_info *first = first_thread_of_inferior(inf)) {
      switch_to_thread(first);
    } else {
      set_inferior_process(inf, 1);
      inf->pid_is_invented = true;
      inferior_ptid = ptid_t{1, 0, 0};
      add_thread_silent(inferior_ptid);
    }
  }

  if (const char *command = vof_core_failing_command(core_vof))
    printf_paged(zek_stdout, "Core was generated by `%s'.\n", command);
  clear_internalvar(lookup_internalvar("_exitsignal"));
  clear_internalvar(lookup_internalvar("_exitcode"));
  int siggy = vof_core_failing_signal(core_vof);
  if (siggy > 0) {
    zekarch *arch = zekarch_for_object_file(core_vof);
    zek_signal sig = arch != nullptr && zekarch_zek_signal_from_target_p(arch)
                         ? zekarch_zek_signal_from_target(arch, siggy)
                         : zek_signal_from_host(siggy);
    printf_paged(zek_stdout, "Program terminated with signal %s, %s.\n", zek_signal_name(sig),
                 zek_signal_description(sig));
    set_internalvar_integer(lookup_internalvar("_exitsignal"), siggy);
  }
  target_fetch_registers(current_thread_regcache(), -1);
  reinit_frame_cache();
  print_stack_frame_safe(get_selected_frame(nullptr), true, SRC_AND_LOC, true);
  if (count_all_threads() >= 2) {
    try {
      print_current_thread();
    } catch (const zek_exception_error &ex) {
      report_exception(zek_stderr, ex);
    }
  }
}

void core_file_command(const char *filename, int from_tty) {
  refuse_while_callback_runs("core-file");
  dont_repeat_command();
  if (filename != nullptr && *filename != '\0') {
    open_core_file_target(filename, from_tty);
    return;
  }
  if (core_vof != nullptr) {
    top_of_target_stack()->detach(nullptr, from_tty);
    zek_assert_as(core_vof == nullptr, "core_vof == NULL");
  } else if (from_tty) {
    printf_paged(zek_stdout, "No core file now.\n");
  }
}

void initialize_core_target_module() {
  register_target_type(core_target_identity, open_core_file_target);
}

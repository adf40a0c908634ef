// The dump, append and restore commands.  Files are written to a temporary
// beside the target and renamed on success, so a failed dump leaves the
// user's file as it was; appending copies the old contents first.
#include "zek/commands/cli_dump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <readline/tilde.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/written_file.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/errors.h"
#include "vof/handle.h"
#include "vof/compress.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/dump_file.h"
#include "zek/support/scope_exit.h"
#include "zek/types/types.h"
#include "zek/support/utils.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target.h"
#include "zek/support/session_flags.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct cli_dump_command_lists {
  cmd_list dump_cmdlist;
  cmd_list append_cmdlist;
  cmd_list srec_cmdlist;
  cmd_list ihex_cmdlist;
  cmd_list verilog_cmdlist;
  cmd_list tekhex_cmdlist;
  cmd_list binary_dump_cmdlist;
  cmd_list binary_append_cmdlist;
};
static cli_dump_command_lists &cli_dump_lists() {
  static cli_dump_command_lists record;
  return record;
}

namespace {

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

std::string scan_filename(const char **cmd) {
  if (!*cmd) raise_error("Missing filename.");
  const char *p = skip_blanks(*cmd);
  const char *end = p;
  while (*end && *end != ' ' && *end != '\t') ++end;
  std::string name(p, static_cast<size_t>(end - p));
  *cmd = skip_blanks(end);
  char *expanded = tilde_expand(name.c_str());
  std::string result = expanded ? expanded : name;
  std::free(expanded);
  return result;
}

std::string scan_expression_word(const char **cmd) {
  const char *p = *cmd;
  const char *end = p;
  while (*end && *end != ' ' && *end != '\t') ++end;
  std::string word(p, static_cast<size_t>(end - p));
  *cmd = skip_blanks(end);
  return word;
}

}  // namespace

namespace {

void vof_openw_or_error(const std::string &filename, const char *mode, const char *target,
                        uint64_t vaddr, const void *buf, size_t len) {
  if (mode[0] != 'w') {
    if (mode[0] == 'a') raise_error("vof_openw does not work with append.");
    raise_error("vof_openw_or_error: unknown mode %s.", mode);
  }
  pending_file pending(filename);
  // Written into the temporary under the name the user gave, which
  // formats such as S-records write into the file.
  int fd = ::open(pending.path(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  vof *obfd = fd >= 0 ? vof_open_mode(filename.c_str(), target, "w", fd) : nullptr;
  if (fd < 0) vof_set_error(vof_error_system_call);
  if (!obfd)
    raise_error("Failed to open %s: %s.", filename.c_str(), vof_error_text(vof_last_error()));
  if (!vof_assign_format(obfd, vof_object)) {
    std::string text = vof_error_text(vof_last_error());
    (void)vof_close_file(obfd);
    raise_error("vof_openw_or_error: %s.", text.c_str());
  }
  vof_section *osection =
      vof_new_section_always_with_flags(obfd, ".newsec", HAS_CONTENTS | ALLOC | LOAD);
  bool ok = osection && vof_set_section_size(osection, len);
  if (osection) {
    osection->vma = osection->lma = vaddr;
    osection->vma_set_by_user = 1;
    osection->alignment_power = 0;
  }
  if (ok && !vof_set_section_contents(obfd, osection, buf, 0, len)) ok = false;
  std::string error = ok ? "" : vof_error_text(vof_last_error());
  bool closed = vof_close_file(obfd);
  // A file the library could not complete is a failed dump, not a warning.
  if (!ok || !closed) {
    if (error.empty()) error = vof_error_text(vof_last_error());
    raise_error("writing dump file '%s' (%s)", filename.c_str(), error.c_str());
  }
  pending.commit();
}

void write_memory_dump(const char *cmd, const char *mode, const char *file_format) {
  std::string filename = scan_filename(&cmd);
  if (!*cmd) raise_error("Missing start address.");
  std::string lo_exp = scan_expression_word(&cmd);
  if (!*cmd) raise_error("Missing stop address.");
  std::string hi_exp = cmd;
  CORE_ADDR lo = parse_eval_to_address(lo_exp.c_str());
  CORE_ADDR hi = parse_eval_to_address(hi_exp.c_str());
  if (hi <= lo) raise_error("Invalid memory address range (start >= end).");
  // Read a block at a time, so that an unreadable range fails before a
  // buffer for all of it is made.
  std::vector<zek_byte> bytes;
  for (CORE_ADDR at = lo; at < hi;) {
    size_t n = static_cast<size_t>(std::min<CORE_ADDR>(hi - at, 65536));
    bytes.resize(bytes.size() + n);
    read_memory_or_error(at, bytes.data() + bytes.size() - n, n);
    at += n;
  }
  if (std::strcmp(file_format, "binary") == 0)
    write_raw_dump_file(filename, mode, bytes.data(), bytes.size());
  else
    vof_openw_or_error(filename, mode, file_format, lo, bytes.data(), bytes.size());
}

void write_value_dump(const char *cmd, const char *mode, const char *file_format) {
  std::string filename = scan_filename(&cmd);
  if (!*cmd) raise_error("No value to %s.", mode[0] == 'a' ? "append" : "dump");
  value *val = parse_eval_expression(cmd);
  if (val == nullptr) raise_error("Invalid expression.");
  size_t len = static_cast<size_t>(TYPE_LENGTH(check_typedef(value_type(val))));
  const zek_byte *bytes = value_get_contents(val);
  if (std::strcmp(file_format, "binary") == 0) {
    write_raw_dump_file(filename, mode, bytes, len);
  } else {
    CORE_ADDR vaddr = 0;
    if (value_lval_const(val) != not_lval)
      vaddr = value_address(val);
    else
      report_warning("value is not an lval: address assumed to be zero");
    vof_openw_or_error(filename, mode, file_format, vaddr, bytes, len);
  }
}

struct dump_context {
  void (*func)(const char *args, const char *mode, const char *format);
  const char *mode;
  const char *format;
};

void call_dump_func(cmd_list_element *c, const char *args, int) {
  auto *d = static_cast<dump_context *>(get_command_context(c));
  d->func(args, d->mode, d->format);
}

void add_dump_command(const char *name, const char *format,
                      void (*func)(const char *, const char *, const char *), const char *doc,
                      const char *mode, cmd_list *list) {
  cmd_list_element *c = add_command(name, class_none, nullptr, doc, list);
  set_command_completer(c, filename_completer);
  // The contexts live as long as the commands: for the run.
  set_command_context(c, new dump_context{func, mode, format});
  c->dispatcher = call_dump_func;
}

void dump_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"dump\" must be followed by a subcommand.\n\n");
  help_command_list(&cli_dump_lists().dump_cmdlist, class_none, "dump ", 0, zek_stdout);
}

void append_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"append\" must be followed by a subcommand.\n\n");
  help_command_list(&cli_dump_lists().append_cmdlist, class_none, "append ", 0, zek_stdout);
}

#define ZEK_FORMAT_PREFIX(fn, text, list, prefix)                                   \
  void fn(const char *, int) {                                                      \
    printf_unpaged(zek_stdout, "\"" text "\" must be followed by a subcommand.\n"); \
    help_command_list(&list, class_none, prefix, 0, zek_stdout);                    \
  }
ZEK_FORMAT_PREFIX(srec_prefix, "dump srec", cli_dump_lists().srec_cmdlist, "dump srec ")
ZEK_FORMAT_PREFIX(ihex_prefix, "dump ihex", cli_dump_lists().ihex_cmdlist, "dump ihex ")
ZEK_FORMAT_PREFIX(verilog_prefix, "dump verilog", cli_dump_lists().verilog_cmdlist, "dump verilog ")
ZEK_FORMAT_PREFIX(tekhex_prefix, "dump tekhex", cli_dump_lists().tekhex_cmdlist, "dump tekhex ")
ZEK_FORMAT_PREFIX(binary_dump_prefix, "dump binary", cli_dump_lists().binary_dump_cmdlist,
                  "dump binary ")
ZEK_FORMAT_PREFIX(binary_append_prefix, "append binary", cli_dump_lists().binary_append_cmdlist,
                  "append binary ")
#undef ZEK_FORMAT_PREFIX

void warn_restore_write_failed(int status) {
  report_warning("restore: memory write failed (%s).", std::strerror(status));
}

void restore_binary_file(const std::string &filename, CORE_ADDR offset, CORE_ADDR start,
                         CORE_ADDR end) {
  int fd = ::open(filename.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) raise_error("Failed to open %s: %s", filename.c_str(), std::strerror(errno));
  scope_exit closer([fd] { ::close(fd); });
  off_t length = ::lseek(fd, 0, SEEK_END);
  if (length < 0) raise_errno_error(filename.c_str());
  uint64_t len = static_cast<uint64_t>(length);
  if (len <= start)
    raise_error("Start address is greater than length of binary file %s.", filename.c_str());
  if (end != 0 && end < len) len = end;
  if (start != 0) len -= start;
  stdout_printf_paged("Restoring binary file %s into memory (0x%lx to 0x%lx)\n", filename.c_str(),
                      static_cast<unsigned long>(start + offset),
                      static_cast<unsigned long>(start + offset + len));
  if (::lseek(fd, static_cast<off_t>(start), SEEK_SET) < 0) raise_errno_error(filename.c_str());
  std::vector<zek_byte> buf(static_cast<size_t>(len));
  size_t got = 0;
  while (got < buf.size()) {
    ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      raise_errno_error(filename.c_str());
    }
    got += static_cast<size_t>(n);
  }
  int status = target_write_memory_exact(start + offset, buf.data(), buf.size());
  if (status != 0) warn_restore_write_failed(status);
}

void restore_object_file(const std::string &filename, CORE_ADDR offset, CORE_ADDR start,
                         CORE_ADDR end) {
  vof *handle = zek_vof_open(filename.c_str(), nullptr, -1);
  if (handle == nullptr)
    raise_error("Failed to open %s: %s.", filename.c_str(), vof_error_text(vof_last_error()));
  zek_vof_ref_ptr holder(handle);
  if (!vof_test_format(handle, vof_object))
    raise_error("'%s' is not a recognized file format.", filename.c_str());
  zekarch *arch = current_architecture();
  for (vof_section *sec = vof_first_section(handle); sec != nullptr; sec = sec->next) {
    if ((sec->flags & LOAD) == 0) continue;
    uint64_t sec_start = sec->vma;
    uint64_t size = sec->size;
    uint64_t sec_end = sec_start + size;
    if (sec_end <= start || (end != 0 && sec_start >= end)) {
      stdout_printf_paged("skipping section %s...\n", sec->name);
      continue;
    }
    uint64_t sec_offset = sec_start < start ? start - sec_start : 0;
    uint64_t count = size - sec_offset;
    if (end != 0 && end < sec_end) count -= sec_end - end;
    // The library checks the section against the file before it allocates.
    uint8_t *raw = nullptr;
    if (!vof_get_full_section_contents(handle, sec, &raw))
      raise_error("Failed to read vof file %s: '%s'.", filename.c_str(),
                  vof_error_text(vof_last_error()));
    vof_heap_ptr<uint8_t> buf(raw);
    stdout_printf_paged("Restoring section %s (0x%lx to 0x%lx)", sec->name,
                        static_cast<unsigned long>(sec_start), static_cast<unsigned long>(sec_end));
    if (offset != 0 || start != 0 || end != 0) {
      int addr_bit = arch != nullptr ? zekarch_addr_bit(arch) : 32;
      std::string from = target_address_string(addr_bit, sec_start + sec_offset + offset);
      stdout_printf_paged(" into memory (%s to %s)\n", from.c_str(),
                          target_address_string(addr_bit, sec_start + sec_offset + offset + count));
    } else {
      stdout_printf_paged("\n");
    }
    int status = target_write_memory_exact(sec_start + sec_offset + offset, buf.get() + sec_offset,
                                           static_cast<size_t>(count));
    if (status != 0) warn_restore_write_failed(status);
  }
}

void restore_command(const char *args, int) {
  if (!target_supplies_execution_current())
    raise_error("You can't do that without a process to debug.");
  CORE_ADDR offset = 0, start = 0, end = 0;
  bool binary = false;
  const char *cmd = args != nullptr ? args : "";
  std::string filename = scan_filename(&cmd);
  if (*cmd) {
    if (std::strncmp(cmd, "binary", 6) == 0) {
      binary = true;
      cmd = skip_blanks(cmd + 6);
      if (*cmd) offset = parse_eval_to_address(scan_expression_word(&cmd).c_str());
    } else {
      offset = static_cast<CORE_ADDR>(parse_eval_to_long(scan_expression_word(&cmd).c_str()));
    }
    if (*cmd)
      start = static_cast<CORE_ADDR>(parse_eval_to_long(scan_expression_word(&cmd).c_str()));
    if (*cmd) {
      end = static_cast<CORE_ADDR>(parse_eval_to_long(cmd));
      if (end <= start) raise_error("Start must be less than end.");
    }
  }
  if (zek_session.info_verbose)
    stdout_printf_paged("Restore file %s offset 0x%lx start 0x%lx end 0x%lx\n", filename.c_str(),
                        static_cast<unsigned long>(offset), static_cast<unsigned long>(start),
                        static_cast<unsigned long>(end));
  if (binary)
    restore_binary_file(filename, offset, start, end);
  else
    restore_object_file(filename, offset, start, end);
}

}  // namespace

void _initialize_cli_dump() {
  add_prefix_command("dump", class_data, dump_command, "Dump target code/data to a local file.",
                     &cli_dump_lists().dump_cmdlist, "dump ", 0, &cli_lists.cmdlist);
  add_prefix_command("append", class_data, append_command,
                     "Append target code/data to a local file.", &cli_dump_lists().append_cmdlist,
                     "append ", 0, &cli_lists.cmdlist);
  add_dump_command("memory", "binary", write_memory_dump,
                   "Write contents of memory to a raw binary file.\nArguments are FILE START "
                   "STOP.  Writes the contents of memory within the\nrange [START .. STOP) to "
                   "the specified FILE in raw target ordered bytes.",
                   "wb", &cli_dump_lists().dump_cmdlist);
  add_dump_command("memory", "binary", write_memory_dump,
                   "Append contents of memory to a raw binary file.\nArguments are FILE START "
                   "STOP.  Writes the contents of memory within the\nrange [START .. STOP) to "
                   "the specified FILE in raw target ordered bytes.",
                   "ab", &cli_dump_lists().append_cmdlist);
  add_dump_command("value", "binary", write_value_dump,
                   "Write the value of an expression to a raw binary file.\nArguments are FILE "
                   "EXPRESSION.  Writes the value of EXPRESSION to\nthe specified FILE in raw "
                   "target ordered bytes.",
                   "wb", &cli_dump_lists().dump_cmdlist);
  add_dump_command("value", "binary", write_value_dump,
                   "Append the value of an expression to a raw binary file.\nArguments are FILE "
                   "EXPRESSION.  Writes the value of EXPRESSION to\nthe specified FILE in raw "
                   "target ordered bytes.",
                   "ab", &cli_dump_lists().append_cmdlist);

  struct format_entry {
    const char *name;
    const char *format;
    const char *prefix_doc;
    const char *memory_doc;
    const char *value_doc;
    cmd_simple_func handler;
    cmd_list *list;
    const char *prefix_text;
    cmd_list *parent;
    const char *mode;
  };
  static const format_entry formats[] = {
      {"srec", "srec", "Write target code/data to an srec file.",
       "Write contents of memory to an srec file.",
       "Write the value of an expression to an srec file.", srec_prefix,
       &cli_dump_lists().srec_cmdlist, "dump srec ", &cli_dump_lists().dump_cmdlist, "wb"},
      {"ihex", "ihex", "Write target code/data to an intel hex file.",
       "Write contents of memory to an ihex file.",
       "Write the value of an expression to an ihex file.", ihex_prefix,
       &cli_dump_lists().ihex_cmdlist, "dump ihex ", &cli_dump_lists().dump_cmdlist, "wb"},
      {"verilog", "verilog", "Write target code/data to a verilog hex file.",
       "Write contents of memory to a verilog hex file.",
       "Write the value of an expression to a verilog hex file.", verilog_prefix,
       &cli_dump_lists().verilog_cmdlist, "dump verilog ", &cli_dump_lists().dump_cmdlist, "wb"},
      {"tekhex", "tekhex", "Write target code/data to a tekhex file.",
       "Write contents of memory to a tekhex file.",
       "Write the value of an expression to a tekhex file.", tekhex_prefix,
       &cli_dump_lists().tekhex_cmdlist, "dump tekhex ", &cli_dump_lists().dump_cmdlist, "wb"},
      {"binary", "binary", "Write target code/data to a raw binary file.",
       "Write contents of memory to a raw binary file.",
       "Write the value of an expression to a raw binary file.", binary_dump_prefix,
       &cli_dump_lists().binary_dump_cmdlist, "dump binary ", &cli_dump_lists().dump_cmdlist, "wb"},
      {"binary", "binary", "Append target code/data to a raw binary file.",
       "Append contents of memory to a raw binary file.",
       "Append the value of an expression to a raw binary file.", binary_append_prefix,
       &cli_dump_lists().binary_append_cmdlist, "append binary ", &cli_dump_lists().append_cmdlist,
       "ab"},
  };
  for (const format_entry &f : formats) {
    add_prefix_command(f.name, class_none, f.handler, f.prefix_doc, f.list, f.prefix_text, 0,
                       f.parent);
    add_dump_command("memory", f.format, write_memory_dump, f.memory_doc, f.mode, f.list);
    add_dump_command("value", f.format, write_value_dump, f.value_doc, f.mode, f.list);
  }
  set_command_completer(
      add_command("restore", class_data, restore_command,
                  "Restore the contents of FILE to target memory.\nArguments are FILE OFFSET "
                  "START END where all except FILE are optional.\nOFFSET will be added to the "
                  "base address of the file (default zero).\nIf START and END are given, only "
                  "the file contents within that range\n(file relative) will be restored to "
                  "target memory.",
                  &cli_lists.cmdlist),
      filename_completer);
}

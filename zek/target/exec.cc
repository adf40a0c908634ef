// The executable target: memory served from the section table of the
// program space (the executable's sections and those other object files
// enter), the commands "file", "exec-file" and "section", and the "write"
// setting.
#include "zek/support/session_reset.h"
#include "zek/target/exec.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "vof/arch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/support/callback_hold.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/corefile.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/print_utils.h"
#include "libmoru/argv.h"

bool write_files = false;

static const char zek_source_file[] = "zek/exec";

// ---------------------------------------------------------------------------
// The section table.

void target_section_array::rebuild_index() const {
  m_by_addr.resize(sections.size());
  for (unsigned i = 0; i < m_by_addr.size(); ++i) m_by_addr[i] = i;
  std::stable_sort(m_by_addr.begin(), m_by_addr.end(),
                   [this](unsigned a, unsigned b) { return sections[a].addr < sections[b].addr; });
  m_overlapping = false;
  for (size_t i = 1; i < m_by_addr.size(); ++i)
    if (sections[m_by_addr[i]].addr < sections[m_by_addr[i - 1]].endaddr) m_overlapping = true;
  m_index_valid = true;
}

const target_section *target_section_array::find(CORE_ADDR addr) const {
  if (!m_index_valid || m_by_addr.size() != sections.size()) rebuild_index();
  if (m_overlapping) {
    // Overlapping entries (overlays, relocated copies): table order decides.
    for (const target_section &s : sections)
      if (s.addr <= addr && addr < s.endaddr) return &s;
    return nullptr;
  }
  auto it = std::upper_bound(m_by_addr.begin(), m_by_addr.end(), addr,
                             [this](CORE_ADDR a, unsigned i) { return a < sections[i].addr; });
  if (it == m_by_addr.begin()) return nullptr;
  const target_section &s = sections[*(it - 1)];
  return addr < s.endaddr ? &s : nullptr;
}

target_section_array &current_target_sections() {
  static target_section_array table;
  return table;
}

target_xfer_status section_table_transfer(zek_byte *readbuf, const zek_byte *writebuf,
                                          ULONGEST offset, ULONGEST len, ULONGEST *xfered_len,
                                          const target_section_array &table,
                                          const char *section_name) {
  zek_assert_as(len > 0, "failed internal consistency check");
  const target_section *hit = nullptr;
  if (section_name == nullptr) {
    hit = table.find(offset);
  } else {
    for (const target_section &s : table.sections)
      if (std::strcmp(s.the_section->name, section_name) == 0 && s.addr <= offset &&
          offset < s.endaddr) {
        hit = &s;
        break;
      }
  }
  if (hit == nullptr) return TARGET_XFER_END;
  ULONGEST n = offset + len <= hit->endaddr ? len : hit->endaddr - offset;
  vof_section *sec = hit->the_section;
  bool ok = writebuf != nullptr
                ? vof_set_section_contents(sec->owner, sec, writebuf, offset - hit->addr, n)
                : vof_get_section_contents(sec->owner, sec, readbuf, offset - hit->addr, n);
  if (!ok) return TARGET_XFER_END;
  *xfered_len = n;
  return TARGET_XFER_MOVED;
}

target_xfer_status read_readonly_exec_memory(zek_byte *readbuf, ULONGEST offset, ULONGEST len,
                                             ULONGEST *xfered_len) {
  const target_section_array &table = current_target_sections();
  const target_section *hit = table.find(offset);
  if (hit == nullptr || (hit->the_section->flags & READONLY) == 0 || len == 0)
    return TARGET_XFER_END;
  return section_table_transfer(readbuf, nullptr, offset, len, xfered_len, table, nullptr);
}

namespace {

// The program space's executable: its handle and the time it was written.
struct exec_state {
  zek_vof_ref_ptr handle;
  int64_t mtime = 0;
};

// Never destroyed: the object-file cache it refers into may end first.
exec_state &the_exec() {
  static exec_state *state = new exec_state;
  return *state;
}

// Lets the architecture just chosen for EXEC (null: none) read what it
// records of it.
void note_executable_on_target_arch(vof *exec) {
  zekarch *arch = target_zekarch();
  if (zekarch_note_executable_p(arch)) zekarch_note_executable(arch, exec);
}

// The owner key of the executable's own table entries.
const void *exec_owner() { return &the_exec().handle; }

class exec_target final : public target_ops {
 public:
  strata stratum() const override { return executable_stratum; }
  const target_identity &identity() const override;
  void shutdown() override;
  void files_info() override;
  target_section_array *get_section_table() override { return &current_target_sections(); }
  bool supplies_memory() override { return !current_target_sections().sections.empty(); }
  int find_memory_regions(find_memory_region_ftype func, void *data) override;
  std::unique_ptr<char[]> make_corefile_notes(vof *, int *) override {
    raise_error("Can't create a corefile");
  }
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;
};

const target_identity exec_target_identity{
    "exec", "Local exec file",
    "Use an executable file as a target.\nSpecify the filename of the executable file."};

// The one executable-file target, pushed while a file is open: its
// sections are the program space's.
exec_target the_exec_target;

const target_identity &exec_target::identity() const { return exec_target_identity; }

void exec_target::shutdown() {
  current_target_sections().sections.clear();
  current_target_sections().changed();
  release_exec_file();
}

void exec_target::files_info() {
  vof *file = the_exec().handle.get();
  if (file != nullptr)
    print_section_table(current_target_sections(), file, zek_stdout);
  else
    stdout_puts_unpaged("\t<no file loaded>\n");
}

int exec_target::find_memory_regions(find_memory_region_ftype func, void *data) {
  // Each allocated section is a region, as a core writer walks them.
  vof *file = the_exec().handle.get();
  if (file == nullptr) return 0;
  for (vof_section *sec = vof_first_section(file); sec != nullptr; sec = sec->next) {
    if ((sec->flags & ALLOC) == 0 || sec->size == 0) continue;
    int ret = func(sec->vma, sec->size, 1, (sec->flags & READONLY) == 0, (sec->flags & CODE) != 0,
                   1, data);
    if (ret != 0) return ret;
  }
  return 0;
}

target_xfer_status exec_target::xfer_partial(target_object object, const char *, zek_byte *readbuf,
                                             const zek_byte *writebuf, ULONGEST offset,
                                             ULONGEST len, ULONGEST *xfered_len) {
  if (object != TARGET_OBJECT_MEMORY) return TARGET_XFER_E_IO;
  return section_table_transfer(readbuf, writebuf, offset, len, xfered_len,
                                current_target_sections(), nullptr);
}

void open_exec_target(const char *args, int from_tty) {
  prepare_to_open_target(from_tty);
  exec_file_attach(args, from_tty);
}

int address_digits(vof *file) {
  const vof_arch_info *arch = file->architecture;
  return arch != nullptr && arch->address_bits > 32 ? 16 : 8;
}

}  // namespace

target_ops *exec_target_ops() { return &the_exec_target; }

vof *current_exec_vof() { return the_exec().handle.get(); }
int64_t current_exec_mtime() { return the_exec().mtime; }

void section_table_from_file(vof *file, std::vector<target_section> &out) {
  out.clear();
  for (vof_section *sec = vof_first_section(file); sec != nullptr; sec = sec->next) {
    zek_assert_as(sec->owner == file, "failed internal consistency check");
    if ((sec->flags & ALLOC) == 0) continue;
    target_section entry;
    entry.addr = sec->vma;
    entry.endaddr = sec->vma + sec->size;
    entry.the_section = sec;
    out.push_back(entry);
  }
}

void append_target_sections(const void *owner, const std::vector<target_section> &entries) {
  if (entries.empty()) return;
  target_section_array &table = current_target_sections();
  for (target_section entry : entries) {
    entry.owner = owner;
    table.sections.push_back(entry);
  }
  table.changed();
  if (!target_is_pushed(&the_exec_target)) push_target_onto_stack(&the_exec_target);
}

void add_target_sections_of_objfile(objfile *of) {
  if (of == nullptr) return;
  target_section_array &table = current_target_sections();
  for (const obj_section &osec : of->sections) {
    vof_section *sec = osec.the_vof_section;
    if (sec == nullptr || sec->size == 0) continue;
    target_section entry;
    entry.addr = osec.addr;
    entry.endaddr = entry.addr + sec->size;
    entry.the_section = sec;
    entry.owner = of;
    table.sections.push_back(entry);
  }
  table.changed();
}

void remove_target_sections(const void *owner) {
  zek_assert_as(owner != nullptr, "owner != NULL");
  target_section_array &table = current_target_sections();
  auto end = std::remove_if(table.sections.begin(), table.sections.end(),
                            [owner](const target_section &s) { return s.owner == owner; });
  if (end == table.sections.end()) return;
  table.sections.erase(end, table.sections.end());
  table.changed();
  // One program space: an empty table is no table anywhere.
  if (table.sections.empty()) remove_target_from_stack(&the_exec_target);
}

void release_exec_file() {
  exec_state &state = the_exec();
  if (!state.handle) return;
  state.handle = zek_vof_ref_ptr();
  state.mtime = 0;
  remove_target_sections(exec_owner());
  current_program_space()->exec_filename.clear();
}

void print_section_table(const target_section_array &table, vof *file, ui_file *out) {
  int digits = address_digits(file);
  printf_unpaged(out, "\t`%s', ", file->file_name);
  printf_unpaged(out, "file type %s.\n", vof_vector_name(file));
  if (file == the_exec().handle.get()) {
    CORE_ADDR entry = vof_start_address(file);
    CORE_ADDR displacement = 0;
    bool found = false;
    for (const target_section &s : table.sections) {
      vof_section *sec = s.the_section;
      if ((sec->flags & (ALLOC | LOAD)) != (ALLOC | LOAD)) continue;
      if (sec->vma <= entry && entry < sec->vma + sec->size) {
        displacement = s.addr - sec->vma;
        found = true;
        break;
      }
    }
    if (!found) report_warning("Cannot find section for the entry point of %s.", file->file_name);
    CORE_ADDR shown = entry + displacement;
    if (zekarch *arch = target_zekarch()) shown = zekarch_addr_bits_remove(arch, shown);
    printf_unpaged(out, "\tEntry point: %s\n", prefixed_hex_string(shown));
  }
  for (const target_section &s : table.sections) {
    vof_section *sec = s.the_section;
    std::string line = std::string("\t") + hex_string_custom(s.addr, digits);
    line += std::string(" - ") + hex_string_custom(s.endaddr, digits);
    if (zek_session.info_verbose)
      line += std::string(" @ ") + hex_string_custom(sec->file_offset, 8);
    line += std::string(" is ") + sec->name;
    if (sec->owner != file) line += std::string(" in ") + sec->owner->file_name;
    line += "\n";
    puts_unpaged(line.c_str(), out);
  }
}

void exec_file_attach(const char *name, int from_tty) {
  // The old handle lives until the call ends, so names taken from it stay good.
  zek_vof_ref_ptr previous = the_exec().handle;
  release_exec_file();
  if (name == nullptr) {
    if (from_tty) stdout_puts_unpaged("No executable file now.\n");
    set_architecture_from_file(nullptr);
    note_executable_on_target_arch(nullptr);
  } else {
    std::string path = locate_file_on_path(name);
    vof *raw = zek_vof_open(path.c_str(), nullptr, -1);
    if (raw == nullptr)
      raise_error("\"%s\": could not open as an executable file: %s.", path.c_str(),
                  vof_error_text(vof_last_error()));
    zek_vof_ref_ptr handle(raw);
    if (!vof_test_format(raw, vof_object))
      raise_error("\"%s\": not in executable format: %s", path.c_str(),
                  vof_error_text(vof_last_error()));
    // A relocatable object is read where its layout places each section,
    // the layout its symbols get.
    std::vector<uint64_t> no_placements;
    lay_out_relocatable_sections(raw, no_placements);
    std::vector<target_section> entries;
    section_table_from_file(raw, entries);
    exec_state &state = the_exec();
    state.handle = handle;
    struct stat st;
    state.mtime = stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : 0;
    current_program_space()->exec_filename = zek_abspath(path.c_str());
    warn_if_core_mismatch();
    set_architecture_from_file(raw);
    note_executable_on_target_arch(raw);
    append_target_sections(exec_owner(), entries);
    if (deprecated_exec_file_display_hook != nullptr) deprecated_exec_file_display_hook(name);
  }
  if (!vof_cache_release_all()) {
    // Closing cached descriptors is housekeeping; a failure loses nothing.
  }
  zek::observers::events.executable_changed.notify();
}

namespace {

void exec_file_command(const char *args, int from_tty) {
  refuse_while_callback_runs("exec-file");
  if (from_tty && target_supplies_execution_current() &&
      !ask_yes_no("A program is being debugged already.\nAre you sure you want to change the "
                  "file? "))
    raise_error("File not changed.");
  if (args == nullptr) {
    exec_file_attach(nullptr, from_tty);
    return;
  }
  std::unique_ptr<char *, void (*)(char **)> argv(build_argument_vector(args),
                                                  free_argument_vector);
  const char *name = nullptr;
  for (char **p = argv.get(); p != nullptr && *p != nullptr; ++p)
    if (**p != '-') {
      name = *p;
      break;
    }
  if (name == nullptr) raise_error("No executable file name was specified");
  std::string expanded = name[0] == '~' ? zek_tilde_expand(name) : std::string(name);
  exec_file_attach(expanded.c_str(), from_tty);
}

void file_command(const char *args, int from_tty) {
  refuse_while_callback_runs("file");
  exec_file_command(args, from_tty);
  symbol_file_command(args, from_tty);
}

void section_command(const char *args, int from_tty) {
  if (args == nullptr) raise_error("Must specify section name and its virtual address");
  const char *end = args;
  while (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))) ++end;
  std::string name(args, end);
  CORE_ADDR addr = parse_eval_to_address(end);
  target_section_array &table = current_target_sections();
  for (target_section &s : table.sections) {
    if (name != s.the_section->name) continue;
    s.endaddr += addr - s.addr;
    s.addr = addr;
    table.changed();
    if (from_tty) the_exec_target.files_info();
    return;
  }
  raise_error("Section %.99s not found", name.c_str());
}

void show_write_files(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Writing into executable and core files is %s.\n", value);
}

}  // namespace

void _initialize_exec() {
  if (!zek_session.dbx_commands) {
    cmd_list_element *c = add_command(
        "file", class_files, file_command,
        "Use FILE as program to be debugged.\nIt is read for its symbols, for getting the "
        "contents of pure memory,\nand it is the program executed when you use the `run' "
        "command.\nIf FILE cannot be found as specified, your execution directory path\n($PATH) "
        "is searched for a command of that name.\nNo arg means to have no executable file and "
        "no symbols.",
        &cli_lists.cmdlist);
    set_command_completer(c, filename_completer);
  }
  cmd_list_element *c = add_command(
      "exec-file", class_files, exec_file_command,
      "Use FILE as program for getting contents of pure memory.\nIf FILE cannot be found as "
      "specified, your execution directory path\nis searched for a command of that name.\nNo "
      "arg means have no executable file.",
      &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_command("section", class_files, section_command,
              "Change the base address of section SECTION of the exec file to ADDR.\nThis can be "
              "used if the exec file does not contain section addresses,\n(such as in the a.out "
              "format), or when the addresses specified in the\nfile itself are wrong.  Each "
              "section must be changed separately.  The\n``info files'' command lists all the "
              "sections and their addresses.",
              &cli_lists.cmdlist);
  add_setshow_boolean_setting("write", class_support, &write_files,
                              "Set writing into executable and core files.",
                              "Show writing into executable and core files.", nullptr, nullptr,
                              show_write_files, &cli_lists.setlist, &cli_lists.showlist);
  register_target_type(exec_target_identity, open_exec_target, filename_completer);
}

void _install_exec() { register_session_snapshot(write_files); }

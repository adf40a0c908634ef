// The shared-library list: refreshing it from the list implementation,
// finding each library's file through the system root, mapping its
// sections, reading its symbols into an objfile, the sharedlibrary and
// "info sharedlibrary" commands and the library settings.
#include "zek/support/session_reset.h"
#include "zek/symtab/solib.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <regex.h>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/arch.h"
#include "vof/section.h"
#include "vof/errors.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/target_filesystem.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/target_access.h"
#include "zek/support/callback_hold.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symfile.h"
#include "zek/support/session_flags.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/inferior/inferior_hooks.h"

// The library operations, chosen at start-up: not session state.
const target_so_ops *current_target_so_ops = nullptr;
// Passed as read_symbols on library events and reloads. When off, the list is still refreshed, but
// of the unread libraries only those with "/libpthread" in their name are read.
bool auto_solib_add = true;

namespace {

// Holds the value as typed; set_sysroot rewrites an old prefix and copies the result to the
// session, where the search reads it.
char *sysroot_staging = nullptr;
// Read directly by find_library_file_1, so its set hook has nothing to copy and just reloads the
// list.
char *solib_search_path = nullptr;

// Null until operations are chosen, and single operations may be null too, so callers test both
// before a call.
const target_so_ops *ops() { return current_target_so_ops; }

// Names longer than the field are cut, always terminated.
void copy_name(char *to, const char *from) {
  // The bound is one below the field's size, which leaves room for the terminator; the destination
  // must have the full size.
  size_t n = strnlen(from, so_name_max_path_size - 1);
  std::memcpy(to, from, n);
  to[n] = '\0';
}

// Decides in update_library_list whether an old entry survives. The default compares reported
// names, because host_name is overwritten with the path of the file found.
bool same_library(const so_list *old_entry, const so_list *new_entry) {
  if (ops() && ops()->same_library) return ops()->same_library(old_entry, new_entry);
  return file_name_compare(old_entry->reported_name, new_entry->reported_name) == 0;
}

// Whether another library of the list than SO uses its objfile.
bool objfile_shared_by_another(const so_list *so) {
  for (so_list *o = current_program_space()->so_list_head; o; o = o->next)
    if (o != so && o->objfile_of == so->objfile_of) return true;
  return false;
}

// Deletes the objfile unless the user added it or another entry uses it, and clears this entry's
// pointer in either case. It must run before reset_so_list_entry, which clears the pointer without
// deleting anything.
void drop_library_objfile(so_list *so) {
  objfile *of = so->objfile_of;
  if (of && !(of->flags & OBJF_BY_USER) && !objfile_shared_by_another(so)) delete of;
  so->objfile_of = nullptr;
}

std::unique_ptr<regex_matcher> compile_pattern(const char *pattern) {
  if (!pattern || !*pattern) return nullptr;
  return std::make_unique<regex_matcher>(pattern, REG_NOSUB, "Invalid regexp");
}

// No pattern matches every name; otherwise a result of 0 is a match, as with regexec.
bool name_matches(const regex_matcher *pattern, const char *name) {
  return !pattern || pattern->match(name, 0, nullptr, 0) == 0;
}

// The system root as the search uses it: "target:" dropped when the
// target's files are the host's, trailing slashes removed.
std::string effective_sysroot() {
  std::string root = zek_session.zek_sysroot;
  // Seven is the length of "target:". For a local target "target:/" becomes "/" and then, with the
  // slash removed below, the empty string, which means no system root. For a remote one it becomes
  // "target:".
  if (root.rfind("target:", 0) == 0 && top_target_filesystem_is_local()) root.erase(0, 7);
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;
}

bool is_dir_separator(bool dos, char c) { return c == '/' || (dos && c == '\\'); }

// The name opens as a regular file: a FIFO or device the target names
// must not stall the debugger.
bool opens_as_regular_file(const std::string &candidate) {
  struct stat st;
  if (stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // A regular file may still be unreadable, which stat does not show, so it is opened once to find
  // out.
  int fd = open(candidate.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// Tries the system root, a target drive's folder, solib-search-path, the operations' own finder
// and, without a root, the program's environment paths; the first hit wins. Executables skip the
// steps meant for libraries. Failure is an empty string with errno set to ENOENT.
std::string find_library_file_1(const char *in_name, bool is_library) {
  std::string sysroot = effective_sysroot();
  bool dos = effective_target_file_system_kind() == file_system_kind_dos_based;
  std::string name = in_name;
  if (dos)
    for (char &c : name)
      if (c == '\\') c = '/';
  bool has_drive = dos && name.size() >= 2 && name[1] == ':';
  bool absolute = !name.empty() && (name[0] == '/' || has_drive);
  std::string candidate;
  // Root "/sr" turns "/lib/libc.so.6" into "/sr/lib/libc.so.6" and "c:/a.dll" into "/sr/c:/a.dll".
  // A root of just "target:" takes no slash, giving "target:c:/a.dll".
  if (!absolute || sysroot.empty())
    candidate = name;
  else
    candidate = sysroot + (name[0] == '/' || sysroot == "target:" ? "" : "/") + name;
  // Returned without a test, because the checks below use host calls that cannot see a target
  // file; a missing one shows up when the caller opens it.
  if (is_target_filename(candidate.c_str())) return candidate;
  if (opens_as_regular_file(candidate)) return candidate;
  // A drive of the target becomes a folder under the system root, then is
  // dropped.
  if (has_drive && !sysroot.empty()) {
    // For "c:/win/x.dll" under "/sr" this tries "/sr/c/win/x.dll" and then "/sr/win/x.dll". The
    // separator is added just when the rest does not begin with one.
    std::string rest = name.substr(2);
    const char *separator = rest.empty() || !is_dir_separator(dos, rest[0]) ? "/" : "";
    candidate = sysroot + "/" + name[0] + separator + rest;
    if (opens_as_regular_file(candidate)) return candidate;
    candidate = sysroot + separator + rest;
    if (opens_as_regular_file(candidate)) return candidate;
  }
  // From here the name is looked for relative to the search paths: a
  // target-absolute one loses its root (and drive).
  std::string relative = name;
  // The first scan passes the drive, if any, and the second the run of separators: "/usr/lib/x.so"
  // becomes "usr/lib/x.so" and "c:/win/x.dll" becomes "win/x.dll".
  if (absolute) {
    size_t start = 0;
    while (start < relative.size() && !is_dir_separator(dos, relative[start])) ++start;
    while (start < relative.size() && is_dir_separator(dos, relative[start])) ++start;
    relative.erase(0, start);
  }
  const int flags = OPENP_TRY_AS_GIVEN | OPENP_REAL_PATH;
  std::string found;
  // The descriptor serves only to show that the file opens; the result is the path, so it is
  // closed at once to avoid a leak.
  auto opened = [&](int fd) {
    if (fd < 0) return false;
    close(fd);
    return true;
  };
  // The relative path goes first and the bare file name second, so both a copy of the target's
  // tree and a flat folder work: "usr/lib/libm.so.6", then "libm.so.6".
  if (is_library && solib_search_path && *solib_search_path) {
    if (opened(openp(solib_search_path, flags, relative.c_str(), O_RDONLY, &found))) return found;
    const char *base = target_path_basename(
        dos ? file_system_kind_dos_based : file_system_kind_unix, relative.c_str());
    if (opened(openp(solib_search_path, flags, base, O_RDONLY, &found))) return found;
  }
  if (is_library && ops() && ops()->find_and_open_library &&
      opened(ops()->find_and_open_library(relative.c_str(), O_RDONLY, &found)))
    return found;
  // With a system root set these paths are left out, so that a host library of the same name is
  // not taken for the target's. The variables are the inferior's, not the debugger's own.
  if (sysroot.empty()) {
    const inferior_environment &env = current_inferior()->environment;
    std::vector<const char *> paths = {env.lookup("PATH")};
    if (is_library) paths.push_back(env.lookup("LD_LIBRARY_PATH"));
    // An unset variable searches nothing (openp would take the folder).
    for (const char *path : paths)
      if (path && opened(openp(path, flags, relative.c_str(), O_RDONLY, &found))) return found;
  }
  // Earlier calls may have left another value; open_library_file reads errno to tell a missing
  // library from a real failure.
  errno = ENOENT;
  return "";
}

// Only a leading "~" is expanded: a name that matches no file stays as it
// is, so that a missing library is counted as not found.
std::string expand_tilde(const char *name) {
  return name[0] == '~' ? zek_tilde_expand(name) : std::string(name);
}

// Used where one library's error is to be shown while the loop over the others goes on.
void print_error_after(const char *prefix, const zek_exception &ex) {
  printf_unpaged(zek_stderr, "%s", prefix);
  report_exception(zek_stderr, ex);
}

// The lowest address among allocated sections, or 0 when there are none. read_library_symbols uses
// it to tell apart objfiles of one file loaded at different places.
uint64_t objfile_low_address(objfile *of) {
  uint64_t low = UINT64_MAX;
  for (const obj_section &os : of->sections)
    if (os.the_vof_section && (os.the_vof_section->flags & ALLOC) && os.addr < low) low = os.addr;
  return low == UINT64_MAX ? 0 : low;
}

void sharedlibrary_command(const char *args, int from_tty) {
  dont_repeat_command();
  // An explicit command reads symbols whatever auto-solib-add says.
  add_library_symbols(args, from_tty, true);
}

void nosharedlibrary_command(const char *, int) {
  // The check comes first because the next call frees entries and objfiles.
  refuse_while_callback_runs("nosharedlibrary");
  forget_shared_libraries();
}

void info_sharedlibrary_command(const char *pattern_text, int) {
  std::unique_ptr<regex_matcher> pattern = compile_pattern(pattern_text);
  update_library_list(0);
  zekarch *arch = current_architecture();
  int addr_bit = arch ? zekarch_addr_bit(arch) : 32;
  // One hex digit stands for four bits, and three more columns cover "0x" and a spare: 64-bit
  // pointers give 19, 32-bit ones 11.
  int width = 3 + (arch ? zekarch_ptr_bit(arch) : 32) / 4;
  ui_out *uiout = current_uiout;
  bool missing_debug = false;
  int rows = 0;
  // The table is told its row count before any row is output, so this filter and the one in the
  // loop below must stay the same.
  for (so_list *so = current_program_space()->so_list_head; so; so = so->next)
    if (so->host_name[0] && name_matches(pattern.get(), so->host_name)) ++rows;
  {
    // The table object lives in its own block so that it ends before the closing messages are
    // printed.
    ui_out_emit_table table(uiout, 4, rows, "SharedLibraryTable");
    uiout->table_header(width, align_left, "from", "From");
    uiout->table_header(width, align_left, "to", "To");
    uiout->table_header(11, align_left, "syms-read", "Syms Read");
    uiout->table_header(0, align_none, "name", "Shared Object Library");
    uiout->table_body();
    for (so_list *so = current_program_space()->so_list_head; so; so = so->next) {
      if (!so->host_name[0] || !name_matches(pattern.get(), so->host_name)) continue;
      ui_out_emit_tuple row(uiout, "lib");
      // A zero high address means that no range was recorded, as for a library whose file was not
      // found.
      if (so->high_address != 0) {
        uiout->address_field("from", addr_bit, so->low_address);
        uiout->address_field("to", addr_bit, so->high_address);
      } else {
        uiout->skipped_field("from");
        uiout->skipped_field("to");
      }
      // The mark and its footnote are for people; an MI front end gets a plain "Yes" or "No".
      if (!uiout->is_mi_like_p() && so->symbols_read && so->objfile_of &&
          !objfile_has_any_symbols(so->objfile_of)) {
        missing_debug = true;
        uiout->string_field("syms-read", "Yes (*)");
      } else {
        uiout->string_field("syms-read", so->symbols_read ? "Yes" : "No");
      }
      uiout->string_field("name", so->host_name, file_name_style().style());
      uiout->output_text("\n");
    }
  }
  if (rows == 0) {
    if (pattern)
      uiout->print_message("No shared libraries matched.\n");
    else
      uiout->print_message("No shared libraries loaded at this time.\n");
  } else if (missing_debug) {
    uiout->print_message("(*): Shared library is missing debugging information.\n");
  }
}

void set_sysroot(const char *, int from_tty, cmd_list_element *) {
  static bool warned = false;
  std::string value = sysroot_staging ? sysroot_staging : "";
  // Both prefixes are seven characters long, so "remote:/sr" becomes "target:/sr". The rewrite
  // happens each time, the warning once per run of the program.
  if (value.rfind("remote:", 0) == 0) {
    value.replace(0, 7, "target:");
    if (!warned) {
      warned = true;
      report_warning("\"%s\" is deprecated, use \"%s\" instead.", "remote:", "target:");
      report_warning("sysroot set to \"%s\".", value.c_str());
    }
  }
  // Must be stored before the reload, which looks every library up again through this value.
  zek_session.zek_sysroot = value;
  reload_library_list(from_tty);
}

void show_sysroot(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, "The current system root is \"%s\".\n", zek_session.zek_sysroot.c_str());
}

void set_solib_search_path(const char *, int from_tty, cmd_list_element *) {
  reload_library_list(from_tty);
}

void show_solib_search_path(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(
      file, "The search path for loading non-absolute shared library symbol files is %s.\n", value);
}

void show_auto_solib_add(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Autoloading of shared library symbols is %s.\n", value);
}

}  // namespace

// ---- Finding and opening files

std::string find_library_file(const char *in_name) {
  std::string name = in_name;
  zekarch *arch = current_architecture();
  const char *extension = arch ? zekarch_solib_symbols_extension(arch) : nullptr;
  if (extension) {
    // Only what follows the last dot is replaced: with extension "dbg", "libfoo.so" becomes
    // "libfoo.dbg" and "libfoo.so.6" becomes "libfoo.so.dbg". A name without a dot is kept.
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot + 1) + extension;
  }
  return find_library_file_1(name.c_str(), true);
}

std::string find_executable_file(const char *name) {
  if (!name) return "";
  bool dos = effective_target_file_system_kind() == file_system_kind_dos_based;
  bool absolute = name[0] == '/' || (dos && (name[0] == '\\' || (name[0] && name[1] == ':')));
  // Such a name is returned without looking for the file, so a non-empty result does not prove
  // that it exists.
  if (zek_session.zek_sysroot.empty() || !absolute) return name;
  std::string found = find_library_file_1(name, false);
  // DOS programs are often named without their extension.
  if (found.empty() && dos)
    found = find_library_file_1((std::string(name) + ".exe").c_str(), false);
  return found;
}

// A missing library gives an empty handle, while one that is found but cannot be opened or
// recognised raises an error. Callers can thus count the first case and report the second.
zek_vof_ref_ptr open_library_file(const char *name) {
  std::string found = find_library_file(name);
  if (found.empty()) {
    // Relies on the search setting errno as its last step before it returns empty; a call put in
    // between could change it.
    if (errno == ENOENT) return {};
    raise_errno_error(name);
  }
  zek_vof_ref_ptr handle(zek_vof_open(found.c_str(), nullptr, -1));
  if (!handle)
    raise_error("Could not open `%s' as an executable file: %s", found.c_str(),
                vof_error_text(vof_last_error()));
  if (!is_target_filename(found.c_str())) handle.get()->cache_managed = 1;
  if (!vof_test_format(handle.get(), vof_object))
    raise_error("`%s': not in executable format: %s", found.c_str(),
                vof_error_text(vof_last_error()));
  zekarch *arch = current_architecture();
  if (arch) {
    const vof_arch_info *target = zekarch_vof_arch_info(arch);
    const vof_arch_info *file = vof_arch_info_of(handle.get());
    // A mismatch only warns, and the handle is still returned. Without an architecture or a
    // compatibility test nothing is compared.
    if (target && file && target->compatible && !target->compatible(target, file))
      report_warning(
          "`%s': Shared library architecture %s is not compatible with target "
          "architecture %s.",
          found.c_str(), file->printable_name, target->printable_name);
  }
  return handle;
}

// ---- Entries

void reset_so_list_entry(so_list *so) {
  // Puts the entry back to its state before mapping, with its reported name and place in the list
  // kept so that it can be mapped again. Sections point into the file behind the handle, so they
  // go before the handle is released.
  so->sections.clear();
  so->vof_handle = zek_vof_ref_ptr();
  so->symbols_read = false;
  so->objfile_of = nullptr;
  so->low_address = so->high_address = 0;
  copy_name(so->host_name, so->reported_name);
  if (ops() && ops()->clear_so_data) ops()->clear_so_data(so);
}

// The entry must already be off its list, since it is deleted here. Its objfile is not freed;
// callers drop or purge it themselves.
void free_so_list_entry(so_list *so) {
  reset_so_list_entry(so);
  if (ops() && ops()->free_so) ops()->free_so(so);
  delete so;
}

// Returns false when no file could be opened, which update_library_list counts as not found. A
// name that is too long raises an error instead.
bool map_library_sections(so_list *so) {
  std::string name = expand_tilde(so->host_name);
  zek_vof_ref_ptr handle = ops() && ops()->open_library_file
                               ? ops()->open_library_file(name.c_str())
                               : zek_vof_ref_ptr();
  if (!handle) return false;
  // Kept in the entry because the sections stored below point into this file.
  so->vof_handle = handle;
  const char *file = vof_file_name(handle.get());
  // A cut name would no longer compare equal to the objfile's, so this fails rather than shorten
  // it. Equality is refused too, as the terminator needs a byte.
  if (std::strlen(file) >= so_name_max_path_size)
    raise_error("Shared library file name is too long.");
  copy_name(so->host_name, file);
  so->sections.clear();
  // Sections that take no memory at run time are left out. The end is exclusive: address 0x1000
  // with size 0x200 gives 0x1000 to 0x1200.
  for (vof_section *s = vof_first_section(handle.get()); s; s = s->next)
    if (s->flags & ALLOC) so->sections.push_back({s->vma, s->vma + s->size, s});
  for (library_section &sec : so->sections) {
    // Turns file addresses into load addresses in place, so it must precede the use of the .text
    // range below. The operations need no null test here, since the handle came from them.
    if (ops()->relocate_section_addresses) ops()->relocate_section_addresses(so, &sec);
    // The first .text section sets the range shown by "info sharedlibrary"; a range that is
    // already set is kept.
    if (so->low_address == 0 && so->high_address == 0 &&
        std::strcmp(sec.the_vof_section->name, ".text") == 0) {
      so->low_address = sec.addr;
      so->high_address = sec.endaddr;
    }
  }
  return true;
}

// False means there was nothing to do: already read, or not mapped. An error is printed here and
// still gives true, but symbols_read stays false, so a later call tries again.
bool read_library_symbols(so_list *so, unsigned add_flags) {
  if (so->symbols_read || !so->vof_handle) return false;
  try {
    // An objfile already present is reused when name and lowest address both agree; the name alone
    // is not enough, as one file can be loaded at two addresses.
    for (objfile *of : current_program_space()->objfiles)
      if (file_name_compare(objfile_name(of), so->host_name) == 0 &&
          objfile_low_address(of) == so->low_address) {
        so->objfile_of = of;
        break;
      }
    if (!so->objfile_of) {
      // The sections carry their relocated addresses, so the new objfile's symbols land where the
      // library is loaded.
      section_addr_info addrs;
      for (const library_section &sec : so->sections)
        addrs.push_back({sec.addr, sec.the_vof_section->name, sec.the_vof_section->index});
      so->objfile_of = add_objfile_from_handle(so->vof_handle.get(), so->host_name, add_flags,
                                               &addrs, OBJF_FROM_SHLIB, nullptr);
      // Replaces the start of .text with the lowest allocated section's address, the value the
      // loop above computes for an objfile.
      so->low_address = objfile_low_address(so->objfile_of);
    }
    so->symbols_read = true;
  } catch (const zek_exception &ex) {
    printf_unpaged(zek_stderr, "Error while reading shared library symbols for %s:\n",
                   so->host_name);
    report_exception(zek_stderr, ex);
  }
  return true;
}

// ---- The list

void update_library_list(int) {
  if (!ops() || !ops()->list_current_libraries) return;
  program_space *ps = current_program_space();
  // Old and new lists are merged. With A, B, C known and B, C, D reported, A is unloaded, the new
  // copies of B and C are freed, and D is appended and mapped.
  so_list *fresh = ops()->list_current_libraries();

  // Points at the link that leads to the current entry, so removal needs no special case for the
  // head. After the loop it is the tail's link, where the new entries are attached.
  so_list **link = &ps->so_list_head;
  while (so_list *so = *link) {
    so_list **fresh_link = &fresh;
    while (*fresh_link && !same_library(so, *fresh_link)) fresh_link = &(*fresh_link)->next;
    // The old entry wins over its new copy because it holds the open file, the sections and the
    // symbols read so far.
    if (so_list *dup = *fresh_link) {
      *fresh_link = dup->next;
      free_so_list_entry(dup);
      link = &so->next;
      continue;
    }
    // Observers are told while the entry is still linked and whole; its name is saved next, as the
    // entry is about to be freed.
    zek::observers::events.solib_unloaded.notify(so);
    ps->deleted_library_names.push_back(so->host_name);
    *link = so->next;
    drop_library_objfile(so);
    free_so_list_entry(so);
  }

  int not_found = 0;
  std::string first_not_found;
  *link = fresh;
  // New entries are on the program space's list before they are mapped, so observers called from
  // here can find them there.
  for (so_list *so = fresh; so; so = so->next) {
    so->pspace = ps;
    ps->added_libraries.push_back(so);
    // One library's error does not stop the rest, and the loaded event below is sent even for a
    // library that could not be mapped.
    try {
      if (!map_library_sections(so)) {
        // Misses are counted, with the first name kept, so that many missing libraries produce one
        // warning after the loop instead of one each.
        if (not_found++ == 0) first_not_found = so->reported_name;
      }
    } catch (const zek_exception &ex) {
      print_error_after("Error while mapping shared library sections:\n", ex);
    }
    zek::observers::events.solib_loaded.notify(so);
  }
  if (not_found == 1)
    report_warning(
        "Could not load shared library symbols for %s.\nDo you need \"set "
        "solib-search-path\" or \"set sysroot\"?",
        first_not_found.c_str());
  else if (not_found > 1)
    report_warning(
        "Could not load shared library symbols for %d libraries, e.g. %s.\nUse the "
        "\"info sharedlibrary\" command to see the complete listing.\nDo you need "
        "\"set solib-search-path\" or \"set sysroot\"?",
        not_found, first_not_found.c_str());
}

// Refreshes the list, then reads symbols of the entries that match the pattern; no pattern, or an
// empty one, matches them all.
void add_library_symbols(const char *pattern_text, int from_tty, bool read_symbols) {
  const char *pattern_given = pattern_text && *pattern_text ? pattern_text : nullptr;
  if (should_print_symbol_loading(from_tty, false, false)) {
    if (pattern_given)
      stdout_printf_unpaged("Loading symbols for shared libraries: %s\n", pattern_given);
    else
      stdout_printf_unpaged("Loading symbols for shared libraries.\n");
  }
  program_space *ps = current_program_space();
  ++ps->solib_add_generation;
  std::unique_ptr<regex_matcher> pattern = compile_pattern(pattern_given);
  update_library_list(from_tty);

  // Each load leaves breakpoints alone, so that the single reset after the loop serves all
  // libraries.
  unsigned add_flags = ADD_DEFER_BREAKPOINT_RESET | (from_tty ? unsigned{ADD_VERBOSE} : 0u);
  bool any_matched = false, loaded = false;
  for (so_list *so = ps->so_list_head; so; so = so->next) {
    if (!name_matches(pattern.get(), so->host_name)) continue;
    any_matched = true;
    // Thread debugging looks up symbols in libpthread, so it is read even when symbols are not
    // wanted.
    if (!read_symbols && !std::strstr(so->host_name, "/libpthread")) continue;
    if (so->symbols_read) {
      if (pattern_given && (from_tty || zek_session.info_verbose))
        stdout_printf_unpaged("Symbols already loaded for %s\n", so->host_name);
    } else if (read_library_symbols(so, add_flags)) {
      loaded = true;
    }
  }
  if (loaded) reset_all_breakpoint_locations();
  if (from_tty && pattern_given && !any_matched)
    stdout_printf_unpaged("No loaded shared libraries match the pattern `%s'.\n", pattern_given);
  // Frames unwound before the new symbols were known may be wrong, so they are computed again.
  if (loaded) reinit_frame_cache();
}

void handle_library_event() {
  if (ops() && ops()->handle_library_event) ops()->handle_library_event();
  program_space *ps = current_program_space();
  // Cleared before the refresh, so that afterwards both lists describe this event alone.
  ps->added_libraries.clear();
  ps->deleted_library_names.clear();
  add_library_symbols(nullptr, 0, auto_solib_add);
}

// The head moves on before observers are told, so they no longer see the entry in the list.
// Objfiles stay behind; forget_shared_libraries purges them afterwards.
void clear_library_list() {
  program_space *ps = current_program_space();
  while (so_list *so = ps->so_list_head) {
    ps->so_list_head = so->next;
    zek::observers::events.solib_unloaded.notify(so);
    free_so_list_entry(so);
  }
  if (ops() && ops()->clear_list_data) ops()->clear_list_data();
}

// Entries go first, so none is left pointing at an objfile when the purge frees it.
void forget_shared_libraries() {
  clear_library_list();
  purge_shared_library_objfiles();
}

// Looks each library up again after a search setting has changed. One that resolves to the same
// file keeps its symbols, one that resolves elsewhere is mapped and read anew, and one that is
// gone loses its objfile.
void reload_library_list(int from_tty) {
  if (should_print_symbol_loading(from_tty, false, false))
    stdout_printf_unpaged("Loading symbols for shared libraries.\n");
  for (so_list *so = current_program_space()->so_list_head; so; so = so->next) {
    // Saved now because the reset below clears the flag, and the decision to read again depends on
    // it.
    bool was_read = so->symbols_read;
    // The search starts from the reported name, since host_name may hold the result of an earlier
    // search.
    std::string name = expand_tilde(so->reported_name);
    zek_vof_ref_ptr handle;
    try {
      handle = ops() && ops()->open_library_file ? ops()->open_library_file(name.c_str())
                                                 : zek_vof_ref_ptr();
    } catch (const zek_exception &ex) {
      // After an error the handle stays empty, so the library is treated as not found.
      report_exception(zek_stderr, ex);
    }
    const char *found = handle ? vof_file_name(handle.get()) : nullptr;
    bool renamed = found && file_name_compare(found, so->host_name) != 0;
    if ((!found && was_read) || renamed) {
      // The order matters: the reset clears the objfile pointer, after which the objfile could not
      // be released through this entry.
      drop_library_objfile(so);
      reset_so_list_entry(so);
    }
    if (found && (!was_read || renamed)) {
      try {
        if (!map_library_sections(so)) continue;
      } catch (const zek_exception &ex) {
        print_error_after("Error while mapping shared library sections:\n", ex);
        continue;
      }
      // Symbols that were read before are read again even with auto-solib-add off, so a library
      // loaded by hand is not lost when the path changes.
      if (auto_solib_add || was_read || std::strstr(so->host_name, "/libpthread"))
        read_library_symbols(so, from_tty ? unsigned{ADD_VERBOSE} : 0u);
    }
  }
  if (target_supplies_execution_current()) {
    if (ops() && ops()->clear_list_data) ops()->clear_list_data();
    solib_create_inferior_hook(from_tty);
  }
  // The loop above saw just the entries already listed; this call also picks up libraries reported
  // since.
  add_library_symbols(nullptr, 0, auto_solib_add);
  // Done even when nothing was loaded, as objfiles may have been dropped above.
  reset_all_breakpoint_locations();
  reinit_frame_cache();
}

// ---- Questions

bool library_contains_address(const so_list *so, uint64_t address) {
  // The end is exclusive: a section from 0x1000 to 0x1200 holds 0x11ff but not 0x1200. An unmapped
  // library has no sections and contains no address.
  for (const library_section &sec : so->sections)
    if (sec.addr <= address && address < sec.endaddr) return true;
  return false;
}

// The result points into the list entry, so it is valid only until that entry is freed or renamed.
const char *shared_library_name_at(program_space *pspace, uint64_t address) {
  for (so_list *so = pspace->so_list_head; so; so = so->next)
    if (library_contains_address(so, address)) return so->host_name;
  return nullptr;
}

so_list *program_space_libraries() { return current_program_space()->so_list_head; }

void solib_create_inferior_hook(int from_tty) {
  if (ops() && ops()->solib_create_inferior_hook) ops()->solib_create_inferior_hook(from_tty);
}

// Without operations, or without this one, the answer is false.
bool in_library_resolver_code(uint64_t pc) {
  return ops() && ops()->in_resolver_code && ops()->in_resolver_code(pc);
}

void update_library_breakpoints() {
  if (ops() && ops()->update_library_breakpoints) ops()->update_library_breakpoints();
}

bool library_keeps_data_in_core(uint64_t addr, uint64_t size) {
  return ops() && ops()->keeps_data_in_core && ops()->keeps_data_in_core(addr, size);
}

void _initialize_solib() {
  // A library's objfile may go with "symbol-file" or "remove-symbol-file";
  // no entry keeps a pointer to a freed objfile.
  zek::observers::events.free_objfile.add_observer([](objfile *of) {
    for (so_list *so = current_program_space()->so_list_head; so; so = so->next)
      if (so->objfile_of == of) so->objfile_of = nullptr;
  });
  cmd_list_element *c =
      add_top_command("sharedlibrary", class_files, sharedlibrary_command,
                      "Load shared object library symbols for files matching REGEXP.");
  set_command_completer(c, filename_completer);
  add_info_command("sharedlibrary", info_sharedlibrary_command,
                   "Status of loaded shared object libraries.");
  add_info_alias("dll", "sharedlibrary", 1);
  add_top_command("nosharedlibrary", class_files, nosharedlibrary_command,
                  "Unload all shared object library symbols.");
  add_setshow_boolean_setting(
      "auto-solib-add", class_support, &auto_solib_add,
      "Set autoloading of shared library symbols.", "Show autoloading of shared library symbols.",
      "If \"on\", symbols from all shared object libraries will be loaded\nautomatically when "
      "the inferior begins execution, when the dynamic linker\ninforms zek that a new library "
      "has been loaded, or when attaching to the\ninferior.  Otherwise, symbols must be loaded "
      "manually, using `sharedlibrary'.",
      nullptr, show_auto_solib_add, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_optional_filename_setting(
      "sysroot", class_support, &sysroot_staging, "Set an alternate system root.",
      "Show the current system root.",
      "The system root is used to load absolute shared library symbol files.\nFor other "
      "(relative) files, you can add directories using\n`set solib-search-path'.",
      set_sysroot, show_sysroot, &cli_lists.setlist, &cli_lists.showlist);
  // The old name is registered twice because set and show keep separate command lists.
  add_alias_of("solib-absolute-prefix", "sysroot", class_support, 0, &cli_lists.setlist);
  add_alias_of("solib-absolute-prefix", "sysroot", class_support, 0, &cli_lists.showlist);
  add_setshow_optional_filename_setting(
      "solib-search-path", class_support, &solib_search_path,
      "Set the search path for loading non-absolute shared library symbol files.",
      "Show the search path for loading non-absolute shared library symbol files.",
      "This takes precedence over the environment variables PATH and LD_LIBRARY_PATH.",
      set_solib_search_path, show_solib_search_path, &cli_lists.setlist, &cli_lists.showlist);
}

namespace {

// A program space going away forgets its shared libraries and frees its
// object files.
class program_space_symbols final : public program_space_symbols_interface {
 public:
  // The leading "::" selects the free function; without it the member would call itself without
  // end.
  void forget_shared_libraries() override { ::forget_shared_libraries(); }
  void free_all_objfiles() override { ::free_all_objfiles(); }
};

}  // namespace

void _install_solib() {
  // Static, so that the object outlives this call and the installed reference stays valid.
  static program_space_symbols answers;
  install_hooks<program_space_symbols_interface>(answers);
  register_session_snapshot(auto_solib_add);
  register_session_text_snapshot(sysroot_staging);
  register_session_text_snapshot(solib_search_path);
}

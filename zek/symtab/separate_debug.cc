// Separate debug files by debug link: the ordered candidate walk over the
// file's own directory, its .debug subdirectory and each debug-file
// directory (also below the system root), the CRC acceptance test, and the
// "debug-file-directory" and "debug separate-debug-file" settings.
#include "zek/support/session_reset.h"
#include "zek/symtab/separate_debug.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "libmoru/strutil.h"
#include "vof/debug.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// Finds the file that holds a binary's debug information from the name and CRC the binary records.
// find_debuglink_file reads that link, takes the directory from the objfile's name and passes both
// to search_debuglink_file, which builds candidate paths in a fixed order and returns the first
// one debug_file_matches accepts. An empty string means that nothing was found. The global
// directories come from the session's setting, which the set command's hook fills from a staging
// variable.
bool separate_debug_file_debug = false;

namespace {

// The settings code stores its value here; the search reads the session's string, which
// set_debug_file_directory copies from this.
char *debug_file_directory_staging = nullptr;

// The format must take exactly one string, as text is its sole argument. The flush lets "Trying"
// show before a slow open or CRC pass.
void trace(const char *fmt, const char *text) {
  if (!separate_debug_file_debug) return;
  printf_unpaged(zek_stdout, fmt, text);
  zek_stdout->flush_output();
}

// Falls back to the path as given when it cannot be resolved, so the result is usable either way.
std::string real_path_of(const char *path) {
  std::unique_ptr<char, decltype(&std::free)> real(resolve_real_path(path), std::free);
  return real ? real.get() : path;
}

void set_debug_file_directory(const char *, int, cmd_list_element *) {
  // A null staging pointer becomes the empty string, since a std::string cannot be assigned from
  // null.
  zek_session.debug_file_directory =
      debug_file_directory_staging ? debug_file_directory_staging : "";
}

void show_debug_file_directory(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, "The directory where separate debug symbols are searched for is \"%s\".\n",
               zek_session.debug_file_directory.c_str());
}

}  // namespace

std::vector<std::string> debug_file_directories() {
  std::vector<std::string> out;
  const std::string &list = zek_session.debug_file_directory;
  // The loop ends after a piece is stored, so the last one is kept and the result has at least one
  // element: "/a::/b" gives "/a", "" and "/b", and an empty setting gives one empty piece.
  for (size_t start = 0;;) {
    size_t colon = list.find(':', start);
    out.push_back(list.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return out;
}

// The tests run from cheap to costly: name, file type, inode, then a CRC over the file's contents.
// A candidate is accepted by CRC alone.
bool debug_file_matches(const std::string &path, uint32_t crc, objfile *of) {
  // A link may name the very file that carries it, and a binary is not its own separate debug
  // file.
  if (file_name_compare(path.c_str(), objfile_name(of)) == 0) return false;
  trace("  Trying %s...", path.c_str());
  // The name comes from the file's own bytes: only a regular file is
  // opened, so that a link to a FIFO or device cannot stall the search.
  struct stat candidate_st;
  if (stat(path.c_str(), &candidate_st) != 0 || !S_ISREG(candidate_st.st_mode)) {
    trace("%s", " no, unable to open.\n");
    return false;
  }
  zek_vof_ref_ptr handle(zek_vof_open(path.c_str(), nullptr, -1));
  if (!handle) {
    trace("%s", " no, unable to open.\n");
    return false;
  }
  bool known_different = false;
  const vof_handle_data *own = of->ovof ? zek_vof_data(of->ovof) : nullptr;
  // An inode of zero on either side means identity cannot be told this way; the comparison of CRCs
  // further down then decides.
  if (candidate_st.st_ino != 0 && own && own->inode != 0) {
    if (own->device == static_cast<uint64_t>(candidate_st.st_dev) &&
        own->inode == static_cast<uint64_t>(candidate_st.st_ino)) {
      trace("%s", " no, same file as the objfile.\n");
      return false;
    }
    // Two distinct inodes settle the matter, which spares reading the whole objfile for its own
    // CRC after a mismatch.
    known_different = true;
  }
  uint32_t file_crc = 0;
  if (!zek_vof_file_crc(handle.get(), &file_crc)) {
    trace("%s", " no, error computing CRC.\n");
    return false;
  }
  if (file_crc == crc) {
    trace("%s", " yes!\n");
    return true;
  }
  // With identity still open, the objfile's own CRC is compared with the candidate's. Equal values
  // suggest the same file under another name, and then no warning is given.
  if (!known_different) {
    uint32_t own_crc = 0;
    if (!of->ovof || !zek_vof_file_crc(of->ovof, &own_crc)) {
      trace("%s", " no, error computing CRC.\n");
      return false;
    }
    known_different = own_crc != file_crc;
  }
  if (known_different)
    report_warning("the debug information found in \"%s\" does not match \"%s\" (CRC mismatch).\n",
                   path.c_str(), objfile_name(of));
  trace("%s", " no, CRC doesn't match.\n");
  return false;
}

// The directory must be empty or end in a slash, because names are appended to it directly. For
// "/usr/bin/", link "ls.debug" and global directory "/dbg" the tries are "/usr/bin/ls.debug",
// "/usr/bin/.debug/ls.debug" and "/dbg//usr/bin/ls.debug". A null canon_dir leaves out the tries
// below the system root.
std::string search_debuglink_file(const std::string &dir, const char *canon_dir,
                                  const std::string &debuglink, uint32_t crc, objfile *of) {
  if (separate_debug_file_debug) {
    printf_unpaged(zek_stdout, "\nLooking for separate debug info (debug link) for %s\n",
                   objfile_name(of));
    zek_stdout->flush_output();
  }
  auto accept = [&](const std::string &candidate) {
    return debug_file_matches(candidate, crc, of);
  };
  std::string candidate = dir + debuglink;
  if (accept(candidate)) return candidate;
  candidate = dir + ".debug/" + debuglink;
  if (accept(candidate)) return candidate;

  // The prefix has to lead the whole path, so it is cut from the directory and put back ahead of
  // the global one: "target:/usr/bin/" is searched under "target:/dbg//usr/bin/".
  const char *prefix = is_target_filename(dir.c_str()) ? "target:" : "";
  std::string dir_without_prefix = dir.substr(std::strlen(prefix));
  // The part of the canonical directory below the system root, if any.
  const char *below = nullptr;
  std::string sysroot_real;
  if (canon_dir) {
    sysroot_real = real_path_of(zek_session.zek_sysroot.c_str());
    below = path_below(sysroot_real.c_str(), canon_dir);
  }
  for (const std::string &d : debug_file_directories()) {
    candidate = prefix + d + "/" + dir_without_prefix + debuglink;
    if (accept(candidate)) return candidate;
    // With system root "/sr" and "usr/bin" below it, directory "/dbg" adds "/dbg/usr/bin/" and
    // then "/sr/dbg/usr/bin/".
    if (below) {
      candidate = prefix + d + "/" + below + "/" + debuglink;
      if (accept(candidate)) return candidate;
      candidate = prefix + zek_session.zek_sysroot + d + "/" + below + "/" + debuglink;
      if (accept(candidate)) return candidate;
    }
  }
  return "";
}

std::string find_debuglink_file(objfile *of) {
  if (!of->ovof) return "";
  uint32_t crc = 0;
  std::unique_ptr<char, decltype(&std::free)> link(vof_get_debuglink_info(of->ovof, &crc),
                                                   std::free);
  if (!link) return "";
  std::string name = objfile_name(of);
  size_t slash = name.rfind('/');
  // The slash is kept for the search to append to: "/usr/bin/ls" gives "/usr/bin/", and a bare
  // name gives an empty directory.
  std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  std::string canon_dir = real_path_of(dir.c_str());
  std::string found = search_debuglink_file(dir, canon_dir.c_str(), link.get(), crc, of);
  if (found.empty()) {
    // A file reached through a symbolic link is searched again beside its
    // target.
    std::string real_name = real_path_of(name.c_str());
    if (real_name != name) {
      size_t real_slash = real_name.rfind('/');
      std::string real_dir =
          real_slash == std::string::npos ? "" : real_name.substr(0, real_slash + 1);
      // A link to a file in the same directory would only repeat the candidates already refused.
      if (real_dir != dir) {
        std::string real_canon = real_path_of(real_dir.c_str());
        found = search_debuglink_file(real_dir, real_canon.c_str(), link.get(), crc, of);
      }
    }
  }
  return found;
}

void _initialize_separate_debug() {
  add_setshow_optional_filename_setting(
      "debug-file-directory", class_support, &debug_file_directory_staging,
      "Set the directories where separate debug symbols are searched for.",
      "Show the directories where separate debug symbols are searched for.",
      "Separate debug symbols are first searched for in the same\ndirectory as the binary, then "
      "in the `.debug' subdirectory,\nand lastly at the path of the directory of the binary "
      "with\neach global debug-file-directory component prepended.",
      set_debug_file_directory, show_debug_file_directory, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "separate-debug-file", class_none, &separate_debug_file_debug,
      "Set printing of separate debug info file search debug.",
      "Show printing of separate debug info file search debug.",
      "When on, ZEK prints the searched locations while looking for separate debug info files.",
      nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_separate_debug() {
  register_session_snapshot(separate_debug_file_debug);
  register_session_text_snapshot(debug_file_directory_staging);
}

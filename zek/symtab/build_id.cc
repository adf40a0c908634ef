// Files by build identifier: <dir>/.build-id/xx/rest<suffix> under each
// debug-file directory, first as named and then below the system root;
// a candidate counts only when it carries the same identifier.
#include "zek/symtab/build_id.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "libmoru/strutil.h"
#include "vof/debug.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/support/pager.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/separate_debug.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

// Finds files through the build-id trees of the debug-file directories. A lookup turns the
// identifier bytes into a file name, tries it as it stands and then under the sysroot, and accepts
// a file after its own identifier has been read and compared. The first match is returned as an
// open handle, or as a plain name for a separate debug file, and an empty result means that
// nothing was found.
void trace(const char *fmt, const char *text = "") {
  if (!separate_debug_file_debug) return;
  printf_unpaged(zek_stdout, fmt, text);
  zek_stdout->flush_output();
}

zek_vof_ref_ptr try_build_id_file(const std::string &name, size_t length, const uint8_t *bytes) {
  trace("  Trying %s...", name.c_str());
  struct stat st;
  // Only a regular file is opened: the name is built from file bytes.
  if (access(name.c_str(), F_OK) != 0 || stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    trace(" no, unable to compute real path\n");
    return {};
  }
  // Links are resolved before opening; if that gives null, the name is opened as built. The
  // resolved name is malloc memory, hence std::free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> real(resolve_real_path(name.c_str()), std::free);
  zek_vof_ref_ptr handle(zek_vof_open(real ? real.get() : name.c_str(), nullptr, -1));
  if (!handle) {
    trace(" no, unable to open.\n");
    return {};
  }
  if (!build_id_matches(handle.get(), length, bytes)) {
    trace(" no, build-id does not match.\n");
    return {};
  }
  trace(" yes!\n");
  return handle;
}

}  // namespace

const vof_build_id *object_build_id(vof *handle) {
  if (!handle) return nullptr;
  // Other formats, such as archives, count as having no identifier.
  if (!vof_test_format(handle, vof_object) && !vof_test_format(handle, vof_core)) return nullptr;
  return vof_read_build_id(handle);
}

bool build_id_matches(vof *handle, size_t length, const uint8_t *bytes) {
  const vof_build_id *id = object_build_id(handle);
  if (!id) {
    report_warning("File \"%s\" has no build-id, file skipped", vof_file_name(handle));
    return false;
  }
  // Sizes are compared first, so memcmp does not read past the shorter identifier. A 16-byte
  // prefix of a 20-byte identifier is a mismatch.
  if (id->size != length || (length && std::memcmp(id->data, bytes, length) != 0)) {
    report_warning("File \"%s\" has a different build-id, file skipped", vof_file_name(handle));
    return false;
  }
  return true;
}

std::string build_id_link_name(const std::string &dir, size_t length, const uint8_t *bytes,
                               const char *suffix) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string name = dir + "/.build-id/";
  // The first byte names the directory and the rest the file: bytes ab cd ef with suffix .debug
  // give .build-id/ab/cdef.debug. The high half of each byte is written first.
  for (size_t i = 0; i < length; ++i) {
    name += hex[bytes[i] >> 4];
    name += hex[bytes[i] & 15];
    if (i == 0) name += '/';
  }
  return name + suffix;
}

zek_vof_ref_ptr open_by_build_id(size_t length, const uint8_t *bytes, const char *suffix) {
  for (const std::string &dir : debug_file_directories()) {
    std::string link = build_id_link_name(dir, length, bytes, suffix);
    if (zek_vof_ref_ptr found = try_build_id_file(link, length, bytes)) return found;
    // Both places are tried for one directory before the next directory. A sysroot of "target:" is
    // no path prefix on the host, so it is skipped.
    if (zek_session.zek_sysroot != "target:")
      if (zek_vof_ref_ptr found = try_build_id_file(zek_session.zek_sysroot + link, length, bytes))
        return found;
  }
  return {};
}

zek_vof_ref_ptr debug_file_by_build_id(size_t length, const uint8_t *bytes) {
  return open_by_build_id(length, bytes, ".debug");
}

zek_vof_ref_ptr executable_by_build_id(size_t length, const uint8_t *bytes) {
  return open_by_build_id(length, bytes, "");
}

std::string separate_debug_file_by_build_id(objfile *of) {
  const vof_build_id *id = object_build_id(of->ovof);
  if (!id) return "";
  if (separate_debug_file_debug) {
    printf_unpaged(zek_stdout, "\nLooking for separate debug info (build-id) for %s\n",
                   objfile_name(of));
    zek_stdout->flush_output();
  }
  zek_vof_ref_ptr found = debug_file_by_build_id(static_cast<size_t>(id->size), id->data);
  if (!found) return "";
  // The search can lead back to the objfile itself, which carries the same identifier and so
  // passes the check.
  if (file_name_compare(vof_file_name(found.get()), objfile_name(of)) == 0) {
    // A stripped debug file would otherwise be loaded again and again.
    report_warning("\"%s\": separate debug info file has no debug info", objfile_name(of));
    return "";
  }
  // The name is copied into the result before found lets go of the handle.
  return vof_file_name(found.get());
}

zek_vof_ref_ptr read_mini_debug_info(objfile *of) {
  // Warns when the section is there; the result is empty either way.
  if (of->ovof && vof_section_by_name(of->ovof, ".gnu_debugdata"))
    report_warning(
        "Cannot parse .gnu_debugdata section; LZMA support was disabled at compile time");
  return {};
}

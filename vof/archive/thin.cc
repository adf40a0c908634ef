// Thin archives: where a member's file lies relative to the archive, the
// relative paths recorded when writing one, opening member files, and the
// bound on archives that name archives.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "libmoru/strutil.h"
#include "vof/archive/libarchive.h"

namespace {

// Translates between the paths a thin archive records and the files they refer to, and opens those
// files. _vof_thin_member_path goes from a recorded name to a usable path by prepending the
// archive's directory, while _vof_relative_member_path goes the other way for the table builder.
// An opened member points back to its archive through containing_archive, and
// _vof_thin_nesting_allowed follows that chain outward to stop cycles and excessive depth.
struct free_text {
  void operator()(char *text) const { free(text); }
};
using owned_text = std::unique_ptr<char, free_text>;

// Length of the leading component of `text` including its "/", or 0 when
// no "/" follows.
size_t component_length(const char *text) {
  const char *slash = strchr(text, '/');
  return slash ? static_cast<size_t>(slash - text) + 1 : 0;
}

}  // namespace

const char *_vof_thin_member_path(vof *archive, const char *name) {
  const char *archive_name = archive->file_name;
  const char *slash = archive_name ? strrchr(archive_name, '/') : nullptr;
  // With no directory part the caller's own pointer comes back, not a copy; otherwise the result
  // lives in the archive's arena. For "out/lib.a" and "obj/a.o" it is "out/obj/a.o".
  if (!slash) return name;
  size_t directory = static_cast<size_t>(slash - archive_name) + 1;
  size_t name_length = strlen(name);
  auto *path = static_cast<char *>(vof_arena_alloc(archive, directory + name_length + 1));
  if (!path) return nullptr;
  memcpy(path, archive_name, directory);
  memcpy(path + directory, name, name_length + 1);
  return path;
}

vof *_vof_open_thin_member_file(const char *name, vof *archive) {
  // A null target leaves the format open when the archive's own vector was only a default.
  const char *target = archive->vector_defaulted ? nullptr : vof_vector_name(archive);
  vof *member = vof_open_for_reading(name, target);
  if (!member) return nullptr;
  member->lto_output_file = archive->lto_output_file;
  member->exports_hidden = archive->exports_hidden;
  member->containing_archive = archive;
  return member;
}

bool _vof_thin_nesting_allowed(vof *archive, const char *name, bool nested_archive) {
  unsigned depth = 0;
  for (const vof *outer = archive; outer; outer = outer->containing_archive) {
    // The innermost archive counts as 1, so a chain as long as the limit is already refused. The
    // name test catches a cycle earlier.
    if (++depth >= THIN_NESTING_LIMIT ||
        (nested_archive && outer->file_name && file_name_compare(outer->file_name, name) == 0)) {
      vof_set_error(vof_error_malformed_archive);
      return false;
    }
  }
  return true;
}

const char *_vof_relative_member_path(const char *path, const char *reference) {
  static std::string result;
  owned_text real_path(realpath_copy(path));
  owned_text real_reference(realpath_copy(reference));
  const char *p = real_path ? real_path.get() : path;
  const char *r = real_reference ? real_reference.get() : reference;
  const char *reference_start = r;

  for (;;) {
    size_t length = component_length(p);
    // A final component has no "/" and yields 0, so the file name itself is never stripped.
    // "/w/obj/a.o" against "/w/out/lib.a" leaves "obj/a.o" and "out/lib.a", hence "../obj/a.o".
    if (length == 0 || length != component_length(r) || file_name_compare_prefix(p, r, length) != 0)
      break;
    p += length;
    r += length;
  }

  unsigned up = 0, down = 0;
  for (const char *s = r; *s; ++s) {
    if (*s != '/') continue;
    if (s - reference_start >= 2 && s[-1] == '.' && s[-2] == '.')
      ++down;
    else
      ++up;
  }

  result.clear();
  for (unsigned i = 0; i < up; ++i) result += "../";
  // Undoing a ".." in the reference means naming the directory it left. With working directory
  // "/w/obj", path "a.o" and an unresolved reference "../lib.a", the result is "obj/a.o".
  if (down > 0) {
    const char *cwd = current_working_directory();
    std::string directory = cwd ? cwd : "";
    size_t start = directory.size();
    for (unsigned i = 0; i < down && start > 0; ++i) {
      size_t slash = directory.rfind('/', start - 1);
      start = slash == std::string::npos ? 0 : slash;
    }
    if (start < directory.size() && directory[start] == '/') ++start;
    result += directory.substr(start);
    result += '/';
  }
  result += p;
  return result.c_str();
}

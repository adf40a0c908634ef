// The "target-file-system-kind" setting and the readings of target file
// names that follow from it; the shared-library search asks here how to
// split the names the target reports.
#include "zek/arch/target_filesystem.h"

#include "libmoru/strutil.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"

const char file_system_kind_auto[] = "auto";
const char file_system_kind_unix[] = "unix";
const char file_system_kind_dos_based[] = "dos-based";

namespace {

const char *const file_system_kind_names[] = {file_system_kind_auto, file_system_kind_unix,
                                              file_system_kind_dos_based, nullptr};

// The setting's value: one of the three names above, compared by identity.
const char *&target_file_system_kind() {
  static const char *kind = file_system_kind_auto;
  return kind;
}

void show_target_file_system_kind(ui_file *file, int, cmd_list_element *, const char *value) {
  if (target_file_system_kind() == file_system_kind_auto)
    printf_paged(file,
                 "The assumed file system kind for target reported file names is \"%s\" "
                 "(currently \"%s\").\n",
                 value, effective_target_file_system_kind());
  else
    printf_paged(file, "The assumed file system kind for target reported file names is \"%s\".\n",
                 value);
}

}  // namespace

const char *effective_target_file_system_kind() {
  const char *kind = target_file_system_kind();
  if (kind != file_system_kind_auto) return kind;
  zekarch *arch = target_zekarch();
  return arch != nullptr && zekarch_has_dos_based_file_system(arch) ? file_system_kind_dos_based
                                                                    : file_system_kind_unix;
}

const char *target_path_basename(const char *kind, const char *name) {
  return kind == file_system_kind_dos_based ? path_basename_dos(name) : path_basename_unix(name);
}

void _initialize_target_file_system_kind() {
  add_setshow_enum_setting(
      "target-file-system-kind", class_files, file_system_kind_names, &target_file_system_kind(),
      "Set assumed file system kind for target reported file names.",
      "Show assumed file system kind for target reported file names.",
      "If `unix', target file names (e.g., loaded shared library file names)\nstarting the "
      "forward slash (`/') character are considered absolute,\nand the directory separator "
      "character is the forward slash (`/').  If\n`dos-based', target file names starting with "
      "a drive letter followed\nby a colon (e.g., `c:'), are also considered absolute, and "
      "the\nbackslash (`\\') is also considered a directory separator.  Set to\n`auto' (which "
      "is the default), to let ZEK decide, based on its\nknowledge of the target operating "
      "system.",
      nullptr, show_target_file_system_kind, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_target_filesystem() {
  register_session_reset([] { target_file_system_kind() = file_system_kind_auto; });
}

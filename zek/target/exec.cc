// The "write" setting of the executable target, which start-up sets from the
// write option, and the opening of executable and core files as far as it
// goes without the executable and core targets.
#include "zek/target/exec.h"

#include <sys/stat.h>

#include "vof/vof.h"
#include "zek/cli/cli_cmds.h"
#include "zek/infrun/progspace.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/host.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

bool write_files = false;

namespace {

void show_write_files(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Writing into executable and core files is %s.\n", value);
}

// The file must be there before anything else is said about it.
void require_file(const char *name) {
  struct stat st;
  if (stat(name, &st) != 0) raise_errno_error(name);
}

}  // namespace

// Until the executable target exists, attaching a file checks that it is an
// object file and records its name in the program space; its sections are
// not yet readable as target memory.
void exec_file_attach(const char *name, int) {
  require_file(name);
  zek_vof_ref_ptr handle(zek_vof_open(name, nullptr, -1));
  if (!handle)
    raise_error("\"%s\": could not open as an executable file: %s", name,
                vof_error_text(vof_last_error()));
  if (!vof_test_format(handle.get(), vof_object))
    raise_error("\"%s\": not in executable format: %s", name, vof_error_text(vof_last_error()));
  current_program_space()->exec_filename = zek_abspath(name);
}

void core_file_command(const char *name, int) {
  require_file(name);
  raise_error("\"%s\": could not open as a core file: not supported.", name);
}

void _initialize_exec() {
  add_setshow_boolean_setting("write", class_support, &write_files,
                              "Set writing into executable and core files.",
                              "Show writing into executable and core files.", nullptr, nullptr,
                              show_write_files, &setlist, &showlist);
}

// The "write" setting of the executable target; start-up sets it from the
// write option.
#include "zek/target/exec.h"

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"

bool write_files = false;

namespace {

void show_write_files(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Writing into executable and core files is %s.\n", value);
}

}  // namespace

void _initialize_exec() {
  add_setshow_boolean_setting("write", class_support, &write_files,
                              "Set writing into executable and core files.",
                              "Show writing into executable and core files.", nullptr, nullptr,
                              show_write_files, &setlist, &showlist);
}

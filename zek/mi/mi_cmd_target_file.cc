// Copying files to and from the target and deleting them there, through
// the remote protocol's file operations.
#include "zek/api/execution.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zeksupport/errors.h"

namespace {

// The positional arguments after an empty option table.
char **file_arguments(const char *prefix, int argc, char **argv, int wanted, const char *usage) {
  static const mi_option none[] = {{nullptr, 0, 0}};
  int oind = 0;
  char *oarg = nullptr;
  while (mi_getopt_strict(prefix, argc, argv, none, &oind, &oarg) >= 0) {
  }
  if (argc - oind != wanted) raise_error("%s: Usage: %s", prefix, usage);
  return argv + oind;
}

}  // namespace

void mi_target_file_get_handler(const char *, char **argv, int argc) {
  char **names = file_arguments("-target-file-get", argc, argv, 2, "REMOTE_FILE LOCAL_FILE");
  copy_file_from_target(names[0], names[1]);
}

void mi_target_file_put_handler(const char *, char **argv, int argc) {
  char **names = file_arguments("-target-file-put", argc, argv, 2, "LOCAL_FILE REMOTE_FILE");
  copy_file_to_target(names[0], names[1]);
}

void mi_target_file_delete_handler(const char *, char **argv, int argc) {
  char **names = file_arguments("-target-file-delete", argc, argv, 1, "REMOTE_FILE");
  delete_file_on_target(names[0]);
}

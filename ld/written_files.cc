// The files a link writes go to temporaries beside their targets: the
// target is replaced by a rename once the link has succeeded, and the
// temporaries are removed when it fails, whatever stopped it.
#include "ld/written_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/search.h"
#include "libmoru/alloc.h"
#include "libmoru/owned_state_make.h"
#include "libmoru/signal_cleanup.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/target.h"

namespace {

bool exists_as_other_than_regular(const char *name) {
  struct stat status;
  return stat(name, &status) == 0 && !S_ISREG(status.st_mode);
}

// Creates an empty temporary in NAME's directory with the mode a new file
// would get, remembered for the signal handler; false with errno set when
// it cannot be made.
bool make_temporary_beside(const char *name, std::string *temporary) {
  std::string path = name;
  size_t slash = path.rfind('/');
  *temporary =
      (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "ldXXXXXX";
  int descriptor = make_pending_temporary(temporary->data());
  if (descriptor < 0) return false;
  mode_t mask = umask(0);
  umask(mask);
  if (fchmod(descriptor, 0666 & ~mask) != 0 || close(descriptor) != 0) {
    int saved = errno;
    remove_pending_path(temporary->c_str());
    errno = saved;
    return false;
  }
  return true;
}

}  // namespace

const char *begin_written_file(const char *name, const char *role) {
  link_run &link = the_link();
  refuse_inputs_as_written(name, role);
  if (exists_as_other_than_regular(name)) {
    link.written_files->push_back({name, name, false});
    return link.written_files->back().temporary.c_str();
  }
  std::string temporary;
  if (!make_temporary_beside(name, &temporary)) {
    vof_set_error(vof_error_system_call);
    ld_report("%P%F: cannot open %s file %s: %E\n", role, name);
  }
  link.written_files->push_back({name, temporary, true});
  return link.written_files->back().temporary.c_str();
}

namespace {

// The record of the temporary standing for NAME, the latest one.
const written_file *written_file_for(const char *name) {
  for (auto it = the_link().written_files->rbegin(); it != the_link().written_files->rend(); ++it)
    if (it->target == name) return &*it;
  return nullptr;
}

char *copy_text(const std::string &text) {
  char *copy = static_cast<char *>(std::malloc(text.size() + 1));
  if (copy == nullptr) report_out_of_memory(text.size() + 1);
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

const char *written_path(const char *name) {
  const written_file *file = written_file_for(name);
  return file != nullptr ? file->temporary.c_str() : name;
}

vof *open_written_output(const char *name, const char *target) {
  const char *path = begin_written_file(name, "output");
  vof *output = vof_openw(path, target);
  if (output == nullptr || std::strcmp(path, name) == 0) return output;
  // The library reopens a file it closed to save descriptors by its name,
  // which is now the target's: this one it must keep open.
  output->cache_managed = 0;
  vof_replace_file_name(output, copy_text(name));
  return output;
}

bool close_written_output(vof *output) {
  // Written out under the target's name; closed under the temporary's, so
  // that what closing does by name (execute permission, removing a file
  // whose writing failed) happens to the temporary.  An output that could
  // not be written out is closed all the same.
  bool written = (output->direction & write_direction) == 0 || output->vector == nullptr ||
                 output->vector->op_write_out[output->format](output);
  vof_error_code error = vof_last_error();
  int error_number = errno;
  const written_file *file = written_file_for(vof_file_name(output));
  if (file != nullptr && file->temporary != file->target)
    vof_replace_file_name(output, copy_text(file->temporary));
  bool closed = vof_close_without_writing(output);
  if (written) return closed;
  vof_set_error(error);
  errno = error_number;
  return false;
}

namespace {

// Puts the temporary in the place of a target that is there by exchanging
// their names, then removes the old file under the temporary's name: a
// rename over a file makes some file systems (ext4) write the new one out
// before the rename returns.  False, with nothing changed, when the target
// is not there or the system cannot exchange names.
bool exchange_into_place(const written_file &file) {
#ifdef RENAME_EXCHANGE
  if (renameat2(AT_FDCWD, file.temporary.c_str(), AT_FDCWD, file.target.c_str(), RENAME_EXCHANGE) !=
      0)
    return false;
  remove_pending_path(file.temporary.c_str());
  return true;
#else
  (void)file;
  return false;
#endif
}

}  // namespace

void commit_written_files() {
  for (written_file &file : *the_link().written_files) {
    if (!file.pending) continue;
    if (exchange_into_place(file)) {
      file.pending = false;
      continue;
    }
    if (rename(file.temporary.c_str(), file.target.c_str()) != 0) {
      vof_set_error(vof_error_system_call);
      ld_report("%P%F: cannot rename %s to %s: %E\n", file.temporary.c_str(), file.target.c_str());
    }
    forget_pending_path(file.temporary.c_str());
    file.pending = false;
  }
}

void discard_written_file(const char *path) {
  for (written_file &file : *the_link().written_files) {
    if (!file.pending || file.temporary != path) continue;
    remove_pending_path(file.temporary.c_str());
    file.pending = false;
  }
}

void discard_written_files() {
  for (written_file &file : *the_link().written_files) {
    if (!file.pending) continue;
    remove_pending_path(file.temporary.c_str());
    file.pending = false;
  }
  the_link().written_files->clear();
}

template struct state_deleter<written_file_list>;
template owned_state<written_file_list> make_state<written_file_list>();

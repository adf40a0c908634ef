// The files a link writes go to temporaries beside their targets: the
// target is replaced by a rename once the link has succeeded, and the
// temporaries are removed when it fails, whatever stopped it.
#include "ld/written_files.h"

#include <fcntl.h>
#include <signal.h>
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
#include "vof/vof.h"

namespace {

bool exists_as_other_than_regular(const char *name) {
  struct stat status;
  return stat(name, &status) == 0 && !S_ISREG(status.st_mode);
}

// Creates an empty temporary in NAME's directory with the mode a new file
// would get; false with errno set when it cannot be made.
bool make_temporary_beside(const char *name, std::string *temporary) {
  std::string path = name;
  size_t slash = path.rfind('/');
  *temporary =
      (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "ldXXXXXX";
  int descriptor = mkstemp(temporary->data());
  if (descriptor < 0) return false;
  mode_t mask = umask(0);
  umask(mask);
  if (fchmod(descriptor, 0666 & ~mask) != 0 || close(descriptor) != 0) {
    int saved = errno;
    unlink(temporary->c_str());
    errno = saved;
    return false;
  }
  return true;
}

// Copies of the temporaries not yet renamed nor removed, for the handler
// of the signals that end a link from outside: it may only read a fixed
// array.
constexpr int max_pending_paths = 64;
char *volatile pending_paths[max_pending_paths];

void forget_pending_path(const char *path) {
  for (char *volatile &slot : pending_paths)
    if (char *copy = slot; copy != nullptr && std::strcmp(copy, path) == 0) {
      slot = nullptr;
      std::free(copy);
    }
}

// The signals that end a link from outside.
sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, sig);
  return set;
}

extern "C" void remove_temporaries_and_end(int sig) {
  for (char *volatile &slot : pending_paths)
    if (const char *path = slot) unlink(path);
  signal(sig, SIG_DFL);
  raise(sig);
}

// A Ctrl-C, a hang-up or a kill stops the link as the user asked, and its
// temporaries go with it.  A signal ignored at start stays ignored.
void remove_temporaries_on_signals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_temporaries_and_end;
    action.sa_mask = ending_signals();
    sigaction(sig, &action, nullptr);
  }
}

// Holds those signals back while a temporary is made and remembered, so
// that none can end the link between the two.
class ending_signals_held {
 public:
  ending_signals_held() {
    remove_temporaries_on_signals();
    const sigset_t held = ending_signals();
    sigprocmask(SIG_BLOCK, &held, &saved_);
  }
  ~ending_signals_held() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  ending_signals_held(const ending_signals_held &) = delete;
  ending_signals_held &operator=(const ending_signals_held &) = delete;

 private:
  sigset_t saved_;
};

void remember_pending_path(const char *path) {
  for (char *volatile &slot : pending_paths)
    if (slot == nullptr) {
      slot = strdup(path);
      return;
    }
}

}  // namespace

const char *begin_written_file(const char *name, const char *role) {
  link_run &link = the_link();
  refuse_inputs_as_written(name, role);
  if (exists_as_other_than_regular(name)) {
    link.written_files.push_back({name, name, false});
    return link.written_files.back().temporary.c_str();
  }
  ending_signals_held held;
  std::string temporary;
  if (!make_temporary_beside(name, &temporary)) {
    vof_set_error(vof_error_system_call);
    ld_report("%P%F: cannot open %s file %s: %E\n", role, name);
  }
  link.written_files.push_back({name, temporary, true});
  remember_pending_path(link.written_files.back().temporary.c_str());
  return link.written_files.back().temporary.c_str();
}

namespace {

// The record of the temporary standing for NAME, the latest one.
const written_file *written_file_for(const char *name) {
  for (auto it = the_link().written_files.rbegin(); it != the_link().written_files.rend(); ++it)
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

void commit_written_files() {
  for (written_file &file : the_link().written_files) {
    if (!file.pending) continue;
    if (rename(file.temporary.c_str(), file.target.c_str()) != 0) {
      vof_set_error(vof_error_system_call);
      ld_report("%P%F: cannot rename %s to %s: %E\n", file.temporary.c_str(), file.target.c_str());
    }
    forget_pending_path(file.temporary.c_str());
    file.pending = false;
  }
}

void discard_written_file(const char *path) {
  for (written_file &file : the_link().written_files) {
    if (!file.pending || file.temporary != path) continue;
    unlink(file.temporary.c_str());
    forget_pending_path(file.temporary.c_str());
    file.pending = false;
  }
}

void discard_written_files() {
  for (written_file &file : the_link().written_files) {
    if (file.pending) unlink(file.temporary.c_str());
    forget_pending_path(file.temporary.c_str());
    file.pending = false;
  }
  the_link().written_files.clear();
}

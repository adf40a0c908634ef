// Outputs go to a temporary beside the target, renamed over it only when
// the run succeeds; until then a failed or refused run leaves the user's
// files as they were.  The check against the inputs comes at the rename,
// once every file the run reads (includes, .incbin data, the sources a
// listing shows) is known.  A signal that ends the run removes the
// temporaries too.
#include "assembler/output_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "assembler/input.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "libmoru/signal_cleanup.h"

namespace {

struct pending_output {
  std::string target;     // as named by the user
  std::string final;      // the file replaced (a symbolic link followed)
  std::string temporary;  // empty: written in place
};
}  // namespace

struct output_files_state {
  std::vector<pending_output> pending;
};

namespace {

output_files_state &run_state() { return *as_run().output_files; }

pending_output *find_pending(const std::string &target) {
  for (pending_output &p : run_state().pending)
    if (p.target == target) return &p;
  return nullptr;
}

void forget(const std::string &target) {
  for (size_t i = 0; i < run_state().pending.size(); ++i)
    if (run_state().pending[i].target == target) {
      run_state().pending.erase(run_state().pending.begin() + long(i));
      return;
    }
}

[[noreturn]] void refuse(const std::string &input, const std::string &output) {
  as_fatal_error("the input file `%s' and the output file `%s' are the same", input.c_str(),
                 output.c_str());
}

}  // namespace

bool begin_output(const std::string &target, std::string *path) {
  discard_output(target);
  as_run().messages->discard_outputs = discard_outputs;
  pending_output p;
  p.target = p.final = target;
  struct stat status;
  bool exists = stat(target.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    run_state().pending.push_back(p);
    *path = target;
    return true;
  }
  // A symbolic link stays a link: the file it names is replaced.
  if (char *resolved = exists ? realpath(target.c_str(), nullptr) : nullptr) {
    p.final = resolved;
    std::free(resolved);
  }
  std::string name = p.final + ".XXXXXX";
  int fd = make_pending_temporary(name.data());
  if (fd < 0) return false;
  // The permissions a new file would get, or those of the file replaced.
  mode_t mask = umask(0);
  umask(mask);
  mode_t mode = exists ? (status.st_mode & 07777) : (0666 & ~mask);
  if (fchmod(fd, mode) != 0 || close(fd) != 0) {
    int error = errno;
    remove_pending_path(name.c_str());
    errno = error;
    return false;
  }
  p.temporary = name;
  run_state().pending.push_back(p);
  *path = name;
  return true;
}

bool finish_output(const std::string &target) {
  pending_output *p = find_pending(target);
  if (p == nullptr || p->temporary.empty()) {
    forget(target);
    return true;
  }
  struct stat status;
  if (stat(p->final.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    if (const std::string *input = input_with_identity(status)) refuse(*input, target);
  if (rename(p->temporary.c_str(), p->final.c_str()) != 0) {
    int error = errno;
    discard_output(target);
    errno = error;
    return false;
  }
  forget_pending_path(p->temporary.c_str());
  forget(target);
  return true;
}

void discard_output(const std::string &target) {
  pending_output *p = find_pending(target);
  if (p == nullptr) return;
  if (!p->temporary.empty()) remove_pending_path(p->temporary.c_str());
  forget(target);
}

void discard_outputs() {
  for (const pending_output &p : run_state().pending) {
    if (p.temporary.empty()) continue;
    remove_pending_path(p.temporary.c_str());
  }
  run_state().pending.clear();
}

void refuse_output_over_input(const std::string &target, const std::string &input) {
  struct stat out, in;
  if (stat(target.c_str(), &out) != 0 || !S_ISREG(out.st_mode)) return;
  if (input.empty() || stat(input.c_str(), &in) != 0) return;
  if (in.st_dev == out.st_dev && in.st_ino == out.st_ino) refuse(input, target);
}

template struct state_deleter<output_files_state>;
template owned_state<output_files_state> make_state<output_files_state>();

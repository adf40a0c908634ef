// Source files are read whole into memory; the statement reader walks the
// scrubbed text and keeps the line numbers through the message module.
// Every file read is remembered by its identity, so that no output of the
// run replaces one of its inputs.
#include "assembler/input.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"

namespace {
input_state &run_state() { return *as_run().input; }
}  // namespace

std::string input_display_name(const std::string &name) {
  return name.empty() ? "{standard input}" : name;
}

void note_input_file(int descriptor, const std::string &name) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return;
  for (const input_identity &i : run_state().inputs)
    if (i.device == status.st_dev && i.inode == status.st_ino) return;
  run_state().inputs.push_back({status.st_dev, status.st_ino, input_display_name(name)});
}

const std::string *input_with_identity(const struct stat &status) {
  for (const input_identity &i : run_state().inputs)
    if (i.device == status.st_dev && i.inode == status.st_ino) return &i.name;
  return nullptr;
}

bool read_stream_bounded(FILE *f, uint64_t limit, std::string *text, bool *too_large) {
  *too_large = false;
  text->clear();
  // A regular file is read into a buffer of its size: growing one by
  // doubling holds up to twice the text, and the old copy while moving it.
  struct stat status;
  if (fstat(fileno(f), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    off_t here = ftello(f);
    uint64_t left = here < 0 || here >= status.st_size ? 0 : uint64_t(status.st_size - here);
    if (left > limit) {
      *too_large = true;
      return false;
    }
    text->resize(left);
    text->resize(std::fread(text->data(), 1, left, f));
    if (std::ferror(f)) return false;
  }
  // The rest of a stream, or what a file gained since it was measured.
  char buffer[32768];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    // Checked before the bytes are kept: a stream without end (a device
    // such as /dev/zero) stops here, not when memory runs out.
    if (n > limit - text->size()) {
      *too_large = true;
      return false;
    }
    text->append(buffer, n);
  }
  return std::ferror(f) == 0;
}

bool read_source_file(const std::string &name, std::string *text, bool report) {
  FILE *f = name.empty() ? stdin : std::fopen(name.c_str(), "rb");
  if (f == nullptr) {
    if (report) as_error("can't open %s for reading: %s", name.c_str(), std::strerror(errno));
    return false;
  }
  note_input_file(fileno(f), name);
  // A regular file's size is known before any byte is read.
  struct stat status;
  bool regular = fstat(fileno(f), &status) == 0 && S_ISREG(status.st_mode);
  uint64_t limit = regular ? max_source_size : max_unsized_source_size;
  bool too_large = regular && uint64_t(status.st_size) > limit;
  bool read = !too_large && read_stream_bounded(f, limit, text, &too_large);
  int error = errno;
  if (f != stdin) std::fclose(f);
  if (!read) {
    text->clear();
    if (report && too_large)
      as_error("can't read from %s: more than %llu bytes", input_display_name(name).c_str(),
               (unsigned long long)limit);
    else if (report)
      as_error("can't read from %s: %s", name.c_str(), std::strerror(error));
    return false;
  }
  return true;
}

template struct state_deleter<input_state>;
template owned_state<input_state> make_state<input_state>();

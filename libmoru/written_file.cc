// Where a written file's bytes go, and output-against-input identity.
#include "libmoru/written_file.h"

#include <sys/stat.h>

// Answers its questions with stat, which follows symbolic links, so a link counts as the file it
// leads to. The clash checks take the output's identity once and compare the inputs with it in
// order, stopping at the first match. A failed stat means no match, not an error.
bool written_in_place(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) ||
                                  S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode));
}

namespace {

bool same_identity(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether INPUT is the file whose identity OUT is.
bool is_file(const char *input, const struct stat &out) {
  struct stat in;
  return stat(input, &in) == 0 && same_identity(in, out);
}

bool regular_file(const char *path, struct stat *st) {
  return stat(path, st) == 0 && S_ISREG(st->st_mode);
}

}  // namespace

bool same_file(const char *a, const char *b) {
  struct stat sa;
  return stat(a, &sa) == 0 && is_file(b, sa);
}

// The result points into INPUTS, so it lasts only while that vector is unchanged.
const std::string *output_clashes_with(const char *output, const std::vector<std::string> &inputs) {
  struct stat out;
  // /dev/null as both output and input therefore gives null.
  if (!regular_file(output, &out)) return nullptr;
  for (const std::string &input : inputs)
    if (is_file(input.c_str(), out)) return &input;
  return nullptr;
}

const char *output_clashes_with(const char *output, const std::vector<const char *> &inputs) {
  struct stat out;
  if (!regular_file(output, &out)) return nullptr;
  for (const char *input : inputs)
    if (is_file(input, out)) return input;
  return nullptr;
}

// Where a written file's bytes go, and output-against-input identity.
#include "libmoru/written_file.h"

#include <sys/stat.h>

bool written_in_place(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) ||
                                  S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode));
}

bool same_file(const char *a, const char *b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

const std::string *output_clashes_with(const char *output, const std::vector<std::string> &inputs) {
  struct stat out;
  if (stat(output, &out) != 0 || !S_ISREG(out.st_mode)) return nullptr;
  for (const std::string &input : inputs) {
    struct stat in;
    if (stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
      return &input;
  }
  return nullptr;
}

// Small fixtures shared by the object-file core tests: temporary files,
// captured diagnostics, and a configurable vector made from the raw binary
// one, so tests do not depend on any real object format.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/support/scratch_dir.h"
#include "vof/core/libvof.h"
#include "vof/vof.h"

namespace vof_test {

// A file under the test's temporary directory, removed at the end.
class temp_file {
 public:
  explicit temp_file(const std::string &contents = "", const char *stem = "vofcore") {
    const char *dir = getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/" + stem + "-XXXXXX";
    int fd = mkstemp(path_.data());
    if (fd >= 0) {
      if (!contents.empty()) {
        EXPECT_EQ(write(fd, contents.data(), contents.size()),
                  static_cast<ssize_t>(contents.size()));
      }
      close(fd);
    }
  }
  ~temp_file() { unlink(path_.c_str()); }
  temp_file(const temp_file &) = delete;
  temp_file &operator=(const temp_file &) = delete;
  const char *path() const { return path_.c_str(); }

  std::string read_all() const { return testsupport::scratch_dir::read_path(path_); }

 private:
  std::string path_;
};

// Captures what the library's default handler prints.
inline std::string captured_report(void (*emit)()) {
  testing::internal::CaptureStderr();
  emit();
  return testing::internal::GetCapturedStderr();
}

// A writable copy of the raw binary vector for tests to adjust.
inline vof_format_vector toy_vector(const char *name) {
  vof_format_vector v = binary_vec;
  v.format_name = name;
  return v;
}

// A file with no bytes behind it whose sections are built by hand.
inline vof *new_object(const vof_format_vector *vector, const char *name = "obj") {
  vof *file = _vof_new_file_object();
  if (!file) return nullptr;
  file->file_name = static_cast<char *>(malloc(strlen(name) + 1));
  strcpy(file->file_name, name);
  file->vector = vector;
  file->format = vof_object;
  return file;
}

}  // namespace vof_test

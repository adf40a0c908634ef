// Writing a dump file whole or not at all: raw bytes, or a temporary beside
// the target that the writer commits.
#pragma once

#include <cstddef>
#include <string>

// Writes bytes to a file through a temporary beside it (mode "w" or "a");
// a system error names the file, or the prefix given.
void write_raw_dump_file(const std::string &filename, const char *mode, const void *buf, size_t len,
                         const char *error_prefix = nullptr);

// A temporary beside the target, removed unless committed, or the target
// itself when that is a device or FIFO; a system error names the target, or
// the prefix given.
class pending_file {
 public:
  explicit pending_file(const std::string &target, const char *error_prefix = nullptr);
  ~pending_file();
  pending_file(const pending_file &) = delete;
  pending_file &operator=(const pending_file &) = delete;

  const char *path() const { return m_temp.c_str(); }
  // Renames the temporary over the target (nothing to do in place).
  void commit();

 private:
  std::string m_target;
  const char *m_error_prefix;
  std::string m_temp;
  bool m_committed = false;
  bool m_in_place = false;
};

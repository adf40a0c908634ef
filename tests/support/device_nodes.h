// Nodes that a writer must write in place rather than replace: a character
// device like /dev/null (made with mknod, so only as root) and a FIFO with a
// reader already waiting, both inside a test's own folder.
#ifndef TESTS_SUPPORT_DEVICE_NODES_H
#define TESTS_SUPPORT_DEVICE_NODES_H

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

namespace testsupport {

// A device with the numbers of /dev/null at PATH; false when this user may
// not make one (the caller skips).
inline bool make_null_device(const std::string &path) {
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline bool is_char_device(const std::string &path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

inline bool is_fifo(const std::string &path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A FIFO at PATH whose read end is open, so that a writer's open does not
// wait; what was written is read back with drain() (the writer must write
// less than a pipe holds).
class fifo_reader {
 public:
  explicit fifo_reader(const std::string &path) {
    if (mkfifo(path.c_str(), 0600) == 0) fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  }
  ~fifo_reader() {
    if (fd_ >= 0) close(fd_);
  }
  fifo_reader(const fifo_reader &) = delete;
  fifo_reader &operator=(const fifo_reader &) = delete;
  bool ok() const { return fd_ >= 0; }
  std::string drain() {
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    return out;
  }

 private:
  int fd_ = -1;
};

}  // namespace testsupport

#endif  // TESTS_SUPPORT_DEVICE_NODES_H

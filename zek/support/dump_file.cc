// Dump files written through a temporary beside the target and renamed on
// success, so that a failed write leaves the user's file as it was.
#include "zek/support/dump_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "libmoru/written_file.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

pending_file::pending_file(const std::string &target, const char *error_prefix)
    : m_target(target), m_error_prefix(error_prefix ? error_prefix : m_target.c_str()) {
  // A device or FIFO keeps its node: the bytes go straight into it.
  if (written_in_place(target.c_str())) {
    m_temp = target;
    m_in_place = true;
    return;
  }
  std::string dir = target.substr(0, target.rfind('/') + 1);
  // Made with the mode a new file would get (the umask applies), or the
  // mode of the file it replaces; a mkstemp file would be private.
  static unsigned counter;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, ".zek-dump-%ld-%u", static_cast<long>(::getpid()), counter++);
    m_temp = dir + name;
    fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) raise_errno_error(m_error_prefix);
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    (void)::fchmod(fd, old.st_mode & 07777);
  ::close(fd);
}

pending_file::~pending_file() {
  if (!m_committed && !m_in_place) ::unlink(m_temp.c_str());
}

void pending_file::commit() {
  if (m_in_place) return;
  if (std::rename(m_temp.c_str(), m_target.c_str()) != 0) raise_errno_error(m_error_prefix);
  m_committed = true;
}

void write_raw_dump_file(const std::string &filename, const char *mode, const void *buf, size_t len,
                         const char *error_prefix) {
  const char *prefix = error_prefix ? error_prefix : filename.c_str();
  std::vector<char> old;
  // A device or FIFO is appended to in place: its old bytes are not read.
  if (mode[0] == 'a' && !written_in_place(filename.c_str())) {
    if (FILE *in = std::fopen(filename.c_str(), "rbe")) {
      char chunk[8192];
      size_t n;
      while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        old.insert(old.end(), chunk, chunk + n);
      bool bad = std::ferror(in) != 0;
      std::fclose(in);
      if (bad) raise_errno_error(prefix);
    }
  }
  pending_file pending(filename, prefix);
  FILE *out = std::fopen(pending.path(), mode[0] == 'a' ? "abe" : "wbe");
  if (!out) raise_errno_error(prefix);
  bool ok = (old.empty() || std::fwrite(old.data(), old.size(), 1, out) == 1) &&
            (len == 0 || std::fwrite(buf, len, 1, out) == 1);
  // The reason is the first failure's: the write's, else the close's
  // (a buffered write fails only when it is flushed).
  int saved = ok ? 0 : errno;
  if (std::fclose(out) != 0) {
    if (ok) saved = errno;
    ok = false;
  }
  if (!ok) {
    errno = saved ? saved : EIO;
    raise_errno_error(prefix);
  }
  pending.commit();
}

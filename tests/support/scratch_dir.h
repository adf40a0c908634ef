// A temporary folder for a test's files, removed with everything in it when
// it goes; tests write only there, never beside themselves.
#ifndef TESTS_SUPPORT_SCRATCH_DIR_H
#define TESTS_SUPPORT_SCRATCH_DIR_H

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>

namespace testsupport {

class scratch_dir {
 public:
  explicit scratch_dir(const char *prefix = "test") {
    const char *tmp = getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(path_.data())) path_.clear();
  }
  // A child made by fork (a death test, a pipeline) that exits through
  // exit() runs this too: only the maker removes the folder.
  ~scratch_dir() {
    if (!path_.empty() && getpid() == maker_)
      nftw(
          path_.c_str(),
          [](const char *p, const struct stat *, int, struct FTW *) { return remove(p); }, 16,
          FTW_DEPTH | FTW_PHYS);
  }
  scratch_dir(const scratch_dir &) = delete;
  scratch_dir &operator=(const scratch_dir &) = delete;

  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }
  std::string make_dir(const std::string &name) const {
    std::string p = file(name);
    mkdir(p.c_str(), 0755);
    return p;
  }
  std::string write(const std::string &name, const std::string &bytes) const {
    std::string p = file(name);
    if (FILE *f = fopen(p.c_str(), "wb")) {
      fwrite(bytes.data(), 1, bytes.size(), f);
      fclose(f);
    }
    return p;
  }
  std::string read(const std::string &name) const { return read_path(file(name)); }
  static std::string read_path(const std::string &p) {
    std::string out;
    if (FILE *f = fopen(p.c_str(), "rb")) {
      char buffer[4096];
      size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
      fclose(f);
    }
    return out;
  }

 private:
  std::string path_;
  pid_t maker_ = getpid();
};

// One folder for the whole test program, made on first use and removed at
// exit: for suites whose cases share files of fixed names.
inline const scratch_dir &process_scratch_dir() {
  static const scratch_dir dir("unit");
  return dir;
}

}  // namespace testsupport

#endif  // TESTS_SUPPORT_SCRATCH_DIR_H

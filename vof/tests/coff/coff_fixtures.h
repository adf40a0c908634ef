// Shared pieces of the COFF tests: a built image opened through the library
// as the tools open it, through the whole target list (identified as an
// object, closed at the end) with its symbol table, and
// the diagnostics it printed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/vof_memory.h"
#include "vof/coff/coff.h"
#include "tests/support/coff_builder.h"

namespace coff_test {

class opened {
 public:
  explicit opened(const std::string &bytes, const char *target = nullptr)
      : file_(testsupport::open_bytes(bytes, target, "test.o")) {
    if (file_) identified_ = vof_identify_format(file_, vof_object, nullptr);
    if (!identified_) error_ = vof_last_error();
  }
  ~opened() {
    if (file_) static_cast<void>(vof_close_file(file_));
  }
  opened(const opened &) = delete;
  opened &operator=(const opened &) = delete;

  vof *file() const { return file_; }
  bool identified() const { return identified_; }
  vof_error_code error() const { return error_; }
  coff_object_data *data() const { return coff_data(file_); }

  // The canonical symbol table; false when it cannot be read.
  bool read_symbols() {
    int64_t size = vof_symtab_size(file_);
    if (size < 0) return false;
    symbols_.assign(size_t(size) / sizeof(asymbol *), nullptr);
    return vof_read_symtab(file_, symbols_.data()) >= 0;
  }
  std::vector<asymbol *> &symbols() { return symbols_; }
  asymbol *symbol(const char *name) {
    for (asymbol *s : symbols_)
      if (s && s->name && std::string(s->name) == name) return s;
    return nullptr;
  }
  vof_section *section(const char *name) { return vof_section_by_name(file_, name); }

 private:
  vof *file_ = nullptr;
  bool identified_ = false;
  vof_error_code error_ = vof_error_none;
  std::vector<asymbol *> symbols_;
};

// What the library's error handler printed while `run` ran.
template <typename F>
std::string reports_of(F &&run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

}  // namespace coff_test

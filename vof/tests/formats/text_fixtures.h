// Fixtures for the text-format tests: an image (sections with load
// addresses and bytes, a start address, symbols) written through a vector
// into memory, and text read back as a file of the library.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/vof_memory.h"
#include "vof/tests/core_fixtures.h"

namespace vof_text_test {

constexpr uint32_t loaded = HAS_CONTENTS | ALLOC | LOAD;

struct section_desc {
  const char *name;
  vof_vma lma;
  std::string bytes;
  uint32_t flags = loaded;
};

struct symbol_desc {
  const char *name;
  const char *section;  // "*ABS*", "*UND*", "*COM*" or a section of the image
  vof_vma value;
  uint32_t flags = SYM_GLOBAL;
};

struct image {
  std::vector<section_desc> sections = {};
  vof_vma entry = 0;
  std::vector<symbol_desc> symbols = {};
};

// Bytes 0, 1, 2, ... (mod 256).
inline std::string counting(size_t n, unsigned first = 0) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((first + i) & 0xff);
  return s;
}

inline std::string crlf_lines(std::initializer_list<const char *> lines, const char *end = "\r\n") {
  std::string text;
  for (const char *l : lines) (text += l) += end;
  return text;
}

// An output file of the vector, in memory, named `name`: an object being
// written.  Closed (without writing) by the destructor unless released.
class memory_output {
 public:
  memory_output(const vof_format_vector *vector, const char *name) {
    vof *templ = vof_test::new_object(vector);
    file_ = vof_create_empty(name, templ);
    _vof_delete_file_object(templ);
    if (file_ && !vof_make_memory_writable(file_)) {
      (void)vof_close_without_writing(file_);
      file_ = nullptr;
    }
  }
  ~memory_output() {
    if (file_) (void)vof_close_without_writing(file_);
  }
  memory_output(const memory_output &) = delete;
  memory_output &operator=(const memory_output &) = delete;

  vof *file() const { return file_; }

  // Sections with sizes first (contents may only follow), then contents.
  bool add(const image &img) {
    std::vector<vof_section *> made;
    for (const section_desc &s : img.sections) {
      vof_section *section = vof_new_section_with_flags(file_, s.name, s.flags);
      if (!section) return false;
      section->vma = section->lma = s.lma;
      if (!vof_set_section_size(section, s.bytes.size())) return false;
      made.push_back(section);
    }
    if (!img.symbols.empty()) {
      symbols_.clear();
      for (const symbol_desc &s : img.symbols) {
        asymbol *symbol = vof_make_empty_symbol(file_);
        if (!symbol) return false;
        symbol->name = s.name;
        symbol->value = s.value;
        symbol->flags = s.flags;
        symbol->section = section_named(s.section);
        symbols_.push_back(symbol);
      }
      symbols_.push_back(nullptr);
      if (!vof_assign_symbol_table(file_, symbols_.data(), img.symbols.size())) return false;
    }
    if (!vof_set_entry_address(file_, img.entry)) return false;
    for (size_t i = 0; i < made.size(); ++i) {
      const std::string &b = img.sections[i].bytes;
      if ((made[i]->flags & HAS_CONTENTS) &&
          !vof_set_section_contents(file_, made[i], b.data(), 0, b.size()))
        return false;
    }
    return true;
  }

  // Writes the file out; true when the vector's write-out succeeded.  The
  // file then reads as a fresh object (identified by content) through
  // file(), and text() is what was written.
  bool finish() { return vof_reopen_memory_readable(file_); }
  std::string text() const {
    auto *m = static_cast<vof_memory_stream *>(file_->stream);
    return m && m->data ? std::string(reinterpret_cast<const char *>(m->data), m->size) : "";
  }

 private:
  vof_section *section_named(const char *name) {
    std::string n = name;
    if (n == "*ABS*") return vof_abs_section_ptr;
    if (n == "*UND*") return vof_und_section_ptr;
    if (n == "*COM*") return vof_com_section_ptr;
    return vof_section_by_name(file_, name);
  }

  vof *file_ = nullptr;
  std::vector<asymbol *> symbols_;
};

// Writes the image through the vector and returns the text ("" on failure).
inline std::string written_text(const vof_format_vector *vector, const image &img,
                                const char *name = "t") {
  memory_output out(vector, name);
  if (!out.file() || !out.add(img) || !out.finish()) return "<write failed>";
  return out.text();
}

// Text opened as a file named mem.hex and identified as an object, by
// content unless a target is named.  Closed by the destructor.
class read_back {
 public:
  explicit read_back(const std::string &text, const char *target = nullptr)
      : file_(testsupport::open_bytes(text, target, "mem.hex")) {
    if (file_) identified_ = vof_test_format(file_, vof_object);
    error_ = vof_last_error();
  }
  ~read_back() {
    if (file_) (void)vof_close_without_writing(file_);
  }
  read_back(const read_back &) = delete;
  read_back &operator=(const read_back &) = delete;

  vof *file() const { return file_; }
  bool identified() const { return identified_; }
  vof_error_code error() const { return error_; }

  std::string contents(vof_section *section) const {
    std::string bytes(section->size, '\0');
    if (!vof_get_section_contents(file_, section, bytes.data(), 0, bytes.size()))
      return "<unreadable>";
    return bytes;
  }

 private:
  vof *file_;
  bool identified_ = false;
  vof_error_code error_ = vof_error_none;
};

// What a reading attempt reports on standard error and leaves as the code.
struct read_outcome {
  bool identified;
  vof_error_code error;
  std::string report;
};

inline read_outcome try_read(const std::string &text, const char *target = nullptr) {
  testing::internal::CaptureStderr();
  bool identified;
  vof_error_code error;
  {
    read_back r(text, target);
    identified = r.identified();
    error = r.error();
  }
  return {identified, error, testing::internal::GetCapturedStderr()};
}

// Readable names for parameterised cases.
template <typename Case>
std::string case_name(const testing::TestParamInfo<Case> &info) {
  return info.param.name;
}

}  // namespace vof_text_test

// Helpers for the ELF final-link tests: SPARC objects built in memory, a link
// set up the way the linker front end sets one up (an ELF link hash table,
// the inputs' symbols added, output sections with their link orders), and
// the written output read back by the independent reader of the ELF output
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/elf/link/final_link.h"
#include "vof/handle.h"
#include "vof/tests/elf/write_fixtures.h"

namespace final_link_test {

using testsupport::ElfBuilder;
using testsupport::ElfImage;

inline constexpr uint32_t SHF_WA = 0x3;  // write, alloc
inline constexpr uint32_t SHF_AX = 0x6;  // alloc, exec
inline constexpr uint16_t ABS = 0xfff1;  // SHN_ABS in file form
inline constexpr uint8_t GLOBAL = 1;
inline constexpr uint8_t WEAK = 2;
inline constexpr uint8_t FUNC = 2;
inline constexpr uint8_t OBJECT = 1;

inline std::vector<uint8_t> words(std::initializer_list<uint32_t> w) {
  return ElfBuilder::words(std::vector<uint32_t>(w));
}

// What the link callbacks were told, one line each.
inline std::vector<std::string> *events = nullptr;

inline void note(const std::string &line) {
  if (events != nullptr) events->push_back(line);
}
inline std::string file_name(const vof *file) {
  return file != nullptr && file->file_name != nullptr ? file->file_name : "-";
}
inline void on_undefined(vof_link_info *, const char *name, vof *file, vof_section *section,
                         vof_vma address, bool is_error) {
  char at[32];
  std::snprintf(at, sizeof at, "%#lx", (unsigned long)address);
  note(std::string("undefined ") + name + " in " + file_name(file) + "(" +
       (section != nullptr ? section->name : "-") + "+" + at + ")" + (is_error ? " error" : ""));
}
inline void on_overflow(vof_link_info *, vof_link_hash_entry *entry, const char *name,
                        const char *reloc, vof_vma, vof *file, vof_section *section,
                        vof_vma address) {
  char at[32];
  std::snprintf(at, sizeof at, "%#lx", (unsigned long)address);
  note(std::string("overflow ") + reloc + " against " +
       (entry != nullptr  ? entry->root.string
        : name != nullptr ? name
                          : "?") +
       " in " + file_name(file) + "(" + (section != nullptr ? section->name : "-") + "+" + at +
       ")");
}
inline void on_unattached(vof_link_info *, const char *name, vof *, vof_section *, vof_vma) {
  note(std::string("unattached ") + name);
}
inline void report_error(vof_link_info *, const char *format, ...) {
  std::string line = format;
  if (!line.empty() && line.back() == '\n') line.pop_back();
  note("report " + line);
}

inline vof_link_callbacks callbacks() {
  vof_link_callbacks cb{};
  cb.on_undefined = on_undefined;
  cb.on_reloc_overflow = on_overflow;
  cb.on_unattached_reloc = on_unattached;
  cb.report_error = report_error;
  return cb;
}

// One link: inputs opened from built images, an output file of the SPARC
// vector, and the records the front end fills.
class link_run {
 public:
  explicit link_run(vof_output_kind kind = output_executable) : path_("finallink") {
    events = &events_;
    callbacks_ = callbacks();
    uint32_t flags = kind == output_relocatable ? HAS_RELOC : EXEC_P | D_PAGED;
    output_ = elfwrite_test::new_output(path_.c_str(), flags);
    info_.output_kind = kind;
    info_.callbacks = &callbacks_;
    info_.output_file = output_;
    info_.discard = discard_sec_merge;
    info_.unresolved_in_objects = 3;
    if (output_ != nullptr) info_.hash = vof_create_link_hash_table(output_);
  }
  ~link_run() {
    events = nullptr;
    if (output_ != nullptr) {
      EXPECT_TRUE(vof_close_checked(vof_file_ptr(output_)));
    }
    for (vof *input : inputs_) EXPECT_TRUE(vof_close_file(input));
  }
  link_run(const link_run &) = delete;
  link_run &operator=(const link_run &) = delete;

  vof_link_info &info() { return info_; }
  vof *output() { return output_; }
  const std::vector<std::string> &log() const { return events_; }

  // Opens an input and adds its symbols; null, quietly, when either fails.
  vof *try_add(const std::string &bytes, const char *name) {
    vof *input = testsupport::open_bytes(bytes, "elf32-sparc", name);
    if (input == nullptr) return nullptr;
    chain(input);
    if (!vof_identify_format(input, vof_object, nullptr) ||
        !vof_elf_add_input_symbols(input, &info_))
      return nullptr;
    return input;
  }

  // Opens an input and adds its symbols to the link.
  vof *add(const ElfImage &image, const char *name) {
    vof *input = testsupport::open_bytes(image.as_string(), "elf32-sparc", name);
    EXPECT_NE(input, nullptr);
    if (input == nullptr) return nullptr;
    chain(input);
    EXPECT_TRUE(vof_identify_format(input, vof_object, nullptr)) << name;
    EXPECT_TRUE(vof_elf_add_input_symbols(input, &info_)) << name;
    return input;
  }

  // An output section at `address`; its size grows as inputs are placed.
  vof_section *section(const char *name, uint32_t flags, vof_vma address, unsigned align = 2) {
    vof_section *s = vof_new_section_with_flags(output_, name, flags);
    EXPECT_NE(s, nullptr) << name;
    s->vma = s->lma = address;
    s->alignment_power = align;
    return s;
  }

  // Places an input section at the end of an output section.
  void place(vof *input, const char *name, vof_section *out) {
    vof_section *in = vof_section_by_name(input, name);
    ASSERT_NE(in, nullptr) << name;
    vof_vma align = vof_vma(1) << in->alignment_power;
    vof_vma offset = (out->size + align - 1) & ~(align - 1);
    in->output_section = out;
    in->output_offset = offset;
    vof_link_order *p = vof_new_link_order(output_, out);
    p->kind = link_order_indirect;
    p->offset = offset;
    p->size = in->size;
    p->u.indirect.section = in;
    ASSERT_TRUE(vof_set_section_size(out, offset + in->size));
  }

  // A run of fill bytes (empty pattern: the architecture's fill).
  void fill(vof_section *out, vof_size_type size) {
    vof_link_order *p = vof_new_link_order(output_, out);
    p->kind = link_order_data;
    p->offset = out->size;
    p->size = size;
    p->u.data.size = 0;
    p->u.data.contents = nullptr;
    ASSERT_TRUE(vof_set_section_size(out, out->size + size));
  }

  // Runs the final link; then closes the output so that its headers are
  // written.  A refused link's output fails to write out and is still open
  // then: it is released all the same.
  // `linked`, when given, looks at the link table before it goes.
  bool link(const std::function<void()> &linked = {}) {
    // The front end maps sections to segments once addresses are known.
    if (info_.output_kind != output_relocatable) {
      EXPECT_TRUE(_vof_elf_build_segment_map(output_, &info_));
    }
    bool ok = vof_elf_final_link(output_, &info_);
    if (linked) linked();
    ok = vof_close_checked(vof_file_ptr(output_)) && ok;
    output_ = nullptr;
    return ok;
  }

  elfwrite_test::raw_elf result() const { return elfwrite_test::raw_elf(path_.bytes()); }

 private:
  // The front end's list of inputs runs through each file's link slot.
  void chain(vof *input) {
    if (inputs_.empty())
      info_.input_files = input;
    else
      inputs_.back()->link_slot = input;
    inputs_.push_back(input);
  }

  elfwrite_test::output_path path_;
  std::vector<std::string> events_;
  vof_link_callbacks callbacks_{};
  vof_link_info info_{};
  vof *output_ = nullptr;
  std::vector<vof *> inputs_;
};

// What the library's default handler prints while this lives.
class stderr_capture {
 public:
  stderr_capture() { testing::internal::CaptureStderr(); }
  ~stderr_capture() { text(); }
  stderr_capture(const stderr_capture &) = delete;
  stderr_capture &operator=(const stderr_capture &) = delete;
  const std::string &text() {
    if (!done_) {
      text_ = testing::internal::GetCapturedStderr();
      done_ = true;
    }
    return text_;
  }

 private:
  bool done_ = false;
  std::string text_;
};

inline uint32_t word_at(const std::string &bytes, size_t at) {
  if (at + 4 > bytes.size()) return 0xdeadbeef;
  auto *p = reinterpret_cast<const unsigned char *>(bytes.data()) + at;
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

inline const elfwrite_test::raw_symbol *find_symbol(
    const std::vector<elfwrite_test::raw_symbol> &symbols, const std::string &name) {
  for (const auto &s : symbols)
    if (s.name == name) return &s;
  return nullptr;
}

// RELA records of a section of the written file.
struct raw_rela {
  uint32_t offset;
  uint32_t symbol;
  unsigned type;
  int32_t addend;
};

inline std::vector<raw_rela> relocations(const elfwrite_test::raw_elf &elf,
                                         const std::string &name) {
  std::vector<raw_rela> out;
  std::string bytes = elf.contents(name);
  for (size_t at = 0; at + 12 <= bytes.size(); at += 12) {
    uint32_t info = word_at(bytes, at + 4);
    out.push_back({word_at(bytes, at), info >> 8, info & 0xff, int32_t(word_at(bytes, at + 8))});
  }
  return out;
}

}  // namespace final_link_test

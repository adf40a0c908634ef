// Helpers for the ELF link tests: a SPARC ELF output with its link hash
// table, inputs built in memory and chained as the front end chains them,
// the recording callbacks of the generic link tests, and a capture of the
// library's diagnostics.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/elf/link/elf_link.h"
#include "vof/tests/link/link_fixtures.h"

namespace elf_link_test {

using testsupport::ElfBuilder;
using testsupport::ElfImage;

// ELF constants the tests spell out.
inline constexpr uint32_t SHF_WRITE_ALLOC = 0x3;
inline constexpr uint32_t SHF_ALLOC_EXEC = 0x6;
inline constexpr uint8_t BIND_LOCAL = 0, BIND_GLOBAL = 1, BIND_WEAK = 2;
inline constexpr uint8_t TYPE_NOTYPE = 0, TYPE_OBJECT = 1, TYPE_FUNC = 2, TYPE_TLS = 6;
inline constexpr uint16_t INDEX_UNDEF = 0, INDEX_ABS = 0xfff1, INDEX_COMMON = 0xfff2;
inline constexpr uint8_t R_SPARC_32_TYPE = 3, R_SPARC_WDISP30_TYPE = 7;

// Everything the library reported through its error handler.
inline std::string *diagnostics_text = nullptr;

// Formats one report, naming files and sections for %pB and %pA (the
// directives the link code uses).
inline void record_diagnostic(const char *format, va_list args) {
  // The format is walked by hand because the printf family cannot print the files and sections
  // that %pB and %pA name. Each directive must take exactly one argument from `args`, or the later
  // ones in the same report would read the wrong values. With a file named a.o and the string x,
  // "%pB: bad %s" becomes "a.o: bad x".
  std::string line;
  for (const char *p = format; *p; ++p) {
    if (*p != '%') {
      line += *p;
      continue;
    }
    std::string spec = "%";
    ++p;
    if (*p == '%') {
      line += '%';
      continue;
    }
    // A null file or section, or one without a name, prints as "(null)", so a report about it
    // still yields a line to compare.
    if (*p == 'p' && (p[1] == 'A' || p[1] == 'B')) {
      if (p[1] == 'B') {
        vof *file = va_arg(args, vof *);
        line += file && file->file_name ? file->file_name : "(null)";
      } else {
        vof_section *section = va_arg(args, vof_section *);
        line += section && section->name ? section->name : "(null)";
      }
      ++p;
      continue;
    }
    while (*p && strchr("#0-+ ", *p)) spec += *p++;
    // The length is tracked apart from the directive's text because `va_arg` has to be told the
    // type that was passed: %lx takes a long, %x an int.
    bool is_long = false;
    while (*p == 'l') {
      is_long = true;
      spec += *p++;
    }
    spec += *p;
    // snprintf stops at 255 characters here, so a longer string argument reaches the captured line
    // cut short.
    char buffer[256];
    if (*p == 's')
      snprintf(buffer, sizeof buffer, spec.c_str(), va_arg(args, const char *));
    else if (is_long)
      snprintf(buffer, sizeof buffer, spec.c_str(), va_arg(args, long));
    else
      snprintf(buffer, sizeof buffer, spec.c_str(), va_arg(args, int));
    line += buffer;
  }
  if (diagnostics_text) *diagnostics_text += line + "\n";
}

// A relocatable SPARC object with one .text word per defined symbol.
struct symbol_spec {
  std::string name;
  uint8_t bind = BIND_GLOBAL;
  uint8_t type = TYPE_FUNC;
  uint16_t shndx = 1;  // 1: the object's .text; 0 undefined; 0xfff2 common
  uint32_t value = 0;
  uint32_t size = 4;
  uint8_t other = 0;
};

// .text is added first and so is section 1, the default `shndx` of symbol_spec. Its two words are
// both nop, eight bytes in all, so symbols at 0 and 4 each have a word of their own.
inline ElfImage object_with(const std::vector<symbol_spec> &symbols) {
  ElfBuilder b;
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000, 0x01000000}));
  for (const symbol_spec &s : symbols)
    b.add_symbol({s.name, s.value, s.size, s.bind, s.type, s.other, s.shndx});
  return b.build();
}

class elf_link : public testing::Test {
 protected:
  // The event log and the error handler are in place before the output is opened, so reports made
  // while opening it are captured too. The hash table is made by the output's own target vector,
  // which is why it comes after the output exists and has its format.
  void SetUp() override {
    link_test::event_log = &events_;
    diagnostics_text = &diagnostics_;
    previous_handler_ = vof_install_error_handler(record_diagnostic);
    callbacks_ = link_test::recording_callbacks();
    output_path_ = testing::TempDir() + "elf_link_out_" + std::to_string(getpid()) + ".o";
    output_ = vof_openw(output_path_.c_str(), "elf32-sparc");
    ASSERT_NE(output_, nullptr);
    ASSERT_TRUE(vof_assign_format(output_, vof_object));
    info_.callbacks = &callbacks_;
    info_.output_file = output_;
    info_.output_kind = output_executable;
    info_.protected_data_external = -1;
    info_.weak_undefined_dynamic = -1;
    ASSERT_TRUE(vof_already_linked_table_setup());
    info_.hash = output_->vector->op_new_link_hash_table(output_);
    ASSERT_NE(info_.hash, nullptr);
    table_ = elf_hash_table(&info_);
    ASSERT_NE(table_, nullptr);
  }
  // A second link in the same test, from nothing.
  void link_again() {
    // The old link is torn down while `info_` still names its hash table. Only then are the
    // records cleared, `images_` among them, so the bytes outlast the files opened from them, and
    // SetUp starts from a zeroed `info_`.
    TearDown();
    events_.clear();
    diagnostics_.clear();
    images_.clear();
    inputs_.clear();
    info_ = {};
    SetUp();
  }
  void TearDown() override {
    // The table is freed through the output, so it has to go before the output is closed.
    // `link_slot` is tested because SetUp can stop at a failed assertion before a table exists,
    // and TearDown runs even then.
    if (output_ && output_->link_slot) info_.hash->free_function(output_);
    for (vof *file : inputs_) vof_close_without_writing(file);
    if (output_) vof_close_without_writing(output_);
    unlink(output_path_.c_str());
    vof_already_linked_table_release();
    vof_install_error_handler(previous_handler_);
    diagnostics_text = nullptr;
    link_test::event_log = nullptr;
  }

  // An input opened from bytes and chained after the others.
  vof *input(const std::string &name, const ElfImage &image) {
    images_.push_back(image.as_string());
    vof *file = testsupport::open_bytes(images_.back(), "elf32-sparc", name.c_str());
    EXPECT_NE(file, nullptr);
    if (!file) return nullptr;
    EXPECT_TRUE(vof_identify_format(file, vof_object, nullptr)) << name;
    // The new file becomes the end of the chain, so its own link is cleared before the previous
    // file, or `info_.input_files` for the first one, is pointed at it.
    file->link_slot = nullptr;
    if (inputs_.empty())
      info_.input_files = file;
    else
      inputs_.back()->link_slot = file;
    inputs_.push_back(file);
    return file;
  }
  bool add(vof *file) { return file->vector->op_link_add_symbols(file, &info_); }
  vof *add_object(const std::string &name, const std::vector<symbol_spec> &symbols) {
    vof *file = input(name, object_with(symbols));
    EXPECT_TRUE(file && add(file)) << name << ": " << diagnostics_;
    return file;
  }
  vof_elf_link_hash_entry *entry(const char *name, bool follow = false) {
    return vof_elf_link_hash_lookup(table_, name, false, false, follow);
  }
  vof_section *section_of(vof *file, const char *name) { return vof_section_by_name(file, name); }
  // Reads the definition part of the entry's union without testing the entry's type, so the answer
  // means something only for entries that are defined.
  vof *owner_of(vof_elf_link_hash_entry *h) {
    return h && h->link_entry.u.def.section ? h->link_entry.u.def.section->owner : nullptr;
  }
  std::string events() const {
    std::string all;
    for (const std::string &e : events_) all += e + "\n";
    return all;
  }

  vof *output_ = nullptr;
  std::string output_path_;
  vof_link_info info_{};
  vof_link_callbacks callbacks_{};
  vof_elf_link_hash_table *table_ = nullptr;
  std::vector<std::string> events_;
  std::string diagnostics_;
  std::vector<std::string> images_;
  std::vector<vof *> inputs_;
  vof_error_handler previous_handler_ = nullptr;
};

}  // namespace elf_link_test

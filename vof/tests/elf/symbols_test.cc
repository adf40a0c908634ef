// Decoding a range of an ELF symbol table: a table large enough to be
// decoded in chunks on several threads gives every record as one pass does,
// and a symbol with an extended section index but no index table is
// reported by the first such number, wherever the chunks split.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"
#include "tests/support/vof_memory.h"
#include "vof/elf/elf_vof.h"

namespace {

using testsupport::ElfBuilder;

constexpr uint32_t symbol_count = 100000;
constexpr uint16_t shn_xindex = 0xffff;

class Diagnostics {
 public:
  Diagnostics() {
    log().clear();
    previous_ = vof_install_error_handler(&Diagnostics::record);
  }
  ~Diagnostics() { vof_install_error_handler(previous_); }
  static std::string text() { return log(); }

 private:
  static std::string &log() {
    static std::string text;
    return text;
  }
  static void record(const char *format, va_list args) {
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, args);
    log() += buf;
    log() += '\n';
  }
  vof_error_handler previous_;
};

// Global symbols s0, s1, ... with value i, size i % 7 and section 1; those
// listed get an extended section index and the file no index table.
std::string many_symbols(const std::vector<uint32_t> &extended) {
  ElfBuilder b(true);
  b.add_progbits(".text", 6, std::vector<uint8_t>(16, 0));
  size_t next = 0;
  for (uint32_t i = 0; i < symbol_count; ++i) {
    bool x = next < extended.size() && extended[next] == i;
    if (x) ++next;
    b.add_symbol({"s" + std::to_string(i), i, i % 7, 1, 2, 0, x ? shn_xindex : uint16_t(1)});
  }
  return b.build().as_string();
}

struct Opened {
  vof *file = nullptr;
  bool ok = false;
  explicit Opened(const std::string &bytes) {
    file = testsupport::open_bytes(bytes);
    if (file != nullptr) ok = vof_identify_format(file, vof_object, nullptr);
  }
  ~Opened() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
  }
};

TEST(ElfSymbols, LargeTableDecodesAsOnePass) {
  Opened o(many_symbols({}));
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  vof_elf_file_data *t = elf_data_of(o.file);
  // The null symbol first: symbol i of the builder is entry i + 1.
  ASSERT_EQ(t->symtab_header.sh_size / elf::SYM_SIZE, uint64_t(symbol_count) + 1);
  vof_heap_ptr<elf_symbol_record> records(
      vof_elf_get_elf_syms(o.file, &t->symtab_header, symbol_count, 1, nullptr, nullptr, nullptr));
  ASSERT_NE(records, nullptr);
  for (uint32_t i = 0; i < symbol_count; ++i) {
    const elf_symbol_record &r = records.get()[i];
    ASSERT_EQ(r.st_value, i) << i;
    ASSERT_EQ(r.st_size, i % 7) << i;
    ASSERT_EQ(r.st_info, 0x12) << i;
    ASSERT_EQ(r.st_shndx, 1u) << i;
    ASSERT_EQ(std::string(vof_elf_symbol_name(o.file, &t->symtab_header, &r, nullptr)),
              "s" + std::to_string(i))
        << i;
  }
}

struct fault_case {
  const char *name;
  std::vector<uint32_t> extended;  // builder indices, ascending
  uint32_t first;                  // where the read starts
  unsigned long reported;          // symbol number in the message
};

class ElfSymbolFaults : public testing::TestWithParam<fault_case> {};

TEST_P(ElfSymbolFaults, FirstFaultIsReported) {
  const fault_case &c = GetParam();
  Opened o(many_symbols(c.extended));
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  vof_elf_file_data *t = elf_data_of(o.file);
  Diagnostics log;
  elf_symbol_record *records = vof_elf_get_elf_syms(
      o.file, &t->symtab_header, symbol_count + 1 - c.first, c.first, nullptr, nullptr, nullptr);
  EXPECT_EQ(records, nullptr);
  EXPECT_NE(log.text().find("symbol number " + std::to_string(c.reported) +
                            " references nonexistent SHT_SYMTAB_SHNDX section\n"),
            std::string::npos)
      << log.text();
  EXPECT_EQ(log.text().find('\n'), log.text().size() - 1) << log.text();
}

const fault_case fault_cases[] = {
    {"FirstSymbol", {0}, 1, 1},
    {"LastSymbol", {symbol_count - 1}, 1, symbol_count},
    {"LateOnly", {90000}, 1, 90001},
    {"EarlyAndLate", {20, 60000, 99998}, 1, 21},
    {"LateBeforeLater", {70000, 70001, 99999}, 1, 70001},
    {"ReadStartsPastTheFirst", {5, 50000}, 1000, 50001},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElfSymbolFaults, testing::ValuesIn(fault_cases),
                         testsupport::param_names(&fault_case::name));

}  // namespace

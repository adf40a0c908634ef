// What the value record asks of the floors above it: a lazy value's bytes
// come from the reader the values' floor installs, and the architecture's
// default register printers ask the register display.  Without them each
// ask says what is missing.
#include "zek/value_record/value_contents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>

#include "zek/arch/register_display.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"

namespace zektest {
namespace {

class ValueContentsTest : public TypeTest {
 protected:
  void TearDown() override {
    if (saved_) install_lazy_value_reader(*saved_);
    saved_ = nullptr;
    value_chain_release_all();
    TypeTest::TearDown();
  }
  void install(lazy_value_reader &reader) {
    if (!saved_) saved_ = &lazy_value_reader_hooks();
    install_lazy_value_reader(reader);
  }

 private:
  lazy_value_reader *saved_ = nullptr;
};

TEST_F(ValueContentsTest, EveryAskOfAMissingFloorSaysWhatIsMissing) {
  lazy_value_reader no_reader;
  register_display no_display;
  const struct {
    const char *ask;
    std::function<void()> run;
    const char *error;
  } cases[] = {
      {"fetch", [&] { no_reader.fetch(nullptr); },
       "Reading a value's contents is not supported by this build."},
      {"registers", [&] { no_display.print_registers(nullptr, nullptr, nullptr, -1, 0); },
       "Printing registers is not supported by this build."},
      {"float", [&] { no_display.print_float_info(nullptr, nullptr, nullptr, ""); },
       "Printing registers is not supported by this build."},
  };
  for (const auto &c : cases) EXPECT_EQ(error_of(c.run), c.error) << c.ask;
}

// Fills a lazy value with the bytes 1, 2, 3, ... and counts its reads.
class counting_reader : public lazy_value_reader {
 public:
  int reads = 0;
  void fetch(value *v) override {
    ++reads;
    zek_byte *bytes = value_get_all_raw_contents(v);
    for (ULONGEST i = 0; i < TYPE_LENGTH(value_get_enclosing_type(v)); ++i)
      bytes[i] = static_cast<zek_byte>(i + 1);
    v->lazy = 0;
  }
};

TEST_F(ValueContentsTest, LazyBytesComeFromTheInstalledReaderOnce) {
  // The values' floor installs its reader at load.
  const lazy_value_reader &installed = lazy_value_reader_hooks();
  EXPECT_NE(typeid(installed), typeid(lazy_value_reader));
  counting_reader reader;
  install(reader);
  value *v = value_lazy_at(bt_->bt_int, 0x2000);
  EXPECT_TRUE(value_lazy(v));
  EXPECT_EQ(reader.reads, 0);
  const struct {
    const char *accessor;
    std::function<const zek_byte *()> get;
  } accessors[] = {
      {"contents", [&] { return value_get_contents(v); }},
      {"all contents", [&] { return value_get_all_contents(v); }},
      {"printing", [&] { return value_get_printing_contents(v); }},
      {"writable", [&] { return static_cast<const zek_byte *>(value_get_writable_contents(v)); }},
  };
  for (const auto &a : accessors) {
    const zek_byte *bytes = a.get();
    const zek_byte want[4] = {1, 2, 3, 4};
    EXPECT_EQ(std::memcmp(bytes, want, sizeof want), 0) << a.accessor;
    EXPECT_EQ(reader.reads, 1) << a.accessor;
  }
  EXPECT_FALSE(value_lazy(v));
}

}  // namespace
}  // namespace zektest

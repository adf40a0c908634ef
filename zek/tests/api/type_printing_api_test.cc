// The type names an extension language lends one ptype or whatis: made at
// its start, asked for each type, destroyed at its end; none when the
// source lends none.  And the frame-info setting as the parts a frame line
// shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zek/api/frames.h"
#include "zek/api/type_printing.h"
#include "zek/value/frame_print.h"
#include "zek/lang/typeprint.h"
#include "zek/support/installed_interface.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

struct naming_printers : type_name_printers {
  explicit naming_printers(int *destroyed) : m_destroyed(destroyed) {}
  ~naming_printers() override { ++*m_destroyed; }
  const char *name_of(type_ref t) override {
    last = std::string("lent_") + (t.name() ? t.name() : "?");
    return t.kind() == type_kind::integer ? last.c_str() : nullptr;
  }
  int *m_destroyed;
  std::string last;
};

struct counting_source : type_printer_source {
  std::unique_ptr<type_name_printers> begin() override {
    ++begun;
    if (lend_none) return nullptr;
    return std::make_unique<naming_printers>(&destroyed);
  }
  bool lend_none = false;
  int begun = 0, destroyed = 0;
};

class TypePrintersApiTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    saved_source_ = installed_interface<type_printer_source>();
    install_type_printer_source(&source_);
  }
  void TearDown() override {
    installed_interface<type_printer_source>() = saved_source_;
    TypeTest::TearDown();
  }
  counting_source source_;
  type_printer_source *saved_source_ = nullptr;
  zektest::kept_hooks<type_printer_interface> kept_printers_;
};

TEST_F(TypePrintersApiTest, MadeAskedAndDestroyedPerCommand) {
  ext_lang_type_printers *printers = type_printer_hooks().begin();
  ASSERT_NE(printers, nullptr);
  EXPECT_EQ(source_.begun, 1);
  EXPECT_STREQ(printers->apply(printers, bt_->bt_int), "lent_int");
  EXPECT_EQ(printers->apply(printers, bt_->bt_double), nullptr);
  EXPECT_EQ(source_.destroyed, 0);
  type_printer_hooks().end(printers);
  EXPECT_EQ(source_.destroyed, 1);
}

TEST_F(TypePrintersApiTest, NoneLentIsNoPrinters) {
  source_.lend_none = true;
  EXPECT_EQ(type_printer_hooks().begin(), nullptr);
  EXPECT_EQ(source_.begun, 1);
}

// A source that answers nothing of its own is refused in words, not taken
// for one that lends no printers.
TEST_F(TypePrintersApiTest, TheDefaultSourceRefuses) {
  type_printer_source none;
  install_type_printer_source(&none);
  std::string error;
  try {
    type_printer_hooks().begin();
  } catch (const zek_exception &ex) {
    error = ex.what();
  }
  EXPECT_EQ(error, "Lending type printers is not supported by this build.");
}

TEST(FrameLineParts, EachFrameInfoChoice) {
  // "auto" leaves the caller's own choice as it was.
  const struct {
    const char *choice;
    bool chosen;
    frame_line_parts parts;
  } cases[] = {
      {print_frame_info_auto, false, frame_line_parts::short_location},
      {print_frame_info_source_line, true, frame_line_parts::source_line},
      {print_frame_info_location, true, frame_line_parts::location},
      {print_frame_info_source_and_location, true, frame_line_parts::source_and_location},
      {print_frame_info_location_and_address, true, frame_line_parts::location_and_address},
      {print_frame_info_short_location, true, frame_line_parts::short_location},
  };
  for (const auto &c : cases) {
    user_frame_print_options.frame_info = c.choice;
    frame_line_parts parts = c.chosen && c.parts == frame_line_parts::short_location
                                 ? frame_line_parts::source_line
                                 : frame_line_parts::short_location;
    EXPECT_EQ(user_frame_line_parts(&parts), c.chosen) << c.choice;
    EXPECT_EQ(parts, c.parts) << c.choice;
  }
}

}  // namespace
}  // namespace zektest

// C++ ABI dispatch: registration order and overflow, the "auto" default and
// its refresh, the set and show commands, and every forwarder's behaviour
// for an empty slot and for a filled one.
#include "zek/lang/cp_abi.h"

#include <gtest/gtest.h>

#include <string>

#include "zek/cli/cli_cmds.h"
#include "zek/support/cli_out.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"

namespace {

// The two constructor tests disagree on purpose: "C1" gives 1 here and 7 from v2_ctor, so the
// answer of is_constructor_name tells which record is in force.
int v3_ctor(const char *name) { return name[0] == 'C' ? 1 : 0; }
int v2_ctor(const char *) { return 7; }
// Raises ERRCODE_UNAVAILABLE, the code that baseclass_offset turns into a message of its own. The
// plain error of other_offset has to come through with its text unchanged.
int unavailable_offset(type *, int, const unsigned char *, int64_t, uint64_t, const value *) {
  raise_error_with_code(ERRCODE_UNAVAILABLE, "value is not available");
}
int other_offset(type *, int, const unsigned char *, int64_t, uint64_t, const value *) {
  raise_error("something else");
}
int method_pointer_size(type *) { return 8; }

class CpAbiTest : public zektest::UiTest {
 protected:
  // The order matters: the registry is emptied first, and the "set" and "show" prefixes exist
  // before _initialize_cp_abi runs, so that its cp-abi commands have lists to go into. Only then
  // are the two records registered and "auto" pointed at tolk-v3.
  void SetUp() override {
    UiTest::SetUp();
    cli_styling = false;
    init_screen_size();
    // The tests compare whole command outputs, so no line may be wrapped or paged.
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    reset_cp_abi_registry();
    add_prefix_command("set", class_support, no_op_command_handler, "Set.", &cli_lists.setlist,
                       "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_cp_abi();
    // Value initialization leaves every slot null. Only the constructor test is filled here, which
    // makes tolk-v2 the record that EmptySlots selects.
    v2_ = cxx_abi_ops{};
    v2_.short_name = "tolk-v2";
    v2_.longname = "Old C++ ABI";
    v2_.doc = "The old C++ object layout";
    v2_.is_constructor_name = v2_ctor;
    v3_ = cxx_abi_ops{};
    v3_.short_name = "tolk-v3";
    v3_.longname = "Itanium C++ ABI";
    v3_.doc = "The Itanium C++ object layout";
    v3_.is_constructor_name = v3_ctor;
    v3_.baseclass_offset = unavailable_offset;
    v3_.method_pointer_size = method_pointer_size;
    // The registry keeps the address and not a copy, so a test can edit v2_ or v3_ and select it
    // again to see the change. The entries must therefore go before the fixture does.
    add_cp_abi(&v2_);
    add_cp_abi(&v3_);
    make_cp_abi_auto_default("tolk-v3");
  }
  void TearDown() override {
    // The two sublists are emptied before the top list, whose prefix commands point at them.
    for (cmd_list *l : {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.cmdlist})
      clear_command_list(l);
    reset_cp_abi_registry();
    // The global pointed at builder_, which dies with the fixture.
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  // Gives the output of this one command, or "error: " and the message if it throws. Text printed
  // before the throw is dropped.
  std::string run(const char *line) {
    out_.clear();
    try {
      execute_command(line, 1);
    } catch (const zek_exception &ex) {
      return std::string("error: ") + ex.what();
    }
    return out_.string();
  }
  // Gives "" when nothing is thrown, so comparing the result with a message also fails on a call
  // that quietly succeeds.
  static std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }
  cxx_abi_ops v2_, v3_;
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(CpAbiTest, ListsInRegistrationOrder) {
  EXPECT_EQ(run("set cp-abi"),
            "The available C++ ABIs are:\n"
            "  auto          Automatically selected; currently \"tolk-v3\"\n"
            "  tolk-v2       The old C++ object layout\n"
            "  tolk-v3       The Itanium C++ object layout\n");
  EXPECT_EQ(run("show cp-abi"),
            "The currently selected C++ ABI is \"auto\" (currently \"tolk-v3\").\n");
}

TEST_F(CpAbiTest, SelectingCopiesTheRecord) {
  // "auto" is selected after SetUp and stands for tolk-v3, hence 1.
  EXPECT_EQ(is_constructor_name("C1"), 1);
  run("set cp-abi tolk-v2");
  EXPECT_EQ(run("show cp-abi"), "The currently selected C++ ABI is \"tolk-v2\" (Old C++ ABI).\n");
  EXPECT_EQ(is_constructor_name("C1"), 7);
  // A later change to a record reaches callers only when selected again.
  v2_.is_constructor_name = v3_ctor;
  EXPECT_EQ(is_constructor_name("C1"), 7);
  run("set cp-abi auto");
  EXPECT_EQ(is_constructor_name("C1"), 1);
  // Names are matched with case. The failed command leaves the earlier choice, "auto", in place.
  EXPECT_EQ(run("set cp-abi TOLK-V3"), "error: Could not find \"TOLK-V3\" in ABI list");
  EXPECT_STREQ(current_cp_abi.short_name, "auto");
  // The function itself reports an unknown name by returning 0; the error text above comes from
  // the command.
  EXPECT_EQ(select_cp_abi("nope"), 0);
}

TEST_F(CpAbiTest, AutoDefaultRefreshesTheSelection) {
  // With "auto" selected, a new default takes effect at once, without another "set".
  make_cp_abi_auto_default("tolk-v2");
  EXPECT_EQ(is_constructor_name("C1"), 7);
  EXPECT_STREQ(current_cp_abi.longname, "currently \"tolk-v2\"");
  run("set cp-abi tolk-v3");
  // An explicit choice is not touched by a change of the default.
  make_cp_abi_auto_default("tolk-v2");
  EXPECT_STREQ(current_cp_abi.short_name, "tolk-v3");
  err_.clear();
  // The message is written to err_ as well as an exception being thrown, so the exception's text
  // is only checked for being there.
  EXPECT_NE(error_of([] { make_cp_abi_auto_default("tolk-v9"); }), "");
  EXPECT_NE(err_.string().find("Cannot find C++ ABI \"tolk-v9\" to set it as auto default."),
            std::string::npos);
}

TEST_F(CpAbiTest, NinthRegistrationIsAnInternalError) {
  // Static, so that the lambda below can name it without a capture. "auto", the two records of
  // SetUp and five of these make eight entries; extra[5] is the ninth.
  static cxx_abi_ops extra[6];
  for (int i = 0; i < 5; ++i) {
    extra[i].short_name = "x";
    add_cp_abi(&extra[i]);
  }
  err_.clear();
  EXPECT_NE(error_of([] { add_cp_abi(&extra[5]); }), "");
  EXPECT_NE(err_.string().find("Too many C++ ABIs, please increase CP_ABI_MAX in cp-abi"),
            std::string::npos);
}

TEST_F(CpAbiTest, EmptySlots) {
  run("set cp-abi tolk-v2");
  // Each row calls a forwarder whose slot is null in tolk-v2. Null arguments do no harm, because
  // the slot is tested before they would be used.
  struct {
    std::function<void()> call;
    const char *message;
  } cases[] = {
      {[] { is_destructor_name("D1"); }, "ABI doesn't define required function is_destructor_name"},
      {[] { is_vtable_name("x"); }, "ABI doesn't define required function is_vtable_name"},
      {[] { is_operator_name("x"); }, "ABI doesn't define required function is_operator_name"},
      {[] { cxx_abi_method_pointer_size(nullptr); },
       "ZEK does not support pointers to methods on this target"},
      {[] { cxx_abi_make_method_pointer(nullptr, nullptr, 0, 0); },
       "ZEK does not support pointers to methods on this target"},
      {[] { cxx_abi_print_virtual_table(nullptr); }, "ZEK cannot print the vtable on this target"},
      {[] { cxx_abi_typeid_value(nullptr); }, "ZEK cannot find the typeid on this target"},
      {[] { cxx_abi_typeid_type(nullptr); },
       "ZEK cannot find the type for 'typeid' on this target"},
      {[] { cxx_abi_type_from_type_info(nullptr); },
       "ZEK cannot find the type from a std::type_info on this target"},
      {[] { cxx_abi_type_name_from_type_info(nullptr); },
       "ZEK cannot find the type name from a std::type_info on this target"},
  };
  for (const auto &c : cases) EXPECT_EQ(error_of(c.call), c.message);
  // These four do not raise an error on an empty slot: they answer null or 0, which a caller reads
  // as "nothing known".
  EXPECT_EQ(cxx_abi_virtual_method_value(nullptr, nullptr, 0, nullptr, 0), nullptr);
  EXPECT_EQ(value_runtime_class_type(nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(cxx_abi_skip_trampoline(nullptr, 0x1000), 0u);
  EXPECT_EQ(cxx_abi_pass_by_reference(nullptr), 0);
  err_.clear();
  // An empty baseclass_offset slot is an assertion failure and not a user error, so its text is
  // looked for in err_ and the returned message is ignored.
  error_of([] { baseclass_offset(nullptr, 0, nullptr, 0, 0, nullptr); });
  EXPECT_NE(err_.string().find("Assertion `current_cp_abi.baseclass_offset != NULL' failed."),
            std::string::npos);
}

TEST_F(CpAbiTest, BaseclassOffsetRewordsUnavailable) {
  // "auto" is in force again in this test, so the call reaches the filled slot of tolk-v3.
  EXPECT_EQ(cxx_abi_method_pointer_size(nullptr), 8);
  try {
    baseclass_offset(nullptr, 0, nullptr, 0, 0, nullptr);
    // Reached only if nothing was thrown; without it a quiet return would pass the test.
    ADD_FAILURE();
  } catch (const zek_exception_error &ex) {
    EXPECT_EQ(ex.error, ERRCODE_UNAVAILABLE);
    EXPECT_STREQ(ex.what(), "Cannot determine virtual baseclass offset of incomplete object");
  }
  v3_.baseclass_offset = other_offset;
  // Callers use a copy of the record, so the new slot has no effect until tolk-v3 is selected
  // again.
  select_cp_abi("tolk-v3");
  EXPECT_EQ(error_of([] { baseclass_offset(nullptr, 0, nullptr, 0, 0, nullptr); }),
            "something else");
}

}  // namespace

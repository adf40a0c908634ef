// Every installed interface of the registry (scripts/hooks.txt) in the
// whole debugger, initialised as the program starts: an interface still on
// its own defaults answers quietly wrong, unless its row says its defaults
// answer by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/hook_registry.inc"
#include "zek/support/installed_interface.h"
#include "zek/tests/run/run_fixture.h"
#include "zek/symtab/symbol_address.h"

namespace {

TEST(HookRegistry, TheWholeProgramAnswersEveryInterface) {
  zektest::debugger::get();
  std::vector<std::string> on_defaults;
  size_t rows = 0;
#define ZEK_CHECK_ROW(Interface, quiet)                                                 \
  ++rows;                                                                               \
  if (!(quiet) && installed_interface<Interface>() == &interface_defaults<Interface>()) \
    on_defaults.push_back(#Interface);
  ZEK_HOOK_REGISTRY(ZEK_CHECK_ROW)
#undef ZEK_CHECK_ROW
  EXPECT_EQ(on_defaults, std::vector<std::string>{});
  // An empty registry would prove nothing.
  EXPECT_GE(rows, 60u);
}

}  // namespace

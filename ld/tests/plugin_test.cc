// Plug-in registration: options before any plug-in, pass-through options,
// and a library that cannot be a plug-in.
#include "ld/plugin.h"

#include <gtest/gtest.h>

#include "ld/tests/script/script_test_support.h"

namespace {

class plugins : public ldtest::script_test {};

TEST_F(plugins, OptionBeforeAnyPluginIsRefused) {
  EXPECT_EQ(add_plugin_option("x"), -1);
  EXPECT_STREQ(plugin_error_name(), "<no plugin>");
}

TEST_F(plugins, MissingLibraryStopsTheLink) {
  auto r = ldtest::run_capturing([] { register_plugin("./no-such-plugin.so"); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err.rfind("ld: ./no-such-plugin.so: error loading plugin: ", 0), 0u) << r.err;
}

TEST_F(plugins, NothingToDoWithoutPlugins) {
  load_plugins();
  EXPECT_FALSE(plugins_active());
  EXPECT_EQ(plugin_all_symbols_read(), 0);
}

}  // namespace

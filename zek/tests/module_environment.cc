// The unit tests run after the modules' installers, as the program does
// from its start: every interface a module answers is installed, while no
// module has made its commands or settings (each test makes what it needs).
#include <gtest/gtest.h>

#include "zek/top/top.h"

namespace {

class module_installers final : public testing::Environment {
 public:
  void SetUp() override { install_all_units(); }
};

[[maybe_unused]] testing::Environment *const installers =
    testing::AddGlobalTestEnvironment(new module_installers);

}  // namespace

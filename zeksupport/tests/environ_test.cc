// The inferior environment: set, unset, look-up, clearing and moving.
#include <gtest/gtest.h>

#include <string>

#include "zeksupport/environ.h"

namespace {

std::vector<std::string> entries(const inferior_environment &env) {
  std::vector<std::string> out;
  for (char **p = env.as_envp(); *p; ++p) out.push_back(*p);
  return out;
}

TEST(InferiorEnvironment, SetTwiceKeepsOneAtEnd) {
  inferior_environment env;
  env.set_variable("FOO", "1");
  env.set_variable("BAR", "x");
  env.set_variable("FOO", "2");
  EXPECT_EQ(entries(env), (std::vector<std::string>{"BAR=x", "FOO=2"}));
  EXPECT_EQ(env.user_set_variables(), (std::set<std::string>{"BAR=x", "FOO=2"}));
  EXPECT_TRUE(env.user_unset_variables().empty());
}

TEST(InferiorEnvironment, UnsetRecords) {
  inferior_environment env;
  env.unset_variable("NOPE");
  EXPECT_EQ(env.user_unset_variables(), (std::set<std::string>{"NOPE"}));
  env.set_variable("A", "1");
  env.unset_variable("A");
  EXPECT_TRUE(env.user_set_variables().empty());
  EXPECT_EQ(env.user_unset_variables(), (std::set<std::string>{"A", "NOPE"}));
  EXPECT_TRUE(entries(env).empty());
  env.set_variable("NOPE", "back");
  EXPECT_EQ(env.user_unset_variables(), (std::set<std::string>{"A"}));
}

TEST(InferiorEnvironment, LookupMatchesWholeName) {
  inferior_environment env;
  env.set_variable("FOOBAR", "1");
  env.set_variable("FO", "2");
  EXPECT_EQ(env.lookup("FOO"), nullptr);
  env.set_variable("FOO", "");
  ASSERT_NE(env.lookup("FOO"), nullptr);
  EXPECT_STREQ(env.lookup("FOO"), "");
  EXPECT_STREQ(env.lookup("FO"), "2");
}

TEST(InferiorEnvironment, ClearAllAndMove) {
  inferior_environment env = inferior_environment::from_host_environment();
  env.set_variable("X", "1");
  env.unset_variable("Y");
  inferior_environment other;
  other = std::move(env);
  EXPECT_STREQ(other.lookup("X"), "1");
  EXPECT_TRUE(entries(env).empty());
  EXPECT_EQ(env.as_envp()[0], nullptr);
  EXPECT_TRUE(env.user_set_variables().empty());
  env.set_variable("Z", "3");  // usable again
  EXPECT_EQ(entries(env), (std::vector<std::string>{"Z=3"}));
  inferior_environment &same = other;
  other = std::move(same);  // self-move leaves it as it was
  EXPECT_STREQ(other.lookup("X"), "1");
  other.clear_all();
  EXPECT_EQ(other.as_envp()[0], nullptr);
  EXPECT_TRUE(other.user_set_variables().empty());
  EXPECT_TRUE(other.user_unset_variables().empty());
}

}  // namespace

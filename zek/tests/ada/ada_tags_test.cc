// What the Ada support keeps per inferior: made on first use, kept while
// the inferior lives, forgotten when it exits or object files change.
#include <gtest/gtest.h>

#include "zek/ada/ada_tags.h"
#include "zek/inferior/inferior.h"
#include "zek/support/observable.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

class AdaInferiorState : public TypeTest {
 protected:
  // A type pointer that is only compared.
  type *marker() { return reinterpret_cast<type *>(&marker_); }
  int marker_ = 0;
};

TEST_F(AdaInferiorState, KeptPerInferiorUntilItExits) {
  inferior *first = current_inferior();
  inferior *second = create_inferior_object(0);
  ada_get_inferior_state(first)->tsd_type = marker();
  EXPECT_EQ(ada_get_inferior_state(first), ada_get_inferior_state(first));
  EXPECT_EQ(ada_get_inferior_state(first)->tsd_type, marker());
  EXPECT_EQ(ada_get_inferior_state(second)->tsd_type, nullptr);
  ada_get_inferior_state(second)->tsd_type = marker();
  exit_inferior_quietly(first);
  EXPECT_EQ(ada_get_inferior_state(first)->tsd_type, nullptr);
  EXPECT_EQ(ada_get_inferior_state(second)->tsd_type, marker());
}

TEST_F(AdaInferiorState, ForgottenWhenObjectFilesChange) {
  inferior *inf = current_inferior();
  ada_get_inferior_state(inf)->tsd_type = marker();
  zek::observers::events.new_objfile.notify(of_.get());
  EXPECT_EQ(ada_get_inferior_state(inf)->tsd_type, nullptr);
  ada_get_inferior_state(inf)->tsd_type = marker();
  zek::observers::events.free_objfile.notify(of_.get());
  EXPECT_EQ(ada_get_inferior_state(inf)->tsd_type, nullptr);
}

}  // namespace
}  // namespace zektest

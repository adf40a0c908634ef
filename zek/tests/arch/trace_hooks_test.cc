// The tracing layer's hooks for the floors beneath: their fallbacks, and a
// convenience variable read through a trace state variable.
#include "zek/arch/trace_hooks.h"

#include <gtest/gtest.h>

#include <string>

#include "zek/breakpoint/probe.h"
#include "zeksupport/common_exceptions.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace {

trace_state_variable counted{"counted", 3, 0, false, 0, false};

// A tracing layer with one variable, whose value the target knows once
// KNOWN is set.
struct one_variable : trace_state_interface {
  bool known = false;
  trace_state_variable *lookup_tsv_by_name(const char *name) override {
    return std::string(name) == "counted" ? &counted : nullptr;
  }
  bool target_tsv_value(int number, int64_t *value) override {
    if (!known) return false;
    *value = number * 100;
    return true;
  }
};

class TraceHooksTest : public zektest::TypeTest {
 protected:
  trace_state_interface none_;
  zektest::scoped_hooks<trace_state_interface> no_layer_{none_};
};

TEST_F(TraceHooksTest, FallbacksWithoutTheTracingLayer) {
  EXPECT_EQ(lookup_tsv_by_name("counted"), nullptr);
  EXPECT_EQ(current_traceframe_number(), -1);
  int64_t v = 0;
  EXPECT_FALSE(target_trace_state_variable_value(3, &v));
  confirm_detach_while_tracing(1);
  forget_trace_selection();
}

TEST_F(TraceHooksTest, AConvenienceVariableReadsTheTargetsValue) {
  one_variable layer;
  zektest::scoped_hooks<trace_state_interface> installed(layer);
  internalvar *var = lookup_internalvar("counted");
  // Unknown on the target: void.
  EXPECT_EQ(TYPE_CODE(value_type(internalvar_value(arch_.get(), var))), TYPE_CODE_VOID);
  layer.known = true;
  value *known = internalvar_value(arch_.get(), var);
  EXPECT_EQ(value_to_longest(known), 300);
  EXPECT_EQ(TYPE_LENGTH(value_type(known)), 8u);
  EXPECT_TRUE(counted.value_known);
}

// A probe's argument goes to whichever compiler the tracing layer installed;
// without one it is refused.
TEST_F(TraceHooksTest, ProbeArgumentsGoThroughTheInstalledCompiler) {
  {
    probe_argument_compiler refusing;
    zektest::scoped_hooks<probe_argument_compiler> without(refusing);
    try {
      compile_probe_argument(nullptr, nullptr, nullptr);
      ADD_FAILURE() << "no error without a compiler";
    } catch (const zek_exception &e) {
      EXPECT_STREQ(e.what(), "Compiling probe arguments to agent expressions is not supported.");
    }
  }
  struct counting : probe_argument_compiler {
    int calls = 0;
    void compile(expression *, agent_expr *, axs_value *) override { ++calls; }
  } compiler;
  zektest::scoped_hooks<probe_argument_compiler> installed(compiler);
  compile_probe_argument(nullptr, nullptr, nullptr);
  EXPECT_EQ(compiler.calls, 1);
}

}  // namespace

// The base of the tests' target layers: a process-stratum layer with a
// test identity, so that a fake put on the stack with scoped_top_target
// sits above the bottom layer as a live target would.
#pragma once

#include "zek/target/target.h"

namespace zektest {

class test_layer : public target_ops {
 public:
  strata stratum() const override { return process_stratum; }
  const target_identity &identity() const override {
    static const target_identity id{"test", "Test target", ""};
    return id;
  }
};

// A layer with registers: its threads have a stack and memory to unwind.
class test_layer_with_registers : public test_layer {
 public:
  bool supplies_registers() override { return true; }
  bool supplies_stack() override { return true; }
  bool supplies_memory() override { return true; }
  void prepare_to_store(regcache *) override {}
};

}  // namespace zektest

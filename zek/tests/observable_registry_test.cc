// Observers (order, tokens, exceptions, tracing) and per-object registries
// (save before free, index checks, double free).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "zek/support/observable.h"
#include "zek/support/registry.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;

TEST_F(UiTest, ObservableTokensAndOrder) {
  zek::observers::observable<int> obs("test_event");
  zek::observers::token a, b;
  std::string calls;
  obs.add_observer([&](int v) { calls += "A" + std::to_string(v); }, &a);
  obs.add_observer([&](int v) { calls += "B" + std::to_string(v); }, &b);
  obs.add_observer([&](int v) { calls += "a" + std::to_string(v); }, &a);
  obs.notify(1);
  EXPECT_EQ(calls, "A1B1a1");
  obs.remove_observer(a);
  calls.clear();
  obs.notify(2);
  EXPECT_EQ(calls, "B2");
}

TEST_F(UiTest, ObservableDebugAndExceptions) {
  zek::observers::observable<> obs("quiet");
  zek::observers::observer_debug = 1;
  obs.notify();
  zek::observers::observer_debug = 0;
  EXPECT_EQ(log_.string(), "observable quiet notify() called\n");
  int after = 0;
  obs.add_observer([] { throw std::runtime_error("stop"); });
  obs.add_observer([&] { ++after; });
  EXPECT_THROW(obs.notify(), std::runtime_error);
  EXPECT_EQ(after, 0);
  zek::observers::observable<> empty_slot("slot");
  empty_slot.add_observer(nullptr);
  EXPECT_THROW(empty_slot.notify(), std::bad_function_call);
}

std::string registry_log;

void save_cb(void *, void *value) { registry_log += std::string("s") + static_cast<char *>(value); }
void free_cb(void *, void *value) { registry_log += std::string("f") + static_cast<char *>(value); }
void adaptor(void (*func)(void *, void *), void *container, void *value) { func(container, value); }

TEST_F(UiTest, RegistrySaveThenFree) {
  registry_data_registry kind;
  registry_data *k0 = registry_register_data(&kind, save_cb, free_cb);
  registry_data *k1 = registry_register_data(&kind, save_cb, free_cb);
  registry_data *k2 = registry_register_data(&kind, save_cb, free_cb);
  EXPECT_EQ(k2->index, 2u);
  registry_fields fields;
  registry_alloc_data(&kind, &fields);
  EXPECT_EQ(fields.num_data, 3u);
  char zero[] = "0", two[] = "2";
  registry_set_data(&fields, k0, zero);
  registry_set_data(&fields, k2, two);
  EXPECT_EQ(registry_data_get(&fields, k1), nullptr);
  registry_log.clear();
  registry_clear_data(&kind, adaptor, nullptr, &fields);
  EXPECT_EQ(registry_log, "s0s2f0f2");
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(fields.data[i], nullptr);

  registry_data *late = registry_register_data(&kind, nullptr, nullptr);
  EXPECT_THROW(registry_set_data(&fields, late, two), zek_exception_quit);
  EXPECT_NE(err_.string().find("data->index < fields->num_data"), std::string::npos);

  registry_container_free_data(&kind, adaptor, nullptr, &fields);
  EXPECT_EQ(fields.data, nullptr);
  EXPECT_THROW(registry_container_free_data(&kind, adaptor, nullptr, &fields), zek_exception_quit);
  EXPECT_NE(err_.string().find("*rdata != NULL"), std::string::npos);
  for (auto &r : kind.registrations) std::free(r.data);
}

TEST_F(UiTest, RegistryAllocTwice) {
  registry_data_registry kind;
  registry_fields fields;
  registry_alloc_data(&kind, &fields);
  EXPECT_THROW(registry_alloc_data(&kind, &fields), zek_exception_quit);
  EXPECT_NE(err_.string().find("fields->data == NULL"), std::string::npos);
  std::free(fields.data);
}

}  // namespace

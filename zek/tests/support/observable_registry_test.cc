// Observers (order, tokens, exceptions, tracing) and per-object registries
// (save before free, index checks, double free).
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "zek/support/observable.h"
#include "zek/support/registry.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;

// Token a is given to two observers, so a single remove_observer call detaches both and leaves
// only B. Notification follows attach order whatever the token, hence "A1B1a1" and not the two a
// observers side by side.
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

// A late attachment at a reserved place goes before what was attached after
// the reservation, and after what came before it, in its own attach order.
TEST_F(UiTest, ObservableReservedPlace) {
  namespace obs = zek::observers;
  obs::observable<> event("test_event");
  std::string calls;
  event.add_observer([&] { calls += "a"; });
  // The place is taken between a and c. Inside the scope below, b1 and b2 are attached after c but
  // sorted to this place; once the scope ends, d goes to the end as usual, giving "ab1b2cd".
  uint64_t place = obs::reserve_attach_place();
  event.add_observer([&] { calls += "c"; });
  {
    obs::scoped_attach_place late(place);
    event.add_observer([&] { calls += "b1"; });
    event.add_observer([&] { calls += "b2"; });
  }
  event.add_observer([&] { calls += "d"; });
  event.notify();
  EXPECT_EQ(calls, "ab1b2cd");
}

TEST_F(UiTest, ObservableDebugAndExceptions) {
  zek::observers::observable<> obs("quiet");
  zek::observers::observer_debug = 1;
  // The trace line is written even though nobody is attached. The debug flag is global, so it is
  // switched off again right after.
  obs.notify();
  zek::observers::observer_debug = 0;
  EXPECT_EQ(log_.string(), "observable quiet notify() called\n");
  int after = 0;
  obs.add_observer([] { throw std::runtime_error("stop"); });
  obs.add_observer([&] { ++after; });
  // The exception passes straight out of notify, and observers later in the order are not called,
  // so after stays 0.
  EXPECT_THROW(obs.notify(), std::runtime_error);
  EXPECT_EQ(after, 0);
  zek::observers::observable<> empty_slot("slot");
  // A null observer is accepted when attached, as an empty std::function; the failure comes only
  // when notify calls it.
  empty_slot.add_observer(nullptr);
  EXPECT_THROW(empty_slot.notify(), std::bad_function_call);
}

// Every observable carries its own name: a mismatch would trace the wrong
// event and let a listener attach to the wrong list by name.
TEST_F(UiTest, ObservableNamesInCreationOrder) {
  namespace o = zek::observers;
  // Paired by index with the list of expected names below. A new event needs an entry at the same
  // position in both, and the count in the static_assert raised.
  const char *const actual[] = {
      o::events.normal_stop.name(),
      o::events.signal_received.name(),
      o::events.end_stepping_range.name(),
      o::events.signal_exited.name(),
      o::events.exited.name(),
      o::events.no_history.name(),
      o::events.sync_execution_done.name(),
      o::events.command_error.name(),
      o::events.target_changed.name(),
      o::events.executable_changed.name(),
      o::events.inferior_created.name(),
      o::events.record_changed.name(),
      o::events.solib_loaded.name(),
      o::events.solib_unloaded.name(),
      o::events.new_objfile.name(),
      o::events.free_objfile.name(),
      o::events.new_thread.name(),
      o::events.thread_exit.name(),
      o::events.thread_stop_requested.name(),
      o::events.target_resumed.name(),
      o::events.about_to_proceed.name(),
      o::events.breakpoint_created.name(),
      o::events.breakpoint_deleted.name(),
      o::events.breakpoint_modified.name(),
      o::events.traceframe_changed.name(),
      o::events.architecture_changed.name(),
      o::events.thread_ptid_changed.name(),
      o::events.inferior_added.name(),
      o::events.inferior_appeared.name(),
      o::events.inferior_exit.name(),
      o::events.inferior_removed.name(),
      o::events.memory_changed.name(),
      o::events.before_prompt.name(),
      o::events.zek_datadir_changed.name(),
      o::events.command_param_changed.name(),
      o::events.tsv_created.name(),
      o::events.tsv_deleted.name(),
      o::events.tsv_modified.name(),
      o::events.inferior_call_pre.name(),
      o::events.inferior_call_post.name(),
      o::events.register_changed.name(),
      o::events.user_selected_context_changed.name(),
      o::events.source_styling_changed.name(),
      o::events.stop_thread_switched.name(),
      o::events.no_resumed.name(),
  };
  const char *const expected[] = {
      "normal_stop",
      "signal_received",
      "end_stepping_range",
      "signal_exited",
      "exited",
      "no_history",
      "sync_execution_done",
      "command_error",
      "target_changed",
      "executable_changed",
      "inferior_created",
      "record_changed",
      "solib_loaded",
      "solib_unloaded",
      "new_objfile",
      "free_objfile",
      "new_thread",
      "thread_exit",
      "thread_stop_requested",
      "target_resumed",
      "about_to_proceed",
      "breakpoint_created",
      "breakpoint_deleted",
      "breakpoint_modified",
      "traceframe_changed",
      "architecture_changed",
      "thread_ptid_changed",
      "inferior_added",
      "inferior_appeared",
      "inferior_exit",
      "inferior_removed",
      "memory_changed",
      "before_prompt",
      "zek_datadir_changed",
      "command_param_changed",
      "tsv_created",
      "tsv_deleted",
      "tsv_modified",
      "inferior_call_pre",
      "inferior_call_post",
      "register_changed",
      "user_selected_context_changed",
      "source_styling_changed",
      "stop_thread_switched",
      "no_resumed",
  };
  // Equal sizes keep the loop, which is bounded by expected alone, from reading past the end of
  // actual.
  static_assert(std::size(actual) == 45 && std::size(expected) == 45);
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_STREQ(actual[i], expected[i]) << i;
}

// The arguments reach the listener as the notifier passes them.
TEST_F(UiTest, ObservableCarriesArguments) {
  namespace o = zek::observers;
  o::token t;
  std::string seen;
  const zek_byte data[2] = {1, 2};
  o::events.memory_changed.add_observer(
      [&](inferior *inf, CORE_ADDR addr, ssize_t len, const zek_byte *bytes) {
        // The null inferior shows as 1, 0x40000000 is 1073741824 in decimal, the length is 2 and
        // the second data byte is 2, which gives "1:1073741824:2:2".
        seen = std::to_string(inf == nullptr) + ":" + std::to_string(addr) + ":" +
               std::to_string(len) + ":" + std::to_string(bytes[1]);
      },
      &t);
  o::events.memory_changed.notify(nullptr, 0x40000000u, 2, data);
  // The observer writes to a local string and memory_changed outlives the test, so it must be
  // detached here. The size check below also relies on no other test having left a listener
  // behind.
  o::events.memory_changed.remove_observer(t);
  EXPECT_EQ(seen, "1:1073741824:2:2");
  EXPECT_EQ(o::events.memory_changed.size(), 0u);
}

// Kept at namespace scope because the callbacks are plain function pointers and cannot capture;
// the test clears it before the calls it checks.
std::string registry_log;

void save_cb(void *, void *value) { registry_log += std::string("s") + static_cast<char *>(value); }
void free_cb(void *, void *value) { registry_log += std::string("f") + static_cast<char *>(value); }
// Stands between the registry and the callbacks: the registry passes it the function to run along
// with the container and value. The container is null in these tests, and both callbacks ignore
// it.
void adaptor(void (*func)(void *, void *), void *container, void *value) { func(container, value); }

TEST_F(UiTest, RegistrySaveThenFree) {
  registry_data_registry kind;
  registry_data *k0 = registry_register_data(&kind, save_cb, free_cb);
  registry_data *k1 = registry_register_data(&kind, save_cb, free_cb);
  registry_data *k2 = registry_register_data(&kind, save_cb, free_cb);
  EXPECT_EQ(k2->index, 2u);
  registry_fields fields;
  // The slots are sized from the registrations made so far, three here. Keys registered later get
  // no slot in these fields.
  registry_alloc_data(&kind, &fields);
  EXPECT_EQ(fields.num_data, 3u);
  char zero[] = "0", two[] = "2";
  // k1 is left unset on purpose, to show that a null value reaches neither callback.
  registry_set_data(&fields, k0, zero);
  registry_set_data(&fields, k2, two);
  EXPECT_EQ(registry_data_get(&fields, k1), nullptr);
  registry_log.clear();
  registry_clear_data(&kind, adaptor, nullptr, &fields);
  // All the saves run before the first free, so a save callback can still use values held under
  // other keys. The order within each pass is that of registration.
  EXPECT_EQ(registry_log, "s0s2f0f2");
  // Clearing nulls the slots but keeps the array, which is why it can still be indexed here.
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(fields.data[i], nullptr);

  // This key gets index 3 while the fields still hold 3 slots, so the check 3 < 3 fails and
  // nothing is stored.
  registry_data *late = registry_register_data(&kind, nullptr, nullptr);
  EXPECT_THROW(registry_set_data(&fields, late, two), zek_exception_quit);
  EXPECT_NE(err_.string().find("data->index < fields->num_data"), std::string::npos);

  // Releases the array itself and nulls the pointer. That null is what the second call trips over,
  // so a double free ends in a failed assertion.
  registry_container_free_data(&kind, adaptor, nullptr, &fields);
  EXPECT_EQ(fields.data, nullptr);
  EXPECT_THROW(registry_container_free_data(&kind, adaptor, nullptr, &fields), zek_exception_quit);
  EXPECT_NE(err_.string().find("*rdata != NULL"), std::string::npos);
  // The registration records belong to the kind, not to the fields, so they outlive the calls
  // above and are released by the test.
  for (auto &r : kind.registrations) std::free(r.data);
}

TEST_F(UiTest, RegistryAllocTwice) {
  registry_data_registry kind;
  registry_fields fields;
  registry_alloc_data(&kind, &fields);
  // No keys are registered, so the first allocation is for zero slots. It must still leave data
  // non-null, since that pointer is what tells the second call the fields are in use.
  EXPECT_THROW(registry_alloc_data(&kind, &fields), zek_exception_quit);
  EXPECT_NE(err_.string().find("fields->data == NULL"), std::string::npos);
  // The refused second call leaves the first array in place, so it still has to be released.
  std::free(fields.data);
}

}  // namespace

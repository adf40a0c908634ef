// What a handle of the interface holds, for the interface's own units: a
// handle keeps its object's entry opaque, and each floor's side converts
// it to the floor's record and back (cli/command_handle.h, ...).
#pragma once

struct handle_records {
  template <class Handle>
  static auto entry(const Handle &handle) {
    return handle.entry_;
  }
  template <class Handle>
  static Handle of(decltype(Handle::entry_) entry) {
    Handle handle;
    handle.entry_ = entry;
    return handle;
  }
};

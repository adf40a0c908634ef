// A component's record of one run holds each module's state behind an
// owned pointer, made and destroyed in the module's own file
// (owned_state_make.h), so that the record names the states without the
// headers that complete them.  The module instantiates both for its type:
//   template struct state_deleter<X_state>;
//   template owned_state<X_state> make_state<X_state>();
#pragma once

#include <memory>

template <class T>
struct state_deleter {
  void operator()(T *state) const;
};
template <class T>
using owned_state = std::unique_ptr<T, state_deleter<T>>;
template <class T>
owned_state<T> make_state();

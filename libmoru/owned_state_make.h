// Included by the file of a module whose state a run's record owns
// (owned_state.h): its state is made and destroyed here, where it is
// complete.
#pragma once

#include "libmoru/owned_state.h"

template <class T>
void state_deleter<T>::operator()(T *state) const {
  delete state;
}

template <class T>
owned_state<T> make_state() {
  return owned_state<T>(new T());
}

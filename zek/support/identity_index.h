// Records alive, each under an identity never given twice in the process,
// so that a handle held past its record finds it in one step or learns it
// is gone.
#pragma once

#include <unordered_map>

template <typename T>
class identity_index {
 public:
  // A new identity for RECORD, alive until left.
  unsigned long enter(T *record) {
    unsigned long identity = ++last_;
    alive_.emplace(identity, record);
    return identity;
  }
  void leave(unsigned long identity) { alive_.erase(identity); }
  // The record under IDENTITY; null once it has left.
  T *find(unsigned long identity) const {
    auto found = alive_.find(identity);
    return found != alive_.end() ? found->second : nullptr;
  }

 private:
  unsigned long last_ = 0;
  std::unordered_map<unsigned long, T *> alive_;
};

// A type of the program as the front ends hold it: a pointer with the
// questions they ask of it.  Types live as long as their object file (or
// their architecture, for the built-in ones and the copies made when an
// object file goes).
#pragma once

#include <cstdint>
#include <string>

struct type;

class type_ref {
 public:
  type_ref() = default;
  explicit type_ref(type *t) : type_(t) {}

  explicit operator bool() const { return type_ != nullptr; }
  // The same type object (use alike() for the same type seen through typedefs).
  bool operator==(const type_ref &) const = default;
  type *get() const { return type_; }

  // The name the type has; null for an unnamed one.
  const char *name() const;
  // The size in bytes, typedefs resolved (which may read debug information).
  uint64_t size() const;
  // The type with every typedef at its top resolved.
  type_ref strip_typedefs() const;
  // The type as the current language writes it.
  std::string text() const;

 private:
  type *type_ = nullptr;
};

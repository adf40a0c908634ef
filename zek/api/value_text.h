// Expressions the front ends read from a command's arguments: their values
// as numbers, and as the listings print them.
#pragma once

#include <cstdint>
#include <string>

#include "zek/api/frames.h"

struct value;

// The values made while one lives go when it ends: a command's
// temporaries.
class value_scope {
 public:
  value_scope();
  ~value_scope();
  value_scope(const value_scope &) = delete;
  value_scope &operator=(const value_scope &) = delete;

 private:
  value *mark_;
};

// The expression TEXT's value as an address, and as an integer.
uint64_t evaluate_to_address(const char *text);
int64_t evaluate_to_integer(const char *text);
// The whole expression TEXT's value as an evaluated expression shows it.
std::string evaluated_text(const char *text);

// The expression TEXT as a listing of collected items shows it: its type
// with simple values (only the type is evaluated then), its value with
// all values, or with simple ones when its type is no aggregate.
struct listed_expression {
  std::string type;
  bool has_value = false;
  std::string value;
};
listed_expression evaluate_for_listing(const char *text, frame_values_shown values);

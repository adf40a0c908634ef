// What the C-family grammar and the evaluator ask of the Objective-C support
// above this floor: the selector builder of a message expression, the
// program's classes, selectors and string objects, and sending a message.  The Objective-C
// language installs them at load; until then a message expression does not
// parse, lookups give 0 and no string object is made.
#pragma once

#include <cstdint>

#include "zek/value/exp_opcode.h"

class expr_builder;
struct expression;
struct type;
class zekarch;
struct value;

struct objc_parse_hooks {
  void (*selector_begin)() = nullptr;
  void (*selector_add)(const char *name, int length, bool colon) = nullptr;
  // Writes the selector and the argument count; returns the count.
  int (*selector_end)(expr_builder *ps) = nullptr;
  uint64_t (*runtime_class)(zekarch *arch, const char *name) = nullptr;
  uint64_t (*runtime_selector)(zekarch *arch, const char *name) = nullptr;
  value *(*make_nsstring)(zekarch *arch, const char *text, int length) = nullptr;
  // A message expression at *POS sent through the program's dispatcher.
  value *(*evaluate_message)(type *expect_type, expression *exp, int *pos, noside mode) = nullptr;
};

void set_objc_parse_hooks(const objc_parse_hooks &hooks);
const objc_parse_hooks &objc_hooks();

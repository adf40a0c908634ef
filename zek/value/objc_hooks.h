// What the C-family grammar and the evaluator ask of the Objective-C support
// above this floor: the selector builder of a message expression, the
// program's classes, selectors and string objects, and sending a message.
// The Objective-C language installs its answers at load; until then a
// message expression does not parse, lookups give 0, no string object is
// made and a message is not sent.
#pragma once

#include <cstdint>

#include "zek/support/installed_interface.h"
#include "zek/value/exp_opcode.h"

class expr_builder;
struct expression;
struct type;
class zekarch;
struct value;

class objc_support_interface {
 public:
  virtual ~objc_support_interface() = default;
  // Whether message expressions parse; the selector is built between
  // begin and end.
  virtual bool parses_messages();
  virtual void selector_begin();
  virtual void selector_add(const char *name, int length, bool colon);
  // Writes the selector and the argument count; returns the count.
  virtual int selector_end(expr_builder *ps);
  // The run time's class and selector of a name; 0 when unknown.
  virtual uint64_t runtime_class(zekarch *arch, const char *name);
  virtual uint64_t runtime_selector(zekarch *arch, const char *name);
  // A string object of the program; null when none can be made.
  virtual value *make_nsstring(zekarch *arch, const char *text, int length);
  // A message expression at *POS sent through the program's dispatcher;
  // the default skips it and refuses it as not supported.
  virtual value *evaluate_message(type *expect_type, expression *exp, int *pos, noside mode);
};

objc_support_interface &objc_hooks();

#include "zek/value/objc_hooks.h"

namespace {
objc_parse_hooks &hook_record() {
  static objc_parse_hooks hooks;
  return hooks;
}
}  // namespace

void set_objc_parse_hooks(const objc_parse_hooks &hooks) { hook_record() = hooks; }
const objc_parse_hooks &objc_hooks() { return hook_record(); }

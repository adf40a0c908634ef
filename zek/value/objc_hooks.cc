// The Objective-C support as the grammar and the evaluator ask it: see
// objc_hooks.h.
#include "zek/value/objc_hooks.h"

namespace {
// Refuses Objective-C requests by default: each body here raises a not-supported error through one
// of two helpers that do not return, so the value-returning methods need no return statement.
// Callers reach the installed object through objc_hooks(), and overrides in an installed subclass
// run in place of these.
[[noreturn]] void no_messages() { raise_not_supported("An Objective-C message"); }
[[noreturn]] void no_run_time() { raise_not_supported("The Objective-C run time"); }
}  // namespace

bool objc_support_interface::parses_messages() { no_messages(); }
void objc_support_interface::selector_begin() { no_messages(); }
void objc_support_interface::selector_add(const char *, int, bool) { no_messages(); }
int objc_support_interface::selector_end(expr_builder *) { no_messages(); }
uint64_t objc_support_interface::runtime_class(zekarch *, const char *) { no_run_time(); }
uint64_t objc_support_interface::runtime_selector(zekarch *, const char *) { no_run_time(); }
value *objc_support_interface::make_nsstring(zekarch *, const char *, int) { no_run_time(); }

objc_support_interface &objc_hooks() { return *installed_interface<objc_support_interface>(); }

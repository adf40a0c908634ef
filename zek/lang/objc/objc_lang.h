// Objective-C: the language record, the demangling of the compiler's
// method symbols, the calls into the program's run-time (classes,
// selectors, string objects), the selector builder of message expressions,
// stepping through the message dispatcher, and the method search behind
// method breakpoints and the class and selector listings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zek/lang/language.h"
#include "zek/value/exp_opcode.h"

struct frame_info;
class expr_builder;
struct value;
struct symbol;
struct block;
struct expression;
struct type;

extern const language_defn objc_language_defn;

// The "-[Class(Category) sel:]" form of a method symbol, on the heap
// (free with xfree), or null.
char *objc_demangle_name(const char *mangled, int options);
int objc_sniff_mangled_name(const char *mangled, char **demangled);

// The program's run-time answers; 0 without a live process.
uint64_t objc_runtime_class(zekarch *arch, const char *name);
uint64_t objc_runtime_selector(zekarch *arch, const char *name);
value *objc_make_nsstring(zekarch *arch, const char *text, int length);
symbol *objc_struct_type_symbol(const char *name, const block *b, bool noerr);

// A message expression at *POS: the receiver asked through the program's
// dispatcher whether it responds and for the method, then the method called.
value *objc_evaluate_message(type *expect_type, expression *exp, int *pos, noside mode);

// The selector builder the C-family grammar drives for a message.
void objc_selector_begin();
void objc_selector_add(const char *name, int length, bool colon);
int objc_selector_end(expr_builder *ps);

// A word of the program's memory at an address (4 bytes, the target's
// byte order); raises on a memory error.
using objc_word_reader = std::function<uint64_t(uint64_t address)>;

// The implementation of SELECTOR found from CLASS up its superclass
// chain, or 0.  A class met twice ends the walk.
uint64_t objc_class_method_lookup(uint64_t cls, uint64_t selector, const objc_word_reader &read);

bool objc_find_dispatch_target(uint64_t pc, uint64_t *method);
uint64_t objc_skip_dispatcher(frame_info *frame, uint64_t stop_pc);

// A method name ("-[Foo(Cat) bar:]") parsed in place (terminators written into TEXT):
// the position after it, or null.  Absent parts are null (sign 0).
struct objc_method_spec {
  char sign = 0;
  char *class_name = nullptr;
  char *category = nullptr;
  char *selector = nullptr;
};
char *objc_parse_method_spec(char *text, objc_method_spec *out);
char *objc_parse_selector_spec(char *text, char **selector);
int objc_name_compare(const char *a, const char *b);

// Appends the methods a method name or bare selector stands for (sorted,
// no duplicates); the text after it, or null when the text is neither.
const char *find_imps(const char *text, std::vector<std::string> *names);
void objc_find_methods(char sign, const char *class_name, const char *category,
                       const char *selector, std::vector<std::string> *names);

// The commands: info classes, info selectors, print-object.
void objc_classes_command(const char *args, int from_tty);
void objc_selectors_command(const char *args, int from_tty);
void objc_print_object_command(const char *args, int from_tty);

// The initialiser of the "zek/objc-lang" slot: the commands.
void _initialize_objc_language();

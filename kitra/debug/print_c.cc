// The C-like printer: each writer operation combines the type texts on the
// stack in place, and declarations go out as whole lines.  An order of
// calls the walk never makes is reported and fails the print.
#include "kitra/debug/print_c.h"
#include "kitra/debug/print_tags.h"

#include <cinttypes>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

// Turns debug type callbacks into C-like declaration text. Type operations push a text on the
// handle's stack or rework the top ones, a `|` marking where the next declarator or name goes; a
// naming operation fills the marker, pops the text and writes a line. Structs and classes stay on
// the stack while members are built above them and then folded in. Components must therefore be
// pushed before the operation that combines them, and operations that find too few entries fail.
// Indentation and the open parameter list are the other state carried between calls.
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *fmt, ...) {
  char buf[128];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (n < 0) return {};
  // The longest text the buffer holds is 127 characters, since vsnprintf also writes a terminator;
  // n == 128 already takes the second pass.
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  std::string out(static_cast<size_t>(n), '\0');
  // The first vsnprintf consumed the argument list, so it has to be started again before it is
  // read a second time.
  va_start(ap, fmt);
  // The size includes the string's own terminator slot, where vsnprintf puts its zero; without the
  // + 1 the last character would be cut off.
  std::vsnprintf(out.data(), out.size() + 1, fmt, ap);
  va_end(ap);
  return out;
}

// Returns false so that a failed check can report and leave in one statement.
bool broken(const char *condition, int line) {
  std::fprintf(stderr, "%s:%d: internal error: %s\n", __FILE__, line, condition);
  return false;
}
// Usable only in functions whose result can be made from a bool. The do/while makes it one
// statement, so it can stand in an unbraced if/else.
#define PR_CHECK(cond)                           \
  do {                                           \
    if (!(cond)) return broken(#cond, __LINE__); \
  } while (0)

pr_handle *H(void *p) { return static_cast<pr_handle *>(p); }

std::string hex(uint64_t v) { return format("0x%" PRIx64, v); }

// Adds no newline: callers supply it, and pr_start_function leaves it out so that parameters
// follow on the same line.
void emit(pr_handle *h, const std::string &line) {
  std::string out(h->indent, ' ');
  out += line;
  std::fputs(out.c_str(), h->stream);
}

std::string safe(const char *s) { return s != nullptr ? s : ""; }

// Fills the top marker with nothing and pops the finished text.
bool pop_finished(pr_handle *h, std::string *out) {
  PR_CHECK(h->stack != nullptr);
  substitute_type(h, "");
  *out = pop_type(h);
  return true;
}

}  // namespace

// The new entry starts with visibility IGNORE and no method; struct and class starts set the
// visibility themselves after pushing.
bool push_type(pr_handle *h, std::string_view text) {
  auto e = std::make_unique<pr_stack_entry>();
  e->text.assign(text);
  e->next = std::move(h->stack);
  h->stack = std::move(e);
  return true;
}

// An empty stack gives an empty string rather than an error, so callers that need an operand check
// the stack first. The popped entry's next link is moved back into the handle before the entry
// dies; otherwise the whole rest of the stack would be freed with it.
std::string pop_type(pr_handle *h) {
  if (h->stack == nullptr) return {};
  std::unique_ptr<pr_stack_entry> e = std::move(h->stack);
  h->stack = std::move(e->next);
  return std::move(e->text);
}

bool prepend_type(pr_handle *h, std::string_view s) {
  PR_CHECK(h->stack != nullptr);
  h->stack->text.insert(0, s);
  return true;
}

// A null text fails without a message; the check must come first because a string_view cannot be
// built from a null pointer.
bool append_type(pr_handle *h, const char *s) {
  if (s == nullptr) return false;
  return append_type(h, std::string_view(s));
}

bool append_type(pr_handle *h, std::string_view s) {
  PR_CHECK(h->stack != nullptr);
  h->stack->text.append(s);
  return true;
}

// Central step of the printer: s replaces the first marker, and a marker inside s becomes the
// place for the next declarator. So "int32" with "*|" gives "int32 *|", and then "p" gives "int32
// *p". With no marker, s is added after a space; an empty s then leaves the text as it was.
bool substitute_type(pr_handle *h, std::string_view s) {
  PR_CHECK(h->stack != nullptr);
  std::string &t = h->stack->text;
  size_t marker = t.find('|');
  if (marker != std::string::npos) {
    t.replace(marker, 1, s);
    return true;
  }
  // A declarator added to a text with a body or parentheses would be hard to tell from its
  // contents, so the text is wrapped first: "enum { A }" with "*|" becomes "(enum { A }) *|". A
  // plain name has no marker and adds no parentheses.
  if (s.find('|') != std::string_view::npos &&
      (t.find('{') != std::string::npos || t.find('(') != std::string::npos)) {
    t.insert(0, "(");
    t.append(")");
  }
  if (!s.empty()) {
    t.append(" ");
    t.append(s);
  }
  return true;
}

// Puts the indentation at the end of the text, ready for the next member. fix_visibility and
// pr_end_struct_type rely on these trailing blanks.
bool indent_type(pr_handle *h) {
  PR_CHECK(h->stack != nullptr);
  h->stack->text.append(h->indent, ' ');
  return true;
}

bool print_indent(pr_handle *h) {
  std::string blanks(h->indent, ' ');
  std::fputs(blanks.c_str(), h->stream);
  return true;
}

// Parents are gathered apart from the type text; has_parents becomes true even when s is empty.
bool append_parent(pr_handle *h, const char *s) {
  if (s == nullptr) return false;
  PR_CHECK(h->stack != nullptr);
  h->stack->parents.append(s);
  h->stack->has_parents = true;
  return true;
}

const char *visibility_name(debug_visibility v) {
  switch (v) {
    case DEBUG_VISIBILITY_PUBLIC:
      return "public";
    case DEBUG_VISIBILITY_PROTECTED:
      return "protected";
    case DEBUG_VISIBILITY_PRIVATE:
      return "private";
    case DEBUG_VISIBILITY_IGNORE:
      return "/* ignore */";
  }
  return nullptr;
}

namespace {

// Writes a label only when the visibility changes. The text must end in the indentation left by
// the previous step; one blank is dropped so the label sits a column left of the members: at
// indent 2, "\n  " becomes "\n public:\n  ". The member must already be popped, so that the class
// is on top.
bool fix_visibility(pr_handle *h, debug_visibility v) {
  PR_CHECK(h->stack != nullptr);
  pr_stack_entry *e = h->stack.get();
  if (v == e->visibility) return true;
  const char *label = visibility_name(v);
  PR_CHECK(label != nullptr);
  PR_CHECK(!e->text.empty() && e->text.back() == ' ');
  e->text.pop_back();
  e->text += label;
  e->text += ":\n";
  e->visibility = v;
  return indent_type(h);
}

bool pr_start_compilation_unit(void *p, const char *filename) {
  pr_handle *h = H(p);
  // Units and sources begin at the outermost level; a nonzero indent means a block or struct was
  // left open.
  PR_CHECK(h->indent == 0);
  std::fputs((safe(filename) + ":\n").c_str(), h->stream);
  return true;
}

bool pr_start_source(void *p, const char *filename) {
  pr_handle *h = H(p);
  PR_CHECK(h->indent == 0);
  std::fputs((" " + safe(filename) + ":\n").c_str(), h->stream);
  return true;
}

bool pr_unknown_type(void *p) { return push_type(H(p), "<undefined>"); }
bool pr_void_type(void *p) { return push_type(H(p), "void"); }

// Sizes come in bytes and are printed in bits: 4 gives "int32", or "uint32" when unsigned.
bool pr_int_type(void *p, unsigned size, bool is_unsigned) {
  return push_type(H(p), format("%sint%u", is_unsigned ? "u" : "", size * 8));
}

std::string float_text(unsigned size) {
  if (size == 4) return "float";
  if (size == 8) return "double";
  return format("float%u", size * 8);
}

bool pr_float_type(void *p, unsigned size) { return push_type(H(p), float_text(size)); }

bool pr_complex_type(void *p, unsigned size) {
  return push_type(H(p), "complex " + float_text(size));
}

bool pr_bool_type(void *p, unsigned size) { return push_type(H(p), format("bool%u", size * 8)); }

// A value is printed only where it breaks the count from the previous one: A, B, C with 0, 5, 6
// give "enum { A, B = 5, C }". The names array ends with a null pointer, and values must have an
// entry for each name.
bool pr_enum_type(void *p, const char *tag, const char **names, int64_t *values) {
  pr_handle *h = H(p);
  std::string t = "enum ";
  if (tag != nullptr) {
    t += tag;
    t += " ";
  }
  t += "{ ";
  if (names == nullptr) {
    t += "/* undefined */";
  } else {
    int64_t expected = 0;
    for (size_t i = 0; names[i] != nullptr; ++i) {
      if (i > 0) t += ", ";
      t += names[i];
      if (values[i] != expected) {
        t += format(" = %" PRId64, values[i]);
        expected = values[i];
      }
      // Counting in unsigned arithmetic avoids signed overflow after the largest int64_t value.
      expected = static_cast<int64_t>(static_cast<uint64_t>(expected) + 1);
    }
  }
  t += " }";
  return push_type(h, t);
}

bool pr_pointer_type(void *p) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  // In C a bracket binds tighter than a star, so a pointer to an array needs parentheses: "int32
  // |[10]" becomes "int32 (*|)[10]". Without them it would read as an array of pointers. Function
  // types already carry parentheses around their marker.
  size_t marker = h->stack->text.find('|');
  if (marker != std::string::npos && marker + 1 < h->stack->text.size() &&
      h->stack->text[marker + 1] == '[')
    return substitute_type(h, "(*|)");
  return substitute_type(h, "*|");
}

// The argument list of a function or method type, taken off the stack.
bool pop_arguments(pr_handle *h, int argcount, bool varargs, std::string *out) {
  std::vector<std::string> args(argcount > 0 ? static_cast<size_t>(argcount) : 0);
  // The last argument is on top, so the slots are filled from the end to restore source order.
  for (int i = argcount - 1; i >= 0; --i)
    if (!pop_finished(h, &args[static_cast<size_t>(i)])) return false;
  std::string t = "(";
  if (argcount < 0) {
    t += "/* unknown */";
  } else if (argcount == 0) {
    if (varargs) t += "...";
  } else {
    for (size_t i = 0; i < args.size(); ++i) {
      if (i > 0) t += ", ";
      t += args[i];
    }
    if (varargs) t += ", ...";
  }
  t += ")";
  *out = t;
  return true;
}

// Once the arguments are gone, the return type is on top. "int32" with one "float" argument
// becomes "int32 (|) (float)", and a later pointer turns that into "int32 (*|) (float)".
bool pr_function_type(void *p, int argcount, bool varargs) {
  pr_handle *h = H(p);
  std::string args;
  if (!pop_arguments(h, argcount, varargs, &args)) return false;
  PR_CHECK(h->stack != nullptr);
  return substitute_type(h, "(|) " + args);
}

bool pr_reference_type(void *p) { return substitute_type(H(p), "&|"); }

// The marker is cleared first, so the finished index type can be enclosed: "int32" with bounds 1
// and 10 becomes "range (int32):1:10".
bool pr_range_type(void *p, int64_t lower, int64_t upper) {
  pr_handle *h = H(p);
  if (!substitute_type(h, "") || !prepend_type(h, "range (")) return false;
  return append_type(h, format("):%" PRId64 ":%" PRId64, lower, upper));
}

// Expects the index type on top and the element type below it. Bounds 0 and -1 give "[]", 0 and 9
// give "[10]", and 1 and 10 give "[1:10]". The marker goes in front of the bracket, where the name
// belongs and where pr_pointer_type looks for it.
bool pr_array_type(void *p, int64_t lower, int64_t upper, bool stringp) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  std::string range = pop_type(h);
  std::string bracket;
  if (lower == 0 && upper == -1)
    bracket = "|[]";
  else if (lower == 0)
    bracket = format("|[%" PRId64 "]", static_cast<int64_t>(static_cast<uint64_t>(upper) + 1));
  else
    bracket = format("|[%" PRId64 ":%" PRId64 "]", lower, upper);
  if (!substitute_type(h, bracket)) return false;
  // The index type is shown only if its text is not exactly "int".
  if (range != "int" && !append_type(h, ":" + range)) return false;
  if (stringp && !append_type(h, std::string_view(" /* string */"))) return false;
  return true;
}

bool pr_set_type(void *p, bool bitstringp) {
  pr_handle *h = H(p);
  if (!substitute_type(h, "") || !prepend_type(h, "set { ") ||
      !append_type(h, std::string_view(" }")))
    return false;
  return !bitstringp || append_type(h, std::string_view("/* bitstring */"));
}

// The target type is on top and the class below it. Both are finished, then joined as target,
// blank, class and "::|", so the member name ends up after the scope.
bool pr_offset_type(void *p) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  std::string target;
  if (!pop_finished(h, &target)) return false;
  if (!substitute_type(h, "") || !prepend_type(h, " ") || !prepend_type(h, target)) return false;
  return append_type(h, std::string_view("::|"));
}

// Pops the domain first, when there is one, then the arguments; the return type is left on top to
// receive the rest.
bool pr_method_type(void *p, bool domainp, int argcount, bool varargs) {
  pr_handle *h = H(p);
  std::string domain;
  if (domainp) {
    if (!pop_finished(h, &domain)) return false;
    // Strips the keyword only from a bare name: "class %anon3" becomes "%anon3", while a text with
    // a further blank, such as a class with a body or an id comment, stays whole.
    auto drop = [&domain](std::string_view prefix) {
      if (domain.compare(0, prefix.size(), prefix) == 0 &&
          domain.find(' ', prefix.size()) == std::string::npos) {
        domain.erase(0, prefix.size());
        return true;
      }
      return false;
    };
    if (!drop("class ")) drop("union class ");
  }
  std::string args;
  if (!pop_arguments(h, argcount, varargs, &args)) return false;
  PR_CHECK(h->stack != nullptr);
  return substitute_type(h, domain + "::| " + args);
}

// The qualifier goes at the marker, so it applies to what was built last: "int32 *|" becomes
// "int32 *const |", a constant pointer, while "int32" becomes "int32 const |".
bool pr_const_type(void *p) { return substitute_type(H(p), "const |"); }
bool pr_volatile_type(void *p) { return substitute_type(H(p), "volatile |"); }

bool pr_start_struct_type(void *p, const char *tag, unsigned id, bool structp, unsigned size) {
  pr_handle *h = H(p);
  h->indent += 2;
  std::string t = structp ? "struct " : "union ";
  if (tag != nullptr) {
    t += tag;
    t += " { /*";
    if (size != 0) t += format(" size %u", size);
    t += format(" id %u */", id);
  } else {
    t += format("%%anon%u {", id);
    if (size != 0) t += format(" /* size %u */", size);
  }
  t += "\n";
  push_type(h, t);
  // Members start out public, so a struct shows no label until a field differs.
  h->stack->visibility = DEBUG_VISIBILITY_PUBLIC;
  return indent_type(h);
}

// The field type is on top, the open struct below. The whole line is built in the field's entry,
// including the blanks for the line after it, then popped so that any label can go into the struct
// ahead of it.
bool pr_struct_field(void *p, const char *name, uint64_t bitpos, uint64_t bitsize,
                     debug_visibility visibility) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  if (!substitute_type(h, safe(name))) return false;
  std::string tail = "; /* ";
  if (bitsize != 0) tail += format("bitsize %" PRIu64 ", ", bitsize);
  tail += format("bitpos %" PRIu64 " */\n", bitpos);
  append_type(h, tail);
  indent_type(h);
  std::string field = pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  return append_type(h, field);
}

// Ends classes as well as structs. The last member left blanks for another member; removing two of
// them brings the brace back to the outer level, so "\n    " becomes "\n  }".
bool pr_end_struct_type(void *p) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  PR_CHECK(h->indent >= 2);
  h->indent -= 2;
  std::string &t = h->stack->text;
  PR_CHECK(t.size() >= 2 && t[t.size() - 1] == ' ' && t[t.size() - 2] == ' ');
  t.resize(t.size() - 2);
  t += "}";
  return true;
}

bool pr_start_class_type(void *p, const char *tag, unsigned id, bool structp, unsigned size,
                         bool vptr, bool ownvptr) {
  pr_handle *h = H(p);
  h->indent += 2;
  std::string holder;
  // When the vtable pointer belongs to another class, that class is on top of the stack and must
  // be taken off before the new one is pushed.
  if (vptr && !ownvptr) {
    PR_CHECK(h->stack != nullptr);
    holder = pop_type(h);
  }
  std::string t = structp ? "class " : "union class ";
  t += tag != nullptr ? std::string(tag) : format("%%anon%u", id);
  t += " {";
  bool comment = false;
  if (size != 0 || vptr) {
    t += " /*";
    if (size != 0) t += format(" size %u", size);
    if (vptr) t += " vtable " + (ownvptr ? std::string("self ") : holder + " ");
    comment = true;
  } else if (ownvptr || tag != nullptr) {
    t += " /*";
    comment = true;
  }
  // An untagged class already has its id in the %anon name, so only a tagged one repeats it here.
  if (comment) {
    if (tag != nullptr) t += format(" id %u", id);
    t += " */";
  }
  t += "\n";
  push_type(h, t);
  // Members start out private, matching the C++ default for classes, so the first label appears at
  // the first member that is not private.
  h->stack->visibility = DEBUG_VISIBILITY_PRIVATE;
  return indent_type(h);
}

bool pr_class_static_member(void *p, const char *name, const char *physname,
                            debug_visibility visibility) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  if (!substitute_type(h, safe(name)) || !prepend_type(h, "static ")) return false;
  append_type(h, "; /* " + safe(physname) + " */\n");
  indent_type(h);
  std::string member = pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  return append_type(h, member);
}

// Takes the finished base off the stack and inserts it into the header of the class below, which
// may already have members after its brace.
bool pr_class_baseclass(void *p, uint64_t bitpos, bool is_virtual, debug_visibility visibility) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  std::string base;
  if (!pop_finished(h, &base)) return false;
  if (base.compare(0, 6, "class ") == 0) base.erase(0, 6);
  if (is_virtual) base.insert(0, "virtual ");
  const char *word;
  switch (visibility) {
    case DEBUG_VISIBILITY_PUBLIC:
      word = "public ";
      break;
    case DEBUG_VISIBILITY_PROTECTED:
      word = "protected ";
      break;
    case DEBUG_VISIBILITY_PRIVATE:
      word = "private ";
      break;
    default:
      word = "/* unknown visibility */ ";
      break;
  }
  base.insert(0, word);
  if (bitpos != 0) base += format(" /* bitpos %" PRIu64 " */", bitpos);
  std::string &t = h->stack->text;
  size_t brace = t.find('{');
  PR_CHECK(brace != std::string::npos && brace > 0);
  // The insertion point is the blank before the first brace. A colon ahead of it is taken as an
  // earlier base, so "class D {" becomes "class D : public B {" and then "class D : public B,
  // public C {". Colons of labels in the body lie behind the brace and do not count.
  size_t before = brace - 1;
  size_t colon = t.find(':');
  base.insert(0, colon != std::string::npos && colon < before ? ", " : " : ");
  t.insert(before, base);
  return true;
}

bool pr_class_start_method(void *p, const char *name) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  // Only the pointer is kept, so the name must stay valid until pr_class_end_method clears it.
  h->stack->method = name;
  return true;
}

bool pr_class_method_variant(void *p, const char *physname, debug_visibility visibility,
                             bool constp, bool volatilep, uint64_t voffset, bool context) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  // With a context, the stack holds the method type, the context type and then the class, which
  // puts the class two below the top instead of one.
  pr_stack_entry *cls = context ? h->stack->next->next.get() : h->stack->next.get();
  PR_CHECK(cls != nullptr);
  // Qualifiers are appended while the method is still its own entry, so they follow the argument
  // list.
  if (volatilep) append_type(h, std::string_view(" volatile"));
  if (constp) append_type(h, std::string_view(" const"));
  if (!substitute_type(h, safe(cls->method))) return false;
  std::string method = pop_type(h);
  std::string holder;
  if (context) holder = pop_type(h);
  // Both the method and its context are off the stack by now, so the label lands in the class.
  if (!fix_visibility(h, visibility)) return false;
  std::string t = method + " /* " + safe(physname) + " ";
  if (context || voffset != 0) {
    if (context) t += "context " + holder + " ";
    t += format("voffset %" PRIu64, voffset);
  }
  t += " */;\n";
  append_type(h, t);
  return indent_type(h);
}

bool pr_class_static_method_variant(void *p, const char *physname, debug_visibility visibility,
                                    bool constp, bool volatilep) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  // The name is passed on as a string_view, which must not be made from a null pointer.
  PR_CHECK(h->stack->next->method != nullptr);
  if (volatilep) append_type(h, std::string_view(" volatile"));
  if (constp) append_type(h, std::string_view(" const"));
  prepend_type(h, "static ");
  if (!substitute_type(h, h->stack->next->method)) return false;
  std::string method = pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  append_type(h, method + " /* " + safe(physname) + " */;\n");
  return indent_type(h);
}

bool pr_class_end_method(void *p) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  h->stack->method = nullptr;
  return true;
}

bool pr_typedef_type(void *p, const char *name) {
  if (name == nullptr) return false;
  return push_type(H(p), name);
}

bool pr_tagged_type_ref(void *p, const char *tag, unsigned id, debug_type_kind kind) {
  pr_handle *h = H(p);
  const char *word;
  switch (kind) {
    case DEBUG_KIND_STRUCT:
      word = "struct ";
      break;
    case DEBUG_KIND_UNION:
      word = "union ";
      break;
    case DEBUG_KIND_CLASS:
      word = "class ";
      break;
    case DEBUG_KIND_UNION_CLASS:
      word = "union class ";
      break;
    case DEBUG_KIND_ENUM:
      word = "enum ";
      break;
    default:
      return broken("tag of a kind that has none", __LINE__);
  }
  std::string t = word;
  if (tag == nullptr)
    t += format("%%anon%u", id);
  else if (kind == DEBUG_KIND_ENUM)
    t += tag;
  else
    t += std::string(tag) + format(" /* id %u */", id);
  return push_type(h, t);
}

bool pr_define_typedef(void *p, const char *name) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  if (!substitute_type(h, safe(name))) return false;
  emit(h, "typedef " + pop_type(h) + ";\n");
  return true;
}

// The tag argument is ignored; the popped text is printed as it stands.
bool pr_define_tag(void *p, const char *) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  emit(h, pop_type(h) + ";\n");
  return true;
}

bool pr_int_constant(void *p, const char *name, int64_t value) {
  emit(H(p), format("const int %s = %" PRId64 ";\n", safe(name).c_str(), value));
  return true;
}

bool pr_float_constant(void *p, const char *name, double value) {
  emit(H(p), format("const double %s = %g;\n", safe(name).c_str(), value));
  return true;
}

bool pr_typed_constant(void *p, const char *name, int64_t value) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  std::string t = pop_type(h);
  emit(h, "const " + t + " " + safe(name) + format(" = %" PRId64 ";\n", value));
  return true;
}

bool pr_variable(void *p, const char *name, debug_var_kind kind, uint64_t value) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  if (!substitute_type(h, safe(name))) return false;
  std::string t = pop_type(h);
  const char *prefix = "";
  // File and local statics are both marked static; kinds other than these and register get no
  // prefix.
  if (kind == DEBUG_VAR_STATIC || kind == DEBUG_VAR_LOCAL_STATIC)
    prefix = "static ";
  else if (kind == DEBUG_VAR_REGISTER)
    prefix = "register ";
  emit(h, prefix + t + " /* " + hex(value) + " */;\n");
  return true;
}

bool pr_start_function(void *p, const char *name, bool global) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  if (!substitute_type(h, safe(name))) return false;
  std::string t = pop_type(h);
  emit(h, (global ? "" : "static ") + t + " (");
  // A value of 1 means the list is open and still empty; pr_function_parameter counts up from it,
  // and pr_begin_block closes the list.
  h->parameter = 1;
  return true;
}

bool pr_function_parameter(void *p, const char *name, debug_parm_kind kind, uint64_t value) {
  pr_handle *h = H(p);
  PR_CHECK(h->stack != nullptr);
  // The reference is added before the name is filled in: "int32" becomes "int32 &|" and then
  // "int32 &x".
  if ((kind == DEBUG_PARM_REFERENCE || kind == DEBUG_PARM_REF_REG) && !pr_reference_type(p))
    return false;
  if (!substitute_type(h, safe(name))) return false;
  std::string t = pop_type(h);
  std::string out;
  if (h->parameter != 1) out += ", ";
  if (kind == DEBUG_PARM_REG || kind == DEBUG_PARM_REF_REG) out += "register ";
  out += t + " /* " + hex(value) + " */";
  std::fputs(out.c_str(), h->stream);
  ++h->parameter;
  return true;
}

bool pr_begin_block(void *p, uint64_t address) {
  pr_handle *h = H(p);
  // Only the first block after a function start closes the parameter list; the reset to 0 keeps
  // nested blocks from writing another parenthesis.
  if (h->parameter > 0) {
    std::fputs(")\n", h->stream);
    h->parameter = 0;
  }
  emit(h, "{ /* " + hex(address) + " */\n");
  h->indent += 2;
  return true;
}

bool pr_end_block(void *p, uint64_t address) {
  pr_handle *h = H(p);
  PR_CHECK(h->indent >= 2);
  h->indent -= 2;
  emit(h, "} /* " + hex(address) + " */\n");
  return true;
}

bool pr_end_function(void *) { return true; }

bool pr_lineno(void *p, const char *filename, uint64_t lineno, uint64_t address) {
  emit(H(p), "/* file " + safe(filename) + format(" line %" PRIu64 " addr ", lineno) +
                 hex(address) + " */\n");
  return true;
}

}  // namespace

// The entries are matched to the struct's members by position, so their order must follow
// debug_writer_ops. The extern declaration in the header gives this const table external linkage.
const debug_writer_ops c_printer_ops = {
    pr_start_compilation_unit,
    pr_start_source,
    pr_unknown_type,
    pr_void_type,
    pr_int_type,
    pr_float_type,
    pr_complex_type,
    pr_bool_type,
    pr_enum_type,
    pr_pointer_type,
    pr_function_type,
    pr_reference_type,
    pr_range_type,
    pr_array_type,
    pr_set_type,
    pr_offset_type,
    pr_method_type,
    pr_const_type,
    pr_volatile_type,
    pr_start_struct_type,
    pr_struct_field,
    pr_end_struct_type,
    pr_start_class_type,
    pr_class_static_member,
    pr_class_baseclass,
    pr_class_start_method,
    pr_class_method_variant,
    pr_class_static_method_variant,
    pr_class_end_method,
    pr_end_struct_type,
    pr_typedef_type,
    pr_tagged_type_ref,
    pr_define_typedef,
    pr_define_tag,
    pr_int_constant,
    pr_float_constant,
    pr_typed_constant,
    pr_variable,
    pr_start_function,
    pr_function_parameter,
    pr_begin_block,
    pr_end_block,
    pr_end_function,
    pr_lineno,
};

bool print_generic_debug_info(FILE *stream, debug_model *model, vof *file, asymbol **symbols,
                              pr_demangler demangler, bool as_tags) {
  // The handle lives for one walk; entries left on its stack when a walk fails are freed on
  // return.
  pr_handle h;
  h.stream = stream;
  h.object_file = file;
  h.symbols = symbols;
  h.demangler = demangler;
  if (as_tags) {
    print_tags_header(stream);
    return debug_write_all_units(model, &tags_printer_ops, &h);
  }
  return debug_write_all_units(model, &c_printer_ops, &h);
}

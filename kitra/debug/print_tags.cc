// The tags printer: type texts are built as the C-like printer builds them;
// declarations become tab-separated tags lines, written whole.  A function's
// line waits for its first block, whose address gives the source line.
#include "kitra/debug/print_tags.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vof/dispatch.h"
#include "vof/handle.h"
#include "vof/section.h"

namespace {

// Turns a walk over a program's debugging model into tags lines on the handle's stream. Type
// callbacks push or edit texts on the handle's type stack, largely by forwarding to the C-like
// printer, and declaration callbacks pop such a text and put it in a line. A struct or class entry
// stays on the stack while its members are handled, so a member first pops its own type and then
// reads its owner's name, flavor and visibility from the new top. A function is spread over three
// steps: the start callback parks names in the return type's entry, parameters extend it, and the
// first block prints and pops it.
pr_handle *H(void *p) { return static_cast<pr_handle *>(p); }

// Demangling options: parameters (1) and qualifiers (2).
constexpr int tags_demangle_options = 3;

// Returns false so that TG_CHECK can hand the result straight back as the failure of the callback
// it stands in.
bool broken(const char *condition, int line) {
  std::fprintf(stderr, "%s:%d: internal error: %s\n", __FILE__, line, condition);
  return false;
}
// The macro returns from the function around it, so it fits only functions whose result can be
// made from false in that sense. It does not depend on NDEBUG as assert does, and the do/while
// lets it stand as one statement after an if.
#define TG_CHECK(cond)                           \
  do {                                           \
    if (!(cond)) return broken(#cond, __LINE__); \
  } while (0)

// Lets the compiler check the arguments against the format string; fmt is argument 1 and the
// values start at 2.
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Works in two passes: the first only measures, the second writes. For format("%u", 42) the first
// gives n = 2, the string is resized to 2, and the second fills it.
std::string format(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  // The measuring call uses up ap, so the copy for the second pass has to be made before it.
  va_list again;
  va_copy(again, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  std::string out;
  // An empty result gives 0 and an encoding error gives a negative n; both return an empty string.
  if (n > 0) {
    out.resize(static_cast<size_t>(n));
    // The size counts one byte more than the text because vsnprintf writes a NUL, which lands on
    // the string's own terminator.
    std::vsnprintf(out.data(), out.size() + 1, fmt, again);
  }
  va_end(again);
  return out;
}

// Callers pass finished text with its newline, so a callback that gives up earlier leaves no half
// line in the output.
void emit(pr_handle *h, const std::string &line) { std::fputs(line.c_str(), h->stream); }

// Before a source file is known the field is empty, which still keeps the tab-separated columns in
// place.
const char *file_of(pr_handle *h) { return h->filename ? h->filename : ""; }

// The first part of a tags line: name, file and the address part "0".
std::string head(pr_handle *h, const char *name) {
  // Name x in a.c becomes x, tab, a.c, tab, 0;", tab. The ;" closes the address for readers of the
  // extended format, and callers add the kind field directly after the last tab.
  return format("%s\t%s\t0;\"\t", name, file_of(h));
}

// The name depends only on the id, so a definition and a later reference to the same tagless type
// agree: id 7 is %anon7 in both.
std::string anon(unsigned id) { return format("%%anon%u", id); }

// Demangled NAME, or empty when there is no demangler or no demangling.
std::string demangled(pr_handle *h, const char *name) {
  if (!h->demangler) return {};
  vof_heap_text d(h->demangler(h->object_file, name, tags_demangle_options));
  if (!d) return {};
  // The text is copied into the returned string before d is destroyed, so no caller holds a
  // pointer into the demangler's result.
  return d.get();
}

// Records a member's visibility in the entry on top of the stack, which must be the owner; callers
// therefore pop the member's type first. A class starts private, so its first public member
// changes the entry and further public ones return early. An entry at DEBUG_VISIBILITY_IGNORE
// accepts no other value.
bool fix_visibility(pr_handle *h, debug_visibility v) {
  TG_CHECK(h->stack != nullptr);
  if (v == h->stack->visibility) return true;
  TG_CHECK(h->stack->visibility != DEBUG_VISIBILITY_IGNORE);
  h->stack->visibility = v;
  return true;
}

// Keeps the pointer without copying the text, so the name must stay alive until another source
// replaces it or printing ends.
bool tg_start_source(void *p, const char *filename) {
  H(p)->filename = filename;
  return true;
}

// The C-like printer leaves the enum's text on the stack, where it is read but not popped, since
// the walk still needs the type. Enum color with red = 0 gives a kind:e line for color and a
// kind:g line for red with enum:color and value:0. A tagless enum gets no line of its own, and its
// constants name "unknown".
bool tg_enum_type(void *p, const char *tag, const char **names, int64_t *values) {
  pr_handle *h = H(p);
  if (!c_printer_ops.enum_type(p, tag, names, values)) return false;
  std::string out;
  if (tag) out += head(h, tag) + "kind:e\ttype:" + h->stack->text + "\n";
  for (size_t i = 0; names && names[i]; ++i)
    out += head(h, names[i]) +
           format("kind:g\tenum:%s\tvalue:%" PRId64 "\n", tag ? tag : "unknown", values[i]);
  emit(h, out);
  return true;
}

// Writes the struct's line at once, ahead of its fields, unlike a class, whose line waits for its
// base classes.
bool tg_start_struct_type(void *p, const char *tag, unsigned id, bool structp, unsigned) {
  pr_handle *h = H(p);
  std::string name = tag ? tag : anon(id);
  // From here the top of the stack is the new struct, so the flavor and visibility set below
  // belong to it.
  push_type(h, name);
  h->stack->flavor = structp ? "struct" : "union";
  emit(h, head(h, name.c_str()) + format("kind:%c\n", structp ? 's' : 'u'));
  h->stack->visibility = DEBUG_VISIBILITY_PUBLIC;
  return true;
}

// Expects the field's type on top and its struct just below. Field x of type int in struct point
// gives kind:m, type:int, struct:point and the access name.
bool tg_struct_field(void *p, const char *name, uint64_t, uint64_t, debug_visibility visibility) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  std::string type = pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  // A nameless field gets no line, but its type has already been popped, so the stack stays
  // balanced.
  if (name && *name) {
    const pr_stack_entry *s = h->stack.get();
    emit(h, head(h, name) + "kind:m\ttype:" + type + "\t" + (s->flavor ? s->flavor : "") + ":" +
                s->text + "\taccess:" + visibility_name(visibility) + "\n");
  }
  return true;
}

// The entry is left in place because the finished struct is itself a type, which a following
// typedef, variable or tag definition pops.
bool tg_end_struct_type(void *p) {
  TG_CHECK(H(p)->stack != nullptr);
  return true;
}

// Opens the class entry that members and base classes will fill in; its line is written by
// tg_end_class_type, after the lines of its members.
bool tg_start_class_type(void *p, const char *tag, unsigned id, bool structp, unsigned, bool vptr,
                         bool ownvptr) {
  pr_handle *h = H(p);
  // Only a virtual-table pointer held by another class has a type waiting on the stack. It must go
  // before the class is pushed, or it would remain below it.
  if (vptr && !ownvptr) {
    TG_CHECK(h->stack != nullptr);
    pop_type(h);  // the holder of the virtual-table pointer
  }
  push_type(h, tag ? std::string(tag) : anon(id));
  h->stack->flavor = structp ? "class" : "union class";
  // The parents text will collect the base classes, and num_parents decides whether a comma is
  // needed, so both start empty.
  h->stack->parents.clear();
  h->stack->has_parents = false;
  h->stack->num_parents = 0;
  h->stack->visibility = DEBUG_VISIBILITY_PRIVATE;
  return true;
}

// Expects the member's type on top and the class below. The name is worked in and "static " added
// while the type is still on top; after the pop the top is the class, which supplies the class
// field and takes the visibility.
bool tg_class_static_member(void *p, const char *name, const char *, debug_visibility visibility) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  std::string qualified = h->stack->next->text + "::" + name;
  if (!substitute_type(h, qualified) || !prepend_type(h, "static ")) return false;
  std::string type = pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  emit(h, head(h, name) + "kind:x\ttype:" + type + "\tclass:" + h->stack->text +
              "\taccess:" + visibility_name(visibility) + "\n");
  return true;
}

// Builds one base-class text and appends it to the class entry's parents, which tg_end_class_type
// prints as the inherits field.
bool tg_class_baseclass(void *p, uint64_t, bool is_virtual, debug_visibility visibility) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  std::string base = pop_type(h);
  // tg_tagged_type_ref writes "class Base" for a class; dropping those six characters leaves Base.
  // Other keywords, including "union class ", are kept.
  if (base.compare(0, 6, "class ") == 0) base.erase(0, 6);
  // Words are inserted at the front, so "virtual " has to go in before the visibility: Base
  // becomes virtual Base and then public virtual Base.
  if (is_virtual) base.insert(0, "virtual ");
  switch (visibility) {
    case DEBUG_VISIBILITY_PUBLIC:
      base.insert(0, "public ");
      break;
    case DEBUG_VISIBILITY_PROTECTED:
      base.insert(0, "protected ");
      break;
    case DEBUG_VISIBILITY_PRIVATE:
      base.insert(0, "private ");
      break;
    default:
      base.insert(0, "/* unknown visibility */ ");
      break;
  }
  // The separator goes before the second and later bases only, so the list has no comma at either
  // end.
  if (h->stack->num_parents > 0 && !append_parent(h, ", ")) return false;
  if (!append_parent(h, base.c_str())) return false;
  ++h->stack->num_parents;
  return true;
}

// The stack holds the method's type on top, then the context type if there is one, then the class.
// The class entry must already carry the method name.
bool tg_class_method_variant(void *p, const char *, debug_visibility visibility, bool constp,
                             bool volatilep, uint64_t, bool context) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  pr_stack_entry *cls = h->stack->next.get();
  if (context) {
    cls = cls->next.get();
    TG_CHECK(cls != nullptr);
  }
  TG_CHECK(cls->method != nullptr);
  // Qualifiers are appended while the method type is on top; with both set the text gains "
  // volatile const" in that order.
  if (volatilep && !append_type(h, " volatile")) return false;
  if (constp && !append_type(h, " const")) return false;
  std::string method = cls->method;
  if (!substitute_type(h, method)) return false;
  std::string type = pop_type(h);
  // The context type has to go as well, or the visibility and the class field below would use it
  // in place of the class.
  if (context) pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  emit(h, head(h, method.c_str()) + "kind:p\ttype:" + type + "\tclass:" + h->stack->text + "\n");
  return true;
}

// A static method has no context type, so the class is always the entry directly under the
// method's type.
bool tg_class_static_method_variant(void *p, const char *, debug_visibility visibility, bool constp,
                                    bool volatilep) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  TG_CHECK(h->stack->next->method != nullptr);
  std::string method = h->stack->next->method;
  if (volatilep && !append_type(h, " volatile")) return false;
  if (constp && !append_type(h, " const")) return false;
  if (!prepend_type(h, "static ") || !substitute_type(h, method)) return false;
  std::string type = pop_type(h);
  if (!fix_visibility(h, visibility)) return false;
  emit(h, head(h, method.c_str()) + "kind:p\ttype:" + type + "\tclass:" + h->stack->text +
              "\taccess:" + visibility_name(visibility) + "\n");
  return true;
}

// Public base A and private virtual base B give inherits:public A, private virtual B; with no
// bases the field is left out. The entry stays on the stack as a finished type.
bool tg_end_class_type(void *p) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr);
  pr_stack_entry *s = h->stack.get();
  std::string line = head(h, s->text.c_str()) + "kind:c\ttype:" + (s->flavor ? s->flavor : "");
  if (s->num_parents != 0) {
    line += "\tinherits:" + s->parents;
    // The collected list is cleared once printed, so whoever uses this entry's text next does not
    // find old parents in it.
    s->parents.clear();
    s->has_parents = false;
  }
  emit(h, line + "\n");
  return true;
}

// Pushes a keyword and name as a reference to a type defined elsewhere: a tagless struct with id 7
// becomes "struct %anon7". Each keyword carries its own trailing space, and a kind without a tag
// form is an internal error.
bool tg_tagged_type_ref(void *p, const char *tag, unsigned id, debug_type_kind kind) {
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
      return broken("tagged type of an untaggable kind", __LINE__);
  }
  return push_type(H(p), std::string(word) + (tag ? std::string(tag) : anon(id)));
}

// The new name is not worked into the type text, so the type field shows just the type that the
// name stands for.
bool tg_define_typedef(void *p, const char *name) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr);
  std::string type = pop_type(h);
  emit(h, head(h, name) + "kind:t\ttype:" + type + "\n");
  return true;
}

// The struct, class and enum callbacks have already written the lines for the tag; what is left is
// to take the type off the stack.
bool tg_define_tag(void *p, const char *) {
  TG_CHECK(H(p)->stack != nullptr);
  pop_type(H(p));
  return true;
}

// The type is fixed text, so nothing is popped here, unlike tg_typed_constant, which finds its
// type on the stack.
bool tg_integer_constant(void *p, const char *name, int64_t value) {
  pr_handle *h = H(p);
  emit(h, head(h, name) + format("kind:v\ttype:const int\tvalue:%" PRId64 "\n", value));
  return true;
}

// The %g conversion keeps six significant digits, so 3.14159265 is written as 3.14159.
bool tg_float_constant(void *p, const char *name, double value) {
  pr_handle *h = H(p);
  emit(h, head(h, name) + format("kind:v\ttype:const double\tvalue:%g\n", value));
  return true;
}

bool tg_typed_constant(void *p, const char *name, int64_t value) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr);
  std::string type = pop_type(h);
  emit(h, head(h, name) + "kind:v\ttype:const " + type + format("\tvalue:%" PRId64 "\n", value));
  return true;
}

// Prefers the demangled name and splits it at the first "::". Foo::count gives tag count and
// class:Foo; a name without "::" is used whole and gets no class field.
bool tg_variable(void *p, const char *name, debug_var_kind kind, uint64_t) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr);
  std::string type = pop_type(h);
  std::string full = demangled(h, name);
  if (full.empty()) full = name;
  std::string tag = full, cls;
  size_t colons = full.find("::");
  bool qualified = colons != std::string::npos;
  if (qualified) {
    cls = full.substr(0, colons);
    tag = full.substr(colons + 2);
  }
  std::string line = head(h, tag.c_str()) + "kind:v\ttype:" + type;
  // The file and register fields have no value; their presence alone marks the variable, and other
  // kinds get neither.
  if (kind == DEBUG_VAR_STATIC || kind == DEBUG_VAR_LOCAL_STATIC)
    line += "\tfile:";
  else if (kind == DEBUG_VAR_REGISTER)
    line += "\tregister:";
  if (qualified) line += "\tclass:" + cls;
  emit(h, line + "\n");
  return true;
}

// Parks everything tg_begin_block needs in the entry of the return type: flavor marks a static
// function, parents holds the bare name, and method holds the class. The line itself cannot be
// written yet, as no address is known.
bool tg_start_function(void *p, const char *name, bool global) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr);
  pr_stack_entry *s = h->stack.get();
  // For a function only null or not null matters here: tg_begin_block turns a non-null flavor into
  // the file field.
  s->flavor = global ? nullptr : "static";
  std::string d = demangled(h, name);
  if (!d.empty()) {
    // A demangled name brings its own parameter list, so it goes in whole. Foo::bar(int) leaves
    // Foo in method_text and, cut at the parenthesis, bar in parents.
    if (!substitute_type(h, d)) return false;
    size_t colons = d.find("::");
    std::string bare;
    if (colons != std::string::npos) {
      s->method_text = d.substr(0, colons);
      bare = d.substr(colons + 2);
    } else {
      s->method_text.clear();
      bare = d;
    }
    // The pointer refers to method_text, which must not change until the line is printed.
    // Non-null, even when empty, also tells the later callbacks that the name was demangled.
    s->method = s->method_text.c_str();
    size_t paren = bare.find('(');
    if (paren != std::string::npos) bare.erase(paren);
    s->parents = bare;
  } else {
    if (!substitute_type(h, name)) return false;
    // Null means the parameter list is built by hand: it is opened here, filled by
    // tg_function_parameter and closed by tg_begin_block.
    s->method = nullptr;
    s->parents = name;
    if (!append_type(h, "(")) return false;
  }
  s->has_parents = true;
  // Counts parameters from 1, and a value above zero also says that a function's line is still
  // waiting.
  h->parameter = 1;
  return true;
}

// Expects the parameter's type on top and the function below. The type is popped in either case,
// but its text is added only when the name was not demangled, since a demangled one already lists
// its parameters.
bool tg_function_parameter(void *p, const char *name, debug_parm_kind kind, uint64_t) {
  pr_handle *h = H(p);
  TG_CHECK(h->stack != nullptr && h->stack->next != nullptr);
  // The reference must be applied to the type before the parameter name is worked into it.
  if ((kind == DEBUG_PARM_REFERENCE || kind == DEBUG_PARM_REF_REG) &&
      !c_printer_ops.reference_type(p))
    return false;
  if (!substitute_type(h, name)) return false;
  std::string parm = pop_type(h);
  if (h->stack->method == nullptr) {
    if (h->parameter != 1 && !append_type(h, ", ")) return false;
    if ((kind == DEBUG_PARM_REG || kind == DEBUG_PARM_REF_REG) && !append_type(h, "register "))
      return false;
    if (!append_type(h, parm)) return false;
  }
  ++h->parameter;
  return true;
}

// The source line of ADDRESS from the first allocated section holding it.
std::string line_of(pr_handle *h, uint64_t address) {
  vof *file = h->object_file;
  for (vof_section *s = file ? vof_first_section(file) : nullptr; s; s = s->next) {
    // Testing address < vma first keeps the subtraction from wrapping, and comparing the offset
    // avoids adding vma and size. With vma 0x1000 and size 0x200, 0x11ff is inside and 0x1200 is
    // not.
    if (!(s->flags & ALLOC) || address < s->vma || address - s->vma >= s->size) continue;
    const char *filename = nullptr, *function = nullptr;
    unsigned line = 0, discriminator = 0;
    // The lookup takes an offset within the section. If it finds nothing, the search goes on with
    // the next section.
    if (vof_nearest_line(file, h->symbols, s, address - s->vma, &filename, &function, &line,
                         &discriminator))
      return format("%u", line);
  }
  return "??";
}

// Only the first block after tg_start_function prints; it resets parameter to 0, so nested blocks
// return at once.
bool tg_begin_block(void *p, uint64_t address) {
  pr_handle *h = H(p);
  if (h->parameter <= 0) return true;
  h->parameter = 0;
  TG_CHECK(h->stack != nullptr);
  pr_stack_entry *s = h->stack.get();
  std::string line = s->parents + "\t" + file_of(h) + "\t" + line_of(h, address);
  s->parents.clear();
  s->has_parents = false;
  char kind = 'f';
  std::string cls;
  // The method pointer has three states: null is a name that was not demangled and needs its
  // closing parenthesis, empty is a demangled plain function, and other text is the class of a
  // member function.
  bool has_class = s->method != nullptr && *s->method != '\0';
  if (has_class) {
    kind = 'm';
    // The class name must be copied now, because pop_type below removes the entry whose
    // method_text it points into.
    cls = s->method;
  } else if (s->method == nullptr && !append_type(h, ")")) {
    return false;
  }
  bool file_static = s->flavor != nullptr;
  std::string type = pop_type(h);
  line += format(";\"\tkind:%c\ttype:", kind) + type;
  if (file_static) line += "\tfile:";
  if (has_class) line += "\tclass:" + cls;
  emit(h, line + "\n");
  return true;
}

// Block ends and line numbers have no place in a tags file; returning true reports success without
// output.
bool tg_nothing_at(void *, uint64_t) { return true; }
bool tg_lineno(void *, const char *, uint64_t, uint64_t) { return true; }

// The type operations the tags printer shares with the C-like printer.
bool tg_unknown_type(void *p) { return c_printer_ops.unknown_type(p); }
// Because these wrappers are ordinary functions, the table at the end consists of constant
// addresses and does not read c_printer_ops during static initialization.
bool tg_void_kind_type(void *p) { return c_printer_ops.void_kind_type(p); }
bool tg_int_type(void *p, unsigned size, bool u) { return c_printer_ops.int_type(p, size, u); }
bool tg_floating_type(void *p, unsigned size) { return c_printer_ops.floating_type(p, size); }
bool tg_complex_float_type(void *p, unsigned size) {
  return c_printer_ops.complex_float_type(p, size);
}
bool tg_boolean_type(void *p, unsigned size) { return c_printer_ops.boolean_type(p, size); }
bool tg_pointer_type(void *p) { return c_printer_ops.pointer_type(p); }
bool tg_function_type(void *p, int argcount, bool varargs) {
  return c_printer_ops.function_type(p, argcount, varargs);
}
bool tg_reference_type(void *p) { return c_printer_ops.reference_type(p); }
bool tg_range_type(void *p, int64_t lower, int64_t upper) {
  return c_printer_ops.range_type(p, lower, upper);
}
bool tg_array_of_type(void *p, int64_t lower, int64_t upper, bool stringp) {
  return c_printer_ops.array_of_type(p, lower, upper, stringp);
}
bool tg_set_of_type(void *p, bool bitstringp) { return c_printer_ops.set_of_type(p, bitstringp); }
bool tg_member_offset_type(void *p) { return c_printer_ops.member_offset_type(p); }
bool tg_member_function_type(void *p, bool domainp, int argcount, bool varargs) {
  return c_printer_ops.member_function_type(p, domainp, argcount, varargs);
}
bool tg_const_qualified_type(void *p) { return c_printer_ops.const_qualified_type(p); }
bool tg_volatile_qualified_type(void *p) { return c_printer_ops.volatile_qualified_type(p); }
bool tg_class_start_method(void *p, const char *name) {
  return c_printer_ops.class_start_method(p, name);
}
bool tg_class_end_method(void *p) { return c_printer_ops.class_end_method(p); }
bool tg_typedef_type(void *p, const char *name) { return c_printer_ops.typedef_type(p, name); }
bool tg_end_function(void *p) { return c_printer_ops.end_function(p); }

}  // namespace

// The sorted value 0 matches the output: lines appear in the order of the walk, so a reader must
// not binary-search them.
void print_tags_header(FILE *stream) {
  std::fputs(
      "!_TAG_FILE_FORMAT\t2\t/extended format/\n"
      "!_TAG_FILE_SORTED\t0\t/0=unsorted, 1=sorted/\n"
      "!_TAG_PROGRAM_AUTHOR\tThe TOLK developers\t//\n"
      "!_TAG_PROGRAM_NAME\tvexil\t/From TOLK kitra/\n",
      stream);
}

// Entries are matched to debug_writer_ops by position. Many share a signature, such as the pointer
// and reference types, so swapping two of them would still compile but print wrong types.
const debug_writer_ops tags_printer_ops = {
    tg_start_source,  // start_compilation_unit
    tg_start_source,
    tg_unknown_type,
    tg_void_kind_type,
    tg_int_type,
    tg_floating_type,
    tg_complex_float_type,
    tg_boolean_type,
    tg_enum_type,
    tg_pointer_type,
    tg_function_type,
    tg_reference_type,
    tg_range_type,
    tg_array_of_type,
    tg_set_of_type,
    tg_member_offset_type,
    tg_member_function_type,
    tg_const_qualified_type,
    tg_volatile_qualified_type,
    tg_start_struct_type,
    tg_struct_field,
    tg_end_struct_type,
    tg_start_class_type,
    tg_class_static_member,
    tg_class_baseclass,
    tg_class_start_method,
    tg_class_method_variant,
    tg_class_static_method_variant,
    tg_class_end_method,
    tg_end_class_type,
    tg_typedef_type,
    tg_tagged_type_ref,
    tg_define_typedef,
    tg_define_tag,
    tg_integer_constant,
    tg_float_constant,
    tg_typed_constant,
    tg_variable,
    tg_start_function,
    tg_function_parameter,
    tg_begin_block,
    tg_nothing_at,  // end_block
    tg_end_function,
    tg_lineno,
};

// The D demangler: one recursive-descent pass over a "_D" symbol that writes
// the readable text as it reads.  Reached from the demangler front when the
// D style is selected.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/demangle.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The argument must already have passed is_hex_digit: anything that is not a digit or a lowercase
// letter is computed as if it were 'A' to 'F'. string_literal checks both characters of a pair
// before it calls this.
int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Holds the same letters as the switch in call_convention and the function cases in type. Callers
// use it to decide whether a signature starts here, so the three sets have to change together.
bool is_call_convention(char c) {
  return c == 'F' || c == 'U' || c == 'W' || c == 'V' || c == 'R' || c == 'Y';
}

// The text being built; empty until the first append.
class d_text {
 public:
  d_text() = default;
  d_text(const d_text &) = delete;
  d_text &operator=(const d_text &) = delete;
  ~d_text() { std::free(start_); }

  size_t length() const { return static_cast<size_t>(end_ - start_); }

  // The source must not lie inside this buffer, because need may move the buffer before the copy.
  // The early return also lets an empty d_text, whose pointers are still null, be appended to
  // another one.
  void append(const char *text, size_t n) {
    if (n == 0) return;
    need(n);
    std::memcpy(end_, text, n);
    end_ += n;
  }
  void append(const char *text) { append(text, std::strlen(text)); }
  void append(const d_text &other) { append(other.start_, other.length()); }

  // Room is made first, then the old text is shifted up by n bytes. The two ranges can overlap,
  // hence memmove. Every length saved before a prepend is stale afterwards, since all the existing
  // text has moved.
  void prepend(const char *text) {
    size_t n = std::strlen(text);
    need(n);
    std::memmove(start_ + n, start_, length());
    std::memcpy(start_, text, n);
    end_ += n;
  }

  // Shortens the text and never lengthens it. Parsers save length(), append text while reading
  // something that must be valid but not shown, and then cut back to the saved length. Capacity is
  // kept.
  void cut(size_t len) {
    if (len < length()) end_ = start_ + len;
  }

  // Hands the NUL-terminated text to the caller.
  char *release() {
    // An empty text has no buffer yet, so this also allocates one for the terminator, and the
    // caller gets an empty string to own. The caller frees the result with std::free.
    need(1);
    *end_ = '\0';
    char *text = start_;
    // Ownership has passed to the caller, so the pointers are cleared to keep the destructor from
    // freeing the buffer a second time.
    start_ = end_ = limit_ = nullptr;
    return text;
  }

 private:
  // Makes sure n more bytes fit after end_. The first buffer holds at least 32 bytes; later ones
  // hold twice what is needed. With 30 bytes used of 32 and 5 more wanted, the new size is 2 * (30
  // + 5) = 70.
  void need(size_t n) {
    if (start_ == nullptr) {
      size_t size = n > 32 ? n : 32;
      start_ = end_ = static_cast<char *>(checked_malloc(size));
      limit_ = start_ + size;
    } else if (static_cast<size_t>(limit_ - end_) < n) {
      size_t len = length();
      size_t size = 2 * (len + n);
      start_ = static_cast<char *>(checked_realloc(start_, size));
      // Reallocation can move the block, so end_ and limit_ are rebuilt from the length saved
      // beforehand rather than reused.
      end_ = start_ + len;
      limit_ = start_ + size;
    }
  }

  // Either all three are null or start_ <= end_ <= limit_. The bytes from start_ to end_ are the
  // text, without a terminator; release adds that.
  char *start_ = nullptr;
  char *end_ = nullptr;
  char *limit_ = nullptr;
};

// Tells a routine where the name it reads stands. Just two values change the parse: D_TOP_LEVEL
// makes symbol insist on the end of the input, and D_TEMPLATE_PARAM sends identifier to
// template_param_name. The others select the ordinary path.
enum d_symbol_kind {
  D_TOP_LEVEL = 0,
  D_FUNCTION = 1,
  D_TYPE_NAME = 2,
  D_TEMPLATE_IDENT = 3,
  D_TEMPLATE_PARAM = 4,
};

// Nesting beyond this is refused rather than allowed to exhaust the stack.
constexpr int max_nesting = 1024;
// Template parameters are parsed by trial and error; a bound on the work
// keeps crafted input from making that exponential.
constexpr uint64_t base_work = 1u << 20;
constexpr uint64_t work_per_char = 64;

// The parsing methods share one convention: each takes a position in the NUL-terminated input,
// appends readable text to out, and returns the position after what it read, or nullptr on
// failure. Many accept nullptr and pass it on, so calls can be chained and checked once at the
// end. A failed call may leave partial text in out; the caller has to cut it back or discard the
// whole result.
class d_parser {
 public:
  // The input must be NUL-terminated at input + length. Most scanning stops at the NUL; the end
  // pointer serves to check a counted name before its characters are used. The work budget grows
  // with the input, so a 100-character symbol gets 6400 units on top of the base.
  d_parser(const char *input, size_t length)
      : input_end_(input + length), work_left_(base_work + work_per_char * length) {}

  const char *symbol(d_text &out, const char *p, d_symbol_kind kind);

 private:
  // Counts one level of nesting and one unit of work for its lifetime.
  class nest {
   public:
    explicit nest(d_parser &parser) : parser_(parser) {
      // Depth is raised even when the guard refuses, because the destructor lowers it in either
      // case. The caller must test ok() before going further.
      ok_ = ++parser_.depth_ <= max_nesting && parser_.work_left_ > 0;
      // The budget is unsigned, so it stops at zero instead of wrapping round to a huge value.
      // Work is not given back when the guard ends; depth is.
      if (parser_.work_left_ > 0) parser_.work_left_--;
    }
    ~nest() { parser_.depth_--; }
    bool ok() const { return ok_; }

   private:
    d_parser &parser_;
    bool ok_;
  };

  const char *number(const char *p, int64_t *value);
  const char *qualified_name(d_text &out, const char *p, d_symbol_kind kind);
  const char *identifier(d_text &out, const char *p, d_symbol_kind kind);
  const char *template_param_name(d_text &out, const char *p, const char *number_end,
                                  int64_t length);
  const char *template_instance(d_text &out, const char *p, int64_t length);
  const char *template_args(d_text &out, const char *p);
  const char *type(d_text &out, const char *p);
  const char *function_type(d_text &out, const char *p);
  const char *type_modifiers(d_text &out, const char *p);
  const char *call_convention(d_text &out, const char *p);
  const char *attributes(d_text &out, const char *p);
  const char *parameters(d_text &out, const char *p);
  const char *value(d_text &out, const char *p, const char *type_name, char type_letter);
  const char *integer(d_text &out, const char *p, char type_letter);
  const char *real(d_text &out, const char *p);
  const char *string_literal(d_text &out, const char *p);
  const char *array_literal(d_text &out, const char *p);
  const char *assoc_array_literal(d_text &out, const char *p);
  const char *struct_literal(d_text &out, const char *p, const char *type_name);

  const char *input_end_;
  uint64_t work_left_;
  int depth_ = 0;
};

// Reads a decimal count into *value and returns the position after its digits. It fails on a null
// position, on a missing digit, on a value above INT64_MAX and at the end of the text. On failure
// *value is left unset.
const char *d_parser::number(const char *p, int64_t *value) {
  if (p == nullptr || !is_digit(*p)) return nullptr;
  int64_t v = 0;
  while (is_digit(*p)) {
    int digit = *p - '0';
    // Tested before multiplying, since signed overflow is undefined. The rearranged form asks
    // whether v * 10 + digit would still fit.
    if (v > (INT64_MAX - digit) / 10) return nullptr;
    v = v * 10 + digit;
    p++;
  }
  // A number is always followed by what it counts.
  if (*p == '\0') return nullptr;
  *value = v;
  return p;
}

// Reads one whole "_D" symbol: the name, then either 'Z' or a type. For a function the parameters
// are shown and the return type is not, so "_D3foo3barFiZv" gives "foo.bar(int)". For a variable
// the type is read and dropped, so "_D3foo3bari" gives "foo.bar". The caller must have checked the
// two-character prefix, which is skipped unseen.
const char *d_parser::symbol(d_text &out, const char *p, d_symbol_kind kind) {
  p = qualified_name(out, p + 2, D_TOP_LEVEL);
  if (p != nullptr) {
    if (*p == 'Z') {
      // An artificial symbol: no type follows.
      p++;
    } else {
      // Modifiers come before the parameters in the mangled text but are shown after them, as in
      // "foo.bar() const", so they wait in a buffer of their own.
      d_text modifiers;
      if (*p == 'M') p++;
      p = type_modifiers(modifiers, p);
      if (p != nullptr && is_call_convention(*p)) {
        // Calling convention and attributes have to be read to reach the parameters, but they are
        // not part of the shown name, so their text is cut away again.
        size_t saved = out.length();
        p = call_convention(out, p);
        p = attributes(out, p);
        out.cut(saved);
        out.append("(");
        p = parameters(out, p);
        out.append(")");
        out.append(modifiers);
      }
      // The return type or variable type must parse, or the symbol is refused; its text is then
      // removed.
      size_t saved = out.length();
      p = type(out, p);
      out.cut(saved);
    }
  }
  // A top-level symbol must use up the whole input. A symbol nested in a template argument has
  // more text after it, so there the end is judged by template_param_name.
  if (kind == D_TOP_LEVEL && (p == nullptr || *p != '\0')) return nullptr;
  return p;
}

// Reads components for as long as a digit follows and joins them with dots. A signature between
// two components is kept: "3fooFiZ3bar" gives "foo(int).bar". A signature after the last component
// is left unread for the caller.
const char *d_parser::qualified_name(d_text &out, const char *p, d_symbol_kind kind) {
  nest guard(*this);
  if (!guard.ok() || p == nullptr) return nullptr;
  size_t components = 0;
  do {
    if (components++ > 0) out.append(".");
    while (*p == '0') p++;
    p = identifier(out, p, kind);

    // A nested function's signature belongs to the name only when another
    // component follows it.
    if (p != nullptr && (*p == 'M' || is_call_convention(*p))) {
      // Whether the signature belongs to the name is known only once it has been read, so both the
      // position and the text length are saved for going back.
      const char *start = p;
      size_t saved = out.length();
      if (*p == 'M') {
        p = type_modifiers(out, p + 1);
        // The modifiers of an enclosing function are checked but not shown.
        out.cut(saved);
      }
      p = call_convention(out, p);
      p = attributes(out, p);
      out.cut(saved);
      out.append("(");
      p = parameters(out, p);
      out.append(")");
      // Also taken when the signature fails to parse. The name then ends in front of it, and the
      // caller meets the same characters again and decides.
      if (p == nullptr || !is_digit(*p)) {
        p = start;
        out.cut(saved);
      }
    }
  } while (p != nullptr && is_digit(*p));
  return p;
}

// Reads a length and that many characters. Names starting "__T" or "__U" are template instances, a
// few compiler-made names get a readable form, and the rest are copied as they stand. A zero
// length fails.
const char *d_parser::identifier(d_text &out, const char *p, d_symbol_kind kind) {
  int64_t length;
  const char *name = number(p, &length);
  if (name == nullptr || length == 0) return nullptr;
  if (kind == D_TEMPLATE_PARAM) return template_param_name(out, p, name, length);

  // The length comes from the input, so it is compared with what remains before any of the counted
  // characters are relied on.
  if (input_end_ - name < length) return nullptr;
  if (length >= 5 && name[0] == '_' && name[1] == '_' && (name[2] == 'T' || name[2] == 'U'))
    return template_instance(out, name, length);

  // The special names may extend a few characters past the length.
  auto is = [name](const char *text) { return std::strncmp(name, text, std::strlen(text)) == 0; };
  // Describes the whole name so far instead of adding a component. The cut removes the dot that
  // qualified_name has just appended: "foo." becomes "initializer for foo." and then "initializer
  // for foo".
  auto prefix_whole_text = [&out](const char *text) {
    out.prepend(text);
    out.cut(out.length() - 1);
  };
  switch (length) {
    case 6:
      if (is("__ctor")) {
        out.append("this");
        return name + length;
      }
      if (is("__dtor")) {
        out.append("~this");
        return name + length;
      }
      if (is("__initZ")) {
        prefix_whole_text("initializer for ");
        // The text compared had seven characters but the length is six, so the result points at
        // the 'Z'. symbol needs to see that 'Z' to know that no type follows. The other names
        // ending in 'Z' work the same way.
        return name + length;
      }
      if (is("__vtblZ")) {
        prefix_whole_text("vtable for ");
        return name + length;
      }
      break;
    case 7:
      if (is("__ClassZ")) {
        prefix_whole_text("ClassInfo for ");
        return name + length;
      }
      break;
    case 10:
      if (is("__postblitMFZ")) {
        out.append("this(this)");
        // The three extra characters are the "MFZ" signature. Skipping them keeps an empty
        // parameter list from being printed after "this(this)".
        return name + length + 3;
      }
      break;
    case 11:
      if (is("__InterfaceZ")) {
        prefix_whole_text("Interface for ");
        return name + length;
      }
      break;
    case 12:
      if (is("__ModuleInfoZ")) {
        prefix_whole_text("ModuleInfo for ");
        return name + length;
      }
      break;
    default:
      break;
  }
  out.append(name, static_cast<size_t>(length));
  return name + length;
}

// A symbol parameter's length runs straight into a name that may itself
// start with digits, so every split of the digits is tried, the longest
// length first.  Last, the whole number is taken as the start of the name,
// which then covers the counted characters after the number.
const char *d_parser::template_param_name(d_text &out, const char *p, const char *number_end,
                                          int64_t length) {
  size_t saved = out.length();
  // Tries one reading of the name. It counts as a match only if the parse ends exactly count
  // characters after counted_from; otherwise the text is cut back so that the next attempt starts
  // clean.
  auto attempt = [&](const char *start, const char *counted_from, int64_t count) -> const char * {
    const char *end = nullptr;
    if (is_digit(*start))
      end = qualified_name(out, start, D_TEMPLATE_IDENT);
    else if (start[0] == '_' && start[1] == 'D')
      end = symbol(out, start, D_FUNCTION);
    if (end != nullptr && end - counted_from == count) return end;
    out.cut(saved);
    return nullptr;
  };

  size_t digits = static_cast<size_t>(number_end - p);
  int64_t count = length;
  // Each step gives one more digit back to the name and drops it from the count. For "43foo" the
  // first try counts 43 from 'f' and fails; the second counts 4 from "3foo", which parses and ends
  // in the right place.
  for (size_t k = 0; k < digits && count > 0; k++, count /= 10) {
    const char *start = number_end - k;
    if (const char *end = attempt(start, start, count)) return end;
  }
  // For plain "3foo" no split works, so the name is parsed from the '3' itself and its end is
  // measured from after the digit: three characters, as the number says.
  return attempt(p, number_end, length);
}

// Here p is at the "__T" or "__U" prefix and length covers everything from there to the closing
// 'Z'. "__T3fooTiZ" has length 10 and gives "foo!(int)". If the arguments end anywhere else than
// the counted length, the instance is refused.
const char *d_parser::template_instance(d_text &out, const char *p, int64_t length) {
  const char *start = p;
  if (!is_digit(p[3]) || p[3] == '0') return nullptr;
  p = identifier(out, p + 3, D_TEMPLATE_IDENT);
  out.append("!(");
  p = template_args(out, p);
  out.append(")");
  if (p == nullptr || p - start != length) return nullptr;
  return p;
}

// Reads arguments up to 'Z': 'S' introduces a symbol, 'T' a type and 'V' a value preceded by its
// type. A failed argument sets p to null, which ends the loop.
const char *d_parser::template_args(d_text &out, const char *p) {
  size_t count = 0;
  while (p != nullptr && *p != '\0') {
    if (*p == 'Z') return p + 1;
    if (count++ > 0) out.append(", ");
    // A specialised argument reads like any other.
    if (*p == 'H') p++;
    switch (*p) {
      case 'S':
        p = identifier(out, p + 1, D_TEMPLATE_PARAM);
        break;
      case 'T':
        p = type(out, p + 1);
        break;
      case 'V': {
        // The first letter of the type decides how the value is printed, for example as a
        // character, a bool or a suffixed integer. It is taken before type moves p past it.
        char type_letter = p[1];
        d_text type_name;
        p = type(type_name, p + 1);
        if (p == nullptr) return nullptr;
        // The type's text is not printed for most values; struct_literal uses it as the
        // constructor name. The released buffer belongs to this block, so it is freed once value
        // returns, whether or not that succeeded.
        char *name = type_name.release();
        p = value(out, p, name, type_letter);
        std::free(name);
        break;
      }
      default:
        return nullptr;
    }
  }
  return p;
}

struct basic_type {
  char letter;
  const char *name;
};

// Types coded by one letter. The letters must not clash with the cases in type, which are tested
// first and would hide an entry here.
constexpr basic_type basic_types[] = {
    {'a', "char"},    {'b', "bool"},   {'c', "creal"},   {'d', "double"}, {'e', "real"},
    {'f', "float"},   {'g', "byte"},   {'h', "ubyte"},   {'i', "int"},    {'j', "ireal"},
    {'k', "uint"},    {'l', "long"},   {'m', "ulong"},   {'n', "none"},   {'o', "ifloat"},
    {'p', "idouble"}, {'q', "cfloat"}, {'r', "cdouble"}, {'s', "short"},  {'t', "ushort"},
    {'u', "wchar"},   {'v', "void"},   {'w', "dchar"},
};

// Reads one type, recursing for the types inside it. Prefix codes come out as suffixes where D
// writes them so: "PAi" gives "int[]*". On failure the suffix may still be appended, which is
// harmless because the null result makes the text unusable.
const char *d_parser::type(d_text &out, const char *p) {
  nest guard(*this);
  if (!guard.ok() || p == nullptr) return nullptr;

  auto wrapped = [&](const char *open, const char *inner) {
    out.append(open);
    const char *end = type(out, inner);
    out.append(")");
    return end;
  };

  switch (*p) {
    case 'x':
      return wrapped("const(", p + 1);
    case 'y':
      return wrapped("immutable(", p + 1);
    case 'O':
      return wrapped("shared(", p + 1);
    case 'N':
      if (p[1] == 'g') return wrapped("inout(", p + 2);
      if (p[1] == 'h') return wrapped("__vector(", p + 2);
      return nullptr;
    case 'A':
      p = type(out, p + 1);
      out.append("[]");
      return p;
    case 'G': {
      // The array size is kept as digits rather than converted, so its value has no upper limit
      // here. "G16a" gives "char[16]".
      const char *digits = ++p;
      while (is_digit(*p)) p++;
      size_t count = static_cast<size_t>(p - digits);
      p = type(out, p);
      out.append("[");
      out.append(digits, count);
      out.append("]");
      return p;
    }
    case 'H': {
      // The key type comes first in the mangled text but is shown last, inside the brackets, so it
      // is held back: "Hia" gives "char[int]".
      d_text key;
      p = type(key, p + 1);
      p = type(out, p);
      out.append("[");
      out.append(key);
      out.append("]");
      return p;
    }
    case 'P':
      p++;
      // A pointer to a function is written with the word "function" and no star: "PFiZv" gives
      // "void(int) function".
      if (is_call_convention(*p)) {
        p = function_type(out, p);
        out.append("function");
        return p;
      }
      p = type(out, p);
      out.append("*");
      return p;
    case 'F':
    case 'U':
    case 'W':
    case 'V':
    case 'R':
    case 'Y':
      p = function_type(out, p);
      out.append("function");
      return p;
    case 'D': {
      // A delegate's modifiers are coded before its signature and shown after the word "delegate",
      // so "DxFZv" gives "void() delegate const".
      d_text modifiers;
      p = type_modifiers(modifiers, p + 1);
      p = function_type(out, p);
      out.append("delegate");
      out.append(modifiers);
      return p;
    }
    case 'B': {
      int64_t count;
      p = number(p + 1, &count);
      if (p == nullptr) return nullptr;
      out.append("Tuple!(");
      // A count of zero gives "Tuple!()". A count larger than the input holds stops at the first
      // element that fails to parse, so it cannot keep the loop running.
      while (count-- > 0) {
        p = type(out, p);
        if (p == nullptr) return nullptr;
        if (count != 0) out.append(", ");
      }
      out.append(")");
      return p;
    }
    case 'C':
    case 'E':
    case 'I':
    case 'S':
    case 'T':
      return qualified_name(out, p + 1, D_TYPE_NAME);
    case 'z':
      if (p[1] == 'i') {
        out.append("cent");
        return p + 2;
      }
      if (p[1] == 'k') {
        out.append("ucent");
        return p + 2;
      }
      return nullptr;
    default:
      for (const basic_type &b : basic_types)
        if (b.letter == *p) {
          out.append(b.name);
          return p + 1;
        }
      return nullptr;
  }
}

// The mangled order is convention, attributes, parameters, result; the readable order is
// convention, result, parameters, attributes. Three buffers do the reordering. The text ends in a
// space, since the caller adds "function" or "delegate" next.
const char *d_parser::function_type(d_text &out, const char *p) {
  if (p == nullptr || *p == '\0') return nullptr;
  d_text attrs, params, result;
  p = call_convention(out, p);
  p = attributes(attrs, p);
  p = parameters(params, p);
  p = type(result, p);
  out.append(result);
  out.append("(");
  out.append(params);
  out.append(") ");
  out.append(attrs);
  return p;
}

// Appends each modifier with a leading space, ready to follow a closing parenthesis. 'x' and 'y'
// end the list, while 'O' and "Ng" may be followed by more. Having no modifiers is fine and
// returns p unchanged, but the end of the text is a failure because a type or signature has to
// follow.
const char *d_parser::type_modifiers(d_text &out, const char *p) {
  for (;;) {
    if (p == nullptr || *p == '\0') return nullptr;
    switch (*p) {
      case 'x':
        out.append(" const");
        return p + 1;
      case 'y':
        out.append(" immutable");
        return p + 1;
      case 'O':
        out.append(" shared");
        p++;
        break;
      case 'N':
        if (p[1] != 'g') return nullptr;
        out.append(" inout");
        p += 2;
        break;
      default:
        return p;
    }
  }
}

const char *d_parser::call_convention(d_text &out, const char *p) {
  if (p == nullptr) return nullptr;
  switch (*p) {
    case 'F':
      break;
    case 'U':
      out.append("extern(C) ");
      break;
    case 'W':
      out.append("extern(Windows) ");
      break;
    case 'V':
      out.append("extern(Pascal) ");
      break;
    case 'R':
      out.append("extern(C++) ");
      break;
    case 'Y':
      out.append("extern(Objective-C) ");
      break;
    default:
      return nullptr;
  }
  return p + 1;
}

// Each attribute is 'N' and a letter, shown with a trailing space. "Ng", "Nh" and "Nk" are left
// unread, because they also begin with 'N' but mean inout, a vector or a return parameter to type
// and parameters. An unknown letter fails.
const char *d_parser::attributes(d_text &out, const char *p) {
  if (p == nullptr || *p == '\0') return nullptr;
  while (*p == 'N') {
    const char *text;
    switch (p[1]) {
      case 'a':
        text = "pure ";
        break;
      case 'b':
        text = "nothrow ";
        break;
      case 'c':
        text = "ref ";
        break;
      case 'd':
        text = "@property ";
        break;
      case 'e':
        text = "@trusted ";
        break;
      case 'f':
        text = "@safe ";
        break;
      case 'i':
        text = "@nogc ";
        break;
      case 'j':
        text = "return ";
        break;
      case 'l':
        text = "scope ";
        break;
      case 'g':
      case 'h':
      case 'k':
        // These belong to the first parameter.
        return p;
      default:
        return nullptr;
    }
    out.append(text);
    p += 2;
  }
  return p;
}

// Reads parameters until a closing letter. 'Z' ends a fixed list; 'X' puts the dots straight after
// the last parameter, as in "(int[]...)"; 'Y' makes them an entry of their own, as in "(int,
// ...)".
const char *d_parser::parameters(d_text &out, const char *p) {
  size_t count = 0;
  while (p != nullptr && *p != '\0') {
    switch (*p) {
      case 'X':
        out.append("...");
        return p + 1;
      case 'Y':
        if (count > 0) out.append(", ");
        out.append("...");
        return p + 1;
      case 'Z':
        return p + 1;
      default:
        break;
    }
    if (count++ > 0) out.append(", ");
    // The prefixes are accepted in one order: scope, return, then one of out, ref or lazy.
    // Whatever remains has to be a type.
    if (*p == 'M') {
      out.append("scope ");
      p++;
    }
    if (p[0] == 'N' && p[1] == 'k') {
      out.append("return ");
      p += 2;
    }
    switch (*p) {
      case 'J':
        out.append("out ");
        p++;
        break;
      case 'K':
        out.append("ref ");
        p++;
        break;
      case 'L':
        out.append("lazy ");
        p++;
        break;
      default:
        break;
    }
    p = type(out, p);
  }
  return p;
}

// Chooses the reader by the value's first letter. type_letter is the first letter of the declared
// type and type_name its text; elements inside literals have neither and are passed '\0' and
// nullptr, so their integers are printed as bare digits.
const char *d_parser::value(d_text &out, const char *p, const char *type_name, char type_letter) {
  nest guard(*this);
  if (!guard.ok() || p == nullptr || *p == '\0') return nullptr;
  switch (*p) {
    case 'n':
      out.append("null");
      return p + 1;
    case 'N':
      out.append("-");
      return integer(out, p + 1, type_letter);
    case 'i':
      return integer(out, p + 1, type_letter);
    case 'e':
      return real(out, p + 1);
    case 'c':
      // A complex number is two reals separated by 'c', shown as the real part, "+", the imaginary
      // part and "i".
      p = real(out, p + 1);
      if (p == nullptr || *p != 'c') return nullptr;
      out.append("+");
      p = real(out, p + 1);
      out.append("i");
      return p;
    case 'a':
    case 'w':
    case 'd':
      // The letter is not skipped here, because string_literal needs it for the suffix after the
      // closing quote.
      return string_literal(out, p);
    case 'A':
      if (type_letter == 'H') return assoc_array_literal(out, p + 1);
      return array_literal(out, p + 1);
    case 'S':
      return struct_literal(out, p + 1, type_name);
    default:
      if (is_digit(*p)) return integer(out, p, type_letter);
      return nullptr;
  }
}

// Formats by type letter. Character types become quoted characters, 'b' becomes true or false, and
// other integers keep their digits, with a suffix where D has one. Since those digits are copied
// and never converted, a ulong above INT64_MAX still prints in full.
const char *d_parser::integer(d_text &out, const char *p, char type_letter) {
  if (type_letter == 'a' || type_letter == 'u' || type_letter == 'w') {
    int64_t v;
    p = number(p, &v);
    if (p == nullptr) return nullptr;
    out.append("'");
    if (type_letter == 'a' && v >= 32 && v <= 126) {
      char c = static_cast<char>(v);
      out.append(&c, 1);
    } else {
      int width = type_letter == 'a' ? 2 : type_letter == 'u' ? 4 : 8;
      out.append(type_letter == 'a' ? "\\x" : type_letter == 'u' ? "\\u" : "\\U");
      char digits[16];
      int pos = sizeof digits;
      uint64_t rest = static_cast<uint64_t>(v);
      // Digits are filled in from the end of the array, lowest first. Sixteen places hold any
      // 64-bit value. Zero produces no digits at all and is made up entirely by the padding below.
      while (rest > 0) {
        digits[--pos] = "0123456789abcdef"[rest % 16];
        rest /= 16;
      }
      for (int have = static_cast<int>(sizeof digits) - pos; have < width; have++) out.append("0");
      out.append(digits + pos, sizeof digits - static_cast<size_t>(pos));
    }
    out.append("'");
    return p;
  }
  if (type_letter == 'b') {
    int64_t v;
    p = number(p, &v);
    if (p == nullptr) return nullptr;
    out.append(v != 0 ? "true" : "false");
    return p;
  }
  const char *digits = p;
  while (is_digit(*p)) p++;
  if (p == digits) return nullptr;
  out.append(digits, static_cast<size_t>(p - digits));
  switch (type_letter) {
    case 'h':
    case 't':
    case 'k':
      out.append("u");
      break;
    case 'l':
      out.append("L");
      break;
    case 'm':
      out.append("uL");
      break;
    default:
      break;
  }
  return p;
}

// Reads a hexadecimal floating value: an optional 'N' for minus, hex digits, 'P' and an exponent
// with its own optional 'N'. The point goes after the first digit, so "18P1" gives "0x1.8p1",
// which is 3.
const char *d_parser::real(d_text &out, const char *p) {
  if (p == nullptr) return nullptr;
  // The named values are tested before the sign, since "NAN" and "NINF" also start with 'N' and
  // would otherwise be taken for negative numbers.
  if (std::strncmp(p, "NAN", 3) == 0) {
    out.append("NaN");
    return p + 3;
  }
  if (std::strncmp(p, "INF", 3) == 0) {
    out.append("Inf");
    return p + 3;
  }
  if (std::strncmp(p, "NINF", 4) == 0) {
    out.append("-Inf");
    return p + 4;
  }
  if (*p == 'N') {
    out.append("-");
    p++;
  }
  if (!is_hex_digit(*p)) return nullptr;
  out.append("0x");
  out.append(p, 1);
  out.append(".");
  p++;
  const char *digits = p;
  while (is_hex_digit(*p)) p++;
  out.append(digits, static_cast<size_t>(p - digits));
  if (*p != 'P') return nullptr;
  out.append("p");
  p++;
  if (*p == 'N') {
    out.append("-");
    p++;
  }
  digits = p;
  while (is_digit(*p)) p++;
  out.append(digits, static_cast<size_t>(p - digits));
  return p;
}

// Reads the width letter, a count of bytes, '_' and two hex digits for each byte: "a3_616263"
// gives "abc" in quotes. Wide strings get their letter 'w' or 'd' after the closing quote.
const char *d_parser::string_literal(d_text &out, const char *p) {
  char kind = *p;
  int64_t count;
  p = number(p + 1, &count);
  if (p == nullptr || *p != '_') return nullptr;
  p++;
  out.append("\"");
  for (; count > 0; count--) {
    // p[1] is looked at only if p[0] is a hex digit, so a text that ends early fails at its NUL,
    // however large the count is.
    if (!is_hex_digit(p[0]) || !is_hex_digit(p[1])) return nullptr;
    char c = static_cast<char>(hex_value(p[0]) * 16 + hex_value(p[1]));
    switch (c) {
      case '\t':
        out.append("\\t");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\v':
        out.append("\\v");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\r':
        out.append("\\r");
        break;
      default:
        // Bytes of 0x80 and above fail this test whether char is signed or not, and are shown as
        // \x with the two digits copied from the input.
        if (c >= ' ' && c <= '~') {
          out.append(&c, 1);
        } else {
          out.append("\\x");
          out.append(p, 2);
        }
        break;
    }
    p += 2;
  }
  out.append("\"");
  if (kind != 'a') out.append(&kind, 1);
  return p;
}

const char *d_parser::array_literal(d_text &out, const char *p) {
  int64_t count;
  p = number(p, &count);
  if (p == nullptr) return nullptr;
  out.append("[");
  while (count-- > 0) {
    p = value(out, p, nullptr, '\0');
    if (p == nullptr) return nullptr;
    if (count != 0) out.append(", ");
  }
  out.append("]");
  return p;
}

// The count is of pairs, so each turn reads two values, a key and then what it maps to, shown as
// "[1:2, 3:4]".
const char *d_parser::assoc_array_literal(d_text &out, const char *p) {
  int64_t count;
  p = number(p, &count);
  if (p == nullptr) return nullptr;
  out.append("[");
  while (count-- > 0) {
    p = value(out, p, nullptr, '\0');
    if (p == nullptr) return nullptr;
    out.append(":");
    p = value(out, p, nullptr, '\0');
    if (p == nullptr) return nullptr;
    if (count != 0) out.append(", ");
  }
  out.append("]");
  return p;
}

// With a known type name the result reads like a constructor call, such as "S(1, 2)". A struct
// inside another literal has no name and shows just the parentheses.
const char *d_parser::struct_literal(d_text &out, const char *p, const char *type_name) {
  int64_t count;
  p = number(p, &count);
  if (p == nullptr) return nullptr;
  if (type_name != nullptr) out.append(type_name);
  out.append("(");
  while (count-- > 0) {
    p = value(out, p, nullptr, '\0');
    if (p == nullptr) return nullptr;
    if (count != 0) out.append(", ");
  }
  out.append(")");
  return p;
}

}  // namespace

// Returns newly allocated text that the caller must free, or nullptr if the input is null, lacks
// the "_D" prefix or does not parse to its end. The second argument is not used. On failure the
// partial text is freed with the local d_text.
char *demangle_d_symbol(const char *mangled, int) {
  if (mangled == nullptr || mangled[0] != '_' || mangled[1] != 'D') return nullptr;
  // The program's entry point has no length before its name, so the parser would refuse it; it is
  // answered here instead.
  if (std::strcmp(mangled, "_Dmain") == 0) {
    d_text text;
    text.append("D main");
    return text.release();
  }
  d_text text;
  d_parser parser(mangled, std::strlen(mangled));
  if (parser.symbol(text, mangled, D_TOP_LEVEL) == nullptr || text.length() == 0) return nullptr;
  return text.release();
}

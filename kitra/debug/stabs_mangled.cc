// Argument types of C++ member functions from their mangled physical
// names, in the older mangling (bar__3fooi) and in the Itanium ABI form
// ("_Z...").  Only types are built: names are looked up in the model or
// become waiting tags.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kitra/debug/stabs_reader.h"
#include "libmoru/cp_demangle.h"
#include "libmoru/cplus_demangle_old.h"
#include "libmoru/demangle.h"
#include "vof/handle.h"
#include "vof/section.h"

namespace {

// Mangled names are small; longer argument lists or deeper nesting than
// these come only from damaged input.
constexpr size_t kMaxArguments = 1000;
// Counted in stab_demangle_info::depth, which demangle_type and v3_arg both step, so one limit
// bounds the recursion of both name forms. The check comes before the increment: 200 nested levels
// pass and the next is refused.
constexpr int kMaxDepth = 200;

// Working state for one mangled name. It holds pointers into the caller's string, so it must not
// outlive the call that built it.
struct stab_demangle_info {
  debug_model *m;
  stab_handle *h;
  // Filled by demangle_signature for the older form only; the Itanium path collects into its own
  // vector and leaves this empty.
  std::vector<debug_type *> args;
  bool varargs = false;
  // Tells a parsed but empty argument list from one never reached, which an empty args vector
  // alone can't show.
  bool have_args = false;
  // Start and length of the types read so far, in reading order. 'T' and 'N' codes index this
  // list, and a reference is resolved by parsing the text again from its start. Adding, dropping
  // or reordering an entry changes what later references mean.
  std::vector<std::pair<const char *, size_t>> typestrings;
  int depth = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void bad_demangle(const char *s) { std::fprintf(stderr, "bad mangled name `%s'\n", s); }

// Reads a run of decimal digits and moves past it. With no digit it returns 0 and stays put, so a
// caller that needs a number must test for 0 itself.
unsigned demangle_count(const char **pp) {
  unsigned count = 0;
  while (is_digit(**pp)) {
    count = count * 10 + static_cast<unsigned>(**pp - '0');
    ++*pp;
  }
  return count;
}

// Reads a count that is one digit unless a longer run is closed by '_'. From "12_" it takes 12 and
// moves three characters; from "12i" it takes 1 and leaves "2i", because the second digit then
// starts the next item. With no leading digit it fails without moving.
bool demangle_get_count(const char **pp, unsigned *count) {
  if (!is_digit(**pp)) return false;
  *count = static_cast<unsigned>(**pp - '0');
  ++*pp;
  if (is_digit(**pp)) {
    unsigned c = *count;
    const char *p = *pp;
    do {
      c = c * 10 + static_cast<unsigned>(*p - '0');
      ++p;
    } while (is_digit(*p));
    // The longer value is committed only here. Without the underscore, *pp and *count keep the
    // one-digit result set above.
    if (*p == '_') {
      *pp = p + 1;
      *count = c;
    }
  }
  return true;
}

// Parses one type at *pp and moves *pp past it. A null ptype means syntax only: the text is
// checked and skipped and the model isn't touched, but function arguments met on the way are still
// entered in typestrings, so reference numbers stay the same in both modes.
bool demangle_type(stab_demangle_info *mi, const char **pp, debug_type **ptype);

// Always returns true, so that it can sit in the callers' condition chains right after the parse
// that produced the text.
bool remember_type(stab_demangle_info *mi, const char *p, size_t len) {
  mi->typestrings.emplace_back(p, len);
  return true;
}

// Steps over a length-prefixed name. For "3fooi" *pstart is left at "foo" and *pp at "i". The name
// is not terminated at its end, so callers must take its length from the distance between the two
// pointers.
bool demangle_class(const char **pp, const char **pstart) {
  const char *orig = *pp;
  unsigned n = demangle_count(pp);
  // Checked before *pp moves, so a length larger than the remaining text can't carry the pointer
  // past the terminator.
  if (std::strlen(*pp) < n) {
    bad_demangle(orig);
    return false;
  }
  if (pstart != nullptr) *pstart = *pp;
  *pp += n;
  return true;
}

// Parses a template class at 't': name length, name, parameter count, then the parameters.
// "t4List1Zi" is List with one type parameter, int. The parameters are only parsed to find where
// the text ends; the readable name comes from the demangler at the bottom, and only when pname is
// given.
bool demangle_template(stab_demangle_info *mi, const char **pp, std::string *pname) {
  const char *orig = *pp;
  ++*pp;
  unsigned r = demangle_count(pp);
  if (r == 0 || std::strlen(*pp) < r) {
    bad_demangle(orig);
    return false;
  }
  *pp += r;
  // From here r is the number of parameters, no longer the length of the name.
  if (!demangle_get_count(pp, &r)) {
    bad_demangle(orig);
    return false;
  }
  for (unsigned i = 0; i < r; ++i) {
    if (**pp == '\0') {
      bad_demangle(orig);
      return false;
    }
    // 'Z' marks a type parameter, which has no value after it. Other parameters are a type
    // followed by a value.
    if (**pp == 'Z') {
      ++*pp;
      if (!demangle_type(mi, pp, nullptr)) return false;
      continue;
    }
    // Kept because the type must be parsed first to reach the value, while the value's syntax
    // depends on the type's leading codes, which are scanned again from here.
    const char *old_p = *pp;
    bool pointerp = false, realp = false, integralp = false, charp = false, boolp = false;
    if (!demangle_type(mi, pp, nullptr)) return false;
    // Steps over qualifiers until a code decides the value's form. "Ui" skips 'U' and ends at 'i',
    // so an integer follows; "Pc" ends at once on 'P', so a symbol name follows, whatever is
    // pointed to.
    for (bool done = false; *old_p != '\0' && !done;) {
      switch (*old_p) {
        case 'P':
        case 'p':
        case 'R':
          pointerp = done = true;
          break;
        case 'C':
        case 'S':
        case 'U':
        case 'V':
        case 'F':
        case 'M':
        case 'O':
          ++old_p;
          break;
        case 'b':
          boolp = done = true;
          break;
        case 'c':
          charp = done = true;
          break;
        case 'r':
        case 'd':
        case 'f':
          realp = done = true;
          break;
        default:
          // Integral codes, qualified names, and also a back-reference or
          // void, which have no value form of their own: read as integers.
          integralp = done = true;
          break;
      }
    }
    if (integralp) {
      // An 'm' in front of the digits is this mangling's minus sign.
      if (**pp == 'm') ++*pp;
      while (is_digit(**pp)) ++*pp;
    } else if (charp) {
      if (**pp == 'm') ++*pp;
      // The character is written as its decimal code; a zero or missing code is refused.
      if (demangle_count(pp) == 0) {
        bad_demangle(orig);
        return false;
      }
    } else if (boolp) {
      unsigned v = demangle_count(pp);
      if (v != 0 && v != 1) {
        bad_demangle(orig);
        return false;
      }
    } else if (realp) {
      // Accepts an optional 'm', digits, an optional fraction after '.', and an optional exponent
      // after 'e'. The value is skipped, not computed.
      if (**pp == 'm') ++*pp;
      while (is_digit(**pp)) ++*pp;
      if (**pp == '.') {
        ++*pp;
        while (is_digit(**pp)) ++*pp;
      }
      if (**pp == 'e') {
        ++*pp;
        while (is_digit(**pp)) ++*pp;
      }
    } else if (pointerp) {
      // A pointer or reference value is the name of a symbol, written with its length in front.
      unsigned len = demangle_count(pp);
      if (len == 0 || std::strlen(*pp) < len) {
        bad_demangle(orig);
        return false;
      }
      *pp += len;
    }
  }
  if (pname != nullptr) {
    // The demangler wants a whole function name, so the template text is dressed up as the class
    // of a made-up member. The class name is then whatever it prints before "::NoSuchStrinG".
    std::string text = "NoSuchStrinG__" + std::string(orig, static_cast<size_t>(*pp - orig));
    vof_heap_text demangled(demangle_any_style(text.c_str(), DEMANGLE_ANSI));
    const char *s3 = demangled.get();
    const char *s4 = s3 != nullptr ? std::strstr(s3, "::NoSuchStrinG") : nullptr;
    if (s4 == nullptr) {
      bad_demangle(orig);
      return false;
    }
    pname->clear();
    // Drops spaces except one standing between two '>' characters: "Foo<int, Bar<char> >" becomes
    // "Foo<int,Bar<char> >". The result is used as a tag name, so its spacing must match the
    // spelling the tag is known by.
    for (const char *from = s3; from != s4; ++from)
      if (*from != ' ' || (from[1] == '>' && from > s3 && from[-1] == '>')) pname->push_back(*from);
  }
  return true;
}

// Parses a nested name at 'Q' and resolves it from the outside in. For "Q23foo3bar" the count is
// 2; foo is looked up as a class, then bar is sought among foo's fields before any wider lookup.
// On success with a non-null ptype the result is non-null, since the count is at least 1 and a
// failed lookup returns early.
bool demangle_qualified(stab_demangle_info *mi, const char **pp, debug_type **ptype) {
  const char *orig = *pp;
  unsigned long qualifiers;
  switch ((*pp)[1]) {
    // Counts of more than one digit are closed by underscores, as in "Q_12_".
    case '_': {
      const char *p = *pp + 2;
      if (!is_digit(*p) || *p == '0') {
        bad_demangle(orig);
        return false;
      }
      qualifiers = std::strtoul(p, nullptr, 10);
      while (is_digit(*p)) ++p;
      if (*p != '_') {
        bad_demangle(orig);
        return false;
      }
      *pp = p + 1;
      break;
    }
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      qualifiers = static_cast<unsigned long>((*pp)[1] - '0');
      // A single-digit count may also be followed by an underscore, which is dropped:
      // "Q2_3foo3bar" reads like "Q23foo3bar".
      if ((*pp)[2] == '_') ++*pp;
      *pp += 2;
      break;
    default:
      bad_demangle(orig);
      return false;
  }
  // Each part takes at least one character.
  if (qualifiers > std::strlen(*pp) + 1) {
    bad_demangle(orig);
    return false;
  }
  debug_type *context = nullptr;
  while (qualifiers-- > 0) {
    if (**pp == '_') ++*pp;
    if (**pp == 't') {
      std::string name;
      if (!demangle_template(mi, pp, ptype != nullptr ? &name : nullptr)) return false;
      if (ptype != nullptr) {
        // A template part is looked up by its own name alone; the context found so far is
        // replaced, not searched.
        context = stab_find_tagged_type(mi->m, mi->h, name.data(), name.size(), DEBUG_KIND_CLASS);
        if (context == nullptr) return false;
      }
      continue;
    }
    unsigned len = demangle_count(pp);
    if (std::strlen(*pp) < len) {
      bad_demangle(orig);
      return false;
    }
    if (ptype != nullptr) {
      // Only a part that follows a resolved one has fields to search. The list ends with a null
      // entry.
      debug_field **fields = context != nullptr ? debug_get_fields(mi->m, context) : nullptr;
      // Cleared so that the test after the search means "not found as a member" and doesn't see
      // the enclosing class.
      context = nullptr;
      if (fields != nullptr) {
        std::string name(*pp, len);
        for (; *fields != nullptr; ++fields) {
          debug_type *ft = debug_get_field_type(mi->m, *fields);
          if (ft == nullptr) return false;
          const char *dn = debug_get_type_name(mi->m, ft);
          if (dn != nullptr && name == dn) {
            context = ft;
            break;
          }
        }
      }
      if (context == nullptr) {
        // The loop test has already decremented the count, so 0 here means the last part. Only
        // that part may be an ordinary named type.
        if (qualifiers == 0) {
          std::string name(*pp, len);
          context = debug_find_named_type(mi->m, name.c_str());
        }
        if (context == nullptr) {
          // Parts before the last enclose something, so they are asked for as classes. The last
          // could be another kind of type, so no particular kind is given.
          context = stab_find_tagged_type(mi->m, mi->h, *pp, len,
                                          qualifiers == 0 ? DEBUG_KIND_ILLEGAL : DEBUG_KIND_CLASS);
          if (context == nullptr) return false;
        }
      }
    }
    *pp += len;
  }
  if (ptype != nullptr) *ptype = context;
  return true;
}

// Parses a basic type, a class name or a template, with any prefix qualifiers. Basic types are
// taken from the model by name when it has them; otherwise one is made with a default size.
bool demangle_fund_type(stab_demangle_info *mi, const char **pp, debug_type **ptype) {
  const char *orig = *pp;
  bool constp = false, volatilep = false, unsignedp = false, signedp = false;
  // Prefixes may come in any order. A leading 'C' is taken by demangle_type_body, so 'C' is met
  // here only after another prefix, as in "VCi".
  for (bool done = false; !done;) {
    switch (**pp) {
      case 'C':
        constp = true;
        ++*pp;
        break;
      case 'U':
        unsignedp = true;
        ++*pp;
        break;
      case 'S':
        signedp = true;
        ++*pp;
        break;
      case 'V':
        volatilep = true;
        ++*pp;
        break;
      default:
        done = true;
        break;
    }
  }
  debug_model *m = mi->m;
  debug_type *t = nullptr;
  bool want = ptype != nullptr;
  switch (**pp) {
    case 'v':
      if (want) {
        t = debug_find_named_type(m, "void");
        if (t == nullptr) t = debug_make_void_type(m);
      }
      ++*pp;
      break;
    case 'x':
    case 'l':
    case 'i':
    case 's': {
      // Indexed by type code, then by signedness. "Ul" gives row 1, column 1: "long unsigned int",
      // or a 4-byte unsigned type if the model has no such name.
      const char *names[4][2] = {{"long long int", "long long unsigned int"},
                                 {"long int", "long unsigned int"},
                                 {"int", "unsigned int"},
                                 {"short int", "short unsigned int"}};
      const uint32_t sizes[4] = {8, 4, 4, 2};
      int k = **pp == 'x' ? 0 : **pp == 'l' ? 1 : **pp == 'i' ? 2 : 3;
      if (want) {
        t = debug_find_named_type(m, names[k][unsignedp ? 1 : 0]);
        if (t == nullptr) t = debug_make_int_type(m, sizes[k], unsignedp);
      }
      ++*pp;
      break;
    }
    case 'b':
      if (want) {
        t = debug_find_named_type(m, "bool");
        if (t == nullptr) t = debug_make_bool_type(m, 4);
      }
      ++*pp;
      break;
    case 'c':
      if (want) {
        // Plain, signed and unsigned char are three distinct names, so signedp matters here and
        // nowhere else.
        t = debug_find_named_type(m, unsignedp ? "unsigned char"
                                     : signedp ? "signed char"
                                               : "char");
        if (t == nullptr) t = debug_make_int_type(m, 1, unsignedp);
      }
      ++*pp;
      break;
    case 'w':
      if (want) {
        t = debug_find_named_type(m, "__wchar_t");
        if (t == nullptr) t = debug_make_int_type(m, 2, true);
      }
      ++*pp;
      break;
    case 'r':
    case 'd':
    case 'f': {
      const char *name = **pp == 'r' ? "long double" : **pp == 'd' ? "double" : "float";
      if (want) {
        t = debug_find_named_type(m, name);
        if (t == nullptr) t = debug_make_float_type(m, **pp == 'f' ? 4 : 8);
      }
      ++*pp;
      break;
    }
    // 'G' may only stand in front of a class name, so a digit must follow before the class case
    // takes over.
    case 'G':
      ++*pp;
      if (!is_digit(**pp)) {
        bad_demangle(orig);
        return false;
      }
      [[fallthrough]];
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': {
      const char *hold;
      if (!demangle_class(pp, &hold)) return false;
      if (want) {
        std::string name(hold, static_cast<size_t>(*pp - hold));
        // A type already known under this name wins; otherwise the name is looked up as a tag of
        // unstated kind, since the mangling doesn't say whether it is a class.
        t = debug_find_named_type(m, name.c_str());
        if (t == nullptr)
          t = stab_find_tagged_type(m, mi->h, hold, static_cast<size_t>(*pp - hold),
                                    DEBUG_KIND_ILLEGAL);
        if (t == nullptr) return false;
      }
      break;
    }
    case 't': {
      std::string name;
      if (!demangle_template(mi, pp, want ? &name : nullptr)) return false;
      if (want) {
        t = stab_find_tagged_type(m, mi->h, name.data(), name.size(), DEBUG_KIND_CLASS);
        if (t == nullptr) return false;
      }
      break;
    }
    default:
      bad_demangle(orig);
      return false;
  }
  if (want) {
    // Const is applied first, so "VCi" becomes volatile around const around int.
    if (constp) t = debug_make_const_type(m, t);
    if (volatilep) t = debug_make_volatile_type(m, t);
    *ptype = t;
  }
  return true;
}

bool demangle_args(stab_demangle_info *mi, const char **pp, std::vector<debug_type *> *args,
                   bool *pvarargs);

// Parses one argument and records its text. Recording follows the parse, so the arguments of a
// function type take their slots before the function type itself does.
bool demangle_arg(stab_demangle_info *mi, const char **pp, std::vector<debug_type *> *args) {
  const char *start = *pp;
  debug_type *type = nullptr;
  if (!demangle_type(mi, pp, args == nullptr ? nullptr : &type) ||
      !remember_type(mi, start, static_cast<size_t>(*pp - start)))
    return false;
  if (args != nullptr) {
    if (type == nullptr) return false;
    if (args->size() >= kMaxArguments) {
      bad_demangle(start);
      return false;
    }
    args->push_back(type);
  }
  return true;
}

// Parses arguments up to '_', 'e' or the end of the text. An 'e' is consumed and means "..."; a
// '_' is left for the caller, for whom it separates arguments from a return type. A null args only
// skips the list, and pvarargs is then not written.
bool demangle_args(stab_demangle_info *mi, const char **pp, std::vector<debug_type *> *args,
                   bool *pvarargs) {
  const char *orig = *pp;
  if (args != nullptr) {
    args->clear();
    *pvarargs = false;
  }
  size_t produced = 0;
  while (**pp != '_' && **pp != '\0' && **pp != 'e') {
    // 'T' repeats one earlier type, 'N' repeats it several times. In "foo__3BariN21" slot 0 is
    // "3Bar" and slot 1 is "i"; N21 reads as count 2, index 1, so the arguments are three ints.
    if (**pp == 'N' || **pp == 'T') {
      char code = **pp;
      ++*pp;
      unsigned r = 1, t;
      if (code == 'N' && !demangle_get_count(pp, &r)) {
        bad_demangle(orig);
        return false;
      }
      if (!demangle_get_count(pp, &t) || t >= mi->typestrings.size()) {
        bad_demangle(orig);
        return false;
      }
      for (; r > 0; --r) {
        // Counts in both modes, so a huge repeat count stops at the limit even when no types are
        // being collected.
        if (++produced > kMaxArguments) {
          bad_demangle(orig);
          return false;
        }
        // A copy of the pointer, so parsing the old text again leaves *pp just after the
        // reference. Each repeat also goes through demangle_arg and takes a slot of its own.
        const char *tem = mi->typestrings[t].first;
        if (!demangle_arg(mi, &tem, args)) return false;
      }
    } else {
      if (++produced > kMaxArguments) {
        bad_demangle(orig);
        return false;
      }
      if (!demangle_arg(mi, pp, args)) return false;
    }
  }
  if (**pp == 'e') {
    if (args != nullptr) *pvarargs = true;
    ++*pp;
  }
  return true;
}

// Handles the compound types and passes the rest to demangle_fund_type. Nested types must be
// parsed through demangle_type, never by calling this directly, or the depth limit would not see
// them.
bool demangle_type_body(stab_demangle_info *mi, const char **pp, debug_type **ptype) {
  const char *orig = *pp;
  debug_model *m = mi->m;
  switch (**pp) {
    case 'P':
    case 'p':
      ++*pp;
      if (!demangle_type(mi, pp, ptype)) return false;
      // The recursive call left the target type in *ptype; it is wrapped in place. The other
      // compound cases use the same pattern.
      if (ptype != nullptr) *ptype = debug_make_pointer_type(m, *ptype);
      return true;
    case 'R':
      ++*pp;
      if (!demangle_type(mi, pp, ptype)) return false;
      if (ptype != nullptr) *ptype = debug_make_reference_type(m, *ptype);
      return true;
    // The number up to '_' is passed on as the upper bound, with 0 as the lower: "A9_i" is an
    // array of int indexed 0 to 9.
    case 'A': {
      ++*pp;
      uint64_t high = 0;
      while (**pp != '\0' && **pp != '_') {
        if (!is_digit(**pp)) {
          bad_demangle(orig);
          return false;
        }
        high = high * 10 + static_cast<uint64_t>(**pp - '0');
        ++*pp;
      }
      if (**pp != '_') {
        bad_demangle(orig);
        return false;
      }
      ++*pp;
      if (!demangle_type(mi, pp, ptype)) return false;
      if (ptype != nullptr) {
        debug_type *int_type = debug_find_named_type(m, "int");
        if (int_type == nullptr) int_type = debug_make_int_type(m, 4, false);
        *ptype = debug_make_array_type(m, *ptype, int_type, 0, static_cast<int64_t>(high), false);
      }
      return true;
    }
    case 'T': {
      ++*pp;
      unsigned i;
      if (!demangle_get_count(pp, &i) || i >= mi->typestrings.size()) {
        bad_demangle(orig);
        return false;
      }
      // Parsing goes on in the remembered text through a local pointer; *pp already stands after
      // the reference.
      const char *p = mi->typestrings[i].first;
      return demangle_type(mi, &p, ptype);
    }
    // Arguments come first, then '_' and the return type: "Fi_v" is a function taking int and
    // returning void.
    case 'F': {
      ++*pp;
      std::vector<debug_type *> args;
      bool varargs = false;
      if (!demangle_args(mi, pp, ptype == nullptr ? nullptr : &args, &varargs)) return false;
      if (**pp != '_') {
        bad_demangle(orig);
        return false;
      }
      ++*pp;
      if (!demangle_type(mi, pp, ptype)) return false;
      if (ptype != nullptr)
        *ptype = debug_make_function_type(m, *ptype, debug_save_array(m, args), varargs);
      return true;
    }
    // 'M' is a member function type and 'O' a data member offset. "M3fooFi_v" gives a method of
    // foo taking int and returning void; "O3foo_i" gives an int member of foo. Both have '_'
    // before the final type.
    case 'M':
    case 'O': {
      bool memberp = **pp == 'M';
      debug_type *class_type = nullptr;
      std::vector<debug_type *> args;
      bool varargs = false;
      ++*pp;
      if (is_digit(**pp)) {
        unsigned n = demangle_count(pp);
        if (std::strlen(*pp) < n) {
          bad_demangle(orig);
          return false;
        }
        const char *name = *pp;
        *pp += n;
        if (ptype != nullptr) {
          class_type = stab_find_tagged_type(m, mi->h, name, n, DEBUG_KIND_CLASS);
          if (class_type == nullptr) return false;
        }
      } else if (**pp == 'Q') {
        if (!demangle_qualified(mi, pp, ptype == nullptr ? nullptr : &class_type)) return false;
      } else {
        bad_demangle(orig);
        return false;
      }
      if (memberp) {
        // A qualifier on the member function is skipped and does not reach the type that is built.
        if (**pp == 'C' || **pp == 'V') ++*pp;
        if (**pp != 'F') {
          bad_demangle(orig);
          return false;
        }
        ++*pp;
        if (!demangle_args(mi, pp, ptype == nullptr ? nullptr : &args, &varargs)) return false;
      }
      if (**pp != '_') {
        bad_demangle(orig);
        return false;
      }
      ++*pp;
      if (!demangle_type(mi, pp, ptype)) return false;
      if (ptype != nullptr) {
        if (!memberp)
          *ptype = debug_make_offset_type(m, class_type, *ptype);
        else
          *ptype =
              debug_make_method_type(m, *ptype, class_type, debug_save_array(m, args), varargs);
      }
      return true;
    }
    case 'G':
      ++*pp;
      return demangle_type(mi, pp, ptype);
    case 'C':
      ++*pp;
      if (!demangle_type(mi, pp, ptype)) return false;
      if (ptype != nullptr) *ptype = debug_make_const_type(m, *ptype);
      return true;
    case 'Q':
      return demangle_qualified(mi, pp, ptype);
    default:
      return demangle_fund_type(mi, pp, ptype);
  }
}

// Gate for all type recursion. The depth is lowered again on failure too, so the count stays
// balanced for whatever is parsed next.
bool demangle_type(stab_demangle_info *mi, const char **pp, debug_type **ptype) {
  if (mi->depth >= kMaxDepth) {
    bad_demangle(*pp);
    return false;
  }
  ++mi->depth;
  bool ok = demangle_type_body(mi, pp, ptype);
  --mi->depth;
  return ok;
}

// Moves *pp past the "__" at scan to the signature. Conversion operators carry a type in their
// name, as "__opi" does with 'i'; it is parsed from a separate pointer just to check it, and the
// result is dropped.
bool demangle_function_name(stab_demangle_info *mi, const char **pp, const char *scan) {
  const char *name = *pp;
  *pp = scan + 2;
  if (*pp - name >= 5 && std::strncmp(name, "type", 4) == 0 && (name[4] == '$' || name[4] == '.')) {
    const char *tem = name + 5;
    if (!demangle_type(mi, &tem, nullptr)) return false;
  } else if (name[0] == '_' && name[1] == '_' && name[2] == 'o' && name[3] == 'p') {
    const char *tem = name + 4;
    if (!demangle_type(mi, &tem, nullptr)) return false;
  }
  return true;
}

// Finds the "__" between function name and signature and leaves *pp after it. A nonzero
// physname_len gives its position directly; otherwise it is searched for.
bool demangle_prefix(stab_demangle_info *mi, const char **pp, unsigned physname_len) {
  const char *scan;
  if (physname_len != 0) {
    scan = *pp + physname_len;
  } else {
    scan = *pp;
    // Stops at the first two adjacent underscores, with scan on the second. In "a_b__i" the lone
    // '_' fails the test and the search goes on from 'b'.
    do {
      scan = std::strchr(scan, '_');
    } while (scan != nullptr && *++scan != '_');
    if (scan == nullptr) {
      bad_demangle(*pp);
      return false;
    }
    --scan;
    size_t i = std::strspn(scan, "_");
    // In a longer run the last two underscores are the separator, so "a___3foo" splits into "a_"
    // and "3foo".
    if (i > 2) scan += i - 2;
  }
  // The text starts with the separator and a class follows, so there is no function name: the form
  // used for constructors, such as "__3fooi".
  if (scan == *pp && (is_digit(scan[2]) || scan[2] == 'Q' || scan[2] == 't')) {
    *pp = scan + 2;
    return true;
  }
  // The leading underscores belong to the name itself, as in "__opi__3foo", so they are skipped
  // and the separator is searched for after them.
  if (scan == *pp && !is_digit(scan[2]) && scan[2] != 't') {
    while (*scan == '_') ++scan;
    scan = std::strstr(scan, "__");
    if (scan == nullptr || scan[2] == '\0') {
      bad_demangle(*pp);
      return false;
    }
    return demangle_function_name(mi, pp, scan);
  }
  if (scan[2] != '\0') return demangle_function_name(mi, pp, scan);
  bad_demangle(*pp);
  return false;
}

// Parses what follows the function name: an optional class with its qualifiers, then the
// arguments. The class is recorded as a type, so for a member function slot 0 is the class and the
// first argument is slot 1. For "3fooi" the result is one int.
bool demangle_signature(stab_demangle_info *mi, const char **pp) {
  const char *orig = *pp;
  while (**pp != '\0') {
    bool expect_func = false;
    const char *hold = *pp;
    switch (**pp) {
      case 'Q':
        // A null ptype, because the class is needed only for its place in typestrings; it is not
        // one of the arguments.
        if (!demangle_qualified(mi, pp, nullptr) ||
            !remember_type(mi, hold, static_cast<size_t>(*pp - hold)))
          return false;
        expect_func = true;
        break;
      case 'S':
      case 'C':
        // Static and const markers on the member function come before the class and don't affect
        // its argument types.
        ++*pp;
        break;
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        if (!demangle_class(pp, nullptr) ||
            !remember_type(mi, hold, static_cast<size_t>(*pp - hold)))
          return false;
        expect_func = true;
        break;
      case 't':
        if (!demangle_template(mi, pp, nullptr) ||
            !remember_type(mi, hold, static_cast<size_t>(*pp - hold)))
          return false;
        expect_func = true;
        break;
      case 'F':
        // A function outside any class records no class, so its first argument takes slot 0.
        ++*pp;
        if (!demangle_args(mi, pp, &mi->args, &mi->varargs)) return false;
        mi->have_args = true;
        break;
      // demangle_args stops at '_' without consuming it. Were this left to the default case, the
      // loop would never advance.
      case '_':
        bad_demangle(orig);
        return false;
      default:
        if (!demangle_args(mi, pp, &mi->args, &mi->varargs)) return false;
        mi->have_args = true;
        break;
    }
    if (expect_func) {
      // Arguments follow the class at once. With nothing left, as in "3foo", this yields an empty
      // list and still counts as having arguments.
      if (!demangle_args(mi, pp, &mi->args, &mi->varargs)) return false;
      mi->have_args = true;
    }
  }
  // Reached when the text held only 'S' or 'C' markers. The call then sees the end of the text and
  // produces an empty list.
  if (!mi->have_args) {
    if (!demangle_args(mi, pp, &mi->args, &mi->varargs)) return false;
    mi->have_args = true;
  }
  return true;
}

// Itanium form.

debug_type *v3_arg(stab_demangle_info *mi, demangle_component *dc, debug_type *context,
                   bool *pvarargs);

// Walks the parameter list, whose nodes hold a type on the left and the next node on the right.
// Callers pass an empty vector, which the void rule at the end relies on.
bool v3_arglist(stab_demangle_info *mi, demangle_component *list, std::vector<debug_type *> *out,
                bool *pvarargs) {
  *pvarargs = false;
  for (demangle_component *arg = list; arg != nullptr; arg = arg->u.pair.right) {
    if (arg->kind != DCK_PARAM_LIST) {
      std::fprintf(stderr, "Unexpected type in v3 arglist demangling\n");
      return false;
    }
    // A node without a type is how an empty parameter list appears.
    if (arg->u.pair.left == nullptr) break;
    bool varargs = false;
    debug_type *t = v3_arg(mi, arg->u.pair.left, nullptr, &varargs);
    if (t == nullptr) {
      // v3_arg returns null both for "..." and for failure; only the flag tells them apart, so it
      // must be tested before giving up.
      if (varargs) {
        *pvarargs = true;
        continue;
      }
      return false;
    }
    if (out->size() >= kMaxArguments) return false;
    out->push_back(t);
  }
  // A lone void parameter means no parameters.
  if (out->size() == 1 && debug_get_type_kind(mi->m, (*out)[0]) == DEBUG_KIND_VOID) out->clear();
  return true;
}

// The returned text is heap memory that the caller must release; the callers here hold it in a
// vof_heap_text.
char *print_component(demangle_component *dc) {
  size_t allocated = 0;
  return print_demangle_tree(DEMANGLE_PARAMS | DEMANGLE_ANSI, dc, 20, &allocated);
}

// Identifies a builtin type by its printed spelling. Unlike the older form it doesn't look for a
// named type in the model first, but makes one from the table. For "..." it returns null and sets
// *pvarargs.
debug_type *v3_builtin(stab_demangle_info *mi, demangle_component *dc, bool *pvarargs) {
  vof_heap_text printed(print_component(dc));
  const char *p = printed.get();
  if (p == nullptr) {
    std::fprintf(stderr, "Couldn't get demangled builtin type\n");
    return nullptr;
  }
  struct row {
    const char *name;
    debug_type_kind kind;
    uint32_t size;
    bool is_unsigned;
  };
  // Matched on the whole string, so "long" can't catch "long long" and the order of rows doesn't
  // matter. Sizes are fixed here rather than taken from the target.
  static constexpr row rows[] = {
      {"signed char", DEBUG_KIND_INT, 1, false},   {"bool", DEBUG_KIND_BOOL, 1, false},
      {"char", DEBUG_KIND_INT, 1, false},          {"double", DEBUG_KIND_FLOAT, 8, false},
      {"long double", DEBUG_KIND_FLOAT, 8, false}, {"float", DEBUG_KIND_FLOAT, 4, false},
      {"__float128", DEBUG_KIND_FLOAT, 16, false}, {"unsigned char", DEBUG_KIND_INT, 1, true},
      {"int", DEBUG_KIND_INT, 4, false},           {"unsigned int", DEBUG_KIND_INT, 4, true},
      {"long", DEBUG_KIND_INT, 4, false},          {"unsigned long", DEBUG_KIND_INT, 4, true},
      {"__int128", DEBUG_KIND_INT, 16, false},     {"unsigned __int128", DEBUG_KIND_INT, 16, true},
      {"short", DEBUG_KIND_INT, 2, false},         {"unsigned short", DEBUG_KIND_INT, 2, true},
      {"void", DEBUG_KIND_VOID, 0, false},         {"wchar_t", DEBUG_KIND_INT, 4, true},
      {"long long", DEBUG_KIND_INT, 8, false},     {"unsigned long long", DEBUG_KIND_INT, 8, true},
  };
  debug_type *t = nullptr;
  bool matched = false;
  for (const row &r : rows) {
    if (std::strcmp(p, r.name) != 0) continue;
    matched = true;
    switch (r.kind) {
      case DEBUG_KIND_INT:
        t = debug_make_int_type(mi->m, r.size, r.is_unsigned);
        break;
      case DEBUG_KIND_BOOL:
        t = debug_make_bool_type(mi->m, r.size);
        break;
      case DEBUG_KIND_FLOAT:
        t = debug_make_float_type(mi->m, r.size);
        break;
      default:
        t = debug_make_void_type(mi->m);
        break;
    }
    break;
  }
  if (!matched) {
    if (std::strcmp(p, "...") == 0) {
      // Without a flag to set, the type isn't standing directly in a parameter list, where an
      // ellipsis would have no meaning.
      if (pvarargs == nullptr)
        std::fprintf(stderr, "Unexpected demangled varargs\n");
      else
        *pvarargs = true;
    } else {
      std::fprintf(stderr, "Unrecognized demangled builtin type\n");
    }
  }
  return t;
}

// Builds the type for one component. The context is the enclosing class when the component is the
// right side of a qualified name; it is used to find nested types among that class's fields.
debug_type *v3_arg_body(stab_demangle_info *mi, demangle_component *dc, debug_type *context,
                        bool *pvarargs) {
  // Cleared first, so that a null result with the flag still false means failure to v3_arglist.
  if (pvarargs != nullptr) *pvarargs = false;
  debug_model *m = mi->m;
  switch (dc->kind) {
    case DCK_NAME:
      if (context != nullptr) {
        if (debug_field **fields = debug_get_fields(m, context)) {
          for (; *fields != nullptr; ++fields) {
            debug_type *ft = debug_get_field_type(m, *fields);
            if (ft == nullptr) return nullptr;
            const char *dn = debug_get_type_name(m, ft);
            // The component's text is given by pointer and length, so lengths are compared first
            // and no terminator is relied on.
            if (dn != nullptr && std::strlen(dn) == static_cast<size_t>(dc->u.text.len) &&
                std::strncmp(dn, dc->u.text.s, static_cast<size_t>(dc->u.text.len)) == 0)
              return ft;
          }
        }
      }
      [[fallthrough]];
    case DCK_STD_ABBREVIATION:
      return stab_find_tagged_type(m, mi->h, dc->u.text.s, static_cast<size_t>(dc->u.text.len),
                                   DEBUG_KIND_ILLEGAL);
    // The left side is resolved first and becomes the context for the right. For foo::bar, bar is
    // sought among foo's fields and, if absent, as a tag by its bare name.
    case DCK_QUAL_NAME: {
      debug_type *scope = v3_arg(mi, dc->u.pair.left, context, nullptr);
      if (scope == nullptr) return nullptr;
      return v3_arg(mi, dc->u.pair.right, scope, nullptr);
    }
    case DCK_TEMPLATE: {
      // The whole printed form, arguments included, serves as the tag name.
      vof_heap_text p(print_component(dc));
      if (p == nullptr) {
        std::fprintf(stderr, "Failed to print demangled template\n");
        return nullptr;
      }
      return stab_find_tagged_type(m, mi->h, p.get(), std::strlen(p.get()), DEBUG_KIND_CLASS);
    }
    case DCK_RESTRICT:
    case DCK_VOLATILE:
    case DCK_CONST:
    case DCK_POINTER:
    case DCK_LVALUE_REFERENCE: {
      debug_type *t = v3_arg(mi, dc->u.pair.left, nullptr, nullptr);
      if (t == nullptr) return nullptr;
      switch (dc->kind) {
        case DCK_VOLATILE:
          return debug_make_volatile_type(m, t);
        case DCK_CONST:
          return debug_make_const_type(m, t);
        case DCK_POINTER:
          return debug_make_pointer_type(m, t);
        case DCK_LVALUE_REFERENCE:
          return debug_make_reference_type(m, t);
        // Only restrict gets here; it is dropped and the type beneath it returned unchanged.
        default:
          return t;
      }
    }
    case DCK_FUNCTION_TYPE: {
      // The return type may be left out of the mangled name; void then stands in for it.
      debug_type *ret = dc->u.pair.left == nullptr ? debug_make_void_type(m)
                                                   : v3_arg(mi, dc->u.pair.left, nullptr, nullptr);
      if (ret == nullptr) return nullptr;
      std::vector<debug_type *> args;
      bool varargs;
      if (!v3_arglist(mi, dc->u.pair.right, &args, &varargs)) return nullptr;
      return debug_make_function_type(m, ret, debug_save_array(m, args), varargs);
    }
    case DCK_BUILTIN_TYPE:
      return v3_builtin(mi, dc, pvarargs);
    default:
      std::fprintf(stderr, "Unrecognized demangle component %d\n", static_cast<int>(dc->kind));
      return nullptr;
  }
}

// Depth gate for the Itanium tree, as demangle_type is for the older form. It also turns a missing
// child component into a failure, so v3_arg_body can use dc without a test.
debug_type *v3_arg(stab_demangle_info *mi, demangle_component *dc, debug_type *context,
                   bool *pvarargs) {
  if (dc == nullptr || mi->depth >= kMaxDepth) {
    std::fprintf(stderr, "Unrecognized demangle component %d\n", -1);
    return nullptr;
  }
  ++mi->depth;
  debug_type *t = v3_arg_body(mi, dc, context, pvarargs);
  --mi->depth;
  return t;
}

}  // namespace

// Entry point for both forms. Returns null on failure. In the older form *pvarargs is written only
// on success. physname_len is the length of the function name, or 0 if unknown, and is not used
// for "_Z" names.
debug_type **stab_demangle_argtypes(debug_model *m, stab_handle *h, const char *physname,
                                    bool *pvarargs, unsigned physname_len) {
  if (physname[0] == '_' && physname[1] == 'Z')
    return stab_demangle_itanium_argtypes(m, h, physname, pvarargs);
  stab_demangle_info mi{m, h, {}, false, false, {}, 0};
  const char *p = physname;
  if (!demangle_prefix(&mi, &p, physname_len)) return nullptr;
  if (*p != '\0' && !demangle_signature(&mi, &p)) return nullptr;
  if (!mi.have_args) {
    std::fprintf(stderr, "no argument types in mangled string\n");
    return nullptr;
  }
  *pvarargs = mi.varargs;
  return debug_save_array(m, mi.args);
}

debug_type **stab_demangle_itanium_argtypes(debug_model *m, stab_handle *h, const char *physname,
                                            bool *pvarargs) {
  void *block = nullptr;
  demangle_component *dc =
      demangle_to_components(physname, DEMANGLE_PARAMS | DEMANGLE_ANSI, &block);
  // Takes ownership before any return, so each exit path frees the block. The component tree is
  // read until the end of the function, so the owner has to live that long.
  vof_heap_ptr<void> owner(block);
  if (dc == nullptr) {
    bad_demangle(physname);
    return nullptr;
  }
  // A function is a name on the left and a function type on the right. Symbols without parameters,
  // such as static data members, don't have this shape and are refused.
  if (dc->kind != DCK_TYPED_NAME || dc->u.pair.right == nullptr ||
      dc->u.pair.right->kind != DCK_FUNCTION_TYPE) {
    std::fprintf(stderr, "Demangled name is not a function\n");
    return nullptr;
  }
  // Only the model, the handle and the depth are used on this path.
  stab_demangle_info mi{m, h, {}, false, false, {}, 0};
  std::vector<debug_type *> args;
  // The right side of the function type is its parameter list; the return type on its left is
  // ignored. For "_ZN3foo3barEi" the list holds one int.
  if (!v3_arglist(&mi, dc->u.pair.right->u.pair.right, &args, pvarargs)) return nullptr;
  return debug_save_array(m, args);
}

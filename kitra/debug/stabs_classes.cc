// Struct, union and C++ class bodies of stabs type strings: base classes,
// data members, member functions (rebuilding the physical names of stubs)
// and the virtual-table part.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/debug/stabs_reader.h"
#include "libmoru/cplus_demangle_old.h"

namespace {

// Reads the body of a struct, union or class from a stab string and makes the matching type in the
// model. The parsers share one cursor, pp, which each moves past the text it has used, so they
// must run in string order: base classes, fields, methods, virtual-table part. Most malformed text
// stops the parse with a message quoting the string from where that parser began, while some
// unknown letters only bring a warning and a default. Methods whose type lacks parameters get
// their physical name and argument types rebuilt from the class name and the argument text.
bool parse_baseclasses(debug_model *m, stab_handle *h, const char **pp, debug_baseclass ***retp) {
  *retp = nullptr;
  const char *orig = *pp;
  // Without a '!' there are no base classes, and the cursor stays where the fields begin.
  if (**pp != '!') return true;
  ++*pp;
  uint64_t count = parse_number(pp, nullptr);
  if (**pp != ',') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  // The count comes from the file: the array grows as classes are read.
  std::vector<debug_baseclass *> classes;
  // In "!1,020,5;" the count is 1, then '0' is not virtual, '2' is public, 0 is the bit position
  // and 5 is the base's type. A count larger than the list ends in an error at the first missing
  // entry.
  for (uint64_t i = 0; i < count; ++i) {
    bool is_virtual;
    switch (**pp) {
      case '0':
        is_virtual = false;
        break;
      case '1':
        is_virtual = true;
        break;
      // The end of the string must be caught before the cursor moves on, or parsing would run past
      // the NUL.
      case '\0':
        bad_stab(orig);
        return false;
      default:
        warn_stab(orig, "unknown virtual character for baseclass");
        is_virtual = false;
        break;
    }
    ++*pp;
    debug_visibility visibility;
    switch (**pp) {
      case '0':
        visibility = DEBUG_VISIBILITY_PRIVATE;
        break;
      case '1':
        visibility = DEBUG_VISIBILITY_PROTECTED;
        break;
      case '2':
        visibility = DEBUG_VISIBILITY_PUBLIC;
        break;
      case '\0':
        bad_stab(orig);
        return false;
      default:
        warn_stab(orig, "unknown visibility character for baseclass");
        visibility = DEBUG_VISIBILITY_PUBLIC;
        break;
    }
    ++*pp;
    uint64_t bitpos = parse_number(pp, nullptr);
    if (**pp != ',') {
      bad_stab(orig);
      return false;
    }
    ++*pp;
    debug_type *type = parse_stab_type(m, h, nullptr, pp, nullptr);
    if (type == nullptr) return false;
    classes.push_back(
        debug_make_baseclass(m, type, static_cast<uint32_t>(bitpos), is_virtual, visibility));
    if (**pp != ';') return false;
    ++*pp;
  }
  *retp = debug_save_array(m, classes);
  return true;
}

// Reads a compiler-made field; the caller has already skipped the '$' or '.'. In "$vf5:6,0;" the
// letter f names the field _vptr$, 5 is the context type, 6 the field's type and 0 its bit
// position.
bool parse_cpp_abbrev(debug_model *m, stab_handle *h, const char **pp, debug_field **retp) {
  const char *orig = *pp;
  if (**pp != 'v') {
    bad_stab(*pp);
    return false;
  }
  ++*pp;
  char abbrev = **pp;
  if (abbrev == '\0') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  // The context is parsed for every letter, as that moves the cursor to the ':', though only 'b'
  // uses its name.
  debug_type *context = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (context == nullptr) return false;
  const char *name;
  switch (abbrev) {
    case 'f':
      name = "_vptr$";
      break;
    case 'b': {
      const char *type_name = debug_get_type_name(m, context);
      if (type_name == nullptr) {
        warn_stab(orig, "unnamed $vb type");
        type_name = "FOO";
      }
      name = debug_save_string(m, std::string("_vb$") + type_name);
      break;
    }
    // An unknown letter still yields a field with a marker name, so the rest of the body can be
    // read.
    default:
      warn_stab(orig, "unrecognized C++ abbreviation");
      name = "INVALID_CPLUSPLUS_ABBREV";
      break;
  }
  if (**pp != ':') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  debug_type *type = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (type == nullptr) return false;
  if (**pp != ',') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  uint64_t bitpos = parse_number(pp, nullptr);
  if (**pp != ';') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  *retp =
      debug_make_field(m, name, type, static_cast<uint32_t>(bitpos), 0, DEBUG_VISIBILITY_PRIVATE);
  return true;
}

// The caller passes p at the ':' that ends the name. "x:/05,32,8;" is a private field x of type 5
// at bit 32, 8 bits wide; without the '/' part a field is public.
bool parse_one_field(debug_model *m, stab_handle *h, const char **pp, const char *p,
                     debug_field **retp, bool *staticsp) {
  const char *orig = *pp;
  // The name has to be taken before the cursor jumps past the colon.
  const char *name = debug_save_string(m, std::string_view(*pp, static_cast<size_t>(p - *pp)));
  *pp = p + 1;
  debug_visibility visibility = DEBUG_VISIBILITY_PUBLIC;
  if (**pp == '/') {
    ++*pp;
    switch (**pp) {
      case '0':
        visibility = DEBUG_VISIBILITY_PRIVATE;
        break;
      case '1':
        visibility = DEBUG_VISIBILITY_PROTECTED;
        break;
      case '2':
        visibility = DEBUG_VISIBILITY_PUBLIC;
        break;
      case '\0':
        bad_stab(orig);
        return false;
      default:
        warn_stab(orig, "unknown visibility character for field");
        break;
    }
    ++*pp;
  }
  debug_type *type = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (type == nullptr) return false;
  // A ':' after the type means a static member: "n:5:phys;" has physical name phys and no
  // position. Reporting it through staticsp makes the whole type an object type. An ordinary field
  // has a ',' here.
  if (**pp == ':') {
    ++*pp;
    const char *end = std::strchr(*pp, ';');
    if (end == nullptr) {
      bad_stab(orig);
      return false;
    }
    const char *physname =
        debug_save_string(m, std::string_view(*pp, static_cast<size_t>(end - *pp)));
    *pp = end + 1;
    *retp = debug_make_static_member(m, name, type, physname, visibility);
    *staticsp = true;
    return true;
  }
  if (**pp != ',') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  uint64_t bitpos = parse_number(pp, nullptr);
  if (**pp != ',') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  uint64_t bitsize = parse_number(pp, nullptr);
  if (**pp != ';') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  // Position 0 with size 0 marks a field to be ignored. A real first member such as "a:1,0,32;"
  // has a size and keeps its visibility.
  if (bitpos == 0 && bitsize == 0) visibility = DEBUG_VISIBILITY_IGNORE;
  *retp = debug_make_field(m, name, type, static_cast<uint32_t>(bitpos),
                           static_cast<uint32_t>(bitsize), visibility);
  return true;
}

// Collects fields until the closing ';' or the first method, leaving the cursor on whichever it
// met.
bool parse_fields(debug_model *m, stab_handle *h, const char **pp, debug_field ***retp,
                  bool *staticsp) {
  *retp = nullptr;
  *staticsp = false;
  const char *orig = *pp;
  std::vector<debug_field *> fields;
  while (**pp != ';') {
    const char *p = *pp;
    // A '$' or '.' opens an abbreviation, except before '_', where it is part of an ordinary field
    // name.
    if ((*p == '$' || *p == '.') && p[1] != '_') {
      ++*pp;
      debug_field *f;
      if (!parse_cpp_abbrev(m, h, pp, &f)) return false;
      fields.push_back(f);
      continue;
    }
    p = std::strchr(p, ':');
    // A string that ends early has no ':' left, so the loop stops here with an error.
    if (p == nullptr) {
      bad_stab(orig);
      return false;
    }
    // A double colon follows a method's name. The cursor still stands at the start of that name,
    // so parse_members can read it again.
    if (p[1] == ':') break;
    debug_field *f;
    if (!parse_one_field(m, h, pp, p, &f, staticsp)) return false;
    fields.push_back(f);
  }
  *retp = debug_save_array(m, fields);
  return true;
}

// The method type of a stub variant, with its physical name rebuilt when
// the stab gave only the argument part.
debug_type *parse_argtypes(debug_model *m, stab_handle *h, debug_type *class_type,
                           const char *fieldname, const char *tagname, debug_type *return_type,
                           const char *argtypes, bool constp, bool volatilep,
                           const char **pphysname) {
  // True when the text is already a constructor's complete physical name, such as "__3Fooi". Later
  // characters are tested only after the earlier ones match, so a short text is not read past its
  // NUL.
  bool full_ctor =
      (argtypes[0] == '_' && argtypes[1] == '_' &&
       ((argtypes[2] >= '0' && argtypes[2] <= '9') || argtypes[2] == 'Q' || argtypes[2] == 't')) ||
      std::strncmp(argtypes, "__ct", 4) == 0;
  // A method named like its class is a constructor too, but its text may hold the arguments alone.
  // This must be settled before tagname can be cleared below.
  bool is_constructor = full_ctor || (tagname != nullptr && std::strcmp(fieldname, tagname) == 0);
  bool is_destructor =
      (argtypes[0] == '_' && (argtypes[1] == '$' || argtypes[1] == '.') && argtypes[2] == '_') ||
      std::strncmp(argtypes, "__dt", 4) == 0;
  bool is_v3 = argtypes[0] == '_' && argtypes[1] == 'Z';
  unsigned physname_len = 0;

  // Puts a name together from its parts: const method bar of Foo with arguments "i" becomes
  // bar__C3Fooi, where 3 is the length of Foo. A constructor leaves its own name out and gives
  // __3Fooi.
  if (!(is_destructor || full_ctor || is_v3)) {
    std::string prefix = "__";
    if (constp) prefix += "C";
    if (volatilep) prefix += "V";
    // For a template class neither the length nor the name is added.
    if (tagname != nullptr && std::strchr(tagname, '<') != nullptr) tagname = nullptr;
    if (tagname != nullptr && *tagname != '\0') prefix += std::to_string(std::strlen(tagname));
    std::string physname;
    if (fieldname[0] == 'o' && fieldname[1] == 'p' &&
        (fieldname[2] == '$' || fieldname[2] == '.')) {
      const char *opname = mangle_operator_name(fieldname + 3, 0);
      if (opname == nullptr) {
        std::fprintf(stderr, "No mangling for \"%s\"\n", fieldname);
        return nullptr;
      }
      // The three characters op$ or op. are kept, and the operator's mangled name follows them.
      physname.assign(fieldname, 3);
      physname += opname;
    } else if (!is_constructor) {
      physname = fieldname;
    }
    // Taken before the class part is added, so it measures only the function's name: 3 for
    // bar__C3Fooi and 0 for a constructor. It also stays 0 when the text was already complete.
    physname_len = static_cast<unsigned>(physname.size());
    physname += prefix;
    if (tagname != nullptr) physname += tagname;
    physname += argtypes;
    *pphysname = debug_save_string(m, physname);
  }

  // No argument text, or a destructor, makes a method with an empty parameter list, so nothing
  // needs demangling.
  if (*argtypes == '\0' || is_destructor) {
    return debug_make_method_type(m, return_type, class_type,
                                  debug_save_array(m, std::vector<debug_type *>{}), false);
  }
  bool varargs = false;
  // Reads the physical name, not argtypes. For a name that was already complete the two are the
  // same, since the caller starts physname at argtypes.
  debug_type **args = stab_demangle_argtypes(m, h, *pphysname, &varargs, physname_len);
  if (args == nullptr) return nullptr;
  return debug_make_method_type(m, return_type, class_type, args, varargs);
}

// Reads methods, each a name followed by one or more variants. In "bar::5:i;2A.;" method bar has
// one variant of type 5 with argument text i, public, without const or volatile, and neither
// virtual nor static; the last ';' ends the variants.
bool parse_members(debug_model *m, stab_handle *h, const char *tagname, const char **pp,
                   const int *typenums, debug_method ***retp) {
  *retp = nullptr;
  const char *orig = *pp;
  std::vector<debug_method *> methods;
  bool any = false;
  while (**pp != ';') {
    const char *p = std::strchr(*pp, ':');
    if (p == nullptr || p[1] != ':') break;
    const char *name;
    // An operator is written "op$::+.": its name follows the double colon and ends at the '.',
    // giving "+".
    if ((*pp)[0] != 'o' || (*pp)[1] != 'p' || (*pp)[2] != '$') {
      name = debug_save_string(m, std::string_view(*pp, static_cast<size_t>(p - *pp)));
      *pp = p + 2;
    } else {
      *pp = p + 2;
      for (p = *pp; *p != '.' && *p != '\0'; ++p) {
      }
      if (*p != '.') {
        bad_stab(orig);
        return false;
      }
      name = debug_save_string(m, std::string_view(*pp, static_cast<size_t>(p - *pp)));
      *pp = p + 1;
    }

    std::vector<debug_method_variant *> variants;
    debug_type *look_ahead = nullptr;
    do {
      debug_type *type;
      if (look_ahead != nullptr) {
        // This type was parsed while the previous variant was finished, where the ':' after it was
        // already seen.
        type = look_ahead;
        look_ahead = nullptr;
      } else {
        type = parse_stab_type(m, h, nullptr, pp, nullptr);
        if (type == nullptr) return false;
        if (**pp != ':') {
          bad_stab(orig);
          return false;
        }
      }
      ++*pp;
      p = std::strchr(*pp, ';');
      if (p == nullptr) {
        bad_stab(orig);
        return false;
      }
      bool varargs;
      // A method type without parameter types is a stub: the string has only argument text, and
      // the real type is built further down.
      bool stub = debug_get_type_kind(m, type) == DEBUG_KIND_METHOD &&
                  debug_get_parameter_types(m, type, &varargs) == nullptr;
      const char *argtypes =
          debug_save_string(m, std::string_view(*pp, static_cast<size_t>(p - *pp)));
      *pp = p + 1;

      debug_visibility visibility;
      switch (**pp) {
        case '0':
          visibility = DEBUG_VISIBILITY_PRIVATE;
          break;
        case '1':
          visibility = DEBUG_VISIBILITY_PROTECTED;
          break;
        case '\0':
          bad_stab(orig);
          return false;
        // Any other character counts as public here, without the warning that a field would give.
        default:
          visibility = DEBUG_VISIBILITY_PUBLIC;
          break;
      }
      ++*pp;

      bool constp = false, volatilep = false;
      switch (**pp) {
        case 'A':
          ++*pp;
          break;
        case 'B':
          constp = true;
          ++*pp;
          break;
        case 'C':
          volatilep = true;
          ++*pp;
          break;
        case 'D':
          constp = volatilep = true;
          ++*pp;
          break;
        // One of these means the const/volatile letter was left out; it is not skipped, because
        // the next switch needs it.
        case '*':
        case '?':
        case '.':
          break;
        default:
          warn_stab(orig, "const/volatile indicator missing");
          break;
      }

      bool staticp = false;
      uint64_t voffset = 0;
      debug_type *context = nullptr;
      switch (**pp) {
        case '*':
          ++*pp;
          voffset = parse_number(pp, nullptr);
          if (**pp != ';') {
            bad_stab(orig);
            return false;
          }
          ++*pp;
          // Keeps the low 31 bits of the table offset, so 0x80000002 becomes 2.
          voffset &= 0x7fffffff;
          if (**pp != ';' && **pp != '\0') {
            // Two things can follow the offset, and only the character after the type tells them
            // apart: "5;" is the context class of this method, while "5:" starts the next variant
            // and is kept for the next round.
            look_ahead = parse_stab_type(m, h, nullptr, pp, nullptr);
            if (look_ahead == nullptr) return false;
            if (**pp != ':') {
              context = look_ahead;
              look_ahead = nullptr;
              if (**pp != ';') {
                bad_stab(orig);
                return false;
              }
              ++*pp;
            }
          }
          break;
        case '?':
          ++*pp;
          staticp = true;
          // A static method whose text does not begin with its name carries arguments only, so its
          // physical name must be rebuilt. For make, "make__3Fooi" is complete and "i" is not.
          if (std::strncmp(argtypes, name, std::strlen(name)) != 0) stub = true;
          break;
        case '.':
          ++*pp;
          break;
        default:
          warn_stab(orig, "member function type missing");
          break;
      }

      const char *physname = argtypes;
      if (stub) {
        // The class is looked up by its own type numbers, since the type being parsed here has not
        // been made yet.
        debug_type *class_type = stab_find_type(m, h, typenums);
        if (class_type == nullptr) return false;
        debug_type *return_type = debug_get_return_type(m, type);
        if (return_type == nullptr) {
          bad_stab(orig);
          return false;
        }
        type = parse_argtypes(m, h, class_type, name, tagname, return_type, argtypes, constp,
                              volatilep, &physname);
        if (type == nullptr) return false;
      }
      variants.push_back(staticp ? debug_make_static_method_variant(m, physname, type, visibility,
                                                                    constp, volatilep)
                                 : debug_make_method_variant(m, physname, type, visibility, constp,
                                                             volatilep, voffset, context));
    } while (**pp != ';' && **pp != '\0');
    // Skips the ';' that ends the variants, but never the NUL of a string that stops there.
    if (**pp != '\0') ++*pp;
    methods.push_back(debug_make_method(m, name, debug_save_array(m, variants)));
    any = true;
  }
  // Stays null when there are no methods, which the choice between struct and object type relies
  // on.
  if (any) *retp = debug_save_array(m, methods);
  return true;
}

// Finds out which class holds the virtual-table pointer. For a class numbered (0,5), "~%(0,5);"
// means it has its own, while "~%(0,3);" names another class. Without '~' or '%' both results keep
// their defaults.
bool parse_tilde_field(debug_model *m, stab_handle *h, const char **pp, const int *typenums,
                       debug_type **retvptrbase, bool *retownvptr) {
  *retvptrbase = nullptr;
  *retownvptr = false;
  const char *orig = *pp;
  if (**pp == ';') ++*pp;
  if (**pp != '~') return true;
  ++*pp;
  if (**pp == '=' || **pp == '+' || **pp == '-') ++*pp;
  if (**pp != '%') return true;
  ++*pp;
  const char *hold = *pp;
  int vtypenums[2];
  // The number is read first only to compare it with the class itself, which cannot be parsed as a
  // finished type here. If it differs, the cursor goes back to hold and the text is parsed as a
  // full type.
  if (!parse_stab_type_number(pp, vtypenums)) return false;
  if (vtypenums[0] == typenums[0] && vtypenums[1] == typenums[1]) {
    *retownvptr = true;
    return true;
  }
  *pp = hold;
  debug_type *vtype = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (vtype == nullptr) return false;
  const char *p = *pp;
  while (*p != ';' && *p != '\0') ++p;
  if (*p != ';') {
    bad_stab(orig);
    return false;
  }
  *retvptrbase = vtype;
  *pp = p + 1;
  return true;
}

}  // namespace

// The body starts with the size, and typenums are the numbers of the type being defined, needed by
// stub methods and the virtual-table part.
debug_type *parse_stab_struct_type(debug_model *m, stab_handle *h, const char *tagname,
                                   const char **pp, bool structp, const int *typenums) {
  const char *orig = *pp;
  bool overflow;
  uint64_t size = parse_number(pp, &overflow);
  if (overflow) {
    bad_stab(orig);
    return nullptr;
  }
  debug_baseclass **baseclasses;
  debug_field **fields;
  bool statics;
  debug_method **methods;
  debug_type *vptrbase;
  bool ownvptr;
  // The || chain runs the parsers from left to right and stops at the first failure, so the
  // results are used only after all four succeed.
  if (!parse_baseclasses(m, h, pp, &baseclasses) || !parse_fields(m, h, pp, &fields, &statics) ||
      !parse_members(m, h, tagname, pp, typenums, &methods) ||
      !parse_tilde_field(m, h, pp, typenums, &vptrbase, &ownvptr))
    return nullptr;
  // A plain struct or union results only when nothing C++-specific was found. Private fields alone
  // do not count, but a single static member or method does.
  if (!statics && baseclasses == nullptr && methods == nullptr && vptrbase == nullptr && !ownvptr)
    return debug_make_struct_type(m, structp, static_cast<uint32_t>(size), fields);
  return debug_make_object_type(m, structp, static_cast<uint32_t>(size), fields, baseclasses,
                                methods, vptrbase, ownvptr);
}

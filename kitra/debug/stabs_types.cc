// Stabs type strings: type numbers and their table, the XCOFF built-in
// numbers, cross-references by tag, and every type descriptor but the
// struct and union bodies (stabs_classes.cc).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kitra/debug/stabs_reader.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Maps a (file, index) pair to the table cell that holds its type, or reports the number and
// returns null when the file is not in h->file_types or the index is negative. An empty cell is
// not an error here. The address itself matters: stab_find_type gives it to an indirect type for a
// number not yet defined, so a cell must stay where it is once handed out.
debug_type **stab_find_slot(debug_model *m, stab_handle *h, const int *typenums) {
  int filenum = typenums[0], index = typenums[1];
  if (filenum < 0 || static_cast<size_t>(filenum) >= h->file_types.size()) {
    std::fprintf(stderr, "Type file number %d out of range\n", filenum);
    return nullptr;
  }
  if (index < 0) {
    std::fprintf(stderr, "Type index number %d out of range\n", index);
    return nullptr;
  }
  stab_file_types *space = h->file_types[static_cast<size_t>(filenum)];
  // Cells come in blocks of 16, made on first use and filled with null so that an untouched number
  // reads as undefined. Index 35 lands in block 2, cell 3.
  size_t block = static_cast<size_t>(index) / 16;
  auto &b = space->blocks[block];
  if (b == nullptr) {
    b = m->make<std::array<debug_type *, 16>>();
    b->fill(nullptr);
  }
  return &(*b)[static_cast<size_t>(index) % 16];
}

// One row per built-in type; the kind selects which debug_make_* call xcoff_builtin_type uses, and
// size is in bytes.
struct xcoff_builtin {
  const char *name;
  debug_type_kind kind;  // DEBUG_KIND_ILLEGAL: none
  uint32_t size;
  bool is_unsigned;
};

// Order is the key: type number -n is row n - 1, so "int" is -1 and "integer*8" is -34. Inserting,
// removing or moving a row renumbers those after it, and the -34 limit in xcoff_builtin_type must
// match the row count.
constexpr xcoff_builtin xcoff_builtins[] = {
    {"int", DEBUG_KIND_INT, 4, false},           {"char", DEBUG_KIND_INT, 1, false},
    {"short", DEBUG_KIND_INT, 2, false},         {"long", DEBUG_KIND_INT, 4, false},
    {"unsigned char", DEBUG_KIND_INT, 1, true},  {"signed char", DEBUG_KIND_INT, 1, false},
    {"unsigned short", DEBUG_KIND_INT, 2, true}, {"unsigned int", DEBUG_KIND_INT, 4, true},
    {"unsigned", DEBUG_KIND_INT, 4, true},       {"unsigned long", DEBUG_KIND_INT, 4, true},
    {"void", DEBUG_KIND_VOID, 0, false},         {"float", DEBUG_KIND_FLOAT, 4, false},
    {"double", DEBUG_KIND_FLOAT, 8, false},      {"long double", DEBUG_KIND_FLOAT, 8, false},
    {"integer", DEBUG_KIND_INT, 4, false},       {"boolean", DEBUG_KIND_BOOL, 4, false},
    {"short real", DEBUG_KIND_FLOAT, 4, false},  {"real", DEBUG_KIND_FLOAT, 8, false},
    {"stringptr", DEBUG_KIND_ILLEGAL, 0, false}, {"character", DEBUG_KIND_INT, 1, true},
    {"logical*1", DEBUG_KIND_BOOL, 1, false},    {"logical*2", DEBUG_KIND_BOOL, 2, false},
    {"logical*4", DEBUG_KIND_BOOL, 4, false},    {"logical", DEBUG_KIND_BOOL, 4, false},
    {"complex", DEBUG_KIND_COMPLEX, 8, false},   {"double complex", DEBUG_KIND_COMPLEX, 16, false},
    {"integer*1", DEBUG_KIND_INT, 1, false},     {"integer*2", DEBUG_KIND_INT, 2, false},
    {"integer*4", DEBUG_KIND_INT, 4, false},     {"wchar", DEBUG_KIND_INT, 2, false},
    {"long long", DEBUG_KIND_INT, 8, false},     {"unsigned long long", DEBUG_KIND_INT, 8, true},
    {"logical*8", DEBUG_KIND_BOOL, 8, false},    {"integer*8", DEBUG_KIND_INT, 8, false},
};

// Builds a built-in type the first time its negative number is used and keeps it in
// h->xcoff_types, so later uses of the number return the same named type.
debug_type *xcoff_builtin_type(debug_model *m, stab_handle *h, int typenum) {
  if (typenum >= 0 || typenum < -34) {
    std::fprintf(stderr, "Unrecognized XCOFF type %d\n", typenum);
    return nullptr;
  }
  // The cache is indexed by the negated number, starting at 1, while the table starts at 0. Type
  // -5 uses xcoff_types[5] and row 4, "unsigned char".
  size_t index = static_cast<size_t>(-typenum);
  if (h->xcoff_types[index] != nullptr) return h->xcoff_types[index];
  const xcoff_builtin &b = xcoff_builtins[index - 1];
  debug_type *t;
  switch (b.kind) {
    case DEBUG_KIND_INT:
      t = debug_make_int_type(m, b.size, b.is_unsigned);
      break;
    case DEBUG_KIND_VOID:
      t = debug_make_void_type(m);
      break;
    case DEBUG_KIND_FLOAT:
      t = debug_make_float_type(m, b.size);
      break;
    case DEBUG_KIND_BOOL:
      t = debug_make_bool_type(m, b.size);
      break;
    case DEBUG_KIND_COMPLEX:
      t = debug_make_complex_type(m, b.size);
      break;
    // Reached by a row marked DEBUG_KIND_ILLEGAL, such as "stringptr". It gives null without a
    // message and caches nothing.
    default:
      return nullptr;
  }
  t = debug_name_type(m, b.name, t);
  h->xcoff_types[index] = t;
  return t;
}

// Defines a type number by filling its cell. Indirect types made earlier by stab_find_type hold
// the address of this same cell, so forward references see the definition from here on.
bool stab_record_type(debug_model *m, stab_handle *h, const int *typenums, debug_type *type) {
  debug_type **slot = stab_find_slot(m, h, typenums);
  if (slot == nullptr) return false;
  *slot = type;
  return true;
}

bool starts_with(const char *s, const char *prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// Handles the text after 'r': a type number, then two bounds each ended by ';'. The bounds often
// encode a basic type and not a real range, so a chain of special cases runs first and only what
// falls through becomes a range type. The order of the tests matters, since several patterns
// overlap.
debug_type *parse_range_type(debug_model *m, stab_handle *h, const char *type_name, const char **pp,
                             const int *typenums) {
  const char *orig = *pp;
  int rangenums[2];
  if (!parse_stab_type_number(pp, rangenums)) return nullptr;
  // A type defined as a range of itself has no base type to refer to; several rules below read its
  // bounds differently for that reason.
  bool self_subrange = rangenums[0] == typenums[0] && rangenums[1] == typenums[1];
  debug_type *index_type = nullptr;
  // The index type is defined in place, so the text is rewound and parsed as a whole type, which
  // also records it under its number. A non-null index_type then turns off all the basic-type
  // rules below.
  if (**pp == '=') {
    *pp = orig;
    index_type = parse_stab_type(m, h, nullptr, pp, nullptr);
    if (index_type == nullptr) return nullptr;
  }
  if (**pp == ';') ++*pp;

  // The start of each bound's text is kept because the 64-bit check below compares the digits as
  // written, not the parsed values.
  const char *s2 = *pp;
  bool ov2, ov3;
  int64_t n2 = static_cast<int64_t>(parse_number(pp, &ov2));
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  const char *s3 = *pp;
  int64_t n3 = static_cast<int64_t>(parse_number(pp, &ov3));
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;

  // 64-bit integers written as octal bounds (kept apart from the rules
  // below, which they would not reach).
  if (index_type == nullptr) {
    if (starts_with(s2, "01000000000000000000000;") && starts_with(s3, "0777777777777777777777;"))
      return debug_make_int_type(m, 8, false);
    // The upper bound here is 2^64 - 1, which fits parse_number without overflow but becomes -1
    // once cast to int64_t. Left to the rules below, 0 and -1 would normally match the 4-byte
    // unsigned case.
    if (!ov2 && n2 == 0 && starts_with(s3, "01777777777777777777777;"))
      return debug_make_int_type(m, 8, true);
  }
  if (ov2 || ov3) warn_stab(orig, "numeric overflow");

  // Unsigned copies let the negations and the +1 below wrap around with defined results, even when
  // a bound is INT64_MIN or INT64_MAX.
  uint64_t u2 = static_cast<uint64_t>(n2), u3 = static_cast<uint64_t>(n3);
  if (index_type == nullptr) {
    // Void, complex and float share an upper bound of 0, so the narrower self-range tests must
    // precede the general float test. With bounds 8 and 0, a self-range is an 8-byte complex,
    // while a range of another type is an 8-byte float.
    if (self_subrange && n2 == 0 && n3 == 0) return debug_make_void_type(m);
    if (self_subrange && n3 == 0 && n2 > 0)
      return debug_make_complex_type(m, static_cast<uint32_t>(n2));
    if (n3 == 0 && n2 > 0) return debug_make_float_type(m, static_cast<uint32_t>(n2));
    // Bounds 0 and -1 mean an unsigned int of 4 bytes unless the type's name shows it to be a long
    // long. This must come before the n3 < 0 rule, which would read -1 as a size of one byte.
    if (n2 == 0 && n3 == -1) {
      if (type_name != nullptr) {
        if (std::strcmp(type_name, "long long int") == 0) return debug_make_int_type(m, 8, false);
        if (std::strcmp(type_name, "long long unsigned int") == 0)
          return debug_make_int_type(m, 8, true);
      }
      return debug_make_int_type(m, 4, true);
    }
    // A self-range of 0 to 127 is a one-byte signed character type; for any other base, the same
    // bounds go on to become an ordinary range.
    if (self_subrange && n2 == 0 && n3 == 127) return debug_make_int_type(m, 1, false);
    if (n2 == 0) {
      // A negative upper bound gives the size in bytes: 0 and -8 make an 8-byte unsigned integer.
      // Other positive limits that match no rule here, such as 0 to 9, fall through to the range
      // type at the end.
      if (n3 < 0) return debug_make_int_type(m, static_cast<uint32_t>(0 - u3), true);
      if (n3 == 0xff) return debug_make_int_type(m, 1, true);
      if (n3 == 0xffff) return debug_make_int_type(m, 2, true);
      if (n3 == 0xffffffffLL) return debug_make_int_type(m, 4, true);
    } else if (n3 == 0 && n2 < 0 && (self_subrange || n2 == -8)) {
      // The mirrored form, with the size in the lower bound: -8 and 0 also make an 8-byte unsigned
      // integer.
      return debug_make_int_type(m, static_cast<uint32_t>(0 - u2), true);
    } else if (u2 == 0 - u3 - 1 || u2 == u3 + 1) {
      // The bounds passed one of two tests: lower equals -upper - 1, as in -32768 to 32767, or
      // lower equals upper + 1, as in 32768 and 32767. The upper bound alone then picks the size,
      // so both examples give 2 signed bytes.
      if (n3 == 0x7f) return debug_make_int_type(m, 1, false);
      if (n3 == 0x7fff) return debug_make_int_type(m, 2, false);
      if (n3 == 0x7fffffff) return debug_make_int_type(m, 4, false);
      if (n3 == INT64_MAX) return debug_make_int_type(m, 8, false);
    }
  }
  // A self-range that no rule recognised cannot become a range type, because its base would be the
  // very number being defined.
  if (self_subrange) {
    bad_stab(orig);
    return nullptr;
  }
  index_type = stab_find_type(m, h, rangenums);
  if (index_type == nullptr) {
    // A number that is merely undefined does not get here, since stab_find_type returns an
    // indirect type for it. Null means the number itself was rejected, and a 4-byte int stands in
    // so that the range is kept.
    warn_stab(orig, "missing index type");
    index_type = debug_make_int_type(m, 4, false);
  }
  return debug_make_range_type(m, index_type, n2, n3);
}

// Handles the text after 'b': a sign letter, an optional 'c', 'b' or 'v', then three numbers. The
// first two are parsed only to step over them; the third is the width in bits. For "u4;0;32;" the
// result is a 4-byte unsigned integer.
debug_type *parse_sun_builtin_type(debug_model *m, const char **pp) {
  const char *orig = *pp;
  bool is_unsigned;
  switch (**pp) {
    case 's':
      is_unsigned = false;
      break;
    case 'u':
      is_unsigned = true;
      break;
    default:
      bad_stab(orig);
      return nullptr;
  }
  ++*pp;
  if (**pp == 'c' || **pp == 'b' || **pp == 'v') ++*pp;
  (void)parse_number(pp, nullptr);
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  (void)parse_number(pp, nullptr);
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  uint64_t bits = parse_number(pp, nullptr);
  // The last ';' is optional, unlike the two before it. A width of 0 bits means void.
  if (**pp == ';') ++*pp;
  if (bits == 0) return debug_make_void_type(m);
  return debug_make_int_type(m, static_cast<uint32_t>(bits / 8), is_unsigned);
}

// Handles the text after 'R': a format code, then a size in bytes, each ended by ';'. Codes 3, 4
// and 5 give a complex type and every other code a plain float, so "1;8;" is an 8-byte float.
debug_type *parse_sun_floating_type(debug_model *m, const char **pp) {
  const char *orig = *pp;
  uint64_t details = parse_number(pp, nullptr);
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  uint64_t bytes = parse_number(pp, nullptr);
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  if (details == 3 || details == 4 || details == 5)
    return debug_make_complex_type(m, static_cast<uint32_t>(bytes));
  return debug_make_float_type(m, static_cast<uint32_t>(bytes));
}

// Reads name:value pairs, each closed by a comma, until ';', a stray comma or the end of the
// string. In "RED:0,GREEN:1,;" the comma after 1 is consumed with its pair, so the loop next sees
// ';' and stops. Names are copied into the model, since the text is not split at the colons.
debug_type *parse_enum_type(debug_model *m, const char **pp) {
  const char *orig = *pp;
  // A leading '-' introduces a prefix that is skipped up to and including its ':'; nothing in it
  // is used.
  if (**pp == '-') {
    while (**pp != ':') {
      if (**pp == '\0') {
        bad_stab(orig);
        return nullptr;
      }
      ++*pp;
    }
    ++*pp;
  }
  std::vector<const char *> names;
  std::vector<int64_t> values;
  while (**pp != '\0' && **pp != ';' && **pp != ',') {
    const char *p = *pp;
    while (*p != ':') {
      if (*p == '\0') {
        bad_stab(orig);
        return nullptr;
      }
      ++p;
    }
    const char *name = debug_save_string(m, std::string_view(*pp, static_cast<size_t>(p - *pp)));
    *pp = p + 1;
    int64_t value = static_cast<int64_t>(parse_number(pp, nullptr));
    if (**pp != ',') {
      bad_stab(orig);
      return nullptr;
    }
    ++*pp;
    names.push_back(name);
    values.push_back(value);
  }
  if (**pp == ';') ++*pp;
  return debug_make_enum_type(m, debug_save_array(m, names), debug_save_values(m, values));
}

// Handles the text after "ar": index type, lower bound, upper bound, element type. "1;0;9;2" is an
// array of type 2 indexed from 0 to 9 by type 1.
debug_type *parse_array_type(debug_model *m, stab_handle *h, const char **pp, bool stringp) {
  const char *orig = *pp;
  // The index type number is read through a copy, so that *pp stays at its start in case
  // parse_stab_type has to read it again.
  const char *p = *pp;
  int typenums[2];
  if (!parse_stab_type_number(&p, typenums)) return nullptr;
  debug_type *index_type;
  // Type 0 with no definition attached is taken as the index type "int": the model's named int if
  // there is one, otherwise a new 4-byte int.
  if (typenums[0] == 0 && typenums[1] == 0 && *p != '=') {
    index_type = debug_find_named_type(m, "int");
    if (index_type == nullptr) index_type = debug_make_int_type(m, 4, false);
    *pp = p;
  } else {
    index_type = parse_stab_type(m, h, nullptr, pp, nullptr);
    if (index_type == nullptr) return nullptr;
  }
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  bool adjustable = false;
  // A bound may start with a letter in place of a digit or '-'. The letter is skipped, and either
  // bound having one marks the whole array adjustable.
  if (!is_digit(**pp) && **pp != '-' && **pp != '\0') {
    ++*pp;
    adjustable = true;
  }
  int64_t lower = static_cast<int64_t>(parse_number(pp, nullptr));
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  if (!is_digit(**pp) && **pp != '-' && **pp != '\0') {
    ++*pp;
    adjustable = true;
  }
  int64_t upper = static_cast<int64_t>(parse_number(pp, nullptr));
  if (**pp != ';') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  debug_type *element = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (element == nullptr) return nullptr;
  // Bounds that are not fixed numbers are replaced by 0 and -1, whatever was parsed, so the array
  // does not claim a length.
  if (adjustable) {
    lower = 0;
    upper = -1;
  }
  return debug_make_array_type(m, element, index_type, lower, upper, stringp);
}

// Handles the text after the first '#'. A second '#' marks the short form, which holds only a
// return type and a ';', so the method gets null for both its domain and its arguments. The long
// form lists domain, return type and arguments, separated by commas and ended by ';'.
debug_type *parse_method_type(debug_model *m, stab_handle *h, const char **pp, const char *orig) {
  if (**pp == '#') {
    ++*pp;
    debug_type *return_type = parse_stab_type(m, h, nullptr, pp, nullptr);
    if (return_type == nullptr) return nullptr;
    if (**pp != ';') {
      bad_stab(orig);
      return nullptr;
    }
    ++*pp;
    return debug_make_method_type(m, return_type, nullptr, nullptr, false);
  }
  debug_type *domain = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (domain == nullptr) return nullptr;
  if (**pp != ',') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;
  debug_type *return_type = parse_stab_type(m, h, nullptr, pp, nullptr);
  if (return_type == nullptr) return nullptr;
  std::vector<debug_type *> args;
  while (**pp != ';') {
    if (**pp != ',') {
      bad_stab(orig);
      return nullptr;
    }
    ++*pp;
    debug_type *arg = parse_stab_type(m, h, nullptr, pp, nullptr);
    if (arg == nullptr) return nullptr;
    args.push_back(arg);
  }
  ++*pp;
  bool varargs;
  // A closing void argument marks a fixed argument list and is dropped: (int, void) becomes (int)
  // with varargs false. A list without it, or an empty one, is varargs.
  if (args.empty() || debug_get_type_kind(m, args.back()) != DEBUG_KIND_VOID) {
    varargs = true;
  } else {
    args.pop_back();
    varargs = false;
  }
  return debug_make_method_type(m, return_type, domain, debug_save_array(m, args), varargs);
}

// Handles the text after 'x': a kind letter and a tag ended by ':', as in "sfoo:". The result
// comes from stab_find_tagged_type, so a tag not yet defined still yields a usable type.
debug_type *parse_cross_reference(debug_model *m, stab_handle *h, const char *type_name,
                                  const char **pp, const char *orig) {
  debug_type_kind code;
  switch (**pp) {
    case 's':
      code = DEBUG_KIND_STRUCT;
      ++*pp;
      break;
    case 'u':
      code = DEBUG_KIND_UNION;
      ++*pp;
      break;
    case 'e':
      code = DEBUG_KIND_ENUM;
      ++*pp;
      break;
    default:
      // The unknown letter is not skipped, so it becomes part of the tag name, and the kind is
      // assumed to be struct.
      warn_stab(orig, "unrecognized cross reference type");
      code = DEBUG_KIND_STRUCT;
      break;
  }
  const char *q1 = std::strchr(*pp, '<');
  const char *p = std::strchr(*pp, ':');
  if (p == nullptr) {
    bad_stab(orig);
    return nullptr;
  }
  // A template tag can hold "::" inside its angle brackets, so the first ':' is not always the
  // end. In "Foo<A::B>:" the scan starts at '<', passes the inner colons at depth 1, returns to
  // depth 0 at '>' and stops at the final ':'.
  if (q1 != nullptr && p > q1 && p[1] == ':') {
    int nest = 0;
    const char *q2;
    for (q2 = q1; *q2 != '\0'; ++q2) {
      if (*q2 == '<')
        ++nest;
      else if (*q2 == '>')
        --nest;
      else if (*q2 == ':' && nest == 0)
        break;
    }
    p = q2;
    if (*p != ':') {
      bad_stab(orig);
      return nullptr;
    }
  }
  size_t len = static_cast<size_t>(p - *pp);
  // Notes a tag equal to the name being defined. The test on type_name[len] rejects longer names:
  // tag "foo" must not match "foobar".
  if (type_name != nullptr && std::strncmp(type_name, *pp, len) == 0 && type_name[len] == '\0')
    h->self_crossref = true;
  debug_type *dtype = stab_find_tagged_type(m, h, *pp, len, code);
  *pp = p + 1;
  return dtype;
}

// Parses an optional "number=" prefix with its attributes, then one descriptor letter and what
// belongs to it, and records the result under the number. "7=*1" makes a pointer to type 1 and
// stores it as type 7. A number with no '=' is just a lookup. It recurses through parse_stab_type,
// never directly, so that the depth count holds.
debug_type *parse_type_body(debug_model *m, stab_handle *h, const char *type_name, const char **pp,
                            debug_type ***slotp) {
  const char *orig = *pp;
  // -1 stands for "no number" and "no size"; the recording steps at the end test for it.
  int typenums[2] = {-1, -1};
  int size = -1;
  bool stringp = false;
  if (slotp != nullptr) *slotp = nullptr;
  // Every nested parse clears this flag too, so it describes only the most recent one; a caller
  // has to read it before parsing another type.
  h->self_crossref = false;

  if (is_digit(**pp) || **pp == '(' || **pp == '-') {
    if (!parse_stab_type_number(pp, typenums)) return nullptr;
    if (**pp != '=') return stab_find_type(m, h, typenums);
    // Gives the caller the cell that this definition will fill. Negative numbers are left out
    // because stab_find_slot rejects them.
    if (slotp != nullptr && typenums[0] >= 0 && typenums[1] >= 0) {
      *slotp = stab_find_slot(m, h, typenums);
      if (*slotp == nullptr) return nullptr;
    }
    ++*pp;
    // Attributes such as "@s64;" may come before the descriptor, and several can follow one
    // another. An '@' followed by a type number is the member-offset descriptor instead, so the
    // loop leaves it for the switch.
    while (**pp == '@') {
      const char *p = *pp + 1;
      if (is_digit(*p) || *p == '(' || *p == '-') break;
      const char *attr = p;
      for (; *p != ';'; ++p) {
        if (*p == '\0') {
          bad_stab(orig);
          return nullptr;
        }
      }
      *pp = p + 1;
      switch (*attr) {
        case 's': {
          long bits = std::strtol(attr + 1, nullptr, 10);
          // The attribute counts bits. "@s64;" gives 8 bytes; a width under 8 bits, or one too
          // large for an int, is ignored by staying at -1.
          size = bits >= 8 && bits / 8 <= INT32_MAX ? static_cast<int>(bits / 8) : -1;
          break;
        }
        case 'S':
          stringp = true;
          break;
        case ';':
          bad_stab(orig);
          return nullptr;
        default:
          break;
      }
    }
  }

  int descriptor = **pp;
  if (descriptor == '\0') {
    bad_stab(orig);
    return nullptr;
  }
  ++*pp;

  debug_type *dtype;
  switch (descriptor) {
    case 'x':
      dtype = parse_cross_reference(m, h, type_name, pp, orig);
      break;
    case '-':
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
    case '(': {
      // The descriptor is the first character of a type number, so step back and read the whole
      // number.
      --*pp;
      const char *hold = *pp;
      int xtypenums[2];
      if (!parse_stab_type_number(pp, xtypenums)) return nullptr;
      // A type defined as itself, such as "19=19", is how void is written. Looking the number up
      // would instead give an indirect type that points to its own cell.
      if (typenums[0] == xtypenums[0] && typenums[1] == xtypenums[1]) {
        dtype = debug_make_void_type(m);
      } else {
        *pp = hold;
        // Parsing again from the start of the number allows chains: "5=6=*1" defines type 6 as the
        // pointer and then type 5 as the same type.
        dtype = parse_stab_type(m, h, nullptr, pp, nullptr);
        if (dtype == nullptr) return nullptr;
      }
      if (typenums[0] != -1 && !stab_record_type(m, h, typenums, dtype)) return nullptr;
      break;
    }
    case '*':
      dtype = debug_make_pointer_type(m, parse_stab_type(m, h, nullptr, pp, nullptr));
      break;
    case '&':
      dtype = debug_make_reference_type(m, parse_stab_type(m, h, nullptr, pp, nullptr));
      break;
    case 'f':
      dtype =
          debug_make_function_type(m, parse_stab_type(m, h, nullptr, pp, nullptr), nullptr, false);
      break;
    case 'k':
      dtype = debug_make_const_type(m, parse_stab_type(m, h, nullptr, pp, nullptr));
      break;
    case 'B':
      dtype = debug_make_volatile_type(m, parse_stab_type(m, h, nullptr, pp, nullptr));
      break;
    case '@': {
      debug_type *domain = parse_stab_type(m, h, nullptr, pp, nullptr);
      if (domain == nullptr) return nullptr;
      if (**pp != ',') {
        bad_stab(orig);
        return nullptr;
      }
      ++*pp;
      debug_type *memtype = parse_stab_type(m, h, nullptr, pp, nullptr);
      if (memtype == nullptr) return nullptr;
      dtype = debug_make_offset_type(m, domain, memtype);
      break;
    }
    case '#':
      dtype = parse_method_type(m, h, pp, orig);
      break;
    case 'r':
      dtype = parse_range_type(m, h, type_name, pp, typenums);
      break;
    case 'b':
      dtype = parse_sun_builtin_type(m, pp);
      break;
    case 'R':
      dtype = parse_sun_floating_type(m, pp);
      break;
    case 'e':
      dtype = parse_enum_type(m, pp);
      break;
    case 's':
    case 'u':
      // typenums is passed on as well; it stays {-1, -1} when the struct or union has no number.
      dtype = parse_stab_struct_type(m, h, type_name, pp, descriptor == 's', typenums);
      break;
    case 'a':
      if (**pp != 'r') {
        bad_stab(orig);
        return nullptr;
      }
      ++*pp;
      dtype = parse_array_type(m, h, pp, stringp);
      break;
    case 'S':
      dtype = debug_make_set_type(m, parse_stab_type(m, h, nullptr, pp, nullptr), stringp);
      break;
    default:
      bad_stab(orig);
      return nullptr;
  }
  // A failed parse returns before recording, so the number's cell is not overwritten with null.
  if (dtype == nullptr) return nullptr;
  if (typenums[0] != -1 && !stab_record_type(m, h, typenums, dtype)) return nullptr;
  if (size != -1 && !debug_record_type_size(m, dtype, static_cast<uint32_t>(size))) return nullptr;
  return dtype;
}

}  // namespace

// Reads an optional '-', then hex after "0x", octal after a leading 0, or decimal, and leaves *pp
// at the first character that does not fit the base: "08" yields 0 and stops at the 8. Text
// without digits also yields 0, so callers detect bad input by checking the separator that
// follows.
uint64_t parse_number(const char **pp, bool *overflow) {
  if (overflow != nullptr) *overflow = false;
  const char *orig = *pp;
  const char *p = *pp;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  unsigned base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  } else if (p[0] == '0') {
    base = 8;
  }
  uint64_t value = 0;
  bool over = false;
  for (;; ++p) {
    unsigned digit;
    char c = *p;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      break;
    if (digit >= base) break;
    // The limit is tested before multiplying, because the product itself would wrap. The loop
    // keeps going after an overflow so that *pp still ends past the whole number.
    if (value > (UINT64_MAX - digit) / base) over = true;
    value = value * base + digit;
  }
  *pp = p;
  if (over) {
    // A caller that passes a flag decides for itself what to do; otherwise the warning is given
    // here. Both get 0 as the value.
    if (overflow != nullptr)
      *overflow = true;
    else
      warn_stab(orig, "numeric overflow");
    return 0;
  }
  // Negative values come back in two's complement, so -5 is 2^64 - 5 and casting to int64_t
  // restores it.
  return negative ? 0 - value : value;
}

// Accepts "(1,5)" as file 1, index 5, and a bare "5" as file 0, index 5. The numbers are not
// range-checked here; that is left to the lookup. On failure *pp may already have moved past the
// '('.
bool parse_stab_type_number(const char **pp, int *typenums) {
  const char *orig = *pp;
  if (**pp != '(') {
    typenums[0] = 0;
    typenums[1] = static_cast<int>(parse_number(pp, nullptr));
    return true;
  }
  ++*pp;
  typenums[0] = static_cast<int>(parse_number(pp, nullptr));
  if (**pp != ',') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  typenums[1] = static_cast<int>(parse_number(pp, nullptr));
  if (**pp != ')') {
    bad_stab(orig);
    return false;
  }
  ++*pp;
  return true;
}

// Entry point for every nested type. It bounds the recursion, so a long run such as "****" ends in
// an error and not in stack exhaustion. The count is kept here because parse_type_body returns
// from many places.
debug_type *parse_stab_type(debug_model *m, stab_handle *h, const char *type_name, const char **pp,
                            debug_type ***slotp) {
  if (h->depth >= stab_max_type_depth) {
    bad_stab(*pp);
    return nullptr;
  }
  ++h->depth;
  debug_type *t = parse_type_body(m, h, type_name, pp, slotp);
  --h->depth;
  return t;
}

// Negative indexes are built-in types only in file 0. For a number with an empty cell, the result
// is an indirect type tied to that cell, which lets a type refer to one defined later, or to
// itself. Null is returned only for a number that cannot be looked up or has no built-in type.
debug_type *stab_find_type(debug_model *m, stab_handle *h, const int *typenums) {
  if (typenums[0] == 0 && typenums[1] < 0) return xcoff_builtin_type(m, h, typenums[1]);
  debug_type **slot = stab_find_slot(m, h, typenums);
  if (slot == nullptr) return nullptr;
  if (*slot == nullptr) return debug_make_indirect_type(m, slot, nullptr);
  return *slot;
}

// Resolves a tag in two steps: first among the tags the model already knows, then in h->tags, the
// list of tags referred to but not found there. A miss in both adds an entry, so repeated
// references to one undefined tag share a single type.
debug_type *stab_find_tagged_type(debug_model *m, stab_handle *h, const char *p, size_t len,
                                  debug_type_kind kind) {
  // The tag is a piece of a longer string, so it is copied to get a terminated name. New entries
  // also keep this copy.
  const char *name = debug_save_string(m, std::string_view(p, len));
  if (debug_type *t = debug_find_tagged_type(m, name, DEBUG_KIND_ILLEGAL)) return t;
  for (stab_tag *t = h->tags; t != nullptr; t = t->next) {
    if (std::strcmp(t->name, name) == 0) {
      // An entry listed without a definite kind takes the kind of this reference; one that already
      // has a kind keeps it.
      if (t->kind == DEBUG_KIND_ILLEGAL) t->kind = kind;
      return t->type;
    }
  }
  stab_tag *t = m->make<stab_tag>();
  t->next = h->tags;
  t->name = name;
  t->kind = kind;
  // The indirect type points at the entry's own slot, so the entry must stay in place for as long
  // as the type is in use.
  t->type = debug_make_indirect_type(m, &t->slot, name);
  h->tags = t;
  return t->type;
}

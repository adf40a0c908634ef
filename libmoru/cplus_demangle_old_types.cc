// Old-style C++ demangler, second half: types with their modifiers, argument
// lists with back-references and repeats, qualified and counted class names,
// the cfront, EDG and HP template forms, and TOLK-style templates with their
// value arguments.
#include <cstring>
#include <string_view>

#include "libmoru/cplus_demangle_old_work.h"

namespace old_demangle {

namespace {

// Callers pass only 'C', 'V' or 'u', so the default stands for 'u'.
const char *qualifier_word(char letter) {
  switch (letter) {
    case 'C':
      return "const";
    case 'V':
      return "volatile";
    default:
      return "__restrict";
  }
}

// One bit for each qualifier, chosen so that their sum is the row in qualifier_string's table: 'C'
// with 'u' gives 1 | 4 = 5, "const __restrict".
int qualifier_bit(char letter) {
  switch (letter) {
    case 'C':
      return 1;
    case 'V':
      return 2;
    default:
      return 4;
  }
}

// The mask keeps the index inside the eight rows whatever other bits QUALS holds.
const char *qualifier_string(int quals) {
  static constexpr const char *texts[8] = {
      "",
      "const",
      "volatile",
      "const volatile",
      "__restrict",
      "const __restrict",
      "volatile __restrict",
      "const volatile __restrict",
  };
  return texts[quals & 7];
}

// Each new word goes in front of the earlier ones, so "CV" is written "volatile const".
void prepend_word(std::string &text, const char *word) {
  if (!text.empty()) prepend(text, " ");
  prepend(text, word);
}

void append_blank(std::string &text) {
  if (!text.empty()) text += ' ';
}

// A pointer or reference declarator gets parentheses before an array or
// function suffix: int (*)[10], int (&)(char).
void wrap_declarator(std::string &decl) {
  // "PA10_i" shows the need: after "P" the declarator is "*", which becomes "(*)" here and then
  // "(*)[10]". Without the parentheses it would read as an array of pointers.
  if (!decl.empty() && (decl[0] == '*' || decl[0] == '&')) {
    prepend(decl, "(");
    decl += ')';
  }
}

// After an "X", "Y" or "z" letter: the argument a template parameter stands
// for, or "T<index>" while no template arguments are recorded.
bool template_parameter_text(old_work &work, const char *&p, std::string &out) {
  // Two numbers follow the letter. The first is the index into the recorded arguments; the second
  // is read only to move the cursor past it, and its value is not used.
  int index = read_count_with_underscores(p);
  if (index == -1) return false;
  if (work.template_args_recorded && static_cast<size_t>(index) >= work.template_args.size())
    return false;
  if (read_count_with_underscores(p) == -1) return false;
  if (!work.template_args_recorded) {
    out += 'T';
    out += std::to_string(index);
    return true;
  }
  const std::string &text = work.template_args[index];
  // A recorded argument can be long and be referred to many times, so its length is charged before
  // it is copied.
  if (!work.charge(text.size())) return false;
  out += text;
  return true;
}

// "I" sizes: "_", up to 36 characters and "_", or two characters, read as
// a hexadecimal number.
bool sized_integer(const char *&p, std::string &out) {
  // "20" gives 0x20 = 32 and "int32_t"; "_80_" gives 0x80 = 128 and "int128_t".
  std::string digits;
  if (*p == '_') {
    ++p;
    while (digits.size() < 36 && *p != '\0' && *p != '_') digits += *p++;
    // Reached at the closing "_", at the end of the text or after 36 characters; only the first is
    // accepted.
    if (*p != '_') return false;
    ++p;
  } else {
    for (int i = 0; i < 2 && *p != '\0'; ++i) digits += *p++;
  }
  uint64_t value = 0;
  size_t used = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      break;
    value = value * 16 + static_cast<uint64_t>(digit);
    // Testing after each digit keeps VALUE within 32 bits, so the next multiplication cannot
    // overflow the 64-bit variable.
    if (value > 0xFFFFFFFFu) return false;
    ++used;
  }
  // The loop above stops at the first character that is no hexadecimal digit and keeps the value
  // so far; only a number with no valid digit at its start is refused.
  if (used == 0) return false;
  append_blank(out);
  out += "int" + std::to_string(value) + "_t";
  return true;
}

// The base of a type that is no name: qualifiers and sign words, then one
// letter.  Returns the kind, or 0.
int parse_fundamental_type(old_work &work, const char *&p, std::string &out) {
  // "C", "V" and "u" go in front of the words read so far, while "U", "S" and "J" go behind them:
  // "UCi" gives "const unsigned int". The charge grows with OUT because putting a word in front
  // moves the whole text.
  for (bool done = false; !done;) {
    if (!work.charge(1 + out.size())) return 0;
    switch (*p) {
      case 'C':
      case 'V':
      case 'u':
        if (work.ansi()) prepend_word(out, qualifier_word(*p));
        ++p;
        break;
      case 'U':
        ++p;
        append_blank(out);
        out += "unsigned";
        break;
      case 'S':
        ++p;
        append_blank(out);
        out += "signed";
        break;
      case 'J':
        ++p;
        append_blank(out);
        out += "__complex";
        break;
      default:
        done = true;
        break;
    }
  }

  int kind = tk_integral;
  const char *word = nullptr;
  switch (*p) {
    // Nothing more to read is still a success: "U" alone gives "unsigned", and an empty type gives
    // no text at all. A caller that loops over types must therefore check that the cursor moved,
    // or it could spin on a "_".
    case '\0':
    case '_':
      return kind;
    case 'v':
      word = "void";
      break;
    case 'x':
      word = "long long";
      break;
    case 'l':
      word = "long";
      break;
    case 'i':
      word = "int";
      break;
    case 's':
      word = "short";
      break;
    case 'b':
      word = "bool";
      kind = tk_bool;
      break;
    case 'c':
      word = "char";
      kind = tk_char;
      break;
    case 'w':
      word = "wchar_t";
      kind = tk_char;
      break;
    case 'r':
      word = "long double";
      kind = tk_real;
      break;
    case 'd':
      word = "double";
      kind = tk_real;
      break;
    case 'f':
      word = "float";
      kind = tk_real;
      break;
    // parse_type skips every "G" that it meets among its own modifiers, so this case is reached
    // only after a "U", "S" or "J". The digit after it must be there but is not used.
    case 'G':
      ++p;
      if (!is_digit(*p)) return 0;
      ++p;
      return sized_integer(p, out) ? kind : 0;
    case 'I':
      ++p;
      return sized_integer(p, out) ? kind : 0;
    case 't': {
      std::string name;
      if (!parse_template(work, p, name, nullptr, true, true)) return 0;
      out += name;
      return kind;
    }
    default:
      if (is_digit(*p)) {
        // The slot is taken before the name is read, because a class name with template arguments
        // can lead to further names that take slots of their own.
        size_t slot = reserve_bname(work);
        std::string name;
        if (!parse_class_name(work, p, name)) return 0;
        remember_bname(work, slot, name);
        append_blank(out);
        out += name;
        return kind;
      }
      return 0;
  }
  // Shared end of the one-letter types; the cases that move the cursor themselves have returned
  // already.
  ++p;
  append_blank(out);
  out += word;
  return kind;
}

// "M" (member function) or "O" (member) after the pointer: the class, the
// member function's arguments and qualifiers, written around DECL.
bool parse_member_pointer(old_work &work, const char *&p, std::string &decl) {
  // The pointer letter has already put "*" into DECL. For "PM3FooFi_v", with parameters wanted,
  // DECL goes "*", "*)", "::*)", "Foo::*)", "(Foo::*)" and "(Foo::*)(int)"; the "v" left after "_"
  // is the return type, which parse_type reads as the base, giving "void (Foo::*)(int)".
  bool function = *p == 'M';
  ++p;
  decl += ')';
  // parse_qualified_name puts the scope mark in itself when it writes in front of a text that is
  // not empty, so adding it here for "Q" would double it.
  if (*p != 'Q') prepend(decl, work.scope());
  if (is_digit(*p)) {
    int n = read_count(p);
    if (n < 0 || !fits(p, n)) return false;
    prepend(decl, std::string_view(p, static_cast<size_t>(n)));
    p += n;
  } else if (*p == 'X' || *p == 'Y') {
    std::string name;
    if (!parse_type(work, p, name)) return false;
    prepend(decl, name);
  } else if (*p == 't') {
    std::string name;
    if (!parse_template(work, p, name, nullptr, true, true)) return false;
    prepend(decl, name);
  } else if (*p == 'Q') {
    if (!parse_qualified_name(work, p, decl, false, false)) return false;
  } else {
    return false;
  }
  prepend(decl, "(");

  int quals = 0;
  if (function) {
    // At most one qualifier letter is taken here; a second one fails the test for "F".
    if (*p == 'C' || *p == 'V' || *p == 'u') {
      quals |= qualifier_bit(*p);
      ++p;
    }
    if (*p != 'F') return false;
    ++p;
    if (!parse_nested_arguments(work, p, decl)) return false;
  }
  // The "_" divides the class and arguments from the type of the member or the return type, which
  // parse_type goes on to read.
  if (*p != '_') return false;
  ++p;
  // These qualify the member function, not the pointer, so they follow the argument list.
  if (work.ansi() && quals != 0) {
    append_blank(decl);
    decl += qualifier_string(quals);
  }
  return true;
}

// The digits are copied as text, never converted, so their number has no limit. A "+" is dropped:
// "+7" gives "7" and "-12" stays "-12".
bool numeric_literal(const char *&p, std::string &out) {
  if (*p == '-') {
    out += '-';
    ++p;
  } else if (*p == '+') {
    ++p;
  }
  if (!is_digit(*p)) return false;
  while (is_digit(*p)) out += *p++;
  return true;
}

// HP integral constant after "U" or "S".
bool hp_constant(const char *&p, std::string &out) {
  // "SN5" gives "-5" and "UP5" gives "5U".
  bool is_unsigned = *p == 'U';
  ++p;
  switch (*p) {
    case 'N':
      out += '-';
      ++p;
      break;
    case 'P':
      ++p;
      break;
    // The smallest 32-bit value has a letter of its own and no digits after it.
    case 'M':
      ++p;
      out += "-2147483648";
      return true;
    default:
      return false;
  }
  if (!is_digit(*p)) return false;
  while (is_digit(*p)) out += *p++;
  if (is_unsigned) out += 'U';
  return true;
}

// HP named literal after "A": the address of a demangled whole name.
bool hp_literal(old_work &work, const char *&p, std::string &out) {
  ++p;
  int n = read_count(p);
  if (n <= 0 || !fits(p, n)) return false;
  std::string name(p, static_cast<size_t>(n));
  p += n;
  out += '&';
  std::optional<std::string> text = demangle_nested(name, work.options, *work.limits);
  // A name that does not demangle is written as it stands, so it is no failure.
  out += text ? *text : name;
  return true;
}

// The HP argument list of a counted name followed by "X".
void hp_template_arguments(old_work &work, const char *&p, std::string &out) {
  // "TiUP5_" gives "<int,5U>". There is no result to test: an argument that cannot be read ends
  // the list, which is closed with what it holds, and the cursor stays where that reading stopped.
  int saved = work.options;
  // Types inside the list need their own parameters written even when the caller wants none for
  // the outer name. Every way out of the loop is a break, so the options are put back below.
  work.options |= DEMANGLE_PARAMS;
  out += '<';
  for (;;) {
    std::string arg;
    bool ok;
    switch (*p) {
      case 'T':
        ++p;
        ok = parse_type(work, p, arg) != 0;
        break;
      case 'U':
      case 'S':
        ok = hp_constant(p, arg);
        break;
      case 'A':
        ok = hp_literal(work, p, arg);
        break;
      default:
        ok = false;
        break;
    }
    if (!ok) break;
    out += arg;
    if (*p == '\0' || *p == '_') break;
    out += ',';
  }
  out += '>';
  if (*p == '_') ++p;
  work.options = saved;
}

// Finds the parameter marker of a cfront name of LENGTH characters; ARGS is
// left after the count and its "_".  The counted parameters must end the
// name exactly.
bool cfront_parameters(const old_work &work, const char *name, long length, const char *&marker,
                       const char *&args) {
  // The count covers its own "_" and the parameters. In "vec__pt__2_i", of length 12, the marker
  // is at 3 and the count ends at 10; 10 + 2 = 12, so the parameters are "i". MARKER and ARGS are
  // written even when the check fails and mean something only on true.
  std::string_view view(name, static_cast<size_t>(length));
  auto check = [&](size_t at, size_t marker_length) {
    marker = name + at;
    args = marker + marker_length;
    int count = read_count(args);
    if (count <= 0) return false;
    if ((args - name) + count != length || *args != '_') return false;
    ++args;
    return true;
  };
  if (work.style(DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP)) {
    size_t at = view.find("__pt__");
    // A failed check here goes on to the second group of styles, whereas in that group the first
    // marker found decides alone.
    if (at != std::string_view::npos && check(at, 6)) return true;
  }
  if (work.style(DEMANGLE_AUTO | DEMANGLE_STYLE_EDG)) {
    size_t at = view.find("__tm__");
    if (at == std::string_view::npos) at = view.find("__ps__");
    if (at == std::string_view::npos) at = view.find("__pt__");
    if (at != std::string_view::npos) return check(at, 6);
    at = view.find("__S");
    if (at != std::string_view::npos) return check(at, 3);
  }
  return false;
}

// Writes the cfront parameter list; false when a type read nothing, in
// which case the list is left open.
bool cfront_template_arguments(old_work &work, const char *args, const char *end,
                               std::string &out) {
  out += '<';
  while (args < end) {
    std::string arg;
    bool ok;
    // A value with its type: "XiL5" gives "(int)5".
    if (*args == 'X') {
      ++args;
      std::string type;
      ok = parse_type(work, args, type) != 0 && *args == 'L';
      if (ok) {
        arg = "(" + type + ")";
        ++args;
        ok = numeric_literal(args, arg);
      }
    } else if (*args == 'L') {
      ++args;
      ok = numeric_literal(args, arg);
    } else {
      const char *before = args;
      ok = parse_type(work, args, arg) != 0;
      // parse_type succeeds on a "_" without reading it, so without this test the loop would never
      // end.
      if (ok && args == before) return false;
    }
    if (!ok) break;
    out += arg;
    out += ',';
  }
  // The comma after the last argument goes; an empty list keeps its "<".
  if (args >= end && out.back() == ',') out.pop_back();
  out += '>';
  return true;
}

bool is_anonymous_namespace(const char *p, long length) {
  // The length test comes first so that the characters up to index 10 belong to the name. The
  // joiners on both sides of the "N" must be the same.
  return length > 10 && std::strncmp(p, "_GLOBAL_", 8) == 0 && is_joiner(p[8]) && p[9] == 'N' &&
         p[10] == p[8];
}

bool integral_value(old_work &work, const char *&p, std::string &out) {
  if (*p == 'E') return parse_template_expression(work, p, out, tk_integral);
  if (*p == 'Q' || *p == 'K') return parse_qualified_name(work, p, out, false, true);

  bool plain = false;             // digits without a leading "_"
  bool leave_underscore = false;  // a following "_" belongs to what comes next
  // "5" gives "5" and "m5" gives "-5", each leaving a following "_" unread. "_m5_" gives "-5" and
  // takes the closing "_". Any other leading "_" is left for read_count_with_underscores, which
  // handles the underscored form.
  if (*p == '_') {
    if (p[1] == 'm') {
      plain = true;
      out += '-';
      p += 2;
    } else {
      leave_underscore = true;
    }
  } else {
    if (*p == 'm') {
      out += '-';
      ++p;
    }
    plain = true;
    leave_underscore = true;
  }
  int value = plain ? read_count(p) : read_count_with_underscores(p);
  if (value == -1) return false;
  out += std::to_string(value);
  // leave_underscore is false only for the "_m" form, so that is the one case in which a "_" is
  // skipped here.
  if ((value > 9 || plain) && !leave_underscore && *p == '_') ++p;
  return true;
}

}  // namespace

// Modifiers come outermost first and build DECL, then the base type is read and written in front
// of it: "PA10_i" gives "int (*)[10]". Returns the kind, which tells parse_template how to read a
// value of this type, or 0. RESULT is added to only at the end, so a failure leaves it as it was.
int parse_type(old_work &work, const char *&cursor, std::string &result) {
  nest guard(work);
  if (!guard) return 0;
  // A back-reference continues the type in a remembered text; the caller's
  // cursor stays after the reference.
  const char **p = &cursor;
  std::string remembered;
  const char *in_remembered = nullptr;

  std::string decl;
  int kind = tk_none;
  bool ok = true;
  for (bool done = false; ok && !done;) {
    // Each modifier rewrites the declarator: long runs of them are paid for.
    if (!work.charge(1 + decl.size())) return 0;
    switch (**p) {
      case 'P':
      case 'p':
        ++*p;
        if (!work.java()) prepend(decl, "*");
        // The first pointer or reference decides the kind; later modifiers do not change it.
        if (kind == tk_none) kind = tk_pointer;
        break;
      case 'R':
        ++*p;
        prepend(decl, "&");
        if (kind == tk_none) kind = tk_reference;
        break;
      case 'A':
        ++*p;
        wrap_declarator(decl);
        decl += '[';
        // "A_" has no bound and gives "[]".
        if (**p != '_') ok = parse_template_value(work, *p, decl, tk_integral) == 1;
        if (**p == '_') ++*p;
        decl += ']';
        break;
      case 'F':
        ++*p;
        wrap_declarator(decl);
        // The arguments must end at "_" or at the end of the text; after a "_" the return type
        // follows as the base.
        ok = parse_nested_arguments(work, *p, decl) && (**p == '_' || **p == '\0');
        if (ok && **p == '_') ++*p;
        break;
      case 'M':
      case 'O':
        ok = parse_member_pointer(work, *p, decl);
        break;
      case 'G':
        ++*p;
        break;
      case 'C':
      case 'V':
      case 'u':
        if (work.ansi()) prepend_word(decl, qualifier_word(**p));
        ++*p;
        break;
      case 'T': {
        ++*p;
        // The index counts from 0 here in every style, unlike the one in parse_arguments.
        int n = read_short_count(*p);
        if (n < 0 || static_cast<size_t>(n) >= work.types.size() ||
            !work.charge(work.types[n].size())) {
          ok = false;
          break;
        }
        // A copy is kept because reading on may add to the table and move its texts. IN_REMEMBERED
        // points into this copy, so it must be set again after each assignment; a remembered text
        // may itself begin with "T".
        remembered = work.types[n];
        in_remembered = remembered.c_str();
        p = &in_remembered;
        break;
      }
      default:
        done = true;
        break;
    }
  }
  if (!ok) return 0;

  std::string base;
  int base_kind = tk_integral;
  switch (**p) {
    case 'Q':
    case 'K':
      ok = parse_qualified_name(work, *p, base, false, true);
      break;
    // "B" repeats a finished class name as text, while "T" above reads an encoded type again.
    case 'B': {
      ++*p;
      int n = read_short_count(*p);
      ok = n >= 0 && static_cast<size_t>(n) < work.bnames.size() &&
           work.charge(work.bnames[n].size());
      if (ok) base += work.bnames[n];
      break;
    }
    case 'X':
    case 'Y':
      ++*p;
      ok = template_parameter_text(work, *p, base);
      break;
    default:
      base_kind = parse_fundamental_type(work, *p, base);
      ok = base_kind != tk_none;
      break;
  }
  if (!ok) return 0;
  // Pointers and references win over the base, so "Pc" is tk_pointer and not tk_char. Arrays,
  // functions and member pointers set no kind and leave that of the base.
  if (kind == tk_none) kind = base_kind;
  result += base;
  if (!decl.empty()) {
    result += ' ';
    result += decl;
  }
  return kind;
}

bool parse_arguments(old_work &work, const char *&p, std::string &decl) {
  nest guard(work);
  if (!guard) return false;
  // Without parameters wanted the list is still read in full, because the cursor must pass it and
  // later references need the remembered types; only the text is dropped.
  const bool params = work.params();
  bool need_comma = false;
  if (params) {
    decl += '(';
    if (*p == '\0') decl += "void";
  }
  // Pending repeats keep the loop going even at the end of the text, since they produce arguments
  // without reading any.
  while ((*p != '_' && *p != '\0' && *p != 'e') || work.repeats > 0) {
    // "T" repeats one earlier type by its index; "N" has a count before the index and repeats it
    // that many times.
    if (*p == 'N' || *p == 'T') {
      int count = 1;
      if (*p++ == 'N') {
        count = read_short_count(p);
        if (count < 0) return false;
      }
      int index;
      // Once ten types are remembered, these styles write the index as a plain number of any
      // length. It counts from 1, so 0 is refused.
      if (work.style(DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP | DEMANGLE_STYLE_EDG) &&
          work.types.size() >= 10) {
        index = read_count(p);
        if (index <= 0) return false;
      } else {
        index = read_short_count(p);
        if (index < 0) return false;
      }
      // These styles count from 1. In "iPcT1" the last argument is "int" for them and "char *" for
      // the others. An index of 0 becomes -1 and is caught below.
      if (work.style(DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP |
                     DEMANGLE_STYLE_EDG))
        --index;
      if (index < 0 || static_cast<size_t>(index) >= work.types.size()) return false;
      // The order of the two tests matters: a pass that serves a pending repeat does not use up
      // COUNT.
      while (work.repeats > 0 || --count >= 0) {
        // A copy: reading the argument may add to the table.
        std::string text = work.types[index];
        if (!work.charge(text.size() + 1)) return false;
        const char *q = text.c_str();
        if (need_comma && params) decl += ", ";
        std::string arg;
        if (!parse_argument(work, q, arg)) return false;
        if (params) decl += arg;
        need_comma = true;
      }
    } else {
      if (need_comma && params) decl += ", ";
      std::string arg;
      if (!parse_argument(work, p, arg)) return false;
      if (params) decl += arg;
      need_comma = true;
    }
  }
  // An ellipsis ends the list: "ie" gives "(int,...)".
  if (*p == 'e') {
    ++p;
    if (params) {
      if (need_comma) decl += ',';
      decl += "...";
    }
  }
  if (params) decl += ')';
  return true;
}

bool parse_argument(old_work &work, const char *&p, std::string &out) {
  if (!work.charge(1)) return false;
  // A repeat copies the last argument's finished text and returns before remember_type, so it
  // takes no place in the type table.
  if (work.repeats > 0) {
    --work.repeats;
    if (!work.previous_argument || !work.charge(work.previous_argument->size())) return false;
    out += *work.previous_argument;
    return true;
  }
  if (*p == 'n') {
    ++p;
    int count = read_count(p);
    if (count <= 0) return false;
    // A count of two or more digits needs a closing "_", which divides it from what follows.
    if (count > 9) {
      if (*p != '_') return false;
      ++p;
    }
    // This very argument is the first of the repeats: after "i", "n3" writes "int" now and leaves
    // 2 for the next calls. The inner call takes the branch above, so it goes no deeper.
    work.repeats = count;
    return parse_argument(work, p, out);
  }
  const char *start = p;
  std::string type;
  if (!parse_type(work, p, type)) return false;
  out += type;
  // Two forms are kept: the finished text for "n" repeats, and the encoded text for "T" and "N",
  // which is read again at each use.
  work.previous_argument = std::move(type);
  remember_type(work, start, static_cast<size_t>(p - start));
  return true;
}

bool parse_nested_arguments(old_work &work, const char *&p, std::string &decl) {
  // The inner list starts with no previous argument and no pending repeats, so an "n" in it cannot
  // repeat an argument of the outer list. All of it is put back on failure too.
  std::optional<std::string> previous = std::move(work.previous_argument);
  work.previous_argument.reset();
  int repeats = work.repeats;
  work.repeats = 0;
  ++work.forgetting;
  bool ok = parse_arguments(work, p, decl);
  --work.forgetting;
  work.previous_argument = std::move(previous);
  work.repeats = repeats;
  return ok;
}

bool parse_qualified_name(old_work &work, const char *&p, std::string &result, bool function_name,
                          bool append) {
  nest guard(work);
  if (!guard) return false;
  size_t slot = reserve_bname(work);
  // The extra last part is written only when the caller is reading the function's own name and it
  // is a constructor or destructor.
  function_name = function_name && ((work.constructor & 1) || (work.destructor & 1));
  std::string text, last_name;

  if (*p == 'K') {
    ++p;
    int index = read_count_with_underscores(p);
    if (index == -1 || static_cast<size_t>(index) >= work.knames.size() ||
        !work.charge(work.knames[index].size()))
      return false;
    text = work.knames[index];
  } else {
    int parts;
    if (p[0] != 'Q') return false;
    // "Q_" with a number between underscores is for larger counts. The cursor is left on the "_",
    // where read_count_with_underscores expects to start.
    if (p[1] == '_') {
      ++p;
      parts = read_count_with_underscores(p);
      if (parts == -1) return false;
    } else if (p[1] >= '1' && p[1] <= '9') {
      parts = p[1] - '0';
      // After a one-digit count a "_" may follow; it is skipped.
      if (p[2] == '_') ++p;
      p += 2;
    } else {
      return false;
    }
    while (parts-- > 0) {
      if (!work.charge(1)) return false;
      const char *part_start = p;
      bool remember = true;
      last_name.clear();
      if (*p == '_') ++p;
      if (*p == 't') {
        if (!parse_template(work, p, text, &last_name, true, false)) return false;
      } else if (*p == 'K') {
        ++p;
        int index = read_count_with_underscores(p);
        if (index == -1 || static_cast<size_t>(index) >= work.knames.size() ||
            !work.charge(work.knames[index].size()))
          return false;
        text += work.knames[index];
        remember = false;
      } else if (work.style(DEMANGLE_STYLE_EDG)) {
        int n = read_count(p);
        if (n < 0 || !fits(p, n)) return false;
        std::string piece(p, static_cast<size_t>(n));
        p += n;
        // An EDG part can be an encoded name itself, so it is demangled alone and kept as it
        // stands if that fails.
        std::optional<std::string> inner = demangle_nested(piece, work.options, *work.limits);
        text += inner ? *inner : piece;
      } else {
        if (!parse_type(work, p, last_name)) return false;
        text += last_name;
      }
      // A part that reads nothing would let a huge count spin at the end.
      if (p == part_start) return false;
      // The whole prefix is remembered, not the part: "Q23Foo3Bar" adds "Foo" and then "Foo::Bar".
      // A part taken from the table adds no entry.
      if (remember) remember_kname(work, text);
      if (parts > 0) text += work.scope();
    }
  }

  // Stored before the constructor or destructor part is added, so that a later "B" names the class
  // alone.
  remember_bname(work, slot, text);
  // For "Q23Foo3Bar" a constructor gives "Foo::Bar::Bar" and a destructor "Foo::Bar::~Bar".
  if (function_name) {
    text += work.scope();
    if (work.destructor & 1) text += '~';
    text += last_name;
  }
  if (append) {
    result += text;
  } else {
    // Written in front, the class qualifies what RESULT holds: "f" becomes "Foo::f".
    if (!result.empty()) text += work.scope();
    prepend(result, text);
  }
  return true;
}

bool parse_class_name(old_work &work, const char *&p, std::string &out) {
  int n = read_count(p);
  if (n == -1 || !fits(p, n)) return false;
  parse_cfront_template_name(work, p, n, out);
  return true;
}

void parse_cfront_template_name(old_work &work, const char *&p, long length, std::string &out) {
  work.charge(static_cast<size_t>(length));
  // The caller must have checked that LENGTH characters are there; then p[length] is at worst the
  // closing NUL.
  if (work.style(DEMANGLE_STYLE_HP) && p[length] == 'X') {
    const void *angle = std::memchr(p, '<', static_cast<size_t>(length));
    out.append(p, angle ? static_cast<size_t>(static_cast<const char *>(angle) - p)
                        : static_cast<size_t>(length));
    p += length + 1;
    // template_start is set once, while it is still -1: to the place of the "<" for a template, or
    // to 0 for a plain name. Later names leave it alone.
    if (work.template_start == -1) work.template_start = static_cast<long>(out.size());
    hp_template_arguments(work, p, out);
    return;
  }

  const char *marker, *args;
  if (cfront_parameters(work, p, length, marker, args)) {
    int saved = work.options;
    work.options |= DEMANGLE_PARAMS;
    out.append(p, static_cast<size_t>(marker - p));
    if (work.template_start == -1) work.template_start = static_cast<long>(out.size());
    // The list is read through a pointer of its own. P moves by LENGTH below even if the list
    // could not be read, so the name always takes its counted extent.
    cfront_template_arguments(work, args, p + length, out);
    work.options = saved;
  } else if (is_anonymous_namespace(p, length)) {
    out += "{anonymous}";
  } else {
    out.append(p, static_cast<size_t>(length));
    if (work.template_start == -1) work.template_start = 0;
  }
  p += length;
}

// "t3Arr2Zii5" gives "Arr<int, 5>": "Z" marks a type argument, while the second "i" is the type of
// the value 5. OUT is written only on success, but BARE may already hold the name when a later
// step fails.
bool parse_template(old_work &work, const char *&p, std::string &out, std::string *bare,
                    bool as_type, bool remember) {
  nest guard(work);
  if (!guard) return false;
  ++p;  // "t", or "H" for a template function
  std::string text;
  bool java_array = false;
  if (as_type) {
    // The template is itself a template parameter, so its name comes from the recorded arguments.
    // The character after "z" is passed over.
    if (*p == 'z') {
      ++p;
      if (*p == '\0') return false;
      ++p;
      std::string name;
      if (!template_parameter_text(work, p, name)) return false;
      text += name;
      if (bare) *bare += name;
    } else {
      int n = read_count(p);
      if (n <= 0 || !fits(p, n)) return false;
      // A Java array is written as its element type and "[]", so its template name and angle
      // brackets are left out.
      java_array = work.java() && std::strncmp(p, "JArray1Z", 8) == 0;
      if (!java_array) text.append(p, static_cast<size_t>(n));
      if (bare) bare->append(p, static_cast<size_t>(n));
      p += n;
    }
  }
  if (!java_array) text += '<';
  int count = read_short_count(p);
  // Every argument takes a character at least; a larger count is no name
  // and must not size the table below.
  if (count < 0 || !fits(p, count)) return false;
  if (!as_type) {
    // The table has its full size before any argument is read, so an argument can refer to an
    // earlier one; a reference to one not yet read finds an empty text.
    work.template_args.assign(static_cast<size_t>(count), std::string());
    work.template_args_recorded = true;
  }

  for (int i = 0; i < count; ++i) {
    if (!work.charge(1)) return false;
    if (i > 0) text += ", ";
    std::string arg;
    if (*p == 'Z') {
      ++p;
      if (!parse_type(work, p, arg)) return false;
    } else if (*p == 'z') {
      ++p;
      // The parameter's own form goes straight into TEXT and only the name into ARG: "z1Z3Vec"
      // writes "template <class> class Vec" but records "Vec".
      if (!parse_template_template_parameter(work, p, text)) return false;
      int n = read_count(p);
      if (n <= 0 || !fits(p, n)) return false;
      text += ' ';
      arg.assign(p, static_cast<size_t>(n));
      p += n;
    } else {
      std::string type;
      // The type of a value argument is not written; only its kind is used, to read the value.
      int kind = parse_type(work, p, type);
      if (!kind || parse_template_value(work, p, arg, kind) != 1) return false;
    }
    text += arg;
    if (!as_type) work.template_args[i] = arg;
  }

  if (java_array) {
    text += "[]";
  } else {
    // Keeps two closing brackets apart, as in "List<List<int> >", because ">>" would read as a
    // shift operator.
    if (text.back() == '>') text += ' ';
    text += '>';
  }
  if (as_type && remember) {
    // The slot is taken after the arguments, so templates inside them are remembered first.
    // parse_qualified_name asks for no entry, since it stores the whole qualified name itself.
    size_t slot = reserve_bname(work);
    remember_bname(work, slot, text);
  }
  out += text;
  return true;
}

bool parse_template_template_parameter(old_work &work, const char *&p, std::string &out) {
  nest guard(work);
  if (!guard) return false;
  out += "template <";
  int count = read_short_count(p);
  for (int i = 0; i < count; ++i) {
    if (!work.charge(1)) return false;
    if (i > 0) out += ", ";
    if (*p == 'Z') {
      ++p;
      out += "class";
    } else if (*p == 'z') {
      ++p;
      if (!parse_template_template_parameter(work, p, out)) return false;
    } else {
      std::string type;
      if (!parse_type(work, p, type)) return false;
      out += type;
    }
  }
  if (out.back() == '>') out += ' ';
  out += "> class";
  return true;
}

// Returns 1 on success; the callers treat 0 and -1 alike as failure. OUT may hold part of a value
// after a failure.
int parse_template_value(old_work &work, const char *&p, std::string &out, int kind) {
  if (*p == 'Y') {
    ++p;
    return template_parameter_text(work, p, out) ? 1 : -1;
  }
  switch (kind) {
    case tk_integral:
      return integral_value(work, p, out) ? 1 : 0;
    case tk_char: {
      if (*p == 'm') {
        out += '-';
        ++p;
      }
      out += '\'';
      // The number is a character code: "65" gives 'A' in single quotes.
      int code = read_count(p);
      // A code past 255 would wrap, 256 to a NUL that cuts the result short.
      if (code <= 0 || code > 255) return 0;
      out += static_cast<char>(code);
      out += '\'';
      return 1;
    }
    case tk_bool: {
      int value = read_count(p);
      if (value == 0)
        out += "false";
      else if (value == 1)
        out += "true";
      else
        return 0;
      return 1;
    }
    case tk_real:
      // Copied as text, with "m" for the minus sign: "m1.5e3" gives "-1.5e3". Each part may be
      // absent.
      if (*p == 'm') {
        out += '-';
        ++p;
      }
      while (is_digit(*p)) out += *p++;
      if (*p == '.') {
        out += *p++;
        while (is_digit(*p)) out += *p++;
      }
      if (*p == 'e') {
        out += *p++;
        while (is_digit(*p)) out += *p++;
      }
      return 1;
    case tk_pointer:
    case tk_reference: {
      if (*p == 'Q') return parse_qualified_name(work, p, out, false, true) ? 1 : 0;
      if (!is_digit(*p)) return -1;
      int n = read_count(p);
      if (n < 0 || !fits(p, n)) return -1;
      // A count of 0 is the null pointer and has no name after it.
      if (n == 0) {
        out += '0';
        return 1;
      }
      std::string name(p, static_cast<size_t>(n));
      p += n;
      std::optional<std::string> text = demangle_nested(name, work.options, *work.limits);
      // A pointer value is the address of the named object, while a reference is bound to the
      // object itself and gets no "&".
      if (kind == tk_pointer) out += '&';
      out += text ? *text : name;
      return 1;
    }
    default:
      return 0;
  }
}

bool parse_template_expression(old_work &work, const char *&p, std::string &out, int kind) {
  nest guard(work);
  if (!guard) return false;
  out += '(';
  ++p;  // "E"
  bool need_operator = false;
  // Values and operators take turns until "W": "E1pl2W" gives "(1 + 2)", with "pl" as the code of
  // "+". An expression with no values gives "()".
  while (*p != 'W' && *p != '\0') {
    if (!work.charge(1)) return false;
    if (need_operator) {
      const old_operator *found = nullptr;
      for (const old_operator &op : operator_table) {
        size_t n = std::strlen(op.code);
        // The first row whose code begins the text wins, so the order of the table matters where
        // one code is the start of another.
        if (std::strncmp(p, op.code, n) == 0) {
          found = &op;
          p += n;
          break;
        }
      }
      if (found == nullptr) return false;
      out += ' ';
      out += found->text;
      out += ' ';
    }
    need_operator = true;
    if (parse_template_value(work, p, out, kind) != 1) return false;
  }
  // The loop also stops at the end of the text, and an expression without its "W" is refused.
  if (*p != 'W') return false;
  ++p;
  out += ')';
  return true;
}

}  // namespace old_demangle

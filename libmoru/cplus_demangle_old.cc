// Old-style C++ demangler, first half: the dispatch over every demangling
// style, the operator table, and the grammar of a whole name: special
// names, prefixes, the split between function name and signature, and the
// signature.  Types, arguments and templates are in
// cplus_demangle_old_types.cc.
#include <cstdlib>
#include <cstring>
#include <string.h>

#include "libmoru/cplus_demangle_old_work.h"
#include "libmoru/strutil.h"

namespace old_demangle {

namespace {

// Process-wide, as the marker setter promises; the first is settable.
char joiners[4] = "$.$";

// The result is 65536 units plus 16 per byte of the name, so a 100-byte name gets 67136. Capping
// the length at 2^24 before the multiplication keeps the largest result at 268500992.
int64_t budget_for(size_t length) {
  // Real names use a few hundred units; a budget far above that still
  // ends a hostile name within milliseconds.
  return (int64_t{1} << 16) + 16 * static_cast<int64_t>(length < (1u << 24) ? length : (1u << 24));
}

}  // namespace

// Lookups scan from the top, so row order decides between rows that share a text and a flag. With
// the ansi flag "*=" gives "amu" rather than "aml", and without it "-" gives "minus" rather than
// "negate". The blank in " new" and " delete" separates the word from the "operator" that callers
// put in front. The array bound must equal the number of rows, or the scans would reach zeroed
// entries.
const old_operator operator_table[79] = {
    {"nw", " new", true},
    {"dl", " delete", true},
    {"new", " new", false},
    {"delete", " delete", false},
    {"vn", " new []", true},
    {"vd", " delete []", true},
    {"as", "=", true},
    {"ne", "!=", true},
    {"eq", "==", true},
    {"ge", ">=", true},
    {"gt", ">", true},
    {"le", "<=", true},
    {"lt", "<", true},
    {"plus", "+", false},
    {"pl", "+", true},
    {"apl", "+=", true},
    {"minus", "-", false},
    {"mi", "-", true},
    {"ami", "-=", true},
    {"mult", "*", false},
    {"ml", "*", true},
    {"amu", "*=", true},
    {"aml", "*=", true},
    {"convert", "+", false},
    {"negate", "-", false},
    {"trunc_mod", "%", false},
    {"md", "%", true},
    {"amd", "%=", true},
    {"trunc_div", "/", false},
    {"dv", "/", true},
    {"adv", "/=", true},
    {"truth_andif", "&&", false},
    {"aa", "&&", true},
    {"truth_orif", "||", false},
    {"oo", "||", true},
    {"truth_not", "!", false},
    {"nt", "!", true},
    {"postincrement", "++", false},
    {"pp", "++", true},
    {"postdecrement", "--", false},
    {"mm", "--", true},
    {"bit_ior", "|", false},
    {"or", "|", true},
    {"aor", "|=", true},
    {"bit_xor", "^", false},
    {"er", "^", true},
    {"aer", "^=", true},
    {"bit_and", "&", false},
    {"ad", "&", true},
    {"aad", "&=", true},
    {"bit_not", "~", false},
    {"co", "~", true},
    {"call", "()", false},
    {"cl", "()", true},
    {"alshift", "<<", false},
    {"ls", "<<", true},
    {"als", "<<=", true},
    {"arshift", ">>", false},
    {"rs", ">>", true},
    {"ars", ">>=", true},
    {"component", "->", false},
    {"pt", "->", true},
    {"rf", "->", true},
    {"indirect", "*", false},
    {"method_call", "->()", false},
    {"addr", "&", false},
    {"array", "[]", false},
    {"vc", "[]", true},
    {"compound", ", ", false},
    {"cm", ", ", true},
    {"cond", "?:", false},
    {"cn", "?:", true},
    {"max", ">?", false},
    {"mx", ">?", true},
    {"min", "<?", false},
    {"mn", "<?", true},
    {"nop", "", false},
    {"rm", "->*", true},
    {"sz", "sizeof ", true},
};

// The NUL test lets callers probe the byte that ends a name, and it keeps a marker of NUL from
// turning the terminator into a joiner.
bool is_joiner(char c) {
  return c != '\0' && (c == joiners[0] || c == joiners[1] || c == joiners[2]);
}

// The joined text is complete before TEXT is replaced, so FRONT may be a view into TEXT itself.
// The whole string is copied on each call, which is why parse_signature charges for the output
// length on every round.
void prepend(std::string &text, std::string_view front) {
  std::string joined;
  joined.reserve(front.size() + text.size());
  joined.append(front);
  joined.append(text);
  text = std::move(joined);
}

// True when N bytes can be taken from P before the terminator. strnlen stops at the NUL, so a huge
// count from a short name reads nothing beyond it. A negative N, such as the -1 of a failed count,
// is refused, and zero fits anywhere.
bool fits(const char *p, long n) {
  return n >= 0 && strnlen(p, static_cast<size_t>(n)) == static_cast<size_t>(n);
}

// Reads a whole run of digits: "12ab" gives 12 and leaves the cursor at "ab". Without a digit the
// result is 0 and the cursor stays put, so callers that need a number must test for a digit first.
// A value above INT32_MAX gives -1, but the remaining digits are still consumed; resetting the
// value to 0 keeps the 64-bit sum from overflowing on a long run.
int read_count(const char *&p) {
  int64_t value = 0;
  bool overflow = false;
  while (is_digit(*p)) {
    value = value * 10 + (*p++ - '0');
    if (value > INT32_MAX) {
      overflow = true;
      value = 0;
    }
  }
  return overflow ? -1 : static_cast<int>(value);
}

// A count of several digits must stand between underscores: "_12_" gives 12, while a bare "12"
// gives 1 and leaves "2" for the next reader. On -1 the cursor may already have moved.
int read_count_with_underscores(const char *&p) {
  if (*p == '_') {
    ++p;
    if (!is_digit(*p)) return -1;
    int value = read_count(p);
    if (value == -1 || *p != '_') return -1;
    ++p;
    return value;
  }
  if (!is_digit(*p)) return -1;
  return *p++ - '0';
}

// Several digits count as one number only when an underscore follows them: "12_x" gives 12 and
// leaves "x", but "12x" gives 1 and leaves "2x". After a single digit an underscore is not
// consumed, so "5_" leaves "_".
int read_short_count(const char *&p) {
  if (!is_digit(*p)) return -1;
  int first = *p++ - '0';
  if (!is_digit(*p)) return first;
  const char *q = p - 1;
  int64_t value = 0;
  while (is_digit(*q)) {
    value = value * 10 + (*q++ - '0');
    // Pinning the value just above the limit keeps the next multiplication within 64 bits and
    // still marks the count as too large for the test at the end.
    if (value > INT32_MAX) value = int64_t{INT32_MAX} + 1;
  }
  if (*q != '_') return first;
  p = q + 1;
  return value > INT32_MAX ? -1 : static_cast<int>(value);
}

// What is stored is a copy of the mangled text, not of its demangled form. While forgetting is
// above zero nothing is recorded, so positions in the list do not shift.
void remember_type(old_work &work, const char *start, size_t length) {
  if (work.forgetting > 0) return;
  work.charge(length);
  work.types.emplace_back(start, length);
}

void forget_types(old_work &work) { work.types.clear(); }

void remember_kname(old_work &work, const std::string &name) {
  work.charge(name.size());
  work.knames.push_back(name);
}

// The slot is taken before the name is parsed, so an outer name gets a lower index than names
// recorded while it is being read. It holds an empty string until remember_bname fills it, and
// keeps that if parsing fails.
size_t reserve_bname(old_work &work) {
  work.charge(1);
  work.bnames.emplace_back();
  return work.bnames.size() - 1;
}

void remember_bname(old_work &work, size_t slot, const std::string &name) {
  work.charge(name.size());
  work.bnames[slot] = name;
}

namespace {

const old_operator *operator_by_code(std::string_view code) {
  for (const old_operator &op : operator_table)
    if (code == op.code) return &op;
  return nullptr;
}

// The first "__" of P.  (A plain scan: it stops at the first pair, where
// some checked builds of strstr measure the whole text on every call.)
const char *find_pair(const char *p) {
  for (; *p != '\0'; ++p)
    if (p[0] == '_' && p[1] == '_') return p;
  return nullptr;
}

// The first "__" of P, moved to the last two of a longer run.
const char *find_split(const char *p) {
  // In "foo___bar" the first pair is at offset 3 and the split moves to 4, so the name is "foo_"
  // and the signature "bar". The extra underscore thus belongs to the function name.
  const char *split = find_pair(p);
  if (split == nullptr) return nullptr;
  while (split[2] == '_') ++split;
  return split;
}

bool demangle_special_name(old_work &work, const char *&p, std::string &decl);
bool parse_signature(old_work &work, const char *&p, std::string &decl);

// The virtual-table walk of a special name: qualified names, templates,
// counted names or plain text, separated by joiners.
bool special_virtual_table(old_work &work, const char *&p, std::string &decl) {
  // The last joiner marks how far separators are compulsory: a component that ends before it must
  // be followed by a joiner, while components after it may touch. "3foo$3bar" gives foo, the scope
  // text, bar, and then " virtual table".
  const char *last_joiner = nullptr;
  for (const char *q = p; *q != '\0'; ++q)
    if (is_joiner(*q)) last_joiner = q;
  while (*p != '\0') {
    bool ok = true;
    if (*p == 'Q' || *p == 'K') {
      ok = parse_qualified_name(work, p, decl, false, true);
    } else if (*p == 't') {
      ok = parse_template(work, p, decl, nullptr, true, true);
    } else if (is_digit(*p)) {
      int n = read_count(p);
      if (n == -1) {
        ok = false;
      } else if (fits(p, n)) {
        decl.append(p, static_cast<size_t>(n));
        p += n;
      }
      // A count past the end (a static local's ".<digits>", say) is only
      // its digits.
    } else {
      size_t n = 0;
      while (p[n] != '\0' && !is_joiner(p[n])) ++n;
      decl.append(p, n);
      p += n;
    }
    if (!ok) return false;
    if (is_joiner(*p)) {
      decl += work.scope();
      ++p;
    } else if (last_joiner != nullptr && p < last_joiner) {
      return false;
    }
  }
  decl += " virtual table";
  return true;
}

// Returns true with the cursor at whatever is still to be read, which for the destructor form is
// the class. A false return may leave the cursor moved and DECL partly written, so callers reset
// both before trying something else.
bool demangle_special_name(old_work &work, const char *&p, std::string &decl) {
  if (p[0] == '_' && is_joiner(p[1]) && p[2] == '_') {
    p += 3;
    // Only the pending mark is set here. For "_$_3foo" parse_signature then reads "3foo", and
    // signature_class builds "~foo" behind the class name and the scope text.
    ++work.destructor;
    return true;
  }
  bool thunk_form = std::strncmp(p, "__vt_", 5) == 0;
  if (thunk_form || (p[0] == '_' && p[1] == 'v' && p[2] == 't' && is_joiner(p[3]))) {
    p += thunk_form ? 5 : 4;
    return special_virtual_table(work, p, decl);
  }
  if (p[0] == '_' && (is_digit(p[1]) || p[1] == 'Q' || p[1] == 't')) {
    // Without a joiner further on this cannot be a data member, and the cursor has not moved yet,
    // so the name can still be read by demangle_prefix.
    const char *q = p;
    while (*q != '\0' && !is_joiner(*q)) ++q;
    if (*q != '\0') {
      // A static data member.
      ++p;
      bool ok;
      if (*p == 'Q') {
        ok = parse_qualified_name(work, p, decl, false, true);
      } else if (*p == 't') {
        ok = parse_template(work, p, decl, nullptr, true, true);
      } else {
        int n = read_count(p);
        ok = n >= 0 && fits(p, n);
        if (ok) {
          // The count covers the entire generated name, so all N bytes are skipped even though
          // they print as "{anonymous}". The fits test and N above 10 guarantee that the bytes up
          // to index 10 exist.
          if (n > 10 && std::strncmp(p, "_GLOBAL_", 8) == 0 && is_joiner(p[8]) && p[9] == 'N' &&
              p[10] == p[8])
            decl += "{anonymous}";
          else
            decl.append(p, static_cast<size_t>(n));
          p += n;
        }
      }
      if (!ok || !is_joiner(*p)) return false;
      decl += work.scope();
      ++p;
      // The member name is copied as it stands to the end of the text: "_3foo$bar" gives foo, the
      // scope text and bar.
      decl += p;
      p += std::strlen(p);
      return true;
    }
  }
  if (std::strncmp(p, "__thunk_", 8) == 0) {
    p += 8;
    // The encoded offset is positive and printed negated, so 16 shows as "delta:-16". One
    // separator character after the digits is skipped, whatever it is.
    int delta = read_count(p);
    if (delta == -1 || *p == '\0') return false;
    ++p;
    // The target is a complete mangled name that may itself be a thunk, so the recursion is
    // bounded by the guard. The call shares this work state, whose flags demangle_old_style saves
    // and restores.
    nest guard(work);
    if (!guard) return false;
    std::optional<std::string> method = demangle_old_style(work, p);
    if (!method) return false;
    decl += "virtual function thunk (delta:" + std::to_string(-delta) + ") for " + *method;
    p += std::strlen(p);
    return true;
  }
  if (std::strncmp(p, "__t", 3) == 0 && (p[3] == 'i' || p[3] == 'f')) {
    const char *what = p[3] == 'i' ? " type_info node" : " type_info function";
    p += 4;
    bool ok;
    if (*p == 'Q' || *p == 'K')
      ok = parse_qualified_name(work, p, decl, false, true);
    else if (*p == 't')
      ok = parse_template(work, p, decl, nullptr, true, true);
    else
      ok = parse_type(work, p, decl) != 0;
    // The type must use up the whole text. Otherwise demangle_old_style starts again with
    // demangle_prefix, where a leading "__t" can be a constructor of a template class.
    if (!ok || *p != '\0') return false;
    decl += what;
    return true;
  }
  return false;
}

// "operator " and a type read from TEXT at OFFSET, when it reads.
void conversion_operator(old_work &work, std::string &decl, size_t offset) {
  // When no type can be read, DECL keeps its raw spelling, so a plain function whose name merely
  // looks like a conversion still prints.
  std::string rest = decl.substr(offset);
  const char *q = rest.c_str();
  std::string type;
  if (parse_type(work, q, type)) decl = "operator " + type;
}

// The name before SPLIT, decoded when it is a constructor, destructor,
// operator or conversion; the cursor moves past the "__".
bool parse_function_name(old_work &work, const char *&p, std::string &decl, const char *split) {
  if (!work.charge(static_cast<size_t>(split - p))) return false;
  decl.append(p, static_cast<size_t>(split - p));
  p = split + 2;
  if (work.style(DEMANGLE_STYLE_HP) && *p == 'X') parse_cfront_template_name(work, p, 0, decl);

  if (work.style(DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP |
                 DEMANGLE_STYLE_EDG)) {
    // The name is cleared because the class supplies it later: in "__ct__3fooFv" the signature
    // part "3foo" yields foo both as the class and as the function name.
    if (decl == "__ct") {
      ++work.constructor;
      decl.clear();
      return true;
    }
    if (decl == "__dt") {
      ++work.destructor;
      decl.clear();
      return true;
    }
  }

  if (decl.size() >= 3 && decl[0] == 'o' && decl[1] == 'p' && is_joiner(decl[2])) {
    // An assignment form names the plain operator: "op$assign_plus" looks up "plus" and gives
    // "operator+=", while "op$plus" gives "operator+". An unknown code leaves the name as it was.
    if (decl.size() >= 10 && decl.compare(3, 7, "assign_") == 0) {
      if (const old_operator *op = operator_by_code(std::string_view(decl).substr(10)))
        decl = std::string("operator") + op->text + "=";
    } else if (const old_operator *op = operator_by_code(std::string_view(decl).substr(3))) {
      decl = std::string("operator") + op->text;
    }
  } else if (decl.size() >= 5 && decl.compare(0, 4, "type") == 0 && is_joiner(decl[4])) {
    conversion_operator(work, decl, 5);
  } else if (decl.compare(0, 4, "__op") == 0) {
    conversion_operator(work, decl, 4);
  } else if (decl.size() >= 4 && decl[0] == '_' && decl[1] == '_' && is_lower(decl[2]) &&
             is_lower(decl[3])) {
    const old_operator *op = nullptr;
    // Codes have two letters, or three when the first is "a": "__pl" becomes "operator+" and
    // "__apl" becomes "operator+=". Other names of this shape stay unchanged.
    if (decl.size() == 4)
      op = operator_by_code(std::string_view(decl).substr(2));
    else if (decl.size() == 5 && decl[2] == 'a' && is_lower(decl[4]))
      op = operator_by_code(std::string_view(decl).substr(2));
    if (op != nullptr) decl = std::string("operator") + op->text;
  }
  return decl != ".";
}

// The whole work state is copied for each trial split; its size is paid
// for.
size_t state_size(const old_work &work) {
  // The extra 1 makes copying an empty state cost something too, so a long series of trial splits
  // cannot run for nothing.
  size_t n = work.types.size() + work.knames.size() + work.bnames.size() + 1;
  for (const std::string &s : work.types) n += s.size();
  for (const std::string &s : work.knames) n += s.size();
  for (const std::string &s : work.bnames) n += s.size();
  return n;
}

// Picks the "__" that separates name and signature. In "foo__bar__3baz" the first try is "foo"
// with "bar__3baz"; if that does not read, the next is "foo__bar" with "3baz". The earliest split
// for which both halves read wins.
bool try_function_name_splits(old_work &work, const char *&p, std::string &decl,
                              const char *split) {
  if (split[2] == '\0') return false;
  // For these styles, or when no further pair exists, only the name is decoded here and the cursor
  // is left at the signature, which demangle_old_style reads afterwards.
  if (work.style(DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_HP |
                 DEMANGLE_STYLE_EDG) ||
      find_pair(split + 2) == nullptr)
    return parse_function_name(work, p, decl, split);

  const char *start = p;
  const std::string saved_decl = decl;
  if (!work.charge(state_size(work))) return false;
  const old_work saved = work;
  for (const char *s = split; s != nullptr && s[2] != '\0'; s = find_split(s + 2)) {
    // parse_signature succeeds only at the end of the text, so after a successful trial
    // demangle_old_style finds nothing left and does not read the signature twice.
    if (parse_function_name(work, p, decl, s) && parse_signature(work, p, decl)) return true;
    if (!work.charge(state_size(saved) + saved_decl.size())) return false;
    // A failed trial may have recorded types and names or set flags, so state, output and cursor
    // are put back together. The limits are held by pointer and are not rewound by this
    // assignment.
    work = saved;
    decl = saved_decl;
    p = start;
  }
  return false;
}

// "__vtbl__" and counted class names joined by "__": the names innermost
// first.
bool arm_virtual_table(old_work &work, const char *&p, std::string &decl) {
  // "__vtbl__3foo__3bar" collects foo and bar and prints them reversed, as bar, the scope text and
  // foo. Cursor and output change only on success, so demangle_prefix can go on to treat the same
  // text as a function name.
  if (std::strncmp(p, "__vtbl__", 8) != 0) return false;
  std::vector<std::string_view> names;
  const char *q = p + 8;
  while (*q != '\0') {
    if (!is_digit(*q)) return false;
    int n = read_count(q);
    if (n < 0 || !fits(q, n)) return false;
    names.emplace_back(q, static_cast<size_t>(n));
    q += n;
    if (q[0] == '_' && q[1] == '_') q += 2;
  }
  if (names.empty()) return false;
  std::string text;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) text += work.scope();
    text += *it;
  }
  decl += text;
  decl += " virtual table";
  p = q;
  return true;
}

// Strips markers from the front, then chooses by the position of the first split and the character
// after it. On success the cursor is at the signature, or at the end when nothing more is to be
// read.
bool demangle_prefix(old_work &work, const char *&p, std::string &decl) {
  size_t length = std::strlen(p);
  if (length > 6 && (std::strncmp(p, "_imp__", 6) == 0 || std::strncmp(p, "__imp_", 6) == 0)) {
    p += 6;
    work.imported = true;
  } else if (length >= 11 && std::strncmp(p, "_GLOBAL_", 8) == 0 && is_joiner(p[8]) &&
             p[10] == p[8]) {
    // The value 2 means "keyed to" and is even, so the tests of bit 0 do not take it for a pending
    // constructor or destructor. In "_GLOBAL_$D$_$_3foo" the inner marker raises it to 3,
    // signature_class lowers it to 2 again, and demangle_old_style still sees the 2.
    if (p[9] == 'D' || p[9] == 'I') {
      (p[9] == 'D' ? work.destructor : work.constructor) = 2;
      p += 11;
      const char *rest = p;
      size_t decl_length = decl.size();
      if (demangle_special_name(work, p, decl)) return true;
      // The failed attempt may have moved the cursor and appended text, so both go back before the
      // rest is read as an ordinary name.
      p = rest;
      decl.resize(decl_length);
    }
  } else if (work.style(DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP | DEMANGLE_STYLE_EDG)) {
    if (std::strncmp(p, "__std__", 7) == 0) {
      p += 7;
      work.destructor = 2;
    } else if (std::strncmp(p, "__sti__", 7) == 0) {
      p += 7;
      work.constructor = 2;
    }
  }

  bool ok = true;
  const char *split = find_split(p);
  const bool cfront_like = work.style(DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_ARM |
                                      DEMANGLE_STYLE_HP | DEMANGLE_STYLE_EDG);
  if (split == nullptr) {
    ok = false;
  } else if (work.static_type && !is_digit(split[2]) && split[2] != 't') {
    ok = false;
  } else if (split == p && (is_digit(split[2]) || split[2] == 'Q' || split[2] == 't' ||
                            split[2] == 'K' || split[2] == 'H')) {
    if (work.style(DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP) &&
        is_digit(split[2])) {
      // A cfront local variable: the count, then the name as it stands.
      p += 2;
      // The number itself is not used; the call just moves the cursor over the digits.
      read_count(p);
      decl += p;
      p += std::strlen(p);
    } else {
      // With nothing before the split there is no function name: "__3foo" is a constructor, and
      // signature_class repeats foo as its name. The cfront-like styles spell constructors "__ct",
      // so there the count stays as it is.
      if (!cfront_like) ++work.constructor;
      p = split + 2;
    }
  } else if ((work.style(DEMANGLE_STYLE_ARM) && split[2] == 'p' && split[3] == 't') ||
             (work.style(DEMANGLE_STYLE_EDG) &&
              ((split[2] == 't' && split[3] == 'm') || (split[2] == 'p' && split[3] == 's') ||
               (split[2] == 'p' && split[3] == 't')))) {
    parse_cfront_template_name(work, p, static_cast<long>(std::strlen(p)), decl);
  } else if (split == p && !is_digit(split[2]) && split[2] != 't') {
    if (!(cfront_like && arm_virtual_table(work, p, decl))) {
      // The name itself begins with underscores, as in "__pl__3foo", so they are skipped and the
      // next pair, here at offset 4, becomes the split. The name handed on is "__pl", which
      // parse_function_name turns into "operator+".
      const char *q = split;
      while (*q == '_') ++q;
      const char *next = find_pair(q);
      if (next == nullptr || next[2] == '\0')
        ok = false;
      else
        ok = try_function_name_splits(work, p, decl, next);
    }
  } else if (split[2] != '\0') {
    ok = try_function_name_splits(work, p, decl, split);
  } else {
    ok = false;
  }

  // The key of a global constructor or destructor need not be a mangled name, so an unreadable one
  // is printed as it stands: "_GLOBAL_$I$foo" gives "global constructors keyed to foo".
  if (!ok && (work.constructor == 2 || work.destructor == 2)) {
    decl += p;
    p += std::strlen(p);
    ok = true;
  }
  return ok;
}

// A counted class name in a signature: the class in front of the output,
// and the function name after it when a constructor or destructor is
// pending.
bool signature_class(old_work &work, const char *&p, std::string &decl) {
  size_t slot = reserve_bname(work);
  std::string name;
  if (!parse_class_name(work, p, name)) return false;
  if ((work.constructor & 1) || (work.destructor & 1)) {
    // A constructor is named without template arguments: for "foo<int>" with template_start 3 only
    // "foo" is repeated. A start of -1 leaves the name whole.
    size_t bare = name.size();
    if (work.template_start > 0 && static_cast<size_t>(work.template_start) < bare)
      bare = static_cast<size_t>(work.template_start);
    prepend(decl, std::string_view(name).substr(0, bare));
    // The output grows from the inside out, so "~" goes in after the bare name and before the
    // scope text and the class. Counting down by one uses up the pending mark, so a second class
    // in the same signature is not repeated.
    if (work.destructor & 1) {
      prepend(decl, "~");
      --work.destructor;
    } else {
      --work.constructor;
    }
  }
  remember_kname(work, name);
  remember_bname(work, slot, name);
  prepend(decl, work.scope());
  prepend(decl, name);
  return true;
}

// Reads one item per round until the text ends or an item fails. Qualifiers only set flags, class
// items go in front of DECL, and argument lists are added by parse_arguments. The gnu styles have
// no mandatory "F", so a class there sets expect_function and its arguments are read in the same
// round.
bool parse_signature(old_work &work, const char *&p, std::string &decl) {
  const bool gnu = work.style(DEMANGLE_AUTO | DEMANGLE_STYLE_TOLK);
  bool ok = true;
  bool function_done = false;
  bool expect_function = false;
  bool expect_return_type = false;

  while (ok && *p != '\0') {
    // Items are put in front of the output, which is rewritten each time.
    if (!work.charge(1 + decl.size())) return false;
    const char *start = p;
    switch (*p) {
      case 'Q':
        ok = parse_qualified_name(work, p, decl, true, false);
        // The mangled span is stored only after a successful read, since its end is known only
        // then.
        if (ok) remember_type(work, start, static_cast<size_t>(p - start));
        if (gnu) expect_function = true;
        break;
      case 'K':
        ok = parse_qualified_name(work, p, decl, true, false);
        if (gnu) expect_function = true;
        break;
      case 'S':
        work.static_type = true;
        ++p;
        break;
      case 'C':
        // The qualifier letters set bits 1, 2 and 4, which together index the table of texts at
        // the end: "C" and "V" give 3, "const volatile". A repeated letter changes nothing.
        work.type_quals |= 1;
        ++p;
        break;
      case 'V':
        work.type_quals |= 2;
        ++p;
        break;
      case 'u':
        work.type_quals |= 4;
        ++p;
        break;
      case 'L':
        if (!work.style(DEMANGLE_STYLE_HP)) {
          ok = false;
          break;
        }
        ++p;
        while (*p != '\0' && *p != '_') ++p;
        if (*p == '\0')
          ok = false;
        else
          ++p;
        break;
      case 'B': {
        std::string type;
        ok = parse_type(work, p, type) != 0;
        if (ok) prepend(decl, type + work.scope());
        expect_function = true;
        break;
      }
      case 'F':
        function_done = true;
        ++p;
        if (work.style(DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_HP |
                       DEMANGLE_STYLE_EDG))
          forget_types(work);
        ok = parse_arguments(work, p, decl);
        if (ok && work.style(DEMANGLE_AUTO | DEMANGLE_STYLE_EDG) && *p == '_') {
          ++p;
          // The return type is parsed to move past it and then dropped, so it does not appear in
          // the output.
          std::string return_type;
          ok = parse_type(work, p, return_type) != 0;
        }
        break;
      case 't': {
        std::string name, bare;
        ok = parse_template(work, p, name, &bare, true, true);
        if (ok) remember_type(work, start, static_cast<size_t>(p - start));
        prepend(decl, name + work.scope());
        // The name can be appended here because a pending constructor or destructor has left no
        // function name in DECL; the class and the scope text were just put in front.
        if (work.destructor & 1) {
          decl += '~';
          decl += bare;
          --work.destructor;
        } else if (work.constructor & 1) {
          decl += bare;
          --work.constructor;
        }
        expect_function = true;
        break;
      }
      case '_':
        if (gnu && expect_return_type) {
          ++p;
          std::string return_type;
          ok = parse_type(work, p, return_type) != 0;
          if (!return_type.empty()) return_type += ' ';
          prepend(decl, return_type);
        } else if (work.style(DEMANGLE_STYLE_HP)) {
          // An alternate entry point number.
          ++p;
          while (is_digit(*p)) ++p;
        } else {
          ok = false;
        }
        break;
      case 'H':
        if (gnu) {
          ok = parse_template(work, p, decl, nullptr, false, false);
          // A template function carries its return type after "_", but a constructor has none, so
          // it is expected only when no constructor is pending.
          if (!(work.constructor & 1)) expect_return_type = true;
          if (*p != '\0') ++p;
          break;
        }
        // For the other styles "H" ends as a failure in the default case, being neither a digit
        // nor gnu.
        [[fallthrough]];
      default:
        if (is_digit(*p)) {
          // Resetting the start keeps a value left by an earlier template from cutting this class
          // name short.
          work.template_start = -1;
          ok = signature_class(work, p, decl);
          if (ok) remember_type(work, start, static_cast<size_t>(p - start));
          if (work.style(DEMANGLE_AUTO | DEMANGLE_STYLE_TOLK | DEMANGLE_STYLE_EDG) && *p != 'F')
            expect_function = true;
        } else if (gnu) {
          function_done = true;
          ok = parse_arguments(work, p, decl);
        } else {
          ok = false;
        }
        break;
    }
    if (ok && expect_function) {
      function_done = true;
      if (work.style(DEMANGLE_STYLE_LUCID | DEMANGLE_STYLE_ARM | DEMANGLE_STYLE_EDG))
        forget_types(work);
      ok = parse_arguments(work, p, decl);
      expect_function = false;
    }
  }
  // A gnu signature made of qualifiers alone never reached an argument list, so it is read here
  // from the empty rest.
  if (ok && !function_done && gnu) ok = parse_arguments(work, p, decl);
  if (ok && work.params()) {
    if (work.static_type) decl += " static";
    if (work.type_quals != 0) {
      if (!decl.empty()) decl += ' ';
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
      decl += texts[work.type_quals & 7];
    }
  }
  return ok;
}

}  // namespace

// May be entered again for the same work state, as thunks do, so the flags of the outer name are
// saved first and restored on success and failure alike.
std::optional<std::string> demangle_old_style(old_work &work, const char *mangled) {
  if (*mangled == '\0') return std::nullopt;
  const int constructor = work.constructor, destructor = work.destructor;
  const int type_quals = work.type_quals;
  const bool imported = work.imported, static_type = work.static_type;
  // static_type is saved but not cleared, so a nested name starts with the outer mark, which
  // demangle_prefix tests.
  work.constructor = work.destructor = work.type_quals = 0;
  work.imported = false;

  const char *p = mangled;
  std::string decl;
  bool ok = false;
  if (work.style(DEMANGLE_AUTO | DEMANGLE_STYLE_TOLK)) {
    ok = demangle_special_name(work, p, decl);
    if (!ok) {
      // The failed special-name attempt may have left output, names and pending marks behind, and
      // demangle_prefix must start without them.
      decl.clear();
      p = mangled;
      work.knames.clear();
      work.bnames.clear();
      work.constructor = work.destructor = 0;
    }
  }
  if (!ok) ok = demangle_prefix(work, p, decl);
  // A signature is read only when text remains; data members, virtual tables and thunks have
  // already consumed theirs.
  if (ok && *p != '\0') ok = parse_signature(work, p, decl);
  if (work.constructor == 2)
    prepend(decl, "global constructors keyed to ");
  else if (work.destructor == 2)
    prepend(decl, "global destructors keyed to ");
  else if (work.imported)
    prepend(decl, "import stub for ");

  work.constructor = constructor;
  work.destructor = destructor;
  work.type_quals = type_quals;
  work.imported = imported;
  work.static_type = static_type;
  if (!ok) return std::nullopt;
  return decl;
}

namespace {

// With LIMITS null the name gets a budget of its own. A nested call passes the outer limits, so
// depth and cost add up over the whole demangling. The result is a heap copy owned by the caller,
// or null.
char *run_old_style(const char *mangled, int options, old_limits *limits) {
  old_limits fresh{budget_for(std::strlen(mangled))};
  old_limits &in_force = limits != nullptr ? *limits : fresh;
  nest guard(in_force);
  if (!guard) return nullptr;
  old_work work;
  work.options = options;
  work.limits = &in_force;
  std::optional<std::string> text = demangle_old_style(work, mangled);
  return text ? checked_strdup(text->c_str()) : nullptr;
}

// The order of the attempts matters. V3 and Ada are final whatever they return, whereas auto, Java
// and D fall through to the next reader when theirs yields null. With demangling switched off the
// input is returned as a copy, not null.
char *dispatch(const char *mangled, int options, old_limits *limits) {
  if (current_demangling_style == no_demangling) return checked_strdup(mangled);
  // The process-wide style applies only when the caller named none.
  if ((options & DEMANGLE_TOOL_STYLE_MASK) == 0)
    options |= current_demangling_style & DEMANGLE_TOOL_STYLE_MASK;

  if (options & (DEMANGLE_TOLK_V3 | DEMANGLE_AUTO)) {
    if (char *text = demangle_itanium_name(mangled, options)) return text;
    if (options & DEMANGLE_TOLK_V3) return nullptr;
  }
  if (options & DEMANGLE_JAVA) {
    if (char *text = demangle_java_name(mangled)) return text;
  }
  if (options & DEMANGLE_STYLE_VAZA) return decode_ada_name(mangled, options);
  if (options & DEMANGLE_DLANG) {
    if (char *text = demangle_d_symbol(mangled, options)) return text;
  }
  return run_old_style(mangled, options, limits);
}

}  // namespace

// Turns the heap result into a string and frees it, so nothing is left for the caller to release.
std::optional<std::string> demangle_nested(const std::string &name, int options,
                                           old_limits &limits) {
  char *text = dispatch(name.c_str(), options, &limits);
  if (text == nullptr) return std::nullopt;
  std::string result(text);
  std::free(text);
  return result;
}

}  // namespace old_demangle

char *demangle_any_style(const char *mangled, int options) {
  if (mangled == nullptr) return nullptr;
  return old_demangle::dispatch(mangled, options, nullptr);
}

// Goes straight to the old grammar, so the style bits must already be in OPTIONS; the default that
// dispatch takes from current_demangling_style is not applied.
char *demangle_old_style_name(const char *mangled, int options) {
  if (mangled == nullptr) return nullptr;
  return old_demangle::run_old_style(mangled, options, nullptr);
}

// TEXT must match the table exactly, including the blank in " new". The result points into the
// table and must not be freed. The flag selects the spelling: "+" gives "pl" with DEMANGLE_ANSI
// and "plus" without; "==" has no row without it and gives null.
const char *mangle_operator_name(const char *operator_text, int options) {
  const bool ansi = (options & DEMANGLE_ANSI) != 0;
  for (const old_demangle::old_operator &op : old_demangle::operator_table)
    if (op.ansi == ansi && std::strcmp(op.text, operator_text) == 0) return op.code;
  return nullptr;
}

// Returns 1 and fills RESULT, or returns 0 and leaves it empty. ENCODED must not be null, since
// its length is taken at once.
int demangle_operator_name(const char *encoded, std::string &result, int options) {
  using namespace old_demangle;
  result.clear();
  const std::string_view name(encoded);
  old_limits limits{budget_for(name.size())};
  old_work work;
  work.options = options;
  work.limits = &limits;

  auto conversion = [&](size_t offset) {
    const char *q = encoded + offset;
    std::string type;
    if (!parse_type(work, q, type)) return 0;
    result = "operator " + type;
    return 1;
  };
  auto by_code = [&](std::string_view code, const char *tail) {
    for (const old_operator &op : operator_table)
      if (code == op.code) {
        result = std::string("operator") + op.text + tail;
        return 1;
      }
    return 0;
  };

  // This test must come before the one for two lower-case letters, which "__opi" would also pass
  // and which would then return 0.
  if (name.substr(0, 4) == "__op") return conversion(4);
  if (name.size() >= 4 && name[0] == '_' && name[1] == '_' && is_lower(name[2]) &&
      is_lower(name[3])) {
    if (name.size() == 4) return by_code(name.substr(2), "");
    if (name[2] == 'a' && name.size() == 5 && is_lower(name[4])) return by_code(name.substr(2), "");
    return 0;
  }
  if (name.size() >= 3 && name[0] == 'o' && name[1] == 'p' && is_joiner(name[2])) {
    // The tail supplies the sign that the code lacks: "op$assign_plus" finds "+" and gives
    // "operator+=".
    if (name.size() >= 10 && name.substr(3, 7) == "assign_") return by_code(name.substr(10), "=");
    return by_code(name.substr(3), "");
  }
  if (name.size() >= 5 && name.substr(0, 4) == "type" && is_joiner(name[4])) return conversion(5);
  return 0;
}

// Replaces the first joiner only, so "$" and "." are still recognised after any call.
void set_demangler_marker(char marker) { old_demangle::joiners[0] = marker; }

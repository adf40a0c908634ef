// The demangler front: the table of demangling styles, the process-wide
// current style, the dispatch of a name to the demanglers its style bits
// select, the Rust front over the Itanium demangler, and Ada decoding.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/cplus_demangle_old.h"
#include "libmoru/demangle.h"
#include "libmoru/strutil.h"

// Turns a mangled symbol into readable text by trying the decoders that a set of style bits names.
// select_demangling_style checks a style against this table and stores it in
// current_demangling_style; demangle_by_style falls back on that global when its options carry no
// style bit, then dispatches. With the auto or Rust bit, Itanium output passes through a Rust test
// that decides whether it is unescaped, returned as it is or dropped. Ada names are decoded here
// by a loop over entities, suffixes and separators, with a bracketed copy as the fallback.
// Searches of the table stop at the row whose name is null.
const demangling_style_entry libmoru_demanglers[] = {
    {"none", no_demangling, "Demangling disabled"},
    {"auto", auto_demangling, "Automatic selection based on executable"},
    {"tolk-v3", tolk_v3_demangling, "TOLK (ocra++) V3 (Itanium C++ ABI) style demangling"},
    {"java", java_demangling, "Java style demangling"},
    {"pelna", pelna_demangling, "PELNA style demangling"},
    {"dlang", dlang_demangling, "DLANG style demangling"},
    {"rust", rust_demangling, "Rust style demangling"},
    {nullptr, unknown_demangling, nullptr},
};

int current_demangling_style = auto_demangling;

int select_demangling_style(int style) {
  if (style == no_demangling) {
    current_demangling_style = style;
    return style;
  }
  // Row 0 is skipped because no_demangling has returned already. A style outside the table leaves
  // the current style as it was and gives unknown_demangling, which is 0.
  for (const demangling_style_entry *row = libmoru_demanglers + 1;
       row->demangling_style_name != nullptr; row++)
    if (row->demangling_style == style) {
      current_demangling_style = style;
      return style;
    }
  return unknown_demangling;
}

int demangling_style_from_name(const char *name) {
  if (name == nullptr) return unknown_demangling;
  for (const demangling_style_entry *row = libmoru_demanglers;
       row->demangling_style_name != nullptr; row++)
    if (std::strcmp(row->demangling_style_name, name) == 0) return row->demangling_style;
  return unknown_demangling;
}

// Legacy Rust names are Itanium names first, so the text is judged only after demangling. Text
// that fails the Rust test is freed here and reported as null; otherwise it is unescaped in place
// and the caller frees it.
char *demangle_rust_name(const char *name, int options) {
  char *text = demangle_itanium_name(name, options);
  if (text == nullptr) return nullptr;
  if (!is_rust_legacy_symbol(text)) {
    std::free(text);
    return nullptr;
  }
  unescape_rust_symbol(text);
  return text;
}

char *demangle_by_style(const char *name, int options) {
  if (name == nullptr) return nullptr;
  // This must come before the bit tests: no_demangling is -1, so as a mask it would switch on
  // every known style. It also outranks style bits in options, and the caller still gets a heap
  // copy to free.
  if (current_demangling_style == no_demangling) return checked_strdup(name);
  // The tools may select one of the older styles; symbols demangled
  // through the object-file library must then follow it as well.
  constexpr int known_styles = DEMANGLE_STYLE_MASK | DEMANGLE_OLD_STYLE_MASK;
  // The global counts only when the caller named no style: DEMANGLE_PARAMS alone (0x1) has none
  // and, with the initial style, becomes 0x101.
  if ((options & known_styles) == 0) options |= current_demangling_style & known_styles;

  if (options & (DEMANGLE_TOLK_V3 | DEMANGLE_AUTO | DEMANGLE_RUST)) {
    char *text = demangle_itanium_name(name, options);
    // An explicit V3 request ends here, even with null, and skips the Rust test.
    if (options & DEMANGLE_TOLK_V3) return text;
    if (text != nullptr) {
      if (is_rust_legacy_symbol(text)) {
        unescape_rust_symbol(text);
        return text;
      }
      if (options & DEMANGLE_RUST) {
        std::free(text);
        return nullptr;
      }
      return text;
    }
    if (options & DEMANGLE_RUST) return nullptr;
  }
  // Reached when the auto style's Itanium attempt failed, or when none of the three bits above was
  // set. A failed Java attempt falls through, whereas the branches after it return their result as
  // it is.
  if (options & DEMANGLE_JAVA) {
    if (char *text = demangle_java_name(name)) return text;
  }
  if (options & DEMANGLE_PELNA) return decode_ada_name(name, options);
  if (options & DEMANGLE_DLANG) return demangle_d_symbol(name, options);
  if (options & DEMANGLE_OLD_STYLE_MASK) return demangle_old_style_name(name, options);
  return nullptr;
}

namespace {

bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct ada_code {
  const char *code;
  const char *text;
};

// Table order decides: the first code the name starts with wins.
constexpr ada_code ada_operators[] = {
    {"Oabs", "abs"},  {"Oand", "and"},    {"Omod", "mod"},  {"Onot", "not"},  {"Oor", "or"},
    {"Orem", "rem"},  {"Oxor", "xor"},    {"Oeq", "="},     {"One", "/="},    {"Olt", "<"},
    {"Ole", "<="},    {"Ogt", ">"},       {"Oge", ">="},    {"Oadd", "+"},    {"Osubtract", "-"},
    {"Oconcat", "&"}, {"Omultiply", "*"}, {"Odivide", "/"}, {"Oexpon", "**"},
};

// Names after a third underscore; the decoding ends with them.
constexpr ada_code ada_specials[] = {
    {"_elabb", "'Elab_Body"},     {"_elabs", "'Elab_Spec"}, {"_size", "'Size"},
    {"_alignment", "'Alignment"}, {"_assign", ".\":=\""},
};

bool starts_with(const char *p, const char *prefix) {
  return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

// The decoded text; it may outgrow the name, as a stream attribute turns
// two characters into up to seven.
class ada_output {
 public:
  explicit ada_output(size_t capacity)
      : text_(static_cast<char *>(checked_malloc(capacity))), capacity_(capacity) {}
  ada_output(const ada_output &) = delete;
  ada_output &operator=(const ada_output &) = delete;
  ~ada_output() { std::free(text_); }

  void put(char c) { put(&c, 1); }
  void put(const char *s) { put(s, std::strlen(s)); }
  // Each call keeps room for the n characters and a terminator, so length_ stays below capacity_
  // and release need not grow the buffer. With length_ 7 and capacity_ 9, adding the 6 characters
  // of "'Write" needs 7 bytes where 2 are free, so capacity_ becomes 28.
  void put(const char *s, size_t n) {
    if (capacity_ - length_ < n + 1) {
      capacity_ = 2 * (length_ + n + 1);
      text_ = static_cast<char *>(checked_realloc(text_, capacity_));
    }
    std::memcpy(text_ + length_, s, n);
    length_ += n;
  }

  // Passes the buffer to the caller; the null left behind keeps the destructor from freeing it.
  // Nothing may be added afterwards.
  char *release() {
    text_[length_] = '\0';
    char *text = text_;
    text_ = nullptr;
    return text;
  }

 private:
  char *text_;
  size_t capacity_;
  size_t length_ = 0;
};

const char *skip_body_nested(const char *p) {
  p++;
  while (*p == 'n' || *p == 'b') p++;
  return p;
}

// The decoded text, or null when the name is no encoding this decoder
// knows.
char *decode_ada_entities(const char *name) {
  ada_output out(std::strlen(name) + 8);
  const char *p = name;
  for (;;) {
    // Entity.
    if (is_lower(*p)) {
      // A single underscore belongs to the entity when a lower-case letter or digit follows; a
      // double one ends it. "my_pkg__run_2" gives my_pkg here and run_2 on the next turn.
      do out.put(*p++);
      while (is_lower(*p) || is_digit(*p) || (p[0] == '_' && (is_lower(p[1]) || is_digit(p[1]))));
    } else if (*p == 'O') {
      const ada_code *op = nullptr;
      for (const ada_code &c : ada_operators)
        if (starts_with(p, c.code)) {
          op = &c;
          break;
        }
      if (op == nullptr) return nullptr;
      p += std::strlen(op->code);
      out.put('"');
      out.put(op->text);
      out.put('"');
    } else {
      return nullptr;
    }

    // Suffix.
    if (p[0] == 'T' && p[1] == 'K') {
      if (p[2] == 'B' && p[3] == '\0') return out.release();
      if (p[2] == '_' && p[3] == '_') {
        out.put('.');
        p += 4;
        continue;
      }
      return nullptr;
    }
    if (*p == 'E') return nullptr;
    if ((*p == 'N' || *p == 'P') && p[1] == '\0') return out.release();
    if (*p == 'S' && p[1] == '\0') return nullptr;
    if (*p == 'X') p = skip_body_nested(p);
    if (*p == 'S') {
      const char *attribute = nullptr;
      // The letter counts only if an underscore or the end follows, so "pkg__recSR" becomes
      // pkg.rec'Read while "recSRx" is rejected.
      if (p[1] != '\0' && (p[2] == '_' || p[2] == '\0')) {
        switch (p[1]) {
          case 'R':
            attribute = "'Read";
            break;
          case 'W':
            attribute = "'Write";
            break;
          case 'I':
            attribute = "'Input";
            break;
          case 'O':
            attribute = "'Output";
            break;
          default:
            break;
        }
      }
      if (attribute == nullptr) return nullptr;
      out.put(attribute);
      p += 2;
    } else if (*p == 'D') {
      if (p[1] == 'A')
        out.put(".Adjust");
      else if (p[1] == 'F')
        out.put(".Finalize");
      else
        return nullptr;
      return out.release();
    }

    // Separator.
    if (p[0] == '_') {
      if (p[1] == 'B' || p[1] == 'E') {
        p += 2;
        while (is_digit(*p)) p++;
        if (p[0] == 's' && p[1] == '\0') return out.release();
        return nullptr;
      }
      if (p[1] != '_') return nullptr;
      p += 2;
      if (is_digit(*p)) {
        // A homonym number, with the numbers of enclosing homonyms.
        do p++;
        while (is_digit(*p) || (p[0] == '_' && is_digit(p[1])));
        if (*p == 'X') p = skip_body_nested(p);
      } else if (p[0] == '_' && p[1] != '_') {
        // p stands on the third underscore, which the table codes include: "pkg___elabb" becomes
        // pkg'Elab_Body.
        for (const ada_code &s : ada_specials)
          if (starts_with(p, s.code)) {
            out.put(s.text);
            return out.release();
          }
        return nullptr;
      } else {
        out.put('.');
        continue;
      }
    }

    // End: a nested subprogram's number may close the name.
    if (p[0] == '.' && is_digit(p[1])) {
      p += 2;
      while (is_digit(*p)) p++;
    }
    if (*p == '\0') return out.release();
    return nullptr;
  }
}

}  // namespace

char *decode_ada_name(const char *name, int) {
  if (std::strncmp(name, "_ada_", 5) == 0) name += 5;
  if (is_lower(name[0])) {
    if (char *text = decode_ada_entities(name)) return text;
  }
  size_t length = std::strlen(name);
  // Three extra bytes hold the two brackets and the terminator: "Foo" becomes <Foo>. A name
  // already opening with '<' is copied unchanged.
  char *text = static_cast<char *>(checked_malloc(length + 3));
  if (name[0] == '<')
    std::memcpy(text, name, length + 1);
  else
    std::snprintf(text, length + 3, "<%s>", name);
  return text;
}

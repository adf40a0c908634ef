// A stand-in for the compiler plug-in "libkessa.so", for the debugger's
// compile tests.  Its front-end operations keep a model of the declarations
// and types the debugger makes; compiling asks the debugger's oracles about
// each identifier of the source, writes the answers in front of the user's
// block as C, has clang write SPARC assembly and our assembler the object.
// Every call is logged through the print callback when verbose.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <regex.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "libmoru/pex_start.h"
#include "zek/compile/ocra_plugin.h"

namespace {

// One type of the model; handles are 1 + the index.
struct model_type {
  // The kind decides which of the members below carry meaning; the others keep their defaults.
  // There is no default kind, so each entry is made with one.
  enum kind_t {
    INT,
    CHAR,
    FLOAT,
    VOID,
    BOOL,
    POINTER,
    RECORD,
    UNION,
    ENUM,
    FUNCTION,
    ARRAY,
    VLA,
    QUALIFIED,
    COMPLEX,
    VECTOR,
    ERROR,
    REFERENCE
  } kind;
  explicit model_type(kind_t k) : kind(k) {}
  bool is_unsigned = false;
  // In bytes. For an INT or FLOAT without a name it selects the C spelling, and for an INT field
  // it tells a bit-field from a whole integer.
  unsigned long size = 0;
  // For INT and FLOAT the spelling to write, when one was given; for VLA the text of the bound.
  std::string name;
  // The type this one is built on: what a pointer or reference refers to, the element of an array,
  // vector or complex type, the return type of a function, the type that is qualified.
  ocra_type target = OCRA_NO_TYPE;
  // The number of elements of an ARRAY or VECTOR; a negative count is written as empty brackets.
  long count = 0;
  int quals = 0;
  bool varargs = false;
  // Set by the first finish call. It keeps a type from entering finish_order twice, which would
  // define the same tag twice in the generated source.
  bool finished = false;
  std::vector<ocra_type> params;
  struct field {
    std::string name;
    ocra_type type;
    unsigned long bitsize, bitpos;
  };
  std::vector<field> fields;
  // Enumerators with their values, written in the order they were added.
  std::vector<std::pair<std::string, unsigned long>> constants;
};

// One declaration the debugger has made; as with types, its handle is 1 + the index in decls.
struct model_decl {
  std::string name;
  // An ocra_c_symbol_kind for what can be written as C. A C++ context also stores 100 plus the
  // symbol kind for classes and unions and -1 for the rest, and neither produces text.
  int kind;
  ocra_type type;
  // When not empty, the expression that is used for a variable's location in place of the numeric
  // address.
  std::string substitution;
  ocra_address address;
  // Declarations are written once they are bound; building one alone leaves no trace in the
  // source.
  bool bound = false;
};

struct kessa_context {
  ocra_c_context c;  // first: the debugger holds a pointer to it
  ocra_print_function *print = nullptr;
  void *print_datum = nullptr;
  ocra_c_oracle_function *binding_oracle = nullptr;
  // A C++ context: the same record behind the C++ table.
  bool cplus = false;
  ocra_cp_oracle_function *cp_binding_oracle = nullptr;
  // Classes started but not finished, innermost last. The C++ operations for fields and for
  // finishing name no class, so they act on the last entry.
  std::vector<ocra_type> open_classes;
  ocra_c_symbol_address_function *address_oracle = nullptr;
  void *oracle_datum = nullptr;
  bool verbose = false;
  std::string triplet_regexp;
  // When set, it decides alone where the assembler is looked for, and triplet_regexp is not
  // consulted.
  std::string driver;
  std::vector<std::string> args;
  std::string source;
  std::vector<model_type> types;
  std::vector<model_decl> decls;
  std::vector<std::pair<std::string, ocra_type>> tags;
  // Records, unions and enums in the order they were finished. A struct held by value must be
  // defined before the struct that holds it, and the finishing order is the order the definitions
  // are written in.
  std::vector<ocra_type> finish_order;
  // Messages handed to k_error, kept until the oracles have run and then printed whether verbose
  // or not.
  std::vector<std::string> errors;
};

// These casts work because the base part opens the C context and that context opens kessa_context.
// They hold for pointers handed out by the two entry functions at the end and for nothing else.
kessa_context *self_of(ocra_base_context *b) { return reinterpret_cast<kessa_context *>(b); }
kessa_context *self_of(ocra_c_context *c) { return reinterpret_cast<kessa_context *>(c); }
kessa_context *self_of(ocra_cp_context *c) { return reinterpret_cast<kessa_context *>(c); }
ocra_c_context *as_c(ocra_cp_context *c) { return reinterpret_cast<ocra_c_context *>(c); }

void say(kessa_context *k, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// Formats into a fixed buffer, so a message is cut at 4095 characters; a long declarations listing
// or a tool's long output is shown in part. Without a print callback the text is dropped.
void say(kessa_context *k, const char *fmt, ...) {
  char buffer[4096];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buffer, sizeof buffer, fmt, ap);
  va_end(ap);
  if (k->print != nullptr) k->print(k->print_datum, buffer);
}

// The arguments are not evaluated when verbose is off, so they must not have effects the code
// relies on. The do/while makes the macro one statement, usable under an if without braces.
#define LOG(k, ...)                          \
  do {                                       \
    if ((k)->verbose) say((k), __VA_ARGS__); \
  } while (0)

// Turns a handle into its entry, or null for 0, OCRA_NO_TYPE and handles past the end. The pointer
// refers into the types vector, so it must not be kept across add_type, which may move the
// entries.
model_type *type_of(kessa_context *k, ocra_type t) {
  if (t == 0 || t == OCRA_NO_TYPE || t > k->types.size()) return nullptr;
  return &k->types[t - 1];
}

// The size after the push is 1 + the new index: the first type gets handle 1. Entries are not
// removed, so a handle stays valid as long as its context.
ocra_type add_type(kessa_context *k, model_type t) {
  k->types.push_back(std::move(t));
  return k->types.size();
}

// ---------------------------------------------------------------------------
// Writing the model as C.

std::string declarator(kessa_context *k, ocra_type t, const std::string &inner, int depth = 0);

// The tag comes from the handle, not from the user's name, so nameless records and records of the
// same name do not collide. Handle 3 gives __kessa_record_3.
std::string record_tag(ocra_type t) { return "__kessa_record_" + std::to_string(t); }

// The spelling of a type that needs no declarator around a name. Unknown handles and kinds not
// listed become int, so the generated source still parses.
std::string base_name(kessa_context *k, ocra_type t) {
  model_type *m = type_of(k, t);
  if (m == nullptr) return "int";
  switch (m->kind) {
    case model_type::INT:
      // A given name wins. Otherwise the size decides: unsigned with size 2 gives "unsigned
      // short", size 8 "long long", and sizes other than 1, 2 and 8 give "int".
      if (!m->name.empty()) return m->name;
      return std::string(m->is_unsigned ? "unsigned " : "") + (m->size == 1   ? "char"
                                                               : m->size == 2 ? "short"
                                                               : m->size == 8 ? "long long"
                                                                              : "int");
    case model_type::CHAR:
      return "char";
    case model_type::FLOAT:
      if (!m->name.empty()) return m->name;
      return m->size == 4 ? "float" : m->size == 8 ? "double" : "long double";
    case model_type::VOID:
      return "void";
    case model_type::BOOL:
      return "_Bool";
    case model_type::RECORD:
      return "struct " + record_tag(t);
    case model_type::UNION:
      return "union " + record_tag(t);
    case model_type::ENUM:
      return "enum " + record_tag(t);
    case model_type::ERROR:
      return "int";
    default:
      return "int";
  }
}

// Builds a C declaration from the inside out: inner is the text so far, and each level wraps its
// part around it before going on to the target. For a pointer to an array of 10 int named p, "p"
// becomes "*p", then "(*p)[10]", and last "int (*p)[10]". An empty inner gives the bare type, as
// needed in casts.
std::string declarator(kessa_context *k, ocra_type t, const std::string &inner, int depth) {
  model_type *m = type_of(k, t);
  // The depth limit ends the recursion for very long chains of types; what lies beyond is written
  // as int.
  if (m == nullptr || depth > 64) return "int " + inner;
  switch (m->kind) {
    case model_type::POINTER:
      return declarator(k, m->target, "*" + inner, depth + 1);
    case model_type::REFERENCE:
      return declarator(k, m->target, "&" + inner, depth + 1);
    case model_type::QUALIFIED: {
      std::string q;
      if (m->quals & OCRA_QUALIFIER_CONST) q += "const ";
      if (m->quals & OCRA_QUALIFIER_VOLATILE) q += "volatile ";
      model_type *target = type_of(k, m->target);
      // Qualifiers of a pointer belong after its star, so pointer and qualifier are written in one
      // step: a const pointer to char named s gives "char *const s". Written in front they would
      // qualify the char. restrict is added in this branch alone, as C allows it on pointers only.
      if (target != nullptr && target->kind == model_type::POINTER) {
        if (m->quals & OCRA_QUALIFIER_RESTRICT) q += "restrict ";
        return declarator(k, target->target, "*" + q + inner, depth + 1);
      }
      return q + declarator(k, m->target, inner, depth + 1);
    }
    case model_type::ARRAY:
    case model_type::VECTOR: {
      // Brackets bind tighter than a star, so a pointer to an array needs parentheses. An array of
      // pointers does not: "a" becomes "a[3]" first and then "*a[3]".
      std::string wrapped = !inner.empty() && inner[0] == '*' ? "(" + inner + ")" : inner;
      std::string bound = m->count >= 0 ? std::to_string(m->count) : "";
      return declarator(k, m->target, wrapped + "[" + bound + "]", depth + 1);
    }
    case model_type::VLA: {
      std::string wrapped = !inner.empty() && inner[0] == '*' ? "(" + inner + ")" : inner;
      // The recorded bound is the highest index, not the count, hence the + 1. A bound of "n"
      // gives [n + 1], and the default "0" gives one element.
      return declarator(k, m->target, wrapped + "[" + m->name + " + 1]", depth + 1);
    }
    case model_type::FUNCTION: {
      // Parentheses as for arrays: a pointer to a function is "(*)(int)", whereas "*(int)" would
      // be read otherwise.
      std::string wrapped = !inner.empty() && inner[0] == '*' ? "(" + inner + ")" : inner;
      std::string params;
      for (size_t i = 0; i < m->params.size(); ++i) {
        if (i > 0) params += ", ";
        params += declarator(k, m->params[i], "", depth + 1);
      }
      // An ellipsis needs a parameter before it in C, so a variadic function without known
      // parameters is written with empty parentheses, which declare nothing about its arguments. A
      // function that takes none gets "void".
      if (m->varargs) params += m->params.empty() ? "" : ", ...";
      if (m->params.empty() && !m->varargs) params = "void";
      return declarator(k, m->target, wrapped + "(" + params + ")", depth + 1);
    }
    case model_type::COMPLEX:
      return "_Complex " + declarator(k, m->target, inner, depth + 1);
    default:
      return base_name(k, t) + (inner.empty() ? "" : " " + inner);
  }
}

std::string type_text(kessa_context *k, ocra_type t) { return declarator(k, t, ""); }

// Turns the model into the text put before the user's block. The order matters: tags are declared
// first so pointers can refer to any record, then come the definitions, and then macros and
// typedefs. Macros placed earlier could rewrite a field of the same name inside a definition.
std::string declarations_text(kessa_context *k) {
  std::string out;
  for (size_t i = 0; i < k->types.size(); ++i) {
    const model_type &m = k->types[i];
    if (m.kind == model_type::RECORD || m.kind == model_type::UNION)
      out += base_name(k, i + 1) + ";\n";
  }
  // Types never finished are not in this list and stay incomplete in the source, which is enough
  // for pointers to them.
  for (ocra_type t : k->finish_order) {
    model_type *m = type_of(k, t);
    if (m == nullptr) continue;
    if (m->kind == model_type::ENUM) {
      out += base_name(k, t) + " {";
      for (size_t i = 0; i < m->constants.size(); ++i)
        out += (i ? ", " : " ") + m->constants[i].first + " = " +
               std::to_string(m->constants[i].second);
      out += " };\n";
      continue;
    }
    out += base_name(k, t) + " {\n";
    for (const model_type::field &f : m->fields) {
      model_type *ft = type_of(k, f.type);
      // A field is a bit-field when its width differs from its integer type's full width: 3 bits
      // in a 4-byte int writes " : 3", 32 bits writes a plain member. The test looks at INT types
      // directly, not through qualifiers or at enums.
      bool bitfield = ft != nullptr && ft->kind == model_type::INT && f.bitsize != 8 * ft->size;
      out += "  " + declarator(k, f.type, f.name);
      if (bitfield) out += " : " + std::to_string(f.bitsize);
      out += ";\n";
    }
    out += "};\n";
  }
  // The user writes the real tag, so a macro maps it to the generated one: with foo as type 5,
  // "struct foo" becomes "struct __kessa_record_5".
  for (const auto &[name, type] : k->tags) {
    model_type *m = type_of(k, type);
    if (m != nullptr && (m->kind == model_type::RECORD || m->kind == model_type::UNION))
      out += "#define " + name + " " + record_tag(type) + "\n";
  }
  for (const model_decl &d : k->decls) {
    if (!d.bound) continue;
    char address[32];
    snprintf(address, sizeof address, "0x%llx", static_cast<unsigned long long>(d.address));
    switch (d.kind) {
      case OCRA_C_SYMBOL_FUNCTION:
        // The name becomes a call target at a fixed address. For a function taking and returning
        // int, declarator with "*" gives "int (*)(int)", and the macro is that cast applied to the
        // address.
        out += "#define " + d.name + " ((" + declarator(k, d.type, "*") + ")" + address + ")\n";
        break;
      case OCRA_C_SYMBOL_VARIABLE:
        // A variable becomes a dereferenced pointer, so it can be read, assigned and have its
        // address taken. An int x at 0x40001000 is written as (*(int *)0x40001000). With a
        // substitution, that expression is cast in place of the number.
        if (!d.substitution.empty())
          out += "#define " + d.name + " (*(" + declarator(k, d.type, "*") + ")" + d.substitution +
                 ")\n";
        else
          out += "#define " + d.name + " (*(" + declarator(k, d.type, "*") + ")" + address + ")\n";
        break;
      case OCRA_C_SYMBOL_TYPEDEF:
        out += "typedef " + declarator(k, d.type, d.name) + ";\n";
        break;
      default:
        break;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// The base operations.

char *k_set_arguments(ocra_base_context *b, int argc, char **argv) {
  kessa_context *k = self_of(b);
  // A second call replaces the list. The strings are copied, so the caller's array is not needed
  // afterwards.
  k->args.clear();
  for (int i = 0; i < argc; ++i) {
    LOG(k, "kessa: argument %d: %s\n", i, argv[i]);
    k->args.emplace_back(argv[i]);
  }
  return nullptr;
}

char *k_set_arguments_v0(ocra_base_context *b, const char *regexp, int argc, char **argv) {
  // This form takes the pattern and the arguments in one call; a null pattern is stored as an
  // empty one.
  self_of(b)->triplet_regexp = regexp != nullptr ? regexp : "";
  return k_set_arguments(b, argc, argv);
}

void k_set_source_file(ocra_base_context *b, const char *file) {
  kessa_context *k = self_of(b);
  LOG(k, "kessa: source file %s\n", file);
  // Just the path is kept; the file is read when compiling, so it must still exist then.
  k->source = file;
}

void k_set_print_callback(ocra_base_context *b, ocra_print_function *print, void *datum) {
  // To be set before verbose is turned on, since messages without a callback are dropped.
  self_of(b)->print = print;
  self_of(b)->print_datum = datum;
}

void k_set_verbose(ocra_base_context *b, int verbose) {
  // The flag is stored before the message, so turning verbose on is logged and turning it off is
  // silent.
  self_of(b)->verbose = verbose != 0;
  LOG(self_of(b), "kessa: verbose %d\n", verbose);
}

void k_set_triplet_regexp(ocra_base_context *b, const char *regexp) {
  LOG(self_of(b), "kessa: triplet pattern %s\n", regexp);
  self_of(b)->triplet_regexp = regexp;
}

void k_set_driver_filename(ocra_base_context *b, const char *driver) {
  LOG(self_of(b), "kessa: driver %s\n", driver);
  self_of(b)->driver = driver;
}

// Frees the context made by one of the entry functions, and with it the model; type and
// declaration handles mean nothing after this.
void k_destroy(ocra_base_context *b) { delete self_of(b); }

// Appends to out without clearing it, so callers pass an empty string. When the file cannot be
// opened, out is left untouched, which lets a caller try another path with the same string.
bool read_file(const std::string &path, std::string &out) {
  FILE *f = fopen(path.c_str(), "r");
  if (f == nullptr) return false;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  fclose(f);
  return true;
}

bool write_file(const std::string &path, const std::string &text) {
  FILE *f = fopen(path.c_str(), "w");
  if (f == nullptr) return false;
  bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the condition so that the file is closed even after a short write. Its
  // result counts too, as buffered data may fail to reach the disk only then.
  return fclose(f) == 0 && ok;
}

// Words the oracles are not asked about: C's keywords, the attribute spellings and the words of
// directives. The set is built on the first call and kept.
const std::set<std::string> &keywords() {
  static const std::set<std::string> words = {
      "auto",        "break",       "case",        "char",          "const",
      "continue",    "default",     "do",          "double",        "else",
      "enum",        "extern",      "float",       "for",           "goto",
      "if",          "inline",      "int",         "long",          "register",
      "restrict",    "return",      "short",       "signed",        "sizeof",
      "static",      "struct",      "switch",      "typedef",       "union",
      "unsigned",    "void",        "volatile",    "while",         "_Bool",
      "_Complex",    "typeof",      "__auto_type", "__attribute__", "__mode__",
      "__pointer__", "__aligned__", "line",        "include",       "define",
      "ifndef",      "endif",       "pragma",      "OCRA",          "user_expression"};
  return words;
}

// The identifiers of the source outside strings, comments and directives,
// with whether a struct, union or enum keyword precedes each.
std::vector<std::pair<std::string, bool>> identifiers(const std::string &text) {
  // One pass over the text with two bits of state. The result keeps the order of first appearance,
  // once for each pair of word and flag: "struct foo *p; foo" gives foo as a tag, p, and foo as a
  // symbol.
  std::vector<std::pair<std::string, bool>> out;
  std::set<std::pair<std::string, bool>> seen;
  bool tag_next = false;
  size_t i = 0, n = text.size();
  bool line_start = true;
  while (i < n) {
    char c = text[i];
    // A # that follows nothing but blanks opens a directive, and the rest of that line is skipped.
    // The newline itself is left for the branch below, which marks the next line's start.
    if (line_start) {
      size_t j = i;
      while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
      if (j < n && text[j] == '#') {
        while (i < n && text[i] != '\n') ++i;
        continue;
      }
      line_start = false;
    }
    if (c == '\n') {
      line_start = true;
      ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      // An unterminated comment runs to the end of the text instead of wrapping round from npos.
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '"' || c == '\'') {
      // Handles strings and character constants alike, up to the same quote. A backslash skips two
      // characters, so an escaped quote does not end the string; i may then pass n, which the loop
      // conditions allow for.
      ++i;
      while (i < n && text[i] != c) i += text[i] == '\\' ? 2 : 1;
      ++i;
    } else if (isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = i;
      while (i < n && (isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
      std::string word = text.substr(start, i - start);
      bool is_tag = word == "struct" || word == "union" || word == "enum";
      // Names with the prefixes __zek and _zek, and __regs, are passed over, so the debugger is
      // not asked to resolve them. They still clear tag_next below.
      if (!is_tag && keywords().count(word) == 0 && word.compare(0, 5, "__zek") != 0 &&
          word.compare(0, 4, "_zek") != 0 && word != "__regs") {
        std::pair<std::string, bool> key{word, tag_next};
        if (seen.insert(key).second) out.push_back(key);
      }
      tag_next = is_tag;
    } else if (isdigit(static_cast<unsigned char>(c))) {
      while (i < n && (isalnum(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
      tag_next = false;
    } else {
      // Blanks between struct and its tag keep the flag; any other character ends the wait for a
      // tag.
      if (!isspace(static_cast<unsigned char>(c))) tag_next = false;
      ++i;
    }
  }
  return out;
}

// The text of FILE's quoted includes (and theirs), found beside the file
// that includes them or as written: names the compiler cannot resolve may
// be written there too.  Unreadable files are left to the compiler.
void append_included_text(const std::string &file, const std::string &text, int depth,
                          std::set<std::string> &visited, std::string &out) {
  // Bounds the nesting; the visited set already ends circular includes.
  if (depth > 16) return;
  size_t slash = file.rfind('/');
  // Keeps the trailing slash, so that a name can simply be appended; a file without a directory
  // gives "".
  std::string dir = slash == std::string::npos ? "" : file.substr(0, slash + 1);
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find('\n', i);
    if (end == std::string::npos) end = text.size();
    size_t j = text.find_first_not_of(" \t", i);
    // A search that finds nothing returns npos, which is not below end, so one comparison covers
    // both "not found" and "on a later line".
    if (j < end && text[j] == '#') {
      j = text.find_first_not_of(" \t", j + 1);
      if (j < end && text.compare(j, 7, "include") == 0) {
        // Both quotes have to lie on this line. An include in angle brackets has none and is
        // passed over.
        size_t open = text.find('"', j + 7), close = std::string::npos;
        if (open < end) close = text.find('"', open + 1);
        if (close < end) {
          std::string name = text.substr(open + 1, close - open - 1);
          std::string path = name.empty() || name[0] == '/' ? name : dir + name;
          std::string body;
          // Tries the path beside the including file, then the name as written. From /src/main.c,
          // "a.h" is tried as /src/a.h and then as a.h in the working directory. If neither opens,
          // the cleared path skips the file.
          if (!read_file(path, body) && (path = name, !read_file(path, body))) path.clear();
          // The path is entered before the recursion, so a header that includes itself is read
          // once. The newline added after the body keeps its last line from running into the next
          // file's first.
          if (!path.empty() && visited.insert(path).second) {
            out += body;
            out += '\n';
            append_included_text(path, body, depth + 1, visited, out);
          }
        }
      }
    }
    i = end + 1;
  }
}

// The dialects and options clang takes for ours; anything else is dropped.
std::vector<std::string> clang_options(kessa_context *k) {
  // Options are looked at one word at a time, so a value has to be joined to its option, as in
  // -Idir.
  std::vector<std::string> out;
  for (const std::string &a : k->args) {
    if (a == "-std=tolk11") {
      out.push_back("-std=gnu11");
    } else if (a == "-std=tolk++11") {
      out.push_back("-std=gnu++11");
    } else if (a == "-m32" || a == "-fPIE" || a == "-fpie") {
      // Left out without a message: the fixed command line in k_compile already names the target.
      continue;
    } else if (a.compare(0, 2, "-O") == 0 || a.compare(0, 2, "-W") == 0 ||
               a.compare(0, 2, "-I") == 0 || a.compare(0, 2, "-D") == 0 ||
               a.compare(0, 2, "-U") == 0 || a == "-gdwarf-4" || a == "-g" ||
               a == "-fno-stack-protector" || a == "-fno-exceptions") {
      out.push_back(a);
    } else {
      LOG(k, "kessa: dropping option %s\n", a.c_str());
    }
  }
  return out;
}

bool executable(const std::string &path) {
  struct stat st;
  // Directories can pass the execute test as well, hence the check for a regular file.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The bin/ folder of the installation this plug-in belongs to (it lies in
// PREFIX/lib), or "" when that cannot be told.
std::string own_bin_dir() {
  Dl_info info;
  // The address of a function in this library makes dladdr report the file it was loaded from.
  if (dladdr(reinterpret_cast<void *>(&own_bin_dir), &info) == 0 || info.dli_fname == nullptr)
    return "";
  std::string lib = info.dli_fname;
  size_t slash = lib.rfind('/');
  if (slash == std::string::npos) return "";
  // Two components are removed: /opt/t/lib/libkessa.so becomes /opt/t/lib, then /opt/t, and the
  // result is /opt/t/bin.
  lib.erase(slash);
  slash = lib.rfind('/');
  return slash == std::string::npos ? "" : lib.substr(0, slash) + "/bin";
}

// Our assembler: beside the named driver, else the first program whose name
// is the triplet pattern followed by "-as" in the installation's own bin/,
// then on PATH.
std::string find_assembler(kessa_context *k) {
  // With a driver named, its own folder is the one place searched, and an assembler that is not
  // there gives "" without falling back to PATH. /opt/t/bin/sparc-elf-ocra leads to
  // /opt/t/bin/sparc-elf-as; a name not ending in "ocra" gets "-as" appended. Without a slash the
  // current folder is used.
  if (!k->driver.empty()) {
    std::string dir = ".", base = k->driver;
    size_t slash = k->driver.rfind('/');
    if (slash != std::string::npos) {
      dir = k->driver.substr(0, slash);
      base = k->driver.substr(slash + 1);
    }
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, "ocra") == 0)
      base = base.substr(0, base.size() - 4) + "as";
    else
      base += "-as";
    std::string path = dir + "/" + base;
    return executable(path) ? path : std::string();
  }
  regex_t re;
  // The parentheses keep alternatives inside the pattern together, and the anchors demand a match
  // of the whole file name. A pattern that does not compile is reported by the caller as no
  // assembler found.
  std::string pattern = "^(" + k->triplet_regexp + ")-as$";
  if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) return {};
  std::string found;
  const char *path_env = getenv("PATH");
  std::string own = own_bin_dir();
  std::string path = (own.empty() ? "" : own + ":") + (path_env != nullptr ? path_env : "");
  size_t start = 0;
  // The comparison is <= so that the last entry, which no colon follows, is handled too; start
  // then becomes size + 1 and the loop ends. Empty entries are skipped.
  while (found.empty() && start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr) continue;
    std::vector<std::string> names;
    while (dirent *e = readdir(d))
      if (regexec(&re, e->d_name, 0, nullptr, 0) == 0) names.emplace_back(e->d_name);
    closedir(d);
    // readdir returns names in no set order; sorting makes the choice the same on each run when
    // several names match.
    std::sort(names.begin(), names.end());
    for (const std::string &name : names)
      if (executable(dir + "/" + name)) {
        found = dir + "/" + name;
        break;
      }
  }
  regfree(&re);
  return found;
}

// A tool in a child process, its error output on ERR.
struct tool_child {
  // Null-terminated, as execv requires. The strings belong to run(), which stays in its frame
  // until the child is done.
  char *const *argv;
  int err;
};

// Runs in the vforked child: descriptors and exec only.
void run_tool_child(void *data) {
  const auto *c = static_cast<const tool_child *>(data);
  // The copy on descriptor 2 is not marked close-on-exec, so it survives the exec while the pipe's
  // own descriptors are closed by it.
  dup2(c->err, 2);
  // execv does no PATH search, so the first argument must be a path. It returns only on failure.
  execv(c->argv[0], c->argv);
  // _exit skips the exit handlers and buffered output that the child shares with its parent.
  // Status 127 makes run() report failure.
  _exit(127);
}

// Runs ARGV with its error output handed to the print callback.
bool run(kessa_context *k, const std::vector<std::string> &argv) {
  std::string line;
  // For the log alone; the child gets the separate arguments, so blanks in a path need no quoting.
  for (const std::string &a : argv) line += (line.empty() ? "" : " ") + a;
  LOG(k, "kessa: running %s\n", line.c_str());
  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) return false;
  std::vector<char *> args;
  // The pointers refer into argv's strings, which outlive the child's start. The cast is there for
  // execv's parameter type.
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  tool_child child{args.data(), pipefd[1]};
  pid_t pid = pex_start_process(run_tool_child, &child);
  if (pid < 0) {
    say(k, "kessa: %s\n", pex_start_failure(args[0], errno).c_str());
    close(pipefd[0]);
    close(pipefd[1]);
    return false;
  }
  // The parent must give up its write end before reading, or the read loop would never see end of
  // file.
  close(pipefd[1]);
  // The output is drained before waiting for the child. Waiting first could block both sides once
  // the tool had filled the pipe.
  std::string output;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipefd[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
  close(pipefd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Passed as an argument, not as the format, because a tool's messages may contain percent signs.
  if (!output.empty()) say(k, "%s", output.c_str());
  // A tool that was ended by a signal counts as failed, like one with a nonzero status.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The folder holding this library, under which k_compile expects kessa/include; "." when it cannot
// be told.
std::string own_directory() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void *>(&own_directory), &info) == 0 || info.dli_fname == nullptr)
    return ".";
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Returns 1 on success and 0 otherwise. The source, the arguments and the callbacks have to be set
// before the call. The oracles fill the model first, then the model is written as text, and then
// the two tools run.
int k_compile(ocra_base_context *b, const char *object) {
  kessa_context *k = self_of(b);
  LOG(k, "kessa: compile %s\n", object);
  std::string text;
  if (!read_file(k->source, text)) {
    say(k, "kessa: cannot read %s\n", k->source.c_str());
    return 0;
  }
  // Included text joins the scan for names but not the text that is compiled, where the include
  // directives still stand. The source itself starts as visited, so it is not added again.
  std::string scanned = text;
  std::set<std::string> visited{k->source};
  append_included_text(k->source, text, 0, visited, scanned);
  // The debugger answers an oracle by calling the build and bind operations on this same context,
  // so types and decls grow during the loop. The word list was made beforehand and is unaffected.
  for (const auto &[word, is_tag] : identifiers(scanned)) {
    LOG(k, "kessa: binding oracle %s %s\n", is_tag ? "tag" : "symbol", word.c_str());
    // The C++ oracle gets 0 and the word, without the distinction between tag and symbol that the
    // C oracle is given.
    if (k->cplus && k->cp_binding_oracle != nullptr)
      k->cp_binding_oracle(k->oracle_datum, reinterpret_cast<ocra_cp_context *>(&k->c), 0,
                           word.c_str());
    else if (!k->cplus && k->binding_oracle != nullptr)
      k->binding_oracle(k->oracle_datum, &k->c, is_tag ? OCRA_C_ORACLE_TAG : OCRA_C_ORACLE_SYMBOL,
                        word.c_str());
  }
  for (const std::string &e : k->errors) say(k, "kessa: error: %s\n", e.c_str());
  // Has to follow the loop above, since the text is made from what the oracles added. Reported
  // errors do not stop the compilation.
  std::string decls = declarations_text(k);
  LOG(k, "kessa: declarations:\n%s", decls.c_str());
  const std::string pop_marker = "#pragma OCRA pop_user_expression\n";
  size_t pop = text.find(pop_marker);
  if (pop != std::string::npos) text.erase(pop, pop_marker.size());
  const std::string marker =
      k->cplus ? "#pragma OCRA push_user_expression\n" : "#pragma OCRA user_expression\n";
  // Writing the declarations at the marker limits their macros to the code after it, which is the
  // user's block; the text before it is not rewritten. Without a marker they go to the very top.
  size_t at = text.find(marker);
  if (at != std::string::npos)
    text.replace(at, marker.size(), decls);
  else
    text.insert(0, decls);
  std::string base = object;
  // The intermediate files are named after the object: out.o gives out.o.kessa.c and
  // out.o.kessa.s.
  std::string c_file = base + (k->cplus ? ".kessa.cc" : ".kessa.c"), s_file = base + ".kessa.s";
  if (!write_file(c_file, text)) {
    say(k, "kessa: cannot write %s\n", c_file.c_str());
    return 0;
  }
  std::string assembler = find_assembler(k);
  bool ok = false;
  if (assembler.empty()) {
    say(k, "kessa: no assembler found for pattern %s\n",
        k->driver.empty() ? k->triplet_regexp.c_str() : k->driver.c_str());
  } else {
    std::vector<std::string> cc = {
        KESSA_CLANG,    "--target=sparc-unknown-elf", "-mcpu=leon3", "-fintegrated-as",
        "-fno-addrsig", "-fno-dwarf-directory-asm",   "-gdwarf-4",   "-S"};
    if (k->cplus) cc.insert(cc.end(), {"-x", "c++", "-ffreestanding", "-fno-rtti"});
    // The debugger's options follow the fixed ones, and this library's own include folder comes
    // after them.
    for (const std::string &a : clang_options(k)) cc.push_back(a);
    cc.push_back("-isystem");
    cc.push_back(own_directory() + "/kessa/include");
    cc.insert(cc.end(), {"-o", s_file, c_file});
    // The assembler runs only when clang succeeded, since it reads the file clang wrote.
    ok = run(k, cc) && run(k, {assembler, "-Aleon", "-o", object, s_file});
  }
  // Removed on success and failure alike. Without an assembler the second file was not made, and
  // the failed unlink is ignored.
  unlink(c_file.c_str());
  unlink(s_file.c_str());
  return ok ? 1 : 0;
}

int k_compile_v0(ocra_base_context *b, const char *object, int verbose) {
  // The older form carries the verbose flag with the call and otherwise goes the same way.
  self_of(b)->verbose = verbose != 0;
  return k_compile(b, object);
}

// ---------------------------------------------------------------------------
// The C front-end operations: each records into the model.

void k_set_callbacks(ocra_c_context *c, ocra_c_oracle_function *binding,
                     ocra_c_symbol_address_function *address, void *datum) {
  kessa_context *k = self_of(c);
  // A null binding oracle is accepted: k_compile then asks about no names, and the source gets
  // whatever was declared directly.
  k->binding_oracle = binding;
  k->address_oracle = address;
  k->oracle_datum = datum;
}

ocra_decl k_build_decl(ocra_c_context *c, const char *name, enum ocra_c_symbol_kind kind,
                       ocra_type type, const char *substitution, ocra_address address,
                       const char *filename, unsigned int line) {
  kessa_context *k = self_of(c);
  LOG(k, "kessa: build_decl %s kind %d type %s substitution %s address 0x%llx file %s line %u\n",
      name != nullptr ? name : "(null)", static_cast<int>(kind), type_text(k, type).c_str(),
      substitution != nullptr ? substitution : "(null)", static_cast<unsigned long long>(address),
      filename != nullptr ? filename : "(null)", line);
  // The strings are copied and null becomes "", so the caller's buffers may go away. The type
  // handle is stored unchecked; an unknown one is later written as int.
  model_decl d;
  d.name = name != nullptr ? name : "";
  d.kind = static_cast<int>(kind);
  d.type = type;
  d.substitution = substitution != nullptr ? substitution : "";
  d.address = address;
  k->decls.push_back(d);
  return k->decls.size();
}

int k_bind_decl(ocra_c_context *c, ocra_decl decl, int is_global) {
  kessa_context *k = self_of(c);
  // Handle 0 and handles past the end are refused with 0, so decl - 1 is a valid index below.
  if (decl == 0 || decl > k->decls.size()) return 0;
  LOG(k, "kessa: bind_decl %s global %d\n", k->decls[decl - 1].name.c_str(), is_global);
  k->decls[decl - 1].bound = true;
  return 1;
}

int k_bind_tag(ocra_c_context *c, const char *name, ocra_type type, const char *, unsigned) {
  kessa_context *k = self_of(c);
  LOG(k, "kessa: bind_tag %s %s\n", name != nullptr ? name : "(null)", type_text(k, type).c_str());
  // The type may still be unfinished here: its kind is looked up when the text is written.
  if (name != nullptr) k->tags.emplace_back(name, type);
  return 1;
}

ocra_type k_build_pointer_type(ocra_c_context *c, ocra_type base) {
  // The target may be a record that is not finished, which is how a struct can hold a pointer to
  // its own type.
  model_type t(model_type::POINTER);
  t.target = base;
  return add_type(self_of(c), t);
}

ocra_type k_start_record_type(ocra_c_context *c) {
  // The record exists from here on and can be referred to by its handle, but its definition is
  // written only after k_finish_record_type.
  return add_type(self_of(c), model_type(model_type::RECORD));
}

ocra_type k_start_union_type(ocra_c_context *c) {
  return add_type(self_of(c), model_type(model_type::UNION));
}

int k_add_record_field(ocra_c_context *c, ocra_type record, const char *name, ocra_type type,
                       unsigned long bitsize, unsigned long bitpos) {
  kessa_context *k = self_of(c);
  model_type *m = type_of(k, record);
  if (m == nullptr) return 0;
  LOG(k, "kessa: add_record_field %s %s bits %lu at %lu\n", name != nullptr ? name : "",
      type_text(k, type).c_str(), bitsize, bitpos);
  // The entry is looked up again after the message, as a pointer into the types vector is good
  // only until the vector grows.
  m = type_of(k, record);
  model_type::field f;
  f.name = name != nullptr ? name : "";
  f.type = type;
  f.bitsize = bitsize;
  f.bitpos = bitpos;
  m->fields.push_back(f);
  return 1;
}

int k_finish_record_type(ocra_c_context *c, ocra_type record, unsigned long size) {
  kessa_context *k = self_of(c);
  model_type *m = type_of(k, record);
  // A second finish is refused, which keeps one definition for each tag.
  if (m == nullptr || m->finished) return 0;
  m->size = size;
  m->finished = true;
  k->finish_order.push_back(record);
  return 1;
}

ocra_type k_start_enum_type(ocra_c_context *c, ocra_type int_type) {
  model_type t(model_type::ENUM);
  t.target = int_type;
  return add_type(self_of(c), t);
}

int k_build_enum_constant(ocra_c_context *c, ocra_type e, const char *name, unsigned long value) {
  model_type *m = type_of(self_of(c), e);
  if (m == nullptr || name == nullptr) return 0;
  m->constants.emplace_back(name, value);
  return 1;
}

int k_finish_enum_type(ocra_c_context *c, ocra_type e) {
  kessa_context *k = self_of(c);
  model_type *m = type_of(k, e);
  if (m == nullptr || m->finished) return 0;
  m->finished = true;
  // Enums share the list with records, so an enum finished before a struct that uses it is also
  // defined before it.
  k->finish_order.push_back(e);
  return 1;
}

ocra_type k_build_function_type(ocra_c_context *c, ocra_type ret, const ocra_type_array *args,
                                int varargs) {
  model_type t(model_type::FUNCTION);
  t.target = ret;
  t.varargs = varargs != 0;
  // The parameter handles are copied. A null array, a count of 0 or one of 4096 and more leaves
  // the function without parameters.
  if (args != nullptr && args->n_elements > 0 && args->n_elements < 4096)
    t.params.assign(args->elements, args->elements + args->n_elements);
  return add_type(self_of(c), t);
}

// Each request adds a new entry, even for a type asked for before. Two handles for int do no harm,
// as both are written with the same spelling.
ocra_type int_type(ocra_c_context *c, int is_unsigned, unsigned long size, const char *name) {
  model_type t(model_type::INT);
  t.is_unsigned = is_unsigned != 0;
  t.size = size;
  if (name != nullptr) t.name = name;
  return add_type(self_of(c), t);
}

ocra_type k_get_int_type_v0(ocra_c_context *c, int is_unsigned, unsigned long size) {
  // Without a name the spelling is chosen from the size and signedness in base_name.
  return int_type(c, is_unsigned, size, nullptr);
}

ocra_type k_get_int_type(ocra_c_context *c, int is_unsigned, unsigned long size, const char *name) {
  return int_type(c, is_unsigned, size, name);
}

ocra_type k_get_char_type(ocra_c_context *c) {
  return add_type(self_of(c), model_type(model_type::CHAR));
}

ocra_type k_get_float_type(ocra_c_context *c, unsigned long size, const char *name) {
  model_type t(model_type::FLOAT);
  t.size = size;
  if (name != nullptr) t.name = name;
  return add_type(self_of(c), t);
}

ocra_type k_get_float_type_v0(ocra_c_context *c, unsigned long size) {
  return k_get_float_type(c, size, nullptr);
}

ocra_type k_get_void_type(ocra_c_context *c) {
  return add_type(self_of(c), model_type(model_type::VOID));
}

ocra_type k_get_bool_type(ocra_c_context *c) {
  return add_type(self_of(c), model_type(model_type::BOOL));
}

ocra_type k_build_array_type(ocra_c_context *c, ocra_type element, int count) {
  model_type t(model_type::ARRAY);
  t.target = element;
  // The count is kept as given, so that a negative one can stand for an array of unknown bound.
  t.count = count;
  return add_type(self_of(c), t);
}

ocra_type k_build_vla_array_type(ocra_c_context *c, ocra_type element, const char *bound) {
  model_type t(model_type::VLA);
  t.target = element;
  // The bound is kept as text and pasted into the brackets, so it has to be an expression that is
  // valid where the declaration is written.
  t.name = bound != nullptr ? bound : "0";
  return add_type(self_of(c), t);
}

ocra_type k_build_qualified_type(ocra_c_context *c, ocra_type type, int quals) {
  model_type t(model_type::QUALIFIED);
  t.target = type;
  t.quals = quals;
  return add_type(self_of(c), t);
}

ocra_type k_build_complex_type(ocra_c_context *c, ocra_type element) {
  model_type t(model_type::COMPLEX);
  t.target = element;
  return add_type(self_of(c), t);
}

ocra_type k_build_vector_type(ocra_c_context *c, ocra_type element, int count) {
  // Written as an array of count elements, as declarator treats the two kinds alike.
  model_type t(model_type::VECTOR);
  t.target = element;
  t.count = count;
  return add_type(self_of(c), t);
}

int k_build_constant(ocra_c_context *c, ocra_type type, const char *name, unsigned long value,
                     const char *, unsigned) {
  kessa_context *k = self_of(c);
  LOG(k, "kessa: build_constant %s %s %lu\n", name != nullptr ? name : "",
      type_text(k, type).c_str(), value);
  return 1;
}

ocra_type k_error(ocra_c_context *c, const char *message) {
  kessa_context *k = self_of(c);
  LOG(k, "kessa: error %s\n", message != nullptr ? message : "");
  // The message is kept for k_compile to print. The caller gets a real handle back, so it can go
  // on building; such a type is written as int.
  k->errors.emplace_back(message != nullptr ? message : "");
  return add_type(k, model_type(model_type::ERROR));
}

// ---------------------------------------------------------------------------
// The C++ front-end operations, over the same model.

void cp_set_callbacks(ocra_cp_context *c, ocra_cp_oracle_function *binding,
                      ocra_cp_symbol_address_function *,
                      ocra_cp_enter_leave_user_expr_scope_function *,
                      ocra_cp_enter_leave_user_expr_scope_function *, void *datum) {
  kessa_context *k = self_of(c);
  // The C++ oracle has a pointer of its own because its signature differs; the datum is shared
  // with the C side. The other callbacks are not kept.
  k->cp_binding_oracle = binding;
  k->oracle_datum = datum;
}

int cp_push_namespace(ocra_cp_context *c, const char *name) {
  // Logged and accepted: the declarations go into one flat scope, so a namespace leaves nothing to
  // record.
  LOG(self_of(c), "kessa: push_namespace %s\n", name != nullptr ? name : "(anonymous)");
  return 1;
}

int cp_pop_binding_level(ocra_cp_context *c) {
  LOG(self_of(c), "kessa: pop_binding_level\n");
  return 1;
}

ocra_decl cp_build_decl(ocra_cp_context *c, const char *name, int kind, ocra_type type,
                        const char *substitution, ocra_address address, const char *filename,
                        unsigned int line) {
  kessa_context *k = self_of(c);
  // The mask strips flags that come with the symbol kind. Functions, variables and typedefs map to
  // their C kinds. Classes and unions become 100 + their kind, which matches no case in
  // declarations_text, so they add no text there, yet cp_start_class_type can still tell a union.
  int what = kind & OCRA_CP_SYMBOL_MASK;
  int c_kind = what == OCRA_CP_SYMBOL_FUNCTION   ? OCRA_C_SYMBOL_FUNCTION
               : what == OCRA_CP_SYMBOL_VARIABLE ? OCRA_C_SYMBOL_VARIABLE
               : what == OCRA_CP_SYMBOL_TYPEDEF  ? OCRA_C_SYMBOL_TYPEDEF
               : what == OCRA_CP_SYMBOL_CLASS || what == OCRA_CP_SYMBOL_UNION ? 100 + what
                                                                              : -1;
  ocra_decl d = k_build_decl(as_c(c), name, static_cast<enum ocra_c_symbol_kind>(c_kind), type,
                             substitution, address, filename, line);
  // These are bound at once, as the C++ table has no separate bind operation. The handle is at
  // least 1 here, because k_build_decl has just added the entry.
  if (c_kind >= 0 && c_kind < 100) k->decls[d - 1].bound = true;
  return d;
}

ocra_type cp_start_class_type(ocra_cp_context *c, ocra_decl decl, const ocra_vbase_array *,
                              const char *, unsigned) {
  kessa_context *k = self_of(c);
  // The declaration made earlier by cp_build_decl tells whether this is a union; an invalid handle
  // gives a record without a tag.
  bool is_union =
      decl > 0 && decl <= k->decls.size() && k->decls[decl - 1].kind == 100 + OCRA_CP_SYMBOL_UNION;
  ocra_type t = is_union ? k_start_union_type(as_c(c)) : k_start_record_type(as_c(c));
  if (decl > 0 && decl <= k->decls.size() && !k->decls[decl - 1].name.empty())
    k->tags.emplace_back(k->decls[decl - 1].name, t);
  // Pushed last, so the fields of a class started inside another go to the inner one until it is
  // finished.
  k->open_classes.push_back(t);
  return t;
}

ocra_decl cp_build_field(ocra_cp_context *c, const char *name, ocra_type type, int,
                         unsigned long bitsize, unsigned long bitpos) {
  kessa_context *k = self_of(c);
  if (k->open_classes.empty()) return 0;
  // The result is the C operation's 1 or 0, not an index into decls.
  return k_add_record_field(as_c(c), k->open_classes.back(), name, type, bitsize, bitpos);
}

int cp_finish_class_type(ocra_cp_context *c, unsigned long size) {
  kessa_context *k = self_of(c);
  if (k->open_classes.empty()) return 0;
  ocra_type t = k->open_classes.back();
  // Popped before finishing, so the enclosing class becomes current again whatever the result is.
  k->open_classes.pop_back();
  return k_finish_record_type(as_c(c), t, size);
}

ocra_type cp_start_enum_type(ocra_cp_context *c, const char *, ocra_type int_type, int,
                             const char *, unsigned) {
  // The enum's own name is not recorded; its tag is made from the handle, and users reach it
  // through the constants.
  return k_start_enum_type(as_c(c), int_type);
}

ocra_decl cp_build_enum_constant(ocra_cp_context *c, ocra_type e, const char *name,
                                 unsigned long value) {
  return k_build_enum_constant(as_c(c), e, name, value);
}

int cp_finish_enum_type(ocra_cp_context *c, ocra_type e) { return k_finish_enum_type(as_c(c), e); }

ocra_type cp_build_function_type(ocra_cp_context *c, ocra_type ret, const ocra_type_array *args,
                                 int varargs) {
  return k_build_function_type(as_c(c), ret, args, varargs);
}

ocra_type cp_build_method_type(ocra_cp_context *, ocra_type, ocra_type func, int, int) {
  // A method is treated as its plain function type; the class and the qualifiers leave no mark in
  // the model.
  return func;
}

ocra_type cp_build_pointer_type(ocra_cp_context *c, ocra_type t) {
  // Like its neighbours, this passes to the C operation on the same context, so C and C++ handles
  // come from one numbering.
  return k_build_pointer_type(as_c(c), t);
}

ocra_type cp_build_reference_type(ocra_cp_context *c, ocra_type t, int) {
  // References have no C counterpart and are recorded here; declarator writes them with & where a
  // pointer has a star.
  model_type r(model_type::REFERENCE);
  r.target = t;
  return add_type(self_of(c), r);
}

ocra_type cp_build_pointer_to_member_type(ocra_cp_context *c, ocra_type, ocra_type) {
  // Modelled as a signed 4-byte integer.
  return k_get_int_type_v0(as_c(c), 0, 4);
}

ocra_type cp_build_array_type(ocra_cp_context *c, ocra_type e, int n) {
  return k_build_array_type(as_c(c), e, n);
}

ocra_type cp_build_vla_array_type(ocra_cp_context *c, ocra_type e, const char *bound) {
  return k_build_vla_array_type(as_c(c), e, bound);
}

ocra_type cp_build_vector_type(ocra_cp_context *c, ocra_type e, int n) {
  return k_build_vector_type(as_c(c), e, n);
}

ocra_type cp_build_qualified_type(ocra_cp_context *c, ocra_type t, int q) {
  return k_build_qualified_type(as_c(c), t, q);
}

ocra_type cp_build_complex_type(ocra_cp_context *c, ocra_type e) {
  return k_build_complex_type(as_c(c), e);
}

ocra_type cp_get_int_type(ocra_cp_context *c, int u, unsigned long size, const char *name) {
  return k_get_int_type(as_c(c), u, size, name);
}

ocra_type cp_get_char_type(ocra_cp_context *c) { return k_get_char_type(as_c(c)); }

ocra_type cp_get_float_type(ocra_cp_context *c, unsigned long size, const char *name) {
  return k_get_float_type(as_c(c), size, name);
}

ocra_type cp_get_void_type(ocra_cp_context *c) { return k_get_void_type(as_c(c)); }
ocra_type cp_get_bool_type(ocra_cp_context *c) { return k_get_bool_type(as_c(c)); }

ocra_decl cp_build_constant(ocra_cp_context *c, ocra_type t, const char *name, unsigned long value,
                            const char *file, unsigned line) {
  return k_build_constant(as_c(c), t, name, value, file, line);
}

ocra_type cp_error(ocra_cp_context *c, const char *message) { return k_error(as_c(c), message); }

// The entries are matched to the table's members by position, so their order must follow
// ocra_cp_fe_vtable. The leading 0 is the version, in step with the highest one ocra_cp_fe_context
// accepts.
const ocra_cp_fe_vtable cp_vtable = {
    0,
    cp_set_callbacks,
    cp_push_namespace,
    cp_pop_binding_level,
    cp_build_decl,
    cp_start_class_type,
    cp_build_field,
    cp_finish_class_type,
    cp_start_enum_type,
    cp_build_enum_constant,
    cp_finish_enum_type,
    cp_build_function_type,
    cp_build_method_type,
    cp_build_pointer_type,
    cp_build_reference_type,
    cp_build_pointer_to_member_type,
    cp_build_array_type,
    cp_build_vla_array_type,
    cp_build_vector_type,
    cp_build_qualified_type,
    cp_build_complex_type,
    cp_get_int_type,
    cp_get_char_type,
    cp_get_float_type,
    cp_get_void_type,
    cp_get_bool_type,
    cp_build_constant,
    cp_error,
};

// Filled by position, starting with version 1. The _v0 forms and the later forms of the same
// operation have separate slots, so swapping them would call a function with the wrong arguments.
const ocra_base_vtable base_vtable = {
    1,
    k_set_arguments_v0,
    k_set_source_file,
    k_set_print_callback,
    k_compile_v0,
    k_destroy,
    k_set_verbose,
    k_compile,
    k_set_arguments,
    k_set_triplet_regexp,
    k_set_driver_filename,
};

// By position as well. The integer and float operations appear twice: the forms without a name in
// the earlier slots, the ones that take a name near the end.
const ocra_c_fe_vtable c_vtable = {
    1,
    k_set_callbacks,
    k_build_decl,
    k_bind_decl,
    k_bind_tag,
    k_build_pointer_type,
    k_start_record_type,
    k_start_union_type,
    k_add_record_field,
    k_finish_record_type,
    k_start_enum_type,
    k_build_enum_constant,
    k_finish_enum_type,
    k_build_function_type,
    k_get_int_type_v0,
    k_get_float_type_v0,
    k_get_void_type,
    k_get_bool_type,
    k_build_array_type,
    k_build_vla_array_type,
    k_build_qualified_type,
    k_build_complex_type,
    k_build_vector_type,
    k_build_constant,
    k_error,
    k_get_int_type,
    k_get_char_type,
    k_get_float_type,
};

}  // namespace

// Declared through the plug-in header's function types first, so a definition below that does not
// match what the debugger expects fails to compile.
extern "C" ocra_c_fe_context_function ocra_c_fe_context;
extern "C" ocra_cp_fe_context_function ocra_cp_fe_context;

extern "C" __attribute__((visibility("default"))) ocra_c_context *ocra_c_fe_context(
    unsigned int base_version, unsigned int c_version) {
  // Versions 0 and 1 are served by the same table; a higher request gets null. Otherwise the
  // caller owns the new context and releases it through the table's destroy operation.
  if (base_version > 1 || c_version > 1) return nullptr;
  auto *k = new kessa_context;
  k->c.base.ops = &base_vtable;
  k->c.c_ops = &c_vtable;
  return &k->c;
}

extern "C" __attribute__((visibility("default"))) ocra_cp_context *ocra_cp_fe_context(
    unsigned int base_version, unsigned int cp_version) {
  if (base_version > 1 || cp_version > 0) return nullptr;
  auto *k = new kessa_context;
  // Selects the C++ oracle, marker, file suffix and compiler options in k_compile.
  k->cplus = true;
  k->c.base.ops = &base_vtable;
  // The C++ table is stored in the slot of the C one, and the caller reads it back through the C++
  // context type. This relies on both context types having the same layout; within this library
  // the slot must not be used as a C table when cplus is set.
  k->c.c_ops = reinterpret_cast<const ocra_c_fe_vtable *>(&cp_vtable);
  return reinterpret_cast<ocra_cp_context *>(&k->c);
}

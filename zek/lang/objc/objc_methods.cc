// Finding Objective-C methods by their written form ("-[Foo bar:]", "[Foo
// bar]", a bare selector), for method breakpoints; the class and selector
// listings; and asking a live object to describe itself.
#include <regex.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/inferior/progspace.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/cli_decode.h"
#include "zek/infrun/infcall.h"
#include "zek/lang/objc/objc_lang.h"
#include "zek/support/installed_interface.h"
#include "zek/support/pager.h"
#include "zek/support/registry.h"
#include "zek/support/warnings.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/types/builtin_types.h"
#include "zek/value/eval.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/objc-lang";

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n'; }
// The cast keeps a char with its high bit set from reaching std::isalnum as a negative number,
// which is undefined.
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
char *skip_space(char *p) {
  while (is_space(*p)) ++p;
  return p;
}

bool is_method_name(const char *name) { return names_objc_method(name); }

// A minimal symbol of the C++ form prints as its C++ demangling or as
// itself, never as a method: passed over without demangling it.
bool never_a_method(const minimal_symbol &m) {
  return m.linkage_name != nullptr && m.linkage_name[0] == '_' && m.linkage_name[1] == 'Z';
}

// Every minimal symbol of the program, polling for a quit.
template <typename F>
void for_each_msymbol(F &&fn) {
  for (objfile *of : current_program_space()->objfiles) {
    if (!of->shared_data) continue;
    for (minimal_symbol &m : of->shared_data->msymbols) {
      check_quit();
      fn(m);
    }
  }
}

// Each object file's count of method symbols, stored at its first search:
// a file without methods is not searched again.
registry_data *method_count_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr,
                             [](void *, void *value) { delete static_cast<unsigned *>(value); });
  return key;
}

// A pattern compiled for an unanchored search, with the command's errors.
class objc_pattern {
 public:
  // With REG_NOSUB as the sole flag the syntax is POSIX basic and case counts, so parentheses are
  // literal: "Foo(Cat)" typed as a pattern finds that very category.
  explicit objc_pattern(const std::string &text, const char *shown) {
    int rc = regcomp(&m_re, text.c_str(), REG_NOSUB);
    if (rc != 0) {
      char message[256];
      // The message is built while m_re still holds the failed compile. The release is done here
      // because raise_error leaves the constructor unfinished, and the destructor does not run for
      // such an object.
      regerror(rc, &m_re, message, sizeof message);
      regfree(&m_re);
      raise_error("Invalid regexp (%s): %s", message, shown);
    }
  }
  ~objc_pattern() { regfree(&m_re); }
  // m_re owns memory that regfree releases; a copied object would release it a second time.
  objc_pattern(const objc_pattern &) = delete;
  objc_pattern &operator=(const objc_pattern &) = delete;
  bool matches(const char *text) const { return regexec(&m_re, text, 0, nullptr, 0) == 0; }

 private:
  regex_t m_re{};
};

// Measured on the pattern as typed, before the commands below replace a final "$" by one character
// or append three.
constexpr size_t max_pattern_length = 2044;

// The class of a method name ("[Foo(Cat) bar]" gives "Foo(Cat)").
std::string class_of(const char *name) {
  // Steps over the sign and the bracket: "-[Foo(Cat) bar]" is read from "Foo" on and cut at the
  // blank. The category stays in the result, so "Foo" and "Foo(Cat)" are listed apart.
  const char *start = name + 2;
  const char *blank = std::strchr(start, ' ');
  return blank ? std::string(start, blank) : std::string(start);
}

// The selector of a method name: after the blank, up to "]".
std::string selector_of(const char *name) {
  const char *blank = std::strchr(name, ' ');
  if (blank == nullptr) return {};
  const char *start = blank + 1;
  const char *end = std::strchr(start, ']');
  return end ? std::string(start, end) : std::string(start);
}

void print_tabular(const std::vector<std::string> &items, size_t width) {
  for (const std::string &item : items)
    puts_filtered_tabular(item.c_str(), static_cast<int>(width), false);
  ensure_line_start();
}

}  // namespace

// Cuts TEXT up in place. The strings in OUT point into it and last no longer than that buffer, and
// a failed parse may already have written terminators into it. Success returns the place after the
// bracket, the closing quote if one was opened, and trailing blanks; nullptr means TEXT is not in
// the bracketed form, and OUT then holds its defaults.
char *objc_parse_method_spec(char *text, objc_method_spec *out) {
  *out = objc_method_spec();
  char *p = skip_space(text);
  bool quoted = false;
  if (*p == '\'') {
    quoted = true;
    p = skip_space(p + 1);
  }
  // Stays zero when no sign is written, which objc_find_methods takes as class and instance
  // methods alike.
  char sign = 0;
  if (*p == '+' || *p == '-') {
    sign = *p++;
    p = skip_space(p);
  }
  if (*p != '[') return nullptr;
  ++p;
  char *class_name = p;
  while (is_name_char(*p)) ++p;
  // Remembered, not terminated at once: in "[Foo(Cat) bar]" this is the place of "(", which the
  // test below must still see. In "[Foo]" the later terminator lands on the bracket, so the
  // selector loop meets a NUL and the parse fails.
  char *class_end = p;
  p = skip_space(p);
  char *category = nullptr;
  if (*p == '(') {
    p = skip_space(p + 1);
    category = p;
    while (is_name_char(*p)) ++p;
    if (*p == '\0') return nullptr;
    *p++ = '\0';
  }
  *class_end = '\0';
  p = skip_space(p);
  char *selector = p;
  // W trails P and closes up blanks, so "foo: bar:" becomes "foo:bar:". It cannot pass P, so no
  // unread text is overwritten. A NUL before "]" is neither a name character nor a blank and ends
  // the parse.
  char *w = p;
  for (; *p != ']'; ++p) {
    if (is_name_char(*p) || *p == ':')
      *w++ = *p;
    else if (!is_space(*p))
      return nullptr;
  }
  // P leaves the bracket before the terminator goes in, because W stands on that same bracket when
  // no blanks were dropped.
  ++p;
  *w = '\0';
  p = skip_space(p);
  if (quoted) {
    if (*p != '\'') return nullptr;
    p = skip_space(p + 1);
  }
  out->sign = sign;
  out->class_name = class_name;
  out->category = category;
  out->selector = selector;
  return p;
}

// Writes into TEXT as the method parser does, and *SELECTOR points into it. Name characters,
// colons and blanks are accepted, so "main" passes as a selector while "foo.c:12" is refused at
// the dot.
char *objc_parse_selector_spec(char *text, char **selector) {
  char *p = skip_space(text);
  bool quoted = false;
  if (*p == '\'') {
    quoted = true;
    p = skip_space(p + 1);
  }
  char *start = p;
  char *w = p;
  for (; *p != '\0' && *p != '\''; ++p) {
    if (is_name_char(*p) || *p == ':')
      *w++ = *p;
    else if (!is_space(*p))
      return nullptr;
  }
  // Worked out before the terminator is written: with no blanks dropped W equals P, and the write
  // would wipe out the quote tested here.
  char *rest = quoted && *p == '\'' ? p + 1 : p;
  while (is_space(*rest)) ++rest;
  if (w == start) return nullptr;
  *w = '\0';
  *selector = start;
  return rest;
}

// A blank or "]" ends a name just as NUL does, so "Foo" equals "Foo bar]" and sorts before
// "Foobar". Bytes compare as unsigned, which makes the order independent of the sign of char.
int objc_name_compare(const char *a, const char *b) {
  auto ends = [](char c) { return c == '\0' || c == ' ' || c == ']'; };
  for (;; ++a, ++b) {
    bool ea = ends(*a), eb = ends(*b);
    if (ea || eb) return ea == eb ? 0 : (ea ? -1 : 1);
    if (*a != *b) return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b) ? -1 : 1;
  }
}

void objc_find_methods(char sign, const char *class_name, const char *category,
                       const char *selector, std::vector<std::string> *names) {
  // The copy of each name the parse writes into, kept from one search to
  // the next.
  static std::vector<char> scratch(1024);
  registry_data *key = method_count_key();
  for (objfile *of : current_program_space()->objfiles) {
    if (!of->shared_data) continue;
    // A data table too short to hold this key's slot is grown before the slot is read or set.
    if (of->data.num_data <= key->index) registry_grow_data(&objfile_data_registry(), &of->data);
    auto *stored = static_cast<unsigned *>(registry_data_get(&of->data, key));
    // A null pointer means not searched yet and a stored zero means searched without result; just
    // the second may be passed over.
    if (stored != nullptr && *stored == 0) continue;
    unsigned count = 0;
    // Unless some name other than a C++ one may demangle, only a linkage
    // name written as a method prints as one.
    objfile_shared_data *d = of->shared_data;
    std::span<minimal_symbol> symbols(d->msymbols);
    if (!d->claimable_other_names && !d->method_names) symbols = {};
    for (minimal_symbol &m : symbols) {
      check_quit();
      if (never_a_method(m)) continue;
      const char *name = msymbol_print_name(&m);
      if (!is_method_name(name)) continue;
      // Counted ahead of the filters, so the number describes the object file and not this search.
      // A filter moved above this line could store zero for a file that has methods and hide it
      // from later searches.
      ++count;
      size_t need = std::strlen(name) + 1;
      // Doubles until the name and its NUL fit: a name of 3000 characters takes the buffer from
      // 1024 to 4096.
      size_t size = scratch.size();
      while (size < need) size *= 2;
      if (size != scratch.size()) scratch.resize(size);
      // The parse writes terminators, so it gets a copy. SPEC points into that copy and is used up
      // before the next symbol overwrites it; NAMES receives the untouched name.
      std::memcpy(scratch.data(), name, need);
      objc_method_spec spec;
      if (objc_parse_method_spec(scratch.data(), &spec) == nullptr) continue;
      if (sign != 0 && spec.sign != sign) continue;
      if (class_name != nullptr && std::strcmp(class_name, spec.class_name) != 0) continue;
      // A null category accepts both "-[Foo bar]" and "-[Foo(Cat) bar]"; a given one refuses
      // methods written without a category.
      if (category != nullptr &&
          (spec.category == nullptr || std::strcmp(category, spec.category) != 0))
        continue;
      if (selector != nullptr && std::strcmp(selector, spec.selector) != 0) continue;
      names->emplace_back(name);
    }
    if (stored == nullptr)
      registry_set_data(&of->data, key, new unsigned(count));
    else
      zek_assert_as(*stored == count, "*objc_csym == objfile_csym");
  }
}

// Returns the place in TEXT after the name, even when nothing matched; nullptr says that TEXT has
// neither written form. NAMES is added to, and the whole list, earlier entries included, comes
// back sorted without duplicates.
const char *find_imps(const char *text, std::vector<std::string> *names) {
  zek_assert_as(names != nullptr, "symbol_names != NULL");
  std::unique_ptr<char[]> copy(new char[std::strlen(text) + 1]);
  std::strcpy(copy.get(), text);
  objc_method_spec spec;
  char *end = objc_parse_method_spec(copy.get(), &spec);
  bool bare = false;
  if (end == nullptr) {
    // The failed method parse may have left terminators in the copy, so it is made afresh.
    std::strcpy(copy.get(), text);
    char *selector = nullptr;
    end = objc_parse_selector_spec(copy.get(), &selector);
    if (end == nullptr) return nullptr;
    spec = objc_method_spec();
    spec.selector = selector;
    bare = true;
  }
  size_t before = names->size();
  objc_find_methods(spec.sign, spec.class_name, spec.category, spec.selector, names);
  // A symbol of the same name is offered beside the methods found. When no method has the selector
  // nothing is added here.
  if (bare && names->size() > before) {
    symbol *sym = lookup_symbol_in_scope(spec.selector, nullptr, VAR_DOMAIN).sym;
    if (sym != nullptr) {
      names->emplace_back(symbol_source_name(sym));
    } else {
      bound_minimal_symbol m = lookup_minimal_symbol(spec.selector, nullptr, nullptr);
      if (m.minsym != nullptr) names->emplace_back(msymbol_print_name(m.minsym));
    }
  }
  std::sort(names->begin(), names->end());
  names->erase(std::unique(names->begin(), names->end()), names->end());
  // END points into the copy, which is freed on return, so its offset is carried over to TEXT.
  return text + (end - copy.get());
}

void objc_classes_command(const char *args, int) {
  std::string shown = args && *args ? args : "*";
  std::unique_ptr<objc_pattern> pattern;
  if (args && *args) {
    std::string p = args;
    if (p.size() > max_pattern_length) raise_error("Regexp is too long: %s", args);
    // The added blank holds the match to the class: "Foo$" becomes "Foo " and "Foo" becomes "Foo.*
    // ". Against "Bar setFoo:]" neither matches, since no blank follows "Foo" there.
    if (p.back() == '$')
      p.back() = ' ';
    else
      p += ".* ";
    pattern = std::make_unique<objc_pattern>(p, args);
  }
  std::vector<std::string> classes;
  size_t longest = 0;
  for_each_msymbol([&](minimal_symbol &m) {
    if (never_a_method(m)) return;
    const char *name = msymbol_print_name(&m);
    if (!is_method_name(name)) return;
    if (pattern && !pattern->matches(name + 2)) return;
    std::string c = class_of(name);
    longest = std::max(longest, c.size());
    // One entry per method, so a class with ten methods comes up ten times until the sort brings
    // equal names together for unique.
    classes.push_back(c);
  });
  if (classes.empty()) {
    stdout_printf_paged("No classes matching \"%s\"\n", shown.c_str());
    return;
  }
  stdout_printf_paged("Classes matching \"%s\":\n\n", shown.c_str());
  std::sort(classes.begin(), classes.end(), [](const std::string &a, const std::string &b) {
    return objc_name_compare(a.c_str(), b.c_str()) < 0;
  });
  classes.erase(std::unique(classes.begin(), classes.end(),
                            [](const std::string &a, const std::string &b) {
                              return objc_name_compare(a.c_str(), b.c_str()) == 0;
                            }),
                classes.end());
  print_tabular(classes, longest + 1);
}

void objc_selectors_command(const char *args, int) {
  char sign = 0;
  std::string p = args ? args : "";
  if (!p.empty() && (p[0] == '+' || p[0] == '-')) {
    sign = p[0];
    size_t i = 1;
    while (i < p.size() && (p[i] == ' ' || p[i] == '\t')) ++i;
    p.erase(0, i);
  }
  std::string shown = p.empty() ? "*" : p;
  std::string compiled;
  if (p.empty()) {
    compiled = ".*]";
  } else {
    if (p.size() > max_pattern_length) raise_error("Regexp is too long: %s", p.c_str());
    compiled = p;
    // The "]" that closes a method name marks the end of the selector: "init$" becomes "init]" and
    // so passes over "initWithFoo:]".
    if (compiled.back() == '$')
      compiled.back() = ']';
    else
      compiled += ".*]";
  }
  objc_pattern pattern(compiled, shown.c_str());
  std::vector<std::string> selectors;
  size_t longest = 0;
  for_each_msymbol([&](minimal_symbol &m) {
    if (never_a_method(m)) return;
    const char *name = msymbol_print_name(&m);
    if (!is_method_name(name)) return;
    if (sign != 0 && name[0] != sign) return;
    const char *blank = std::strchr(name, ' ');
    if (blank == nullptr) {
      complaint("Bad method name '%s'", name);
      return;
    }
    if (!p.empty() && !pattern.matches(blank + 1)) return;
    std::string s = selector_of(name);
    longest = std::max(longest, s.size());
    selectors.push_back(s);
  });
  if (selectors.empty()) {
    stdout_printf_paged("No selectors matching \"%s\"\n", shown.c_str());
    return;
  }
  stdout_printf_paged("Selectors matching \"%s\":\n\n", shown.c_str());
  std::sort(selectors.begin(), selectors.end(), [](const std::string &a, const std::string &b) {
    return objc_name_compare(a.c_str(), b.c_str()) < 0;
  });
  selectors.erase(std::unique(selectors.begin(), selectors.end(),
                              [](const std::string &a, const std::string &b) {
                                return objc_name_compare(a.c_str(), b.c_str()) == 0;
                              }),
                  selectors.end());
  print_tabular(selectors, longest + 1);
}

void objc_print_object_command(const char *args, int) {
  if (args == nullptr || *args == '\0')
    raise_error("The 'print-object' command requires an argument (an Objective-C object)");
  uint64_t object = parse_eval_to_address(args);
  zek_byte probe;
  // Reading one byte raises the error for an unreadable address here, before any code runs in the
  // program.
  read_memory_or_error(object, &probe, 1);
  bound_minimal_symbol m = lookup_minimal_symbol("_NSPrintForDebugger", nullptr, nullptr);
  if (m.minsym == nullptr) raise_error("Unable to locate _NSPrintForDebugger in child process");
  value *function = evaluate_minsym_value(NOSIDE_NORMAL, m.of, m.minsym);
  zekarch *arch = target_zekarch();
  type *data_ptr = arch_builtin_types(arch)->bt_data_ptr;
  std::vector<value *> call_args{value_from_target_address(data_ptr, object)};
  value *result = call_function_by_hand_dummy(function, data_ptr, call_args, nullptr, nullptr);
  uint64_t description = value_to_address(result);
  if (description == 0) raise_error("object returns null description");
  bool empty = true;
  // The length is unknown, so bytes are fetched singly up to the NUL and nothing beyond it is
  // read. Text printed before a failing read stays on the screen.
  for (uint64_t at = description;; ++at) {
    check_quit();
    zek_byte c;
    read_memory_or_error(at, &c, 1);
    if (c == 0) break;
    empty = false;
    stdout_printf_paged("%c", c);
  }
  if (empty) stdout_printf_paged("<object returns empty description>");
  stdout_printf_paged("\n");
}

void _initialize_objc_language() {
  // The record is installed by the language's own module's installer, which
  // this ties into the program.
  zek_assert(language_by_code(language_objc) == &objc_language_defn);
  method_count_key();
  add_info_command("selectors", objc_selectors_command,
                   "All Objective-C selectors, or those matching REGEXP.");
  add_info_command("classes", objc_classes_command,
                   "All Objective-C classes, or those matching REGEXP.");
  cmd_list_element *c = add_top_command("print-object", class_data, objc_print_object_command,
                                        "Ask an Objective-C object to print itself.");
  add_alias_cmd("po", c, class_data, 1, &cli_lists.cmdlist);
  static class : public method_location_interface {
    const char *find_methods(const char *text, std::vector<std::string> *names) override {
      return find_imps(text, names);
    }
  } methods;
  install_hooks<method_location_interface>(methods);
}

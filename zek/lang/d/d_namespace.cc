// Names in D are relative to modules (a.b.name), reached through imports
// (whole modules, renamed modules, single declarations) and members of
// aggregates, including those inherited from base classes.  These are the
// lookups the block-by-block search hands over to when it finds nothing,
// and how a name the user writes matches a demangled D name.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "zek/lang/d/d_lang.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symbol_names.h"
#include "zek/cli/completer.h"
#include "zek/lang/lookup_name.h"

namespace {

constexpr char zek_source_file[] = "zek/d-namespace";

// A primitive type as a typedef symbol, made once per type.
symbol *primitive_type_symbol(const language_defn *lang, const block *b, const char *name) {
  return language_lookup_primitive_type_as_symbol(lang, block_architecture(b), name);
}

// Clears an import's mark on every way out of its examination.
struct searched_mark {
  using_direct *directive;
  explicit searched_mark(using_direct *d) : directive(d) { d->searched = true; }
  ~searched_mark() { directive->searched = false; }
  searched_mark(const searched_mark &) = delete;
  searched_mark &operator=(const searched_mark &) = delete;
};

block_symbol d_lookup_symbol_scoped(const language_defn *lang, const char *name, const block *b,
                                    int domain, bool search) {
  block_symbol sym = lookup_symbol_in_static_block(name, b, domain);
  if (sym.sym) return sym;
  if (lang != nullptr && domain == VAR_DOMAIN)
    if (symbol *prim = primitive_type_symbol(lang, b, name)) return {prim, nullptr};
  sym = lookup_global_linkage_symbol(name, b, domain);
  if (sym.sym || !search) return sym;
  int prefix = d_entire_prefix_len(name);
  std::string class_name, member;
  if (prefix == 0) {
    block_symbol self = lookup_language_this(d_language_defn.la_this_name, b);
    if (self.sym == nullptr || symbol_type(self.sym) == nullptr) return {};
    type *t = check_typedef(symbol_type(self.sym));
    if (TYPE_TARGET_TYPE(t) == nullptr) return {};
    type *cls = check_typedef(TYPE_TARGET_TYPE(t));
    if (TYPE_NAME(cls) == nullptr) return {};
    class_name = TYPE_NAME(cls);
    member = name;
  } else {
    class_name.assign(name, static_cast<size_t>(prefix));
    member = name + prefix + 1;
  }
  block_symbol cls = lookup_global_linkage_symbol(class_name.c_str(), b, domain);
  if (cls.sym == nullptr || symbol_type(cls.sym) == nullptr) return {};
  // A prefix that names a variable (an int called "app" before "app.x")
  // has no members: the name is not found here, and the expression's own
  // member access reports it.
  int code = TYPE_CODE(check_typedef(symbol_type(cls.sym)));
  if (code != TYPE_CODE_STRUCT && code != TYPE_CODE_UNION && code != TYPE_CODE_ENUM &&
      code != TYPE_CODE_MODULE)
    return {};
  return d_lookup_nested_symbol(symbol_type(cls.sym), member.c_str(), b);
}

// From the innermost module of SCOPE outward: a.b.x, then a.x, then x.
block_symbol lookup_module_scope(const language_defn *lang, const char *name, const block *b,
                                 int domain, const char *scope, int scope_len) {
  if (scope[scope_len] != '\0') {
    int new_len = scope_len;
    if (new_len != 0) {
      zek_assert_as(scope[new_len] == '.', "scope[new_scope_len] == '.'");
      ++new_len;
    }
    while (scope[new_len] != '\0' && scope[new_len] != '.') ++new_len;
    block_symbol sym = lookup_module_scope(lang, name, b, domain, scope, new_len);
    if (sym.sym) return sym;
  }
  if (scope_len == 0 && std::strchr(name, '.') == nullptr)
    return d_lookup_symbol_scoped(lang, name, b, domain, true);
  std::string module(scope, static_cast<size_t>(scope_len));
  return d_lookup_symbol_in_module(module.c_str(), name, b, domain, true);
}

block_symbol find_symbol_in_baseclass(type *parent, const char *name, const block *b, int depth) {
  // Base classes are a tree the reader built; a cycle in hostile
  // information ends here.
  if (depth > 64) return {};
  for (int i = 0; i < type_n_baseclasses(parent); ++i) {
    type *base = TYPE_BASECLASS(parent, i);
    const char *base_name = TYPE_NAME(base);
    if (base_name == nullptr) continue;
    block_symbol sym = d_lookup_symbol_in_module(base_name, name, b, VAR_DOMAIN, false);
    if (sym.sym) return sym;
    std::string qualified = std::string(base_name) + "." + name;
    sym = lookup_symbol_in_static_block(qualified.c_str(), b, VAR_DOMAIN);
    if (sym.sym) return sym;
    sym = lookup_static_linkage_symbol(qualified.c_str(), VAR_DOMAIN);
    if (sym.sym) return sym;
    type *resolved = check_typedef(base);
    if (type_n_baseclasses(resolved) > 0) {
      sym = find_symbol_in_baseclass(resolved, name, b, depth + 1);
      if (sym.sym) return sym;
    }
  }
  return {};
}

// The imports of one block visible in SCOPE.
block_symbol lookup_through_imports(const char *scope, const char *name, const block *b,
                                    int domain) {
  for (using_direct *u = block_using_directives(b); u; u = u->next) {
    if (u->searched || std::strcmp(scope, u->target_namespace) != 0) continue;
    searched_mark mark(u);
    block_symbol sym;
    if (u->declaration != nullptr) {
      const char *visible = u->alias ? u->alias : u->declaration;
      if (std::strcmp(name, visible) != 0) continue;
      sym = d_lookup_symbol_in_module(u->source_namespace, u->declaration, b, domain, true);
      if (sym.sym) return sym;
      continue;
    }
    bool excluded = false;
    for (const char *e : u->excluded_names)
      if (e && std::strcmp(e, name) == 0) excluded = true;
    if (excluded) continue;
    if (u->alias == nullptr) {
      sym = d_lookup_symbol_in_module(u->source_namespace, name, b, domain, true);
    } else if (std::strcmp(u->alias, name) == 0) {
      // The alias stands for the module itself.
      sym = lookup_module_scope(nullptr, u->source_namespace, b, domain, scope, 0);
    } else {
      const char *dot = std::strchr(name, '.');
      if (dot == nullptr) continue;
      size_t first = static_cast<size_t>(dot - name);
      if (std::strncmp(u->alias, name, first) != 0) continue;
      sym = d_lookup_symbol_in_module(u->source_namespace, dot + 1, b, domain, true);
    }
    if (sym.sym) return sym;
  }
  return {};
}

}  // namespace

int d_entire_prefix_len(const char *name) {
  int previous = 0, current = 0;
  while (name[current] != '\0') {
    const char *dot = std::strchr(name + current, '.');
    if (dot == nullptr) break;
    previous = static_cast<int>(dot - name);
    zek_assert_as(name[previous] == '.', "name[current_len] == '.'");
    current = previous + 1;
  }
  return previous;
}

block_symbol d_lookup_symbol_in_module(const char *module, const char *name, const block *b,
                                       int domain, bool search) {
  if (module[0] == '\0') return d_lookup_symbol_scoped(nullptr, name, b, domain, search);
  std::string whole = std::string(module) + "." + name;
  return d_lookup_symbol_scoped(nullptr, whole.c_str(), b, domain, search);
}

block_symbol d_lookup_nested_symbol(type *parent, const char *nested, const block *b) {
  parent = check_typedef(parent);
  switch (TYPE_CODE(parent)) {
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD:
      return {};
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_MODULE: {
      const char *parent_name = type_name_or_error(parent);
      block_symbol sym = d_lookup_symbol_in_module(parent_name, nested, b, VAR_DOMAIN, false);
      if (sym.sym) return sym;
      std::string qualified = std::string(parent_name) + "." + nested;
      sym = lookup_static_linkage_symbol(qualified.c_str(), VAR_DOMAIN);
      if (sym.sym) return sym;
      return find_symbol_in_baseclass(parent, nested, b, 0);
    }
    default:
      raise_internal_error(
          zek_source_file, __LINE__, "%s: %s",
          "block_symbol d_lookup_nested_symbol(type *, const char *, const block *)",
          "called with non-aggregate type.");
  }
}

block_symbol d_nonlocal_symbol_lookup(const language_defn *lang, const char *name, const block *b,
                                      int domain) {
  const char *scope = b ? block_namespace_scope(b) : "";
  block_symbol sym = lookup_module_scope(lang, name, b, domain, scope, 0);
  if (sym.sym) return sym;
  sym = d_lookup_symbol_in_module(scope, name, b, domain, true);
  if (sym.sym) return sym;
  for (const block *outer = b; outer; outer = block_superblock(outer)) {
    sym = d_lookup_symbol_in_module(scope, name, outer, domain, true);
    if (sym.sym) return sym;
    sym = lookup_through_imports(scope, name, outer, domain);
    if (sym.sym) return sym;
  }
  return {};
}

namespace {

// Past the parenthesised group opening at P, or null when it does not close.
const char *past_group(const char *p) {
  int depth = 0;
  for (; *p; ++p) {
    if (*p == '(') ++depth;
    if (*p == ')' && --depth == 0) return p + 1;
  }
  return nullptr;
}

}  // namespace

std::string d_name_without_enclosing_parameters(const char *name) {
  std::string out;
  for (const char *p = name; *p;) {
    // A template's arguments, "!(...)", stay: they belong to the name.
    if (*p == '(' && (p == name || p[-1] != '!')) {
      if (const char *end = past_group(p)) {
        if (*end != '.') out.append(p, end);
        p = end;
        continue;
      }
    }
    out += *p++;
  }
  return out;
}

// The demangler names a nested function after its enclosing function's
// parameters too ("m.outer(int).inner(int)"), D after its scopes alone
// ("m.outer.inner"): both spellings find it, and the enclosing function's
// name alone finds only that function.
bool d_symbol_name_matcher(const char *search_name, const lookup_name_info &lookup_name,
                           completion_match_result *comp_match_res) {
  if (lookup_name.completion_mode() || std::strstr(search_name, ").") == nullptr)
    return default_symbol_name_matcher(search_name, lookup_name, comp_match_res);
  std::string scoped = d_name_without_enclosing_parameters(search_name);
  bool matched = default_symbol_name_matcher(scoped.c_str(), lookup_name, nullptr) ||
                 (lookup_name.name().find('(') != std::string::npos &&
                  default_symbol_name_matcher(search_name, lookup_name, nullptr));
  if (matched && comp_match_res) comp_match_res->match.set_match(search_name);
  return matched;
}

symbol_name_matcher_ftype d_get_symbol_name_matcher(const lookup_name_info &) {
  return d_symbol_name_matcher;
}

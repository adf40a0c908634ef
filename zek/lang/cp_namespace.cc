// C++ non-local symbol lookup: the order in which namespaces, using
// directives, anonymous namespaces, base classes, template arguments and
// the class of `this' are asked for a name.  The symbol tables answer
// each single question (zek/symtab/symtab.h).
#include "zek/lang/cp_namespace.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "libmoru/obstack.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/value/cxx_lookup.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/cp-namespace";
constexpr char anonymous_namespace[] = "(anonymous namespace)";
// The terminating NUL is left out, giving 21, because the length is compared with that of a name
// component, which has no NUL.
constexpr size_t anonymous_namespace_len = sizeof anonymous_namespace - 1;
// Base-class chains deeper than this are hostile debug information.
constexpr int max_base_depth = 200;

// Blocks and symbols show in traces as host addresses.
std::string host_text(const void *p) {
  // A null pointer is spelled "NULL" here because the text that %p gives for null differs between
  // C libraries.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%p", p);
  return p ? buf : "NULL";
}
std::string block_text(const block *b) { return host_text(b); }

void trace(const char *fmt, ...) ZEK_PRINTF(1, 2);
void trace(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  zek_stdlog->vprint_formatted(fmt, args);
  va_end(args);
}

// Hands RESULT back unchanged, so a lookup can wrap its return statement in this call. The trace
// shows the symbol's address but not its block.
block_symbol trace_result(const char *function, block_symbol result) {
  if (symbol_lookup_hooks().symbol_lookup_debug())
    trace("%s (...) = %s\n", function, host_text(result.sym).c_str());
  return result;
}

// Restores a directive's mark on every way out of a search step.
struct searched_mark {
  // The mark sits in the directive itself, which nested searches reach through the same block
  // list. Callers must test `searched` before constructing a mark: a second mark on the same
  // directive would clear the flag while the outer search still relies on it.
  using_direct *directive;
  explicit searched_mark(using_direct *d) : directive(d) { d->searched = true; }
  ~searched_mark() { directive->searched = false; }
  searched_mark(const searched_mark &) = delete;
  searched_mark &operator=(const searched_mark &) = delete;
};

// The primitive types of a language as typedef symbols.
symbol *primitive_type_symbol(const language_defn *lang, zekarch *arch, const char *name) {
  return symbol_lookup_hooks().language_lookup_primitive_type_as_symbol(lang, arch, name);
}

// Looks NAME up exactly as spelled, so NAME must already be fully qualified. The static block of B
// goes first, which lets a file's own symbol win over a global one of the same name.
block_symbol scoped_basic_lookup(const char *name, const block *b, int domain,
                                 bool is_in_anonymous) {
  block_symbol sym = symbol_lookup_hooks().lookup_symbol_in_static_block(name, b, domain);
  if (sym.sym) return sym;
  // Members of an anonymous namespace are only visible in their own file.
  if (is_in_anonymous)
    return symbol_lookup_hooks().lookup_symbol_in_block(name, block_global_scope(b), domain);
  return symbol_lookup_hooks().lookup_global_linkage_symbol(name, b, domain);
}

// Finds a member of CONTAINER_TYPE, then of its bases. CONCATENATED_NAME is the container's name,
// "::" and NESTED_NAME; both are passed because the whole name is looked up here while the bare
// member name is needed to build each base's own spelling. Pass BASIC_LOOKUP false when the caller
// has already tried scoped_basic_lookup on the same name.
block_symbol nested_symbol_lookup_1(type *container_type, const char *nested_name,
                                    const char *concatenated_name, const block *b, int domain,
                                    bool basic_lookup, bool is_in_anonymous, int depth) {
  if (basic_lookup) {
    block_symbol sym = scoped_basic_lookup(concatenated_name, b, domain, is_in_anonymous);
    if (sym.sym) return sym;
  }
  block_symbol sym =
      symbol_lookup_hooks().lookup_symbol_in_static_block(concatenated_name, b, domain);
  if (sym.sym) return sym;
  // This lookup takes no block, so it isn't tied to the file of B. Names in an anonymous namespace
  // skip it, since an equal spelling in another file is a different entity.
  if (!is_in_anonymous) {
    sym = symbol_lookup_hooks().lookup_static_linkage_symbol(concatenated_name, domain);
    if (sym.sym) return sym;
  }
  // The test comes after the lookups, so a type at depth 201 is still asked for the name itself
  // but its bases are not visited.
  if (depth > max_base_depth) return {};
  type *container = check_typedef(container_type);
  // Depth-first in the order the bases are listed, and the first hit wins. If D derives from B,
  // member "x" of D is tried as "D::x" and then as "B::x". The base's name is taken before
  // typedefs are resolved, and a base without a name is skipped because no qualified name can be
  // built from it.
  for (int i = 0; i < type_n_baseclasses(container); ++i) {
    type *base = TYPE_BASECLASS(container, i);
    const char *base_name = TYPE_NAME(base);
    if (base_name == nullptr) continue;
    std::string whole = std::string(base_name) + "::" + nested_name;
    sym = nested_symbol_lookup_1(base, nested_name, whole.c_str(), b, domain, true, is_in_anonymous,
                                 depth + 1);
    if (sym.sym) return sym;
  }
  return {};
}

// Looks up NAME qualified by THE_NAMESPACE, which may be empty but not null. NAME may itself be
// qualified: "A" and "B::x" give "A::B::x", whose prefix "A::B" has length 4. If the whole name is
// not found directly, the prefix is looked up as a symbol, and "x" is then sought inside that
// function or type.
block_symbol cp_symbol_in_namespace(const char *the_namespace, const char *name, const block *b,
                                    int domain) {
  std::string concatenated =
      the_namespace[0] ? std::string(the_namespace) + "::" + name : std::string(name);
  const char *whole = concatenated.c_str();
  unsigned prefix_len = cp_entire_prefix_len(whole);
  if (prefix_len == 0) {
    // A name whose scope the component reader cannot take apart (a quoted
    // '::{{') is no bare name: it is looked up as written.
    if (std::strstr(whole, "::") != nullptr) return scoped_basic_lookup(whole, b, domain, false);
    // The null language makes cp_lookup_bare_symbol stop after the global lookup. It therefore
    // doesn't try primitive types or the class of `this', and a search that began from `this'
    // cannot come back here and start another.
    return cp_lookup_bare_symbol(nullptr, whole, b, domain);
  }

  bool is_in_anonymous = the_namespace[0] && std::strstr(the_namespace, anonymous_namespace);
  block_symbol sym = scoped_basic_lookup(whole, b, domain, is_in_anonymous);
  if (sym.sym) return sym;

  // The prefix must be followed by "::" before the rest can be taken from two characters further
  // on. For "A::B::x" that is offset 4 + 2 = 6, which leaves "x". The size test comes first so
  // that both characters lie within the string.
  if (concatenated.size() < prefix_len + 2 || whole[prefix_len] != ':' ||
      whole[prefix_len + 1] != ':')
    return {};
  std::string scope(whole, prefix_len);
  const char *rest = whole + prefix_len + 2;
  // The scope is wanted as a symbol, whatever domain the member is sought in, so this uses
  // VAR_DOMAIN rather than DOMAIN.
  block_symbol scope_sym =
      symbol_lookup_hooks().lookup_symbol_in_static_block(scope.c_str(), b, VAR_DOMAIN);
  if (!scope_sym.sym)
    scope_sym = symbol_lookup_hooks().lookup_global_linkage_symbol(scope.c_str(), b, VAR_DOMAIN);
  if (!scope_sym.sym) return {};
  type *scope_type = symbol_type(scope_sym.sym);
  if (scope_type == nullptr) return {};
  int code = TYPE_CODE(check_typedef(scope_type));
  if (code == TYPE_CODE_FUNC || code == TYPE_CODE_METHOD) {
    // function()::name: a static local of that function.
    if (domain != VAR_DOMAIN || scope_sym.sym->aclass() != LOC_BLOCK) return {};
    return symbol_lookup_hooks().lookup_symbol_in_scope(rest, scope_sym.sym->value.blk, domain);
  }
  // BASIC_LOOKUP is false because scoped_basic_lookup has already failed on this same whole name
  // above.
  return nested_symbol_lookup_1(scope_type, rest, whole, b, domain, false, is_in_anonymous, 0);
}

// Tries NAME in SCOPE and then in each enclosing scope, innermost first. SCOPE_LEN is how much of
// SCOPE this call covers, and callers start with 0. For scope "A::B" the recursion goes through
// lengths 0, 1 and 4 before any lookup is made, so the order is "A::B::x", "A::x", then plain "x".
block_symbol lookup_namespace_scope(const language_defn *lang, const char *name, const block *b,
                                    int domain, const char *scope, size_t scope_len) {
  if (scope[scope_len] != '\0') {
    size_t new_scope_len = scope_len;
    // Past the first component SCOPE_LEN stops at a "::", which must be stepped over before the
    // next component is measured: 1 + 2 + 1 = 4 for "A::B".
    if (new_scope_len != 0) {
      zek_assert_as(scope[new_scope_len] == ':', "scope[new_scope_len] == ':'");
      new_scope_len += 2;
    }
    new_scope_len += cp_first_component_length(scope + new_scope_len);
    block_symbol sym = lookup_namespace_scope(lang, name, b, domain, scope, new_scope_len);
    if (sym.sym) return sym;
  }
  // LANG is used at the outermost level alone, so primitive types and members of `this' come after
  // the enclosing namespaces. A name with a colon goes on below instead, because
  // cp_lookup_bare_symbol asserts that a plain name has no "::".
  if (scope_len == 0 && std::strchr(name, ':') == nullptr)
    return cp_lookup_bare_symbol(lang, name, b, domain);
  std::string the_namespace(scope, scope_len);
  return cp_symbol_in_namespace(the_namespace.c_str(), name, b, domain);
}

// Tells whether U is in effect in SCOPE. With SEARCH_PARENTS a directive in an enclosing namespace
// counts too: target "A" applies in "A" and "A::B" but not in "AB", since the character after the
// match must be a colon or the end. An empty target then applies in any scope.
bool directive_applies(const using_direct *u, const char *scope, bool search_parents) {
  const char *target = u->target_namespace;
  size_t len = std::strlen(target);
  if (search_parents)
    return std::strncmp(scope, target, len) == 0 &&
           (len == 0 || scope[len] == ':' || scope[len] == '\0');
  return std::strcmp(scope, target) == 0;
}

bool name_excluded(const using_direct *u, const char *name) {
  for (const char *excluded : u->excluded_names)
    if (std::strcmp(excluded, name) == 0) return true;
  return false;
}

// Searches the directives of block B itself, not those of its superblocks. SEARCH_SCOPE_FIRST asks
// SCOPE for the name before them, DECLARATION_ONLY limits the search to using declarations, and
// SEARCH_PARENTS also accepts directives of namespaces that enclose SCOPE.
block_symbol cp_symbol_via_using_directives(const char *scope, const char *name, const block *b,
                                            int domain, bool search_scope_first,
                                            bool declaration_only, bool search_parents) {
  if (search_scope_first) {
    block_symbol sym = cp_symbol_in_namespace(scope, name, b, domain);
    if (sym.sym) return sym;
  }
  for (using_direct *u = block_using_directives(b); u; u = u->next) {
    // A directive already on the current search path is skipped. Without this, two namespaces that
    // import each other would recurse without end.
    if (u->searched || !directive_applies(u, scope, search_parents)) continue;
    searched_mark mark(u);
    block_symbol sym;
    // A using declaration brings in one name. It matches by its alias if it has one, but the
    // lookup in the source namespace uses the declared name.
    if (u->declaration && std::strcmp(name, u->alias ? u->alias : u->declaration) == 0)
      sym = cp_symbol_in_namespace(u->source_namespace, u->declaration, b, domain);
    // A declaration ends here whether it matched or not, so it is not treated below as importing
    // its whole namespace.
    if (declaration_only || sym.sym || u->declaration) {
      if (sym.sym) return sym;
      continue;
    }
    if (name_excluded(u, name)) continue;
    // A namespace alias yields the symbol of the namespace it stands for, looked up from SCOPE;
    // the members of that namespace are not searched.
    if (u->alias) {
      if (std::strcmp(name, u->alias) == 0)
        sym = cp_symbol_in_namespace(scope, u->source_namespace, b, domain);
    } else {
      // A plain directive searches the source namespace and then, through the recursion, what that
      // namespace imports. SEARCH_PARENTS is false there, so directives of the namespaces around
      // the source are not followed.
      sym =
          cp_symbol_via_using_directives(u->source_namespace, name, b, domain, true, false, false);
    }
    if (sym.sym) return sym;
  }
  return {};
}

// Walks from B out through its superblocks, so directives in inner blocks win. SCOPE itself is not
// searched for the name; callers do that first.
block_symbol cp_symbol_via_all_using_directives(const char *scope, const char *name, const block *b,
                                                int domain) {
  for (; b; b = b->superblock) {
    block_symbol sym = cp_symbol_via_using_directives(scope, name, b, domain, false, false, true);
    if (sym.sym) return sym;
  }
  return {};
}

// Compares source names and expects no null entries in LIST, unlike search_template_arguments,
// which skips them.
symbol *find_symbol_in_list(std::span<symbol *const> list, const char *name) {
  for (symbol *sym : list)
    if (std::strcmp(symbol_source_name(sym), name) == 0) return sym;
  return nullptr;
}

symbol *search_template_arguments(type *t, const char *name) {
  // The C++ part may be read only when the type's specific field says it is present.
  if (TYPE_SPECIFIC_FIELD(t) != TYPE_SPECIFIC_CPLUS_STUFF) return nullptr;
  const cplus_struct_info *info = TYPE_CPLUS_SPECIFIC(t);
  for (unsigned i = 0; i < info->n_template_arguments; ++i) {
    symbol *arg = info->template_arguments[i];
    if (arg && std::strcmp(symbol_source_name(arg), name) == 0) return arg;
  }
  return nullptr;
}

// Tries NAME in the innermost scope first. LENGTH is the offset where the next component of SCOPE
// starts, 0 at first: for "A::B" the recursive call gets 3 and tries "A::B::name", then this one
// tries "A::name". SCOPE must not be empty, and the unqualified name is left to the caller.
type *transparent_type_in_scopes(const char *name, const char *scope, size_t length) {
  size_t scope_length = length + cp_first_component_length(scope + length);
  if (scope[scope_length] == ':') {
    if (type *found = transparent_type_in_scopes(name, scope, scope_length + 2)) return found;
  }
  std::string whole = std::string(scope, scope_length) + "::" + name;
  return current_type_lookup_hooks().find_transparent_type(whole.c_str());
}

// NAME in a namespace that SCOPE imports from any file.
block_symbol symbol_in_namespace_imports(const char *scope, const char *name, const block *b,
                                         int domain) {
  // Imports come in the order they were discovered, so direct ones are asked before those reached
  // through another namespace.
  for (const std::string &source : cp_namespace_imports(scope)) {
    block_symbol sym = cp_symbol_in_namespace(source.c_str(), name, b, domain);
    if (sym.sym) return sym;
  }
  return {};
}

void maint_namespace_removed(const char *, int) {
  puts_paged("The `maint namespace' command was removed.\n", zek_stdout);
}

}  // namespace

// Looks up an unqualified name in this order: static block, primitive types, global symbols,
// members of the class of `this'. With a null LANG the second and fourth steps are left out.
block_symbol cp_lookup_bare_symbol(const language_defn *lang, const char *name, const block *b,
                                   int domain) {
  // Template arguments and parameter lists may contain "::" themselves, as in "f<A::B>", so names
  // with '<' or '(' are exempt from the assertion.
  if (std::strchr(name, '<') == nullptr && std::strchr(name, '(') == nullptr)
    zek_assert_as(std::strstr(name, "::") == nullptr, "strstr (name, \"::\") == NULL");
  block_symbol sym = symbol_lookup_hooks().lookup_symbol_in_static_block(name, b, domain);
  if (sym.sym) return sym;
  // This comes before the global lookup, so a primitive type wins over a global symbol of the same
  // name but loses to one in the static block.
  if (lang != nullptr && domain == VAR_DOMAIN) {
    if (symbol *prim =
            primitive_type_symbol(lang, symbol_lookup_hooks().block_architecture(b), name))
      return {prim, nullptr};
  }
  sym = symbol_lookup_hooks().lookup_global_linkage_symbol(name, b, domain);
  if (sym.sym || lang == nullptr) return sym;
  // Last resort: the name may be a member used without `this->'. The symbol for `this' must have a
  // pointer type with a known target, and the class must have a name, because
  // cp_lookup_nested_symbol builds a qualified name from it.
  block_symbol this_sym =
      symbol_lookup_hooks().lookup_language_this(block_this_name(lang->la_this_name, b), b);
  if (this_sym.sym && symbol_type(this_sym.sym)) {
    type *t = check_typedef(symbol_type(this_sym.sym));
    if (TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(t)) {
      type *cls = check_typedef(TYPE_TARGET_TYPE(t));
      if (TYPE_NAME(cls) != nullptr) return cp_lookup_nested_symbol(cls, name, b, domain);
    }
  }
  return {};
}

block_symbol cp_lookup_symbol_nonlocal(const language_defn *lang, const char *name, const block *b,
                                       int domain) {
  // Without a block there is no enclosing namespace, so the search starts and ends at global
  // scope.
  const char *scope = b ? block_namespace_scope(b) : "";
  if (symbol_lookup_hooks().symbol_lookup_debug())
    trace("cp_lookup_symbol_non_local (%s, %s (scope %s), %s)\n", name, block_text(b).c_str(),
          scope, domain_name(domain));
  block_symbol sym = lookup_namespace_scope(lang, name, b, domain, scope, 0);
  if (!sym.sym) sym = cp_symbol_via_all_using_directives(scope, name, b, domain);
  return trace_result("cp_lookup_symbol_nonlocal", sym);
}

block_symbol cp_lookup_symbol_namespace(const char *scope, const char *name, const block *b,
                                        int domain) {
  if (scope == nullptr) scope = "";
  if (symbol_lookup_hooks().symbol_lookup_debug())
    trace("cp_lookup_symbol_namespace (%s, %s, %s, %s)\n", scope, name, block_text(b).c_str(),
          domain_name(domain));
  // Each step runs only if the one before found nothing: the namespace itself, then directives in
  // B and its superblocks, then imports recorded in any file.
  block_symbol sym = cp_symbol_in_namespace(scope, name, b, domain);
  if (!sym.sym) sym = cp_symbol_via_all_using_directives(scope, name, b, domain);
  if (!sym.sym) sym = symbol_in_namespace_imports(scope, name, b, domain);
  // Only a symbol that was found is passed on here; a miss stays a miss.
  if (domain == VAR_DOMAIN && sym.sym != nullptr)
    sym = function_beside_namespace(
        (scope[0] ? std::string(scope) + "::" + name : std::string(name)).c_str(), sym);
  return trace_result("cp_lookup_symbol_namespace", sym);
}

// Looks for NAME among the template arguments of B's function, then among those of the types
// enclosing that function, and last among the using declarations of B. Plain directives and
// namespace aliases are not followed.
block_symbol cp_lookup_symbol_imports_or_template(const char *scope, const char *name,
                                                  const block *b, int domain) {
  if (symbol_lookup_hooks().symbol_lookup_debug())
    trace("cp_lookup_symbol_imports_or_template (%s, %s, %s, %s)\n", scope, name,
          block_text(b).c_str(), domain_name(domain));
  symbol *function = b ? block_function(b) : nullptr;
  if (function != nullptr && symbol_is_cplus(function)) {
    if (symbol *arg = find_symbol_in_list(symbol_template_arguments(function), name))
      return trace_result("cp_lookup_symbol_imports_or_template", {arg, b});
    if (function->source_name != nullptr) {
      // The enclosing types are found by cutting the function's source name back one component at
      // a time. "A<int>::f" is cut to "A<int>", whose arguments are searched, and the next prefix
      // is empty and ends the loop. A prefix that names no type ends it too. The text is copied
      // because it is shortened in place.
      std::string name_copy = function->source_name;
      const block *parent = block_superblock(b);
      for (;;) {
        unsigned prefix_len = cp_entire_prefix_len(name_copy.c_str());
        if (prefix_len == 0) break;
        name_copy.resize(prefix_len);
        type *context = find_type_by_name(&cplus_language_defn, name_copy.c_str(), parent, 1);
        if (context == nullptr) break;
        if (symbol *arg = search_template_arguments(context, name))
          return trace_result("cp_lookup_symbol_imports_or_template", {arg, parent});
      }
    }
  }
  block_symbol sym = cp_symbol_via_using_directives(scope, name, b, domain, false, true, true);
  return trace_result("cp_lookup_symbol_imports_or_template", sym);
}

// Finds NESTED_NAME as a member of PARENT_TYPE. The kind of type is judged after typedefs are
// resolved, but the qualified name is built from the type as it was passed in.
block_symbol cp_lookup_nested_symbol(type *parent_type, const char *nested_name, const block *b,
                                     int domain) {
  type *saved_parent_type = parent_type;
  parent_type = check_typedef(parent_type);
  if (symbol_lookup_hooks().symbol_lookup_debug()) {
    const char *type_name = TYPE_NAME(saved_parent_type);
    trace("cp_lookup_nested_symbol (%s, %s, %s, %s)\n", type_name ? type_name : "unnamed",
          nested_name, block_text(b).c_str(), domain_name(domain));
  }
  switch (TYPE_CODE(parent_type)) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_NAMESPACE:
    case TYPE_CODE_UNION:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_MODULE: {
      const char *parent_name = type_name_or_error(saved_parent_type);
      std::string whole = std::string(parent_name) + "::" + nested_name;
      bool is_in_anonymous = std::strstr(whole.c_str(), anonymous_namespace) != nullptr;
      block_symbol sym = nested_symbol_lookup_1(parent_type, nested_name, whole.c_str(), b, domain,
                                                true, is_in_anonymous, 0);
      // A namespace's members include those of the namespaces it imports
      // (an inline namespace's, through the directive its reader adds).
      if (!sym.sym && TYPE_CODE(parent_type) == TYPE_CODE_NAMESPACE) {
        sym = cp_symbol_via_all_using_directives(parent_name, nested_name, b, domain);
        if (!sym.sym) sym = symbol_in_namespace_imports(parent_name, nested_name, b, domain);
      }
      // Unlike in cp_lookup_symbol_namespace, the result is passed on even when nothing was found.
      if (domain == VAR_DOMAIN) sym = function_beside_namespace(whole.c_str(), sym);
      return trace_result("cp_lookup_nested_symbol", sym);
    }
    // A function type carries no block, so its static locals cannot be found from here;
    // cp_symbol_in_namespace finds them through the function's symbol.
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD:
      if (symbol_lookup_hooks().symbol_lookup_debug())
        trace("cp_lookup_nested_symbol (...) = NULL (func/method)\n");
      return {};
    default:
      raise_internal_error(zek_source_file, __LINE__,
                           "cp_lookup_nested_symbol called on a non-aggregate type.");
  }
}

namespace {

struct namespace_imports_walk {
  const std::string *scope;
  std::vector<std::string> *found;
};

// Collects the source namespaces of plain directives whose target is exactly the scope in the
// walk. Sources already in the list are left out, which is also what lets the loop in
// cp_namespace_imports end when imports form a cycle.
bool add_namespace_imports(const block *b, void *data) {
  auto *walk = static_cast<namespace_imports_walk *>(data);
  for (const using_direct *u = block_using_directives(b); u; u = u->next)
    if (!u->alias && !u->declaration && *walk->scope == u->target_namespace &&
        std::find(walk->found->begin(), walk->found->end(), u->source_namespace) ==
            walk->found->end())
      walk->found->push_back(u->source_namespace);
  return false;
}

// Bounds the chain of namespaces imported into imported ones.
constexpr size_t max_namespace_imports = 64;

}  // namespace

// Lists the namespaces SCOPE imports, directly or through others. The global scope, given as null
// or empty, yields an empty list.
std::vector<std::string> cp_namespace_imports(const char *scope) {
  std::vector<std::string> found;
  if (scope == nullptr || scope[0] == '\0') return found;
  std::string first = scope;
  namespace_imports_walk walk{&first, &found};
  symbol_lookup_hooks().iterate_over_file_blocks(add_namespace_imports, &walk);
  // The list grows while it is walked. If A imports B, B imports C and C imports A, it becomes B,
  // then B C, then B C A, and A is removed at the end. The bound is tested before each step, so
  // one step may still take the list past 64.
  for (size_t i = 0; i < found.size() && found.size() < max_namespace_imports; ++i) {
    // This must be a copy: the callback appends to `found', which may reallocate and leave a
    // reference to the element dangling.
    std::string next = found[i];
    walk.scope = &next;
    symbol_lookup_hooks().iterate_over_file_blocks(add_namespace_imports, &walk);
  }
  // The scope itself is no import of its own.
  found.erase(std::remove(found.begin(), found.end(), first), found.end());
  return found;
}

// The name as given is tried first. The scopes around the selected block come after it, so a type
// found under the plain name wins over one in an enclosing namespace.
type *cxx_find_transparent_type(const char *name) {
  if (type *t = current_type_lookup_hooks().find_transparent_type(name)) return t;
  const block *b = symbol_lookup_hooks().get_selected_block();
  if (b == nullptr) return nullptr;
  const char *scope = block_namespace_scope(b);
  if (scope[0] == '\0') return nullptr;
  return transparent_type_in_scopes(name, scope, 0);
}

// Searches the bases depth-first and does not compare PARENT_TYPE's own name. A base is matched by
// its name before typedefs are resolved, but the resolved type is returned. Null means no base has
// that name.
type *cp_base_class_by_name(type *parent_type, const char *name) {
  parent_type = check_typedef(parent_type);
  for (int i = 0; i < type_n_baseclasses(parent_type); ++i) {
    type *base = check_typedef(TYPE_BASECLASS(parent_type, i));
    const char *base_name = TYPE_NAME(TYPE_BASECLASS(parent_type, i));
    if (base_name == nullptr) continue;
    if (std::strcmp(base_name, name) == 0) return base;
    if (type *found = cp_base_class_by_name(base, name)) return found;
  }
  return nullptr;
}

// For each anonymous namespace in the name of SYM, adds to LIST a directive that imports it into
// the scope around it, which is how its members are found without naming it. "A::(anonymous
// namespace)::x" gives target "A" and source "A::(anonymous namespace)".
void add_anonymous_namespace_imports(using_direct **list, const symbol *sym, objfile *of) {
  const char *name = sym->source_name;
  if (name == nullptr || std::strstr(name, anonymous_namespace) == nullptr) return;
  unsigned previous_component = 0;
  unsigned next_component = cp_first_component_length(name);
  for (;;) {
    // The component must equal the marker in full and be followed by a colon, so a name that ends
    // in the anonymous namespace adds no directive for it.
    if (next_component - previous_component == anonymous_namespace_len &&
        std::strncmp(name + previous_component, anonymous_namespace, anonymous_namespace_len) ==
            0 &&
        name[next_component] == ':') {
      // The 2 drops the "::" before the component. In the example the component runs from 3 to 24,
      // so the target is the first 3 - 2 = 1 character and the source the first 24. At the start
      // of the name the target is empty, meaning global scope.
      int dest_len = previous_component == 0 ? 0 : static_cast<int>(previous_component) - 2;
      int src_len = static_cast<int>(next_component);
      // The strings and the directive go on the objfile's obstack, so they are released along with
      // it and must not be freed singly.
      obstack *ob = symbol_lookup_hooks().objfile_obstack(of);
      char *dest = static_cast<char *>(obstack_copy0(ob, name, dest_len));
      char *src = static_cast<char *>(obstack_copy0(ob, name, src_len));
      bool present = false;
      // Many symbols share one anonymous namespace, so an equal plain directive already in the
      // list is not added again.
      for (using_direct *u = *list; u; u = u->next)
        if (std::strcmp(u->target_namespace, dest) == 0 &&
            std::strcmp(u->source_namespace, src) == 0 && !u->alias && !u->declaration)
          present = true;
      if (!present) {
        void *mem = obstack_alloc(ob, sizeof(using_direct));
        auto *directive = new (mem) using_direct();
        directive->target_namespace = dest;
        directive->source_namespace = src;
        directive->next = *list;
        *list = directive;
      }
    }
    if (name[next_component] == '\0') break;
    previous_component = next_component + 2;
    next_component = previous_component + cp_first_component_length(name + previous_component);
  }
}

void _initialize_cp_namespace() {
  cmd_list_element *cmd =
      add_command("namespace", class_internals, maint_namespace_removed,
                  "Deprecated placeholder for removed functionality.", &maint_cplus_cmd_list());
  deprecate_command(cmd, nullptr);
}

namespace {

// The values ask C++ name lookup through these answers.
class cxx_lookup_answers : public cxx_name_lookup {
 public:
  block_symbol symbol_in_namespace(const char *scope, const char *name, const block *b,
                                   int domain) override {
    return cp_lookup_symbol_namespace(scope, name, b, domain);
  }
  unsigned first_component_length(const char *name) override {
    return cp_first_component_length(name);
  }
  std::string unqualified_function_name(const char *name) override {
    return cp_unqualified_function_name(name);
  }
  std::vector<symbol *> overload_list(const char *func_name, const char *the_namespace) override {
    return make_overload_list(func_name, the_namespace);
  }
  void add_adl_overloads(const std::vector<type *> &arg_types, const char *func_name,
                         std::vector<symbol *> *candidates) override {
    make_adl_overload_list(arg_types, func_name, candidates);
  }
  // The stripped text is malloc'ed, so it is copied into the result and freed here. When there is
  // none, the name is returned unchanged.
  std::string without_parameter_list(const char *name) override {
    char *stripped = cp_strip_parameter_list(name);
    if (stripped == nullptr) return name;
    std::string result = stripped;
    std::free(stripped);
    return result;
  }
};

}  // namespace

void _install_cp_namespace() {
  // Static, so that the object installed by reference outlives this call.
  static cxx_lookup_answers answers;
  install_cxx_name_lookup(answers);
}

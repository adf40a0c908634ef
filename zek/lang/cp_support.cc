// C++ name utilities over the name parser's component trees: scope
// splitting, parameter stripping, canonical spellings with typedef
// substitution, the matchers and hash of the C++ language, overload
// candidates, and the demangler behind its per-thread crash guard.
#include "zek/lang/cp_support.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "libmoru/alloc.h"
#include "libmoru/cp_demangle.h"
#include "libmoru/demangle.h"
#include "libmoru/safe_ctype.h"
#include "libmoru/strutil.h"
#include "vof/file.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_name_parser.h"
#include "zek/lang/lookup_name.h"
#include "zek/lang/typeprint.h"
#include "zek/support/session_reset.h"
#include "zek/types/complaints.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/run_on_main_thread.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/signal_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/symbol_compare.h"

namespace {

constexpr char zek_source_file[] = "zek/cp-support";

// Deeper template or parameter nesting than this is treated as malformed:
// the scan recurses once per level and names come from debug information.
constexpr int max_component_depth = 1000;

bool is_qualifier(demangle_component_type kind) {
  switch (kind) {
    case DCK_CONST:
    case DCK_VOLATILE:
    case DCK_RESTRICT:
    case DCK_CONST_METHOD:
    case DCK_VOLATILE_METHOD:
    case DCK_RESTRICT_METHOD:
    case DCK_VENDOR_QUALIFIER:
      return true;
    default:
      return false;
  }
}

bool ends_name_walk(demangle_component_type kind) {
  switch (kind) {
    case DCK_NAME:
    case DCK_CTOR:
    case DCK_DTOR:
    case DCK_OPERATOR:
    case DCK_VENDOR_OPERATOR:
      return true;
    default:
      return false;
  }
}

demangle_component *skip_qualifiers(demangle_component *comp) {
  while (comp && is_qualifier(comp->kind)) comp = comp->u.pair.left;
  return comp;
}

char *print_tree(demangle_component *tree, int estimate) {
  return tree ? cp_components_to_string(tree, estimate) : nullptr;
}

// --- first component ---------------------------------------------------------

// Length of the first component of NAME; sets *malformed on a bad name.
unsigned first_component_length_1(const char *name, bool permissive, int depth, bool *malformed) {
  if (depth > max_component_depth) {
    *malformed = true;
    return 0;
  }
  unsigned index = 0;
  bool operator_possible = true;
  for (;;) {
    if (*malformed) return index;
    switch (name[index]) {
      case '<':
      case '(': {
        char close = name[index] == '<' ? '>' : ')';
        ++index;
        for (;;) {
          index += first_component_length_1(name + index, true, depth + 1, malformed);
          if (*malformed) return index;
          if (name[index] == close) break;
          if (name[index] == ':') {
            index += 2;
            continue;
          }
          *malformed = true;
          return index;
        }
        operator_possible = true;
        ++index;
        break;
      }
      case '>':
      case ')':
        if (permissive) return index;
        *malformed = true;
        return index;
      case '\0':
        return index;
      case ':':
        if (name[index + 1] == ':') return index;
        operator_possible = false;
        ++index;
        break;
      case 'o':
        if (operator_possible && std::strncmp(name + index, "operator", 8) == 0) {
          index += 8;
          while (sch_isspace(name[index])) ++index;
          switch (name[index]) {
            case '\0':
              return index;
            case '<':
              index += name[index + 1] == '<' ? 2 : 1;
              break;
            case '-':
            case '>':
              index += name[index + 1] == '>' ? 2 : 1;
              break;
            case '(':
              // "()" as one operator; a lone '(' must not skip the end.
              index += name[index + 1] == ')' ? 2 : 1;
              break;
            default:
              ++index;
              break;
          }
        } else {
          ++index;
        }
        operator_possible = false;
        break;
      case ' ':
      case ',':
      case '.':
      case '&':
      case '*':
        operator_possible = true;
        ++index;
        break;
      default:
        operator_possible = false;
        ++index;
        break;
    }
  }
}

// --- trees from names -----------------------------------------------------------

// A component tree from our parser or from the demangler, with what owns it.
struct name_tree {
  std::unique_ptr<demangle_parse_record> record;
  void *demangler_block = nullptr;
  std::string text;  // the demangled text the parsed tree points into
  demangle_component *tree = nullptr;

  name_tree() = default;
  name_tree(const name_tree &) = delete;
  name_tree &operator=(const name_tree &) = delete;
  ~name_tree() { std::free(demangler_block); }
};

std::unique_ptr<name_tree> parse_name(const char *name) {
  auto result = std::make_unique<name_tree>();
  result->record = cp_parse_demangled_name(name, nullptr);
  if (!result->record) return nullptr;
  result->tree = result->record->tree;
  return result;
}

// A "_Z" name straight from the demangler; any other is demangled and
// parsed.
std::unique_ptr<name_tree> mangled_name_to_components(const char *mangled, int options) {
  auto result = std::make_unique<name_tree>();
  if (mangled[0] == '_' && mangled[1] == 'Z') {
    result->tree = demangle_to_components(mangled, options, &result->demangler_block);
    if (result->tree) return result;
    return nullptr;
  }
  char *demangled = safe_demangle_name(mangled, options);
  if (demangled == nullptr) return nullptr;
  result->text = demangled;
  std::free(demangled);
  result->record = cp_parse_demangled_name(result->text.c_str(), nullptr);
  if (!result->record) return nullptr;
  result->tree = result->record->tree;
  return result;
}

demangle_component *unqualified_name_from_comp(demangle_component *comp) {
  demangle_component *templ = nullptr;
  while (comp) {
    switch (comp->kind) {
      case DCK_QUAL_NAME:
      case DCK_LOCAL_NAME:
        comp = comp->u.pair.right;
        continue;
      case DCK_TYPED_NAME:
        comp = comp->u.pair.left;
        continue;
      case DCK_TEMPLATE:
        // Names from the demangler may nest templates; give no answer then.
        if (templ != nullptr) return nullptr;
        templ = comp;
        comp = comp->u.pair.left;
        continue;
      default:
        if (is_qualifier(comp->kind)) {
          comp = comp->u.pair.left;
          continue;
        }
        if (!ends_name_walk(comp->kind)) return nullptr;
        if (templ) {
          templ->u.pair.left = comp;
          return templ;
        }
        return comp;
    }
  }
  return nullptr;
}

char *strip_parameters_1(const char *name, bool require_params) {
  std::unique_ptr<name_tree> info = parse_name(name);
  if (!info) return nullptr;
  demangle_component *node = skip_qualifiers(info->tree);
  if (node == nullptr) return nullptr;
  if (node->kind == DCK_TYPED_NAME) return print_tree(node->u.pair.left, 10);
  if (!require_params &&
      (node->kind == DCK_NAME || node->kind == DCK_QUAL_NAME || node->kind == DCK_TEMPLATE))
    return print_tree(node, 10);
  return nullptr;
}

// --- typedef substitution ------------------------------------------------------

constexpr const char *ignore_typedefs[] = {"std::istream", "std::iostream", "std::ostream",
                                           "std::string"};

const char *pool_copy(demangle_parse_record *record, const std::string &text) {
  record->string_pool.push_back(std::make_unique<std::string>(text));
  return record->string_pool.back()->c_str();
}

void make_plain_name(demangle_parse_record *record, demangle_component *node,
                     const std::string &text) {
  const char *copy = pool_copy(record, text);
  node->kind = DCK_NAME;
  node->u.text.s = copy;
  node->u.text.len = static_cast<int>(text.size());
}

symbol *lookup_variable_domain(const char *name) {
  try {
    return symbol_lookup_hooks().lookup_symbol_in_scope(name, nullptr, VAR_DOMAIN).sym;
  } catch (const zek_exception_error &) {
    return nullptr;
  }
}

struct typedef_context {
  canonicalization_ftype *finder;
  void *data;
  int depth = 0;
};

void replace_typedefs(demangle_parse_record *record, demangle_component *node,
                      typedef_context &ctx);

bool substitute_typedef_name(demangle_parse_record *record, demangle_component *node,
                             typedef_context &ctx) {
  std::string name(node->u.text.s, static_cast<size_t>(node->u.text.len));
  for (const char *ignored : ignore_typedefs)
    if (name == ignored) return false;
  symbol *sym = lookup_variable_domain(name.c_str());
  if (sym == nullptr) return false;

  if (ctx.finder) {
    const char *new_name = ctx.finder(symbol_type(sym), ctx.data);
    if (new_name == nullptr) return false;
    make_plain_name(record, node, new_name);
    return true;
  }

  if (sym->aclass() != LOC_TYPEDEF &&
      !(symbol_type(sym) && TYPE_CODE(symbol_type(sym)) == TYPE_CODE_NAMESPACE))
    return false;
  type *otype = symbol_type(sym);
  if (otype == nullptr) return false;
  type *resolved;
  try {
    resolved = check_typedef(otype);
  } catch (const zek_exception_error &) {
    return false;
  }
  if (TYPE_NAME(resolved) != nullptr && name == TYPE_NAME(resolved)) return false;

  bool is_anon = TYPE_NAME(resolved) == nullptr &&
                 (TYPE_CODE(resolved) == TYPE_CODE_STRUCT ||
                  TYPE_CODE(resolved) == TYPE_CODE_UNION || TYPE_CODE(resolved) == TYPE_CODE_ENUM);
  type *shown = otype;
  if (is_anon) {
    // The last typedef of the chain that starts at the symbol's type.
    type *last = otype;
    int steps = 0;
    while (TYPE_CODE(last) == TYPE_CODE_TYPEDEF && TYPE_TARGET_TYPE(last) != nullptr &&
           TYPE_CODE(TYPE_TARGET_TYPE(last)) == TYPE_CODE_TYPEDEF && ++steps < 1000)
      last = TYPE_TARGET_TYPE(last);
    shown = last;
  } else {
    shown = resolved;
  }

  std::string printed;
  try {
    printed = is_anon && TYPE_NAME(shown) ? std::string(TYPE_NAME(shown)) : type_as_string(shown);
  } catch (const zek_exception_error &) {
    return false;
  }
  if (printed.empty()) return false;

  const char *text = pool_copy(record, printed);
  std::unique_ptr<demangle_parse_record> parsed = cp_parse_demangled_name(text, nullptr);
  if (parsed) {
    demangle_component *new_tree = parsed->tree;
    merge_parse_records(record, node, std::move(parsed));
    (void)new_tree;
    if (!is_anon) replace_typedefs(record, node, ctx);
  } else {
    std::string canon = cp_canonical_name_string(text);
    make_plain_name(record, node, canon.empty() ? printed : canon);
  }
  return true;
}

void replace_typedefs_qualified_name(demangle_parse_record *record, demangle_component *ret_comp,
                                     typedef_context &ctx) {
  std::string buf;
  demangle_component *comp = ret_comp;
  int restarts = 0;
  while (comp->kind == DCK_QUAL_NAME) {
    demangle_component *left = comp->u.pair.left;
    if (left->kind == DCK_NAME) {
      buf.append(left->u.text.s, static_cast<size_t>(left->u.text.len));
      demangle_component newobj{};
      make_plain_name(record, &newobj, buf);
      if (substitute_typedef_name(record, &newobj, ctx) && ++restarts < 100) {
        char *s = print_tree(&newobj, 100);
        if (s == nullptr) return;
        buf.clear();
        make_plain_name(record, ret_comp->u.pair.left, s);
        std::free(s);
        ret_comp->u.pair.right = comp->u.pair.right;
        comp = ret_comp;
        continue;
      }
    } else {
      replace_typedefs(record, left, ctx);
      char *s = print_tree(left, 100);
      if (s == nullptr) return;
      buf += s;
      std::free(s);
    }
    buf += "::";
    comp = comp->u.pair.right;
  }
  if (comp->kind == DCK_NAME) {
    buf.append(comp->u.text.s, static_cast<size_t>(comp->u.text.len));
    make_plain_name(record, ret_comp, buf);
    substitute_typedef_name(record, ret_comp, ctx);
  } else {
    replace_typedefs(record, comp, ctx);
  }
}

void replace_typedefs(demangle_parse_record *record, demangle_component *node,
                      typedef_context &ctx) {
  if (node == nullptr || ctx.depth > max_component_depth) return;
  ++ctx.depth;
  scope_exit undepth([&ctx] { --ctx.depth; });

  if (ctx.finder && (node->kind == DCK_NAME || node->kind == DCK_QUAL_NAME ||
                     node->kind == DCK_TEMPLATE || node->kind == DCK_BUILTIN_TYPE)) {
    char *local = print_tree(node, 10);
    if (local) {
      symbol *sym = lookup_variable_domain(local);
      std::free(local);
      if (sym) {
        const char *new_name = ctx.finder(symbol_type(sym), ctx.data);
        if (new_name) {
          make_plain_name(record, node, new_name);
          return;
        }
      }
    }
  }

  switch (node->kind) {
    case DCK_PARAM_LIST: {
      demangle_component *arg = node->u.pair.left;
      while (arg && (arg->kind == DCK_CONST || arg->kind == DCK_VOLATILE)) arg = arg->u.pair.left;
      if (arg) node->u.pair.left = arg;
      [[fallthrough]];
    }
    case DCK_TYPED_NAME:
    case DCK_TEMPLATE:
    case DCK_TEMPLATE_ARG_LIST:
    case DCK_FUNCTION_TYPE:
      replace_typedefs(record, node->u.pair.left, ctx);
      replace_typedefs(record, node->u.pair.right, ctx);
      break;
    case DCK_NAME:
      substitute_typedef_name(record, node, ctx);
      break;
    case DCK_QUAL_NAME:
      replace_typedefs_qualified_name(record, node, ctx);
      break;
    case DCK_LOCAL_NAME:
    case DCK_CTOR:
    case DCK_ARRAY_TYPE:
    case DCK_MEMBER_POINTER:
      if (node->kind == DCK_CTOR)
        replace_typedefs(record, node->u.ctor.name, ctx);
      else
        replace_typedefs(record, node->u.pair.right, ctx);
      break;
    case DCK_CONST:
    case DCK_VOLATILE:
    case DCK_RESTRICT:
    case DCK_CONST_METHOD:
    case DCK_VOLATILE_METHOD:
    case DCK_RESTRICT_METHOD:
    case DCK_POINTER:
    case DCK_LVALUE_REFERENCE:
    case DCK_RVALUE_REFERENCE:
      replace_typedefs(record, node->u.pair.left, ctx);
      break;
    default:
      break;
  }
}

// --- matchers --------------------------------------------------------------------

bool cp_symbol_name_matches_1(const char *symbol_search_name, const char *lookup_name,
                              size_t lookup_name_len, strncmp_iw_mode mode,
                              completion_match_result *comp_match_res) {
  const char *sname = symbol_search_name;
  completion_match_for_lcd *match_for_lcd =
      comp_match_res ? &comp_match_res->match_for_lcd : nullptr;
  for (;;) {
    if (compare_names_with_mode(sname, lookup_name, lookup_name_len, mode, language_cplus,
                                match_for_lcd) == 0) {
      if (comp_match_res) {
        comp_match_res->match.set_match(symbol_search_name);
        comp_match_res->match_for_lcd.set_match(sname);
      }
      return true;
    }
    unsigned len = cp_first_component_length(sname);
    if (sname[len] == '\0') return false;
    zek_assert_as(sname[len] == ':', "sname[len] == ':'");
    sname += len + 2;
  }
}

strncmp_iw_mode match_mode(const lookup_name_info &lookup_name) {
  return lookup_name.completion_mode() ? match_normal : match_params;
}

bool cp_fq_symbol_name_matches(const char *symbol_search_name, const lookup_name_info &lookup_name,
                               completion_match_result *comp_match_res) {
  const std::string &name = lookup_name.cplus_form();
  completion_match_for_lcd *match_for_lcd =
      comp_match_res ? &comp_match_res->match_for_lcd : nullptr;
  if (compare_names_with_mode(symbol_search_name, name.c_str(), name.size(),
                              match_mode(lookup_name), language_cplus, match_for_lcd) != 0)
    return false;
  if (comp_match_res) {
    comp_match_res->match.set_match(symbol_search_name);
    comp_match_res->match_for_lcd.set_match(symbol_search_name);
  }
  return true;
}

bool cp_symbol_name_matches(const char *symbol_search_name, const lookup_name_info &lookup_name,
                            completion_match_result *comp_match_res) {
  const std::string &name = lookup_name.cplus_form();
  return cp_symbol_name_matches_1(symbol_search_name, name.c_str(), name.size(),
                                  match_mode(lookup_name), comp_match_res);
}

// --- overload candidates ------------------------------------------------------------

void overload_list_add_symbol(symbol *sym, const char *oload_name, std::vector<symbol *> *list) {
  if (symbol_type(sym) == nullptr) return;
  for (symbol *listed : *list)
    if (listed->linkage_name && sym->linkage_name &&
        std::strcmp(listed->linkage_name, sym->linkage_name) == 0)
      return;
  char *stripped = cp_strip_parameter_list(symbol_source_name(sym));
  if (stripped == nullptr) return;
  bool same = std::strcmp(stripped, oload_name) == 0;
  std::free(stripped);
  if (same) list->push_back(sym);
}

void add_overload_list_block(const char *name, const block *b, std::vector<symbol *> *list) {
  if (b == nullptr) return;
  lookup_name_info lookup(name, symbol_name_match_full);
  for (symbol *sym : symbol_lookup_hooks().block_symbol_list(b))
    if (cp_fq_symbol_name_matches(symbol_source_name(sym), lookup, nullptr))
      overload_list_add_symbol(sym, name, list);
}

void add_overload_list_namespace(const char *func_name, const char *the_namespace,
                                 std::vector<symbol *> *list) {
  std::string name =
      the_namespace[0] ? std::string(the_namespace) + "::" + func_name : std::string(func_name);
  const block *b = symbol_lookup_hooks().get_selected_block();
  if (b == nullptr) return;
  const block *static_block = block_static_scope(b);
  add_overload_list_block(name.c_str(), static_block, list);
  if (static_block) add_overload_list_block(name.c_str(), block_global_scope(static_block), list);
}

void add_overload_list_using(const char *func_name, const char *the_namespace,
                             std::vector<symbol *> *list) {
  for (const block *b = symbol_lookup_hooks().get_selected_block(); b; b = b->superblock) {
    for (using_direct *u = block_using_directives(b); u; u = u->next) {
      if (u->searched || u->alias != nullptr || u->declaration != nullptr) continue;
      if (std::strcmp(the_namespace, u->target_namespace) != 0) continue;
      u->searched = true;
      scope_exit unmark([u] { u->searched = false; });
      add_overload_list_using(func_name, u->source_namespace, list);
    }
  }
  add_overload_list_namespace(func_name, the_namespace, list);
}

struct file_block_walk {
  const char *name;
  const block *skip;
  std::vector<symbol *> *list;
};

bool add_file_block(const block *b, void *data) {
  auto *walk = static_cast<file_block_walk *>(data);
  check_quit();
  if (b != walk->skip) add_overload_list_block(walk->name, b, walk->list);
  return false;
}

void add_overload_list_qualified(const char *name, std::vector<symbol *> *list) {
  // The candidates are every unit's, as when all are read.
  symbol_lookup_hooks().expand_units_listing(name);
  const block *selected = symbol_lookup_hooks().get_selected_block();
  for (const block *b = selected; b; b = b->superblock) add_overload_list_block(name, b, list);
  // The selected scope's static block was searched on the way out.
  file_block_walk walk{name, selected ? block_static_scope(selected) : nullptr, list};
  symbol_lookup_hooks().iterate_over_file_blocks(add_file_block, &walk);
}

void add_adl_overload_list(const char *func_name, type *t, std::vector<symbol *> *list, int depth) {
  if (t == nullptr || depth > max_component_depth) return;
  for (int steps = 0; steps < 10000; ++steps) {
    int code = TYPE_CODE(t);
    if (code == TYPE_CODE_TYPEDEF) {
      t = check_typedef(t);
    } else if ((code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF ||
                code == TYPE_CODE_ARRAY) &&
               TYPE_TARGET_TYPE(t) != nullptr) {
      t = TYPE_TARGET_TYPE(t);
    } else {
      break;
    }
  }
  const char *name = TYPE_NAME(t);
  if (name == nullptr) return;
  unsigned prefix_len = cp_entire_prefix_len(name);
  if (prefix_len != 0) {
    std::string the_namespace(name, prefix_len);
    add_overload_list_namespace(func_name, the_namespace.c_str(), list);
  }
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT)
    for (int i = 0; i < type_n_baseclasses(t); ++i)
      if (BASETYPE_VIA_PUBLIC(t, i))
        add_adl_overload_list(func_name, TYPE_BASECLASS(t, i), list, depth + 1);
}

// --- demangler crash guard ----------------------------------------------------------

// The jump and signal of the demangling in progress on this thread, and
// whether its crash may dump core: set around each demangling, not session
// state.
thread_local sigjmp_buf *demangler_crash_jump = nullptr;
thread_local int demangler_crash_signal = 0;
std::atomic<bool> core_dump_flag{false};
// A crash is reported once a session.
std::atomic<bool> crash_reported{false};
bool catch_crashes = true;

void demangler_crash_signal_handler(int signo) {
  if (core_dump_flag.load()) {
    pid_t pid = fork();
    if (pid == 0) abort_sparing_core_file();
    core_dump_flag.store(false);
  }
  demangler_crash_signal = signo;
  siglongjmp(*demangler_crash_jump, 1);
}

void report_demangler_crash(const std::string &name, bool core_dump_allowed, int signo) {
  if (crash_reported.exchange(true)) return;
  std::string short_msg = "unable to demangle '" + name + "' (demangler failed with signal " +
                          std::to_string(signo) + ")";
  std::string long_msg = std::string("cp-support") + ":" + std::to_string(__LINE__) + ": " +
                         "demangler-warning" + ": " + short_msg;
  ensure_line_start();
  if (core_dump_allowed)
    zek_stderr->print_formatted("%s\nAttempting to dump core.\n", long_msg.c_str());
  else
    zek_stderr->print_formatted(
        "%s\nUnable to dump core, use `ulimit -c unlimited' before executing ZEK next time.\n",
        long_msg.c_str());
  report_demangler_warning(zek_source_file, __LINE__, "%s", short_msg.c_str());
}

// --- commands ------------------------------------------------------------------------

void info_vtbl_command(const char *arg, int) {
  value *v = parse_eval_expression(arg ? arg : "");
  cxx_abi_print_virtual_table(v);
}

void maint_cplus_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"maintenance cplus\" must be followed by the name of a command.\n");
  print_help_list(&maint_cplus_cmd_list(), "maintenance cplus ", class_none, zek_stdout);
}

void first_component_command(const char *arg, int) {
  if (arg == nullptr) return;
  std::string line(arg, cp_first_component_length(arg));
  line += "\n";
  puts_paged(line.c_str(), zek_stdout);
}

}  // namespace

cmd_list &maint_cplus_cmd_list() {
  static cmd_list list;
  return list;
}

// --- name splitting ---------------------------------------------------------------------

unsigned cp_first_component_length(const char *name) {
  bool malformed = false;
  unsigned length = first_component_length_1(name, false, 0, &malformed);
  if (!malformed) return length;
  report_symbol_reading_complaint("unexpected demangled name '%s'", name);
  return static_cast<unsigned>(std::strlen(name));
}

bool cp_outer_last_component(std::string_view name, std::string_view *part) {
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<' || c == '(' || c == '[') {
      ++depth;
    } else if (c == '>' || c == ')' || c == ']') {
      if (--depth < 0) return false;
    } else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  if (depth != 0) return false;
  std::string_view rest = name.substr(start);
  *part = rest.substr(0, std::min(rest.size(), rest.find_first_of("<([")));
  return true;
}

unsigned cp_entire_prefix_len(const char *name) {
  unsigned current_len = cp_first_component_length(name);
  unsigned previous_len = 0;
  while (name[current_len] != '\0') {
    zek_assert_as(name[current_len] == ':', "name[current_len] == ':'");
    previous_len = current_len;
    current_len += 2;
    current_len += cp_first_component_length(name + current_len);
  }
  return previous_len;
}

std::string cp_unqualified_function_name(const char *name) {
  std::unique_ptr<name_tree> info = parse_name(name);
  if (!info) return "";
  char *text = print_tree(unqualified_name_from_comp(info->tree), 10);
  if (text == nullptr) return "";
  std::string result = text;
  std::free(text);
  return result;
}

char *cp_strip_parameter_list(const char *demangled_name) {
  return strip_parameters_1(demangled_name, true);
}

char *cp_strip_parameters_for_completion(const char *name, bool completion_mode) {
  if (name[0] == '\0')
    return completion_mode ? checked_strdup("") : strip_parameters_1(name, false);
  char *result = strip_parameters_1(name, false);
  if (result || !completion_mode) return result;
  std::string text = name;
  while (!text.empty()) {
    text.pop_back();
    if (text.empty()) break;
    result = strip_parameters_1(text.c_str(), false);
    if (result) return result;
  }
  return nullptr;
}

char *cxx_class_of_physname(const char *physname) {
  std::unique_ptr<name_tree> info = mangled_name_to_components(physname, DEMANGLE_ANSI);
  if (!info) return nullptr;
  demangle_component *comp = skip_qualifiers(info->tree);
  if (comp == nullptr) return nullptr;
  if (comp->kind == DCK_TYPED_NAME) comp = comp->u.pair.left;
  if (comp && comp->kind == DCK_TEMPLATE) comp = comp->u.pair.left;
  demangle_component *prev = nullptr;
  for (demangle_component *cur = comp; cur;) {
    if (cur->kind == DCK_QUAL_NAME || cur->kind == DCK_LOCAL_NAME) {
      prev = cur;
      cur = cur->u.pair.right;
      continue;
    }
    if (cur->kind != DCK_TEMPLATE && !ends_name_walk(cur->kind)) return nullptr;
    break;
  }
  if (prev == nullptr) return nullptr;
  *prev = *prev->u.pair.left;
  return print_tree(comp, 10);
}

char *method_name_of_physname(const char *physname) {
  std::unique_ptr<name_tree> info = mangled_name_to_components(physname, DEMANGLE_ANSI);
  if (!info) return nullptr;
  return print_tree(unqualified_name_from_comp(info->tree), 10);
}

// --- canonical forms ---------------------------------------------------------------------

std::string cp_canonical_name_string(const char *text) {
  // Plain identifiers are canonical; only "unsigned" and "signed" alone are
  // spelled differently.
  if ((sch_isalpha(text[0]) || text[0] == '_') && std::strcmp(text, "unsigned") != 0 &&
      std::strcmp(text, "signed") != 0) {
    const char *p = text + 1;
    while (sch_isalnum(*p) || *p == '_') ++p;
    if (*p == '\0') return "";
  }
  std::unique_ptr<demangle_parse_record> record = cp_parse_demangled_name(text, nullptr);
  if (!record) return "";
  char *printed = cp_components_to_string(record->tree, 2 * static_cast<int>(std::strlen(text)));
  if (printed == nullptr) {
    report_warning("internal error: string \"%s\" failed to be canonicalized", text);
    return "";
  }
  std::string result = printed;
  std::free(printed);
  return result == text ? std::string() : result;
}

std::string cp_canonicalize_string_full(const char *text, canonicalization_ftype *finder,
                                        void *data) {
  std::unique_ptr<demangle_parse_record> record = cp_parse_demangled_name(text, nullptr);
  if (!record) return "";
  typedef_context ctx{finder, data};
  replace_typedefs(record.get(), record->tree, ctx);
  char *us = cp_components_to_string(record->tree, static_cast<int>(std::strlen(text)));
  zek_assert_as(us != nullptr, "us");
  std::string result = us;
  std::free(us);
  return result == text ? std::string() : result;
}

std::string cp_canonical_string_no_finder(const char *text) {
  return cp_canonicalize_string_full(text, nullptr, nullptr);
}

// --- matching and hashing ------------------------------------------------------------------

symbol_name_matcher_ftype cp_get_symbol_name_matcher(const lookup_name_info &lookup_name) {
  switch (lookup_name.match_type()) {
    case symbol_name_match_wild:
      return cp_symbol_name_matches;
    case symbol_name_match_full:
    case symbol_name_match_expression:
    case symbol_name_match_search_name:
      return cp_fq_symbol_name_matches;
  }
  zek_assert_not_reached("cp_get_symbol_name_matcher");
}

unsigned cxx_search_name_hash(const char *search_name) {
  const char *string = search_name;
  if (string[0] == ':' && string[1] == ':') string += 2;
  unsigned prefix_len = cp_entire_prefix_len(string);
  if (prefix_len != 0) string += prefix_len + 2;
  uint32_t hash = 0;
  for (; *string; ++string) {
    if (sch_isspace(*string)) continue;
    if (*string == '(') break;
    if (std::strncmp(string, "[abi:", 5) == 0 && string[5] != ':') break;
    hash =
        hash * 67 + static_cast<uint32_t>(_sch_tolower[static_cast<unsigned char>(*string)]) - 113;
  }
  return hash;
}

// --- run-time type lookup ----------------------------------------------------------------------

type *cp_rtti_class_type(const char *name, const block *scope) {
  symbol *sym = symbol_lookup_hooks().lookup_symbol_in_scope(name, scope, VAR_DOMAIN).sym;
  if (sym == nullptr) {
    report_warning("RTTI symbol not found for class '%s'", name);
    return nullptr;
  }
  if (sym->aclass() != LOC_TYPEDEF) {
    report_warning("RTTI symbol for class '%s' is not a type", name);
    return nullptr;
  }
  type *t = check_typedef(symbol_type(sym));
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_STRUCT:
      return t;
    case TYPE_CODE_NAMESPACE:
      report_warning("RTTI symbol for class '%s' is a namespace", name);
      return nullptr;
    default:
      report_warning("RTTI symbol for class '%s' has bad type", name);
      return nullptr;
  }
}

// --- overload candidates ------------------------------------------------------------------

std::vector<symbol *> make_overload_list(const char *func_name, const char *the_namespace) {
  std::vector<symbol *> list;
  list.reserve(100);
  add_overload_list_using(func_name, the_namespace, &list);
  std::string name =
      the_namespace[0] ? std::string(the_namespace) + "::" + func_name : std::string(func_name);
  add_overload_list_qualified(name.c_str(), &list);
  return list;
}

void make_adl_overload_list(const std::vector<type *> &arg_types, const char *func_name,
                            std::vector<symbol *> *overload_list) {
  for (type *t : arg_types) add_adl_overload_list(func_name, t, overload_list, 0);
}

// --- demangling -------------------------------------------------------------------------------

bool &catch_demangler_crashes() { return catch_crashes; }

char *guarded_demangle(const char *name, int options, demangle_ftype *demangler) {
  void (*saved_handler)(int) = thread_segv_handler();
  sigjmp_buf *saved_jump = demangler_crash_jump;
  const bool catching = catch_crashes;
  thread_segv_handler() = catching ? demangler_crash_signal_handler : nullptr;
  const bool core_allowed = core_dump_flag.load();
  sigjmp_buf jump;
  demangler_crash_jump = &jump;

  char *result = nullptr;
  bool crashed = false;
  if (catching) {
    if (sigsetjmp(jump, 0) != 0) crashed = true;
  }
  if (!crashed) {
    result = demangler(name, options);
  } else {
    sigset_t segv;
    sigemptyset(&segv);
    sigaddset(&segv, SIGSEGV);
    pthread_sigmask(SIG_UNBLOCK, &segv, nullptr);
    std::string copy = name;
    int signo = demangler_crash_signal;
    queue_on_main_thread(
        [copy, core_allowed, signo] { report_demangler_crash(copy, core_allowed, signo); });
    result = nullptr;
  }
  thread_segv_handler() = saved_handler;
  demangler_crash_jump = saved_jump;
  return result;
}

namespace {
char *demangle_through_vof(const char *name, int options) {
  return vof_demangle_symbol(nullptr, name, options);
}
}  // namespace

char *safe_demangle_name(const char *name, int options) {
  return guarded_demangle(name, options, demangle_through_vof);
}

int cp_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = safe_demangle_name(mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI);
  return *demangled != nullptr;
}

void reset_demangler_crash_state() {
  crash_reported.store(false);
  core_dump_flag.store(core_dump_allowed(0));
  catch_crashes = true;
}

void _initialize_cp_support() {
  core_dump_flag.store(core_dump_allowed(0));
  cmd_list_element *maint = add_prefix_command("cplus", class_internals, maint_cplus_command,
                                               "C++ maintenance commands.", &maint_cplus_cmd_list(),
                                               "maintenance cplus ", 0, &cli_lists.maintenancelist);
  add_alias_cmd("cp", maint, class_internals, 1, &cli_lists.maintenancelist);
  add_command("first_component", class_internals, first_component_command,
              "Print the first class/namespace component of NAME.", &maint_cplus_cmd_list());
  add_info_command("vtbl", info_vtbl_command,
                   "Show the virtual function table for a C++ object.\n"
                   "Usage: info vtbl EXPRESSION\n"
                   "Evaluate EXPRESSION and display the virtual function table for the\n"
                   "resulting object.");
  add_setshow_boolean_setting("catch-demangler-crashes", class_internals, &catch_crashes,
                              "Set whether to attempt to catch demangler crashes.",
                              "Show whether to attempt to catch demangler crashes.",
                              "If enabled ZEK will attempt to catch demangler crashes and\n"
                              "display the offending symbol.",
                              nullptr, nullptr, &cli_lists.maintenance_set_cmdlist,
                              &cli_lists.maintenance_show_cmdlist);
}

void _install_cp_support() {
  register_session_reset([] { crash_reported.store(false); });
  register_session_snapshot(catch_crashes);
}

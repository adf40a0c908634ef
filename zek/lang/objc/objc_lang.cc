// Objective-C's language record, the demangling of method symbols, the
// run-time calls the parser and evaluator need, the selector builder and
// the stepping through the message dispatcher.  The record registers itself
// with the language table at start-up.
#include "zek/lang/objc/objc_lang.h"

#include <cstring>
#include <set>
#include <utility>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/infrun/infcall.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/grammar_support.h"
#include "zek/value/objc_hooks.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zek/value/value_access.h"
#include "zek/value/expression.h"
#include "zeksupport/errors.h"
#include "libmoru/strutil.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

constexpr char zek_source_file[] = "zek/objc-lang";

constexpr auto objc_op_print_tab =
    operator_table(c_family_binary_operators, c_family_prefix_operators);

const char *const objc_suffixes[] = {".m", nullptr};

bool live_process() { return target_supplies_execution_current(); }

// The program's function of that name as a value, or null.
value *program_function(const char *name) {
  bound_minimal_symbol m = lookup_minimal_symbol(name, nullptr, nullptr);
  if (m.minsym == nullptr) return nullptr;
  return evaluate_minsym_value(NOSIDE_NORMAL, m.of, m.minsym);
}

// TEXT (LENGTH bytes) placed in the program as a char array and passed as
// a pointer.
value *program_string(zekarch *arch, const char *text, int length) {
  return value_array_to_pointer(
      value_string_from_bytes(text, length, arch_builtin_types(arch)->bt_char));
}

uint64_t call_lookup(zekarch *arch, const char *name, const char *first, const char *second,
                     const char *complaint) {
  if (!live_process()) return 0;
  value *function = program_function(first);
  if (function == nullptr) function = program_function(second);
  if (function == nullptr) {
    complaint("%s", complaint);
    return 0;
  }
  std::vector<value *> args{program_string(arch, name, static_cast<int>(std::strlen(name)) + 1)};
  value *result = call_function_by_hand_dummy(function, arch_builtin_types(arch)->bt_long, args,
                                              nullptr, nullptr);
  return static_cast<uint64_t>(value_to_longest(result));
}

// The selector builder: the text and argument count of the message being
// parsed, and those of the messages around it.
struct selector_builder {
  std::string text;
  int count = 0;
  std::vector<std::pair<std::string, int>> saved;
};

selector_builder &builder() {
  static selector_builder b;
  return b;
}

// One row of the dispatcher table: where the run-time's sending functions
// lie and how each finds the method it reaches.
enum class resolver { none, plain, super };
struct dispatch_row {
  const char *name;
  resolver kind;
  int receiver_arg;
  int selector_arg;
};
const dispatch_row dispatch_table[] = {
    {"_objc_msgSend", resolver::plain, 0, 1},
    {"_objc_msgSend_stret", resolver::plain, 1, 2},
    {"_objc_msgSendSuper", resolver::super, 0, 1},
    {"_objc_msgSendSuper_stret", resolver::super, 1, 2},
    {"_objc_getClass", resolver::none, 0, 0},
    {"_objc_getMetaClass", resolver::none, 0, 0},
};

uint64_t read_program_word(uint64_t address) {
  return read_memory_unsigned(address, 4, zekarch_byte_order(target_zekarch()));
}

uint64_t pointer_argument(frame_info *frame, int argi) {
  zekarch *arch = get_frame_arch(frame);
  if (!zekarch_fetch_pointer_argument_p(arch))
    raise_error("The architecture cannot read a call's arguments.");
  return zekarch_fetch_pointer_argument(arch, frame, argi, arch_builtin_types(arch)->bt_func_ptr);
}

uint64_t resolve(const dispatch_row &row, frame_info *frame) {
  uint64_t receiver = pointer_argument(frame, row.receiver_arg);
  uint64_t selector = pointer_argument(frame, row.selector_arg);
  if (row.kind == resolver::plain) {
    if (receiver == 0) return 0;
    uint64_t cls = read_program_word(receiver);
    if (cls == 0) return 0;
    return objc_class_method_lookup(cls, selector, read_program_word);
  }
  uint64_t cls = read_program_word(receiver + 4);
  if (cls == 0) return 0;
  return objc_class_method_lookup(cls, selector, read_program_word);
}

// A function of the program as a pointer of type T to its code.
value *recast_function(value *function, type *t) {
  return value_from_target_address(t, value_to_address(function));
}

// A selector of the program for the first name it knows, or the error.
uint64_t either_selector(zekarch *arch, const char *first, const char *second,
                         const char *message) {
  objc_support_interface &runtime = objc_hooks();
  uint64_t sel = runtime.runtime_selector(arch, first);
  if (sel == 0) sel = runtime.runtime_selector(arch, second);
  if (sel == 0) raise_error("%s", message);
  return sel;
}

// The dispatcher called with ARGS; through the lookup run-time the
// function it answers is called with them in turn.
value *dispatch(value *dispatcher, bool lookup_runtime, type *result_type,
                const std::vector<value *> &args) {
  value *result = call_function_in_inferior(dispatcher, nullptr, args);
  if (!lookup_runtime) return result;
  type *t = pointer_type_of(function_type_returning(result_type));
  return call_function_in_inferior(recast_function(result, t), nullptr, args);
}

}  // namespace

value *objc_evaluate_message(type *expect_type, expression *exp, int *pos, noside mode) {
  int pc = *pos;
  *pos += 4;
  auto selector = static_cast<uint64_t>(exp->elts[pc + 1].longconst);
  int nargs = static_cast<int>(exp->elts[pc + 2].longconst);
  zekarch *arch = exp->arch;
  const builtin_types *bt = arch_builtin_types(arch);
  type *long_type = bt->bt_long;
  type *selector_type = bt->bt_data_ptr;
  auto skip_arguments = [&] {
    for (int i = 0; i < nargs; ++i) evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
  };
  if (mode == NOSIDE_SKIP) {
    evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
    skip_arguments();
    return skipped_value(exp);
  }
  value *receiver = evaluate_subexpression(selector_type, exp, pos, NOSIDE_NORMAL);
  if (value_to_longest(receiver) == 0) {
    skip_arguments();
    return value_from_integer(long_type, 0);
  }

  // The run-time: one lookup function answering the method to call, or
  // the sending functions themselves.
  bool lookup_runtime =
      lookup_minimal_symbol("objc_msg_lookup", nullptr, nullptr).minsym != nullptr;
  value *dispatcher;
  value *stret_dispatcher;
  if (lookup_runtime) {
    type *t = pointer_type_of(
        function_type_returning(pointer_type_of(function_type_returning(selector_type))));
    dispatcher = recast_function(inferior_function_by_name("objc_msg_lookup", nullptr), t);
    stret_dispatcher = dispatcher;
  } else {
    dispatcher = inferior_function_by_name("objc_msgSend", nullptr);
    stret_dispatcher = inferior_function_by_name("objc_msgSend_stret", nullptr);
  }
  uint64_t responds = either_selector(arch, "respondsToSelector:", "respondsTo:",
                                      "no 'respondsTo:' or 'respondsToSelector:' method");
  uint64_t method_for = either_selector(
      arch, "methodForSelector:", "methodFor:", "no 'methodFor:' or 'methodForSelector:' method");
  auto as_long = [long_type](uint64_t n) {
    return value_from_integer(long_type, static_cast<LONGEST>(n));
  };
  std::vector<value *> question{receiver, as_long(responds), as_long(selector)};
  if (value_to_longest(dispatch(dispatcher, lookup_runtime, selector_type, question)) == 0)
    raise_error("Target does not respond to this message selector.");
  question[1] = as_long(method_for);
  auto method_addr = static_cast<uint64_t>(
      value_to_longest(dispatch(dispatcher, lookup_runtime, selector_type, question)));

  value *method = nullptr;
  if (method_addr != 0) {
    if (symbol *fn = find_function_at_pc(method_addr))
      method = variable_value_in_block(fn, nullptr);
  }
  bool struct_return;
  if (method != nullptr) {
    type *method_type = check_typedef(value_type(method));
    if (TYPE_CODE(method_type) != TYPE_CODE_FUNC && TYPE_CODE(method_type) != TYPE_CODE_METHOD)
      raise_error("method address has symbol information with non-function type; skipping");
    type *rt = TYPE_TARGET_TYPE(method_type);
    if ((rt == nullptr || TYPE_CODE(rt) == TYPE_CODE_ERROR) && expect_type != nullptr)
      rt = expect_type;
    struct_return = rt != nullptr && TYPE_CODE(check_typedef(rt)) != TYPE_CODE_ERROR &&
                    returns_in_memory(arch, method, rt);
  } else {
    struct_return = expect_type != nullptr && returns_in_memory(arch, nullptr, expect_type);
  }
  value *chosen = struct_return ? stret_dispatcher : dispatcher;
  value *callee =
      method != nullptr ? recast_function(chosen, pointer_type_of(value_type(method))) : chosen;

  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    skip_arguments();
    // The function the lookup answers gives what the send gives.
    if (lookup_runtime && method == nullptr) return new_value(selector_type);
    type *t = check_typedef(value_type(callee));
    if (TYPE_CODE(t) == TYPE_CODE_PTR) t = check_typedef(TYPE_TARGET_TYPE(t));
    type *target = TYPE_TARGET_TYPE(t);
    if (target == nullptr)
      raise_error("Expression of type other than \"method returning ...\" used as a method");
    if (TYPE_CODE(target) == TYPE_CODE_ERROR && expect_type != nullptr)
      return new_value(expect_type);
    return new_value(target);
  }

  std::vector<value *> args{receiver, as_long(selector)};
  for (int i = 0; i < nargs; ++i) args.push_back(evaluate_with_coercion(exp, pos, mode));
  if (lookup_runtime) {
    // The lookup answers the method, which is then called; without the
    // method's symbol it is called as the lookup's own type says.
    if (method == nullptr)
      return call_function_in_inferior(call_function_in_inferior(callee, nullptr, args), nullptr,
                                       args);
    type *method_pointer = value_type(callee);
    value *found = call_function_in_inferior(
        recast_function(callee, pointer_type_of(function_type_returning(method_pointer))), nullptr,
        args);
    return call_function_in_inferior(recast_function(found, method_pointer), nullptr, args);
  }
  return call_function_in_inferior(callee, nullptr, args);
}

char *objc_demangle_name(const char *mangled, int) {
  if (mangled == nullptr) return nullptr;
  char sign;
  if (std::strncmp(mangled, "_i_", 3) == 0)
    sign = '-';
  else if (std::strncmp(mangled, "_c_", 3) == 0)
    sign = '+';
  else
    return nullptr;
  std::string out{sign, '['};
  const char *p = mangled + 3;
  while (*p == '_') out += *p++;
  const char *us = std::strchr(p, '_');
  if (us == nullptr) return nullptr;
  out.append(p, us);
  p = us + 1;
  if (*p == '_') {
    out += ' ';
    ++p;
  } else {
    const char *end = std::strchr(p, '_');
    if (end == nullptr) return nullptr;
    out += '(';
    out.append(p, end);
    out += ") ";
    p = end + 1;
  }
  while (*p == '_') out += *p++;
  for (; *p; ++p) out += *p == '_' ? ':' : *p;
  out += ']';
  return checked_strdup(out.c_str());
}

int objc_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = objc_demangle_name(mangled, 0);
  return *demangled != nullptr;
}

uint64_t objc_runtime_class(zekarch *arch, const char *name) {
  return call_lookup(arch, name, "objc_lookUpClass", "objc_lookup_class",
                     "no way to lookup Objective-C classes");
}

uint64_t objc_runtime_selector(zekarch *arch, const char *name) {
  return call_lookup(arch, name, "sel_getUid", "sel_get_any_uid",
                     "no way to lookup Objective-C selectors");
}

symbol *objc_struct_type_symbol(const char *name, const block *b, bool noerr) {
  symbol *sym = lookup_symbol_in_scope(name, b, STRUCT_DOMAIN).sym;
  if (sym == nullptr) {
    if (noerr) return nullptr;
    raise_error("No struct type named %s.", name);
  }
  if (TYPE_CODE(check_typedef(symbol_type(sym))) != TYPE_CODE_STRUCT) {
    if (noerr) return nullptr;
    raise_error("This context has class, union or enum %s, not a struct.", name);
  }
  return sym;
}

value *objc_make_nsstring(zekarch *arch, const char *text, int length) {
  if (!live_process()) return nullptr;
  value *str = program_string(arch, text, length);
  value *result;
  value *function = program_function("_NSNewStringFromCString");
  if (function == nullptr) function = program_function("istr");
  type *long_type = arch_builtin_types(arch)->bt_long;
  if (function != nullptr) {
    std::vector<value *> args{str};
    result = call_function_by_hand_dummy(function, long_type, args, nullptr, nullptr);
  } else if ((function = program_function("+[NSString stringWithCString:]")) != nullptr) {
    std::vector<value *> args{
        value_from_integer(long_type, static_cast<LONGEST>(objc_runtime_class(arch, "NSString"))),
        value_from_integer(long_type,
                           static_cast<LONGEST>(objc_runtime_selector(arch, "stringWithCString:"))),
        str};
    result = call_function_by_hand_dummy(function, long_type, args, nullptr, nullptr);
  } else {
    raise_error("NSString: internal error -- no way to create new NSString");
  }
  symbol *sym = objc_struct_type_symbol("NSString", nullptr, true);
  if (sym == nullptr) sym = objc_struct_type_symbol("NXString", nullptr, true);
  type *t = sym ? pointer_type_of(symbol_type(sym)) : arch_builtin_types(arch)->bt_data_ptr;
  return value_from_target_address(t, value_to_address(result));
}

void objc_selector_begin() {
  selector_builder &b = builder();
  b.saved.emplace_back(std::move(b.text), b.count);
  b.text.clear();
  b.count = 0;
}

void objc_selector_add(const char *name, int length, bool colon) {
  selector_builder &b = builder();
  if (name != nullptr) {
    b.text.append(name, static_cast<size_t>(length));
    if (colon) {
      b.text += ':';
      ++b.count;
    }
    return;
  }
  if (colon) b.text += ':';
  ++b.count;
}

int objc_selector_end(expr_builder *ps) {
  selector_builder &b = builder();
  std::string text = std::move(b.text);
  int count = b.count;
  if (!b.saved.empty()) {
    b.text = std::move(b.saved.back().first);
    b.count = b.saved.back().second;
    b.saved.pop_back();
  } else {
    b.text.clear();
    b.count = 0;
  }
  uint64_t selector = objc_hooks().runtime_selector(ps->expout->arch, text.c_str());
  if (selector == 0) raise_error("Can't find selector \"%s\"", text.c_str());
  emit_long_constant(ps, static_cast<int64_t>(selector));
  emit_long_constant(ps, count);
  return count;
}

uint64_t objc_class_method_lookup(uint64_t cls, uint64_t selector, const objc_word_reader &read) {
  std::set<uint64_t> visited;
  for (; cls != 0 && visited.insert(cls).second; cls = read(cls + 4)) {
    check_quit();
    uint64_t lists = read(cls + 28);
    if (lists == 0) continue;
    for (uint64_t slot = lists;; slot += 4) {
      check_quit();
      uint64_t list = read(slot);
      if (list == 0) break;
      uint64_t count = read(list + 4);
      for (uint64_t i = 0; i < count; ++i) {
        check_quit();
        uint64_t entry = list + 8 + 12 * i;
        if (read(entry) == selector) return read(entry + 8);
      }
    }
  }
  return 0;
}

bool objc_find_dispatch_target(uint64_t pc, uint64_t *method) {
  *method = 0;
  const dispatch_row *found = nullptr;
  for (const dispatch_row &row : dispatch_table) {
    bound_minimal_symbol m = lookup_minimal_symbol(row.name, nullptr, nullptr);
    if (m.minsym == nullptr) m = lookup_minimal_symbol(row.name + 1, nullptr, nullptr);
    if (m.minsym == nullptr) continue;
    // Where a dispatcher lies needs its section.
    if (m.minsym->section_index < 0 && m.minsym->section == nullptr)
      raise_internal_error(zek_source_file, __LINE__, "Section index is uninitialized");
    uint64_t begin = get_msymbol_address(m.of, m.minsym);
    uint64_t end = minimal_symbol_upper_bound(m);
    if (pc >= begin && pc < end) {
      found = &row;
      break;
    }
  }
  if (found == nullptr || found->kind == resolver::none) return false;
  try {
    *method = resolve(*found, get_current_frame());
  } catch (zek_exception_error &e) {
    zek_stderr->print_formatted(
        "Unable to determine target of Objective-C method call (ignoring):\n%s\n", e.what());
    *method = 0;
    return false;
  }
  return true;
}

uint64_t objc_skip_dispatcher(frame_info *frame, uint64_t stop_pc) {
  zekarch *arch = get_frame_arch(frame);
  uint64_t real = zekarch_skip_trampoline_code(arch, frame, stop_pc);
  uint64_t method = 0;
  if (objc_find_dispatch_target(real != 0 ? real : stop_pc, &method) && method != 0) {
    uint64_t again = zekarch_skip_trampoline_code(arch, frame, method);
    return again != 0 ? again : method;
  }
  return real;
}

const language_defn objc_language_defn = {
    .la_short_name = "objective-c",
    .la_display_name = "Objective-C",
    .la_language = language_objc,
    .la_macro_style = macro_expansion_c,
    .la_file_suffixes = objc_suffixes,
    .la_expression_ops = &exp_descriptor_standard,
    .la_parse_expression = c_parse,
    .la_print_char_literal = c_print_char_literal,
    .la_print_string_literal = c_print_string_literal,
    .la_print_escaped_char = c_print_escaped_char,
    .la_print_type_decl = c_print_declaration,
    .la_print_typedef_decl = c_typedef_printer,
    .la_print_value_contents = c_print_value_contents,
    .la_print_value_top = c_print_value_top,
    .la_skip_trampoline_code = objc_skip_dispatcher,
    .la_this_name = "self",
    .la_demangle_name = objc_demangle_name,
    .la_sniff_mangled_name = objc_sniff_mangled_name,
    .la_operator_table = objc_op_print_tab.data(),
    .la_setup_primitive_types = c_primitive_types_setup,
    .la_watch_location_text = c_watch_location_text,
    .la_string_type_test = c_string_type_test,
};

namespace {
class objc_support final : public objc_support_interface {
  bool parses_messages() override { return true; }
  void selector_begin() override { objc_selector_begin(); }
  void selector_add(const char *name, int length, bool colon) override {
    objc_selector_add(name, length, colon);
  }
  int selector_end(expr_builder *ps) override { return objc_selector_end(ps); }
  uint64_t runtime_class(zekarch *arch, const char *name) override {
    return objc_runtime_class(arch, name);
  }
  uint64_t runtime_selector(zekarch *arch, const char *name) override {
    return objc_runtime_selector(arch, name);
  }
  value *make_nsstring(zekarch *arch, const char *text, int length) override {
    return objc_make_nsstring(arch, text, length);
  }
  value *evaluate_message(type *expect_type, expression *exp, int *pos, noside mode) override {
    return objc_evaluate_message(expect_type, exp, pos, mode);
  }
};

}  // namespace

void _install_objc_lang() {
  register_session_reset([] { builder() = selector_builder(); });
  // Installed in the language table before any module initialises, with the grammar's selector
  // builder and the run-time's class and string lookups.
  static roof_language_record<objc_language_interface> record(&objc_language_defn);
  install_hooks<objc_language_interface>(record);
  static objc_support answers;
  install_hooks<objc_support_interface>(answers);
}

// The expression builder and parser state, the element writers, the "$"
// names, and the parse procedure shared by every entry point: context,
// language, the language's grammar, the debug dumps and prefix conversion.
#include "zek/value/parse.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/arch/user_regs.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/types/language_record.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/target_float.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zeksupport/errors.h"

// Turns expression text into an array of elements in prefix order. parse_expression_core() picks
// block, pc and language, then runs the language's grammar over a parser_state, to which elements
// are appended in postfix order through the emit functions. release() hands the array over, and it
// is converted to prefix form and given to the language's hook. The other parse functions wrap
// this with their own rules for trailing text, language or completion. Multi-element groups
// written here repeat their opcode or length at the end, so that they can be recognised from
// either side. For completion, the parser_state also notes what was being completed.
static const char zek_source_file[] = "zek/parse";

// The builder owns expout until release(). initial must be above zero, because emit_element()
// grows the array by doubling.
expr_builder::expr_builder(const language_defn *lang, zekarch *arch, int initial)
    : capacity(initial), expout(allocate_expression(lang, arch, initial, false)) {}

// Matters when an error ends a parse early. After release() expout is null and the array belongs
// to the returned pointer.
expr_builder::~expr_builder() { free_expression(expout); }

// Growing may move the array, so a pointer into expout->elts must not be kept across a call.
void expr_builder::emit_element(const expression_element &elt) {
  if (used >= capacity) {
    capacity *= 2;
    expout = reallocate_expression(expout, capacity);
  }
  expout->elts[used++] = elt;
}

// Makes room for n more elements at once, so that a group can be written straight into the array.
// With used 8, capacity 10 and n 5, the 13 needed exceed 10 and the new capacity is max(20, 23) =
// 23.
void expr_builder::reserve(int n) {
  if (used + n >= capacity) {
    capacity = std::max(2 * capacity, used + n + 10);
    expout = reallocate_expression(expout, capacity);
  }
}

// During building used holds the count, and nelts is set only now. The array is cut to its exact
// size and its ownership moves to the result. Nothing may be emitted afterwards, since the builder
// no longer has an array.
expression_up expr_builder::release() {
  expout->nelts = used;
  expression *done = reallocate_expression(expout, used);
  expout = nullptr;
  used = capacity = 0;
  return expression_up(done);
}

namespace {
// A parse makes about one element per character of its text: sized so,
// a long text is not copied at every doubling.
int first_capacity(const char *input) {
  size_t length = input != nullptr ? std::strlen(input) : 0;
  // Short or null input still gets 10 elements. A text of 5000 characters starts at 1024, and
  // doubling takes over from there.
  return static_cast<int>(std::clamp<size_t>(length, 10, 1024));
}
}  // namespace

// The text is not copied: lexptr walks the caller's buffer, which must stay valid during the
// parse, and its final place becomes the caller's new cursor.
parser_state::parser_state(const language_defn *lang, zekarch *arch, const block *block_,
                           uint64_t pc, int comma, const char *input, bool completion,
                           innermost_block_recorder *tracker)
    : expr_builder(lang, arch, first_capacity(input)),
      context_block(block_),
      context_pc(pc),
      stop_at_comma(comma),
      lexptr(input),
      parse_completion(completion),
      block_recorder(tracker),
      start_of_input(input) {}

// Saves the count of the enclosing call so that nested calls can be counted separately. In f(a,
// g(b, c)) a count of 1 is pushed when g's list starts; end_argument_list() then returns 2 for g
// and puts the 1 back for f.
void parser_state::start_argument_list() {
  argument_count_stack.push_back(argument_count);
  argument_count = 0;
}

int parser_state::end_argument_list() {
  int count = argument_count;
  // An end without a matching start leaves the count alone, since back() on an empty stack would
  // be undefined.
  if (!argument_count_stack.empty()) {
    argument_count = argument_count_stack.back();
    argument_count_stack.pop_back();
  }
  return count;
}

// Records the index of the next element to be written, so the mark has to come before the field
// reference is emitted. The index refers to the postfix order; parse_expression_core() passes it
// to prefixify_expression(), which converts it. A tag and a field are not completed in the same
// parse, hence the check.
void parser_state::mark_struct_expression() {
  zek_assert_as(
      parse_completion && m_completion_state.expout_tag_completion_type == TYPE_CODE_UNDEF,
      "parse_completion && expout_tag_completion_type == TYPE_CODE_UNDEF");
  m_completion_state.expout_last_struct = used;
}

// May be called outside completion too, where it does nothing; the other two marks assert instead.
// The length is explicit, so ptr needs no terminator.
void parser_state::mark_completion_dollar(const char *ptr, int length) {
  if (!parse_completion) return;
  m_completion_state.have_dollar_name = true;
  m_completion_state.dollar_name.assign(ptr, length);
}

// Allowed once per parse, and not together with a field mark. The name may be empty, so a separate
// flag says that there is one.
void parser_state::mark_completion_tag(type_code tag, const char *ptr, int length) {
  zek_assert_as(
      parse_completion && m_completion_state.expout_tag_completion_type == TYPE_CODE_UNDEF &&
          !m_completion_state.have_completion_name && m_completion_state.expout_last_struct == -1,
      "parse_completion && expout_tag_completion_type == TYPE_CODE_UNDEF && "
      "expout_completion_name == NULL && expout_last_struct == -1");
  zek_assert_as(tag == TYPE_CODE_UNION || tag == TYPE_CODE_STRUCT || tag == TYPE_CODE_ENUM,
                "tag == TYPE_CODE_UNION || tag == TYPE_CODE_STRUCT || tag == TYPE_CODE_ENUM");
  m_completion_state.expout_tag_completion_type = tag;
  m_completion_state.expout_completion_name.assign(ptr, length);
  m_completion_state.have_completion_name = true;
}

// Does nothing without a recorder, or when the recorder did not ask for this kind of block.
void track_innermost_block(innermost_block_recorder *recorder, const block *b, unsigned kind) {
  if (recorder == nullptr || (recorder->wanted & kind) == 0) return;
  // Without a block tree, only a first block can be recorded.
  if (recorder->recorded == nullptr) recorder->recorded = b;
}

namespace {
expression_element element_of_opcode(exp_opcode op) {
  expression_element e{};
  e.opcode = op;
  return e;
}
}  // namespace

void emit_opcode(expr_builder *ps, exp_opcode op) { ps->emit_element(element_of_opcode(op)); }

void emit_symbol(expr_builder *ps, symbol *sym) {
  expression_element e{};
  e.symbol = sym;
  ps->emit_element(e);
}

void emit_block(expr_builder *ps, const block *b) {
  expression_element e{};
  e.block = b;
  ps->emit_element(e);
}

void emit_objfile(expr_builder *ps, objfile *of) {
  expression_element e{};
  e.objfile = of;
  ps->emit_element(e);
}

// Four elements with the opcode at both ends: a reader coming from the end recognises the group by
// the last one, a reader coming from the front by the first.
void emit_minimal_symbol(expr_builder *ps, bound_minimal_symbol msym) {
  emit_opcode(ps, OP_VAR_MSYM_VALUE);
  emit_objfile(ps, msym.of);
  expression_element e{};
  e.msymbol = msym.minsym;
  ps->emit_element(e);
  emit_opcode(ps, OP_VAR_MSYM_VALUE);
}

void emit_long_constant(expr_builder *ps, int64_t n) {
  expression_element e{};
  e.longconst = n;
  ps->emit_element(e);
}

void emit_type(expr_builder *ps, type *t) {
  expression_element e{};
  e.type = t;
  ps->emit_element(e);
}

void emit_internalvar(expr_builder *ps, internalvar *var) {
  expression_element e{};
  e.internalvar = var;
  ps->emit_element(e);
}

// Stores the 16 bytes as they stand, in the layout that parse_float_literal() leaves in its
// output.
void emit_float_constant(expr_builder *ps, const uint8_t bytes[16]) {
  expression_element e{};
  std::memcpy(e.floatconst, bytes, 16);
  ps->emit_element(e);
}

namespace {
// Copies `length` bytes into consecutive elements, zero-padded.
void emit_bytes(expr_builder *ps, const char *bytes, int length, int nelts) {
  // Room is made before dest is taken, because growing may move the array and leave the pointer
  // dangling.
  ps->reserve(nelts);
  char *dest = ps->expout->elts[ps->used].string;
  std::memset(dest, 0, sizeof(expression_element) * nelts);
  if (length > 0) std::memcpy(dest, bytes, length);
  ps->used += nelts;
}
}  // namespace

void emit_string(expr_builder *ps, parser_token str) {
  // One byte more than the text is provided for, so that the zero padding also terminates it: 16
  // characters need room for 17 bytes. The length stands before and after the text, so the group
  // can be measured from either end.
  int lenelt = bytes_to_exp_elem(str.length + 1);
  ps->reserve(lenelt + 2);
  emit_long_constant(ps, str.length);
  emit_bytes(ps, str.ptr, str.length, lenelt);
  emit_long_constant(ps, str.length);
}

void emit_string_vector(expr_builder *ps, int kind, const std::vector<typed_stoken> &pieces) {
  // The count is chosen so that the generic string rule measures the group.
  int64_t len = 1;
  // One piece of 5 bytes gives 1 for the kind, 1 for the piece's length and 1 for its text, so 3
  // elements. The stored length is 16 * 3 - 1 = 47, and 47 + 1 bytes measure as 3 elements again.
  // With two opcodes and two copies of the length, total is 7.
  for (const typed_stoken &p : pieces) len += 1 + bytes_to_exp_elem(p.length);
  len = 16 * len - 1;
  int total = 4 + bytes_to_exp_elem(static_cast<int>(len) + 1);
  ps->reserve(total);
  emit_opcode(ps, OP_STRING);
  emit_long_constant(ps, len);
  emit_long_constant(ps, kind);
  for (const typed_stoken &p : pieces) {
    // A piece has its length in front only and no guaranteed terminator, so pieces have to be read
    // from the front, by length.
    emit_long_constant(ps, p.length);
    emit_bytes(ps, p.ptr, p.length, bytes_to_exp_elem(p.length));
  }
  emit_long_constant(ps, len);
  emit_opcode(ps, OP_STRING);
}

// str.length counts bits here, not bytes: 10 bits take (10 + 7) / 8 = 2 bytes. The bit count, not
// the byte count, is stored on both sides.
void emit_bitstring(expr_builder *ps, parser_token str) {
  int bits = str.length;
  int nbytes = (bits + 7) / 8;
  int lenelt = bytes_to_exp_elem(nbytes);
  ps->reserve(lenelt + 2);
  emit_long_constant(ps, bits);
  emit_bytes(ps, str.ptr, nbytes, lenelt);
  emit_long_constant(ps, bits);
}

// Tries a fixed order: history value, register, existing convenience variable, new one. A register
// therefore hides a convenience variable of the same name. str includes the leading "$".
void emit_dollar_variable(parser_state *ps, parser_token str) {
  // "$" and "$$", optionally followed by digits, name history values.
  int negate = 0;
  int i = 1;
  if (str.length >= 2 && str.ptr[1] == '$') {
    negate = 1;
    i = 2;
  }
  if (i == str.length) {
    // "$" gives 0, the newest entry, and "$$" gives -1, the one before it.
    int64_t index = -negate;
    emit_opcode(ps, OP_LAST);
    emit_long_constant(ps, index);
    emit_opcode(ps, OP_LAST);
    return;
  }
  int j = i;
  while (j < str.length && std::isdigit(static_cast<unsigned char>(str.ptr[j]))) ++j;
  if (j == str.length) {
    int64_t index = 0;
    for (int k = i; k < str.length; ++k) {
      index = index * 10 + (str.ptr[k] - '0');
      // Stops a long row of digits before the multiplication can overflow; by then the number is
      // already above 2^40.
      if (index > (int64_t{1} << 40)) break;
    }
    // "$7" gives 7, an absolute number, while "$$3" gives -3, counted back from the newest entry.
    if (negate) index = -index;
    emit_opcode(ps, OP_LAST);
    emit_long_constant(ps, index);
    emit_opcode(ps, OP_LAST);
    return;
  }

  std::string name(str.ptr + 1, str.length - 1);
  if (register_number_by_name(ps->arch(), name.c_str(), static_cast<int>(name.size())) >= 0) {
    emit_opcode(ps, OP_REGISTER);
    emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
    emit_opcode(ps, OP_REGISTER);
    // A register's value depends on the frame, so the context block is noted for callers that
    // track such dependence.
    track_innermost_block(ps->block_recorder, ps->context_block, TRACK_REGISTER_BLOCKS);
    return;
  }
  internalvar *var = lookup_only_internalvar(name.c_str());
  if (var == nullptr && ps->parse_completion) {
    // Completing makes no variable: a name that is none yet stands for
    // the last history value, whose type nothing asks for.
    emit_opcode(ps, OP_LAST);
    emit_long_constant(ps, 0);
    emit_opcode(ps, OP_LAST);
    return;
  }
  // Symbols and minimal symbols named with a "$" come next once symbol
  // tables exist; without them a new convenience variable is made.
  if (var == nullptr) var = lookup_internalvar(name.c_str());
  emit_opcode(ps, OP_INTERNALVAR);
  emit_internalvar(ps, var);
  emit_opcode(ps, OP_INTERNALVAR);
}

std::string token_to_string(parser_token token) { return std::string(token.ptr, token.length); }

// out is cleared before anything else, so a type longer than 16 bytes leaves it all zero and
// returns false.
bool parse_float_literal(const char *text, int length, type *float_type, uint8_t out[16]) {
  std::memset(out, 0, 16);
  if (TYPE_LENGTH(float_type) > 16) return false;
  return target_float_from_text(out, float_type, std::string(text, length));
}

// p must point at the opening "<". The result is the place just after the matching ">", or null
// when the text cannot be an argument list. In "<int, B<char> >" the depth goes 1, 2, 1, 0.
// "<B<int>>" is refused, because the second ">" follows directly on the first.
const char *template_name_end(const char *p) {
  int depth = 1;
  int just_seen_right = 0;
  int just_seen_colon = 0;
  int just_seen_space = 0;
  if (p == nullptr || *p != '<') return nullptr;
  for (;;) {
    ++p;
    char c = *p;
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ',' || c == '&' ||
        c == '*' || c == '(' || c == ')' || c == '[' || c == ']') {
      just_seen_colon = just_seen_right = just_seen_space = 0;
      continue;
    }
    switch (c) {
      case ' ':
        just_seen_colon = just_seen_right = 0;
        just_seen_space = 1;
        break;
      case ':':
        // "::" passes, but a third colon in a row does not.
        if (just_seen_colon >= 2) return nullptr;
        ++just_seen_colon;
        break;
      case '<':
        if (just_seen_colon || just_seen_right) return nullptr;
        ++depth;
        break;
      case '>':
        if (just_seen_colon || just_seen_right) return nullptr;
        just_seen_right = 1;
        if (--depth == 0) return p + 1;
        break;
      // The terminating zero ends up here too, which stops the loop on a list that is not closed.
      default:
        return nullptr;
    }
    (void)just_seen_space;
  }
}

// Has the shape of the la_after_parse hook and leaves the expression as it is.
void no_post_parse(expression **, int, int, innermost_block_recorder *) {}

// The setting writes through this reference, and parse_expression_core() reads it to decide on its
// two dumps.
unsigned &expression_debug() {
  static unsigned value = 0;
  return value;
}

bool &parser_debug() {
  static bool value = false;
  return value;
}

namespace {

// A completion parse cut short by an error may leave several pieces, or
// operators short of operands: keep the last whole expression only, so
// that every reader of the array finds whole groups.
void keep_last_whole_expression(expression *exp, int *marked) {
  int keep = 0;
  try {
    // Measures the group that ends at the last element. If even that one lacks operands the call
    // raises an error, and nothing is kept.
    keep = subexpression_length(exp, exp->nelts);
  } catch (const zek_exception_error &) {
    keep = 0;
  }
  int drop = exp->nelts - keep;
  if (drop == 0) return;
  // The kept tail moves to the front, and the ranges may overlap. With 9 elements and a last group
  // of 4, drop is 5 and elements 5 to 8 become 0 to 3; a mark at 6 becomes 1, and a mark at 2
  // pointed into the dropped part and becomes -1.
  std::memmove(exp->elts, exp->elts + drop, sizeof(expression_element) * keep);
  exp->nelts = keep;
  *marked = *marked >= drop ? *marked - drop : -1;
}

}  // namespace

// *cursor is advanced only on success and keeps its place after an error. A non-null completion
// switches on completion mode. *out_subexp gets the place of the marked structure expression as
// prefixify_expression() reports it, or -1 when nothing was converted.
expression_up parse_expression_core(const char **cursor, uint64_t pc, const block *b, int comma,
                                    int *out_subexp, innermost_block_recorder *tracker,
                                    expression_completion_state *completion) {
  if (cursor == nullptr || *cursor == nullptr || **cursor == '\0')
    raise_error("Argument required (%s).", "expression to compute");

  // The context: the given block, else the selected frame's, else the
  // static block of the current source file.
  const block *expression_context_block = b;
  uint64_t expression_context_pc = 0;
  if (b != nullptr) {
    // A pc of 0 counts as not given, and the block's entry stands in for it.
    expression_context_pc = pc != 0 ? pc : block_entry_pc(b);
  } else if ((expression_context_block = selected_frame_block(&expression_context_pc)) == nullptr) {
    symtab_and_line cursal = symbol_lookup_hooks().current_source_position();
    if (cursal.st != nullptr && cursal.st->compunit != nullptr &&
        cursal.st->compunit->bv != nullptr) {
      expression_context_block = cursal.st->compunit->bv->blocks[STATIC_BLOCK];
      if (expression_context_block != nullptr)
        expression_context_pc = block_entry_pc(expression_context_block);
    }
  }

  // A given block parses in its function's language when the language is
  // chosen automatically.
  const language_defn *lang = current_language();
  if (b != nullptr && language_mode() == language_mode_auto) {
    const symbol *function = block_innermost_function(b);
    if (function != nullptr && function->lang != language_unknown) {
      const language_defn *own = language_by_code(function->lang);
      if (own != nullptr) lang = own;
    }
  }

  // Used when the caller passes no tracker, so the grammar and the hook have a recorder either
  // way.
  innermost_block_recorder local_tracker;
  parser_state ps(lang, current_architecture(), expression_context_block, expression_context_pc,
                  comma, *cursor, completion != nullptr, tracker ? tracker : &local_tracker);

  // Code that asks for the current language during the parse and the hook gets the chosen one. The
  // destructor restores the old language, also when an error passes through.
  scoped_language switcher(lang->la_language);
  bool cut_short = false;
  try {
    lang->la_parse_expression(&ps);
  } catch (const zek_exception_error &) {
    // Text being completed is often unfinished, so an error is tolerated there as long as some
    // elements were written. An ordinary parse, or one with nothing to keep, passes the error on.
    if (!ps.parse_completion || ps.used == 0) throw;
    cut_short = true;
  }

  expression_up result = ps.release();
  if (cut_short)
    keep_last_whole_expression(result.get(), &ps.m_completion_state.expout_last_struct);
  if (expression_debug())
    dump_raw_expression(result.get(), zek_stdlog, "before conversion to prefix form");

  int subexp = -1;
  // Trimming after an error can leave no elements at all; then there is nothing to convert and
  // subexp stays -1.
  if (result->nelts > 0) {
    int depth = 0;
    subexp = prefixify_expression(result.get(), ps.m_completion_state.expout_last_struct, &depth);
    // A long chain of left-associative operators nests without growing the
    // parse stack; its tree is bounded here like any other nesting.
    if (depth > max_expression_depth)
      raise_error("A %s in expression, near `%s'.", "memory exhausted", ps.lexptr);
  }
  if (out_subexp) *out_subexp = subexp;

  // The hook gets the address of the pointer and may put another array there, so the owner has to
  // let go first. Whichever array raw points to afterwards is freed on an error or taken back.
  expression *raw = result.release();
  try {
    lang->la_after_parse(&raw, 0, completion != nullptr, ps.block_recorder);
  } catch (...) {
    free_expression(raw);
    throw;
  }
  result.reset(raw);

  if (expression_debug()) dump_prefix_expression(result.get(), zek_stdlog);

  if (completion) *completion = std::move(ps.m_completion_state);
  *cursor = ps.lexptr;
  return result;
}

expression_up parse_expression_prefix(const char **cursor, uint64_t pc, const block *b, int comma,
                                      innermost_block_recorder *tracker) {
  return parse_expression_core(cursor, pc, b, comma, nullptr, tracker, nullptr);
}

// Allows no stop at a comma and no text after the expression; callers that go on reading behind it
// use parse_expression_prefix().
expression_up parse_whole_expression(const char *text, innermost_block_recorder *tracker) {
  const char *cursor = text;
  expression_up exp = parse_expression_core(&cursor, 0, nullptr, 0, nullptr, tracker, nullptr);
  if (*cursor != '\0') raise_error("Junk after end of expression.");
  return exp;
}

expression_up parse_expression_in_language(const char *text, int lang) {
  // Switched before the parse because parse_expression_core() starts from the current language. No
  // block is passed on, so a function's own language does not replace it.
  scoped_language switcher(static_cast<language>(lang));
  return parse_whole_expression(text);
}

// Gives at most one kind of answer: a "$" name first, else a tag, else a field name with the type
// of the expression before it. The result stays empty when the parse fails or nothing was marked.
expression_completion parse_expression_completing(const char *text) {
  expression_completion result;
  expression_completion_state state;
  expression_up exp;
  int subexp = -1;
  try {
    const char *cursor = text;
    exp = parse_expression_core(&cursor, 0, nullptr, 0, &subexp, nullptr, &state);
  } catch (const zek_exception_error &) {
    return result;
  }
  if (state.have_dollar_name) {
    result.have_dollar_name = true;
    result.dollar_name = state.dollar_name;
    return result;
  }
  if (state.expout_tag_completion_type != TYPE_CODE_UNDEF) {
    result.tag_code = state.expout_tag_completion_type;
    result.field_name = state.expout_completion_name;
    return result;
  }
  if (state.expout_last_struct == -1 || subexp < 0) return result;
  int pos = subexp;
  // Takes the field name and moves pos on to the expression whose field it is. That expression is
  // then evaluated without side effects, because only its type is wanted.
  const char *name = take_field_name_element(exp.get(), &pos);
  if (name == nullptr) return result;
  result.have_field_name = true;
  result.field_name = name;
  result.expr_type =
      value_type(evaluate_subexpression(nullptr, exp.get(), &pos, NOSIDE_AVOID_SIDE_EFFECTS));
  return result;
}

namespace {
void show_expression_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("Expression debugging is %s.\n", value);
}
void show_parser_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("Parser debugging is %s.\n", value);
}
}  // namespace

// Binds both debug variables to commands in the debug lists. The expression variable is read anew
// by each parse, so a change shows from the next one on.
void parse_settings_init() {
  add_setshow_zuinteger_setting(
      "expression", class_internals, &expression_debug(), "Set expression debugging.",
      "Show expression debugging.",
      "When non-zero, the internal representation of expressions will be printed.", nullptr,
      show_expression_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting("parser", class_internals, &parser_debug(), "Set parser debugging.",
                              "Show parser debugging.",
                              "When non-zero, expression parser tracing will be enabled.", nullptr,
                              show_parser_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

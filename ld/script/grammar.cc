// The linker-script grammar as a recursive-descent parser with one token of
// lookahead, read only when a decision needs it: the lexer's mode switches
// then take effect exactly where the language says, including the two
// places where a token has already been read in the old mode (after the
// name that starts an output section, and VERSION).  Expressions are parsed
// with explicit stacks, so hostile nesting is bounded, not recursive.
#include "ld/script/grammar.h"

#include <cstring>
#include <string>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/lang/versions.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/expressions.h"
#include "ld/script/lexer.h"
#include "ld/script/mri.h"
#include "ld/script/tokens.h"
#include "ld/search.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/owned_state_make.h"

namespace {

// Stack entries in use, as a table-driven parser would count them; past
// the limit the parse stops with "memory exhausted".
constexpr size_t max_stack_entries = 10000;

const expression_tree *no_position() { return nullptr; }

bool is_assign_op(int t) {
  return t == tok::PLUSEQ || t == tok::MINUSEQ || t == tok::MULTEQ || t == tok::DIVEQ ||
         t == tok::LSHIFTEQ || t == tok::RSHIFTEQ || t == tok::ANDEQ || t == tok::OREQ;
}

int assign_operator(int t) {
  switch (t) {
    case tok::PLUSEQ:
      return '+';
    case tok::MINUSEQ:
      return '-';
    case tok::MULTEQ:
      return '*';
    case tok::DIVEQ:
      return '/';
    case tok::LSHIFTEQ:
      return tok::LSHIFT;
    case tok::RSHIFTEQ:
      return tok::RSHIFT;
    case tok::ANDEQ:
      return '&';
    default:
      return '|';
  }
}

int binary_precedence(int t) {
  switch (t) {
    case tok::OROR:
      return 1;
    case tok::ANDAND:
      return 2;
    case '|':
      return 3;
    case '^':
      return 4;
    case '&':
      return 5;
    case tok::EQ:
    case tok::NE:
      return 6;
    case '<':
    case '>':
    case tok::LE:
    case tok::GE:
      return 7;
    case tok::LSHIFT:
    case tok::RSHIFT:
      return 8;
    case '+':
    case '-':
      return 9;
    case '*':
    case '/':
    case '%':
      return 10;
    default:
      return 0;
  }
}

bool starts_wildcard_spec(int t) {
  return t == tok::NAME || t == '*' || t == '?' || t == tok::EXCLUDE_FILE ||
         t == tok::SORT_BY_NAME || t == tok::SORT_BY_ALIGNMENT || t == tok::SORT_NONE ||
         t == tok::SORT_BY_INIT_PRIORITY;
}

class parser {
 public:
  void parse_file();

 private:
  // Lookahead: up to two tokens, read only on demand.
  struct token {
    int code = 0;
    token_value value;
  };
  token look_[2];
  int have_ = 0;
  size_t depth_ = 0;  // nesting of recursive constructs

  int peek() {
    if (have_ == 0) read_into(0);
    return look_[0].code;
  }
  // The token after the lookahead; only where no mode switch lies between.
  int peek2() {
    peek();
    if (have_ < 2) read_into(1);
    return look_[1].code;
  }
  void read_into(int slot) {
    look_[slot].code = yylex();
    look_[slot].value = the_link().lexer->yylval;
    have_ = slot + 1;
  }
  token take() {
    peek();
    token t = std::move(look_[0]);
    if (have_ == 2) look_[0] = std::move(look_[1]);
    --have_;
    return t;
  }
  bool accept(int code) {
    if (peek() != code) return false;
    take();
    return true;
  }
  void expect(int code) {
    if (peek() != code) error();
    take();
  }
  const char *expect_name() {
    if (peek() != tok::NAME) error();
    return statement_strdup(take().value.name);
  }
  // '(' NAME ')'
  const char *parenthesized_name() {
    expect('(');
    const char *name = expect_name();
    expect(')');
    return name;
  }
  [[noreturn]] void error() { report_script_syntax_error("syntax error"); }

  struct depth_guard {
    parser &p;
    explicit depth_guard(parser &owner) : p(owner) {
      if (++p.depth_ > max_stack_entries / 4) report_script_syntax_error("memory exhausted");
    }
    ~depth_guard() { --p.depth_; }
  };

  // Expressions.
  expression_tree *exp(int open_parens = 0);
  expression_tree *mustbe_exp();
  fill_pattern *fill_exp();

  // Scripts.
  void script_file();
  void ifile_list();
  bool ifile_p1();
  void assignment_after_name(const char *name);
  bool assignment();
  void end();
  bool statement_anywhere();
  void input_list();
  void input_list1();
  void extern_name_list();
  void memory();
  void memory_spec_list_opt();
  void memory_spec();
  void sections();
  void sec_or_group_p1();
  void output_section(const char *name);
  void overlay();
  void section_group();
  expression_tree *opt_exp_with_type();
  void atype();
  expression_tree *opt_paren_exp(int keyword);
  const char *memspec_opt();
  const char *memspec_at_opt();
  phdr_ref *phdr_opt();
  fill_pattern *fill_opt();
  void statement_list_opt();
  bool statement();
  void input_section_spec_no_keep();
  void input_section_after_name(const char *name, section_flag_info *flags);
  void input_section_with_spec(wildcard_spec spec);
  const char *wildcard_name();
  wildcard_spec wildcard_spec_rule();
  wildcard_spec wildcard_spec_after(int keyword);
  name_node *exclude_name_list();
  section_pattern *file_name_list(int close);
  section_flag_info *sect_flags();
  void phdrs();
  void include_file(void (parser::*body)());

  // Version scripts and dynamic lists.
  void version_script_file();
  void dynamic_list_file();
  void version_in_script();
  void vers_nodes();
  vof_version_node *vers_tag();
  vof_version_pattern *vers_defns_semi();
  vof_version_pattern *vers_defn(vof_version_pattern *list);
  vof_version_pattern *vers_extern_block(vof_version_pattern *outer);

  // MRI command files.
  void mri_script_file();
  void mri_script_lines();
  void mri_command();

  void defsym_expr();
};

// ------------------------------------------------------------ expressions

// An operator-precedence parse with explicit stacks.  OPEN_PARENS counts
// '(' the caller has already read as part of this expression.
expression_tree *parser::exp(int open_parens) {
  enum kind_t { unary, binary, paren, function, question, colon };
  struct op {
    kind_t kind;
    int code;
    int precedence = 0;
    int args = 0;                // operands read so far inside a function
    const char *name = nullptr;  // SEGMENT_START's segment
    expression_tree *first = nullptr;
  };
  std::vector<op> ops;
  std::vector<expression_tree *> values;
  for (int i = 0; i < open_parens; ++i) ops.push_back({paren, '('});

  auto check_size = [&] {
    if (ops.size() + values.size() + depth_ > max_stack_entries)
      report_script_syntax_error("memory exhausted");
  };
  auto pop_value = [&] {
    if (values.empty()) error();
    expression_tree *v = values.back();
    values.pop_back();
    return v;
  };
  // Reduces operators down to (not including) the nearest frame or '?'.
  auto reduce = [&](int min_precedence) {
    while (!ops.empty()) {
      op &top = ops.back();
      if (top.kind == unary) {
        expression_tree *child = pop_value();
        values.push_back(new_unary_node(top.code, child));
      } else if (top.kind == binary && top.precedence >= min_precedence) {
        expression_tree *right = pop_value();
        expression_tree *left = pop_value();
        values.push_back(new_binary_node(top.code, left, right));
      } else if (top.kind == colon && min_precedence <= 0) {
        expression_tree *else_part = pop_value();
        expression_tree *then_part = pop_value();
        expression_tree *condition = pop_value();
        values.push_back(new_trinary_node('?', condition, then_part, else_part));
      } else {
        return;
      }
      ops.pop_back();
    }
  };

  bool want_operand = true;
  for (;;) {
    check_size();
    int t = peek();
    if (want_operand) {
      switch (t) {
        case '-':
        case '!':
        case '~':
          take();
          ops.push_back({unary, t});
          continue;
        case '+':
          take();
          continue;
        case '(':
          take();
          ops.push_back({paren, '('});
          continue;
        case tok::NEXT:
        case tok::ABSOLUTE:
        case tok::BLOCK:
        case tok::DATA_SEGMENT_END:
        case tok::LOG2CEIL:
        case tok::ALIGN_K:
        case tok::DATA_SEGMENT_ALIGN:
        case tok::DATA_SEGMENT_RELRO_END:
        case tok::MAX_K:
        case tok::MIN_K:
        case tok::ASSERT_K:
          take();
          expect('(');
          ops.push_back({function, t});
          continue;
        case tok::SEGMENT_START: {
          take();
          expect('(');
          const char *name = expect_name();
          expect(',');
          op frame{function, t};
          frame.name = name;
          ops.push_back(frame);
          continue;
        }
        case tok::DEFINED:
        case tok::ALIGNOF:
        case tok::SIZEOF:
        case tok::ADDR:
        case tok::LOADADDR:
        case tok::CONSTANT:
        case tok::ORIGIN:
        case tok::LENGTH: {
          take();
          const char *name = parenthesized_name();
          values.push_back(new_named_node(t, name));
          want_operand = false;
          continue;
        }
        case tok::SIZEOF_HEADERS:
          take();
          values.push_back(new_named_node(tok::SIZEOF_HEADERS, nullptr));
          want_operand = false;
          continue;
        case tok::NAME: {
          token name = take();
          values.push_back(new_named_node(tok::NAME, name.value.name.c_str()));
          want_operand = false;
          continue;
        }
        case tok::INT: {
          token number = take();
          values.push_back(new_bigint_node(number.value.integer, number.value.has_digits
                                                                     ? number.value.digits.c_str()
                                                                     : nullptr));
          want_operand = false;
          continue;
        }
        default:
          error();
      }
    }
    // After an operand.
    if (int precedence = binary_precedence(t); precedence > 0) {
      reduce(precedence);
      take();
      ops.push_back({binary, t, precedence});
      want_operand = true;
      continue;
    }
    if (t == '?') {
      reduce(1);
      take();
      ops.push_back({question, '?'});
      want_operand = true;
      continue;
    }
    if (t == ':') {
      reduce(0);
      if (!ops.empty() && ops.back().kind == question) {
        take();
        ops.back().kind = colon;
        want_operand = true;
        continue;
      }
      break;  // the ':' belongs to what follows the expression
    }
    if (t == ',' || t == ')') {
      reduce(0);
      if (ops.empty()) break;
      op &top = ops.back();
      if (t == ')' && top.kind == paren) {
        take();
        ops.pop_back();
        continue;
      }
      if (top.kind != function) error();
      expression_tree *operand = pop_value();
      if (t == ',') {
        bool two = top.code == tok::ALIGN_K || top.code == tok::DATA_SEGMENT_ALIGN ||
                   top.code == tok::DATA_SEGMENT_RELRO_END || top.code == tok::MAX_K ||
                   top.code == tok::MIN_K;
        if (top.code == tok::ASSERT_K) {
          take();
          const char *message = expect_name();
          expect(')');
          ops.pop_back();
          values.push_back(new_assert_node(operand, message));
          continue;
        }
        if (!two || top.args != 0) error();
        take();
        top.first = operand;
        top.args = 1;
        want_operand = true;
        continue;
      }
      // ')' closes a function.
      int code = top.code;
      bool two_given = top.args == 1;
      expression_tree *first = top.first;
      const char *segment = top.name;
      switch (code) {
        case tok::DATA_SEGMENT_ALIGN:
        case tok::DATA_SEGMENT_RELRO_END:
        case tok::MAX_K:
        case tok::MIN_K:
          if (!two_given) error();
          break;
        case tok::ALIGN_K:
          break;
        default:
          if (two_given) error();
          break;
      }
      if (code == tok::ASSERT_K) error();
      take();
      ops.pop_back();
      expression_tree *node = nullptr;
      switch (code) {
        case tok::BLOCK:
          node = new_unary_node(tok::ALIGN_K, operand);
          break;
        case tok::ALIGN_K:
          node = two_given ? new_binary_node(tok::ALIGN_K, first, operand)
                           : new_unary_node(tok::ALIGN_K, operand);
          break;
        case tok::DATA_SEGMENT_ALIGN:
        case tok::MAX_K:
        case tok::MIN_K:
          node = new_binary_node(code, first, operand);
          break;
        case tok::DATA_SEGMENT_RELRO_END:
          // DATA_SEGMENT_RELRO_END(offset, exp): the expression goes left.
          node = new_binary_node(code, operand, first);
          break;
        case tok::SEGMENT_START:
          // The default goes left, the segment name right, as the
          // evaluator reads them.
          node = new_binary_node(code, operand, new_named_node(tok::NAME, segment));
          break;
        default:
          node = new_unary_node(code, operand);
          break;
      }
      values.push_back(node);
      continue;
    }
    break;
  }
  reduce(0);
  if (!ops.empty() || values.size() != 1) error();
  return values.back();
}

expression_tree *parser::mustbe_exp() {
  lex_enter_expression();
  expression_tree *e = exp();
  lex_pop_mode();
  return e;
}

fill_pattern *parser::fill_exp() { return expression_fill(mustbe_exp(), nullptr, "fill value"); }

// ---------------------------------------------------------------- scripts

void parser::parse_file() {
  token first = take();
  switch (first.code) {
    case tok::INPUT_SCRIPT:
      script_file();
      break;
    case tok::INPUT_MRI_SCRIPT:
      mri_script_file();
      break;
    case tok::INPUT_VERSION_SCRIPT:
      version_script_file();
      break;
    case tok::INPUT_DYNAMIC_LIST:
      dynamic_list_file();
      break;
    case tok::INPUT_DEFSYM:
      defsym_expr();
      break;
    default:
      error();
  }
  if (peek() != tok::END_OF_INPUT) error();
}

void parser::defsym_expr() {
  lex_enter_defsym();
  const char *name = expect_name();
  expect('=');
  expression_tree *e = exp();
  lex_pop_mode();
  add_assignment_statement(new_defsym_node(name, e));
}

void parser::script_file() {
  lex_enter_both();
  ifile_list();
  lex_pop_mode();
}

void parser::ifile_list() {
  while (ifile_p1()) {
  }
}

void parser::include_file(void (parser::*body)()) {
  depth_guard guard(*this);
  const char *name = expect_name();
  lex_enter_script();
  open_command_script(name);
  (this->*body)();
  expect(tok::END);
  lex_pop_mode();
}

bool parser::ifile_p1() {
  int t = peek();
  switch (t) {
    case tok::MEMORY:
      memory();
      return true;
    case tok::SECTIONS:
      sections();
      return true;
    case tok::PHDRS:
      phdrs();
      return true;
    case tok::VERSIONK:
      version_in_script();
      return true;
    case ';':
      take();
      return true;
    case tok::STARTUP: {
      take();
      const char *name = parenthesized_name();
      set_startup_file(name);
      return true;
    }
    case tok::HLL: {
      take();
      expect('(');
      if (accept(')')) {
        emulation_hll_command(nullptr);
        return true;
      }
      emulation_hll_command(expect_name());
      for (;;) {
        if (accept(',')) {
          emulation_hll_command(expect_name());
        } else if (peek() == tok::NAME) {
          emulation_hll_command(expect_name());
        } else {
          break;
        }
      }
      expect(')');
      return true;
    }
    case tok::SYSLIB:
      take();
      expect('(');
      for (;;) {
        if (accept(',')) {
          emulation_syslib_command(expect_name());
        } else if (peek() == tok::NAME) {
          emulation_syslib_command(expect_name());
        } else {
          break;
        }
      }
      expect(')');
      return true;
    case tok::FLOAT:
      take();
      set_float_flag(true);
      return true;
    case tok::NOFLOAT:
      take();
      set_float_flag(false);
      return true;
    case tok::TARGET_K: {
      take();
      const char *name = parenthesized_name();
      add_target_statement(name);
      return true;
    }
    case tok::SEARCH_DIR: {
      take();
      const char *name = parenthesized_name();
      add_library_search_dir(name, false);
      return true;
    }
    case tok::OUTPUT: {
      take();
      const char *name = parenthesized_name();
      set_output_filename(name, true);
      return true;
    }
    case tok::OUTPUT_FORMAT: {
      take();
      expect('(');
      const char *name = expect_name();
      if (accept(',')) {
        const char *big = expect_name();
        expect(',');
        const char *little = expect_name();
        expect(')');
        set_output_format(name, big, little, true);
        return true;
      }
      expect(')');
      set_output_format(name, nullptr, nullptr, true);
      return true;
    }
    case tok::OUTPUT_ARCH: {
      take();
      const char *name = parenthesized_name();
      set_output_arch(name, nullptr);
      return true;
    }
    case tok::FORCE_COMMON_ALLOCATION:
      take();
      the_link().config.force_common_definition = true;
      return true;
    case tok::INHIBIT_COMMON_ALLOCATION:
      take();
      the_link().config.inhibit_common_definition = true;
      return true;
    case tok::INPUT:
      take();
      expect('(');
      input_list();
      expect(')');
      return true;
    case tok::GROUP:
      take();
      begin_group();
      expect('(');
      input_list();
      expect(')');
      end_group();
      return true;
    case tok::MAP: {
      take();
      const char *name = parenthesized_name();
      accept_map_letters(name);
      return true;
    }
    case tok::INCLUDE:
      take();
      include_file(&parser::ifile_list);
      return true;
    case tok::NOCROSSREFS: {
      take();
      expect('(');
      name_node *list = nullptr;
      name_node **tail = &list;
      while (peek() == tok::NAME) {
        auto *n = statement_alloc<name_node>();
        n->name = expect_name();
        *tail = n;
        tail = &n->next;
        accept(',');
      }
      expect(')');
      add_nocrossref_list(list);
      return true;
    }
    case tok::EXTERN:
      take();
      expect('(');
      extern_name_list();
      expect(')');
      return true;
    case tok::INSERT_K: {
      take();
      int where = peek();
      if (where != tok::AFTER && where != tok::BEFORE) error();
      take();
      const char *name = expect_name();
      add_insert_statement(name, where == tok::BEFORE);
      return true;
    }
    case tok::REGION_ALIAS: {
      take();
      expect('(');
      const char *alias = expect_name();
      expect(',');
      const char *region = expect_name();
      expect(')');
      memory_region_add_alias(alias, region);
      return true;
    }
    case tok::LD_FEATURE: {
      take();
      const char *name = parenthesized_name();
      enable_script_features(name);
      return true;
    }
    default:
      return statement_anywhere();
  }
}

void parser::end() {
  int t = peek();
  if (t != ';' && t != ',') error();
  take();
}

// NAME '=' exp and NAME op= exp, the name already read.
void parser::assignment_after_name(const char *name) {
  int t = peek();
  if (t == '=') {
    take();
    add_assignment_statement(new_assignment_node(name, mustbe_exp(), false));
  } else if (is_assign_op(t)) {
    take();
    expression_tree *value = mustbe_exp();
    add_assignment_statement(new_assignment_node(
        name, new_binary_node(assign_operator(t), new_named_node(tok::NAME, name), value), false));
  } else {
    error();
  }
}

// HIDDEN, PROVIDE and PROVIDE_HIDDEN forms; false when none starts here.
bool parser::assignment() {
  int t = peek();
  if (t != tok::HIDDEN && t != tok::PROVIDE && t != tok::PROVIDE_HIDDEN) return false;
  take();
  expect('(');
  const char *name = expect_name();
  expect('=');
  expression_tree *value = mustbe_exp();
  expect(')');
  if (t == tok::HIDDEN)
    add_assignment_statement(new_assignment_node(name, value, true));
  else
    add_assignment_statement(new_provide_node(name, value, t == tok::PROVIDE_HIDDEN));
  return true;
}

bool parser::statement_anywhere() {
  int t = peek();
  if (t == tok::ENTRY) {
    take();
    const char *name = parenthesized_name();
    set_entry_symbol(name, false);
    return true;
  }
  if (t == tok::NAME) {
    const char *name = expect_name();
    assignment_after_name(name);
    end();
    return true;
  }
  if (assignment()) {
    end();
    return true;
  }
  if (t == tok::ASSERT_K) {
    take();
    lex_enter_expression();
    expect('(');
    expression_tree *e = exp();
    expect(',');
    const char *message = expect_name();
    expect(')');
    lex_pop_mode();
    add_assignment_statement(new_assert_node(e, message));
    return true;
  }
  return false;
}

void parser::input_list() {
  lex_enter_input_list();
  input_list1();
  lex_pop_mode();
}

void parser::input_list1() {
  link_run &link = the_link();
  depth_guard guard(*this);
  bool need = true;
  for (;;) {
    int t = peek();
    if (t == tok::NAME) {
      token name = take();
      lang_new_input(name.value.name.c_str(), input_kind_search_file, nullptr);
    } else if (t == tok::LNAME) {
      token name = take();
      lang_new_input(name.value.name.c_str(), input_kind_library, nullptr);
    } else if (t == tok::AS_NEEDED) {
      take();
      expect('(');
      uint16_t saved = link.current_input_flags.bits & input_flag_as_needed;
      link.current_input_flags.bits |= input_flag_as_needed;
      input_list1();
      expect(')');
      link.current_input_flags.bits =
          static_cast<uint16_t>((link.current_input_flags.bits & ~input_flag_as_needed) | saved);
    } else if (need) {
      error();
    } else {
      return;
    }
    need = accept(',');
  }
}

void parser::extern_name_list() {
  lex_enter_expression();
  add_undefined_symbol(expect_name(), false);
  for (;;) {
    if (accept(',')) {
      add_undefined_symbol(expect_name(), false);
    } else if (peek() == tok::NAME) {
      add_undefined_symbol(expect_name(), false);
    } else {
      break;
    }
  }
  lex_pop_mode();
}

// ------------------------------------------------------------------ MEMORY

void parser::memory() {
  take();
  expect('{');
  memory_spec_list_opt();
  expect('}');
}

void parser::memory_spec_list_opt() {
  int t = peek();
  if (t != tok::NAME && t != tok::INCLUDE) return;
  memory_spec();
  for (;;) {
    if (accept(',')) {
      memory_spec();
    } else if (peek() == tok::NAME || peek() == tok::INCLUDE) {
      memory_spec();
    } else {
      return;
    }
  }
}

void parser::memory_spec() {
  grammar_state &grammar = *the_link().grammar;
  if (accept(tok::INCLUDE)) {
    include_file(&parser::memory_spec_list_opt);
    return;
  }
  const char *name = expect_name();
  grammar.current_memory_region = memory_region_get(name, true);
  if (accept('(')) {
    bool any = false;
    for (;;) {
      bool negated = accept('!');
      if (peek() != tok::NAME) {
        if (negated || !any) error();
        break;
      }
      memory_region_set_attributes(grammar.current_memory_region, expect_name(), negated);
      any = true;
    }
    expect(')');
  }
  expect(':');
  expect(tok::ORIGIN);
  expect('=');
  expression_tree *origin = mustbe_exp();
  grammar.current_memory_region->origin_expression = origin;
  grammar.current_memory_region->current = grammar.current_memory_region->origin;
  accept(',');
  expect(tok::LENGTH);
  expect('=');
  grammar.current_memory_region->length_expression = mustbe_exp();
}

// ---------------------------------------------------------------- SECTIONS

void parser::sections() {
  take();
  expect('{');
  sec_or_group_p1();
  expect('}');
}

void parser::sec_or_group_p1() {
  depth_guard guard(*this);
  for (;;) {
    int t = peek();
    if (t == tok::NAME) {
      const char *name = expect_name();
      // The token after the name is read in the mode in force here.
      int next = peek();
      if (next == '=' || is_assign_op(next)) {
        assignment_after_name(name);
        end();
      } else {
        output_section(name);
      }
    } else if (t == tok::OVERLAY) {
      overlay();
    } else if (t == tok::GROUP) {
      section_group();
    } else if (t == tok::INCLUDE) {
      take();
      include_file(&parser::sec_or_group_p1);
    } else if (!statement_anywhere()) {
      return;
    }
  }
}

void parser::atype() {
  grammar_state &grammar = *the_link().grammar;
  if (peek() != '(') {
    grammar.pending_section_type = section_type_normal;
    return;
  }
  take();
  switch (peek()) {
    case ')':
      grammar.pending_section_type = section_type_normal;
      break;
    case tok::NOLOAD:
      take();
      grammar.pending_section_type = section_type_noload;
      break;
    case tok::DSECT:
    case tok::COPY:
    case tok::INFO:
    case tok::OVERLAY:
      take();
      grammar.pending_section_type = section_type_noalloc;
      break;
    default:
      error();
  }
  expect(')');
}

expression_tree *parser::opt_exp_with_type() {
  grammar_state &grammar = *the_link().grammar;
  expression_tree *address = nullptr;
  int t = peek();
  if (t == tok::BIND) {
    take();
    expect('(');
    address = exp();
    expect(')');
    if (accept(tok::BLOCK)) {
      expect('(');
      (void)exp();
      expect(')');
    }
    atype();
  } else if (t == '(') {
    // Either a section type or an address that starts with '('.
    take();
    switch (peek()) {
      case ')':
        take();
        grammar.pending_section_type = section_type_normal;
        break;
      case tok::NOLOAD:
        take();
        expect(')');
        grammar.pending_section_type = section_type_noload;
        break;
      case tok::DSECT:
      case tok::COPY:
      case tok::INFO:
      case tok::OVERLAY:
        take();
        expect(')');
        grammar.pending_section_type = section_type_noalloc;
        break;
      default:
        address = exp(1);
        atype();
        break;
    }
  } else if (t == ':') {
    grammar.pending_section_type = section_type_normal;
  } else {
    address = exp();
    atype();
  }
  expect(':');
  return address;
}

expression_tree *parser::opt_paren_exp(int keyword) {
  if (!accept(keyword)) return nullptr;
  expect('(');
  expression_tree *e = exp();
  expect(')');
  return e;
}

const char *parser::memspec_opt() {
  if (!accept('>')) return "*default*";
  return expect_name();
}

const char *parser::memspec_at_opt() {
  if (peek() != tok::AT) return nullptr;
  take();
  expect('>');
  return expect_name();
}

phdr_ref *parser::phdr_opt() {
  phdr_ref *list = nullptr;
  while (accept(':')) {
    auto *ref = statement_alloc<phdr_ref>();
    ref->name = expect_name();
    ref->next = list;
    list = ref;
  }
  return list;
}

fill_pattern *parser::fill_opt() {
  if (!accept('=')) return nullptr;
  return fill_exp();
}

void parser::output_section(const char *name) {
  lex_enter_expression();
  expression_tree *address = opt_exp_with_type();
  expression_tree *at = opt_paren_exp(tok::AT);
  expression_tree *align = opt_paren_exp(tok::ALIGN_K);
  int align_with_input = accept(tok::ALIGN_WITH_INPUT) ? tok::ALIGN_WITH_INPUT : 0;
  expression_tree *subalign = opt_paren_exp(tok::SUBALIGN);
  lex_pop_mode();
  lex_enter_script();
  int constraint = 0;
  int t = peek();
  if (t == tok::ONLY_IF_RO || t == tok::ONLY_IF_RW || t == tok::SPECIAL) {
    take();
    constraint = t;
  }
  expect('{');
  lang_begin_output_section(name, address, the_link().grammar->pending_section_type, align,
                            subalign, at, constraint, align_with_input);
  statement_list_opt();
  expect('}');
  lex_pop_mode();
  lex_enter_expression();
  const char *region = memspec_opt();
  const char *load_region = memspec_at_opt();
  phdr_ref *phdrs = phdr_opt();
  fill_pattern *fill = fill_opt();
  lex_pop_mode();
  lang_end_output_section(fill, region, phdrs, load_region);
  accept(',');
}

void parser::overlay() {
  take();
  lex_enter_expression();
  expression_tree *address = nullptr;
  if (!accept(':')) {
    address = exp();
    expect(':');
  }
  bool nocrossrefs = accept(tok::NOCROSSREFS);
  expression_tree *at = opt_paren_exp(tok::AT);
  expression_tree *subalign = opt_paren_exp(tok::SUBALIGN);
  lex_pop_mode();
  lex_enter_script();
  expect('{');
  begin_overlay(address, subalign);
  while (peek() == tok::NAME) {
    const char *name = expect_name();
    lex_enter_script();
    begin_overlay_section(name);
    expect('{');
    statement_list_opt();
    expect('}');
    lex_pop_mode();
    lex_enter_expression();
    phdr_ref *phdrs = phdr_opt();
    fill_pattern *fill = fill_opt();
    lex_pop_mode();
    end_overlay_section(fill, phdrs);
    accept(',');
  }
  expect('}');
  lex_pop_mode();
  lex_enter_expression();
  const char *region = memspec_opt();
  const char *load_region = memspec_at_opt();
  phdr_ref *phdrs = phdr_opt();
  fill_pattern *fill = fill_opt();
  lex_pop_mode();
  end_overlay(at, nocrossrefs, fill, region, phdrs, load_region);
  accept(',');
}

void parser::section_group() {
  take();
  lex_enter_expression();
  expression_tree *address = opt_exp_with_type();
  lex_pop_mode();
  add_assignment_statement(new_assignment_node(".", address, false));
  expect('{');
  sec_or_group_p1();
  expect('}');
}

void parser::statement_list_opt() {
  while (statement()) {
  }
}

bool parser::statement() {
  grammar_state &grammar = *the_link().grammar;
  int t = peek();
  switch (t) {
    case ';':
      take();
      return true;
    case tok::CREATE_OBJECT_SYMBOLS:
      take();
      add_marker_statement(statement_kind::object_symbols);
      return true;
    case tok::CONSTRUCTORS:
      take();
      add_marker_statement(statement_kind::constructors);
      return true;
    case tok::QUAD:
    case tok::SQUAD:
    case tok::LONG:
    case tok::SHORT:
    case tok::BYTE: {
      take();
      expect('(');
      expression_tree *e = mustbe_exp();
      expect(')');
      add_data_statement(t, e);
      return true;
    }
    case tok::FILL: {
      take();
      expect('(');
      fill_pattern *fill = fill_exp();
      expect(')');
      add_fill_statement(fill);
      return true;
    }
    case tok::ASSERT_K: {
      take();
      lex_enter_expression();
      expect('(');
      expression_tree *e = exp();
      expect(',');
      const char *message = expect_name();
      expect(')');
      end();
      lex_pop_mode();
      add_assignment_statement(new_assert_node(e, message));
      return true;
    }
    case tok::INCLUDE:
      take();
      include_file(&parser::statement_list_opt);
      return true;
    case tok::HIDDEN:
    case tok::PROVIDE:
    case tok::PROVIDE_HIDDEN:
      assignment();
      end();
      return true;
    case tok::NAME: {
      // An assignment, or an input section pattern.
      const char *name = expect_name();
      int next = peek();
      if (next == '=' || is_assign_op(next)) {
        assignment_after_name(name);
        end();
      } else {
        input_section_after_name(name, nullptr);
      }
      return true;
    }
    case tok::KEEP:
      take();
      expect('(');
      grammar.keep_pending = true;
      input_section_spec_no_keep();
      expect(')');
      grammar.keep_pending = false;
      return true;
    case tok::SORT_BY_NAME:
      // SORT_BY_NAME(CONSTRUCTORS), or a sorted file pattern.
      take();
      expect('(');
      if (accept(tok::CONSTRUCTORS)) {
        expect(')');
        grammar.sort_constructors = true;
        add_marker_statement(statement_kind::constructors);
        return true;
      }
      {
        wildcard_spec spec = wildcard_spec_after(tok::SORT_BY_NAME);
        expect('(');
        section_pattern *patterns = file_name_list(')');
        expect(')');
        lang_new_wild(&spec, patterns, grammar.keep_pending);
      }
      return true;
    case '*':
    case '?':
    case '[':
    case tok::EXCLUDE_FILE:
    case tok::SORT_BY_ALIGNMENT:
    case tok::SORT_NONE:
    case tok::SORT_BY_INIT_PRIORITY:
    case tok::INPUT_SECTION_FLAGS:
      input_section_spec_no_keep();
      return true;
    default:
      return false;
  }
}

// ------------------------------------------------- input section patterns

void parser::input_section_with_spec(wildcard_spec spec) {
  expect('(');
  section_pattern *patterns = file_name_list(')');
  expect(')');
  lang_new_wild(&spec, patterns, the_link().grammar->keep_pending);
}

void parser::input_section_after_name(const char *name, section_flag_info *flags) {
  wildcard_spec spec;
  spec.name = name;
  spec.section_flags = flags;
  if (peek() == '(') {
    input_section_with_spec(spec);
  } else {
    lang_new_wild(&spec, nullptr, the_link().grammar->keep_pending);
  }
}

void parser::input_section_spec_no_keep() {
  section_flag_info *flags = nullptr;
  if (peek() == tok::INPUT_SECTION_FLAGS) flags = sect_flags();
  int t = peek();
  if (t == tok::NAME) {
    input_section_after_name(expect_name(), flags);
  } else if (t == '[') {
    take();
    section_pattern *patterns = file_name_list(']');
    expect(']');
    if (flags != nullptr) {
      wildcard_spec spec;
      spec.section_flags = flags;
      lang_new_wild(&spec, patterns, the_link().grammar->keep_pending);
    } else {
      lang_new_wild(nullptr, patterns, the_link().grammar->keep_pending);
    }
  } else if (starts_wildcard_spec(t)) {
    wildcard_spec spec = wildcard_spec_rule();
    if (flags != nullptr) spec.section_flags = flags;
    input_section_with_spec(spec);
  } else {
    error();
  }
}

const char *parser::wildcard_name() {
  int t = peek();
  if (t == '*') {
    take();
    return "*";
  }
  if (t == '?') {
    take();
    return "?";
  }
  return expect_name();
}

name_node *parser::exclude_name_list() {
  name_node *list = nullptr;
  do {
    auto *n = statement_alloc<name_node>();
    n->name = wildcard_name();
    n->next = list;
    list = n;
  } while (peek() == tok::NAME || peek() == '*' || peek() == '?');
  return list;
}

wildcard_spec parser::wildcard_spec_rule() {
  int t = peek();
  wildcard_spec spec;
  if (t == tok::EXCLUDE_FILE) {
    take();
    expect('(');
    spec.exclude_list = exclude_name_list();
    expect(')');
    spec.name = wildcard_name();
    return spec;
  }
  if (t == tok::SORT_BY_NAME || t == tok::SORT_BY_ALIGNMENT || t == tok::SORT_NONE ||
      t == tok::SORT_BY_INIT_PRIORITY) {
    take();
    expect('(');
    return wildcard_spec_after(t);
  }
  spec.name = wildcard_name();
  return spec;
}

// The rest of a sorted pattern, KEYWORD '(' already read.
wildcard_spec parser::wildcard_spec_after(int keyword) {
  wildcard_spec spec;
  int inner = peek();
  if (keyword == tok::SORT_BY_NAME || keyword == tok::SORT_BY_ALIGNMENT) {
    if (inner == tok::SORT_BY_NAME || inner == tok::SORT_BY_ALIGNMENT) {
      take();
      expect('(');
      spec.name = wildcard_name();
      expect(')');
      if (keyword == tok::SORT_BY_NAME)
        spec.sorted = inner == tok::SORT_BY_ALIGNMENT ? sort_by_name_alignment : sort_by_name;
      else
        spec.sorted = inner == tok::SORT_BY_NAME ? sort_by_alignment_name : sort_by_alignment;
      expect(')');
      return spec;
    }
    if (keyword == tok::SORT_BY_NAME && inner == tok::EXCLUDE_FILE) {
      take();
      expect('(');
      spec.exclude_list = exclude_name_list();
      expect(')');
      spec.name = wildcard_name();
      spec.sorted = sort_by_name;
      expect(')');
      return spec;
    }
  }
  spec.name = wildcard_name();
  switch (keyword) {
    case tok::SORT_BY_NAME:
      spec.sorted = sort_by_name;
      break;
    case tok::SORT_BY_ALIGNMENT:
      spec.sorted = sort_by_alignment;
      break;
    case tok::SORT_NONE:
      spec.sorted = sort_explicitly_none;
      break;
    default:
      spec.sorted = sort_by_init_priority;
      break;
  }
  expect(')');
  return spec;
}

section_pattern *parser::file_name_list(int close) {
  section_pattern *list = nullptr;
  for (;;) {
    auto *p = statement_alloc<section_pattern>();
    p->spec = wildcard_spec_rule();
    p->next = list;
    list = p;
    if (accept(',')) continue;
    int t = peek();
    if (t == close || !starts_wildcard_spec(t)) break;
  }
  return list;
}

section_flag_info *parser::sect_flags() {
  take();
  expect('(');
  section_flag_list *list = nullptr;
  do {
    const char *name = expect_name();
    auto *entry = statement_alloc<section_flag_list>();
    entry->negated = name[0] == '!';
    entry->name = entry->negated ? name + 1 : name;
    entry->next = list;
    list = entry;
  } while (accept('&'));
  expect(')');
  auto *info = statement_alloc<section_flag_info>();
  info->list = list;
  return info;
}

// ------------------------------------------------------------------ PHDRS

void parser::phdrs() {
  take();
  expect('{');
  while (peek() == tok::NAME) {
    const char *name = expect_name();
    lex_enter_expression();
    expression_tree *type = exp();
    if (type->kind == node_class::name && type->code == tok::NAME) {
      static constexpr struct {
        const char *name;
        uint32_t value;
      } types[] = {
          {"PT_NULL", 0},
          {"PT_LOAD", 1},
          {"PT_DYNAMIC", 2},
          {"PT_INTERP", 3},
          {"PT_NOTE", 4},
          {"PT_SHLIB", 5},
          {"PT_PHDR", 6},
          {"PT_TLS", 7},
          {"PT_GNU_EH_FRAME", 0x6474e550},
          {"PT_GNU_STACK", 0x6474e551},
      };
      const char *text = type->name;
      type = nullptr;
      for (const auto &entry : types)
        if (std::strcmp(entry.name, text) == 0) type = new_int_node(entry.value);
      if (type == nullptr) {
        ld_report("%X%P:%S: unknown phdr type `%s' (try integer literal)\n", no_position(), text);
        type = new_int_node(0);
      }
    }
    // Qualifiers; their actions run last to first, as the rule nests.
    struct qualifier {
      const char *name = nullptr;
      expression_tree *value = nullptr;
      bool has_value = false;
      bool at = false;
    };
    std::vector<qualifier> qualifiers;
    for (;;) {
      if (qualifiers.size() + depth_ > max_stack_entries / 2)
        report_script_syntax_error("memory exhausted");
      if (peek() == tok::AT) {
        take();
        expect('(');
        qualifier q;
        q.at = true;
        q.value = exp();
        expect(')');
        qualifiers.push_back(q);
      } else if (peek() == tok::NAME) {
        qualifier q;
        q.name = expect_name();
        if (accept('(')) {
          q.value = exp();
          q.has_value = true;
          expect(')');
        }
        qualifiers.push_back(q);
      } else {
        break;
      }
    }
    lex_pop_mode();
    expect(';');
    bool filehdr = false;
    bool headers = false;
    expression_tree *at = nullptr;
    expression_tree *flags = nullptr;
    for (auto q = qualifiers.rbegin(); q != qualifiers.rend(); ++q) {
      if (q->at) {
        at = q->value;
      } else if (std::strcmp(q->name, "FILEHDR") == 0 && !q->has_value) {
        filehdr = true;
      } else if (std::strcmp(q->name, "PHDRS") == 0 && !q->has_value) {
        headers = true;
      } else if (std::strcmp(q->name, "FLAGS") == 0 && q->has_value) {
        flags = q->value;
      } else {
        ld_report("%X%P:%S: PHDRS syntax error at `%s'\n", no_position(), q->name);
      }
    }
    add_program_header(name, type, filehdr, headers, at, flags);
  }
  expect('}');
}

// --------------------------------------------- version scripts, dynamic lists

void parser::version_script_file() {
  lex_enter_version_script();
  push_error_context("VERSION script");
  vers_nodes();
  lex_pop_mode();
  pop_error_context();
}

void parser::dynamic_list_file() {
  lex_enter_version_script();
  push_error_context("dynamic list");
  do {
    expect('{');
    vof_version_pattern *patterns = vers_defns_semi();
    append_dynamic_list(patterns);
    expect('}');
    expect(';');
  } while (peek() == '{');
  lex_pop_mode();
  pop_error_context();
}

void parser::version_in_script() {
  take();  // VERSION, read before the mode changes
  lex_enter_version_start();
  expect('{');
  vers_nodes();
  expect('}');
  lex_pop_mode();
}

void parser::vers_nodes() {
  do {
    const char *tag = nullptr;
    if (peek() == tok::VERS_TAG) tag = statement_strdup(take().value.name);
    expect('{');
    vof_version_node *node = vers_tag();
    expect('}');
    vof_version_dependency *deps = nullptr;
    if (tag != nullptr) {
      while (peek() == tok::VERS_TAG)
        deps = add_version_dependency(deps, take().value.name.c_str());
    }
    expect(';');
    register_version_node(tag, node, deps);
  } while (peek() == '{' || peek() == tok::VERS_TAG);
}

vof_version_node *parser::vers_tag() {
  int t = peek();
  if (t == '}') return new_version_node(nullptr, nullptr);
  if ((t == tok::GLOBAL || t == tok::LOCAL) && peek2() == ':') {
    take();
    take();
    vof_version_pattern *first = vers_defns_semi();
    if (t == tok::LOCAL) return new_version_node(nullptr, first);
    if (peek() == tok::LOCAL && peek2() == ':') {
      take();
      take();
      return new_version_node(first, vers_defns_semi());
    }
    return new_version_node(first, nullptr);
  }
  return new_version_node(vers_defns_semi(), nullptr);
}

// vers_defns ';' — a list of patterns, each followed by ';' at the end.
vof_version_pattern *parser::vers_defns_semi() {
  vof_version_pattern *list = vers_defn(nullptr);
  for (;;) {
    expect(';');
    int t = peek();
    if (t == tok::VERS_IDENTIFIER || t == tok::NAME) {
      list = vers_defn(list);
    } else if (t == tok::GLOBAL || t == tok::LOCAL || t == tok::EXTERN) {
      if (peek2() == ':') break;  // the next global: or local: part
      list = vers_defn(list);
    } else {
      break;
    }
  }
  return list;
}

vof_version_pattern *parser::vers_defn(vof_version_pattern *list) {
  grammar_state &grammar = *the_link().grammar;
  int t = peek();
  switch (t) {
    case tok::VERS_IDENTIFIER:
      return new_version_pattern(list, take().value.name.c_str(), grammar.version_language, false);
    case tok::NAME:
      return new_version_pattern(list, take().value.name.c_str(), grammar.version_language, true);
    case tok::GLOBAL:
      take();
      return new_version_pattern(list, "global", grammar.version_language, false);
    case tok::LOCAL:
      take();
      return new_version_pattern(list, "local", grammar.version_language, false);
    case tok::EXTERN:
      if (peek2() == tok::NAME) return vers_extern_block(list);
      take();
      return new_version_pattern(list, "extern", grammar.version_language, false);
    default:
      error();
  }
}

// EXTERN NAME '{' vers_defns opt_semicolon '}': the inner patterns in front
// of the outer list.
vof_version_pattern *parser::vers_extern_block(vof_version_pattern *outer) {
  grammar_state &grammar = *the_link().grammar;
  depth_guard guard(*this);
  take();
  std::string language = take().value.name;
  expect('{');
  const char *saved = grammar.version_language;
  grammar.version_language = statement_strdup(language);
  vof_version_pattern *inner = vers_defn(nullptr);
  vof_version_pattern *last = inner;
  for (;;) {
    if (peek() != ';') break;
    take();
    int t = peek();
    if (t == '}') break;
    inner = vers_defn(inner);
  }
  expect('}');
  grammar.version_language = saved;
  if (outer != nullptr) {
    last->next = outer;
  }
  return inner;
}

// ------------------------------------------------------- MRI command files

void parser::mri_script_file() {
  lex_enter_mri();
  push_error_context("MRI style script");
  mri_script_lines();
  lex_pop_mode();
  mri_build_statements();
  pop_error_context();
}

void parser::mri_script_lines() {
  depth_guard guard(*this);
  for (;;) {
    int t = peek();
    if (t == tok::END_OF_INPUT || t == tok::END) return;
    mri_command();
    expect(tok::NEWLINE);
  }
}

void parser::mri_command() {
  int t = peek();
  switch (t) {
    case tok::NEWLINE:
      return;
    case tok::CHIP:
      take();
      (void)exp();
      if (accept(',')) (void)exp();
      return;
    case tok::NAME:
      ld_report("%P%F: unrecognised keyword in MRI style script '%s'\n", take().value.name.c_str());
      return;
    case tok::LIST:
      take();
      the_link().config.map_filename = "-";
      return;
    case tok::ORDER:
      take();
      for (;;) {
        if (peek() == tok::NAME) {
          mri_add_order(expect_name());
        } else if (accept(',')) {
          mri_add_order(expect_name());
        } else {
          return;
        }
      }
    case tok::ENDWORD:
      take();
      return;
    case tok::PUBLIC: {
      take();
      const char *name = expect_name();
      if (!accept('=')) accept(',');
      mri_define_public(name, exp());
      return;
    }
    case tok::FORMAT:
      take();
      mri_set_format(expect_name());
      return;
    case tok::SECT: {
      take();
      const char *name = expect_name();
      if (!accept(',')) accept('=');
      mri_set_section_address(name, exp());
      return;
    }
    case tok::ALIGN_K:
    case tok::ALIGNMOD: {
      take();
      const char *name = expect_name();
      if (!accept('=')) expect(',');
      expression_tree *e = exp();
      if (t == tok::ALIGN_K)
        mri_set_alignment(name, e);
      else
        mri_set_subalignment(name, e);
      return;
    }
    case tok::ABSOLUTE:
    case tok::LOAD:
      take();
      do {
        const char *name = expect_name();
        if (t == tok::ABSOLUTE)
          mri_add_only_load(name);
        else
          mri_load_file(name);
      } while (accept(','));
      return;
    case tok::NAMEWORD:
      take();
      mri_set_output_name(expect_name());
      return;
    case tok::ALIAS: {
      take();
      const char *wanted = expect_name();
      expect(',');
      if (peek() == tok::INT) {
        mri_add_alias(wanted, nullptr, static_cast<int>(take().value.integer));
      } else {
        mri_add_alias(wanted, expect_name(), 0);
      }
      return;
    }
    case tok::BASE:
      take();
      mri_set_base(exp());
      return;
    case tok::TRUNCATE:
      take();
      if (peek() != tok::INT) error();
      mri_ignore_truncate(static_cast<int>(take().value.integer));
      return;
    case tok::CASE:
      take();
      if (peek() == tok::NAME) {
        take();
        while (accept(',')) expect(tok::NAME);
      }
      return;
    case tok::EXTERN:
      // Names stay in MRI mode: in expression mode the newline that ends
      // the command would be skipped.
      take();
      add_undefined_symbol(expect_name(), false);
      for (;;) {
        if (accept(',') || peek() == tok::NAME)
          add_undefined_symbol(expect_name(), false);
        else
          break;
      }
      return;
    case tok::INCLUDE:
      take();
      include_file(&parser::mri_script_lines);
      return;
    case tok::START:
      take();
      set_entry_symbol(expect_name(), false);
      return;
    default:
      error();
  }
}

}  // namespace

int parse_script() {
  parser p;
  p.parse_file();
  return 0;
}

void parse_script_text(const std::string &text, const char *pseudo_file_name, int input_kind,
                       unsigned first_line) {
  lex_push_string(text, pseudo_file_name, first_line);
  the_link().lexer->script_input_kind = input_kind;
  parse_script();
}

void parse_defsym(const std::string &text, unsigned count) {
  parse_script_text(text, "--defsym", script_input_defsym, count);
}

template struct state_deleter<grammar_state>;
template owned_state<grammar_state> make_state<grammar_state>();

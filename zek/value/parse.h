// Writing expressions: the growable builder the grammars emit into, the
// state of one parse, the helpers grammars share (dollar variables, float
// literals, template-name ends), and the parse entry points that choose the
// lexical context and language and turn the postfix output into prefix order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/arch/symbols.h"
#include "zek/types/types.h"
#include "zek/value/expression.h"
#include "zek/value/scoped_language.h"
#include "zeksupport/language_code.h"

struct language_defn;

enum innermost_block_kind : unsigned { TRACK_SYMBOL_BLOCKS = 1, TRACK_REGISTER_BLOCKS = 2 };

struct innermost_block_recorder {
  explicit innermost_block_recorder(unsigned kinds = TRACK_SYMBOL_BLOCKS) : wanted(kinds) {}
  unsigned wanted;
  const block *recorded = nullptr;
};
void track_innermost_block(innermost_block_recorder *recorder, const block *b, unsigned kind);

struct expression_completion_state {
  int expout_last_struct = -1;
  type_code expout_tag_completion_type = TYPE_CODE_UNDEF;
  std::string expout_completion_name;
  bool have_completion_name = false;
  // A "$" name that ends the text: registers and convenience variables
  // complete it.
  bool have_dollar_name = false;
  std::string dollar_name;
};

// A piece of text in the expression.
struct parser_token {
  const char *ptr;
  int length;
};
struct parser_token_list {
  int count;
  const parser_token *tokens;
};
// A string literal piece with its kind (plain, wide, 16-bit, 32-bit).
struct typed_stoken {
  int kind;
  const char *ptr;
  int length;
};

class expr_builder {
 public:
  // INITIAL is the element count first allocated.
  expr_builder(const language_defn *lang, zekarch *arch, int initial = 10);
  ~expr_builder();
  expr_builder(const expr_builder &) = delete;
  expr_builder &operator=(const expr_builder &) = delete;

  void emit_element(const expression_element &elt);
  void reserve(int n);
  expression_up release();

  int used = 0;
  int capacity = 0;
  expression *expout = nullptr;
};

struct parser_state : expr_builder {
  parser_state(const language_defn *lang, zekarch *arch, const block *context_block,
               uint64_t context_pc, int comma, const char *input, bool completion,
               innermost_block_recorder *tracker);

  const language_defn *language() const { return expout->language; }
  zekarch *arch() const { return expout->arch; }

  void start_argument_list();
  int end_argument_list();
  void mark_struct_expression();
  void mark_completion_tag(type_code tag, const char *ptr, int length);
  void mark_completion_dollar(const char *ptr, int length);

  const block *context_block;
  uint64_t context_pc;
  int stop_at_comma;
  const char *lexptr;
  const char *prev_lexptr = nullptr;
  int argument_count = 0;
  bool parse_completion;
  expression_completion_state m_completion_state;
  innermost_block_recorder *block_recorder;
  std::vector<int> argument_count_stack;
  // The whole text, for messages.
  const char *start_of_input;
};

// Element writers.
void emit_opcode(expr_builder *ps, exp_opcode op);
void emit_symbol(expr_builder *ps, symbol *sym);
void emit_block(expr_builder *ps, const block *b);
void emit_objfile(expr_builder *ps, objfile *of);
// OP_VAR_MSYM_VALUE, objfile, minimal symbol, OP_VAR_MSYM_VALUE.
void emit_minimal_symbol(expr_builder *ps, bound_minimal_symbol msym);
void emit_long_constant(expr_builder *ps, int64_t n);
void emit_type(expr_builder *ps, type *t);
void emit_internalvar(expr_builder *ps, internalvar *var);
void emit_float_constant(expr_builder *ps, const uint8_t bytes[16]);
void emit_string(expr_builder *ps, parser_token str);
void emit_string_vector(expr_builder *ps, int kind, const std::vector<typed_stoken> &pieces);
void emit_bitstring(expr_builder *ps, parser_token str);
void emit_dollar_variable(parser_state *ps, parser_token str);

// Helpers for grammars and lexers.
std::string token_to_string(parser_token token);
bool parse_float_literal(const char *text, int length, type *float_type, uint8_t out[16]);
const char *template_name_end(const char *text);
void no_post_parse(expression **exp, int void_context, int completing,
                   innermost_block_recorder *tracker);

// Parse entry points.  Errors propagate as exceptions.
expression_up parse_expression_core(const char **cursor, uint64_t pc, const block *b, int comma,
                                    int *out_subexp, innermost_block_recorder *tracker,
                                    expression_completion_state *completion);
expression_up parse_expression_prefix(const char **cursor, uint64_t pc, const block *b, int comma,
                                      innermost_block_recorder *tracker = nullptr);
expression_up parse_whole_expression(const char *text, innermost_block_recorder *tracker = nullptr);
expression_up parse_expression_in_language(const char *text, int lang);

// What completing an expression text asks for: the field names of a
// structure before a trailing "." or "->" (the structure's type and the
// name typed so far), the tags of one type code, or the registers and
// convenience variables that a trailing "$" name may become.
struct expression_completion {
  type *expr_type = nullptr;
  bool have_field_name = false;
  std::string field_name;
  type_code tag_code = TYPE_CODE_UNDEF;
  bool have_dollar_name = false;
  std::string dollar_name;
};
// A text that does not parse asks for nothing; errors evaluating the
// structure's type propagate.
expression_completion parse_expression_completing(const char *text);

// "set debug expression" and "set debug parser".
unsigned &expression_debug();
bool &parser_debug();
void parse_settings_init();

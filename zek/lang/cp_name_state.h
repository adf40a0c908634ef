// The C++ name parser's working state and semantic values, shared by the
// hand-written lexer and driver (cp_name_parser.cc) and the generated
// grammar actions (cp_name_grammar.cc).
#pragma once

#include <string>

#include "libmoru/cp_demangle.h"
#include "zek/lang/cp_name_parser.h"

enum { QUAL_CONST = 1, QUAL_RESTRICT = 2, QUAL_VOLATILE = 4 };
enum {
  INT_CHAR = 1,
  INT_SHORT = 2,
  INT_LONG = 4,
  INT_LLONG = 8,
  INT_SIGNED = 16,
  INT_UNSIGNED = 32,
};

// A component and the slot where the next, inner part goes.
struct cpname_nested {
  demangle_component *comp;
  demangle_component **last;
};

// An abstract declarator: its type chain and base-type slot, a function
// type still to place (for conversion operators), a function-local name,
// and whether it was parenthesised.
struct cpname_abstract {
  demangle_component *comp = nullptr;
  demangle_component **last = nullptr;
  cpname_nested fn{nullptr, nullptr};
  demangle_component *start = nullptr;
  bool fold_flag = false;
};

struct cpname_value {
  demangle_component *comp = nullptr;
  cpname_nested nested{nullptr, nullptr};
  struct {
    demangle_component *comp;
    demangle_component *last;
  } nested1{nullptr, nullptr};
  cpname_abstract abstract;
  int lval = 0;
  const char *opname = nullptr;
};

class cpname_state {
 public:
  cpname_state(const char *text, demangle_parse_record *record)
      : lexptr(text), prev_lexptr(text), m_record(record) {}

  demangle_component *allocate_component();
  demangle_component *make_empty(demangle_component_type kind);
  demangle_component *fill_comp(demangle_component_type kind, demangle_component *lhs,
                                demangle_component *rhs);
  demangle_component *make_operator(const char *name, int args);
  demangle_component *make_dtor(tolk_v3_dtor_kinds kind, demangle_component *name);
  demangle_component *make_builtin_type(const char *name);
  demangle_component *make_name(const char *name, int len);
  demangle_component *qualify(demangle_component *inner, int qualifiers, bool is_method);
  demangle_component *integer_type(int flags);
  demangle_component *unary_node(const char *op, demangle_component *lhs);
  demangle_component *binary_node(const char *op, demangle_component *lhs, demangle_component *rhs);
  // A cast of OPERAND to TYPE: a literal just takes the type.
  demangle_component *cast_node(demangle_component *type, demangle_component *operand);
  // "A::B::*": the scope's last qualified node becomes its name.
  demangle_component *member_pointer(demangle_component *scope, demangle_component *last);
  // Places a pending function type at the declarator's base slot.
  void fold_pending_function(cpname_abstract *decl);

  // Records the first error (message and position) and fails the parse.
  void error(const char *message, const char *where);

  const char *lexptr;
  const char *prev_lexptr;
  const char *error_lexptr = nullptr;
  std::string global_errmsg;
  demangle_component *global_result = nullptr;
  bool failed = false;

 private:
  demangle_parse_record *m_record;
};

// The grammar's tables and actions (generated).
extern const int cpname_nstates;
extern const int cpname_nterms;
extern const int cpname_nnonterms;
extern const int cpname_maxtoken;
extern const short cpname_translate[];
extern const char *const cpname_symbol_names[];
// Per state and terminal: 0 error, s + 1 shift to s, -r reduce by rule r,
// INT16_MAX accept.  Per state and nonterminal: the goto state or -1.
extern const short cpname_action[];
extern const short cpname_goto[];
extern const short cpname_rule_lhs[];
extern const short cpname_rule_length[];
extern const short cpname_rule_line[];
extern const short cpname_rule_rhs_start[];
extern const short cpname_rule_rhs[];
bool cpname_reduce(int rule, cpname_state *state, cpname_value *yyval, cpname_value *yyrhs);

// The C++ name grammar: demangled names as the demangler prints them or as
// users type them, built into demangler component trees.  Tables are made
// by scripts/lalr_gen.py into cp_name_grammar.cc (regenerate after editing:
//   python3 scripts/lalr_gen.py zek/lang/cp_name_grammar.y zek/lang/cp_name_grammar.cc cpname).
// Values: `comp` a component; `nested` a component and the slot where the
// next (inner) part goes; `nested1` a qualified name and its last node;
// `abstract` a declarator with its base-type slot, a pending function type
// and a function-local name; `lval` qualifier or integer keyword bits.
%{
#include "zek/lang/cp_name_state.h"
%}
%token INT FLOAT NAME STRUCT CLASS UNION ENUM SIZEOF UNSIGNED COLONCOLON TEMPLATE ERROR
%token NEW DELETE OPERATOR STATIC_CAST REINTERPRET_CAST DYNAMIC_CAST SIGNED_KEYWORD LONG
%token SHORT INT_KEYWORD CONST_KEYWORD VOLATILE_KEYWORD DOUBLE_KEYWORD BOOL ELLIPSIS RESTRICT
%token VOID FLOAT_KEYWORD CHAR WCHAR_T ASSIGN_MODIFY TRUEKEYWORD FALSEKEYWORD DEMANGLER_SPECIAL
%token CONSTRUCTION_VTABLE CONSTRUCTION_IN OROR ANDAND EQUAL NOTEQUAL LEQ GEQ LSH RSH UNARY
%token INCREMENT DECREMENT ARROW
%left ','
%right '=' ASSIGN_MODIFY
%right '?'
%left OROR
%left ANDAND
%left '|'
%left '^'
%left '&'
%left EQUAL NOTEQUAL
%left '<' '>' LEQ GEQ
%left LSH RSH
%left '@'
%left '+' '-'
%left '*' '/' '%'
%right UNARY INCREMENT DECREMENT
%right ARROW '.' '[' ']' '~' '!' '(' ':'
%start result

%%

result : start { state->global_result = $1.comp; } ;

start : type
      | demangler_special
      | function
      ;

start_opt : { $$.comp = nullptr; }
          | COLONCOLON start { $$.comp = $2.comp; }
          ;

function : typespec_2 declarator_1
             { $$.comp = $2.nested.comp; *$2.nested.last = $1.comp; }
         | typespec_2 function_arglist start_opt
             { $$.comp = state->fill_comp(DCK_TYPED_NAME, $1.comp, $2.nested.comp);
               if ($3.comp) $$.comp = state->fill_comp(DCK_LOCAL_NAME, $$.comp, $3.comp); }
         | colon_ext_only function_arglist start_opt
             { $$.comp = state->fill_comp(DCK_TYPED_NAME, $1.comp, $2.nested.comp);
               if ($3.comp) $$.comp = state->fill_comp(DCK_LOCAL_NAME, $$.comp, $3.comp); }
         | conversion_op_name start_opt
             { $$.comp = $1.nested.comp;
               if ($2.comp) $$.comp = state->fill_comp(DCK_LOCAL_NAME, $$.comp, $2.comp); }
         | conversion_op_name abstract_declarator_fn
             { if ($2.abstract.last) {
                 // The conversion's type goes under the declarator, which
                 // then becomes the conversion's type.
                 *$2.abstract.last = *$1.nested.last;
                 *$1.nested.last = $2.abstract.comp;
               }
               $$.comp = $1.nested.comp;
               if ($2.abstract.fn.comp)
                 $$.comp = state->fill_comp(DCK_TYPED_NAME, $$.comp, $2.abstract.fn.comp);
               if ($2.abstract.start)
                 $$.comp = state->fill_comp(DCK_LOCAL_NAME, $$.comp, $2.abstract.start); }
         ;

demangler_special : DEMANGLER_SPECIAL start
                      { $$.comp = state->make_empty(static_cast<demangle_component_type>($1.lval));
                        $$.comp->u.pair.left = $2.comp; }
                  | CONSTRUCTION_VTABLE start CONSTRUCTION_IN start
                      { $$.comp = state->fill_comp(DCK_CONSTRUCTION_VTABLE, $2.comp, $4.comp); }
                  ;

oper : OPERATOR NEW { $$.comp = state->make_operator("new", 3); }
     | OPERATOR DELETE { $$.comp = state->make_operator("delete ", 1); }
     | OPERATOR NEW '[' ']' { $$.comp = state->make_operator("new[]", 3); }
     | OPERATOR DELETE '[' ']' { $$.comp = state->make_operator("delete[] ", 1); }
     | OPERATOR '+' { $$.comp = state->make_operator("+", 2); }
     | OPERATOR '-' { $$.comp = state->make_operator("-", 2); }
     | OPERATOR '*' { $$.comp = state->make_operator("*", 2); }
     | OPERATOR '/' { $$.comp = state->make_operator("/", 2); }
     | OPERATOR '%' { $$.comp = state->make_operator("%", 2); }
     | OPERATOR '^' { $$.comp = state->make_operator("^", 2); }
     | OPERATOR '&' { $$.comp = state->make_operator("&", 2); }
     | OPERATOR '|' { $$.comp = state->make_operator("|", 2); }
     | OPERATOR '~' { $$.comp = state->make_operator("~", 1); }
     | OPERATOR '!' { $$.comp = state->make_operator("!", 1); }
     | OPERATOR '=' { $$.comp = state->make_operator("=", 2); }
     | OPERATOR '<' { $$.comp = state->make_operator("<", 2); }
     | OPERATOR '>' { $$.comp = state->make_operator(">", 2); }
     | OPERATOR ASSIGN_MODIFY { $$.comp = state->make_operator($2.opname, 2); }
     | OPERATOR LSH { $$.comp = state->make_operator("<<", 2); }
     | OPERATOR RSH { $$.comp = state->make_operator(">>", 2); }
     | OPERATOR EQUAL { $$.comp = state->make_operator("==", 2); }
     | OPERATOR NOTEQUAL { $$.comp = state->make_operator("!=", 2); }
     | OPERATOR LEQ { $$.comp = state->make_operator("<=", 2); }
     | OPERATOR GEQ { $$.comp = state->make_operator(">=", 2); }
     | OPERATOR ANDAND { $$.comp = state->make_operator("&&", 2); }
     | OPERATOR OROR { $$.comp = state->make_operator("||", 2); }
     | OPERATOR INCREMENT { $$.comp = state->make_operator("++", 1); }
     | OPERATOR DECREMENT { $$.comp = state->make_operator("--", 1); }
     | OPERATOR ',' { $$.comp = state->make_operator(",", 2); }
     | OPERATOR ARROW '*' { $$.comp = state->make_operator("->*", 2); }
     | OPERATOR ARROW { $$.comp = state->make_operator("->", 2); }
     | OPERATOR '(' ')' { $$.comp = state->make_operator("()", 2); }
     | OPERATOR '[' ']' { $$.comp = state->make_operator("[]", 2); }
     ;

conversion_op : OPERATOR typespec_2
                  { $$.comp = state->fill_comp(DCK_CONVERSION, $2.comp, nullptr); }
              ;

conversion_op_name : nested_name conversion_op
                       { $$.nested.comp = $1.nested1.comp;
                         $1.nested1.last->u.pair.right = $2.comp;
                         $$.nested.last = &$2.comp->u.pair.left; }
                   | conversion_op
                       { $$.nested.comp = $1.comp; $$.nested.last = &$1.comp->u.pair.left; }
                   | COLONCOLON nested_name conversion_op
                       { $$.nested.comp = $2.nested1.comp;
                         $2.nested1.last->u.pair.right = $3.comp;
                         $$.nested.last = &$3.comp->u.pair.left; }
                   | COLONCOLON conversion_op
                       { $$.nested.comp = $2.comp; $$.nested.last = &$2.comp->u.pair.left; }
                   ;

unqualified_name : oper
                 | oper '<' template_params '>'
                     { $$.comp = state->fill_comp(DCK_TEMPLATE, $1.comp, $3.nested.comp); }
                 | '~' NAME { $$.comp = state->make_dtor(DTOR_COMPLETE, $2.comp); }
                 ;

colon_name : name
           | COLONCOLON name { $$.comp = $2.comp; }
           ;

name : nested_name NAME
         { $$.comp = $1.nested1.comp; $1.nested1.last->u.pair.right = $2.comp; }
     | NAME
     | nested_name templ
         { $$.comp = $1.nested1.comp; $1.nested1.last->u.pair.right = $2.comp; }
     | templ
     ;

colon_ext_name : colon_name
               | colon_ext_only
               ;

colon_ext_only : ext_only_name
               | COLONCOLON ext_only_name { $$.comp = $2.comp; }
               ;

ext_only_name : nested_name unqualified_name
                  { $$.comp = $1.nested1.comp; $1.nested1.last->u.pair.right = $2.comp; }
              | unqualified_name
              ;

nested_name : NAME COLONCOLON
                { $$.nested1.comp = state->make_empty(DCK_QUAL_NAME);
                  $$.nested1.comp->u.pair.left = $1.comp;
                  $$.nested1.last = $$.nested1.comp; }
            | nested_name NAME COLONCOLON
                { $$.nested1.comp = $1.nested1.comp;
                  $$.nested1.last = state->make_empty(DCK_QUAL_NAME);
                  $1.nested1.last->u.pair.right = $$.nested1.last;
                  $$.nested1.last->u.pair.left = $2.comp; }
            | templ COLONCOLON
                { $$.nested1.comp = state->make_empty(DCK_QUAL_NAME);
                  $$.nested1.comp->u.pair.left = $1.comp;
                  $$.nested1.last = $$.nested1.comp; }
            | nested_name templ COLONCOLON
                { $$.nested1.comp = $1.nested1.comp;
                  $$.nested1.last = state->make_empty(DCK_QUAL_NAME);
                  $1.nested1.last->u.pair.right = $$.nested1.last;
                  $$.nested1.last->u.pair.left = $2.comp; }
            ;

templ : NAME '<' template_params '>'
          { $$.comp = state->fill_comp(DCK_TEMPLATE, $1.comp, $3.nested.comp); }
      ;

template_params : template_arg
                    { $$.nested.comp = state->fill_comp(DCK_TEMPLATE_ARG_LIST, $1.comp, nullptr);
                      $$.nested.last = &$$.nested.comp->u.pair.right; }
                | template_params ',' template_arg
                    { $$.nested.comp = $1.nested.comp;
                      *$1.nested.last = state->fill_comp(DCK_TEMPLATE_ARG_LIST, $3.comp, nullptr);
                      $$.nested.last = &(*$1.nested.last)->u.pair.right; }
                ;

template_arg : typespec_2
             | typespec_2 abstract_declarator
                 { $$.comp = $2.abstract.comp; *$2.abstract.last = $1.comp; }
             | '&' start
                 { $$.comp = state->fill_comp(DCK_UNARY_EXPR, state->make_operator("&", 1),
                                              $2.comp); }
             | '&' '(' start ')'
                 { $$.comp = state->fill_comp(DCK_UNARY_EXPR, state->make_operator("&", 1),
                                              $3.comp); }
             | exp
             ;

function_args : typespec_2
                  { $$.nested.comp = state->fill_comp(DCK_PARAM_LIST, $1.comp, nullptr);
                    $$.nested.last = &$$.nested.comp->u.pair.right; }
              | typespec_2 abstract_declarator
                  { *$2.abstract.last = $1.comp;
                    $$.nested.comp = state->fill_comp(DCK_PARAM_LIST, $2.abstract.comp, nullptr);
                    $$.nested.last = &$$.nested.comp->u.pair.right; }
              | function_args ',' typespec_2
                  { *$1.nested.last = state->fill_comp(DCK_PARAM_LIST, $3.comp, nullptr);
                    $$.nested.comp = $1.nested.comp;
                    $$.nested.last = &(*$1.nested.last)->u.pair.right; }
              | function_args ',' typespec_2 abstract_declarator
                  { *$4.abstract.last = $3.comp;
                    *$1.nested.last = state->fill_comp(DCK_PARAM_LIST, $4.abstract.comp, nullptr);
                    $$.nested.comp = $1.nested.comp;
                    $$.nested.last = &(*$1.nested.last)->u.pair.right; }
              | function_args ',' ELLIPSIS
                  { *$1.nested.last = state->fill_comp(DCK_PARAM_LIST,
                                                       state->make_builtin_type("..."), nullptr);
                    $$.nested.comp = $1.nested.comp;
                    $$.nested.last = &(*$1.nested.last)->u.pair.right; }
              ;

function_arglist : '(' function_args ')' qualifiers_opt
                     { $$.nested.comp = state->fill_comp(DCK_FUNCTION_TYPE, nullptr,
                                                         $2.nested.comp);
                       $$.nested.last = &$$.nested.comp->u.pair.left;
                       $$.nested.comp = state->qualify($$.nested.comp, $4.lval, true); }
                 | '(' VOID ')' qualifiers_opt
                     { $$.nested.comp = state->fill_comp(DCK_FUNCTION_TYPE, nullptr, nullptr);
                       $$.nested.last = &$$.nested.comp->u.pair.left;
                       $$.nested.comp = state->qualify($$.nested.comp, $4.lval, true); }
                 | '(' ')' qualifiers_opt
                     { $$.nested.comp = state->fill_comp(DCK_FUNCTION_TYPE, nullptr, nullptr);
                       $$.nested.last = &$$.nested.comp->u.pair.left;
                       $$.nested.comp = state->qualify($$.nested.comp, $3.lval, true); }
                 ;

qualifiers_opt : { $$.lval = 0; }
               | qualifiers
               ;

qualifier : RESTRICT { $$.lval = QUAL_RESTRICT; }
          | VOLATILE_KEYWORD { $$.lval = QUAL_VOLATILE; }
          | CONST_KEYWORD { $$.lval = QUAL_CONST; }
          ;

qualifiers : qualifier
           | qualifier qualifiers { $$.lval = $1.lval | $2.lval; }
           ;

int_part : INT_KEYWORD { $$.lval = 0; }
         | SIGNED_KEYWORD { $$.lval = INT_SIGNED; }
         | UNSIGNED { $$.lval = INT_UNSIGNED; }
         | CHAR { $$.lval = INT_CHAR; }
         | LONG { $$.lval = INT_LONG; }
         | SHORT { $$.lval = INT_SHORT; }
         ;

int_seq : int_part
        | int_seq int_part
            { $$.lval = ($1.lval & $2.lval & INT_LONG) ? ($1.lval | INT_LLONG) : ($1.lval | $2.lval); }
        ;

builtin_type : int_seq { $$.comp = state->integer_type($1.lval); }
             | FLOAT_KEYWORD { $$.comp = state->make_builtin_type("float"); }
             | DOUBLE_KEYWORD { $$.comp = state->make_builtin_type("double"); }
             | LONG DOUBLE_KEYWORD { $$.comp = state->make_builtin_type("long double"); }
             | BOOL { $$.comp = state->make_builtin_type("bool"); }
             | WCHAR_T { $$.comp = state->make_builtin_type("wchar_t"); }
             | VOID { $$.comp = state->make_builtin_type("void"); }
             ;

ptr_operator : '*' qualifiers_opt
                 { $$.nested.comp = state->make_empty(DCK_POINTER);
                   $$.nested.last = &$$.nested.comp->u.pair.left;
                   $$.nested.comp = state->qualify($$.nested.comp, $2.lval, false); }
             | '&'
                 { $$.nested.comp = state->make_empty(DCK_LVALUE_REFERENCE);
                   $$.nested.last = &$$.nested.comp->u.pair.left; }
             | ANDAND
                 { $$.nested.comp = state->make_empty(DCK_RVALUE_REFERENCE);
                   $$.nested.last = &$$.nested.comp->u.pair.left; }
             | nested_name '*' qualifiers_opt
                 { $$.nested.comp = state->member_pointer($1.nested1.comp, $1.nested1.last);
                   $$.nested.last = &$$.nested.comp->u.pair.right;
                   $$.nested.comp = state->qualify($$.nested.comp, $3.lval, false); }
             | COLONCOLON nested_name '*' qualifiers_opt
                 { $$.nested.comp = state->member_pointer($2.nested1.comp, $2.nested1.last);
                   $$.nested.last = &$$.nested.comp->u.pair.right;
                   $$.nested.comp = state->qualify($$.nested.comp, $4.lval, false); }
             ;

array_indicator : '[' ']'
                    { $$.comp = state->make_empty(DCK_ARRAY_TYPE); }
                | '[' INT ']'
                    { $$.comp = state->make_empty(DCK_ARRAY_TYPE);
                      $$.comp->u.pair.left = $2.comp; }
                ;

typespec_2 : builtin_type qualifiers { $$.comp = state->qualify($1.comp, $2.lval, false); }
           | builtin_type
           | qualifiers builtin_type qualifiers
               { $$.comp = state->qualify($2.comp, $1.lval | $3.lval, false); }
           | qualifiers builtin_type { $$.comp = state->qualify($2.comp, $1.lval, false); }
           | name qualifiers { $$.comp = state->qualify($1.comp, $2.lval, false); }
           | name
           | qualifiers name qualifiers
               { $$.comp = state->qualify($2.comp, $1.lval | $3.lval, false); }
           | qualifiers name { $$.comp = state->qualify($2.comp, $1.lval, false); }
           | COLONCOLON name qualifiers { $$.comp = state->qualify($2.comp, $3.lval, false); }
           | COLONCOLON name { $$.comp = $2.comp; }
           | qualifiers COLONCOLON name qualifiers
               { $$.comp = state->qualify($3.comp, $1.lval | $4.lval, false); }
           | qualifiers COLONCOLON name { $$.comp = state->qualify($3.comp, $1.lval, false); }
           ;

abstract_declarator : ptr_operator
                        { $$.abstract = cpname_abstract{};
                          $$.abstract.comp = $1.nested.comp;
                          $$.abstract.last = $1.nested.last; }
                    | ptr_operator abstract_declarator
                        { $$.abstract = $2.abstract;
                          *$2.abstract.last = $1.nested.comp;
                          $$.abstract.last = $1.nested.last; }
                    | direct_abstract_declarator
                        { $$.abstract = $1.abstract;
                          state->fold_pending_function(&$$.abstract);
                          $$.abstract.fold_flag = false; }
                    ;

direct_abstract_declarator : '(' abstract_declarator ')'
                               { $$.abstract = $2.abstract;
                                 $$.abstract.fold_flag = true; }
                           | direct_abstract_declarator function_arglist
                               { $$.abstract = $1.abstract;
                                 state->fold_pending_function(&$$.abstract);
                                 if ($1.abstract.fold_flag) {
                                   *$$.abstract.last = $2.nested.comp;
                                   $$.abstract.last = $2.nested.last;
                                 } else {
                                   $$.abstract.fn = $2.nested;
                                 }
                                 $$.abstract.fold_flag = false; }
                           | direct_abstract_declarator array_indicator
                               { $$.abstract = $1.abstract;
                                 state->fold_pending_function(&$$.abstract);
                                 *$$.abstract.last = $2.comp;
                                 $$.abstract.last = &$2.comp->u.pair.right;
                                 $$.abstract.fold_flag = false; }
                           | array_indicator
                               { $$.abstract = cpname_abstract{};
                                 $$.abstract.comp = $1.comp;
                                 $$.abstract.last = &$1.comp->u.pair.right; }
                           ;

abstract_declarator_fn : ptr_operator
                           { $$.abstract = cpname_abstract{};
                             $$.abstract.comp = $1.nested.comp;
                             $$.abstract.last = $1.nested.last; }
                       | ptr_operator abstract_declarator_fn
                           { $$.abstract = $2.abstract;
                             if ($2.abstract.last)
                               *$2.abstract.last = $1.nested.comp;
                             else
                               $$.abstract.comp = $1.nested.comp;
                             $$.abstract.last = $1.nested.last; }
                       | direct_abstract_declarator
                           { $$.abstract = $1.abstract;
                             $$.abstract.start = nullptr; }
                       | direct_abstract_declarator function_arglist COLONCOLON start
                           { $$.abstract = $1.abstract;
                             state->fold_pending_function(&$$.abstract);
                             if ($1.abstract.fold_flag) {
                               *$$.abstract.last = $2.nested.comp;
                               $$.abstract.last = $2.nested.last;
                             } else {
                               $$.abstract.fn = $2.nested;
                             }
                             $$.abstract.start = $4.comp; }
                       | function_arglist start_opt
                           { $$.abstract = cpname_abstract{};
                             $$.abstract.fn = $1.nested;
                             $$.abstract.start = $2.comp; }
                       ;

type : typespec_2
     | typespec_2 abstract_declarator
         { $$.comp = $2.abstract.comp; *$2.abstract.last = $1.comp; }
     ;

declarator : ptr_operator declarator
               { $$.nested.comp = $2.nested.comp;
                 $$.nested.last = $1.nested.last;
                 *$2.nested.last = $1.nested.comp; }
           | direct_declarator
           ;

direct_declarator : '(' declarator ')' { $$.nested = $2.nested; }
                  | direct_declarator function_arglist
                      { $$.nested.comp = $1.nested.comp;
                        *$1.nested.last = $2.nested.comp;
                        $$.nested.last = $2.nested.last; }
                  | direct_declarator array_indicator
                      { $$.nested.comp = $1.nested.comp;
                        *$1.nested.last = $2.comp;
                        $$.nested.last = &$2.comp->u.pair.right; }
                  | colon_ext_name
                      { $$.nested.comp = state->make_empty(DCK_TYPED_NAME);
                        $$.nested.comp->u.pair.left = $1.comp;
                        $$.nested.last = &$$.nested.comp->u.pair.right; }
                  ;

declarator_1 : ptr_operator declarator_1
                 { $$.nested.comp = $2.nested.comp;
                   $$.nested.last = $1.nested.last;
                   *$2.nested.last = $1.nested.comp; }
             | colon_ext_name
                 { $$.nested.comp = state->make_empty(DCK_TYPED_NAME);
                   $$.nested.comp->u.pair.left = $1.comp;
                   $$.nested.last = &$$.nested.comp->u.pair.right; }
             | direct_declarator_1
             | colon_ext_name function_arglist COLONCOLON start
                 { $$.nested.comp = state->fill_comp(DCK_TYPED_NAME, $1.comp, $2.nested.comp);
                   $$.nested.last = $2.nested.last;
                   $$.nested.comp = state->fill_comp(DCK_LOCAL_NAME, $$.nested.comp, $4.comp); }
             | direct_declarator_1 function_arglist COLONCOLON start
                 { $$.nested.comp = $1.nested.comp;
                   *$1.nested.last = $2.nested.comp;
                   $$.nested.last = $2.nested.last;
                   $$.nested.comp = state->fill_comp(DCK_LOCAL_NAME, $$.nested.comp, $4.comp); }
             ;

direct_declarator_1 : '(' ptr_operator declarator ')'
                        { $$.nested.comp = $3.nested.comp;
                          $$.nested.last = $2.nested.last;
                          *$3.nested.last = $2.nested.comp; }
                    | direct_declarator_1 function_arglist
                        { $$.nested.comp = $1.nested.comp;
                          *$1.nested.last = $2.nested.comp;
                          $$.nested.last = $2.nested.last; }
                    | direct_declarator_1 array_indicator
                        { $$.nested.comp = $1.nested.comp;
                          *$1.nested.last = $2.comp;
                          $$.nested.last = &$2.comp->u.pair.right; }
                    | colon_ext_name function_arglist
                        { $$.nested.comp = state->fill_comp(DCK_TYPED_NAME, $1.comp,
                                                            $2.nested.comp);
                          $$.nested.last = $2.nested.last; }
                    | colon_ext_name array_indicator
                        { $$.nested.comp = state->fill_comp(DCK_TYPED_NAME, $1.comp, $2.comp);
                          $$.nested.last = &$2.comp->u.pair.right; }
                    ;

exp : '(' exp1 ')' { $$.comp = $2.comp; }
    | '-' exp %prec UNARY { $$.comp = state->unary_node("-", $2.comp); }
    | '!' exp %prec UNARY { $$.comp = state->unary_node("!", $2.comp); }
    | '~' exp %prec UNARY { $$.comp = state->unary_node("~", $2.comp); }
    | '(' type ')' exp %prec UNARY { $$.comp = state->cast_node($2.comp, $4.comp); }
    | STATIC_CAST '<' type '>' '(' exp1 ')' %prec UNARY
        { $$.comp = state->cast_node($3.comp, $6.comp); }
    | DYNAMIC_CAST '<' type '>' '(' exp1 ')' %prec UNARY
        { $$.comp = state->cast_node($3.comp, $6.comp); }
    | REINTERPRET_CAST '<' type '>' '(' exp1 ')' %prec UNARY
        { $$.comp = state->cast_node($3.comp, $6.comp); }
    | exp '*' exp { $$.comp = state->binary_node("*", $1.comp, $3.comp); }
    | exp '/' exp { $$.comp = state->binary_node("/", $1.comp, $3.comp); }
    | exp '%' exp { $$.comp = state->binary_node("%", $1.comp, $3.comp); }
    | exp '+' exp { $$.comp = state->binary_node("+", $1.comp, $3.comp); }
    | exp '-' exp { $$.comp = state->binary_node("-", $1.comp, $3.comp); }
    | exp LSH exp { $$.comp = state->binary_node("<<", $1.comp, $3.comp); }
    | exp RSH exp { $$.comp = state->binary_node(">>", $1.comp, $3.comp); }
    | exp EQUAL exp { $$.comp = state->binary_node("==", $1.comp, $3.comp); }
    | exp NOTEQUAL exp { $$.comp = state->binary_node("!=", $1.comp, $3.comp); }
    | exp LEQ exp { $$.comp = state->binary_node("<=", $1.comp, $3.comp); }
    | exp GEQ exp { $$.comp = state->binary_node(">=", $1.comp, $3.comp); }
    | exp '<' exp { $$.comp = state->binary_node("<", $1.comp, $3.comp); }
    | exp '&' exp { $$.comp = state->binary_node("&", $1.comp, $3.comp); }
    | exp '^' exp { $$.comp = state->binary_node("^", $1.comp, $3.comp); }
    | exp '|' exp { $$.comp = state->binary_node("|", $1.comp, $3.comp); }
    | exp ANDAND exp { $$.comp = state->binary_node("&&", $1.comp, $3.comp); }
    | exp OROR exp { $$.comp = state->binary_node("||", $1.comp, $3.comp); }
    | exp ARROW NAME { $$.comp = state->binary_node("->", $1.comp, $3.comp); }
    | exp '.' NAME { $$.comp = state->binary_node(".", $1.comp, $3.comp); }
    | exp '?' exp ':' exp %prec '?'
        { $$.comp = state->fill_comp(
              DCK_TERNARY_EXPR, state->make_operator("?", 3),
              state->fill_comp(DCK_TERNARY_FIRST, $1.comp,
                               state->fill_comp(DCK_TERNARY_REST, $3.comp, $5.comp))); }
    | INT
    | FLOAT
    | SIZEOF '(' type ')' %prec UNARY { $$.comp = state->unary_node("sizeof ", $3.comp); }
    | TRUEKEYWORD
        { $$.comp = state->fill_comp(DCK_LITERAL, state->make_builtin_type("bool"),
                                     state->make_name("1", 1)); }
    | FALSEKEYWORD
        { $$.comp = state->fill_comp(DCK_LITERAL, state->make_builtin_type("bool"),
                                     state->make_name("0", 1)); }
    ;

exp1 : exp
     | exp '>' exp { $$.comp = state->binary_node(">", $1.comp, $3.comp); }
     | '&' start
         { $$.comp = state->fill_comp(DCK_UNARY_EXPR, state->make_operator("&", 1), $2.comp); }
     | '&' '(' start ')'
         { $$.comp = state->fill_comp(DCK_UNARY_EXPR, state->make_operator("&", 1), $3.comp); }
     ;

%%

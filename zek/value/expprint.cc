// Printing expressions back as text and dumping their elements: see
// expprint.h.  Constants, types and strings are shown through the
// language's printers when it has them; until the value and type printers
// exist, integers print as numbers, floats in the target-float text form,
// types by their names and strings as C literals.
#include "zek/value/expprint.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "zek/types/language_record.h"
#include "zek/types/type_print.h"
#include "zek/types/types.h"
#include "zek/support/deep_stack.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/value/parse.h"
#include "zek/value/target_float.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// The empty name argument asks the current language's printer for the bare type with no variable
// name. The language comes from current_language(), whereas the rest of the printing follows
// exp->language.
void print_type_text(type *t, ui_file *stream) {
  current_language()->la_print_type_decl(t, "", stream, 0, 0, &default_ptype_flags());
}

// A null type falls to the signed form. The same stored bits read differently by type: -1 prints
// as "-1" for a signed type and as "18446744073709551615" for an unsigned one. Both fit the
// 32-byte buffer, since a 64-bit value needs at most 20 characters and a terminator.
std::string long_text(type *t, int64_t value) {
  char buf[32];
  if (t && TYPE_UNSIGNED(t))
    std::snprintf(buf, sizeof buf, "%" PRIu64, static_cast<uint64_t>(value));
  else
    std::snprintf(buf, sizeof buf, "%" PRId64, value);
  return buf;
}

// The type is needed to interpret the raw bytes, so a null one yields a fixed marker text instead
// of a call to the converter.
std::string float_text(type *t, const uint8_t *bytes) {
  if (t == nullptr) return "<invalid float value>";
  return target_float_to_string(bytes, t);
}

// A C literal of the bytes: quotes and backslashes escaped, other
// non-printing bytes in octal.
void print_c_literal(const char *bytes, size_t length, ui_file *stream) {
  std::string out = "\"";
  for (size_t i = 0; i < length; ++i) {
    // The byte goes through unsigned char because isprint is undefined for negative values other
    // than EOF, which plain char can produce for bytes above 127.
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (std::isprint(c)) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      // Three octal digits are written even for small values, so a digit that follows cannot be
      // absorbed into the escape: byte 1 followed by '2' gives \0012, which reads back as the same
      // two bytes.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  out += '"';
  // Passing a C string loses nothing here, because a zero byte in the input has already become the
  // four characters \000.
  puts_paged(out.c_str(), stream);
}

// The text an OP_STRING group holds: the pieces of a C string vector, or a
// plain text.
std::string string_group_text(expression *exp, int pc) {
  int64_t len = exp->elts[pc + 1].longconst;
  if (exp->language->la_expression_ops != &exp_descriptor_c)
    return std::string(exp->elts[pc + 2].string, static_cast<size_t>(len));
  std::string text;
  // The end of the vector is found from the group's total byte length, plus one as in the other
  // string groups. The walk starts at pc + 3 because element pc + 2 holds the string type, not a
  // piece.
  int end = pc + 2 + bytes_to_exp_elem(static_cast<int>(len) + 1);
  int i = pc + 3;
  while (i < end) {
    int64_t piece = exp->elts[i].longconst;
    // A negative length, or a piece whose elements would pass the end of the vector, ends the
    // walk, and the text joined so far is still returned.
    if (piece < 0 || i + 1 + bytes_to_exp_elem(static_cast<int>(piece)) > end) break;
    text.append(exp->elts[i + 1].string, static_cast<size_t>(piece));
    // The added 1 is the piece's own length element, so the index moves on even when a piece is
    // empty.
    i += 1 + bytes_to_exp_elem(static_cast<int>(piece));
  }
  return text;
}

// Searches the table of the expression's own language up to the OP_NULL row and returns a pointer
// into that table, or null when the language has no text for the opcode. Callers here turn null
// into an "Invalid expression" error.
const operator_print_entry *find_operator(const expression *exp, exp_opcode op) {
  const operator_print_entry *tab = exp->language->la_operator_table;
  for (int i = 0; tab[i].opcode != OP_NULL; ++i)
    if (tab[i].opcode == op) return &tab[i];
  return nullptr;
}

// Prints nargs consecutive operands, each call leaving *pos at the start of the next. The
// prec_above_comma context makes a comma expression used as an argument take parentheses, so f
// ((a, b), c) keeps two arguments. A count of zero or less prints nothing.
void print_args(expression *exp, int *pos, ui_file *stream, int nargs) {
  for (int i = 0; i < nargs; ++i) {
    if (i > 0) puts_paged(", ", stream);
    print_subexpression(exp, pos, stream, prec_above_comma);
  }
}

}  // namespace

void print_expression(expression *exp, ui_file *stream) {
  // The walk nests as deep as the expression; the element count bounds it.
  run_with_deep_stack(static_cast<size_t>(exp->nelts), [&] {
    int pc = 0;
    // The prec_none context is the lowest, so the outermost operator gets no parentheses of its
    // own.
    print_subexpression(exp, &pc, stream, prec_none);
  });
}

// *pos is a cursor shared by the whole walk: the callee must leave it just past the group and all
// its operands, since the caller prints the next operand from there. The check turns an operand
// missing at the end of the array into an error before its opcode is read. Dispatching through the
// language lets it handle its own opcodes, and the recursion returns here for nested operands.
void print_subexpression(expression *exp, int *pos, ui_file *stream, int prec) {
  if (*pos < 0 || *pos >= exp->nelts) raise_error("Invalid expression");
  exp->language->la_expression_ops->print_element(exp, pos, stream, prec);
}

// The context prec is the weakest binding the surroundings accept unparenthesised. Most cases
// print a whole form and return; those that break out of the switch must set entry, myprec and
// assoc for the generic operator code at the end.
void print_element_standard(expression *exp, int *pos, ui_file *stream, int prec) {
  // pc stays on the group's opcode while *pos moves on, so fields of the group can still be read
  // at fixed offsets after the cursor has passed them. An OP_LONG takes four elements: opcode,
  // type, value and a closing one, hence one step here and three in its case.
  int pc = *pos;
  exp_opcode opcode = exp->elts[pc].opcode;
  (*pos)++;
  int myprec = prec_none;
  int assoc = 0;
  const operator_print_entry *entry = nullptr;
  switch (opcode) {
    case OP_SCOPE: {
      int len;
      // The type sits between the opcode and the length, so the lookup starts one element later
      // than for a plain name group, and the cursor step is 4 instead of 3 for the same reason.
      const char *name = element_string(exp, pc + 1, &len);
      *pos += 4 + bytes_to_exp_elem(len + 1);
      puts_paged(TYPE_NAME(exp->elts[pc + 1].type) ? TYPE_NAME(exp->elts[pc + 1].type) : "",
                 stream);
      puts_paged("::", stream);
      // The copy takes exactly len characters and supplies its own terminator, so the printed name
      // is governed by the stored length.
      puts_paged(std::string(name, len).c_str(), stream);
      return;
    }
    case OP_LONG:
      *pos += 3;
      puts_paged(long_text(exp->elts[pc + 1].type, exp->elts[pc + 2].longconst).c_str(), stream);
      return;
    case OP_FLOAT:
      *pos += 3;
      puts_paged(float_text(exp->elts[pc + 1].type, exp->elts[pc + 2].floatconst).c_str(), stream);
      return;
    case OP_BOOL:
      *pos += 2;
      puts_paged(exp->elts[pc + 1].longconst ? "TRUE" : "FALSE", stream);
      return;
    case OP_VAR_VALUE:
    case OP_VAR_ENTRY_VALUE:
    case OP_VAR_MSYM_VALUE:
      // Symbols come with the symbol tables; nothing can name one yet.
      *pos += opcode == OP_VAR_ENTRY_VALUE ? 2 : 3;
      puts_paged("<symbol>", stream);
      return;
    case OP_FUNC_STATIC_VAR: {
      int len;
      const char *name = element_string(exp, pc, &len);
      *pos += 3 + bytes_to_exp_elem(len + 1);
      // The function operand is consumed; the variable's name stands alone.
      string_file ignored;
      print_subexpression(exp, pos, &ignored, prec_none);
      puts_paged(std::string(name, len).c_str(), stream);
      return;
    }
    case OP_LAST:
      *pos += 2;
      printf_paged(stream, "$%d", static_cast<int>(exp->elts[pc + 1].longconst));
      return;
    case OP_REGISTER: {
      int len;
      const char *name = element_string(exp, pc, &len);
      *pos += 3 + bytes_to_exp_elem(len + 1);
      printf_paged(stream, "$%s", std::string(name, len).c_str());
      return;
    }
    case OP_INTERNALVAR:
      *pos += 2;
      printf_paged(stream, "$%s", internalvar_name(exp->elts[pc + 1].internalvar));
      return;
    case OP_FUNCALL:
    case OP_F77_UNDETERMINED_ARGLIST: {
      // The count leaves out the function itself, whose expression comes first among the operands.
      // It is printed at prec_suffix, so a callee that is an operator expression is wrapped, as in
      // (*p) (x).
      int nargs = static_cast<int>(exp->elts[pc + 1].longconst);
      *pos += 2;
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged(" (", stream);
      print_args(exp, pos, stream, nargs);
      puts_paged(")", stream);
      return;
    }
    case OP_NAME: {
      int len;
      const char *name = element_string(exp, pc, &len);
      *pos += 3 + bytes_to_exp_elem(len + 1);
      puts_paged(std::string(name, len).c_str(), stream);
      return;
    }
    case OP_STRING:
    case OP_OBJC_NSSTRING: {
      int64_t len = exp->elts[pc + 1].longconst;
      *pos += 3 + bytes_to_exp_elem(static_cast<int>(len) + 1);
      std::string text = string_group_text(exp, pc);
      if (opcode == OP_OBJC_NSSTRING) puts_paged("@", stream);
      print_c_literal(text.data(), text.size(), stream);
      return;
    }
    case OP_ARRAY: {
      int64_t low = exp->elts[pc + 1].longconst;
      int64_t high = exp->elts[pc + 2].longconst;
      // Both bounds are inclusive: 0 and 2 give three elements. When high is below low the count
      // is zero or less, and the result is an empty pair of braces.
      int nargs = static_cast<int>(high - low + 1);
      *pos += 3;
      // A C character array built by the parser prints as a string.
      bool all_chars = exp->language->la_language == language_c && nargs > 0;
      // The test looks ahead with its own index and leaves *pos alone, because if one element
      // fails the array is printed again from its first element in the brace form.
      int p = *pos;
      for (int i = 0; all_chars && i < nargs; ++i) {
        // The order of the tests matters: the range check comes before the reads, and the type and
        // its name are checked for null before they are used.
        if (p + 3 >= exp->nelts || exp->elts[p].opcode != OP_LONG ||
            exp->elts[p + 1].type == nullptr || TYPE_CODE(exp->elts[p + 1].type) != TYPE_CODE_INT ||
            TYPE_LENGTH(exp->elts[p + 1].type) != 1 ||
            TYPE_NAME(exp->elts[p + 1].type) == nullptr ||
            std::strcmp(TYPE_NAME(exp->elts[p + 1].type), "char") != 0)
          all_chars = false;
        // One OP_LONG group is four elements long. After a failed test this step has no effect,
        // since the loop stops on all_chars.
        p += 4;
      }
      if (all_chars) {
        std::string text;
        for (int i = 0; i < nargs; ++i) {
          text.push_back(static_cast<char>(exp->elts[*pos + 2].longconst));
          *pos += 4;
        }
        // The last element is taken as the string's terminator and left out, so the three values
        // 'h', 'i', 0 print as "hi".
        if (!text.empty()) text.pop_back();
        print_c_literal(text.data(), text.size(), stream);
        return;
      }
      puts_paged(" {", stream);
      print_args(exp, pos, stream, nargs);
      puts_paged("}", stream);
      return;
    }
    case OP_OBJC_MSGCALL:
      raise_error("bad selector");
    case TERNOP_COND:
      // Parentheses are left off only in the prec_none and prec_comma contexts. An argument is
      // printed at prec_above_comma, so a conditional there appears as f ((a ? b : c)).
      if (prec > prec_comma) puts_paged("(", stream);
      // All three parts are printed at prec_hyper, above the binary operators' levels, so an
      // operand at prec_add is wrapped: (a + b) ? c : d.
      print_subexpression(exp, pos, stream, prec_hyper);
      puts_paged(" ? ", stream);
      print_subexpression(exp, pos, stream, prec_hyper);
      puts_paged(" : ", stream);
      print_subexpression(exp, pos, stream, prec_hyper);
      if (prec > prec_comma) puts_paged(")", stream);
      return;
    case TERNOP_SLICE:
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged("(", stream);
      print_subexpression(exp, pos, stream, prec_above_comma);
      puts_paged(" : ", stream);
      print_subexpression(exp, pos, stream, prec_above_comma);
      puts_paged(")", stream);
      return;
    case STRUCTOP_STRUCT:
    case STRUCTOP_PTR: {
      int len;
      // The member name is stored in the group ahead of the object's expression but printed after
      // it, so it is picked up by pc first and written once the operand is done.
      const char *name = element_string(exp, pc, &len);
      *pos += 3 + bytes_to_exp_elem(len + 1);
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged(opcode == STRUCTOP_STRUCT ? "." : "->", stream);
      puts_paged(std::string(name, len).c_str(), stream);
      return;
    }
    case STRUCTOP_MEMBER:
    case STRUCTOP_MPTR:
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged(opcode == STRUCTOP_MEMBER ? ".*" : "->*", stream);
      print_subexpression(exp, pos, stream, prec_suffix);
      return;
    case BINOP_SUBSCRIPT:
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged("[", stream);
      // Brackets already delimit the index, so just a comma expression needs wrapping: a[i + 1]
      // stays as it is, while a comma inside gives a[(i, j)].
      print_subexpression(exp, pos, stream, prec_above_comma);
      puts_paged("]", stream);
      return;
    case MULTI_SUBSCRIPT: {
      int nargs = static_cast<int>(exp->elts[pc + 1].longconst);
      *pos += 2;
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_unpaged(" [", stream);
      print_args(exp, pos, stream, nargs);
      puts_unpaged("]", stream);
      return;
    }
    case UNOP_POSTINCREMENT:
    case UNOP_POSTDECREMENT:
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged(opcode == UNOP_POSTINCREMENT ? "++" : "--", stream);
      return;
    // In these two forms the type is itself a subexpression and is the first operand; in UNOP_CAST
    // and UNOP_MEMVAL further down it is a field of the group.
    case UNOP_CAST_TYPE:
    case UNOP_MEMVAL_TYPE: {
      // Parentheses are needed when the result is used in a suffix position, as in ((int) x)[0]. A
      // cast inside a cast is printed at prec_prefix and needs none: (int) (char) x.
      bool paren = prec > prec_prefix;
      if (paren) puts_paged("(", stream);
      puts_paged(opcode == UNOP_CAST_TYPE ? "(" : "{", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      puts_paged(opcode == UNOP_CAST_TYPE ? ") " : "} ", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      if (paren) puts_paged(")", stream);
      return;
    }
    case UNOP_DYNAMIC_CAST:
    case UNOP_REINTERPRET_CAST:
      puts_paged(opcode == UNOP_DYNAMIC_CAST ? "dynamic_cast" : "reinterpret_cast", stream);
      puts_paged("<", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      puts_paged("> (", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      puts_paged(")", stream);
      return;
    case UNOP_CAST:
    case UNOP_MEMVAL: {
      bool paren = prec > prec_prefix;
      *pos += 2;
      if (paren) puts_paged("(", stream);
      puts_paged(opcode == UNOP_CAST ? "(" : "{", stream);
      print_type_text(exp->elts[pc + 1].type, stream);
      puts_paged(opcode == UNOP_CAST ? ") " : "} ", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      if (paren) puts_paged(")", stream);
      return;
    }
    case BINOP_VAL:
      *pos += 2;
      puts_unpaged("VAL(", stream);
      print_type_text(exp->elts[pc + 1].type, stream);
      puts_unpaged(",", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      puts_unpaged(")", stream);
      return;
    // The group is opcode, flags, count, then count types and two closing elements, 5 + count in
    // all. The types are read relative to pc, and the cursor must pass the whole group before the
    // operand is printed.
    case TYPE_INSTANCE: {
      type_instance_flags flags = static_cast<type_instance_flags>(exp->elts[pc + 1].longconst);
      int count = static_cast<int>(exp->elts[pc + 2].longconst);
      puts_unpaged("TypeInstance(", stream);
      for (int i = 0; i < count; ++i) {
        if (i > 0) puts_unpaged(",", stream);
        print_type_text(exp->elts[pc + 3 + i].type, stream);
      }
      puts_unpaged(",", stream);
      *pos += 4 + count;
      print_subexpression(exp, pos, stream, prec_prefix);
      if (flags & TYPE_INSTANCE_FLAG_CONST) puts_unpaged(",const", stream);
      if (flags & TYPE_INSTANCE_FLAG_VOLATILE) puts_unpaged(",volatile", stream);
      puts_unpaged(")", stream);
      return;
    }
    case OP_THIS:
      ++*pos;
      // A language without a name for the object still gets readable text instead of an error, as
      // the expression can be printed for diagnosis.
      if (exp->language->la_this_name)
        puts_paged(exp->language->la_this_name, stream);
      else
        printf_paged(stream, "<language %s has no 'this'>", exp->language->la_short_name);
      return;
    case OP_TYPE:
      *pos += 2;
      print_type_text(exp->elts[pc + 1].type, stream);
      return;
    case OP_RANGE: {
      int64_t kind = exp->elts[pc + 1].longconst;
      *pos += 2;
      if (kind == NONE_BOUND_DEFAULT_EXCLUSIVE || kind == LOW_BOUND_DEFAULT_EXCLUSIVE)
        puts_paged("EXCLUSIVE_", stream);
      puts_paged("RANGE(", stream);
      // A bound is stored as an operand only when it is not defaulted, so the kind decides how
      // many subexpressions follow. HIGH_BOUND_DEFAULT has just the low one and prints RANGE(x..),
      // LOW_BOUND_DEFAULT just the high one and prints RANGE(..x). Printing one too many would
      // consume part of the enclosing expression.
      if (kind == HIGH_BOUND_DEFAULT || kind == NONE_BOUND_DEFAULT ||
          kind == NONE_BOUND_DEFAULT_EXCLUSIVE)
        print_subexpression(exp, pos, stream, prec_above_comma);
      puts_paged("..", stream);
      if (kind == LOW_BOUND_DEFAULT || kind == NONE_BOUND_DEFAULT ||
          kind == NONE_BOUND_DEFAULT_EXCLUSIVE || kind == LOW_BOUND_DEFAULT_EXCLUSIVE)
        print_subexpression(exp, pos, stream, prec_above_comma);
      puts_paged(")", stream);
      return;
    }
    case BINOP_ASSIGN_MODIFY: {
      exp_opcode inner = exp->elts[pc + 1].opcode;
      *pos += 2;
      // The group carries the plain operator, whose table text is reused: for addition, "+"
      // becomes " += " below. The precedence is set to prec_assign and not taken from that row,
      // since the whole form binds as an assignment.
      entry = find_operator(exp, inner);
      if (entry == nullptr) raise_error("Invalid expression");
      myprec = prec_assign;
      assoc = 1;
      break;
    }
    default:
      // Opcodes without a case of their own depend on the language's table; one that is not listed
      // there cannot be printed and raises an error.
      entry = find_operator(exp, opcode);
      if (entry == nullptr) raise_error("Invalid expression");
      myprec = entry->prec;
      assoc = entry->right_assoc;
      break;
  }

  // The generic rule: unary operators above BINOP_END, binary below.
  if (myprec < prec) puts_paged("(", stream);
  // BINOP_ASSIGN_MODIFY has to be excluded by name, because its place in the opcode order alone
  // would send it to the unary branch although it has two operands.
  if (opcode > BINOP_END && opcode != BINOP_ASSIGN_MODIFY) {
    // For a unary operator the associativity field means postfix, so the operand comes before the
    // operator text.
    if (assoc) {
      print_subexpression(exp, pos, stream, prec_suffix);
      puts_paged(entry->text, stream);
    } else {
      puts_paged(entry->text, stream);
      // Operators at prec_builtin_function are written like calls, with the operand between
      // parentheses after the name.
      if (myprec == prec_builtin_function) puts_paged("(", stream);
      print_subexpression(exp, pos, stream, prec_prefix);
      if (myprec == prec_builtin_function) puts_paged(")", stream);
    }
  } else {
    // One side accepts an operator of equal precedence bare and the other demands one level more.
    // For left-associative minus, a - b - c needs no parentheses but a - (b - c) keeps them, as
    // the right side is printed at myprec + 1. With assoc set to 1 the two sides swap, so a = b =
    // c stays bare.
    print_subexpression(exp, pos, stream, myprec + assoc);
    // Three spacings: compound assignment adds "=" to the operator, a comma gets a space only
    // after it, and other operators get one on both sides.
    if (opcode == BINOP_ASSIGN_MODIFY)
      printf_paged(stream, " %s= ", entry->text);
    else if (entry->text[0] == ',')
      printf_paged(stream, "%s ", entry->text);
    else
      printf_paged(stream, " %s ", entry->text);
    print_subexpression(exp, pos, stream, myprec + 1 - assoc);
  }
  if (myprec < prec) puts_paged(")", stream);
}

// Looks the opcode up in the current language's table, unlike find_operator, which uses the
// expression's. Null means the language has no text for it, and the caller must allow for that.
const char *operator_text(exp_opcode opcode) {
  const operator_print_entry *tab = current_language()->la_operator_table;
  for (int i = 0; tab[i].opcode != OP_NULL; ++i)
    if (tab[i].opcode == opcode) return tab[i].text;
  return nullptr;
}

// Opcodes beyond BINOP_FORTRAN_MODULO are not passed to the language's naming function but shown
// by number. That matters for the raw dump, which calls this on elements that hold data and not
// opcodes.
const char *opcode_name_checked(expression *exp, int opcode) {
  if (opcode <= BINOP_FORTRAN_MODULO) return exp->language->la_expression_ops->opcode_name(opcode);
  char *cell = next_print_cell();
  std::snprintf(cell, PRINT_CELL_SIZE, "unknown opcode: %u", static_cast<unsigned>(opcode));
  return cell;
}

void dump_raw_expression(expression *exp, ui_file *stream, const char *note) {
  printf_paged(stream, "Dump of expression @ ");
  print_host_pointer(exp, stream);
  if (note) printf_paged(stream, ", %s:", note);
  printf_paged(stream, "\n\tLanguage %s, %d elements, %ld bytes each.\n",
               exp->language->la_short_name, exp->nelts,
               static_cast<long>(sizeof(expression_element)));
  printf_paged(stream, "\t%5s  %20s  %16s  %s\n", "Index", "Opcode", "Hex Value", "String Value");
  // Every element is shown as if it were an opcode, number and text at once, with no attempt to
  // follow groups. The opcode column therefore means something only on elements that do hold an
  // opcode.
  for (int elt = 0; elt < exp->nelts; ++elt) {
    printf_paged(stream, "\t%5d  ", elt);
    printf_paged(stream, "%20s  ", opcode_name_checked(exp, exp->elts[elt].opcode));
    int64_t first8;
    // The element is a union with no record of which member was stored, so its leading bytes are
    // copied out as raw bits.
    std::memcpy(&first8, exp->elts[elt].string, 8);
    std::string line = std::to_string(first8) + "  ";
    for (int i = 0; i < 16; ++i) {
      unsigned char c = static_cast<unsigned char>(exp->elts[elt].string[i]);
      line += std::isprint(c) ? static_cast<char>(c) : '.';
    }
    line += '\n';
    puts_paged(line.c_str(), stream);
  }
}

namespace {
// The current depth in columns, shared by the nested dump calls, since the language hook between
// them has no parameter to carry it.
int &dump_indent() {
  static int indent = 0;
  return indent;
}

void dump_type_ref(type *t, ui_file *stream) {
  puts_paged("Type @", stream);
  print_host_pointer(t, stream);
  puts_paged(" (", stream);
  print_type_text(t, stream);
  puts_paged(")", stream);
}
}  // namespace

void dump_prefix_expression(expression *exp, ui_file *stream) {
  puts_paged("Dump of expression @ ", stream);
  print_host_pointer(exp, stream);
  puts_paged(", after conversion to prefix form:\nExpression: `", stream);
  try {
    // Printing can fail on an expression that is malformed or has no text form. The error is
    // written inside the quotes, after whatever was already printed, and the element dump below
    // still goes ahead.
    print_expression(exp, stream);
  } catch (const zek_exception_error &ex) {
    printf_paged(stream, "<error: %s>", ex.what());
  }
  printf_paged(stream, "'\n\tLanguage %s, %d elements, %ld bytes each.\n",
               exp->language->la_short_name, exp->nelts,
               static_cast<long>(sizeof(expression_element)));
  puts_paged("\n", stream);
  run_with_deep_stack(static_cast<size_t>(exp->nelts), [&] {
    // Each call returns the index just after the subtree it dumped. A well-formed expression is a
    // single tree and ends the loop after one pass; further elements would be dumped as more
    // trees.
    for (int elt = 0; elt < exp->nelts;) elt = dump_subexpression(exp, stream, elt);
  });
  puts_paged("\n", stream);
}

// Counterpart of print_subexpression for the tree dump, with the position passed in and the next
// one returned instead of a shared cursor. Callers chain the result into the next call, so a
// language's body function must return the index after all operands.
int dump_subexpression(expression *exp, ui_file *stream, int elt) {
  if (elt < 0 || elt >= exp->nelts) raise_error("Invalid expression");
  puts_paged("\n", stream);
  printf_paged(stream, "\t%5d  ", elt);
  spaces_paged(dump_indent(), stream);
  dump_indent() += 2;
  printf_paged(stream, "%-20s  ", opcode_name_checked(exp, exp->elts[elt].opcode));
  // The indent goes back down once the operands are dumped, also when one of them raises an error,
  // so that a later dump does not start shifted to the right.
  scope_exit outdent([] { dump_indent() -= 2; });
  return exp->language->la_expression_ops->dump_element_body(exp, stream, elt);
}

int dump_element_body_standard(expression *exp, ui_file *stream, int elt) {
  // From here elt is the element after the opcode, so offsets are one less than those from pc in
  // print_element_standard, and calls that need the group's start pass elt - 1.
  int opcode = exp->elts[elt++].opcode;
  if (opcode >= OP_RUST_ARRAY) {
    puts_paged("Unknown format", stream);
    return subexpression_end_prefix(exp, elt - 1);
  }
  switch (opcode) {
    case BINOP_ASSIGN_MODIFY:
      // Steps over the inner operator and the closing element to reach the left operand.
      elt += 2;
      elt = dump_subexpression(exp, stream, elt);
      return dump_subexpression(exp, stream, elt);
    case TERNOP_COND:
    case TERNOP_SLICE:
      elt = dump_subexpression(exp, stream, elt);
      elt = dump_subexpression(exp, stream, elt);
      return dump_subexpression(exp, stream, elt);
    case OP_NULL:
    case MULTI_SUBSCRIPT:
    case OP_OBJC_MSGCALL:
    case OP_COMPLEX:
    case OP_BOOL:
    case OP_M2_STRING:
    case STRUCTOP_ANONYMOUS:
    case OP_THIS:
    case OP_OBJC_SELECTOR:
    case OP_NAME:
    case OP_OBJC_NSSTRING:
    case OP_ADL_FUNC:
      // The group and its operands are stepped over whole, so that what
      // follows is read from a group's start.
      puts_paged("Unknown format", stream);
      return subexpression_end_prefix(exp, elt - 1);
    case BINOP_VAL:
      dump_type_ref(exp->elts[elt].type, stream);
      // The type and the closing element are skipped, which leaves the single operand.
      return dump_subexpression(exp, stream, elt + 2);
    case UNOP_MAX:
    case UNOP_MIN:
      // A type and no operand.
      dump_type_ref(exp->elts[elt].type, stream);
      return elt + 2;
    default:
      break;
  }
  switch (opcode) {
    case UNOP_NEG:
    case UNOP_LOGICAL_NOT:
    case UNOP_COMPLEMENT:
    case UNOP_IND:
    case UNOP_ADDR:
    case UNOP_PREINCREMENT:
    case UNOP_POSTINCREMENT:
    case UNOP_PREDECREMENT:
    case UNOP_POSTDECREMENT:
    case UNOP_SIZEOF:
    case UNOP_ALIGNOF:
    case UNOP_PLUS:
    case UNOP_CAP:
    case UNOP_CHR:
    case UNOP_ORD:
    case UNOP_ABS:
    case UNOP_FLOAT:
    case UNOP_HIGH:
    case UNOP_ODD:
    case UNOP_TRUNC:
      return dump_subexpression(exp, stream, elt);
    case OP_LONG:
      dump_type_ref(exp->elts[elt].type, stream);
      printf_paged(stream, ", value %ld (0x%lx)", static_cast<long>(exp->elts[elt + 1].longconst),
                   static_cast<unsigned long>(exp->elts[elt + 1].longconst));
      return elt + 3;
    case OP_FLOAT:
      dump_type_ref(exp->elts[elt].type, stream);
      puts_paged(", value ", stream);
      puts_paged(float_text(exp->elts[elt].type, exp->elts[elt + 1].floatconst).c_str(), stream);
      return elt + 3;
    case OP_VAR_VALUE:
      puts_paged("Block @", stream);
      print_host_pointer(exp->elts[elt].block, stream);
      puts_paged(", symbol @", stream);
      print_host_pointer(exp->elts[elt + 1].symbol, stream);
      puts_paged(" (<symbol>)", stream);
      return elt + 3;
    case OP_VAR_ENTRY_VALUE:
      puts_paged("Entry value of symbol @", stream);
      print_host_pointer(exp->elts[elt].symbol, stream);
      puts_paged(" (<symbol>)", stream);
      return elt + 2;
    case OP_VAR_MSYM_VALUE:
      puts_paged("Objfile @", stream);
      print_host_pointer(exp->elts[elt].objfile, stream);
      puts_paged(", msymbol @", stream);
      print_host_pointer(exp->elts[elt + 1].msymbol, stream);
      puts_paged(" (<msymbol>)", stream);
      return elt + 3;
    case OP_LAST:
      printf_paged(stream, "History element %ld", static_cast<long>(exp->elts[elt].longconst));
      return elt + 2;
    case OP_REGISTER: {
      int len;
      // element_string expects the index just before the length, here the opcode itself, hence elt
      // - 1.
      const char *name = element_string(exp, elt - 1, &len);
      printf_paged(stream, "Register $%s", std::string(name, len).c_str());
      return elt + 3 + bytes_to_exp_elem(len + 1);
    }
    case OP_INTERNALVAR:
      puts_paged("Internal var @", stream);
      print_host_pointer(exp->elts[elt].internalvar, stream);
      printf_paged(stream, " (%s)", internalvar_name(exp->elts[elt].internalvar));
      return elt + 2;
    case OP_FUNCALL:
    case OP_F77_UNDETERMINED_ARGLIST: {
      int nargs = static_cast<int>(exp->elts[elt].longconst);
      printf_paged(stream, "Number of args: %d", nargs);
      elt += 2;
      // The bound is inclusive because the function expression precedes the arguments: a call with
      // two arguments has three subexpressions.
      for (int i = 0; i <= nargs; ++i) elt = dump_subexpression(exp, stream, elt);
      return elt;
    }
    case OP_STRING: {
      int64_t len = exp->elts[elt].longconst;
      printf_paged(stream, "Language-specific string type: %s",
                   std::to_string(exp->elts[elt + 1].longconst).c_str());
      return elt + 3 + bytes_to_exp_elem(static_cast<int>(len) + 1);
    }
    case OP_ARRAY: {
      int lower = static_cast<int>(exp->elts[elt].longconst);
      int upper = static_cast<int>(exp->elts[elt + 1].longconst);
      printf_paged(stream, "Bounds [%d:%d]", lower, upper);
      elt += 3;
      // Bounds are inclusive, so [0:2] dumps three elements, and an upper bound below the lower
      // one dumps none.
      for (int i = 0; i <= upper - lower; ++i) elt = dump_subexpression(exp, stream, elt);
      return elt;
    }
    case UNOP_CAST:
    case UNOP_MEMVAL:
      dump_type_ref(exp->elts[elt].type, stream);
      return dump_subexpression(exp, stream, elt + 2);
    case UNOP_CAST_TYPE:
    case UNOP_DYNAMIC_CAST:
    case UNOP_REINTERPRET_CAST:
    case UNOP_MEMVAL_TYPE:
      puts_paged(" (", stream);
      elt = dump_subexpression(exp, stream, elt);
      puts_paged(")", stream);
      return dump_subexpression(exp, stream, elt);
    case STRUCTOP_STRUCT:
    case STRUCTOP_PTR: {
      int len;
      const char *name = element_string(exp, elt - 1, &len);
      // The precision limits the output to the stored length, and it must be an int, which is the
      // type element_string fills in.
      printf_paged(stream, "Element name: `%.*s'", len, name);
      elt += 3 + bytes_to_exp_elem(len + 1);
      return dump_subexpression(exp, stream, elt);
    }
    case OP_SCOPE: {
      dump_type_ref(exp->elts[elt].type, stream);
      // The length is narrowed to int because the "%.*s" precision takes one.
      int len = static_cast<int>(exp->elts[elt + 1].longconst);
      printf_paged(stream, " Field name: `%.*s'", len, exp->elts[elt + 2].string);
      return elt + 4 + bytes_to_exp_elem(len + 1);
    }
    case OP_FUNC_STATIC_VAR: {
      int len;
      const char *name = element_string(exp, elt - 1, &len);
      printf_paged(stream, "Field name: `%.*s'", len, name);
      elt += 3 + bytes_to_exp_elem(len + 1);
      return dump_subexpression(exp, stream, elt);
    }
    case OP_TYPE:
      dump_type_ref(exp->elts[elt].type, stream);
      return elt + 2;
    case TYPE_INSTANCE: {
      type_instance_flags flags = static_cast<type_instance_flags>(exp->elts[elt].longconst);
      int count = static_cast<int>(exp->elts[elt + 1].longconst);
      printf_paged(stream, "%d TypeInstance: ", count);
      for (int i = 0; i < count; ++i) {
        if (i > 0) puts_paged(", ", stream);
        dump_type_ref(exp->elts[elt + 2 + i].type, stream);
      }
      printf_paged(stream, " Flags: %s (", prefixed_hex_string(flags));
      bool c = flags & TYPE_INSTANCE_FLAG_CONST, v = flags & TYPE_INSTANCE_FLAG_VOLATILE;
      if (c && v)
        puts_paged("const volatile", stream);
      else if (c)
        puts_paged("const", stream);
      else if (v)
        puts_paged("volatile", stream);
      puts_paged(")", stream);
      // Moves past flags, count, the types and two closing elements. With two types that is 6 from
      // here, or 7 from the opcode, matching the step in print_element_standard.
      elt += count + 4;
      return dump_subexpression(exp, stream, elt);
    }
    case OP_RANGE: {
      int64_t kind = exp->elts[elt].longconst;
      static const char *const names[] = {"Range '..'",
                                          "Range '..EXP'",
                                          "Range 'EXP..'",
                                          "Range 'EXP..EXP'",
                                          "ExclusiveRange 'EXP..EXP'",
                                          "ExclusiveRange '..EXP'"};
      // The kind indexes the table directly, so it is checked first; a value outside 0 to 5 prints
      // the invalid text and is treated below as having no operands.
      puts_paged(kind >= 0 && kind <= 5 ? names[kind] : "Invalid Range!", stream);
      elt += 2;
      // The number of operands follows the EXP marks in the table: kinds 3 and 4 have two, kinds
      // 1, 2 and 5 have one, kind 0 has none. A new kind needs both a name above and a count here.
      int bounds = kind == 3 || kind == 4 ? 2 : kind == 1 || kind == 2 || kind == 5 ? 1 : 0;
      for (int i = 0; i < bounds; ++i) elt = dump_subexpression(exp, stream, elt);
      return elt;
    }
    case OP_TYPEOF:
    case OP_DECLTYPE:
    case OP_TYPEID:
      puts_paged(opcode == OP_TYPEID ? "typeid (" : "Typeof (", stream);
      // The operand starts right at elt, as these groups are a lone opcode with no fields to skip.
      elt = dump_subexpression(exp, stream, elt);
      puts_paged(")", stream);
      return elt;
    default:
      // Binary operators and the rest: two operands.
      elt = dump_subexpression(exp, stream, elt);
      return dump_subexpression(exp, stream, elt);
  }
}

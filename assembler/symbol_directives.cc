// Symbol assignment, global declarations and the standard section
// switches (.text, .data), plus the standard directive table.
#include <strings.h>

#include "vof/errors.h"
#include "assembler/assembly.h"
#include "assembler/conditional.h"
#include "assembler/config/sparc.h"
#include "assembler/dwarf_lines.h"
#include "assembler/explicit_relocs.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/statements.h"
#include "assembler/symbols.h"

// Gives symbols their values, visibility and storage from directives, and switches between the
// standard sections. The table at the end ties directive names to handlers, which read their
// operands through the reader's shared line cursor. An assignment runs from s_assign through
// assign_symbol, which picks the symbol object to write, to set_symbol_value, which fills it in.
// Common storage runs through parse_common, where a caller can pass a tail parser that replaces
// the default make_common. A handler that gives up on a bad operand discards the rest of the line
// first, so that reading resumes at the next statement.
void assign_symbol(const std::string &name, int mode) {
  // The location counter is no ordinary symbol: this returns before the name is looked up, so that
  // no table entry called "." is made here.
  if (name == ".") {
    set_origin_from_text();
    return;
  }
  asm_symbol *s = symbol_find_or_make(name);
  expression_value e;
  // Only a symbol made by «=» or .set (or a register name) may take a new
  // value; a label or an .equiv keeps its own and the new value goes to a
  // detached copy.
  bool defined = symbol_defined(s) || s->weakrefr;
  // After «x = 1», «x = 2» passes because mode is 0 and x is volatile, but «.equiv x, 2» has mode
  // 1 and is refused. Register names are exempt in every mode.
  bool refused =
      defined && !(mode == 0 && s->volatile_) && s->section != as_run().frags->register_section;
  if (refused) as_error("symbol `%s' is already defined", name.c_str());
  // An .eqv or "==" keeps its operands as symbols, read again at each use.
  bool forward = mode == -1 || s->forward_ref;
  // A reference, so the expression reader sees the flag during this one call. A big result comes
  // back as expr_op::big, which set_symbol_value reports.
  bool &keep_big = as_run().expressions->keep_big;
  keep_big = true;
  expr(0, &e, forward ? defer_mode : normal_mode);
  keep_big = false;
  // A new value is a new symbol: what was assembled before keeps the old
  // one.  The expression was read first, so «x = x + 1» sees the old x.
  if (refused)
    s = symbol_clone(s, false);
  else if (defined && s->volatile_ && s->section != as_run().frags->register_section)
    s = symbol_clone(s, true);
  // The clones made above have this flag cleared, so this is the section's own symbol.
  // set_symbol_value reports the error, and returning here leaves the symbol's other flags
  // untouched.
  if (s->is_section_symbol) {
    set_symbol_value(s, e);
    return;
  }
  s->weakrefr = false;
  // Must be stored before set_symbol_value runs, which reads forward_ref to choose between taking
  // the operand's present place and keeping the expression.
  s->forward_ref = forward;
  // Modes 1 and -1 do not set the flag, which is why a symbol first made by .equiv or .eqv refuses
  // a later definition.
  if (mode == 0) s->volatile_ = true;
  set_symbol_value(s, e);
}

// Writes E into S itself; keeping the old value for earlier uses is the caller's work, done by
// cloning first. E is taken by value because a bad expression is replaced below.
void set_symbol_value(asm_symbol *s, expression_value e) {
  as_assert(s != nullptr);
  switch (e.op) {
    case expr_op::illegal:
      as_error("illegal expression");
      break;
    case expr_op::absent:
      as_error("missing expression");
      break;
    // For a big result the sign of add_number tells the two kinds apart: above zero it is a
    // bignum, otherwise a floating point number.
    case expr_op::big:
      if (e.add_number > 0)
        as_error("bignum invalid");
      else
        as_error("floating point number invalid");
      break;
    default:
      break;
  }
  if (s->is_section_symbol) {
    as_error("attempt to set value of section symbol");
    return;
  }
  convert_mini_symbol(s);
  // The error is already out. A constant takes the place of the bad expression so that the symbol
  // still ends up defined and later uses do not add errors of their own.
  if (e.op == expr_op::illegal || e.op == expr_op::absent || e.op == expr_op::big) {
    e = expression_value{};
    e.op = expr_op::constant;
  }
  // Tested before any field of the value is changed, so a refused symbol keeps the section and
  // value it had.
  if (e.op == expr_op::register_ && s->global) {
    as_error("can't equate global symbol `%s' with register name", s->name.c_str());
    return;
  }
  // Traces of an earlier label go first; the label branch below sets both fields again.
  s->at_frag = nullptr;
  s->is_label = false;
  // The order of the branches matters: a plain symbol operand is tried as a common, then as a
  // label, and falls to the expression branch if neither fits. The forward_ref tests send .eqv
  // symbols past both, so their operand stays a symbol; a constant or register is stored directly
  // even for them.
  if (e.op == expr_op::constant) {
    s->section = as_run().frags->absolute_section;
    s->value = e.add_number;
    s->expr = expression_value{};
  } else if (!s->forward_ref && e.op == expr_op::symbol && e.add_symbol->is_common) {
    // A second name of a common symbol is no definition the object can
    // hold; the value is still taken so that assembly goes on.
    as_error("`%s' can't be equated to common symbol '%s'", s->name.c_str(),
             e.add_symbol->name.c_str());
    s->section = e.add_symbol->section;
    s->value = e.add_symbol->value + e.add_number;
    s->expr = expression_value{};
    copy_symbol_attributes(s, e.add_symbol);
  } else if (!s->forward_ref && e.op == expr_op::symbol && e.add_symbol->is_label &&
             e.add_symbol->section != as_run().frags->undefined_section) {
    // The new name becomes a second label in the same frag. With lab at offset 8, «y = lab + 4»
    // gives y the frag of lab and the value 12, and y moves with that frag when addresses are
    // assigned.
    s->section = e.add_symbol->section;
    s->at_frag = e.add_symbol->at_frag;
    s->value = e.add_symbol->value + e.add_number;
    s->is_label = true;
    copy_symbol_attributes(s, e.add_symbol);
  } else if (e.op == expr_op::register_) {
    s->section = as_run().frags->register_section;
    s->value = e.add_number;
  } else {
    // Whatever has no fixed place yet, such as an undefined symbol or a sum of two symbols, keeps
    // its expression, and resolve_symbol_value works it out on demand.
    s->section = as_run().frags->expression_section;
    s->expr = e;
    if (e.op == expr_op::symbol) copy_symbol_attributes(s, e.add_symbol);
  }
}

namespace {

// A symbol name operand, with the blanks around it; an error and false (the
// line discarded) when there is none.
bool read_operand_name(std::string *name) {
  // A reference to the reader's own cursor, not a copy: read_name moves the same cursor, and the
  // tests after it must see the new position.
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  *name = read_name();
  if (name->empty()) {
    as_error("expected symbol name");
    ignore_rest_of_line();
    return false;
  }
  if (*line_cursor == ' ') ++line_cursor;
  return true;
}

// «name ,» at the start of a directive's operands.
bool read_name_and_comma(std::string *name) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (!read_operand_name(name)) return false;
  // Both failures leave the line discarded, so callers just return without a message or cleanup of
  // their own.
  if (*line_cursor != ',') {
    as_error("expected comma after \"%s\"", name->c_str());
    ignore_rest_of_line();
    return false;
  }
  ++line_cursor;
  return true;
}

}  // namespace

// The mode comes from the directive table: 0 for .set and .equ, 1 for .equiv, -1 for .eqv. The
// assignment is made before the end of the statement is checked, so trailing text is reported but
// does not undo it.
void s_assign(int mode) {
  std::string name;
  if (!read_name_and_comma(&name)) return;
  assign_symbol(name, mode);
  demand_empty_rest_of_line();
}

// «.weakref alias, target»: references through alias become references to
// target, which is then weak unless something names it directly; alias
// itself is never written.
void s_weakref(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string alias_name, target_name;
  if (!read_operand_name(&alias_name)) return;
  asm_symbol *alias = symbol_find_or_make(alias_name);
  // A name that already has a value or is an alias can be taken over if it is volatile. The clone
  // replaces it in the table, and code assembled earlier keeps the old object. Clearing volatile_
  // makes a further .weakref of the same alias an error.
  if (symbol_defined(alias) || alias->weakrefr) {
    if (!alias->volatile_) {
      as_error("symbol `%s' is already defined", alias_name.c_str());
      ignore_rest_of_line();
      return;
    }
    alias = symbol_clone(alias, true);
    alias->volatile_ = false;
  }
  if (*line_cursor != ',') {
    as_error("expected comma after \"%s\"", alias_name.c_str());
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  if (!read_operand_name(&target_name)) return;
  // The plain symbol_find would count as a direct mention and clear weakrefd and weak on the
  // target, so the lookup that leaves them alone is used.
  asm_symbol *target = symbol_find_no_ref(target_name);
  if (target != nullptr) {
    std::string loop = alias_name + " => " + target_name;
    // Follows the target through existing aliases until a symbol that is no alias. After «.weakref
    // a, b», «.weakref b, a» starts at a, steps to b, which is the alias itself, and reports "b =>
    // a => b". Without this check resolve_symbol_value would recurse without end.
    for (asm_symbol *s = target;; s = s->expr.add_symbol) {
      if (s == alias) {
        as_error("%s: would close weakref loop: %s", alias_name.c_str(), loop.c_str());
        ignore_rest_of_line();
        return;
      }
      if (!s->weakrefr) break;
      loop += " => " + s->expr.add_symbol->name;
    }
  } else {
    // Only a target first seen here starts out weak; one that already exists keeps its binding.
    // The first later lookup through symbol_find clears both flags again.
    target = symbol_find_or_make(target_name);
    target->weakrefd = true;
    target->weak = true;
  }
  // The alias stays in the undefined section and holds its target in expr.add_symbol. weakrefr
  // tells resolve_symbol_value and mark_symbol_used to follow that link.
  alias->section = as_run().frags->undefined_section;
  alias->is_common = false;
  alias->is_label = false;
  alias->at_frag = nullptr;
  alias->value = 0;
  alias->expr = expression_value{};
  alias->expr.op = expr_op::symbol;
  alias->expr.add_symbol = target;
  alias->weakrefr = true;
  // The alias may have been referenced before this directive, so the use is passed on to the
  // target now.
  if (alias->used) mark_symbol_used(target);
  demand_empty_rest_of_line();
}

void s_global_symbols(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  do {
    if (*line_cursor == ' ') ++line_cursor;
    std::string name = read_name();
    if (name.empty()) {
      as_error("expected symbol name");
      ignore_rest_of_line();
      return;
    }
    asm_symbol *s = symbol_find_or_make(name);
    s->global = true;
    // A name starting with .L may have been made as a mini symbol; once declared global it must be
    // an ordinary one.
    convert_mini_symbol(s);
    if (*line_cursor == ' ') ++line_cursor;
    if (*line_cursor != ',') break;
    ++line_cursor;
    // A comma at the end of the statement ends the list.
    if (*line_cursor == ' ') ++line_cursor;
  } while (!is_end_of_statement(*line_cursor));
  demand_empty_rest_of_line();
}

namespace {
int subsection_operand() {
  // A missing operand means subsection 0, as in a bare «.text».
  if (is_end_of_statement(*as_run().reader->line_cursor)) return 0;
  return int(read_absolute_expression());
}
}  // namespace

void s_text_section(int) {
  int sub = subsection_operand();
  demand_empty_rest_of_line();
  // Has to come before subseg_set, while the current section is still the one being left. The
  // operand is read earlier still, so it is evaluated in the old section.
  remember_previous_section();
  subseg_set(find_section(".text"), sub);
}

void s_data_section(int) {
  int sub = subsection_operand();
  demand_empty_rest_of_line();
  remember_previous_section();
  // With data_in_text, data shares .text but is kept apart by its subsection number: «.data 2»
  // goes to .text subsection 1002. A .text operand of 1000 or more would land among the data.
  if (as_run().settings->data_in_text)
    subseg_set(find_section(".text"), sub + 1000);
  else
    subseg_set(find_section(".data"), sub);
}

void s_bss_section(int) {
  int sub = subsection_operand();
  demand_empty_rest_of_line();
  remember_previous_section();
  subseg_set(find_section(".bss"), sub);
}

// Common storage, the core of the .comm-style directives.

int64_t parse_common_alignment(bool byte_form) {
  // Reads «, alignment» and returns it as a power of two, or -1 with the message given and the
  // line discarded. With byte_form the operand counts bytes, otherwise it is the power already.
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  expression_value e;
  if (*line_cursor == ',') {
    ++line_cursor;
    expr(0, &e);
  }
  // A missing comma leaves E as it was constructed, which is absent, so no operand and an empty
  // operand give the same error.
  if (e.op == expr_op::absent) {
    as_error("expected alignment after size");
    ignore_rest_of_line();
    return -1;
  }
  int64_t value = 0;
  // An expression that is not constant is reported, but parsing goes on with alignment 0, so this
  // case does not return -1.
  if (e.op == expr_op::constant)
    value = e.add_number;
  else
    as_error("bad or irreducible absolute expression");
  if (value < 0) {
    as_warning("alignment negative; 0 assumed");
    value = 0;
  }
  if (!byte_form || value == 0) return value;
  // A power of two shares no bit with the number below it: 16 & 15 is 0 and passes, 12 & 11 is 8
  // and is refused. Zero and negative values are gone by now.
  if ((value & (value - 1)) != 0) {
    as_error("alignment not a power of 2");
    ignore_rest_of_line();
    return -1;
  }
  // Counts up to the exponent: for 16 the loop passes 1, 2, 4 and 8 and stops with power 4.
  int64_t power = 0;
  while ((int64_t(1) << power) < value) ++power;
  return power;
}

// Places the symbol in .bss subsection 1 and then returns to the section and subsection that were
// current, so the directive does not disturb the code around it.
void allocate_in_bss(asm_symbol *symbol, int64_t size, int64_t power) {
  section_info *old = as_run().frags->now_section;
  int old_subsection = as_run().frags->now_subsection;
  subseg_set(find_section(".bss"), 1);
  // Alignment comes before the label, or the label would point at the padding instead of the
  // block.
  if (power > 0) align_current_section(unsigned(power), nullptr, 0, 0);
  // define_label looks the symbol up by name and refuses a defined one, and for a sized common in
  // .bss it would just enlarge it and return. Both states are cleared so that it places a fresh
  // label.
  symbol->section = as_run().frags->undefined_section;
  symbol->is_common = false;
  define_label(symbol->name);
  // A reservation, not bytes: .bss stores no contents, and a large block
  // must not cost memory here.
  if (size > 0) frag_var(frag_state::fill, size, {0}, nullptr);
  // The size is recorded as a constant expression, the same form that copy_symbol_attributes hands
  // on to an equated name.
  symbol->has_size = true;
  symbol->size_expr = expression_value{};
  symbol->size_expr.op = expr_op::constant;
  symbol->size_expr.add_number = size;
  subseg_set(old, old_subsection);
}

asm_symbol *allocate_local_common(int code, asm_symbol *symbol, int64_t size) {
  int64_t power = 0;
  // CODE says where the alignment comes from: 0 derives it from the size, 1 reads an operand as a
  // power, and a larger code reads it as a byte count.
  if (code > 0) {
    power = parse_common_alignment(code - 1 != 0);
    if (power < 0) return nullptr;
  } else {
    // The largest natural alignment that fits the size, up to 8 bytes: size 6 gives power 2, size
    // 1 gives 0, and size 100 gives 3.
    power = size >= 8 ? 3 : size >= 4 ? 2 : size >= 2 ? 1 : 0;
  }
  allocate_in_bss(symbol, size, power);
  return symbol;
}

// Reads «name, size», settles the symbol, and leaves any further operands to EXTRA, which gets
// ARGUMENT unchanged. Returns the finished symbol, or nullptr when the declaration was dropped.
asm_symbol *parse_common(int argument, common_tail_parser extra) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  std::string name = read_name();
  if (name.empty()) {
    as_error("expected symbol name");
    ignore_rest_of_line();
    return nullptr;
  }
  if (*line_cursor == ' ') ++line_cursor;
  // The comma is optional, so «name size» is read as well.
  if (*line_cursor == ',') ++line_cursor;
  expression_value e;
  expr(0, &e);
  if (e.op == expr_op::absent) {
    as_error("missing size expression");
    ignore_rest_of_line();
    return nullptr;
  }
  int64_t size = 0;
  if (e.op == expr_op::constant)
    size = e.add_number;
  else
    as_error("bad or irreducible absolute expression");
  // The size must fit in 32 unsigned bits. This is tested before the symbol is looked up, so an
  // ignored declaration does not create one.
  if (size < 0 || size > int64_t(0xffffffff) || !e.is_unsigned) {
    as_warning("size (%ld) out of range, ignored", long(size));
    ignore_rest_of_line();
    return nullptr;
  }
  asm_symbol *symbol = symbol_find_or_make(name);
  // A symbol that is already common passes, which lets the same block be declared repeatedly;
  // other definitions conflict unless they are volatile.
  if ((symbol_defined(symbol) || symbol->weakrefr) && !symbol->is_common) {
    if (!symbol->volatile_) {
      as_error("symbol `%s' is already defined", name.c_str());
      ignore_rest_of_line();
      return nullptr;
    }
    // A volatile symbol starts over as a new, undefined one; what was
    // assembled before keeps the old.
    symbol = symbol_clone(symbol, true);
    symbol->section = as_run().frags->undefined_section;
    symbol->at_frag = nullptr;
    symbol->value = 0;
    symbol->expr = expression_value{};
    symbol->is_label = false;
    symbol->volatile_ = false;
  }
  // For a common symbol, value holds the size, and 0 means none is known yet. After a declaration
  // of 8, one of 16 warns and carries on with 8.
  if (symbol->is_common && symbol->value != 0 && symbol->value != size) {
    as_warning("size of \"%s\" is already %ld; not changing to %ld", name.c_str(),
               long(symbol->value), long(size));
    size = symbol->value;
  }
  asm_symbol *result = symbol;
  if (extra != nullptr) {
    result = extra(argument, symbol, size);
    // When the tail parser gives up, the end of the statement is not checked here, so the parser
    // must have dealt with the line itself.
    if (result == nullptr) return nullptr;
  } else {
    make_common(symbol, size, 0);
  }
  demand_empty_rest_of_line();
  return result;
}

namespace {

// .xcom: common storage with no alignment operand.
void s_common_symbol(int) { parse_common(0, nullptr); }

// .common.s: outside MRI mode as .xcom.  In MRI mode «name [, align]»
// opens a common block: .space and friends grow it, and labels inside it
// are offsets into it.
void s_mri_common_block(int) {
  if (!as_run().settings->mri_mode) {
    parse_common(0, nullptr);
    return;
  }
  char *&line_cursor = as_run().reader->line_cursor;
  // The statement is cut off with a zero byte so that operand parsing cannot run past its end.
  // Each return from here on goes through mri_comment_end with the saved character first.
  char *stop = find_end_of_statement(line_cursor);
  char saved = *stop;
  *stop = '\0';
  if (*line_cursor == ' ') ++line_cursor;
  asm_symbol *label = as_run().reader->statement_label;
  // A block may be named by a number, which the line's label completes.
  std::string name;
  // read_name is bypassed for a name that starts with a digit. For «lab common 1» the result is
  // "1lab", so blocks numbered 1 under different labels stay distinct.
  if (*line_cursor >= '0' && *line_cursor <= '9')
    while (is_name_char(*line_cursor)) name.push_back(*line_cursor++);
  else
    name = read_name();
  if (name.empty()) {
    as_error("expected symbol name");
    mri_comment_end(stop, saved);
    ignore_rest_of_line();
    return;
  }
  // A number names a block of the line's label («lab common 1»).
  if (label != nullptr && name.find_first_not_of("0123456789") == std::string::npos)
    name += label->name;
  if (*line_cursor == ' ') ++line_cursor;
  int64_t align = 0;
  if (*line_cursor == ',') {
    ++line_cursor;
    align = read_absolute_expression();
  }
  asm_symbol *symbol = symbol_find_or_make(name);
  // Naming an existing common block is allowed and reopens it. Its value is not reset below, so
  // new labels continue at the size reached so far.
  if (symbol_defined(symbol) && !symbol->is_common) {
    as_error("symbol `%s' is already defined", name.c_str());
    mri_comment_end(stop, saved);
    ignore_rest_of_line();
    return;
  }
  convert_mini_symbol(symbol);
  symbol->global = true;
  symbol->is_common = true;
  symbol->section = as_run().frags->undefined_section;
  // A missing or zero alignment leaves the one set by an earlier opening of the block.
  if (align != 0) symbol->common_align = uint64_t(align);
  if (label != nullptr && label != symbol) {
    // The label names the block itself.
    label->section = as_run().frags->expression_section;
    label->at_frag = nullptr;
    label->value = 0;
    label->is_label = false;
    label->expr = expression_value{};
    label->expr.op = expr_op::symbol;
    label->expr.add_symbol = symbol;
  }
  // Up to two type fields («, x») after the alignment are accepted.
  for (int field = 0; field < 2 && *line_cursor == ','; ++field) {
    ++line_cursor;
    while (*line_cursor != '\0' && *line_cursor != ',') ++line_cursor;
  }
  // From here define_label makes each new label an expression on this symbol: when the block has
  // grown to 8, the next label becomes block + 8.
  as_run().frags->open_mri_common = symbol;
  mri_comment_end(stop, saved);
  ignore_rest_of_line();
}

// .lsym name, value: a constant or register value for a new symbol.
void s_local_symbol(int) {
  std::string name;
  if (!read_name_and_comma(&name)) return;
  expression_value e;
  expr(0, &e);
  // The value has to be known now, since it is stored directly in the symbol and no expression is
  // kept for later.
  if (e.op != expr_op::constant && e.op != expr_op::register_) {
    as_error("bad expression");
    ignore_rest_of_line();
    return;
  }
  asm_symbol *s = symbol_find_or_make(name);
  // Stricter than symbol_defined, which does not count a common symbol as defined; here that is
  // refused too.
  if (s->section != as_run().frags->undefined_section || s->is_common) {
    as_error("symbol `%s' is already defined", name.c_str());
    ignore_rest_of_line();
    return;
  }
  s->section = e.op == expr_op::constant ? as_run().frags->absolute_section
                                         : as_run().frags->register_section;
  s->value = e.add_number;
  demand_empty_rest_of_line();
}

// .linkonce [type]: the current section is kept once per link.
void s_link_once(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  uint32_t rule = LINK_ONCE_DISCARD;
  // With no operand the rule stays discard, and an unrecognized type warns and falls back to the
  // same rule.
  if (!is_end_of_statement(*line_cursor)) {
    std::string type = read_name();
    if (strcasecmp(type.c_str(), "discard") == 0)
      rule = LINK_ONCE_DISCARD;
    else if (strcasecmp(type.c_str(), "one_only") == 0)
      rule = LINK_ONCE_ONE_ONLY;
    else if (strcasecmp(type.c_str(), "same_size") == 0)
      rule = LINK_ONCE_SAME_SIZE;
    else if (strcasecmp(type.c_str(), "same_contents") == 0)
      rule = LINK_ONCE_SAME_CONTENTS;
    else
      as_warning("unrecognized .linkonce type `%s'", type.c_str());
  }
  if (as_run().frags->now_section != nullptr && as_run().frags->now_section->vsec != nullptr) {
    // The old duplicate bits are masked out before the new rule goes in, so that the last
    // .linkonce wins instead of two rules being merged. The section's own copy of the flags gets
    // the same change below to stay in step with the object's.
    uint32_t flags =
        (as_run().frags->now_section->vsec->flags & ~uint32_t(LINK_DUPLICATES)) | LINK_ONCE | rule;
    if (!vof_set_section_flags(as_run().frags->now_section->vsec, flags))
      as_error("vof_set_section_flags: %s", vof_error_text(vof_last_error()));
    as_run().frags->now_section->flags =
        (as_run().frags->now_section->flags & ~uint32_t(LINK_DUPLICATES)) | LINK_ONCE | rule;
  }
  demand_empty_rest_of_line();
}

}  // namespace

void s_mri_switch(int) {
  // The operand and the rest of the line are read under the old mode; the new one counts from the
  // next statement. The macro reader holds its own setting, so both are switched together.
  bool on = read_absolute_expression() != 0;
  demand_empty_rest_of_line();
  as_run().settings->mri_mode = on;
  set_macro_mri_syntax(on);
}

// A common symbol stays in the undefined section with is_common set, and value holds its size
// instead of an address. symbol_defined therefore says false for it, and a later real definition
// is still possible.
void make_common(asm_symbol *symbol, int64_t size, int64_t alignment) {
  convert_mini_symbol(symbol);
  symbol->is_common = true;
  symbol->value = size;
  symbol->common_align = uint64_t(alignment);
  symbol->global = true;
  symbol->section = as_run().frags->undefined_section;
}

const pseudo_op_entry standard_pseudo_table[] = {
    {"abort", s_abort_assembly, 0},
    {"p2align", s_align_power_of_two, 0},
    {"p2alignw", s_align_power_of_two, -2},
    {"p2alignl", s_align_power_of_two, -4},
    {"balign", s_align_byte_count, 0},
    {"balignw", s_align_byte_count, -2},
    {"balignl", s_align_byte_count, -4},
    {"ascii", s_stringer, 8},
    {"asciz", s_stringer, 9},
    {"string", s_stringer, 9},
    {"string8", s_stringer, 9},
    {"string16", s_stringer, 17},
    {"string32", s_stringer, 33},
    {"string64", s_stringer, 65},
    {"byte", s_integer_data, 1},
    {"short", s_integer_data, 2},
    {"hword", s_integer_data, 2},
    {"int", s_integer_data, 4},
    {"long", s_integer_data, 4},
    {"quad", s_integer_data, 8},
    {"octa", s_integer_data, 16},
    {"dc", s_integer_data, 2},
    {"dc.a", s_integer_data, 0},
    {"dc.b", s_integer_data, 1},
    {"dc.w", s_integer_data, 2},
    {"dc.l", s_integer_data, 4},
    {"rva", s_image_relative_data, 4},
    {"single", s_float_data, 'f'},
    {"float", s_float_data, 'f'},
    {"double", s_float_data, 'd'},
    {"dc.s", s_float_data, 'f'},
    {"dc.d", s_float_data, 'd'},
    {"dc.x", s_float_data, 'x'},
    {"dcb.s", s_float_space, 'f'},
    {"dcb.d", s_float_space, 'd'},
    {"dcb.x", s_float_space, 'x'},
    {"space", s_reserve_space, 0},
    {"zero", s_reserve_space, 0},
    {"ds", s_reserve_space, 2},
    {"ds.b", s_reserve_space, 1},
    {"ds.w", s_reserve_space, 2},
    {"ds.l", s_reserve_space, 4},
    {"ds.d", s_reserve_space, 8},
    {"ds.s", s_reserve_space, 4},
    {"ds.x", s_reserve_space, 12},
    {"ds.p", s_reserve_space, 12},
    {"dcb", s_reserve_space, 2},
    {"dcb.b", s_reserve_space, 1},
    {"dcb.w", s_reserve_space, 2},
    {"dcb.l", s_reserve_space, 4},
    {"fill", s_fill_pattern, 0},
    {"org", s_set_origin, 0},
    {"sleb128", s_leb128_data, 1},
    {"uleb128", s_leb128_data, 0},
    {"reloc", s_explicit_reloc, 0},
    {"incbin", s_include_binary, 0},
    {"include", s_include_source, 0},
    {"err", s_err_directive, 0},
    {"fail", s_fail_directive, 0},
    {"error", s_error_or_warning, 1},
    {"warning", s_error_or_warning, 0},
    {"print", s_print_text, 0},
    {"end", s_end_of_source, 0},
    {"set", s_assign, 0},
    {"equ", s_assign, 0},
    {"equiv", s_assign, 1},
    {"eqv", s_assign, -1},
    {"weakref", s_weakref, 0},
    {"globl", s_global_symbols, 0},
    {"xdef", s_global_symbols, 0},
    {"bss", s_bss_section, 0},
    {"if", s_if, 22},
    {"ifne", s_if, 22},
    {"ifeq", s_if, 21},
    {"iflt", s_if, 23},
    {"ifle", s_if, 24},
    {"ifge", s_if, 25},
    {"ifgt", s_if, 26},
    {"elseif", s_elseif, 22},
    {"ifdef", s_if_defined, 0},
    {"ifndef", s_if_defined, 1},
    {"ifnotdef", s_if_defined, 1},
    {"ifb", s_if_blank, 1},
    {"ifnb", s_if_blank, 0},
    {"ifc", s_if_text_equal, 0},
    {"ifnc", s_if_text_equal, 1},
    {"ifeqs", s_if_strings_equal, 0},
    {"ifnes", s_if_strings_equal, 1},
    {"else", s_else_branch, 0},
    {"elsec", s_else_branch, 0},
    {"endif", s_end_conditional, 0},
    {"endc", s_end_conditional, 0},
    {"linefile", s_linefile, 0},
    {"appline", s_linefile, 1},
    {"appfile", s_logical_file, 1},
    {"xcom", s_common_symbol, 0},
    {"common.s", s_mri_common_block, 1},
    {"mri", s_mri_switch, 0},
    {".mri", s_mri_switch, 0},
    {"lsym", s_local_symbol, 0},
    {"linkonce", s_link_once, 0},
    {"this_OCRA_requires_the_TOLK_assembler", s_skip_statement, 0},
    {"this_ocra_requires_the_tolk_assembler", s_skip_statement, 0},
    {"debug", s_skip_statement, 0},
    {"extern", s_skip_statement, 0},
    {"format", s_skip_statement, 0},
    {"lflags", s_skip_statement, 0},
    {"name", s_skip_statement, 0},
    {"noformat", s_skip_statement, 0},
    {"spc", s_skip_statement, 0},
    {"xref", s_skip_statement, 0},
    {nullptr, nullptr, 0},
};

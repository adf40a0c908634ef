// Expression trees: construction (constant subtrees fold at once), the
// evaluator that the layout pass runs in five phases, symbol assignment and
// the DATA_SEGMENT state machine.  A result is a plain number, an absolute
// value or an offset into an output section; arithmetic carries that
// section-relativeness through.
#include "ld/script/expressions.h"

#include <strings.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/option_state.h"
#include "ld/script/lexer.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"
#include "vof/dispatch.h"
#include "vof/file.h"
#include "vof/link.h"
#include "vof/section.h"

namespace {

// Shorthand for the shared absolute section. The evaluator compares section pointers with it, so
// "absolute" is a matter of pointer identity and is distinct from a null section, which marks a
// plain number.
vof_section *abs_section() { return vof_abs_section_ptr; }

// Leaves the shared result in its default state, which callers use to say "no value": fold_name
// clears first and then returns early wherever a value isn't available yet.
void clear_result() {
  evaluation_state &E = the_link().expressions->expression_state;
  E.result = expression_result{};
}

// A plain number has a null section. In fold_binary it adopts the section of the other operand, so
// a section offset plus 8 stays an offset into the same section.
void new_number(uint64_t value) {
  evaluation_state &E = the_link().expressions->expression_state;
  E.result = expression_result{};
  E.result.value = value;
  E.result.valid = true;
}

// VALUE is an offset from the start of SECTION, not an address; make_abs or expression_abs_int
// adds the section's vma when the address is wanted.
void new_rel(uint64_t value, vof_section *section) {
  evaluation_state &E = the_link().expressions->expression_state;
  E.result = expression_result{};
  E.result.value = value;
  E.result.section = section;
  E.result.valid = true;
}

void new_abs(uint64_t value) { new_rel(value, abs_section()); }

// Turns an address into an offset from the section being laid out: address 0x1040 in a section at
// vma 0x1000 becomes offset 0x40. The flag it sets tells fold_assignment that the value began as
// an address; ABSOLUTE and NEXT clear it again.
void new_rel_from_abs(uint64_t value) {
  evaluation_state &E = the_link().expressions->expression_state;
  vof_section *section = E.current_section != nullptr ? E.current_section : abs_section();
  E.relative_from_absolute = true;
  new_rel(value - section->vma, section);
}

// Converts the current result to an address: offset 0x40 in a section at vma 0x1000 becomes
// 0x1040. A plain number has no vma to add and keeps its value, but it counts as absolute from
// here on.
void make_abs() {
  evaluation_state &E = the_link().expressions->expression_state;
  if (E.result.section != nullptr) E.result.value += E.result.section->vma;
  E.result.section = abs_section();
}

// Rounds up by division rather than by mask, so ALIGN need not be a power of two: 10 aligned to 6
// gives 12. An alignment of 0 or 1 returns the value unchanged, which also keeps the division away
// from zero.
uint64_t align_n(uint64_t value, uint64_t align) {
  if (align <= 1) return value;
  return (value + align - 1) / align * align;
}

// Returns null before a link hash table exists, as when a script is parsed early, and, with CREATE
// false, null for a name not in the table. Callers have to accept both.
vof_link_hash_entry *lookup_symbol(const char *name, bool create) {
  if (the_link().link_info.hash == nullptr) return nullptr;
  return vof_link_hash_lookup(the_link().link_info.hash, name, create, create, true);
}

// Declared ahead because these and fold_node call one another: each folds its children through
// fold_node, which dispatches back to them.
void fold_binary(expression_tree *tree);
void fold_unary(expression_tree *tree);
void fold_name(expression_tree *tree);
void fold_assignment(expression_tree *tree);

}  // namespace

// ---------------------------------------------------------------- nodes

namespace {

// The position comes from the lexer's current place, so this suits leaf nodes made as their token
// is read. Operator nodes take their first child's position instead, since the lexer has moved on
// by the time they are built.
expression_tree *make_node(node_class kind, int code) {
  auto *node = statement_alloc<expression_tree>();
  node->kind = kind;
  node->code = code;
  node->file = lex_current_file_name();
  node->line = the_link().lexer->script_line_number;
  return node;
}

// Evaluates a freshly built operator node; a valid result replaces it with
// a value node.  A chain such as y + y + ... + y stays one level deeper per
// operator, so its depth is bounded before anything recurses over it.
expression_tree *fold_or_keep(const expression_tree &node) {
  // The trial runs on a stack copy, so arena memory is spent only on the node that is finally
  // kept. Depth is one more than the deepest child: a leaf is 1, a + b is 2, and (a + b) + c is 3.
  evaluation_state &E = the_link().expressions->expression_state;
  expression_tree copy = node;
  copy.depth = 1;
  for (const expression_tree *child : {node.left, node.right, node.third})
    if (child != nullptr && child->depth >= copy.depth) copy.depth = child->depth + 1;
  if (copy.depth > max_expression_depth) report_script_syntax_error("expression nested too deeply");
  // Evaluating with no dot and in the current phase decides what folds. In the first phase names
  // other than CONSTANT have no value, so a tree holding them normally stays a tree, while 4 *
  // 1024 becomes the value node 4096.
  fold_tree_no_dot(&copy);
  if (E.result.valid) return new_int_node(E.result.value);
  auto *kept = statement_alloc<expression_tree>(copy);
  return kept;
}

}  // namespace

expression_tree *new_int_node(uint64_t value) {
  expression_tree *node = make_node(node_class::value, tok::INT);
  node->value = value;
  return node;
}

// Keeps the literal's digits beside its value, because expression_fill needs the written width:
// leading zeros and digits beyond 64 bits can't be recovered from VALUE.
expression_tree *new_bigint_node(uint64_t value, const char *digits) {
  expression_tree *node = new_int_node(value);
  if (digits != nullptr) node->digits = statement_strdup(digits);
  return node;
}

// An offset into an input section. It has no value until that section has an output section, so
// fold_node yields nothing for it in the first phase.
expression_tree *new_section_value_node(vof_section *section, uint64_t offset) {
  expression_tree *node = make_node(node_class::section_value, tok::REL);
  node->section = section;
  node->value = offset;
  return node;
}

// LEFT must not be null, as it supplies the position for messages. The returned node may be a
// value node rather than a binary one, so callers can't rely on its kind.
expression_tree *new_binary_node(int code, expression_tree *left, expression_tree *right) {
  expression_tree node;
  node.kind = node_class::binary;
  node.code = code;
  node.file = left->file;
  node.line = left->line;
  node.left = left;
  node.right = right;
  return fold_or_keep(node);
}

// CONDITION must not be null. With a constant condition and a constant chosen arm the whole node
// folds to that arm's value, whatever the other arm holds.
expression_tree *new_trinary_node(int code, expression_tree *condition, expression_tree *then_part,
                                  expression_tree *else_part) {
  expression_tree node;
  node.kind = node_class::trinary;
  node.code = code;
  node.file = condition->file;
  node.line = condition->line;
  node.left = condition;
  node.right = then_part;
  node.third = else_part;
  return fold_or_keep(node);
}

expression_tree *new_unary_node(int code, expression_tree *child) {
  expression_tree node;
  node.kind = node_class::unary;
  node.code = code;
  node.file = child->file;
  node.line = child->line;
  node.left = child;
  return fold_or_keep(node);
}

// NAME may be null for operators without an operand, such as SIZEOF_HEADERS. It is copied into the
// statement arena before folding, because a node that is kept holds on to the pointer.
expression_tree *new_named_node(int code, const char *name) {
  expression_tree node;
  node.kind = node_class::name;
  node.code = code;
  node.file = lex_current_file_name();
  node.line = the_link().lexer->script_line_number;
  node.name = name != nullptr ? statement_strdup(name) : nullptr;
  return fold_or_keep(node);
}

namespace {
// Built without folding, since evaluating an assignment defines a symbol or moves dot, which must
// wait for the layout passes. SOURCE may be null; the position then comes from the lexer.
expression_tree *assignment_like(node_class kind, const char *destination, expression_tree *source,
                                 bool hidden) {
  auto *node = statement_alloc<expression_tree>();
  node->kind = kind;
  node->code = '=';
  node->file = source != nullptr ? source->file : lex_current_file_name();
  node->line = source != nullptr ? source->line : the_link().lexer->script_line_number;
  node->name = statement_strdup(destination);
  node->left = source;
  node->hidden = hidden;
  return node;
}
}  // namespace

expression_tree *new_assignment_node(const char *destination, expression_tree *source,
                                     bool hidden) {
  return assignment_like(node_class::assignment, destination, source, hidden);
}

// The flag makes fold_assignment define the symbol in the phases up to marking even while its
// value can't be computed, so that references and DEFINED see the name early.
expression_tree *new_defsym_node(const char *destination, expression_tree *source) {
  expression_tree *node = assignment_like(node_class::assignment, destination, source, false);
  node->defsym = true;
  return node;
}

// Starts as a provide node, which takes effect only for a symbol that is wanted but not defined.
// fold_assignment changes its kind to provided once it has defined the symbol.
expression_tree *new_provide_node(const char *destination, expression_tree *source, bool hidden) {
  return assignment_like(node_class::provide, destination, source, hidden);
}

// CHILD must not be null. A missing message becomes an empty string, so the report and append_tree
// can use the name without a test.
expression_tree *new_assert_node(expression_tree *child, const char *message) {
  auto *node = statement_alloc<expression_tree>();
  node->kind = node_class::assert_node;
  node->code = '!';
  node->file = child->file;
  node->line = child->line;
  node->left = child;
  node->name = statement_strdup(message != nullptr ? message : "");
  return node;
}

// ----------------------------------------------------------- evaluation

void fold_node(expression_tree *tree) {
  // Every fold function leaves its answer in this one shared result. Folding a second child
  // overwrites the first child's value, so a caller that needs both has to copy the first.
  evaluation_state &E = the_link().expressions->expression_state;
  if (tree == nullptr) {
    clear_result();
    return;
  }
  switch (tree->kind) {
    case node_class::value:
      // In absolute context a literal counts as an address unless SANE_EXPR is on. Adding 8 to a
      // section offset there mixes two sections, so the sum becomes absolute; with SANE_EXPR the 8
      // is a plain number and the sum stays an offset.
      if (E.current_section == abs_section() && !E.sane_expressions)
        new_abs(tree->value);
      else
        new_number(tree->value);
      E.result.digits = tree->digits;
      break;
    case node_class::section_value:
      if (E.phase == phase_first) {
        clear_result();
      } else {
        // Moves the offset from the input section to the output section that holds it: offset 4 in
        // an input section placed at 0x20 becomes output offset 0x24.
        new_rel(tree->value + tree->section->output_offset, tree->section->output_section);
      }
      break;
    case node_class::assert_node:
      fold_node(tree->left);
      // Only a valid zero in the final phase fails the assertion. Earlier phases work with
      // provisional addresses, and a condition without a value is not reported here.
      if (E.phase == phase_final && E.result.valid && E.result.value == 0)
        ld_report("%X%P: %s\n", tree->name);
      break;
    case node_class::trinary:
      fold_node(tree->left);
      // Only the chosen arm is folded, so symbols named in the other arm are neither entered as
      // references nor reported as undefined. If the condition has no value, neither arm runs and
      // the result stays invalid.
      if (E.result.valid) fold_node(E.result.value != 0 ? tree->right : tree->third);
      break;
    case node_class::binary:
      fold_binary(tree);
      break;
    case node_class::unary:
      fold_unary(tree);
      break;
    case node_class::name:
      fold_name(tree);
      break;
    case node_class::assignment:
    case node_class::provide:
    case node_class::provided:
      fold_assignment(tree);
      break;
    default:
      ld_internal_error("ldexp", __LINE__, "fold_node");
  }
}

namespace {

// Division and remainder are signed; the one quotient that overflows wraps.
int64_t signed_divide(int64_t a, int64_t b, bool remainder) {
  // Division by -1 is handled apart because INT64_MIN / -1, and its remainder, are undefined in
  // C++. Negating as unsigned gives INT64_MIN back, and the remainder is 0. The caller must have
  // ruled out B == 0.
  if (b == -1) return remainder ? 0 : static_cast<int64_t>(0 - static_cast<uint64_t>(a));
  return remainder ? a % b : a / b;
}

// The left child is the default, which fold_binary has already put in the result. The right child
// is read only for its name. With a constant default this runs while the node is being built and
// the answer is folded in, so the command line's segment starts must be known before parsing.
void fold_segment_start(expression_tree *tree) {
  link_run &link = the_link();
  const char *name = tree->right != nullptr ? tree->right->name : nullptr;
  for (segment_start_entry *seg = link.options->segment_starts; seg != nullptr && name != nullptr;
       seg = seg->next) {
    if (seg->name != name) continue;
    // The used flag limits the warning to the first time an entry is matched, as the same
    // expression can be folded in many passes.
    if (!seg->used && link.config.magic_demand_paged && link.config.maxpagesize != 0 &&
        seg->value % link.config.maxpagesize != 0)
      ld_report("%P: warning: address of `%s' isn't multiple of maximum page size\n", name);
    seg->used = true;
    new_rel_from_abs(seg->value);
    return;
  }
  // Not given on the command line: the default, already in the result.
}

void fold_binary(expression_tree *tree) {
  evaluation_state &E = the_link().expressions->expression_state;
  fold_node(tree->left);
  if (!E.result.valid) {
    // The right side is folded even though the answer is already lost, for its side effects:
    // symbols it names are entered as undefined references, and errors in it are reported.
    fold_node(tree->right);
    E.result.valid = false;
    return;
  }
  if (tree->code == tok::SEGMENT_START) {
    fold_segment_start(tree);
    return;
  }
  // A copy, because folding the right child overwrites the shared result.
  expression_result lhs = E.result;
  fold_node(tree->right);
  if (!E.result.valid) return;
  // Brings the operands to common ground. Two different sections make both absolute: offset 0x10
  // in a section at 0x2000 and 0x20 in one at 0x1000 become 0x2010 and 0x1020, which differ by
  // 0xff0. If just the right is a plain number, the result takes the left's section.
  if (lhs.section != E.result.section) {
    if (lhs.section != nullptr && E.result.section != nullptr) {
      make_abs();
      lhs.value += lhs.section->vma;
      lhs.section = abs_section();
    } else if (E.result.section == nullptr) {
      E.result.section = lhs.section;
      // Clearing the left's section records that one operand was a plain number; otherwise the
      // test after the arithmetic would take the two for offsets in the same section.
      lhs.section = nullptr;
    }
  }
  uint64_t l = lhs.value;
  uint64_t r = E.result.value;
  // Cleared by the default case, which sends comparisons, logic and the script functions on to the
  // second switch. The arithmetic operators end at the common section rule below instead.
  bool arithmetic = true;
  switch (tree->code) {
    case '+':
      E.result.value = l + r;
      break;
    case '-':
      E.result.value = l - r;
      break;
    case '*':
      E.result.value = l * r;
      break;
    case '&':
      E.result.value = l & r;
      break;
    case '^':
      E.result.value = l ^ r;
      break;
    case '|':
      E.result.value = l | r;
      break;
    case tok::LSHIFT:
      // Masking the count keeps it below 64, as a wider shift is undefined in C++. A count of 65
      // therefore shifts by 1.
      E.result.value = l << (r & 63);
      break;
    case tok::RSHIFT:
      E.result.value = l >> (r & 63);
      break;
    case '/':
    case '%':
      // Quiet in the mark phase, where sizes may still be provisional: SIZEOF_HEADERS, for one, is
      // 0 there. The result is then 0 and marking goes on; in other phases the division is
      // reported at the divisor's position.
      if (r == 0) {
        if (E.phase != phase_mark)
          ld_report(tree->code == '/' ? "%F%S / by zero\n" : "%F%S %% by zero\n", tree->right);
        E.result.value = 0;
      } else {
        E.result.value = static_cast<uint64_t>(
            signed_divide(static_cast<int64_t>(l), static_cast<int64_t>(r), tree->code == '%'));
      }
      break;
    default:
      arithmetic = false;
      break;
  }
  if (arithmetic) {
    // Operands from the same section give a plain number: offset 0x30 minus offset 0x10 is the
    // distance 0x20, not a place in the section. When one operand was a plain number the sections
    // differ, and the result stays relative.
    if (E.result.section == lhs.section) E.result.section = nullptr;
    return;
  }
  switch (tree->code) {
    // Comparisons are unsigned, so a value written as -1 is the largest of all. Operands now share
    // a section or one is a plain number, so values are compared as they stand, and a number meets
    // an offset without the vma being added.
    case tok::EQ:
      new_number(l == r);
      break;
    case tok::NE:
      new_number(l != r);
      break;
    case '<':
      new_number(l < r);
      break;
    case '>':
      new_number(l > r);
      break;
    case tok::LE:
      new_number(l <= r);
      break;
    case tok::GE:
      new_number(l >= r);
      break;
    case tok::ANDAND:
      // There is no short circuit: both sides were folded above, and an operand without a value
      // has already made the whole expression invalid, even where the other side would settle it.
      new_number(l != 0 && r != 0);
      break;
    case tok::OROR:
      new_number(l != 0 || r != 0);
      break;
    case tok::MAX_K:
      // Unlike the arithmetic operators, MAX, MIN and ALIGN keep the common section when both
      // operands are offsets into it, because the answer is still a place in that section.
      E.result.value = l > r ? l : r;
      break;
    case tok::MIN_K:
      E.result.value = l < r ? l : r;
      break;
    case tok::ALIGN_K:
      E.result.value = align_n(l, r);
      break;
    case tok::DATA_SEGMENT_ALIGN: {
      E.data_segment.relro = 1;
      // The data segment can be placed only outside output sections, where the context is
      // absolute, and only once dot means something. The relro mark above is set regardless.
      if (E.phase == phase_first || E.current_section != abs_section()) {
        E.result.valid = false;
        break;
      }
      uint64_t maxpage = l;
      uint64_t commonpage = r;
      // The masks below need both page sizes to be powers of two. Worked case for the two forms
      // that follow: dot 0x401234, maximum page 0x200000 and common page 0x1000 give 0x600000
      // here.
      E.result.value = align_n(E.dot, maxpage);
      data_segment_state &ds = E.data_segment;
      // When adjusting for relro, the base held in the state is used as it is, and dot plays no
      // part.
      if (ds.phase == segment_relro_adjust) {
        E.result.value = ds.base;
      } else if (ds.phase == segment_adjust) {
        // The adjusted form starts on a common page: (0x401234 + 0xfff) & 0x1ff000 is 0x2000,
        // giving 0x602000. With equal page sizes nothing is added and the next page boundary
        // stands.
        if (commonpage < maxpage)
          E.result.value += (E.dot + commonpage - 1) & (maxpage - commonpage);
      } else {
        // The plain form moves to the next maximum page but keeps dot's offset within it: 0x600000
        // + 0x1234 gives 0x601234, so file offset and address stay congruent modulo the maximum
        // page.
        E.result.value += E.dot & (maxpage - 1);
        // A finished segment just reuses the value. The first sighting records base and page sizes
        // for DATA_SEGMENT_RELRO_END and DATA_SEGMENT_END to build on. In the remaining phases a
        // segment is already open, so another DATA_SEGMENT_ALIGN has no value.
        if (ds.phase == segment_done) {
        } else if (ds.phase == segment_none) {
          ds.phase = segment_align_seen;
          ds.base = E.result.value;
          ds.pagesize = commonpage;
          ds.maxpagesize = maxpage;
          ds.relro_end = 0;
        } else {
          E.result.valid = false;
        }
      }
      break;
    }
    case tok::DATA_SEGMENT_RELRO_END: {
      // Left is the expression, right the offset.
      data_segment_state &ds = E.data_segment;
      // Recorded before the validity test, so the state knows the script has a relro end, and at
      // what offset, even from a phase where no value can be given.
      ds.relro = 2;
      ds.relro_offset = r;
      if (E.phase == phase_first || E.current_section != abs_section()) {
        E.result.valid = false;
      } else if (ds.phase == segment_align_seen || ds.phase == segment_adjust ||
                 ds.phase == segment_relro_adjust || ds.phase == segment_done) {
        // The end is measured on the first sighting and again while adjusting for relro; in the
        // other accepted phases the recorded end is left alone.
        if (ds.phase == segment_align_seen || ds.phase == segment_relro_adjust)
          ds.relro_end = l + r;
        // Rounds the relro end up to a page and moves dot to match. With page size 0x1000,
        // expression 0x603e00 and offset 0x18, the end 0x603e18 becomes 0x604000 and the result is
        // 0x603fe8. The page size recorded by DATA_SEGMENT_ALIGN must be a power of two.
        if (ds.phase == segment_relro_adjust && (ds.relro_end & (ds.pagesize - 1)) != 0) {
          ds.relro_end += ds.pagesize - 1;
          ds.relro_end &= ~(ds.pagesize - 1);
          E.result.value = ds.relro_end - r;
        } else {
          E.result.value = l;
        }
        // Advances last, since the tests above still need the old phase. DATA_SEGMENT_END accepts
        // either state, so the relro marker is optional in a script.
        if (ds.phase == segment_align_seen) ds.phase = segment_relro_seen;
      } else {
        E.result.valid = false;
      }
      break;
    }
    default:
      ld_internal_error("ldexp", __LINE__, "fold_binary");
  }
}

void fold_unary(expression_tree *tree) {
  evaluation_state &E = the_link().expressions->expression_state;
  fold_node(tree->left);
  if (!E.result.valid) return;
  // The first three operators leave the operand's section in place, so on a relative value they
  // work on the offset and not on the address.
  switch (tree->code) {
    case '!':
      E.result.value = E.result.value == 0;
      break;
    case '-':
      E.result.value = 0 - E.result.value;
      break;
    case '~':
      E.result.value = ~E.result.value;
      break;
    case tok::ABSOLUTE:
      make_abs();
      // The script asked for an address, so fold_assignment must not tie the symbol to a section
      // in the final phase; clearing the flag prevents that.
      E.relative_from_absolute = false;
      break;
    case tok::LOG2CEIL: {
      uint64_t value = E.result.value;
      // Smallest N with 2^N at least the value: 0 and 1 give 0, 4096 gives 12 and 4097 gives 13.
      // The bound on N is tested first, as a shift by 64 would be undefined; values above 2^63
      // give 64.
      unsigned n = 0;
      while (n < 64 && (uint64_t{1} << n) < value) ++n;
      new_number(n);
      break;
    }
    case tok::ALIGN_K:
      // One operand aligns dot itself. Dot is an address, so the rounding is done on the address
      // and then turned into an offset: in a section at 0x1004 with dot at 0x1006, ALIGN(8) is
      // 0x1008, offset 4. In the first phase dot is not known.
      if (E.phase != phase_first)
        new_rel_from_abs(align_n(E.dot, E.result.value));
      else
        E.result.valid = false;
      break;
    case tok::NEXT:
      if (E.phase != phase_first) {
        // The same rounding of dot as ALIGN, but the answer stays an absolute address. make_abs
        // comes first because it adds the operand's vma, which must not be added to the rounded
        // result.
        make_abs();
        E.relative_from_absolute = false;
        E.result.value = align_n(E.dot, E.result.value);
      } else {
        E.result.valid = false;
      }
      break;
    case tok::DATA_SEGMENT_END: {
      data_segment_state &ds = E.data_segment;
      // Passes its operand through and, on the first sighting in an open segment, records it as
      // the segment's end. Later phases leave the recorded end alone; without an earlier
      // DATA_SEGMENT_ALIGN there is no value.
      if (E.phase == phase_first || E.current_section != abs_section()) {
        E.result.valid = false;
      } else if (ds.phase == segment_align_seen || ds.phase == segment_relro_seen) {
        ds.phase = segment_end_seen;
        ds.end = E.result.value;
      } else if (ds.phase == segment_done || ds.phase == segment_adjust ||
                 ds.phase == segment_relro_adjust) {
      } else {
        E.result.valid = false;
      }
      break;
    }
    default:
      ld_internal_error("ldexp", __LINE__, "fold_unary");
  }
}

// The output section statement a SIZEOF, ADDR... names; fatal in the final
// phase when there is none.
output_section_statement *section_operand(expression_tree *tree) {
  evaluation_state &E = the_link().expressions->expression_state;
  // The lookup doesn't create the section, so merely naming one in SIZEOF adds nothing to the
  // output. Before the final phase a missing section gives null: SIZEOF and ALIGNOF then yield 0,
  // ADDR and LOADADDR no value.
  output_section_statement *os = output_section_get(tree->name, 0, false);
  if (os == nullptr && E.phase == phase_final)
    ld_report("%F%S: undefined section `%s' referenced in expression\n", tree, tree->name);
  return os;
}

void fold_symbol_name(expression_tree *tree) {
  link_run &link = the_link();
  evaluator_state &expressions = *link.expressions;
  evaluation_state &E = expressions.expression_state;
  const char *name = tree->name;
  // Detects a symbol used in its own assignment. Clearing assign_name tells fold_assignment not to
  // define it before the final phase. With x = 1; x = x + 1; at absolute level, the first line has
  // set x in this pass, so the name stays and x becomes 2.
  if (E.assign_name != nullptr && std::strcmp(E.assign_name, name) == 0) {
    // Self-assignment only works for absolute symbols a script defined in
    // this very pass.
    vof_link_hash_entry *h = lookup_symbol(name, false);
    definedness_entry *def = definedness_lookup(name, false);
    if (!(h != nullptr && (h->type == link_hash_defined || h->type == link_hash_defweak) &&
          h->u.def.section == abs_section() && def != nullptr &&
          def->iteration == expressions.definedness_iteration))
      E.assign_name = nullptr;
  }
  // Dot is held as an address but read as an offset into the current section, or as absolute
  // outside one.
  if (std::strcmp(name, ".") == 0) {
    new_rel_from_abs(E.dot);
    return;
  }
  if (link.link_info.hash == nullptr) {
    // Nothing is linked yet: no symbol can be defined.
    if (E.phase == phase_final || (E.phase != phase_mark && E.assigning_to_dot))
      ld_report("%F%S: undefined symbol `%s' referenced in expression\n", tree, name);
    return;
  }
  // Unlike DEFINED, a plain mention creates the table entry if it is missing, so the symbol counts
  // as referenced by the script.
  vof_link_hash_entry *h = vof_link_hash_lookup_wrapped(link.link_info.output_file, &link.link_info,
                                                        name, true, true, true);
  if (h == nullptr) ld_report("%P%F: vof_link_hash_lookup failed: %E\n");
  if (h->type == link_hash_defined || h->type == link_hash_defweak) {
    vof_section *section = h->u.def.section;
    vof_section *output = section->output_section;
    // A symbol whose input section has no output section yet is usable only for marking, relative
    // to the input section itself. In later phases there is no address to give.
    if (output == nullptr) {
      if (E.phase == phase_mark)
        new_rel(h->u.def.value, section);
      else
        ld_report("%X%S: unresolvable symbol `%s' referenced in expression\n", tree, name);
    } else if (output == abs_section() &&
               (E.current_section != abs_section() || E.sane_expressions)) {
      // An absolute symbol used inside an output section, or anywhere under SANE_EXPR, acts as a
      // plain number, so combining it with an offset leaves the offset relative.
      new_number(h->u.def.value + section->output_offset);
    } else {
      new_rel(h->u.def.value + section->output_offset, output);
    }
  } else if (E.phase == phase_final || (E.phase != phase_mark && E.assigning_to_dot)) {
    ld_report("%F%S: undefined symbol `%s' referenced in expression\n", tree, name);
  } else if (h->type == link_hash_new) {
    // Makes the mention a real undefined reference. The list's tail also has a null next pointer,
    // so the tail test is what keeps an entry already at the end from being appended twice. The
    // result stays invalid.
    h->type = link_hash_undefined;
    h->u.undef.file = nullptr;
    if (h->next == nullptr && link.link_info.hash->undefined_tail != h)
      vof_link_append_undefined(link.link_info.hash, h);
  }
}

void fold_name(expression_tree *tree) {
  link_run &link = the_link();
  evaluation_state &E = link.expressions->expression_state;
  // Starting from no value lets the cases below simply break when they can't answer, as for an
  // unknown memory region or a section without an address.
  clear_result();
  // CONSTANT depends on the configuration alone, so it has a value even while parsing and
  // new_named_node turns it into a value node at once. The page sizes must therefore be set before
  // scripts are read.
  if (E.phase == phase_first && tree->code != tok::CONSTANT) return;
  switch (tree->code) {
    case tok::NAME:
      fold_symbol_name(tree);
      break;
    case tok::SIZEOF_HEADERS: {
      uint64_t size = 0;
      // The mark phase uses 0, since which headers are needed isn't settled before sections are
      // chosen.
      if (E.phase != phase_mark && link.link_info.output_file != nullptr)
        size =
            static_cast<uint64_t>(vof_sizeof_headers(link.link_info.output_file, &link.link_info));
      new_number(size);
      break;
    }
    case tok::DEFINED: {
      vof_link_hash_entry *h = nullptr;
      if (link.link_info.hash != nullptr)
        h = vof_link_hash_lookup_wrapped(link.link_info.output_file, &link.link_info, tree->name,
                                         false, false, true);
      definedness_entry *def = definedness_lookup(tree->name, false);
      // A definition left by a script in an earlier pass doesn't count. Otherwise x = DEFINED(x) ?
      // x : 5; would see its own result on the next pass and switch arms. A definition from an
      // object counts in all passes, as does one the script has already made in this pass.
      new_number(h != nullptr &&
                 (h->type == link_hash_defined || h->type == link_hash_defweak ||
                  h->type == link_hash_common) &&
                 (def == nullptr || def->by_object ||
                  def->iteration == link.expressions->definedness_iteration));
      break;
    }
    case tok::SIZEOF:
    case tok::ALIGNOF: {
      output_section_statement *os = section_operand(tree);
      if (os == nullptr || os->section == nullptr) {
        // A section that exists only as a statement, with nothing placed in it, has size and
        // alignment 0 rather than no value.
        new_number(0);
      } else if (tree->code == tok::SIZEOF) {
        unsigned opb = link.link_info.output_file != nullptr
                           ? vof_octets_per_byte(link.link_info.output_file)
                           : 1;
        // The size is kept in octets while scripts count target bytes, so it is divided; the test
        // for zero guards the division.
        new_number(os->section->size / (opb != 0 ? opb : 1));
      } else {
        // Alignment is stored as a power of two: 4 stands for 16. A power of 64 or more can't be
        // shifted into the value and yields 0.
        new_number(os->section->alignment_power < 64 ? uint64_t{1} << os->section->alignment_power
                                                     : 0);
      }
      break;
    }
    case tok::ADDR: {
      output_section_statement *os = section_operand(tree);
      // Offset 0 into the section, so the result follows the section's vma. Until the address has
      // been assigned in this layout there is no value.
      if (os != nullptr && os->processed_vma && os->section != nullptr) new_rel(0, os->section);
      break;
    }
    case tok::LOADADDR: {
      output_section_statement *os = section_operand(tree);
      if (os != nullptr && os->processed_lma && os->section != nullptr) {
        // An explicit load address expression is evaluated afresh and made absolute, as a load
        // address isn't an offset into the current section. Without one the section's stored lma
        // is used.
        if (os->load_address == nullptr) {
          new_abs(os->section->lma);
        } else {
          fold_node(os->load_address);
          if (E.result.valid) make_abs();
        }
      }
      break;
    }
    case tok::ORIGIN:
    case tok::LENGTH: {
      memory_region *region = memory_region_get(tree->name, false);
      if (region == nullptr) break;
      // An origin is an address and becomes relative to the current section; a length is a plain
      // number.
      if (tree->code == tok::ORIGIN)
        new_rel_from_abs(region->origin);
      else
        new_number(region->length);
      break;
    }
    case tok::CONSTANT:
      if (std::strcmp(tree->name, "MAXPAGESIZE") == 0)
        new_number(link.config.maxpagesize);
      else if (std::strcmp(tree->name, "COMMONPAGESIZE") == 0)
        new_number(link.config.commonpagesize);
      else
        ld_report("%F%S: unknown constant `%s' referenced in expression\n", tree, tree->name);
      break;
    default:
      ld_internal_error("ldexp", __LINE__, "fold_name");
  }
}

// This and the matchers that follow recognise the few assignments to dot that leave an empty
// section empty. fold_dot_assignment uses them to decide whether a section must be kept.
bool is_value(const expression_tree *tree, uint64_t value) {
  return tree != nullptr && tree->kind == node_class::value && tree->value == value;
}

bool is_dot(const expression_tree *tree) {
  return tree != nullptr && tree->kind == node_class::name && tree->code == tok::NAME &&
         std::strcmp(tree->name, ".") == 0;
}

// A symbol a script set to the absolute value VALUE in this pass.
bool is_script_symbol_value(const expression_tree *tree, uint64_t value) {
  if (tree == nullptr || tree->kind != node_class::name || tree->code != tok::NAME) return false;
  definedness_entry *def = definedness_lookup(tree->name, false);
  if (def == nullptr || !def->by_script ||
      def->iteration != the_link().expressions->definedness_iteration)
    return false;
  vof_link_hash_entry *h = lookup_symbol(tree->name, false);
  return h != nullptr && h->type == link_hash_defined && h->u.def.section == abs_section() &&
         h->u.def.value == value;
}

// Matches . + 0, where the zero may also be a symbol the script set to 0 in this pass. TREE must
// not be null.
bool is_dot_plus_0(const expression_tree *tree) {
  return tree->kind == node_class::binary && tree->code == '+' && is_dot(tree->left) &&
         (is_value(tree->right, 0) || is_script_symbol_value(tree->right, 0));
}

// Matches ALIGN(. != 0 ? N : 1), with any N. In an empty section dot is 0, the alignment is 1 and
// nothing is added, so the padding alone gives no reason to keep the section.
bool is_align_conditional(const expression_tree *tree) {
  if (tree->kind != node_class::unary || tree->code != tok::ALIGN_K) return false;
  const expression_tree *t = tree->left;
  if (t == nullptr || t->kind != node_class::trinary) return false;
  const expression_tree *c = t->left;
  return c != nullptr && c->kind == node_class::binary && c->code == tok::NE && is_dot(c->left) &&
         is_value(c->right, 0) && is_value(t->third, 1);
}

void fold_dot_assignment(expression_tree *tree) {
  evaluation_state &E = the_link().expressions->expression_state;
  if (tree->kind != node_class::assignment)
    ld_report("%F%S can not PROVIDE assignment to location counter\n", tree);
  // Addresses don't exist in the first phase, so the right side isn't even folded.
  if (E.phase == phase_first) {
    clear_result();
    return;
  }
  // While this is set, an undefined symbol is an error in all phases but marking, because a guess
  // at dot would misplace whatever follows. It is cleared at once so later expressions aren't held
  // to that.
  E.assigning_to_dot = true;
  fold_node(tree->left);
  E.assigning_to_dot = false;
  vof_section *section = E.current_section != nullptr ? E.current_section : abs_section();
  // An assignment to dot inside an output section can give it contents, so the section gets KEEP.
  // Exempt are the forms matched above when they come to 0, such as . = 0 and . = ALIGN(. != 0 ? 8
  // : 1).
  if (E.phase == phase_mark && section != abs_section() && section != vof_und_section_ptr) {
    const expression_tree *src = tree->left;
    bool zero_form = E.result.valid && E.result.value == 0 && src != nullptr &&
                     (is_value(src, 0) || is_script_symbol_value(src, 0) || is_dot_plus_0(src) ||
                      is_align_conditional(src));
    if (!zero_form) section->flags |= KEEP;
  }
  // A missing value is normal while marking and passes quietly; dot then stays where it was.
  if (!E.result.valid || section == vof_und_section_ptr) {
    if (E.phase != phase_mark) ld_report("%F%S invalid assignment to location counter\n", tree);
    return;
  }
  if (E.dot_pointer == nullptr) {
    ld_report("%F%S assignment to location counter invalid outside of SECTIONS\n", tree);
    return;
  }
  // Within an output section dot moves only in the phases up to allocating. Later phases still
  // evaluate the assignment, but just those in absolute context change dot. The comparison relies
  // on the phases being numbered in the order they run.
  if (E.phase <= phase_allocating || section == abs_section()) {
    uint64_t next =
        E.result.value + (E.result.section != nullptr ? E.result.section->vma : section->vma);
    // A plain number counts from the section's start: . = 0x100 in a section at 0x1000 means
    // 0x1100. Moving below the current dot would overlap contents already placed, so it is refused
    // there; outside sections dot may go back.
    if (next < E.dot && section != abs_section()) {
      ld_report("%F%S cannot move location counter backwards (from %V to %V)\n", tree, E.dot, next);
      return;
    }
    // Both copies are updated: the evaluator's for the rest of this expression, and the caller's,
    // through dot_pointer, for the statements after it.
    E.dot = next;
    *E.dot_pointer = next;
  }
}

// Lets an alias such as a = b take b's symbol type, and likewise a = c ? b : d for the arm chosen.
// Other expressions have no single source symbol. Folding the condition overwrites the shared
// result, so the caller has to save it.
void copy_type_from(vof_link_hash_entry *h, const expression_tree *source) {
  evaluator_state &expressions = *the_link().expressions;
  evaluation_state &E = expressions.expression_state;
  if (source == nullptr) return;
  if (source->kind == node_class::name && source->code == tok::NAME) {
    expressions.expression_hooks.copy_source_symbol_type(h, source->name);
  } else if (source->kind == node_class::trinary) {
    fold_node(source->left);
    if (!E.result.valid) return;
    const expression_tree *chosen = E.result.value != 0 ? source->right : source->third;
    if (chosen != nullptr && chosen->kind == node_class::name && chosen->code == tok::NAME)
      expressions.expression_hooks.copy_source_symbol_type(h, chosen->name);
  }
}

void fold_assignment(expression_tree *tree) {
  evaluator_state &expressions = *the_link().expressions;
  evaluation_state &E = expressions.expression_state;
  const char *name = tree->name;
  if (std::strcmp(name, ".") == 0) {
    fold_dot_assignment(tree);
    return;
  }
  vof_link_hash_entry *h = nullptr;
  // A provide takes effect only for a symbol already in the table without a real definition, or
  // one the linker itself defined. Looking up without creating keeps an unreferenced name out of
  // the table.
  if (tree->kind == node_class::provide) {
    h = lookup_symbol(name, false);
    if (h == nullptr || !(h->type == link_hash_new || h->type == link_hash_undefined ||
                          h->type == link_hash_undefweak || h->linker_defined)) {
      clear_result();
      return;
    }
  }
  // fold_symbol_name watches this name and clears it on a self-reference that can't be trusted
  // yet, so it must be set before the source is folded.
  E.assign_name = name;
  fold_node(tree->left);
  // Before the final phase both a value and an untouched assign_name are needed; in the final
  // phase the value alone is enough. A --defsym symbol is defined up to the mark phase even
  // without a value.
  bool define = (E.result.valid && (E.phase == phase_final || E.assign_name != nullptr)) ||
                (E.phase <= phase_mark && tree->kind == node_class::assignment && tree->defsym);
  if (!define || the_link().link_info.hash == nullptr) {
    if (E.phase == phase_final) {
      // An entry still marked new is turned into an ordinary undefined symbol in the last phase,
      // so it doesn't leave evaluation with a type that says nothing has been seen.
      vof_link_hash_entry *entry = lookup_symbol(name, false);
      if (entry != nullptr && entry->type == link_hash_new) entry->type = link_hash_undefined;
    }
    E.assign_name = nullptr;
    return;
  }
  if (h == nullptr) {
    h = vof_link_hash_lookup(the_link().link_info.hash, name, true, false, true);
    if (h == nullptr) ld_report("%P%F:%s: hash creation failed\n", name);
  }
  // A plain number assigned inside an output section is an offset there: x = 0x10 marks the place
  // 0x10 into the section. With no current section it becomes absolute further down.
  if (E.result.section == nullptr) E.result.section = E.current_section;
  definedness_entry *def = definedness_lookup(name, true);
  // Must come before the type is overwritten below, and counts only until the script first defines
  // the symbol. After that the type reflects the script's own work and no longer proves that an
  // object defined it.
  if (!def->by_script &&
      (h->type == link_hash_defined || h->type == link_hash_defweak || h->type == link_hash_common))
    def->by_object = true;
  def->by_script = true;
  def->iteration = expressions.definedness_iteration;
  def->final_section = abs_section();
  // An address that came from dot or a similar source but ended up absolute gets a section from
  // the hook. The symbol itself is left absolute here; expression_finish_symbols moves it later.
  if (E.phase == phase_final && E.relative_from_absolute && E.result.section == abs_section())
    def->final_section = expressions.expression_hooks.section_for_assignment();
  h->type = link_hash_defined;
  h->linker_defined = 0;
  h->u.def.value = E.result.value;
  h->u.def.section = E.result.section != nullptr ? E.result.section : abs_section();
  // The symbol is now defined, so the provide test above would reject it in the next phase. As a
  // provided node it skips that test and is updated with each new layout.
  if (tree->kind == node_class::provide) tree->kind = node_class::provided;
  // copy_type_from may fold a condition and replace the shared result, yet the assigned value must
  // remain as this tree's result.
  expression_result kept = E.result;
  copy_type_from(h, tree->left);
  E.result = kept;
  E.assign_name = nullptr;
}

vof_section *default_section_for_assignment() { return vof_abs_section_ptr; }

// Does nothing without a hash table or an output file, or when the source symbol isn't known. It
// doesn't create the source, so copying a type adds no reference.
void default_copy_source_symbol_type(vof_link_hash_entry *assigned, const char *source) {
  link_run &link = the_link();
  if (link.link_info.hash == nullptr || link.link_info.output_file == nullptr) return;
  vof_link_hash_entry *h = vof_link_hash_lookup(link.link_info.hash, source, false, false, true);
  if (h != nullptr) vof_copy_link_symbol_type(link.link_info.output_file, assigned, h);
}

}  // namespace

// Both hooks start with working defaults, so the evaluator calls them without a null test.
expression_layout_hooks::expression_layout_hooks()
    : section_for_assignment(default_section_for_assignment),
      copy_source_symbol_type(default_copy_source_symbol_type) {}

// Entry point for expressions that may read or move dot. DOT may be null, which makes assignments
// to dot an error after the mark phase. The previous context isn't restored, so this must not be
// called from within a running evaluation.
void fold_tree(expression_tree *tree, vof_section *current_section, uint64_t *dot) {
  evaluation_state &E = the_link().expressions->expression_state;
  E.relative_from_absolute = false;
  E.dot = dot != nullptr ? *dot : 0;
  E.dot_pointer = dot;
  E.current_section = current_section;
  fold_node(tree);
}

// Absolute context with dot at 0 and no way to move it, for options, sizes and trial folding. It
// replaces the shared context just as fold_tree does.
void fold_tree_no_dot(expression_tree *tree) {
  evaluation_state &E = the_link().expressions->expression_state;
  E.dot = 0;
  E.dot_pointer = nullptr;
  E.current_section = vof_abs_section_ptr;
  fold_node(tree);
}

// Returns the raw value, so an offset comes back without its section's vma; expression_abs_int is
// the variant that adds it. A null DESCRIPTION suppresses the message, and the default is returned
// either way.
uint64_t expression_vma(expression_tree *tree, uint64_t default_value, const char *description) {
  evaluation_state &E = the_link().expressions->expression_state;
  if (tree == nullptr) return default_value;
  fold_tree_no_dot(tree);
  if (E.result.valid) return E.result.value;
  if (description != nullptr && E.phase != phase_mark)
    ld_report("%F%S: nonconstant expression for %s\n", tree, description);
  return default_value;
}

// Widening through int64_t keeps a negative default intact: -1 becomes all ones in 64 bits and
// converts back to -1.
int expression_int(expression_tree *tree, int default_value, const char *description) {
  return static_cast<int>(expression_vma(
      tree, static_cast<uint64_t>(static_cast<int64_t>(default_value)), description));
}

uint64_t expression_abs_int(expression_tree *tree, uint64_t default_value,
                            const char *description) {
  evaluation_state &E = the_link().expressions->expression_state;
  if (tree == nullptr) return default_value;
  fold_tree_no_dot(tree);
  if (E.result.valid) {
    uint64_t value = E.result.value;
    // Unlike expression_vma, this returns an address: offset 0x40 in a section at 0x1000 gives
    // 0x1040. A plain number is returned as it is.
    if (E.result.section != nullptr) value += E.result.section->vma;
    return value;
  }
  if (description != nullptr && E.phase != phase_mark)
    ld_report("%F%S: nonconstant expression for %s\n", tree, description);
  return default_value;
}

// A literal written in hex gives a pattern as wide as its digits, of any length; any other value
// gives four bytes. The returned pattern lives in the statement arena, except that a null or
// valueless TREE returns DEFAULT_FILL itself.
fill_pattern *expression_fill(expression_tree *tree, fill_pattern *default_fill,
                              const char *description) {
  evaluation_state &E = the_link().expressions->expression_state;
  if (tree == nullptr) return default_fill;
  fold_tree_no_dot(tree);
  if (!E.result.valid) {
    if (description != nullptr && E.phase != phase_mark)
      ld_report("%F%S: nonconstant expression for %s\n", tree, description);
    return default_fill;
  }
  auto *fill = statement_alloc<fill_pattern>();
  auto hex = [](char c) -> uint8_t {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
    return 0;
  };
  const char *digits = E.result.digits;
  size_t n = digits != nullptr ? std::strlen(digits) : 0;
  if (n > 0) {
    // Two digits make a byte, rounded up. With an odd count the first digit stands alone, so the
    // digits 123 give the bytes 01 23, and the rest pair up evenly.
    size_t size = (n + 1) / 2;
    uint8_t *bytes = link_statement_arena().bytes(size);
    size_t d = 0;
    for (size_t i = 0; i < size; ++i) {
      if (i == 0 && n % 2 == 1) {
        bytes[i] = hex(digits[d++]);
      } else {
        bytes[i] = static_cast<uint8_t>(hex(digits[d]) << 4 | hex(digits[d + 1]));
        d += 2;
      }
    }
    fill->size = size;
    fill->data = bytes;
  } else {
    uint8_t *bytes = link_statement_arena().bytes(4);
    // Only the low 32 bits are used, most significant byte first whatever the target's byte order:
    // the value 0x90 fills with 00 00 00 90.
    uint32_t v = static_cast<uint32_t>(E.result.value);
    bytes[0] = static_cast<uint8_t>(v >> 24);
    bytes[1] = static_cast<uint8_t>(v >> 16);
    bytes[2] = static_cast<uint8_t>(v >> 8);
    bytes[3] = static_cast<uint8_t>(v);
    fill->size = 4;
    fill->data = bytes;
  }
  return fill;
}

// Records who defined a symbol and in which pass. The table is made on the first creating call, so
// a lookup without CREATE must cope with its absence. Returned pointers survive later insertions,
// as an unordered_map doesn't move its elements, but not expression_finish.
definedness_entry *definedness_lookup(const char *name, bool create) {
  evaluator_state &expressions = *the_link().expressions;
  if (expressions.definedness_table == nullptr) {
    if (!create) return nullptr;
    expressions.definedness_table =
        std::make_unique<std::unordered_map<std::string, definedness_entry>>(13);
  }
  auto it = expressions.definedness_table->find(name);
  if (it != expressions.definedness_table->end()) return &it->second;
  if (!create) return nullptr;
  auto [slot, inserted] = expressions.definedness_table->try_emplace(name);
  (void)inserted;
  // The entry's name points at the map's own key, which lives exactly as long as the entry, so the
  // caller's string needn't outlast the call.
  slot->second.name = slot->first.c_str();
  return &slot->second;
}

// ------------------------------------------------------------- printing

namespace {

struct token_text {
  int code;
  const char *text;
};

// Spellings for codes that aren't a single character. Operators such as + are their own code and
// are handled by expression_token_text after this table fails to match.
constexpr token_text token_texts[] = {
    {tok::INT, "int"},
    {tok::NAME, "NAME"},
    {tok::PLUSEQ, "+="},
    {tok::MINUSEQ, "-="},
    {tok::MULTEQ, "*="},
    {tok::DIVEQ, "/="},
    {tok::LSHIFTEQ, "<<="},
    {tok::RSHIFTEQ, ">>="},
    {tok::ANDEQ, "&="},
    {tok::OREQ, "|="},
    {tok::OROR, "||"},
    {tok::ANDAND, "&&"},
    {tok::EQ, "=="},
    {tok::NE, "!="},
    {tok::LE, "<="},
    {tok::GE, ">="},
    {tok::LSHIFT, "<<"},
    {tok::RSHIFT, ">>"},
    {tok::REL, "relocatable"},
    {tok::ALIGN_K, "ALIGN"},
    {tok::MAX_K, "MAX"},
    {tok::MIN_K, "MIN"},
    {tok::ASSERT_K, "ASSERT"},
    {tok::TARGET_K, "TARGET"},
    {tok::LOG2CEIL, "LOG2CEIL"},
    {tok::BLOCK, "BLOCK"},
    {tok::QUAD, "QUAD"},
    {tok::SQUAD, "SQUAD"},
    {tok::LONG, "LONG"},
    {tok::SHORT, "SHORT"},
    {tok::BYTE, "BYTE"},
    {tok::SECTIONS, "SECTIONS"},
    {tok::SIZEOF_HEADERS, "SIZEOF_HEADERS"},
    {tok::MEMORY, "MEMORY"},
    {tok::DEFINED, "DEFINED"},
    {tok::SEARCH_DIR, "SEARCH_DIR"},
    {tok::MAP, "MAP"},
    {tok::ENTRY, "ENTRY"},
    {tok::NEXT, "NEXT"},
    {tok::ALIGNOF, "ALIGNOF"},
    {tok::SIZEOF, "SIZEOF"},
    {tok::ADDR, "ADDR"},
    {tok::LOADADDR, "LOADADDR"},
    {tok::CONSTANT, "CONSTANT"},
    {tok::ABSOLUTE, "ABSOLUTE"},
    {tok::DATA_SEGMENT_ALIGN, "DATA_SEGMENT_ALIGN"},
    {tok::DATA_SEGMENT_RELRO_END, "DATA_SEGMENT_RELRO_END"},
    {tok::DATA_SEGMENT_END, "DATA_SEGMENT_END"},
    {tok::ORIGIN, "ORIGIN"},
    {tok::LENGTH, "LENGTH"},
    {tok::SEGMENT_START, "SEGMENT_START"},
};
// Catches an entry added or dropped by accident; the number has to be changed together with the
// table.
static_assert(sizeof token_texts / sizeof token_texts[0] == 51);

std::string hex(uint64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(value));
  return buffer;
}

// Copies the text into a string at once, because expression_token_text may return a buffer that
// its next call overwrites.
std::string token_string(int code, bool spaced) {
  std::string text = expression_token_text(code);
  return spaced ? " " + text + " " : text;
}

// Writes the tree back in script form, with binary operators in brackets so precedence needn't be
// worked out: 0x10 + SIZEOF(.text) prints as (0x10 + SIZEOF (.text)). The depth limit on operator
// nodes bounds the recursion.
void append_tree(std::string &out, const expression_tree *tree) {
  if (tree == nullptr) {
    out += "NULL TREE\n";
    return;
  }
  switch (tree->kind) {
    case node_class::value:
      out += "0x" + hex(tree->value);
      break;
    case node_class::section_value:
      if (tree->section != nullptr && tree->section->owner != nullptr) {
        // As %B prints a file: an archive member as archive(member).
        const vof *owner = tree->section->owner;
        const char *name = owner->file_name != nullptr ? owner->file_name : "";
        if (owner->containing_archive != nullptr && owner->containing_archive->file_name != nullptr)
          out += std::string(owner->containing_archive->file_name) + "(" + name + ")";
        else
          out += name;
        out += ":";
      }
      out += tree->section != nullptr && tree->section->name != nullptr ? tree->section->name : "";
      out += "+0x" + hex(tree->value);
      break;
    case node_class::assignment:
      out += tree->name;
      out += token_string('=', true);
      append_tree(out, tree->left);
      break;
    case node_class::provide:
    case node_class::provided:
      out += "PROVIDE (";
      out += tree->name;
      out += ", ";
      append_tree(out, tree->left);
      out += ")";
      break;
    case node_class::binary:
      switch (tree->code) {
        case tok::ALIGN_K:
        case tok::DATA_SEGMENT_ALIGN:
        case tok::DATA_SEGMENT_RELRO_END:
        case tok::MAX_K:
        case tok::MIN_K:
          out += token_string(tree->code, false) + " (";
          append_tree(out, tree->left);
          out += ", ";
          append_tree(out, tree->right);
          out += ")";
          break;
        // The children are printed in reverse, because the node keeps the default on the left and
        // the segment's name on the right, while the script syntax puts the name first.
        case tok::SEGMENT_START:
          out += token_string(tree->code, false) + " (\"";
          out += tree->right != nullptr && tree->right->name != nullptr ? tree->right->name : "";
          out += "\", ";
          append_tree(out, tree->left);
          out += ")";
          break;
        default:
          out += "(";
          append_tree(out, tree->left);
          out += token_string(tree->code, true);
          append_tree(out, tree->right);
          out += ")";
          break;
      }
      break;
    case node_class::trinary:
      append_tree(out, tree->left);
      out += "?";
      append_tree(out, tree->right);
      out += ":";
      append_tree(out, tree->third);
      break;
    case node_class::unary:
      out += token_string(tree->code, false);
      if (tree->left != nullptr) {
        out += " (";
        append_tree(out, tree->left);
        out += ")";
      }
      break;
    case node_class::assert_node:
      out += "ASSERT (";
      append_tree(out, tree->left);
      out += ", ";
      out += tree->name;
      out += ")";
      break;
    case node_class::name:
      if (tree->code == tok::NAME) {
        out += tree->name;
      } else {
        out += token_string(tree->code, false);
        if (tree->name != nullptr) {
          out += " (";
          out += tree->name;
          out += ")";
        }
      }
      break;
  }
}

}  // namespace

const char *expression_token_text(int code) {
  for (const token_text &t : token_texts)
    if (t.code == code) return t.text;
  // Codes missing from the table share one buffer per thread, so the returned text is good only
  // until the next such call. Codes up to 126 print as the character itself, higher ones as a
  // number.
  thread_local char buffer[24];
  if (code <= 126)
    std::snprintf(buffer, sizeof buffer, "%c", code);
  else
    std::snprintf(buffer, sizeof buffer, "<code %d>", code);
  return buffer;
}

std::string expression_text(expression_tree *tree) {
  std::string out;
  append_tree(out, tree);
  return out;
}

void print_expression(expression_tree *tree) {
  // Goes to the map file when one is open and to stderr otherwise, so expressions can be printed
  // without a map.
  FILE *stream = the_link().config.map_file != nullptr ? the_link().config.map_file : stderr;
  std::string text = expression_text(tree);
  std::fwrite(text.data(), 1, text.size(), stream);
}

void print_expression_token(int code, bool spaced) {
  FILE *stream = the_link().config.map_file != nullptr ? the_link().config.map_file : stderr;
  std::string text = token_string(code, spaced);
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Run after the final phase and before expression_finish, which drops the table it walks. The
// address doesn't change, just its form: 0x1040 with a final section at 0x1000 becomes offset
// 0x40. A converted symbol is no longer absolute, so a second run would leave it alone.
void expression_finish_symbols() {
  if (the_link().expressions->definedness_table == nullptr) return;
  for (auto &[name, def] : *the_link().expressions->definedness_table) {
    // A symbol a script defined relative to a section but that ended up
    // absolute becomes relative to its final section.
    if (def.final_section == nullptr || def.final_section == vof_abs_section_ptr) continue;
    vof_link_hash_entry *h = lookup_symbol(name.c_str(), false);
    if (h != nullptr && (h->type == link_hash_defined || h->type == link_hash_defweak) &&
        h->u.def.section == vof_abs_section_ptr) {
      h->u.def.value -= def.final_section->vma;
      h->u.def.section = def.final_section;
    }
  }
}

// Frees the records and makes the pointers handed out by definedness_lookup invalid. A later
// lookup with CREATE starts a new, empty table.
void expression_finish() { the_link().expressions->definedness_table.reset(); }

// Takes names separated by commas or white space, in either letter case; null and empty text do
// nothing. SANE_EXPR affects folding from then on, while nodes already folded to values stay as
// they are. An unknown name is reported and the rest are still read.
void enable_script_features(const char *text) {
  std::string_view rest = text != nullptr ? text : "";
  while (!rest.empty()) {
    size_t start = rest.find_first_not_of(", \t\n\r\f\v");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    size_t end = rest.find_first_of(", \t\n\r\f\v");
    std::string word(rest.substr(0, end));
    // The last word has no separator after it, so the search finds nothing and the whole remainder
    // is removed, which ends the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    if (strcasecmp(word.c_str(), "SANE_EXPR") == 0)
      the_link().expressions->expression_state.sane_expressions = true;
    else
      ld_report("%X%P: unknown feature `%s'\n", word.c_str());
  }
}

// Explicit instantiation places the creation and deletion of the evaluator's state in this unit,
// where evaluator_state is a complete type.
template struct state_deleter<evaluator_state>;
template owned_state<evaluator_state> make_state<evaluator_state>();

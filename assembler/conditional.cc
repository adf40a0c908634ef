// Conditional assembly: .if and its relatives push a frame, .elseif/.else
// switch it and .endif pops it.  The reader asks input_is_skipped before
// each statement, so nesting is tracked inside skipped text as well.
#include "assembler/conditional.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"

namespace {

struct conditional_level {
  source_location if_location;
  // Set by .elseif as well as .else, but report_previous reads it after else_read is true, when it
  // holds the place of the .else.
  source_location else_location;
  bool else_read = false;
  bool skipping = false;
  bool settled = false;  // no branch may become active any more
  // Input nesting depth at the .if, compared by check_open_conditionals and drop_conditionals to
  // pick out frames opened inside the input that is ending.
  int opened_at_depth = 0;
};

}  // namespace

struct conditional_state {
  // Frames innermost last; the vector keeps them in stack order.
  std::vector<conditional_level> conditionals;
  // Frames opened past the depth bound: counted, always skipping.
  int excess_conditionals = 0;
};

namespace {

conditional_state &run_state() { return *as_run().conditionals; }

conditional_level *current_conditional() {
  return run_state().conditionals.empty() ? nullptr : &run_state().conditionals.back();
}

// Looking at the innermost frame is enough: a frame opened inside skipped text starts out settled,
// so it goes on skipping whatever its own branches say.
bool outer_skipping() {
  return run_state().excess_conditionals > 0 ||
         (!run_state().conditionals.empty() && run_state().conditionals.back().skipping);
}

// With -ac the listing leaves out text skipped by a false branch; only the
// innermost frame whose outer one is active decides.
bool listing_omits_false_branches() {
  return (as_run().listing->flags & listing_bit_no_false_conditionals) != 0;
}

// Looks at the frame next to the top, so the frame being asked about must still be on the stack.
// With fewer than two frames there is no outer one and the answer is true.
bool outer_frame_active() {
  return run_state().conditionals.size() < 2 ||
         !run_state().conditionals[run_state().conditionals.size() - 2].skipping;
}

// Passes 2 when the frame has begun to skip and 1 when it is being read. A frame nested in a
// skipped branch sends nothing, so the setting made by the outer frame stands.
void tell_listing(const conditional_level &frame) {
  if (listing_omits_false_branches() && outer_frame_active()) listing_list(frame.skipping ? 2 : 1);
}

void skip_blank() {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
}

// Opens a frame; SKIP tells whether its first branch is false.
void open_conditional(bool skip) {
  if (run_state().excess_conditionals > 0 ||
      run_state().conditionals.size() >= size_t(max_conditional_depth)) {
    // The error appears when the count leaves zero, not for the deeper levels that follow. These
    // uncounted-for frames are innermost, so .endif lowers the count before it touches the stack.
    if (run_state().excess_conditionals++ == 0)
      as_error("conditionals nested too deeply (limit %d)", max_conditional_depth);
    return;
  }
  conditional_level frame;
  frame.if_location = current_source_location();
  // Must be read before the push, while outer_skipping still describes the enclosing frame.
  frame.settled = outer_skipping();
  frame.skipping = frame.settled || skip;
  frame.opened_at_depth = input_nesting_depth();
  run_state().conditionals.push_back(std::move(frame));
  if (run_state().conditionals.back().skipping && listing_omits_false_branches() &&
      outer_frame_active())
    listing_list(2);
}

// COMPARISON is the directive's table argument and picks the test of VALUE against zero: for a
// value of 0, code 24 gives true and code 23 gives false.
bool compare_with_zero(int comparison, int64_t value) {
  switch (comparison) {
    case 21:
      return value == 0;
    case 22:
      return value != 0;
    case 23:
      return value < 0;
    case 24:
      return value <= 0;
    case 25:
      return value >= 0;
    case 26:
      return value > 0;
    default:
      as_assert(false);
      return false;
  }
}

// Reads the operand of .if or .elseif; non-constant values still count.
int64_t read_condition(const char *directive) {
  expression_value e;
  expr(0, &e);
  // The error does not end the directive. The number is still returned, so .if opens its frame and
  // the later .endif has something to pop.
  if (e.op != expr_op::constant) as_error("non-constant expression in \"%s\" statement", directive);
  return e.add_number;
}

void report_previous(const conditional_level &frame) {
  as_error_at(frame.else_location.file.c_str(), frame.else_location.line,
              "here is the previous \".else\"");
  as_error_at(frame.if_location.file.c_str(), frame.if_location.line,
              "here is the previous \".if\"");
}

bool read_c_string(std::string *out) {
  if (!read_quoted_string(out)) return false;
  if (out->find('\0') != std::string::npos) {
    as_error("this string may not contain '\\0'");
    ignore_rest_of_line();
    return false;
  }
  return true;
}

}  // namespace

void s_if(int comparison) {
  skip_blank();
  int64_t value = 0;
  // An operand in skipped text is not evaluated, as it may use symbols that are not defined there.
  // The frame is pushed all the same, to keep .endif paired.
  if (outer_skipping()) {
    ignore_rest_of_line();
    open_conditional(true);
    return;
  }
  value = read_condition(".if");
  open_conditional(!compare_with_zero(comparison, value));
  demand_empty_rest_of_line();
}

void s_if_defined(int negate) {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_blank();
  if (!is_name_begin(*line_cursor) && *line_cursor != '"') {
    as_error("invalid identifier for \".ifdef\"");
    ignore_rest_of_line();
    return;
  }
  std::string name = read_name();
  const asm_symbol *s = symbol_find(name);
  // A symbol may be in the table without counting as defined, as when it has been referenced but
  // still sits in the undefined section.
  bool defined = s != nullptr && s->section != as_run().frags->undefined_section &&
                 s->section != as_run().frags->register_section;
  // The argument says whether to skip. For a defined symbol, negate 0 gives false and the branch
  // is read; negate 1 gives true and it is skipped.
  open_conditional(bool(negate) == defined);
  demand_empty_rest_of_line();
}

void s_if_blank(int test_blank) {
  skip_blank();
  bool blank = is_end_of_statement(*as_run().reader->line_cursor);
  open_conditional(bool(test_blank) != blank);
  ignore_rest_of_line();
}

// A doubled quote inside a quoted text becomes one, so 'a''b' is returned as 'a'b' with its outer
// quotes. Because those are kept, 'a' and a compare as different. Unquoted text loses its trailing
// blanks and tabs.
std::string read_comparison_text(char terminator) {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_blank();
  std::string text;
  if (*line_cursor == '\'') {
    text.push_back(*line_cursor++);
    while (!is_end_of_statement(*line_cursor)) {
      char c = *line_cursor++;
      if (c == '\'') {
        if (*line_cursor != '\'') {
          text.push_back(c);
          skip_blank();
          return text;
        }
        ++line_cursor;  // a doubled quote stands for one
      }
      text.push_back(c);
    }
    return text;
  }
  while (*line_cursor != terminator && !is_end_of_statement(*line_cursor))
    text.push_back(*line_cursor++);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

void s_if_text_equal(int negate) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string first = read_comparison_text(',');
  if (*line_cursor == ',')
    ++line_cursor;
  else
    as_error("bad format for ifc or ifnc");
  std::string second = read_comparison_text(';');
  // A missing comma has been reported by now, yet a frame is still opened so that .endif finds its
  // partner.
  open_conditional(bool(negate) == (first == second));
  demand_empty_rest_of_line();
}

void s_if_strings_equal(int negate) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string first, second;
  if (!read_c_string(&first)) return;
  skip_blank();
  if (*line_cursor != ',') {
    as_error(".ifeqs syntax error");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  if (!read_c_string(&second)) return;
  open_conditional(bool(negate) == (first == second));
  demand_empty_rest_of_line();
}

void s_elseif(int comparison) {
  conditional_level *frame = current_conditional();
  if (run_state().excess_conditionals > 0) {
    ignore_rest_of_line();
    return;
  }
  if (frame == nullptr) {
    as_error("\".elseif\" without matching \".if\"");
    ignore_rest_of_line();
    return;
  }
  if (frame->else_read) {
    as_error("\".elseif\" after \".else\"");
    report_previous(*frame);
    ignore_rest_of_line();
    return;
  }
  frame->else_location = current_source_location();
  // After .if 1 skipping is false, so settled becomes true and later branches stay off. After .if
  // 0 settled stays false and the condition below decides.
  frame->settled |= !frame->skipping;
  frame->skipping = frame->settled;
  if (frame->skipping) {
    tell_listing(*frame);
    ignore_rest_of_line();
    return;
  }
  skip_blank();
  int64_t value = read_condition(".elseif");
  frame->skipping = !compare_with_zero(comparison, value);
  tell_listing(*frame);
  demand_empty_rest_of_line();
}

void s_else_branch(int) {
  conditional_level *frame = current_conditional();
  if (run_state().excess_conditionals > 0) {
    ignore_rest_of_line();
    return;
  }
  if (frame == nullptr) {
    as_error("\".else\" without matching \".if\"");
  } else if (frame->else_read) {
    as_error("duplicate \".else\"");
    report_previous(*frame);
  } else {
    frame->else_location = current_source_location();
    // After .if 0 this gives false || !true, so the .else is read. After .if 1 it gives false ||
    // !false and is skipped. After .if 1 and an .elseif, settled alone keeps it off.
    frame->skipping = frame->settled || !frame->skipping;
    frame->else_read = true;
    tell_listing(*frame);
  }
  demand_empty_rest_of_line();
}

void s_end_conditional(int) {
  if (run_state().excess_conditionals > 0)
    --run_state().excess_conditionals;
  else if (run_state().conditionals.empty())
    as_error("\".endif\" without \".if\"");
  else {
    // The listing is restored before the pop, because outer_frame_active counts from the frame
    // that is closing.
    if (run_state().conditionals.back().skipping && listing_omits_false_branches() &&
        outer_frame_active())
      listing_list(1);
    run_state().conditionals.pop_back();
  }
  demand_empty_rest_of_line();
}

bool input_is_skipped(const char *after_first, char first) {
  if (first == '.') {
    // These are prefixes compared without regard to case: "if" also lets .ifdef through, and
    // "else" lets .elseif through. Their handlers must run in skipped text to keep the stack in
    // step.
    for (const char *word : {"if", "else", "endif", "endc"})
      if (strncasecmp(after_first, word, std::strlen(word)) == 0) return false;
  }
  return outer_skipping();
}

void check_open_conditionals(int level) {
  const conditional_level *frame = current_conditional();
  // A frame opened at depth 2 is reported for level 2 but not for level 3.
  if (frame == nullptr || frame->opened_at_depth < level) return;
  as_error(level >= 0 ? "end of macro inside conditional" : "end of file inside conditional");
  as_error_at(frame->if_location.file.c_str(), frame->if_location.line,
              "here is the start of the unterminated conditional");
  if (frame->else_read)
    as_error_at(frame->else_location.file.c_str(), frame->else_location.line,
                "here is the \"else\" of the unterminated conditional");
}

void drop_conditionals(int level) {
  while (!run_state().conditionals.empty() &&
         run_state().conditionals.back().opened_at_depth >= level)
    run_state().conditionals.pop_back();
}

// Instantiated here because conditional_state is complete in this file, while the header does not
// define it.
template struct state_deleter<conditional_state>;
template owned_state<conditional_state> make_state<conditional_state>();

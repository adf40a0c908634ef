// The action language of tracepoints: checking lines as they are entered
// and encoding a location's actions into collection lists and strings.
#include "zek/tracepoint/tracepoint_actions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/support/installed_interface.h"
#include "zek/value/frame_print.h"
#include "zek/arch/regcache.h"
#include "zek/arch/user_regs.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location.h"
#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/minsyms.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab.h"
#include "zek/tracepoint/ax_compile.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Turns the text of tracepoint actions into strings for a target. check_action_line vets lines as
// they are entered, compiling ordinary expressions at every location and dropping the result.
// Encoding parses the lines again for one location and fills two collection_lists, one for the hit
// and one for while-stepping. A list gathers a register mask, memory ranges and bytecode;
// finish_ranges must sort and merge its ranges before to_strings writes them out. The
// default-collect setting, kept in actions_state, is encoded ahead of the tracepoint's own
// commands.
static const char zek_source_file[] = "zek/tracepoint";

namespace {

// finalize_tracepoint_expr counts this in bytecode bytes, while to_strings counts it in
// characters, where one byte takes two.
constexpr int max_agent_expr_len = 184;
constexpr int max_agent_stack_depth = 20;

struct actions_state {
  // The "default-collect" setting writes here through the pointer given to it in
  // register_action_commands. Null and empty both mean that there is no default.
  char *default_collect = nullptr;
  cmd_list_element *collect = nullptr, *teval = nullptr, *while_stepping = nullptr, *end = nullptr;
};

actions_state &state() {
  static actions_state s;
  return s;
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

bool starts_nocase(const char *p, const char *word) {
  return strncasecmp(p, word, std::strlen(word)) == 0;
}

// Runs when the command is given outside an actions list. Its address is also how
// is_collect_command knows the command, so the actions need separate handlers even where the
// bodies are the same.
void collect_action_command(const char *, int) {
  raise_error("This command can only be used in a tracepoint actions list.");
}
void teval_action_command(const char *, int) {
  raise_error("This command can only be used in a tracepoint actions list.");
}
void while_stepping_action_command(const char *, int) {
  raise_error("This command can only be used in a tracepoint actions list.");
}
void end_action_command(const char *, int) {
  raise_error("This command cannot be used at the top level.");
}

// The action command LINE starts with (*P moves past its name), or null.
cmd_list_element *action_command(const char **p) {
  cmd_list_element *c = lookup_command_1(p, &cli_lists.cmdlist, nullptr, 1);
  if (c == CMD_LIST_AMBIGUOUS) return nullptr;
  return c;
}

// Gives the highest register number in the remote numbering, which sizes the mask in
// collection_list. Without an architecture it is 0, which still leaves a mask of one byte.
int max_remote_register_number(zekarch *arch) {
  int most = 0;
  if (arch == nullptr) return 0;
  for (int r = 0; r < zekarch_num_regs(arch); ++r)
    most = std::max(most, zekarch_remote_register_number(arch, r));
  return most;
}

// Checks one parsed collect or teval item at every location of T.
void check_expression_items(const char **cursor, breakpoint *t, bool collect, int limit) {
  const char *end = *cursor;
  for (bp_location *loc = t->loc; loc != nullptr; loc = loc->next) {
    // Parsing restarts from the same text for each location, because a name may mean a different
    // symbol there. The cursor moves only after all locations have passed.
    const char *p = *cursor;
    expression_up exp = parse_expression_prefix(&p, loc->address, block_at_pc(loc->address), 1);
    // Four elements starting with OP_VAR_VALUE are a lone variable, with its symbol in element 2.
    // So "x" gets the two tests below, while "x + 1" goes straight to the compiler.
    if (collect && exp->nelts == 4 && exp->elts[0].opcode == OP_VAR_VALUE) {
      symbol *s = exp->elts[2].symbol;
      if (s->aclass() == LOC_CONST)
        raise_error("constant `%s' (value %s) will not be collected.", symbol_print_name(s),
                    signed_decimal_string(s->value.ivalue));
      if (s->aclass() == LOC_OPTIMIZED_OUT)
        raise_error("`%s' is optimized away and cannot be collected.", symbol_print_name(s));
    }
    // The bytecode is made only for the errors it may raise and is dropped at the end of the pass.
    agent_expr_up ax = collect ? compile_expression_collection(loc->address, exp.get(), limit)
                               : compile_expression_evaluation(loc->address, exp.get());
    finalize_tracepoint_expr(ax.get());
    end = p;
  }
  *cursor = end;
}

}  // namespace

bool is_collect_command(const cmd_list_element *c) {
  return command_has_handler(c, collect_action_command);
}
bool is_teval_command(const cmd_list_element *c) {
  return command_has_handler(c, teval_action_command);
}
bool is_while_stepping_command(const cmd_list_element *c) {
  return command_has_handler(c, while_stepping_action_command);
}
bool is_end_action_command(const cmd_list_element *c) {
  return command_has_handler(c, end_action_command);
}

// Passes or refuses compiled bytecode before it joins a list. The analysis must run first, as the
// checks read its results. An expression that is too long or needs too deep a stack is an ordinary
// error; a malformed one is an internal error, since the compiler produced it.
void finalize_tracepoint_expr(agent_expr *expr) {
  ax_analyse(expr);
  if (expr->length > max_agent_expr_len) raise_error("Expression is too complicated.");
  if (expr->analysis_flaw != agent_flaw_none)
    raise_internal_error(zek_source_file, __LINE__, "expression is malformed");
  if (expr->min_depth < 0)
    raise_internal_error(zek_source_file, __LINE__, "expression has min height < 0");
  if (expr->max_depth > max_agent_stack_depth) raise_error("Expression is too complicated.");
}

// Returns quietly if LINE is acceptable and raises if not. Blank lines and lines starting with '#'
// pass. Besides checking, a while-stepping line stores its count in the tracepoint.
void check_action_line(const char *line, breakpoint *t) {
  const char *p = skip_blanks(line);
  if (*p == '\0' || *p == '#') return;
  // Kept for the message, because the lookup may move p.
  const char *word = p;
  cmd_list_element *c = action_command(&p);
  if (c == nullptr) raise_error("`%s' is not a tracepoint action, or is ambiguous.", word);
  if (is_collect_command(c)) {
    int limit = 0;
    p = parse_collect_modifiers(skip_blanks(p), &limit);
    do {
      if (*p == ',') ++p;
      p = skip_blanks(p);
      // These names are matched by prefix and without regard to case, so "$reg" and "$regs" both
      // pass. They are not expressions and cannot be given to the parser.
      if (*p == '$' && (starts_nocase(p + 1, "reg") || starts_nocase(p + 1, "arg") ||
                        starts_nocase(p + 1, "loc") || starts_nocase(p + 1, "_ret") ||
                        starts_nocase(p + 1, "_sdata"))) {
        p = std::strchr(p, ',');
        if (p == nullptr) return;
        // This jumps to the loop test with p on the comma. For "$regs, x" the test succeeds, the
        // comma is skipped, and x is checked next.
        continue;
      }
      // Without a location there is no scope to resolve names in, so the rest of the line goes
      // unchecked for now.
      if (t->loc == nullptr) return;
      check_expression_items(&p, t, true, limit);
      p = skip_blanks(p);
    } while (*p == ',');
  } else if (is_teval_command(c)) {
    do {
      if (*p == ',') ++p;
      p = skip_blanks(p);
      if (t->loc == nullptr) return;
      check_expression_items(&p, t, false, 0);
      p = skip_blanks(p);
    } while (*p == ',');
  } else if (is_while_stepping_command(c)) {
    p = skip_blanks(p);
    char *end = nullptr;
    // Base 0 takes the usual C prefixes: "while-stepping 0x10" means 16 steps, and a leading 0
    // means octal. No digits at all leaves end at p.
    long n = std::strtol(p, &end, 0);
    if (end == p || n == 0) raise_error("while-stepping step count `%s' is malformed.", line);
    static_cast<tracepoint *>(t)->step_count = n;
  } else if (!is_end_action_command(c)) {
    // Reached by words that are commands but not tracepoint actions.
    raise_error("`%s' is not a supported tracepoint action.", line);
  }
}

// ---- collection lists

collection_list::collection_list() {
  // One bit per remote register number: a highest number of 17 gives 17 / 8 + 1 = 3 bytes, enough
  // for registers 0 to 23.
  register_mask.assign(static_cast<size_t>(max_remote_register_number(target_zekarch()) / 8 + 1),
                       0);
  memory_ranges.reserve(128);
  expressions.reserve(128);
}

// N is a number in the remote numbering, not the architecture's own; collect_local_register does
// the translation.
void collection_list::collect_register(int n) {
  if (zek_session.info_verbose) stdout_printf_paged("collect register %d\n", n);
  size_t byte = static_cast<size_t>(n) / 8;
  // A negative N has already been converted to a huge byte index, but it is refused here before
  // the mask is touched.
  if (n < 0 || byte >= register_mask.size())
    raise_error("Register %d is out of range of the register mask.", n);
  // Register 9 sets bit 1 of byte 1.
  register_mask[byte] |= static_cast<uint8_t>(1u << (n % 8));
}

// Numbers below zekarch_num_regs have a remote number to put in the mask. Others are not sent by
// number; an agent expression works out which registers they need, and those are collected
// instead.
void collection_list::collect_local_register(zekarch *arch, int reg, CORE_ADDR scope) {
  if (reg < zekarch_num_regs(arch)) {
    int remote = zekarch_remote_register_number(arch, reg);
    if (remote < 0) raise_error("Can't collect register %d", reg);
    collect_register(remote);
    return;
  }
  agent_expr_up ax = std::make_unique<agent_expr>(arch, scope);
  ax_note_register(ax.get(), reg);
  finalize_tracepoint_expr(ax.get());
  collect_expression_registers(ax.get());
  // Noting the registers may be enough by itself; an expression without bytecode adds nothing to
  // send.
  if (ax->length > 0) add_agent_expression(std::move(ax));
}

// Bit i of byte j stands for register 8 * j + i, so bit 3 of byte 2 collects register 19. Callers
// here finalize the expression first.
void collection_list::collect_expression_registers(const agent_expr *expr) {
  for (size_t j = 0; j < expr->needed_registers.size(); ++j)
    for (int i = 0; i < 8; ++i)
      if (expr->needed_registers[j] & (1u << i)) collect_register(static_cast<int>(8 * j) + i);
}

// Records LENGTH bytes from START, stored as a half-open range. A BASEREG of -1 makes START an
// absolute address; otherwise START is a signed offset from that register.
void collection_list::add_range(zekarch *arch, int basereg, LONGEST start, LONGEST length,
                                CORE_ADDR scope) {
  if (zek_session.info_verbose)
    stdout_printf_paged("(%d,%s,%ld)\n", basereg, address_string(static_cast<uint64_t>(start)),
                        static_cast<long>(length));
  memory_ranges.push_back({basereg, start, start + length});
  // The offset has no fixed address without its register, so the register's value is collected
  // along with the bytes.
  if (basereg != -1) collect_local_register(arch, basereg, scope);
}

void collection_list::add_agent_expression(agent_expr_up expr) {
  expressions.push_back(std::move(expr));
}

// Chooses a register, a memory range or bytecode by where the symbol lives. A symbol that cannot
// be collected gets a message and leaves the list as it was; no error is raised, so the rest of a
// "$locals" request goes on.
void collection_list::collect_variable(symbol *sym, zekarch *arch, int frame_reg,
                                       LONGEST frame_offset, CORE_ADDR scope, int string_limit) {
  type *t = check_typedef(symbol_type(sym));
  LONGEST len = t != nullptr ? static_cast<LONGEST>(TYPE_LENGTH(t)) : 0;
  const char *name = symbol_print_name(sym);
  // Used where a plain range will not do. A null result means that the variable has no location
  // left to read.
  auto as_expression = [&] {
    agent_expr_up ax = compile_variable_collection(scope, arch, sym, string_limit);
    if (ax == nullptr) {
      stdout_printf_paged("%s has been optimized out of existence.\n", name);
      return;
    }
    finalize_tracepoint_expr(ax.get());
    collect_expression_registers(ax.get());
    add_agent_expression(std::move(ax));
  };
  switch (sym->aclass()) {
    case LOC_CONST:
      stdout_printf_paged("constant %s (value %s) will not be collected.\n", name,
                          signed_decimal_string(sym->value.ivalue));
      break;
    case LOC_STATIC:
      if (zek_session.info_verbose)
        stdout_printf_paged("LOC_STATIC %s: collect %ld bytes at %s.\n", name,
                            static_cast<long>(len), address_string(sym->value.address));
      // A structure goes through the expression compiler; other static data becomes one absolute
      // range.
      if (TYPE_CODE(t) == TYPE_CODE_STRUCT)
        as_expression();
      else
        add_range(arch, -1, static_cast<LONGEST>(sym->value.address), len, scope);
      break;
    case LOC_REGISTER: {
      int reg = sym->impl().ops_register != nullptr
                    ? sym->impl().ops_register->register_number(sym, arch)
                    : static_cast<int>(sym->value.ivalue);
      if (zek_session.info_verbose) stdout_printf_paged("LOC_REG[parm] %s: ", name);
      collect_local_register(arch, reg, scope);
      // A float wider than its register continues in the next one: an 8-byte value held in 4-byte
      // registers takes reg and reg + 1.
      if (TYPE_CODE(t) == TYPE_CODE_FLT && len > static_cast<LONGEST>(register_size(arch, reg)))
        collect_local_register(arch, reg + 1, scope);
      break;
    }
    case LOC_ARG:
    case LOC_LOCAL:
      if (zek_session.info_verbose)
        stdout_printf_paged("LOC_LOCAL %s: Collect %ld bytes at offset %s from frame ptr reg %d\n",
                            name, static_cast<long>(len),
                            signed_decimal_string(frame_offset + sym->value.ivalue), frame_reg);
      // The symbol's offset is added to the frame's: a frame offset of 16 and a symbol offset of
      // -20 give a range starting 4 bytes below frame_reg.
      add_range(arch, frame_reg, frame_offset + sym->value.ivalue, len, scope);
      break;
    case LOC_REF_ARG:
      stdout_printf_paged("Sorry, don't know how to do LOC_REF_ARG yet.\n");
      stdout_printf_paged("       (will not collect %s)\n", name);
      break;
    case LOC_REGPARM_ADDR: {
      int reg = static_cast<int>(sym->value.ivalue);
      if (zek_session.info_verbose)
        stdout_printf_paged("LOC_REGPARM_ADDR %s: Collect %ld bytes at offset %s from reg %d\n",
                            name, static_cast<long>(len), signed_decimal_string(0), reg);
      // The register holds the argument's address, so the range starts at offset 0 from it, and
      // add_range collects the register too.
      add_range(arch, reg, 0, len, scope);
      break;
    }
    case LOC_UNRESOLVED:
    case LOC_COMPUTED:
      as_expression();
      break;
    case LOC_OPTIMIZED_OUT:
      stdout_printf_paged("%s has been optimized out of existence.\n", name);
      break;
    default:
      stdout_printf_paged("%s: don't know symbol class %d\n", name,
                          static_cast<int>(sym->aclass()));
  }
}

// Collects the arguments (KIND 'A') or locals ('L') visible at PC. Locals are gathered from the
// innermost block outward through the function's own block, arguments from the function's block
// alone.
void collection_list::collect_scope_symbols(zekarch *arch, CORE_ADDR pc, int frame_reg,
                                            LONGEST frame_offset, char kind, int string_limit) {
  const block *b = block_at_pc(pc);
  // PC may lie in a nested block, while arguments belong to the function's outermost one.
  if (kind == 'A' && b != nullptr) {
    symbol *fn = block_innermost_function(b);
    b = fn != nullptr ? fn->value.blk : nullptr;
  }
  if (b == nullptr) {
    report_warning(kind == 'L' ? "Can't collect locals; no symbol table info available.\n"
                               : "Can't collect args; no symbol table info available.");
    return;
  }
  int count = 0;
  for (; b != nullptr; b = b->superblock) {
    for (symbol *sym : block_symbols(b)) {
      // Types, functions and labels have no value to record.
      if (sym->domain != VAR_DOMAIN || sym->aclass() == LOC_TYPEDEF || sym->aclass() == LOC_BLOCK ||
          sym->aclass() == LOC_LABEL)
        continue;
      // Keeps arguments when they were asked for and everything else when locals were.
      if ((kind == 'A') != sym->is_argument) continue;
      collect_variable(sym, arch, frame_reg, frame_offset, pc, string_limit);
      note_whole_symbol(symbol_print_name(sym));
      // Counts symbols found, not symbols collected: a constant, for which only a message is
      // printed, still prevents the warning below.
      ++count;
    }
    if (b->function != nullptr || kind == 'A') break;
  }
  if (count == 0)
    report_warning(kind == 'L' ? "No locals found in scope." : "No args found in scope.");
}

// Sorts the ranges and joins those that overlap or touch, so that shared bytes are sent once. Call
// it after the last add_range and before to_strings.
void collection_list::finish_ranges() {
  std::sort(memory_ranges.begin(), memory_ranges.end(),
            [](const collect_range &a, const collect_range &b) {
              if (a.basereg != b.basereg) return a.basereg < b.basereg;
              // Absolute addresses compare unsigned, since one with its top bit set is negative as
              // a LONGEST and would sort first. Register offsets are truly signed.
              if (a.basereg == -1)
                return static_cast<ULONGEST>(a.start) < static_cast<ULONGEST>(b.start);
              return a.start < b.start;
            });
  size_t kept = 0;
  for (size_t i = 0; i < memory_ranges.size(); ++i) {
    if (kept > 0) {
      collect_range &last = memory_ranges[kept - 1];
      const collect_range &r = memory_ranges[i];
      bool within = last.basereg == -1
                        ? static_cast<ULONGEST>(r.start) <= static_cast<ULONGEST>(last.end)
                        : r.start <= last.end;
      // Only ranges on the same base can be joined. Absolute 100 to 110 and 108 to 120 become 100
      // to 120; a range already inside the last one leaves its end unchanged.
      if (r.basereg == last.basereg && within) {
        if (last.basereg == -1 ? static_cast<ULONGEST>(r.end) > static_cast<ULONGEST>(last.end)
                               : r.end > last.end)
          last.end = r.end;
        continue;
      }
    }
    // kept never passes i, so compacting in place does not overwrite a range that is still to be
    // read.
    memory_ranges[kept++] = memory_ranges[i];
  }
  memory_ranges.resize(kept);
}

// Writes the list as an "L" string for static data, an "R" string for the register mask, then
// strings of "M" ranges and "X" expressions packed together. A part with nothing to collect yields
// no string.
std::vector<std::string> collection_list::to_strings() const {
  std::vector<std::string> out;
  if (static_data) {
    if (zek_session.info_verbose) stdout_printf_paged("\nCollecting static trace data\n");
    out.emplace_back("L");
  }
  // Drops the empty high bytes, which shortens the mask and leaves "R" out when no register is
  // wanted.
  size_t top = register_mask.size();
  while (top > 0 && register_mask[top - 1] == 0) --top;
  if (top > 0) {
    std::string r = "R";
    char cell[4];
    // The highest byte goes first: registers 0 and 9 give bytes 01 and 02, written as "R0201".
    for (size_t i = top; i-- > 0;) {
      std::snprintf(cell, sizeof cell, "%02x", register_mask[i]);
      r += cell;
    }
    if (zek_session.info_verbose) {
      std::string upper = r.substr(1);
      for (char &ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      stdout_printf_paged("\nCollecting registers (mask): 0x%s\n", upper.c_str());
    }
    out.push_back(std::move(r));
  }
  std::string current;
  current.reserve(2048);
  // Ends the string being packed. Empty ones are not added, so a call with nothing pending does
  // nothing.
  auto close = [&] {
    if (!current.empty()) out.push_back(std::move(current));
    current.clear();
  };
  if (zek_session.info_verbose) stdout_printf_paged("Collecting memranges: \n");
  for (const collect_range &r : memory_ranges) {
    // A range is added whole, so the string is ended beforehand once it holds more than 157
    // characters.
    if (current.size() > 157) close();
    char cell[96];
    if (zek_session.info_verbose)
      stdout_printf_paged("(%d, %s, %ld)\n", r.basereg,
                          address_string(static_cast<uint64_t>(r.start)),
                          static_cast<long>(r.end - r.start));
    // The base is written as a literal -1, because %X would print it as FFFFFFFF. A register base
    // of 6, offset -16 and length 16 give "M6,fffffffffffffff0,10".
    if (r.basereg == -1)
      std::snprintf(cell, sizeof cell, "M-1,%llx,%lX", static_cast<unsigned long long>(r.start),
                    static_cast<unsigned long>(r.end - r.start));
    else
      std::snprintf(cell, sizeof cell, "M%X,%llx,%lX", static_cast<unsigned>(r.basereg),
                    static_cast<unsigned long long>(r.start),
                    static_cast<unsigned long>(r.end - r.start));
    current += cell;
  }
  for (const agent_expr_up &e : expressions) {
    // The "X" header takes 10 characters and each byte two. With 170 characters pending, a 3-byte
    // expression needs 16 more, which makes 186 and starts a new string. An expression is not
    // split between strings.
    if (current.size() + 10 + 2 * static_cast<size_t>(e->length) > max_agent_expr_len) close();
    char cell[16];
    std::snprintf(cell, sizeof cell, "X%08X,", static_cast<unsigned>(e->length));
    current += cell;
    for (int i = 0; i < e->length; ++i) {
      std::snprintf(cell, sizeof cell, "%02x", e->bytes[static_cast<size_t>(i)]);
      current += cell;
    }
  }
  close();
  return out;
}

// ---- encoding

namespace {

// Encodes a chain of action lines for one location into LIST. The body of a while-stepping line
// goes to STEPPING_LIST by a recursive call.
void encode_actions_1(command_line *action, bp_location *loc, int frame_reg, LONGEST frame_offset,
                      collection_list *list, collection_list *stepping_list) {
  zekarch *arch = loc->arch != nullptr ? loc->arch : target_zekarch();
  for (; action != nullptr; action = action->next) {
    const char *p = skip_blanks(action->line.c_str());
    // The same lines that check_action_line lets through unchecked are skipped here.
    if (*p == '\0' || *p == '#') continue;
    cmd_list_element *c = action_command(&p);
    if (c == nullptr) raise_error("Bad action list item: %s", action->line.c_str());
    if (is_collect_command(c)) {
      int limit = 0;
      p = parse_collect_modifiers(skip_blanks(p), &limit);
      do {
        if (*p == ',') ++p;
        p = skip_blanks(p);
        if (strncasecmp(p, "$reg", 4) == 0) {
          for (int r = 0; r < zekarch_num_regs(arch); ++r) {
            int remote = zekarch_remote_register_number(arch, r);
            // A register without a remote number is passed over here, whereas naming such a
            // register by itself raises an error.
            if (remote >= 0) list->collect_register(remote);
          }
          // Skips to the next comma, or to null when this was the last item, which ends the loop
          // further down.
          p = std::strchr(p, ',');
        } else if (strncasecmp(p, "$arg", 4) == 0 || strncasecmp(p, "$loc", 4) == 0) {
          list->collect_scope_symbols(arch, loc->address, frame_reg, frame_offset,
                                      strncasecmp(p, "$arg", 4) == 0 ? 'A' : 'L', limit);
          p = std::strchr(p, ',');
        } else if (strncasecmp(p, "$_ret", 5) == 0) {
          // The bytecode that fetches the return address may need registers, so they join the mask
          // along with it.
          agent_expr_up ax = compile_return_address_collection(loc->address, arch, limit);
          finalize_tracepoint_expr(ax.get());
          list->collect_expression_registers(ax.get());
          list->add_agent_expression(std::move(ax));
          p = std::strchr(p, ',');
        } else if (strncasecmp(p, "$_sdata", 7) == 0) {
          if (zek_session.info_verbose) stdout_printf_paged("collect static trace data\n");
          list->collect_static_data();
          p = std::strchr(p, ',');
        } else {
          const char *start = p;
          expression_up exp =
              parse_expression_prefix(&p, loc->address, block_at_pc(loc->address), 1);
          // The item exactly as typed, cut out by where the parser stopped.
          std::string text(start, static_cast<size_t>(p - start));
          exp_opcode first = exp->elts[0].opcode;
          if (first == OP_REGISTER) {
            int len = 0;
            const char *name = element_string(exp.get(), 0, &len);
            // The name in the expression has an explicit length, so it is looked up with LEN and
            // copied into a string for the message.
            int reg = register_number_by_name(arch, name, len);
            if (reg < 0)
              raise_internal_error(zek_source_file, __LINE__, "Register $%s not available",
                                   std::string(name, static_cast<size_t>(len)).c_str());
            if (zek_session.info_verbose) stdout_printf_paged("OP_REGISTER: ");
            list->collect_local_register(arch, reg, loc->address);
          } else if (first == UNOP_MEMVAL || first == UNOP_MEMVAL_TYPE) {
            // "{TYPE} ADDRESS" names its bytes outright: a range, not bytecode.
            value *v = evaluate_full_expression(exp.get());
            type *t = check_typedef(value_type(v));
            list->add_range(arch, -1, static_cast<LONGEST>(value_address(v)),
                            static_cast<LONGEST>(TYPE_LENGTH(t)), loc->address);
            list->add_expression_text(text);
          } else if (first == OP_VAR_VALUE && exp->nelts == 4) {
            symbol *s = exp->elts[2].symbol;
            list->collect_variable(s, arch, frame_reg, frame_offset, loc->address, limit);
            list->note_whole_symbol(symbol_print_name(s));
          } else {
            // Any other expression is compiled so that the target works out the addresses and
            // records what it reads.
            agent_expr_up ax = compile_expression_collection(loc->address, exp.get(), limit);
            finalize_tracepoint_expr(ax.get());
            list->collect_expression_registers(ax.get());
            list->add_agent_expression(std::move(ax));
            list->add_expression_text(text);
          }
        }
        if (p == nullptr) break;
        p = skip_blanks(p);
      } while (*p == ',');
    } else if (is_teval_command(c)) {
      do {
        if (*p == ',') ++p;
        p = skip_blanks(p);
        expression_up exp = parse_expression_prefix(&p, loc->address, block_at_pc(loc->address), 1);
        // teval runs for its effect, so the registers its bytecode uses are not added to the mask.
        agent_expr_up ax = compile_expression_evaluation(loc->address, exp.get());
        finalize_tracepoint_expr(ax.get());
        list->add_agent_expression(std::move(ax));
        p = skip_blanks(p);
      } while (*p == ',');
    } else if (is_while_stepping_command(c)) {
      // Inside a stepping body this pointer is null, so a while-stepping within another one is
      // stopped here.
      zek_assert_as(stepping_list != nullptr, "stepping_list");
      encode_actions_1(action->body_list_0.get(), loc, frame_reg, frame_offset, stepping_list,
                       nullptr);
    } else if (!is_end_action_command(c)) {
      raise_error("Invalid tracepoint command '%s'", action->line.c_str());
    }
  }
}

}  // namespace

// Wraps the default-collect text in a one-line "collect" command, or answers null when none is
// set. The text is checked against T each time, since its names may resolve differently at another
// tracepoint.
counted_command_line default_collect_actions(breakpoint *t) {
  const char *text = state().default_collect;
  if (text == nullptr || *text == '\0') return nullptr;
  std::string line = std::string("collect ") + text;
  check_action_line(line.c_str(), t);
  // Allocated only after the check, which may raise.
  auto *cmd = new command_line;
  cmd->line = line;
  return make_counted_command_line(cmd);
}

// Fills both lists for LOC: the defaults first, then the tracepoint's own commands.
void encode_tracepoint_actions(bp_location *loc, collection_list *tracepoint_list,
                               collection_list *stepping_list) {
  zekarch *arch = loc->arch != nullptr ? loc->arch : target_zekarch();
  int frame_reg = 0;
  LONGEST frame_offset = 0;
  // Finds the register and offset from which the locals and arguments at this address are reached;
  // add_range uses them as base and start.
  zekarch_virtual_frame_pointer(arch, loc->address, &frame_reg, &frame_offset);
  counted_command_line defaults = default_collect_actions(loc->owner);
  encode_actions_1(defaults.get(), loc, frame_reg, frame_offset, tracepoint_list, stepping_list);
  encode_actions_1(loc->owner->commands.get(), loc, frame_reg, frame_offset, tracepoint_list,
                   stepping_list);
  // Merging waits until both sets of actions are in, so that a range named by the default and
  // again by the tracepoint is sent once.
  tracepoint_list->finish_ranges();
  stepping_list->finish_ranges();
}

// The lists live only for this call; the caller gets their text in two string vectors that replace
// what was there.
void encode_actions_for_target(bp_location *loc, std::vector<std::string> *tracepoint_strings,
                               std::vector<std::string> *stepping_strings) {
  collection_list tracepoint_list, stepping_list;
  encode_tracepoint_actions(loc, &tracepoint_list, &stepping_list);
  *tracepoint_strings = tracepoint_list.to_strings();
  *stepping_strings = stepping_list.to_strings();
}

// ---- commands

namespace {

// Reads a new action list for a tracepoint. It returns without a prompt if the arguments do not
// lead to one.
void actions_command(const char *args, int from_tty) {
  const char *p = args;
  tracepoint *t = get_tracepoint_by_number(&p, nullptr);
  if (t == nullptr) return;
  std::string prompt =
      printf_to_string("Enter actions for tracepoint %d, one per line.", t->number);
  // Lines are checked as they are typed, so a bad one is reported before the whole list has been
  // entered. The tracepoint's old list stays until the new one is complete.
  counted_command_line list = read_command_lines_prompted(
      prompt.c_str(), from_tty, 1, [t](const char *line) { check_action_line(line, t); });
  set_breakpoint_command_list(t, std::move(list));
}

}  // namespace

// Registers the action words as top-level commands, so that the ordinary command lookup also
// resolves them inside an actions list.
void register_action_commands() {
  actions_state &s = state();
  s.end = add_top_command("end", class_tracepoints, end_action_command,
                          "Close a list of tracepoint actions or commands.\n"
                          "A line holding only \"end\" closes the list being entered.");
  s.while_stepping =
      add_top_command("while-stepping", class_tracepoints, while_stepping_action_command,
                      "Single-step a number of instructions after a tracepoint is hit.\n"
                      "Usage: while-stepping COUNT\n"
                      "The \"collect\" lines that follow, up to \"end\", say what to record\n"
                      "at each step.  Only inside a tracepoint actions list.");
  // Passing the command made above ties both short names to the same while-stepping command.
  add_alias_cmd("ws", s.while_stepping, class_aliases, 0, &cli_lists.cmdlist);
  add_alias_cmd("stepping", s.while_stepping, class_aliases, 0, &cli_lists.cmdlist);
  set_while_stepping_command(s.while_stepping);
  s.collect =
      add_top_command("collect", class_tracepoints, collect_action_command,
                      "Record data each time a tracepoint is hit.\n"
                      "Usage: collect[/sLIMIT] ITEM[, ITEM]...\n"
                      "Each item is an expression, whose value and everything it reads are\n"
                      "recorded, or one of $regs (the registers), $args (the arguments),\n"
                      "$locals (the local variables), $_ret (the return address) and\n"
                      "$_sdata (a static tracepoint's data).  Only inside a tracepoint\n"
                      "actions list.");
  s.teval = add_top_command("teval", class_tracepoints, teval_action_command,
                            "Evaluate expressions each time a tracepoint is hit.\n"
                            "Usage: teval EXPRESSION[, EXPRESSION]...\n"
                            "The values are not recorded; assignments to trace state variables\n"
                            "take effect.  Only inside a tracepoint actions list.");
  add_top_command("actions", class_tracepoints, actions_command,
                  "Specify the actions to be taken at a tracepoint.\n"
                  "Tracepoint actions may include collecting of specified data,\n"
                  "single-stepping, or enabling/disabling other tracepoints,\n"
                  "depending on target's capabilities.");
  // The setting keeps the address of default_collect, which works because the state is static and
  // never moves.
  add_setshow_command_pair("default-collect", class_tracepoints, var_string, &s.default_collect,
                           "Set the list of expressions to collect by default.",
                           "Show the list of expressions to collect by default.", nullptr, nullptr,
                           nullptr, &cli_lists.setlist, &cli_lists.showlist, nullptr, nullptr);
  // Static, because the hooks keep using the object after this function has returned.
  static class : public tracepoint_action_interface {
    // The call inside needs the leading "::"; a plain name would find this member again and
    // recurse.
    void check_action_line(const char *line, breakpoint *b) override {
      ::check_action_line(line, b);
    }
    // Called for either end of a saved script: the trace state variable definitions go out when
    // AFTER is false, the default-collect line when it is true.
    void write_script_extras(string_file *out, bool after) override {
      if (!after) {
        save_tsv_definitions(out);
        return;
      }
      const char *collect = state().default_collect;
      if (collect != nullptr && *collect != '\0')
        out->print_formatted("set default-collect %s\n", collect);
    }
  } answers;
  install_hooks<tracepoint_action_interface>(answers);
}

// ---- info scope

namespace {

// Writes one line for SYM to OUT: its name, where it lives, and its length. An int local reads
// like "Symbol i is a local variable at frame offset -20, length 4."
void describe_scope_symbol(symbol *sym, CORE_ADDR entry, zekarch *arch, string_file *out) {
  const char *name = symbol_print_name(sym);
  out->print_formatted("Symbol %s is ", name);
  // Cleared by the cases that finish the line themselves, so that no length is added after their
  // newline.
  bool with_length = true;
  const symbol_computed_ops *computed = sym->impl().ops_computed;
  // A symbol with its own description method uses that, whatever its storage class.
  if (computed != nullptr && computed->describe_location != nullptr) {
    computed->describe_location(sym, entry, out);
  } else {
    switch (sym->aclass()) {
      case LOC_CONST:
        out->print_formatted("a constant with value %s (%s)",
                             signed_decimal_string(sym->value.ivalue),
                             prefixed_hex_string(static_cast<uint64_t>(sym->value.ivalue)));
        break;
      case LOC_STATIC:
        out->print_formatted("in static storage at address %s", address_string(sym->value.address));
        break;
      case LOC_REGISTER: {
        // Some symbols work out their register through a method; for the others the value itself
        // is the number.
        int reg = sym->impl().ops_register != nullptr
                      ? sym->impl().ops_register->register_number(sym, arch)
                      : static_cast<int>(sym->value.ivalue);
        out->print_formatted(
            sym->is_argument ? "an argument in register $%s" : "a local variable in register $%s",
            zekarch_register_name(arch, reg));
        break;
      }
      case LOC_ARG:
        out->print_formatted("an argument at stack/frame offset %s",
                             signed_decimal_string(sym->value.ivalue));
        break;
      case LOC_LOCAL:
        out->print_formatted("a local variable at frame offset %s",
                             signed_decimal_string(sym->value.ivalue));
        break;
      case LOC_REF_ARG:
        out->print_formatted("a reference argument at offset %s",
                             signed_decimal_string(sym->value.ivalue));
        break;
      case LOC_REGPARM_ADDR:
        out->print_formatted("the address of an argument, in register $%s",
                             zekarch_register_name(arch, static_cast<int>(sym->value.ivalue)));
        break;
      case LOC_TYPEDEF:
        out->write_string("a typedef.\n");
        with_length = false;
        break;
      case LOC_LABEL:
        out->print_formatted("a label at address %s", address_string(sym->value.address));
        break;
      case LOC_BLOCK:
        out->print_formatted("a function at address %s",
                             address_string(block_entry_pc(sym->value.blk)));
        break;
      case LOC_UNRESOLVED: {
        // The symbol carries no address, so it is looked up by linkage name among the minimal
        // symbols.
        bound_minimal_symbol m = lookup_minimal_symbol(sym->linkage_name, nullptr, nullptr);
        if (m.minsym == nullptr)
          out->write_string("Unresolved Static");
        else
          out->print_formatted("static storage at address %s",
                               address_string(get_msymbol_address(m.of, m.minsym)));
        break;
      }
      case LOC_OPTIMIZED_OUT:
        out->write_string("optimized out.\n");
        with_length = false;
        break;
      // Computed symbols are normally handled by their own method above; getting here means that
      // it is absent.
      case LOC_COMPUTED:
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", name,
                             "LOC_COMPUTED variable missing a method");
      default:
        out->print_formatted("a bogus symbol, class %d.\n", static_cast<int>(sym->aclass()));
        with_length = false;
        break;
    }
  }
  if (with_length && symbol_type(sym) != nullptr)
    out->print_formatted(", length %s.\n",
                         unsigned_decimal_string(TYPE_LENGTH(check_typedef(symbol_type(sym)))));
}

// Lists the symbols visible at a location, from its innermost block out to the enclosing
// function's block. If the argument names several places, only the first is described.
void info_scope_command(const char *args, int) {
  if (args == nullptr || *args == '\0')
    raise_error("requires an argument (function, line or *addr) to define a scope");
  const char *p = args;
  // Any location: a linespec, *ADDRESS or explicit options.
  event_location_up location = parse_event_location(&p, current_language());
  std::vector<symtab_and_line> sals =
      decode_line_1(location.get(), DECODE_LINE_FUNFIRSTLINE, nullptr, nullptr, 0);
  if (sals.empty()) return;
  const block *b = block_at_pc(sals[0].pc);
  zekarch *arch = current_architecture();
  int count = 0;
  // Collects the whole listing before anything is printed, so an error on the way leaves no
  // partial output.
  string_file out;
  for (; b != nullptr; b = b->superblock) {
    for (symbol *sym : block_symbols(b)) {
      // The heading is written with the first symbol, so an empty scope gets only the message
      // below.
      if (count++ == 0) out.print_formatted("Scope for %s:\n", args);
      describe_scope_symbol(sym, block_entry_pc(b), arch, &out);
    }
    // The function's own block is still listed; the walk stops before the file-level blocks around
    // it.
    if (b->function != nullptr) break;
  }
  // Also reached when the address has no block, since the loop then never runs.
  if (count == 0) out.print_formatted("Scope for %s contains no locals or arguments.\n", args);
  stdout_puts_paged(out.c_str());
}

}  // namespace

void register_scope_command() {
  add_info_command("scope", info_scope_command, "List the variables local to a scope.");
}

// Watchpoints: the watch, rwatch and awatch commands, the value chain that
// becomes the watched memory, the choice between hardware and software
// watching, scope breakpoints, and the watchpoint kinds' tables, mentions
// and saved lines.  What happens when one triggers is breakpoint_watch_stop.cc.
#include <cctype>
#include <cstring>

#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/infrun/tid_parse.h"
#include "zek/inferior/zekthread.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/valprint_options.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/breakpoint";

namespace {

bool is_constant_opcode(const expression *exp, int i) {
  exp_opcode op = exp->elts[i].opcode;
  if (op >= BINOP_ADD && op <= BINOP_REPEAT) return true;
  switch (op) {
    case BINOP_COMMA:
    case BINOP_EXP:
    case BINOP_MIN:
    case BINOP_MAX:
    case BINOP_INTDIV:
    case BINOP_CONCAT:
    case TERNOP_COND:
    case TERNOP_SLICE:
    case OP_LONG:
    case OP_FLOAT:
    case OP_LAST:
    case OP_COMPLEX:
    case OP_STRING:
    case OP_ARRAY:
    case UNOP_CAST:
    case UNOP_CAST_TYPE:
    case UNOP_DYNAMIC_CAST:
    case UNOP_REINTERPRET_CAST:
    case UNOP_NEG:
    case UNOP_LOGICAL_NOT:
    case UNOP_COMPLEMENT:
    case UNOP_ADDR:
    case UNOP_HIGH:
    case OP_TYPE:
    case OP_NAME:
    case OP_OBJC_NSSTRING:
    case OP_TYPEOF:
    case OP_DECLTYPE:
    case OP_TYPEID:
      return true;
    case OP_VAR_VALUE: {
      const symbol *s = exp->elts[i + 2].symbol;
      return s != nullptr && (s->aclass() == LOC_CONST || s->aclass() == LOC_CONST_BYTES ||
                              s->aclass() == LOC_BLOCK);
    }
    default:
      return false;
  }
}

// Walks the groups from the last to the first; an empty expression counts
// as constant.
bool expression_is_constant(const expression *exp) {
  int i = exp->nelts;
  while (i > 0) {
    int oplen = 0, args = 0;
    operator_length_dispatch(exp, i, &oplen, &args);
    if (oplen <= 0) return false;
    i -= oplen;
    if (!is_constant_opcode(exp, i)) return false;
  }
  return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool location_in_memory(const value *v, bool first, bool final_result) {
  if (value_lval_const(v) != lval_memory) return false;
  if (!first && value_lazy(v)) return false;
  type *t = check_typedef(value_type(v));
  if (!final_result && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_ARRAY))
    return false;
  return true;
}

bp_location *append_watch_location(watchpoint *w) {
  bp_location *loc = w->ops->make_location(w);
  bp_location **tail = &w->loc;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = loc;
  loc->next = nullptr;
  return loc;
}

}  // namespace

// The global location list releases the locations it holds at its next
// update; those it never saw are released here.
void drop_watch_locations(watchpoint *w) {
  bp_location *loc = w->loc;
  w->loc = nullptr;
  while (loc != nullptr) {
    bp_location *next = loc->next;
    loc->next = nullptr;
    if (!loc->in_location_list) decref_bp_location(&loc);
    loc = next;
  }
}

namespace {

// The locations of a fetched value chain (newest first).
void make_watch_locations(watchpoint *w, const std::vector<value_counted_ref> &chain,
                          value *result) {
  zek_assert_as(!chain.empty(), "val_chain");
  for (size_t i = 0; i < chain.size(); ++i) {
    value *v = chain[i].get();
    bool final_result = v == result;
    if (!location_in_memory(v, i == 0, final_result)) continue;
    CORE_ADDR addr = value_address(v);
    int bitpos = static_cast<int>(value_get_bitpos(v));
    int bitsize = static_cast<int>(value_get_bitsize(v));
    if (final_result && bitsize == 0 && w->value_bitsize != 0) {
      bitpos = w->value_bitpos;
      bitsize = w->value_bitsize;
    }
    bp_location *loc = append_watch_location(w);
    loc->pspace = current_program_space();
    loc->arch = get_type_arch(value_type(v)) != nullptr ? get_type_arch(value_type(v)) : w->arch;
    if (bitsize != 0) {
      addr += static_cast<CORE_ADDR>(bitpos / 8);
      loc->length = (bitpos % 8 + bitsize + 7) / 8;
    } else {
      loc->length = static_cast<int>(TYPE_LENGTH(check_typedef(value_type(v))));
    }
    loc->address = addr;
    loc->requested_address = addr;
    loc->watchpoint_type = watchpoint_access_of(w->type);
  }
}

// The hardware or software choice when the expression is (re)parsed.
void choose_watch_type(watchpoint *w, const std::vector<value_counted_ref> &chain) {
  bool works_in_software = w->ops->works_in_software_mode(w) != 0;
  int reg_cnt =
      location_config.can_use_hw_watchpoints != 0 ? can_use_hardware_watchpoint(chain) : 0;
  if (reg_cnt > 0) {
    bptype type = is_software_watchpoint(w) ? bp_hardware_watchpoint : w->type;
    bptype orig_type = w->type;
    w->type = type;  // counted as the type it asks for
    int i = hw_watchpoint_resource_count(w);
    int other_type_used = 0;
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
      if (b == w || !is_hardware_watchpoint(b) || b->enable_state != bp_enabled) continue;
      if (b->type == type)
        i += hw_watchpoint_resource_count(b);
      else
        other_type_used = 1;
    }
    w->type = orig_type;
    int target_resources_ok =
        top_of_target_stack()->can_use_hw_breakpoint(type, i, other_type_used);
    if (target_resources_ok > 0) {
      w->type = type;
    } else if (!works_in_software) {
      if (target_resources_ok == 0)
        raise_error("Target does not support this type of hardware watchpoint.");
      raise_error("There are not enough available hardware resources for this watchpoint.");
    } else {
      w->type = bp_watchpoint;
    }
  } else if (!works_in_software) {
    if (location_config.can_use_hw_watchpoints == 0)
      raise_error("Can't set read/access watchpoint when hardware watchpoints are disabled.");
    raise_error("Expression cannot be implemented with read/access watchpoint.");
  } else {
    w->type = bp_watchpoint;
  }
  bp_loc_type loc_type = is_software_watchpoint(w) ? bp_loc_other : bp_loc_hardware_watchpoint;
  for (bp_location *bl = w->loc; bl != nullptr; bl = bl->next) bl->loc_type = loc_type;
}

void print_watch_mention(breakpoint *b, bool masked) {
  watchpoint *w = static_cast<watchpoint *>(b);
  ui_out *uiout = current_uiout;
  const char *text = nullptr;
  const char *tuple_name = nullptr;
  if (is_software_watchpoint(b)) {
    if (!masked) {
      text = "Watchpoint ";
      tuple_name = "wpt";
    }
  } else if (is_write_watchpoint(b)) {
    text = masked ? "Masked hardware watchpoint " : "Hardware watchpoint ";
    tuple_name = "wpt";
  } else if (is_read_watchpoint(b)) {
    text = masked ? "Masked hardware read watchpoint " : "Hardware read watchpoint ";
    tuple_name = "hw-rwpt";
  } else if (is_access_watchpoint(b)) {
    text = masked ? "Masked hardware access (read/write) watchpoint "
                  : "Hardware access (read/write) watchpoint ";
    tuple_name = "hw-awpt";
  }
  if (text == nullptr)
    raise_internal_error(zek_source_file, __LINE__, "Invalid hardware watchpoint type.");
  uiout->output_text(text);
  ui_out_emit_tuple tuple(uiout, tuple_name);
  uiout->signed_field("number", b->number);
  uiout->output_text(": ");
  uiout->string_field("exp", w->exp_text.c_str());
}

}  // namespace

// ---- Kind operations ----

void watchpoint_kind::re_set(breakpoint *b) const {
  watchpoint *w = static_cast<watchpoint *>(b);
  try {
    update_watchpoint(w, true);
  } catch (const zek_exception_error &) {
    // The old expression, value and blocks may belong to an object file
    // already freed: none of them is used again, and the watchpoint waits
    // disabled until an "enable" parses its text anew.
    drop_watch_locations(w);
    w->parsed_exp.reset();
    w->cond_parsed.reset();
    w->value.reset();
    w->value_valid = false;
    w->exp_block = nullptr;
    w->cond_block = nullptr;
    // Reported once, when it disables the watchpoint.
    if (w->enable_state == bp_disabled) return;
    w->enable_state = bp_disabled;
    throw;
  }
}

int watchpoint_kind::insert_location(bp_location *bl) const {
  watchpoint *w = static_cast<watchpoint *>(bl->owner);
  return top_of_target_stack()->insert_watchpoint(
      bl->address, bl->length, static_cast<unsigned>(bl->watchpoint_type), w->cond_parsed.get());
}

int watchpoint_kind::remove_location(bp_location *bl, remove_bp_reason) const {
  watchpoint *w = static_cast<watchpoint *>(bl->owner);
  return top_of_target_stack()->remove_watchpoint(
      bl->address, bl->length, static_cast<unsigned>(bl->watchpoint_type), w->cond_parsed.get());
}

int watchpoint_kind::resources_needed(const bp_location *bl) const {
  return top_of_target_stack()->region_ok_for_hw_watchpoint(bl->address, bl->length);
}

int watchpoint_kind::works_in_software_mode(const breakpoint *b) const {
  return is_write_watchpoint(b);
}

int watchpoint_kind::accounts_for_signal(breakpoint *b, zek_signal sig) const {
  return !is_software_watchpoint(b) || sig == ZEK_SIGNAL_TRAP;
}

void watchpoint_kind::print_mention(breakpoint *b) const { print_watch_mention(b, false); }
void masked_watchpoint_kind::print_mention(breakpoint *b) const { print_watch_mention(b, true); }

int masked_watchpoint_kind::insert_location(bp_location *bl) const {
  watchpoint *w = static_cast<watchpoint *>(bl->owner);
  return top_of_target_stack()->insert_mask_watchpoint(bl->address, w->hw_mask,
                                                       static_cast<unsigned>(bl->watchpoint_type));
}

int masked_watchpoint_kind::remove_location(bp_location *bl, remove_bp_reason) const {
  watchpoint *w = static_cast<watchpoint *>(bl->owner);
  return top_of_target_stack()->remove_mask_watchpoint(bl->address, w->hw_mask,
                                                       static_cast<unsigned>(bl->watchpoint_type));
}

int masked_watchpoint_kind::resources_needed(const bp_location *bl) const {
  watchpoint *w = static_cast<watchpoint *>(bl->owner);
  return top_of_target_stack()->masked_watch_num_registers(bl->address, w->hw_mask);
}

int masked_watchpoint_kind::works_in_software_mode(const breakpoint *) const { return 0; }

void masked_watchpoint_kind::print_one_detail(const breakpoint *b, ui_out *uiout) const {
  const watchpoint *w = static_cast<const watchpoint *>(b);
  zek_assert_as(b->loc != nullptr && b->loc->next == nullptr, "b->loc && b->loc->next == NULL");
  uiout->output_text("\tmask ");
  uiout->address_field("mask", zekarch_addr_bit(b->loc->arch), w->hw_mask);
  uiout->output_text("\n");
}

namespace {

// ---- Commands ----

void watch_command(const char *arg, int) { watch_with_location_option(arg, 0); }
void rwatch_command(const char *arg, int) { watch_with_location_option(arg, 1); }
void awatch_command(const char *arg, int) { watch_with_location_option(arg, 2); }

void show_can_use_hw_watchpoints(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("Debugger's willingness to use watchpoint hardware is %s.\n", value);
}

}  // namespace

// ---- Queries ----

bool watchpoint_thread_in_scope(watchpoint *w) {
  if (w->pspace != current_program_space()) return false;
  if (w->scope_thread == null_ptid) return true;
  if (inferior_ptid != w->scope_thread) return false;
  thread_info *tp = thread_by_ptid(inferior_ptid);
  return tp != nullptr && tp->executing == 0;
}

int hw_watchpoint_resource_count(breakpoint *b) {
  int count = 0;
  for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next)
    count += b->ops->resources_needed(bl);
  return count;
}

int can_use_hardware_watchpoint(const std::vector<value_counted_ref> &vals) {
  zek_assert_as(!vals.empty(), "!vals.empty ()");
  value *head = vals.front().get();
  int found_memory_cnt = 0;
  for (size_t i = 0; i < vals.size(); ++i) {
    value *v = vals[i].get();
    lval_type lval = value_lval_const(v);
    if (lval == lval_memory) {
      if (i != 0 && value_lazy(v)) continue;
      type *t = check_typedef(value_type(v));
      if (v != head && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_ARRAY))
        continue;
      int num_regs = top_of_target_stack()->region_ok_for_hw_watchpoint(
          value_address(v), static_cast<int>(TYPE_LENGTH(t)));
      if (num_regs == 0) return 0;
      found_memory_cnt += num_regs;
    } else if (lval != not_lval && !value_is_modifiable(v)) {
      return 0;  // a value from the history
    } else if (lval == lval_register) {
      return 0;
    }
  }
  return found_memory_cnt;
}

value_counted_ref extract_watched_bitfield(watchpoint *w, value *val) {
  if (val == nullptr) return {};
  value *bit_val = new_value(value_type(val));
  value_unpack_bitfield(bit_val, w->value_bitpos, w->value_bitsize, value_get_contents(val), 0,
                        val);
  return value_detach_from_chain(bit_val);
}

void watchpoint_del_at_next_stop(watchpoint *w) {
  breakpoint *b = w;
  if (b->related_breakpoint != b) {
    breakpoint *scope = b->related_breakpoint;
    zek_assert_as(is_watchpoint_scope(scope), "is_watchpoint_scope (b->related_breakpoint)");
    zek_assert_as(scope->related_breakpoint == b, "b->related_breakpoint->related_breakpoint == b");
    scope->disposition = disp_del_at_stop;
    scope->related_breakpoint = scope;
    b->related_breakpoint = b;
  }
  b->disposition = disp_del_at_stop;
}

// ---- Recomputing the locations ----

void update_watchpoint(watchpoint *w, bool reparse) {
  if (!watchpoint_thread_in_scope(w) || w->disposition == disp_del_at_stop) return;
  // A watchpoint whose re-set failed has no expression left to refresh.
  if (!reparse && w->parsed_exp == nullptr) return;

  bool within_current_scope = true;
  bool reselect_frame = false;
  frame_id saved_frame = null_frame_id;
  scope_exit reselect([&] {
    if (reselect_frame) restore_selected_frame_by_id(saved_frame);
  });
  if (w->exp_block != nullptr) {
    frame_info *fi = get_current_frame();
    zekarch *frame_arch = get_frame_arch(fi);
    CORE_ADDR frame_pc = get_frame_pc(fi);
    if (zekarch_stack_frame_destroyed_p(frame_arch, frame_pc)) return;
    saved_frame = save_selected_frame_id();
    reselect_frame = true;
    fi = find_frame_by_id(w->scope_frame);
    within_current_scope = fi != nullptr;
    if (within_current_scope) make_frame_selected(fi);
  }

  drop_watch_locations(w);

  if (within_current_scope && reparse) {
    const std::string &text = !w->exp_text_reparse.empty() ? w->exp_text_reparse : w->exp_text;
    const char *s = text.c_str();
    w->parsed_exp = parse_expression_prefix(&s, 0, w->exp_block, 0);
    w->value.reset();
    w->value_valid = false;
    if (!w->cond_string.empty()) {
      s = w->cond_string.c_str();
      w->cond_parsed = parse_expression_prefix(&s, 0, w->cond_block, 0);
    }
  }

  bool has_execution = target_supplies_execution_current();
  if (within_current_scope && has_execution) {
    scoped_value_mark mark;
    value *val_as_value = nullptr, *result = nullptr;
    std::vector<value_counted_ref> chain;
    // A watchpoint follows memory as it changes: a store pending in a
    // delay slot counts once it has run, as the hardware sees it.
    hardware_view_scope hardware;
    int pc = 0;
    fetch_expression_value(w->parsed_exp.get(), &pc, &val_as_value, &result, &chain, false);
    if (!w->value_valid && watchpoint_kind_of(w).compares_values()) {
      if (w->value_bitsize != 0)
        w->value = extract_watched_bitfield(w, val_as_value);
      else if (val_as_value != nullptr)
        w->value = value_counted_ref::new_reference(val_as_value);
      else
        w->value.reset();
      w->value_valid = true;
    }
    make_watch_locations(w, chain, result);
    if (reparse) choose_watch_type(w, chain);
    if (is_software_watchpoint(w) && w->loc == nullptr) {
      bp_location *loc = append_watch_location(w);
      loc->pspace = current_program_space();
      loc->arch = w->arch;
      loc->address = static_cast<CORE_ADDR>(-1);
      loc->length = -1;
      loc->loc_type = bp_loc_other;
    }
  } else if (!within_current_scope && has_execution) {
    stdout_printf_paged(
        "Watchpoint %d deleted because the program has left the block\n"
        "in which its expression is valid.\n",
        w->number);
    watchpoint_del_at_next_stop(w);
  } else if (!has_execution && location_config.can_use_hw_watchpoints == 0) {
    // Memory cannot change without execution: no locations until it runs.
    if (w->ops->works_in_software_mode(w))
      w->type = bp_watchpoint;
    else
      raise_error("Can't set read/access watchpoint when hardware watchpoints are disabled.");
  }
}

void refresh_hardware_watchpoints() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_hardware_watchpoint(b)) update_watchpoint(static_cast<watchpoint *>(b), false);
}

bool reread_unstopped_watchpoints(bpstat *chain) {
  for (bpstat *bs = chain; bs != nullptr; bs = bs->next)
    if (bs->stop) return false;
  bool any = false;
  for (bpstat *bs = chain; bs != nullptr; bs = bs->next) {
    breakpoint *b = bs->breakpoint_at;
    if (b == nullptr || !is_hardware_watchpoint(b)) continue;
    update_watchpoint(static_cast<watchpoint *>(b), false);
    any = true;
  }
  return any;
}

// ---- Creation ----

void watch_command_body(const char *arg, int accessflag, bool just_location, int internal) {
  std::string text = arg != nullptr ? arg : "";
  int thread = -1;
  bool use_mask = false;
  CORE_ADDR mask = 0;

  // Trailing "thread N" and "mask M", in either order.
  size_t end = text.size();
  for (;;) {
    size_t p = end;
    while (p > 0 && is_blank(text[p - 1])) --p;
    size_t value_end = p;
    while (p > 0 && !is_blank(text[p - 1])) --p;
    size_t value_start = p;
    while (p > 0 && is_blank(text[p - 1])) --p;
    size_t tok_end = p;
    while (p > 0 && !is_blank(text[p - 1])) --p;
    size_t tok_start = p;
    if (value_start == value_end || tok_start == tok_end || value_start == tok_end) break;
    std::string keyword = text.substr(tok_start, tok_end - tok_start);
    std::string value_text = text.substr(value_start, value_end - value_start);
    if (keyword == "thread") {
      if (thread != -1) raise_error("You can specify only one thread.");
      const char *tid_end = nullptr;
      thread_info *tp = parse_thread_id(value_text.c_str(), &tid_end);
      if (tid_end != nullptr && *tid_end != '\0' && !is_blank(*tid_end))
        raise_error("Invalid thread ID: %s", value_text.c_str());
      thread = tp->global_num;
    } else if (keyword == "mask") {
      if (use_mask) raise_error("You can specify only one mask.");
      use_mask = just_location = true;
      const char *cursor = value_text.c_str();
      value *mask_value = parse_eval_up_to_comma(&cursor);
      mask = value_to_address(mask_value);
    } else {
      break;
    }
    end = tok_start;
  }
  text.resize(end);

  // The expression ends where the parser stops.
  const char *exp_start = text.c_str();
  const char *cursor = exp_start;
  innermost_block_recorder tracker;
  expression_up exp = parse_expression_prefix(&cursor, 0, nullptr, 0, &tracker);
  const char *exp_end = cursor;
  size_t exp_len = static_cast<size_t>(exp_end - exp_start);
  while (exp_len > 0 && is_blank(exp_start[exp_len - 1])) --exp_len;
  std::string expression_text(exp_start, exp_len);

  if (expression_is_constant(exp.get()))
    raise_error("Cannot watch constant value `%.*s'.", static_cast<int>(exp_len), exp_start);

  const block *exp_valid_block = tracker.recorded;
  scoped_value_mark mark;
  value *val_as_value = nullptr, *result = nullptr;
  hardware_view_scope hardware;  // as a watchpoint sees memory
  int pc = 0;
  fetch_expression_value(exp.get(), &pc, &val_as_value, &result, nullptr, just_location);

  int bitpos = 0, bitsize = 0;
  value_counted_ref val;
  if (val_as_value != nullptr && just_location) {
    bitpos = static_cast<int>(value_get_bitpos(val_as_value));
    bitsize = static_cast<int>(value_get_bitsize(val_as_value));
  }
  std::string reparse_text;
  if (just_location) {
    value *located = result != nullptr ? result : val_as_value;
    if (located == nullptr) raise_error("Attempt to take address of value not located in memory.");
    value *addr_val = value_take_address(located);
    val = value_counted_ref::new_reference(addr_val);
    exp_valid_block = nullptr;
    type *t = check_typedef(value_type(addr_val));
    CORE_ADDR addr = value_to_address(addr_val);
    if (use_mask) {
      int ret = top_of_target_stack()->masked_watch_num_registers(addr, mask);
      if (ret == -1) raise_error("This target does not support masked watchpoints.");
      if (ret == -2) raise_error("Invalid mask or memory region.");
    }
    char *reparse = current_language()->la_watch_location_text(t, addr);
    if (reparse != nullptr) {
      reparse_text = reparse;
      std::free(reparse);
    }
  } else if (val_as_value != nullptr) {
    val = value_counted_ref::new_reference(val_as_value);
  }

  // The condition: a word that is a prefix of "if".
  const char *tok = exp_end;
  while (is_blank(*tok)) ++tok;
  const char *end_tok = tok;
  while (*end_tok != '\0' && !is_blank(*end_tok)) ++end_tok;
  size_t toklen = static_cast<size_t>(end_tok - tok);
  std::string cond_text;
  const block *cond_block = nullptr;
  if (toklen >= 1 && toklen <= 2 && std::strncmp(tok, "if", toklen) == 0) {
    const char *cond_start = *end_tok != '\0' ? end_tok + 1 : end_tok;
    const char *c = cond_start;
    innermost_block_recorder cond_tracker;
    parse_expression_prefix(&c, 0, nullptr, 0, &cond_tracker);
    cond_block = cond_tracker.recorded;
    cond_text.assign(cond_start, static_cast<size_t>(c - cond_start));
    end_tok = c;
  } else {
    end_tok = tok;
  }
  while (is_blank(*end_tok)) ++end_tok;
  if (*end_tok != '\0') raise_error("Junk at end of command.");

  // The scope of an expression on locals ends with its frame.
  frame_id scope_frame = null_frame_id;
  ptid_t scope_thread = null_ptid;
  breakpoint *scope_breakpoint = nullptr;
  if (exp_valid_block != nullptr) {
    if (frame_info *wp_frame = block_innermost_frame(exp_valid_block)) {
      scope_frame = get_frame_id(wp_frame);
      scope_thread = inferior_ptid;
      frame_id caller_frame_id = frame_unwind_caller_id(wp_frame);
      if (frame_id_p(caller_frame_id)) {
        zekarch *caller_arch = frame_unwind_caller_arch(wp_frame);
        CORE_ADDR caller_pc = frame_unwind_caller_pc(wp_frame);
        scope_breakpoint = make_internal_breakpoint(caller_arch, caller_pc, bp_watchpoint_scope,
                                                    &momentary_breakpoint_ops);
        scope_breakpoint->enable_state = bp_enabled;
        scope_breakpoint->disposition = disp_del;
        scope_breakpoint->frame_id = caller_frame_id;
      }
    }
  }

  bptype type = accessflag == 1   ? bp_read_watchpoint
                : accessflag == 2 ? bp_access_watchpoint
                                  : bp_hardware_watchpoint;
  std::unique_ptr<breakpoint> owned = allocate_breakpoint_of_type(type);
  watchpoint *w = static_cast<watchpoint *>(owned.get());
  init_raw_breakpoint_without_location(w, nullptr, type,
                                       use_mask ? &masked_watchpoint_ops : &watchpoint_ops);
  w->arch = exp->arch;
  w->thread = thread;
  w->disposition = disp_keep;
  w->pspace = current_program_space();
  w->parsed_exp = std::move(exp);
  w->exp_block = exp_valid_block;
  w->cond_block = cond_block;
  if (just_location) {
    w->exp_text = "-location " + expression_text;
    w->exp_text_reparse = reparse_text;
  } else {
    w->exp_text = expression_text;
  }
  if (use_mask) {
    w->hw_mask = mask;
  } else {
    w->value = std::move(val);
    w->value_bitpos = bitpos;
    w->value_bitsize = bitsize;
    w->value_valid = true;
  }
  w->cond_string = cond_text;
  w->scope_frame = scope_frame;
  w->scope_thread = scope_thread;
  if (scope_breakpoint != nullptr) {
    w->related_breakpoint = scope_breakpoint;
    scope_breakpoint->related_breakpoint = w;
  }

  scope_exit undo_on_error([&] {
    drop_watch_locations(w);
    if (scope_breakpoint != nullptr) {
      scope_breakpoint->related_breakpoint = scope_breakpoint;
      delete_breakpoint(scope_breakpoint);
    }
    w->related_breakpoint = w;
  });
  update_watchpoint(w, true);
  undo_on_error.release();
  enrol_breakpoint(internal, std::move(owned), 1);
}

void watch_with_location_option(const char *arg, int accessflag) {
  bool just_location = false;
  const char *p = arg != nullptr ? arg : "";
  for (const char *kw : {"-location", "-l"}) {
    size_t n = std::strlen(kw);
    if (std::strncmp(p, kw, n) == 0 && (p[n] == '\0' || is_blank(p[n]))) {
      just_location = true;
      p += n;
      while (is_blank(*p)) ++p;
      break;
    }
  }
  watch_command_body(p, accessflag, just_location, 0);
}

void watch_command_entry(const char *arg, int internal) {
  watch_command_body(arg, 0, false, internal);
}
void rwatch_command_entry(const char *arg, int internal) {
  watch_command_body(arg, 1, false, internal);
}
void awatch_command_entry(const char *arg, int internal) {
  watch_command_body(arg, 2, false, internal);
}

// ---- Saved lines ----

namespace {

// The command that re-creates watchpoint B; masked ones exist only
// for the hardware types.
const char *watch_command_word(const breakpoint *b, bool masked) {
  if (is_software_watchpoint(b) ? !masked : is_write_watchpoint(b)) return "watch";
  if (is_read_watchpoint(b)) return "rwatch";
  if (is_access_watchpoint(b)) return "awatch";
  raise_internal_error(zek_source_file, __LINE__, "%s",
                       masked ? "Invalid hardware watchpoint type." : "Invalid watchpoint type.");
}

}  // namespace

void watchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  watchpoint *w = static_cast<watchpoint *>(b);
  fp->print_formatted("%s %s", watch_command_word(b, false), w->exp_text.c_str());
  print_recreate_thread_suffix(b, fp);
}

void masked_watchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  watchpoint *w = static_cast<watchpoint *>(b);
  fp->print_formatted("%s %s mask 0x%016llx", watch_command_word(b, true), w->exp_text.c_str(),
                      static_cast<unsigned long long>(w->hw_mask));
  print_recreate_thread_suffix(b, fp);
}

// ---- Tables and registration ----

constinit const watchpoint_kind watchpoint_ops{};
constinit const masked_watchpoint_kind masked_watchpoint_ops{};

void register_watchpoint_commands() {
  cmd_list_element *c =
      add_top_command("watch", class_breakpoints, watch_command,
                      "Set a watchpoint for EXPRESSION.\n"
                      "Usage: watch [-l|-location] EXPRESSION\n"
                      "A watchpoint stops execution of your program whenever the value of\n"
                      "an expression changes.\n"
                      "If -l or -location is given, this evaluates EXPRESSION and watches\n"
                      "the memory to which it refers.");
  set_command_completer(c, expression_text_completer);
  c = add_top_command("rwatch", class_breakpoints, rwatch_command,
                      "Set a read watchpoint for EXPRESSION.\n"
                      "Usage: rwatch [-l|-location] EXPRESSION\n"
                      "A watchpoint stops execution of your program whenever the value of\n"
                      "an expression is read.\n"
                      "If -l or -location is given, this evaluates EXPRESSION and watches\n"
                      "the memory to which it refers.");
  set_command_completer(c, expression_text_completer);
  c = add_top_command("awatch", class_breakpoints, awatch_command,
                      "Set an access watchpoint for EXPRESSION.\n"
                      "Usage: awatch [-l|-location] EXPRESSION\n"
                      "A watchpoint stops execution of your program whenever the value of\n"
                      "an expression is either read or written.\n"
                      "If -l or -location is given, this evaluates EXPRESSION and watches\n"
                      "the memory to which it refers.");
  set_command_completer(c, expression_text_completer);
  add_info_command("watchpoints", list_watchpoints_command,
                   "Status of the given watchpoints (all watchpoints if no argument).");
  add_setshow_zinteger_setting(
      "can-use-hw-watchpoints", class_support, &location_config.can_use_hw_watchpoints,
      "Set debugger's willingness to use watchpoint hardware.",
      "Show debugger's willingness to use watchpoint hardware.",
      "If zero, zek will not use hardware for new watchpoints, even if\n"
      "such is available.  (However, any hardware watchpoints that were\n"
      "created before setting this to nonzero, will continue to use watchpoint\n"
      "hardware.)",
      nullptr, show_can_use_hw_watchpoints, &cli_lists.setlist, &cli_lists.showlist);
  zek::observers::events.memory_changed.add_observer(invalidate_watched_values);
}

// What the front ends show of a frame: see frames.h.
#include "zek/api/frames.h"

#include "zek/api/handles.h"
#include "zek/api/value_display.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/commands/frame_filters.h"
#include "zek/commands/stack.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab.h"
#include "zek/value/value.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// The listing's checks are the machine interface's stack commands'.
static const char zek_source_file[] = "zek/mi/mi-cmd-stack";

bool frame_lists_symbol(const symbol *sym) {
  switch (sym->aclass()) {
    case LOC_STATIC:
    case LOC_REGISTER:
    case LOC_ARG:
    case LOC_REF_ARG:
    case LOC_REGPARM_ADDR:
    case LOC_LOCAL:
    case LOC_COMPUTED:
      return true;
    default:
      return false;
  }
}

namespace {

// A symbol a frame's list shows, and the one its value is read from: for
// an argument, its entry in the block's own scope.
struct frame_symbol {
  symbol *read_from = nullptr;
  bool argument = false;
  type *declared_type = nullptr;
};

std::vector<frame_symbol> frame_symbols(frame_info *frame, frame_symbol_lists which) {
  std::vector<frame_symbol> found;
  for (const block *b = get_frame_block(frame, nullptr); b != nullptr; b = b->superblock) {
    for (symbol *sym : block_symbols(b)) {
      if (!frame_lists_symbol(sym)) continue;
      if (which == frame_symbol_lists::locals && sym->is_argument) continue;
      if (which == frame_symbol_lists::arguments && !sym->is_argument) continue;
      frame_symbol one;
      one.read_from = sym;
      one.argument = sym->is_argument;
      one.declared_type = symbol_type(sym);
      if (sym->is_argument)
        one.read_from = lookup_symbol_in_scope(sym->linkage_name, b, VAR_DOMAIN).sym;
      found.push_back(one);
    }
    if (b->function != nullptr && !b->inlined) break;
  }
  return found;
}

void add_listed_variable(const frame_arg &arg, frame_values_shown values, bool skip_unavailable,
                         std::vector<listed_variable> *list) {
  zek_assert_as(!arg.val || !arg.has_error, "!arg->val || !arg->error");
  if (skip_unavailable && arg.val != nullptr && listing_skips_unavailable(arg.val)) return;
  listed_variable &item = list->emplace_back();
  item.name = symbol_print_name(arg.sym);
  if (arg.entry_kind == print_entry_values_only) item.name += "@entry";
  item.argument = arg.sym->is_argument;
  if (values == frame_values_shown::simple) item.type = type_text(symbol_type(arg.sym));
  if (arg.has_error) {
    item.has_value = true;
    item.value = printf_to_string("<error reading variable: %s>", arg.error.c_str());
  } else if (arg.val != nullptr) {
    item.has_value = true;
    try {
      item.value = listed_value_text(arg.val, arg.sym);
    } catch (const zek_exception &ex) {
      item.value = printf_to_string("<error reading variable: %s>", ex.what());
    }
  }
}

}  // namespace

bool frame_handle::print_filtered(const filtered_frame_parts &parts, frame_values_shown values,
                                  ui_out *out, int low, int high) const {
  int flags = (parts.level ? PRINT_FRAME_LEVEL : 0) | (parts.location ? PRINT_FRAME_LOCATION : 0) |
              (parts.arguments ? PRINT_FRAME_ARGS : 0) | (parts.locals ? PRINT_FRAME_LOCALS : 0);
  ext_lang_frame_args args = values == frame_values_shown::all      ? MI_PRINT_ALL_VALUES
                             : values == frame_values_shown::simple ? MI_PRINT_SIMPLE_VALUES
                                                                    : NO_VALUES;
  return apply_frame_filters(frame_, flags, args, out, low, high) != EXT_LANG_BT_NO_FILTERS;
}

std::vector<listed_variable> frame_handle::variables(frame_symbol_lists which,
                                                     frame_values_shown values,
                                                     bool skip_unavailable) const {
  std::vector<listed_variable> list;
  for (const frame_symbol &fs : frame_symbols(frame_, which)) {
    if (fs.argument) zek_assert_as(fs.read_from != nullptr, "sym2 != NULL");
    frame_arg arg, entry;
    arg.sym = entry.sym = fs.read_from;
    bool fill = values == frame_values_shown::all ||
                (values == frame_values_shown::simple && simple_listing_shows(fs.declared_type));
    if (fill) {
      if (fs.argument)
        read_frame_arg(user_frame_print_options, fs.read_from, frame_, &arg, &entry);
      else
        read_frame_local_value(fs.read_from, frame_, &arg);
    }
    if (arg.entry_kind != print_entry_values_only)
      add_listed_variable(arg, values, skip_unavailable, &list);
    if (entry.entry_kind != print_entry_values_no)
      add_listed_variable(entry, values, skip_unavailable, &list);
  }
  return list;
}

std::string frame_function(frame_info *frame, symbol **function) {
  language lang;
  return frame_function_name(frame, &lang, function);
}

symbol *function_at_pc(uint64_t pc) { return find_function_at_pc(pc); }

namespace {

entry_value_form form_of(const char *entry_kind) {
  if (entry_kind == print_entry_values_only) return entry_value_form::entry_only;
  if (entry_kind == print_entry_values_compact) return entry_value_form::compact;
  return entry_value_form::plain;
}

void copy_argument(frame_arg &from, listed_argument *to) {
  to->sym = from.sym;
  to->val = from.val;
  to->error = std::move(from.error);
  to->has_error = from.has_error;
  to->form = form_of(from.entry_kind);
}

}  // namespace

void read_listed_argument(symbol *sym, frame_info *frame, listed_argument *arg,
                          listed_argument *entry) {
  frame_arg read, at_entry;
  read_frame_arg(user_frame_print_options, sym, frame, &read, &at_entry);
  copy_argument(read, arg);
  copy_argument(at_entry, entry);
}

const char *listed_symbol_name(const symbol *sym) { return symbol_print_name(sym); }

bool user_frame_line_parts(frame_line_parts *parts) {
  print_what what;
  if (!user_frame_info_print_what(&what)) return false;
  switch (what) {
    case SRC_LINE:
      *parts = frame_line_parts::source_line;
      break;
    case SRC_AND_LOC:
      *parts = frame_line_parts::source_and_location;
      break;
    case LOC_AND_ADDRESS:
      *parts = frame_line_parts::location_and_address;
      break;
    case SHORT_LOCATION:
      *parts = frame_line_parts::short_location;
      break;
    default:
      *parts = frame_line_parts::location;
      break;
  }
  return true;
}

bool frame_line_shows_address(frame_info *frame, const symtab_and_line &sal) {
  return frame_show_address(frame, sal);
}

static_assert(static_cast<int>(frame_kind::normal) == NORMAL_FRAME &&
              static_cast<int>(frame_kind::dummy) == DUMMY_FRAME &&
              static_cast<int>(frame_kind::inline_call) == INLINE_FRAME &&
              static_cast<int>(frame_kind::tailcall) == TAILCALL_FRAME &&
              static_cast<int>(frame_kind::sigtramp) == SIGTRAMP_FRAME &&
              static_cast<int>(frame_kind::arch) == ARCH_FRAME &&
              static_cast<int>(frame_kind::sentinel) == SENTINEL_FRAME);
static_assert(static_cast<int>(frame_stop::none) == UNWIND_NO_REASON &&
              static_cast<int>(frame_stop::null_id) == UNWIND_NULL_ID &&
              static_cast<int>(frame_stop::outermost) == UNWIND_OUTERMOST &&
              static_cast<int>(frame_stop::unavailable) == UNWIND_UNAVAILABLE &&
              static_cast<int>(frame_stop::inner_id) == UNWIND_INNER_ID &&
              static_cast<int>(frame_stop::same_id) == UNWIND_SAME_ID &&
              static_cast<int>(frame_stop::no_saved_pc) == UNWIND_NO_SAVED_PC &&
              static_cast<int>(frame_stop::memory_error) == UNWIND_MEMORY_ERROR);

frame_info *innermost_frame() { return get_current_frame(); }

frame_info *selected_frame_or(const char *message) { return get_selected_frame(message); }

void select_frame_quietly(frame_info *frame) { make_frame_selected(frame); }

frame_info *caller_of_frame(frame_info *frame) { return get_prev_frame(frame); }

frame_info *callee_of_frame(frame_info *frame) { return get_next_frame(frame); }

void forget_frames() { reinit_frame_cache(); }

frame_info *frame_of_id(const frame_id &id) { return find_frame_by_id(id); }

frame_id id_of_frame(frame_info *frame) { return get_frame_id(frame); }

bool frame_ids_equal(const frame_id &a, const frame_id &b) { return frame_id_eq(a, b); }

std::string frame_id_text(const frame_id &id) { return frame_id_to_string(id); }

frame_id frame_id_from(uint64_t stack, uint64_t code) { return make_frame_id(stack, code); }

frame_id frame_id_from_special(uint64_t stack, uint64_t code, uint64_t special) {
  return make_frame_id_special(stack, code, special);
}

frame_id frame_id_from_stack(uint64_t stack) { return make_frame_id_stack_only(stack); }

int frame_level_of(frame_info *frame) { return get_frame_level(frame); }

frame_kind frame_kind_of(frame_info *frame) {
  return static_cast<frame_kind>(get_frame_type(frame));
}

frame_stop frame_stop_reason_of(frame_info *frame) {
  return static_cast<frame_stop>(get_frame_unwind_stop_reason(frame));
}

const char *frame_stop_text(frame_stop reason) {
  return stop_reason_text(static_cast<unwind_stop_reason>(reason));
}

uint64_t frame_pc_of(frame_info *frame) { return get_frame_pc(frame); }

bool frame_pc_if_known(frame_info *frame, uint64_t *pc) {
  return get_frame_pc_if_available(frame, pc);
}

bool frame_pc_is_masked(frame_info *frame) { return get_frame_pc_masked(frame); }

uint64_t frame_sp_of(frame_info *frame) { return frame_stack_pointer(frame); }

zekarch *frame_arch_of(frame_info *frame) { return get_frame_arch(frame); }

const block *frame_block_of(frame_info *frame) { return get_frame_block(frame, nullptr); }

symtab_and_line frame_source_position(frame_info *frame) { return find_frame_sal(frame); }

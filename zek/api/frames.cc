// What the front ends show of a frame: see frames.h.
#include "zek/api/frames.h"

#include "zek/api/handles.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/value_ref.h"
#include "zek/arch/arch_handles.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/value/frame_print.h"
#include "zek/commands/frame_filters.h"
#include "zek/commands/stack.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ref_record.h"
#include "zek/types/type_handles.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

// The listing's checks are the machine interface's stack commands'.
static const char zek_source_file[] = "zek/mi/mi-cmd-stack";

namespace {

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

// Whether a listing that skips what is unavailable leaves out V: all of it
// is unavailable, or it is a scalar with bytes missing.
bool listing_skips_unavailable(value *v) {
  if (value_fully_unavailable(v)) return true;
  return scalar_type_for_print(value_type(v)) &&
         !value_bytes_available(v, 0, static_cast<LONGEST>(TYPE_LENGTH(value_type(v))));
}

void add_listed_variable(const frame_arg &arg, frame_values_shown values, bool skip_unavailable,
                         std::vector<listed_variable> *list) {
  zek_assert_as(!arg.val || !arg.has_error, "!arg->val || !arg->error");
  if (skip_unavailable && arg.val != nullptr && listing_skips_unavailable(arg.val)) return;
  listed_variable &item = list->emplace_back();
  item.name = symbol_print_name(arg.sym);
  if (arg.entry_kind == print_entry_values_only) item.name += "@entry";
  item.argument = arg.sym->is_argument;
  if (values == frame_values_shown::simple) item.type = handle_of(symbol_type(arg.sym)).text();
  if (arg.has_error) {
    item.has_value = true;
    item.value = printf_to_string("<error reading variable: %s>", arg.error.c_str());
  } else if (arg.val != nullptr) {
    item.has_value = true;
    try {
      item.value = ref_of(arg.val).listed_text(language_by_code(arg.sym->lang));
    } catch (const zek_exception &ex) {
      pass_on_target_closed(ex);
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
  return apply_frame_filters(record_or_raise(*this), flags, args, out, low, high) !=
         EXT_LANG_BT_NO_FILTERS;
}

std::vector<listed_variable> frame_handle::variables(frame_symbol_lists which,
                                                     frame_values_shown values,
                                                     bool skip_unavailable) const {
  std::vector<listed_variable> list;
  for (const frame_symbol &fs : frame_symbols(record_or_raise(*this), which)) {
    if (fs.argument) zek_assert_as(fs.read_from != nullptr, "sym2 != NULL");
    frame_arg arg, entry;
    arg.sym = entry.sym = fs.read_from;
    bool fill = values == frame_values_shown::all || (values == frame_values_shown::simple &&
                                                      handle_of(fs.declared_type).simple_listed());
    if (fill) {
      if (fs.argument)
        read_frame_arg(user_frame_print_options, fs.read_from, record_or_raise(*this), &arg,
                       &entry);
      else
        read_frame_local_value(fs.read_from, record_or_raise(*this), &arg);
    }
    if (arg.entry_kind != print_entry_values_only)
      add_listed_variable(arg, values, skip_unavailable, &list);
    if (entry.entry_kind != print_entry_values_no)
      add_listed_variable(entry, values, skip_unavailable, &list);
  }
  return list;
}

bool symbol_ref::listed_by_frames() const { return frame_lists_symbol(record_of(*this)); }

const char *symbol_ref::print_name() const { return symbol_print_name(record_of(*this)); }

std::string frame_handle::function_name() const {
  language lang;
  return frame_function_name(record_or_raise(*this), &lang, nullptr);
}

symbol_ref frame_handle::function() const {
  language lang;
  symbol *sym = nullptr;
  frame_function_name(record_or_raise(*this), &lang, &sym);
  return handle_of(sym);
}

namespace {

entry_value_form form_of(const char *entry_kind) {
  if (entry_kind == print_entry_values_only) return entry_value_form::entry_only;
  if (entry_kind == print_entry_values_compact) return entry_value_form::compact;
  return entry_value_form::plain;
}

void copy_argument(frame_arg &from, listed_argument *to) {
  to->sym = handle_of(from.sym);
  to->val = ref_of(from.val);
  to->error = std::move(from.error);
  to->has_error = from.has_error;
  to->form = form_of(from.entry_kind);
}

}  // namespace

void frame_handle::read_argument(symbol_ref sym, listed_argument *arg,
                                 listed_argument *entry) const {
  frame_arg read, at_entry;
  read_frame_arg(user_frame_print_options, record_of(sym), record_or_raise(*this), &read,
                 &at_entry);
  copy_argument(read, arg);
  copy_argument(at_entry, entry);
}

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

void forget_frames() { reinit_frame_cache(); }

const char *frame_stop_text(frame_stop reason) {
  return stop_reason_text(static_cast<unwind_stop_reason>(reason));
}

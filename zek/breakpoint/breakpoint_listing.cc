// Printing breakpoints: the table of "info breakpoints" and "maint info
// breakpoints" through the output builder, and "save breakpoints", which
// writes a script that re-creates them.
#include <algorithm>
#include <optional>
#include <readline/tilde.h>

#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/support/dump_file.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/symtab/source.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/examine.h"
#include "zek/lang/demangle.h"
#include "zek/support/pager.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint_options.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// Prints the breakpoint table and writes breakpoints back out as commands. A listing walks all
// breakpoints twice with the same test, first to count the rows and size the columns, then to
// print. Each listed breakpoint gives a main row and, where its locations need telling apart,
// further rows for them through the same row printer. The last location shown travels through the
// row printers by pointer and ends up in set_next_address. Saving builds the whole script in
// memory, with each kind of breakpoint writing its own creating command, and touches the disk only
// at the end.
static const char zek_source_file[] = "zek/breakpoint";

namespace {

const char enable_state_letters[] = "nynny";

// A single disabled location counts too, because the main row has no place for a location's own
// state. An enabled breakpoint 1 whose only location is disabled is listed as 1 with <MULTIPLE>,
// then as 1.1 with "n". With no location the answer is false.
bool header_of_multiple(const breakpoint *b) {
  return b->loc != nullptr && (b->loc->next != nullptr || !b->loc->enabled);
}

int widest_address_bits(const breakpoint *b) {
  int bits = 0;
  for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
    // A software watchpoint on registers only watches no memory.
    if (is_software_watchpoint(b) && loc->address == static_cast<CORE_ADDR>(-1) &&
        loc->length == -1)
      continue;
    if (loc->arch != nullptr) bits = std::max(bits, zekarch_addr_bit(loc->arch));
  }
  // Zero means that no location gave a width; the table then picks its narrow address column.
  return bits;
}

// Both passes of the table call this, and they must agree or the announced row count is wrong.
// Numbers of zero and below are internal. With show_internal the list is evaluated as one
// expression and matches one number, so a negative number can be asked for; otherwise it is read
// as a list and internal breakpoints stay hidden even if named.
bool qualifies(breakpoint *b, const char *list, bool show_internal,
               bool (*filter)(const breakpoint *)) {
  if (filter != nullptr && !filter(b)) return false;
  if (list != nullptr && *list != '\0') {
    if (show_internal) return parse_eval_to_long(list) == b->number;
    return b->number > 0 && number_in_list(list, b->number);
  }
  return show_internal || b->number > 0;
}

// A catchpoint that is not listed like a code breakpoint.
bool listed_as_catchpoint(const breakpoint *b) {
  return breakpoint_is_catchpoint(b) && !b->ops->listed_as_code();
}

// A null loc asks for the breakpoint's main row; otherwise the row is for that location, and
// loc_number counts from 1. Setting raw forces the ordinary address and location columns even on
// kinds that print their own.
void print_breakpoint_row(breakpoint *b, bp_location *loc, int loc_number, bp_location **last_loc,
                          bool all, bool raw) {
  ui_out *uiout = current_uiout;
  // Must be worked out before loc is replaced below: after that a main row can have a location
  // too, and the two cases could not be told apart.
  bool part_of_multiple = loc != nullptr;
  bool multiple_header = !part_of_multiple && header_of_multiple(b);
  if (!part_of_multiple) loc = b->loc;
  zek_assert_as(!part_of_multiple || loc_number != 0, "loc_number != 0");

  annotation_field(0);
  if (part_of_multiple)
    uiout->formatted_field("number", "%d.%d", b->number, loc_number);
  else
    uiout->signed_field("number", b->number);
  annotation_field(1);
  // Skipped instead of left out, so that the columns after it stay in place; type and disposition
  // belong to the breakpoint, not to a location.
  if (part_of_multiple)
    uiout->skipped_field("type");
  else
    uiout->string_field("type", bptype_description(b->type));
  annotation_field(2);
  if (part_of_multiple)
    uiout->skipped_field("disp");
  else
    uiout->string_field("disp", disposition_label(b->disposition));
  annotation_field(3);
  if (part_of_multiple)
    uiout->string_field("enabled", loc->enabled ? "y" : "n");
  else
    uiout->formatted_field("enabled", "%c", enable_state_letters[b->enable_state & 3]);

  bool addresses = user_print_options.addresses;
  if (raw || !b->ops->lists_own_columns()) {
    if (is_watchpoint(b)) {
      if (addresses) uiout->skipped_field("addr");
      annotation_field(5);
      uiout->string_field("what", static_cast<watchpoint *>(b)->exp_text.c_str());
    } else if (!listed_as_catchpoint(b)) {
      if (addresses) {
        annotation_field(4);
        // Tested first because the first location of several may have a good address, which must
        // not stand for all of them. A location whose library is unloaded counts as pending,
        // whatever address it still holds.
        if (multiple_header)
          uiout->string_field("addr", "<MULTIPLE>", metadata_style().style());
        else if (loc == nullptr || loc->shlib_disabled)
          uiout->string_field("addr", "<PENDING>", metadata_style().style());
        else
          uiout->address_field("addr", zekarch_addr_bit(loc->arch), loc->address);
      }
      annotation_field(5);
      if (!multiple_header) print_location_text(b, loc);
      // This is the breakpoint's first location even on a row for a later one, so the address
      // remembered after the listing is that of the first.
      if (b->loc != nullptr) *last_loc = b->loc;
    }
  } else {
    b->ops->print_one(b, last_loc);
  }

  // The main row of a breakpoint with several locations has no single program space to report, so
  // the inferiors are left to the location rows.
  if (loc != nullptr && !multiple_header) {
    std::vector<int> inferiors;
    for (inferior *inf : all_inferiors())
      if (inf->pspace == loc->pspace) inferiors.push_back(inf->number);
    bool several = count_program_spaces() > 1 || all_inferiors().size() > 1;
    bool global = loc->arch != nullptr && zekarch_has_global_breakpoints(loc->arch);
    // On the console the inferiors are worth naming only when there is more than one inferior or
    // program space and breakpoints are not global to all. Inferiors 1 and 2 sharing the
    // location's program space print as " inf 1, 2".
    if (uiout->is_mi_like_p() || all || (!global && several && !breakpoint_is_catchpoint(b))) {
      ui_out_emit_list list(uiout, "thread-groups");
      for (size_t i = 0; i < inferiors.size(); ++i) {
        if (uiout->is_mi_like_p()) {
          uiout->string_field(nullptr, printf_to_string("i%d", inferiors[i]).c_str());
        } else {
          uiout->output_text(i == 0 ? " inf " : ", ");
          uiout->output_text(printf_to_string("%d", inferiors[i]).c_str());
        }
      }
    }
  }

  if (!part_of_multiple) {
    // Here -1 means no thread and 0 means no task. A thread takes precedence, so at most one of
    // the two is shown on the row.
    if (b->thread != -1) {
      uiout->output_text(" thread ");
      uiout->signed_field("thread", b->thread);
    } else if (b->task != 0) {
      uiout->output_text(" task ");
      uiout->signed_field("task", b->task);
    }
  }
  // Ends the table row; the details below are separate lines, each beginning with a tab.
  uiout->output_text("\n");

  if (part_of_multiple) {
    if (frame_id_p(b->frame_id)) {
      annotation_field(6);
      uiout->output_text("\tstop only in stack frame at ");
      uiout->address_field("frame", zekarch_addr_bit(b->arch), b->frame_id.stack_addr);
      uiout->output_text("\n");
    }
    // The remaining details belong to the breakpoint and are printed with its main row. A
    // tracepoint's location row goes on to the installed state at the end.
    if (!breakpoint_is_tracepoint_kind(b)) return;
  } else {
    if (frame_id_p(b->frame_id)) {
      annotation_field(6);
      uiout->output_text("\tstop only in stack frame at ");
      uiout->address_field("frame", zekarch_addr_bit(b->arch), b->frame_id.stack_addr);
      uiout->output_text("\n");
    }
    b->ops->print_one_detail(b, uiout);
    if (!b->cond_string.empty()) {
      annotation_field(7);
      uiout->output_text(breakpoint_is_tracepoint_kind(b) ? "\ttrace only if " : "\tstop only if ");
      uiout->string_field("cond", b->cond_string.c_str());
      uiout->output_text("\n");
    }
    if (b->thread != -1) {
      uiout->output_text("\tstop only in thread ");
      if (uiout->is_mi_like_p()) {
        uiout->signed_field("thread", b->thread);
      } else {
        // The thread may be gone by now, in which case the lookup gives null and "?" is shown.
        // Machine-readable output prints the stored number and needs no lookup.
        thread_info *thr = thread_by_global_number(b->thread);
        uiout->string_field("thread", thr != nullptr ? thread_id_text(thr) : "?");
      }
      uiout->output_text("\n");
    }
    if (b->hit_count != 0) {
      uiout->output_text(breakpoint_is_catchpoint(b)        ? "\tcatchpoint"
                         : breakpoint_is_tracepoint_kind(b) ? "\ttracepoint"
                                                            : "\tbreakpoint");
      uiout->output_text(" already hit ");
      uiout->signed_field("times", b->hit_count);
      uiout->output_text(b->hit_count == 1 ? " time\n" : " times\n");
    } else if (uiout->is_mi_like_p()) {
      uiout->signed_field("times", 0);
    }
    if (b->ignore_count != 0) {
      annotation_field(8);
      uiout->output_text("\tignore next ");
      uiout->signed_field("ignore", b->ignore_count);
      uiout->output_text(" hits\n");
    }
    if (b->enable_count > 1) {
      annotation_field(8);
      uiout->output_text("\tdisable after ");
      // The two counts add up, and the wording says so: an ignore count of 3 with an enable count
      // of 2 reads "ignore next 3 hits" and then "disable after additional 2 hits".
      uiout->output_text(b->ignore_count != 0 ? "additional " : "next ");
      uiout->signed_field("enable", b->enable_count);
      uiout->output_text(" hits\n");
    }
    // The cast is valid only for tracepoint kinds, so t stays null for the rest and each later use
    // tests it.
    const auto *t = breakpoint_is_tracepoint_kind(b) ? static_cast<const tracepoint *>(b) : nullptr;
    if (t != nullptr && t->traceframe_usage != 0) {
      uiout->output_text("\ttrace buffer usage ");
      uiout->unsigned_field("traceframe-usage", t->traceframe_usage);
      uiout->output_text(" bytes\n");
    }
    if (b->commands != nullptr) {
      annotation_field(9);
      ui_out_emit_tuple script(uiout, "script");
      print_command_line_tree(uiout, b->commands.get(), 4);
    }
    if (t != nullptr && t->pass_count != 0) {
      annotation_field(10);
      uiout->output_text("\tpass count ");
      uiout->signed_field("pass", t->pass_count);
      uiout->output_text(" \n");
    }
    // Past this point goes only a tracepoint whose main row stands for at most one location. With
    // several, the installed state differs by location and is printed on their rows.
    if (multiple_header || !breakpoint_is_tracepoint_kind(b)) {
      if (uiout->is_mi_like_p() && is_watchpoint(b))
        uiout->string_field("original-location", static_cast<watchpoint *>(b)->exp_text.c_str());
      else if (uiout->is_mi_like_p() && b->location != nullptr)
        uiout->string_field("original-location", breakpoint_location_text(b));
      return;
    }
  }

  if (loc != nullptr && !loc->shlib_disabled) {
    annotation_field(11);
    if (uiout->is_mi_like_p())
      uiout->string_field("installed", loc->inserted ? "y" : "n");
    else
      uiout->output_text(loc->inserted ? "\tinstalled on target\n" : "\tnot installed on target\n");
  }
}

// Prints the main row and then, if needed, the location rows. With all set, the locations of code
// breakpoints are listed even when there is just one.
void print_breakpoint_rows(breakpoint *b, bp_location **last_loc, bool all) {
  ui_out *uiout = current_uiout;
  // The fixed layout keeps the locations inside the breakpoint's tuple;
  // the old one lists them after it.
  bool fixed = uiout->test_flags(ui_out::fix_multi_location_breakpoint_output) ||
               fix_multi_location_breakpoint_output_globally();
  std::optional<ui_out_emit_tuple> tuple;
  tuple.emplace(uiout, "bkpt");
  print_breakpoint_row(b, nullptr, 0, last_loc, all, false);
  // Closing the tuple here makes the location rows follow the breakpoint instead of nesting in it.
  // In the fixed layout it stays open until return, and the locations list, declared later, is
  // destroyed and so closed first.
  if (!fixed) tuple.reset();
  if (b->ops->lists_own_columns() && !all) return;
  if (is_hardware_watchpoint(b) || listed_as_catchpoint(b)) return;
  // A single enabled location is already fully shown on the main row.
  if (!all && !header_of_multiple(b)) return;
  std::optional<ui_out_emit_list> locations;
  if (fixed && uiout->is_mi_like_p()) locations.emplace(uiout, "locations");
  int n = 1;
  for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next, ++n) {
    ui_out_emit_tuple row(uiout, nullptr);
    // The second all is the raw argument: a full listing shows plain columns for locations of
    // kinds that otherwise print their own.
    print_breakpoint_row(b, loc, n, last_loc, all, all);
  }
}

}  // namespace

bool &fix_multi_location_breakpoint_output_globally() {
  static bool on = false;
  return on;
}

// The last location is dropped here, so printing one record does not change the next address as a
// listing does.
void print_breakpoint_record(breakpoint *b) {
  bp_location *last_loc = nullptr;
  print_breakpoint_rows(b, &last_loc, false);
}

void print_location_text(breakpoint *b, bp_location *loc) {
  ui_out *uiout = current_uiout;
  // A location in an unloaded library is treated as no location, so the text the breakpoint was
  // set with is printed and not an address that is no longer mapped.
  if (loc != nullptr && loc->shlib_disabled) loc = nullptr;
  if (loc == nullptr) {
    if (b->display_canonical) {
      uiout->string_field("what", breakpoint_location_text(b));
      return;
    }
    uiout->string_field("pending", breakpoint_location_text(b));
    if (!uiout->is_mi_like_p() && !b->extra_string.empty()) {
      uiout->output_text(b->ops->keeps_trailing_text() ? "," : " ");
      uiout->output_text(b->extra_string.c_str());
    }
    return;
  }
  // The names below are looked up with the location's program space current. Each branch has to
  // fall through to the end, where the former one is put back.
  program_space *saved = current_program_space();
  if (loc->pspace != nullptr) set_current_program_space(loc->pspace);
  if (b->display_canonical) {
    uiout->string_field("what", breakpoint_location_text(b));
  } else if (loc->symtab != nullptr) {
    // With a symbol the console reads "in main at a.c:12"; without one, just "a.c:12".
    if (loc->symbol != nullptr) {
      uiout->output_text("in ");
      uiout->string_field("func", symbol_source_name(loc->symbol), function_name_style().style());
      uiout->output_text(" ");
      uiout->output_text("at ");
    }
    uiout->string_field("file", symtab_display_file_name(loc->symtab), file_name_style().style());
    uiout->output_text(":");
    if (uiout->is_mi_like_p()) uiout->string_field("fullname", symtab_full_path(loc->symtab));
    uiout->signed_field("line", loc->line_number);
  } else {
    string_file stb;
    print_address_symbolic_part(loc->arch, loc->address, &stb, demangle(), "");
    uiout->stream_field("at", stb);
  }
  set_current_program_space(saved);
}

// Returns the number of breakpoints listed, not of rows. Location rows are not counted, so a
// breakpoint with three locations adds one.
int list_breakpoints_table(const char *bp_num_list, bool show_internal,
                           bool (*filter)(const breakpoint *)) {
  ui_out *uiout = current_uiout;
  int nr_printable = 0;
  size_t type_width = 14;
  int addr_bits = 0;
  // The table needs its row count and column widths before the first row is printed, hence this
  // pass ahead of the printing one.
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!qualifies(b, bp_num_list, show_internal, filter)) continue;
    ++nr_printable;
    type_width = std::max(type_width, std::strlen(bptype_description(b->type)));
    addr_bits = std::max(addr_bits, widest_address_bits(b));
  }
  bool addresses = user_print_options.addresses;
  bp_location *last_loc = nullptr;
  {
    ui_out_emit_table table(uiout, addresses ? 6 : 5, nr_printable, "BreakpointTable");
    if (nr_printable > 0) annotation_breakpoints_headers();
    if (nr_printable > 0) annotation_field(0);
    uiout->table_header(7, align_left, "number", "Num");
    if (nr_printable > 0) annotation_field(1);
    uiout->table_header(static_cast<int>(type_width), align_left, "type", "Type");
    if (nr_printable > 0) annotation_field(2);
    uiout->table_header(4, align_left, "disp", "Disp");
    if (nr_printable > 0) annotation_field(3);
    uiout->table_header(3, align_left, "enabled", "Enb");
    if (addresses) {
      if (nr_printable > 0) annotation_field(4);
      // The width is "0x" plus the hex digits: 2 + 8 = 10 for up to 32 bits, 2 + 16 = 18 for 64.
      // The widest listed location decides for the whole column.
      uiout->table_header(addr_bits <= 32 ? 10 : 18, align_left, "addr", "Address");
    }
    if (nr_printable > 0) annotation_field(5);
    uiout->table_header(40, align_none, "what", "What");
    uiout->table_body();
    if (nr_printable > 0) annotation_breakpoints_table();
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
      check_quit();
      if (qualifies(b, bp_num_list, show_internal, filter))
        print_breakpoint_rows(b, &last_loc, show_internal);
    }
  }
  if (nr_printable == 0) {
    // A filtered listing leaves the message to its caller, which uses the returned zero to word it
    // for its own kind.
    if (filter == nullptr) {
      if (bp_num_list == nullptr || *bp_num_list == '\0')
        uiout->print_message("No breakpoints or watchpoints.\n");
      else
        uiout->print_message("No breakpoint or watchpoint matching '%s'.\n", bp_num_list);
    }
  } else if (last_loc != nullptr && !zek_session.server_command) {
    // Skipped for a server command, which thus leaves the user's next address alone.
    set_next_address(last_loc->arch, last_loc->address);
  }
  annotation_breakpoints_table_end();
  return nr_printable;
}

void list_breakpoints_command(const char *arg, int) { list_breakpoints_table(arg, false, nullptr); }

void list_watchpoints_command(const char *arg, int) {
  int n = list_breakpoints_table(arg, false, is_watchpoint);
  if (n != 0) return;
  if (arg == nullptr || *arg == '\0')
    current_uiout->print_message("No watchpoints.\n");
  else
    current_uiout->print_message("No watchpoint matching '%s'.\n", arg);
}

void list_all_breakpoints_command(const char *arg, int) {
  list_breakpoints_table(arg, true, nullptr);
}

// The result is never null, so callers can hand it straight to a string field or a %s.
const char *breakpoint_location_text(breakpoint *b) {
  if (b->location == nullptr) return "";
  const char *text = event_location_to_string(b->location.get());
  return text != nullptr ? text : "";
}

// ---- Saving ----

void print_recreate_thread_suffix(breakpoint *b, ui_file *fp) {
  if (b->thread != -1) fp->print_formatted(" thread %d", b->thread);
  if (b->task != 0) fp->print_formatted(" task %d", b->task);
  fp->print_formatted("\n");
}

// Writes a whole line such as "tbreak a.c:12 thread 2". The suffix comes last because it also ends
// the line.
void ordinary_breakpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  if (is_plain_breakpoint(b))
    fp->print_formatted(b->disposition == disp_del ? "tbreak" : "break");
  else if (is_hardware_breakpoint(b))
    fp->print_formatted(b->disposition == disp_del ? "thbreak" : "hbreak");
  else
    raise_internal_error(zek_source_file, __LINE__, "unhandled breakpoint type %d",
                         static_cast<int>(b->type));
  fp->print_formatted(" %s", breakpoint_location_text(b));
  if (b->loc == nullptr && !b->extra_string.empty())
    fp->print_formatted(" %s", b->extra_string.c_str());
  print_recreate_thread_suffix(b, fp);
}

void tracepoint_action_interface::write_script_extras(string_file *, bool) {
  raise_not_supported("Saving tracepoints");
}

void save_breakpoints_to_file(const char *filename, int from_tty,
                              bool (*filter)(const breakpoint *)) {
  if (filename == nullptr || *filename == '\0')
    raise_error("Argument required (file name in which to save)");
  bool any = false, trace_extras = false;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (breakpoint_is_user_visible(b) && (filter == nullptr || filter(b))) {
      any = true;
      if (breakpoint_is_tracepoint_kind(b)) trace_extras = true;
    }
  // Checked before any output is made, so a save with nothing to write leaves an existing file
  // alone.
  if (!any) {
    report_warning("Nothing to save.");
    return;
  }
  char *expanded = tilde_expand(filename);
  std::string path = expanded != nullptr ? expanded : filename;
  // The expansion is heap memory owned by the caller; it is freed once copied into path.
  std::free(expanded);

  // The whole script is made first, then written beside the target and
  // renamed over it: a failure leaves the old file as it was.
  string_file fp;
  tracepoint_action_interface &tracing = tracepoint_action_hooks();
  if (trace_extras) tracing.write_script_extras(&fp, false);
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!breakpoint_is_user_visible(b) || (filter != nullptr && !filter(b))) continue;
    b->ops->print_recreate(b, &fp);
    // The script refers to $bpnum, the breakpoint created last, because a replay may hand out
    // other numbers. These lines must therefore directly follow the creating command.
    if (!b->cond_string.empty())
      fp.print_formatted("  condition $bpnum %s\n", b->cond_string.c_str());
    if (b->ignore_count != 0) fp.print_formatted("  ignore $bpnum %d\n", b->ignore_count);
    // A dprintf's commands are made from its format.
    if (!b->ops->keeps_trailing_text() && b->commands != nullptr) {
      fp.print_formatted("  commands\n");
      ui_out *uiout = current_uiout;
      uiout->redirect_output(&fp);
      {
        // Undone even if printing the commands throws; otherwise later output would go on into fp,
        // which is gone once this function is left.
        scope_exit unredirect([uiout] { uiout->redirect_output(nullptr); });
        print_command_line_tree(uiout, b->commands.get(), 2);
      }
      fp.print_formatted("  end\n");
    }
    // Written before "disable", which would otherwise be undone by it.
    if (b->disposition == disp_disable) {
      if (b->enable_count > 1)
        fp.print_formatted("enable count %d $bpnum\n", b->enable_count);
      else
        fp.print_formatted("enable once $bpnum\n");
    }
    if (b->enable_state == bp_disabled) fp.print_formatted("disable $bpnum\n");
    if (!is_watchpoint(b) && b->loc != nullptr && b->loc->next != nullptr) {
      int n = 1;
      // Locations are counted from 1 in list order, as in the listing, so the second one, if
      // disabled, gives "disable $bpnum.2".
      for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next, ++n)
        if (!loc->enabled) fp.print_formatted("disable $bpnum.%d\n", n);
    }
  }
  // The hook is called a second time, with true, for what has to follow the breakpoints' own
  // commands.
  if (trace_extras) tracing.write_script_extras(&fp, true);
  try {
    write_raw_dump_file(path, "w", fp.c_str(), fp.string().size(), path.c_str());
  } catch (const zek_exception_error &ex) {
    // The writer's message is "PATH: REASON.".
    std::string reason = ex.what();
    std::string lead = path + ": ";
    // The path is cut off because the new message names it already: "/tmp/x: Permission denied."
    // becomes "Permission denied".
    if (reason.compare(0, lead.size(), lead) == 0) reason.erase(0, lead.size());
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    raise_error("Unable to open file '%s' for saving (%s)", path.c_str(), reason.c_str());
  }
  if (from_tty) stdout_printf_paged("Saved to file '%s'.\n", path.c_str());
}

void save_breakpoints_handler(const char *arg, int from_tty) {
  save_breakpoints_to_file(arg, from_tty, nullptr);
}

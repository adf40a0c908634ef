// Making breakpoints: resolving a location (or going pending), splitting
// the trailing text into condition, thread and extra text, one breakpoint
// per result with one location per address, numbering and the
// announcement; and the break, tbreak, hbreak, thbreak and dprintf
// commands built on it.
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/value/frame_print.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_style.h"
#include "zek/inferior/progspace.h"
#include "zek/infrun/tid_parse.h"
#include "zek/inferior/zekthread.h"
#include "zek/lang/language.h"
#include "zek/support/callback_hold.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_listing.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/parse.h"
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_address.h"

// Turns a location and its trailing text into breakpoints. The commands parse the location, fill a
// breakpoint_create_options and hand both to create_breakpoint, which asks the kind's ops to
// resolve it into groups of positions. Each group becomes one breakpoint whose positions become
// locations; a location that is not found can instead become a breakpoint with no locations that
// keeps its text for later. A breakpoint is completed while a unique_ptr owns it, then passes to
// the global chain, where it is numbered, announced and reported to observers. The global location
// list is refreshed once at the end, after the last group.
static const char zek_source_file[] = "zek/breakpoint";

breakpoint_create_settings breakpoint_create_config;
const char dprintf_style_zek[] = "zek";
const char dprintf_style_call[] = "call";
const char dprintf_style_agent[] = "agent";
// Null and empty both count as unset here. Without a function the call style raises an error,
// while without a channel that argument is merely left out of the built call.
char *dprintf_function = nullptr;
char *dprintf_channel = nullptr;

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Prints "Note: breakpoint N also set at pc ADDR." for user breakpoints
// already at the place.
void note_other_breakpoints_here(zekarch *arch, program_space *pspace, CORE_ADDR pc,
                                 obj_section *section, int thread) {
  // Each breakpoint is listed at most once, because the inner loop stops at its first matching
  // location. Sections are compared only under overlay debugging, where different code can share
  // one address.
  std::vector<breakpoint *> others;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (b->number <= 0) continue;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next)
      if (loc->pspace == pspace && loc->address == pc &&
          (!overlay_config.overlay_debugging || loc->section == section)) {
        others.push_back(b);
        break;
      }
  }
  if (others.empty()) return;
  std::string text = others.size() == 1 ? "Note: breakpoint " : "Note: breakpoints ";
  for (size_t i = 0; i < others.size(); ++i) {
    breakpoint *b = others[i];
    text += printf_to_string("%d", b->number);
    // The note on threads is relative to the new breakpoint: an existing one limited to a thread
    // shows it, and an unlimited one says "all threads" only when the new one is itself limited.
    if (b->thread != -1)
      text += printf_to_string(" (thread %d)", b->thread);
    else if (thread != -1)
      text += " (all threads)";
    if (b->enable_state == bp_disabled || b->enable_state == bp_disabled_for_call)
      text += " (disabled)";
    // With breakpoints 1, 2 and 3 the remaining counts are 2, 1 and 0, giving "1, 2 and 3 " and
    // then the closing phrase.
    size_t remaining = others.size() - i - 1;
    text += remaining > 1 ? "," : remaining == 1 ? " and" : "";
    text += " ";
  }
  stdout_puts_paged(text.c_str());
  stdout_printf_paged("also set at pc %s.\n", bp_paddress(arch, pc));
}

// The address after the architecture's adjustment, with a warning when it
// moved.
CORE_ADDR adjusted_breakpoint_address(zekarch *arch, CORE_ADDR pc, const breakpoint *b) {
  // A single step stops at the very instruction; the others plant no code.
  if (is_single_step_breakpoint(b) || is_watchpoint(b) || b->ops->is_catchpoint()) return pc;
  if (arch == nullptr) return pc;
  CORE_ADDR addr = pc;
  if (zekarch_adjust_breakpoint_address_p(arch)) addr = zekarch_adjust_breakpoint_address(arch, pc);
  // This runs after the architecture's own adjustment and reduces the address to its significant
  // bits, so a pc that differs only in ignored high bits is also reported as moved.
  addr = address_significant_part(zekarch_significant_addr_bit(arch), addr);
  if (addr != pc)
    report_warning("Breakpoint address adjusted from %s to %s.", bp_paddress(arch, pc),
                   bp_paddress(arch, addr));
  return addr;
}

// Takes the most specific owner first: the object file of the section, then that of the symtab,
// then the caller's fallback. Positions of one breakpoint can therefore have different
// architectures.
zekarch *arch_of_position(const symtab_and_line &sal, zekarch *fallback) {
  if (sal.section != nullptr && sal.section->of != nullptr && sal.section->of->arch != nullptr)
    return sal.section->of->arch;
  if (sal.st != nullptr && sal.st->compunit != nullptr &&
      sal.st->compunit->objfile_owner != nullptr &&
      sal.st->compunit->objfile_owner->arch != nullptr)
    return sal.st->compunit->objfile_owner->arch;
  return fallback;
}

// Fills in a breakpoint that is not yet in the chain. An error raised here, from the resource
// check, a bad condition or a missing format string, leaves the chain without it, since the caller
// still owns it and frees it.
void init_breakpoint_sal(breakpoint *b, zekarch *arch, const std::vector<symtab_and_line> &sals,
                         event_location_up &&location, const std::string &filter,
                         const breakpoint_ops *ops, bptype type,
                         const breakpoint_create_options &options,
                         const breakpoint_trailing_parts &parts, bool display_canonical) {
  if (asks_hardware_breakpoint(type)) {
    // Asks for what enabled hardware breakpoints already use plus one. Zero means the target has
    // no support, and a negative answer means the limit is exceeded. Groups made earlier by the
    // same command are already enrolled and so are counted when enabled.
    int target_resources_ok = top_of_target_stack()->can_use_hw_breakpoint(
        bp_hardware_breakpoint, hardware_breakpoints_in_use() + 1, 0);
    if (target_resources_ok == 0) raise_error("No hardware breakpoint support in the target.");
    if (target_resources_ok < 0) raise_error("Hardware breakpoints used exceeds limit.");
  }
  zek_assert_as(!sals.empty(), "!sals.empty ()");

  for (const symtab_and_line &sal : sals) {
    // The new breakpoint is not in the chain yet, so it can't be listed as its own neighbour.
    if (options.from_tty)
      note_other_breakpoints_here(arch_of_position(sal, arch), sal.pspace, sal.pc, sal.section,
                                  parts.thread);
    bp_location *loc;
    // The first position sets up the whole breakpoint as well as its first location; the later
    // ones just add locations. init_raw_breakpoint must come first because
    // add_location_to_breakpoint reads the ops, type and architecture it stores.
    if (&sal == &sals[0]) {
      init_raw_breakpoint(b, arch, sal, type, ops);
      b->thread = parts.thread;
      b->task = parts.task;
      b->cond_string = parts.cond_string;
      b->extra_string = parts.extra_string;
      b->ignore_count = options.ignore_count;
      b->enable_state = options.enabled ? bp_enabled : bp_disabled;
      b->disposition = options.temporary ? disp_del : disp_keep;
      loc = b->loc;
      // Must run before the location is moved into the breakpoint below, as it still reads it
      // through the local pointer.
      ops->note_first_position(b, location.get(), sal);
    } else {
      loc = add_location_to_breakpoint(b, &sal);
    }
    if (options.flags & 1) loc->inserted = true;
  }

  if (!b->cond_string.empty()) {
    // The same text is parsed once per location, because a name may mean a different variable, or
    // nothing, in each scope. The parse must use up the whole string, otherwise creation fails.
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      const char *arg = b->cond_string.c_str();
      loc->cond = parse_expression_prefix(&arg, loc->address,
                                          condition_scope(loc->address, loc->symbol), 0);
      if (*arg != '\0') raise_error("Garbage '%s' follows condition", arg);
    }
  }
  // Needs extra_string, which the first pass of the loop stored. For a dprintf this builds the
  // command list, so a bad format stops the creation before anything is numbered or announced.
  ops->take_trailing_text(b);

  b->display_canonical = display_canonical;
  // Without a location, one is made from the first entry of the list, which is the lowest address
  // because locations are kept sorted.
  if (location != nullptr)
    b->location = std::move(location);
  else
    b->location = make_address_location(b->loc->address, nullptr, 0);
  b->filter = filter;
}

}  // namespace

// Counts resources, not breakpoints: each location of an enabled hardware breakpoint adds what its
// ops ask for. Disabled ones add nothing.
int hardware_breakpoints_in_use() {
  int count = 0;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_hardware_breakpoint(b) && b->enable_state == bp_enabled)
      for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next)
        count += b->ops->resources_needed(bl);
  return count;
}

// A null location is accepted and gets the ordinary or tracepoint ops; just probe locations select
// the probe variants.
const breakpoint_ops *kind_ops_for_location(const event_location *location, bool is_tracepoint) {
  if (location != nullptr && event_location_kind(location) == PROBE_LOCATION) {
    if (is_tracepoint) return &probe_tracepoint_ops;
    return &probe_breakpoint_ops;
  }
  if (is_tracepoint) return &tracepoint_ops;
  return &ordinary_breakpoint_ops;
}

// Sets the fields that don't depend on an address, which is all a pending breakpoint can have. The
// language and input radix are recorded as they are now, so that later use need not depend on the
// user's current settings.
void init_raw_breakpoint_without_location(breakpoint *b, zekarch *arch, bptype type,
                                          const breakpoint_ops *ops) {
  zek_assert_as(ops != nullptr, "ops != NULL");
  b->ops = ops;
  b->type = type;
  b->arch = arch;
  b->language = current_language()->la_language;
  b->input_radix = static_cast<int>(radix_config.input_radix);
  // Linking to itself means that no other breakpoint is related; add_location_to_breakpoint tests
  // for exactly this.
  b->related_breakpoint = b;
}

void init_raw_breakpoint(breakpoint *b, zekarch *arch, const symtab_and_line &sal, bptype type,
                         const breakpoint_ops *ops) {
  init_raw_breakpoint_without_location(b, arch, type, ops);
  add_location_to_breakpoint(b, &sal);
  if (!ops->is_catchpoint()) zek_assert_as(sal.pspace != nullptr, "sal.pspace != NULL");
  // For types that span program spaces, b->pspace is left alone, while the location still records
  // the position's own space.
  if (!spans_program_spaces(type)) b->pspace = sal.pspace;
}

void prepare_catchpoint(breakpoint *b, zekarch *arch, bool temp, const char *cond_string,
                        const breakpoint_ops *ops) {
  // A catchpoint has no code address: its condition is read in the
  // global scope, before anything is made that an error would leave.
  expression_up cond;
  // A null or empty condition leaves cond null, which means no condition. The parsed expression is
  // held locally until the breakpoint and its one location exist, then moved into that location.
  if (cond_string != nullptr && *cond_string != '\0') {
    const char *arg = cond_string;
    cond = parse_expression_prefix(&arg, 0, nullptr, 0);
    if (*arg != '\0') raise_error("Garbage '%s' follows condition", arg);
  }
  symtab_and_line sal;
  sal.pspace = current_program_space();
  init_raw_breakpoint(b, arch, sal, bp_catchpoint, ops);
  b->cond_string = cond_string != nullptr ? cond_string : "";
  b->disposition = temp ? disp_del : disp_keep;
  b->loc->cond = std::move(cond);
}

// Adds a breakpoint to the chain without numbering, announcement, observers or a location list
// update, unlike enrol_breakpoint. The chain owns the result and the returned pointer is just a
// view of it.
breakpoint *make_raw_breakpoint(zekarch *arch, const symtab_and_line &sal, bptype type,
                                const breakpoint_ops *ops) {
  std::unique_ptr<breakpoint> owned = allocate_breakpoint_of_type(type);
  breakpoint *b = owned.get();
  init_raw_breakpoint(b, arch, sal, type, ops);
  append_breakpoint_to_chain(std::move(owned));
  return b;
}

// Links one location into the sorted list and fills it from the position. The breakpoint's ops,
// type and arch must already be set. The returned location need not be the last in the list, so
// callers should use the pointer rather than search for it.
bp_location *add_location_to_breakpoint(breakpoint *b, const symtab_and_line *sal) {
  zekarch *loc_arch = arch_of_position(*sal, b->arch);
  CORE_ADDR adjusted = adjusted_breakpoint_address(loc_arch, sal->pc, b);
  bp_location *loc = b->ops->make_location(b);

  // Before the first location with a greater address: equal addresses keep
  // their creation order.
  bp_location **link = &b->loc;
  while (*link != nullptr && (*link)->address <= adjusted) link = &(*link)->next;
  // With locations at 0x10 and 0x30, a new one at 0x10 goes between them, and one at 0x08 becomes
  // the new b->loc.
  loc->next = *link;
  *link = loc;

  // Both addresses are kept: the one asked for and the one after adjustment. Sorting, conditions
  // and the permanent check use the adjusted one.
  loc->requested_address = sal->pc;
  loc->address = adjusted;
  loc->pspace = sal->pspace;
  zek_assert_as(loc->pspace != nullptr || b->ops->is_catchpoint(), "loc->pspace != NULL");
  loc->probe = sal->prob;
  loc->probe_objfile = sal->probe_objfile;
  loc->section = sal->section;
  loc->line_number = sal->line;
  loc->symtab = sal->st;
  loc->symbol = sal->sym;
  loc->msymbol = sal->msymbol;
  loc->objfile = sal->sym != nullptr ? sal->sym->owner : nullptr;
  loc->arch = loc_arch;

  if (is_plain_breakpoint(b) || is_hardware_breakpoint(b) || breakpoint_is_tracepoint_kind(b)) {
    if (sal->msymbol != nullptr &&
        (sal->msymbol->type == mst_text_gnu_ifunc || sal->msymbol->type == mst_data_gnu_ifunc)) {
      loc->function_name = sal->msymbol->linkage_name;
      // The type changes to a resolver breakpoint only while this is the sole location and no
      // other breakpoint is related. A breakpoint that already has another location keeps its type
      // and just records the function name.
      if (is_plain_breakpoint(b) && b->loc == loc && loc->next == nullptr &&
          b->related_breakpoint == b) {
        b->type = bp_gnu_ifunc_resolver;
        loc->related_address = loc->address;
      }
    } else if (symbol *fn = find_function_at_pc_in_section(loc->address, loc->section)) {
      loc->function_name = symbol_source_name(fn);
    }
  }

  if (loc->loc_type != bp_loc_other && loc_arch != nullptr && loc->pspace != nullptr) {
    // The check at the address depends on the current program space, so it is switched for the
    // call and put back afterwards. An error from the check is swallowed, which leaves the
    // location not permanent and lets creation go on.
    program_space *saved = current_program_space();
    set_current_program_space(loc->pspace);
    try {
      if (program_has_breakpoint_at(loc_arch, loc->address)) loc->permanent = true;
    } catch (const zek_exception_error &) {
    }
    set_current_program_space(saved);
  }
  return loc;
}

// Takes ownership and makes the breakpoint known. Numbering comes before the announcement, which
// prints the number, and observers run once it is in the chain. Callers making several pass 0 for
// update and refresh the location list once themselves.
breakpoint *enrol_breakpoint(int internal, std::unique_ptr<breakpoint> owned, int update) {
  breakpoint *b = owned.get();
  append_breakpoint_to_chain(std::move(owned));
  number_breakpoint(b, internal);
  if (!internal) {
    b->ops->print_mention(b);
    current_uiout->output_text("\n");
  }
  {
    // A handler may delete it: the observers after it still read it.
    scoped_deferred_release keep_deleted;
    zek::observers::events.breakpoint_created.notify(b);
  }
  if (update) update_global_location_list(ugll_insert_if_wanted);
  return b;
}

void resolve_position_pc(symtab_and_line *sal) {
  // A pc of 0 together with a symtab means that just the line is known, so the address is looked
  // up in the line table. An explicitly given line is then moved past a function's prologue, so
  // that arguments are set up when it stops.
  if (sal->pc == 0 && sal->st != nullptr) {
    uint64_t pc = 0;
    if (!line_start_pc(sal->st, sal->line, &pc))
      raise_error("No line %d in file \"%s\".", sal->line, symtab_display_file_name(sal->st));
    sal->pc = pc;
    if (sal->line_is_explicit) skip_prologue_of_sal(sal);
  }
  // The section comes from the function containing the pc, with its index checked against the
  // object file's table. Where no function is known, the minimal symbol supplies it.
  if (sal->section == nullptr && sal->st != nullptr) {
    if (symbol *fn = find_function_at_pc(sal->pc)) {
      if (fn->owner != nullptr && fn->section_index >= 0 &&
          static_cast<size_t>(fn->section_index) < fn->owner->sections.size())
        sal->section = &fn->owner->sections[fn->section_index];
    } else {
      bound_minimal_symbol msym = minimal_symbol_at_pc(sal->pc);
      if (msym.minsym != nullptr) sal->section = msymbol_obj_section(msym);
    }
  }
}

void located_kind::create_sals_from_location(const event_location *location,
                                             linespec_result *canonical, bptype) const {
  // An empty linespec means "here": the last displayed pc becomes the single position of a single
  // group, marked explicit. With nothing displayed yet there is no default, hence the error.
  if (event_location_kind(location) == LINESPEC_LOCATION &&
      event_location_to_string(const_cast<event_location *>(location)) == nullptr) {
    if (!last_displayed_location_valid()) raise_error("No default breakpoint address now.");
    symtab_and_line sal = find_line_at_pc_in_section(last_displayed_pc(),
                                                     overlay_section_at_pc(last_displayed_pc()), 0);
    sal.pc = last_displayed_pc();
    sal.pc_is_explicit = true;
    sal.pspace = last_displayed_program_space();
    linespec_sal_group group;
    group.sals.push_back(sal);
    canonical->lsals.push_back(std::move(group));
    return;
  }
  symtab *default_symtab = nullptr;
  int default_line = 0;
  symtab_and_line cursal = current_source_position();
  const char *text = event_location_kind(location) == LINESPEC_LOCATION
                         ? event_location_to_string(const_cast<event_location *>(location))
                         : nullptr;
  // Text such as "+3" or "-2" counts lines from a default position. A sign followed by "[" starts
  // an Objective-C method name instead, so it isn't treated as an offset.
  bool relative = text != nullptr && (text[0] == '+' || text[0] == '-') && text[1] != '[';
  // A relative offset counts from the last displayed line, even when the listing has moved
  // elsewhere. Other text uses the current source position, and falls back to the displayed one
  // when that has no symtab.
  if (last_displayed_location_valid() && (cursal.st == nullptr || relative)) {
    default_symtab = last_displayed_symtab();
    default_line = last_displayed_line();
  } else {
    default_symtab = cursal.st;
    default_line = cursal.line;
  }
  decode_line_full(const_cast<event_location *>(location), DECODE_LINE_FUNFIRSTLINE, nullptr,
                   default_symtab, default_line, canonical, nullptr, nullptr);
}

// Chooses the block in which a condition's names are looked up, walking outwards from the
// innermost block at pc. For code of g inlined into f, a location naming f gets the block around
// g's body, while a location naming g keeps the innermost block.
const block *condition_scope(CORE_ADDR pc, const symbol *function) {
  const block *innermost = block_at_pc(pc);
  // A location naming no function stops in the innermost frame.
  if (function == nullptr || function->aclass() != LOC_BLOCK) return innermost;
  const block *scope = innermost;
  for (const block *b = innermost; b != nullptr; b = b->superblock) {
    if (b == function->value.blk) return scope;
    // Reaching a real function that isn't the named one ends the walk, as blocks beyond it belong
    // to no frame of this stop. The scope found so far is used.
    if (b->function != nullptr && !b->inlined) break;
    // The stop shows the named function's frame, not the inlined callee's.
    if (block_is_inlined_function(b)) scope = b->superblock;
  }
  return scope;
}

// Splits trailing text word by word until it ends or meets something that isn't a keyword, which
// goes to rest untouched. The outputs are reset first, so any values the caller had placed there
// are lost; a thread of -1 and a task of 0 mean none.
void split_condition_and_thread(const char *tok, CORE_ADDR pc, const symbol *function,
                                std::string *cond_string, int *thread, int *task,
                                std::string *rest) {
  cond_string->clear();
  rest->clear();
  *thread = -1;
  *task = 0;
  while (tok != nullptr && *tok != '\0') {
    while (is_blank(*tok)) ++tok;
    // A quote or comma begins format text. It is taken whole, so words like "if" inside a format
    // string are not read as keywords.
    if (*tok == '"' || *tok == ',') {
      *rest = tok;
      return;
    }
    const char *end_tok = tok;
    while (*end_tok != '\0' && !is_blank(*end_tok)) ++end_tok;
    size_t toklen = static_cast<size_t>(end_tok - tok);
    if (toklen == 0) break;
    const char *cond_start = nullptr;
    // Comparing just toklen characters accepts abbreviations: "i" means "if" and "th" means
    // "thread". A bare "t" is read as "thread", since that is tested before "task". Longer words
    // fail to match because the keyword ends first.
    if (std::strncmp(tok, "if", toklen) == 0) {
      tok = cond_start = end_tok + (*end_tok != '\0' ? 1 : 0);
      // The parsed expression is thrown away; the call serves to check the text and to move tok to
      // where the expression ends. The text in between becomes the condition, and
      // init_breakpoint_sal parses it again for each location.
      parse_expression_prefix(&tok, pc, condition_scope(pc, function), 0);
      cond_string->assign(cond_start, static_cast<size_t>(tok - cond_start));
    } else if (std::strncmp(tok, "thread", toklen) == 0) {
      const char *tmptok;
      tok = end_tok + (*end_tok != '\0' ? 1 : 0);
      thread_info *thr = parse_thread_id(tok, &tmptok);
      if (tok == tmptok) raise_error("Junk after thread keyword.");
      *thread = thr->global_num;
      tok = tmptok;
    } else if (std::strncmp(tok, "task", toklen) == 0) {
      tok = end_tok + (*end_tok != '\0' ? 1 : 0);
      char *tmptok;
      // Base 0 lets the task number be decimal, octal or hexadecimal, so "0x10" is task 16. An
      // unmoved end pointer means that no digits were found.
      long value = std::strtol(tok, &tmptok, 0);
      if (tok == tmptok) raise_error("Junk after task keyword.");
      if (!ada_task_number_known(static_cast<int>(value)))
        raise_error("Unknown task %d.", static_cast<int>(value));
      *task = static_cast<int>(value);
      tok = tmptok;
    } else {
      *rest = tok;
      return;
    }
  }
}

// Makes one breakpoint per group, each with its own copy of the canonical location. Each is
// enrolled before the next begins, without a location list update, which create_breakpoint does at
// the end.
void located_kind::create_breakpoints_sal(zekarch *arch, linespec_result *canonical,
                                          const breakpoint_create_options &options,
                                          const breakpoint_trailing_parts &parts) const {
  if (canonical->pre_expanded)
    zek_assert_as(canonical->lsals.size() == 1, "canonical->lsals.size () == 1");
  const bptype type = type_made(options.type_wanted);
  for (const linespec_sal_group &group : canonical->lsals) {
    event_location_up location =
        canonical->location != nullptr ? copy_event_location(canonical->location.get()) : nullptr;
    std::unique_ptr<breakpoint> b = allocate_breakpoint_of_type(type);
    init_breakpoint_sal(b.get(), arch, group.sals, std::move(location),
                        group.canonical != nullptr ? group.canonical.get() : "", this, type,
                        options, parts, canonical->special_display);
    enrol_breakpoint(options.internal ? 1 : 0, std::move(b), 0);
  }
}

// Returns 1 when something was created and 0 when the user declined a pending breakpoint or
// nothing was resolved; other failures raise an error.
int create_breakpoint(zekarch *arch, const event_location *location,
                      const breakpoint_create_options &options) {
  const breakpoint_ops *ops = options.ops;
  zek_assert_as(ops != nullptr, "ops != NULL");
  const bptype type_wanted = ops->type_made(options.type_wanted);
  // Read before anything is created, so that it still names the last earlier breakpoint after
  // several new ones have been numbered.
  int prev_bkpt_count = bp_chain.last_breakpoint_number;
  std::string extra = options.extra_string != nullptr ? options.extra_string : "";
  linespec_result canonical;
  bool pending = false;

  try {
    ops->create_sals_from_location(location, &canonical, type_wanted);
  } catch (const zek_exception_error &ex) {
    // Only a location that wasn't found can become pending. Other errors go to the caller, as does
    // this one when pending is turned off. In the automatic setting the user is asked, with "no"
    // as the default answer; otherwise creation goes on without asking.
    if (ex.error != ERRCODE_NOT_FOUND) throw;
    if (options.pending_break == AUTO_BOOLEAN_FALSE) throw;
    report_exception(zek_stderr, ex);
    if (options.pending_break == AUTO_BOOLEAN_AUTO &&
        !ask_default_no("Make %s pending on future shared library load? ",
                        bptype_description(type_wanted)))
      return 0;
    pending = true;
  }

  if (!pending && canonical.lsals.empty()) return 0;

  if (!pending) {
    // Addresses must be settled before the trailing text is split, because the first position's pc
    // and symbol give the scope in which an "if" condition is checked.
    for (linespec_sal_group &group : canonical.lsals)
      for (symtab_and_line &sal : group.sals) resolve_position_pc(&sal);

    breakpoint_trailing_parts parts;
    parts.cond_string = options.cond_string != nullptr ? options.cond_string : "";
    parts.thread = options.thread;
    if (options.parse_extra) {
      const symtab_and_line &first = canonical.lsals[0].sals[0];
      // Replaces the condition and thread copied from the options just above, so with parse_extra
      // these come from the text alone. That is how the commands, which pass thread 0, end up with
      // -1 when no thread is named.
      split_condition_and_thread(extra.c_str(), first.pc, first.sym, &parts.cond_string,
                                 &parts.thread, &parts.task, &parts.extra_string);
    } else {
      if (!ops->keeps_trailing_text() && !extra.empty())
        raise_error("Garbage '%s' at end of location", extra.c_str());
      parts.extra_string = extra;
    }
    ops->create_breakpoints_sal(arch, &canonical, options, parts);
  } else {
    std::unique_ptr<breakpoint> b = allocate_breakpoint_of_type(type_wanted);
    init_raw_breakpoint_without_location(b.get(), arch, type_wanted, ops);
    b->location = copy_event_location(location);
    // With parse_extra the condition and thread are still buried in the extra text and can't be
    // split without an address, so nothing is copied. The whole text is stored below and
    // condition_not_parsed marks it as unsplit.
    if (!options.parse_extra) {
      b->cond_string = options.cond_string != nullptr ? options.cond_string : "";
      b->thread = options.thread;
    }
    b->extra_string = extra;
    b->ignore_count = options.ignore_count;
    b->disposition = options.temporary ? disp_del : disp_keep;
    b->condition_not_parsed = 1;
    b->enable_state = options.enabled ? bp_enabled : bp_disabled;
    if (!spans_program_spaces(type_wanted) || options.thread != -1)
      b->pspace = current_program_space();
    enrol_breakpoint(options.internal ? 1 : 0, std::move(b), 0);
  }

  if (canonical.lsals.size() > 1) {
    report_warning(
        "Multiple breakpoints were set.\nUse the \"delete\" command to delete unwanted "
        "breakpoints.");
    // If the last number was 4 and three breakpoints were made, this leaves 4 as the previous
    // number, so the new ones are the range 5 to 7.
    bp_chain.previous_breakpoint_number = prev_bkpt_count;
  }
  update_global_location_list(ugll_insert_if_wanted);
  return 1;
}

// Finishes the announcement begun by print_mention. Without locations it shows the location text
// and the unsplit extra text, joined by a comma for kinds that keep trailing text, as in the
// dprintf syntax, and by a space for others.
void print_breakpoint_place(breakpoint *b) {
  ui_out *uiout = current_uiout;
  if (b->loc == nullptr) {
    const char *text = b->location != nullptr ? event_location_to_string(b->location.get()) : "";
    if (text == nullptr) text = "";
    if (b->extra_string.empty())
      uiout->print_message(" (%s) pending.", text);
    else if (b->ops->keeps_trailing_text())
      uiout->print_message(" (%s,%s) pending.", text, b->extra_string.c_str());
    else
      uiout->print_message(" (%s %s) pending.", text, b->extra_string.c_str());
    return;
  }
  // The address is hidden when the user turned addresses off and there is source to show instead.
  // Without a symtab it is printed regardless, being all that identifies the place.
  if (user_print_options.addresses || b->loc->symtab == nullptr)
    uiout->print_message(" at %s", bp_paddress(b->loc->arch, b->loc->address));
  if (b->loc->symtab != nullptr) {
    // A file and line describe a single location. With several, the text of the location is shown
    // instead, followed by their count.
    if (b->loc->next == nullptr) {
      uiout->print_message(": file %s, line %d.", symtab_display_file_name(b->loc->symtab),
                           b->loc->line_number);
    } else {
      const char *text = b->location != nullptr ? event_location_to_string(b->location.get()) : "";
      uiout->print_message(": %s.", text != nullptr ? text : "");
    }
  }
  if (b->loc->next != nullptr) {
    int n = 0;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) ++n;
    uiout->print_message(" (%d locations)", n);
  }
}

void ordinary_breakpoint_kind::print_mention(breakpoint *b) const {
  ui_out *uiout = current_uiout;
  if (uiout->is_mi_like_p()) return;
  if (is_hardware_breakpoint(b)) {
    uiout->print_message("Hardware assisted breakpoint %d", b->number);
  } else if (is_plain_breakpoint(b) || is_ifunc_resolver_breakpoint(b)) {
    uiout->print_message(
        "%s %d", b->disposition == disp_del ? "Temporary breakpoint" : "Breakpoint", b->number);
    if (is_ifunc_resolver_breakpoint(b)) uiout->print_message(" at gnu-indirect-function resolver");
  }
  print_breakpoint_place(b);
}

void dprintf_breakpoint_kind::print_mention(breakpoint *b) const {
  if (current_uiout->is_mi_like_p()) return;
  current_uiout->print_message("Dprintf %d", b->number);
  print_breakpoint_place(b);
}

// ---- The creation commands ----

void break_command_body(const char *arg, int flag, int from_tty) {
  // Bit 0 asks for a temporary breakpoint and bit 1 for a hardware one, so thbreak passes 3 for
  // both.
  bool tempflag = (flag & 1) != 0;
  bool hardwareflag = (flag & 2) != 0;
  // No argument is the empty line location: the default location.
  const char *cursor = arg != nullptr ? arg : "";
  event_location_up location = parse_event_location(&cursor, current_language());
  breakpoint_create_options options;
  options.thread = 0;
  // parse_event_location has moved the cursor past the location, so what remains is the condition,
  // thread or task text.
  options.extra_string = cursor;
  options.parse_extra = true;
  options.temporary = tempflag;
  options.type_wanted = hardwareflag ? bp_hardware_breakpoint : bp_breakpoint;
  options.pending_break = breakpoint_create_config.pending_break_support;
  options.ops = kind_ops_for_location(location.get(), false);
  options.from_tty = from_tty;
  create_breakpoint(current_architecture(), location.get(), options);
}

void break_command(const char *arg, int from_tty) { break_command_body(arg, 0, from_tty); }
void tbreak_command(const char *arg, int from_tty) { break_command_body(arg, 1, from_tty); }
void hbreak_command(const char *arg, int from_tty) { break_command_body(arg, 2, from_tty); }
void thbreak_command(const char *arg, int from_tty) { break_command_body(arg, 3, from_tty); }

void dprintf_command(const char *arg, int from_tty) {
  const char *cursor = arg != nullptr ? arg : "";
  event_location_up location = parse_event_location(&cursor, current_language());
  // For "foo.c:10,\"x=%d\\n\", x" the cursor rests on the first comma, which is skipped. With no
  // argument this check is passed over; once the default location resolves, the empty text is
  // refused by take_trailing_text.
  if (arg != nullptr) {
    if (cursor == nullptr || cursor[0] != ',' || cursor[1] == '\0')
      raise_error("Format string required");
    ++cursor;
  }
  breakpoint_create_options options;
  options.thread = 0;
  options.extra_string = cursor;
  options.parse_extra = true;
  options.pending_break = breakpoint_create_config.pending_break_support;
  options.ops = &dprintf_breakpoint_ops;
  options.from_tty = from_tty;
  create_breakpoint(current_architecture(), location.get(), options);
}

// Turns the stored format text into the one command that runs at the stop, and replaces the
// breakpoint's command list. Empty text leaves the list as it was, and text not starting with a
// quote, after an optional comma and blanks, is an error.
void update_dprintf_command_list(breakpoint *b) {
  if (b->extra_string.empty()) return;
  const char *text = b->extra_string.c_str();
  while (is_blank(*text)) ++text;
  if (*text == ',') ++text;
  while (is_blank(*text)) ++text;
  if (*text != '"') raise_error("Bad format string, missing '\"'.");
  std::string printf_line;
  if (breakpoint_create_config.dprintf_style == dprintf_style_zek) {
    printf_line = printf_to_string("printf %s", text);
  } else if (breakpoint_create_config.dprintf_style == dprintf_style_call) {
    if (dprintf_function == nullptr || *dprintf_function == '\0')
      raise_error("No function supplied for dprintf call");
    // With function fprintf and channel stderr, the text "\"hi\"" becomes call (void) fprintf
    // (stderr,"hi"). Without a channel the text is the whole argument list.
    if (dprintf_channel != nullptr && *dprintf_channel != '\0')
      printf_line =
          printf_to_string("call (void) %s (%s,%s)", dprintf_function, dprintf_channel, text);
    else
      printf_line = printf_to_string("call (void) %s (%s)", dprintf_function, text);
  } else if (breakpoint_create_config.dprintf_style == dprintf_style_agent) {
    target_ops *top = top_of_target_stack();
    // Whether the target can run the command itself is asked at build time. If it can't, a warning
    // is given and the debugger's own printf is used.
    if (top != nullptr && top->can_run_breakpoint_commands()) {
      printf_line = printf_to_string("agent-printf %s", text);
    } else {
      report_warning("Target cannot run dprintf commands, falling back to ZEK printf");
      printf_line = printf_to_string("printf %s", text);
    }
  } else {
    raise_internal_error(zek_source_file, __LINE__, "Invalid dprintf style.");
  }
  command_line *line = build_command_line(simple_control, printf_line.c_str());
  set_breakpoint_command_list(b, make_counted_command_line(line));
}

// The command lists are text fixed when they are built, so a new style, function or channel
// reaches existing dprintf breakpoints only through a rebuild like this.
void rebuild_all_dprintf_commands() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (b->ops->keeps_trailing_text()) update_dprintf_command_list(b);
}

void dprintf_breakpoint_kind::take_trailing_text(breakpoint *b) const {
  if (b->extra_string.empty()) raise_error("Format string required");
  update_dprintf_command_list(b);
}

void dprintf_breakpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  const char *text = b->location != nullptr ? event_location_to_string(b->location.get()) : "";
  // Writes the same "location,format" form that dprintf_command parses, so the saved line can be
  // read back as a command. The thread goes in a separate suffix because it was split from the
  // text.
  printf_unpaged(fp, "dprintf %s,%s", text != nullptr ? text : "", b->extra_string.c_str());
  print_recreate_thread_suffix(b, fp);
}

void _install_breakpoint_create() { register_session_snapshot(breakpoint_create_config); }

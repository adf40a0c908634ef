// Ranged breakpoints: one hardware breakpoint covering every address from
// a start to an end location, made by break-range, with the operations of
// its kind (hit test, resources, stop report, listing, mention, script).
#include <cstdint>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/location.h"
#include "zek/lang/language.h"
#include "zek/support/observable.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/line_table.h"
#include "zek/target/target.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

// Turns a start and an end location into one hardware breakpoint with a byte length, and supplies
// the operations that treat it as a range. The command first asks the target for registers, then
// resolves both sides to a single position each, computes the length and fills in the breakpoint.
// The length is stored in the breakpoint's one location, where the hit test and the printing
// methods read it. Both location texts are kept too, so the range can be resolved again later and
// written out as a command.
static const char zek_source_file[] = "zek/breakpoint";

namespace {

// "break-range": one hardware breakpoint over a range of addresses.
struct ranged_breakpoint_kind final : ordinary_breakpoint_kind {
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
  int resources_needed(const bp_location *bl) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_one_detail(const breakpoint *b, ui_out *uiout) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};

// Stateless, so one constant object serves all ranged breakpoints; each points to it through its
// ops field.
constinit const ranged_breakpoint_kind ranged_breakpoint_ops{};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Counts as a hit only for a SIGTRAP stop, then tests the address against the whole range rather
// than for equality. With address 0x1000 and length 16, a stop at 0x100f can match and one at
// 0x1010 cannot.
int ranged_breakpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *aspace,
                                           CORE_ADDR bp_addr, const target_waitstatus &ws) const {
  if (ws.kind != TARGET_WAITKIND_STOPPED || ws.value != ZEK_SIGNAL_TRAP) return 0;
  // The range is [address, address + length): the end location's last
  // byte is inside, the byte after it is not.
  return bl->length > 0 && location_covers_address(bl, aspace, bp_addr);
}

// Ignores the location: the cost is whatever the current top target reports, the same figure
// break_range_command adds to the registers in use.
int ranged_breakpoint_kind::resources_needed(const bp_location *) const {
  return top_of_target_stack()->ranged_break_num_registers();
}

print_stop_action ranged_breakpoint_kind::print_it(bpstat *bs) const {
  breakpoint *b = bs->breakpoint_at;
  bp_location *bl = b->loc;
  zek_assert_as(is_hardware_breakpoint(b), "b->type == bp_hardware_breakpoint");
  // A range has exactly one location; a second would leave it unclear which length applies.
  zek_assert_as(bl != nullptr && bl->next == nullptr, "bl && bl->next == NULL");
  return announce_breakpoint_hit(
      b, b->disposition == disp_del ? "Temporary ranged breakpoint " : "Ranged breakpoint ");
}

bool ranged_breakpoint_kind::print_one(breakpoint *b, bp_location **last_loc) const {
  bp_location *bl = b->loc;
  zek_assert_as(bl != nullptr && bl->next == nullptr, "bl && bl->next == NULL");
  ui_out *uiout = current_uiout;
  // Leaves the address column empty because a single address cannot show a range; print_one_detail
  // emits the "addr" field itself, with both ends.
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  print_location_text(b, bl);
  *last_loc = bl;
  return true;
}

// Prints the range with both ends inclusive, hence the minus 1: address 0x1000 with length 16
// gives [0x1000, 0x100f].
void ranged_breakpoint_kind::print_one_detail(const breakpoint *b, ui_out *uiout) const {
  const bp_location *bl = b->loc;
  zek_assert_as(bl != nullptr, "bl");
  const CORE_ADDR start = bl->address;
  const CORE_ADDR end = start + static_cast<CORE_ADDR>(bl->length) - 1;
  string_file stb;
  stb.print_formatted("[%s, %s]", bp_paddress(bl->arch, start), bp_paddress(bl->arch, end));
  uiout->output_text("\taddress range: ");
  uiout->stream_field("addr", stb);
  uiout->output_text("\n");
}

void ranged_breakpoint_kind::print_mention(breakpoint *b) const {
  bp_location *bl = b->loc;
  zek_assert_as(bl != nullptr, "bl");
  zek_assert_as(is_hardware_breakpoint(b), "b->type == bp_hardware_breakpoint");
  current_uiout->print_message(
      "Hardware assisted ranged breakpoint %d from %s to %s.", b->number,
      bp_paddress(bl->arch, bl->address),
      bp_paddress(bl->arch, bl->address + static_cast<CORE_ADDR>(bl->length) - 1));
}

// Writes the command that would make the breakpoint again, from the stored location texts rather
// than from resolved addresses, so it still fits after the program is rebuilt.
void ranged_breakpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  const char *end_text = b->location_range_end != nullptr
                             ? event_location_to_string(b->location_range_end.get())
                             : nullptr;
  fp->print_formatted("break-range %s, %s", breakpoint_location_text(b),
                      end_text != nullptr ? end_text : "");
  print_recreate_thread_suffix(b, fp);
}

// The one position a side of the range resolves to.
symtab_and_line single_range_position(linespec_result &canonical, const char *missing) {
  // No match raises the caller's message, which names the side of the range that failed. More than
  // one match is refused, since one length cannot describe several ranges.
  if (canonical.lsals.empty() || canonical.lsals[0].sals.empty()) raise_error("%s", missing);
  if (canonical.lsals.size() > 1 || canonical.lsals[0].sals.size() > 1)
    raise_error("Cannot create a ranged breakpoint with multiple locations.");
  symtab_and_line sal = canonical.lsals[0].sals[0];
  resolve_position_pc(&sal);
  return sal;
}

}  // namespace

void break_range_command(const char *arg, int) {
  target_ops *target = top_of_target_stack();
  // A negative count means the target has no ranged breakpoints. Otherwise it is added to the
  // registers already in use, and the target judges the total before any argument is parsed.
  const int registers = target->ranged_break_num_registers();
  if (registers < 0) raise_error("This target does not support hardware ranged breakpoints.");
  if (target->can_use_hw_breakpoint(bp_hardware_breakpoint,
                                    hardware_breakpoints_in_use() + registers, 0) < 0)
    raise_error("Hardware breakpoints used exceeds limit.");
  if (arg == nullptr || *arg == '\0') raise_error("No address range specified.");

  const char *cursor = arg;
  event_location_up start_location = parse_event_location(&cursor, current_language());
  linespec_result canonical_start;
  ordinary_breakpoint_ops.create_sals_from_location(start_location.get(), &canonical_start,
                                                    bp_hardware_breakpoint);
  // Parsing the start must stop at the comma that separates the two sides; anything else means
  // there is no end.
  if (cursor == nullptr || *cursor != ',') raise_error("Too few arguments.");
  symtab_and_line sal_start = single_range_position(
      canonical_start, "Could not find location of the beginning of the range.");
  // Copied while the cursor still marks the end of the start text: for "foo, bar" this keeps
  // "foo". The one-byte case below needs it.
  const std::string start_text(arg, static_cast<size_t>(cursor - arg));

  ++cursor;
  while (is_blank(*cursor)) ++cursor;
  event_location_up end_location = parse_event_location(&cursor, current_language());
  linespec_result canonical_end;
  // "+N" and a bare line count from the start of the range.
  decode_line_full(end_location.get(), DECODE_LINE_FUNFIRSTLINE, nullptr, sal_start.st,
                   sal_start.line, &canonical_end, nullptr, nullptr);
  symtab_and_line sal_end =
      single_range_position(canonical_end, "Could not find location of the end of the range.");

  CORE_ADDR end;
  // An explicit address is itself the last byte. A source line instead extends the range to the
  // end of its code: line_end is exclusive, so a line covering 0x1000 up to 0x1010 gives 0x100f.
  if (sal_end.pc_is_explicit) {
    end = sal_end.pc;
  } else {
    uint64_t line_start = 0, line_end = 0;
    if (!line_address_range(sal_end, &line_start, &line_end))
      raise_error("Could not find location of the end of the range.");
    end = line_end - 1;
  }
  const CORE_ADDR start = sal_start.pc;
  // Must come before the subtraction, which is unsigned and would wrap. Equal ends are allowed and
  // give length 1.
  if (end < start) raise_error("Invalid address range, end precedes start.");
  const int32_t length = static_cast<int32_t>(static_cast<uint32_t>(end - start + 1));
  if (length < 0) raise_error("Address range too large.");

  if (length == 1) {
    // A range of one byte is an ordinary hardware breakpoint.
    hbreak_command(start_text.c_str(), 1);
    return;
  }

  breakpoint *b = make_raw_breakpoint(current_architecture(), sal_start, bp_hardware_breakpoint,
                                      &ranged_breakpoint_ops);
  // Advances the user's counter first, then takes the new value as this breakpoint's number.
  set_user_breakpoint_count(bp_chain.last_breakpoint_number + 1);
  b->number = bp_chain.last_breakpoint_number;
  // Has to be set, as a breakpoint record starts out as disp_del.
  b->disposition = disp_keep;
  // Both locations move into the breakpoint, which owns them from here on; re-setting resolves
  // them again when symbols change.
  b->location = std::move(start_location);
  b->location_range_end = std::move(end_location);
  // Must precede the mention, which computes the end address from the length, and the list update,
  // which may insert the location.
  b->loc->length = length;
  mention_breakpoint(b);
  zek::observers::events.breakpoint_created.notify(b);
  update_global_location_list(ugll_insert_if_wanted);
}

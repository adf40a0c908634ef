// Overlay sections: which overlay is mapped (said by the user, or by the
// inferior's table through zek/symtab/overlay_table.h), address translation
// between run and load ranges, and the "overlay" command family.
#include "zek/symtab/overlay.h"
#include "zek/support/session_reset.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/target_access.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

// Mode and cache flag read by nearly every function here. overlay_debugging is 0 for off, 1 for
// manual and 2 for automatic; overlay_cache_invalid matters only in mode 2, where it makes the
// next mapping query discard the marks already held.
overlay_settings overlay_config;

namespace {

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &overlaylist() {
  // A function-local static is built on the first call, so the list is ready whenever start-up
  // code first asks for it.
  static cmd_list list;
  return list;
}

// The index comes from pointer subtraction, so the section must be an element of its own objfile's
// sections vector. A copied obj_section, or one with a null objfile, must not be passed.
uint64_t section_offset(const obj_section *section) {
  const objfile *of = section->of;
  auto index = static_cast<int>(section - of->sections.data());
  return objfile_section_offset(of, index);
}

uint64_t section_size(const obj_section *section) { return section->the_vof_section->size; }

// Falls back from the section's own architecture to the current one, and to 32 bits when neither
// exists.
int arch_addr_bit(const obj_section *section) {
  zekarch *arch = section->of && section->of->arch ? section->of->arch : current_architecture();
  return arch ? zekarch_addr_bit(arch) : 32;
}

[[noreturn]] void overlay_debugging_not_enabled() {
  raise_error(
      "Overlay debugging not enabled.  Use either the 'overlay auto' or\nthe 'overlay manual' "
      "command.");
}

void map_overlay_command(const char *args, int) {
  if (!overlay_config.overlay_debugging) overlay_debugging_not_enabled();
  if (!args || !*args) raise_error("Argument required: name of an overlay section");
  obj_section *found = nullptr;
  // The callback returns true to end the walk, so the first overlay section of that name wins.
  for_each_section([&](obj_section &os) {
    if (std::strcmp(os.name, args) == 0 && is_overlay_section(&os)) found = &os;
    return found != nullptr;
  });
  if (!found) raise_error("No overlay section called %s", args);
  found->overlay_mapped = 1;
  // Sections sharing run addresses cannot be mapped together, so mapping one clears each other
  // marked section that overlaps it. Ranges are half-open: 0x1000-0x1400 and 0x1400-0x1800 do not
  // overlap, because 0x1400 < 0x1400 fails. A mark of -1 (unknown) is cleared too, since the test
  // is for nonzero.
  for_each_section([&](obj_section &os) {
    if (&os != found && os.overlay_mapped != 0 && os.addr < found->endaddr &&
        found->addr < os.endaddr) {
      if (zek_session.info_verbose)
        printf_unpaged(zek_stdout, "Note: section %s unmapped by overlap\n", os.name);
      os.overlay_mapped = 0;
    }
    return false;
  });
}

void unmap_overlay_command(const char *args, int) {
  if (!overlay_config.overlay_debugging) overlay_debugging_not_enabled();
  if (!args || !*args) raise_error("Argument required: name of an overlay section");
  obj_section *found = nullptr;
  for_each_section([&](obj_section &os) {
    if (std::strcmp(os.name, args) == 0) found = &os;
    return found != nullptr;
  });
  if (!found) raise_error("No overlay section called %s", args);
  if (found->overlay_mapped == 0) raise_error("Section %s is not mapped", args);
  found->overlay_mapped = 0;
}

void list_overlays_command(const char *, int) {
  bool any = false;
  if (overlay_config.overlay_debugging)
    for_each_section([&](obj_section &os) {
      // In automatic mode this query may read the inferior's table, so listing can refresh the
      // marks as it goes.
      if (!overlay_section_is_mapped(&os)) return false;
      int bits = arch_addr_bit(&os);
      // The objfile's offset applies equally to load and run addresses, as both are recorded
      // unrelocated.
      uint64_t offset = section_offset(&os);
      uint64_t lma = os.the_vof_section->lma + offset, vma = os.the_vof_section->vma + offset;
      auto size = static_cast<int32_t>(section_size(&os));
      stdout_printf_paged("Section %s, loaded at ", os.name);
      stdout_printf_paged("%s - ", target_address_string(bits, lma));
      stdout_printf_paged("%s", target_address_string(bits, lma + static_cast<uint64_t>(size)));
      stdout_printf_paged(", mapped at %s - ", target_address_string(bits, vma));
      stdout_printf_paged("%s\n", target_address_string(bits, vma + static_cast<uint64_t>(size)));
      any = true;
      return false;
    });
  if (!any) stdout_printf_paged("No sections are mapped.\n");
}

// Changes the mode only; overlay_mapped marks set earlier stay as they are.
void overlay_manual_command(const char *, int) {
  overlay_config.overlay_debugging = 1;
  // The overlay-event breakpoints belong to the breakpoint layer.
  if (zek_session.info_verbose) printf_unpaged(zek_stdout, "Overlay debugging enabled.\n");
}

// With the mode at 0 is_overlay_section rejects every section, so address translation returns its
// input unchanged and lookups by pc find nothing.
void overlay_off_command(const char *, int) {
  overlay_config.overlay_debugging = 0;
  if (zek_session.info_verbose) printf_unpaged(zek_stdout, "Overlay debugging disabled.\n");
}

// Nothing is read from the target here; overlay_section_is_mapped does that when it meets a
// section whose mark is -1.
void overlay_auto_command(const char *, int) {
  overlay_config.overlay_debugging = 2;
  if (zek_session.info_verbose)
    printf_unpaged(zek_stdout, "Automatic overlay debugging enabled.\n");
}

void overlay_load_command(const char *, int) {
  zekarch *arch = current_architecture();
  if (!arch || !zekarch_overlay_update_p(arch))
    raise_error("This target does not know how to read its overlay state.");
  // Passes null where overlay_section_is_mapped passes a section: this request is not tied to a
  // single overlay.
  zekarch_overlay_update(arch, nullptr);
}

void overlay_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"overlay\" must be followed by the name of an overlay command.\n");
  print_help_list(&overlaylist(), "overlay ", class_none, zek_stdout);
}

}  // namespace

// The gate for the range and translation functions below, which rely on it to reject null sections
// before they dereference anything. A section counts when its load address is nonzero and differs
// from its run address: lma 0x8000 with vma 0x1000 qualifies, lma 0x1000 with vma 0x1000 does not.
bool is_overlay_section(const obj_section *section) {
  if (!overlay_config.overlay_debugging || !section || !section->the_vof_section) return false;
  const vof_section *s = section->the_vof_section;
  return s->lma != 0 && s->lma != s->vma;
}

// overlay_mapped has three states: 1 mapped, 0 unmapped, -1 not yet known. Automatic mode resolves
// -1 lazily, one section at a time, if the section's architecture can read the overlay state;
// otherwise the existing mark is used.
bool overlay_section_is_mapped(obj_section *section) {
  if (!section || !is_overlay_section(section)) return false;
  if (overlay_config.overlay_debugging == 2) {
    zekarch *arch = section->of ? section->of->arch : nullptr;
    if (arch && zekarch_overlay_update_p(arch)) {
      if (overlay_config.overlay_cache_invalid) {
        // Every overlay is reset to -1 in one pass before the flag is cleared. Resetting only the
        // queried section would leave stale marks on the others, since the flag no longer signals
        // them.
        for_each_section([](obj_section &os) {
          if (is_overlay_section(&os)) os.overlay_mapped = -1;
          return false;
        });
        overlay_config.overlay_cache_invalid = 0;
      }
      if (section->overlay_mapped == -1) zekarch_overlay_update(arch, section);
    }
  }
  // Comparing with 1 makes a mark still at -1 count as unmapped.
  return section->overlay_mapped == 1;
}

bool pc_in_overlay_load_range(uint64_t pc, const obj_section *section) {
  if (!is_overlay_section(section)) return false;
  uint64_t start = section->the_vof_section->lma + section_offset(section);
  // The end is exclusive: lma 0x8000, offset 0x100 and size 0x200 accept 0x8100 through 0x82ff.
  return start <= pc && pc < start + section_size(section);
}

bool pc_in_overlay_run_range(uint64_t pc, const obj_section *section) {
  if (!is_overlay_section(section)) return false;
  uint64_t start = section->the_vof_section->vma + section_offset(section);
  return start <= pc && pc < start + section_size(section);
}

uint64_t overlay_load_address(uint64_t pc, const obj_section *section) {
  if (!pc_in_overlay_run_range(pc, section)) return pc;
  // The objfile offset cancels out, so only the difference between lma and vma is applied. With
  // vma 0x1000 and lma 0x8000, pc 0x1010 becomes 0x8010. Unsigned wraparound keeps this right when
  // lma is below vma.
  return pc + section->the_vof_section->lma - section->the_vof_section->vma;
}

uint64_t overlay_run_address(uint64_t pc, const obj_section *section) {
  if (!pc_in_overlay_load_range(pc, section)) return pc;
  return pc + section->the_vof_section->vma - section->the_vof_section->lma;
}

// An unmapped overlay's bytes are found at its load address, so a symbol's run address is
// translated there. Mapped overlays, ordinary sections and null keep the address given.
uint64_t overlay_address_for_symbol(uint64_t address, obj_section *section) {
  if (is_overlay_section(section) && !overlay_section_is_mapped(section))
    return overlay_load_address(address, section);
  return address;
}

// A mapped overlay holding pc in its run range ends the search at once. Failing that, the last
// section whose run or load range holds pc is returned. If A and B both run at 0x1000 and only B
// is mapped, pc 0x1010 gives B whichever comes first.
obj_section *overlay_section_at_pc(uint64_t pc) {
  if (!overlay_config.overlay_debugging) return nullptr;
  obj_section *best = nullptr;
  obj_section *mapped = nullptr;
  for_each_section([&](obj_section &os) {
    if (!is_overlay_section(&os)) return false;
    // The range test comes first so that automatic mode consults the target only for sections that
    // hold pc.
    if (pc_in_overlay_run_range(pc, &os) && overlay_section_is_mapped(&os)) {
      mapped = &os;
      return true;
    }
    if (pc_in_overlay_run_range(pc, &os) || pc_in_overlay_load_range(pc, &os)) best = &os;
    return false;
  });
  return mapped ? mapped : best;
}

// Stricter than overlay_section_at_pc: a load-range address or an unmapped overlay gives null.
obj_section *mapped_overlay_section_at_pc(uint64_t pc) {
  if (!overlay_config.overlay_debugging) return nullptr;
  obj_section *found = nullptr;
  for_each_section([&](obj_section &os) {
    if (pc_in_overlay_run_range(pc, &os) && overlay_section_is_mapped(&os)) found = &os;
    return found != nullptr;
  });
  return found;
}

void _initialize_overlay() {
  // The prefix must be added first, as both aliases need the element it returns. The subcommands
  // go into the same list that was handed to the prefix.
  cmd_list_element *c = add_prefix_command("overlay", class_support, overlay_command,
                                           "Commands for debugging overlays.", &overlaylist(),
                                           "overlay ", 0, &cli_lists.cmdlist);
  add_alias_cmd("ovly", c, class_support, 1, &cli_lists.cmdlist);
  add_alias_cmd("ov", c, class_support, 1, &cli_lists.cmdlist);
  add_command("map-overlay", class_support, map_overlay_command,
              "Assert that an overlay section is mapped.", &overlaylist());
  add_command("unmap-overlay", class_support, unmap_overlay_command,
              "Assert that an overlay section is unmapped.", &overlaylist());
  add_command("list-overlays", class_support, list_overlays_command,
              "List mappings of overlay sections.", &overlaylist());
  add_command("manual", class_support, overlay_manual_command, "Enable overlay debugging.",
              &overlaylist());
  add_command("off", class_support, overlay_off_command, "Disable overlay debugging.",
              &overlaylist());
  add_command("auto", class_support, overlay_auto_command, "Enable automatic overlay debugging.",
              &overlaylist());
  add_command("load-target", class_support, overlay_load_command,
              "Read the overlay mapping state from the target.", &overlaylist());
}

// Covers the settings object only; the overlay_mapped marks live in the objfiles' sections.
void _install_overlay() { register_session_snapshot(overlay_config); }

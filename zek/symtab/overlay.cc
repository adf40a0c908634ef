// Overlay sections: which overlay is mapped (said by the user or read from
// the inferior's table), address translation between run and load
// ranges, and the "overlay" command family.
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
#include "zek/symtab/symtab.h"

overlay_settings overlay_config;

namespace {

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &overlaylist() {
  static cmd_list list;
  return list;
}

// The cached copy of the inferior's table.
struct overlay_table_cache {
  std::vector<uint32_t> words;  // four per entry: run address, size, load address, mapped
  uint64_t address = 0;
  bool valid = false;
};
overlay_table_cache &table_cache() {
  static overlay_table_cache cache;
  return cache;
}

enum { ovly_vma, ovly_size, ovly_lma, ovly_mapped };

uint64_t section_offset(const obj_section *section) {
  const objfile *of = section->of;
  auto index = static_cast<int>(section - of->sections.data());
  return objfile_section_offset(of, index);
}

uint64_t section_size(const obj_section *section) { return section->the_vof_section->size; }

// Every section of every objfile, in order.
template <typename F>
void for_each_section(F &&f) {
  for (objfile *of : current_program_space()->objfiles)
    for (obj_section &os : of->sections)
      if (os.the_vof_section && !vof_is_const_section(os.the_vof_section))
        if (f(os)) return;
}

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
  for_each_section([&](obj_section &os) {
    if (std::strcmp(os.name, args) == 0 && is_overlay_section(&os)) found = &os;
    return found != nullptr;
  });
  if (!found) raise_error("No overlay section called %s", args);
  found->overlay_mapped = 1;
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
      if (!overlay_section_is_mapped(&os)) return false;
      int bits = arch_addr_bit(&os);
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

void overlay_manual_command(const char *, int) {
  overlay_config.overlay_debugging = 1;
  // The overlay-event breakpoints belong to the breakpoint layer.
  if (zek_session.info_verbose) printf_unpaged(zek_stdout, "Overlay debugging enabled.\n");
}

void overlay_off_command(const char *, int) {
  overlay_config.overlay_debugging = 0;
  if (zek_session.info_verbose) printf_unpaged(zek_stdout, "Overlay debugging disabled.\n");
}

void overlay_auto_command(const char *, int) {
  overlay_config.overlay_debugging = 2;
  if (zek_session.info_verbose)
    printf_unpaged(zek_stdout, "Automatic overlay debugging enabled.\n");
}

void overlay_load_command(const char *, int) {
  zekarch *arch = current_architecture();
  if (!arch || !zekarch_overlay_update_p(arch))
    raise_error("This target does not know how to read its overlay state.");
  zekarch_overlay_update(arch, nullptr);
}

void overlay_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"overlay\" must be followed by the name of an overlay command.\n");
  print_help_list(&overlaylist(), "overlay ", class_none, zek_stdout);
}

uint32_t read_target_word(uint64_t address, int size, int byte_order) {
  uint8_t bytes[8] = {};
  read_memory_or_error(address, bytes, static_cast<size_t>(size));
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) {
    int at = byte_order == ZEKARCH_BIG ? i : size - 1 - i;
    value = (value << 8) | bytes[at];
  }
  return static_cast<uint32_t>(value);
}

bound_minimal_symbol overlay_symbol(const char *name, const char *what) {
  bound_minimal_symbol found = lookup_minimal_symbol_by_name(name);
  if (!found.minsym)
    raise_error(
        "Error reading inferior's overlay table: couldn't find `%s' %s\nin inferior.  "
        "Use `overlay manual' mode.",
        name, what);
  return found;
}

void read_whole_table() {
  overlay_table_cache &cache = table_cache();
  cache = overlay_table_cache{};
  bound_minimal_symbol count_sym = overlay_symbol("_novlys", "variable");
  bound_minimal_symbol table_sym = overlay_symbol("_ovly_table", "array");
  zekarch *arch = table_sym.of->arch ? table_sym.of->arch : current_architecture();
  int word = arch ? zekarch_long_bit(arch) / 8 : 4;
  int order = arch ? zekarch_byte_order(arch) : ZEKARCH_BIG;
  uint32_t count = read_target_word(get_msymbol_address(count_sym.of, count_sym.minsym), 4, order);
  uint64_t table = get_msymbol_address(table_sym.of, table_sym.minsym);
  // The count is inferior memory: an array of known size holds no more
  // entries than fit in it, and words are read one by one so that a stray
  // count stops at the first unreadable word instead of one allocation.
  const minimal_symbol *array = table_sym.minsym;
  if (array->has_size && word > 0)
    count = static_cast<uint32_t>(std::min<uint64_t>(count, array->size / (4 * uint64_t(word))));
  for (uint64_t i = 0; i < uint64_t{count} * 4; ++i)
    cache.words.push_back(read_target_word(table + i * static_cast<uint64_t>(word), word, order));
  cache.address = table;
  cache.valid = true;
}

bool entry_matches(const std::vector<uint32_t> &w, size_t entry, const obj_section *section) {
  return w[entry * 4 + ovly_vma] == static_cast<uint32_t>(section->the_vof_section->vma) &&
         w[entry * 4 + ovly_lma] == static_cast<uint32_t>(section->the_vof_section->lma);
}

}  // namespace

bool is_overlay_section(const obj_section *section) {
  if (!overlay_config.overlay_debugging || !section || !section->the_vof_section) return false;
  const vof_section *s = section->the_vof_section;
  return s->lma != 0 && s->lma != s->vma;
}

bool overlay_section_is_mapped(obj_section *section) {
  if (!section || !is_overlay_section(section)) return false;
  if (overlay_config.overlay_debugging == 2) {
    zekarch *arch = section->of ? section->of->arch : nullptr;
    if (arch && zekarch_overlay_update_p(arch)) {
      if (overlay_config.overlay_cache_invalid) {
        for_each_section([](obj_section &os) {
          if (is_overlay_section(&os)) os.overlay_mapped = -1;
          return false;
        });
        overlay_config.overlay_cache_invalid = 0;
      }
      if (section->overlay_mapped == -1) zekarch_overlay_update(arch, section);
    }
  }
  return section->overlay_mapped == 1;
}

bool pc_in_overlay_load_range(uint64_t pc, const obj_section *section) {
  if (!is_overlay_section(section)) return false;
  uint64_t start = section->the_vof_section->lma + section_offset(section);
  return start <= pc && pc < start + section_size(section);
}

bool pc_in_overlay_run_range(uint64_t pc, const obj_section *section) {
  if (!is_overlay_section(section)) return false;
  uint64_t start = section->the_vof_section->vma + section_offset(section);
  return start <= pc && pc < start + section_size(section);
}

uint64_t overlay_load_address(uint64_t pc, const obj_section *section) {
  if (!pc_in_overlay_run_range(pc, section)) return pc;
  return pc + section->the_vof_section->lma - section->the_vof_section->vma;
}

uint64_t overlay_run_address(uint64_t pc, const obj_section *section) {
  if (!pc_in_overlay_load_range(pc, section)) return pc;
  return pc + section->the_vof_section->vma - section->the_vof_section->lma;
}

uint64_t overlay_address_for_symbol(uint64_t address, obj_section *section) {
  if (is_overlay_section(section) && !overlay_section_is_mapped(section))
    return overlay_load_address(address, section);
  return address;
}

obj_section *overlay_section_at_pc(uint64_t pc) {
  if (!overlay_config.overlay_debugging) return nullptr;
  obj_section *best = nullptr;
  obj_section *mapped = nullptr;
  for_each_section([&](obj_section &os) {
    if (!is_overlay_section(&os)) return false;
    if (pc_in_overlay_run_range(pc, &os) && overlay_section_is_mapped(&os)) {
      mapped = &os;
      return true;
    }
    if (pc_in_overlay_run_range(pc, &os) || pc_in_overlay_load_range(pc, &os)) best = &os;
    return false;
  });
  return mapped ? mapped : best;
}

obj_section *mapped_overlay_section_at_pc(uint64_t pc) {
  if (!overlay_config.overlay_debugging) return nullptr;
  obj_section *found = nullptr;
  for_each_section([&](obj_section &os) {
    if (pc_in_overlay_run_range(pc, &os) && overlay_section_is_mapped(&os)) found = &os;
    return found != nullptr;
  });
  return found;
}

void forget_overlay_table() { table_cache() = overlay_table_cache{}; }

void read_overlay_table_update(obj_section *section) {
  overlay_table_cache &cache = table_cache();
  if (section && cache.valid) {
    bound_minimal_symbol table_sym = overlay_symbol("_ovly_table", "array");
    if (get_msymbol_address(table_sym.of, table_sym.minsym) == cache.address) {
      zekarch *arch = table_sym.of->arch ? table_sym.of->arch : current_architecture();
      int word = arch ? zekarch_long_bit(arch) / 8 : 4;
      int order = arch ? zekarch_byte_order(arch) : ZEKARCH_BIG;
      for (size_t i = 0; i < cache.words.size() / 4; ++i) {
        if (!entry_matches(cache.words, i, section)) continue;
        uint64_t at = cache.address + i * 4 * static_cast<uint64_t>(word);
        for (int k = 0; k < 4; ++k)
          cache.words[i * 4 + static_cast<size_t>(k)] =
              read_target_word(at + static_cast<uint64_t>(k * word), word, order);
        if (entry_matches(cache.words, i, section)) {
          section->overlay_mapped = cache.words[i * 4 + ovly_mapped] != 0 ? 1 : 0;
          return;
        }
        break;
      }
    }
  }
  read_whole_table();
  for_each_section([&](obj_section &os) {
    if (!is_overlay_section(&os)) return false;
    for (size_t i = 0; i < cache.words.size() / 4; ++i)
      if (entry_matches(cache.words, i, &os)) {
        os.overlay_mapped = cache.words[i * 4 + ovly_mapped] != 0 ? 1 : 0;
        break;
      }
    return false;
  });
}

void _initialize_overlay() {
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

void _install_overlay() { register_session_snapshot(overlay_config); }

// Memory regions: the target's and the user's lists, the lookup that the
// memory path makes for every transfer, and address ranges.
#include "zek/support/session_reset.h"
#include "zek/target/memattr.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/support/xml_support.h"
#include "zek/target/dcache.h"
#include "zek/target/target.h"
#include "zek/support/command_line.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

struct region_lists {
  std::vector<memory_region> target_regions;
  bool target_regions_valid = false;
  std::vector<memory_region> user_regions;
  bool user_active = false;
  int last_region_number = 0;
  memory_region gap;
};

region_lists &lists() {
  static region_lists l;
  return l;
}

std::vector<memory_region> &active_regions() {
  region_lists &l = lists();
  return l.user_active ? l.user_regions : l.target_regions;
}

}  // namespace

bool inaccessible_by_default = true;

bool use_target_regions() { return !lists().user_active; }

void fetch_target_regions() {
  region_lists &l = lists();
  if (l.user_active || l.target_regions_valid) return;
  l.target_regions_valid = true;
  l.target_regions = fetch_sorted_memory_map();
}

void invalidate_target_regions() {
  region_lists &l = lists();
  if (!l.target_regions_valid) return;
  l.target_regions_valid = false;
  l.target_regions.clear();
}

memory_region *lookup_memory_region(CORE_ADDR addr) {
  fetch_target_regions();
  CORE_ADDR lo = 0, hi = 0;
  std::vector<memory_region> &regions = active_regions();
  for (memory_region &m : regions) {
    if (!m.enabled) continue;
    if (m.lo <= addr && (addr < m.hi || m.hi == 0)) return &m;
    if (addr >= m.hi && lo < m.hi) lo = m.hi;
    if (addr <= m.lo && (hi == 0 || hi > m.lo)) hi = m.lo;
  }
  memory_region &gap = lists().gap;
  gap = memory_region(lo, hi);
  if (inaccessible_by_default && !regions.empty()) gap.attrib.mode = MEM_NONE;
  return &gap;
}

bool mem_ranges_overlap(CORE_ADDR start1, int len1, CORE_ADDR start2, int len2) {
  CORE_ADDR h = std::max(start1, start2);
  CORE_ADDR l = std::min(start1 + len1, start2 + len2);
  return h < l;
}

bool address_in_mem_range(CORE_ADDR address, const mem_range &r) {
  return r.start <= address && address - r.start < static_cast<CORE_ADDR>(r.length);
}

void normalize_mem_ranges(std::vector<mem_range> &ranges) {
  if (ranges.empty()) return;
  std::sort(ranges.begin(), ranges.end());
  size_t a = 0;
  for (size_t b = 1; b < ranges.size(); ++b) {
    mem_range &ra = ranges[a];
    const mem_range &rb = ranges[b];
    if (rb.start <= ra.start + ra.length) {
      ra.length = std::max(ra.length, static_cast<int>(rb.start - ra.start + rb.length));
    } else {
      ranges[++a] = rb;
    }
  }
  ranges.resize(a + 1);
}

void switch_to_user_regions(int from_tty) {
  region_lists &l = lists();
  if (l.user_active) return;
  l.user_active = true;
  if (!l.target_regions.empty()) {
    if (from_tty)
      report_warning(
          "Switching to manual control of memory regions; use \"mem auto\" to fetch "
          "regions from the target again.");
    l.user_regions = l.target_regions;
  }
}

// ---------------------------------------------------------------------------
// The memory-map document.

namespace {

struct map_parse_state {
  std::vector<memory_region> *regions;
  std::string property_name;
};

const zek_xml_enum memory_type_enum[] = {
    {"ram", MEM_RW}, {"rom", MEM_RO}, {"flash", MEM_FLASH}, {nullptr, 0}};

void memory_map_start_memory(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                             std::vector<zek_xml_value> &attributes) {
  auto *state = static_cast<map_parse_state *>(user_data);
  ULONGEST start = *static_cast<ULONGEST *>(find_xml_attribute(attributes, "start")->value.get());
  ULONGEST length = *static_cast<ULONGEST *>(find_xml_attribute(attributes, "length")->value.get());
  ULONGEST type = *static_cast<ULONGEST *>(find_xml_attribute(attributes, "type")->value.get());
  // A region that wraps past the top of the address space has no end to
  // clip transfers at; the whole map is refused.
  // (Ending exactly at the top is hi 0, the unbounded end.)
  if (length != 0 && start + length < start && start + length != 0)
    zek_xml_raise_error(parser, "Memory region at %s wraps around the address space",
                        prefixed_hex_string(start));
  memory_region r(start, start + length);
  r.attrib.mode = static_cast<region_access_mode>(type);
  state->regions->push_back(r);
}

void memory_map_end_memory(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                           const char *) {
  auto *state = static_cast<map_parse_state *>(user_data);
  const memory_region &r = state->regions->back();
  if (r.attrib.mode == MEM_FLASH && r.attrib.blocksize == -1)
    zek_xml_raise_error(parser, "Flash block size is not set");
}

void memory_map_start_property(zek_xml_parser *, const zek_xml_element *, void *user_data,
                               std::vector<zek_xml_value> &attributes) {
  auto *state = static_cast<map_parse_state *>(user_data);
  state->property_name =
      static_cast<const char *>(find_xml_attribute(attributes, "name")->value.get());
}

void memory_map_end_property(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                             const char *body) {
  auto *state = static_cast<map_parse_state *>(user_data);
  if (state->property_name == "blocksize") {
    ULONGEST size = parse_xml_ulongest(parser, body);
    // The erase-block size divides addresses and is held in 32 signed bits:
    // 0 or a size that does not fit would break every flash computation.
    if (size == 0 || size > static_cast<ULONGEST>(INT32_MAX))
      zek_xml_raise_error(parser, "Invalid flash block size %s", body);
    state->regions->back().attrib.blocksize = static_cast<int32_t>(size);
  } else {
    zek_xml_debug(parser, "Unknown property \"%s\"", state->property_name.c_str());
  }
}

const zek_xml_attribute property_attributes[] = {{"name", 0, nullptr, nullptr},
                                                 {nullptr, 0, nullptr, nullptr}};
const zek_xml_element property_children[] = {
    {"property", property_attributes, nullptr, xml_element_repeatable | xml_element_optional,
     memory_map_start_property, memory_map_end_property},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute memory_attributes_list[] = {
    {"start", 0, parse_xml_ulongest_attribute, nullptr},
    {"length", 0, parse_xml_ulongest_attribute, nullptr},
    {"type", 0, parse_xml_enum_attribute, memory_type_enum},
    {nullptr, 0, nullptr, nullptr}};
const zek_xml_element memory_map_children[] = {
    {"memory", memory_attributes_list, property_children, xml_element_repeatable,
     memory_map_start_memory, memory_map_end_memory},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_element memory_map_elements[] = {
    {"memory-map", nullptr, memory_map_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

}  // namespace

std::vector<memory_region> parse_memory_map(std::string_view text) {
  std::vector<memory_region> regions;
  map_parse_state state{&regions, {}};
  std::string document(text);
  if (parse_xml_document("target memory map", nullptr, memory_map_elements, document.c_str(),
                         &state) != 0)
    regions.clear();
  return regions;
}

// ---------------------------------------------------------------------------
// Commands.

namespace {

bool region_overlaps(const memory_region &n, CORE_ADDR lo, CORE_ADDR hi) {
  return (lo >= n.lo && (lo < n.hi || n.hi == 0)) || (hi > n.lo && (hi <= n.hi || n.hi == 0)) ||
         (lo <= n.lo && ((hi >= n.hi && n.hi != 0) || hi == 0));
}

void create_user_region(CORE_ADDR lo, CORE_ADDR hi, const memory_attributes &attrib) {
  if (lo >= hi && hi != 0) {
    stdout_puts_unpaged("invalid memory region: low >= high\n");
    return;
  }
  region_lists &l = lists();
  auto at = std::lower_bound(l.user_regions.begin(), l.user_regions.end(), memory_region(lo, hi));
  if ((at != l.user_regions.begin() && region_overlaps(*(at - 1), lo, hi)) ||
      (at != l.user_regions.end() && region_overlaps(*at, lo, hi))) {
    stdout_puts_unpaged("overlapping memory region\n");
    return;
  }
  memory_region r(lo, hi, attrib);
  r.number = ++l.last_region_number;
  l.user_regions.insert(at, r);
}

void mem_command(const char *args, int from_tty) {
  if (args == nullptr) error_argument_required("No mem");
  if (std::strcmp(args, "auto") == 0) {
    region_lists &l = lists();
    if (l.user_active) {
      l.user_regions.clear();
      l.user_active = false;
    }
    return;
  }
  switch_to_user_regions(from_tty);
  const char *p = args;
  std::string lo_text = extract_argument_word(&p);
  if (lo_text.empty()) raise_error("no lo address");
  std::string hi_text = extract_argument_word(&p);
  if (hi_text.empty()) raise_error("no hi address");
  CORE_ADDR lo = parse_eval_to_address(lo_text.c_str());
  CORE_ADDR hi = parse_eval_to_address(hi_text.c_str());
  memory_attributes attrib;
  for (std::string word = extract_argument_word(&p); !word.empty();
       word = extract_argument_word(&p)) {
    if (word == "rw") {
      attrib.mode = MEM_RW;
    } else if (word == "ro") {
      attrib.mode = MEM_RO;
    } else if (word == "wo") {
      attrib.mode = MEM_WO;
    } else if (word == "8") {
      attrib.width = MEM_WIDTH_8;
    } else if (word == "16") {
      if (lo % 2 != 0 || hi % 2 != 0) raise_error("region bounds not 16 bit aligned");
      attrib.width = MEM_WIDTH_16;
    } else if (word == "32") {
      if (lo % 4 != 0 || hi % 4 != 0) raise_error("region bounds not 32 bit aligned");
      attrib.width = MEM_WIDTH_32;
    } else if (word == "64") {
      if (lo % 8 != 0 || hi % 8 != 0) raise_error("region bounds not 64 bit aligned");
      attrib.width = MEM_WIDTH_64;
    } else if (word == "cache") {
      attrib.cache = true;
    } else if (word == "nocache") {
      attrib.cache = false;
    } else {
      raise_error("unknown attribute: %s", word.c_str());
    }
  }
  create_user_region(lo, hi, attrib);
}

std::string region_address_text(CORE_ADDR addr, bool wide) {
  return std::string("0x") + padded_hex_string(addr, wide ? 8 : 4);
}

void info_mem_command(const char *, int) {
  stdout_puts_unpaged(use_target_regions() ? "Using memory regions provided by the target.\n"
                                           : "Using user-defined memory regions.\n");
  fetch_target_regions();
  std::vector<memory_region> &regions = active_regions();
  if (regions.empty()) {
    stdout_puts_unpaged("There are no memory regions defined.\n");
    return;
  }
  zekarch *arch = target_zekarch();
  bool wide = arch != nullptr && zekarch_addr_bit(arch) > 32;
  std::string header = "Num Enb Low Addr   ";
  if (wide) header += "        ";
  header += "High Addr  ";
  if (wide) header += "        ";
  header += "Attrs \n";
  stdout_puts_unpaged(header.c_str());
  for (const memory_region &m : regions) {
    std::string line = printf_to_string("%-3d %-3c\t", m.number, m.enabled ? 'y' : 'n');
    line += region_address_text(m.lo, wide) + " ";
    if (m.hi == 0)
      line += wide ? "0x10000000000000000 " : "0x100000000 ";
    else
      line += region_address_text(m.hi, wide) + " ";
    switch (m.attrib.mode) {
      case MEM_RW:
        line += "rw ";
        break;
      case MEM_RO:
        line += "ro ";
        break;
      case MEM_WO:
        line += "wo ";
        break;
      case MEM_FLASH:
        line += printf_to_string("flash blocksize 0x%x ", m.attrib.blocksize);
        break;
      case MEM_NONE:
        break;
    }
    static const char *const widths[] = {"", "8 ", "16 ", "32 ", "64 "};
    line += widths[m.attrib.width];
    line += m.attrib.cache ? "cache " : "nocache ";
    line += "\n";
    stdout_puts_unpaged(line.c_str());
  }
}

void set_regions_enabled(const char *args, int from_tty, bool enable) {
  switch_to_user_regions(from_tty);
  invalidate_target_memory_cache();
  std::vector<memory_region> &regions = active_regions();
  if (args == nullptr || *args == '\0') {
    for (memory_region &m : regions) m.enabled = enable;
    return;
  }
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    int num = parser.next_number();
    auto it = std::find_if(regions.begin(), regions.end(),
                           [num](const memory_region &m) { return m.number == num; });
    if (it == regions.end())
      stdout_printf_unpaged("No memory region number %d.\n", num);
    else
      it->enabled = enable;
  }
}

void enable_mem_command(const char *args, int from_tty) {
  set_regions_enabled(args, from_tty, true);
}
void disable_mem_command(const char *args, int from_tty) {
  set_regions_enabled(args, from_tty, false);
}

void delete_mem_command(const char *args, int from_tty) {
  dont_repeat_command();
  switch_to_user_regions(from_tty);
  invalidate_target_memory_cache();
  if (args == nullptr || *args == '\0') {
    if (ask_yes_no("Delete all memory regions? ")) lists().user_regions.clear();
    return;
  }
  std::vector<memory_region> &regions = active_regions();
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    int num = parser.next_number();
    auto end = std::remove_if(regions.begin(), regions.end(),
                              [num](const memory_region &m) { return m.number == num; });
    if (end == regions.end())
      stdout_printf_unpaged("No memory region number %d.\n", num);
    else
      regions.erase(end, regions.end());
  }
}

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct memattr_command_lists {
  cmd_list mem_set_list;
  cmd_list mem_show_list;
};
static memattr_command_lists &memattr_lists() {
  static memattr_command_lists record;
  return record;
}

void show_inaccessible_by_default(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, inaccessible_by_default
                         ? "Unknown memory addresses will be treated as inaccessible.\n"
                         : "Unknown memory addresses will be treated as RAM.\n");
}

}  // namespace

void reset_memory_regions() {
  region_lists &l = lists();
  l = region_lists();
  inaccessible_by_default = true;
}

void _initialize_mem() {
  const char *ids = "\nDo \"info mem\" to see current list of IDs.";
  add_command("mem", class_data, mem_command,
              "Define attributes for memory region or reset memory region handling to "
              "target-based.\nUsage: mem auto\n       mem LOW HIGH [MODE WIDTH CACHE],\nwhere MODE "
              " may be rw (read/write), ro (read-only) or wo (write-only),\n      WIDTH may be 8, "
              "16, 32, or 64, and\n      CACHE may be cache or nocache",
              &cli_lists.cmdlist);
  static const std::string enable_doc = std::string(
                                            "Enable memory region.\nArguments are the IDs "
                                            "of the memory regions to enable.\nUsage: "
                                            "enable mem [ID]...") +
                                        ids;
  static const std::string disable_doc = std::string(
                                             "Disable memory region.\nArguments are the "
                                             "IDs of the memory regions to disable.\nUsage: "
                                             "disable mem [ID]...") +
                                         ids;
  static const std::string delete_doc = std::string(
                                            "Delete memory region.\nArguments are the IDs "
                                            "of the memory regions to delete.\nUsage: "
                                            "delete mem [ID]...") +
                                        ids;
  add_command("mem", class_data, enable_mem_command, enable_doc.c_str(), &cli_lists.enablelist);
  add_command("mem", class_data, disable_mem_command, disable_doc.c_str(), &cli_lists.disablelist);
  add_command("mem", class_data, delete_mem_command, delete_doc.c_str(), &cli_lists.deletelist);
  add_info_command("mem", info_mem_command, "Memory region attributes.");
  add_prefix_command("mem", class_data, no_op_command_handler, "Memory regions settings.",
                     &memattr_lists().mem_set_list, "set mem ", 0, &cli_lists.setlist);
  add_prefix_command("mem", class_data, no_op_command_handler, "Memory regions settings.",
                     &memattr_lists().mem_show_list, "show mem  ", 0, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "inaccessible-by-default", class_none, &inaccessible_by_default,
      "Set handling of unknown memory regions.", "Show handling of unknown memory regions.",
      "If on, and some memory map is defined, debugger will emit errors on\naccesses to memory "
      "not defined in the memory map. If off, accesses to all\nmemory addresses will be allowed.",
      nullptr, show_inaccessible_by_default, &memattr_lists().mem_set_list,
      &memattr_lists().mem_show_list);
}

void _install_memattr() { register_session_snapshot(inaccessible_by_default); }

// DWARF version 1 line lookup, for objects whose ".debug" entries and
// ".line" tables predate DWARF 2: compilation units are found lazily by
// walking the entries from sibling to sibling, and each unit's line table
// and functions are read the first time an address falls inside it.
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "vof/debug.h"
#include "vof/dwarf/dwarf2.h"
#include "vof/handle.h"

namespace {

constexpr uint16_t kTagCompileUnit = 0x0011;
constexpr uint16_t kAttrSibling = 0x0012;
constexpr uint16_t kAttrName = 0x0038;
constexpr uint16_t kAttrStmtList = 0x0106;
constexpr uint16_t kAttrLowPc = 0x0111;
constexpr uint16_t kAttrHighPc = 0x0121;

enum dwarf1_form : unsigned {
  form_addr = 1,
  form_ref = 2,
  form_block2 = 3,
  form_block4 = 4,
  form_data2 = 5,
  form_data4 = 6,
  form_data8 = 7,
  form_string = 8,
};

bool is_function_tag(uint16_t tag) {
  return tag == 0x0003 || tag == 0x0006 || tag == 0x0014 || tag == 0x001d;
}

struct dwarf1_entry {
  uint32_t length = 0;
  uint16_t tag = 0;
  uint32_t sibling = 0;  // 0: none
  const char *name = nullptr;
  bool has_stmt_list = false;
  uint32_t stmt_list = 0;
  uint32_t low_pc = 0;
  uint32_t high_pc = 0;
};

struct dwarf1_function {
  const char *name;
  vof_vma low;
  vof_vma high;
};

struct dwarf1_line {
  vof_vma address;
  uint32_t line;
};

struct dwarf1_unit {
  const char *name = nullptr;
  vof_vma low = 0;
  vof_vma high = 0;
  bool has_line_table = false;
  uint32_t line_offset = 0;
  bool has_children = false;
  size_t first_child = 0;
  bool lines_read = false;
  std::vector<dwarf1_line> lines;
  bool functions_read = false;
  std::vector<dwarf1_function> functions;
};

struct dwarf1_state {
  vof *file = nullptr;
  asymbol **symbols = nullptr;
  std::deque<dwarf1_unit> units;  // newest first
  vof_heap_ptr<uint8_t> debug;
  size_t debug_size = 0;
  bool no_debug = false;
  bool line_tried = false;
  vof_heap_ptr<uint8_t> line;
  size_t line_size = 0;
  size_t next_entry = 0;
};

vof_heap_ptr<uint8_t> relocated(vof *file, vof_section *section, asymbol **symbols, size_t *size) {
  *size = size_t(section->raw_size != 0 ? section->raw_size : section->size);
  return vof_heap_ptr<uint8_t>(
      vof_relocated_section_contents_simple(file, section, nullptr, symbols));
}

// Reads the entry at `pos` of .debug; false when it is malformed.  Values
// are taken only from bytes inside the entry.
bool dwarf1_read_entry(vof *file, dwarf1_entry *entry, const uint8_t *debug, size_t pos,
                       size_t end) {
  *entry = dwarf1_entry();
  vof_cursor in(debug, end, vof_big_endian(file));
  if (!in.seek(pos) || !in.has(4)) return false;
  entry->length = in.u32();
  if (entry->length == 0 || entry->length > end - pos) return false;
  if (entry->length < 6) return true;
  vof_cursor e(debug, pos + entry->length, vof_big_endian(file));
  static_cast<void>(e.seek(pos + 4));
  entry->tag = e.u16();
  while (e.has(2)) {
    uint16_t attr = e.u16();
    switch (attr & 0xf) {
      case form_data2:
        if (!e.skip(2)) return true;
        break;
      case form_data4:
      case form_ref:
        if (!e.has(4)) return true;
        if (attr == kAttrSibling) {
          entry->sibling = e.u32();
        } else if (attr == kAttrStmtList) {
          entry->stmt_list = e.u32();
          entry->has_stmt_list = true;
        } else {
          static_cast<void>(e.skip(4));
        }
        break;
      case form_data8:
        if (!e.skip(8)) return true;
        break;
      case form_addr:
        if (!e.has(4)) return true;
        if (attr == kAttrLowPc)
          entry->low_pc = e.u32();
        else if (attr == kAttrHighPc)
          entry->high_pc = e.u32();
        else
          static_cast<void>(e.skip(4));
        break;
      case form_block2:
      case form_block4: {
        unsigned width = (attr & 0xf) == form_block2 ? 2 : 4;
        if (!e.has(width)) return true;
        uint64_t length = e.uval(width);
        if (length > e.remaining()) return false;
        static_cast<void>(e.skip(size_t(length)));
        break;
      }
      case form_string: {
        // A name must end inside its entry to be used at all.
        std::string_view text = e.cstr();
        if (e.failed()) return true;
        if (attr == kAttrName) entry->name = text.data();
        break;
      }
      default:
        break;
    }
  }
  return true;
}

bool load_lines(dwarf1_state *state, dwarf1_unit *unit) {
  if (!state->line_tried) {
    state->line_tried = true;
    vof_section *section = vof_section_by_name(state->file, ".line");
    if (section != nullptr)
      state->line = relocated(state->file, section, state->symbols, &state->line_size);
  }
  if (state->line == nullptr) return false;
  unit->lines_read = true;
  vof_cursor in(state->line.get(), state->line_size, vof_big_endian(state->file));
  if (!in.seek(unit->line_offset) || !in.has(8)) return true;
  uint32_t length = in.u32();
  vof_vma base = in.u32();
  uint64_t count = length >= 8 ? (length - 8) / 10 : 0;
  // The count comes from the file: entries are kept only while they are
  // really there.
  for (uint64_t i = 0; i < count && in.has(10); ++i) {
    uint32_t line = in.u32();
    static_cast<void>(in.u16());
    vof_vma address = base + in.u32();
    unit->lines.push_back({address, line});
  }
  return true;
}

bool load_functions(dwarf1_state *state, dwarf1_unit *unit) {
  unit->functions_read = true;
  if (!unit->has_children) return true;
  size_t pos = unit->first_child;
  while (pos < state->debug_size) {
    dwarf1_entry entry;
    if (!dwarf1_read_entry(state->file, &entry, state->debug.get(), pos, state->debug_size))
      return false;
    if (is_function_tag(entry.tag))
      unit->functions.push_back({entry.name, entry.low_pc, entry.high_pc});
    // Only a sibling further on is followed: one that points back would
    // walk in a circle.
    if (entry.sibling == 0 || entry.sibling <= pos) break;
    pos = entry.sibling;
  }
  return true;
}

bool unit_lookup(dwarf1_state *state, dwarf1_unit *unit, vof_vma address, const char **file_name,
                 const char **function_name, unsigned *line) {
  if (address < unit->low || address >= unit->high || !unit->has_line_table) return false;
  if (!unit->lines_read && !load_lines(state, unit)) return false;
  if (!unit->functions_read && !load_functions(state, unit)) return false;
  bool line_found = false, function_found = false;
  for (size_t i = 0; i + 1 < unit->lines.size(); ++i) {
    if (unit->lines[i].address <= address && address < unit->lines[i + 1].address) {
      *file_name = unit->name;
      *line = unit->lines[i].line;
      line_found = true;
      break;
    }
  }
  for (const dwarf1_function &f : unit->functions) {
    if (f.low <= address && address < f.high) {
      *function_name = f.name;
      function_found = true;
      break;
    }
  }
  return line_found || function_found;
}

}  // namespace

bool _vof_dwarf1_nearest_line(vof *file, vof_section *section, asymbol **symbols, vof_vma offset,
                              const char **file_name, const char **function_name, unsigned *line,
                              void **state_slot) {
  vof_vma address = offset + section->vma;
  *file_name = nullptr;
  *function_name = nullptr;
  *line = 0;
  auto *state = static_cast<dwarf1_state *>(*state_slot);
  if (state == nullptr) {
    auto fresh = std::make_unique<dwarf1_state>();
    fresh->file = file;
    fresh->symbols = symbols;
    vof_section *debug = vof_section_by_name(file, ".debug");
    if (debug == nullptr) {
      fresh->no_debug = true;
    } else {
      fresh->debug = relocated(file, debug, symbols, &fresh->debug_size);
      if (fresh->debug == nullptr) fresh->no_debug = true;
    }
    state = fresh.release();
    *state_slot = state;
  }
  if (state->no_debug) return false;

  for (dwarf1_unit &unit : state->units)
    if (unit.low <= address && address < unit.high)
      return unit_lookup(state, &unit, address, file_name, function_name, line);

  while (state->next_entry < state->debug_size) {
    size_t pos = state->next_entry;
    dwarf1_entry entry;
    if (!dwarf1_read_entry(file, &entry, state->debug.get(), pos, state->debug_size)) return false;
    if (entry.sibling != 0 && entry.sibling <= pos)
      state->next_entry = state->debug_size;  // a sibling pointing back ends the walk
    else if (entry.sibling != 0 && entry.sibling < state->debug_size)
      state->next_entry = entry.sibling;
    else
      state->next_entry = pos + entry.length;
    if (entry.tag != kTagCompileUnit) continue;
    dwarf1_unit &unit = state->units.emplace_front();
    unit.name = entry.name;
    unit.low = entry.low_pc;
    unit.high = entry.high_pc;
    unit.has_line_table = entry.has_stmt_list;
    unit.line_offset = entry.stmt_list;
    size_t after = pos + entry.length;
    unit.has_children = entry.sibling != 0 && after < state->debug_size && after != entry.sibling;
    unit.first_child = after;
    if (unit.low <= address && address < unit.high)
      return unit_lookup(state, &unit, address, file_name, function_name, line);
  }
  return false;
}

void _vof_dwarf1_cleanup(void **state_slot) {
  if (state_slot == nullptr) return;
  delete static_cast<dwarf1_state *>(*state_slot);
  *state_slot = nullptr;
}

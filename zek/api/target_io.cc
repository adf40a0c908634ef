// What the front ends ask of the target itself: see target_io.h.
#include "zek/api/target_io.h"

#include <algorithm>

#include "vof/section.h"
#include "zek/inferior/target_access.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/memattr.h"
#include "zek/target/osdata.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/target/traceframe_info.h"

namespace {

// Ranges are read in pieces of this size, so that memory is held only for
// bytes the target gives, whatever length is asked for.
constexpr LONGEST read_chunk = 1024 * 1024;

}  // namespace

// A length of zero or less reads nothing and gives an empty list. Otherwise the range is walked
// piece by piece: 2.5 MiB takes reads of 1, 1 and 0.5 MiB, and DONE counts the bytes asked for,
// readable or not.
std::vector<readable_region> readable_regions(CORE_ADDR start, LONGEST length, bool prefix_only) {
  std::vector<readable_region> regions;
  for (LONGEST done = 0; done < length;) {
    LONGEST piece = std::min(read_chunk, length - done);
    for (memory_read_result &r :
         read_memory_robust(top_of_target_stack(), start + static_cast<CORE_ADDR>(done), piece)) {
      // Only the last region is compared, which is enough because the pieces go upward. Without
      // this join, memory readable across a 1 MiB boundary would come back as two regions.
      if (!regions.empty() && regions.back().end == r.begin) {
        regions.back().data.insert(regions.back().data.end(), r.data.begin(), r.data.end());
        regions.back().end = r.end;
      } else {
        regions.push_back({r.begin, r.end, std::move(r.data)});
      }
    }
    done += piece;
    // The prefix is unbroken only while there is exactly one region, running from START to the end
    // of what was asked for so far. The test comes after a whole piece, so regions beyond a gap in
    // that piece stay in the result.
    if (prefix_only && (regions.size() != 1 || regions.front().begin != start ||
                        regions.front().end != start + static_cast<CORE_ADDR>(done)))
      break;
  }
  return regions;
}

// Digits are appended to HEX, two for each byte, so the 16 MiB limit allows 33,554,432 of them. A
// failure part way leaves the digits of the earlier pieces in HEX; use it only when the result is
// true.
bool read_memory_as_hex(CORE_ADDR address, int length, std::string *hex) {
  constexpr int piece = 4096;
  constexpr int most = 16 * 1024 * 1024;
  if (length <= 0 || length > most) return false;
  static const char digits[] = "0123456789abcdef";
  zek_byte bytes[piece];
  for (int done = 0; done < length;) {
    int count = std::min(piece, length - done);
    if (target_read_memory_exact(address + static_cast<CORE_ADDR>(done), bytes,
                                 static_cast<size_t>(count)) != 0)
      return false;
    // The high half of the byte goes first: 0x3f becomes "3f".
    for (int i = 0; i < count; ++i) {
      *hex += digits[bytes[i] >> 4];
      *hex += digits[bytes[i] & 15];
    }
    done += count;
  }
  return true;
}

void write_target_memory(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  write_memory_and_notify(addr, buf, len);
}

std::vector<collected_block> collected_blocks(const traceframe_contents *contents) {
  std::vector<collected_block> blocks;
  if (contents == nullptr) return blocks;
  std::vector<mem_range> ranges;
  // Starting at 0 with the largest length asks for the whole address space, so no collected range
  // is filtered out.
  traceframe_contents_ranges(*contents, 0, ~ULONGEST(0), &ranges);
  for (const mem_range &r : ranges) blocks.push_back({r.start, r.length});
  return blocks;
}

std::vector<int> collected_variables(const traceframe_contents *contents) {
  return contents ? contents->tvars : std::vector<int>();
}

bool target_has_registers() { return target_supplies_registers(); }

bool target_runs_backward() { return top_of_target_stack()->can_execute_reverse(); }

bool target_runs_in_background() { return top_of_target_stack()->can_async_p(); }

// This asks the target that "run" would use, which need not be the top one, so the answer can
// differ from that of target_runs_in_background.
bool run_target_runs_in_background() { return target_for_run()->can_async_p(); }

void log_target_command(const char *line) { top_of_target_stack()->log_command(line); }

bool trace_variable_value(int number, int64_t *value) {
  return top_of_target_stack()->get_trace_state_variable_value(number, value);
}

std::vector<os_data_row> os_data_rows(const char *type) {
  std::vector<os_data_row> rows;
  for (const os_data_item &item : fetch_os_data(type)->items) {
    os_data_row row;
    // Columns keep the order the target gave them, and one whose name repeats is kept too.
    for (const os_data_column &c : item.columns) row.columns.emplace_back(c.name, c.value);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Names must match exactly, case included, and the first match wins. The pointer leads into ROW,
// so it is good only while ROW lives and its columns are unchanged.
const std::string *os_data_field(const os_data_row &row, const char *column) {
  for (const auto &[name, text] : row.columns)
    if (name == column) return &text;
  return nullptr;
}

void print_os_data_table(const char *type) { print_os_data(type); }

// The state is read in the initializer, before the body takes the terminal; read afterwards, it
// would no longer tell whether the program had held it.
terminal_for_notices::terminal_for_notices()
    : m_program_held(target_terminal::state() == held_by_inferior) {
  target_terminal::take_for_output();
}

// When these objects nest, the inner one finds the terminal already taken and leaves it so; the
// outer one gives it back.
terminal_for_notices::~terminal_for_notices() {
  if (m_program_held) target_terminal::return_to_inferiors();
}

// An address in no mapped section gives false, as does one in a section without the CODE flag,
// such as plain data.
bool address_in_code_section(CORE_ADDR addr) {
  obj_section *sec = find_pc_section_in_map(addr);
  return sec && sec->the_vof_section && (sec->the_vof_section->flags & CODE);
}

void read_target_memory(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_memory_or_error(addr, buf, len);
}

// This serves callers that learn of unreadable bytes from a result, as readable_regions and
// read_memory_as_hex report them, and then want to raise the error themselves.
void raise_unreadable_memory(CORE_ADDR addr) { raise_memory_error(TARGET_XFER_E_IO, addr); }

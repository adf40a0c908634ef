// read_object_debug_info: walks the stab section pairs (12-byte entries,
// string offsets relative to the current unit's part of the string
// section), joins continued strings, and feeds the stabs reader.
#include "kitra/debug/read_debug.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/debug/coff_reader.h"
#include "kitra/debug/stabs_reader.h"
#include "libtools/tool_base.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "vof/symbol.h"
#include "vof/target.h"

namespace {

// Builds a debugging model from an object file, trying stab sections first, then the symbols of an
// a.out file, and COFF information only when no stabs turned up. Both stab paths join continued
// strings, save the text in the model and pass each stab through one helper, which records it
// before parsing. The record is a ring shared by the whole process, so two reads must not run at
// the same time. All section pairs feed a single reader, finished after the last pair; symbol
// stabs use a reader of their own.
struct stab_history_entry {
  int type = 0;
  int desc = 0;
  uint64_t value = 0;
  bool used = false;
  std::string string;
};

constexpr size_t kHistorySize = 16;
std::array<stab_history_entry, kHistorySize> history;
// The slot to be written next, and so the oldest entry once the ring is full.
size_t history_next = 0;

// Each row names the entry section and then its string section. Every pair present is read, and a
// row with either half missing is skipped.
constexpr const char *kStabPairs[][2] = {
    {".stab", ".stabstr"},
    {"LC_SYMTAB.stabs", "LC_SYMTAB.stabstr"},
    {"$ZEK_SYMBOLS$", "$ZEK_STRINGS$"},
};

// The buffer is zeroed and the contents are read over its front, so the extra bytes stay zero; one
// extra byte ends the string table with a NUL. An empty section succeeds with just those bytes.
bool read_section(vof *file, vof_section *section, std::vector<uint8_t> &out, size_t extra) {
  out.assign(static_cast<size_t>(section->size) + extra, 0);
  if (section->size == 0) return true;
  if (vof_get_section_contents(file, section, out.data(), 0, section->size)) return true;
  std::fprintf(stderr, "%s: %s: %s\n", file->file_name, section->name,
               vof_error_text(vof_last_error()));
  return false;
}

// Feeds one stab to the reader; on failure shows the context.
bool give_stab(debug_model *m, stab_handle *h, int type, int desc, uint64_t value,
               const char *string) {
  // Saved before parsing, so that the stab that fails is the last one in the printed context.
  stab_history_save(type, desc, value, string);
  if (parse_stab(m, h, type, desc, value, string)) return true;
  stab_history_print();
  stab_history_clear();
  return false;
}

// One stab section pair.  Strings live in STRINGS, which has a NUL after
// its last byte, so every string ends inside the buffer.
bool read_stab_pair(debug_model *m, stab_handle **h, vof *file, asymbol **symbols, long count,
                    vof_section *stab, vof_section *str) {
  std::vector<uint8_t> entries, strings;
  if (!read_section(file, stab, entries, 0) || !read_section(file, str, strings, 1)) return false;
  // The first pair that can be read creates the reader and later pairs reuse it; the caller
  // finishes it.
  if (*h == nullptr) *h = stab_reader_start(m, file, true, symbols, count);
  const size_t strsize = static_cast<size_t>(str->size);
  vof_cursor cur(entries.data(), entries.size(), vof_big_endian(file));
  // A partial entry at the end is left out: 30 bytes hold 2 entries.
  const long total = static_cast<long>(entries.size() / 12);
  uint64_t base = 0, next_base = 0;
  std::string joined;
  for (long index = 0; index < total; ++index) {
    cur.seek(static_cast<size_t>(index) * 12);
    // The twelve bytes are a 4-byte string offset, the type, a skipped byte, a 2-byte desc and a
    // 4-byte value.
    uint32_t strx = cur.u32();
    int type = cur.u8();
    (void)cur.u8();
    int desc = cur.u16();
    uint64_t value = cur.u32();
    if (cur.failed()) break;
    // A type 0 entry opens a unit and its value is the size of that unit's strings. With sizes 100
    // and 40, the first unit has base 0, the second base 100, and a third would start at 140.
    if (type == 0) {
      base = next_base;
      next_base += value;
      continue;
    }
    // The sum is 64 bits wide, so it does not wrap as a 32-bit one could. A bad offset costs this
    // entry alone and reading goes on.
    if (base + strx >= strsize) {
      std::fprintf(stderr, "%s: %s: stab entry %ld is corrupt, strx = 0x%x, type = %d\n",
                   file->file_name, stab->name, index, strx, type);
      continue;
    }
    joined.assign(reinterpret_cast<const char *>(strings.data() + base + strx));
    // A string ending in a backslash continues in the next entry's string.
    while (!joined.empty() && joined.back() == '\\' && index + 1 < total) {
      // The text "ab\" followed by "cd" becomes "abcd". Type, desc and value stay those of the
      // first entry, and moving index on keeps the outer loop from reading the continuation again.
      joined.pop_back();
      ++index;
      cur.seek(static_cast<size_t>(index) * 12);
      uint32_t next_strx = cur.u32();
      if (cur.failed() || base + next_strx >= strsize) {
        std::fprintf(stderr, "%s: %s: stab entry %ld is corrupt\n", file->file_name, stab->name,
                     index);
        break;
      }
      joined += reinterpret_cast<const char *>(strings.data() + base + next_strx);
    }
    // The reader may keep pointers into the text: the model holds it.
    const char *text = debug_save_string(m, joined);
    if (!give_stab(m, *h, type, desc, value, text)) return false;
  }
  // Clears the ring so that a failure in a later pair does not show stabs from this one.
  stab_history_clear();
  return true;
}

// Stabs kept as symbols of an a.out symbol table.
bool read_symbol_stabs(debug_model *m, stab_handle **h, vof *file, asymbol **symbols, long count,
                       bool *found) {
  stab_handle *sh = nullptr;
  for (long i = 0; i < count; ++i) {
    // The format's own symbol information: only it knows stab types.
    vof_symbol_info info{};
    vof_symbol_info_of(file, symbols[i], &info);
    // The letter '-' is how symbol listings in the style of nm mark a stab; ordinary symbols are
    // passed over.
    if (info.class_letter != '-') continue;
    // Created at the first stab, so a table without any leaves the reader null and nothing to
    // finish.
    if (sh == nullptr) sh = stab_reader_start(m, file, false, symbols, count);
    *found = true;
    std::string joined = info.name != nullptr ? info.name : "";
    int type = info.stab_type, desc = info.stab_desc;
    uint64_t value = info.value;
    while (!joined.empty() && joined.back() == '\\' && i + 1 < count) {
      joined.pop_back();
      ++i;
      const char *next = symbols[i]->name;
      joined += next != nullptr ? next : "";
    }
    const char *text = debug_save_string(m, joined);
    if (!give_stab(m, sh, type, desc, value, text)) return false;
  }
  stab_history_clear();
  // The reader is finished here, so the caller must not finish the handle it gets back.
  if (sh != nullptr && !stab_reader_finish(m, sh)) return false;
  *h = sh;
  return true;
}

}  // namespace

// Overwrites the oldest slot. The string is copied, so the ring does not depend on how long the
// model lives, and a null string is kept as an empty one.
void stab_history_save(int type, int desc, uint64_t value, const char *string) {
  stab_history_entry &e = history[history_next];
  e.type = type;
  e.desc = desc;
  e.value = value;
  e.used = true;
  e.string = string != nullptr ? string : "";
  history_next = (history_next + 1) % kHistorySize;
}

void stab_history_print() {
  std::string out = "Last stabs entries before error:\nn_type n_desc n_value  string\n";
  char line[64];
  for (size_t k = 0; k < kHistorySize; ++k) {
    // Starts at the oldest entry. After 20 stabs history_next is 4, so slots 4 to 15 and then 0 to
    // 3 print the 5th to the 20th in order.
    const stab_history_entry &e = history[(history_next + k) % kHistorySize];
    // Until sixteen stabs have been saved, some slots are still unused.
    if (!e.used) continue;
    const char *name = vof_stab_type_name(e.type);
    if (name != nullptr)
      std::snprintf(line, sizeof line, "%-6s", name);
    else if (e.type == 0)
      std::snprintf(line, sizeof line, "HdrSym");
    else
      std::snprintf(line, sizeof line, "%-6d", e.type);
    out += line;
    std::snprintf(line, sizeof line, " %-6d %016llx", e.desc,
                  static_cast<unsigned long long>(e.value));
    out += line;
    if (e.type != 0) out += " " + e.string;
    out += "\n";
  }
  std::fputs(out.c_str(), stderr);
}

void stab_history_clear() {
  for (auto &e : history) e = stab_history_entry{};
  history_next = 0;
}

std::unique_ptr<debug_model> read_object_debug_info(vof *file, asymbol **symbols, long count,
                                                    bool quiet) {
  std::unique_ptr<debug_model> m = debug_model_new();
  stab_handle *h = nullptr;
  bool found = false;
  for (const auto &pair : kStabPairs) {
    vof_section *stab = vof_section_by_name(file, pair[0]);
    vof_section *str = vof_section_by_name(file, pair[1]);
    if (stab == nullptr || str == nullptr) continue;
    if (!read_stab_pair(m.get(), &h, file, symbols, count, stab, str)) return nullptr;
    found = true;
  }
  // Runs once after all pairs, since they share the reader. On failure the model is dropped with
  // the return.
  if (h != nullptr && !stab_reader_finish(m.get(), h)) return nullptr;

  if (file->vector->format_family == FLAVOUR_AOUT && symbols != nullptr) {
    stab_handle *sh = nullptr;
    if (!read_symbol_stabs(m.get(), &sh, file, symbols, count, &found)) return nullptr;
  }
  // One stab from either source is enough to stop here, so COFF information is not read on top of
  // it.
  if (found) return m;
  if (file->vector->format_family == FLAVOUR_COFF && symbols != nullptr && count > 0) {
    if (!parse_coff(file, symbols, count, m.get())) return nullptr;
    return m;
  }
  if (!quiet) tool_error("%s: no recognized debugging information", file->file_name);
  return nullptr;
}

// The display framework: the section table, the selection flags, the bounded
// readers, the formatters, the small displays and the per-file release.
#include "kitra/dwarf/dwarf_display.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "vof/dwarf/cfi.h"
#include "vof/support/bytes.h"

// Ties each debug section to the function that shows it and to the option that turns it on, and
// supplies the byte readers and number formatters those functions use. Option text sets flags in
// dwarf_options, the display table holds pointers to the same flags, and section contents are
// fetched and dropped through the installed host. Byte order is global state, so
// dwarf_set_big_endian has to run before cursors are made for a file. free_dwarf_display_data ends
// work on a file by dropping its sections and what was learnt from them.
dwarf_display_options dwarf_options;

namespace {

// Borrowed, not owned: nothing here deletes it, so the host must stay alive while it is installed.
// It is null until set_dwarf_host is called.
dwarf_host *the_host = nullptr;

// Builds the fixed part of a table row. abbrev_entry names the section holding the abbreviations
// for this one, and matters for the sections that contain units.
constexpr dwarf_loaded_section kind(const char *plain, const char *compressed,
                                    dwarf_section_id abbrev = dwarf_abbrev) {
  dwarf_loaded_section s{plain, compressed};
  s.abbrev_entry = abbrev;
  return s;
}

}  // namespace

// Rows must stand in the order of dwarf_section_id, because dwarf_section indexes the table with
// the id directly; a row put in the wrong place makes lookups return another section. Several rows
// may share one flag, as .debug_frame and .eh_frame do. A null flag means that no option selects
// the row.
dwarf_display_entry dwarf_display_table[dwarf_section_count] = {
    {kind(".debug_abbrev", ".zdebug_abbrev"), show_abbreviation_section,
     &dwarf_options.show_debug_abbrevs, false},
    {kind(".debug_aranges", ".zdebug_aranges"), show_address_ranges_section,
     &dwarf_options.show_debug_aranges, true},
    {kind(".debug_frame", ".zdebug_frame"), show_frame_section, &dwarf_options.show_debug_frames,
     true},
    {kind(".debug_info", ".zdebug_info", dwarf_abbrev), show_info_units_section,
     &dwarf_options.show_debug_info, true},
    {kind(".debug_line", ".zdebug_line"), show_line_section, &dwarf_options.show_debug_lines, true},
    {kind(".debug_pubnames", ".zdebug_pubnames"), show_pubnames_section,
     &dwarf_options.show_debug_pubnames, false},
    {kind(".debug_gnu_pubnames", ".zdebug_gnu_pubnames"), show_gnu_pubnames_section,
     &dwarf_options.show_debug_pubnames, false},
    {kind(".eh_frame", ""), show_frame_section, &dwarf_options.show_debug_frames, true},
    {kind(".debug_macinfo", ".zdebug_macinfo"), show_macinfo_section,
     &dwarf_options.show_debug_macinfo, false},
    {kind(".debug_macro", ".zdebug_macro"), show_macro_section, &dwarf_options.show_debug_macinfo,
     true},
    {kind(".debug_str", ".zdebug_str"), show_section_as_hex, &dwarf_options.show_debug_str, false},
    {kind(".debug_loc", ".zdebug_loc"), show_location_list_section, &dwarf_options.show_debug_loc,
     true},
    {kind(".debug_pubtypes", ".zdebug_pubtypes"), show_pubnames_section,
     &dwarf_options.show_debug_pubtypes, false},
    {kind(".debug_gnu_pubtypes", ".zdebug_gnu_pubtypes"), show_gnu_pubnames_section,
     &dwarf_options.show_debug_pubtypes, false},
    {kind(".debug_ranges", ".zdebug_ranges"), show_range_list_section,
     &dwarf_options.show_debug_ranges, true},
    {kind(".debug_static_func", ".zdebug_static_func"), show_unsupported_section, nullptr, false},
    {kind(".debug_static_vars", ".zdebug_static_vars"), show_unsupported_section, nullptr, false},
    {kind(".debug_types", ".zdebug_types", dwarf_abbrev), show_type_units_section,
     &dwarf_options.show_debug_info, true},
    {kind(".debug_weaknames", ".zdebug_weaknames"), show_unsupported_section, nullptr, false},
    {kind(".zek_index", ""), show_zek_index_section, &dwarf_options.show_zek_index, false},
    {kind(".trace_info", "", dwarf_trace_abbrev), show_trace_info_section,
     &dwarf_options.show_trace_info, true},
    {kind(".trace_abbrev", ""), show_abbreviation_section, &dwarf_options.show_trace_abbrevs,
     false},
    {kind(".trace_aranges", ""), show_address_ranges_section, &dwarf_options.show_trace_aranges,
     false},
    {kind(".debug_info.dwo", ".zdebug_info.dwo", dwarf_abbrev_dwo), show_info_units_section,
     &dwarf_options.show_debug_info, true},
    {kind(".debug_abbrev.dwo", ".zdebug_abbrev.dwo"), show_abbreviation_section,
     &dwarf_options.show_debug_abbrevs, false},
    {kind(".debug_types.dwo", ".zdebug_types.dwo", dwarf_abbrev_dwo), show_type_units_section,
     &dwarf_options.show_debug_info, true},
    {kind(".debug_line.dwo", ".zdebug_line.dwo"), show_line_section,
     &dwarf_options.show_debug_lines, true},
    {kind(".debug_loc.dwo", ".zdebug_loc.dwo"), show_location_list_section,
     &dwarf_options.show_debug_loc, true},
    {kind(".debug_macro.dwo", ".zdebug_macro.dwo"), show_macro_section,
     &dwarf_options.show_debug_macinfo, true},
    {kind(".debug_macinfo.dwo", ".zdebug_macinfo.dwo"), show_macinfo_section,
     &dwarf_options.show_debug_macinfo, false},
    {kind(".debug_str.dwo", ".zdebug_str.dwo"), show_section_as_hex, &dwarf_options.show_debug_str,
     true},
    {kind(".debug_str_offsets", ".zdebug_str_offsets"), show_string_offsets_section, nullptr,
     false},
    {kind(".debug_str_offsets.dwo", ".zdebug_str_offsets.dwo"), show_string_offsets_section,
     nullptr, false},
    {kind(".debug_addr", ".zdebug_addr"), show_address_table_section,
     &dwarf_options.show_debug_addr, true},
    {kind(".debug_cu_index", ""), show_package_index_section, &dwarf_options.show_cu_tu_index,
     false},
    {kind(".debug_tu_index", ""), show_package_index_section, &dwarf_options.show_cu_tu_index,
     false},
};

void set_dwarf_host(dwarf_host *host) { the_host = host; }
dwarf_host *current_dwarf_host() { return the_host; }

// Without a host nothing can be loaded, and 0 reports that just like a failed fetch.
int dwarf_fetch(dwarf_section_id id, void *file) {
  return the_host != nullptr ? the_host->fetch_debug_section(id, file) : 0;
}

bool dwarf_has_reloc_at(const dwarf_loaded_section *sec, uint64_t offset) {
  return the_host != nullptr && the_host->has_reloc_at(sec, offset);
}

// Returns the table's own record, not a copy, so changes made through the reference are seen by
// all users. The id must be below dwarf_section_count, as it is not checked.
dwarf_loaded_section &dwarf_section(dwarf_section_id id) { return dwarf_display_table[id].section; }

// Reader and writer are switched together, so that values are written in the order in which they
// are read. dwarf_cursor works out its byte order from byte_reader, so a cursor made earlier keeps
// the old order.
void dwarf_set_big_endian(bool big) {
  byte_reader = big ? get_bytes_big_endian : get_bytes_little_endian;
  byte_writer = big ? put_bytes_big_endian : put_bytes_little_endian;
}

// Selection.

namespace {

struct letter_choice {
  char letter;
  int *flag;
  int value;
};

// The values are bits that get combined: 'l' sets 1 and 'L' sets 2 in the same flag, so "lL" gives
// 3 and asks for both line displays.
const letter_choice letter_table[] = {
    {'i', &dwarf_options.show_debug_info, 1},     {'a', &dwarf_options.show_debug_abbrevs, 1},
    {'l', &dwarf_options.show_debug_lines, 1},    {'L', &dwarf_options.show_debug_lines, 2},
    {'p', &dwarf_options.show_debug_pubnames, 1}, {'t', &dwarf_options.show_debug_pubtypes, 1},
    {'r', &dwarf_options.show_debug_aranges, 1},  {'R', &dwarf_options.show_debug_ranges, 1},
    {'f', &dwarf_options.show_debug_frames, 1},   {'F', &dwarf_options.show_frames_interpreted, 1},
    {'m', &dwarf_options.show_debug_macinfo, 1},  {'s', &dwarf_options.show_debug_str, 1},
    {'o', &dwarf_options.show_debug_loc, 1},
};

struct name_choice {
  const char *name;
  int *flag;
  int value;
};

// Case matters: "Ranges" selects the range lists, while "ranges" selects the address ranges, the
// same as "aranges".
const name_choice name_table[] = {
    {"Ranges", &dwarf_options.show_debug_ranges, 1},
    {"abbrev", &dwarf_options.show_debug_abbrevs, 1},
    {"addr", &dwarf_options.show_debug_addr, 1},
    {"aranges", &dwarf_options.show_debug_aranges, 1},
    {"cu_index", &dwarf_options.show_cu_tu_index, 1},
    {"decodedline", &dwarf_options.show_debug_lines, 2},
    {"frames", &dwarf_options.show_debug_frames, 1},
    {"frames-interp", &dwarf_options.show_frames_interpreted, 1},
    {"zek_index", &dwarf_options.show_zek_index, 1},
    {"info", &dwarf_options.show_debug_info, 1},
    {"line", &dwarf_options.show_debug_lines, 1},
    {"loc", &dwarf_options.show_debug_loc, 1},
    {"macro", &dwarf_options.show_debug_macinfo, 1},
    {"pubnames", &dwarf_options.show_debug_pubnames, 1},
    {"pubtypes", &dwarf_options.show_debug_pubtypes, 1},
    {"ranges", &dwarf_options.show_debug_aranges, 1},
    {"rawline", &dwarf_options.show_debug_lines, 1},
    {"str", &dwarf_options.show_debug_str, 1},
    {"trace_abbrev", &dwarf_options.show_trace_abbrevs, 1},
    {"trace_aranges", &dwarf_options.show_trace_aranges, 1},
    {"trace_info", &dwarf_options.show_trace_info, 1},
};

}  // namespace

void enable_dwarf_displays_by_letter(const char *text) {
  for (const char *p = text; *p != '\0'; ++p) {
    bool known = false;
    for (const letter_choice &c : letter_table)
      if (c.letter == *p) {
        *c.flag |= c.value;
        known = true;
      }
    // The interpreted form is a way of showing the frame sections, whose table rows look at
    // show_debug_frames, so that flag must be on as well.
    if (*p == 'F') dwarf_options.show_debug_frames = 1;
    // An unknown letter does not stop the loop; the letters after it still take effect. The
    // warning shows the whole text, once for each unknown letter.
    if (!known) warn("Unrecognized debug option '%s'\n", text);
  }
}

// Reads a comma-separated list. For "info,frames-interp", the first round sets the info flag and
// stops at the comma, the second sets the interpreted flag, and the frames flag follows from it.
void enable_dwarf_displays_by_name(const char *text) {
  const char *p = text;
  while (*p != '\0') {
    bool matched = false;
    for (const name_choice &c : name_table) {
      size_t len = std::strlen(c.name);
      // The name must be followed by a comma or the end, so "frames" does not match the start of
      // "frames-interp" and the table's order has no effect. p[len] may be read because the first
      // len characters have just matched.
      if (std::strncmp(p, c.name, len) == 0 && (p[len] == ',' || p[len] == '\0')) {
        *c.flag |= c.value;
        p += len;
        matched = true;
        break;
      }
    }
    if (dwarf_options.show_frames_interpreted) dwarf_options.show_debug_frames = 1;
    if (!matched) {
      warn("Unrecognized debug option '%s'\n", p);
      // Skips the unknown item up to the next comma, so later names still count. Without a comma
      // there is nothing left to read.
      p = std::strchr(p, ',');
      if (p == nullptr) return;
    }
    // Steps over the separator, which also makes each round move forward; a comma at the very end
    // is accepted silently.
    if (*p == ',') {
      ++p;
      if (*p == '\0') return;
    }
  }
}

void enable_all_dwarf_displays() {
  for (int *flag : {&dwarf_options.show_debug_info, &dwarf_options.show_debug_abbrevs,
                    &dwarf_options.show_debug_pubnames, &dwarf_options.show_debug_pubtypes,
                    &dwarf_options.show_debug_aranges, &dwarf_options.show_debug_ranges,
                    &dwarf_options.show_debug_frames, &dwarf_options.show_debug_macinfo,
                    &dwarf_options.show_debug_str, &dwarf_options.show_debug_loc,
                    &dwarf_options.show_zek_index, &dwarf_options.show_trace_info,
                    &dwarf_options.show_trace_abbrevs, &dwarf_options.show_trace_aranges,
                    &dwarf_options.show_debug_addr, &dwarf_options.show_cu_tu_index})
    *flag = 1;
  // Assigned and not combined, so the line flag becomes 1 even if the decoded display, value 2,
  // was chosen earlier.
  dwarf_options.show_debug_lines = 1;
}

// Asks the table and not the options, so it answers whether some section would be shown. Rows with
// a null flag are skipped.
bool any_dwarf_display_enabled() {
  for (const dwarf_display_entry &e : dwarf_display_table)
    if (e.enabled != nullptr && *e.enabled) return true;
  return false;
}

// Readers.

vof_cursor dwarf_cursor(const uint8_t *bytes, size_t size) {
  // Compares the installed reader with the big-endian one, so any other reader gives a
  // little-endian cursor.
  return vof_cursor(bytes, size, byte_reader == get_bytes_big_endian);
}

// A section that is not loaded has no bytes but may still have a size; passing 0 makes the cursor
// empty instead of letting it read from null.
vof_cursor dwarf_cursor(const dwarf_loaded_section &sec) {
  return dwarf_cursor(sec.start, sec.start ? size_t(sec.size) : 0);
}

// pos and end both count from base, so end is a position and not a length. count may be null;
// otherwise it receives the number of bytes used, which the caller needs to move on.
uint64_t dwarf_read_leb128(const uint8_t *base, size_t pos, size_t end, unsigned *count,
                           bool is_signed) {
  vof_cursor c = dwarf_cursor(base, end);
  c.set_pos(pos);
  vof_leb128 r = c.leb_field(is_signed);
  if (count != nullptr) *count = r.length;
  return r.value;
}

// Formats without a fixed size of their own take the address size.
unsigned encoded_value_size(unsigned encoding) {
  unsigned size = dwarf_eh_pe_size(encoding, dwarf_options.eh_address_size);
  return size != 0 ? size : dwarf_options.eh_address_size;
}

// Reads a pointer in the encoding used by .eh_frame and advances r past it. On failure it warns,
// returns 0 and moves r to the end, so a loop that runs while data remains stops there. As 0 is
// also a valid value, the result alone does not tell the two apart.
uint64_t read_encoded_value(vof_cursor &r, unsigned encoding, const dwarf_loaded_section *sec) {
  unsigned size = encoded_value_size(encoding);
  // A value that ends exactly at the end of its data is still whole.
  if (r.pos() >= r.size() || size > r.size() - r.pos()) {
    warn("Encoded value extends past end of section\n");
    r.set_pos(r.size());
    return 0;
  }
  if (size > 8) {
    warn("Encoded size of %d is too large to read\n", size);
    r.set_pos(r.size());
    return 0;
  }
  // Reached when the encoding has no fixed size and the address size option is 0 too; reading on
  // would not advance the cursor.
  if (size == 0) {
    warn("Encoded size of 0 is too small to read\n");
    r.set_pos(r.size());
    return 0;
  }
  // Saved before the read moves the cursor, because a relative value counts from the place where
  // it is stored.
  size_t at = r.pos();
  // Bit 0x08 marks signed formats, which need sign extension to 64 bits so that a negative
  // distance still adds up correctly.
  uint64_t v = (encoding & 0x08) ? static_cast<uint64_t>(r.sfield(size)) : r.field(size);
  // Application 0x10 is relative to the value's own address. With encoding 0x1b, a stored -16 at
  // offset 0x20 of a section at 0x1000 gives 0x1000 + 0x20 - 0x10 = 0x1010.
  if ((encoding & 0x70) == 0x10 && sec != nullptr) v += sec->address + at;
  return v;
}

// Formatters.

const char *dwarf_value_text(char letter, uint64_t value, unsigned bytes) {
  // Sixteen buffers are used in turn, so one printf can take several results. A pointer stays good
  // until the sixteenth call after it; copy the text to keep it longer.
  static char buffers[16][64];
  static unsigned next;
  char *buf = buffers[next++ % 16];
  // Zero bytes means as many digits as the number needs, in the base chosen by letter. Any other
  // width ignores letter and gives hexadecimal.
  if (bytes == 0) {
    if (letter == 'd')
      std::snprintf(buf, 64, "%" PRId64, static_cast<int64_t>(value));
    else if (letter == 'u')
      std::snprintf(buf, 64, "%" PRIu64, value);
    else
      std::snprintf(buf, 64, "%" PRIx64, value);
    return buf;
  }
  char full[17];
  std::snprintf(full, sizeof full, "%016" PRIx64, value);
  // Keeps the last two digits per byte and drops higher ones: with bytes 2, 0x12 gives "0012" and
  // 0x12345 gives "2345". Widths above 8 are treated as 8, since the full text has just 16 digits.
  unsigned digits = 2 * (bytes < 8 ? bytes : 8);
  std::snprintf(buf, 64, "%s", full + 16 - digits);
  return buf;
}

void print_dwarf_value(uint64_t value, unsigned bytes) {
  // A width of 0 is raised to 1, so at least two digits are printed instead of the unpadded form.
  std::printf("%s ", dwarf_value_text('x', value, bytes ? bytes : 1));
}

// Joins two 32-bit halves. The low half is padded to eight digits once there is a high half: 1 and
// 2 give "100000002", where no padding would give "12". The buffer must hold 64 characters.
const char *dwarf_value64_text(uint64_t high, uint64_t low, char *buffer) {
  if (high == 0)
    std::snprintf(buffer, 64, "%" PRIx64, low);
  else
    std::snprintf(buffer, 64, "%" PRIx64 "%08" PRIx64, high, low);
  return buffer;
}

void print_bracketed_index(unsigned long n) {
  char buf[24];
  // The brackets are formatted first so that the whole "[12]" can be right-aligned in eight
  // columns, not just the number.
  std::snprintf(buf, sizeof buf, "[%d]", static_cast<int>(n));
  std::printf("%*s ", 8, buf);
}

bool dwarf_is_dwo_name(const char *name) {
  if (name == nullptr) return false;
  // Looks from the last dot, so ".debug_info.dwo" qualifies, while in ".debug_info" the last dot
  // begins the whole name and the comparison fails.
  const char *dot = std::strrchr(name, '.');
  return dot != nullptr && std::strcmp(dot, ".dwo") == 0;
}

// Small displays.

int show_unsupported_section(dwarf_loaded_section *sec, void *) {
  std::printf("Displaying the debug contents of section %s is not yet supported.\n", sec->name);
  return 1;
}

// Prints rows of an address, sixteen bytes in hexadecimal and the same bytes as characters.
// Returns 0 when there is nothing to show and 1 otherwise.
int show_section_as_hex(dwarf_loaded_section *sec, void *) {
  if (sec->size == 0 || !sec->loaded()) {
    std::printf("\nThe %s section is empty.\n", sec->name);
    return 0;
  }
  std::printf("Contents of the %s section:\n\n", sec->name);
  // The bytes are taken out singly, so the byte order given here has no effect on the output.
  vof_cursor c(sec->bytes(), true);
  uint64_t address = sec->address;
  std::string line;
  while (!c.at_end()) {
    size_t n = c.remaining() < 16 ? c.remaining() : 16;
    auto bytes = c.bytes(n);
    char buf[32];
    std::snprintf(buf, sizeof buf, "  0x%8.8" PRIx64 " ", address);
    line = buf;
    // Runs over all sixteen columns even in a short last row, filling missing bytes with two
    // blanks so the character column stays aligned. A blank follows each group of four.
    for (size_t i = 0; i < 16; ++i) {
      if (i < n) {
        std::snprintf(buf, sizeof buf, "%2.2x", bytes[i]);
        line += buf;
      } else {
        line += "  ";
      }
      if ((i & 3) == 3) line += ' ';
    }
    for (size_t i = 0; i < n; ++i)
      line += (bytes[i] >= 0x20 && bytes[i] <= 0x7f) ? static_cast<char>(bytes[i]) : '.';
    line += '\n';
    std::fputs(line.c_str(), stdout);
    // Advances by the bytes really taken, which is also right for a short last row.
    address += n;
  }
  std::putchar('\n');
  return 1;
}

int show_string_offsets_section(dwarf_loaded_section *sec, void *) {
  if (sec->size == 0) {
    std::printf("\nThe %s section is empty.\n", sec->name);
    return 0;
  }
  return 1;
}

// Takes the abbreviation section from the table row, so .debug_info.dwo is decoded with
// .debug_abbrev.dwo without a separate function.
int show_info_units_section(dwarf_loaded_section *sec, void *file) {
  return walk_debug_info_units(sec, file, sec->abbrev_entry, false, false);
}

// Trace units share the walk for ordinary units; what differs is the row's abbrev_entry, which
// leads to .trace_abbrev.
int show_trace_info_section(dwarf_loaded_section *sec, void *file) {
  return walk_debug_info_units(sec, file, sec->abbrev_entry, false, false);
}

// The last argument tells the walk to expect type units, which carry a signature and a type offset
// in their headers.
int show_type_units_section(dwarf_loaded_section *sec, void *file) {
  return walk_debug_info_units(sec, file, sec->abbrev_entry, false, true);
}

int show_pubnames_section(dwarf_loaded_section *sec, void *file) {
  return show_public_names_section(sec, file, false);
}

// The flag selects the GNU layout, whose entries hold an extra byte of symbol flags before the
// name; reading one layout as the other would misplace each name.
int show_gnu_pubnames_section(dwarf_loaded_section *sec, void *file) {
  return show_public_names_section(sec, file, true);
}

int show_package_index_section(dwarf_loaded_section *sec, void *) {
  return read_package_index(sec, true);
}

// Call this between files, while the host is still installed: with no host the sections are not
// dropped, though the lists and summaries are still cleared.
void free_dwarf_display_data() {
  clear_abbreviation_list();
  for (unsigned i = 0; i < dwarf_section_count; ++i)
    if (the_host != nullptr) the_host->drop_debug_section(static_cast<dwarf_section_id>(i));
  // What one file learnt about its units says nothing about the next file.
  reset_unit_summaries();
  reset_line_headers();
}

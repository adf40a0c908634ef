// The dynamic section (-d): its entries, the dynamic symbols and strings
// found through them, and the symbol-information table.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>

#include "quarn/quarn.h"

namespace {
// A string of the dynamic string table, or null when the offset is not in it.
const char *dynamic_string(uint64_t offset) {
  // The length leaves out the NUL added after the table, so an accepted offset starts on a byte
  // from the file and its string ends at that NUL at the latest.
  if (fs.dynamic_strings.empty() || offset >= fs.dynamic_strings_length) return nullptr;
  return reinterpret_cast<const char *>(fs.dynamic_strings.data()) + offset;
}

void read_dynamic_strings() {
  for (auto [tag, value] : fs.dynamic_entries) {
    if (tag != 5) continue;
    fs.dynamic_info[5] = value;
    uint64_t offset = file_offset_of_address(value, 0);
    // Nothing states the table's size here, so it is taken to run to the end of the member or
    // file. The min() keeps the subtraction from wrapping when member_offset lies past the file's
    // end. With an end of 1000 and an offset of 768, length is 232.
    uint64_t end =
        fs.member_size ? fs.member_size : fs.file_size - std::min(fs.file_size, fs.member_offset);
    uint64_t length = offset < end ? end - offset : 0;
    if (length < 1) {
      quarn_error("Unable to determine the length of the dynamic string table\n");
      // A table that starts at or past the end is passed over in favour of a later DT_STRTAB; one
      // with a length ends the search, even if reading it fails.
      continue;
    }
    std::span<const uint8_t> raw;
    if (read_file_data(offset, 1, length, "dynamic string table", raw)) {
      // Kept with a NUL after it, so that every string ends inside the copy.
      fs.dynamic_strings.assign(raw.begin(), raw.end());
      fs.dynamic_strings.push_back(0);
      fs.dynamic_strings_length = length;
    }
    return;
  }
}

// The dynamic symbols through DT_SYMTAB, when no section gave them: the table
// runs to the end of the file, as nothing records its length.
void read_dynamic_symbols() {
  for (auto [tag, value] : fs.dynamic_entries) {
    // There is no early return here, so a later DT_SYMTAB that reads well replaces the symbols of
    // an earlier one.
    if (tag != 6) continue;
    fs.dynamic_info[6] = value;
    uint64_t offset = file_offset_of_address(value, 0);
    // read_symbols works from a section header, so one is made up with the fields for this table.
    // The entry sizes are those of Elf32_Sym and Elf64_Sym.
    section_header table;
    table.sh_offset = offset;
    uint64_t end =
        fs.member_size ? fs.member_size : fs.file_size - std::min(fs.file_size, fs.member_offset);
    table.sh_size = offset < end ? end - offset : 0;
    table.sh_entsize = fs.is_32bit ? 16 : 24;
    table.sh_name = static_cast<uint32_t>(fs.section_names_size);
    std::vector<symbol_record> symbols;
    if (!read_symbols(table, symbols) || symbols.empty())
      quarn_error("Unable to determine the number of symbols to load\n");
    else
      fs.dynamic_symbols = std::move(symbols);
  }
}

// The symbol-information table; false when it is there but cannot be read.
bool read_syminfo() {
  uint64_t size = 0, offset = 0;
  // The address is translated with the size seen so far, which is still zero if the SYMINSZ entry
  // comes after the SYMINFO entry.
  for (auto [tag, value] : fs.dynamic_entries) {
    if (tag == 0x6ffffdff && value != 4)
      quarn_error("Bad value (%d) for SYMINENT entry\n", static_cast<int>(value));
    else if (tag == 0x6ffffdfe)
      size = value;
    else if (tag == 0x6ffffeff)
      offset = file_offset_of_address(value, size);
  }
  // Having no table is not a failure: true is returned and dynamic_syminfo stays empty, which
  // makes display_syminfo print nothing.
  if (offset == 0 || size == 0) return true;
  std::span<const uint8_t> raw;
  if (!read_file_data(offset, 1, size, "symbol information", raw)) return false;
  vof_cursor c = cursor_of(raw);
  // An entry is two 16-bit fields, four bytes. The division rounds down, so a size of 10 gives two
  // entries and the last two bytes are left unread.
  fs.dynamic_syminfo.resize(size / 4);
  for (auto &entry : fs.dynamic_syminfo) entry.bound_to = c.u16(), entry.flags = c.u16();
  fs.dynamic_syminfo_offset = offset;
  return true;
}

// Bit n is named by names[n]. Named bits are cleared as they are printed and what remains follows
// in hex, still in its own position: 5 with the two POSFLAG_1 names gives "Flags: LAZYLOAD 4".
void print_flag_names(uint64_t value, std::span<const char *const> names) {
  outf("Flags:");
  if (value == 0) {
    outf(" None\n");
    return;
  }
  for (size_t bit = 0; bit < names.size(); ++bit)
    if (value & (uint64_t{1} << bit)) {
      outf(" %s", names[bit]);
      value &= ~(uint64_t{1} << bit);
    }
  if (value) outf(" %" PRIx64, value);
  outf("\n");
}

void print_named_string(const char *what, uint64_t value) {
  if (const char *s = dynamic_string(value))
    outf("%s: [%s]\n", what, s);
  else
    outf("%s: 0x%" PRIx64 "\n", what, value);
}

void print_dynamic_value(uint64_t tag, uint64_t value) {
  static constexpr const char *k_flags_1[] = {
      "NOW",       "GLOBAL",     "GROUP",      "NODELETE",  "LOADFLTR",  "INITFIRST", "NOOPEN",
      "ORIGIN",    "DIRECT",     "TRANS",      "INTERPOSE", "NODEFLIB",  "NODUMP",    "CONFALT",
      "ENDFILTEE", "DISPRELDNE", "DISPRELPND", "NODIRECT",  "IGNMULDEF", "NOKSYMS",   "NOHDR",
      "EDITED",    "NORELOC",    "SYMINTPOSE", "GLOBAUDIT", "SINGLETON", "STUB",      "PIE"};
  static constexpr const char *k_posflag[] = {"LAZYLOAD", "GROUPPERM"};
  static constexpr const char *k_feature[] = {"PARINIT", "CONFEXP"};
  // Looked up before the tag is known, so s means something only in the cases that treat the value
  // as a string offset. Those cases break out when s is null, and the value then goes to
  // print_machine_dynamic_value at the end. Cases that print return with the line already ended.
  const char *s = dynamic_string(value);
  switch (tag) {
    case 1:
      if (s) {
        outf("Shared library: [%s]", s);
        if (!fs.program_interpreter.empty() && fs.program_interpreter == s)
          outf(" program interpreter");
        outf("\n");
        return;
      }
      break;
    case 14:
      if (s) return void(outf("Library soname: [%s]\n", s));
      break;
    case 15:
      if (s) return void(outf("Library rpath: [%s]\n", s));
      break;
    case 29:
      if (s) return void(outf("Library runpath: [%s]\n", s));
      break;
    case 2:
    case 8:
    case 9:
    case 10:
    case 11:
    case 18:
    case 19:
    case 27:
    case 28:
    case 0x6ffffdf6:
    case 0x6ffffdf7:
    case 0x6ffffdf9:
    case 0x6ffffdfa:
    case 0x6ffffdfb:
      return void(outf("%" PRIu64 " (bytes)\n", value));
    case 20:
      // The value of PLTREL is itself a tag, naming the kind of relocation the PLT uses: 7 prints
      // RELA and 17 prints REL.
      return void(outf("%s\n", dynamic_tag_name(value)));
    case 24:
      return void(outf("\n"));
    case 0x7ffffffe:
      // An empty name is handled like a bad offset and leaves the value to the fallback.
      if (s && *s) return void(outf("Not needed object: [%s]\n", s));
      break;
    case 30: {
      static constexpr const char *k_names[] = {"ORIGIN", "SYMBOLIC", "TEXTREL", "BIND_NOW",
                                                "STATIC_TLS"};
      bool first = true;
      // All 64 bits are walked, so a bit past the five names still shows as "unknown". A value of
      // 0x14 has bits 2 and 4 set and prints "TEXTREL STATIC_TLS".
      for (unsigned bit = 0; bit < 64; ++bit)
        if (value & (uint64_t{1} << bit)) {
          outf("%s%s", first ? "" : " ", bit < 5 ? k_names[bit] : "unknown");
          first = false;
        }
      return void(outf("\n"));
    }
    case 0x6ffffffb:
      return print_flag_names(value, k_flags_1);
    case 0x6ffffdfd:
      return print_flag_names(value, k_posflag);
    case 0x6ffffdfc:
      return print_flag_names(value, k_feature);
    case 0x7ffffffd:
      return print_named_string("Auxiliary library", value);
    case 0x7fffffff:
      return print_named_string("Filter library", value);
    case 0x6ffffefa:
      return print_named_string("Configuration file", value);
    case 0x6ffffefb:
      return print_named_string("Dependency audit library", value);
    case 0x6ffffefc:
      return print_named_string("Audit library", value);
    case 0x6ffffff9:
    case 0x6ffffffa:
    case 0x6ffffffd:
    case 0x6fffffff:
      return void(outf("%" PRIu64 "\n", value));
    case 0x6ffffdf5: {
      time_t when = static_cast<time_t>(value);
      struct tm parts;
      // gmtime_r returns null when the year does not fit in the tm fields, so the raw value is
      // shown instead.
      if (!gmtime_r(&when, &parts)) return void(outf("<corrupt time val: %" PRIx64 "\n", value));
      return void(outf("%04u-%02u-%02uT%02u:%02u:%02u\n", parts.tm_year + 1900u, parts.tm_mon + 1u,
                       unsigned(parts.tm_mday), unsigned(parts.tm_hour), unsigned(parts.tm_min),
                       unsigned(parts.tm_sec)));
    }
  }
  print_machine_dynamic_value(tag, value);
}

void store_entry(uint64_t tag, uint64_t value) {
  static constexpr uint64_t k_stored[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 29};
  // The tag is used as an index, and this list is what bounds it: 29 is the highest slot written
  // here. If a tag occurs twice, the later value stays.
  for (uint64_t t : k_stored)
    if (t == tag) fs.dynamic_info[tag] = value;
  if (tag == 0x6ffffef5) fs.dynamic_info_gnu_hash = value;
  // The version tags are stored counting down from 0x6fffffff: VERNEED, 0x6ffffffe, goes to slot 1
  // and VERSYM, 0x6ffffff0, to slot 15.
  if (tag >= 0x6ffffff0 && tag <= 0x6fffffff) fs.version_info[0x6fffffff - tag] = value;
}
}  // namespace

int display_dynamic_section() {
  if (fs.dynamic_size == 0) {
    if (opts.show_dynamic) outf("\nThere is no dynamic section in this file.\n");
    return 1;
  }
  unsigned w = fs.is_32bit ? 4 : 8;
  std::span<const uint8_t> raw;
  if (!read_file_data(fs.dynamic_offset, 1, fs.dynamic_size, "dynamic section", raw)) return 0;
  vof_cursor c = cursor_of(raw);
  while (c.has(2 * w)) {
    // The two declarators are evaluated left to right, so the tag is read before the value, as
    // they lie in the file.
    uint64_t tag = c.uval(w), value = c.uval(w);
    // Tags are signed: a negative 32-bit tag stays above every range.
    if (w == 4 && (tag & 0x80000000u)) tag |= ~uint64_t{0xffffffff};
    // Entries are appended, so the list has to be empty on entry. The closing NULL entry is stored
    // and counted too, and whatever follows it in the section is ignored.
    fs.dynamic_entries.emplace_back(tag, value);
    if (tag == 0) break;
  }
  // Symbols and strings that are already loaded are kept; the dynamic entries serve as the source
  // only when nothing is there yet.
  if (fs.dynamic_symbols.empty()) read_dynamic_symbols();
  if (fs.dynamic_strings.empty()) read_dynamic_strings();
  bool syminfo_ok = fs.dynamic_syminfo.empty() ? read_syminfo() : true;
  if (opts.show_dynamic) {
    if (fs.dynamic_offset)
      outf("\nDynamic section at offset 0x%" PRIx64 " contains %zu entries:\n", fs.dynamic_offset,
           fs.dynamic_entries.size());
    outf("  Tag        Type                         Name/Value\n");
  }
  for (auto [tag, value] : fs.dynamic_entries) {
    // Done even when nothing is displayed, since the recorded values belong to the file state and
    // not to the -d output.
    store_entry(tag, value);
    if (!opts.show_dynamic) continue;
    outf(" ");
    print_value(tag, value_full_hex);
    // The name may sit in a buffer that dynamic_tag_name reuses. It has to be printed before
    // print_dynamic_value, which calls that function again for PLTREL.
    const char *name = dynamic_tag_name(tag);
    int gap = (fs.is_32bit ? 27 : 19) - static_cast<int>(strlen(name));
    outf(" (%s)%*s", name, gap, " ");
    print_dynamic_value(tag, value);
  }
  // A bad symbol-information table does not stop the listing; it shows up only in the result.
  return syminfo_ok ? 1 : 0;
}

void display_syminfo() {
  // Depends on the tables that display_dynamic_section fills, so that function has to run first.
  if (!opts.show_dynamic || fs.dynamic_syminfo.empty() || fs.dynamic_symbols.empty() ||
      fs.dynamic_strings.empty())
    return;
  if (fs.dynamic_offset)
    outf("\nDynamic info segment at offset 0x%" PRIx64 " contains %d entries:\n",
         fs.dynamic_syminfo_offset, static_cast<int>(fs.dynamic_syminfo.size()));
  outf(" Num: Name                           BoundTo     Flags\n");
  for (size_t i = 0; i < fs.dynamic_syminfo.size(); ++i) {
    const file_state::syminfo_entry &entry = fs.dynamic_syminfo[i];
    outf("%4d: ", static_cast<int>(i));
    // Entry i describes dynamic symbol i, so an index past the symbol table has no name to show.
    if (i >= fs.dynamic_symbols.size()) {
      outf("<corrupt index>");
    } else if (const char *name = dynamic_string(fs.dynamic_symbols[i].st_name)) {
      print_symbol(30, name);
    } else {
      // The text is 30 characters wide (10 + 19 + 1), the same width given to print_symbol for a
      // good name.
      outf("<corrupt: %19ld>", static_cast<long>(fs.dynamic_symbols[i].st_name));
    }
    outf(" ");
    const char *library = nullptr;
    // bound_to is an index into the dynamic entries, and the value of the entry found there is
    // used as a string offset. Index 0 is not looked up and prints as a number.
    if (entry.bound_to != 0 && entry.bound_to < fs.dynamic_entries.size())
      library = dynamic_string(fs.dynamic_entries[entry.bound_to].second);
    // These two values are markers rather than indexes, so they are tested before the library
    // name.
    if (entry.bound_to == 0xfffe)
      outf("PARENT     ");
    else if (entry.bound_to == 0xffff)
      outf("SELF       ");
    else if (library)
      print_symbol(10, library), outf(" ");
    else
      outf("%-10d ", entry.bound_to);
    if (entry.flags & 1) outf(" DIRECT");
    if (entry.flags & 2) outf(" PASSTHRU");
    if (entry.flags & 4) outf(" COPY");
    if (entry.flags & 8) outf(" LAZYLOAD");
    outf("\n");
  }
}

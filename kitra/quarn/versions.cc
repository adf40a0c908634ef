// Symbol versioning: the version sections (-V) and the version suffix that
// dynamic symbols carry in the symbol listing.  Both look versions up through
// the tables the dynamic section points to.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "quarn/quarn.h"

namespace {
// Version indexes are 15 bits wide, so no walk of the definition or need
// chains needs more records than this; it bounds hostile self-similar chains.
constexpr unsigned k_max_version_records = 0x10000;

// One record of the file at a file offset, through the checked reader.
bool read_record(uint64_t offset, size_t size, const char *reason, vof_cursor &out) {
  std::span<const uint8_t> raw;
  // On failure the output cursor is left as it was, so callers must not read from it.
  if (!read_file_data(offset, size, 1, reason, raw)) return false;
  out = cursor_of(raw);
  return true;
}

// Null stands for an offset outside the dynamic string table, or for no table at all. The listing
// functions then print the raw number in place of the name.
const char *dynamic_string_at(uint64_t offset) {
  if (fs.dynamic_strings.empty() || offset >= fs.dynamic_strings_length) return nullptr;
  return reinterpret_cast<const char *>(fs.dynamic_strings.data()) + offset;
}

// Always yields printable text for a bad offset, unlike dynamic_string_at. A string without a
// terminator is taken up to the end of the table.
std::string string_in(std::span<const uint8_t> strings, uint64_t offset) {
  if (offset >= strings.size()) return "<corrupt>";
  vof_cursor c = cursor_of(strings);
  c.seek(offset);
  std::string_view s = c.cstr();
  if (c.failed())
    return std::string(reinterpret_cast<const char *>(strings.data()) + offset,
                       strings.size() - offset);
  return std::string(s);
}

// The found flag is needed because a name offset of 0 is a possible value. The name is an offset
// that the caller still has to look up in its own string table.
struct needed_match {
  bool found = false;
  uint32_t name = 0;
  uint16_t other = 0;
};

// Walks the needed versions for an auxiliary record whose version index is
// `value`; a failed need read ends the search, a failed aux read its record.
needed_match find_needed(uint16_t value, const char *aux_reason) {
  needed_match m;
  uint64_t offset = file_offset_of_address(fs.version_info[1], 16);
  for (unsigned n = 0; n < k_max_version_records; ++n) {
    vof_cursor need;
    if (!read_record(offset, 16, "version need", need)) return m;
    // Skips the version, count and file name; the offsets of the first auxiliary record and of the
    // next need record follow.
    need.seek(8);
    uint32_t vn_aux = need.u32(), vn_next = need.u32();
    // Both kinds of link are relative to the record that holds them, so this one counts from the
    // need record and the one in the inner loop from the auxiliary record.
    uint64_t aux_at = offset + vn_aux;
    for (unsigned a = 0; a < k_max_version_records; ++a) {
      vof_cursor aux;
      // Leaves just the inner loop, so the search goes on with the next need record.
      if (!read_record(aux_at, 16, aux_reason, aux)) break;
      aux.seek(6);
      uint16_t other = aux.u16();
      uint32_t name = aux.u32(), next = aux.u32();
      if (other == value) {
        m.found = true, m.name = name, m.other = other;
        return m;
      }
      if (next == 0) break;
      aux_at += next;
    }
    if (vn_next == 0) break;
    offset += vn_next;
  }
  return m;
}

// The file offset of the definition whose index is `index`, or false.  On a
// failed read an index of 0 still matches, with an aux offset of 0.
bool find_defined(uint16_t index, uint64_t &def_at, uint32_t &vd_aux, bool zero_on_failure) {
  uint64_t offset = file_offset_of_address(fs.version_info[3], 20);
  for (unsigned n = 0; n < k_max_version_records; ++n) {
    vof_cursor def;
    if (!read_record(offset, 20, "version def", def)) {
      // With index 0 the caller gets the offset that failed. Its next read there asks for 8 bytes
      // instead of 20, so near the end of the file it can still succeed.
      if (index == 0 && zero_on_failure) {
        def_at = offset, vd_aux = 0;
        return true;
      }
      return false;
    }
    // Two seeks pick the index at byte 4 and the two links at byte 12, passing over the count and
    // the hash.
    def.seek(4);
    uint16_t ndx = def.u16();
    def.seek(12);
    uint32_t aux = def.u32(), next = def.u32();
    if (ndx == index) {
      def_at = offset, vd_aux = aux;
      return true;
    }
    if (next == 0) return false;
    offset += next;
  }
  return false;
}

// Each known name brings a trailing blank, and the bar is added only when an earlier name is
// present: flags of 3 give "BASE | WEAK ". Any bits above the low three share one closing mark.
std::string version_flags_text(unsigned flags) {
  if (flags == 0) return "none";
  std::string text;
  if (flags & 1) text += "BASE ";
  if (flags & 2) {
    if (flags & 1) text += "| ";
    text += "WEAK ";
  }
  if (flags & 4) {
    if (flags & 3) text += "| ";
    text += "INFO ";
  }
  if (flags & ~7u) text += "| <unknown>";
  return text;
}

std::string linked_name(uint32_t link) {
  if (link >= fs.section_headers.size()) return "<corrupt>";
  return section_display_name(&fs.section_headers[link]);
}

// Walks the section's own bytes for at most sh_info records. Each pass needs 20 readable bytes at
// record_offset: the size test before the loop ensures it for the first record, the test at the
// bottom for the later ones.
void version_definitions(const section_header &sec) {
  outf("\nVersion definition section '%s' contains %u entries:\n", section_display_name(&sec),
       sec.sh_info);
  outf("  Addr: 0x%016" PRIx64 "  Offset: %#08" PRIx64 "  Link: %u (%s)\n", sec.sh_addr,
       sec.sh_offset, sec.sh_link, linked_name(sec.sh_link).c_str());
  std::span<const uint8_t> raw;
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "version definition section", raw)) return;
  const uint64_t size = raw.size();
  const char *past_end = "  Version definition past end of section\n";
  // A short section is fine when it claims no entries, because the loop then does not run.
  if (size < 20 && sec.sh_info) return void(outf("%s", past_end));
  uint32_t record_offset = 0;
  for (uint32_t count = 0; count < sec.sh_info;) {
    vof_cursor d = cursor_of(raw);
    d.seek(record_offset);
    uint16_t version = d.u16(), flags = d.u16(), index = d.u16(), aux_count = d.u16();
    d.u32();
    uint32_t vd_aux = d.u32(), vd_next = d.u32();
    outf("  %#06x: Rev: %d  Flags: %s", record_offset, version, version_flags_text(flags).c_str());
    outf("  Index: %d  Cnt: %d  ", index, aux_count);
    // Widened first, so that two 32-bit offsets cannot wrap and slip past the range test.
    uint64_t aux_at = uint64_t{record_offset} + vd_aux;
    if (aux_at > size || size - aux_at < 8) return void(outf("%s", past_end));
    vof_cursor a = cursor_of(raw);
    a.seek(aux_at);
    uint32_t name = a.u32(), next = a.u32();
    if (const char *s = dynamic_string_at(name))
      outf("Name: %s\n", s);
    else
      outf("Name index: %ld\n", static_cast<long>(name));
    // The first auxiliary record names the version itself and any further ones its parents. A
    // count of 3 prints the name and then parents 1 and 2.
    if (aux_count > 1) {
      if (next > size - aux_at) {
        outf("  Version def aux past end of section\n");
      } else {
        uint64_t aux_offset = aux_at;
        for (unsigned j = 1;; ++j) {
          aux_offset += next;
          // The first comparison protects the subtraction in the second, which asks for the 8
          // bytes of an auxiliary record.
          if (aux_offset > size || size - aux_offset < 8) {
            outf("  Version def aux past end of section\n");
            break;
          }
          a.seek(aux_offset);
          name = a.u32(), next = a.u32();
          if (const char *s = dynamic_string_at(name))
            outf("  %#06" PRIx64 ": Parent %d: %s\n", aux_offset, j, s);
          else
            outf("  %#06" PRIx64 ": Parent %d, name index: %ld\n", aux_offset, j,
                 static_cast<long>(name));
          // Tested before the link is checked, so whatever the last record holds as its link does
          // no harm.
          if (j >= aux_count - 1u) break;
          if (next > size - aux_offset) {
            outf("  Version def aux past end of section\n");
            break;
          }
        }
      }
    }
    // A zero link, or one that wraps the 32-bit offset, ends the walk. The message appears only if
    // the header promised more entries.
    if (vd_next == 0 || record_offset + vd_next < record_offset) {
      if (count + 1 < sec.sh_info) outf("%s", past_end);
      return;
    }
    ++count;
    record_offset += vd_next;
    if (count >= sec.sh_info) return;
    if (record_offset > size || size - record_offset < 20) return void(outf("%s", past_end));
  }
}

// The same walk as for definitions, but with 16-byte records and problems reported as warnings.
// Every pass relies on 16 readable bytes at record_offset.
void version_needs(const section_header &sec) {
  outf("\nVersion needs section '%s' contains %u entries:\n", section_display_name(&sec),
       sec.sh_info);
  outf(" Addr: 0x%016" PRIx64 "  Offset: %#08" PRIx64 "  Link: %u (%s)\n", sec.sh_addr,
       sec.sh_offset, sec.sh_link, linked_name(sec.sh_link).c_str());
  std::span<const uint8_t> raw;
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "Version Needs section", raw)) return;
  const uint64_t size = raw.size();
  if (size < 16 && sec.sh_info) return void(quarn_warn("Missing Version Needs information\n"));
  uint32_t record_offset = 0;
  for (uint32_t count = 0; count < sec.sh_info;) {
    vof_cursor n = cursor_of(raw);
    n.seek(record_offset);
    uint16_t version = n.u16(), aux_count = n.u16();
    uint32_t file = n.u32(), vn_aux = n.u32(), vn_next = n.u32();
    outf("  %#06x: Version: %d", record_offset, version);
    if (const char *s = dynamic_string_at(file))
      outf("  File: %s", s);
    else
      outf("  File: %lx", static_cast<unsigned long>(file));
    outf("  Cnt: %d\n", aux_count);
    // The subtraction cannot underflow because record_offset has been checked against the size.
    // Passing this test also keeps aux_at within the section for the subtraction further down.
    if (vn_aux > size - record_offset)
      return void(quarn_warn("Missing Version Needs information\n"));
    if (aux_count) {
      uint64_t aux_at = uint64_t{record_offset} + vn_aux;
      if (size - aux_at < 16) {
        quarn_warn("Missing Version Needs auxillary information\n");
      } else {
        for (unsigned i = 0;; ++i) {
          vof_cursor a = cursor_of(raw);
          // Starts behind the 4-byte hash, which is not shown.
          a.seek(aux_at + 4);
          uint16_t flags = a.u16(), other = a.u16();
          uint32_t name = a.u32(), next = a.u32();
          if (const char *s = dynamic_string_at(name))
            outf("  %#06" PRIx64 ":   Name: %s", aux_at, s);
          else
            outf("  %#06" PRIx64 ":   Name index: %lx", aux_at, static_cast<unsigned long>(name));
          outf("  Flags: %s  Version: %d\n", version_flags_text(flags).c_str(), other);
          // A zero link is accepted only in the last record. With a count of 2, the first record
          // must have a link and the second may hold 0. The bound on the link keeps aux_at from
          // passing the end, so the next size test does not underflow.
          if (next > size - aux_at || (next == 0 && i + 1u < aux_count)) {
            quarn_warn("Invalid vna_next field of %lx\n", static_cast<unsigned long>(next));
            // Gives up this auxiliary chain only; the walk continues with the next need record.
            break;
          }
          if (i + 1u >= aux_count) break;
          aux_at += next;
          if (size - aux_at < 16) {
            quarn_warn("Missing Version Needs auxillary information\n");
            break;
          }
        }
      }
    }
    // Without this stop the same record would be printed again until the count was used up.
    if (vn_next == 0 && count + 1 < sec.sh_info) {
      quarn_warn(
          "Corrupt Version Needs structure - offset to next structure is zero with entries still "
          "left to be processed\n");
      return;
    }
    ++count;
    // A wrapping offset would walk backwards for ever; it is past the end.
    if (record_offset + vn_next < record_offset)
      return void(quarn_warn("Missing Version Needs information\n"));
    record_offset += vn_next;
    if (count >= sec.sh_info) return;
    if (record_offset > size || size - record_offset < 16)
      return void(quarn_warn("Missing Version Needs information\n"));
  }
}

// One column of the version-symbol listing: the index and the version name.
void version_symbol_column(uint16_t value, size_t position, size_t symbol_count,
                           std::span<const uint8_t> strings) {
  // Cells are 18 characters wide, and the two fixed texts are padded to that width by hand.
  if (value == 0) return void(outf("   0 (*local*)    "));
  if (value == 1) return void(outf("   1 (*global*)   "));
  char head[16];
  // Four hexadecimal digits and a mark make 5 characters, and used keeps count for the padding at
  // the end. The top bit is shown as the mark, not as part of the number: 0x8003 prints "   3h".
  int used = snprintf(head, sizeof head, "%4x%c", value & 0x7fff, (value & 0x8000) ? 'h' : ' ');
  out_text(head);
  if (position >= symbol_count) return void(quarn_warn("invalid index into symbol array\n"));
  std::string name;
  bool have = false, valid_need = false;
  // Needs are searched before definitions, because the definition branch has to know whether a
  // valid needed name was found.
  if (fs.version_info[1]) {
    needed_match m = find_needed(value, "version need aux (2)");
    if (m.found) {
      have = true;
      valid_need = m.name < strings.size();
      name = valid_need ? string_in(strings, m.name) : "*invalid*";
    }
  }
  if (value != 0x8001 && fs.version_info[3]) {
    uint64_t def_at = 0;
    uint32_t vd_aux = 0;
    if (find_defined(value & 0x7fff, def_at, vd_aux, false)) {
      vof_cursor aux;
      if (!read_record(def_at + vd_aux, 8, "version def aux", aux)) return;
      uint32_t vda_name = aux.u32();
      have = true;
      if (vda_name >= strings.size())
        name = "*invalid*";
      else if (valid_need)
        name = "*both*";
      else
        name = string_in(strings, vda_name);
    }
  }
  if (have) {
    char cell[64];
    // The closing bracket is padded so that bracket, name and padding fill 13 characters after the
    // 5 of the number. A name of 9 characters gets a field of 3: 1 + 9 + 3 = 13.
    int pad = 12 - static_cast<int>(name.size());
    std::string text = "(" + name;
    int n = snprintf(cell, sizeof cell, "%-*s", pad, ")");
    text.append(cell, n > 0 ? static_cast<size_t>(n) : 0);
    out_text(text);
    used += static_cast<int>(text.size());
  }
  // Without a name only the 5 characters of the number are out, and 13 blanks keep the columns
  // aligned.
  if (used < 18) out_text(std::string(18 - used, ' '));
}

// False means that the links to the symbol or string table are out of range, and the section then
// does not count as version information. Once the links hold, the result is true even if a read
// fails.
bool version_symbols(const section_header &sec) {
  const size_t shnum = fs.section_headers.size();
  if (sec.sh_link >= shnum) return false;
  const section_header &symtab = fs.section_headers[sec.sh_link];
  if (symtab.sh_link >= shnum) return false;
  std::vector<symbol_record> symbols;
  if (!read_symbols(symtab, symbols)) return true;
  // The strings are reached in two steps: the version section links to its symbol table, and that
  // to its string table.
  const section_header &strsec = fs.section_headers[symtab.sh_link];
  std::span<const uint8_t> strings;
  if (!read_file_data(strsec.sh_offset, 1, strsec.sh_size, "version string table", strings))
    return true;
  uint64_t total = sec.sh_size / 2;
  outf("\nVersion symbols section '%s' contains %" PRIu64 " entries:\n", section_display_name(&sec),
       total);
  outf(" Addr: %016" PRIx64 "  Offset: %#08" PRIx64 "  Link: %u (%s)\n", sec.sh_addr, sec.sh_offset,
       sec.sh_link, linked_name(sec.sh_link).c_str());
  // The data is found through the address from the dynamic section, not through the section's own
  // offset. An odd size is rounded down to whole 2-byte entries, so 7 bytes count as 6, in line
  // with the total of 3.
  uint64_t offset = file_offset_of_address(fs.version_info[15], sec.sh_size & ~uint64_t{1});
  std::span<const uint8_t> data;
  if (!read_file_data(offset, 2, total, "version symbol data", data)) return true;
  vof_cursor values = cursor_of(data);
  // Four entries go in a row, and the row label is the index of the first one in hexadecimal. The
  // inner loop also stops at the total, so the last row may be shorter.
  for (uint64_t row = 0; row < total; row += 4) {
    outf("  %03" PRIx64 ":", row);
    for (uint64_t j = 0; j < 4 && row + j < total; ++j) {
      values.seek((row + j) * 2);
      version_symbol_column(values.u16(), row + j, symbols.size(), strings);
    }
    outf("\n");
  }
  return true;
}
}  // namespace

// Prints sections in header order. Definition and need sections count as found on sight, a symbol
// section only when version_symbols accepts its links.
void display_version_sections() {
  if (!opts.show_version_info) return;
  bool found = false;
  for (const section_header &sec : fs.section_headers) {
    switch (sec.sh_type) {
      case 0x6ffffffd:
        found = true, version_definitions(sec);
        break;
      case 0x6ffffffe:
        found = true, version_needs(sec);
        break;
      case 0x6fffffff:
        found |= version_symbols(sec);
        break;
    }
  }
  if (!found) outf("\nNo version information found in this file.\n");
}

// Returns false when the symbol gets no suffix. The definitions are tried first, for symbols that
// are defined in this file, and the needed versions after that. The number is set only for a
// needed version.
bool symbol_version_suffix(bool dynamic, std::span<const uint8_t> strings, uint64_t index,
                           const symbol_record &sym, version_suffix &out) {
  if (!dynamic || !fs.version_info[15]) return false;
  vof_cursor entry;
  // The size passed covers the table up to and including this entry. For index 3 that is 8 bytes,
  // with the entry itself at byte 6.
  uint64_t at = file_offset_of_address(fs.version_info[15], 2 * index + 2) + 2 * index;
  if (!read_record(at, 2, "version data", entry)) return false;
  uint16_t value = entry.u16();
  // These are the local and global indexes, which stand for no named version.
  if (value == 0 || value == 1) return false;
  // An undefined symbol goes straight to the needed versions, and so does the value 0x8001.
  if (sym.st_shndx != 0 && value != 0x8001 && fs.version_info[3]) {
    uint64_t def_at = 0;
    uint32_t vd_aux = 0;
    if (find_defined(value & 0x7fff, def_at, vd_aux, true)) {
      vof_cursor aux;
      if (read_record(def_at + vd_aux, 8, "version def aux", aux)) {
        uint32_t name = aux.u32();
        // Compares string offsets, not text. A symbol that carries the version's own name gets no
        // suffix from it, and the search falls through to the needed versions, as it does after a
        // failed read.
        if (name != sym.st_name) {
          out.name = string_in(strings, name);
          out.kind = (value & 0x8000) ? version_suffix::hidden : version_suffix::standard;
          return true;
        }
      }
    }
  }
  if (fs.version_info[1]) {
    needed_match m = find_needed(value, "version need aux (3)");
    if (m.found) {
      out.name = string_in(strings, m.name);
      out.kind = version_suffix::needed;
      out.number = m.other;
      return true;
    }
  }
  return false;
}

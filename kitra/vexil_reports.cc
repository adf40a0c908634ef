// The object dumper's reports other than disassembly: file header, section
// table, symbol tables, relocation records, section contents, raw stabs and
// converted debugging information.  All of them go to standard output; the
// reports with a line per record or per 16 bytes build each line whole.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kitra/vexil.h"
#include "libmoru/demangle.h"
#include "libtools/tool_report.h"
#include "vof/arch.h"
#include "vof/compress.h"
#include "vof/elf_info.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/handle.h"
#include "vof/reloc.h"
#include "vof/support/bytes.h"
#include "vof/target.h"

namespace {

// Each report walks the file's sections or a symbol table already held in vexil_syms, leaves out
// what the options in vexil and the section selection exclude, and prints the rest. The two
// relocation reports read their records through different calls but share one list printer.
// Failures part ways: the relocation reports hand an unreadable table to vof_error_fatal, while
// contents and stabs print a message and go on with the next section. Text gathered in a text_line
// has to be written before a direct printf, or the output changes order.
constexpr int demangle_options = DEMANGLE_PARAMS | DEMANGLE_ANSI;
// Bytes of the -s dump gathered before they are written.
constexpr size_t kDumpBlock = 64 * 1024;

// Prints each set name after ", " (nothing before the first).
struct flag_list {
  const char *separator = "";
  void add(const char *name) {
    std::printf("%s%s", separator, name);
    separator = ", ";
  }
};

// A section made by the linker is turned away before section_is_selected is asked, so this row
// does not count it as seen.
void print_section_table_row(vof *file, vof_section *section) {
  if ((section->flags & CREATED_BY_LINKER) || !section_is_selected(section)) return;
  unsigned opb = vof_section_octets_per_byte(file, section);
  // Sizes are shown in addressable units, not octets: 0x100 octets at two octets per unit print as
  // 00000080.
  std::printf("%3d %-13s %08lx  ", section->index, section->name,
              static_cast<unsigned long>(section->size / opb));
  vof_print_vma(file, stdout, section->vma);
  std::printf("  ");
  vof_print_vma(file, stdout, section->lma);
  std::printf("  %08lx  2**%u", static_cast<unsigned long>(section->file_offset),
              section->alignment_power);
  // In the narrow form the flags go on a second line of their own, which is why
  // print_section_table adds the Flags heading only when wide.
  if (!vexil.wide) std::printf("\n                ");
  std::printf("  ");

  uint32_t f = section->flags;
  flag_list list;
  static constexpr struct {
    uint32_t bit;
    const char *name;
  } words[] = {
      {HAS_CONTENTS, "CONTENTS"},
      {ALLOC, "ALLOC"},
      {CONSTRUCTOR, "CONSTRUCTOR"},
      {LOAD, "LOAD"},
      {RELOC, "RELOC"},
      {READONLY, "READONLY"},
      {CODE, "CODE"},
      {DATA, "DATA"},
      {ROM, "ROM"},
      {DEBUGGING, "DEBUGGING"},
      {NEVER_LOAD, "NEVER_LOAD"},
      {EXCLUDE, "EXCLUDE"},
      {SORT_ENTRIES, "SORT_ENTRIES"},
  };
  for (const auto &w : words)
    if (f & w.bit) list.add(w.name);
  // These two bits are named for this architecture alone; on another one they are passed over in
  // silence, as SHARED is outside COFF below.
  if (vof_arch_of(file) == 45) {
    if (f & BLOCK) list.add("BLOCK");
    if (f & CLINK) list.add("CLINK");
  }
  if (f & SMALL_DATA) list.add("SMALL_DATA");
  if (vof_flavour_of(file) == FLAVOUR_COFF && (f & SHARED)) list.add("SHARED");
  if (f & THREAD_LOCAL) list.add("THREAD_LOCAL");
  if (f & GROUP) list.add("GROUP");
  // LINK_DUPLICATES masks a field that holds one of several values, so it is compared whole and
  // not tested bit by bit like the flags above.
  if (f & LINK_ONCE) {
    switch (f & LINK_DUPLICATES) {
      case LINK_ONCE_DISCARD:
        list.add("LINK_ONCE_DISCARD");
        break;
      case LINK_ONCE_ONE_ONLY:
        list.add("LINK_ONCE_ONE_ONLY");
        break;
      case LINK_ONCE_SAME_SIZE:
        list.add("LINK_ONCE_SAME_SIZE");
        break;
      default:
        list.add("LINK_ONCE_SAME_CONTENTS");
        break;
    }
  }
  std::printf("\n");
}

void print_section_relocations(vof *file, vof_section *section) {
  if (vof_is_const_section(section) || vof_is_com_section(section) ||
      !section_is_selected(section) || (section->flags & RELOC) == 0)
    return;
  int64_t storage = vof_reloc_vector_size(file, section);
  if (storage < 0) vof_error_fatal(vof_get_archive_filename(file));
  // No newline yet: the line ends either with "(none)" or with a break before the list.
  std::printf("RELOCATION RECORDS FOR [%s]:", section->name);
  if (storage == 0) {
    std::printf(" (none)\n\n");
    return;
  }
  // The storage figure is a byte count; the number of records is known only after the read.
  auto records = checked_array<vof_reloc_entry *>::for_bytes(static_cast<size_t>(storage));
  int64_t count = vof_read_section_relocs(file, section, records.data(), vexil_syms.symbols);
  if (count < 0) {
    // Ends the unfinished heading line before the error text appears.
    std::printf("\n");
    tool_error("failed to read relocs in: %s", vof_get_archive_filename(file));
    vof_error_fatal("error message was");
  }
  if (count == 0) {
    std::printf(" (none)\n\n");
  } else {
    std::printf("\n");
    print_relocation_list(file, section, records.data(), static_cast<long>(count));
    std::printf("\n\n");
  }
}

// Source position state of one relocation list.
struct list_position {
  // The names are copies, so comparing them later does not depend on how long the lookup keeps its
  // own strings. The line starts at the largest unsigned value so that the first real line number
  // differs from it.
  std::string function;
  bool have_function = false;
  unsigned line = ~0u;
  unsigned discriminator = 0;
  std::string file;
  bool have_file = false;
};

void show_relocation_position(vof *file, vof_section *section, vof_vma address,
                              list_position &last) {
  const char *file_name = nullptr, *function = nullptr;
  unsigned line = 0, discriminator = 0;
  // A section that is not loaded has no addresses of the program: a lookup
  // at its offsets would name whatever code lies at the same numbers.
  if ((section->flags & ALLOC) == 0) return;
  // A format without a lookup, or a lookup that finds nothing, leaves the remembered position as
  // it was.
  if (file->vector->op_nearest_line == nullptr ||
      !file->vector->op_nearest_line(file, vexil_syms.symbols, section, address, &file_name,
                                     &function, &line, &discriminator))
    return;
  if (function != nullptr && *function != '\0' &&
      (!last.have_function || last.function != function)) {
    std::printf("%s():\n", function);
    last.function = function;
    last.have_function = true;
  }
  // A first file name is not a change; without a line number or discriminator it prints nothing.
  bool file_changed = file_name != nullptr && last.have_file && last.file != file_name;
  if ((line > 0 && line != last.line) || file_changed || discriminator != last.discriminator) {
    const char *shown = file_name != nullptr ? file_name : "???";
    if (discriminator != 0)
      std::printf("%s:%u (discriminator %u)\n", shown, line, discriminator);
    else
      std::printf("%s:%u\n", shown, line);
  }
  last.line = line;
  last.discriminator = discriminator;
  last.have_file = file_name != nullptr;
  last.file = last.have_file ? file_name : "";
}

bool is_sparc_v9_elf(vof *file) { return vof_elf_machine(file) == 43; }

// False for a record that has no howto or no howto name, so the caller need not test for either
// first.
bool howto_named(const vof_reloc_entry *r, const char *name) {
  return r->howto != nullptr && r->howto->name != nullptr && std::strcmp(r->howto->name, name) == 0;
}

void print_section_contents(vof *file, vof_section *section) {
  // Asked first: a selected section counts as seen even with nothing to show.
  if (!section_is_selected(section) || (section->flags & HAS_CONTENTS) == 0 || section->size == 0)
    return;
  vof_size_type start, stop;
  // From here on start is below stop, so stop - 1 is a real position and the loop prints at least
  // one line.
  if (!section_range(file, section, &start, &stop)) return;
  unsigned opb = vof_section_octets_per_byte(file, section);
  std::printf("Contents of section %s:", section->name);
  if (vexil.file_offsets)
    std::printf("  (Starting at file offset: 0x%lx)",
                static_cast<unsigned long>(section->file_offset + start));
  std::printf("\n");
  uint8_t *block = nullptr;
  // The whole section is read even for a narrow range, because the loops index the block from the
  // start of the section.
  bool read = vof_get_full_section_contents(file, section, &block);
  std::unique_ptr<uint8_t, free_deleter> data(block);
  if (!read) {
    tool_error("Reading section %s failed because: %s", section->name,
               vof_error_text(vof_last_error()));
    return;
  }
  // Zero counts as one digit; 0x12345 is shifted down four times before it runs out, giving 5.
  auto digits = [](vof_vma v) {
    int n = 1;
    while (v >>= 4) ++n;
    return n;
  };
  int width = 4;
  width = std::max(width, digits(section->vma + start));
  // The width is fixed for the whole section by its outermost addresses: 0x20 units from 0xfff0
  // end at 0x1000f, so each line gets five digits and the first address reads 0fff0.
  width = std::max(width, digits(section->vma + stop - 1));
  vof_size_type octets_stop = stop * opb;
  static constexpr char kHex[] = "0123456789abcdef";
  // One line: the address, 16 bytes in hex in groups of four, the same
  // bytes as text.  The address is at most 16 digits.  Lines gather in
  // `out` and go out in blocks: a stdio call per line was a tenth of -s.
  char line[128];
  text_line out;
  // Steps in addressable units while a line holds 16 octets: at two octets per unit the address
  // moves on by 8. The unit size has to divide 16.
  for (vof_size_type addr_offset = start; addr_offset < stop; addr_offset += 16 / opb) {
    // A line is at most 72 characters: 18 for the address and its blanks, 32 hex digits, 4 group
    // blanks, 1 more blank, 16 text characters and the newline.
    size_t n = 0;
    line[n++] = ' ';
    vof_vma address = section->vma + addr_offset;
    for (int shift = 4 * (width - 1); shift >= 0; shift -= 4)
      line[n++] = kHex[(address >> shift) & 0xf];
    line[n++] = ' ';
    vof_size_type first = addr_offset * opb;
    for (vof_size_type j = first; j < first + 16; ++j) {
      // Places past the end are filled with blanks so that the text column stays put: with 5 bytes
      // left, 10 digits are followed by 22 blanks besides the group separators.
      if (j < octets_stop) {
        line[n++] = kHex[block[j] >> 4];
        line[n++] = kHex[block[j] & 0xf];
      } else {
        line[n++] = ' ';
        line[n++] = ' ';
      }
      // Groups follow the offset in the section, not the place in the line: starting at offset 2,
      // the first group has two bytes. Sixteen offsets in a row still give four separators.
      if ((j & 3) == 3) line[n++] = ' ';
    }
    line[n++] = ' ';
    for (vof_size_type j = first; j < first + 16; ++j) {
      if (j >= octets_stop)
        line[n++] = ' ';
      else
        line[n++] = block[j] >= 0x20 && block[j] <= 0x7e ? static_cast<char>(block[j]) : '.';
    }
    line[n++] = '\n';
    out.add(std::string_view(line, n));
    if (out.size() >= kDumpBlock) out.write(stdout);
  }
  // Writes what is left below kDumpBlock; without this the end of the section would be lost.
  out.write(stdout);
}

// Whole contents of the named section; false (with a message when the
// section exists but cannot be read) when there are none.
bool read_whole_section(vof *file, const char *name, std::vector<uint8_t> &data) {
  vof_section *section = vof_section_by_name(file, name);
  if (section == nullptr) {
    std::printf("No %s section present\n\n", name);
    return false;
  }
  // Compared before the resize, so a damaged size field cannot ask for far more memory than the
  // file could fill.
  bool fits = section->size <= vof_effective_file_size(file);
  if (fits) {
    data.resize(static_cast<size_t>(section->size));
    fits = vof_get_section_contents(file, section, data.data(), 0, section->size);
  } else {
    // No read was tried, so the reason printed below has to be set by hand.
    vof_set_error(vof_error_file_truncated);
  }
  if (!fits) {
    tool_error("reading %s section of %s failed: %s", name, vof_get_archive_filename(file),
               vof_error_text(vof_last_error()));
    // A section that cannot be read changes the exit status; a section that is absent does not.
    vexil.exit_status = 1;
    data.clear();
    return false;
  }
  return true;
}

// Accepts the name itself or the name, a dot and a digit: for ".stab", ".stab" and ".stab.1"
// match, while ".stabstr" and ".stab.excl" do not.
bool is_stabs_section_name(const char *name, const char *stabs) {
  size_t n = std::strlen(stabs);
  if (std::strncmp(name, stabs, n) != 0) return false;
  return name[n] == '\0' || (name[n] == '.' && name[n + 1] >= '0' && name[n + 1] <= '9');
}

// The string at `offset` of a string section, up to its NUL or the end of
// the section.
std::string_view string_at(const vof_cursor &strings, vof_vma offset) {
  // The offset must lie within the section; dump_stabs_pair tests this before calling.
  std::span<const uint8_t> rest = strings.view().subspan(static_cast<size_t>(offset));
  const void *nul = std::memchr(rest.data(), 0, rest.size());
  size_t length = rest.size();
  if (nul != nullptr) length = static_cast<size_t>(static_cast<const uint8_t *>(nul) - rest.data());
  return {reinterpret_cast<const char *>(rest.data()), length};
}

void dump_stabs_pair(vof *file, const char *stabs_name, const char *strings_name) {
  std::vector<uint8_t> strings;
  bool have_strings = false;
  // Declared outside the section loop, so string offsets go on counting from one numbered stabs
  // section to the next.
  vof_vma next_base = 0, base = 0;
  bool big = vof_header_big_endian(file);
  int digits = vma_digits(file);
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next) {
    if (!is_stabs_section_name(s->name, stabs_name)) continue;
    // The string section is read once, and only when a stabs section turns up, so a file without
    // stabs gets no message about missing strings.
    if (!have_strings) {
      have_strings = read_whole_section(file, strings_name, strings);
      if (!have_strings) continue;
    }
    std::vector<uint8_t> stabs;
    if (!read_whole_section(file, s->name, stabs)) continue;
    std::printf("Contents of %s section:\n\n", s->name);
    std::printf("Symnum n_type n_othr n_desc n_value  n_strx String\n");
    vof_cursor strings_view(strings.data(), strings.size(), big);
    vof_cursor entries(stabs.data(), stabs.size(), big);
    text_line out;
    // Twelve bytes an entry: string offset, type, other, description and
    // value; a partial entry at the end is not shown.
    for (long number = -1; entries.remaining() >= 12; ++number) {
      // Each read moves the cursor on, so these five must stay in the order of the fields in the
      // entry.
      vof_vma strx = entries.u32();
      int type = entries.u8();
      int other = entries.u8();
      int desc = entries.s16();
      vof_vma value = entries.u32();
      out.format("\n%-6ld ", number);
      // Each branch fills at least six columns, which keeps the later columns under their
      // headings.
      if (const char *name = vof_stab_type_name(type))
        out.add_left(name, 6);
      else if (type == 0)
        out.add("HdrSym");
      else
        out.format("%-6d", type);
      out.format(" %-6d %-6d ", other, desc);
      out.add_hex(value, digits);
      out.format(" %-6lu", static_cast<unsigned long>(strx));
      // A type 0 entry opens a new run of strings and its value is the length of that run. With
      // values 0x40 and then 0x20, the second sets base to 0x40 and next_base to 0x60, so a
      // following entry with offset 5 reads its string at 0x45.
      if (type == 0) {
        base = next_base;
        next_base += value;
      } else {
        vof_vma offset = strx + base;
        // An offset beyond the string section prints a star instead of text.
        if (offset < strings.size()) {
          out.add(' ');
          out.add(string_at(strings_view, offset));
        } else {
          out.add(" *");
        }
      }
      out.write(stdout);
    }
    std::printf("\n\n");
  }
}

}  // namespace

void print_file_header(vof *file) {
  std::printf("architecture: %s, ",
              vof_arch_mach_printable_name(vof_arch_of(file), vof_mach_of(file)));
  // Only the low ten bits are reported, in the number and the names alike.
  uint32_t flags = vof_file_flags(file) & 0x3ff;
  std::printf("flags 0x%08x:\n", flags);
  static constexpr struct {
    uint32_t bit;
    const char *name;
  } names[] = {
      {HAS_RELOC, "HAS_RELOC"},   {EXEC_P, "EXEC_P"},
      {HAS_LINENO, "HAS_LINENO"}, {HAS_DEBUG, "HAS_DEBUG"},
      {HAS_SYMS, "HAS_SYMS"},     {HAS_LOCALS, "HAS_LOCALS"},
      {DYNAMIC, "DYNAMIC"},       {WP_TEXT, "WP_TEXT"},
      {D_PAGED, "D_PAGED"},       {VOF_IS_RELAXABLE, "VOF_IS_RELAXABLE"},
  };
  flag_list list;
  for (const auto &n : names)
    if (flags & n.bit) list.add(n.name);
  std::printf("\nstart address 0x");
  vof_print_vma(file, stdout, vof_start_address(file));
  std::printf("\n");
}

void print_section_table(vof *file) {
  std::printf("Sections:\n");
  // The address headings leave room for 8 digits in a 32-bit file and 16 otherwise, plus two
  // blanks, to match the rows.
  if (vof_arch_size(file) == 32)
    std::printf("Idx Name          Size      VMA       LMA       File off  Algn");
  else
    std::printf("Idx Name          Size      VMA               LMA               File off  Algn");
  if (vexil.wide) std::printf("  Flags");
  std::printf("\n");
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    print_section_table_row(file, s);
}

void print_symbol_table(vof *file, bool dynamic) {
  asymbol **table = dynamic ? vexil_syms.dynamic_symbols : vexil_syms.symbols;
  long count = dynamic ? vexil_syms.dynamic_count : vexil_syms.count;
  std::printf("%s\n", dynamic ? "DYNAMIC SYMBOL TABLE:" : "SYMBOL TABLE:");
  if (count == 0) std::printf("no symbols\n");
  for (long i = 0; i < count; ++i) {
    asymbol *symbol = table[i];
    if (symbol == nullptr) {
      std::printf("no information for symbol number %ld\n", i);
      continue;
    }
    // The owner's vector does the printing below, so a symbol without an owner cannot go further.
    if (symbol->owner == nullptr) {
      std::printf("could not determine the type of symbol number %ld\n", i);
      continue;
    }
    if (!section_is_selected(symbol->section)) continue;
    if (!vexil.special_syms && symbol->owner->vector->op_is_special_symbol != nullptr &&
        symbol->owner->vector->op_is_special_symbol(symbol->owner, symbol))
      continue;
    const char *name = symbol->name;
    vof_heap_text demangled;
    if (vexil.demangle && name != nullptr && *name != '\0') {
      demangled.reset(vof_demangle_symbol(file, name, demangle_options));
      // The printing hook takes the symbol and not a name, so the demangled text is lent to the
      // symbol for that one call.
      if (demangled != nullptr) symbol->name = demangled.get();
    }
    symbol->owner->vector->op_print_symbol(symbol->owner, stdout, symbol, vof_print_symbol_all);
    std::printf("\n");
    // Must be put back before the iteration ends: the demangled text is freed then, and later
    // reports use the same symbol.
    symbol->name = name;
  }
  std::printf("\n\n");
}

void print_all_section_relocations(vof *file) {
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    print_section_relocations(file, s);
}

void print_dynamic_relocations(vof *file) {
  int64_t storage = file->vector->op_dynamic_reloc_size(file);
  if (storage < 0) vof_error_fatal(vof_get_archive_filename(file));
  std::printf("DYNAMIC RELOCATION RECORDS");
  if (storage == 0) {
    std::printf(" (none)\n\n");
    return;
  }
  auto records = checked_array<vof_reloc_entry *>::for_bytes(static_cast<size_t>(storage));
  // Dynamic records are read against the dynamic symbol table, where the section reports use the
  // ordinary one.
  int64_t count =
      file->vector->op_read_dynamic_relocs(file, records.data(), vexil_syms.dynamic_symbols);
  if (count < 0) vof_error_fatal(vof_get_archive_filename(file));
  if (count == 0) {
    std::printf(" (none)\n\n");
  } else {
    std::printf("\n");
    // The null section turns off the source position lookup in the list.
    print_relocation_list(file, nullptr, records.data(), static_cast<long>(count));
    std::printf("\n\n");
  }
}

void print_relocation_list(vof *file, vof_section *section, vof_reloc_entry **records, long count) {
  // Worked out for each file: a 64-bit file after a 32-bit one (or the
  // reverse) needs its own column width.
  char text[40];
  // Measures an all-ones address to get the full width. For 16 digits the pad is 9, which puts
  // TYPE at column 17, right after the digits and one blank; for 8 digits the pad is 1.
  vof_format_vma(file, text, ~vof_vma{0});
  int address_pad = static_cast<int>(std::strlen(text)) - 7;
  std::printf("OFFSET %*s TYPE %*s VALUE \n", address_pad, "", 12, "");
  list_position last;
  bool olo10_file = is_sparc_v9_elf(file);
  int digits = vma_digits(file);
  text_line out;
  // A null record ends the list even if count says there are more.
  for (long i = 0; i < count && records[i] != nullptr; ++i) {
    vof_reloc_entry *r = records[i];
    if (vexil.start_address != vexil_no_address && r->address < vexil.start_address) continue;
    // A record exactly at the stop address is still shown, whereas section_range leaves the stop
    // address out.
    if (vexil.stop_address != vexil_no_address && r->address > vexil.stop_address) continue;
    // The position goes straight to stdout; it lands above its record because the previous record
    // was written out and this one is not yet begun.
    if (vexil.line_numbers && section != nullptr)
      show_relocation_position(file, section, r->address, last);
    out.add_hex(r->address, digits);
    vof_vma second_addend = 0;
    out.add(' ');
    if (r->howto == nullptr) {
      out.add("*unknown*         ");
    } else if (olo10_file && i + 1 < count && howto_named(r, "R_SPARC_LO10") &&
               records[i + 1] != nullptr && howto_named(records[i + 1], "R_SPARC_13") &&
               records[i + 1]->address == r->address) {
      // Two records at one address, LO10 and then 13, are shown as a single line. With addends 0
      // and 8, only the second is printed after the symbol, as +0x and a padded 8.
      out.add_left("R_SPARC_OLO10", 16);
      out.add("  ");
      second_addend = records[i + 1]->addend;
      // Skips the partner record, after its addend has been taken.
      ++i;
    } else if (r->howto->name != nullptr) {
      out.add_left(r->howto->name, 16);
      out.add("  ");
    } else {
      out.format("%-16d  ", static_cast<int>(r->howto->type));
    }
    asymbol *symbol = r->symbol_ref != nullptr ? *r->symbol_ref : nullptr;
    // A symbol without a name is shown by its section in brackets, such as [.text]; a record with
    // neither gives *unknown*.
    if (symbol != nullptr && symbol->name != nullptr && *symbol->name != '\0') {
      add_symbol_name(out, file, symbol);
    } else if (symbol != nullptr && symbol->section != nullptr) {
      out.add('[');
      out.add(symbol->section->name);
      out.add(']');
    } else {
      out.add("*unknown*");
    }
    if (r->addend != 0) {
      vof_vma addend = r->addend;
      // The addend is held unsigned, so the sign is read from its top bit: a 64-bit
      // 0xfffffffffffffffc prints as -0x and a padded 4. A zero addend prints nothing.
      if (static_cast<vof_signed_vma>(addend) < 0) {
        out.add("-0x");
        addend = -addend;
      } else {
        out.add("+0x");
      }
      out.add_hex(addend, digits);
    }
    if (second_addend != 0) {
      out.add("+0x");
      out.add_hex(second_addend, digits);
    }
    out.add('\n');
    out.write(stdout);
  }
}

// Turns the address options into a range of units from the section's start, with stop left out.
// For a section at 0x1000 of 0x200 units, addresses 0x1080 and 0x1100 give 0x80 and 0x100. An
// empty section or a range that misses it returns false, and the outputs are then not to be used.
bool section_range(vof *file, vof_section *section, vof_size_type *start, vof_size_type *stop) {
  unsigned opb = vof_section_octets_per_byte(file, section);
  vof_size_type size = section->size / opb;
  *start = 0;
  if (vexil.start_address != vexil_no_address && vexil.start_address >= section->vma)
    *start = vexil.start_address - section->vma;
  *stop = size;
  if (vexil.stop_address != vexil_no_address) {
    if (vexil.stop_address < section->vma) return false;
    *stop = std::min<vof_size_type>(vexil.stop_address - section->vma, size);
  }
  return *start < *stop;
}

void print_all_section_contents(vof *file) {
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    print_section_contents(file, s);
}

void dump_all_stabs(vof *file) {
  // Pairs whose stabs section is absent from the file print nothing.
  static constexpr const char *pairs[][2] = {
      {".stab", ".stabstr"},
      {".stab.excl", ".stab.exclstr"},
      {".stab.index", ".stab.indexstr"},
      {"LC_SYMTAB.stabs", "LC_SYMTAB.stabstr"},
      {"$ZEK_SYMBOLS$", "$ZEK_STRINGS$"},
  };
  for (const auto &pair : pairs) dump_stabs_pair(file, pair[0], pair[1]);
}

void add_symbol_name(text_line &out, vof *file, asymbol *symbol) {
  const char *name = symbol->name != nullptr ? symbol->name : "";
  // Owns the text that name may point to, so it has to live until the name has been added.
  std::unique_ptr<char, free_deleter> demangled;
  if (vexil.demangle && *name != '\0') {
    demangled.reset(vof_demangle_symbol(file, name, demangle_options));
    if (demangled != nullptr) name = demangled.get();
  }
  bool hidden = false;
  const char *version = nullptr;
  if (symbol->owner != nullptr && symbol->owner->vector->op_symbol_version_string != nullptr)
    version = symbol->owner->vector->op_symbol_version_string(symbol->owner, symbol, &hidden);
  // An undefined symbol takes a single @ whatever the hook said: foo@V1 for a reference, foo@@V1
  // for a definition that is not hidden.
  if (vof_is_und_section(symbol->section)) hidden = true;
  out.add(name);
  if (version != nullptr && *version != '\0') {
    out.add(hidden ? "@" : "@@");
    out.add(version);
  }
}

// Relies on the library padding zero to the file's full address width, so the length of the text
// is the digit count for add_hex.
int vma_digits(vof *file) {
  char text[40];
  vof_format_vma(file, text, 0);
  return static_cast<int>(std::strlen(text));
}

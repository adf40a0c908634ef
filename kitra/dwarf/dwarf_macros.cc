// Preprocessor macros: the flat records of .debug_macinfo and the units of
// .debug_macro, whose records may name .debug_str strings, a line unit's
// file table and vendor opcodes described by the unit's operand table.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "vof/dwarf/units.h"

namespace {

// Prints preprocessor macro records from the older flat section and from the newer one made of
// units. The flat display is a single loop over opcodes. The unit display first reads a head whose
// flags decide the offset size, a line table offset and a table of vendor opcodes, and then uses
// all three while it prints records up to a zero opcode. File numbers become names through
// line_table_file_name, which walks the line unit's tables again on each call and answers with
// this struct.
struct file_name_result {
  bool found = false;
  std::string directory;  // empty: none
  std::string name;
};

// Steps over a table of names ended by an empty one; false when the
// section ends first.
bool skip_name_table(vof_cursor &r) {
  // The empty name is stepped over as well, so on success the cursor stands on whatever follows
  // the table.
  while (r.more()) {
    std::string_view name = r.skip_string_field();
    if (name.empty()) return true;
  }
  return false;
}

// Reads just enough of a line unit's header to reach its name tables. File numbers count from 1,
// and 0 gives no result. The other failures also return with `found` false, so callers must test
// it before using the names.
file_name_result line_table_file_name(uint64_t line_offset, uint64_t file_number) {
  file_name_result result;
  const dwarf_loaded_section &line = dwarf_section(dwarf_line);
  if (!line.loaded() || line_offset >= line.size || file_number == 0) return result;
  vof_cursor r = dwarf_cursor(line).at(size_t(line_offset), size_t(line.size));
  dwarf_initial_length l = dwarf_read_initial_length(r);
  uint64_t length = l.length;
  unsigned offset_size = l.offset_size, length_size = l.size;
  if (length > line.size || length + length_size > line.size) return result;
  uint64_t version = r.field(2);
  if (version < 2 || version > 4) return result;
  r.step(offset_size);          // header length
  r.step(1);                    // minimum instruction length
  if (version == 4) r.step(1);  // maximum operations
  r.step(3);                    // default is_stmt, line base, line range
  unsigned opcode_base = r.field_u8();
  // Guards the next step: `opcode_base - 1` would wrap to a huge distance.
  if (opcode_base == 0) return result;
  r.step(opcode_base - 1);
  // Remembered because the directory's number is known only after the file entry has been read.
  size_t directories = r.pos();
  if (!skip_name_table(r)) return result;
  // Passes over the entries before the wanted one, two of them for file 3. string_field only looks
  // at the name; an empty one means the table ended too early. Three numbers follow each name.
  for (; file_number > 1; --file_number) {
    if (!r.more() || r.string_field().empty()) return result;
    r.skip_string_field();
    r.uleb_field();
    r.uleb_field();
    r.uleb_field();
  }
  if (!r.more() || r.string_field().empty()) return result;
  result.name = std::string(r.skip_string_field());
  uint64_t directory = r.uleb_field();
  // Directory 0 leaves `directory` empty and the name is printed alone. Others count from 1, so
  // directory 2 passes over one name.
  if (directory != 0) {
    vof_cursor d = r.at(directories, r.size());
    for (; directory > 1; --directory) {
      if (!d.more() || d.string_field().empty()) return result;
      d.skip_string_field();
    }
    if (!d.more() || d.string_field().empty()) return result;
    result.directory = std::string(d.string_field());
  }
  // Set last, so a name whose directory could not be found is not reported as a result.
  result.found = true;
  return result;
}

bool operand_form_allowed(unsigned form) { return (form >= 0x03 && form <= 0x0f) || form == 0x17; }

int as_int(uint64_t v) { return static_cast<int>(v); }

}  // namespace

int show_macinfo_section(dwarf_loaded_section *sec, void *) {
  std::printf("Contents of the %s section:\n\n", sec->name);
  vof_cursor r = dwarf_cursor(*sec);
  while (r.more()) {
    unsigned op = r.field_u8();
    switch (op) {
      case 1:
      case 2:
      case 0xff: {
        uint64_t number = r.uleb_field();
        std::string text(r.skip_string_field());
        if (op == 1)
          std::printf(" DW_MACINFO_define - lineno : %d macro : %s\n", as_int(number),
                      text.c_str());
        else if (op == 2)
          std::printf(" DW_MACINFO_undef - lineno : %d macro : %s\n", as_int(number), text.c_str());
        else
          std::printf(" DW_MACINFO_vendor_ext - constant : %d string : %s\n", as_int(number),
                      text.c_str());
        break;
      }
      case 3: {
        uint64_t line = r.uleb_field();
        uint64_t file = r.uleb_field();
        std::printf(" DW_MACINFO_start_file - lineno: %d filenum: %d\n", as_int(line),
                    as_int(file));
        break;
      }
      case 4:
        std::printf(" DW_MACINFO_end_file\n");
        break;
      // Other opcodes, 0 included, print nothing and take one byte, so a zero that closes one
      // unit's records does not stop the display.
      default:
        break;
    }
  }
  return 1;
}

// Handles one unit per turn of the outer loop. The string and line sections are fetched first
// because line_table_file_name only looks at what is already loaded. Returns 0 at the first error
// it cannot read past, after printing what came before.
int show_macro_section(dwarf_loaded_section *sec, void *file) {
  dwarf_fetch(dwarf_str, file);
  dwarf_fetch(dwarf_line, file);
  std::printf("Contents of the %s section:\n\n", sec->name);
  vof_cursor r = dwarf_cursor(*sec);
  while (r.more()) {
    size_t unit_offset = r.pos();
    uint64_t version = r.field(2);
    if (version != 4) {
      error("Only TOLK extension to DWARF 4 of %s is currently supported.\n", sec->name);
      return 0;
    }
    unsigned flags = r.field_u8();
    // Holds for each offset in this unit. Flags of 3, for example, mean 8-byte offsets and a line
    // table offset next in the head.
    unsigned offset_size = (flags & 1) ? 8 : 4;
    std::printf("  Offset:                      0x%lx\n", static_cast<unsigned long>(unit_offset));
    std::printf("  Version:                     %d\n", 4);
    std::printf("  Offset size:                 %d\n", static_cast<int>(offset_size));
    uint64_t line_offset = 0;
    if (flags & 2) {
      line_offset = r.field(offset_size);
      std::printf("  Offset into .debug_line:     0x%lx\n",
                  static_cast<unsigned long>(line_offset));
    }
    // Position of each vendor opcode's argument count; empty without a table.
    std::vector<size_t> operand_table;
    if (flags & 4) {
      unsigned count = r.field_u8();
      // One slot for each possible opcode byte; SIZE_MAX marks those the unit does not describe.
      operand_table.assign(256, SIZE_MAX);
      if (count != 0) std::printf("  Extension opcode arguments:\n");
      for (unsigned i = 0; i < count; ++i) {
        unsigned op = r.field_u8();
        // Keeps the place of the argument count, not the forms, so that a record can read the
        // description again later.
        operand_table[op] = r.pos();
        uint64_t args = r.uleb_field();
        if (args == 0) {
          std::printf("    DW_MACRO_GNU_%02x has no arguments\n", op);
          continue;
        }
        std::printf("    DW_MACRO_GNU_%02x arguments: ", op);
        for (uint64_t a = 0; a < args; ++a) {
          unsigned form = r.field_u8();
          // Refused here, before any record is printed, so the record loop can use the forms
          // without testing them again.
          if (!operand_form_allowed(form)) {
            error("Invalid extension opcode form %s\n", form_name_text(form));
            return 0;
          }
          std::printf("%s%s", form_name_text(form), a + 1 == args ? "\n" : ", ");
        }
      }
    }
    std::printf("\n");
    for (;;) {
      if (!r.more()) {
        error(".debug_macro section not zero terminated\n");
        return 0;
      }
      unsigned op = r.field_u8();
      if (op == 0) {
        std::printf("\n");
        break;
      }
      switch (op) {
        case 1:
        case 2: {
          uint64_t line = r.uleb_field();
          std::string text(r.skip_string_field());
          std::printf(op == 1 ? " DW_MACRO_GNU_define - lineno : %d macro : %s\n"
                              : " DW_MACRO_GNU_undef - lineno : %d macro : %s\n",
                      as_int(line), text.c_str());
          break;
        }
        case 3: {
          uint64_t line = r.uleb_field();
          uint64_t file_number = r.uleb_field();
          file_name_result name;
          // Without a line table offset the record is still printed, with the file's number but no
          // name.
          if (!(flags & 2))
            error("DW_MACRO_GNU_start_file used, but no .debug_line offset provided.\n");
          else
            name = line_table_file_name(line_offset, file_number);
          if (name.found)
            std::printf(" DW_MACRO_GNU_start_file - lineno: %d filenum: %d filename: %s%s%s\n",
                        as_int(line), as_int(file_number), name.directory.c_str(),
                        name.directory.empty() ? "" : "/", name.name.c_str());
          else
            std::printf(" DW_MACRO_GNU_start_file - lineno: %d filenum: %d\n", as_int(line),
                        as_int(file_number));
          break;
        }
        case 4:
          std::printf(" DW_MACRO_GNU_end_file\n");
          break;
        case 5:
        // Same layout as opcodes 1 and 2, except that an offset for indirect_string stands in
        // place of the text.
        case 6: {
          uint64_t line = r.uleb_field();
          uint64_t offset = r.field(offset_size);
          std::printf(op == 5 ? " DW_MACRO_GNU_define_indirect - lineno : %d macro : %s\n"
                              : " DW_MACRO_GNU_undef_indirect - lineno : %d macro : %s\n",
                      as_int(line), indirect_string(offset).c_str());
          break;
        }
        // Only the offset is shown; the included unit is not followed from here.
        case 7:
          std::printf(" DW_MACRO_GNU_transparent_include - offset : 0x%lx\n",
                      static_cast<unsigned long>(r.field(offset_size)));
          break;
        case 8:
        case 9: {
          uint64_t line = r.uleb_field();
          uint64_t offset = r.field(offset_size);
          std::printf(op == 8
                          ? " DW_MACRO_GNU_define_indirect_alt - lineno : %d macro offset : 0x%lx\n"
                          : " DW_MACRO_GNU_undef_indirect_alt - lineno : %d macro offset : 0x%lx\n",
                      as_int(line), static_cast<unsigned long>(offset));
          break;
        }
        case 10:
          std::printf(" DW_MACRO_GNU_transparent_include_alt - offset : 0x%lx\n",
                      static_cast<unsigned long>(r.field(offset_size)));
          break;
        default: {
          // The size of an undescribed opcode's operands is unknown, so the next record cannot be
          // found and the display ends.
          if (operand_table.empty() || operand_table[op] == SIZE_MAX) {
            error(" Unknown macro opcode %02x seen\n", op);
            return 0;
          }
          // A second cursor reads the forms from the unit's head while `r` stays on the record's
          // values.
          vof_cursor desc = r.at(operand_table[op], r.size());
          uint64_t args = desc.uleb_field();
          if (args == 0) {
            std::printf(" DW_MACRO_GNU_%02x\n", op);
            break;
          }
          std::printf(" DW_MACRO_GNU_%02x -", op);
          for (uint64_t a = 0; a < args && desc.more(); ++a) {
            unsigned form = desc.field_u8();
            if (a > 0) std::printf(",");
            // `r` moves to where the value ended, so the next form starts at the right byte. The
            // unit's offset_size goes along for forms that hold offsets.
            r.set_pos(show_attribute_value(0, form, r, 0, 0, offset_size, 4, nullptr, false,
                                           nullptr, nullptr));
          }
          std::printf("\n");
          break;
        }
      }
    }
  }
  return 1;
}

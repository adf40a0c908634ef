// Decoding a unit's macro records from .debug_macinfo or .debug_macro:
// a first pass that finds the main source file, then the records with
// their definitions, included files and imported macro units, every fault
// a complaint that keeps what was read so far.
#include "zek/dwarf/macro.h"

#include <array>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/line_header.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/macrotab.h"
#include "zek/symtab/objfiles.h"
#include "zeksupport/errors.h"

namespace {

// Where each opcode's operand forms start in the header (its LEB128
// count), or none.
constexpr size_t no_opcode = ~size_t(0);
using opcode_table = std::array<size_t, 256>;

// An import chain deeper than this is hostile: real units nest once or twice.
constexpr int max_import_depth = 256;

struct macro_reading {
  dwarf2_cu *cu;
  objfile *of;
  dwarf2_section_info *section;
  const char *section_name;
  line_header *lh;
  bool is_macro;
  // Start positions of the macro units being read, for import cycles (by
  // address: an import may lead into the supplementary file's section).
  std::unordered_set<const uint8_t *> imports;
  int depth = 0;
  // Whether the section being read is the supplementary file's.
  bool from_supplementary = false;
};

const char *section_label(bool is_macro, bool dwo) {
  if (is_macro) return dwo ? ".debug_macro.dwo" : ".debug_macro";
  return dwo ? ".debug_macinfo.dwo" : ".debug_macinfo";
}

// Reads a header at the cursor (none for .debug_macinfo); false after a
// complaint.
bool read_macro_unit_header(opcode_table &ops, macro_reading &r, vof_cursor &in,
                            unsigned &offset_size) {
  ops.fill(no_opcode);
  if (!r.is_macro) return true;
  unsigned version = in.u16();
  if (in.failed()) {
    section_overflow_complaint(r.section);
    return false;
  }
  if (version != 4 && version != 5) {
    complaint("unrecognized version `%d' in .debug_macro section", int(version));
    return false;
  }
  unsigned flags = in.u8();
  offset_size = (flags & 1) ? 8 : 4;
  if (flags & 2) static_cast<void>(in.skip(offset_size));
  if (flags & 4) {
    unsigned count = in.u8();
    for (unsigned i = 0; i < count && !in.failed(); ++i) {
      unsigned opcode = in.u8();
      ops[opcode] = in.pos();
      uint64_t forms = in.uleb();
      static_cast<void>(in.skip(size_t(forms)));
    }
  }
  if (in.failed()) {
    section_overflow_complaint(r.section);
    return false;
  }
  return true;
}

// Skips one operand of the form; false after a complaint.
bool skip_form(macro_reading &r, vof_cursor &in, unsigned form, unsigned offset_size) {
  switch (form) {
    case DW_FORM_block1:
    case DW_FORM_block2:
    case DW_FORM_block4: {
      unsigned width = form == DW_FORM_block1 ? 1 : form == DW_FORM_block2 ? 2 : 4;
      uint64_t n = in.uval(width);
      static_cast<void>(in.skip(size_t(n)));
      break;
    }
    case DW_FORM_block: {
      uint64_t n = in.uleb();
      static_cast<void>(in.skip(size_t(n)));
      break;
    }
    case DW_FORM_data1:
    case DW_FORM_flag:
      static_cast<void>(in.skip(1));
      break;
    case DW_FORM_data2:
      static_cast<void>(in.skip(2));
      break;
    case DW_FORM_data4:
      static_cast<void>(in.skip(4));
      break;
    case DW_FORM_data8:
      static_cast<void>(in.skip(8));
      break;
    case DW_FORM_data16:
      static_cast<void>(in.skip(16));
      break;
    case DW_FORM_string:
      static_cast<void>(in.cstr());
      break;
    case DW_FORM_strp:
    case DW_FORM_sec_offset:
      static_cast<void>(in.skip(offset_size));
      break;
    case DW_FORM_sdata:
    case DW_FORM_udata:
    case DW_FORM_strx:
    case DW_FORM_addrx:
      static_cast<void>(in.uleb());
      break;
    case DW_FORM_implicit_const:
      break;
    default:
      complaint("invalid form 0x%x in `%s'", form, r.section_name);
      return false;
  }
  if (in.failed()) {
    section_overflow_complaint(r.section);
    return false;
  }
  return true;
}

// Skips a record the reader does not know through the header's operand
// description; false (after a complaint) ends the reading.
bool skip_macro_record(const opcode_table &ops, macro_reading &r, unsigned opcode, vof_cursor &in,
                       unsigned offset_size) {
  if (ops[opcode] == no_opcode) {
    complaint("unrecognized DW_MACFINO opcode 0x%x", opcode);
    return false;
  }
  vof_cursor desc = in;
  static_cast<void>(desc.seek(ops[opcode]));
  uint64_t count = desc.uleb();
  for (uint64_t i = 0; i < count; ++i) {
    unsigned form = desc.u8();
    if (desc.failed()) {
      section_overflow_complaint(r.section);
      return false;
    }
    if (!skip_form(r, in, form, offset_size)) return false;
  }
  return true;
}

macro_source_file *enter_macro_file(macro_reading &r, uint64_t file, int line,
                                    macro_source_file *current) {
  std::string name = macro_file_name(file, r.lh);
  if (!current) {
    macro_table *table = r.cu->get_builder()->get_macro_table();
    macro_source_file *main = macro_set_main(table, name.c_str());
    define_special_macros(table);
    return main;
  }
  return add_included_file(current, line, name.c_str());
}

// Spaces straight after "(" or a "," are not proper C, but producers have
// written them; said once per definition.
void skip_argument_spaces(const char *&p, const char *body, bool &told) {
  if (*p != ' ') return;
  if (!told) {
    complaint("macro definition contains spaces in formal argument list:\n`%s'", body);
    told = true;
  }
  while (*p == ' ') ++p;
}

void malformed_definition(const char *body) {
  complaint("macro debug info contains a malformed macro definition:\n`%s'", body);
}

void parse_macro_body(macro_source_file *file, int line, const char *body) {
  const char *p = body;
  while (*p && *p != ' ' && *p != '(') ++p;
  std::string name(body, p);
  if (*p != '(') {
    if (*p == ' ') {
      define_object_macro(file, line, name.c_str(), p + 1);
    } else {
      malformed_definition(body);
      define_object_macro(file, line, name.c_str(), "");
    }
    return;
  }
  ++p;
  bool told = false;
  skip_argument_spaces(p, body, told);
  std::vector<std::string> args;
  while (*p && *p != ')') {
    const char *start = p;
    while (*p && *p != ',' && *p != ')' && *p != ' ') ++p;
    if (p == start || *p == '\0')
      malformed_definition(body);
    else
      args.emplace_back(start, p);
    skip_argument_spaces(p, body, told);
    if (*p == ',') {
      ++p;
      skip_argument_spaces(p, body, told);
    }
  }
  std::vector<const char *> argv;
  for (const std::string &a : args) argv.push_back(a.c_str());
  if (*p == ')' && p[1] == ' ') {
    define_function_macro(file, line, name.c_str(), int(argv.size()), argv.data(), p + 2);
  } else if (*p == ')' && p[1] == '\0') {
    malformed_definition(body);
    define_function_macro(file, line, name.c_str(), int(argv.size()), argv.data(), "");
  } else {
    malformed_definition(body);
  }
}

void handle_definition(macro_source_file *current, bool at_cmdline, unsigned type, uint64_t line,
                       const char *body) {
  bool define = type == DW_MACRO_define || type == DW_MACRO_define_strp ||
                type == DW_MACRO_define_sup || type == DW_MACRO_define_strx;
  const char *what = define ? "definition" : "undefinition";
  const char *where = at_cmdline ? "command-line" : "in-file";
  if (!current) {
    complaint("debug info with no main source gives macro %s on line %d: %s", what, int(line),
              body ? body : "");
    return;
  }
  if ((line == 0) != at_cmdline)
    complaint("debug info gives %s macro %s with %s line %d: %s", where, what,
              line == 0 ? "zero" : "non-zero", int(line), body ? body : "");
  if (!body) {
    complaint(
        "debug info gives %s invalid macro %s without body (corrupted?) at line %d on file %s",
        where, what, int(line), current->file_name);
    return;
  }
  if (define)
    parse_macro_body(current, int(line), body);
  else
    undefine_macro(current, int(line), body);
}

// The supplementary file's string at an offset; without the file, the
// error its missing string section gives.
const char *supplementary_body(macro_reading &r, uint64_t offset) {
  dwarf2_per_objfile *state = r.cu->per_cu->per_objfile;
  supplementary_file *supp = get_supplementary_file(state);
  if (!supp)
    raise_error("DW_FORM_GNU_strp_alt used without .debug_str section [in module %s]",
                objfile_name(r.of));
  return read_supplementary_string(state, supp, offset);
}

// The body of a define_strp or undef_strp record: a string of the file
// whose section is being read.
const char *strp_body(macro_reading &r, uint64_t offset) {
  if (r.from_supplementary) return supplementary_body(r, offset);
  dwarf2_per_objfile *state = r.cu->per_cu->per_objfile;
  return read_string_at_section_offset(r.of, offset, &state->str, "DW_FORM_strp", ".debug_str");
}

void decode_macro_bytes(macro_reading &r, size_t start, macro_source_file *current,
                        unsigned offset_size);

void import_macro_unit(macro_reading &r, uint64_t offset, macro_source_file *current,
                       unsigned offset_size) {
  if (offset >= r.section->size) {
    section_overflow_complaint(r.section);
    return;
  }
  size_t at = size_t(offset);
  const uint8_t *key = r.section->buffer + at;
  if (r.imports.count(key)) {
    complaint("recursive DW_MACRO_import in .debug_macro section");
    return;
  }
  if (r.depth >= max_import_depth) {
    complaint("DW_MACRO_import nested too deeply in %s section [in module %s]", r.section_name,
              objfile_name(r.of));
    return;
  }
  r.imports.insert(key);
  ++r.depth;
  decode_macro_bytes(r, at, current, offset_size);
  --r.depth;
  r.imports.erase(key);
}

// An import of a macro unit of the supplementary file's .debug_macro,
// whose strp records name that file's strings.
void import_supplementary_macro_unit(macro_reading &r, uint64_t offset, macro_source_file *current,
                                     unsigned offset_size) {
  supplementary_file *supp = get_supplementary_file(r.cu->per_cu->per_objfile);
  if (!supp) {
    complaint("Dwarf Error: %s used without a supplementary file [in module %s]",
              "DW_MACRO_import_sup", objfile_name(r.of));
    return;
  }
  dwarf2_read_section(r.of, &supp->macro);
  if (!supp->macro.buffer) {
    complaint("DW_MACRO_import_sup used without .debug_macro section [in module %s]",
              vof_file_name(supp->handle));
    return;
  }
  // Read there, then back to the importing section, also on an error.
  scoped_restore_value read_section(r.section, &supp->macro);
  scoped_restore_value read_supplementary(r.from_supplementary, true);
  import_macro_unit(r, offset, current, offset_size);
}

void decode_macro_bytes(macro_reading &r, size_t start, macro_source_file *current,
                        unsigned offset_size) {
  vof_cursor in = section_cursor(r.section);
  static_cast<void>(in.seek(start));
  opcode_table ops;
  if (!read_macro_unit_header(ops, r, in, offset_size)) return;
  bool at_cmdline = true;
  for (;;) {
    if (in.at_end()) {
      section_overflow_complaint(r.section);
      return;
    }
    unsigned type = in.u8();
    if (type == 0) return;
    switch (type) {
      case DW_MACRO_define:
      case DW_MACRO_undef:
      case DW_MACRO_define_strp:
      case DW_MACRO_undef_strp:
      case DW_MACRO_define_sup:
      case DW_MACRO_undef_sup:
      case DW_MACRO_define_strx:
      case DW_MACRO_undef_strx: {
        if (!r.is_macro && type != DW_MACRO_define && type != DW_MACRO_undef) goto unknown;
        uint64_t line = in.uleb();
        const char *body = nullptr;
        if (type == DW_MACRO_define || type == DW_MACRO_undef) {
          std::string_view s = in.cstr();
          body = s.empty() ? nullptr : s.data();
        } else if (type == DW_MACRO_define_strx || type == DW_MACRO_undef_strx) {
          uint64_t index = in.uleb();
          if (in.ok()) body = read_unit_string_by_index(r.cu, index, "DW_MACRO_define_strx");
        } else {
          uint64_t offset = read_offset_1(in, offset_size);
          if (in.ok())
            body = type == DW_MACRO_define_strp || type == DW_MACRO_undef_strp
                       ? strp_body(r, offset)
                       : supplementary_body(r, offset);
        }
        if (in.failed()) {
          section_overflow_complaint(r.section);
          return;
        }
        handle_definition(current, at_cmdline, type, line, body);
        break;
      }
      case DW_MACRO_start_file: {
        uint64_t line = in.uleb();
        uint64_t file = in.uleb();
        if (in.failed()) {
          section_overflow_complaint(r.section);
          return;
        }
        if ((line == 0) != at_cmdline)
          complaint("debug info gives source %d included from %s at %s line %d", int(file),
                    at_cmdline ? "command-line" : "file", line == 0 ? "zero" : "non-zero",
                    int(line));
        if (at_cmdline)
          at_cmdline = false;
        else
          current = enter_macro_file(r, file, int(line), current);
        break;
      }
      case DW_MACRO_end_file:
        if (!current) {
          complaint("macro debug info has an unmatched `close_file' directive");
          break;
        }
        current = current->parent;
        if (!current) {
          if (in.at_end())
            section_overflow_complaint(r.section);
          else if (in.view()[in.pos()] != 0)
            complaint("no terminating 0-type entry for macros in `.debug_macinfo' section");
          return;
        }
        break;
      case DW_MACRO_import:
      case DW_MACRO_import_sup: {
        if (!r.is_macro) goto unknown;
        uint64_t offset = read_offset_1(in, offset_size);
        if (in.failed()) {
          section_overflow_complaint(r.section);
          return;
        }
        if (type == DW_MACRO_import_sup)
          import_supplementary_macro_unit(r, offset, current, offset_size);
        else
          import_macro_unit(r, offset, current, offset_size);
        break;
      }
      case DW_MACINFO_vendor_ext:
        if (r.is_macro) goto unknown;
        static_cast<void>(in.uleb());
        static_cast<void>(in.cstr());
        if (in.failed()) {
          section_overflow_complaint(r.section);
          return;
        }
        break;
      default:
      unknown:
        if (!skip_macro_record(ops, r, type, in, offset_size)) return;
        break;
    }
  }
}

// The first pass: the main source file from the first start-file record,
// or none; false when a record cannot be skipped.
bool find_main_file(macro_reading &r, size_t start, unsigned offset_size,
                    macro_source_file **main) {
  vof_cursor in = section_cursor(r.section);
  static_cast<void>(in.seek(start));
  opcode_table ops;
  if (!read_macro_unit_header(ops, r, in, offset_size)) return false;
  while (!in.at_end() && in.ok()) {
    unsigned type = in.u8();
    if (type == 0) break;
    bool known = true;
    switch (type) {
      case DW_MACRO_define:
      case DW_MACRO_undef:
        static_cast<void>(in.uleb());
        static_cast<void>(in.cstr());
        break;
      case DW_MACRO_start_file: {
        uint64_t line = in.uleb();
        uint64_t file = in.uleb();
        if (in.ok()) *main = enter_macro_file(r, file, int(line), nullptr);
        return true;
      }
      case DW_MACRO_end_file:
        break;
      case DW_MACRO_define_strp:
      case DW_MACRO_undef_strp:
      case DW_MACRO_define_sup:
      case DW_MACRO_undef_sup:
        known = r.is_macro;
        if (known) {
          static_cast<void>(in.uleb());
          static_cast<void>(in.skip(offset_size));
        }
        break;
      case DW_MACRO_define_strx:
      case DW_MACRO_undef_strx:
        known = r.is_macro;
        if (known) {
          static_cast<void>(in.uleb());
          static_cast<void>(in.uleb());
        }
        break;
      case DW_MACRO_import:
      case DW_MACRO_import_sup:
        known = r.is_macro;
        if (known) static_cast<void>(in.skip(offset_size));
        break;
      case DW_MACINFO_vendor_ext:
        known = !r.is_macro;
        if (known) {
          static_cast<void>(in.uleb());
          static_cast<void>(in.cstr());
        }
        break;
      default:
        known = false;
    }
    if (!known && !skip_macro_record(ops, r, type, in, offset_size)) return false;
  }
  return true;
}

}  // namespace

std::string macro_file_name(uint64_t file, line_header *lh) {
  line_file_entry *fe = lh ? lh->file_name_at(file) : nullptr;
  if (!fe || !fe->name) {
    complaint("bad file number in macro information (%d)", int(file));
    char text[81];
    std::snprintf(text, sizeof text, "<bad macro file number %d>", int(file));
    return text;
  }
  const char *dir = lh->file_dir(*fe);
  if (fe->name[0] != '/' && dir) return std::string(dir) + "/" + fe->name;
  return fe->name;
}

void read_unit_macros(dwarf2_cu *cu, uint64_t offset, bool is_macro_section) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  dwarf2_section_info *section = unit_macro_section(cu, is_macro_section);
  bool dwo = cu->dwo_unit != nullptr;
  const char *name = section_label(is_macro_section, dwo);
  dwarf2_read_section(state->of, section);
  if (!section->buffer) {
    complaint("missing %s section", name);
    return;
  }
  macro_reading r{
      cu, state->of, section, name, cu->lh, is_macro_section, {}, 0, cu->per_cu->in_supplementary};
  if (offset >= section->size) {
    section_overflow_complaint(section);
    return;
  }
  size_t start = size_t(offset);
  unsigned offset_size = cu->header.offset_size;
  macro_source_file *main = nullptr;
  if (!find_main_file(r, start, offset_size, &main)) return;
  r.imports.insert(section->buffer + start);
  decode_macro_bytes(r, start, main, offset_size);
}

void process_unit_macros(die_info *die, dwarf2_cu *cu) {
  if (!cu->lh) return;
  dwarf2_cu *at = cu;
  attribute *macros = find_die_attr(die, DW_AT_macros, &at);
  at = cu;
  if (!macros) macros = find_die_attr(die, DW_AT_GNU_macros, &at);
  at = cu;
  attribute *macinfo = find_die_attr(die, DW_AT_macro_info, &at);
  if (macros) {
    if (macinfo) complaint("CU refers to both DW_AT_macros and DW_AT_macro_info");
    read_unit_macros(cu, macros->u.unsnd, true);
  } else if (macinfo) {
    read_unit_macros(cu, macinfo->u.unsnd, false);
  }
}

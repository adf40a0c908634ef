// ELF directives: naming and switching sections (.section, .pushsection,
// .popsection, .previous, .subsection), section groups, .ident, .version,
// object attributes, and the symbol directives (.type, .size, .symver,
// visibility, .comm, .tls_common, .vtable_*, .line) with the writer's
// symbol hooks.
#include "assembler/config/elf_directives.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/dwarf_lines.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "vof/elf_info.h"
#include "vof/errors.h"

namespace {

// Values of the ELF section header flags. The group bit serves s_section while it parses; it is
// masked out before elf_change_section, which learns of membership from the group name.
constexpr unsigned shf_write = 0x1, shf_alloc = 0x2, shf_execinstr = 0x4, shf_merge = 0x10,
                   shf_strings = 0x20, shf_group = 0x200, shf_tls = 0x400,
                   shf_exclude = 0x80000000u;
constexpr unsigned sht_progbits = 1, sht_note = 7, sht_nobits = 8, sht_init_array = 14,
                   sht_fini_array = 15, sht_preinit_array = 16, sht_group = 17;

// What .pushsection saves: the current place and also the one .previous would return to, so that
// .popsection can restore both.
struct stack_entry {
  section_info *section, *previous;
  int subsection, previous_subsection;
};

}  // namespace

struct elf_directives_state {
  // Where .previous goes; null until a section change has been remembered.
  section_info *previous_section = nullptr;
  int previous_subsection = 0;

  std::vector<stack_entry> section_stack;  // newest last
  // Kept after the first .ident, so that the leading zero byte of the section is written once.
  section_info *comment_section = nullptr;
  // Symbols that elf_finish_symbols rejected because of their version names; elf_symbol_left_out
  // answers from this set.
  std::unordered_set<const asm_symbol *> left_out;
  // Contents of the .group sections; the library fills in the member indices.
  std::vector<std::unique_ptr<uint8_t[]>> group_contents;
  // Pairs of .group section and signature symbol, collected by elf_build_groups and handed to the
  // library later by elf_set_group_signatures.
  std::vector<std::pair<section_info *, asm_symbol *>> group_signatures;
};

namespace {

// The state belongs to the current assembler run, not to the process, so handlers fetch it through
// here instead of using globals.
elf_directives_state &run_state() { return *as_run().elf_directives; }

// The type and attributes a well-known section name implies; a prefix entry
// also covers names that continue with ".".
struct special_section {
  const char *name;
  bool prefix;
  unsigned type, attributes;
};
// Searched from the top, with the first match winning. The second member tells whether names
// continued with "." match too, so ".data.rel" takes the ".data" row while ".data1" needs its own.
constexpr special_section special_sections[] = {
    {".text", true, sht_progbits, shf_alloc | shf_execinstr},
    {".data", true, sht_progbits, shf_alloc | shf_write},
    {".data1", false, sht_progbits, shf_alloc | shf_write},
    {".bss", true, sht_nobits, shf_alloc | shf_write},
    {".rodata", true, sht_progbits, shf_alloc},
    {".rodata1", false, sht_progbits, shf_alloc},
    {".tdata", true, sht_progbits, shf_alloc | shf_write | shf_tls},
    {".tbss", true, sht_nobits, shf_alloc | shf_write | shf_tls},
    {".comment", false, sht_progbits, 0},
    {".debug", true, sht_progbits, 0},
    {".init_array", true, sht_init_array, shf_alloc | shf_write},
    {".fini_array", true, sht_fini_array, shf_alloc | shf_write},
    {".preinit_array", true, sht_preinit_array, shf_alloc | shf_write},
    {".note", true, sht_note, 0},
    {".init", false, sht_progbits, shf_alloc | shf_execinstr},
    {".fini", false, sht_progbits, shf_alloc | shf_execinstr},
    {".interp", false, sht_progbits, 0},
    {".strtab", false, 3, 0},
    {".symtab", false, 2, 0},
    {".line", false, sht_progbits, 0},
    {".stab", true, sht_progbits, 0},
};

// Returns null for a name without a row. For ".textual" the first five characters match ".text",
// but the next one is not ".", so the search goes on and finds nothing.
const special_section *find_special(const std::string &name) {
  for (const special_section &s : special_sections) {
    size_t n = std::strlen(s.name);
    if (name.compare(0, n, s.name) != 0) continue;
    if (name.size() == n || (s.prefix && name[n] == '.')) return &s;
  }
  return nullptr;
}

// Translates ELF type and attributes into the library's section flags. Write permission is
// inverted into READONLY. For example, alloc and execinstr with progbits give RELOC, READONLY,
// ALLOC, LOAD and CODE; alloc and write with nobits give RELOC, ALLOC and DATA, without LOAD.
uint32_t library_flags(unsigned type, unsigned attributes, const std::string &name) {
  uint32_t flags = RELOC;
  if ((attributes & shf_write) == 0) flags |= READONLY;
  if (attributes & shf_alloc) {
    flags |= ALLOC;
    // Type 0, meaning not given, counts as having contents here.
    if (type != sht_nobits) flags |= LOAD;
  }
  if (attributes & shf_execinstr) flags |= CODE;
  if (attributes & shf_merge) flags |= MERGE;
  if (attributes & shf_strings) flags |= STRINGS;
  if (attributes & shf_exclude) flags |= EXCLUDE;
  if (attributes & shf_tls) flags |= THREAD_LOCAL;
  if ((attributes & shf_alloc) && !(attributes & shf_execinstr) && (attributes & shf_write))
    flags |= DATA;
  // Goes by the name's first characters, so ".debug_info" is flagged although it has no "." after
  // ".debug" and matches no row of the special sections.
  if (name.rfind(".debug", 0) == 0) flags |= DEBUGGING;
  return flags;
}

// A section name, or "" (error reported, line discarded) when none.
std::string read_section_name() {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_space();
  std::string name;
  if (*line_cursor == '"') {
    if (!read_quoted_string(&name)) return "";
  } else {
    // An unquoted name ends at a blank, comma, semicolon or line end, which leaves the comma for
    // the caller to test.
    while (*line_cursor != 0 && std::strchr("\n\t,; ", *line_cursor) == nullptr)
      name.push_back(*line_cursor++);
    if (as_run().settings->sectname_subst && as_run().frags->now_section != nullptr) {
      // Inside .text, "%S.hot" becomes ".text.hot". The search resumes after the inserted name, so
      // a "%S" that is part of that name is not expanded again and the loop ends. Quoted names do
      // not pass through here.
      for (size_t at = name.find("%S"); at != std::string::npos;
           at = name.find("%S", at + as_run().frags->now_section->name.size()))
        name.replace(at, 2, as_run().frags->now_section->name);
    }
  }
  if (name.empty()) {
    as_error("missing name");
    ignore_rest_of_line();
    return "";
  }
  // Callers test for a comma straight after this call, so blanks are passed over first.
  skip_space();
  return name;
}

std::string read_word() {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string w;
  while (is_name_char(*line_cursor)) w.push_back(*line_cursor++);
  return w;
}

bool is_array_type(unsigned type) {
  return type == sht_init_array || type == sht_fini_array || type == sht_preinit_array;
}

// The attributes a new section gets when the name is a special one.
unsigned special_attributes(const special_section &special, const std::string &name,
                            unsigned attributes, const std::string &group) {
  // The attributes written in the source that the name does not imply. When there are none, as
  // with a bare .section .data, the implied ones are simply added.
  unsigned extra = attributes & ~special.attributes;
  if (extra == 0) return attributes | special.attributes;
  // Notes may be given alloc or execinstr alone without a warning.
  if (special.type == sht_note && (attributes == shf_alloc || attributes == shf_execinstr))
    return attributes | special.attributes;
  // Mergeable variants of a prefix name are accepted: .rodata.str1.1 with "aMS" has merge and
  // strings as extras, and both are kept next to alloc.
  if (special.prefix && (extra & ~(shf_merge | shf_strings)) == 0)
    return attributes | special.attributes;
  if ((attributes == shf_alloc && (name == ".interp" || name == ".strtab" || name == ".symtab")) ||
      (attributes == shf_execinstr && name == ".note.GNU-stack"))
    return attributes;
  // The remaining mismatches keep what the source wrote and add nothing implied. For .text with
  // "aw" the result is alloc and write, without execinstr. Members of a group get no warning.
  if (group.empty()) as_warning("setting incorrect section attributes for %s", name.c_str());
  return attributes;
}

// Parses .section and, with PUSH set, .pushsection. Two operand styles exist: a quoted string of
// letters followed by type, entity size and group, or a list of words that begin with "#". Both
// gather values into the locals below and end in one elf_change_section call.
void s_section(int push) {
  if (as_run().settings->mri_mode) {
    remember_previous_section();
    s_mri_sect_unsupported();
    return;
  }
  char *&line_cursor = as_run().reader->line_cursor;
  std::string name = read_section_name();
  if (name.empty()) return;
  unsigned type = 0, attributes = 0;
  int64_t entsize = 0;
  // Stays -1 unless .pushsection names a subsection, and then the final subseg_set is left out.
  int subsection = -1;
  std::string group;
  bool link_once = false;
  if (*line_cursor != ',') {
    demand_empty_rest_of_line();
    // Zero type and attributes mean not given, so elf_change_section takes them from the special
    // name or from the existing section.
    elf_change_section(name, 0, 0, 0, "", false, push != 0);
    return;
  }
  ++line_cursor;
  skip_space();
  // A digit here is a subsection number, accepted for .pushsection alone; attributes may still
  // follow after another comma.
  if (push && *line_cursor >= '0' && *line_cursor <= '9') {
    subsection = int(read_absolute_expression());
    if (*line_cursor != ',') {
      demand_empty_rest_of_line();
      elf_change_section(name, 0, 0, 0, "", false, true);
      // elf_change_section enters subsection 0, so the requested one has to be selected
      // afterwards.
      subseg_set(as_run().frags->now_section, subsection);
      return;
    }
    ++line_cursor;
    skip_space();
  }
  if (*line_cursor == '"') {
    std::string letters;
    if (!read_quoted_string(&letters)) return;
    bool clone_group = false;
    for (size_t i = 0; i < letters.size(); ++i) {
      switch (letters[i]) {
        case 'a':
          attributes |= shf_alloc;
          // "am" and "ams": merge, and strings.
          if (i + 1 < letters.size() && letters[i + 1] == 'm') {
            attributes |= shf_merge;
            ++i;
            if (i + 1 < letters.size() && letters[i + 1] == 's') {
              attributes |= shf_strings;
              ++i;
            }
          }
          break;
        case 'e':
          attributes |= shf_exclude;
          break;
        case 'w':
          attributes |= shf_write;
          break;
        case 'x':
          attributes |= shf_execinstr;
          break;
        case 'M':
          attributes |= shf_merge;
          break;
        case 'S':
          attributes |= shf_strings;
          break;
        case 'G':
          attributes |= shf_group;
          break;
        case 'T':
          attributes |= shf_tls;
          break;
        // Asks for the group of the current section, which is looked up below once it is known
        // that G was not given as well.
        case '?':
          clone_group = true;
          break;
        default:
          as_fatal_error("%s", "unrecognized .section attribute: want a,e,w,x,M,S,G,T");
      }
    }
    skip_space();
    if (*line_cursor == ',') {
      // Looks ahead without moving the cursor. If no type follows, the comma stays in place and
      // the entity size or group below consumes it.
      char *after_comma = line_cursor + 1;
      if (*after_comma == ' ') ++after_comma;
      if (*after_comma == '@' || *after_comma == '%') {
        line_cursor = after_comma + 1;
        type = elf_section_type_by_name(read_word(), true);
      } else if (*after_comma == '"') {
        line_cursor = after_comma;
        std::string word;
        if (!read_quoted_string(&word)) return;
        type = elf_section_type_by_name(word, true);
      }
      skip_space();
    }
    // Operands are read in a fixed order: type, entity size for M, then group for G. For
    // "aMS",@progbits,1 the attributes come to 0x32, the type to 1 and entsize to 1.
    if (attributes & shf_merge) {
      if (*line_cursor == ',') {
        ++line_cursor;
        entsize = read_absolute_expression();
        skip_space();
        if (entsize < 0) {
          as_warning("invalid merge entity size");
          attributes &= ~shf_merge;
          entsize = 0;
        }
      } else {
        as_warning("entity size for SHF_MERGE not specified");
        // Merging without a usable entity size is dropped with a warning, and the section is made
        // as an ordinary one.
        attributes &= ~shf_merge;
      }
    }
    if (attributes & shf_group) {
      if (clone_group) as_warning("? section flag ignored with G present");
      if (*line_cursor == ',') {
        ++line_cursor;
        group = read_section_name();
        // A second look-ahead: the cursor moves past the comma when "comdat" follows as a whole
        // word. Otherwise it stays, and the end-of-line check meets the comma.
        char *p = line_cursor;
        if (group.empty()) attributes &= ~shf_group;
        if (*p == ',') {
          ++p;
          if (*p == ' ') ++p;
          if (std::strncmp(p, "comdat", 6) == 0 && !is_name_char(p[6])) {
            line_cursor = p + 6;
            link_once = true;
          }
        } else if (!group.empty() && name.rfind(".gnu.linkonce", 0) == 0) {
          // A .gnu.linkonce name makes the group link-once even where comdat is not written.
          link_once = true;
        }
      } else {
        as_warning("group name for SHF_GROUP not specified");
        attributes &= ~shf_group;
      }
    } else if (clone_group && as_run().frags->now_section != nullptr &&
               !as_run().frags->now_section->group_name.empty()) {
      // Joins the current section's group and takes over its link-once setting. Outside a group
      // the "?" has no effect.
      group = as_run().frags->now_section->group_name;
      link_once = as_run().frags->now_section->link_once;
    }
  } else {
    // The word style, as in #alloc,#write. A word that is not an attribute is tried as a section
    // type; the lookup is told not to warn, since the warning here covers it.
    for (;;) {
      skip_space();
      if (*line_cursor != '#') {
        as_error("character following name is not '#'");
        ignore_rest_of_line();
        return;
      }
      ++line_cursor;
      std::string word = read_word();
      if (word == "write")
        attributes |= shf_write;
      else if (word == "alloc")
        attributes |= shf_alloc;
      else if (word == "execinstr")
        attributes |= shf_execinstr;
      else if (word == "exclude")
        attributes |= shf_exclude;
      else if (word == "tls")
        attributes |= shf_tls;
      else if (unsigned t = elf_section_type_by_name(word, false))
        type = t;
      else
        as_warning("unrecognized section attribute");
      skip_space();
      if (*line_cursor != ',') break;
      ++line_cursor;
    }
  }
  demand_empty_rest_of_line();
  // The group bit is removed because the group name carries that information.
  elf_change_section(name, type, attributes & ~shf_group, unsigned(entsize), group, link_once,
                     push != 0);
  if (subsection >= 0) subseg_set(as_run().frags->now_section, subsection);
}

void s_popsection(int) {
  demand_empty_rest_of_line();
  if (run_state().section_stack.empty()) {
    as_warning(".popsection without corresponding .pushsection; ignored");
    return;
  }
  // The entry is copied before the pop, because a reference into the vector would no longer be
  // valid. Restoring the previous pair makes .previous behave as it did before the push.
  stack_entry e = run_state().section_stack.back();
  run_state().section_stack.pop_back();
  run_state().previous_section = e.previous;
  run_state().previous_subsection = e.previous_subsection;
  subseg_set(e.section, e.subsection);
}

void s_previous(int) {
  demand_empty_rest_of_line();
  if (run_state().previous_section == nullptr) {
    as_warning(".previous without corresponding .section; ignored");
    return;
  }
  // The target is copied out before the current place overwrites it. The two are swapped, so a
  // second .previous comes back to where the first was given.
  section_info *s = run_state().previous_section;
  int sub = run_state().previous_subsection;
  run_state().previous_section = as_run().frags->now_section;
  run_state().previous_subsection = as_run().frags->now_subsection;
  subseg_set(s, sub);
}

void s_subsection(int) {
  int64_t n = read_absolute_expression();
  demand_empty_rest_of_line();
  // The section stays the same but the subsection changes, so the old place is recorded for
  // .previous.
  remember_previous_section();
  subseg_set(as_run().frags->now_section, int(n));
}

// Appends a string to .comment and returns to the old place. It goes through subseg_set without
// remember_previous_section, so .previous is not affected.
void s_ident(int) {
  section_info *old = as_run().frags->now_section;
  int old_sub = as_run().frags->now_subsection;
  if (run_state().comment_section == nullptr) {
    run_state().comment_section =
        make_section(".comment", READONLY | HAS_CONTENTS | MERGE | STRINGS);
    // The section is marked as mergeable strings, with one-byte characters as its entity size.
    run_state().comment_section->entsize = 1;
    run_state().comment_section->elf_type = sht_progbits;
    subseg_set(run_state().comment_section, 0);
    *frag_more(1) = 0;
  } else {
    subseg_set(run_state().comment_section, 0);
  }
  s_stringer(9);
  subseg_set(old, old_sub);
}

// Appends a big-endian word to the current section, whatever the host's byte order.
void put_word(uint32_t value) { number_to_chars_bigendian(frag_more(4), value, 4); }

void s_version(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_space();
  if (*line_cursor != '"') {
    as_error("expected quoted string");
    ignore_rest_of_line();
    return;
  }
  // Escapes only matter for finding the end; the bytes go in unchanged.
  char *start = ++line_cursor;
  // A backslash is passed together with the character after it, so an escaped quote does not end
  // the string. A backslash at the end of the statement is not paired, which keeps the cursor
  // inside the line.
  while (!is_end_of_statement(*line_cursor) && *line_cursor != '"') {
    if (*line_cursor == '\\' && !is_end_of_statement(line_cursor[1])) ++line_cursor;
    ++line_cursor;
  }
  std::string name(start, line_cursor);
  if (*line_cursor == '"') ++line_cursor;
  demand_empty_rest_of_line();
  section_info *old = as_run().frags->now_section;
  int old_sub = as_run().frags->now_subsection;
  section_info *note = make_section(".note", READONLY | HAS_CONTENTS);
  note->elf_type = sht_note;
  raise_section_alignment(note, 2);
  subseg_set(note, 0);
  // Note header: name length with its terminating zero, descriptor length, type. For .version
  // "01.01" the words are 6, 0 and 1, followed by six name bytes and padding that aligns whatever
  // comes next.
  put_word(uint32_t(name.size() + 1));
  put_word(0);
  put_word(1);
  uint8_t *p = frag_more(name.size() + 1);
  std::memcpy(p, name.c_str(), name.size() + 1);
  align_current_section(2, nullptr, 0, 0);
  subseg_set(old, old_sub);
}

// Reads a numeric tag and then the value in the form the library reports for that tag: bit 1 of
// the kind means a number, bit 2 a string, and 3 means a number, a comma and a string. Nothing is
// recorded until the operands have been read.
void s_object_attribute(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  constexpr int vendor = 1;
  skip_space();
  // Stays -1 when no constant tag was read, which the range check below turns into the error.
  int64_t tag = -1;
  if (*line_cursor >= '0' && *line_cursor <= '9') {
    expression_value e;
    expr(0, &e);
    if (e.op == expr_op::constant) tag = e.add_number;
  } else if (is_name_begin(*line_cursor)) {
    std::string name = read_word();
    // There is no table of tag names here, so a name in place of a number is reported as an error.
    as_error("Attribute name not recognised: %s", name.c_str());
    ignore_rest_of_line();
    return;
  }
  skip_space();
  if (tag < 0 || tag > 0xffffffff || *line_cursor != ',') {
    as_error("expected <tag> , <value>");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  int kind = _vof_elf_obj_attrs_arg_type(as_run().frags->output_file, vendor, unsigned(tag));
  int64_t value = 0;
  std::string text;
  if (kind & 1) {
    expression_value e;
    expr(0, &e);
    if (e.op != expr_op::constant) {
      as_error("expected numeric constant");
      ignore_rest_of_line();
      return;
    }
    value = e.add_number;
  }
  if (kind == 3) {
    skip_space();
    if (*line_cursor != ',') {
      as_error("expected comma");
      ignore_rest_of_line();
      return;
    }
    ++line_cursor;
  }
  if (kind & 2) {
    skip_space();
    if (*line_cursor != '"') {
      as_error("bad string constant");
      ignore_rest_of_line();
      return;
    }
    if (!read_quoted_string(&text)) return;
  }
  if (kind == 1)
    vof_elf_add_int_attribute(as_run().frags->output_file, vendor, unsigned(tag), unsigned(value));
  else if (kind == 2)
    vof_elf_add_string_attribute(as_run().frags->output_file, vendor, unsigned(tag), text.c_str());
  else
    vof_elf_add_int_string_attribute(as_run().frags->output_file, vendor, unsigned(tag),
                                     unsigned(value), text.c_str());
  demand_empty_rest_of_line();
}

void s_elf_text(int) { s_text_section(0); }
void s_elf_data(int) { s_data_section(0); }

// Makes the absolute section current by setting the fields directly, with its offset starting at
// the operand or at 0 when there is none. The old place is remembered first, so .previous leaves
// the structure again.
void s_struct(int) {
  int64_t offset =
      is_end_of_statement(*as_run().reader->line_cursor) ? 0 : read_absolute_expression();
  demand_empty_rest_of_line();
  remember_previous_section();
  as_run().frags->now_section = as_run().frags->absolute_section;
  as_run().frags->now_subsection = 0;
  as_run().frags->absolute_offset = offset;
}

// --- symbol directives ---

asm_symbol *read_symbol() {
  skip_space();
  std::string name = read_name();
  if (name.empty()) {
    as_error("Missing symbol name in directive");
    ignore_rest_of_line();
    return nullptr;
  }
  skip_space();
  return symbol_find_or_make(name);
}

// Applies F to each name of a comma-separated list as soon as it is read, so names before a faulty
// one have already been changed. A comma right before the line end is accepted.
template <typename F>
void symbol_list(F apply) {
  char *&line_cursor = as_run().reader->line_cursor;
  for (;;) {
    asm_symbol *s = read_symbol();
    if (s == nullptr) return;
    apply(s);
    if (*line_cursor != ',') break;
    ++line_cursor;
    skip_space();
    if (*line_cursor == '\n') break;
  }
  demand_empty_rest_of_line();
}

void s_weak(int) {
  symbol_list([](asm_symbol *s) {
    s->weak = true;
    convert_mini_symbol(s);
  });
}
void s_local(int) {
  symbol_list([](asm_symbol *s) {
    s->local_declared = true;
    s->global = false;
  });
}
void s_visibility(int visibility) {
  symbol_list([visibility](asm_symbol *s) {
    // Visibility takes the two low bits and the rest is preserved. A later directive replaces an
    // earlier one: hidden (2) followed by protected (3) leaves 3.
    s->visibility = (s->visibility & ~3u) | unsigned(visibility);
  });
}

struct symbol_type_row {
  const char *keyword, *number, *elf_name;
  uint32_t flags;
};
// A type may be given by keyword, by number or by its STT name. The last row has null for the
// latter two, so it is matched by keyword alone and the comparison must test for null first.
constexpr symbol_type_row symbol_types[] = {
    {"function", "2", "STT_FUNC", SYM_FUNCTION},
    {"object", "1", "STT_OBJECT", SYM_OBJECT},
    {"tls_object", "6", "STT_TLS", SYM_OBJECT | SYM_THREAD_LOCAL},
    {"notype", "0", "STT_NOTYPE", 0},
    {"common", "5", "STT_COMMON", SYM_OBJECT},
    {"tolk_indirect_function", "10", "STT_GNU_IFUNC", SYM_FUNCTION | SYM_INDIRECT_FUNCTION},
    {"tolk_unique_object", nullptr, nullptr, SYM_OBJECT | SYM_UNIQUE},
};

void s_type(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  asm_symbol *s = read_symbol();
  if (s == nullptr) return;
  if (*line_cursor == ',') ++line_cursor;
  skip_space();
  bool quoted = *line_cursor == '"';
  // Accepts the forms @function, %function, #function and "function"; the prefix may also be left
  // out.
  if (*line_cursor == '@' || *line_cursor == '%' || *line_cursor == '#' || quoted) ++line_cursor;
  std::string word;
  if (*line_cursor >= '0' && *line_cursor <= '9') {
    while (*line_cursor >= '0' && *line_cursor <= '9') word.push_back(*line_cursor++);
  } else {
    word = read_word();
  }
  if (quoted && *line_cursor == '"') ++line_cursor;
  const symbol_type_row *row = nullptr;
  for (const symbol_type_row &r : symbol_types)
    if (word == r.keyword || (r.number != nullptr && (word == r.number || word == r.elf_name)))
      row = &r;
  if (row == nullptr) {
    as_error("unrecognized symbol type \"%s\"", word.c_str());
    ignore_rest_of_line();
    return;
  }
  unsigned abi = vof_elf_os_abi(as_run().frags->output_file);
  if (row->flags & SYM_INDIRECT_FUNCTION) {
    // An indirect function needs an OS ABI of 0, 3 or 9 and leaves the file's value as it is. A
    // unique object, below, needs 0 or 3 and sets the file to 3.
    if (abi != 0 && abi != 3 && abi != 9) {
      as_error("symbol type \"%s\" is supported only by TOLK and FreeBSD targets", word.c_str());
      ignore_rest_of_line();
      return;
    }
  } else if (row->flags & SYM_UNIQUE) {
    if ((abi != 0 && abi != 3) || !vof_elf_set_os_abi(as_run().frags->output_file, 3)) {
      as_error("symbol type \"%s\" is supported only by TOLK targets", word.c_str());
      ignore_rest_of_line();
      return;
    }
  } else if (std::strcmp(row->keyword, "common") == 0 && !s->is_common) {
    if (symbol_defined(s) || s->weak || s->weakrefr) {
      as_error("symbol '%s' is already defined", s->name.c_str());
      ignore_rest_of_line();
      return;
    }
    make_common(s, 0, 0);
  }
  // Flags are added, not replaced, so a second .type keeps what the first one set.
  s->elf_flags |= row->flags;
  demand_empty_rest_of_line();
}

void s_size(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  asm_symbol *s = read_symbol();
  if (s == nullptr) return;
  if (*line_cursor != ',') {
    as_error("expected comma after name `%s' in .size directive", s->name.c_str());
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  expression_value e;
  expr(0, &e);
  if (e.op == expr_op::absent) {
    as_error("missing expression in .size directive");
    // After the error the size is stored as the constant 0, so that elf_finish_symbols has an
    // expression it can resolve.
    e.op = expr_op::constant;
    e.add_number = 0;
  }
  s->has_size = true;
  // Stored unevaluated: an expression such as .-name may span code whose length is not settled
  // yet. elf_finish_symbols resolves it.
  s->size_expr = e;
  demand_empty_rest_of_line();
}

void s_symver(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  asm_symbol *s = read_symbol();
  if (s == nullptr) return;
  if (*line_cursor != ',') {
    as_error("expected comma after name in .symver");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  skip_space();
  std::string name2;
  while (is_name_char(*line_cursor) || *line_cursor == '@') name2.push_back(*line_cursor++);
  // A symbol takes one version name. Repeating the same one is accepted, while a different one is
  // an error and the first stays.
  if (s->versioned_name.empty()) {
    s->versioned_name = name2;
    if (name2.find('@') == std::string::npos) {
      as_error("missing version name in `%s' for symbol `%s'", name2.c_str(), s->name.c_str());
      ignore_rest_of_line();
      return;
    }
  } else if (s->versioned_name != name2) {
    as_error("multiple versions [`%s'|`%s'] for symbol `%s'", name2.c_str(),
             s->versioned_name.c_str(), s->name.c_str());
    ignore_rest_of_line();
    return;
  }
  demand_empty_rest_of_line();
}

// The ELF tail of .comm: a local symbol is allocated in .bss, anything
// else becomes common; both are data objects.
asm_symbol *elf_common_tail(int, asm_symbol *s, int64_t size) {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_space();
  if (*line_cursor != ',') {
    if (s->local_declared) {
      allocate_in_bss(s, size, 0);
      s->global = false;
    } else {
      make_common(s, size, 0);
    }
  } else {
    char *after = line_cursor + 1;
    if (*after == ' ') ++after;
    if (*after == '"') {
      char *p = after + 1;
      if (*p == '.') ++p;
      if (std::strncmp(p, "bss\"", 4) == 0 || std::strncmp(p, "data\"", 5) == 0) {
        // Steps over the name and its closing quote: four characters for bss", five for data". An
        // optional leading dot has been passed already.
        line_cursor = p + (*p == 'b' ? 4 : 5);
        make_common(s, size, 0);
      } else {
        char *close = after + 1;
        while (*close != '"' && !is_end_of_statement(*close)) ++close;
        if (*close == '"') ++close;
        as_error("bad .common segment %s", std::string(after, close).c_str());
        ignore_rest_of_line();
        return nullptr;
      }
    } else {
      int64_t alignment = parse_common_alignment(s->local_declared);
      if (alignment < 0) return nullptr;
      if (s->local_declared) {
        allocate_in_bss(s, size, alignment);
        s->global = false;
      } else {
        make_common(s, size, alignment);
      }
    }
  }
  s->elf_flags |= SYM_OBJECT;
  // Type 1 is STT_OBJECT. A type set earlier is kept.
  if (s->elf_type == 0) s->elf_type = 1;
  return s;
}

void s_comm(int) { parse_common(0, elf_common_tail); }

void s_tls_common(int) {
  asm_symbol *s = parse_common(0, elf_common_tail);
  if (s != nullptr) s->elf_flags |= SYM_THREAD_LOCAL;
}

void s_lcomm(int) {
  // Differs from .comm in the tail function, which allocates the symbol locally, so the object
  // marks have to be set here as well.
  asm_symbol *s = parse_common(0, allocate_local_common);
  if (s == nullptr) return;
  s->elf_flags |= SYM_OBJECT;
  if (s->elf_type == 0) s->elf_type = 1;
}

// An optional "#" and a name; "" when none.
std::string read_vtable_name() {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_space();
  if (*line_cursor == '#') ++line_cursor;
  return read_name();
}

// Records which table CHILD derives from as a fixup at the child's address. The child must already
// have a place. If it has not, the error is reported, but the remaining operands are still parsed
// before the early return, which keeps the reader at the right spot.
void s_vtable_inherit(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string child_name = read_vtable_name();
  asm_symbol *child = child_name.empty() ? nullptr : symbol_find(child_name);
  bool placed = child != nullptr && child->at_frag != nullptr;
  if (!placed)
    as_error("expected `%s' to have already been set for .vtable_inherit", child_name.c_str());
  skip_space();
  if (*line_cursor != ',') {
    as_error("expected comma after name in .vtable_inherit");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  skip_space();
  if (*line_cursor == '#') ++line_cursor;
  asm_symbol *parent = nullptr;
  // A lone 0 means there is no parent, expressed through the symbol of the absolute section. The
  // following character is checked so that a longer token is not taken for it.
  if (*line_cursor == '0' &&
      (is_end_of_statement(line_cursor[1]) || line_cursor[1] == ' ' || line_cursor[1] == '\t')) {
    ++line_cursor;
    parent = section_symbol(as_run().frags->absolute_section);
  } else {
    std::string name = read_name();
    if (name.empty()) {
      as_error("Missing symbol name in directive");
      ignore_rest_of_line();
      return;
    }
    parent = symbol_find_or_make(name);
    // Marks the symbol as used, so that elf_prune_symbols keeps it even if it is weak and
    // undefined.
    parent->used = true;
  }
  demand_empty_rest_of_line();
  if (!placed) return;
  // The fixup belongs to the child's section, wherever we are now.
  section_info *old = as_run().frags->now_section;
  int old_sub = as_run().frags->now_subsection;
  // The current section is switched for the time of the fixup and restored after it; .previous is
  // not touched.
  subseg_set(child->section, 0);
  fix_new_symbol(child->at_frag, child->value, 0, parent, 0, false, VOF_RELOC_VTABLE_INHERIT);
  subseg_set(old, old_sub);
}

void s_vtable_entry(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string name = read_vtable_name();
  if (name.empty()) {
    as_error("Missing symbol name in directive");
    ignore_rest_of_line();
    return;
  }
  asm_symbol *s = symbol_find_or_make(name);
  skip_space();
  if (*line_cursor != ',') {
    as_error("expected comma after name in .vtable_entry");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  skip_space();
  if (*line_cursor == '#') ++line_cursor;
  int64_t offset = read_absolute_expression();
  demand_empty_rest_of_line();
  // The fixup needs a position in a frag of the current section, so none is made while the
  // absolute section is current.
  if (as_run().frags->now_section == as_run().frags->absolute_section) return;
  s->used = true;
  fix_new_symbol(frag_now(), int64_t(frag_now_fix()), 0, s, offset, false, VOF_RELOC_VTABLE_ENTRY);
}

void s_line(int) {
  int64_t line = read_absolute_expression();
  demand_empty_rest_of_line();
  // Clamped before the narrowing cast: -5 becomes 0, and values above 0x7fffffff become
  // 0x7fffffff.
  set_logical_line(unsigned(std::clamp<int64_t>(line, 0, 0x7fffffff)));
}

}  // namespace

// Returns 0 for an unknown word, the same value that stands for a type not given. WARN is false
// where the caller reports the word itself.
unsigned elf_section_type_by_name(const std::string &word, bool warn) {
  if (word == "progbits") return sht_progbits;
  if (word == "nobits") return sht_nobits;
  if (word == "note") return sht_note;
  if (word == "init_array") return sht_init_array;
  if (word == "fini_array") return sht_fini_array;
  if (word == "preinit_array") return sht_preinit_array;
  if (warn) as_warning("unrecognized section type");
  return 0;
}

// Enters subsection 0 of the section with this NAME and GROUP, creating it if needed. Zero TYPE or
// ATTRIBUTES mean not given. An existing section keeps its properties: a differing request is
// warned about and ignored, so the first directive for a section decides them.
void elf_change_section(const std::string &name, unsigned type, unsigned attributes,
                        unsigned entity_size, const std::string &group, bool link_once, bool push) {
  if (push) {
    // Must come before remember_previous_section, which overwrites the previous pair that this
    // entry has to preserve.
    run_state().section_stack.push_back({as_run().frags->now_section, run_state().previous_section,
                                         as_run().frags->now_subsection,
                                         run_state().previous_subsection});
  }
  remember_previous_section();
  section_info *existing = find_section_in_group(name, group);
  const special_section *special = find_special(name);
  if (special != nullptr) {
    if (type == 0) {
      type = special->type;
    } else if (type != special->type) {
      // For the array sections, or when the section exists, the implied type wins. Otherwise the
      // written type is kept, with a warning except for notes: .note.GNU-stack with @progbits
      // passes silently.
      if (existing != nullptr || is_array_type(special->type)) {
        as_warning("ignoring incorrect section type for %s", name.c_str());
        type = special->type;
      } else if (special->type != sht_note) {
        as_warning("setting incorrect section type for %s", name.c_str());
      }
    }
    // The implied attributes matter at creation. For an existing section, the check below compares
    // what the source actually wrote.
    if (existing == nullptr) attributes = special_attributes(*special, name, attributes, group);
  }
  if (existing != nullptr) {
    if (type != 0 && existing->elf_type != 0 && type != existing->elf_type)
      as_warning("ignoring changed section type for %s", name.c_str());
    // A directive that gives just the name returns to the section without a comparison.
    if (attributes != 0) {
      unsigned known = type != 0 ? type : existing->elf_type;
      uint32_t want = library_flags(known, attributes, name);
      if (link_once) want |= LINK_ONCE;
      constexpr uint32_t compared = ALLOC | LOAD | READONLY | CODE | EXCLUDE | SORT_ENTRIES |
                                    MERGE | STRINGS | LINK_ONCE | THREAD_LOCAL;
      // Link-once is held in a separate field as well as in the flags, so it is folded in before
      // the comparison. Flags outside the compared set, such as RELOC and DATA, may differ without
      // a warning.
      uint32_t have = existing->flags | (existing->link_once ? uint32_t(LINK_ONCE) : 0u);
      if ((want & compared) != (have & compared))
        as_warning("ignoring changed section attributes for %s", name.c_str());
      if ((attributes & shf_merge) && entity_size != existing->entsize)
        as_warning("ignoring changed section entity size for %s", name.c_str());
    }
    subseg_set(existing, 0);
    return;
  }
  uint32_t flags = library_flags(type, attributes, name);
  if (type == 0) type = (flags & (ALLOC | LOAD)) == ALLOC ? sht_nobits : sht_progbits;
  flags = library_flags(type, attributes, name);
  // No section of this name and group exists: a new one, even where the
  // name is taken in another group.
  section_info *s = make_new_section(name, flags, group);
  s->elf_type = type;
  s->is_bss = type == sht_nobits;
  if (attributes & shf_merge) s->entsize = entity_size;
  s->link_once = link_once;
  if (!group.empty() && !vof_elf_set_group_name(s->vsec, s->group_name.c_str()))
    as_fatal_error("can't put section %s in a group", name.c_str());
  subseg_set(s, 0);
}

void elf_make_file_symbol(const std::string &name, bool appfile) {
  std::vector<asm_symbol *> &chain = symbol_chain();
  // With APPFILE set, a file symbol already at the head is left as the one to use. Without it, the
  // new symbol goes in front of an earlier one.
  if (appfile && !chain.empty() && chain.front()->elf_type == 4) return;
  // A file symbol heads the symbol list and is not found by name.
  asm_symbol *s = symbol_temp_new_now();
  s->name = name;
  s->section = as_run().frags->absolute_section;
  s->at_frag = nullptr;
  s->value = 0;
  s->is_label = false;
  s->elf_type = 4;  // STT_FILE
  chain.insert(chain.begin(), s);
}

// Drops undefined symbols that are versioned or weak and that nothing uses, so they do not reach
// the symbol table. Common symbols are kept.
void elf_prune_symbols() {
  std::vector<asm_symbol *> &chain = symbol_chain();
  std::erase_if(chain, [](asm_symbol *s) {
    if (s->section != as_run().frags->undefined_section || s->is_common) return false;
    size_t at = s->versioned_name.find("@@@");
    // For an undefined symbol "@@@" means "@", so foo@@@V1 becomes foo@V1. This happens even when
    // the symbol is then kept, and elf_finish_symbols uses the shortened name.
    if (at != std::string::npos) s->versioned_name.erase(at, 2);
    return (!s->versioned_name.empty() || s->weak) && !s->used && !s->used_in_reloc;
  });
}

// Settles sizes and version names. Sizes come first, so that a versioned copy receives the
// finished constant. It relies on final addresses, because the size expressions must resolve to
// plain numbers.
void elf_finish_symbols() {
  std::vector<asm_symbol *> &chain = symbol_chain();
  // By index: versioned names append symbols to the chain.
  for (size_t i = 0; i < chain.size(); ++i) {
    asm_symbol *s = chain[i];
    if (s->has_size) {
      resolved_value size = resolve_expression(s->size_expr);
      // A usable size is absolute and has no symbol left in it. Anything else is reported and the
      // size dropped.
      if (size.ok && size.section == as_run().frags->absolute_section && size.base == nullptr) {
        s->size_expr = expression_value{};
        s->size_expr.op = expr_op::constant;
        s->size_expr.add_number = size.value;
      } else {
        if (as_run().settings->size_check_warning)
          as_warning(".size expression for %s does not evaluate to a constant", s->name.c_str());
        else
          as_error(".size expression for %s does not evaluate to a constant", s->name.c_str());
        s->has_size = false;
      }
    }
    if (!s->versioned_name.empty()) {
      std::string version = s->versioned_name;
      if (version.find('@') == std::string::npos) {
        // A version without "@" was already reported by s_symver, so the symbol is left out
        // without a second message.
        run_state().left_out.insert(s);
      } else if (!symbol_defined(s) && !s->is_common) {
        // "@@" marks a default version, which needs a definition in this assembly. An undefined
        // symbol may carry a single "@" and is then simply renamed.
        if (version.find("@@") != std::string::npos && version.find("@@@") == std::string::npos) {
          as_error("invalid attempt to declare external version name as default in symbol `%s'",
                   version.c_str());
          run_state().left_out.insert(s);
        }
        s->name = version;
      } else if (size_t at = version.find("@@@"); at != std::string::npos) {
        // Defined here, so "@@@" means "@@": one character goes and foo@@@V1 becomes foo@@V1. The
        // symbol itself is renamed and no copy is made.
        s->name = version.erase(at, 1);
      } else {
        // With "@" or "@@" the plain name stays, and a second symbol with the versioned name is
        // given the same place. An already defined one is left alone. The copy gets no
        // versioned_name, so the loop does not version it again when it reaches it.
        asm_symbol *copy = symbol_find_or_make(version);
        if (copy != s && !symbol_defined(copy)) {
          copy->section = s->section;
          copy->at_frag = s->at_frag;
          copy->value = s->value;
          copy->expr = s->expr;
          copy->is_label = s->is_label;
          copy->has_size = s->has_size;
          copy->size_expr = s->size_expr;
          copy->elf_type = s->elf_type;
          copy->elf_flags = s->elf_flags;
          copy->visibility = s->visibility;
          if (s->weak) copy->weak = true;
          if (s->global) copy->global = true;
        }
      }
    }
    if (s->weak && s->is_common)
      as_error("symbol `%s' can not be both weak and common", s->name.c_str());
  }
}

bool elf_symbol_left_out(const asm_symbol *symbol) {
  return run_state().left_out.count(symbol) != 0;
}

// Creates one .group section for each group name in use. Sections are gathered first, in order of
// first appearance; the map holds indices into the vector, which stay valid as it grows. Fixups
// must be settled beforehand, since those still open determine the size.
void elf_build_groups() {
  struct group {
    std::string name;
    std::vector<section_info *> members;  // in section order
  };
  std::vector<group> groups;
  std::unordered_map<std::string, size_t> by_name;
  for (section_info *s : all_sections()) {
    if (s->group_name.empty() || s->vsec == nullptr) continue;
    auto [it, added] = by_name.try_emplace(s->group_name, groups.size());
    if (added) groups.push_back({s->group_name, {}});
    groups[it->second].members.push_back(s);
  }
  for (group &g : groups) {
    // The walk starts at the last member, as the chain's head.
    uint32_t flags = READONLY | HAS_CONTENTS | CONTENTS_IN_MEMORY | GROUP;
    bool link_once = g.members.back()->link_once;
    if (link_once) flags |= LINK_ONCE;
    // Starts at the member before the last, whose setting is the reference. One disagreement makes
    // the whole group link-once.
    for (size_t i = g.members.size() - 1; i-- > 0;) {
      if (g.members[i]->link_once != link_once) {
        as_warning("assuming all members of group `%s' are COMDAT", g.name.c_str());
        flags |= LINK_ONCE;
        break;
      }
    }
    section_info *gs = make_new_section(".group", flags);
    gs->elf_type = sht_group;
    gs->vsec->flags = flags;
    raise_section_alignment(gs, 2);
    // A member's relocation section is listed too (a word each).
    size_t words = 1;
    for (section_info *m : g.members) {
      ++words;
      for (fixup *fx : m->fixups)
        if (!fx->done) {
          ++words;
          break;
        }
    }
    size_t size = 4 * words;
    // The section keeps a bare pointer to this buffer, so the state owns it. The arrays live on
    // the heap and do not move when the vector grows.
    run_state().group_contents.push_back(std::make_unique<uint8_t[]>(size));
    gs->vsec->contents = run_state().group_contents.back().get();
    gs->size = size;
    subseg_set(gs, 0);
    frag_more(size);
    // The chain needs an entry now, because a signature symbol made below takes its front as its
    // frag.
    gs->chain.push_back(gs->subsections[0].frags.front().get());
    // Circular member list from the head (the last member) backwards.
    vof_section *head = g.members.back()->vsec;
    bool ok = vof_elf_set_next_in_group(gs->vsec, head) && vof_set_section_size(gs->vsec, size) &&
              vof_elf_set_section_type(gs->vsec, sht_group);
    // For members A, B and C the head is C and the links run C to B, B to A and A back to C. A
    // single member points to itself.
    for (size_t i = g.members.size(); i-- > 0;) {
      vof_section *next = i > 0 ? g.members[i - 1]->vsec : head;
      ok = ok && vof_elf_set_next_in_group(g.members[i]->vsec, next);
    }
    if (!ok) as_fatal_error("can't create group: %s", vof_error_text(vof_last_error()));
    asm_symbol *signature = symbol_find(g.name);
    // A symbol that exists but is no longer in the chain, for instance after pruning, would not be
    // written. It is then placed at the start of the group section as a local label and put back
    // in the chain.
    if (signature == nullptr || std::find(symbol_chain().begin(), symbol_chain().end(),
                                          signature) == symbol_chain().end()) {
      signature = symbol_find_or_make(g.name);
      signature->section = gs;
      signature->at_frag = gs->chain.front();
      signature->value = 0;
      signature->is_label = true;
      signature->global = false;
      if (std::find(symbol_chain().begin(), symbol_chain().end(), signature) ==
          symbol_chain().end())
        symbol_chain().push_back(signature);
    }
    run_state().group_signatures.push_back({gs, signature});
  }
}

// A separate step from elf_build_groups, because the library symbols have to exist first. A
// signature without one is passed over.
void elf_set_group_signatures() {
  for (auto &[section, symbol] : run_state().group_signatures)
    if (symbol->vsym != nullptr && !vof_elf_set_group_symbol(section->vsec, symbol->vsym))
      as_fatal_error("can't create group: %s", vof_error_text(vof_last_error()));
}

// Called before the current section changes, so that .previous can return to it.
void remember_previous_section() {
  run_state().previous_section = as_run().frags->now_section;
  run_state().previous_subsection = as_run().frags->now_subsection;
}

// Directive names without their dot, the handler, and the argument passed to it. The argument
// separates directives that share a handler: 1 makes s_section push, and 1 to 3 are the visibility
// values. The null row marks the end. The extern is there because a const object would otherwise
// be local to this file.
extern const pseudo_op_entry elf_pseudo_table[] = {
    {"comm", s_comm, 0},
    {"common", s_comm, 1},
    {"ident", s_ident, 0},
    {"lcomm", s_lcomm, 0},
    {"local", s_local, 0},
    {"previous", s_previous, 0},
    {"section", s_section, 0},
    {"section.s", s_section, 0},
    {"sect", s_section, 0},
    {"sect.s", s_section, 0},
    {"pushsection", s_section, 1},
    {"popsection", s_popsection, 0},
    {"size", s_size, 0},
    {"type", s_type, 0},
    {"version", s_version, 0},
    {"weak", s_weak, 0},
    {"internal", s_visibility, 1},
    {"hidden", s_visibility, 2},
    {"protected", s_visibility, 3},
    {"line", s_line, 0},
    {"symver", s_symver, 0},
    {"subsection", s_subsection, 0},
    {"vtable_inherit", s_vtable_inherit, 0},
    {"vtable_entry", s_vtable_entry, 0},
    {"tolk_attribute", s_object_attribute, 0},
    {"2byte", s_integer_data, 2},
    {"4byte", s_integer_data, 4},
    {"8byte", s_integer_data, 8},
    {"file", s_dwarf_file, 0},
    {"loc", s_dwarf_loc, 0},
    {"loc_mark_labels", s_loc_mark_labels, 0},
    {"data", s_elf_data, 0},
    {"text", s_elf_text, 0},
    {"offset", s_struct, 0},
    {"struct", s_struct, 0},
    {"tls_common", s_tls_common, 0},
    {nullptr, nullptr, 0},
};

// These need the complete state type, which is defined in this file.
template struct state_deleter<elf_directives_state>;
template owned_state<elf_directives_state> make_state<elf_directives_state>();

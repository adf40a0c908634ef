// ELF directives: naming and switching sections (.section, .pushsection,
// .popsection, .previous, .subsection), .ident, and the symbol directives
// (.type, .size, .weak, .local, visibility, .comm, .lcomm).
#include <cstring>
#include <vector>

#include "assembler/config/sparc.h"
#include "assembler/dwarf_lines.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/symbols.h"

namespace {

constexpr unsigned shf_write = 0x1, shf_alloc = 0x2, shf_execinstr = 0x4, shf_merge = 0x10,
                   shf_strings = 0x20, shf_group = 0x200, shf_tls = 0x400,
                   shf_exclude = 0x80000000u;
constexpr unsigned sht_progbits = 1, sht_note = 7, sht_nobits = 8, sht_init_array = 14,
                   sht_fini_array = 15, sht_preinit_array = 16;

section_info *previous_section = nullptr;
int previous_subsection = 0;

struct stack_entry {
  section_info *section, *previous;
  int subsection, previous_subsection;
};
std::vector<stack_entry> section_stack;
section_info *comment_section = nullptr;

// The attributes and type a well-known section name implies.
struct special_section {
  const char *prefix;
  bool whole_name;
  unsigned type, attributes;
};
constexpr special_section special_sections[] = {
    {".text", false, sht_progbits, shf_alloc | shf_execinstr},
    {".data", false, sht_progbits, shf_alloc | shf_write},
    {".bss", false, sht_nobits, shf_alloc | shf_write},
    {".rodata", false, sht_progbits, shf_alloc},
    {".tdata", false, sht_progbits, shf_alloc | shf_write | shf_tls},
    {".tbss", false, sht_nobits, shf_alloc | shf_write | shf_tls},
    {".comment", true, sht_progbits, 0},
    {".debug", false, sht_progbits, 0},
    {".init_array", false, sht_init_array, shf_alloc | shf_write},
    {".fini_array", false, sht_fini_array, shf_alloc | shf_write},
    {".preinit_array", false, sht_preinit_array, shf_alloc | shf_write},
    {".note", false, sht_note, 0},
    {".init", true, sht_progbits, shf_alloc | shf_execinstr},
    {".fini", true, sht_progbits, shf_alloc | shf_execinstr},
};

const special_section *find_special(const std::string &name) {
  for (const special_section &s : special_sections) {
    size_t n = std::strlen(s.prefix);
    if (name.compare(0, n, s.prefix) != 0) continue;
    if (name.size() == n || (!s.whole_name && name[n] == '.')) return &s;
  }
  return nullptr;
}

uint32_t library_flags(unsigned type, unsigned attributes, const std::string &name) {
  uint32_t flags = RELOC;
  if ((attributes & shf_write) == 0) flags |= READONLY;
  if (attributes & shf_alloc) {
    flags |= ALLOC;
    if (type != sht_nobits) flags |= LOAD;
  }
  if (attributes & shf_execinstr) flags |= CODE;
  if (attributes & shf_merge) flags |= MERGE;
  if (attributes & shf_strings) flags |= STRINGS;
  if (attributes & shf_exclude) flags |= EXCLUDE;
  if (attributes & shf_tls) flags |= THREAD_LOCAL;
  if ((attributes & shf_alloc) && !(attributes & shf_execinstr) && (attributes & shf_write))
    flags |= DATA;
  if (name.rfind(".debug", 0) == 0) flags |= DEBUGGING;
  return flags;
}

unsigned section_type_by_name(const std::string &word, bool warn) {
  if (word == "progbits") return sht_progbits;
  if (word == "nobits") return sht_nobits;
  if (word == "note") return sht_note;
  if (word == "init_array") return sht_init_array;
  if (word == "fini_array") return sht_fini_array;
  if (word == "preinit_array") return sht_preinit_array;
  if (warn) as_warning("unrecognized section type");
  return 0;
}

void skip_space() {
  if (*line_cursor == ' ') ++line_cursor;
}

// Reads a section name; empty (error reported, line discarded) when none.
std::string read_section_name() {
  skip_space();
  std::string name;
  if (*line_cursor == '"') {
    if (!read_quoted_string(&name)) return "";
  } else {
    while (*line_cursor != 0 && std::strchr("\n\t,; ", *line_cursor) == nullptr)
      name.push_back(*line_cursor++);
  }
  if (name.empty()) {
    as_error("missing name");
    ignore_rest_of_line();
    return "";
  }
  skip_space();
  return name;
}

std::string read_word() {
  std::string w;
  while (is_name_char(*line_cursor)) w.push_back(*line_cursor++);
  return w;
}

void change_section(const std::string &name, unsigned type, unsigned attributes, int entsize,
                    bool push) {
  if (push) {
    section_stack.push_back({now_section, previous_section, now_subsection, previous_subsection});
  }
  remember_previous_section();
  const special_section *special = find_special(name);
  section_info *existing = find_section(name);
  if (existing != nullptr) {
    if (type != 0 && type != existing->elf_type && existing->elf_type != 0)
      as_warning("ignoring changed section type for %s", name.c_str());
    if (attributes != 0) {
      // Without a type the one the name implies counts (.bss is nobits).
      unsigned known = type != 0                 ? type
                       : existing->elf_type != 0 ? existing->elf_type
                       : special != nullptr      ? special->type
                                                 : 0;
      uint32_t want = library_flags(known, attributes, name);
      constexpr uint32_t compared = ALLOC | LOAD | READONLY | CODE | EXCLUDE | SORT_ENTRIES |
                                    MERGE | STRINGS | LINK_ONCE | THREAD_LOCAL;
      if ((want & compared) != (existing->flags & compared))
        as_warning("ignoring changed section attributes for %s", name.c_str());
      else if ((attributes & shf_merge) && unsigned(entsize) != existing->entsize)
        as_warning("ignoring changed section entity size for %s", name.c_str());
    }
    subseg_set(existing, 0);
    return;
  }
  if (special != nullptr) {
    if (type == 0) {
      type = special->type;
    } else if (type != special->type) {
      if (special->type == sht_init_array || special->type == sht_fini_array ||
          special->type == sht_preinit_array) {
        as_warning("ignoring incorrect section type for %s", name.c_str());
        type = special->type;
      } else if (special->type != sht_note) {
        as_warning("setting incorrect section type for %s", name.c_str());
      }
    }
    unsigned extra = attributes & ~special->attributes;
    if (extra != 0 && !(extra & ~(shf_merge | shf_strings)) && !special->whole_name) {
      attributes |= special->attributes;
    } else if (extra != 0 && !(special->type == sht_note &&
                               (attributes == shf_alloc || attributes == shf_execinstr))) {
      as_warning("setting incorrect section attributes for %s", name.c_str());
    } else {
      attributes |= special->attributes;
    }
  }
  if (type == 0) type = sht_progbits;
  uint32_t flags = library_flags(type, attributes, name);
  section_info *s = make_section(name, flags);
  s->elf_type = type;
  s->is_bss = type == sht_nobits;
  if (attributes & shf_merge) s->entsize = unsigned(entsize);
  subseg_set(s, 0);
}

void s_section(int push) {
  std::string name = read_section_name();
  if (name.empty()) return;
  unsigned type = 0, attributes = 0;
  int entsize = 0;
  int subsection = -1;
  if (*line_cursor != ',') {
    demand_empty_rest_of_line();
    change_section(name, 0, 0, 0, push != 0);
    return;
  }
  ++line_cursor;
  skip_space();
  if (push && *line_cursor >= '0' && *line_cursor <= '9') {
    subsection = int(read_absolute_expression());
    if (*line_cursor != ',') {
      demand_empty_rest_of_line();
      change_section(name, 0, 0, 0, true);
      subseg_set(now_section, subsection);
      return;
    }
    ++line_cursor;
    skip_space();
  }
  if (*line_cursor == '"') {
    std::string letters;
    if (!read_quoted_string(&letters)) return;
    for (size_t i = 0; i < letters.size(); ++i) {
      switch (letters[i]) {
        case 'a':
          attributes |= shf_alloc;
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
        case '?':
          break;
        default:
          as_fatal_error("%s", "unrecognized .section attribute: want a,e,w,x,M,S,G,T");
      }
    }
    skip_space();
    if (*line_cursor == ',') {
      char *after_comma = line_cursor + 1;
      if (*after_comma == ' ') ++after_comma;
      if (*after_comma == '@' || *after_comma == '%') {
        line_cursor = after_comma + 1;
        type = section_type_by_name(read_word(), true);
      } else if (*after_comma == '"') {
        line_cursor = after_comma;
        std::string word;
        if (!read_quoted_string(&word)) return;
        type = section_type_by_name(word, true);
      }
      skip_space();
    }
    if (attributes & shf_merge) {
      if (*line_cursor == ',') {
        ++line_cursor;
        entsize = int(read_absolute_expression());
        if (entsize < 0) {
          as_warning("invalid merge entity size");
          attributes &= ~shf_merge;
          entsize = 0;
        }
      } else {
        as_warning("entity size for SHF_MERGE not specified");
        attributes &= ~shf_merge;
      }
    }
    if (attributes & shf_group) {
      // Section groups are not built yet: refuse rather than write a
      // section that claims a group it does not belong to.
      as_error("section groups are not supported");
      ignore_rest_of_line();
      return;
    }
  } else {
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
      else if (unsigned t = section_type_by_name(word, false))
        type = t;
      else
        as_warning("unrecognized section attribute");
      skip_space();
      if (*line_cursor != ',') break;
      ++line_cursor;
    }
  }
  demand_empty_rest_of_line();
  change_section(name, type, attributes, entsize, push != 0);
  if (subsection >= 0) subseg_set(now_section, subsection);
}

void s_popsection(int) {
  demand_empty_rest_of_line();
  if (section_stack.empty()) {
    as_warning(".popsection without corresponding .pushsection; ignored");
    return;
  }
  stack_entry e = section_stack.back();
  section_stack.pop_back();
  previous_section = e.previous;
  previous_subsection = e.previous_subsection;
  subseg_set(e.section, e.subsection);
}

void s_previous(int) {
  demand_empty_rest_of_line();
  if (previous_section == nullptr) {
    as_warning(".previous without corresponding .section; ignored");
    return;
  }
  section_info *s = previous_section;
  int sub = previous_subsection;
  previous_section = now_section;
  previous_subsection = now_subsection;
  subseg_set(s, sub);
}

void s_subsection(int) {
  int64_t n = read_absolute_expression();
  demand_empty_rest_of_line();
  remember_previous_section();
  subseg_set(now_section, int(n));
}

void s_ident(int) {
  section_info *old = now_section;
  int old_sub = now_subsection;
  if (comment_section == nullptr) {
    comment_section = make_section(".comment", READONLY | HAS_CONTENTS | MERGE | STRINGS);
    comment_section->entsize = 1;
    comment_section->elf_type = sht_progbits;
    subseg_set(comment_section, 0);
    *frag_more(1) = 0;
  } else {
    subseg_set(comment_section, 0);
  }
  s_stringer(9);
  subseg_set(old, old_sub);
}

void s_elf_text(int) { s_text_section(0); }
void s_elf_data(int) { s_data_section(0); }

// --- symbol directives ---

asm_symbol *read_symbol() {
  skip_space();
  std::string name = read_name();
  if (name.empty()) {
    as_error("expected symbol name");
    ignore_rest_of_line();
    return nullptr;
  }
  skip_space();
  return symbol_find_or_make(name);
}

template <typename F>
void symbol_list(F apply) {
  for (;;) {
    asm_symbol *s = read_symbol();
    if (s == nullptr) return;
    apply(s);
    if (*line_cursor != ',') break;
    ++line_cursor;
  }
  demand_empty_rest_of_line();
}

void s_weak(int) {
  symbol_list([](asm_symbol *s) { s->weak = true; });
}
void s_local(int) {
  symbol_list([](asm_symbol *s) {
    s->local_declared = true;
    s->global = false;
  });
}
void s_visibility(int visibility) {
  symbol_list([visibility](asm_symbol *s) { s->visibility = unsigned(visibility); });
}

void s_type(int) {
  asm_symbol *s = read_symbol();
  if (s == nullptr) return;
  if (*line_cursor == ',') ++line_cursor;
  skip_space();
  if (*line_cursor == '@' || *line_cursor == '%' || *line_cursor == '#' || *line_cursor == '"')
    ++line_cursor;
  std::string word = read_word();
  if (*line_cursor == '"') ++line_cursor;
  if (word == "function" || word == "STT_FUNC")
    s->elf_type = 2;
  else if (word == "object" || word == "STT_OBJECT")
    s->elf_type = 1;
  else if (word == "tls_object" || word == "STT_TLS")
    s->elf_type = 6;
  else if (word == "notype" || word == "STT_NOTYPE")
    s->elf_type = 0;
  else if (word == "common" || word == "STT_COMMON")
    s->elf_type = 5;
  else {
    as_error("unrecognized symbol type \"%s\"", word.c_str());
    ignore_rest_of_line();
    return;
  }
  demand_empty_rest_of_line();
}

void s_size(int) {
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
  s->has_size = true;
  s->size_expr = e;
  demand_empty_rest_of_line();
}

// The ELF tail of .comm: a local symbol is allocated in .bss, anything
// else becomes common; both are data objects.
asm_symbol *elf_common_tail(int, asm_symbol *s, int64_t size) {
  if (*line_cursor == ' ') ++line_cursor;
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
  if (s->elf_type == 0) s->elf_type = 1;
  return s;
}

void s_comm(int) { parse_common(0, elf_common_tail); }

void s_lcomm(int) {
  asm_symbol *s = parse_common(0, allocate_local_common);
  if (s != nullptr && s->elf_type == 0) s->elf_type = 1;
}

}  // namespace

void remember_previous_section() {
  previous_section = now_section;
  previous_subsection = now_subsection;
}

extern const pseudo_op_entry elf_pseudo_table[] = {
    {"comm", s_comm, 0},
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
    {"weak", s_weak, 0},
    {"internal", s_visibility, 1},
    {"hidden", s_visibility, 2},
    {"protected", s_visibility, 3},
    {"subsection", s_subsection, 0},
    {"data", s_elf_data, 0},
    {"text", s_elf_text, 0},
    {"file", s_dwarf_file, 0},
    {"loc", s_dwarf_loc, 0},
    {"loc_mark_labels", s_loc_mark_labels, 0},
    {nullptr, nullptr, 0},
};

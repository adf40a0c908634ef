// Stab entries are appended to their table section while the current
// section is saved and restored around them, so a stab in the middle of
// code never moves the code's location.  Generated records are built as
// directive text and parsed like source.
#include "assembler/stabs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "assembler/assembly.h"
#include "assembler/dwarf_lines.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"

namespace {

constexpr int stab_function = 36, stab_source_line = 68, stab_main_file = 100,
              stab_included_file = 132, stab_local_type = 128;

// Internal labels: the "\002" keeps them out of the symbol table even
// with -L, as for numbered local labels.
const std::string fake_label_prefix = std::string(".L0") + char(2);

struct stab_table {
  section_info *section = nullptr;
  frag *header_frag = nullptr;  // holds the first entry
  int64_t header_where = 0;
  std::string string_section;
};
}  // namespace

struct stabs_state {
  std::map<std::string, stab_table> tables;  // by table section name
  std::map<std::string, uint64_t> string_sizes;

  std::string last_file_record;
  std::string last_line_file;
  unsigned last_line = 0;
  bool line_record_made = false;
  int file_label_counter = 0, line_label_counter = 0, endfunc_label_counter = 0;
  bool void_type_emitted = false;
  bool function_open = false;
  std::string function_name, function_label;
};

namespace {

stabs_state &run_state() { return *as_run().stabs; }

void put_number(uint8_t *p, uint64_t v, unsigned n) {
  for (unsigned i = 0; i < n; ++i) p[i] = uint8_t(v >> (8 * (n - 1 - i)));
}

stab_table &select_table(const std::string &name, const std::string &strings) {
  stab_table &t = run_state().tables[name];
  if (t.section == nullptr) {
    t.section = make_section(name, READONLY | RELOC | DEBUGGING);
    t.string_section = strings;
    subseg_set(t.section, 0);
    raise_section_alignment(t.section, 2);
    // The first entry counts the others and sizes the strings at the end.
    t.header_frag = frag_now();
    t.header_where = int64_t(t.header_frag->bytes.size());
    uint8_t *p = frag_more(12);
    std::memset(p, 0, 12);
    unsigned offset = add_stab_string(current_source_location().file, strings);
    put_number(p, offset, 4);
    return t;
  }
  subseg_set(t.section, 0);
  return t;
}

bool want_comma(char kind) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor == ',') {
    ++line_cursor;
    return true;
  }
  as_warning(".stab%c: missing comma", kind);
  ignore_rest_of_line();
  return false;
}

// Appends one entry; VALUE is evaluated in the table section, except
// that .stabd passes the location it saved before the switch.
void write_stab(const std::string &string, int64_t type, int64_t other, int64_t desc,
                const expression_value *value, const std::string &table,
                const std::string &strings) {
  if (type == stab_source_line) listing_set_source_line(unsigned(desc));
  if (type == stab_main_file || type == stab_included_file) listing_set_source_file(string);
  section_info *saved_section = as_run().frags->now_section;
  int saved_subsection = as_run().frags->now_subsection;
  select_table(table, strings);
  unsigned offset = add_stab_string(string, strings);
  uint8_t *p = frag_more(8);
  put_number(p, offset, 4);
  p[4] = uint8_t(type);
  p[5] = uint8_t(other);
  put_number(p + 6, uint64_t(desc), 2);
  expression_value parsed;
  if (value == nullptr) {
    expr(0, &parsed);
    value = &parsed;
  }
  emit_expr(*value, 4, 0);
  subseg_set(saved_section, saved_subsection);
}

void emit_stab(char kind, const std::string &table, const std::string &strings) {
  std::string string;
  if (kind == 's') {
    if (!read_quoted_string(&string)) return;
    if (string.find('\0') != std::string::npos) {
      as_error("this string may not contain '\\0'");
      ignore_rest_of_line();
      return;
    }
    if (!want_comma(kind)) return;
  }
  int64_t type = read_absolute_expression();
  if (!want_comma(kind)) return;
  int64_t other = read_absolute_expression();
  if (!want_comma(kind)) return;
  int64_t desc = read_absolute_expression();
  if (desc < -0x8000 || desc > 0xffff)
    as_warning(".stab%c: description field '%x' too big, try a different debug format", kind,
               unsigned(desc));
  if (kind != 'd' && !want_comma(kind)) return;
  if (kind == 'd') {
    // .stabd records where the enclosing section is now.
    expression_value here;
    here.op = expr_op::symbol;
    here.add_symbol = symbol_temp_new_now();
    write_stab(string, type, other, desc, &here, table, strings);
  } else {
    write_stab(string, type, other, desc, nullptr, table, strings);
  }
  demand_empty_rest_of_line();
}

expression_value symbol_value(asm_symbol *s) {
  expression_value e;
  e.op = expr_op::symbol;
  e.add_symbol = s;
  return e;
}

expression_value difference(asm_symbol *a, asm_symbol *b) {
  expression_value e;
  e.op = expr_op::subtract;
  e.add_symbol = a;
  e.right_symbol = b;
  return e;
}

std::string new_label(const char *kind, int *counter) {
  return fake_label_prefix + kind + std::to_string(++*counter);
}

// A source-file record, unless the file is the last one given a record
// (main and included files share that memory).
void emit_file_record(int type, const std::string &file) {
  if (file == run_state().last_file_record) return;
  asm_symbol *label = symbol_find_or_make(new_label("F", &run_state().file_label_counter));
  expression_value value = symbol_value(label);
  write_stab(file, type, 0, 0, &value, ".stab", ".stabstr");
  define_label(label->name);
  run_state().last_file_record = file;
}

}  // namespace

unsigned add_stab_string(const std::string &string, const std::string &string_section) {
  section_info *saved_section = as_run().frags->now_section;
  int saved_subsection = as_run().frags->now_subsection;
  auto [it, fresh] = run_state().string_sizes.try_emplace(string_section, 0);
  section_info *s = make_section(string_section, READONLY | DEBUGGING);
  subseg_set(s, 0);
  if (fresh) {
    *frag_more(1) = 0;
    it->second = 1;
  }
  unsigned offset = 0;
  if (!string.empty()) {
    offset = unsigned(it->second);
    uint8_t *p = frag_more(string.size() + 1);
    std::memcpy(p, string.data(), string.size());
    p[string.size()] = 0;
    it->second += string.size() + 1;
  }
  subseg_set(saved_section, saved_subsection);
  return offset;
}

void s_stab_entry(int kind) { emit_stab(char(kind), ".stab", ".stabstr"); }

void s_stab_in_section(int kind) {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string table;
  if (!read_quoted_string(&table)) return;
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != ',') {
    as_error("comma missing in .xstabs");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  emit_stab(char(kind), table, table + "str");
}

void stabs_emit_main_file() {
  if (as_run().settings->stabs_extensions) {
    char buffer[4096];
    const char *cwd = getcwd(buffer, sizeof buffer);
    if (cwd != nullptr) emit_file_record(stab_main_file, map_debug_file_name(cwd) + "/");
  }
  emit_file_record(stab_main_file, current_source_location().file);
}

void stabs_emit_line() {
  source_location here = current_source_location();
  if (run_state().line_record_made && here.file == run_state().last_line_file &&
      here.line == run_state().last_line)
    return;
  run_state().line_record_made = true;
  run_state().last_line_file = here.file;
  run_state().last_line = here.line;
  emit_file_record(stab_included_file, here.file);
  asm_symbol *label = symbol_find_or_make(new_label("L", &run_state().line_label_counter));
  expression_value value = run_state().function_open
                               ? difference(label, symbol_find_or_make(run_state().function_label))
                               : symbol_value(label);
  write_stab(std::string(), stab_source_line, 0, here.line, &value, ".stab", ".stabstr");
  define_label(label->name);
}

void s_function_marker(int is_end) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (!is_end) {
    if (run_state().function_open) {
      as_error(".endfunc missing for previous .func");
      ignore_rest_of_line();
      return;
    }
    if (*line_cursor == ' ') ++line_cursor;
    std::string name = read_name();
    if (name.empty()) {
      as_error("expected symbol name");
      ignore_rest_of_line();
      return;
    }
    if (*line_cursor == ' ') ++line_cursor;
    std::string label = name;  // ELF has no leading symbol character
    if (*line_cursor == ',') {
      ++line_cursor;
      if (*line_cursor == ' ') ++line_cursor;
      label = read_name();
    }
    if (as_run().settings->debug_format == as_settings::debug_kind::stabs) {
      if (!run_state().void_type_emitted) {
        run_state().void_type_emitted = true;
        expression_value zero;
        zero.op = expr_op::constant;
        write_stab("void:t1=1", stab_local_type, 0, 0, &zero, ".stab", ".stabstr");
      }
      unsigned line = current_source_location().line;
      expression_value value = symbol_value(symbol_find_or_make(label));
      write_stab(name + ":F1", stab_function, 0, line + 1, &value, ".stab", ".stabstr");
    }
    run_state().function_open = true;
    run_state().function_name = name;
    run_state().function_label = label;
  } else {
    if (!run_state().function_open) {
      as_error("missing .func");
      ignore_rest_of_line();
      return;
    }
    if (as_run().settings->debug_format == as_settings::debug_kind::stabs) {
      asm_symbol *end = define_label(new_label("endfunc", &run_state().endfunc_label_counter));
      expression_value value = difference(end, symbol_find_or_make(run_state().function_label));
      write_stab(std::string(), stab_function, 0, 0, &value, ".stab", ".stabstr");
    }
    run_state().function_open = false;
  }
  demand_empty_rest_of_line();
}

void stabs_finish() {
  for (auto &[name, t] : run_state().tables) {
    auto it = run_state().string_sizes.find(t.string_section);
    uint64_t strings = it == run_state().string_sizes.end() ? 0 : it->second;
    uint64_t bytes = 0;
    for (auto &[number, chain] : t.section->subsections)
      for (const auto &f : chain.frags) bytes += f->bytes.size();
    uint64_t count = bytes / 12 - 1;
    uint8_t *p = t.header_frag->bytes.data() + t.header_where;
    put_number(p + 6, count, 2);
    put_number(p + 8, strings, 4);
  }
}

const pseudo_op_entry stabs_pseudo_table[] = {
    {"stabs", s_stab_entry, 's'},   {"stabn", s_stab_entry, 'n'},
    {"stabd", s_stab_entry, 'd'},   {"xstabs", s_stab_in_section, 's'},
    {"func", s_function_marker, 0}, {"endfunc", s_function_marker, 1},
    {nullptr, nullptr, 0},
};

template struct state_deleter<stabs_state>;
template owned_state<stabs_state> make_state<stabs_state>();

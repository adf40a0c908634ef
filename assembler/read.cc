// Walks the scrubbed text of one source file statement by statement and
// dispatches directives through one table merged from the target's, the
// object format's and the standard rows.
#include "assembler/read.h"

#include <cctype>
#include <cstring>
#include <unordered_map>

#include "assembler/cfi.h"
#include "assembler/config/sparc.h"
#include "assembler/conditional.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/input.h"
#include "assembler/messages.h"
#include "assembler/scrub.h"
#include "assembler/symbols.h"

namespace {

std::unordered_map<std::string, const pseudo_op_entry *> pseudo_op_hash;

struct reader_state {
  std::string text;
  std::string file;
  unsigned line = 1;
  int depth = 0;
};
reader_state *reader = nullptr;
bool end_seen = false;

// A newline takes effect when the next statement starts, so that messages
// of a directive that has already read its line end still name its line.
bool newline_pending = false;

void consume_terminator() {
  char c = *line_cursor;
  if (c == 0) return;
  ++line_cursor;
  if (c == '\n' && reader != nullptr) newline_pending = true;
}

void start_statement() {
  if (!newline_pending || reader == nullptr) return;
  newline_pending = false;
  ++reader->line;
  set_source_location(reader->file, reader->line);
}

char *find_end_of_statement(char *p) {
  bool in_string = false;
  while (*p != 0) {
    if (in_string) {
      if (*p == '\n') break;
      if (*p == '\\' && p[1] != 0 && p[1] != '\n')
        ++p;
      else if (*p == '"')
        in_string = false;
    } else {
      if (is_end_of_statement(*p)) break;
      if (*p == '"') in_string = true;
    }
    ++p;
  }
  if (in_string) as_warning("missing closing `%c'", '"');
  return p;
}

// The scrubber drops the blank in «.single :3f800000», which would make
// the directive a label; a floating directive followed by ":" and a hex
// digit keeps its meaning.
bool is_float_hex_operand(const std::string &name) {
  if (name.size() < 2 || name[0] != '.' || !std::isxdigit((unsigned char)line_cursor[1]))
    return false;
  std::string key = name.substr(1);
  for (char &c : key) c = char(std::tolower((unsigned char)c));
  auto it = pseudo_op_hash.find(key);
  return it != pseudo_op_hash.end() && it->second->handler == s_float_data;
}

void add_table(const pseudo_op_entry *table) {
  for (const pseudo_op_entry *e = table; e->name != nullptr; ++e)
    pseudo_op_hash.emplace(e->name, e);
}

void statement(std::string name) {
  if (name[0] == '.') {
    std::string key = name.substr(1);
    for (char &c : key) c = char(std::tolower((unsigned char)c));
    auto it = pseudo_op_hash.find(key);
    if (it == pseudo_op_hash.end()) {
      std::string lower = name;
      for (char &c : lower) c = char(std::tolower((unsigned char)c));
      as_error("unknown pseudo-op: `%s'", lower.c_str());
      ignore_rest_of_line();
      return;
    }
    if (*line_cursor == ' ' || *line_cursor == '\t') ++line_cursor;
    it->second->handler(it->second->argument);
    return;
  }
  // An instruction: the whole statement goes to the target.
  char *end = find_end_of_statement(line_cursor);
  std::string text = name + std::string(line_cursor, end);
  line_cursor = end;
  md_assemble(text);
  consume_terminator();
}

void parse_text() {
  while (*line_cursor != 0 && !end_seen) {
    start_statement();
    char c = *line_cursor;
    while (c == ' ' || c == '\t' || c == '\f') c = *++line_cursor;
    // Inside a false conditional only the conditional directives run.
    if (c != '#' && !is_end_of_statement(c) && input_is_skipped(line_cursor + 1, c)) {
      ignore_rest_of_line();
      continue;
    }
    if (is_name_begin(c) || c == '"') {
      std::string name = read_name();
      if (*line_cursor == ':' && !is_float_hex_operand(name)) {
        define_label(name);
        ++line_cursor;
        if (*line_cursor == ' ') ++line_cursor;
        continue;
      }
      char *p = line_cursor;
      if (*p == ' ' || *p == '\t') ++p;
      if (*p == '=') {
        int mode = p[1] == '=' ? -1 : 0;
        line_cursor = p + (mode == -1 ? 2 : 1);
        assign_symbol(name, mode);
        demand_empty_rest_of_line();
        continue;
      }
      statement(name);
      continue;
    }
    if (is_end_of_statement(c)) {
      consume_terminator();
      continue;
    }
    if (c >= '0' && c <= '9') {
      char *start = line_cursor;
      long n = 0;
      while (*line_cursor >= '0' && *line_cursor <= '9' && n < 100000000)
        n = n * 10 + (*line_cursor++ - '0');
      if (*line_cursor == ':') {
        ++line_cursor;
        fb_label_define(n);
        if (*line_cursor == ' ') ++line_cursor;
        continue;
      }
      line_cursor = start;
    }
    if (c == '#') {
      ignore_rest_of_line();
      continue;
    }
    demand_empty_rest_of_line();
  }
}

}  // namespace

int input_nesting_depth() { return reader == nullptr ? 0 : reader->depth; }

void init_statement_reader() {
  add_table(sparc_pseudo_table);
  add_table(elf_pseudo_table);
  add_table(standard_pseudo_table);
  add_table(cfi_pseudo_table);
}

void demand_empty_rest_of_line() {
  if (*line_cursor == ' ') ++line_cursor;
  if (is_end_of_statement(*line_cursor)) {
    consume_terminator();
    return;
  }
  unsigned char c = (unsigned char)*line_cursor;
  if (std::isprint(c))
    as_error("junk at end of line, first unrecognized character is `%c'", c);
  else
    as_error("junk at end of line, first unrecognized character valued 0x%x", c);
  ignore_rest_of_line();
}

void ignore_rest_of_line() {
  line_cursor = find_end_of_statement(line_cursor);
  consume_terminator();
}

void s_skip_statement(int) { ignore_rest_of_line(); }

int64_t read_absolute_expression() {
  expression_value e;
  expr(0, &e);
  if (e.op == expr_op::constant) return e.add_number;
  if (e.op != expr_op::absent) as_error("bad or irreducible absolute expression");
  return 0;
}

bool read_quoted_string(std::string *out) {
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != '"') {
    as_error("missing string");
    ignore_rest_of_line();
    return false;
  }
  ++line_cursor;
  out->clear();
  while (*line_cursor != '"' && *line_cursor != 0 && *line_cursor != '\n') {
    char c = *line_cursor++;
    if (c != '\\') {
      out->push_back(c);
      continue;
    }
    c = *line_cursor++;
    switch (c) {
      case 'b':
        out->push_back('\b');
        break;
      case 'f':
        out->push_back('\f');
        break;
      case 'n':
        out->push_back('\n');
        break;
      case 'r':
        out->push_back('\r');
        break;
      case 't':
        out->push_back('\t');
        break;
      case 'x':
      case 'X': {
        unsigned v = 0;
        while (std::isxdigit((unsigned char)*line_cursor)) {
          char d = *line_cursor++;
          v = v * 16 + unsigned(std::isdigit((unsigned char)d) ? d - '0' : (d | 0x20) - 'a' + 10);
        }
        out->push_back(char(v));
        break;
      }
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7': {
        unsigned v = unsigned(c - '0');
        for (int i = 0; i < 2 && *line_cursor >= '0' && *line_cursor <= '7'; ++i)
          v = v * 8 + unsigned(*line_cursor++ - '0');
        out->push_back(char(v));
        break;
      }
      case 0:
        --line_cursor;
        break;
      default:
        out->push_back(c);
        break;
    }
  }
  if (*line_cursor == '"')
    ++line_cursor;
  else
    as_warning("missing closing `%c'", '"');
  return true;
}

void assemble_source_file(const std::string &name) {
  reader_state state;
  state.file = input_display_name(name);
  state.depth = reader == nullptr ? 0 : reader->depth + 1;
  std::string raw;
  set_source_location(state.file, 0);
  if (!read_source_file(name, &raw, true)) return;
  input_started = true;
  state.text = scrub_text(raw);
  reader_state *outer = reader;
  char *outer_cursor = line_cursor;
  bool outer_pending = newline_pending;
  newline_pending = false;
  reader = &state;
  line_cursor = state.text.data();
  set_source_location(state.file, state.line);
  end_seen = false;
  parse_text();
  end_seen = false;
  newline_pending = outer_pending;
  reader = outer;
  line_cursor = outer_cursor;
  if (reader != nullptr) set_source_location(reader->file, reader->line);
}

void s_include_source(int) {
  std::string name;
  if (!read_quoted_string(&name)) return;
  demand_empty_rest_of_line();
  if (reader != nullptr && reader->depth + 1 >= max_include_depth) {
    as_error("too many nested .include files (limit %d)", max_include_depth);
    return;
  }
  std::string path = name;
  for (const std::string &dir : settings.include_path) {
    std::string candidate = dir + "/" + name;
    if (FILE *f = std::fopen(candidate.c_str(), "rb")) {
      std::fclose(f);
      path = candidate;
      break;
    }
  }
  // The text after .include is already consumed; the line count resumes.
  unsigned line = reader->line;
  std::string file = reader->file;
  assemble_source_file(path);
  reader->line = line;
  set_source_location(file, line);
}

void s_end_of_source(int) {
  ignore_rest_of_line();
  end_seen = true;
}

void s_linefile(int) {
  int64_t line = read_absolute_expression();
  if (*line_cursor == ' ') ++line_cursor;
  std::string file;
  if (*line_cursor == '"') read_quoted_string(&file);
  ignore_rest_of_line();
  if (reader != nullptr) {
    // The line after this statement gets the given number.
    reader->line = unsigned(line > 0 ? line - 1 : 0);
    if (!file.empty()) reader->file = file;
    set_source_location(reader->file, reader->line);
  }
}

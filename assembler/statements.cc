// Walks the scrubbed text of one source file statement by statement and
// dispatches directives through one table merged from the target's, the
// object format's and the standard rows.  Macro expansions and repeat
// bodies are read the same way, as text pushed in front of the input.
#include "assembler/statements.h"

#include <cctype>
#include <cstring>

#include "assembler/assembly.h"
#include "assembler/cfi.h"
#include "assembler/conditional.h"
#include "assembler/config/sparc.h"
#include "assembler/depend.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/hash.h"
#include "assembler/input.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/scrub.h"
#include "assembler/stabs.h"
#include "assembler/symbols.h"

namespace {

statement_reader_state &run_state() { return *as_run().reader; }

const pseudo_op_entry *find_pseudo_op(const std::string &key) {
  return static_cast<const pseudo_op_entry *>(hash_get(run_state().pseudo_op_hash.get(), key));
}

void start_statement() {
  reader_state *&reader = run_state().reader;
  // The first statement of a file starts its line 1 (line 0 is the
  // listing's mark for the file before any text).
  if (reader != nullptr && reader->physical_line == 0 && reader->counts_lines)
    reader->physical_line = 1;
  if (!run_state().newline_pending || reader == nullptr) return;
  run_state().newline_pending = false;
  ++reader->line;
  ++reader->physical_line;
  set_source_location(reader->file, reader->line);
}

// Each new line goes to the listing; inside an expansion, with the "m"
// option, as its expanded text marked with one ">" per nesting level.
void list_line() {
  reader_state *&reader = run_state().reader;
  char *&line_cursor = run_state().line_cursor;
  if (as_run().listing->flags == 0) return;
  if (reader != nullptr && !reader->counts_lines &&
      (as_run().listing->flags & listing_bit_macros) != 0) {
    if (line_cursor != reader->text.data() && line_cursor[-1] != '\n') return;
    const char *end = std::strchr(line_cursor, '\n');
    std::string text(size_t(macro_nesting_level()), '>');
    text += ' ';
    const char *start = line_cursor;
    text.append(start, end != nullptr ? end : start + std::strlen(start));
    listing_add_line(text.c_str());
    return;
  }
  listing_add_line(nullptr);
}

// The scrubber drops the blank in «.single :3f800000», which would make
// the directive a label; a floating directive followed by ":" and a hex
// digit keeps its meaning.
bool is_float_hex_operand(const std::string &name) {
  if (name.size() < 2 || name[0] != '.' ||
      !std::isxdigit((unsigned char)run_state().line_cursor[1]))
    return false;
  std::string key = name.substr(1);
  for (char &c : key) c = char(std::tolower((unsigned char)c));
  const pseudo_op_entry *e = find_pseudo_op(key);
  return e != nullptr && e->handler == s_float_data;
}

// A statement whose first word names a macro is replaced by the macro's
// expansion, read before the statement's terminator at END.
bool expand_macro_statement(const std::string &name, char *end) {
  char *&line_cursor = run_state().line_cursor;
  if (!any_macro_defined() || find_macro(name) == nullptr) return false;
  std::string statement = name + std::string(line_cursor, end);
  std::string expansion, error;
  if (!find_macro_invocation(statement, &expansion, &error)) return false;
  if (!error.empty()) as_error("%s", error.c_str());
  line_cursor = end;
  push_input_text(expansion, true, 1);
  consume_terminator();
  return true;
}

// MRI mode: data after an odd number of bytes starts on an even address,
// and so does the line's label.  Byte data, conditionals, global
// declarations and ignored statements leave the alignment pending.
bool keeps_mri_alignment_pending(const pseudo_op_entry *e) {
  if ((e->handler == s_integer_data || e->handler == s_reserve_space) && e->argument == 1)
    return true;
  return e->handler == s_if || e->handler == s_if_defined || e->handler == s_if_text_equal ||
         e->handler == s_if_strings_equal || e->handler == s_else_branch ||
         e->handler == s_end_conditional || e->handler == s_global_symbols ||
         e->handler == s_skip_statement;
}

void do_pending_mri_alignment(unsigned power) {
  if (!as_run().settings->mri_mode || !run_state().mri_alignment_pending) return;
  run_state().mri_alignment_pending = false;
  align_current_section(power, nullptr, 0, 0);
  if (run_state().statement_label != nullptr) symbol_set_at_now(run_state().statement_label);
}

void add_table(const pseudo_op_entry *table) {
  for (const pseudo_op_entry *e = table; e->name != nullptr; ++e)
    hash_add(run_state().pseudo_op_hash.get(), e->name, const_cast<pseudo_op_entry *>(e));
}

void statement(std::string name) {
  char *&line_cursor = run_state().line_cursor;
  if (name[0] == '.') {
    std::string key = name.substr(1);
    for (char &c : key) c = char(std::tolower((unsigned char)c));
    const pseudo_op_entry *entry = find_pseudo_op(key);
    if (entry == nullptr) {
      char *end = find_end_of_statement(line_cursor);
      if (expand_macro_statement(name, end)) return;
      std::string lower = name;
      for (char &c : lower) c = char(std::tolower((unsigned char)c));
      as_error("unknown pseudo-op: `%s'", lower.c_str());
      line_cursor = end;
      consume_terminator();
      return;
    }
    if (!keeps_mri_alignment_pending(entry)) do_pending_mri_alignment(1);
    if (*line_cursor == ' ' || *line_cursor == '\t') ++line_cursor;
    entry->handler(entry->argument);
    return;
  }
  // An instruction: the whole statement goes to the target, its mnemonic
  // folded to lower case («NOP» is «nop»).
  if (as_run().settings->debug_format == as_settings::debug_kind::stabs) stabs_emit_line();
  char *end = find_end_of_statement(line_cursor);
  if (expand_macro_statement(name, end)) return;
  for (char &c : name) c = char(std::tolower((unsigned char)c));
  std::string text = name + std::string(line_cursor, end);
  line_cursor = end;
  do_pending_mri_alignment(2);
  md_assemble(text);
  consume_terminator();
}

void parse_text() {
  char *&line_cursor = run_state().line_cursor;
  const bool &end_seen = run_state().end_seen;
  while (*line_cursor != 0 && !end_seen) {
    start_statement();
    list_line();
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
        run_state().statement_label = define_label(name);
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
      if (*line_cursor == '$' && line_cursor[1] == ':') {
        line_cursor += 2;
        if (dollar_label_defined(n)) as_fatal_error("label \"%d$\" redefined", int(n));
        record_dollar_label(n);
        define_label(dollar_label_name(n, false));
        if (*line_cursor == ' ') ++line_cursor;
        continue;
      }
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

bool is_pseudo_op(const std::string &name) {
  std::string key = name;
  for (char &c : key) c = char(std::tolower((unsigned char)c));
  return find_pseudo_op(key) != nullptr;
}

void push_input_text(const std::string &text, bool is_expansion, int64_t repeat) {
  reader_state *&reader = run_state().reader;
  char *&line_cursor = run_state().line_cursor;
  if (run_state().pushed_depth > macro_nesting_limit) as_fatal_error("macros nested too deeply");
  std::string scrubbed = scrub_text(text);
  if (scrubbed.empty() || repeat <= 0) return;
  reader_state state;
  state.file = reader != nullptr ? reader->file : std::string();
  state.line = reader != nullptr ? reader->line : 0;
  state.physical_file = reader != nullptr ? reader->physical_file : std::string();
  state.physical_line = reader != nullptr ? reader->physical_line : 0;
  state.depth = input_nesting_depth() + 1;
  state.counts_lines = false;
  reader_state *outer = reader;
  char *outer_cursor = line_cursor;
  bool outer_pending = run_state().newline_pending;
  asm_symbol *outer_label = run_state().statement_label;
  ++run_state().pushed_depth;
  reader = &state;
  run_state().newline_pending = false;
  // Each copy is read from a fresh buffer: a million-fold .rept costs the
  // body once, not a million copies at a time.
  for (int64_t i = 0; i < repeat && !state.exit_requested && !run_state().end_seen; ++i) {
    state.text = scrubbed;
    line_cursor = state.text.data();
    set_source_location(state.file, state.line);
    parse_text();
  }
  if (is_expansion) check_open_conditionals(state.depth);
  --run_state().pushed_depth;
  reader = outer;
  line_cursor = outer_cursor;
  run_state().newline_pending = outer_pending;
  run_state().statement_label = outer_label;
  if (reader != nullptr) set_source_location(reader->file, reader->line);
}

void exit_current_expansion() {
  reader_state *&reader = run_state().reader;
  if (reader == nullptr || reader->counts_lines) return;
  reader->exit_requested = true;
  run_state().line_cursor = reader->text.data() + reader->text.size();
}

char read_statement_line(std::string *out) {
  char *&line_cursor = run_state().line_cursor;
  if (*line_cursor == 0) return 0;
  start_statement();
  char *end = find_end_of_statement(line_cursor);
  out->append(line_cursor, end);
  line_cursor = end;
  char terminator = *end;
  if (terminator == 0) {
    out->push_back('\n');
    return '\n';
  }
  out->push_back(terminator);
  consume_terminator();
  return terminator;
}

void apply_linefile_operands(const std::string &operands) {
  char *&line_cursor = run_state().line_cursor;
  std::string copy = operands;
  char *saved = line_cursor;
  bool pending = run_state().newline_pending;
  line_cursor = copy.data();
  s_linefile(0);
  line_cursor = saved;
  run_state().newline_pending = pending;
}

void print_reader_statistics(FILE *stream) {
  if (run_state().pseudo_op_hash)
    hash_print_statistics(stream, "pseudo-op table", run_state().pseudo_op_hash.get());
}

void init_statement_reader() {
  run_state().question_names = as_run().settings->mri_mode;
  run_state().pseudo_op_hash = hash_make();
  add_table(sparc_pseudo_table);
  add_table(elf_pseudo_table);
  add_table(standard_pseudo_table);
  add_table(macro_pseudo_table);
  add_table(stabs_pseudo_table);
  add_table(listing_pseudo_table);
  add_table(cfi_pseudo_table);
}

void assemble_source_file(const std::string &name) {
  reader_state *&reader = run_state().reader;
  char *&line_cursor = run_state().line_cursor;
  reader_state state;
  state.file = input_display_name(name);
  state.depth = reader == nullptr ? 0 : reader->depth + 1;
  std::string raw;
  add_dependency(name);
  // A file that cannot be read is reported where it was asked for: the
  // .include statement, or after the previous command-line file.
  if (!read_source_file(name, &raw, true)) return;
  as_run().input->input_started = true;
  set_source_location(state.file, 0);
  state.text = scrub_text(raw);
  // Only the scrubbed text is read from here on.
  std::string().swap(raw);
  reader_state *outer = reader;
  char *outer_cursor = line_cursor;
  bool outer_pending = run_state().newline_pending;
  run_state().newline_pending = false;
  state.physical_file = state.file;
  bool top_level = outer == nullptr;
  reader = &state;
  line_cursor = state.text.data();
  set_source_location(state.file, state.line);
  // The file's first listing record stands for line 0, before any text.
  if (top_level) listing_set_file(state.file);
  state.physical_line = 0;
  listing_add_line(nullptr);
  if (top_level && as_run().settings->debug_format == as_settings::debug_kind::stabs)
    stabs_emit_main_file();
  run_state().end_seen = false;
  parse_text();
  listing_add_line(nullptr);
  run_state().end_seen = false;
  run_state().newline_pending = outer_pending;
  reader = outer;
  line_cursor = outer_cursor;
  if (reader != nullptr)
    set_source_location(reader->file, reader->line);
  else
    set_source_location(state.file, 0);
}

void s_include_source(int) {
  reader_state *&reader = run_state().reader;
  std::string name;
  if (!read_quoted_string(&name)) return;
  demand_empty_rest_of_line();
  if (reader != nullptr && reader->depth + 1 >= max_include_depth) {
    as_error("too many nested .include files (limit %d)", max_include_depth);
    return;
  }
  std::string path = name;
  // An absolute name is not searched for: "dir" + "/" + "/x.s" would name
  // dir/x.s instead.
  for (const std::string &dir : as_run().settings->include_path) {
    if (!name.empty() && name[0] == '/') break;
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
  char *&line_cursor = run_state().line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  if (as_run().settings->mri_mode && !is_end_of_statement(*line_cursor))
    as_warning("start address not supported");
  ignore_rest_of_line();
  run_state().end_seen = true;
}

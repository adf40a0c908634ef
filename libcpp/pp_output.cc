// The preprocessed-output writer: a blank goes between two lexemes when the
// source had one or when they would lex as one otherwise; logical lines are
// kept apart and indented to their first lexeme's column.
#include "libcpp/pp_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "libmoru/signal_cleanup.h"
#include "libmoru/written_file.h"
#include "libdiag/diagnostic.h"

namespace {

// The hooks get only PFILE, so the writer's state travels as its client data, which
// pp_output_install stores before it sets them.
pp_output *output_of(cpp_preprocessor *pfile) {
  return static_cast<pp_output *>(cpp_client_data(pfile));
}

// Moves src_line to LINE even when no marker is written (markers off, or discarding):
// maybe_print_line measures its gaps from src_line, so the count has to follow the source in every
// mode.
void print_marker(pp_output *o, unsigned line, const char *file, const char *flags) {
  if (o->printed) {
    putc('\n', o->out);
    o->printed = false;
  }
  o->src_line = line;
  if (!o->options.line_markers || o->discarding) return;
  fprintf(o->out, "# %u \"", line);
  // The name is written as a string literal, so a backslash or quote gets a backslash before it:
  // a"b goes out as a\"b.
  for (const char *p = file; *p; p++) {
    if (*p == '\\' || *p == '"') putc('\\', o->out);
    putc(*p, o->out);
  }
  fprintf(o->out, "\"%s\n", flags);
}

void maybe_print_line(pp_output *o, source_loc location) {
  line_maps *table = cpp_line_table(o->pfile);
  unsigned line = location_source_line(table, location);
  if (o->printed) {
    if (!o->discarding) putc('\n', o->out);
    o->src_line++;
    o->printed = false;
  }
  if (line == 0) return;
  // The sum is made in 64 bits because src_line + 8 could wrap in unsigned. Without line markers
  // the other branch is taken for every line: print_marker then only updates src_line, and gaps in
  // the source leave no empty lines.
  if (o->options.line_markers && line >= o->src_line &&
      uint64_t(line) < uint64_t(o->src_line) + 8) {
    while (line > o->src_line) {
      if (!o->discarding) putc('\n', o->out);
      o->src_line++;
    }
  } else {
    const char *file = location_source_file(table, location);
    print_marker(o, line, file ? file : "", "");
  }
}

// Line changes reported with PARSING_ARGS set are ignored, which keeps a macro call spread over
// several lines on one output line. Otherwise the paste state is cleared, since lexemes on
// different lines cannot run together.
void on_line_change(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, int parsing_args) {
  pp_output *o = output_of(pfile);
  if (lexeme->kind == CPP_EOF || parsing_args) return;
  maybe_print_line(o, lexeme->location);
  o->prev = nullptr;
  o->source = nullptr;
  o->avoid_paste = false;
  // Indent to the lexeme's column (its own blank flag adds one more), once
  // the line turns out to print something: a line that only ran a pragma
  // leaves nothing.
  o->pending_indent = 0;
  // With columns counted from 1, a lexeme in column 5 owes 3 blanks, and its own blank makes 4.
  // Column 1 gives -1, which the loop in pp_output_scan treats as none. A macro map leaves the
  // indent at 0.
  const line_map *map = line_maps_lookup(cpp_line_table(pfile), lexeme->location);
  if (map && !map_is_macro(map))
    o->pending_indent = line_maps_expand(cpp_line_table(pfile), map, lexeme->location).column - 2;
}

// Flag 1 marks entry from an including file, 2 a return and 3 a system header, so a system header
// just entered gets " 1 3". A file entered with no includer has neither 1 nor 2.
void on_file_change(cpp_preprocessor *pfile, const line_map *map) {
  pp_output *o = output_of(pfile);
  if (map == nullptr) return;
  const char *flags = "";
  if (map->reason == LC_ENTER && map->included_from >= 0)
    flags = map->sysp ? " 1 3" : " 1";
  else if (map->reason == LC_LEAVE)
    flags = map->sysp ? " 2 3" : " 2";
  else if (map->sysp)
    flags = " 3";
  print_marker(o, map->first_line, map->file ? map->file : "", flags);
  o->prev = nullptr;
}

void on_unknown_pragma(cpp_preprocessor *pfile, source_loc location) {
  pp_output *o = output_of(pfile);
  maybe_print_line(o, location);
  if (o->discarding) {
    while (cpp_next_token(pfile)->kind != CPP_EOF) {
    }
    return;
  }
  o->pending_indent = 0;
  fputs("#pragma ", o->out);
  cpp_print_rest_of_line(pfile, o->out);
  // cpp_print_rest_of_line has already written the newline, so the line is counted here and
  // printed is cleared; otherwise maybe_print_line would end it a second time.
  o->src_line++;
  o->printed = false;
  o->prev = nullptr;
}

// Counts each diagnostic before looking at the quiet option, so the count holds whether or not the
// message is shown. A level without a case of its own is reported as fatal.
bool on_diagnostic(cpp_preprocessor *pfile, int level, int reason, source_loc location,
                   unsigned column, const char *format, va_list *args) {
  pp_output *o = output_of(pfile);
  o->diagnostics++;
  if (o->options.quiet_diagnostics) return true;
  // Text already printed is pushed out first, so it comes before the message when both go to the
  // same terminal or file.
  if (o->printed) {
    fflush(o->out);
  }
  diag_kind kind;
  switch (level) {
    case LEVEL_WARNING:
    case LEVEL_SYSTEM_WARNING:
      kind = DIAG_WARNING;
      break;
    case LEVEL_PEDANTIC:
      kind = DIAG_PEDWARN;
      break;
    case LEVEL_ERROR:
      kind = DIAG_ERROR;
      break;
    case LEVEL_INTERNAL:
      kind = DIAG_ICE;
      break;
    case LEVEL_NOTE:
      kind = DIAG_NOTE;
      break;
    default:
      kind = DIAG_FATAL;
      break;
  }
  if (global_diag_context.printer == nullptr) init_diagnostic_context(&global_diag_context, 0);
  diag_info info;
  diag_set_info(&info, format, args, location, kind);
  info.override_column = column;
  (void)reason;
  return diag_report(&global_diag_context, &info);
}

}  // namespace

// OUTPUT has to live as long as the hooks can run, because they reach it through the client data.
// A caller that wants its own diagnostic hook sets it after this call, which would otherwise
// replace it.
void pp_output_install(pp_output *output) {
  cpp_set_client_data(output->pfile, output);
  cpp_hooks *hooks = cpp_hooks_of(output->pfile);
  hooks->line_change = on_line_change;
  hooks->file_change = on_file_change;
  hooks->unknown_pragma = on_unknown_pragma;
  hooks->diagnostic = on_diagnostic;
}

namespace {

// Traditional mode: the library hands over whole output lines.
void scan_traditional(pp_output *o) {
  while (_cpp_read_logical_line(o->pfile)) {
    size_t length;
    source_loc first;
    const unsigned char *text = cpp_traditional_line(o->pfile, &length, &first);
    maybe_print_line(o, first);
    if (!o->discarding) fwrite(text, 1, length, o->out);
    o->printed = true;
  }
}

}  // namespace

void pp_output_scan(pp_output *o) {
  if (cpp_settings_of(o->pfile)->traditional) {
    scan_traditional(o);
    return;
  }
  for (;;) {
    source_loc location;
    const cpp_lexeme *lexeme = cpp_next_token_located(o->pfile, &location);
    // The counter lives in the output and also counts padding and the end lexeme. With a limit of
    // 3, the fourth lexeme is read but not printed.
    if (o->options.max_lexemes && ++o->lexemes > o->options.max_lexemes) break;
    // Padding prints nothing but shows that the neighbours may not have been adjacent in the
    // source. source remembers whose blank flag decides; if it is still null at the next real
    // lexeme, that lexeme's own flag is used.
    if (lexeme->kind == CPP_PADDING) {
      o->avoid_paste = true;
      if (o->source == nullptr ||
          (!(o->source->flags & LEX_AFTER_SPACE) && lexeme->val.source == nullptr))
        o->source = lexeme->val.source;
      continue;
    }
    if (lexeme->kind == CPP_EOF) break;
    bool blank = false;
    // A '-' followed after padding by another '-' gets a blank, as "--" would lex as one operator.
    // A '#' that comes first on its line after padding gets one too, which keeps it out of column
    // 1.
    if (o->avoid_paste) {
      if (o->source == nullptr) o->source = lexeme;
      blank = (o->source->flags & LEX_AFTER_SPACE) ||
              (o->prev && cpp_needs_separator(o->pfile, o->prev, lexeme)) ||
              (o->prev == nullptr && lexeme->kind == CPP_HASH);
    } else {
      blank = (lexeme->flags & LEX_AFTER_SPACE) != 0;
    }
    o->avoid_paste = false;
    o->source = nullptr;
    o->prev = lexeme;
    if (!o->discarding) {
      for (; o->pending_indent > 0; o->pending_indent--) putc(' ', o->out);
      if (blank) putc(' ', o->out);
      cpp_print_lexeme(lexeme, o->out);
    }
    // Set even when discarding, so that maybe_print_line still advances src_line past the line.
    o->printed = true;
  }
}

// The scan still runs in full, so directives and macro definitions take effect and diagnostics are
// reported; only the text is dropped.
void pp_output_discard(pp_output *o) {
  o->discarding = true;
  pp_output_scan(o);
}

void pp_output_finish(pp_output *o) {
  if (o->printed && !o->discarding) putc('\n', o->out);
  o->printed = false;
}

namespace {

// Temporaries not yet renamed: a fatal error ends the process through
// exit(), past every destructor, so they are removed at exit too; an
// ending signal removes them through the shared list.
std::vector<std::string> &pending_temporaries() {
  static std::vector<std::string> names;
  return names;
}

void remove_pending_temporaries() {
  for (const std::string &name : pending_temporaries()) remove_pending_path(name.c_str());
}

void forget_temporary(const std::string &name) {
  std::vector<std::string> &names = pending_temporaries();
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  forget_pending_path(name.c_str());
}

}  // namespace

// A non-empty written_ that differs from name_ is a temporary that was never renamed, including
// after a failed commit. The comparison keeps a device written in place from being unlinked.
pp_output_file::~pp_output_file() {
  if (stream_ != nullptr) std::fclose(stream_);
  if (!written_.empty() && written_ != name_) {
    unlink(written_.c_str());
    forget_temporary(written_);
  }
}

FILE *pp_output_file::open(const char *name) {
  name_ = name;
  if (written_in_place(name)) {
    written_ = name_;
    stream_ = std::fopen(name, "w");
    return stream_;
  }
  size_t slash = name_.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : name_.substr(0, slash + 1);
  written_ = dir + ".ppXXXXXX";
  // Calling this before atexit matters: static objects and exit handlers are undone in reverse
  // order, so the list still exists when remove_pending_temporaries runs.
  std::vector<std::string> &pending = pending_temporaries();
  static const bool registered = std::atexit(remove_pending_temporaries) == 0;
  static_cast<void>(registered);
  // The template is filled in within written_ itself, so the name is recorded only afterwards. It
  // sits in the target's directory ("out/a.i" gives "out/.ppXXXXXX") because rename cannot cross
  // file systems.
  int fd = make_pending_temporary(written_.data());
  if (fd < 0) {
    written_.clear();
    return nullptr;
  }
  pending.push_back(written_);
  // The rights a plain create gives, not the temporary's private ones.
  mode_t mask = umask(0);
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives the
  // file mode 0644.
  umask(mask);
  (void)fchmod(fd, 0666 & ~mask);
  stream_ = fdopen(fd, "w");
  if (stream_ == nullptr) close(fd);
  return stream_;
}

bool pp_output_file::commit(cpp_preprocessor *pfile) {
  // fclose writes out the last buffered bytes, so its result also tells of a late write error.
  // stream_ is cleared on failure too, or the destructor would close it again.
  bool ok = stream_ != nullptr && std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!ok) return false;
  if (written_ == name_) return true;
  // Checked before the rename, which would replace the input file with the output.
  if (const char *input = cpp_file_read_as(pfile, name_.c_str())) {
    cpp_report_at(pfile, LEVEL_ERROR, 0, 0, "input file '%s' is the same as output file '%s'",
                  input, name_.c_str());
    return false;
  }
  if (std::rename(written_.c_str(), name_.c_str()) != 0) return false;
  forget_temporary(written_);
  written_.clear();
  return true;
}

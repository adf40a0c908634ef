// The line location parser (FILE:LINE, FUNCTION, FUNCTION:LABEL, offsets and
// "$" variables, interleaved with the symbol search), the conversion of what
// it found into code positions, and the decoding entry points with the menu.
#include "zek/breakpoint/line_location.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zek/arch/blockframe.h"
#include "zek/support/installed_interface.h"
#include "zek/value/frame_print.h"
#include "zek/breakpoint/line_location_parser.h"
#include "zek/breakpoint/probe.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/ifunc.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_listing.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Turns location text, or parts already split, into code positions. The parser looks names up
// while it reads tokens, since what a name turns out to be decides how the rest is read, and
// gathers its finds in a linespec_record. linespec_to_locations converts that record, trying
// labels, then functions, then lines. With a canonical result wanted, each position gets a
// canonical name at the same index, and later steps rely on that pairing. decode_line_full groups
// the positions for its caller and may ask the user to choose, while decode_location_lines returns
// them as they are.
static const char zek_source_file[] = "zek/linespec";

// The modes are compared with strcmp, so a caller may pass any string with the same text.
const char multiple_symbols_all[] = "all";
const char multiple_symbols_ask[] = "ask";
const char multiple_symbols_cancel[] = "cancel";

namespace {

// Copies the closing NUL as well, because the result is read as a C string.
std::unique_ptr<char[]> copy_text(const std::string &text) {
  auto out = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(out.get(), text.c_str(), text.size() + 1);
  return out;
}

// The pointer is borrowed from TEXT and ends with it or with its next change.
const char *text_or_null(const std::optional<std::string> &text) {
  return text ? text->c_str() : nullptr;
}

// Restores the current program space when a decode ends.
class scoped_program_space {
 public:
  // Conversion switches the current program space from symbol to symbol and may end in an
  // exception; the destructor puts the old one back either way.
  scoped_program_space() : m_saved(current_program_space()) {}
  ~scoped_program_space() { set_current_program_space(m_saved); }
  scoped_program_space(const scoped_program_space &) = delete;
  scoped_program_space &operator=(const scoped_program_space &) = delete;

 private:
  program_space *m_saved;
};

bool any_symbols_in_current_program_space() {
  for (objfile *of : current_program_space()->objfiles)
    if (objfile_has_any_symbols(of)) return true;
  return any_objfile_has_full_symbols() || any_objfile_has_partial_symbols() ||
         any_objfile_has_minimal_symbols();
}

}  // namespace

// When no symbols are loaded at all, that is reported instead of the name, since no name could
// have been found. FUNCTION and FILENAME may both be null. The error code lets callers tell a
// missing symbol from a syntax error.
[[noreturn]] void report_function_not_found(const char *function, const char *filename) {
  if (function && !any_symbols_in_current_program_space())
    raise_error_with_code(ERRCODE_NOT_FOUND,
                          "No symbol table is loaded.  Use the \"file\" command.");
  if (!function) {
    if (!any_symbols_in_current_program_space())
      raise_error_with_code(ERRCODE_NOT_FOUND,
                            "No symbol table is loaded.  Use the \"file\" command.");
    function = "";
  }
  // A "$" name could have been a variable or a function, so the message speaks of both.
  if (function[0] == '$') {
    if (filename)
      raise_error_with_code(ERRCODE_NOT_FOUND,
                            "Undefined convenience variable or function \"%s\" not defined in "
                            "\"%s\".",
                            function, filename);
    raise_error_with_code(ERRCODE_NOT_FOUND,
                          "Undefined convenience variable or function \"%s\" not defined.",
                          function);
  }
  if (filename)
    raise_error_with_code(ERRCODE_NOT_FOUND, "Function \"%s\" not defined in \"%s\".", function,
                          filename);
  raise_error_with_code(ERRCODE_NOT_FOUND, "Function \"%s\" not defined.", function);
}

// A null FUNCTION means that the label was sought in the current function.
[[noreturn]] void report_undefined_label(const char *function, const char *label) {
  if (function)
    raise_error_with_code(ERRCODE_NOT_FOUND, "No label \"%s\" defined in function \"%s\".", label,
                          function);
  raise_error_with_code(ERRCODE_NOT_FOUND, "No label \"%s\" defined in current function.", label);
}

linespec_parser::linespec_parser(int flags, const language_defn *language,
                                 program_space *search_pspace, symtab *default_symtab,
                                 int default_line, linespec_result *canonical) {
  state.language = language;
  // Two program spaces are kept: the one current now, to which a line without a file goes back,
  // and search_pspace, which is handed to the file lookups.
  state.pspace = current_program_space();
  state.search_pspace = search_pspace;
  state.default_symtab = default_symtab;
  state.default_line = default_line;
  // funfirstline asks for positions past a function's prologue; list_mode asks for source lines
  // and leaves their pc unset.
  state.funfirstline = (flags & DECODE_LINE_FUNFIRSTLINE) != 0;
  state.list_mode = (flags & DECODE_LINE_LIST_MODE) != 0;
  state.canonical = canonical;
}

// ---------------------------------------------------------------------------
// Parsing.

namespace {

// After a number: keyword completion past a blank, else nothing.
void set_completion_after_number(linespec_parser *parser) {
  // For "10 if" the completion word starts at "if" and keywords are offered. For "10" with the
  // cursor right behind it nothing is offered, as the number may still grow.
  const char *stream = parser->lexer.stream;
  if (is_location_space(*stream)) {
    while (is_location_space(*stream)) ++stream;
    parser->completion_word = stream;
    parser->complete_what = LINESPEC_COMPLETE_KEYWORD;
  } else {
    parser->completion_word = stream;
    parser->complete_what = LINESPEC_COMPLETE_NOTHING;
  }
}

// Reads what may follow an optional file: LINE, FUNCTION, a lone LABEL, a "$" variable,
// FUNCTION:LINE, FUNCTION:LABEL or FUNCTION:LABEL:LINE. While completing, names are recorded
// without the symbol search. Otherwise a name nobody knows comes back with only function_name set,
// and parse_linespec_text turns that into the error.
void parse_linespec_function_part(linespec_parser *parser) {
  linespec_record &ls = parser->result;
  linespec_token token = linespec_lexer_lex_token(parser);
  if (token.type == LSTOKEN_KEYWORD || token.type == LSTOKEN_EOI) report_unexpected_token(parser);
  if (token.type == LSTOKEN_NUMBER) {
    set_completion_after_number(parser);
    ls.explicit_loc.line = parse_line_offset_text(linespec_token_text(token).c_str());
    token = linespec_lexer_consume_token(parser);
    if (token.type == LSTOKEN_COMMA) {
      parser->complete_what = LINESPEC_COMPLETE_NOTHING;
      return;
    }
    if (token.type == LSTOKEN_EOI || token.type == LSTOKEN_KEYWORD) return;
    report_unexpected_token(parser);
  }
  if (token.type != LSTOKEN_STRING) report_unexpected_token(parser);

  std::string name = linespec_token_text(token);
  const char *file = text_or_null(ls.explicit_loc.source_filename);
  if (parser->completion_tracker_) {
    // A single colon at the end may be the first half of "::". If "ns:" already completes to some
    // function, the colon is taken as part of the name; if not, it remains the separator before a
    // label or line.
    if (!parser->completion_quote_char && std::strcmp(parser->lexer.stream, ":") == 0) {
      completion_tracker scratch;
      complete_linespec_function_name(scratch, parser->completion_word,
                                      ls.explicit_loc.func_name_match_type, file);
      if (scratch.have_completions()) {
        // The stream and the current token grow together, so that the next token starts behind the
        // colon.
        ++parser->lexer.stream;
        ++parser->lexer.current.length;
        name.assign(parser->completion_word,
                    static_cast<size_t>(parser->lexer.stream - parser->completion_word));
      }
    }
    ls.explicit_loc.function_name = name;
  } else {
    // A function hides a label of the same name, and either hides a "$" variable; each later
    // reading is tried only when the earlier ones find nothing.
    find_function_candidates(&parser->state, ls.file_symtabs, name.c_str(),
                             ls.explicit_loc.func_name_match_type, &ls.function_symbols,
                             &ls.minimal_symbols);
    if (!ls.function_symbols.empty() || !ls.minimal_symbols.empty()) {
      ls.explicit_loc.function_name = name;
    } else {
      std::vector<block_symbol> label_functions;
      // With no function given, the label is sought in the current function.
      std::vector<block_symbol> labels =
          find_label_candidates(&parser->state, nullptr, &label_functions, name.c_str(), false);
      if (!labels.empty()) {
        ls.labels = std::move(labels);
        ls.label_functions = std::move(label_functions);
        ls.explicit_loc.label_name = name;
      } else if (name[0] == '$') {
        ls.explicit_loc.line = line_offset_from_variable(name.c_str());
        if (ls.explicit_loc.line.sign == line_offset::LINE_OFFSET_UNKNOWN) {
          ls.explicit_loc.function_name = name;
          return;
        }
      } else {
        // Kept only for the error message. The empty symbol and label lists tell the caller that
        // nothing was found.
        ls.explicit_loc.function_name = name;
        return;
      }
    }
  }

  // Taken before the next token is read, because reading it may close the quote. A quote closed by
  // that step means the name is finished, so only a keyword can follow.
  bool quote_was_open = parser->completion_quote_char != 0;
  token = linespec_lexer_consume_token(parser);
  if (token.type == LSTOKEN_EOI) {
    if (quote_was_open && parser->completion_quote_char == 0)
      parser->complete_what = LINESPEC_COMPLETE_KEYWORD;
    return;
  }
  // Other tokens are left unread; parse_linespec_text decides whether they may end a location.
  if (token.type != LSTOKEN_COLON) return;
  token = linespec_lexer_consume_token(parser);
  if (token.type == LSTOKEN_NUMBER) {
    set_completion_after_number(parser);
    ls.explicit_loc.line = parse_line_offset_text(linespec_token_text(token).c_str());
    linespec_lexer_consume_token(parser);
    return;
  }
  // "f:" is an error when decoding, but while completing it is the very place to offer labels.
  if (token.type == LSTOKEN_EOI) {
    if (parser->completion_tracker_) {
      parser->complete_what = LINESPEC_COMPLETE_LABEL;
      return;
    }
    report_unexpected_token(parser);
  }
  if (token.type != LSTOKEN_STRING) report_unexpected_token(parser);

  parser->complete_what = LINESPEC_COMPLETE_LABEL;
  if (!parser->completion_quote_char) {
    // "f:lab i": the label is the first word.
    for (int i = 0; i < token.length; ++i)
      if (is_location_space(token.ptr[i])) {
        // In "f:lab i" the token "lab i" is cut at index 3 to "lab", and the stream moves on to
        // "i". The lexer's own copy must be cut too, or the next token would be read from the
        // wrong place.
        parser->lexer.current.length = token.length = i;
        const char *p = token.ptr + i;
        while (is_location_space(*p)) ++p;
        parser->lexer.stream = p;
        break;
      }
  }
  std::string label = linespec_token_text(token);
  if (parser->completion_tracker_) {
    // A blank before the cursor means that the label is complete, so keywords are offered next.
    if (parser->lexer.stream > parser->lexer.saved_start &&
        is_location_space(parser->lexer.stream[-1])) {
      parser->completion_word = parser->lexer.stream;
      parser->complete_what = LINESPEC_COMPLETE_KEYWORD;
    }
  } else {
    std::vector<block_symbol> label_functions;
    // Restricts the search to the functions found above, so "f:out" does not pick up a label "out"
    // of another function.
    std::vector<block_symbol> labels = find_label_candidates(
        &parser->state, &ls.function_symbols, &label_functions, label.c_str(), false);
    if (labels.empty())
      report_undefined_label(text_or_null(ls.explicit_loc.function_name), label.c_str());
    ls.labels = std::move(labels);
    ls.label_functions = std::move(label_functions);
    ls.explicit_loc.label_name = label;
  }
  if (linespec_lexer_look_ahead(parser).type != LSTOKEN_EOI)
    parser->completion_word = parser->lexer.stream;
  token = linespec_lexer_consume_token(parser);
  // The long form FUNCTION:LABEL:LINE; behind the second colon only a number is accepted.
  if (token.type == LSTOKEN_COLON) {
    token = linespec_lexer_consume_token(parser);
    if (token.type != LSTOKEN_NUMBER) report_unexpected_token(parser);
    ls.explicit_loc.line = parse_line_offset_text(linespec_token_text(token).c_str());
    linespec_lexer_consume_token(parser);
  }
}

}  // namespace

namespace {

// An Objective-C method name ("-[Foo bar]") at the head of TEXT: its methods
// become the function candidates and the lexer moves past it.
bool parse_method_location(linespec_parser *parser, const char *text) {
  std::vector<std::string> names;
  const char *end = method_location_hooks().find_methods(text, &names);
  if (end == nullptr || names.empty()) return false;
  linespec_record &ls = parser->result;
  // A null symtab stands for "no file given" throughout the parser.
  ls.file_symtabs.push_back(nullptr);
  for (const std::string &name : names)
    find_function_candidates(&parser->state, ls.file_symtabs, name.c_str(), symbol_name_match_full,
                             &ls.function_symbols, &ls.minimal_symbols);
  if (ls.function_symbols.empty() && ls.minimal_symbols.empty()) {
    // Everything must be empty again before ordinary parsing starts: parse_linespec_text takes a
    // filled file_symtabs as the sign of a "$" name already tried.
    ls.file_symtabs.clear();
    ls.function_symbols.clear();
    ls.minimal_symbols.clear();
    return false;
  }
  // END may lie behind trailing blanks, which must not become part of the recorded name.
  std::string spec(text, end);
  while (!spec.empty() && is_location_space(spec.back())) spec.pop_back();
  ls.explicit_loc.function_name = spec;
  parser->lexer.stream = end;
  return true;
}

}  // namespace

// By default no method is found, and parse_method_location then leaves the text to the ordinary
// parser.
const char *method_location_interface::find_methods(const char *, std::vector<std::string> *) {
  return nullptr;
}

method_location_interface &method_location_hooks() {
  return *installed_interface<method_location_interface>();
}

// Parses TEXT and converts the result in one go. With a completion tracker it returns no
// positions; what it leaves behind is completion_word and complete_what, which are updated as the
// text is read.
std::vector<symtab_and_line> parse_linespec_text(linespec_parser *parser, const char *text,
                                                 symbol_name_match_type match_type) {
  linespec_record &ls = parser->result;
  const bool completing = parser->completion_tracker_ != nullptr;
  // Quotes around the whole location, as in "a.c:10" written with its quotes, are dropped here. A
  // quoted Ada operator keeps them, since there they belong to the function's name. While
  // completing, the closing quote may not have been typed yet.
  if (!completing && ada_operator_length(text) == 0 && (*text == '"' || *text == '\'')) {
    const char *end = find_closing_quote(text + 1, *text);
    if (end && closing_quote_ends_linespec(end)) {
      ++text;
      parser->lexer.quote_enclosed = true;
    }
  }
  parser->lexer.saved_start = parser->lexer.stream = text;
  parser->completion_word = text;
  parser->complete_what = LINESPEC_COMPLETE_FUNCTION;
  ls.explicit_loc.func_name_match_type = match_type;

  // Without a default from the caller, the current source position provides the file and line for
  // relative offsets.
  if (!parser->state.default_symtab) {
    symtab_and_line cursal = current_source_position();
    parser->state.default_symtab = cursal.st;
    parser->state.default_line = cursal.line;
  }
  // A lone sign may still become an offset such as "+5", so there is nothing to complete yet.
  if (completing && (std::strcmp(text, "-") == 0 || std::strcmp(text, "+") == 0)) return {};

  std::optional<zek_exception> file_error;
  // Method names go first because their brackets and blanks would not survive the ordinary lexer
  // as one name.
  bool done = !completing && parse_method_location(parser, text);
  linespec_token token = done ? linespec_token{} : linespec_lexer_consume_token(parser);
  if (done) {
  } else if (token.type == LSTOKEN_STRING && *token.ptr == '$') {
    if (!completing) {
      ls.file_symtabs.push_back(nullptr);
      ls.explicit_loc.line = line_offset_from_variable(linespec_token_text(token).c_str());
      // The variable held a line number, so the location is complete. Otherwise the token stays
      // current and the function part reads the same name again.
      if (ls.explicit_loc.line.sign != line_offset::LINE_OFFSET_UNKNOWN) {
        linespec_lexer_consume_token(parser);
        done = true;
      }
    }
  } else if (token.type != LSTOKEN_STRING && token.type != LSTOKEN_NUMBER) {
    report_unexpected_token(parser);
  }

  if (!done) {
    linespec_token next = linespec_lexer_look_ahead(parser);
    if (!ls.file_symtabs.empty()) {
      // A "$" name that was no line: read it as a function below.
    } else if (next.type == LSTOKEN_COLON) {
      // A name before a colon is tried as a file first. In "main:retry" no file "main" exists, so
      // the tokens stay unread and the function part takes them as FUNCTION:LABEL.
      std::string name = linespec_token_text(token);
      try {
        std::vector<symtab *> symtabs =
            symtabs_for_file_name(name.c_str(), parser->state.search_pspace);
        ls.explicit_loc.source_filename = name;
        ls.file_symtabs = std::move(symtabs);
        // The first call moves from the file name to the colon, the second to the token behind it.
        linespec_lexer_consume_token(parser);
        linespec_lexer_consume_token(parser);
      } catch (zek_exception_error &e) {
        // Held back, because the name may still prove to be a function or label. It is thrown
        // below only if nothing at all is found.
        file_error = std::move(e);
        ls.file_symtabs.push_back(nullptr);
      }
    } else if (!completing && next.type != LSTOKEN_EOI && next.type != LSTOKEN_KEYWORD &&
               next.type != LSTOKEN_COMMA) {
      linespec_lexer_consume_token(parser);
      report_unexpected_token(parser);
    } else {
      ls.file_symtabs.push_back(nullptr);
    }

    parse_linespec_function_part(parser);

    if (!completing && ls.function_symbols.empty() && ls.labels.empty() &&
        ls.minimal_symbols.empty() &&
        ls.explicit_loc.line.sign == line_offset::LINE_OFFSET_UNKNOWN) {
      // The file error comes first: for "nofile.c:10" the user should hear of the missing file,
      // not of a missing function.
      if (file_error) throw_exception(std::move(*file_error));
      report_function_not_found(text_or_null(ls.explicit_loc.function_name),
                                text_or_null(ls.explicit_loc.source_filename));
    }
  }

  // After a complete location only the end of the text or a keyword may follow.
  token = linespec_lexer_lex_token(parser);
  if (token.type != LSTOKEN_EOI && token.type != LSTOKEN_KEYWORD) report_unexpected_token(parser);
  if (token.type == LSTOKEN_KEYWORD) {
    // Skips the keyword itself: for "f if x > 1" the completion word becomes "x > 1", and
    // completion goes on as for an expression.
    const char *p = parser->lexer.stream + std::strlen(token.keyword);
    while (is_location_space(*p)) ++p;
    parser->completion_word = p;
    parser->complete_what = LINESPEC_COMPLETE_EXPRESSION;
  }
  if (completing) return {};
  return linespec_to_locations(&parser->state, &ls);
}

// The counterpart of the parser for locations whose parts are already named. It fills the same
// record, so linespec_to_locations serves both, but it raises at the first part not found instead
// of trying another reading.
void explicit_to_linespec_parts(linespec_state *state, linespec_record *result,
                                const char *source_filename, const char *function_name,
                                symbol_name_match_type match_type, const char *label_name,
                                line_offset line) {
  result->explicit_loc.func_name_match_type = match_type;
  if (source_filename) {
    try {
      result->file_symtabs = symtabs_for_file_name(source_filename, state->search_pspace);
    } catch (const zek_exception_error &) {
      // Replaces the lookup's own error with one that shows the name as given.
      raise_error_with_code(ERRCODE_NOT_FOUND, "No source file named %s.", source_filename);
    }
    result->explicit_loc.source_filename = std::string(source_filename);
  } else {
    result->file_symtabs.push_back(nullptr);
  }
  if (function_name) {
    find_function_candidates(state, result->file_symtabs, function_name, match_type,
                             &result->function_symbols, &result->minimal_symbols);
    if (result->function_symbols.empty() && result->minimal_symbols.empty())
      report_function_not_found(function_name, source_filename);
    result->explicit_loc.function_name = std::string(function_name);
  }
  if (label_name) {
    std::vector<block_symbol> label_functions;
    std::vector<block_symbol> labels =
        find_label_candidates(state, function_name ? &result->function_symbols : nullptr,
                              &label_functions, label_name, false);
    if (labels.empty()) report_undefined_label(function_name, label_name);
    result->labels = std::move(labels);
    result->label_functions = std::move(label_functions);
    result->explicit_loc.label_name = std::string(label_name);
  }
  // An unknown sign means that no line was given; the record then keeps its own unknown mark,
  // which linespec_to_locations tests.
  if (line.sign != line_offset::LINE_OFFSET_UNKNOWN) result->explicit_loc.line = line;
}

// ---------------------------------------------------------------------------
// Conversion to code positions.

bool record_new_address(linespec_state *state, program_space *pspace, CORE_ADDR address) {
  // True only the first time a pair is seen. The same address in two program spaces counts as two
  // places.
  return state->addresses.insert({pspace, address}).second;
}

// Adds SAL and, when a canonical result is wanted, its name. Positions must be added through here:
// decode_line_full checks that each one has a name at its own index. LITERAL marks a name that
// stands alone, such as an address, and must not be joined to a file.
void append_resolved_location(linespec_state *state, std::vector<symtab_and_line> *result,
                              const symtab_and_line &sal, const char *name, bool literal) {
  result->push_back(sal);
  if (!state->canonical) return;
  state->canonical_names.resize(result->size());
  canonical_name_entry &entry = state->canonical_names.back();
  if (!literal && sal.st) {
    symtab_full_path(sal.st);
    std::string suffix;
    if (name && sal.line != 0 && state->language && state->language->la_language == language_ada)
      suffix = std::string(name) + ":" + std::to_string(sal.line);
    else if (name)
      suffix = name;
    else
      suffix = std::to_string(sal.line);
    entry.suffix = copy_text(suffix);
    entry.st = sal.st;
  } else {
    // Without a symtab the name is the whole canonical form, and the null st tells
    // canonical_full_form to add no path.
    entry.suffix = copy_text(name ? name : "<unknown>");
    entry.st = nullptr;
  }
}

// With path "/src/a.c" and suffix "f" this gives "/src/a.c:f". Menu choices and filters are
// compared by this text, so it must come out the same for the same place.
std::string canonical_full_form(const canonical_name_entry &entry) {
  if (!entry.st) return entry.suffix.get();
  return std::string(symtab_full_path(entry.st)) + ":" + entry.suffix.get();
}

namespace {

// Fills OUT and returns true if SYM has a usable position. Functions and labels with an address
// always qualify; other symbols qualify only by their declaration line, and only when no code
// position is asked for.
bool symbol_to_source_location(symtab_and_line *out, bool funfirstline, symbol *sym) {
  if (sym->aclass() == LOC_BLOCK) {
    *out = function_start_line_of_symbol(sym, funfirstline);
    out->pspace = symtab_program_space(sym->sym_symtab);
    return true;
  }
  // A label's address is used as it is, with no prologue skipped, since it marks a place inside a
  // function.
  if (sym->aclass() == LOC_LABEL && sym->value.address != 0) {
    symtab_and_line sal;
    sal.st = sym->sym_symtab;
    sal.sym = sym;
    sal.line = static_cast<int>(sym->line);
    sal.pc = sym->value.address;
    sal.pspace = symtab_program_space(sym->sym_symtab);
    sal.pc_is_explicit = true;
    *out = sal;
    return true;
  }
  // A variable or type has no first line of code, so a caller that wants to stop there gets
  // nothing.
  if (funfirstline || sym->line == 0) return false;
  symtab_and_line sal;
  sal.st = sym->sym_symtab;
  sal.sym = sym;
  sal.line = static_cast<int>(sym->line);
  // Only static storage and labels have a fixed address; for the rest the pc stays 0 and the line
  // is the answer.
  sal.pc = sym->aclass() == LOC_STATIC || sym->aclass() == LOC_LABEL ? sym->value.address : 0;
  sal.pspace = symtab_program_space(sym->sym_symtab);
  *out = sal;
  return true;
}

// Handles functions known only from the ELF symbols. If the address can be used, the line lookup
// supplies the position; otherwise the symbol itself is recorded with its plain address.
void location_of_minimal_symbol(linespec_state *state, const bound_minimal_symbol &m,
                                std::vector<symtab_and_line> *result) {
  CORE_ADDR function_address = 0;
  bool is_function = minimal_symbol_is_callable(m, &function_address);
  symtab_and_line sal;
  bool resolved = is_function;
  if (is_function &&
      (m.minsym->type == mst_text_gnu_ifunc || m.minsym->type == mst_data_gnu_ifunc)) {
    // Only a target already known counts: nothing runs in the program here.
    uint64_t target = 0;
    // If the target is not known yet, the position stays at the resolver and carries the minimal
    // symbol.
    resolved = ifunc_resolve_name(m.minsym->linkage_name, &target);
    if (resolved) function_address = target;
  }
  if (resolved) {
    sal = function_start_line_at_address(function_address, nullptr, state->funfirstline);
  } else {
    sal.msymbol = m.minsym;
    sal.pc = is_function ? function_address : get_msymbol_address(m.of, m.minsym);
  }
  sal.pspace = current_program_space();
  // Some symbols have a section index outside the objfile's table, so both bounds are checked
  // before indexing.
  sal.section = m.minsym->section_index >= 0 && m.minsym->section_index < m.of->num_sections
                    ? &m.of->sections[static_cast<size_t>(m.minsym->section_index)]
                    : nullptr;
  program_space *pspace = m.of->pspace ? m.of->pspace : current_program_space();
  // Drops the symbol if a debug symbol already gave the same address. linespec_to_locations
  // converts those first, so the richer entry is the one kept.
  if (record_new_address(state, pspace, sal.pc))
    append_resolved_location(state, result, sal, msymbol_print_name(m.minsym), false);
}

// Climbs to the nearest block that belongs to a function; null if there is none, as for code
// outside any function.
const block *enclosing_function_block(const block *b) {
  while (b && !b->function) b = b->superblock;
  return b;
}

// Collects each address of LINE in the record's files. BEST is shared by all of them, so after an
// empty result it can name another line that does have code. The files must be real symtabs here,
// not the null placeholder.
std::vector<symtab_and_line> decode_digits_ordinary(linespec_state *, linespec_record *ls, int line,
                                                    const linetable_entry **best) {
  std::vector<symtab_and_line> out;
  for (symtab *elt : ls->file_symtabs) {
    zek_assert_as(elt != nullptr, "elt != NULL");
    program_space *pspace = symtab_program_space(elt);
    set_current_program_space(pspace);
    for (uint64_t pc : pcs_for_symtab_line(elt, line, best)) {
      symtab_and_line sal;
      sal.pspace = pspace;
      sal.st = elt;
      sal.line = line;
      sal.line_is_explicit = true;
      sal.pc = pc;
      out.push_back(sal);
    }
  }
  return out;
}

std::vector<symtab_and_line> locations_for_line_offset(linespec_state *state, linespec_record *ls) {
  // One null entry is the mark for "no file given"; only then do offsets count from the default
  // line.
  bool use_default = ls->file_symtabs.size() == 1 && ls->file_symtabs[0] == nullptr;
  if (use_default) {
    set_current_program_space(state->pspace);
    // Not found rather than a plain error, so that a breakpoint may wait.
    if (!listing_symbols_loaded())
      raise_error_with_code(ERRCODE_NOT_FOUND,
                            "No symbol table is loaded.  Use the \"file\" command.");
    ensure_default_source_position();
    if (!state->default_symtab) {
      symtab_and_line cursal = current_source_position();
      state->default_symtab = cursal.st;
      state->default_line = cursal.line;
    }
    // Several symtabs may share the default file's name, for instance when a header is compiled
    // into many units, and each can have code for the line. The default symtab itself is the
    // fallback.
    ls->file_symtabs =
        gather_symtabs_for_file_name(symtab_file_name(state->default_symtab), state->search_pspace);
    if (ls->file_symtabs.empty()) ls->file_symtabs.push_back(state->default_symtab);
  }
  const line_offset &lo = ls->explicit_loc.line;
  // Wide enough that a huge offset from the default line cannot overflow.
  int64_t wide = lo.offset;
  if (lo.sign == line_offset::LINE_OFFSET_PLUS) {
    if (wide == 0) wide = 5;
    if (use_default) wide += state->default_line;
  } else if (lo.sign == line_offset::LINE_OFFSET_MINUS) {
    if (wide == 0) wide = 15;
    wide = use_default ? state->default_line - wide : -wide;
  }
  int line = static_cast<int>(std::clamp<int64_t>(wide, INT_MIN, INT_MAX));

  std::vector<symtab_and_line> values;
  // Listing needs one source line per file, whether or not it has code, so no addresses are looked
  // up and the pc stays unset.
  if (state->list_mode) {
    for (symtab *elt : ls->file_symtabs) {
      zek_assert_as(elt != nullptr, "elt != NULL");
      set_current_program_space(symtab_program_space(elt));
      symtab_and_line sal;
      sal.pspace = symtab_program_space(elt);
      sal.line = line;
      sal.line_is_explicit = true;
      int index = 0;
      bool exact = false;
      symtab *best = best_symtab_for_line(elt, line, &index, &exact);
      sal.st = best ? best : elt;
      append_resolved_location(state, &values, sal, nullptr, false);
    }
  } else {
    const linetable_entry *best_entry = nullptr;
    std::vector<symtab_and_line> intermediate =
        decode_digits_ordinary(state, ls, line, &best_entry);
    // The line has no code, so the search is repeated for the line that best_entry names. The line
    // number is passed by value and stays fixed while BEST may change again.
    if (intermediate.empty() && best_entry)
      intermediate = decode_digits_ordinary(state, ls, best_entry->line, &best_entry);

    // A line split over several ranges of one block yields one position.
    std::vector<const block *> blocks(intermediate.size());
    std::vector<bool> keep(intermediate.size(), true);
    // Blocks are looked up with the position's own program space current, since one address can
    // mean different code in two programs.
    for (size_t i = 0; i < intermediate.size(); ++i) {
      set_current_program_space(intermediate[i].pspace);
      blocks[i] = block_at_pc_in_section(intermediate[i].pc, intermediate[i].section);
    }
    // Keeps the first position of each block. Blocks A, A, B keep positions 0 and 2. A position
    // with no block is never taken for a duplicate.
    for (size_t i = 0; i < intermediate.size(); ++i)
      for (size_t j = 0; j < i && keep[i]; ++j)
        if (blocks[i] && blocks[i] == blocks[j] && keep[j]) keep[i] = false;

    for (size_t i = 0; i < intermediate.size(); ++i) {
      if (!keep[i]) continue;
      symtab_and_line sal = intermediate[i];
      const block *fb = enclosing_function_block(blocks[i]);
      symbol *function = fb ? fb->function : nullptr;
      sal.sym = function;
      // Runs after the duplicate check, which must see the original addresses: skipping a prologue
      // can move a position into another block.
      if (state->funfirstline) skip_prologue_of_sal(&sal);
      append_resolved_location(state, &values, sal,
                               function ? symbol_source_name(function) : nullptr, false);
    }
  }

  // Raised as not found, so a caller can treat it like a missing function. LINE is the computed
  // number, not the offset that was typed.
  if (values.empty()) {
    if (ls->explicit_loc.source_filename)
      raise_error_with_code(ERRCODE_NOT_FOUND, "No line %d in file \"%s\".", line,
                            ls->explicit_loc.source_filename->c_str());
    raise_error_with_code(ERRCODE_NOT_FOUND, "No line %d in the current file.", line);
  }
  return values;
}

// Stores a form of the location that can be decoded again later. Expects state->canonical to be
// set, which linespec_to_locations checks.
void canonicalize_linespec(linespec_state *state, const linespec_record *ls) {
  linespec_result *canonical = state->canonical;
  canonical->location = make_explicit_location(&ls->explicit_loc);
  explicit_location *e = get_explicit_location(canonical->location.get());
  if (e->label_name) {
    canonical->special_display = true;
    if (!e->function_name) {
      // A label alone was found in the current function, and that may be another one next time.
      // Its function is therefore written in, which needs exactly one candidate.
      zek_assert_as(ls->label_functions.size() == 1,
                    "!ls->labels.function_symbols->empty () && "
                    "(ls->labels.function_symbols->size () == 1)");
      e->function_name = std::string(symbol_source_name(ls->label_functions[0].sym));
    }
  }
  // Text locations also keep a text form, built from the completed parts.
  if (state->is_linespec) {
    std::string text = explicit_location_to_linespec_text(e);
    set_event_location_text(canonical->location.get(), text.c_str());
  }
}

}  // namespace

// Converts a parsed record by its most specific part: labels, else functions, else a line. A
// record with none of these gives an empty result. It changes the current program space as it
// goes, so callers hold a scoped_program_space.
std::vector<symtab_and_line> linespec_to_locations(linespec_state *state, linespec_record *ls) {
  std::vector<symtab_and_line> sals;
  if (!ls->labels.empty()) {
    for (const block_symbol &label : ls->labels) {
      program_space *pspace = symtab_program_space(label.sym->sym_symtab);
      set_current_program_space(pspace);
      symtab_and_line sal;
      // Two labels at one address in the same program space give a single position.
      if (symbol_to_source_location(&sal, state->funfirstline, label.sym) &&
          record_new_address(state, pspace, sal.pc))
        append_resolved_location(state, &sals, sal, symbol_source_name(label.sym), false);
    }
  } else if (!ls->function_symbols.empty() || !ls->minimal_symbols.empty()) {
    // Debug symbols come before minimal symbols, so that a place known to both gets the entry with
    // source information.
    sort_function_symbols(&ls->function_symbols);
    for (const block_symbol &fn : ls->function_symbols) {
      program_space *pspace = symtab_program_space(fn.sym->sym_symtab);
      set_current_program_space(pspace);
      bool skip = false;
      // A debug symbol that starts where an indirect function does describes its resolver. It is
      // skipped when a breakpoint position is wanted, so that the minimal symbol below can lead to
      // the real target.
      if (state->funfirstline && !ls->minimal_symbols.empty() && fn.sym->aclass() == LOC_BLOCK) {
        CORE_ADDR entry = block_entry_pc(fn.sym->value.blk);
        for (const bound_minimal_symbol &m : ls->minimal_symbols) {
          if (m.minsym->type != mst_text_gnu_ifunc && m.minsym->type != mst_data_gnu_ifunc)
            continue;
          if (get_msymbol_address(m.of, m.minsym) == entry) skip = true;
        }
      }
      if (skip) continue;
      symtab_and_line sal;
      if (symbol_to_source_location(&sal, state->funfirstline, fn.sym) &&
          record_new_address(state, sal.pspace, sal.pc))
        append_resolved_location(state, &sals, sal, symbol_source_name(fn.sym), false);
    }
    std::vector<bound_minimal_symbol> minsyms = ls->minimal_symbols;
    // Sorts a copy, so that symbols of one objfile stand together and the record's own order is
    // left alone.
    std::stable_sort(minsyms.begin(), minsyms.end(),
                     [](const bound_minimal_symbol &a, const bound_minimal_symbol &b) {
                       if (a.of != b.of) return a.of < b.of;
                       return a.minsym < b.minsym;
                     });
    for (const bound_minimal_symbol &m : minsyms) {
      if (m.of->pspace) set_current_program_space(m.of->pspace);
      location_of_minimal_symbol(state, m, &sals);
    }
  } else if (ls->explicit_loc.line.sign != line_offset::LINE_OFFSET_UNKNOWN) {
    sals = locations_for_line_offset(state, ls);
    // Adds the default file, so that the canonical location does not depend on which file is
    // current later. This comes after the search, whose error text differs depending on whether a
    // file was given.
    if (!ls->explicit_loc.source_filename && state->default_symtab)
      ls->explicit_loc.source_filename = std::string(symtab_full_path(state->default_symtab));
  } else {
    return sals;
  }
  if (state->canonical) {
    canonicalize_linespec(state, ls);
    // Tells the caller that the positions already are the full expansion of the canonical
    // location; decode_line_full asserts this when there are several.
    if (!sals.empty()) state->canonical->pre_expanded = true;
  }
  return sals;
}

// ---------------------------------------------------------------------------
// Decoding entry points.

std::vector<symtab_and_line> event_location_to_sals(linespec_parser *parser,
                                                    event_location *location) {
  switch (event_location_kind(location)) {
    case LINESPEC_LOCATION: {
      // Makes canonicalize_linespec keep a text form as well.
      parser->state.is_linespec = true;
      const linespec_location *ls = get_linespec_location(location);
      return parse_linespec_text(parser, ls->spec_string ? ls->spec_string->c_str() : "",
                                 ls->match_type);
    }
    case ADDRESS_LOCATION: {
      CORE_ADDR address = get_address_location(location);
      if (const char *text = get_address_string_location(location)) {
        // The address is worked out afresh from the expression each time, so a location such as
        // "*$pc" follows the current value.
        address = address_expression_value(&text);
        if (parser->state.canonical)
          parser->state.canonical->location = copy_event_location(location);
      }
      symtab_and_line sal = source_line_at_pc_in_section(address, nullptr, 0);
      // The line lookup describes the line around the address; the pc is set back to the exact
      // address and marked explicit.
      sal.pc = address;
      sal.section = overlay_section_at_pc(address);
      sal.pc_is_explicit = true;
      sal.sym = containing_function_at_pc_in_section(address, sal.section);
      if (!sal.pspace) sal.pspace = current_program_space();
      char name[32];
      // Address 0x401136 becomes "0x0000000000401136": 18 characters and a NUL, which fits the
      // buffer. Passed as literal, it is stored without a file.
      std::snprintf(name, sizeof name, "0x%016" PRIx64, address);
      std::vector<symtab_and_line> sals;
      append_resolved_location(&parser->state, &sals, sal, name, true);
      return sals;
    }
    case EXPLICIT_LOCATION: {
      const explicit_location *e = get_explicit_location_const(location);
      explicit_to_linespec_parts(&parser->state, &parser->result, text_or_null(e->source_filename),
                                 text_or_null(e->function_name), e->func_name_match_type,
                                 text_or_null(e->label_name), e->line);
      return linespec_to_locations(&parser->state, &parser->result);
    }
    case PROBE_LOCATION:
      // Both decoding entry points turn probe locations away before they come here.
      zek_assert_not_reached("attempt to decode probe location");
    default:
      zek_assert_not_reached("unhandled event location type");
  }
}

namespace {

struct menu_item {
  // The full form identifies a choice; the display form is only what the menu shows, with the
  // file's display name.
  std::string full_form;
  std::string display_form;
  bool selected = false;
};

// Puts all positions in one group without a canonical text of its own. SALS is moved from, so
// callers must be done with it.
void store_all_results(linespec_result *canonical, std::vector<symtab_and_line> &sals) {
  linespec_sal_group group;
  group.sals = std::move(sals);
  canonical->lsals.push_back(std::move(group));
}

// Makes one group per chosen canonical form, in the order of CHOSEN. SALS and NAMES must be
// parallel. One form may match several positions, such as copies of one function, and these stay
// together. A form that matches nothing gives no group.
void keep_selected_results(linespec_result *canonical, const std::vector<symtab_and_line> &sals,
                           const std::vector<canonical_name_entry> &names,
                           const std::vector<std::string> &chosen) {
  for (const std::string &full : chosen) {
    linespec_sal_group group;
    for (size_t i = 0; i < sals.size(); ++i)
      if (canonical_full_form(names[i]) == full) group.sals.push_back(sals[i]);
    if (group.sals.empty()) continue;
    group.canonical = copy_text(full);
    canonical->lsals.push_back(std::move(group));
  }
  // The user took a part, so the location as a whole no longer stands for the result; each group
  // carries its own canonical text instead.
  canonical->pre_expanded = false;
}

// Settles an ambiguous location by error, by menu, or at once when all positions share one
// canonical form. The results go into state->canonical->lsals.
void decode_line_2(linespec_state *state, std::vector<symtab_and_line> &sals,
                   const char *select_mode) {
  zek_assert_as(state->canonical != nullptr, "self->canonical != NULL");
  zek_assert_as(!sals.empty(), "!result->empty ()");
  std::vector<menu_item> items;
  for (size_t i = 0; i < sals.size(); ++i) {
    const canonical_name_entry &name = state->canonical_names[i];
    zek_assert_as(name.suffix != nullptr, "canonical->suffix != NULL");
    menu_item item;
    item.full_form = canonical_full_form(name);
    item.display_form =
        name.st ? std::string(symtab_display_file_name(name.st)) + ":" + name.suffix.get()
                : std::string(name.suffix.get());
    items.push_back(std::move(item));
  }
  // Sorted by what the user sees, which also brings equal entries next to each other; std::unique
  // below drops only neighbours.
  std::sort(items.begin(), items.end(), [](const menu_item &a, const menu_item &b) {
    if (a.display_form != b.display_form) return a.display_form < b.display_form;
    return a.full_form < b.full_form;
  });
  items.erase(std::unique(items.begin(), items.end(),
                          [](const menu_item &a, const menu_item &b) {
                            return a.full_form == b.full_form;
                          }),
              items.end());
  if (std::strcmp(select_mode, multiple_symbols_cancel) == 0 && items.size() > 1)
    raise_error("canceled because the command is ambiguous\nSee set/show multiple-symbol.");
  // Several positions under one name leave nothing to choose.
  if (items.size() == 1) {
    store_all_results(state->canonical, sals);
    return;
  }
  stdout_printf_unpaged("[0] cancel\n[1] all\n");
  // Numbers 0 and 1 are taken by cancel and all, so items[0] is shown as [2].
  for (size_t i = 0; i < items.size(); ++i)
    stdout_printf_unpaged("[%d] %s\n", static_cast<int>(i + 2), items[i].display_form.c_str());
  const char *prompt = std::getenv("PS2");
  const char *answer = read_command_line(prompt ? prompt : "> ", "overload-choice");
  if (!answer || *answer == '\0') error_argument_required("one or more choice numbers");

  std::vector<std::string> chosen;
  number_or_range_parser numbers(answer);
  while (!numbers.finished_p()) {
    int num = numbers.next_number();
    // A 0 cancels even behind valid choices, as in "2 0", since nothing has been stored yet. A 1
    // likewise takes everything, whatever was picked before it.
    if (num == 0) raise_error("canceled");
    if (num == 1) {
      store_all_results(state->canonical, sals);
      return;
    }
    int index = num - 2;
    // A wrong or repeated number is reported and passed over, and the rest of the answer still
    // counts.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
      stdout_printf_unpaged("No choice number %d.\n", num);
      continue;
    }
    if (items[static_cast<size_t>(index)].selected) {
      stdout_printf_unpaged("duplicate request for %d ignored.\n", num);
      continue;
    }
    items[static_cast<size_t>(index)].selected = true;
    chosen.push_back(items[static_cast<size_t>(index)].full_form);
  }
  keep_selected_results(state->canonical, sals, state->canonical_names, chosen);
}

}  // namespace

namespace {

// A probe location names addresses the probe reader finds; the commands
// that want lines (list, info line, until, advance) get each address's
// source line, as for an address location.
std::vector<symtab_and_line> probe_location_lines(event_location *location,
                                                  program_space *search_pspace,
                                                  linespec_result *canonical) {
  // CANONICAL may be null, as decode_location_lines passes it.
  std::vector<symtab_and_line> sals = parse_probes(location, search_pspace, canonical);
  for (symtab_and_line &found : sals) {
    symtab_and_line sal = source_line_at_pc_in_section(found.pc, found.section, 0);
    // The line lookup builds a fresh position, so the exact address and the probe's own data have
    // to be carried over before it replaces the found one.
    sal.pc = found.pc;
    sal.section = found.section;
    sal.pc_is_explicit = true;
    sal.pspace = found.pspace;
    sal.prob = found.prob;
    sal.probe_objfile = found.probe_objfile;
    sal.sym = containing_function_at_pc_in_section(found.pc, found.section);
    found = sal;
  }
  return sals;
}

}  // namespace

// Decodes for callers that need canonical names, filling CANONICAL with groups of positions. A
// FILTER is a canonical full form that selects one known choice again, so it goes only with the
// mode "all", where no question is asked.
void decode_line_full(event_location *location, int flags, program_space *search_pspace,
                      symtab *default_symtab, int default_line, linespec_result *canonical,
                      const char *select_mode, const char *filter) {
  zek_assert_as(canonical != nullptr, "canonical != NULL");
  zek_assert_as(filter == nullptr || (select_mode && std::strcmp(select_mode, "all") == 0),
                "filter == NULL || select_mode == multiple_symbols_all");
  zek_assert_as(select_mode == nullptr || std::strcmp(select_mode, "all") == 0 ||
                    std::strcmp(select_mode, "ask") == 0 || std::strcmp(select_mode, "cancel") == 0,
                "select_mode == NULL || select_mode == multiple_symbols_all || select_mode == "
                "multiple_symbols_ask || select_mode == multiple_symbols_cancel");
  // List positions have no pc, while this entry point is for places in the code.
  zek_assert_as((flags & DECODE_LINE_LIST_MODE) == 0, "(flags & DECODE_LINE_LIST_MODE) == 0");

  if (event_location_kind(location) == PROBE_LOCATION) {
    // Probe positions have no canonical names here, so they form one group and neither the mode
    // nor the filter applies.
    std::vector<symtab_and_line> sals = probe_location_lines(location, search_pspace, canonical);
    store_all_results(canonical, sals);
    return;
  }
  scoped_program_space restore;
  linespec_parser parser(flags, current_language(), search_pspace, default_symtab, default_line,
                         canonical);
  std::vector<symtab_and_line> sals = event_location_to_sals(&parser, location);
  // A single position is its own expansion; an address location, for example, does not go through
  // linespec_to_locations, which would set the mark.
  if (sals.size() == 1)
    canonical->pre_expanded = true;
  else if (!sals.empty())
    zek_assert_as(canonical->pre_expanded, "result.size () == 1 || canonical->pre_expanded");
  // A location that converts to nothing leaves no groups.
  if (sals.empty()) return;
  // The grouping below reads the name at each position's index, so a missing one is caught here.
  for (size_t i = 0; i < sals.size(); ++i)
    zek_assert_as(i < parser.state.canonical_names.size() &&
                      parser.state.canonical_names[i].suffix != nullptr,
                  "state->canonical_names[i].suffix != NULL");

  // A front end speaking MI cannot answer a menu, so it gets all matches; otherwise the user's
  // setting decides.
  if (!select_mode)
    select_mode = current_uiout && current_uiout->is_mi_like_p() ? multiple_symbols_all
                                                                 : multiple_symbols_mode();
  if (std::strcmp(select_mode, multiple_symbols_all) == 0) {
    if (filter)
      keep_selected_results(canonical, sals, parser.state.canonical_names, {filter});
    else
      store_all_results(canonical, sals);
  } else {
    decode_line_2(&parser.state, sals, select_mode);
  }
}

// The plain variant for commands that need positions only: no canonical names, no groups and no
// menu, so an ambiguous location gives all its matches.
std::vector<symtab_and_line> decode_location_lines(event_location *location, int flags,
                                                   program_space *search_pspace,
                                                   symtab *default_symtab, int default_line) {
  if (event_location_kind(location) == PROBE_LOCATION)
    return probe_location_lines(location, search_pspace, nullptr);
  scoped_program_space restore;
  linespec_parser parser(flags, current_language(), search_pspace, default_symtab, default_line,
                         nullptr);
  return event_location_to_sals(&parser, location);
}

namespace {

// A whole location text decoded against a default file and line; text left
// over is an error.
std::vector<symtab_and_line> decode_whole_text(const char *text, int flags, symtab *default_symtab,
                                               int default_line) {
  if (!text) raise_error("Empty line location.");
  const char *p = text;
  // Advances P past the part it understood, which is how leftover text is noticed below. That
  // check follows the decoding, so an error in the location itself is reported first.
  event_location_up location = parse_event_location(&p, current_language());
  std::vector<symtab_and_line> sals =
      decode_location_lines(location.get(), flags, nullptr, default_symtab, default_line);
  if (*p) raise_error("Junk at end of line location: %s", p);
  return sals;
}

}  // namespace

std::vector<symtab_and_line> decode_spec_at_current_source(const char *text, int flags) {
  symtab_and_line cursal = current_source_position();
  return decode_whole_text(text, flags, cursal.st, cursal.line);
}

// Moves TEXT past the location and does not object to what follows, so the caller can go on
// reading there.
std::vector<symtab_and_line> decode_list_location_text(const char **text, symtab *default_file,
                                                       int default_line) {
  event_location_up location = parse_event_location(text, current_language());
  return decode_line_1(location.get(), DECODE_LINE_LIST_MODE, nullptr, default_file, default_line);
}

std::vector<symtab_and_line> decode_spec_at_last_displayed(const char *text, int flags) {
  // With nothing displayed yet, a null default makes the parser fall back to the current source
  // position.
  if (!last_displayed_location_valid()) return decode_whole_text(text, flags, nullptr, 0);
  return decode_whole_text(text, flags, last_displayed_symtab(), last_displayed_line());
}

// The preprocessor over small texts: each case is an input file, the
// expected output (without line markers) and the expected diagnostics as
// "LINE: level: message" lines.  Also the identifier hash, the separator
// rule, number classification and the make rule writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "libcpp/internal.h"
#include "libcpp/pp_output.h"
#include "libcpp/tests/message_text.h"
#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"

namespace {

// What one run of preprocess leaves behind. Both strings are filled before the preprocessor's
// tear-down is over and compared whole, so a stray blank or one extra diagnostic fails a case just
// as a missing one does.
struct run_result {
  std::string output;
  std::string diagnostics;
};

// Levels 0 and 1 both print as "warning", so an expected text cannot tell those two apart. A level
// outside 0 to 6 gives "?" instead of reading past the table.
const char *level_name(int level) {
  static constexpr const char *names[] = {"warning",  "warning", "pedantic", "error",
                                          "internal", "note",    "fatal"};
  return level >= 0 && level <= 6 ? names[level] : "?";
}

// The diagnostic hook of these tests. It reaches its string through two casts: the client data
// must be a pp_output, and that object's client must point to a std::string. A test therefore
// installs the output and sets client before anything can be reported. Entries are appended, so
// their order is the order of reporting.
bool capture(cpp_preprocessor *pfile, int level, int, source_loc location, unsigned,
             const char *format, va_list *args) {
  auto *out = static_cast<pp_output *>(cpp_client_data(pfile));
  std::string message = message_text(format, args);
  unsigned line = location_source_line(cpp_line_table(pfile), location);
  char entry[600];
  // The buffer holds 599 characters and the terminator. Longer text is cut there, and the newline
  // that ends the entry goes with it, so expected messages have to stay below that length.
  snprintf(entry, sizeof entry, "%u: %s: %s\n", line, level_name(level), message.c_str());
  *static_cast<std::string *>(out->client) += entry;
  return true;
}

// The settings a case can choose. A case written with {} runs as LANG_EXT_C11 with every switch
// off. Not all switches work alike in preprocess: some are copied over the preprocessor's own
// value, others only ever turn a setting on.
struct options {
  cpp_language language = LANG_EXT_C11;
  bool pedantic = false;
  bool trigraphs = false;
  bool sign_change = false;
  bool traditional = false;
  bool keep_comments = false;
  bool extended_identifiers = false;
  bool warn_traditional = false;
  bool warn_long_long = false;
  bool queries = false;  // __has_thing, answered by query_answer
};

// The client's answers for __has_thing: 7 for yes, 201603L for a::b.
const char *query_answer(cpp_preprocessor *, const cpp_ident *, const char *operand) {
  if (strcmp(operand, "yes") == 0) return "7";
  if (strcmp(operand, "a::b") == 0) return "201603L";
  // A null answer is how an operand is left unanswered; the preprocessor then puts 0 in its place,
  // as the "201603L 0" of query_answers shows for the operand "no".
  return nullptr;
}

// Runs one text through a fresh preprocessor, line table and scratch directory, so cases share
// nothing and may run in any order. The order inside matters: settings are written before
// cpp_apply_settings, hooks are in place before the main file is opened, and the output stream is
// closed before its buffer is read.
run_result preprocess(const std::string &text, const options &o = options()) {
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("t.c");
  // Binary mode and an explicit length put the bytes in the file exactly as given. The cases on
  // carriage returns and on a missing final newline depend on that.
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  run_result result;
  char *buffer = nullptr;
  size_t size = 0;
  // The stream keeps its text in memory. POSIX makes buffer and size valid only after a flush or a
  // close, so neither is looked at until fclose below.
  FILE *out = open_memstream(&buffer, &size);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(o.language, nullptr, &table);
  cpp_settings *s = cpp_settings_of(pfile);
  s->pedantic = o.pedantic;
  s->warn_num_sign_change = o.sign_change;
  // Set only when asked for, unlike the plain assignments around it. Without the option the value
  // that cpp_new_preprocessor chose for the language stays; assigning false here would overwrite
  // it. The same holds for the comment and identifier settings below.
  if (o.trigraphs) s->trigraphs = 1;
  s->traditional = o.traditional;
  // Two settings are cleared together, since comments in running text and comments in macro bodies
  // are controlled separately. The case traditional_comments_kept expects both to survive.
  if (o.keep_comments) s->discard_comments = s->discard_comments_in_macros = 0;
  if (o.extended_identifiers) s->extended_identifiers = 1;
  s->warn_traditional = o.warn_traditional;
  s->warn_long_long = o.warn_long_long;
  pp_output_options po;
  // Line markers would name the file in its scratch directory, so expected outputs could not be
  // fixed strings.
  po.line_markers = false;
  pp_output output(pfile, out, po);
  pp_output_install(&output);
  // capture appends through this pointer, so it is set before the hook is. Everything reported
  // from cpp_apply_settings on then lands in the result.
  output.client = &result.diagnostics;
  cpp_hooks_of(pfile)->diagnostic = capture;
  cpp_apply_settings(pfile);
  cpp_define_standard_macros(pfile, 1);
  // The query is defined only for the cases that ask for it; in the others __has_thing remains an
  // ordinary identifier.
  if (o.queries) {
    cpp_define_query(pfile, "__has_thing");
    cpp_hooks_of(pfile)->query = query_answer;
  }
  // If the file cannot be opened the scan is left out, but the tear-down below still runs and the
  // diagnostics so far are returned.
  if (cpp_open_main_file(pfile, path.c_str())) {
    pp_output_scan(&output);
    pp_output_finish(&output);
  }
  // The run is finished before the preprocessor is deleted, and the stream is closed only after
  // both, because the pp_output holds it until then.
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
  fclose(out);
  // The copy goes by size rather than up to a terminator, and comes before the free because the
  // buffer belongs to this function once the stream is closed.
  result.output.assign(buffer, size);
  free(buffer);
  return result;
}

// One row of the table, filled by position. opts stands last so that {} gives the defaults. An
// empty diagnostics string is a claim too: the run must report nothing at all.
struct text_case {
  const char *name;
  const char *input;
  const char *output;
  const char *diagnostics;
  options opts;
};

options pedantic() {
  options o;
  o.pedantic = true;
  return o;
}

// Besides enabling the query this selects a C++ dialect, in which the "::" of the operand a::b is
// a single token.
options queries() {
  options o;
  o.queries = true;
  o.language = LANG_EXT_CXX11;
  return o;
}

// Changes the dialect alone. Cases come in pairs to show what depends on it: "true" in #if counts
// as 1 in C++ and as an undefined name, hence 0, in C.
options language(cpp_language l) {
  options o;
  o.language = l;
  return o;
}

// UCNs in identifiers (off unless the client turns them on).
options ucn(cpp_language l, bool pedantic = false) {
  options o;
  o.pedantic = pedantic;
  o.language = l;
  o.extended_identifiers = true;
  return o;
}

options traditional(bool keep_comments = false) {
  options o;
  o.traditional = true;
  o.keep_comments = keep_comments;
  return o;
}

// Used for the replacement itself and for its exception: a raw string keeps its trigraph as
// written even with this on.
options trigraphs() {
  options o;
  o.trigraphs = true;
  return o;
}

// Enables the warning about an operand that turns unsigned. In "-1 > 0u" the -1 converts to the
// largest unsigned value, so the comparison is true and "yes" is printed along with the warning.
options sign_change() {
  options o;
  o.sign_change = true;
  return o;
}

// A directive leaves no text in the output, so outputs list only what the other lines produce. A
// call with a wrong argument count drops its arguments and prints the bare name: "f(1, 2, 3)" for
// a macro of two gives "f". In shift_past_precision, 1 << 64 is 0 with an overflow report, but 1u
// << 64 is 0 silently, as unsigned arithmetic does not overflow. The "?\?" spelling stops the
// compiler of this test from replacing the trigraph before the preprocessor sees it.
const text_case text_cases[] = {
    {"elif_evaluated_after_taken_group",
     "#if 1\na\n#elif 1/0\nb\n#endif\n",
     "a\n",
     "3: error: division by zero in #if\n",
     {}},
    {"and_short_circuit", "#if 0 && (1/0)\nx\n#endif\ny\n", "y\n", "", {}},
    {"colon_without_query",
     "#if (2 || 3) : 4\n#endif\n",
     "",
     "1: error:  ':' without preceding '?'\n",
     {}},
    {"query_without_colon", "#if 1 ? 2\n#endif\n", "", "1: error: '?' without following ':'\n", {}},
    {"if_without_expression", "#if\n#endif\n", "", "1: error: #if with no expression\n", {}},
    {"empty_parentheses",
     "#if ()\n#endif\n",
     "",
     "1: error: missing expression between '(' and ')'\n",
     {}},
    {"signed_overflow",
     "#if 0x7fffffffffffffff + 1\n#endif\n",
     "",
     "1: pedantic: integer overflow in preprocessor expression\n",
     {}},
    {"shift_past_precision",
     "#if 1 << 64\n#else\nzero\n#endif\n#if 1u << 64\n#else\nuz\n#endif\n",
     "zero\nuz\n",
     "1: pedantic: integer overflow in preprocessor expression\n",
     {}},
    {"min_divided_by_minus_one",
     "#if (-0x7fffffffffffffff - 1) / -1\n#endif\n",
     "",
     "1: pedantic: integer overflow in preprocessor expression\n",
     {}},
    {"sign_change", "#if -1 > 0u\nyes\n#endif\n", "yes\n",
     "1: warning: the left operand of \">\" changes sign when promoted\n", sign_change()},
    {"true_in_cxx", "#if true\ncxx\n#endif\n", "cxx\n", "", language(LANG_STD_CXX11)},
    {"true_in_c", "#if true\n#else\nc\n#endif\n", "c\n", "", {}},
    {"missing_binary_operator",
     "#if 1 2\n#endif\n",
     "",
     "1: error: missing binary operator before token \"2\"\n",
     {}},
    {"string_in_if",
     "#if \"a\"\n#endif\n",
     "",
     "1: error: token \"\"a\"\" is not valid in preprocessor expressions\n",
     {}},
    {"defined_forms",
     "#define A\n#if defined A && defined(A) && !defined B\nok\n#endif\n",
     "ok\n",
     "",
     {}},
    {"char_constant", "#if 'a' == 97 && '\\377' < 0\nok\n#endif\n", "ok\n", "", {}},
    {"octal_digit",
     "#if 09\n#endif\n",
     "",
     "1: error: invalid digit \"9\" in octal constant\n",
     {}},
    {"floating_in_if",
     "#if 1.0\n#endif\n",
     "",
     "1: error: floating constant in preprocessor expression\n",
     {}},
    {"hash_not_followed_by_parameter",
     "#define f(x) #y\n",
     "",
     "1: error: '#' is not followed by a macro parameter\n",
     {}},
    {"duplicate_parameter",
     "#define g(x, x) x\n",
     "",
     "1: error: duplicate macro parameter \"x\"\n",
     {}},
    {"paste_at_start",
     "#define m ## x\n",
     "",
     "1: error: '##' cannot appear at either end of a macro expansion\n",
     {}},
    {"paste_at_end",
     "#define m x ##\n",
     "",
     "1: error: '##' cannot appear at either end of a macro expansion\n",
     {}},
    {"redefinition",
     "#define A 1\n#define A 2\nA\n",
     "2\n",
     "2: pedantic: \"A\" redefined\n1: note: this is the location of the previous definition\n",
     {}},
    {"same_redefinition_silent", "#define A 1 +  2\n#define A 1 + 2\nA\n", "1 + 2\n", "", {}},
    {"too_many_arguments",
     "#define f(a, b) a b\nf(1, 2, 3)\n",
     "f\n",
     "2: error: macro \"f\" passed 3 arguments, but takes just 2\n",
     {}},
    {"too_few_arguments",
     "#define f(a, b) a b\nf(1)\n",
     "f\n",
     "2: error: macro \"f\" requires 2 arguments, but only 1 given\n",
     {}},
    {"unterminated_arguments",
     "#define f(a) a\nf(1, \n",
     "f\n",
     "2: error: unterminated argument list invoking macro \"f\"\n",
     {}},
    {"invocation_over_lines", "#define f(x) [x]\nf\n(1)\n", "[1]\n", "", {}},
    {"name_without_arguments_keeps_blank", "#define f(x) x\nf + 1\n", "f + 1\n", "", {}},
    {"nested_expansion", "#define f(x) (x)\n#define g f(f(1))\ng\n", "((1))\n", "", {}},
    {"stringify_spacing", "#define s(x) #x\ns(  a   +  b  )\n", "\"a + b\"\n", "", {}},
    {"paste_forms_identifier", "#define c(a, b) a ## b\nc(x, 1) c(,y) c(x,)\n", "x1 y x\n", "", {}},
    {"variadic_named", "#define v(a...) [a]\nv(1, 2)\n", "[1, 2]\n", "", {}},
    {"variadic_anonymous_in_c89_pedantic", "#define v(...) __VA_ARGS__\nv(1)\n", "1\n",
     "1: pedantic: anonymous variadic macros were introduced in C99\n",
     [] {
       // Two settings have to meet here, which none of the helpers combines: the message is given
       // for a dialect older than C99 and only in pedantic mode.
       options o = pedantic();
       o.language = LANG_STD_C89;
       return o;
     }()},
    {"directive_in_arguments", "#define f(x) x\nf(1\n#define Y 2\nY)\n", "1 2\n", "", {}},
    {"else_without_if", "#else\n", "", "1: error: #else without #if\n", {}},
    {"endif_without_if", "#endif\n", "", "1: error: #endif without #if\n", {}},
    {"unterminated_if", "#if 1\nx\n", "x\n", "1: error: unterminated #if\n", {}},
    {"unknown_directive",
     "#frobnicate\n",
     "",
     "1: error: invalid preprocessing directive #frobnicate\n",
     {}},
    {"unknown_directive_skipped", "#if 0\n#frobnicate\n#endif\n", "", "", {}},
    {"error_directive", "#error stop  here\n", "", "1: error: #error stop here\n", {}},
    {"warning_directive", "#warning careful\n", "", "1: warning: #warning careful\n", {}},
    {"line_directive", "#line 10 \"x.c\"\n__LINE__ __FILE__\n", "10 \"x.c\"\n", "", {}},
    {"line_not_a_number",
     "#line x\n",
     "",
     "1: error: \"x\" after #line is not a positive integer\n",
     {}},
    {"marker_flags_must_increase",
     "# 5 \"y.c\" 2 1\n",
     "",
     "1: error: invalid flag \"1\" in line directive\n",
     {}},
    {"include_next_in_main",
     "#include_next \"nothere.h\"\n",
     "",
     "1: warning: #include_next in primary source file\n1: fatal: nothere.h: No such file or "
     "directory\n",
     {}},
    {"empty_include_name", "#include \"\"\n", "", "1: error: empty filename in #include\n", {}},
    {"include_without_name",
     "#include x\n",
     "",
     "1: error: #include expects \"FILENAME\" or <FILENAME>\n",
     {}},
    {"pragma_once_in_main", "#pragma once\n", "", "1: warning: #pragma once in main file\n", {}},
    {"push_pop_macro",
     "#define X 1\n#pragma push_macro(\"X\")\n#undef X\n#define X 2\nX\n"
     "#pragma pop_macro(\"X\")\nX\n",
     "2\n1\n",
     "",
     {}},
    {"push_pop_undefined",
     "#pragma push_macro(\"Y\")\n#define Y 1\n#pragma pop_macro(\"Y\")\nY\n",
     "Y\n",
     "",
     {}},
    {"poison",
     "#pragma OCRA poison bad\nbad\n",
     "bad\n",
     "2: error: attempt to use poisoned \"bad\"\n",
     {}},
    {"pragma_operator_bad_operand",
     "_Pragma(x)\n",
     "_Pragma)\n",
     "1: error: _Pragma takes a parenthesized string literal\n",
     {}},
    {"unknown_pragma_printed", "#pragma weak sym\na\n", "#pragma weak sym\na\n", "", {}},
    {"pragma_operator_printed", "a _Pragma(\"weak s\") b\n", "a\n#pragma weak s\n b\n", "", {}},
    {"digraphs", "%:define X <:1:>\n#define S(x) %:x\nX S(<%)\n", "<:1:> \"<%\"\n", "", {}},
    {"trigraphs_enabled", "?\?=define X 1\nX\n", "1\n", "", trigraphs()},
    {"trigraph_ignored_warning",
     "a ?\?( b\n",
     "a ?\?( b\n",
     "1: warning: trigraph ?\?( ignored, use -trigraphs to enable\n",
     {}},
    {"backslash_space_newline",
     "a \\  \nb\n",
     "a b\n",
     "1: warning: backslash and newline separated by space\n",
     {}},
    {"backslash_newline_joins", "#define X 1 \\\n + 2\nX\n", "1 + 2\n", "", {}},
    {"cr_lf_lines", "a\r\nb\rc\n", "a\nb\nc\n", "", {}},
    {"file_without_final_newline", "a\nb", "a\nb\n", "", {}},
    {"line_comment_in_c89_pedantic", "a // x\n// y\n", "a\n",
     "1: pedantic: C++ style comments are not allowed in ISO C90\n1: pedantic: (this will be "
     "reported only once per input file)\n",
     [] {
       // This dialect does accept "//" as a comment, so the text is removed and the output is just
       // "a". The input has two such comments and the expected text one report, with the note that
       // goes with it.
       options o = pedantic();
       o.language = LANG_EXT_C89;
       return o;
     }()},
    {"dollar_pedantic", "a$b\n", "a$b\n", "1: pedantic: '$' in identifier or number\n", pedantic()},
    {"numbers", "1e+5 0x1p-3 1.2.3 .5e-\n", "1e+5 0x1p-3 1.2.3 .5e-\n", "", {}},
    {"cxx_scope_digraph", "a<::b\n", "a<::b\n", "", language(LANG_STD_CXX11)},
    {"assembler_hash_lines", "# comment line\nmov %g1, %g2\n", "# comment line\nmov %g1, %g2\n", "",
     language(LANG_ASM)},
    {"assertions",
     "#assert machine(sparc)\n#if #machine(sparc) && #machine && !#machine(x86)\nyes\n#endif\n"
     "#unassert machine\n#if #machine\n#else\ngone\n#endif\n#assert m(a)\n#assert m( a)\n",
     "yes\ngone\n",
     "1: warning: #assert is a deprecated OCRA extension\n"
     "2: warning: assertions are a deprecated extension\n"
     "2: warning: assertions are a deprecated extension\n"
     "2: warning: assertions are a deprecated extension\n"
     "5: warning: #unassert is a deprecated OCRA extension\n"
     "6: warning: assertions are a deprecated extension\n"
     "10: warning: #assert is a deprecated OCRA extension\n"
     "11: warning: #assert is a deprecated OCRA extension\n"
     "11: warning: \"m\" re-asserted\n",
     {}},
    // Answers found through the predicate's index: one removed is gone,
    // the others stay, and it may be asserted again without a warning.
    {"assertion_answers",
     "#assert m(a)\n#assert m(b c)\n#unassert m(b c)\n#if #m(a) && !#m(b c)\nyes\n#endif\n"
     "#assert m(b c)\n#if #m(b c)\nagain\n#endif\n",
     "yes\nagain\n",
     "1: warning: #assert is a deprecated OCRA extension\n"
     "2: warning: #assert is a deprecated OCRA extension\n"
     "3: warning: #unassert is a deprecated OCRA extension\n"
     "4: warning: assertions are a deprecated extension\n"
     "4: warning: assertions are a deprecated extension\n"
     "7: warning: #assert is a deprecated OCRA extension\n"
     "8: warning: assertions are a deprecated extension\n",
     {}},
    {"assertion_syntax",
     "#assert 1\n#assert p\n#assert q()\n",
     "",
     "1: warning: #assert is a deprecated OCRA extension\n1: error: predicate must be an "
     "identifier\n2: warning: #assert is a deprecated OCRA extension\n2: error: missing '(' "
     "after predicate\n3: warning: #assert is a deprecated OCRA extension\n3: error: "
     "predicate's answer is empty\n",
     {}},
    {"raw_strings",
     "a R\"x(in \\\n\"q\" )\" )x\" b\nc u8R\"(two\nlines)\" d\n"
     "LR\"12345678901234567(x)12345678901234567\"\nR\"a b(x)a b\"\nR\"(never\n",
     "a R\"x(in \\\n\"q\" )\" )x\" b\nc u8R\"(two\nlines)\" d\n"
     "LR\"12345678901234567(x)12345678901234567\"\nR\"a b(x)a b\"\nR\"(never\n",
     "5: error: raw string delimiter longer than 16 characters\n"
     "6: error: invalid character ' ' in raw string delimiter\n"
     "7: error: unterminated raw string\n",
     {}},
    {"raw_string_keeps_trigraphs", "R\"(a?\?=b)\"\n", "R\"(a?\?=b)\"\n", "", trigraphs()},
    {"stdc_version", "__STDC__ __STDC_VERSION__ __STDC_HOSTED__\n", "1 201112L 1\n", "", {}},
    {"c94_version", "__STDC_VERSION__\n", "199409L\n", "", language(LANG_STD_C94)},
    {"c89_has_no_version", "__STDC_VERSION__\n", "__STDC_VERSION__\n", "", language(LANG_STD_C89)},
    {"line_zero_only_pedantic", "#line 0\n#line 0\n", "", "", {}},
    {"line_zero_pedantic", "#line 0\n", "", "1: pedantic: line number out of range\n", pedantic()},
    {"stdc_macros_warn_on_redefinition",
     "#define __STDC_X 1\n#define __STDC_X 1\n"
     "#define __STDC_LIMIT_MACROS\n#define __STDC_LIMIT_MACROS\n",
     "",
     "2: pedantic: \"__STDC_X\" redefined\n1: note: this is the location of the previous "
     "definition\n",
     {}},
    {"assembler_predefine", "__ASSEMBLER__\n", "1\n", "", language(LANG_ASM)},
    {"line_builtin_in_arguments", "#define f(x) x\nf(__LINE__\n)\n", "3\n", "", {}},
    // Traditional mode: a name followed by a newline looks for its '(' on
    // the next line, but not inside a directive.
    {"traditional_paren_on_next_line", "#define f(x) x+1\n#if f\nno\n#else\nyes\n#endif\nf\n(2)\n",
     "yes\n2+1\n", "", traditional()},
    {"traditional_comments_dropped", "#define c [/* k */]\nc/* out */.\n", "[].\n", "",
     traditional()},
    {"traditional_comments_kept", "#define c [/* k */]\nc/* out */.\n#if 1/**/+1\nyes\n#endif\n",
     "[/* k */]/* out */.\nyes\n", "", traditional(true)},
    {"traditional_line_builtin", "#define L __LINE__\n\nL\n", "\n3\n", "", traditional()},
    {"traditional_unterminated_comment", "a /* open\nb\n", "a /* open\nb*/\n",
     "1: error: unterminated comment\n", traditional(true)},
    // Universal character names in identifiers, checked against the
    // standard's identifier characters and printed as \U and 8 digits.
    {"ucn_c99_letter", "\\u00e9t\\u00E9 x\n", "\\U000000e9t\\U000000e9 x\n", "",
     ucn(LANG_STD_C99, true)},
    {"ucn_c99_refuses_c11_letter", "a\\u2C00\n", "a\\U00002c00\n",
     "1: error: universal character \\u2C00 is not valid in an identifier\n",
     ucn(LANG_STD_C99, true)},
    {"ucn_c11_letter", "a\\u2C00\n", "a\\U00002c00\n", "", ucn(LANG_STD_C11, true)},
    {"ucn_c99_digit_not_first", "\\u0660x x\\u0660\n", "\\U00000660x x\\U00000660\n",
     "1: error: universal character \\u0660 is not valid at the start of an identifier\n",
     ucn(LANG_STD_C99, true)},
    {"ucn_c11_combining_mark_first", "\\u0301x\n", "\\U00000301x\n",
     "1: error: universal character \\u0301 is not valid at the start of an identifier\n",
     ucn(LANG_STD_C11)},
    {"ucn_basic_letter_in_c", "\\u0041\n", "A\n",
     "1: error: \\u0041 is not a valid universal character\n", ucn(LANG_STD_C11)},
    {"ucn_basic_letter_in_cxx_literal", "#if '\\u0041' == 65\nyes\n#endif\n", "yes\n", "",
     language(LANG_STD_CXX11)},
    {"ucn_incomplete_in_literal",
     "#if '\\u12'\n#endif\n",
     "",
     "1: error: incomplete universal character name \\u12\n",
     {}},
    {"ucn_off_by_default", "a\\u00e9\n", "a\\u00e9\n", "", {}},
    {"ucn_too_short_is_no_identifier", "a\\u12\n", "a\\u12\n", "", ucn(LANG_EXT_C11)},
    {"ucn_dollar", "\\u0024x\n", "$x\n", "1: pedantic: '$' in identifier or number\n",
     ucn(LANG_EXT_C11)},
    {"ucn_in_c90_warns", "#if '\\u00e9'\n#endif\n", "",
     // U+00E9 is two bytes of UTF-8: a multi-character constant.
     "1: warning: universal character names are only valid in C++ and C99\n"
     "1: warning: multi-character character constant\n",
     language(LANG_STD_C89)},
    {"ucn_macro_name", "#define \\u00e9 1\n\\U000000E9\n", "1\n", "", ucn(LANG_EXT_C11)},
    // A query is a number the client gives for its operand, macros in
    // the operand expanded; one it does not answer is 0.
    {"query_answers", "#if __has_thing(yes) == 7\nok\n#endif\n__has_thing(a::b) __has_thing(no)\n",
     "ok\n201603L 0\n", "", queries()},
    {"query_operand_expanded", "#define Y yes\n__has_thing(Y)\n", "7\n", "", queries()},
    {"query_is_defined", "#if defined __has_thing\nok\n#endif\n", "ok\n", "", queries()},
    {"query_without_paren", "__has_thing x\n", "0 x\n",
     "1: error: missing '(' after \"__has_thing\"\n", queries()},
    {"query_unclosed", "#if __has_thing(yes\n#endif\n", "",
     "1: error: missing ')' after \"__has_thing\" operand\n", queries()},
    {"query_empty", "__has_thing()\n", "0\n",
     "1: error: macro \"__has_thing\" requires an operand\n", queries()},
    {"include_guard_redefinition",
     "#undef __LINE__\n",
     "",
     "1: warning: undefining \"__LINE__\"\n",
     {}},
};

class text_test : public testing::TestWithParam<text_case> {};

// The output and the diagnostics are checked by EXPECT, not ASSERT, so a failing case shows both
// differences in one run.
TEST_P(text_test, preprocesses) {
  const text_case &c = GetParam();
  run_result r = preprocess(c.input, c.opts);
  EXPECT_EQ(r.output, c.output);
  EXPECT_EQ(r.diagnostics, c.diagnostics);
}

// The name of a row becomes part of the test's name. googletest wants these unique and made of
// letters, digits and underscores, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(cases, text_test, testing::ValuesIn(text_cases),
                         [](const testing::TestParamInfo<text_case> &param) {
                           return std::string(param.param.name);
                         });

// Checks how a stored macro is written out again. The definitions must come from a real scan of a
// file, and they have to be rendered before the preprocessor is deleted, as the macros belong to
// it.
TEST(macros, rendered_definitions) {
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("d.c");
  FILE *f = fopen(path.c_str(), "w");
  fputs("#define h(...) __VA_ARGS__\n#define k(a, ...) #a ## x\n#define e\n", f);
  fclose(f);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  pp_output_options po;
  // The scan is run for its definitions, not for its text. A stream has to be passed all the same,
  // and discarding is set to keep the result off stdout.
  pp_output output(pfile, stdout, po);
  output.discarding = true;
  pp_output_install(&output);
  cpp_apply_settings(pfile);
  ASSERT_NE(cpp_open_main_file(pfile, path.c_str()), nullptr);
  pp_output_scan(&output);
  // Interning the name yields the node that the scan has already turned into a macro. The returned
  // text is copied into a string at once, so a comparison does not depend on what a later call
  // does with it.
  auto rendered = [&](const char *name) {
    return std::string(reinterpret_cast<const char *>(
        cpp_macro_definition(pfile, _cpp_intern_identifier(pfile, name))));
  };
  EXPECT_EQ(rendered("h"), "h(...) __VA_ARGS__");
  // The blank after the comma in "k(a, ...)" is gone: parameter lists are written without blanks,
  // while the lexemes of the body keep theirs.
  EXPECT_EQ(rendered("k"), "k(a,...) #a ## x");
  // The blank between name and body is written even when the body is empty. Code that parses these
  // texts can rely on it for an object-like macro.
  EXPECT_EQ(rendered("e"), "e ");
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
}

// Traditional definitions keep their text; parameters are put back.
TEST(macros, rendered_traditional_definitions) {
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("d.c");
  FILE *f = fopen(path.c_str(), "w");
  // The blanks are the point of this input: they stand around the parameters, before and after the
  // bodies and, doubled, between x and y.
  fputs("#define t( a , b )  [a \"b\"]b  \n#define o  x  y \n#define n()\n", f);
  fclose(f);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  // Must be set before cpp_apply_settings and before the file is read, since the mode decides in
  // which form a definition is stored.
  cpp_settings_of(pfile)->traditional = 1;
  pp_output_options po;
  pp_output output(pfile, stdout, po);
  output.discarding = true;
  pp_output_install(&output);
  cpp_apply_settings(pfile);
  ASSERT_NE(cpp_open_main_file(pfile, path.c_str()), nullptr);
  pp_output_scan(&output);
  auto rendered = [&](const char *name) {
    return std::string(reinterpret_cast<const char *>(
        cpp_macro_definition(pfile, _cpp_intern_identifier(pfile, name))));
  };
  // Blanks around the parameters, before the body and after it are dropped; the quoted parameter
  // reads as it was written.
  EXPECT_EQ(rendered("t"), "t(a,b) [a \"b\"]b");
  // The two blanks inside the body survive, unlike in standard mode, where "1 +  2" and "1 + 2"
  // count as the same definition and print alike.
  EXPECT_EQ(rendered("o"), "o x  y");
  EXPECT_EQ(rendered("n"), "n() ");
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
}

// Pins the hash to an exact number. A name's slot follows from its hash, and a saved slot array is
// installed as it is, so a change to the hash function would make saved names impossible to find
// and ought to be noticed here.
TEST(identifiers, hash_of_one_letter) {
  cpp_ident_table *table = ident_table_create(4);
  cpp_ident *node =
      ident_table_lookup(table, reinterpret_cast<const unsigned char *>("a"), 1, true);
  EXPECT_EQ(node->hash, 0xFFFFFFF1u);
  // With false as the last argument a lookup only searches: a missing name gives null, and the
  // count below is still 1.
  EXPECT_EQ(ident_table_lookup(table, reinterpret_cast<const unsigned char *>("b"), 1, false),
            nullptr);
  EXPECT_EQ(table->entries, 1u);
  ident_table_delete(table);
}

// Starts with 8 slots and enters 1000 names, so the table has to grow several times. Other code
// holds on to node pointers, hence growth may move slots but not nodes: the second loop expects
// the very same addresses.
TEST(identifiers, table_grows_and_keeps_nodes) {
  cpp_ident_table *table = ident_table_create(3);
  std::vector<cpp_ident *> nodes;
  for (int i = 0; i < 1000; i++) {
    std::string name = "id" + std::to_string(i);
    // The string dies at the end of each pass. The lookups of the second loop therefore also need
    // the table to have kept its own copy of the spelling.
    nodes.push_back(ident_table_lookup(table, reinterpret_cast<const unsigned char *>(name.c_str()),
                                       name.size(), true));
  }
  for (int i = 0; i < 1000; i++) {
    std::string name = "id" + std::to_string(i);
    EXPECT_EQ(ident_table_lookup(table, reinterpret_cast<const unsigned char *>(name.c_str()),
                                 name.size(), false),
              nodes[size_t(i)]);
  }
  ident_table_delete(table);
}

// The pointer leads into text and is good only as long as text is. With a literal as argument a
// temporary string is made that lasts until the end of the full expression: fine inside a call,
// wrong if the pointer is stored.
const unsigned char *spelled(const std::string &text) {
  return reinterpret_cast<const unsigned char *>(text.c_str());
}

// Two names of one home slot in a table of 8: the second probes past the
// first.
std::pair<std::string, std::string> colliding_names() {
  // Searches the pairs of n0 to n99 instead of naming two, so the test does not hang on one hash
  // function. A pair is certain to exist, because nine names over eight slots already force two
  // into the same one.
  for (int i = 0; i < 100; i++)
    for (int j = i + 1; j < 100; j++) {
      std::string a = "n" + std::to_string(i), b = "n" + std::to_string(j);
      cpp_ident_table *probe = ident_table_create(3);
      // The table serves only to compute the hashes. They are copied out as numbers here, since
      // the nodes go away with the table.
      uint32_t ha = ident_table_lookup(probe, spelled(a), a.size(), true)->hash;
      uint32_t hb = ident_table_lookup(probe, spelled(b), b.size(), true)->hash;
      ident_table_delete(probe);
      // The home slot is the hash modulo the table size, and for 8 slots that is its low three
      // bits.
      if ((ha & 7) == (hb & 7)) return {a, b};
    }
  return {};
}

// Guards the rule that a purged slot is marked as deleted, not emptied. The second name sits
// behind the first on one probe path; an empty slot would end the search for it too early, and the
// name would seem to be missing although its node is still there.
TEST(identifiers, purge_leaves_probe_paths_intact) {
  auto [first, second] = colliding_names();
  ASSERT_FALSE(first.empty());
  cpp_ident_table *table = ident_table_create(3);
  ident_table_lookup(table, spelled(first), first.size(), true);
  cpp_ident *kept = ident_table_lookup(table, spelled(second), second.size(), true);
  // The callback is passed as a plain function pointer, so it cannot capture. A static is visible
  // inside it without a capture.
  static std::string doomed;
  doomed = first;
  // A nonzero return from the callback removes the node, so this call drops only the first name.
  ident_table_purge(
      table,
      [](cpp_preprocessor *, cpp_ident *node, void *) -> int {
        return reinterpret_cast<const char *>(node->spelling) == doomed;
      },
      nullptr);
  // The count includes deleted slots, because they still take up room in the table: one live name
  // and one deleted slot make 2.
  EXPECT_EQ(table->entries, 2u);
  EXPECT_EQ(ident_table_lookup(table, spelled(second), second.size(), false), kept);
  EXPECT_EQ(ident_table_lookup(table, spelled(first), first.size(), false), nullptr);
  // Re-entered, the purged name takes its old (deleted) home slot again.
  auto empty_slots = [table] {
    // Counts slots that were never used. A deleted slot holds a marker other than null and is not
    // counted.
    return std::count(table->slots.begin(), table->slots.end(), nullptr);
  };
  long before = empty_slots();
  cpp_ident *again = ident_table_lookup(table, spelled(first), first.size(), true);
  // Had the name gone into a fresh slot, there would be one empty slot less. An equal number means
  // the deleted slot was reused, so repeated purging and entering does not fill the table up.
  EXPECT_EQ(empty_slots(), before);
  EXPECT_EQ(table->slots[again->hash & 7], again);
  // Both names are live again at this point and the other six slots are empty, so a walk that
  // skips empty slots counts 2. The counter travels through the void pointer argument.
  int walked = 0;
  ident_table_each(
      table,
      [](cpp_preprocessor *, cpp_ident *, void *count) -> int {
        ++*static_cast<int *>(count);
        // Here a nonzero return means "go on", where the same value given to ident_table_purge
        // means "remove". Returning 0 would not be expected to reach both nodes.
        return 1;
      },
      &walked);
  EXPECT_EQ(walked, 2);
  // Removes what is left. The report below then has to tell live names from used slots: 0
  // identifiers and 2 deleted out of 8.
  ident_table_purge(
      table, [](cpp_preprocessor *, cpp_ident *, void *) -> int { return 1; }, nullptr);
  // The statistics are written to stderr, so it is redirected around this one call.
  testing::internal::CaptureStderr();
  ident_table_dump_statistics(table);
  std::string report = testing::internal::GetCapturedStderr();
  // Only this stretch of the report is fixed. The whole text is shown on failure, because the
  // position of a mismatch alone would say little.
  EXPECT_NE(report.find("\nidentifiers\t0 (0.00%)\nslots\t\t8\ndeleted\t\t2\n"), std::string::npos)
      << report;
  ident_table_delete(table);
}

// Loads a slot array taken from one table into another, as is done with names that were saved. The
// nodes still belong to the first table, so it must outlive the second; the deletions at the end
// follow that order.
TEST(identifiers, load_installs_saved_slots) {
  cpp_ident_table *saved = ident_table_create(4);
  std::vector<cpp_ident *> nodes;
  for (const char *name : {"alpha", "beta", "gamma"})
    nodes.push_back(ident_table_lookup(saved, spelled(name), strlen(name), true));
  // Order 4 means 16 slots, and the copy has the same size. It comes from malloc and is not freed
  // in this test: the load that succeeds passes true as its last argument and leaves the array to
  // the table.
  auto *slots = static_cast<cpp_ident **>(malloc(16 * sizeof(cpp_ident *)));
  std::copy(saved->slots.begin(), saved->slots.end(), slots);
  cpp_ident_table *table = ident_table_create(3);
  EXPECT_FALSE(ident_table_load(table, slots, 6, 3, false));  // not a power of two
  // More entries than slots cannot be right, so 17 in 16 is refused. A refused load has to leave
  // the array usable, as the next call passes it again.
  EXPECT_FALSE(ident_table_load(table, slots, 16, 17, false));
  ASSERT_TRUE(ident_table_load(table, slots, 16, 3, true));
  EXPECT_EQ(table->entries, 3u);
  // The lookup must return the saved node itself. It works because the array was filled for 16
  // slots and is searched as 16, although this table was created with 8.
  EXPECT_EQ(ident_table_lookup(table, spelled("beta"), 4, false), nodes[1]);
  EXPECT_EQ(ident_table_lookup(table, spelled("delta"), 5, false), nullptr);
  ident_table_delete(table);
  ident_table_delete(saved);
}

// Asking whether a name is a macro must not intern it, or mere questions would fill the identifier
// table. No main file is needed for this: the macro comes from cpp_define_text, whose text has the
// form NAME=VALUE.
TEST(identifiers, defined_name_enters_nothing) {
  line_maps maps;
  line_maps_init(&maps);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &maps);
  cpp_apply_settings(pfile);
  cpp_define_text(pfile, "SEEN=1");
  // Taken after the definition, so SEEN itself is already counted and any growth comes from the
  // questions below.
  uint32_t entries = pfile->table->entries;
  EXPECT_TRUE(cpp_is_defined_name(pfile, spelled("SEEN"), 4));
  EXPECT_FALSE(cpp_is_defined_name(pfile, spelled("never_seen"), 10));
  // "defined" has a meaning in #if but is no macro, so the answer is false for it as well.
  EXPECT_FALSE(cpp_is_defined_name(pfile, spelled("defined"), 7));
  EXPECT_EQ(pfile->table->entries, entries);
  EXPECT_EQ(cpp_find_identifier(pfile, spelled("SEEN"), 4)->kind, unsigned(IDK_MACRO));
  cpp_delete_preprocessor(pfile);
}

// The mark and strip functions are inverses over the kinds that have a user-defined form. A kind
// that belongs to the other family, or to neither, must come back unchanged, so callers may pass a
// lexeme's kind without testing it first.
TEST(userdef_literals, kinds_marked_and_stripped) {
  struct kind_case {
    cpp_lexeme_kind plain, userdef;
  };
  const kind_case strings[] = {{CPP_STRING, CPP_STRING_USERDEF},
                               {CPP_WSTRING, CPP_WSTRING_USERDEF},
                               {CPP_STRING16, CPP_STRING16_USERDEF},
                               {CPP_STRING32, CPP_STRING32_USERDEF},
                               {CPP_UTF8STRING, CPP_UTF8STRING_USERDEF}};
  const kind_case chars[] = {{CPP_CHAR, CPP_CHAR_USERDEF},
                             {CPP_WCHAR, CPP_WCHAR_USERDEF},
                             {CPP_CHAR16, CPP_CHAR16_USERDEF},
                             {CPP_CHAR32, CPP_CHAR32_USERDEF}};
  for (const kind_case &c : strings) {
    EXPECT_EQ(cpp_userdef_string_mark(c.plain), c.userdef) << cpp_kind_name(c.plain);
    EXPECT_EQ(cpp_userdef_string_strip(c.userdef), c.plain) << cpp_kind_name(c.plain);
    EXPECT_TRUE(cpp_userdef_string_is(c.userdef));
    EXPECT_FALSE(cpp_userdef_string_is(c.plain));
    EXPECT_FALSE(cpp_userdef_char_is(c.userdef));
    // A string kind handed to the function for characters is returned as it was, not turned into
    // some character kind. The loop below checks the opposite direction with strip.
    EXPECT_EQ(cpp_userdef_char_mark(c.plain), c.plain);
  }
  for (const kind_case &c : chars) {
    EXPECT_EQ(cpp_userdef_char_mark(c.plain), c.userdef) << cpp_kind_name(c.plain);
    EXPECT_EQ(cpp_userdef_char_strip(c.userdef), c.plain) << cpp_kind_name(c.plain);
    EXPECT_TRUE(cpp_userdef_char_is(c.userdef));
    EXPECT_FALSE(cpp_userdef_char_is(c.plain));
    EXPECT_EQ(cpp_userdef_string_strip(c.userdef), c.userdef);
  }
  // CPP_OBJC_STRING is the telling one: it names a string but has no user-defined form, so neither
  // function may change it.
  for (cpp_lexeme_kind other : {CPP_NAME, CPP_OBJC_STRING, CPP_HEADER_NAME, CPP_OTHER}) {
    EXPECT_EQ(cpp_userdef_string_mark(other), other) << cpp_kind_name(other);
    EXPECT_EQ(cpp_userdef_char_mark(other), other) << cpp_kind_name(other);
  }
}

// The suffix starts after the last delimiter of the spelling, and the delimiter is whichever quote
// comes first. In L'"'_q that is the single quote, so the double quote inside does not count; in
// the raw string the quote between a and b is passed over because a later one exists.
TEST(userdef_literals, suffix_after_the_last_delimiter) {
  struct suffix_case {
    const char *spelling;
    const char *suffix;
  };
  const suffix_case cases[] = {
      {"\"abc\"_x", "_x"}, {"u8R\"d(a\"b)d\"_sfx", "_sfx"},
      {"'c'_y", "_y"},     {"L'\"'_q", "_q"},  // the opening delimiter is the single quote
      {"\"\"_e", "_e"},    {"plain", ""},
  };
  for (const suffix_case &c : cases) {
    cpp_lexeme lexeme{};
    // The same kind is set for all rows, the character literals included, so the answer has to
    // come from the spelling and not from the kind.
    lexeme.kind = CPP_STRING_USERDEF;
    lexeme.val.text.text = reinterpret_cast<const unsigned char *>(c.spelling);
    // The length leaves out the terminator. The comparison below still finds one, because the
    // suffix is expected to end where the literal does.
    lexeme.val.text.length = uint32_t(strlen(c.spelling));
    EXPECT_STREQ(reinterpret_cast<const char *>(cpp_userdef_suffix_of(&lexeme)), c.suffix)
        << c.spelling;
  }
}

// A pair of lexemes and the answer expected from cpp_needs_separator. The blank in text is there
// only to make them two lexemes when read; the question is whether a blank must be printed between
// them.
struct separator_case {
  const char *name;
  const char *text;  // two lexemes separated by a blank
  bool needed;
};

// Most of the true rows would read differently when joined: "- >" becomes "->", "a 12" the single
// name a12, "% :" the digraph for '#', and "/ *" opens a comment. "% %" and "( (" form no longer
// token, so they may touch.
const separator_case separator_cases[] = {
    {"plus_plus_eq", "+ +=", true},   {"plus_minus", "+ -", false},  {"mod_colon", "% :", true},
    {"mod_mod", "% %", false},        {"name_number", "a 12", true}, {"name_float", "a 1.5", false},
    {"number_name", "1 x", true},     {"dot_number", ". 5", true},   {"minus_greater", "- >", true},
    {"div_star", "/ *", true},        {"less_eq", "< =", true},      {"hash_hash", "# #", true},
    {"name_string", "a \"s\"", true}, {"paren_paren", "( (", false},
};

class separator_test : public testing::TestWithParam<separator_case> {};

// Lexes the pair from a real file, because cpp_needs_separator looks at complete lexemes and not
// at text. The diagnostics are collected as well, to be sure that the input itself was read
// without complaint.
TEST_P(separator_test, decides) {
  const separator_case &c = GetParam();
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("s.c");
  FILE *f = fopen(path.c_str(), "w");
  fputs("; ", f);  // keeps a leading '#' off the start of the line
  fputs(c.text, f);
  fclose(f);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  pp_output_options po;
  pp_output output(pfile, stdout, po);
  output.discarding = true;
  pp_output_install(&output);
  std::string diagnostics;
  output.client = &diagnostics;
  cpp_hooks_of(pfile)->diagnostic = capture;
  cpp_apply_settings(pfile);
  ASSERT_NE(cpp_open_main_file(pfile, path.c_str()), nullptr);
  // Takes the leading ';' off the stream; the two lexemes of the case come next.
  cpp_next_token(pfile);
  // Both are copied, so the first no longer depends on what the following call does with the
  // lexeme it returned.
  cpp_lexeme first = *cpp_next_token(pfile);
  cpp_lexeme second = *cpp_next_token(pfile);
  EXPECT_EQ(cpp_needs_separator(pfile, &first, &second), c.needed);
  // Comes before the check of the diagnostics, so that anything reported at the end of the run is
  // included.
  cpp_finish_run(pfile, nullptr);
  EXPECT_EQ(diagnostics, "");
  cpp_delete_preprocessor(pfile);
}

INSTANTIATE_TEST_SUITE_P(cases, separator_test, testing::ValuesIn(separator_cases),
                         [](const testing::TestParamInfo<separator_case> &param) {
                           return std::string(param.param.name);
                         });

// A default target is the source name without its directory, with ".o" in place of the extension:
// "src/foo.c" gives foo.o, and "bar", which has no extension, gives bar.o. A rule without
// prerequisites still gets its colon and newline.
TEST(dependencies, default_targets) {
  cpp_dep_list *list = deps_new();
  deps_default_target(list, "src/foo.c");
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  deps_print_rule(list, f, 72);
  fclose(f);
  EXPECT_STREQ(text, "foo.o:\n");
  free(text);
  deps_delete(list);
  list = deps_new();
  deps_default_target(list, "bar");
  // Three names that make would misread: a blank separates names, '#' starts a comment and '$'
  // starts a variable.
  deps_push_prerequisite(list, "a b");
  deps_push_prerequisite(list, "c\\ d");
  deps_push_prerequisite(list, "e#f$g");
  f = open_memstream(&text, &size);
  deps_print_rule(list, f, 0);
  // Writes an empty rule for each prerequisite after the first, so "a b" has none in the expected
  // text. make then does not stop when one of those files has been deleted.
  deps_print_phony(list, f);
  fclose(f);
  EXPECT_STREQ(text, "bar.o: a\\ b c\\\\\\ d e\\#f$$g\n\nc\\\\\\ d:\n\ne\\#f$$g:\n");
  free(text);
  deps_delete(list);
}

// Checks how names are shortened and where a line is broken. A search directory is cut from the
// front of a name, and so is a leading "./".
TEST(dependencies, wraps_at_the_limit_and_strips_search_dirs) {
  cpp_dep_list *list = deps_new();
  deps_set_search_dirs(list, "/usr/inc");
  deps_push_target(list, "out.o", true);
  deps_push_prerequisite(list, "/usr/inc/x.h");
  // This one keeps its directory although it starts with the search path: cutting it would leave
  // "../y.h", which is relative to some other place.
  deps_push_prerequisite(list, "/usr/inc/../y.h");
  deps_push_prerequisite(list, "./z.h");
  deps_push_prerequisite(list, "a-rather-long-header-name-number-one.h");
  deps_push_prerequisite(list, "a-rather-long-header-name-number-two.h");
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  // Up to and including "number-one.h" the first line is 69 columns wide. The next name takes 39
  // more with its blank, far beyond 72, so the line ends in a backslash and the name begins the
  // next one. The break itself comes after the count: the blank and backslash are not names.
  deps_print_rule(list, f, 72);
  fclose(f);
  EXPECT_STREQ(text,
               "out.o: x.h /usr/inc/../y.h z.h a-rather-long-header-name-number-one.h \\\n"
               " a-rather-long-header-name-number-two.h\n");
  free(text);
  deps_delete(list);
}

// An empty diagnostic means the constant is well formed. A floating one is nevertheless an error
// inside #if, and the test adds that message itself from the category.
struct numeral_case {
  const char *text;
  unsigned category;  // CPP_N_CATEGORY bits expected
  const char *diagnostic;
};

// The rows lie close to the edges of the rules. A leading 0 makes "09" a faulty octal number, but
// "09.5" is a decimal floating one. In suffixes the two letters of a long long must stand together
// and agree in case, so "1uLL" passes while "1lL" and "1LUL" do not; "dd" and "dD" differ in the
// same way.
const numeral_case numeral_cases[] = {
    {"0x1p3", CPP_N_FLOATING, ""},
    {"0x1.0", CPP_N_INVALID, "hexadecimal floating constants require an exponent"},
    {"0x.p1", CPP_N_INVALID, "no digits in hexadecimal floating constant"},
    {"09", CPP_N_INVALID, "invalid digit \"9\" in octal constant"},
    {"09.5", CPP_N_FLOATING, ""},
    {"0b102", CPP_N_INVALID, "invalid digit \"2\" in binary constant"},
    {"0b1.0", CPP_N_INVALID, "invalid prefix \"0b\" for floating constant"},
    {"1LL", CPP_N_INTEGER, ""},
    {"1lL", CPP_N_INVALID, "invalid suffix \"lL\" on integer constant"},
    {"1LUL", CPP_N_INVALID, "invalid suffix \"LUL\" on integer constant"},
    {"1uLL", CPP_N_INTEGER, ""},
    {"1.0dd", CPP_N_FLOATING, ""},
    {"1.0dD", CPP_N_INVALID, "invalid suffix \"dD\" on floating constant"},
    {"1e", CPP_N_INVALID, "exponent has no digits"},
};

class numeral_test : public testing::TestWithParam<numeral_case> {};

// The category is observed from outside, through #if: a valid integer is silent, a valid floating
// constant gives the general "floating constant" error, and an invalid one gives its own message
// and no second error after it.
TEST_P(numeral_test, classifies) {
  const numeral_case &c = GetParam();
  std::string input = std::string("#if ") + c.text + "\n#endif\n";
  run_result r = preprocess(input);
  // The first character is the terminator for an empty diagnostic, so this picks between one
  // expected line and none.
  std::string expected = *c.diagnostic ? std::string("1: error: ") + c.diagnostic + "\n" : "";
  if (*c.diagnostic == 0 && c.category == CPP_N_FLOATING)
    expected = "1: error: floating constant in preprocessor expression\n";
  EXPECT_EQ(r.diagnostics, expected);
}

// The names are made from the text of the constant, passed through param_name because the points
// in them are not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(cases, numeral_test, testing::ValuesIn(numeral_cases),
                         [](const testing::TestParamInfo<numeral_case> &param) {
                           return "number_" + testsupport::param_name(param.param.text);
                         });

// The warnings classification gives under the pedantic and traditional-C
// settings; a suffix in a macro of a system header is not warned about.
struct numeral_warning_case {
  const char *name;
  const char *text;
  bool pedantic, traditional, long_long;
  const char *diagnostics;
};

// Where a constant draws two messages, the one about its suffix comes first and the error from
// evaluating #if second. In "09uhr" the fixed-point suffix makes the number decimal, so the 9 is
// no bad octal digit. For traditional_system_macro the flag 3 in the line marker declares sys.h a
// system header, and the second marker returns to t.c before U is used.
const numeral_warning_case numeral_warning_cases[] = {
    {"fixed_point_integer", "#if 1k\n#endif\n", true, false, false,
     "1: pedantic: fixed-point constants are a OCRA extension\n"
     "1: error: floating constant in preprocessor expression\n"},
    {"fixed_point_octal_is_decimal", "#if 09uhr\n#endif\n", false, false, false,
     "1: error: floating constant in preprocessor expression\n"},
    {"fixed_point_floating", "#if 1.5hk\n#endif\n", true, false, false,
     "1: pedantic: fixed-point constants are a OCRA extension\n"
     "1: error: floating constant in preprocessor expression\n"},
    {"double_suffix", "#if 1.0d\n#endif\n", true, false, false,
     "1: pedantic: suffix for double constant is a OCRA extension\n"
     "1: error: floating constant in preprocessor expression\n"},
    {"decimal_float", "#if 1.0df\n#endif\n", true, false, false,
     "1: pedantic: decimal float constants are a OCRA extension\n"
     "1: error: floating constant in preprocessor expression\n"},
    {"traditional_unsigned", "#if 1u\n#endif\n", false, true, false,
     "1: warning: traditional C rejects the \"u\" suffix\n"},
    {"traditional_plain", "#if 1\n#endif\n", false, true, false, ""},
    {"traditional_long_long", "#if 1LL\n#endif\n", false, true, true,
     "1: warning: traditional C rejects the \"LL\" suffix\n"
     "1: warning: use of C99 long long integer constant\n"},
    {"traditional_long_long_unwarned", "#if 1LL\n#endif\n", false, true, false, ""},
    {"traditional_float", "#if 1.0f\n#endif\n", false, true, false,
     "1: warning: traditional C rejects the \"f\" suffix\n"
     "1: error: floating constant in preprocessor expression\n"},
    {"traditional_system_macro", "# 1 \"sys.h\" 3\n#define U 1u\n# 3 \"t.c\"\n#if U\n#endif\n",
     false, true, false, ""},
    {"traditional_user_macro", "#define U 1u\n#if U\n#endif\n", false, true, false,
     "2: warning: traditional C rejects the \"u\" suffix\n"},
};

class numeral_warning_test : public testing::TestWithParam<numeral_warning_case> {};

// Only the diagnostics are compared. The three settings are independent of each other, so a row
// can show that "LL" passes silently under the traditional setting alone but draws two warnings
// with warn_long_long added.
TEST_P(numeral_warning_test, warns) {
  const numeral_warning_case &c = GetParam();
  options o;
  o.pedantic = c.pedantic;
  o.warn_traditional = c.traditional;
  o.warn_long_long = c.long_long;
  EXPECT_EQ(preprocess(c.text, o).diagnostics, c.diagnostics);
}

INSTANTIATE_TEST_SUITE_P(cases, numeral_warning_test, testing::ValuesIn(numeral_warning_cases),
                         [](const testing::TestParamInfo<numeral_warning_case> &param) {
                           return std::string(param.param.name);
                         });

}  // namespace

namespace {

// The expanded lexemes, pragmas shown as <P ident> ... <E>.
std::string pragma_stream(cpp_preprocessor *pfile) {
  std::string seen;
  for (;;) {
    const cpp_lexeme *lexeme = cpp_next_token(pfile);
    if (lexeme->kind == CPP_EOF) break;
    // Padding carries spacing and no text of its own, so it is left out; the blanks in the result
    // come from this function alone.
    if (lexeme->kind == CPP_PADDING) continue;
    if (lexeme->kind == CPP_PRAGMA)
      seen += "<P" + std::to_string(lexeme->val.pragma) + ">";
    else if (lexeme->kind == CPP_PRAGMA_EOL)
      seen += "<E>";
    else
      seen += std::string(reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme))) + " ";
  }
  return seen;
}

}  // namespace

// Deferred pragmas reach the client as PRAGMA, the rest of the line and
// PRAGMA_EOL; expansion inside follows the registration.  Saving and
// restoring the names keeps them recognised.
TEST(pragmas, deferred_lexemes_and_saved_names) {
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("p.c");
  FILE *f = fopen(path.c_str(), "w");
  fputs(
      "#define N 4\n#pragma omp for N\n#pragma plain N\n#pragma omp x\nN\n"
      "a _Pragma(\"plain N\") b\n",
      f);
  fclose(f);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  cpp_apply_settings(pfile);
  cpp_define_standard_macros(pfile, 1);
  cpp_add_deferred_pragma(pfile, "omp", "for", 7, true, false);
  cpp_add_deferred_pragma(pfile, nullptr, "plain", 9, false, false);
  // The names are saved and put back before the file is opened, so all that is recognised below is
  // recognised after a round trip.
  char **saved = _cpp_save_pragma_names(pfile);
  _cpp_restore_pragma_names(pfile, saved);
  ASSERT_NE(cpp_open_main_file(pfile, path.c_str()), nullptr);
  std::string seen = pragma_stream(pfile);
  // The unknown "omp x" is dropped (no hook); the last N still expands.
  EXPECT_EQ(seen, "<P7>4 <E><P9>N <E>4 a <P9>N <E>b ");
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
}

// A deferred pragma met while collecting a macro's arguments comes out
// before the expansion, and the arguments go on after it.
TEST(pragmas, deferred_pragma_inside_arguments) {
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("p.c");
  FILE *f = fopen(path.c_str(), "w");
  fputs("#define N 4\n#define F(x, y) [x y]\nF(a\n#pragma plain N\nN, c)\nF(d,\n#pragma plain\n)\n",
        f);
  fclose(f);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  cpp_apply_settings(pfile);
  cpp_add_deferred_pragma(pfile, nullptr, "plain", 9, false, false);
  ASSERT_NE(cpp_open_main_file(pfile, path.c_str()), nullptr);
  std::string seen = pragma_stream(pfile);
  // The pragma's N stays as written; the argument's N expands.
  EXPECT_EQ(seen, "<P9>N <E>[ a 4 c ] <P9><E>[ d ] ");
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
}

namespace {

// One lexeme with its two lines. They differ only when a macro is involved and expansions are
// tracked.
struct located_text {
  std::string text;
  unsigned spelled_line;    // where the lexeme was written
  unsigned expansion_line;  // where the outermost expansion began
  bool from_macro;
};

// Reads the whole text and notes where each lexeme came from. The result is plain text and
// numbers, so it remains usable after the preprocessor and the line table are gone. If the file
// cannot be opened it is empty.
std::vector<located_text> located_lexemes(const char *text, uint8_t track) {
  testsupport::scratch_dir dir("libcpp");
  std::string path = dir.file("t.c");
  FILE *f = fopen(path.c_str(), "w");
  fputs(text, f);
  fclose(f);
  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  cpp_settings_of(pfile)->track_macro_expansion = track;
  cpp_apply_settings(pfile);
  std::vector<located_text> seen;
  if (cpp_open_main_file(pfile, path.c_str())) {
    for (;;) {
      // The location is asked for separately, since the virtual location of an expansion is what
      // this call hands out beside the lexeme.
      source_loc location = 0;
      const cpp_lexeme *lexeme = cpp_next_token_located(pfile, &location);
      if (lexeme->kind == CPP_EOF) break;
      if (lexeme->kind == CPP_PADDING) continue;
      const line_map *map = nullptr;
      source_loc spelled = line_maps_resolve(&table, location, RESOLVE_SPELLING, &map);
      located_text entry;
      entry.text = reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme));
      entry.spelled_line = map ? unsigned(line_maps_expand(&table, map, spelled).line) : 0;
      entry.expansion_line = location_source_line(&table, location);
      entry.from_macro = location_from_macro_expansion(&table, location);
      seen.push_back(entry);
    }
  }
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
  return seen;
}

std::string describe(const std::vector<located_text> &seen) {
  std::string out;
  for (const located_text &l : seen)
    out += l.text + "@" + std::to_string(l.spelled_line) + "/" + std::to_string(l.expansion_line) +
           (l.from_macro ? "m " : " ");
  return out;
}

}  // namespace

// With tracking, a lexeme from a macro has a virtual location: spelled in
// the definition (or, for an argument, at the invocation), expanding to
// the invocation's line.  Without tracking only the invocation is known.
TEST(macro_tracking, virtual_locations) {
  const char *text =
      "#define OBJ a b\n"
      "#define F(x) (x + OBJ)\n"
      "#define CAT(p, q) p ## q\n"
      "F(c)\n"
      "\n"
      "CAT(d, e) z\n";
  EXPECT_EQ(describe(located_lexemes(text, 2)),
            "(@2/4m c@4/4m +@2/4m a@1/4m b@1/4m )@2/4m de@6/6m z@6/6 ");
  EXPECT_EQ(describe(located_lexemes(text, 1)),
            "(@2/4m c@4/4m +@2/4m a@1/4m b@1/4m )@2/4m de@6/6m z@6/6 ");
  // Without tracking, both lines are those of the call and no lexeme is marked as coming from a
  // macro, so the definition can no longer be found from a location.
  EXPECT_EQ(describe(located_lexemes(text, 0)),
            "(@4/4 c@4/4 +@4/4 a@4/4 b@4/4 )@4/4 de@6/6 z@6/6 ");
}

// A preprocessor opened on a file of the given text, with the settings
// the test asks for; the test reads it.
struct text_run {
  // The members hold what the preprocessor uses until its end: the directory with the file, and
  // the line table it was given by address. They are destroyed after the destructor's body has
  // deleted it. Because of that address an object of this type must not be copied or moved.
  testsupport::scratch_dir dir{"libcpp"};
  line_maps maps;
  cpp_preprocessor *pfile;

  // configure runs after the preprocessor has set its defaults and before they are applied, so it
  // sees the real starting values and what it changes takes effect.
  text_run(const char *text, const std::function<void(cpp_settings *)> &configure) {
    std::string path = dir.file("t.c");
    FILE *f = fopen(path.c_str(), "w");
    fputs(text, f);
    fclose(f);
    line_maps_init(&maps);
    pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &maps);
    configure(cpp_settings_of(pfile));
    cpp_apply_settings(pfile);
    cpp_define_standard_macros(pfile, 1);
    opened = cpp_open_main_file(pfile, path.c_str()) != nullptr;
  }
  ~text_run() {
    cpp_finish_run(pfile, nullptr);
    cpp_delete_preprocessor(pfile);
  }
  // A constructor cannot end a test, so a failure to open is kept here for the test to assert on
  // before it reads.
  bool opened = false;
};

// Kept comments are also recorded, in order, with their locations; a line
// comment inside a directive is kept in block form.
TEST(comments, saved_with_locations) {
  // Comments must be kept both in running text and in directives, which is why two settings are
  // cleared. The second comment of this input ends an ordinary line, the third a #define.
  text_run r("a /* one */ b // two\n#define M x // three\nM\n", [](cpp_settings *s) {
    s->discard_comments = 0;
    s->discard_comments_in_macros = 0;
  });
  ASSERT_TRUE(r.opened);
  // The table fills while lexemes are read, so the input is drained first; the lexemes themselves
  // are of no interest.
  while (cpp_next_token(r.pfile)->kind != CPP_EOF) {
  }
  const cpp_comment_table *table = cpp_saved_comments(r.pfile);
  std::string seen;
  for (int32_t i = 0; i < table->count; i++)
    seen += std::to_string(location_source_line(&r.maps, table->entries[i].location)) + " " +
            table->entries[i].comment + "\n";
  EXPECT_EQ(seen, "1 /* one */\n1 // two\n2 /* three*/\n");
  // allocated is the room in the array and count the part in use.
  EXPECT_GE(table->allocated, table->count);
}

// A scan for directives only still expands macros in #if, in both modes.
TEST(directives, scan_without_output) {
  // Both modes are run on the same text, since each has its own way of reading and expanding a
  // line.
  for (bool traditional : {false, true}) {
    text_run r("#define A 1\nA text\n#if A\n#define YES\n#endif\n#undef A\n",
               [traditional](cpp_settings *s) { s->traditional = traditional; });
    ASSERT_TRUE(r.opened);
    cpp_scan_without_output(r.pfile);
    // YES is defined only if A was expanded to 1 in the #if. Left alone, A would count as 0 and
    // the group would be skipped.
    EXPECT_TRUE(cpp_is_defined_name(r.pfile, spelled("YES"), 3)) << traditional;
    EXPECT_FALSE(cpp_is_defined_name(r.pfile, spelled("A"), 1)) << traditional;
    // The suppression of macros is a counter, so each increment needs its decrement. A value left
    // over would keep macros from expanding in whatever is read next.
    EXPECT_EQ(r.pfile->state.prevent_expansion, 0u);
  }
}

// A traditional macro that invokes itself twice doubles its text at every
// level: the line's expansion is bounded and reported once.
TEST(traditional, doubling_recursion_is_bounded) {
  options o;
  o.traditional = true;
  run_result r = preprocess("#define f(x) f(x)f(x)\nf(1)\n", o);
  // Searched for rather than compared, as the place where the expansion is cut off is not part of
  // what the test fixes.
  EXPECT_NE(r.diagnostics.find("2: error: macro expansion is too large\n"), std::string::npos);
  // Twenty full doublings of the four characters "f(1)" make exactly 4 << 20, or 4194304. The
  // bound therefore has to stop the recursion before the text gets that far.
  EXPECT_LT(r.output.size(), size_t(4) << 20);
}

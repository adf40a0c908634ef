// The C preprocessor library: a client creates a cpp_preprocessor for a
// language, fills its settings and hooks, opens the main file and reads
// fully macro-expanded lexemes until the end of input.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "libdiag/line_map.h"

struct cpp_preprocessor;
struct cpp_ident;
struct cpp_ident_table;
struct cpp_macro_def;
struct cpp_dep_list;
struct cpp_include_file;
struct cpp_input_buffer;

// Lexeme kinds: the operators first (spelled by a fixed text), then names,
// literals and the kinds with no spelling.
// clang-format off
#define CPP_LEXEME_KINDS \
  OP(EQ, "=") \
  OP(NOT, "!") \
  OP(GREATER, ">") \
  OP(LESS, "<") \
  OP(PLUS, "+") \
  OP(MINUS, "-") \
  OP(MULT, "*") \
  OP(DIV, "/") \
  OP(MOD, "%") \
  OP(AND, "&") \
  OP(OR, "|") \
  OP(XOR, "^") \
  OP(RSHIFT, ">>") \
  OP(LSHIFT, "<<") \
  OP(COMPL, "~") \
  OP(AND_AND, "&&") \
  OP(OR_OR, "||") \
  OP(QUERY, "?") \
  OP(COLON, ":") \
  OP(COMMA, ",") \
  OP(OPEN_PAREN, "(") \
  OP(CLOSE_PAREN, ")") \
  TK(EOF, NONE) \
  OP(EQ_EQ, "==") \
  OP(NOT_EQ, "!=") \
  OP(GREATER_EQ, ">=") \
  OP(LESS_EQ, "<=") \
  OP(PLUS_EQ, "+=") \
  OP(MINUS_EQ, "-=") \
  OP(MULT_EQ, "*=") \
  OP(DIV_EQ, "/=") \
  OP(MOD_EQ, "%=") \
  OP(AND_EQ, "&=") \
  OP(OR_EQ, "|=") \
  OP(XOR_EQ, "^=") \
  OP(RSHIFT_EQ, ">>=") \
  OP(LSHIFT_EQ, "<<=") \
  OP(HASH, "#") \
  OP(PASTE, "##") \
  OP(OPEN_SQUARE, "[") \
  OP(CLOSE_SQUARE, "]") \
  OP(OPEN_BRACE, "{") \
  OP(CLOSE_BRACE, "}") \
  OP(SEMICOLON, ";") \
  OP(ELLIPSIS, "...") \
  OP(PLUS_PLUS, "++") \
  OP(MINUS_MINUS, "--") \
  OP(DEREF, "->") \
  OP(DOT, ".") \
  OP(SCOPE, "::") \
  OP(DEREF_STAR, "->*") \
  OP(DOT_STAR, ".*") \
  OP(ATSIGN, "@") \
  TK(NAME, IDENT) \
  TK(AT_NAME, IDENT) \
  TK(NUMBER, LITERAL) \
  TK(CHAR, LITERAL) \
  TK(WCHAR, LITERAL) \
  TK(CHAR16, LITERAL) \
  TK(CHAR32, LITERAL) \
  TK(OTHER, LITERAL) \
  TK(STRING, LITERAL) \
  TK(WSTRING, LITERAL) \
  TK(STRING16, LITERAL) \
  TK(STRING32, LITERAL) \
  TK(UTF8STRING, LITERAL) \
  TK(OBJC_STRING, LITERAL) \
  TK(HEADER_NAME, LITERAL) \
  TK(CHAR_USERDEF, LITERAL) \
  TK(WCHAR_USERDEF, LITERAL) \
  TK(CHAR16_USERDEF, LITERAL) \
  TK(CHAR32_USERDEF, LITERAL) \
  TK(STRING_USERDEF, LITERAL) \
  TK(WSTRING_USERDEF, LITERAL) \
  TK(STRING16_USERDEF, LITERAL) \
  TK(STRING32_USERDEF, LITERAL) \
  TK(UTF8STRING_USERDEF, LITERAL) \
  TK(COMMENT, LITERAL) \
  TK(MACRO_ARG, NONE) \
  TK(PRAGMA, NONE) \
  TK(PRAGMA_EOL, NONE) \
  TK(PADDING, NONE)
// clang-format on

#define OP(e, s) CPP_##e,
#define TK(e, s) CPP_##e,
enum cpp_lexeme_kind : uint8_t { CPP_LEXEME_KINDS CPP_KIND_COUNT };
#undef OP
#undef TK

constexpr cpp_lexeme_kind CPP_LAST_EQ = CPP_LSHIFT;
constexpr cpp_lexeme_kind CPP_LAST_OPERATOR = CPP_ATSIGN;

// Lexeme flags.
enum : uint16_t {
  LEX_AFTER_SPACE = 0x0001,
  LEX_DIGRAPH = 0x0002,
  LEX_STRINGIFY = 0x0004,
  LEX_PASTE_NEXT = 0x0008,
  LEX_OPERATOR_WORD = 0x0010,
  LEX_NO_EXPAND = 0x0020,
  LEX_LINE_START = 0x0040,
  LEX_PLAIN_ZERO = 0x0080,
  LEX_ARG_DIGRAPH = 0x0100,
  LEX_ARG_AFTER_SPACE = 0x0200,
};

struct cpp_counted_text {
  uint32_t length;
  const unsigned char *text;  // NUL-terminated
};

struct cpp_lexeme {
  source_loc location;
  cpp_lexeme_kind kind;
  uint16_t flags;
  union {
    cpp_ident *node;
    const cpp_lexeme *source;
    cpp_counted_text text;
    uint32_t arg_no;
    uint32_t paste_pos;
    uint32_t pragma;
  } val;
};

// Which member of a lexeme's value is in use.
enum cpp_value_field {
  CPP_FIELD_NODE = 0,
  CPP_FIELD_SOURCE = 1,
  CPP_FIELD_TEXT = 2,
  CPP_FIELD_ARG_NO = 3,
  CPP_FIELD_PASTE_POS = 4,
  CPP_FIELD_PRAGMA = 5,
  CPP_FIELD_NONE = 6,
};
cpp_value_field cpp_lexeme_value_field(const cpp_lexeme *lexeme);

enum cpp_language {
  LANG_EXT_C89 = 0,
  LANG_EXT_C99,
  LANG_EXT_C11,
  LANG_STD_C89,
  LANG_STD_C94,
  LANG_STD_C99,
  LANG_STD_C11,
  LANG_EXT_CXX98,
  LANG_STD_CXX98,
  LANG_EXT_CXX11,
  LANG_STD_CXX11,
  LANG_EXT_CXX1Y,
  LANG_STD_CXX1Y,
  LANG_ASM,
  LANG_COUNT
};

// Identifier node kinds and flags.
enum cpp_ident_kind { IDK_PLAIN = 0, IDK_MACRO = 1, IDK_ASSERTION = 2 };
enum : uint16_t {
  ID_OPERATOR = 1 << 0,
  ID_POISONED = 1 << 1,
  ID_BUILTIN = 1 << 2,
  ID_CHECK_ON_LEX = 1 << 3,
  ID_WARN_CHANGE = 1 << 4,
  ID_IN_EXPANSION = 1 << 5,
  ID_PARAMETER = 1 << 6,
  ID_USED = 1 << 7,
  ID_CONDITIONAL = 1 << 8,
  ID_WARN_OPERATOR = 1 << 9,
};

enum cpp_builtin_kind {
  BUILTIN_LINE = 0,
  BUILTIN_DATE,
  BUILTIN_FILE,
  BUILTIN_BASE_FILE,
  BUILTIN_INCLUDE_LEVEL,
  BUILTIN_TIME,
  BUILTIN_STDC,
  BUILTIN_PRAGMA,
  BUILTIN_TIMESTAMP,
  BUILTIN_COUNTER,
  BUILTIN_QUERY,  // __has_attribute and its kin, answered by the client
};

struct cpp_answer;

struct cpp_ident {
  const unsigned char *spelling;
  uint32_t length;
  uint32_t hash;
  unsigned is_directive : 1;
  unsigned directive_index : 7;
  unsigned rid_code : 8;
  unsigned kind : 6;
  unsigned flags : 10;
  union {
    cpp_macro_def *macro;
    cpp_builtin_kind builtin;
    cpp_answer *answers;
    uintptr_t arg_index;
  } value;
};

enum cpp_diag_level {
  LEVEL_WARNING = 0,
  LEVEL_SYSTEM_WARNING = 1,
  LEVEL_PEDANTIC = 2,
  LEVEL_ERROR = 3,
  LEVEL_INTERNAL = 4,
  LEVEL_NOTE = 5,
  LEVEL_FATAL = 6,
};

enum cpp_warn_reason {
  WARN_NONE = 0,
  WARN_DEPRECATED = 1,
  WARN_COMMENTS = 2,
  WARN_TRIGRAPHS = 4,
  WARN_MULTICHAR = 5,
  WARN_TRADITIONAL = 6,
  WARN_LONG_LONG = 7,
  WARN_VARIADIC_MACROS = 10,
  WARN_BUILTIN_REDEFINED = 11,
  WARN_UNDEF = 13,
  WARN_UNUSED_MACROS = 14,
  WARN_CXX_OPERATOR_NAMES = 15,
  WARN_NORMALIZE = 16,
  WARN_DIRECTIVE = 18,
  WARN_LITERAL_SUFFIX = 19,
  WARN_DATE_TIME = 20,
};

struct cpp_settings {
  uint32_t tabstop;
  cpp_language language;
  uint8_t cplusplus;
  uint8_t cplusplus_comments;
  uint8_t objc;
  uint8_t discard_comments;
  uint8_t discard_comments_in_macros;
  uint8_t trigraphs;
  uint8_t digraphs;
  uint8_t extended_numbers;
  uint8_t utf_literals;
  uint8_t raw_literals;
  uint8_t print_include_names;
  uint8_t warn_deprecated;
  uint8_t warn_comments;
  uint8_t warn_date_time;
  uint8_t warn_missing_include_dirs;
  uint8_t warn_trigraphs;
  uint8_t warn_multichar;
  uint8_t warn_traditional;
  uint8_t warn_long_long;
  uint8_t warn_endif_labels;
  uint8_t warn_num_sign_change;
  uint8_t warn_variadic_macros;
  uint8_t warn_builtin_macro_redefined;
  uint8_t remap;
  uint8_t dollars_in_identifiers;
  uint8_t extended_identifiers;
  uint8_t warn_dollars;
  uint8_t warn_undef;
  uint8_t warn_unused_macros;
  uint8_t c99;
  uint8_t std;
  uint8_t pedantic;
  uint8_t preprocessed;
  uint8_t debug;
  uint8_t track_macro_expansion;
  uint8_t operator_names;
  uint8_t warn_cxx_operator_names;
  uint8_t traditional;
  uint8_t user_literals;
  uint8_t warn_literal_suffix;
  uint8_t ext_numeric_literals;
  uint8_t c11_identifiers;
  uint8_t binary_constants;
  uint8_t digit_separators;
  const char *narrow_charset;
  const char *wide_charset;
  const char *input_charset;
  int32_t warn_normalize;
  uint8_t warn_invalid_pch;
  uint8_t restore_pch_deps;
  int32_t deps_style;
  uint8_t deps_missing_files;
  uint8_t deps_phony_targets;
  uint8_t deps_ignore_main_file;
  uint8_t deps_need_preprocessor_output;
  size_t precision;
  size_t char_precision;
  size_t int_precision;
  size_t wchar_precision;
  uint8_t unsigned_char;
  uint8_t unsigned_wchar;
  uint8_t bytes_big_endian;
  uint8_t stdc_0_in_system_headers;
  uint8_t directives_only;
  uint8_t canonical_system_headers;
};

struct cpp_search_dir {
  cpp_search_dir *next;
  char *name;
  unsigned int len;
  uint8_t sysp;
  const char **remap_table;
  char *(*construct)(const char *name, cpp_search_dir *dir);
  uint64_t ino;
  uint64_t dev;
};

// The client's hooks; each may be null.
struct cpp_hooks {
  void (*line_change)(cpp_preprocessor *, const cpp_lexeme *, int parsing_args);
  void (*file_change)(cpp_preprocessor *, const line_map *);
  void (*dir_change)(cpp_preprocessor *, const char *);
  void (*include)(cpp_preprocessor *, source_loc, const unsigned char *directive, const char *name,
                  int angle, const cpp_lexeme **comments);
  void (*define)(cpp_preprocessor *, source_loc, cpp_ident *);
  void (*undef)(cpp_preprocessor *, source_loc, cpp_ident *);
  void (*ident)(cpp_preprocessor *, source_loc, const cpp_counted_text *);
  void (*unknown_pragma)(cpp_preprocessor *, source_loc);
  int (*pch_check)(cpp_preprocessor *, const char *, int);
  void (*pch_read)(cpp_preprocessor *, const char *, int, const char *);
  const char *(*missing_header)(cpp_preprocessor *, const char *, cpp_search_dir **);
  cpp_ident *(*macro_to_expand)(cpp_preprocessor *, const cpp_lexeme *);
  bool (*diagnostic)(cpp_preprocessor *, int level, int reason, source_loc, unsigned column,
                     const char *format, va_list *args);
  void (*used_define)(cpp_preprocessor *, source_loc, cpp_ident *);
  void (*used_undef)(cpp_preprocessor *, source_loc, cpp_ident *);
  void (*before_define)(cpp_preprocessor *);
  void (*used)(cpp_preprocessor *, source_loc, cpp_ident *);
  bool (*user_builtin_macro)(cpp_preprocessor *, cpp_ident *);
  // The answer to QUERY (OPERAND), a number's spelling; null for 0.
  const char *(*query)(cpp_preprocessor *, const cpp_ident *query, const char *operand);
};

// A device or pipe has no size to trust and may never end (/dev/zero): what
// is read from one as a source stops at this many bytes.
constexpr size_t cpp_max_unsized_input = size_t(1) << 26;

// Creation, settings and the run.
cpp_preprocessor *cpp_new_preprocessor(cpp_language language, cpp_ident_table *table,
                                       line_maps *maps);
void cpp_select_language(cpp_preprocessor *pfile, cpp_language language);
cpp_settings *cpp_settings_of(cpp_preprocessor *pfile);
cpp_hooks *cpp_hooks_of(cpp_preprocessor *pfile);
void cpp_set_hooks(cpp_preprocessor *pfile, const cpp_hooks *hooks);
void cpp_apply_settings(cpp_preprocessor *pfile);
void cpp_register_builtin_macros(cpp_preprocessor *pfile);
void cpp_define_standard_macros(cpp_preprocessor *pfile, int hosted);
// NAME (OPERAND) becomes a number the query hook gives.
void cpp_define_query(cpp_preprocessor *pfile, const char *name);
void cpp_set_search_chains(cpp_preprocessor *pfile, cpp_search_dir *quote, cpp_search_dir *bracket,
                           int quote_ignores_source_dir);
const char *cpp_open_main_file(cpp_preprocessor *pfile, const char *name);
void cpp_finish_run(cpp_preprocessor *pfile, FILE *deps_stream);
// The path of a file the run has read that is the file PATH names (device
// and inode), or null: a written output must be none of them.
const char *cpp_file_read_as(cpp_preprocessor *pfile, const char *path);
// NAME is a file the run writes (an output of the compilation this
// preprocessing is part of, written once it is over): a file to read that
// is that file (device and inode) is refused with an error naming both, so
// that writing the output cannot destroy what was read.  A name that is
// not an existing regular file matches nothing.
void cpp_add_written_file(cpp_preprocessor *pfile, const char *name);
// The first file refused so, and in *WRITTEN the output it is; null when
// none was.
const char *cpp_written_file_read(cpp_preprocessor *pfile, const char **written);
void cpp_delete_preprocessor(cpp_preprocessor *pfile);
const char *cpp_operator_keyword(cpp_lexeme_kind kind);
// Every comment returned as a lexeme while comments are kept.
struct cpp_saved_comment {
  const char *comment;  // NUL-terminated
  source_loc location;
};
struct cpp_comment_table {
  const cpp_saved_comment *entries;
  int32_t count;
  int32_t allocated;
};
const cpp_comment_table *cpp_saved_comments(cpp_preprocessor *pfile);
void cpp_pin_lexeme_location(cpp_preprocessor *pfile, source_loc *location);
void cpp_unpin_lexeme_location(cpp_preprocessor *pfile);
line_maps *cpp_line_table(cpp_preprocessor *pfile);
void *cpp_client_data(cpp_preprocessor *pfile);
void cpp_set_client_data(cpp_preprocessor *pfile, void *data);

// Pragmas run by the client's own handler.
void cpp_add_pragma(cpp_preprocessor *pfile, const char *space, const char *name,
                    void (*handler)(cpp_preprocessor *), bool allow_expansion);
// Pragmas handed to the client as a PRAGMA lexeme carrying IDENT, then the
// rest of the line and a PRAGMA_EOL.
void cpp_add_deferred_pragma(cpp_preprocessor *pfile, const char *space, const char *name,
                             unsigned ident, bool allow_expansion, bool allow_name_expansion);
// Every registered pragma name, saved while the identifier table is
// replaced, then looked up again in the new table.
char **_cpp_save_pragma_names(cpp_preprocessor *pfile);
void _cpp_restore_pragma_names(cpp_preprocessor *pfile, char **saved);

// Command-line style definitions.
void cpp_define_text(cpp_preprocessor *pfile, const char *text);
void cpp_define_printf(cpp_preprocessor *pfile, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void cpp_undefine_text(cpp_preprocessor *pfile, const char *name);
void cpp_assert_text(cpp_preprocessor *pfile, const char *text);
void cpp_unassert_text(cpp_preprocessor *pfile, const char *text);
void cpp_undefine_all(cpp_preprocessor *pfile);
bool cpp_push_include(cpp_preprocessor *pfile, const char *name);
// An implicit pre-include: angle form, a missing file silently skipped.
bool cpp_push_default_include(cpp_preprocessor *pfile, const char *name);
void cpp_change_file(cpp_preprocessor *pfile, int reason, const char *name);
// Whether a lookup of the name found a file (at or before the location).
bool cpp_was_included(cpp_preprocessor *pfile, const char *name);
bool cpp_was_included_before(cpp_preprocessor *pfile, const char *name, source_loc location);
// Forgets every file and lookup.
void cpp_clear_file_cache(cpp_preprocessor *pfile);
cpp_dep_list *cpp_dependencies_of(cpp_preprocessor *pfile);

// Lexemes.
const cpp_lexeme *cpp_next_token(cpp_preprocessor *pfile);
const cpp_lexeme *cpp_next_token_located(cpp_preprocessor *pfile, source_loc *location);
const cpp_lexeme *cpp_look_ahead(cpp_preprocessor *pfile, unsigned n);
// Reads the rest of the current buffer for its directives only: no
// expansion, no output.
void cpp_scan_without_output(cpp_preprocessor *pfile);
bool cpp_lexeme_is_name(const cpp_lexeme *lexeme, const char *text);
// Identifiers: the node of a spelling (entered when absent), whether a
// spelling names a macro (nothing entered), and a walk over all nodes.
cpp_ident *cpp_find_identifier(cpp_preprocessor *pfile, const unsigned char *spelling,
                               size_t length);
bool cpp_is_defined_name(cpp_preprocessor *pfile, const unsigned char *spelling, size_t length);
void cpp_each_identifier(cpp_preprocessor *pfile,
                         int (*fn)(cpp_preprocessor *, cpp_ident *, void *), void *data);

// Spelling and output.
unsigned cpp_lexeme_spelling_bound(const cpp_lexeme *lexeme);
unsigned char *cpp_write_spelling(cpp_preprocessor *pfile, const cpp_lexeme *lexeme,
                                  unsigned char *buffer, bool raw);
const unsigned char *cpp_lexeme_text(cpp_preprocessor *pfile, const cpp_lexeme *lexeme);
const char *cpp_kind_spelling(cpp_lexeme_kind kind, uint16_t flags);
const char *cpp_kind_name(cpp_lexeme_kind kind);
void cpp_print_lexeme(const cpp_lexeme *lexeme, FILE *stream);
void cpp_print_rest_of_line(cpp_preprocessor *pfile, FILE *stream);
unsigned char *cpp_line_to_text(cpp_preprocessor *pfile, const unsigned char *directive_name);
bool cpp_needs_separator(cpp_preprocessor *pfile, const cpp_lexeme *first,
                         const cpp_lexeme *second);
const unsigned char *cpp_macro_definition(cpp_preprocessor *pfile, cpp_ident *node);

// Traditional mode: produces the next output line outside skipped groups;
// false at the end of input.  The line (without its newline) and the
// location of its first source line are then read with
// cpp_traditional_line.
bool _cpp_read_logical_line(cpp_preprocessor *pfile);
const unsigned char *cpp_traditional_line(cpp_preprocessor *pfile, size_t *length,
                                          source_loc *first_line);

// Numbers and character constants.
struct cpp_int_value {
  uint64_t high;
  uint64_t low;
  bool unsignedp;
  bool overflow;
};
enum : unsigned {
  CPP_N_CATEGORY = 0x000F,
  CPP_N_INVALID = 0x0000,
  CPP_N_INTEGER = 0x0001,
  CPP_N_FLOATING = 0x0002,
  CPP_N_WIDTH = 0x00F0,
  CPP_N_SMALL = 0x0010,
  CPP_N_MEDIUM = 0x0020,
  CPP_N_LARGE = 0x0040,
  CPP_N_RADIX = 0x0F00,
  CPP_N_DECIMAL = 0x0100,
  CPP_N_HEX = 0x0200,
  CPP_N_OCTAL = 0x0400,
  CPP_N_BINARY = 0x0800,
  CPP_N_UNSIGNED = 0x1000,
  CPP_N_IMAGINARY = 0x2000,
  CPP_N_DFLOAT = 0x4000,
  CPP_N_DEFAULT = 0x8000,
  CPP_N_WIDTH_MD = 0xF0000,
  CPP_N_MD_W = 0x10000,
  CPP_N_MD_Q = 0x20000,
  CPP_N_FRACT = 0x100000,
  CPP_N_ACCUM = 0x200000,
  CPP_N_USERDEF = 0x1000000,
};
// Whether the macro being expanded now was defined in a system header.
bool cpp_system_macro_now(cpp_preprocessor *pfile);
unsigned cpp_classify_numeral(cpp_preprocessor *pfile, const cpp_lexeme *lexeme,
                              const char **suffix, source_loc location);
cpp_int_value cpp_numeral_value(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, unsigned type);
unsigned cpp_int_suffix_class(cpp_preprocessor *pfile, const unsigned char *s, size_t len);
unsigned cpp_float_suffix_class(cpp_preprocessor *pfile, const unsigned char *s, size_t len);
cpp_int_value cpp_sign_extend_value(cpp_int_value value, size_t precision);
uint32_t cpp_char_constant_value(cpp_preprocessor *pfile, const cpp_lexeme *lexeme,
                                 unsigned *chars_seen, int *unsignedp);
cpp_lexeme_kind cpp_userdef_string_strip(cpp_lexeme_kind kind);
cpp_lexeme_kind cpp_userdef_string_mark(cpp_lexeme_kind kind);
cpp_lexeme_kind cpp_userdef_char_strip(cpp_lexeme_kind kind);
cpp_lexeme_kind cpp_userdef_char_mark(cpp_lexeme_kind kind);
bool cpp_userdef_string_is(cpp_lexeme_kind kind);
bool cpp_userdef_char_is(cpp_lexeme_kind kind);
// The suffix of a user-defined string or character literal.
const unsigned char *cpp_userdef_suffix_of(const cpp_lexeme *lexeme);
// The same with the bytes copied, not converted, and the kind STRING.
bool cpp_join_strings_untranslated(cpp_preprocessor *pfile, const cpp_counted_text *from,
                                   size_t count, cpp_counted_text *to);
bool cpp_translate_strings(cpp_preprocessor *pfile, const cpp_counted_text *from, size_t count,
                           cpp_counted_text *to, cpp_lexeme_kind kind);

// Diagnostics through the client's hook.
bool cpp_report(cpp_preprocessor *pfile, int level, const char *format, ...);
bool cpp_report_warning(cpp_preprocessor *pfile, int reason, const char *format, ...);
bool cpp_report_pedantic(cpp_preprocessor *pfile, int reason, const char *format, ...);
bool cpp_report_system_warning(cpp_preprocessor *pfile, int reason, const char *format, ...);
bool cpp_report_at(cpp_preprocessor *pfile, int level, source_loc location, unsigned column,
                   const char *format, ...);
bool cpp_report_warning_at(cpp_preprocessor *pfile, int reason, source_loc location,
                           unsigned column, const char *format, ...);
bool cpp_report_pedantic_at(cpp_preprocessor *pfile, int reason, source_loc location,
                            unsigned column, const char *format, ...);
bool cpp_report_system_warning_at(cpp_preprocessor *pfile, int reason, source_loc location,
                                  unsigned column, const char *format, ...);
// Opens the execution character-set converters from the settings
// (cpp_apply_settings does it).
void cpp_open_charsets(cpp_preprocessor *pfile);
unsigned char cpp_basic_char_in_target(cpp_preprocessor *pfile, unsigned char c);
bool cpp_report_errno(cpp_preprocessor *pfile, int level, const char *text);

// Make dependencies.
cpp_dep_list *deps_new();
void deps_delete(cpp_dep_list *list);
void deps_push_target(cpp_dep_list *list, const char *text, bool quote);
void deps_default_target(cpp_dep_list *list, const char *source);
void deps_push_prerequisite(cpp_dep_list *list, const char *text);
void deps_set_search_dirs(cpp_dep_list *list, const char *text);
void deps_print_rule(const cpp_dep_list *list, FILE *stream, unsigned limit);
void deps_print_phony(const cpp_dep_list *list, FILE *stream);
int deps_store(const cpp_dep_list *list, FILE *stream);
int deps_load(cpp_dep_list *list, FILE *stream, const char *own_name);

// The preprocessor object: creation with the per-language settings,
// settling of dependent settings, the standard and builtin macros, opening
// the main file, finishing, deletion, byte storage and the reporting of
// diagnostics through the client's hook.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "libcpp/internal.h"
#include "libmoru/alloc.h"
#include "libmoru/strutil.h"

namespace {

// Builds a preprocessor, carries it through a run and tears it down. Creation fills in the
// language row and defaults; the client then edits the settings and installs hooks, and
// cpp_apply_settings resolves settings that depend on one another. The macro definitions read
// those settings, so they come after that step and before the main file is read. cpp_finish_run
// drains the input and writes dependencies, and cpp_delete_preprocessor frees what the object
// owns. Diagnostics from all stages pass through _cpp_report_va to the client's hook, by default
// at the location of the lexeme last read.
struct language_row {
  uint8_t c99, cplusplus, extended_numbers, extended_identifiers, c11_identifiers, std,
      cplusplus_comments, digraphs, utf_literals, raw_literals, user_literals, binary_constants,
      digit_separators;
};

// Indexed by cpp_language, so rows must keep the enum's order and columns the field order of
// language_row. The LANG_STD_C94 row, for example, sets just std and digraphs. No row sets
// extended_identifiers.
constexpr language_row language_table[LANG_COUNT] = {
    {0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},  // LANG_EXT_C89
    {1, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0},  // LANG_EXT_C99
    {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0},  // LANG_EXT_C11
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // LANG_STD_C89
    {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},  // LANG_STD_C94
    {1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0},  // LANG_STD_C99
    {1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0},  // LANG_STD_C11
    {0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},  // LANG_EXT_CXX98
    {0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0},  // LANG_STD_CXX98
    {1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0},  // LANG_EXT_CXX11
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0},  // LANG_STD_CXX11
    {1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1},  // LANG_EXT_CXX1Y
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // LANG_STD_CXX1Y
    {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},  // LANG_ASM
};

struct builtin_row {
  const char *name;
  cpp_builtin_kind kind;
  bool always_warn;
};

// Order matters at the end: cpp_register_builtin_macros leaves out the last one or two rows by
// shortening its loop, so _Pragma and __STDC__ must stay last, in that order.
constexpr builtin_row builtin_table[] = {
    {"__TIMESTAMP__", BUILTIN_TIMESTAMP, false},
    {"__TIME__", BUILTIN_TIME, false},
    {"__DATE__", BUILTIN_DATE, false},
    {"__FILE__", BUILTIN_FILE, false},
    {"__BASE_FILE__", BUILTIN_BASE_FILE, false},
    {"__LINE__", BUILTIN_LINE, true},
    {"__INCLUDE_LEVEL__", BUILTIN_INCLUDE_LEVEL, true},
    {"__COUNTER__", BUILTIN_COUNTER, true},
    {"_Pragma", BUILTIN_PRAGMA, true},
    {"__STDC__", BUILTIN_STDC, true},
};

struct operator_word {
  const char *word;
  cpp_lexeme_kind kind;
};

// Read in both directions: cpp_apply_settings goes from word to kind, cpp_operator_keyword from
// kind to word. The reverse search relies on each kind appearing once.
constexpr operator_word operator_words[] = {
    {"and", CPP_AND_AND}, {"and_eq", CPP_AND_EQ}, {"bitand", CPP_AND},    {"bitor", CPP_OR},
    {"compl", CPP_COMPL}, {"not", CPP_NOT},       {"not_eq", CPP_NOT_EQ}, {"or", CPP_OR_OR},
    {"or_eq", CPP_OR_EQ}, {"xor", CPP_XOR},       {"xor_eq", CPP_XOR_EQ},
};

constexpr size_t scratch_block_size = 64 * 1024;
constexpr size_t temp_block_lexemes = 256;

}  // namespace

// Overwrites every setting that has a column, so individual changes to those must follow this
// call. Trigraphs have no column and follow std.
void cpp_select_language(cpp_preprocessor *pfile, cpp_language language) {
  // The unsigned cast makes a negative value fail the range test too.
  if (unsigned(language) >= LANG_COUNT) language = LANG_EXT_C89;
  const language_row &row = language_table[language];
  cpp_settings &s = pfile->settings;
  s.language = language;
  s.c99 = row.c99;
  s.cplusplus = row.cplusplus;
  s.extended_numbers = row.extended_numbers;
  s.extended_identifiers = row.extended_identifiers;
  s.c11_identifiers = row.c11_identifiers;
  s.std = row.std;
  s.trigraphs = row.std;
  s.cplusplus_comments = row.cplusplus_comments;
  s.digraphs = row.digraphs;
  s.utf_literals = row.utf_literals;
  s.raw_literals = row.raw_literals;
  s.user_literals = row.user_literals;
  s.binary_constants = row.binary_constants;
  s.digit_separators = row.digit_separators;
}

cpp_preprocessor *cpp_new_preprocessor(cpp_language language, cpp_ident_table *table,
                                       line_maps *maps) {
  cpp_preprocessor *pfile = new cpp_preprocessor();
  cpp_select_language(pfile, language);
  cpp_settings &s = pfile->settings;
  s.tabstop = 8;
  s.discard_comments = 1;
  s.discard_comments_in_macros = 1;
  s.warn_multichar = 1;
  s.operator_names = 1;
  // 2 means undecided; cpp_apply_settings turns it into 0 or 1 once the final trigraphs setting is
  // known.
  s.warn_trigraphs = 2;
  s.warn_endif_labels = 1;
  s.warn_deprecated = 1;
  s.dollars_in_identifiers = 1;
  s.warn_dollars = 1;
  s.warn_variadic_macros = 1;
  s.warn_builtin_macro_redefined = 1;
  // Lexemes from macros carry virtual locations of macro maps.
  s.track_macro_expansion = 2;
  s.warn_normalize = 1;
  s.warn_literal_suffix = 1;
  s.canonical_system_headers = 1;
  s.ext_numeric_literals = 1;
  s.precision = 64;
  s.char_precision = 8;
  s.int_precision = 32;
  s.wchar_precision = 32;
  s.unsigned_wchar = 1;
  s.bytes_big_endian = 1;
  s.narrow_charset = "UTF-8";
  s.input_charset = "UTF-8";
  pfile->no_search_path.name = const_cast<char *>("");
  _cpp_init_file_tables(pfile);
  pfile->line_table = maps;
  pfile->state.save_comments = !s.discard_comments;
  pfile->avoid_paste.kind = CPP_PADDING;
  pfile->avoid_paste.val.source = nullptr;
  pfile->eof.kind = CPP_EOF;
  pfile->eof.flags = 0;
  _cpp_init_lexeme_run(&pfile->base_run, 250);
  // _cpp_report_core reads cur_run and cur_token without a null check, so both must be set before
  // anything can report.
  pfile->cur_run = &pfile->base_run;
  pfile->cur_token = pfile->base_run.base;
  pfile->context = &pfile->base_context;
  _cpp_setup_identifier_table(pfile, table);
  // The default sets need no iconv; cpp_apply_settings opens them again.
  cpp_open_charsets(pfile);
  return pfile;
}

cpp_settings *cpp_settings_of(cpp_preprocessor *pfile) { return &pfile->settings; }
cpp_hooks *cpp_hooks_of(cpp_preprocessor *pfile) { return &pfile->hooks; }
// The hooks are copied, so later changes to the caller's structure have no effect. A diagnostic
// hook must be in place before the first report, or _cpp_report_va aborts.
void cpp_set_hooks(cpp_preprocessor *pfile, const cpp_hooks *hooks) { pfile->hooks = *hooks; }
line_maps *cpp_line_table(cpp_preprocessor *pfile) { return pfile->line_table; }

// The view is refreshed on each call. Saving another comment may reallocate the vector and leave
// entries dangling, so fetch it again rather than keep it.
const cpp_comment_table *cpp_saved_comments(cpp_preprocessor *pfile) {
  pfile->comment_table.entries = pfile->saved_comments.data();
  pfile->comment_table.count = int32_t(pfile->saved_comments.size());
  pfile->comment_table.allocated = int32_t(pfile->saved_comments.capacity());
  return &pfile->comment_table;
}
void *cpp_client_data(cpp_preprocessor *pfile) { return pfile->client_data; }
void cpp_set_client_data(cpp_preprocessor *pfile, void *data) { pfile->client_data = data; }

void cpp_apply_settings(cpp_preprocessor *pfile) {
  cpp_settings &s = pfile->settings;
  if (s.cplusplus) s.warn_traditional = 0;
  // Comes before the traditional block below, so input that is both preprocessed and traditional
  // is treated as not traditional. Expansion stays enabled when only directives were processed
  // earlier.
  if (s.preprocessed) {
    if (!s.directives_only) pfile->state.prevent_expansion = 1;
    s.traditional = 0;
  }
  // Warn about trigraphs only where they are not honoured: LANG_STD_C99 has them on and gets 0,
  // LANG_EXT_C99 gets 1. An explicit 0 or 1 from the client is kept, unless traditional mode
  // clears it.
  if (s.warn_trigraphs == 2) s.warn_trigraphs = !s.trigraphs;
  if (s.traditional) {
    s.cplusplus_comments = 0;
    s.trigraphs = 0;
    s.warn_trigraphs = 0;
  }
  unsigned flags = 0;
  if (s.cplusplus && s.operator_names) flags |= ID_OPERATOR;
  // With the warning alone, as in C, the words are flagged but do not get ID_OPERATOR.
  if (s.warn_cxx_operator_names) flags |= ID_CHECK_ON_LEX | ID_WARN_OPERATOR;
  if (flags) {
    for (const operator_word &w : operator_words) {
      cpp_ident *node = _cpp_intern_identifier(pfile, w.word);
      node->flags |= flags;
      // directive_index is about to hold a lexeme kind, CPP_AND_AND for "and", so the node must
      // not also pass for a directive name.
      node->is_directive = 0;
      node->directive_index = w.kind;
    }
  }
  // The client may have changed the charset settings since creation opened the defaults.
  cpp_open_charsets(pfile);
}

const char *cpp_operator_keyword(cpp_lexeme_kind kind) {
  for (const operator_word &w : operator_words)
    if (w.kind == kind) return w.word;
  return nullptr;
}

void cpp_register_builtin_macros(cpp_preprocessor *pfile) {
  const cpp_settings &s = pfile->settings;
  size_t n = sizeof builtin_table / sizeof builtin_table[0];
  // Of the ten rows, traditional mode registers eight, without _Pragma and __STDC__. Otherwise
  // __STDC__ stays builtin only if stdc_0_in_system_headers is set and std is not; when it is left
  // out, cpp_define_standard_macros defines it as plain 1 under the same condition. Change both
  // tests together.
  if (s.traditional)
    n -= 2;
  else if (!s.stdc_0_in_system_headers || s.std)
    n -= 1;
  for (size_t i = 0; i < n; i++) {
    cpp_ident *node = _cpp_intern_identifier(pfile, builtin_table[i].name);
    node->kind = IDK_MACRO;
    node->flags |= ID_BUILTIN;
    // With warn_builtin_macro_redefined off, the rows from __TIMESTAMP__ to __BASE_FILE__ go
    // without the flag; the others keep it.
    if (builtin_table[i].always_warn || s.warn_builtin_macro_redefined)
      node->flags |= ID_WARN_CHANGE;
    node->value.builtin = builtin_table[i].kind;
  }
}

// Makes name a builtin macro outside builtin_table. ID_WARN_CHANGE is set whatever
// warn_builtin_macro_redefined says.
void cpp_define_query(cpp_preprocessor *pfile, const char *name) {
  cpp_ident *node = _cpp_intern_identifier(pfile, name);
  node->kind = IDK_MACRO;
  node->flags |= ID_BUILTIN | ID_WARN_CHANGE;
  node->value.builtin = BUILTIN_QUERY;
}

void cpp_define_standard_macros(cpp_preprocessor *pfile, int hosted) {
  const cpp_settings &s = pfile->settings;
  cpp_register_builtin_macros(pfile);
  if (!s.traditional && (!s.stdc_0_in_system_headers || s.std))
    _cpp_define_plain(pfile, "__STDC__ 1");
  // The order of tests matters. C++ rows from C++11 on also set c99, so cplusplus is tested first,
  // and the C11 rows set it too, so they must precede the s.c99 test. Both C89 languages match no
  // branch and get no version macro.
  cpp_language lang = s.language;
  if (s.cplusplus) {
    // C++14's own value, not a draft's: the compiler defines it.
    if (lang == LANG_EXT_CXX1Y || lang == LANG_STD_CXX1Y)
      _cpp_define_plain(pfile, "__cplusplus 201402L");
    else if (lang == LANG_EXT_CXX11 || lang == LANG_STD_CXX11)
      _cpp_define_plain(pfile, "__cplusplus 201103L");
    else
      _cpp_define_plain(pfile, "__cplusplus 199711L");
  } else if (lang == LANG_ASM) {
    _cpp_define_plain(pfile, "__ASSEMBLER__ 1");
  } else if (lang == LANG_STD_C94) {
    _cpp_define_plain(pfile, "__STDC_VERSION__ 199409L");
  } else if (lang == LANG_EXT_C11 || lang == LANG_STD_C11) {
    _cpp_define_plain(pfile, "__STDC_VERSION__ 201112L");
  } else if (s.c99) {
    _cpp_define_plain(pfile, "__STDC_VERSION__ 199901L");
  }
  // By the language rows this covers LANG_EXT_C99 and both C11 languages, but not LANG_STD_C99.
  if (s.utf_literals && !s.cplusplus) {
    _cpp_define_plain(pfile, "__STDC_UTF_16__ 1");
    _cpp_define_plain(pfile, "__STDC_UTF_32__ 1");
  }
  _cpp_define_plain(pfile, hosted ? "__STDC_HOSTED__ 1" : "__STDC_HOSTED__ 0");
  if (s.objc) _cpp_define_plain(pfile, "__OBJC__ 1");
}

// Returns null if the file cannot be found, read or stacked. Otherwise the result is the name to
// show for the source, which for preprocessed input can differ from the argument.
const char *cpp_open_main_file(cpp_preprocessor *pfile, const char *name) {
  if (pfile->settings.deps_style != 0) {
    cpp_dep_list *deps = cpp_dependencies_of(pfile);
    deps_default_target(deps, name);
  }
  cpp_include_file *file = _cpp_find_file(pfile, name, &pfile->no_search_path, false, 0, false);
  if (file == nullptr || file->err_no != 0) return nullptr;
  pfile->main_file = file;
  if (!_cpp_stack_file(pfile, file, false)) return nullptr;
  if (pfile->settings.preprocessed) {
    // A leading line marker names the original source file; the line after
    // it may name the directory the source was preprocessed in.
    pfile->keep_tokens++;
    const cpp_lexeme *hash = _cpp_lex_from_buffer(pfile);
    bool taken = false;
    if (hash->kind == CPP_HASH) {
      pfile->state.in_directive = true;
      // Peek at the lexeme after '#' and put it back, so that the directive code reads it itself.
      // Only a number marks a line marker; any other directive is left for normal processing, with
      // the '#' put back below.
      const cpp_lexeme *number = _cpp_lex_from_buffer(pfile);
      _cpp_back_up(pfile, 1);
      pfile->state.in_directive = false;
      pfile->keep_tokens--;
      taken = number->kind == CPP_NUMBER &&
              _cpp_process_directive(pfile, (hash->flags & LEX_AFTER_SPACE) != 0);
      pfile->keep_tokens++;
      if (taken) _cpp_take_build_directory(pfile);
    }
    if (!taken) _cpp_back_up(pfile, 1);
    pfile->keep_tokens--;
    // A marker such as # 1 "foo.c" at the top of foo.i has by now made foo.c the file of the last
    // map, and that name is returned.
    const line_map *map = line_maps_last_ordinary(pfile->line_table);
    return map ? map->file : name;
  }
  return name;
}

// Accepts a line such as # 1 "/work//", whose doubled slash marks a directory. The number given to
// _cpp_back_up equals the lexemes read so far, so a line that does not match is read again in
// full; a match stays consumed even without a dir_change hook.
void _cpp_take_build_directory(cpp_preprocessor *pfile) {
  const cpp_lexeme *lexeme = _cpp_lex_from_buffer(pfile);
  if (lexeme->kind != CPP_HASH) return _cpp_back_up(pfile, 1);
  lexeme = _cpp_lex_from_buffer(pfile);
  if (lexeme->kind != CPP_NUMBER) return _cpp_back_up(pfile, 2);
  lexeme = _cpp_lex_from_buffer(pfile);
  const unsigned char *text = lexeme->val.text.text;
  // A lexeme that is not a string gets length 0, and the length test below then stops before text
  // is dereferenced.
  size_t length = lexeme->kind == CPP_STRING ? lexeme->val.text.length : 0;
  if (length < 5 || text[length - 3] != '/' || text[length - 2] != '/')
    return _cpp_back_up(pfile, 3);
  if (pfile->hooks.dir_change) {
    // The spelling includes its quotes: "/work//" has length 9, and skipping one character and
    // taking 5 leaves /work. The minimum length of 5 guarantees at least one character.
    std::string dir(reinterpret_cast<const char *>(text) + 1, length - 4);
    pfile->hooks.dir_change(pfile, dir.c_str());
  }
}

// Inputs still stacked are popped before dependencies are written. Nothing is printed if no
// dependency list was ever created.
void cpp_finish_run(cpp_preprocessor *pfile, FILE *deps_stream) {
  if (pfile->settings.warn_unused_macros)
    ident_table_each(pfile->table, _cpp_check_unused_macro, nullptr);
  while (pfile->buffer) _cpp_pop_input(pfile);
  if (pfile->settings.deps_style != 0 && deps_stream != nullptr && pfile->deps != nullptr) {
    deps_print_rule(pfile->deps, deps_stream, 72);
    if (pfile->settings.deps_phony_targets) deps_print_phony(pfile->deps, deps_stream);
  }
  if (pfile->settings.print_include_names) _cpp_report_missing_guards(pfile);
}

// Accepts null. Neither the line maps nor an identifier table supplied by the caller is deleted
// here.
void cpp_delete_preprocessor(cpp_preprocessor *pfile) {
  if (pfile == nullptr) return;
  _cpp_close_charsets(pfile);
  while (pfile->context != &pfile->base_context) _cpp_pop_context(pfile);
  while (pfile->buffer) {
    cpp_input_buffer *buffer = pfile->buffer;
    pfile->buffer = buffer->prev;
    while (buffer->if_stack) {
      cpp_cond_frame *frame = buffer->if_stack;
      buffer->if_stack = frame->next;
      delete frame;
    }
    delete buffer;
  }
  if (pfile->deps) deps_delete(pfile->deps);
  _cpp_drop_identifier_table(pfile);
  _cpp_free_file_tables(pfile);
  _cpp_free_lexeme_runs(pfile);
  // Popped contexts stay linked after base_context and are freed here. base_context itself is a
  // member of pfile, so the walk starts at its successor.
  cpp_expansion_context *context = pfile->base_context.next;
  while (context) {
    cpp_expansion_context *next = context->next;
    delete context;
    context = next;
  }
  delete pfile;
}

// Stores the pointer, not the location, so the variable must stay alive until
// cpp_unpin_lexeme_location.
void cpp_pin_lexeme_location(cpp_preprocessor *pfile, source_loc *location) {
  pfile->forced_location = location;
}

void cpp_unpin_lexeme_location(cpp_preprocessor *pfile) { pfile->forced_location = nullptr; }

// Created on first use, so a null pfile->deps means nothing asked for the list;
// cpp_delete_preprocessor frees it.
cpp_dep_list *cpp_dependencies_of(cpp_preprocessor *pfile) {
  if (pfile->deps == nullptr) pfile->deps = deps_new();
  return pfile->deps;
}

// Carves bytes off the current block with no alignment, so the result suits character data only
// and is uninitialized. If 100 bytes are wanted and 60 are left, those 60 are given up and a new
// 64 KiB block keeps 65436. Larger requests get a block of their own size.
unsigned char *_cpp_unaligned_bytes(cpp_preprocessor *pfile, size_t length) {
  if (length > pfile->scratch_room) {
    size_t size = length > scratch_block_size ? length : scratch_block_size;
    pfile->scratch_blocks.emplace_back(new unsigned char[size]);
    pfile->scratch_next = pfile->scratch_blocks.back().get();
    pfile->scratch_room = size;
  }
  unsigned char *result = pfile->scratch_next;
  pfile->scratch_next += length;
  pfile->scratch_room -= length;
  return result;
}

// The stored length leaves out the added NUL. Flags and location are not touched, so the caller
// must set them.
void _cpp_make_literal(cpp_preprocessor *pfile, cpp_lexeme *lexeme, const unsigned char *spelling,
                       size_t length, cpp_lexeme_kind kind) {
  unsigned char *copy = _cpp_unaligned_bytes(pfile, length + 1);
  memcpy(copy, spelling, length);
  copy[length] = '\0';
  lexeme->kind = kind;
  lexeme->val.text.text = copy;
  lexeme->val.text.length = uint32_t(length);
}

// Blocks are allocated separately, so adding one does not move lexemes already handed out. After a
// reset the same storage is handed out again, which is why each lexeme is cleared first. The 256th
// use of a block moves on to the next.
cpp_lexeme *_cpp_scratch_lexeme(cpp_preprocessor *pfile) {
  if (pfile->temp_block >= pfile->temp_blocks.size()) {
    pfile->temp_blocks.emplace_back(new cpp_lexeme[temp_block_lexemes]);
    pfile->temp_used = 0;
  }
  cpp_lexeme *result = &pfile->temp_blocks[pfile->temp_block][pfile->temp_used];
  if (++pfile->temp_used == temp_block_lexemes) {
    pfile->temp_block++;
    pfile->temp_used = 0;
  }
  *result = cpp_lexeme();
  result->location = _cpp_report_core(pfile);
  return result;
}

// Pointers from _cpp_scratch_lexeme must no longer be in use, as their slots are handed out again.
// Up to four blocks, 1024 lexemes, stay allocated.
void _cpp_reset_scratch_lexemes(cpp_preprocessor *pfile) {
  // Keep one block; drop the rest so that a long expansion does not pin memory.
  if (pfile->temp_blocks.size() > 4) pfile->temp_blocks.resize(4);
  pfile->temp_block = 0;
  pfile->temp_used = 0;
}

// cur_token points at the next lexeme, so the last one read is just before it. At the start of a
// run that is the final lexeme of the previous run; with no previous run the location is 0.
// Traditional mode uses line positions instead.
source_loc _cpp_report_core(cpp_preprocessor *pfile) {
  if (pfile->settings.traditional)
    return pfile->state.in_directive ? pfile->directive_line
                                     : (pfile->line_table ? pfile->line_table->highest_line : 0);
  if (pfile->cur_token != pfile->cur_run->base) return pfile->cur_token[-1].location;
  if (pfile->cur_run->prev != nullptr) return pfile->cur_run->prev->limit[-1].location;
  return 0;
}

// All the reporting functions below end here, and their result is whatever the hook returns.
// Running without a hook is a programming error and aborts rather than losing the message.
bool _cpp_report_va(cpp_preprocessor *pfile, int level, int reason, source_loc location,
                    unsigned column, const char *format, va_list *args) {
  if (pfile->hooks.diagnostic == nullptr) {
    fprintf(stderr, "preprocessor: no diagnostic hook installed\n");
    abort();
  }
  return pfile->hooks.diagnostic(pfile, level, reason, location, column, format, args);
}

// Uses WARN_NONE, as no warning option is involved; the variants that take a reason fix the level
// instead.
bool cpp_report(cpp_preprocessor *pfile, int level, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = _cpp_report_va(pfile, level, WARN_NONE, _cpp_report_core(pfile), 0, format, &ap);
  va_end(ap);
  return shown;
}

bool cpp_report_warning(cpp_preprocessor *pfile, int reason, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown =
      _cpp_report_va(pfile, LEVEL_WARNING, reason, _cpp_report_core(pfile), 0, format, &ap);
  va_end(ap);
  return shown;
}

bool cpp_report_pedantic(cpp_preprocessor *pfile, int reason, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown =
      _cpp_report_va(pfile, LEVEL_PEDANTIC, reason, _cpp_report_core(pfile), 0, format, &ap);
  va_end(ap);
  return shown;
}

bool cpp_report_system_warning(cpp_preprocessor *pfile, int reason, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown =
      _cpp_report_va(pfile, LEVEL_SYSTEM_WARNING, reason, _cpp_report_core(pfile), 0, format, &ap);
  va_end(ap);
  return shown;
}

// The _at variants take the location and column from the caller, for text other than the lexeme
// last read.
bool cpp_report_at(cpp_preprocessor *pfile, int level, source_loc location, unsigned column,
                   const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = _cpp_report_va(pfile, level, WARN_NONE, location, column, format, &ap);
  va_end(ap);
  return shown;
}

bool cpp_report_warning_at(cpp_preprocessor *pfile, int reason, source_loc location,
                           unsigned column, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = _cpp_report_va(pfile, LEVEL_WARNING, reason, location, column, format, &ap);
  va_end(ap);
  return shown;
}

bool cpp_report_pedantic_at(cpp_preprocessor *pfile, int reason, source_loc location,
                            unsigned column, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = _cpp_report_va(pfile, LEVEL_PEDANTIC, reason, location, column, format, &ap);
  va_end(ap);
  return shown;
}

bool cpp_report_system_warning_at(cpp_preprocessor *pfile, int reason, source_loc location,
                                  unsigned column, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = _cpp_report_va(pfile, LEVEL_SYSTEM_WARNING, reason, location, column, format, &ap);
  va_end(ap);
  return shown;
}

// Call this straight after the failure, before another library call can change errno. The name is
// passed as an argument, not as the format, so a percent sign in it is harmless. A null or empty
// name is reported as stdout.
bool cpp_report_errno(cpp_preprocessor *pfile, int level, const char *text) {
  if (text == nullptr || *text == '\0') text = "stdout";
  return cpp_report(pfile, level, "%s: %s", text, errno_text(errno));
}

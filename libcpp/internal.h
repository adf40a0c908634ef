// What the units of the preprocessor library share: the preprocessor
// object, input buffers, expansion contexts, macro definitions and the
// internal operations each unit offers the others.
#pragma once

#include <iconv.h>
#include <memory>
#include <sys/stat.h>
#include <string>
#include <unordered_map>
#include <vector>

#include "libcpp/cpplib.h"

// Identifier table.
struct cpp_ident_table {
  std::vector<cpp_ident *> slots;
  uint32_t entries = 0;
  cpp_preprocessor *pfile = nullptr;
  uint32_t searches = 0;
  uint32_t collisions = 0;
  // Storage: spellings and nodes, never moved.
  std::vector<std::unique_ptr<unsigned char[]>> spelling_blocks;
  size_t spelling_room = 0;
  unsigned char *spelling_next = nullptr;
  std::vector<std::unique_ptr<cpp_ident[]>> node_blocks;
  size_t node_room = 0;
};

cpp_ident_table *ident_table_create(unsigned order);
void ident_table_delete(cpp_ident_table *table);
cpp_ident *ident_table_lookup(cpp_ident_table *table, const unsigned char *spelling, size_t length,
                              bool insert);
cpp_ident *ident_table_lookup_hashed(cpp_ident_table *table, const unsigned char *spelling,
                                     size_t length, uint32_t hash, bool insert);
void ident_table_each(cpp_ident_table *table, int (*fn)(cpp_preprocessor *, cpp_ident *, void *),
                      void *data);
// Replaces every live node the function accepts (returns nonzero for) by
// the deleted marker.
void ident_table_purge(cpp_ident_table *table, int (*fn)(cpp_preprocessor *, cpp_ident *, void *),
                       void *data);
// Installs a saved slot array of a power-of-two size; an owned one (from
// malloc) is freed once taken.
[[nodiscard]] bool ident_table_load(cpp_ident_table *table, cpp_ident **slots, uint32_t slot_count,
                                    uint32_t entries, bool owns);
void ident_table_dump_statistics(cpp_ident_table *table);

constexpr uint32_t ident_hash_step(uint32_t r, unsigned char c) { return r * 67 + c - 113; }
constexpr uint32_t ident_hash_finish(uint32_t r, size_t length) { return r + uint32_t(length); }

struct cpp_line_mark {
  const unsigned char *pos;
  unsigned kind;
};

struct cpp_cond_frame {
  cpp_cond_frame *next;
  source_loc location;
  cpp_ident *guard;
  bool skip_else;
  bool was_skipping;
  int kind;
};

struct cpp_input_buffer {
  const unsigned char *cur = nullptr;
  const unsigned char *line_base = nullptr;
  const unsigned char *next_line = nullptr;
  const unsigned char *text = nullptr;
  const unsigned char *limit = nullptr;
  std::unique_ptr<unsigned char[]> to_free;
  std::vector<cpp_line_mark> marks;
  unsigned cur_mark = 0;
  cpp_input_buffer *prev = nullptr;
  cpp_include_file *file = nullptr;
  const unsigned char *timestamp = nullptr;
  cpp_cond_frame *if_stack = nullptr;
  bool need_line = false;
  bool warned_cplusplus_comments = false;
  bool from_stage3 = false;
  bool return_at_eof = false;
  bool main_file = false;
  uint8_t sysp = 0;
  cpp_search_dir *dir = nullptr;
};

// Extended contexts are indirect ones whose every lexeme has a virtual
// location of its own (macro-expansion tracking).
enum cpp_context_kind { CONTEXT_INDIRECT = 0, CONTEXT_DIRECT = 1, CONTEXT_EXTENDED = 2 };

struct cpp_expansion_context {
  cpp_expansion_context *next = nullptr;
  cpp_expansion_context *prev = nullptr;
  cpp_context_kind kind = CONTEXT_DIRECT;
  const cpp_lexeme *first_direct = nullptr, *last_direct = nullptr;
  const cpp_lexeme **first_ptr = nullptr, **last_ptr = nullptr;
  cpp_ident *macro = nullptr;
  std::vector<const cpp_lexeme *> owned;  // the pointers of an indirect context
  std::vector<source_loc> locations;      // an extended context's, one per pointer
  // Where the pointers (and an extended context's locations) start: owned,
  // or borrowed from a macro argument that outlives the context.  A
  // borrowed context ends silently into the end-of-argument lexeme below it.
  const cpp_lexeme **begin_ptr = nullptr;
  const source_loc *begin_loc = nullptr;
  bool borrowed = false;
  // Borrowed: for each '(' the distance to its ')' when the lexemes between
  // are read back as they stand, else 0; null when not worked out.
  const uint32_t *begin_match = nullptr;
  // Traditional mode: the text still to scan, and the text the context owns.
  const unsigned char *text_cur = nullptr;
  std::unique_ptr<unsigned char[]> text_owned;
};

struct cpp_macro_def {
  std::vector<cpp_ident *> params;
  std::vector<cpp_lexeme> expansion;
  source_loc line = 0;
  uint32_t count = 0;
  uint16_t paramc = 0;
  bool fun_like = false;
  bool variadic = false;
  bool syshdr = false;
  bool used = false;
  // Traditional mode: the replacement is text; with parameters it is a
  // sequence of 8-aligned blocks (length, parameter index, text).
  bool traditional = false;
  std::vector<unsigned char> text;
};

struct cpp_lexeme_run {
  cpp_lexeme_run *next = nullptr, *prev = nullptr;
  cpp_lexeme *base = nullptr, *limit = nullptr;
  std::unique_ptr<cpp_lexeme[]> storage;
};

struct cpp_directive_entry;

struct cpp_lexer_state {
  bool in_directive = false;
  bool directive_wants_padding = false;
  bool skipping = false;
  bool angled_headers = false;
  bool in_expression = false;
  bool save_comments = false;
  bool va_args_ok = false;
  bool poisoned_ok = false;
  unsigned prevent_expansion = 0;
  unsigned char parsing_args = 0;
  bool discarding_output = false;
  unsigned skip_eval = 0;
  bool in_deferred_pragma = false;
  bool pragma_allow_expansion = false;
};

// One answer of an assertion predicate (#assert pred(answer)).
struct cpp_answer {
  cpp_answer *next = nullptr;
  std::vector<cpp_lexeme> tokens;
};

struct cpp_pushed_macro {
  cpp_pushed_macro *next;
  std::string name;
  std::string definition;
  source_loc line;
  bool syshdr, used, is_undef;
};

struct cpp_pragma_entry {
  cpp_pragma_entry *next;
  cpp_ident *name;
  bool is_namespace;
  bool internal;
  bool allow_expansion;  // for a namespace: expansion of the pragma's name
  bool deferred = false;
  unsigned ident = 0;
  void (*handler)(cpp_preprocessor *);
  cpp_pragma_entry *space;
};

struct cpp_conversion;
typedef bool (*cpp_convert_function)(const cpp_conversion &conv, const unsigned char *in,
                                     size_t length, std::string *out);

// A converter: its function, the iconv descriptor (iconv conversions) or
// the byte order (built-in UTF ones, 1 for big-endian), and the width in
// bits of one output unit.
struct cpp_conversion {
  cpp_convert_function func = nullptr;
  iconv_t cd = iconv_t(-1);
  int big_endian = -1;
  int width = -1;
};

struct cpp_file_cache_entry;

struct cpp_preprocessor {
  cpp_input_buffer *buffer = nullptr;
  cpp_lexer_state state;
  line_maps *line_table = nullptr;
  source_loc directive_line = 0;

  cpp_expansion_context base_context;
  cpp_expansion_context *context = nullptr;

  // Execution character sets (conversion.cc).
  cpp_conversion narrow_conversion, utf8_conversion, char16_conversion, char32_conversion,
      wide_conversion;

  const cpp_directive_entry *directive = nullptr;
  cpp_lexeme directive_result{};

  // Include files.
  cpp_search_dir no_search_path{};
  cpp_include_file *main_file = nullptr;
  std::vector<std::unique_ptr<cpp_include_file>> all_files;
  // Outputs of the compilation, which no file read may be, and the first
  // file refused for being one.
  struct written_file {
    std::string name;
    dev_t dev;
    ino_t ino;
  };
  std::vector<written_file> written_files;
  std::string refused_read, refused_written;
  std::unordered_map<std::string, std::vector<cpp_file_cache_entry>> file_cache;
  std::unordered_map<std::string, std::unique_ptr<cpp_search_dir>> dir_cache;
  std::unordered_map<std::string, bool> nonexistent;
  // Remap tables ("header.ocra") of the directories read so far.
  std::unordered_map<const cpp_search_dir *, std::vector<std::pair<std::string, std::string>>>
      remap_tables;
  cpp_search_dir *quote_include = nullptr;
  cpp_search_dir *bracket_include = nullptr;
  bool quote_ignores_source_dir = false;
  bool seen_once_only = false;
  // A precompiled candidate existed but none was accepted.
  bool invalid_pch_seen = false;
  unsigned in_has_include = 0;
  // Include-guard detection: the file so far is one conditional.
  bool mi_valid = false;
  cpp_ident *mi_cmacro = nullptr;
  cpp_ident *mi_ind_cmacro = nullptr;
  bool mi_if_not_defined = false;

  // Lexeme supply.
  cpp_lexeme *cur_token = nullptr;
  cpp_lexeme_run base_run;
  cpp_lexeme_run *cur_run = nullptr;
  unsigned lookaheads = 0;
  int keep_tokens = 0;
  // Temporary lexemes of the expander: reset with the base run.
  std::vector<std::unique_ptr<cpp_lexeme[]>> temp_blocks;
  size_t temp_block = 0, temp_used = 0;

  cpp_lexeme avoid_paste{};
  cpp_lexeme eof{};
  source_loc invocation_location = 0;
  bool about_to_expand = false;

  cpp_dep_list *deps = nullptr;

  // Literal texts and other byte storage that lives as long as the run.
  std::vector<std::unique_ptr<unsigned char[]>> scratch_blocks;
  unsigned char *scratch_next = nullptr;
  size_t scratch_room = 0;
  std::vector<std::unique_ptr<cpp_macro_def>> macros;
  std::vector<std::unique_ptr<cpp_input_buffer>> buffer_pool;
  std::vector<std::unique_ptr<cpp_cond_frame>> frame_pool;

  std::vector<std::unique_ptr<cpp_pragma_entry>> pragma_storage;
  cpp_pragma_entry *pragmas = nullptr;
  cpp_hooks hooks{};
  cpp_ident_table *table = nullptr;
  bool owns_table = false;
  cpp_settings settings{};

  cpp_ident *spec_defined = nullptr, *spec_true = nullptr, *spec_false = nullptr;
  cpp_ident *spec_va_args = nullptr, *spec_has_include = nullptr, *spec_has_include_next = nullptr;

  const unsigned char *date = nullptr;
  const unsigned char *time = nullptr;
  uint32_t counter = 0;

  // Comments kept as lexemes, in the order read (their texts live with
  // the run's storage).
  std::vector<cpp_saved_comment> saved_comments;
  cpp_comment_table comment_table{};

  cpp_pushed_macro *pushed_macros = nullptr;
  std::vector<std::unique_ptr<cpp_pushed_macro>> pushed_storage;
  std::vector<std::unique_ptr<cpp_answer>> answers;
  // Each predicate's answers by their hash, so that an assertion finds a
  // duplicate without walking the list (many #assert lines stay linear).
  std::unordered_map<const cpp_ident *, std::unordered_multimap<size_t, cpp_answer *>> answer_index;
  source_loc *forced_location = nullptr;
  bool eol_seen = false;
  // Total lexemes pre-expanded for macro arguments, to bound exponential
  // expansions.
  size_t expanded_argument_lexemes = 0;
  // Arguments being pre-expanded inside one another, and the contexts of
  // macros being rescanned now (while there are none, no name read back is
  // painted as in its own expansion).
  unsigned argument_depth = 0;
  unsigned macro_contexts = 0;
  // Entries of the macro maps made so far.
  size_t tracked_macro_lexemes = 0;
  // Lexemes macro expansions may still push; unlimited unless a client (a
  // fuzz target) bounds the work one input may cause.
  size_t expansion_budget = SIZE_MAX;
  // Files that may still be stacked: a file including itself twice makes
  // a tree of 2^200 inclusions within the nesting limit.
  size_t include_budget = SIZE_MAX;
  void *client_data = nullptr;

  // Traditional mode: the output line and the buffer overlay.
  std::string trad_out;
  source_loc trad_first_line = 0;
  cpp_input_buffer *overlaid_buffer = nullptr;
  const unsigned char *saved_cur = nullptr, *saved_limit = nullptr, *saved_line_base = nullptr;
  unsigned saved_mark = 0;
};

// Storage (init.cc).
// Reads the "# N "dir//"" line of preprocessed input for the client.
void _cpp_take_build_directory(cpp_preprocessor *pfile);
unsigned char *_cpp_unaligned_bytes(cpp_preprocessor *pfile, size_t length);
void _cpp_make_literal(cpp_preprocessor *pfile, cpp_lexeme *lexeme, const unsigned char *spelling,
                       size_t length, cpp_lexeme_kind kind);
cpp_lexeme *_cpp_scratch_lexeme(cpp_preprocessor *pfile);
void _cpp_reset_scratch_lexemes(cpp_preprocessor *pfile);
bool _cpp_report_va(cpp_preprocessor *pfile, int level, int reason, source_loc location,
                    unsigned column, const char *format, va_list *args);
source_loc _cpp_report_core(cpp_preprocessor *pfile);

// Identifiers (identifiers.cc).
void _cpp_setup_identifier_table(cpp_preprocessor *pfile, cpp_ident_table *table);
cpp_ident *_cpp_intern_identifier(cpp_preprocessor *pfile, const char *spelling);
void _cpp_drop_identifier_table(cpp_preprocessor *pfile);

// Buffers and lexer (lex.cc).
void _cpp_clean_next_line(cpp_preprocessor *pfile);
bool _cpp_fetch_line(cpp_preprocessor *pfile);
void _cpp_apply_line_marks(cpp_preprocessor *pfile, bool in_comment);
bool _cpp_pass_block_comment(cpp_preprocessor *pfile);
void _cpp_increment_line(cpp_preprocessor *pfile, unsigned hint);
cpp_lexeme *_cpp_lex_from_buffer(cpp_preprocessor *pfile);
void _cpp_lex_into(cpp_preprocessor *pfile, cpp_lexeme *result);
const cpp_lexeme *_cpp_next_lexeme(cpp_preprocessor *pfile);
void _cpp_init_lexeme_run(cpp_lexeme_run *run, unsigned count);
cpp_lexeme_run *next_lexeme_run(cpp_lexeme_run *run);
void _cpp_free_lexeme_runs(cpp_preprocessor *pfile);
bool _cpp_same_lexeme(const cpp_lexeme *a, const cpp_lexeme *b);

// Directives (directives.cc).
cpp_input_buffer *cpp_push_input(cpp_preprocessor *pfile, const unsigned char *text, size_t length,
                                 bool from_stage3);
void _cpp_pop_input(cpp_preprocessor *pfile);
int _cpp_process_directive(cpp_preprocessor *pfile, bool indented);
void _cpp_run_directive_text(cpp_preprocessor *pfile, int index, const char *text, size_t length);
void _cpp_define_plain(cpp_preprocessor *pfile, const char *text);
void _cpp_note_file_change(cpp_preprocessor *pfile, lc_reason reason, const char *name,
                           unsigned line, unsigned sysp);
void _cpp_check_line_end(cpp_preprocessor *pfile, bool expand);
void _cpp_skip_rest_of_line(cpp_preprocessor *pfile);
void _cpp_init_directive_names(cpp_preprocessor *pfile);
void _cpp_register_builtin_pragmas(cpp_preprocessor *pfile);
int _cpp_pragma_operator(cpp_preprocessor *pfile);
int _cpp_test_assertion(cpp_preprocessor *pfile, unsigned *value);
const char *_cpp_parse_include_name(cpp_preprocessor *pfile, int *angle, std::string *storage,
                                    source_loc *location);
extern const char *const cpp_directive_names[];
enum {
  DIR_DEFINE = 0,
  DIR_INCLUDE,
  DIR_ENDIF,
  DIR_IFDEF,
  DIR_IF,
  DIR_ELSE,
  DIR_IFNDEF,
  DIR_UNDEF,
  DIR_LINE,
  DIR_ELIF,
  DIR_ERROR,
  DIR_PRAGMA,
  DIR_WARNING,
  DIR_INCLUDE_NEXT,
  DIR_IDENT,
  DIR_IMPORT,
  DIR_ASSERT,
  DIR_UNASSERT,
  DIR_SCCS,
  DIR_COUNT
};

// Macros (macro.cc).
bool _cpp_make_definition(cpp_preprocessor *pfile, cpp_ident *node);
void _cpp_remove_definition(cpp_ident *node);
int _cpp_check_unused_macro(cpp_preprocessor *pfile, cpp_ident *node, void *);
void _cpp_back_up(cpp_preprocessor *pfile, unsigned count);
// Lexemes left in a context (direct ones hold lexemes, the others pointers).
unsigned _cpp_context_lexeme_count(const cpp_expansion_context *context);
void _cpp_push_token_list(cpp_preprocessor *pfile, cpp_ident *macro, const cpp_lexeme *first,
                          unsigned count);
void _cpp_pop_context(cpp_preprocessor *pfile);
const unsigned char *_cpp_builtin_text(cpp_preprocessor *pfile, cpp_ident *node);
bool _cpp_arguments_fit(cpp_preprocessor *pfile, cpp_macro_def *macro, cpp_ident *node,
                        unsigned argc);
cpp_lexeme *cpp_quote_text(cpp_lexeme *, const unsigned char *, size_t);
unsigned char *cpp_quote_string(unsigned char *dest, const unsigned char *src, size_t length);

bool _cpp_add_parameter(cpp_preprocessor *pfile, cpp_macro_def *def, cpp_ident *node,
                        std::vector<std::pair<cpp_ident *, uintptr_t>> *saved);

// Traditional mode (traditional.cc).
bool _cpp_scan_logical_line(cpp_preprocessor *pfile, cpp_macro_def *macro);
bool _cpp_make_traditional_definition(cpp_preprocessor *pfile, cpp_macro_def *def,
                                      std::vector<std::pair<cpp_ident *, uintptr_t>> *saved);
bool _cpp_traditional_expansions_differ(const cpp_macro_def *old_def, const cpp_macro_def *new_def);
size_t _cpp_traditional_text_length(const cpp_macro_def *def);
unsigned char *_cpp_copy_traditional_text(const cpp_macro_def *def, unsigned char *dest);
void _cpp_overlay_buffer(cpp_preprocessor *pfile, const unsigned char *text, size_t length);
void _cpp_remove_overlay(cpp_preprocessor *pfile);
void _cpp_prepare_directive_traditional(cpp_preprocessor *pfile, bool expands, bool is_if);

// Expressions (expr.cc).
bool _cpp_eval_condition(cpp_preprocessor *pfile, bool is_if);

// Files (files.cc).
struct cpp_include_file {
  std::string name;
  std::string path;
  std::string dir_name;
  std::unique_ptr<unsigned char[]> contents;
  size_t size = 0;
  size_t content_start = 0;  // past a byte-order mark
  // Where a precompiled form was accepted (empty: none), and its open
  // descriptor until the read hook takes it.
  std::string pch_path;
  int fd = -1;
  cpp_ident *guard = nullptr;
  cpp_search_dir *dir = nullptr;
  struct stat st {};
  bool have_stat = false;
  // The digest of the contents, computed on the first size match against a
  // precompiled header's file table.
  uint8_t md5[16] = {};
  bool have_md5 = false;
  int err_no = 0;
  unsigned stack_count = 0;
  bool once_only = false;
  bool dont_read = false;
  bool main_file = false;
  bool implicit = false;
};
struct cpp_file_cache_entry {
  cpp_search_dir *start_dir;
  source_loc location;
  cpp_include_file *file;
};
enum include_kind { IK_INCLUDE = 0, IK_INCLUDE_NEXT, IK_IMPORT, IK_CMDLINE, IK_DEFAULT };
bool _cpp_stack_include(cpp_preprocessor *pfile, const char *name, int angle, include_kind kind);
cpp_include_file *_cpp_find_file(cpp_preprocessor *pfile, const char *name, cpp_search_dir *start,
                                 bool fake, int angle, bool implicit);
bool _cpp_stack_file(cpp_preprocessor *pfile, cpp_include_file *file, bool import);
void _cpp_pop_file_buffer(cpp_preprocessor *pfile, cpp_include_file *file);
void _cpp_fake_include(cpp_preprocessor *pfile, const char *name);
void _cpp_mark_once_only(cpp_preprocessor *pfile, cpp_include_file *file);
void cpp_make_system_header(cpp_preprocessor *pfile, int system, int c_header);
bool _cpp_has_header(cpp_preprocessor *pfile, const char *name, int angle, include_kind kind);
int _cpp_compare_file_date(cpp_preprocessor *pfile, const char *name, int angle);
void _cpp_report_missing_guards(cpp_preprocessor *pfile);
void _cpp_init_file_tables(cpp_preprocessor *pfile);
void _cpp_free_file_tables(cpp_preprocessor *pfile);
// The file table of a precompiled header: written when one is made, read
// (process-wide) when one is used.
bool _cpp_save_file_entries(cpp_preprocessor *pfile, FILE *stream);
bool _cpp_read_file_entries(cpp_preprocessor *pfile, FILE *stream);
const struct stat *_cpp_file_status(const cpp_include_file *file);
const char *cpp_file_path(const cpp_include_file *file);
const char *_cpp_file_name(const cpp_include_file *file);
// The directory part of the file's path, up to its last "/".
const char *cpp_file_dir(cpp_include_file *file);
cpp_input_buffer *cpp_current_buffer(cpp_preprocessor *pfile);
cpp_include_file *cpp_buffer_file(const cpp_input_buffer *buffer);
cpp_input_buffer *cpp_buffer_prev(const cpp_input_buffer *buffer);
const char *_cpp_main_file_name(cpp_preprocessor *pfile);

// Character sets (conversion.cc).
cpp_conversion open_conversion(cpp_preprocessor *pfile, const char *to, const char *from);
void _cpp_close_charsets(cpp_preprocessor *pfile);
const cpp_conversion &conversion_for_kind(const cpp_preprocessor *pfile, cpp_lexeme_kind kind);
void put_numeric_escape(const cpp_preprocessor *pfile, uint32_t value, std::string *out, int width);
const char *_cpp_default_charset();
void _cpp_put_utf8(std::string *out, uint32_t c);
// Converts a file's bytes (with 16 spare bytes after them) from the charset
// to UTF-8; the text starts at *start (after a byte-order mark).
std::unique_ptr<unsigned char[]> _cpp_recode_input(cpp_preprocessor *pfile, const char *charset,
                                                   std::unique_ptr<unsigned char[]> buffer,
                                                   size_t length, size_t *start,
                                                   size_t *out_length);

// Universal character names (ucn.cc).  Identifier position 0: a literal,
// 1: an identifier's first character, 2: a later one.
struct cpp_normalize_state {
  uint32_t previous = 0;
  uint8_t prev_class = 0;
  uint8_t level = 0;  // 0 NFKC, 1 NFC, 2 identifier NFC, 3 none
};
uint32_t _cpp_valid_ucn(cpp_preprocessor *pfile, const unsigned char **pstr,
                        const unsigned char *limit, int identifier_pos, cpp_normalize_state *nst);
cpp_ident *_cpp_ucn_identifier(cpp_preprocessor *pfile, const unsigned char *spelling,
                               size_t length);

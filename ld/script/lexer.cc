// The linker-script lexer.  Hand-written: at each call the rules of the
// current mode are tried at the current position and the longest match
// wins, ties going to the earlier rule group (numbers, then operators, then
// keywords, then names and strings), as the script language defines it.
#include "ld/script/lexer.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/owned_state_make.h"
#include "vof/errors.h"

// Turns stacked script texts into tokens, one per yylex call, with the payload left in yylval. All
// state sits in the_link().lexer: a stack of inputs, a stack of modes, the line number and the
// error contexts. A caller sets script_input_kind, pushes an input and then calls yylex, which
// first returns a start token for that kind. After that, yylex strips blanks and comments itself
// and hands the rest to scan_version or scan_general, where -1 means a character was dropped and
// scanning goes on. The parser switches modes between tokens with the lex_enter functions and
// lex_pop_mode, so the same characters can lex differently by context.
struct expression_tree;

namespace {

constexpr int mode_stack_size = lexer_state::mode_stack_size;
// 64 MiB, the bound that lex_push_script_file puts on a stream that does not end.
constexpr size_t max_script_size = size_t{64} << 20;

// Keeps a copy of the name in the lexer state, so the pointer does not depend on the caller's
// string or on the input level that uses it. A null name becomes an empty one.
const char *intern_name(const char *name) {
  the_link().lexer->names.emplace_back(name != nullptr ? name : "");
  return the_link().lexer->names.back().c_str();
}

bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_alnum(int c) { return is_alpha(c) || is_digit(c); }
bool is_hex(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The zero test matters: strchr also finds the terminating NUL, so without it a NUL byte in a
// script would count as a member of every set.
bool in_set(int c, const char *set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Name characters by mode.
bool script_name_char(int c) { return is_alnum(c) || in_set(c, "_.$/\\~-+:=?*[]^!,"); }
// Leaves out digits, '-', '+' and '=', so that numbers and operators get the first character in
// the modes that require a start character.
bool name_start_char(int c) { return is_alpha(c) || in_set(c, "_.$/\\~"); }
// Unlike expr_name_char, this takes '=' and ',' inside a name.
bool list_name_char(int c) { return is_alnum(c) || in_set(c, "_.$/\\~-+:=[],"); }
// '-' and '+' continue a name but '=' and '*' do not. In an expression "a-b" is therefore one
// name, "a - b" is three tokens, and "a=b" splits at the '='.
bool expr_name_char(int c) { return is_alnum(c) || in_set(c, "_.$/\\~-+:[]"); }
// Has no '-' or '+', so here "a-b" gives the name a, the operator '-' and the name b.
bool defsym_name_char(int c) { return is_alnum(c) || in_set(c, "_.$/\\~"); }
// Digits and ':' are left out because scan_version adds them itself: digits only after the first
// character, ':' only in pairs.
bool vers_id_char(int c) { return is_alpha(c) || in_set(c, "_!$*-.?[]\\^"); }

// One row of a keyword table. Several spellings may share a token, as SORT and SORT_BY_NAME do.
// Matching is exact and case-sensitive, except that find_mri_keyword also takes lower case.
struct keyword {
  const char *text;
  int token;
};

// Script and both modes.
constexpr keyword script_keywords[] = {
    {"ABSOLUTE", tok::ABSOLUTE},
    {"ADDR", tok::ADDR},
    {"AFTER", tok::AFTER},
    {"ALIGN", tok::ALIGN_K},
    {"ALIGNOF", tok::ALIGNOF},
    {"ALIGN_WITH_INPUT", tok::ALIGN_WITH_INPUT},
    {"ASSERT", tok::ASSERT_K},
    {"AS_NEEDED", tok::AS_NEEDED},
    {"AT", tok::AT},
    {"BEFORE", tok::BEFORE},
    {"BIND", tok::BIND},
    {"BLOCK", tok::BLOCK},
    {"BYTE", tok::BYTE},
    {"CONSTANT", tok::CONSTANT},
    {"CONSTRUCTORS", tok::CONSTRUCTORS},
    {"COPY", tok::COPY},
    {"CREATE_OBJECT_SYMBOLS", tok::CREATE_OBJECT_SYMBOLS},
    {"DATA_SEGMENT_ALIGN", tok::DATA_SEGMENT_ALIGN},
    {"DATA_SEGMENT_END", tok::DATA_SEGMENT_END},
    {"DATA_SEGMENT_RELRO_END", tok::DATA_SEGMENT_RELRO_END},
    {"DEFINED", tok::DEFINED},
    {"DSECT", tok::DSECT},
    {"ENTRY", tok::ENTRY},
    {"EXCLUDE_FILE", tok::EXCLUDE_FILE},
    {"EXTERN", tok::EXTERN},
    {"FILL", tok::FILL},
    {"FLOAT", tok::FLOAT},
    {"FORCE_COMMON_ALLOCATION", tok::FORCE_COMMON_ALLOCATION},
    {"GROUP", tok::GROUP},
    {"HIDDEN", tok::HIDDEN},
    {"HLL", tok::HLL},
    {"INCLUDE", tok::INCLUDE},
    {"INFO", tok::INFO},
    {"INHIBIT_COMMON_ALLOCATION", tok::INHIBIT_COMMON_ALLOCATION},
    {"INPUT", tok::INPUT},
    {"INPUT_SECTION_FLAGS", tok::INPUT_SECTION_FLAGS},
    {"INSERT", tok::INSERT_K},
    {"KEEP", tok::KEEP},
    {"LD_FEATURE", tok::LD_FEATURE},
    {"LENGTH", tok::LENGTH},
    {"LOADADDR", tok::LOADADDR},
    {"LONG", tok::LONG},
    {"MAP", tok::MAP},
    {"MEMORY", tok::MEMORY},
    {"NEXT", tok::NEXT},
    {"NOCROSSREFS", tok::NOCROSSREFS},
    {"NOFLOAT", tok::NOFLOAT},
    {"NOLOAD", tok::NOLOAD},
    {"ONLY_IF_RO", tok::ONLY_IF_RO},
    {"ONLY_IF_RW", tok::ONLY_IF_RW},
    {"ORIGIN", tok::ORIGIN},
    {"OUTPUT", tok::OUTPUT},
    {"OUTPUT_ARCH", tok::OUTPUT_ARCH},
    {"OUTPUT_FORMAT", tok::OUTPUT_FORMAT},
    {"OVERLAY", tok::OVERLAY},
    {"PHDRS", tok::PHDRS},
    {"PROVIDE", tok::PROVIDE},
    {"PROVIDE_HIDDEN", tok::PROVIDE_HIDDEN},
    {"QUAD", tok::QUAD},
    {"REGION_ALIAS", tok::REGION_ALIAS},
    {"SEARCH_DIR", tok::SEARCH_DIR},
    {"SECTIONS", tok::SECTIONS},
    {"SEGMENT_START", tok::SEGMENT_START},
    {"SHORT", tok::SHORT},
    {"SIZEOF", tok::SIZEOF},
    {"SIZEOF_HEADERS", tok::SIZEOF_HEADERS},
    {"SORT", tok::SORT_BY_NAME},
    {"SORT_BY_ALIGNMENT", tok::SORT_BY_ALIGNMENT},
    {"SORT_BY_INIT_PRIORITY", tok::SORT_BY_INIT_PRIORITY},
    {"SORT_BY_NAME", tok::SORT_BY_NAME},
    {"SORT_NONE", tok::SORT_NONE},
    {"SPECIAL", tok::SPECIAL},
    {"SQUAD", tok::SQUAD},
    {"STARTUP", tok::STARTUP},
    {"SUBALIGN", tok::SUBALIGN},
    {"SYSLIB", tok::SYSLIB},
    {"TARGET", tok::TARGET_K},
    {"VERSION", tok::VERSIONK},
    {"absolute", tok::ABSOLUTE},
    {"l", tok::LENGTH},
    {"len", tok::LENGTH},
    {"o", tok::ORIGIN},
    {"org", tok::ORIGIN},
    {"sizeof_headers", tok::SIZEOF_HEADERS},
};

// Looked up in both mode after script_keywords has failed. In script mode these words stay plain
// names.
constexpr keyword both_extra_keywords[] = {
    {"LOG2CEIL", tok::LOG2CEIL},
    {"MAX", tok::MAX_K},
    {"MIN", tok::MIN_K},
};

// A word missing here is an ordinary symbol name inside an expression. SECTIONS and MEMORY are
// missing, and so are the short forms l, len, o and org, so a symbol called "len" can be used in
// an expression although script mode reads it as LENGTH.
constexpr keyword expression_keywords[] = {
    {"ABSOLUTE", tok::ABSOLUTE},
    {"ADDR", tok::ADDR},
    {"ALIGN", tok::ALIGN_K},
    {"ALIGNOF", tok::ALIGNOF},
    {"ALIGN_WITH_INPUT", tok::ALIGN_WITH_INPUT},
    {"ASSERT", tok::ASSERT_K},
    {"AS_NEEDED", tok::AS_NEEDED},
    {"AT", tok::AT},
    {"BIND", tok::BIND},
    {"BLOCK", tok::BLOCK},
    {"CONSTANT", tok::CONSTANT},
    {"COPY", tok::COPY},
    {"DATA_SEGMENT_ALIGN", tok::DATA_SEGMENT_ALIGN},
    {"DATA_SEGMENT_END", tok::DATA_SEGMENT_END},
    {"DATA_SEGMENT_RELRO_END", tok::DATA_SEGMENT_RELRO_END},
    {"DEFINED", tok::DEFINED},
    {"DSECT", tok::DSECT},
    {"EXCLUDE_FILE", tok::EXCLUDE_FILE},
    {"GROUP", tok::GROUP},
    {"HIDDEN", tok::HIDDEN},
    {"INCLUDE", tok::INCLUDE},
    {"INFO", tok::INFO},
    {"INPUT_SECTION_FLAGS", tok::INPUT_SECTION_FLAGS},
    {"KEEP", tok::KEEP},
    {"LENGTH", tok::LENGTH},
    {"LOADADDR", tok::LOADADDR},
    {"LOG2CEIL", tok::LOG2CEIL},
    {"MAX", tok::MAX_K},
    {"MIN", tok::MIN_K},
    {"NEXT", tok::NEXT},
    {"NOCROSSREFS", tok::NOCROSSREFS},
    {"NOLOAD", tok::NOLOAD},
    {"ONLY_IF_RO", tok::ONLY_IF_RO},
    {"ONLY_IF_RW", tok::ONLY_IF_RW},
    {"ORIGIN", tok::ORIGIN},
    {"OVERLAY", tok::OVERLAY},
    {"PROVIDE", tok::PROVIDE},
    {"PROVIDE_HIDDEN", tok::PROVIDE_HIDDEN},
    {"SEGMENT_START", tok::SEGMENT_START},
    {"SIZEOF", tok::SIZEOF},
    {"SIZEOF_HEADERS", tok::SIZEOF_HEADERS},
    {"SPECIAL", tok::SPECIAL},
    {"SUBALIGN", tok::SUBALIGN},
    {"absolute", tok::ABSOLUTE},
    {"sizeof_headers", tok::SIZEOF_HEADERS},
};

// Upper-case spellings; the lower-case spelling is accepted too.
constexpr keyword mri_keywords[] = {
    {"ABSOLUTE", tok::ABSOLUTE}, {"ALIAS", tok::ALIAS},       {"ALIGN", tok::ALIGN_K},
    {"ALIGNMOD", tok::ALIGNMOD}, {"BASE", tok::BASE},         {"CASE", tok::CASE},
    {"CHIP", tok::CHIP},         {"END", tok::ENDWORD},       {"EXTERN", tok::EXTERN},
    {"FORMAT", tok::FORMAT},     {"LOAD", tok::LOAD},         {"NAME", tok::NAMEWORD},
    {"ORDER", tok::ORDER},       {"PUBLIC", tok::PUBLIC},     {"SECT", tok::SECT},
    {"START", tok::START},       {"TRUNCATE", tok::TRUNCATE},
};

// Matched against a whole identifier in version_node mode only. A quoted "global" skips this
// lookup and stays a name.
constexpr keyword version_node_keywords[] = {
    {"global", tok::GLOBAL},
    {"local", tok::LOCAL},
    {"extern", tok::EXTERN},
};

// Returns 0 when the word is not in the table; scan_general and scan_version take 0 to mean an
// ordinary name, so no table entry may use token 0.
template <size_t N>
int find_keyword(const keyword (&table)[N], std::string_view word) {
  for (const keyword &k : table)
    if (word == k.text) return k.token;
  return 0;
}

// Accepts a word that is all upper or all lower case: "ALIGN" and "align" match, "Align" does not.
// The case conversion is plain letter arithmetic, so table entries must consist of the letters A
// to Z.
int find_mri_keyword(std::string_view word) {
  for (const keyword &k : mri_keywords) {
    if (word == k.text) return k.token;
    std::string_view upper = k.text;
    if (word.size() != upper.size()) continue;
    bool lower = true;
    for (size_t i = 0; i < word.size() && lower; ++i)
      lower = word[i] == static_cast<char>(upper[i] - 'A' + 'a');
    if (lower) return k.token;
  }
  return 0;
}

struct operator_spelling {
  const char *text;
  int token;
};

// Searched from the top with the first hit winning, so an operator must stand before any shorter
// one that is its prefix: "<<=" before "<<". Otherwise "<<=" would lex as "<<" and "=".
constexpr operator_spelling operators[] = {
    {"<<=", tok::LSHIFTEQ}, {">>=", tok::RSHIFTEQ}, {"||", tok::OROR},    {"==", tok::EQ},
    {"!=", tok::NE},        {">=", tok::GE},        {"<=", tok::LE},      {"<<", tok::LSHIFT},
    {">>", tok::RSHIFT},    {"+=", tok::PLUSEQ},    {"-=", tok::MINUSEQ}, {"*=", tok::MULTEQ},
    {"/=", tok::DIVEQ},     {"&=", tok::ANDEQ},     {"|=", tok::OREQ},    {"&&", tok::ANDAND},
};

// Unsigned conversion as the C library's strtoull does it (base 0 picks the
// base from a "0x" or "0" prefix); stops at the first invalid digit.
uint64_t convert_number(std::string_view text, int base) {
  // strtoull needs a terminated string, and a view into the script text is not terminated where
  // the number ends.
  std::string copy(text);
  errno = 0;
  // A value too large for the type comes back as the largest unsigned long long; no error is
  // raised here.
  unsigned long long value = std::strtoull(copy.c_str(), nullptr, base);
  return value;
}

// The three number forms; returns the length matched (0 for none).
struct number_match {
  size_t length = 0;
  uint64_t value = 0;
  // Set for a 0x number without a K or M suffix. The digits are then kept as written, leading
  // zeros included: 0x0090 has the value 0x90 and the digits "0090", so the written width is not
  // lost.
  bool has_digits = false;
  std::string digits;
};

// Tries the prefix and decimal forms first, then, if radix_forms is set, the form with a trailing
// radix letter, and keeps the longer match. A length of 0 means that no number starts here.
number_match match_number(std::string_view s, bool radix_forms) {
  number_match best;
  // Form 1: $hex, 0xhex, decimal digits, each with an optional K or M.
  size_t n = 0;
  uint64_t value = 0;
  bool hex_prefix = false;
  if (!s.empty() && s[0] == '$') {
    size_t i = 1;
    while (i < s.size() && is_hex(s[i])) ++i;
    // A lone '$' is no number; it is left for the name rules, where '$' may start a name.
    if (i > 1) {
      value = convert_number(s.substr(1, i - 1), 16);
      n = i;
    }
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && is_hex(s[2])) {
    size_t i = 2;
    while (i < s.size() && is_hex(s[i])) ++i;
    value = convert_number(s.substr(0, i), 0);
    n = i;
    hex_prefix = true;
  } else if (!s.empty() && is_digit(s[0])) {
    size_t i = 0;
    while (i < s.size() && is_digit(s[i])) ++i;
    // Base 0 makes a leading zero mean octal: "010" gives 8, and "10" gives 10.
    value = convert_number(s.substr(0, i), 0);
    n = i;
  }
  if (n > 0) {
    best.length = n;
    best.value = value;
    // The suffix letter counts towards the match length: "4K" has length 2 and value 4 << 10 =
    // 4096. Bits shifted past the top of the 64-bit value are lost.
    if (n < s.size() && (s[n] == 'K' || s[n] == 'k')) {
      best.value = value << 10;
      best.length = n + 1;
    } else if (n < s.size() && (s[n] == 'M' || s[n] == 'm')) {
      best.value = value << 20;
      best.length = n + 1;
    } else if (hex_prefix) {
      best.has_digits = true;
      best.digits = std::string(s.substr(2, n - 2));
    }
  }
  if (!radix_forms) return best;
  // Form 3: hexadecimal digits ending in a radix letter.
  size_t run = 0;
  while (run < s.size() && is_hex(s[run])) ++run;
  size_t end = 0;
  // The run has already swallowed any B or D, since both are hex digits, so the letter found here
  // is an H, X or O. For "1Fh" the run is 2 and end becomes 3, which gives 0x1F = 31.
  if (run > 0 && run < s.size() && in_set(s[run], "HhXxBbOoDd")) {
    end = run + 1;
  } else {
    // Walks back to the last B or D inside the run, which yields the longest match ending in such
    // a letter. For "101b" the run is 4, j stops at 3 and end is 4. Index 0 is left out because at
    // least one digit must come before the letter.
    for (size_t j = run > 0 ? run - 1 : 0; j >= 1; --j)
      if (in_set(s[j], "BbDd")) {
        end = j + 1;
        break;
      }
  }
  // Strictly longer, so that a prefix form is not cut short: in "0x10" the trailing-letter form
  // sees only "0x", length 2, and loses to the hex form of length 4.
  if (end > best.length) {
    int base = 10;
    switch (s[end - 1]) {
      case 'H':
      case 'h':
      case 'X':
      case 'x':
        base = 16;
        break;
      case 'B':
      case 'b':
        base = 2;
        break;
      case 'O':
      case 'o':
        base = 8;
        break;
      default:
        base = 10;
        break;
    }
    best = number_match{};
    best.length = end;
    // The radix letter is passed along too, but conversion stops at it because it is no digit in
    // the chosen base: "101b" in base 2 gives 5, "10d" in base 10 gives 10.
    best.value = convert_number(s.substr(0, end), base);
  }
  return best;
}

// Returns the length matched and stores the token, or returns 0 and leaves *token alone. A
// single-character operator uses its own character code as the token.
size_t match_operator(std::string_view s, int *token) {
  for (const operator_spelling &op : operators) {
    size_t len = std::strlen(op.text);
    if (s.substr(0, len) == op.text) {
      *token = op.token;
      return len;
    }
  }
  if (!s.empty() && in_set(s[0], ">,&|~!?*+-/%<=}{)(:;[]")) {
    *token = static_cast<unsigned char>(s[0]);
    return 1;
  }
  return 0;
}

const char *invalid_suffix(lexer_mode mode) {
  switch (mode) {
    case lexer_mode::expression:
    case lexer_mode::both:
    case lexer_mode::defsym:
      return " in expression";
    default:
      return " in script";
  }
}

// If the file was only assumed to be a script, a bad character is taken as a sign that it is no
// script at all, and it is reported as an unrecognized file. Otherwise the character is named in a
// message and the scanners carry on behind it.
void report_invalid_character(int c, lexer_mode mode) {
  if (the_link().lexer->assumed_script) {
    vof_set_error(vof_error_file_not_recognized);
    ld_report("%F%s: file not recognized: %E\n", lex_current_file_name());
  }
  // Large enough for the longest form, a backslash with three octal digits and the terminator,
  // five bytes in all. The mask with 0xff keeps the number to three digits.
  char shown[8];
  if (c >= 0x20 && c < 0x7f)
    std::snprintf(shown, sizeof shown, "%c", c);
  else
    std::snprintf(shown, sizeof shown, "\\%03o", static_cast<unsigned>(c & 0xff));
  ld_report("%P:%S: ignoring invalid character `%s'%s\n",
            static_cast<const expression_tree *>(nullptr), shown, invalid_suffix(mode));
}

// Saves the current mode and enters the new one. The overflow branch depends on
// report_script_syntax_error ending the program; if that call returned, the store below would run
// past the array.
void push_mode(lexer_mode mode) {
  lexer_state &lexer = *the_link().lexer;
  if (lexer.mode_count >= mode_stack_size) {
    // Balanced grammar use stays far below the limit; anything deeper is a
    // script the grammar cannot accept anyway.
    report_script_syntax_error("syntax error");
  }
  lexer.modes[static_cast<size_t>(lexer.mode_count++)] = lexer.mode;
  lexer.mode = mode;
}

// The innermost input, or null when none is left. The pointer refers to an element of the stack,
// so it must not be kept across a push or pop.
input_level *current_input() {
  return the_link().lexer->inputs.empty() ? nullptr : &the_link().lexer->inputs.back();
}

// The flag belongs to the link's current input flags, not to the lexer, so the other bits in that
// word must be left as they are.
void set_sysrooted(bool on) {
  if (on)
    the_link().current_input_flags.bits |= input_flag_sysrooted;
  else
    the_link().current_input_flags.bits &= static_cast<uint16_t>(~input_flag_sysrooted);
}

// Skips to the end of a block comment whose "/*" is already read.
void skip_block_comment(input_level *in) {
  const std::string &t = in->text;
  size_t p = in->position;
  while (p < t.size()) {
    if (t[p] == '\n') {
      ++the_link().lexer->script_line_number;
    } else if (t[p] == '*' && p + 1 < t.size() && t[p + 1] == '/') {
      in->position = p + 2;
      return;
    }
    ++p;
  }
  in->position = t.size();
  ld_report("%F%P: EOF in comment\n");
}

void echo(int c) { std::fputc(c, stdout); }

// Stores a copy of the text, so the token's name stays valid after the input it came from is
// popped.
int return_name(int token, std::string_view text) {
  the_link().lexer->yylval.token = token;
  the_link().lexer->yylval.name.assign(text.data(), text.size());
  return token;
}

// Sets only the token; the name and number fields of yylval keep whatever an earlier token left
// there.
int return_token(int token) {
  the_link().lexer->yylval.token = token;
  return token;
}

// The three version modes.
int scan_version(input_level *in, char c) {
  lexer_state &lexer = *the_link().lexer;
  std::string_view rest(in->text.data() + in->position, in->text.size() - in->position);
  lexer_mode mode = lexer.mode;
  if (c == '{') {
    ++in->position;
    if (mode == lexer_mode::version_start) {
      lexer.mode = lexer_mode::version_script;
    } else if (mode == lexer_mode::version_script) {
      lexer.mode = lexer_mode::version_node;
      // Depth counts the braces opened inside the node, not the node's own. In V1 { extern "C" {
      // f; }; }; the inner '{' raises it to 1, the inner '}' lowers it to 0, and the outer '}'
      // takes it to -1, which returns the lexer to version_script.
      lexer.vers_depth = 0;
    } else {
      ++lexer.vers_depth;
    }
    return return_token('{');
  }
  if (mode != lexer_mode::version_start) {
    if (c == '}') {
      ++in->position;
      if (mode == lexer_mode::version_node && --lexer.vers_depth < 0)
        lexer.mode = lexer_mode::version_script;
      return return_token('}');
    }
    if (c == ',' || c == ':' || c == ';') {
      ++in->position;
      return return_token(c);
    }
  }
  if (mode == lexer_mode::version_script && (is_alpha(c) || in_set(c, "_.$"))) {
    // A version tag may contain digits and dots after its first character but no wildcards, unlike
    // the identifiers inside a node.
    size_t n = 1;
    while (n < rest.size() && (is_alnum(rest[n]) || in_set(rest[n], "_."))) ++n;
    in->position += n;
    return return_name(tok::VERS_TAG, rest.substr(0, n));
  }
  if (mode == lexer_mode::version_node) {
    if (vers_id_char(c)) {
      size_t n = 1;
      for (;;) {
        if (n < rest.size() && (vers_id_char(rest[n]) || is_digit(rest[n]))) {
          // A single ':' ends the identifier while "::" is part of it: "global:" gives the keyword
          // and then ':', but "ns::f" is one identifier.
          ++n;
        } else if (n + 1 < rest.size() && rest[n] == ':' && rest[n + 1] == ':') {
          n += 2;
        } else {
          break;
        }
      }
      in->position += n;
      std::string_view word = rest.substr(0, n);
      if (int k = find_keyword(version_node_keywords, word)) return return_token(k);
      return return_name(tok::VERS_IDENTIFIER, word);
    }
    // Quoted text is returned without its quotes and without a keyword lookup. If no closing quote
    // follows, control falls through and the quote itself is reported as an invalid character.
    if (c == '"') {
      size_t close = rest.find('"', 1);
      if (close != std::string_view::npos) {
        for (size_t i = 1; i < close; ++i)
          if (rest[i] == '\n') ++lexer.script_line_number;
        in->position += close + 1;
        return return_name(tok::NAME, rest.substr(1, close - 1));
      }
    }
  }
  // The character must be skipped before returning -1, or yylex would meet it again and loop
  // forever.
  ++in->position;
  report_invalid_character(static_cast<unsigned char>(c), mode);
  return -1;
}

// Script, input-list, expression, both, defsym and MRI modes.
int scan_general(input_level *in, char c) {
  lexer_state &lexer = *the_link().lexer;
  std::string_view rest(in->text.data() + in->position, in->text.size() - in->position);
  lexer_mode mode = lexer.mode;
  const bool numbers = mode != lexer_mode::input_list;
  const bool radix_forms = mode == lexer_mode::expression || mode == lexer_mode::mri;
  const bool ops = mode == lexer_mode::script || mode == lexer_mode::expression ||
                   mode == lexer_mode::both || mode == lexer_mode::mri;

  // Rule groups in order: 0 numbers, 1 operators, 2 keywords, 3 names.
  size_t best_length = 0;
  int best_group = 4;
  int best_token = 0;
  number_match number;
  std::string_view name_text;
  // A longer match wins; on equal length the lower group wins. In script mode "123" is both a
  // number and a name of length 3 and becomes INT, while "123abc" is longer as a name and becomes
  // NAME. Likewise "+=" stays an operator although both characters may occur in names.
  auto offer = [&](size_t length, int group, int token) {
    if (length > best_length || (length == best_length && length > 0 && group < best_group)) {
      best_length = length;
      best_group = group;
      best_token = token;
    }
  };

  if (numbers) {
    number = match_number(rest, radix_forms);
    offer(number.length, 0, tok::INT);
  }
  if (ops) {
    int token = 0;
    size_t n = match_operator(rest, &token);
    offer(n, 1, token);
  } else if (mode == lexer_mode::input_list && in_set(c, "(),")) {
    offer(1, 1, static_cast<unsigned char>(c));
  } else if (mode == lexer_mode::defsym && in_set(c, "-+=")) {
    offer(1, 1, static_cast<unsigned char>(c));
  }

  // Names, and the keywords among them.
  size_t n = 0;
  // Script mode takes any name character first, so patterns such as "*.o" are names. The other
  // modes ask for a start character, which leaves a leading digit, '-' or '*' to numbers and
  // operators.
  switch (mode) {
    case lexer_mode::script:
      while (n < rest.size() && script_name_char(rest[n])) ++n;
      break;
    case lexer_mode::input_list:
    case lexer_mode::both:
      if (name_start_char(c)) {
        n = 1;
      } else if (mode == lexer_mode::input_list && c == '=' && rest.size() > 1 &&
                 name_start_char(rest[1])) {
        n = 2;  // the '=' stays in the name; the sysroot replaces it later
      }
      if (n > 0)
        while (n < rest.size() && list_name_char(rest[n])) ++n;
      break;
    case lexer_mode::expression:
    case lexer_mode::mri:
      if (name_start_char(c)) {
        n = 1;
        while (n < rest.size() && expr_name_char(rest[n])) ++n;
      }
      break;
    case lexer_mode::defsym:
      if (name_start_char(c)) {
        n = 1;
        while (n < rest.size() && defsym_name_char(rest[n])) ++n;
      }
      break;
    default:
      break;
  }
  if (n > 0) {
    name_text = rest.substr(0, n);
    int keyword_token = 0;
    switch (mode) {
      case lexer_mode::script:
        keyword_token = find_keyword(script_keywords, name_text);
        break;
      case lexer_mode::both:
        keyword_token = find_keyword(script_keywords, name_text);
        if (keyword_token == 0) keyword_token = find_keyword(both_extra_keywords, name_text);
        break;
      case lexer_mode::expression:
        keyword_token = find_keyword(expression_keywords, name_text);
        break;
      case lexer_mode::mri:
        keyword_token = find_mri_keyword(name_text);
        break;
      case lexer_mode::input_list:
        if (name_text == "AS_NEEDED") keyword_token = tok::AS_NEEDED;
        break;
      default:
        break;
    }
    // A keyword must cover the whole name to count: "SECTIONS2" is not in the table and is offered
    // as NAME.
    if (keyword_token != 0)
      offer(n, 2, keyword_token);
    else
      offer(n, 3, tok::NAME);
  }
  // LIST and the rest of its line, in MRI mode.
  if (mode == lexer_mode::mri && (rest.substr(0, 4) == "LIST" || rest.substr(0, 4) == "list")) {
    // The newline is left in place, so the statement still ends with a NEWLINE token. Group 2 lets
    // a bare LIST win over the equally long name.
    size_t eol = rest.find('\n');
    offer(eol == std::string_view::npos ? rest.size() : eol, 2, tok::LIST);
  }
  // -l names.
  bool lname = false;
  if ((mode == lexer_mode::input_list || mode == lexer_mode::both ||
       mode == lexer_mode::expression) &&
      rest.substr(0, 2) == "-l") {
    size_t m = 2;
    auto cont = mode == lexer_mode::expression ? expr_name_char : list_name_char;
    while (m < rest.size() && cont(rest[m])) ++m;
    // At least one character must follow "-l"; a bare "-l" is left to the operator rules, if the
    // mode has any. Script mode is not among the modes tested above, so there "-lfoo" is an
    // ordinary name with its prefix.
    if (m > 2 && m >= best_length) {
      offer(m, 3, tok::LNAME);
      lname = best_token == tok::LNAME;
    }
  }
  // Quoted names.
  bool quoted = false;
  // Records that the quoted form won, because the quotes must be stripped below and an unquoted
  // NAME must not lose its first and last characters. A quoted keyword stays a name.
  if (c == '"' && mode != lexer_mode::defsym && mode != lexer_mode::mri) {
    size_t close = rest.find('"', 1);
    if (close != std::string_view::npos) {
      offer(close + 1, 3, tok::NAME);
      quoted = best_length == close + 1 && best_token == tok::NAME && best_group == 3;
    }
  }

  if (best_length == 0) {
    ++in->position;
    // In an input list an unmatched character is copied to standard output rather than reported.
    // Either way it has been stepped over, and -1 sends yylex round again.
    if (mode == lexer_mode::input_list) {
      echo(static_cast<unsigned char>(c));
      return -1;
    }
    report_invalid_character(static_cast<unsigned char>(c), mode);
    return -1;
  }
  in->position += best_length;
  if (best_token == tok::INT) {
    lexer.yylval.token = tok::INT;
    lexer.yylval.integer = number.value;
    // Copied for each number, so that digits from an earlier hex literal do not linger in yylval.
    lexer.yylval.has_digits = number.has_digits;
    lexer.yylval.digits = number.digits;
    return tok::INT;
  }
  if (best_token == tok::NAME && quoted) {
    std::string_view text = rest.substr(1, best_length - 2);
    // The matching loop does not count lines, so newlines inside the quotes are added here to keep
    // later messages on the right line.
    for (char ch : text)
      if (ch == '\n') ++lexer.script_line_number;
    return return_name(tok::NAME, text);
  }
  if (best_token == tok::LNAME && lname)
    return return_name(tok::LNAME, rest.substr(2, best_length - 2));
  if (best_token == tok::NAME) return return_name(tok::NAME, rest.substr(0, best_length));
  if (best_token == tok::LIST) return return_name(tok::LIST, rest.substr(0, best_length));
  return return_token(best_token);
}

}  // namespace

// Returns the next token of the innermost input, going round the loop for whatever produces none:
// blanks, comments and dropped characters.
int yylex() {
  lexer_state &lexer = *the_link().lexer;
  // One-shot: the kind is cleared before the start token is returned, so the next call begins
  // reading text. The start token selects the grammar, which is why the caller sets the kind anew
  // for each parse.
  if (lexer.script_input_kind != script_input_none) {
    int kind = lexer.script_input_kind;
    lexer.script_input_kind = script_input_none;
    switch (kind) {
      case script_input_script:
        return return_token(tok::INPUT_SCRIPT);
      case script_input_mri:
        return return_token(tok::INPUT_MRI_SCRIPT);
      case script_input_version:
        return return_token(tok::INPUT_VERSION_SCRIPT);
      case script_input_dynamic_list:
        return return_token(tok::INPUT_DYNAMIC_LIST);
      case script_input_defsym:
        return return_token(tok::INPUT_DEFSYM);
      default:
        ld_internal_error("ldlex", 0, "yylex");
    }
  }
  for (;;) {
    input_level *in = current_input();
    if (in == nullptr) return return_token(tok::END_OF_INPUT);
    // The innermost text is used up. The end of a nested input returns END and restores the outer
    // line number and sysroot flag; the end of the last one returns END_OF_INPUT and leaves both
    // as they are.
    if (in->position >= in->text.size()) {
      input_level ended = std::move(lexer.inputs.back());
      lexer.inputs.pop_back();
      if (lexer.inputs.empty()) {
        lexer.inputs.shrink_to_fit();
        return return_token(tok::END_OF_INPUT);
      }
      lexer.script_line_number = ended.saved_line;
      set_sysrooted(ended.saved_sysrooted);
      return return_token(tok::END);
    }
    const char c = in->text[in->position];
    const lexer_mode mode = lexer.mode;
    // With no mode entered, text is copied to standard output and yields no tokens, so a lex_enter
    // function has to run before script text is read.
    if (mode == lexer_mode::initial) {
      echo(static_cast<unsigned char>(c));
      ++in->position;
      continue;
    }
    if (c == '\n') {
      ++in->position;
      ++lexer.script_line_number;
      // MRI commands end at the line end, so here the newline is a token; in the other modes it
      // only advances the count.
      if (mode == lexer_mode::mri) return return_token(tok::NEWLINE);
      if (mode == lexer_mode::defsym) echo('\n');
      continue;
    }
    // Defsym mode does not skip blanks, so a blank there reaches scan_general, matches no rule and
    // is reported. Skipping '\r' lets files with CRLF line ends through.
    if ((c == ' ' || c == '\t' || c == '\r') && mode != lexer_mode::defsym) {
      ++in->position;
      continue;
    }
    const bool block_comments = mode != lexer_mode::defsym && mode != lexer_mode::mri;
    if (block_comments && c == '/' && in->position + 1 < in->text.size() &&
        in->text[in->position + 1] == '*') {
      in->position += 2;
      skip_block_comment(in);
      continue;
    }
    const bool version = mode == lexer_mode::version_start || mode == lexer_mode::version_script ||
                         mode == lexer_mode::version_node;
    if ((version || mode == lexer_mode::mri) && c == '#') {
      size_t eol = in->text.find('\n', in->position);
      if (eol == std::string::npos) {
        in->position = in->text.size();
      } else if (mode == lexer_mode::mri) {
        // The newline goes with the comment: counted, not returned.
        in->position = eol + 1;
        ++lexer.script_line_number;
      } else {
        // Stops at the newline instead of after it, so the next round of the loop counts the line.
        in->position = eol;
      }
      continue;
    }
    // A '*' where a token would start is a comment in MRI mode and does not reach the operator
    // table. The newline is kept, so a comment after a command still lets that command end with
    // NEWLINE.
    if (mode == lexer_mode::mri && (c == '*' || c == ';')) {
      size_t eol = in->text.find('\n', in->position);
      in->position = eol == std::string::npos ? in->text.size() : eol;
      continue;
    }
    int token = version ? scan_version(in, c) : scan_general(in, c);
    if (token >= 0) return token;
  }
}

void lex_enter_script() { push_mode(lexer_mode::script); }
void lex_enter_input_list() { push_mode(lexer_mode::input_list); }
void lex_enter_expression() { push_mode(lexer_mode::expression); }
void lex_enter_both() { push_mode(lexer_mode::both); }
void lex_enter_defsym() { push_mode(lexer_mode::defsym); }
void lex_enter_mri() { push_mode(lexer_mode::mri); }
void lex_enter_version_start() { push_mode(lexer_mode::version_start); }
void lex_enter_version_script() { push_mode(lexer_mode::version_script); }

// Restores the mode saved by the matching push. With an empty stack it does nothing, so one pop
// too many goes unnoticed and leaves the current mode standing.
void lex_pop_mode() {
  lexer_state &lexer = *the_link().lexer;
  if (lexer.mode_count > 0) lexer.mode = lexer.modes[static_cast<size_t>(--lexer.mode_count)];
}

lexer_mode lex_current_mode() { return the_link().lexer->mode; }

namespace {
// The old line number and sysroot flag must be saved before the new ones are set, since yylex
// restores them when this input ends.
void push_input(std::string text, const char *name, unsigned line, bool sysrooted) {
  lexer_state &lexer = *the_link().lexer;
  input_level level;
  level.text = std::move(text);
  level.name = intern_name(name);
  level.saved_line = lexer.script_line_number;
  level.saved_sysrooted = (the_link().current_input_flags.bits & input_flag_sysrooted) != 0;
  // Remembered for the outermost input only, so that messages issued after the last input is
  // popped can still name a file.
  if (lexer.inputs.empty()) lexer.outer_name = level.name;
  lexer.inputs.push_back(std::move(level));
  lexer.script_line_number = line;
  set_sysrooted(sysrooted);
}
}  // namespace

void lex_push_script_file(FILE *stream, const char *file_name, bool sysrooted) {
  if (the_link().lexer->inputs.size() >= max_script_levels)
    ld_report("%F:includes nested too deeply\n");
  std::string text;
  char block[8192];
  for (;;) {
    size_t got = std::fread(block, 1, sizeof block, stream);
    text.append(block, got);
    if (got < sizeof block) break;
    // A device or pipe named as a script could feed us forever.
    if (text.size() > max_script_size)
      ld_report("%F%P: %s: linker script too large\n", file_name != nullptr ? file_name : "");
  }
  // A short read means either end of file or an error, and only ferror tells them apart; without
  // this test a failed read would pass as a shorter script.
  if (std::ferror(stream)) ld_report("%F%P: read in flex scanner failed\n");
  push_input(std::move(text), file_name, 1, sysrooted);
}

// Unlike a file, a string takes over the sysroot state in force at the moment. The caller picks
// first_line, so messages can refer to where the text stood in its source.
void lex_push_string(const std::string &text, const char *pseudo_file_name, unsigned first_line) {
  if (the_link().lexer->inputs.size() >= max_script_levels)
    ld_report("%F: macros nested too deeply\n");
  push_input(text, pseudo_file_name, first_line,
             (the_link().current_input_flags.bits & input_flag_sysrooted) != 0);
}

// Falls back to the name of the outermost input once the stack is empty, since errors can still be
// reported after the last text has ended.
const char *lex_current_file_name() {
  lexer_state &lexer = *the_link().lexer;
  if (!lexer.inputs.empty()) return lexer.inputs.back().name;
  return lexer.outer_name;
}

int lex_mode_depth() { return the_link().lexer->mode_count; }
int lex_input_depth() { return static_cast<int>(the_link().lexer->inputs.size()); }

// The count goes up even when the array is full and the name is not stored, so that each push can
// still be matched by one pop.
void push_error_context(const char *name) {
  lexer_state &lexer = *the_link().lexer;
  if (lexer.error_context_count < lexer_state::error_context_size)
    lexer.error_contexts[lexer.error_context_count] = name;
  ++lexer.error_context_count;
}

void pop_error_context() {
  if (the_link().lexer->error_context_count > 0) --the_link().lexer->error_context_count;
}

// Prints the message, with the innermost error context if one is available, and ends the program
// with status 1. Once the count reaches the array size, the context is left out. For a file only
// assumed to be a script, a notice about that comes first.
void report_script_syntax_error(const char *text) {
  lexer_state &lexer = *the_link().lexer;
  if (lexer.assumed_script)
    ld_report("%P:%s: file format not recognized; treating as linker script\n",
              lex_current_file_name());
  if (lexer.error_context_count >= 1 && lexer.error_context_count < lexer_state::error_context_size)
    ld_report("%P%F:%S: %s in %s\n", static_cast<const expression_tree *>(nullptr), text,
              lexer.error_contexts[lexer.error_context_count - 1]);
  else
    ld_report("%P%F:%S: %s\n", static_cast<const expression_tree *>(nullptr), text);
  exit_with_cleanup(1);
}

// Explicit instantiations: they emit the deleter and the factory for lexer_state in this object
// file, where other code can link to them.
template struct state_deleter<lexer_state>;
template owned_state<lexer_state> make_state<lexer_state>();

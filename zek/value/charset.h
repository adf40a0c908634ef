// Character sets: the host, target and target-wide settings with their
// "auto" values, byte-string conversion through the C library's iconv, and
// an iterator decoding target bytes into host wide characters.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class zekarch;

// A host wide character: a 32-bit code in the intermediate encoding.
using zek_wchar_t = uint32_t;

enum wchar_iterate_result {
  wchar_iterate_ok = 0,
  wchar_iterate_invalid = 1,
  wchar_iterate_incomplete = 2,
  wchar_iterate_eof = 3,
};

enum transliterations {
  // An unconvertible character is an error.
  translit_none,
  // It becomes octal escapes, one per byte of a character.
  translit_char,
};

const char *current_host_charset();
const char *current_target_charset(zekarch *arch);
const char *current_target_wide_charset(zekarch *arch);
void check_charset_pair(zekarch *arch);
// The host wide-character encoding the iterator decodes into.
const char *intermediate_encoding();

// Appends BYTES (WIDTH bytes per character) converted FROM -> TO to OUTPUT.
void convert_string_encoding(const char *from, const char *to, const unsigned char *bytes,
                             size_t num_bytes, int width, std::string *output,
                             transliterations translit);

int host_hex_value(char c);
char host_letter_to_control(char c);

class wchar_iterator {
 public:
  wchar_iterator(const unsigned char *input, size_t bytes, const char *charset, size_t width);
  ~wchar_iterator();
  wchar_iterator(const wchar_iterator &) = delete;
  wchar_iterator &operator=(const wchar_iterator &) = delete;

  // Decodes the next characters: their count (0 for an invalid or
  // incomplete piece, -1 at the end), with the bytes they came from.
  int next_chunk(wchar_iterate_result *out_result, zek_wchar_t **out_chars,
                 const unsigned char **ptr, size_t *len);

 private:
  iconv_t m_desc;
  const unsigned char *m_input;
  size_t m_bytes;
  size_t m_width;
  std::vector<zek_wchar_t> m_out;
};

// The start-up target charset, which the architecture's default answers.
const char *auto_target_charset_name();

// The valid names, "auto" first, ending with a null.
const char *const *charset_names();
// Rebuilds the name list from PROGRAM's "-l" listing (the built-in list
// when it cannot run or lists too little).
void charset_build_names(const char *program);
// Start-up's reading of the locale: CODESET, "ASCII" for "" and "646".
void set_auto_host_charset_name(const char *codeset);
const char *auto_host_charset_name();

extern const char *const charset_builtin_names[];
extern const size_t charset_builtin_name_count;

// Reads the locale and registers "set/show charset", "host-charset",
// "target-charset" and "target-wide-charset"; the names are listed when
// one of them first needs them.
void _initialize_charset();

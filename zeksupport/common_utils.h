// Small building blocks of the whole debugger: formatting into heap and
// standard strings, text scanning, number parsing, alignment, delimited
// lists, a growable byte buffer, regular expressions and final cleanups.
#pragma once

#include <regex.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "libmoru/alloc.h"
#include "zeksupport/attributes.h"

struct obstack;

void *checked_zalloc(size_t size);

char *heap_printf(const char *fmt, ...) ZEK_PRINTF(1, 2);
char *heap_vprintf(const char *fmt, va_list args) ZEK_PRINTF(1, 0);
// The result must fit the buffer: truncation is an internal error.
int xsnprintf(char *buf, size_t size, const char *fmt, ...) ZEK_PRINTF(3, 4);

std::string printf_to_string(const char *fmt, ...) ZEK_PRINTF(1, 2);
std::string vprintf_to_string(const char *fmt, va_list args) ZEK_PRINTF(1, 0);
void printf_append_to_string(std::string &out, const char *fmt, ...) ZEK_PRINTF(2, 3);
void vprintf_append_to_string(std::string &out, const char *fmt, va_list args) ZEK_PRINTF(2, 0);

char *copy_counted_string(const char *bytes, size_t length);
// Appends every string up to the null one, then a NUL; returns the object.
char *obstack_concat_strings(obstack *ob, ...);

const char *skip_whitespace(const char *text);
char *skip_whitespace_mutable(char *text);
const char *skip_to_whitespace(const char *text);
char *skip_to_whitespace(char *text);
// One word, with quotes and backslashes; *text is left where the scan stopped.
std::string extract_maybe_quoted_word(const char **text);
uint64_t string_to_ulongest(const char *text, const char **end, int base);

uint64_t align_up(uint64_t value, uint64_t alignment);
uint64_t align_down(uint64_t value, uint64_t alignment);

// Fields become heap strings (checked_malloc); empty fields are kept.
std::vector<char *> split_delimited(const char *text, char delimiter);
void split_delimited_append(std::vector<char *> &out, const char *text, char delimiter);
std::vector<char *> split_directory_list(const char *text);
// Replaces FROM by TO in a ':'-separated list where it is a whole leading
// part of an entry: at the start or after ':' or '/', and followed by the
// end, '/' or ':'.
void replace_path_variable(std::string &text, const char *from, const char *to);
void split_directory_list_append(std::vector<char *> &out, const char *text);
void free_heap_string_vector(std::vector<char *> &strings);
std::string join_arguments(const std::vector<char *> &args);

struct byte_buffer {
  char *data;
  size_t capacity;
  size_t size;
};
void byte_buffer_init(byte_buffer *buffer);
void byte_buffer_append(byte_buffer *buffer, const void *bytes, size_t length);
void byte_buffer_free(byte_buffer *buffer);
char *byte_buffer_release(byte_buffer *buffer);
void byte_buffer_xml_printf(byte_buffer *buffer, const char *fmt, ...);

// Owns one compiled POSIX regular expression.
class regex_matcher {
 public:
  // Raises "MESSAGE: reason" when the pattern does not compile.
  regex_matcher(const char *pattern, int flags, const char *message);
  ~regex_matcher();
  regex_matcher(const regex_matcher &) = delete;
  regex_matcher &operator=(const regex_matcher &) = delete;

  int match(const char *text, size_t nmatch, regmatch_t *matches, int flags) const;
  // The C library's re_search over the compiled pattern: the position of
  // the first match from start within range, -1 for none, -2 on error.
  int search(const char *text, int length, int start, int range, re_registers *regs);

 private:
  regex_t m_pattern;
};

// The chain of cleanups run once when the debugger quits, newest first.
void add_final_cleanup(void (*function)(void *), void *arg);
void run_final_cleanups();

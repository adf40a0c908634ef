// Small shared services: quoted characters and C escapes, debug dumps of
// protocol text, address text, process ids, waiting for children, path
// arithmetic, bit copying and the cache of blanks.
#pragma once

#include <sys/types.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

class ui_file;
struct obstack;

// The "print sevenbit-strings" setting.
extern bool sevenbit_strings;

using quoted_char_writer = int (*)(int c, ui_file *stream);
void emit_quoted_char(int c, quoted_char_writer writer, ui_file *stream, int quoter);
void puts_quoted_paged(const char *text, int quoter, ui_file *stream);
void puts_quoted_unpaged(const char *text, int quoter, ui_file *stream);
void putn_quoted_paged(const char *text, int n, int quoter, ui_file *stream);
void putn_quoted_with(const char *text, int n, int quoter, quoted_char_writer writer,
                      ui_file *stream);
// The escape letter is at *pos (the backslash consumed).  Octal escapes are
// bytes as written; any other is converted to ARCH's target character set,
// where it must be one byte.
class zekarch;
int parse_c_escape(zekarch *arch, const char **pos);
void puts_escaped_debug(const char *prefix, const char *text, const char *suffix);
// Resets the dump state of puts_escaped_debug (start of a new trace).
void reset_escaped_debug_state();

// Address text for an address width of addr_bit bits.
uint64_t address_significant_part(int significant_addr_bit, uint64_t addr);
const char *target_address_string(int addr_bit, uint64_t addr);
const char *padded_target_address_string(int addr_bit, uint64_t addr);
uint64_t text_to_core_address(const char *text);
uint64_t core_address_hash(const void *addr);
int core_address_equal(const void *a, const void *b);

int parse_process_id(const char *text);
pid_t wait_to_die_with_timeout(pid_t pid, int *status, int timeout);
int zek_filename_fnmatch(const char *pattern, const char *text, int flags);
int count_path_components(const char *path);
const char *strip_leading_path_elements(const char *path, int n);
void replace_path_component(char **text, const char *from, const char *to);
std::string directory_part(const char *name);
long read_fully(int fd, void *buf, size_t count);

void copy_bits(uint8_t *dest, uint64_t dest_offset, const uint8_t *src, uint64_t src_offset,
               uint64_t nbits, bool big_endian);
const char *spaces_string(int n);
void *obstack_hashtab_alloc(void *ob, size_t count, size_t size);
void obstack_hashtab_free(void *ob, void *block);

bool is_prefix_of(const char *prefix, const char *text);
bool strings_equal(const char *a, const char *b);
bool strings_equal_for_hash(const void *a, const void *b);

// Debug traces to the log stream, unpaged.
void debug_log_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void debug_log_vprintf(const char *fmt, va_list args) __attribute__((format(printf, 1, 0)));

// An owned argument vector, re-split from text on demand.
class zek_argv {
 public:
  zek_argv() = default;
  explicit zek_argv(const char *text) { reparse(text); }
  ~zek_argv();
  zek_argv(const zek_argv &) = delete;
  zek_argv &operator=(const zek_argv &) = delete;

  // Splits text with shell-like quoting; the old vector is freed.
  void reparse(const char *text);
  char **get() const { return m_argv; }
  int count() const;

 private:
  char **m_argv = nullptr;
};

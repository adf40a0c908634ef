// Error codes and their texts, the debug channel switched on by
// LIBCTF_DEBUG, the library version, lists and small helpers.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "libctf/ctf_impl.h"

namespace {

// Each text is found by its distance from ECTF_FMT, so the order has to follow the error
// constants. ECTF_ARNNAME, for example, sits 45 places after ECTF_FMT and picks "Name not found in
// CTF archive". Raise the array size together with the list: a size larger than the list fills the
// rest with null pointers and still compiles.
constexpr std::array<const char *, 52> ctf_error_texts = {
    "File is not in CTF or ELF format",
    "VOF error",
    "File uses more recent CTF version than libctf",
    "Ambiguous VOF target",
    "Symbol table uses invalid entry size",
    "Symbol table data buffer is not valid",
    "String table data buffer is not valid",
    "File data structure corruption detected",
    "File does not contain CTF data",
    "Buffer does not contain CTF data",
    "Symbol table information is not available",
    "Type information is in parent and unavailable",
    "Cannot import types with different data model",
    "File added to link too late",
    "Failed to allocate (de)compression buffer",
    "Failed to decompress CTF data",
    "External string table is not available",
    "String name offset is corrupt",
    "Invalid type identifier",
    "Type is not a struct or union",
    "Type is not an enum",
    "Type is not a struct, union, or enum",
    "Type is not an integer, float, or enum",
    "Type is not an array",
    "Type does not reference another type",
    "Input buffer is too small for type name",
    "No type information available for that name",
    "Syntax error in type name",
    "Symbol table entry or type is not a function",
    "No function information available for symbol",
    "Symbol table entry is not a data object",
    "No type information available for symbol",
    "No label information available for that name",
    "File does not contain any labels",
    "Feature not supported",
    "Invalid enum element name",
    "Invalid member name",
    "CTF container is read-only",
    "Limit on number of dynamic type members reached",
    "Limit on number of dynamic types reached",
    "Duplicate member or variable name",
    "Conflicting type is already defined",
    "Attempt to roll back past a ctf_update",
    "Failed to compress CTF data",
    "Failed to create CTF archive",
    "Name not found in CTF archive",
    "Overflow of type bitness or offset in slice",
    "Unknown section number in dump",
    "Section changed in middle of dump",
    "Feature not yet implemented",
    "Internal error in link",
    "Type not representable in CTF",
};

// The debug switch and the version the client asked for: process-wide, as
// the library is used from one thread.
int ctf_debug_state = -1;  // -1: LIBCTF_DEBUG not yet read
int _libctf_version = CTF_VERSION;

}  // namespace

const char *ctf_system_error_text(int code) {
  // strerror's text for unknown numbers is "Unknown error N"; the library
  // reports those as plain "Unknown error".
  const char *text = std::strerror(code);
  // The 13 characters compared are exactly "Unknown error", so any number that follows is ignored.
  if (!text || std::strncmp(text, "Unknown error", 13) == 0) return "Unknown error";
  return text;
}

const char *ctf_error_text(int code) {
  // With 52 texts this covers ECTF_FMT to ECTF_FMT + 51.
  if (code >= ECTF_FMT && code < ECTF_FMT + int(ctf_error_texts.size()))
    return ctf_error_texts[code - ECTF_FMT];
  // Codes from ECTF_FMT + 52 to ECTF_FMT + 99 still belong to the library's range and must not
  // reach strerror, which would read them as errno values.
  if (code >= ECTF_FMT && code < ECTF_FMT + 100) return "Unknown error";
  return ctf_system_error_text(code);
}

int ctf_last_error(const ctf_file *fp) { return fp ? fp->errcode : EINVAL; }

// The constant -1 lets a failing function record its code and return in one statement. A null fp
// drops the code.
int ctf_record_error(ctf_file *fp, int code) {
  if (fp) fp->errcode = code;
  return -1;
}

// Counterpart of ctf_record_error for the time before a container exists: the code goes to the
// caller's variable, if there is one, and the null result is the failed open.
ctf_file *ctf_record_open_error(int *errp, int code) {
  if (errp) *errp = code;
  return nullptr;
}

// Reads the environment only while the state is -1. Being set is enough, so even LIBCTF_DEBUG=0
// turns debugging on.
void ctf_debug_init() {
  if (ctf_debug_state < 0) ctf_debug_state = std::getenv("LIBCTF_DEBUG") != nullptr;
}

// Leaves the state at 0 or 1, so a later ctf_debug_init keeps this choice over the environment.
// The message appears only when switching on, since ctf_debug_printf already sees the new state.
void ctf_debug_enable(bool on) {
  ctf_debug_init();
  ctf_debug_state = on;
  ctf_debug_printf("CTF debugging set to %i\n", int(on));
}

bool ctf_debug_enabled() { return ctf_debug_state > 0; }

void ctf_debug_printf(const char *format, ...) {
  if (ctf_debug_state <= 0) return;
  // Pushes out pending normal output first, so that it stays ahead of the debug line when both go
  // to one terminal.
  std::fflush(stdout);
  // One write of the whole line, so that lines of several writers do not mix.
  char line[1024];
  // The prefix takes 14 bytes, leaving 1010 for the text and its terminator; longer text is cut,
  // along with its final newline.
  int n = std::snprintf(line, sizeof line, "libctf DEBUG: ");
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(line + n, sizeof line - n, format, ap);
  va_end(ap);
  std::fputs(line, stderr);
}

// Zero only asks for the current version. A negative number fails with EINVAL, and a positive one
// other than CTF_VERSION with ENOTSUP.
int ctf_version(int version) {
  if (version < 0) {
    errno = EINVAL;
    return -1;
  }
  if (version > 0) {
    if (version != CTF_VERSION) {
      errno = ENOTSUP;
      return -1;
    }
    ctf_debug_printf("ctf_version: client using version %d\n", version);
    _libctf_version = version;
  }
  return _libctf_version;
}

// The head reuses the element's link type: its l_next is the first element and its l_prev the
// last.
void ctf_dlist_init(ctf_dlist *list) { list->l_prev = list->l_next = nullptr; }

// The links must be the first thing in the element, because elem is cast straight to ctf_dlist. In
// an empty list the element becomes both first and last.
void ctf_dlist_append(ctf_dlist *list, void *elem) {
  auto *e = static_cast<ctf_dlist *>(elem);
  ctf_dlist *last = list->l_prev;
  e->l_prev = last;
  e->l_next = nullptr;
  if (last)
    last->l_next = e;
  else
    list->l_next = e;
  list->l_prev = e;
}

void ctf_dlist_prepend(ctf_dlist *list, void *elem) {
  auto *e = static_cast<ctf_dlist *>(elem);
  ctf_dlist *first = list->l_next;
  e->l_next = first;
  e->l_prev = nullptr;
  if (first)
    first->l_prev = e;
  else
    list->l_prev = e;
  list->l_next = e;
}

// A missing neighbour means the element is at that end, so the head is updated instead. The
// element must be on this list: one with null links would be taken for the sole element, and both
// ends of the head would be cleared.
void ctf_dlist_remove(ctf_dlist *list, void *elem) {
  auto *e = static_cast<ctf_dlist *>(elem);
  if (e->l_prev)
    e->l_prev->l_next = e->l_next;
  else
    list->l_next = e->l_next;
  if (e->l_next)
    e->l_next->l_prev = e->l_prev;
  else
    list->l_prev = e->l_prev;
  e->l_prev = e->l_next = nullptr;
}

bool ctf_dlist_is_empty(const ctf_dlist *list) { return !list->l_prev && !list->l_next; }

// Takes over text, which must come from malloc or be null, and returns the block that replaces it.
// When memory runs out the result is null and the old text still belongs to the caller. The
// addition must not point into text, as realloc may move it.
char *ctf_text_append(char *text, const char *addition) {
  if (!addition) return text;
  size_t old = text ? std::strlen(text) : 0, add = std::strlen(addition);
  char *grown = static_cast<char *>(std::realloc(text, old + add + 1));
  if (!grown) return nullptr;
  // Copies the terminator too: "ab" plus "cd" needs 2 + 2 + 1 = 5 bytes.
  std::memcpy(grown + old, addition, add + 1);
  return grown;
}

// On failure the caller keeps its old text and loses only the addition.
char *ctf_text_append_quiet(char *text, const char *addition) {
  char *r = ctf_text_append(text, addition);
  return r ? r : text;
}

ctf_elf64_sym *ctf_symbol_to_elf64(const ctf_elf32_sym *src, ctf_elf64_sym *dst) {
  dst->st_name = src->st_name;
  dst->st_value = src->st_value;
  dst->st_size = src->st_size;
  dst->st_info = src->st_info;
  dst->st_other = src->st_other;
  dst->st_shndx = src->st_shndx;
  return dst;
}

// Moving the block would leave the counted references pointing at freed memory, so it is refused
// while there are any. Either kind of null result for a nonzero size leaves the old block valid.
void *ctf_resize_block(ctf_file *fp, void *block, size_t size) {
  if (fp->str_num_refs > 0) {
    ctf_debug_printf("%p: attempt to realloc() string table with %lu active refs\n",
                     static_cast<void *>(fp), static_cast<unsigned long>(fp->str_num_refs));
    return nullptr;
  }
  return std::realloc(block, size);
}

int64_t ctf_vbytes(uint32_t kind, uint64_t size, uint32_t vlen) {
  switch (kind) {
    case CTF_K_INTEGER:
    case CTF_K_FLOAT:
      return 4;
    case CTF_K_SLICE:
      return 8;
    case CTF_K_ARRAY:
      return 12;
    case CTF_K_FUNCTION:
      // Rounds the argument count up to an even number of 4-byte slots: 3 and 4 arguments both
      // give 16 bytes.
      return int64_t(4) * ((vlen + 1) & ~1u);
    case CTF_K_STRUCT:
    case CTF_K_UNION:
      // The entry width depends on the size of the whole type, not of a member: 3 members take 36
      // bytes below the threshold and 48 from it on. Widening vlen first keeps the product out of
      // 32-bit arithmetic.
      return int64_t(vlen) * (size >= CTF_LSTRUCT_THRESH ? 16 : 12);
    case CTF_K_ENUM:
      return int64_t(vlen) * 8;
    case CTF_K_UNKNOWN:
    case CTF_K_POINTER:
    case CTF_K_FORWARD:
    case CTF_K_TYPEDEF:
    case CTF_K_VOLATILE:
    case CTF_K_CONST:
    case CTF_K_RESTRICT:
      return 0;
    default:
      // An unknown kind has to differ from 0, which is a valid length.
      return -1;
  }
}

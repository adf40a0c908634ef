// The "find" command: a byte pattern built from expressions, searched for
// in target memory match after match, with the count and the last match
// left in convenience variables.
#include "zek/target/findcmd.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/target/target.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

namespace {

// Turns the text after "find" into a start, a length and a run of target bytes, then asks the top
// of the target stack for one match at a time. parse_find_arguments fills a find_request and
// raises on malformed input before a convenience variable is touched; an empty range is no error
// and merely skips the search. find_command resumes one byte past each match until the range is
// used up, the requested count is reached or nothing more is found. Matches are printed as they
// come, and the totals are stored at the end.
void put_value_bytes(ULONGEST value, std::vector<zek_byte> &pattern, int bits, bool big_endian) {
  int bytes = bits / 8;
  for (int i = 0; i < bytes; ++i) {
    // The shift picks the byte that belongs at position i: 0x1234 as 16 bits shifts by 8 then 0
    // for a big-endian target, giving 12 34, and by 0 then 8 otherwise, giving 34 12. Bits above
    // the chosen width are dropped.
    int shift = big_endian ? (bytes - 1 - i) * 8 : i * 8;
    pattern.push_back(static_cast<zek_byte>(value >> shift));
  }
}

const char *skip_blanks(const char *s) {
  while (*s != '\0' && std::isspace(static_cast<unsigned char>(*s))) ++s;
  return s;
}

struct find_request {
  std::vector<zek_byte> pattern;
  ULONGEST max_count = ~ULONGEST(0);
  CORE_ADDR start = 0;
  ULONGEST length = 0;
};

// Reads the options, the range and the pattern; false for an empty range.
bool parse_find_arguments(const char *args, find_request &req) {
  if (args == nullptr) raise_error("Missing search parameters.");
  zekarch *arch = target_zekarch();
  bool big_endian = zekarch_byte_order(arch) == ZEKARCH_BIG;
  char size = '\0';
  const char *s = skip_blanks(args);
  // Letters and digits may share one slash or use several, so "/2h" and "/h/2" mean the same; a
  // repeated size or count overrides the earlier one.
  while (*s == '/') {
    ++s;
    while (*s != '\0' && *s != '/' && !std::isspace(static_cast<unsigned char>(*s))) {
      if (std::isdigit(static_cast<unsigned char>(*s))) {
        ULONGEST n = 0;
        while (std::isdigit(static_cast<unsigned char>(*s))) n = n * 10 + (*s++ - '0');
        req.max_count = n;
        continue;
      }
      if (std::strchr("bhwg", *s) == nullptr) raise_error("Invalid size granularity.");
      size = *s++;
    }
    s = skip_blanks(s);
  }
  value *v = parse_eval_up_to_comma(&s);
  req.start = value_to_address(v);
  if (*s == ',') ++s;
  s = skip_blanks(s);
  if (*s == '+') {
    ++s;
    v = parse_eval_up_to_comma(&s);
    LONGEST len = value_to_longest(v);
    if (len == 0) {
      stdout_printf_paged("Empty search range.\n");
      return false;
    }
    if (len < 0) raise_error("Invalid length.");
    // The last address, not the one past it, is tested for wrapping, so a range that ends exactly
    // at the highest address is accepted.
    if (req.start + static_cast<ULONGEST>(len) - 1 < req.start)
      raise_error("Search space too large.");
    req.length = static_cast<ULONGEST>(len);
  } else {
    v = parse_eval_up_to_comma(&s);
    CORE_ADDR end = value_to_address(v);
    if (end < req.start) raise_error("Invalid search space, end precedes start.");
    // Both ends are inclusive, so 0x100 to 0x10f gives 16 bytes. Zero to the highest value
    // ULONGEST can hold wraps to 0, which the next test rejects.
    req.length = end - req.start + 1;
    if (req.length == 0)
      raise_error("Overflow in address range computation, choose smaller range.");
  }
  s = skip_blanks(s);
  if (*s == ',') ++s;
  while (*(s = skip_blanks(s)) != '\0') {
    v = parse_eval_up_to_comma(&s);
    // A size letter makes the value an integer and keeps its low bits, so 0x1234 under b adds only
    // 34; without one, the value's own bytes go in at the full length of its type.
    if (size != '\0') {
      ULONGEST x = static_cast<ULONGEST>(value_to_longest(v));
      int bits = size == 'b' ? 8 : size == 'h' ? 16 : size == 'w' ? 32 : 64;
      put_value_bytes(x, req.pattern, bits, big_endian);
    } else {
      type *t = check_typedef(value_type(v));
      const zek_byte *bytes = value_get_contents(v);
      req.pattern.insert(req.pattern.end(), bytes, bytes + TYPE_LENGTH(t));
    }
    s = skip_blanks(s);
    if (*s == ',') ++s;
  }
  if (req.pattern.empty()) raise_error("Missing search pattern.");
  if (req.pattern.size() > req.length) raise_error("Search space too small to contain pattern.");
  return true;
}

void find_command(const char *args, int) {
  find_request req;
  bool search = parse_find_arguments(args, req);
  zekarch *arch = target_zekarch();
  ULONGEST found_count = 0;
  CORE_ADDR last_found = 0;
  CORE_ADDR start = req.start;
  ULONGEST length = search ? req.length : 0;
  while (search && length >= req.pattern.size() && found_count < req.max_count) {
    CORE_ADDR found = 0;
    int r = top_of_target_stack()->search_memory(start, length, req.pattern.data(),
                                                 req.pattern.size(), &found);
    if (r <= 0) break;
    print_address_with_symbol(arch, found, zek_stdout);
    stdout_printf_paged("\n");
    ++found_count;
    last_found = found;
    // Only the bytes up to and including the first byte of the match are used up, so overlapping
    // matches are found. With start 0x1000, length 0x20 and a match at 0x1004, used is 5 and the
    // next pass covers 0x1b bytes from 0x1005.
    ULONGEST used = found - start + 1;
    length = length > used ? length - used : 0;
    start = found + 1;
  }
  // Set even when nothing matched, so a script reads 0 rather than an old count; $_ keeps its
  // earlier value in that case.
  set_internalvar_integer(lookup_internalvar("numfound"), static_cast<LONGEST>(found_count));
  if (found_count > 0) {
    type *ptr = arch_builtin_types(arch)->bt_data_ptr;
    set_internalvar(lookup_internalvar("_"), value_from_target_address(ptr, last_found));
    stdout_printf_paged("%d pattern%s found.\n", static_cast<int>(found_count),
                        found_count > 1 ? "s" : "");
  } else {
    stdout_printf_paged("Pattern not found.\n");
  }
}

}  // namespace

void _initialize_mem_search() {
  add_command(
      "find", class_data, find_command,
      "Search memory for a sequence of bytes.\nUsage:\nfind [/SIZE-CHAR] [/MAX-COUNT] "
      "START-ADDRESS, END-ADDRESS, EXPR1 [, EXPR2 ...]\nfind [/SIZE-CHAR] [/MAX-COUNT] "
      "START-ADDRESS, +LENGTH, EXPR1 [, EXPR2 ...]\nSIZE-CHAR is one of b,h,w,g for 8,16,32,64 "
      "bit values respectively,\nand if not specified the size is taken from the type of the "
      "expression\nin the current language.\nNote that this means for example that in the case "
      "of C-like languages\na search for an untyped 0x42 will search for \"(int) 0x42\"\nwhich "
      "is typically four bytes, and a search for a string \"hello\" will\ninclude the trailing "
      "'\\0'.  The null terminator can be removed from\nsearching by using casts, e.g.: "
      "{char[5]}\"hello\".\n\nThe address of the last match is stored as the value of "
      "\"$_\".\nConvenience variable \"$numfound\" is set to the number of matches.",
      &cli_lists.cmdlist);
}

// Character sets.  The valid names come from "iconv -l", run once when they
// are first needed (or a built-in copy of that listing); conversions open an iconv
// descriptor per call, and the iterator keeps one per string.
#include "zek/value/charset.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"

#include <langinfo.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "libmoru/pex.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/support_hooks.h"
#include "zek/support/warnings.h"
#include "zeksupport/environ.h"
#include "zeksupport/errors.h"

namespace {

// Keeps the process's character set choices and does the conversions that depend on them. One
// charset_state holds the name list, the three settings, the values "auto" stands for and two
// caches; the setting pointers may refer to strings in that list, so list, settings and caches
// have to change together. The commands write the settings in place and then call
// check_charset_pair, which proves the conversions possible and drops the wide cache.
// convert_string_encoding and wchar_iterator use iconv on their own descriptors, the iterator
// decoding into the encoding that intermediate_encoding picks.
constexpr char zek_source_file[] = "zek/charset";

// The module's process-wide record: the names, the settings (pointers into
// the names), the "auto" answers and the caches.
struct charset_state {
  // Owns the text that names points at. Changing this vector without rebuilding names would leave
  // dangling pointers.
  std::vector<std::string> storage;
  std::vector<const char *> names;
  // The settings hold either this literal or a pointer into names, so "auto" is recognised by
  // strcmp and not by address.
  const char *host_setting = "auto";
  const char *target_setting = "auto";
  const char *target_wide_setting = "auto";
  std::string auto_host = "ASCII";
  std::string auto_target = "ISO-8859-1";
  // Wide-charset cache.
  zekarch *cached_arch = nullptr;
  // Entries of names, or null when the list has no such variant. They are meaningful only while
  // cached_arch equals the architecture asked about.
  const char *wide_be = nullptr;
  const char *wide_le = nullptr;
  // Empty until intermediate_encoding has picked an encoding.
  std::string intermediate;
};

// The function-local static is built on the first call, so other start-up code can use it whatever
// the order of static initialisation.
charset_state &state() {
  static charset_state s;
  return s;
}

// Opening a descriptor is the whole test: iconv_open fails with (iconv_t)-1 for a pair it does not
// support. Note the order, target first, as in iconv_open.
bool can_convert(const char *to, const char *from) {
  iconv_t d = iconv_open(to, from);
  if (d == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(d);
  return true;
}

// Installs a new list, whose first entry must be "auto". The old strings go away with the
// assignment, so every pointer into them is renewed: names is rebuilt, the three settings return
// to "auto", and a null cached_arch forces a new lookup of the wide variants.
void use_names(const std::vector<std::string> &list) {
  charset_state &s = state();
  s.storage = list;
  s.names.clear();
  // Runs after the copy into storage because the pointers must refer to the stored strings, not to
  // those of the caller's list.
  for (const std::string &n : s.storage) s.names.push_back(n.c_str());
  s.names.push_back(nullptr);
  s.host_setting = s.target_setting = s.target_wide_setting = s.names[0];
  s.cached_arch = nullptr;
}

// Splits one listing line into names, modifying LINE as it goes. "UTF-8//\n" gives "UTF-8", and
// "ASCII US-ASCII\n" gives two names.
void add_listing_line(char *line, std::vector<std::string> *out) {
  size_t len = std::strlen(line);
  // The length counts the newline, so blank lines and names of one or two characters are passed
  // over.
  if (len < 4) return;
  // These phrases mark the explanatory prose some iconv programs print before the names; its words
  // would otherwise be taken for character sets.
  for (const char *skip :
       {"The following", "not necessarily", "the FROM and TO", "listed with several"})
    if (std::strstr(line, skip) != nullptr) return;
  // Cut the line end before a final "//" or "/", else its last character.
  if (len >= 3 && line[len - 1] == '\n' && line[len - 2] == '/' && line[len - 3] == '/')
    line[len - 3] = '\0';
  else if (len >= 2 && line[len - 1] == '\n' && line[len - 2] == '/')
    line[len - 2] = '\0';
  else
    line[len - 1] = '\0';
  for (char *piece = std::strtok(line, " \t,"); piece != nullptr;
       piece = std::strtok(nullptr, " \t,"))
    out->emplace_back(piece);
}

// The names of PROGRAM's listing, or none when it cannot run or fails.
std::vector<std::string> read_iconv_listing(const char *program) {
  // "auto" goes in before anything is read, so a run that lists nothing still yields one entry;
  // charset_build_names relies on this.
  std::vector<std::string> names{"auto"};
  pex_obj *pex = pex_create(PEX_PIPES, "zek", nullptr);
  // Releases the child's record on every return below, the early failures included.
  scope_exit release_pex([pex] { pex_release(pex); });
  inferior_environment env = inferior_environment::from_host_environment();
  // The C locale keeps the prose in English, which the phrases in add_listing_line need in order
  // to match.
  env.set_variable("LANGUAGE", "C");
  env.set_variable("LC_ALL", "C");
  const char *argv[] = {program, "-l", nullptr};
  int err = 0;
  // A non-null result is an error message, meaning the program did not start. Standard error is
  // merged into the pipe, so messages may be read as names; the exit status test below discards
  // such a list.
  if (pex_run_program_in_environment(pex, PEX_USE_PATH | PEX_MERGE_STDERR, program,
                                     const_cast<char *const *>(argv), env.as_envp(), nullptr,
                                     nullptr, &err) != nullptr)
    return {};
  FILE *in = pex_output_stream(pex, 0);
  if (in == nullptr) return {};
  char line[1024];
  while (std::fgets(line, sizeof line, in) != nullptr) add_listing_line(line, &names);
  int status = 0;
  // Asked for only after reading to end of file, so the child is not left blocked on a full pipe
  // while its exit is awaited. A list counts only after a normal exit with status 0.
  if (!pex_get_status(pex, 1, &status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return names;
}

// Forgetting the architecture is enough: the next current_target_wide_charset call for a real one
// sees a mismatch and looks up both variants again.
void clear_wide_cache() { state().cached_arch = nullptr; }

// The names, listed by the host on first use.
const std::vector<const char *> &names_listed() {
  // use_names always stores at least the closing null, so the vector is empty only before the
  // first listing and the program is not run again for later calls.
  if (state().names.empty()) charset_build_names("iconv");
  return state().names;
}

// Returns the list's own pointer, which stays valid until the list is rebuilt, or null for an
// unlisted name. The match is exact, including case.
const char *find_name(const std::string &name) {
  for (const char *n : names_listed())
    if (n != nullptr && name == n) return n;
  return nullptr;
}

}  // namespace

// Tries "UTF-32LE" and then "UCS-4LE", taking the first that the host set converts to. The answer
// is copied into the state since the candidate may sit in a local buffer, and it is reused until
// set_auto_host_charset_name clears it.
const char *intermediate_encoding() {
  charset_state &s = state();
  if (!s.intermediate.empty()) return s.intermediate.c_str();
  char name[16];
  std::snprintf(name, sizeof name, "UTF-%d%s", 32, "LE");
  for (const char *candidate : {static_cast<const char *>(name), "UCS-4LE"}) {
    if (can_convert(candidate, current_host_charset())) {
      s.intermediate = candidate;
      return s.intermediate.c_str();
    }
  }
  raise_error("Unable to find a vaild charset for string conversions");
}

namespace {

// --- settings -----------------------------------------------------------------

void show_host_line(ui_file *file) {
  charset_state &s = state();
  if (std::strcmp(s.host_setting, "auto") == 0)
    printf_paged(file, "The host character set is \"auto; currently %s\".\n", s.auto_host.c_str());
  else
    printf_paged(file, "The host character set is \"%s\".\n", s.host_setting);
}

// Unlike the host line, "auto" is answered by the current architecture here, so the text can
// change when the architecture does.
void show_target_line(ui_file *file) {
  charset_state &s = state();
  if (std::strcmp(s.target_setting, "auto") == 0)
    printf_paged(file, "The target character set is \"auto; currently %s\".\n",
                 zekarch_auto_charset(current_architecture()));
  else
    printf_paged(file, "The target character set is \"%s\".\n", s.target_setting);
}

void show_wide_line(ui_file *file) {
  charset_state &s = state();
  if (std::strcmp(s.target_wide_setting, "auto") == 0)
    printf_paged(file, "The target wide character set is \"auto; currently %s\".\n",
                 zekarch_auto_wide_charset(current_architecture()));
  else
    printf_paged(file, "The target wide character set is \"%s\".\n", s.target_wide_setting);
}

// Shows the wide set too, although "set charset" changes only the host and target sets.
void show_charset(ui_file *file, int, cmd_list_element *, const char *) {
  show_host_line(file);
  show_target_line(file);
  show_wide_line(file);
}
void show_host_charset(ui_file *file, int, cmd_list_element *, const char *) {
  show_host_line(file);
}
void show_target_charset(ui_file *file, int, cmd_list_element *, const char *) {
  show_target_line(file);
}
void show_target_wide_charset(ui_file *file, int, cmd_list_element *, const char *) {
  show_wide_line(file);
}

// "set charset" has already stored its choice in host_setting; the target now shares that pointer.
// The copy comes first because check_charset_pair reads the settings.
void set_charset_sfunc(const char *, int, cmd_list_element *) {
  state().target_setting = state().host_setting;
  check_charset_pair(current_architecture());
}
void set_other_charset_sfunc(const char *, int, cmd_list_element *) {
  check_charset_pair(current_architecture());
}

}  // namespace

// --- names and "auto" -------------------------------------------------------

const char *const *charset_names() { return names_listed().data(); }

void charset_build_names(const char *program) {
  std::vector<std::string> names = read_iconv_listing(program);
  // Fewer than two entries covers both a failed run, which returns nothing, and a listing that
  // held only the initial "auto".
  if (names.size() < 2) {
    names.assign({"auto"});
    names.insert(names.end(), charset_builtin_names,
                 charset_builtin_names + charset_builtin_name_count);
  }
  use_names(names);
}

void set_auto_host_charset_name(const char *codeset) {
  charset_state &s = state();
  // A null or empty codeset, and "646", a name some systems give plain ASCII, become "ASCII";
  // anything else is kept as it is.
  s.auto_host = codeset == nullptr || *codeset == '\0' || std::strcmp(codeset, "646") == 0
                    ? "ASCII"
                    : codeset;
  s.auto_target = s.auto_host;
  // The encoding was chosen by testing it against the former host set, so it has to be chosen
  // again.
  s.intermediate.clear();
  s.cached_arch = nullptr;
}

const char *auto_host_charset_name() { return state().auto_host.c_str(); }

const char *auto_target_charset_name() { return state().auto_target.c_str(); }

// For "auto" the pointer refers to auto_host's text, so it must not be kept across a change of
// that string.
const char *current_host_charset() {
  charset_state &s = state();
  return std::strcmp(s.host_setting, "auto") == 0 ? s.auto_host.c_str() : s.host_setting;
}

const char *current_target_charset(zekarch *arch) {
  charset_state &s = state();
  return std::strcmp(s.target_setting, "auto") == 0 ? zekarch_auto_charset(arch) : s.target_setting;
}

// Prefers the variant with the architecture's byte order. "UTF-32" on a big-endian architecture
// becomes "UTF-32BE" if that is listed and stays "UTF-32" otherwise; a setting of "UTF-16LE" finds
// no "UTF-16LEBE" and is returned unchanged.
const char *current_target_wide_charset(zekarch *arch) {
  charset_state &s = state();
  const char *wide = std::strcmp(s.target_wide_setting, "auto") == 0
                         ? zekarch_auto_wide_charset(arch)
                         : s.target_wide_setting;
  // Both variants are looked up together, and the byte order is read afterwards on each call. The
  // key is the architecture alone, so a new wide setting has to clear the cache.
  if (s.cached_arch != arch) {
    s.cached_arch = arch;
    s.wide_be = find_name(std::string(wide) + "BE");
    s.wide_le = find_name(std::string(wide) + "LE");
  }
  const char *variant = zekarch_byte_order_of(arch) == ZEKARCH_BIG ? s.wide_be : s.wide_le;
  return variant != nullptr ? variant : wide;
}

// Raises an error unless the host set converts to both the wide and the target set. The wide name
// is tested as set, without the BE or LE variant.
void check_charset_pair(zekarch *arch) {
  charset_state &s = state();
  const char *host = current_host_charset();
  const char *wide = std::strcmp(s.target_wide_setting, "auto") == 0
                         ? zekarch_auto_wide_charset(arch)
                         : s.target_wide_setting;
  if (!can_convert(wide, host))
    raise_error("Cannot convert between character sets `%s' and `%s'", wide, host);
  const char *target = current_target_charset(arch);
  if (!can_convert(target, host))
    raise_error("Cannot convert between character sets `%s' and `%s'", target, host);
  clear_wide_cache();
}

// --- conversion -------------------------------------------------------------

void convert_string_encoding(const char *from, const char *to, const unsigned char *bytes,
                             size_t num_bytes, int width, std::string *output,
                             transliterations translit) {
  // Equal names mean a plain copy: the bytes are not checked for validity and TRANSLIT has no
  // effect.
  if (std::strcmp(from, to) == 0) {
    output->append(reinterpret_cast<const char *>(bytes), num_bytes);
    return;
  }
  iconv_t desc = iconv_open(to, from);
  if (desc == reinterpret_cast<iconv_t>(-1)) raise_errno_error("Converting character sets");
  // Also closes the descriptor when one of the errors below is thrown.
  scope_exit closer([desc] { iconv_close(desc); });

  char *inp = reinterpret_cast<char *>(const_cast<unsigned char *>(bytes));
  size_t inleft = num_bytes;
  // A first guess at the output space, doubled on each E2BIG. Three ASCII bytes to UTF-32LE: 3
  // bytes of room fit nothing, 6 fit one character, 12 fit the other two, giving 12 bytes in all.
  size_t room = num_bytes;
  while (inleft > 0) {
    size_t old = output->size();
    output->resize(old + room);
    // Taken afresh in each round, since resize may move the string's buffer.
    char *outp = output->data() + old;
    size_t outleft = room;
    size_t r = iconv(desc, &inp, &inleft, &outp, &outleft);
    // Saved at once because the resize below may change errno.
    int error = errno;
    // Trims the output to what iconv wrote, so a partly filled round leaves no padding.
    output->resize(old + (room - outleft));
    if (r != static_cast<size_t>(-1)) continue;
    if (error == ENOENT) error = EILSEQ;
    switch (error) {
      case EILSEQ:
        if (translit == translit_none)
          raise_error("Could not convert character to `%s' character set", to);
        // Escapes one character of WIDTH bytes, or fewer at the end of the input, then resumes
        // after it. With width 2 the bytes 0x00 0xff become \000\377. WIDTH must be at least 1, or
        // nothing would be consumed and the outer loop would not end.
        for (int i = 0; i < width && inleft > 0; ++i, ++inp, --inleft) {
          char octal[8];
          std::snprintf(octal, sizeof octal, "\\%.3o", static_cast<unsigned char>(*inp));
          output->append(octal);
        }
        break;
      case E2BIG:
        room *= 2;
        break;
      case EINVAL:
        // A sequence cut off at the end: the rest is dropped.
        inleft = 0;
        break;
      default:
        errno = error;
        raise_errno_error("Internal error while converting character sets");
    }
  }
}

// C must be a hexadecimal digit: '7' gives 7, 'c' gives 12 and 'C' gives 12. Only the last branch
// asserts this, since any other character falls through to it.
int host_hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return 10 + c - 'a';
  zek_assert(c >= 'A' && c <= 'F');
  return 10 + c - 'A';
}

// Clears bits 0x60, so 'a' (0x61) and 'A' (0x41) both give 1 and '[' (0x5b) gives 0x1b. '?' is
// handled apart because the mask would turn it into 0x1f instead of DEL.
char host_letter_to_control(char c) {
  if (c == '?') return 127;
  return static_cast<char>(c & ~0140);
}

// --- the iterator -----------------------------------------------------------

wchar_iterator::wchar_iterator(const unsigned char *input, size_t bytes, const char *charset,
                               size_t width)
    : m_input(input), m_bytes(bytes), m_width(width), m_out(1) {
  // The input is not copied, so it must outlive the iterator. If this open fails the constructor
  // throws and the destructor does not run, so iconv_close never sees an invalid descriptor.
  m_desc = iconv_open(intermediate_encoding(), charset);
  if (m_desc == reinterpret_cast<iconv_t>(-1)) raise_errno_error("Converting character sets");
}

wchar_iterator::~wchar_iterator() { iconv_close(m_desc); }

int wchar_iterator::next_chunk(wchar_iterate_result *out_result, zek_wchar_t **out_chars,
                               const unsigned char **ptr, size_t *len) {
  if (m_bytes == 0) {
    *out_result = wchar_iterate_eof;
    return -1;
  }
  const unsigned char *start = m_input;
  size_t bytes_at_start = m_bytes;
  // Asking for one character at a time keeps each chunk tied to its own bytes. "AB" in ASCII gives
  // 'A' with length 1, then 'B' with length 1, then -1.
  size_t request = 1;
  size_t produced = 0;
  while (m_bytes > 0) {
    if (m_out.size() < request) m_out.resize(request);
    char *inp = reinterpret_cast<char *>(const_cast<unsigned char *>(m_input));
    char *outp = reinterpret_cast<char *>(m_out.data());
    size_t outleft = request * sizeof(zek_wchar_t);
    size_t r = iconv(m_desc, &inp, &m_bytes, &outp, &outleft);
    int error = errno;
    m_input = reinterpret_cast<const unsigned char *>(inp);
    produced = request - outleft / sizeof(zek_wchar_t);
    if (r != static_cast<size_t>(-1)) break;
    if (error == EILSEQ) {
      // Characters already decoded are returned first; the next call starts at the bad bytes and
      // reports them.
      if (produced > 0) break;
      *out_result = wchar_iterate_invalid;
      *ptr = m_input;
      *len = m_width;
      // Limited to what is left so that the unsigned m_bytes cannot wrap: with width 4 and 2 bytes
      // left, 2 are skipped.
      size_t skip = m_width < m_bytes ? m_width : m_bytes;
      m_input += skip;
      m_bytes -= skip;
      return 0;
    }
    if (error == E2BIG) {
      // With one character produced, E2BIG only says that more input follows. With none, the next
      // piece needs several characters at once, so the buffer grows by one and the call is
      // repeated.
      if (produced > 0) break;
      ++request;
      continue;
    }
    if (error == EINVAL) {
      // Characters converted before the incomplete tail come first.
      if (produced > 0) break;
      *out_result = wchar_iterate_incomplete;
      *ptr = m_input;
      *len = m_bytes;
      // Uses up the tail, so the next call reports the end.
      m_input += m_bytes;
      m_bytes = 0;
      return 0;
    }
    errno = error;
    raise_errno_error("Internal error while converting character sets");
  }
  *out_result = wchar_iterate_ok;
  *out_chars = m_out.data();
  *ptr = start;
  *len = bytes_at_start - m_bytes;
  // The characters live in m_out and are overwritten by the next call, so the caller must use or
  // copy them before that.
  return static_cast<int>(produced);
}

namespace {

// The support floor's escape parser converts each escaped character here;
// a character the target set lacks comes back empty.
const char *host_char_in_target_charset(zekarch *arch, unsigned char c, std::string *converted) {
  const char *target = current_target_charset(arch);
  // Cleared first because the conversion appends.
  converted->clear();
  try {
    // translit_none makes an unconvertible character throw, which the handler turns into an empty
    // result. A lone lead byte of a multibyte host set does not throw: it counts as cut off and
    // also yields nothing.
    convert_string_encoding(current_host_charset(), target, &c, 1, 1, converted, translit_none);
  } catch (const zek_exception &) {
    converted->clear();
  }
  return target;
}

// Stateless adapter that lets code calling through the hook reach the function above.
class escape_charset final : public target_charset_interface {
 public:
  const char *host_char_to_target(zekarch *arch, unsigned char c, std::string *converted) override {
    return host_char_in_target_charset(arch, c, converted);
  }
};

}  // namespace

void _install_charset() {
  // Back to the start-up values; the names iconv offers stay, as they describe
  // the machine, not the session.
  register_session_reset([] {
    charset_state &s = state();
    charset_state fresh;
    // Moving hands over the vector's buffer without relocating its strings, so the pointers in
    // names stay valid; a copy would leave them pointing at the old strings. The settings in fresh
    // are literals and do not depend on the list.
    fresh.storage = std::move(s.storage);
    fresh.names = std::move(s.names);
    s = std::move(fresh);
  });
  static escape_charset answers;
  install_hooks<target_charset_interface>(answers);
}

// --- start-up ---------------------------------------------------------------

void _initialize_charset() {
  // nl_langinfo describes the locale in force at this moment, so the program's locale must be set
  // before this call.
  set_auto_host_charset_name(nl_langinfo(CODESET));
  charset_state &s = state();
  add_setshow_enum_setting(
      "charset", class_support, charset_names, &s.host_setting,
      "Set the host and target character sets.", "Show the host and target character sets.",
      "The `host character set' is the one used by the system ZEK is running on.\n"
      "The `target character set' is the one used by the program being debugged.\n"
      "You may only use supersets of ASCII for your host character set; ZEK does\n"
      "not support any others.\n"
      "To see a list of the character sets ZEK supports, type `set charset <TAB>'.",
      set_charset_sfunc, show_charset, &cli_lists.setlist, &cli_lists.showlist);
  // Shares host_setting with "charset"; only the set function differs, and this one leaves the
  // target setting alone.
  add_setshow_enum_setting(
      "host-charset", class_support, charset_names, &s.host_setting, "Set the host character set.",
      "Show the host character set.",
      "The `host character set' is the one used by the system ZEK is running on.\n"
      "You may only use supersets of ASCII for your host character set; ZEK does\n"
      "not support any others.\n"
      "To see a list of the character sets ZEK supports, type `set host-charset <TAB>'.",
      set_other_charset_sfunc, show_host_charset, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_enum_setting(
      "target-charset", class_support, charset_names, &s.target_setting,
      "Set the target character set.", "Show the target character set.",
      "The `target character set' is the one used by the program being debugged.\n"
      "ZEK translates characters and strings between the host and target\n"
      "character sets as needed.\n"
      "To see a list of the character sets ZEK supports, type `set target-charset'<TAB>",
      set_other_charset_sfunc, show_target_charset, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_enum_setting(
      "target-wide-charset", class_support, charset_names, &s.target_wide_setting,
      "Set the target wide character set.", "Show the target wide character set.",
      "The `target wide character set' is the one used by the program being debugged.\n"
      "In particular it is the encoding used by `wchar_t'.\n"
      "ZEK translates characters and strings between the host and target\n"
      "character sets as needed.\n"
      "To see a list of the character sets ZEK supports, type\n"
      "`set target-wide-charset'<TAB>",
      set_other_charset_sfunc, show_target_wide_charset, &cli_lists.setlist, &cli_lists.showlist);
}

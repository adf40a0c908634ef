// The SPARC ELF emulation's own options: -z keywords (dynamic flags, page
// and stack sizes, relocation-section layout), -P and ten long options.
// They land in the link settings, the linker configuration and the
// emulation strings the layout hooks read.
#include <getopt.h>

#include <cstring>
#include <strings.h>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "vof/file.h"
#include "vof/link.h"

namespace {

// Codes of the long options, apart from every code of the main table.
enum sparc_option_code : int {
  // Starts above the character codes, since 'z' and 'P' go through the same switch as these.
  code_audit = 400,
  code_bgroup,
  code_build_id,
  code_compress_debug,
  code_depaudit,
  code_disable_new_dtags,
  code_enable_new_dtags,
  code_eh_frame_hdr,
  code_exclude_libs,
  code_hash_style,
};

// No zero row ends this table: the rows are copied into a longer vector, and the end mark
// getopt_long needs has to follow the last of them. The null flag pointers make getopt_long return
// the code itself.
constexpr option sparc_long_options[] = {
    {"audit", required_argument, nullptr, code_audit},
    {"Bgroup", no_argument, nullptr, code_bgroup},
    {"build-id", optional_argument, nullptr, code_build_id},
    {"compress-debug-sections", required_argument, nullptr, code_compress_debug},
    {"depaudit", required_argument, nullptr, code_depaudit},
    {"disable-new-dtags", no_argument, nullptr, code_disable_new_dtags},
    {"enable-new-dtags", no_argument, nullptr, code_enable_new_dtags},
    {"eh-frame-hdr", no_argument, nullptr, code_eh_frame_hdr},
    {"exclude-libs", required_argument, nullptr, code_exclude_libs},
    {"hash-style", required_argument, nullptr, code_hash_style},
};

// -z keywords that only set or clear flag bits.
struct z_flag_keyword {
  // Must equal the whole -z argument, case included.
  const char *keyword;
  uint32_t set_flags;    // DT_FLAGS bits set
  uint32_t set_flags_1;  // DT_FLAGS_1 bits set
  // Clearing comes after setting, so a bit named in both would end up clear.
  uint32_t clear_flags;
  uint32_t clear_flags_1;
};

// "now" and "lazy" touch the same two bits in opposite ways, so the later of them on the command
// line wins.
constexpr z_flag_keyword z_flag_keywords[] = {
    {"global", 0, DF_1_GLOBAL, 0, 0},         {"initfirst", 0, DF_1_INITFIRST, 0, 0},
    {"interpose", 0, DF_1_INTERPOSE, 0, 0},   {"loadfltr", 0, DF_1_LOADFLTR, 0, 0},
    {"nodefaultlib", 0, DF_1_NODEFLIB, 0, 0}, {"nodelete", 0, DF_1_NODELETE, 0, 0},
    {"nodlopen", 0, DF_1_NOOPEN, 0, 0},       {"nodump", 0, DF_1_NODUMP, 0, 0},
    {"now", DF_BIND_NOW, DF_1_NOW, 0, 0},     {"lazy", 0, 0, DF_BIND_NOW, DF_1_NOW},
    {"origin", DF_ORIGIN, DF_1_ORIGIN, 0, 0},
};

// -z keywords that switch one setting.
struct z_switch_keyword {
  const char *keyword;
  // A plain function pointer: the lambdas capture nothing and reach the settings through
  // the_link() at the time of the call.
  void (*apply)();
};

// Rows of a pair write the same setting, so the last keyword given holds. The two stack keywords
// each write both fields, which keeps them from being set together; add_stack_note relies on their
// being different once a wish was made.
constexpr z_switch_keyword z_switch_keywords[] = {
    {"defs", [] { the_link().link_info.unresolved_in_objects = unresolved_error; }},
    {"muldefs", [] { the_link().link_extra.allow_multiple_definition = true; }},
    {"execstack",
     [] {
       the_link().link_info.stack_exec = 1;
       the_link().link_info.stack_noexec = 0;
     }},
    {"noexecstack",
     [] {
       the_link().link_info.stack_noexec = 1;
       the_link().link_info.stack_exec = 0;
     }},
    {"combreloc", [] { the_link().link_info.combine_relocs = 1; }},
    {"nocombreloc", [] { the_link().link_info.combine_relocs = 0; }},
    {"nocopyreloc", [] { the_link().link_extra.nocopyreloc = true; }},
    {"relro", [] { the_link().link_extra.relro = true; }},
    {"norelro", [] { the_link().link_extra.relro = false; }},
    {"text", [] { the_link().link_info.text_relocs_fatal = 1; }},
    {"notext", [] { the_link().link_info.text_relocs_fatal = 0; }},
    {"textoff", [] { the_link().link_info.text_relocs_fatal = 0; }},
};

// An unsigned number in automatic base that fills the whole text.
bool read_whole_number(const char *text, uint64_t *value) {
  // Fails on text without a number, where end stays at the start, and on anything left over behind
  // the number. The value is written even on failure, so callers must look at the result.
  const char *end = nullptr;
  *value = vof_vma_from_string(text, &end, 0);
  return end != nullptr && end != text && *end == '\0';
}

// Taking 1 away flips the lowest set bit and those below it, so a lone bit leaves nothing in
// common: 0x2000 & 0x1fff is 0, while 0x3000 & 0x2fff is 0x2000. For 0 the subtraction wraps to
// all ones and the result is still 0.
bool is_power_of_two_or_zero(uint64_t value) { return (value & (value - 1)) == 0; }

// -z KEYWORD=N for the page sizes.
bool handle_page_size(const char *keyword, const char *prefix, const char *message,
                      vof_vma *setting) {
  // False means only that the keyword is another one, so the caller may try the next. A keyword
  // with a bad number counts as handled once reported. The message needs one %s, for the text
  // after the prefix.
  size_t length = std::strlen(prefix);
  if (std::strncmp(keyword, prefix, length) != 0) return false;
  const char *text = keyword + length;
  uint64_t value = 0;
  if (!read_whole_number(text, &value) || !is_power_of_two_or_zero(value)) ld_report(message, text);
  *setting = value;
  return true;
}

// Keywords with a value are matched by prefix first, then the two tables by whole word. Each match
// returns, so the warning at the end is reached only by unknown keywords.
void handle_z_keyword(const char *keyword) {
  link_run &link = the_link();
  if (handle_page_size(keyword, "max-page-size=", "%P%F: invalid maxium page size `%s'\n",
                       &link.config.maxpagesize) ||
      handle_page_size(keyword, "common-page-size=", "%P%F: invalid common page size `%s'\n",
                       &link.config.commonpagesize))
    return;
  // 11 is the length of "stack-size=", here and in the line below.
  if (std::strncmp(keyword, "stack-size=", 11) == 0) {
    const char *text = keyword + 11;
    const char *end = nullptr;
    // The signed type makes numbers from 2^63 up negative, and the test below rejects them.
    int64_t value = static_cast<int64_t>(vof_vma_from_string(text, &end, 0));
    if (end == nullptr || end == text || *end != '\0' || value < 0)
      ld_report("%P%F: invalid stack size `%s'\n", text);
    // An explicit 0 is stored as -1, which tells it apart from a field that merely holds 0.
    link.link_info.stack_size = value == 0 ? -1 : value;
    return;
  }
  for (const z_switch_keyword &row : z_switch_keywords) {
    if (std::strcmp(row.keyword, keyword) == 0) {
      row.apply();
      return;
    }
  }
  for (const z_flag_keyword &row : z_flag_keywords) {
    if (std::strcmp(row.keyword, keyword) == 0) {
      // The clear mask is widened to 64 bits before it is inverted; a 32-bit inverse would have
      // zeros in its upper half and wipe any flags there. After "-z now", "-z lazy" sets nothing
      // and clears DF_BIND_NOW here and DF_1_NOW below, leaving other bits as they were.
      link.link_info.dynamic_flags =
          (link.link_info.dynamic_flags | row.set_flags) & ~uint64_t{row.clear_flags};
      link.link_info.dynamic_flags_1 =
          (link.link_info.dynamic_flags_1 | row.set_flags_1) & ~uint64_t{row.clear_flags_1};
      return;
    }
  }
  ld_report("%P: warning: -z %s ignored.\n", keyword);
}

// Text case-insensitively equal to one of the compress-debug names.
struct compress_choice {
  // Unlike the -z keywords, matched without regard to case. "zlib" and "zlib-gabi" share a value
  // and so are the same choice.
  const char *name;
  int value;
};
constexpr compress_choice compress_choices[] = {
    {"none", 0}, {"zlib", 5}, {"zlib-gnu", 3}, {"zlib-gabi", 5}};

}  // namespace

// Adds a name to a separated list unless an equal entry is there. Order of first appearance is
// kept.
void append_to_path_list(std::string &list, const char *name) {
  if (list.empty()) {
    list = name;
    return;
  }
  size_t length = std::strlen(name);
  char separator = the_link().config.rpath_separator;
  // Walks the list entry by entry, so only whole entries match. With ':' as separator, "a.so:b.so"
  // is compared as characters 0 to 3 and then 5 to 8; "b.so" is found and not added again, while
  // "b" differs in length and is appended. After the last entry, start is one past the size and
  // the loop ends. A name that holds the separator itself never equals one entry and is always
  // appended to a filled list.
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(separator, start);
    if (end == std::string::npos) end = list.size();
    if (end - start == length && list.compare(start, length, name) == 0) return;
    start = end + 1;
  }
  list += separator;
  list += name;
}

void sparc_extra_options(std::string &short_options, std::vector<option> &long_options,
                         std::vector<option> &) {
  // The colons mark both letters as taking an argument, which is why optarg is used without a null
  // test in their cases.
  short_options += "z:P:";
  long_options.insert(long_options.end(), std::begin(sparc_long_options),
                      std::end(sparc_long_options));
}

// Returns true for every code of this emulation, even when the argument was reported as bad, and
// false for others, so that the caller can tell whose option it is. The argument comes from
// getopt's global optarg and must be read before the next option is parsed.
bool sparc_handle_extra_option(int code) {
  link_run &link = the_link();
  switch (code) {
    case 'z':
      handle_z_keyword(optarg);
      return true;
    case 'P':
    // The short and the long form fill one list.
    case code_depaudit:
      append_to_path_list(link.emulation->depaudit_list, optarg);
      return true;
    case code_audit:
      append_to_path_list(link.emulation->audit_list, optarg);
      return true;
    case code_bgroup:
      // Group lookup also makes unresolved symbols errors in both objects and libraries, whereas
      // "-z defs" does so for objects alone.
      link.link_info.dynamic_flags_1 |= DF_1_GROUP;
      link.link_info.unresolved_in_objects = unresolved_error;
      link.link_info.unresolved_in_libraries = unresolved_error;
      return true;
    case code_build_id:
      // Cleared first, so the last --build-id wins and "none" leaves the style empty. The argument
      // is optional, and without "=STYLE" optarg is null, which has to be tested before any
      // comparison.
      link.emulation->build_id_style.clear();
      if (optarg == nullptr)
        link.emulation->build_id_style = "sha1";
      else if (std::strcmp(optarg, "none") != 0)
        link.emulation->build_id_style = optarg;
      return true;
    case code_compress_debug:
      for (const compress_choice &choice : compress_choices) {
        if (strcasecmp(optarg, choice.name) == 0) {
          link.link_extra.compress_debug = choice.value;
          return true;
        }
      }
      ld_report("%P%F: invalid --compress-debug-sections option: `%s'\n", optarg);
      return true;
    case code_disable_new_dtags:
      link.link_info.new_dynamic_tags = 0;
      return true;
    case code_enable_new_dtags:
      link.link_info.new_dynamic_tags = 1;
      return true;
    case code_eh_frame_hdr:
      // Asks for a header over DWARF2 frames; add_eh_frame_header later changes it to 2 if the
      // inputs hold compact entries.
      link.link_info.unwind_index_kind = 1;
      return true;
    case code_exclude_libs:
      add_export_excluded_libraries(optarg);
      return true;
    case code_hash_style:
      // Both are cleared first, so a later --hash-style replaces an earlier one. "both" passes the
      // two tests below, and an unknown style passes neither, which is how it is recognised.
      link.link_info.make_sysv_hash = 0;
      link.link_info.make_gnu_hash = 0;
      if (std::strcmp(optarg, "sysv") == 0 || std::strcmp(optarg, "both") == 0)
        link.link_info.make_sysv_hash = 1;
      if (std::strcmp(optarg, "gnu") == 0 || std::strcmp(optarg, "both") == 0)
        link.link_info.make_gnu_hash = 1;
      if (link.link_info.make_sysv_hash == 0 && link.link_info.make_gnu_hash == 0)
        ld_report("%P%F: invalid hash style `%s'\n", optarg);
      return true;
    default:
      return false;
  }
}

// Adjacent literals join into one string, so each help line needs its own newline.
const char sparc_options_help[] =
    "ELF emulations:\n"
    "  --build-id[=STYLE]          Generate build ID note\n"
    "  --compress-debug-sections=[none|zlib|zlib-gnu|zlib-gabi]\n"
    "                              Compress DWARF debug sections using zlib\n"
    "                               Default: none\n"
    "  -z common-page-size=SIZE    Set common page size to SIZE\n"
    "  -z max-page-size=SIZE       Set maximum page size to SIZE\n"
    "  -z defs                     Report unresolved symbols in object files.\n"
    "  -z muldefs                  Allow multiple definitions\n"
    "  -z execstack                Mark executable as requiring executable stack\n"
    "  -z noexecstack              Mark executable as not requiring executable stack\n"
    "  --audit=AUDITLIB            Specify a library to use for auditing\n"
    "  -Bgroup                     Selects group name lookup rules for DSO\n"
    "  --disable-new-dtags         Disable new dynamic tags\n"
    "  --enable-new-dtags          Enable new dynamic tags\n"
    "  --eh-frame-hdr              Create .eh_frame_hdr section\n"
    "  --exclude-libs=LIBS         Make all symbols in LIBS hidden\n"
    "  --hash-style=STYLE          Set hash style to sysv, gnu or both\n"
    "  -P AUDITLIB, --depaudit=AUDITLIB\n"
    "\t\t\t      Specify a library to use for auditing dependencies\n"
    "  -z combreloc                Merge dynamic relocs into one section and sort\n"
    "  -z nocombreloc              Don't merge dynamic relocs into one section\n"
    "  -z global                   Make symbols in DSO available for subsequently\n"
    "\t\t\t       loaded objects\n"
    "  -z initfirst                Mark DSO to be initialized first at runtime\n"
    "  -z interpose                Mark object to interpose all DSOs but executable\n"
    "  -z lazy                     Mark object lazy runtime binding (default)\n"
    "  -z loadfltr                 Mark object requiring immediate process\n"
    "  -z nocopyreloc              Don't create copy relocs\n"
    "  -z nodefaultlib             Mark object not to use default search paths\n"
    "  -z nodelete                 Mark DSO non-deletable at runtime\n"
    "  -z nodlopen                 Mark DSO not available to dlopen\n"
    "  -z nodump                   Mark DSO not available to dldump\n"
    "  -z now                      Mark object non-lazy runtime binding\n"
    "  -z origin                   Mark object requiring immediate $ORIGIN\n"
    "\t\t\t\tprocessing at runtime\n"
    "  -z relro                    Create RELRO program header\n"
    "  -z norelro                  Don't create RELRO program header\n"
    "  -z stacksize=SIZE           Set size of stack segment\n"
    "  -z text                     Treat DT_TEXTREL in shared object as error\n"
    "  -z notext                   Don't treat DT_TEXTREL in shared object as error\n"
    "  -z textoff                  Don't treat DT_TEXTREL in shared object as error\n";

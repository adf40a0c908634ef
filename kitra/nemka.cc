// nemka: the demangling filter.  Names given as operands are demangled one
// per line; without operands standard input is copied to standard output
// with every symbol-like word replaced by its demangled form.
#include <getopt.h>
#include <toolchain_config.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kitra/common/demangle_any.h"
#include "kitra/common/tool_report.h"
#include "libmoru/alloc.h"
#include "libmoru/argv.h"
#include "libmoru/safe_ctype.h"
#include "vof/vof.h"

namespace {

// Longest word of standard input demangled as one name.
constexpr size_t kMaxWord = 32766;

struct filter_options {
  int demangle_flags = DEMANGLE_PARAMS | DEMANGLE_ANSI | DEMANGLE_VERBOSE;
  bool strip_underscore = false;
};

constexpr option long_options[] = {
    {"strip-underscore", no_argument, nullptr, '_'},
    {"format", required_argument, nullptr, 's'},
    {"help", no_argument, nullptr, 'h'},
    {"no-params", no_argument, nullptr, 'p'},
    {"no-strip-underscores", no_argument, nullptr, 'n'},
    {"no-verbose", no_argument, nullptr, 'i'},
    {"types", no_argument, nullptr, 't'},
    {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

[[noreturn]] void usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s [options] [mangled names]\n", program_name);
  std::fprintf(stream,
               "Options are:\n"
               "  [-_|--strip-underscore]     Ignore first leading underscore%s\n",
               "");
  std::fprintf(stream, "  [-n|--no-strip-underscore]  Do not ignore a leading underscore%s\n",
               " (default)");
  std::fprintf(stream,
               "  [-p|--no-params]            Do not display function arguments\n"
               "  [-i|--no-verbose]           Do not show implementation details (if any)\n"
               "  [-t|--types]                Also attempt to demangle type encodings\n"
               "  [-s|--format ");
  const char *separator = "{";
  for (const tool_demangling_style &style : demangling_styles) {
    std::fprintf(stream, "%s%s", separator, style.name);
    separator = ",";
  }
  std::fprintf(stream, "}");
  std::fprintf(stream, "]\n");
  std::fprintf(stream,
               "  [@<file>]                   Read extra options from <file>\n"
               "  [-h|--help]                 Display this information\n"
               "  [-v|--version]              Show the version information\n"
               "Demangled names are displayed to stdout.\n"
               "If a name cannot be demangled it is just echoed to stdout.\n"
               "If no names are provided on the command line, stdin is read.\n");
  if (status == 0) std::fprintf(stream, "Report bugs to %s.\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

void demangle_and_print(const char *name, const filter_options &opts) {
  const char *rest = name;
  if (*rest == '.' || *rest == '$') ++rest;
  if (opts.strip_underscore && *rest == '_') ++rest;

  char *result = demangle_any_style(rest, opts.demangle_flags);
  if (result == nullptr) {
    std::fputs(name, stdout);
    return;
  }
  if (name[0] == '.') std::putchar('.');
  std::fputs(result, stdout);
  std::free(result);
}

// Extra characters a symbol may hold in the current style, besides letters
// and digits; null for a style with no alphabet.
const char *symbol_alphabet(int style) {
  switch (style) {
    case -1:
      // Nothing is demangled: words of letters and digits alone keep every
      // other character where it was.
      return "";
    case DEMANGLE_AUTO:
    case DEMANGLE_STYLE_TOLK:
    case DEMANGLE_STYLE_LUCID:
    case DEMANGLE_STYLE_ARM:
    case DEMANGLE_STYLE_EDG:
    case DEMANGLE_TOLK_V3:
    case DEMANGLE_JAVA:
    case DEMANGLE_STYLE_VAZA:
    case DEMANGLE_DLANG:
      return "_$.";
    case DEMANGLE_STYLE_HP:
      return "_$.<>#,*&[]:(){}";
    default:
      return nullptr;
  }
}

int filter_standard_input(const filter_options &opts) {
  const char *alphabet = symbol_alphabet(current_demangling_style);
  if (alphabet == nullptr) tool_fatal("Internal error: no symbol alphabet for current style");

  bool in_word[256] = {};
  for (int c = 0; c < 256; ++c) in_word[c] = sch_isalnum(c);
  for (const char *p = alphabet; *p; ++p) in_word[static_cast<unsigned char>(*p)] = true;

  static char word[kMaxWord + 1];
  for (;;) {
    size_t length = 0;
    int c = std::getchar();
    while (c != EOF && in_word[c] && length < kMaxWord) {
      word[length++] = static_cast<char>(c);
      c = std::getchar();
    }
    if (length > 0) {
      word[length] = '\0';
      demangle_and_print(word, opts);
    }
    if (c == EOF) {
      std::fflush(stdout);
      return 0;
    }
    std::putchar(c);
    if (c == '\n') std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char **argv) {
  start_tool(&argc, &argv);

  filter_options opts;
  opterr = 0;
  int c;
  while ((c = getopt_long(argc, argv, "_hinps:tv", long_options, nullptr)) != -1) {
    switch (c) {
      case '_':
        opts.strip_underscore = true;
        break;
      case 'n':
        opts.strip_underscore = false;
        break;
      case 'p':
        opts.demangle_flags &= ~DEMANGLE_PARAMS;
        break;
      case 'i':
        opts.demangle_flags &= ~DEMANGLE_VERBOSE;
        break;
      case 't':
        opts.demangle_flags |= DEMANGLE_TYPES;
        break;
      case 's': {
        int style = tool_demangling_style_from_name(optarg);
        if (style == 0) {
          std::fprintf(stderr, "%s: unknown demangling style `%s'\n", program_name, optarg);
          std::exit(1);
        }
        select_tool_demangling_style(style);
        break;
      }
      case 'h':
        usage(stdout, 0);
      case 'v':
        print_tool_version("nemka");
      default:
        usage(stderr, 1);
    }
  }

  if (optind >= argc) return filter_standard_input(opts);
  for (int i = optind; i < argc; ++i) {
    demangle_and_print(argv[i], opts);
    std::putchar('\n');
  }
  return 0;
}

// nemka: the demangling filter.  Names given as operands are demangled one
// per line; without operands standard input is copied to standard output
// with every symbol-like word replaced by its demangled form.
#include <toolchain_config.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libtools/demangle_any.h"
#include "libtools/option_table.h"
#include "libtools/text_line.h"
#include "libtools/tool_base.h"
#include "libmoru/safe_ctype.h"

namespace {

// Longest word of standard input demangled as one name.
constexpr size_t kMaxWord = 32766;

struct filter_options {
  int demangle_flags = DEMANGLE_PARAMS | DEMANGLE_ANSI | DEMANGLE_VERBOSE;
  bool strip_underscore = false;
};

// The -s line lists the style names, filled in by usage().
constexpr tool_option options[] = {
    {'_', "strip-underscore", no_argument, no_argument,
     "  [-_|--strip-underscore]     Ignore first leading underscore"},
    {'n', "no-strip-underscores", no_argument, no_argument,
     "  [-n|--no-strip-underscore]  Do not ignore a leading underscore (default)"},
    {'p', "no-params", no_argument, no_argument,
     "  [-p|--no-params]            Do not display function arguments"},
    {'i', "no-verbose", no_argument, no_argument,
     "  [-i|--no-verbose]           Do not show implementation details (if any)"},
    {'t', "types", no_argument, no_argument,
     "  [-t|--types]                Also attempt to demangle type encodings"},
    {'s', "format", required_argument, required_argument, "  [-s|--format %s]"},
    {0, nullptr, no_argument, no_short,
     "  [@<file>]                   Read extra options from <file>"},
    {'h', "help", no_argument, no_argument,
     "  [-h|--help]                 Display this information"},
    {'v', "version", no_argument, no_argument,
     "  [-v|--version]              Show the version information"},
};

[[noreturn]] void usage(FILE *stream, int status) {
  std::string styles;
  for (const tool_demangling_style &style : demangling_styles) {
    styles += styles.empty() ? "{" : ",";
    styles += style.name;
  }
  styles += "}";
  std::fprintf(stream, "Usage: %s [options] [mangled names]\n", program_name);
  std::fprintf(stream, "Options are:\n");
  print_option_help(stream, options, 0, styles.c_str());
  std::fprintf(stream,
               "Demangled names are displayed to stdout.\n"
               "If a name cannot be demangled it is just echoed to stdout.\n"
               "If no names are provided on the command line, stdin is read.\n");
  if (status == 0) std::fprintf(stream, "Report bugs to %s.\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

void demangle_into(text_line &out, const char *name, const filter_options &opts) {
  const char *rest = name;
  if (*rest == '.' || *rest == '$') ++rest;
  if (opts.strip_underscore && *rest == '_') ++rest;

  char *result = demangle_any_style(rest, opts.demangle_flags);
  if (result == nullptr) {
    out.add(name);
    return;
  }
  if (name[0] == '.') out.add('.');
  out.add(result);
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

// Reads standard input in blocks as they arrive (a pipe answers line by
// line) and writes the output a block at a time, flushed after every
// newline.
int filter_standard_input(const filter_options &opts) {
  const char *alphabet = symbol_alphabet(current_demangling_style);
  if (alphabet == nullptr) tool_fatal("Internal error: no symbol alphabet for current style");

  bool in_word[256] = {};
  for (int c = 0; c < 256; ++c) in_word[c] = sch_isalnum(c);
  for (const char *p = alphabet; *p; ++p) in_word[static_cast<unsigned char>(*p)] = true;

  std::string word;
  word.reserve(kMaxWord);
  text_line out;
  char block[65536];
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      unsigned char c = static_cast<unsigned char>(block[i]);
      if (in_word[c] && word.size() < kMaxWord) {
        word.push_back(static_cast<char>(c));
        continue;
      }
      // The character ends the word (a symbol character too, once the word
      // is full) and is copied as it stands.
      if (!word.empty()) {
        demangle_into(out, word.c_str(), opts);
        word.clear();
      }
      out.add(static_cast<char>(c));
      if (c == '\n') {
        out.write(stdout);
        std::fflush(stdout);
      }
    }
    out.write(stdout);
  }
  if (!word.empty()) demangle_into(out, word.c_str(), opts);
  out.write(stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  start_program(&argc, &argv);

  filter_options opts;
  option_parser parser(options);
  opterr = 0;
  int c;
  while ((c = parser.next(argc, argv)) != -1) {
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
  text_line out;
  for (int i = optind; i < argc; ++i) {
    demangle_into(out, argv[i], opts);
    out.add('\n');
    out.write(stdout);
  }
  return 0;
}

// lokat: turns code addresses of an executable or object into source file
// names and line numbers, with the function and the chain of inlining
// callers when asked.  Addresses come from the command line, or one per
// line from standard input, each answered at once so that another program
// can drive it through a pipe.
#include <toolchain_config.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libtools/demangle_any.h"
#include "libtools/option_table.h"
#include "libtools/text_line.h"
#include "libtools/tool_report.h"
#include "kitra/common/tool_symbols.h"
#include "libmoru/demangle.h"
#include "vof/vof.h"

namespace {

// Lines of standard input are read in pieces of at most this many bytes,
// the terminator included.
constexpr int kInputLimit = 100;

// Serves both the parser in main and the help text in usage. The two argument columns are for the
// long and the short form: --demangle may carry a style, -C may not. Entries without help text are
// accepted but not listed. A new letter also needs a case in main, or it ends in the usage message
// with status 1.
constexpr tool_option options[] = {
    {0, nullptr, no_argument, no_short, "  @<file>                Read options from <file>"},
    {'a', "addresses", no_argument, no_argument, "  -a --addresses         Show addresses"},
    {'b', "target", required_argument, required_argument,
     "  -b --target=<vofname>  Set the binary file format"},
    {'e', "exe", required_argument, required_argument,
     "  -e --exe=<executable>  Set the input file name (default is a.out)"},
    {'i', "inlines", no_argument, no_argument, "  -i --inlines           Unwind inlined functions"},
    {'j', "section", required_argument, required_argument,
     "  -j --section=<name>    Read section-relative offsets instead of addresses"},
    {'p', "pretty-print", no_argument, no_argument,
     "  -p --pretty-print      Make the output easier to read for humans"},
    {'s', "basenames", no_argument, no_argument, "  -s --basenames         Strip directory names"},
    {'f', "functions", no_argument, no_argument, "  -f --functions         Show function names"},
    {'C', "demangle", optional_argument, no_argument,
     "  -C --demangle[=style]  Demangle function names"},
    {'h', "help", no_argument, no_argument, "  -h --help              Display this information"},
    {'H', nullptr, no_argument, no_argument, nullptr},
    {'v', "version", no_argument, no_argument,
     "  -v --version           Display the program's version"},
    {'V', nullptr, no_argument, no_argument, nullptr},
};

// Called with standard output and 0 for requested help, and with standard error and 1 for a bad
// option. It ends the program, so callers need no break after it.
[[noreturn]] void usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s [option(s)] [addr(s)]\n", program_name);
  std::fprintf(stream, " Convert addresses into line number/file name pairs.\n");
  std::fprintf(stream,
               " If no addresses are specified on the command line, they will be read from "
               "stdin\n");
  std::fprintf(stream, " The options are:\n");
  print_option_help(stream, options);
  std::fprintf(stream, "\n");
  print_supported_targets(program_name, stream);
  if (status == 0) std::fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

struct translator_options {
  bool addresses = false;
  bool functions = false;
  bool inlines = false;
  bool pretty = false;
  bool base_names = false;
  bool demangle = false;
};

// Turns one address text into one printed answer: translate parses the text, locate picks the
// section, look_up asks for the line, and the result is written out. The file, section and symbol
// pointers are borrowed and must stay valid until the last translate. A null section means that
// all sections are searched, and null symbols that the file gave none.
class address_translator {
 public:
  address_translator(vof *file, vof_section *section, asymbol **symbols,
                     const translator_options &opts)
      : file_(file), section_(section), symbols_(symbols), opts_(opts) {}

  void translate(const char *text);

 private:
  struct answer {
    bool found = false;
    const char *file_name = nullptr;
    const char *function_name = nullptr;
    unsigned line = 0;
    unsigned discriminator = 0;
  };

  vof_vma parse(const char *text) const;
  answer locate(vof_vma address);
  answer look_up(vof_section *section, vof_vma offset);
  void add_function(text_line &out, const char *name) const;

  vof *file_;
  vof_section *section_;
  asymbol **symbols_;
  translator_options opts_;
};

vof_vma address_translator::parse(const char *text) const {
  // Digits are read as hexadecimal. No end pointer is passed, so the newline that fgets leaves on
  // a line is not looked at.
  vof_vma address = vof_vma_from_string(text, nullptr, 16);
  if (vof_flavour_of(file_) == FLAVOUR_ELF) {
    int bits = vof_arch_size(file_);
    // The shift below needs a positive width, and at 64 bits there is nothing to cut off.
    if (bits > 0 && bits < 64) {
      vof_vma sign = vof_vma{1} << (bits - 1);
      // Keeps the low bits of the address. For 32 bits the sign bit is 0x80000000 and the mask
      // 0xffffffff, so 0x180001000 becomes 0x80001000.
      address &= (sign << 1) - 1;
      // Copies the sign bit into the upper bits, to match files whose addresses are kept
      // sign-extended: with a 64-bit vof_vma, 0x80001000 becomes 0xffffffff80001000, while 0x1000
      // stays as it is.
      if (vof_sign_extends_vma(file_) > 0) address = (address ^ sign) - sign;
    }
  }
  return address;
}

address_translator::answer address_translator::look_up(vof_section *section, vof_vma offset) {
  answer a;
  a.found = vof_nearest_line(file_, symbols_, section, offset, &a.file_name, &a.function_name,
                             &a.line, &a.discriminator);
  return a;
}

// With a section named, the address is an offset into it; otherwise it is
// looked up in the first allocated section that holds it.
address_translator::answer address_translator::locate(vof_vma address) {
  if (section_ != nullptr) {
    // The size is the first offset outside: in a section of 0x40 bytes 0x3f is looked up and 0x40
    // is not found.
    if ((section_->flags & ALLOC) == 0 || address >= section_->size) return {};
    return look_up(section_, address);
  }
  for (vof_section *s = file_->first_section; s != nullptr; s = s->next) {
    if ((s->flags & ALLOC) == 0 || address < s->vma || address >= s->vma + s->size) continue;
    answer a = look_up(s, address - s->vma);
    // A section that holds the address but has no line for it does not end the search. In object
    // files many sections start at address 0, so a later one may still answer.
    if (a.found) return a;
  }
  return {};
}

void address_translator::add_function(text_line &out, const char *name) const {
  if (name == nullptr || name[0] == '\0') {
    out.add("??");
  } else if (opts_.demangle) {
    // The demangler returns allocated text, which the pointer frees, or null when it has no plain
    // form; then the name prints as it stands.
    std::unique_ptr<char, free_deleter> plain(
        vof_demangle_symbol(file_, name, DEMANGLE_PARAMS | DEMANGLE_ANSI));
    out.add(plain != nullptr ? plain.get() : name);
  } else {
    out.add(name);
  }
  out.add(opts_.pretty ? " at " : "\n");
}

void address_translator::translate(const char *text) {
  vof_vma address = parse(text);
  text_line out;
  if (opts_.addresses) {
    char digits[32];
    vof_format_vma(file_, digits, address);
    out.add("0x");
    out.add(digits);
    out.add(opts_.pretty ? ": " : "\n");
  }
  answer a = locate(address);
  if (!a.found) {
    if (opts_.functions) out.add(opts_.pretty ? "?? " : "??\n");
    out.add("??:0\n");
  } else {
    for (;;) {
      if (opts_.functions) add_function(out, a.function_name);
      const char *name = a.file_name;
      if (opts_.base_names && name != nullptr) {
        const char *slash = std::strrchr(name, '/');
        // Cuts after the last slash, so /src/lib/a.c prints as a.c; a name without a slash is kept
        // whole.
        if (slash != nullptr) name = slash + 1;
      }
      out.add(name != nullptr ? name : "??");
      out.add(':');
      if (a.line == 0)
        out.add("?\n");
      else if (a.discriminator != 0)
        out.format("%u (discriminator %u)\n", a.line, a.discriminator);
      else
        out.format("%u\n", a.line);
      // Replaces the file, function and line in the answer with those of the inlining caller, and
      // the loop prints again. No address is passed, so it continues from the lookup locate just
      // made on this file; another lookup in between would break the chain.
      if (!opts_.inlines || !vof_inliner_info(file_, &a.file_name, &a.function_name, &a.line))
        break;
      if (opts_.pretty) out.add(" (inlined by) ");
    }
  }
  out.write(stdout);
  // Standard output to a pipe is normally buffered in full, so without the flush a program waiting
  // for this answer would not get it.
  std::fflush(stdout);
}

// The symbol table the lookups name functions from: the static one, or the
// dynamic one when the file has no static symbols.  Empty when there are
// none at all.
checked_array<asymbol *> read_symbols(vof *file, const char *name, long *count) {
  *count = 0;
  if ((file->flags & HAS_SYMS) == 0) return {};
  bool dynamic = false;
  int64_t storage = vof_symtab_size(file);
  if (storage == 0) {
    storage = vof_dynamic_symtab_size(file);
    dynamic = true;
  }
  // Covers a failure of either size query, since both leave their result in storage. The size is
  // in bytes, hence for_bytes below.
  if (storage < 0) vof_error_fatal(name);
  auto symbols = checked_array<asymbol *>::for_bytes(size_t(storage));
  int64_t n = dynamic ? vof_read_dynamic_symtab(file, symbols.data())
                      : vof_read_symtab(file, symbols.data());
  if (n < 0) vof_error_fatal(name);
  // A static table can have a size and still hold no symbols, so the dynamic one gets a second
  // chance. A failure here is not fatal: the result is then empty and the count stays 0.
  if (n == 0 && !dynamic) {
    storage = vof_dynamic_symtab_size(file);
    if (storage > 0) {
      symbols = checked_array<asymbol *>::for_bytes(size_t(storage));
      n = vof_read_dynamic_symtab(file, symbols.data());
    }
  }
  if (n <= 0) return {};
  *count = long(n);
  return symbols;
}

int translate_addresses(const char *name, const char *target, const char *section_name,
                        const translator_options &opts, int count, char **addresses) {
  if (checked_file_size(name) < 1) return 1;
  vof_file_ptr held(vof_open_for_reading(name, target));
  vof *file = held.get();
  if (file == nullptr) vof_error_fatal(name);
  // Set before the format checks, so it already applies when the file is identified.
  file->flags |= DECOMPRESS;
  if (vof_identify_format(file, vof_archive, nullptr))
    tool_fatal("%s: cannot get addresses from archive", name);
  // Receives the candidate formats, which are listed only if more than one fits the file.
  vof_matching_list matching;
  if (!vof_identify_format(file, vof_object, matching.out())) {
    vof_error_report(name);
    if (vof_last_error() == vof_error_file_ambiguously_recognized)
      print_matching_formats(matching.get());
    return 1;
  }
  vof_section *section = nullptr;
  if (section_name != nullptr) {
    section = vof_section_by_name(file, section_name);
    if (section == nullptr) tool_fatal("%s: cannot find section %s", name, section_name);
  }
  long symbol_count = 0;
  checked_array<asymbol *> symbols = read_symbols(file, name, &symbol_count);

  address_translator translator(file, section, symbol_count > 0 ? symbols.data() : nullptr, opts);
  if (count == 0) {
    // Holds 99 characters and the terminator; a longer line arrives in several pieces, and each
    // piece gets its own answer.
    char piece[kInputLimit];
    while (std::fgets(piece, sizeof piece, stdin) != nullptr) translator.translate(piece);
  } else {
    for (int i = 0; i < count; ++i) translator.translate(addresses[i]);
  }
  // The translator still points at this array, so no address may be translated after this.
  symbols.reset();
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  // Takes both arguments by address and may change them, so it runs before the options are parsed.
  start_tool(&argc, &argv);

  const char *file_name = nullptr;
  const char *target = nullptr;
  const char *section_name = nullptr;
  translator_options opts;
  option_parser parser(options);
  int c;
  while ((c = parser.next(argc, argv)) != -1) {
    switch (c) {
      case 'a':
        opts.addresses = true;
        break;
      case 'b':
        target = optarg;
        break;
      case 'C':
        opts.demangle = true;
        // Without a style, demangling is switched on and the current style is kept.
        if (optarg != nullptr) {
          int style = tool_demangling_style_from_name(optarg);
          if (style == 0) tool_fatal("unknown demangling style `%s'", optarg);
          select_tool_demangling_style(style);
        }
        break;
      case 'e':
        file_name = optarg;
        break;
      case 'f':
        opts.functions = true;
        break;
      case 'i':
        opts.inlines = true;
        break;
      case 'j':
        section_name = optarg;
        break;
      case 'p':
        opts.pretty = true;
        break;
      case 's':
        opts.base_names = true;
        break;
      case 'h':
      case 'H':
        usage(stdout, 0);
      case 'v':
      case 'V':
        print_tool_version("lokat");
      default:
        usage(stderr, 1);
    }
  }
  if (file_name == nullptr) file_name = "a.out";
  // The parser leaves optind at the first argument that is not an option: "lokat -e prog 10 20"
  // has argc 5 and optind 3, so 2 addresses are passed on. A count of 0 makes the addresses come
  // from standard input.
  return translate_addresses(file_name, target, section_name, opts, argc - optind, argv + optind);
}

// nm: lists the symbols of object files, of the object members of archives
// and of executables, one line per symbol, in the bsd, sysv or posix
// format.  Everything is read through the object-file library.
#include <toolchain_config.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kitra/common/archive_walk.h"
#include "libtools/demangle_any.h"
#include "libtools/option_table.h"
#include "libtools/text_line.h"
#include "libtools/tool_report.h"
#include "kitra/common/tool_symbols.h"
#include "libmoru/alloc.h"
#include "vof/elf_info.h"
#include "vof/vof.h"

namespace {

enum class sort_mode { name, numeric, none, size };

// One symbol kept for printing: where it came from and, in size order, its
// computed size.
struct listed_symbol {
  asymbol *symbol;
  vof_size_type size;
  bool synthetic;
};

// What one symbol line shows.
struct symbol_line {
  vof_symbol_info info;
  vof_size_type size;
  bool has_elf_details;
  unsigned elf_type;
  const char *section_name;
};

// Headings go straight to standard output; the per-symbol parts are added
// to the symbol's line, which is written whole.
struct output_format {
  const char *name;
  void (*object_heading)(const char *file_name);
  void (*archive_heading)(const char *archive_name);
  void (*member_heading)(const char *archive_name, const char *member_name);
  void (*file_name_prefix)(text_line &out, const vof *archive, const vof *file);
  void (*symbol_line)(text_line &out, vof *file, const symbol_line &line);
};

// Settings from the command line; the print width follows each file.
struct lister_options {
  const output_format *format = nullptr;
  sort_mode sort = sort_mode::name;
  bool reverse = false;
  bool debug_symbols = false;
  bool external_only = false;
  bool undefined_only = false;
  bool defined_only = false;
  bool special_symbols = false;
  bool synthetic = false;
  bool dynamic = false;
  bool file_name_on_lines = false;
  bool file_headings = false;
  bool demangle = false;
  bool line_numbers = false;
  bool print_armap = false;
  bool print_size = false;
  bool stats = false;
  const char *target = nullptr;
  char radix_letter = 'x';
  int print_width = 32;
};

lister_options opts;

// The relocations of one section as the library hands them out.
struct section_relocs {
  checked_array<vof_reloc_entry *> entries;
  long count = 0;
};

// Line-number lookups keep the last file's symbol table and relocations.
// Everything is owned, so a fatal error while they are read leaves nothing
// behind.
struct line_cache {
  vof *symbols_file = nullptr;
  symbol_table symbols;
  vof *relocs_file = nullptr;
  std::vector<section_relocs> relocs;  // one per section, in order

  void drop_symbols() {
    symbols = symbol_table{};
    symbols_file = nullptr;
  }
  void drop_relocs() {
    relocs.clear();
    relocs_file = nullptr;
  }
  void drop() {
    drop_symbols();
    drop_relocs();
  }
};

line_cache lines;

enum long_only_option : int {
  OPTION_TARGET = 200,
  OPTION_PLUGIN,
  OPTION_SIZE_SORT,
  OPTION_SPECIAL_SYMS,
  OPTION_STATS,
  OPTION_SYNTHETIC,
  OPTION_DEFINED_ONLY,
  OPTION_NO_DEMANGLE,
};

// In the order of the usage text; rows without help are the aliases and
// the options the text leaves out.
constexpr tool_option options[] = {
    {'a', "debug-syms", no_argument, no_argument,
     "  -a, --debug-syms       Display debugger-only symbols"},
    {'A', "print-file-name", no_argument, no_argument,
     "  -A, --print-file-name  Print name of the input file before every symbol"},
    {'B', nullptr, no_argument, no_argument, "  -B                     Same as --format=bsd"},
    {'C', "demangle", optional_argument, no_argument,
     "  -C, --demangle[=STYLE] Decode low-level symbol names into user-level names\n"
     "                          The STYLE, if specified, can be `auto' (the default),\n"
     "                          `tolk', `lucid', `arm', `hp', `edg', `tolk-v3', `java'\n"
     "                          or `vaza'"},
    {OPTION_NO_DEMANGLE, "no-demangle", no_argument, no_short,
     "      --no-demangle      Do not demangle low-level symbol names"},
    {OPTION_NO_DEMANGLE, "no-cplus", no_argument, no_short, nullptr},
    {'D', "dynamic", no_argument, no_argument,
     "  -D, --dynamic          Display dynamic symbols instead of normal symbols"},
    {OPTION_DEFINED_ONLY, "defined-only", no_argument, no_short,
     "      --defined-only     Display only defined symbols"},
    {'e', nullptr, no_argument, no_argument, "  -e                     (ignored)"},
    {'f', "format", required_argument, required_argument,
     "  -f, --format=FORMAT    Use the output format FORMAT.  FORMAT can be `bsd',\n"
     "                           `sysv' or `posix'.  The default is `bsd'"},
    {'g', "extern-only", no_argument, no_argument,
     "  -g, --extern-only      Display only external symbols"},
    {'l', "line-numbers", no_argument, no_argument,
     "  -l, --line-numbers     Use debugging information to find a filename and\n"
     "                           line number for each symbol"},
    {'n', "numeric-sort", no_argument, no_argument,
     "  -n, --numeric-sort     Sort symbols numerically by address"},
    {'v', nullptr, no_argument, no_argument, nullptr},
    {'o', nullptr, no_argument, no_argument, "  -o                     Same as -A"},
    {'p', "no-sort", no_argument, no_argument, "  -p, --no-sort          Do not sort the symbols"},
    {'P', "portability", no_argument, no_argument,
     "  -P, --portability      Same as --format=posix"},
    {'r', "reverse-sort", no_argument, no_argument,
     "  -r, --reverse-sort     Reverse the sense of the sort"},
    {OPTION_PLUGIN, "plugin", required_argument, no_short,
     "      --plugin NAME      Load the specified plugin"},
    {'S', "print-size", no_argument, no_argument,
     "  -S, --print-size       Print size of defined symbols"},
    {'s', "print-armap", no_argument, no_argument,
     "  -s, --print-armap      Include index for symbols from archive members"},
    {OPTION_SIZE_SORT, "size-sort", no_argument, no_short,
     "      --size-sort        Sort symbols by size"},
    {OPTION_SPECIAL_SYMS, "special-syms", no_argument, no_short,
     "      --special-syms     Include special symbols in the output"},
    {OPTION_STATS, "stats", no_argument, no_short, nullptr},
    {OPTION_SYNTHETIC, "synthetic", no_argument, no_short,
     "      --synthetic        Display synthetic symbols as well"},
    {'t', "radix", required_argument, required_argument,
     "  -t, --radix=RADIX      Use RADIX for printing symbol values"},
    {OPTION_TARGET, "target", required_argument, no_short,
     "      --target=VOFNAME   Specify the target object format as VOFNAME"},
    {'u', "undefined-only", no_argument, no_argument,
     "  -u, --undefined-only   Display only undefined symbols"},
    {'X', nullptr, no_argument, required_argument, "  -X 32_64               (ignored)"},
    {0, nullptr, no_argument, no_short, "  @FILE                  Read options from FILE"},
    {'h', "help", no_argument, no_argument, "  -h, --help             Display this information"},
    {'H', nullptr, no_argument, no_argument, nullptr},
    {'V', "version", no_argument, no_argument,
     "  -V, --version          Display this program's version number"},
};

[[noreturn]] void usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s [option(s)] [file(s)]\n", program_name);
  std::fprintf(stream, " List symbols in [file(s)] (a.out by default).\n");
  std::fprintf(stream, " The options are:\n");
  print_option_help(stream, options);
  std::fprintf(stream, "\n");
  print_supported_targets(program_name, stream);
  if (status == 0) std::fprintf(stream, "Report bugs to %s.\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

// ---------------------------------------------------------------------------
// Values and names
// ---------------------------------------------------------------------------

// A value as "%0<digits>" with the radix letter (x, o or d) would print it;
// `is_long` says whether the conversion reads a long, which matters for
// the sign of a decimal value.
void add_with_radix(text_line &out, uint64_t value, int digits, bool is_long) {
  switch (opts.radix_letter) {
    case 'o':
      out.add_unsigned(is_long ? value : static_cast<uint32_t>(value), 8, digits);
      return;
    case 'd': {
      int64_t v = is_long ? static_cast<int64_t>(value)
                          : static_cast<int32_t>(static_cast<uint32_t>(value));
      if (v < 0) {
        out.add('-');
        out.add_unsigned(0 - static_cast<uint64_t>(v), 10, digits - 1);
      } else {
        out.add_unsigned(static_cast<uint64_t>(v), 10, digits);
      }
      return;
    }
    default:
      out.add_unsigned(is_long ? value : static_cast<uint32_t>(value), 16, digits);
  }
}

void add_symbol_value(text_line &out, vof_vma value) {
  add_with_radix(out, value, opts.print_width == 64 ? 16 : 8, true);
}

void add_blank_value(text_line &out) { out.add_spaces(opts.print_width == 64 ? 16 : 8); }

// The name as printed: demangled when asked and possible.
struct shown_name {
  std::unique_ptr<char, free_deleter> demangled;
  const char *text;
};

shown_name name_to_show(const char *name, vof *file) {
  shown_name shown{nullptr, name != nullptr ? name : ""};
  if (opts.demangle && name != nullptr && name[0] != '\0') {
    shown.demangled.reset(vof_demangle_symbol(file, name, DEMANGLE_PARAMS | DEMANGLE_ANSI));
    if (shown.demangled != nullptr) shown.text = shown.demangled.get();
  }
  return shown;
}

const char *elf_type_name(unsigned type) {
  static constexpr const char *kNames[] = {"NOTYPE", "OBJECT", "FUNC", "SECTION",
                                           "FILE",   "COMMON", "TLS"};
  static char unknown[40];
  if (type < std::size(kNames)) return kNames[type];
  if (type <= 9)
    std::snprintf(unknown, sizeof unknown, "<unknown>: %u", type);
  else if (type <= 12)
    std::snprintf(unknown, sizeof unknown, "<OS specific>: %u", type);
  else
    std::snprintf(unknown, sizeof unknown, "<processor specific>: %u", type);
  return unknown;
}

bool undefined_class(const symbol_line &line) {
  return vof_class_letter_is_undefined(line.info.class_letter);
}

const char *stab_name_of(const symbol_line &line) {
  return line.info.stab_name != nullptr ? line.info.stab_name : "";
}

// ---------------------------------------------------------------------------
// The three output formats
// ---------------------------------------------------------------------------

void bsd_object_heading(const char *file_name) {
  if (opts.file_headings && !opts.file_name_on_lines) std::printf("\n%s:\n", file_name);
}

void bsd_archive_heading(const char *archive_name) {
  if (opts.file_headings) std::printf("\n%s:\n", archive_name);
}

void bsd_member_heading(const char *, const char *member_name) {
  if (!opts.file_name_on_lines) std::printf("\n%s:\n", member_name);
}

void bsd_file_name_prefix(text_line &out, const vof *archive, const vof *file) {
  if (archive != nullptr) {
    out.add(archive->file_name);
    out.add(':');
  }
  out.add(file->file_name);
  out.add(':');
}

void bsd_symbol_line(text_line &out, vof *file, const symbol_line &line) {
  if (undefined_class(line)) {
    add_blank_value(out);
  } else {
    if (opts.sort == sort_mode::size && !opts.print_size)
      add_symbol_value(out, line.size);
    else
      add_symbol_value(out, line.info.value);
    if (opts.print_size && line.size != 0) {
      out.add(' ');
      add_symbol_value(out, line.size);
    }
  }
  out.add(' ');
  out.add(line.info.class_letter);
  if (line.info.class_letter == '-') {
    out.add(' ');
    add_with_radix(out, static_cast<unsigned char>(line.info.stab_other), 2, false);
    out.add(' ');
    add_with_radix(out, static_cast<uint16_t>(line.info.stab_desc), 4, false);
    out.add(' ');
    out.add_right(stab_name_of(line), 5);
  }
  out.add(' ');
  out.add(name_to_show(line.info.name, file).text);
}

void sysv_print_column_header() {
  if (opts.print_width == 32)
    std::printf(
        "Name                  Value   Class        Type         Size     Line  Section\n\n");
  else
    std::printf(
        "Name                  Value           Class        Type         Size             Line  "
        "Section\n\n");
}

void sysv_object_heading(const char *file_name) {
  if (opts.undefined_only)
    std::printf("\n\nUndefined symbols from %s:\n\n", file_name);
  else
    std::printf("\n\nSymbols from %s:\n\n", file_name);
  sysv_print_column_header();
}

void sysv_archive_heading(const char *) {}

void sysv_member_heading(const char *archive_name, const char *member_name) {
  if (opts.undefined_only)
    std::printf("\n\nUndefined symbols from %s[%s]:\n\n", archive_name, member_name);
  else
    std::printf("\n\nSymbols from %s[%s]:\n\n", archive_name, member_name);
  sysv_print_column_header();
}

void sysv_symbol_line(text_line &out, vof *file, const symbol_line &line) {
  out.add_left(name_to_show(line.info.name, file).text, 20);
  out.add('|');
  if (undefined_class(line))
    add_blank_value(out);
  else
    add_symbol_value(out, line.info.value);
  out.add("|   ");
  out.add(line.info.class_letter);
  out.add("  |");
  if (line.info.class_letter == '-') {
    out.add_right(stab_name_of(line), 18);
    out.add("|  ");
    add_with_radix(out, static_cast<uint16_t>(line.info.stab_desc), 4, false);
    out.add("|     |");
    return;
  }
  out.add_right(line.has_elf_details ? elf_type_name(line.elf_type) : "", 18);
  out.add('|');
  if (line.size != 0)
    add_symbol_value(out, line.size);
  else
    add_blank_value(out);
  out.add("|     |");
  if (line.has_elf_details) out.add(line.section_name);
}

void posix_object_heading(const char *file_name) {
  if (opts.file_headings && !opts.file_name_on_lines) std::printf("%s:\n", file_name);
}

void posix_archive_heading(const char *) {}

void posix_member_heading(const char *archive_name, const char *member_name) {
  if (!opts.file_name_on_lines) std::printf("%s[%s]:\n", archive_name, member_name);
}

void posix_file_name_prefix(text_line &out, const vof *archive, const vof *file) {
  if (archive != nullptr) {
    out.add(archive->file_name);
    out.add('[');
    out.add(file->file_name);
    out.add("]: ");
  } else {
    out.add(file->file_name);
    out.add(": ");
  }
}

void posix_symbol_line(text_line &out, vof *file, const symbol_line &line) {
  out.add(name_to_show(line.info.name, file).text);
  out.add(' ');
  out.add(line.info.class_letter);
  out.add(' ');
  if (undefined_class(line)) {
    out.add_spaces(8);
    return;
  }
  add_symbol_value(out, line.info.value);
  out.add(' ');
  if (line.size != 0) add_symbol_value(out, line.size);
}

constexpr output_format output_formats[] = {
    {"bsd", bsd_object_heading, bsd_archive_heading, bsd_member_heading, bsd_file_name_prefix,
     bsd_symbol_line},
    {"sysv", sysv_object_heading, sysv_archive_heading, sysv_member_heading, bsd_file_name_prefix,
     sysv_symbol_line},
    {"posix", posix_object_heading, posix_archive_heading, posix_member_heading,
     posix_file_name_prefix, posix_symbol_line},
};

void select_output_format(const char *name) {
  switch (name[0]) {
    case 'b':
    case 'B':
      opts.format = &output_formats[0];
      break;
    case 's':
    case 'S':
      opts.format = &output_formats[1];
      break;
    case 'p':
    case 'P':
      opts.format = &output_formats[2];
      break;
    default:
      tool_fatal("%s: invalid output format", name);
  }
}

// ---------------------------------------------------------------------------
// Line numbers
// ---------------------------------------------------------------------------

asymbol **canonical_symbols(vof *file) {
  if (lines.symbols_file == file) return lines.symbols.data();
  lines.drop_symbols();
  if (load_symbol_table(file, false, lines.symbols) != symbol_read::ok)
    vof_error_fatal(vof_get_archive_filename(file));
  lines.symbols_file = file;
  return lines.symbols.data();
}

void read_all_relocs(vof *file, asymbol **symbols) {
  if (lines.relocs_file == file) return;
  lines.drop_relocs();
  for (vof_section *sec = file->first_section; sec != nullptr; sec = sec->next) {
    section_relocs &relocs = lines.relocs.emplace_back();
    if ((sec->flags & RELOC) == 0) continue;
    int64_t storage = vof_reloc_vector_size(file, sec);
    if (storage < 0) vof_error_fatal(vof_get_archive_filename(file));
    relocs.entries = checked_array<vof_reloc_entry *>::for_bytes(static_cast<size_t>(storage));
    int64_t count = vof_read_section_relocs(file, sec, relocs.entries.data(), symbols);
    if (count < 0) vof_error_fatal(vof_get_archive_filename(file));
    relocs.count = static_cast<long>(count);
  }
  lines.relocs_file = file;
}

void add_line_number(text_line &out, vof *file, asymbol *sym) {
  asymbol **symbols = canonical_symbols(file);
  const char *source = nullptr;
  unsigned line = 0;

  auto add = [&] {
    out.add('\t');
    out.add(source);
    out.add(':');
    out.add_unsigned(line, 10);
  };
  if (vof_is_und_section(sym->section)) {
    read_all_relocs(file, symbols);
    size_t index = 0;
    for (vof_section *sec = file->first_section; sec != nullptr; sec = sec->next, ++index) {
      const section_relocs &relocs = lines.relocs[index];
      for (long i = 0; i < relocs.count; ++i) {
        const vof_reloc_entry *r = relocs.entries[static_cast<size_t>(i)];
        if (r->symbol_ref == nullptr || *r->symbol_ref == nullptr) continue;
        const asymbol *target = *r->symbol_ref;
        if (target->section != sym->section || target->value != sym->value ||
            target->name == nullptr || sym->name == nullptr ||
            std::strcmp(target->name, sym->name) != 0)
          continue;
        const char *function = nullptr;
        unsigned discriminator = 0;
        if (vof_nearest_line(file, symbols, sec, r->address, &source, &function, &line,
                             &discriminator) &&
            source != nullptr) {
          add();
          return;
        }
      }
    }
    return;
  }
  if (sym->section == nullptr || sym->section->owner != file) return;
  // A section that is not loaded (the debugging sections' own symbols) has
  // no program addresses to look up.
  if ((sym->section->flags & ALLOC) == 0) return;
  if (!vof_find_line(file, symbols, sym, &source, &line)) {
    const char *function = nullptr;
    unsigned discriminator = 0;
    source = nullptr;
    line = 0;
    if (!vof_nearest_line(file, symbols, sym->section, sym->value, &source, &function, &line,
                          &discriminator))
      source = nullptr;
  }
  if (source != nullptr && line != 0) add();
}

// ---------------------------------------------------------------------------
// Symbols of one object
// ---------------------------------------------------------------------------

void print_symbol_line(vof *file, asymbol *sym, vof_size_type size, const vof *archive,
                       bool synthetic) {
  text_line out;
  if (opts.file_name_on_lines) opts.format->file_name_prefix(out, archive, file);

  symbol_line line{};
  line.info.stab_name = nullptr;
  vof_symbol_info_of(file, sym, &line.info);
  line.size = size;
  if (!synthetic && vof_is_elf_symbol(sym)) {
    line.has_elf_details = true;
    line.elf_type = vof_elf_symbol_type(sym);
    line.size = vof_elf_symbol_size(sym);
    line.section_name = sym->section != nullptr ? sym->section->name : "";
  }
  opts.format->symbol_line(out, file, line);

  if (opts.line_numbers) {
    // The lookup can end the run; what the line holds so far goes out first.
    out.write(stdout);
    add_line_number(out, file, sym);
  }
  out.add('\n');
  out.write(stdout);
}

int compare_names(const asymbol *a, const asymbol *b) {
  if (a->name == nullptr) return b->name == nullptr ? 0 : -1;
  if (b->name == nullptr) return 1;
  if (a->name[0] == '\0') return b->name[0] == '\0' ? 0 : -1;
  if (b->name[0] == '\0') return 1;
  return std::strcoll(a->name, b->name);
}

int compare_numeric(const asymbol *a, const asymbol *b) {
  bool a_undefined = vof_is_und_section(a->section);
  bool b_undefined = vof_is_und_section(b->section);
  if (a_undefined != b_undefined) return a_undefined ? -1 : 1;
  if (!a_undefined) {
    vof_vma va = symbol_address(a), vb = symbol_address(b);
    if (va != vb) return va < vb ? -1 : 1;
  }
  return compare_names(a, b);
}

int compare_size_order(const asymbol *a, const asymbol *b) {
  vof_vma va = symbol_address(a), vb = symbol_address(b);
  if (va != vb) return va < vb ? -1 : 1;
  vof_vma sa = a->section != nullptr ? a->section->vma : 0;
  vof_vma sb = b->section != nullptr ? b->section->vma : 0;
  if (sa != sb) return sa < sb ? -1 : 1;
  bool ma = symbol_has_compiler_mark(a->name), mb = symbol_has_compiler_mark(b->name);
  if (ma != mb) return ma ? -1 : 1;
  bool fa = symbol_looks_like_file_name(a), fb = symbol_looks_like_file_name(b);
  if (fa != fb) return fa ? -1 : 1;
  return compare_names(a, b);
}

template <typename Compare>
void sort_symbols(std::vector<listed_symbol> &symbols, Compare compare, bool reverse) {
  std::stable_sort(symbols.begin(), symbols.end(),
                   [&](const listed_symbol &x, const listed_symbol &y) {
                     int c = compare(x, y);
                     return reverse ? c > 0 : c < 0;
                   });
}

void compute_sizes(vof *file, std::vector<listed_symbol> &symbols) {
  const bool elf = vof_flavour_of(file) == FLAVOUR_ELF;
  for (size_t i = 0; i < symbols.size(); ++i) {
    const asymbol *sym = symbols[i].symbol;
    vof_size_type size;
    if (elf && !symbols[i].synthetic) {
      size = vof_elf_symbol_size(sym);
    } else if (vof_is_com_section(sym->section)) {
      size = sym->value;
    } else if (i + 1 < symbols.size() && symbols[i + 1].symbol->section == sym->section) {
      size = symbol_address(symbols[i + 1].symbol) - symbol_address(sym);
    } else if (sym->section != nullptr) {
      size = sym->section->vma + sym->section->size - symbol_address(sym);
    } else {
      size = 0;
    }
    symbols[i].size = size;
  }
  std::erase_if(symbols, [](const listed_symbol &s) { return s.size == 0; });
}

bool keep_symbol(vof *file, const asymbol *sym) {
  const bool undefined = vof_is_und_section(sym->section);
  bool keep;
  if (opts.undefined_only)
    keep = undefined;
  else if (opts.external_only)
    keep = (sym->flags & (SYM_GLOBAL | SYM_WEAK | SYM_UNIQUE)) != 0 || undefined ||
           vof_is_com_section(sym->section);
  else
    keep = true;
  if (!keep) return false;
  if ((sym->flags & SYM_DEBUGGING) && !opts.debug_symbols) return false;
  if (opts.sort == sort_mode::size && (vof_is_abs_section(sym->section) || undefined)) return false;
  if (opts.defined_only && undefined) return false;
  if (!opts.special_symbols && file->vector->op_is_special_symbol(file, const_cast<asymbol *>(sym)))
    return false;
  return true;
}

// The symbols of a table in the library's compact form.
struct compact_table {
  std::unique_ptr<void, free_deleter> data;
  unsigned entry_size = 0;
  int64_t count = 0;
};

void list_object_symbols(vof *file, const vof *archive) {
  const char *display_name = vof_get_archive_filename(file);
  if (!opts.dynamic && !(file->flags & HAS_SYMS)) {
    tool_error("%s: no symbols", display_name);
    return;
  }

  compact_table table;
  void *data = nullptr;
  table.count = file->vector->op_read_compact_symbols(file, opts.dynamic, &data, &table.entry_size);
  table.data.reset(data);
  if (table.count < 0) {
    if (opts.dynamic && vof_last_error() == vof_error_no_symbols) {
      tool_error("%s: no symbols", display_name);
      return;
    }
    vof_error_fatal(display_name);
  }
  if (table.count == 0) {
    tool_error("%s: no symbols", display_name);
    return;
  }

  std::vector<listed_symbol> symbols;
  symbols.reserve(static_cast<size_t>(table.count));
  asymbol *storage = nullptr;
  for (int64_t i = 0; i < table.count; ++i) {
    if (storage == nullptr) storage = vof_make_empty_symbol(file);
    const char *entry = static_cast<const char *>(data) + i * table.entry_size;
    asymbol *sym = file->vector->op_compact_to_symbol(file, opts.dynamic, data, entry, storage);
    if (sym == nullptr) vof_error_fatal(display_name);
    if (sym == storage) storage = nullptr;
    symbols.push_back({sym, 0, false});
  }

  std::unique_ptr<asymbol, free_deleter> synthetic;
  if (opts.synthetic && table.entry_size == sizeof(asymbol *)) {
    auto **pointers = static_cast<asymbol **>(data);
    asymbol **dynamic_symbols = nullptr;
    int64_t dynamic_count = 0;
    asymbol **normal = nullptr;
    int64_t normal_count = 0;
    symbol_table dynamic_table;
    if (opts.dynamic) {
      dynamic_symbols = pointers;
      dynamic_count = table.count;
    } else {
      normal = pointers;
      normal_count = table.count;
      // A file without dynamic symbols simply has none to offer.
      if (vof_dynamic_symtab_size(file) > 0) {
        if (load_symbol_table(file, true, dynamic_table) != symbol_read::ok)
          vof_error_fatal(display_name);
        dynamic_symbols = dynamic_table.data();
        dynamic_count = dynamic_table.count;
      }
    }
    asymbol *made = nullptr;
    int64_t synthetic_count =
        vof_synthetic_symtab(file, normal_count, normal, dynamic_count, dynamic_symbols, &made);
    synthetic.reset(made);
    for (int64_t i = 0; i < synthetic_count; ++i) symbols.push_back({&made[i], 0, true});
  }

  std::erase_if(symbols, [&](const listed_symbol &s) {
    if (s.symbol->name != nullptr && std::strcmp(s.symbol->name, "__tolk_lto_slim") == 0)
      tool_error("%s: plugin needed to handle lto object", display_name);
    return !keep_symbol(file, s.symbol);
  });

  auto by_name = [](const listed_symbol &x, const listed_symbol &y) {
    return compare_names(x.symbol, y.symbol);
  };
  switch (opts.sort) {
    case sort_mode::name:
      sort_symbols(symbols, by_name, opts.reverse);
      break;
    case sort_mode::numeric:
      sort_symbols(
          symbols,
          [](const listed_symbol &x, const listed_symbol &y) {
            return compare_numeric(x.symbol, y.symbol);
          },
          opts.reverse);
      break;
    case sort_mode::size:
      // Sizes are gaps to the next symbol in address order, so only the
      // final order by size is reversed.
      sort_symbols(
          symbols,
          [](const listed_symbol &x, const listed_symbol &y) {
            return compare_size_order(x.symbol, y.symbol);
          },
          false);
      compute_sizes(file, symbols);
      sort_symbols(
          symbols,
          [](const listed_symbol &x, const listed_symbol &y) {
            if (x.size != y.size) return x.size < y.size ? -1 : 1;
            return compare_names(x.symbol, y.symbol);
          },
          opts.reverse);
      break;
    case sort_mode::none:
      break;
  }

  for (const listed_symbol &s : symbols)
    print_symbol_line(file, s.symbol, s.size, archive, s.synthetic);
}

// ---------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------

void report_unrecognised(const char *name, const vof_matching_list &matching) {
  vof_error_report(name);
  if (vof_last_error() == vof_error_file_ambiguously_recognized)
    print_matching_formats(matching.get());
}

// The archive's symbol index: each named entry with the member it points to.
void print_archive_index(vof *archive) {
  vof_armap_entry *entry = nullptr;
  bool first = true;
  for (unsigned long index = vof_next_armap_entry(archive, VOF_ARMAP_END, &entry);
       index != VOF_ARMAP_END; index = vof_next_armap_entry(archive, index, &entry)) {
    if (first) {
      std::fputs("\nArchive index:\n", stdout);
      first = false;
    }
    // A map whose name area ran out gives its last entries empty names.
    if (entry->name == nullptr || entry->name[0] == '\0') continue;
    vof *member = vof_get_elt_at_index(archive, index);
    if (member == nullptr) vof_error_fatal("vof_get_elt_at_index");
    shown_name shown = name_to_show(entry->name, archive);
    text_line out;
    out.add(shown.text);
    out.add(" in ");
    out.add(member->file_name);
    out.add("\n");
    out.write(stdout);
  }
}

void list_archive(vof *archive) {
  opts.format->archive_heading(archive->file_name);
  if (opts.print_armap) print_archive_index(archive);

  archive_walk members(archive, false);
  while (vof *member = members.next()) {
    vof_matching_list matching;
    if (vof_identify_format(member, vof_object, matching.out())) {
      opts.print_width = vof_arch_size(member);
      opts.format->member_heading(archive->file_name, member->file_name);
      list_object_symbols(member, archive);
    } else {
      report_unrecognised(vof_get_archive_filename(member), matching);
    }
    lines.drop();
  }
  if (members.failed()) vof_error_fatal(archive->file_name);
}

bool list_file_operand(const char *name, const char *open_target) {
  if (checked_file_size(name) < 1) return false;
  vof_file_ptr file(vof_open_for_reading(name, open_target));
  if (file == nullptr) {
    vof_error_report(name);
    return false;
  }
  if (opts.line_numbers) file->flags |= DECOMPRESS;

  bool ok = true;
  vof_matching_list matching;
  if (vof_identify_format(file.get(), vof_archive, nullptr)) {
    list_archive(file.get());
  } else if (vof_identify_format(file.get(), vof_object, matching.out())) {
    opts.print_width = vof_arch_size(file.get());
    opts.format->object_heading(name);
    list_object_symbols(file.get(), nullptr);
  } else {
    report_unrecognised(name, matching);
    ok = false;
  }
  if (!vof_close_checked(std::move(file))) vof_error_fatal(name);
  lines.drop();
  return ok;
}

// The plug-in target recognises link-time-optimisation objects; it is used
// whenever the library carries it and no target was named.
const char *default_open_target() {
  vof_name_list names(vof_target_name_list());
  bool has_plugin = false;
  for (const char **p = names.get(); p != nullptr && *p != nullptr; ++p)
    if (std::strcmp(*p, "plugin") == 0) has_plugin = true;
  return has_plugin ? "plugin" : nullptr;
}

}  // namespace

int main(int argc, char **argv) {
  std::setlocale(LC_COLLATE, "");
  void *initial_break = sbrk(0);
  start_tool(&argc, &argv);

  opts.format = &output_formats[0];
  option_parser parser(options);
  opterr = 0;
  int c;
  while ((c = parser.next(argc, argv)) != -1) {
    switch (c) {
      case 'a':
        opts.debug_symbols = true;
        break;
      case 'A':
      case 'o':
        opts.file_name_on_lines = true;
        break;
      case 'B':
        opts.format = &output_formats[0];
        break;
      case 'C':
        opts.demangle = true;
        if (optarg != nullptr) {
          int style = tool_demangling_style_from_name(optarg);
          if (style == 0) tool_fatal("unknown demangling style `%s'", optarg);
          select_tool_demangling_style(style);
        }
        break;
      case OPTION_NO_DEMANGLE:
        opts.demangle = false;
        break;
      case 'D':
        opts.dynamic = true;
        break;
      case 'e':
        break;
      case 'f':
        select_output_format(optarg);
        break;
      case 'g':
        opts.external_only = true;
        break;
      case 'h':
      case 'H':
        usage(stdout, 0);
      case 'l':
        opts.line_numbers = true;
        break;
      case 'n':
      case 'v':
        opts.sort = sort_mode::numeric;
        break;
      case 'p':
        opts.sort = sort_mode::none;
        break;
      case OPTION_SIZE_SORT:
        opts.sort = sort_mode::size;
        break;
      case 'P':
        opts.format = &output_formats[2];
        break;
      case 'r':
        opts.reverse = true;
        break;
      case 's':
        opts.print_armap = true;
        break;
      case 'S':
        opts.print_size = true;
        break;
      case 't':
        switch (optarg[0]) {
          case 'd':
          case 'o':
          case 'x':
            opts.radix_letter = optarg[0];
            break;
          default:
            tool_fatal("%s: invalid radix", optarg);
        }
        break;
      case 'u':
        opts.undefined_only = true;
        break;
      case OPTION_DEFINED_ONLY:
        opts.defined_only = true;
        break;
      case 'V':
        print_tool_version("nm");
      case 'X':
        if (std::strcmp(optarg, "32_64") != 0) tool_fatal("Only -X 32_64 is supported");
        break;
      case OPTION_TARGET:
        opts.target = optarg;
        break;
      case OPTION_PLUGIN:
        vof_plugin_choose(optarg);
        break;
      case OPTION_SPECIAL_SYMS:
        opts.special_symbols = true;
        break;
      case OPTION_STATS:
        opts.stats = true;
        break;
      case OPTION_SYNTHETIC:
        opts.synthetic = true;
        break;
      default:
        usage(stderr, 1);
    }
  }

  if (opts.sort == sort_mode::size && opts.undefined_only) {
    tool_error("Using the --size-sort and --undefined-only options together");
    tool_error("will produce no output, since undefined symbols have no size.");
    return 0;
  }

  const char *open_target = opts.target != nullptr ? opts.target : default_open_target();
  int failures = 0;
  if (optind == argc) {
    failures = list_file_operand("a.out", open_target) ? 0 : 1;
  } else {
    if (argc - optind > 1) opts.file_headings = true;
    for (int i = optind; i < argc; ++i)
      if (!list_file_operand(argv[i], open_target)) ++failures;
  }

  if (opts.stats) {
    long used =
        static_cast<long>(static_cast<char *>(sbrk(0)) - static_cast<char *>(initial_break));
    tool_error("data size %ld", used);
  }
  // The status counts failed operands, but stops at 255 so that a multiple
  // of 256 failures never reads as success.
  return std::min(failures, 255);
}

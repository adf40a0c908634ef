// The linker's message formatter: its % directives, the four entry points
// that choose a stream and the internal-error stops.
// A message is built whole in a string and written with one call.
#include "ld/messages.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "ld/lang/statement_records.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expression_tree.h"
#include "ld/script/lexer.h"
#include "libmoru/demangle.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/owned_state_make.h"
#include "libmoru/strutil.h"
#include "vof/vof.h"

namespace {

// Lowercase digits with no 0x and no padding, so 0x1F gives "1f"; a caller that wants the prefix
// writes it first. A 64-bit value needs at most 16 digits, well inside the buffer.
void append_hex(std::string &out, vof_vma value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  out += text;
}

// A null file stands for something the linker made itself and prints as the program name and
// "generated". An archive member prints as "libx.a(y.o)", any other file by its name alone.
void append_file(std::string &out, vof *file) {
  if (file == nullptr) {
    out += program_name;
    out += " generated";
  } else if (file->containing_archive != nullptr) {
    out += vof_file_name(file->containing_archive);
    out += '(';
    out += vof_file_name(file);
    out += ')';
  } else {
    out += vof_file_name(file);
  }
}

// A member of an ELF section group gets its group's name in brackets, as in ".text.f[f]"; the
// group section itself does not. A null section adds nothing, so a location without one reads
// "(+0x10)".
void append_section(std::string &out, vof_section *section) {
  if (section == nullptr) return;
  out += section->name;
  vof *owner = section->owner;
  if (owner == nullptr || vof_flavour_of(owner) != FLAVOUR_ELF) return;
  if (vof_is_group_section(owner, section)) return;
  const char *group = vof_group_name(owner, section);
  if (group != nullptr) {
    out += '[';
    out += group;
    out += ']';
  }
}

void append_symbol(std::string &out, const char *name) {
  if (name == nullptr || *name == '\0') {
    out += "no symbol";
    return;
  }
  // A null result from the demangler falls through to the raw name, so a symbol that is not
  // mangled still prints.
  if (the_link().demangling) {
    vof_heap_text plain(vof_demangle_symbol(the_link().link_info.output_file, name,
                                            DEMANGLE_PARAMS | DEMANGLE_ANSI));
    if (plain != nullptr) {
      out += plain.get();
      return;
    }
  }
  out += name;
}

// The input's symbols for line lookups; stops the link when they cannot be
// read.
}  // namespace

// The table is read once per file id and kept in the link's message state, so repeated locations
// in one input cost one read. The result ends with a null entry and is never a null pointer, even
// for a file without symbols.
asymbol **input_symbols(vof *file) {
  auto &cache = the_link().messages->input_symbols;
  auto found = cache.find(file->id);
  if (found != cache.end()) return found->second.data();
  std::vector<asymbol *> symbols;
  if ((vof_file_flags(file) & HAS_SYMS) != 0) {
    // The size is in bytes and bounds the entry count: 80 bytes with 8-byte pointers gives 10
    // entries, plus one for the terminator. The %F in the report ends the link, so a negative size
    // never reaches the cast.
    int64_t size = vof_symtab_size(file);
    if (size < 0) ld_report("%B%F: could not read symbols: %E\n", file);
    symbols.resize(static_cast<size_t>(size) / sizeof(asymbol *) + 1);
    int64_t count = vof_read_symtab(file, symbols.data());
    if (count < 0) ld_report("%B%F: could not read symbols: %E\n", file);
    // The reader may return fewer entries than the bound allowed; the table is cut to the real
    // count, plus the slot that the null below fills.
    symbols.resize(static_cast<size_t>(count) + 1);
  } else {
    symbols.resize(1);
  }
  symbols.back() = nullptr;
  return cache.emplace(file->id, std::move(symbols)).first->second.data();
}

namespace {

void append_offset_in_section(std::string &out, vof_section *section, vof_vma offset) {
  out += '(';
  append_section(out, section);
  out += "+0x";
  append_hex(out, offset);
  out += ')';
}

// %C, %D, %G and %H.
void append_location(std::string &out, char directive, vof *file, vof_section *section,
                     vof_vma offset) {
  link_run &link = the_link();
  // Without a file there is no line table to ask. Clearing the memo makes the next %C or %H name
  // its function again, since this message came between.
  if (file == nullptr) {
    append_file(out, nullptr);
    out += ':';
    append_offset_in_section(out, section, offset);
    link.messages->memo.set = false;
    return;
  }
  asymbol **symbols = input_symbols(file);
  const char *source = nullptr;
  const char *function = nullptr;
  unsigned line = 0;
  unsigned discriminator = 0;
  // A null section skips the lookup and takes the same file and offset form as a failed one.
  bool found = section != nullptr && vof_nearest_line(file, symbols, section, offset, &source,
                                                      &function, &line, &discriminator);
  if (!found) {
    append_file(out, file);
    out += ':';
    append_offset_in_section(out, section, offset);
    link.messages->memo.set = false;
    return;
  }
  bool keep_memo = false;
  if (function != nullptr && (directive == 'C' || directive == 'H')) {
    // The "In function" header is printed once for a run of messages about one function: the first
    // %C gives "a.o: In function `f':" and then "a.c:12", the next only "a.c:15". A lookup without
    // a source name still matches on file and function, but a memo stored without one never
    // matches, so its header is repeated.
    bool same =
        link.messages->memo.set && link.messages->memo.file == file &&
        link.messages->memo.has_source &&
        (source == nullptr || file_name_compare(link.messages->memo.source.c_str(), source) == 0) &&
        link.messages->memo.function == function;
    if (!same) {
      append_file(out, file);
      out += ": In function `";
      append_symbol(out, function);
      out += "':\n";
      link.messages->memo.set = true;
      link.messages->memo.file = file;
      link.messages->memo.has_source = source != nullptr;
      link.messages->memo.source = source != nullptr ? source : "";
      link.messages->memo.function = function;
    }
    // Both a new header and a repeated one keep the memo alive; every other way through this
    // function clears it.
    keep_memo = true;
  } else {
    append_file(out, file);
    out += ':';
  }
  if (source != nullptr) {
    out += source;
    out += ':';
    if (directive == 'G' && function != nullptr) {
      append_symbol(out, function);
    } else if (line == 0) {
      append_offset_in_section(out, section, offset);
    } else if (directive == 'H') {
      out += std::to_string(line);
      out += ':';
      append_offset_in_section(out, section, offset);
    } else {
      out += std::to_string(line);
    }
  } else if (directive == 'G' && function != nullptr) {
    append_symbol(out, function);
  } else {
    append_offset_in_section(out, section, offset);
  }
  if (!keep_memo) link.messages->memo.set = false;
}

// An archive member prints as "(libx.a)y.o". Other inputs print the local name, followed by the
// statement's file name in parentheses only when the two differ.
void append_input(std::string &out, const input_statement *input) {
  vof *file = input->the_file;
  bool member = file != nullptr && file->containing_archive != nullptr;
  if (member) {
    out += '(';
    out += vof_file_name(file->containing_archive);
    out += ')';
  }
  const char *local = input->local_name != nullptr ? input->local_name : "";
  out += local;
  const char *name = input->filename != nullptr ? input->filename : "";
  if (!member && file_name_compare(local, name) != 0) {
    out += " (";
    out += name;
    out += ')';
  }
}

// A null node means the place the lexer has reached now. Without a file name nothing is added, not
// even the line number.
void append_script_position(std::string &out, const expression_tree *node) {
  const char *name = nullptr;
  unsigned line = 0;
  if (node != nullptr) {
    name = node->file;
    line = node->line;
  } else {
    name = lex_current_file_name();
    line = the_link().lexer->script_line_number;
  }
  if (name == nullptr) return;
  out += name;
  out += ':';
  out += std::to_string(line);
}

// Carries %F out of the formatter, so that the caller can write the whole message before it ends
// the link.
struct format_result {
  bool fatal = false;
};

// Appends FORMAT to OUT; sets the fate flags in RESULT.
void format_into(std::string &out, const char *format, va_list args, format_result &result) {
  char buffer[64];
  for (const char *p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      const char *next = std::strchr(p, '%');
      size_t run = next != nullptr ? static_cast<size_t>(next - p) : std::strlen(p);
      out.append(p, run);
      // The loop's own ++p takes the last step: for "ab%s" the run is 2, p moves to 'b', and the
      // next round starts at '%'. The run is at least 1 here, so p never moves back.
      p += run - 1;
      continue;
    }
    char directive = *++p;
    switch (directive) {
      // A lone '%' at the end prints as itself. Returning here keeps the loop from stepping past
      // the terminator.
      case '\0':
        out += '%';
        return;
      case '%':
        out += '%';
        break;
      case 'A':
        append_section(out, va_arg(args, vof_section *));
        break;
      case 'B':
        append_file(out, va_arg(args, vof *));
        break;
      case 'C':
      case 'D':
      case 'G':
      case 'H': {
        // Each argument is taken in its own statement because the order in which a call evaluates
        // its arguments is unspecified, and va_arg must follow the caller's order.
        vof *file = va_arg(args, vof *);
        vof_section *section = va_arg(args, vof_section *);
        vof_vma offset = va_arg(args, vof_vma);
        append_location(out, directive, file, section, offset);
        break;
      }
      case 'E':
        out += vof_error_text(vof_last_error());
        break;
      // Only sets the flag, so %F may stand anywhere in the format, even first, and the text after
      // it is still written.
      case 'F':
        result.fatal = true;
        break;
      case 'I':
        append_input(out, va_arg(args, const input_statement *));
        break;
      case 'P':
        out += program_name;
        break;
      // Prints as "sym+0x10 (type NAME)". The symbol and the relocation type may be missing, but
      // the entry itself must not be null.
      case 'R': {
        const vof_reloc_entry *reloc = va_arg(args, const vof_reloc_entry *);
        const char *name = reloc->symbol_ref != nullptr && *reloc->symbol_ref != nullptr
                               ? (*reloc->symbol_ref)->name
                               : "*unknown*";
        out += name;
        out += "+0x";
        append_hex(out, reloc->addend);
        out += " (type ";
        out += reloc->howto != nullptr && reloc->howto->name != nullptr ? reloc->howto->name
                                                                        : "*unknown*";
        out += ')';
        break;
      }
      case 'S':
        append_script_position(out, va_arg(args, const expression_tree *));
        break;
      case 'T':
        append_symbol(out, va_arg(args, const char *));
        break;
      case 'V':
        std::snprintf(buffer, sizeof buffer, "%016llx",
                      static_cast<unsigned long long>(va_arg(args, vof_vma)));
        out += buffer;
        break;
      // Padding goes before the 0x, to a width of 10 in all: 0x1000 has 4 digits, so 4 spaces come
      // first. Values of more than 8 digits are printed in full.
      case 'W': {
        std::snprintf(buffer, sizeof buffer, "%llx",
                      static_cast<unsigned long long>(va_arg(args, vof_vma)));
        size_t digits = std::strlen(buffer);
        if (digits < 8) out.append(8 - digits, ' ');
        out += "0x";
        out += buffer;
        break;
      }
      // Takes effect at once, while the text is still being built, and lets the link go on.
      case 'X':
        the_link().config.make_executable = false;
        break;
      case 'd':
        out += std::to_string(va_arg(args, int));
        break;
      case 'u':
        out += std::to_string(va_arg(args, unsigned));
        break;
      // Only %ld and %lu are known. Any other letter after the l stays in place and prints as
      // ordinary text, and no argument is taken.
      case 'l':
        if (p[1] == 'd') {
          out += std::to_string(va_arg(args, long));
          ++p;
        } else if (p[1] == 'u') {
          out += std::to_string(va_arg(args, unsigned long));
          ++p;
        } else {
          out += "%l";
        }
        break;
      case 'p':
        std::snprintf(buffer, sizeof buffer, "%p", va_arg(args, void *));
        out += buffer;
        break;
      case 's': {
        const char *text = va_arg(args, const char *);
        out += text != nullptr ? text : "(null)";
        break;
      }
      case 'v':
        append_hex(out, va_arg(args, vof_vma));
        break;
      // An unknown directive is printed as written and takes no argument, so any argument passed
      // for it would be read by the next directive. Widths and flags such as %5d end up here too.
      default:
        out += '%';
        out += directive;
        break;
    }
  }
}

}  // namespace

// %F is ignored here and the caller gets its string back, but %X still marks the output as not to
// be made.
std::string ld_sprint(const char *format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  format_result ignored;
  format_into(out, format, args, ignored);
  va_end(args);
  return out;
}

void ld_vformat(FILE *stream, const char *format, va_list args, bool warning) {
  std::string out;
  format_result result;
  va_list copy;
  // Formatting consumes a copy, so the caller's list is left as it was and the caller still ends
  // it itself.
  va_copy(copy, args);
  format_into(out, format, copy, result);
  va_end(copy);
  if (stream != nullptr && !out.empty()) std::fwrite(out.data(), 1, out.size(), stream);
  // Under --fatal-warnings any text sent through ld_report counts as a failure, whatever its
  // directives; ld_info, ld_fprint and the map functions pass false and do not count.
  if (warning && the_link().config.fatal_warnings) the_link().config.make_executable = false;
  if (result.fatal) exit_with_cleanup(1);
}

void ld_report(const char *format, ...) {
  // Pending standard output goes first, so that the two streams keep their order when they share a
  // terminal or a file.
  std::fflush(stdout);
  va_list args;
  va_start(args, format);
  ld_vformat(stderr, format, args, true);
  va_end(args);
  std::fflush(stderr);
}

void ld_info(const char *format, ...) {
  va_list args;
  va_start(args, format);
  ld_vformat(stdout, format, args, false);
  va_end(args);
}

void ld_fprint(FILE *stream, const char *format, ...) {
  va_list args;
  va_start(args, format);
  ld_vformat(stream, format, args, false);
  va_end(args);
}

void ld_map_info(const char *format, ...) {
  va_list args;
  va_start(args, format);
  // The format "%!" is a request, not text: its library, file and symbol are stored as an
  // as-needed note, whether or not a map file is open. Any other format is skipped whole without a
  // map file, so its directives have no effect then.
  if (std::strcmp(format, "%!") == 0) {
    const char *library = va_arg(args, const char *);
    vof *file = va_arg(args, vof *);
    const char *symbol = va_arg(args, const char *);
    the_link().messages->as_needed_notes.push_back(
        {library != nullptr ? library : "", file, symbol != nullptr ? symbol : ""});
  } else if (the_link().config.map_file != nullptr) {
    ld_vformat(the_link().config.map_file, format, args, false);
  }
  va_end(args);
}

void map_print_space() {
  if (the_link().config.map_file != nullptr) std::fputc(' ', the_link().config.map_file);
}

void map_print_newline() {
  if (the_link().config.map_file != nullptr) std::fputc('\n', the_link().config.map_file);
}

void ld_assert_failed(const char *file, int line) {
  ld_report("%F%P: internal error %s %d\n", file, line);
  exit_with_cleanup(1);
}

void ld_internal_error(const char *file, int line, const char *function) {
  // This first line carries no %F, since that would end the process before the request to report
  // the bug is written.
  if (function != nullptr)
    ld_report("%P: internal error: aborting at %s:%d in %s\n", file, line, function);
  else
    ld_report("%P: internal error: aborting at %s:%d\n", file, line);
  ld_report("%P%F: please report this bug\n");
  exit_with_cleanup(1);
}

// These match the extern template declarations in ld/link_run.h. They belong here, where
// message_state is a complete type that can be constructed and deleted.
template struct state_deleter<message_state>;
template owned_state<message_state> make_state<message_state>();

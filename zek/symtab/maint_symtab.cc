// Symbol-table maintenance commands: dumps of full and minimal
// symbols, of objfiles, symbol tables and line tables, the consistency
// checks, forced expansion, and the "symtab-create" debug setting.
#include "zek/symtab/maint_symtab.h"

#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/print_utils.h"
#include "zek/lang/lookup_name.h"

extern "C" {
// Prints what the symbol readers have built for the object files of the current program space.
// Commands are registered at the end of the file, and their handlers walk objfiles, then
// compunits, then the file tables of each. Two of them take options and an output file through
// parse_maint_dump_options; most others take a regexp. That pattern sits in state shared by
// re_comp and re_exec, so it must be compiled before names are matched and not replaced during the
// walk. Two statistics reports can also be called from outside.
char *re_comp(const char *);
int re_exec(const char *);
}

namespace {

const char zek_source_file[] = "zek/symmisc";

}  // namespace

// Options come first, then at most one OUTFILE. What is stored in OPTS points into the words of
// ARGV, so the caller must keep ARGV alive while it uses OPTS. With SYMBOLS false, -pc and -source
// are rejected as unknown options.
void parse_maint_dump_options(const char *args, bool symbols, maint_dump_options *opts,
                              zek_argv &argv) {
  dont_repeat_command();
  argv.reparse(args);
  char **words = argv.get();
  int i = 0;
  // WORDS may be null, so it is tested both here and before the OUTFILE is looked for.
  for (; words && words[i]; ++i) {
    const char *w = words[i];
    if (std::strcmp(w, "-pc") == 0 && symbols) {
      if (!words[i + 1]) raise_error("Missing pc value");
      // Stepping over the value here means it is never examined as an option: after -source, a
      // word such as "-x.c" is taken as the file name.
      opts->pc = words[++i];
    } else if (std::strcmp(w, "-source") == 0 && symbols) {
      if (!words[i + 1]) raise_error("Missing source file");
      opts->source = words[++i];
    } else if (std::strcmp(w, "-objfile") == 0) {
      if (!words[i + 1]) raise_error("Missing objfile name");
      opts->objfile = words[++i];
    } else if (std::strcmp(w, "--") == 0) {
      // Everything after "--" is an operand, which allows an OUTFILE that starts with a dash.
      ++i;
      break;
    } else if (w[0] == '-') {
      raise_error("Unknown option: %s", w);
    } else {
      break;
    }
  }
  // Checked after the loop, so the order in which the two were given makes no difference.
  if (opts->pc && opts->source) raise_error("Must specify at most one of -pc and -source");
  opts->out = zek_stdout;
  if (words && words[i]) {
    if (words[i + 1]) raise_error("Junk at end of command");
    std::string path = zek_tilde_expand(words[i]);
    // OPTS owns the file and its OUT member only borrows it, so output must end before OPTS is
    // destroyed.
    opts->file = std::make_unique<stdio_file>();
    // Mode "w" empties an existing file. Opening comes after all the option checks, so a malformed
    // command line leaves the file as it was.
    if (!opts->file->open_path(path.c_str(), "w")) raise_errno_error(path.c_str());
    opts->out = opts->file.get();
  }
}

// A null filter passes every objfile.
bool maint_objfile_passes(objfile *of, const char *filter) {
  return !filter || file_name_ends_with_path(objfile_name(of), filter);
}

// False means there is nothing to filter by, and callers then never call maint_regexp_matches. A
// null pattern must stop here, because re_comp would take it as a request to keep the previous
// one. For a real pattern, re_comp returns null on success and a message on failure.
bool maint_compile_regexp(const char *regexp) {
  if (!regexp || !*regexp) return false;
  if (const char *message = re_comp(regexp)) raise_error("%s", message);
  return true;
}

// Tests against the pattern compiled last, so it is meaningful only after maint_compile_regexp has
// returned true. The pattern may match anywhere in TEXT unless it is anchored.
bool maint_regexp_matches(const char *text) { return re_exec(text) != 0; }

namespace {

// Section names have no length bound, so the suffix is not a print cell.
std::string section_suffix(const symbol *sym) {
  // A negative index, a symbol without an owner or an index past the owner's sections gives no
  // suffix at all, which keeps the array access below in range.
  if (sym->section_index < 0 || !sym->owner ||
      size_t(sym->section_index) >= sym->owner->sections.size())
    return "";
  return std::string(" section ") + sym->owner->sections[sym->section_index].name;
}

// The domain is looked at first: labels and tags have their own layout and return early. What
// remains is printed as a declaration followed by where the value lives, which the address class
// decides.
void print_symbol(symbol *sym, int depth, ui_file *out) {
  check_quit();
  spaces_paged(depth, out);
  // Handled before the type is read, as a label is described by its address alone.
  if (sym->domain == LABEL_DOMAIN) {
    printf_paged(out, "label %s at %s%s\n", symbol_source_name(sym),
                 address_string(sym->value.address), section_suffix(sym).c_str());
    return;
  }
  type *t = sym->sym_type;
  if (sym->domain == STRUCT_DOMAIN) {
    // When the type carries no name, the heading comes from the symbol instead, as in "struct foo
    // = ". A type code other than enum or struct is headed "union".
    if (t && !TYPE_NAME(t))
      printf_paged(out, "%s %s = ",
                   TYPE_CODE(t) == TYPE_CODE_ENUM     ? "enum"
                   : TYPE_CODE(t) == TYPE_CODE_STRUCT ? "struct"
                                                      : "union",
                   sym->linkage_name);
    if (t) print_type_current_language_with(t, "", out, 1, depth, &type_print_raw_options);
    printf_paged(out, ";\n");
    return;
  }
  // This prefix is all a typedef gets besides its declaration, which is why the LOC_TYPEDEF case
  // below prints nothing.
  if (sym->aclass() == LOC_TYPEDEF) printf_paged(out, "typedef ");
  if (t) {
    print_type_current_language(t, symbol_source_name(sym), out,
                                TYPE_CODE(t) == TYPE_CODE_ENUM ? 0 : 1);
    printf_paged(out, "; ");
  } else {
    printf_paged(out, "%s ", symbol_source_name(sym));
  }
  switch (sym->aclass()) {
    case LOC_CONST:
      // The value is shown signed and as 64 bits of hex: -1 gives "const -1 (0xffffffffffffffff)".
      printf_paged(out, "const %s (%s)", signed_decimal_string(sym->value.ivalue),
                   prefixed_hex_string(uint64_t(sym->value.ivalue)));
      break;
    case LOC_CONST_BYTES: {
      // The bytes carry no length of their own, so the type supplies it. Without a type, the
      // length is 0 and no byte is read.
      int length = t ? int(TYPE_LENGTH(t)) : 0;
      printf_paged(out, "const %d hex bytes:", length);
      for (int i = 0; i < length; ++i) printf_paged(out, " %02x", unsigned(sym->value.bytes[i]));
      break;
    }
    case LOC_STATIC:
      printf_paged(out, "static at %s%s", address_string(sym->value.address),
                   section_suffix(sym).c_str());
      break;
    case LOC_REGISTER:
      // Both formats take exactly one string, so the choice between them cannot upset the
      // arguments.
      printf_paged(out, sym->is_argument ? "parameter register %s" : "register %s",
                   signed_decimal_string(sym->value.ivalue));
      break;
    case LOC_ARG:
      printf_paged(out, "arg at offset %s", prefixed_hex_string(uint64_t(sym->value.ivalue)));
      break;
    case LOC_REF_ARG:
      printf_paged(out, "reference arg at %s", prefixed_hex_string(uint64_t(sym->value.ivalue)));
      break;
    case LOC_REGPARM_ADDR:
      printf_paged(out, "address parameter register %s", signed_decimal_string(sym->value.ivalue));
      break;
    case LOC_LOCAL:
      // Offsets are converted to unsigned before printing, so a negative one appears in two's
      // complement: -16 reads 0xfffffffffffffff0.
      printf_paged(out, "local at offset %s", prefixed_hex_string(uint64_t(sym->value.ivalue)));
      break;
    case LOC_TYPEDEF:
      break;
    case LOC_LABEL:
      printf_paged(out, "label at %s%s", address_string(sym->value.address),
                   section_suffix(sym).c_str());
      break;
    case LOC_BLOCK:
      // The value is a block, so the line gives its host address, to be matched with the "object
      // at" part of the block headings, and the code range it covers.
      printf_paged(out, "block object %s, %s..%s%s", host_pointer_string(sym->value.blk),
                   address_string(sym->value.blk->start), address_string(sym->value.blk->end),
                   section_suffix(sym).c_str());
      break;
    case LOC_UNRESOLVED:
      printf_paged(out, "unresolved");
      break;
    case LOC_OPTIMIZED_OUT:
      printf_paged(out, "optimized out");
      break;
    case LOC_COMPUTED:
      printf_paged(out, "computed at runtime");
      break;
    default:
      // A class not listed above is shown as its number in hex, and the dump goes on.
      printf_paged(out, "botched symbol class %x", unsigned(sym->aclass()));
      break;
  }
  printf_paged(out, "\n");
}

// Counts the steps to the outermost block, which itself has depth 0. B must not be null.
int block_depth(const block *b) {
  int depth = 0;
  for (b = b->superblock; b; b = b->superblock) ++depth;
  return depth;
}

void dump_file_table(objfile *of, symtab *st, ui_file *out) {
  // The dump reads in the file's own language; the user's comes back after.
  scope_exit restore_language(
      [saved = current_language()->la_language] { select_language(saved); });
  // A table whose language is unknown or auto is printed in whatever language is already current.
  if (st->lang != language_unknown && st->lang != language_auto) select_language(st->lang);
  compunit_symtab *cust = st->compunit;
  printf_paged(out, "\nSymtab for file %s\n", symtab_display_file_name(st));
  if (cust->dirname) printf_paged(out, "Compilation directory is %s\n", cust->dirname);
  printf_paged(out, "Read from object file %s (%s)\n", objfile_name(of), host_pointer_string(of));
  printf_paged(out, "Language: %s\n", language_name_of(st->lang));
  if (st->lines) {
    printf_paged(out, "\nLine table:\n\n");
    // The entries are printed in stored order, with no sorting or merging.
    for (int i = 0; i < st->lines->nitems; ++i)
      printf_paged(out, " line %d at %s\n", st->lines->item[i].line,
                   address_string(st->lines->item[i].pc));
  }
  // All files of a compunit share one blockvector. Only the primary file prints it; the others
  // name that file and stop, so the blocks are not repeated.
  if (st != compunit_primary_filetab(cust)) {
    printf_paged(out, "\nBlockvector same as owning compunit: %s\n\n",
                 symtab_display_file_name(compunit_primary_filetab(cust)));
    return;
  }
  printf_paged(out, "\nBlockvector:\n\n");
  const blockvector *bv = cust->bv;
  // A compunit without a blockvector makes the loop end at once.
  for (int i = 0; bv && i < bv->nblocks; ++i) {
    const block *b = bv->blocks[i];
    // Two columns per nesting level, and symbols get one more than their block: a block at depth 2
    // is indented by 4, its symbols by 5.
    int depth = block_depth(b) * 2;
    spaces_paged(depth, out);
    printf_paged(out, "block #%03d, object at %s", i, host_pointer_string(b));
    if (b->superblock) printf_paged(out, " under %s", host_pointer_string(b->superblock));
    printf_paged(out, ", %d syms/buckets in %s..%s",
                 b->multidict ? multidict_size(b->multidict) : 0, address_string(b->start),
                 address_string(b->end));
    if (b->function) {
      printf_paged(out, ", function %s", b->function->linkage_name);
      // The source name is added only when it differs from the linkage name. The null tests must
      // come before strcmp.
      if (b->function->source_name && b->function->linkage_name &&
          std::strcmp(b->function->source_name, b->function->linkage_name) != 0)
        printf_paged(out, ", %s", b->function->source_name);
    }
    printf_paged(out, "\n");
    for (symbol *sym : block_symbols(b)) {
      // A failure in one symbol is reported and the loop moves on, so the rest of the block is
      // still dumped.
      try {
        print_symbol(sym, depth + 1, out);
      } catch (const zek_exception &ex) {
        // Flushed first so that pending output appears ahead of the error text, which goes to
        // another stream.
        flush_stream(zek_stdout);
        printf_unpaged(zek_stderr, "Error printing symbol:\n");
        report_exception(zek_stderr, ex);
      }
    }
  }
  printf_paged(out, "\n");
}

void maint_print_symbols_handler(const char *args, int) {
  maint_dump_options opts;
  zek_argv argv;
  parse_maint_dump_options(args, true, &opts, argv);
  // An address picks out a single table, so the walk below is skipped and -objfile is not
  // consulted. The objfile passed on is the owner recorded in the compunit.
  if (opts.pc) {
    uint64_t pc = parse_eval_to_address(opts.pc);
    symtab *st = source_file_at_pc(pc);
    if (!st) raise_error("No symtab for address: %s", opts.pc);
    dump_file_table(st->compunit->objfile_owner, st, opts.out);
    return;
  }
  bool found = false;
  for (objfile *of : current_program_space()->objfiles) {
    if (!maint_objfile_passes(of, opts.objfile)) continue;
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      for (symtab *st = cust->filetabs; st; st = st->next) {
        check_quit();
        // The name tested is the display name, the same one that the dump prints in its heading.
        if (opts.source && !file_name_ends_with_path(symtab_display_file_name(st), opts.source))
          continue;
        found = true;
        dump_file_table(of, st, opts.out);
      }
  }
  // Only -source can fail in this way. An -objfile filter that matches nothing ends without output
  // or error.
  if (opts.source && !found) raise_error("No symtab for source file: %s", opts.source);
}

void maint_print_msymbols_handler(const char *args, int) {
  maint_dump_options opts;
  zek_argv argv;
  parse_maint_dump_options(args, false, &opts, argv);
  // Indexed by the symbol's type, so the order of the letters must follow the values of that enum:
  // type 1 prints T.
  static const char letters[] = "uTii?DBAStdb";
  for (objfile *of : current_program_space()->objfiles) {
    if (!maint_objfile_passes(of, opts.objfile)) continue;
    ui_file *out = opts.out;
    printf_paged(out, "\nObject file %s:\n\n", objfile_name(of));
    std::vector<minimal_symbol> &msyms = of->shared_data->msymbols;
    if (msyms.empty()) {
      printf_paged(out, "No minimal symbols found.\n");
      continue;
    }
    int index = 0;
    for (minimal_symbol &m : msyms) {
      check_quit();
      // The array holds 12 letters and a closing null, hence the minus one: types 0 to 11 are
      // looked up, and anything larger prints a question mark.
      char letter = unsigned(m.type) < sizeof letters - 1 ? letters[m.type] : '?';
      // Negative indexes are stopped here, because the cast to size_t in the test below would turn
      // them into huge values.
      zek_assert_as(m.section_index >= 0, "Section index is uninitialized");
      printf_paged(out, "[%2d] %c %s %s", index, letter,
                   address_string(get_msymbol_address(of, &m)), m.linkage_name);
      // A section is named only if the index is in range and the entry has a the_vof_section.
      // Otherwise the bare index is printed as spurious.
      if (size_t(m.section_index) < of->sections.size() &&
          of->sections[m.section_index].the_vof_section)
        printf_paged(out, " section %s", of->sections[m.section_index].name);
      else
        printf_paged(out, " spurious section %ld", long(m.section_index));
      if (const char *demangled = msymbol_demangled_name(&m)) printf_paged(out, "  %s", demangled);
      if (m.filename && *m.filename) printf_paged(out, "  %s", m.filename);
      printf_paged(out, "\n");
      ++index;
    }
    if (index != int(msyms.size()))
      report_warning("internal error:  minimal symbol count %d != %d", int(msyms.size()), index);
    printf_paged(out, "\n");
  }
}

void maint_print_objfiles_handler(const char *regexp, int) {
  dont_repeat_command();
  // The whole argument is the pattern here, spaces included, as no word splitting takes place.
  bool filtered = maint_compile_regexp(regexp);
  for (objfile *of : current_program_space()->objfiles) {
    check_quit();
    if (filtered && !maint_regexp_matches(objfile_name(of))) continue;
    stdout_printf_paged("\nObject file %s:  ", objfile_name(of));
    stdout_printf_paged("Objfile at %s, vof at %s, %d minsyms\n\n", host_pointer_string(of),
                        host_pointer_string(of->ovof), int(of->shared_data->msymbols.size()));
    // The reader prints its own state between the objfile heading and the list of symbol tables.
    of->debug_reader()->dump(of);
    if (of->compunits) {
      stdout_printf_paged("Symtabs:\n");
      for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
        for (symtab *st = cust->filetabs; st; st = st->next) {
          stdout_printf_paged("%s at %s, ", symtab_display_file_name(st), host_pointer_string(st));
          // The compunit was reached through this objfile's list, so a different recorded owner
          // means that the two disagree.
          if (cust->objfile_owner != of) stdout_printf_paged("NOT ON CHAIN!  ");
          mark_wrap_point("");
        }
      stdout_printf_paged("\n\n");
    }
  }
}

void maint_info_symtabs_handler(const char *regexp, int) {
  dont_repeat_command();
  bool filtered = maint_compile_regexp(regexp);
  for (objfile *of : current_program_space()->objfiles) {
    // Headings are held back until the first table that matches, so an objfile or compunit without
    // a match prints nothing. Two matching tables in one compunit share its heading.
    bool printed_objfile = false;
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
      bool printed_compunit = false;
      for (symtab *st = cust->filetabs; st; st = st->next) {
        check_quit();
        if (filtered && !maint_regexp_matches(symtab_display_file_name(st))) continue;
        if (!printed_objfile) {
          stdout_printf_paged("{ objfile %s ", objfile_name(of));
          mark_wrap_point("  ");
          stdout_printf_paged("((struct objfile *) %s)\n", host_pointer_string(of));
          printed_objfile = true;
        }
        if (!printed_compunit) {
          stdout_printf_paged("  { ((struct compunit_symtab *) %s)\n", host_pointer_string(cust));
          stdout_printf_paged("    debugformat %s\n", cust->debugformat);
          stdout_printf_paged("    producer %s\n", cust->producer ? cust->producer : "(null)");
          stdout_printf_paged("    dirname %s\n", cust->dirname ? cust->dirname : "(null)");
          stdout_printf_paged("    blockvector ((struct blockvector *) %s)\n",
                              host_pointer_string(cust->bv));
          printed_compunit = true;
        }
        stdout_printf_paged("\t{ symtab %s ", symtab_display_file_name(st));
        mark_wrap_point("    ");
        stdout_printf_paged("((struct symtab *) %s)\n", host_pointer_string(st));
        stdout_printf_paged("\t  fullname %s\n", st->fullname ? st->fullname : "(null)");
        stdout_printf_paged("\t  linetable ((struct linetable *) %s)\n",
                            host_pointer_string(st->lines));
        stdout_printf_paged("\t}\n");
      }
      // A closing brace is printed only if the opening one was, which keeps the braces balanced
      // under any filter.
      if (printed_compunit) stdout_printf_paged("  }\n");
    }
    if (printed_objfile) stdout_printf_paged("}\n");
  }
}

void maint_info_line_table_handler(const char *regexp, int) {
  dont_repeat_command();
  bool filtered = maint_compile_regexp(regexp);
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      for (symtab *st = cust->filetabs; st; st = st->next) {
        check_quit();
        if (filtered && !maint_regexp_matches(symtab_display_file_name(st))) continue;
        stdout_printf_paged("objfile: %s ((struct objfile *) %s)\n", objfile_name(of),
                            host_pointer_string(of));
        stdout_printf_paged("compunit_symtab: ((struct compunit_symtab *) %s)\n",
                            host_pointer_string(cust));
        stdout_printf_paged("symtab: %s ((struct symtab *) %s)\n", symtab_full_path(st),
                            host_pointer_string(st));
        stdout_printf_paged("linetable: ((struct linetable *) %s):\n",
                            host_pointer_string(st->lines));
        // A missing table and an empty one are told apart, and the column headings appear only
        // when there are rows to follow.
        if (!st->lines) {
          stdout_printf_paged("No line table.\n");
        } else if (st->lines->nitems <= 0) {
          stdout_printf_paged("Line table has no lines.\n");
        } else {
          stdout_printf_paged("%-6s %6s %s\n", "INDEX", "LINE", "ADDRESS");
          for (int i = 0; i < st->lines->nitems; ++i)
            stdout_printf_paged("%-6d %6d %s\n", i, st->lines->item[i].line,
                                padded_address_string(st->lines->item[i].pc));
        }
        stdout_printf_paged("\n");
      }
}

// Takes no notice of its argument. No output means that every compunit visited has a blockvector.
void maint_check_symtabs_handler(const char *, int) {
  for (objfile *of : current_program_space()->objfiles) {
    bool printed = false;
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
      check_quit();
      if (cust->bv) continue;
      if (!printed) {
        stdout_printf_paged("{ objfile %s ", objfile_name(of));
        mark_wrap_point("  ");
        stdout_printf_paged("((struct objfile *) %s)\n", host_pointer_string(of));
        printed = true;
      }
      symtab *primary = compunit_primary_filetab(cust);
      // A compunit may have no primary file, in which case the name is left blank.
      stdout_printf_paged("  { symtab %s\n", primary ? symtab_display_file_name(primary) : "");
      stdout_printf_paged("    NULL blockvector\n");
      stdout_printf_paged("  }\n");
    }
    if (printed) stdout_printf_paged("}\n");
  }
}

void maint_expand_symtabs_handler(const char *args, int) {
  dont_repeat_command();
  // The words belong to ARGV and the regexp points at one of them. Unlike the listing commands,
  // this one splits its argument, so a second word is an error.
  zek_argv argv(args);
  char **words = argv.get();
  const char *regexp = nullptr;
  if (words && words[0]) {
    if (words[1]) raise_error("Extra arguments after regexp.");
    regexp = words[0];
  }
  bool filtered = maint_compile_regexp(regexp);
  quick_file_matcher files = [&](const char *name, bool basenames) {
    // Calls that ask about a base name are always refused, so only the call with the other form of
    // the name can select a file. Without a pattern, every such name is accepted.
    return !basenames && (!filtered || maint_regexp_matches(name));
  };
  // Every symbol is accepted, which leaves the choice of what to expand to the file matcher alone.
  quick_symbol_matcher everything = [](const char *) { return true; };
  // The matchers are passed by address and live only in this function, and FILES also refers to
  // the local FILTERED.
  for (objfile *of : current_program_space()->objfiles)
    of->debug_reader()->expand_symtabs_matching(of, &files, &lookup_name_info::match_everything(),
                                                &everything, nullptr, ALL_DOMAIN);
}

void show_symtab_create_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Symtab creation debugging is %s.\n", value);
}

}  // namespace

void print_objfile_statistics() {
  for (objfile *of : current_program_space()->objfiles) {
    check_quit();
    stdout_printf_paged("Statistics for '%s':\n", objfile_name(of));
    // Comes before the counts so that they take in the partial symbols it completes. Asking for
    // statistics can therefore cause symbols to be read.
    complete_partial_symbols(of);
    // The two symbol counts are left out when they are zero, while the lines further down are
    // printed in any case.
    if (of->shared_data->recorded_msymbol_count > 0)
      stdout_printf_paged("  Number of \"minimal\" symbols read: %d\n",
                          of->shared_data->recorded_msymbol_count);
    if (of->partial_symtabs && of->partial_symtabs->n_psyms > 0)
      stdout_printf_paged("  Number of \"partial\" symbols read: %d\n",
                          int(of->partial_symtabs->n_psyms));
    of->debug_reader()->print_stats(of);
    // The totals use different units: tables and line tables are counted per file, blockvectors
    // per compunit. One compunit with three files, two of them with lines, gives 3, 2 and 1.
    int tables = 0, with_lines = 0, with_blocks = 0;
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
      for (symtab *st = cust->filetabs; st; st = st->next) {
        ++tables;
        if (st->lines) ++with_lines;
      }
      if (cust->bv) ++with_blocks;
    }
    stdout_printf_paged("  Number of symbol tables: %d\n", tables);
    stdout_printf_paged("  Number of symbol tables with line tables: %d\n", with_lines);
    stdout_printf_paged("  Number of symbol tables with blockvectors: %d\n", with_blocks);
    stdout_printf_paged("  Total memory used for objfile obstack: %s\n",
                        unsigned_decimal_string(obstack_memory_used(&of->objfile_obstack)));
    stdout_printf_paged("  Total memory used for VOF obstack: %s\n",
                        unsigned_decimal_string(obstack_memory_used(&of->shared_data->storage)));
    stdout_printf_paged(
        "  Total memory used for psymbol cache: %d\n",
        of->partial_symtabs ? int(of->partial_symtabs->psymbol_bcache.storage_bytes_used()) : 0);
    stdout_printf_paged("  Total memory used for macro cache: %d\n",
                        int(of->shared_data->macro_string_cache.storage_bytes_used()));
    stdout_printf_paged("  Total memory used for file name cache: %d\n",
                        int(of->shared_data->file_name_cache.storage_bytes_used()));
  }
}

// Reports how the three byte caches of each objfile are doing; the first belongs to its partial
// symbols, the other two to the shared data.
void print_symbol_bcache_statistics() {
  for (objfile *of : current_program_space()->objfiles) {
    check_quit();
    stdout_printf_paged("Byte cache statistics for '%s':\n", objfile_name(of));
    objfile_psymtabs(of).psymbol_bcache.print_statistics("partial symbol cache");
    of->shared_data->macro_string_cache.print_statistics("preprocessor macro cache");
    of->shared_data->file_name_cache.print_statistics("file name cache");
  }
}

// The handlers are local to this file, so a command can be reached only once this has run. The
// list given last in each call decides the prefix it appears under.
void _initialize_maint_symtab() {
  add_command("symbols", class_internals, maint_print_symbols_handler,
              "Print dump of current symbol definitions.\n"
              "Usage: mt print symbols [-pc ADDRESS] [--] [OUTFILE]\n"
              "       mt print symbols [-objfile OBJFILE] [-source SOURCE] [--] [OUTFILE]\n"
              "Entries in the full symbol table are dumped to file OUTFILE,\n"
              "or the terminal if OUTFILE is unspecified.\n"
              "If ADDRESS is provided, dump only the file for that address.\n"
              "If SOURCE is provided, dump only that file's symbols.\n"
              "If OBJFILE is provided, dump only that file's minimal symbols.",
              &cli_lists.maintenanceprintlist);
  add_command("msymbols", class_internals, maint_print_msymbols_handler,
              "Print dump of current minimal symbol definitions.\n"
              "Usage: mt print msymbols [-objfile OBJFILE] [--] [OUTFILE]\n"
              "Entries in the minimal symbol table are dumped to file OUTFILE,\n"
              "or the terminal if OUTFILE is unspecified.\n"
              "If OBJFILE is provided, dump only that file's minimal symbols.",
              &cli_lists.maintenanceprintlist);
  add_command("objfiles", class_internals, maint_print_objfiles_handler,
              "Print dump of current object file definitions.\n"
              "With an argument REGEXP, list the object files with matching names.",
              &cli_lists.maintenanceprintlist);
  add_command("symtabs", class_internals, maint_info_symtabs_handler,
              "List the full symbol tables for all object files.\n"
              "This does not include information about individual symbols, blocks, or\n"
              "linetables --- just the symbol table structures themselves.\n"
              "With an argument REGEXP, list the symbol tables with matching names.",
              &cli_lists.maintenanceinfolist);
  add_command("line-table", class_internals, maint_info_line_table_handler,
              "List the contents of all line tables, from all symbol tables.\n"
              "With an argument REGEXP, list just the line tables for the symbol\n"
              "tables with matching names.",
              &cli_lists.maintenanceinfolist);
  add_command("check-symtabs", class_internals, maint_check_symtabs_handler,
              "Check consistency of currently expanded symtabs.", &cli_lists.maintenancelist);
  add_command("expand-symtabs", class_internals, maint_expand_symtabs_handler,
              "Expand symbol tables.\n"
              "With an argument REGEXP, only expand the symbol tables with matching names.",
              &cli_lists.maintenancelist);
  // The setting keeps the address of the variable, so symtab_create_debug() has to return a
  // reference to storage that lasts as long as the command.
  add_setshow_zuinteger_setting(
      "symtab-create", class_none, &symtab_create_debug(),
      "Set debugging of symbol table creation.", "Show debugging of symbol table creation.",
      "When enabled (non-zero), debugging messages are printed when building\n"
      "symbol tables.  A value of 1 (one) normally provides enough information.\n"
      "A value greater than 1 provides more verbose information.",
      nullptr, show_symtab_create_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

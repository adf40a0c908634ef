// The built-in scripts, generated from one template.  The template is a
// table of top-level statements and output sections; each row says in which
// variants it is left out (or only present), and what an output section
// takes in relocatable links.  Body lines that start with '@' define symbols
// that relocatable links and shared libraries go without.
#include "ld/emul/builtin_scripts.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Turns a builtin_script number into the text of a linker script. The number indexes variants, and
// the flag bits found there decide everything after it: generate walks script_template in order,
// skips the rows whose masks do not fit, copies statements as they are and passes the other rows
// to append_section, which gets its inner lines from body_lines. The @TEXT@ placeholder is filled
// in last, over the finished text. The first call of builtin_script_text generates the scripts of
// all variants into static storage, and later calls only look them up.
enum variant_flag : unsigned {
  // Set for both -r and -Ur, so a test of this one bit covers both kinds of relocatable link.
  v_relocatable = 1u << 0,
  v_ctors = 1u << 1,  // -Ur
  // Takes out the DATA_SEGMENT_ALIGN, DATA_SEGMENT_RELRO_END and DATA_SEGMENT_END rows together,
  // since the three expressions work as a set. A plain ". = .;" stands where the alignment would
  // be.
  v_omagic = 1u << 2,
  v_combreloc = 1u << 3,
  // Moves DATA_SEGMENT_RELRO_END from before .got to after it, which puts .got inside the region
  // that becomes read-only after relocation. The .plt row follows both places and stays outside.
  v_now_relro = 1u << 4,
  // Puts the default text base at 0 as v_shared does, but keeps .interp, __executable_start and
  // the '@' symbols, which a shared library goes without.
  v_pie = 1u << 5,
  v_shared = 1u << 6,
};

// One script to generate. The title ends up inside the comment that opens the script, so it must
// not contain the characters that close a comment.
struct variant {
  const char *title;
  // Two variants may have equal flags: the default script and the -n script both have 0, so their
  // texts differ in the title alone.
  unsigned flags;
};

// In builtin_script order.
constexpr std::array<variant, builtin_script_count> variants = {{
    {"Default linker script, for normal executables", 0},
    {"Script for -n: mix text and data on same page", 0},
    {"Script for -N: mix text and data on same page; don't align data", v_omagic},
    {"Script for ld -r: link without relocation", v_relocatable},
    {"Script for ld -Ur: link w/out relocation, do create constructors", v_relocatable | v_ctors},
    {"Script for -z combreloc", v_combreloc},
    {"Script for -z combreloc -z now -z relro", v_combreloc | v_now_relro},
    {"Script for ld --pie", v_pie},
    {"Script for -pie -z combreloc", v_pie | v_combreloc},
    {"Script for -pie -z combreloc -z now -z relro", v_pie | v_combreloc | v_now_relro},
    {"Script for ld --shared", v_shared},
    {"Script for --shared -z combreloc", v_shared | v_combreloc},
    {"Script for --shared -z combreloc -z now -z relro", v_shared | v_combreloc | v_now_relro},
}};

// The kind decides whether append_section writes an address before the colon. Under -r a section
// row gets address 0, while a kept_address row still gets none; a debug_section row gets 0 in
// every variant.
enum row_kind : unsigned char {
  statement,      // a top-level statement, written as it stands
  section,        // an output section at the location counter
  kept_address,   // an output section that keeps no address under -r either
  debug_section,  // a non-allocated section at address 0
};

// Rows are filled by position, so a new field or a changed order affects the whole table and rela
// as well.
struct template_row {
  row_kind kind;
  const char *text;  // statement text, or the output section name
  // Empty and unread for a statement, whose whole content is in text.
  const char *body;  // input lines separated by '\n'
  // Under -r: the lines that replace BODY; null keeps BODY.
  const char *relocatable_body;
  // Written after the colon in all variants. Sections such as .eh_frame have two rows of the same
  // name, one ONLY_IF_RO before the data segment and one ONLY_IF_RW inside it; the linker uses the
  // one that fits the input sections' write permission.
  const char *constraint;  // ONLY_IF_RO, ONLY_IF_RW or null
  const char *fill;        // =FILL or null
  // A row and its alternative share a bit, in omit_if of one and in need of the other. For the two
  // DATA_SEGMENT_RELRO_END rows that bit is v_now_relro, so a script never gets both.
  unsigned omit_if;        // left out when any of these is set
  // Zero asks for nothing. The second .data row needs v_relocatable | v_ctors, which is 3: -Ur has
  // flags 3 and gets it, while -r has flags 1, and 3 & 1 is 1, not 3, so it gets the first .data
  // row instead.
  unsigned need;           // present only when all of these are set
};

// Two names for the same bit. This one marks rows left out of relocatable links for what they
// define or merge, the next one mostly rows that set or align the location counter.
constexpr unsigned v_any_r = v_relocatable;
constexpr unsigned v_no_addresses = v_relocatable;
// Written behind the closing brace of .init, .text and .fini; the linker repeats the pattern in
// the gaps between their input sections.
constexpr const char *nop_fill = "=0x01000000";

// One of the separate relocation sections that -z combreloc merges into
// .rela.dyn.
constexpr template_row rela(const char *name, const char *patterns, const char *own) {
  // A null own leaves patterns in force under -r too. The relocatable variants do not set
  // v_combreloc, so they keep these separate sections, and .rela.dyn, which needs that bit and is
  // omitted under -r, never appears beside them.
  return {section, name, patterns, own, nullptr, nullptr, v_combreloc, 0};
}

// Row order is significant twice over: it is the order of the output sections, and the linker
// gives an input section to the first pattern that matches it. So .data.rel.ro must stand before
// .data, whose .data.* would otherwise take its input, and .rela.data.rel.ro before .rela.data for
// the same reason. Within .text, the unlikely, exit, startup and hot lines must precede the
// general .text.* line. The DATA_SEGMENT_RELRO_END rows must stay between DATA_SEGMENT_ALIGN and
// DATA_SEGMENT_END.
constexpr template_row script_template[] = {
    {statement, "PROVIDE (__executable_start = SEGMENT_START(\"text-segment\", @TEXT@));", "",
     nullptr, nullptr, nullptr, v_no_addresses | v_shared, 0},
    {statement, ". = SEGMENT_START(\"text-segment\", @TEXT@) + SIZEOF_HEADERS;", "", nullptr,
     nullptr, nullptr, v_no_addresses, 0},
    {section, ".interp", "*(.interp)", nullptr, nullptr, nullptr, v_shared, 0},
    {kept_address, ".note.gnu.build-id", "*(.note.gnu.build-id)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".hash", "*(.hash)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".gnu.hash", "*(.gnu.hash)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".dynsym", "*(.dynsym)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".dynstr", "*(.dynstr)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".gnu.version", "*(.gnu.version)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".gnu.version_d", "*(.gnu.version_d)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".gnu.version_r", "*(.gnu.version_r)", nullptr, nullptr, nullptr, 0, 0},
    rela(".rela.init", "*(.rela.init)", nullptr),
    rela(".rela.text", "*(.rela.text .rela.text.* .rela.gnu.linkonce.t.*)", "*(.rela.text)"),
    rela(".rela.fini", "*(.rela.fini)", nullptr),
    rela(".rela.rodata", "*(.rela.rodata .rela.rodata.* .rela.gnu.linkonce.r.*)",
         "*(.rela.rodata)"),
    rela(".rela.data.rel.ro",
         "*(.rela.data.rel.ro .rela.data.rel.ro.* .rela.gnu.linkonce.d.rel.ro.*)",
         "*(.rela.data.rel.ro)"),
    rela(".rela.data", "*(.rela.data .rela.data.* .rela.gnu.linkonce.d.*)", "*(.rela.data)"),
    rela(".rela.tdata", "*(.rela.tdata .rela.tdata.* .rela.gnu.linkonce.td.*)", "*(.rela.tdata)"),
    rela(".rela.tbss", "*(.rela.tbss .rela.tbss.* .rela.gnu.linkonce.tb.*)", "*(.rela.tbss)"),
    rela(".rela.ctors", "*(.rela.ctors)", nullptr),
    rela(".rela.dtors", "*(.rela.dtors)", nullptr),
    rela(".rela.got", "*(.rela.got)", nullptr),
    rela(".rela.bss", "*(.rela.bss .rela.bss.* .rela.gnu.linkonce.b.*)", "*(.rela.bss)"),
    rela(".rela.iplt",
         "@PROVIDE_HIDDEN (__rela_iplt_start = .);\n*(.rela.iplt)\n"
         "@PROVIDE_HIDDEN (__rela_iplt_end = .);",
         nullptr),
    {section, ".rela.dyn",
     "*(.rela.init)\n"
     "*(.rela.text .rela.text.* .rela.gnu.linkonce.t.*)\n"
     "*(.rela.fini)\n"
     "*(.rela.rodata .rela.rodata.* .rela.gnu.linkonce.r.*)\n"
     "*(.rela.data .rela.data.* .rela.gnu.linkonce.d.*)\n"
     "*(.rela.tdata .rela.tdata.* .rela.gnu.linkonce.td.*)\n"
     "*(.rela.tbss .rela.tbss.* .rela.gnu.linkonce.tb.*)\n"
     "*(.rela.ctors)\n"
     "*(.rela.dtors)\n"
     "*(.rela.got)\n"
     "*(.rela.bss .rela.bss.* .rela.gnu.linkonce.b.*)\n"
     "@PROVIDE_HIDDEN (__rela_iplt_start = .);\n"
     "*(.rela.iplt)\n"
     "@PROVIDE_HIDDEN (__rela_iplt_end = .);",
     nullptr, nullptr, nullptr, v_any_r, v_combreloc},
    {section, ".rela.plt", "*(.rela.plt)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".init", "KEEP (*(SORT_NONE(.init)))", nullptr, nullptr, nop_fill, 0, 0},
    {section, ".text",
     "*(.text.unlikely .text.*_unlikely .text.unlikely.*)\n"
     "*(.text.exit .text.exit.*)\n"
     "*(.text.startup .text.startup.*)\n"
     "*(.text.hot .text.hot.*)\n"
     "*(.text .stub .text.* .gnu.linkonce.t.*)\n"
     "*(.gnu.warning)",
     "*(.text .stub)\n*(.gnu.warning)", nullptr, nop_fill, 0, 0},
    {section, ".fini", "KEEP (*(SORT_NONE(.fini)))", nullptr, nullptr, nop_fill, 0, 0},
    {statement, "PROVIDE (__etext = .);", "", nullptr, nullptr, nullptr, v_any_r, 0},
    {statement, "PROVIDE (_etext = .);", "", nullptr, nullptr, nullptr, v_any_r, 0},
    {statement, "PROVIDE (etext = .);", "", nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".rodata", "*(.rodata .rodata.* .gnu.linkonce.r.*)", "*(.rodata)", nullptr, nullptr,
     0, 0},
    {section, ".rodata1", "*(.rodata1)", nullptr, nullptr, nullptr, 0, 0},
    {kept_address, ".eh_frame_hdr", "*(.eh_frame_hdr)\n*(.eh_frame_entry .eh_frame_entry.*)",
     "*(.eh_frame_hdr)", nullptr, nullptr, 0, 0},
    {section, ".eh_frame", "KEEP (*(.eh_frame))\n*(.eh_frame.*)", "KEEP (*(.eh_frame))",
     "ONLY_IF_RO", nullptr, 0, 0},
    {section, ".ocra_except_table", "*(.ocra_except_table .ocra_except_table.*)", nullptr,
     "ONLY_IF_RO", nullptr, 0, 0},
    {section, ".gnu_extab", "*(.gnu_extab*)", nullptr, "ONLY_IF_RO", nullptr, 0, 0},
    {section, ".exception_ranges", "*(.exception_ranges .exception_ranges*)", nullptr, "ONLY_IF_RO",
     nullptr, 0, 0},
    {statement, ". = DATA_SEGMENT_ALIGN (CONSTANT (MAXPAGESIZE), CONSTANT (COMMONPAGESIZE));", "",
     nullptr, nullptr, nullptr, v_no_addresses | v_omagic, 0},
    {statement, ". = .;", "", nullptr, nullptr, nullptr, v_no_addresses, v_omagic},
    {section, ".eh_frame", "KEEP (*(.eh_frame))\n*(.eh_frame.*)", "KEEP (*(.eh_frame))",
     "ONLY_IF_RW", nullptr, 0, 0},
    {section, ".gnu_extab", "*(.gnu_extab)", nullptr, "ONLY_IF_RW", nullptr, 0, 0},
    {section, ".ocra_except_table", "*(.ocra_except_table .ocra_except_table.*)", nullptr,
     "ONLY_IF_RW", nullptr, 0, 0},
    {section, ".exception_ranges", "*(.exception_ranges .exception_ranges*)", nullptr, "ONLY_IF_RW",
     nullptr, 0, 0},
    {section, ".tdata", "*(.tdata .tdata.* .gnu.linkonce.td.*)", "*(.tdata)", nullptr, nullptr, 0,
     0},
    {section, ".tbss", "*(.tbss .tbss.* .gnu.linkonce.tb.*)\n*(.tcommon)", "*(.tbss)", nullptr,
     nullptr, 0, 0},
    {section, ".preinit_array",
     "@PROVIDE_HIDDEN (__preinit_array_start = .);\n"
     "KEEP (*(.preinit_array))\n"
     "@PROVIDE_HIDDEN (__preinit_array_end = .);",
     nullptr, nullptr, nullptr, 0, 0},
    {section, ".init_array",
     "@PROVIDE_HIDDEN (__init_array_start = .);\n"
     "KEEP (*(SORT(.init_array.*)))\n"
     "KEEP (*(.init_array ))\n"
     "@PROVIDE_HIDDEN (__init_array_end = .);",
     nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".fini_array",
     "@PROVIDE_HIDDEN (__fini_array_start = .);\n"
     "KEEP (*(SORT(.fini_array.*)))\n"
     "KEEP (*(.fini_array ))\n"
     "@PROVIDE_HIDDEN (__fini_array_end = .);",
     nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".ctors",
     "KEEP (*crtbegin.o(.ctors))\n"
     "KEEP (*crtbegin?.o(.ctors))\n"
     "KEEP (*(EXCLUDE_FILE (*crtend.o *crtend?.o ) .ctors))\n"
     "KEEP (*(SORT(.ctors.*)))\n"
     "KEEP (*(.ctors))",
     nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".dtors",
     "KEEP (*crtbegin.o(.dtors))\n"
     "KEEP (*crtbegin?.o(.dtors))\n"
     "KEEP (*(EXCLUDE_FILE (*crtend.o *crtend?.o ) .dtors))\n"
     "KEEP (*(SORT(.dtors.*)))\n"
     "KEEP (*(.dtors))",
     nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".jcr", "KEEP (*(.jcr))", nullptr, nullptr, nullptr, 0, 0},
    {section, ".data.rel.ro",
     "*(.data.rel.ro.local* .gnu.linkonce.d.rel.ro.local.*)\n"
     "*(.data.rel.ro .data.rel.ro.* .gnu.linkonce.d.rel.ro.*)",
     nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".dynamic", "*(.dynamic)", nullptr, nullptr, nullptr, 0, 0},
    {statement, ". = DATA_SEGMENT_RELRO_END (0, .);", "", nullptr, nullptr, nullptr,
     v_no_addresses | v_omagic | v_now_relro, 0},
    {section, ".got", "*(.got.plt)\n*(.igot.plt)\n*(.got)\n*(.igot)", nullptr, nullptr, nullptr, 0,
     0},
    {statement, ". = DATA_SEGMENT_RELRO_END (0, .);", "", nullptr, nullptr, nullptr,
     v_no_addresses | v_omagic, v_now_relro},
    {section, ".plt", "*(.plt)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".iplt", "*(.iplt)", nullptr, nullptr, nullptr, 0, 0},
    {section, ".data", "*(.data .data.* .gnu.linkonce.d.*)\nSORT(CONSTRUCTORS)", "*(.data)",
     nullptr, nullptr, v_ctors, 0},
    {section, ".data", "*(.data)\nSORT(CONSTRUCTORS)", nullptr, nullptr, nullptr, 0,
     v_relocatable | v_ctors},
    {section, ".data1", "*(.data1)", nullptr, nullptr, nullptr, 0, 0},
    {statement, "_edata = .; PROVIDE (edata = .);", "", nullptr, nullptr, nullptr, v_any_r, 0},
    {statement, ". = .;", "", nullptr, nullptr, nullptr, v_no_addresses, 0},
    {statement, "__bss_start = .;", "", nullptr, nullptr, nullptr, v_any_r, 0},
    {section, ".bss",
     "*(.dynbss)\n"
     "*(.bss .bss.* .gnu.linkonce.b.*)\n"
     "*(COMMON)\n"
     ". = ALIGN(. != 0 ? 8 : 1);",
     "*(.dynbss)\n*(.bss)\n*(COMMON)", nullptr, nullptr, 0, 0},
    {statement, ". = ALIGN(8);", "", nullptr, nullptr, nullptr, v_no_addresses, 0},
    {statement, ". = SEGMENT_START(\"ldata-segment\", .);", "", nullptr, nullptr, nullptr,
     v_no_addresses, 0},
    {statement, ". = ALIGN(8);", "", nullptr, nullptr, nullptr, v_no_addresses, 0},
    {statement, "_end = .; PROVIDE (end = .);", "", nullptr, nullptr, nullptr, v_any_r, 0},
    {statement, ". = DATA_SEGMENT_END (.);", "", nullptr, nullptr, nullptr,
     v_no_addresses | v_omagic, 0},
    {debug_section, ".stab", "*(.stab)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".stabstr", "*(.stabstr)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".stab.excl", "*(.stab.excl)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".stab.exclstr", "*(.stab.exclstr)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".stab.index", "*(.stab.index)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".stab.indexstr", "*(.stab.indexstr)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".comment", "*(.comment)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug", "*(.debug)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".line", "*(.line)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_srcinfo", "*(.debug_srcinfo)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_sfnames", "*(.debug_sfnames)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_aranges", "*(.debug_aranges)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_pubnames", "*(.debug_pubnames)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_info", "*(.debug_info .gnu.linkonce.wi.*)", "*(.debug_info)", nullptr,
     nullptr, 0, 0},
    {debug_section, ".debug_abbrev", "*(.debug_abbrev)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_line", "*(.debug_line .debug_line.* .debug_line_end)", nullptr, nullptr,
     nullptr, 0, 0},
    {debug_section, ".debug_frame", "*(.debug_frame)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_str", "*(.debug_str)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_loc", "*(.debug_loc)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_macinfo", "*(.debug_macinfo)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_weaknames", "*(.debug_weaknames)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_funcnames", "*(.debug_funcnames)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_typenames", "*(.debug_typenames)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_varnames", "*(.debug_varnames)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_pubtypes", "*(.debug_pubtypes)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_ranges", "*(.debug_ranges)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".debug_macro", "*(.debug_macro)", nullptr, nullptr, nullptr, 0, 0},
    {debug_section, ".gnu.attributes", "KEEP (*(.gnu.attributes))", nullptr, nullptr, nullptr, 0,
     0},
    {section, "/DISCARD/", "*(.note.GNU-stack)\n*(.gnu_debuglink)\n*(.gnu.lto_*)", nullptr, nullptr,
     nullptr, v_any_r, 0},
};

// Replaces every occurrence in place. The search goes on behind the inserted text, so a
// replacement that contains the searched text is not expanded again. The searched text must not be
// empty, because an empty one is found at every position.
void replace_all(std::string &text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The body lines of ROW that VARIANT keeps.
std::string body_lines(const template_row &row, unsigned flags) {
  std::string_view body = row.body;
  // Null means there is no separate body, whereas an empty string would give a section without
  // input lines.
  if ((flags & v_relocatable) != 0 && row.relocatable_body != nullptr) body = row.relocatable_body;
  // For .rela.iplt in a shared library, the two '@' lines go and only "*(.rela.iplt)" is left. The
  // same happens under -r, as that row has no relocatable body.
  bool drop_symbols = (flags & (v_relocatable | v_shared)) != 0;
  std::string out;
  while (!body.empty()) {
    size_t end = body.find('\n');
    std::string_view line = body.substr(0, end);
    // The body moves past the line before the line is looked at, so the continue below still makes
    // progress. The last line has no '\n', and there end + 1 would wrap round to 0 and give the
    // same body again without end; hence the separate case.
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    // The emptiness test must come first, since front() on an empty view is undefined.
    if (!line.empty() && line.front() == '@') {
      if (drop_symbols) continue;
      // The marker belongs to the table alone and is not linker script syntax, so it must not
      // reach the output.
      line.remove_prefix(1);
    }
    out += "    ";
    out += line;
    out += '\n';
  }
  return out;
}

// Writes name, address, constraint, braced body and fill in the order the script grammar asks for.
// Under -r the .text row becomes ".text 0 :", then the two lines "*(.text .stub)" and
// "*(.gnu.warning)" in braces, then "=0x01000000" behind the closing brace.
void append_section(std::string &out, const template_row &row, unsigned flags) {
  out += "  ";
  out += row.text;
  // Sections of a relocatable object all start at 0, because the final link places them. Without
  // the explicit address each would follow on from the one before.
  bool at_zero =
      row.kind == debug_section || (row.kind == section && (flags & v_relocatable) != 0 &&
                                    std::string_view(row.text) != "/DISCARD/");
  out += at_zero ? " 0 :" : " :";
  if (row.constraint != nullptr) {
    out += ' ';
    out += row.constraint;
  }
  out += "\n  {\n";
  out += body_lines(row, flags);
  out += "  }";
  if (row.fill != nullptr) {
    out += ' ';
    out += row.fill;
  }
  out += '\n';
}

// Builds one script: the comment header and output format, the entry point and search path, the
// rows that fit, and last the text address.
std::string generate(const variant &v) {
  unsigned flags = v.flags;
  std::string out = "/* ";
  out += v.title;
  out +=
      " */\n"
      "/* Copyright (C) the TOLK authors.\n"
      "   Copying and distribution of this script, with or without modification,\n"
      "   are permitted in any medium without royalty provided the copyright\n"
      "   notice and this notice are preserved.  */\n"
      "OUTPUT_FORMAT(\"elf32-sparc\", \"elf32-sparc\", \"elf32-sparc\")\n"
      "OUTPUT_ARCH(sparc)\n";
  // A relocatable link yields an object that is linked again, so it gets no entry point or library
  // directory from the script.
  if ((flags & v_relocatable) == 0) {
    out +=
        "ENTRY(_start)\n"
        "SEARCH_DIR(\"/opt/orv-sparc/ocra-rtems/sparc-rtems4.11/lib\");\n";
  }
  out += "SECTIONS\n{\n";
  for (const template_row &row : script_template) {
    // For .rela.dyn, omit_if is 1 and need is 8. Flags 8, plain -z combreloc, pass both tests;
    // flags 0 fail the second, as 8 & 0 is not 8.
    if ((row.omit_if & flags) != 0 || (row.need & flags) != row.need) continue;
    if (row.kind == statement) {
      out += "  ";
      out += row.text;
      out += '\n';
    } else {
      append_section(out, row, flags);
    }
  }
  out += "}\n";
  // Done once over the whole text because the placeholder stands in two statement rows, which
  // body_lines never sees. Position-independent output is linked from 0 and moved at load time,
  // other output from 0x10000. Relocatable scripts omit both rows, so nothing is replaced there.
  replace_all(out, "@TEXT@", (flags & (v_pie | v_shared)) != 0 ? "0" : "0x10000");
  return out;
}

}  // namespace

// The returned pointer refers to static storage: callers must not free it, and it stays the same
// from call to call. The argument is used as an index unchecked, so it must be below
// builtin_script_count.
const char *builtin_script_text(builtin_script which) {
  // A local static is initialised once, on the first call, even when several threads arrive
  // together. Being const, the strings do not change afterwards, which keeps the pointers handed
  // out valid.
  static const std::array<std::string, builtin_script_count> texts = [] {
    std::array<std::string, builtin_script_count> all;
    // Text i comes from variant i, so a new script needs its enumerator and its variants entry at
    // the same position.
    for (unsigned i = 0; i < builtin_script_count; ++i) all[i] = generate(variants[i]);
    return all;
  }();
  return texts[static_cast<unsigned>(which)].c_str();
}

// Reads the constant table directly, so asking for a title does not generate the scripts. The
// argument has the same range as for builtin_script_text.
const char *builtin_script_title(builtin_script which) {
  return variants[static_cast<unsigned>(which)].title;
}

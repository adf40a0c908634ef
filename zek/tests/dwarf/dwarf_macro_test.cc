// Macro sections read while a unit is expanded: the clang -g3 fixture's
// .debug_macinfo, and hand-made .debug_macinfo and .debug_macro units for
// the record kinds, macro bodies, imports and damaged sections.
#include <string>

#include "zek/dwarf/expand.h"
#include "zek/dwarf/macro.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/macrotab.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using namespace dwarftest;

class DwarfMacroTest : public DwarfTest {
 protected:
  // Declared before tables_installed_, which is built from a reference to it. Members are
  // destroyed in reverse order, so the hooks go away before the tables they refer to.
  unit_macro_tables tables_;
  zektest::scoped_hooks<buildsym_macro_tables> tables_installed_{tables_};
  // Expands the first unit; its macro table, or null.
  macro_table *expand(dwarf2_per_objfile *state) {
    // Fills all_comp_units, so it has to run before at(0), which throws when the list is empty.
    create_all_comp_units(state);
    compunit_symtab *cust = dwarf_expand_unit(state->all_comp_units.at(0), false);
    return cust ? cust->macros : nullptr;
  }
};

std::string file_tree(macro_source_file *f) {
  std::string out = f->file_name;
  if (!f->first_child) return out;
  out += "{";
  for (macro_source_file *c = f->first_child; c; c = c->next_sibling) {
    if (c != f->first_child) out += " ";
    out += std::to_string(c->parent_line) + ":" + file_tree(c);
  }
  return out + "}";
}

// The include tree, then each definition with where it starts.
std::string dump(macro_table *t) {
  // A null table and a table without a main source both give the empty string, so an expected ""
  // does not tell the two apart.
  if (!t || !t->main_source) return "";
  std::string out = file_tree(t->main_source) + "\n";
  walk_macros(t,
              [&](const char *name, const macro_definition *d, macro_source_file *src, int line) {
                // These two names are in the table without any record defining them, so they would
                // show up in every expected text.
                if (std::string(name) == "__FILE__" || std::string(name) == "__LINE__") return;
                out += name;
                // The parentheses are printed even with no parameters, so a function-like G()
                // appears as G()=g and cannot be mistaken for an object-like G.
                if (d->kind == macro_function_like) {
                  out += "(";
                  for (unsigned i = 0; i < d->param_count; ++i)
                    out += std::string(i ? "," : "") + d->param_names[i];
                  out += ")";
                }
                // A null replacement prints the same as an empty one. The line is where the
                // definition starts; a later undef does not remove the entry from the dump.
                out += "=" + std::string(d->replacement ? d->replacement : "") + " @" +
                       src->file_name + ":" + std::to_string(line) + "\n";
              });
  return out;
}

// Record bytes of both encodings.
struct rec : dw {
  // The define, undef, start-file and end-file opcodes have the same values in .debug_macinfo and
  // .debug_macro, so the DW_MACRO_ names serve both. Each helper returns rec rather than the base
  // type, so that further record calls can be chained.
  rec &define(uint64_t line, const std::string &body) {
    u8(DW_MACRO_define).uleb(line).str(body);
    return *this;
  }
  rec &undef(uint64_t line, const std::string &name) {
    u8(DW_MACRO_undef).uleb(line).str(name);
    return *this;
  }
  rec &start(uint64_t line, uint64_t file) {
    u8(DW_MACRO_start_file).uleb(line).uleb(file);
    return *this;
  }
  rec &end() {
    u8(DW_MACRO_end_file);
    return *this;
  }
  // Belongs to .debug_macinfo alone: a number and a string, which the reader has to step over
  // without touching the table.
  rec &vendor(uint64_t n, const std::string &s) {
    u8(DW_MACINFO_vendor_ext).uleb(n).str(s);
    return *this;
  }
  // The offset takes four bytes, which agrees with header() never setting the flag for 8-byte
  // offsets.
  rec &define_strp(uint64_t line, uint32_t offset) {
    u8(DW_MACRO_define_strp).uleb(line).u32(offset);
    return *this;
  }
  // The offset counts from the start of .debug_macro and must land on the header of a unit, not on
  // its first record. An import therefore takes five bytes: the opcode and the offset.
  rec &import(uint32_t offset) {
    u8(DW_MACRO_import).u32(offset);
    return *this;
  }
  // Same layout as define_strp, but the offset is into the strings of the supplementary file.
  rec &define_sup(uint64_t line, uint32_t offset) {
    u8(DW_MACRO_define_sup).uleb(line).u32(offset);
    return *this;
  }
  rec &import_sup(uint32_t offset) {
    u8(DW_MACRO_import_sup).u32(offset);
    return *this;
  }
  // Appends a raw byte and keeps the rec type: 0 ends a unit, and other values stand as opcodes
  // the reader does not know.
  rec &byte(uint8_t b) {
    u8(b);
    return *this;
  }
  // A .debug_macro header: version, flags (no line offset), and the
  // opcode table when given as (opcode, forms) pairs.
  rec &header(unsigned version,
              const std::vector<std::pair<unsigned, std::vector<uint8_t>>> &ops = {}) {
    // Flag value 4 announces an opcode table. Without one the header is three bytes long, a size
    // the import offsets in the cases below depend on.
    u16(version).u8(ops.empty() ? 0 : 4);
    if (!ops.empty()) {
      // The table's entry count is a single byte, while the number of forms for an opcode is a
      // LEB128 value.
      u8(ops.size());
      for (const auto &[op, forms] : ops) {
        u8(op).uleb(forms.size());
        for (uint8_t f : forms) u8(f);
      }
    }
    return *this;
  }
};

// A version 4 line unit naming t.c (no directory) and /usr/inc/u.h.
std::vector<uint8_t> line_files() {
  dw body;
  // The last value, 13, is the opcode base, so exactly twelve opcode lengths must follow; with
  // another count the reader would misplace the directory and file lists.
  body.u8(1).u8(1).u8(1).u8(uint8_t(-5)).u8(14).u8(13);
  for (uint8_t l : {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1}) body.u8(l);
  body.str("/usr/inc").u8(0);
  // Version 4 numbers files from 1, so start-file records name t.c as 1 and u.h as 2. u.h has
  // directory index 1, giving /usr/inc/u.h, while index 0 leaves t.c as it is. The last zero ends
  // the file list.
  body.str("t.c").uleb(0).uleb(0).uleb(0).str("u.h").uleb(1).uleb(0).uleb(0).u8(0);
  dw h;
  // There are two nested lengths: the inner one covers the body after itself, and the unit length
  // added on the next line covers the version, the inner length and the body. No line program
  // follows, since the macro reader needs just the file names.
  h.u16(4).u32(body.size()).raw(body.v);
  return dw().u32(h.size()).raw(h.v).v;
}

// One unit whose macro attribute (DW_AT_macro_info or DW_AT_macros)
// points at the offset of the section.
sections macro_unit(bool is_macro, const std::vector<uint8_t> &bytes, uint32_t offset = 0,
                    bool with_lines = true) {
  sections s;
  // The order of these specs must match the order in which the DIE's values are written below,
  // because the values carry no tags of their own.
  std::vector<std::pair<unsigned, unsigned>> specs = {{DW_AT_name, DW_FORM_string}};
  if (with_lines) specs.push_back({DW_AT_stmt_list, DW_FORM_sec_offset});
  specs.push_back({is_macro ? DW_AT_macros : DW_AT_macro_info, DW_FORM_sec_offset});
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, false, specs}});
  dw die;
  die.uleb(1).str("t.c");
  // Offset 0 is the single unit that line_files() builds. With with_lines false both the value and
  // its abbreviation entry are left out, though the section itself is still present.
  if (with_lines) die.u32(0);
  die.u32(offset);
  s.info = unit(4, die.v);
  s.line = line_files();
  (is_macro ? s.macro : s.macinfo) = bytes;
  return s;
}

// Builds the full expected complaint text, with prefix and newline for each message. Comparing
// against it checks the order and number of complaints too, so a message given twice must be
// listed twice.
std::string said(std::initializer_list<const char *> complaints) {
  std::string s;
  for (const char *c : complaints) s += std::string("During symbol reading: ") + c + "\n";
  return s;
}

// One macro unit and its expected outcome. offset is the value of the unit's macro attribute,
// table is the text from dump(), and complaints is the complete text, empty when the reader should
// stay silent.
struct macro_case {
  const char *what;
  bool is_macro;
  std::vector<uint8_t> bytes;
  uint32_t offset;
  std::string table, complaints;
};

TEST_F(DwarfMacroTest, RecordsFillTheUnitTable) {
  // The terminator is added by hand because the bytes are copied into .debug_str by iterator
  // range, which would not bring along the string's implicit one.
  const std::string str = std::string("FROM_STR 7") + '\0';
  const macro_case cases[] = {
      {"a command-line definition before the first start-file record", false,
       rec()
           .define(0, "CMD 1")
           .start(0, 1)
           .start(3, 2)
           .define(1, "PI 3.14")
           .end()
           .define(5, "LATE x")
           .undef(9, "LATE")
           .end()
           .byte(0)
           .v,
       0, "t.c{3:/usr/inc/u.h}\nCMD=1 @t.c:0\nLATE=x @t.c:5\nPI=3.14 @/usr/inc/u.h:1\n", ""},
      {"bodies: no replacement, spaces in the parameters, a cut parameter list", false,
       rec()
           .start(0, 1)
           .define(1, "EMPTY")
           .define(2, "MAX(a, b) ((a)>(b)?(a):(b))")
           .define(3, "F(a")
           .define(4, "G() g")
           .end()
           .byte(0)
           .v,
       0, "t.c\nEMPTY= @t.c:1\nG()=g @t.c:4\nMAX(a,b)=((a)>(b)?(a):(b)) @t.c:2\n",
       said({"macro debug info contains a malformed macro definition:\n`EMPTY'",
             "macro definition contains spaces in formal argument list:\n`MAX(a, b) "
             "((a)>(b)?(a):(b))'",
             "macro debug info contains a malformed macro definition:\n`F(a'",
             "macro debug info contains a malformed macro definition:\n`F(a'"})},
      {"a file number the line header does not have", false,
       rec().start(0, 1).start(2, 7).define(1, "IN_BAD 1").end().end().byte(0).v, 0,
       "t.c{2:<bad macro file number 7>}\nIN_BAD=1 @<bad macro file number 7>:1\n",
       said({"bad file number in macro information (7)"})},
      {"vendor records before and after the first start-file record", false,
       rec().vendor(1, "v").start(0, 1).vendor(2, "w").define(4, "K k").end().byte(0).v, 0,
       "t.c\nK=k @t.c:4\n", ""},
      {"zero and non-zero lines where they do not belong", false,
       rec().define(3, "EARLY 1").start(0, 1).define(0, "ZERO 0").end().byte(0).v, 0,
       "t.c\nEARLY=1 @t.c:3\nZERO=0 @t.c:0\n",
       said({"debug info gives command-line macro definition with non-zero line 3: EARLY 1",
             "debug info gives in-file macro definition with zero line 0: ZERO 0"})},
      {"an empty body", false, rec().start(0, 1).define(2, "").end().byte(0).v, 0, "t.c\n",
       said({"debug info gives in-file invalid macro definition without body (corrupted?) at "
             "line 2 on file t.c"})},
      {"an unknown record in .debug_macinfo ends the reading", false,
       rec().start(0, 1).define(1, "KEPT 1").byte(0x20).define(2, "LOST 1").end().byte(0).v, 0,
       "t.c\nKEPT=1 @t.c:1\n", said({"unrecognized DW_MACFINO opcode 0x20"})},
      {"records after the main file is closed", false,
       rec().start(0, 1).define(1, "IN 1").end().define(0, "AFTER 1").byte(0).v, 0,
       "t.c\nIN=1 @t.c:1\n",
       said({"no terminating 0-type entry for macros in `.debug_macinfo' section"})},
      {"the section ends before the terminating record", false,
       rec().start(0, 1).define(1, "IN 1").v, 0, "t.c\nIN=1 @t.c:1\n",
       said({"debug info runs off end of .debug_macinfo section [in module <m>]"})},
      {"a definition cut by the section end", false,
       [] {
         // The last record has an opcode, a line and one letter but no terminating zero, so the
         // string runs into the end of the section. The definition before it must survive.
         rec r;
         r.start(0, 1).define(1, "IN 1").u8(DW_MACRO_define).uleb(2).u8('X');
         return r.v;
       }(),
       0, "t.c\nIN=1 @t.c:1\n",
       said({"debug info runs off end of .debug_macinfo section [in module <m>]"})},
      {"no start-file record at all", false, rec().define(1, "LOOSE 1").end().byte(0).v, 0, "",
       said({"debug info with no main source gives macro definition on line 1: LOOSE 1",
             "macro debug info has an unmatched `close_file' directive"})},
      {"a macro unit at an offset past the section", false, rec().start(0, 1).end().byte(0).v, 64,
       "", said({"debug info runs off end of .debug_macinfo section [in module <m>]"})},
      {"version 5 .debug_macro: strings from .debug_str", true,
       rec().header(5).start(0, 1).define_strp(1, 0).end().byte(0).v, 0, "t.c\nFROM_STR=7 @t.c:1\n",
       ""},
      {"an import of a shared unit, and one of itself", true,
       [] {
         rec r;
         r.header(5).start(0, 1);
         // Position of the first import's offset operand, one past its opcode. The header and the
         // start-file record take three bytes each, so the opcode is at 6 and patch is 7. The
         // shared unit's position is not known yet, so 0 is written for now; the second import
         // keeps its 0 and thereby names this very unit.
         size_t patch = r.size() + 1;
         r.import(0).import(0).define(3, "OWN o").end().byte(0);
         // The shared unit follows; the first import names it.
         uint32_t shared = uint32_t(r.size());
         // A version 4 header imported from a version 5 unit, so both versions are accepted in one
         // section. SHARED is credited to t.c, the file open at the import, yet draws the
         // command-line complaint because an imported unit starts in that state.
         r.header(4).define(2, "SHARED s").byte(0);
         // Writes the offset most significant byte first, the byte order of the rest of the
         // section. Here shared is 26, so the four bytes become 0, 0, 0 and 26.
         for (int i = 0; i < 4; ++i) r.v[patch + i] = uint8_t(shared >> (24 - 8 * i));
         return r.v;
       }(),
       0, "t.c\nOWN=o @t.c:3\nSHARED=s @t.c:2\n",
       said({"debug info gives command-line macro definition with non-zero line 2: SHARED s",
             "recursive DW_MACRO_import in .debug_macro section"})},
      {"two units importing each other", true,
       [] {
         rec r;
         r.header(5);
         // The first unit is 20 bytes: header 3, import 5, definition 11, terminator 1. So b is
         // 20, which is also the offset given for this case, and reading starts in the second
         // unit.
         size_t patch = r.size() + 1;
         r.import(0).define(1, "A_SIDE 1").byte(0);
         uint32_t b = uint32_t(r.size());
         for (int i = 0; i < 4; ++i) r.v[patch + i] = uint8_t(b >> (24 - 8 * i));
         // Reading goes from here into the unit at 0, whose import leads back here and is refused
         // as recursive. The refusal skips that one import: A_SIDE and then B_SIDE are still
         // defined, which also fixes the order of the two complaints.
         r.header(5).start(0, 1).import(0).define(2, "B_SIDE 1").end().byte(0);
         return r.v;
       }(),
       20, "t.c\nA_SIDE=1 @t.c:1\nB_SIDE=1 @t.c:2\n",
       said({"recursive DW_MACRO_import in .debug_macro section",
             "debug info gives command-line macro definition with non-zero line 1: A_SIDE 1"})},
      {"an import past the end of the section", true,
       rec().header(5).start(0, 1).import(0x1000).define(1, "AFTER 1").end().byte(0).v, 0,
       "t.c\nAFTER=1 @t.c:1\n",
       said({"debug info runs off end of .debug_macro section [in module <m>]"})},
      {"a record described by the opcode table is skipped", true,
       [] {
         rec r;
         r.header(5, {{0xe0,
                       {uint8_t(DW_FORM_udata), uint8_t(DW_FORM_string), uint8_t(DW_FORM_block1),
                        uint8_t(DW_FORM_implicit_const)}}});
         // The operands after the opcode take ten bytes: two for 300 as LEB128, five for the
         // string with its zero, and three for the block with its length. The implicit constant
         // takes none. If the reader skipped a wrong number, it would take an operand byte for the
         // next opcode and NEXT would be lost.
         r.start(0, 1).u8(0xe0).uleb(300).str("skip").u8(2).u8(9).u8(9);
         r.define(5, "NEXT 1").end().byte(0);
         return r.v;
       }(),
       0, "t.c\nNEXT=1 @t.c:5\n", ""},
      {"a record with no opcode table entry ends the reading", true,
       rec()
           .header(5)
           .start(0, 1)
           .define(1, "KEPT 1")
           .byte(0xe1)
           .define(2, "LOST 1")
           .end()
           .byte(0)
           .v,
       0, "t.c\nKEPT=1 @t.c:1\n", said({"unrecognized DW_MACFINO opcode 0xe1"})},
      {"an operand form the reader cannot skip", true,
       [] {
         rec r;
         // DW_FORM_ref4 is 0x13, the number in the expected complaint. Without a size for the
         // operand the next record cannot be found, so reading ends there and LOST is not defined.
         r.header(5, {{0xe0, {uint8_t(DW_FORM_ref4)}}});
         r.start(0, 1).define(1, "KEPT 1").u8(0xe0).u32(0);
         r.define(2, "LOST 1").end().byte(0);
         return r.v;
       }(),
       0, "t.c\nKEPT=1 @t.c:1\n", said({"invalid form 0x13 in `.debug_macro'"})},
      {"a skipped LEB128 operand cut by the section end", true,
       [] {
         rec r;
         r.header(5, {{0xe0, {uint8_t(DW_FORM_udata)}}});
         // 0x80 has the continuation bit set, so the LEB128 value needs another byte and the
         // section has none.
         r.start(0, 1).define(1, "KEPT 1").u8(0xe0).u8(0x80);
         return r.v;
       }(),
       0, "t.c\nKEPT=1 @t.c:1\n",
       said({"debug info runs off end of .debug_macro section [in module <m>]"})},
      {"a header of an unknown version", true,
       rec().header(3).start(0, 1).define(1, "NONE 1").end().byte(0).v, 0, "",
       said({"unrecognized version `3' in .debug_macro section"})},
      {"a chain of imports deeper than any producer writes", true,
       [] {
         // The main unit (13 bytes), then units of 9 bytes each importing
         // the next; the last one defines what is never reached.
         rec r;
         // The sizes give every offset: header 3, start-file 3, import 5, end 1 and terminator 1
         // make 13, the position of the first chained unit.
         r.header(5).start(0, 1).import(13).end().byte(0);
         const uint32_t chain = 300;
         // A chained unit is header 3, import 5 and terminator 1, so 9 bytes. Unit 0 at 13 imports
         // 22, and unit 299 imports 13 + 9 * 300 = 2713, where the unit defining DEEP starts. No
         // unit repeats, so the check for recursion does not stop this chain; the depth limit has
         // to.
         for (uint32_t i = 0; i < chain; ++i) r.header(5).import(13 + 9 * (i + 1)).byte(0);
         r.header(5).define(1, "DEEP 1").byte(0);
         return r.v;
       }(),
       0, "t.c\n",
       said({"DW_MACRO_import nested too deeply in .debug_macro section [in module <m>]"})},
  };
  for (const macro_case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no loaded objfile, fresh complaint counters and empty captured output.
    // Several cases expect the same message, so leftovers from an earlier one would spoil the
    // comparison.
    free_all_objfiles();
    reset_complaint_counters();
    err_.clear();
    sections s = macro_unit(c.is_macro, c.bytes, c.offset);
    s.str.assign(str.begin(), str.end());
    dwarf2_per_objfile *state = load(s);
    macro_table *table = nullptr;
    // Damaged macro records in these cases must end in complaints, never in an exception. FAIL
    // returns from the test, so the remaining cases are not run after one.
    try {
      table = expand(state);
    } catch (const zek_exception &e) {
      FAIL() << e.what();
    }
    EXPECT_EQ(dump(table), c.table);
    EXPECT_EQ(complaints(), c.complaints);
  }
}

// A supplementary file's macros: a _sup definition takes its body from
// that file's strings, and a unit imported from that file's .debug_macro
// takes its strp bodies from there too.
TEST_F(DwarfMacroTest, SupplementaryFileMacros) {
  sections sup;
  sup.abbrev = abbrevs({{1, DW_TAG_partial_unit, false, {{DW_AT_language, DW_FORM_data1}}}});
  sup.info = unit(4, dw().uleb(1).u8(DW_LANG_C99).v);
  // The empty string takes offset 0, SUP_DEF 1 starts at 1 and takes ten bytes with its zero, and
  // SUP_STRP 2 starts at 11. These are the offsets used by the _sup definition below and the strp
  // definition in the next line.
  sup.str = dw().str("").str("SUP_DEF 1").str("SUP_STRP 2").v;
  sup.macro = rec().header(5).define_strp(2, 11).byte(0).v;
  // The id 7 must be the same as in the main file's .gnu_debugaltlink, which ties the two files
  // together.
  sup.extra.push_back({".note.gnu.build-id", build_id_note(7)});
  dir_.write("sup.debug", program(sup));
  // The main file gets no .debug_str, so the body of SUP_STRP can come from nowhere but the
  // supplementary file.
  sections s =
      macro_unit(true, rec().header(5).start(0, 1).define_sup(1, 1).import_sup(0).end().byte(0).v);
  s.extra.push_back({".gnu_debugaltlink", alt_debug_link("sup.debug", 7)});
  dwarf2_per_objfile *state = load(s);
  macro_table *table = nullptr;
  try {
    table = expand(state);
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(dump(table), "t.c\nSUP_DEF=1 @t.c:1\nSUP_STRP=2 @t.c:2\n");
  // An imported unit starts as the command line does, as any import.
  EXPECT_EQ(complaints(), said({"debug info gives command-line macro definition with non-zero "
                                "line 2: SUP_STRP 2"}));
}

// The string readers' faults are errors: the expansion is abandoned.
TEST_F(DwarfMacroTest, StringOffsetOutsideDebugStr) {
  // Offset 40 lies beyond the four bytes that the next line puts into .debug_str.
  sections s = macro_unit(true, rec().header(5).start(0, 1).define_strp(1, 40).end().byte(0).v);
  s.str = {'A', ' ', '1', 0};
  dwarf2_per_objfile *state = load(s);
  EXPECT_EQ(error_of([&] { expand(state); }),
            "DW_FORM_strp pointing outside of .debug_str section [in module <m>]");
  // The first objfile and its state are dropped before the same sections are loaded again with
  // .debug_str emptied, which turns the error from an offset out of range into a missing section.
  free_all_objfiles();
  s.str.clear();
  state = load(s);
  EXPECT_EQ(error_of([&] { expand(state); }),
            "DW_FORM_strp used without .debug_str section [in module <m>]");
}

// Without a line header there are no file names: no macros are read.
TEST_F(DwarfMacroTest, NoLineHeaderNoMacros) {
  // The records are well formed, so the empty table comes from the missing DW_AT_stmt_list alone.
  sections s = macro_unit(false, rec().start(0, 1).define(1, "X 1").end().byte(0).v, 0, false);
  dwarf2_per_objfile *state = load(s);
  EXPECT_EQ(dump(expand(state)), "");
}

// The unit still has DW_AT_macros, but the section has no bytes. That is a complaint and not an
// error, so the expansion finishes without macros.
TEST_F(DwarfMacroTest, MissingSection) {
  sections s = macro_unit(true, {});
  dwarf2_per_objfile *state = load(s);
  EXPECT_EQ(dump(expand(state)), "");
  EXPECT_EQ(complaints(), said({"missing .debug_macro section"}));
}

// clang's -g3 unit: the header included at line 1, definitions in both
// files, LIMIT undefined and defined again, and the predefined macros it
// writes after closing the main file left out with a complaint.
TEST_F(DwarfMacroTest, ClangFixture) {
  testsupport::scratch_dir build("zek-dwarf-macro");
  dwarf2_cu *cu = fixture_unit(build, &path_, ZEK_MACRO_DIR "/m4.s", "m.c");
  ASSERT_NE(cu, nullptr);
  compunit_symtab *cust = dwarf_expand_unit(cu->per_cu, false);
  ASSERT_NE(cust, nullptr);
  macro_table *t = cust->macros;
  EXPECT_EQ(dump(t),
            "/src/m.c{1:/src/./mac.h}\n"
            "GREETING=\"hi\" @/src/m.c:3\n"
            "LIMIT=10 @/src/./mac.h:2\n"
            "LIMIT=20 @/src/m.c:7\n"
            "MAX(a,b)=((a) > (b) ? (a) : (b)) @/src/./mac.h:1\n"
            "TWICE(x)=(2 * (x)) @/src/m.c:2\n");
  EXPECT_EQ(complaints(),
            said({"no terminating 0-type entry for macros in `.debug_macinfo' section"}));
  macro_source_file *main = macro_main(t);
  const struct {
    const char *name;
    int line;
    const char *replacement;  // null: not defined there
  } at[] = {{"LIMIT", 5, "10"},
            {"LIMIT", 8, "20"},
            {"GREETING", 2, nullptr},
            {"GREETING", 4, "\"hi\""},
            {"MAX", 8, "((a) > (b) ? (a) : (b))"}};
  for (const auto &a : at) {
    SCOPED_TRACE(std::string(a.name) + ":" + std::to_string(a.line));
    const macro_definition *d = lookup_macro_at(main, a.line, a.name);
    if (!a.replacement) {
      EXPECT_EQ(d, nullptr);
    } else {
      // Stops the test on a null result, since the next line dereferences it.
      ASSERT_NE(d, nullptr);
      EXPECT_STREQ(d->replacement, a.replacement);
    }
  }
  // A lookup does find __FILE__, which dump() leaves out. __llvm__ is among the macros written
  // after the main file was closed, so it must be absent.
  EXPECT_NE(lookup_macro_at(main, 8, "__FILE__"), nullptr);
  EXPECT_EQ(lookup_macro_at(main, 8, "__llvm__"), nullptr);
}

}  // namespace

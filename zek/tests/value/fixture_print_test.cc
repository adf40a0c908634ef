// The data commands over the fixture programs: types and classes linked by
// our as and ld at test time, their allocated bytes served by the memory
// fake, a handful of globals bound to hand-built types like their sources'.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/target.h"
#include "libmoru/demangle.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/lang/tolk_v3_abi.h"
#include "zek/value/valprint.h"
#include "zek/value/value_scalar.h"
#include "zek/tests/cp_abi_env.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/linked_program.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"
#include "zek/value/display.h"
#include "zek/value/examine.h"
#include "zek/value/internalvar.h"
#include "zek/value/printcmd.h"
#include "zek/value/valprint_options.h"

namespace zektest {
namespace {

// The program the running test reads.
const fixture_image *&image_in_use() {
  static const fixture_image *image = nullptr;
  return image;
}

// The address hooks' view of the fixture: one section record per allocated
// section and one minimal symbol per global.
struct address_view {
  std::deque<obj_section> sections;
  std::deque<minimal_symbol> msyms;
  std::deque<std::string> names;
  static address_view *&current() {
    static address_view *view = nullptr;
    return view;
  }
  static bound_minimal_symbol at_pc(uint64_t pc, obj_section *section) {
    minimal_symbol *best = nullptr;
    for (minimal_symbol &m : current()->msyms)
      if ((!section || m.section == section) && m.address <= pc &&
          (!best || m.address > best->address))
        best = &m;
    return {best, best ? best->section->of : nullptr};
  }
  static obj_section *section_at(uint64_t pc) {
    for (obj_section &s : current()->sections)
      if (pc >= s.addr && pc < s.endaddr) return &s;
    return nullptr;
  }
  static std::vector<obj_section *> all() {
    std::vector<obj_section *> v;
    for (obj_section &s : current()->sections) v.push_back(&s);
    return v;
  }
};

class FixturePrintTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    const fixture_image &image = linked_image(program());
    image_in_use() = &image;
    ASSERT_EQ(image.error, "");
    cli_styling = false;
    max_value_size() = 65536;
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    reset_language_state();
    select_language(language_c);
    reset_valprint_options();
    set_up_language();
    add_prefix_command("info", class_status, no_op_command_handler, "Info.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_printcmd();
    _initialize_valprint_options();
    _initialize_typeprint();
    load_image(image);
    symbols_ = std::make_unique<symtab_fake>();
    file_ = symbols_->add_file();
    // The same minimal symbols behind the symbol hook, where the C++ ABI
    // looks up the table an object's pointer leads to.
    for (const minimal_symbol &m : view_.msyms)
      symbols_->add_msym(m.linkage_name, msymbol_demangled_name(&m), m.address, m.size);
    symbols_->of = of_.get();
    bind_globals();
    top_ = std::make_unique<scoped_top_target>(&mem_);
  }
  void TearDown() override {
    top_.reset();
    symbols_.reset();
    tear_down_language();
    address_view::current() = nullptr;
    for (cmd_list *l : {&print_raw_lists().setprintrawlist, &print_raw_lists().showprintrawlist,
                        &cli_lists.setprintlist, &cli_lists.showprintlist, &cli_lists.setlist,
                        &cli_lists.showlist, &cli_lists.infolist, &cli_lists.cmdlist})
      clear_command_list(l);
    clear_value_history();
    clear_all_internalvars();
    value_chain_release_all();
    reset_valprint_options();
    reset_language_state();
    TypeTest::TearDown();
  }

  virtual const char *program() const { return "types"; }
  virtual void set_up_language() {}
  virtual void tear_down_language() {}

  void load_image(const fixture_image &image) {
    for (const fixture_image::section &s : image.sections) {
      for (size_t i = 0; i < s.bytes.size(); ++i) mem_.bytes[s.vma + i] = s.bytes[i];
      obj_section o;
      o.of = of_.get();
      o.name = s.name.c_str();
      o.addr = s.vma;
      o.endaddr = s.vma + s.bytes.size();
      view_.sections.push_back(o);
    }
    for (const fixture_image::global &g : image.globals) {
      obj_section *home = nullptr;
      for (obj_section &o : view_.sections)
        if (g.section == o.name) home = &o;
      if (!home) continue;
      char *demangled = safe_demangle_name(g.name.c_str(), DEMANGLE_PARAMS | DEMANGLE_ANSI);
      const char *shown = nullptr;
      if (demangled) {
        shown = view_.names.emplace_back(demangled).c_str();
        std::free(demangled);
      }
      view_.msyms.push_back({.linkage_name = g.name.c_str(),
                             .lazy_demangled_name = shown,
                             .address = g.address,
                             .size = g.size,
                             .section = home,
                             .type = g.function ? mst_text : mst_data,
                             .has_size = g.size != 0});
    }
    address_view::current() = &view_;
    addresses_.emplace();
    addresses_->symbols_at = address_view::at_pc;
    addresses_->sections_at = address_view::section_at;
    addresses_->sections = address_view::all;
    addresses_->objfile_count = [] { return 1; };
  }
  std::optional<zektest::scoped_symbol_addresses> addresses_;

  type *enum_of(const char *name, std::initializer_list<std::pair<const char *, int64_t>> values) {
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_ENUM);
    TYPE_NAME(t) = name;
    TYPE_LENGTH(t) = 4;
    TYPE_UNSIGNED(t) = 1;
    TYPE_NFIELDS(t) = static_cast<short>(values.size());
    TYPE_FIELDS(t) =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * values.size()));
    int i = 0;
    for (const auto &[enumerator, value] : values) {
      TYPE_FIELD(t, i).name = enumerator;
      TYPE_FIELD(t, i).loc_kind = FIELD_LOC_KIND_ENUMVAL;
      TYPE_FIELD(t, i++).loc.enumval = value;
    }
    return t;
  }
  static type_field bitfield(const char *name, type *t, int64_t bitpos, unsigned bits) {
    type_field f = field(name, t, bitpos);
    f.bitsize = bits;
    return f;
  }
  // A global of the program with its type, and the type's C spelling for
  // the commands that name it.
  void variable(const char *name, type *t, const char *spelling) {
    const fixture_image::global *g = image_in_use()->find(name);
    ASSERT_NE(g, nullptr) << name;
    spellings_[name] = spelling;
    symbol *sym = symbols_->add(file_.global, name, t, LOC_STATIC, VAR_DOMAIN, language_c);
    sym->value.address = g->address;
    sym->owner = of_.get();
  }
  void tag(const char *name, type *t) {
    symbols_->add(file_.global, name, t, LOC_TYPEDEF, STRUCT_DOMAIN, language_c);
  }

  // The types of types.c's declarations, as a compiler's debug information
  // would give them for 32-bit SPARC.
  virtual void bind_globals() {
    const builtin_types &bt = *bt_;
    variable("g", bt.bt_int, "int");
    variable("g_char", bt.bt_char, "char");
    variable("g_short", bt.bt_short, "short");
    variable("g_uint", bt.bt_unsigned_int, "unsigned int");
    variable("g_arr", array_type_for_range(bt.bt_int, 0, 3), "int [4]");
    variable("g_matrix", array_type_for_range(array_type_for_range(bt.bt_int, 0, 2), 0, 1),
             "int [2][3]");
    variable("g_string", array_type_for_range(bt.bt_char, 0, 5), "char [6]");

    type *color = enum_of("color", {{"RED", 0}, {"GREEN", 5}, {"BLUE", 6}});
    tag("color", color);
    variable("g_color", color, "enum color");
    type *flags = enum_of("flags", {{"FLAG_A", 1}, {"FLAG_B", 2}, {"FLAG_C", 4}});
    flags->main_type->flag_flag_enum = 1;
    tag("flags", flags);
    variable("g_flags", flags, "enum flags");
    variable("g_flags_unknown", flags, "enum flags");

    // Big-endian bit numbering: a is the top three bits of the first byte;
    // the zero-width field starts d in the next word.
    type *bits = objfile_struct(
        "bits",
        {bitfield("a", bt.bt_unsigned_int, 0, 3), bitfield("b", bt.bt_int, 3, 5),
         bitfield("c", bt.bt_unsigned_int, 8, 1), bitfield("d", bt.bt_unsigned_int, 32, 12)});
    TYPE_LENGTH(bits) = 8;
    tag("bits", bits);
    variable("g_bits", bits, "struct bits");

    type *number = objfile_struct("number",
                                  {field("i", bt.bt_int), field("f", bt.bt_float),
                                   field("bytes", array_type_for_range(bt.bt_unsigned_char, 0, 3))},
                                  TYPE_CODE_UNION);
    TYPE_LENGTH(number) = 4;
    tag("number", number);
    variable("g_union", number, "union number");

    type *node = objfile_struct("node", {field("value", bt.bt_int)});
    TYPE_LENGTH(node) = 8;
    type_field fields[] = {field("value", bt.bt_int), field("next", pointer_type_of(node), 32)};
    TYPE_NFIELDS(node) = 2;
    TYPE_FIELDS(node) = static_cast<type_field *>(type_obstack_zalloc(node, sizeof fields));
    TYPE_FIELD(node, 0) = fields[0];
    TYPE_FIELD(node, 1) = fields[1];
    tag("node", node);
    variable("g_list", node, "struct node");
    variable("g_list2", node, "struct node");
    variable("g_list3", node, "struct node");

    type *params[] = {bt.bt_int, bt.bt_int};
    type *binary = lookup_function_type_with_arguments(bt.bt_int, 2, params);
    TYPE_PROTOTYPED(binary) = 1;
    variable("g_fn", pointer_type_of(binary), "int (*)(int, int)");
    variable("g_fns", array_type_for_range(pointer_type_of(binary), 0, 1), "int (*[2])(int, int)");
  }

  // Runs LINE with each `name` spelt as the global's memory, "({TYPE} ADDRESS)":
  // the C parser does not look variables up in the symbol tables yet.
  std::string run(const std::string &line) {
    std::string command;
    for (size_t i = 0; i < line.size(); ++i) {
      size_t close = line[i] == '`' ? line.find('`', i + 1) : std::string::npos;
      if (close == std::string::npos) {
        command += line[i];
        continue;
      }
      std::string name = line.substr(i + 1, close - i - 1);
      command += "({" + spellings_[name] + "} " + with_addresses("{" + name + "}") + ")";
      i = close;
    }
    command = with_addresses(command);
    out_.clear();
    err_.clear();
    try {
      execute_command(command.c_str(), 0);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }

  // TEXT with each "{name}" or "{name+N}" replaced by the global's address
  // (plus N) from the program's symbol table.
  static std::string with_addresses(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
      std::string inside = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
      size_t plus = inside.find('+');
      const fixture_image::global *g = image_in_use()->find(inside.substr(0, plus));
      if (!g) {
        out += text[i];
        continue;
      }
      uint64_t offset = plus == std::string::npos ? 0 : std::stoull(inside.substr(plus + 1));
      char buf[32];
      std::snprintf(buf, sizeof buf, "0x%llx",
                    static_cast<unsigned long long>(g->address + offset));
      out += buf;
      i = close;
    }
    return out;
  }

  memory_fake mem_;
  address_view view_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<symtab_fake> symbols_;
  symtab_fake::file file_{};
  std::map<std::string, std::string> spellings_;
};

struct fixture_case {
  const char *setting;  // a command run first, or null
  const char *command;
  const char *output;  // "{name}" stands for the global's address
};

class FixtureRows : public FixturePrintTest, public ::testing::WithParamInterface<fixture_case> {};

TEST_P(FixtureRows, Prints) {
  const fixture_case &c = GetParam();
  if (c.setting) {
    EXPECT_EQ(run(c.setting), "") << c.setting;
  }
  EXPECT_EQ(run(c.command), with_addresses(c.output)) << c.command;
}

const fixture_case fixture_cases[] = {
    // Integers: value, hexadecimal, type, no history, storage.
    {nullptr, "print `g`", "$1 = 42\n"},
    {nullptr, "print/x `g`", "$1 = 0x2a\n"},
    {nullptr, "whatis `g`", "type = int\n"},
    {nullptr, "output `g`", "42"},
    {nullptr, "info address g", "Symbol \"g\" is static storage at address {g}.\n"},
    {nullptr, "print `g_char`", "$1 = 65 'A'\n"},
    {nullptr, "print/x `g_short`", "$1 = 0xfb2e\n"},
    {nullptr, "print `g_short`", "$1 = -1234\n"},
    {nullptr, "print `g_uint`", "$1 = 4000000000\n"},
    {nullptr, "print/x `g_uint`", "$1 = 0xee6b2800\n"},
    // Arrays, memory and the symbols at addresses.
    {nullptr, "print `g_arr`", "$1 = {1, 2, 3, 4}\n"},
    {nullptr, "print/x `g_arr`", "$1 = {0x1, 0x2, 0x3, 0x4}\n"},
    {nullptr, "ptype `g_arr`", "type = int [4]\n"},
    {nullptr, "print `g_arr`[1]@2", "$1 = {2, 3}\n"},
    {nullptr, "x/4xw &`g_arr`",
     "{g_arr} <g_arr>:\t0x00000001\t0x00000002\t0x00000003\t0x00000004\n"},
    {nullptr, "x/2dw &`g_arr`[2]", "{g_arr+8} <g_arr+8>:\t3\t4\n"},
    {nullptr, "info symbol &`g_arr`", "g_arr in section .data\n"},
    {nullptr, "info symbol &`g_arr`[3]", "g_arr + 12 in section .data\n"},
    {nullptr, "print `g_matrix`", "$1 = {{1, 2, 3}, {4, 5, 6}}\n"},
    {nullptr, "whatis `g_matrix`", "type = int [2][3]\n"},
    {nullptr, "print `g_matrix`[1]", "$1 = {4, 5, 6}\n"},
    {nullptr, "print `g_matrix`[1][2]", "$1 = 6\n"},
    // Strings.
    {nullptr, "print `g_string`", "$1 = \"hello\"\n"},
    {nullptr, "ptype `g_string`", "type = char [6]\n"},
    {nullptr, "output `g_string`", "\"hello\""},
    {nullptr, "x/s `g_string`", "{g_string} <g_string>:\t\"hello\"\n"},
    {nullptr, "x/s &`g_string`[1]", "{g_string+1} <g_string+1>:\t\"ello\"\n"},
    // Enumerations, plain and of flags.
    {nullptr, "print `g_color`", "$1 = GREEN\n"},
    {nullptr, "print/d `g_color`", "$1 = 5\n"},
    {nullptr, "ptype `g_color`", "type = enum color {RED, GREEN = 5, BLUE}\n"},
    {nullptr, "whatis `g_color`", "type = enum color\n"},
    {nullptr, "print `g_flags`", "$1 = (FLAG_A | FLAG_C)\n"},
    {nullptr, "print `g_flags_unknown`", "$1 = (FLAG_B | unknown: 16)\n"},
    // Bit-fields and a union.
    {nullptr, "print `g_bits`", "$1 = {a = 5, b = -3, c = 1, d = 1000}\n"},
    {nullptr, "print `g_bits`.b", "$1 = -3\n"},
    {nullptr, "ptype `g_bits`",
     "type = struct bits {\n    unsigned int a : 3;\n    int b : 5;\n    unsigned int c : 1;\n"
     "    unsigned int d : 12;\n}\n"},
    {nullptr, "ptype/o struct bits",
     "/* offset    |  size */  type = struct bits {\n"
     "/*    0: 0   |     4 */    unsigned int a : 3;\n"
     "/*    0: 3   |     4 */    int b : 5;\n"
     "/*    1: 0   |     4 */    unsigned int c : 1;\n"
     "/* XXX  7-bit hole   */\n"
     "/* XXX  2-byte hole  */\n"
     "/*    4: 0   |     4 */    unsigned int d : 12;\n"
     "/* XXX  4-bit padding   */\n"
     "/* XXX  2-byte padding  */\n"
     "\n"
     "                           /* total size (bytes):    8 */\n"
     "                         }\n"},
    {nullptr, "print `g_union`", "$1 = {i = 1069547520, f = 1.5, bytes = \"?\\300\\000\"}\n"},
    {nullptr, "print/x `g_union`.i", "$1 = 0x3fc00000\n"},
    {nullptr, "ptype/o union number",
     "/* offset    |  size */  type = union number {\n"
     "/*                 4 */    int i;\n"
     "/*                 4 */    float f;\n"
     "/*                 4 */    unsigned char bytes[4];\n"
     "\n"
     "                           /* total size (bytes):    4 */\n"
     "                         }\n"},
    // The self-referencing list, followed through memory.
    {nullptr, "print `g_list`", "$1 = {value = 1, next = {g_list2} <g_list2>}\n"},
    {nullptr, "print `g_list`.next", "$1 = (struct node *) {g_list2} <g_list2>\n"},
    {nullptr, "print *`g_list`.next->next", "$1 = {value = 3, next = 0x0}\n"},
    {nullptr, "print `g_list`.next->next->value", "$1 = 3\n"},
    {nullptr, "whatis `g_list`.next", "type = struct node *\n"},
    {nullptr, "ptype/o struct node",
     "/* offset    |  size */  type = struct node {\n"
     "/*    0      |     4 */    int value;\n"
     "/*    4      |     4 */    struct node *next;\n"
     "\n"
     "                           /* total size (bytes):    8 */\n"
     "                         }\n"},
    // Function pointers name the static functions they point to.
    {nullptr, "print `g_fn`", "$1 = (int (*)(int, int)) {add} <add>\n"},
    {nullptr, "ptype `g_fn`", "type = int (*)(int, int)\n"},
    {nullptr, "print `g_fns`", "$1 = {{add} <add>, {sub} <sub>}\n"},
    {nullptr, "whatis `g_fns`", "type = int (*[2])(int, int)\n"},
    // Pretty structures.
    {"set print pretty on", "print `g_list`",
     "$1 = {\n  value = 1,\n  next = {g_list2} <g_list2>\n}\n"},
    {"set print pretty on", "print `g_bits`",
     "$1 = {\n  a = 5,\n  b = -3,\n  c = 1,\n  d = 1000\n}\n"},
    {"set print pretty on", "print `g_arr`", "$1 = {1, 2, 3, 4}\n"},
};

INSTANTIATE_TEST_SUITE_P(Types, FixtureRows, ::testing::ValuesIn(fixture_cases),
                         [](const auto &p) { return "row" + std::to_string(p.index); });

TEST_F(FixturePrintTest, HistoryNumbersAndContinuedExamine) {
  EXPECT_EQ(run("print `g`"), "$1 = 42\n");
  EXPECT_EQ(run("print `g_arr`[3]"), "$2 = 4\n");
  EXPECT_EQ(run("print $1 + $2"), "$3 = 46\n");
  EXPECT_EQ(run("x/2xw &`g_arr`"), with_addresses("{g_arr} <g_arr>:\t0x00000001\t0x00000002\n"));
  // The next examine goes on after the last, still inside g_arr.
  EXPECT_EQ(run("x"), with_addresses("{g_arr+8} <g_arr+8>:\t0x00000003\t0x00000004\n"));
}

// classes.cc's object of two polymorphic bases, each with its own table.
class ClassesFixtureTest : public FixturePrintTest {
 protected:
  const char *program() const override { return "classes"; }
  void set_up_language() override {
    install_cp_abi_dispatch();
    _initialize_tolk_v3_abi();
    _initialize_cp_support();
  }
  void tear_down_language() override {
    remove_cp_abi_dispatch();
    user_print_options.actual_objects = false;
  }

  struct method {
    const char *name, *physname;
    int voffset;  // virtual index + 2
  };
  type *make_class(const char *name, uint64_t length, std::vector<type *> bases,
                   std::vector<type_field> members, std::vector<method> methods) {
    std::vector<type_field> fields;
    int64_t at = 0;
    for (type *b : bases) {
      fields.push_back(field(TYPE_NAME(b), b, at));
      at += 8 * int64_t(TYPE_LENGTH(b));
    }
    fields.insert(fields.end(), members.begin(), members.end());
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_STRUCT);
    TYPE_NAME(t) = name;
    TYPE_LENGTH(t) = length;
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    TYPE_FIELDS(t) =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) TYPE_FIELD(t, i) = fields[i];
    attach_cplus_specific_data(t);
    cplus_struct_info *info = TYPE_CPLUS_SPECIFIC(t);
    info->n_baseclasses = static_cast<short>(bases.size());
    info->nfn_fields = static_cast<short>(methods.size());
    info->fn_fieldlists = static_cast<fn_fieldlist *>(
        type_obstack_zalloc(t, sizeof(fn_fieldlist) * (methods.size() + 1)));
    for (size_t i = 0; i < methods.size(); ++i) {
      fn_fieldlist &list = info->fn_fieldlists[i];
      list.name = methods[i].name;
      list.length = 1;
      list.fn_fields = static_cast<fn_field *>(type_obstack_zalloc(t, sizeof(fn_field)));
      list.fn_fields[0].physname = methods[i].physname;
      list.fn_fields[0].fn_type = function_type_returning(bt_->bt_int);
      list.fn_fields[0].voffset = static_cast<unsigned>(methods[i].voffset);
    }
    symbols_->add(file_.global, name, t, LOC_TYPEDEF, STRUCT_DOMAIN, language_cplus);
    return t;
  }

  void bind_globals() override {
    select_language(language_cplus);
    type *vptr = bt_->bt_data_ptr;
    type *left =
        make_class("Left", 8, {}, {field("_vptr.Left", vptr, 0), field("l", bt_->bt_int, 32)},
                   {{"left", "_ZNK4Left4leftEv", 2}});
    type *right =
        make_class("Right", 8, {}, {field("_vptr.Right", vptr, 0), field("r", bt_->bt_int, 32)},
                   {{"right", "_ZNK5Right5rightEv", 2}, {"both", "_ZNK5Right4bothEv", 3}});
    type *both = make_class("Both", 20, {left, right}, {field("b", bt_->bt_int, 128)},
                            {{"right", "_ZNK4Both5rightEv", 3}});
    variable("obj", both, "Both");
  }
};

TEST_F(ClassesFixtureTest, InfoVtblOfTwoBases) {
  EXPECT_EQ(
      run("info vtbl `obj`"),
      with_addresses("vtable for 'Both' @ {_ZTV4Both+8} (subobject @ {obj}):\n"
                     "[0]: {_ZNK4Left4leftEv} <Left::left() const>\n"
                     "[1]: {_ZNK4Both5rightEv} <Both::right() const>\n"
                     "\n"
                     "vtable for 'Right' @ {_ZTV4Both+24} (subobject @ {obj+8}):\n"
                     "[0]: {_ZThn8_NK4Both5rightEv} <non-virtual thunk to Both::right() const>\n"
                     "[1]: {_ZNK5Right4bothEv} <Right::both() const>\n"));
}

// With symbols off a virtual table pointer still names a table it points
// at the start of; one into the middle of a table shows its address alone.
TEST_F(ClassesFixtureTest, VtablePointerAtATableStartIsNamed) {
  type *entry = objfile_struct("__vtbl_ptr_type", {});
  TYPE_LENGTH(entry) = 4;
  type *table_pointer = pointer_type_of(entry);
  value_print_options options;
  copy_user_print_options(&options);
  options.symbols = false;
  auto printed = [&](const char *where) {
    string_file out;
    CORE_ADDR at = std::strtoull(with_addresses(where).c_str(), nullptr, 0);
    value_print_common(value_from_target_address(table_pointer, at), &out, 0, &options,
                       current_language());
    return out.string();
  };
  EXPECT_EQ(printed("{_ZTV4Both}"), with_addresses("{_ZTV4Both} <vtable for Both>"));
  EXPECT_EQ(printed("{_ZTV4Both+8}"), with_addresses("{_ZTV4Both+8}"));
}

TEST_F(ClassesFixtureTest, PrintObjectShowsTheWholeObject) {
  EXPECT_EQ(
      run("print `obj`"),
      with_addresses("$1 = {<Left> = {_vptr.Left = {_ZTV4Both+8} <vtable for Both+8>, l = 1}, "
                     "<Right> = {_vptr.Right = {_ZTV4Both+24} <vtable for Both+24>, r = 2}, "
                     "b = 3}\n"));
  EXPECT_EQ(run("set print object on"), "");
  // Through a pointer to its primary base, the object's table names the
  // whole Both.  (Whether the object counts as complete is left open here.)
  EXPECT_EQ(run("print (Left *) {obj}"), with_addresses("$2 = (Both *) {obj} <obj>\n"));
  EXPECT_EQ(run("whatis (Left *) {obj}").rfind("type = /* real type = Both *", 0), 0u);
  std::string whole = run("print *(Left *) {obj}");
  EXPECT_EQ(whole.rfind("$3 = (Both", 0), 0u) << whole;
  EXPECT_NE(whole.find(with_addresses("<Right> = {_vptr.Right = {_ZTV4Both+24} <vtable for "
                                      "Both+24>, r = 2}, b = 3}\n")),
            std::string::npos)
      << whole;
  // The setting off again: the static type.
  EXPECT_EQ(run("set print object off"), "");
  EXPECT_EQ(run("print (Left *) {obj}"), with_addresses("$4 = (Left *) {obj} <obj>\n"));
}

}  // namespace
}  // namespace zektest

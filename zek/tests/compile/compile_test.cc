// The compile feature without a plug-in library: the instance's caches,
// register names, the generated program of each scope, the C type
// conversion against a recording plug-in, the compiler's triplet and
// producer options, the "compile file" text and the temporary directory's
// removal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "zek/compile/compile.h"
#include "zek/compile/compile_c_symbols.h"
#include "zek/compile/compile_cplus.h"
#include "zek/compile/compile_instance.h"
#include "zek/compile/compile_loc2c.h"
#include "libmoru/dwarf_constants.h"
#include "zek/compile/compile_program.h"
#include "zek/compile/jit.h"
#include "zek/compile/jit_descriptor.h"
#include "zek/compile/jit_register.h"
#include "zek/compile/jit_unwind.h"
#include "zek/support/command_line.h"
#include "zek/support/session_reset.h"
#include "zek/arch/regcache.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/block.h"
#include "zek/symtab/objfiles.h"
#include "tests/support/elf_builder.h"
#include "zek/tests/symbol_reader_env.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/macroscope.h"
#include "zek/symtab/macrotab.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/types.h"

namespace zektest {
namespace {

// A C plug-in context that records its type operations as text.
struct recording_context {
  ocra_c_context c;
  std::vector<std::string> calls;
  ocra_type next = 100;
};

recording_context *rec(ocra_c_context *c) { return reinterpret_cast<recording_context *>(c); }

ocra_type note(ocra_c_context *c, const std::string &what) {
  recording_context *r = rec(c);
  r->calls.push_back(what + " -> " + std::to_string(r->next));
  return r->next++;
}

ocra_c_fe_vtable recording_vtable() {
  ocra_c_fe_vtable v{};
  v.c_version = 1;
  v.build_pointer_type = [](ocra_c_context *c, ocra_type t) {
    return note(c, "pointer " + std::to_string(t));
  };
  v.start_record_type = [](ocra_c_context *c) { return note(c, "record"); };
  v.start_union_type = [](ocra_c_context *c) { return note(c, "union"); };
  v.add_record_field = [](ocra_c_context *c, ocra_type r, const char *name, ocra_type t,
                          unsigned long bits, unsigned long pos) {
    note(c, "field " + std::to_string(r) + " " + name + " " + std::to_string(t) + " " +
                std::to_string(bits) + "@" + std::to_string(pos));
    return 1;
  };
  v.finish_record_type = [](ocra_c_context *c, ocra_type r, unsigned long size) {
    note(c, "finish " + std::to_string(r) + " " + std::to_string(size));
    return 1;
  };
  v.get_int_type = [](ocra_c_context *c, int u, unsigned long size, const char *name) {
    return note(c, std::string("int ") + (u ? "unsigned " : "") + std::to_string(size) + " " +
                       (name ? name : ""));
  };
  v.get_char_type = [](ocra_c_context *c) { return note(c, "char"); };
  v.build_array_type = [](ocra_c_context *c, ocra_type t, int n) {
    return note(c, "array " + std::to_string(t) + " " + std::to_string(n));
  };
  v.error = [](ocra_c_context *c, const char *message) {
    return note(c, std::string("error ") + message);
  };
  return v;
}

class CompileTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    vtable_ = recording_vtable();
    context_.c.c_ops = &vtable_;
    context_.c.base.ops = nullptr;
  }
  // An instance over the recording context; the context is not destroyed.
  struct test_instance : compile_c_instance {
    explicit test_instance(ocra_c_context *c) : compile_c_instance(c) { m_context = nullptr; }
  };
  ocra_c_fe_vtable vtable_;
  recording_context context_;
};

TEST_F(CompileTest, TypeMapKeepsOnePairAndRefusesAnother) {
  test_instance inst(&context_.c);
  type *t = bt_->bt_int;
  inst.insert_type(t, 5);
  inst.insert_type(t, 5);
  ocra_type got = 0;
  EXPECT_TRUE(inst.get_cached_type(t, &got));
  EXPECT_EQ(got, 5u);
  EXPECT_EQ(error_of([&] { inst.insert_type(t, 6); }),
            "Unexpected type id from OCRA, check you use recent enough OCRA.");
  EXPECT_FALSE(inst.get_cached_type(bt_->bt_char, &got));
}

TEST_F(CompileTest, SymbolErrorIsRaisedOnceAndTheFirstWins) {
  test_instance inst(&context_.c);
  symbol a, b;
  inst.insert_symbol_error(&a, "first");
  inst.insert_symbol_error(&a, "second");
  EXPECT_EQ(error_of([&] { inst.error_symbol_once(&a); }), "first");
  EXPECT_EQ(error_of([&] { inst.error_symbol_once(&a); }), "");
  EXPECT_EQ(error_of([&] { inst.error_symbol_once(&b); }), "");
}

TEST_F(CompileTest, RegisterNames) {
  EXPECT_EQ(compile_register_name_mangled(arch_.get(), 30), "__fp");
  EXPECT_EQ(compile_register_name_demangle(arch_.get(), "__fp"), 30);
  EXPECT_EQ(compile_register_name_demangle(arch_.get(), "__g1"), 1);
  EXPECT_EQ(error_of([&] { compile_register_name_demangle(arch_.get(), "fp"); }),
            "Invalid register name \"fp\".");
  EXPECT_EQ(error_of([&] { compile_register_name_demangle(arch_.get(), "__nosuch"); }),
            "Cannot find zekarch register \"nosuch\".");
}

const char *const program_head =
    "typedef unsigned int __attribute__ ((__mode__(__pointer__))) __zek_uintptr;\n"
    "typedef int __attribute__ ((__mode__(__pointer__))) __zek_intptr;\n"
    "typedef int __attribute__ ((__mode__(__QI__))) __zek_int_QI;\n"
    "typedef int __attribute__ ((__mode__(__HI__))) __zek_int_HI;\n"
    "typedef int __attribute__ ((__mode__(__SI__))) __zek_int_SI;\n"
    "typedef int __attribute__ ((__mode__(__DI__))) __zek_int_DI;\n"
    "struct __zek_regs {\n"
    "  char _dummy;\n"
    "};\n\n";

struct program_case {
  const char *name;
  compile_i_scope_types scope;
  const char *input;
  std::string expected;
};

class ProgramTest : public CompileTest, public ::testing::WithParamInterface<program_case> {};

TEST_P(ProgramTest, TextOfEachScope) {
  test_instance inst(&context_.c);
  inst.set_scope(GetParam().scope);
  EXPECT_EQ(c_compute_program(&inst, GetParam().input, arch_.get(), nullptr, 0),
            GetParam().expected);
}

const std::string macros =
    "#ifndef SUM\n# define SUM(a, b) ((a) + (b))\n#endif\n"
    "#ifndef TWO\n# define TWO 2\n#endif\n";

TEST_F(CompileTest, MacrosVisibleAtTheLineButThoseOfTheCommandLine) {
  macro_table *table = create_macro_table(nullptr, nullptr, nullptr);
  macro_source_file *main_file = macro_set_main(table, "m.c");
  define_object_macro(main_file, 0, "FROM_COMMAND_LINE", "1");
  define_object_macro(main_file, 2, "TWO", "2");
  const char *params[] = {"a", "b"};
  define_function_macro(main_file, 3, "SUM", 2, params, "((a) + (b))");
  define_object_macro(main_file, 20, "LATER", "3");
  macro_lookup_scope scope;
  scope.file = main_file;
  scope.line = 10;
  string_file out;
  emit_macros_of_scope(&scope, out);
  EXPECT_EQ(out.string(), macros);
  destroy_macro_table(table);
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, ProgramTest,
    ::testing::Values(
        program_case{"raw", COMPILE_I_RAW_SCOPE, "int x = TWO;",
                     "#line 1 \"zek command line\"\nint x = TWO;\n;\n"},
        program_case{"raw_multiline", COMPILE_I_RAW_SCOPE, "int x;\nint y;\n",
                     "#line 1 \"zek command line\"\nint x;\nint y;\n\n"},
        program_case{"simple", COMPILE_I_SIMPLE_SCOPE, "counter = 5",
                     program_head +
                         std::string("void _zek_expr (struct __zek_regs *__regs) {\n"
                                     "#pragma OCRA user_expression\n") +
                         "{\n#line 1 \"zek command line\"\ncounter = 5\n;\n}\n}\n"},
        program_case{"print_address", COMPILE_I_PRINT_ADDRESS_SCOPE, "v",
                     program_head +
                         std::string("#include <string.h>\nvoid _zek_expr (struct __zek_regs "
                                     "*__regs, void * __zek_out_param) {\n"
                                     "#pragma OCRA user_expression\n") +
                         "{\n#line 1 \"zek command line\"\n__auto_type __zek_expr_val = v;\n"
                         "typeof (v) *__zek_expr_ptr_type;\nmemcpy (__zek_out_param, "
                         "&__zek_expr_val,\nsizeof (*__zek_expr_ptr_type));\n\n;\n}\n}\n"},
        program_case{"print_value", COMPILE_I_PRINT_VALUE_SCOPE, "v",
                     program_head +
                         std::string("#include <string.h>\nvoid _zek_expr (struct __zek_regs "
                                     "*__regs, void * __zek_out_param) {\n"
                                     "#pragma OCRA user_expression\n") +
                         "{\n#line 1 \"zek command line\"\n__auto_type __zek_expr_val = v;\n"
                         "typeof (v) *__zek_expr_ptr_type;\nmemcpy (__zek_out_param, "
                         "__zek_expr_val,\nsizeof (*__zek_expr_ptr_type));\n\n;\n}\n}\n"}),
    [](const ::testing::TestParamInfo<program_case> &p) { return p.param.name; });

TEST_F(CompileTest, UnknownScopeIsAnInternalError) {
  test_instance inst(&context_.c);
  inst.set_scope(static_cast<compile_i_scope_types>(7));
  EXPECT_TRUE(asserts([&] { c_compute_program(&inst, "1", arch_.get(), nullptr, 0); },
                      "Unknown compiler scope reached.") ||
              err_.string().find("Unknown compiler scope reached.") != std::string::npos);
}

TEST_F(CompileTest, RegisterStructHoldsTheRegistersRead) {
  std::vector<bool> used(static_cast<size_t>(zekarch_num_regs(arch_.get())), false);
  used[30] = true;  // %fp, a pointer
  used[1] = true;   // %g1, an integer
  string_file out;
  emit_register_struct(out, arch_.get(), &used);
  EXPECT_EQ(out.string(),
            "struct __zek_regs {\n"
            "  int __g1 __attribute__ ((__mode__(__SI__)));\n"
            "  __zek_uintptr __fp;\n"
            "};\n\n");
}

TEST_F(CompileTest, SelfReferentialStructConvertsOnce) {
  type *node = objfile_struct("node", {});
  type *ptr = pointer_type_of(node);
  type_field fields[] = {field("next", ptr, 0), field("value", bt_->bt_int, 32)};
  TYPE_NFIELDS(node) = 2;
  TYPE_FIELDS(node) = fields;
  TYPE_LENGTH(node) = 8;
  test_instance inst(&context_.c);
  ocra_type t = convert_c_type(&inst, node);
  EXPECT_EQ(t, 100u);
  EXPECT_EQ(context_.calls,
            (std::vector<std::string>{"record -> 100", "pointer 100 -> 101",
                                      "field 100 next 101 32@0 -> 102", "int 4 int -> 103",
                                      "field 100 value 103 32@32 -> 104", "finish 100 8 -> 105"}));
  // A second conversion is answered from the type map.
  EXPECT_EQ(convert_c_type(&inst, node), 100u);
  EXPECT_EQ(context_.calls.size(), 6u);
  TYPE_NFIELDS(node) = 0;
  TYPE_FIELDS(node) = nullptr;
}

TEST_F(CompileTest, ArrayBounds) {
  test_instance inst(&context_.c);
  type *unknown_range = make_constant_range_type(nullptr, bt_->bt_int, 0, 0);
  TYPE_RANGE_DATA(unknown_range)->high.kind = PROP_UNDEFINED;
  type *open = make_array_type(nullptr, bt_->bt_char, unknown_range);
  type *fortran = array_type_for_range(bt_->bt_int, 1, 3);
  type *four = array_type_for_range(bt_->bt_int, 0, 3);
  convert_c_type(&inst, open);
  convert_c_type(&inst, fortran);
  convert_c_type(&inst, four);
  EXPECT_EQ(context_.calls,
            (std::vector<std::string>{
                "char -> 100", "array 100 -1 -> 101", "int 4 int -> 102",
                "error cannot convert array type with non-zero lower bound to C -> 103",
                "array 102 4 -> 104"}));
}

TEST_F(CompileTest, TripletPatternStandsInForAnOsAbiWithout) {
  EXPECT_EQ(compile_triplet_regexp(arch_.get()), "sparc(-[^-]*)?-[^-]*");
}

struct producer_case {
  const char *name;
  const char *producer;
  const char *options;
};

class ProducerTest : public CompileTest, public ::testing::WithParamInterface<producer_case> {};

TEST_P(ProducerTest, OptionsPassedOn) {
  EXPECT_EQ(compile_producer_options(GetParam().producer), GetParam().options);
}

INSTANTIATE_TEST_SUITE_P(
    Producers, ProducerTest,
    ::testing::Values(
        producer_case{"not_ours", "Debian clang version 14.0.6 -O2", ""},
        producer_case{"no_option", "TOLK 11.0 plain", ""},
        producer_case{"options", "TOLK 11.0 -mcpu=leon3 -O2 -g -fpreprocessed -std=gnu11",
                      "-mcpu=leon3 -O2 -g -std=gnu11"},
        producer_case{"hostile", "TOLK 11.0 -O2 -fplugin=/x.so -B/evil -o /y -iprefix /z -g",
                      "-O2 -g"},
        producer_case{"dumps", "TOLK 11 -fdump-tree-all -fprofile-generate -fno-pic", "-fno-pic"}),
    [](const ::testing::TestParamInfo<producer_case> &p) { return p.param.name; });

TEST_F(CompileTest, IncludeTextRefusesNamesThatRewriteTheProgram) {
  EXPECT_EQ(compile_file_include_text("/a/b.c"), "#include \"/a/b.c\"\n");
  for (const char *bad : {"/a\"b.c", "/a\\b.c", "/a\nb.c"})
    EXPECT_NE(error_of([&] { compile_file_include_text(bad); }).find("Cannot compile file"),
              std::string::npos)
        << bad;
}

TEST_F(CompileTest, DirectoryRemovalFollowsNoLinkAndLeavesForeignFiles) {
  const char *tmp = getenv("TMPDIR");
  std::string base = std::string(tmp != nullptr && *tmp ? tmp : "/tmp") + "/compile-testXXXXXX";
  std::vector<char> buffer(base.begin(), base.end());
  buffer.push_back('\0');
  ASSERT_NE(mkdtemp(buffer.data()), nullptr);
  std::string root = buffer.data();
  std::string dir = root + "/zekobj-abc";
  std::string victim = root + "/victim";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  close(open(victim.c_str(), O_CREAT | O_WRONLY, 0600));
  // A file of no compilation is left, and with it the directory.
  std::string foreign = dir + "/keep.txt";
  close(open(foreign.c_str(), O_CREAT | O_WRONLY, 0600));
  EXPECT_FALSE(compile_remove_directory(dir, 0));
  unlink(foreign.c_str());
  // A link in place of a compilation's file goes, not what it names.
  ASSERT_EQ(symlink(victim.c_str(), (dir + "/out1.c").c_str()), 0);
  close(open((dir + "/out2.o").c_str(), O_CREAT | O_WRONLY, 0600));
  EXPECT_TRUE(compile_remove_directory(dir, 2));
  struct stat st;
  EXPECT_EQ(stat(victim.c_str(), &st), 0);
  EXPECT_NE(stat(dir.c_str(), &st), 0);
  unlink(victim.c_str());
  rmdir(root.c_str());
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

struct loc2c_case {
  const char *name;
  std::vector<uint8_t> expr;
  std::string expected;  // @N@ stands for the translation's number
};

class Loc2cTest : public CompileTest, public ::testing::WithParamInterface<loc2c_case> {};

TEST_P(Loc2cTest, Translation) {
  string_file out;
  std::vector<bool> used(static_cast<size_t>(zekarch_num_regs(arch_.get())), false);
  std::string error = error_of([&] {
    dwarf_expr_to_c(&out, "r", nullptr, 0, arch_.get(), &used, 4, GetParam().expr.data(),
                    GetParam().expr.data() + GetParam().expr.size(), nullptr);
  });
  std::string got = error.empty() ? out.string() : "error: " + error;
  std::string want = GetParam().expected;
  size_t label = got.find("__label_");
  if (label != std::string::npos) {
    std::string n = got.substr(label + 8, got.find('_', label + 8) - label - 8);
    for (size_t at; (at = want.find("@N@")) != std::string::npos;) want.replace(at, 3, n);
  }
  EXPECT_EQ(got, want);
}

const std::string loc_head = "  __attribute__ ((unused)) __zek_uintptr r;\n  {\n";

INSTANTIATE_TEST_SUITE_P(
    Expressions, Loc2cTest,
    ::testing::Values(
        loc2c_case{"constants_and_plus",
                   {DW_OP_lit3, DW_OP_const1s, 0xfe, DW_OP_plus},
                   loc_head + "    __zek_uintptr __zek_stack[3];\n"
                              "    int __zek_tos = -1;\n"
                              "    /* DW_OP_lit3 */\n"
                              "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0x3;\n"
                              "    /* DW_OP_const1s */\n"
                              "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0xfffffffffffffffe;\n"
                              "    /* DW_OP_plus */\n"
                              "    __zek_stack[__zek_tos - 1] = __zek_stack[__zek_tos-1] + "
                              "__zek_stack[__zek_tos];\n"
                              "    --__zek_tos;\n"
                              "    r = __zek_stack[__zek_tos];\n  }\n"},
        loc2c_case{"register_value_and_deref",
                   {DW_OP_breg0 + 30, 0x78, DW_OP_deref},
                   loc_head +
                       "    __zek_uintptr __zek_stack[2];\n"
                       "    int __zek_tos = -1;\n"
                       "    /* DW_OP_breg30 */\n"
                       "    __zek_stack[__zek_tos + 1] = __regs->__fp + (__zek_uintptr) "
                       "0xfffffffffffffff8;\n"
                       "    ++__zek_tos;\n"
                       "    /* DW_OP_deref */\n"
                       "    __zek_stack[__zek_tos] = *((__zek_int_SI *) __zek_stack[__zek_tos]);\n"
                       "    r = __zek_stack[__zek_tos];\n  }\n"},
        loc2c_case{"register_address",
                   {DW_OP_reg0 + 8},
                   loc_head + "    __zek_uintptr __zek_stack[2];\n"
                              "    int __zek_tos = -1;\n"
                              "    /* DW_OP_reg8 */\n"
                              "    __zek_stack[__zek_tos + 1] = (__zek_uintptr) &__regs->__o0;\n"
                              "    ++__zek_tos;\n"
                              "    r = __zek_stack[__zek_tos];\n  }\n"},
        loc2c_case{
            "branch_labels",
            {DW_OP_lit1, DW_OP_bra, 0, 4, DW_OP_lit2, DW_OP_skip, 0, 1, DW_OP_lit3, DW_OP_nop},
            loc_head + "    __zek_uintptr __zek_stack[2];\n"
                       "    int __zek_tos = -1;\n"
                       "    /* DW_OP_lit1 */\n"
                       "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0x1;\n"
                       "    /* DW_OP_bra */\n"
                       "    if ((( __zek_intptr) __zek_stack[__zek_tos--]) != 0) goto "
                       "__label_@N@_8;\n"
                       "    /* DW_OP_lit2 */\n"
                       "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0x2;\n"
                       "    /* DW_OP_skip */\n"
                       "    goto __label_@N@_9;\n"
                       "    __label_@N@_8:;/* DW_OP_lit3 */\n"
                       "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0x3;\n"
                       "    __label_@N@_9:;/* DW_OP_nop */\n"
                       "    r = __zek_stack[__zek_tos];\n  }\n"},
        loc2c_case{"swap_needs_the_scratch",
                   {DW_OP_lit1, DW_OP_lit2, DW_OP_swap},
                   loc_head + "    __zek_uintptr __zek_stack[3];\n"
                              "    __zek_uintptr __zek_tmp;\n"
                              "    int __zek_tos = -1;\n"
                              "    /* DW_OP_lit1 */\n"
                              "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0x1;\n"
                              "    /* DW_OP_lit2 */\n"
                              "    __zek_stack[++__zek_tos] = (__zek_uintptr) 0x2;\n"
                              "    /* DW_OP_swap */\n"
                              "    __zek_tmp = __zek_stack[__zek_tos - 1];\n"
                              "    __zek_stack[__zek_tos - 1] = __zek_stack[__zek_tos];\n"
                              "    __zek_stack[__zek_tos] = __zek_tmp;\n"
                              "    r = __zek_stack[__zek_tos];\n  }\n"},
        loc2c_case{"inconsistent_depths",
                   {DW_OP_lit1, DW_OP_bra, 0, 1, DW_OP_lit2, DW_OP_lit3},
                   "error: inconsistent stack depths"},
        loc2c_case{"unhandled",
                   {DW_OP_reg0 + 5, DW_OP_piece, 4},
                   "error: unhandled DWARF op: DW_OP_piece"},
        loc2c_case{"deref_size_without_mode",
                   {DW_OP_lit1, DW_OP_deref_size, 3},
                   "error: Unsupported size 3 in DW_OP_deref_size"},
        loc2c_case{"truncated_operand",
                   {DW_OP_const4u, 1, 2},
                   "error: DWARF expression error: ran off end of buffer reading"},
        loc2c_case{"branch_outside",
                   {DW_OP_skip, 0x7f, 0x00},
                   "error: DWARF expression error: branch target out of range"}),
    [](const ::testing::TestParamInfo<loc2c_case> &p) { return p.param.name; });

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

// A C++ plug-in context that records the calls the instance makes.
struct cp_recording_context {
  ocra_cp_context c;
  std::vector<std::string> calls;
  ocra_type next = 200;
};

cp_recording_context *cprec(ocra_cp_context *c) {
  return reinterpret_cast<cp_recording_context *>(c);
}

ocra_type cpnote(ocra_cp_context *c, const std::string &what) {
  cp_recording_context *r = cprec(c);
  r->calls.push_back(what);
  return r->next++;
}

std::string text_or_null(const char *s) { return s != nullptr ? s : "NULL"; }

ocra_cp_fe_vtable cp_recording_vtable() {
  ocra_cp_fe_vtable v{};
  v.cp_version = 0;
  v.push_namespace = [](ocra_cp_context *c, const char *name) {
    return static_cast<int>(cpnote(c, "push_namespace " + text_or_null(name)));
  };
  v.pop_binding_level = [](ocra_cp_context *c) {
    return static_cast<int>(cpnote(c, "pop_binding_level"));
  };
  v.build_decl = [](ocra_cp_context *c, const char *name, int kind, ocra_type t, const char *,
                    ocra_address, const char *, unsigned) {
    return cpnote(c, "build_decl " + text_or_null(name) + " " + std::to_string(kind) + " " +
                         std::to_string(t));
  };
  v.start_class_type = [](ocra_cp_context *c, ocra_decl d, const ocra_vbase_array *b, const char *,
                          unsigned) {
    return cpnote(c, "start_class_type " + std::to_string(d) + " " +
                         std::to_string(b != nullptr ? b->n_elements : -1));
  };
  v.build_field = [](ocra_cp_context *c, const char *name, ocra_type t, int flags,
                     unsigned long bits, unsigned long pos) {
    return cpnote(c, "build_field " + text_or_null(name) + " " + std::to_string(t) + " " +
                         std::to_string(flags) + " " + std::to_string(bits) + "@" +
                         std::to_string(pos));
  };
  v.finish_class_type = [](ocra_cp_context *c, unsigned long size) {
    return static_cast<int>(cpnote(c, "finish_class_type " + std::to_string(size)));
  };
  v.build_pointer_type = [](ocra_cp_context *c, ocra_type t) {
    return cpnote(c, "build_pointer_type " + std::to_string(t));
  };
  v.get_int_type = [](ocra_cp_context *c, int u, unsigned long size, const char *name) {
    return cpnote(c, "get_int_type " + std::to_string(u) + " " + std::to_string(size) + " " +
                         text_or_null(name));
  };
  v.error = [](ocra_cp_context *c, const char *message) {
    return cpnote(c, "error " + text_or_null(message));
  };
  return v;
}

class CplusTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    vtable_ = cp_recording_vtable();
    context_.c.cp_ops = &vtable_;
    context_.c.base.ops = nullptr;
  }
  void TearDown() override {
    compile_cplus_debug_types() = false;
    compile_cplus_debug_scopes() = false;
    TypeTest::TearDown();
  }
  struct test_instance : compile_cplus_instance {
    explicit test_instance(ocra_cp_context *c) : compile_cplus_instance(c) { m_context = nullptr; }
  };
  ocra_cp_fe_vtable vtable_;
  cp_recording_context context_;
};

TEST_F(CplusTest, SelfReferentialStructIsDeclaredInTheGlobalNamespaceAndTraced) {
  compile_cplus_debug_types() = true;
  type *node = objfile_struct("node", {});
  type *ptr = pointer_type_of(node);
  type_field fields[] = {field("next", ptr, 0), field("value", bt_->bt_int, 32)};
  TYPE_NFIELDS(node) = 2;
  TYPE_FIELDS(node) = fields;
  TYPE_LENGTH(node) = 8;
  test_instance inst(&context_.c);
  log_.clear();
  ocra_type t = inst.convert_type(node);
  EXPECT_EQ(t, 202u);
  EXPECT_EQ(context_.calls,
            (std::vector<std::string>{
                "push_namespace ", "build_decl node 68 0", "start_class_type 201 0",
                "build_pointer_type 202", "build_field next 203 39 32@0", "get_int_type 0 4 int",
                "build_field value 205 39 32@32", "finish_class_type 8", "pop_binding_level"}));
  EXPECT_EQ(log_.string(),
            "push_namespace  : 200 \n"
            "<struct> build_decl node 68 0 NULL 0 NULL 0 : 201 \n"
            "<node> start_class_type 201 0 NULL 0 : 202 \n"
            "build_pointer_type 202 : 203 \n"
            "build_field next 203 39 32 0 : 204 \n"
            "get_int_type 0 4 int : 205 \n"
            "build_field value 205 39 32 32 : 206 \n"
            "<node> finish_class_type 8 : 207 \n"
            "<> pop_binding_level : 208 \n");
  EXPECT_TRUE(inst.scopes().empty());
  TYPE_NFIELDS(node) = 0;
  TYPE_FIELDS(node) = nullptr;
}

TEST_F(CplusTest, SameScopeTwicePushesAndPopsOnce) {
  test_instance inst(&context_.c);
  compile_scope scope;
  scope.components.push_back({"x", {}});
  compile_scope again = scope;
  inst.enter_scope(std::move(scope));
  inst.enter_scope(std::move(again));
  inst.leave_scope();
  inst.leave_scope();
  EXPECT_EQ(context_.calls, (std::vector<std::string>{"push_namespace ", "pop_binding_level"}));
}

TEST_F(CplusTest, MemberPointerWithoutClassIsNoTypeAndNotCached) {
  test_instance inst(&context_.c);
  type *t = alloc_type(of_.get());
  type_set_code(t, TYPE_CODE_MEMBERPTR);
  TYPE_TARGET_TYPE(t) = bt_->bt_int;
  EXPECT_EQ(inst.convert_type(t), OCRA_NO_TYPE);
  ocra_type got;
  EXPECT_FALSE(inst.get_cached_type(t, &got));
  EXPECT_TRUE(context_.calls.empty());
}

TEST_F(CplusTest, DeclNameIsTheLastComponent) {
  EXPECT_EQ(decl_name("ns::klass::member"), "member");
  EXPECT_EQ(decl_name("plain"), "plain");
  EXPECT_EQ(decl_name(nullptr), "");
}

TEST_F(CplusTest, PrintProgramCopiesThroughTheValuesAddress) {
  test_instance inst(&context_.c);
  inst.set_scope(COMPILE_I_PRINT_ADDRESS_SCOPE);
  std::string text = cplus_compute_program(&inst, "v", arch_.get(), nullptr, 0);
  EXPECT_NE(text.find("#include <cstring>\n#include <bits/move.h>\nvoid _zek_expr (struct "
                      "__zek_regs *__regs, void * __zek_out_param) {\n"
                      "#pragma OCRA push_user_expression\n{\n#line 1 \"zek command line\"\n"
                      "auto __zek_expr_val = v;\n"
                      "typedef std::add_pointer<std::remove_cv<decltype (v)>::type>::type  "
                      "__zek_expr_ptr;\n__zek_expr_ptr __zek_expr_ptr_type;\n"
                      "std::memcpy (__zek_out_param, __builtin_addressof (__zek_expr_val),\n"
                      "\tsizeof (*__zek_expr_ptr_type));\n\n;\n}\n"
                      "#pragma OCRA pop_user_expression\n}\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

TEST(JitReaderCallbacks, BlocksKeepTheReverseOfAscendingBeginEnclosingFirst) {
  jit_core_addr entry = 0x1000;
  jit_symbol_callbacks cb = jit_make_symbol_callbacks(&entry);
  EXPECT_EQ(cb.priv_data, &entry);
  jit_object *obj = cb.object_open(&cb);
  jit_symtab *first = cb.symtab_open(&cb, obj, "a.c");
  jit_symtab *st = cb.symtab_open(&cb, obj, nullptr);
  EXPECT_EQ(obj->symtabs, st);
  EXPECT_EQ(st->next, first);
  EXPECT_EQ(st->file_name, "");
  cb.block_open(&cb, st, nullptr, 0x100, 0x200, "a");
  cb.block_open(&cb, st, nullptr, 0x100, 0x180, "b");
  cb.block_open(&cb, st, nullptr, 0x80, 0x300, "c");
  cb.block_open(&cb, st, nullptr, 0x100, 0x180, "d");
  std::vector<std::string> order;
  for (jit_block *b = st->blocks; b != nullptr; b = b->next) order.push_back(b->name);
  // Read from the tail: c (0x80-0x300), a, then the equal ranges later-opened first.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_EQ(st->nblocks, 4);
  jit_line_mapping lines[2] = {{3, 0x100}, {4, 0x104}};
  cb.line_mapping_add(&cb, st, 0, lines);
  EXPECT_TRUE(st->lines.empty());
  cb.line_mapping_add(&cb, st, 2, lines);
  EXPECT_EQ(st->lines.size(), 2u);
  cb.line_mapping_add(&cb, st, -1, lines);
  EXPECT_EQ(st->lines.size(), 2u);
  // A count far past the reader's array is refused before anything is read.
  cb.line_mapping_add(&cb, st, 1 << 21, lines);
  EXPECT_EQ(st->lines.size(), 2u);
  cb.symtab_close(&cb, st);
  cb.object_close(&cb, obj);
  jit_forget_all_entries();
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

// Target memory of a few big-endian words at chosen addresses.
struct fake_memory {
  std::map<uint64_t, uint8_t> bytes;
  void words(uint64_t addr, std::initializer_list<uint32_t> ws) {
    for (uint32_t w : ws) {
      for (int i = 0; i < 4; ++i) bytes[addr + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
      addr += 4;
    }
  }
  void text(uint64_t addr, const std::string &contents) {
    for (char c : contents) bytes[addr++] = static_cast<uint8_t>(c);
  }
  jit_memory_reader reader() const {
    return [this](uint64_t addr, uint8_t *buf, size_t len) {
      for (size_t i = 0; i < len; ++i) {
        auto it = bytes.find(addr + i);
        if (it == bytes.end()) return false;
        buf[i] = it->second;
      }
      return true;
    };
  }
};

class JitDescriptorTest : public UiTest {
 protected:
  jit_layout sparc{4, true};
  fake_memory mem;
};

TEST_F(JitDescriptorTest, LayoutOfSparc) {
  EXPECT_EQ(sparc.descriptor_size(), 16u);
  EXPECT_EQ(sparc.entry_size(), 24u);
}

TEST_F(JitDescriptorTest, DescriptorAndEntriesDecodeInTheTargetsOrder) {
  mem.words(0x1000, {1, 1, 0x2000, 0x2000});
  mem.words(0x2000, {0x2100, 0, 0x3000, 0, 0, 0x40});
  mem.words(0x2100, {0, 0x2000, 0x3100, 0, 0, 0x20});
  jit_descriptor d;
  ASSERT_TRUE(jit_read_descriptor(sparc, mem.reader(), 0x1000, &d));
  EXPECT_EQ(d.version, 1u);
  EXPECT_EQ(d.action_flag, 1u);
  EXPECT_EQ(d.relevant_entry, 0x2000u);
  auto entries = jit_code_entries(sparc, mem.reader(), d.first_entry);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].second.symfile_addr, 0x3000u);
  EXPECT_EQ(entries[0].second.symfile_size, 0x40u);
  EXPECT_EQ(entries[1].first, 0x2100u);
  EXPECT_EQ(entries[1].second.prev_entry, 0x2000u);
  EXPECT_EQ(entries[1].second.symfile_size, 0x20u);
}

TEST_F(JitDescriptorTest, UnreadableDescriptorAndEntry) {
  jit_descriptor d;
  EXPECT_FALSE(jit_read_descriptor(sparc, mem.reader(), 0x1000, &d));
  EXPECT_EQ(out_.string(), "Unable to read JIT descriptor from remote memory\n");
  EXPECT_EQ(error_of([&] { jit_read_code_entry(sparc, mem.reader(), 0x2000); }),
            "Unable to read JIT code entry from remote memory!");
}

TEST_F(JitDescriptorTest, CyclicListEndsWithAWarning) {
  mem.words(0x2000, {0x2100, 0, 0x3000, 0, 0, 0x40});
  mem.words(0x2100, {0x2000, 0x2000, 0x3100, 0, 0, 0x20});
  auto entries = jit_code_entries(sparc, mem.reader(), 0x2000);
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_NE(err_.string().find("JIT code entry 0x2000 is on the list twice"), std::string::npos);
}

TEST_F(JitDescriptorTest, HugeImagesAreRefused) {
  jit_code_entry e;
  e.symfile_addr = 0x40000000;
  e.symfile_size = 0x1000;
  EXPECT_TRUE(jit_symfile_size_acceptable(sparc, e));
  e.symfile_size = uint64_t{1} << 40;
  EXPECT_FALSE(jit_symfile_size_acceptable(sparc, e));
  e.symfile_addr = 0xfffff000;
  e.symfile_size = 0x2000;
  EXPECT_FALSE(jit_symfile_size_acceptable(sparc, e));
  EXPECT_NE(err_.string().find("is too large; ignoring it."), std::string::npos);
}

// Registration through the descriptor's actions, over a fake target memory.
class JitRegistrationTest : public JitDescriptorTest {
 protected:
  void SetUp() override {
    JitDescriptorTest::SetUp();
    register_symbol_readers();
    arch_ = zekarch_create_sparc32();
  }
  void TearDown() override {
    jit_forget_all_entries();
    JitDescriptorTest::TearDown();
  }
  void act(uint32_t action, uint64_t entry) {
    jit_descriptor d;
    d.version = 1;
    d.action_flag = action;
    d.relevant_entry = entry;
    jit_perform_action(arch_.get(), mem.reader(), d);
  }
  std::string image() {
    testsupport::ElfBuilder b(true, 2, 1);
    int text = b.add_progbits(".text", 6, testsupport::ElfBuilder::words({0x81c3e008, 0x01000000}));
    b.add_symbol({"jitted", 0, 8, 1, 2, 0, static_cast<uint16_t>(text)});
    return b.build().as_string();
  }
  std::unique_ptr<zekarch> arch_;
};

TEST_F(JitRegistrationTest, AnObjectImageInMemoryBecomesAnObjfileUntilUnregistered) {
  std::string elf = image();
  mem.text(0x3000, elf);
  mem.words(0x2000, {0, 0, 0x3000, 0, 0, static_cast<uint32_t>(elf.size())});
  act(1, 0x2000);
  objfile *of = jit_find_objfile_by_entry(0x2000);
  ASSERT_NE(of, nullptr) << out_.string() << err_.string();
  EXPECT_EQ(of->name, "<in-memory>");
  EXPECT_NE(of->flags & OBJF_NOT_FILENAME, 0u);
  act(2, 0x2000);
  EXPECT_EQ(jit_find_objfile_by_entry(0x2000), nullptr);
  EXPECT_EQ(out_.string(), "");
}

TEST_F(JitRegistrationTest, BadImagesAndActionsAreReportedAndIgnored) {
  // Not an object file; then its unregistration finds nothing.
  mem.text(0x3000, "not an ELF image at all");
  mem.words(0x2000, {0, 0, 0x3000, 0, 0, 23});
  act(1, 0x2000);
  EXPECT_EQ(out_.string(), "JITed symbol file is not an object file, ignoring it.\n");
  act(2, 0x2000);
  EXPECT_EQ(out_.string(),
            "JITed symbol file is not an object file, ignoring it.\n"
            "Unable to find JITed code entry at address: 0x2000\n");
  // An image past the end of readable memory is not an object file either.
  std::string elf = image();
  mem.text(0x5000, elf.substr(0, 40));
  mem.words(0x2100, {0, 0, 0x5000, 0, 0, static_cast<uint32_t>(elf.size())});
  act(1, 0x2100);
  EXPECT_EQ(jit_find_objfile_by_entry(0x2100), nullptr);
  // A hostile size is refused before any host buffer is made.
  mem.words(0x2200, {0, 0, 0x3000, 0, 0x10, 0});
  act(1, 0x2200);
  EXPECT_NE(err_.string().find("is too large; ignoring it."), std::string::npos);
  EXPECT_EQ(jit_find_objfile_by_entry(0x2200), nullptr);
  act(0, 0x2000);
  EXPECT_EQ(error_of([&] { act(3, 0x2000); }), "Unknown action_flag value in JIT descriptor!");
  EXPECT_EQ(error_of([&] { act(1, 0x9000); }), "Unable to read JIT code entry from remote memory!");
}

TEST_F(JitRegistrationTest, ListedEntriesRegisterAsTheyAreRead) {
  // The first entry registers before the second, unreadable one stops the walk.
  std::string elf = image();
  mem.text(0x3000, elf);
  mem.words(0x2000, {0x9000, 0, 0x3000, 0, 0, static_cast<uint32_t>(elf.size())});
  EXPECT_EQ(error_of([&] { jit_register_listed_entries(arch_.get(), mem.reader(), 0x2000); }),
            "Unable to read JIT code entry from remote memory!");
  EXPECT_NE(jit_find_objfile_by_entry(0x2000), nullptr);
  // A list that comes back to a registered entry warns there, and does
  // not register it twice.
  mem.words(0x2000, {0x2100, 0, 0x3000, 0, 0, static_cast<uint32_t>(elf.size())});
  mem.words(0x2100, {0x2000, 0x2000, 0x3000, 0, 0, static_cast<uint32_t>(elf.size())});
  jit_register_listed_entries(arch_.get(), mem.reader(), 0x2000);
  EXPECT_NE(jit_find_objfile_by_entry(0x2100), nullptr);
  EXPECT_NE(err_.string().find("JIT code entry 0x2000 is on the list twice"), std::string::npos);
}

TEST_F(JitRegistrationTest, ReaderRecordsBecomeBlocksWithFunctionsAndLines) {
  jit_core_addr entry = 0x2400;
  jit_symbol_callbacks cb = jit_make_symbol_callbacks(&entry);
  jit_object *obj = cb.object_open(&cb);
  jit_symtab *st = cb.symtab_open(&cb, obj, "jit.c");
  jit_block *outer = cb.block_open(&cb, st, nullptr, 0x100, 0x200, "outer");
  cb.block_open(&cb, st, outer, 0x100, 0x180, "inner");
  cb.block_open(&cb, st, nullptr, 0x80, 0x300, "wide");
  jit_line_mapping lines[2] = {{7, 0x100}, {8, 0x104}};
  cb.line_mapping_add(&cb, st, 2, lines);
  cb.symtab_close(&cb, st);
  cb.object_close(&cb, obj);
  objfile *of = jit_find_objfile_by_entry(0x2400);
  ASSERT_NE(of, nullptr);
  EXPECT_EQ(of->name, "<< JIT compiled code >>");
  ASSERT_NE(of->compunits, nullptr);
  const blockvector *bv = of->compunits->bv;
  ASSERT_EQ(bv->nblocks, 5);
  std::vector<std::string> got;
  for (int i = 0; i < bv->nblocks; ++i) {
    const block *b = bv->blocks[i];
    got.push_back(std::string(b->function ? b->function->linkage_name : "-") + " " +
                  std::to_string(b->start) + "-" + std::to_string(b->end));
  }
  EXPECT_EQ(got, (std::vector<std::string>{"- 128-768", "- 128-768", "wide 128-768",
                                           "outer 256-512", "inner 256-384"}));
  EXPECT_EQ(bv->blocks[1]->superblock, bv->blocks[0]);
  EXPECT_EQ(bv->blocks[2]->superblock, bv->blocks[1]);
  EXPECT_EQ(bv->blocks[4]->superblock, bv->blocks[3]);
  EXPECT_EQ(bv->blocks[2]->function->value.blk, bv->blocks[2]);
  const symtab *filetab = of->compunits->filetabs;
  EXPECT_STREQ(filetab->filename, "jit.c");
  ASSERT_NE(filetab->lines, nullptr);
  EXPECT_EQ(filetab->lines->nitems, 2);
  EXPECT_EQ(filetab->lines->item[1].pc, 0x104u);
  EXPECT_EQ(find_block_in_blockvector(bv, 0x150), bv->blocks[4]);
  jit_forget_all_entries();
  EXPECT_EQ(jit_find_objfile_by_entry(0x2400), nullptr);
}

// The reader's register callbacks: numbers the architecture does not know
// give no bytes and are dropped, and every value given is released.
// A reader loaded and JIT debugging turned on in one session are gone in
// the next.
TEST_F(JitRegistrationTest, SessionResetUnloadsTheReaderAndTurnsDebuggingOff) {
  static const bool commands = [] {
    _initialize_jit();
    return true;
  }();
  static_cast<void>(commands);
  EXPECT_EQ(error_of([] { execute_command("jit-reader-load " ZEK_JIT_READER, 0); }), "");
  ASSERT_NE(jit_loaded_reader(), nullptr);
  jit_set_debug(1);
  zek_session_reset();
  EXPECT_EQ(jit_loaded_reader(), nullptr);
  EXPECT_FALSE(jit_debug_on());
  EXPECT_EQ(error_of([] { execute_command("jit-reader-load " ZEK_JIT_READER, 0); }), "");
  EXPECT_EQ(error_of([] { execute_command("jit-reader-unload", 0); }), "");
  EXPECT_EQ(jit_loaded_reader(), nullptr);
}

TEST_F(JitRegistrationTest, UnwindCallbacksRefuseUnknownRegisterNumbers) {
  auto *cache = new detached_regcache(arch_.get(), true);
  void *priv = nullptr;
  jit_unwind_callbacks cb = jit_make_unwind_callbacks_for_tests(arch_.get(), nullptr, cache, &priv);
  for (int dwarf : {1000, -1, 1 << 30}) {
    jit_reg_value *v = cb.reg_get(&cb, dwarf);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->size, 0) << dwarf;
    EXPECT_EQ(v->defined, 0) << dwarf;
    v->free(v);
  }
  jit_set_debug(1);
  auto make = [](int size, uint8_t fill) {
    auto *v = static_cast<jit_reg_value *>(
        std::calloc(1, sizeof(jit_reg_value) + static_cast<size_t>(size)));
    v->size = size;
    v->defined = 1;
    v->free = [](jit_reg_value *p) { std::free(p); };
    std::memset(v->value, fill, static_cast<size_t>(size));
    return v;
  };
  cb.reg_set(&cb, 1000, make(4, 0xaa));
  EXPECT_EQ(log_.string(), "Could not recognize DWARF regnum 1000");
  // The stack pointer (%o6, DWARF 14) reaches the caller's registers.
  cb.reg_set(&cb, 14, make(4, 0x5c));
  uint8_t sp[4] = {};
  cache->raw_collect(zekarch_dwarf2_reg_to_regnum(arch_.get(), 14), sp);
  EXPECT_EQ(sp[0], 0x5c);
  EXPECT_EQ(cache->register_status_of(15), REG_UNKNOWN);
  jit_set_debug(0);
  jit_release_unwind_private_for_tests(priv);
}

}  // namespace
}  // namespace zektest

// The language table and the selection state: codes and names, range and
// case modes following the current language, range errors by setting, the
// per-architecture primitive types and the placeholder operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "zek/arch/arch_language.h"
#include "zek/value/charset.h"
#include "zek/lang/d/d_lang.h"
#include "zek/lang/objc/objc_lang.h"
#include "zek/lang/demangle.h"
#include "zek/lang/go/go_lang.h"
#include "zek/lang/m2/m2_lang.h"
#include "zek/lang/opencl/opencl_lang.h"
#include "zek/lang/language.h"
#include "zek/lang/rust/rust_lang.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"

namespace {

// Checks the table of language records and the process-wide state that says which language is
// current. One group of tests walks every language code and compares the records with expected
// data; another selects languages and watches the range check, the case mode and the error texts
// follow. Records are reached in two ways: language_table holds the core's own, while
// language_by_code gives the one in force, which may have been installed over it. Since the
// selection outlives a test, it is reset both before and after each one, and a test can count on
// starting at auto.
class LanguageTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    reset_language_state();
  }
  void TearDown() override {
    reset_language_state();
    TypeTest::TearDown();
  }
};

TEST_F(LanguageTest, TableIsIndexedByCode) {
  // Each record carries its own code, and that code must equal its position, or a lookup by code
  // would hand out another language.
  for (int code = 0; code < nr_languages; ++code)
    EXPECT_EQ(language_by_code(static_cast<language>(code))->la_language, code)
        << language_by_code(static_cast<language>(code))->la_short_name;
  EXPECT_STREQ(language_name_of(language_opencl), "opencl");
  EXPECT_STREQ(language_by_code(language_asm)->la_display_name, "assembly");
}

// One row of expected values for a language record. The loop in the test below compares it field
// by field.
struct record_data {
  const language_defn *lang;
  const char *short_name;
  range_check_setting range;
  case_sensitivity_setting case_mode;
  array_order_setting order;
  macro_style_setting macros;
  const char *first_suffix;  // null: none
  const char *this_name;     // null: none
  bool linkage_names;
  int c_style_arrays;
  // Separate from c_style_arrays: Modula-2 has 0 for both, while Fortran and Ada have no C style
  // arrays and start strings at 1.
  int string_lower_bound;
  const char *ellipsis;
};

// The records state only what differs from the defaults: each keeps the
// data of its language.
TEST_F(LanguageTest, RecordDataOfEachLanguage) {
  // The roof languages' installers have put their records in the table.
  const auto off = range_check_off, on = range_check_on;
  const auto cs = case_sensitive_on;
  const auto row = array_row_major;
  const auto none = macro_expansion_no, cmac = macro_expansion_c;
  // Rows stand in the order of the language codes, because the loop uses the code as index. A
  // language added to the table needs a row at the same position here.
  const record_data records[] = {
      {&unknown_language_defn, "unknown", off, cs, row, none, nullptr, "this", true, 1, 0, "{...}"},
      {&auto_language_defn, "auto", off, cs, row, none, nullptr, "this", false, 1, 0, "{...}"},
      {&c_language_defn, "c", off, cs, row, cmac, ".c", nullptr, true, 1, 0, "{...}"},
      {&objc_language_defn, "objective-c", off, cs, row, cmac, ".m", "self", false, 1, 0, "{...}"},
      {&cplus_language_defn, "c++", off, cs, row, cmac, ".C", "this", false, 1, 0, "{...}"},
      {&d_language_defn, "d", off, cs, row, none, ".d", "this", false, 1, 0, "{...}"},
      {&go_language_defn, "go", off, cs, row, none, nullptr, nullptr, false, 1, 0, "{...}"},
      {language_by_code(language_fortran), "fortran", on, case_sensitive_off, array_column_major,
       none, ".f", nullptr, false, 0, 1, "(...)"},
      {&m2_language_defn, "modula-2", on, cs, row, none, nullptr, nullptr, false, 0, 0, "{...}"},
      {&asm_language_defn, "asm", off, cs, row, cmac, ".s", nullptr, true, 1, 0, "{...}"},
      {language_by_code(language_pascal), "pascal", on, cs, row, none, ".pas", "this", false, 1, 0,
       "{...}"},
      {&opencl_language_defn, "opencl", off, cs, row, cmac, nullptr, nullptr, false, 1, 0, "{...}"},
      {&rust_language_defn, "rust", on, cs, row, none, ".rs", nullptr, false, 1, 0, "{...}"},
      {&minimal_language_defn, "minimal", off, cs, row, cmac, nullptr, nullptr, true, 1, 0,
       "{...}"},
      {language_by_code(language_ada), "ada", off, cs, row, none, ".adb", nullptr, true, 0, 1,
       "(...)"},
  };
  for (int code = 0; code < nr_languages; ++code) {
    const record_data &r = records[code];
    const language_defn *l = language_by_code(static_cast<language>(code));
    SCOPED_TRACE(r.short_name);
    // Comparing the record's address first shows up a row that is out of place, even where two
    // languages have the same settings.
    EXPECT_EQ(l, r.lang);
    EXPECT_STREQ(l->la_short_name, r.short_name);
    EXPECT_EQ(l->la_range_checking, r.range);
    EXPECT_EQ(l->la_case_mode, r.case_mode);
    EXPECT_EQ(l->la_array_order, r.order);
    EXPECT_EQ(l->la_macro_style, r.macros);
    // An absent suffix list is a null pointer, not an empty list. When a suffix is expected, the
    // empty string stands in for a missing list, so the check fails instead of reading through
    // null.
    if (r.first_suffix == nullptr)
      EXPECT_EQ(l->la_file_suffixes, nullptr);
    else
      EXPECT_STREQ(l->la_file_suffixes ? l->la_file_suffixes[0] : "", r.first_suffix);
    // EXPECT_STREQ takes two null pointers as equal, so languages without such a name need no
    // branch of their own.
    EXPECT_STREQ(l->la_this_name, r.this_name);
    EXPECT_EQ(l->la_linkage_names_stored, r.linkage_names);
    EXPECT_EQ(l->la_c_style_arrays, r.c_style_arrays);
    EXPECT_EQ(l->la_string_lower_bound, r.string_lower_bound);
    EXPECT_STREQ(l->la_struct_too_deep_ellipsis, r.ellipsis);
    // Shared by every record.
    // The core's own records break words alike; the languages installed
    // over it (Fortran keeps "::" inside names) have their own.
    if (l == language_table[code]) {
      // Reached only when the record in force is the core's own. For an installed language the two
      // pointers differ and the check is skipped.
      EXPECT_EQ(l->la_word_break_chars, completion_word_breaks_default);
    }
    // Variables are read by address class, but by Ada's own reader.
    if (code == language_ada)
      EXPECT_NE(l->la_read_var_value, nullptr);
    else
      EXPECT_EQ(l->la_read_var_value, default_read_var_value);
  }
  // What the C family and the others take from the defaults.
  EXPECT_EQ(c_language_defn.la_operator_table, cplus_language_defn.la_operator_table);
  // Sharing a table is not enough for the C family, since both could share the empty one; this
  // rules that out.
  EXPECT_NE(c_language_defn.la_operator_table, empty_op_print_tab);
  EXPECT_NE(d_language_defn.la_operator_table, empty_op_print_tab);
  EXPECT_NE(go_language_defn.la_operator_table, empty_op_print_tab);
  EXPECT_EQ(objc_language_defn.la_expression_ops, &exp_descriptor_standard);
  // Objective-C keeps the standard expression operations, while OpenCL must bring its own.
  EXPECT_NE(opencl_language_defn.la_expression_ops, &exp_descriptor_standard);
  EXPECT_NE(opencl_language_defn.la_print_type_decl, nullptr);
  EXPECT_NE(c_language_defn.la_print_type_decl, nullptr);
  // Both records hold the same function, so a change to how C escapes characters also changes C++.
  EXPECT_EQ(cplus_language_defn.la_print_escaped_char, c_language_defn.la_print_escaped_char);
  EXPECT_EQ(unknown_language_defn.la_varobj_language_ops, &c_varobj_ops);
  EXPECT_EQ(rust_language_defn.la_varobj_language_ops, &c_varobj_ops);
  EXPECT_EQ(ada_language_defn.la_print_array_index_prefix, print_array_index_default);
  EXPECT_EQ(auto_language_defn.la_print_array_index_prefix, print_array_index_default);
}

// A language on the roof replaces the core's stand-in of its code at load:
// selecting it by name reaches its own parser and printers.
TEST_F(LanguageTest, RoofRecordsReplaceTheStandIns) {
  EXPECT_EQ(language_by_code(language_rust), &rust_language_defn);
  EXPECT_NE(language_table[language_rust], &rust_language_defn);
  EXPECT_EQ(language_table[language_rust]->la_parse_expression, unknown_language_parse);
  EXPECT_NE(rust_language_defn.la_parse_expression, unknown_language_parse);
  // The return value is the language that was current before, which is auto after the reset in
  // SetUp.
  EXPECT_EQ(select_language(language_rust), language_auto);
  EXPECT_EQ(current_language(), &rust_language_defn);
  // The record comes from the Rust subsystem's installed interface; the
  // core's languages have none.
  EXPECT_TRUE(zektest::hooks_installed<rust_language_interface>());
  EXPECT_EQ(roof_language(language_rust)->record(), &rust_language_defn);
  EXPECT_EQ(roof_language(language_c), nullptr);
}

// Every record, the core's own and those installed over it, holds an
// operation in every slot: callers call a slot without asking.
TEST_F(LanguageTest, NoRecordLeavesASlotEmpty) {
  for (int code = 0; code < nr_languages; ++code) {
    // Where nothing was installed over the core's record, both pointers are the same and it is
    // simply checked twice.
    for (const language_defn *l : {language_table[code], language_by_code(language(code))}) {
      SCOPED_TRACE(l->la_short_name);
      // A failure is reported by position, counted from 0, so slot 2 is la_after_parse. A slot
      // added to the record has to be added here too, or it goes unchecked.
      const bool filled[] = {
          l->la_expression_ops != nullptr,
          l->la_parse_expression != nullptr,
          l->la_after_parse != nullptr,
          l->la_print_char_literal != nullptr,
          l->la_print_string_literal != nullptr,
          l->la_print_escaped_char != nullptr,
          l->la_print_type_decl != nullptr,
          l->la_print_typedef_decl != nullptr,
          l->la_print_value_contents != nullptr,
          l->la_print_value_top != nullptr,
          l->la_read_var_value != nullptr,
          l->la_skip_trampoline_code != nullptr,
          l->la_nonlocal_symbol_lookup != nullptr,
          l->la_transparent_type_lookup != nullptr,
          l->la_demangle_name != nullptr,
          l->la_sniff_mangled_name != nullptr,
          l->la_class_name_of_physname != nullptr,
          l->la_operator_table != nullptr,
          l->la_word_break_chars != nullptr,
          l->la_collect_completions != nullptr,
          l->la_setup_primitive_types != nullptr,
          l->la_print_array_index_prefix != nullptr,
          l->la_pass_by_reference_test != nullptr,
          l->la_watch_location_text != nullptr,
          l->la_symbol_name_matcher != nullptr,
          l->la_iterate_symbols != nullptr,
          l->la_name_hash != nullptr,
          l->la_varobj_language_ops != nullptr,
          l->la_compile_instance != nullptr,
          l->la_compile_program != nullptr,
          l->la_string_type_test != nullptr,
          l->la_struct_too_deep_ellipsis != nullptr,
      };
      for (size_t i = 0; i < std::size(filled); ++i) EXPECT_TRUE(filled[i]) << "slot " << i;
    }
  }
  // A slot left out answers as "none" does.
  char *demangled = reinterpret_cast<char *>(1);
  // The pointer starts out as 1, so finding it null afterwards proves that the slot wrote to it.
  // Reading language_table directly picks the core's own Go record.
  EXPECT_EQ(language_table[language_go]->la_sniff_mangled_name("_Z1fv", &demangled), 0);
  EXPECT_EQ(demangled, nullptr);
  // An answer of 0 means there is no trampoline to skip. The default does not need a frame, so
  // null will do.
  EXPECT_EQ(language_table[language_go]->la_skip_trampoline_code(nullptr, 0x40001000), 0u);
  EXPECT_FALSE(language_table[language_go]->la_string_type_test(nullptr));
  EXPECT_EQ(language_table[language_go]->la_print_array_index_prefix, print_array_index_default);
  // The compile slot takes no arguments and names the current language in its error, so the
  // selection has to come first. The text uses the short name asm, not the display name assembly.
  select_language(language_asm);
  EXPECT_EQ(error_of([] { current_language()->la_compile_instance(); }),
            "No compiler support for language asm.");
  // The placeholder raises its error before it looks at the type or the stream, which is why null
  // can be passed for both.
  EXPECT_EQ(error_of([] {
              language_table[language_d]->la_print_type_decl(nullptr, "", nullptr, 0, 0, nullptr);
            }),
            "Language not supported.");
}

TEST_F(LanguageTest, CodesOfNames) {
  // An alias: local gives the same code as auto.
  EXPECT_EQ(language_code_of_name("local"), language_auto);
  EXPECT_EQ(language_code_of_name("pascal"), language_pascal);
  // Names are compared with case. A name that is not found gives language_unknown, the same answer
  // as the name unknown itself, so a caller cannot tell the two apart.
  EXPECT_EQ(language_code_of_name("Pascal"), language_unknown);
  EXPECT_EQ(language_code_of_name("c++"), language_cplus);
  EXPECT_EQ(language_code_of_name("unknown"), language_unknown);
}

TEST_F(LanguageTest, SelectionReturnsThePreviousCodeAndSyncsChecks) {
  EXPECT_EQ(select_language(language_c), language_auto);
  EXPECT_EQ(range_check(), range_check_off);
  EXPECT_EQ(case_sensitivity, case_sensitive_on);
  // Each call returns the code it replaces, so the order matters: auto, then C, then Fortran.
  // Fortran's record turns range checks on and case sensitivity off, and both settings change with
  // the selection.
  EXPECT_EQ(select_language(language_fortran), language_c);
  EXPECT_EQ(range_check(), range_check_on);
  EXPECT_EQ(case_sensitivity, case_sensitive_off);
  EXPECT_EQ(current_language(), language_by_code(language_fortran));
}

TEST_F(LanguageTest, RangeErrorsFollowTheSetting) {
  select_language(language_c);
  // With checks off, as in C, the message is printed with a newline added and execution goes on.
  // With checks on, as in Modula-2 below, the same call raises an error whose text has no newline.
  report_range_error("index %d out of range", 7);
  EXPECT_EQ(err_.string(), "index 7 out of range\n");
  err_.clear();
  select_language(language_m2);
  EXPECT_EQ(error_of([] { report_range_error("index %d out of range", 8); }),
            "index 8 out of range");
}

TEST_F(LanguageTest, PrimitiveTypesPerLanguage) {
  zekarch *arch = arch_.get();
  // The lookup returns the architecture's own type object, so pointers can be compared. The set of
  // names depends on the language: bool is missing in C and present in C++.
  type *c_int = language_primitive_type_by_name(&c_language_defn, arch, "int");
  EXPECT_EQ(c_int, bt_->bt_int);
  EXPECT_EQ(language_primitive_type_by_name(&c_language_defn, arch, "bool"), nullptr);
  EXPECT_EQ(language_primitive_type_by_name(&cplus_language_defn, arch, "bool"), bt_->bt_bool);
  EXPECT_EQ(language_primitive_type_by_name(&cplus_language_defn, arch, "wchar_t"), bt_->bt_wchar);
  EXPECT_EQ(language_primitive_type_by_name(&c_language_defn, arch, "_Decimal128"),
            bt_->bt_declong);
  // The unknown language has no primitive types at all, yet its boolean type below still falls
  // back to int.
  EXPECT_EQ(language_primitive_type_by_name(&unknown_language_defn, arch, "int"), nullptr);
  EXPECT_EQ(language_string_char_type_for(&c_language_defn, arch), bt_->bt_char);
  EXPECT_EQ(language_boolean_type(&c_language_defn, arch), bt_->bt_int);
  EXPECT_EQ(language_boolean_type(&unknown_language_defn, arch), bt_->bt_int);
  // The same block is handed out each time.
  EXPECT_EQ(language_arch_info(&c_language_defn, arch), language_arch_info(&c_language_defn, arch));
}

TEST_F(LanguageTest, NamedBooleanMustHaveBooleanCode) {
  // A "bool" that is not of boolean code gives the language's default.
  static type *fake_bool;
  // The variable is static because a member function of a local class cannot use the automatic
  // variables of the function around it.
  fake_bool = bt_->bt_int;
  // Answers for the name bool alone and returns whatever fake_bool holds at the time of the call,
  // so the test can change the answer without installing the hooks again.
  struct bool_lookup : type_lookup_interface {
    type *lookup_symbol_type(const char *name, const block *, lookup_domain,
                             bool *is_typedef) override {
      *is_typedef = true;
      return std::strcmp(name, "bool") == 0 ? fake_bool : nullptr;
    }
  } lookups;
  zektest::scoped_hooks<type_lookup_interface> installed(lookups);
  EXPECT_EQ(language_boolean_type(&cplus_language_defn, arch_.get()), bt_->bt_bool);
  fake_bool = arch_type_boolean(arch_.get(), 8, 1, "bool");
  // The newly made type is returned rather than bt_bool, which shows both that a symbol of boolean
  // code wins over the default and that the first answer was not kept.
  EXPECT_EQ(language_boolean_type(&cplus_language_defn, arch_.get()), fake_bool);
}

TEST_F(LanguageTest, UnknownLanguageOperationsFailWithTheirNames) {
  // The null arguments are never reached, because these operations raise their error first. The
  // auto language uses the same placeholders, so its message also carries an unk_lang name.
  EXPECT_EQ(error_of([] { unknown_language_defn.la_print_value_top(nullptr, nullptr, nullptr); }),
            "internal error - unimplemented function unk_lang_value_print called.");
  EXPECT_EQ(error_of([] { auto_language_defn.la_print_char_literal('a', nullptr, nullptr); }),
            "internal error - unimplemented function unk_lang_printchar called.");
  EXPECT_EQ(
      error_of([] { unknown_language_defn.la_print_typedef_decl(nullptr, nullptr, nullptr); }),
      "Language not supported.");
  // Parsing is the exception among these operations: it reports failure by returning 1 and raises
  // no error.
  EXPECT_EQ(unknown_language_defn.la_parse_expression(nullptr), 1);
}

TEST_F(LanguageTest, DemanglingThroughTheRecords) {
  char *text = language_demangle_name(&cplus_language_defn, "_ZN3foo3barEi", 3);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "foo::bar(int)");
  // The demangled text belongs to the caller and is released with free.
  std::free(text);
  EXPECT_EQ(language_demangle_name(&c_language_defn, "_ZN3foo3barEi", 3), nullptr);
  // A null language is accepted here and gives null. The sniffing function at the end of this test
  // asserts instead, so the two cannot be called alike.
  EXPECT_EQ(language_demangle_name(nullptr, "_ZN3foo3barEi", 3), nullptr);
  // A value other than null, so that the check after the C call proves the output was cleared and
  // not just left alone.
  char *out = reinterpret_cast<char *>(1);
  EXPECT_EQ(language_sniff_from_mangled_name(&c_language_defn, "_Z1fv", &out), 0);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(language_sniff_from_mangled_name(&cplus_language_defn, "_Z1fv", &out), 1);
  EXPECT_STREQ(out, "f()");
  std::free(out);
  EXPECT_TRUE(
      asserts([] { language_sniff_from_mangled_name(nullptr, "x", nullptr); }, "lang != NULL"));
}

TEST_F(LanguageTest, FramesFollowTheTableThroughItsAnswers) {
  // The plain base object overrides nothing, so each question put to it ends in the same error.
  // The installed object, fetched below, gives real answers.
  arch_language none;
  EXPECT_EQ(error_of([&] { none.pass_by_reference(bt_->bt_int); }),
            "The language table is not supported by this build.");
  EXPECT_EQ(error_of([&] { none.follow_frame_language(language_c); }),
            "The language table is not supported by this build.");
  EXPECT_EQ(error_of([&] { none.auto_target_charset(); }),
            "The language table is not supported by this build.");
  arch_language &table = arch_language_hooks();
  // The architecture's "auto" charsets are the start-up one and UTF-32.
  EXPECT_STREQ(zekarch_auto_charset(arch_.get()), table.auto_target_charset());
  EXPECT_STREQ(zekarch_auto_charset(arch_.get()), auto_target_charset_name());
  EXPECT_STREQ(zekarch_auto_wide_charset(arch_.get()), "UTF-32");
  select_language(language_c);
  // C passes an int by value, and the answer for that is 0.
  EXPECT_EQ(table.pass_by_reference(bt_->bt_int), 0);
  // A selected frame's language becomes current while the language is
  // "auto", unless the frame's is unknown; a language set by hand stays.
  set_language_mode(language_mode_auto);
  // C was selected above, so the change to Fortran can come only from following the frame.
  table.follow_frame_language(language_fortran);
  EXPECT_EQ(current_language(), language_by_code(language_fortran));
  table.follow_frame_language(language_unknown);
  EXPECT_EQ(current_language(), language_by_code(language_fortran));
  set_language_mode(language_mode_manual);
  table.follow_frame_language(language_c);
  EXPECT_EQ(current_language(), language_by_code(language_fortran));
}

TEST_F(LanguageTest, ValuesReadTheSelectionThroughItsAnswers) {
  language_selection none;
  // Wrapping the calls as functions returning void drops their results, which lets calls with
  // different return types share one array and one loop.
  const std::function<void()> asks[] = {
      [&] { none.current(); },
      [&] { none.mode(); },
      [&] { none.by_code(language_c); },
      [&] { none.select(language_c); },
      [&] { none.arch_types(&c_language_defn, arch_.get()); },
  };
  for (const auto &ask : asks)
    EXPECT_EQ(error_of(ask), "The language table is not supported by this build.");
  // The mode the values read is the one the table sets.
  EXPECT_EQ(language_mode(), language_mode_auto);
  // Setting the mode returns the one it replaces, so each step checks both the old mode and the
  // new one.
  EXPECT_EQ(set_language_mode(language_mode_manual), language_mode_auto);
  EXPECT_EQ(language_mode(), language_mode_manual);
  EXPECT_EQ(set_language_mode(language_mode_auto), language_mode_manual);
  EXPECT_EQ(language_mode(), language_mode_auto);
}

TEST_F(LanguageTest, PointerLikeTypesAndWordBreaks) {
  // Pointers and both kinds of C++ reference count as pointer-like; a plain integer does not.
  EXPECT_TRUE(type_is_pointer_like(pointer_type_of(bt_->bt_int)));
  EXPECT_TRUE(type_is_pointer_like(lvalue_reference_type_of(bt_->bt_int)));
  EXPECT_TRUE(type_is_pointer_like(rvalue_reference_type_of(bt_->bt_int)));
  EXPECT_FALSE(type_is_pointer_like(bt_->bt_int));
  // Letters, digits and the underscore are not in the set, so an identifier stays one word. The
  // dot and the colon are in it, so in a name such as foo::bar only bar is completed.
  EXPECT_STREQ(completion_word_breaks_default(), " \t\n!@#$%^&*()+=|~`}{[]\"';:?/>.<,-");
}

}  // namespace

namespace {

TEST(DemangleSettings, MarkerCharactersOfTheOldAbi) {
  EXPECT_TRUE(is_cxx_marker_char('$'));
  EXPECT_TRUE(is_cxx_marker_char('.'));
  // The null character needs a check of its own: searching a C string for it finds the terminator,
  // which would make it look like a marker.
  EXPECT_FALSE(is_cxx_marker_char('\0'));
  EXPECT_FALSE(is_cxx_marker_char('_'));
}

}  // namespace

// Dynamic variable objects through a fake extension language: printers with
// children read in ranges (one read ahead), shrinking children on update,
// "to_string" texts and the string hint, visualizer expressions that fail,
// constructors that fail, frozen dynamic objects, default printers, and a
// "to_string" giving a value only the answer holds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/extension.h"
#include "zek/value/value_scalar.h"
#include "zek/value/varobj.h"

// Runs variable objects against a scripted extension language whose answers the tests choose. The
// fixture resets the shared state behind fake() and installs the language before each test. A test
// then picks which printer the constructor returns, attaches it with set_varobj_visualizer, and
// checks the values, children, hints and errors that come out. Printers are plain ext_object
// records that the language reads to decide each answer, so changing a record or the child count
// changes later answers.
struct ext_object {
  bool is_constructor = false;
  bool constructor_fails = false;
  bool has_children = false;
  bool has_to_string = false;
  std::string text;
  std::string hint;
  // "to_string" gives a value in place of a text.
  bool gives_value = false;
};

namespace zektest {
namespace {

// The fake language's objects and its one global: how many children the
// printers give.
struct fake_language {
  ext_object none;
  // The initializers follow the field order of ext_object: constructor, fails, children,
  // to_string, text, hint, gives_value. This printer offers both children and a text; if "ignored"
  // ever shows up in a value, the wrong one of the two was used.
  ext_object children_printer{false, false, true, true, "ignored", ""};
  ext_object string_printer{false, false, false, true, "hello", "string"};
  ext_object text_printer{false, false, false, true, "a pair", ""};
  ext_object constructor{true, false, false, false, "", ""};
  ext_object failing_constructor{true, true, false, false, "", ""};
  ext_object value_printer{false, false, false, true, "", "", true};
  // What a successful constructor call returns. It points at a printer in this same object, so a
  // fresh fake_language leaves it null until SetUp aims it at children_printer.
  ext_object *made_by_constructor = nullptr;
  int child_count = 5;
  int errors = 0;
  const builtin_types *bt = nullptr;
};

// One object for the whole run, so the addresses of its members stay the same; the tests compare
// printers and None by address.
fake_language &fake() {
  static fake_language f;
  return f;
}

// Makes children on demand: position 3 gives "[3]" with the value 30. The child count is read
// again at every step, so a test that lowers it also shortens an iterator already in use.
class fake_iterator : public ext_child_iterator {
 public:
  std::unique_ptr<varobj_child_item> next() override {
    if (position_ >= fake().child_count) return nullptr;
    auto item = std::make_unique<varobj_child_item>();
    item->name = "[" + std::to_string(position_) + "]";
    item->value = value_detach_from_chain(value_from_integer(fake().bt->bt_int, position_ * 10));
    ++position_;
    return item;
  }

 private:
  int position_ = 0;
};

class fake_extension_language : public extension_language_interface {
 public:
  bool initialized() override { return true; }
  // None is a real object, told apart by its address. A null pointer means something else: the
  // evaluation or the constructor failed.
  ext_object *none() override { return &fake().none; }
  ext_object *evaluate_in_main(const char *text) override {
    if (std::string(text) == "Printer") return &fake().constructor;
    if (std::string(text) == "Broken") return &fake().failing_constructor;
    if (std::string(text) == "None") return &fake().none;
    return nullptr;
  }
  // The value being printed plays no part; only the constructor's own flag and made_by_constructor
  // decide the result.
  ext_object *call_constructor(ext_object *ctor, value *) override {
    return ctor->constructor_fails ? nullptr : fake().made_by_constructor;
  }
  ext_object *default_varobj_printer(value *v) override {
    // A typedef of the struct is looked through first. A type may have no name, and building a
    // std::string from null is undefined, hence the test before the comparison.
    const char *name = TYPE_NAME(check_typedef(value_type(v)));
    return name && std::string(name) == "pair" ? &fake().text_printer : &fake().none;
  }
  // Any name other than "children" is answered as if it were "to_string".
  bool has_method(ext_object *p, const char *method) override {
    return std::string(method) == "children" ? p->has_children : p->has_to_string;
  }
  // Answers in one of two ways: a value in *replacement with *has_text left untouched, or a text
  // with *has_text set. Both return true.
  bool apply_varobj_printer(ext_object *p, std::string *text, bool *has_text,
                            value_counted_ref *replacement) override {
    if (p->gives_value) {
      // Off the chain of temporaries: the count handed over is its only one.
      *replacement = value_detach_from_chain(value_from_integer(fake().bt->bt_int, 77));
      return true;
    }
    *text = p->text;
    *has_text = true;
    return true;
  }
  std::string printer_display_hint(ext_object *p) override { return p->hint; }
  // Each call starts again from child 0 with a new iterator.
  std::unique_ptr<ext_child_iterator> child_iterator(varobj *, ext_object *p) override {
    if (!p->has_children) return nullptr;
    return std::make_unique<fake_iterator>();
  }
  void print_error() override { ++fake().errors; }
};

class VarobjDynamicTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    // The reset comes before the next two assignments because it clears both pointers.
    fake() = fake_language{};
    fake().made_by_constructor = &fake().children_printer;
    fake().bt = bt_;
    previous_ = &extension_language_hooks();
    install_extension_language_api(&language_);
    symbols_ = std::make_unique<symtab_fake>();
    file_ = symbols_->add_file();
    max_value_size() = 65536;
    top_ = std::make_unique<scoped_top_target>(&mem_);
    // Field positions are in bits and the length is in bytes: y at bit 32 is the second 4-byte
    // word, so with the words written below x reads 1 and y reads 2.
    type *pair = objfile_struct("pair", {field("x", bt_->bt_int, 0), field("y", bt_->bt_int, 32)});
    TYPE_LENGTH(pair) = 8;
    symbols_->add(file_.global, "pair", pair, LOC_TYPEDEF, STRUCT_DOMAIN);
    mem_.put_words(0x1000, {1, 2});
  }
  // The variable objects go first, while the target and symbols they were made from still exist.
  // The earlier language is put back because language_ is a member and dies with the fixture.
  void TearDown() override {
    reset_varobjs();
    top_.reset();
    symbols_.reset();
    value_chain_release_all();
    install_extension_language_api(previous_);
    TypeTest::TearDown();
  }
  varobj *create(const char *expression) {
    varobj *v = create_varobj(generate_varobj_name().c_str(), expression, 0, in_current_frame);
    EXPECT_NE(v, nullptr);
    return v;
  }

  fake_extension_language language_;
  extension_language_interface *previous_ = nullptr;
  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<symtab_fake> symbols_;
  symtab_fake::file file_{};
};

TEST_F(VarobjDynamicTest, ChildrenAreReadInRangesWithOneAhead) {
  varobj *v = create("{struct pair} 0x1000");
  EXPECT_FALSE(varobj_is_dynamic(v));
  set_varobj_visualizer(v, "Printer");
  ASSERT_TRUE(varobj_is_dynamic(v));
  EXPECT_EQ(varobj_current_value_text(v), "{...}");  // "children" wins over "to_string"

  // The end of the range is exclusive: 0 to 2 lists "[0]" and "[1]".
  int from = 0, to = 2;
  const std::vector<varobj *> &first = list_varobj_children(v, &from, &to);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]->name, "[1]");
  EXPECT_EQ(first[1]->obj_name, "var1.[1]");
  EXPECT_EQ(varobj_current_value_text(first[1]), "10");
  // Two children are listed, yet a third is known to exist because one item was read ahead.
  EXPECT_TRUE(varobj_has_more_children(v, 2));
  // Negative bounds ask for all the children.
  from = -1;
  to = -1;
  EXPECT_EQ(list_varobj_children(v, &from, &to).size(), 5u);
  EXPECT_FALSE(varobj_has_more_children(v, 5));
}

TEST_F(VarobjDynamicTest, ShrinkingChildrenAreDeletedOnUpdate) {
  varobj *v = create("{struct pair} 0x1000");
  set_varobj_visualizer(v, "Printer");
  int from = -1, to = -1;
  ASSERT_EQ(list_varobj_children(v, &from, &to).size(), 5u);
  // Going from 5 to 3 removes "[3]" and "[4]", so looking up the last one by name must fail.
  fake().child_count = 3;
  std::vector<varobj_change> changes = update_varobj(&v, true);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes[0].var, v);
  EXPECT_TRUE(changes[0].children_changed);
  EXPECT_EQ(v->children.size(), 3u);
  EXPECT_EQ(error_of([] { find_varobj("var1.[4]"); }), "Variable object not found");

  // Frozen, it is not reported even when its children change.
  set_varobj_frozen(v, true);
  fake().child_count = 1;
  EXPECT_TRUE(update_varobj(&v, true).empty());
}

TEST_F(VarobjDynamicTest, TextsFromToString) {
  varobj *v = create("{struct pair} 0x1000");
  // The constructor runs inside set_varobj_visualizer, so the printer has to be chosen before that
  // call, and a later switch needs the call again.
  fake().made_by_constructor = &fake().text_printer;
  set_varobj_visualizer(v, "Printer");
  EXPECT_EQ(varobj_current_value_text(v), "a pair");
  fake().made_by_constructor = &fake().string_printer;
  set_varobj_visualizer(v, "Printer");
  EXPECT_EQ(varobj_display_hint(v), "string");
  // The "string" hint adds the quotes; "a pair", with no hint, came out bare.
  EXPECT_EQ(varobj_current_value_text(v), "\"hello\"");
}

// The value a printer gives in place of a text is read after the printer
// returns: the count it handed over keeps it (the sanitizer catches a
// value freed before it is printed).
TEST_F(VarobjDynamicTest, ValueFromToStringOutlivesTheAnswer) {
  varobj *v = create("{struct pair} 0x1000");
  fake().made_by_constructor = &fake().value_printer;
  set_varobj_visualizer(v, "Printer");
  // Measured just before the read, so that equal lengths afterwards show that printing left no
  // temporary value on the chain.
  size_t chained = value_chain_length();
  EXPECT_EQ(varobj_current_value_text(v), "77");
  EXPECT_EQ(value_chain_length(), chained);
}

TEST_F(VarobjDynamicTest, FailingVisualizers) {
  varobj *v = create("{struct pair} 0x1000");
  EXPECT_EQ(error_of([&] { set_varobj_visualizer(v, "nosuch"); }),
            "Could not evaluate visualizer expression: nosuch");
  EXPECT_EQ(fake().errors, 1);
  // A constructor that fails leaves no printer, and None as constructor:
  // the default printers are not asked later.
  set_varobj_visualizer(v, "Broken");
  EXPECT_EQ(fake().errors, 2);
  EXPECT_FALSE(varobj_is_dynamic(v));
  EXPECT_EQ(v->visualizer.constructor, &fake().none);
  // With pretty printing on, a default printer exists for this struct, and changing x from 1 to 3
  // gives the update something new to read. The object must still stay plain, since its
  // constructor is None.
  enable_varobj_pretty_printing();
  mem_.put_words(0x1000, {3});
  update_varobj(&v, true);
  EXPECT_FALSE(varobj_is_dynamic(v));
}

TEST_F(VarobjDynamicTest, DefaultPrintersOnlyWithPrettyPrinting) {
  varobj *plain = create("{struct pair} 0x1000");
  EXPECT_FALSE(varobj_is_dynamic(plain));
  enable_varobj_pretty_printing();
  varobj *v = create("{struct pair} 0x1000");
  ASSERT_TRUE(varobj_is_dynamic(v));
  EXPECT_EQ(varobj_current_value_text(v), "a pair");
  varobj *number = create("{int} 0x1000");
  EXPECT_FALSE(varobj_is_dynamic(number));  // the registry answered None
}

// Without a language nothing is dynamic and the values print plainly; what
// only a running language answers says that it is missing.
TEST_F(VarobjDynamicTest, WithoutALanguage) {
  extension_language_interface absent;
  install_extension_language_api(&absent);
  EXPECT_FALSE(zek_python_initialized());
  EXPECT_FALSE(zek_python_start());
  enable_varobj_pretty_printing();
  varobj *v = create("{struct pair} 0x1000");
  EXPECT_FALSE(varobj_is_dynamic(v));
  // Evaluating an expression in the absent language raises an error, as checked below, but setting
  // a visualizer here neither fails nor changes the object.
  set_varobj_visualizer(v, "Printer");
  EXPECT_FALSE(varobj_is_dynamic(v));
  EXPECT_EQ(varobj_display_hint(v), "");
  int from = -1, to = -1;
  const std::vector<varobj *> &children = list_varobj_children(v, &from, &to);
  // The children are now the fields of the struct, not the printer's "[0]" and "[1]".
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->name, "x");
  EXPECT_EQ(varobj_current_value_text(children[1]), "2");
  std::vector<std::unique_ptr<xmethod_worker>> workers;
  get_matching_xmethod_workers(bt_->bt_int, "m", &workers);
  EXPECT_TRUE(workers.empty());
  string_file out;
  // A false result with nothing written leaves the caller free to print the value itself.
  EXPECT_FALSE(apply_ext_lang_val_pretty_printer(bt_->bt_int, 0, 0x1000, &out, 0, nullptr, nullptr,
                                                 nullptr));
  EXPECT_EQ(out.string(), "");
  keep_extension_values_past_objfile(nullptr, nullptr);
  EXPECT_EQ(absent.none(), nullptr);
  // Counting references and printing errors must do nothing quietly here, unlike the questions
  // below, which raise an error.
  absent.incref(&fake().none);
  absent.decref(&fake().none);
  absent.print_error();

  ext_object *object = &fake().constructor;
  std::string text;
  bool has_text = false;
  value_counted_ref replacement;
  // Each call is wrapped so that error_of can run it and catch its error. Some pass null, so the
  // error has to come before the argument is used.
  const std::function<void()> asks[] = {
      [&] { absent.evaluate_in_main("Printer"); },
      [&] { absent.call_constructor(object, nullptr); },
      [&] { absent.default_varobj_printer(nullptr); },
      [&] { absent.has_method(object, "children"); },
      [&] { absent.apply_varobj_printer(object, &text, &has_text, &replacement); },
      [&] { absent.printer_display_hint(object); },
      [&] { absent.child_iterator(v, object); },
  };
  for (const std::function<void()> &ask : asks)
    EXPECT_EQ(error_of(ask),
              "Pretty-printing by an extension language is not supported by this build.");
}

}  // namespace
}  // namespace zektest

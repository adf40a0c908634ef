// Objective-C's written method names and selectors parsed,
// names ordered, and the run-time's class records searched for a method:
// through the superclass chain, and ending on records that loop or lists
// that run into unreadable memory.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "zek/lang/objc/objc_lang.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_hooks.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/objc_hooks.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/errors.h"

namespace {

TEST(ObjcLangTest, ParsesMethodNames) {
  const struct {
    const char *text;
    bool parses;
    char sign;
    const char *class_name, *category, *selector, *rest;
  } cases[] = {
      {"-[Foo bar:]", true, '-', "Foo", nullptr, "bar:", ""},
      {"[Foo bar]", true, 0, "Foo", nullptr, "bar", ""},
      {"  + [Foo new]  if x", true, '+', "Foo", nullptr, "new", "if x"},
      {"[Foo(Cat) baz]", true, 0, "Foo", "Cat", "baz", ""},
      {"[Foo ( Cat) baz]", true, 0, "Foo", "Cat", "baz", ""},
      {"[Foo set: x]", true, 0, "Foo", nullptr, "set:x", ""},
      {"'-[Foo bar]' rest", true, '-', "Foo", nullptr, "bar", "rest"},
      // A quoted form without its closing quote, other punctuation, no
      // bracket: no method name.
      {"'-[Foo bar]", false, 0, nullptr, nullptr, nullptr, nullptr},
      {"[Foo bar!]", false, 0, nullptr, nullptr, nullptr, nullptr},
      {"Foo bar", false, 0, nullptr, nullptr, nullptr, nullptr},
      {"[Foo(Cat", false, 0, nullptr, nullptr, nullptr, nullptr},
      {"[Foo bar", false, 0, nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<char> copy(c.text, c.text + std::strlen(c.text) + 1);
    objc_method_spec spec;
    char *rest = objc_parse_method_spec(copy.data(), &spec);
    ASSERT_EQ(rest != nullptr, c.parses);
    if (!c.parses) continue;
    EXPECT_EQ(spec.sign, c.sign);
    EXPECT_STREQ(spec.class_name, c.class_name);
    if (c.category)
      EXPECT_STREQ(spec.category, c.category);
    else
      EXPECT_EQ(spec.category, nullptr);
    EXPECT_STREQ(spec.selector, c.selector);
    EXPECT_STREQ(rest, c.rest);
  }
}

TEST(ObjcLangTest, ParsesSelectors) {
  const struct {
    const char *text;
    const char *selector;  // null: none
    const char *rest;
  } cases[] = {
      {"bar", "bar", ""},        {"'set: x'  ", "set:x", ""}, {" setX:y: ", "setX:y:", ""},
      {"a.b", nullptr, nullptr}, {"''", nullptr, nullptr},    {"", nullptr, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<char> copy(c.text, c.text + std::strlen(c.text) + 1);
    char *selector = nullptr;
    char *rest = objc_parse_selector_spec(copy.data(), &selector);
    if (!c.selector) {
      EXPECT_EQ(rest, nullptr);
      continue;
    }
    ASSERT_NE(rest, nullptr);
    EXPECT_STREQ(selector, c.selector);
    EXPECT_STREQ(rest, c.rest);
  }
}

TEST(ObjcLangTest, ComparesNamesUpToBlankOrBracket) {
  EXPECT_EQ(objc_name_compare("Foo bar]", "Foo baz]"), 0);
  EXPECT_LT(objc_name_compare("Bar x]", "Foo x]"), 0);
  EXPECT_LT(objc_name_compare("Foo", "Foo(Cat)"), 0);
  EXPECT_GT(objc_name_compare("setX:y:]", "set]"), 0);
  EXPECT_EQ(objc_name_compare("new]", "new"), 0);
}

// A program's memory of 4-byte words; reading elsewhere is a memory error,
// and a walk that never ends is cut off as a failure, not a hang.
class FakeMemory {
 public:
  void word(uint64_t address, uint64_t value) { m_words[address] = value; }
  objc_word_reader reader() {
    return [this](uint64_t address) -> uint64_t {
      if (++m_reads > 100000) raise_error("runaway walk");
      auto it = m_words.find(address);
      if (it == m_words.end())
        raise_error("Cannot access memory at address 0x%llx",
                    static_cast<unsigned long long>(address));
      return it->second;
    };
  }
  // A class record: superclass at byte 4, method lists at byte 28.
  void class_record(uint64_t at, uint64_t super, uint64_t lists) {
    for (int i = 0; i < 10; ++i) word(at + 4 * i, 0);
    word(at + 4, super);
    word(at + 28, lists);
  }
  // A method list of (selector, implementation) pairs with COUNT read as
  // its count.
  void method_list(uint64_t at, const std::vector<std::pair<uint64_t, uint64_t>> &methods,
                   uint64_t count) {
    word(at, 0);
    word(at + 4, count);
    for (size_t i = 0; i < methods.size(); ++i) {
      word(at + 8 + 12 * i, methods[i].first);
      word(at + 12 + 12 * i, 0);
      word(at + 16 + 12 * i, methods[i].second);
    }
  }

 private:
  std::map<uint64_t, uint64_t> m_words;
  int m_reads = 0;
};

TEST(ObjcLangTest, FindsMethodsUpTheSuperclassChain) {
  FakeMemory mem;
  // Base (0x1000) has selectors 0x11 and 0x12; Derived (0x2000) overrides
  // 0x12 in its second list.
  mem.class_record(0x1000, 0, 0x1100);
  mem.word(0x1100, 0x1200);
  mem.word(0x1104, 0);
  mem.method_list(0x1200, {{0x11, 0xa11}, {0x12, 0xa12}}, 2);
  mem.class_record(0x2000, 0x1000, 0x2100);
  mem.word(0x2100, 0x2200);
  mem.word(0x2104, 0x2300);
  mem.word(0x2108, 0);
  mem.method_list(0x2200, {{0x13, 0xb13}}, 1);
  mem.method_list(0x2300, {{0x12, 0xb12}}, 1);
  EXPECT_EQ(objc_class_method_lookup(0x2000, 0x12, mem.reader()), 0xb12u);
  EXPECT_EQ(objc_class_method_lookup(0x2000, 0x11, mem.reader()), 0xa11u);
  EXPECT_EQ(objc_class_method_lookup(0x2000, 0x99, mem.reader()), 0u);
  EXPECT_EQ(objc_class_method_lookup(0x1000, 0x13, mem.reader()), 0u);
}

TEST(ObjcLangTest, CyclicSuperclassesEndTheSearch) {
  FakeMemory mem;
  mem.class_record(0x1000, 0x2000, 0);
  mem.class_record(0x2000, 0x1000, 0x2100);
  mem.word(0x2100, 0);
  EXPECT_EQ(objc_class_method_lookup(0x1000, 0x12, mem.reader()), 0u);
  // A class that is its own superclass.
  mem.class_record(0x3000, 0x3000, 0);
  EXPECT_EQ(objc_class_method_lookup(0x3000, 0x12, mem.reader()), 0u);
}

TEST(ObjcLangTest, ListsRunningIntoUnreadableMemoryEndThere) {
  // A count far beyond the entries the program holds.
  FakeMemory counted;
  counted.class_record(0x1000, 0, 0x1100);
  counted.word(0x1100, 0x1200);
  counted.word(0x1104, 0);
  counted.method_list(0x1200, {{0x11, 0xa11}}, 0x7fffffff);
  EXPECT_EQ(objc_class_method_lookup(0x1000, 0x11, counted.reader()), 0xa11u);
  EXPECT_THROW(objc_class_method_lookup(0x1000, 0x12, counted.reader()), zek_exception_error);
  // An array of lists without its ending zero word.
  FakeMemory unended;
  unended.class_record(0x1000, 0, 0x1100);
  unended.word(0x1100, 0x1200);
  unended.method_list(0x1200, {{0x11, 0xa11}}, 1);
  EXPECT_THROW(objc_class_method_lookup(0x1000, 0x12, unended.reader()), zek_exception_error);
}

}  // namespace

namespace zektest {
namespace {

// Message expressions over a stand-in run-time that knows the class Foo
// (at 0x1000) and gives every selector 0x2000; nothing else is faked, so
// what needs the program gives the debugger's own errors.
class ObjcMessageTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    runtime_.emplace();
    runtime_->classes = [this](const char *name) -> uint64_t {
      asked_.emplace_back(name);
      if (std::strcmp(name, "Lost") == 0)
        raise_error("You can't do that without a process to debug.");
      return std::strcmp(name, "Foo") == 0 ? 0x1000 : 0;
    };
    runtime_->selectors = [](const char *) -> uint64_t { return 0x2000; };
    select_language(language_objc);
  }
  void TearDown() override {
    runtime_.reset();
    value_chain_release_all();
    TypeTest::TearDown();
  }
  static std::string error_of(const char *text, noside mode = NOSIDE_NORMAL) {
    try {
      expression_up exp = parse_whole_expression(text);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        evaluate_expression_type(exp.get());
      else
        evaluate_full_expression(exp.get());
    } catch (const zek_exception_error &e) {
      return e.what();
    }
    return "";
  }
  // The installed support, with classes and selectors of a test's own.
  class scoped_runtime final : public objc_support_interface {
   public:
    std::function<uint64_t(const char *name)> classes, selectors;
    bool parses_messages() override { return outer_.parses_messages(); }
    void selector_begin() override { outer_.selector_begin(); }
    void selector_add(const char *name, int length, bool colon) override {
      outer_.selector_add(name, length, colon);
    }
    int selector_end(expr_builder *ps) override { return outer_.selector_end(ps); }
    uint64_t runtime_class(zekarch *arch, const char *name) override {
      return classes ? classes(name) : outer_.runtime_class(arch, name);
    }
    uint64_t runtime_selector(zekarch *arch, const char *name) override {
      return selectors ? selectors(name) : outer_.runtime_selector(arch, name);
    }
    value *make_nsstring(zekarch *arch, const char *text, int length) override {
      return outer_.make_nsstring(arch, text, length);
    }
    value *evaluate_message(type *expect_type, expression *exp, int *pos, noside mode) override {
      return outer_.evaluate_message(expect_type, exp, pos, mode);
    }

   private:
    objc_support_interface &outer_ = objc_hooks();
    zektest::scoped_hooks<objc_support_interface> installed_{*this};
  };
  std::optional<scoped_runtime> runtime_;
  // The names the run-time was asked about, in order.
  std::vector<std::string> asked_;
};

TEST_F(ObjcMessageTest, AClassOfTheRunTimeIsTheReceiver) {
  expression_up exp = parse_whole_expression("[Foo bar]");
  ASSERT_GE(exp->nelts, 8);
  EXPECT_EQ(exp->elts[0].opcode, OP_OBJC_MSGCALL);
  EXPECT_EQ(exp->elts[1].longconst, 0x2000);
  EXPECT_EQ(exp->elts[2].longconst, 0);
  EXPECT_EQ(exp->elts[4].opcode, OP_LONG);
  EXPECT_EQ(exp->elts[5].type, arch_builtin_types(exp->arch)->bt_int);
  EXPECT_EQ(exp->elts[6].longconst, 0x1000);
  // A name the run-time does not know, or cannot be asked about, stays a
  // name of the program.
  EXPECT_EQ(error_of("[Bar bar]"), "No symbol table is loaded.  Use the \"file\" command.");
  EXPECT_EQ(error_of("[Lost bar]"), "No symbol table is loaded.  Use the \"file\" command.");
  EXPECT_EQ(asked_, (std::vector<std::string>{"Foo", "Bar", "Lost"}));
}

// A class stands only as a message's receiver, so only a name just after
// "[" is asked of the run-time: elsewhere the class's name is an ordinary
// name, as it is with no program, and a tag after "struct" stays a tag.
TEST_F(ObjcMessageTest, OnlyAReceiverIsAskedOfTheRunTime) {
  const struct {
    const char *text, *error;
  } cases[] = {
      {"Foo + 1", "No symbol table is loaded.  Use the \"file\" command."},
      {"sizeof (struct Foo)", "No struct type named Foo."},
      {"(Foo *) 0", "No symbol table is loaded.  Use the \"file\" command."},
      {"struct Foo *", "No struct type named Foo."},
      // A nil receiver answers without the program.
      {"[0 Foo]", ""},
      {"[0 bar: Foo]", "No symbol table is loaded.  Use the \"file\" command."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    asked_.clear();
    EXPECT_EQ(error_of(c.text), c.error);
    EXPECT_EQ(asked_, std::vector<std::string>{});
  }
  // Nested: each receiver once, the selector's words never.
  asked_.clear();
  error_of("[[Foo inner] outer: [Foo bar]]");
  EXPECT_EQ(asked_, (std::vector<std::string>{"Foo", "Foo"}));
}

TEST_F(ObjcMessageTest, SendingNeedsTheProgram) {
  const struct {
    const char *text;
    noside mode;
    const char *error;
  } cases[] = {
      {"[Foo bar]", NOSIDE_NORMAL,
       "evaluation of this expression requires the target program to be active"},
      {"[Foo bar]", NOSIDE_AVOID_SIDE_EFFECTS,
       "evaluation of this expression requires the target program to be active"},
      {"[5 bar: 1 + 2]", NOSIDE_NORMAL,
       "evaluation of this expression requires the target program to be active"},
      {"@\"text\"", NOSIDE_NORMAL, "You can't do that without a process to debug."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(error_of(c.text, c.mode), c.error);
  }
}

// Without the Objective-C support a message and a string object are
// refused in words.
TEST_F(ObjcMessageTest, WithoutTheSupportMessagesAreRefused) {
  zektest::scoped_hooks<objc_support_interface> none(interface_defaults<objc_support_interface>());
  const struct {
    const char *text, *error;
  } cases[] = {
      {"[5 bar]", "An Objective-C message is not supported by this build."},
      {"@\"text\"", "The Objective-C run time is not supported by this build."},
  };
  for (const auto &c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

TEST_F(ObjcMessageTest, NilAndSkippedMessagesCallNothing) {
  const struct {
    const char *text;
    LONGEST result;
  } cases[] = {
      // A nil receiver answers 0; its arguments are passed over, not sent.
      {"[0 bar: 1 baz: 2] + 3", 3},
      {"[[0 inner] outer: [Foo bar]] + 4", 4},
      // Not evaluated at all.
      {"(1 ? 5 : [Foo bar]) + 1", 6},
      {"(0 ? [Foo bar: 1] : 7) + 1", 8},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    expression_up exp = parse_whole_expression(c.text);
    value *v = evaluate_full_expression(exp.get());
    EXPECT_EQ(value_to_longest(v), c.result);
  }
  expression_up exp = parse_whole_expression("[0 bar]");
  EXPECT_EQ(value_type(evaluate_full_expression(exp.get())),
            arch_builtin_types(exp->arch)->bt_long);
}

// Tags over a stand-in type lookup: struct Thing, and struct stat beside
// a function stat of no debugging information.
class ObjcTagTest : public ObjcMessageTest {
 protected:
  void SetUp() override {
    ObjcMessageTest::SetUp();
    thing_ =
        objfile_struct("Thing", {field("weight", bt_->bt_int, 0), field("size", bt_->bt_int, 32)});
    TYPE_LENGTH(thing_) = 8;
    stat_ = objfile_struct("stat", {field("st_size", bt_->bt_int, 0)});
    TYPE_LENGTH(stat_) = 4;
    tags_.self = this;
    types_.emplace(tags_);
    current_program_space()->objfiles.push_back(of_.get());
    minimal_symbol_reader reader(of_.get());
    reader.record_symbol("stat", 4, true, 0x100, mst_text, 0);
    reader.install();
  }
  void TearDown() override {
    std::erase(current_program_space()->objfiles, of_.get());
    types_.reset();
    ObjcMessageTest::TearDown();
  }
  struct tag_lookups : type_lookup_interface {
    type *lookup_symbol_type(const char *name, const block *, lookup_domain domain,
                             bool *is_typedef) override {
      *is_typedef = true;
      if (domain != STRUCT_DOMAIN) return nullptr;
      if (std::strcmp(name, "Thing") == 0) return self->thing_;
      if (std::strcmp(name, "stat") == 0) return self->stat_;
      return nullptr;
    }
    ObjcTagTest *self = nullptr;
  } tags_;
  std::optional<zektest::scoped_hooks<type_lookup_interface>> types_;
  type *thing_ = nullptr, *stat_ = nullptr;
};

TEST_F(ObjcTagTest, ABareTagIsItsType) {
  expression_up exp = parse_whole_expression("(Thing *) 0");
  EXPECT_EQ(value_type(evaluate_expression_type(exp.get())), pointer_type_of(thing_));
  exp = parse_whole_expression("sizeof (Thing)");
  EXPECT_EQ(value_to_longest(evaluate_full_expression(exp.get())), 8);
  exp = parse_whole_expression("Thing");
  EXPECT_EQ(exp->elts[0].opcode, OP_TYPE);
  EXPECT_EQ(exp->elts[1].type, thing_);
  EXPECT_EQ(error_of("[Thing bar]"), "Thing is not an ObjC Class");
  EXPECT_EQ(asked_, (std::vector<std::string>{"Thing"}));
  // The function keeps its name; its tag needs "struct".
  exp = parse_whole_expression("stat");
  EXPECT_NE(exp->elts[0].opcode, OP_TYPE);
  exp = parse_whole_expression("sizeof (struct stat)");
  EXPECT_EQ(value_to_longest(evaluate_full_expression(exp.get())), 4);
  // C names a tag only after its keyword.
  select_language(language_c);
  EXPECT_EQ(error_of("(Thing *) 0"), "No symbol table is loaded.  Use the \"file\" command.");
  exp = parse_whole_expression("(struct Thing *) 0");
  EXPECT_EQ(value_type(evaluate_expression_type(exp.get())), pointer_type_of(thing_));
}

// The dispatcher called through a stand-in for calls into the program:
// each call is recorded (the function's address and the arguments as
// numbers) and answered from a script.
class ObjcDispatchTest : public ObjcMessageTest {
 protected:
  void SetUp() override {
    ObjcMessageTest::SetUp();
    calls_.emplace(scripted_calls_);
    log().clear();
    answers().clear();
    // The program knows the older names of the two questions only.
    runtime_->selectors = [](const char *name) -> uint64_t {
      if (std::strcmp(name, "respondsTo:") == 0) return 0x3001;
      if (std::strcmp(name, "methodForSelector:") == 0) return 0x3002;
      if (std::strcmp(name, "respondsToSelector:") == 0 || std::strcmp(name, "methodFor:") == 0)
        return 0;
      return 0x2000;
    };
    current_program_space()->objfiles.push_back(of_.get());
  }
  void TearDown() override {
    std::erase(current_program_space()->objfiles, of_.get());
    calls_.reset();
    ObjcMessageTest::TearDown();
  }
  // Each call recorded and answered from the script.
  struct scripted_calls : inferior_call_interface {
    value *call_function(value *function, type *, const std::vector<value *> &args) override {
      std::vector<uint64_t> call{value_to_address(function)};
      for (value *a : args) call.push_back(static_cast<uint64_t>(value_to_longest(a)));
      log().push_back(call);
      uint64_t answer = answers().empty() ? 0 : answers().front();
      if (!answers().empty()) answers().erase(answers().begin());
      return value_from_integer(arch_builtin_types(value_architecture(function))->bt_long,
                                static_cast<LONGEST>(answer));
    }
  } scripted_calls_;
  std::optional<zektest::scoped_hooks<inferior_call_interface>> calls_;
  void symbols(std::initializer_list<std::pair<const char *, uint64_t>> list) {
    minimal_symbol_reader reader(of_.get());
    for (const auto &[name, address] : list)
      reader.record_symbol(name, std::strlen(name), true, address, mst_text, 0);
    reader.install();
  }
  static std::vector<std::vector<uint64_t>> &log() {
    static std::vector<std::vector<uint64_t>> calls;
    return calls;
  }
  static std::vector<uint64_t> &answers() {
    static std::vector<uint64_t> list;
    return list;
  }
};

TEST_F(ObjcDispatchTest, AsksTheReceiverThenSends) {
  symbols({{"objc_msgSend", 0x100}, {"objc_msgSend_stret", 0x200}});
  // Responds, no method address, then the method's answer.
  answers() = {1, 0, 42};
  expression_up exp = parse_whole_expression("[Foo bar: 7 baz: 8]");
  EXPECT_EQ(value_to_longest(evaluate_full_expression(exp.get())), 42);
  const std::vector<std::vector<uint64_t>> expected = {
      {0x100, 0x1000, 0x3001, 0x2000},
      {0x100, 0x1000, 0x3002, 0x2000},
      {0x100, 0x1000, 0x2000, 7, 8},
  };
  EXPECT_EQ(log(), expected);

  // The type alone asks the two questions and sends nothing.
  log().clear();
  answers() = {1, 0};
  exp = parse_whole_expression("[Foo bar]");
  value *v = evaluate_expression_type(exp.get());
  EXPECT_EQ(TYPE_CODE(check_typedef(value_type(v))), TYPE_CODE_PTR);
  EXPECT_EQ(log().size(), 2u);

  // A receiver that does not respond.
  log().clear();
  answers() = {0};
  EXPECT_EQ(error_of("[Foo bar]"), "Target does not respond to this message selector.");
  EXPECT_EQ(log().size(), 1u);
}

TEST_F(ObjcDispatchTest, ThroughTheLookupRunTime) {
  symbols({{"objc_msg_lookup", 0x400}});
  // Each question is looked up (answering the function at 0x500), then
  // asked; then the method is looked up and called.
  answers() = {0x500, 1, 0x500, 0, 0x600, 9};
  expression_up exp = parse_whole_expression("[Foo bar]");
  EXPECT_EQ(value_to_longest(evaluate_full_expression(exp.get())), 9);
  const std::vector<std::vector<uint64_t>> expected = {
      {0x400, 0x1000, 0x3001, 0x2000}, {0x500, 0x1000, 0x3001, 0x2000},
      {0x400, 0x1000, 0x3002, 0x2000}, {0x500, 0x1000, 0x3002, 0x2000},
      {0x400, 0x1000, 0x2000},
  };
  ASSERT_GE(log().size(), 5u);
  EXPECT_EQ(std::vector<std::vector<uint64_t>>(log().begin(), log().begin() + 5), expected);
  // Its type is that of what the answered function gives.
  answers() = {0x500, 1, 0x500, 0};
  value *v = evaluate_expression_type(exp.get());
  EXPECT_EQ(value_type(v), arch_builtin_types(exp->arch)->bt_data_ptr);
}

TEST_F(ObjcDispatchTest, WithoutTheQuestionsOrTheDispatcher) {
  symbols({{"objc_msgSend", 0x100}});
  EXPECT_EQ(error_of("[Foo bar]"),
            "evaluation of this expression requires the target program to be active");
  EXPECT_TRUE(log().empty());
}

TEST_F(ObjcDispatchTest, ADispatcherWithoutItsSectionIsAnInternalError) {
  symbols({{"objc_msgSend_stret", 0x100}});
  minimal_symbol_reader reader(of_.get());
  reader.record_symbol("objc_msgSend", 12, true, 0x200, mst_text, -1);
  reader.install();
  err_.clear();
  uint64_t method = 1;
  try {
    objc_find_dispatch_target(0x204, &method);
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.reason, RETURN_QUIT);
  }
  EXPECT_NE(err_.string().find("internal-error: Section index is uninitialized"), std::string::npos)
      << err_.string();
}

}  // namespace
}  // namespace zektest

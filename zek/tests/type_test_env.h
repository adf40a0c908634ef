// An architecture, an object file and the UI for the type layer's tests,
// with helpers that catch user errors and internal errors by their text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/symtab/objfiles.h"
#include "zek/inferior/target_memory_hooks.h"
#include "zek/tests/installed_hooks.h"
#include "zek/types/dwarf_property_hooks.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {

// Gives each test a new SPARC architecture, an object file on it and the architecture's type
// table, and puts the global hooks, language and opaque-type setting back afterwards. Types built
// by objfile_struct and typedef_of come from that object file, so they must not be used once
// TearDown has run. A failed internal check becomes a plain bool in asserts, which reads the error
// text the base fixture collects. Dynamic properties are answered by scoped_property_evaluator
// while one is in scope.
class TypeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_type_hooks();
    old_language_ = select_language(language_c);
    // The architecture comes first: the object file and the type table are both made from its
    // pointer.
    arch_ = zekarch_create_sparc32();
    of_ = std::make_unique<objfile>(arch_.get(), "prog");
    bt_ = arch_builtin_types(arch_.get());
  }
  void TearDown() override {
    // The object file holds types tied to the architecture, so it goes first.
    of_.reset();
    arch_.reset();
    reset_type_hooks();
    select_language(old_language_);
    opaque_type_resolution() = true;
    UiTest::TearDown();
  }

  // Whether the call fails the assertion whose condition text is given.
  bool asserts(const std::function<void()> &call, const std::string &condition) {
    // Text left by an earlier call in the same test could otherwise satisfy the search below.
    err_.clear();
    try {
      call();
    } catch (const zek_exception &ex) {
      // The exception gives only the reason; the condition is looked for in the error output.
      // Another reason or another condition gives false, as does a call that returns normally.
      return ex.reason == RETURN_QUIT &&
             err_.string().find("Assertion `" + condition + "' failed.") != std::string::npos;
    }
    return false;
  }

  // An object-file struct with the given fields (name, type, bit position).
  type *objfile_struct(const char *name, std::initializer_list<type_field> fields,
                       int code = TYPE_CODE_STRUCT) {
    type *t = alloc_type(of_.get());
    type_set_code(t, code);
    TYPE_NAME(t) = name;
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    TYPE_FIELDS(t) =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * fields.size()));
    int i = 0;
    for (const type_field &f : fields) TYPE_FIELD(t, i++) = f;
    return t;
  }

  // Bit position, not bytes: a field after a 4-byte int is given 32. The rest of the record stays
  // zero, including the bit size.
  static type_field field(const char *name, type *t, int64_t bitpos = 0) {
    type_field f{};
    f.name = name;
    f.field_type = t;
    f.loc.bitpos = bitpos;
    return f;
  }

  type *typedef_of(const char *name, type *target) {
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_TYPEDEF);
    TYPE_NAME(t) = name;
    TYPE_TARGET_TYPE(t) = target;
    return t;
  }

  language old_language_ = language_c;
  std::unique_ptr<zekarch> arch_;
  std::unique_ptr<objfile> of_;
  const builtin_types *bt_ = nullptr;
};

// EVALUATE's answers to dynamic properties, installed for the scope.
class scoped_property_evaluator {
 public:
  using evaluate_fn = bool (*)(const dynamic_prop *prop, frame_info *frame,
                               const property_addr_info *addr_stack, uint64_t *value);
  explicit scoped_property_evaluator(evaluate_fn evaluate) : answers_(evaluate) {}

 private:
  struct answers : dwarf_property_evaluator {
    explicit answers(evaluate_fn f) : evaluate_(f) {}
    bool evaluate(const dynamic_prop *prop, frame_info *frame, const property_addr_info *addr_stack,
                  uint64_t *value) override {
      return evaluate_(prop, frame, addr_stack, value);
    }
    evaluate_fn evaluate_;
  } answers_;
  // Declared after answers_, so the hooks go in once that object exists and come out before it is
  // destroyed.
  scoped_hooks<dwarf_property_evaluator> installed_{answers_};
};

}  // namespace zektest

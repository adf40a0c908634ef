// Typedef, opaque and stub resolution (including chains that come back to
// themselves), name lookups with their error texts, and member search.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"

namespace {

using zektest::TypeTest;

// What the fake symbol tables hold: (domain, name) -> (type, is typedef).
struct fake_symbol {
  type *t;
  bool is_typedef;
};
// Function-local statics outlive a single test, so LookupTest clears the table in both SetUp and
// TearDown.
std::map<std::pair<int, std::string>, fake_symbol> &fake_symbols() {
  static std::map<std::pair<int, std::string>, fake_symbol> symbols;
  return symbols;
}
// The names passed to fake_lookup, oldest first. Tests use it to see which name was built, or that
// no lookup took place.
std::vector<std::string> &asked() {
  static std::vector<std::string> names;
  return names;
}

// Records the name before searching, so that failed lookups are visible too. On a miss it returns
// null and leaves *is_typedef as the caller set it; the block is ignored.
type *fake_lookup(const char *name, const block *, lookup_domain domain, bool *is_typedef) {
  asked().push_back(name);
  auto it = fake_symbols().find({domain, name});
  if (it == fake_symbols().end()) return nullptr;
  *is_typedef = it->second.is_typedef;
  return it->second.t;
}

// Looks only in the struct domain and does not record the name in asked().
type *fake_transparent(const char *name) {
  auto it = fake_symbols().find({STRUCT_DOMAIN, name});
  return it == fake_symbols().end() ? nullptr : it->second.t;
}

class LookupTest : public TypeTest {
 protected:
  // Starts from an empty table and an empty record, so names left by an earlier test cannot
  // satisfy a lookup or disturb a check on asked().
  void SetUp() override {
    TypeTest::SetUp();
    fake_symbols().clear();
    asked().clear();
    installed_.emplace(lookups_);
  }
  // The table holds bare pointers to types, so it is emptied before the base fixture goes away.
  void TearDown() override {
    fake_symbols().clear();
    installed_.reset();
    TypeTest::TearDown();
  }
  struct fake_lookups : type_lookup_interface {
    type *lookup_symbol_type(const char *name, const block *b, lookup_domain domain,
                             bool *is_typedef) override {
      return fake_lookup(name, b, domain, is_typedef);
    }
    type *find_transparent_type(const char *name) override { return fake_transparent(name); }
  } lookups_;
  std::optional<zektest::scoped_hooks<type_lookup_interface>> installed_;
  // Defining the same domain and name again replaces the earlier entry.
  void define(int domain, const char *name, type *t, bool is_typedef) {
    fake_symbols()[{domain, name}] = {t, is_typedef};
  }
};

// Qualifiers met on the way down are collected: const from the outer variant and volatile from the
// typedef's target both end up on the result.
TEST_F(LookupTest, TypedefOfVolatileIntUnderConst) {
  type *vi = make_cv_type(0, 1, bt_->bt_int);
  type *td = typedef_of("vint", vi);
  type *ctd = make_cv_type(1, 0, td);
  type *r = check_typedef(ctd);
  // Qualified variants share one main type, so this shows that the result is still int, whatever
  // its flags.
  EXPECT_EQ(r->main_type, bt_->bt_int->main_type);
  EXPECT_EQ(r->instance_flags, TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_VOLATILE);
  // Checking a typedef also writes the target's length into it, 4 bytes for int, both for the
  // const variant and for the typedef underneath.
  EXPECT_EQ(TYPE_LENGTH(ctd), 4u);
  EXPECT_EQ(TYPE_LENGTH(td), 4u);
  // The fast path hands back the type itself.
  EXPECT_EQ(check_typedef(bt_->bt_int), bt_->bt_int);
  EXPECT_EQ(check_typedef(vi), vi);
}

TEST_F(LookupTest, OuterAddressClassWins) {
  type *i = init_type_integer(of_.get(), 32, 0, "int");
  type *class1 = make_qualified_type(i, TYPE_INSTANCE_FLAG_ADDRESS_CLASS_1, nullptr);
  type *td = typedef_of("far_int", class1);
  type *outer = make_qualified_type(
      td, TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_ADDRESS_CLASS_2, nullptr);
  type *r = check_typedef(outer);
  // Const adds up with the flags below, but address classes exclude one another: class 2 from
  // outside replaces class 1 instead of both bits being set.
  EXPECT_EQ(r->instance_flags, TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_ADDRESS_CLASS_2);
}

TEST_F(LookupTest, TypedefChainComingBackToItselfGivesTheErrorType) {
  // a -> b -> c -> a, as hostile debug information may say.
  type *a = typedef_of("a", nullptr);
  type *b = typedef_of("b", a);
  type *c = typedef_of("c", b);
  TYPE_TARGET_TYPE(a) = c;
  // Lets one complaint through to the error stream, so that its text can be compared; at 0
  // complaints are only counted.
  stop_whining() = 1;
  unsigned before = complaint_count();
  type *r = check_typedef(b);
  // The loop belongs to an object file, so that file's error type is returned. The self-loop
  // further down belongs to an architecture and gets the architecture's.
  EXPECT_EQ(r, objfile_builtin_types(of_.get())->ot_error);
  EXPECT_EQ(TYPE_CODE(r), TYPE_CODE_ERROR);
  EXPECT_EQ(complaint_count(), before + 1);
  // The text names b, the type the walk started from, not the place where the loop was closed.
  EXPECT_EQ(err_.string(), "During symbol reading: type chain of b comes back to itself\n");

  // A typedef of itself, through a const variant, on the architecture.
  type *self = alloc_type_arch(arch_.get());
  type_set_code(self, TYPE_CODE_TYPEDEF);
  // The const variant shares the typedef's main type, so it has the same target and following it
  // leads straight back. The walk has to see through the qualifier to notice.
  TYPE_TARGET_TYPE(self) = make_cv_type(1, 0, self);
  type *e = check_typedef(self);
  EXPECT_EQ(e, arch_error_type(arch_.get()));
  EXPECT_STREQ(TYPE_NAME(e), "<unknown type>");
  EXPECT_EQ(complaint_count(), before + 2);
}

TEST_F(LookupTest, LongTypedefChainsResolveAndLongLoopsEnd) {
  // Past the short-chain array: 1000 typedefs down to unsigned char.
  type *t = bt_->bt_unsigned_char;
  // Every step wraps the previous one, so t ends as the outermost of 1000 typedefs, and the length
  // 1 has to travel all the way up to it.
  for (int i = 0; i < 1000; ++i) t = typedef_of("step", t);
  EXPECT_EQ(check_typedef(t), bt_->bt_unsigned_char);
  EXPECT_EQ(TYPE_LENGTH(t), 1u);
  // A loop of 40 typedefs is still found.
  type *first = typedef_of("first", nullptr);
  type *last = first;
  // 39 links plus first make 40 typedefs, and pointing first at the last link closes the ring.
  for (int i = 0; i < 39; ++i) last = typedef_of("link", last);
  TYPE_TARGET_TYPE(first) = last;
  EXPECT_EQ(TYPE_CODE(check_typedef(last)), TYPE_CODE_ERROR);
  EXPECT_EQ(complaint_count(), 1u);
}

TEST_F(LookupTest, TargetStubLoopThroughATypedefEnds) {
  // A range whose index is a typedef of the range itself.
  type *td = typedef_of("loop", nullptr);
  type *r = make_constant_range_type(nullptr, bt_->bt_int, 0, 3);
  TYPE_TARGET_TYPE(r) = td;
  // The flag makes check_typedef complete the range's target as well, which is how it gets from
  // the range into the typedef and back to the range.
  TYPE_TARGET_STUB(r) = 1;
  TYPE_TARGET_TYPE(td) = r;
  type *result = check_typedef(r);
  EXPECT_EQ(TYPE_CODE(result), TYPE_CODE_ERROR);
  // Only a lower limit is checked, because what matters is that the walk ends and says so.
  EXPECT_GE(complaint_count(), 1u);
}

TEST_F(LookupTest, TypedefWithoutTargetOrName) {
  // With no target and no name there is nothing to look up, so the typedef itself comes back with
  // a complaint.
  type *anon = typedef_of(nullptr, nullptr);
  stop_whining() = 1;
  EXPECT_EQ(check_typedef(anon), anon);
  EXPECT_EQ(err_.string(), "During symbol reading: stub type has NULL name\n");
  // Complaints are off by default: counted, not printed.
  err_.clear();
  stop_whining() = 0;
  check_typedef(anon);
  EXPECT_EQ(err_.string(), "");
  // Both calls on anon count, the printed one and the silent one.
  EXPECT_EQ(complaint_count(), 2u);

  // While a symbol table is read nothing is looked up.
  type *named = typedef_of("later", nullptr);
  // A counter rather than a flag: the decrement below must match it, or the lookups later in this
  // test would be held back as well.
  ++currently_reading_symtab();
  EXPECT_EQ(check_typedef(named), named);
  EXPECT_TRUE(asked().empty());
  --currently_reading_symtab();

  // Found in the struct domain; a name nobody defines gets an empty type.
  type *s = objfile_struct("later", {field("x", bt_->bt_int)});
  s->length = 4;
  define(STRUCT_DOMAIN, "later", s, false);
  EXPECT_EQ(check_typedef(named), s);
  // The type found is stored as the typedef's target, so later checks follow it directly.
  EXPECT_EQ(TYPE_TARGET_TYPE(named), s);
  type *missing = typedef_of("nowhere", nullptr);
  type *undef = check_typedef(missing);
  EXPECT_EQ(TYPE_CODE(undef), TYPE_CODE_UNDEF);
  // The empty type is stored in the same way, so a name that was not found is remembered as
  // undefined on the typedef.
  EXPECT_EQ(TYPE_TARGET_TYPE(missing), undef);
}

TEST_F(LookupTest, OpaqueStructBecomesTheCompleteTypesVariant) {
  type *stub = objfile_struct("node", {});
  TYPE_STUB(stub) = 1;
  // Made before the complete type is known, so the stub already has a const variant when it is
  // resolved.
  type *cstub = make_cv_type(1, 0, stub);
  type *full = objfile_struct("node", {field("next", bt_->bt_int)});
  full->length = 4;
  define(STRUCT_DOMAIN, "node", full, false);
  type *r = check_typedef(cstub);
  // Within one object file the stub keeps its address and takes over the complete type's main
  // type. Pointers held elsewhere to cstub therefore see the fields, and const survives.
  EXPECT_EQ(r, cstub);
  EXPECT_EQ(r->main_type, full->main_type);
  EXPECT_TRUE(TYPE_CONST(r));
  EXPECT_EQ(TYPE_LENGTH(r), 4u);

  // From another object file the complete type is used and the stub kept.
  objfile other(arch_.get(), "lib");
  // Built by hand because far must belong to the other object file, and objfile_struct has no
  // parameter for one. Its field array is allocated from far's own storage too.
  type *far = alloc_type(&other);
  type_set_code(far, TYPE_CODE_STRUCT);
  TYPE_NAME(far) = "leaf";
  TYPE_NFIELDS(far) = 1;
  TYPE_FIELDS(far) = static_cast<type_field *>(type_obstack_zalloc(far, sizeof(type_field)));
  TYPE_FIELD_TYPE(far, 0) = bt_->bt_int;
  type *leaf = objfile_struct("leaf", {});
  define(STRUCT_DOMAIN, "leaf", far, false);
  EXPECT_EQ(check_typedef(leaf), far);
  // The stub gains no fields: it does not take on a main type that belongs to another object file.
  EXPECT_EQ(TYPE_NFIELDS(leaf), 0);

  // With the setting off, an opaque type stays as it is.
  type *other_stub = objfile_struct("leaf", {});
  opaque_type_resolution() = false;
  EXPECT_EQ(check_typedef(other_stub), other_stub);
}

TEST_F(LookupTest, ErrorTexts) {
  // One type of each kind is defined under its own name, because a name that is found with the
  // wrong kind gives a different message from one that is not found.
  type *u = objfile_struct("u", {}, TYPE_CODE_UNION);
  type *s = objfile_struct("s", {});
  type *e = objfile_struct("e", {}, TYPE_CODE_ENUM);
  define(STRUCT_DOMAIN, "u", u, false);
  define(STRUCT_DOMAIN, "s", s, false);
  define(STRUCT_DOMAIN, "e", e, false);
  struct {
    std::function<void()> call;
    const char *message;
  } const cases[] = {
      {[] { find_type_by_name(nullptr, "foo", nullptr, 0); }, "No type named foo."},
      {[] { find_unsigned_type_by_name(nullptr, "foo"); }, "No type named unsigned foo."},
      {[] { find_signed_type_by_name(nullptr, "foo"); }, "No type named foo."},
      {[] { find_struct_type("x", nullptr); }, "No struct type named x."},
      {[] { find_union_type("x", nullptr); }, "No union type named x."},
      {[] { find_enum_type("x", nullptr); }, "No enum type named x."},
      {[] { find_struct_type("u", nullptr); },
       "This context has class, union or enum u, not a struct."},
      {[] { find_union_type("s", nullptr); },
       "This context has class, struct or enum s, not a union."},
      {[] { find_enum_type("s", nullptr); },
       "This context has class, struct or union s, not an enum."},
      {[&] { find_template_type("vector", bt_->bt_int, nullptr); },
       "No template type named vector."},
  };
  for (const auto &c : cases) EXPECT_EQ(error_of(c.call), c.message);
  // The template name and the argument's type name are joined into one symbol name, including the
  // space before the bracket. This relies on the template case being the last in the table.
  EXPECT_EQ(asked().back(), "vector<int >");
  // The final 1 asks for null instead of an error when the name is unknown.
  EXPECT_EQ(find_type_by_name(nullptr, "foo", nullptr, 1), nullptr);
  EXPECT_EQ(find_union_type("u", nullptr), u);
  EXPECT_EQ(find_enum_type("e", nullptr), e);
}

TEST_F(LookupTest, TypedefNamesAndSignedLookup) {
  type *td = typedef_of("size_t", bt_->bt_unsigned_int);
  define(VAR_DOMAIN, "size_t", td, true);
  // A symbol that has a type but is not a typedef, like a variable, must not pass as a type name.
  define(VAR_DOMAIN, "notatype", bt_->bt_int, false);
  EXPECT_EQ(find_type_by_name(nullptr, "size_t", nullptr, 0), td);
  EXPECT_EQ(error_of([] { find_type_by_name(nullptr, "notatype", nullptr, 0); }),
            "No type named notatype.");
  define(VAR_DOMAIN, "char", bt_->bt_char, true);
  // Only plain char is defined at this point, so the lookup falls back to it. Once signed char is
  // defined as well, the same call prefers that one.
  EXPECT_EQ(find_signed_type_by_name(nullptr, "char"), bt_->bt_char);
  define(VAR_DOMAIN, "signed char", bt_->bt_signed_char, true);
  EXPECT_EQ(find_signed_type_by_name(nullptr, "char"), bt_->bt_signed_char);
}

TEST_F(LookupTest, MembersThroughPointersAnonymousUnionsAndBases) {
  type *inner = objfile_struct(nullptr, {field("i", bt_->bt_int), field("f", bt_->bt_float)},
                               TYPE_CODE_UNION);
  type *base = objfile_struct("B", {field("b", bt_->bt_short)});
  // Positions are in bits: the base at 0, a at 32, the unnamed union at 64 and c at 96.
  type *s = objfile_struct("S", {field("B", base), field("a", bt_->bt_char, 32),
                                 field(nullptr, inner, 64), field("c", bt_->bt_long, 96)});
  attach_cplus_specific_data(s);
  // Marks the first field as a base class rather than an ordinary member. The C++ data has to be
  // attached first, since this writes into it.
  TYPE_CPLUS_SPECIFIC(s)->n_baseclasses = 1;
  // A pointer to a typedef of S: the search strips both before it looks at the fields.
  type *p = pointer_type_of(typedef_of("S_t", s));

  struct_member_result r = struct_member_by_name(p, "c", false);
  ASSERT_NE(r.field, nullptr);
  EXPECT_EQ(r.offset, 96);
  r = struct_member_by_name(s, "f", false);
  ASSERT_NE(r.field, nullptr);
  EXPECT_EQ(r.field->field_type, bt_->bt_float);
  // The offset is counted from S, not from the union: 64 for the unnamed field plus 0 for f inside
  // it.
  EXPECT_EQ(r.offset, 64);
  // No field of S is called b; it is found by going on into the base class.
  r = struct_member_by_name(s, "b", false);
  ASSERT_NE(r.field, nullptr);
  EXPECT_EQ(r.field->field_type, bt_->bt_short);
  // Spaces around the member name do not matter, and a reference is followed just like a pointer.
  EXPECT_EQ(struct_member_type_by_name(lvalue_reference_type_of(s), " a ", false), bt_->bt_char);
  // With true as the last argument a missing member gives an empty result; with false it raises
  // the error checked next.
  EXPECT_EQ(struct_member_by_name(s, "zz", true).field, nullptr);
  EXPECT_EQ(error_of([&] { struct_member_by_name(s, "zz", false); }),
            "Type S has no component named zz.");
  EXPECT_EQ(error_of([&] { struct_member_by_name(bt_->bt_int, "a", false); }),
            "Type int is not a structure or union type.");
}

TEST_F(LookupTest, AnonymousTypeNameIsAnError) {
  type *anon = objfile_struct(nullptr, {field("a", bt_->bt_int)});
  // The message gives the name of the type passed in, the typedef alias, since the struct behind
  // it has none. The module is the object file's name, or <arch> for a type that an architecture
  // owns.
  EXPECT_EQ(error_of([&] { type_name_or_error(typedef_of("alias", anon)); }),
            "Invalid anonymous type alias [in module prog], OCRA PR debug/47510 bug?");
  type *arch_anon = arch_composite_type(arch_.get(), nullptr, TYPE_CODE_STRUCT);
  EXPECT_EQ(error_of([&] { type_name_or_error(arch_anon); }),
            "Invalid anonymous type <anonymous> [in module <arch>], OCRA PR debug/47510 bug?");
  // The name comes from the type behind the typedef, so the answer is int and not i.
  EXPECT_STREQ(type_name_or_error(typedef_of("i", bt_->bt_int)), "int");
  EXPECT_EQ(resolved_target_type(typedef_of("i", bt_->bt_int)), bt_->bt_int);
  EXPECT_EQ(resolved_target_type(bt_->bt_int), nullptr);
  // The pointer's target is itself a typedef and is stripped as well, while a plain int has no
  // target and gives null.
  EXPECT_EQ(resolved_target_type(pointer_type_of(typedef_of("j", bt_->bt_int))), bt_->bt_int);
}

TEST_F(LookupTest, ReplaceTypeCompletesEveryVariant) {
  type *fwd = objfile_struct("fwd", {});
  type *cfwd = make_cv_type(1, 0, fwd);
  type *full = objfile_struct("fwd", {field("x", bt_->bt_int)});
  full->length = 4;
  replace_type(fwd, full);
  // The variants share a main type, so the field appears on cfwd at once. The length is stored on
  // each variant, and the next check shows that it was updated there too.
  EXPECT_EQ(TYPE_NFIELDS(cfwd), 1);
  EXPECT_EQ(TYPE_LENGTH(cfwd), 4u);
  // The two types must carry the same qualifiers; here cfwd is const and full is not.
  EXPECT_TRUE(asserts([&] { replace_type(cfwd, full); },
                      "TYPE_INSTANCE_FLAGS (ntype) == TYPE_INSTANCE_FLAGS (type)"));
}

}  // namespace

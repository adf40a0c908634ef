// The order in which the write walk calls a writer: recorded by a writer
// that logs every operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/debug/write_walk.h"

namespace {

using log_t = std::vector<std::string>;
log_t &L(void *h) { return *static_cast<log_t *>(h); }
// Returns true for every operation, so a walk that fails has failed by itself and not through the
// recorder.
bool add(void *h, std::string s) {
  L(h).push_back(std::move(s));
  return true;
}
// A null name is logged as a word, since building a std::string from null is undefined.
std::string str(const char *s) { return s != nullptr ? s : "null"; }

// The entries are positional and must keep the member order of debug_writer_ops. Neighbours with
// the same signature, such as unknown and void, could be swapped without a compile error and would
// then log each other's name.
const debug_writer_ops recorder = {
    [](void *h, const char *f) { return add(h, "unit " + str(f)); },
    [](void *h, const char *f) { return add(h, "source " + str(f)); },
    [](void *h) { return add(h, "unknown"); },
    [](void *h) { return add(h, "void"); },
    [](void *h, unsigned size, bool u) {
      return add(h, "int " + std::to_string(size) + (u ? "u" : "s"));
    },
    [](void *h, unsigned size) { return add(h, "float " + std::to_string(size)); },
    [](void *h, unsigned size) { return add(h, "complex " + std::to_string(size)); },
    [](void *h, unsigned size) { return add(h, "bool " + std::to_string(size)); },
    [](void *h, const char *tag, const char **, int64_t *) { return add(h, "enum " + str(tag)); },
    [](void *h) { return add(h, "pointer"); },
    [](void *h, int n, bool) { return add(h, "function " + std::to_string(n)); },
    [](void *h) { return add(h, "reference"); },
    [](void *h, int64_t, int64_t) { return add(h, "range"); },
    [](void *h, int64_t, int64_t, bool) { return add(h, "array"); },
    [](void *h, bool) { return add(h, "set"); },
    [](void *h) { return add(h, "offset"); },
    [](void *h, bool, int n, bool) { return add(h, "method " + std::to_string(n)); },
    [](void *h) { return add(h, "const"); },
    [](void *h) { return add(h, "volatile"); },
    [](void *h, const char *tag, unsigned id, bool, unsigned) {
      // The id is logged so that tests can match a tag ref with its struct and see when two
      // structs share one.
      return add(h, "struct " + str(tag) + " " + std::to_string(id));
    },
    [](void *h, const char *name, uint64_t, uint64_t, debug_visibility) {
      return add(h, "field " + str(name));
    },
    [](void *h) { return add(h, "end struct"); },
    [](void *h, const char *tag, unsigned id, bool, unsigned, bool, bool) {
      return add(h, "class " + str(tag) + " " + std::to_string(id));
    },
    [](void *h, const char *name, const char *, debug_visibility) {
      return add(h, "static " + str(name));
    },
    [](void *h, uint64_t, bool, debug_visibility) { return add(h, "base"); },
    [](void *h, const char *name) { return add(h, "method start " + str(name)); },
    [](void *h, const char *, debug_visibility, bool, bool, uint64_t, bool) {
      return add(h, "variant");
    },
    [](void *h, const char *, debug_visibility, bool, bool) { return add(h, "static variant"); },
    [](void *h) { return add(h, "method end"); },
    [](void *h) { return add(h, "end class"); },
    [](void *h, const char *name) { return add(h, "typedef ref " + str(name)); },
    [](void *h, const char *tag, unsigned id, debug_type_kind) {
      return add(h, "tag ref " + str(tag) + " " + std::to_string(id));
    },
    [](void *h, const char *name) { return add(h, "define typedef " + str(name)); },
    [](void *h, const char *name) { return add(h, "define tag " + str(name)); },
    [](void *h, const char *name, int64_t) { return add(h, "int const " + str(name)); },
    [](void *h, const char *name, double) { return add(h, "float const " + str(name)); },
    [](void *h, const char *name, int64_t) { return add(h, "typed const " + str(name)); },
    [](void *h, const char *name, debug_var_kind, uint64_t) {
      return add(h, "variable " + str(name));
    },
    [](void *h, const char *name, bool) { return add(h, "function start " + str(name)); },
    [](void *h, const char *name, debug_parm_kind, uint64_t) {
      return add(h, "parameter " + str(name));
    },
    [](void *h, uint64_t a) { return add(h, "begin " + std::to_string(a)); },
    [](void *h, uint64_t a) { return add(h, "end " + std::to_string(a)); },
    [](void *h) { return add(h, "function end"); },
    [](void *h, const char *, uint64_t line, uint64_t) {
      return add(h, "line " + std::to_string(line));
    },
};

// EXPECT is used because ASSERT needs a void function; after a failed walk the partial log is
// still returned and compared.
log_t walk(debug_model *m) {
  log_t log;
  EXPECT_TRUE(debug_write_all_units(m, &recorder, &log));
  return log;
}

// The struct `s` {int a; struct s *next;} of one unit, tagged "s".
debug_type *self_pointing_struct(debug_model *m, debug_type *int_type) {
  // The slot lets `next` point at a type that doesn't exist yet: the indirect type holds the
  // slot's address and is followed at the time of the walk. The slot gets the tagged type, not the
  // bare struct, so the walk can write `next` by tag.
  auto *slot = m->make<debug_type *>();
  debug_type *forward = debug_make_indirect_type(m, slot, nullptr);
  std::vector<debug_field *> fields{
      debug_make_field(m, "a", int_type, 0, 32, DEBUG_VISIBILITY_PUBLIC),
      debug_make_field(m, "next", debug_make_pointer_type(m, forward), 32, 32,
                       DEBUG_VISIBILITY_PUBLIC)};
  debug_type *s = debug_make_struct_type(m, true, 8, debug_save_array(m, fields));
  *slot = debug_tag_type(m, "s", s);
  return *slot;
}

// Operands come before what uses them: `next` logs its tag ref, then the pointer, then the field.
// A struct is opened before its fields, so `next` can refer to it by id 1 while it is still open.
// Once a name is defined it is used by reference: int in field a, s for the typedef S, S for the
// variable.
TEST(WriteWalk, TypedefTagAndVariableInTheDocumentedOrder) {
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  debug_type *int_type = debug_name_type(m.get(), "int", debug_make_int_type(m.get(), 4, false));
  debug_type *tagged = self_pointing_struct(m.get(), int_type);
  debug_type *S = debug_name_type(m.get(), "S", tagged);
  debug_record_variable(m.get(), "v", S, DEBUG_VAR_GLOBAL, 0x40);
  log_t expected{"unit a.c",         "int 4s",        "define typedef int", "struct s 1",
                 "typedef ref int",  "field a",       "tag ref s 1",        "pointer",
                 "field next",       "end struct",    "define tag s",       "tag ref s 1",
                 "define typedef S", "typedef ref S", "variable v"};
  EXPECT_EQ(walk(m.get()), expected);
}

TEST(WriteWalk, VariableBeforeItsTypedefGetsTheTargetInFull) {
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  auto *slot = m->make<debug_type *>();
  debug_type *later = debug_make_indirect_type(m.get(), slot, nullptr);
  debug_record_variable(m.get(), "v", later, DEBUG_VAR_GLOBAL, 0);
  *slot = debug_name_type(m.get(), "T", debug_make_int_type(m.get(), 2, true));
  debug_record_variable(m.get(), "w", *slot, DEBUG_VAR_GLOBAL, 0);
  // At the walk the slot leads to T, but no typedef T has been written before v, so v gets int 2u
  // in full. T is defined only after that, and w can refer to it by name.
  log_t expected{"unit a.c",         "int 2u",        "variable v", "int 2u",
                 "define typedef T", "typedef ref T", "variable w"};
  EXPECT_EQ(walk(m.get()), expected);
}

// Tagging alone puts each struct in its unit's output; no variable uses it. The two are separate
// objects with equal contents and tags, and both are written with id 1. The numbering lives on
// between walks of one model, so the second walk gives 2.
TEST(WriteWalk, IdenticalStructsOfTwoUnitsShareAnIdAndAnotherWalkRenumbers) {
  auto m = debug_model_new();
  for (const char *unit : {"a.c", "b.c"}) {
    debug_set_filename(m.get(), unit);
    self_pointing_struct(m.get(), debug_make_int_type(m.get(), 4, false));
  }
  log_t first = walk(m.get());
  EXPECT_EQ(std::count(first.begin(), first.end(), "struct s 1"), 2);
  log_t second = walk(m.get());
  EXPECT_EQ(std::count(second.begin(), second.end(), "struct s 2"), 2);
}

TEST(WriteWalk, NestedBlockWithoutLocalsOnlyPassesItsLines) {
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  debug_type *int_type = debug_make_int_type(m.get(), 4, false);
  debug_record_function(m.get(), "f", int_type, true, 0x100);
  debug_record_parameter(m.get(), "p", int_type, DEBUG_PARM_STACK, 0x44);
  debug_record_line(m.get(), 1, 0x100);
  debug_start_block(m.get(), 0x104);
  debug_record_line(m.get(), 2, 0x108);
  debug_end_block(m.get(), 0x10c);
  debug_record_line(m.get(), 3, 0x10c);
  debug_end_function(m.get(), 0x110);
  debug_record_line(m.get(), 9, 0x200);
  log_t expected{"unit a.c", "int 4s", "function start f", "int 4s",  "parameter p",  "begin 256",
                 "line 1",   "line 2", "line 3",           "end 272", "function end", "line 9"};
  EXPECT_EQ(walk(m.get()), expected);
}

// The slot stays as make returned it, and the walk goes on with an unknown type in place of
// failing.
TEST(WriteWalk, UnfilledIndirectTypeIsUnknown) {
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  auto *slot = m->make<debug_type *>();
  debug_record_variable(m.get(), "v", debug_make_indirect_type(m.get(), slot, nullptr),
                        DEBUG_VAR_GLOBAL, 0);
  log_t expected{"unit a.c", "unknown", "variable v"};
  EXPECT_EQ(walk(m.get()), expected);
}

TEST(WriteWalk, PointerCycleWithoutAStructIsCut) {
  // 1=*1 in stabs: a pointer whose target is itself.
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  // The indirect type gets the slot's address first; storing the pointer in the slot closes the
  // cycle.
  auto *slot = m->make<debug_type *>();
  *slot = debug_make_pointer_type(m.get(), debug_make_indirect_type(m.get(), slot, nullptr));
  debug_record_variable(m.get(), "v", *slot, DEBUG_VAR_GLOBAL, 0);
  // The log reads from the inside out: the last pointer is v's own, the one before it the same
  // pointer met once more through the slot, and unknown is where the walk cuts.
  log_t expected{"unit a.c", "unknown", "pointer", "pointer", "variable v"};
  EXPECT_EQ(walk(m.get()), expected);
}

}  // namespace

namespace {

TEST(WriteWalk, SharedUnnamedTypesCannotBlowUpTheOutput) {
  // Each level is a function of two arguments of the level below: written
  // in full, level n costs 2^n writes.
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  debug_type *t = debug_make_int_type(m.get(), 4, false);
  // Each level uses the level below three times, as result and as both arguments, while the model
  // itself grows by one function type a level. Being unnamed, the types can't be written by
  // reference.
  for (int level = 0; level < 40; ++level) {
    std::vector<debug_type *> args{t, t};
    t = debug_make_function_type(m.get(), t, debug_save_array(m.get(), args), false);
  }
  debug_record_variable(m.get(), "v", t, DEBUG_VAR_GLOBAL, 0);
  log_t log;
  testing::internal::CaptureStderr();
  // Called directly because walk() expects success. The exact comparison also shows that the
  // message is printed once, not again by each level that returns.
  EXPECT_FALSE(debug_write_all_units(m.get(), &recorder, &log));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "debug_write_type: type graph too large\n");
}

}  // namespace

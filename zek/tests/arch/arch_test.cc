// The architecture object (member defaults, completion and verification,
// data slots, the dump), the generic hook defaults, the registry's
// selection rules and the OS ABI names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vof/arch.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/osabi.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/user_regs.h"
#include "zek/tests/type_test_env.h"

using zektest::UiTest;

namespace {

// Each record a test asks for through fresh() or minimal() goes into fresh_ and is deleted in
// TearDown, so a test may use one freely but must not leave it installed anywhere. The registry
// tests work on architectures from zekarch_find_by_info instead, which are not put in fresh_.
// SetUp makes sure the sparc architecture is registered first, since both kinds of test rely on
// it.
class ArchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    zektest::ensure_sparc_architecture();
  }
  void TearDown() override {
    // Deleting here rather than in the tests also frees the records of a test that stopped early
    // at an ASSERT.
    for (zekarch *a : fresh_) delete a;
    reset_architecture_choices();
    UiTest::TearDown();
  }

  // A record as an initialisation function gets it, before completion.
  zekarch *fresh() {
    // No target-dependent data is passed along (the nullptr below), which is why the dump test can
    // require that the word "tdep" appears nowhere in its output.
    zekarch_info info;
    info.vof_arch_info = &vof_sparc_arch;
    info.byte_order = ZEKARCH_BIG;
    info.osabi = ZEK_OSABI_NONE;
    // The record is stored before anything else can happen to it, so fresh_ owns it from the start
    // and the caller gets a borrowed pointer.
    fresh_.push_back(zekarch_create(&info, nullptr));
    return fresh_.back();
  }
  // The smallest record that verifies.
  zekarch *minimal() {
    // These members have no usable default: VerificationListsEveryProblem clears two of them again
    // and gets both reported. One register with an empty name is enough; tests about names set
    // their own count and namer. The lambdas capture nothing, as they must to convert to plain
    // function pointers.
    zekarch *a = fresh();
    set_zekarch_num_regs(a, 1);
    set_zekarch_register_name(a, [](zekarch *, int) -> const char * { return ""; });
    set_zekarch_skip_prologue(a, [](zekarch *, CORE_ADDR pc) { return pc; });
    set_zekarch_inner_than(a, address_less_than);
    set_zekarch_breakpoint_kind_from_pc(a, [](zekarch *, CORE_ADDR *) { return 4; });
    return a;
  }
  // The condition is matched as text against the assertion message, so it has to be spelled
  // exactly as in the asserting source, blanks and NULL included.
  bool asserts(const std::function<void()> &call, const std::string &condition) {
    return internal_error_of(call).find("Assertion `" + condition + "' failed.") !=
           std::string::npos;
  }

  // Owning pointers, released in TearDown.
  std::vector<zekarch *> fresh_;
};

// Read without verification, so these are the values that creation itself puts in. Hooks without a
// default answer through their _p predicate; those with one can be called at once, mostly handing
// their argument back: register 17 stays 17 and address 0x1235 keeps its low bit. The trampoline
// hook differs and answers 0, not the 0x40 it was given.
TEST_F(ArchTest, FreshMembersHoldTheirDefaults) {
  zekarch *a = fresh();
  EXPECT_EQ(zekarch_int_bit(a), 32);
  EXPECT_EQ(zekarch_long_long_bit(a), 64);
  EXPECT_EQ(zekarch_long_double_bit(a), 64);
  EXPECT_EQ(zekarch_sp_regnum(a), -1);
  EXPECT_EQ(zekarch_call_dummy_location(a), 4);
  EXPECT_FALSE(zekarch_read_pc_p(a));
  EXPECT_FALSE(zekarch_displaced_step_copy_insn_p(a));
  EXPECT_FALSE(zekarch_process_record_p(a));
  EXPECT_EQ(zekarch_stab_reg_to_regnum(a, 17), 17);
  EXPECT_EQ(zekarch_dwarf2_reg_to_regnum(a, 3), 3);
  EXPECT_EQ(zekarch_addr_bits_remove(a, 0x1235), 0x1235u);
  EXPECT_EQ(zekarch_convert_from_func_ptr_addr(a, 0x40, nullptr), 0x40u);
  EXPECT_EQ(zekarch_skip_trampoline_code(a, nullptr, 0x40), 0u);
  EXPECT_STREQ(zekarch_auto_wide_charset(a), "UTF-32");
  EXPECT_EQ(zekarch_addressable_memory_unit_size(a), 1);
  EXPECT_EQ(zekarch_insn_is_call(a, 0), 0);
  EXPECT_EQ(zekarch_get_pc_address_flags(a, nullptr, 0), "");
  EXPECT_EQ(zekarch_ocra_target_options(a), "-m32");
  EXPECT_STREQ(zekarch_tolk_triplet_regexp(a), "sparc");
}

// A member still holding its "not set" mark (0, -1 or NULL, depending on the member) must stop the
// caller instead of being returned as a value. The last row ignores its argument and passes a null
// architecture, which is refused before any member is read.
TEST_F(ArchTest, GettersRefuseInvalidMembers) {
  zekarch *a = fresh();
  static const struct {
    const char *condition;
    void (*call)(zekarch *);
  } rows[] = {
      {"zekarch->addr_bit != 0", [](zekarch *x) { zekarch_addr_bit(x); }},
      {"zekarch->num_regs != -1", [](zekarch *x) { zekarch_num_regs(x); }},
      {"zekarch->sw_breakpoint_from_kind != NULL",
       [](zekarch *x) {
         int n;
         zekarch_sw_breakpoint_from_kind(x, 4, &n);
       }},
      {"zekarch->max_insn_length != 0", [](zekarch *x) { zekarch_max_insn_length(x); }},
      {"zekarch->process_record != NULL",
       [](zekarch *x) { zekarch_process_record(x, nullptr, 0); }},
      {"zekarch->gcore_vof_target != 0", [](zekarch *x) { zekarch_gcore_vof_target(x); }},
      {"zekarch != NULL", [](zekarch *) { zekarch_short_bit(nullptr); }},
  };
  for (const auto &r : rows) EXPECT_TRUE(asserts([&] { r.call(a); }, r.condition)) << r.condition;
  // Once the value differs from the mark 0, the predicate and the getter both accept it.
  set_zekarch_max_insn_length(a, 4);
  EXPECT_TRUE(zekarch_max_insn_length_p(a));
  EXPECT_EQ(zekarch_max_insn_length(a), 4u);
}

// addr_bit is 0 on a fresh record and its getter refuses it, as the test above shows; after
// verification it reads 32. The DWARF address size counts bytes, so the same width appears as 4.
// long double is 64 bits wide by default, hence the same format as double.
TEST_F(ArchTest, VerificationCompletesTheDefaults) {
  zekarch *a = minimal();
  verify_zekarch(a);
  EXPECT_EQ(zekarch_addr_bit(a), 32);
  EXPECT_EQ(zekarch_dwarf2_addr_size(a), 4);
  EXPECT_EQ(zekarch_char_signed(a), 1);
  EXPECT_EQ(zekarch_wchar_signed(a), 1);
  EXPECT_EQ(zekarch_float_format(a), floatformats_ieee_single);
  EXPECT_EQ(zekarch_double_format(a), floatformats_ieee_double);
  EXPECT_EQ(zekarch_long_double_format(a), floatformats_ieee_double);
}

TEST_F(ArchTest, VerificationListsEveryProblem) {
  zekarch *one = minimal();
  // This hook makes displaced_step_location mandatory: a minimal record without the hook verifies,
  // while with it the missing location is a fault.
  set_zekarch_displaced_step_copy_insn(
      one, [](zekarch *, CORE_ADDR, CORE_ADDR, regcache *) -> displaced_step_closure * {
        return nullptr;
      });
  // The header and the first entry are searched as one string, so the test also fails if some
  // other member is reported ahead of the expected one.
  EXPECT_NE(internal_error_of([&] {
              verify_zekarch(one);
            }).find("verify_zekarch: the following are invalid ...\n\tdisplaced_step_location"),
            std::string::npos);
  // Two faults in a single record must appear in a single message, which shows that verification
  // goes on after the first problem and raises its error at the end.
  zekarch *two = minimal();
  set_zekarch_register_name(two, nullptr);
  set_zekarch_inner_than(two, nullptr);
  EXPECT_NE(internal_error_of([&] {
              verify_zekarch(two);
            }).find("invalid ...\n\tregister_name\n\tinner_than"),
            std::string::npos);
}

// A pre-init slot can be filled while the record is still being built, because its initialiser
// gets just the obstack. A post-init slot gets the whole architecture, so it reads as null until
// initialized_p is set.
TEST_F(ArchTest, DataSlotsDuringConstruction) {
  // The keys are static so that running the test repeatedly in one process registers them once.
  static registry_data *pre =
      register_zekarch_data_pre_init([](obstack *o) -> void * { return obstack_alloc(o, 1); });
  static registry_data *post =
      register_zekarch_data_post_init([](zekarch *) -> void * { return &zekarch_debug; });
  zekarch *a = minimal();
  EXPECT_NE(zekarch_data(a, pre), nullptr);
  EXPECT_EQ(zekarch_data(a, post), nullptr);
  verify_zekarch(a);
  // Set by hand, since this record did not come from a registry lookup; from here on a post-init
  // slot is filled when it is first asked for.
  a->initialized_p = 1;
  EXPECT_EQ(zekarch_data(a, post), &zekarch_debug);
  // Declared before it is assigned because the initialiser names it; being static, it needs no
  // capture. The initialiser asks for its own slot while that slot is still being filled, which
  // must end in an assertion and not in endless recursion.
  static registry_data *recursive = nullptr;
  recursive = register_zekarch_data_post_init(
      [](zekarch *x) -> void * { return zekarch_data(x, recursive); });
  EXPECT_TRUE(asserts([&] { zekarch_data(a, recursive); }, "data->init_p"));
  // An initialiser that registers keys of its own (the type tables do).
  static registry_data *growing = register_zekarch_data_post_init([](zekarch *) -> void * {
    static registry_data *extra[64];  // keys live for the whole run
    // Registering 64 keys from inside an initialiser can enlarge the slot table while a lookup is
    // in progress, so a slot address taken before the initialiser ran could no longer be relied on
    // afterwards. Asking twice below checks that the result landed in the slot that later lookups
    // read.
    for (registry_data *&k : extra) k = register_zekarch_data_post_init();
    return &zekarch_debug;
  });
  EXPECT_EQ(zekarch_data(a, growing), &zekarch_debug);
  EXPECT_EQ(zekarch_data(a, growing), &zekarch_debug);
}

TEST_F(ArchTest, DumpStartsWithTheFileLineAndShowsPredicates) {
  zekarch *a = minimal();
  verify_zekarch(a);
  string_file out;
  zekarch_dump(a, &out);
  const std::string &text = out.string();
  // Searching backwards from position 0 can match nowhere but at the very start, so this is a
  // prefix test.
  EXPECT_EQ(text.rfind("zekarch_dump: ZEK_NM_FILE = <not-defined>\n", 0), 0u);
  EXPECT_NE(text.find("zekarch_dump: zekarch_read_pc_p() = 0\nzekarch_dump: read_pc = <0x0>\n"),
            std::string::npos);
  EXPECT_NE(text.find("zekarch_dump: stap_register_prefixes = (null)\n"), std::string::npos);
  EXPECT_NE(text.find("zekarch_dump: decr_pc_after_break = 0x0\n"), std::string::npos);
  EXPECT_NE(text.find("zekarch_dump: target_desc = 0x0\n"), std::string::npos);
  EXPECT_EQ(text.find("tdep"), std::string::npos);
  // Every member once, plus the header members and the predicates.
  size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  // A member with a predicate prints two lines, as read_pc does above: the predicate and then the
  // value. Counting the predicates and subtracting them leaves one line per member.
  size_t predicates = 0;
  for (size_t p = text.find("_p() = "); p != std::string::npos; p = text.find("_p() = ", p + 1))
    ++predicates;
  // The total is exact on purpose: a member added to the record or dropped from the dump changes
  // it, and this sum has to be changed along with it.
  EXPECT_EQ(lines - predicates, 1u + 196u + 5u);
}

// No list and an empty list render differently: "(null)" against an empty string. The separator
// stands between entries, with none after the last.
TEST_F(ArchTest, StringListRendering) {
  static const char *const empty[] = {nullptr};
  static const char *const two[] = {"a", "b", nullptr};
  EXPECT_STREQ(pstring_list(nullptr), "(null)");
  EXPECT_STREQ(pstring_list(empty), "");
  EXPECT_STREQ(pstring_list(two), "a, b");
}

// Names to numbers: the first register of a name wins, a length cuts the
// name, and a namer or register count set after a lookup is followed.
TEST_F(ArchTest, RegisterNumbersByName) {
  zekarch *a = minimal();
  set_zekarch_num_regs(a, 6);
  // Registers 0 and 3 share a name, 1 has an empty one and 4 has none at all, so the search must
  // get past a null name to reach g10 at 5.
  set_zekarch_register_name(a, [](zekarch *, int n) -> const char * {
    static const char *const names[] = {"r0", "", "g1", "r0", nullptr, "g10"};
    return names[n];
  });
  struct row {
    const char *name;
    int length;
    int regnum;
  };
  // Length -1 means the whole string. "g10" cut to 2 becomes "g1" and finds 2, while "g" is no
  // match, as a prefix is not enough. "g1\0" with length 3 fails because the zero byte counts as a
  // third character. The empty name finds register 1, and case matters.
  const row rows[] = {
      {"r0", -1, 0},    {"g1", -1, 2}, {"g10", -1, 5},  {"g10", 2, 2}, {"g", -1, -1},
      {"g100", -1, -1}, {"", -1, 1},   {"g1\0", 3, -1}, {"r0x", 2, 0}, {"G1", -1, -1},
  };
  for (const row &r : rows)
    EXPECT_EQ(register_number_by_name(a, r.name, r.length), r.regnum) << r.name << " " << r.length;

  // The earlier lookups may have left remembered names behind; "r0" must now be unknown. The table
  // has seven names but the count is still 6, so x6 stays out of reach until the count is raised
  // below.
  set_zekarch_register_name(a, [](zekarch *, int n) -> const char * {
    static const char *const names[] = {"x0", "x1", "x2", "x3", "x4", "x5", "x6"};
    return names[n];
  });
  EXPECT_EQ(register_number_by_name(a, "x3", -1), 3);
  EXPECT_EQ(register_number_by_name(a, "r0", -1), -1);
  EXPECT_EQ(register_number_by_name(a, "x6", -1), -1);
  set_zekarch_num_regs(a, 7);
  EXPECT_EQ(register_number_by_name(a, "x6", -1), 6);
}

TEST_F(ArchTest, GenericDefaults) {
  zekarch *a = minimal();
  // A register whose name is empty gives -2; as soon as it has a name its own number comes back.
  EXPECT_EQ(legacy_register_sim_regno(a, 0), -2);
  set_zekarch_register_name(a, [](zekarch *, int) -> const char * { return "r0"; });
  EXPECT_EQ(legacy_register_sim_regno(a, 0), 0);
  set_zekarch_long_double_bit(a, 64);
  // The float formats are filled in by verification, so it has to precede the format lookups. The
  // type name "x" plays no part in the match: 64 bits finds the double format, and 80 fits none
  // and gives null.
  verify_zekarch(a);
  EXPECT_EQ(floatformat_for_type_default(a, "x", 64), floatformats_ieee_double);
  EXPECT_EQ(floatformat_for_type_default(a, "x", 80), nullptr);
  set_zekarch_ptr_bit(a, 64);
  EXPECT_EQ(ocra_target_options_default(a), "-m64 -mcmodel=large");
  // An error while skipping a prologue must not reach the caller; the address passed in, 0x10, is
  // returned instead.
  set_zekarch_skip_prologue(a, [](zekarch *, CORE_ADDR) -> CORE_ADDR {
    raise_error("Cannot access memory at address 0x10");
  });
  EXPECT_EQ(skip_prologue_no_throw(a, 0x10), 0x10u);
  EXPECT_EQ(address_less_than(1, 2), 1);
  EXPECT_EQ(address_greater_than(1, 2), 0);
}

// An architecture that runs no writes ahead of the hardware leaves what
// the target gave as it is; the hardware view nests on the target's.
TEST_F(ArchTest, NothingPendingUnlessTheArchitectureSays) {
  zekarch *a = minimal();
  verify_zekarch(a);
  zek_byte bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(zekarch_register_in_window(a, nullptr, 24), 24);
  EXPECT_TRUE(zekarch_slot_register_bytes(a, nullptr, 24, 0, bytes, 4));
  zekarch_slot_memory_overlay(a, nullptr, 0, 0x1000, bytes, 4);
  EXPECT_EQ(std::memcmp(bytes, "\1\2\3\4", 4), 0);
  EXPECT_FALSE(zekarch_note_executable_p(a));

  // Static because the hook is a plain function pointer and its lambda cannot capture. The hook
  // gets a step of 1 on entry and -1 on exit, so the sum is the nesting depth and must be back at
  // 0 in the end.
  static int depth = 0;
  set_zekarch_hardware_view(a, [](zekarch *, int step) { depth += step; });
  // set_target_zekarch asserts this flag, as SetTargetArchitectureNotifies shows.
  a->initialized_p = 1;
  zekarch *before = target_zekarch();
  set_target_zekarch(a);
  {
    hardware_view_scope outer;
    EXPECT_EQ(depth, 1);
    {
      hardware_view_scope inner;
      EXPECT_EQ(depth, 2);
    }
    EXPECT_EQ(depth, 1);
  }
  EXPECT_EQ(depth, 0);
  // The record is deleted in TearDown, so the previous target must be back in place before the
  // test ends or the target would point at freed memory.
  set_target_zekarch(before);
}

// ---------------------------------------------------------------------------
// The registry.

TEST_F(ArchTest, LookupsReuseArchitectures) {
  zekarch_info info;
  info.byte_order = ZEKARCH_BIG;
  zekarch *big = zekarch_find_by_info(info);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(zekarch_printable_name(big), std::string("sparc"));
  EXPECT_EQ(zekarch_osabi(big), ZEK_OSABI_NONE);
  // The same info is used again with its byte order kept, so the machine variant alone makes the
  // registry return another architecture.
  info.vof_arch_info = vof_scan_arch("sparc:v8plus");
  zekarch *plus = zekarch_find_by_info(info);
  EXPECT_NE(plus, big);
  // A new info, because the first one now names v8plus. It repeats the first request, and the very
  // same object must come back, not an equal copy.
  zekarch_info again;
  again.byte_order = ZEKARCH_BIG;
  EXPECT_EQ(zekarch_find_by_info(again), big);
  // The little-endian lookup becomes the fallback for a lookup with
  // nothing to go by.
  zekarch_info little;
  little.byte_order = ZEKARCH_LITTLE;
  zekarch *le = zekarch_find_by_info(little);
  EXPECT_EQ(zekarch_byte_order(le), ZEKARCH_LITTLE);
  EXPECT_EQ(zekarch_byte_order(zekarch_find_by_info(zekarch_info())), ZEKARCH_LITTLE);
}

TEST_F(ArchTest, ChoicesSteerLookups) {
  EXPECT_EQ(user_byte_order(), ZEKARCH_UNKNOWN);
  EXPECT_EQ(user_architecture_name(), nullptr);
  // The array ends with a null pointer and belongs to the caller, who frees the array but not the
  // strings in it.
  const char **names = zekarch_architecture_names();
  int n = 0;
  while (names[n] != nullptr) ++n;
  EXPECT_EQ(n, 22);
  EXPECT_STREQ(names[0], "sparc");
  EXPECT_STREQ(names[3], "sparc:v8plus");
  EXPECT_STREQ(names[21], "sparc:v9m8");
  std::free(names);
}

// Both faults are internal errors: 99 is no architecture number, and 5 is sparc, which SetUp has
// already had registered.
TEST_F(ArchTest, RegistrationFaults) {
  EXPECT_NE(internal_error_of([] {
              register_zekarch_init_no_dump(99, sparc32_zekarch_init);
            }).find("zekarch: Attempt to register unknown architecture (99)"),
            std::string::npos);
  EXPECT_NE(internal_error_of([] {
              register_zekarch_init_no_dump(5, sparc32_zekarch_init);
            }).find("zekarch: Duplicate registration of architecture (sparc)"),
            std::string::npos);
}

TEST_F(ArchTest, SetTargetArchitectureNotifies) {
  zekarch_info info;
  info.byte_order = ZEKARCH_BIG;
  zekarch *a = zekarch_find_by_info(info);
  zekarch *seen = nullptr;
  zek::observers::token t;
  // The observer writes to a local variable, so it must be detached through its token before the
  // test returns.
  zek::observers::events.architecture_changed.add_observer([&](zekarch *x) { seen = x; }, &t);
  set_target_zekarch(a);
  zek::observers::events.architecture_changed.remove_observer(t);
  EXPECT_EQ(seen, a);
  EXPECT_EQ(target_zekarch(), a);
  // A fresh record was never marked initialised and is refused as a target.
  EXPECT_TRUE(asserts([&] { set_target_zekarch(fresh()); }, "new_zekarch->initialized_p"));
}

// ---------------------------------------------------------------------------
// OS ABI names.

TEST(OsabiNames, ByNumberAndByName) {
  EXPECT_STREQ(zek_osabi_name(0), "unknown");
  EXPECT_STREQ(zek_osabi_name(5), "GNU/Linux");
  EXPECT_STREQ(zek_osabi_name(21), "PikeOS");
  EXPECT_STREQ(zek_osabi_name(22), "<invalid>");
  EXPECT_STREQ(zek_osabi_name(-1), "<invalid>");
  EXPECT_EQ(osabi_from_name("<invalid>"), ZEK_OSABI_UNKNOWN);
  EXPECT_EQ(osabi_from_name("Linux"), ZEK_OSABI_UNKNOWN);
  EXPECT_EQ(osabi_from_name("FreeBSD"), ZEK_OSABI_FREEBSD);
  EXPECT_STREQ(osabi_triplet_regexp(5), "linux(-gnu[^-]*)?");
  EXPECT_EQ(osabi_triplet_regexp(6), nullptr);
  EXPECT_EQ(osabi_triplet_regexp(40), nullptr);
}

}  // namespace

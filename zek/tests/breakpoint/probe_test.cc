// Static probes: SystemTap note descriptors and DOF blobs built byte by
// byte (sound and hostile), the SystemTap argument parser on SPARC-style
// operands, and probe locations decoded against the probes fixture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/breakpoint/dtrace_probe.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location.h"
#include "zek/breakpoint/probe.h"
#include "zek/breakpoint/stap_probe.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/zekthread.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/dwarf_test_env.h"
#include "zek/tests/memory_fake.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/tests/probe_kinds_env.h"
#include "zek/value/value_scalar.h"

namespace {

class ProbeTest : public dwarftest::DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    zektest::ensure_probe_kinds();
    select_language(language_c);
    uiout_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = uiout_.get();
  }

  // The probes fixture, loaded as the program's objfile.
  objfile *load_probes_fixture() {
    std::string prog = dwarftest::build_fixture(dir_, ZEK_PROBES_DIR "/probes.s");
    objfile *of = add_symbol_file_by_name(prog.c_str(), ADD_NO_READ, nullptr, 0);
    EXPECT_NE(of->arch, nullptr);
    return of;
  }

  // The plain form: no module path to hide.
  using zektest::UiTest::error_of;

  std::unique_ptr<cli_ui_out> uiout_;
};

// Big-endian descriptor bytes: three 4-byte addresses, then text.
struct note {
  std::vector<uint8_t> bytes;
  note &addr(uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(uint8_t(v >> s));
    return *this;
  }
  note &text(const char *t, bool nul = true) {
    bytes.insert(bytes.end(), t, t + std::strlen(t));
    if (nul) bytes.push_back(0);
    return *this;
  }
};

note sound_note(const char *provider, const char *name, const char *args) {
  return note().addr(0x1010).addr(0x2000).addr(0).text(provider).text(name).text(args);
}

struct hostile_note_case {
  const char *name;
  note bytes;
  const char *complaint;
};

class StapNoteTest : public ProbeTest, public ::testing::WithParamInterface<hostile_note_case> {};

// Each damaged descriptor gives its complaint and no probe; the sound one
// beside it still gives its probe.
TEST_P(StapNoteTest, DamagedDescriptorIsSkipped) {
  const hostile_note_case &c = GetParam();
  note sound = sound_note("tolk", "ok", "");
  std::vector<std::span<const uint8_t>> notes = {c.bytes.bytes, sound.bytes};
  probe_vector probes;
  stap_probes_from_notes(&probes, notes, 4, true, 0x2000, nullptr, "prog");
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0]->name, "ok");
  EXPECT_EQ(err_.string(), std::string("During symbol reading: ") + c.complaint + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Notes, StapNoteTest,
    ::testing::Values(
        hostile_note_case{"empty", note(), "corrupt probe name when reading `prog'"},
        hostile_note_case{"short_addresses", note().addr(1).addr(2),
                          "corrupt probe name when reading `prog'"},
        hostile_note_case{"provider_unterminated",
                          note().addr(1).addr(2).addr(0).text("abc", false),
                          "corrupt probe name when reading `prog'"},
        hostile_note_case{"name_unterminated",
                          note().addr(1).addr(2).addr(0).text("p").text("nam", false),
                          "corrupt probe argument when reading `prog'"},
        hostile_note_case{"no_argument_text", note().addr(1).addr(2).addr(0).text("p").text("n"),
                          "corrupt probe argument when reading `prog'"},
        hostile_note_case{
            "byte_after_arguments",
            note().addr(1).addr(2).addr(0).text("p").text("n").text("").text("x", false),
            "corrupt probe argument when reading `prog'"}),
    [](const auto &case_info) { return std::string(case_info.param.name); });

TEST_F(ProbeTest, NoteAddressesMoveByTheBaseSlide) {
  // The file's base section sits 0x100 above where the note's reference
  // says it was; the semaphore moves with the probe.
  note n = note().addr(0x1010).addr(0x2000).addr(0x3000).text("p").text("n").text("-4@%o0");
  note unmoved = note().addr(0x1020).addr(0x2100).addr(0).text("p").text("m").text("");
  probe_vector probes;
  stap_probes_from_notes(&probes, {n.bytes, unmoved.bytes}, 4, true, 0x2100, nullptr, "prog");
  ASSERT_EQ(probes.size(), 2u);
  auto *moved = static_cast<stap_probe *>(probes[0].get());
  EXPECT_EQ(moved->address, 0x1110u);
  EXPECT_EQ(moved->semaphore_address(), 0x3100u);
  EXPECT_EQ(moved->m_args_text, "-4@%o0");
  auto *same = static_cast<stap_probe *>(probes[1].get());
  EXPECT_EQ(same->address, 0x1020u);
  EXPECT_EQ(same->semaphore_address(), 0u);
  EXPECT_EQ(err_.string(), "");
}

TEST_F(ProbeTest, NotesWithoutAnyProbeComplainOnce) {
  note bad = note().addr(1);
  probe_vector probes;
  stap_probes_from_notes(&probes, {bad.bytes}, 4, true, 0, nullptr, "prog");
  EXPECT_TRUE(probes.empty());
  EXPECT_EQ(err_.string(),
            "During symbol reading: corrupt probe name when reading `prog'\n"
            "During symbol reading: could not parse SystemTap probe(s) from inferior\n");
}

TEST_F(ProbeTest, ComplaintsAreSilentWhileDisabled) {
  stop_whining() = 0;
  note bad = note().addr(1);
  probe_vector probes;
  stap_probes_from_notes(&probes, {bad.bytes}, 4, true, 0, nullptr, "prog");
  EXPECT_EQ(err_.string(), "");
}

// The SPARC architecture of the fixture taught SPARC operand syntax for
// the parser: "%" before registers, "[" "]" around memory operands.
class StapParseTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    of_ = load_probes_fixture();
    arch_ = of_->arch;
    set_zekarch_stap_register_prefixes(arch_, register_prefixes);
    set_zekarch_stap_register_indirection_prefixes(arch_, indirection_prefixes);
    set_zekarch_stap_register_indirection_suffixes(arch_, indirection_suffixes);
    set_zekarch_stap_is_single_operand(
        arch_, [](zekarch *, const char *s) -> int { return *s == '%' || *s == '['; });
  }
  void TearDown() override {
    set_zekarch_stap_register_prefixes(arch_, nullptr);
    set_zekarch_stap_register_indirection_prefixes(arch_, nullptr);
    set_zekarch_stap_register_indirection_suffixes(arch_, nullptr);
    set_zekarch_stap_is_single_operand(arch_, nullptr);
    ProbeTest::TearDown();
  }

  std::unique_ptr<stap_probe> probe_with(const char *args) {
    text_ = args;
    return std::make_unique<stap_probe>("p", "prov", 0x1000, arch_, 0, text_);
  }

  // The opcodes of the expression in prefix order, blank-separated.
  static std::string opcodes(expression *exp) {
    std::string out;
    for (int pos = 0; pos < exp->nelts;) {
      if (!out.empty()) out += ' ';
      out += op_name_standard(exp->elts[pos].opcode);
      int oplen = 0, args = 0;
      operator_length_at_start(exp, pos, &oplen, &args);
      pos += oplen;
    }
    return out;
  }

  static constexpr const char *register_prefixes[] = {"%", nullptr};
  static constexpr const char *indirection_prefixes[] = {"[", nullptr};
  static constexpr const char *indirection_suffixes[] = {"]", nullptr};
  objfile *of_ = nullptr;
  zekarch *arch_ = nullptr;
  std::string text_;
};

struct operand_case {
  const char *name;
  const char *text;
  std::vector<std::string> shapes;  // one per argument
  std::vector<stap_arg_bitness> bitness;
};

class StapOperandTest : public StapParseTest, public ::testing::WithParamInterface<operand_case> {};

TEST_P(StapOperandTest, ArgumentsBecomeCastExpressions) {
  const operand_case &c = GetParam();
  std::unique_ptr<stap_probe> p = probe_with(c.text);
  EXPECT_EQ(p->get_argument_count(arch_), c.shapes.size());
  ASSERT_EQ(p->arguments().size(), c.shapes.size());
  for (size_t i = 0; i < c.shapes.size(); ++i) {
    EXPECT_EQ(opcodes(p->arguments()[i].arg_expr.get()), c.shapes[i]) << i;
    EXPECT_EQ(p->arguments()[i].arg_bitness, c.bitness[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operands, StapOperandTest,
    ::testing::Values(
        operand_case{"register", "-4@%o0", {"UNOP_CAST OP_REGISTER"}, {BITNESS_S32}},
        operand_case{
            "memory", "8@[%fp]", {"UNOP_CAST UNOP_IND UNOP_CAST OP_REGISTER"}, {BITNESS_U64}},
        operand_case{"memory_displaced",
                     "-2@-8[%fp]",
                     {"UNOP_CAST UNOP_IND UNOP_CAST BINOP_ADD UNOP_NEG OP_LONG OP_REGISTER"},
                     {BITNESS_S16}},
        operand_case{
            "two_arguments",
            "-4@%o0 8@4[%i1]",
            {"UNOP_CAST OP_REGISTER", "UNOP_CAST UNOP_IND UNOP_CAST BINOP_ADD OP_LONG OP_REGISTER"},
            {BITNESS_S32, BITNESS_U64}},
        operand_case{
            "negated_register", "1@-%o0", {"UNOP_CAST UNOP_NEG OP_REGISTER"}, {BITNESS_U8}},
        operand_case{
            "complement", "~%g1", {"UNOP_CAST UNOP_COMPLEMENT OP_REGISTER"}, {BITNESS_UNSPECIFIED}},
        operand_case{
            "sum", "%o0+4", {"UNOP_CAST BINOP_ADD OP_REGISTER OP_LONG"}, {BITNESS_UNSPECIFIED}},
        operand_case{"parenthesised",
                     "-4@( 1 + %o0)*2",
                     {"UNOP_CAST BINOP_MUL BINOP_ADD OP_LONG OP_REGISTER OP_LONG"},
                     {BITNESS_S32}},
        operand_case{"user_register_name", "%sp", {"UNOP_CAST OP_REGISTER"}, {BITNESS_UNSPECIFIED}},
        operand_case{"empty_text", "", {}, {}}, operand_case{"colon_text", ":anything", {}, {}}),
    [](const auto &case_info) { return std::string(case_info.param.name); });

TEST_F(StapParseTest, SizePrefixGivesTheArgumentType) {
  const builtin_types *bt = arch_builtin_types(arch_);
  struct {
    const char *text;
    type *want;
  } cases[] = {{"1@1", bt->bt_uint8},  {"-1@1", bt->bt_int8},  {"2@1", bt->bt_uint16},
               {"-2@1", bt->bt_int16}, {"4@1", bt->bt_uint32}, {"-4@1", bt->bt_int32},
               {"8@1", bt->bt_uint64}, {"-8@1", bt->bt_int64}, {"1", bt->bt_uint32}};
  for (const auto &c : cases) {
    std::unique_ptr<stap_probe> p = probe_with(c.text);
    ASSERT_EQ(p->get_argument_count(arch_), 1u) << c.text;
    EXPECT_EQ(p->arguments()[0].arg_type, c.want) << c.text;
  }
}

// Operators of one level group from the left, and tighter ones bind first.
TEST_F(StapParseTest, ConstantsEvaluateWithUsualPrecedence) {
  struct {
    const char *text;
    LONGEST want;
  } cases[] = {{"-4@8-2-1", 5},  {"-4@2*3+1", 7}, {"-4@1+2*3", 7}, {"-4@16/4/2", 2},
               {"-4@1<<2|1", 5}, {"-4@-5+2", -3}, {"-4@7%4*2", 6}, {"-4@2>1&&1", 1},
               {"-4@1==1", 1},   {"-4@1<>1", 0},  {"-4@~0", -1},   {"-4@+5", 5}};
  for (const auto &c : cases) {
    std::unique_ptr<stap_probe> p = probe_with(c.text);
    EXPECT_EQ(error_of([&] { p->get_argument_count(arch_); }), "") << c.text;
    ASSERT_EQ(p->arguments().size(), 1u) << c.text;
    const stap_probe_arg &a = p->arguments()[0];
    int pos = 0;
    value *v = evaluate_subexpression(a.arg_type, a.arg_expr.get(), &pos, NOSIDE_NORMAL);
    EXPECT_EQ(value_to_longest(v), c.want) << c.text;
  }
}

TEST_F(StapParseTest, ParseErrorsKeepTheArgumentsBefore) {
  struct {
    const char *text;
    const char *error;
    size_t kept;
  } cases[] = {
      {"-4@%nosuch", "Invalid register name `nosuch' on expression `%nosuch'.", 0},
      {"-4@%o0 4@%nosuch", "Invalid register name `nosuch' on expression `%nosuch'.", 1},
      {"[%o0", "Missing indirection suffix on expression `[%o0'.", 0},
      {"(1+2", "Missign close-paren on expression `(1+2'.", 0},
      {"8(%o0)", "Invalid operator `(' on expression `8(%o0)'.", 0},
      {"~8[%o0]", "Invalid operator `~' for register displacement on expression `~8[%o0]'.", 0},
      {"@", "Cannot parse expression `@'.", 0},
      {"4@8%", "Cannot parse expression `8%'.", 0},
      {"-4@%", "Invalid register name `' on expression `%'.", 0},
      // "!" has no left operand to take.
      {"-4@1!2", "Invalid operator `!' on expression `1!2'.", 0},
  };
  for (const auto &c : cases) {
    std::unique_ptr<stap_probe> p = probe_with(c.text);
    EXPECT_EQ(error_of([&] { p->get_argument_count(arch_); }), c.error) << c.text;
    EXPECT_EQ(p->arguments().size(), c.kept) << c.text;
    // A later request does not parse again.
    EXPECT_EQ(p->get_argument_count(arch_), c.kept) << c.text;
  }
}

TEST_F(StapParseTest, UnknownBitnessEndsTheParseWithAWarning) {
  std::unique_ptr<stap_probe> p = probe_with("-4@%o0 3@%o1 4@%o2");
  EXPECT_EQ(p->get_argument_count(arch_), 1u);
  EXPECT_NE(err_.string().find("warning: unrecognized bitness `3' for probe `p'\n"),
            std::string::npos);
  err_.clear();
  std::unique_ptr<stap_probe> q = probe_with("-3@%o0");
  EXPECT_EQ(q->get_argument_count(arch_), 0u);
  EXPECT_NE(err_.string().find("warning: unrecognized bitness `-3' for probe `p'\n"),
            std::string::npos);
}

TEST_F(ProbeTest, SparcCannotParseArgumentsAndWarnsAtMostOnce) {
  objfile *of = load_probes_fixture();
  const probe_vector &probes = read_objfile_probes(of);
  ASSERT_EQ(probes.size(), 3u);
  for (const std::unique_ptr<probe> &p : probes) {
    EXPECT_FALSE(p->arguments_evaluable());
    EXPECT_EQ(p->get_argument_count(of->arch), 0u);
  }
  std::string warnings = err_.string();
  const char *text = "The SystemTap SDT probe support is not fully implemented";
  size_t first = warnings.find(text);
  if (first != std::string::npos) {
    EXPECT_EQ(warnings.find(text, first + 1), std::string::npos);
  }
}

// Probe locations against the fixture: tolk:start, tolk:finish, app:tick.
TEST_F(ProbeTest, ProbeLocationsResolveToTheirSites) {
  objfile *of = load_probes_fixture();
  struct {
    const char *text;
    std::vector<std::string> names;
  } cases[] = {
      {"-probe-stap tolk:start", {"start"}},
      {"-pstap tolk:finish", {"finish"}},
      {"-p tick", {"tick"}},
      {"-probe\ttick", {"tick"}},
      {"-probe-stap prog:app:tick", {"tick"}},
      {"-probe-stap tolk:start if $x > 3", {"start"}},
  };
  for (const auto &c : cases) {
    event_location_up loc = make_probe_location(c.text);
    std::vector<symtab_and_line> sals = parse_probes(loc.get(), nullptr, nullptr);
    ASSERT_EQ(sals.size(), c.names.size()) << c.text;
    for (size_t i = 0; i < sals.size(); ++i) {
      EXPECT_EQ(sals[i].prob->name, c.names[i]) << c.text;
      EXPECT_EQ(sals[i].pc, sals[i].prob->address_in_objfile(of)) << c.text;
      EXPECT_TRUE(sals[i].pc_is_explicit);
      EXPECT_EQ(sals[i].probe_objfile, of);
      EXPECT_EQ(sals[i].pspace, of->pspace);
    }
  }
  bound_probe at = probe_at_pc(read_objfile_probes(of)[1]->address_in_objfile(of));
  ASSERT_NE(at.prob, nullptr);
  EXPECT_EQ(at.prob->name, "finish");
  EXPECT_EQ(probe_at_pc(0).prob, nullptr);
  EXPECT_EQ(probes_named_in_objfile(of, "tolk", "start").size(), 1u);
  EXPECT_TRUE(probes_named_in_objfile(of, "app", "start").empty());
}

TEST_F(ProbeTest, CanonicalFormEndsAfterTheProbeWord) {
  load_probes_fixture();
  event_location_up loc = make_probe_location("-probe-stap tolk:start thread 1");
  linespec_result canonical;
  parse_probes(loc.get(), nullptr, &canonical);
  EXPECT_TRUE(canonical.special_display);
  EXPECT_TRUE(canonical.pre_expanded);
  ASSERT_NE(canonical.location, nullptr);
  EXPECT_STREQ(get_probe_location(canonical.location.get()), "-probe-stap tolk:start");
}

TEST_F(ProbeTest, BadProbeLocationsAreErrors) {
  load_probes_fixture();
  struct {
    const char *text;
    const char *error;
    bool not_found;
  } cases[] = {
      {"-probe-stap   ", "argument to `-probe-stap   ' missing", false},
      {"-probe-stap :x", "invalid provider name", false},
      {"-probe-stap a::b", "invalid provider name", false},
      {"-probe-stap :a:b", "invalid objfile name", false},
      {"-probe-stap a:", "no probe name specified", false},
      {"-probestap foo", "'-probestap foo' is not a probe linespec", false},
      {"-probe", "'-probe' is not a probe linespec", false},
      {"-pdtrace tick", "No probe matching objfile=`<any>', provider=`<any>', name=`tick'", true},
      {"-p app:start", "No probe matching objfile=`<any>', provider=`app', name=`start'", true},
      {"-p nosuch:tolk:start", "No probe matching objfile=`nosuch', provider=`tolk', name=`start'",
       true},
  };
  for (const auto &c : cases) {
    event_location_up loc = make_probe_location(c.text);
    try {
      parse_probes(loc.get(), nullptr, nullptr);
      ADD_FAILURE() << c.text;
    } catch (const zek_exception &ex) {
      EXPECT_EQ(std::string(ex.what()), c.error) << c.text;
      EXPECT_EQ(ex.error == ERRCODE_NOT_FOUND, c.not_found) << c.text;
    }
  }
}

// A DOF blob in the byte order its encoding byte names: the header, the
// section headers 32 bytes apart, then each section's data.
struct dof_blob {
  struct section {
    uint32_t type, entsize;
    std::vector<uint8_t> data;
  };
  bool big = true;
  uint8_t encoding = 2;
  std::vector<section> sections;
  uint64_t secoff_override = 0;
  uint32_t secnum_override = 0;

  void put(std::vector<uint8_t> &v, uint64_t x, int n) const {
    for (int i = 0; i < n; ++i) {
      int shift = big ? 8 * (n - 1 - i) : 8 * i;
      v.push_back(uint8_t(x >> shift));
    }
  }
  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out = {0x7f, 'D', 'O', 'F', 1, encoding};
    out.resize(24, 0);
    put(out, 32, 4);
    put(out, secnum_override ? secnum_override : sections.size(), 4);
    put(out, secoff_override ? secoff_override : 64, 8);
    out.resize(64, 0);
    uint64_t data_at = 64 + 32 * sections.size();
    for (const section &s : sections) {
      put(out, s.type, 4);
      put(out, 1, 4);
      put(out, 0, 4);
      put(out, s.entsize, 4);
      put(out, data_at, 8);
      put(out, s.data.size(), 8);
      data_at += s.data.size();
    }
    for (const section &s : sections) out.insert(out.end(), s.data.begin(), s.data.end());
    return out;
  }
};

constexpr uint64_t dof_base = 0x40002000;

// One provider "prov" with a probe "name" at three sites and one enabler;
// its two arguments are typed "int" and "nosuch_t".
dof_blob sound_dof(bool big = true) {
  dof_blob b;
  b.big = big;
  b.encoding = big ? 2 : 1;
  const char strings[] = "\0prov\0name\0int\0nosuch_t";
  std::vector<uint8_t> strtab(strings, strings + sizeof strings);
  std::vector<uint8_t> record;
  b.put(record, dof_base, 8);
  b.put(record, 0, 4);   // function
  b.put(record, 6, 4);   // name
  b.put(record, 11, 4);  // native argument types
  b.put(record, 0, 4);
  b.put(record, 0, 4);
  b.put(record, 0, 4);  // first probe offset
  record.push_back(2);  // nargc
  record.push_back(0);
  b.put(record, 3, 2);  // noffs
  b.put(record, 0, 4);  // first is-enabled offset
  b.put(record, 1, 2);  // nenoffs
  record.resize(48, 0);
  std::vector<uint8_t> offs, enoffs, provider;
  for (uint32_t o : {0x10u, 0x20u, 0x30u}) b.put(offs, o, 4);
  b.put(enoffs, 0x40, 4);
  for (uint32_t v : {0u, 1u, 2u, 3u, 1u}) b.put(provider, v, 4);
  provider.resize(40, 0);
  b.put(provider, 4, 4);
  b.sections = {{8, 1, strtab}, {16, 48, record}, {17, 1, {}},
                {18, 4, offs},  {26, 4, enoffs},  {15, 0, provider}};
  return b;
}

struct dof_case {
  const char *name;
  void (*damage)(dof_blob &);
  size_t probes;
  bool complaint;
};

class DofTest : public ProbeTest, public ::testing::WithParamInterface<dof_case> {};

TEST_P(DofTest, DamagedBlobsGiveAComplaintAndNoCrash) {
  const dof_case &c = GetParam();
  dof_blob b = sound_dof();
  c.damage(b);
  std::vector<uint8_t> bytes = b.bytes();
  probe_vector probes;
  dtrace_process_dof(&probes, bytes, ".SUNW_dof", current_architecture());
  EXPECT_EQ(probes.size(), c.probes);
  EXPECT_EQ(err_.string(),
            c.complaint ? "During symbol reading: skipping section '.SUNW_dof' which does not "
                          "contain valid DOF data.\n"
                        : "");
}

void set_u32(std::vector<uint8_t> &v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.at(at + i) = uint8_t(x >> (24 - 8 * i));
}

INSTANTIATE_TEST_SUITE_P(
    Blobs, DofTest,
    ::testing::Values(
        dof_case{"sound", [](dof_blob &) {}, 3, false},
        dof_case{"encoding_three", [](dof_blob &b) { b.encoding = 3; }, 0, true},
        dof_case{"enabling_dof",
                 [](dof_blob &b) {
                   b.sections.push_back({3, 0, {}});
                 },
                 0, false},
        dof_case{"no_sites", [](dof_blob &b) { b.sections[1].data[35] = 0; }, 0, false},
        dof_case{"probe_entry_size_zero", [](dof_blob &b) { b.sections[1].entsize = 0; }, 0, true},
        dof_case{"short_provider", [](dof_blob &b) { b.sections[5].data.resize(40); }, 0, true},
        dof_case{"string_table_index_outside",
                 [](dof_blob &b) { set_u32(b.sections[5].data, 0, 0xffffff); }, 0, true},
        dof_case{"provider_name_outside",
                 [](dof_blob &b) { set_u32(b.sections[5].data, 16, 4096); }, 0, true},
        dof_case{"probe_name_outside",
                 [](dof_blob &b) { set_u32(b.sections[1].data, 12, 0xfffffff0); }, 0, true},
        dof_case{"offset_index_outside",
                 [](dof_blob &b) { set_u32(b.sections[1].data, 28, 0xfffffffe); }, 0, true},
        dof_case{"third_offset_missing", [](dof_blob &b) { b.sections[3].data.resize(8); }, 2,
                 true},
        dof_case{"enabler_outside",
                 [](dof_blob &b) { set_u32(b.sections[1].data, 36, 0x40000000); }, 0, true},
        dof_case{"type_string_unterminated", [](dof_blob &b) { b.sections[0].data.pop_back(); }, 0,
                 true},
        dof_case{"record_past_its_section", [](dof_blob &b) { b.sections[1].data.resize(40); }, 0,
                 false},
        dof_case{"record_cut_short",
                 [](dof_blob &b) {
                   b.sections[1].data.resize(40);
                   b.sections[1].entsize = 40;
                 },
                 0, true},
        dof_case{"headers_past_blob", [](dof_blob &b) { b.secoff_override = 1u << 20; }, 0, true},
        dof_case{"huge_header_count", [](dof_blob &b) { b.secnum_override = 0xffffffff; }, 0, true},
        dof_case{"header_offset_wraps", [](dof_blob &b) { b.secoff_override = ~uint64_t{0} - 8; },
                 0, true}),
    [](const auto &case_info) { return std::string(case_info.param.name); });

TEST_F(ProbeTest, TruncatedDofBlobsAreInvalid) {
  std::vector<uint8_t> bytes = sound_dof().bytes();
  for (size_t keep :
       {size_t{0}, size_t{4}, size_t{30}, size_t{63}, size_t{100}, bytes.size() - 1}) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + keep);
    probe_vector probes;
    err_.clear();
    dtrace_process_dof(&probes, cut, ".SUNW_dof", current_architecture());
    EXPECT_EQ(err_.string().find("which does not contain valid DOF data") != std::string::npos,
              true)
        << keep;
  }
}

TEST_F(ProbeTest, DofProbesCarryTheirSitesTypesAndEnablers) {
  for (bool big : {true, false}) {
    std::vector<uint8_t> bytes = sound_dof(big).bytes();
    probe_vector probes;
    dtrace_process_dof(&probes, bytes, ".SUNW_dof", current_architecture());
    ASSERT_EQ(probes.size(), 3u) << big;
    const builtin_types *bt = arch_builtin_types(current_architecture());
    for (size_t i = 0; i < 3; ++i) {
      auto *p = static_cast<dtrace_probe *>(probes[i].get());
      EXPECT_EQ(p->provider, "prov");
      EXPECT_EQ(p->name, "name");
      EXPECT_EQ(p->address, dof_base + 0x10 * (i + 1));
      EXPECT_EQ(p->m_enablers, std::vector<CORE_ADDR>{dof_base + 0x40});
      EXPECT_EQ(p->get_argument_count(p->arch), 2u);
      ASSERT_EQ(p->m_args.size(), 2u);
      EXPECT_EQ(p->m_args[0].type_text, "int");
      EXPECT_EQ(p->m_args[0].arg_type, bt->bt_int);
      EXPECT_EQ(p->m_args[1].type_text, "nosuch_t");
      EXPECT_EQ(p->m_args[1].arg_type, bt->bt_long);
      // No architecture tells the enablers' state.
      EXPECT_EQ(p->info_column_values(p->arch), std::vector<std::optional<std::string>>{"unknown"});
    }
  }
  EXPECT_EQ(err_.string(), "");
}

// An ELF program read by the symbol reader: two DOF sections (the second
// damaged), and SystemTap notes without the base section they need.
TEST_F(ProbeTest, ElfReaderTakesProbesFromDofSectionsAndNotes) {
  testsupport::ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = 0x40000000;
  text.data.assign(0x40, 0);
  b.add_section(text);
  testsupport::ElfSectionDesc data_section;
  data_section.name = ".data";
  data_section.flags = 3;
  data_section.addr = 0x40001000;
  data_section.data.assign(0x10, 0);
  b.add_section(data_section);
  testsupport::ElfSectionDesc dof;
  dof.name = ".SUNW_dof";
  dof.type = SHT_SUNW_dof;
  dof.flags = 2;
  dof.addralign = 8;
  dof.data = sound_dof().bytes();
  b.add_section(dof);
  dof.name = ".SUNW_dof.bad";
  dof.data.resize(20);
  b.add_section(dof);
  testsupport::ElfSectionDesc notes;
  notes.name = ".note.stapsdt";
  notes.type = 7;
  notes.data = testsupport::make_note("stapsdt", 3, sound_note("tolk", "lost", "").bytes);
  b.add_section(notes);
  std::string path = dir_.write("dof", b.build().as_string());
  objfile *of = add_symbol_file_by_name(path.c_str(), ADD_NO_READ, nullptr, 0);
  err_.clear();
  const probe_vector &probes = read_objfile_probes(of);
  ASSERT_EQ(probes.size(), 3u);
  for (const std::unique_ptr<probe> &p : probes) {
    EXPECT_EQ(p->kind_ops(), &dtrace_static_probe_ops);
    EXPECT_EQ(p->provider, "prov");
  }
  EXPECT_EQ(err_.string(),
            "During symbol reading: could not obtain base address for SystemTap section on "
            "objfile `" +
                path +
                "'.\n"
                "During symbol reading: skipping section '.SUNW_dof.bad' which does not contain "
                "valid DOF data.\n");
  // Read once and kept.
  EXPECT_EQ(&read_objfile_probes(of), &probes);
}

// A breakpoint inserted on the probe counts its semaphore up, its removal
// down, as a 2-byte big-endian counter at the relocated address.
TEST_F(ProbeTest, SemaphoresCountThroughTargetMemory) {
  objfile *of = load_probes_fixture();
  auto *start = static_cast<stap_probe *>(read_objfile_probes(of)[2].get());
  ASSERT_EQ(start->name, "start");
  CORE_ADDR where = start->semaphore_address() + probe_data_offset(of);
  zektest::memory_fake mem;
  mem.put(where, {0x00, 0xff});
  {
    scoped_top_target top(&mem);
    start->semaphore_up(of, of->arch);
    EXPECT_EQ(mem.bytes[where], 0x01);
    EXPECT_EQ(mem.bytes[where + 1], 0x00);
    start->semaphore_down(of, of->arch);
    start->semaphore_down(of, of->arch);
    EXPECT_EQ(mem.bytes[where], 0x00);
    EXPECT_EQ(mem.bytes[where + 1], 0xfe);
    // Without a semaphore nothing is read or written.
    auto *tick = static_cast<stap_probe *>(read_objfile_probes(of)[0].get());
    ASSERT_EQ(tick->semaphore_address(), 0u);
    tick->semaphore_up(of, of->arch);
    EXPECT_EQ(mem.bytes.size(), 2u);
  }
  zektest::memory_fake none;
  scoped_top_target top(&none);
  err_.clear();
  start->semaphore_up(of, of->arch);
  EXPECT_NE(err_.string().find("warning: Could not read the value of a SystemTap semaphore.\n"),
            std::string::npos);
}

TEST_F(ProbeTest, DofProbeSwitchingNeedsAProcessAndEnablers) {
  dof_blob b = sound_dof();
  b.sections[1].data[41] = 0;  // no enablers
  std::vector<uint8_t> bytes = b.bytes();
  probe_vector probes;
  dtrace_process_dof(&probes, bytes, ".SUNW_dof", current_architecture());
  ASSERT_EQ(probes.size(), 3u);
  probe *p = probes[0].get();
  EXPECT_EQ(p->info_column_values(p->arch), std::vector<std::optional<std::string>>{"always"});
  EXPECT_EQ(error_of([&] { p->enable_probe(); }), "No inferior running");
  EXPECT_EQ(error_of([&] { p->disable_probe(); }), "No inferior running");
  ptid_t saved = inferior_ptid;
  inferior_ptid = ptid_t{42, 42, 0};
  EXPECT_EQ(error_of([&] { p->enable_probe(); }), "");
  EXPECT_EQ(error_of([&] { p->disable_probe(); }),
            "Probe prov:name cannot be disabled: no enablers.");
  EXPECT_NE(error_of([&] { p->argument_value(0, nullptr); }), "");
  inferior_ptid = saved;
}

TEST_F(ProbeTest, MixedKindsShowNotApplicableColumns) {
  objfile *of = load_probes_fixture();
  std::vector<uint8_t> bytes = sound_dof().bytes();
  // The DTrace probes join the fixture's SystemTap ones.
  auto &probes = const_cast<probe_vector &>(read_objfile_probes(of));
  dtrace_process_dof(&probes, bytes, ".SUNW_dof", of->arch);
  out_.clear();
  show_probes_table("^[pt]", &any_static_probe_ops);
  std::string name = objfile_name(of);
  std::string pad(name.size() - 6, ' ');
  EXPECT_EQ(out_.string(), "Type   Provider Name   Where      Semaphore  Enabled Object" + pad +
                               " \n"
                               "dtrace prov     name   0x40002010 n/a        unknown " +
                               name +
                               " \n"
                               "dtrace prov     name   0x40002020 n/a        unknown " +
                               name +
                               " \n"
                               "dtrace prov     name   0x40002030 n/a        unknown " +
                               name +
                               " \n"
                               "stap   tolk     finish 0x400011d4            n/a     " +
                               name +
                               " \n"
                               "stap   tolk     start  0x400011d0 0x40001254 n/a     " +
                               name + " \n");
}

}  // namespace

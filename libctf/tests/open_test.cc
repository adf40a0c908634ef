// Opening containers: the version, byte-order and compression matrix, the
// symbol table and data model, refused and hostile buffers (including every
// truncation of every fixture), errors and the debug channel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "libctf/tests/ctf_test_support.h"
#include "tests/support/param_name.h"

using namespace ctftest;

namespace {

struct open_case {
  const char *name;
  const char *fixture;
  bool with_symbols;
  int error;  // 0: opens
};

// The v1 and v2 files are refused only when symbols come with them; "v2_plain" shows that the same
// file opens alone. Two of the damaged files are expected to open, because their bad references
// are found only when a query follows them. The row names become test names, so they keep to
// letters, digits and underscores.
const open_case open_cases[] = {
    {"short3", "bad-short3.ctf", false, ECTF_NOCTFBUF},
    {"version5", "bad-v5.ctf", false, ECTF_CTFVERS},
    {"foreign_v3", "bad-foreign_v3.ctf", false, ECTF_CTFVERS},
    {"v2_with_symbols", "v2-le-raw.ctf", true, ECTF_NOTSUP},
    {"v1_with_symbols", "v1-le-raw.ctf", true, ECTF_NOTSUP},
    {"misaligned_label", "bad-misaligned_label.ctf", false, ECTF_CORRUPT},
    {"type_past_size", "bad-type_past_size.ctf", false, ECTF_CORRUPT},
    {"wrapping_strlen", "bad-wrapping_strlen.ctf", false, ECTF_CORRUPT},
    {"short_data", "bad-short_data.ctf", false, ECTF_CORRUPT},
    {"inflate_mismatch", "bad-inflate_mismatch.ctf", false, ECTF_CORRUPT},
    {"inflate_ratio", "bad-inflate_ratio.ctf", false, ECTF_CORRUPT},
    {"bad_kind", "bad-bad_kind.ctf", false, ECTF_CORRUPT},
    {"members_past_end", "bad-members_past_end.ctf", false, ECTF_CORRUPT},
    {"args_past_end", "bad-args_past_end.ctf", false, ECTF_CORRUPT},
    {"enums_past_end", "bad-enums_past_end.ctf", false, ECTF_CORRUPT},
    {"string_ref_outside", "bad-string_ref_outside.ctf", false, 0},
    {"dangling_refs", "bad-dangling_refs.ctf", false, 0},
    {"v2_plain", "v2-le-raw.ctf", false, 0},
    {"v3_symbols", "v3-sym.ctf", true, 0},
    {"v4_symbols", "v4-sym.ctf", true, 0},
};

class OpenTable : public ::testing::TestWithParam<open_case> {};

TEST_P(OpenTable, OpensOrRefuses) {
  const open_case &c = GetParam();
  std::vector<uint8_t> bytes = fixture(c.fixture);
  std::vector<uint8_t> syms = fixture("symtab16.bin"), strs = fixture("strtab.bin");
  // 16 is the size of a 32-bit ELF symbol entry. Both sections are built for each row but passed
  // only when the row asks for symbols.
  ctf_section_ref sym{".symtab", syms.data(), syms.size(), 16};
  ctf_section_ref str{".strtab", strs.data(), strs.size(), 1};
  int err;
  ctf_ptr fp =
      open_bytes(bytes, &err, c.with_symbols ? &sym : nullptr, c.with_symbols ? &str : nullptr);
  // open_bytes sets err to 0 beforehand, so a successful open must leave it there. The second
  // check ties the two results together: a container exactly when there is no error.
  EXPECT_EQ(err, c.error);
  EXPECT_EQ(fp != nullptr, c.error == 0);
}

INSTANTIATE_TEST_SUITE_P(Ctf, OpenTable, ::testing::ValuesIn(open_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// Every encoding of the same types answers the same.
const char *const same_types[] = {"v1-le-raw.ctf", "v1-le-z.ctf",   "v2-le-raw.ctf",
                                  "v2-le-z.ctf",   "v3-le-raw.ctf", "v3-le-z.ctf",
                                  "v4-le-z.ctf",   "v4-be-raw.ctf", "v4-be-z.ctf"};

class SameAnswers : public ::testing::TestWithParam<const char *> {};

TEST_P(SameAnswers, AsVersion4Native) {
  int err;
  std::vector<uint8_t> ref_bytes = fixture("v4-le-raw.ctf"), bytes = fixture(GetParam());
  ctf_ptr ref = open_bytes(ref_bytes, &err);
  ASSERT_TRUE(ref) << err;
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp) << err;
  std::string want = describe(ref.get());
  // Two empty descriptions would also be equal, so the reference must first be seen to contain a
  // known type.
  EXPECT_NE(want.find("struct foo size=8"), std::string::npos) << want;
  EXPECT_EQ(describe(fp.get()), want);
}

INSTANTIATE_TEST_SUITE_P(Ctf, SameAnswers, ::testing::ValuesIn(same_types),
                         [](const auto &p) { return testsupport::param_name(p.param); });

TEST(CtfOpen, VersionOneUpgrade) {
  int err;
  std::vector<uint8_t> bytes = fixture("v1-le-raw.ctf");
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp) << err;
  // A version 1 container is converted while it is opened and reports version 2 from then on.
  EXPECT_EQ(ctf_version_of(fp.get()), 2);
  // In these older formats a type id has 16 bits, the top one marking a child's type, which leaves
  // ids up to 0x7fff for a parent.
  EXPECT_EQ(ctf_parent_max_of(fp.get()), 0x7fffu);
  // The function of one (variadic) argument and the 16384-byte struct.
  ctf_function_info fi;
  ASSERT_EQ(ctf_function_type_info(fp.get(), 18, &fi), 0);
  EXPECT_EQ(fi.return_type, 1);
  EXPECT_EQ(fi.argc, 1u);
  EXPECT_EQ(fi.flags, CTF_FUNCTION_VARIADIC);
  ctf_member_info_rec m;
  ASSERT_EQ(ctf_member_lookup(fp.get(), 21, "y", &m), 0);
  // 100000 does not fit a 16-bit offset field (at most 65535), so it has to be put together from
  // the two halves used for members of large structs.
  EXPECT_EQ(m.offset, 100000u);
  EXPECT_EQ(ctf_type_byte_size(fp.get(), 21), 16384);
}

TEST(CtfOpen, NativeBufferIsNotCopied) {
  int err;
  std::vector<uint8_t> bytes = fixture("v4-le-raw.ctf");
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp);
  // Renaming "foo" in the caller's bytes renames the struct.
  std::string text(bytes.begin(), bytes.end());
  // The explicit length of 4 takes the closing zero byte into the search, so "foo" matches only at
  // the end of a stored string and not inside a longer word.
  size_t at = text.find(std::string("foo\0", 4));
  ASSERT_NE(at, std::string::npos);
  // This changes the vector in place without moving its storage, so the container, if it reads
  // these bytes directly, sees the new letter.
  bytes[at] = 'g';
  char *n = ctf_type_plain_name(fp.get(), 10);
  EXPECT_STREQ(n, "goo");
  std::free(n);
}

struct model_case {
  const char *name;
  int entsize;  // 0: no symbol table
  int model;
};

TEST(CtfOpen, DataModelFromSymbolSize) {
  // The sizes of ELF symbol entries decide: 16 bytes for 32-bit files, 24 for 64-bit ones. Without
  // a symbol table the model here is LP64.
  const model_case cases[] = {
      {"none", 0, CTF_MODEL_LP64}, {"elf32", 16, CTF_MODEL_ILP32}, {"elf64", 24, CTF_MODEL_LP64}};
  std::vector<uint8_t> bytes = fixture("v4-sym.ctf"), strs = fixture("strtab.bin");
  for (const model_case &c : cases) {
    // The row without symbols also loads a table, but null pointers are passed to the open call,
    // so the contents play no part.
    std::vector<uint8_t> syms = fixture(c.entsize == 24 ? "symtab24.bin" : "symtab16.bin");
    ctf_section_ref sym{".symtab", syms.data(), syms.size(), uint64_t(c.entsize)};
    ctf_section_ref str{".strtab", strs.data(), strs.size(), 1};
    int err;
    ctf_ptr fp = open_bytes(bytes, &err, c.entsize ? &sym : nullptr, c.entsize ? &str : nullptr);
    ASSERT_TRUE(fp) << c.name << " " << err;
    EXPECT_EQ(ctf_model_of(fp.get()), c.model) << c.name;
    if (c.entsize) {
      // The two tables lay out their entries differently, yet the same symbol numbers must give
      // the same types, function data and names.
      EXPECT_EQ(ctf_find_by_symbol(fp.get(), 1), 1) << c.name;
      ctf_function_info fi;
      ASSERT_EQ(ctf_symbol_function_info(fp.get(), 3, &fi), 0) << c.name;
      EXPECT_EQ(fi.argc, 1u);
      EXPECT_EQ(fi.flags, CTF_FUNCTION_VARIADIC);
      EXPECT_STREQ(ctf_symbol_name_of(fp.get(), 2), "main");
    }
  }
}

TEST(CtfOpen, SymbolErrors) {
  std::vector<uint8_t> bytes = fixture("v4-sym.ctf"), strs = fixture("strtab.bin"),
                       syms = fixture("symtab16.bin");
  ctf_section_ref sym{".symtab", syms.data(), syms.size(), 16};
  ctf_section_ref str{".strtab", strs.data(), strs.size(), 1};
  int err;
  ctf_ptr fp = open_bytes(bytes, &err, &sym, &str);
  ASSERT_TRUE(fp);
  ctf_function_info fi;
  // The first two rows ask the wrong question: symbol 2 is a function asked for as data, and
  // symbol 1 is data asked for as a function. The next three have no type recorded, and 99 is past
  // the end of the table.
  const struct {
    unsigned long sym;
    bool function;
    int error;
  } rows[] = {
      {2, false, ECTF_NOTDATA},   {1, true, ECTF_NOTFUNC},   {4, false, ECTF_NOTYPEDAT},
      {5, false, ECTF_NOTYPEDAT}, {6, true, ECTF_NOFUNCDAT}, {99, false, EINVAL},
  };
  for (const auto &r : rows) {
    // Both calls report failure as -1; holding either result in a long lets one check serve for
    // both.
    long rc = r.function ? ctf_symbol_function_info(fp.get(), r.sym, &fi)
                         : ctf_find_by_symbol(fp.get(), r.sym);
    EXPECT_EQ(rc, -1) << r.sym;
    EXPECT_EQ(ctf_last_error(fp.get()), r.error) << r.sym;
  }
  ctf_ptr plain = open_bytes(bytes, &err);
  EXPECT_EQ(ctf_find_by_symbol(plain.get(), 1), -1);
  EXPECT_EQ(ctf_last_error(plain.get()), ECTF_NOSYMTAB);
  // 20 is neither of the two known entry sizes, so the open itself fails. There is then no
  // container to ask, and the code comes through err.
  sym.entsize = 20;
  EXPECT_FALSE(open_bytes(bytes, &err, &sym, &str));
  EXPECT_EQ(err, ECTF_SYMENTSZ);
}

// Every prefix of every fixture: an error or a container, never a read
// outside the bytes (the sanitizers watch), and every query on what opens.
TEST(CtfOpen, EveryTruncation) {
  const char *names[] = {
      "v1-le-raw.ctf", "v2-le-z.ctf",           "v3-le-raw.ctf",        "v4-le-raw.ctf",
      "v4-be-raw.ctf", "v4-be-z.ctf",           "v4-sym.ctf",           "child.ctf",
      "odd.ctf",       "bad-typedef_cycle.ctf", "bad-dangling_refs.ctf"};
  for (const char *name : names) {
    std::vector<uint8_t> whole = fixture(name);
    // Starts with the empty buffer and stops one byte short of the whole file, so each length is a
    // real truncation.
    for (size_t len = 0; len < whole.size(); ++len) {
      // An exact-size heap copy, so that ASan sees a read past its end.
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(len));
      int err;
      ctf_ptr fp = open_bytes(cut, &err);
      if (!fp) {
        // ECTF_FMT is the lowest of the library's own codes, so a refusal that left err at 0 or
        // reported a plain errno value would fail here.
        EXPECT_GE(err, ECTF_FMT) << name << " " << len;
        continue;
      }
      (void)describe(fp.get());
    }
  }
}

TEST(CtfOpen, HostileTypesAnswerWithErrors) {
  int err;
  std::vector<uint8_t> bytes = fixture("bad-typedef_cycle.ctf");
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp) << err;
  // The typedefs lead back to one another, so following them would never end. The library has to
  // notice this and give up with an error.
  EXPECT_EQ(ctf_type_resolved(fp.get(), 1), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_CORRUPT);
  EXPECT_EQ(ctf_type_aname(fp.get(), 4), nullptr);
  EXPECT_EQ(ctf_type_byte_size(fp.get(), 1), -1);
  (void)describe(fp.get());
}

// Fields that pass the opener's checks and point nowhere: a name outside
// the string table reads as no name, a type id past the last as an error.
TEST(CtfOpen, ReferencesToNothing) {
  int err;
  std::vector<uint8_t> names = fixture("bad-string_ref_outside.ctf");
  ctf_ptr fp = open_bytes(names, &err);
  ASSERT_TRUE(fp) << err;
  // The two calls treat an unreadable name differently: the printed declaration puts in a
  // placeholder, while the plain name is null.
  EXPECT_EQ(aname(fp.get(), 1), "struct (?)");
  EXPECT_EQ(ctf_type_plain_name(fp.get(), 1), nullptr);
  // One type with an unusable name must not stop the others from being found by theirs.
  EXPECT_EQ(ctf_find_by_name(fp.get(), "int"), 2);
  std::vector<uint8_t> refs = fixture("bad-dangling_refs.ctf");
  ctf_ptr dp = open_bytes(refs, &err);
  ASSERT_TRUE(dp) << err;
  EXPECT_EQ(aname(dp.get(), 2), "t");  // a named typedef prints its own name
  // Printing type 2 needs only its own name, but resolving it means following its reference, which
  // leads past the last type.
  EXPECT_EQ(ctf_type_resolved(dp.get(), 2), -1);
  // These two cannot be printed without the type they refer to, so the whole name fails with
  // ECTF_BADID.
  const ctf_type_id ids[] = {1, 3};
  for (ctf_type_id t : ids) {
    EXPECT_EQ(ctf_type_aname(dp.get(), t), nullptr) << t;
    EXPECT_EQ(ctf_last_error(dp.get()), ECTF_BADID) << t;
  }
  EXPECT_EQ(ctf_type_byte_size(dp.get(), 3), -1);
  EXPECT_EQ(ctf_type_alignment(dp.get(), 4), -1);
  // The stored id comes back as it is; the lookup does not check that a type 4000 exists.
  EXPECT_EQ(ctf_find_variable(dp.get(), "v"), 4000);
  (void)describe(dp.get());
}

TEST(CtfOpen, SizesBeyondTheInterface) {
  int err;
  std::vector<uint8_t> bytes = fixture("bad-huge_sizes.ctf");
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp) << err;
  // 2 to the power 62 still fits a 64-bit long. long(1) makes the shift happen in that width, as
  // an int would overflow.
  EXPECT_EQ(ctf_type_byte_size(fp.get(), 1), long(1) << 62);
  // For these two the size is reported as an error and not as a wrapped or negative number.
  for (ctf_type_id t : {2, 3}) {
    EXPECT_EQ(ctf_type_byte_size(fp.get(), t), -1) << t;
    EXPECT_EQ(ctf_last_error(fp.get()), ECTF_CORRUPT) << t;
  }
}

TEST(CtfOpen, ParentImport) {
  int err;
  std::vector<uint8_t> pb = fixture("v4-le-raw.ctf"), cb = fixture("child.ctf");
  ctf_ptr parent = open_bytes(pb, &err), child = open_bytes(cb, &err);
  ASSERT_TRUE(parent && child);
  EXPECT_TRUE(ctf_flags_of(child.get()) & LCTF_CHILD);
  EXPECT_STREQ(ctf_cu_name_of(child.get()), "unit.c");
  EXPECT_STREQ(ctf_parent_name_of(child.get()), ".ctf");
  // The top bit marks a type of the child's own, here its first. It points to a type in the
  // parent, so it cannot be printed until one is attached.
  EXPECT_EQ(ctf_type_aname(child.get(), 0x80000001), nullptr);
  EXPECT_EQ(ctf_last_error(child.get()), ECTF_NOPARENT);
  // A container cannot be its own parent.
  EXPECT_EQ(ctf_attach_parent(child.get(), child.get()), -1);
  EXPECT_EQ(ctf_last_error(child.get()), EINVAL);
  // Parent and child must agree on the data model. The refused attempt leaves the child unattached
  // but usable: once the model is set back, the same call succeeds.
  ctf_model_assign(parent.get(), CTF_MODEL_ILP32);
  EXPECT_EQ(ctf_attach_parent(child.get(), parent.get()), -1);
  EXPECT_EQ(ctf_last_error(child.get()), ECTF_DMODEL);
  ctf_model_assign(parent.get(), CTF_MODEL_LP64);
  ASSERT_EQ(ctf_attach_parent(child.get(), parent.get()), 0);
  EXPECT_EQ(aname(child.get(), 0x80000001), "struct foo *");
  // Once attached, lookups go on into the parent. 12 and 1 have no top bit, so they are parent
  // types, while child_var has the child's own type.
  EXPECT_EQ(ctf_find_by_name(child.get(), "unsigned int"), 12);
  EXPECT_EQ(ctf_find_variable(child.get(), "counter"), 1);
  EXPECT_EQ(ctf_find_variable(child.get(), "child_var"), 0x80000001);
}

TEST(CtfErrors, TextsAndVersion) {
  EXPECT_STREQ(ctf_error_text(1045), "Name not found in CTF archive");
  EXPECT_STREQ(ctf_error_text(1000), "File is not in CTF or ELF format");
  // 1051 is the last code with a text of its own, and 1052 already falls to the general answer.
  // Values below the library's range are given the system's text.
  EXPECT_STREQ(ctf_error_text(1051), "Type not representable in CTF");
  EXPECT_STREQ(ctf_error_text(1052), "Unknown error");
  EXPECT_STREQ(ctf_error_text(ENOMEM), strerror(ENOMEM));
  // Cleared so that the value checked afterwards must come from the call. These errors arrive
  // through errno, as there is no container to hold them.
  errno = 0;
  EXPECT_EQ(ctf_version(3), -1);
  EXPECT_EQ(errno, ENOTSUP);
  errno = 0;
  EXPECT_EQ(ctf_version(-1), -1);
  EXPECT_EQ(errno, EINVAL);
  // 0 asks for the version without choosing one, and 4 chooses the one already in force. Version 3
  // is a known number that cannot be chosen, unlike -1, which is no version at all.
  EXPECT_EQ(ctf_version(0), 4);
  EXPECT_EQ(ctf_version(4), 4);
}

// The setting is read once per process, so a fresh copy of this program
// opens a container with it set to the empty string.
TEST(CtfErrors, DebugChild) {
  // In an ordinary run the variable is not set and the case is skipped; it does its work only when
  // the next test starts it in a new process.
  if (!getenv("LIBCTF_TEST_CHILD")) GTEST_SKIP() << "run by DebugChannelWithEmptySetting";
  int err;
  std::vector<uint8_t> bytes = fixture("v4-le-raw.ctf");
  ctf_ptr fp = open_bytes(bytes, &err);
  EXPECT_TRUE(fp);
}

TEST(CtfErrors, DebugChannelWithEmptySetting) {
  char self[4096];
  // readlink adds no closing zero, so one byte is held back for the one written below.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  // The child runs one named case: a shard setting inherited from this run
  // could leave it none.
  std::string cmd = std::string(
                        "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX LIBCTF_DEBUG= "
                        "LIBCTF_TEST_CHILD=1 '") +
                    self + "' --gtest_filter=CtfErrors.DebugChild 2>&1 >/dev/null";
  // The order of the redirections matters: stderr is first sent to the pipe and only then stdout
  // thrown away. The pipe carries just the debug lines, without the test runner's own output.
  FILE *p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  std::string out;
  char buf[4096];
  // The pipe is read to its end before pclose, so the child cannot get stuck on a full pipe.
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
  // The child's exit status is 0 only if its run passed, so a failure in DebugChild fails this
  // test too.
  EXPECT_EQ(pclose(p), 0);
  // rfind with position 0 matches only at the start, so this has to be the very first line of
  // output. An empty setting therefore counts as switched on.
  EXPECT_EQ(out.rfind("libctf DEBUG: ctf_bufopen: magic=0xdff2 version=4\n", 0), 0u) << out;
  EXPECT_NE(out.find("libctf DEBUG: 25 total types processed\n"), std::string::npos) << out;
}

}  // namespace

// Copying types between containers and linking: reuse of equal types,
// cycles, conflicts, per-unit outputs, the linked output, and the round
// trip of every hand-made container through a writable copy.
#include <gtest/gtest.h>

#include "libctf/tests/ctf_test_support.h"
#include "tests/support/param_name.h"

using namespace ctftest;

namespace {

// Archive handles have a release call of their own, so the deleter behind ctf_ptr does not fit
// them.
struct handle_closer {
  void operator()(ctf_archive_handle *h) const { ctf_arc_release(h); }
};

ctf_ptr writable() {
  int err;
  ctf_ptr fp(ctf_new_writable(&err));
  EXPECT_TRUE(fp);
  return fp;
}

ctf_type_id add_int(ctf_file *fp, const char *name, uint32_t bits) {
  ctf_encoding_info e{1, 0, bits};
  return ctf_define_integer(fp, 1, name, &e);
}

// struct s { int a; <second> b; } in a fresh writable container.
ctf_ptr with_struct(const char *second, uint32_t bits = 32) {
  // The struct is defined before its members, so the "pointer" variant can point back at it and
  // form a cycle. Any other text for second gives a plain int. bits changes the width of int,
  // which lets two containers disagree about a type of the same name.
  ctf_ptr fp = writable();
  ctf_type_id i = add_int(fp.get(), "int", bits);
  ctf_type_id s = ctf_define_struct(fp.get(), 1, "s");
  ctf_add_member(fp.get(), s, "a", i);
  ctf_type_id t = i;
  if (std::string(second) == "pointer") t = ctf_define_pointer(fp.get(), 1, s);
  ctf_add_member(fp.get(), s, "b", t);
  ctf_define_variable(fp.get(), "v", s);
  return fp;
}

// Every type and variable of `src` copied into a writable container,
// serialised and reopened.
std::string round_trip(ctf_file *src, std::vector<uint8_t> *keep) {
  // Types are copied before variables, because a variable is defined with the id its type has in
  // dst, and ctf_type_mapped can find that id only once the type has been copied.
  ctf_ptr dst = writable();
  struct ctx {
    ctf_file *dst, *src;
  } c{dst.get(), src};
  ctf_type_iter_every(
      src,
      [](ctf_type_id t, int, void *arg) {
        auto *cc = static_cast<ctx *>(arg);
        EXPECT_NE(ctf_copy_type(cc->dst, cc->src, t), -1)
            << t << " " << ctf_error_text(ctf_last_error(cc->dst));
        return 0;
      },
      &c);
  ctf_variable_iter(
      src,
      [](const char *name, ctf_type_id t, void *arg) {
        auto *cc = static_cast<ctx *>(arg);
        // The call receives the address of this pointer and could change it, so it gets a local
        // copy and cc->dst stays as it was.
        ctf_file *where = cc->dst;
        ctf_type_id m = ctf_type_mapped(cc->src, t, &where);
        EXPECT_EQ(ctf_define_variable(cc->dst, name, m), 0) << name;
        return 0;
      },
      &c);
  size_t size;
  // With 64 as the threshold, the size of the image decides whether it is compressed.
  unsigned char *mem = ctf_write_to_memory(dst.get(), &size, 64);
  keep->assign(mem, mem + size);
  std::free(mem);
  int err;
  ctf_ptr back = open_bytes(*keep, &err);
  EXPECT_TRUE(back) << err;
  // The result is plain text, so nothing refers to the container once it is closed. A failed
  // reopen gives an empty string, which makes the caller's comparison fail without touching a null
  // pointer.
  return back ? describe(back.get()) : "";
}

const char *const round_trip_fixtures[] = {"v1-le-raw.ctf", "v2-le-z.ctf", "v3-le-raw.ctf",
                                           "v4-le-raw.ctf", "v4-le-z.ctf", "v4-be-raw.ctf",
                                           "v4-be-z.ctf",   "v4-sym.ctf",  "v3-sym.ctf"};

class RoundTrip : public ::testing::TestWithParam<const char *> {};

// The copy may number its types differently and is written in the current format, while some
// fixtures are older or in the other byte order. The comparison therefore goes through describe,
// which prints no ids.
TEST_P(RoundTrip, SameAnswers) {
  std::vector<uint8_t> bytes = fixture(GetParam()), keep;
  int err;
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp) << err;
  EXPECT_EQ(round_trip(fp.get(), &keep), describe(fp.get()));
}

// Test names may not contain the dashes and dots of the file names, so the suffix is made from the
// parameter by param_name.
INSTANTIATE_TEST_SUITE_P(Ctf, RoundTrip, ::testing::ValuesIn(round_trip_fixtures),
                         [](const auto &p) { return testsupport::param_name(p.param); });

TEST(CtfCopy, SameStructOnce) {
  ctf_ptr a = with_struct("int"), b = with_struct("int"), dst = writable();
  ctf_type_id sa = ctf_find_by_name(a.get(), "struct s");
  ctf_type_id first = ctf_copy_type(dst.get(), a.get(), sa);
  ASSERT_GT(first, 0);
  // Copying the same type again adds nothing and gives the first id. The next line asks for the
  // same from a different container, where only equality of the definitions can lead to that id.
  EXPECT_EQ(ctf_copy_type(dst.get(), a.get(), sa), first);
  EXPECT_EQ(ctf_copy_type(dst.get(), b.get(), ctf_find_by_name(b.get(), "struct s")), first);
}

TEST(CtfCopy, SelfReferenceWithoutRecursion) {
  ctf_ptr a = with_struct("pointer"), dst = writable();
  // Copying s means copying its member b, a pointer that leads back to s. The copy can end only if
  // s is already known in dst by the time its members are followed.
  ctf_type_id s = ctf_copy_type(dst.get(), a.get(), ctf_find_by_name(a.get(), "struct s"));
  ASSERT_GT(s, 0);
  ctf_member_info_rec m;
  ASSERT_EQ(ctf_member_lookup(dst.get(), s, "b", &m), 0);
  // Following b's pointer must lead to the very id that was returned, not to a second struct that
  // looks the same.
  EXPECT_EQ(ctf_type_referenced(dst.get(), m.type), s);
  EXPECT_EQ(aname(dst.get(), m.type), "struct s *");
}

TEST(CtfCopy, Conflicts) {
  ctf_ptr a = with_struct("int"), b = with_struct("int", 16), dst = writable();
  ASSERT_GT(ctf_copy_type(dst.get(), a.get(), ctf_find_by_name(a.get(), "int")), 0);
  // The two ints share a name but are 32 and 16 bits wide, so neither can stand for the other. The
  // error is recorded in the destination, not in the source.
  EXPECT_EQ(ctf_copy_type(dst.get(), b.get(), ctf_find_by_name(b.get(), "int")), -1);
  EXPECT_EQ(ctf_last_error(dst.get()), ECTF_CONFLICT);
  ctf_ptr c = with_struct("pointer");
  ASSERT_GT(ctf_copy_type(dst.get(), a.get(), ctf_find_by_name(a.get(), "struct s")), 0);
  // dst already has a struct s whose b is an int; here b is a pointer. Equal tags with different
  // members conflict just as the integers do.
  EXPECT_EQ(ctf_copy_type(dst.get(), c.get(), ctf_find_by_name(c.get(), "struct s")), -1);
  EXPECT_EQ(ctf_last_error(dst.get()), ECTF_CONFLICT);
  ctf_ptr ro(ctf_new_writable(nullptr));
  std::vector<uint8_t> bytes = fixture("v4-le-raw.ctf");
  int err;
  ctf_ptr plain = open_bytes(bytes, &err);
  // The destination was opened from bytes and is read-only, so the copy is refused there and the
  // code is read from it.
  EXPECT_EQ(ctf_copy_type(plain.get(), a.get(), 1), -1);
  EXPECT_EQ(ctf_last_error(plain.get()), ECTF_RDONLY);
}

// The handle is opened on keep's bytes, so keep has to last as long as the link uses it. The tests
// declare these vectors before the output container, which is therefore closed first. The image is
// written uncompressed.
ctf_archive_handle *as_input(ctf_file *fp, std::vector<uint8_t> *keep) {
  size_t size;
  unsigned char *mem = ctf_write_to_memory(fp, &size, size_t(-1));
  keep->assign(mem, mem + size);
  std::free(mem);
  int err;
  return ctf_open_memory(keep->data(), keep->size(), &err);
}

std::vector<std::string> archive_names(ctf_archive_handle *h) {
  std::vector<std::string> names;
  ctf_archive_each(
      h,
      [](ctf_file *, const char *name, void *arg) {
        // Stored as a string of its own, so the list does not depend on the archive staying open.
        static_cast<std::vector<std::string> *>(arg)->push_back(name);
        return 0;
      },
      &names);
  return names;
}

TEST(CtfLink, ConflictGoesToPerUnitOutput) {
  ctf_ptr a = with_struct("int"), b = with_struct("pointer");
  std::vector<uint8_t> ka, kb;
  ctf_ptr out = writable();
  // The order of the inputs matters: a.o comes first, so its version of struct s gets the shared
  // place and b.o's has to give way.
  ASSERT_EQ(ctf_link_add_input(out.get(), as_input(a.get(), &ka), "a.o"), 0);
  ASSERT_EQ(ctf_link_add_input(out.get(), as_input(b.get(), &kb), "b.o"), 0);
  ASSERT_EQ(ctf_link_inputs(out.get(), 0), 0);
  // The first definition is shared; the second lives in b.o's output.
  ctf_type_id s = ctf_find_by_name(out.get(), "struct s");
  ASSERT_GT(s, 0);
  EXPECT_EQ(aname(out.get(), s), "struct s");
  size_t size;
  unsigned char *mem = ctf_link_output(out.get(), &size, 0);
  ASSERT_TRUE(mem);
  std::vector<uint8_t> bytes(mem, mem + size);
  std::free(mem);
  int err;
  std::unique_ptr<ctf_archive_handle, handle_closer> h(
      ctf_open_memory(bytes.data(), bytes.size(), &err));
  ASSERT_TRUE(h) << err;
  // Only the unit with a conflict gets a member of its own. All of a.o's types fitted the shared
  // container, so there is no "a.o" here.
  EXPECT_EQ(archive_names(h.get()), (std::vector<std::string>{".ctf", "b.o"}));
  // A null name opens the main member, the one listed as ".ctf".
  ctf_ptr main(ctf_arc_open_by_name(h.get(), nullptr, &err)),
      unit(ctf_arc_open_by_name(h.get(), "b.o", &err));
  ASSERT_TRUE(main && unit);
  // The unit's container is a child and refers to shared types by their ids in the parent, so the
  // parent must be attached before its types are looked up or printed.
  ASSERT_EQ(ctf_attach_parent(unit.get(), main.get()), 0);
  ctf_type_id us = ctf_find_by_name(unit.get(), "struct s");
  ASSERT_GT(us, 0);
  // The lookup has to find the unit's own struct s and not the parent's, which has the same name.
  EXPECT_TRUE(ctf_type_in_child(unit.get(), us));
  ctf_member_info_rec m;
  ASSERT_EQ(ctf_member_lookup(unit.get(), us, "b", &m), 0);
  EXPECT_EQ(aname(unit.get(), m.type), "struct s *");
  EXPECT_STREQ(ctf_cu_name_of(unit.get()), "b.o");
  // Each "v" goes with its struct: the shared one has the shared type, and the one in b.o has the
  // type that lives there.
  EXPECT_EQ(ctf_find_variable(main.get(), "v"), ctf_find_by_name(main.get(), "struct s"));
  EXPECT_EQ(ctf_find_variable(unit.get(), "v"), us);
  // Too late for more inputs.
  EXPECT_EQ(ctf_link_add_input(out.get(), nullptr, "c.o"), -1);
  // Linking closed the list of inputs. The code reports that, and not the null handle passed
  // above.
  EXPECT_EQ(ctf_last_error(out.get()), ECTF_LINKADDEDLATE);
}

TEST(CtfLink, WithoutConflictsOneContainer) {
  ctf_ptr a = with_struct("int"), b = with_struct("int");
  std::vector<uint8_t> ka, kb;
  ctf_ptr out = writable();
  ctf_link_add_input(out.get(), as_input(a.get(), &ka), "a.o");
  ctf_link_add_input(out.get(), as_input(b.get(), &kb), "b.o");
  ASSERT_EQ(ctf_link_inputs(out.get(), 0), 0);
  size_t size;
  // When no unit needs a container of its own, the output is a single container and not an
  // archive, so open_bytes can read it directly. The threshold keeps it uncompressed.
  unsigned char *mem = ctf_link_output(out.get(), &size, size_t(-1));
  ASSERT_TRUE(mem);
  std::vector<uint8_t> bytes(mem, mem + size);
  std::free(mem);
  int err;
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp) << err;
  // The second input adds nothing: its int, struct and variable all match the first, so the result
  // describes the same as a alone.
  EXPECT_EQ(describe(fp.get()), describe(a.get()));
}

TEST(CtfLink, ArchiveWithoutMainMember) {
  std::vector<uint8_t> bytes = fixture("archive.ctf");
  int err;
  ctf_ptr out = writable();
  ctf_link_add_input(out.get(), ctf_open_memory(bytes.data(), bytes.size(), &err), "arc.o");
  ASSERT_EQ(ctf_link_inputs(out.get(), 0), 0);
  // Members a, b and c are units of the input: their types go to the
  // input's per-unit output.
  size_t size;
  unsigned char *mem = ctf_link_output(out.get(), &size, 0);
  ASSERT_TRUE(mem);
  std::vector<uint8_t> arc(mem, mem + size);
  std::free(mem);
  std::unique_ptr<ctf_archive_handle, handle_closer> h(
      ctf_open_memory(arc.data(), arc.size(), &err));
  ASSERT_TRUE(h);
  // The per-unit member is named after the input, "arc.o", and not after the archive's own
  // members. The main container is written as well and comes first.
  EXPECT_EQ(archive_names(h.get()), (std::vector<std::string>{".ctf", "arc.o"}));
}

// Strings the final string table will hold are written as references into
// it, and read back through it.
TEST(CtfLink, ExternalStrings) {
  ctf_ptr out = with_struct("int");
  struct strings {
    int next = 0;
  } st;
  ASSERT_EQ(ctf_link_take_strtab(
                out.get(),
                [](uint32_t *offset, void *arg) -> const char * {
                  auto *s = static_cast<strings *>(arg);
                  // The library calls this until it gets null. The counter in st lets the first
                  // call hand out one string and ends the series on the second.
                  if (s->next++ > 0) return nullptr;
                  *offset = 5;
                  return "s";
                },
                &st),
            0);
  size_t size;
  unsigned char *mem = ctf_link_output(out.get(), &size, size_t(-1));
  ASSERT_TRUE(mem);
  std::vector<uint8_t> bytes(mem, mem + size);
  std::free(mem);
  // The struct is the second type after int, hence id 2. Writing the output must leave the
  // container's own lookup by name working.
  EXPECT_EQ(ctf_find_by_name(out.get(), "struct s"), 2);
  int err;
  ctf_ptr plain = open_bytes(bytes, &err);
  ASSERT_TRUE(plain);
  // The tag is now only a reference into a table this container was not given, so its name prints
  // as the placeholder. The type itself is intact.
  EXPECT_EQ(aname(plain.get(), 2), "struct (?)");
  // Offset 5 is where the callback said "s" would be: the zero byte is 0, "abcd" takes 1 to 4, and
  // "s" follows at 5.
  static const char elf_strings[] = "\0abcds\0";
  ctf_section_ref strsect{".strtab", elf_strings, sizeof elf_strings, 1};
  ctf_section_ref ctfsect{".ctf", bytes.data(), bytes.size(), 1};
  // The string section is passed without a symbol section; resolving outside names needs no
  // symbols.
  ctf_ptr with(ctf_bufopen(&ctfsect, nullptr, &strsect, &err));
  ASSERT_TRUE(with) << err;
  EXPECT_EQ(aname(with.get(), 2), "struct s");
  EXPECT_EQ(ctf_find_by_name(with.get(), "struct s"), 2);
}

TEST(CtfLink, ShareDuplicatedNotYet) {
  ctf_ptr a = with_struct("int");
  std::vector<uint8_t> ka;
  ctf_ptr out = writable();
  ctf_link_add_input(out.get(), as_input(a.get(), &ka), "a.o");
  // The inputs are the same kind that link with flags 0, so it is the flag value 1 that gets
  // refused.
  EXPECT_EQ(ctf_link_inputs(out.get(), 1), -1);
  EXPECT_EQ(ctf_last_error(out.get()), ECTF_NOTYET);
}

}  // namespace

// Writable containers: member placement, forwards, functions, slices,
// variables, snapshots and rollback, serialisation and the writers, and
// the string atoms behind them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <string>

#include "libctf/ctf_impl.h"
#include "libctf/tests/ctf_test_support.h"

using namespace ctftest;

namespace {

// Each test holds its container through the owning pointer, so leaving the test closes it. A
// failed open is recorded with EXPECT_TRUE because the ASSERT forms need a function that returns
// void; the error number goes into the message.
ctf_ptr new_writable() {
  int err = 0;
  ctf_ptr fp(ctf_new_writable(&err));
  EXPECT_TRUE(fp) << err;
  return fp;
}

// The encoding is format, offset and bits in that order. The id comes back unchecked, -1 on
// failure, so a refused definition shows up in whatever the test does with the id next.
ctf_type_id add_int(ctf_file *fp, const char *name, uint32_t bits, uint32_t root = 1) {
  ctf_encoding_info e{1, 0, bits};
  return ctf_define_integer(fp, root, name, &e);
}

// The image is copied into *keep because an opened container may go on reading the caller's bytes
// instead of a copy. keep therefore has to outlive the returned pointer: the tests declare it
// first, and locals are destroyed in reverse order. threshold is handed to the writer, which uses
// it to decide on compression.
ctf_ptr reopen(ctf_file *fp, size_t threshold, std::vector<uint8_t> *keep) {
  size_t size = 0;
  unsigned char *mem = ctf_write_to_memory(fp, &size, threshold);
  EXPECT_TRUE(mem);
  keep->assign(mem, mem + size);
  std::free(mem);
  int err;
  ctf_ptr r = open_bytes(*keep, &err);
  EXPECT_TRUE(r) << err;
  return r;
}

TEST(CtfCreate, StructLayout) {
  ctf_ptr fp = new_writable();
  ctf_type_id c = add_int(fp.get(), "char", 8), i = add_int(fp.get(), "int", 32);
  ctf_type_id s = ctf_define_struct(fp.get(), 1, "s");
  ASSERT_EQ(ctf_add_member(fp.get(), s, "c", c), 0);
  ASSERT_EQ(ctf_add_member(fp.get(), s, "i", i), 0);
  ctf_member_info_rec m;
  ASSERT_EQ(ctf_member_lookup(fp.get(), s, "c", &m), 0);
  EXPECT_EQ(m.offset, 0u);
  // The char takes bits 0 to 7. The int needs 32-bit alignment, so its offset goes from 8 up to
  // 32, and the struct ends at bit 64, which is 8 bytes.
  ASSERT_EQ(ctf_member_lookup(fp.get(), s, "i", &m), 0);
  EXPECT_EQ(m.offset, 32u);
  EXPECT_EQ(ctf_type_byte_size(fp.get(), s), 8);
  // A failing call returns -1 and leaves its code in the container, so ctf_last_error is read
  // straight after it, before another call can replace the code.
  EXPECT_EQ(ctf_add_member(fp.get(), s, "i", i), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_DUPLICATE);
  // The first member lands at 0 whatever offset it asks for.
  ctf_type_id t = ctf_define_struct(fp.get(), 1, "t");
  ASSERT_EQ(ctf_define_member_at(fp.get(), t, "x", i, 64), 0);
  ASSERT_EQ(ctf_member_lookup(fp.get(), t, "x", &m), 0);
  EXPECT_EQ(m.offset, 0u);
  // An integer can take no members, so the target's kind is what makes this call fail.
  EXPECT_EQ(ctf_add_member(fp.get(), i, "x", c), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_NOTSOU);
  // Integer sizes are powers of two that hold the bits.
  const struct {
    uint32_t bits;
    long size;
  } sizes[] = {{1, 1}, {8, 1}, {9, 2}, {24, 4}, {33, 8}};
  // 9 bits need 2 bytes; 24 bits would fit 3 and go up to 4; 33 bits need 5 and go up to 8. Each
  // row adds one more integer named "n", so this also relies on a repeated integer name being
  // accepted.
  for (const auto &r : sizes)
    EXPECT_EQ(ctf_type_byte_size(fp.get(), add_int(fp.get(), "n", r.bits)), r.size) << r.bits;
}

// Names that begin with a tag word are names, not tags.
TEST(CtfCreate, NamesBeginningWithTagWords) {
  ctf_ptr fp = new_writable();
  ctf_type_id i = add_int(fp.get(), "int", 32);
  // "union_t" starts with the letters of a tag word but has no space after them. A lookup that cut
  // the bare prefix would search the unions for "_t" and miss the typedef.
  ctf_type_id u = ctf_define_typedef(fp.get(), 1, "union_t", i);
  ctf_type_id e = ctf_define_typedef(fp.get(), 1, "enumeration", i);
  ctf_type_id s = ctf_define_struct(fp.get(), 1, "structure");
  EXPECT_EQ(ctf_find_by_name(fp.get(), "union_t"), u);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "enumeration"), e);
  // The tag word and the space select the struct names, and "structure" is then looked up among
  // them. Without the tag the same word is looked up among ordinary names, where no type has it,
  // hence -1 below.
  EXPECT_EQ(ctf_find_by_name(fp.get(), "struct structure"), s);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "structure"), -1);
}

TEST(CtfCreate, ForwardBecomesStruct) {
  ctf_ptr fp = new_writable();
  ctf_type_id f = ctf_define_forward(fp.get(), 1, "s", CTF_K_STRUCT);
  ASSERT_GT(f, 0);
  // Declaring the same forward again is not an error and adds no second type: the existing id
  // comes back.
  EXPECT_EQ(ctf_define_forward(fp.get(), 1, "s", CTF_K_STRUCT), f);
  // The kind is what gets refused here. The name is the same as in the accepted call above, and a
  // typedef cannot be declared forward.
  EXPECT_EQ(ctf_define_forward(fp.get(), 1, "s", CTF_K_TYPEDEF), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_NOTSUE);
  // The struct takes over the forward's id instead of getting a new one, so types that already
  // refer to f now reach the full definition.
  EXPECT_EQ(ctf_define_struct(fp.get(), 1, "s"), f);
  EXPECT_EQ(ctf_type_kind_of(fp.get(), f), CTF_K_STRUCT);
}

TEST(CtfCreate, FunctionsSlicesAndVariables) {
  ctf_ptr fp = new_writable();
  ctf_type_id i = add_int(fp.get(), "int", 32);
  ctf_type_id args[3] = {i, i, i};
  // The fields are return type, argument count and flags. The count covers the three named
  // arguments; being variadic is told by the flag alone.
  ctf_function_info fi{i, 3, CTF_FUNCTION_VARIADIC};
  ctf_type_id f = ctf_define_function(fp.get(), 1, &fi, args);
  ASSERT_GT(f, 0);
  // A flag value the call does not know is refused with a plain errno value. ctf_last_error can
  // thus return either errno values or the library's own ECTF codes.
  fi.flags = 2;
  EXPECT_EQ(ctf_define_function(fp.get(), 1, &fi, args), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), EINVAL);
  // The base type i is a valid integer, so the width of 256 bits is the one thing wrong with this
  // slice.
  ctf_encoding_info wide{0, 0, 256};
  EXPECT_EQ(ctf_define_slice(fp.get(), 0, i, &wide), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_SLICEOVERFLOW);
  ctf_type_id s = ctf_define_struct(fp.get(), 1, "s");
  // Now the encoding is acceptable (offset 1, 3 bits) and the base is wrong, because a struct
  // cannot be sliced. The same encoding works just below when applied to i.
  ctf_encoding_info narrow{0, 1, 3};
  EXPECT_EQ(ctf_define_slice(fp.get(), 0, s, &narrow), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_NOTINTFP);
  ASSERT_EQ(ctf_define_member_encoded(fp.get(), s, "bits", i, 0, narrow), 0);
  // A typedef of type 0 has no real type underneath, so a variable cannot have it. The refused
  // call must not reserve the name, since "v" is defined with success right after.
  ctf_type_id nothing = ctf_define_typedef(fp.get(), 1, "nothing", 0);
  EXPECT_EQ(ctf_define_variable(fp.get(), "v", nothing), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_NONREPRESENTABLE);
  ASSERT_EQ(ctf_define_variable(fp.get(), "v", i), 0);
  EXPECT_EQ(ctf_define_variable(fp.get(), "v", i), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_DUPLICATE);
  // "a" is defined after "v" but sorts before it, so definition order and name order differ. Both
  // lookups in the reopened container then depend on the writer having sorted the variables.
  ASSERT_EQ(ctf_define_variable(fp.get(), "a", f), 0);
  // Serialised: four argument slots, the last 0, and the variables sorted.
  std::vector<uint8_t> keep;
  // The ids f, i and s from the writable container are used on the reopened one, so this also
  // requires that writing keeps type ids unchanged. The threshold size_t(-1) keeps the image
  // uncompressed.
  ctf_ptr r = reopen(fp.get(), size_t(-1), &keep);
  ctf_function_info got;
  ASSERT_EQ(ctf_function_type_info(r.get(), f, &got), 0);
  // Four slots are stored, yet the count is 3: the closing 0 is read back as the variadic flag and
  // not as an argument.
  EXPECT_EQ(got.argc, 3u);
  EXPECT_EQ(got.flags, CTF_FUNCTION_VARIADIC);
  EXPECT_EQ(ctf_find_variable(r.get(), "a"), f);
  EXPECT_EQ(ctf_find_variable(r.get(), "v"), i);
  // The printed declaration leaves the arguments out, which is why the count and the flags are
  // checked separately.
  EXPECT_EQ(aname(r.get(), f), "int ()");
  ctf_member_info_rec m;
  ASSERT_EQ(ctf_member_lookup(r.get(), s, "bits", &m), 0);
  ctf_encoding_info e;
  // The member does not have type i itself but a slice of it made for the bit-field, so the offset
  // and width are asked of m.type.
  ASSERT_EQ(ctf_type_encoding(r.get(), m.type, &e), 0);
  EXPECT_EQ(e.bits, 3u);
  EXPECT_EQ(e.offset, 1u);
}

TEST(CtfCreate, ReadOnlyRefusesChanges) {
  std::vector<uint8_t> bytes = fixture("v4-le-raw.ctf");
  int err;
  // A container opened from bytes is read-only. Defining a type and committing are refused alike,
  // with -1 and ECTF_RDONLY.
  ctf_ptr fp = open_bytes(bytes, &err);
  EXPECT_EQ(ctf_define_struct(fp.get(), 1, "x"), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_RDONLY);
  EXPECT_EQ(ctf_update(fp.get()), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_RDONLY);
}

TEST(CtfCreate, SnapshotsAndRollback) {
  ctf_ptr fp = new_writable();
  ctf_type_id i = add_int(fp.get(), "int", 32);
  // The mark stands after "int" and before everything else, so rolling back to it must keep "int"
  // under its old id and drop the three later types.
  ctf_snapshot_mark before = ctf_take_snapshot(fp.get());
  add_int(fp.get(), "long", 64);
  ctf_define_struct(fp.get(), 1, "later");
  ctf_define_pointer(fp.get(), 1, i);
  // Finding the pointer now gives meaning to the -1 after the rollback: the connection from int to
  // its pointer type has to go along with the pointer.
  EXPECT_GT(ctf_find_by_name(fp.get(), "int *"), 0);
  ASSERT_EQ(ctf_roll_back(fp.get(), before), 0);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "long"), -1);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "struct later"), -1);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "int *"), -1);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "int"), i);
  // An update commits what has been added so far. A mark taken before it can no longer be reached,
  // although the same mark worked a few lines earlier.
  ASSERT_EQ(ctf_update(fp.get()), 0);
  EXPECT_EQ(ctf_roll_back(fp.get(), before), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_OVERROLLBACK);
  // Additions after the update are visible, and a discard drops them.
  ctf_type_id s = ctf_define_struct(fp.get(), 1, "after");
  EXPECT_EQ(ctf_find_by_name(fp.get(), "struct after"), s);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "int"), i);
  // This goes back to the state of the last update, so the struct defined since then disappears.
  ASSERT_EQ(ctf_drop_uncommitted(fp.get()), 0);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "struct after"), -1);
}

TEST(CtfCreate, CompressedMemoryImageReopensTheSame) {
  ctf_ptr fp = new_writable();
  ctf_type_id c = add_int(fp.get(), "char", 8);
  ctf_type_id p = ctf_define_pointer(fp.get(), 1, c);
  // The fields are contents, index and count: four char pointers, indexed by char. With 8-byte
  // pointers the array takes 4 * 8 = 32 bytes.
  ctf_array_info_rec a{p, c, 4};
  ctf_type_id arr = ctf_define_array(fp.get(), 1, &a);
  ctf_type_id e = ctf_define_enum(fp.get(), 1, "e");
  ctf_define_enumerator(fp.get(), e, "A", 1);
  ctf_define_enumerator(fp.get(), e, "B", -2);
  // The name alone decides: "A" is refused even though the value 3 is not in use.
  EXPECT_EQ(ctf_define_enumerator(fp.get(), e, "A", 3), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_DUPLICATE);
  ctf_type_id u = ctf_define_union(fp.get(), 1, "u");
  ctf_add_member(fp.get(), u, "p", p);
  ctf_add_member(fp.get(), u, "arr", arr);
  ctf_define_variable(fp.get(), "g", u);
  ASSERT_EQ(ctf_update(fp.get()), 0);
  std::string want = describe(fp.get());
  std::vector<uint8_t> keep;
  // With a threshold of 0 even this small image gets compressed.
  ctf_ptr r = reopen(fp.get(), 0, &keep);
  ASSERT_GE(keep.size(), 4u);
  // Byte 3 of the header holds the flags, and its lowest bit marks a compressed body. Without this
  // check the test could pass on a plain image and say nothing about compression.
  EXPECT_EQ(keep[3] & 1, 1);
  EXPECT_EQ(describe(r.get()), want);
  EXPECT_STREQ(ctf_data_section_of(fp.get()).name, ".ctf");
  // Both union members start at offset 0, so the size is that of the larger one: 32 for the array
  // against 8 for the pointer.
  EXPECT_NE(want.find("union u size=32 align=8 p:char *@0 arr:char *[4]@0"), std::string::npos)
      << want;
}

TEST(CtfCreate, WritersAgree) {
  ctf_ptr fp = new_writable();
  ctf_type_id i = add_int(fp.get(), "int", 32);
  ctf_define_typedef(fp.get(), 1, "myint", i);
  testsupport::scratch_dir dir("ctf-write");
  std::string plain = dir.file("plain.ctf"), packed = dir.file("packed.ctf"),
              gz = dir.file("gz.ctf.gz");
  int fd = open(plain.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_EQ(ctf_write(fp.get(), fd), 0);
  close(fd);
  fd = open(packed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_EQ(ctf_write_compressed(fp.get(), fd), 0);
  close(fd);
  gzFile g = gzopen(gz.c_str(), "wb");
  ASSERT_EQ(ctf_write_gzip(fp.get(), g), 0);
  gzclose(g);
  auto slurp = [](const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  };
  // The buffer for the gzip contents is 16 bytes larger than the plain file. Surplus output would
  // then make n too large and fail the comparison, where an exact buffer would cut it off
  // unnoticed.
  std::vector<uint8_t> a = slurp(plain), b = slurp(packed), c(a.size() + 16);
  g = gzopen(gz.c_str(), "rb");
  int n = gzread(g, c.data(), unsigned(c.size()));
  gzclose(g);
  c.resize(size_t(n));
  // The gzip writer wraps the plain image, so the unpacked bytes must be identical. The packed
  // file is compressed inside the container format, so it is compared by opening it and describing
  // its types.
  EXPECT_EQ(a, c);
  int err;
  ctf_ptr ra = open_bytes(a, &err), rb = open_bytes(b, &err);
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(describe(ra.get()), describe(rb.get()));
  // Ids are given in order of definition from 1: int is 1 and the typedef 2.
  EXPECT_EQ(ctf_find_by_name(rb.get(), "myint"), 2);
}

// The member count lives in the 24 bits of the info word: an enum whose
// count has reached 16777214 (set here directly rather than by adding that
// many) takes one more enumerator, the 16777215th, and refuses the next.
TEST(CtfCreate, EnumeratorLimit) {
  ctf_ptr fp = new_writable();
  ctf_type_id e = ctf_define_enum(fp.get(), 1, "big");
  // This is the container's own record, so changing it changes what the next add sees. The pointer
  // is read again after an add and relies on the record staying in place.
  ctf_dtdef *dtd = ctf_dtd_lookup(fp.get(), uint32_t(e));
  ASSERT_TRUE(dtd);
  // Only the count is set; the member list stays empty. The limit must therefore be tested against
  // the count in the info word, not against the length of the list.
  dtd->info = ctf_type_info(CTF_K_ENUM, 1, CTF_MAX_VLEN - 1);
  EXPECT_EQ(ctf_define_enumerator(fp.get(), e, "last", 1), 0);
  EXPECT_EQ(ctf_info_vlen(dtd->info), CTF_MAX_VLEN);
  EXPECT_EQ(ctf_define_enumerator(fp.get(), e, "one_too_many", 2), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_DTFULL);
  ctf_type_id s = ctf_define_struct(fp.get(), 1, "wide");
  // The struct begins at the limit itself, so its very first member is refused, with the same code
  // as for the enum.
  ctf_dtd_lookup(fp.get(), uint32_t(s))->info = ctf_type_info(CTF_K_STRUCT, 1, CTF_MAX_VLEN);
  EXPECT_EQ(ctf_add_member(fp.get(), s, "m", e), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_DTFULL);
}

// Duplicate names are found in large definitions too (past the few members
// that are scanned), including ones added before a serialisation and after
// the index was first built; unnamed members never clash.
TEST(CtfCreate, DuplicateNamesInLargeDefinitions) {
  ctf_ptr fp = new_writable();
  ctf_file *f = fp.get();
  ctf_encoding_info ie{1, 0, 32};
  ctf_type_id i = ctf_define_integer(f, 1, "int", &ie);
  ctf_type_id e = ctf_define_enum(f, 1, "many");
  ctf_type_id s = ctf_define_struct(f, 1, "wide");
  ctf_type_id u = ctf_define_union(f, 1, "overlay");
  const int n = 3000;
  // Each round puts one name into the enum, the struct and the union, plus an unnamed member into
  // the struct, which therefore grows twice as fast as the other two.
  for (int k = 0; k < n; ++k) {
    std::string name = "m" + std::to_string(k);
    ASSERT_EQ(ctf_define_enumerator(f, e, name.c_str(), k), 0) << name;
    ASSERT_EQ(ctf_add_member(f, s, name.c_str(), i), 0) << name;
    ASSERT_EQ(ctf_add_member(f, u, name.c_str(), i), 0) << name;
    ASSERT_EQ(ctf_add_member(f, s, "", i), 0);
    // n / 2 is 1500, and the update runs after that round's adds. m1500 is thus the last name from
    // before the serialisation and m1501 the first one after it; both are tried as duplicates
    // below.
    if (k == n / 2) {
      ASSERT_EQ(ctf_update(f), 0);
    }
  }
  // The list takes both ends, three neighbours near the start and both sides of the update.
  for (const char *dup : {"m0", "m15", "m16", "m17", "m1500", "m1501", "m2999"}) {
    // No enumerator has the value -1, so the clash can come only from the name.
    EXPECT_EQ(ctf_define_enumerator(f, e, dup, -1), -1) << dup;
    EXPECT_EQ(ctf_last_error(f), ECTF_DUPLICATE) << dup;
    EXPECT_EQ(ctf_add_member(f, s, dup, i), -1) << dup;
    EXPECT_EQ(ctf_last_error(f), ECTF_DUPLICATE) << dup;
    EXPECT_EQ(ctf_add_member(f, u, dup, i), -1) << dup;
    EXPECT_EQ(ctf_last_error(f), ECTF_DUPLICATE) << dup;
  }
  // A name that is new after all the refusals still goes in, and is itself known as taken from the
  // next call on.
  EXPECT_EQ(ctf_define_enumerator(f, e, "m3000", 3000), 0);
  EXPECT_EQ(ctf_define_enumerator(f, e, "m3000", 3001), -1);
  EXPECT_EQ(ctf_add_member(f, s, "", i), 0);
  // 3000 named and 3000 unnamed members plus the one just added make 6001; the enum has 3000 plus
  // "m3000", 3001. A refused add that left a member behind would raise these sizes.
  EXPECT_EQ(ctf_dtd_lookup(f, uint32_t(s))->members.size(), size_t(2 * n + 1));
  EXPECT_EQ(ctf_dtd_lookup(f, uint32_t(e))->members.size(), size_t(n + 1));
  // The names of one definition say nothing about another's.
  ctf_type_id e2 = ctf_define_enum(f, 1, "other");
  EXPECT_EQ(ctf_define_enumerator(f, e2, "m0", 0), 0);
}

TEST(CtfAtoms, InternRollBackAndWrite) {
  ctf_ptr fp = new_writable();
  ctf_file *f = fp.get();
  uint32_t a = ctf_atom_add(f, "zeta");
  // Adding a string that is already there gives the same offset, so equal strings can be compared
  // by offset.
  EXPECT_EQ(ctf_atom_add(f, "zeta"), a);
  EXPECT_STREQ(ctf_string_raw(f, a), "zeta");
  // An atom keeps the snapshot count that was current when it was added. "later" gets 5 and is
  // dropped by the rollback to 4; "zeta" was added before the count was set here and stays.
  f->snapshots = 5;
  uint32_t later = ctf_atom_add(f, "later");
  ctf_atoms_roll_back(f, 4);
  EXPECT_EQ(ctf_string_raw(f, later), nullptr);
  EXPECT_STREQ(ctf_string_raw(f, a), "zeta");
  // The table records the addresses of these variables and fills them in when the strings are
  // written. They must stay alive until the references are purged.
  uint32_t r1 = 0, r2 = 0, r3 = 0;
  ctf_atom_add_ref(f, "zeta", &r1);
  ctf_atom_add_ref(f, "alpha", &r2);
  ctf_atom_add_ref(f, "", &r3);
  size_t len;
  char *tab = ctf_atoms_write_strtab(f, &len);
  ctf_atoms_purge_refs(f);
  ASSERT_TRUE(tab);
  // The empty string comes first and the others follow in sorted order, not in order of adding: 0
  // for "", 1 for "alpha", 1 + 6 = 7 for "zeta", 12 bytes in all. The lengths are given explicitly
  // because the text contains zero bytes.
  EXPECT_EQ(std::string(tab, len), std::string("\0alpha\0zeta\0", 12));
  EXPECT_EQ(r2, 1u);
  EXPECT_EQ(r1, 7u);
  EXPECT_EQ(r3, 0u);
  std::free(tab);
  // The top bit sends offset 5 to an outside string table. None is attached, so the placeholder
  // text comes back instead of a null pointer.
  EXPECT_STREQ(ctf_string_at(f, 0x80000005), "(?)");
}

}  // namespace

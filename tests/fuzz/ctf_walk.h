// Every query of the CTF library on one container, for the CTF fuzz
// targets: each type's kind, declaration, size, alignment, encoding,
// references, members, enumerators, array and function information, the
// variables, and name lookups of what it finds.
#ifndef TESTS_FUZZ_CTF_WALK_H
#define TESTS_FUZZ_CTF_WALK_H

#include <cstdlib>

#include "libctf/ctf.h"

namespace ctffuzz {

inline int walk_type(ctf_type_id t, int, void *arg) {
  auto *fp = static_cast<ctf_file *>(arg);
  ctf_type_kind_of(fp, t);
  ctf_type_resolved(fp, t);
  ctf_type_referenced(fp, t);
  ctf_type_pointer_to(fp, t);
  ctf_type_byte_size(fp, t);
  ctf_type_alignment(fp, t);
  ctf_encoding_info e;
  ctf_type_encoding(fp, t, &e);
  ctf_array_info_rec a;
  ctf_array_info(fp, t, &a);
  ctf_function_info f;
  if (ctf_function_type_info(fp, t, &f) == 0) {
    ctf_type_id args[8];
    ctf_function_type_args(fp, t, 8, args);
  }
  ctf_member_iter(
      fp, t, [](const char *, ctf_type_id, unsigned long, void *) { return 0; }, nullptr);
  ctf_enum_iter(
      fp, t, [](const char *, int, void *) { return 0; }, nullptr);
  ctf_enumerator_name(fp, t, 0);
  ctf_type_walk(
      fp, t, [](const char *, ctf_type_id, unsigned long, int, void *) { return 0; }, nullptr);
  ctf_type_compatible(fp, t, fp, 1);
  char *plain = ctf_type_plain_name(fp, t);
  std::free(plain);
  char *name = ctf_type_aname(fp, t);
  if (name) {
    ctf_find_by_name(fp, name);
    std::free(name);
  }
  char small[8];
  ctf_type_name_into(fp, t, small, sizeof small);
  return 0;
}

inline void walk(ctf_file *fp) {
  ctf_type_iter_every(fp, walk_type, fp);
  ctf_variable_iter(
      fp,
      [](const char *name, ctf_type_id, void *arg) {
        ctf_find_variable(static_cast<ctf_file *>(arg), name);
        return 0;
      },
      fp);
  for (const char *n : {"int", "struct foo", "const struct foo *", "unsigned int", "char **"})
    ctf_find_by_name(fp, n);
}

}  // namespace ctffuzz

#endif  // TESTS_FUZZ_CTF_WALK_H

// A test-only writer of the CTF data that ctf.cases adds to its program:
// the types and variables of data/ctf/prog.s, built with the CTF library's
// writable containers and written, uncompressed, to the file named.
#include <cstdio>
#include <cstdlib>

#include "libctf/ctf.h"

namespace {

// Returns 1 so that main can report and exit in one statement. A null fp means no container exists
// to ask for its last error, so the text for code 0 is printed.
int fail(const char *what, ctf_file *fp) {
  std::fprintf(stderr, "ctf_fixture_writer: %s: %s\n", what,
               ctf_error_text(fp ? ctf_last_error(fp) : 0));
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ctf_fixture_writer OUTPUT\n");
    return 2;
  }
  int err = 0;
  ctf_file *fp = ctf_new_writable(&err);
  if (fp == nullptr) return fail("ctf_new_writable", nullptr);

  ctf_encoding_info int_enc{1, 0, 32}, char_enc{3, 0, 8}, uint_enc{0, 0, 32};
  // The ids are not tested one by one: a negative id marks a failure, and one test before the
  // variables covers these four.
  ctf_type_id int_t = ctf_define_integer(fp, 1, "int", &int_enc);
  ctf_type_id char_t = ctf_define_integer(fp, 1, "char", &char_enc);
  ctf_type_id uint_t = ctf_define_integer(fp, 1, "unsigned int", &uint_enc);
  ctf_type_id char_ptr = ctf_define_pointer(fp, 1, char_t);

  // The list node refers to itself through a pointer defined before it is
  // complete.
  ctf_type_id node = ctf_define_struct(fp, 1, "node");
  ctf_type_id node_ptr = ctf_define_pointer(fp, 1, node);
  if (ctf_add_member(fp, node, "value", int_t) < 0 ||
      ctf_add_member(fp, node, "next", node_ptr) < 0)
    return fail("struct node", fp);

  ctf_type_id point = ctf_define_struct(fp, 1, "point");
  if (ctf_add_member(fp, point, "x", int_t) < 0 || ctf_add_member(fp, point, "y", int_t) < 0)
    return fail("struct point", fp);
  ctf_type_id point_t = ctf_define_typedef(fp, 1, "point_t", point);

  ctf_type_id color = ctf_define_enum(fp, 1, "color");
  // The values skip 1, so an enumerator's value is not its position: GREEN is second but holds 2.
  if (ctf_define_enumerator(fp, color, "RED", 0) < 0 ||
      ctf_define_enumerator(fp, color, "GREEN", 2) < 0 ||
      ctf_define_enumerator(fp, color, "BLUE", 3) < 0)
    return fail("enum color", fp);

  ctf_array_info_rec row{int_t, int_t, 4};
  ctf_type_id row_t = ctf_define_array(fp, 1, &row);
  // The function returns int and takes no arguments, which is why the argument list passed next is
  // null.
  ctf_function_info main_info{int_t, 0, 0};
  ctf_type_id main_t = ctf_define_function(fp, 1, &main_info, nullptr);

  if (int_t < 0 || char_t < 0 || uint_t < 0 || char_ptr < 0 || node_ptr < 0 || point_t < 0 ||
      row_t < 0 || main_t < 0)
    return fail("types", fp);
  // The function main is entered as a variable too, with a function type, and origin takes the
  // structure itself rather than point_t.
  if (ctf_define_variable(fp, "g", int_t) < 0 || ctf_define_variable(fp, "origin", point) < 0 ||
      ctf_define_variable(fp, "hue", color) < 0 ||
      ctf_define_variable(fp, "greeting", char_ptr) < 0 ||
      ctf_define_variable(fp, "counter", uint_t) < 0 || ctf_define_variable(fp, "main", main_t) < 0)
    return fail("variables", fp);

  size_t size = 0;
  // The last argument is the size from which data is compressed; the largest size_t keeps it
  // uncompressed.
  unsigned char *bytes = ctf_write_to_memory(fp, &size, static_cast<size_t>(-1));
  if (bytes == nullptr) return fail("ctf_write_to_memory", fp);
  std::FILE *out = std::fopen(argv[1], "wb");
  bool written = out && std::fwrite(bytes, 1, size, out) == size;
  // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
  // write even after a full fwrite.
  if (out && std::fclose(out) != 0) written = false;
  std::free(bytes);
  ctf_file_close(fp);
  if (!written) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}

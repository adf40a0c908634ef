// A JIT reader plug-in for the debugger's tests.  Its images are small
// texts the test program keeps in memory: "file NAME", "block BEGIN END
// NAME" and "line LINE PC" lines, numbers in hexadecimal.  Built three
// ways: the reader, one that claims interface version 2, and one without
// the entry symbol.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/compile/jit_reader.h"

namespace {

int read_image(jit_reader_interface *, jit_symbol_callbacks *cb, void *memory, long size) {
  if (memory == nullptr || size < 0) return JIT_FAILURE;
  std::string text(static_cast<const char *>(memory), static_cast<size_t>(size));
  jit_object *obj = cb->object_open(cb);
  jit_symtab *symtab = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    char name[128] = "";
    unsigned long long a = 0, b = 0;
    if (sscanf(line.c_str(), "file %127s", name) == 1) {
      symtab = cb->symtab_open(cb, obj, name);
    } else if (symtab != nullptr &&
               sscanf(line.c_str(), "block %llx %llx %127s", &a, &b, name) == 3) {
      cb->block_open(cb, symtab, nullptr, a, b, name);
    } else if (symtab != nullptr && sscanf(line.c_str(), "line %llx %llx", &a, &b) == 2) {
      jit_line_mapping m{static_cast<int32_t>(a), b};
      cb->line_mapping_add(cb, symtab, 1, &m);
    }
  }
  if (symtab != nullptr) cb->symtab_close(cb, symtab);
  cb->object_close(cb, obj);
  return JIT_SUCCESS;
}

int unwind_frame(jit_reader_interface *, jit_unwind_callbacks *) { return JIT_FAILURE; }

jit_frame_id frame_id(jit_reader_interface *, jit_unwind_callbacks *) { return {0, 0}; }

void destroy(jit_reader_interface *) {}

jit_reader_interface *the_reader() {
  static jit_reader_interface reader = {
#ifdef JIT_READER_CLAIMS_VERSION
      JIT_READER_CLAIMS_VERSION,
#else
      JIT_READER_VERSION,
#endif
      nullptr,
      read_image,
      unwind_frame,
      frame_id,
      destroy};
  return &reader;
}

}  // namespace

#ifndef JIT_READER_WITHOUT_ENTRY
extern "C" jit_reader_init_function zek_init_reader;
extern "C" __attribute__((visibility("default"))) jit_reader_interface *zek_init_reader() {
  return the_reader();
}
#else
extern "C" jit_reader_interface *other_init_reader();
extern "C" __attribute__((visibility("default"))) jit_reader_interface *other_init_reader() {
  return the_reader();
}
#endif

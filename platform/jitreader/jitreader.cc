// A JIT reader plug-in for the debugger's tests.  Its images are small
// texts the test program keeps in memory: "file NAME", "block BEGIN END
// NAME" and "line LINE PC" lines, numbers in hexadecimal.  Built three
// ways: the reader, one that claims interface version 2, and one without
// the entry symbol.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "zek/compile/jit_reader.h"

namespace {

// The code of the images read: only its frames are this reader's.
std::vector<std::pair<uint64_t, uint64_t>> &code_ranges() {
  static std::vector<std::pair<uint64_t, uint64_t>> ranges;
  return ranges;
}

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
      code_ranges().emplace_back(a, b);
    } else if (symtab != nullptr && sscanf(line.c_str(), "line %llx %llx", &a, &b) == 2) {
      jit_line_mapping m{static_cast<int32_t>(a), b};
      cb->line_mapping_add(cb, symtab, 1, &m);
    }
  }
  if (symtab != nullptr) cb->symtab_close(cb, symtab);
  cb->object_close(cb, obj);
  return JIT_SUCCESS;
}

// Register numbers as the debugger numbers SPARC's: %sp, %fp, %i7, pc, npc.
constexpr int sp_reg = 14, fp_reg = 30, i7_reg = 31, pc_reg = 68, npc_reg = 69;

// A 32-bit big-endian register, or false when it cannot be read.
bool read_reg(jit_unwind_callbacks *cb, int reg, uint32_t *out) {
  jit_reg_value *v = cb->reg_get(cb, reg);
  if (v == nullptr) return false;
  bool ok = v->defined != 0 && v->size == 4;
  if (ok)
    *out = static_cast<uint32_t>(v->value[0]) << 24 | static_cast<uint32_t>(v->value[1]) << 16 |
           static_cast<uint32_t>(v->value[2]) << 8 | v->value[3];
  v->free(v);
  return ok;
}

void free_value(jit_reg_value *v) { std::free(v); }

void set_reg(jit_unwind_callbacks *cb, int reg, uint32_t word) {
  auto *v = static_cast<jit_reg_value *>(std::calloc(1, sizeof(jit_reg_value) + 4));
  if (v == nullptr) return;
  v->size = 4;
  v->defined = 1;
  v->free = free_value;
  for (int i = 0; i < 4; ++i) v->value[i] = static_cast<unsigned char>(word >> (24 - 8 * i));
  cb->reg_set(cb, reg, v);
}

// The caller resumes after the call at %i7 with the frame pointer as its
// stack pointer.  Its window is the one before this frame's save: its %o
// registers are this frame's %i, its %l and %i are in the save area at
// this frame's %sp, and the globals are shared.
int unwind_frame(jit_reader_interface *, jit_unwind_callbacks *cb) {
  uint32_t i7 = 0, fp = 0, pc = 0, sp = 0;
  if (!read_reg(cb, pc_reg, &pc)) return JIT_FAILURE;
  bool ours = false;
  for (const auto &[begin, end] : code_ranges()) ours = ours || (pc >= begin && pc < end);
  if (!ours) return JIT_FAILURE;
  if (!read_reg(cb, i7_reg, &i7) || !read_reg(cb, fp_reg, &fp) || !read_reg(cb, sp_reg, &sp))
    return JIT_FAILURE;
  unsigned char save_area[64];
  if (cb->target_read(sp, save_area, sizeof save_area) != 1) return JIT_FAILURE;
  for (int r = 0; r < 8; ++r) {
    uint32_t word = 0;
    if (read_reg(cb, r, &word)) set_reg(cb, r, word);
    if (read_reg(cb, 24 + r, &word)) set_reg(cb, 8 + r, word);
  }
  for (int r = 0; r < 16; ++r) {
    const unsigned char *b = save_area + 4 * r;
    set_reg(cb, 16 + r,
            static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
                static_cast<uint32_t>(b[2]) << 8 | b[3]);
  }
  set_reg(cb, pc_reg, i7 + 8);
  set_reg(cb, npc_reg, i7 + 12);
  set_reg(cb, sp_reg, fp);
  return JIT_SUCCESS;
}

jit_frame_id frame_id(jit_reader_interface *, jit_unwind_callbacks *cb) {
  uint32_t fp = 0, i7 = 0;
  read_reg(cb, fp_reg, &fp);
  read_reg(cb, i7_reg, &i7);
  return {i7, fp};
}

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

// Symbol helpers the listers and the dumper share: a symbol's address, the
// name tests of their sort orders, owned arrays from the checked allocator,
// and the one loader of a file's symbol table.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/types.h"

// The symbol's value plus its section's address.
inline vof_vma symbol_address(const asymbol *symbol) {
  return symbol->value + (symbol->section != nullptr ? symbol->section->vma : 0);
}

// Names of the compiler's marker symbols ("tolk_compiled", "ocra2_compiled").
bool symbol_has_compiler_mark(const char *name);
// A file symbol, or a name ending in ".o" or ".a".
bool symbol_looks_like_file_name(const asymbol *symbol);

struct free_deleter {
  void operator()(void *block) const { std::free(block); }
};

// An array of T in memory from the checked allocator (running out is the
// tools' one message and status 1), sized in bytes as the library's size
// queries give them, and released however the holder is left.
template <typename T>
class checked_array {
 public:
  checked_array() = default;
  // Room for `bytes` bytes, and for one element at least.
  static checked_array for_bytes(size_t bytes);
  // Takes over a block the library allocated with malloc.
  static checked_array adopt(T *block, size_t count) {
    checked_array a;
    a.data_.reset(block);
    a.count_ = count;
    return a;
  }
  T *data() const { return data_.get(); }
  size_t capacity() const { return count_; }
  T &operator[](size_t i) const { return data_.get()[i]; }
  void reset() {
    data_.reset();
    count_ = 0;
  }

 private:
  std::unique_ptr<T[], free_deleter> data_;
  size_t count_ = 0;
};

void *checked_block(size_t bytes);

template <typename T>
checked_array<T> checked_array<T>::for_bytes(size_t bytes) {
  size_t count = bytes / sizeof(T) + (bytes % sizeof(T) != 0);
  if (count == 0) count = 1;
  checked_array a;
  a.data_.reset(static_cast<T *>(checked_block(count * sizeof(T))));
  a.count_ = count;
  return a;
}

// A file's symbol pointers as the library hands them out.
struct symbol_table {
  checked_array<asymbol *> symbols;
  long count = 0;
  asymbol **data() const { return symbols.data(); }
};

enum class symbol_read { ok, size_failed, read_failed };

// Reads the file's symbol table, or with dynamic its dynamic symbol table,
// into the table; the library's error is left set on a failure, and each
// tool reports that in its own words.
[[nodiscard]] symbol_read load_symbol_table(vof *file, bool dynamic, symbol_table &table);

// The on-disk index cache: .zek_index files named by build id under a
// cache directory, written after partial symbols were built and mapped
// back in by a later run, with its settings and statistics commands.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zeksupport/host.h"

struct dwarf2_per_objfile;
struct objfile;

// Owner of the memory behind an index read from the cache; an objfile
// keeps its own alive as long as it lives.
class index_cache_resource {
 public:
  virtual ~index_cache_resource() = default;
};

class index_cache_resource_mmap final : public index_cache_resource {
 public:
  explicit index_cache_resource_mmap(mapped_file file) : m_file(std::move(file)) {}
  std::span<const uint8_t> bytes() const {
    return {static_cast<const uint8_t *>(m_file.data()), m_file.size()};
  }

 private:
  mapped_file m_file;
};

// The cache file name of a build id: lower-case hexadecimal, two digits a
// byte.
std::string build_id_to_string(std::span<const uint8_t> build_id);
// The objfile's build id bytes; empty when it has none.
std::span<const uint8_t> objfile_build_id(objfile *of);

class index_cache {
 public:
  void set_directory(std::string dir);
  const std::string &directory() const { return m_dir; }
  void enable();
  void disable();
  bool enabled() const { return m_enabled; }

  // The cached index of the build id, or empty; the mapping goes to
  // *resource, replacing what was there.
  std::span<const uint8_t> lookup(std::span<const uint8_t> build_id,
                                  std::unique_ptr<index_cache_resource> *resource);
  // Writes the objfile's index into the cache (nothing when disabled);
  // problems only warn.
  void store(dwarf2_per_objfile *state);

  void hit() {
    if (m_enabled) ++m_hits;
  }
  void miss() {
    if (m_enabled) ++m_misses;
  }
  unsigned n_hits() const { return m_hits; }
  unsigned n_misses() const { return m_misses; }

 private:
  std::string m_dir;
  bool m_enabled = false;
  unsigned m_hits = 0;
  unsigned m_misses = 0;
};

extern index_cache global_index_cache;
extern bool debug_index_cache;

void _initialize_index_cache();

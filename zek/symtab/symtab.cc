// Symbol lookups over whatever symbol table is installed: none until
// symbol tables load (every lookup finds nothing), or a fake one in tests.
// Lookups inside one block walk the block's own symbols.
#include "zek/symtab/symtab.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/lang/cp_support.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

namespace {

symtab_seam_ops &seam() {
  static symtab_seam_ops ops;
  return ops;
}

bool domain_matches(const symbol *sym, int domain) {
  // Classes live in both domains, as C++ lets them be named without "struct".
  if (sym->domain == domain) return true;
  return domain == VAR_DOMAIN && sym->domain == STRUCT_DOMAIN && sym->lang == language_cplus;
}

}  // namespace

symtab_seam_ops set_symtab_seam_ops(const symtab_seam_ops &ops) {
  symtab_seam_ops old = seam();
  seam() = ops;
  return old;
}

unsigned &symbol_lookup_debug() {
  static unsigned level = 0;
  return level;
}

const char *domain_name(int domain) {
  switch (domain) {
    case VAR_DOMAIN:
      return "VAR_DOMAIN";
    case STRUCT_DOMAIN:
      return "STRUCT_DOMAIN";
    default:
      return "UNDEF_DOMAIN";
  }
}

const block *block_static_scope(const block *b) {
  if (b == nullptr || b->is_global) return nullptr;
  while (b && !b->is_static) b = b->superblock;
  return b;
}

const block *block_global_scope(const block *b) {
  while (b && !b->is_global) b = b->superblock;
  return b;
}

zekarch *block_architecture(const block *b) {
  return b && b->of ? objfile_architecture(b->of) : target_zekarch();
}

symbol *block_containing_function(const block *b) {
  for (; b; b = b->superblock)
    if (b->function && !b->inlined) return b->function;
  return nullptr;
}

block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain) {
  return seam().lookup_symbol_in_scope ? seam().lookup_symbol_in_scope(name, scope, domain)
                                       : block_symbol{};
}

const block *block_at_pc(uint64_t) { return nullptr; }

block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain) {
  if (b == nullptr) return {};
  for (symbol *sym : b->symbols)
    if (domain_matches(sym, domain) && std::strcmp(symbol_source_name(sym), name) == 0)
      return {sym, b};
  return {};
}

block_symbol lookup_symbol_in_static_block(const char *name, const block *b, int domain) {
  return lookup_symbol_in_block(name, block_static_scope(b), domain);
}

block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain) {
  return seam().lookup_global_linkage_symbol ? seam().lookup_global_linkage_symbol(name, b, domain)
                                             : block_symbol{};
}

block_symbol lookup_static_linkage_symbol(const char *name, int domain) {
  return seam().lookup_static_linkage_symbol ? seam().lookup_static_linkage_symbol(name, domain)
                                             : block_symbol{};
}

block_symbol lookup_language_this(const char *this_name, const block *b) {
  if (this_name == nullptr) return {};
  for (; b; b = b->superblock) {
    block_symbol found = lookup_symbol_in_block(this_name, b, VAR_DOMAIN);
    if (found.sym) return found;
    if (b->function) break;
  }
  return {};
}

bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name) {
  return lookup_minimal_symbol(name, nullptr);
}

bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of) {
  return seam().lookup_minimal_symbol ? seam().lookup_minimal_symbol(name, of)
                                      : bound_minimal_symbol{};
}

bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc) {
  return seam().minimal_symbol_at_pc ? seam().minimal_symbol_at_pc(pc) : bound_minimal_symbol{};
}

uint64_t get_msymbol_address(objfile *, const minimal_symbol *msym) {
  return msym ? msym->address : 0;
}

const block *get_selected_block() {
  if (seam().selected_block) return seam().selected_block();
  frame_info *frame = selected_frame_if_frames();
  return frame ? get_frame_block(frame, nullptr) : nullptr;
}

void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data) {
  if (seam().iterate_over_file_blocks) seam().iterate_over_file_blocks(callback, data);
}

const std::string &lookup_name_info::cplus_form() const {
  if (!m_cplus_done) {
    m_cplus_done = true;
    std::string name = m_name;
    if (m_completion) {
      char *stripped = cp_strip_parameters_for_completion(name.c_str(), true);
      if (stripped) {
        name = stripped;
        std::free(stripped);
      }
    }
    std::string canonical = cp_canonical_name_string(name.c_str());
    m_cplus = canonical.empty() ? name : canonical;
  }
  return m_cplus;
}

void load_main_symbol_file(const char *file, int) {
  struct stat st;
  if (stat(file, &st) != 0) raise_errno_error(file);
  raise_error("\"%s\": can't read symbols: not supported.", file);
}

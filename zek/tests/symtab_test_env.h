// The world of a symbol-table test: the UI of zek_test_env.h, the file-name
// languages, a SPARC architecture and objfiles in the current program
// space, taken out again (with the symbol cache flushed) afterwards.
#pragma once

#include <memory>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/support/observable.h"
#include "zek/symtab/block.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {

class SymtabTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_type_hooks();
    register_language_file_extensions();
    arch_ = zekarch_create_sparc32();
    symbol_lookup_debug() = 0;
  }
  void TearDown() override {
    symbol_lookup_debug() = 0;
    auto &list = current_program_space()->objfiles;
    for (auto &of : files_) std::erase(list, of.get());
    files_.clear();
    symbol_cache_flush(current_program_space());
    reset_type_hooks();
    UiTest::TearDown();
  }
  // A new objfile at the end of the program space's list.
  objfile *add_file(const char *name) {
    files_.push_back(std::make_unique<objfile>(arch_.get(), name));
    current_program_space()->objfiles.push_back(files_.back().get());
    zek::observers::events.new_objfile.notify(files_.back().get());
    return files_.back().get();
  }

 public:
  symbol *sym(objfile *of, const char *name, int aclass = LOC_STATIC, int domain = VAR_DOMAIN,
              language lang = language_c) {
    symbol *s = new_symbol(of);
    s->linkage_name = name;
    s->set_aclass_index(aclass);
    s->domain = domain;
    s->lang = lang;
    return s;
  }

 protected:
  std::unique_ptr<zekarch> arch_;
  std::vector<std::unique_ptr<objfile>> files_;
};

}  // namespace zektest

// What the floors beneath the symbol tables ask of them: a program linked
// without the tables hears what is missing, and the debugger's asks reach
// the tables (here the fake ones a test installs) and walk a block's
// symbols as the tables do.
#include "zek/arch/symbol_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zek/symtab/block.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

class AskSymbolTablesTest : public TypeTest {};

TEST_F(AskSymbolTablesTest, EveryAskOfMissingTablesSaysWhatIsMissing) {
  symbol_lookup none;
  const block *found = nullptr;
  const char *text = "X";
  const struct {
    const char *ask;
    std::function<void()> run;
    const char *error;
  } cases[] = {
      {"scope", [&] { none.lookup_symbol_in_scope("x", nullptr, VAR_DOMAIN); },
       "Symbol lookup is not supported by this build."},
      {"block at pc", [&] { none.block_at_pc(0x10); },
       "Symbol lookup is not supported by this build."},
      {"block map", [&] { none.block_map_at_pc(0x10, &found); },
       "Symbol lookup is not supported by this build."},
      {"block symbols", [&] { none.block_symbol_list(nullptr); },
       "Symbol lookup is not supported by this build."},
      {"minimal by name", [&] { none.lookup_minimal_symbol_by_name("main"); },
       "Minimal symbol lookup is not supported by this build."},
      {"minimal at pc", [&] { none.minimal_symbol_at_pc(0x10); },
       "Minimal symbol lookup is not supported by this build."},
      {"section", [&] { none.find_pc_section(0x10); },
       "Object-file lookup is not supported by this build."},
      {"main", [&] { none.program_main_function_name(); },
       "Object-file lookup is not supported by this build."},
      {"line", [&] { none.source_line_at_pc(0x10, 0); },
       "Source lookup is not supported by this build."},
      {"listing", [&] { none.print_source_lines(nullptr, 1, 2, SOURCE_PRINT_QUIET); },
       "Source lookup is not supported by this build."},
      {"overlays", [&] { none.overlay_debugging(); },
       "Overlay debugging is not supported by this build."},
      {"overlay section", [&] { none.overlay_section_at_pc(0x10); },
       "Overlay debugging is not supported by this build."},
      {"macros", [&] { none.expand_next_macro_token(&text, nullptr); },
       "Macro expansion is not supported by this build."},
  };
  for (const auto &c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.ask << ": answered";
    } catch (const zek_exception_error &ex) {
      EXPECT_EQ(std::string(ex.what()), c.error) << c.ask;
    }
  }
}

// The installed answers are the symbol tables' own, which consult the fake
// tables first: what the floors beneath see is what the tables say.
TEST_F(AskSymbolTablesTest, TheAsksReachTheSymbolTables) {
  static block inner;
  static symbol variable;
  static minimal_symbol routine;
  inner.start = 0x100;
  inner.end = 0x200;
  routine.linkage_name = "routine";
  routine.address = 0x100;
  scoped_symbol_tables fake;
  fake.blocks = [](uint64_t pc) -> const block * {
    return pc >= inner.start && pc < inner.end ? &inner : nullptr;
  };
  fake.symbols = [](const char *name, const block *, int domain) {
    return std::string(name) == "v" && domain == VAR_DOMAIN ? block_symbol{&variable, &inner}
                                                            : block_symbol{};
  };
  fake.minimal_symbols_at = [](uint64_t pc) {
    return pc == 0x180 ? bound_minimal_symbol{&routine, nullptr} : bound_minimal_symbol{};
  };

  symbol_lookup &tables = symbol_lookup_hooks();
  EXPECT_EQ(tables.block_at_pc(0x180), &inner);
  EXPECT_EQ(tables.block_at_pc(0x200), nullptr);
  block_symbol hit = tables.lookup_symbol_in_scope("v", nullptr, VAR_DOMAIN);
  EXPECT_EQ(hit.sym, &variable);
  EXPECT_EQ(hit.blk, &inner);
  EXPECT_EQ(tables.lookup_symbol_in_scope("v", nullptr, STRUCT_DOMAIN).sym, nullptr);
  EXPECT_EQ(tables.minimal_symbol_at_pc(0x180).minsym, &routine);
  EXPECT_EQ(tables.minimal_symbol_at_pc(0x184).minsym, nullptr);
}

// A block's symbols come in the order the tables' own walk gives them.
TEST_F(AskSymbolTablesTest, ABlocksSymbolsComeInTheTablesOrder) {
  const char *names[] = {"a", "b", "c"};
  multidictionary *md = multidict_new_linear_expandable(language_c);
  std::vector<symbol *> added;
  for (const char *name : names) {
    symbol *sym = new_symbol(of_.get());
    sym->linkage_name = name;
    multidict_add_symbol(md, sym);
    added.push_back(sym);
  }
  block *b = new_block(of_.get());
  b->multidict = md;

  std::vector<symbol *> walked;
  for (symbol *sym : block_symbols(b)) walked.push_back(sym);
  std::vector<symbol *> listed = symbol_lookup_hooks().block_symbol_list(b);
  EXPECT_EQ(listed, walked);
  std::sort(listed.begin(), listed.end());
  std::sort(added.begin(), added.end());
  EXPECT_EQ(listed, added);
}

}  // namespace
}  // namespace zektest

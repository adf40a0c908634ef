// Symbol patterns of the report options ("f", "file.c", "file.c:12",
// "a/b"): parsed once the symbols exist and turned into address-sorted
// tables of runs of matching symbols that the reports look addresses up in.
#include <cctype>
#include <cstring>

#include "libtools/tool_base.h"
#include "sampo/sampo.h"
#include "vof/file.h"

namespace sampo {

namespace {

// Turns each pattern's text into a left symbol and, after a slash, a right symbol to match, then
// collects the matches in run.syms, run.right_ids and run.spec_arcs. add_symbol_spec only queues
// the text; sym_id_parse does the work in one pass over run.symtab, so the symbols and the
// source-file list must be complete and sorted before it runs. spec_selected and spec_arc_listed
// answer from the tables that pass leaves.
constexpr const char *kTableNames[NUM_TABLES] = {
    "INCL_GRAPH", "EXCL_GRAPH", "INCL_ARCS", "EXCL_ARCS", "INCL_FLAT", "EXCL_FLAT",
    "INCL_TIME",  "EXCL_TIME",  "INCL_ANNO", "EXCL_ANNO", "INCL_EXEC", "EXCL_EXEC"};

// One side's run records, as indices into its table (stable while filling).
struct side_runs {
  std::vector<size_t> runs;
  long prev_index = -2;
};

// A null or 0 field stands for "any". The last colon parts the file from a line or name:
// "file.c:12" gives file.c and 12. Without a colon a dot makes the text a file name, so
// "f.clone.3" is read as a function only when written ":f.clone.3".
void parse_spec(sampo_run &run, std::string text, profile_symbol *sym) {
  symbol_clear(sym);
  auto set_file = [&](const std::string &name) {
    source_file *f = find_source_file_by_name(run, name.c_str());
    // An unknown file gets a placeholder that no symbol points to; null here would make the
    // pattern match every file.
    sym->file = f != nullptr ? f : &run.non_existent_file;
  };
  size_t colon = text.rfind(':');
  if (colon != std::string::npos) {
    std::string file = text.substr(0, colon), rest = text.substr(colon + 1);
    if (!file.empty()) set_file(file);
    if (!rest.empty()) {
      if (std::isdigit((unsigned char)rest[0]))
        sym->line = std::atoi(rest.c_str());
      else
        sym->name = run.keep_name(rest);
    }
  } else if (text.find('.') != std::string::npos) {
    set_file(text);
  } else if (!text.empty() && std::isdigit((unsigned char)text[0])) {
    sym->line = std::atoi(text.c_str());
  } else if (!text.empty()) {
    sym->name = run.keep_name(text);
  }
}

void trace_pattern(const profile_symbol &p) {
  std::printf("%s:", p.file ? p.file->name.c_str() : "*");
  if (p.name)
    std::printf("%s", p.name);
  else if (p.line)
    std::printf("%d", p.line);
  else
    std::printf("*");
}

bool spec_matches(sampo_run &run, const profile_symbol &pattern, const profile_symbol &sym) {
  if (pattern.file != nullptr && pattern.file != sym.file) return false;
  if (pattern.line != 0 && pattern.line != sym.line) return false;
  if (pattern.name != nullptr) {
    const char *name = sym.name ? sym.name : "";
    char lead = vof_leading_char(run.exe);
    // The target's prefix comes off the symbol's name, not the pattern's: with '_' as prefix,
    // "main" matches "_main".
    if (lead != '\0' && name[0] == lead) ++name;
    if (std::strcmp(pattern.name, name) != 0) return false;
  }
  return true;
}

// Matches at symbols 3, 4, 5 and 9 make two records, one from 3's start to 5's end and one for 9.
// Indices must arrive in rising order.
void extend(symbol_table &table, side_runs &side, const profile_symbol &sym, long index) {
  if (side.prev_index != index - 1 || side.runs.empty()) {
    table.base.push_back(sym);
    side.runs.push_back(table.len() - 1);
  } else {
    table.base[side.runs.back()].end_addr = sym.end_addr;
  }
  side.prev_index = index;
}

}  // namespace

void add_symbol_spec(sampo_run &run, const char *text, int table) {
  symbol_spec spec;
  spec.text = text;
  spec.which_table = table;
  run.specs.push_front(std::move(spec));
}

void sym_id_parse(sampo_run &run) {
  // The list's head is the newest pattern; the walk is oldest first.
  std::vector<symbol_spec *> order;
  for (auto it = run.specs.rbegin(); it != run.specs.rend(); ++it) order.push_back(&*it);
  for (symbol_spec *spec : order) {
    std::string text = spec->text;
    size_t slash = text.find('/');
    if (slash != std::string::npos) {
      spec->has_right = true;
      parse_spec(run, text.substr(slash + 1), &spec->right.sym);
      text.resize(slash);
    }
    parse_spec(run, text, &spec->left.sym);
    if (run.debugging(IDDEBUG)) {
      std::printf("[parse_id] %s -> ", spec->text.c_str());
      trace_pattern(spec->left.sym);
      if (spec->has_right) {
        std::printf("/");
        trace_pattern(spec->right.sym);
      }
      std::printf("\n");
    }
  }
  // Runs are tracked per pattern, since several patterns can fill one table in turn during the
  // same walk.
  std::vector<side_runs> left(order.size()), right(order.size());
  for (size_t i = 0; i < run.symtab.len(); ++i) {
    const profile_symbol &sym = run.symtab.base[i];
    for (size_t k = 0; k < order.size(); ++k) {
      symbol_spec *spec = order[k];
      if (spec_matches(run, spec->left.sym, sym))
        extend(run.syms[spec->which_table], left[k], sym, long(i));
      if (spec->has_right && spec_matches(run, spec->right.sym, sym))
        extend(run.right_ids, right[k], sym, long(i));
    }
  }
  // Each left run pairs with each right run: 2 and 3 runs give 6 arcs. This must precede the
  // finalising below, which sorts and drops records and so would leave the saved indices pointing
  // at others.
  for (size_t k = 0; k < order.size(); ++k) {
    symbol_spec *spec = order[k];
    if (!spec->has_right) continue;
    for (size_t l : left[k].runs) {
      for (size_t r : right[k].runs) {
        const profile_symbol &a = run.syms[spec->which_table].base[l];
        const profile_symbol &b = run.right_ids.base[r];
        run.spec_arcs.push_back({spec->which_table, a.addr, a.end_addr, b.addr, b.end_addr});
        if (run.debugging(IDDEBUG))
          std::printf(
              "[sym_id_parse]: arc %s:%s(%lx-%lx) -> %s:%s(%lx-%lx) to %s\n",
              a.file ? a.file->name.c_str() : "*", a.name ? a.name : "*", (unsigned long)a.addr,
              (unsigned long)a.end_addr, b.file ? b.file->name.c_str() : "*", b.name ? b.name : "*",
              (unsigned long)b.addr, (unsigned long)b.end_addr, kTableNames[spec->which_table]);
      }
    }
  }
  for (int t = 0; t < NUM_TABLES; ++t) {
    if (run.debugging(IDDEBUG)) std::printf("[sym_id_parse] syms[%s]:\n", kTableNames[t]);
    // Runs keep their own ends: no end is filled from the next run.
    symtab_finalize(run, run.syms[t]);
  }
}

// The caller is a single address, but the callee must lie in the range whole: with a right run of
// 0x1000-0x101f, a callee at 0x1010-0x102f is not listed.
bool spec_arc_listed(sampo_run &run, int table, address from, const profile_symbol *callee) {
  for (const spec_arc &a : run.spec_arcs)
    if (a.table == table && a.from_lo <= from && from <= a.from_hi && callee->addr >= a.to_lo &&
        callee->end_addr <= a.to_hi)
      return true;
  return false;
}

// An include table with entries decides alone, and the exclude table is then not read. With both
// empty, each symbol is selected.
bool spec_selected(sampo_run &run, int incl, int excl, profile_symbol *symbol) {
  if (run.syms[incl].len() != 0) return sym_lookup(run, run.syms[incl], symbol->addr) != nullptr;
  return sym_lookup(run, run.syms[excl], symbol->addr) == nullptr;
}

}  // namespace sampo

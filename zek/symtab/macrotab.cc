// Macro tables: the inclusion tree, positions ordered as the preprocessed
// text would be, and the definitions kept in a splay tree by name and start.
// Records live on the table's obstack or the heap, strings in its byte cache
// or on the heap, so freeing only releases what the heap holds.
#include "zek/symtab/macrotab.h"

#include <cstring>
#include <new>
#include <vector>

#include "zek/types/type_hooks.h"
#include "zek/symtab/bcache.h"
#include "zek/symtab/macroexp.h"
#include "zek/support/installed_interface.h"
#include "zeksupport/errors.h"

namespace {

// Keeps the macro definitions of one compilation unit and answers which of them is in force at a
// given file and line. A caller sets the main file, hangs included files beneath it, then defines
// and undefines names. A stored definition is a key with its name and range, paired with a value
// holding its body. Insertion, lookup and undefinition all rest on compare_locations, which orders
// positions by climbing parent links, so those links and lines must stay fixed once definitions
// refer to them. The obstack and string cache chosen at creation decide what has to be freed
// later.
constexpr char zek_source_file[] = "zek/macrotab";

// Storage follows the table: its obstack if it has one, the heap otherwise. The parentheses in T()
// also zero the bit-fields of macro_definition, which have no initializers of their own.
template <typename T>
T *new_record(macro_table *t) {
  if (t->obstack_storage != nullptr) {
    void *p = obstack_alloc(t->obstack_storage, sizeof(T));
    return new (p) T();
  }
  return new T();
}

// Must mirror new_record: only a heap record may reach delete, because obstack memory goes with
// the obstack as a whole.
template <typename T>
void free_record(macro_table *t, T *p) {
  if (t->obstack_storage == nullptr) delete p;
}

// The count includes the terminating null, so cached bytes are usable as a C string: "abc" is
// stored as 4 bytes.
const char *save_string(macro_table *t, const char *text) {
  size_t n = std::strlen(text) + 1;
  if (t->string_cache != nullptr) return t->string_cache->insert_string(text, n);
  char *copy = new char[n];
  std::memcpy(copy, text, n);
  return copy;
}

// The cache decides here, not the obstack: a table with an obstack but no cache keeps its strings
// on the heap, and they must be deleted one by one.
void free_string(macro_table *t, const char *text) {
  if (t->string_cache == nullptr) delete[] text;
}

// Parameter arrays are interned as arrays of interned string pointers.
const char *const *save_names(macro_table *t, int argc, const char *const *argv) {
  std::vector<const char *> names(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) names[static_cast<size_t>(i)] = save_string(t, argv[i]);
  // The names were saved first, so equal parameter lists now hold equal pointers and the cache can
  // share the array too.
  if (t->string_cache != nullptr)
    return static_cast<const char *const *>(
        t->string_cache->insert(names.data(), names.size() * sizeof(const char *)));
  // Only this heap copy gets a closing null. Readers must go by param_count, which works for both
  // forms.
  auto *copy = new const char *[names.size() + 1];
  for (size_t i = 0; i < names.size(); ++i) copy[i] = names[i];
  copy[names.size()] = nullptr;
  return copy;
}

// The kind has to be tested as well, since a function-like macro with two parameters has the same
// count as macro_LINE.
bool is_special(const macro_definition *d) {
  return d->kind == macro_object_like && d->param_count != macro_ordinary;
}

// The map passes nothing but the value, so the table is reached through the record itself. The
// table must therefore still exist when definitions are freed.
void free_definition_value(splay_map_value v) {
  auto *d = reinterpret_cast<macro_definition *>(v);
  macro_table *t = d->table;
  if (t->string_cache == nullptr) {
    if (d->kind == macro_function_like && d->param_names != nullptr) {
      for (unsigned i = 0; i < d->param_count; ++i) delete[] d->param_names[i];
      delete[] d->param_names;
    }
    // A special macro's replacement is the fill-in buffer, never its own.
    if (!is_special(d)) delete[] d->replacement;
  }
  free_record(t, d);
}

// The name goes first, because it and the table are read from the record that is freed after it.
void free_key(splay_map_key k) {
  auto *key = reinterpret_cast<macro_range_key *>(k);
  free_string(key->table, key->name);
  free_record(key->table, key);
}

// Name first, then start position. Definitions of one name are thus neighbours in the order the
// preprocessor would meet them, which find_visible_definition needs when it takes a predecessor.
int compare_keys(splay_map_key a, splay_map_key b) {
  auto *ka = reinterpret_cast<const macro_range_key *>(a);
  auto *kb = reinterpret_cast<const macro_range_key *>(b);
  if (int c = std::strcmp(ka->name, kb->name); c != 0) return c;
  return compare_locations(ka->from_file, ka->from_line, kb->from_file, kb->from_line);
}

void *obstack_allocate(size_t size, void *data) {
  return obstack_alloc(static_cast<obstack *>(data), size);
}
// Single blocks are not given back to an obstack, so a node removed from the map keeps its memory
// until the obstack goes.
void obstack_no_free(void *, void *) {}

// Zero for the main file, 2 for a header included by a header of the main file.
int depth_of(macro_source_file *f) {
  int d = 0;
  for (; f->parent != nullptr; f = f->parent) ++d;
  return d;
}

// The tree node of the definition visible at (file, line), or null.
splay_map_node *find_visible_definition(const char *name, macro_source_file *file, int line) {
  macro_table *t = file->table;
  macro_range_key probe;
  probe.table = t;
  probe.name = name;
  probe.from_file = file;
  probe.from_line = line;
  splay_map_key k = reinterpret_cast<splay_map_key>(&probe);
  splay_map_node *n = splay_map_lookup(t->definitions, k);
  if (n == nullptr) {
    n = splay_map_predecessor(t->definitions, k);
    if (n == nullptr || std::strcmp(reinterpret_cast<macro_range_key *>(n->key)->name, name) != 0)
      return nullptr;
  }
  auto *found = reinterpret_cast<macro_range_key *>(n->key);
  if (found->until_file == nullptr ||
      compare_locations(file, line, found->until_file, found->until_line) < 0)
    return n;
  return nullptr;
}

// Filled-in replacements of __FILE__ and __LINE__ live here until the next
// fill-in.
std::string &special_text() {
  static std::string text;
  return text;
}

// Writes into the stored record, so one definition yields different text for each position asked
// about. Ordinary macros are left alone.
void fill_in_special(macro_definition *d, macro_source_file *file, int line) {
  if (d->kind != macro_object_like || d->param_count == macro_ordinary) return;
  if (d->param_count == macro_FILE) {
    char *text = stringify_text(macro_file_full_name(file).c_str());
    special_text() = text;
    delete[] text;
  } else if (d->param_count == macro_LINE) {
    special_text() = std::to_string(line);
  } else {
    return;
  }
  // Set after the assignment, because the string may have moved its storage to hold the new text.
  d->replacement = special_text().c_str();
}

bool same_definition(const macro_definition *d, int kind, int argc, const char *const *argv,
                     const char *replacement) {
  // Parameter names count as well as the body: F(x) 1 and F(y) 1 are different definitions.
  if (static_cast<int>(d->kind) != kind) return false;
  if (std::strcmp(d->replacement, replacement) != 0) return false;
  if (kind == macro_function_like) {
    if (static_cast<int>(d->param_count) != argc) return false;
    for (int i = 0; i < argc; ++i)
      if (std::strcmp(d->param_names[i], argv[i]) != 0) return false;
  }
  return true;
}

void define_internal(macro_source_file *source, int line, const char *name, int kind, int argc,
                     const char *const *argv, const char *replacement) {
  macro_table *t = source->table;
  if (!t->redefinitions_allowed) {
    if (splay_map_node *n = find_visible_definition(name, source, line)) {
      auto *found_key = reinterpret_cast<macro_range_key *>(n->key);
      auto *found = reinterpret_cast<macro_definition *>(n->value);
      if (!same_definition(found, kind, argc, argv, replacement)) {
        // The full names are temporaries that live until this call ends, so their c_str() pointers
        // stay valid throughout it.
        report_symbol_reading_complaint(
            "macro `%s' redefined at %s:%d; original definition at %s:%d", name,
            macro_file_full_name(source).c_str(), line,
            macro_file_full_name(found_key->from_file).c_str(), found_key->from_line);
      }
      // Some compilers repeat their predefined macros at one position.
      if (found_key->from_file == source && found_key->from_line == line) return;
    }
  }
  auto *key = new_record<macro_range_key>(t);
  key->table = t;
  key->name = save_string(t, name);
  key->from_file = source;
  key->from_line = line;
  auto *d = new_record<macro_definition>(t);
  d->table = t;
  d->kind = static_cast<unsigned>(kind) & 1u;
  d->param_count = static_cast<unsigned>(argc) & 0x3fffffffu;
  d->param_names = kind == macro_function_like ? save_names(t, argc, argv) : nullptr;
  // is_special reads kind and param_count, so both must be set before this. The literal "" stands
  // in until fill_in_special supplies text, and is never freed.
  d->replacement = is_special(d) ? "" : save_string(t, replacement);
  splay_map_insert(t->definitions, reinterpret_cast<splay_map_key>(key),
                   reinterpret_cast<splay_map_value>(d));
}

}  // namespace

const char *macro_compunit_dirs::dirname(compunit_symtab *) { return nullptr; }

macro_compunit_dirs &macro_compunit_dir_hooks() {
  return *installed_interface<macro_compunit_dirs>();
}

// STORAGE and CACHE may each be null. They are recorded before anything is saved and must not
// change afterwards, since the free functions consult them to tell heap memory from the rest.
macro_table *create_macro_table(obstack *storage, zek::bcache *cache, compunit_symtab *cu) {
  macro_table *t = storage != nullptr ? new (obstack_alloc(storage, sizeof(macro_table)))
                                            macro_table()
                                      : new macro_table();
  t->obstack_storage = storage;
  t->string_cache = cache;
  t->compunit = cu;
  if (storage != nullptr)
    t->definitions = splay_map_new_with_allocator(compare_keys, free_key, free_definition_value,
                                                  obstack_allocate, obstack_no_free, storage);
  else
    t->definitions = splay_map_new(compare_keys, free_key, free_definition_value);
  return t;
}

void destroy_macro_table(macro_table *t) {
  // Children first, without recursion: the inclusion tree comes from the
  // debug information and may be deep.
  std::vector<macro_source_file *> pending;
  if (t->main_source != nullptr) pending.push_back(t->main_source);
  std::vector<macro_source_file *> order;
  while (!pending.empty()) {
    macro_source_file *f = pending.back();
    pending.pop_back();
    order.push_back(f);
    for (macro_source_file *c = f->first_child; c != nullptr; c = c->next_sibling)
      pending.push_back(c);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    free_string(t, (*it)->file_name);
    free_record(t, *it);
  }
  // The free callbacks read the table pointer in each record, so the map goes before the table.
  // They do not follow the file pointers, which already dangle here.
  splay_map_delete(t->definitions);
  if (t->obstack_storage == nullptr) delete t;
}

// Works once per table. The new record's null parent is what ends the climb in depth_of.
macro_source_file *macro_set_main(macro_table *t, const char *file_name) {
  zek_assert_as(!t->main_source, "! t->main_source");
  auto *f = new_record<macro_source_file>(t);
  f->table = t;
  f->file_name = save_string(t, file_name);
  t->main_source = f;
  return f;
}

macro_source_file *macro_main(macro_table *t) {
  zek_assert(t->main_source);
  return t->main_source;
}

void macro_allow_redefinitions(macro_table *t) {
  // Only heap tables may allow this. Once set, define_internal skips both the search for an
  // earlier definition and the complaint.
  zek_assert_as(!t->obstack_storage, "! t->obstack");
  t->redefinitions_allowed = true;
}

macro_source_file *add_included_file(macro_source_file *source, int line, const char *name) {
  // Children are kept sorted by parent_line. Walking the links rather than the nodes lets an
  // insertion at the head work like any other.
  macro_source_file **link = &source->first_child;
  while (*link != nullptr && (*link)->parent_line < line) link = &(*link)->next_sibling;
  if (*link != nullptr && (*link)->parent_line == line) {
    report_symbol_reading_complaint("both `%s' and `%s' allegedly #included at %s:%d", name,
                                    macro_file_full_name(*link).c_str(),
                                    macro_file_full_name(source).c_str(), line);
    // Two files included at one line would have no order, and compare_locations asserts on that.
    // The new file takes the next free line: with children at 5 and 6, another one at 5 is
    // recorded at 7.
    while (*link != nullptr && (*link)->parent_line == line) {
      ++line;
      link = &(*link)->next_sibling;
    }
  }
  macro_table *t = source->table;
  auto *f = new_record<macro_source_file>(t);
  f->table = t;
  f->file_name = save_string(t, name);
  f->parent = source;
  f->parent_line = line;
  f->next_sibling = *link;
  *link = f;
  return f;
}

macro_source_file *find_included_file(macro_source_file *source, const char *name) {
  // Breadth first: the match with the fewest steps from SOURCE, the first
  // in child order on a tie.
  std::vector<macro_source_file *> level{source};
  while (!level.empty()) {
    std::vector<macro_source_file *> next;
    for (macro_source_file *f : level) {
      // SOURCE itself is tested first. The comparison is with the name as recorded, not the full
      // name.
      if (std::strcmp(f->file_name, name) == 0) return f;
      for (macro_source_file *c = f->first_child; c != nullptr; c = c->next_sibling)
        next.push_back(c);
    }
    level.swap(next);
  }
  return nullptr;
}

int compare_locations(macro_source_file *file1, int line1, macro_source_file *file2, int line2) {
  // A null file sorts after every real position and equal to another null.
  if (file1 == nullptr) return file2 == nullptr ? 0 : 1;
  if (file2 == nullptr) return -1;
  bool included1 = false;
  bool included2 = false;
  if (file1 != file2) {
    int depth1 = depth_of(file1);
    int depth2 = depth_of(file2);
    // Bring the deeper position up to the other's depth. Each step swaps the line for that of the
    // #include in the parent.
    while (depth1 > depth2) {
      line1 = file1->parent_line;
      file1 = file1->parent;
      included1 = true;
      --depth1;
    }
    while (depth2 > depth1) {
      line2 = file2->parent_line;
      file2 = file2->parent;
      included2 = true;
      --depth2;
    }
    // At equal depth but in different files, climb together until the paths meet. Files from
    // separate trees never meet and trip the assertion.
    while (file1 != file2) {
      line1 = file1->parent_line;
      file1 = file1->parent;
      line2 = file2->parent_line;
      file2 = file2->parent;
      included1 = included2 = true;
      zek_assert(file1 && file2);
    }
  }
  if (line1 != line2) return line1 < line2 ? -1 : 1;
  zek_assert_as(!included1 || !included2, "! included1 || ! included2");
  if (included1) return 1;
  if (included2) return -1;
  return 0;
}

void define_object_macro(macro_source_file *source, int line, const char *name,
                         const char *replacement) {
  define_internal(source, line, name, macro_object_like, macro_ordinary, nullptr, replacement);
}

void define_function_macro(macro_source_file *source, int line, const char *name, int argc,
                           const char *const *argv, const char *replacement) {
  define_internal(source, line, name, macro_function_like, argc, argv, replacement);
}

void define_special_macros(macro_table *t) {
  define_internal(macro_main(t), -1, "__FILE__", macro_object_like, macro_FILE, nullptr, "");
  define_internal(macro_main(t), -1, "__LINE__", macro_object_like, macro_LINE, nullptr, "");
}

void undefine_macro(macro_source_file *source, int line, const char *name) {
  splay_map_node *n = find_visible_definition(name, source, line);
  if (n == nullptr) return;
  auto *key = reinterpret_cast<macro_range_key *>(n->key);
  // Ending a definition where it begins would leave an empty range, so the record is removed
  // altogether.
  if (key->from_file == source && key->from_line == line) {
    splay_map_remove(source->table->definitions, n->key);
    return;
  }
  // The definition was still visible here, so its recorded end lies further on. The earlier end
  // wins: undefined at 30 and then at 20, the macro ends at 20.
  if (key->until_file != nullptr) {
    report_symbol_reading_complaint("macro '%s' is #undefined twice, at %s:%d and %s:%d", name,
                                    macro_file_full_name(source).c_str(), line,
                                    macro_file_full_name(key->until_file).c_str(), key->until_line);
  }
  key->until_file = source;
  key->until_line = line;
}

const macro_definition *lookup_macro_at(macro_source_file *source, int line, const char *name) {
  splay_map_node *n = find_visible_definition(name, source, line);
  if (n == nullptr) return nullptr;
  auto *d = reinterpret_cast<macro_definition *>(n->value);
  fill_in_special(d, source, line);
  return d;
}

// DEFINITION_LINE is written only when a definition is found.
macro_source_file *macro_definition_start(macro_source_file *source, int line, const char *name,
                                          int *definition_line) {
  splay_map_node *n = find_visible_definition(name, source, line);
  if (n == nullptr) return nullptr;
  auto *key = reinterpret_cast<macro_range_key *>(n->key);
  *definition_line = key->from_line;
  return key->from_file;
}

std::string macro_file_full_name(macro_source_file *file) {
  compunit_symtab *cu = file->table->compunit;
  const char *dir = cu != nullptr ? macro_compunit_dir_hooks().dirname(cu) : nullptr;
  // With the directory "/src", "a.h" becomes "/src/a.h", while an absolute name stays as recorded.
  if (dir != nullptr && file->file_name[0] != '/') return std::string(dir) + "/" + file->file_name;
  return file->file_name;
}

namespace {

struct walk_state {
  const macro_callback *fn;
  macro_source_file *file;  // null: the whole table
  int line;
};

int walk_one(splay_map_node *n, void *data) {
  auto *w = static_cast<walk_state *>(data);
  auto *key = reinterpret_cast<macro_range_key *>(n->key);
  auto *d = reinterpret_cast<macro_definition *>(n->value);
  if (w->file == nullptr) {
    // With no position given, the definition's own start is used, so __LINE__ from
    // define_special_macros is reported as -1.
    fill_in_special(d, key->from_file, key->from_line);
  } else {
    if (compare_locations(key->from_file, key->from_line, w->file, w->line) >= 0) return 0;
    if (key->until_file != nullptr &&
        compare_locations(key->until_file, key->until_line, w->file, w->line) < 0)
      return 0;
    fill_in_special(d, w->file, w->line);
  }
  (*w->fn)(key->name, d, key->from_file, key->from_line);
  return 0;
}

}  // namespace

void walk_macros(macro_table *t, const macro_callback &fn) {
  walk_state w{&fn, nullptr, 0};
  splay_map_foreach(t->definitions, walk_one, &w);
}

void walk_macros_visible_at(macro_source_file *file, int line, const macro_callback &fn) {
  walk_state w{&fn, file, line};
  splay_map_foreach(file->table->definitions, walk_one, &w);
}

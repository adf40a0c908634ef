// Version-script and dynamic-list records as the grammar builds them:
// patterns (with their escapes removed and their language), nodes, the
// registration checks and the dependency links.
#include "ld/lang/versions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/lang/mapping.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "libmoru/demangle.h"
#include "libmoru/owned_state_make.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// The downcast relies on the pattern having been allocated as script_version_pattern, as
// new_version_pattern does; a bare vof_version_pattern has no language to read.
unsigned pattern_language(const vof_version_pattern *p) {
  return static_cast<const script_version_pattern *>(p)->language;
}

// What finishing a pattern head builds: the literal patterns by text (runs of
// equal text in list order) and the wildcard patterns in order.
struct pattern_index {
  // The keys are views of the patterns' own text, so a pattern's text must not change or go away
  // while the index is in use. A run holds at most one pattern per language.
  std::unordered_map<std::string_view, std::vector<vof_version_pattern *>> literal;
  std::vector<vof_version_pattern *> remaining;
  // The union of the language bits of all patterns; match_literal uses it to skip languages that
  // nobody asked for.
  unsigned languages = 0;
};

// Null until finalize_version_patterns has run on the head, so callers test the result.
pattern_index *index_of(const vof_version_pattern_head *head) {
  return static_cast<pattern_index *>(head->lookup_data);
}

// Compares the pattern texts, not what they match: "foo" and "foo*" are different patterns here.
// Equal text in two languages is different too.
bool same_pattern(const vof_version_pattern *a, const vof_version_pattern *b) {
  return a->pattern != nullptr && b->pattern != nullptr &&
         std::strcmp(a->pattern, b->pattern) == 0 && pattern_language(a) == pattern_language(b);
}

// MINE's patterns against THEIRS': literal ones through the other side's
// table, wildcards against its remaining list.
void check_duplicates(const vof_version_pattern_head &mine,
                      const vof_version_pattern_head &theirs) {
  const pattern_index *other = index_of(&theirs);
  // A side without an index has nothing to look up, so both heads should be finalized before this
  // is called.
  if (other == nullptr) return;
  for (vof_version_pattern *p = mine.list; p != nullptr; p = p->next) {
    if (p->pattern == nullptr) continue;
    if (p->literal) {
      auto run = other->literal.find(p->pattern);
      if (run == other->literal.end()) continue;
      for (vof_version_pattern *q : run->second)
        if (same_pattern(p, q))
          ld_report("%X%P: duplicate expression `%s' in version information\n", p->pattern);
    } else {
      for (vof_version_pattern *q : other->remaining)
        if (same_pattern(p, q))
          ld_report("%X%P: duplicate expression `%s' in version information\n", p->pattern);
    }
  }
}

// The symbol as a pattern of LANGUAGE sees it.
std::string symbol_form(const char *name, unsigned language) {
  int options = language == version_lang_cplus  ? DEMANGLE_PARAMS | DEMANGLE_ANSI
                : language == version_lang_java ? DEMANGLE_PARAMS | DEMANGLE_JAVA
                                                : DEMANGLE_NO_OPTIONS;
  // A C pattern sees the name undemangled, less the output target's leading character: if that is
  // an underscore, "_foo" is matched as "foo". Before the output is open nothing is stripped.
  if (language == version_lang_c) {
    char leading = the_link().link_info.output_file != nullptr
                       ? the_link().link_info.output_file->vector->leading_char
                       : 0;
    if (leading != '\0' && name[0] == leading) ++name;
    return name;
  }
  vof_heap_text plain(vof_demangle_symbol(the_link().link_info.output_file, name, options));
  // A name that does not demangle is matched as it stands, so a C++ pattern can still catch a
  // plain symbol.
  if (plain == nullptr) return name;
  return plain.get();
}

// The order in which literal matches are offered. match_literal also finds its place again from
// it, so the order must stay the same between calls for one name.
constexpr unsigned language_order[3] = {version_lang_c, version_lang_cplus, version_lang_java};

vof_version_pattern *match_literal(const pattern_index &index, const vof_version_pattern *previous,
                                   const char *name) {
  // Resumes behind the language of the previous match: after a C++ hit start is 2 and only Java is
  // left. Nothing is missed, as a run has one pattern per language at most.
  size_t start = 0;
  if (previous != nullptr) {
    while (start < 3 && language_order[start] != pattern_language(previous)) ++start;
    ++start;
  }
  for (size_t i = start; i < 3; ++i) {
    unsigned language = language_order[i];
    // Also saves demangling the name for a language that no pattern uses.
    if ((index.languages & language) == 0) continue;
    auto run = index.literal.find(symbol_form(name, language));
    if (run == index.literal.end()) continue;
    for (vof_version_pattern *p : run->second)
      if (pattern_language(p) == language) return p;
  }
  return nullptr;
}

vof_version_pattern *match_wildcard(const pattern_index &index, const vof_version_pattern *previous,
                                    const char *name) {
  // A previous wildcard is found again by its place in the list and the search goes on behind it;
  // with a literal or null previous it starts at the front.
  size_t i = 0;
  if (previous != nullptr && !previous->literal) {
    while (i < index.remaining.size() && index.remaining[i] != previous) ++i;
    ++i;
  }
  for (; i < index.remaining.size(); ++i) {
    vof_version_pattern *p = index.remaining[i];
    if (p->pattern == nullptr) continue;
    // A lone star matches whatever the language, so the name need not be demangled for it.
    if (std::strcmp(p->pattern, "*") == 0) return p;
    if (match_glob(p->pattern, symbol_form(name, pattern_language(p)).c_str())) return p;
  }
  return nullptr;
}

// Each pattern goes in front of the list, so the texts end up in reverse order. They are read as
// globs, which lets their stars act as wildcards.
vof_version_pattern *add_patterns(vof_version_pattern *list, const char *const *texts,
                                  size_t count) {
  for (size_t i = 0; i < count; ++i) list = new_version_pattern(list, texts[i], "C++", false);
  return list;
}

}  // namespace

// Builds the index and relinks the list with the literals first, then the wildcards in their old
// order. Matching works from the index alone, so a pattern added to the list later is not seen
// until this runs again.
void finalize_version_patterns(vof_version_pattern_head *head) {
  auto *index = statement_alloc<pattern_index>();
  head->lookup_data = index;
  std::vector<vof_version_pattern *> literals;
  for (vof_version_pattern *p = head->list; p != nullptr; p = p->next) {
    index->languages |= pattern_language(p);
    if (!p->literal) {
      index->remaining.push_back(p);
      continue;
    }
    auto &run = index->literal[p->pattern];
    bool duplicate = false;
    for (vof_version_pattern *q : run)
      duplicate = duplicate || pattern_language(q) == pattern_language(p);
    // A literal repeated in the same language is left out of both the index and the relinked list,
    // without a message. Wildcards are not compared.
    if (duplicate) continue;
    if (run.empty()) {
      literals.push_back(p);
    } else {
      // Behind the last pattern of its run.
      auto last = std::find(literals.begin(), literals.end(), run.back());
      // Keeps equal texts together: a in C, b in C, a in C++ comes out as a in C, a in C++, b in
      // C.
      literals.insert(last + 1, p);
    }
    run.push_back(p);
  }
  // The links are rewritten only now because the loop above still had to follow the old ones.
  vof_version_pattern **tail = &head->list;
  for (vof_version_pattern *p : literals) {
    *tail = p;
    tail = &p->next;
  }
  for (vof_version_pattern *p : index->remaining) {
    *tail = p;
    tail = &p->next;
  }
  *tail = nullptr;
}

// Yields the matches one at a time: pass null first, then the last result, until null comes back.
// Literal matches come before wildcard ones, and once PREVIOUS is a wildcard the literals are not
// tried again.
vof_version_pattern *match_version_pattern(vof_version_pattern_head *head,
                                           vof_version_pattern *previous, const char *name) {
  const pattern_index *index = index_of(head);
  if (index == nullptr || name == nullptr) return nullptr;
  vof_version_pattern *found = nullptr;
  if (!index->literal.empty() && (previous == nullptr || previous->literal))
    found = match_literal(*index, previous, name);
  // When the literals run out, the wildcards start from the first one, which is why a literal
  // PREVIOUS is passed on as null.
  if (found == nullptr)
    found =
        match_wildcard(*index, previous != nullptr && previous->literal ? nullptr : previous, name);
  return found;
}

// Puts the new pattern in front of LIST, so a list built by repeated calls runs from newest to
// oldest. Callers must take the returned pointer as the new head, since the emulation's hook has
// the last word on it.
vof_version_pattern *new_version_pattern(vof_version_pattern *list, const char *text,
                                         const char *language, bool literal) {
  auto *p = statement_alloc<script_version_pattern>();
  p->next = list;
  p->literal = 1;
  if (literal) {
    // Quoted text is taken as it is: stars and backslashes are ordinary characters here.
    p->pattern = text != nullptr ? statement_strdup(text) : nullptr;
    if (text == nullptr) p->literal = 0;
  } else if (text != nullptr) {
    // A backslash escapes the next character; an unescaped wildcard keeps
    // the text as written.
    std::string unescaped;
    bool escapes = false;
    bool wildcard = false;
    for (const char *s = text; *s != '\0'; ++s) {
      // Skipping the escaped character keeps it from counting as a wildcard: foo\*bar becomes the
      // literal foo*bar. A backslash at the very end stands for itself.
      if (*s == '\\' && s[1] != '\0') {
        escapes = true;
        unescaped += *++s;
      } else {
        if (*s == '*' || *s == '?' || *s == '[') wildcard = true;
        unescaped += *s;
      }
    }
    if (wildcard) {
      p->literal = 0;
      // The backslashes stay in, so that in foo\*b* the matcher can tell the escaped star from the
      // real one.
      p->pattern = statement_strdup(text);
    } else {
      p->pattern = statement_strdup(escapes ? unescaped.c_str() : text);
    }
  }
  // No language means C, and the names are compared without regard to case.
  if (language == nullptr || strcasecmp(language, "C") == 0) {
    p->language = version_lang_c;
  } else if (strcasecmp(language, "C++") == 0) {
    p->language = version_lang_cplus;
  } else if (strcasecmp(language, "Java") == 0) {
    p->language = version_lang_java;
  } else {
    ld_report("%X%P: unknown language `%s' in version information\n", language);
    // Falls back to C after the report so that the pattern still has a language the index can use.
    p->language = version_lang_c;
  }
  return emulation_version_pattern_hook(p);
}

// The node has no name and its patterns are not indexed yet; register_version_node or
// finalize_dynamic_list does that, and until then match finds nothing.
vof_version_node *new_version_node(vof_version_pattern *globals, vof_version_pattern *locals) {
  auto *node = statement_alloc<vof_version_node>();
  *node = vof_version_node{};
  node->global.list = globals;
  node->local.list = locals;
  node->version_name_index = ~0u;
  node->match = match_version_pattern;
  return node;
}

void register_version_node(const char *name, vof_version_node *node,
                           vof_version_dependency *dependencies) {
  version_state &versions = *the_link().versions;
  if (name == nullptr) name = "";
  // Looking at the first node is enough: an anonymous node is accepted only into an empty list,
  // and after it nothing else gets in. A refused node is neither indexed nor linked.
  if (versions.version_list != nullptr &&
      (name[0] == '\0' || versions.version_list->name[0] == '\0')) {
    ld_report("%X%P: anonymous version tag cannot be combined with other version tags\n");
    return;
  }
  // A duplicate tag is reported but the node is registered all the same.
  for (vof_version_node *t = versions.version_list; t != nullptr; t = t->next)
    if (std::strcmp(t->name, name) == 0) ld_report("%X%P: duplicate version tag `%s'\n", name);
  // Both heads are indexed before the comparison below, which looks up patterns through the
  // indexes. There the new globals are held against the older nodes' locals, and the new locals
  // against their globals.
  finalize_version_patterns(&node->global);
  finalize_version_patterns(&node->local);
  for (vof_version_node *t = versions.version_list; t != nullptr; t = t->next) {
    check_duplicates(node->global, t->local);
    check_duplicates(node->local, t->global);
  }
  node->version_deps = dependencies;
  node->name = statement_strdup(name);
  // Named versions count from 1 in order of registration; the anonymous one is 0.
  node->version_number = name[0] != '\0' ? ++versions.named_version_count : 0;
  // Goes to the end, so the list keeps the order of registration.
  vof_version_node **slot = &versions.version_list;
  while (*slot != nullptr) slot = &(*slot)->next;
  *slot = node;
  the_link().link_info.version_script = versions.version_list;
}

// Searches only the nodes registered so far, so a version must be registered before another can
// depend on it. If the tag is not found, the record is still returned, without a node.
vof_version_dependency *add_version_dependency(vof_version_dependency *list, const char *name) {
  auto *d = statement_alloc<vof_version_dependency>();
  *d = vof_version_dependency{};
  d->next = list;
  for (vof_version_node *t = the_link().versions->version_list; t != nullptr; t = t->next)
    if (std::strcmp(t->name, name) == 0) {
      d->node = t;
      return d;
    }
  ld_report("%X%P: unable to find version dependency `%s'\n", name);
  return d;
}

// Splices the whole of PATTERNS in front of what was gathered before. All appends share one node,
// whose list head is set anew each time; finalize_dynamic_list must come after the last of them,
// since matching needs its index.
void append_dynamic_list(vof_version_pattern *patterns) {
  version_state &versions = *the_link().versions;
  if (patterns == nullptr) return;
  vof_version_pattern *last = patterns;
  while (last->next != nullptr) last = last->next;
  last->next = versions.dynamic_list;
  versions.dynamic_list = patterns;
  if (versions.dynamic_list_node == nullptr)
    versions.dynamic_list_node = new_version_node(nullptr, nullptr);
  versions.dynamic_list_node->global.list = versions.dynamic_list;
  the_link().link_info.dynamic_list = versions.dynamic_list_node;
}

void dynamic_list_add_typeinfo() {
  // These match demangled names: _ZTI3Foo reads "typeinfo for Foo" and _ZTS3Foo reads "typeinfo
  // name for Foo", so neither pattern covers the other's symbols.
  static const char *const texts[] = {"typeinfo name for*", "typeinfo for*"};
  append_dynamic_list(add_patterns(nullptr, texts, 2));
}

void dynamic_list_add_new_delete() {
  // The trailing stars take in the parameter lists and the array forms, such as "operator
  // new[](unsigned long)".
  static const char *const texts[] = {"operator new*", "operator delete*"};
  append_dynamic_list(add_patterns(nullptr, texts, 2));
}

void finalize_dynamic_list() {
  if (the_link().versions->dynamic_list_node != nullptr)
    finalize_version_patterns(&the_link().versions->dynamic_list_node->global);
}

// Gathers the names in the .exports sections of all loaded files into one version node as globals
// and makes every other name local. The node is registered even when no file has such a section.
void add_version_exports(const char *version_name) {
  vof_version_pattern *globals = nullptr;
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    if (f->the_file == nullptr) continue;
    vof_section *s = vof_section_by_name(f->the_file, ".exports");
    if (s == nullptr) continue;
    // The library's reader checks the section's size against the file
    // before it allocates anything.
    uint8_t *read = nullptr;
    bool was_read = vof_read_section_into_new_buffer(f->the_file, s, &read);
    // Takes ownership before the result is tested, so the buffer is also freed when the loop moves
    // on after a failed read.
    vof_heap_ptr<uint8_t> held(read);
    if (!was_read) {
      ld_report("%X%P: unable to read .exports section contents\n");
      continue;
    }
    uint8_t *contents = link_statement_arena().bytes(static_cast<size_t>(s->size) + 1);
    if (s->size != 0) std::memcpy(contents, read, static_cast<size_t>(s->size));
    contents[s->size] = 0;
    // The patterns point into the kept contents; a last string without its
    // NUL ends at the byte added above.
    const char *text = reinterpret_cast<const char *>(contents);
    for (size_t at = 0; at < s->size;) {
      size_t length = std::strlen(text + at);
      globals = new_version_pattern(globals, text + at, nullptr, false);
      // Steps over the NUL. For the 7 bytes "foo", NUL, "bar" the starts are 0 and 4; the added
      // byte ends "bar", and 8 is past the size, so the loop stops.
      at += length + 1;
    }
    s->flags |= EXCLUDE | KEEP;
  }
  vof_version_pattern *locals = new_version_pattern(nullptr, "*", nullptr, false);
  register_version_node(version_name, new_version_node(globals, locals), nullptr);
}

template struct state_deleter<version_state>;
template owned_state<version_state> make_state<version_state>();

// Version-script and dynamic-list records as the grammar builds them:
// patterns (with their escapes removed and their language), nodes, the
// registration checks and the dependency links.
#include "ld/lang/versions.h"

#include <cstring>
#include <string>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/messages.h"

vof_version_node *version_list = nullptr;
vof_version_pattern *dynamic_list = nullptr;

namespace {

unsigned named_version_count = 0;

unsigned pattern_language(const vof_version_pattern *p) {
  return static_cast<const script_version_pattern *>(p)->language;
}

bool same_pattern(const vof_version_pattern *a, const vof_version_pattern *b) {
  return a->pattern != nullptr && b->pattern != nullptr &&
         std::strcmp(a->pattern, b->pattern) == 0 && pattern_language(a) == pattern_language(b);
}

void check_duplicates(vof_version_pattern *mine, vof_version_pattern *theirs) {
  for (vof_version_pattern *p = mine; p != nullptr; p = p->next)
    for (vof_version_pattern *q = theirs; q != nullptr; q = q->next)
      if (same_pattern(p, q))
        ld_report("%X%P: duplicate expression `%s' in version information\n", p->pattern);
}

}  // namespace

vof_version_pattern *new_version_pattern(vof_version_pattern *list, const char *text,
                                         const char *language, bool literal) {
  auto *p = statement_alloc<script_version_pattern>();
  p->next = list;
  p->literal = 1;
  if (literal) {
    p->pattern = text != nullptr ? statement_strdup(text) : nullptr;
    if (text == nullptr) p->literal = 0;
  } else if (text != nullptr) {
    // A backslash escapes the next character; an unescaped wildcard keeps
    // the text as written.
    std::string unescaped;
    bool escapes = false;
    bool wildcard = false;
    for (const char *s = text; *s != '\0'; ++s) {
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
      p->pattern = statement_strdup(text);
    } else {
      p->pattern = statement_strdup(escapes ? unescaped.c_str() : text);
    }
  }
  if (language == nullptr || strcasecmp(language, "C") == 0) {
    p->language = version_lang_c;
  } else if (strcasecmp(language, "C++") == 0) {
    p->language = version_lang_cplus;
  } else if (strcasecmp(language, "Java") == 0) {
    p->language = version_lang_java;
  } else {
    ld_report("%X%P: unknown language `%s' in version information\n", language);
    p->language = version_lang_c;
  }
  return emulation_version_pattern_hook(p);
}

vof_version_node *new_version_node(vof_version_pattern *globals, vof_version_pattern *locals) {
  auto *node = statement_alloc<vof_version_node>();
  *node = vof_version_node{};
  node->global.list = globals;
  node->local.list = locals;
  node->version_name_index = ~0u;
  return node;
}

void register_version_node(const char *name, vof_version_node *node,
                           vof_version_dependency *dependencies) {
  if (name == nullptr) name = "";
  if (version_list != nullptr && (name[0] == '\0' || version_list->name[0] == '\0')) {
    ld_report("%X%P: anonymous version tag cannot be combined with other version tags\n");
    return;
  }
  for (vof_version_node *t = version_list; t != nullptr; t = t->next) {
    if (std::strcmp(t->name, name) == 0) ld_report("%X%P: duplicate version tag `%s'\n", name);
    check_duplicates(node->global.list, t->local.list);
    check_duplicates(node->local.list, t->global.list);
  }
  node->version_deps = dependencies;
  node->name = statement_strdup(name);
  node->version_number = name[0] != '\0' ? ++named_version_count : 0;
  vof_version_node **slot = &version_list;
  while (*slot != nullptr) slot = &(*slot)->next;
  *slot = node;
}

vof_version_dependency *add_version_dependency(vof_version_dependency *list, const char *name) {
  auto *d = statement_alloc<vof_version_dependency>();
  *d = vof_version_dependency{};
  d->next = list;
  for (vof_version_node *t = version_list; t != nullptr; t = t->next)
    if (std::strcmp(t->name, name) == 0) {
      d->node = t;
      return d;
    }
  ld_report("%X%P: unable to find version dependency `%s'\n", name);
  return d;
}

void append_dynamic_list(vof_version_pattern *patterns) {
  if (patterns == nullptr) return;
  vof_version_pattern *last = patterns;
  while (last->next != nullptr) last = last->next;
  last->next = dynamic_list;
  dynamic_list = patterns;
}

void versions_reset() {
  version_list = nullptr;
  dynamic_list = nullptr;
  named_version_count = 0;
}

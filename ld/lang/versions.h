// Version scripts and dynamic lists: the pattern and node records a
// VERSION command, --version-script or --dynamic-list builds.
#pragma once

#include "vof/link.h"

// Language of a version pattern.
enum : unsigned { version_lang_c = 1, version_lang_cplus = 2, version_lang_java = 4 };

// A pattern as the grammar builds it, with the language the link record has
// no room for.
struct script_version_pattern : vof_version_pattern {
  unsigned language = version_lang_c;
};

vof_version_pattern *new_version_pattern(vof_version_pattern *list, const char *text,
                                         const char *language, bool literal);
vof_version_node *new_version_node(vof_version_pattern *globals, vof_version_pattern *locals);
void register_version_node(const char *name, vof_version_node *node,
                           vof_version_dependency *dependencies);
vof_version_dependency *add_version_dependency(vof_version_dependency *list, const char *name);
void append_dynamic_list(vof_version_pattern *patterns);
void dynamic_list_add_typeinfo();
void dynamic_list_add_new_delete();

// Builds a head's literal table and puts its literal patterns first.
void finalize_version_patterns(vof_version_pattern_head *head);
// The match function of version nodes and of the dynamic list.
vof_version_pattern *match_version_pattern(vof_version_pattern_head *head,
                                           vof_version_pattern *previous, const char *name);
// The dynamic list's head is finished when the layout pass starts.
void finalize_dynamic_list();
// --version-exports-section: a version from the inputs' .exports sections.
void add_version_exports(const char *version_name);

// The version records of a link.
struct version_state {
  // The registered versions (registration order) and the dynamic list.
  vof_version_node *version_list = nullptr;
  vof_version_pattern *dynamic_list = nullptr;
  unsigned named_version_count = 0;
  vof_version_node *dynamic_list_node = nullptr;
};

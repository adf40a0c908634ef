// Linker plug-ins (--plugin): shared libraries that claim input files of
// intermediate code, describe their symbols, learn how each was resolved
// and hand back real objects.  The interface is binary; its records and
// numbers are fixed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ld/lang/statements.h"
#include "vof/link.h"

// Records of the plug-ins' binary interface (ld/plugin.cc).
struct input_file_record;
struct symbol_record;

using claim_handler = int (*)(const input_file_record *, int *);
using plain_handler = int (*)();

// A plug-in as the linker keeps it.
struct plugin_record {
  std::string name;
  void *handle = nullptr;
  std::vector<std::string> options;
  claim_handler claim = nullptr;
  plain_handler all_symbols_read = nullptr;
  plain_handler cleanup = nullptr;
  bool cleanup_done = false;
};

// The handle of a claimed file given to the plug-ins, in its placeholder
// file's arena: the placeholder takes the claimed file's place in the link
// and holds the symbols the plug-in reports.
struct plugin_input {
  vof *placeholder;
  const void *view;  // the bytes read for the plug-in, once
  int64_t view_size;
  int64_t view_offset;
  const char *name;
  int descriptor;
  bool mapped;
  int64_t offset;
  int64_t size;
};

// The symbols of a claimed file as the link sees them (versioned names,
// definitions of a comdat copy linked elsewhere turned into references),
// in the file's arena; the visibilities are merged in once all are read.
struct added_symbols {
  int count;
  const symbol_record *records;
};

// The plug-ins of a link and what they claimed.
struct plugin_state {
  std::vector<std::unique_ptr<plugin_record>> registered;  // in --plugin order
  plugin_record *called = nullptr;                         // the plug-in a call is running in
  std::string error_plugin;                                // empty: none
  bool no_more_claiming = false;
  bool loaded = false;
  plugin_input *claiming = nullptr;    // the claim being asked, whose placeholder is open
  std::vector<plugin_input *> inputs;  // every handle given out, for the services' checks
  // The notice hook and setting the plug-ins' hook replaced.
  bool (*saved_notice)(vof_link_info *, vof_link_hash_entry *, vof_link_hash_entry *, vof *,
                       vof_section *, vof_vma, uint32_t) = nullptr;
  bool saved_notice_all = false;
  vof_link_callbacks plugin_callbacks{};
  std::unordered_map<vof *, added_symbols> claimed_symbols;
};

void register_plugin(const char *name);
// -1 when no plug-in was named yet.
int add_plugin_option(const char *option);
void load_plugins();
bool plugins_active();
// A file a plug-in claimed gives way to its placeholder in RECORD.
void offer_input_to_plugins(input_statement *record);
// The placeholder of a claimed archive MEMBER, or none.
vof *claimed_placeholder(vof *member);
// The layout pass's step once every input is read: the plug-ins learn that,
// and the files they add are opened.
void splice_plugin_inputs();
// 0, or -1 when a plug-in reported an error (its name: plugin_error_name).
int plugin_all_symbols_read();
void plugin_cleanup_all();
const char *plugin_error_name();

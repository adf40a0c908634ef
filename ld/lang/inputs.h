// The loading of input files: each input statement's file opened in
// statement order and added to the link (object, archive or script, which is
// parsed where it stands).
#pragma once

struct input_statement;
struct link_statement;
struct statement_list;

[[nodiscard]] bool load_symbols(input_statement *entry, statement_list *place);
// Closes the archives that gave the link no member: nothing else reaches
// them (an archive that gave members lives as long as they do).
void close_unused_archives();
input_statement *find_or_load_input(const char *name);
void register_loaded_file(input_statement *entry);
enum open_mode : int { open_normal = 0, open_force = 1, open_rescan = 2 };
void open_statement_inputs(link_statement *first, int mode);

// The CTF symbol reader: an object file's ".ctf" section (a single
// container or an archive) becomes one partial symtab, and on expansion one
// compunit of C types, variables and data objects in its global block.
#pragma once

#include "libctf/ctf.h"

struct objfile;
struct partial_symtab;
struct type;
struct ctf_archive_handle;
class debug_info_reader;

// Opens the objfile's CTF data and builds its partial symtab; the two open
// failures are errors.
void build_ctf_partial_symtab(objfile *of);
// The same over an archive handle opened elsewhere, which the objfile then
// owns (released with it, also on failure).
void build_ctf_partial_symtab_from(objfile *of, ctf_archive_handle *arc);
// The reader of CTF, which expands its partial symtab by expand_ctf_symtab.
extern const debug_info_reader &ctf_debug_reader;
void expand_ctf_symtab(partial_symtab *pst, objfile *of);

// The objfile's map from CTF type ids to the types made for them.
type *lookup_type_of_id(objfile *of, ctf_type_id id);
type *record_type_of_id(objfile *of, ctf_type_id id, type *t);

// The ELF reader's entry: reads the ".ctf" section, reporting a failure to
// open it without failing the rest of the file.
void ctf_read_partial_symbols(objfile *of);

void _initialize_ctfread();

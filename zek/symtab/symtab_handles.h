// The symbol tables' side of the front ends' handles (handles.h,
// symbol_handles.h): the interface's units turn a source file or a block
// into its handle and back here.  The front ends hold only the handles.
#pragma once

struct symtab;
struct block;
class source_file;
class block_ref;

source_file handle_of(symtab *file);
symtab *record_of(source_file file);
block_ref handle_of(const block *b);
const block *record_of(block_ref b);

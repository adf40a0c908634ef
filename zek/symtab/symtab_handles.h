// The symbol tables' side of the front ends' handles (handles.h,
// symbol_handles.h): the interface's units turn an object file, a source
// file, a block or a symbol into its handle and back here.  The front ends
// hold only the handles.
#pragma once

struct objfile;
struct symtab;
struct block;
struct symbol;
class object_file;
class source_file;
class block_ref;
class symbol_ref;

object_file handle_of(objfile *of);
objfile *record_of(object_file of);
source_file handle_of(symtab *file);
symtab *record_of(source_file file);
block_ref handle_of(const block *b);
const block *record_of(block_ref b);
symbol_ref handle_of(symbol *sym);
symbol *record_of(symbol_ref sym);

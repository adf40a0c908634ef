// What the type system asks of an object file: the storage of its types,
// the count of types made there, its architecture and name, and one slot
// for its table of ready-made types.  The symbol tables install their
// answers once at load (zek/symtab); until then each ask says what is
// missing.
#pragma once

#include "libmoru/obstack.h"

class zekarch;
struct objfile;

class type_objfile {
 public:
  virtual ~type_objfile() = default;
  virtual obstack *storage(objfile *of);
  // Counts one more type made on the object file.
  virtual void count_type(objfile *of);
  virtual zekarch *arch(objfile *of);
  virtual const char *name(const objfile *of);
  // The object file's table of ready-made types, null until set.
  virtual void *table(objfile *of);
  virtual void set_table(objfile *of, void *table);
};

// The symbol tables' answers, installed once at load; not session state.
void install_type_objfile(type_objfile &answers);
type_objfile &type_objfile_hooks();

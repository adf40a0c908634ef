// The symbol tables seen from Python: zek.Symbol, zek.Symtab,
// zek.Symtab_and_line, zek.Block, zek.LineTable and its entries, and the
// object files and program spaces that own them.  Wrappers of an object
// file's data become invalid when the file goes; the Python objects stay.
#include <cctype>
#include <cstddef>
#include <cstring>
#include <map>
#include <vector>
#include <string>

#include "zek/api/frames.h"
#include "zek/api/languages.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/python/python_internal.h"
#include "zek/support/observable.h"
#include "zeksupport/errors.h"

namespace {

// The values index registry().types and invalid_text, and the names array in
// zekpy_initialize_symtabs follows the same order. A new kind must take the same position in all
// of them, and the array size 7 and the loop bound there must grow with it.
enum wrapper_kind { W_SYMBOL, W_SYMTAB, W_SAL, W_BLOCK, W_LINETABLE, W_OBJFILE, W_PROGSPACE };

// One wrapper record for every kind: the handle of what it wraps (the
// others stay empty), the object file that owns that (none for program
// spaces), and the chain of its owner.  The memory comes zeroed from
// Python, which is each handle's empty state.
struct wrapper {
  // tp_alloc runs no C++ constructor and wrapper_dealloc runs no destructor, so the handle fields
  // must be types for which zeroed memory is a usable empty value and which need no cleanup.
  PyObject_HEAD symbol_ref sym;
  // Symbol tables, line tables and a position's file.
  source_file file;
  block_ref blk;
  // The wrapped file of an Objfile object. It is separate from owner, which stays empty for that
  // kind, because such a wrapper is invalidated through the objfiles map and not through the
  // chain.
  object_file objf;
  program_space_handle space;
  // Decides the lifetime: zekpy_invalidate_objfile kills each chained wrapper whose owner equals
  // the file being removed. A wrapper with an empty owner is not on the chain, so that walk never
  // reaches it.
  object_file owner;
  // False once what it wraps is gone, and for objects Python made itself.
  bool live;
  // Links of the chain that starts at registry().owned. The chain holds no Python references, so a
  // wrapper must leave it in its deallocator; two links let it do so without a search.
  wrapper *prev;
  wrapper *next;
  int line;
  uint64_t pc;
  // One past the last address of the position's range, or 0 when no range is known; has_pc records
  // which case applies.
  uint64_t end;
  bool has_pc;
  // Object files and program spaces only: attributes and the extension
  // collections scripts register on them.
  PyObject *dict;
  // These five are filled by fill_collections for object files and program spaces before a script
  // can see the object, and the setter refuses deletion, so collection_get may rely on them being
  // non-null. For the other kinds they stay null.
  PyObject *printers;
  PyObject *frame_filters;
  PyObject *frame_unwinders;
  PyObject *type_printers;
  PyObject *xmethods;
};

// State shared by all wrappers. types stays null until zekpy_initialize_symtabs runs. owned is the
// head of the chain of wrappers tied to an object file. The two maps hold one strong reference per
// entry, which keeps an object and the attributes scripts put on it alive as long as the object
// file or program space exists.
struct wrapper_registry {
  PyTypeObject *types[7] = {};
  wrapper *owned = nullptr;
  std::map<object_file, PyObject *> objfiles;
  std::map<program_space_handle, PyObject *> progspaces;
};

wrapper_registry &registry() {
  static wrapper_registry r;
  return r;
}

const char *const invalid_text[] = {"Symbol is invalid.",
                                    "Symbol Table is invalid.",
                                    "Symbol Table and Line is invalid.",
                                    "Block is invalid.",
                                    "Symbol Table in line table is invalid.",
                                    "Objfile no longer exists.",
                                    "Program space no longer exists."};

wrapper *as_wrapper(PyObject *self) { return reinterpret_cast<wrapper *>(self); }

// Takes W out of the owned chain. Without a prev it is either the head, whose successor then
// becomes the head, or not on the chain at all, in which case nothing changes. Clearing both links
// makes a second call harmless, which matters because wrapper_dealloc unlinks wrappers that
// zekpy_invalidate_objfile has already unlinked.
void unlink(wrapper *w) {
  if (w->prev)
    w->prev->next = w->next;
  else if (registry().owned == w)
    registry().owned = w->next;
  if (w->next) w->next->prev = w->prev;
  w->prev = w->next = nullptr;
}

// Shared by all seven kinds. unlink comes first so that the chain never leads to a wrapper whose
// references are being dropped, since Py_CLEAR may run arbitrary Python code. Py_CLEAR skips null,
// so kinds without collections and half-built objects can pass through here as well.
void wrapper_dealloc(PyObject *self) {
  auto *w = reinterpret_cast<wrapper *>(self);
  unlink(w);
  Py_CLEAR(w->dict);
  Py_CLEAR(w->printers);
  Py_CLEAR(w->frame_filters);
  Py_CLEAR(w->frame_unwinders);
  Py_CLEAR(w->type_printers);
  Py_CLEAR(w->xmethods);
  // These are heap types, and each instance holds a reference to its type. The type is read before
  // tp_free releases the memory, and its reference is dropped last, because it could be the final
  // one.
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// The empty collections of a new object file or program space object.
bool fill_collections(wrapper *w) {
  // On failure the members already made stay in place, and the caller's Py_DECREF of the wrapper
  // releases them through wrapper_dealloc.
  w->printers = PyList_New(0);
  w->frame_filters = PyDict_New();
  w->frame_unwinders = PyList_New(0);
  w->type_printers = PyList_New(0);
  w->xmethods = PyList_New(0);
  return w->printers && w->frame_filters && w->frame_unwinders && w->type_printers && w->xmethods;
}

// Python's own call of the type: an invalid object, its collections empty.
PyObject *collections_new(PyTypeObject *tp, PyObject *, PyObject *) {
  // tp_alloc zeroes the memory, so live is false and the handles are empty. The collections are
  // still created, because collection_get does not check live and takes a reference on whatever it
  // finds.
  auto *w = reinterpret_cast<wrapper *>(tp->tp_alloc(tp, 0));
  if (!w) return nullptr;
  if (!fill_collections(w)) {
    Py_DECREF(w);
    return nullptr;
  }
  return reinterpret_cast<PyObject *>(w);
}

// A live wrapper of KIND owned by OWNER (none: by no object file), its
// handle still to set; null with Python's error.
wrapper *new_wrapper(wrapper_kind kind, object_file owner) {
  PyTypeObject *tp = registry().types[kind];
  auto *w = reinterpret_cast<wrapper *>(tp->tp_alloc(tp, 0));
  if (!w) return nullptr;
  // Linking comes after this step, so a failure here drops a wrapper that the chain has never
  // seen.
  if ((kind == W_OBJFILE || kind == W_PROGSPACE) && !fill_collections(w)) {
    Py_DECREF(w);
    return nullptr;
  }
  w->live = true;
  w->owner = owner;
  w->prev = nullptr;
  w->next = nullptr;
  // New wrappers go in at the head of the chain. Without an owner, as for a position with no file,
  // the wrapper is left out and stays live until Python frees it. Object files and program spaces
  // are left out too and are invalidated through their own maps.
  if (owner) {
    w->next = registry().owned;
    if (w->next) w->next->prev = w;
    registry().owned = w;
  }
  return w;
}

PyObject *as_object(wrapper *w) { return reinterpret_cast<PyObject *>(w); }

// Whether SELF still wraps something; if not, the kind's RuntimeError.
bool live_or_error(PyObject *self, wrapper_kind kind) {
  if (as_wrapper(self)->live) return true;
  PyErr_SetString(PyExc_RuntimeError, invalid_text[kind]);
  return false;
}

// The file of a live symbol table or line table object, else none with the
// kind's error.
source_file valid_file(PyObject *self, wrapper_kind kind) {
  return live_or_error(self, kind) ? as_wrapper(self)->file : source_file();
}

object_file file_owner(source_file st) { return st ? st.owner() : object_file(); }

PyObject *objfile_object(object_file of);

}  // namespace

// A missing symbol becomes None, so lookup functions can pass their result here unchecked. Every
// call makes a new wrapper: two lookups of one symbol give two Python objects, unlike object
// files, which keep one object each.
PyObject *symbol_to_symbol_object(symbol_ref sym) {
  if (!sym) Py_RETURN_NONE;
  wrapper *w = new_wrapper(W_SYMBOL, sym.owner());
  if (!w) return nullptr;
  w->sym = sym;
  return as_object(w);
}

PyObject *symtab_to_symtab_object(source_file st) {
  if (!st) Py_RETURN_NONE;
  wrapper *w = new_wrapper(W_SYMTAB, file_owner(st));
  if (!w) return nullptr;
  w->file = st;
  return as_object(w);
}

PyObject *block_to_block_object(block_ref b) {
  if (!b) Py_RETURN_NONE;
  wrapper *w = new_wrapper(W_BLOCK, b.owner());
  if (!w) return nullptr;
  w->blk = b;
  return as_object(w);
}

// Copies the position into the wrapper, so later reads do not look the pc up again. has_pc
// remembers whether a range end was given: an end of 0x1010 sets it, while an end of 0 leaves it
// false and makes the last attribute None.
PyObject *code_line_to_sal_object(const code_line &sal) {
  // A position without a file still has its pc, and stays valid.
  wrapper *w = new_wrapper(W_SAL, file_owner(sal.file));
  if (!w) return nullptr;
  w->file = sal.file;
  w->line = sal.line;
  w->pc = sal.pc;
  w->end = sal.end;
  w->has_pc = sal.end > 0;
  return as_object(w);
}

// Returns an empty handle both for an object of another type and for an invalid block, with no
// Python error set in either case. The null test on the type covers calls made before the types
// exist. A caller that must tell the two cases apart can ask zekpy_is_block_object, which tests
// the type alone.
block_ref zekpy_block_of(PyObject *obj) {
  if (!registry().types[W_BLOCK] || !PyObject_TypeCheck(obj, registry().types[W_BLOCK]))
    return block_ref();
  return as_wrapper(obj)->blk;
}

symbol_ref zekpy_symbol_of(PyObject *obj) {
  if (!registry().types[W_SYMBOL] || !PyObject_TypeCheck(obj, registry().types[W_SYMBOL]))
    return symbol_ref();
  return as_wrapper(obj)->sym;
}

bool zekpy_is_block_object(PyObject *obj) {
  return registry().types[W_BLOCK] && PyObject_TypeCheck(obj, registry().types[W_BLOCK]);
}

bool zekpy_is_symbol_object(PyObject *obj) {
  return registry().types[W_SYMBOL] && PyObject_TypeCheck(obj, registry().types[W_SYMBOL]);
}

namespace {

// ---------------------------------------------------------------------------
// zek.Symbol.

PyObject *string_or_none(const char *text) {
  if (!text) Py_RETURN_NONE;
  return PyUnicode_FromString(text);
}

// The symbol of a valid object, else none with the error set.
symbol_ref valid_symbol(PyObject *self) {
  return live_or_error(self, W_SYMBOL) ? as_wrapper(self)->sym : symbol_ref();
}

// The symbol getters share one pattern: valid_symbol gives an empty handle when the object is
// dead, with the RuntimeError already set, and returning null passes that error on. An empty
// handle here thus means an error and never a missing symbol, since live symbol wrappers are not
// made around an empty handle.
PyObject *sympy_name(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? string_or_none(s.name()) : nullptr;
}
PyObject *sympy_linkage_name(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? string_or_none(s.linkage_name()) : nullptr;
}
PyObject *sympy_type(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  if (!s) return nullptr;
  if (!s.type()) Py_RETURN_NONE;
  return type_to_type_object(s.type());
}
PyObject *sympy_symtab(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? symtab_to_symtab_object(s.file()) : nullptr;
}
PyObject *sympy_line(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? PyLong_FromUnsignedLong(s.line()) : nullptr;
}
PyObject *sympy_addr_class(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? PyLong_FromLong(s.address_class()) : nullptr;
}
PyObject *sympy_is_argument(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? PyBool_FromLong(s.is_argument()) : nullptr;
}
PyObject *sympy_is_constant(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? PyBool_FromLong(s.is_constant()) : nullptr;
}
PyObject *sympy_is_function(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? PyBool_FromLong(s.is_function()) : nullptr;
}
PyObject *sympy_is_variable(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  return s ? PyBool_FromLong(s.is_variable()) : nullptr;
}
// needs_frame() runs under zekpy_catch, which turns a debugger error into a Python exception and
// returns false; the handle calls in the simpler getters run outside it.
PyObject *sympy_needs_frame(PyObject *self, void *) {
  symbol_ref s = valid_symbol(self);
  if (!s) return nullptr;
  bool needs = false;
  if (!zekpy_catch([&] { needs = s.needs_frame(); })) return nullptr;
  return PyBool_FromLong(needs);
}

// Serves is_valid for all seven wrapper types. It reads only the flag and never raises, so scripts
// can test an object before using its other attributes.
PyObject *wrapper_is_valid(PyObject *self, PyObject *) {
  return PyBool_FromLong(as_wrapper(self)->live);
}

// Evaluates the symbol in the given frame, or without one for symbols that do not need it. The
// checks run in order: arguments, live symbol, frame type, frame still valid, typedef, and then
// the need for a frame. The script gets the error of the first check that fails.
PyObject *sympy_value(PyObject *self, PyObject *args) {
  PyObject *frame = nullptr;
  if (!PyArg_ParseTuple(args, "|O", &frame)) return nullptr;
  symbol_ref s = valid_symbol(self);
  if (!s) return nullptr;
  frame_handle fi;
  if (frame) {
    if (!zekpy_is_frame_object(frame)) {
      PyErr_SetString(PyExc_TypeError, "argument is not a frame");
      return nullptr;
    }
    // Both a failure in the conversion and an empty result end as a Python exception, so past this
    // point fi is empty only when no frame was passed.
    if (!zekpy_catch([&] {
          fi = frame_object_to_frame(frame);
          if (!fi) raise_error("invalid frame");
        }))
      return nullptr;
  }
  if (s.is_typedef()) {
    PyErr_SetString(PyExc_TypeError, "cannot get the value of a typedef");
    return nullptr;
  }
  // The result of zekpy_catch can be ignored below: when the body raises, result is still null and
  // the Python error is set.
  PyObject *result = nullptr;
  zekpy_catch([&] {
    if (s.needs_frame() && !fi) raise_error("symbol requires a frame to compute its value");
    result = zekpy_value_to_object(s.value_in(fi, block_ref()));
  });
  return result;
}

// ---------------------------------------------------------------------------
// zek.Symtab and zek.Symtab_and_line.

PyObject *stpy_filename(PyObject *self, void *) {
  source_file st = valid_file(self, W_SYMTAB);
  return st ? string_or_none(st.display_name()) : nullptr;
}
// Goes through objfile_object, so the script gets the one shared Objfile with its registered
// printers and not a fresh wrapper.
PyObject *stpy_objfile(PyObject *self, void *) {
  source_file st = valid_file(self, W_SYMTAB);
  return st ? objfile_object(file_owner(st)) : nullptr;
}
PyObject *stpy_producer(PyObject *self, void *) {
  source_file st = valid_file(self, W_SYMTAB);
  if (!st) return nullptr;
  return string_or_none(st.producer());
}
PyObject *stpy_fullname(PyObject *self, PyObject *) {
  source_file st = valid_file(self, W_SYMTAB);
  if (!st) return nullptr;
  const char *name = nullptr;
  if (!zekpy_catch([&] { name = st.full_path(); })) return nullptr;
  return string_or_none(name);
}
PyObject *stpy_global_block(PyObject *self, PyObject *) {
  source_file st = valid_file(self, W_SYMTAB);
  return st ? block_to_block_object(st.global_block()) : nullptr;
}
PyObject *stpy_static_block(PyObject *self, PyObject *) {
  source_file st = valid_file(self, W_SYMTAB);
  return st ? block_to_block_object(st.static_block()) : nullptr;
}
// Makes a LineTable even when the file has no line information. The rows are fetched again at each
// use, and only has_line and source_lines report missing information as an error; line returns
// None and iteration is empty.
PyObject *stpy_linetable(PyObject *self, PyObject *) {
  source_file st = valid_file(self, W_SYMTAB);
  if (!st) return nullptr;
  wrapper *w = new_wrapper(W_LINETABLE, file_owner(st));
  if (!w) return nullptr;
  w->file = st;
  return as_object(w);
}

// The symbol table reads None for a position that has no owner, which includes one without a file.
// A position whose file was removed does not reach that test: it is no longer live and raises
// first.
PyObject *salpy_symtab(PyObject *self, void *) {
  wrapper *w = as_wrapper(self);
  if (!live_or_error(self, W_SAL)) return nullptr;
  if (!w->owner) Py_RETURN_NONE;
  return symtab_to_symtab_object(w->file);
}
PyObject *salpy_line(PyObject *self, void *) {
  if (!live_or_error(self, W_SAL)) return nullptr;
  return PyLong_FromLong(as_wrapper(self)->line);
}
PyObject *salpy_pc(PyObject *self, void *) {
  if (!live_or_error(self, W_SAL)) return nullptr;
  return PyLong_FromUnsignedLongLong(as_wrapper(self)->pc);
}
// The range end is exclusive, so the last address is one less: an end of 0x1010 gives 0x100f.
// has_pc guards the subtraction, because an end of 0 would wrap to the largest 64-bit address.
PyObject *salpy_last(PyObject *self, void *) {
  if (!live_or_error(self, W_SAL)) return nullptr;
  wrapper *w = as_wrapper(self);
  if (!w->has_pc) Py_RETURN_NONE;
  return PyLong_FromUnsignedLongLong(w->end - 1);
}

// ---------------------------------------------------------------------------
// zek.Block.

// The block of a valid object, else none with the error set.
block_ref valid_block(PyObject *self) {
  return live_or_error(self, W_BLOCK) ? as_wrapper(self)->blk : block_ref();
}

PyObject *blpy_start(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? PyLong_FromUnsignedLongLong(b.entry_pc()) : nullptr;
}
PyObject *blpy_end(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? PyLong_FromUnsignedLongLong(b.end()) : nullptr;
}
PyObject *blpy_function(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? symbol_to_symbol_object(b.function()) : nullptr;
}
PyObject *blpy_superblock(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? block_to_block_object(b.superblock()) : nullptr;
}
PyObject *blpy_global_block(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? block_to_block_object(b.global_block()) : nullptr;
}
// A global block gives None without asking the handle for a static block, since the static block
// lies inside the global one and not around it.
PyObject *blpy_static_block(PyObject *self, void *) {
  block_ref b = valid_block(self);
  if (!b) return nullptr;
  if (b.is_global()) Py_RETURN_NONE;
  return block_to_block_object(b.static_block());
}
PyObject *blpy_is_global(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? PyBool_FromLong(b.is_global()) : nullptr;
}
PyObject *blpy_is_static(PyObject *self, void *) {
  block_ref b = valid_block(self);
  return b ? PyBool_FromLong(b.is_static()) : nullptr;
}
// Walks a block's symbols; valid while its source block object is.
struct block_iterator_object {
  // The walk is constructed in place by blpy_iter. Nothing destroys it, so its type must need no
  // destructor. In a BlockIterator made by calling the type it is just zeroed memory, and the null
  // source keeps it from being used.
  PyObject_HEAD block_symbol_walk walk;
  // A strong reference to the zek.Block object being walked, so its live flag can still be read
  // after the object file is gone.
  PyObject *source;
};

PyTypeObject *&block_iterator_type() {
  static PyTypeObject *tp = nullptr;
  return tp;
}

void blpy_iterator_dealloc(PyObject *self) {
  Py_CLEAR(reinterpret_cast<block_iterator_object *>(self)->source);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// The source block object's block, or null with the iterator's error.
bool iterator_source_valid(PyObject *self) {
  // Checked before every step because the object file can be removed between two steps of a Python
  // loop, and the walk would then refer to symbols that are gone. A null source counts as invalid
  // too.
  PyObject *source = reinterpret_cast<block_iterator_object *>(self)->source;
  return source && as_wrapper(source)->live;
}

// The iterator is its own iterable, as Python expects: a for loop over a partly used iterator goes
// on from the current symbol.
PyObject *blpy_iterator_iter(PyObject *self) {
  if (!iterator_source_valid(self)) {
    PyErr_SetString(PyExc_RuntimeError, "Source block for iterator is invalid.");
    return nullptr;
  }
  Py_INCREF(self);
  return self;
}

PyObject *blpy_iterator_iternext(PyObject *self) {
  if (!iterator_source_valid(self)) {
    PyErr_SetString(PyExc_RuntimeError, "Source block for iterator is invalid.");
    return nullptr;
  }
  // next() moves the walk on and gives an empty handle at the end, which becomes StopIteration.
  // The test is needed because symbol_to_symbol_object would turn the empty handle into None, and
  // the Python loop would not end.
  symbol_ref sym = reinterpret_cast<block_iterator_object *>(self)->walk.next();
  if (!sym) {
    PyErr_SetString(PyExc_StopIteration, "Symbol is null.");
    return nullptr;
  }
  return symbol_to_symbol_object(sym);
}

PyObject *blpy_iterator_is_valid(PyObject *self, PyObject *) {
  return PyBool_FromLong(iterator_source_valid(self));
}

// Every iteration over a block gets its own walk, so nested loops over one block do not disturb
// each other.
PyObject *blpy_iter(PyObject *self) {
  block_ref b = valid_block(self);
  if (!b) return nullptr;
  PyTypeObject *tp = block_iterator_type();
  auto *it = reinterpret_cast<block_iterator_object *>(tp->tp_alloc(tp, 0));
  if (!it) return nullptr;
  // Placement new is needed because tp_alloc gives zeroed bytes and runs no constructor.
  new (&it->walk) block_symbol_walk(b);
  Py_INCREF(self);
  it->source = self;
  return reinterpret_cast<PyObject *>(it);
}

// The first symbol of the block itself named KEY.
PyObject *blpy_getitem(PyObject *self, PyObject *key) {
  block_ref b = valid_block(self);
  if (!b) return nullptr;
  std::string name;
  if (!zekpy_string_to_host(key, &name)) return nullptr;
  symbol_ref sym = b.symbol_named(name.c_str());
  // A missing name raises KeyError with the original key object, as a Python mapping does, where
  // the lookup functions would return None.
  if (!sym) {
    PyErr_SetObject(PyExc_KeyError, key);
    return nullptr;
  }
  return symbol_to_symbol_object(sym);
}

// ---------------------------------------------------------------------------
// zek.LineTable.

struct linetable_entry_object {
  // A copy of one row, without a link to the table. An entry stays readable after the object file
  // is gone, so its getters need no live check.
  PyObject_HEAD int line;
  long long pc;
};

// Walks a line table's items, end markers skipped.
struct linetable_iterator_object {
  PyObject_HEAD int index;
  // Strong reference to the LineTable object. Its live flag and file are read at every step, so
  // removal of the object file is noticed in the middle of a loop.
  PyObject *source;
};

struct linetable_types {
  PyTypeObject *entry = nullptr;
  PyTypeObject *iterator = nullptr;
};

linetable_types &lt_types() {
  static linetable_types t;
  return t;
}

void plain_dealloc(PyObject *self) {
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

void ltpy_iterator_dealloc(PyObject *self) {
  Py_CLEAR(reinterpret_cast<linetable_iterator_object *>(self)->source);
  plain_dealloc(self);
}

PyObject *make_entry(int line, uint64_t pc) {
  PyTypeObject *tp = lt_types().entry;
  auto *e = reinterpret_cast<linetable_entry_object *>(tp->tp_alloc(tp, 0));
  if (!e) return nullptr;
  e->line = line;
  e->pc = static_cast<long long>(pc);
  return reinterpret_cast<PyObject *>(e);
}

PyObject *ltpy_entry_line(PyObject *self, void *) {
  return PyLong_FromLong(reinterpret_cast<linetable_entry_object *>(self)->line);
}
PyObject *ltpy_entry_pc(PyObject *self, void *) {
  return PyLong_FromLongLong(reinterpret_cast<linetable_entry_object *>(self)->pc);
}

// The line table of a valid object with line information, else none with
// the error.
line_table_rows table_with_lines(PyObject *self) {
  // Two causes end in an empty result, a dead wrapper and a file without line data. Both leave a
  // RuntimeError set, so callers return null without asking which it was.
  source_file st = valid_file(self, W_LINETABLE);
  if (!st) return line_table_rows();
  line_table_rows rows = st.line_table();
  if (!rows) PyErr_SetString(PyExc_RuntimeError, "Linetable information not found in symbol table");
  return rows;
}

// Returns a tuple with one entry for each row of the line, or None when there is none. A line can
// have several rows: with rows (10, 0x100), (11, 0x108) and (10, 0x120), line(10) gives entries
// for 0x100 and 0x120.
PyObject *ltpy_line(PyObject *self, PyObject *args) {
  long long line = 0;
  if (!PyArg_ParseTuple(args, "L", &line)) return nullptr;
  // Uses valid_file and not table_with_lines, so a file without line data gives None here where
  // has_line raises.
  source_file st = valid_file(self, W_LINETABLE);
  if (!st) return nullptr;
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  line_table_rows rows = st.line_table();
  // Turning away lines below 1 keeps end markers, which carry such a line, out of the result.
  if (rows && line >= 1)
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i].line == line) {
        zekpy_ref e(make_entry(static_cast<int>(line), rows[i].pc));
        if (!e || PyList_Append(list.get(), e.get()) < 0) return nullptr;
      }
  if (PyList_Size(list.get()) == 0) Py_RETURN_NONE;
  return PyList_AsTuple(list.get());
}

PyObject *ltpy_has_line(PyObject *self, PyObject *args) {
  long long line = 0;
  if (!PyArg_ParseTuple(args, "L", &line)) return nullptr;
  line_table_rows rows = table_with_lines(self);
  if (!rows) return nullptr;
  for (int i = 0; i < rows.size(); ++i)
    if (rows[i].line == line) Py_RETURN_TRUE;
  Py_RETURN_FALSE;
}

// Distinct lines in order of first appearance.
PyObject *ltpy_source_lines(PyObject *self, PyObject *) {
  line_table_rows rows = table_with_lines(self);
  if (!rows) return nullptr;
  zekpy_ref seen(PyDict_New());
  if (!seen) return nullptr;
  for (int i = 0; i < rows.size(); ++i) {
    if (rows[i].line <= 0) continue;
    zekpy_ref n(PyLong_FromLong(rows[i].line));
    if (!n || PyDict_SetItem(seen.get(), n.get(), Py_None) < 0) return nullptr;
  }
  return PyDict_Keys(seen.get());
}

PyObject *ltpy_iter(PyObject *self) {
  if (!live_or_error(self, W_LINETABLE)) return nullptr;
  PyTypeObject *tp = lt_types().iterator;
  auto *it = reinterpret_cast<linetable_iterator_object *>(tp->tp_alloc(tp, 0));
  if (!it) return nullptr;
  it->index = 0;
  Py_INCREF(self);
  it->source = self;
  return reinterpret_cast<PyObject *>(it);
}

PyObject *ltpy_iterator_iter(PyObject *self) {
  if (!live_or_error(reinterpret_cast<linetable_iterator_object *>(self)->source, W_LINETABLE))
    return nullptr;
  Py_INCREF(self);
  return self;
}

PyObject *ltpy_iterator_iternext(PyObject *self) {
  auto *it = reinterpret_cast<linetable_iterator_object *>(self);
  // Looks the rows up anew in every call instead of keeping them in the iterator, so no row data
  // is used after the object file has gone.
  source_file st = valid_file(it->source, W_LINETABLE);
  if (!st) return nullptr;
  line_table_rows rows = st.line_table();
  int count = rows ? rows.size() : 0;
  while (it->index < count && rows[it->index].line < 1) ++it->index;
  if (it->index >= count) return nullptr;
  line_row item = rows[it->index];
  ++it->index;
  return make_entry(item.line, item.pc);
}

PyObject *ltpy_iterator_is_valid(PyObject *self, PyObject *) {
  return wrapper_is_valid(reinterpret_cast<linetable_iterator_object *>(self)->source, nullptr);
}

// ---------------------------------------------------------------------------
// zek.Objfile and zek.Progspace: one object each, kept while they live.

PyObject *objfile_object(object_file of) {
  if (!of) Py_RETURN_NONE;
  // Returning the object already in the map gives scripts the same Python object each time, so
  // printers or attributes set through one lookup are seen through the next.
  auto it = registry().objfiles.find(of);
  if (it != registry().objfiles.end()) {
    Py_INCREF(it->second);
    return it->second;
  }
  // Not on the owned chain: the observer below invalidates it.
  wrapper *w = new_wrapper(W_OBJFILE, object_file());
  if (!w) return nullptr;
  w->objf = of;
  PyObject *o = as_object(w);
  // The reference from new_wrapper goes to the caller and this extra one to the map, where
  // zekpy_invalidate_objfile later drops it.
  Py_INCREF(o);
  registry().objfiles[of] = o;
  return o;
}

// A deleted program space leaves its Python object invalid.
void forget_progspace(program_space_handle ps, void *) {
  // Without an initialized interpreter no Python call may be made, so the function leaves before
  // touching the object.
  if (!zekpy_globals().initialized) return;
  auto it = registry().progspaces.find(ps);
  if (it == registry().progspaces.end()) return;
  // PyGILState_Ensure works whether or not this thread already holds the GIL, so the deletion may
  // come from Python code or from the debugger itself.
  PyGILState_STATE gil = PyGILState_Ensure();
  PyObject *o = it->second;
  // The entry goes first and the reference last. Py_DECREF may free the object and run Python code
  // through its attributes, and that code must not find the object in the map. The pointer was
  // copied to o because erase ends the iterator's validity.
  registry().progspaces.erase(it);
  as_wrapper(o)->space = program_space_handle();
  as_wrapper(o)->live = false;
  Py_DECREF(o);
  PyGILState_Release(gil);
}

registry_data *progspace_key() {
  static registry_data *key = program_space_handle::new_slot(forget_progspace);
  return key;
}

PyObject *progspace_object(program_space_handle ps) {
  if (!ps) Py_RETURN_NONE;
  auto it = registry().progspaces.find(ps);
  if (it != registry().progspaces.end()) {
    Py_INCREF(it->second);
    return it->second;
  }
  wrapper *w = new_wrapper(W_PROGSPACE, object_file());
  if (!w) return nullptr;
  w->space = ps;
  PyObject *o = as_object(w);
  Py_INCREF(o);
  registry().progspaces[ps] = o;
  // Any datum will do: the slot is there for the space's going.
  ps.set_slot(progspace_key(), o);
  return o;
}

// The names and the program space read None once the file is gone.
object_file objfile_or_null(PyObject *self) { return as_wrapper(self)->objf; }
// The object file of a valid object, else none with the error set.
object_file valid_objfile(PyObject *self) {
  return live_or_error(self, W_OBJFILE) ? as_wrapper(self)->objf : object_file();
}
// A removed file reads None here, while owner and build_id go through valid_objfile and raise
// RuntimeError for the same object.
PyObject *objfpy_filename(PyObject *self, void *) {
  object_file of = objfile_or_null(self);
  if (!of) Py_RETURN_NONE;
  return string_or_none(of.name());
}
PyObject *objfpy_username(PyObject *self, void *) {
  object_file of = objfile_or_null(self);
  if (!of) Py_RETURN_NONE;
  return PyUnicode_FromString(of.user_name());
}
PyObject *objfpy_progspace(PyObject *self, void *) {
  object_file of = objfile_or_null(self);
  if (!of) Py_RETURN_NONE;
  return progspace_object(program_space_handle::of_object_file(of));
}

PyObject *objfpy_owner(PyObject *self, void *) {
  object_file of = valid_objfile(self);
  if (!of) return nullptr;
  if (!of.debug_owner()) Py_RETURN_NONE;
  return objfile_object(of.debug_owner());
}

PyObject *objfpy_build_id(PyObject *self, void *) {
  object_file of = valid_objfile(self);
  if (!of) return nullptr;
  std::string text;
  bool found = false;
  // A raised error and a missing id are told apart: the first returns null with the exception set,
  // the second leaves found false and reads None.
  if (!zekpy_catch([&] { found = of.build_id(&text); })) return nullptr;
  if (!found) Py_RETURN_NONE;
  return PyUnicode_FromString(text.c_str());
}

PyObject *objfpy_repr(PyObject *self) {
  object_file of = objfile_or_null(self);
  if (!of) return PyUnicode_FromString("<zek.Objfile (invalid)>");
  return PyUnicode_FromFormat("<zek.Objfile filename=%s>", of.name());
}

PyObject *objfpy_add_separate_debug_file(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"file_name", nullptr};
  const char *file_name = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s", const_cast<char **>(keywords), &file_name))
    return nullptr;
  object_file of = valid_objfile(self);
  if (!of) return nullptr;
  // raise_error leaves the body before the file is added, and zekpy_catch turns the error into a
  // Python exception.
  if (!zekpy_catch([&] {
        // A separate debug file has a parent of its own: it takes none.
        if (of.debug_owner())
          raise_error("\"%s\" is a separate debug file: add to \"%s\" instead.", of.name(),
                      of.debug_owner().name());
        of.add_separate_debug_file(file_name);
      }))
    return nullptr;
  Py_RETURN_NONE;
}

// One extension collection of an object file or program space object,
// with the texts its setter reports.
struct collection_slot {
  // Byte offset of the member inside wrapper, which lets one getter and one setter serve the
  // collections of both types.
  size_t offset;
  bool is_dict;
  // Both texts are null for xmethods, whose attribute entries have no setter, so collection_set
  // never reads them.
  const char *delete_text;
  const char *type_text;
};

PyObject *&collection_of(PyObject *self, const collection_slot *c) {
  return *reinterpret_cast<PyObject **>(reinterpret_cast<char *>(self) + c->offset);
}

// The caller gets the stored object and not a copy, so appending to an Objfile's pretty_printers
// changes the registered list. live is not checked, so the collections stay readable after the
// file is gone.
PyObject *collection_get(PyObject *self, void *closure) {
  PyObject *o = collection_of(self, static_cast<const collection_slot *>(closure));
  Py_INCREF(o);
  return o;
}

int collection_set(PyObject *self, PyObject *value, void *closure) {
  const auto *c = static_cast<const collection_slot *>(closure);
  // Python passes a null value for del. Refusing it keeps the member non-null, which
  // collection_get depends on.
  if (!value) {
    PyErr_SetString(PyExc_TypeError, c->delete_text);
    return -1;
  }
  if (c->is_dict ? !PyDict_Check(value) : !PyList_Check(value)) {
    PyErr_SetString(PyExc_TypeError, c->type_text);
    return -1;
  }
  PyObject *&slot = collection_of(self, c);
  // The new reference is taken before the old one is dropped, so assigning an attribute to itself
  // cannot free the object. Py_SETREF stores the new pointer before it releases the old object, so
  // code run by that release sees a valid member.
  Py_INCREF(value);
  Py_SETREF(slot, value);
  return 0;
}

// objf_getset refers to these entries by position, so they must not be reordered without changing
// the indices there. Python keeps the closure pointers for as long as the type exists, so the
// array must have static lifetime.
const collection_slot objfile_collections[] = {
    {offsetof(wrapper, printers), false, "Cannot delete the pretty_printers attribute.",
     "The pretty_printers attribute must be a list."},
    {offsetof(wrapper, frame_filters), true, "Cannot delete the frame filters attribute.",
     "The frame_filters attribute must be a dictionary."},
    {offsetof(wrapper, frame_unwinders), false, "Cannot delete the frame unwinders attribute.",
     "The frame_unwinders attribute must be a list."},
    {offsetof(wrapper, type_printers), false, "Cannot delete the type_printers attribute.",
     "The type_printers attribute must be a list."},
    {offsetof(wrapper, xmethods), false, nullptr, nullptr},
};

const collection_slot progspace_collections[] = {
    {offsetof(wrapper, printers), false, "cannot delete the pretty_printers attribute",
     "the pretty_printers attribute must be a list"},
    {offsetof(wrapper, frame_filters), true, "cannot delete the frame filter attribute",
     "the frame filter attribute must be a dictionary"},
    {offsetof(wrapper, frame_unwinders), false, "cannot delete the frame unwinders list",
     "the frame unwinders attribute must be a list"},
    {offsetof(wrapper, type_printers), false, "cannot delete the type_printers attribute",
     "the type_printers attribute must be a list"},
    {offsetof(wrapper, xmethods), false, nullptr, nullptr},
};

void *closure_of(const collection_slot &c) { return const_cast<collection_slot *>(&c); }

// The global flag chooses between the file's global and static symbols. The domain defaults to the
// variable domain, and a name that is not found gives None and not an exception. A dead Objfile
// raises RuntimeError before any search is made.
PyObject *objfpy_lookup(PyObject *self, PyObject *args, PyObject *kw, bool global) {
  static const char *keywords[] = {"name", "domain", nullptr};
  const char *name = nullptr;
  int domain = variables_domain();
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|i", const_cast<char **>(keywords), &name, &domain))
    return nullptr;
  object_file of = valid_objfile(self);
  if (!of) return nullptr;
  symbol_ref sym;
  if (!zekpy_catch([&] { sym = of.lookup_symbol(name, global, domain); })) return nullptr;
  return symbol_to_symbol_object(sym);
}
PyObject *objfpy_lookup_global(PyObject *self, PyObject *args, PyObject *kw) {
  return objfpy_lookup(self, args, kw, true);
}
PyObject *objfpy_lookup_static(PyObject *self, PyObject *args, PyObject *kw) {
  return objfpy_lookup(self, args, kw, false);
}

// The space of a program space object; none once the space is gone.
program_space_handle space_or_null(PyObject *self) { return as_wrapper(self)->space; }
// The program space of a valid object, else none with the error set.
program_space_handle valid_space(PyObject *self) {
  return live_or_error(self, W_PROGSPACE) ? as_wrapper(self)->space : program_space_handle();
}

PyObject *pspy_filename(PyObject *self, void *) {
  program_space_handle ps = space_or_null(self);
  if (!ps) Py_RETURN_NONE;
  object_file main(ps.main_objfile());
  if (!main) Py_RETURN_NONE;
  return string_or_none(main.name());
}

// Collects the shared Objfile objects in the order the space lists them. On a failure partway,
// zekpy_ref frees the list and the error goes to the caller.
PyObject *objfile_list(program_space_handle ps) {
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  for (object_file of : ps.objfiles()) {
    zekpy_ref o(objfile_object(of));
    if (!o || PyList_Append(list.get(), o.get()) < 0) return nullptr;
  }
  return list.release();
}

PyObject *pspy_objfiles(PyObject *self, PyObject *) {
  program_space_handle ps = valid_space(self);
  return ps ? objfile_list(ps) : nullptr;
}

// An address from a Python int or a zek.Value; false with the error.
bool address_argument(PyObject *args, uint64_t *pc) {
  PyObject *obj = nullptr;
  if (!PyArg_ParseTuple(args, "O", &obj)) return false;
  // An object that holds a debugger value is converted by as_address(). Anything else must support
  // Python's __index__, so a float is refused with a TypeError.
  if (value_ref v = zekpy_object_to_value(obj)) return zekpy_catch([&] { *pc = v.as_address(); });
  zekpy_ref number(PyNumber_Index(obj));
  if (!number) return false;
  *pc = PyLong_AsUnsignedLongLongMask(number.get());
  // The mask conversion does not check for overflow: -1 becomes 0xffffffffffffffff. Since that is
  // also the value returned on failure, only PyErr_Occurred tells the two apart.
  return !PyErr_Occurred();
}

// result stays null when the lookup raises, with the Python error already set by zekpy_catch, so
// one return serves both outcomes.
PyObject *find_pc_line_object(PyObject *args) {
  uint64_t pc = 0;
  if (!address_argument(args, &pc)) return nullptr;
  PyObject *result = nullptr;
  zekpy_catch([&] { result = code_line_to_sal_object(code_line_at(pc)); });
  return result;
}

PyObject *block_for_pc_object(PyObject *args) {
  uint64_t pc = 0;
  if (!address_argument(args, &pc)) return nullptr;
  PyObject *result = nullptr;
  zekpy_catch([&] { result = block_to_block_object(block_ref::at_pc(pc)); });
  return result;
}

// Runs BODY with PS current, the previous program space back on every path.
template <typename F>
bool in_progspace(program_space_handle ps, F &&body) {
  // zekpy_catch stops an error raised by the body and reports it as false, which is what lets
  // previous.select() run after a failure too. The previous space must be read before ps is
  // selected.
  program_space_handle previous = program_space_handle::selected();
  ps.select();
  bool ok = zekpy_catch(body);
  previous.select();
  return ok;
}

// line_of_pc takes no program space, so it runs with the object's own space selected. The position
// is held in sal, and the Python object is made after the previous space is back. The K format
// takes the address without an overflow check.
PyObject *pspy_find_pc_line(PyObject *self, PyObject *args) {
  unsigned long long pc = 0;
  if (!PyArg_ParseTuple(args, "K", &pc)) return nullptr;
  program_space_handle ps = valid_space(self);
  if (!ps) return nullptr;
  code_line sal;
  if (!in_progspace(ps, [&] { sal = line_of_pc(pc); })) return nullptr;
  return code_line_to_sal_object(sal);
}

PyObject *pspy_block_for_pc(PyObject *self, PyObject *args) {
  unsigned long long pc = 0;
  if (!PyArg_ParseTuple(args, "K", &pc)) return nullptr;
  program_space_handle ps = valid_space(self);
  if (!ps) return nullptr;
  block_ref b;
  if (!in_progspace(ps, [&] { b = block_ref::with_symbols_at_pc(pc); })) return nullptr;
  return block_to_block_object(b);
}

// No switch of program space is made, since shared_library_at takes the space as an argument. A
// null name without an error reads None.
PyObject *pspy_solib_name(PyObject *self, PyObject *args) {
  unsigned long long pc = 0;
  if (!PyArg_ParseTuple(args, "K", &pc)) return nullptr;
  program_space_handle ps = valid_space(self);
  if (!ps) return nullptr;
  const char *name = nullptr;
  if (!zekpy_catch([&] { name = shared_library_at(ps, pc); })) return nullptr;
  return string_or_none(name);
}

// Serves sympy_str and stpy_str when the handle is empty, for example for a zek.Symtab() that a
// script made itself.
PyObject *wrapper_repr_like(PyObject *self, const char *kind) {
  if (!as_wrapper(self)->live) return PyUnicode_FromFormat("<zek.%s (invalid)>", kind);
  return PyUnicode_FromFormat("<zek.%s>", kind);
}

PyObject *sympy_str(PyObject *self) {
  symbol_ref s = as_wrapper(self)->sym;
  if (!s) return wrapper_repr_like(self, "Symbol");
  return string_or_none(s.name());
}
PyObject *stpy_str(PyObject *self) {
  source_file st = as_wrapper(self)->file;
  if (!st) return wrapper_repr_like(self, "Symtab");
  return string_or_none(st.display_name());
}
PyObject *salpy_str(PyObject *self) {
  wrapper *w = as_wrapper(self);
  source_file st = w->owner ? w->file : source_file();
  return PyUnicode_FromFormat("symbol and line for %s, line %d",
                              st ? st.display_name() : "<unknown>", w->line);
}

// ---------------------------------------------------------------------------
// Module functions.

PyObject *zekpy_lookup_symbol(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"name", "block", "domain", nullptr};
  const char *name = nullptr;
  PyObject *block_obj = nullptr;
  int domain = variables_domain();
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|O!i", const_cast<char **>(keywords), &name,
                                   registry().types[W_BLOCK], &block_obj, &domain))
    return nullptr;
  // An invalid block searches no block.
  block_ref b = block_obj ? as_wrapper(block_obj)->blk : block_ref();
  symbol_ref found;
  bool field_of_this = false;
  // The selected frame is asked for only when no block was passed, so an explicit block works
  // without a frame. The frame lookup raises when there is none and hence belongs inside the
  // zekpy_catch body.
  if (!zekpy_catch([&] {
        if (!block_obj) b = frame_handle::selected_or_raise("No frame selected.").block();
        found = b.lookup_in_language(name, domain, &field_of_this);
      }))
    return nullptr;
  zekpy_ref sym(symbol_to_symbol_object(found));
  if (!sym) return nullptr;
  // The O format takes new references, so sym still releases its own. The first member is None
  // when nothing was found, so a search that does not raise gives a pair either way.
  return Py_BuildValue("(OO)", sym.get(), field_of_this ? Py_True : Py_False);
}

PyObject *zekpy_lookup_global_symbol(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"name", "domain", nullptr};
  const char *name = nullptr;
  int domain = variables_domain();
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|i", const_cast<char **>(keywords), &name, &domain))
    return nullptr;
  symbol_ref sym;
  if (!zekpy_catch([&] { sym = lookup_global_symbol(name, domain); })) return nullptr;
  return symbol_to_symbol_object(sym);
}

PyObject *zekpy_lookup_static_symbol(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"name", "domain", nullptr};
  const char *name = nullptr;
  int domain = variables_domain();
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|i", const_cast<char **>(keywords), &name, &domain))
    return nullptr;
  symbol_ref sym;
  if (!zekpy_catch([&] { sym = lookup_static_symbol(name, domain); })) return nullptr;
  return symbol_to_symbol_object(sym);
}

// Every file's own static symbol of that name, in file order.
PyObject *zekpy_lookup_static_symbols(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"name", "domain", nullptr};
  const char *name = nullptr;
  int domain = variables_domain();
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|i", const_cast<char **>(keywords), &name, &domain))
    return nullptr;
  // A miss gives an empty list, unlike the None of the single lookups.
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  std::vector<symbol_ref> found;
  if (!zekpy_catch([&] { found = lookup_static_symbols(name, domain); })) return nullptr;
  for (symbol_ref sym : found) {
    zekpy_ref o(symbol_to_symbol_object(sym));
    if (!o || PyList_Append(list.get(), o.get()) < 0) return nullptr;
  }
  return list.release();
}

PyObject *zekpy_current_objfile(PyObject *, PyObject *) {
  return objfile_object(zekpy_globals().current_objfile);
}

PyObject *zekpy_objfiles(PyObject *, PyObject *) {
  return objfile_list(program_space_handle::selected());
}

// Makes the Python object of each space that has none yet, which also ties that space to
// forget_progspace through its slot.
PyObject *zekpy_progspaces(PyObject *, PyObject *) {
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  for (program_space_handle ps : program_space_handle::all()) {
    zekpy_ref o(progspace_object(ps));
    if (!o || PyList_Append(list.get(), o.get()) < 0) return nullptr;
  }
  return list.release();
}

PyObject *zekpy_current_progspace(PyObject *, PyObject *) {
  return progspace_object(program_space_handle::selected());
}

// Finds the first object file of the selected program space that matches, either by name or by
// build id. A miss raises ValueError, where the symbol lookups would return None.
PyObject *zekpy_lookup_objfile(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"name", "by_build_id", nullptr};
  const char *name = nullptr;
  PyObject *by_build_id = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|O!", const_cast<char **>(keywords), &name,
                                   &PyBool_Type, &by_build_id))
    return nullptr;
  std::string wanted_id;
  // The O! format with PyBool_Type lets only True and False through, so comparing with the Py_True
  // singleton is enough. An omitted argument leaves the pointer null and means a search by name.
  if (by_build_id == Py_True) {
    size_t length = std::strlen(name);
    // A build id is whole bytes in hexadecimal, so the text needs an even number of hex digits:
    // "abc" and "xy" are refused, while "ABCD" is accepted and searched for as "abcd". The casts
    // to unsigned char are needed because isxdigit and tolower are undefined for negative char
    // values.
    bool ok = length % 2 == 0;
    for (size_t i = 0; ok && i < length; ++i)
      ok = std::isxdigit(static_cast<unsigned char>(name[i]));
    if (!ok) {
      PyErr_SetString(PyExc_TypeError, "Not a valid build id.");
      return nullptr;
    }
    for (size_t i = 0; i < length; ++i)
      wanted_id += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  object_file found;
  if (!zekpy_catch([&] {
        for (object_file of : program_space_handle::selected().objfiles()) {
          // Separate debug files are passed over, so a search finds the file they belong to and
          // not the debug file.
          if (of.debug_owner()) continue;
          if (by_build_id == Py_True) {
            std::string id;
            // The whole id must be equal; a leading part of it does not match.
            if (of.build_id(&id) && id == wanted_id) {
              found = of;
              break;
            }
            // Keeps a build id search from falling through to the name comparison below.
            continue;
          }
          if (of.name_is_not_file()) continue;
          if (of.named(name)) {
            found = of;
            break;
          }
        }
      }))
    return nullptr;
  if (found) return objfile_object(found);
  PyErr_SetString(PyExc_ValueError, "Objfile not found.");
  return nullptr;
}

PyObject *zekpy_find_pc_line(PyObject *, PyObject *args) { return find_pc_line_object(args); }
PyObject *zekpy_block_for_pc(PyObject *, PyObject *args) { return block_for_pc_object(args); }

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

// Builds one of the seven wrapper types; optional slots given as null are left out. With
// generic_new false tp_new is null, so calling the type from Python raises TypeError and instances
// come only from new_wrapper. With it true, a call gives a zeroed object. zekpy_initialize_symtabs
// replaces tp_new afterwards for object files and program spaces.
PyTypeObject *make_type(const char *name, const char *doc, PyMethodDef *methods,
                        PyGetSetDef *getset, void *str, void *iter, void *subscript = nullptr,
                        bool generic_new = false, PyMemberDef *members = nullptr,
                        void *repr = nullptr) {
  // This array may be local, since PyType_FromSpec reads it during the call. The method and getset
  // tables it points to stay in use by the type's descriptors, so the caller must pass static
  // ones.
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(wrapper_dealloc)},
      {Py_tp_methods, methods},
      {Py_tp_getset, getset},
      {Py_tp_doc, const_cast<char *>(doc)},
      {str ? Py_tp_str : 0, str},
      {iter ? Py_tp_iter : 0, iter},
      {subscript ? Py_mp_subscript : 0, subscript},
      {members ? Py_tp_members : 0, members},
      {repr ? Py_tp_repr : 0, repr},
      {0, nullptr},
  };
  // A null slot ends the table early: keep the set ones first.
  PyType_Slot packed[10];
  // packed must hold the nine possible slots and the terminator, ten in all; another slot in the
  // table above needs a larger array.
  int n = 0;
  for (const PyType_Slot &s : slots)
    if (s.slot != 0) packed[n++] = s;
  packed[n] = {0, nullptr};
  // All kinds have the size of wrapper, which lets as_wrapper cast any of them. The flags leave
  // out Py_TPFLAGS_BASETYPE, so Python code cannot derive from these types.
  PyType_Spec spec = {name, sizeof(wrapper), 0, Py_TPFLAGS_DEFAULT, packed};
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  // A generic instance wraps nothing: invalid from the start.
  if (tp) tp->tp_new = generic_new ? PyType_GenericNew : nullptr;
  return tp;
}

}  // namespace

PyObject *objfile_to_objfile_object(object_file of) { return objfile_object(of); }
PyObject *pspace_to_pspace_object(program_space_handle ps) { return progspace_object(ps); }

// Wrappers that depend on the file get empty handles and lose live, but the Python objects stay
// with the scripts that hold them. Chained wrappers are found by owner, the Objfile object through
// the map. The caller must hold the GIL, since a reference is dropped here.
void zekpy_invalidate_objfile(object_file of) {
  wrapper *w = registry().owned;
  while (w) {
    // Saved before unlink, which clears w->next and would end the walk early.
    wrapper *next = w->next;
    if (w->owner == of) {
      w->sym = symbol_ref();
      w->file = source_file();
      w->blk = block_ref();
      w->owner = object_file();
      w->live = false;
      unlink(w);
    }
    w = next;
  }
  auto it = registry().objfiles.find(of);
  if (it != registry().objfiles.end()) {
    // The Objfile is emptied before the map's reference is dropped, so a script still holding it
    // sees an invalid object with its attributes and collections intact.
    as_wrapper(it->second)->objf = object_file();
    as_wrapper(it->second)->live = false;
    Py_DECREF(it->second);
    registry().objfiles.erase(it);
  }
}

// The table is static because Python's function objects keep pointing into it. The null entry
// marks its end. Functions that take keywords have a third parameter and so go through
// zekpy_method to fit the table.
PyMethodDef *zekpy_symtab_module_methods() {
  static PyMethodDef methods[] = {
      {"lookup_symbol", zekpy_method(zekpy_lookup_symbol), METH_VARARGS | METH_KEYWORDS,
       "lookup_symbol (name [, block] [, domain]) -> (symbol, is_field_of_this)\nReturn a tuple "
       "with the symbol corresponding to the given name (or None) and\na boolean indicating if "
       "name is a field of the current implied argument\n`this' (when the current language is "
       "object-oriented)."},
      {"lookup_global_symbol", zekpy_method(zekpy_lookup_global_symbol),
       METH_VARARGS | METH_KEYWORDS,
       "lookup_global_symbol (name [, domain]) -> symbol\nReturn the symbol corresponding to the "
       "given name (or None)."},
      {"lookup_static_symbol", zekpy_method(zekpy_lookup_static_symbol),
       METH_VARARGS | METH_KEYWORDS,
       "lookup_static_symbol (name [, domain]) -> symbol\nReturn the static-linkage symbol "
       "corresponding to the given name (or None)."},
      {"lookup_static_symbols", zekpy_method(zekpy_lookup_static_symbols),
       METH_VARARGS | METH_KEYWORDS,
       "lookup_static_symbols (name [, domain]) -> symbol\nReturn a list of all static-linkage "
       "symbols corresponding to the given name."},
      {"lookup_objfile", zekpy_method(zekpy_lookup_objfile), METH_VARARGS | METH_KEYWORDS,
       "lookup_objfile (name, [by_build_id]) -> objfile\nLook up the specified objfile.\nIf "
       "by_build_id is True, the objfile is looked up by using name\nas its build id."},
      {"objfiles", zekpy_objfiles, METH_NOARGS, "Return a sequence of all loaded objfiles."},
      {"current_objfile", zekpy_current_objfile, METH_NOARGS,
       "Return the current Objfile being loaded, or None."},
      {"progspaces", zekpy_progspaces, METH_NOARGS, "Return a sequence of all progspaces."},
      {"current_progspace", zekpy_current_progspace, METH_NOARGS, "Return the current Progspace."},
      {"find_pc_line", zekpy_find_pc_line, METH_VARARGS,
       "find_pc_line (pc) -> Symtab_and_line.\nReturn the Symtab_and_line object corresponding "
       "to the pc value."},
      {"block_for_pc", zekpy_block_for_pc, METH_VARARGS,
       "Return the block containing the given pc value, or None."},
      {nullptr, nullptr, 0, nullptr},
  };
  return methods;
}

// Creates the types, adds them and the constants to the module, and last attaches the observer
// that invalidates wrappers. It must run before any function that makes a wrapper. The first
// failure returns -1, with the observer not attached. The method and getset tables are static
// because the types keep using them.
int zekpy_initialize_symtabs(PyObject *module) {
  static PyGetSetDef sym_getset[] = {
      {"name", sympy_name, nullptr, "Name of the symbol, as it appears in the source code.",
       nullptr},
      {"linkage_name", sympy_linkage_name, nullptr, "Name of the symbol, as used by the linker.",
       nullptr},
      {"print_name", sympy_name, nullptr, "Name of the symbol in a form suitable for output.",
       nullptr},
      {"type", sympy_type, nullptr, "Type of the symbol.", nullptr},
      {"symtab", sympy_symtab, nullptr, "Symbol table in which the symbol appears.", nullptr},
      {"line", sympy_line, nullptr, "Line number at which the symbol was defined.", nullptr},
      {"addr_class", sympy_addr_class, nullptr, "Address class of the symbol.", nullptr},
      {"is_argument", sympy_is_argument, nullptr,
       "True if the symbol is an argument of a function.", nullptr},
      {"is_constant", sympy_is_constant, nullptr, "True if the symbol is a constant.", nullptr},
      {"is_function", sympy_is_function, nullptr, "True if the symbol is a function or method.",
       nullptr},
      {"is_variable", sympy_is_variable, nullptr, "True if the symbol is a variable.", nullptr},
      {"needs_frame", sympy_needs_frame, nullptr,
       "True if the symbol requires a frame for evaluation.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef sym_methods[] = {
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this symbol is valid, false if not."},
      {"value", sympy_value, METH_VARARGS,
       "value ([frame]) -> zek.Value\nReturn the value of the symbol."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef st_getset[] = {
      {"filename", stpy_filename, nullptr, "The symbol table's source filename.", nullptr},
      {"objfile", stpy_objfile, nullptr, "The symtab's objfile.", nullptr},
      {"producer", stpy_producer, nullptr,
       "The name/version of the program that compiled this symtab.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef st_methods[] = {
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this symbol table is valid, false if not."},
      {"fullname", stpy_fullname, METH_NOARGS,
       "fullname () -> String.\nReturn the symtab's full source filename."},
      {"global_block", stpy_global_block, METH_NOARGS,
       "global_block () -> zek.Block.\nReturn the global block of the symbol table."},
      {"static_block", stpy_static_block, METH_NOARGS,
       "static_block () -> zek.Block.\nReturn the static block of the symbol table."},
      {"linetable", stpy_linetable, METH_NOARGS,
       "linetable () -> zek.LineTable.\nReturn the LineTable associated with this symbol table"},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef sal_getset[] = {
      {"pc", salpy_pc, nullptr, "Return the symtab_and_line's pc.", nullptr},
      {"last", salpy_last, nullptr, "Return the symtab_and_line's last address.", nullptr},
      {"line", salpy_line, nullptr, "Return the symtab_and_line's line.", nullptr},
      {"symtab", salpy_symtab, nullptr, "Symtab object.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef sal_methods[] = {
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this symbol table and line is valid, false if "
       "not."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef bl_getset[] = {
      {"start", blpy_start, nullptr, "Start address of the block.", nullptr},
      {"end", blpy_end, nullptr, "End address of the block.", nullptr},
      {"function", blpy_function, nullptr, "Symbol that names the block, or None.", nullptr},
      {"superblock", blpy_superblock, nullptr, "Block containing the block, or None.", nullptr},
      {"global_block", blpy_global_block, nullptr, "Block containing the global block.", nullptr},
      {"static_block", blpy_static_block, nullptr, "Block containing the static block.", nullptr},
      {"is_static", blpy_is_static, nullptr, "Whether this block is a static block.", nullptr},
      {"is_global", blpy_is_global, nullptr, "Whether this block is a global block.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef bl_methods[] = {
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this block is valid, false if not."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef lt_getset[] = {
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef lt_methods[] = {
      {"line", ltpy_line, METH_VARARGS,
       "line (lineno) -> Tuple\nReturn executable locations for a given source line."},
      {"has_line", ltpy_has_line, METH_VARARGS,
       "has_line (lineno) -> Boolean\nReturn TRUE if this line has executable information, "
       "FALSE if not."},
      {"source_lines", ltpy_source_lines, METH_NOARGS,
       "source_lines () -> List\nReturn a list of all executable source lines."},
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn True if this LineTable is valid, False if not."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef objf_getset[] = {
      {"__dict__", PyObject_GenericGetDict, nullptr, "The __dict__ for this objfile.", nullptr},
      {"filename", objfpy_filename, nullptr, "The objfile's filename, or None.", nullptr},
      {"username", objfpy_username, nullptr,
       "The name of the objfile as provided by the user, or None.", nullptr},
      {"owner", objfpy_owner, nullptr,
       "The objfile owner of separate debug info objfiles, or None.", nullptr},
      {"build_id", objfpy_build_id, nullptr, "The objfile's build id, or None.", nullptr},
      {"progspace", objfpy_progspace, nullptr, "The objfile's progspace, or None.", nullptr},
      {"pretty_printers", collection_get, collection_set, "Pretty printers.",
       closure_of(objfile_collections[0])},
      {"frame_filters", collection_get, collection_set, "Frame Filters.",
       closure_of(objfile_collections[1])},
      {"frame_unwinders", collection_get, collection_set, "Frame Unwinders",
       closure_of(objfile_collections[2])},
      {"type_printers", collection_get, collection_set, "Type printers.",
       closure_of(objfile_collections[3])},
      {"xmethods", collection_get, nullptr, "Debug methods.", closure_of(objfile_collections[4])},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // Tells Python where in wrapper the instance dictionary lives, which lets scripts set attributes
  // of their own on Objfile and Progspace objects. Python creates the dictionary when it is first
  // needed, and wrapper_dealloc releases it.
  static PyMemberDef dict_members[] = {
      {"__dictoffset__", T_PYSSIZET, offsetof(wrapper, dict), READONLY, nullptr},
      {nullptr, 0, 0, 0, nullptr},
  };
  static PyMethodDef objf_methods[] = {
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this object file is valid, false if not."},
      {"add_separate_debug_file", zekpy_method(objfpy_add_separate_debug_file),
       METH_VARARGS | METH_KEYWORDS,
       "add_separate_debug_file (file_name).\nAdd FILE_NAME to the list of files containing debug "
       "info for the objfile."},
      {"lookup_global_symbol", zekpy_method(objfpy_lookup_global), METH_VARARGS | METH_KEYWORDS,
       "lookup_global_symbol (name [, domain]).\nLook up a global symbol in this objfile and "
       "return it."},
      {"lookup_static_symbol", zekpy_method(objfpy_lookup_static), METH_VARARGS | METH_KEYWORDS,
       "lookup_static_symbol (name [, domain]).\nLook up a static-linkage global symbol in this "
       "objfile and return it."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef ps_getset[] = {
      {"__dict__", PyObject_GenericGetDict, nullptr, "The __dict__ for this progspace.", nullptr},
      {"filename", pspy_filename, nullptr, "The progspace's main filename, or None.", nullptr},
      {"pretty_printers", collection_get, collection_set, "Pretty printers.",
       closure_of(progspace_collections[0])},
      {"frame_filters", collection_get, collection_set, "Frame filters.",
       closure_of(progspace_collections[1])},
      {"frame_unwinders", collection_get, collection_set, "Frame unwinders.",
       closure_of(progspace_collections[2])},
      {"type_printers", collection_get, collection_set, "Type printers.",
       closure_of(progspace_collections[3])},
      {"xmethods", collection_get, nullptr, "Debug methods.", closure_of(progspace_collections[4])},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef ps_methods[] = {
      {"objfiles", pspy_objfiles, METH_NOARGS,
       "Return a sequence of objfiles associated to this program space."},
      {"solib_name", pspy_solib_name, METH_VARARGS,
       "solib_name (Long) -> String.\nReturn the name of the shared library holding a given "
       "address, or None."},
      {"block_for_pc", pspy_block_for_pc, METH_VARARGS,
       "Return the block containing the given pc value, or None."},
      {"find_pc_line", pspy_find_pc_line, METH_VARARGS,
       "find_pc_line (pc) -> Symtab_and_line.\nReturn the zek.Symtab_and_line object "
       "corresponding to the pc value."},
      {"is_valid", wrapper_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this program space is valid, false if not."},
      {nullptr, nullptr, 0, nullptr},
  };
  wrapper_registry &r = registry();
  // The results of make_type are not tested here; the loop that adds the types to the module
  // catches a null one.
  r.types[W_SYMBOL] = make_type("zek.Symbol", "ZEK symbol object", sym_methods, sym_getset,
                                slot(sympy_str), nullptr);
  r.types[W_SYMTAB] = make_type("zek.Symtab", "ZEK symtab object", st_methods, st_getset,
                                slot(stpy_str), nullptr, nullptr, true);
  r.types[W_SAL] = make_type("zek.Symtab_and_line", "ZEK symtab_and_line object", sal_methods,
                             sal_getset, slot(salpy_str), nullptr, nullptr, true);
  r.types[W_BLOCK] = make_type("zek.Block", "ZEK block object", bl_methods, bl_getset, nullptr,
                               slot(blpy_iter), slot(blpy_getitem), true);
  r.types[W_LINETABLE] = make_type("zek.LineTable", "ZEK line table object", lt_methods, lt_getset,
                                   nullptr, slot(ltpy_iter));
  r.types[W_OBJFILE] = make_type("zek.Objfile", "ZEK objfile object", objf_methods, objf_getset,
                                 nullptr, nullptr, nullptr, false, dict_members, slot(objfpy_repr));
  r.types[W_PROGSPACE] = make_type("zek.Progspace", "ZEK progspace object", ps_methods, ps_getset,
                                   nullptr, nullptr, nullptr, false, dict_members);
  // PyType_GenericNew would leave the collections null, and collection_get would then take a
  // reference on a null pointer. collections_new fills them. It must be set after make_type, which
  // writes null into tp_new.
  for (wrapper_kind k : {W_OBJFILE, W_PROGSPACE})
    if (r.types[k]) r.types[k]->tp_new = collections_new;
  static PyMethodDef bi_methods[] = {
      {"is_valid", blpy_iterator_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this block iterator is valid, false if not."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot bi_slots[] = {
      {Py_tp_dealloc, slot(blpy_iterator_dealloc)},
      {Py_tp_iter, slot(blpy_iterator_iter)},
      {Py_tp_iternext, slot(blpy_iterator_iternext)},
      {Py_tp_methods, bi_methods},
      {Py_tp_doc, const_cast<char *>("ZEK block syms iterator object")},
      {0, nullptr},
  };
  PyType_Spec bi_spec = {"zek.BlockIterator", sizeof(block_iterator_object), 0, Py_TPFLAGS_DEFAULT,
                         bi_slots};
  block_iterator_type() = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&bi_spec));
  if (!block_iterator_type()) return -1;
  block_iterator_type()->tp_new = PyType_GenericNew;
  if (zekpy_module_add_object(module, "BlockIterator",
                              reinterpret_cast<PyObject *>(block_iterator_type())) < 0)
    return -1;
  const char *names[] = {"Symbol",    "Symtab",  "Symtab_and_line", "Block",
                         "LineTable", "Objfile", "Progspace"};
  for (int i = 0; i < 7; ++i)
    if (!r.types[i] ||
        zekpy_module_add_object(module, names[i], reinterpret_cast<PyObject *>(r.types[i])) < 0)
      return -1;
  static PyGetSetDef entry_getset[] = {
      {"line", ltpy_entry_line, nullptr, "The line number in the source file.", nullptr},
      {"pc", ltpy_entry_pc, nullptr, "The memory address for this line number.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot entry_slots[] = {
      {Py_tp_dealloc, slot(plain_dealloc)},
      {Py_tp_getset, entry_getset},
      {Py_tp_doc, const_cast<char *>("ZEK line table entry object")},
      {0, nullptr},
  };
  PyType_Spec entry_spec = {"zek.LineTableEntry", sizeof(linetable_entry_object), 0,
                            Py_TPFLAGS_DEFAULT, entry_slots};
  static PyMethodDef lti_methods[] = {
      {"is_valid", ltpy_iterator_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn True if this LineTable iterator is valid, False if not."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot lti_slots[] = {
      {Py_tp_dealloc, slot(ltpy_iterator_dealloc)},
      {Py_tp_iter, slot(ltpy_iterator_iter)},
      {Py_tp_iternext, slot(ltpy_iterator_iternext)},
      {Py_tp_methods, lti_methods},
      {Py_tp_doc, const_cast<char *>("ZEK line table iterator object")},
      {0, nullptr},
  };
  PyType_Spec lti_spec = {"zek.LineTableIterator", sizeof(linetable_iterator_object), 0,
                          Py_TPFLAGS_DEFAULT, lti_slots};
  lt_types().entry = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&entry_spec));
  lt_types().iterator = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&lti_spec));
  if (!lt_types().entry || !lt_types().iterator) return -1;
  // A heap type inherits tp_new from object, so it is cleared to make a call of the type raise
  // TypeError. For the iterator this is required, because ltpy_iterator_iternext reads source
  // without a null test.
  lt_types().entry->tp_new = nullptr;
  lt_types().iterator->tp_new = nullptr;
  if (zekpy_module_add_object(module, "LineTableEntry",
                              reinterpret_cast<PyObject *>(lt_types().entry)) < 0 ||
      zekpy_module_add_object(module, "LineTableIterator",
                              reinterpret_cast<PyObject *>(lt_types().iterator)) < 0)
    return -1;
  // Turns Python's 0 for success into true, so the loops below can stop at the first failure.
  auto add_constant = [&](const std::string &name, int value) {
    return PyModule_AddIntConstant(module, name.c_str(), value) == 0;
  };
  for (const symbol_code &c : symbol_domain_codes())
    if (!add_constant(std::string("SYMBOL_") + c.name + "_DOMAIN", c.value)) return -1;
  // Searches of variables, functions and types all read the variable
  // domain; the label domain has no constant.
  for (const char *kind : {"VARIABLES", "FUNCTIONS", "TYPES"})
    if (!add_constant(std::string("SYMBOL_") + kind + "_DOMAIN", variables_domain())) return -1;
  for (const symbol_code &c : address_class_codes())
    if (!add_constant(std::string("SYMBOL_LOC_") + c.name, c.value)) return -1;
  // The token is static, so a repeated call of this function names the same token when it removes
  // the observer before attaching it again.
  static const zek::observers::token token;
  zek::observers::events.free_objfile.remove_observer(token);
  observe_object_files(
      object_file_change::removed,
      [](object_file of) {
        // Object files can go while Python is not initialized, and taking the GIL then would be an
        // error. Otherwise the GIL is held around the invalidation, which may free Python objects.
        if (!zekpy_globals().initialized) return;
        PyGILState_STATE state = PyGILState_Ensure();
        zekpy_invalidate_objfile(of);
        PyGILState_Release(state);
      },
      &token);
  return 0;
}

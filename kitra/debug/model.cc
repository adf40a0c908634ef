// The building, lookup and comparison operations of the debugging model.
// Operations called out of order say so on standard error and fail; a null
// type or name only fails, since the reader has already reported why.
#include "kitra/debug/model.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Returns false so that a failing operation can report and fail in one statement; those that
// return a pointer call it and then return null.
bool complain(const char *message) {
  std::fprintf(stderr, "%s\n", message);
  return false;
}

// Sets only kind and size. The caller must attach the detail record or target that the kind calls
// for, because later code picks it by kind and mostly follows it unchecked. Size 0 stands for a
// size not known.
debug_type *new_type(debug_model *m, debug_type_kind kind, uint32_t size) {
  debug_type *t = m->make<debug_type>();
  t->kind = kind;
  t->size = size;
  return t;
}

// Creates the namespace on first use. tail holds the address of the link to fill next, so names
// stay in recording order and no walk is needed.
debug_name *append_name(debug_model *m, debug_namespace **ns, const char *name,
                        debug_object_kind kind, debug_linkage linkage) {
  if (*ns == nullptr) *ns = m->make<debug_namespace>();
  debug_name *n = m->make<debug_name>();
  n->name = name;
  n->kind = kind;
  n->linkage = linkage;
  *(*ns)->tail = n;
  (*ns)->tail = &n->next;
  return n;
}

// These are the kinds whose details are in kclass.
bool is_struct_like(debug_type_kind k) {
  return k == DEBUG_KIND_STRUCT || k == DEBUG_KIND_UNION || k == DEBUG_KIND_CLASS ||
         k == DEBUG_KIND_UNION_CLASS;
}

}  // namespace

std::unique_ptr<debug_model> debug_model_new() { return std::make_unique<debug_model>(); }

// Copies TEXT, so the result does not depend on the caller's buffer and ends with a null
// character, which a string_view need not have.
const char *debug_save_string(debug_model *m, std::string_view text) {
  auto *s = m->make<std::string>();
  s->assign(text);
  return s->c_str();
}

// Copies the values and adds a closing 0, so even an empty list yields a usable address.
int64_t *debug_save_values(debug_model *m, const std::vector<int64_t> &values) {
  auto *v = m->make<std::vector<int64_t>>();
  *v = values;
  v->push_back(0);
  return v->data();
}

// Starts a new compilation unit with NAME as its first file and makes both current. It must come
// before the other recording calls, which fail without a unit. Clearing the function, block and
// line cursors keeps new records from attaching to the previous unit.
bool debug_set_filename(debug_model *m, const char *name) {
  if (name == nullptr) name = "";
  debug_unit *unit = m->make<debug_unit>();
  debug_file *file = m->make<debug_file>();
  file->filename = name;
  unit->files = file;
  if (m->current_unit == nullptr) {
    assert(m->units == nullptr && "info->units == NULL");
    m->units = unit;
  } else {
    while (m->current_unit->next != nullptr) m->current_unit = m->current_unit->next;
    m->current_unit->next = unit;
  }
  m->current_unit = unit;
  m->current_file = file;
  m->current_function = nullptr;
  m->current_block = nullptr;
  m->current_lineno = nullptr;
  return true;
}

// Makes NAME the current file, reusing its entry when this unit has seen it before. LINK points at
// the link and not at the file, so after a search without a match it is the empty end of the list,
// ready for the new entry.
bool debug_start_source(debug_model *m, const char *name) {
  if (m->current_unit == nullptr) return complain("debug_start_source: no debug_set_filename call");
  if (name == nullptr) name = "";
  debug_file **link = &m->current_unit->files;
  for (; *link != nullptr; link = &(*link)->next) {
    if (std::strcmp((*link)->filename, name) == 0) {
      m->current_file = *link;
      return true;
    }
  }
  debug_file *file = m->make<debug_file>();
  file->filename = name;
  *link = file;
  m->current_file = file;
  return true;
}

// Opens a function whose outermost block starts at ADDRESS. Parameters, locals and inner blocks
// attach to it until debug_end_function. Static functions also go into the globals of the file;
// only the linkage tells them apart.
bool debug_record_function(debug_model *m, const char *name, debug_type *return_type, bool global,
                           debug_vma address) {
  if (return_type == nullptr) return false;
  if (m->current_unit == nullptr)
    return complain("debug_record_function: no debug_set_filename call");
  if (name == nullptr) name = "";
  debug_function *f = m->make<debug_function>();
  f->return_type = return_type;
  debug_block *b = m->make<debug_block>();
  b->start = address;
  f->blocks = b;
  m->current_function = f;
  m->current_block = b;
  debug_name *n = append_name(m, &m->current_file->globals, name, DEBUG_OBJECT_FUNCTION,
                              global ? DEBUG_LINKAGE_GLOBAL : DEBUG_LINKAGE_STATIC);
  n->function = f;
  return true;
}

bool debug_record_parameter(debug_model *m, const char *name, debug_type *type,
                            debug_parm_kind kind, uint64_t value) {
  if (name == nullptr || type == nullptr) return false;
  if (m->current_unit == nullptr || m->current_function == nullptr)
    return complain("debug_record_parameter: no current function");
  debug_parameter *p = m->make<debug_parameter>();
  p->name = name;
  p->type = type;
  p->kind = kind;
  p->value = value;
  // Walking to the end keeps the parameters in the order in which they were recorded.
  debug_parameter **link = &m->current_function->parameters;
  while (*link != nullptr) link = &(*link)->next;
  *link = p;
  return true;
}

bool debug_end_function(debug_model *m, debug_vma address) {
  if (m->current_unit == nullptr || m->current_function == nullptr || m->current_block == nullptr)
    return complain("debug_end_function: no current function");
  // Only the outermost block has no parent, so a parent here means an inner block still lacks its
  // debug_end_block. The function then stays open and nothing is changed.
  if (m->current_block->parent != nullptr)
    return complain("debug_end_function: some blocks were not closed");
  m->current_block->end = address;
  m->current_function = nullptr;
  m->current_block = nullptr;
  return true;
}

// Nests a block in the current one, after its earlier siblings, and makes it current. It fails
// outside a function, because debug_record_function is what makes the outermost block.
bool debug_start_block(debug_model *m, debug_vma address) {
  if (m->current_unit == nullptr || m->current_block == nullptr)
    return complain("debug_start_block: no current block");
  debug_block *b = m->make<debug_block>();
  b->parent = m->current_block;
  b->start = address;
  debug_block **link = &m->current_block->children;
  while (*link != nullptr) link = &(*link)->next;
  *link = b;
  m->current_block = b;
  return true;
}

bool debug_end_block(debug_model *m, debug_vma address) {
  if (m->current_unit == nullptr || m->current_block == nullptr)
    return complain("debug_end_block: no current block");
  debug_block *parent = m->current_block->parent;
  // The outermost block is left to debug_end_function, which closes it and the function together.
  if (parent == nullptr) return complain("debug_end_block: attempt to close top level block");
  m->current_block->end = address;
  m->current_block = parent;
  return true;
}

// Packs line and address pairs into records of debug_lineno_count slots. A slot is free while its
// line is debug_no_line, so pairs fill a record from the front and a full one leads to a new
// record.
bool debug_record_line(debug_model *m, uint64_t line, debug_vma address) {
  if (m->current_unit == nullptr) return complain("debug_record_line: no current unit");
  debug_lineno_record *r = m->current_lineno;
  // A record belongs to one file. Returning to an earlier file therefore starts another record and
  // does not go back to the old one.
  if (r != nullptr && r->file == m->current_file) {
    for (int i = 0; i < debug_lineno_count; ++i) {
      if (r->linenos[i] == debug_no_line) {
        r->linenos[i] = line;
        r->addrs[i] = address;
        return true;
      }
    }
  }
  debug_lineno_record *n = m->make<debug_lineno_record>();
  n->file = m->current_file;
  // Marking the slots free is what lets the scan above find the next one to use.
  for (int i = 0; i < debug_lineno_count; ++i) {
    n->linenos[i] = debug_no_line;
    n->addrs[i] = debug_no_address;
  }
  n->linenos[0] = line;
  n->addrs[0] = address;
  // debug_set_filename clears current_lineno, so the first record of a unit becomes the head of
  // its list and later ones are linked in behind the current one.
  if (r == nullptr)
    m->current_unit->linenos = n;
  else {
    n->next = r->next;
    r->next = n;
  }
  m->current_lineno = n;
  return true;
}

bool debug_start_common_block(debug_model *, const char *) {
  return complain("debug_start_common_block: not implemented");
}

bool debug_end_common_block(debug_model *, const char *) {
  return complain("debug_end_common_block: not implemented");
}

bool debug_record_label(debug_model *, const char *, debug_type *, debug_vma) {
  return complain("debug_record_label: not implemented");
}

bool debug_record_variable(debug_model *m, const char *name, debug_type *type, debug_var_kind kind,
                           uint64_t value) {
  if (name == nullptr || type == nullptr) return false;
  if (m->current_unit == nullptr || m->current_file == nullptr)
    return complain("debug_record_variable: no current file");
  debug_namespace **ns;
  debug_linkage linkage;
  // Globals and statics go to the file even when a block is open. Other kinds go to the current
  // block, or to the file when there is none.
  if (kind == DEBUG_VAR_GLOBAL || kind == DEBUG_VAR_STATIC) {
    ns = &m->current_file->globals;
    linkage = kind == DEBUG_VAR_GLOBAL ? DEBUG_LINKAGE_GLOBAL : DEBUG_LINKAGE_STATIC;
  } else {
    ns = m->current_block != nullptr ? &m->current_block->locals : &m->current_file->globals;
    linkage = DEBUG_LINKAGE_AUTOMATIC;
  }
  debug_name *n = append_name(m, ns, name, DEBUG_OBJECT_VARIABLE, linkage);
  debug_variable *v = m->make<debug_variable>();
  v->kind = kind;
  v->type = type;
  v->value = value;
  n->variable = v;
  return true;
}

// Enters a name in the innermost open block, or in the file outside functions, and returns it so
// that the caller can set the value belonging to KIND. Null means it has already complained.
debug_name *debug_add_to_current_namespace(debug_model *m, const char *name,
                                           debug_object_kind kind) {
  if (m->current_unit == nullptr || m->current_file == nullptr) {
    complain("debug_add_to_current_namespace: no current file");
    return nullptr;
  }
  debug_namespace **ns =
      m->current_block != nullptr ? &m->current_block->locals : &m->current_file->globals;
  return append_name(m, ns, name, kind, DEBUG_LINKAGE_NONE);
}

bool debug_record_int_const(debug_model *m, const char *name, int64_t value) {
  if (name == nullptr) return false;
  debug_name *n = debug_add_to_current_namespace(m, name, DEBUG_OBJECT_INT_CONSTANT);
  if (n == nullptr) return false;
  n->int_constant = value;
  return true;
}

bool debug_record_float_const(debug_model *m, const char *name, double value) {
  if (name == nullptr) return false;
  debug_name *n = debug_add_to_current_namespace(m, name, DEBUG_OBJECT_FLOAT_CONSTANT);
  if (n == nullptr) return false;
  n->float_constant = value;
  return true;
}

bool debug_record_typed_const(debug_model *m, const char *name, debug_type *type, int64_t value) {
  if (name == nullptr || type == nullptr) return false;
  debug_name *n = debug_add_to_current_namespace(m, name, DEBUG_OBJECT_TYPED_CONSTANT);
  if (n == nullptr) return false;
  debug_typed_constant *c = m->make<debug_typed_constant>();
  c->type = type;
  // The field is unsigned, so -1 is kept as a value with every bit set.
  c->value = static_cast<uint64_t>(value);
  n->typed_constant = c;
  return true;
}

// Type building.

debug_type *debug_make_indirect_type(debug_model *m, debug_type **slot, const char *tag) {
  // The type stands for whatever SLOT points at when it is looked up, so it can be used before the
  // real type exists. The slot itself must outlive the type. TAG serves as the name only while the
  // slot is empty.
  debug_type *t = new_type(m, DEBUG_KIND_INDIRECT, 0);
  t->kindirect = m->make<debug_indirect_type>();
  t->kindirect->slot = slot;
  t->kindirect->tag = tag;
  return t;
}

debug_type *debug_make_void_type(debug_model *m) { return new_type(m, DEBUG_KIND_VOID, 0); }

debug_type *debug_make_int_type(debug_model *m, uint32_t size, bool is_unsigned) {
  debug_type *t = new_type(m, DEBUG_KIND_INT, size);
  t->is_unsigned = is_unsigned;
  return t;
}

debug_type *debug_make_float_type(debug_model *m, uint32_t size) {
  return new_type(m, DEBUG_KIND_FLOAT, size);
}

debug_type *debug_make_complex_type(debug_model *m, uint32_t size) {
  return new_type(m, DEBUG_KIND_COMPLEX, size);
}

debug_type *debug_make_bool_type(debug_model *m, uint32_t size) {
  return new_type(m, DEBUG_KIND_BOOL, size);
}

// FIELDS is kept by pointer and must end with a null entry, since class_alike walks it to that
// point. A null array is allowed and means there is no field list.
debug_type *debug_make_struct_type(debug_model *m, bool structp, uint32_t size,
                                   debug_field **fields) {
  debug_type *t = new_type(m, structp ? DEBUG_KIND_STRUCT : DEBUG_KIND_UNION, size);
  t->kclass = m->make<debug_class_type>();
  t->kclass->fields = fields;
  return t;
}

// Like debug_make_struct_type, but with the C++ parts. The base class and method arrays are also
// kept by pointer and end with null.
debug_type *debug_make_object_type(debug_model *m, bool structp, uint32_t size,
                                   debug_field **fields, debug_baseclass **baseclasses,
                                   debug_method **methods, debug_type *vptrbase, bool ownvptr) {
  debug_type *t = new_type(m, structp ? DEBUG_KIND_CLASS : DEBUG_KIND_UNION_CLASS, size);
  t->kclass = m->make<debug_class_type>();
  t->kclass->fields = fields;
  t->kclass->baseclasses = baseclasses;
  t->kclass->methods = methods;
  // A class with its own virtual table pointer names itself here, and VPTRBASE is ignored. The
  // type then refers to itself, which debug_types_alike copes with through its list of open pairs.
  t->kclass->vptrbase = ownvptr ? t : vptrbase;
  return t;
}

// NAMES ends with null and VALUES runs parallel to it. Both are kept by pointer, so they must live
// as long as the type.
debug_type *debug_make_enum_type(debug_model *m, const char **names, int64_t *values) {
  debug_type *t = new_type(m, DEBUG_KIND_ENUM, 0);
  t->kenum = m->make<debug_enum_type>();
  t->kenum->names = names;
  t->kenum->values = values;
  return t;
}

// The pointer type is cached in its target, so each target has one. Comparing two pointers to the
// same target then ends at once, because they are the same object.
debug_type *debug_make_pointer_type(debug_model *m, debug_type *target) {
  if (target == nullptr) return nullptr;
  if (target->pointer != nullptr) return target->pointer;
  debug_type *t = new_type(m, DEBUG_KIND_POINTER, 0);
  t->target = target;
  target->pointer = t;
  return t;
}

// ARG_TYPES is a null-terminated array or null. A null array is not the same as an empty one:
// args_alike tells them apart.
debug_type *debug_make_function_type(debug_model *m, debug_type *return_type,
                                     debug_type **arg_types, bool varargs) {
  if (return_type == nullptr) return nullptr;
  debug_type *t = new_type(m, DEBUG_KIND_FUNCTION, 0);
  t->kfunction = m->make<debug_function_type>();
  t->kfunction->return_type = return_type;
  t->kfunction->arg_types = arg_types;
  t->kfunction->varargs = varargs;
  return t;
}

// Only the return type is required; a null DOMAIN is stored as it is.
debug_type *debug_make_method_type(debug_model *m, debug_type *return_type, debug_type *domain,
                                   debug_type **arg_types, bool varargs) {
  if (return_type == nullptr) return nullptr;
  debug_type *t = new_type(m, DEBUG_KIND_METHOD, 0);
  t->kmethod = m->make<debug_method_type>();
  t->kmethod->return_type = return_type;
  t->kmethod->domain_type = domain;
  t->kmethod->arg_types = arg_types;
  t->kmethod->varargs = varargs;
  return t;
}

// Unlike pointers, these types are not cached. Two const forms of one target are separate objects,
// and debug_types_alike has to compare them by content.
static debug_type *make_modified(debug_model *m, debug_type_kind kind, debug_type *target) {
  if (target == nullptr) return nullptr;
  debug_type *t = new_type(m, kind, 0);
  t->target = target;
  return t;
}

debug_type *debug_make_reference_type(debug_model *m, debug_type *target) {
  return make_modified(m, DEBUG_KIND_REFERENCE, target);
}

debug_type *debug_make_const_type(debug_model *m, debug_type *target) {
  return make_modified(m, DEBUG_KIND_CONST, target);
}

debug_type *debug_make_volatile_type(debug_model *m, debug_type *target) {
  return make_modified(m, DEBUG_KIND_VOLATILE, target);
}

debug_type *debug_make_range_type(debug_model *m, debug_type *base, int64_t lower, int64_t upper) {
  if (base == nullptr) return nullptr;
  debug_type *t = new_type(m, DEBUG_KIND_RANGE, 0);
  t->krange = m->make<debug_range_type>();
  t->krange->type = base;
  t->krange->lower = lower;
  t->krange->upper = upper;
  return t;
}

debug_type *debug_make_set_type(debug_model *m, debug_type *element, bool bitstringp) {
  if (element == nullptr) return nullptr;
  debug_type *t = new_type(m, DEBUG_KIND_SET, 0);
  t->kset = m->make<debug_set_type>();
  t->kset->type = element;
  t->kset->bitstringp = bitstringp;
  return t;
}

// The bounds are stored in the array besides the range type, and kind_alike compares these bounds
// without looking at the range type.
debug_type *debug_make_array_type(debug_model *m, debug_type *element, debug_type *range,
                                  int64_t lower, int64_t upper, bool stringp) {
  if (element == nullptr || range == nullptr) return nullptr;
  debug_type *t = new_type(m, DEBUG_KIND_ARRAY, 0);
  t->karray = m->make<debug_array_type>();
  t->karray->element_type = element;
  t->karray->range_type = range;
  t->karray->lower = lower;
  t->karray->upper = upper;
  t->karray->stringp = stringp;
  return t;
}

debug_type *debug_make_offset_type(debug_model *m, debug_type *base, debug_type *target) {
  if (base == nullptr || target == nullptr) return nullptr;
  debug_type *t = new_type(m, DEBUG_KIND_OFFSET, 0);
  t->koffset = m->make<debug_offset_type>();
  t->koffset->base_type = base;
  t->koffset->target_type = target;
  return t;
}

debug_field *debug_make_field(debug_model *m, const char *name, debug_type *type, uint32_t bitpos,
                              uint32_t bitsize, debug_visibility visibility) {
  debug_field *f = m->make<debug_field>();
  f->name = name;
  f->type = type;
  f->bitpos = bitpos;
  f->bitsize = bitsize;
  f->visibility = visibility;
  return f;
}

// The static_member flag decides which parts of the field count: a static member has a physical
// name, and its position and size are not set here.
debug_field *debug_make_static_member(debug_model *m, const char *name, debug_type *type,
                                      const char *physname, debug_visibility visibility) {
  debug_field *f = m->make<debug_field>();
  f->name = name;
  f->type = type;
  f->static_member = true;
  f->physname = physname;
  f->visibility = visibility;
  return f;
}

debug_baseclass *debug_make_baseclass(debug_model *m, debug_type *type, uint32_t bitpos,
                                      bool is_virtual, debug_visibility visibility) {
  debug_baseclass *b = m->make<debug_baseclass>();
  b->type = type;
  b->bitpos = bitpos;
  b->is_virtual = is_virtual;
  b->visibility = visibility;
  return b;
}

debug_method *debug_make_method(debug_model *m, const char *name, debug_method_variant **variants) {
  debug_method *method = m->make<debug_method>();
  method->name = name;
  method->variants = variants;
  return method;
}

debug_method_variant *debug_make_method_variant(debug_model *m, const char *physname,
                                                debug_type *type, debug_visibility visibility,
                                                bool constp, bool volatilep, uint64_t voffset,
                                                debug_type *context) {
  debug_method_variant *v = m->make<debug_method_variant>();
  v->physname = physname;
  v->type = type;
  v->visibility = visibility;
  v->constp = constp;
  v->volatilep = volatilep;
  v->voffset = voffset;
  v->context = context;
  return v;
}

// A static method is marked by debug_static_voffset in place of a real table offset, and it has no
// context class.
debug_method_variant *debug_make_static_method_variant(debug_model *m, const char *physname,
                                                       debug_type *type,
                                                       debug_visibility visibility, bool constp,
                                                       bool volatilep) {
  return debug_make_method_variant(m, physname, type, visibility, constp, volatilep,
                                   debug_static_voffset, nullptr);
}

// Wraps TYPE in a typedef. The new type and its name entry point at each other, so each can be
// reached from the other. The entry goes into the globals of the file even while a block is open.
debug_type *debug_name_type(debug_model *m, const char *name, debug_type *type) {
  if (name == nullptr || type == nullptr) return nullptr;
  if (m->current_unit == nullptr || m->current_file == nullptr) {
    complain("debug_name_type: no current file");
    return nullptr;
  }
  debug_type *t = new_type(m, DEBUG_KIND_NAMED, 0);
  t->knamed = m->make<debug_named_type>();
  t->knamed->type = type;
  debug_name *n =
      append_name(m, &m->current_file->globals, name, DEBUG_OBJECT_TYPE, DEBUG_LINKAGE_NONE);
  n->type = t;
  t->knamed->name = n;
  return t;
}

debug_type *debug_tag_type(debug_model *m, const char *name, debug_type *type) {
  if (name == nullptr || type == nullptr) return nullptr;
  if (m->current_file == nullptr) {
    complain("debug_tag_type: no current file");
    return nullptr;
  }
  // A type can carry one tag. Asking for the same tag again returns the type as it is, and a
  // different tag is refused.
  if (type->kind == DEBUG_KIND_TAGGED) {
    if (std::strcmp(type->knamed->name->name, name) == 0) return type;
    complain("debug_tag_type: extra tag attempted");
    return nullptr;
  }
  debug_type *t = new_type(m, DEBUG_KIND_TAGGED, 0);
  t->knamed = m->make<debug_named_type>();
  t->knamed->type = type;
  debug_name *n =
      append_name(m, &m->current_file->globals, name, DEBUG_OBJECT_TAG, DEBUG_LINKAGE_NONE);
  n->type = t;
  t->knamed->name = n;
  return t;
}

// Makes a tagged type of size 0 without details, for one that is used but has no definition. Its
// kclass or kenum stays null, which debug_get_fields, class_alike and enum_alike allow for.
debug_type *debug_make_undefined_type(debug_model *m, const char *name, debug_type_kind kind) {
  if (name == nullptr) return nullptr;
  debug_type *t;
  switch (kind) {
    case DEBUG_KIND_STRUCT:
    case DEBUG_KIND_UNION:
    case DEBUG_KIND_CLASS:
    case DEBUG_KIND_UNION_CLASS:
    case DEBUG_KIND_ENUM:
      t = new_type(m, kind, 0);
      break;
    default:
      complain("debug_make_undefined_type: unsupported kind");
      return nullptr;
  }
  return debug_tag_type(m, name, t);
}

// The first size replaces 0 silently. Changing one non-zero size to another warns, yet the new
// size still takes effect.
bool debug_record_type_size(debug_model *, debug_type *type, uint32_t size) {
  if (type->size != 0 && type->size != size)
    std::fprintf(stderr, "Warning: changing type size from %d to %d\n",
                 static_cast<int>(type->size), static_cast<int>(size));
  type->size = size;
  return true;
}

// Lookup and inspection.

debug_type *debug_find_named_type(debug_model *m, const char *name) {
  if (m->current_unit == nullptr) {
    complain("debug_find_named_type: no current compilation unit");
    return nullptr;
  }
  auto search = [name](debug_namespace *ns) -> debug_type * {
    if (ns == nullptr) return nullptr;
    for (debug_name *n = ns->list; n != nullptr; n = n->next)
      if (n->kind == DEBUG_OBJECT_TYPE && std::strcmp(n->name, name) == 0) return n->type;
    return nullptr;
  };
  // Blocks are searched from the innermost outward and then the files of the current unit, so an
  // inner name hides an outer one. Other units are not searched.
  for (debug_block *b = m->current_block; b != nullptr; b = b->parent)
    if (debug_type *t = search(b->locals)) return t;
  for (debug_file *f = m->current_unit->files; f != nullptr; f = f->next)
    if (debug_type *t = search(f->globals)) return t;
  return nullptr;
}

// Searches the units from the first on, not just the current one, and returns the first match.
// Looking at file globals is enough, because debug_tag_type enters tags there. DEBUG_KIND_ILLEGAL
// accepts a tag of any kind.
debug_type *debug_find_tagged_type(debug_model *m, const char *name, debug_type_kind kind) {
  for (debug_unit *u = m->units; u != nullptr; u = u->next) {
    for (debug_file *f = u->files; f != nullptr; f = f->next) {
      if (f->globals == nullptr) continue;
      for (debug_name *n = f->globals->list; n != nullptr; n = n->next) {
        if (n->kind != DEBUG_OBJECT_TAG || std::strcmp(n->name, name) != 0) continue;
        // A kind narrows the search to tags of that real kind.
        if (kind == DEBUG_KIND_ILLEGAL || debug_get_type_kind(m, n->type) == kind) return n->type;
      }
    }
  }
  return nullptr;
}

// Looks through indirect, named and tagged types to the first type of another kind. LIST links the
// types already passed, so a caller starting a new search gives null. If a typedef T leads back to
// T, the second visit finds it in LIST, reports it and returns null.
debug_type *debug_get_real_type(debug_model *m, debug_type *type, debug_type_real_list *list) {
  if (type == nullptr) return nullptr;
  if (type->kind != DEBUG_KIND_INDIRECT && type->kind != DEBUG_KIND_NAMED &&
      type->kind != DEBUG_KIND_TAGGED)
    return type;
  int depth = 0;
  for (debug_type_real_list *l = list; l != nullptr; l = l->next) {
    // A chain this long is treated like a cycle, to keep the stack bounded.
    if (l->t == type || l == l->next || ++depth > 1000) {
      const char *name = debug_get_type_name(m, type);
      std::fprintf(stderr, "debug_get_real_type: circular debug information for %s\n",
                   name != nullptr ? name : "<anonymous>");
      return nullptr;
    }
  }
  // This link lives in the stack frame, which is enough because the list is used only by the calls
  // made from here.
  debug_type_real_list here{list, type};
  if (type->kind == DEBUG_KIND_INDIRECT) {
    // The slot has not been filled yet, so the indirect type itself is the best answer, and
    // callers can tell by its kind.
    if (*type->kindirect->slot == nullptr) return type;
    return debug_get_real_type(m, *type->kindirect->slot, &here);
  }
  return debug_get_real_type(m, type->knamed->type, &here);
}

// Null and circular types give DEBUG_KIND_ILLEGAL, while an indirect type with an empty slot gives
// DEBUG_KIND_INDIRECT.
debug_type_kind debug_get_type_kind(debug_model *m, debug_type *type) {
  if (type == nullptr) return DEBUG_KIND_ILLEGAL;
  debug_type *real = debug_get_real_type(m, type, nullptr);
  return real == nullptr ? DEBUG_KIND_ILLEGAL : real->kind;
}

// Returns the outermost name, so a typedef of a tagged struct answers with the typedef's name. It
// does not go through debug_get_real_type, which skips names and itself calls this function to
// report a cycle.
const char *debug_get_type_name(debug_model *, debug_type *type) {
  // Bounded so that an indirect cycle cannot loop forever.
  for (int depth = 0; type != nullptr && depth < 1000; ++depth) {
    if (type->kind == DEBUG_KIND_INDIRECT) {
      if (*type->kindirect->slot == nullptr) return type->kindirect->tag;
      type = *type->kindirect->slot;
      continue;
    }
    if (type->kind == DEBUG_KIND_NAMED || type->kind == DEBUG_KIND_TAGGED)
      return type->knamed->name->name;
    return nullptr;
  }
  return nullptr;
}

uint32_t debug_get_type_size(debug_model *, debug_type *type) {
  for (int depth = 0; type != nullptr && depth < 1000; ++depth) {
    // The first non-zero size on the way down wins, so a size recorded on a typedef or tag takes
    // precedence over the one beneath. An empty slot ends the walk with 0.
    if (type->size != 0) return type->size;
    if (type->kind == DEBUG_KIND_INDIRECT)
      type = *type->kindirect->slot;
    else if (type->kind == DEBUG_KIND_NAMED || type->kind == DEBUG_KIND_TAGGED)
      type = type->knamed->type;
    else
      return 0;
  }
  return 0;
}

debug_type *debug_get_return_type(debug_model *m, debug_type *type) {
  debug_type *real = debug_get_real_type(m, type, nullptr);
  if (real == nullptr) return nullptr;
  if (real->kind == DEBUG_KIND_FUNCTION) return real->kfunction->return_type;
  if (real->kind == DEBUG_KIND_METHOD) return real->kmethod->return_type;
  return nullptr;
}

// VARARGS is written only for a function or method and is otherwise left alone. A null result can
// also come from a function that was made without an argument array.
debug_type **debug_get_parameter_types(debug_model *m, debug_type *type, bool *varargs) {
  debug_type *real = debug_get_real_type(m, type, nullptr);
  if (real == nullptr) return nullptr;
  if (real->kind == DEBUG_KIND_FUNCTION) {
    *varargs = real->kfunction->varargs;
    return real->kfunction->arg_types;
  }
  if (real->kind == DEBUG_KIND_METHOD) {
    *varargs = real->kmethod->varargs;
    return real->kmethod->arg_types;
  }
  return nullptr;
}

// Typedefs and tags are looked through first, so a typedef of a pointer gives what the pointer
// refers to.
debug_type *debug_get_target_type(debug_model *m, debug_type *type) {
  debug_type *real = debug_get_real_type(m, type, nullptr);
  if (real == nullptr) return nullptr;
  switch (real->kind) {
    case DEBUG_KIND_POINTER:
    case DEBUG_KIND_REFERENCE:
    case DEBUG_KIND_CONST:
    case DEBUG_KIND_VOLATILE:
      return real->target;
    default:
      return nullptr;
  }
}

debug_field **debug_get_fields(debug_model *m, debug_type *type) {
  debug_type *real = debug_get_real_type(m, type, nullptr);
  if (real == nullptr || !is_struct_like(real->kind) || real->kclass == nullptr) return nullptr;
  return real->kclass->fields;
}

debug_type *debug_get_field_type(debug_model *, debug_field *f) {
  return f == nullptr ? nullptr : f->type;
}
const char *debug_get_field_name(debug_model *, debug_field *f) {
  return f == nullptr ? nullptr : f->name;
}
int64_t debug_get_field_bitpos(debug_model *, debug_field *f) {
  return f == nullptr || f->static_member ? -1 : f->bitpos;
}
int64_t debug_get_field_bitsize(debug_model *, debug_field *f) {
  return f == nullptr || f->static_member ? -1 : f->bitsize;
}
debug_visibility debug_get_field_visibility(debug_model *, debug_field *f) {
  return f == nullptr ? DEBUG_VISIBILITY_IGNORE : f->visibility;
}
const char *debug_get_field_physname(debug_model *, debug_field *f) {
  return f == nullptr || !f->static_member ? nullptr : f->physname;
}

// Type comparison.

namespace {

// A null array matches only another null array, never an empty one. Otherwise the types must agree
// in order and both lists must end together.
bool args_alike(debug_model *m, debug_type **a1, debug_type **a2) {
  if (a1 == nullptr || a2 == nullptr) return a1 == a2;
  for (; *a1 != nullptr && *a2 != nullptr; ++a1, ++a2)
    if (!debug_types_alike(m, *a1, *a2)) return false;
  return *a1 == nullptr && *a2 == nullptr;
}

bool class_alike(debug_model *m, debug_class_type *c1, debug_class_type *c2) {
  if (c1 == nullptr || c2 == nullptr) return c1 == c2;
  // Equal ids above base_id settle the matter without a look at the members. In other cases the
  // structure decides.
  if (c1->id > m->base_id && c2->id > m->base_id && c1->id == c2->id) return true;
  // Each part must be present on both sides or absent on both. The code below can therefore test
  // c1 alone before it walks both arrays.
  if ((c1->fields == nullptr) != (c2->fields == nullptr) ||
      (c1->baseclasses == nullptr) != (c2->baseclasses == nullptr) ||
      (c1->methods == nullptr) != (c2->methods == nullptr) ||
      (c1->vptrbase == nullptr) != (c2->vptrbase == nullptr))
    return false;
  if (c1->fields != nullptr) {
    debug_field **f1 = c1->fields, **f2 = c2->fields;
    for (; *f1 != nullptr && *f2 != nullptr; ++f1, ++f2) {
      debug_field *a = *f1, *b = *f2;
      // A missing name matches only another missing name. Comparing the first characters avoids
      // many calls of strcmp.
      if (a->name == nullptr || b->name == nullptr) {
        if (a->name != b->name) return false;
      } else if (a->name[0] != b->name[0] || std::strcmp(a->name, b->name) != 0) {
        return false;
      }
      if (a->visibility != b->visibility || a->static_member != b->static_member) return false;
      if (a->static_member) {
        if (a->physname == nullptr || b->physname == nullptr
                ? a->physname != b->physname
                : std::strcmp(a->physname, b->physname) != 0)
          return false;
      } else if (a->bitpos != b->bitpos || a->bitsize != b->bitsize) {
        return false;
      }
      // Comparing the real types lets a field declared through a typedef match one declared with
      // the type itself.
      if (!debug_types_alike(m, debug_get_real_type(m, a->type, nullptr),
                             debug_get_real_type(m, b->type, nullptr)))
        return false;
    }
    if (*f1 != nullptr || *f2 != nullptr) return false;
  }
  if (c1->vptrbase != nullptr && !debug_types_alike(m, c1->vptrbase, c2->vptrbase)) return false;
  if (c1->baseclasses != nullptr) {
    debug_baseclass **b1 = c1->baseclasses, **b2 = c2->baseclasses;
    for (; *b1 != nullptr && *b2 != nullptr; ++b1, ++b2) {
      if ((*b1)->bitpos != (*b2)->bitpos || (*b1)->is_virtual != (*b2)->is_virtual ||
          (*b1)->visibility != (*b2)->visibility || !debug_types_alike(m, (*b1)->type, (*b2)->type))
        return false;
    }
    if (*b1 != nullptr || *b2 != nullptr) return false;
  }
  if (c1->methods != nullptr) {
    debug_method **m1 = c1->methods, **m2 = c2->methods;
    for (; *m1 != nullptr && *m2 != nullptr; ++m1, ++m2) {
      const char *n1 = (*m1)->name, *n2 = (*m2)->name;
      if (n1 == nullptr || n2 == nullptr ? n1 != n2 : std::strcmp(n1, n2) != 0) return false;
      if (((*m1)->variants == nullptr) != ((*m2)->variants == nullptr)) return false;
    }
    if (*m1 != nullptr || *m2 != nullptr) return false;
  }
  return true;
}

bool enum_alike(debug_enum_type *e1, debug_enum_type *e2) {
  if (e1 == nullptr || e2 == nullptr) return e1 == e2;
  const char **n1 = e1->names, **n2 = e2->names;
  int64_t *v1 = e1->values, *v2 = e2->values;
  // Order counts, and the walk stops at the shorter list. A, B against A, B, C ends with C left
  // over, so the test after the loop says they differ.
  for (; *n1 != nullptr && *n2 != nullptr; ++n1, ++n2, ++v1, ++v2) {
    if ((*n1)[0] != (*n2)[0] || *v1 != *v2 || std::strcmp(*n1, *n2) != 0) return false;
  }
  return *n1 == nullptr && *n2 == nullptr;
}

// Compares the details of two types already found equal in kind and size, which is why switching
// on t1 alone is enough. It is meant to be called from debug_types_alike, whose list of open pairs
// ends the recursion on types that refer to themselves.
bool kind_alike(debug_model *m, debug_type *t1, debug_type *t2) {
  switch (t1->kind) {
    case DEBUG_KIND_STRUCT:
    case DEBUG_KIND_UNION:
    case DEBUG_KIND_CLASS:
    case DEBUG_KIND_UNION_CLASS:
      return class_alike(m, t1->kclass, t2->kclass);
    case DEBUG_KIND_ENUM:
      return enum_alike(t1->kenum, t2->kenum);
    case DEBUG_KIND_POINTER:
    case DEBUG_KIND_REFERENCE:
    case DEBUG_KIND_CONST:
    case DEBUG_KIND_VOLATILE:
      return debug_types_alike(m, t1->target, t2->target);
    case DEBUG_KIND_FUNCTION:
      return t1->kfunction->varargs == t2->kfunction->varargs &&
             debug_types_alike(m, t1->kfunction->return_type, t2->kfunction->return_type) &&
             args_alike(m, t1->kfunction->arg_types, t2->kfunction->arg_types);
    case DEBUG_KIND_RANGE:
      return t1->krange->lower == t2->krange->lower && t1->krange->upper == t2->krange->upper &&
             debug_types_alike(m, t1->krange->type, t2->krange->type);
    case DEBUG_KIND_ARRAY:
      return t1->karray->lower == t2->karray->lower && t1->karray->upper == t2->karray->upper &&
             t1->karray->stringp == t2->karray->stringp &&
             debug_types_alike(m, t1->karray->element_type, t2->karray->element_type);
    case DEBUG_KIND_SET:
      return t1->kset->bitstringp == t2->kset->bitstringp &&
             debug_types_alike(m, t1->kset->type, t2->kset->type);
    case DEBUG_KIND_OFFSET:
      return debug_types_alike(m, t1->koffset->base_type, t2->koffset->base_type) &&
             debug_types_alike(m, t1->koffset->target_type, t2->koffset->target_type);
    case DEBUG_KIND_METHOD:
      return t1->kmethod->varargs == t2->kmethod->varargs &&
             debug_types_alike(m, t1->kmethod->return_type, t2->kmethod->return_type) &&
             debug_types_alike(m, t1->kmethod->domain_type, t2->kmethod->domain_type) &&
             args_alike(m, t1->kmethod->arg_types, t2->kmethod->arg_types);
    // Two typedefs or two tags need equal names as well as alike types beneath.
    case DEBUG_KIND_NAMED:
    case DEBUG_KIND_TAGGED:
      return std::strcmp(t1->knamed->name->name, t2->knamed->name->name) == 0 &&
             debug_types_alike(m, t1->knamed->type, t2->knamed->type);
    // Simple kinds such as integers are answered before this function is reached; a kind not
    // listed here counts as different.
    default:
      return false;
  }
}

}  // namespace

// Follows indirect types, then tries identity, kind and size, and only then compares details
// through kind_alike. Two null types are alike, while an indirect type with an empty slot is alike
// to nothing.
bool debug_types_alike(debug_model *m, debug_type *t1, debug_type *t2) {
  if (t1 == nullptr || t2 == nullptr) return t1 == t2;
  // Indirect chains can loop; a bounded walk stops that.
  for (int i = 0; t1->kind == DEBUG_KIND_INDIRECT && i < 1000; ++i) {
    t1 = *t1->kindirect->slot;
    if (t1 == nullptr) return false;
  }
  for (int i = 0; t2->kind == DEBUG_KIND_INDIRECT && i < 1000; ++i) {
    t2 = *t2->kindirect->slot;
    if (t2 == nullptr) return false;
  }
  if (t1 == t2) return true;
  // A type still indirect after the bounded walk is in a loop or in too long a chain, so it has
  // nothing to compare.
  if (t1->kind == DEBUG_KIND_INDIRECT || t2->kind == DEBUG_KIND_INDIRECT) return false;
  // Only the typedef is unwrapped and the tag is kept. A typedef T of struct s is therefore alike
  // to struct s itself, which a plain test of kinds would deny.
  if (t1->kind == DEBUG_KIND_NAMED && t2->kind == DEBUG_KIND_TAGGED)
    return debug_types_alike(m, t1->knamed->type, t2);
  if (t1->kind == DEBUG_KIND_TAGGED && t2->kind == DEBUG_KIND_NAMED)
    return debug_types_alike(m, t1, t2->knamed->type);
  if (t1->kind != t2->kind || t1->size != t2->size) return false;
  // These kinds have no parts that could lead back to themselves, so they are settled before the
  // list of open pairs is needed.
  switch (t1->kind) {
    case DEBUG_KIND_VOID:
    case DEBUG_KIND_FLOAT:
    case DEBUG_KIND_COMPLEX:
    case DEBUG_KIND_BOOL:
      return true;
    case DEBUG_KIND_INT:
      return t1->is_unsigned == t2->is_unsigned;
    default:
      break;
  }
  // A pair still being compared further up is taken as alike; a real difference is left for the
  // outer comparison to find. Two node structs with a pointer to their own type go from struct to
  // pointer and back to the same structs, and would recurse on without this.
  for (debug_compare_pair *p = m->compare_list; p != nullptr; p = p->next)
    if (p->t1 == t1 && p->t2 == t2) return true;
  if (m->compare_depth > 1000) return false;  // too deep to tell: not alike
  // The pair lives in this stack frame and is linked into the model. It must be unlinked before
  // returning, so the result is held in a variable and not returned directly.
  debug_compare_pair top{m->compare_list, t1, t2};
  m->compare_list = &top;
  ++m->compare_depth;
  bool alike = kind_alike(m, t1, t2);
  --m->compare_depth;
  m->compare_list = top.next;
  return alike;
}

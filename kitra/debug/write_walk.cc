// The write walk: every unit, file, name, function, block, line entry and
// type of a model reaches a writer through its operation table, types
// before whatever combines them.  Marks keep each named, tagged and
// struct-like type written in full once per walk; class ids name them.
#include "kitra/debug/write_walk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Deeper type graphs than this are refused rather than risking the stack.
constexpr int kMaxWriteDepth = 2000;
// Type writes one walk may make: a base and a share per record of the model.
constexpr uint64_t kWriteBudgetBase = 1 << 20;
// A model of 1000 records may make 1048576 + 64000 = 1112576 type writes.
constexpr uint64_t kWriteBudgetPerNode = 64;

// These are the kinds whose kclass record holds the class id and mark; that pointer may still be
// null.
bool struct_like(debug_type_kind k) {
  return k == DEBUG_KIND_STRUCT || k == DEBUG_KIND_UNION || k == DEBUG_KIND_CLASS ||
         k == DEBUG_KIND_UNION_CLASS;
}

// A record whose mark equals this value has been reached in the present walk.
uint32_t current_mark(const debug_model *m) { return static_cast<uint32_t>(m->mark); }

// Emits the waiting line entries below address and stops at the first one at or above it. The
// position is kept in the model, so the next call resumes there and no entry goes out twice. With
// debug_no_address everything left in the unit is written.
bool flush_line_numbers(debug_model *m, const debug_writer_ops *ops, void *h, debug_vma address) {
  while (m->current_write_lineno != nullptr) {
    debug_lineno_record *r = m->current_write_lineno;
    while (m->current_write_lineno_index < debug_lineno_count) {
      uint32_t i = m->current_write_lineno_index;
      // Records are filled from the front, so the first unused slot ends this one.
      if (r->linenos[i] == debug_no_line) break;
      // With entries at 0x10, 0x18 and 0x20 and an address of 0x20, the first two are written and
      // the third waits.
      if (address != debug_no_address && r->addrs[i] >= address) return true;
      if (!ops->lineno(h, r->file->filename, r->linenos[i], r->addrs[i])) return false;
      ++m->current_write_lineno_index;
    }
    m->current_write_lineno = r->next;
    m->current_write_lineno_index = 0;
  }
  return true;
}

bool write_object(debug_model *m, const debug_writer_ops *ops, void *h, debug_name *n);

// Line entries are interleaved with the blocks by address: those before the start go out first,
// and those before the end go out ahead of the close.
bool write_block_tree(debug_model *m, const debug_writer_ops *ops, void *h, debug_block *b,
                      bool outermost) {
  if (!flush_line_numbers(m, ops, h, b->start)) return false;
  // A nested block without locals would tell a reader nothing, so it is not opened. Its children
  // are still visited and then appear directly inside the enclosing block.
  bool open = outermost || b->locals != nullptr;
  if (open) {
    if (!ops->begin_block(h, b->start)) return false;
    if (b->locals != nullptr)
      for (debug_name *n = b->locals->list; n != nullptr; n = n->next)
        if (!write_object(m, ops, h, n)) return false;
  }
  for (debug_block *c = b->children; c != nullptr; c = c->next)
    if (!write_block_tree(m, ops, h, c, false)) return false;
  if (!flush_line_numbers(m, ops, h, b->end)) return false;
  // Must test the same flag as the opening, or the writer's nesting count would go out of step.
  return !open || ops->end_block(h, b->end);
}

// Requires a block tree, since the function's start address comes from its root.
bool write_function(debug_model *m, const debug_writer_ops *ops, void *h, debug_name *n) {
  debug_function *f = n->function;
  // Lines belonging to earlier code must leave before the function opens, while the writer still
  // measures from the previous function.
  if (!flush_line_numbers(m, ops, h, f->blocks->start)) return false;
  // The return type must be written right before start_function, which takes it from the writer's
  // stack; each parameter's type likewise comes just ahead of its parameter.
  if (!debug_write_type(m, ops, h, f->return_type, nullptr)) return false;
  if (!ops->start_function(h, n->name, n->linkage == DEBUG_LINKAGE_GLOBAL)) return false;
  for (debug_parameter *p = f->parameters; p != nullptr; p = p->next) {
    if (!debug_write_type(m, ops, h, p->type, nullptr)) return false;
    if (!ops->function_parameter(h, p->name, p->kind, p->value)) return false;
  }
  if (!write_block_tree(m, ops, h, f->blocks, true)) return false;
  return ops->end_function(h);
}

// Sends a name's type first and the name after it. A typedef or tag passes n along to mark this as
// the place of definition; a variable or typed constant passes null because it merely uses its
// type.
bool write_object(debug_model *m, const debug_writer_ops *ops, void *h, debug_name *n) {
  switch (n->kind) {
    case DEBUG_OBJECT_TYPE:
      return debug_write_type(m, ops, h, n->type, n) && ops->define_typedef(h, n->name);
    case DEBUG_OBJECT_TAG:
      return debug_write_type(m, ops, h, n->type, n) && ops->define_tag(h, n->name);
    case DEBUG_OBJECT_VARIABLE:
      return debug_write_type(m, ops, h, n->variable->type, nullptr) &&
             ops->variable(h, n->name, n->variable->kind, n->variable->value);
    case DEBUG_OBJECT_FUNCTION:
      return write_function(m, ops, h, n);
    case DEBUG_OBJECT_INT_CONSTANT:
      return ops->integer_constant_decl(h, n->name, n->int_constant);
    case DEBUG_OBJECT_FLOAT_CONSTANT:
      return ops->float_constant_decl(h, n->name, n->float_constant);
    case DEBUG_OBJECT_TYPED_CONSTANT:
      return debug_write_type(m, ops, h, n->typed_constant->type, nullptr) &&
             ops->typed_constant_decl(h, n->name, static_cast<int64_t>(n->typed_constant->value));
  }
  // Reached for a kind outside the enumeration.
  return false;
}

// A file without names has a null namespace, which counts as success.
bool write_namespace(debug_model *m, const debug_writer_ops *ops, void *h, debug_namespace *ns) {
  if (ns == nullptr) return true;
  for (debug_name *n = ns->list; n != nullptr; n = n->next)
    if (!write_object(m, ops, h, n)) return false;
  return true;
}

// Tells an absent list, -1, from an empty one, 0; the list itself ends with a null pointer.
int count_args(debug_type **args) {
  if (args == nullptr) return -1;
  int n = 0;
  while (args[n] != nullptr) ++n;
  return n;
}

// Must write exactly as many types as count_args reports, because the writer takes that many back.
// An absent list writes none.
bool write_args(debug_model *m, const debug_writer_ops *ops, void *h, debug_type **args) {
  if (args == nullptr) return true;
  for (; *args != nullptr; ++args)
    if (!debug_write_type(m, ops, h, *args, nullptr)) return false;
  return true;
}

// A reference to a tag that is not being defined here.
bool write_tag_reference(debug_model *m, const debug_writer_ops *ops, void *h, debug_type *type) {
  // The kind and class id belong to the type behind the names, so those layers are resolved first.
  // Null means that no real type was found.
  debug_type *real = debug_get_real_type(m, type, nullptr);
  if (real == nullptr) return ops->unknown_type(h);
  unsigned id = 0;
  if (struct_like(real->kind)) {
    if (real->kclass != nullptr) {
      // An id at or below base_id was left by an earlier walk or never set. Assigning it here lets
      // a reference come before the definition, which will then find the same id.
      if (real->kclass->id <= m->base_id) debug_set_class_id(m, type->knamed->name->name, real);
      id = real->kclass->id;
    }
  } else if (real->kind != DEBUG_KIND_ENUM) {
    // Only struct-like and enum types have tags that a writer can name.
    return ops->unknown_type(h);
  }
  // An enum has no class record, so it is named by its tag with id 0.
  return ops->tagged_type_ref(h, type->knamed->name->name, id, real->kind);
}

// Writes a struct, union or class in full the first time and as a tag reference after that. A null
// class record stands for a type without known members; it has id 0 and is not marked.
bool write_class(debug_model *m, const debug_writer_ops *ops, void *h, debug_type *type,
                 const char *tag) {
  debug_class_type *c = type->kclass;
  bool is_class = type->kind == DEBUG_KIND_CLASS || type->kind == DEBUG_KIND_UNION_CLASS;
  unsigned id = 0;
  if (c != nullptr) {
    if (c->id <= m->base_id) debug_set_class_id(m, tag, type);
    id = c->id;
    // This ends recursion as well as repetition: a struct node with a field of type pointer to
    // node comes back here while its fields are being written, and gets a reference.
    if (c->mark == current_mark(m)) return ops->tagged_type_ref(h, tag, id, type->kind);
    // Must be set before any member is written, or a self-referring type would never finish.
    c->mark = current_mark(m);
  }
  // Plain structs and unions have just fields; classes go on to bases, methods and the virtual
  // table pointer.
  if (!is_class) {
    if (!ops->start_struct_type(h, tag, id, type->kind == DEBUG_KIND_STRUCT, type->size))
      return false;
    if (c != nullptr && c->fields != nullptr) {
      for (debug_field **f = c->fields; *f != nullptr; ++f) {
        if (!debug_write_type(m, ops, h, (*f)->type, nullptr)) return false;
        if (!ops->struct_field(h, (*f)->name, (*f)->bitpos, (*f)->bitsize, (*f)->visibility))
          return false;
      }
    }
    return ops->end_struct_type(h);
  }
  debug_type *vptrbase = c != nullptr ? c->vptrbase : nullptr;
  // The base that holds the virtual table pointer is written before the class opens. When the
  // class holds its own, writing it here would just produce a reference to itself, so the last
  // argument below says so instead.
  if (vptrbase != nullptr && vptrbase != type && !debug_write_type(m, ops, h, vptrbase, nullptr))
    return false;
  if (!ops->start_class_type(h, tag, id, type->kind == DEBUG_KIND_CLASS, type->size,
                             vptrbase != nullptr, vptrbase == type))
    return false;
  if (c != nullptr && c->fields != nullptr) {
    for (debug_field **f = c->fields; *f != nullptr; ++f) {
      if (!debug_write_type(m, ops, h, (*f)->type, nullptr)) return false;
      // The field's type has been written in either case; a static member is identified by its
      // physical name and has no bit position.
      bool ok =
          (*f)->static_member
              ? ops->class_static_member(h, (*f)->name, (*f)->physname, (*f)->visibility)
              : ops->struct_field(h, (*f)->name, (*f)->bitpos, (*f)->bitsize, (*f)->visibility);
      if (!ok) return false;
    }
  }
  if (c != nullptr && c->baseclasses != nullptr) {
    for (debug_baseclass **b = c->baseclasses; *b != nullptr; ++b) {
      if (!debug_write_type(m, ops, h, (*b)->type, nullptr)) return false;
      if (!ops->class_baseclass(h, (*b)->bitpos, (*b)->is_virtual, (*b)->visibility)) return false;
    }
  }
  if (c != nullptr && c->methods != nullptr) {
    for (debug_method **meth = c->methods; *meth != nullptr; ++meth) {
      if (!ops->class_start_method(h, (*meth)->name)) return false;
      // A method with no variants still gets its start and end calls.
      if ((*meth)->variants != nullptr) {
        for (debug_method_variant **v = (*meth)->variants; *v != nullptr; ++v) {
          // The context goes before the method type, and the last argument of the call below tells
          // the writer whether it was written.
          if ((*v)->context != nullptr && !debug_write_type(m, ops, h, (*v)->context, nullptr))
            return false;
          if (!debug_write_type(m, ops, h, (*v)->type, nullptr)) return false;
          // The special offset value marks a static method, which has no virtual table slot to
          // pass on.
          bool ok = (*v)->voffset == debug_static_voffset
                        ? ops->class_static_method_variant(h, (*v)->physname, (*v)->visibility,
                                                           (*v)->constp, (*v)->volatilep)
                        : ops->class_method_variant(h, (*v)->physname, (*v)->visibility,
                                                    (*v)->constp, (*v)->volatilep, (*v)->voffset,
                                                    (*v)->context != nullptr);
          if (!ok) return false;
        }
      }
      if (!ops->class_end_method(h)) return false;
    }
  }
  return ops->end_class_type(h);
}

// Name is non-null while the definition of that name is being written, and null for a mere use of
// the type.
bool write_type_body(debug_model *m, const debug_writer_ops *ops, void *h, debug_type *type,
                     debug_name *name) {
  // A typedef already written in this walk is named instead of spelled out; one met before its
  // definition is still spelled out. A tagged type is a reference everywhere but at its own
  // definition.
  if ((type->kind == DEBUG_KIND_NAMED || type->kind == DEBUG_KIND_TAGGED) &&
      (type->knamed->name->mark == current_mark(m) ||
       (type->kind == DEBUG_KIND_TAGGED && type->knamed->name != name))) {
    if (type->kind == DEBUG_KIND_NAMED) return ops->typedef_type(h, type->knamed->name->name);
    return write_tag_reference(m, ops, h, type);
  }
  const char *tag = nullptr;
  if (name != nullptr) {
    // Marked after the test above, or a type would be defined as itself, and before the body is
    // written, so that a struct pointing to itself finds its own name known.
    name->mark = current_mark(m);
    // Only a tag reaches the struct and enum calls; a typedef of an anonymous struct leaves it
    // null.
    if (name->kind == DEBUG_OBJECT_TAG) tag = name->name;
  }
  switch (type->kind) {
    case DEBUG_KIND_ILLEGAL:
      std::fprintf(stderr, "debug_write_type: illegal type encountered\n");
      return false;
    case DEBUG_KIND_INDIRECT: {
      // The slot is read at the time of writing, so it yields whatever type has been filled in by
      // then; null stands for one that never was.
      debug_type *inner = *type->kindirect->slot;
      auto &path = m->write_path;
      // An indirect type that leads back to itself without passing a
      // struct or a tag cannot be written; it stands as unknown.
      if (inner == nullptr || std::find(path.begin(), path.end(), type) != path.end())
        return ops->unknown_type(h);
      // The path holds just the indirect types now being followed, not all those seen, so two
      // separate uses of one forward reference are both written properly.
      path.push_back(type);
      // The name is passed on, so a tag still reaches the struct behind an indirect type.
      bool ok = debug_write_type(m, ops, h, inner, name);
      path.pop_back();
      return ok;
    }
    case DEBUG_KIND_VOID:
      return ops->void_kind_type(h);
    case DEBUG_KIND_INT:
      return ops->int_type(h, type->size, type->is_unsigned);
    case DEBUG_KIND_FLOAT:
      return ops->floating_type(h, type->size);
    case DEBUG_KIND_COMPLEX:
      return ops->complex_float_type(h, type->size);
    case DEBUG_KIND_BOOL:
      return ops->boolean_type(h, type->size);
    case DEBUG_KIND_STRUCT:
    case DEBUG_KIND_UNION:
    case DEBUG_KIND_CLASS:
    case DEBUG_KIND_UNION_CLASS:
      return write_class(m, ops, h, type, tag);
    case DEBUG_KIND_ENUM:
      // An enum without a value list is sent with null arrays, which keeps its tag.
      if (type->kenum == nullptr) return ops->enum_type(h, tag, nullptr, nullptr);
      return ops->enum_type(h, tag, type->kenum->names, type->kenum->values);
    // Here and in the cases below the inner type goes out first and the operation then wraps it. A
    // pointer to const int therefore arrives as int, const, pointer.
    case DEBUG_KIND_POINTER:
      return debug_write_type(m, ops, h, type->target, nullptr) && ops->pointer_type(h);
    case DEBUG_KIND_REFERENCE:
      return debug_write_type(m, ops, h, type->target, nullptr) && ops->reference_type(h);
    case DEBUG_KIND_CONST:
      return debug_write_type(m, ops, h, type->target, nullptr) && ops->const_qualified_type(h);
    case DEBUG_KIND_VOLATILE:
      return debug_write_type(m, ops, h, type->target, nullptr) && ops->volatile_qualified_type(h);
    // The count tells the writer how many of the preceding types are arguments; the return type
    // lies beneath them.
    case DEBUG_KIND_FUNCTION: {
      debug_function_type *f = type->kfunction;
      return debug_write_type(m, ops, h, f->return_type, nullptr) &&
             write_args(m, ops, h, f->arg_types) &&
             ops->function_type(h, count_args(f->arg_types), f->varargs);
    }
    case DEBUG_KIND_RANGE:
      return debug_write_type(m, ops, h, type->krange->type, nullptr) &&
             ops->range_type(h, type->krange->lower, type->krange->upper);
    case DEBUG_KIND_ARRAY: {
      debug_array_type *a = type->karray;
      return debug_write_type(m, ops, h, a->element_type, nullptr) &&
             debug_write_type(m, ops, h, a->range_type, nullptr) &&
             ops->array_of_type(h, a->lower, a->upper, a->stringp);
    }
    case DEBUG_KIND_SET:
      return debug_write_type(m, ops, h, type->kset->type, nullptr) &&
             ops->set_of_type(h, type->kset->bitstringp);
    case DEBUG_KIND_OFFSET:
      return debug_write_type(m, ops, h, type->koffset->base_type, nullptr) &&
             debug_write_type(m, ops, h, type->koffset->target_type, nullptr) &&
             ops->member_offset_type(h);
    // The domain type, when there is one, comes last, after the arguments, and the first flag
    // reports its presence.
    case DEBUG_KIND_METHOD: {
      debug_method_type *f = type->kmethod;
      if (!debug_write_type(m, ops, h, f->return_type, nullptr) ||
          !write_args(m, ops, h, f->arg_types))
        return false;
      if (f->domain_type != nullptr && !debug_write_type(m, ops, h, f->domain_type, nullptr))
        return false;
      return ops->member_function_type(h, f->domain_type != nullptr, count_args(f->arg_types),
                                       f->varargs);
    }
    // Passing null drops the name: the typedef itself is announced by write_object once the type
    // is out.
    case DEBUG_KIND_NAMED:
      return debug_write_type(m, ops, h, type->knamed->type, nullptr);
    // Reached just at the tag's own definition, so its name is handed down to become the tag of
    // the struct or enum inside.
    case DEBUG_KIND_TAGGED:
      return debug_write_type(m, ops, h, type->knamed->type, type->knamed->name);
  }
  std::fprintf(stderr, "debug_write_type: illegal type encountered\n");
  return false;
}

}  // namespace

// The entry point for every type, including those met during recursion, so the depth and budget
// limits cover the whole graph. A null type becomes an unknown type and costs nothing.
bool debug_write_type(debug_model *m, const debug_writer_ops *ops, void *handle, debug_type *type,
                      debug_name *name) {
  if (type == nullptr) return ops->unknown_type(handle);
  if (m->write_depth >= kMaxWriteDepth) {
    std::fprintf(stderr, "debug_write_type: type nesting too deep\n");
    return false;
  }
  // Unnamed types are written in full wherever they are used, so a small
  // graph that shares them can stand for an exponential amount of output.
  if (m->write_budget == 0) {
    std::fprintf(stderr, "debug_write_type: type graph too large\n");
    return false;
  }
  // The budget counts down over the whole walk and is never given back, whereas the depth is
  // restored below on success and failure alike.
  --m->write_budget;
  ++m->write_depth;
  bool ok = write_type_body(m, ops, handle, type, name);
  --m->write_depth;
  return ok;
}

// Gives alike types one id, so that copies of a struct from different units are written in full
// with the same number. Returns false for a type with no class record.
bool debug_set_class_id(debug_model *m, const char *tag, debug_type *type) {
  if (!struct_like(type->kind) || type->kclass == nullptr) return false;
  debug_class_type *c = type->kclass;
  // Already numbered in this walk.
  if (c->id > m->base_id) return true;
  for (debug_class_id_entry *e = m->id_list; e != nullptr; e = e->next) {
    if (e->type->kind != type->kind) continue;
    // If either tag is null, the two match only when both are; otherwise the strings are compared.
    if (tag == nullptr || e->tag == nullptr ? tag != e->tag : std::strcmp(tag, e->tag) != 0)
      continue;
    // The comparison of whole types comes last, after the cheaper tests on kind and tag.
    if (debug_types_alike(m, type, e->type)) {
      c->id = e->type->kclass->id;
      return true;
    }
  }
  // With base_id at 12, the first new type gets 13, which is above every id of earlier walks.
  c->id = static_cast<uint32_t>(++m->class_id);
  // Later types are compared with this entry; the model allocates it, and debug_write_all_units
  // empties the list for the next walk.
  debug_class_id_entry *e = m->make<debug_class_id_entry>();
  e->type = type;
  e->tag = tag;
  e->next = m->id_list;
  m->id_list = e;
  return true;
}

// Resets what the last walk left in the model, then visits units and files in list order. The
// writer's state is the caller's concern, and the first failing operation ends the walk.
bool debug_write_all_units(debug_model *m, const debug_writer_ops *ops, void *h) {
  // Ids up to this value count as unset from here on, which spares a pass over the types to clear
  // them.
  m->base_id = static_cast<uint32_t>(m->class_id);
  m->id_list = nullptr;
  // Raising the counter makes the marks of earlier walks stale at once.
  ++m->mark;
  m->write_depth = 0;
  m->write_budget = kWriteBudgetBase + kWriteBudgetPerNode * m->storage.size();
  m->write_path.clear();
  for (debug_unit *u = m->units; u != nullptr; u = u->next) {
    m->current_write_lineno = u->linenos;
    m->current_write_lineno_index = 0;
    // Every unit must have at least one file, because the first one supplies the unit's name.
    debug_file *first = u->files;
    if (!ops->start_compilation_unit(h, first->filename)) return false;
    if (!write_namespace(m, ops, h, first->globals)) return false;
    for (debug_file *f = first->next; f != nullptr; f = f->next) {
      if (!ops->start_source(h, f->filename)) return false;
      if (!write_namespace(m, ops, h, f->globals)) return false;
    }
    // Entries beyond the last function would otherwise be lost when the next unit replaces the
    // position.
    if (!flush_line_numbers(m, ops, h, debug_no_address)) return false;
  }
  return true;
}

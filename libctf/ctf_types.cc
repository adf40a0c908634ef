// Type properties: resolving, kinds, references, sizes, alignments,
// encodings, array, member, enumerator and function information, ordering
// and compatibility, and the C declaration printer.
#include <climits>
#include <cstdarg>
#include <cstdlib>

#include "libctf/ctf_impl.h"

namespace {

// Byte sizes of the basic C types under one data model; the size and alignment code takes pointer
// and enum sizes from here, as these do not come from the type record.
struct model_sizes {
  int pointer, charsz, shortsz, intsz, longsz;
};

// Any model other than ILP32 is treated as LP64.
model_sizes model_of(const ctf_file *fp) {
  if (fp->model == CTF_MODEL_ILP32) return {4, 1, 2, 4, 4};
  return {8, 1, 2, 4, 8};
}

// A recorded size as the interface's signed result; one beyond it cannot
// describe real data.
long size_result(ctf_file *fp, uint64_t size) {
  if (size > uint64_t(LONG_MAX)) return ctf_record_error(fp, ECTF_CORRUPT);
  return long(size);
}

// Kinds that ctf_type_resolved looks through. Slices are not among them, because a slice changes
// the encoding and callers have to deal with it explicitly.
bool is_qualifier_kind(uint32_t kind) {
  return kind == CTF_K_TYPEDEF || kind == CTF_K_VOLATILE || kind == CTF_K_CONST ||
         kind == CTF_K_RESTRICT;
}

}  // namespace

// Id 0 counts as a parent id. The cast turns a negative id into a huge number, which falls on the
// child side.
bool ctf_type_in_parent(const ctf_file *fp, ctf_type_id type) {
  return uint64_t(type) <= fp->parmax;
}
bool ctf_type_in_child(const ctf_file *fp, ctf_type_id type) { return uint64_t(type) > fp->parmax; }

// Follows typedefs and qualifiers until another kind turns up and returns that type's id. Reaching
// id 0 is reported as nonrepresentable rather than returned.
ctf_type_id ctf_type_resolved(ctf_file *fp, ctf_type_id type) {
  ctf_type_id start = type, prev = type;
  // Chains longer than every type of the container and its parent loop.
  uint64_t limit = uint64_t(fp->typemax) + (fp->parent ? fp->parent->typemax : 0) + 2;
  for (uint64_t step = 0;; ++step) {
    if (type == 0) return ctf_record_error(fp, ECTF_NONREPRESENTABLE);
    // The lookup may move its container pointer to the one holding the type, so each step starts
    // again from fp, in whose terms the ids are given.
    ctf_file *tf = fp;
    ctf_tview v;
    if (!ctf_lookup(&tf, type, &v)) return CTF_BAD_ID;
    if (!is_qualifier_kind(v.kind)) return type;
    ctf_type_id next = v.ref;
    // The comparisons catch short loops at once. A loop that begins further along, such as 5, 6,
    // 7, 8 and back to 6, never returns to its start or its previous type, so only the step limit
    // ends it.
    if (next == start || next == prev || next == type || step > limit) {
      ctf_debug_printf("type %ld cycle detected\n", start);
      return ctf_record_error(fp, ECTF_CORRUPT);
    }
    prev = type;
    type = next;
  }
}

// Like ctf_type_resolved, but also steps through one slice and the typedefs or qualifiers beneath
// it, so a bit-field of enum type leads to the enum.
ctf_type_id ctf_type_resolved_unsliced(ctf_file *fp, ctf_type_id type) {
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return t;
  ctf_file *tf = fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, t, &v)) return CTF_BAD_ID;
  if (v.kind != CTF_K_SLICE) return t;
  uint32_t sliced;
  uint16_t o, b;
  v.slice(&sliced, &o, &b);
  // A slice of a slice is not a valid type; resolving it once is enough.
  return ctf_type_resolved(fp, sliced);
}

int ctf_type_kind_of_unsliced(ctf_file *fp, ctf_type_id type) {
  ctf_tview v;
  if (!ctf_lookup(&fp, type, &v)) return -1;
  return int(v.kind);
}

// Reports a slice as the kind of the type it slices: a slice of an enum gives CTF_K_ENUM. Typedefs
// and qualifiers are not followed, neither at the top nor under the slice.
int ctf_type_kind_of(ctf_file *fp, ctf_type_id type) {
  ctf_file *ofp = fp;
  ctf_tview v;
  if (!ctf_lookup(&fp, type, &v)) return -1;
  if (v.kind != CTF_K_SLICE) return int(v.kind);
  uint32_t sliced;
  uint16_t o, b;
  v.slice(&sliced, &o, &b);
  ctf_tview s;
  ctf_file *sf = fp;
  if (!ctf_lookup(&sf, sliced, &s)) {
    // fp may by now be the parent, while the caller reads the error from the container it passed
    // in.
    ofp->errcode = fp->errcode;
    return -1;
  }
  return s.kind == CTF_K_SLICE ? -1 : int(s.kind);
}

// Goes exactly one step and does not resolve. Arrays and functions are refused here although they
// too refer to other types; ctf_array_info and ctf_function_type_info serve those.
ctf_type_id ctf_type_referenced(ctf_file *fp, ctf_type_id type) {
  ctf_file *ofp = fp;
  ctf_tview v;
  if (!ctf_lookup(&fp, type, &v)) return CTF_BAD_ID;
  switch (v.kind) {
    case CTF_K_POINTER:
    case CTF_K_TYPEDEF:
    case CTF_K_VOLATILE:
    case CTF_K_CONST:
    case CTF_K_RESTRICT:
      return v.ref;
    case CTF_K_SLICE: {
      uint32_t sliced;
      uint16_t o, b;
      v.slice(&sliced, &o, &b);
      return sliced;
    }
    default:
      return ctf_record_error(ofp, ECTF_NOTREF);
  }
}

// Looks first for a pointer to the type itself, then for one to what it resolves to. With typedef
// int T and only int * recorded, asking for T yields int *.
ctf_type_id ctf_type_pointer_to(ctf_file *fp, ctf_type_id type) {
  ctf_file *tf = fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, type, &v)) return CTF_BAD_ID;
  // An index beyond ptrtab or a zero entry both mean that no pointer is recorded.
  uint32_t p = v.index < tf->ptrtab.size() ? tf->ptrtab[v.index] : 0;
  if (p) return ctf_index_to_type(tf, p);
  ctf_type_id r = ctf_type_resolved(fp, type);
  if (r == CTF_BAD_ID) return ctf_record_error(fp, ECTF_NOTYPE);
  tf = fp;
  if (!ctf_lookup(&tf, r, &v)) return ctf_record_error(fp, ECTF_NOTYPE);
  p = v.index < tf->ptrtab.size() ? tf->ptrtab[v.index] : 0;
  if (p) return ctf_index_to_type(tf, p);
  return ctf_record_error(fp, ECTF_NOTYPE);
}

namespace {

// Resolves typedefs and qualifiers first, then sizes by kind. depth grows with each array level,
// so arrays that contain themselves end in an error instead of exhausting the stack.
long byte_size(ctf_file *fp, ctf_type_id type, int depth) {
  if (depth > CTF_MAX_DEPTH) return ctf_record_error(fp, ECTF_CORRUPT);
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_file *tf = fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, t, &v)) return -1;
  switch (v.kind) {
    case CTF_K_POINTER:
      return model_of(fp).pointer;
    case CTF_K_FUNCTION:
      return 0;
    case CTF_K_ENUM:
      return model_of(fp).intsz;
    case CTF_K_ARRAY: {
      // A recorded size wins; otherwise the size is count times element size, so 10 elements of 4
      // bytes give 40.
      if (v.size > 0) return size_result(fp, v.size);
      uint32_t contents, index, count;
      v.array(&contents, &index, &count);
      long esize = byte_size(fp, contents, depth + 1);
      if (esize < 0) return -1;
      long total;
      // count and element size come from the container's data, so a product that does not fit a
      // long is reported as corruption.
      if (__builtin_mul_overflow(esize, long(count), &total))
        return ctf_record_error(fp, ECTF_CORRUPT);
      return total;
    }
    default:
      return size_result(fp, v.size);
  }
}

long alignment(ctf_file *fp, ctf_type_id type, int depth) {
  if (depth > CTF_MAX_DEPTH) return ctf_record_error(fp, ECTF_CORRUPT);
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_file *tf = fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, t, &v)) return -1;
  switch (v.kind) {
    case CTF_K_POINTER:
    case CTF_K_FUNCTION:
      return model_of(fp).pointer;
    case CTF_K_ARRAY: {
      uint32_t contents, index, count;
      v.array(&contents, &index, &count);
      // An array is aligned like its elements, whatever its count.
      return alignment(fp, contents, depth + 1);
    }
    case CTF_K_STRUCT:
    case CTF_K_UNION: {
      uint32_t n = v.member_count();
      if (v.kind == CTF_K_STRUCT) n = n > 0 ? 1 : 0;
      long align = 0;
      for (uint32_t i = 0; i < n; ++i) {
        const char *name;
        uint32_t mtype;
        uint64_t off;
        v.member(i, &name, &mtype, &off);
        // Member ids are looked up from tf, the container that holds the aggregate. For a union
        // the largest member decides: char and long under LP64 give 8.
        long a = alignment(tf, mtype, depth + 1);
        if (a < 0) return -1;
        if (a > align) align = a;
      }
      return align;
    }
    case CTF_K_ENUM:
      return model_of(fp).intsz;
    default:
      // Remaining kinds, such as integers and floats, use their own size as their alignment.
      return size_result(fp, v.size);
  }
}

}  // namespace

long ctf_type_byte_size(ctf_file *fp, ctf_type_id type) { return byte_size(fp, type, 0); }
long ctf_type_alignment(ctf_file *fp, ctf_type_id type) { return alignment(fp, type, 0); }

// Accepts integers, floats and slices as they stand. Typedefs and qualifiers are not followed, so
// callers resolve the type first.
int ctf_type_encoding(ctf_file *fp, ctf_type_id type, ctf_encoding_info *out) {
  ctf_file *ofp = fp;
  ctf_tview v;
  if (!ctf_lookup(&fp, type, &v)) return -1;
  if (v.kind == CTF_K_INTEGER || v.kind == CTF_K_FLOAT) {
    *out = v.encoding();
    return 0;
  }
  if (v.kind == CTF_K_SLICE) {
    uint32_t sliced;
    uint16_t o, b;
    v.slice(&sliced, &o, &b);
    ctf_file *sf = fp;
    ctf_tview s;
    if (!ctf_lookup(&sf, sliced, &s)) {
      ofp->errcode = fp->errcode;
      return -1;
    }
    ctf_encoding_info e;
    if (s.kind == CTF_K_INTEGER || s.kind == CTF_K_FLOAT)
      e = s.encoding();
    else if (s.kind != CTF_K_ENUM)
      return ctf_record_error(ofp, ECTF_NOTINTFP);
    // The slice's own offset and width replace those of the type beneath. An int sliced at offset
    // 4 with 3 bits keeps the int's format but reports offset 4 and 3 bits.
    e.offset = o;
    e.bits = b;
    *out = e;
    return 0;
  }
  return ctf_record_error(ofp, ECTF_NOTINTFP);
}

// Does not resolve: a typedef of an array fails with ECTF_NOTARRAY, and out is left untouched on
// failure.
int ctf_array_info(ctf_file *fp, ctf_type_id type, ctf_array_info_rec *out) {
  ctf_file *ofp = fp;
  ctf_tview v;
  if (!ctf_lookup(&fp, type, &v)) return -1;
  if (v.kind != CTF_K_ARRAY) return ctf_record_error(ofp, ECTF_NOTARRAY);
  uint32_t contents, index, count;
  v.array(&contents, &index, &count);
  *out = {contents, index, count};
  return 0;
}

// Resolves the type first, so a typedef of a struct works. A null name matches nothing and ends in
// ECTF_NOMEMBNAM. Errors go to ofp because fp may have moved to the parent.
int ctf_member_lookup(ctf_file *fp, ctf_type_id type, const char *name, ctf_member_info_rec *out) {
  ctf_file *ofp = fp;
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return -1;
  if (v.kind != CTF_K_STRUCT && v.kind != CTF_K_UNION) return ctf_record_error(ofp, ECTF_NOTSOU);
  for (uint32_t i = 0; i < v.member_count(); ++i) {
    const char *mname;
    uint32_t mtype;
    uint64_t off;
    v.member(i, &mname, &mtype, &off);
    if (name && std::strcmp(mname, name) == 0) {
      *out = {mtype, off};
      return 0;
    }
  }
  return ctf_record_error(ofp, ECTF_NOMEMBNAM);
}

const char *ctf_enumerator_name(ctf_file *fp, ctf_type_id type, int value) {
  ctf_file *ofp = fp;
  ctf_type_id t = ctf_type_resolved_unsliced(fp, type);
  if (t == CTF_BAD_ID) return nullptr;
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return nullptr;
  if (v.kind != CTF_K_ENUM) {
    ctf_record_error(ofp, ECTF_NOTENUM);
    return nullptr;
  }
  for (uint32_t i = 0; i < v.member_count(); ++i) {
    const char *n;
    int val;
    v.enumerator(i, &n, &val);
    // When several enumerators share a value, the first one recorded wins.
    if (val == value) return n;
  }
  ctf_record_error(ofp, ECTF_NOENUMNAM);
  return nullptr;
}

int ctf_enumerator_value(ctf_file *fp, ctf_type_id type, const char *name, int *value) {
  ctf_file *ofp = fp;
  ctf_type_id t = ctf_type_resolved_unsliced(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return -1;
  if (v.kind != CTF_K_ENUM) return ctf_record_error(ofp, ECTF_NOTENUM);
  for (uint32_t i = 0; i < v.member_count(); ++i) {
    const char *n;
    int val;
    v.enumerator(i, &n, &val);
    if (name && std::strcmp(n, name) == 0) {
      // value may be null when the caller only wants to know whether the name exists.
      if (value) *value = val;
      return 0;
    }
  }
  return ctf_record_error(ofp, ECTF_NOENUMNAM);
}

// Resolves the type, then splits the recorded argument list into real arguments and the variadic
// mark.
int ctf_function_type_info(ctf_file *fp, ctf_type_id type, ctf_function_info *out) {
  ctf_file *ofp = fp;
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return -1;
  if (v.kind != CTF_K_FUNCTION) return ctf_record_error(ofp, ECTF_NOTFUNC);
  out->return_type = v.ref;
  out->argc = v.vlen;
  out->flags = 0;
  // A last argument of type 0 stands for the ellipsis and is not counted. int f(char *, ...) is
  // recorded with vlen 2 and reported as argc 1 plus CTF_FUNCTION_VARIADIC.
  if (v.vlen > 0 && v.arg(v.vlen - 1) == 0) {
    out->flags |= CTF_FUNCTION_VARIADIC;
    out->argc = v.vlen - 1;
  }
  return 0;
}

int ctf_function_type_args(ctf_file *fp, ctf_type_id type, uint32_t argc, ctf_type_id *argv) {
  ctf_function_info f;
  if (ctf_function_type_info(fp, type, &f) < 0) return -1;
  ctf_type_id t = ctf_type_resolved(fp, type);
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return -1;
  // Copies the smaller of the two counts, so the variadic mark is never handed out and any further
  // slots of argv keep their old contents.
  for (uint32_t i = 0; i < argc && i < f.argc; ++i) argv[i] = v.arg(i);
  return 0;
}

// A total order over container and id, where 0 means the very same type. Containers are ordered by
// address, so the result holds only within one run.
int ctf_type_order(ctf_file *afp, ctf_type_id atype, ctf_file *bfp, ctf_type_id btype) {
  if (afp == bfp) return atype < btype ? -1 : atype > btype ? 1 : 0;
  // Moves a child's view of a parent type to the parent itself, so that the same parent type seen
  // through two different children compares equal.
  if ((afp->flags & LCTF_CHILD) && afp->parent && ctf_id_is_parent(afp, uint64_t(atype)))
    afp = afp->parent;
  if ((bfp->flags & LCTF_CHILD) && bfp->parent && ctf_id_is_parent(bfp, uint64_t(btype)))
    bfp = bfp->parent;
  if (afp < bfp) return -1;
  if (afp > bfp) return 1;
  return atype < btype ? -1 : atype > btype ? 1 : 0;
}

namespace {

// Decides in stages: identical types match at once, then both sides are resolved and compared by
// kind. Running out of depth or failing a lookup counts as incompatible.
int compatible(ctf_file *afp, ctf_type_id atype, ctf_file *bfp, ctf_type_id btype, int depth) {
  if (ctf_type_order(afp, atype, bfp, btype) == 0) return 1;
  if (depth > CTF_MAX_DEPTH) return 0;
  ctf_type_id ar = ctf_type_resolved(afp, atype), br = ctf_type_resolved(bfp, btype);
  if (ar == CTF_BAD_ID || br == CTF_BAD_ID) return 0;
  // This kind looks through slices, so a sliced int reaches the integer case, where
  // ctf_type_encoding still compares its offset and width.
  int ak = ctf_type_kind_of(afp, ar), bk = ctf_type_kind_of(bfp, br);
  if (ak < 0 || bk < 0) return 0;
  // Enums and integers are compatible in either direction, without regard to width or encoding.
  if ((ak == CTF_K_ENUM && bk == CTF_K_INTEGER) || (ak == CTF_K_INTEGER && bk == CTF_K_ENUM))
    return 1;
  if (ak != bk) return 0;
  ctf_file *af = afp, *bf = bfp;
  ctf_tview av, bv;
  if (!ctf_lookup(&af, ar, &av) || !ctf_lookup(&bf, br, &bv)) return 0;
  switch (ak) {
    case CTF_K_INTEGER:
    case CTF_K_FLOAT: {
      ctf_encoding_info ae, be;
      if (ctf_type_encoding(afp, ar, &ae) < 0 || ctf_type_encoding(bfp, br, &be) < 0) return 0;
      return ae.format == be.format && ae.offset == be.offset && ae.bits == be.bits;
    }
    case CTF_K_POINTER:
      return compatible(afp, av.ref, bfp, bv.ref, depth + 1);
    case CTF_K_ARRAY: {
      ctf_array_info_rec aa, ba;
      if (ctf_array_info(afp, ar, &aa) < 0 || ctf_array_info(bfp, br, &ba) < 0) return 0;
      return aa.count == ba.count && compatible(afp, aa.contents, bfp, ba.contents, depth + 1) &&
             compatible(afp, aa.index, bfp, ba.index, depth + 1);
    }
    // Only name and total size are compared, never the members. That also stops the recursion for
    // structs that point to themselves, such as list nodes.
    case CTF_K_STRUCT:
    case CTF_K_UNION: {
      const char *an = av.name_str(), *bn = bv.name_str();
      return an && bn && std::strcmp(an, bn) == 0 &&
             ctf_type_byte_size(afp, ar) == ctf_type_byte_size(bfp, br);
    }
    case CTF_K_ENUM:
    case CTF_K_FORWARD: {
      const char *an = av.name_str(), *bn = bv.name_str();
      return an && bn && std::strcmp(an, bn) == 0;
    }
    // Other kinds, functions among them, match only when the identity test at the top already
    // succeeded.
    default:
      return 0;
  }
}

}  // namespace

int ctf_type_compatible(ctf_file *afp, ctf_type_id atype, ctf_file *bfp, ctf_type_id btype) {
  return compatible(afp, atype, bfp, btype, 0);
}

// The recorded name alone, without struct, pointer or array syntax. The caller frees it.
char *ctf_type_plain_name(ctf_file *fp, ctf_type_id type) {
  ctf_tview v;
  if (!ctf_lookup(&fp, type, &v)) return nullptr;
  const char *n = v.name_str();
  return n ? strdup(n) : nullptr;
}

// ---------------------------------------------------------------------------
// The C declaration printer
// ---------------------------------------------------------------------------

namespace {

// Levels in the order they are printed: base type, pointers, arrays, functions. The values index
// the declarator's lists and are also compared with order to find out where parentheses are
// needed.
enum { PREC_BASE, PREC_POINTER, PREC_ARRAY, PREC_FUNCTION, PREC_MAX };

// One piece of a declaration. count has a meaning only for arrays, and fp is the container the id
// is to be looked up from.
struct decl_node {
  ctf_type_id type;
  uint32_t kind;
  uint32_t count;
  ctf_file *fp;
};

// Collects the pieces of a type into one list per level, then builds the text. order holds the
// rank at which a level was first used, or -1 if unused; qualp is the level a qualifier would
// attach to. err stops further pushes, enomem further printing.
struct ctf_declarator {
  std::vector<decl_node> lists[PREC_MAX];
  int order[PREC_MAX] = {-1, -1, -1, -1};
  int qualp = PREC_BASE;
  int ordp = 0;
  char *text = nullptr;
  int err = 0;
  bool enomem = false;

  ~ctf_declarator() { std::free(text); }

  // Pushes the referenced type before the type itself, so the base type arrives first and the
  // outermost part last. That arrival order is what order records.
  void push(ctf_file *fp, ctf_type_id type, int depth) {
    if (err) return;
    if (depth > CTF_MAX_DEPTH) {
      err = ECTF_CORRUPT;
      return;
    }
    ctf_file *tf = fp;
    ctf_tview v;
    if (!ctf_lookup(&tf, type, &v)) {
      err = fp->errcode;
      return;
    }
    int prec;
    bool is_qual = false;
    uint32_t count = 1;
    switch (v.kind) {
      case CTF_K_ARRAY: {
        uint32_t contents, index, n;
        v.array(&contents, &index, &n);
        push(fp, contents, depth + 1);
        count = n;
        prec = PREC_ARRAY;
        break;
      }
      case CTF_K_TYPEDEF: {
        const char *n = v.name_str();
        // An unnamed typedef has nothing to print, so the type behind it takes its place.
        if (!n || *n == '\0') {
          push(fp, v.ref, depth + 1);
          return;
        }
        prec = PREC_BASE;
        break;
      }
      case CTF_K_FUNCTION:
        push(fp, v.ref, depth + 1);
        prec = PREC_FUNCTION;
        break;
      case CTF_K_POINTER:
        push(fp, v.ref, depth + 1);
        prec = PREC_POINTER;
        break;
      case CTF_K_SLICE: {
        uint32_t sliced;
        uint16_t o, b;
        v.slice(&sliced, &o, &b);
        push(fp, sliced, depth + 1);
        prec = PREC_BASE;
        break;
      }
      case CTF_K_VOLATILE:
      case CTF_K_CONST:
      case CTF_K_RESTRICT:
        push(fp, v.ref, depth + 1);
        // A qualifier belongs to what was pushed just before it: after a pointer it joins the
        // pointer level, as in int *const, otherwise the base level, as in const int.
        prec = qualp;
        is_qual = true;
        break;
      default:
        prec = PREC_BASE;
        break;
    }
    if (err) return;
    decl_node node{type, v.kind, count, fp};
    if (lists[prec].empty()) order[prec] = ordp++;
    // Arrays and functions do not raise qualp, so it never goes beyond the pointer level.
    if (prec > qualp && prec < PREC_ARRAY) qualp = prec;
    // Arrays come in from the inside out but are written from the outside in: for int [2][3] the
    // [3] arrives first and the [2] must go before it. Base qualifiers go in front too, giving
    // const int.
    if (v.kind == CTF_K_ARRAY || (is_qual && prec == PREC_BASE))
      lists[prec].insert(lists[prec].begin(), node);
    else
      lists[prec].push_back(node);
  }

  // Appends formatted text. After one failure the partial text is dropped and later calls do
  // nothing, so the caller checks enomem once at the end.
  void print(const char *format, ...) __attribute__((format(printf, 2, 3))) {
    if (enomem) return;
    va_list ap;
    va_start(ap, format);
    char *piece = nullptr;
    int n = vasprintf(&piece, format, ap);
    va_end(ap);
    char *grown = n >= 0 ? ctf_text_append(text, piece) : nullptr;
    // vasprintf leaves piece undefined when it fails, so it is freed only after success.
    std::free(n >= 0 ? piece : nullptr);
    if (!grown) {
      std::free(text);
      text = nullptr;
      enomem = true;
      return;
    }
    text = grown;
  }
};

const char *node_name(const decl_node &n) {
  ctf_file *tf = n.fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, n.type, &v)) return "(?)";
  const char *s = v.name_str();
  return s ? s : "(?)";
}

}  // namespace

// Collects the type with push and prints level by level. The caller frees the result; null means
// failure, and a type without any text gives an empty string.
char *ctf_type_aname(ctf_file *fp, ctf_type_id type) {
  if (!fp && type == CTF_BAD_ID) return nullptr;
  if (!fp) return nullptr;
  ctf_declarator cd;
  cd.push(fp, type, 0);
  if (cd.err) {
    ctf_record_error(fp, cd.err);
    return nullptr;
  }
  // A level needs parentheses when it was first reached later than its rank. A pointer to an array
  // has the array at order 1 and the pointer at 2, above PREC_POINTER, giving int (*)[10]. An
  // array of pointers has the pointer at 1 and the array at 2, so int *[10] needs none.
  bool ptr = cd.order[PREC_POINTER] > PREC_POINTER;
  bool arr = cd.order[PREC_ARRAY] > PREC_ARRAY;
  // When both apply, the group opens at the pointers and closes after the arrays, as in int
  // (*[5])().
  int rp = arr ? PREC_ARRAY : ptr ? PREC_POINTER : -1;
  int lp = ptr ? PREC_POINTER : arr ? PREC_ARRAY : -1;
  // Starting as a pointer suppresses a space before the first piece; pointers and arrays are
  // followed directly by what comes next.
  uint32_t prev = CTF_K_POINTER;
  for (int prec = PREC_BASE; prec < PREC_MAX; ++prec) {
    for (const decl_node &n : cd.lists[prec]) {
      if (prev != CTF_K_POINTER && prev != CTF_K_ARRAY) cd.print(" ");
      if (lp == prec) {
        cd.print("(");
        lp = -1;
      }
      switch (n.kind) {
        case CTF_K_INTEGER:
        case CTF_K_FLOAT:
        case CTF_K_TYPEDEF:
          cd.print("%s", node_name(n));
          break;
        case CTF_K_POINTER:
          cd.print("*");
          break;
        case CTF_K_ARRAY:
          cd.print("[%u]", n.count);
          break;
        case CTF_K_FUNCTION:
          cd.print("()");
          break;
        case CTF_K_STRUCT:
        case CTF_K_FORWARD:
          cd.print("struct %s", node_name(n));
          break;
        case CTF_K_UNION:
          cd.print("union %s", node_name(n));
          break;
        case CTF_K_ENUM:
          cd.print("enum %s", node_name(n));
          break;
        case CTF_K_VOLATILE:
          cd.print("volatile");
          break;
        case CTF_K_CONST:
          cd.print("const");
          break;
        case CTF_K_RESTRICT:
          cd.print("restrict");
          break;
        default:
          break;
      }
      prev = n.kind;
    }
    if (rp == prec) cd.print(")");
  }
  if (cd.enomem) ctf_record_error(fp, ENOMEM);
  char *result = cd.text;
  // Ownership passes to the caller, so the destructor must not free the text.
  cd.text = nullptr;
  if (!result && !cd.enomem) result = strdup("");
  return result;
}

// Returns the full length of the name, as snprintf does, even if the buffer holds less. "int" into
// 3 bytes stores "in", returns 3 and records ECTF_NAMELEN.
long ctf_type_name_into(ctf_file *fp, ctf_type_id type, char *buf, size_t size) {
  char *s = ctf_type_aname(fp, type);
  if (!s) return -1;
  size_t len = std::strlen(s);
  // With size 0 nothing is written, so buf may be null; size - 1 would otherwise wrap around.
  if (size > 0) {
    size_t n = len < size - 1 ? len : size - 1;
    std::memcpy(buf, s, n);
    buf[n] = '\0';
  }
  std::free(s);
  if (len >= size) ctf_record_error(fp, ECTF_NAMELEN);
  return long(len);
}

// Returns buf only if the whole name fitted. On truncation the result is null although buf holds
// the shortened text.
char *ctf_type_name_buffer(ctf_file *fp, ctf_type_id type, char *buf, size_t size) {
  long n = ctf_type_name_into(fp, type, buf, size);
  return n >= 0 && size_t(n) < size ? buf : nullptr;
}

// Merging and linking: copying a type with everything it references into a
// writable container (reusing equal types, refusing conflicting ones), and
// the linker that merges the CTF of many inputs into one shared container,
// moving conflicting types into per-compilation-unit children, and writes
// the result as one container or an archive.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "libctf/ctf_impl.h"

// Created on first need by link_state and torn down by ctf_free_link_state, which releases the
// input handles and closes the outputs. An entry of cu_mapping turns an input or unit name into a
// key of outputs; both are ordered maps, so the outputs are written in key order.
struct ctf_link_state {
  std::vector<std::pair<std::string, ctf_archive_handle *>> inputs;
  std::map<std::string, ctf_file *> outputs;
  std::map<std::string, std::string> cu_mapping;
  ctf_link_member_renamer_fn renamer = nullptr;
  void *renamer_arg = nullptr;
  int share_mode = 0;
};

namespace {

// The hashes store pointers, so small integers travel in the pointer value itself and must not be
// dereferenced or freed.
void *int_key(uint64_t v) { return reinterpret_cast<void *>(uintptr_t(v)); }

// A type id recorded against the container that holds it.
void normalise(ctf_file **fp, ctf_type_id *type) {
  // With parmax 0x7fffffff, id 5 seen through a child belongs to the parent, while 0x80000005
  // stays with the child. Without this step one parent type would get different keys depending on
  // which child it was reached through.
  if (((*fp)->flags & LCTF_CHILD) && (*fp)->parent && ctf_id_is_parent(*fp, uint64_t(*type)))
    *fp = (*fp)->parent;
}

ctf_link_state *link_state(ctf_file *fp) {
  // The nothrow form turns a failed allocation into a null return, which callers have to check.
  if (!fp->link) fp->link = new (std::nothrow) ctf_link_state;
  return fp->link;
}

// Forgets every mapping from a source container that is about to close, so
// that no key outlives the container it names.
void forget_source(ctf_file *dst, ctf_file *src) {
  // Keys name their source by address, and a container opened later may get the same address, so a
  // stale entry could answer for an unrelated type.
  auto pred = [](void *key, void *, void *arg) {
    return int(static_cast<ctf_link_type_key *>(key)->fp == arg);
  };
  ctf_anyhash_each_remove(dst->link_type_mapping, pred, src);
  if (dst->link)
    for (auto &[name, out] : dst->link->outputs)
      ctf_anyhash_each_remove(out->link_type_mapping, pred, src);
}

}  // namespace

// Records that src_type now exists in the destination as dst_type. Both ends are normalised first,
// so a destination id that belongs to the parent is entered in the parent's table. Running out of
// memory is not reported: the mapping is just not recorded.
void ctf_note_type_mapping(ctf_file *src, ctf_type_id src_type, ctf_file *dst,
                           ctf_type_id dst_type) {
  normalise(&src, &src_type);
  normalise(&dst, &dst_type);
  // The table is made on first use. It frees its keys with std::free, so they must come from
  // malloc; the values are plain integers and need no release.
  if (!dst->link_type_mapping) {
    dst->link_type_mapping =
        ctf_anyhash_create(ctf_hash_type_key, ctf_hash_eq_type_key, std::free, nullptr);
    if (!dst->link_type_mapping) return;
  }
  auto *key = static_cast<ctf_link_type_key *>(std::malloc(sizeof(ctf_link_type_key)));
  if (!key) return;
  key->fp = src;
  // Key and value both hold indexes, with the child bit masked off: with parmax 0x7fffffff,
  // 0x80000003 is stored as 3.
  key->type = ctf_type_to_index(src, uint64_t(src_type));
  // A successful insertion hands the key to the table; after a failed one it still belongs here
  // and is freed.
  if (ctf_anyhash_insert(dst->link_type_mapping, key,
                         int_key(ctf_type_to_index(dst, uint64_t(dst_type)))) != 0)
    std::free(key);
}

// Finds what ctf_note_type_mapping recorded, trying *dst and then its parent. On success *dst
// becomes the container that holds the copy; otherwise the result is 0 and *dst is left alone.
ctf_type_id ctf_type_mapped(ctf_file *src, ctf_type_id src_type, ctf_file **dst) {
  normalise(&src, &src_type);
  ctf_link_type_key key{src, ctf_type_to_index(src, uint64_t(src_type))};
  ctf_file *target = *dst;
  for (int i = 0; i < 2 && target; ++i, target = target->parent) {
    auto v = reinterpret_cast<uintptr_t>(ctf_anyhash_find(target->link_type_mapping, &key));
    // An absent key and index 0 both read as null, so 0 can stand for no mapping.
    if (v) {
      *dst = target;
      // Puts the child bit back: a stored 3 becomes 0x80000003 for a child with parmax 0x7fffffff,
      // and stays 3 for a parent.
      return ctf_index_to_type(target, uint32_t(v));
    }
  }
  return 0;
}

namespace {

// Errors of a copy are recorded on the destination, even those that arise in the source, because
// that is where the callers look for them.
ctf_type_id copy_fail(ctf_file *dst, int code) { return ctf_record_error(dst, code); }

// C keeps struct, union and enum tags apart from ordinary names, so a struct foo and a typedef foo
// do not clash.
ctf_namehash *dst_hash(ctf_file *dst, uint32_t kind) {
  switch (kind) {
    case CTF_K_STRUCT:
      return dst->structs;
    case CTF_K_UNION:
      return dst->unions;
    case CTF_K_ENUM:
      return dst->enums;
    default:
      return dst->names;
  }
}

bool is_sue(int kind) { return kind == CTF_K_STRUCT || kind == CTF_K_UNION || kind == CTF_K_ENUM; }

// Declared ahead because copy_ref and copy_internal call each other. The tracker is the container
// whose add_processing set collects the source ids visited by the running copy.
ctf_type_id copy_internal(ctf_file *dst, ctf_file *src, ctf_type_id src_type, ctf_file *tracker,
                          int depth);

// The destination id of a referenced source type: mapped, or copied now.
ctf_type_id copy_ref(ctf_file *dst, ctf_file *src, ctf_type_id ref, ctf_file *tracker, int depth) {
  // Id 0 refers to no type and is passed through as it is; copy_function relies on this to
  // recognise a trailing variadic marker.
  if (ref == 0) return 0;
  ctf_file *where = dst;
  // The mapping may be found in the destination's parent. Its id can be used from the child
  // unchanged, so the container that held it is not needed here.
  ctf_type_id m = ctf_type_mapped(src, ref, &where);
  if (m) return m;
  return copy_internal(dst, src, ref, tracker, depth + 1);
}

// Looks each source member up by name in the candidate and compares the offsets. The first
// difference ends the search, after a debug message that tells which member caused it.
bool sou_members_match(ctf_file *dst, ctf_type_id cand, ctf_file *src, const ctf_tview &sv,
                       const char *name) {
  bool ok = true;
  for (uint32_t i = 0; i < sv.member_count(); ++i) {
    const char *mname;
    uint32_t mtype;
    uint64_t off;
    sv.member(i, &mname, &mtype, &off);
    ctf_member_info_rec m;
    if (ctf_member_lookup(dst, cand, mname, &m) < 0) {
      ctf_debug_printf("Conflict due to member %s iteration error: %s.\n", mname,
                       ctf_error_text(ctf_last_error(dst)));
      ok = false;
      break;
    }
    if (m.offset != off) {
      ctf_debug_printf("Conflict due to member %s offset change: %lx versus %lx\n", mname,
                       static_cast<unsigned long>(m.offset), static_cast<unsigned long>(off));
      ok = false;
      break;
    }
  }
  (void)src;
  if (!ok)
    ctf_debug_printf("Conflict for type %s against ID %lx: members differ, see above\n", name,
                     static_cast<unsigned long>(cand));
  return ok;
}

// Compares in both directions, since one pass only shows that one set contains the other. With
// source {A=0, B=1} and candidate {A=0, B=1, C=2} the first pass succeeds and the second fails at
// C.
bool enum_members_match(ctf_file *dst, ctf_type_id cand, ctf_file *src, ctf_type_id stype,
                        const char *name) {
  struct ctx {
    ctf_file *other;
    ctf_type_id type;
    bool ok;
  };
  // The same callback serves both passes: it looks the enumerator up in the other container and
  // returns 1 to stop at the first difference.
  auto check = [](const char *ename, int value, void *arg) {
    auto *c = static_cast<ctx *>(arg);
    int v;
    if (ctf_enumerator_value(c->other, c->type, ename, &v) < 0) {
      ctf_debug_printf("Conflict due to member %s iteration error: %s.\n", ename,
                       ctf_error_text(ctf_last_error(c->other)));
      c->ok = false;
      return 1;
    }
    if (v != value) {
      ctf_debug_printf("Conflict due to value change: %i versus %i\n", value, v);
      c->ok = false;
      return 1;
    }
    return 0;
  };
  ctx a{dst, cand, true};
  ctf_enum_iter(src, stype, check, &a);
  ctx b{src, stype, true};
  // Skipped when the first pass has already found a difference.
  if (a.ok) ctf_enum_iter(dst, cand, check, &b);
  if (!a.ok || !b.ok) {
    ctf_debug_printf("Conflict for enum %s against ID %lx: members differ, see above\n", name,
                     static_cast<unsigned long>(cand));
    return false;
  }
  return true;
}

// One type being copied: the source as the queries see it, and the
// destination namesake it may be merged with.
struct copy_job {
  copy_job(ctf_file *d, ctf_file *s, ctf_type_id type, ctf_file *t, int level)
      : dst(d), src(s), src_type(type), tracker(t), depth(level) {}
  ctf_file *dst, *src;
  ctf_type_id src_type;
  ctf_file *tracker;
  int depth;
  ctf_tview sv;
  const char *name = "";
  uint32_t kind = 0, root = 0;
  // 0 means there is no namesake to merge with. When it is set, cand_kind holds its kind, which
  // may be a forward while kind is a struct, union or enum.
  ctf_type_id cand = 0;
  int cand_kind = -1;
  // Filled by match_encoding for integers, floats and slices; meaningless for the other kinds.
  ctf_encoding_info enc;

  // Translates a source id into a destination id, copying the type if needed; CTF_BAD_ID means the
  // copy failed and the error is on dst.
  ctf_type_id ref(ctf_type_id type) const { return copy_ref(dst, src, type, tracker, depth); }
};

// An earlier copy of this very type that still fits it, or 0.
ctf_type_id earlier_copy(const copy_job &j) {
  ctf_file *where = j.dst;
  ctf_type_id mapped = ctf_type_mapped(j.src, j.src_type, &where);
  if (!mapped) return 0;
  if (ctf_anyhash_has(j.tracker->add_processing, int_key(uint64_t(j.src_type)))) return mapped;
  ctf_file *mf = where;
  ctf_tview mv;
  // An old mapping counts only while the destination type has the same kind and, for structs,
  // unions and enums, as many members. A mapped struct with 3 members does not stand for a source
  // with 4, and the copy then goes on as if there were no mapping.
  if (ctf_lookup(&mf, mapped, &mv) && mv.kind == j.kind &&
      (!is_sue(int(j.kind)) || mv.member_count() == j.sv.member_count()))
    return mapped;
  return 0;
}

// Sets the candidate from a root-visible namesake in the destination.
// Returns 0 to go on, otherwise the copy's outcome: the existing type a
// forward maps to, or a failure when the kinds clash.
ctf_type_id find_namesake(copy_job &j) {
  // Hidden and nameless types are not merged by name.
  if (!j.root || !*j.name) return 0;
  // The reference of a forward holds the kind it stands for, so a forward to a struct is searched
  // among the structs.
  uint32_t hash_kind = j.kind == CTF_K_FORWARD ? j.sv.ref : j.kind;
  ctf_type_id existing = ctf_namehash_find_type(dst_hash(j.dst, hash_kind), j.dst, j.name);
  if (!existing) return 0;
  int ek = ctf_type_kind_of_unsliced(j.dst, existing);
  // A forward in the destination does not conflict with a full definition: it becomes the
  // candidate, and the copy then supplies the definition.
  if (ek == int(j.kind) || (ek == CTF_K_FORWARD && is_sue(int(j.kind)))) {
    j.cand = existing;
    j.cand_kind = ek;
    return 0;
  }
  // The reverse case: the destination already has the full type, so the source's forward maps
  // straight to it and nothing is added.
  if (j.kind == CTF_K_FORWARD && is_sue(ek)) {
    ctf_note_type_mapping(j.src, j.src_type, j.dst, existing);
    return existing;
  }
  ctf_debug_printf("Conflict for type %s: kinds differ, new: %i; old (ID %lx): %i\n", j.name,
                   int(j.kind), static_cast<unsigned long>(existing), ek);
  // Reached, for example, when the source has a typedef and the destination an integer of the same
  // name, as both live in the names table.
  return copy_fail(j.dst, ECTF_CONFLICT);
}

// Integers, floats and slices: fetches the source encoding and compares it
// with an integer or float candidate.  Returns 0 to go on (dropping a hidden
// candidate that differs), otherwise the candidate or a conflict.
ctf_type_id match_encoding(copy_job &j) {
  // The error is carried over from the source, since callers ask the destination for it.
  if (ctf_type_encoding(j.src, j.src_type, &j.enc) < 0)
    return copy_fail(j.dst, ctf_last_error(j.src));
  // A slice needs only its encoding fetched here, for copy_slice; it is not merged with a
  // candidate.
  if (!j.cand || j.kind == CTF_K_SLICE) return 0;
  ctf_encoding_info ce;
  if (ctf_type_encoding(j.dst, j.cand, &ce) != 0) return 0;
  bool same = ce.format == j.enc.format && ce.bits == j.enc.bits;
  ctf_file *cf = j.dst;
  ctf_tview cv;
  bool cand_root = ctf_lookup(&cf, j.cand, &cv) && cv.root;
  // Two visible types cannot share a name with different encodings: a 32-bit int in the
  // destination and a 64-bit int in the source end here as a conflict.
  if (!same && cand_root) return copy_fail(j.dst, ECTF_CONFLICT);
  if (same) {
    ctf_note_type_mapping(j.src, j.src_type, j.dst, j.cand);
    return j.cand;
  }
  // A hidden candidate does not occupy the visible name, so it is dropped and the source type is
  // defined beside it.
  j.cand = 0;
  return 0;
}

ctf_type_id copy_qualifier_or_pointer(const copy_job &j) {
  // The referenced type goes first because the new record must hold its destination id.
  ctf_type_id ref = j.ref(j.sv.ref);
  if (ref == CTF_BAD_ID) return CTF_BAD_ID;
  switch (j.kind) {
    case CTF_K_POINTER:
      return ctf_define_pointer(j.dst, j.root, ref);
    case CTF_K_VOLATILE:
      return ctf_define_volatile(j.dst, j.root, ref);
    case CTF_K_CONST:
      return ctf_define_const(j.dst, j.root, ref);
    // copy_by_kind sends only four kinds here, so what remains is restrict.
    default:
      return ctf_define_restrict(j.dst, j.root, ref);
  }
}

ctf_type_id copy_array(const copy_job &j) {
  uint32_t contents, index, count;
  j.sv.array(&contents, &index, &count);
  ctf_array_info_rec a;
  a.contents = j.ref(contents);
  a.index = j.ref(index);
  a.count = count;
  if (a.contents == CTF_BAD_ID || a.index == CTF_BAD_ID) return CTF_BAD_ID;
  if (!j.cand) return ctf_define_array(j.dst, j.root, &a);
  ctf_array_info_rec ca;
  // Both sides hold destination ids by now, so comparing numbers compares types. An array of 10
  // against one of 12 with equal contents and index types is a conflict.
  if (ctf_array_info(j.dst, j.cand, &ca) == 0 &&
      (ca.contents != a.contents || ca.index != a.index || ca.count != a.count)) {
    ctf_debug_printf(
        "Conflict for type %s against ID %lx: array info differs, old %lx/%lx/%x; new: "
        "%lx/%lx/%x\n",
        j.name, static_cast<unsigned long>(j.cand), static_cast<unsigned long>(a.contents),
        static_cast<unsigned long>(a.index), a.count, static_cast<unsigned long>(ca.contents),
        static_cast<unsigned long>(ca.index), ca.count);
    return copy_fail(j.dst, ECTF_CONFLICT);
  }
  return j.cand;
}

ctf_type_id copy_function(const copy_job &j) {
  ctf_function_info fi;
  fi.return_type = j.ref(j.sv.ref);
  if (fi.return_type == CTF_BAD_ID) return CTF_BAD_ID;
  // The arguments come too: a copy without them would lose them.
  std::vector<ctf_type_id> args;
  for (uint32_t i = 0; i < j.sv.vlen; ++i) {
    ctf_type_id a = j.ref(j.sv.arg(i));
    if (a == CTF_BAD_ID) return CTF_BAD_ID;
    args.push_back(a);
  }
  fi.flags = 0;
  // A last argument of type 0 marks a variadic function. For int f(const char *, ...) the list
  // holds the pointer and 0; the 0 is removed, the flag set, and argc becomes 1.
  if (!args.empty() && args.back() == 0) {
    fi.flags = CTF_FUNCTION_VARIADIC;
    args.pop_back();
  }
  fi.argc = uint32_t(args.size());
  return ctf_define_function(j.dst, j.root, &fi, args.data());
}

// A struct or union namesake that is complete must have the source's size
// and every source member at the same offset.
bool sou_matches_namesake(const copy_job &j) {
  long csize = ctf_type_byte_size(j.dst, j.cand);
  // A negative size means the candidate's size could not be found, which counts as a mismatch. The
  // sign is tested first because the cast would turn it into a huge number.
  if (csize < 0 || uint64_t(csize) != j.sv.size) {
    ctf_debug_printf("Conflict for type %s against ID %lx: union size differs, old %li, new %li\n",
                     j.name, static_cast<unsigned long>(j.cand), long(j.sv.size), csize);
    return false;
  }
  return sou_members_match(j.dst, j.cand, j.src, j.sv, j.name);
}

// Defines the struct or union with the source's members as they stand (their
// types still source ids), size and count; the mapping is recorded first so
// that members pointing back at it find it.
ctf_type_id define_sou_like_source(const copy_job &j) {
  ctf_type_id id = j.kind == CTF_K_STRUCT
                       ? ctf_define_struct_sized(j.dst, j.root, j.name, j.sv.size)
                       : ctf_define_union_sized(j.dst, j.root, j.name, j.sv.size);
  if (id == CTF_BAD_ID) return CTF_BAD_ID;
  // Recorded this early because copy_ref ends a cycle by finding the mapping; without it a
  // self-referring struct would recurse.
  ctf_note_type_mapping(j.src, j.src_type, j.dst, id);
  ctf_dtdef *dtd = ctf_dtd_lookup(j.dst, uint32_t(id));
  dtd->members.clear();
  // The name index assumes members are only appended, so it would describe the old list once that
  // has been cleared.
  dtd->member_names.reset();
  for (uint32_t i = 0; i < j.sv.member_count(); ++i) {
    const char *mname;
    uint32_t mtype;
    uint64_t off;
    j.sv.member(i, &mname, &mtype, &off);
    ctf_dmdef m;
    m.name = mname;
    // Anonymous members have an empty name and must not enter the by-name index.
    m.named = *mname != '\0';
    m.type = mtype;
    m.offset = off;
    dtd->members.push_back(std::move(m));
  }
  dtd->size = j.sv.size;
  // Sizes from 0xffffffff up do not fit the 32-bit field: a size of 24 is stored as 24, while
  // 0x100000000 stores the sentinel and leaves the real value to size.
  dtd->size_or_type = j.sv.size >= CTF_LSIZE_SENT ? CTF_LSIZE_SENT : uint32_t(j.sv.size);
  // The members were pushed directly into the vector, so the count in the info word has to be set
  // by hand, together with the size above.
  dtd->info = ctf_type_info(j.kind, j.root, j.sv.member_count());
  j.dst->flags |= LCTF_DIRTY;
  return id;
}

// Works in two phases: the whole layout is put in place with source ids, then each id is replaced
// by its destination id. A complete namesake is only compared and never altered.
ctf_type_id copy_struct_or_union(const copy_job &j) {
  if (j.cand && j.cand_kind != CTF_K_FORWARD)
    return sou_matches_namesake(j) ? j.cand : copy_fail(j.dst, ECTF_CONFLICT);
  ctf_type_id id = define_sou_like_source(j);
  if (id == CTF_BAD_ID) return CTF_BAD_ID;
  size_t n = ctf_dtd_lookup(j.dst, uint32_t(id))->members.size();
  // For struct node { struct node *next; } the struct is already mapped, say to 7. Copying the
  // member's pointer type finds 7, defines a pointer to it, say 8, and 8 replaces the member's
  // source id.
  for (size_t i = 0; i < n; ++i) {
    // The definition may have been looked up again while copying.
    ctf_type_id mt = j.ref(ctf_dtd_lookup(j.dst, uint32_t(id))->members[i].type);
    if (mt == CTF_BAD_ID) {
      // A member whose type the format cannot represent keeps its name and offset and gets type 0.
      // Other errors end the copy.
      if (ctf_last_error(j.dst) != ECTF_NONREPRESENTABLE) return CTF_BAD_ID;
      mt = 0;
    }
    ctf_dtd_lookup(j.dst, uint32_t(id))->members[i].type = uint32_t(mt);
  }
  return id;
}

ctf_type_id copy_enum(const copy_job &j) {
  if (j.cand && j.cand_kind != CTF_K_FORWARD)
    return enum_members_match(j.dst, j.cand, j.src, j.src_type, j.name)
               ? j.cand
               : copy_fail(j.dst, ECTF_CONFLICT);
  // No early mapping is needed as for structs: enumerators refer to no types, so an enum cannot
  // lead back to itself.
  ctf_type_id id = ctf_define_enum(j.dst, j.root, j.name);
  if (id == CTF_BAD_ID) return CTF_BAD_ID;
  struct ctx {
    ctf_file *dst;
    ctf_type_id id;
    bool ok;
  } c{j.dst, id, true};
  ctf_enum_iter(
      j.src, j.src_type,
      [](const char *ename, int value, void *arg) {
        auto *cc = static_cast<ctx *>(arg);
        // The failing call has left its error on the destination, so the flag only has to stop the
        // iteration and turn the result into CTF_BAD_ID.
        if (ctf_define_enumerator(cc->dst, cc->id, ename, value) < 0) {
          cc->ok = false;
          return 1;
        }
        return 0;
      },
      &c);
  return c.ok ? id : CTF_BAD_ID;
}

ctf_type_id copy_typedef(const copy_job &j) {
  // Copied even when a namesake will be reused, so that a conflict further down the chain still
  // makes the typedef fail.
  ctf_type_id ref = j.ref(j.sv.ref);
  if (ref == CTF_BAD_ID) return CTF_BAD_ID;
  return j.cand ? j.cand : ctf_define_typedef(j.dst, j.root, j.name, ref);
}

ctf_type_id copy_slice(const copy_job &j) {
  uint32_t sliced;
  uint16_t o, b;
  j.sv.slice(&sliced, &o, &b);
  ctf_type_id ref = j.ref(sliced);
  if (ref == CTF_BAD_ID) return CTF_BAD_ID;
  // The encoding fetched from the source by match_encoding describes the slice; ref is the
  // destination's copy of the type being sliced.
  return ctf_define_slice(j.dst, j.root, ref, &j.enc);
}

// Adds the source type to the destination (or merges it with the candidate).
ctf_type_id copy_by_kind(const copy_job &j) {
  switch (j.kind) {
    case CTF_K_INTEGER:
      return ctf_define_integer(j.dst, j.root, j.name, &j.enc);
    case CTF_K_FLOAT:
      return ctf_define_float(j.dst, j.root, j.name, &j.enc);
    case CTF_K_POINTER:
    case CTF_K_VOLATILE:
    case CTF_K_CONST:
    case CTF_K_RESTRICT:
      return copy_qualifier_or_pointer(j);
    case CTF_K_ARRAY:
      return copy_array(j);
    case CTF_K_FORWARD:
      // A candidate here is itself a forward, as find_namesake has already dealt with complete
      // types. The reference passed on is the kind the forward stands for.
      return j.cand ? j.cand : ctf_define_forward(j.dst, j.root, j.name, j.sv.ref);
    case CTF_K_FUNCTION:
      return copy_function(j);
    case CTF_K_STRUCT:
    case CTF_K_UNION:
      return copy_struct_or_union(j);
    case CTF_K_ENUM:
      return copy_enum(j);
    case CTF_K_TYPEDEF:
      return copy_typedef(j);
    case CTF_K_SLICE:
      return copy_slice(j);
    default:
      return copy_fail(j.dst, ECTF_CORRUPT);
  }
}

// Copies one type and, through copy_by_kind, what it refers to. Earlier copies are tried first,
// then a visible namesake, then the encoding; only when none of these settles the outcome does the
// destination change.
ctf_type_id copy_internal(ctf_file *dst, ctf_file *src, ctf_type_id src_type, ctf_file *tracker,
                          int depth) {
  if (!(dst->flags & LCTF_RDWR)) return copy_fail(dst, ECTF_RDONLY);
  // Cycles through a struct or union end at its mapping; a chain without one, such as typedefs
  // that refer to each other, ends here instead of exhausting the stack.
  if (depth > CTF_MAX_DEPTH) return copy_fail(dst, ECTF_CORRUPT);
  copy_job j(dst, src, src_type, tracker, depth);
  // The lookup may move its container pointer to the parent, so it gets a copy and src keeps
  // naming the container the id was given for.
  ctf_file *sf = src;
  if (!ctf_lookup(&sf, src_type, &j.sv)) return copy_fail(dst, ctf_last_error(src));
  // A type whose chain cannot be resolved is refused before anything has been added to the
  // destination.
  if (ctf_type_resolved(src, src_type) == CTF_BAD_ID) return copy_fail(dst, ctf_last_error(src));
  if (const char *n = j.sv.name_str()) j.name = n;
  j.kind = j.sv.kind;
  j.root = j.sv.root;

  if (ctf_type_id earlier = earlier_copy(j)) return earlier;
  if (ctf_type_id outcome = find_namesake(j)) return outcome;
  if (j.kind == CTF_K_INTEGER || j.kind == CTF_K_FLOAT || j.kind == CTF_K_SLICE)
    if (ctf_type_id outcome = match_encoding(j)) return outcome;

  if (!tracker->add_processing) return copy_fail(dst, ENOMEM);
  // The id stays in the set after this type is finished; ctf_copy_type empties the set when the
  // outermost copy returns.
  if (ctf_anyhash_insert(tracker->add_processing, int_key(uint64_t(src_type)), int_key(1)) != 0)
    return copy_fail(dst, ENOMEM);
  ctf_type_id result = copy_by_kind(j);
  if (result == CTF_BAD_ID) return CTF_BAD_ID;
  // For a struct or union just defined this repeats the entry made earlier; for other new types
  // and for namesakes merged in copy_by_kind it is the first one.
  ctf_note_type_mapping(src, src_type, dst, result);
  return result;
}

}  // namespace

// Copies src_type and all it needs into dst, which also serves as the tracker. The mappings
// outlast the call, so later copies from the same source reuse what is there.
ctf_type_id ctf_copy_type(ctf_file *dst, ctf_file *src, ctf_type_id src_type) {
  if (!dst->add_processing) {
    dst->add_processing =
        ctf_anyhash_create(ctf_hash_integer, ctf_hash_eq_integer, nullptr, nullptr);
    if (!dst->add_processing) return ctf_record_error(dst, ENOMEM);
  }
  ctf_type_id id = copy_internal(dst, src, src_type, dst, 0);
  // Runs after failures too, so the next copy starts with an empty set.
  ctf_anyhash_clear(dst->add_processing);
  return id;
}

// ---------------------------------------------------------------------------
// Linking
// ---------------------------------------------------------------------------

void ctf_free_link_state(ctf_file *fp) {
  // Both tables go before the link state is tested, because ctf_copy_type and
  // ctf_note_type_mapping fill them in containers that never link.
  ctf_anyhash_destroy(fp->link_type_mapping);
  ctf_anyhash_destroy(fp->add_processing);
  fp->link_type_mapping = fp->add_processing = nullptr;
  if (!fp->link) return;
  for (auto &[name, h] : fp->link->inputs) ctf_arc_release(h);
  for (auto &[name, out] : fp->link->outputs) {
    // The per-unit outputs point at this container without holding it.
    out->parent = nullptr;
    ctf_file_close(out);
  }
  delete fp->link;
  fp->link = nullptr;
}

// On success the link state takes the handle and releases it in ctf_free_link_state; on an error
// it is not stored and remains the caller's.
int ctf_link_add_input(ctf_file *fp, ctf_archive_handle *input, const char *name) {
  ctf_link_state *ls = link_state(fp);
  if (!ls) return ctf_record_error(fp, ENOMEM);
  // Inputs have to come before the first per-unit output. ctf_link_map_cu creates one as well, so
  // it must be called after the last input has been added.
  if (!ls->outputs.empty()) return ctf_record_error(fp, ECTF_LINKADDEDLATE);
  ls->inputs.emplace_back(name ? name : "", input);
  return 0;
}

namespace {

// Finds or creates the output for one unit; fp->link must exist. A mapping of the input name wins
// over one of the unit name, and without either the input name is the key. With input a.o, unit
// a.c and a mapping from a.c to lib, the key is lib.
ctf_file *per_cu_output(ctf_file *fp, const std::string &input, const std::string &cu) {
  ctf_link_state *ls = fp->link;
  std::string key = input;
  if (auto it = ls->cu_mapping.find(input); it != ls->cu_mapping.end())
    key = it->second;
  else if (auto it2 = ls->cu_mapping.find(cu); it2 != ls->cu_mapping.end())
    key = it2->second;
  if (auto it = ls->outputs.find(key); it != ls->outputs.end()) return it->second;
  int err = 0;
  ctf_file *out = ctf_new_writable(&err);
  if (!out) {
    ctf_debug_printf("Cannot create per-CU CTF archive for CU %s from input file %s: %s\n",
                     cu.c_str(), input.c_str(), ctf_error_text(err));
    ctf_record_error(fp, err);
    return nullptr;
  }
  // From here on the link state owns the new container, and later calls with the same key return
  // it.
  ls->outputs[key] = out;
  out->model = fp->model;
  // A child of the output that does not hold it: the output owns its
  // per-unit outputs and detaches them before closing them.
  out->parent = fp;
  out->flags |= LCTF_CHILD;
  // Units that share an output through a mapping do not rename it: the name comes from the unit
  // that caused its creation.
  ctf_cu_name_assign(out, cu.c_str());
  ctf_parent_name_assign(out, _CTF_SECTION);
  return out;
}

// Carries one archive member through the type and variable callbacks. cu_member is set for members
// other than the shared one, whose types go directly to a per-unit output; failed holds an error
// code that ends the link.
struct member_ctx {
  ctf_file *fp;
  const std::string *input;
  std::string arcname, cuname;
  bool cu_member;
  ctf_file *member;
  int failed;
};

int link_one_type(ctf_type_id type, int, void *arg) {
  auto *c = static_cast<member_ctx *>(arg);
  ctf_file *fp = c->fp;
  if (fp->link->share_mode == 1) {
    ctf_debug_printf("Share-duplicated mode not yet implemented.\n");
    c->failed = ECTF_NOTYET;
    return 1;
  }
  if (!c->cu_member) {
    if (ctf_copy_type(fp, c->member, type) != CTF_BAD_ID) return 0;
    int err = ctf_last_error(fp);
    if (err == ECTF_NONREPRESENTABLE) return 0;
    if (err != ECTF_CONFLICT) {
      ctf_debug_printf(
          "Cannot link type %lx from archive member %s, input file %s into output "
          "link: %s\n",
          static_cast<unsigned long>(type), c->arcname.c_str(), c->input->c_str(),
          ctf_error_text(err));
      return 0;
    }
    // A conflict is an expected outcome that the per-unit output resolves, so it must not linger
    // as an error of the link.
    fp->errcode = 0;
  }
  ctf_file *out = per_cu_output(fp, *c->input, c->cuname);
  if (!out) return 0;
  // This output is a child of fp and mappings are searched in the parent too, so types already
  // shared from this source are referenced and not copied again.
  if (ctf_copy_type(out, c->member, type) == CTF_BAD_ID) {
    int err = ctf_last_error(out);
    if (err == ECTF_NONREPRESENTABLE) return 0;
    ctf_debug_printf(
        "Cannot link type %lx from CTF archive member %s, input file %s into output "
        "per-CU CTF archive member %s: %s: skipped\n",
        static_cast<unsigned long>(type), c->arcname.c_str(), c->input->c_str(), c->arcname.c_str(),
        ctf_error_text(err));
    if (err == ECTF_CONFLICT) fp->errcode = 0;
  }
  return 0;
}

// Puts the variable beside its type: in the shared output when the type went there and the name is
// free, otherwise in the unit's output. If x is an int in a.o and a long in b.o, the first x is
// shared and the second goes to b.o's output.
int link_one_variable(const char *name, ctf_type_id type, void *arg) {
  auto *c = static_cast<member_ctx *>(arg);
  ctf_file *fp = c->fp;
  ctf_file *where = fp;
  ctf_type_id mapped = ctf_type_mapped(c->member, type, &where);
  if (mapped && where == fp) {
    ctf_dvdef *d = ctf_dvd_lookup(fp, name);
    if (!d) {
      ctf_define_variable(fp, name, mapped);
      return 0;
    }
    if (d->type == uint32_t(mapped)) return 0;
    ctf_debug_printf("Inexpressible duplicate variable %s skipped.\n", name);
  }
  ctf_file *out = per_cu_output(fp, *c->input, c->cuname);
  if (!out) return 0;
  // The first search did not cover the unit's output. Starting from there also reaches fp as its
  // parent, so a shared type is still found for a variable whose name is taken in fp.
  if (!mapped || where == fp) {
    ctf_file *w = out;
    mapped = ctf_type_mapped(c->member, type, &w);
    if (!mapped) {
      ctf_debug_printf("Type %lx for variable %s in input file %s not found: skipped.\n",
                       static_cast<unsigned long>(type), name, c->input->c_str());
      return 0;
    }
  }
  if (ctf_dvdef *d = ctf_dvd_lookup(out, name)) {
    if (d->type != uint32_t(mapped))
      ctf_debug_printf("Inexpressible duplicate variable %s skipped.\n", name);
    return 0;
  }
  ctf_define_variable(out, name, mapped);
  return 0;
}

int link_member(ctf_file *fp, const std::string &input, ctf_file *member, const char *mname,
                ctf_file *main) {
  member_ctx c{fp, &input, "", "", false, member, 0};
  if (std::strcmp(mname, _CTF_SECTION) != 0) {
    c.cu_member = true;
    c.arcname = mname;
    // A per-unit member stores references to shared types as parent ids, which can be followed
    // only once the input's main container is attached.
    if (main && !member->parent) ctf_attach_parent(member, main);
  } else {
    c.arcname = std::string(".ctf.") + input;
  }
  // The prefix is cut off when present: .ctf.a.c gives a.c, and a.c stays as it is. Searching from
  // position 0 backwards tests the start of the string alone.
  c.cuname = c.arcname.rfind(".ctf.", 0) == 0 ? c.arcname.substr(5) : c.arcname;
  // Types go before variables, because link_one_variable relies on the mappings the type copies
  // leave behind.
  ctf_type_iter_every(member, link_one_type, &c);
  if (c.failed) return ctf_record_error(fp, c.failed);
  ctf_variable_iter(member, link_one_variable, &c);
  return 0;
}

}  // namespace

// Sends conflicting types of from, which may be an input or a unit name, to the output to. The
// output is created at once, so it exists even if nothing is ever placed in it.
int ctf_link_map_cu(ctf_file *fp, const char *from, const char *to) {
  ctf_link_state *ls = link_state(fp);
  if (!ls) return ctf_record_error(fp, ENOMEM);
  if (!per_cu_output(fp, to, to)) return -1;
  ls->cu_mapping[from] = to;
  return 0;
}

// The callback may return null to keep a name; a string it returns must come from malloc, as
// ctf_link_output frees it.
void ctf_link_set_member_renamer(ctf_file *fp, ctf_link_member_renamer_fn fn, void *arg) {
  ctf_link_state *ls = link_state(fp);
  if (!ls) return;
  ls->renamer = fn;
  ls->renamer_arg = arg;
}

int ctf_link_inputs(ctf_file *fp, int share_mode) {
  if (!fp->link || fp->link->inputs.empty()) return 0;
  fp->link->share_mode = share_mode;
  for (auto &[input, h] : fp->link->inputs) {
    int err = 0;
    ctf_file *main = ctf_arc_open_by_name(h, _CTF_SECTION, &err);
    // An input without a shared member is still linked, since it may have per-unit members. Other
    // failures to open it skip the whole input.
    if (!main && err != ECTF_ARNNAME) {
      ctf_debug_printf(
          "Cannot open main archive member in input file %s in the link: skipping: "
          "%s.\n",
          input.c_str(), ctf_error_text(err));
      continue;
    }
    // The shared member goes first, so that its types are already mapped when the per-unit members
    // refer to them.
    if (main && link_member(fp, input, main, _CTF_SECTION, main) < 0) {
      forget_source(fp, main);
      ctf_file_close(main);
      return -1;
    }
    struct each_ctx {
      ctf_file *fp;
      const std::string *input;
      ctf_file *main;
    } ec{fp, &input, main};
    int rc = ctf_archive_each(
        h,
        [](ctf_file *member, const char *name, void *arg) {
          auto *e = static_cast<each_ctx *>(arg);
          // Already linked above.
          if (std::strcmp(name, _CTF_SECTION) == 0) return 0;
          int r = link_member(e->fp, *e->input, member, name, e->main);
          // Drops the keys that name this member before the next one is visited; those of the main
          // container stay, as later members still need them.
          forget_source(e->fp, member);
          return r < 0 ? e->fp->errcode : 0;
        },
        &ec);
    if (rc != 0) {
      ctf_debug_printf("Cannot traverse archive in input file %s: link cannot continue: %s.\n",
                       input.c_str(), ctf_error_text(rc));
      if (main) {
        forget_source(fp, main);
        ctf_file_close(main);
      }
      return ctf_record_error(fp, rc);
    }
    // Types that were skipped may have left an error behind, which must not make the finished link
    // look failed.
    fp->errcode = 0;
    if (main) {
      forget_source(fp, main);
      ctf_file_close(main);
    }
    for (auto &[name, out] : fp->link->outputs) ctf_anyhash_clear(out->link_type_mapping);
  }
  return fp->errcode ? -1 : 0;
}

// Takes strings from fn, which sets the offset of each, until it returns null. They go to fp and
// to the outputs existing at that moment, so outputs created later do not receive them.
int ctf_link_take_strtab(ctf_file *fp, ctf_link_strtab_fn fn, void *arg) {
  uint32_t offset = 0;
  const char *s;
  while ((s = fn(&offset, arg)) != nullptr) {
    fp->flags |= LCTF_DIRTY;
    if (!ctf_atom_add_external(fp, s, offset)) return -ENOMEM;
    if (fp->link)
      for (auto &[name, out] : fp->link->outputs) {
        out->flags |= LCTF_DIRTY;
        if (!ctf_atom_add_external(out, s, offset)) return -ENOMEM;
      }
  }
  return 0;
}

int ctf_link_reorder_symbols(ctf_file *) { return 0; }

unsigned char *ctf_link_output(ctf_file *fp, size_t *size, size_t threshold) {
  // Without per-unit outputs the result is a plain container and not an archive.
  if (!fp->link || fp->link->outputs.empty()) return ctf_write_to_memory(fp, size, threshold);
  ctf_link_state *ls = fp->link;
  // An err of 0 leaves the error already recorded on fp in place, and the message then reports
  // that one.
  auto fail = [fp](const char *step, int err) -> unsigned char * {
    if (err) ctf_record_error(fp, err);
    ctf_debug_printf("Cannot write archive in link: %s failure: %s\n", step,
                     ctf_error_text(ctf_last_error(fp)));
    return nullptr;
  };
  // Runs parallel to names: both start with the shared container and then follow the order of
  // outputs.
  std::vector<ctf_file *> files{fp};
  std::vector<std::string> names;
  std::string main_name = _CTF_SECTION;
  if (ls->renamer) {
    if (char *n = ls->renamer(fp, _CTF_SECTION, ls->renamer_arg)) {
      main_name = n;
      std::free(n);
    }
  }
  names.push_back(main_name);
  for (auto &[key, out] : ls->outputs) {
    std::string n = key;
    if (ls->renamer) {
      if (char *r = ls->renamer(out, key.c_str(), ls->renamer_arg)) {
        n = r;
        std::free(r);
      }
    }
    // A child finds its parent by name, so when the shared member is renamed the children must
    // carry the new name before they are written.
    if (main_name != _CTF_SECTION) ctf_parent_name_assign(out, main_name.c_str());
    files.push_back(out);
    names.push_back(n);
  }
  std::vector<const char *> cnames;
  // These pointers borrow from names, so they are taken only after it is complete: growing the
  // vector could move the strings.
  for (const std::string &n : names) cnames.push_back(n.c_str());
  // The archive writer needs a descriptor, so the bytes pass through a temporary file, which
  // disappears when closed; hence the fclose on each way out.
  std::FILE *tmp = std::tmpfile();
  if (!tmp) return fail("tempfile creation", errno);
  int fd = fileno(tmp);
  int err = ctf_arc_write_to_descriptor(fd, files.data(), files.size(), cnames.data(), threshold);
  if (err) {
    std::fclose(tmp);
    return fail("archive writing", err);
  }
  off_t end = lseek(fd, 0, SEEK_END);
  if (end < 0) {
    std::fclose(tmp);
    return fail("seeking to end", errno);
  }
  // malloc may return null for a size of 0, which would look like a failure, so at least one byte
  // is requested.
  auto *buf = static_cast<unsigned char *>(std::malloc(size_t(end) ? size_t(end) : 1));
  if (!buf) {
    std::fclose(tmp);
    return fail("CTF archive buffer allocation", ENOMEM);
  }
  // A short read counts as a failure, since a truncated archive would be of no use to the caller.
  if (ctf_read_at(fd, buf, size_t(end), 0) != ssize_t(end)) {
    std::free(buf);
    std::fclose(tmp);
    return fail("reading archive from temporary file", errno ? errno : EIO);
  }
  std::fclose(tmp);
  *size = size_t(end);
  // The caller owns the buffer and releases it with free.
  return buf;
}

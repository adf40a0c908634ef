// The type side of the stabs writer: each type callback leaves the stabs
// text of its type on the writer's stack, with the number it defines or
// names, so that repeated types refer back to one number.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "kitra/debug/stabs_reader.h"
#include "kitra/debug/stabs_writer.h"
#include "libtools/tool_base.h"
#include "vof/file.h"

namespace {

// Builds type strings bottom-up on s->type_stack: a callback pops the texts of the types it is
// made from, joins them and pushes the result. An entry also carries the type's number (0 when it
// has none), its size, and a flag saying that the text holds a definition which must still reach
// the output. Numbers come from s->type_index, and caches in the writer state let a type met again
// be pushed as a bare number. Structs and classes gather fields, bases and methods on their own
// entry between a begin and an end call.
stab_writer_state *S(void *p) { return static_cast<stab_writer_state *>(p); }

std::string num(int64_t v) { return std::to_string(v); }

// Grows a number cache so that INDEX fits.
void grow_cache(std::vector<long> &cache, size_t index) {
  // Doubles from 10 until the index fits, so index 25 gives 40 slots. New slots hold 0, which
  // modify_type reads as no number given yet.
  if (index < cache.size()) return;
  size_t n = cache.empty() ? 10 : cache.size();
  while (n <= index) n *= 2;
  cache.resize(n, 0);
}

bool modify_type(stab_writer_state *s, char letter, unsigned size, std::vector<long> *cache) {
  STAB_CHECK(s->type_stack != nullptr);
  long top = s->type_stack->index;
  bool definition = s->type_stack->definition;
  // Only a positive number can index the cache. A type with number 0, or with a negative one as
  // stab_boolean_type pushes, gets the plain prefix form below, such as "*-16".
  if (top > 0 && cache != nullptr) {
    grow_cache(*cache, static_cast<size_t>(top));
    long &cached = (*cache)[static_cast<size_t>(top)];
    // With int as number 1, the first pointer gives "2=*1" and caches 2; the next gives just "2".
    // A popped text that is itself a definition cannot be dropped for the cached number, as its
    // own number would then go undefined, so a new number wraps it.
    if (cached > 0 && !definition) {
      stab_pop_type(s);
      return stab_push_type_number(s, cached, size);
    }
    long n = s->type_index++;
    std::string t = stab_pop_type(s);
    cached = n;
    return stab_push_type_text(s, num(n) + "=" + letter + t, n, true, size);
  }
  std::string t = stab_pop_type(s);
  return stab_push_type_text(s, std::string(1, letter) + t, 0, definition, size);
}

long struct_type_number(stab_writer_state *s, const char *tag, unsigned id, debug_type_kind kind,
                        unsigned *psize) {
  if (id >= s->struct_types.size()) {
    size_t n = s->struct_types.empty() ? 10 : s->struct_types.size();
    while (n <= id) n *= 2;
    s->struct_types.resize(n);
  }
  stab_struct_cache_entry &e = s->struct_types[id];
  // An id keeps one number whether a reference or the definition comes first: a reference to id 3
  // may take number 7, and stab_begin_struct_type later writes "7=s8" for it.
  if (e.index == 0) {
    e.index = s->type_index++;
    e.tag = tag;
    e.kind = kind;
  }
  // DEBUG_KIND_ILLEGAL marks the call from the definition, which supplies the size. With other
  // kinds the size flows the other way, from the entry to the caller.
  if (kind == DEBUG_KIND_ILLEGAL) {
    e.kind = DEBUG_KIND_ILLEGAL;
    e.size = *psize;
  } else {
    *psize = e.size;
  }
  return e.index;
}

const char *visibility_text(debug_visibility v) {
  switch (v) {
    case DEBUG_VISIBILITY_PROTECTED:
      return "/1";
    case DEBUG_VISIBILITY_PRIVATE:
      return "/0";
    default:
      return "";
  }
}

// Unlike visibility_text, this gives public a character too, since method and base strings have
// the visibility at a fixed place.
char visibility_letter(debug_visibility v) {
  switch (v) {
    case DEBUG_VISIBILITY_PROTECTED:
      return '1';
    case DEBUG_VISIBILITY_PRIVATE:
      return '0';
    default:
      return '2';
  }
}

bool class_method_var(stab_writer_state *s, const char *physname, debug_visibility visibility,
                      bool staticp, bool constp, bool volatilep, uint64_t voffset, bool context) {
  STAB_CHECK(s->type_stack != nullptr);
  bool definition = s->type_stack->definition;
  // From the top, the stack holds the method's type, then the context type if there is one, then
  // the class being built.
  std::string type = stab_pop_type(s);
  std::string holder;
  if (context) {
    STAB_CHECK(s->type_stack != nullptr);
    definition |= s->type_stack->definition;
    holder = stab_pop_type(s);
  }
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->has_methods);
  char qualifier = constp ? (volatilep ? 'D' : 'B') : (volatilep ? 'C' : 'A');
  char kind = staticp ? '?' : context ? '*' : '.';
  std::string &methods = s->type_stack->methods;
  // Type 5 with physname "f1", public and unqualified, gives "5:f1;2A."; with context type 9 and
  // voffset 2 it gives "5:f1;2A*2;9;".
  methods += type + ":" + (physname != nullptr ? physname : "") + ";" +
             visibility_letter(visibility) + qualifier + kind;
  if (context) methods += std::to_string(voffset) + ";" + holder + ";";
  if (definition) s->type_stack->definition = true;
  return true;
}

}  // namespace

bool stab_push_type_text(stab_writer_state *s, std::string text, long index, bool definition,
                         unsigned size) {
  auto e = std::make_unique<stab_type_entry>();
  e->text = std::move(text);
  e->index = index;
  e->definition = definition;
  e->size = size;
  e->next = std::move(s->type_stack);
  s->type_stack = std::move(e);
  return true;
}

bool stab_push_type_number(stab_writer_state *s, long index, unsigned size) {
  return stab_push_type_text(s, num(index), index, false, size);
}

// Destroys the entry and hands back only its text, so callers must read the number, size and
// definition flag before they pop. An empty stack gives an empty string.
std::string stab_pop_type(stab_writer_state *s) {
  if (s->type_stack == nullptr) return {};
  std::unique_ptr<stab_type_entry> e = std::move(s->type_stack);
  s->type_stack = std::move(e->next);
  return std::move(e->text);
}

bool stab_unknown_type(void *p) {
  stab_writer_state *s = S(p);
  if (s->void_type != 0) return stab_push_type_number(s, s->void_type, 0);
  // Writes a number defined as itself, like "5=5". It is not stored in void_type, so until a void
  // type exists each call takes a fresh number.
  long n = s->type_index++;
  return stab_push_type_text(s, num(n) + "=" + num(n), n, false, 0);
}

bool stab_void_kind_type(void *p) {
  stab_writer_state *s = S(p);
  if (s->void_type != 0) return stab_push_type_number(s, s->void_type, 0);
  long n = s->type_index++;
  s->void_type = n;
  return stab_push_type_text(s, num(n) + "=" + num(n), n, true, 0);
}

bool stab_int_type(void *p, unsigned size, bool is_unsigned) {
  stab_writer_state *s = S(p);
  if (size == 0 || size > 8) {
    tool_error("stab_int_type: bad size %u", size);
    return false;
  }
  std::vector<long> &cache = is_unsigned ? s->unsigned_types : s->signed_types;
  if (cache.size() < 9) cache.resize(9, 0);
  if (cache[size] != 0) return stab_push_type_number(s, cache[size], size);
  long n = s->type_index++;
  cache[size] = n;
  // The type is a range over itself: a signed 4-byte type with number 1 is
  // "1=r1;-2147483648;2147483647;", and an unsigned 1-byte type with number 2 is "2=r2;0;255;".
  std::string t = num(n) + "=r" + num(n) + ";";
  if (is_unsigned) {
    // Eight unsigned bytes need their own case, because a shift by 64 is undefined; the upper
    // bound is written as -1.
    t += "0;";
    if (size == 8)
      t += "-1;";
    else
      t += num(static_cast<int64_t>((uint64_t{1} << (8 * size)) - 1)) + ";";
  } else {
    // The bounds are worked out unsigned, so at 8 bytes 0 - half wraps to the bit pattern of the
    // lowest int64_t instead of overflowing.
    uint64_t half = uint64_t{1} << (8 * size - 1);
    t += num(static_cast<int64_t>(0 - half)) + ";" + num(static_cast<int64_t>(half - 1)) + ";";
  }
  return stab_push_type_text(s, t, n, true, size);
}

bool stab_floating_type(void *p, unsigned size) {
  stab_writer_state *s = S(p);
  if (s->float_types.size() < 17) s->float_types.resize(17, 0);
  if (size > 0 && size <= 16 && s->float_types[size] != 0)
    return stab_push_type_number(s, s->float_types[size], size);
  // The 4-byte int is the base of the range, followed by the byte size and 0: with int as number
  // 1, an 8-byte float is "3=r1;8;0;". If int has not been used yet, its whole definition lands
  // inside this text.
  if (!stab_int_type(p, 4, false)) return false;
  std::string int_text = stab_pop_type(s);
  long n = s->type_index++;
  if (size > 0 && size <= 16) s->float_types[size] = n;
  return stab_push_type_text(s, num(n) + "=r" + int_text + ";" + std::to_string(size) + ";0;", n,
                             true, size);
}

bool stab_complex_float_type(void *p, unsigned size) {
  stab_writer_state *s = S(p);
  // Nothing is cached, so each call defines a new number. The text holds `size`, while the entry
  // records twice that.
  long n = s->type_index++;
  return stab_push_type_text(s, num(n) + "=r" + num(n) + ";" + std::to_string(size) + ";0;", n,
                             true, size * 2);
}

bool stab_boolean_type(void *p, unsigned size) {
  // These negative numbers are pushed without any definition text. Sizes other than 1, 2 and 8
  // share -16.
  long index = size == 1 ? -21 : size == 2 ? -22 : size == 8 ? -33 : -16;
  return stab_push_type_number(S(p), index, size);
}

bool stab_enum_type(void *p, const char *tag, const char **names, int64_t *values) {
  stab_writer_state *s = S(p);
  if (names == nullptr) {
    STAB_CHECK(tag != nullptr);
    return stab_push_type_text(s, std::string("xe") + tag + ":", 0, false, 4);
  }
  std::string t;
  long n = 0;
  if (tag != nullptr) {
    n = s->type_index++;
    t = std::string(tag) + ":T" + num(n) + "=e";
  } else {
    t = "e";
  }
  for (size_t i = 0; names[i] != nullptr; ++i)
    t += std::string(names[i]) + ":" + num(values[i]) + ",";
  t += ";";
  if (tag == nullptr) return stab_push_type_text(s, t, 0, false, 4);
  // A tagged enum goes out as a symbol at once, such as "color:T5=eRED:0,BLUE:1,;", so the stack
  // needs only the bare number. enum_tags keeps that number for stab_tagged_type_ref.
  if (!stab_emit_symbol(s, N_LSYM, 0, 0, t.c_str())) return false;
  s->enum_tags[tag] = n;
  return stab_push_type_number(s, n, 4);
}

bool stab_pointer_to_type(void *p) { return modify_type(S(p), '*', 4, &S(p)->pointer_types); }

bool stab_function_of_type(void *p, int argcount, bool) {
  stab_writer_state *s = S(p);
  // The arguments lie above the return type. The 'f' form has no place for them, so they are
  // dropped, except that a definition goes out as an unnamed ":t" symbol; otherwise later
  // references to its number would have nothing to refer to.
  for (int i = 0; i < argcount; ++i) {
    STAB_CHECK(s->type_stack != nullptr);
    if (s->type_stack->definition) {
      std::string t = ":t" + stab_pop_type(s);
      if (!stab_emit_symbol(s, N_LSYM, 0, 0, t.c_str())) return false;
    } else {
      stab_pop_type(s);
    }
  }
  return modify_type(s, 'f', 0, &s->function_types);
}

bool stab_reference_to_type(void *p) { return modify_type(S(p), '&', 4, &S(p)->reference_types); }

bool stab_const_qualified_type(void *p) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  // No cache is passed, so the result takes no number: const int is "k1", and a pointer to it is
  // "*k1", written out again at each use.
  return modify_type(s, 'k', s->type_stack->size, nullptr);
}

bool stab_volatile_qualified_type(void *p) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  return modify_type(s, 'B', s->type_stack->size, nullptr);
}

bool stab_subrange_type(void *p, int64_t lower, int64_t upper) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  bool definition = s->type_stack->definition;
  unsigned size = s->type_stack->size;
  std::string t = "r" + stab_pop_type(s) + ";" + num(lower) + ";" + num(upper) + ";";
  return stab_push_type_text(s, t, 0, definition, size);
}

bool stab_array_of_type(void *p, int64_t lower, int64_t upper, bool stringp) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->next != nullptr);
  bool definition = s->type_stack->definition;
  // The index type is on top and the element type beneath it. Ten elements of type 2 indexed by
  // type 1 give "ar1;0;9;2".
  std::string index = stab_pop_type(s);
  unsigned element_size = s->type_stack->size;
  definition |= s->type_stack->definition;
  std::string element = stab_pop_type(s);
  std::string body = "ar" + index + ";" + num(lower) + ";" + num(upper) + ";" + element;
  // Both bounds are inclusive, so 0 to 9 with 4-byte elements is 40; an upper bound below the
  // lower one gives size 0.
  unsigned size =
      upper >= lower
          ? static_cast<unsigned>(element_size * (static_cast<uint64_t>(upper - lower) + 1))
          : 0;
  if (stringp) {
    long n = s->type_index++;
    return stab_push_type_text(s, num(n) + "=@S;" + body, n, true, size);
  }
  return stab_push_type_text(s, body, 0, definition, size);
}

bool stab_set_of_type(void *p, bool bitstringp) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  bool definition = s->type_stack->definition;
  std::string t = "S" + stab_pop_type(s);
  if (bitstringp) {
    long n = s->type_index++;
    return stab_push_type_text(s, num(n) + "=@S;" + t, n, true, 0);
  }
  return stab_push_type_text(s, t, 0, definition, 0);
}

bool stab_member_offset_type(void *p) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->next != nullptr);
  bool definition = s->type_stack->definition;
  std::string member = stab_pop_type(s);
  definition |= s->type_stack->definition;
  std::string base = stab_pop_type(s);
  return stab_push_type_text(s, "@" + base + "," + member, 0, definition, 0);
}

bool stab_member_function_type(void *p, bool domainp, int argcount, bool varargs) {
  stab_writer_state *s = S(p);
  // A missing domain is filled with the unknown type, so that the code below has one to pop.
  if (!domainp && !stab_unknown_type(p)) return false;
  STAB_CHECK(s->type_stack != nullptr);
  bool definition = s->type_stack->definition;
  std::string domain = stab_pop_type(s);
  std::string t;
  // With no argument list to write, the text stops after the return type: "#3,1;" for domain 3 and
  // return type 1.
  if (argcount < 0 || (argcount == 0 && varargs)) {
    STAB_CHECK(s->type_stack != nullptr);
    definition |= s->type_stack->definition;
    std::string ret = stab_pop_type(s);
    t = "#" + domain + "," + ret + ";";
  } else {
    std::vector<std::string> args(static_cast<size_t>(argcount));
    // The last argument is on top, so filling from the back restores their order.
    for (int i = argcount - 1; i >= 0; --i) {
      STAB_CHECK(s->type_stack != nullptr);
      definition |= s->type_stack->definition;
      args[static_cast<size_t>(i)] = stab_pop_type(s);
    }
    // A fixed argument list is closed by a void or unknown type: domain 3, return 1, arguments 4
    // and 5 and void 2 give "#3,1,4,5,2;". With varargs the closing type is left out, which tells
    // the two apart.
    if (!varargs) {
      if (!stab_unknown_type(p)) return false;
      definition |= s->type_stack->definition;
      args.push_back(stab_pop_type(s));
    }
    STAB_CHECK(s->type_stack != nullptr);
    definition |= s->type_stack->definition;
    std::string ret = stab_pop_type(s);
    t = "#" + domain + "," + ret;
    for (const std::string &a : args) t += "," + a;
    t += ";";
  }
  return stab_push_type_text(s, t, 0, definition, 0);
}

bool stab_begin_struct_type(void *p, const char *tag, unsigned id, bool structp, unsigned size) {
  stab_writer_state *s = S(p);
  std::string t;
  long n = 0;
  bool definition = false;
  // An id of 0 has no number, and its text, such as "s8" for 8 bytes, stands inline; a higher id
  // gives "7=s8".
  if (id > 0) {
    unsigned recorded = size;
    n = struct_type_number(s, tag, id, DEBUG_KIND_ILLEGAL, &recorded);
    t = num(n) + "=";
    definition = true;
  }
  t += (structp ? "s" : "u") + std::to_string(size);
  stab_push_type_text(s, t, n, definition, size);
  s->type_stack->has_fields = true;
  return true;
}

bool stab_struct_field(void *p, const char *name, uint64_t bitpos, uint64_t bitsize,
                       debug_visibility visibility) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->next != nullptr);
  bool definition = s->type_stack->definition;
  unsigned size = s->type_stack->size;
  std::string t = stab_pop_type(s);
  STAB_CHECK(s->type_stack->has_fields);
  // A bit size of 0 stands for the whole type: size 4 becomes 32 bits, as in "x:1,0,32;". If the
  // type's size is 0 too, that is reported and the field is still written with 0 bits.
  if (bitsize == 0) {
    bitsize = uint64_t{size} * 8;
    if (bitsize == 0)
      tool_error("%s: warning: unknown size for field `%s' in struct", s->output->file_name,
                 name != nullptr ? name : "");
  }
  s->type_stack->fields +=
      std::string(name != nullptr ? name : "") + ":" + visibility_text(visibility) + t + "," +
      num(static_cast<int64_t>(bitpos)) + "," + num(static_cast<int64_t>(bitsize)) + ";";
  if (definition) s->type_stack->definition = true;
  return true;
}

bool stab_end_struct_type(void *p) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->has_fields);
  long n = s->type_stack->index;
  bool definition = s->type_stack->definition;
  unsigned size = s->type_stack->size;
  // Taken out before the pop destroys the entry. Two int fields make "7=s8x:1,0,32;y:1,32,32;;".
  std::string fields = std::move(s->type_stack->fields);
  std::string t = stab_pop_type(s);
  return stab_push_type_text(s, t + fields + ";", n, definition, size);
}

bool stab_start_class_type(void *p, const char *tag, unsigned id, bool structp, unsigned size,
                           bool vptr, bool ownvptr) {
  stab_writer_state *s = S(p);
  bool definition = false;
  std::string holder;
  // The type that holds the vtable pointer lies on top, and must be popped before
  // stab_begin_struct_type pushes the class over it.
  if (vptr && !ownvptr) {
    STAB_CHECK(s->type_stack != nullptr);
    definition = s->type_stack->definition;
    holder = stab_pop_type(s);
  }
  if (!stab_begin_struct_type(p, tag, id, structp, size)) return false;
  if (vptr) {
    // Ended by ';', which the reader needs after a type it has to parse.
    if (ownvptr) {
      // The class refers to itself by its number here, which it has only when its id is above 0.
      STAB_CHECK(s->type_stack->index > 0);
      s->type_stack->vtable = "~%" + num(s->type_stack->index) + ";";
    } else {
      s->type_stack->vtable = "~%" + holder + ";";
    }
    s->type_stack->has_vtable = true;
  }
  if (definition) s->type_stack->definition = true;
  return true;
}

bool stab_class_static_member(void *p, const char *name, const char *physname,
                              debug_visibility visibility) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->next != nullptr);
  bool definition = s->type_stack->definition;
  std::string t = stab_pop_type(s);
  STAB_CHECK(s->type_stack->has_fields);
  s->type_stack->fields += std::string(name != nullptr ? name : "") + ":" +
                           visibility_text(visibility) + t + ":" +
                           (physname != nullptr ? physname : "") + ";";
  if (definition) s->type_stack->definition = true;
  return true;
}

bool stab_class_baseclass(void *p, uint64_t bitpos, bool is_virtual, debug_visibility visibility) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->next != nullptr);
  bool definition = s->type_stack->definition;
  std::string t = stab_pop_type(s);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->has_fields);
  // A public, non-virtual base of type 5 at bit 0 gives "020,5;". The bases stay in a list because
  // stab_end_class_type writes their count ahead of them.
  std::string b = std::string(is_virtual ? "1" : "0") + visibility_letter(visibility) +
                  num(static_cast<int64_t>(bitpos)) + "," + t + ";";
  s->type_stack->baseclasses.push_back(b);
  if (definition) s->type_stack->definition = true;
  return true;
}

bool stab_class_start_method(void *p, const char *name) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->has_fields);
  // Opens a group "name::" to which class_method_var appends one variant per call, so overloads
  // share the name until stab_class_end_method closes it with ';'.
  s->type_stack->methods += std::string(name != nullptr ? name : "") + "::";
  s->type_stack->has_methods = true;
  return true;
}

bool stab_class_method_entry(void *p, const char *physname, debug_visibility visibility,
                             bool constp, bool volatilep, uint64_t voffset, bool context) {
  return class_method_var(S(p), physname, visibility, false, constp, volatilep, voffset, context);
}

bool stab_class_static_method_entry(void *p, const char *physname, debug_visibility visibility,
                                    bool constp, bool volatilep) {
  return class_method_var(S(p), physname, visibility, true, constp, volatilep, 0, false);
}

bool stab_class_end_method(void *p) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->has_methods);
  s->type_stack->methods += ";";
  return true;
}

bool stab_end_class_type(void *p) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && s->type_stack->has_fields);
  stab_type_entry *e = s->type_stack.get();
  std::string t = e->text;
  if (!e->baseclasses.empty()) {
    // The parts go out in a fixed order: bases with their count, fields, methods, ';' and the
    // vtable, as in "7=s8!1,020,5;x:1,32,32;;~%7;".
    t += "!" + std::to_string(e->baseclasses.size()) + ",";
    for (const std::string &b : e->baseclasses) t += b;
  }
  t += e->fields;
  if (e->has_methods) t += e->methods;
  t += ";";
  if (e->has_vtable) t += e->vtable;
  long n = e->index;
  bool definition = e->definition;
  unsigned size = e->size;
  stab_pop_type(s);
  return stab_push_type_text(s, t, n, definition, size);
}

bool stab_typedef_type(void *p, const char *name) {
  stab_writer_state *s = S(p);
  auto it = name != nullptr ? s->typedef_hash.find(name) : s->typedef_hash.end();
  // A typedef met again inside its own definition (a cycle through unnamed
  // types) has no number yet: it stands as an unknown type.
  if (it == s->typedef_hash.end() || it->second.index <= 0) return stab_unknown_type(p);
  return stab_push_type_number(s, it->second.index, it->second.size);
}

bool stab_tagged_type_ref(void *p, const char *tag, unsigned id, debug_type_kind kind) {
  stab_writer_state *s = S(p);
  if (id == 0) {
    // Enum tags and undefined structs carry no class id, so they cannot
    // share the id-keyed numbers: refer to the enum's own number, or by a
    // cross-reference to the tag.
    if (kind == DEBUG_KIND_ENUM && tag != nullptr) {
      auto it = s->enum_tags.find(tag);
      if (it != s->enum_tags.end()) return stab_push_type_number(s, it->second, 4);
    }
    if (tag != nullptr) {
      char letter = kind == DEBUG_KIND_ENUM                                      ? 'e'
                    : kind == DEBUG_KIND_UNION || kind == DEBUG_KIND_UNION_CLASS ? 'u'
                                                                                 : 's';
      return stab_push_type_text(s, std::string("x") + letter + tag + ":", 0, false, 0);
    }
  }
  unsigned size = 0;
  // The class may not have been started yet; stab_begin_struct_type will then define it under the
  // number taken here.
  long n = struct_type_number(s, tag, id, kind, &size);
  return stab_push_type_number(s, n, size);
}

// The maintenance dump of a type graph: every member of each type record,
// raw and interpreted, with types that have fields printed only once.
#include <string>
#include <vector>

#include "zek/types/builtin_types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr const char *code_names[] = {
    "(TYPE_CODE_UNDEF)",     "(TYPE_CODE_PTR)",       "(TYPE_CODE_ARRAY)",   "(TYPE_CODE_STRUCT)",
    "(TYPE_CODE_UNION)",     "(TYPE_CODE_ENUM)",      "(TYPE_CODE_FLAGS)",   "(TYPE_CODE_FUNC)",
    "(TYPE_CODE_INT)",       "(TYPE_CODE_FLT)",       "(TYPE_CODE_VOID)",    "(TYPE_CODE_SET)",
    "(TYPE_CODE_RANGE)",     "(TYPE_CODE_STRING)",    "(TYPE_CODE_ERROR)",   "(TYPE_CODE_METHOD)",
    "(TYPE_CODE_METHODPTR)", "(TYPE_CODE_MEMBERPTR)", "(TYPE_CODE_REF)",     nullptr,
    "(TYPE_CODE_CHAR)",      "(TYPE_CODE_BOOL)",      "(TYPE_CODE_COMPLEX)", "(TYPE_CODE_TYPEDEF)",
    "(TYPE_CODE_NAMESPACE)",
};

struct named_bit {
  unsigned bit;
  const char *name;
};

constexpr named_bit instance_flag_names[] = {
    {TYPE_INSTANCE_FLAG_CONST, " TYPE_CONST"},
    {TYPE_INSTANCE_FLAG_VOLATILE, " TYPE_VOLATILE"},
    {TYPE_INSTANCE_FLAG_CODE_SPACE, " TYPE_CODE_SPACE"},
    {TYPE_INSTANCE_FLAG_DATA_SPACE, " TYPE_DATA_SPACE"},
    {TYPE_INSTANCE_FLAG_ADDRESS_CLASS_1, " TYPE_ADDRESS_CLASS_1"},
    {TYPE_INSTANCE_FLAG_ADDRESS_CLASS_2, " TYPE_ADDRESS_CLASS_2"},
    {TYPE_INSTANCE_FLAG_RESTRICT, " TYPE_RESTRICT"},
    {TYPE_INSTANCE_FLAG_ATOMIC, " TYPE_ATOMIC"},
};

class type_dumper {
 public:
  explicit type_dumper(ui_file *stream) : stream_(stream) {}

  void dump(type *t, int indent);

 private:
  void line(int indent, const std::string &text) {
    std::string out(static_cast<size_t>(indent), ' ');
    out += text;
    out += '\n';
    puts_paged(out.c_str(), stream_);
  }
  void dump_cplus(type *t, int indent);
  void dump_fn_fieldlists(type *t, int indent);
  void bit_vector_line(int indent, const char *label, const unsigned char *bits, int count);

  ui_file *stream_;
  std::vector<const type *> seen_;
};

const char *ptr(const void *p) { return host_pointer_string(p); }

std::string flag_words(const type *t) {
  std::string s = "flags";
  const type_main_record *m = t->main_type;
  if (m->flag_unsigned) s += " TYPE_UNSIGNED";
  if (m->flag_nosign) s += " TYPE_NOSIGN";
  if (m->flag_endianity_not_default) s += " TYPE_ENDIANITY_NOT_DEFAULT";
  if (m->flag_stub) s += " TYPE_STUB";
  if (m->flag_target_stub) s += " TYPE_TARGET_STUB";
  if (m->flag_prototyped) s += " TYPE_PROTOTYPED";
  if (m->flag_incomplete) s += " TYPE_INCOMPLETE";
  if (m->flag_varargs) s += " TYPE_VARARGS";
  if (m->flag_vector) s += " TYPE_VECTOR";
  if (m->flag_fixed_instance) s += " TYPE_FIXED_INSTANCE";
  if (m->flag_stub_supported) s += " TYPE_STUB_SUPPORTED";
  if (t->instance_flags & TYPE_INSTANCE_FLAG_NOTTEXT) s += " TYPE_NOTTEXT";
  return s;
}

std::string bound_text(const dynamic_prop &p) {
  std::string s = signed_decimal_string(p.data.const_val);
  if (p.kind == PROP_UNDEFINED) s += " (undefined)";
  return s;
}

void type_dumper::bit_vector_line(int indent, const char *label, const unsigned char *bits,
                                  int count) {
  string_file vec;
  print_bit_vector(bits, count, &vec);
  line(indent,
       printf_to_string("%s (%d bits at *%s)%s", label, count, ptr(bits), vec.string().c_str()));
}

void type_dumper::dump_fn_fieldlists(type *t, int indent) {
  const cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
  line(indent, printf_to_string("fn_fieldlists %s", ptr(c->fn_fieldlists)));
  for (int i = 0; i < c->nfn_fields; ++i) {
    const fn_fieldlist &list = c->fn_fieldlists[i];
    line(indent + 2,
         printf_to_string("[%d] name '%s' (%s) length %d", i, list.name ? list.name : "<NULL>",
                          ptr(list.name), list.length));
    for (int j = 0; j < list.length; ++j) {
      const fn_field &f = list.fn_fields[j];
      line(indent + 4, printf_to_string("[%d] physname '%s' (%s)", j,
                                        f.physname ? f.physname : "<NULL>", ptr(f.physname)));
      line(indent + 8, printf_to_string("type %s", ptr(f.fn_type)));
      if (f.fn_type) dump(f.fn_type, indent + 10);
      line(indent + 8,
           printf_to_string("args %s", f.fn_type ? ptr(TYPE_FIELDS(f.fn_type)) : "0x0"));
      for (int k = 0; f.fn_type && k < TYPE_NFIELDS(f.fn_type); ++k) {
        const char *name = TYPE_FIELD_NAME(f.fn_type, k);
        line(indent + 10, printf_to_string("[%d] name '%s'", k, name ? name : "<NULL>"));
        if (TYPE_FIELD_TYPE(f.fn_type, k)) dump(TYPE_FIELD_TYPE(f.fn_type, k), indent + 12);
      }
      line(indent + 8, printf_to_string("fcontext %s", ptr(f.fcontext)));
      line(indent + 8, printf_to_string("is_const %d", f.is_const));
      line(indent + 8, printf_to_string("is_volatile %d", f.is_volatile));
      line(indent + 8, printf_to_string("is_private %d", f.is_private));
      line(indent + 8, printf_to_string("is_protected %d", f.is_protected));
      line(indent + 8, printf_to_string("is_stub %d", f.is_stub));
      line(indent + 8, printf_to_string("voffset %u", f.voffset - 2u));
    }
  }
}

void type_dumper::dump_cplus(type *t, int indent) {
  const cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
  line(indent, printf_to_string("cplus_stuff %s", ptr(c)));
  line(indent, printf_to_string("vptr_fieldno %d", c->vptr_fieldno));
  line(indent, printf_to_string("vptr_basetype %s", ptr(c->vptr_basetype)));
  if (c->vptr_basetype) dump(c->vptr_basetype, indent + 2);
  line(indent, printf_to_string("n_baseclasses %d", c->n_baseclasses));
  line(indent, printf_to_string("nfn_fields %d", c->nfn_fields));
  if (c->n_baseclasses > 0 && c->virtual_field_bits)
    bit_vector_line(indent, "virtual_field_bits", c->virtual_field_bits, c->n_baseclasses);
  if (TYPE_NFIELDS(t) > 0) {
    if (c->private_field_bits)
      bit_vector_line(indent, "private_field_bits", c->private_field_bits, TYPE_NFIELDS(t));
    if (c->protected_field_bits)
      bit_vector_line(indent, "protected_field_bits", c->protected_field_bits, TYPE_NFIELDS(t));
  }
  if (c->nfn_fields > 0) dump_fn_fieldlists(t, indent);
}

void type_dumper::dump(type *t, int indent) {
  const bool has_methods = HAVE_CPLUS_STRUCT(t) && TYPE_NFN_FIELDS(t) > 0;
  if (TYPE_NFIELDS(t) > 0 || has_methods) {
    for (const type *seen : seen_)
      if (seen == t) {
        line(indent, printf_to_string("type node %s <same as already seen type>", ptr(t)));
        return;
      }
    seen_.push_back(t);
  }

  line(indent, printf_to_string("type node %s", ptr(t)));
  line(indent, printf_to_string("name '%s' (%s)", TYPE_NAME(t) ? TYPE_NAME(t) : "<NULL>",
                                ptr(TYPE_NAME(t))));
  const int code = TYPE_CODE(t);
  const char *code_name = code >= 0 && code <= TYPE_CODE_NAMESPACE ? code_names[code] : nullptr;
  line(indent, printf_to_string("code 0x%x %s", static_cast<unsigned>(code),
                                code_name ? code_name : "(UNKNOWN TYPE CODE)"));
  line(indent, printf_to_string("length %s", unsigned_decimal_string(TYPE_LENGTH(t))));
  if (TYPE_OBJFILE_OWNED(t))
    line(indent, printf_to_string("objfile %s", ptr(t->main_type->owner.of)));
  else
    line(indent, printf_to_string("zekarch %s", ptr(t->main_type->owner.arch)));
  line(indent, printf_to_string("target_type %s", ptr(TYPE_TARGET_TYPE(t))));
  if (TYPE_TARGET_TYPE(t)) dump(TYPE_TARGET_TYPE(t), indent + 2);
  line(indent, printf_to_string("pointer_type %s", ptr(t->pointer_type)));
  line(indent, printf_to_string("reference_type %s", ptr(t->reference_type)));
  line(indent, printf_to_string("type_chain %s", ptr(t->type_chain)));
  std::string iflags = printf_to_string("instance_flags 0x%x", t->instance_flags);
  for (const named_bit &b : instance_flag_names)
    if (t->instance_flags & b.bit) iflags += b.name;
  line(indent, iflags);
  line(indent, flag_words(t));

  if (code == TYPE_CODE_RANGE) {
    line(indent, printf_to_string("nfields %d %s", TYPE_NFIELDS(t), ptr(TYPE_RANGE_DATA(t))));
  } else {
    line(indent, printf_to_string("nfields %d %s", TYPE_NFIELDS(t), ptr(TYPE_FIELDS(t))));
    for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
      const type_field &f = TYPE_FIELD(t, i);
      std::string head =
          code == TYPE_CODE_ENUM
              ? printf_to_string("[%d] enumval %s type ", i, signed_decimal_string(f.loc.enumval))
              : printf_to_string("[%d] bitpos %s bitsize %d type ", i,
                                 signed_decimal_string(f.loc.bitpos), int(f.bitsize));
      line(indent + 2, head + printf_to_string("%s name '%s' (%s)", ptr(f.field_type),
                                               f.name ? f.name : "<NULL>", ptr(f.name)));
      if (f.field_type) dump(f.field_type, indent + 4);
    }
  }
  if (code == TYPE_CODE_RANGE && TYPE_RANGE_DATA(t)) {
    const range_bounds_record *b = TYPE_RANGE_DATA(t);
    line(indent, "low " + bound_text(b->low) + "  high " + bound_text(b->high));
  }

  switch (TYPE_SPECIFIC_FIELD(t)) {
    case TYPE_SPECIFIC_CPLUS_STUFF:
      dump_cplus(t, indent);
      break;
    case TYPE_SPECIFIC_VAZA_STUFF: {
      const vaza_aux_record *v = t->main_type->type_specific.vaza_stuff;
      line(indent, printf_to_string("vaza_stuff %s", ptr(v)));
      if (v && v->descriptive_type) {
        line(indent + 2, "descriptive type");
        dump(v->descriptive_type, indent + 4);
      } else {
        line(indent + 2, "no descriptive type");
      }
      break;
    }
    case TYPE_SPECIFIC_FLOATFORMAT: {
      const floatformat *f = TYPE_FLOATFORMAT(t);
      line(indent, std::string("floatformat ") + (f && f->label ? f->label : "(null)"));
      break;
    }
    case TYPE_SPECIFIC_FUNC:
      line(indent,
           printf_to_string("calling_convention %d", TYPE_FUNC_SPECIFIC(t)->calling_convention));
      break;
    case TYPE_SPECIFIC_SELF_TYPE:
      line(indent, printf_to_string("self_type %s", ptr(t->main_type->type_specific.self_type)));
      break;
    default:
      break;
  }
}

}  // namespace

void print_bit_vector(const unsigned char *bits, int count, ui_file *stream) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i % 8 == 0) out += ' ';
    out += (bits[i / 8] >> (i % 8)) & 1 ? '1' : '0';
  }
  puts_paged(out.c_str(), stream);
}

void dump_type_recursive(type *t, int indent, ui_file *stream) {
  type_dumper dumper(stream);
  dumper.dump(t, indent);
}

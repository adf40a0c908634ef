// The target-description model: builders with their checks, the table of
// predefined types, equality, the visitor walk and the XML writer.
#include "zeksupport/tdesc.h"

#include <cstring>

#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zeksupport/tdesc";

namespace {

const tdesc_type_builtin *predefined_types() {
  static const tdesc_type_builtin table[] = {
      {"bool", TDESC_TYPE_BOOL},
      {"int8", TDESC_TYPE_INT8},
      {"int16", TDESC_TYPE_INT16},
      {"int32", TDESC_TYPE_INT32},
      {"int64", TDESC_TYPE_INT64},
      {"int128", TDESC_TYPE_INT128},
      {"uint8", TDESC_TYPE_UINT8},
      {"uint16", TDESC_TYPE_UINT16},
      {"uint32", TDESC_TYPE_UINT32},
      {"uint64", TDESC_TYPE_UINT64},
      {"uint128", TDESC_TYPE_UINT128},
      {"code_ptr", TDESC_TYPE_CODE_PTR},
      {"data_ptr", TDESC_TYPE_DATA_PTR},
      {"ieee_half", TDESC_TYPE_IEEE_HALF},
      {"ieee_single", TDESC_TYPE_IEEE_SINGLE},
      {"ieee_double", TDESC_TYPE_IEEE_DOUBLE},
      {"arm_fpa_ext", TDESC_TYPE_ARM_FPA_EXT},
      {"i387_ext", TDESC_TYPE_I387_EXT},
  };
  return table;
}
constexpr int num_predefined = TDESC_TYPE_I387_EXT + 1;

template <typename T>
T *add_type(tdesc_feature *feature, std::unique_ptr<T> type) {
  T *raw = type.get();
  feature->types.push_back(std::move(type));
  return raw;
}

void append(std::string *buf, const char *fmt, ...) ZEK_PRINTF(2, 3);
void append(std::string *buf, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  *buf += vprintf_to_string(fmt, args);
  va_end(args);
}

}  // namespace

void tdesc_type_builtin::accept(tdesc_element_visitor &v) const { v.visit_builtin(*this); }
void tdesc_type_vector::accept(tdesc_element_visitor &v) const { v.visit_vector(*this); }
void tdesc_type_with_fields::accept(tdesc_element_visitor &v) const { v.visit_with_fields(*this); }
void tdesc_reg::accept(tdesc_element_visitor &v) const { v.visit_reg(*this); }

void tdesc_feature::accept(tdesc_element_visitor &v) const {
  v.visit_pre_feature(*this);
  for (const auto &t : types) t->accept(v);
  for (const auto &r : registers) r->accept(v);
  v.visit_post_feature(*this);
}

void target_desc::accept(tdesc_element_visitor &v) const {
  v.visit_pre_target(*this);
  for (const auto &f : features) f->accept(v);
  v.visit_post_target(*this);
}

bool tdesc_reg::operator==(const tdesc_reg &o) const {
  return name == o.name && target_regnum == o.target_regnum && save_restore == o.save_restore &&
         bitsize == o.bitsize && group == o.group && type == o.type;
}

tdesc_type *tdesc_predefined_type(tdesc_type_kind kind) {
  if (kind < 0 || kind >= num_predefined)
    raise_internal_error(zek_source_file, __LINE__, "bad predefined tdesc type");
  return const_cast<tdesc_type_builtin *>(&predefined_types()[kind]);
}

tdesc_type *tdesc_named_type(const tdesc_feature *feature, const char *id) {
  for (const auto &t : feature->types)
    if (t->name == id) return t.get();
  for (int i = 0; i < num_predefined; ++i)
    if (predefined_types()[i].name == id)
      return tdesc_predefined_type(static_cast<tdesc_type_kind>(i));
  return nullptr;
}

tdesc_reg *tdesc_create_reg(tdesc_feature *feature, const char *name, long regnum, int save_restore,
                            const char *group, int bitsize, const char *type) {
  auto reg = std::make_unique<tdesc_reg>();
  reg->name = name;
  reg->target_regnum = regnum;
  reg->save_restore = save_restore;
  reg->group = group != nullptr ? group : "";
  reg->bitsize = bitsize;
  reg->type = type != nullptr ? type : "<unknown>";
  reg->tdesc_type_of = tdesc_named_type(feature, reg->type.c_str());
  feature->registers.push_back(std::move(reg));
  return feature->registers.back().get();
}

tdesc_type *tdesc_create_vector(tdesc_feature *feature, const char *name, tdesc_type *element_type,
                                int count) {
  return add_type(feature, std::make_unique<tdesc_type_vector>(name, element_type, count));
}

tdesc_type_with_fields *tdesc_create_struct(tdesc_feature *feature, const char *name) {
  return add_type(feature, std::make_unique<tdesc_type_with_fields>(name, TDESC_TYPE_STRUCT));
}

tdesc_type_with_fields *tdesc_create_union(tdesc_feature *feature, const char *name) {
  return add_type(feature, std::make_unique<tdesc_type_with_fields>(name, TDESC_TYPE_UNION));
}

tdesc_type_with_fields *tdesc_create_flags(tdesc_feature *feature, const char *name, int size) {
  zek_assert(size > 0);
  return add_type(feature, std::make_unique<tdesc_type_with_fields>(name, TDESC_TYPE_FLAGS, size));
}

tdesc_type_with_fields *tdesc_create_enum(tdesc_feature *feature, const char *name, int size) {
  zek_assert(size > 0);
  return add_type(feature, std::make_unique<tdesc_type_with_fields>(name, TDESC_TYPE_ENUM, size));
}

void tdesc_set_struct_size(tdesc_type_with_fields *type, int size) {
  zek_assert_as(type->kind == TDESC_TYPE_STRUCT, "type->kind == TDESC_TYPE_STRUCT");
  zek_assert(size > 0);
  type->size = size;
}

void tdesc_add_field(tdesc_type_with_fields *type, const char *name, tdesc_type *field_type) {
  zek_assert_as(type->kind == TDESC_TYPE_UNION || type->kind == TDESC_TYPE_STRUCT,
                "type->kind == TDESC_TYPE_UNION || type->kind == TDESC_TYPE_STRUCT");
  type->fields.push_back({name, field_type, -1, -1});
}

void tdesc_add_typed_bitfield(tdesc_type_with_fields *type, const char *name, int start, int end,
                              tdesc_type *field_type) {
  zek_assert_as(type->kind == TDESC_TYPE_STRUCT || type->kind == TDESC_TYPE_FLAGS,
                "type->kind == TDESC_TYPE_STRUCT || type->kind == TDESC_TYPE_FLAGS");
  zek_assert(start >= 0 && end >= start);
  type->fields.push_back({name, field_type, start, end});
}

void tdesc_add_bitfield(tdesc_type_with_fields *type, const char *name, int start, int end) {
  tdesc_type_kind kind = type->size > 4 ? TDESC_TYPE_UINT64 : TDESC_TYPE_UINT32;
  tdesc_add_typed_bitfield(type, name, start, end, tdesc_predefined_type(kind));
}

void tdesc_add_flag(tdesc_type_with_fields *type, int start, const char *flag_name) {
  zek_assert_as(type->kind == TDESC_TYPE_FLAGS || type->kind == TDESC_TYPE_STRUCT,
                "type->kind == TDESC_TYPE_FLAGS || type->kind == TDESC_TYPE_STRUCT");
  type->fields.push_back({flag_name, tdesc_predefined_type(TDESC_TYPE_BOOL), start, start});
}

void tdesc_add_enum_value(tdesc_type_with_fields *type, int value, const char *name) {
  zek_assert_as(type->kind == TDESC_TYPE_ENUM, "type->kind == TDESC_TYPE_ENUM");
  type->fields.push_back({name, tdesc_predefined_type(TDESC_TYPE_INT32), value, -1});
}

bool tdesc_feature_equal(const tdesc_feature &a, const tdesc_feature &b) {
  if (a.name != b.name || a.registers.size() != b.registers.size() ||
      a.types.size() != b.types.size())
    return false;
  for (size_t i = 0; i < a.registers.size(); ++i)
    if (a.registers[i] != b.registers[i] && !(*a.registers[i] == *b.registers[i])) return false;
  for (size_t i = 0; i < a.types.size(); ++i)
    if (a.types[i] != b.types[i] && !(*a.types[i] == *b.types[i])) return false;
  return true;
}

bool tdesc_equal(const target_desc &a, const target_desc &b) {
  if (a.arch != b.arch || a.osabi != b.osabi || a.compatible != b.compatible ||
      a.features.size() != b.features.size())
    return false;
  for (size_t i = 0; i < a.features.size(); ++i)
    if (!tdesc_feature_equal(*a.features[i], *b.features[i])) return false;
  return true;
}

// ---------------------------------------------------------------------------
// The XML writer.

void print_xml_feature::visit_pre_target(const target_desc &e) {
  append(m_buffer, "<?xml version=\"1.0\"?>\n");
  append(m_buffer, "<!DOCTYPE target SYSTEM \"zek-target.dtd\">\n");
  append(m_buffer, "<target>\n<architecture>%s</architecture>\n", e.arch_name.c_str());
  if (e.osabi != 0) append(m_buffer, "<osabi>%s</osabi>", e.osabi_name.c_str());
}

void print_xml_feature::visit_post_target(const target_desc &) { append(m_buffer, "</target>\n"); }

void print_xml_feature::visit_pre_feature(const tdesc_feature &e) {
  append(m_buffer, "<feature name=\"%s\">\n", e.name.c_str());
}

void print_xml_feature::visit_post_feature(const tdesc_feature &) {
  append(m_buffer, "</feature>\n");
}

void print_xml_feature::visit_builtin(const tdesc_type_builtin &t) {
  raise_error("xml output is not supported for type \"%s\".", t.name.c_str());
}

void print_xml_feature::visit_vector(const tdesc_type_vector &t) {
  append(m_buffer, "<vector id=\"%s\" type=\"%s\" count=\"%d\"/>\n", t.name.c_str(),
         t.element_type->name.c_str(), t.count);
}

void print_xml_feature::visit_with_fields(const tdesc_type_with_fields &t) {
  static const char *const words[] = {"struct", "union", "flags", "enum"};
  zek_assert_as(t.kind >= TDESC_TYPE_STRUCT && t.kind <= TDESC_TYPE_ENUM,
                "t->kind >= TDESC_TYPE_STRUCT && t->kind <= TDESC_TYPE_ENUM");
  const char *word = words[t.kind - TDESC_TYPE_STRUCT];
  append(m_buffer, "<%s id=\"%s\"", word, t.name.c_str());
  switch (t.kind) {
    case TDESC_TYPE_STRUCT:
    case TDESC_TYPE_FLAGS:
      if (t.size > 0) append(m_buffer, " size=\"%d\"", t.size);
      append(m_buffer, ">\n");
      for (const tdesc_type_field &f : t.fields) {
        append(m_buffer, "  <field name=\"%s\" ", f.name.c_str());
        if (f.start == -1)
          append(m_buffer, "type=\"%s\"/>\n", f.type->name.c_str());
        else
          append(m_buffer, "start=\"%d\" end=\"%d\"/>\n", f.start, f.end);
      }
      break;
    case TDESC_TYPE_UNION:
      append(m_buffer, ">\n");
      for (const tdesc_type_field &f : t.fields)
        append(m_buffer, "  <field name=\"%s\" type=\"%s\"/>\n", f.name.c_str(),
               f.type->name.c_str());
      break;
    default:
      // The reader takes enums as enum elements of evalue children.
      append(m_buffer, " size=\"%d\">\n", t.size);
      for (const tdesc_type_field &f : t.fields)
        append(m_buffer, "  <evalue name=\"%s\" value=\"%d\"/>\n", f.name.c_str(), f.start);
      break;
  }
  append(m_buffer, "</%s>\n", word);
}

void print_xml_feature::visit_reg(const tdesc_reg &r) {
  append(m_buffer, "<reg name=\"%s\" bitsize=\"%d\" type=\"%s\" regnum=\"%ld\"", r.name.c_str(),
         r.bitsize, r.type.c_str(), r.target_regnum);
  if (!r.group.empty()) append(m_buffer, " group=\"%s\"", r.group.c_str());
  if (r.save_restore == 0) append(m_buffer, " save-restore=\"no\"");
  append(m_buffer, "/>\n");
}

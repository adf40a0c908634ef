// The target-description XML reader: the element table of the document
// type "zek-target.dtd", its handlers with their limits, and the cache of
// descriptions by expanded document text.
#include <cstring>
#include <string>
#include <unordered_map>

#include "vof/arch.h"
#include "zek/arch/osabi.h"
#include "zek/arch/target_descriptions.h"
#include "zek/support/xml_support.h"
#include "zeksupport/errors.h"

namespace {

constexpr uint64_t max_type_size = 65536;
constexpr uint64_t max_field_bitpos = 524288;
constexpr uint64_t max_enum_value = 2147483647;

struct description_parse_state {
  target_desc *desc = nullptr;
  tdesc_feature *feature = nullptr;
  long next_regnum = 0;
  tdesc_type_with_fields *current_type = nullptr;
  uint64_t current_type_size = 0;
};

const char *text_of(const std::vector<zek_xml_value> &values, const char *name) {
  const zek_xml_value *v = find_xml_attribute(values, name);
  return v != nullptr ? static_cast<const char *>(v->value.get()) : nullptr;
}

const uint64_t *number_of(const std::vector<zek_xml_value> &values, const char *name) {
  const zek_xml_value *v = find_xml_attribute(values, name);
  return v != nullptr ? static_cast<const uint64_t *>(v->value.get()) : nullptr;
}

description_parse_state *state_of(void *user_data) {
  return static_cast<description_parse_state *>(user_data);
}

void tdesc_start_target(zek_xml_parser *parser, const zek_xml_element *, void *,
                        std::vector<zek_xml_value> &attributes) {
  const char *version = text_of(attributes, "version");
  if (version != nullptr && std::strcmp(version, "1.0") != 0)
    zek_xml_raise_error(parser, "Target description has unsupported version \"%s\"", version);
}

void tdesc_end_arch(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                    const char *body) {
  const vof_arch_info *arch = vof_scan_arch(body);
  if (arch == nullptr)
    zek_xml_raise_error(parser, "Target description specified unknown architecture \"%s\"", body);
  set_tdesc_architecture(state_of(user_data)->desc, arch);
}

void tdesc_end_osabi(zek_xml_parser *, const zek_xml_element *, void *user_data, const char *body) {
  zek_osabi osabi = osabi_from_name(body);
  if (osabi == ZEK_OSABI_UNKNOWN)
    report_warning("Target description specified unknown osabi \"%s\"", body);
  else
    set_tdesc_osabi(state_of(user_data)->desc, osabi);
}

void tdesc_end_compatible(zek_xml_parser *, const zek_xml_element *, void *user_data,
                          const char *body) {
  tdesc_add_compatible(state_of(user_data)->desc, vof_scan_arch(body));
}

void tdesc_start_feature(zek_xml_parser *, const zek_xml_element *, void *user_data,
                         std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  s->feature = tdesc_create_feature(s->desc, text_of(attributes, "name"));
}

void tdesc_start_reg(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                     std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  const char *name = text_of(attributes, "name");
  uint64_t bitsize = *number_of(attributes, "bitsize");
  const uint64_t *regnum_attr = number_of(attributes, "regnum");
  const char *type = text_of(attributes, "type");
  const char *group = text_of(attributes, "group");
  const uint64_t *save_restore = number_of(attributes, "save-restore");
  // Numbers beyond an int are nonsense from the target, not registers.
  if (bitsize > 1u << 20)
    zek_xml_raise_error(parser, "Can't convert %s=\"%llu\" to an integer", "bitsize",
                        static_cast<unsigned long long>(bitsize));
  long regnum = s->next_regnum;
  if (regnum_attr != nullptr) {
    if (*regnum_attr > 0x7fffffff)
      zek_xml_raise_error(parser, "Can't convert %s=\"%llu\" to an integer", "regnum",
                          static_cast<unsigned long long>(*regnum_attr));
    regnum = static_cast<long>(*regnum_attr);
  }
  if (type == nullptr) type = "int";
  if (std::strcmp(type, "int") != 0 && std::strcmp(type, "float") != 0 &&
      tdesc_named_type(s->feature, type) == nullptr)
    zek_xml_raise_error(parser, "Register \"%s\" has unknown type \"%s\"", name, type);
  tdesc_create_reg(s->feature, name, regnum, save_restore != nullptr ? int(*save_restore) : 1,
                   group, static_cast<int>(bitsize), type);
  s->next_regnum = regnum + 1;
}

uint64_t sized(zek_xml_parser *parser, const std::vector<zek_xml_value> &attributes,
               const char *what) {
  const uint64_t *size = number_of(attributes, "size");
  if (size == nullptr) return 0;
  if (*size > max_type_size)
    zek_xml_raise_error(parser, "%s size %llu is larger than maximum (%d)", what,
                        static_cast<unsigned long long>(*size), int(max_type_size));
  return *size;
}

void tdesc_start_struct(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                        std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  s->current_type = tdesc_create_struct(s->feature, text_of(attributes, "id"));
  s->current_type_size = 0;
  uint64_t size = sized(parser, attributes, "Struct");
  if (size > 0) {
    tdesc_set_struct_size(s->current_type, static_cast<int>(size));
    s->current_type_size = size;
  }
}

void tdesc_start_union(zek_xml_parser *, const zek_xml_element *, void *user_data,
                       std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  s->current_type = tdesc_create_union(s->feature, text_of(attributes, "id"));
  s->current_type_size = 0;
}

void tdesc_start_flags(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                       std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  uint64_t size = sized(parser, attributes, "Flags");
  // A flag word of no bytes holds nothing: refuse it here, not in the model.
  if (size == 0) zek_xml_raise_error(parser, "Flags \"%s\" has no size", text_of(attributes, "id"));
  s->current_type = tdesc_create_flags(s->feature, text_of(attributes, "id"), int(size));
  s->current_type_size = size;
}

void tdesc_start_enum(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                      std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  uint64_t size = sized(parser, attributes, "Enum");
  if (size == 0) zek_xml_raise_error(parser, "Enum \"%s\" has no size", text_of(attributes, "id"));
  s->current_type = tdesc_create_enum(s->feature, text_of(attributes, "id"), int(size));
  s->current_type_size = 0;
}

void tdesc_start_field(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                       std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  const char *name = text_of(attributes, "name");
  const char *type_name = text_of(attributes, "type");
  const uint64_t *start = number_of(attributes, "start");
  const uint64_t *end = number_of(attributes, "end");
  tdesc_type *field_type = type_name != nullptr ? tdesc_named_type(s->feature, type_name) : nullptr;
  tdesc_type_with_fields *t = s->current_type;
  if (start != nullptr) {
    if (*start > max_field_bitpos)
      zek_xml_raise_error(parser, "Field start %llu is larger than maximum (%d)",
                          static_cast<unsigned long long>(*start), int(max_field_bitpos));
    if (end == nullptr) zek_xml_raise_error(parser, "Missing end value");
    if (*end > max_field_bitpos)
      zek_xml_raise_error(parser, "Field end %llu is larger than maximum (%d)",
                          static_cast<unsigned long long>(*end), int(max_field_bitpos));
    if (s->current_type_size == 0)
      zek_xml_raise_error(parser, "Bitfields must live in explicitly sized types");
    if (field_type != nullptr && field_type->kind == TDESC_TYPE_BOOL && *start != *end)
      zek_xml_raise_error(parser, "Boolean fields must be one bit in size");
    if (*end >= 64)
      zek_xml_raise_error(parser, "Bitfield \"%s\" goes past 64 bits (unsupported)", name);
    if (*start > *end) zek_xml_raise_error(parser, "Bitfield \"%s\" has start after end", name);
    if (*end >= s->current_type_size * 8)
      zek_xml_raise_error(parser, "Bitfield \"%s\" does not fit in struct", name);
    int lo = static_cast<int>(*start), hi = static_cast<int>(*end);
    if (field_type != nullptr)
      tdesc_add_typed_bitfield(t, name, lo, hi, field_type);
    else if (lo == hi)
      tdesc_add_flag(t, lo, name);
    else
      tdesc_add_bitfield(t, name, lo, hi);
    return;
  }
  if (end != nullptr) {
    if (*end > max_field_bitpos)
      zek_xml_raise_error(parser, "Field end %llu is larger than maximum (%d)",
                          static_cast<unsigned long long>(*end), int(max_field_bitpos));
    zek_xml_raise_error(parser, "End specified but not start");
  }
  if (type_name == nullptr)
    zek_xml_raise_error(parser, "Field \"%s\" has neither type nor bit position", name);
  if (s->current_type_size != 0)
    zek_xml_raise_error(parser, "Explicitly sized type cannot contain non-bitfield \"%s\"", name);
  if (field_type == nullptr)
    zek_xml_raise_error(parser, "Field \"%s\" references undefined type \"%s\"", name, type_name);
  // A flags type takes no plain members.
  if (t->kind != TDESC_TYPE_STRUCT && t->kind != TDESC_TYPE_UNION)
    zek_xml_raise_error(parser, "Explicitly sized type cannot contain non-bitfield \"%s\"", name);
  tdesc_add_field(t, name, field_type);
}

void tdesc_start_enum_value(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                            std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  uint64_t value = *number_of(attributes, "value");
  if (value > max_enum_value)
    zek_xml_raise_error(parser, "Enum value %llu is larger than maximum (%d)",
                        static_cast<unsigned long long>(value), int(max_enum_value));
  tdesc_add_enum_value(s->current_type, static_cast<int>(value), text_of(attributes, "name"));
}

void tdesc_start_vector(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                        std::vector<zek_xml_value> &attributes) {
  description_parse_state *s = state_of(user_data);
  const char *id = text_of(attributes, "id");
  const char *type_name = text_of(attributes, "type");
  uint64_t count = *number_of(attributes, "count");
  if (count > max_type_size)
    zek_xml_raise_error(parser, "Vector size %llu is larger than maximum (%d)",
                        static_cast<unsigned long long>(count), int(max_type_size));
  tdesc_type *element = tdesc_named_type(s->feature, type_name);
  if (element == nullptr)
    zek_xml_raise_error(parser, "Vector \"%s\" references undefined type \"%s\"", id, type_name);
  tdesc_create_vector(s->feature, id, element, static_cast<int>(count));
}

constexpr zek_xml_attribute field_attributes[] = {
    {"name", 0, nullptr, nullptr},
    {"type", xml_attribute_optional, nullptr, nullptr},
    {"start", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {"end", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute enum_value_attributes[] = {
    {"name", 0, nullptr, nullptr},
    {"value", 0, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_element struct_union_children[] = {
    {"field", field_attributes, nullptr, xml_element_repeatable, tdesc_start_field, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_element enum_children[] = {
    {"evalue", enum_value_attributes, nullptr, xml_element_repeatable, tdesc_start_enum_value,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute reg_attributes[] = {
    {"name", 0, nullptr, nullptr},
    {"bitsize", 0, parse_xml_ulongest_attribute, nullptr},
    {"regnum", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {"type", xml_attribute_optional, nullptr, nullptr},
    {"group", xml_attribute_optional, nullptr, nullptr},
    {"save-restore", xml_attribute_optional, parse_xml_enum_attribute, zek_xml_enums_boolean},
    {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute struct_union_attributes[] = {
    {"id", 0, nullptr, nullptr},
    {"size", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute flags_attributes[] = {
    {"id", 0, nullptr, nullptr},
    {"size", 0, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute vector_attributes[] = {
    {"id", 0, nullptr, nullptr},
    {"type", 0, nullptr, nullptr},
    {"count", 0, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute feature_attributes[] = {{"name", 0, nullptr, nullptr},
                                                    {nullptr, 0, nullptr, nullptr}};
constexpr int opt_rep = xml_element_optional | xml_element_repeatable;
constexpr zek_xml_element feature_children[] = {
    {"reg", reg_attributes, nullptr, opt_rep, tdesc_start_reg, nullptr},
    {"struct", struct_union_attributes, struct_union_children, opt_rep, tdesc_start_struct,
     nullptr},
    {"union", struct_union_attributes, struct_union_children, opt_rep, tdesc_start_union, nullptr},
    {"flags", flags_attributes, struct_union_children, opt_rep, tdesc_start_flags, nullptr},
    {"enum", flags_attributes, enum_children, opt_rep, tdesc_start_enum, nullptr},
    {"vector", vector_attributes, nullptr, opt_rep, tdesc_start_vector, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_attribute target_attributes[] = {
    {"version", xml_attribute_optional, nullptr, nullptr}, {nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_element target_children[] = {
    {"architecture", nullptr, nullptr, xml_element_optional, nullptr, tdesc_end_arch},
    {"osabi", nullptr, nullptr, xml_element_optional, nullptr, tdesc_end_osabi},
    {"compatible", nullptr, nullptr, opt_rep, nullptr, tdesc_end_compatible},
    {"feature", feature_attributes, feature_children, opt_rep, tdesc_start_feature, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
constexpr zek_xml_element tdesc_elements[] = {
    {"target", target_attributes, target_children, 0, tdesc_start_target, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

std::unordered_map<std::string, const target_desc *> &description_cache() {
  static std::unordered_map<std::string, const target_desc *> cache;
  return cache;
}

const target_desc *parse_description_xml(const char *document, xml_fetch_another fetcher,
                                         void *baton) {
  std::string expanded;
  bool expanded_ok = false;
  try {
    expanded_ok = process_xincludes(expanded, "target description", document, fetcher, baton, 0);
  } catch (const zek_exception_error &ex) {
    // A refused include: the document is unusable, not the command.
    report_warning("%s", ex.what());
  }
  if (!expanded_ok) {
    report_warning("Could not load XML target description; ignoring");
    return nullptr;
  }
  auto found = description_cache().find(expanded);
  if (found != description_cache().end()) return found->second;
  description_parse_state state;
  state.desc = allocate_target_description();
  if (parse_xml_document("target description", "zek-target.dtd", tdesc_elements, expanded.c_str(),
                         &state) != 0) {
    report_warning("Could not load XML target description; ignoring");
    return nullptr;
  }
  description_cache().emplace(std::move(expanded), state.desc);
  return state.desc;
}

struct file_fetch_baton {
  std::string dirname;
};

std::optional<std::vector<char>> fetch_relative_file(const char *href, void *baton) {
  return read_xml_file_contents(href, static_cast<file_fetch_baton *>(baton)->dirname.c_str());
}

std::optional<std::vector<char>> reject_xml_include(const char *, void *) {
  raise_error("xincludes are unsupported with this method");
}

}  // namespace

const target_desc *read_description_file(const char *filename) {
  std::optional<std::vector<char>> text = read_xml_file_contents(filename, nullptr);
  if (!text) {
    report_warning("Could not open \"%s\"", filename);
    return nullptr;
  }
  file_fetch_baton baton;
  const char *slash = std::strrchr(filename, '/');
  if (slash != nullptr) baton.dirname.assign(filename, static_cast<size_t>(slash - filename));
  return parse_description_xml(text->data(), fetch_relative_file, &baton);
}

const target_desc *read_description_string(const char *text) {
  return parse_description_xml(text, reject_xml_include, nullptr);
}

namespace {

tdesc_target_interface &target_hooks() { return *installed_interface<tdesc_target_interface>(); }

std::optional<std::vector<char>> fetch_feature_from_target(const char *href, void *) {
  return target_hooks().read_features(href);
}

}  // namespace

std::optional<std::vector<char>> tdesc_target_interface::read_features(const char *) {
  return std::nullopt;
}
const target_desc *tdesc_target_interface::read_description() { return nullptr; }

const target_desc *target_read_description_xml() {
  std::optional<std::vector<char>> text = target_hooks().read_features("target.xml");
  if (!text) return nullptr;
  return parse_description_xml(text->data(), fetch_feature_from_target, nullptr);
}

const target_desc *top_target_read_description() { return target_hooks().read_description(); }

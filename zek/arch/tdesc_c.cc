// A description written as C source that rebuilds it through the builder
// calls ("maintenance print c-tdesc"), in the two shapes the generated files
// take, and the check of built-in descriptions against XML files
// ("maintenance check xml-descriptions").
#include "zek/arch/tdesc_c.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "vof/arch.h"
#include "zek/arch/target_descriptions.h"
#include "zek/inferior/inferior.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

static const char zek_source_file[] = "zek/target-descriptions";

namespace {

const char *base_name_of(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

}  // namespace

print_c_tdesc::print_c_tdesc(std::string *out, const std::string &filename_after_features)
    : m_out(out), m_filename_after_features(filename_after_features) {
  const char *base = base_name_of(m_filename_after_features.c_str());
  m_function = std::string(base, std::strcspn(base, "."));
  for (char &c : m_function)
    if (c == '-') c = '_';
}

void print_c_tdesc::print(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  *m_out += vprintf_to_string(fmt, args);
  va_end(args);
}

void print_c_tdesc::print_header() {
  print("/* THIS FILE IS GENERATED.  -*- buffer-read-only: t -*- vi:set ro:\n");
  print("  Original: %s */\n\n", base_name_of(m_filename_after_features.c_str()));
}

void print_c_tdesc::visit_pre_target(const target_desc &e) {
  print_header();
  print("#include \"defs.h\"\n");
  print("#include \"osabi.h\"\n");
  print("#include \"target-descriptions.h\"\n");
  print("\n");
  print("struct target_desc *tdesc_%s;\n", m_function.c_str());
  print("static void\n");
  print("initialize_tdesc_%s (void)\n", m_function.c_str());
  print("{\n");
  print("  struct target_desc *result = allocate_target_description ();\n");
  if (const char *arch = tdesc_arch_name_of(&e)) {
    print("  set_tdesc_architecture (result, vof_scan_arch (\"%s\"));\n", arch);
    print("\n");
  }
  if (const char *osabi = tdesc_osabi_name_of(&e)) {
    print("  set_tdesc_osabi (result, osabi_from_tdesc_string (\"%s\"));\n", osabi);
    print("\n");
  }
  for (const vof_arch_info *compatible : e.compatible)
    print("  tdesc_add_compatible (result, vof_scan_arch (\"%s\"));\n", compatible->printable_name);
  if (!e.compatible.empty()) print("\n");
  for (const auto &property : e.properties)
    print("  set_tdesc_property (result, \"%s\", \"%s\");\n", property.first.c_str(),
          property.second.c_str());
  print("  struct tdesc_feature *feature;\n");
}

void print_c_tdesc::visit_post_target(const target_desc &) {
  print("\n  tdesc_%s = result;\n", m_function.c_str());
  print("}\n");
}

void print_c_tdesc::visit_pre_feature(const tdesc_feature &e) {
  print("\n  feature = tdesc_create_feature (result, \"%s\");\n", e.name.c_str());
}

void print_c_tdesc::visit_builtin(const tdesc_type_builtin &t) {
  raise_error("C output is not supported type \"%s\".", t.name.c_str());
}

void print_c_tdesc::visit_vector(const tdesc_type_vector &t) {
  if (!m_printed_element_type) {
    print("  tdesc_type *element_type;\n");
    m_printed_element_type = true;
  }
  print("  element_type = tdesc_named_type (feature, \"%s\");\n", t.element_type->name.c_str());
  print("  tdesc_create_vector (feature, \"%s\", element_type, %d);\n", t.name.c_str(), t.count);
  print("\n");
}

void print_c_tdesc::print_field_type(const tdesc_type *type) {
  if (!m_printed_field_type) {
    print("  tdesc_type *field_type;\n");
    m_printed_field_type = true;
  }
  print("  field_type = ");
  print("tdesc_named_type (feature, \"%s\");\n", type->name.c_str());
}

void print_c_tdesc::print_fields(const tdesc_type_with_fields &t) {
  for (const tdesc_type_field &f : t.fields) {
    zek_assert_as(f.type != nullptr, "f.type != NULL");
    if (f.start == -1) {
      zek_assert_as(t.kind == TDESC_TYPE_STRUCT, "t->kind == TDESC_TYPE_STRUCT");
      print_field_type(f.type);
      print("  tdesc_add_field (type_with_fields, \"%s\", field_type);\n", f.name.c_str());
      continue;
    }
    zek_assert_as(f.end != -1, "f.end != -1");
    if (f.type->kind == TDESC_TYPE_BOOL) {
      zek_assert_as(f.start == f.end, "f.start == f.end");
      print("  tdesc_add_flag (type_with_fields, %d, \"%s\");\n", f.start, f.name.c_str());
    } else if ((t.size == 4 && f.type->kind == TDESC_TYPE_UINT32) ||
               (t.size == 8 && f.type->kind == TDESC_TYPE_UINT64)) {
      print("  tdesc_add_bitfield (type_with_fields, \"%s\", %d, %d);\n", f.name.c_str(), f.start,
            f.end);
    } else {
      print_field_type(f.type);
      print("  tdesc_add_typed_bitfield (type_with_fields, \"%s\", %d, %d, field_type);\n",
            f.name.c_str(), f.start, f.end);
    }
  }
}

void print_c_tdesc::visit_with_fields(const tdesc_type_with_fields &t) {
  if (!m_printed_type_with_fields) {
    print("  tdesc_type_with_fields *type_with_fields;\n");
    m_printed_type_with_fields = true;
  }
  switch (t.kind) {
    case TDESC_TYPE_STRUCT:
    case TDESC_TYPE_FLAGS:
      if (t.kind == TDESC_TYPE_STRUCT) {
        print("  type_with_fields = tdesc_create_struct (feature, \"%s\");\n", t.name.c_str());
        if (t.size != 0) print("  tdesc_set_struct_size (type_with_fields, %d);\n", t.size);
      } else {
        print("  type_with_fields = tdesc_create_flags (feature, \"%s\", %d);\n", t.name.c_str(),
              t.size);
      }
      print_fields(t);
      break;
    case TDESC_TYPE_UNION:
      print("  type_with_fields = tdesc_create_union (feature, \"%s\");\n", t.name.c_str());
      for (const tdesc_type_field &f : t.fields) {
        zek_assert_as(f.type != nullptr, "f.type != NULL");
        print_field_type(f.type);
        print("  tdesc_add_field (type_with_fields, \"%s\", field_type);\n", f.name.c_str());
      }
      break;
    case TDESC_TYPE_ENUM:
      print("  type_with_fields = tdesc_create_enum (feature, \"%s\", %d);\n", t.name.c_str(),
            t.size);
      for (const tdesc_type_field &f : t.fields)
        print("  tdesc_add_enum_value (type_with_fields, %d, \"%s\");\n", f.start, f.name.c_str());
      break;
    default:
      raise_error("C output is not supported type \"%s\".", t.name.c_str());
  }
  print("\n");
}

void print_c_tdesc::print_reg_tail(const tdesc_reg &r) {
  if (!r.group.empty())
    print("\"%s\", ", r.group.c_str());
  else
    print("NULL, ");
  print("%d, \"%s\");\n", r.bitsize, r.type.c_str());
}

void print_c_tdesc::visit_reg(const tdesc_reg &r) {
  print("  tdesc_create_reg (feature, \"%s\", %ld, %d, ", r.name.c_str(), r.target_regnum,
        r.save_restore);
  print_reg_tail(r);
}

print_c_feature::print_c_feature(std::string *out, const std::string &filename_after_features)
    : print_c_tdesc(out, filename_after_features) {
  // The feature's name: the path without its extension.
  size_t dot = filename_after_features.rfind('.');
  m_name = filename_after_features.substr(0, dot);
}

void print_c_feature::visit_pre_target(const target_desc &) {
  print_header();
  print("#include \"zeksupport/tdesc.h\"\n");
  print("\n");
}

void print_c_feature::visit_post_target(const target_desc &) {}

void print_c_feature::visit_pre_feature(const tdesc_feature &e) {
  std::string function(m_name, 0, m_name.find('.'));
  for (char &c : function)
    if (c == '/' || c == '-') c = '_';
  print("static int\n");
  print("create_feature_%s ", function.c_str());
  print("(struct target_desc *result, long regnum)\n");
  print("{\n");
  print("  struct tdesc_feature *feature;\n");
  print("\n  feature = tdesc_create_feature (result, \"%s\");\n", e.name.c_str());
}

void print_c_feature::visit_post_feature(const tdesc_feature &) {
  print("  return regnum;\n");
  print("}\n");
}

void print_c_feature::visit_reg(const tdesc_reg &r) {
  // The generated code numbers registers in order: a gap is a jump
  // forward, a smaller number cannot be written.
  if (r.target_regnum < m_next_regnum) {
    print("ERROR: \"regnum\" attribute %ld ", r.target_regnum);
    print("is not the largest number (%d).\n", m_next_regnum);
    raise_error("\"regnum\" attribute %ld is not the largest number (%d).", r.target_regnum,
                m_next_regnum);
  }
  if (r.target_regnum > m_next_regnum) {
    print("  regnum = %ld;\n", r.target_regnum);
    m_next_regnum = static_cast<int>(r.target_regnum);
  }
  print("  tdesc_create_reg (feature, \"%s\", regnum++, %d, ", r.name.c_str(), r.save_restore);
  print_reg_tail(r);
  ++m_next_regnum;
}

// ---------------------------------------------------------------------------
// The commands.

namespace {

using xml_tdesc_list = std::vector<std::pair<std::string, const target_desc *>>;

xml_tdesc_list &xml_tdesc() {
  static xml_tdesc_list list;
  return list;
}

// Whether the paths after "/features/" name a file of one of the families
// whose descriptions are built from per-feature functions.
bool uses_feature_printer(const std::string &path) {
  static const char *const prefixes[] = {
      "i386/32bit-", "i386/64bit-", "i386/x32-core.xml", "riscv/", "tic6x-", "aarch64", "arm/",
  };
  for (const char *prefix : prefixes)
    if (path.compare(0, std::strlen(prefix), prefix) == 0) return true;
  return false;
}

// The description written as XML and read back must be the one it came
// from.
bool maint_print_xml_tdesc_roundtrip(const char *name, const target_desc *desc) {
  const char *xml = tdesc_features_xml_text(desc);
  if (xml == nullptr || *xml != '@') {
    printf_paged(zek_stdout, "Could not convert description for %s to xml.\n", name);
    return false;
  }
  const target_desc *second = read_description_string(xml + 1);
  if (second == nullptr) {
    printf_paged(zek_stdout, "Could not convert description for %s from xml.\n", name);
    return false;
  }
  if (!tdesc_equal(*desc, *second)) {
    printf_paged(zek_stdout, "Converted description for %s does not match.\n", name);
    return false;
  }
  return true;
}

}  // namespace

void record_xml_tdesc(const char *xml_file, const target_desc *desc) {
  xml_tdesc().emplace_back(xml_file, desc);
}

void maint_print_c_tdesc_cmd(const char *args, int) {
  const target_desc *desc;
  std::string filename;
  if (args == nullptr || *args == '\0') {
    desc = fetched_target_description();
    const tdesc_info *info = tdesc_info_of(current_inferior());
    if (info != nullptr && info->filename != nullptr) filename = info->filename;
  } else {
    filename = args;
    desc = read_description_file(args);
  }
  if (desc == nullptr) raise_error("There is no target description to print.");
  if (filename.empty())
    raise_error("The current target description did not come from an XML file.");

  std::string after_features = filename;
  size_t features = filename.rfind("/features/");
  if (features != std::string::npos) after_features = filename.substr(features + 10);

  // What the printer made is written also when it stops with an error.
  std::string text;
  scope_exit write_text([&text] { puts_unpaged(text.c_str(), zek_stdout); });
  if (uses_feature_printer(after_features)) {
    print_c_feature printer(&text, after_features);
    desc->accept(printer);
  } else {
    print_c_tdesc printer(&text, after_features);
    desc->accept(printer);
  }
}

void maintenance_check_xml_descriptions(const char *dir, int) {
  if (dir == nullptr || *dir == '\0') raise_error("Missing dir name");
  std::string expanded = zek_tilde_expand(dir);
  int failed = 0;
  for (const auto &[name, desc] : xml_tdesc()) {
    std::string path = expanded + "/" + name;
    const target_desc *read = read_description_file(path.c_str());
    if (read == nullptr || !tdesc_equal(*read, *desc)) {
      printf_paged(zek_stdout, "Descriptions for %s do not match.\n", name.c_str());
      ++failed;
      continue;
    }
    if (!maint_print_xml_tdesc_roundtrip(name.c_str(), read)) ++failed;
    if (!maint_print_xml_tdesc_roundtrip(name.c_str(), desc)) ++failed;
  }
  printf_paged(zek_stdout, "Tested %lu XML files, %d failed\n",
               static_cast<unsigned long>(xml_tdesc().size()), failed);
}

void _install_tdesc_c() {
  register_session_reset([] { xml_tdesc().clear(); });
}

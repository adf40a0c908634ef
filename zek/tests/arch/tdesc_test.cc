// The target-description model and its XML reader: builders and their
// checks, the written form read back to an equal description, register
// numbering, the document limits and refusals, and the cache.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "vof/arch.h"
#include "zek/arch/osabi.h"
#include "zek/arch/tdesc_c.h"
#include "zek/arch/target_descriptions.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"

using zektest::UiTest;

namespace {

class TdescTest : public UiTest {
 protected:
  // A document of one feature holding the given body.
  static std::string document(const std::string &body, const std::string &target_attrs = "") {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE target SYSTEM \"zek-target.dtd\">\n<target" +
           target_attrs + ">\n<feature name=\"f\">\n" + body + "</feature>\n</target>\n";
  }
  const target_desc *read(const std::string &text) {
    err_.clear();
    return read_description_string(text.c_str());
  }
};

TEST_F(TdescTest, BuildersAndResolution) {
  tdesc_feature feature("f");
  tdesc_reg *unknown = tdesc_create_reg(&feature, "a", 0, 1, nullptr, 32, nullptr);
  EXPECT_EQ(unknown->type, "<unknown>");
  EXPECT_EQ(unknown->tdesc_type_of, nullptr);
  tdesc_reg *early = tdesc_create_reg(&feature, "b", 1, 1, nullptr, 32, "later");
  tdesc_create_struct(&feature, "later");
  EXPECT_EQ(early->tdesc_type_of, nullptr);  // resolved at creation only
  tdesc_type_with_fields *wide = tdesc_create_flags(&feature, "wide", 8);
  tdesc_add_bitfield(wide, "x", 0, 3);
  EXPECT_EQ(wide->fields[0].type->name, "uint64");
  tdesc_type_with_fields *narrow = tdesc_create_flags(&feature, "narrow", 4);
  tdesc_add_bitfield(narrow, "y", 0, 3);
  EXPECT_EQ(narrow->fields[0].type->name, "uint32");
  tdesc_type_with_fields *own = tdesc_create_struct(&feature, "int32");
  EXPECT_EQ(tdesc_named_type(&feature, "int32"), own);
  EXPECT_EQ(tdesc_named_type(&feature, "ieee_double")->kind, TDESC_TYPE_IEEE_DOUBLE);
  EXPECT_NE(internal_error_of([&] {
              tdesc_create_flags(&feature, "zero", 0);
            }).find("Assertion `size > 0' failed."),
            std::string::npos);
  EXPECT_NE(internal_error_of([&] {
              tdesc_add_enum_value(own, 1, "v");
            }).find("type->kind == TDESC_TYPE_ENUM"),
            std::string::npos);
  EXPECT_NE(internal_error_of([] {
              tdesc_predefined_type(TDESC_TYPE_VECTOR);
            }).find("bad predefined tdesc type"),
            std::string::npos);
}

TEST_F(TdescTest, WrittenFormReadsBackEqual) {
  target_desc *desc = allocate_target_description();
  set_tdesc_architecture(desc, &vof_sparc_arch);
  set_tdesc_osabi(desc, ZEK_OSABI_NEWLIB);
  tdesc_feature *f = tdesc_create_feature(desc, "org.tolk.zek.sparc.cpu");
  tdesc_type_with_fields *flags = tdesc_create_flags(f, "psr_t", 4);
  tdesc_add_flag(flags, 5, "ET");
  tdesc_add_bitfield(flags, "cwp", 0, 4);
  tdesc_type_with_fields *st = tdesc_create_struct(f, "pair");
  tdesc_add_field(st, "lo", tdesc_named_type(f, "uint32"));
  tdesc_type_with_fields *un = tdesc_create_union(f, "either");
  tdesc_add_field(un, "i", tdesc_named_type(f, "int32"));
  tdesc_create_vector(f, "v4", tdesc_named_type(f, "uint8"), 4);
  tdesc_type_with_fields *en = tdesc_create_enum(f, "mode", 4);
  tdesc_add_enum_value(en, 3, "three");
  tdesc_create_reg(f, "g0", 0, 1, nullptr, 32, "uint32");
  tdesc_create_reg(f, "psr", 65, 0, "system", 32, "psr_t");
  const char *text = tdesc_features_xml_text(desc);
  std::string xml(text);
  ASSERT_EQ(xml.rfind("@<?xml version=\"1.0\"?>\n<!DOCTYPE target SYSTEM \"zek-target.dtd\">\n", 0),
            0u);
  EXPECT_NE(xml.find("<architecture>sparc</architecture>\n<osabi>Newlib</osabi><feature"),
            std::string::npos);
  EXPECT_NE(
      xml.find("<flags id=\"psr_t\" size=\"4\">\n  <field name=\"ET\" start=\"5\" end=\"5\"/>"),
      std::string::npos);
  EXPECT_NE(xml.find("<reg name=\"psr\" bitsize=\"32\" type=\"psr_t\" regnum=\"65\" "
                     "group=\"system\" save-restore=\"no\"/>\n"),
            std::string::npos);
  EXPECT_NE(xml.find("<reg name=\"g0\" bitsize=\"32\" type=\"uint32\" regnum=\"0\"/>\n"),
            std::string::npos);
  EXPECT_EQ(tdesc_features_xml_text(desc), text);  // made once
  const target_desc *again = read(xml.substr(1));
  ASSERT_NE(again, nullptr) << err_.string();
  EXPECT_TRUE(tdesc_equal(*desc, *again));
}

TEST_F(TdescTest, RegistersNumberOnFromTheLastRegnum) {
  const target_desc *d = read(
      document("<reg name=\"a\" bitsize=\"32\" regnum=\"40\"/>\n<reg name=\"b\" bitsize=\"32\"/>\n"
               "<reg name=\"c\" bitsize=\"64\" type=\"float\" save-restore=\"no\"/>\n"));
  ASSERT_NE(d, nullptr) << err_.string();
  const auto &regs = d->features[0]->registers;
  ASSERT_EQ(regs.size(), 3u);
  EXPECT_EQ(regs[1]->target_regnum, 41);
  EXPECT_EQ(regs[2]->target_regnum, 42);
  EXPECT_EQ(regs[0]->type, "int");
  EXPECT_EQ(regs[2]->save_restore, 0);
}

TEST_F(TdescTest, RefusedDocuments) {
  static const struct {
    const char *what;
    std::string text;
    const char *message;
  } rows[] = {
      {"version", document("", " version=\"2.0\""),
       "Target description has unsupported version \"2.0\""},
      {"unsized bit-field",
       document("<struct id=\"s\"><field name=\"x\" start=\"0\" end=\"1\"/></struct>\n"),
       "Bitfields must live in explicitly sized types"},
      {"wide bool",
       document("<flags id=\"f\" size=\"4\"><field name=\"b\" type=\"bool\" "
                "start=\"3\" end=\"4\"/></flags>\n"),
       "Boolean fields must be one bit in size"},
      {"unknown reg type", document("<reg name=\"r\" bitsize=\"32\" type=\"nosuch\"/>\n"),
       "Register \"r\" has unknown type \"nosuch\""},
      {"big vector", document("<vector id=\"v\" type=\"uint8\" count=\"65537\"/>\n"),
       "Vector size 65537 is larger than maximum (65536)"},
      {"bad number", document("<reg name=\"r\" bitsize=\"lots\"/>\n"),
       "Can't convert bitsize=\"lots\" to an integer"},
      {"past 64 bits",
       document("<flags id=\"f\" size=\"16\"><field name=\"x\" start=\"60\" "
                "end=\"70\"/></flags>\n"),
       "Bitfield \"x\" goes past 64 bits (unsupported)"},
      {"zero flags",
       document("<flags id=\"f\" size=\"0\"><field name=\"x\" start=\"0\" "
                "end=\"0\"/></flags>\n"),
       "Flags \"f\" has no size"},
      {"huge enum value",
       document("<enum id=\"e\" size=\"4\"><evalue name=\"v\" "
                "value=\"4294967296\"/></enum>\n"),
       "Enum value 4294967296 is larger than maximum (2147483647)"},
      {"include", document("<xi:include href=\"/etc/passwd\"/>\n"),
       "xincludes are unsupported with this method"},
      {"not xml", "<target", ""},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(read(r.text), nullptr);
    EXPECT_NE(err_.string().find(r.message), std::string::npos) << err_.string();
    EXPECT_NE(err_.string().find("Could not load XML target description; ignoring"),
              std::string::npos);
  }
}

TEST_F(TdescTest, AcceptedOddities) {
  const target_desc *d = read(
      document("<flags id=\"f\" size=\"4\"><field name=\"one\" start=\"3\" end=\"3\"/></flags>\n",
               "") +
      std::string());
  ASSERT_NE(d, nullptr);
  const auto *flags = static_cast<const tdesc_type_with_fields *>(d->features[0]->types[0].get());
  EXPECT_EQ(flags->fields[0].type->kind, TDESC_TYPE_BOOL);
  EXPECT_EQ(
      read(document("<reg name=\"r\" bitsize=\"8\"/>\n")),
      read(document("<reg name=\"r\" bitsize=\"8\"/>\n")));  // the same text, the same description
  std::string nonsense =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE target SYSTEM \"zek-target.dtd\">\n<target>\n"
      "<osabi>nonsense</osabi>\n</target>\n";
  const target_desc *o = read(nonsense);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->osabi, 0);
  EXPECT_NE(err_.string().find("Target description specified unknown osabi \"nonsense\""),
            std::string::npos);
}

// What the builders set is what the accessors give, none where unset.
TEST_F(TdescTest, AccessorsAndNumberingHelpers) {
  target_desc *desc = allocate_target_description();
  EXPECT_EQ(tdesc_arch_name_of(desc), nullptr);
  EXPECT_EQ(tdesc_osabi_name_of(desc), nullptr);
  set_tdesc_architecture(desc, "sparc:v8plus");
  set_tdesc_osabi(desc, "Newlib");
  set_tdesc_property(desc, "key", "value");
  EXPECT_STREQ(tdesc_arch_name_of(desc), "sparc:v8plus");
  EXPECT_EQ(tdesc_osabi(desc), ZEK_OSABI_NEWLIB);
  EXPECT_STREQ(tdesc_osabi_name_of(desc), "Newlib");
  EXPECT_STREQ(tdesc_property_of(desc, "key"), "value");
  EXPECT_EQ(tdesc_property_of(desc, "other"), nullptr);
  tdesc_feature *f = tdesc_create_feature(desc, "org.tolk.zek.sparc.cpu");
  EXPECT_STREQ(tdesc_feature_name_of(f), "org.tolk.zek.sparc.cpu");
  tdesc_create_reg(f, "FP", 30, 1, nullptr, 32, "uint32");
  EXPECT_TRUE(tdesc_has_register_named(f, "fp"));
  EXPECT_FALSE(tdesc_has_register_named(f, "sp"));
  EXPECT_EQ(tdesc_register_bitsize(f, "fp"), 32);
  EXPECT_NE(internal_error_of([&] { tdesc_register_bitsize(f, "sp"); }).find("reg != NULL"),
            std::string::npos);
  tdesc_arch_data *data = tdesc_data_alloc();
  const char *const missing[] = {"i6", "sp", nullptr};
  const char *const names[] = {"i6", "fp", nullptr};
  EXPECT_FALSE(tdesc_number_register_choices(f, data, 30, missing));
  EXPECT_TRUE(tdesc_number_register_choices(f, data, 30, names));
  tdesc_data_cleanup(data);
}

// The per-file C form of a description built in memory, properties and
// compatible processors included (the reader takes no properties).
TEST_F(TdescTest, CWriterOfABuiltDescription) {
  target_desc *desc = allocate_target_description();
  set_tdesc_architecture(desc, &vof_sparc_arch);
  tdesc_add_compatible(desc, vof_scan_arch("sparc:v8plus"));
  set_tdesc_property(desc, "board", "leon3");
  tdesc_feature *f = tdesc_create_feature(desc, "org.tolk.zek.sparc.cp0");
  tdesc_create_reg(f, "psr", 65, 1, "system", 32, "uint32");
  std::string out;
  print_c_tdesc printer(&out, "sparc-leon3.xml");
  desc->accept(printer);
  EXPECT_EQ(out,
            "/* THIS FILE IS GENERATED.  -*- buffer-read-only: t -*- vi:set ro:\n"
            "  Original: sparc-leon3.xml */\n\n"
            "#include \"defs.h\"\n"
            "#include \"osabi.h\"\n"
            "#include \"target-descriptions.h\"\n"
            "\n"
            "struct target_desc *tdesc_sparc_leon3;\n"
            "static void\n"
            "initialize_tdesc_sparc_leon3 (void)\n"
            "{\n"
            "  struct target_desc *result = allocate_target_description ();\n"
            "  set_tdesc_architecture (result, vof_scan_arch (\"sparc\"));\n"
            "\n"
            "  tdesc_add_compatible (result, vof_scan_arch (\"sparc:v8plus\"));\n"
            "\n"
            "  set_tdesc_property (result, \"board\", \"leon3\");\n"
            "  struct tdesc_feature *feature;\n"
            "\n"
            "  feature = tdesc_create_feature (result, \"org.tolk.zek.sparc.cp0\");\n"
            "  tdesc_create_reg (feature, \"psr\", 65, 1, \"system\", 32, \"uint32\");\n"
            "\n"
            "  tdesc_sparc_leon3 = result;\n"
            "}\n");
}

// Built-in descriptions against the files of their names: an equal file
// passes both round trips, a different or missing one does not match.
TEST_F(TdescTest, CheckXmlDescriptionsAgainstFiles) {
  testsupport::scratch_dir dir("zek-tdesc");
  ASSERT_FALSE(dir.path().empty());
  std::string reg = "<reg name=\"g0\" bitsize=\"32\" type=\"uint32\" regnum=\"0\"/>\n";
  std::ofstream(dir.file("same.xml")) << document(reg, "><architecture>sparc</architecture");
  std::ofstream(dir.file("other.xml"))
      << document("<reg name=\"g1\" bitsize=\"32\" type=\"uint32\" regnum=\"0\"/>\n",
                  "><architecture>sparc</architecture");
  auto built = [] {
    target_desc *desc = allocate_target_description();
    set_tdesc_architecture(desc, &vof_sparc_arch);
    tdesc_feature *f = tdesc_create_feature(desc, "f");
    tdesc_create_reg(f, "g0", 0, 1, nullptr, 32, "uint32");
    return desc;
  };
  record_xml_tdesc("same.xml", built());
  record_xml_tdesc("other.xml", built());
  record_xml_tdesc("gone.xml", built());
  maintenance_check_xml_descriptions(dir.path().c_str(), 0);
  EXPECT_EQ(out_.string(),
            "Descriptions for other.xml do not match.\n"
            "Descriptions for gone.xml do not match.\n"
            "Tested 3 XML files, 2 failed\n");
}

// The target's description is the top target's: its "target.xml" with the
// documents that includes, or the description it holds; without a target
// stack there is none.
TEST_F(TdescTest, DescriptionsComeFromTheTopTarget) {
  struct top_target : tdesc_target_interface {
    std::map<std::string, std::string> documents;
    std::vector<std::string> asked;
    const target_desc *own = nullptr;
    std::optional<std::vector<char>> read_features(const char *annex) override {
      asked.push_back(annex);
      auto it = documents.find(annex);
      if (it == documents.end()) return std::nullopt;
      return std::vector<char>(it->second.c_str(), it->second.c_str() + it->second.size() + 1);
    }
    const target_desc *read_description() override { return own; }
  };
  const std::string target_xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE target SYSTEM \"zek-target.dtd\">\n"
      "<target>\n<xi:include href=\"regs.xml\"/>\n</target>\n";
  const std::string regs_xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE feature SYSTEM \"zek-target.dtd\">\n"
      "<feature name=\"f\">\n<reg name=\"r0\" bitsize=\"32\"/>\n</feature>\n";
  {
    zektest::scoped_hooks<tdesc_target_interface> none(
        interface_defaults<tdesc_target_interface>());
    EXPECT_EQ(target_read_description_xml(), nullptr);
    EXPECT_EQ(top_target_read_description(), nullptr);
  }
  top_target top;
  zektest::scoped_hooks<tdesc_target_interface> installed(top);
  EXPECT_EQ(target_read_description_xml(), nullptr);
  EXPECT_EQ(top.asked, std::vector<std::string>{"target.xml"});
  top.documents = {{"target.xml", target_xml}, {"regs.xml", regs_xml}};
  top.asked.clear();
  const target_desc *desc = target_read_description_xml();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(top.asked, (std::vector<std::string>{"target.xml", "regs.xml"}));
  const tdesc_feature *feature = tdesc_find_feature(desc, "f");
  ASSERT_NE(feature, nullptr);
  EXPECT_TRUE(tdesc_has_register_named(feature, "r0"));
  top.own = desc;
  EXPECT_EQ(top_target_read_description(), desc);
}

}  // namespace

// The target-supplied library list: the "library-list" document read from
// the target's libraries object into shared-library entries, and each
// library's sections relocated by its section addresses or segment bases.
#include "zek/symtab/solib_target.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "vof/section.h"
#include "zek/inferior/target_access.h"
#include "zek/support/xml_support.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_address.h"

namespace {

constexpr char zek_source_file[] = "zek/solib-target";

// The libraries object of the target transfer interface.
constexpr int target_object_libraries = 11;

struct library_list_state {
  std::vector<target_library_record> records;
};

target_library_record &current_library(void *user_data) {
  return static_cast<library_list_state *>(user_data)->records.back();
}

uint64_t address_attribute(std::vector<zek_xml_value> &attributes) {
  return *static_cast<const uint64_t *>(find_xml_attribute(attributes, "address")->value.get());
}

void library_list_start(zek_xml_parser *parser, const zek_xml_element *, void *,
                        std::vector<zek_xml_value> &attributes) {
  const zek_xml_value *version = find_xml_attribute(attributes, "version");
  if (version && std::strcmp(static_cast<const char *>(version->value.get()), "1.0") != 0)
    zek_xml_raise_error(parser, "Library list has unsupported version \"%s\"",
                        static_cast<const char *>(version->value.get()));
}

void library_start(zek_xml_parser *, const zek_xml_element *, void *user_data,
                   std::vector<zek_xml_value> &attributes) {
  target_library_record record;
  record.name = static_cast<const char *>(find_xml_attribute(attributes, "name")->value.get());
  static_cast<library_list_state *>(user_data)->records.push_back(std::move(record));
}

void library_end(zek_xml_parser *parser, const zek_xml_element *, void *user_data, const char *) {
  const target_library_record &record = current_library(user_data);
  if (record.segment_bases.empty() && record.section_addrs.empty())
    zek_xml_raise_error(parser, "No segment or section bases defined");
}

void segment_start(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                   std::vector<zek_xml_value> &attributes) {
  target_library_record &record = current_library(user_data);
  if (!record.section_addrs.empty())
    zek_xml_raise_error(parser, "Library list with both segments and sections");
  record.segment_bases.push_back(address_attribute(attributes));
}

void section_start(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                   std::vector<zek_xml_value> &attributes) {
  target_library_record &record = current_library(user_data);
  if (!record.segment_bases.empty())
    zek_xml_raise_error(parser, "Library list with both segments and sections");
  record.section_addrs.push_back(address_attribute(attributes));
}

constexpr zek_xml_attribute address_attributes[] = {
    {"address", 0, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_element library_children[] = {
    {"segment", address_attributes, nullptr, xml_element_optional | xml_element_repeatable,
     segment_start, nullptr},
    {"section", address_attributes, nullptr, xml_element_optional | xml_element_repeatable,
     section_start, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_attribute library_attributes[] = {
    {"name", 0, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_element library_list_children[] = {
    {"library", library_attributes, library_children, xml_element_optional | xml_element_repeatable,
     library_start, library_end},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_attribute library_list_attributes[] = {
    {"version", xml_attribute_optional, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_element library_list_elements[] = {
    {"library-list", library_list_attributes, library_list_children, 0, library_list_start,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

// The whole libraries object as text, or false when the target has none.
// The transfer goes through the stack's partial transfers, which end at
// the object's end.
bool read_libraries_object(std::string *text) {
  target_ops *top = top_of_target_stack();
  if (!top) return false;
  uint8_t buffer[4096];
  for (;;) {
    uint64_t got = 0;
    target_xfer_status status =
        target_xfer_partial(top, static_cast<target_object>(target_object_libraries), nullptr,
                            buffer, nullptr, text->size(), sizeof buffer, &got);
    if (status == TARGET_XFER_EOF) return true;
    if (status != TARGET_XFER_OK || got == 0 || got > sizeof buffer) return !text->empty();
    text->append(reinterpret_cast<const char *>(buffer), static_cast<size_t>(got));
  }
}

// Offsets from the section addresses: the n-th allocated section moves to
// the n-th address.
void offsets_from_section_addrs(so_list *so, target_library_record *li, vof *handle) {
  int allocated = 0;
  for (vof_section *s = vof_first_section(handle); s; s = s->next)
    if (s->flags & ALLOC) ++allocated;
  if (static_cast<size_t>(allocated) != li->section_addrs.size()) {
    report_warning("Could not relocate shared library \"%s\": wrong number of ALLOC sections",
                   so->host_name);
    return;
  }
  uint64_t low = UINT64_MAX, high = 0;
  bool sized = false;
  size_t n = 0;
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    if (!(s->flags & ALLOC)) continue;
    uint64_t address = li->section_addrs[n++];
    // The displacement that puts the section at its address; for a file
    // whose sections start at 0 it is the address itself.
    li->relocation_offsets[static_cast<size_t>(section_index_with_specials(handle, s))] =
        address - s->vma;
    if (s->size > 0) {
      sized = true;
      low = std::min(low, address);
      high = std::max(high, address + s->size - 1);
      zek_assert_as(low <= high, "so->addr_low <= so->addr_high");
    }
  }
  so->low_address = sized ? low : 0;
  so->high_address = sized ? high : 0;
}

// Offsets from the segment bases; the library's range runs over the
// segments that moved by the first one's displacement.
void offsets_from_segment_bases(so_list *so, target_library_record *li, vof *handle) {
  zek_assert_as(!li->segment_bases.empty(), "li->segment_bases.size () > 0");
  symfile_segment_data_up data = segment_data_of_handle(handle);
  if (!data || data->num_segments == 0) {
    report_warning("Could not relocate shared library \"%s\": no segments", so->host_name);
    return;
  }
  int bases = static_cast<int>(li->segment_bases.size());
  if (!symfile_map_offsets_to_segments(handle, data.get(), li->relocation_offsets, bases,
                                       li->segment_bases.data()))
    report_warning("Could not relocate shared library \"%s\": bad offsets", so->host_name);
  uint64_t delta = li->segment_bases[0] - data->segment_bases[0];
  int covered = 1;
  while (covered < data->num_segments &&
         (covered >= bases || li->segment_bases[static_cast<size_t>(covered)] -
                                      data->segment_bases[static_cast<size_t>(covered)] ==
                                  delta))
    ++covered;
  size_t last = static_cast<size_t>(covered - 1);
  so->low_address = li->segment_bases[0];
  so->high_address = data->segment_bases[last] + data->segment_lengths[last] + delta;
  zek_assert_as(so->low_address <= so->high_address, "so->addr_low <= so->addr_high");
  release_segment_data(std::move(data));
}

void solib_target_relocate_section_addresses(so_list *so, library_section *sec) {
  auto *li = static_cast<target_library_record *>(so->lm_data);
  vof *handle = so->vof_handle.get();
  if (!li->offsets_built) {
    li->offsets_built = true;
    li->relocation_offsets.assign(static_cast<size_t>(zek_vof_count_sections(handle)), 0);
    if (!li->section_addrs.empty()) {
      offsets_from_section_addrs(so, li, handle);
    } else {
      offsets_from_segment_bases(so, li, handle);
    }
  }
  int index = section_index_with_specials(handle, sec->the_vof_section);
  if (index >= 0 && static_cast<size_t>(index) < li->relocation_offsets.size()) {
    uint64_t offset = li->relocation_offsets[static_cast<size_t>(index)];
    sec->addr += offset;
    sec->endaddr += offset;
  }
}

void solib_target_free_so(so_list *so) {
  auto *li = static_cast<target_library_record *>(so->lm_data);
  zek_assert_as(li->name.empty(), "li->name.empty ()");
  delete li;
  so->lm_data = nullptr;
}

void nothing() {}
void nothing_from_tty(int) {}
int no_program_symbol_file(int) { return 0; }
bool in_plt_section(uint64_t pc) { return pc_in_named_section(pc, ".plt"); }

target_so_ops make_solib_target_so_ops() {
  target_so_ops o;
  o.relocate_section_addresses = solib_target_relocate_section_addresses;
  o.free_so = solib_target_free_so;
  o.clear_list_data = nothing;
  o.solib_create_inferior_hook = nothing_from_tty;
  o.list_current_libraries = read_target_library_list;
  o.open_program_symbol_file = no_program_symbol_file;
  o.in_resolver_code = in_plt_section;
  o.open_library_file = open_library_file;
  return o;
}

}  // namespace

const target_so_ops solib_target_so_ops = make_solib_target_so_ops();

std::vector<target_library_record> parse_library_list(const char *document) {
  library_list_state state;
  if (parse_xml_document("target library list", "library-list.dtd", library_list_elements, document,
                         &state) != 0)
    return {};
  return std::move(state.records);
}

so_list *read_target_library_list() {
  std::string text;
  if (!read_libraries_object(&text)) return nullptr;
  std::vector<target_library_record> records = parse_library_list(text.c_str());
  so_list *head = nullptr;
  so_list **link = &head;
  for (target_library_record &record : records) {
    auto *so = new so_list;
    std::strncpy(so->reported_name, record.name.c_str(), so_name_max_path_size - 1);
    std::strncpy(so->host_name, record.name.c_str(), so_name_max_path_size - 1);
    record.name.clear();
    so->lm_data = new target_library_record(std::move(record));
    *link = so;
    link = &so->next;
  }
  return head;
}

void _initialize_solib_target() {
  if (!current_target_so_ops) current_target_so_ops = &solib_target_so_ops;
}

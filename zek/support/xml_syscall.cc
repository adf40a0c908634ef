// Reading the system-call XML file of an architecture and answering
// lookups by number, name and group from the cached table.
#include "zek/support/xml_syscall.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/strutil.h"
#include "zek/support/installed_interface.h"
#include "zek/support/xml_support.h"
#include "zeksupport/errors.h"

namespace {

// Keeps a table of system calls for an architecture and answers lookups from it by linear scan.
// Each query first calls load_syscalls_info, which returns the cached table or parses the XML
// file, where syscall_start_syscall adds one descriptor per element and links it to its groups.
// The file name, the cached table and the data directory are reached through the installed
// services object. Its default methods store nothing, so on the defaults the queries find no
// table. Names handed out point into the table and are valid only until it is replaced.
xml_syscall_services &xml_syscall_hooks() { return *installed_interface<xml_syscall_services>(); }

// An attribute this reader does not know is ignored, as the parser ignores
// attributes missing from the table: a data file never raises an internal
// problem.
void syscall_start_syscall(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                           std::vector<zek_xml_value> &attributes) {
  auto *info = static_cast<syscalls_info *>(user_data);
  // These pointers borrow from the attribute values, so whatever must outlive this call is copied
  // into strings below.
  const char *name = nullptr, *alias = nullptr, *groups = nullptr;
  uint64_t number = 0;
  for (const zek_xml_value &v : attributes) {
    if (std::strcmp(v.name, "name") == 0)
      name = static_cast<const char *>(v.value.get());
    else if (std::strcmp(v.name, "number") == 0)
      number = *static_cast<const uint64_t *>(v.value.get());
    else if (std::strcmp(v.name, "alias") == 0)
      alias = static_cast<const char *>(v.value.get());
    else if (std::strcmp(v.name, "groups") == 0)
      groups = static_cast<const char *>(v.value.get());
  }
  // The name is assigned to a std::string further down, which must not be given null, so the code
  // relies on this call not returning.
  if (!name)
    zek_xml_raise_error(parser, "Required attribute \"%s\" of <%s> not specified", "name",
                        "syscall");
  // The value is read as 64 bits but kept as an int: 2147483647 is accepted, 2147483648 is
  // refused. The check also keeps every stored number non-negative.
  if (number > INT_MAX)
    zek_xml_raise_error(parser, "Can't convert %s=\"%llu\" to an integer", "number",
                        static_cast<unsigned long long>(number));
  auto desc = std::make_unique<syscall_desc>();
  desc->number = static_cast<int>(number);
  desc->name = name;
  desc->alias = alias ? alias : "";
  // Groups refer to the descriptor by plain pointer. It stays valid when the vector grows, because
  // the vector moves only the owning pointers, not the descriptors.
  syscall_desc *added = desc.get();
  info->syscalls.push_back(std::move(desc));
  if (!groups) return;
  // Splits the list at commas. For "file,,desc" the first piece has length 4, the second has
  // length 0 and is skipped, and the third runs to the terminator. Spaces are not trimmed and
  // would become part of the group name.
  for (const char *p = groups; *p;) {
    const char *comma = std::strchr(p, ',');
    size_t length = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
    if (length > 0) {
      std::string group(p, length);
      syscall_group_desc *found = nullptr;
      for (auto &g : info->groups)
        if (g->name == group) found = g.get();
      // A group is created at its first mention, so no group is ever empty and groups stand in
      // order of first appearance.
      if (!found) {
        info->groups.push_back(std::make_unique<syscall_group_desc>());
        found = info->groups.back().get();
        found->name = group;
      }
      found->syscalls.push_back(added);
    }
    p += length;
    if (*p == ',') ++p;
  }
}

// The names must match those compared in syscall_start_syscall. It reads the number as a uint64_t,
// as its parse function delivers it, and the entries without a parse function as character
// strings.
constexpr zek_xml_attribute syscall_attributes[] = {
    {"number", 0, parse_xml_ulongest_attribute, nullptr},
    {"name", 0, nullptr, nullptr},
    {"alias", xml_attribute_optional, nullptr, nullptr},
    {"groups", xml_attribute_optional, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_element syscalls_info_children[] = {
    {"syscall", syscall_attributes, nullptr, xml_element_optional | xml_element_repeatable,
     syscall_start_syscall, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_element syselements[] = {
    {"syscalls_info", nullptr, syscalls_info_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

// Returns the table for the current data directory, loading it when needed. Null comes back only
// when the services did not keep the table; a failed load gives an empty table instead.
syscalls_info *load_syscalls_info(zekarch *arch) {
  xml_syscall_services &s = xml_syscall_hooks();
  const char *datadir = s.zek_datadir();
  if (syscalls_info *cached = s.syscalls_info_of(arch)) {
    if (cached->my_zek_datadir.empty() ||
        file_name_compare(cached->my_zek_datadir.c_str(), datadir) == 0)
      return cached;
    // The cached table was read from another directory. Dropping it invalidates the names and
    // descriptors that earlier queries returned.
    s.set_syscalls_info(arch, nullptr);
  }
  const char *file = s.xml_syscall_file(arch);
  std::unique_ptr<syscalls_info> info;
  if (file) {
    if (std::optional<std::vector<char>> text = read_xml_file_contents(file, datadir)) {
      info = std::make_unique<syscalls_info>();
      if (parse_xml_document("syscalls info", nullptr, syselements, text->data(), info.get()) !=
          0) {
        report_warning("Could not load XML syscalls info; ignoring");
        // A failed parse may already have added descriptors, so the partial table is discarded as
        // a whole.
        info.reset();
      }
    }
  }
  // A missing file, a failed read or parse, and a file without system calls all end here with an
  // empty table. It is cached like a good one, so later queries for the same directory neither
  // read the file nor warn again.
  if (!info || info->syscalls.empty()) {
    if (!info) info = std::make_unique<syscalls_info>();
    if (file)
      report_warning("Could not load the syscall XML file `%s/%s'.", datadir, file);
    else
      report_warning("There is no XML file to open.");
    report_warning(
        "ZEK will not be able to display syscall names nor to verify if\n"
        "any provided syscall numbers are valid.");
  }
  info->my_zek_datadir = datadir;
  syscalls_info *result = info.get();
  s.set_syscalls_info(arch, info.release());
  // Ownership has passed to the services, so the table is asked for again rather than assumed to
  // be there. The default services delete it at once, and the answer is then null.
  return s.syscalls_info_of(arch) == result ? result : nullptr;
}

template <typename Text>
const char **name_array(const std::vector<Text> &items) {
  // One extra element holds the terminator, so an empty table still gives a valid array with just
  // a null in it.
  auto **names = static_cast<const char **>(checked_malloc((items.size() + 1) * sizeof(char *)));
  for (size_t i = 0; i < items.size(); ++i) names[i] = items[i]->name.c_str();
  names[items.size()] = nullptr;
  return names;
}

}  // namespace

const char *xml_syscall_services::xml_syscall_file(zekarch *) { return nullptr; }

void xml_syscall_services::set_xml_syscall_file(zekarch *, const char *) {}

syscalls_info *xml_syscall_services::syscalls_info_of(zekarch *) { return nullptr; }

// Ownership arrives with the call and there is nowhere to keep the table, so it must be freed
// here.
void xml_syscall_services::set_syscalls_info(zekarch *, syscalls_info *info) { delete info; }

const char *xml_syscall_services::zek_datadir() { return ""; }

void set_syscall_file_name(zekarch *arch, const char *name) {
  xml_syscall_hooks().set_xml_syscall_file(arch, name);
}

// The record is always filled in: an unknown or negative number is kept as given, with a null
// name. If several descriptors share a number, the first in file order wins.
void get_syscall_by_number(zekarch *arch, int number, zek_syscall *record) {
  syscalls_info *info = load_syscalls_info(arch);
  record->number = number;
  record->name = nullptr;
  if (!info || number < 0) return;
  for (const auto &desc : info->syscalls)
    if (desc->number == number) {
      record->name = desc->name.c_str();
      return;
    }
}

const char **get_syscall_names(zekarch *arch) {
  syscalls_info *info = load_syscalls_info(arch);
  return info ? name_array(info->syscalls) : nullptr;
}

const char **get_syscall_group_names(zekarch *arch) {
  syscalls_info *info = load_syscalls_info(arch);
  return info ? name_array(info->groups) : nullptr;
}

// Matches the name or a non-empty alias and goes on after a hit, since several system calls may
// share a name. Numbers are appended, so what the caller's vector already holds is kept.
bool get_syscalls_by_name(zekarch *arch, const char *name, std::vector<int> *numbers) {
  syscalls_info *info = load_syscalls_info(arch);
  if (!info || !name || !numbers) return false;
  bool found = false;
  for (const auto &desc : info->syscalls)
    if (desc->name == name || (!desc->alias.empty() && desc->alias == name)) {
      numbers->push_back(desc->number);
      found = true;
    }
  return found;
}

bool get_syscalls_by_group(zekarch *arch, const char *group, std::vector<int> *numbers) {
  syscalls_info *info = load_syscalls_info(arch);
  if (!info || !group || !numbers) return false;
  for (const auto &g : info->groups)
    if (g->name == group) {
      // Group names are unique in the table, so the search can stop at the first match.
      for (const syscall_desc *desc : g->syscalls) numbers->push_back(desc->number);
      return true;
    }
  return false;
}

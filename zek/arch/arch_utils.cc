// The architecture registry and selection: family registration, completing
// a lookup record, finding or creating an architecture, the target
// architecture, the start-up choice and the architecture and endian
// settings.
#include "zek/arch/arch_utils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/alloc.h"
#include "toolchain_config.h"
#include "vof/arch.h"
#include "vof/file.h"
#include "vof/target.h"
#include "zek/arch/arch_hooks.h"
#include "zek/arch/osabi.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/target_descriptions.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_hooks.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/arch-utils";

namespace {

struct zekarch_init_entry {
  unsigned family;
  zekarch_init_ftype init;
  zekarch_dump_tdep_ftype dump;
  zekarch_list *created;
  zekarch_init_entry *next;
};

struct registry_state {
  zekarch_init_entry *entries = nullptr;
  const vof_arch_info *default_processor_record = &vof_sparc_arch;
  int fallback_byte_order = ZEKARCH_UNKNOWN;
  int chosen_byte_order = ZEKARCH_UNKNOWN;
  const vof_arch_info *chosen_architecture = nullptr;
  const char *architecture_setting_text = nullptr;
  const char *endian_setting_text = nullptr;
  zekarch *target_arch = nullptr;
  zekarch *startup_arch = nullptr;
  const char **architecture_enums = nullptr;
};

registry_state &state() {
  static registry_state s;
  return s;
}

const char *const endian_enums[] = {"big", "little", "auto", nullptr};

void debug_line(const char *fmt, ...) ZEK_PRINTF(1, 2);
void debug_line(const char *fmt, ...) {
  if (zekarch_debug < 1 || current_ui == nullptr) return;
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

const char *byte_order_word(int order) {
  return order == ZEKARCH_BIG ? "big" : order == ZEKARCH_LITTLE ? "little" : "default";
}

}  // namespace

void register_zekarch_init(unsigned family, zekarch_init_ftype init, zekarch_dump_tdep_ftype dump) {
  const vof_arch_info *record = vof_find_arch_info(static_cast<vof_architecture>(family), 0);
  if (record == nullptr)
    raise_internal_error(zek_source_file, __LINE__,
                         "zekarch: Attempt to register unknown architecture (%d)",
                         static_cast<int>(family));
  zekarch_init_entry **tail = &state().entries;
  for (; *tail != nullptr; tail = &(*tail)->next)
    if ((*tail)->family == family)
      raise_internal_error(zek_source_file, __LINE__,
                           "zekarch: Duplicate registration of architecture (%s)",
                           record->printable_name);
  debug_line("register_zekarch_init (%s, %s)\n", record->printable_name,
             host_pointer_string(reinterpret_cast<const void *>(init)));
  *tail = new zekarch_init_entry{family, init, dump, nullptr, nullptr};
}

void register_zekarch_init_no_dump(unsigned family, zekarch_init_ftype init) {
  register_zekarch_init(family, init, nullptr);
}

void zekarch_info_init(zekarch_info *info) { *info = zekarch_info(); }

zekarch_list *zekarch_list_match_info(zekarch_list *arches, const zekarch_info *info) {
  for (; arches != nullptr; arches = arches->next) {
    zekarch *a = arches->arch;
    if (a->arch_info == info->vof_arch_info && a->byte_order == info->byte_order &&
        a->osabi == info->osabi && a->target_desc_of == info->target_desc)
      return arches;
  }
  return nullptr;
}

namespace {

// The processor when the user or the file selected one and a target
// description reports another.
const vof_arch_info *choose_architecture(const vof_arch_info *selected,
                                         const vof_arch_info *reported, const target_desc *desc) {
  if (reported == nullptr || reported == selected) return selected;
  if (selected == nullptr) return reported;
  const vof_arch_info *c1 = selected->compatible(selected, reported);
  const vof_arch_info *c2 = reported->compatible(reported, selected);
  if (c1 == nullptr && c2 == nullptr) {
    if (tdesc_compatible_p(desc, selected)) return reported;
    report_warning(
        "Selected architecture %s is not compatible with reported target "
        "architecture %s",
        selected->printable_name, reported->printable_name);
    return selected;
  }
  if (c1 == nullptr) return c2;
  if (c2 == nullptr || c1 == c2) return c1;
  if (c1->is_default) return c2;
  if (c2->is_default) return c1;
  report_warning("Selected architecture %s is ambiguous with reported target architecture %s",
                 selected->printable_name, reported->printable_name);
  return selected;
}

}  // namespace

void zekarch_info_fill(zekarch_info *info) {
  registry_state &s = state();
  if (info->vof_arch_info == nullptr) info->vof_arch_info = s.chosen_architecture;
  if (info->vof_arch_info == nullptr && info->avof != nullptr) {
    vof_architecture a = vof_arch_of(info->avof);
    if (a != vof_arch_unknown && a != 1) info->vof_arch_info = vof_arch_info_of(info->avof);
  }
  if (info->target_desc != nullptr)
    info->vof_arch_info = choose_architecture(
        info->vof_arch_info, tdesc_architecture(info->target_desc), info->target_desc);
  if (info->vof_arch_info == nullptr) info->vof_arch_info = s.default_processor_record;

  if (info->byte_order == ZEKARCH_UNKNOWN) {
    if (s.chosen_byte_order != ZEKARCH_UNKNOWN)
      info->byte_order = s.chosen_byte_order;
    else if (info->avof != nullptr && info->avof->vector->data_byte_order != ENDIAN_UNKNOWN)
      info->byte_order = static_cast<int>(info->avof->vector->data_byte_order);
    else
      info->byte_order = s.fallback_byte_order;
  }
  info->byte_order_for_code = info->byte_order;
  s.fallback_byte_order = info->byte_order;

  if (info->osabi == ZEK_OSABI_UNKNOWN) info->osabi = zekarch_lookup_osabi(info->avof);
  if (info->osabi == ZEK_OSABI_UNKNOWN && info->target_desc != nullptr)
    info->osabi = static_cast<zek_osabi>(tdesc_osabi(info->target_desc));
  if (info->osabi == ZEK_OSABI_UNKNOWN) info->osabi = ZEK_OSABI_NONE;

  zek_assert_as(info->vof_arch_info != nullptr, "info->vof_arch_info != NULL");
}

zekarch *zekarch_find_by_info(zekarch_info info) {
  zekarch_info_fill(&info);
  zek_assert_as(info.vof_arch_info != nullptr, "info.vof_arch_info != NULL");
  debug_line("zekarch_find_by_info: info.vof_arch_info %s\n", info.vof_arch_info->printable_name);
  debug_line("zekarch_find_by_info: info.byte_order %d (%s)\n", info.byte_order,
             byte_order_word(info.byte_order));
  debug_line("zekarch_find_by_info: info.osabi %d (%s)\n", static_cast<int>(info.osabi),
             zek_osabi_name(info.osabi));
  debug_line("zekarch_find_by_info: info.avof %s\n", host_pointer_string(info.avof));
  debug_line("zekarch_find_by_info: info.tdep_info %s\n", host_pointer_string(info.tdep_info));

  zekarch_init_entry *entry = state().entries;
  while (entry != nullptr && entry->family != info.vof_arch_info->arch) entry = entry->next;
  if (entry == nullptr) {
    debug_line("zekarch_find_by_info: No matching architecture\n");
    return nullptr;
  }
  zekarch *arch = entry->init(info, entry->created);
  if (arch == nullptr) {
    debug_line("zekarch_find_by_info: Target rejected architecture\n");
    return nullptr;
  }
  if (arch->initialized_p) {
    debug_line("zekarch_find_by_info: Previous architecture %s (%s) selected\n",
               host_pointer_string(arch), zekarch_printable_name(arch));
    zekarch_list **list = &entry->created;
    while (*list != nullptr && (*list)->arch != arch) list = &(*list)->next;
    zek_assert_as(*list != nullptr && (*list)->arch == arch,
                  "(*list) != NULL && (*list)->zekarch == new_zekarch");
    zekarch_list *node = *list;
    *list = node->next;
    node->next = entry->created;
    entry->created = node;
    return arch;
  }
  debug_line("zekarch_find_by_info: New architecture %s (%s) selected\n", host_pointer_string(arch),
             zekarch_printable_name(arch));
  entry->created = new zekarch_list{arch, entry->created};
  arch->tdep_dump_hook = entry->dump;
  verify_zekarch(arch);
  arch->initialized_p = 1;
  if (zekarch_debug >= 1 && current_ui != nullptr) zekarch_dump(arch, zek_stdlog);
  return arch;
}

int zekarch_update_p(zekarch_info info) {
  if (info.target_desc == nullptr) info.target_desc = fetched_target_description();
  zekarch *arch = zekarch_find_by_info(info);
  if (arch == nullptr) {
    debug_line("zekarch_update_p: Architecture not found\n");
    return 0;
  }
  if (arch == state().target_arch) {
    debug_line("zekarch_update_p: Architecture %s (%s) unchanged\n", host_pointer_string(arch),
               zekarch_printable_name(arch));
    return 1;
  }
  debug_line("zekarch_update_p: New architecture %s (%s) selected\n", host_pointer_string(arch),
             zekarch_printable_name(arch));
  set_target_zekarch(arch);
  return 1;
}

zekarch *target_zekarch() {
  registry_state &s = state();
  if (s.target_arch != nullptr) return s.target_arch;
  // Before start-up picked one (early callers, and unit tests that run no
  // module initialisers): the registry's default, or with no family
  // registered one of its own, which the architecture family's module makes.
  zekarch_info info;
  info.byte_order = ZEKARCH_BIG;
  s.target_arch = zekarch_find_by_info(info);
  if (s.target_arch == nullptr) {
    static const std::unique_ptr<zekarch> standalone =
        installed_interface<standalone_architecture_interface>()->make();
    s.target_arch = standalone.get();
  }
  s.startup_arch = s.target_arch;
  return s.target_arch;
}

void set_target_zekarch(zekarch *arch) {
  zek_assert_as(arch != nullptr, "new_zekarch != NULL");
  zek_assert_as(arch->initialized_p, "new_zekarch->initialized_p");
  state().target_arch = arch;
  zek::observers::events.architecture_changed.notify(arch);
  frame_cache_hooks().invalidate_all_regcaches();
}

zekarch *zekarch_for_object_file(vof *file) {
  zekarch_info info;
  info.avof = file;
  return zekarch_find_by_info(info);
}

void set_architecture_from_file(vof *file) {
  zekarch_info info;
  info.avof = file;
  info.target_desc = fetched_target_description();
  zekarch *arch = zekarch_find_by_info(info);
  if (arch == nullptr) raise_error("Architecture of file not recognized.");
  set_target_zekarch(arch);
}

const char **zekarch_architecture_names() {
  std::vector<const char *> names;
  for (zekarch_init_entry *e = state().entries; e != nullptr; e = e->next) {
    const vof_arch_info *record = vof_find_arch_info(static_cast<vof_architecture>(e->family), 0);
    if (record == nullptr)
      raise_internal_error(zek_source_file, __LINE__,
                           "zekarch_architecture_names: multi-arch unknown");
    for (; record != nullptr; record = record->next) names.push_back(record->printable_name);
  }
  auto **out = static_cast<const char **>(checked_calloc(names.size() + 1, sizeof(char *)));
  std::copy(names.begin(), names.end(), out);
  return out;
}

int user_byte_order() { return state().chosen_byte_order; }

const char *user_architecture_name() {
  return state().chosen_architecture != nullptr ? state().architecture_setting_text : nullptr;
}

void reset_architecture_choices() {
  registry_state &s = state();
  s.chosen_architecture = nullptr;
  s.chosen_byte_order = ZEKARCH_UNKNOWN;
  s.fallback_byte_order = ZEKARCH_BIG;
  if (s.startup_arch != nullptr) s.target_arch = s.startup_arch;
  reset_osabi_choice();
}

// ---------------------------------------------------------------------------
// The settings.

namespace {

void show_architecture_setting(ui_file *file, int, cmd_list_element *, const char *) {
  registry_state &s = state();
  if (s.chosen_architecture == nullptr)
    printf_paged(file, "The target architecture is set automatically (currently %s)\n",
                 zekarch_printable_name(current_architecture()));
  else
    printf_paged(file, "The target architecture is assumed to be %s\n",
                 s.architecture_setting_text);
}

void set_architecture(const char *, int from_tty, cmd_list_element *c) {
  registry_state &s = state();
  zekarch_info info;
  if (std::strcmp(s.architecture_setting_text, "auto") == 0) {
    s.chosen_architecture = nullptr;
    if (!zekarch_update_p(info))
      raise_internal_error(zek_source_file, __LINE__,
                           "could not select an architecture automatically");
  } else {
    info.vof_arch_info = vof_scan_arch(s.architecture_setting_text);
    if (info.vof_arch_info == nullptr)
      raise_internal_error(zek_source_file, __LINE__, "set_architecture: vof_scan_arch failed");
    if (zekarch_update_p(info))
      s.chosen_architecture = info.vof_arch_info;
    else
      printf_unpaged(zek_stdout, "Architecture `%s' not recognized.\n",
                     s.architecture_setting_text);
  }
  show_architecture_setting(zek_stdout, from_tty, c, nullptr);
}

void show_endian_setting(ui_file *file, int, cmd_list_element *, const char *) {
  registry_state &s = state();
  if (s.chosen_byte_order == ZEKARCH_UNKNOWN) {
    if (zekarch_byte_order(current_architecture()) == ZEKARCH_BIG)
      printf_unpaged(file, "The target endianness is set automatically (currently big endian)\n");
    else
      printf_unpaged(file,
                     "The target endianness is set automatically (currently little endian)\n");
  } else if (s.chosen_byte_order == ZEKARCH_BIG) {
    printf_unpaged(file, "The target is assumed to be big endian\n");
  } else {
    printf_unpaged(file, "The target is assumed to be little endian\n");
  }
}

void set_endian(const char *, int from_tty, cmd_list_element *c) {
  registry_state &s = state();
  zekarch_info info;
  const char *text = s.endian_setting_text;
  if (std::strcmp(text, "auto") == 0) {
    s.chosen_byte_order = ZEKARCH_UNKNOWN;
    if (!zekarch_update_p(info))
      raise_internal_error(zek_source_file, __LINE__, "set_endian: architecture update failed");
  } else if (std::strcmp(text, "little") == 0 || std::strcmp(text, "big") == 0) {
    bool little = text[0] == 'l';
    info.byte_order = little ? ZEKARCH_LITTLE : ZEKARCH_BIG;
    if (zekarch_update_p(info))
      s.chosen_byte_order = info.byte_order;
    else
      printf_unpaged(zek_stdout, little ? "Little endian target not supported by ZEK\n"
                                        : "Big endian target not supported by ZEK\n");
  } else {
    raise_internal_error(zek_source_file, __LINE__, "set_endian: bad value");
  }
  show_endian_setting(zek_stdout, from_tty, c, nullptr);
}

}  // namespace

void initialize_current_architecture() {
  registry_state &s = state();
  const char **names = zekarch_architecture_names();
  zekarch_info info;
  info.vof_arch_info = s.default_processor_record;
  if (s.fallback_byte_order == ZEKARCH_UNKNOWN) {
    if (sparc_elf32_vec.data_byte_order != ENDIAN_UNKNOWN) {
      s.fallback_byte_order = static_cast<int>(sparc_elf32_vec.data_byte_order);
    } else {
      const char *target = TOOLCHAIN_TARGET_NAME;
      const char *hyphen = std::strchr(target, '-');
      bool el = hyphen != nullptr && hyphen - target >= 2 && hyphen[-2] == 'e' && hyphen[-1] == 'l';
      s.fallback_byte_order = el ? ZEKARCH_LITTLE : ZEKARCH_BIG;
    }
  }
  info.byte_order = s.fallback_byte_order;
  info.byte_order_for_code = s.fallback_byte_order;
  if (!zekarch_update_p(info))
    raise_internal_error(zek_source_file, __LINE__,
                         "initialize_current_architecture: Selection of initial architecture "
                         "failed");
  s.startup_arch = s.target_arch;

  size_t n = 0;
  while (names[n] != nullptr) ++n;
  names = static_cast<const char **>(checked_realloc(names, (n + 2) * sizeof(char *)));
  names[n] = "auto";
  names[n + 1] = nullptr;
  s.architecture_enums = names;
  s.architecture_setting_text = "auto";
  add_setshow_enum_setting("architecture", class_support, names, &s.architecture_setting_text,
                           "Set architecture of target.", "Show architecture of target.", nullptr,
                           set_architecture, show_architecture_setting, &cli_lists.setlist,
                           &cli_lists.showlist);
  add_alias_of("processor", "architecture", class_support, 1, &cli_lists.setlist);
}

namespace {

void maintenance_print_architecture(const char *args, int) {
  maintenance_print_to(args, "maintenance print architecture",
                       [](ui_file *file) { zekarch_dump(current_architecture(), file); });
}

void maintenance_print_reggroups(const char *args, int) {
  maintenance_print_to(args, "maintenance print reggroups", [](ui_file *file) {
    zekarch *arch = current_architecture();
    printf_unpaged(file, " %-10s %-10s\n", "Group", "Type");
    for (const reggroup *g = reggroup_next(arch, nullptr); g != nullptr;
         g = reggroup_next(arch, g)) {
      const char *kind = nullptr;
      switch (g->kind) {
        case USER_REGGROUP:
          kind = "user";
          break;
        case INTERNAL_REGGROUP:
          kind = "internal";
          break;
        default:
          zek_assert_not_reached("bad switch");
      }
      printf_unpaged(file, " %-10s %-10s\n", g->name, kind);
    }
  });
}

}  // namespace

void _initialize_arch_utils() {
  state().endian_setting_text = "auto";
  add_setshow_enum_setting("endian", class_support, endian_enums, &state().endian_setting_text,
                           "Set endianness of target.", "Show endianness of target.", nullptr,
                           set_endian, show_endian_setting, &cli_lists.setlist,
                           &cli_lists.showlist);
  add_command("architecture", class_internals, maintenance_print_architecture,
              "Print the internal architecture configuration.\n"
              "Takes an optional file parameter.",
              &cli_lists.maintenanceprintlist);
  add_command("reggroups", class_internals, maintenance_print_reggroups,
              "Print the internal register group names.\nTakes an optional file parameter.",
              &cli_lists.maintenanceprintlist);
}

namespace {

// The escapes of echoed text and of string settings are read for the
// current architecture.
class cli_arch final : public current_arch_interface {
 public:
  zekarch *current_architecture() override { return ::current_architecture(); }
};

// The program-space records share address spaces as the target's
// architecture says.
class target_arch_spaces final : public address_space_interface {
 public:
  bool shared_address_space() override {
    return zekarch_has_shared_address_space(target_zekarch()) != 0;
  }
  bool global_solist() override { return zekarch_has_global_solist(target_zekarch()) != 0; }
};

}  // namespace

void _install_arch_utils() {
  // Back to the architecture start-up picks, told as a user's change is, so
  // observers and register caches let go of the old one.
  register_session_reset([] {
    registry_state &s = state();
    if (s.target_arch == nullptr || s.target_arch == s.startup_arch) return;
    s.target_arch = nullptr;
    set_target_zekarch(target_zekarch());
  });
  static cli_arch answers;
  install_hooks<current_arch_interface>(answers);
  static target_arch_spaces address_space_answers;
  install_hooks<address_space_interface>(address_space_answers);
}

hardware_view_scope::hardware_view_scope() : m_arch(target_zekarch()) {
  zekarch_hardware_view(m_arch, 1);
}

hardware_view_scope::~hardware_view_scope() { zekarch_hardware_view(m_arch, -1); }

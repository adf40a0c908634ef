// Static probes: the probe and its kind's operations, the registry of
// kinds, probe locations turned into code positions, the probe
// commands (info, enable and disable probes) and the $_probe_arg variables.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zeksupport/common_types.h"

class zekarch;
struct objfile;
struct program_space;
struct frame_info;
struct value;
struct agent_expr;
struct axs_value;
struct expression;

// The tracing layer's compiler of one probe argument's expression into
// agent bytecode; installed by that layer (the default refuses).
class probe_argument_compiler {
 public:
  virtual ~probe_argument_compiler() = default;
  virtual void compile(expression *exp, agent_expr *ax, axs_value *value);
};
probe_argument_compiler &probe_argument_compiler_hooks();
// Compiles EXP through the installed compiler, or refuses.
void compile_probe_argument(expression *exp, agent_expr *ax, axs_value *value);
struct symtab_and_line;
class static_probe_ops;

// One extra listing column of a probe kind.
struct probe_column {
  const char *field_name;
  const char *header;
};

// One probe, owned by its object file's probe vector.
class probe {
 public:
  probe(std::string probe_name, std::string probe_provider, CORE_ADDR probe_address,
        zekarch *probe_arch)
      : name(std::move(probe_name)),
        provider(std::move(probe_provider)),
        address(probe_address),
        arch(probe_arch) {}
  virtual ~probe() = default;
  probe(const probe &) = delete;
  probe &operator=(const probe &) = delete;

  virtual CORE_ADDR address_in_objfile(objfile *of) = 0;
  virtual unsigned get_argument_count(zekarch *arch) = 0;
  virtual bool arguments_evaluable() = 0;
  virtual value *argument_value(unsigned n, frame_info *frame) = 0;
  virtual void argument_to_agent(agent_expr *expr, axs_value *value, unsigned n) = 0;
  virtual void semaphore_up(objfile *, zekarch *) {}
  virtual void semaphore_down(objfile *, zekarch *) {}
  virtual const static_probe_ops *kind_ops() const = 0;
  // One entry per column of the kind; an empty entry has no value.
  virtual std::vector<std::optional<std::string>> info_column_values(zekarch *) { return {}; }
  virtual void enable_probe() {}
  virtual void disable_probe() {}

  std::string name;
  std::string provider;
  CORE_ADDR address;  // unrelocated
  zekarch *arch;
};

using probe_vector = std::vector<std::unique_ptr<probe>>;

// The operations of one kind of probe; one static object per kind.
class static_probe_ops {
 public:
  virtual ~static_probe_ops() = default;
  // True, moving the text past the keyword and the blank after it, when
  // the text starts with one of the kind's keywords and a blank.
  virtual bool matches_location_keyword(const char **text) const = 0;
  virtual void read_probes(probe_vector *probes, objfile *of) const = 0;
  // Null for the any-kind object.
  virtual const char *kind_name() const = 0;
  // The any-kind object stands for every kind.
  bool is_any_kind() const { return kind_name() == nullptr; }
  virtual bool supports_enabling() const { return false; }
  virtual std::vector<probe_column> info_column_headers() const { return {}; }
};

// A probe and the object file it came from.
struct event_location;
struct linespec_result;

struct bound_probe {
  probe *prob = nullptr;
  objfile *of = nullptr;
};

// The any-kind object and every registered kind, in registration order.
extern const static_probe_ops &any_static_probe_ops;
const std::vector<const static_probe_ops *> &all_static_probe_ops();
void register_static_probe_ops(const static_probe_ops *ops);

// The keyword test the kinds share: KEYWORDS ends with a null.
bool probe_keyword_matches(const char **text, const char *const *keywords);

// The places a probe location names (its text keyword included); with
// CANONICAL, the location up to the probe word, for re-setting.
std::vector<symtab_and_line> parse_probes(const event_location *location, program_space *pspace,
                                          linespec_result *canonical);
const static_probe_ops *static_probe_ops_for_location(const char **text);
bound_probe probe_at_pc(CORE_ADDR pc);
// Null when there is no probe at the frame's pc or it has fewer arguments.
value *probe_argument_at_pc(frame_info *frame, int n);
std::vector<probe *> probes_named_in_objfile(objfile *of, const std::string &provider,
                                             const std::string &name);
std::vector<bound_probe> select_probes(const std::string &objname, const std::string &provider,
                                       const std::string &name, const static_probe_ops *kind);
void show_probes_table(const char *args, const static_probe_ops *kind);

// The object file's probes from its symbol reader (empty without one), and
// the reading every kind contributes to on first request.
const probe_vector &read_objfile_probes(objfile *of);
void read_all_kinds_of_probes(probe_vector *probes, objfile *of);

// The data-section offset probe addresses move by.
CORE_ADDR probe_data_offset(objfile *of);

// The "info probes" prefix list, made by whichever registers first.
struct cmd_list;
cmd_list *info_probes_cmdlist_get();

// What the probe commands' help says of their three patterns.
#define PROBE_PATTERN_HELP                                             \
  "Each argument is a regular expression that selects probes:\n"       \
  "PROVIDER matches provider names, NAME probe names and OBJECT the\n" \
  "names of the executable and shared libraries.  Without arguments\n" \
  "every probe is selected."

void _initialize_probe();

// DTrace probes: the probe kind read from DOF sections (providers, probe
// records, their sites and is-enabled sites), with argument types from the
// DOF strings and enabling through the architecture's hooks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zek/breakpoint/probe.h"
#include "zek/value/expression.h"

struct type;

struct dtrace_probe_arg {
  type *arg_type;
  std::string type_text;
  expression_up arg_expr;
};

class dtrace_probe final : public probe {
 public:
  dtrace_probe(std::string probe_name, std::string probe_provider, CORE_ADDR probe_address,
               zekarch *probe_arch, std::vector<dtrace_probe_arg> args,
               std::vector<CORE_ADDR> enablers)
      : probe(std::move(probe_name), std::move(probe_provider), probe_address, probe_arch),
        m_args(std::move(args)),
        m_enablers(std::move(enablers)) {}

  CORE_ADDR address_in_objfile(objfile *of) override;
  unsigned get_argument_count(zekarch *arch) override;
  bool arguments_evaluable() override;
  value *argument_value(unsigned n, frame_info *frame) override;
  void argument_to_agent(agent_expr *expr, axs_value *value, unsigned n) override;
  const static_probe_ops *kind_ops() const override;
  std::vector<std::optional<std::string>> info_column_values(zekarch *arch) override;
  void enable_probe() override;
  void disable_probe() override;

  std::vector<dtrace_probe_arg> m_args;
  std::vector<CORE_ADDR> m_enablers;  // unrelocated
  bool m_args_expr_computed = false;

 private:
  bool is_enabled();
  void build_arg_exprs(zekarch *arch);
  const dtrace_probe_arg &argument(unsigned n, zekarch *arch);
};

extern const static_probe_ops &dtrace_static_probe_ops;

// The ELF section type of DOF data.
constexpr unsigned SHT_SUNW_dof = 0x6ffffff4;

// Appends the probes of one DOF blob; SECTION_NAME names it in complaints.
void dtrace_process_dof(probe_vector *probes, std::span<const uint8_t> blob,
                        const char *section_name, zekarch *arch);

void _initialize_dtrace_probe();

// SystemTap probes: the probe kind read from an ELF file's "stapsdt"
// notes, its semaphore counting, and the parser that turns a probe's
// argument text into expressions on architectures that describe it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "zek/breakpoint/probe.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"

struct type;

enum stap_arg_bitness {
  BITNESS_UNSPECIFIED,
  BITNESS_U8,
  BITNESS_S8,
  BITNESS_U16,
  BITNESS_S16,
  BITNESS_U32,
  BITNESS_S32,
  BITNESS_U64,
  BITNESS_S64,
};

struct stap_probe_arg {
  stap_arg_bitness arg_bitness;
  type *arg_type;
  expression_up arg_expr;
};

// The state of one argument's parse.
struct stap_parse_info {
  stap_parse_info(const char *text, type *arg_type, zekarch *arch);
  const char *arg;
  expr_builder pstate;
  const char *saved_arg;
  type *arg_type;
  zekarch *zekarch_of;
  int inside_paren_p = 0;
};

class stap_probe final : public probe {
 public:
  stap_probe(std::string probe_name, std::string probe_provider, CORE_ADDR probe_address,
             zekarch *probe_arch, CORE_ADDR semaphore, std::string_view args_text)
      : probe(std::move(probe_name), std::move(probe_provider), probe_address, probe_arch),
        m_semaphore_address(semaphore),
        m_args_text(args_text) {}

  CORE_ADDR address_in_objfile(objfile *of) override;
  unsigned get_argument_count(zekarch *arch) override;
  bool arguments_evaluable() override;
  value *argument_value(unsigned n, frame_info *frame) override;
  void argument_to_agent(agent_expr *expr, axs_value *value, unsigned n) override;
  void semaphore_up(objfile *of, zekarch *arch) override;
  void semaphore_down(objfile *of, zekarch *arch) override;
  const static_probe_ops *kind_ops() const override;
  std::vector<std::optional<std::string>> info_column_values(zekarch *arch) override;

  // Parses the argument text once; errors leave the arguments before the
  // failing one.
  void parse_arguments(zekarch *arch);
  const std::vector<stap_probe_arg> &arguments() const { return m_args; }
  CORE_ADDR semaphore_address() const { return m_semaphore_address; }

  CORE_ADDR m_semaphore_address;
  bool m_have_parsed_args = false;
  std::string_view m_args_text;  // in the note data the object-file library keeps
  std::vector<stap_probe_arg> m_args;

 private:
  const stap_probe_arg &argument(unsigned n, zekarch *arch);
  void change_semaphore(objfile *of, zekarch *arch, int delta);
};

extern const static_probe_ops &stap_static_probe_ops;

// Turns the note descriptors of one object file into probes.  BASE is the
// ".stapsdt.base" address; OBJNAME names the file in complaints.
void stap_probes_from_notes(probe_vector *probes,
                            const std::vector<std::span<const uint8_t>> &notes, unsigned addr_size,
                            bool big_endian, CORE_ADDR base, zekarch *arch, const char *objname);

// "set debug stap-expression".
extern unsigned int stap_expression_debug;

void _initialize_stap_probe();

// The compiled-in target vectors, lookup of a vector by name, the default
// target, the text formats' output settings and what a core file says:
// what programs ask of the targets without the operation table, which is
// in vof/target.h.
#pragma once

#include "vof/format_facts.h"
#include "vof/types.h"

// The compiled-in vectors.
extern const vof_format_vector sparc_elf32_vec;
extern const vof_format_vector elf32_le_vec;
extern const vof_format_vector elf32_be_vec;
extern const vof_format_vector binary_vec;
extern const vof_format_vector ihex_vec;
extern const vof_format_vector srec_vec;
extern const vof_format_vector symbolsrec_vec;
extern const vof_format_vector tekhex_vec;
extern const vof_format_vector verilog_vec;
extern const vof_format_vector plugin_vec;

// Output settings of the text formats, set by the programs before writing:
// data bytes per S-record (clamped when used), S3 records throughout, and
// bytes per word on a Verilog data line (at least 1).
extern unsigned int _vof_srec_len;
extern int _vof_srec_forceS3;
extern unsigned int VerilogDataWidth;

const vof_format_vector *vof_find_target(const char *target_name, vof *file);
[[nodiscard]] bool vof_choose_default_target(const char *name);
const char **vof_target_name_list();
const vof_format_vector *vof_find_target_matching(int (*predicate)(const vof_format_vector *,
                                                                   void *),
                                                  void *data);
const vof_format_vector *vof_get_target_info(const char *target_name, vof *file,
                                             bool *is_big_endian, int *underscoring,
                                             const char **default_arch);
const char *vof_flavour_name(vof_flavour flavour);
const char *vof_core_failing_command(vof *file);
int vof_core_failing_signal(vof *file);
int vof_core_pid(vof *file);
bool vof_core_matches_executable(vof *core, vof *exec);
bool vof_generic_core_matches_executable(vof *core, vof *exec);

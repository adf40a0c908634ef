// The core-file target: a core dump examined as a stopped process, its
// memory from the core's loadable sections, its registers from the
// register notes, the auxiliary vector and cookie from their pseudo
// sections; "core-file" and "target core" open it.
#pragma once

#include <string>

#include "zek/target/exec.h"
#include "zek/target/target.h"

struct vof;
class regcache;
struct regset;

// A handler for core formats no architecture's register sets describe.
// None is registered in this system.
struct core_file_handler {
  int flavour;
  int (*check_format)(vof *file);
  int (*core_sniffer)(core_file_handler *handler, vof *file);
  void (*read_registers)(regcache *regs, const zek_byte *contents, unsigned size, int which,
                         CORE_ADDR reg_addr);
  core_file_handler *next;
};
void register_core_file_handler(core_file_handler *handler);

class core_target final : public target_ops {
 public:
  // Over the open core_vof, with the architecture found for it (null when
  // none fits); raises when nothing can read its registers.
  explicit core_target(zekarch *core_arch);
  ~core_target() override = default;

  strata stratum() const override { return process_stratum; }
  const target_identity &identity() const override;
  void shutdown() override;
  bool supplies_memory() override;
  bool supplies_stack() override;
  bool supplies_registers() override;
  bool show_process_info(const char *args, int what) override;

  void detach(inferior *inf, int from_tty) override;
  void fetch_registers(regcache *regs, int regno) override;
  void files_info() override;
  bool thread_alive(ptid_t) override { return true; }
  std::string pid_to_str(ptid_t ptid) override;
  const char *thread_name(thread_info *thread) override;
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;
  const target_desc *read_description() override;

  // Supplies one register section of the regcache's thread.
  void get_core_register_section(regcache *regs, const regset *set, const char *name,
                                 int section_min_size, int which, const char *human_name,
                                 bool required);
  zekarch *core_arch() const { return m_core_arch; }

 private:
  target_xfer_status read_pseudo_section(const char *name, const char *warning, zek_byte *readbuf,
                                         const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                         ULONGEST *xfered_len);
  target_section_array m_core_section_table;
  core_file_handler *m_core_vec = nullptr;
  zekarch *m_core_arch = nullptr;
};

// The register section of a thread: NAME, or NAME/LWP.
std::string thread_register_section_name(const char *name, ptid_t ptid);
// "target core FILE", and "core-file FILE".
void open_core_file_target(const char *filename, int from_tty);

void initialize_core_target_module();

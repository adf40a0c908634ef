// The object-file target: its own section table, built from the file when
// the target is made, serves memory; every other object is an I/O error.
#include "zek/target/vof_target.h"

#include "zek/symtab/zek_vof.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"

namespace {

const target_identity vof_target_identity{"vof", "VOF backed target", "You should never see this"};

class target_vof final : public target_ops {
 public:
  explicit target_vof(vof *handle) : m_handle(handle) {
    zek_vof_ref(handle);
    section_table_from_file(handle, m_table.sections);
    m_table.changed();
  }

  strata stratum() const override { return executable_stratum; }
  const target_identity &identity() const override { return vof_target_identity; }
  void shutdown() override { delete this; }
  target_section_array *get_section_table() override { return &m_table; }
  target_xfer_status xfer_partial(target_object object, const char *, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    if (object != TARGET_OBJECT_MEMORY) return TARGET_XFER_E_IO;
    return section_table_transfer(readbuf, writebuf, offset, len, xfered_len, m_table, nullptr);
  }

 private:
  // Declared first so that the table, which points into the file, goes first.
  zek_vof_ref_ptr m_handle;
  target_section_array m_table;
};

}  // namespace

target_ops *make_vof_target(vof *handle) { return new target_vof(handle); }

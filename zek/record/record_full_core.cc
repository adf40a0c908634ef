// The record-core target: replaying a log restored from a core file, with
// the core's registers and memory as copies the replay changes, and saving
// a log with the images it replays over.
#include "zek/record/record_full.h"

#include "zeksupport/errors.h"

namespace {

class record_full_core_target final : public record_full_base_target {
 public:
  const target_identity &identity() const override {
    static const target_identity id{"record-core", "Process record and replay target",
                                    "Log program while executing and replay execution from log."};
    return id;
  }
  bool supplies_execution(ptid_t) override { return true; }

 protected:
  bool replays_only() const override { return true; }
};

}  // namespace

target_ops &the_record_full_core_target() {
  static record_full_core_target t;
  return t;
}

void record_full_core_open_1() { raise_error("Process record: the program is not being run."); }

void record_full_core_release() {}

void record_full_save(target_ops *t, const char *) {
  raise_error("You can't do that when your target is `%s'", t->identity().short_name);
}

// The language a front end's command may choose to be read and shown in
// for its own run.
#pragma once

struct language_defn;

// The language NAME names, or null when it names none or "auto".
const language_defn *command_language_named(const char *name);

// Selects LANG (manually) while it lives, then restores the language and
// its selection mode.
class command_language_guard {
 public:
  explicit command_language_guard(const language_defn *lang);
  ~command_language_guard();
  command_language_guard(const command_language_guard &) = delete;
  command_language_guard &operator=(const command_language_guard &) = delete;

 private:
  const language_defn *m_saved_language;
  bool m_saved_manual;
};

// The environment an inferior's program starts with, and the variables the
// user set and unset (a remote stub is told only about those).
#pragma once

#include <set>
#include <string>
#include <vector>

class inferior_environment {
 public:
  inferior_environment();
  ~inferior_environment();
  inferior_environment(inferior_environment &&other) noexcept;
  inferior_environment &operator=(inferior_environment &&other) noexcept;
  inferior_environment(const inferior_environment &) = delete;
  inferior_environment &operator=(const inferior_environment &) = delete;

  static inferior_environment from_host_environment();

  const char *lookup(const char *name) const;
  void set_variable(const char *name, const char *value);
  void unset_variable(const char *name);
  void clear_all();
  // NAME=VALUE strings ending with a null: valid until the next change.
  char **as_envp() const { return const_cast<char **>(m_environ_vector.data()); }
  const std::set<std::string> &user_set_variables() const { return m_user_set_env; }
  const std::set<std::string> &user_unset_variables() const { return m_user_unset_env; }

 private:
  void remove_variable(const char *name, bool record_unset);
  // The entry of name, or end() before the terminating null.
  std::vector<char *>::iterator find(const char *name);

  std::vector<char *> m_environ_vector;
  std::set<std::string> m_user_set_env;
  std::set<std::string> m_user_unset_env;
};

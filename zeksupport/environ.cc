// Entries are heap strings owned here; the vector always ends in a null
// pointer so its storage can go to exec as it is.
#include "zeksupport/environ.h"

#include <cstdlib>
#include <cstring>

#include "libmoru/strutil.h"

extern char **environ;

namespace {

bool matches(const char *entry, const char *name, size_t length) {
  return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
}

}  // namespace

inferior_environment::inferior_environment() { m_environ_vector.push_back(nullptr); }

inferior_environment::~inferior_environment() {
  for (char *entry : m_environ_vector) std::free(entry);
}

inferior_environment::inferior_environment(inferior_environment &&other) noexcept
    : inferior_environment() {
  *this = std::move(other);
}

inferior_environment &inferior_environment::operator=(inferior_environment &&other) noexcept {
  if (&other == this) return *this;
  for (char *entry : m_environ_vector) std::free(entry);
  m_environ_vector = std::move(other.m_environ_vector);
  m_user_set_env = std::move(other.m_user_set_env);
  m_user_unset_env = std::move(other.m_user_unset_env);
  other.m_environ_vector.clear();
  other.m_environ_vector.push_back(nullptr);
  other.m_user_set_env.clear();
  other.m_user_unset_env.clear();
  return *this;
}

inferior_environment inferior_environment::from_host_environment() {
  inferior_environment env;
  if (!environ) return env;
  env.m_environ_vector.pop_back();
  for (char **p = environ; *p; ++p) env.m_environ_vector.push_back(checked_strdup(*p));
  env.m_environ_vector.push_back(nullptr);
  return env;
}

std::vector<char *>::iterator inferior_environment::find(const char *name) {
  size_t length = std::strlen(name);
  auto last = m_environ_vector.end() - 1;
  for (auto it = m_environ_vector.begin(); it != last; ++it)
    if (matches(*it, name, length)) return it;
  return last;
}

const char *inferior_environment::lookup(const char *name) const {
  size_t length = std::strlen(name);
  for (const char *entry : m_environ_vector)
    if (entry && matches(entry, name, length)) return entry + length + 1;
  return nullptr;
}

void inferior_environment::set_variable(const char *name, const char *value) {
  char *text = concat_strings(name, "=", value, nullptr);
  remove_variable(name, false);
  m_environ_vector.insert(m_environ_vector.end() - 1, text);
  m_user_set_env.insert(text);
  m_user_unset_env.erase(name);
}

void inferior_environment::unset_variable(const char *name) { remove_variable(name, true); }

void inferior_environment::remove_variable(const char *name, bool record_unset) {
  auto it = find(name);
  if (*it) {
    m_user_set_env.erase(*it);
    std::free(*it);
    m_environ_vector.erase(it);
  }
  if (record_unset) m_user_unset_env.insert(name);
}

void inferior_environment::clear_all() {
  for (char *entry : m_environ_vector) std::free(entry);
  m_environ_vector.clear();
  m_environ_vector.push_back(nullptr);
  m_user_set_env.clear();
  m_user_unset_env.clear();
}

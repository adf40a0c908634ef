// One count of a value record, apart from the record itself, so that a
// holder of counts needs no more of the value layer than this.
#pragma once

struct value;

// One count of a value: copies add a count, destruction drops it.
class value_counted_ref {
 public:
  value_counted_ref() = default;
  // Takes over a count the caller already owns.
  explicit value_counted_ref(value *v) : m_value(v) {}
  // Adds a new count.
  static value_counted_ref new_reference(value *v);
  value_counted_ref(const value_counted_ref &other);
  value_counted_ref(value_counted_ref &&other) noexcept : m_value(other.m_value) {
    other.m_value = nullptr;
  }
  value_counted_ref &operator=(const value_counted_ref &other) {
    if (this != &other) reset(other.m_value ? new_reference(other.m_value).release() : nullptr);
    return *this;
  }
  value_counted_ref &operator=(value_counted_ref &&other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~value_counted_ref();

  value *get() const { return m_value; }
  value *operator->() const { return m_value; }
  explicit operator bool() const { return m_value != nullptr; }
  // Gives the count to the caller.
  value *release() {
    value *v = m_value;
    m_value = nullptr;
    return v;
  }
  void reset(value *v = nullptr);

 private:
  value *m_value = nullptr;
};

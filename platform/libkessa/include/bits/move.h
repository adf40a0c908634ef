// What the generated C++ programs take of the type traits.
#ifndef KESSA_BITS_MOVE_H
#define KESSA_BITS_MOVE_H
namespace std {
template <typename T>
struct remove_cv {
  typedef T type;
};
template <typename T>
struct remove_cv<const T> {
  typedef T type;
};
template <typename T>
struct remove_cv<volatile T> {
  typedef T type;
};
template <typename T>
struct remove_cv<const volatile T> {
  typedef T type;
};
template <typename T>
struct add_pointer {
  typedef T *type;
};
template <typename T>
struct add_pointer<T &> {
  typedef T *type;
};
}  // namespace std
#endif

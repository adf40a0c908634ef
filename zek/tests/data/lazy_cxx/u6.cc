// More of the inline namespace: a namespace and classes inside it, whose
// names through lib have a further name after the one lib imports; and
// the first of three units that each define one overload of ovl.
namespace lib {
inline namespace v2 {
namespace detail {
int helper(int x) { return x + 40; }
struct Pool {
  int used;
  void clear();
};
void Pool::clear() { used = 0; }
}  // namespace detail
struct Wheel {
  int spokes;
  int spin(int n) const;
};
int Wheel::spin(int n) const { return spokes * n + 1; }
detail::Pool g_pool = {3};
Wheel g_wheel = {6};
}  // namespace v2
}  // namespace lib
int ovl(int x) { return x + 1; }

/* Shared by the three units of the on-demand partial symbol fixtures. */
struct shared_point { int x, y; };
int unit1_entry(int seed);
int unit2_entry(int seed);
#ifdef __cplusplus
extern "C" int main(void);
#endif

/* One tag, two types: this unit's struct point, union cell and enum mode
   differ from b.c's. */
struct point { int x, y; };
union cell { int i; char c; };
enum mode { MODE_A_ONLY = 1 };
struct point a_point = { 1, 2 };
union cell a_cell = { 3 };
enum mode a_mode = MODE_A_ONLY;
int b_sum(void);
int main(void) { return a_point.x + a_cell.i + a_mode + b_sum(); }

/* The other unit's types under a.c's tags. */
struct point { char name[8]; long z; };
union cell { long l; short s[2]; };
enum mode { MODE_B_ONLY = 7 };
struct point b_point = { "b", 4 };
union cell b_cell = { 5 };
enum mode b_mode = MODE_B_ONLY;
int b_sum(void) { return (int)b_point.z + (int)b_cell.l + b_mode; }

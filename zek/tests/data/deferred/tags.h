/* Shared by the units of the tag fixture: tags every unit has, whose
   names other units give to a variable, a typedef or a function. */
struct node { struct node *next; int value; };
enum mode { MODE_OFF, MODE_ON };
int tags1_entry(int seed);
int tags2_entry(int seed);
#ifdef __cplusplus
extern "C" int main(void);
#endif

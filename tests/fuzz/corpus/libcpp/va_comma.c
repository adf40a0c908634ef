/* GNU comma pasting: with no variable arguments the comma goes, giving printf("a"); with 1 it
   stays. */
#define e(fmt, ...) printf(fmt, ## __VA_ARGS__)
e("a")
e("a",)
e("a", 1)

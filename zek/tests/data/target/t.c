/* The target fixture: data the debugger reads from the executable's
   sections with no program running. */
int g = 3;
int counter;
int g_table[16] = {1, 1, 7, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 7};
char g_str[] = "sections";
int main(void) {
  counter = g_table[2] + g;
  return counter;
}

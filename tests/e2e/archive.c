/* main calls two functions that live in an archive made by our ar; only the
   members that are needed are taken into the link. */
int puts(const char *s);
int lib_add(int a, int b);
const char *lib_name(void);

int main(void) {
  puts(lib_name());
  puts(lib_add(40, 2) == 42 ? "add 42" : "add wrong");
  return 0;
}

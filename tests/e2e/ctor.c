/* Constructors and destructors on the bare run time: .preinit_array
   first, .ctors last entry first, then .init_array by priority; after
   main, .fini_array by priority the other way round, then .dtors. */
extern int puts(const char *);

static char trail[8];
static int length;

static void mark(char c) { trail[length++] = c; }
static void pre(void) { mark('a'); }
static void old_one(void) { mark('1'); }
static void old_two(void) { mark('2'); }
__attribute__((constructor(300))) static void late(void) { mark('c'); }
__attribute__((constructor(200))) static void early(void) { mark('b'); }
__attribute__((constructor)) static void plain(void) { mark('d'); }
__attribute__((destructor(200))) static void undo_early(void) { puts("destructor 200"); }
__attribute__((destructor)) static void undo_plain(void) { puts("destructor"); }
static void old_undo(void) { puts("dtors"); }

__attribute__((section(".preinit_array"), used)) static void (*const pre_entry)(void) = pre;
__attribute__((section(".ctors"), used)) static void (*const ctors_entries[])(void) = {old_one, old_two};
__attribute__((section(".dtors"), used)) static void (*const dtors_entry)(void) = old_undo;

int main(void) {
  trail[length] = 0;
  puts(trail);
  puts("main");
  return 0;
}

/* Globals named as the debugger's shadowable keywords. */
int typeof = 3;
int decltype = 4;

int main(void) { return typeof + decltype; }

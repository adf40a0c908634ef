/* The board's main for clcall.cl's functions. */
extern int cl_entry(void);
int cl_result;
int main(void) {
  cl_result = cl_entry();
  return 0;
}

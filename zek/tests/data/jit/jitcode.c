/* The code a JIT emits into a buffer of the program: the ELF image
   registered for it describes it, linked at the buffer's address.  */
int jitted (int x)
{
  return x + 1;
}

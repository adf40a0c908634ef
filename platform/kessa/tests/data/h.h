/* Supplies the value a.c returns from main; including it twice is allowed, as the redefinition is
   identical. */
#define X 0

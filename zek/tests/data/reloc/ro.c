/* A relocatable object's data: .data lies after .text in the object's
   layout, not at the address 0 its section header gives. */
int ga[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
int gv = 5;

int get(int i) { return ga[i] + gv; }

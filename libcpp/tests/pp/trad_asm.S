#foo /* c */ bar
#define X 1 /* one */
X

// The third overload of ovl, and the other unit's sz.
typedef unsigned int sz;
sz g_sz8 = 8;
int ovl(const char *s) { return s[0]; }

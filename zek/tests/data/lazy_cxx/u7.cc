// The second overload of ovl, and a file-scope typedef sz that another
// unit (u8) defines differently.
typedef unsigned int usz;
typedef usz sz;
sz g_sz7 = 7;
double ovl(double x) { return x * 2; }
int fb(sz v) { return static_cast<int>(v + g_sz7); }

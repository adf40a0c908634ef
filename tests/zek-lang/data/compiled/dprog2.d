// A D fixture: a module's string, slice, wide characters and a function
// taking a slice, read offline and on qemu's board.
module dprog2;

__gshared int[6] gdata = [3, 1, 4, 1, 5, 9];
__gshared int[] gnums;
__gshared string gname = "zekd";
__gshared dchar gdc = 'Z';
__gshared wchar gwc = 'w';

extern (C) int dsum(int[] s) {
    int total = 0;
    foreach (v; s)
        total += v;
    return total;
}

extern (C) int dlocal() {
    int[] local = gdata[1 .. 5];
    return dsum(local);
}

extern (C) int main() {
    gnums = gdata[];
    return dlocal() + gname.length + gdc + gwc;
}

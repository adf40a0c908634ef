// A D fixture: a function declared in a C++ namespace, which names only
// its mangling: in D it is the module's.
module dgeo;

extern (C++, "geo") int area(int w, int h) {
    return w * h;
}

extern (C) int main() {
    return area(3, 4);
}

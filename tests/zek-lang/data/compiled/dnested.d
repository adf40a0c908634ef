// D: a function with a nested function reading its frame, and a plain one.
module dnested;

int outer(int base) {
    int hits = 0;
    int bump(int by) {
        hits += by;
        return base + hits;
    }
    return bump(3) + bump(4);
}

int lone(int v) { return v * 2; }

extern (C) int main() { return outer(10) + lone(1); }

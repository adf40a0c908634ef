// D betterC: a SIMD vector passed to and returned from D functions, which
// ldc's code takes in four registers as clang's does.
module dvec;
alias int4 = __vector(int[4]);
int sum4(int4 v, int k) { return v[0] + v[1] + v[2] + v[3] + k; }
int4 twice4(int4 v) { return v + v; }
extern (C) int main() {
    int4 a = [1, 2, 3, 4];
    int4 b = twice4(a);
    return sum4(b, 1);
}

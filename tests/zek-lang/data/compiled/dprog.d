// A D fixture: a module's enumeration and array, read offline.
module dprog;

enum Color { red, green, blue }

__gshared Color shade = Color.green;
__gshared int[5] nums = [10, 20, 30, 40, 50];

extern (C) int main() {
    return nums[1] + shade;
}

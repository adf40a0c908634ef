// Anchor of the precompiled GoogleTest header that every unit-test program
// reuses (see toolchain_add_unit_test in cmake/Toolchain.cmake).

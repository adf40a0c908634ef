# The host toolchain, chosen before project(): LLVM's clang and clang++ with
# lld, libc++ (with libc++abi), compiler-rt and LLVM's unwinder.  CMake's
# compiler checks link test programs, so the linker is named from the start.
# A compiler the user names (CC, CXX, -DCMAKE_<LANG>_COMPILER) is kept; the
# LLVM run-time flags then apply only if it is clang.
if(NOT DEFINED CMAKE_C_COMPILER AND NOT DEFINED ENV{CC})
  set(CMAKE_C_COMPILER clang)
endif()
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  set(CMAKE_CXX_COMPILER clang++)
endif()

set(toolchain_cxx ${CMAKE_CXX_COMPILER})
if(NOT DEFINED CMAKE_CXX_COMPILER)
  set(toolchain_cxx $ENV{CXX})
endif()
get_filename_component(toolchain_cxx_name "${toolchain_cxx}" NAME)
if(toolchain_cxx_name MATCHES "^clang")
  set(TOOLCHAIN_LLVM_RUNTIME ON)
  string(APPEND CMAKE_CXX_FLAGS_INIT " -stdlib=libc++")
  foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT
           " -fuse-ld=lld -rtlib=compiler-rt -unwindlib=libunwind")
  endforeach()
else()
  set(TOOLCHAIN_LLVM_RUNTIME OFF)
endif()

# Builds with AddressSanitizer and UndefinedBehaviorSanitizer. Every target of the project gets the
# flags, at compile and at link time; Qt itself stays as the system built it. Undefined behaviour
# stops the program, so that a test that meets it fails instead of printing and passing.
option(HUEVANE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The fuzz targets under fuzz/: needs clang, implies the sanitizers, and instruments our code for
# the fuzzer's coverage.
option(HUEVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(HUEVANE_SANITIZE OR HUEVANE_FUZZ)
    set(HUEVANE_SANITIZER_FLAGS
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${HUEVANE_SANITIZER_FLAGS})
    add_link_options(${HUEVANE_SANITIZER_FLAGS})
endif()

if(HUEVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "HUEVANE_FUZZ needs clang (libFuzzer): configure with "
                            "-DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

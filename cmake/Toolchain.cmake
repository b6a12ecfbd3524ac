set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Programs look for what ships in ../share/zavvo beside their own folder, in the build tree as in an installation.
set(ZAVVO_SHARE_DIR ${CMAKE_BINARY_DIR}/share/zavvo)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-semantic-interposition
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
# Fused multiply-adds would make a game play differently from one processor to the next.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports these falsely inside std::string, std::vector and std::variant.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
if(ZAVVO_WARNINGS_ARE_ERRORS)
    add_compile_options(-Werror)
endif()
if(ZAVVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ZAVVO_FUZZ)
    # Every library reports its coverage; zavvo-fuzz alone links libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Qt's moc cannot parse the C++20 standard library, and skips the headers that it is not shown.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # With shared pages, mold 1.10 makes a program that cannot be loaded if it has thread-local variables and its code
    # happens to end in the last bytes of a page.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
add_link_options(-Wl,--as-needed)

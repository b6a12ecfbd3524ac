# The shapes that every library, test program and benchmark of the project takes.

set(ZAVVO_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

# The sources in and under the current folder. A main.cpp is a program's, and is named by that program.
function(zavvo_sources_here result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zavvo_layer(NAME [PUBLIC libraries...] [PRIVATE libraries...] [PRECOMPILE headers...])
# Makes the static library zavvo_NAME of the current folder.
function(zavvo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;PRECOMPILE")
    zavvo_sources_here(sources)
    add_library(zavvo_${name} STATIC ${sources})
    target_include_directories(zavvo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zavvo_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(zavvo_${name} PRIVATE ${ZAVVO_STANDARD_HEADERS} ${arg_PRECOMPILE})
endfunction()

# zavvo_qml_layer(NAME URI uri [PUBLIC libraries...] [PRIVATE libraries...] [PRECOMPILE headers...])
# A layer that is also a QML module, which every QML engine of a program that links it can import. The module holds the
# classes marked QML_ELEMENT and the .qml and .js files in and under the current folder. It is flat: the files see one
# another without imports (the classes only by importing the module), and no two files or marked headers may share a
# name. Configure again after adding "pragma Singleton" to an existing file.
function(zavvo_qml_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "PUBLIC;PRIVATE;PRECOMPILE")
    set(target zavvo_${name})
    zavvo_layer(${name} PUBLIC ${arg_PUBLIC} Qt6::Quick PRIVATE ${arg_PRIVATE}
                PRECOMPILE <QObject> <QVariant> <QAbstractListModel> <QQmlEngine> <QQuickItem> ${arg_PRECOMPILE})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # By itself, moc is not run again when a header is added.
    file(GLOB_RECURSE headers *.h)
    file(CONFIGURE OUTPUT headers.txt CONTENT "${headers}")
    set_target_properties(${target} PROPERTIES AUTOGEN_TARGET_DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/headers.txt)

    file(GLOB_RECURSE pages CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml *.js)
    foreach(page IN LISTS pages)
        cmake_path(GET page FILENAME alias)
        set_source_files_properties(${page} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${page} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${page} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    string(REPLACE "." "/" module_folder ${arg_URI})
    # The classes derive from Qt Quick's, which tools reading the module's type information find through "depends".
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 QML_FILES ${pages} DEPENDENCIES QtQuick
                      NO_PLUGIN NO_LINT
                      RESOURCE_PREFIX /qt-project.org/imports OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_folder})
    # The files are compiled as the program is built, rather than when each is first shown, and only to bytecode,
    # which runs as they ran when compiled at run time: the C++ that Qt 6.4 can make of some bindings is not used.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    # The generated registration includes headers by their bare names.
    file(GLOB_RECURSE folders *.h)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}")
    # No code calls the registration, so the linker has to be told to keep it.
    string(REPLACE "." "_" registration qml_register_types_${arg_URI})
    string(LENGTH ${registration} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
endfunction()

# zavvo_tests(NAME [DRAWS] LINK libraries... [PRECOMPILE headers...])
# Makes the program NAME_tests of the current folder. CTest runs each test in a process of its own. A program whose
# tests DRAW needs a display, and without one says so and runs none.
function(zavvo_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DRAWS" "" "LINK;PRECOMPILE")
    zavvo_sources_here(sources)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/check)
    set(start zavvo_test_main)
    if(arg_DRAWS)
        set(start zavvo_test_main_drawing)
    endif()
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} zavvo_test_support ${start})
    target_precompile_headers(${name}_tests PRIVATE ${ZAVVO_STANDARD_HEADERS} <gmock/gmock.h> ${arg_PRECOMPILE})
    # Optimising test bodies costs minutes of building and saves nothing.
    target_compile_options(${name}_tests PRIVATE -O0)
    if(arg_DRAWS)
        add_test(NAME ${name}_tests.SaysThatItNeedsADisplay
                 COMMAND env -u DISPLAY -u WAYLAND_DISPLAY $<TARGET_FILE:${name}_tests>)
        set_tests_properties(${name}_tests.SaysThatItNeedsADisplay PROPERTIES
                             PASS_REGULAR_EXPRESSION "run it with tools/with-display" LABELS ${name})
    endif()
    add_dependencies(${name}_tests zavvo_resources)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name})
endfunction()

# zavvo_benchmarks(NAME LINK libraries...)
# Makes the program NAME_bench of the current folder; tools/bench runs them all.
function(zavvo_benchmarks name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    zavvo_sources_here(sources)
    add_executable(${name}_bench ${sources} ${PROJECT_SOURCE_DIR}/bench/main.cpp)
    set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/check)
    target_link_libraries(${name}_bench PRIVATE ${arg_LINK} zavvo_platform benchmark::benchmark)
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_dependencies(${name}_bench zavvo_resources)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(zavvo_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# cmake -DBUILD=... -DPREFIX=... -P RunFromPrefix.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(READ ${PREFIX}/share/applications/zavvo.desktop entry)
foreach(line "Exec=\"${PREFIX}/bin/zavvo\" %u" "MimeType=x-scheme-handler/zavvo;" "Icon=zavvo")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The desktop entry lacks ${line}:\n${entry}")
    endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/zavvo.svg)
    message(FATAL_ERROR "No icon was installed")
endif()

# Away from the build tree, the programs can only find the library and the samples in the prefix.
execute_process(COMMAND ${PREFIX}/bin/zavvo-replay ${PREFIX}/share/zavvo/samples/fox.json --frames 30
                        --stopped ${PREFIX}/stopped.json
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE played ERROR_VARIABLE errors)
if(NOT played EQUAL 0 OR NOT EXISTS ${PREFIX}/stopped.json)
    message(FATAL_ERROR "The installed zavvo-replay could not play a sample (${played}): ${errors}")
endif()

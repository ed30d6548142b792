# Most of a source file's compile time goes into the headers that it shares with its neighbours, so compiling a
# folder as one unit is about three times as fast. The price: a file's private names must be unique in its folder.
function(tabrix_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${TABRIX_UNITY} UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

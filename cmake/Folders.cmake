# Each folder of src/ becomes two libraries: <folder>_rules, which sees Qt Core only, and <folder>_ui, made of its
# ui/ subfolder (toolkit/ and app/ are all UI). So the compiler refuses a rule that reaches for a window.

# A library that only holds precompiled HEADERS, for other targets to reuse.
function(kordavex_add_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// A library needs at least one source.\n")
    add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS}
        <algorithm> <array> <functional> <map> <memory> <optional> <ranges> <span> <vector>)
    # ccache reads this instead of hashing some hundred megabytes of precompiled headers for every source.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${arg_HEADERS} ${Qt6_VERSION} ${GTest_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

function(kordavex_add_library name headers)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINK")
    if(NOT arg_SOURCES)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_LINK} ${headers})
        return()
    endif()
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LINK} ${headers})
    target_precompile_headers(${name} REUSE_FROM ${headers})
    # Without these two, moc overlooks a header that is new since the last build.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOGEN_TARGET_DEPENDS "${arg_SOURCES}")
endfunction()

function(kordavex_add_folders)
    kordavex_add_headers(rules_headers HEADERS <QtCore> LINK Qt6::Core)
    target_include_directories(rules_headers PUBLIC src)
    kordavex_add_headers(ui_headers HEADERS <QtWidgets> LINK rules_headers Qt6::Widgets Qt6::PrintSupport Qt6::Svg)

    foreach(folder IN LISTS ARGN)
        set(rules "")
        if(folder MATCHES "^(toolkit|app)$")
            file(GLOB ui CONFIGURE_DEPENDS src/${folder}/*.h src/${folder}/*.cpp)
            list(FILTER ui EXCLUDE REGEX "/main\\.cpp$")
        else()
            file(GLOB_RECURSE rules CONFIGURE_DEPENDS src/${folder}/*.h src/${folder}/*.cpp)
            file(GLOB_RECURSE ui CONFIGURE_DEPENDS src/${folder}/ui/*.h src/${folder}/ui/*.cpp)
            list(REMOVE_ITEM rules ${ui} "")
        endif()
        kordavex_add_library(${folder}_rules rules_headers SOURCES ${rules} LINK ${earlier_rules})
        kordavex_add_library(${folder}_ui ui_headers SOURCES ${ui} LINK ${earlier_ui} ${folder}_rules)
        set(earlier_rules ${folder}_rules)
        set(earlier_ui ${folder}_ui)
    endforeach()

    target_link_libraries(toolkit_ui PRIVATE Qt6::Multimedia)
endfunction()

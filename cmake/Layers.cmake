# How a layer and a program are compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Werror
                    -ffp-contract=off -pthread "SHELL:-Xclang -fno-pch-timestamp")
# This standard library warns of its own insides wherever std::stable_sort is used.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT TARNHOLD_VERSION="${PROJECT_VERSION}")
add_link_options(-fuse-ld=lld)
if(TARNHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TARNHOLD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Headers of later layers that every game layer may include all the same: each is the one door to a service that all
# of them use. A layer declared with SERVICES sees them, each by its own link, and no other file of their folders.
function(tarnhold_services)
    foreach(header IN LISTS ARGN)
        # Each is linked as given, so a folder, or a path that climbs out of its own, would open more than one header.
        cmake_path(NORMAL_PATH header OUTPUT_VARIABLE normal)
        if(NOT header STREQUAL normal OR header MATCHES "^\\.\\./" OR NOT header MATCHES "\\.h$"
           OR NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${header} OR IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${header})
            message(FATAL_ERROR "The shared service ${header} is not a header of src/")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY tarnhold_services ${ARGN})
endfunction()

# A target sees the headers of the layers named and no others: its include folder holds links to just their folders,
# and with SERVICES to the shared services' headers too. The folder is made afresh, so that no link outlives its reason.
function(tarnhold_see target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SERVICES" "" "")
    set(view ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${view})
    set(seen)
    foreach(layer IN LISTS ARG_UNPARSED_ARGUMENTS)
        get_property(folder GLOBAL PROPERTY tarnhold_folder_${layer})
        string(REGEX REPLACE "^(src|tools)/" "" name ${folder})
        list(APPEND seen ${name})
        cmake_path(GET name PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${name} SYMBOLIC)
    endforeach()
    if(ARG_SERVICES)
        get_property(services GLOBAL PROPERTY tarnhold_services)
        foreach(header IN LISTS services)
            set(visible FALSE)
            foreach(name IN LISTS seen)
                string(FIND "${header}" "${name}/" at)
                if(at EQUAL 0)
                    set(visible TRUE)
                endif()
            endforeach()
            if(NOT visible)
                cmake_path(GET header PARENT_PATH parent)
                file(MAKE_DIRECTORY ${view}/${parent})
                file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${view}/${header} SYMBOLIC)
            endif()
        endforeach()
    endif()
    target_include_directories(${target} PRIVATE ${view})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

# Layers are object libraries, because nothing but its registration refers to a component that only data names.
# A layer takes every source below its folder except main.cpp. Folders of layers do not nest, so which layer a file
# belongs to follows from its path alone.
#
# A header is compiled only where it is included, so one that includes a later layer could pass as long as only later
# layers read it. So each layer also compiles all its headers, and the services it may use, in one generated source in
# its own view (`<layer>-headers`, which nothing links): a header that reaches past what its layer sees fails there.
function(tarnhold_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SERVICES" "FOLDER" "USES;LIBRARIES")
    cmake_path(NORMAL_PATH ARG_FOLDER)
    string(REGEX REPLACE "/$" "" ARG_FOLDER "${ARG_FOLDER}")
    get_property(folders GLOBAL PROPERTY tarnhold_folders)
    foreach(other IN LISTS folders)
        string(FIND "${ARG_FOLDER}/" "${other}/" inside)
        string(FIND "${other}/" "${ARG_FOLDER}/" around)
        if(inside EQUAL 0 OR around EQUAL 0)
            message(FATAL_ERROR "The folder of layer ${name}, ${ARG_FOLDER}, overlaps the layer folder ${other}")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY tarnhold_folders ${ARG_FOLDER})
    # Only .cpp files are built and only .h files have their headers checked, so a file of C++ by another name would
    # either be left out or reach past the layer unchecked.
    file(GLOB_RECURSE others CONFIGURE_DEPENDS ${ARG_FOLDER}/*.hpp ${ARG_FOLDER}/*.hh ${ARG_FOLDER}/*.hxx
         ${ARG_FOLDER}/*.inl ${ARG_FOLDER}/*.ipp ${ARG_FOLDER}/*.tpp ${ARG_FOLDER}/*.inc ${ARG_FOLDER}/*.cc
         ${ARG_FOLDER}/*.cxx ${ARG_FOLDER}/*.c ${ARG_FOLDER}/*.ixx ${ARG_FOLDER}/*.cppm)
    if(others)
        list(JOIN others ", " others)
        message(FATAL_ERROR "Layer ${name} holds ${others}: its sources end in .cpp and its headers in .h")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/main.cpp)
    set_property(GLOBAL PROPERTY tarnhold_folder_${name} ${ARG_FOLDER})
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    set(services)
    if(ARG_SERVICES)
        set(services SERVICES)
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    tarnhold_see(${name} ${services} ${ARG_USES} ${name})

    string(REGEX REPLACE "^(src|tools)/" "" prefix ${ARG_FOLDER})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${ARG_FOLDER} ${ARG_FOLDER}/*.h)
    list(SORT headers)
    list(TRANSFORM headers PREPEND ${prefix}/)
    if(ARG_SERVICES)
        get_property(shared GLOBAL PROPERTY tarnhold_services)
        list(APPEND headers ${shared})
        # A layer's own services are among its headers already.
        list(REMOVE_DUPLICATES headers)
    endif()
    list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"")
    list(JOIN headers "\n" content)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/headers/${name}.cpp CONTENT "${content}\n" @ONLY)
    add_library(${name}-headers OBJECT ${PROJECT_BINARY_DIR}/headers/${name}.cpp)
    target_link_libraries(${name}-headers PRIVATE ${ARG_LIBRARIES})
    target_include_directories(${name}-headers PRIVATE ${PROJECT_BINARY_DIR}/layers/${name})
    target_precompile_headers(${name}-headers PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

function(tarnhold_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    list(GET ARG_SOURCES 0 first)
    cmake_path(ABSOLUTE_PATH first)
    if(NOT EXISTS ${first})
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    tarnhold_see(${name} ${ARG_USES})
endfunction()

# Checks that the platform rooms depend only downwards and that each links exactly the rooms its
# files include, so a program or an embedder that links a room gets what that room uses and no
# more. Run as a test:
#   cmake -DPLATFORM_DIR=<source>/platform -DROOM_LINKS=<file> -P CheckPlatformRooms.cmake
# ROOM_LINKS sets links_<room> to the room library's link libraries (as the build has them).

cmake_minimum_required(VERSION 3.25)

# The rooms a room may stand on. Pictures and shell need the string and file-name room alone;
# the folder controls show dialogs and volumes, so they stand on app and shell.
set(rooms rtl app pictures shell folders)
set(allowed_rtl "")
set(allowed_app rtl)
set(allowed_pictures rtl)
set(allowed_shell rtl)
set(allowed_folders rtl app shell)

include(${ROOM_LINKS})

set(faults "")
foreach(room ${rooms})
    file(GLOB files ${PLATFORM_DIR}/${room}/*.h ${PLATFORM_DIR}/${room}/*.cpp)
    if(NOT files)
        list(APPEND faults "${room}: no files in ${PLATFORM_DIR}/${room}")
    endif()
    set(included "")
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line ${lines})
            string(REGEX MATCH "\"([a-z]+)/" _ "${line}")
            set(other ${CMAKE_MATCH_1})
            if(other STREQUAL room OR NOT other IN_LIST rooms)
                continue()
            endif()
            list(APPEND included ${other})
            if(NOT other IN_LIST allowed_${room})
                get_filename_component(name ${file} NAME)
                list(APPEND faults "${room}/${name} includes ${other}/, which ${room} does not stand on")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES included)

    string(REGEX MATCHALL "platform_[a-z]+" linked "${links_${room}}")
    list(TRANSFORM linked REPLACE "^platform_" "")
    list(REMOVE_DUPLICATES linked)
    foreach(other ${linked})
        if(NOT other IN_LIST included)
            list(APPEND faults "platform_${room} links platform_${other}, but no file of ${room} includes ${other}/")
        endif()
    endforeach()
    foreach(other ${included})
        if(NOT other IN_LIST linked)
            list(APPEND faults "${room} includes ${other}/, but platform_${room} does not link platform_${other}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The platform rooms do not stand as they should:\n  ${text}")
endif()
message(STATUS "The platform rooms link what they include, only downwards")

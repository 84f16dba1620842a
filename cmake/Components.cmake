# The components other programs embed, installed with their headers and a CMake package:
#
#   find_package(VelComponents REQUIRED)
#   target_link_libraries(app PRIVATE VelComponents::msgtable)     # TMsgArray
#   target_link_libraries(app PRIVATE VelComponents::checkfolder)  # TVelCheckFolder, TVelCheckFiles
#
# Headers go to include/VelComponents: the platform rooms as rtl/, app/, shell/, folders/ (named
# that way in includes), each component in a folder of its own whose headers are included by
# their bare names, as inside this build ("MsgArray.h", "VelCheckFolder12.h"). The libraries are
# static; the package finds the Qt modules they need. The message table stands on app and rtl;
# the folder tree on app, shell and folders (shell and folders stand on rtl, folders on app
# too). Neither component needs the picture room, so an embedder links no JPEG, printing or
# D-Bus code of ours.

include(CMakePackageConfigHelpers)

set(SUITE_COMPONENT_TARGETS platform_rtl platform_app platform_shell platform_folders msgtable checkfolder)
# The headers are C++20; an embedder compiles them as such whatever its own default.
target_compile_features(platform_rtl PUBLIC cxx_std_20)
set(SUITE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VelComponents)
set(SUITE_HEADER_DIR ${CMAKE_INSTALL_INCLUDEDIR}/VelComponents)

install(TARGETS ${SUITE_COMPONENT_TARGETS}
    EXPORT VelComponentsTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${SUITE_HEADER_DIR})
install(EXPORT VelComponentsTargets
    NAMESPACE VelComponents::
    DESTINATION ${SUITE_PACKAGE_DIR})

foreach(room rtl app shell folders)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${room}
        DESTINATION ${SUITE_HEADER_DIR}
        FILES_MATCHING PATTERN "*.h")
endforeach()
# The component folders hold their programs' windows too; those stay out.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/msgtable/
    DESTINATION ${SUITE_HEADER_DIR}/msgtable
    FILES_MATCHING PATTERN "*.h" PATTERN "MsgDemo.h" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/checkfolder/
    DESTINATION ${SUITE_HEADER_DIR}/checkfolder
    FILES_MATCHING PATTERN "*.h" PATTERN "demo" EXCLUDE PATTERN "resources" EXCLUDE)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VelComponentsConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/VelComponentsConfig.cmake
    INSTALL_DESTINATION ${SUITE_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VelComponentsConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/VelComponentsConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/VelComponentsConfigVersion.cmake
    DESTINATION ${SUITE_PACKAGE_DIR})

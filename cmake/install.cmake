include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tabrix)
install(TARGETS tabrix EXPORT TabrixTargets)
install(DIRECTORY include/tabrix TYPE INCLUDE)
install(EXPORT TabrixTargets NAMESPACE Tabrix:: DESTINATION ${package_dir})

list(JOIN TABRIX_MODULES " " modules)
configure_package_config_file(cmake/TabrixConfig.cmake.in TabrixConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(TabrixConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TabrixConfig.cmake ${PROJECT_BINARY_DIR}/TabrixConfigVersion.cmake
    DESTINATION ${package_dir})

# A program that links the static library links its dependencies too.
if(BUILD_SHARED_LIBS)
    set(pc_visibility ".private")
endif()
if(CUPS_FOUND AND BUILD_SHARED_LIBS)
    set(pc_cups_private -lcups)
elseif(CUPS_FOUND)
    set(pc_cups -lcups)
endif()
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/tabrix.pc.in tabrix.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tabrix.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

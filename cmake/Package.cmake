# What `cmake --install` lays down: the library, its headers, and the files for CMake and pkg-config.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS qor EXPORT QORTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Only the headers that a host on this target can include: on Windows, <windows.h> stands in place of the
# Linux layer.
if(WIN32)
    set(excluded_headers PATTERN linux EXCLUDE)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/source/qor ${QOR_GENERATED_DIR}/qor
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.inc" PATTERN catalog EXCLUDE PATTERN windows EXCLUDE
    ${excluded_headers}
)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QOR)
install(EXPORT QORTargets NAMESPACE QOR:: DESTINATION ${config_dir})
configure_package_config_file(cmake/QORConfig.cmake.in QORConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(QORConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QORConfig.cmake ${PROJECT_BINARY_DIR}/QORConfigVersion.cmake
    DESTINATION ${config_dir}
)

# Relative to the .pc file, so that the package can be installed or moved anywhere.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}
    OUTPUT_VARIABLE includedir_from_libdir
)
configure_file(cmake/qor.pc.in qor.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The DLLs that Windows does not bring stand beside qor.dll, in the build tree and in the package.
if(WIN32)
    set(runtime_dlls $<TARGET_FILE:TBB::tbb>)
    if(MINGW)
        foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE
            )
            # A native MinGW keeps its DLLs beside the compiler, where it does not search itself.
            if(NOT IS_ABSOLUTE ${path})
                cmake_path(REPLACE_FILENAME CMAKE_CXX_COMPILER ${dll} OUTPUT_VARIABLE path)
            endif()
            file(REAL_PATH ${path} path)
            list(APPEND runtime_dlls ${path})
        endforeach()
    endif()
    add_custom_target(qor_runtime_dlls
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMENT "Copying the runtime DLLs"
        VERBATIM
    )
    add_dependencies(qor qor_runtime_dlls)
    install(FILES ${runtime_dlls} TYPE BIN)

    # Nor does it bring the OpenCL headers, which <qor/ocl.h> includes. The one for VA-API is left out: it
    # needs libva's headers, which the package does not bring either.
    install(DIRECTORY ${QOR_OPENCL_INCLUDE_DIR}/CL TYPE INCLUDE
        PATTERN cl_va_api_media_sharing_intel.h EXCLUDE
    )
endif()

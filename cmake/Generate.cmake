find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(QOR_CATALOG_DIR ${PROJECT_SOURCE_DIR}/source/qor/qor_ogl/extensionator/catalog)
set(QOR_GENERATOR ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/generate)

file(GLOB_RECURSE QOR_GENERATOR_MODULES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/generate/*.py)
file(GLOB_RECURSE QOR_CATALOG_FILES CONFIGURE_DEPENDS ${QOR_CATALOG_DIR}/*.txt)

# The emitters decide which files there are.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QOR_GENERATOR_MODULES})

# qor_generate(TARGET EMITTER...)
#
# Runs the modules tools/generate/emitters/EMITTER.py over the catalog before TARGET is compiled, and adds
# the files that they write under QOR_GENERATED_DIR to its sources.
function(qor_generate target)
    foreach(emitter IN LISTS ARGN)
        set(command ${QOR_GENERATOR} ${emitter} --catalog ${QOR_CATALOG_DIR} --output ${QOR_GENERATED_DIR})
        execute_process(COMMAND ${command} --list
            OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\n" ";" files "${files}")

        add_custom_command(OUTPUT ${files} COMMAND ${command}
            DEPENDS ${QOR_GENERATOR_MODULES} ${QOR_CATALOG_FILES}
            COMMENT "Generating ${emitter} from the catalog" VERBATIM)
        add_custom_target(generate_${emitter} DEPENDS ${files})
        add_dependencies(${target} generate_${emitter})
        target_sources(${target} PRIVATE ${files})
    endforeach()
endfunction()

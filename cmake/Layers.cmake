# Precompiles the third-party headers that nearly every file reads. Ours stay out, so editing one rebuilds only its users.
function(velq_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <functional> <map> <memory> <optional> <unordered_map> <vector>
        <QDir> <QFile> <QHash> <QObject> <QPointer> <QSet> <QStringList> <QTimer> <QUrl> <QUuid> <QCoroTask> ${ARGN})
endfunction()

# velq_library(<name> [DIRECTORY <dir>] [USES <target>...] [PRIVATE <target>...] [PRECOMPILE <header>...])
#
# One static library, velq_<name>, from every source under the folder. Its headers are published as "<name>/..." through
# an include folder of its own, so including a layer that is not linked fails to compile.
function(velq_library name)
    cmake_parse_arguments(ARG "" "DIRECTORY" "USES;PRIVATE;PRECOMPILE" ${ARGN})
    if(NOT ARG_DIRECTORY)
        set(ARG_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIRECTORY}/*.cpp ${ARG_DIRECTORY}/*.h ${ARG_DIRECTORY}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")

    # moc runs again when one of this directory's CMake files changes, but not when the glob finds a new header.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers/${name}.cmake CONTENT "# ${sources}")
    include(${PROJECT_BINARY_DIR}/layers/${name}.cmake)

    set(published ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${ARG_DIRECTORY} ${published}/${name} SYMBOLIC)

    add_library(velq_${name} STATIC ${sources})
    target_include_directories(velq_${name} PUBLIC ${published})
    target_link_libraries(velq_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    velq_precompile(velq_${name} ${ARG_PRECOMPILE})
endfunction()

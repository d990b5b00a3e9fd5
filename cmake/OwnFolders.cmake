# huevane_own_folders(<variable> <name> [OWN_BUS]): sets <variable> to the environment that gives a
# test or benchmark its own data, state and settings folders, <name>-data, <name>-state and
# <name>-config in the current build folder: the window starts with the list and the settings kept
# there, never the developer's. Nor does it hear the developer's desktop: its session bus address
# leads to no bus, unless it runs on a private bus of its own (OWN_BUS).
function(huevane_own_folders variable name)
    cmake_parse_arguments(ARG "OWN_BUS" "" "" ${ARGN})
    set(folders "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-data"
                "XDG_STATE_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-state"
                "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-config")
    if(NOT ARG_OWN_BUS)
        list(APPEND folders
             "DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_CURRENT_BINARY_DIR}/${name}-no-bus")
    endif()
    set(${variable} "${folders}" PARENT_SCOPE)
endfunction()

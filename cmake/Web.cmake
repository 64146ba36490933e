# The browser build's pieces from Debian: the header-only libraries seen through a folder of links
# (the whole of /usr/include would hide emscripten's own C library), and Dear ImGui's core sources,
# which scripts/setup --web unpacks from Debian's source package into .cache/.
set(K590_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${K590_WEB_INCLUDE})
foreach(dir nlohmann stb CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup --web")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${K590_WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()
add_library(k590webheaders INTERFACE)
target_include_directories(k590webheaders SYSTEM INTERFACE ${K590_WEB_INCLUDE} ${K590_WEB_INCLUDE}/stb)
# C++ exceptions carry the store's and the data's errors, as on the desktop.
target_compile_options(k590webheaders INTERFACE -fexceptions)
target_link_options(k590webheaders INTERFACE -fexceptions)

file(GLOB K590_IMGUI_SOURCE_DIR LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/.cache/imgui-*)
if(NOT K590_IMGUI_SOURCE_DIR OR NOT EXISTS ${K590_IMGUI_SOURCE_DIR}/imgui.cpp)
  message(FATAL_ERROR "Dear ImGui's sources are missing in .cache/: run scripts/setup --web")
endif()
set(K590_IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends)
add_library(k590imgui STATIC
  ${K590_IMGUI_SOURCE_DIR}/imgui.cpp ${K590_IMGUI_SOURCE_DIR}/imgui_draw.cpp ${K590_IMGUI_SOURCE_DIR}/imgui_tables.cpp
  ${K590_IMGUI_SOURCE_DIR}/imgui_widgets.cpp ${K590_IMGUI_BACKENDS}/imgui_impl_glfw.cpp ${K590_IMGUI_BACKENDS}/imgui_impl_opengl3.cpp)
target_include_directories(k590imgui SYSTEM PUBLIC ${K590_IMGUI_SOURCE_DIR} ${K590_IMGUI_SOURCE_DIR}/backends)
target_compile_definitions(k590imgui PUBLIC IMGUI_IMPL_OPENGL_ES3 IMGUI_DISABLE_DEMO_WINDOWS)
target_compile_options(k590imgui PRIVATE -w)

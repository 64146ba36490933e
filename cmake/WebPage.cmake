# The page of the browser build in build/web/page/: index.html, k590.js, k590.wasm and k590.data (the
# data folder at /assets and the two fonts at /fonts, preloaded while the page shows its loading bar).
set(K590_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(K590_FONTS /usr/share/fonts/truetype/dejavu)
add_executable(k590-web WebMain.cpp CommandLine.cpp StateHash.cpp DownloadingSaveFiles.cpp)
target_link_libraries(k590-web PRIVATE k590frontend)
set_target_properties(k590-web PROPERTIES OUTPUT_NAME k590 SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${K590_PAGE_DIR}
                      UNITY_BUILD ${K590_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${K590_UNITY_BATCH_SIZE})
target_link_options(k590-web PRIVATE
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=_main,_k590_start,_k590_state -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/audio.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${K590_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${K590_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET k590-web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/audio.js)
add_custom_command(TARGET k590-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${K590_PAGE_DIR}/index.html)

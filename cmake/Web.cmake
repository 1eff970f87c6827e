# The browser build (emscripten, WebGL 2; `make web`). Its libraries come from the sysroot that
# scripts/web-deps builds from Debian's sources; this adds what emscripten's own libraries lack.
set(BW_WEB_OUT ${PROJECT_BINARY_DIR}/out)
# <coroutine>: emscripten 3.1's libc++ has only the experimental header.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/web/include)
# The game catches what its JSON and XML readers throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Java, JNI and the tests are the desktop's.
set(CMAKE_DISABLE_FIND_PACKAGE_Java ON)

# Files the build adds to the game's data: the two typefaces, copied from Debian's font packages
# into the build's assets folder, where the resource layer finds them by name like any other file
# ("fonts/DejaVuSans-Bold.ttf"). Nothing at run time opens a system path.
set(BW_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

function(bw_find_font var file package)
  find_file(${var} ${file} PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu truetype/wqy NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${file} is not under /usr/share/fonts: install the Debian package ${package} "
                        "(scripts/install-deps does), then configure again")
  endif()
endfunction()

bw_find_font(BW_FONT_LATIN DejaVuSans-Bold.ttf fonts-dejavu-core)
bw_find_font(BW_FONT_WIDE wqy-microhei.ttc fonts-wqy-microhei)

set(BW_FONT_FILES ${BW_ASSETS_DIR}/fonts/DejaVuSans-Bold.ttf ${BW_ASSETS_DIR}/fonts/wqy-microhei.ttc)
add_custom_command(OUTPUT ${BW_FONT_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BW_ASSETS_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${BW_FONT_LATIN} ${BW_ASSETS_DIR}/fonts/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${BW_FONT_WIDE} ${BW_ASSETS_DIR}/fonts/wqy-microhei.ttc
  DEPENDS ${BW_FONT_LATIN} ${BW_FONT_WIDE}
  COMMENT "Copying the game's fonts into ${BW_ASSETS_DIR}")
add_custom_target(bw_assets ALL DEPENDS ${BW_FONT_FILES})

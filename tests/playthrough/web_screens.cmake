# The desktop builds' web screens: each reached by --module goes back where it came from when no web
# view can be had (a headless run); and the web view program loading and printing a board under Xvfb.
add_test(NAME web_screens_go_back_headless
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/web_screens_test.sh $<TARGET_FILE:tikolo>
          ${CMAKE_CURRENT_BINARY_DIR}/web_screens_go_back_headless)
set_tests_properties(web_screens_go_back_headless PROPERTIES TIMEOUT 200)
find_program(PDFTOPPM pdftoppm)
find_program(CONVERT convert)
if(TARGET tikolo-webview AND XVFB AND PDFTOPPM AND CONVERT)
  add_test(NAME webview_loads_and_prints_a_board
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/backend/webview/webview_test.sh $<TARGET_FILE:tikolo-webview>
            ${TIKOLO_DATA_DIR} ${CMAKE_CURRENT_BINARY_DIR}/webview_loads_and_prints_a_board)
  set_tests_properties(webview_loads_and_prints_a_board PROPERTIES TIMEOUT 120)
endif()

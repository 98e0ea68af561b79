# The main menu's own screens (song, exit, about, general help, information pages), played headless.
find_program(CONVERT convert)
if(CONVERT)
  add_test(NAME menu_screens_played_headless
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/menu_screens_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/menu_screens_played_headless)
  set_tests_properties(menu_screens_played_headless PROPERTIES TIMEOUT 300)
endif()

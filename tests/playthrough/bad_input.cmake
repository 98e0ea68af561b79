# Faults from outside the game (a destroyed window, damaged data) end it or its screen cleanly.
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
if(XVFB AND XDOTOOL)
  add_test(NAME program_ends_when_its_window_is_destroyed
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/window_lost_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/window_lost)
  set_tests_properties(program_ends_when_its_window_is_destroyed PROPERTIES TIMEOUT 90)
endif()
# Damaged graphics of a screen or of the menu bar: the game says why and goes on, or stops saying why.
add_test(NAME program_goes_back_from_a_screen_that_cannot_be_built
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/broken_screen_test.sh $<TARGET_FILE:tikolo>
          ${TIKOLO_DATA_DIR} ${CMAKE_CURRENT_BINARY_DIR}/broken_screen)
set_tests_properties(program_goes_back_from_a_screen_that_cannot_be_built PROPERTIES TIMEOUT 200)

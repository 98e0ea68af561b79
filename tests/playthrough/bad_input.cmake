# Faults from outside the game (a destroyed window) end it cleanly.
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
if(XVFB AND XDOTOOL)
  add_test(NAME program_ends_when_its_window_is_destroyed
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/window_lost_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/window_lost)
  set_tests_properties(program_ends_when_its_window_is_destroyed PROPERTIES TIMEOUT 90)
endif()

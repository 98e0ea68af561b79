# The free-practice clocks and the broken dial, played headless from the main menu.
if(IDENTIFY)
  add_test(NAME practice_clocks_played_headless
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/practice_and_dial_test.sh $<TARGET_FILE:tikolo> practice
            ${CMAKE_CURRENT_BINARY_DIR}/practice_clocks_played_headless)
  set_tests_properties(practice_clocks_played_headless PROPERTIES TIMEOUT 300)
  add_test(NAME broken_dial_played_headless
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/practice_and_dial_test.sh $<TARGET_FILE:tikolo> dial
            ${CMAKE_CURRENT_BINARY_DIR}/broken_dial_played_headless)
  set_tests_properties(broken_dial_played_headless PROPERTIES TIMEOUT 300)
endif()

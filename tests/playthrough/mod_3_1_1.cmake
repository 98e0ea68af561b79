# The ten-question test from the main menu's button to the rating and back, and the score read back.
if(IDENTIFY)
  add_test(NAME ten_question_test_played_headless
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/ten_question_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/ten_question_test_played_headless)
  set_tests_properties(ten_question_test_played_headless PROPERTIES TIMEOUT 600)
endif()

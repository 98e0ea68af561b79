# The reward side's screens (the keep-or-reset question, the diploma, the emoticon sequences, the logo
# intro), played headless by the real program.
add_test(NAME reward_side_played_headless
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/reward_side_test.sh $<TARGET_FILE:tikolo>
          ${CMAKE_CURRENT_BINARY_DIR}/reward_side_played_headless)
set_tests_properties(reward_side_played_headless PROPERTIES TIMEOUT 300)

# Both emoticon sequences switched on, through a level of the alarm clock to the reward at its end, in
# the copy of the program that reward_side.cmake builds.
add_test(NAME end_of_level_reward_played_headless
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/end_of_level_reward_test.sh
          $<TARGET_FILE:tikolo-with-reward-tests> ${CMAKE_CURRENT_BINARY_DIR}/end_of_level_reward_played_headless)
set_tests_properties(end_of_level_reward_played_headless PROPERTIES TIMEOUT 600)

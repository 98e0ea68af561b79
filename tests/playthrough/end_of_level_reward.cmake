# Both emoticon sequences switched on, through a level of the alarm clock to the reward at its end, in
# the copy of the program that reward_side.cmake builds. Touch builds take two taps on a button.
if(TARGET_OS STREQUAL "ANDROID")
  set(end_of_level_taps 2)
else()
  set(end_of_level_taps 1)
endif()
add_test(NAME end_of_level_reward_played_headless
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/end_of_level_reward_test.sh
          $<TARGET_FILE:tikolo-with-reward-tests> ${CMAKE_CURRENT_BINARY_DIR}/end_of_level_reward_played_headless ${end_of_level_taps})
set_tests_properties(end_of_level_reward_played_headless PROPERTIES TIMEOUT 600)

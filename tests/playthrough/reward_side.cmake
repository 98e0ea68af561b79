# The reward side's screens (the keep-or-reset question, the diploma, the emoticon sequences, the logo
# intro), played headless by the real program and by a copy of it whose first screens earn coins or switch the emoticon sequence on.
add_executable(tikolo-with-reward-tests ${CMAKE_SOURCE_DIR}/src/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/RewardSideTestModules.cpp)
target_link_libraries(tikolo-with-reward-tests PRIVATE zt_game zt_backend_sdl)
# Next to the data folder, as the program is.
set_target_properties(tikolo-with-reward-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
find_program(PDFTOPPM pdftoppm)
add_test(NAME reward_side_played_headless
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/reward_side_test.sh $<TARGET_FILE:tikolo>
          $<TARGET_FILE:tikolo-with-reward-tests> ${CMAKE_CURRENT_BINARY_DIR}/reward_side_played_headless)
set_tests_properties(reward_side_played_headless PROPERTIES TIMEOUT 300)

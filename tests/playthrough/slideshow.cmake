# The slideshow about the clock, played headless from the main menu and back. Its timings are the shipped
# build's (a touch build, where the menu's first tap on a speaking button only says what it does); the
# desktop builds' slideshow is the same code, which the scene tests cover.
if(IDENTIFY AND TARGET_OS STREQUAL "ANDROID")
  add_test(NAME slideshow_played_headless
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/slideshow_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/slideshow_played_headless)
  set_tests_properties(slideshow_played_headless PROPERTIES TIMEOUT 300)
endif()

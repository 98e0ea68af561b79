# The live clock and its alarm, ringing over the alarm clock's first level (needs ImageMagick's identify
# for the shots, as the main road does).
if(IDENTIFY)
  add_test(NAME live_clock_alarm_played_headless
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/live_clock_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/live_clock_alarm_played_headless)
  set_tests_properties(live_clock_alarm_played_headless PROPERTIES TIMEOUT 300)
endif()

# Programs and checks beyond the GoogleTest programs.

# The app shell on a fixture scene (the real-window test and manual looks use it).
add_executable(tikolo-scene tools/scene_main.cpp tools/FixtureScene.cpp)
target_link_libraries(tikolo-scene PRIVATE zt_backend_sdl)
target_include_directories(tikolo-scene PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools)
target_compile_definitions(tikolo-scene PRIVATE TIKOLO_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
if(TARGET backend_tests)
  target_sources(backend_tests PRIVATE tools/FixtureScene.cpp)
  target_include_directories(backend_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools)
endif()

# A real window under Xvfb: a click at a button's window position reaches that button.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
  add_test(NAME window_click
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/backend/window_click_test.sh $<TARGET_FILE:tikolo-scene>
            ${CMAKE_CURRENT_BINARY_DIR}/window_click)
  set_tests_properties(window_click PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()

# The real program, headless, from start to a scripted quit.
if(TARGET tikolo)
  find_program(IDENTIFY identify)
  if(IDENTIFY)
    add_test(NAME program_starts_headless
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/startup_test.sh $<TARGET_FILE:tikolo>
              ${CMAKE_CURRENT_BINARY_DIR}/program_starts_headless)
    set_tests_properties(program_starts_headless PROPERTIES TIMEOUT 120)
    add_test(NAME main_road_played_headless
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/alarm_clock_test.sh $<TARGET_FILE:tikolo>
              ${CMAKE_CURRENT_BINARY_DIR}/main_road_played_headless)
    set_tests_properties(main_road_played_headless PROPERTIES TIMEOUT 300)
  endif()
  # The same start-up with a test module linked in as the first module.
  add_executable(tikolo-with-test-module ${CMAKE_SOURCE_DIR}/src/main.cpp playthrough/FirstTestModule.cpp)
  target_link_libraries(tikolo-with-test-module PRIVATE zt_game zt_backend_sdl)
  # Next to the data folder, as the program is.
  set_target_properties(tikolo-with-test-module PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_test(NAME program_loads_its_first_module
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/first_module_test.sh
            $<TARGET_FILE:tikolo-with-test-module> ${CMAKE_CURRENT_BINARY_DIR}/program_loads_its_first_module)
  set_tests_properties(program_loads_its_first_module PROPERTIES TIMEOUT 120)
endif()

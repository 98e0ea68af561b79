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
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
if(XVFB AND XDOTOOL)
  add_test(NAME window_click
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/backend/window_click_test.sh $<TARGET_FILE:tikolo-scene>
            ${CMAKE_CURRENT_BINARY_DIR}/window_click)
  set_tests_properties(window_click PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  # Full screen without a window manager: the window covers the screen, the stage fills it.
  add_test(NAME window_fullscreen
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/backend/fullscreen_test.sh $<TARGET_FILE:tikolo-scene>
            ${CMAKE_CURRENT_BINARY_DIR}/window_fullscreen)
  set_tests_properties(window_fullscreen PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()

if(TARGET tikolo)
  # The real program's answers to its command line, and to a missing display.
  add_test(NAME program_command_line
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/command_line_test.sh $<TARGET_FILE:tikolo>)
  set_tests_properties(program_command_line PROPERTIES TIMEOUT 120)
  # The real program, headless, from start to a scripted quit.
  find_program(IDENTIFY identify)
  if(IDENTIFY)
    add_test(NAME program_starts_headless
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/startup_test.sh $<TARGET_FILE:tikolo>
              ${CMAKE_CURRENT_BINARY_DIR}/program_starts_headless)
    set_tests_properties(program_starts_headless PROPERTIES TIMEOUT 120)
    add_test(NAME program_finds_data_under_any_name
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/data_folder_test.sh $<TARGET_FILE:tikolo>
              ${TIKOLO_DATA_DIR} ${CMAKE_CURRENT_BINARY_DIR}/program_finds_data)
    set_tests_properties(program_finds_data_under_any_name PROPERTIES TIMEOUT 200)
    add_test(NAME main_road_played_headless
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/alarm_clock_test.sh $<TARGET_FILE:tikolo>
              ${CMAKE_CURRENT_BINARY_DIR}/main_road_played_headless)
    set_tests_properties(main_road_played_headless PROPERTIES TIMEOUT 300)
  endif()
  # Random taps, drags and keys over every screen; the sanitizer build runs it with its checks on.
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    set(soak_options --steps 3000)
    set(soak_timeout 600)
    if(TIKOLO_SANITIZE)
      # Every screen's runs are some five times slower under the sanitizers.
      list(APPEND soak_options --sanitized)
      set(soak_timeout 1800)
    endif()
    add_test(NAME monkey_soak
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/soak/monkey_soak.py $<TARGET_FILE:tikolo>
              ${CMAKE_CURRENT_BINARY_DIR}/monkey_soak ${soak_options})
    set_tests_properties(monkey_soak PROPERTIES TIMEOUT ${soak_timeout})
  endif()
  # Each screen's play-through tests are registered in a file of their own beside their script.
  file(GLOB screen_playthroughs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/*.cmake)
  foreach(playthrough ${screen_playthroughs})
    include(${playthrough})
  endforeach()
  add_test(NAME program_starts_without_a_home_folder
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/no_home_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/program_without_home)
  set_tests_properties(program_starts_without_a_home_folder PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  add_test(NAME program_refuses_starts_it_cannot_do
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/playthrough/refused_start_test.sh $<TARGET_FILE:tikolo>
            ${CMAKE_CURRENT_BINARY_DIR}/program_refuses_starts)
  set_tests_properties(program_refuses_starts_it_cannot_do PROPERTIES TIMEOUT 200)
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

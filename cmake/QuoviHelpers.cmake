# quovi_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>]
#                [ENV offscreen|x11] [TIMEOUT <seconds>] [LABELS <labels...>]
#                [ASAN_OPTIONS <options>])
#
# One QtTest executable registered with ctest. ENV offscreen (the default)
# runs it on Qt's offscreen platform; ENV x11 needs the X server (Xvfb with
# a window manager) that scripts/test provides through DISPLAY; such tests
# run one at a time. Tests that
# use D-Bus rely on the session bus that scripts/test starts. ASAN_OPTIONS
# ("name=value:...") are added to the AddressSanitizer options of a
# -DQUOVI_SANITIZE=ON build; each use says why.
function(quovi_add_test)
    cmake_parse_arguments(T "" "NAME;ENV;TIMEOUT;ASAN_OPTIONS" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT T_ENV)
        set(T_ENV offscreen)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(QUOVI_SANITIZE)
        # Instrumented code runs several times slower.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 4")
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE quovi_testsupport ${T_LIBS} Qt5::Test)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    # No test sees the machine's own system services (NetworkManager, logind):
    # the ones that need them run mocks on a private bus.
    # No test plays sound, and none reaches for a sound server: every player
    # plays into a sink that discards it, as fast as it decodes. Without a
    # server GStreamer's automatic output tries JACK's, whose client library
    # frees a thread it started when that thread has not run within a second
    # (as on a loaded machine), and the thread then runs on freed memory.
    set(env "QUOVI_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
            "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/quovi-tests-have-no-system-bus"
            "QT_GSTREAMER_PLAYBIN_AUDIOSINK=fakesink")
    if(T_ENV STREQUAL "offscreen")
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(QUOVI_SANITIZE)
        # Every finding fails the test, undefined behaviour included; the
        # programs a test starts inherit these. Only leaks inside system
        # libraries are suppressed. The sanitizer's own record of dynamic
        # thread-local blocks is off: the leak check read a stale entry of it
        # and crashed in the program (tst_programentry, tst_mainroad) and in
        # tst_videos; those blocks are still scanned as heap memory.
        set(asan "halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0")
        if(T_ASAN_OPTIONS)
            string(APPEND asan ":${T_ASAN_OPTIONS}")
        endif()
        list(APPEND env "ASAN_OPTIONS=${asan}"
                        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
                        "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "${env}"
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_ENV};${T_LABELS}")
    if(T_ENV STREQUAL "x11")
        # X tests share one display: focus, stacking order and typed keys
        # of one would land in another's windows.
        set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK x11display)
    endif()
endfunction()

# quovi_add_bench(NAME bench_<name> SOURCES <files...> [LIBS <targets...>])
#
# One benchmark program, built into bench/ of the build tree, where
# scripts/bench finds and runs every bench_* program. A benchmark prints its
# figures and exits 0 when it meets its target, 1 when not, 2 when it
# could not measure.
function(quovi_add_bench)
    cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
    if(NOT B_NAME MATCHES "^bench_")
        message(FATAL_ERROR "benchmark names start with bench_: ${B_NAME}")
    endif()
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
    set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

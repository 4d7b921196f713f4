# The random-input test. KEMORA_MONKEY_EVENTS and KEMORA_MONKEY_SEED pass
# through from the environment of ctest; scripts/ci_sanitize.sh sets both.
# Long runs outlast QtTest's own five minutes per test; ctest's limit counts.
qt_add_executable(tst_monkey tst_monkey.cpp test_support.h)
target_link_libraries(tst_monkey PRIVATE kemora_app Qt6::Test)
add_test(NAME tst_monkey COMMAND tst_monkey)
set_tests_properties(tst_monkey PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_QPA_FONTDIR=/usr/share/fonts;QTEST_FUNCTION_TIMEOUT=1500000"
  TIMEOUT 1500)

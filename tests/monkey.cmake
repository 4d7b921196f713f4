# The random-input test. KEMORA_MONKEY_EVENTS and KEMORA_MONKEY_SEED pass
# through from the environment of ctest; scripts/ci_sanitize.sh sets both.
# Long runs outlast QtTest's own five minutes per test; ctest's limit counts.
kemora_add_qt_test(tst_monkey ENV QTEST_FUNCTION_TIMEOUT=1500000 TIMEOUT 1500)

#!/usr/bin/env bash
# Builds Kemora and its tests with AddressSanitizer, LeakSanitizer,
# UndefinedBehaviorSanitizer, libstdc++'s bounds checks (_GLIBCXX_ASSERTIONS)
# and assertions on (no NDEBUG, QT_FORCE_ASSERTS) into build-asan/ and runs
# the whole test suite there, the random-input test with 10,000 steps from a
# fixed seed; then the formula reader under libFuzzer, built by clang in
# build-fuzz/. Any report of a sanitizer or a failed assertion fails the run.
#
#   scripts/ci_sanitize.sh            as CI runs it
#   KEMORA_MONKEY_SEED=random scripts/ci_sanitize.sh   another seed (printed)
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages
kemora_build sanitize

# Stop at the first report, leaks included, and say where. Leak checking needs
# no ptrace permission on this machine; the suite runs clean without any
# suppressions, so a new report is ours to fix.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="report_objects=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export KEMORA_MONKEY_EVENTS="${KEMORA_MONKEY_EVENTS:-10000}"
export KEMORA_MONKEY_SEED="${KEMORA_MONKEY_SEED:-20240611}"

cd "$KEMORA_ROOT/build-asan"
ctest --output-on-failure --parallel "$(nproc)"

# The formula reader under libFuzzer, which only clang has: a clang build of
# that one target with the same sanitizers, run with its test's fixed seed and
# number of runs (a few seconds each).
kemora_install_packages clang
kemora_configure fuzz
cmake --build "$KEMORA_ROOT/build-fuzz" --target fuzz_molar_mass
cd "$KEMORA_ROOT/build-fuzz"
ctest --output-on-failure --no-tests=error -R '^fuzz_molar_mass$'

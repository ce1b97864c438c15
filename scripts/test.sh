#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the Debian package of the build;
# then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/check-package.sh build

# The sanitizers stop at the first fault and print where it happened. Leaks are reported except
# those the suppressions file names, which lie inside system libraries, never in our code.
# Set before the build: test discovery runs the instrumented test programs.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
bash scripts/build.sh build-asan -DSERVOSEL_SANITIZE=ON -DSERVOSEL_BUILD_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

bash scripts/fuzz.sh 120

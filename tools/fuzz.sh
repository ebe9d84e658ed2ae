#!/usr/bin/env bash
# tools/fuzz.sh SECONDS: builds the sketch reader's fuzz target with clang and
# libFuzzer (ASan + UBSan) into build-fuzz and runs it for SECONDS on the seed corpus.
# Any crash, sanitizer report or leak fails.
set -euo pipefail
seconds=${1:?usage: tools/fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
# -fno-sanitize=function: clang 14 fails to compile coroutines under that check.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOVIK_FUZZ=ON -DTOVIK_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" --target fuzz_sketch
# Fresh finds go to a scratch corpus; the seeds in fuzz/corpus stay as committed.
work="$dir/corpus"
mkdir -p "$work"
cp "$root"/fuzz/corpus/* "$work"/
for story in "$root"/Assets/Stories/*/; do
  for chapter in "$story"*.txt; do cp "$chapter" "$work/story-$(basename "$story")-$(basename "$chapter")"; done
done
cd "$dir"
# Inputs up to 128 KiB: long enough for refer lines of 100,000 keys, where a reader quadratic in a
# line's length runs past the timeout, and short enough for about a thousand runs a second.
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
  ./fuzz/fuzz_sketch -max_total_time="$seconds" -max_len=131072 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/sketch.dict" "$work"

#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and the address and
# undefined-behaviour sanitizers into ./build-fuzz, seeds each from the
# sample module (and fuzz/corpus/<target>/ where it exists), and runs each for
# SECONDS (default 300: five minutes a target), at most KET_FUZZ_JOBS (default
# 4) at once.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 60 picture
# Crashing inputs land in build-fuzz/crashes/<target>/; the exit status is
# non-zero when any target found one.  Not part of CI or ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
jobs="${KET_FUZZ_JOBS:-4}"
out=build-fuzz

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    apt-get update -qq && apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi

flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S . -B "$out" -DKET_FUZZ=ON -DCMAKE_BUILD_TYPE=Fuzz \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$out" --target fuzz_all mksample -j"$jobs" >/dev/null

# Qt keeps allocations until the process ends: leaks are not what we look for.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The targets write their files for every input, and the writer syncs them:
# memory-backed scratch folders keep that from dominating the run.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

sample="$out/sample"
[ -f "$sample/ver.txt" ] || "$out/mksample" "$sample" >/dev/null
bank="$sample/$(ls "$sample" | grep -v -e ksdata -e examdata -e '\.' | head -n1)"
cut=$'\n====\n'

# seed TARGET NAME CONTENT: one seed file of the target's corpus.
seed() { mkdir -p "$out/corpus/$1"; printf '%s' "$3" >"$out/corpus/$1/$2"; }
seed_file() { mkdir -p "$out/corpus/$1"; cp "$2" "$out/corpus/$1/$(basename "$2")"; }
head_of() { head -n "${2:-30}" "$1" 2>/dev/null || true; }

# Corpora grow from run to run; the seeds are written again each time.
seed_file descriptor "$sample/ver.txt"
for f in "$sample/ver.txt" "$bank/288891.rar" "$sample/ksdata/288893.rar"; do
    seed text_lines "$(basename "$f")" "$(printf '\003')$(head_of "$f")"
done
i=0
while IFS= read -r record && [ $i -lt 40 ]; do
    seed step_record "r$i" "$record$cut$cut"
    i=$((i + 1))
done <"$bank/288820.rar"
seed text_table table "001$cut$(head_of "$bank/288890.rar" 40)"
seed exercise_files sample "$(head_of "$bank/288891.rar")$cut$(head_of "$bank/288870.rar")$cut$(head_of "$bank/288820.rar" 60)$cut$(head_of "$bank/288871.rar")$cut$(head_of "$sample/ksdata/288893.rar")$cut$(head_of "$sample/ksdata/288892.rar")$cut$(head_of "$sample/ksdata/182400.rar")$cut$(head_of "$bank/288894.rar")"
for f in $(ls -S "$sample"/*.CUR 2>/dev/null | tail -n 2) $(ls -S "$bank"/[0-9A-Z]*.rar | tail -n 3); do
    seed_file picture "$f"
done
seed scene_build unit "$(head_of "$bank/288820.rar" 12)$cut$(head_of "$bank/288890.rar" 40)$cut$(printf '\001\001\062')"
# Seeds that begin with control bytes (any byte, NUL included): the bytes as
# printf escapes, then the files joined by the cut.
seed_bytes() {
    local target="$1" name="$2" bytes="$3"
    shift 3
    mkdir -p "$out/corpus/$target"
    {
        printf "$bytes"
        for f in "$@"; do printf '%s' "$cut"; cat "$f" 2>/dev/null || true; done
    } >"$out/corpus/$target/$name"
}
# Context-menu code, set, menu number (16 bits each), row, item, pointer.
seed_bytes menu_text desktop '\270\015\001\000\001\000\002\001\100\037\320\007' "$sample/sMenu.sys"
seed_bytes menu_text file '\341\017\001\000\002\000\003\002\300\135\040\034' "$sample/sMenu.sys"
seed_bytes menu_text taskbar '\231\014\003\000\003\000\001\004\000\000\000\000' "$sample/sMenu.sys"
# Unit and its count, question count, files removed and start time, paper
# and paper count, forty status bytes.
statuses='\011\001\011\031\000\011\011\002\031\011\011\011\000\001\011\031\011\011\011\011'
seed_bytes record_rewrites unit '\001\000\003\000\005\000\000\000\002\000'"$statuses$statuses" \
    "$sample/ksdata/288893.rar" "$sample/ksdata/182400.rar" "$sample/ksdata/288892.rar" \
    "$bank/288891.rar" "$bank/288870.rar"
seed_bytes record_rewrites exam '\000\000\031\000\050\040\001\000\016\000'"$statuses$statuses" \
    "$sample/ksdata/288893.rar" "$sample/ksdata/182400.rar" "$sample/ksdata/288892.rar" \
    "$bank/288891.rar" "$bank/288870.rar"
seed_bytes updater_settings keys '\014\000'
printf '%s' $'# ketrano\r\nversion_page_base = https://example.test/tiku/ver\r\ndownload_page=http://example.test/d.asp?km=\r\n; site\r\nweb_site = example.test\r\nmodule_key.12 = winxp2\r\nmodule_key.21=\r\n' \
    >>"$out/corpus/updater_settings/keys"
seed version_page html "text/html; charset=gb2312$cut<html><head><title>ver</title><style>p{}</style></head><body><!-- v --><p>2024.06.01&nbsp;&#x4e00;</p><br><table><tr><td>a</td><td>b</td></tr></table></body></html>"
seed version_page plain "text/plain$cut 2023-11 "
seed version_page meta "$cut<meta charset=\"utf-8\"><div>1999 &amp; 2000</div><script>x</script>"
# The first byte sets the pieces the answer comes in.
seed page_response length $'\003HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 23\r\n\r\n<body>2025.01.15</body>'
seed page_response chunked $'\005HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x\r\n<body\r\n12\r\n>2025.01.15</body>\r\n0\r\nT: t\r\n\r\n'
{ printf '\007HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n'; printf '<body>2025.01.15</body>' | gzip -c; } \
    >"$out/corpus/page_response/gzip"
{ printf '\002HTTP/1.1 301 Moved\r\nLocation: /a\r\nContent-Encoding: deflate\r\n\r\n'; printf '\170\234\263\051\260\063\062\060\062\265\321\057\260\003\000\020\335\002\315'; } \
    >"$out/corpus/page_response/deflate"
# Near the reader's limits.  The head: 17 + 20 + 2 bytes and fields of 12,
# 5458 of them one byte under 64 KB, 5459 over.  The trailer of a whole page
# passing 64 KB.  A chunked body about 1 MB on the wire (chunk lines of 4 KB
# extensions, a byte each), 261 chunks under, 262 over.  A gzip page of 64 KB
# and one byte more once decoded.
repeat() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
run_of() { head -c "$1" /dev/zero | tr '\0' "$2"; }
fields() { repeat $'X-Field: v\r\n' "$1"; }
for n in 5458 5459; do
    { printf '\003HTTP/1.1 200 OK\r\nContent-Length: 23\r\n'; fields $n; printf '\r\n<body>2025.01.15</body>'; } \
        >"$out/corpus/page_response/head-$n"
done
{ printf '\005HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n17\r\n<body>2025.01.15</body>\r\n0\r\n'; fields 5600; printf '\r\n'; } \
    >"$out/corpus/page_response/trailer"
extension=$(run_of 4000 e)
for n in 261 262; do
    { printf '\011HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n'
      repeat "1;$extension"$'\r\nx\r\n' $n
      printf '0\r\n\r\n'; } >"$out/corpus/page_response/wire-$n"
done
for n in 65536 65537; do
    { printf '\003HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n'; { run_of $((n - 23)) ' '; printf '<body>2025.01.15</body>'; } | gzip -c; } \
        >"$out/corpus/page_response/page-$n"
done
# A version page of 64 KB, the most that the page reader hands on, and one
# of a byte more: paragraphs, then blanks up to the size.
for n in 65536 65537; do
    { printf 'text/html%s<html><body><p>2024.06.01</p>' "$cut"; repeat '<p>a &amp;&#x4e00; b</p>' 2700
      run_of $((n - 29 - 2700 * 24 - 14)) ' '; printf '</body></html>'; } >"$out/corpus/version_page/page-$n"
done
# Module text lines past the 4096 characters kept of one, and past the 16 KB
# of bytes decoded for them (GBK characters of two bytes).
{ printf '\001'; run_of 4097 a; printf '\r\n'; run_of 16400 $'\260'; printf '\r\nlast\r\n'; } >"$out/corpus/text_lines/long"
{ printf '\002'; run_of 4097 a; printf '\r\n'; run_of 16400 $'\260'; printf '\r\n'; } >"$out/corpus/text_lines/long-gbk"
{ head_of "$sample/ver.txt" 3; repeat 123456 3000; printf '\r\n'; } >"$out/corpus/descriptor/long"
{ printf '001%s' "$cut"; run_of 16400 $'\260'; printf '\r\n'; head_of "$bank/288890.rar" 40; } >"$out/corpus/text_table/long"
# The targets that read several files from one input: a seed of theirs with
# such a line first in its second file.
long_line() {
    local from="$out/corpus/$1/$2" at
    at=$(grep -abo -m1 '^====$' "$from" | cut -d: -f1 || true)
    [ -n "$at" ] || return 0
    { head -c $((at + 5)) "$from"; run_of 16400 $'\260'; printf '\r\n'; tail -c +$((at + 6)) "$from"; } >"$out/corpus/$1/long"
}
seed start_counter first "1$cut-"
seed start_counter tenth " 1 "$'\r\n0'"$cut"$'9\r\n'
seed start_counter full "1$cut"'32767'
long_line exercise_files sample
long_line menu_text desktop
long_line record_rewrites unit
long_line scene_build unit
long_line start_counter tenth
for d in fuzz/corpus/*/; do
    [ -d "$d" ] && mkdir -p "$out/corpus/$(basename "$d")" && cp "$d"* "$out/corpus/$(basename "$d")/" 2>/dev/null || true
done

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# libFuzzer makes inputs of at most 4096 bytes unless told otherwise: a
# target whose reader has a limit past that is given inputs that pass it.
# The page reader keeps 64 KB of head and reads 1 MB of body; the page text
# reader takes the 64 KB page it hands on; a module text line is decoded
# from at most 16 KB of bytes.
max_len() {
    case "$1" in
    page_response) echo $((1024 * 1024 + 64 * 1024)) ;;
    version_page) echo $((64 * 1024 + 4096)) ;;
    descriptor | exercise_files | menu_text | record_rewrites | scene_build | start_counter | text_lines | text_table)
        echo $((24 * 1024)) ;;
    *) echo 4096 ;;
    esac
}

run_one() {
    local t="$1"
    mkdir -p "$out/crashes/$t" "$out/corpus/$t" "$out/logs"
    local start=$SECONDS
    "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$out/crashes/$t/" "$out/corpus/$t" >"$out/logs/$t.log" 2>&1 || true
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "$t: $((SECONDS - start)) s, ${runs:-?} runs, $(ls "$out/crashes/$t" | wc -l) crashing inputs"
}
export -f run_one max_len
export out seconds
mkdir -p "$out/logs"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$out/logs/summary.txt"
! grep -qv ' 0 crashing inputs' "$out/logs/summary.txt"

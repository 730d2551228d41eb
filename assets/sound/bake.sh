#!/bin/sh
# Renders one Csound source and encodes it. Prints nothing unless it fails.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE.csd OUTPUT.mp3" >&2
    exit 2
fi
folder=$(cd "$(dirname "$1")" && pwd)
source=$folder/$(basename "$1")
output=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' HUP INT TERM

# studio.inc writes take.wav itself. Csound skips a faulty note and plays on, so its log is checked too.
if ! (cd "$scratch" && SFDIR=. INCDIR=$folder "${CSOUND:-csound}" --nosound --nodisplays -m0 \
        -+msg_color=0 "$source" </dev/null >log 2>&1) ||
    grep -Eq 'INIT ERROR|PERF ERROR|instr .* not found|MISTAKE' "$scratch/log" || [ ! -s "$scratch/take.wav" ]; then
    cat "$scratch/log" >&2
    echo "$source: could not be rendered" >&2
    exit 1
fi

# LAME's header records the exact length. Without it the decoder pads both ends and loops get a hole.
"${LAME:-lame}" --quiet -b 256 --resample 44.1 --noreplaygain "$scratch/take.wav" "$scratch/take.mp3"
mkdir -p "$(dirname "$output")"
mv "$scratch/take.mp3" "$output"

#!/usr/bin/env bash
# Writes the twelve voice samples (race letter, sex letter, sample 1 or 2) into the folder given.
# The babble is made-up syllables read with phonetic spelling rules, then shaped per race with sox:
#   d  Deloony: slow, low and round (dark vowels, lowered pitch, muffled top, warm low end)
#   b  Bedora:  melodic and elegant (bright vowels, gliding pitch, chorus, a roomy reverb)
#   z  Zanatti: fast, clipped consonants, thin and slightly metallic (high-pass, bright, short comb echo)
# sox -R keeps dithering repeatable, so every build writes the same files.
set -euo pipefail
out=${1:?usage: makevoices.sh OUTDIR}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

voice() { # name espeak-voice speed pitch syllables sox-effects...
  local name=$1 v=$2 speed=$3 pitch=$4 text=$5
  shift 5
  espeak-ng -v "$v" -s "$speed" -p "$pitch" -w "$tmp/$name.wav" "$text"
  sox -V1 -R "$tmp/$name.wav" "$tmp/$name-shaped.wav" silence 1 0.01 0.5% "$@" channels 1 trim 0 0.9
  local length
  length=$(soxi -D "$tmp/$name-shaped.wav")
  sox -R "$tmp/$name-shaped.wav" -r 22050 -c 1 -b 16 "$out/$name.wav" fade t 0.01 "$length" 0.06 gain -n -1
}

deloony=(lowpass 2400 bass +5 reverb 20 50 60)
voice dm1 it+m3 145 18 "mobo lumdu"  pitch -300 "${deloony[@]}"
voice dm2 it+m3 135 22 "dulo wamoro" pitch -300 "${deloony[@]}"
voice df1 it+f2 150 35 "muno lobuma" pitch -150 "${deloony[@]}"
voice df2 it+f2 140 40 "owa bulomi"  pitch -150 "${deloony[@]}"

bedora=(chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 35 50 80)
voice bm1 it+m1 165 50 "liveno sarelo" bend 0.05,300,0.2 0.3,-400,0.3 "${bedora[@]}"
voice bm2 it+m1 160 45 "seleni avuli" bend 0.02,-200,0.2 0.3,450,0.25 "${bedora[@]}"
voice bf1 it+f4 165 70 "elivo velise" bend 0.05,400,0.2 0.3,-500,0.3 "${bedora[@]}"
voice bf2 it+f4 160 65 "vilene asira" bend 0.02,-300,0.2 0.3,500,0.25 "${bedora[@]}"

zanatti=(highpass 280 treble +6 echo 0.8 0.7 3 0.5 reverse silence 1 0.01 0.5% reverse)
voice zm1 it+m7 230 30 "kitzak tek"   pitch -200 "${zanatti[@]}"
voice zm2 it+m7 240 30 "tsak kiptet"  pitch -200 "${zanatti[@]}"
voice zf1 it+f5 230 65 "zikti kaptsi" "${zanatti[@]}"
voice zf2 it+f5 240 70 "tikzi zaktek" "${zanatti[@]}"

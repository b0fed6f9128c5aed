# Sourced by the scripts that convert the bundled sample with two programs and compare every byte
# they write (the output files and both dictionaries):
#   source scripts/sample-runs.sh      after scripts/wine-env.sh when a run is a Windows one
#   sample_prepare                     a fresh copy of the sample and its data folder in
#                                      $sample_run, with an empty program/ folder for a program
#                                      that should leave its marker there
#   sample_convert_linux PROGRAM       converts it there, with a Linux koris2nv-cli; the source
#                                      is $sample_source: sample.jdf, or the boring exchange file
#                                      BED0001.XML
#   sample_convert_windows PROGRAM     ... with a koris2nv-cli.exe under Wine (a Windows path, or
#                                      a Unix one)
#   sample_keep NAME                   moves the run aside as $sample_scratch/NAME
#   sample_compare NAME OTHER          prints each difference between two kept runs and counts
#                                      the files in sample_compared and sample_different
# Every run takes place in the same folder one after the other: CNT.TXT holds the destination's
# folder names. Wine sees the file system's root as Z:.

sample_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sample_scratch=$(mktemp -d "${TMPDIR:-/tmp}/korisXXXXXX")
sample_run="$sample_scratch/run"
sample_source=sample.jdf

drive_z() { printf 'Z:%s' "${1//\//\\}"; }

sample_prepare() {
  rm -rf "$sample_run"
  mkdir -p "$sample_run/program"
  cp -R "$sample_repo/examples/data" "$sample_run/data"
  cp "$sample_repo/examples/sample.jdf" "$sample_repo/examples/BED0001.XML" "$sample_run/"
}

sample_convert_linux() {
  (cd "$sample_run" && XDG_CONFIG_HOME="$sample_run/config" "$1" --yes --data-folder data \
    "$sample_source" out >/dev/null 2>&1) || { echo "$1 failed on $sample_source" >&2; return 1; }
}

sample_convert_windows() {
  (cd "$sample_run" && "$WINE64" "$1" --yes --data-folder "$(drive_z "$sample_run/data")" \
    "$(drive_z "$sample_run/$sample_source")" "$(drive_z "$sample_run/out")" >/dev/null 2>&1) ||
    { echo "$1 failed on $sample_source" >&2; return 1; }
}

sample_keep() { mv "$sample_run" "$sample_scratch/$1"; }

sample_compare() {
  local file other
  sample_compared=0
  sample_different=0
  for file in "$sample_scratch/$1"/out/* "$sample_scratch/$1"/data/KISHITU.TXT \
              "$sample_scratch/$1"/data/XKISHITU.TXT; do
    other="$sample_scratch/$2/${file#"$sample_scratch/$1"/}"
    sample_compared=$((sample_compared + 1))
    if ! cmp -s "$file" "$other"; then
      echo "differs between $1 and $2: ${file#"$sample_scratch/$1"/}"
      sample_different=$((sample_different + 1))
    fi
  done
  if [ "$(ls "$sample_scratch/$1/out" | wc -l)" -ne "$(ls "$sample_scratch/$2/out" 2>/dev/null | wc -l)" ]; then
    echo "$1 and $2 wrote different files"
    sample_different=$((sample_different + 1))
  fi
}

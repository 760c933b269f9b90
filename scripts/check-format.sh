#!/usr/bin/env bash
# Checks that every tracked C++ file (*.h, *.cpp) follows .clang-format and
# names each one that does not, with the start of the change clang-format
# would make. Fails when any file does not follow.
#   scripts/check-format.sh            every file
#   scripts/check-format.sh PATH...    the files under these paths
# .clang-format is written for clang-format 14 (Debian 12's clang-format
# package): other major versions lay out some code differently, so the check
# refuses to run with another one.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly major=14
tool=clang-format
command -v "clang-format-$major" >/dev/null && tool=clang-format-$major
found=$("$tool" --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$found" != "$major" ]; then
  echo "check-format: .clang-format is written for clang-format $major; $tool is version ${found:-unknown}" >&2
  exit 2
fi

files=()
mapfile -t files < <(git ls-files -- "${@:-.}" | grep -E '\.(h|cpp)$' || true)

[ ${#files[@]} -eq 0 ] && { echo "check-format: no C++ files under $*" >&2; exit 2; }
# One run over all the files is quick; only when it fails is each file run
# alone, to name it.
if "$tool" --dry-run --Werror "${files[@]}" 2>/dev/null; then
  echo "check-format: ${#files[@]} files follow .clang-format"
  exit 0
fi
unformatted=()
for file in "${files[@]}"; do
  "$tool" --dry-run --Werror "$file" 2>/dev/null && continue
  unformatted+=("$file")
  echo "---- $file"
  "$tool" "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - | sed -n '3,22p' || true
done

if [ ${#unformatted[@]} -eq 0 ]; then
  # Every file passed alone: the run over all of them failed for another reason.
  "$tool" --dry-run --Werror "${files[@]}" >/dev/null || true
  echo "check-format: $tool failed" >&2
  exit 1
fi
echo "check-format: ${#unformatted[@]} of ${#files[@]} files do not follow .clang-format:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "Format them with: $tool -i FILE..." >&2
exit 1

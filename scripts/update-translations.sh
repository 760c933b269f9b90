#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts the program passes
# through tr(), QCoreApplication::translate and QT_TRANSLATE_NOOP: new texts
# are added unfinished, texts no longer in the program are dropped. The
# English file holds only the plural forms ("%n card(s)").
#   scripts/update-translations.sh [--check]
# --check changes nothing: it fails when a file is not up to date, or when a
# translation of German, French or Spanish is unfinished. A new language is
# begun by copying one of the files to translations/tavik-spit_LANG.ts with
# its language attribute changed, and running this script.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
# A construct its C++ reader cannot follow can keep lupdate going forever.
lupdate() { timeout 300 "$lupdate" "$@"; }
mapfile -t sources < <(git ls-files -- 'app/*' 'board/*' 'computer/*' 'dialogs/*' 'engine/*' 'kit/*' \
  'net/*' 'persist/*' 'session/*' 'telling/*' 'window/*' | grep -E '\.(cpp|h)$')
# Every language with a file; the three the program ships must be whole.
mapfile -t languages < <(ls translations/tavik-spit_*.ts | sed 's/.*_\(.*\)\.ts$/\1/' | grep -vx en)
whole=(de fr es)

update() { # folder
  local ts
  for ts in "${languages[@]}"; do
    lupdate -silent -no-obsolete -locations none -I . "${sources[@]}" -ts "$1/tavik-spit_$ts.ts"
  done
  lupdate -silent -no-obsolete -locations none -I . -pluralonly "${sources[@]}" \
    -ts "$1/tavik-spit_en.ts"
}

if [ "${1:-}" != --check ]; then
  update translations
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/*.ts "$work/"
update "$work"
status=0
for file in translations/*.ts; do
  if ! cmp -s "$file" "$work/${file##*/}"; then
    echo "$file is not up to date with the program's texts: run scripts/update-translations.sh"
    diff "$file" "$work/${file##*/}" | head -20
    status=1
  fi
done
for ts in "${whole[@]}" en; do
  unfinished=$(grep -c 'type="unfinished"' "$work/tavik-spit_$ts.ts" || true)
  if [ "$unfinished" != 0 ]; then
    echo "translations/tavik-spit_$ts.ts: $unfinished texts unfinished"
    status=1
  fi
done
exit $status

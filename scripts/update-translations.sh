#!/usr/bin/env bash
# Refreshes the translation sources from the code: new source texts appear as
# unfinished entries in all three files (the translation test lists them until
# they carry a German, an English and a Hungarian text: the German file holds
# what the German program shows, since the source texts are only the keys),
# texts gone from the code are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for lang in de en hu; do
  "$LUPDATE" -silent -no-obsolete -locations none util BX_DataBase ui app \
    -ts "translations/BrontexUI_${lang}.ts"
done

#!/usr/bin/env bash
# Refreshes the translation sources from the code: new German source texts
# appear as unfinished entries (the translation test lists them until they
# carry an English and a Hungarian text), texts gone from the code are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for lang in en hu; do
  "$LUPDATE" -silent -no-obsolete -locations none util BX_DataBase ui app \
    -ts "translations/BrontexUI_${lang}.ts"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue of translations/ holds exactly the texts of the GUI sources and forms, each
# translated: lupdate run over the sources changes nothing, and no text is left unfinished;
# every field name of the field catalogue is among them.
# A new or changed text fails here until the translations-update target has been built and
# the text translated.
#   catalogue.sh LUPDATE SOURCE-DIR
set -euo pipefail

lupdate=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-ts-XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
for catalogue in "$source"/translations/nurvel_*.ts; do
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "$source/src/gui" "$source/src/widgets" \
    "$source/src/dialogs" "$source/src/mainwindow" "$source/src/app" -ts "$copy" >/dev/null 2>&1
  if ! cmp -s "$catalogue" "$copy"; then
    echo "$(basename "$catalogue") does not hold the sources' texts (build translations-update):"
    diff "$catalogue" "$copy" | grep '^[<>] *<source>' | head -20
    status=1
  fi
  if grep -q 'type="unfinished"\|<translation></translation>' "$copy"; then
    echo "$(basename "$catalogue") leaves texts untranslated:"
    grep -B2 'type="unfinished"\|<translation></translation>' "$copy" | grep '<source>' | head -20
    status=1
  fi
  # The field names the grid and Options show come from the catalogue of the core, which
  # lupdate does not read: each of them must be a translated text of FieldNames.
  names=$(sed -n 's/^ *AddCatalogueField("\([^"]*\)".*/\1/p' "$source/src/fields/catalogue.cpp")
  fieldnames=$(awk '/<name>FieldNames<\/name>/,/<\/context>/' "$catalogue")
  while IFS= read -r name; do
    if ! grep -qF "<source>$name</source>" <<<"$fieldnames"; then
      echo "$(basename "$catalogue") does not name the field \"$name\" (FieldNames)"
      status=1
    fi
  done <<<"$names"
  if [ "$(grep -c '<source>' <<<"$fieldnames")" -lt 22 ]; then
    echo "$(basename "$catalogue"): the catalogue's field names were not found"
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# The two readers of the table of programs, scripts/lib/program_table.sh (bash) and cmake/ProgramTable.cmake, give
# the same cells for the real table and for small tables that try the format's rules, and refuse the same malformed
# tables, naming the same line.
# usage: program_table_test.sh [CMAKE]
set -euo pipefail
cmake=${1:-cmake}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/program_table.sh"
real_table=$PROGRAM_TABLE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# read_with READER TABLE COLUMNS: prints what READER (bash or cmake) prints for the comma-separated COLUMNS of TABLE.
read_with() {
  local -a columns
  if [ "$1" = bash ]; then
    IFS=, read -ra columns <<<"$3"
    PROGRAM_TABLE=$2 program_table "${columns[@]}"
  else
    "$cmake" -DTABLE="$2" -DCOLUMNS="$3" -P "$here/print_program_table.cmake"
  fi
}

# check NAME COLUMNS TABLE EXPECTED: both readers read the text TABLE. EXPECTED is the printed rows, or "line N" when
# both must refuse the table with an error naming its line N.
check() {
  local name=$1 columns=$2 expected=$4 table="$work/table" reader status got
  printf '%s' "$3" >"$table"
  for reader in bash cmake; do
    status=0
    read_with "$reader" "$table" "$columns" >"$work/out" 2>"$work/err" || status=$?
    got=$(<"$work/out")
    if [[ $expected == "line "* ]]; then
      [ $status -ne 0 ] && grep -qF "$table:${expected#line }:" "$work/err" && continue
      echo "FAIL: $name: the $reader reader should refuse the table at $expected; it exited with $status and printed:"
    else
      [ $status -eq 0 ] && [ "$got" = "$expected" ] && continue
      echo "FAIL: $name: the $reader reader should print"
      printf '%s\n' "$expected" | sed 's/^/    /'
      echo "  it exited with $status and printed:"
    fi
    sed 's/^/    /' "$work/out" "$work/err"
    failed=1
  done
}

#     name                          columns     table                                                  expected
check "comments, blanks and spaces" c,program   $'# program | b | c\n# note\n  \n  x | 1 | one two \n\t# indented\n\ty\t|2|\t3\n' \
                                                                                                       $'one two|x\n3|y'
check "no newline at the end"       program,b   $'# program | b\nx | 1'                                'x|1'
check "an empty last cell"          b,program   $'# program | b\nx |\n'                                '|x'
check "UTF-8 cells"                 b           $'# program | b\nx | Zásobník — LIFO\n'                'Zásobník — LIFO'
check "no rows"                     program     $'# program | b\n'                                     ''
check "a row short of a cell"       program     $'# program | b | c\nx | 1 | 2\ny | 1\n'               'line 3'
check "a row with a cell too many"  program     $'# program | b\nx | 1 | 2\n'                          'line 2'
check "a program twice"             program     $'# program | b\nx | 1\n\nx | 2\n'                     'line 4'
check "a row without a program"     program     $'# program | b\n  | 1\n'                              'line 2'
check "a semicolon in a cell"       program     $'# program | b\nx | 1;2\n'                            'line 2'
check "a bracket in a cell"         program     $'# program | b\nx | [1]\n'                            'line 2'
check "a backslash in a cell"       program     $'# program | b\nx | 1\\\n'                            'line 2'
check "a first line that is a row"  program     $'x | 1\n'                                             'line 1'
check "an empty table"              program     ''                                                     'line 1'
check "a first column not program"  b           $'# b | program\n1 | x\n'                              'line 1'
check "a column named twice"        program     $'# program | b | b\nx | 1 | 2\n'                      'line 1'
check "an empty column name"        program     $'# program || b\nx | 1 | 2\n'                         'line 1'
check "an unknown column"           program,d   $'# program | b\nx | 1\n'                              'line 1'

# The real table, every column in the header's order.
columns=$(sed -n '1{s/^#//;s/[[:space:]]//g;s/|/,/g;p}' "$real_table")
bash_rows=$(read_with bash "$real_table" "$columns")
cmake_rows=$(read_with cmake "$real_table" "$columns")
if [ -z "$bash_rows" ] || [ "$bash_rows" != "$cmake_rows" ]; then
  echo "FAIL: the readers disagree on $real_table"
  diff <(echo "$bash_rows") <(echo "$cmake_rows") || true
  failed=1
fi

[ $failed -eq 0 ] && echo "ok: both readers read the table of programs alike"
exit $failed

# Reads the table of programs, programs/programs.table (its own comment tells the format), for bash. CMake reads the
# same table with cmake/ProgramTable.cmake; tests/programs/program_table_test.sh holds both to the same answers.
# PROGRAM_TABLE may name another table.

PROGRAM_TABLE=${PROGRAM_TABLE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/programs/programs.table}

_program_table_fail() { echo "$PROGRAM_TABLE:$number: $1" >&2; }

# Cells become CMake list elements in cmake/ProgramTable.cmake, so both readers refuse what a list cannot hold.
_program_table_forbidden() {
  [[ $line != *[][\;\\]* ]] || { _program_table_fail 'a cell cannot hold ";", "[", "]" or "\"'; return 1; }
}

# _program_table_split TEXT: cells becomes TEXT's "|"-separated cells, trimmed; a trailing "|" makes an empty last cell.
_program_table_split() {
  local i trim='^[[:space:]]*(.*[^[:space:]])?[[:space:]]*$'
  IFS='|' read -ra cells <<<"$1|"
  for i in "${!cells[@]}"; do
    [[ ${cells[i]} =~ $trim ]]
    cells[i]=${BASH_REMATCH[1]}
  done
}

# program_table COLUMN...: prints the named cells of each row, joined by "|", one row a line, in table order.
# A malformed table or an unknown column is an error naming the table's line.
program_table() {
  local line number=1 i
  local -a cells=() header=() wanted=()
  local -A index=() seen=()
  local comment='^[[:space:]]*(#|$)'
  {
    IFS= read -r line || true
    [[ $line == "#"* ]] || { _program_table_fail "the first line must be a comment naming the columns"; return 1; }
    _program_table_forbidden || return 1
    _program_table_split "${line#\#}"
    header=("${cells[@]}")
    for i in "${!header[@]}"; do
      [ -n "${header[i]}" ] && [ -z "${index[${header[i]}]+set}" ] || { _program_table_fail "column names must be unique and not empty"; return 1; }
      index[${header[i]}]=$i
    done
    [ "${header[0]}" = program ] || { _program_table_fail "the first column must be \"program\""; return 1; }
    [ $# -gt 0 ] || { _program_table_fail "no column asked for"; return 1; }
    for i in "$@"; do
      [ -n "${index[$i]+set}" ] || { _program_table_fail "no column \"$i\" (columns: ${header[*]})"; return 1; }
      wanted+=("${index[$i]}")
    done
    while IFS= read -r line || [ -n "$line" ]; do
      number=$((number + 1))
      [[ $line =~ $comment ]] && continue
      _program_table_forbidden || return 1
      _program_table_split "$line"
      [ ${#cells[@]} -eq ${#header[@]} ] || { _program_table_fail "${#cells[@]} cells where the header names ${#header[@]}"; return 1; }
      [ -n "${cells[0]}" ] && [ -z "${seen[${cells[0]}]+set}" ] || { _program_table_fail "program names must be unique and not empty"; return 1; }
      seen[${cells[0]}]=1
      printf '%s' "${cells[wanted[0]]}"
      for i in "${wanted[@]:1}"; do printf '|%s' "${cells[i]}"; done
      printf '\n'
    done
  } <"$PROGRAM_TABLE"
}

# program_cell PROGRAM COLUMN: prints one cell; an unknown program is an error.
program_cell() {
  local rows name cell
  rows=$(program_table program "$2") || return 1
  while IFS='|' read -r name cell; do
    [ "$name" = "$1" ] && { printf '%s\n' "$cell"; return 0; }
  done <<<"$rows"
  echo "$PROGRAM_TABLE: no program \"$1\"" >&2
  return 1
}

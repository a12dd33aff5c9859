# The Windows build's packages: the programs with just the DLLs they load, as a portable zip and as an installer.
# Sourced by scripts/windows after common.sh and windows_qt.sh.

WINDOWS_PACKAGE=node-viewers
MINGW_OBJDUMP=x86_64-w64-mingw32-objdump
MINGW_STRIP=x86_64-w64-mingw32-strip

# The version, from the top CMakeLists.txt's project() line.
windows_version() { sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"; }

# The folders of MinGW's runtime DLLs (the C++ library, libgcc's unwinder, the POSIX threads).
mingw_runtime_dirs() {
  dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
  echo /usr/x86_64-w64-mingw32/lib
}

# windows_path PATH: the host's PATH as Wine sees it, on its drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

# dll_imports FILE: the DLLs a Windows executable or DLL names in its import table, one a line.
dll_imports() { "$MINGW_OBJDUMP" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p'; }

# windows_stage BUILD QT: prints the folder that holds what the programs need, made anew under BUILD: the programs and
# the one that opens lesson files, their plugin, Qt's windows platform and windowsvista style plugins, Qt's Czech
# texts, and every DLL these load in turn from the build, from Qt or from MinGW's runtime, stripped. A DLL found in
# none of these is Windows' own. Debian has no
# windeployqt, so the import tables are followed here.
windows_stage() {
  local build=$1 qt=$2
  local stage="$build/stage/$WINDOWS_PACKAGE-$(windows_version)"
  rm -rf "$build/stage"
  mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
  local program
  for program in "${PROGRAMS[@]}" node-viewers-lesson; do cp "$build/bin/$program.exe" "$stage/"; done
  # The programs' plugin that writes SVG, beside them, where they look for it; no import table names it.
  cp "$build/bin/svg_writer.dll" "$stage/"
  cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
  cp "$build/bin/translations/qtbase_cs.qm" "$stage/translations/"

  local places=("$build/bin" "$qt/bin")
  mapfile -t -O 2 places < <(mingw_runtime_dirs)
  local -a queue
  mapfile -t queue < <(find "$stage" -name '*.exe' -o -name '*.dll')
  local -A seen=()
  local file name place
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
      [ -n "${seen[${name,,}]:-}" ] && continue
      seen[${name,,}]=1
      for place in "${places[@]}"; do
        # Import tables do not keep the file name's case.
        local found
        found=$(find "$place" -maxdepth 1 -iname "$name" -print -quit)
        if [ -n "$found" ]; then
          cp "$found" "$stage/"
          queue+=("$stage/$(basename "$found")")
          break
        fi
      done
    done < <(dll_imports "$file")
  done
  find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$MINGW_STRIP" --strip-unneeded {} +
  echo "$stage"
}

# windows_zip BUILD STAGE: the portable zip of the stage folder, under BUILD; prints its path.
windows_zip() {
  local build=$1 stage=$2
  local zip="$build/$(basename "$stage")-windows-x64.zip"
  rm -f "$zip"
  (cd "$(dirname "$stage")" && zip -q -r -9 "$zip" "$(basename "$stage")")
  echo "$zip"
}

# nsis_text TEXT: TEXT as an NSIS string's content.
nsis_text() { local text=${1//\$/\$\$}; echo "${text//\"/\$\\\"}"; }

# windows_installer BUILD STAGE: the installer (packaging/windows/installer.nsi) of the stage folder, under BUILD;
# prints its path. The lists of files and of shortcuts are written beside it from the stage and the table of programs.
windows_installer() {
  local build=$1 stage=$2
  local work="$build/installer"
  rm -rf "$work"
  mkdir -p "$work"
  local installer="$build/$(basename "$stage")-setup.exe"

  local files="$work/files.nsh" file folder
  {
    echo '!macro InstallFiles'
    while read -r folder; do
      echo "  SetOutPath \"\$INSTDIR${folder:+\\${folder//\//\\}}\""
      find "$stage/$folder" -maxdepth 1 -type f -printf '%f\n' | sort | while read -r file; do
        echo "  File \"$stage/${folder:+$folder/}$file\""
      done
    done < <(cd "$stage" && find . -type d -printf '%P\n' | sort)
    echo '  SetOutPath "$INSTDIR"'
    echo '!macroend'
    echo '!macro DeleteFiles'
    (cd "$stage" && find . -type f -printf '%P\n' | sort) | while read -r file; do
      echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) | while read -r folder; do
      echo "  RMDir \"\$INSTDIR\\${folder//\//\\}\""
    done
    echo '!macroend'
  } >"$files"

  local programs="$work/programs.nsh" program name name_cs comment comment_cs
  {
    while IFS='|' read -r program name name_cs comment comment_cs; do
      echo "LangString name_$program \${LANG_ENGLISH} \"$(nsis_text "$name")\""
      echo "LangString name_$program \${LANG_CZECH} \"$(nsis_text "$name_cs")\""
      echo "LangString comment_$program \${LANG_ENGLISH} \"$(nsis_text "$comment")\""
      echo "LangString comment_$program \${LANG_CZECH} \"$(nsis_text "$comment_cs")\""
    done < <(program_table program name name_cs comment comment_cs)
    echo '!macro CreateShortcuts'
    for program in "${PROGRAMS[@]}"; do
      echo "  CreateShortcut \"\$SMPROGRAMS\\\${PRODUCT}\\\$(name_$program).lnk\" \"\$INSTDIR\\$program.exe\"" \
           "\"\" \"\$INSTDIR\\$program.exe\" 0 SW_SHOWNORMAL \"\" \"\$(comment_$program)\""
    done
    echo '!macroend'
    # Both languages' names: the uninstaller may run in another language than the installer did.
    echo '!macro DeleteShortcuts'
    while IFS='|' read -r program name name_cs; do
      echo "  Delete \"\$SMPROGRAMS\\\${PRODUCT}\\$(nsis_text "$name").lnk\""
      echo "  Delete \"\$SMPROGRAMS\\\${PRODUCT}\\$(nsis_text "$name_cs").lnk\""
    done < <(program_table program name name_cs)
    echo '!macroend'
  } >"$programs"

  local size_kb
  size_kb=$(du -sk "$stage" | cut -f1)
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$(windows_version)" -DOUTPUT="$installer" -DFILES_NSH="$files" \
    -DPROGRAMS_NSH="$programs" -DICON_PROGRAM="${PROGRAMS[0]}" \
    -DICON="$build/packaging/windows/${PROGRAMS[0]}.ico" -DSIZE_KB="$size_kb" \
    "$ROOT/packaging/windows/installer.nsi" >&2
  echo "$installer"
}

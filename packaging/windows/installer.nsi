; The Windows installer: the programs for the current user only, with no administrator rights, under
; %LOCALAPPDATA%\Programs; a Start menu entry for each program, named in the user's language (Czech or English); an
; uninstaller that Windows' list of installed programs shows; lesson files (*.lekce) opened by node-viewers-lesson.exe,
; which starts the program a lesson is for, registered for the user alone and removed with the rest. "/S" installs without a question, for a lab's machines.
; scripts/windows passes VERSION, OUTPUT, ICON, ICON_PROGRAM (whose icon Windows shows for the installed programs),
; SIZE_KB, and the generated FILES_NSH (the files to install and to remove) and PROGRAMS_NSH (the shortcuts and their
; names in both languages).
Unicode true
; The 64-bit stub: the programs are 64-bit, and so is the installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Node viewers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NodeViewers"
!define LESSON_CLASS "NodeViewers.Lekce"
!define CLASSES "Software\Classes"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!include "MUI2.nsh"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "English"

LangString lesson_type ${LANG_ENGLISH} "Node viewers lesson"
LangString lesson_type ${LANG_CZECH} "Lekce prohlížečů uzlů"

!include "${PROGRAMS_NSH}"
!include "${FILES_NSH}"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  !insertmacro CreateShortcuts

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Node viewers developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${ICON_PROGRAM}.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

  ; A double-click on a lesson opens it in the program it is for.
  WriteRegStr HKCU "${CLASSES}\.lekce" "" "${LESSON_CLASS}"
  WriteRegStr HKCU "${CLASSES}\.lekce" "Content Type" "application/x-node-viewers-lesson"
  WriteRegStr HKCU "${CLASSES}\${LESSON_CLASS}" "" "$(lesson_type)"
  WriteRegStr HKCU "${CLASSES}\${LESSON_CLASS}\DefaultIcon" "" "$INSTDIR\node-viewers-lesson.exe,0"
  WriteRegStr HKCU "${CLASSES}\${LESSON_CLASS}\shell\open\command" "" '"$INSTDIR\node-viewers-lesson.exe" "%1"'
  ; Explorer shows the new type at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Removes what the installer put there, by name, so that a folder the user chose is never emptied of anything else.
Section "Uninstall"
  SetShellVarContext current
  !insertmacro DeleteShortcuts
  RMDir "$SMPROGRAMS\${PRODUCT}"
  !insertmacro DeleteFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; .lekce goes only while it still names lessons: another program may have taken it since.
  ReadRegStr $0 HKCU "${CLASSES}\.lekce" ""
  StrCmp $0 "${LESSON_CLASS}" 0 +2
    DeleteRegKey HKCU "${CLASSES}\.lekce"
  DeleteRegKey HKCU "${CLASSES}\${LESSON_CLASS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

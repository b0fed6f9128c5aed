; The setup program of koris2nv for 64-bit Windows: installs for the current user only, without
; administrator rights. Made by scripts/package-windows.sh, which passes
;   DEFINES  a file defining VERSION, STAGE (the folder holding the files to install), OUTFILE,
;            the names and comments of the menu entry, taken from the Linux desktop entry, and
;            the names of the data files' type, taken from the Linux MIME type
Unicode true
; The program is 64-bit; so is its setup, which then also runs where only 64-bit Wine is.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "${DEFINES}"
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\koris2nv"
; The user's own file types, which need no administrator.
!define CLASSES "Software\Classes"
!define PROGID "koris2nv.jdf"

Name "koris2nv ${VERSION}"
OutFile "${OUTFILE}"
; In the user's own programs folder: the program writes its marker PATADD.txt beside itself, so
; its folder must stay writable for the user who runs it.
InstallDir "$LOCALAPPDATA\Programs\koris2nv"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The setup speaks the user's language when it is Japanese, English otherwise (the first one).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString APP_NAME ${LANG_ENGLISH} "${NAME_EN}"
LangString APP_NAME ${LANG_JAPANESE} "${NAME_JA}"
LangString APP_COMMENT ${LANG_ENGLISH} "${COMMENT_EN}"
LangString APP_COMMENT ${LANG_JAPANESE} "${COMMENT_JA}"
LangString JDF_TYPE ${LANG_ENGLISH} "${JDF_TYPE_EN}"
LangString JDF_TYPE ${LANG_JAPANESE} "${JDF_TYPE_JA}"

; What the setup puts into the program's folder, besides the uninstaller; the one list both the
; setup and the uninstaller follow.
!macro ForEachProgramFile DO
  !insertmacro ${DO} koris2nv.exe
  !insertmacro ${DO} koris2nv-cli.exe
  !insertmacro ${DO} README.txt
!macroend
!macro InstallFile NAME
  File "${STAGE}/${NAME}"
!macroend
!macro RemoveFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend

; Tells Explorer that file types changed, so it shows the icons and programs anew.
!macro FileTypesChanged
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; Removes a key of the user's file types when nothing is left in it: no subkey, no value.
!macro RemoveClassesKeyIfEmpty KEY
  EnumRegKey $0 HKCU "${CLASSES}\${KEY}" 0
  EnumRegValue $1 HKCU "${CLASSES}\${KEY}" 0
  ReadRegStr $2 HKCU "${CLASSES}\${KEY}" ""
  ${If} "$0$1$2" == ""
    DeleteRegKey HKCU "${CLASSES}\${KEY}"
  ${EndIf}
!macroend

; The menu entry under either language's name, whichever an earlier setup made.
!macro RemoveMenuEntries
  Delete "$SMPROGRAMS\${NAME_EN}.lnk"
  Delete "$SMPROGRAMS\${NAME_JA}.lnk"
!macroend

Section
  SetOutPath "$INSTDIR"
  !insertmacro ForEachProgramFile InstallFile
  WriteUninstaller "$INSTDIR\uninstall.exe"

  !insertmacro RemoveMenuEntries
  ; The shortcut starts the window in the user's documents: its pickers open on the folder it
  ; starts in, and the program's own folder holds no logs.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\$(APP_NAME).lnk" "$INSTDIR\koris2nv.exe" "" \
    "$INSTDIR\koris2nv.exe" 0 SW_SHOWNORMAL "" "$(APP_COMMENT)"

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(APP_NAME)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\koris2nv.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; .jdf files open in the window: the type's name and icon, and the open verb. Player: the window
  ; takes several files at once, so Explorer offers the verb for up to 100 selected files (15
  ; otherwise).
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "$(JDF_TYPE)"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\koris2nv.exe,0"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell" "" "open"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open" "MultiSelectModel" "Player"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\koris2nv.exe" "%1"'
  ; Offered under Open with in any case; the program for .jdf only where no other program is,
  ; neither the user's nor the machine's (which holds where the user's has none).
  WriteRegStr HKCU "${CLASSES}\.jdf\OpenWithProgids" "${PROGID}" ""
  ReadRegStr $0 HKCU "${CLASSES}\.jdf" ""
  ${If} $0 == ""
    ReadRegStr $0 HKLM "${CLASSES}\.jdf" ""
  ${EndIf}
  ${If} $0 == ""
  ${OrIf} $0 == "${PROGID}"
    WriteRegStr HKCU "${CLASSES}\.jdf" "" "${PROGID}"
  ${EndIf}
  !insertmacro FileTypesChanged
SectionEnd

; Removes what the setup installed and nothing else. The marker PATADD.txt stays: the program
; made it to tell that the shared dictionary in the data folder grew, and that dictionary and
; the programs reading it outlive this installation; an uninstall before an upgrade must not
; drop the notice. So does anything else the user put into the folder; the folder itself goes
; only when it is empty.
Section "Uninstall"
  !insertmacro ForEachProgramFile RemoveFile
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  !insertmacro RemoveMenuEntries

  ; The file type as the setup made it; .jdf stays with another program that has it, and
  ; whatever else the user's .jdf key holds stays too.
  DeleteRegKey HKCU "${CLASSES}\${PROGID}"
  DeleteRegValue HKCU "${CLASSES}\.jdf\OpenWithProgids" "${PROGID}"
  ReadRegStr $0 HKCU "${CLASSES}\.jdf" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "${CLASSES}\.jdf" ""
  ${EndIf}
  !insertmacro RemoveClassesKeyIfEmpty ".jdf\OpenWithProgids"
  !insertmacro RemoveClassesKeyIfEmpty ".jdf"
  !insertmacro FileTypesChanged
  ; The registration last: while it stays, the uninstall has not finished.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

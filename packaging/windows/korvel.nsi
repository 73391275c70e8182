; The per-user installer of Korvel, built by cmake/windows-deploy.cmake:
;   makensis -DKORVEL_VERSION=0.1 -DKORVEL_VERSION_QUAD=0.1.0.0
;            -DKORVEL_FILES=files.nsh -DKORVEL_NOTICES=THIRD-PARTY-NOTICES.txt
;            -DKORVEL_ICON=korvel.ico -DKORVEL_OUTFILE=setup.exe
;            -DKORVEL_STRINGS=korvel-strings.nsh -INPUTCHARSET UTF8 -WX korvel.nsi
; files.nsh holds the macros KORVEL_INSTALL_FILES and KORVEL_REMOVE_FILES,
; made from the deploy folder's list of files, so that the uninstaller
; removes exactly what the installer put there and nothing the user added.
;
; The pages speak the user's display language where it is one of the
; inserted languages (English otherwise), without asking; the installer's
; own texts are in korvel-strings.nsh.
;
; Switches: /S silent; /STARTUP and /NOSTARTUP add or remove the Startup
; shortcut (a silent install adds none, and a silent upgrade keeps what
; there is); /D=FOLDER, last, the install folder.
; Exit codes: 0 installed, 1 cancelled, 2 aborted, 3 unknown switch,
; 4 install folder holds other files, 5 Korvel is running,
; 6 settings folder cannot be written.

; A 64-bit installer for a 64-bit program: it also runs where Wine or
; Windows has no 32-bit half.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include "${KORVEL_FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvel"
; Korvel keeps its settings file in its working directory: every shortcut
; starts it here, as the Linux desktop entry starts it in its data directory.
!define SETTINGS_DIR "$LOCALAPPDATA\Korvel"
!define SETTINGS_FILE "korvel_v12_config.json"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "Korvel.lnk"
; The uninstall key's value naming the Start menu's settings shortcut, whose
; name is in the language of the install that made it.
!define SETTINGS_SHORTCUT_VALUE "SettingsShortcut"

!define EXIT_CANCELLED 1
!define EXIT_UNKNOWN_SWITCH 3
!define EXIT_FOLDER_TAKEN 4
!define EXIT_RUNNING 5
!define EXIT_SETTINGS_UNWRITABLE 6

Name "Korvel"
OutFile "${KORVEL_OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Korvel"
; An upgrade goes where the last install went; /D= still wins.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Korvel ${KORVEL_VERSION}"

VIProductVersion "${KORVEL_VERSION_QUAD}"
VIAddVersionKey ProductName "Korvel"
VIAddVersionKey FileDescription "Korvel setup"
VIAddVersionKey CompanyName "The Korvel developers"
VIAddVersionKey LegalCopyright "Copyright (C) The Korvel developers"
VIAddVersionKey FileVersion "${KORVEL_VERSION}"
VIAddVersionKey ProductVersion "${KORVEL_VERSION}"

Var StartupChoice ; "on", "off" or "keep"

!define MUI_ICON "${KORVEL_ICON}"
!define MUI_UNICON "${KORVEL_ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(KorvelStartNow)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartKorvel
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(KorvelRemovedTitle)"
!define MUI_FINISHPAGE_TEXT "$(KorvelRemovedText)"
!insertmacro MUI_UNPAGE_FINISH

; English first: it is the one shown where the display language is none
; of the others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"
!include "${KORVEL_STRINGS}"

; fail CODE MESSAGE: tells the user (no box in a silent run), sets the exit
; code and stops. Used before any file is written.
!macro KorvelFail code message
    MessageBox MB_OK|MB_ICONSTOP "${message}" /SD IDOK
    SetErrorLevel ${code}
    Quit
!macroend

; A running program's file cannot be opened for writing: that tells whether
; korvel.exe in $INSTDIR runs, without any plug-in. The user closes it (the
; panel's menu, Exit) and retries, or gives up with nothing changed.
!macro KorvelWaitUntilClosed un
Function ${un}WaitUntilClosed
    ${IfNot} ${FileExists} "$INSTDIR\korvel.exe"
        Return
    ${EndIf}
  try:
    ClearErrors
    FileOpen $0 "$INSTDIR\korvel.exe" a
    ${IfNot} ${Errors}
        FileClose $0
        Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "$(KorvelRunning)" \
        /SD IDCANCEL IDRETRY try
    !insertmacro KorvelFail ${EXIT_RUNNING} "$(KorvelStillRunning)"
FunctionEnd
!macroend
!insertmacro KorvelWaitUntilClosed ""
!insertmacro KorvelWaitUntilClosed "un."

; Reads the switches: anything unknown stops the installer, so a typing
; error in a deployment script is not taken for a default.
Function ReadSwitches
    ${GetParameters} $R0
    StrCpy $StartupChoice "keep"
    ${Do}
        ; cut the next word off the front of $R0
        ${Do}
            StrCpy $R1 $R0 1
            ${IfThen} $R1 != " " ${|} ${Break} ${|}
            StrCpy $R0 $R0 "" 1
        ${Loop}
        ${IfThen} $R0 == "" ${|} ${Break} ${|}
        StrCpy $R2 0
        ${Do}
            StrCpy $R1 $R0 1 $R2
            ${IfThen} $R1 == " " ${|} ${Break} ${|}
            ${IfThen} $R1 == "" ${|} ${Break} ${|}
            IntOp $R2 $R2 + 1
        ${Loop}
        StrCpy $R3 $R0 $R2
        StrCpy $R0 $R0 "" $R2
        ${If} $R3 == "/STARTUP"
            StrCpy $StartupChoice "on"
        ${ElseIf} $R3 == "/NOSTARTUP"
            StrCpy $StartupChoice "off"
        ${ElseIf} $R3 != "/S"
        ${AndIf} $R3 != "/NCRC"
            !insertmacro KorvelFail ${EXIT_UNKNOWN_SWITCH} "$(KorvelUnknownOption)"
        ${EndIf}
    ${Loop}
FunctionEnd

; The install folder is empty, missing, or holds an earlier Korvel: the
; uninstaller removes the whole folder's Korvel files, so it must not be
; shared with anything else.
Function CheckInstallDir
    ${If} ${FileExists} "$INSTDIR\korvel.exe"
    ${AndIf} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        StrCpy $0 "ours"
        Return
    ${EndIf}
    StrCpy $0 "free"
    ClearErrors
    FindFirst $1 $2 "$INSTDIR\*"
    ${DoUntil} ${Errors}
        ${If} $2 != "."
        ${AndIf} $2 != ".."
        ${AndIf} $2 != ""
            StrCpy $0 "taken"
        ${EndIf}
        FindNext $1 $2
    ${Loop}
    FindClose $1
    ${If} ${FileExists} "$INSTDIR"
    ${AndIfNot} ${FileExists} "$INSTDIR\*.*"
        StrCpy $0 "taken" ; a file, not a folder
    ${EndIf}
FunctionEnd

Function DirectoryLeave
    Call CheckInstallDir
    ${If} $0 == "taken"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(KorvelFolderTakenPage)"
        Abort ; stays on the page
    ${EndIf}
FunctionEnd

; The settings folder exists, or is made, and takes a file. Korvel would
; otherwise run without ever keeping a setting.
Function CheckSettingsDir
    ClearErrors
    CreateDirectory "${SETTINGS_DIR}"
    FileOpen $0 "${SETTINGS_DIR}\.korvel-setup-check" w
    ${If} ${Errors}
        !insertmacro KorvelFail ${EXIT_SETTINGS_UNWRITABLE} "$(KorvelSettingsUnwritable)"
    ${EndIf}
    FileClose $0
    Delete "${SETTINGS_DIR}\.korvel-setup-check"
FunctionEnd

Function StartKorvel
    SetOutPath "${SETTINGS_DIR}"
    Exec '"$INSTDIR\korvel.exe"'
FunctionEnd

; The way back to a panel that cannot be clicked: korvel.exe --settings in
; the settings folder reaches the running panel, which opens its settings
; dialog, or starts one with it open. An earlier install's, perhaps named
; in another language, goes first.
Function CreateSettingsShortcut
    Call DeleteSettingsShortcut
    CreateShortCut "$SMPROGRAMS\$(KorvelSettingsShortcut).lnk" "$INSTDIR\korvel.exe" "--settings" \
        "$INSTDIR\korvel.exe" 0 SW_SHOWNORMAL "" "$(KorvelSettingsShortcutDescription)"
FunctionEnd

!macro KorvelDeleteSettingsShortcut un
Function ${un}DeleteSettingsShortcut
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "${SETTINGS_SHORTCUT_VALUE}"
    ${If} $0 != ""
        Delete "$SMPROGRAMS\$0"
    ${EndIf}
FunctionEnd
!macroend
!insertmacro KorvelDeleteSettingsShortcut ""
!insertmacro KorvelDeleteSettingsShortcut "un."

Section "Korvel" SecMain
    SectionIn RO
    ; Every check comes before the first file is written.
    Call CheckInstallDir
    ${If} $0 == "taken"
        !insertmacro KorvelFail ${EXIT_FOLDER_TAKEN} "$(KorvelFolderTaken)"
    ${EndIf}
    Call CheckSettingsDir
    Call WaitUntilClosed

    !insertmacro KORVEL_INSTALL_FILES
    SetOutPath "$INSTDIR"
    File "/oname=THIRD-PARTY-NOTICES.txt" "${KORVEL_NOTICES}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SetOutPath "${SETTINGS_DIR}" ; the shortcut's "Start in"
    CreateShortCut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\korvel.exe" "" "$INSTDIR\korvel.exe" 0 \
        SW_SHOWNORMAL "" "$(KorvelShortcutDescription)"
    Call CreateSettingsShortcut

    WriteRegStr HKCU "${UNINSTALL_KEY}" "${SETTINGS_SHORTCUT_VALUE}" "$(KorvelSettingsShortcut).lnk"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Korvel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${KORVEL_VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Korvel developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvel.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(KorvelStartupSection)" SecStartup
    SetOutPath "${SETTINGS_DIR}"
    CreateShortCut "$SMSTARTUP\${SHORTCUT}" "$INSTDIR\korvel.exe" "" "$INSTDIR\korvel.exe" 0 \
        SW_SHOWNORMAL "" "$(KorvelShortcutDescription)"
SectionEnd

Section "-StartupRemoved"
    ${IfNot} ${SectionIsSelected} ${SecStartup}
    ${AndIf} $StartupChoice != "keep"
        Delete "$SMSTARTUP\${SHORTCUT}"
    ${EndIf}
SectionEnd

; Sections are known by their index only below their definition.
Function .onInit
    SetShellVarContext current
    Call ReadSwitches
    ${IfNot} ${Silent}
    ${AndIf} $StartupChoice == "keep"
        StrCpy $StartupChoice "on"
    ${EndIf}
    ${If} $StartupChoice == "on"
        !insertmacro SelectSection ${SecStartup}
    ${Else}
        !insertmacro UnselectSection ${SecStartup}
    ${EndIf}
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 == "${KORVEL_VERSION}"
        MessageBox MB_YESNO|MB_ICONQUESTION "$(KorvelAlreadyInstalled)" \
            /SD IDYES IDYES reinstall
        SetErrorLevel ${EXIT_CANCELLED}
        Quit
      reinstall:
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext current
    Call un.WaitUntilClosed
FunctionEnd

; Removes what the installer wrote and nothing else: files the user put
; into the program folder keep it, and the settings folder stays.
Section "Uninstall"
    !insertmacro KORVEL_REMOVE_FILES
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${SHORTCUT}"
    Call un.DeleteSettingsShortcut
    Delete "$SMSTARTUP\${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DetailPrint "$(KorvelSettingsKept)"
SectionEnd

; The installer of Velmaroc: the program, its municipality list, the help
; text and page and the licence into the 64-bit Program Files folder, a Start-menu
; shortcut that starts the program in its own folder (where it reads
; comuni.txt, comuni-periodi.txt, comuni-nomi.txt and comuni-codici.txt), and an uninstaller
; registered under the installed programs.
; Built by tools/make-dist.sh:
;   makensis -DSTAGING=folder -DOUTFILE=setup.exe -DVERSION=x.y.z -DHELP_FOLDER=aiuto velmaroc.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer, so that the same files give the same bytes.
SetDateSave off
RequestExecutionLevel admin

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaroc"

Name "Velmaroc"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Velmaroc"
BrandingText "Velmaroc ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1040 "ProductName" "Velmaroc"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di Velmaroc"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}.0"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}.0"
VIAddVersionKey /LANG=1040 "CompanyName" "Velmaroc"
VIAddVersionKey /LANG=1040 "LegalCopyright" "Velmaroc, licenza MIT"

!define MUI_ICON "${STAGING}\Velmaroc.ico"
!define MUI_UNICON "${STAGING}\Velmaroc.ico"
!define MUI_ABORTWARNING
!include "velmaroc-testi.nsh"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGING}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Section "Velmaroc"
    SetOutPath "$INSTDIR"
    File "${STAGING}\Velmaroc.exe"
    File "${STAGING}\comuni.txt"
    File "${STAGING}\comuni-periodi.txt"
    File "${STAGING}\comuni-nomi.txt"
    File "${STAGING}\comuni-codici.txt"
    File "${STAGING}\LEGGIMI.txt"
    File "${STAGING}\LICENSE.txt"
    SetOutPath "$INSTDIR\${HELP_FOLDER}"
    File "${STAGING}\${HELP_FOLDER}\index.html"
    File "${STAGING}\${HELP_FOLDER}\velmaroc.png"
    File "${STAGING}\${HELP_FOLDER}\velmaroc-144dpi.png"
    File "${STAGING}\${HELP_FOLDER}\velmaroc-suggerimenti.png"
    File "${STAGING}\${HELP_FOLDER}\velmaroc-verifica.png"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Disinstalla.exe"

    ; The shortcut's working folder is the output path: the install folder.
    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\Velmaroc.lnk" "$INSTDIR\Velmaroc.exe" "" "$INSTDIR\Velmaroc.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Velmaroc"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Velmaroc.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Velmaroc"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Disinstalla.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" 1024
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Velmaroc.lnk"
    Delete "$INSTDIR\Velmaroc.exe"
    Delete "$INSTDIR\comuni.txt"
    Delete "$INSTDIR\comuni-periodi.txt"
    Delete "$INSTDIR\comuni-nomi.txt"
    Delete "$INSTDIR\comuni-codici.txt"
    Delete "$INSTDIR\LEGGIMI.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\${HELP_FOLDER}\index.html"
    Delete "$INSTDIR\${HELP_FOLDER}\velmaroc.png"
    Delete "$INSTDIR\${HELP_FOLDER}\velmaroc-144dpi.png"
    Delete "$INSTDIR\${HELP_FOLDER}\velmaroc-suggerimenti.png"
    Delete "$INSTDIR\${HELP_FOLDER}\velmaroc-verifica.png"
    RMDir "$INSTDIR\${HELP_FOLDER}"
    Delete "$INSTDIR\Disinstalla.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

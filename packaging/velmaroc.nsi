; The installer of Velmaroc: the program, its municipality list, the help
; text and page and the licence into a folder of their own, a Start-menu
; shortcut that starts the program in its own folder (where it reads
; comuni.txt, comuni-periodi.txt, comuni-nomi.txt, comuni-codici.txt and comuni-province.txt), and an uninstaller
; registered under the installed programs.
; It needs no administrator rights: by default it installs for the current
; user, into the user's own programs folder (%LOCALAPPDATA%\Programs), with
; the user's shortcut and an uninstall entry under HKCU. An administrator may
; choose, on a page of its own or with /AllUsers on the command line, the
; install for all users: the 64-bit Program Files folder, the shortcut for
; everyone and the entry under HKLM. /CurrentUser asks for the first, and /S
; installs and uninstalls without questions either way.
; Built by tools/make-dist.sh:
;   makensis -DSTAGING=folder -DOUTFILE=setup.exe -DVERSION=x.y.z -DHELP_FOLDER=aiuto [-DSIGN=command] velmaroc.nsi
; With SIGN, the command signs the installer and its uninstaller, each named
; as its last argument, once makensis has written it; if it fails, so does
; the build.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer, so that the same files give the same bytes.
SetDateSave off

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaroc"

; The install modes (MultiUser.nsh): an administrator is asked, with the
; current user's install preselected; everyone else installs for the current
; user without being asked; an existing install's entry preselects its own
; mode. The uninstaller takes its mode from the command line that its entry
; holds, or without one from where its entry is.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR "Velmaroc"
!define MULTIUSER_USE_PROGRAMFILES64
!include "MultiUser.nsh"
!include "MUI2.nsh"

!ifdef SIGN
    !finalize '${SIGN} "%1"' = 0
    !uninstfinalize '${SIGN} "%1"' = 0
!endif

Name "Velmaroc"
OutFile "${OUTFILE}"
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
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    ; The uninstaller's own words for the all-users install that a standard
    ; user cannot remove.
    !define /ReDef MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "${VELMAROC_UNINSTALL_ALLUSERSNOTPOSSIBLE}"
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Velmaroc"
    SetOutPath "$INSTDIR"
    File "${STAGING}\Velmaroc.exe"
    File "${STAGING}\comuni.txt"
    File "${STAGING}\comuni-periodi.txt"
    File "${STAGING}\comuni-nomi.txt"
    File "${STAGING}\comuni-codici.txt"
    File "${STAGING}\comuni-province.txt"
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
    CreateShortcut "$SMPROGRAMS\Velmaroc.lnk" "$INSTDIR\Velmaroc.exe" "" "$INSTDIR\Velmaroc.exe" 0

    ; SHCTX is the install mode's root: HKLM for all users, HKCU for the
    ; current user, as MultiUser.nsh sets the shell's context.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Velmaroc"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Velmaroc.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Velmaroc"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Disinstalla.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" 1024
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Velmaroc.lnk"
    Delete "$INSTDIR\Velmaroc.exe"
    Delete "$INSTDIR\comuni.txt"
    Delete "$INSTDIR\comuni-periodi.txt"
    Delete "$INSTDIR\comuni-nomi.txt"
    Delete "$INSTDIR\comuni-codici.txt"
    Delete "$INSTDIR\comuni-province.txt"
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
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

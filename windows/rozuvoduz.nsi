; The installer of Rozuvoduz N-M for 64-bit Windows, made by scripts/windows:
;   makensis -DWERSJA=2.1 -DPLIKI=<files.nsh> -DLICENCJA=<licence.txt> -DIKONA=<rozuvoduz.ico>
;            -DWYNIK=<rozuvoduz-2.1-setup.exe> rozuvoduz.nsi
; (files.nsh: the staged files, File lines under PLIKI_INSTALUJ, Delete and RMDir lines under
; PLIKI_ODINSTALUJ)
; It installs per machine into Program Files when it may (an administrator), per user otherwise
; (/CurrentUser asks for that), with a Start-menu entry, the .rnm file type opening in the window,
; and an uninstaller that removes exactly what was installed. /S installs without a word.
; A 64-bit installer for the 64-bit program: it runs where the program runs, and Wine runs it
; without its 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NAZWA "Rozuvoduz N-M"
!define KLUCZ_ODINSTALOWANIA "Software\Microsoft\Windows\CurrentVersion\Uninstall\RozuvoduzNM"
!define TYP_PLIKU "RozuvoduzNM.Przekroj"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAZWA}"
; The uninstaller finds the mode of the installation where its uninstall entry lies.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KLUCZ_ODINSTALOWANIA}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KLUCZ_ODINSTALOWANIA}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${NAZWA} ${WERSJA}"
OutFile "${WYNIK}"
BrandingText "${NAZWA} ${WERSJA}"

VIProductVersion "${WERSJA}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAZWA}"
VIAddVersionKey /LANG=0 "ProductVersion" "${WERSJA}"
VIAddVersionKey /LANG=0 "FileVersion" "${WERSJA}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAZWA} ${WERSJA}"
VIAddVersionKey /LANG=0 "CompanyName" "The Rozuvoduz N-M developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 The Rozuvoduz N-M developers"

!define MUI_ICON "${IKONA}"
!define MUI_UNICON "${IKONA}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\rozuvoduz-okno.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCJA}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"

LangString OPIS_TYPU ${LANG_POLISH} "Przekrój Rozuvoduz N-M"
LangString OPIS_TYPU ${LANG_ENGLISH} "Rozuvoduz N-M section"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  ; The staged files, folder by folder (the list is made by scripts/windows from the staged tree).
  !define PLIKI_INSTALUJ
  !include "${PLIKI}"
  !undef PLIKI_INSTALUJ
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"

  CreateShortcut "$SMPROGRAMS\${NAZWA}.lnk" "$INSTDIR\rozuvoduz-okno.exe" "" "$INSTDIR\rozuvoduz.ico"

  ; The section file: a type of its own with the icon, opened in the window. A .rnm that some other
  ; program had claimed is left to it, and the uninstaller removes only what is ours.
  ReadRegStr $0 SHCTX "Software\Classes\.rnm" ""
  ${If} $0 == ""
  ${OrIf} $0 == "${TYP_PLIKU}"
    WriteRegStr SHCTX "Software\Classes\.rnm" "" "${TYP_PLIKU}"
  ${EndIf}
  WriteRegStr SHCTX "Software\Classes\.rnm\OpenWithProgids" "${TYP_PLIKU}" ""
  WriteRegStr SHCTX "Software\Classes\${TYP_PLIKU}" "" "$(OPIS_TYPU)"
  WriteRegStr SHCTX "Software\Classes\${TYP_PLIKU}\DefaultIcon" "" "$INSTDIR\rozuvoduz.ico"
  WriteRegStr SHCTX "Software\Classes\${TYP_PLIKU}\shell\open\command" "" '"$INSTDIR\rozuvoduz-okno.exe" "%1"'

  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "DisplayName" "${NAZWA}"
  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "DisplayVersion" "${WERSJA}"
  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "Publisher" "The Rozuvoduz N-M developers"
  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "DisplayIcon" "$INSTDIR\rozuvoduz.ico"
  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr SHCTX "${KLUCZ_ODINSTALOWANIA}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD SHCTX "${KLUCZ_ODINSTALOWANIA}" "NoModify" 1
  WriteRegDWORD SHCTX "${KLUCZ_ODINSTALOWANIA}" "NoRepair" 1
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  !define PLIKI_ODINSTALUJ
  !include "${PLIKI}"
  !undef PLIKI_ODINSTALUJ
  Delete "$INSTDIR\odinstaluj.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAZWA}.lnk"

  ReadRegStr $0 SHCTX "Software\Classes\.rnm" ""
  ${If} $0 == "${TYP_PLIKU}"
    DeleteRegValue SHCTX "Software\Classes\.rnm" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.rnm\OpenWithProgids" "${TYP_PLIKU}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.rnm\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.rnm"
  DeleteRegKey SHCTX "Software\Classes\${TYP_PLIKU}"
  DeleteRegKey SHCTX "${KLUCZ_ODINSTALOWANIA}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

#!/usr/bin/env bash
# The Windows installer and the portable zip under Wine, in a prefix of
# their own on an X server of their own: a silent install puts the files,
# the shortcuts and the uninstall entry in place; korvel.exe started as the
# Start menu shortcut starts it shows its panel and keeps its settings in
# %LOCALAPPDATA%\Korvel, and the settings shortcut opens that panel's
# dialog; the settings shortcut is named in the install's language; the exe carries its icon, version and manifest and
# is stripped; bad input fails with its exit code and changes nothing; an
# upgrade and the uninstaller keep the settings file; the installer speaks
# the display language that Wine takes from the locale, silent installs
# included; both the installer and the zip hold Qt's translations; the zip
# holds exactly the deploy folder and its two texts, and runs from where it
# is unpacked.
# Usage: test_windows_installer.sh SETUP.exe PORTABLE.zip DEPLOY_DIR
source "$(dirname "$0")/lib.sh"
SETUP="$(realpath "$1")"
ZIP="$(realpath "${2:?usage: $0 SETUP.exe PORTABLE.zip DEPLOY_DIR}")"
DEPLOY_DIR="$(realpath "${3:?usage: $0 SETUP.exe PORTABLE.zip DEPLOY_DIR}")"
WINE_RUN="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine_run.sh"
SETTINGS=$SETTINGS_FILE
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvel'
VERSION="$(basename "$SETUP" | sed -n 's/^korvel-\(.*\)-windows-x64-setup\.exe$/\1/p')"

quiet_wine
make_wine_prefix "$E2E_DIR"
trap 'wineserver -k >/dev/null 2>&1 || true; e2e_cleanup' EXIT

e2e_start_x 800x600
unset QT_QPA_PLATFORM # Qt for Windows picks its own platform
export KORVEL_WINE_GRAPHICS=x11
wine() { "$WINE_RUN" "$@"; }
wine cmd /c exit 0 >/dev/null 2>&1 || true

# win_env NAME: a Windows environment variable; unix PATH: where a C:\ path
# lies on this side.
win_env() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix() { local path="${1#C:\\}"; echo "$WINEPREFIX/drive_c/${path//\\//}"; }
LOCAL_W="$(win_env LOCALAPPDATA)"
PROGRAMS_W="$(win_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
INSTALL_W="$LOCAL_W\\Programs\\Korvel"
SETTINGS_W="$LOCAL_W\\Korvel"
INSTALL="$(unix "$INSTALL_W")"
SETTINGS_DIR="$(unix "$SETTINGS_W")"
START_MENU_LNK="$(unix "$PROGRAMS_W")/Korvel.lnk"
STARTUP_LNK="$(unix "$PROGRAMS_W")/StartUp/Korvel.lnk"
SETTINGS_LNK="$(unix "$PROGRAMS_W")/Korvel Settings.lnk"
GERMAN_SETTINGS_LNK="$(unix "$PROGRAMS_W")/Korvel-Einstellungen.lnk"

# exit_code COMMAND...: prints the command's exit code.
exit_code() { local code=0; "$@" >/dev/null 2>&1 || code=$?; echo "$code"; }
# expect_code CODE DESCRIPTION COMMAND...
expect_code() {
    local expected="$1" what="$2" actual
    shift 2
    actual=$(exit_code "$@")
    check "$what exits $expected (got $actual)" test "$actual" = "$expected"
}
# lnk_field LNK NAME: a field of lnkinfo's report ("Local path", "Working directory").
lnk_field() { lnkinfo "$1" 2>/dev/null | sed -n "s/^[[:space:]]*$2[[:space:]]*: //p" | head -n 1; }
# reg_value NAME: the uninstall entry's value NAME as "TYPE DATA".
reg_value() {
    wine reg query "$KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *\(REG_[A-Z]*\) *\(.*\)\$/\1 \2/p"
}
# listing DIR: the files under DIR, relative, sorted.
listing() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
# missing_qt_translations LIST: those of Qt's translations for Korvel's
# languages that the file list LIST (a listing) lacks, or "none of them"
# when LIST is empty.
missing_qt_translations() {
    local language
    [ -s "$1" ] || { echo "none of them"; return; }
    for language in de fr es pt_BR it pl ru uk zh_CN ja; do
        grep -qx "\(.*/\)\?translations/qtbase_$language\.qm" "$1" || echo "qtbase_$language.qm"
    done
}

# start_korvel WORKDIR EXE: korvel.exe as a shortcut starts it; sets
# KORVEL_PID and KORVEL_WID.
start_korvel() {
    KORVEL_WID=""
    (cd "$1" && exec "$WINE_RUN" "$2") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    e2e_korvel_window 300 --class '^korvel'
}
stop_korvel() {
    kill "$KORVEL_PID" 2>/dev/null || true
    wineserver -k >/dev/null 2>&1 || true
    wait "$KORVEL_PID" 2>/dev/null || true
}
# panel_writes_settings DIR: the panel shows at its first-start place and
# size, and a click on it writes the settings file, in CRLF, into DIR.
panel_writes_settings() {
    local geometry
    # xwininfo without a window would wait for a click
    [ -n "$KORVEL_WID" ] || { fail "no panel to check"; return; }
    geometry=$(e2e_settled_geometry "$KORVEL_WID" "199 40 402 60")
    check "the panel is 402x60 at 199 40 (got $geometry)" test "$geometry" = "199 40 402 60"
    xdotool mousemove 220 70
    sleep 0.3
    xdotool click 1
    check "a click writes $SETTINGS in its working directory" e2e_wait_for_file "$1/$SETTINGS"
    sleep 0.5
    expected_settings 199 40 | sed 's/$/\r/' | head -c -1 >"$E2E_DIR/expected.json"
    check "the settings file holds the defaults and the position, in CRLF" \
        cmp "$E2E_DIR/expected.json" "$1/$SETTINGS"
}

echo "== silent install"
check "the installer's name carries the version" test -n "$VERSION"
expect_code 0 "the silent install with /STARTUP" wine "$SETUP" /S /STARTUP
(listing "$DEPLOY_DIR"; echo THIRD-PARTY-NOTICES.txt; echo uninstall.exe) | LC_ALL=C sort >"$E2E_DIR/expected-files"
listing "$INSTALL" >"$E2E_DIR/installed-files" || true
check "the program folder holds the deploy folder, the notices and the uninstaller" \
    diff "$E2E_DIR/expected-files" "$E2E_DIR/installed-files"
missing="$(missing_qt_translations "$E2E_DIR/installed-files")"
check "it holds Qt's translations for the ten languages in translations\\ (missing: ${missing:-none})" \
    test -z "$missing"
check "the settings folder is made" test -d "$SETTINGS_DIR"
for lnk in "$START_MENU_LNK" "$STARTUP_LNK" "$SETTINGS_LNK"; do
    name="${lnk#"$(unix "$PROGRAMS_W")/"}"
    check "$name points at korvel.exe" test "$(lnk_field "$lnk" "Local path")" = "$INSTALL_W\\korvel.exe"
    check "$name starts in the settings folder" test "$(lnk_field "$lnk" "Working directory")" = "$SETTINGS_W"
done
for lnk in "$START_MENU_LNK" "$STARTUP_LNK"; do
    name="${lnk#"$(unix "$PROGRAMS_W")/"}"
    check "$name describes Korvel in English" \
        test "$(lnk_field "$lnk" "Description")" = "Korvel system monitor panel"
    check "$name has no arguments" test -z "$(lnk_field "$lnk" "Command line arguments")"
done
check "Korvel Settings.lnk runs korvel.exe --settings" \
    test "$(lnk_field "$SETTINGS_LNK" "Command line arguments")" = "--settings"
check "Korvel Settings.lnk says what it does, in English" \
    test "$(lnk_field "$SETTINGS_LNK" "Description")" = "Open the settings of Korvel"
check "the uninstall entry names the settings shortcut" \
    test "$(reg_value SettingsShortcut)" = "REG_SZ Korvel Settings.lnk"
check "DisplayName" test "$(reg_value DisplayName)" = "REG_SZ Korvel"
check "DisplayVersion" test "$(reg_value DisplayVersion)" = "REG_SZ $VERSION"
check "Publisher" test "$(reg_value Publisher)" = "REG_SZ The Korvel developers"
check "DisplayIcon" test "$(reg_value DisplayIcon)" = "REG_SZ $INSTALL_W\\korvel.exe"
check "UninstallString" test "$(reg_value UninstallString)" = "REG_SZ \"$INSTALL_W\\uninstall.exe\""
check "QuietUninstallString" \
    test "$(reg_value QuietUninstallString)" = "REG_SZ \"$INSTALL_W\\uninstall.exe\" /S"
check "NoModify" test "$(reg_value NoModify)" = "REG_DWORD 0x1"
check "NoRepair" test "$(reg_value NoRepair)" = "REG_DWORD 0x1"
size="$(reg_value EstimatedSize)"
check "EstimatedSize is the folder's size in KiB (got $size)" \
    test "$(( ${size#REG_DWORD } ))" -ge "$(( $(du -sk "$INSTALL" | cut -f1) / 2 ))"

echo "== the exe's resources"
exe="$INSTALL/korvel.exe"
check "an icon group" bash -c "wrestool -l --type=14 '$exe' | grep -q ."
check "the icon holds a 256 px image" bash -c "wrestool -x --type=14 '$exe' >'$E2E_DIR/group.ico' &&
    icotool -l '$E2E_DIR/group.ico' | grep -q -- '--width=256'"
wrestool -x --raw --type=16 "$exe" 2>/dev/null | tr -d '\0' >"$E2E_DIR/version.txt" || true
for field in "ProductNameKorvel" "ProductVersion$VERSION" "FileVersion$VERSION" \
    "LegalCopyrightCopyright (C) The Korvel developers"; do
    check "version information: $field" grep -aqF "$field" "$E2E_DIR/version.txt"
done
wrestool -x --raw --type=24 "$exe" >"$E2E_DIR/manifest.xml" 2>/dev/null || true
for entry in PerMonitorV2 Microsoft.Windows.Common-Controls '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a'; do
    check "manifest: $entry" grep -qF "$entry" "$E2E_DIR/manifest.xml"
done
while read -r file; do
    [[ "$file" == *.exe || "$file" == *.dll ]] || continue
    check "$file is stripped" bash -c "x86_64-w64-mingw32-nm '$INSTALL/$file' 2>&1 | grep -q 'no symbols'"
done <"$E2E_DIR/installed-files"

echo "== korvel.exe as the Start menu shortcut starts it"
target_w="$(lnk_field "$START_MENU_LNK" "Local path")"
workdir="$(unix "$(lnk_field "$START_MENU_LNK" "Working directory")")"
check "korvel.exe shows its window" start_korvel "$workdir" "$target_w"
panel_writes_settings "$SETTINGS_DIR"
# The settings shortcut's command, as the Start menu runs it, beside the
# running panel: that panel's dialog opens and the second process ends.
settings_target="$(lnk_field "$SETTINGS_LNK" "Local path")"
settings_workdir="$(unix "$(lnk_field "$SETTINGS_LNK" "Working directory")")"
status=0
(cd "$settings_workdir" && timeout 60 "$WINE_RUN" "$settings_target" \
    "$(lnk_field "$SETTINGS_LNK" "Command line arguments")") >"$E2E_DIR/second.log" 2>&1 || status=$?
check "the settings shortcut's korvel.exe exits 0 (got $status)" test "$status" = 0
check "it opens the running panel's dialog" wait_for settings_shown

echo "== while Korvel runs"
cp "$SETTINGS_DIR/$SETTINGS" "$E2E_DIR/kept.json" || true
expect_code 5 "an install over the running Korvel" wine "$SETUP" /S
cp "$INSTALL/uninstall.exe" "$E2E_DIR/uninstall-copy.exe"
# The uninstaller runs as a copy of itself; this is that copy, with the
# install folder it belongs to, so its exit code is seen.
expect_code 5 "an uninstall while Korvel runs" wine "$E2E_DIR/uninstall-copy.exe" /S "_?=$INSTALL_W"
check "both leave the program in place" test -f "$INSTALL/korvel.exe" -a -f "$INSTALL/uninstall.exe"
check "both leave the settings file" cmp "$E2E_DIR/kept.json" "$SETTINGS_DIR/$SETTINGS"
stop_korvel

echo "== bad input"
expect_code 3 "an unknown switch" wine "$SETUP" /S /STARTUP /BOGUS
mkdir -p "$WINEPREFIX/drive_c/Shared"
echo "not Korvel's" >"$WINEPREFIX/drive_c/Shared/notes.txt"
expect_code 4 "an install into a folder with other files" wine "$SETUP" /S '/D=C:\Shared'
check "that folder is left as it was" test "$(listing "$WINEPREFIX/drive_c/Shared")" = "notes.txt"

echo "== upgrade"
printf '{\r\n  "show_net": true,\r\n  "ui_scale": 125, "note": "hand written"\r\n}' >"$SETTINGS_DIR/$SETTINGS"
cp "$SETTINGS_DIR/$SETTINGS" "$E2E_DIR/hand.json"
wine reg add "$KEY" /v DisplayVersion /d 0.0 /f >/dev/null 2>&1
rm -f "$INSTALL/Qt6Gui.dll"
expect_code 0 "a silent install over an older one" wine "$SETUP" /S
check "it puts the program back" test -f "$INSTALL/Qt6Gui.dll"
check "it registers the new version" test "$(reg_value DisplayVersion)" = "REG_SZ $VERSION"
check "it keeps the Startup shortcut (no switch given)" test -f "$STARTUP_LNK"
check "it keeps the hand-written settings file byte for byte" cmp "$E2E_DIR/hand.json" "$SETTINGS_DIR/$SETTINGS"
expect_code 0 "a silent install of the same version with /NOSTARTUP" wine "$SETUP" /S /NOSTARTUP
check "/NOSTARTUP removes the Startup shortcut" test ! -e "$STARTUP_LNK"
check "the settings file is still untouched" cmp "$E2E_DIR/hand.json" "$SETTINGS_DIR/$SETTINGS"
expect_code 0 "a silent install with /STARTUP" wine "$SETUP" /S /STARTUP
check "/STARTUP puts the Startup shortcut back" test -f "$STARTUP_LNK"

echo "== uninstall"
echo "mine" >"$INSTALL/my-notes.txt"
quiet="$(reg_value QuietUninstallString)"
quiet="${quiet#REG_SZ \"}"
expect_code 0 "the QuietUninstallString" wine "${quiet%\" /S}" /S
# The uninstaller carries on as its copy after the first process returns.
timeout 60 wineserver -w || true
check "only the user's file is left in the program folder" test "$(listing "$INSTALL")" = "my-notes.txt"
check "the folders the installer made in it are gone" test -z "$(find "$INSTALL" -mindepth 1 -type d)"
rm -rf "$INSTALL"
check "the Start menu shortcut is gone" test ! -e "$START_MENU_LNK"
check "the Startup shortcut is gone" test ! -e "$STARTUP_LNK"
check "the settings shortcut is gone" test ! -e "$SETTINGS_LNK"
check "the uninstall entry is gone" test "$(exit_code wine reg query "$KEY")" != 0
check "the settings file stays" cmp "$E2E_DIR/hand.json" "$SETTINGS_DIR/$SETTINGS"

echo "== a settings folder that cannot be written"
mv "$SETTINGS_DIR" "$E2E_DIR/settings-aside"
echo "a file where the folder should be" >"$SETTINGS_DIR"
expect_code 6 "an install whose settings folder is a file" wine "$SETUP" /S
check "it installs nothing" test ! -e "$INSTALL"
check "it registers nothing" test "$(exit_code wine reg query "$KEY")" != 0
rm "$SETTINGS_DIR"
mv "$E2E_DIR/settings-aside" "$SETTINGS_DIR"

echo "== the installer in the display language"
# Wine takes the display language from the locale, which glibc has only
# where it is built: these are built into a folder of the test's own.
mkdir -p "$E2E_DIR/locales"
for locale in de_DE ja_JP; do
    check "glibc builds the $locale.UTF-8 locale (Debian's locales)" \
        localedef -i "$locale" -f UTF-8 "$E2E_DIR/locales/$locale.UTF-8"
done
# in_locale LOCALE COMMAND...: COMMAND with Wine in LOCALE (UTF-8).
in_locale() {
    local locale="$1"
    shift
    LOCPATH="$E2E_DIR/locales" LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" "$@"
}
window_titled() { e2e_find_window 300 --name "^$1" >/dev/null; }
for expected in "de_DE:Installation von Korvel" "ja_JP:Korvel セットアップ" "C:Korvel Setup"; do
    locale="${expected%%:*}" title="${expected#*:}"
    in_locale "$locale" "$WINE_RUN" "$SETUP" >/dev/null 2>&1 &
    setup_pid=$!
    E2E_PIDS+=("$setup_pid")
    check "in $locale, the installer's window reads \"$title\"" window_titled "$title"
    wineserver -k >/dev/null 2>&1 || true
    wait "$setup_pid" 2>/dev/null || true
done
expect_code 0 "a silent install in German" in_locale de_DE "$WINE_RUN" "$SETUP" /S
check "it installs the same files" test "$(listing "$INSTALL")" = "$(cat "$E2E_DIR/installed-files")"
check "its Start menu shortcut describes Korvel in German" \
    test "$(lnk_field "$START_MENU_LNK" "Description")" = "Korvel, Leiste zur Systemüberwachung"
check "its settings shortcut is named in German" test -f "$GERMAN_SETTINGS_LNK"
check "and runs korvel.exe --settings" \
    test "$(lnk_field "$GERMAN_SETTINGS_LNK" "Command line arguments")" = "--settings"
# An English install over it: the German shortcut goes, the English one comes.
expect_code 0 "an English install over the German one" wine "$SETUP" /S
check "it replaces the German settings shortcut by the English one" \
    test ! -e "$GERMAN_SETTINGS_LNK" -a -f "$SETTINGS_LNK"
expect_code 0 "a German install over that" in_locale de_DE "$WINE_RUN" "$SETUP" /S
expect_code 0 "a silent uninstall in German" in_locale de_DE "$WINE_RUN" "$INSTALL_W\\uninstall.exe" /S
timeout 60 wineserver -w || true
check "it removes the program" test ! -e "$INSTALL/korvel.exe"
check "and the settings shortcut, of either language" test ! -e "$GERMAN_SETTINGS_LNK" -a ! -e "$SETTINGS_LNK"
check "it keeps the settings file" cmp "$E2E_DIR/hand.json" "$SETTINGS_DIR/$SETTINGS"

echo "== interactive install, every default taken"
rm -f "$START_MENU_LNK" "$STARTUP_LNK" "$SETTINGS_LNK"
wine "$SETUP" >/dev/null 2>&1 &
setup_pid=$!
E2E_PIDS+=("$setup_pid")
if setup_wid=$(e2e_find_window 300 --name '^Korvel Setup'); then
    # A click on the page's header gives the window the keyboard (there
    # is no window manager); Return then takes each page's default
    # button: Next, Install, Finish.
    read -r x y _ _ < <(e2e_geometry "$setup_wid")
    for _ in $(seq 1 30); do
        kill -0 "$setup_pid" 2>/dev/null || break
        xdotool mousemove $((x + 40)) $((y + 10)) click 1 sleep 0.3 key Return
        sleep 2
    done
fi
setup_code=0
kill -0 "$setup_pid" 2>/dev/null && kill "$setup_pid"
wait "$setup_pid" || setup_code=$?
check "the interactive install exits 0 (got $setup_code)" test "$setup_code" = 0
check "it makes the Start menu shortcut" test -f "$START_MENU_LNK"
check "it makes the Startup shortcut, ticked by default" test -f "$STARTUP_LNK"
check "it makes the settings shortcut" test -f "$SETTINGS_LNK"
check "it keeps the settings file" cmp "$E2E_DIR/hand.json" "$SETTINGS_DIR/$SETTINGS"
wineserver -k >/dev/null 2>&1 || true # the finish page started Korvel

echo "== the portable zip"
folder="$(basename "$ZIP" .zip)"
(listing "$DEPLOY_DIR"; echo README.txt; echo THIRD-PARTY-NOTICES.txt) | sed "s|^|$folder/|" |
    LC_ALL=C sort >"$E2E_DIR/expected-zip"
unzip -Z1 "$ZIP" | grep -v '/$' | LC_ALL=C sort >"$E2E_DIR/zip-files"
check "the zip holds the deploy folder, README.txt and the notices in one folder" \
    diff "$E2E_DIR/expected-zip" "$E2E_DIR/zip-files"
missing="$(missing_qt_translations "$E2E_DIR/zip-files")"
check "it holds Qt's translations for the ten languages in translations/ (missing: ${missing:-none})" \
    test -z "$missing"
unpacked="$WINEPREFIX/drive_c/users/Public/Desktop"
mkdir -p "$unpacked"
unzip -q "$ZIP" -d "$unpacked"
check "README.txt has Windows line ends only" \
    test "$(grep -c $'\r$' "$unpacked/$folder/README.txt")" = "$(wc -l <"$unpacked/$folder/README.txt")"
check "README.txt says where the settings go" grep -q "lands beside korvel.exe" "$unpacked/$folder/README.txt"
check "the unpacked korvel.exe shows its window" start_korvel "$unpacked/$folder" "$unpacked/$folder/korvel.exe"
panel_writes_settings "$unpacked/$folder"
stop_korvel
e2e_finish

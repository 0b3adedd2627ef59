#!/bin/sh
# glyphwell-cli FONTS.CONF: the fonts listed with symbol fonts from folders fontconfig does
# not read. Runs in the test's own HOME.
cli=$1
export FONTCONFIG_FILE=$2
wine=/usr/share/wine/fonts
fail() { echo "FAIL: $*"; exit 1; }
expect() { # what, expected lines, command...
    what=$1 expected=$2; shift 2
    got=$("$@" 2>err.txt) || fail "$what: exit $? $(cat err.txt)"
    [ "$got" = "$expected" ] || fail "$what: got [$got], want [$expected]"
}

[ -f $wine/wingding.ttf ] || { echo "fonts-wine is not installed"; exit 1; }
rm -rf prefix chosen "$XDG_CONFIG_HOME/glyphwell"

expect "Wine's font folder" "$(printf 'Marlett\nSymbol\nWebdings\nWingdings')" "$cli" fonts
all=$("$cli" fonts --all 2>/dev/null)
for text in Tahoma "MS Sans Serif" Courier System; do
    printf '%s\n' "$all" | grep -qx "$text" && fail "the text font $text came from Wine's folder"
done
printf '%s\n' "$all" | grep -qx "Liberation Sans" || fail "the installed fonts are gone: $all"

export GLYPHWELL_WINE_FONTS=$PWD/no-such-folder
mkdir -p prefix/drive_c/windows/Fonts chosen
cp $wine/wingding.ttf prefix/drive_c/windows/Fonts/WINGDING.TTF
cp $wine/tahoma.ttf prefix/drive_c/windows/Fonts/
WINEPREFIX=$PWD/prefix expect "the Wine prefix" "Wingdings" "$cli" fonts

cp $wine/webdings.ttf $wine/marlett.ttf chosen/
mkdir -p "$XDG_CONFIG_HOME/glyphwell"
printf '[Fonts]\r\nFolders= %s/nothing ; %s/chosen ;\r\n' "$PWD" "$PWD" \
    >"$XDG_CONFIG_HOME/glyphwell/glyphwell.ini"
WINEPREFIX=$PWD/prefix expect "the settings file's folders" \
    "$(printf 'Marlett\nWebdings\nWingdings')" "$cli" fonts

# None of them now: the known symbol fonts are still symbol fonts by name.
rm -rf prefix chosen
for family in Wingdings Marlett Symbol "Wingdings 3"; do
    rtf=$("$cli" rtf --font "$family" --code 74 2>/dev/null) || fail "rtf --font $family"
    case $rtf in
    *"\\fcharset2 $family;"*) ;;
    *) fail "$family, not installed, is not named a symbol font: $rtf" ;;
    esac
done
# URW's carry their codes as the characters their Unicode cmap maps, in no symbol set.
rtf=$("$cli" rtf --font Dingbats --code 200 2>/dev/null) || fail "rtf --font Dingbats"
case $rtf in *"\\fcharset2"* | *"\\'c8"*) fail "Dingbats in the symbol set: $rtf" ;; esac
case $rtf in *"\\u200?"*) ;; *) fail "Dingbats 200 is not the character 200: $rtf" ;; esac
rtf=$("$cli" rtf --font "Liberation Sans" --code 74)
case $rtf in *fcharset2*) fail "a text font named a symbol font: $rtf" ;; esac
echo ok

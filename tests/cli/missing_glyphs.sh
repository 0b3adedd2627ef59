#!/bin/sh
# glyphwell-cli DAMAGED-FONTS.CONF: pictures of codes without a glyph that can be drawn.
cli=$1
damaged_conf=$2
fail() { echo "FAIL: $*"; exit 1; }
refuses() { # expected message, command...
    message=$1; shift
    rm -f out.pic
    "$cli" "$@" -o out.pic 2>err.txt
    rc=$?
    [ $rc -eq 1 ] || fail "$* exited $rc: $(cat err.txt)"
    grep -qF "$message" err.txt || fail "$*: [$(cat err.txt)], want [$message]"
    [ ! -e out.pic ] || fail "$* wrote a picture"
}

# The test fonts' Wingdings (Wine's) has 49 of its 224 glyphs: 74 is not among them, 252 is.
for form in emf wmf bmp svg png; do
    refuses "glyphwell-cli $form: This copy of Wingdings has no glyph for code 74" \
        $form --font Wingdings --code 74
    refuses "This copy of Webdings has no glyph for code 33" $form --font Webdings --code 33
    "$cli" $form --font Wingdings --code 252 -o ok.pic || fail "$form of a glyph it has"
    [ -s ok.pic ] || fail "$form of a glyph it has is empty"
done

# With --stand-in, what the window shows: the equivalent in a font that covers it, named in
# the metafile with the character; a Windows metafile cannot hold it.
for form in emf svg png bmp; do
    "$cli" $form --font Wingdings --code 74 --stand-in -o standin.$form || fail "$form --stand-in"
    [ -s standin.$form ] || fail "$form --stand-in is empty"
done
grep -q '<path' standin.svg || fail "the stand-in's SVG draws nothing"
od -An -tx1 -v standin.emf | tr -d ' \n' | grep -q '3a26' || fail "the EMF does not hold U+263A"
refuses "cannot hold the stand-in U+263A" wmf --font Wingdings --code 74 --stand-in
rm -rf sheet
"$cli" sheet --font Webdings --format png -o sheet || fail "sheet of Webdings"
[ "$(ls sheet | wc -l)" -eq 7 ] || fail "Webdings' sheet without stand-ins: $(ls sheet | wc -l)"
rm -rf sheet
"$cli" sheet --font Webdings --format png --stand-in -o sheet 2>/dev/null || fail "sheet --stand-in"
[ "$(ls sheet | wc -l)" -gt 200 ] || fail "Webdings' sheet with stand-ins: $(ls sheet | wc -l)"

# The damaged copy: the glyphs are mapped, but FreeType cannot load them.
export FONTCONFIG_FILE=$damaged_conf
for form in svg png emf; do
    refuses "This copy of Damaged Dings has no glyph for code 252" \
        $form --font "Damaged Dings" --code 252
done
rm -rf sheet
"$cli" sheet --font "Damaged Dings" --format svg -o sheet 2>err.txt
count=$(ls sheet | wc -l)
[ "$count" -lt 10 ] || fail "the sheet wrote $count pictures of a font whose glyphs are damaged"
for file in sheet/*.svg; do
    case $file in *-032.svg) continue ;; esac # the space has no outline
    grep -q '<path' "$file" || fail "the sheet wrote an empty picture: $file"
done
echo ok

#!/bin/sh
# glyphwell-cli DAMAGED-FONTS.CONF: the chart of fonts whose glyphs FreeType cannot load.
cli=$1
export FONTCONFIG_FILE=$2
fail() { echo "FAIL: $*"; exit 1; }

# Each line: the exit status, the message on standard error (- for none), the --font options.
# Damaged Dings keeps two glyphs it can load, 32 and 119, and is charted with those alone;
# Broken Dings keeps only the space, and its chart would be a table of numbers.
refused="glyphwell-cli chart: This copy of Broken Dings has no glyph that can be printed"
while IFS='|' read -r status message fonts; do
    rm -f chart.pdf err.txt
    eval "set -- $fonts"
    "$cli" chart "$@" -o chart.pdf 2>err.txt
    rc=$?
    [ $rc -eq "$status" ] || fail "chart $fonts exited $rc: $(cat err.txt)"
    if [ "$message" = - ]; then
        [ ! -s err.txt ] || fail "chart $fonts said: $(cat err.txt)"
    else
        [ "$(cat err.txt)" = "$message" ] || fail "chart $fonts: [$(cat err.txt)], want [$message]"
    fi
    if [ "$status" -eq 0 ]; then
        pages=$(pdfinfo chart.pdf | sed -n 's/^Pages: *//p')
        [ "$pages" -eq $(($# / 2)) ] 2>/dev/null || fail "chart $fonts has $pages pages"
    else
        [ ! -e chart.pdf ] || fail "chart $fonts wrote a PDF"
    fi
done <<TABLE
0|-|--font 'Damaged Dings'
0|-|--font 'Damaged Dings' --font Wingdings
1|$refused|--font 'Broken Dings'
1|$refused|--font Wingdings --font 'Broken Dings'
TABLE

# What the chart of Damaged Dings holds of the font: its two glyphs, the space's and 119's.
"$cli" chart --font "Damaged Dings" -o chart.pdf || fail "chart of Damaged Dings"
pdffonts chart.pdf | grep -q DamagedDings || fail "the chart holds no glyph of Damaged Dings"
echo ok

#!/bin/sh
# A stand-in for xdg-open that chatters on its standard streams, as a text browser does, and
# records where they lead and whose child it is into the file $OPENER_RECORD.
echo "opener on stdout"
echo "opener on stderr" >&2
stdin=$(readlink /proc/$$/fd/0)
stdout=$(readlink /proc/$$/fd/1)
stderr=$(readlink /proc/$$/fd/2)
printf 'address=%s\nstdin=%s\nstdout=%s\nstderr=%s\nparent=%s\nsession=%s\n' "$1" \
    "$stdin" "$stdout" "$stderr" "$(cut -d' ' -f4 /proc/$$/stat)" \
    "$(cut -d' ' -f6 /proc/$$/stat)" > "$OPENER_RECORD.part"
mv "$OPENER_RECORD.part" "$OPENER_RECORD"

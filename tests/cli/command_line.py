"""glyphwell-cli as a shell user meets it: help at every level, the manual page and the shells'
completions that say the same, the usual forms of options, and the messages for output that
would go where it should not.

Run on the build tree's program with the build's documents (--build-tree), or installed with
cmake --install into a folder of the test's own and run from there (--install BUILD).
"""

import argparse
import gzip
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message)


class Cli:
    def __init__(self, program, documents):
        self.program = program
        self.documents = documents  # kind -> path

    def run(self, arguments, env=None, stdin=subprocess.DEVNULL):
        return subprocess.run([self.program] + arguments, stdin=stdin, capture_output=True,
                              env=env, timeout=60)

    def on_terminal(self, arguments, env=None):
        """Runs with stdout and stderr on a pseudo-terminal: their bytes and the status."""
        leader, follower = pty.openpty()
        proc = subprocess.Popen([self.program] + arguments, stdin=subprocess.DEVNULL,
                                stdout=follower, stderr=follower, env=env)
        os.close(follower)
        output = b""
        while True:
            ready, _, _ = select.select([leader], [], [], 60)
            if not ready:
                break
            try:
                chunk = os.read(leader, 65536)
            except OSError:  # the terminal's far end closed
                break
            if not chunk:
                break
            output += chunk
        os.close(leader)
        return proc.wait(60), output


def help_subcommands(text):
    """The names of the list of subcommands of --help."""
    section = text.split("\nSubcommands:\n", 1)[1].split("\n\n", 1)[0]
    return [line.split()[0] for line in section.splitlines() if line.startswith("  ")]


def test_help(cli):
    main = cli.run(["--help"])
    check(main.returncode == 0 and not main.stderr, "--help: %d %r" % (main.returncode, main.stderr))
    text = main.stdout.decode()
    check(text.startswith("Usage: glyphwell-cli "), "--help starts %r" % text[:40])
    names = help_subcommands(text)
    check(len(names) >= 15, "--help lists %s" % names)
    for line in text.split("\nSubcommands:\n", 1)[1].split("\n\n", 1)[0].splitlines():
        check(len(line.split(None, 1)) == 2, "subcommand without its line: %r" % line)
    for other in (["-h"], ["help"]):
        run = cli.run(other)
        check(run.returncode == 0 and run.stdout == main.stdout and not run.stderr,
              "%s is not --help" % other)
    version = cli.run(["--version"])
    check(version.stdout == b"Glyphwell 2.23\n" and version.returncode == 0, "--version %r" % version)

    for name in names:
        own = cli.run([name, "--help"])
        text = own.stdout.decode()
        check(own.returncode == 0 and not own.stderr, "%s --help: %r" % (name, own.stderr))
        check(text.startswith("Usage: glyphwell-cli " + name), "%s --help starts %r" % (name, text[:60]))
        check("\nOptions:\n" in text and re.search(r"\nExamples?:\n  glyphwell-cli %s\b" % name, text),
              "%s --help lacks options or an example:\n%s" % (name, text))
        for other in (["help", name], [name, "-h"]):
            run = cli.run(other)
            check(run.returncode == 0 and run.stdout == own.stdout, "%s differs from %s --help" % (other, name))
    rtf = cli.run(["rtf", "--help"]).stdout.decode()
    check("--size PT" in rtf and "(default 14)" in rtf and "(required)" in rtf,
          "rtf --help shows no defaults:\n" + rtf)
    sheet = cli.run(["sheet", "--help"]).stdout.decode()
    check("svg, png, emf, wmf or bmp" in sheet, "sheet --help lists no formats:\n" + sheet)
    return names


USAGE_ERRORS = [
    # arguments, the subcommand the hint names ("" for the program), the first line's message
    ([], "", "a subcommand is needed"),
    (["frobnicate"], "", "unknown subcommand 'frobnicate'"),
    (["--version", "extra"], "", "--version takes no arguments"),
    (["help", "frobnicate"], "", "unknown subcommand 'frobnicate'"),
    (["svg", "--frob"], "svg", "unknown argument '--frob'"),
    (["rtf", "--font", "Wingdings"], "rtf", "option --code is required"),
    (["rtf", "--font", "Wingdings", "--code"], "rtf", "option --code needs a value"),
    (["rtf", "--font=Wingdings", "--code", "74", "--size", "12", "--size=14"], "rtf",
     "option --size is given more than once"),
    (["svg", "--font=Wingdings", "--code", "74", "--font", "Symbol"], "svg",
     "option --font is given more than once"),
    (["rtf", "--font", "Wingdings", "--code", "74", "--bold", "--bold"], "rtf",
     "option --bold is given more than once"),
    (["rtf", "--font", "Wingdings", "--code", "74", "--bold=no"], "rtf", "option --bold takes no value"),
    (["rtf", "--font=", "--code", "74"], "rtf", "option --font needs a font name"),
    (["rtf", "--font", "Wingdings", "--code", "0x100"], "rtf", "option --code takes a code from 32 to 255"),
    (["unicode", "--font", "Wingdings", "--code", "U+2603"], "unicode",
     "option --code: U+2603 stands for no code of Wingdings"),
    (["keystroke", "0x1F"], "keystroke", "CODE must be a whole number from 32 to 255"),
    (["fonts", "Wingdings"], "fonts", "unknown argument 'Wingdings'"),
    (["sheet", "--font", "Wingdings", "--format", "svg", "-o", "-"], "sheet", "option -o needs a folder"),
]


def test_usage_errors(cli):
    for arguments, command, message in USAGE_ERRORS:
        run = cli.run(arguments)
        prefix = "glyphwell-cli" + (" " + command if command else "") + ": "
        hint = "Try 'glyphwell-cli%s --help'." % (" " + command if command else "")
        lines = run.stderr.decode().split("\n")
        check(run.returncode == 2 and not run.stdout, "%s: status %d" % (arguments, run.returncode))
        check(len(lines) == 3 and lines[0].startswith(prefix + message) and lines[1] == hint and
              lines[2] == "", "%s: stderr %r" % (arguments, run.stderr))


def man_subcommands(page):
    with gzip.open(page) if page.endswith(".gz") else open(page, "rb") as f:
        source = f.read().decode()
    section = source.split("\n.SH SUBCOMMANDS\n", 1)[1].split("\n.SH ", 1)[0]
    return [line[4:].replace("\\-", "-") for line in section.splitlines() if line.startswith(".SS ")]


def test_manual_page(cli, names):
    page = cli.documents["man"]
    check(man_subcommands(page) == names,
          "the manual page has %s, --help %s" % (man_subcommands(page), names))
    result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True,
                            env=dict(os.environ, MANWIDTH="80", MAN_KEEP_STDERR="1"))
    check(result.returncode == 0 and not result.stderr.strip(), "man: %r" % result.stderr)
    text = result.stdout.decode()
    for name in names:
        check(re.search(r"\n {7}glyphwell-cli %s\b" % name, text),
              "the rendered page has no synopsis of " + name)


SAME_OUTPUT = [
    [["rtf", "--font", "Wingdings", "--code", "74"],
     ["rtf", "--font=Wingdings", "--code=74"],
     ["rtf", "--font", "Wingdings", "--code", "0x4A"],
     ["rtf", "--font", "Wingdings", "--code", "0x4a", "-o", "-"],
     ["rtf", "--font", "Wingdings", "--code", "U+263A"],
     ["rtf", "--font", "Wingdings", "--code", "J"]],
    [["unicode", "--font", "Wingdings", "--code", "74"],
     ["unicode", "--font", "Wingdings", "--code", "U+263a"],
     ["unicode", "--font=Wingdings", "--code=J"]],
    [["code", "--font", "Liberation Sans", "--code", "128"],
     ["code", "--font", "Liberation Sans", "--code", "0x80"],
     ["code", "--font", "Liberation Sans", "--code", "\u20ac"],
     ["code", "--font", "Liberation Sans", "--code", "U+20AC"]],
    [["keystroke", "169"], ["keystroke", "0xA9"]],
    [["svg", "--font", "Wingdings", "--code", "252", "--pixels", "25"],
     ["svg", "--font=Wingdings", "--code=0xFC", "--pixels=25", "-o", "-"]],
]


def test_option_forms(cli):
    for forms in SAME_OUTPUT:
        first = cli.run(forms[0])
        check(first.returncode == 0 and first.stdout, "%s: %r" % (forms[0], first.stderr))
        for form in forms[1:]:
            run = cli.run(form)
            check(run.returncode == 0 and run.stdout == first.stdout,
                  "%s is not %s: %r" % (form, forms[0], run.stderr))
    check(cli.run(["unicode", "--font", "Wingdings", "--code", "U+263A"]).stdout ==
          b"U+263A WHITE SMILING FACE\n", "unicode --code U+263A")
    found = cli.run(["find", "--", "check"])
    check(found.returncode == 0 and b"CHECK MARK" in found.stdout, "find -- check: %r" % found.stderr)


BINARY = [
    ["png", "--font", "Wingdings", "--code", "252"],
    ["bmp", "--font", "Wingdings", "--code", "252"],
    ["emf", "--font", "Wingdings", "--code", "252"],
    ["wmf", "--font", "Wingdings", "--code", "252", "-o", "-"],
    ["chart", "--font", "Wingdings"],
]
REFUSAL = "refusing to write binary data to a terminal; use -o FILE or a redirection"


def test_messages(cli, work):
    for arguments in BINARY:
        status, output = cli.on_terminal(arguments)
        expected = "glyphwell-cli %s: %s\r\n" % (arguments[0], REFUSAL)
        check(status == 2 and output.decode(errors="replace") == expected,
              "%s on a terminal: %d %r" % (arguments, status, output[:200]))
        piped = cli.run(arguments)
        check(piped.returncode == 0 and len(piped.stdout) > 100 and not piped.stderr,
              "%s into a pipe: %d %r" % (arguments, piped.returncode, piped.stderr))
    status, output = cli.on_terminal(["svg", "--font", "Wingdings", "--code", "252", "--pixels", "25"])
    check(status == 0 and output.startswith(b"<?xml") or output.startswith(b"<svg"),
          "svg on a terminal: %d %r" % (status, output[:80]))
    chart = cli.run(["chart", "--font", "Wingdings"])
    check(chart.stdout.startswith(b"%PDF-"), "chart to a pipe is no PDF: %r" % chart.stdout[:20])

    nothing = cli.run(["find", "xyzzy", "plugh"])
    check(nothing.returncode == 1 and not nothing.stdout and
          nothing.stderr == b"glyphwell-cli find: no symbol matches xyzzy plugh\n",
          "find without a match: %d %r" % (nothing.returncode, nothing.stderr))
    missing = os.path.join(work, "no-such.ini")
    settings = cli.run(["settings", missing])
    check(settings.returncode == 1 and settings.stdout.startswith(b"GlobalLastFontName=WingDings\n") and
          settings.stderr.decode() == "glyphwell-cli settings: %s does not exist; these are the "
          "defaults the program starts with\n" % missing,
          "settings of a missing file: %d %r" % (settings.returncode, settings.stderr))

    # No toolkit warning, with or without a runtime folder, and nothing left behind.
    temporary = os.path.join(work, "tmp")
    os.makedirs(temporary, exist_ok=True)
    without = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
    without["TMPDIR"] = temporary
    for env in (dict(os.environ), without, dict(without, XDG_RUNTIME_DIR="")):
        for arguments in (["keystroke", "74"], ["rtf", "--font", "Wingdings", "--code", "252"],
                          ["fonts"], ["svg", "--font", "Wingdings", "--code", "252"]):
            run = cli.run(arguments, env=env)
            check(run.returncode == 0 and not run.stderr,
                  "%s with XDG_RUNTIME_DIR=%r: %r" % (arguments, env.get("XDG_RUNTIME_DIR"), run.stderr))
    check(os.listdir(temporary) == [], "left in the temporary folder: %s" % os.listdir(temporary))


BAR = re.compile(rb"\r\x1b\[K\[[#.]{30}\] \d+/\d+ ")


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True).stdout.decode()
    found = re.search(r"^Pages:\s+(\d+)$", info, re.M)
    return int(found.group(1)) if found else 0


def test_progress(cli, work):
    symbol_fonts = cli.run(["fonts"]).stdout.decode().splitlines()
    check(len(symbol_fonts) >= 2, "too few symbol fonts to work through: %s" % symbol_fonts)
    two = ["--font", "Wingdings", "--font", "Webdings"]
    for arguments, fonts in ((two, ["Wingdings", "Webdings"]), (["--all-symbol-fonts"], symbol_fonts)):
        for terminal in (True, False):
            folder = os.path.join(work, "sheet-%d-%d" % (len(arguments), terminal))
            command = ["sheet"] + arguments + ["--format", "svg", "--pixels", "25", "-o", folder]
            if terminal:
                status, output = cli.on_terminal(command)
                check(status == 0 and BAR.search(output) and re.search(rb"\d+ files written to ", output),
                      "sheet %s on a terminal draws no bar: %r" % (arguments, output[-300:]))
                check(b"] %d/%d " % (len(fonts), len(fonts)) in output,
                      "the bar does not reach the end: %r" % output[-300:])
            else:
                run = cli.run(command)
                check(run.returncode == 0 and not run.stderr, "sheet %s piped: %r" % (arguments, run.stderr))
            written = os.listdir(folder) if os.path.isdir(folder) else []
            for font in fonts:
                check(any(re.fullmatch(re.escape(font) + r"-\d{3}\.svg", name) for name in written),
                      "sheet %s wrote no file of %s" % (arguments, font))
        pdf = os.path.join(work, "chart-%d.pdf" % len(arguments))
        status, output = cli.on_terminal(["chart"] + arguments + ["-o", pdf])
        check(status == 0 and BAR.search(output) and output.endswith(b"\r\n"),
              "chart %s on a terminal draws no bar: %r" % (arguments, output[-300:]))
        check(pdf_pages(pdf) == len(fonts), "chart %s has %d pages" % (arguments, pdf_pages(pdf)))
        piped = cli.run(["chart"] + arguments)
        check(piped.returncode == 0 and not piped.stderr and piped.stdout.startswith(b"%PDF-"),
              "chart %s piped: %r" % (arguments, piped.stderr))
    # One font keeps its progress line, and no bar.
    status, output = cli.on_terminal(["chart", "--font", "Wingdings", "-o", os.path.join(work, "one.pdf")])
    check(status == 0 and output == b"", "chart of one font on a terminal: %r" % output)
    for command in (["chart", "-o", os.path.join(work, "both.pdf")],
                    ["sheet", "--format", "svg", "-o", os.path.join(work, "both")]):
        run = cli.run(command + ["--font", "Wingdings", "--all-symbol-fonts"])
        check(run.returncode == 2 and run.stderr.startswith(
            b"glyphwell-cli %s: give either --font or --all-symbol-fonts, not both\n" % command[0].encode()),
            "%s with both: %r" % (command[0], run.stderr))


def bash_completions(cli, words):
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
              'COMPREPLY=(); _glyphwell_cli; printf "%s\\n" "${COMPREPLY[@]}"')
    result = subprocess.run(["bash", "-c", script, "bash", cli.documents["bash"]] + words,
                            capture_output=True, timeout=60)
    check(result.returncode == 0 and not result.stderr, "bash completion: %r" % result.stderr)
    return [line for line in result.stdout.decode().splitlines() if line]


def test_bash(cli, names):
    registered = subprocess.run(["bash", "-c", 'source "$1"; complete -p glyphwell-cli', "bash",
                                 cli.documents["bash"]], capture_output=True)
    check(registered.stdout.strip() == b"complete -F _glyphwell_cli glyphwell-cli",
          "complete -p: %r" % registered.stdout)
    check(bash_completions(cli, ["glyphwell-cli", "s"]) == ["settings", "sheet", "svg"],
          "glyphwell-cli s completes to %s" % bash_completions(cli, ["glyphwell-cli", "s"]))
    every = bash_completions(cli, ["glyphwell-cli", ""])
    check(all(name in every for name in names) and "--help" in every, "subcommands: %s" % every)
    check(bash_completions(cli, [cli.program, "sheet", "--format", ""]) == ["svg", "png", "emf", "wmf", "bmp"],
          "--format values: %s" % bash_completions(cli, [cli.program, "sheet", "--format", ""]))
    check(bash_completions(cli, [cli.program, "png", "--font", "Wingd"]) == ["Wingdings"],
          "--font Wingd: %s" % bash_completions(cli, [cli.program, "png", "--font", "Wingd"]))
    check(bash_completions(cli, [cli.program, "png", "--font", "=", "Liberation\\ Sa"]) ==
          ["Liberation\\ Sans"], "--font=Liberation Sa: %s" %
          bash_completions(cli, [cli.program, "png", "--font", "=", "Liberation\\ Sa"]))
    check("--pixels" in bash_completions(cli, [cli.program, "png", "--p"]), "png --p")
    check(bash_completions(cli, [cli.program, "help", "ke"]) == ["keystroke"], "help ke")


def test_fish(cli):
    if not shutil.which("fish"):
        print("note: fish is not installed")
        return

    def complete(line):
        result = subprocess.run(["fish", "--no-config", "-c", 'source $argv[1]; complete -C $argv[2]',
                                 cli.documents["fish"], line], capture_output=True, timeout=60)
        return [entry.split("\t")[0] for entry in result.stdout.decode().splitlines()]

    check(complete("glyphwell-cli s") == ["settings", "sheet", "svg"], "fish: %s" % complete("glyphwell-cli s"))
    check(sorted(complete("glyphwell-cli sheet --format ")) == ["bmp", "emf", "png", "svg", "wmf"],
          "fish --format: %s" % complete("glyphwell-cli sheet --format "))
    check("Wingdings" in complete(cli.program + " rtf --font Wing"),
          "fish --font: %s" % complete(cli.program + " rtf --font Wing"))


def zsh_offers(cli, line, expected):
    """What zsh's completion system lists for the line, asked through a pseudo-terminal as a
    user at a prompt would; read until every expected word has come, or ten seconds."""
    folder = os.path.dirname(cli.documents["zsh"])
    script = r"""
zmodload zsh/zpty
zpty -b z zsh -f -i
zpty -w z 'PS1="> "; fpath=(%s $fpath); autoload -U compinit; compinit -u -D'
zpty -w -n z %s$'\t'
out=""
for i in {1..50}; do
    while zpty -r -t z chunk; do out+=$chunk; done
    missing=0
    for word in "$@"; do [[ $out == *$word* ]] || missing=1; done
    (( missing )) || break
    sleep 0.2
done
print -r -- "$out"
zpty -d z
""" % (folder, "'" + line + "'")
    result = subprocess.run(["zsh", "-f", "-c", script, "zsh"] + list(expected), capture_output=True,
                            timeout=60)
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\r", "", result.stdout.decode(errors="replace"))
    # The listing comes between the line as typed and the line drawn again.
    return text.split(line, 1)[-1].replace(line.strip(), "\n")


def test_zsh(cli):
    if not shutil.which("zsh"):
        print("note: zsh is not installed")
        return
    for line, expected in (("glyphwell-cli s", ("settings", "sheet", "svg")),
                           ("glyphwell-cli sheet --format ", ("svg", "png", "emf", "wmf", "bmp"))):
        offered = zsh_offers(cli, line, expected)
        for word in expected:
            check(re.search(r"\b%s\b" % word, offered), "zsh offers no %s for %r:\n%s" % (word, line, offered))
        check("frobnicate" not in offered, "zsh offers what is not there")


def installed(build, work):
    stage = os.path.join(work, "stage")
    shutil.rmtree(stage, ignore_errors=True)
    subprocess.run(["cmake", "--install", build, "--prefix", stage], check=True,
                   stdout=subprocess.DEVNULL, timeout=300)
    share = os.path.join(stage, "share")
    documents = {
        "man": os.path.join(share, "man", "man1", "glyphwell-cli.1.gz"),
        "bash": os.path.join(share, "bash-completion", "completions", "glyphwell-cli"),
        "zsh": os.path.join(share, "zsh", "vendor-completions", "_glyphwell-cli"),
        "fish": os.path.join(share, "fish", "vendor_completions.d", "glyphwell-cli.fish"),
    }
    for kind, path in documents.items():
        check(os.path.isfile(path), "nothing installed at " + path)
    return Cli(os.path.join(stage, "bin", "glyphwell-cli"), documents)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli")
    parser.add_argument("--documents", help="the build's folder of the companion's documents")
    parser.add_argument("--install", help="a build folder to install from")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    work = tempfile.mkdtemp(dir=args.work)
    if args.install:
        cli = installed(args.install, work)
    else:
        documents = {"man": os.path.join(args.documents, "man", "glyphwell-cli.1"),
                     "bash": os.path.join(args.documents, "bash", "glyphwell-cli"),
                     "zsh": os.path.join(args.documents, "zsh", "_glyphwell-cli"),
                     "fish": os.path.join(args.documents, "fish", "glyphwell-cli.fish")}
        cli = Cli(args.cli, documents)
    if not FAILURES:
        names = test_help(cli)
        test_usage_errors(cli)
        test_manual_page(cli, names)
        test_option_forms(cli)
        test_messages(cli, work)
        test_progress(cli, work)
        test_bash(cli, names)
        test_fish(cli)
        test_zsh(cli)
    shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print("%d failures" % len(FAILURES))
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()

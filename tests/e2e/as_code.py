"""Copy > As Code, read by the programs the text is meant for: C and C++ compilers, Python,
Node (JavaScript and JSON) and Java turn each escape back into the equivalent; pdfLaTeX with
pifont and XeLaTeX with fontspec typeset the LaTeX forms in the font they name. In the window,
the menu item puts the text on the real clipboard."""

import importlib.util
import os
import shutil
import subprocess
import time

import e2e

# font, code, the equivalent
SYMBOLS = [
    ("Wingdings", 74, 0x263A),
    ("Wingdings", 0xFC, 0x2713),
    ("Webdings", 33, 0x1F577),  # beyond the Basic Multilingual Plane
    ("Symbol", 229, 0x2211),
    ("Liberation Sans", ord('"'), 0x22),  # a quote and a backslash end strings where unescaped
    ("Liberation Sans", ord("\\"), 0x5C),
    ("Liberation Sans", ord("A"), 0x41),
]


def forms(s, font, code):
    out = s.cli("code", "--font", font, "--code", code).decode()
    return dict(line.split("\t", 1) for line in out.splitlines())


def utf8_hex(code_point):
    return chr(code_point).encode("utf-8").hex()


def check_programs(s):
    """Every escape, compiled or run, prints the equivalent's UTF-8 bytes in hexadecimal."""
    c_lines, java_lines, js_lines, python_lines, expected = [], [], [], [], []
    for font, code, equivalent in SYMBOLS:
        f = forms(s, font, code)
        e2e.check(f["unicode"] == "U+%04X" % equivalent, "%s %d is %s" % (font, code, f))
        expected.append(utf8_hex(equivalent))
        c_lines.append('    hex("%s");' % f["c"])
        python_lines.append('print("%s".encode("utf-8").hex())' % f["c"])
        java_lines.append('        hex("%s");' % f["json"])
        js_lines.append('hex("%s"); hex(JSON.parse(\'"%s"\'));' % (f["json"], f["json"].replace(
            "\\", "\\\\")))
    want = "\n".join(expected) + "\n"

    c_source = ("#include <stdio.h>\n#include <string.h>\n"
                "static void hex(const char* s) { for (; *s; ++s) printf(\"%02x\", "
                "(unsigned char)*s); printf(\"\\n\"); }\n"
                "int main(void) {\n" + "\n".join(c_lines) + "\n    return 0;\n}\n")
    for compiler, suffix, flags in (("gcc", "c", ["-std=c11"]), ("g++", "cpp", ["-std=c++17"])):
        if not shutil.which(compiler):
            raise e2e.Skip(compiler + " is not installed")
        source, program = s.path("escapes." + suffix), s.path("escapes-" + suffix)
        with open(source, "w") as f:
            f.write(c_source)
        s.run([compiler] + flags + ["-Wall", "-Werror", "-o", program, source], timeout=120)
        got = s.run([program]).stdout.decode()
        e2e.check(got == want, "%s prints %r, not %r" % (compiler, got, want))

    source = s.path("escapes.py")
    with open(source, "w") as f:
        f.write("\n".join(python_lines) + "\n")
    got = s.run(["python3", source]).stdout.decode()
    e2e.check(got == want, "Python prints %r, not %r" % (got, want))

    if not shutil.which("node"):
        raise e2e.Skip("node is not installed")
    source = s.path("escapes.js")
    with open(source, "w") as f:
        f.write("function hex(s) { console.log(Buffer.from(s, 'utf8').toString('hex')); }\n" +
                "\n".join(js_lines) + "\n")
    got = s.run(["node", source]).stdout.decode()
    twice = "".join(line + "\n" + line + "\n" for line in expected)
    e2e.check(got == twice, "Node prints %r, not %r" % (got, twice))

    if not shutil.which("javac"):
        print("note: no javac here; the Java form is checked where a JDK is installed")
        return
    folder = s.path("java")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Escapes.java"), "w") as f:
        f.write("public class Escapes {\n    static void hex(String s) throws Exception {\n"
                "        StringBuilder out = new StringBuilder();\n"
                "        for (byte b : s.getBytes(\"UTF-8\")) out.append(String.format(\"%02x\", b));\n"
                "        System.out.println(out);\n    }\n"
                "    public static void main(String[] args) throws Exception {\n" +
                "\n".join(java_lines) + "\n    }\n}\n")
    s.run(["javac", "-encoding", "UTF-8", "-d", folder, os.path.join(folder, "Escapes.java")],
          timeout=120)
    got = s.run(["java", "-cp", folder, "Escapes"], timeout=60).stdout.decode()
    e2e.check(got == want, "Java prints %r, not %r" % (got, want))


def check_html(s):
    f = forms(s, "Wingdings", 36)  # a pair of glasses, an emoji unless asked for text
    e2e.check(f["html"] == "&#x1F453;&#xFE0E;", "Wingdings 36 in HTML is %s" % f["html"])


def latex(s, engine, name, body, preamble, env=None):
    if not shutil.which(engine):
        raise e2e.Skip(engine + " is not installed")
    folder = s.path(name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".tex"), "w") as f:
        f.write("\\documentclass{article}\n%s\n\\pagestyle{empty}\n\\begin{document}\n%s\n"
                "\\end{document}\n" % (preamble, body))
    run = subprocess.run(
        [engine, "-interaction=nonstopmode", "-halt-on-error", name + ".tex"], cwd=folder,
        env=dict(s.env, TEXMFVAR=s.path("texmf-var"), **(env or {})), capture_output=True,
        timeout=240)
    log = open(os.path.join(folder, name + ".log"), errors="replace").read()
    e2e.check(run.returncode == 0, "%s failed: %s" % (engine, log[-1500:]))
    e2e.check("Missing character" not in log, "%s misses the character: %s" % (engine, log[-1500:]))
    pdf = os.path.join(folder, name + ".pdf")
    fonts = s.run(["pdffonts", pdf]).stdout.decode()
    text = s.run(["pdftotext", pdf, "-"]).stdout.decode().strip()
    return fonts, text


def check_latex(s):
    f = forms(s, "Symbol", 229)
    fonts, text = latex(s, "pdflatex", "pifont", f["pifont"], "\\usepackage{pifont}")
    e2e.check("StandardSym" in fonts or "Symbol" in fonts,
              "pdfLaTeX set pifont's sign in %s" % fonts)
    e2e.check(text == "\u2211", "pdfLaTeX's sign reads %r" % text)

    f = forms(s, "Liberation Sans", 128)
    fonts, text = latex(s, "xelatex", "fontspec", f["fontspec"], "\\usepackage{fontspec}")
    e2e.check("LiberationSans" in fonts, "XeLaTeX set the euro in %s" % fonts)
    e2e.check(text == "\u20ac", "XeLaTeX's euro reads %r" % text)

    # A symbol font's own character, which LuaLaTeX reaches (XeTeX reads no symbol map). Its
    # font loader finds fonts in the system's folders; the test fonts' folder is added.
    f = forms(s, "Wingdings", 0xFC)
    e2e.check(f["fontspec"] == '{\\fontspec{Wingdings}\\symbol{"F0FC}}',
              "Wingdings 252 for fontspec is %s" % f["fontspec"])
    found = s.run(["fc-match", "-f", "%{file}\n%{postscriptname}", "Wingdings"]).stdout.decode()
    path, postscript = found.split("\n")
    fonts, _ = latex(s, "lualatex", "luatex", f["fontspec"], "\\usepackage{fontspec}",
                     {"OSFONTDIR": os.path.dirname(path)})
    e2e.check(postscript in fonts, "LuaLaTeX set the check mark in %s, not %s" % (fonts,
                                                                                   postscript))


def font_named(s, family):
    """A fontconfig file that adds a copy of a Wine font renamed to family, and the file."""
    spec = importlib.util.spec_from_file_location(
        "startup", os.path.join(s.args.source, "bench", "startup.py"))
    startup = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(startup)
    folder = s.path("renamed-font")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(startup.WINE_FONTS, "tahoma.ttf"), "rb") as f:
        source = f.read()
    with open(os.path.join(folder, "renamed.ttf"), "wb") as f:
        f.write(startup.renamed_font(source, family))
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n  <include>%s</include>\n  <dir>%s</dir>\n"
                "  <cachedir>%s</cachedir>\n</fontconfig>\n"
                % (s.env["FONTCONFIG_FILE"], folder, os.path.join(folder, "cache")))
    s.run(["fc-cache", "-f"], env=dict(s.env, FONTCONFIG_FILE=conf), timeout=60)
    return conf


def check_latex_specials(s):
    """A family whose name holds TeX's special characters still reaches XeLaTeX whole."""
    family = "Odd & Font_#$~^"
    conf = font_named(s, family)
    saved = s.env["FONTCONFIG_FILE"]
    s.env["FONTCONFIG_FILE"] = conf
    try:
        command = s.cli("code", "--font", family, "--code", ord("A"), "--form",
                        "fontspec").decode().strip()
        fonts, text = latex(s, "xelatex", "specials", command, "\\usepackage{fontspec}")
    finally:
        s.env["FONTCONFIG_FILE"] = saved
    e2e.check("Odd&Font_#$~^" in fonts, "XeLaTeX set %s in %s" % (command, fonts))
    e2e.check(text == "A", "XeLaTeX's A reads %r" % text)


def check_window(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.click("SymbolList", dx=5, dy=5)
    app.key("End", "Up", "Up", "Up")  # 252, the check mark
    # File, then Copy with the arrow key, its first entry selected; As Code is its third entry,
    # and HTML the second of that submenu.
    s.xdotool("mousemove", "--window", app.window, e2e.FILE_MENU_LEFT, app.client_top() // 2,
              "click", 1)
    time.sleep(0.3)
    app.key("Right", "Down", "Down", "Right")
    time.sleep(0.3)
    app.key("Down", "Return")
    e2e.wait_for("the HTML on the clipboard", lambda: (
        lambda t: t if "text/plain" in t else None)(s.clipboard_targets()))
    text = s.clipboard("text/plain").decode()
    e2e.check(text == "&#x2713;", "the clipboard holds %r" % text)
    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


def test(s):
    s.env["QT_QPA_PLATFORM"] = "offscreen"  # the companion needs no display
    check_html(s)
    check_programs(s)
    check_latex(s)
    check_latex_specials(s)
    s.env["QT_QPA_PLATFORM"] = "xcb"
    check_window(s)


if __name__ == "__main__":
    e2e.main(test)

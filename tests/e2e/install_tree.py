"""Installation: `cmake --install` into a staging folder, and the Makefile's `make install`.

The tree must hold both programs, the printing and document conversion modules in the program's
own library folder (the window links neither's libraries; the staged program opens the print
dialog through the module), the desktop entry (valid for desktop-file-validate), the icon at
every hicolor size, the AppStream metainfo (valid for appstreamcli), both manual pages and the companion's completions
for bash, zsh and fish, all named
by the application id where the desktop looks them up, so that a desktop menu and a software centre
offer Glyphwell with its icon. The installed companion must run from the staged tree.
"""

import gzip
import os
import shutil
import signal
import xml.etree.ElementTree as ElementTree

import e2e

ICON_SIZES = (16, 32, 48, 64, 128, 256)
APP_ID = "com.tarnwick.Glyphwell"


def check_metainfo(s, prefix):
    path = os.path.join(prefix, "share", "metainfo", APP_ID + ".metainfo.xml")
    e2e.check(os.path.isfile(path), "no AppStream metainfo at " + path)
    root = ElementTree.parse(path).getroot()
    e2e.check(root.get("type") == "desktop-application", "metainfo is not a desktop application's")
    e2e.check(root.findtext("id") == APP_ID, "metainfo id %r" % root.findtext("id"))
    launchable = root.find("launchable")
    e2e.check(launchable is not None and launchable.text == APP_ID + ".desktop",
              "metainfo launches %r" % (launchable is not None and launchable.text))
    versions = [r.get("version") for r in root.iter("release")]
    e2e.check(versions[:1] == ["2.23"], "metainfo releases %r" % versions)
    for element in ("name", "summary", "description", "project_license", "metadata_license",
                    "content_rating", "screenshots/screenshot/image"):
        e2e.check(root.find(element) is not None, "metainfo has no " + element)
    validator = shutil.which("appstreamcli")
    if not validator:
        raise e2e.Skip("appstreamcli (appstream) is not installed")
    result = s.run([validator, "validate", "--no-net", "--explain", path], check_rc=False)
    e2e.check(result.returncode == 0, "appstreamcli validate: " + result.stdout.decode())


def check_manual_pages(s, prefix):
    for program in ("glyphwell", "glyphwell-cli"):
        page = os.path.join(prefix, "share", "man", "man1", program + ".1.gz")
        e2e.check(os.path.isfile(page), "no manual page at " + page)
        with gzip.open(page) as f:
            source = f.read().decode()
        e2e.check(source.startswith(".TH " + program.upper() + " 1"),
                  page + " does not start with its title line")
        # man renders it without a warning from the formatter.
        result = s.run(["man", "--warnings", "-l", page], check_rc=False,
                       env=dict(s.env, MANWIDTH="80", MAN_KEEP_STDERR="1"))
        e2e.check(result.returncode == 0 and not result.stderr.strip(),
                  "man %s: %s" % (page, result.stderr.decode()))
        e2e.check(program.encode() in result.stdout, "man renders no %s" % program)


COMPLETIONS = (
    ("bash-completion/completions/glyphwell-cli", "complete -F _glyphwell_cli glyphwell-cli"),
    ("zsh/vendor-completions/_glyphwell-cli", "#compdef glyphwell-cli"),
    ("fish/vendor_completions.d/glyphwell-cli.fish", "complete -c glyphwell-cli"),
)


def check_completions(s, prefix):
    """The companion's completions, where bash-completion, zsh and fish look for them, know
    every subcommand its help lists."""
    listed = s.run([os.path.join(prefix, "bin", "glyphwell-cli"), "--help"]).stdout.decode()
    section = listed.split("\nSubcommands:\n", 1)[1].split("\n\n", 1)[0]
    subcommands = [line.split()[0] for line in section.splitlines()]
    for path, marker in COMPLETIONS:
        script = os.path.join(prefix, "share", path)
        e2e.check(os.path.isfile(script), "no completion at " + script)
        with open(script, encoding="utf-8") as f:
            text = f.read()
        e2e.check(marker in text, script + " is not a completion of glyphwell-cli")
        for name in subcommands:
            e2e.check(name in text, "%s does not complete %s" % (script, name))


PRINTING_LIBRARIES = ("libQt6PrintSupport", "libcups")


def linked_libraries(s, path):
    return s.run(["ldd", path]).stdout.decode()


CONVERSION_LIBRARIES = ("libzip", "libgumbo")

# Each module: its file, the libraries only it loads, the entry the program looks for, and the
# programs that must not link those libraries (the companion converts with the converter linked).
MODULES = (
    ("glyphwell-printing.so", PRINTING_LIBRARIES, "glyphwell_printer_session_v1",
     ("glyphwell", "glyphwell-cli")),
    ("glyphwell-convert.so", CONVERSION_LIBRARIES, "glyphwell_convert_document_v1",
     ("glyphwell",)),
)


def check_modules(s, prefix):
    """The programs load no printing library at their start, and the window no converter
    library; the modules that do are installed with all they need, and hold the entries the
    program looks for."""
    for name, libraries, entry, programs in MODULES:
        for program in programs:
            linked = linked_libraries(s, os.path.join(prefix, "bin", program))
            for library in libraries:
                e2e.check(library not in linked, "%s links %s:\n%s" % (program, library, linked))
        module = os.path.join(e2e.installed_module_folder(s.args.build, prefix), name)
        e2e.check(os.path.isfile(module), "no module at " + module)
        linked = linked_libraries(s, module)
        e2e.check("not found" not in linked, "%s lacks libraries:\n%s" % (name, linked))
        for library in libraries:
            e2e.check(library in linked, "%s links no %s:\n%s" % (name, library, linked))
        symbols = s.run(["nm", "-D", "--defined-only", module]).stdout.decode().split()
        e2e.check(entry in symbols, "%s has no entry: %s" % (name, symbols))


def staged_program_prints(s, prefix):
    """The staged program finds its module where it is installed: Print Symbol Set reaches
    the toolkit's print dialog (cancelled)."""
    from print_chart import close_and_exit, open_print_symbol_set
    if not shutil.which("Xvfb") or not shutil.which("openbox"):
        print("note: Xvfb or openbox not installed; the staged program does not print")
        return
    configured = os.path.join(e2e.installed_module_folder(s.args.build), "glyphwell-printing.so")
    if os.path.exists(configured):
        print("note: %s is installed, and the staged program may print through it" % configured)
    s.start_x()
    env = dict(s.env, XDG_CONFIG_HOME=s.path("print-config"))
    app = e2e.App(s, s.spawn("staged", [os.path.join(prefix, "bin", "glyphwell")], env=env))
    app.wait_window()
    app.activate()
    dialog = open_print_symbol_set(s, app)
    # "Print" (Button2): left 34, top 220, 86 x 28 in the dialog.
    s.xdotool("mousemove", "--window", dialog, 34 + 43, 220 + 14, "click", 1)
    printing = e2e.dialog_window(s, "Print")
    e2e.check(not e2e.visible_windows(s, "Glyphwell")[1:], "an error box came up")
    app.key("Escape")
    e2e.wait_for("the print dialog to close", lambda: printing not in e2e.visible_windows(s, "Print"))
    close_and_exit(s, app, dialog)


def check_search_files(prefix, configured_prefix):
    """The desktop's search: GNOME Shell's provider, KRunner's runner and the D-Bus service that
    starts the installed program for both."""
    def keys(path):
        e2e.check(os.path.isfile(path), "not installed: " + path)
        with open(path, encoding="utf-8") as f:
            return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
    name = "com.tarnwick.Glyphwell.SearchProvider"
    gnome = keys(os.path.join(prefix, "share", "gnome-shell", "search-providers",
                              APP_ID + ".search-provider.ini"))
    e2e.check(gnome.get("BusName") == name and gnome.get("DesktopId") == APP_ID + ".desktop"
              and gnome.get("Version") == "2", "the search provider file says %r" % gnome)
    runner = keys(os.path.join(prefix, "share", "krunner", "dbusplugins", APP_ID + ".desktop"))
    e2e.check(runner.get("X-Plasma-DBusRunner-Service") == name and
              runner.get("X-Plasma-API") == "DBus", "the runner file says %r" % runner)
    service = keys(os.path.join(prefix, "share", "dbus-1", "services", name + ".service"))
    e2e.check(service.get("Name") == name and service.get("Exec") == os.path.join(
        configured_prefix, "bin", "glyphwell") + " --search-provider",
        "the D-Bus service file says %r" % service)


def check_tree(s, prefix):
    for program in ("glyphwell", "glyphwell-cli"):
        path = os.path.join(prefix, "bin", program)
        e2e.check(os.path.isfile(path) and os.access(path, os.X_OK), path + " is not installed")
    check_modules(s, prefix)

    entry = os.path.join(prefix, "share", "applications", APP_ID + ".desktop")
    e2e.check(os.path.isfile(entry), "no desktop entry at " + entry)
    with open(entry, encoding="utf-8") as f:
        lines = f.read().splitlines()
    e2e.check(lines[0] == "[Desktop Entry]", "the desktop entry does not start with its group")
    keys = dict(line.split("=", 1) for line in lines[1:] if "=" in line)
    expected = {"Type": "Application", "Name": "Glyphwell", "Exec": "glyphwell",
                "Icon": APP_ID, "Categories": "Utility;", "Terminal": "false"}
    for key, value in expected.items():
        e2e.check(keys.get(key) == value, "desktop entry %s=%r, want %r" % (key, keys.get(key), value))
    keywords = keys.get("Keywords", "").lower().split(";")
    for word in ("symbol", "wingdings", "character", "glyph"):
        e2e.check(word in keywords, "desktop entry keywords %r lack %s" % (keywords, word))
    validator = shutil.which("desktop-file-validate")
    if validator:
        result = s.run([validator, entry], check_rc=False)
        errors = [line for line in result.stdout.decode().splitlines() if ": error:" in line]
        e2e.check(result.returncode == 0 and not errors,
                  "desktop-file-validate: " + result.stdout.decode())
    else:
        print("note: desktop-file-validate not installed; entry checked by its keys only")

    hicolor = os.path.join(prefix, "share", "icons", "hicolor")
    for size in ICON_SIZES:
        png = os.path.join(hicolor, "%dx%d" % (size, size), "apps", APP_ID + ".png")
        e2e.check(os.path.isfile(png), "no %d pixel icon at %s" % (size, png))
        width, height, depth, colour_type = e2e.png_size(png)
        e2e.check((width, height) == (size, size), "%s is %dx%d" % (png, width, height))
        e2e.check(colour_type == 6 and depth == 8, png + " has no 8-bit alpha channel")
    svg = os.path.join(hicolor, "scalable", "apps", APP_ID + ".svg")
    e2e.check(os.path.isfile(svg), "no scalable icon at " + svg)
    root = ElementTree.parse(svg).getroot()
    e2e.check(root.tag == "{http://www.w3.org/2000/svg}svg", svg + " is not an SVG document")

    help_file = os.path.join(prefix, "share", "glyphwell", "glyphwell-help.html")
    e2e.check(os.path.isfile(help_file), "no help at " + help_file)
    check_metainfo(s, prefix)
    check_manual_pages(s, prefix)
    check_completions(s, prefix)

    version = s.run([os.path.join(prefix, "bin", "glyphwell-cli"), "--version"]).stdout
    e2e.check(version == b"Glyphwell 2.23\n", "installed glyphwell-cli says %r" % version)


def settings_of_installed_program(s, prefix):
    """An installed program keeps its settings in the user's config folder even where it could
    write beside itself (a prefix of the user's own); a settings file beside it is read while
    the user's file does not exist yet, and the first save starts the user's file from it."""
    beside = os.path.join(prefix, "bin", "glyphwell.ini")
    seed = b"[Remember]\nGlobalLastFontName=Webdings\nGlobalLastFontSize=20\n"
    with open(beside, "wb") as f:
        f.write(seed)
    users = os.path.join(s.env["XDG_CONFIG_HOME"], "glyphwell", "glyphwell.ini")
    env = dict(s.env, QT_QPA_PLATFORM="offscreen")
    proc = s.spawn("installed", [os.path.join(prefix, "bin", "glyphwell")], env=env)
    e2e.wait_for(users, lambda: os.path.exists(users) and b"GlobalAllFonts" in open(users, "rb").read())
    os.kill(proc.pid, signal.SIGTERM)
    e2e.check(proc.wait(20) == 0, "the installed program exited %d" % proc.returncode)
    saved = e2e.read_ini(users).get("remember", {})
    e2e.check(saved.get("globallastfontname") == "Webdings" and
              saved.get("globallastfontsize") == "20",
              "the user's settings did not start from the program's: %r" % saved)
    with open(beside, "rb") as f:
        e2e.check(f.read() == seed, "the file beside the installed program was written")
    os.remove(beside)


def test(s):
    build = s.args.build
    # cmake --install, staged under DESTDIR as a distribution package is built.
    stage = s.path("stage")
    env = dict(s.env, DESTDIR=stage)
    s.run(["cmake", "--install", build, "--prefix", "/usr"], env=env, timeout=120)
    check_tree(s, os.path.join(stage, "usr"))
    check_search_files(os.path.join(stage, "usr"), "/usr")
    # Nothing lands outside the prefix.
    e2e.check(os.listdir(stage) == ["usr"], "installed outside the prefix: %s" % os.listdir(stage))
    staged_program_prints(s, os.path.join(stage, "usr"))

    # The Makefile's target, with a prefix of the user's choosing, over the same build.
    prefix = s.path("prefix")
    s.run(["make", "-s", "-C", s.args.source, "install", "PREFIX=" + prefix, "BUILD=" + build,
           "JOBS=2"], timeout=240)
    check_tree(s, prefix)
    check_search_files(prefix, prefix)
    settings_of_installed_program(s, prefix)


if __name__ == "__main__":
    e2e.main(test)

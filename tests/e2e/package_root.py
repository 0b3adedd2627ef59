"""The `make deb` package as a new user meets it: installed with its Recommends into a clean
Debian root (debootstrap --variant=minbase bookworm), where the companion and the window run as
an ordinary user, under an Xvfb of the root's own, on the root's own fontconfig. The font list
must hold the Windows symbol fonts of fonts-wine, which fontconfig does not read (the program
takes them from Wine's folder), and URW's symbol fonts of fonts-urw-base35.

It needs root (debootstrap, chroot), debootstrap and the Debian archive that apt's sources name;
nothing is kept between runs. Label: debootstrap (a few minutes, most of them downloads)."""

import os
import shutil

import e2e

SYMBOL_FONTS = ["D050000L", "Marlett", "Standard Symbols PS", "Symbol", "Webdings", "Wingdings"]
USER = "glyphwell-user"
# What the test itself needs in the root besides the package: a display and a window lister.
TEST_TOOLS = ["xvfb", "x11-utils"]

WINDOW_SCRIPT = r"""#!/bin/sh
# Starts the window under an Xvfb of its own, waits for it, then ends it as a session would.
Xvfb :7 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xvfb=$!
i=0
while [ ! -e /tmp/.X11-unix/X7 ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=:7 glyphwell >"$HOME/glyphwell.log" 2>&1 &
app=$!
i=0
while [ $i -lt 150 ]; do
    if xwininfo -display :7 -root -tree 2>/dev/null | grep -q '"Glyphwell"'; then
        echo "window shown"
        break
    fi
    sleep 0.2
    i=$((i + 1))
done
sleep 1
xwininfo -display :7 -root -tree >"$HOME/windows.txt" 2>&1
kill -TERM $app
wait $app
echo "exit $?"
kill $xvfb
"""


def mirror():
    """The Debian archive apt's sources name, else the usual one."""
    for path in ("/etc/apt/sources.list.d/debian.sources", "/etc/apt/sources.list"):
        try:
            with open(path) as f:
                for line in f:
                    words = line.split()
                    for word in words:
                        if word.startswith("http") and word.rstrip("/").endswith("/debian"):
                            return word
        except OSError:
            pass
    return "http://deb.debian.org/debian"


def build_package(s):
    out = s.path("packages")
    s.run(["cpack", "-G", "DEB", "-B", out, "--config",
           os.path.join(s.args.build, "CPackConfig.cmake")], timeout=300)
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    e2e.check(len(debs) == 1, "cpack wrote %s" % debs)
    return os.path.join(out, debs[0])


def in_root(s, root, argv, user=None, timeout=600, check_rc=True, isolated=False):
    # An X server's abstract socket is seen across chroots: the window's display lives in a
    # network namespace of its own, so that it meets no other test's display.
    command = (["unshare", "--net"] if isolated else []) + ["chroot"]
    if user:
        command.append("--userspec=%s:%s" % (user, user))
    env = ["env", "-i", "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
           "DEBIAN_FRONTEND=noninteractive"]
    if user:
        env.append("HOME=/home/" + user)
    return s.run(command + [root] + env + argv, timeout=timeout, check_rc=check_rc,
                 env=dict(os.environ))


def test(s):
    if os.geteuid() != 0:
        raise e2e.Skip("debootstrap and chroot need root")
    for tool in ("debootstrap", "chroot", "cpack", "mount", "unshare"):
        if not shutil.which(tool):
            raise e2e.Skip(tool + " is not installed")
    deb = build_package(s)
    root = s.path("root")
    s.run(["debootstrap", "--variant=minbase", "bookworm", root, mirror()], timeout=900,
          env=dict(os.environ))
    shutil.copy("/etc/resolv.conf", os.path.join(root, "etc", "resolv.conf"))
    shutil.copy(deb, os.path.join(root, "tmp", "glyphwell.deb"))
    proc = os.path.join(root, "proc")
    s.run(["mount", "-t", "proc", "proc", proc])
    try:
        in_root(s, root, ["apt-get", "update", "-q"])
        in_root(s, root, ["apt-get", "install", "-y", "-q", "-o", "DPkg::Lock::Timeout=900",
                          "/tmp/glyphwell.deb"] + TEST_TOOLS, timeout=1500)
        in_root(s, root, ["useradd", "--create-home", USER])

        listed = in_root(s, root, ["glyphwell-cli", "fonts"], user=USER)
        fonts = listed.stdout.decode().splitlines()
        missing = [font for font in SYMBOL_FONTS if font not in fonts]
        e2e.check(not missing, "glyphwell-cli fonts lacks %s: %s (%s)" % (
            missing, fonts, listed.stderr.decode().strip()))
        e2e.check(b"No Symbol fonts" not in listed.stderr, listed.stderr.decode())

        # The window, remembering a font of Wine's folder: it keeps it only when its list has it.
        home = os.path.join(root, "home", USER)
        config = os.path.join(home, ".config", "glyphwell")
        os.makedirs(config)
        with open(os.path.join(config, "glyphwell.ini"), "w") as f:
            f.write("[Remember]\nGlobalLastFontName=Webdings\nGlobalLastSelected=16\n")
        with open(os.path.join(root, "tmp", "window.sh"), "w") as f:
            f.write(WINDOW_SCRIPT)
        in_root(s, root, ["chown", "-R", "%s:%s" % (USER, USER), "/home/%s/.config" % USER])
        ran = in_root(s, root, ["sh", "/tmp/window.sh"], user=USER, timeout=120, isolated=True)
        out = ran.stdout.decode()
        e2e.check("window shown" in out, "the window never showed: %s %s" % (
            out, open(os.path.join(home, "glyphwell.log"), errors="replace").read()))
        e2e.check("exit 0" in out, "the window ended so: %s" % out)
        saved = e2e.read_ini(os.path.join(config, "glyphwell.ini")).get("remember", {})
        e2e.check(saved.get("globallastfontname") == "Webdings",
                  "the window's font list lacked Webdings: it saved %s" % saved)
        e2e.check(saved.get("globalallfonts", "0") == "0", "the window showed all fonts: %s"
                  % saved)
    finally:
        s.run(["umount", "-l", proc], check_rc=False)
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    e2e.main(test)

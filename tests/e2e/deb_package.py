"""The Debian package that `make deb` builds: CPack's package of this build, read back with
dpkg-deb, checked by lintian (no errors), unpacked into a scratch root whose /usr must hold the
same tree as an installation."""

import os
import shutil

import e2e
import install_tree

EXPECTED_CONTROL = {
    "Package": "glyphwell",
    "Version": "2.23",
    "Architecture": "amd64",
    "Section": "utils",
}
RECOMMENDED = ("fonts-symbola", "qt6-wayland", "fonts-wine", "fonts-urw-base35")
LINKED = ("libqt6widgets6", "libfontconfig1", "libfreetype6", "libc6")


def control_fields(text):
    fields = {}
    for line in text.splitlines():
        if line and not line[0].isspace() and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def names(relations):
    return [part.split()[0] for part in relations.split(",") if part.strip()]


def test(s):
    for tool in ("cpack", "dpkg-deb", "dpkg-shlibdeps"):
        if not shutil.which(tool):
            raise e2e.Skip(tool + " is not installed")
    out = s.path("packages")
    s.run(["cpack", "-G", "DEB", "-B", out, "--config",
           os.path.join(s.args.build, "CPackConfig.cmake")], timeout=180)
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    e2e.check(debs == ["glyphwell_2.23_amd64.deb"], "cpack wrote %s" % debs)
    deb = os.path.join(out, debs[0])

    fields = control_fields(s.run(["dpkg-deb", "--field", deb]).stdout.decode())
    for key, value in EXPECTED_CONTROL.items():
        e2e.check(fields.get(key) == value, "control %s=%r, want %r" % (key, fields.get(key), value))
    depends = names(fields.get("Depends", ""))
    for library in LINKED:
        e2e.check(library in depends, "Depends %r lacks %s (dpkg-shlibdeps)" % (depends, library))
    recommends = names(fields.get("Recommends", ""))
    for package in RECOMMENDED:
        e2e.check(package in recommends, "Recommends %r lacks %s" % (recommends, package))

    listing = s.run(["dpkg-deb", "--contents", deb]).stdout.decode().splitlines()
    paths = [line.split()[-1] for line in listing]
    outside = [p for p in paths if not p.startswith("./usr/") and p != "./"]
    e2e.check(not outside, "the package puts files outside /usr: %s" % outside)
    owners = {line.split()[1] for line in listing}
    e2e.check(owners == {"root/root"}, "the package's files belong to %s" % owners)

    if shutil.which("lintian"):
        result = s.run(["lintian", "--tag-display-limit", "0", deb], check_rc=False, timeout=120)
        report = result.stdout.decode()
        errors = [line for line in report.splitlines() if line.startswith("E:")]
        e2e.check(not errors, "lintian: %s" % report)
        print("lintian: %s" % (report.strip() or "no tags"))
    else:
        print("note: lintian not installed; package not linted")

    root = s.path("root")
    s.run(["dpkg-deb", "--extract", deb, root])
    install_tree.check_tree(s, os.path.join(root, "usr"))
    for doc in ("copyright", "changelog.gz"):
        path = os.path.join(root, "usr", "share", "doc", "glyphwell", doc)
        e2e.check(os.path.isfile(path), "no " + path)


if __name__ == "__main__":
    e2e.main(test)

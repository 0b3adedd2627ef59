"""Loads each document named on the command line in LibreOffice through UNO, with package
repair turned off (a document that would need it fails to load rather than prompting), and
prints one JSON line per document: {"path", "error"} or {"path", "text"} with the text of the
body, headers, footers and footnotes. Runs under a Python that has LibreOffice's UNO bridge; the
LibreOffice it starts uses the profile folder given first and a pipe of its own."""

import json
import os
import subprocess
import sys
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def document_text(document):
    parts = [document.getText().getString()]
    styles = document.getStyleFamilies().getByName("PageStyles")
    for name in styles.getElementNames():
        style = styles.getByName(name)
        for which in ("HeaderText", "FooterText"):
            try:
                text = style.getPropertyValue(which)
            except Exception:
                text = None
            if text is not None:
                parts.append(text.getString())
    notes = document.getFootnotes()
    for i in range(notes.getCount()):
        parts.append(notes.getByIndex(i).getString())
    return "\n".join(parts)


def main():
    profile, paths = sys.argv[1], sys.argv[2:]
    pipe = "glyphwell-" + uuid.uuid4().hex
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    office = subprocess.Popen(
        ["soffice", "--headless", "--invisible", "--norestore", "--nologo",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
         "--accept=pipe,name=%s;urp;" % pipe],
        env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + 60
        while True:
            try:
                context = resolver.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
                break
            except NoConnectException:
                if time.monotonic() > deadline or office.poll() is not None:
                    raise SystemExit("LibreOffice did not answer on its pipe")
                time.sleep(0.2)
        desktop = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", context)
        for path in paths:
            url = uno.systemPathToFileUrl(os.path.abspath(path))
            try:
                arguments = (prop("Hidden", True), prop("RepairPackage", False), prop("Silent", True))
                document = desktop.loadComponentFromURL(url, "_blank", 0, arguments)
                if document is None:
                    # A profile's first load can come back empty while the office settles.
                    time.sleep(1)
                    document = desktop.loadComponentFromURL(url, "_blank", 0, arguments)
                if document is None:
                    raise RuntimeError("nothing was loaded")
                print(json.dumps({"path": path, "text": document_text(document)}), flush=True)
                document.close(True)
            except Exception as error:  # the verdict is the output
                print(json.dumps({"path": path, "error": str(error)}), flush=True)
        try:
            desktop.terminate()
        except Exception:  # the bridge goes down with the office
            pass
        office.wait(30)
    finally:
        if office.poll() is None:
            office.kill()
            office.wait()


if __name__ == "__main__":
    main()

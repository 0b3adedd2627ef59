"""Prints the size LibreOffice gives each picture file named on the command line, as
"PATH WIDTH HEIGHT" in hundredths of a millimetre: the size a picture takes when it is inserted
into a document. Runs under a Python that has LibreOffice's UNO bridge; the LibreOffice it
starts uses the profile folder given first and a pipe of its own."""

import os
import subprocess
import sys
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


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
        provider = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.graphic.GraphicProvider", context)
        for path in paths:
            url = PropertyValue()
            url.Name, url.Value = "URL", uno.systemPathToFileUrl(os.path.abspath(path))
            size = provider.queryGraphic((url,)).Size100thMM
            print(path, size.Width, size.Height, flush=True)
        try:
            context.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", context).terminate()
        except Exception:  # the bridge goes down with the office
            pass
        office.wait(30)
    finally:
        if office.poll() is None:
            office.kill()
            office.wait()


if __name__ == "__main__":
    main()

"""Pastes an RTF file (the bytes read from the X clipboard) into a new Writer document, handed
to the document's controller as clipboard content of the rich-text flavour, and prints each character LibreOffice then holds, one
JSON object a line: the character, its font, size in points, colour, weight and slant. Runs under
a Python that has LibreOffice's UNO bridge; the LibreOffice it starts uses the profile folder
given first and a pipe of its own."""

import json
import os
import subprocess
import sys
import time
import uuid

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.datatransfer import DataFlavor, UnsupportedFlavorException, XTransferable


class RichText(unohelper.Base, XTransferable):
    """Clipboard content of one flavour, rich text, as a program offers it on the clipboard."""

    def __init__(self, rtf):
        self.rtf = rtf
        self.flavor = DataFlavor()
        self.flavor.MimeType = 'text/richtext'
        self.flavor.HumanPresentableName = "Rich Text Format"
        self.flavor.DataType = uno.getTypeByName("[]byte")

    def getTransferData(self, flavor):
        if flavor.MimeType != self.flavor.MimeType:
            raise UnsupportedFlavorException()
        return uno.ByteSequence(self.rtf)

    def getTransferDataFlavors(self):
        return (self.flavor,)

    def isDataFlavorSupported(self, flavor):
        return flavor.MimeType == self.flavor.MimeType


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def connect(pipe, office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 90
    while True:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            if time.monotonic() > deadline or office.poll() is not None:
                raise SystemExit("LibreOffice did not answer on its pipe")
            time.sleep(0.2)


def elements(enumeration):
    while enumeration.hasMoreElements():
        yield enumeration.nextElement()


def characters(document):
    """Every character of the document's text with its properties, portion by portion."""
    out = []
    for paragraph in elements(document.Text.createEnumeration()):
        for portion in elements(paragraph.createEnumeration()):
            text = portion.getString()
            if not text:
                continue
            cursor = document.Text.createTextCursorByRange(portion.getStart())
            for character in text:
                cursor.goRight(1, True)
                out.append({
                    "char": character,
                    "font": cursor.CharFontName,
                    "size": cursor.CharHeight,
                    "color": cursor.CharColor,
                    "weight": cursor.CharWeight,
                    "italic": int(cursor.CharPosture.value != "NONE"),
                })
                cursor.collapseToEnd()
    return out


def main():
    profile, pasted = sys.argv[1], sys.argv[2]
    pipe = "glyphwell-" + uuid.uuid4().hex
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    office = subprocess.Popen(
        ["soffice", "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
         "--accept=pipe,name=%s;urp;" % pipe],
        env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        context = connect(pipe, office)
        smgr = context.ServiceManager
        desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                                (prop("Hidden", True),))
        with open(pasted, "rb") as f:
            rtf = f.read()
        # The controller pastes what it is handed as it pastes the clipboard's content.
        document.getCurrentController().insertTransferable(RichText(rtf))
        for row in characters(document):
            print(json.dumps(row), flush=True)
        document.close(True)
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

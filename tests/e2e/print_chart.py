"""Print Symbol Set to a real print queue: a CUPS scheduler of the test's own receives exactly
one job, and the PDF it writes holds the chart: one page, the font's name, every code from 32 to
255, the symbol font embedded.

The queue is a PDF printer (the generic PDF PPD of cups-filters) whose device is a file in the
test's folder. The cups-pdf backend is not used: it reads its output folder only from the
system's /etc/cups/cups-pdf.conf, so its PDF would land in the job owner's home."""

import os
import re
import shutil
import time

import e2e

PPD = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"


def start_cups(s):
    if not shutil.which("cupsd") or not shutil.which("lpadmin"):
        raise e2e.Skip("CUPS is not installed")
    if not os.path.exists(PPD):
        raise e2e.Skip("cups-filters' generic PDF PPD is not installed")
    root = s.path("cups")
    for folder in ("spool", "tmp", "cache", "state", "log", "ppd", "out"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    os.chmod(root, 0o755)
    os.chmod(os.path.join(root, "out"), 0o1777)
    socket = os.path.join(root, "cups.sock")
    with open(os.path.join(root, "cupsd.conf"), "w") as f:
        f.write("Listen %s\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
                % socket)
    with open(os.path.join(root, "cups-files.conf"), "w") as f:
        f.write("ServerRoot {r}\nRequestRoot {r}/spool\nTempDir {r}/tmp\nCacheDir {r}/cache\n"
                "StateDir {r}/state\nErrorLog {r}/log/error_log\nAccessLog {r}/log/access_log\n"
                "PageLog {r}/log/page_log\nFileDevice Yes\n".format(r=root))
    s.env["CUPS_SERVER"] = socket
    s.spawn("cupsd", ["cupsd", "-f", "-c", os.path.join(root, "cupsd.conf"), "-s",
                      os.path.join(root, "cups-files.conf")])
    e2e.wait_for("the CUPS scheduler", lambda: s.run(["lpstat", "-r"], check_rc=False)
                 .stdout.startswith(b"scheduler is running"))
    out = os.path.join(root, "out", "chart.pdf")
    s.run(["lpadmin", "-p", "glyphwell-pdf", "-E", "-v", "file://" + out, "-P", PPD])
    s.run(["lpadmin", "-d", "glyphwell-pdf"])
    return out


def open_print_symbol_set(s, app):
    """File > Print Symbol Set; returns the dialog's window."""
    app.click_menu(e2e.FILE_MENU_LEFT, e2e.file_menu_item("Print Symbol Set"))
    dialog = e2e.dialog_window(s, "Print Symbol Set")
    time.sleep(0.5)
    return dialog


def press_print(s, app, dialog):
    """The dialog's "Print", then the print dialog's own Print on the default printer."""
    # "Print" (Button2): left 34, top 220, 86 x 28 in the dialog.
    s.xdotool("mousemove", "--window", dialog, 34 + 43, 220 + 14, "click", 1)
    e2e.dialog_window(s, "Print")
    time.sleep(0.8)
    app.key("Return")


def print_the_one_job(s, app, dialog, out):
    """Prints on the default printer and answers "Symbol Set Printed"; the queue must then hold
    this one job, printed to out."""
    press_print(s, app, dialog)
    e2e.dialog_window(s, "Information", timeout=60)
    time.sleep(0.3)
    app.key("Return")
    e2e.wait_for("the printed PDF", lambda: os.path.exists(out) and os.path.getsize(out) > 0, 60)
    jobs = s.run(["lpstat", "-W", "all", "-o", "glyphwell-pdf"]).stdout.decode()
    e2e.check(len(jobs.strip().splitlines()) == 1, "the queue received: %r" % jobs)


def close_and_exit(s, app, dialog):
    """The dialog's "Close", then the main window's Exit."""
    # "Close" (Button1): left 292, top 220.
    s.xdotool("mousemove", "--window", dialog, 292 + 43, 220 + 14, "click", 1)
    app.activate()
    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


def test(s):
    out = start_cups(s)
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()

    dialog = open_print_symbol_set(s, app)
    press_print(s, app, dialog)
    e2e.dialog_window(s, "Information", timeout=60)
    time.sleep(0.3)
    app.key("Return")

    e2e.wait_for("the printed PDF", lambda: os.path.exists(out) and os.path.getsize(out) > 0 and
                 b"completed" not in s.run(["lpstat", "-o"], check_rc=False).stdout, 60)
    jobs = s.run(["lpstat", "-W", "completed", "-o", "glyphwell-pdf"]).stdout.decode()
    e2e.check(len(jobs.strip().splitlines()) == 1, "the queue received: %r" % jobs)

    info = s.run(["pdfinfo", out]).stdout.decode()
    e2e.check(re.search(r"^Pages:\s+1$", info, re.M), "the chart is not one page: " + info)
    e2e.check(re.search(r"^Page size:\s+612 x 792 pts", info, re.M), "not US Letter: " + info)
    text = s.run(["pdftotext", "-layout", out, "-"]).stdout.decode()
    e2e.check("Wingdings" in text, "the chart has no title: " + text[:300])
    numbers = {int(n) for n in re.findall(r"\b\d{2,3}\b", text)}
    missing = sorted(set(range(32, 256)) - numbers)
    e2e.check(not missing, "codes missing from the chart: %s" % missing)
    fonts = s.run(["pdffonts", out]).stdout.decode()
    e2e.check("Wingdings" in fonts, "the symbol font is not in the PDF: " + fonts)

    close_and_exit(s, app, dialog)


if __name__ == "__main__":
    e2e.main(test)

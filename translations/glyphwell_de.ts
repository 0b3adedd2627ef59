<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>medium grey</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>Farbe: %1</translation>
    </message>
</context>
<context>
    <name>Keystroke</name>
    <message>
        <source>Keystroke: Spacebar</source>
        <translation>Tasten: Leertaste</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>Keystroke: Ctrl+Shift+U, %1</source>
        <translation>Tasten: Strg+Umschalt+U, %1</translation>
    </message>
    <message>
        <source>This is the keystroke for the current character</source>
        <translation>Das sind die Tasten für das aktuelle Zeichen</translation>
    </message>
    <message>
        <source>In GTK programs and with IBus input: hold Ctrl and Shift, press U, type %1 and press Space.
In LibreOffice: type %1, then press Alt+X.</source>
        <translation>In GTK-Programmen und mit IBus-Eingabe: Strg und Umschalt halten, U drücken, %1 tippen und die Leertaste drücken.
In LibreOffice: %1 tippen, dann Alt+X drücken.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open in Glyphwell</source>
        <translation>In Glyphwell öffnen</translation>
    </message>
</context>
<context>
    <name>UnicodeStatus</name>
    <message>
        <source>Code %1 of %2 has no Unicode equivalent</source>
        <translation>Der Code %1 von %2 hat keine Unicode-Entsprechung</translation>
    </message>
    <message>
        <source>%1 is a symbol font whose codes have no known Unicode equivalents</source>
        <translation>%1 ist eine Symbolschrift, deren Codes keine bekannten Unicode-Entsprechungen haben</translation>
    </message>
    <message>
        <source>Code %1 is a control character in %2, with no Unicode equivalent</source>
        <translation>Der Code %1 ist in %2 ein Steuerzeichen, ohne Unicode-Entsprechung</translation>
    </message>
    <message>
        <source>This copy of %1 has no glyph for code %2</source>
        <translation>Diese Kopie von %1 hat kein Zeichen für den Code %2</translation>
    </message>
    <message>
        <source>%1 is not installed; another font shows its codes</source>
        <translation>%1 ist nicht installiert; eine andere Schrift zeigt seine Codes</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Copied the stand-in from %1: this copy of %2 has no glyph for code %3</source>
        <translation>Ersatz aus %1 kopiert: Diese Kopie von %2 hat kein Zeichen für den Code %3</translation>
    </message>
    <message>
        <source>Saved the stand-in from %1: this copy of %2 has no glyph for code %3</source>
        <translation>Ersatz aus %1 gespeichert: Diese Kopie von %2 hat kein Zeichen für den Code %3</translation>
    </message>
</context>
<context>
    <name>glyphwell</name>
    <message>
        <source>Converting %1 to Unicode…</source>
        <translation>%1 wird nach Unicode umgewandelt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert Document to Unicode</source>
        <translation>Dokument nach Unicode umwandeln</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>The document has no symbol-font characters to convert; %1 is a copy of it as it is.</source>
        <translation>Das Dokument hat keine Zeichen in Symbolschriften zum Umwandeln; %1 ist eine unveränderte Kopie davon.</translation>
    </message>
    <message>
        <source>%n character(s) converted to Unicode in %1.</source>
        <translation>%n Zeichen in %1 nach Unicode umgewandelt.</translation>
    </message>
    <message>
        <source>%n character(s) have no Unicode equivalent and stay in their symbol fonts:</source>
        <translation>Zeichen ohne Unicode-Entsprechung, die in ihren Symbolschriften bleiben: %n</translation>
    </message>
    <message>
        <source>%1 code %2 in %3, paragraph %4</source>
        <translation>%1 Code %2 in %3, Absatz %4</translation>
    </message>
    <message>
        <source>and %n more</source>
        <translation>und %n weitere</translation>
    </message>
</context>
<context>
    <name>glyphwell::AboutBox</name>
    <message>
        <source>64-bit version</source>
        <translation>64-Bit-Version</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>32-Bit-Version</translation>
    </message>
    <message>
        <source>About Visual Glyphwell</source>
        <translation>Über Visual Glyphwell</translation>
    </message>
    <message>
        <source>Glyphwell logo</source>
        <translation>Glyphwell-Logo</translation>
    </message>
    <message>
        <source>Visit our online store:</source>
        <translation>Zu unserem Online-Shop:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>glyphwell::CharactersToCopyLine</name>
    <message>
        <source>Characters to copy</source>
        <translation>Zu kopierende Zeichen</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>glyphwell::ColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Andere</translation>
    </message>
</context>
<context>
    <name>glyphwell::ConfigurationDialog</name>
    <message>
        <source>Configuration Information</source>
        <translation>Konfigurationsinformationen</translation>
    </message>
    <message>
        <source>If you are sending a message to Tarnwick Technical Support, the following 
information can be very helpful.

Press the Copy to Clipboard button below to copy this information to the 
clipboard.  You may then use the Paste command  (or CTRL+V) to paste the 
information into your email program.
</source>
        <translation>Wenn Sie dem technischen Support von Tarnwick schreiben, können die 
folgenden Informationen sehr hilfreich sein.

Drücken Sie unten auf „Kopieren“, um diese Informationen in die 
Zwischenablage zu kopieren. Mit dem Befehl Einfügen (oder STRG+V) 
fügen Sie sie dann in Ihr E-Mail-Programm ein.
</translation>
    </message>
    <message>
        <source>Configuration report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Information copied to clipboard</source>
        <translation>Informationen in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Text files (*.TXT *.txt)</source>
        <translation>Textdateien (*.TXT *.txt)</translation>
    </message>
    <message>
        <source>Information was saved as: </source>
        <translation>Die Informationen wurden gespeichert als: </translation>
    </message>
</context>
<context>
    <name>glyphwell::FindSymbolWindow</name>
    <message>
        <source>Find Symbol</source>
        <translation>Symbol suchen</translation>
    </message>
    <message>
        <source>Words of the symbol&apos;s name: hand, tele...</source>
        <translation>Wörter des englischen Symbolnamens: hand, tele...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Symbols found</source>
        <translation>Gefundene Symbole</translation>
    </message>
    <message>
        <source>Recently copied</source>
        <translation>Zuletzt kopiert</translation>
    </message>
    <message>
        <source>No symbol found</source>
        <translation>Kein Symbol gefunden</translation>
    </message>
    <message>
        <source>1 symbol</source>
        <translation>1 Symbol</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 Symbole</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favourite: %1</source>
        <translation>Favorit: %1</translation>
    </message>
    <message>
        <source>Symbols you copy and mark as favourites are listed here</source>
        <translation>Symbole, die Sie kopieren und als Favoriten markieren, stehen hier</translation>
    </message>
    <message>
        <source>Favourites and recently copied</source>
        <translation>Favoriten und zuletzt kopierte</translation>
    </message>
</context>
<context>
    <name>glyphwell::HelpWindow</name>
    <message>
        <source>Glyphwell Help</source>
        <translation>Glyphwell-Hilfe</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Die Hilfedatei „%1“ hat kein Thema für den Hilfekontext %2.</translation>
    </message>
</context>
<context>
    <name>glyphwell::MainWindow</name>
    <message>
        <source>Select a symbol font set</source>
        <translation>Eine Symbolschrift wählen</translation>
    </message>
    <message>
        <source>Keystroke</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>This is the keystroke for the current character</source>
        <translation>Das sind die Tasten für das aktuelle Zeichen</translation>
    </message>
    <message>
        <source>Set the symbol color</source>
        <translation>Die Farbe des Symbols wählen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Toggle Bold on/off</source>
        <translation>Fett ein/aus</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Toggle Italic on/off</source>
        <translation>Kursiv ein/aus</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Make the display font smaller</source>
        <translation>Die Anzeigeschrift verkleinern</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Make the display font larger</source>
        <translation>Die Anzeigeschrift vergrößern</translation>
    </message>
    <message>
        <source>Default size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Set the display font to its default size</source>
        <translation>Die Anzeigeschrift auf ihre Standardgröße setzen</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Im Infobereich</translation>
    </message>
    <message>
        <source>ALL Fonts</source>
        <translation>Alle Schriften</translation>
    </message>
    <message>
        <source>Check to show ALL (not just symbol) fonts</source>
        <translation>Ankreuzen, um ALLE Schriften (nicht nur Symbolschriften) zu zeigen</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the clipboard  (as Rich Text Format - RTF)</source>
        <translation>Das gewählte Symbol in die Zwischenablage kopieren  (als Rich Text Format - RTF)</translation>
    </message>
    <message>
        <source>Copy as &amp;WMF</source>
        <translation>Als &amp;WMF kopieren</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the clipboard as a Windows Metafile (WMF)</source>
        <translation>Das gewählte Symbol als Windows-Metadatei (WMF) in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Klicken zum Beenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Minimize Glyphwell</source>
        <translation>Glyphwell minimieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save Symbol as WMF</source>
        <translation>Symbol als WMF speichern</translation>
    </message>
    <message>
        <source>Save Symbol as BMP</source>
        <translation>Symbol als BMP speichern</translation>
    </message>
    <message>
        <source>Save Symbol as SVG...</source>
        <translation>Symbol als SVG speichern...</translation>
    </message>
    <message>
        <source>Save Symbol as PNG...</source>
        <translation>Symbol als PNG speichern...</translation>
    </message>
    <message>
        <source>Convert Document to Unicode…</source>
        <translation>Dokument nach Unicode umwandeln…</translation>
    </message>
    <message>
        <source>Print Symbol Set</source>
        <translation>Symbolsatz drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>To Clipboard as RTF Text</source>
        <translation>In die Zwischenablage als RTF-Text</translation>
    </message>
    <message>
        <source>To Clipboard as WMF</source>
        <translation>In die Zwischenablage als WMF</translation>
    </message>
    <message>
        <source>As Code</source>
        <translation>Als Code</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Häufig gestellte Fragen (FAQ)</translation>
    </message>
    <message>
        <source>Configuration Information</source>
        <translation>Konfigurationsinformationen</translation>
    </message>
    <message>
        <source>More Great Software at Tarnwick Software Web Page!</source>
        <translation>Weitere großartige Software auf der Webseite von Tarnwick Software!</translation>
    </message>
    <message>
        <source>Stand-in from %1: this copy of %2 has no glyph</source>
        <translation>Ersatz aus %1: Diese Kopie von %2 hat kein Zeichen dafür</translation>
    </message>
    <message>
        <source>This copy of %1 has no glyph</source>
        <translation>Diese Kopie von %1 hat kein Zeichen dafür</translation>
    </message>
    <message>
        <source>Windows Metafile (*.WMF)</source>
        <translation>Windows-Metadatei (*.WMF)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Windows-Bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)</source>
        <translation>Skalierbare Vektorgrafik (*.svg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Unicode Code Point</source>
        <translation>Unicode-Codepunkt</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>C, C++, Python</source>
        <translation>C, C++, Python</translation>
    </message>
    <message>
        <source>Java, JavaScript, JSON</source>
        <translation>Java, JavaScript, JSON</translation>
    </message>
    <message>
        <source>LaTeX, pifont (pdfLaTeX)</source>
        <translation>LaTeX, pifont (pdfLaTeX)</translation>
    </message>
    <message>
        <source>LaTeX, fontspec (XeLaTeX, LuaLaTeX)</source>
        <translation>LaTeX, fontspec (XeLaTeX, LuaLaTeX)</translation>
    </message>
    <message>
        <source>pifont has the characters of Symbol only</source>
        <translation>pifont hat nur die Zeichen von Symbol</translation>
    </message>
    <message>
        <source>fontspec takes no name with a brace, a backslash or a per cent sign</source>
        <translation>fontspec nimmt keinen Namen mit einer Klammer, einem Backslash oder einem Prozentzeichen</translation>
    </message>
    <message>
        <source>LaTeX, fontspec (LuaLaTeX)</source>
        <translation>LaTeX, fontspec (LuaLaTeX)</translation>
    </message>
    <message>
        <source>Documents (*.docx *.odt *.rtf *.html *.htm);;All files (*)</source>
        <translation>Dokumente (*.docx *.odt *.rtf *.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Documents (*.%1);;All files (*)</source>
        <translation>Dokumente (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Convert Document to Unicode</source>
        <translation>Dokument nach Unicode umwandeln</translation>
    </message>
    <message>
        <source>Find Symbol...</source>
        <translation>Symbol suchen...</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt kopiert</translation>
    </message>
    <message>
        <source>No symbols copied yet</source>
        <translation>Noch keine Symbole kopiert</translation>
    </message>
    <message>
        <source>Font Size: %1</source>
        <translation>Schriftgröße: %1</translation>
    </message>
    <message>
        <source>This desktop has no notification area: minimising keeps the taskbar entry</source>
        <translation>Dieser Desktop hat keinen Infobereich: Beim Minimieren bleibt der Eintrag in der Taskleiste</translation>
    </message>
    <message>
        <source>To Clipboard as Unicode Text</source>
        <translation>In die Zwischenablage als Unicode-Text</translation>
    </message>
    <message>
        <source>Characters to copy:</source>
        <translation>Zu kopieren:</translation>
    </message>
    <message>
        <source>Copy the characters to copy to the clipboard  (as Rich Text Format - RTF)</source>
        <translation>Die zu kopierenden Zeichen in die Zwischenablage kopieren  (als Rich Text Format - RTF)</translation>
    </message>
    <message>
        <source>Copy the characters to copy</source>
        <translation>Die zu kopierenden Zeichen kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove every symbol from the characters to copy</source>
        <translation>Alle Symbole aus den zu kopierenden Zeichen entfernen</translation>
    </message>
    <message>
        <source>Clear the characters to copy</source>
        <translation>Die zu kopierenden Zeichen leeren</translation>
    </message>
    <message>
        <source>Add to Characters to Copy</source>
        <translation>Zu den zu kopierenden Zeichen hinzufügen</translation>
    </message>
    <message>
        <source>Characters to Copy as Text</source>
        <translation>Zu kopierende Zeichen als Text</translation>
    </message>
    <message>
        <source>Characters to Copy as Unicode Text</source>
        <translation>Zu kopierende Zeichen als Unicode-Text</translation>
    </message>
    <message>
        <source>The characters to copy hold at most %1 symbols</source>
        <translation>Die zu kopierenden Zeichen fassen höchstens %1 Symbole</translation>
    </message>
    <message>
        <source>There are no characters to copy yet. Add the selected symbol with Insert, the middle mouse button or the symbol&apos;s context menu.</source>
        <translation>Es gibt noch keine zu kopierenden Zeichen. Fügen Sie das gewählte Symbol mit Einfg, der mittleren Maustaste oder dem Kontextmenü des Symbols hinzu.</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Mark the selected symbol as a favourite; again to unmark it</source>
        <translation>Das gewählte Symbol als Favoriten markieren; noch einmal, um die Markierung aufzuheben</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>This symbol is one of your favourites (Ctrl+D unmarks it)</source>
        <translation>Dieses Symbol ist einer Ihrer Favoriten (Strg+D hebt die Markierung auf)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D marks one</source>
        <translation>Noch keine Favoriten: Strg+D markiert einen</translation>
    </message>
    <message>
        <source>Make Font Available to Other Programs...</source>
        <translation>Schrift für andere Programme verfügbar machen...</translation>
    </message>
    <message>
        <source>Make Font Available to Other Programs</source>
        <translation>Schrift für andere Programme verfügbar machen</translation>
    </message>
    <message>
        <source>%1 will be copied to %2, your fonts folder, where every program started from now on finds it.</source>
        <translation>%1 wird nach %2 kopiert, in Ihren Schriftenordner, wo jedes ab jetzt gestartete Programm die Schrift findet.</translation>
    </message>
</context>
<context>
    <name>glyphwell::PictureSizeDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 × %1 pixels</source>
        <translation>%1 × %1 Pixel</translation>
    </message>
</context>
<context>
    <name>glyphwell::PrintSymbolSetDialog</name>
    <message>
        <source>This will print a single page showing all of the symbols in the above font.<byte value="xd"/><byte value="xd"/>Please note: we&apos;ve found that some printers just will not print the symbol fonts reliably. If your printout contains what appears to be MS Sans Serif rather than the above symbol font....then you have one of these printers.<byte value="xd"/><byte value="xd"/>(sometimes changing the printer driver&apos;s font settings to &quot;Print Truetype as Graphics&quot; will resolve this issue)</source>
        <translation>Dies druckt eine Seite mit allen Symbolen der obigen Schrift.

Bitte beachten Sie: Manche Drucker drucken Symbolschriften einfach nicht zuverlässig. Wenn Ihr Ausdruck nach MS Sans Serif statt nach der obigen Symbolschrift aussieht ... dann haben Sie einen dieser Drucker.

(manchmal hilft es, in den Schrifteinstellungen des Druckertreibers „TrueType als Grafik drucken“ zu wählen)</translation>
    </message>
    <message>
        <source>Print Symbol Set</source>
        <translation>Symbolsatz drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Symbol Set Printed</source>
        <translation>Symbolsatz gedruckt</translation>
    </message>
</context>
<context>
    <name>glyphwell::SearchService</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>%1 %2, 14 pt, as rich text</source>
        <translation>%1 %2, 14 pt, als formatierter Text</translation>
    </message>
</context>
<context>
    <name>glyphwell::Shell</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>glyphwell::SymbolListBox</name>
    <message>
        <source>Symbols of %1</source>
        <translation>Symbole von %1</translation>
    </message>
</context>
<context>
    <name>glyphwell::TrayMinimizer</name>
    <message>
        <source>&amp;Show Glyphwell</source>
        <translation>Glyphwell &amp;zeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>glyphwell::UnicodeStatusLine</name>
    <message>
        <source>Unicode equivalent of the selected symbol</source>
        <translation>Unicode-Entsprechung des gewählten Symbols</translation>
    </message>
</context>
<context>
    <name>glyphwell::UrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>medium grey</source>
        <translation>gris moyen</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>Couleur : %1</translation>
    </message>
</context>
<context>
    <name>Keystroke</name>
    <message>
        <source>Keystroke: Spacebar</source>
        <translation>Touches : Espace</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Touches : %1</translation>
    </message>
    <message>
        <source>Keystroke: Ctrl+Shift+U, %1</source>
        <translation>Touches : Ctrl+Maj+U, %1</translation>
    </message>
    <message>
        <source>This is the keystroke for the current character</source>
        <translation>Voici les touches du caractère actuel</translation>
    </message>
    <message>
        <source>In GTK programs and with IBus input: hold Ctrl and Shift, press U, type %1 and press Space.
In LibreOffice: type %1, then press Alt+X.</source>
        <translation>Dans les programmes GTK et avec la saisie IBus : maintenir Ctrl et Maj, appuyer sur U, taper %1 et appuyer sur Espace.
Dans LibreOffice : taper %1, puis appuyer sur Alt+X.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open in Glyphwell</source>
        <translation>Ouvrir dans Glyphwell</translation>
    </message>
</context>
<context>
    <name>UnicodeStatus</name>
    <message>
        <source>Code %1 of %2 has no Unicode equivalent</source>
        <translation>Le code %1 de %2 n’a pas d’équivalent Unicode</translation>
    </message>
    <message>
        <source>%1 is a symbol font whose codes have no known Unicode equivalents</source>
        <translation>%1 est une police de symboles dont les codes n’ont pas d’équivalents Unicode connus</translation>
    </message>
    <message>
        <source>Code %1 is a control character in %2, with no Unicode equivalent</source>
        <translation>Le code %1 est un caractère de contrôle dans %2, sans équivalent Unicode</translation>
    </message>
    <message>
        <source>This copy of %1 has no glyph for code %2</source>
        <translation>Cette copie de %1 n’a pas de glyphe pour le code %2</translation>
    </message>
    <message>
        <source>%1 is not installed; another font shows its codes</source>
        <translation>%1 n’est pas installée ; une autre police montre ses codes</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Copied the stand-in from %1: this copy of %2 has no glyph for code %3</source>
        <translation>Remplaçant copié, tiré de %1 : cette copie de %2 n’a pas de glyphe pour le code %3</translation>
    </message>
    <message>
        <source>Saved the stand-in from %1: this copy of %2 has no glyph for code %3</source>
        <translation>Remplaçant enregistré, tiré de %1 : cette copie de %2 n’a pas de glyphe pour le code %3</translation>
    </message>
</context>
<context>
    <name>glyphwell</name>
    <message>
        <source>Converting %1 to Unicode…</source>
        <translation>Conversion de %1 en Unicode…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert Document to Unicode</source>
        <translation>Convertir un document en Unicode</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>The document has no symbol-font characters to convert; %1 is a copy of it as it is.</source>
        <translation>Le document n’a aucun caractère en police de symboles à convertir ; %1 en est une copie telle quelle.</translation>
    </message>
    <message>
        <source>%n character(s) converted to Unicode in %1.</source>
        <translation>Caractères convertis en Unicode dans %1 : %n.</translation>
    </message>
    <message>
        <source>%n character(s) have no Unicode equivalent and stay in their symbol fonts:</source>
        <translation>Caractères sans équivalent Unicode, restés dans leurs polices de symboles : %n</translation>
    </message>
    <message>
        <source>%1 code %2 in %3, paragraph %4</source>
        <translation>%1 code %2 dans %3, paragraphe %4</translation>
    </message>
    <message>
        <source>and %n more</source>
        <translation>et %n de plus</translation>
    </message>
</context>
<context>
    <name>glyphwell::AboutBox</name>
    <message>
        <source>64-bit version</source>
        <translation>version 64 bits</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>version 32 bits</translation>
    </message>
    <message>
        <source>About Visual Glyphwell</source>
        <translation>À propos de Visual Glyphwell</translation>
    </message>
    <message>
        <source>Glyphwell logo</source>
        <translation>Logo de Glyphwell</translation>
    </message>
    <message>
        <source>Visit our online store:</source>
        <translation>Visitez notre boutique en ligne :</translation>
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
        <translation>Caractères à copier</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>glyphwell::ColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Autre</translation>
    </message>
</context>
<context>
    <name>glyphwell::ConfigurationDialog</name>
    <message>
        <source>Configuration Information</source>
        <translation>Informations de configuration</translation>
    </message>
    <message>
        <source>If you are sending a message to Tarnwick Technical Support, the following 
information can be very helpful.

Press the Copy to Clipboard button below to copy this information to the 
clipboard.  You may then use the Paste command  (or CTRL+V) to paste the 
information into your email program.
</source>
        <translation>Si vous écrivez au support technique de Tarnwick, les informations 
suivantes peuvent être très utiles.

Appuyez ci-dessous sur « Copier » pour copier ces informations dans le 
presse-papiers. Vous pouvez ensuite les coller (Ctrl+V) dans 
votre programme de messagerie.
</translation>
    </message>
    <message>
        <source>Configuration report</source>
        <translation>Rapport de configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Information copied to clipboard</source>
        <translation>Informations copiées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Text files (*.TXT *.txt)</source>
        <translation>Fichiers texte (*.TXT *.txt)</translation>
    </message>
    <message>
        <source>Information was saved as: </source>
        <translation>Les informations ont été enregistrées sous : </translation>
    </message>
</context>
<context>
    <name>glyphwell::FindSymbolWindow</name>
    <message>
        <source>Find Symbol</source>
        <translation>Rechercher un symbole</translation>
    </message>
    <message>
        <source>Words of the symbol&apos;s name: hand, tele...</source>
        <translation>Mots du nom anglais du symbole : hand, tele...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Symbols found</source>
        <translation>Symboles trouvés</translation>
    </message>
    <message>
        <source>Recently copied</source>
        <translation>Copiés récemment</translation>
    </message>
    <message>
        <source>No symbol found</source>
        <translation>Aucun symbole trouvé</translation>
    </message>
    <message>
        <source>1 symbol</source>
        <translation>1 symbole</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 symboles</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Favourite: %1</source>
        <translation>Favori : %1</translation>
    </message>
    <message>
        <source>Symbols you copy and mark as favourites are listed here</source>
        <translation>Les symboles que vous copiez et marquez comme favoris sont listés ici</translation>
    </message>
    <message>
        <source>Favourites and recently copied</source>
        <translation>Favoris et copiés récemment</translation>
    </message>
</context>
<context>
    <name>glyphwell::HelpWindow</name>
    <message>
        <source>Glyphwell Help</source>
        <translation>Aide de Glyphwell</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d’aide</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Le fichier d’aide « %1 » n’a pas de rubrique pour le contexte d’aide %2.</translation>
    </message>
</context>
<context>
    <name>glyphwell::MainWindow</name>
    <message>
        <source>Select a symbol font set</source>
        <translation>Choisir une police de symboles</translation>
    </message>
    <message>
        <source>Keystroke</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>This is the keystroke for the current character</source>
        <translation>Voici les touches du caractère actuel</translation>
    </message>
    <message>
        <source>Set the symbol color</source>
        <translation>Choisir la couleur du symbole</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Toggle Bold on/off</source>
        <translation>Gras activé/désactivé</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Toggle Italic on/off</source>
        <translation>Italique activé/désactivé</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Make the display font smaller</source>
        <translation>Réduire la police d’affichage</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Make the display font larger</source>
        <translation>Agrandir la police d’affichage</translation>
    </message>
    <message>
        <source>Default size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Set the display font to its default size</source>
        <translation>Remettre la police d’affichage à sa taille par défaut</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Réduire en icône</translation>
    </message>
    <message>
        <source>ALL Fonts</source>
        <translation>Toutes polices</translation>
    </message>
    <message>
        <source>Check to show ALL (not just symbol) fonts</source>
        <translation>Cocher pour montrer TOUTES les polices (pas seulement les symboles)</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copier en &amp;texte</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the clipboard  (as Rich Text Format - RTF)</source>
        <translation>Copier le symbole choisi dans le presse-papiers  (en Rich Text Format - RTF)</translation>
    </message>
    <message>
        <source>Copy as &amp;WMF</source>
        <translation>Copier en &amp;WMF</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the clipboard as a Windows Metafile (WMF)</source>
        <translation>Copier le symbole choisi dans le presse-papiers en métafichier Windows (WMF)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Cliquer pour quitter</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minimize Glyphwell</source>
        <translation>Réduire Glyphwell</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save Symbol as WMF</source>
        <translation>Enregistrer le symbole en WMF</translation>
    </message>
    <message>
        <source>Save Symbol as BMP</source>
        <translation>Enregistrer le symbole en BMP</translation>
    </message>
    <message>
        <source>Save Symbol as SVG...</source>
        <translation>Enregistrer le symbole en SVG...</translation>
    </message>
    <message>
        <source>Save Symbol as PNG...</source>
        <translation>Enregistrer le symbole en PNG...</translation>
    </message>
    <message>
        <source>Convert Document to Unicode…</source>
        <translation>Convertir un document en Unicode…</translation>
    </message>
    <message>
        <source>Print Symbol Set</source>
        <translation>Imprimer le jeu de symboles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>To Clipboard as RTF Text</source>
        <translation>Vers le presse-papiers en texte RTF</translation>
    </message>
    <message>
        <source>To Clipboard as WMF</source>
        <translation>Vers le presse-papiers en WMF</translation>
    </message>
    <message>
        <source>As Code</source>
        <translation>En code</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Support technique</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Foire aux questions (FAQ)</translation>
    </message>
    <message>
        <source>Configuration Information</source>
        <translation>Informations de configuration</translation>
    </message>
    <message>
        <source>More Great Software at Tarnwick Software Web Page!</source>
        <translation>Plus de logiciels formidables sur le site de Tarnwick Software !</translation>
    </message>
    <message>
        <source>Stand-in from %1: this copy of %2 has no glyph</source>
        <translation>Remplaçant tiré de %1 : cette copie de %2 n’a pas de glyphe</translation>
    </message>
    <message>
        <source>This copy of %1 has no glyph</source>
        <translation>Cette copie de %1 n’a pas de glyphe</translation>
    </message>
    <message>
        <source>Windows Metafile (*.WMF)</source>
        <translation>Métafichier Windows (*.WMF)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Image bitmap Windows (*.BMP)</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)</source>
        <translation>Graphique vectoriel adaptable (*.svg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Unicode Code Point</source>
        <translation>Point de code Unicode</translation>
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
        <translation>pifont n’a que les caractères de Symbol</translation>
    </message>
    <message>
        <source>fontspec takes no name with a brace, a backslash or a per cent sign</source>
        <translation>fontspec n’accepte aucun nom avec une accolade, une barre oblique inverse ou un signe pour cent</translation>
    </message>
    <message>
        <source>LaTeX, fontspec (LuaLaTeX)</source>
        <translation>LaTeX, fontspec (LuaLaTeX)</translation>
    </message>
    <message>
        <source>Documents (*.docx *.odt *.rtf *.html *.htm);;All files (*)</source>
        <translation>Documents (*.docx *.odt *.rtf *.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Documents (*.%1);;All files (*)</source>
        <translation>Documents (*.%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Convert Document to Unicode</source>
        <translation>Convertir un document en Unicode</translation>
    </message>
    <message>
        <source>Find Symbol...</source>
        <translation>Rechercher un symbole...</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>No symbols copied yet</source>
        <translation>Aucun symbole copié pour l’instant</translation>
    </message>
    <message>
        <source>Font Size: %1</source>
        <translation>Taille : %1</translation>
    </message>
    <message>
        <source>This desktop has no notification area: minimising keeps the taskbar entry</source>
        <translation>Ce bureau n’a pas de zone de notification : la réduction garde l’entrée de la barre des tâches</translation>
    </message>
    <message>
        <source>To Clipboard as Unicode Text</source>
        <translation>Vers le presse-papiers en texte Unicode</translation>
    </message>
    <message>
        <source>Characters to copy:</source>
        <translation>À copier :</translation>
    </message>
    <message>
        <source>Copy the characters to copy to the clipboard  (as Rich Text Format - RTF)</source>
        <translation>Copier les caractères à copier dans le presse-papiers  (en Rich Text Format - RTF)</translation>
    </message>
    <message>
        <source>Copy the characters to copy</source>
        <translation>Copier les caractères à copier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove every symbol from the characters to copy</source>
        <translation>Retirer tous les symboles des caractères à copier</translation>
    </message>
    <message>
        <source>Clear the characters to copy</source>
        <translation>Vider les caractères à copier</translation>
    </message>
    <message>
        <source>Add to Characters to Copy</source>
        <translation>Ajouter aux caractères à copier</translation>
    </message>
    <message>
        <source>Characters to Copy as Text</source>
        <translation>Caractères à copier en texte</translation>
    </message>
    <message>
        <source>Characters to Copy as Unicode Text</source>
        <translation>Caractères à copier en texte Unicode</translation>
    </message>
    <message>
        <source>The characters to copy hold at most %1 symbols</source>
        <translation>Les caractères à copier contiennent au plus %1 symboles</translation>
    </message>
    <message>
        <source>There are no characters to copy yet. Add the selected symbol with Insert, the middle mouse button or the symbol&apos;s context menu.</source>
        <translation>Il n’y a pas encore de caractères à copier. Ajoutez le symbole choisi avec Inser, le bouton du milieu de la souris ou le menu contextuel du symbole.</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Mark the selected symbol as a favourite; again to unmark it</source>
        <translation>Marquer le symbole choisi comme favori ; encore une fois pour le démarquer</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>This symbol is one of your favourites (Ctrl+D unmarks it)</source>
        <translation>Ce symbole est l’un de vos favoris (Ctrl+D le démarque)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D marks one</source>
        <translation>Pas encore de favoris : Ctrl+D en marque un</translation>
    </message>
    <message>
        <source>Make Font Available to Other Programs...</source>
        <translation>Rendre la police disponible aux autres programmes...</translation>
    </message>
    <message>
        <source>Make Font Available to Other Programs</source>
        <translation>Rendre la police disponible aux autres programmes</translation>
    </message>
    <message>
        <source>%1 will be copied to %2, your fonts folder, where every program started from now on finds it.</source>
        <translation>%1 sera copié dans %2, votre dossier de polices, où tout programme démarré à partir de maintenant trouvera la police.</translation>
    </message>
</context>
<context>
    <name>glyphwell::PictureSizeDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 × %1 pixels</source>
        <translation>%1 × %1 pixels</translation>
    </message>
</context>
<context>
    <name>glyphwell::PrintSymbolSetDialog</name>
    <message>
        <source>This will print a single page showing all of the symbols in the above font.<byte value="xd"/><byte value="xd"/>Please note: we&apos;ve found that some printers just will not print the symbol fonts reliably. If your printout contains what appears to be MS Sans Serif rather than the above symbol font....then you have one of these printers.<byte value="xd"/><byte value="xd"/>(sometimes changing the printer driver&apos;s font settings to &quot;Print Truetype as Graphics&quot; will resolve this issue)</source>
        <translation>Ceci imprime une seule page montrant tous les symboles de la police ci-dessus.

Remarque : certaines imprimantes n’impriment tout simplement pas les polices de symboles de façon fiable. Si votre impression ressemble à du MS Sans Serif plutôt qu’à la police de symboles ci-dessus... vous avez l’une de ces imprimantes.

(parfois, régler le pilote d’imprimante sur « Imprimer les TrueType comme graphiques » résout le problème)</translation>
    </message>
    <message>
        <source>Print Symbol Set</source>
        <translation>Imprimer le jeu de symboles</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Symbol Set Printed</source>
        <translation>Jeu de symboles imprimé</translation>
    </message>
</context>
<context>
    <name>glyphwell::SearchService</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>%1 %2, 14 pt, as rich text</source>
        <translation>%1 %2, 14 pt, en texte mis en forme</translation>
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
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>glyphwell::SymbolListBox</name>
    <message>
        <source>Symbols of %1</source>
        <translation>Symboles de %1</translation>
    </message>
</context>
<context>
    <name>glyphwell::TrayMinimizer</name>
    <message>
        <source>&amp;Show Glyphwell</source>
        <translation>&amp;Afficher Glyphwell</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>glyphwell::UnicodeStatusLine</name>
    <message>
        <source>Unicode equivalent of the selected symbol</source>
        <translation>Équivalent Unicode du symbole choisi</translation>
    </message>
</context>
<context>
    <name>glyphwell::UrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
</TS>

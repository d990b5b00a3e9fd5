<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorListFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>No colors in file %1</source>
        <translation>Keine Farben in der Datei %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A color picker for web colors: without options it shows its window.
Exit status: 0 when all went well, 1 when a pick was cancelled with Escape,
2 for a command line that cannot be read, 3 when a pick found no way to read
the screen.</source>
        <translation>Ein Farbwähler für Webfarben: Ohne Optionen zeigt er sein Fenster.
Rückgabewert: 0, wenn alles gut ging, 1, wenn eine Auswahl mit Escape abgebrochen
wurde, 2 bei einer Befehlszeile, die nicht gelesen werden kann, 3, wenn eine Auswahl
keinen Weg fand, den Bildschirm zu lesen.</translation>
    </message>
    <message>
        <source>Pick one color from the screen without the window, print its code on a line of its own and exit.</source>
        <translation>Eine Farbe vom Bildschirm ohne das Fenster auswählen, ihren Code in einer eigenen Zeile ausgeben und beenden.</translation>
    </message>
    <message>
        <source>The form of the code --pick prints, one of the &quot;Copy as&quot; menu&apos;s: %1.</source>
        <translation>Die Form des Codes, den --pick ausgibt, eine aus dem Menü „Kopieren als“: %1.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The value of --format in the help: &quot;--format &lt;format&gt;&quot;</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Start the window with the capture from screen running.</source>
        <translation>Das Fenster mit laufender Aufnahme vom Bildschirm öffnen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--pick and --capture exclude each other.</source>
        <translation>--pick und --capture schließen sich gegenseitig aus.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format gehört zu --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;.</source>
        <translation>Unbekanntes Format „%1“.</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA normaler Text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normaler Text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA großer Text</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Nicht-Text</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TCaptureOverlay</name>
    <message>
        <source>Capture from screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Click a pixel to take its color, or move the pick point with the arrow keys and press Return or Space. Escape cancels.</source>
        <translation>Klicken Sie auf ein Pixel, um seine Farbe zu übernehmen, oder bewegen Sie den Auswahlpunkt mit den Pfeiltasten und drücken Sie die Eingabetaste oder die Leertaste. Escape bricht ab.</translation>
    </message>
</context>
<context>
    <name>TCaptureSession</name>
    <message>
        <source>Cannot capture the screen: %1</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>there is no way</source>
        <translation>es gibt keinen Weg dafür</translation>
    </message>
</context>
<context>
    <name>TColorListKeeper</name>
    <message>
        <source>Cannot keep the color list: %1</source>
        <translation>Die Farbliste kann nicht zwischengespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TContrastSample</name>
    <message>
        <source>Normal text, %L1 px</source>
        <translation>Normaler Text, %L1 px</translation>
    </message>
    <message>
        <source>Large text, %L1 px</source>
        <translation>Großer Text, %L1 px</translation>
    </message>
    <message>
        <source>Large bold text, %L1 px</source>
        <translation>Großer fetter Text, %L1 px</translation>
    </message>
</context>
<context>
    <name>TContrastWindow</name>
    <message>
        <source>Contrast ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>APCA-Helligkeitskontrast</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>Tau&amp;schen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Normal, large and large bold text and a focus ring, in the text color on the background color</source>
        <translation>Normaler, großer und großer fetter Text und ein Fokusring, in der Textfarbe auf der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Kontrastverhältnis:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>Suggest a color for:</source>
        <translation>Eine Farbe vorschlagen für:</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the figures as one line of text</source>
        <translation>Die Werte als eine Textzeile kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text color code</source>
        <translation>Code der Textfarbe</translation>
    </message>
    <message>
        <source>Background color code</source>
        <translation>Code der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>follows the current color</source>
        <translation>folgt der aktuellen Farbe</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The caption of a level&apos;s row: &quot;AA normal text:&quot;</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Nearest passing color for %1</source>
        <translation>%1: nächste Farbe mit ausreichendem Kontrast</translation>
    </message>
    <message>
        <source>Nearest passing color code for %1</source>
        <translation>%1: Code der nächsten Farbe mit ausreichendem Kontrast</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>Use %1 as text color</source>
        <translation>%1 als Textfarbe verwenden</translation>
    </message>
    <message>
        <source>Use %1 as background color</source>
        <translation>%1 als Hintergrundfarbe verwenden</translation>
    </message>
    <message>
        <source>none of this hue</source>
        <translation>keine in diesem Farbton</translation>
    </message>
    <message>
        <source>At least %L1:1</source>
        <translation>Mindestens %L1:1</translation>
    </message>
</context>
<context>
    <name>TKeptFileWriter</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file or folder and why it cannot be written: &quot;/home/ann/unsaved.clr: Disk full&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Unable to insert a line</source>
        <translation>Eine Zeile kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>TPortal</name>
    <message>
        <source>the request was cancelled</source>
        <translation>die Anfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>the desktop refused the request</source>
        <translation>die Arbeitsumgebung hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>the desktop gave no screenshot file</source>
        <translation>die Arbeitsumgebung hat keine Bildschirmfotodatei geliefert</translation>
    </message>
    <message>
        <source>there is no screen</source>
        <translation>es gibt keinen Bildschirm</translation>
    </message>
    <message>
        <source>the desktop gave no color</source>
        <translation>die Arbeitsumgebung hat keine Farbe geliefert</translation>
    </message>
    <message>
        <source>there is no session bus (%1)</source>
        <translation>es gibt keinen Sitzungsbus (%1)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %L1 s</source>
        <translation>das Desktop-Portal hat nicht innerhalb von %L1 s geantwortet</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>no display</source>
        <translation>keine Anzeige</translation>
    </message>
</context>
<context>
    <name>TVelColorPick</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>TfrmColors</name>
    <message>
        <source>Color list:</source>
        <translation>Farbliste:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The color:</source>
        <translation>Die Farbe:</translation>
    </message>
    <message>
        <source>Web safe color:</source>
        <translation>Websicher:</translation>
    </message>
    <message>
        <source>The color is web safe</source>
        <translation>Die Farbe ist websicher</translation>
    </message>
    <message>
        <source>Copy to clipboard as:</source>
        <translation>Kopieren als:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dezimal:</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Hexadecimal triplet:</source>
        <translation>Hexadezimal-Tripel:</translation>
    </message>
    <message>
        <source>Select safe color</source>
        <translation>Websichere Farbe wählen</translation>
    </message>
    <message>
        <source>Gradient bars</source>
        <translation>Farbverläufe</translation>
    </message>
    <message>
        <source>Web safe colors palette</source>
        <translation>Palette websicherer Farben</translation>
    </message>
    <message>
        <source>Web safe color</source>
        <translation>Websichere Farbe</translation>
    </message>
    <message>
        <source>The color</source>
        <translation>Die Farbe</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rot dezimal</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Grün dezimal</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Blau dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal triplet</source>
        <translation>Hexadezimal-Tripel</translation>
    </message>
    <message>
        <source>Red hex</source>
        <translation>Rot hex</translation>
    </message>
    <message>
        <source>Green hex</source>
        <translation>Grün hex</translation>
    </message>
    <message>
        <source>Blue hex</source>
        <translation>Blau hex</translation>
    </message>
    <message>
        <source>Red hex step</source>
        <translation>Rot hex schrittweise ändern</translation>
    </message>
    <message>
        <source>Green hex step</source>
        <translation>Grün hex schrittweise ändern</translation>
    </message>
    <message>
        <source>Blue hex step</source>
        <translation>Blau hex schrittweise ändern</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anfügen</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Farbliste</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <translation>Webseite besuchen</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>A&amp;ufnehmen</translation>
    </message>
    <message>
        <source>Magnified screen</source>
        <translation>Vergrößerter Bildschirm</translation>
    </message>
    <message>
        <source>Color under the pointer</source>
        <translation>Farbe unter dem Zeiger</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Animation anhalten</translation>
    </message>
    <message>
        <source>Play animation</source>
        <translation>Animation abspielen</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>Ein&amp;frieren</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>Color list (*.clr)</source>
        <translation>Farbliste (*.clr)</translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Load color list</source>
        <translation>Farbliste laden</translation>
    </message>
    <message>
        <source>Save color list</source>
        <translation>Farbliste speichern</translation>
    </message>
    <message>
        <source>Check contrast…</source>
        <translation>Kontrast prüfen …</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Use as text</source>
        <translation>Als Text verwenden</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Rename color</source>
        <translation>Farbe umbenennen</translation>
    </message>
    <message>
        <source>&amp;Name of %1:</source>
        <translation>&amp;Name von %1:</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS-Eigenschaften (*.css)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme (*.css)</source>
        <translation>Tailwind-CSS-Theme (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>SCSS-Variablen (*.scss)</translation>
    </message>
    <message>
        <source>Design tokens (*.tokens.json *.json)</source>
        <translation>Design-Tokens (*.tokens.json *.json)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe Swatch Exchange (*.ase)</translation>
    </message>
</context>
</TS>

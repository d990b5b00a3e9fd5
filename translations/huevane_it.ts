<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ColorListFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>No colors in file %1</source>
        <translation>Nessun colore nel file %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A color picker for web colors: without options it shows its window.
Exit status: 0 when all went well, 1 when a pick was cancelled with Escape,
2 for a command line that cannot be read, 3 when a pick found no way to read
the screen.</source>
        <translation>Un selettore di colori per il web: senza opzioni mostra la sua finestra.
Stato di uscita: 0 se tutto è andato bene, 1 se un prelievo è stato annullato con Esc,
2 per una riga di comando che non può essere letta, 3 se un prelievo non ha trovato
alcun modo per leggere lo schermo.</translation>
    </message>
    <message>
        <source>Pick one color from the screen without the window, print its code on a line of its own and exit.</source>
        <translation>Preleva un colore dallo schermo senza la finestra, ne stampa il codice su una riga a sé ed esce.</translation>
    </message>
    <message>
        <source>The form of the code --pick prints, one of the &quot;Copy as&quot; menu&apos;s: %1.</source>
        <translation>La forma del codice stampato da --pick, una di quelle del menu “Copia come”: %1.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The value of --format in the help: &quot;--format &lt;format&gt;&quot;</extracomment>
        <translation>formato</translation>
    </message>
    <message>
        <source>Start the window with the capture from screen running.</source>
        <translation>Apre la finestra con la cattura dallo schermo già avviata.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso “%1”.</translation>
    </message>
    <message>
        <source>--pick and --capture exclude each other.</source>
        <translation>--pick e --capture si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format va usato con --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;.</source>
        <translation>Formato sconosciuto “%1”.</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA testo normale</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA testo normale</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA testo grande</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA testo grande</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Non testuale</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TCaptureOverlay</name>
    <message>
        <source>Click a pixel to take its color, or move the pick point with the arrow keys and press Return or Space. Escape cancels.</source>
        <translation>Fare clic su un pixel per prenderne il colore, oppure spostare il punto di prelievo con i tasti freccia e premere Invio o Spazio. Esc annulla.</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Cattura dallo schermo</translation>
    </message>
</context>
<context>
    <name>TCaptureSession</name>
    <message>
        <source>Cannot capture the screen: %1</source>
        <translation>Impossibile catturare lo schermo: %1</translation>
    </message>
    <message>
        <source>there is no way</source>
        <translation>non c&apos;è alcun modo per farlo</translation>
    </message>
</context>
<context>
    <name>TColorListKeeper</name>
    <message>
        <source>Cannot keep the color list: %1</source>
        <translation>Impossibile conservare l&apos;elenco dei colori: %1</translation>
    </message>
</context>
<context>
    <name>TContrastSample</name>
    <message>
        <source>Normal text, %L1 px</source>
        <translation>Testo normale, %L1 px</translation>
    </message>
    <message>
        <source>Large text, %L1 px</source>
        <translation>Testo grande, %L1 px</translation>
    </message>
    <message>
        <source>Large bold text, %L1 px</source>
        <translation>Testo grande in grassetto, %L1 px</translation>
    </message>
</context>
<context>
    <name>TContrastWindow</name>
    <message>
        <source>Contrast ratio</source>
        <translation>Rapporto di contrasto</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contrasto di luminosità APCA</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Sfondo:</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>Scam&amp;bia</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Normal, large and large bold text and a focus ring, in the text color on the background color</source>
        <translation>Testo normale, grande e grande in grassetto e un anello di focus, nel colore del testo sul colore di sfondo</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Rapporto di contrasto:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>Suggest a color for:</source>
        <translation>Suggerisci un colore per:</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Test&amp;o</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Sfon&amp;do</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the figures as one line of text</source>
        <translation>Copia i valori come una riga di testo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Text color code</source>
        <translation>Codice del colore del testo</translation>
    </message>
    <message>
        <source>Background color code</source>
        <translation>Codice del colore di sfondo</translation>
    </message>
    <message>
        <source>follows the current color</source>
        <translation>segue il colore attuale</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The caption of a level&apos;s row: &quot;AA normal text:&quot;</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Nearest passing color for %1</source>
        <translation>%1: colore più vicino con contrasto sufficiente</translation>
    </message>
    <message>
        <source>Nearest passing color code for %1</source>
        <translation>%1: codice del colore più vicino con contrasto sufficiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Use %1 as text color</source>
        <translation>Usa %1 come colore del testo</translation>
    </message>
    <message>
        <source>Use %1 as background color</source>
        <translation>Usa %1 come colore di sfondo</translation>
    </message>
    <message>
        <source>none of this hue</source>
        <translation>nessuno di questa tinta</translation>
    </message>
    <message>
        <source>At least %L1:1</source>
        <translation>Almeno %L1:1</translation>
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
        <translation>Impossibile inserire una riga</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice dell&apos;elenco fuori dai limiti (%1)</translation>
    </message>
</context>
<context>
    <name>TPortal</name>
    <message>
        <source>the request was cancelled</source>
        <translation>la richiesta è stata annullata</translation>
    </message>
    <message>
        <source>the desktop refused the request</source>
        <translation>il desktop ha rifiutato la richiesta</translation>
    </message>
    <message>
        <source>the desktop gave no screenshot file</source>
        <translation>il desktop non ha fornito alcun file di schermata</translation>
    </message>
    <message>
        <source>there is no screen</source>
        <translation>non c&apos;è alcuno schermo</translation>
    </message>
    <message>
        <source>the desktop gave no color</source>
        <translation>il desktop non ha fornito alcun colore</translation>
    </message>
    <message>
        <source>there is no session bus (%1)</source>
        <translation>non c&apos;è alcun bus di sessione (%1)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %L1 s</source>
        <translation>il portale del desktop non ha risposto entro %L1 s</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>no display</source>
        <translation>nessun display</translation>
    </message>
</context>
<context>
    <name>TVelColorPick</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>TfrmColors</name>
    <message>
        <source>Color list:</source>
        <translation>Elenco:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>The color:</source>
        <translation>Il colore:</translation>
    </message>
    <message>
        <source>Web safe color:</source>
        <translation>Colore web sicuro:</translation>
    </message>
    <message>
        <source>The color is web safe</source>
        <translation>Il colore è sicuro per il web</translation>
    </message>
    <message>
        <source>Copy to clipboard as:</source>
        <translation>Copia come:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Decimale:</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Hexadecimal triplet:</source>
        <translation>Tripletta esadecimale:</translation>
    </message>
    <message>
        <source>Select safe color</source>
        <translation>Scegli il colore web sicuro</translation>
    </message>
    <message>
        <source>Gradient bars</source>
        <translation>Barre delle sfumature</translation>
    </message>
    <message>
        <source>Web safe colors palette</source>
        <translation>Colori web sicuri</translation>
    </message>
    <message>
        <source>Web safe color</source>
        <translation>Colore web sicuro</translation>
    </message>
    <message>
        <source>The color</source>
        <translation>Il colore</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rosso decimale</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Verde decimale</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Blu decimale</translation>
    </message>
    <message>
        <source>Hexadecimal triplet</source>
        <translation>Tripletta esadecimale</translation>
    </message>
    <message>
        <source>Red hex</source>
        <translation>Rosso hex</translation>
    </message>
    <message>
        <source>Green hex</source>
        <translation>Verde hex</translation>
    </message>
    <message>
        <source>Blue hex</source>
        <translation>Blu hex</translation>
    </message>
    <message>
        <source>Red hex step</source>
        <translation>Regola rosso hex</translation>
    </message>
    <message>
        <source>Green hex step</source>
        <translation>Regola verde hex</translation>
    </message>
    <message>
        <source>Blue hex step</source>
        <translation>Regola blu hex</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Elenco colori</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <translation>Visita la pagina web</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Cattura dallo schermo</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>Ca&amp;ttura</translation>
    </message>
    <message>
        <source>Magnified screen</source>
        <translation>Schermo ingrandito</translation>
    </message>
    <message>
        <source>Color under the pointer</source>
        <translation>Colore sotto il puntatore</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Ferma l&apos;animazione</translation>
    </message>
    <message>
        <source>Play animation</source>
        <translation>Riproduci l&apos;animazione</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Tavolozza di GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Color list (*.clr)</source>
        <translation>Elenco colori (*.clr)</translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Load color list</source>
        <translation>Carica elenco colori</translation>
    </message>
    <message>
        <source>Save color list</source>
        <translation>Salva elenco colori</translation>
    </message>
    <message>
        <source>Check contrast…</source>
        <translation>Verifica contrasto…</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Usa come sfondo</translation>
    </message>
    <message>
        <source>Use as text</source>
        <translation>Usa come testo</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>Rename color</source>
        <translation>Rinomina colore</translation>
    </message>
    <message>
        <source>&amp;Name of %1:</source>
        <translation>&amp;Nome di %1:</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Proprietà personalizzate CSS (*.css)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme (*.css)</source>
        <translation>Tema Tailwind CSS (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>Variabili SCSS (*.scss)</translation>
    </message>
    <message>
        <source>Design tokens (*.tokens.json *.json)</source>
        <translation>Design token (*.tokens.json *.json)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Campioni Adobe Swatch Exchange (*.ase)</translation>
    </message>
</context>
</TS>

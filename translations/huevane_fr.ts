<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorListFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>No colors in file %1</source>
        <translation>Aucune couleur dans le fichier %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A color picker for web colors: without options it shows its window.
Exit status: 0 when all went well, 1 when a pick was cancelled with Escape,
2 for a command line that cannot be read, 3 when a pick found no way to read
the screen.</source>
        <translation>Un sélecteur de couleurs pour le Web&#xa0;: sans option, il affiche sa fenêtre.
Code de retour&#xa0;: 0 si tout s&apos;est bien passé, 1 si une sélection a été annulée avec
Échap, 2 pour une ligne de commande illisible, 3 si une sélection n&apos;a trouvé aucun
moyen de lire l&apos;écran.</translation>
    </message>
    <message>
        <source>Pick one color from the screen without the window, print its code on a line of its own and exit.</source>
        <translation>Prélever une couleur à l&apos;écran sans la fenêtre, afficher son code sur une ligne à part et quitter.</translation>
    </message>
    <message>
        <source>The form of the code --pick prints, one of the &quot;Copy as&quot; menu&apos;s: %1.</source>
        <translation>La forme du code qu&apos;affiche --pick, l&apos;une de celles du menu «&#xa0;Copier en tant que&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The value of --format in the help: &quot;--format &lt;format&gt;&quot;</extracomment>
        <translation>format</translation>
    </message>
    <message>
        <source>Start the window with the capture from screen running.</source>
        <translation>Ouvrir la fenêtre avec la capture depuis l&apos;écran déjà lancée.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--pick and --capture exclude each other.</source>
        <translation>--pick et --capture s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format s&apos;utilise avec --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texte normal</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texte normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texte en gros caractères</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texte en gros caractères</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Non textuel</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TCaptureOverlay</name>
    <message>
        <source>Capture from screen</source>
        <translation>Capture depuis l&apos;écran</translation>
    </message>
    <message>
        <source>Click a pixel to take its color, or move the pick point with the arrow keys and press Return or Space. Escape cancels.</source>
        <translation>Cliquez sur un pixel pour prendre sa couleur, ou déplacez le point de sélection avec les touches fléchées et appuyez sur Entrée ou Espace. Échap annule.</translation>
    </message>
</context>
<context>
    <name>TCaptureSession</name>
    <message>
        <source>Cannot capture the screen: %1</source>
        <translation>Impossible de capturer l&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no way</source>
        <translation>aucun moyen n&apos;est disponible</translation>
    </message>
</context>
<context>
    <name>TColorListKeeper</name>
    <message>
        <source>Cannot keep the color list: %1</source>
        <translation>Impossible de conserver la liste de couleurs&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TContrastSample</name>
    <message>
        <source>Normal text, %L1 px</source>
        <translation>Texte normal, %L1 px</translation>
    </message>
    <message>
        <source>Large text, %L1 px</source>
        <translation>Texte en gros caractères, %L1 px</translation>
    </message>
    <message>
        <source>Large bold text, %L1 px</source>
        <translation>Texte gras en gros caractères, %L1 px</translation>
    </message>
</context>
<context>
    <name>TContrastWindow</name>
    <message>
        <source>Contrast ratio</source>
        <translation>Rapport de contraste</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de luminosité APCA</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>Per&amp;muter</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Normal, large and large bold text and a focus ring, in the text color on the background color</source>
        <translation>Texte normal, texte en gros caractères et texte gras en gros caractères, et un anneau de focus, dans la couleur du texte sur la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Rapport de contraste&#xa0;:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA&#xa0;:</translation>
    </message>
    <message>
        <source>Suggest a color for:</source>
        <translation>Suggérer une couleur pour&#xa0;:</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xte</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Arrière-&amp;plan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the figures as one line of text</source>
        <translation>Copier les valeurs sur une ligne de texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Text color code</source>
        <translation>Code de la couleur du texte</translation>
    </message>
    <message>
        <source>Background color code</source>
        <translation>Code de la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>follows the current color</source>
        <translation>suit la couleur actuelle</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The caption of a level&apos;s row: &quot;AA normal text:&quot;</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest passing color for %1</source>
        <translation>%1&#xa0;: couleur conforme la plus proche</translation>
    </message>
    <message>
        <source>Nearest passing color code for %1</source>
        <translation>%1&#xa0;: code de la couleur conforme la plus proche</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Use %1 as text color</source>
        <translation>Utiliser %1 comme couleur du texte</translation>
    </message>
    <message>
        <source>Use %1 as background color</source>
        <translation>Utiliser %1 comme couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>none of this hue</source>
        <translation>aucune de cette teinte</translation>
    </message>
    <message>
        <source>At least %L1:1</source>
        <translation>Au moins %L1:1</translation>
    </message>
</context>
<context>
    <name>TKeptFileWriter</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file or folder and why it cannot be written: &quot;/home/ann/unsaved.clr: Disk full&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossible d&apos;insérer une ligne</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>TPortal</name>
    <message>
        <source>the request was cancelled</source>
        <translation>la demande a été annulée</translation>
    </message>
    <message>
        <source>the desktop refused the request</source>
        <translation>le bureau a refusé la demande</translation>
    </message>
    <message>
        <source>the desktop gave no screenshot file</source>
        <translation>le bureau n&apos;a fourni aucun fichier de capture d&apos;écran</translation>
    </message>
    <message>
        <source>there is no screen</source>
        <translation>aucun écran n&apos;est disponible</translation>
    </message>
    <message>
        <source>the desktop gave no color</source>
        <translation>le bureau n&apos;a fourni aucune couleur</translation>
    </message>
    <message>
        <source>there is no session bus (%1)</source>
        <translation>aucun bus de session n&apos;est disponible (%1)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %L1 s</source>
        <translation>le portail du bureau n&apos;a pas répondu dans les %L1 s</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>no display</source>
        <translation>aucun affichage</translation>
    </message>
</context>
<context>
    <name>TVelColorPick</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>TfrmColors</name>
    <message>
        <source>Color list:</source>
        <translation>Liste&#xa0;:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>The color:</source>
        <translation>La couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Web safe color:</source>
        <translation>Couleur sûre&#xa0;:</translation>
    </message>
    <message>
        <source>The color is web safe</source>
        <translation>La couleur est sûre pour le Web</translation>
    </message>
    <message>
        <source>Copy to clipboard as:</source>
        <translation>Copier en tant que&#xa0;:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>V&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Décimal&#xa0;:</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex&#xa0;:</translation>
    </message>
    <message>
        <source>Hexadecimal triplet:</source>
        <translation>Triplet hexadécimal&#xa0;:</translation>
    </message>
    <message>
        <source>Select safe color</source>
        <translation>Choisir la couleur web sûre</translation>
    </message>
    <message>
        <source>Gradient bars</source>
        <translation>Barres de dégradé</translation>
    </message>
    <message>
        <source>Web safe colors palette</source>
        <translation>Couleurs web sûres</translation>
    </message>
    <message>
        <source>Web safe color</source>
        <translation>Couleur web sûre</translation>
    </message>
    <message>
        <source>The color</source>
        <translation>La couleur</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rouge décimal</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Vert décimal</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Bleu décimal</translation>
    </message>
    <message>
        <source>Hexadecimal triplet</source>
        <translation>Triplet hexadécimal</translation>
    </message>
    <message>
        <source>Red hex</source>
        <translation>Rouge hex</translation>
    </message>
    <message>
        <source>Green hex</source>
        <translation>Vert hex</translation>
    </message>
    <message>
        <source>Blue hex</source>
        <translation>Bleu hex</translation>
    </message>
    <message>
        <source>Red hex step</source>
        <translation>Rouge hex pas à pas</translation>
    </message>
    <message>
        <source>Green hex step</source>
        <translation>Vert hex pas à pas</translation>
    </message>
    <message>
        <source>Blue hex step</source>
        <translation>Bleu hex pas à pas</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Liste de couleurs</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <translation>Visiter la page web</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Capture depuis l&apos;écran</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>Ca&amp;pturer</translation>
    </message>
    <message>
        <source>Magnified screen</source>
        <translation>Écran agrandi</translation>
    </message>
    <message>
        <source>Color under the pointer</source>
        <translation>Couleur sous le pointeur</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Arrêter l&apos;animation</translation>
    </message>
    <message>
        <source>Play animation</source>
        <translation>Lancer l&apos;animation</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>&amp;Figer</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Color list (*.clr)</source>
        <translation>Liste de couleurs (*.clr)</translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Load color list</source>
        <translation>Charger une liste de couleurs</translation>
    </message>
    <message>
        <source>Save color list</source>
        <translation>Enregistrer la liste de couleurs</translation>
    </message>
    <message>
        <source>Check contrast…</source>
        <translation>Vérifier le contraste…</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Utiliser comme arrière-plan</translation>
    </message>
    <message>
        <source>Use as text</source>
        <translation>Utiliser comme texte</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier en tant que</translation>
    </message>
    <message>
        <source>Rename color</source>
        <translation>Renommer la couleur</translation>
    </message>
    <message>
        <source>&amp;Name of %1:</source>
        <translation>&amp;Nom de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriétés personnalisées CSS (*.css)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme (*.css)</source>
        <translation>Thème Tailwind CSS (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>Variables SCSS (*.scss)</translation>
    </message>
    <message>
        <source>Design tokens (*.tokens.json *.json)</source>
        <translation>Design tokens (*.tokens.json *.json)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Nuancier Adobe Swatch Exchange (*.ase)</translation>
    </message>
</context>
</TS>

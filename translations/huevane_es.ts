<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColorListFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>No colors in file %1</source>
        <translation>No hay colores en el archivo %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A color picker for web colors: without options it shows its window.
Exit status: 0 when all went well, 1 when a pick was cancelled with Escape,
2 for a command line that cannot be read, 3 when a pick found no way to read
the screen.</source>
        <translation>Un selector de colores web: sin opciones muestra su ventana.
Código de salida: 0 si todo fue bien, 1 si se canceló una selección con Escape,
2 si la línea de órdenes no se puede leer, 3 si una selección no encontró forma de
leer la pantalla.</translation>
    </message>
    <message>
        <source>Pick one color from the screen without the window, print its code on a line of its own and exit.</source>
        <translation>Tomar un color de la pantalla sin la ventana, escribir su código en una línea propia y salir.</translation>
    </message>
    <message>
        <source>The form of the code --pick prints, one of the &quot;Copy as&quot; menu&apos;s: %1.</source>
        <translation>La forma del código que escribe --pick, una de las del menú «Copiar como»: %1.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The value of --format in the help: &quot;--format &lt;format&gt;&quot;</extracomment>
        <translation>formato</translation>
    </message>
    <message>
        <source>Start the window with the capture from screen running.</source>
        <translation>Abrir la ventana y empezar a capturar de la pantalla.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--pick and --capture exclude each other.</source>
        <translation>--pick y --capture se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format va con --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;.</source>
        <translation>Formato desconocido «%1».</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texto normal</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texto normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texto grande</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>No textual</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TCaptureOverlay</name>
    <message>
        <source>Capture from screen</source>
        <translation>Capturar de la pantalla</translation>
    </message>
    <message>
        <source>Click a pixel to take its color, or move the pick point with the arrow keys and press Return or Space. Escape cancels.</source>
        <translation>Haga clic en un píxel para tomar su color, o mueva el punto de selección con las teclas de flecha y pulse Intro o Espacio. Escape cancela.</translation>
    </message>
</context>
<context>
    <name>TCaptureSession</name>
    <message>
        <source>Cannot capture the screen: %1</source>
        <translation>No se puede capturar la pantalla: %1</translation>
    </message>
    <message>
        <source>there is no way</source>
        <translation>no hay ninguna forma de hacerlo</translation>
    </message>
</context>
<context>
    <name>TColorListKeeper</name>
    <message>
        <source>Cannot keep the color list: %1</source>
        <translation>No se puede conservar la lista de colores: %1</translation>
    </message>
</context>
<context>
    <name>TContrastSample</name>
    <message>
        <source>Normal text, %L1 px</source>
        <translation>Texto normal, %L1 px</translation>
    </message>
    <message>
        <source>Large text, %L1 px</source>
        <translation>Texto grande, %L1 px</translation>
    </message>
    <message>
        <source>Large bold text, %L1 px</source>
        <translation>Texto grande en negrita, %L1 px</translation>
    </message>
</context>
<context>
    <name>TContrastWindow</name>
    <message>
        <source>Contrast ratio</source>
        <translation>Relación de contraste</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de luminosidad APCA</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fondo:</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Normal, large and large bold text and a focus ring, in the text color on the background color</source>
        <translation>Texto normal, grande y grande en negrita y un anillo de foco, en el color del texto sobre el color de fondo</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Relación de contraste:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>Suggest a color for:</source>
        <translation>Sugerir un color para:</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Fo&amp;ndo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the figures as one line of text</source>
        <translation>Copiar los valores como una línea de texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Text color code</source>
        <translation>Código del color del texto</translation>
    </message>
    <message>
        <source>Background color code</source>
        <translation>Código del color de fondo</translation>
    </message>
    <message>
        <source>follows the current color</source>
        <translation>sigue el color actual</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The caption of a level&apos;s row: &quot;AA normal text:&quot;</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Nearest passing color for %1</source>
        <translation>%1: color más cercano con contraste suficiente</translation>
    </message>
    <message>
        <source>Nearest passing color code for %1</source>
        <translation>%1: código del color más cercano con contraste suficiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Cumple</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No cumple</translation>
    </message>
    <message>
        <source>Use %1 as text color</source>
        <translation>Usar %1 como color del texto</translation>
    </message>
    <message>
        <source>Use %1 as background color</source>
        <translation>Usar %1 como color de fondo</translation>
    </message>
    <message>
        <source>none of this hue</source>
        <translation>ninguno de este tono</translation>
    </message>
    <message>
        <source>At least %L1:1</source>
        <translation>Al menos %L1:1</translation>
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
        <translation>No se puede insertar una línea</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de rango (%1)</translation>
    </message>
</context>
<context>
    <name>TPortal</name>
    <message>
        <source>the request was cancelled</source>
        <translation>se canceló la solicitud</translation>
    </message>
    <message>
        <source>the desktop refused the request</source>
        <translation>el escritorio rechazó la solicitud</translation>
    </message>
    <message>
        <source>the desktop gave no screenshot file</source>
        <translation>el escritorio no entregó ningún archivo de captura de pantalla</translation>
    </message>
    <message>
        <source>there is no screen</source>
        <translation>no hay ninguna pantalla</translation>
    </message>
    <message>
        <source>the desktop gave no color</source>
        <translation>el escritorio no entregó ningún color</translation>
    </message>
    <message>
        <source>there is no session bus (%1)</source>
        <translation>no hay ningún bus de sesión (%1)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %L1 s</source>
        <translation>el portal del escritorio no respondió en %L1 s</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>no display</source>
        <translation>no hay ningún servidor gráfico</translation>
    </message>
</context>
<context>
    <name>TVelColorPick</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>TfrmColors</name>
    <message>
        <source>Color list:</source>
        <translation>Lista:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>The color:</source>
        <translation>El color:</translation>
    </message>
    <message>
        <source>Web safe color:</source>
        <translation>Color web seguro:</translation>
    </message>
    <message>
        <source>The color is web safe</source>
        <translation>El color es seguro para la web</translation>
    </message>
    <message>
        <source>Copy to clipboard as:</source>
        <translation>Copiar como:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Hexadecimal triplet:</source>
        <translation>Triplete hexadecimal:</translation>
    </message>
    <message>
        <source>Select safe color</source>
        <translation>Elegir el color web seguro</translation>
    </message>
    <message>
        <source>Gradient bars</source>
        <translation>Barras de degradado</translation>
    </message>
    <message>
        <source>Web safe colors palette</source>
        <translation>Colores web seguros</translation>
    </message>
    <message>
        <source>Web safe color</source>
        <translation>Color web seguro</translation>
    </message>
    <message>
        <source>The color</source>
        <translation>El color</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rojo decimal</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Verde decimal</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Azul decimal</translation>
    </message>
    <message>
        <source>Hexadecimal triplet</source>
        <translation>Triplete hexadecimal</translation>
    </message>
    <message>
        <source>Red hex</source>
        <translation>Rojo hex</translation>
    </message>
    <message>
        <source>Green hex</source>
        <translation>Verde hex</translation>
    </message>
    <message>
        <source>Blue hex</source>
        <translation>Azul hex</translation>
    </message>
    <message>
        <source>Red hex step</source>
        <translation>Rojo hex paso a paso</translation>
    </message>
    <message>
        <source>Green hex step</source>
        <translation>Verde hex paso a paso</translation>
    </message>
    <message>
        <source>Blue hex step</source>
        <translation>Azul hex paso a paso</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Lista de colores</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Capturar de la pantalla</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>Ca&amp;pturar</translation>
    </message>
    <message>
        <source>Magnified screen</source>
        <translation>Pantalla ampliada</translation>
    </message>
    <message>
        <source>Color under the pointer</source>
        <translation>Color bajo el puntero</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Detener la animación</translation>
    </message>
    <message>
        <source>Play animation</source>
        <translation>Reproducir la animación</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>Co&amp;ngelar</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Color list (*.clr)</source>
        <translation>Lista de colores (*.clr)</translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Load color list</source>
        <translation>Cargar una lista de colores</translation>
    </message>
    <message>
        <source>Save color list</source>
        <translation>Guardar la lista de colores</translation>
    </message>
    <message>
        <source>Check contrast…</source>
        <translation>Comprobar el contraste…</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Usar como fondo</translation>
    </message>
    <message>
        <source>Use as text</source>
        <translation>Usar como texto</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Rename color</source>
        <translation>Cambiar nombre del color</translation>
    </message>
    <message>
        <source>&amp;Name of %1:</source>
        <translation>&amp;Nombre de %1:</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propiedades personalizadas CSS (*.css)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme (*.css)</source>
        <translation>Tema de Tailwind CSS (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>Variables SCSS (*.scss)</translation>
    </message>
    <message>
        <source>Design tokens (*.tokens.json *.json)</source>
        <translation>Tokens de diseño (*.tokens.json *.json)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Muestras Adobe Swatch Exchange (*.ase)</translation>
    </message>
</context>
</TS>

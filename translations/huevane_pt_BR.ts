<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColorListFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>No colors in file %1</source>
        <translation>Nenhuma cor no arquivo %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A color picker for web colors: without options it shows its window.
Exit status: 0 when all went well, 1 when a pick was cancelled with Escape,
2 for a command line that cannot be read, 3 when a pick found no way to read
the screen.</source>
        <translation>Um seletor de cores para a web: sem opções, mostra sua janela.
Status de saída: 0 quando tudo correu bem, 1 quando uma seleção foi cancelada com
Esc, 2 para uma linha de comando que não pode ser lida, 3 quando uma seleção não
encontrou nenhum meio de ler a tela.</translation>
    </message>
    <message>
        <source>Pick one color from the screen without the window, print its code on a line of its own and exit.</source>
        <translation>Seleciona uma cor da tela sem a janela, imprime seu código em uma linha própria e sai.</translation>
    </message>
    <message>
        <source>The form of the code --pick prints, one of the &quot;Copy as&quot; menu&apos;s: %1.</source>
        <translation>A forma do código que --pick imprime, uma das oferecidas pelo menu “Copiar como”: %1.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The value of --format in the help: &quot;--format &lt;format&gt;&quot;</extracomment>
        <translation>formato</translation>
    </message>
    <message>
        <source>Start the window with the capture from screen running.</source>
        <translation>Abre a janela já capturando da tela.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--pick and --capture exclude each other.</source>
        <translation>--pick e --capture são mutuamente exclusivos.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format só pode ser usado com --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;.</source>
        <translation>Formato desconhecido “%1”.</translation>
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
        <translation>Não textual</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TCaptureOverlay</name>
    <message>
        <source>Click a pixel to take its color, or move the pick point with the arrow keys and press Return or Space. Escape cancels.</source>
        <translation>Clique em um pixel para pegar sua cor, ou mova o ponto de seleção com as teclas de seta e pressione Enter ou Espaço. Esc cancela.</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Capturar da tela</translation>
    </message>
</context>
<context>
    <name>TCaptureSession</name>
    <message>
        <source>Cannot capture the screen: %1</source>
        <translation>Não foi possível capturar a tela: %1</translation>
    </message>
    <message>
        <source>there is no way</source>
        <translation>não há nenhum meio para isso</translation>
    </message>
</context>
<context>
    <name>TColorListKeeper</name>
    <message>
        <source>Cannot keep the color list: %1</source>
        <translation>Não foi possível guardar a lista de cores: %1</translation>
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
        <translation>Texto grande em negrito, %L1 px</translation>
    </message>
</context>
<context>
    <name>TContrastWindow</name>
    <message>
        <source>Contrast ratio</source>
        <translation>Razão de contraste</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de luminosidade APCA</translation>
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
        <translation>&amp;Fundo:</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>T&amp;rocar</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Normal, large and large bold text and a focus ring, in the text color on the background color</source>
        <translation>Texto normal, grande e grande em negrito e um anel de foco, na cor do texto sobre a cor de fundo</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Razão de contraste:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>Suggest a color for:</source>
        <translation>Sugerir uma cor para:</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Fu&amp;ndo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the figures as one line of text</source>
        <translation>Copiar os valores como uma linha de texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Text color code</source>
        <translation>Código da cor do texto</translation>
    </message>
    <message>
        <source>Background color code</source>
        <translation>Código da cor de fundo</translation>
    </message>
    <message>
        <source>follows the current color</source>
        <translation>segue a cor atual</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The caption of a level&apos;s row: &quot;AA normal text:&quot;</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Nearest passing color for %1</source>
        <translation>%1: cor mais próxima com contraste suficiente</translation>
    </message>
    <message>
        <source>Nearest passing color code for %1</source>
        <translation>%1: código da cor mais próxima com contraste suficiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Atende</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Não atende</translation>
    </message>
    <message>
        <source>Use %1 as text color</source>
        <translation>Usar %1 como cor do texto</translation>
    </message>
    <message>
        <source>Use %1 as background color</source>
        <translation>Usar %1 como cor de fundo</translation>
    </message>
    <message>
        <source>none of this hue</source>
        <translation>nenhuma deste matiz</translation>
    </message>
    <message>
        <source>At least %L1:1</source>
        <translation>Pelo menos %L1:1</translation>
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
        <translation>Não foi possível inserir uma linha</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
</context>
<context>
    <name>TPortal</name>
    <message>
        <source>the request was cancelled</source>
        <translation>a solicitação foi cancelada</translation>
    </message>
    <message>
        <source>the desktop refused the request</source>
        <translation>o ambiente de trabalho recusou a solicitação</translation>
    </message>
    <message>
        <source>the desktop gave no screenshot file</source>
        <translation>o ambiente de trabalho não forneceu nenhum arquivo de captura de tela</translation>
    </message>
    <message>
        <source>there is no screen</source>
        <translation>não há nenhuma tela</translation>
    </message>
    <message>
        <source>the desktop gave no color</source>
        <translation>o ambiente de trabalho não forneceu nenhuma cor</translation>
    </message>
    <message>
        <source>there is no session bus (%1)</source>
        <translation>não há nenhum barramento de sessão (%1)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %L1 s</source>
        <translation>o portal do ambiente de trabalho não respondeu em %L1 s</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>no display</source>
        <translation>nenhum servidor gráfico</translation>
    </message>
</context>
<context>
    <name>TVelColorPick</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Cores</translation>
    </message>
    <message>
        <source>The color:</source>
        <translation>A cor:</translation>
    </message>
    <message>
        <source>Web safe color:</source>
        <translation>Cor web segura:</translation>
    </message>
    <message>
        <source>The color is web safe</source>
        <translation>A cor é segura para a web</translation>
    </message>
    <message>
        <source>Copy to clipboard as:</source>
        <translation>Copiar como:</translation>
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
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Hexadecimal triplet:</source>
        <translation>Tripleto hexadecimal:</translation>
    </message>
    <message>
        <source>Select safe color</source>
        <translation>Selecionar a cor segura para a web</translation>
    </message>
    <message>
        <source>Gradient bars</source>
        <translation>Barras de gradiente</translation>
    </message>
    <message>
        <source>Web safe colors palette</source>
        <translation>Cores web seguras</translation>
    </message>
    <message>
        <source>Web safe color</source>
        <translation>Cor segura para a web</translation>
    </message>
    <message>
        <source>The color</source>
        <translation>A cor</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Vermelho decimal</translation>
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
        <translation>Tripleto hexadecimal</translation>
    </message>
    <message>
        <source>Red hex</source>
        <translation>Vermelho hex</translation>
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
        <translation>Ajustar vermelho hex</translation>
    </message>
    <message>
        <source>Green hex step</source>
        <translation>Ajustar verde hex</translation>
    </message>
    <message>
        <source>Blue hex step</source>
        <translation>Ajustar azul hex</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Lista de cores</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <translation>Visitar a página web</translation>
    </message>
    <message>
        <source>Capture from screen</source>
        <translation>Capturar da tela</translation>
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
        <translation>Tela ampliada</translation>
    </message>
    <message>
        <source>Color under the pointer</source>
        <translation>Cor sob o ponteiro</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Parar animação</translation>
    </message>
    <message>
        <source>Play animation</source>
        <translation>Reproduzir animação</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>Con&amp;gelar</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Color list (*.clr)</source>
        <translation>Lista de cores (*.clr)</translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Load color list</source>
        <translation>Carregar lista de cores</translation>
    </message>
    <message>
        <source>Save color list</source>
        <translation>Salvar lista de cores</translation>
    </message>
    <message>
        <source>Check contrast…</source>
        <translation>Verificar contraste…</translation>
    </message>
    <message>
        <source>Use as background</source>
        <translation>Usar como fundo</translation>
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
        <translation>Renomear cor</translation>
    </message>
    <message>
        <source>&amp;Name of %1:</source>
        <translation>&amp;Nome de %1:</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriedades personalizadas CSS (*.css)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme (*.css)</source>
        <translation>Tema do Tailwind CSS (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>Variáveis SCSS (*.scss)</translation>
    </message>
    <message>
        <source>Design tokens (*.tokens.json *.json)</source>
        <translation>Tokens de design (*.tokens.json *.json)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Amostras Adobe Swatch Exchange (*.ase)</translation>
    </message>
</context>
</TS>

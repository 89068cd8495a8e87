<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Versão X.X.X</source>
        <translation>Version X.X.X</translation>
    </message>
    <message>
        <source>Mês / Ano</source>
        <translation>Month / Year</translation>
    </message>
    <message>
        <source>Defina os eixos e marque os pontos da curva.</source>
        <translation>Define the axes and mark the points of the curve.</translation>
    </message>
    <message>
        <source>Este programa é uma ferramenta para se obter coordenadas de pontos cujo gráfico está contido numa imagem. </source>
        <translation>This program is a tool for getting the coordinates of points whose graph is contained in a picture. </translation>
    </message>
    <message>
        <source>Feito em C++ com a biblioteca Qt.</source>
        <translation>Made in C++ with the Qt library.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Fevereiro / 2019</source>
        <translation>February / 2019</translation>
    </message>
</context>
<context>
    <name>TAxisPage</name>
    <message>
        <source>Eixos</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarítmica</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Eixo X</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Cruza o eixo Y em X=0 ?</source>
        <translation>Crosses the Y axis at X=0?</translation>
    </message>
    <message>
        <source>Eixo Y</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Cruza o eixo X em Y=0 ?</source>
        <translation>Crosses the X axis at Y=0?</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Oliva</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Azul-marinho</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Roxo</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Azul-petróleo</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Prata</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lima</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fúcsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Água</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Verde-dinheiro</source>
        <translation>Money green</translation>
    </message>
    <message>
        <source>Azul-céu</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Creme</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Cinza-médio</source>
        <translation>Medium grey</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Cor da curva</source>
        <translation>Curve colour</translation>
    </message>
</context>
<context>
    <name>TColorScanPage</name>
    <message>
        <source>Busca por cor</source>
        <translation>Colour search</translation>
    </message>
    <message>
        <source>Faixa de cores</source>
        <translation>Colour range</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>dX</source>
        <translation>dX</translation>
    </message>
    <message>
        <source>Espaçamento horizontal entre pontos</source>
        <translation>Horizontal spacing between points</translation>
    </message>
    <message>
        <source>dY</source>
        <translation>dY</translation>
    </message>
    <message>
        <source>Espaçamento vertical entre pontos</source>
        <translation>Vertical spacing between points</translation>
    </message>
    <message>
        <source>Busca em retângulo</source>
        <translation>Scan rectangle</translation>
    </message>
    <message>
        <source>Posição fina</source>
        <translation>Fine position</translation>
    </message>
    <message>
        <source>Centro da linha</source>
        <translation>Line centre</translation>
    </message>
    <message>
        <source>Cada ponto encontrado vai para o centro da linha, entre pixels; manchas que não fazem parte de uma linha são descartadas</source>
        <translation>Each point found moves to the centre of the line, between pixels; blobs that are not part of a line are discarded</translation>
    </message>
    <message>
        <source>Marcadores</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>Um ponto no centro de cada marcador preenchido</source>
        <translation>One point at the centre of each filled marker</translation>
    </message>
    <message>
        <source>Mín. (px)</source>
        <translation>Min. (px)</translation>
    </message>
    <message>
        <source>Manchas com menos pixels que isto não são marcadores</source>
        <translation>Blobs with fewer pixels than this are not markers</translation>
    </message>
</context>
<context>
    <name>TCurveActions</name>
    <message>
        <source>Nova curva</source>
        <translation>New curve</translation>
    </message>
    <message>
        <source>Renomear curva</source>
        <translation>Rename curve</translation>
    </message>
    <message>
        <source>Excluir curva</source>
        <translation>Delete curve</translation>
    </message>
    <message>
        <source>Nome da nova curva:</source>
        <translation>Name of the new curve:</translation>
    </message>
    <message>
        <source>Novo nome da curva &quot;%1&quot;:</source>
        <translation>New name of the curve &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Excluir a curva &quot;%1&quot; e seu ponto?</source>
        <translation>Delete the curve &quot;%1&quot; and its point?</translation>
    </message>
    <message>
        <source>Excluir a curva &quot;%1&quot; e seus %2 pontos?</source>
        <translation>Delete the curve &quot;%1&quot; and its %2 points?</translation>
    </message>
</context>
<context>
    <name>TCurveChooser</name>
    <message>
        <source>Curva:</source>
        <translation>Curve:</translation>
    </message>
    <message>
        <source>%1
A curva em que os cliques, o apagar e a busca por cor agem (Ctrl+1 a Ctrl+9)</source>
        <translation>%1
The curve that clicks, erasing and the colour search act on (Ctrl+1 to Ctrl+9)</translation>
    </message>
</context>
<context>
    <name>TLoupeActions</name>
    <message>
        <source>Lupa sempre visível</source>
        <translation>Loupe always visible</translation>
    </message>
    <message>
        <source>Lupa 8×</source>
        <translation>Loupe 8×</translation>
    </message>
</context>
<context>
    <name>TManualPointsPage</name>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Tamamaho:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Erase</translation>
    </message>
</context>
<context>
    <name>TPictureArea</name>
    <message>
        <source> Coordenadas: erro de cálculo</source>
        <translation> Coordinates: calculation error</translation>
    </message>
</context>
<context>
    <name>TPictureInputs</name>
    <message>
        <source>Figura colada da área de transferência</source>
        <translation>Picture pasted from the clipboard</translation>
    </message>
    <message>
        <source>figura colada</source>
        <translation>pasted picture</translation>
    </message>
    <message>
        <source>Figura arrastada para a janela</source>
        <translation>Picture dropped on the window</translation>
    </message>
    <message>
        <source>figura arrastada</source>
        <translation>dropped picture</translation>
    </message>
    <message>
        <source>Não foi possível guardar a figura colada para salvá-la depois</source>
        <translation>The pasted picture could not be kept for saving it later</translation>
    </message>
    <message>
        <source>Colar figura</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <source>A área de transferência não contém uma figura nem o caminho de um arquivo.</source>
        <translation>The clipboard holds neither a picture nor the path of a file.</translation>
    </message>
</context>
<context>
    <name>TPictureOpening</name>
    <message>
        <source>%1 (página %2)</source>
        <translation>%1 (page %2)</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; está danificada ou incompleta: %2. Abri-la assim mesmo?</source>
        <translation>The picture &quot;%1&quot; is damaged or incomplete: %2. Open it anyway?</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; está danificada ou incompleta: %2. Abri-la assim mesmo? A definição dos eixos recomeça e os pontos marcados serão descartados.</source>
        <translation>The picture &quot;%1&quot; is damaged or incomplete: %2. Open it anyway? The definition of the axes starts over and the points marked will be discarded.</translation>
    </message>
</context>
<context>
    <name>TPictureRegion</name>
    <message>
        <source>Selecione a região da figura a usar</source>
        <translation>Select the region of the picture to use</translation>
    </message>
    <message>
        <source>Abra primeiro a imagem que contém o gráfico.</source>
        <translation>First open the picture that holds the chart.</translation>
    </message>
    <message>
        <source>A figura inteira já está em uso.</source>
        <translation>The whole picture is already in use.</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Figura inteira</source>
        <translation>Whole picture</translation>
    </message>
    <message>
        <source>Usar só a região selecionada da figura? A definição dos eixos recomeça e os pontos marcados serão descartados.</source>
        <translation>Use only the selected region of the picture? The definition of the axes starts over and the points marked will be discarded.</translation>
    </message>
    <message>
        <source>Voltar à figura inteira? A definição dos eixos recomeça e os pontos marcados serão descartados.</source>
        <translation>Go back to the whole picture? The definition of the axes starts over and the points marked will be discarded.</translation>
    </message>
</context>
<context>
    <name>TProposalActions</name>
    <message>
        <source>%1 = %2 e %3 (logarítmica)</source>
        <translation>%1 = %2 and %3 (logarithmic)</translation>
    </message>
    <message>
        <source>%1 = %2 e %3 (linear)</source>
        <translation>%1 = %2 and %3 (linear)</translation>
    </message>
    <message>
        <source>Propor calibração</source>
        <translation>Propose calibration</translation>
    </message>
    <message>
        <source>Propor calibração ao abrir figura</source>
        <translation>Propose calibration on opening a picture</translation>
    </message>
    <message>
        <source>Não foram encontrados na figura eixos com valores legíveis. Defina os eixos com cliques, como de costume.</source>
        <translation>No axes with readable values were found in the picture. Define the axes with clicks, as usual.</translation>
    </message>
    <message>
        <source>Os eixos e os valores de duas marcas de cada eixo foram lidos da figura: %1; %2. As linhas tracejadas e os círculos mostram onde. Usar esta calibração?</source>
        <translation>The axes and the values of two marks on each axis were read from the picture: %1; %2. The dashed lines and the circles show where. Use this calibration?</translation>
    </message>
</context>
<context>
    <name>TSidePanel</name>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;Abrir Figura</source>
        <translation>&amp;Open Picture</translation>
    </message>
    <message>
        <source>&amp;Gerar Tabela</source>
        <translation>&amp;Generate Table</translation>
    </message>
    <message>
        <source>&amp;Redefinir Eixos</source>
        <translation>&amp;Redefine Axes</translation>
    </message>
    <message>
        <source>&amp;Mais</source>
        <translation>&amp;More</translation>
    </message>
    <message>
        <source>Definição de eixos</source>
        <translation>Axis definition</translation>
    </message>
    <message>
        <source>Pontos por clique (manual)</source>
        <translation>Points by click (manual)</translation>
    </message>
    <message>
        <source>Pontos por varredura (automático)</source>
        <translation>Points by scan (automatic)</translation>
    </message>
</context>
<context>
    <name>TUndoActions</name>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>TWorkFileActions</name>
    <message>
        <source>Salvar trabalho</source>
        <translation>Save work</translation>
    </message>
    <message>
        <source>Salvar trabalho como...</source>
        <translation>Save work as...</translation>
    </message>
    <message>
        <source>trabalho</source>
        <translation>work</translation>
    </message>
    <message>
        <source>Não foi possível salvar o trabalho &quot;%1&quot;: %2</source>
        <translation>The work &quot;%1&quot; could not be saved: %2</translation>
    </message>
    <message>
        <source>O trabalho &quot;%1&quot; foi feito numa área de figura de %2 × %3 pixels, e a desta janela tem %4 × %5; os pontos não cairiam nos mesmos lugares da figura</source>
        <translation>The work &quot;%1&quot; was done on a picture area of %2 × %3 pixels, and this window&apos;s has %4 × %5; the points would not fall on the same places of the picture</translation>
    </message>
    <message>
        <source>%1. Abrir o trabalho assim mesmo?</source>
        <translation>%1. Open the work anyway?</translation>
    </message>
    <message>
        <source>Salvar o trabalho antes de fechar?</source>
        <translation>Save the work before closing?</translation>
    </message>
</context>
</TS>

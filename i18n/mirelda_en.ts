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
    <name>TBatchExtract</name>
    <message>
        <source>O trabalho &quot;%1&quot; não tem os eixos calibrados</source>
        <translation>The work &quot;%1&quot; does not have its axes calibrated</translation>
    </message>
    <message>
        <source>O espaçamento &quot;%1&quot; do trabalho &quot;%2&quot; não é um número inteiro</source>
        <translation>The spacing &quot;%1&quot; of the work &quot;%2&quot; is not a whole number</translation>
    </message>
    <message>
        <source>O trabalho &quot;%1&quot; não tem uma busca por cor para repetir</source>
        <translation>The work &quot;%1&quot; has no colour scan to repeat</translation>
    </message>
    <message>
        <source>a figura está danificada: %1</source>
        <translation>the picture is damaged: %1</translation>
    </message>
    <message>
        <source>documentos PDF não são lidos com --extract; salve a página como figura</source>
        <translation>PDF documents are not read with --extract; save the page as a picture</translation>
    </message>
    <message>
        <source>%1: erro: %2</source>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <source>%1: já existe %2; pulada (use --force para refazer)</source>
        <translation>%1: %2 exists already; skipped (use --force to make it again)</translation>
    </message>
    <message>
        <source>%1: 1 ponto -&gt; %2</source>
        <translation>%1: 1 point -&gt; %2</translation>
    </message>
    <message>
        <source>%1: %2 pontos -&gt; %3</source>
        <translation>%1: %2 points -&gt; %3</translation>
    </message>
    <message>
        <source>a figura precisaria de %1 MB de memória, mais que os %2 MB permitidos; aumente-os com --memory</source>
        <translation>the picture would need %1 MB of memory, more than the %2 MB allowed; allow more with --memory</translation>
    </message>
    <message>
        <source>%1 já é o resultado de %2; renomeie uma das figuras</source>
        <translation>%1 is already the result of %2; rename one of the pictures</translation>
    </message>
    <message>
        <source>O trabalho &quot;%1&quot; foi feito numa área de figura que o Mirelda não abre. %2</source>
        <translation>The work &quot;%1&quot; was made in a picture area that Mirelda does not open. %2</translation>
    </message>
    <message>
        <source>mirelda: não foi possível criar a pasta &quot;%1&quot;</source>
        <translation>mirelda: could not create the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>não foi possível abrir o relatório &quot;%1&quot;: %2</source>
        <translation>could not open the report &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não foi possível escrever no relatório &quot;%1&quot;: %2</source>
        <translation>could not write to the report &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a entrada padrão</source>
        <extracomment>Put in for %1 after &quot;a lista de figuras&quot; (the picture list): where it is read from.</extracomment>
        <translation>from the standard input</translation>
    </message>
    <message>
        <source>a lista de figuras %1 tem um byte nulo na linha %2; não é uma lista de nomes</source>
        <translation>the picture list %1 has a null byte on line %2; it is not a list of names</translation>
    </message>
    <message>
        <source>a lista de figuras %1 tem na linha %2 um nome de mais de %3 bytes</source>
        <translation>the picture list %1 has a name of more than %3 bytes on line %2</translation>
    </message>
    <message>
        <source>a lista de figuras %1 tem mais de %2 nomes; divida-a em listas menores</source>
        <translation>the picture list %1 has more than %2 names; split it into smaller lists</translation>
    </message>
    <message>
        <source>não foi possível abrir a lista de figuras %1: %2</source>
        <translation>could not open the picture list %1: %2</translation>
    </message>
    <message>
        <source>não foi possível ler a lista de figuras %1: %2</source>
        <translation>could not read the picture list %1: %2</translation>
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
    <name>TColorPreset</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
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
    <name>TCommandLine</name>
    <message>
        <source>Mostra esta ajuda e sai.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra a versão do Mirelda e sai.</source>
        <translation>Shows Mirelda&apos;s version and exits.</translation>
    </message>
    <message>
        <source>Sem janela: repete em cada figura a busca por cor de cada curva.</source>
        <translation>No window: repeats each curve&apos;s colour scan on every picture.</translation>
    </message>
    <message>
        <source>trabalho</source>
        <translation>work</translation>
    </message>
    <message>
        <source>Com --extract: a pasta das tabelas (a atual, se omitida).</source>
        <translation>With --extract: the folder of the tables (the current one if omitted).</translation>
    </message>
    <message>
        <source>pasta</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Com --extract: a memória das figuras, em MiB (%1, se omitida).</source>
        <translation>With --extract: the pictures&apos; memory, in MiB (%1 if omitted).</translation>
    </message>
    <message>
        <source>Com --extract: lê mais figuras da lista, um nome por linha.</source>
        <translation>With --extract: reads more pictures from the list, one name per line.</translation>
    </message>
    <message>
        <source>lista</source>
        <translation>list</translation>
    </message>
    <message>
        <source>Com --extract: acrescenta ao relatório uma linha JSON por figura.</source>
        <translation>With --extract: appends a JSON line per picture to the report.</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Com --extract: refaz também as tabelas que já existem.</source>
        <translation>With --extract: makes again even the tables that exist already.</translation>
    </message>
    <message>
        <source>Com --extract: quantas figuras são lidas ao mesmo tempo.</source>
        <translation>With --extract: how many pictures are read at once.</translation>
    </message>
    <message>
        <source>Com en, mostra o Mirelda em inglês; pt é o idioma de sempre.</source>
        <translation>With en, shows Mirelda in English; pt is the default language.</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>A figura ou o documento PDF a abrir.</source>
        <translation>The picture or PDF document to open.</translation>
    </message>
    <message>
        <source>[arquivo]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Uso: mirelda [opções] [arquivo]
     mirelda --extract TRABALHO.mirelda [FIGURA...] [--files-from LISTA]
             [--output PASTA] [--memory MiB] [--jobs N] [--report ARQUIVO] [--force]
Obtém as coordenadas dos pontos de um gráfico contido numa imagem.

Opções:
  -h, --help          %1
  -v, --version       %2
  --extract TRABALHO  %3
                      Para cada figura.png grava a tabela figura.csv; uma linha por
                      figura diz quantos pontos foram achados, ou o erro. Uma tabela
                      que já existe é pulada. Sai com 0 se todas foram gravadas ou
                      puladas, 1 se alguma falhou, 2 se o trabalho, a lista ou o
                      relatório não podem ser usados.
  --files-from LISTA  %4
                      Vêm depois das figuras dadas como argumento; - lê a lista da
                      entrada padrão; linhas vazias são puladas.
  --output PASTA      %5
  --memory MiB        %6
                      As figuras lidas ao mesmo tempo ocupam juntas no máximo isso;
                      uma figura espera a sua vez, e uma que sozinha precisaria
                      de mais é recusada.
  --jobs N            %7
                      De 1 a 256; uma por núcleo, se omitido.
  --report ARQUIVO    %8
                      Cada linha é gravada quando a figura termina: entrada, tabela,
                      pontos, situação, erro e segundos.
  --force             %9
  --lang IDIOMA       %10
                      Também pela variável MIRELDA_LANG.

Argumentos:
  arquivo             A figura ou o documento PDF a abrir, mostrado assim que a janela se abre.
</source>
        <translation>Usage: mirelda [options] [file]
       mirelda --extract WORK.mirelda [PICTURE...] [--files-from LIST]
               [--output FOLDER] [--memory MiB] [--jobs N] [--report FILE] [--force]
Gets the coordinates of the points of a chart in a picture.

Options:
  -h, --help          %1
  -v, --version       %2
  --extract WORK      %3
                      For each picture.png writes the table picture.csv; a line per
                      picture says how many points were found, or the error. A table
                      that exists already is skipped. Exits with 0 if all were
                      written or skipped, 1 if any failed, 2 if the work, the list or
                      the report cannot be used.
  --files-from LIST   %4
                      They come after the pictures given as arguments; - reads the
                      list from the standard input; empty lines are skipped.
  --output FOLDER     %5
  --memory MiB        %6
                      The pictures read at once take at most this together; a
                      picture waits for its turn, and one that alone would need
                      more is refused.
  --jobs N            %7
                      From 1 to 256; one per core if omitted.
  --report FILE       %8
                      Each line is written when its picture ends: input, output,
                      points, status, error and seconds.
  --force             %9
  --lang LANGUAGE     %10
                      Also set by the environment variable MIRELDA_LANG.

Arguments:
  file                The picture or PDF document to open, shown as soon as the window opens.
</translation>
    </message>
    <message>
        <source>--extract, --output, --memory, --files-from, --report e --jobs pedem um valor</source>
        <translation>--extract, --output, --memory, --files-from, --report and --jobs need a value</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--memory pede um número inteiro de MiB, de 1 a %1, e não &quot;%2&quot;</source>
        <translation>--memory needs a whole number of MiB, from 1 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--jobs pede um número inteiro de figuras, de 1 a %1, e não &quot;%2&quot;</source>
        <translation>--jobs needs a whole number of pictures, from 1 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--extract pede ao menos uma figura</source>
        <translation>--extract needs at least one picture</translation>
    </message>
    <message>
        <source>o Mirelda fala pt e en, e não &quot;%1&quot; (--lang ou MIRELDA_LANG)</source>
        <translation>Mirelda speaks pt and en, not &quot;%1&quot; (--lang or MIRELDA_LANG)</translation>
    </message>
    <message>
        <source>--%1 só vale com --extract</source>
        <translation>--%1 only applies with --extract</translation>
    </message>
    <message>
        <source>abre-se um arquivo por vez; aberto só &quot;%1&quot;</source>
        <translation>one file is opened at a time; opened only &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lang pede um idioma: pt ou en</source>
        <translation>--lang needs a language: pt or en</translation>
    </message>
</context>
<context>
    <name>TCommonX</name>
    <message>
        <source>%1: não é função de x (volta em x perto de x = %2); use os pontos da tabela</source>
        <translation>%1: not a function of x (it turns back in x near x = %2); use the table&apos;s points</translation>
    </message>
    <message>
        <source>Do: &quot;%1&quot; não é um número.</source>
        <translation>From: &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Até: &quot;%1&quot; não é um número.</source>
        <translation>To: &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Passo: &quot;%1&quot; não é um número.</source>
        <translation>Step: &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Quantidade: &quot;%1&quot; não é um número inteiro.</source>
        <translation>Count: &quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>Quantidade: deve ser ao menos 1.</source>
        <translation>Count: must be at least 1.</translation>
    </message>
    <message>
        <source>Quantidade: no máximo 1.000.000 valores de x.</source>
        <translation>Count: at most 1,000,000 x values.</translation>
    </message>
    <message>
        <source>Do: numa escala logarítmica x deve ser maior que zero.</source>
        <translation>From: on a logarithmic scale x must be greater than zero.</translation>
    </message>
    <message>
        <source>Até: deve ser maior ou igual a Do.</source>
        <translation>To: must be greater than or equal to From.</translation>
    </message>
    <message>
        <source>Passo: o intervalo daria mais de 1.000.000 valores de x.</source>
        <translation>Step: the range would give more than 1,000,000 x values.</translation>
    </message>
    <message>
        <source>Passo: deve ser maior que zero.</source>
        <translation>Step: must be greater than zero.</translation>
    </message>
    <message>
        <source>Passo: numa escala logarítmica o passo é o fator entre dois valores de x vizinhos e deve ser maior que 1.</source>
        <translation>Step: on a logarithmic scale the step is the factor between two neighbouring x values and must be greater than 1.</translation>
    </message>
    <message>
        <source>Quantidade: com Do diferente de Até são precisos ao menos 2 valores.</source>
        <translation>Count: with From different from To, at least 2 values are needed.</translation>
    </message>
    <message>
        <source>x de uma curva: essa curva não existe.</source>
        <translation>x of a curve: that curve does not exist.</translation>
    </message>
    <message>
        <source>x de uma curva: %1 não tem pontos.</source>
        <translation>x of a curve: %1 has no points.</translation>
    </message>
</context>
<context>
    <name>TCommonXDialog</name>
    <message>
        <source>Tabela em x comuns</source>
        <translation>Table at common x</translation>
    </message>
    <message>
        <source>Intervalo de x</source>
        <translation>Range of x</translation>
    </message>
    <message>
        <source>Passo (fator):</source>
        <translation>Step (factor):</translation>
    </message>
    <message>
        <source>Passo:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>x de uma curva:</source>
        <translation>x of a curve:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Até:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>O eixo x é logarítmico: o passo é o fator entre dois valores de x vizinhos (2 dá 1, 2, 4, 8...).</source>
        <translation>The x axis is logarithmic: the step is the factor between two consecutive x values (2 gives 1, 2, 4, 8...).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TCommonXWindow</name>
    <message>
        <source>Tabela em x comuns</source>
        <translation>Table at common x</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar para área de transferência</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar em arquivo CSV</source>
        <translation>Save to a CSV file</translation>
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
    <name>TCurveNaming</name>
    <message>
        <source>O nome da curva não pode ficar vazio.</source>
        <translation>The curve&apos;s name cannot be empty.</translation>
    </message>
    <message>
        <source>O nome da curva passa de %1 caracteres.</source>
        <translation>The curve&apos;s name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>O nome da curva deve caber em uma linha.</source>
        <translation>The curve&apos;s name must fit on one line.</translation>
    </message>
    <message>
        <source>Já existe uma curva chamada &quot;%1&quot;.</source>
        <translation>There is already a curve named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Curva %1</source>
        <translation>Curve %1</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Arquivo texto (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Trabalho do Mirelda (*.mirelda)</source>
        <translation>Mirelda work (*.mirelda)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV com vírgula decimal (*.csv)</source>
        <translation>CSV with decimal comma (*.csv)</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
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
    <name>TPdfReader</name>
    <message>
        <source>O PDF &quot;%1&quot; não pôde ser aberto: %2</source>
        <translation>The PDF &quot;%1&quot; could not be opened: %2</translation>
    </message>
    <message>
        <source>o leitor de PDF do Mirelda deu uma resposta inválida</source>
        <translation>Mirelda&apos;s PDF reader gave an invalid answer</translation>
    </message>
    <message>
        <source>a leitura precisa de mais de %1 MB de memória</source>
        <translation>reading it needs more than %1 MB of memory</translation>
    </message>
    <message>
        <source>Abrindo o PDF &quot;%1&quot;...</source>
        <translation>Opening the PDF &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Desenhando a página %1 do PDF &quot;%2&quot;...</source>
        <translation>Drawing page %1 of the PDF &quot;%2&quot;...</translation>
    </message>
    <message>
        <source>o leitor de PDF do Mirelda, &quot;%1&quot;, não foi encontrado junto do programa</source>
        <translation>Mirelda&apos;s PDF reader, &quot;%1&quot;, was not found beside the program</translation>
    </message>
    <message>
        <source>o leitor de PDF do Mirelda, &quot;%1&quot;, não pôde ser iniciado: %2</source>
        <translation>Mirelda&apos;s PDF reader, &quot;%1&quot;, could not be started: %2</translation>
    </message>
    <message>
        <source>a leitura não terminou em %1 segundos</source>
        <translation>reading it did not end within %1 seconds</translation>
    </message>
    <message>
        <source>a leitura passou do limite de %1 segundos de processamento</source>
        <translation>reading it went over the limit of %1 seconds of processor time</translation>
    </message>
    <message>
        <source>o leitor de PDF parou de repente (o arquivo pode estar danificado ou precisar de mais de %1 MB de memória)</source>
        <translation>the PDF reader stopped suddenly (the file may be damaged or need more than %1 MB of memory)</translation>
    </message>
</context>
<context>
    <name>TPdfRender</name>
    <message>
        <source>O arquivo &quot;%1&quot; está vazio</source>
        <translation>The file &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>O PDF &quot;%1&quot; não tem nenhuma página</source>
        <translation>The PDF &quot;%1&quot; has no pages</translation>
    </message>
    <message>
        <source>O PDF &quot;%1&quot; é protegido por senha; o Mirelda não abre PDFs protegidos</source>
        <translation>The PDF &quot;%1&quot; is protected by a password; Mirelda does not open protected PDFs</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um PDF válido: está danificado ou incompleto</source>
        <translation>The file &quot;%1&quot; is not a valid PDF: it is damaged or incomplete</translation>
    </message>
    <message>
        <source>Não foi possível abrir o PDF &quot;%1&quot;</source>
        <translation>Could not open the PDF &quot;%1&quot;</translation>
    </message>
    <message>
        <source>O PDF &quot;%1&quot; tem %2 páginas; o Mirelda abre PDFs de até %3 páginas</source>
        <translation>The PDF &quot;%1&quot; has %2 pages; Mirelda opens PDFs of up to %3 pages</translation>
    </message>
    <message>
        <source>A página %1 do PDF &quot;%2&quot; mede %3 × %4 pontos; o Mirelda mostra páginas de 1 a %5 pontos de lado</source>
        <translation>Page %1 of the PDF &quot;%2&quot; measures %3 × %4 points; Mirelda shows pages of 1 to %5 points a side</translation>
    </message>
    <message>
        <source>A região escolhida do PDF &quot;%1&quot; é pequena demais para ser mostrada</source>
        <translation>The chosen region of the PDF &quot;%1&quot; is too small to be shown</translation>
    </message>
    <message>
        <source>O PDF &quot;%1&quot; não tem a página %2</source>
        <translation>The PDF &quot;%1&quot; has no page %2</translation>
    </message>
    <message>
        <source>A página %1 do PDF &quot;%2&quot; não pôde ser desenhada</source>
        <translation>Page %1 of the PDF &quot;%2&quot; could not be drawn</translation>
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
    <name>TPictureFile</name>
    <message>
        <source>&quot;%1&quot; não é um arquivo de imagem, e sim uma pasta</source>
        <translation>&quot;%1&quot; is not a picture file but a folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um arquivo de imagem, e sim um pipe nomeado</source>
        <translation>&quot;%1&quot; is not a picture file but a named pipe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um arquivo de imagem, e sim um socket</source>
        <translation>&quot;%1&quot; is not a picture file but a socket</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um arquivo de imagem, e sim um dispositivo</source>
        <translation>&quot;%1&quot; is not a picture file but a device</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um arquivo de imagem, e sim um arquivo especial</source>
        <translation>&quot;%1&quot; is not a picture file but a special file</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não existe</source>
        <translation>The file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Sem permissão para ler o arquivo &quot;%1&quot;</source>
        <translation>No permission to read the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um arquivo de imagem, e sim um socket ou dispositivo</source>
        <translation>&quot;%1&quot; is not a picture file but a socket or a device</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; está vazio</source>
        <translation>The file &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; tem %2 MB; o Mirelda abre arquivos de imagem de até %3 MB</source>
        <translation>The file &quot;%1&quot; is %2 MB; Mirelda opens picture files of up to %3 MB</translation>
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
    <name>TPictureLoader</name>
    <message>
        <source>A imagem &quot;%1&quot; tem %2 × %3 pixels e precisaria de %4 MB de memória para ser aberta; o limite é de %5 MB</source>
        <translation>The picture &quot;%1&quot; has %2 × %3 pixels and would need %4 MB of memory to be opened; the limit is %5 MB</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não contém uma imagem que o Mirelda reconheça. Formatos aceitos: %2</source>
        <translation>The file &quot;%1&quot; does not hold a picture that Mirelda recognizes. Accepted formats: %2</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; contém uma imagem no formato %2, que o Mirelda não abre. Formatos aceitos: %3</source>
        <translation>The file &quot;%1&quot; holds a picture in the %2 format, which Mirelda does not open. Accepted formats: %3</translation>
    </message>
    <message>
        <source>o arquivo termina antes do fim da imagem</source>
        <translation>the file ends before the end of the picture</translation>
    </message>
    <message>
        <source>o decodificador encontrou dados corrompidos</source>
        <translation>the decoder met corrupt data</translation>
    </message>
    <message>
        <source>Imagens, PDF e trabalhos (%1)</source>
        <translation>Pictures, PDF and works (%1)</translation>
    </message>
    <message>
        <source>Trabalho do Mirelda (*.mirelda *.MIRELDA)</source>
        <translation>Mirelda work (*.mirelda *.MIRELDA)</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Uma área de figura de %1 × %2 pixels precisaria de %3 MB de memória para cada figura; o limite é de %4 MB</source>
        <translation>A picture area of %1 × %2 pixels would need %3 MB of memory for each picture; the limit is %4 MB</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; está vazio</source>
        <translation>The file &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; (%2) está danificada e não pôde ser lida</source>
        <translation>The picture &quot;%1&quot; (%2) is damaged and could not be read</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; (%2) não tem nenhum pixel que possa ser mostrado</source>
        <translation>The picture &quot;%1&quot; (%2) has no pixel that can be shown</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; não tem nenhum pixel que possa ser mostrado</source>
        <translation>The picture &quot;%1&quot; has no pixel that can be shown</translation>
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
    <name>TPointHistory</name>
    <message>
        <source>inserir ponto</source>
        <translation>insert point</translation>
    </message>
    <message>
        <source>apagar pontos</source>
        <translation>erase points</translation>
    </message>
    <message>
        <source>busca por cor</source>
        <translation>colour search</translation>
    </message>
</context>
<context>
    <name>TPointPlot</name>
    <message>
        <source>Nenhum ponto a desenhar.</source>
        <translation>No points to draw.</translation>
    </message>
    <message>
        <source>Não foi possível desenhar o gráfico de &quot;%1&quot;</source>
        <translation>Could not draw the plot for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gráfico da tabela</source>
        <translation>Plot of the table</translation>
    </message>
    <message>
        <source>Feito pelo Mirelda</source>
        <translation>Made by Mirelda</translation>
    </message>
    <message>
        <source>Fora do gráfico, com X ≤ 0 num eixo X logarítmico: %1</source>
        <translation>Left out, with X ≤ 0 on a logarithmic X axis: %1</translation>
    </message>
    <message>
        <source>Fora do gráfico, com Y ≤ 0 num eixo Y logarítmico: %1</source>
        <translation>Left out, with Y ≤ 0 on a logarithmic Y axis: %1</translation>
    </message>
    <message>
        <source>Fora do gráfico, sem valor finito: %1</source>
        <translation>Left out, with no finite value: %1</translation>
    </message>
</context>
<context>
    <name>TPointTableModel</name>
    <message>
        <source>curva</source>
        <translation>curve</translation>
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
    <name>TQtDialogs</name>
    <message>
        <source>Abrir figura</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Salvar tabela</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Página do PDF</source>
        <translation>PDF page</translation>
    </message>
    <message>
        <source>O PDF &quot;%1&quot; tem %2 páginas. Qual delas abrir?</source>
        <translation>The PDF &quot;%1&quot; has %2 pages. Which one do you want to open?</translation>
    </message>
    <message>
        <source>Salvar trabalho</source>
        <translation>Save work</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
    <name>TSourceLoader</name>
    <message>
        <source>figura</source>
        <translation>picture</translation>
    </message>
</context>
<context>
    <name>TSystemReason</name>
    <message>
        <source>operação não permitida</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>o arquivo ou a pasta não existe</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>read or write error on the device</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>há arquivos abertos demais no sistema</source>
        <translation>too many files are open on the system</translation>
    </message>
    <message>
        <source>há arquivos abertos demais</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>o arquivo ficaria grande demais</source>
        <translation>the file would become too big</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space left on the disk</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>o nome do arquivo é longo demais</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>there are too many symbolic links in the path</translation>
    </message>
    <message>
        <source>a cota de disco foi excedida</source>
        <translation>the disk quota was exceeded</translation>
    </message>
</context>
<context>
    <name>TTableText</name>
    <message>
        <source>Não foi possível gravar &quot;%1&quot;: %2</source>
        <translation>Could not write &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TUndoActions</name>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>TWorkDocument</name>
    <message>
        <source>Identifique o ponto da origem (interseção X e Y)</source>
        <translation>Identify the origin (where X and Y cross)</translation>
    </message>
    <message>
        <source>Siga as instruções descritas no inferior da tela.</source>
        <translation>Follow the instructions shown at the bottom of the screen.</translation>
    </message>
    <message>
        <source>Identifique o eixo das abiscissas (x)</source>
        <translation>Identify the x axis (abscissa)</translation>
    </message>
    <message>
        <source>Defina o eixo das ordenadas (y)</source>
        <translation>Define the y axis (ordinate)</translation>
    </message>
    <message>
        <source>Defina um ponto para ajuste de escala de x</source>
        <translation>Define a point to set the scale of x</translation>
    </message>
    <message>
        <source>Indique um ponto para ajuste da escala do eixo x</source>
        <translation>Point out a point to set the scale of the x axis</translation>
    </message>
    <message>
        <source>Defina outro ponto para ajuste de escala de x</source>
        <translation>Define another point to set the scale of x</translation>
    </message>
    <message>
        <source>Indique outro ponto para ajuste da escala do eixo x o mais afastado possível do primeiro ponto indicado.</source>
        <translation>Point out another point to set the scale of the x axis, as far as possible from the first point.</translation>
    </message>
    <message>
        <source>Defina outro ponto para ajuste de escala de y</source>
        <translation>Define another point to set the scale of y</translation>
    </message>
    <message>
        <source>Indique outro ponto para ajuste da escala do eixo y o mais afastado possível do primeiro ponto indicado.</source>
        <translation>Point out another point to set the scale of the y axis, as far as possible from the first point.</translation>
    </message>
    <message>
        <source>Defina pontos sobre o gráfico a ser discretizado</source>
        <translation>Define points on the chart to be digitized</translation>
    </message>
    <message>
        <source>Defina pontos sobre o gráfico a ser discretizado. Dica: mantenha SHIFT pressionado para mouse mais lento.</source>
        <translation>Define points on the chart to be digitized. Tip: hold SHIFT down for a slower mouse.</translation>
    </message>
    <message>
        <source>Selecione a área cujos pontos serão apagados</source>
        <translation>Select the area whose points are to be erased</translation>
    </message>
    <message>
        <source>Selecione uma área para procura de pontos pela cor</source>
        <translation>Select an area to search for points by colour</translation>
    </message>
    <message>
        <source>Selecione no gráfico uma área para procura de pontos com cor entre os limites estabelecidos</source>
        <translation>Select an area of the chart to search for points with a colour between the limits set</translation>
    </message>
    <message>
        <source>Defina um ponto para ajuste de escala de y</source>
        <translation>Define a point to set the scale of y</translation>
    </message>
    <message>
        <source>Defina um ponto para ajuste de escala do eixo y</source>
        <translation>Define a point to set the scale of the y axis</translation>
    </message>
    <message>
        <source>Abra a imagem que contém o gráfico a ser discretizado</source>
        <translation>Open the picture that holds the chart to be digitized</translation>
    </message>
    <message>
        <source>Digite o valor de X correspondente ao segundo ponto indicado</source>
        <translation>Type the value of X at the second point</translation>
    </message>
    <message>
        <source>Indique um ponto para ajuste da escala do eixo y</source>
        <translation>Point out a point to set the scale of the y axis</translation>
    </message>
    <message>
        <source>A linha tracejada coincide com o eixo das ordenadas (y) ?</source>
        <translation>Does the dashed line lie on the y axis (ordinate)?</translation>
    </message>
    <message>
        <source>Digite o valor de X correspondente ao ponto indicado</source>
        <translation>Type the value of X at the point</translation>
    </message>
    <message>
        <source>Digite o valor de Y correspondente ao ponto indicado</source>
        <translation>Type the value of Y at the point</translation>
    </message>
    <message>
        <source>Digite o valor de Y correspondente ao segundo ponto indicado</source>
        <translation>Type the value of Y at the second point</translation>
    </message>
    <message>
        <source> Coordenadas: X = %1 ; Y = %2</source>
        <translation> Coordinates: X = %1 ; Y = %2</translation>
    </message>
    <message>
        <source>Um trabalho tem no máximo %1 curvas.</source>
        <translation>A work has at most %1 curves.</translation>
    </message>
    <message>
        <source>A única curva do trabalho não pode ser excluída.</source>
        <translation>The work&apos;s only curve cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>TWorkFile</name>
    <message>
        <source>A figura guardada no trabalho &quot;%1&quot; não pôde ser aberta. %2</source>
        <translation>The picture kept in the work &quot;%1&quot; could not be opened. %2</translation>
    </message>
    <message>
        <source>A figura guardada no trabalho &quot;%1&quot; está danificada ou incompleta: %2</source>
        <translation>The picture kept in the work &quot;%1&quot; is damaged or incomplete: %2</translation>
    </message>
    <message>
        <source>o valor de &quot;%1&quot; está fora dos limites</source>
        <translation>the value of &quot;%1&quot; is out of its limits</translation>
    </message>
    <message>
        <source>falta &quot;%1&quot;</source>
        <translation>&quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é do tipo esperado</source>
        <translation>&quot;%1&quot; is not of the expected type</translation>
    </message>
    <message>
        <source>A figura guardada no arquivo de trabalho &quot;%1&quot; passa de %2 MB, o maior tamanho aceito.</source>
        <translation>The picture kept in the work file &quot;%1&quot; is over %2 MB, the largest size accepted.</translation>
    </message>
    <message>
        <source>&quot;calibration.y.origin&quot; difere de &quot;calibration.x.origin&quot;</source>
        <translation>&quot;calibration.y.origin&quot; differs from &quot;calibration.x.origin&quot;</translation>
    </message>
    <message>
        <source>&quot;calibration.x.axisPoint&quot; e &quot;calibration.y.axisPoint&quot; não definem dois eixos a partir da origem</source>
        <translation>&quot;calibration.x.axisPoint&quot; and &quot;calibration.y.axisPoint&quot; do not make two axes from the origin</translation>
    </message>
    <message>
        <source>&quot;calibration.%1.slope&quot; e &quot;calibration.%1.intercept&quot; não são os do ajuste pelos pontos de referência do eixo %1</source>
        <translation>&quot;calibration.%1.slope&quot; and &quot;calibration.%1.intercept&quot; are not those of the fit through the reference points of the %1 axis</translation>
    </message>
    <message>
        <source>a figura guardada não pode ser lida</source>
        <translation>the picture kept in it cannot be read</translation>
    </message>
    <message>
        <source>O arquivo de trabalho &quot;%1&quot; passa de %2 MB, o maior tamanho aceito.</source>
        <translation>The work file &quot;%1&quot; is over %2 MB, the largest size accepted.</translation>
    </message>
    <message>
        <source>o texto deixa de ser JSON válido no byte %1</source>
        <translation>the text stops being valid JSON at byte %1</translation>
    </message>
    <message>
        <source>Este arquivo, &quot;%1&quot;, não é um trabalho do Mirelda.</source>
        <translation>This file, &quot;%1&quot;, is not a Mirelda work.</translation>
    </message>
    <message>
        <source>O arquivo de trabalho &quot;%1&quot; foi salvo por uma versão mais nova do Mirelda (formato %2); esta versão lê até o formato %3.</source>
        <translation>The work file &quot;%1&quot; was saved by a newer version of Mirelda (format %2); this version reads up to format %3.</translation>
    </message>
    <message>
        <source>O arquivo de trabalho &quot;%1&quot; está danificado: %2.</source>
        <translation>The work file &quot;%1&quot; is damaged: %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de trabalho &quot;%1&quot;: %2</source>
        <translation>Could not read the work file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o arquivo não existe.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>não é um arquivo comum.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>passa de %1 MB, o maior tamanho aceito.</source>
        <translation>it is over %1 MB, the largest size accepted.</translation>
    </message>
    <message>
        <source>o texto tem mais de %1 níveis de objetos e listas</source>
        <translation>the text has more than %1 levels of objects and lists</translation>
    </message>
    <message>
        <source>uma chave de %1 passa de %2 caracteres</source>
        <translation>a key in %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>&quot;%1&quot; aparece mais de uma vez</source>
        <translation>&quot;%1&quot; appears more than once</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 chaves</source>
        <translation>%1 has more than %2 keys</translation>
    </message>
    <message>
        <source>um objeto do texto</source>
        <extracomment>Put in for %1 in &quot;uma chave de %1 passa de %2 caracteres&quot; and &quot;%1 tem mais de %2 chaves&quot;.</extracomment>
        <translation>an object of the text</translation>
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
<context>
    <name>Tf_mirelda</name>
    <message>
        <source>Ajuste de escala</source>
        <translation>Scale setting</translation>
    </message>
</context>
<context>
    <name>Tf_tabela</name>
    <message>
        <source>eixo x</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>eixo y</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>clique</source>
        <translation>click</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Copiar para área de transferência</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Salvar em arquivo texto</source>
        <translation>Save to a text file</translation>
    </message>
    <message>
        <source>Tabela em
x &amp;comuns</source>
        <translation>Table at
&amp;common x</translation>
    </message>
    <message>
        <source>Tabela em x comuns</source>
        <translation>Table at common x</translation>
    </message>
    <message>
        <source>Ordem por:</source>
        <translation>Order by:</translation>
    </message>
    <message>
        <source>Copiando a tabela...</source>
        <translation>Copying the table...</translation>
    </message>
    <message>
        <source>Preparando &quot;%1&quot;...</source>
        <translation>Preparing &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Salvar &amp;gráfico</source>
        <translation>Save &amp;plot</translation>
    </message>
    <message>
        <source>Salvar o gráfico como imagem PNG ou SVG</source>
        <translation>Save the plot as a PNG or SVG image</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>TPointTableModel</name>
    <message>
        <source>curva</source>
        <translation>curve</translation>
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
</context>
</TS>

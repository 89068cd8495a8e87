<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>Tf_mirelda</name>
    <message>
        <source>Ajuste de escala</source>
        <translation>Scale setting</translation>
    </message>
</context>
</TS>

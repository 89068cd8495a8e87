// The command line in the language asked for: --help, the errors and --extract's lines in English
// with --lang en or MIRELDA_LANG=en, and in Portuguese, exactly as ever, otherwise.
#include "batch/picture_list.h"
#include "extract_fixture.h"
#include "gui_test_support.h"
#include "workfile/work_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

// Runs the real program in temporary folders and checks the language of its help, refusals and
// extraction lines, along with the exit codes, tables and report that must not depend on it. Run
// starts the program, and RunInEnglish and RunInPortuguese choose how the language is asked for.
// English output then goes to PortugueseIn, which hunts for leftovers with a word list and with
// the texts EnglishMessages reads from the translation file, while Portuguese output is compared
// with fixed text. The placeholder test differs: it calls the list parser and the work file reader
// directly and compares the messages of their exceptions. Most tests are tables of rows, so a new
// case is usually a new row in a _data slot.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The help as Mirelda has always printed it, to the byte.
const char* const kPortugueseHelp = R"help(Uso: mirelda [opções] [arquivo]
     mirelda --extract TRABALHO.mirelda [FIGURA...] [--files-from LISTA]
             [--output PASTA] [--memory MiB] [--jobs N] [--report ARQUIVO] [--force]
Obtém as coordenadas dos pontos de um gráfico contido numa imagem.

Opções:
  -h, --help          Mostra esta ajuda e sai.
  -v, --version       Mostra a versão do Mirelda e sai.
  --extract TRABALHO  Sem janela: repete em cada figura a busca por cor de cada curva.
                      Para cada figura.png grava a tabela figura.csv; uma linha por
                      figura diz quantos pontos foram achados, ou o erro. Uma tabela
                      que já existe é pulada. Sai com 0 se todas foram gravadas ou
                      puladas, 1 se alguma falhou, 2 se o trabalho, a lista ou o
                      relatório não podem ser usados.
  --files-from LISTA  Com --extract: lê mais figuras da lista, um nome por linha.
                      Vêm depois das figuras dadas como argumento; - lê a lista da
                      entrada padrão; linhas vazias são puladas.
  --output PASTA      Com --extract: a pasta das tabelas (a atual, se omitida).
  --memory MiB        Com --extract: a memória das figuras, em MiB (1024, se omitida).
                      As figuras lidas ao mesmo tempo ocupam juntas no máximo isso;
                      uma figura espera a sua vez, e uma que sozinha precisaria
                      de mais é recusada.
  --jobs N            Com --extract: quantas figuras são lidas ao mesmo tempo.
                      De 1 a 256; uma por núcleo, se omitido.
  --report ARQUIVO    Com --extract: acrescenta ao relatório uma linha JSON por figura.
                      Cada linha é gravada quando a figura termina: entrada, tabela,
                      pontos, situação, erro e segundos.
  --force             Com --extract: refaz também as tabelas que já existem.
  --lang IDIOMA       Com en, mostra o Mirelda em inglês; pt é o idioma de sempre.
                      Também pela variável MIRELDA_LANG.

Argumentos:
  arquivo             A figura ou o documento PDF a abrir, mostrado assim que a janela se abre.
)help";

// The rooms whose texts the command line prints.
const QStringList kContexts{"TCommandLine", "TBatchExtract", "TWorkFile"};

// One translated text: Source is the Portuguese, which also serves as the key, and Translation is
// its English.
struct TMessage {
    QString Source;
    QString Translation;
};

// The command line's texts and their English, as built into the program.
std::vector<TMessage> EnglishMessages() {
    // The path comes from the build as a macro. A file that cannot be opened aborts the whole test
    // program, since an empty list would let PortugueseIn miss leftovers without a word.
    QFile file(QStringLiteral(MIRELDA_ENGLISH_TS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", MIRELDA_ENGLISH_TS);
    QXmlStreamReader xml(&file);
    std::vector<TMessage> messages;
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        // False here means an end tag was reached, not that the document is over. Going on from
        // there lets the loop walk through nested elements as one flat stream; atEnd stops it,
        // also after a parse error.
        if (!xml.readNextStartElement())
            continue;
        // This relies on the order of the file: a context's name comes before its messages, and a
        // message's source before its translation. The last name and source read therefore belong
        // to the translation met next.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            message.Source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && kContexts.contains(context)) {
            // Only a translation in one of kContexts completes an entry. Sources of other contexts
            // are read into message too, but are overwritten before they can be pushed.
            message.Translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    return messages;
}

// The pieces of a Portuguese source that its English lacks: what is left
// between its %1..%10, line by line, of four characters or more.
QStringList PortuguesePieces(const TMessage& message) {
    // Splits at placeholders and line ends, because the printed text has values where the
    // placeholders were. For example, "erro: %1\nfim" gives "erro:", an empty piece and "fim" once
    // trimmed; only "erro:" has the four characters needed to count as evidence.
    static const QRegularExpression placeholders(QStringLiteral("%\\d+|\\n"));
    QStringList pieces;
    for (const QString& piece : message.Source.split(placeholders)) {
        // A piece that the English holds as well, such as an option's name, proves nothing about
        // the language, so it is dropped.
        const QString trimmed = piece.trimmed();
        if (trimmed.size() >= 4 && !message.Translation.contains(trimmed))
            pieces << trimmed;
    }
    return pieces;
}

// What in text is Portuguese: a letter English has not, a word of Portuguese
// or a piece of the command line's Portuguese texts; empty when none is.
QString PortugueseIn(const QString& text) {
    // Three tests, from the cheapest to the dearest, and the first find is returned so that a
    // failure can show it. The accents come first, so a text that reaches the word test has none
    // of these letters.
    static const QRegularExpression accents(QStringLiteral("[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔÀ]"));
    if (const QRegularExpressionMatch m = accents.match(text); m.hasMatch())
        return m.captured();
    // Compared with whole words, ignoring case: "error" in an English line does not match "erro".
    // A word that is also good English must stay out of this list, or correct output would fail.
    static const QStringList words{
        "de",      "da",     "das",        "dos",    "uma",     "figura", "figuras",   "trabalho",
        "arquivo", "erro",   "ponto",      "pontos", "pasta",   "lista",  "com",       "ou",
        "que",     "uso",    "argumentos", "pede",   "pedem",   "vale",   "para",      "mostra",
        "sai",     "existe", "pulada",     "tabela", "tabelas", "idioma", "janela",    "curva",
        "busca",   "cor",    "cada",       "mais",   "foi",     "falta",  "danificado"};
    static const QRegularExpression word(QStringLiteral("\\w+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (words.contains(found, Qt::CaseInsensitive))
            return found;
    }
    // Read from the file once, at the first call that gets this far, and kept for later calls. The
    // pieces are looked up as plain substrings with case respected, unlike the words above.
    static const std::vector<TMessage> messages = EnglishMessages();
    for (const TMessage& message : messages)
        for (const QString& piece : PortuguesePieces(message))
            if (text.contains(piece))
                return piece;
    // An empty string means nothing was found; callers test it with isEmpty.
    return QString();
}

// How the language is asked for.
enum class TAsk { Nothing, Option, Environment };

// The real program run in folder, with no display and MIRELDA_LANG as given
// (unset when none).
TRun Run(const QString& folder, const QStringList& arguments,
         const std::optional<QString>& environment) {
    return RunProgram(folder, arguments, QByteArray(), environment);
}

// arguments in English, asked for as ask says.
TRun RunInEnglish(const QString& folder, const QStringList& arguments, TAsk ask) {
    // Just the variable is set here, so that English can only come from the environment. Any other
    // ask, TAsk::Nothing included, falls through to the option, so a caller that wants Portuguese
    // must not come here.
    if (ask == TAsk::Environment)
        return Run(folder, arguments, QStringLiteral("en"));
    // The option goes in front so that the arguments keep their ending. The row {"chart1.png",
    // "--extract"} must still end in an --extract with no value; with "--lang en" behind it,
    // something would follow.
    return Run(folder, QStringList{"--lang", "en"} + arguments, std::nullopt);
}

// Uses neither the option nor the variable, so it also checks that Portuguese is what comes when
// no language is asked for.
TRun RunInPortuguese(const QString& folder, const QStringList& arguments) {
    return Run(folder, arguments, std::nullopt);
}

// Every line of the help's options and arguments starts its description at
// the same column, or continues one there.
void ExpectColumns(const QString& help) {
    // Counted from zero. In "  -h, --help          Shows", two spaces, ten characters and ten more
    // spaces put the S at 22.
    constexpr int kColumn = 22;
    bool inOptions = false;
    for (const QString& line : help.split('\n')) {
        // A heading such as "Options:" or "Argumentos:" starts the checking and is itself exempt.
        // The usage lines above the first heading are laid out differently and are never checked.
        if (line.endsWith(':') && !line.startsWith(' ')) {
            inOptions = true;
            continue;
        }
        if (!inOptions || line.isEmpty())
            continue;
        // The length is tested first because the indexes after it need a character at column 22. A
        // failure returns from this function only, not from the test that called it, so callers
        // keep it as their last step.
        QVERIFY2(line.size() > kColumn && line[kColumn] != ' ' && line[kColumn - 1] == ' ' &&
                     line.startsWith("  "),
                 qPrintable(line));
    }
}

} // namespace

// Qt Test runs these slots in the order declared, and a slot ending in _data is not a test but
// supplies the rows for the one it is named after. The translation check stands first so that a
// broken translation file is reported before the failures it causes.
class CommandLineLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theTranslationsAreBuiltIn();
    void helpInEnglish_data();
    void helpInEnglish();
    void helpInPortugueseAsEver_data();
    void helpInPortugueseAsEver();
    void refusalsInEitherLanguage_data();
    void refusalsInEitherLanguage();
    void extractLinesInEitherLanguage_data();
    void extractLinesInEitherLanguage();
    void aNameHoldingAPlaceholderStaysAsItIs_data();
    void aNameHoldingAPlaceholderStaysAsItIs();
};

// Without its English in i18n/mirelda_en.ts nothing below can be English.
void CommandLineLanguageTest::theTranslationsAreBuiltIn() {
    const std::vector<TMessage> messages = EnglishMessages();
    // Texts are found by their Portuguese source, so a reworded first line of the help must be
    // changed here too.
    const auto help = std::find_if(messages.begin(), messages.end(), [](const TMessage& m) {
        return m.Source.startsWith("Uso: mirelda");
    });
    QVERIFY2(help != messages.end(), "i18n/mirelda_en.ts has no English for the help");
    QVERIFY(help->Translation.startsWith("Usage: mirelda"));
    // A text without its English would be printed in Portuguese; the message names the source that
    // needs translating.
    for (const TMessage& message : messages)
        QVERIFY2(!message.Translation.isEmpty(), qPrintable(message.Source));
}

void CommandLineLanguageTest::helpInEnglish_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QString>>("environment");
    QTest::newRow("--lang en") << QStringList{"--lang", "en", "--help"} << std::optional<QString>();
    // Covers three things at once: a region after the language, the form with "=", and the option
    // placed after --help.
    QTest::newRow("--lang=en_US") << QStringList{"--help", "--lang=en_US"}
                                  << std::optional<QString>();
    QTest::newRow("MIRELDA_LANG=en") << QStringList{"--help"} << std::optional<QString>("en");
    // The two disagree on purpose: with "pt" in the variable, English can only come from the
    // option.
    QTest::newRow("the option over MIRELDA_LANG")
        << QStringList{"-h", "--lang", "en"} << std::optional<QString>("pt");
}

void CommandLineLanguageTest::helpInEnglish() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, environment);
    QTemporaryDir dir;
    const TRun run = Run(dir.path(), arguments, environment);
    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QString());
    QVERIFY2(run.Out.startsWith("Usage: mirelda [options] [file]\n"), qPrintable(run.Out));
    // The line breaks around each sample tie it to whole lines, so extra text before or after it
    // would fail, not just a missing phrase.
    for (const char* line : {"\nOptions:\n", "\n  -h, --help          Shows this help and exits.\n",
                             "\n  --memory MiB        With --extract: the pictures' memory, in "
                             "MiB (1024 if omitted).\n",
                             "\nArguments:\n"})
        QVERIFY2(run.Out.contains(line), line);
    QVERIFY2(PortugueseIn(run.Out).isEmpty(), qPrintable(PortugueseIn(run.Out)));
    ExpectColumns(run.Out);
}

void CommandLineLanguageTest::helpInPortugueseAsEver_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QString>>("environment");
    QTest::newRow("nothing asked") << QStringList{"--help"} << std::optional<QString>();
    QTest::newRow("--lang pt") << QStringList{"--lang", "pt", "--help"} << std::optional<QString>();
    QTest::newRow("MIRELDA_LANG=pt_BR") << QStringList{"-h"} << std::optional<QString>("pt_BR");
    // The reverse of the English case: the variable says "en" and the option must still bring
    // Portuguese.
    QTest::newRow("the option over MIRELDA_LANG")
        << QStringList{"--help", "--lang=pt"} << std::optional<QString>("en");
}

void CommandLineLanguageTest::helpInPortugueseAsEver() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, environment);
    QTemporaryDir dir;
    const TRun run = Run(dir.path(), arguments, environment);
    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QString());
    // Compared in full, so any change to the Portuguese help, even in its spacing, has to be made
    // in kPortugueseHelp as well.
    QCOMPARE(run.Out, QString::fromUtf8(kPortugueseHelp));
    ExpectColumns(run.Out);
}

// A command line or a work that cannot be used: one line on the standard
// error, followed by the help in the same language when the command line
// itself is wrong.
void CommandLineLanguageTest::refusalsInEitherLanguage_data() {
    // The ask column holds a TAsk as an int, and the test casts it back. withHelp is true where
    // the command line itself is wrong and false where a file or the language is refused. Each row
    // is run twice, once against each text.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("ask");
    QTest::addColumn<bool>("withHelp");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("portuguese");
    const int option = int(TAsk::Option);
    QTest::newRow("missing work")
        << QStringList{"--extract", "missing.mirelda", "chart1.png"} << option << false
        << "Could not read the work file \"missing.mirelda\": the file does not exist."
        << "Não foi possível ler o arquivo de trabalho \"missing.mirelda\": o arquivo não existe.";
    QTest::newRow("damaged work")
        << QStringList{"--extract", "broken.mirelda", "chart1.png"} << int(TAsk::Environment)
        << false << "The work file \"broken.mirelda\" is damaged: \"source\" is missing."
        << "O arquivo de trabalho \"broken.mirelda\" está danificado: falta \"source\".";
    QTest::newRow("no scan to repeat")
        << QStringList{"--extract", "unscanned.mirelda", "chart1.png"} << option << false
        << "The work \"unscanned.mirelda\" has no colour scan to repeat"
        << "O trabalho \"unscanned.mirelda\" não tem uma busca por cor para repetir";
    // A lone --extract with a good work file: the work can be read, so the refusal is about the
    // missing picture.
    QTest::newRow("no picture") << QStringList{"--extract", "chart.mirelda"} << option << true
                                << "--extract needs at least one picture"
                                << "--extract pede ao menos uma figura";
    QTest::newRow("a value missing")
        << QStringList{"chart1.png", "--extract"} << option << true
        << "--extract, --output, --memory, --files-from, --report and --jobs need a value"
        << "--extract, --output, --memory, --files-from, --report e --jobs pedem um valor";
    QTest::newRow("--jobs 0") << QStringList{"--extract", "chart.mirelda", "chart1.png", "--jobs",
                                             "0"}
                              << int(TAsk::Environment) << true
                              << "--jobs needs a whole number of pictures, from 1 to 256, not \"0\""
                              << "--jobs pede um número inteiro de figuras, de 1 a 256, e não "
                                 "\"0\"";
    QTest::newRow("--memory much")
        << QStringList{"--extract", "chart.mirelda", "chart1.png", "--memory", "much"} << option
        << true << "--memory needs a whole number of MiB, from 1 to 1048576, not \"much\""
        << "--memory pede um número inteiro de MiB, de 1 a 1048576, e não \"much\"";
    QTest::newRow("unknown option")
        << QStringList{"--extract", "chart.mirelda", "chart1.png", "--bogus"} << option << true
        << "unknown option: bogus"
        << "opção desconhecida: bogus";
    QTest::newRow("--output alone") << QStringList{"--output", "tables"} << option << true
                                    << "--output only applies with --extract"
                                    << "--output só vale com --extract";
    QTest::newRow("a null byte in the list")
        << QStringList{"--extract", "chart.mirelda", "--files-from", "null.txt"} << option << false
        << "the picture list \"null.txt\" has a null byte on line 2; it is not a list of names"
        << "a lista de figuras \"null.txt\" tem um byte nulo na linha 2; não é uma lista de nomes";
    // The expected text stops at ": " because the system's own reason follows, and its wording is
    // not fixed here. That ending is what makes the check below compare only the start.
    QTest::newRow("a list that is not there")
        << QStringList{"--extract", "chart.mirelda", "--files-from", "none.txt"} << option << false
        << "could not open the picture list \"none.txt\": "
        << "não foi possível abrir a lista de figuras \"none.txt\": ";
    // Asked for in the environment, the language named on the command line
    // is unknown: the refusal is the environment's.
    QTest::newRow("unknown language")
        << QStringList{"--lang", "fr"} << int(TAsk::Environment) << false
        << "Mirelda speaks pt and en, not \"fr\" (--lang or MIRELDA_LANG)"
        << "o Mirelda fala pt e en, e não \"fr\" (--lang ou MIRELDA_LANG)";
    // Asked through the environment, as in the row above, so that the incomplete --lang is the
    // only one on the command line.
    QTest::newRow("no language named") << QStringList{"--lang"} << int(TAsk::Environment) << false
                                       << "--lang needs a language: pt or en"
                                       << "--lang pede um idioma: pt ou en";
    QTest::newRow("an empty language") << QStringList{"--lang="} << int(TAsk::Environment) << false
                                       << "--lang needs a language: pt or en"
                                       << "--lang pede um idioma: pt ou en";
}

void CommandLineLanguageTest::refusalsInEitherLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, ask);
    QFETCH(bool, withHelp);
    QFETCH(QString, english);
    QFETCH(QString, portuguese);
    TFixture f(true, 1);
    // These files are written for every row, although a row uses at most one of them. This one has
    // a valid format and version, so the first thing found wrong is the missing "source".
    WriteBytes(f.Path("broken.mirelda"), "{\"format\":\"mirelda\",\"version\":2}");
    WriteBytes(f.Path("unscanned.mirelda"),
               WorkFileBytes(ChartWork(Chart(0), false), PngOf(Chart(0))));
    WriteBytes(f.Path("null.txt"), QByteArray("chart1.png\nchart\0.png\n", 23));
    // The English help is taken from the program, as its text was checked in helpInEnglish; here
    // it only has to be the same help after a refusal. The next check keeps a failed run from
    // becoming the expected text.
    const QString englishHelp = RunInEnglish(f.dir.path(), {"--help"}, TAsk::Option).Out;
    QVERIFY(englishHelp.startsWith("Usage: "));

    // The line, then the help; or the line alone, which ends with the
    // system's reason when it ends with ": " here.
    auto expect = [&](const TRun& run, const QString& line, const QString& help) {
        // A refusal exits with 2 and leaves the standard output empty, so a script reading the
        // output never takes an error for a result.
        QCOMPARE(run.Code, 2);
        QCOMPARE(run.Out, QString());
        const QString whole = "mirelda: " + line;
        if (withHelp)
            QCOMPARE(run.Err, whole + "\n\n" + help);
        else if (line.endsWith(": "))
            QVERIFY2(run.Err.startsWith(whole) && run.Err.count('\n') == 1, qPrintable(run.Err));
        else
            QCOMPARE(run.Err, whole + '\n');
    };
    const TRun inEnglish = RunInEnglish(f.dir.path(), arguments, TAsk(ask));
    expect(inEnglish, english, englishHelp);
    // A failed check inside expect leaves only the lambda. Without this the test would go on and
    // pile further failures on the first.
    if (QTest::currentTestFailed())
        return;
    // The names and values of the rows are searched too, as the messages quote them. A folder
    // called "tables" passes, while "tabela" would be reported as Portuguese.
    QVERIFY2(PortugueseIn(inEnglish.Err).isEmpty(), qPrintable(PortugueseIn(inEnglish.Err)));
    expect(RunInPortuguese(f.dir.path(), arguments), portuguese,
           QString::fromUtf8(kPortugueseHelp));
}

// Two runs over the same pictures: the first writes two tables and refuses
// a picture whose table the first one takes; the second skips the tables
// written. The lines and the report's error say so in the language asked;
// the report's keys and status words, and the tables, are the same in both.
void CommandLineLanguageTest::extractLinesInEitherLanguage_data() {
    // first and second hold regular expressions, one for each line in the order of the pictures;
    // refusal is plain text, used as it is for the report. That is why the refusal is escaped
    // inside the patterns and the dots of the file names are too.
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("ask");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("refusal");
    const QString englishRefusal =
        "chart1.csv is already the result of chart1.png; rename one of the pictures";
    const QStringList englishFirst{"chart1\\.png: \\d+ points -> chart1\\.csv",
                                   "other/chart1\\.png: error: " +
                                       QRegularExpression::escape(englishRefusal),
                                   "chart2\\.png: \\d+ points -> chart2\\.csv"};
    // The middle line is the same in both runs: the picture is refused again for its name, not
    // skipped because chart1.csv exists.
    const QStringList englishSecond{
        "chart1\\.png: chart1\\.csv exists already; skipped \\(use --force to make it again\\)",
        englishFirst[1],
        "chart2\\.png: chart2\\.csv exists already; skipped \\(use --force to make it again\\)"};
    QTest::newRow("--lang en") << true << int(TAsk::Option) << englishFirst << englishSecond
                               << englishRefusal;
    QTest::newRow("MIRELDA_LANG=en")
        << true << int(TAsk::Environment) << englishFirst << englishSecond << englishRefusal;
    const QString portugueseRefusal =
        "chart1.csv já é o resultado de chart1.png; renomeie uma das figuras";
    QTest::newRow("Portuguese")
        << false << int(TAsk::Nothing)
        << QStringList{"chart1\\.png: \\d+ pontos -> chart1\\.csv",
                       "other/chart1\\.png: erro: " + QRegularExpression::escape(portugueseRefusal),
                       "chart2\\.png: \\d+ pontos -> chart2\\.csv"}
        << QStringList{"chart1\\.png: já existe chart1\\.csv; pulada \\(use --force para "
                       "refazer\\)",
                       "other/chart1\\.png: erro: " + QRegularExpression::escape(portugueseRefusal),
                       "chart2\\.png: já existe chart2\\.csv; pulada \\(use --force para "
                       "refazer\\)"}
        << portugueseRefusal;
}

void CommandLineLanguageTest::extractLinesInEitherLanguage() {
    QFETCH(bool, english);
    QFETCH(int, ask);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, refusal);
    TFixture f(true, 2);
    QVERIFY(QDir(f.dir.path()).mkdir("other"));
    // A picture's table takes its base name and goes to the current folder, so this copy would
    // also become chart1.csv. The one named earlier on the command line keeps the table.
    QVERIFY(QFile::copy(f.charts[0], f.Path("other/chart1.png")));
    // The clashing picture stands between the two good ones, which shows that a refusal does not
    // stop those after it.
    const QStringList arguments{"--extract",  "chart.mirelda", "chart1.png",  "other/chart1.png",
                                "chart2.png", "--report",      "report.jsonl"};
    // TAsk::Nothing is sorted out here because RunInEnglish would add "--lang en" for it.
    auto run = [&] {
        return TAsk(ask) == TAsk::Nothing ? RunInPortuguese(f.dir.path(), arguments)
                                          : RunInEnglish(f.dir.path(), arguments, TAsk(ask));
    };
    // The tables of the same run in Portuguese, to compare.
    QTemporaryDir portuguese;
    // A separate folder, since tables already present would be skipped and there would be nothing
    // new to compare with.
    for (const char* name : {"chart.mirelda", "chart1.png", "chart2.png"})
        QVERIFY(QFile::copy(f.Path(name), portuguese.filePath(name)));
    // Exits with 0, unlike the runs below, because the clashing picture is left out.
    QCOMPARE(RunInPortuguese(portuguese.path(),
                             {"--extract", "chart.mirelda", "chart1.png", "chart2.png"})
                 .Code,
             0);

    // The same command both times; only the tables left by the first pass make the second one
    // differ. The order matters, as the patterns for skipped tables need those files to exist.
    for (const QStringList& expected : {first, second}) {
        const TRun result = run();
        // The refused picture counts as a failure in both runs, so the code is 1 even in the
        // second, where nothing else is left to do.
        QCOMPARE(result.Code, 1);
        QCOMPARE(result.Err, QString());
        const QStringList lines = result.Out.split('\n');
        // Three lines that each end in a line break split into four parts, the last one empty.
        // Checking the size first also keeps lines[i] within range.
        QCOMPARE(lines.size(), expected.size() + 1);
        QCOMPARE(lines.last(), QString());
        // Anchored at both ends, so extra words on a line fail too.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(QRegularExpression("^" + expected[i] + "$").match(lines[i]).hasMatch(),
                     qPrintable(lines[i]));
        if (english)
            QVERIFY2(PortugueseIn(result.Out).isEmpty(), qPrintable(PortugueseIn(result.Out)));
    }
    for (const char* table : {"chart1.csv", "chart2.csv"})
        QCOMPARE(ReadAll(f.Path(table)), ReadAll(portuguese.filePath(table)));

    // The report: the pictures in the order they ended, so only their
    // statuses are compared; the error is the line's.
    QStringList statuses;
    // The second run adds to the report of the first, so three pictures and two runs give the six
    // entries compared at the end.
    for (const QByteArray& line : ReadAll(f.Path("report.jsonl")).split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        // keys() returns the names sorted, so the list here must be alphabetical; the order in the
        // file is not tested. It also proves that "error" is present, which the null check below
        // needs, as a missing value is not null.
        QCOMPARE(entry.keys(),
                 (QStringList{"error", "input", "output", "points", "seconds", "status"}));
        const QString status = entry.value("status").toString();
        statuses << entry.value("input").toString() + ' ' + status;
        if (status == QLatin1String("failed"))
            QCOMPARE(entry.value("error").toString(), refusal);
        else
            QVERIFY(entry.value("error").isNull());
    }
    // Sorting removes the order in which pictures and runs ended, leaving one skipped and one
    // written for each good chart and two failures for the clash.
    statuses.sort();
    QCOMPARE(statuses, (QStringList{"chart1.png skipped", "chart1.png written",
                                    "chart2.png skipped", "chart2.png written",
                                    "other/chart1.png failed", "other/chart1.png failed"}));
}

// Each text takes its values in one pass, so that a "%2" in a name is not
// taken for the place of the next value; the Portuguese is what it always
// was for any other name.
void CommandLineLanguageTest::aNameHoldingAPlaceholderStaysAsItIs_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    // Gives the text of the parser's refusal. If nothing is thrown it returns an empty string,
    // which matches no expected text, so the row fails instead of passing unnoticed.
    auto listRefusal = [](const QByteArray& bytes) {
        try {
            TPictureListParser parser(QStringLiteral("lista%2.txt"));
            parser.Feed(bytes.constData(), bytes.size());
            parser.Finish();
        } catch (const TPictureListError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    QTest::newRow("a null byte") << listRefusal(QByteArray("a.png\nb\0.png", 12))
                                 << "a lista de figuras \"lista%2.txt\" tem um byte nulo na linha "
                                    "2; não é uma lista de nomes";
    // One byte over the longest name allowed, the smallest input that must be refused.
    QTest::newRow("a name too long")
        << listRefusal(QByteArray(kMaxPictureListLine + 1, 'x') + '\n')
        << "a lista de figuras \"lista%2.txt\" tem na linha 1 um nome de mais de 4096 bytes";
    QByteArray newer = WorkFileBytes(ChartWork(Chart(0)), PngOf(Chart(0)));
    // Makes sure there is something to replace: if the writer's format changed, the edit below
    // would do nothing and the file would be read without a refusal.
    QVERIFY(newer.contains("\"version\":2,"));
    newer.replace("\"version\":2,", "\"version\":3,");
    QString refusal;
    try {
        ReadWorkFile(newer, QStringLiteral("novo%2%3.mirelda"));
    } catch (const TWorkFileError& e) {
        refusal = QString::fromUtf8(e.what());
    }
    // The message takes three values: the name, 3 and 2. Filled in one after the other, the name's
    // own "%2%3" would be replaced as well and it would read "novo32.mirelda".
    QTest::newRow("a newer work file")
        << refusal
        << "O arquivo de trabalho \"novo%2%3.mirelda\" foi salvo por uma versão mais nova do "
           "Mirelda (formato 3); esta versão lê até o formato 2.";
}

// The messages were already made while the rows were built, so only the comparison is left here.
void CommandLineLanguageTest::aNameHoldingAPlaceholderStaysAsItIs() {
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(message, expected);
}

QTEST_GUILESS_MAIN(CommandLineLanguageTest)
#include "command_line_language_test.moc"

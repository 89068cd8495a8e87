// The program: the command line, the application, the dialogs, the main window and the about box.
#include "app/about_box.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/version.h"
#include "batch/batch_extract.h"
#include "batch/picture_list.h"
#include "picture/picture_loader.h"
#include "ui/error_report.h"
#include "ui/language.h"
#include "ui/qt_dialogs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

const char* const kVersion = MIRELDA_VERSION;

constexpr qint64 kMebibyte = qint64(1) << 20;
// The largest --memory taken, in MiB (1 TiB): far above any machine Mirelda
// runs on, and far below what would overflow a count of bytes.
constexpr qint64 kMaxMemoryMebibytes = qint64(1) << 20;
// The most pictures read at once: far more cores than a machine has, and
// few enough threads that no system refuses them.
constexpr int kMaxJobs = 256;

// Its texts are made once the language's translations are installed: a
// command line is built only after them.
struct TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, tr("Mostra esta ajuda e sai.")};
    QCommandLineOption version{{"v", "version"}, tr("Mostra a versão do Mirelda e sai.")};
    QCommandLineOption extract{
        "extract", tr("Sem janela: repete em cada figura a busca por cor de cada curva."),
        tr("trabalho")};
    QCommandLineOption output{
        "output", tr("Com --extract: a pasta das tabelas (a atual, se omitida)."), tr("pasta")};
    QCommandLineOption memory{"memory",
                              tr("Com --extract: a memória das figuras, em MiB (%1, se omitida).")
                                  .arg(kDefaultExtractMemory / kMebibyte),
                              "MiB"};
    QCommandLineOption filesFrom{"files-from",
                                 tr("Com --extract: lê mais figuras da lista, um nome por linha."),
                                 tr("lista")};
    QCommandLineOption report{
        "report", tr("Com --extract: acrescenta ao relatório uma linha JSON por figura."),
        tr("arquivo")};
    QCommandLineOption force{"force", tr("Com --extract: refaz também as tabelas que já existem.")};
    QCommandLineOption jobs{"jobs", tr("Com --extract: quantas figuras são lidas ao mesmo tempo."),
                            "N"};
    QCommandLineOption lang{
        "lang", tr("Com en, mostra o Mirelda em inglês; pt é o idioma de sempre."), tr("idioma")};

    // The options that mean something only to --extract.
    std::vector<const QCommandLineOption*> ExtractOnly() const {
        return {&output, &memory, &filesFrom, &report, &force, &jobs};
    }

    TCommandLine() {
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(extract);
        parser.addOption(output);
        parser.addOption(memory);
        parser.addOption(filesFrom);
        parser.addOption(report);
        parser.addOption(force);
        parser.addOption(jobs);
        parser.addOption(lang);
        parser.addPositionalArgument(tr("arquivo"), tr("A figura ou o documento PDF a abrir."),
                                     tr("[arquivo]"));
    }

    // Written here, not by QCommandLineParser, whose headings are in English
    // unless Qt's own translations happen to be installed. One text, so that
    // a translation lays out its own columns and lines; %1..%10 are the
    // options' descriptions.
    QString HelpText() const {
        return tr("Uso: mirelda [opções] [arquivo]\n"
                  "     mirelda --extract TRABALHO.mirelda [FIGURA...] [--files-from LISTA]\n"
                  "             [--output PASTA] [--memory MiB] [--jobs N] [--report ARQUIVO] "
                  "[--force]\n"
                  "Obtém as coordenadas dos pontos de um gráfico contido numa imagem.\n\n"
                  "Opções:\n"
                  "  -h, --help          %1\n"
                  "  -v, --version       %2\n"
                  "  --extract TRABALHO  %3\n"
                  "                      Para cada figura.png grava a tabela figura.csv; uma "
                  "linha por\n"
                  "                      figura diz quantos pontos foram achados, ou o erro. "
                  "Uma tabela\n"
                  "                      que já existe é pulada. Sai com 0 se todas foram "
                  "gravadas ou\n"
                  "                      puladas, 1 se alguma falhou, 2 se o trabalho, a "
                  "lista ou o\n"
                  "                      relatório não podem ser usados.\n"
                  "  --files-from LISTA  %4\n"
                  "                      Vêm depois das figuras dadas como argumento; - lê "
                  "a lista da\n"
                  "                      entrada padrão; linhas vazias são puladas.\n"
                  "  --output PASTA      %5\n"
                  "  --memory MiB        %6\n"
                  "                      As figuras lidas ao mesmo tempo ocupam juntas no "
                  "máximo isso;\n"
                  "                      uma figura espera a sua vez, e uma que sozinha "
                  "precisaria\n"
                  "                      de mais é recusada.\n"
                  "  --jobs N            %7\n"
                  "                      De 1 a 256; uma por núcleo, se omitido.\n"
                  "  --report ARQUIVO    %8\n"
                  "                      Cada linha é gravada quando a figura termina: "
                  "entrada, tabela,\n"
                  "                      pontos, situação, erro e segundos.\n"
                  "  --force             %9\n"
                  "  --lang IDIOMA       %10\n"
                  "                      Também pela variável MIRELDA_LANG.\n\n"
                  "Argumentos:\n"
                  "  arquivo             A figura ou o documento PDF a abrir, mostrado assim "
                  "que a janela se abre.\n")
            .arg(help.description(), version.description(), extract.description(),
                 filesFrom.description(), output.description(), memory.description(),
                 jobs.description(), report.description(), force.description(), lang.description());
    }
};

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// An error of the command line, on a line of its own after the program's name.
void PrintError(const QString& error) {
    Print(stderr, QStringLiteral("mirelda: %1\n").arg(error));
}

// A command line that cannot be run: what is wrong with it, then the help.
void PrintRefusal(const QString& error, const TCommandLine& commandLine) {
    Print(stderr, QStringLiteral("mirelda: %1\n\n%2").arg(error, commandLine.HelpText()));
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// "--extract": no window and no display; the application is a core one,
// which reads pictures and runs threads but never asks for a screen.
int RunExtractCommand(const QCoreApplication& app) {
    TCommandLine commandLine;
    if (!commandLine.parser.parse(app.arguments())) {
        const QStringList unknown = commandLine.parser.unknownOptionNames();
        PrintRefusal(unknown.isEmpty()
                         ? TCommandLine::tr("--extract, --output, --memory, --files-from, "
                                            "--report e --jobs pedem um valor")
                         : TCommandLine::tr("opção desconhecida: %1")
                               .arg(unknown.join(QStringLiteral(", "))),
                     commandLine);
        return kExtractUnusable;
    }
    TExtractRequest request;
    request.WorkPath = commandLine.parser.value(commandLine.extract);
    request.Pictures = commandLine.parser.positionalArguments();
    request.OutputFolder = commandLine.parser.value(commandLine.output);
    if (commandLine.parser.isSet(commandLine.memory)) {
        const QString text = commandLine.parser.value(commandLine.memory);
        bool isNumber = false;
        const qint64 mebibytes = text.toLongLong(&isNumber);
        if (!isNumber || mebibytes < 1 || mebibytes > kMaxMemoryMebibytes) {
            PrintRefusal(TCommandLine::tr("--memory pede um número inteiro de MiB, de 1 a %1, "
                                          "e não \"%2\"")
                             .arg(QString::number(kMaxMemoryMebibytes), OneLine(text)),
                         commandLine);
            return kExtractUnusable;
        }
        request.MemoryBudget = mebibytes * kMebibyte;
    }
    if (commandLine.parser.isSet(commandLine.jobs)) {
        const QString text = commandLine.parser.value(commandLine.jobs);
        bool isNumber = false;
        request.Threads = text.toInt(&isNumber);
        if (!isNumber || request.Threads < 1 || request.Threads > kMaxJobs) {
            PrintRefusal(TCommandLine::tr("--jobs pede um número inteiro de figuras, de 1 "
                                          "a %1, e não \"%2\"")
                             .arg(QString::number(kMaxJobs), OneLine(text)),
                         commandLine);
            return kExtractUnusable;
        }
    }
    // The arguments' pictures first, then the list's, in their order.
    for (const QString& list : commandLine.parser.values(commandLine.filesFrom)) {
        try {
            request.Pictures += ReadPictureList(list);
        } catch (const TPictureListError& e) {
            Print(stderr, OneLine(QStringLiteral("mirelda: ") + QString::fromUtf8(e.what())) +
                              QLatin1Char('\n'));
            return kExtractUnusable;
        }
    }
    request.ReportPath = commandLine.parser.value(commandLine.report);
    request.Force = commandLine.parser.isSet(commandLine.force);
    request.ShowProgress = isatty(fileno(stdout)) && isatty(fileno(stderr));
    if (request.Pictures.isEmpty()) {
        PrintRefusal(TCommandLine::tr("--extract pede ao menos uma figura"), commandLine);
        return kExtractUnusable;
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunExtract(request, out, err);
}

} // namespace

// Mirelda: turns a picture of a chart into a table of numbers.
int main(int argc, char** argv) {
    const QStringList arguments = Arguments(argc, argv);
    const QString environment = qEnvironmentVariable("MIRELDA_LANG");
    const TLanguageChoice language = ChosenLanguage(arguments, environment);

    // --help, --version and --extract are answered before the window's
    // application starts, so that they work with no display: a core
    // application holds the translations meanwhile. Qt's own options
    // (-platform, -style...) are unknown here and only taken away by the
    // window's application below.
    {
        QCoreApplication early(argc, argv);
        if (!language.Unknown.isEmpty() || language.Missing) {
            // Said in the environment's language when the command line
            // named the unknown one: "MIRELDA_LANG=en mirelda --lang fr"
            // is answered in English.
            const TTranslations translations(
                LanguageNamed(environment).value_or(TLanguage::Portuguese));
            PrintError(language.Missing
                           ? TCommandLine::tr("--lang pede um idioma: pt ou en")
                           : TCommandLine::tr("o Mirelda fala pt e en, e não \"%1\" (--lang ou "
                                              "MIRELDA_LANG)")
                                 .arg(OneLine(language.Unknown)));
            return 2;
        }
        const TTranslations translations(language.Language);
        TCommandLine commandLine;
        commandLine.parser.parse(arguments);
        if (commandLine.parser.isSet(commandLine.help)) {
            Print(stdout, commandLine.HelpText());
            return 0;
        }
        if (commandLine.parser.isSet(commandLine.version)) {
            Print(stdout, QStringLiteral("Mirelda %1\n").arg(QLatin1String(kVersion)));
            return 0;
        }
        // "--extract" with its value missing is a bad command line, not a window.
        if (commandLine.parser.isSet(commandLine.extract) ||
            arguments.contains(QStringLiteral("--extract")))
            return RunExtractCommand(early);
        for (const QCommandLineOption* option : commandLine.ExtractOnly())
            if (commandLine.parser.isSet(*option)) {
                PrintRefusal(
                    TCommandLine::tr("--%1 só vale com --extract").arg(option->names().first()),
                    commandLine);
                return 2;
            }
    }

    TMireldaApplication app(argc, argv);
    app.setApplicationVersion(QLatin1String(kVersion));
    const TTranslations translations(language.Language);

    TCommandLine commandLine;
    if (!commandLine.parser.parse(app.arguments())) {
        PrintRefusal(TCommandLine::tr("opção desconhecida: %1")
                         .arg(commandLine.parser.unknownOptionNames().join(QStringLiteral(", "))),
                     commandLine);
        return 2;
    }
    const QStringList files = commandLine.parser.positionalArguments();
    if (files.size() > 1)
        PrintError(
            TCommandLine::tr("abre-se um arquivo por vez; aberto só \"%1\"").arg(files.first()));

    TQtDialogs dialogs(PictureFileFilter());
    app.SetErrorDialogs(&dialogs);

    Tf_mirelda f_mirelda(dialogs);
    f_mirelda.show();

    TAboutBox AboutBox(&f_mirelda);
    AboutBox.show();

    // Opened once the window and the about box are up, as if chosen in the
    // open dialog: a file that cannot be opened is reported in the error box
    // and leaves the empty picture area.
    if (!files.isEmpty())
        QTimer::singleShot(0, &f_mirelda, [&] {
            RunHandler(dialogs, &f_mirelda, [&] { f_mirelda.OpenPath(files.first()); });
        });

    return app.exec();
}

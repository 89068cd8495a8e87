// The program's language: in English no Portuguese is left in the windows or
// in the boxes of a whole calibration dialogue, colour scan, second curve and
// table; in Portuguese the captions are as they always were; Qt's own
// buttons of a box speak the program's language.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include "app/about_box.h"
#include "app/version.h"
#include "picture/picture_loader.h"
#include "table/tabela.h"
#include "ui/language.h"
#include "ui/qt_dialogs.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using Kind = TScriptedDialogs::Kind;

namespace {

const QString kMissingQtTranslation = QStringLiteral(
    "Qt's own Brazilian Portuguese (qtbase_pt_BR.qm) was not found: install Debian's "
    "qt6-translations-l10n, as scripts/setup does");

// ---- what reads as Portuguese ----

// A caption as read: "&Abrir Figura" is "Abrir Figura", "&&" a plain "&".
QString WithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            plain += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'&')
            plain += text[++i];
    }
    return plain;
}

// Letters English never needs, and Portuguese words no English text of the
// program has reason to hold.
const QString kPortugueseLetters = QStringLiteral("ãõçáàâéêíóôúÃÕÇÁÉÍÓÚ");
const char* const kPortugueseWords[] = {"não",     "eixo",   "eixos",   "ponto",    "pontos",
                                        "curva",   "curvas", "tabela",  "arquivo",  "arquivos",
                                        "figura",  "imagem", "imagens", "trabalho", "valor",
                                        "valores", "Sim",    "Salvar",  "Abrir",    "Busca",
                                        "Apagar",  "Ordem",  "Gerar",   "Cancelar", "Todos"};

// Tells Portuguese text by three signs: a Portuguese source text of the
// translation file that its English changes, as the whole text or (12
// characters or more) inside it, its %1.. standing for any value; a letter of
// kPortugueseLetters; a word of kPortugueseWords, in any case.
class TPortugueseDetector {
public:
    // Reads the translation file at path; Error() says why it could not.
    explicit TPortugueseDetector(const QString& path);

    QString Error() const { return error_; }
    // What makes text read as Portuguese; nothing when it does not.
    QStringList Reasons(const QString& text) const;

    // A message of the file whose English differs from its Portuguese.
    struct TMessage {
        QString Context;
        QString Source;
        QString Translation;
        bool Numerus = false;
        // A text the code no longer has, which the built English leaves out.
        bool Gone = false;
    };
    const std::vector<TMessage>& Translated() const { return translated_; }

private:
    struct TSource {
        QString Context;
        QString Text; // without mnemonics
        // With %1..%9: the text, any value in their place; else unused.
        QRegularExpression Whole;
        QRegularExpression Inside; // left invalid when too short to look for inside a text
        bool Placeholders = false;
        bool LookInside = false;
    };
    void Add(const TMessage& message);

    std::vector<TSource> sources_;
    std::vector<TMessage> translated_;
    std::vector<std::pair<QString, QRegularExpression>> words_;
    QString error_;
};

TPortugueseDetector::TPortugueseDetector(const QString& path) {
    for (const char* word : kPortugueseWords) {
        const QString w = QString::fromUtf8(word);
        words_.emplace_back(w,
                            QRegularExpression(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(w),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return;
    }
    QXmlStreamReader xml(&file);
    QString context;
    std::optional<TMessage> message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name" && !message)
                context = xml.readElementText();
            else if (xml.name() == u"message") {
                message = TMessage{};
                message->Context = context;
                message->Numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            } else if (message && xml.name() == u"source")
                message->Source = xml.readElementText();
            else if (message && xml.name() == u"translation") {
                const auto type = xml.attributes().value(QStringLiteral("type"));
                message->Gone = type == u"vanished" || type == u"obsolete";
                message->Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && message) {
            Add(*message);
            message.reset();
        }
    }
    if (xml.hasError())
        error_ = QStringLiteral("%1, line %2: %3")
                     .arg(path)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString());
}

void TPortugueseDetector::Add(const TMessage& message) {
    const QString plain = WithoutMnemonics(message.Source);
    if (plain.trimmed().isEmpty() || WithoutMnemonics(message.Translation) == plain)
        return; // the same in both languages: "X", "Linear", "Mirelda"
    translated_.push_back(message);
    TSource source;
    source.Context = message.Context;
    source.Text = plain;
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]"));
    const QStringList pieces = plain.split(placeholder);
    if (pieces.size() == 1) {
        source.LookInside = plain.size() >= 12;
        sources_.push_back(source);
        return;
    }
    QString pattern;
    qsizetype fixed = 0;
    qsizetype letters = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            pattern += QStringLiteral(".*?");
        pattern += QRegularExpression::escape(pieces[i]);
        fixed += pieces[i].size();
        for (QChar c : pieces[i])
            letters += c.isLetter();
    }
    // "%1 (%2)" would match any text with parentheses.
    if (letters < 4)
        return;
    const auto options = QRegularExpression::DotMatchesEverythingOption;
    source.Placeholders = true;
    source.Whole = QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(pattern), options);
    source.LookInside = fixed >= 12;
    if (source.LookInside)
        source.Inside = QRegularExpression(pattern, options);
    sources_.push_back(source);
}

QStringList TPortugueseDetector::Reasons(const QString& raw) const {
    const QString text = WithoutMnemonics(raw);
    QStringList reasons;
    for (const TSource& s : sources_) {
        const bool whole = s.Placeholders ? s.Whole.match(text).hasMatch() : text == s.Text;
        const bool inside =
            !whole && s.LookInside &&
            (s.Placeholders ? s.Inside.match(text).hasMatch() : text.contains(s.Text));
        if (whole || inside)
            reasons << QStringLiteral("%1 source \"%2\" of %3")
                           .arg(whole ? QStringLiteral("the") : QStringLiteral("holds the"), s.Text,
                                s.Context);
    }
    QString letters;
    for (QChar c : kPortugueseLetters)
        if (text.contains(c))
            letters += c;
    if (!letters.isEmpty())
        reasons << QStringLiteral("the letters %1").arg(letters);
    for (const auto& [word, expression] : words_)
        if (expression.match(text).hasMatch())
            reasons << QStringLiteral("the word \"%1\"").arg(word);
    return reasons;
}

// ---- every text a user can read ----

QString NameOf(const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
}

// An object as a failure names it: its window, its nearest named ancestor and
// itself, "f_tabela: gboxOrdem/ordemItems0".
QString WhereOf(const QObject* o) {
    QString where = NameOf(o);
    const QObject* named = o->parent();
    while (named && named->objectName().isEmpty())
        named = named->parent();
    if (named)
        where = named->objectName() + u'/' + where;
    const auto* widget = qobject_cast<const QWidget*>(o);
    const QWidget* window = widget ? widget->window() : nullptr;
    if (window && window != widget && window != named)
        where = NameOf(window) + QStringLiteral(": ") + where;
    return where;
}

struct TSeen {
    QString Stage;
    QString Where;
    QString Text;
};

// Gathers, at every stage of a run, the texts of every widget and action of
// the application and every text the scripted dialogs were given, each once
// with the stage it first appeared at.
class TTextCollector {
public:
    // Left out of every text: paths and names that are the test's data, not
    // the program's words.
    QStringList Data;

    void Stage(const QString& stage, const TScriptedDialogs& dialogs) {
        stage_ = stage;
        for (QWidget* w : QApplication::allWidgets())
            Widget(w);
        std::set<QAction*> actions;
        for (QWidget* w : QApplication::allWidgets()) {
            for (QAction* a : w->actions())
                actions.insert(a);
            for (QAction* a : w->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
                actions.insert(a);
        }
        for (QAction* a : actions)
            Action(a);
        Dialogs(dialogs);
    }
    // The texts of one widget and its children only, a box open meanwhile.
    void Box(const QString& stage, QWidget& box) {
        stage_ = stage;
        Widget(&box);
        for (QWidget* w : box.findChildren<QWidget*>())
            Widget(w);
    }

    const std::vector<TSeen>& Seen() const { return seen_; }

private:
    void Add(const QString& where, QString text) {
        for (const QString& data : Data)
            text.replace(data, QString());
        if (text.trimmed().isEmpty() || !known_.insert({where, text}).second)
            return;
        seen_.push_back({stage_, where, text});
    }

    void Widget(QWidget* w) {
        const QString where = WhereOf(w);
        const auto add = [&](const QString& what, const QString& text) {
            Add(where + u' ' + what, text);
        };
        if (w->isWindow())
            add(QStringLiteral("window title"), w->windowTitle());
        add(QStringLiteral("tooltip"), w->toolTip());
        add(QStringLiteral("status tip"), w->statusTip());
        add(QStringLiteral("what's this"), w->whatsThis());
        add(QStringLiteral("accessible name"), w->accessibleName());
        add(QStringLiteral("accessible description"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(QStringLiteral("text"), button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(QStringLiteral("title"), group->title());
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(QStringLiteral("title"), menu->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(QStringLiteral("placeholder"), edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            add(QStringLiteral("placeholder"), combo->placeholderText());
            for (int i = 0; i < combo->count(); ++i) {
                add(QStringLiteral("item %1").arg(i), combo->itemText(i));
                add(QStringLiteral("item %1 tooltip").arg(i),
                    combo->itemData(i, Qt::ToolTipRole).toString());
            }
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
                add(QStringLiteral("tab %1 tooltip").arg(i), tabs->tabToolTip(i));
                add(QStringLiteral("tab %1 what's this").arg(i), tabs->tabWhatsThis(i));
                add(QStringLiteral("tab %1 accessible name").arg(i), tabs->accessibleTabName(i));
            }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            add(QStringLiteral("special value"), spin->specialValueText());
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            add(QStringLiteral("prefix"), spin->prefix());
            add(QStringLiteral("suffix"), spin->suffix());
        }
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) {
            add(QStringLiteral("prefix"), spin->prefix());
            add(QStringLiteral("suffix"), spin->suffix());
        }
        if (auto* bar = qobject_cast<QStatusBar*>(w))
            add(QStringLiteral("message"), bar->currentMessage());
        if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
            const QAbstractItemModel& model = *table->model();
            for (int c = 0; c < model.columnCount(); ++c)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    add(QStringLiteral("header %1").arg(c),
                        model.headerData(c, Qt::Horizontal, role).toString());
            if (!table->verticalHeader()->isHidden())
                for (int r = 0; r < model.rowCount(); ++r)
                    add(QStringLiteral("row header %1").arg(r),
                        model.headerData(r, Qt::Vertical, Qt::DisplayRole).toString());
        }
    }

    void Action(QAction* a) {
        const QString where = QStringLiteral("action ") + WhereOf(a);
        Add(where + QStringLiteral(" text"), a->text());
        // The tooltip and icon text made from the text say it again.
        const QAction plain(a->text());
        if (a->toolTip() != plain.toolTip())
            Add(where + QStringLiteral(" tooltip"), a->toolTip());
        if (a->iconText() != plain.iconText())
            Add(where + QStringLiteral(" icon text"), a->iconText());
        Add(where + QStringLiteral(" status tip"), a->statusTip());
        Add(where + QStringLiteral(" what's this"), a->whatsThis());
    }

    // What the program gave the dialogs; the rest of the log is the
    // script's (the error box's title, the common x box's scale words) or
    // data (colours, page counts).
    void Dialogs(const TScriptedDialogs& dialogs) {
        for (; dialogsSeen_ < dialogs.Log.size(); ++dialogsSeen_) {
            const TScriptedDialogs::Shown& s = dialogs.Log[dialogsSeen_];
            switch (s.kind) {
            case Kind::Input:
                Add(QStringLiteral("input box title"), s.title);
                Add(QStringLiteral("input box prompt [text offered]"), s.text);
                break;
            case Kind::YesNo:
            case Kind::YesNoCancel:
                Add(QStringLiteral("question"), s.text);
                break;
            case Kind::Information:
                Add(QStringLiteral("information box"), s.text);
                break;
            case Kind::Error:
                Add(QStringLiteral("error box"), s.text);
                break;
            case Kind::WaitBox:
                Add(QStringLiteral("wait box"), s.text);
                break;
            case Kind::Save:
                // The seam is given the types by their names in the code; the
                // dialog shows each as FileTypeShown gives it.
                Add(QStringLiteral("save dialog type selected"), FileTypeShown(s.title));
                Add(QStringLiteral("save dialog name offered"), s.text);
                break;
            case Kind::SaveWork:
                Add(QStringLiteral("work save dialog name offered"), s.text);
                break;
            default:
                break;
            }
        }
        for (const QString& type : dialogs.OfferedFileTypes)
            Add(QStringLiteral("save dialog file type"), FileTypeShown(type));
    }

    QString stage_;
    std::set<std::pair<QString, QString>> known_;
    std::size_t dialogsSeen_ = 0;
    std::vector<TSeen> seen_;
};

// Every text seen that reads as Portuguese, one a line: where it was seen
// and why it reads so.
QStringList Offences(const std::vector<TSeen>& seen, const TPortugueseDetector& detector) {
    QStringList offences;
    for (const TSeen& s : seen) {
        const QStringList reasons = detector.Reasons(s.Text);
        if (!reasons.isEmpty())
            offences << QStringLiteral("[%1] %2: \"%3\" -- %4")
                            .arg(s.Stage, s.Where, s.Text, reasons.join(QStringLiteral("; ")));
    }
    return offences;
}

// ---- the chart and the clicks of the run (layer pixels) ----

const QPoint kOrigin(50, 380);
const QPoint kAxisX(350, 380);
const QPoint kAxisYPt(50, 80);
const QPoint kRefX1(250, 380); // 10
const QPoint kRefX2(150, 380); // 5
const QPoint kRefY1(50, 180);  // 50
const QPoint kRefY2(50, 280);  // 25
const QColor kBlue(30, 60, 200);
const QRect kBlueRun(150, 200, 151, 1);
const QPoint kClicks[] = {{100, 300}, {200, 250}, {300, 150}};

QImage Chart(QSize size) {
    QImage chart = BlankChart(size.width(), size.height());
    QPainter p(&chart);
    p.setPen(Qt::black);
    p.drawLine(kOrigin, QPoint(450, kOrigin.y()));
    p.drawLine(kOrigin, QPoint(kOrigin.x(), 40));
    p.fillRect(kBlueRun, kBlue);
    return chart;
}

// Chooses an item as the user does, with the arrow keys on the focused box.
bool ChooseWithKeys(QComboBox* box, int index) {
    box->setFocus();
    for (int guard = 0; guard < 8 && box->currentIndex() != index; ++guard)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == index;
}

// Makes w the active window, where its shortcuts act: the offscreen platform
// leaves a closed menu, or a box once shown, as the active window.
bool Activate(QWidget& w) {
    return QTest::qWaitFor([&] {
        if (QApplication::activeWindow() != &w)
            w.activateWindow();
        return QApplication::activeWindow() == &w;
    });
}

// Opens the "&Mais" menu with a click, as the user does; stage reads it while
// it is open; then a click picks the action named pick, or Esc closes it.
bool UseMoreMenu(Tf_mirelda& w, const std::function<void()>& stage, const char* pick = nullptr) {
    bool used = false;
    QTimer::singleShot(0, &w, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            stage();
            if (!pick) {
                QTest::keyClick(menu, Qt::Key_Escape);
                used = true;
            } else if (QAction* action = w.findChild<QAction*>(QLatin1String(pick));
                       action && action->isEnabled() && menu->actions().contains(action)) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
                used = true;
            }
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::mouseClick(Find<QPushButton>(w, "b_mais"), Qt::LeftButton);
    return Activate(w) && used;
}

// The modal box open now, looked for until one opens.
QWidget* OpenBox() {
    QWidget* box = nullptr;
    const bool open = QTest::qWaitFor(
        [&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 10000);
    return open ? box : nullptr;
}

QStringList ButtonTexts(QWidget& box) {
    QStringList texts;
    for (const QAbstractButton* b : box.findChildren<QAbstractButton*>())
        texts << b->text();
    return texts;
}

// ---- the captions of the Portuguese windows ----

enum class What { Text, Title, Items, FormLabel, Buddy, ToolTip, WindowTitle, TabName, Header };
const char* const kWhatNames[] = {"text",    "title",        "items",    "form label", "label",
                                  "tooltip", "window title", "tab name", "headers"};

struct Caption {
    const char* object; // the window itself when it is the window's own name
    What what;
    const char* expected;
    int index = 0; // the tab, for TabName
};

// A field's label in whichever form of its group holds it.
QString FormLabelOf(QWidget& field) {
    for (const QFormLayout* form : field.parentWidget()->findChildren<QFormLayout*>())
        if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(&field)))
            return label->text();
    return QStringLiteral("<no form label>");
}

QString BuddyLabelOf(QWidget& field) {
    for (const QLabel* label : field.parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == &field)
            return label->text();
    return QStringLiteral("<no label>");
}

QString Read(QWidget& window, const Caption& c) {
    QWidget* w = window.objectName() == QLatin1String(c.object)
                     ? &window
                     : window.findChild<QWidget*>(QLatin1String(c.object));
    if (!w)
        return QStringLiteral("<no control>");
    switch (c.what) {
    case What::Text:
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        break;
    case What::Title:
        if (auto* group = qobject_cast<QGroupBox*>(w))
            return group->title();
        break;
    case What::Items:
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            return items.join(u'|');
        }
        break;
    case What::FormLabel:
        return FormLabelOf(*w);
    case What::Buddy:
        return BuddyLabelOf(*w);
    case What::ToolTip:
        return w->toolTip();
    case What::WindowTitle:
        return w->windowTitle();
    case What::TabName:
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            return tabs->tabBar()->accessibleTabName(c.index);
        break;
    case What::Header:
        if (auto* table = qobject_cast<QTableView*>(w)) {
            QStringList headers;
            for (int i = 0; i < table->model()->columnCount(); ++i)
                headers << table->model()->headerData(i, Qt::Horizontal).toString();
            return headers.join(u'|');
        }
        break;
    }
    return QStringLiteral("<not that kind of control>");
}

const Caption kMainCaptions[] = {
    {"f_mirelda", What::WindowTitle, "Mirelda " MIRELDA_VERSION},
    {"b_abrir", What::Text, "&Abrir Figura"},
    {"b_gerar_tabela", What::Text, "&Gerar Tabela"},
    {"b_redefinir_eixos", What::Text, "&Redefinir Eixos"},
    {"checkbox_mensagens", What::Text, "Mensagens"},
    {"PageControl1", What::TabName, "Definição de eixos", 0},
    {"PageControl1", What::TabName, "Pontos por clique (manual)", 1},
    {"PageControl1", What::TabName, "Pontos por varredura (automático)", 2},
    {"groupbox_eixos", What::Title, "Eixos"},
    {"colorbox_eixos", What::FormLabel, "Cor:"},
    {"combobox_esp_eixos", What::FormLabel, "Espessura:"},
    {"combobox_esp_eixos", What::Items, "1|2|3|4|5"},
    {"GroupBox_eixo_x", What::Title, "Eixo X"},
    {"combobox_esc_x", What::FormLabel, "Escala:"},
    {"combobox_esc_x", What::Items, "Linear|Logarítmica"},
    {"combobox_cy0", What::FormLabel, "Cruza o eixo Y em X=0 ?"},
    {"combobox_cy0", What::Items, "Sim|Não"},
    {"groupbox_eixo_y", What::Title, "Eixo Y"},
    {"combobox_esc_y", What::FormLabel, "Escala:"},
    {"combobox_esc_y", What::Items, "Linear|Logarítmica"},
    {"combobox_cx0", What::FormLabel, "Cruza o eixo X em Y=0 ?"},
    {"combobox_cx0", What::Items, "Sim|Não"},
    {"groupbox_pontos", What::Title, "Pontos"},
    {"colorbox_pontos", What::FormLabel, "Cor:"},
    {"combobox_tam_pontos", What::FormLabel, "Tamamaho:"},
    {"combobox_tam_pontos", What::Items, "1|2|3|4"},
    {"rb_inserir", What::Text, "Inserir"},
    {"rb_apagar", What::Text, "Apagar"},
    {"GroupBox1", What::Title, "Busca por cor"},
    {"lblColorRange", What::Text, "Faixa de cores"},
    {"btnColorA", What::Text, "A"},
    {"btnColorB", What::Text, "B"},
    {"edPtsClrDX", What::Buddy, "dX"},
    {"edPtsClrDX", What::ToolTip, "Espaçamento horizontal entre pontos"},
    {"edPtsClrDY", What::Buddy, "dY"},
    {"edPtsClrDY", What::ToolTip, "Espaçamento vertical entre pontos"},
    {"btnAddPtsColor", What::Text, "Busca em retângulo"},
    {"StatusPanel1", What::Text, "Abra a imagem que contém o gráfico a ser discretizado"},
};

const Caption kTableCaptions[] = {
    {"f_tabela", What::WindowTitle, "Tabela"},
    {"grid_tabela", What::Header, "X|Y"},
    {"btnCopia", What::ToolTip, "Copiar para área de transferência"},
    {"btnSalvaTxt", What::ToolTip, "Salvar em arquivo texto"},
    {"gboxOrdem", What::Title, "Ordem por:"},
    {"ordemItems0", What::Text, "eixo x"},
    {"ordemItems1", What::Text, "eixo y"},
    {"ordemItems2", What::Text, "clique"},
};

template <std::size_t N> QStringList WrongCaptions(QWidget& window, const Caption (&captions)[N]) {
    QStringList wrong;
    for (const Caption& c : captions) {
        const QString read = Read(window, c);
        if (read != QString::fromUtf8(c.expected))
            wrong << QStringLiteral("%1 %2: \"%3\", not \"%4\"")
                         .arg(QLatin1String(c.object), QLatin1String(kWhatNames[int(c.what)]), read,
                              QString::fromUtf8(c.expected));
    }
    return wrong;
}

// The whole run the language tests read, in the language installed: a
// picture, the axes with the Y axis clicked, two references on each axis,
// points, a colour scan, erasing, undo and redo, a second curve, a refused
// name, a calibration proposal asked for, the work saved, the table ordered,
// copied and saved. Every text shown at every stage goes into seen.
void RunThroughout(TTextCollector& seen) {
    const TCurrentFolderScope folder;
    QVERIFY(folder.Entered());

    TWindowUnderTest t;
    Tf_mirelda& w = t.w();
    TAboutBox about(&w);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The fixtures' folder and the current folder appear in paths shown.
    seen.Data << QFileInfo(FixturePath(QStringLiteral("chart.png"))).absolutePath()
              << QDir::currentPath();
    const auto stage = [&](const QString& name) { seen.Stage(name, t.dialogs); };
    const auto menu = [&](const QString& name) {
        return UseMoreMenu(w, [&] { stage(name + QStringLiteral(", menu open")); });
    };
    stage(QStringLiteral("start"));
    QVERIFY(menu(QStringLiteral("start")));
    // The about box closed, the main window is the active one again, where
    // the shortcuts act.
    about.hide();
    QVERIFY(Activate(w));

    const QSize area = AreaSize(t);
    QVERIFY(area.width() > 460 && area.height() > 390);
    ShowPageQuietly(w, 0);
    QVERIFY(ChooseWithKeys(Find<QComboBox>(w, "combobox_cy0"), 1));
    QVERIFY(ChooseWithKeys(Find<QComboBox>(w, "combobox_cx0"), 1));
    stage(QStringLiteral("crossings chosen"));

    t.OpenPicture(SaveFixture(Chart(area), QStringLiteral("chart.png")));
    QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    stage(QStringLiteral("picture open"));
    t.Click(kOrigin);
    stage(QStringLiteral("origin"));
    t.dialogs.YesNoAnswers = {false};
    t.Click(kAxisX);
    QCOMPARE(t.doc().ClickCond(), ckcEixoY2);
    stage(QStringLiteral("X axis, proposed Y axis refused"));
    t.Click(kAxisYPt);
    stage(QStringLiteral("Y axis"));
    t.dialogs.InputAnswers = {"ten", "10", "5", "50", "25"};
    t.Click(kRefX1);
    stage(QStringLiteral("X reference refused"));
    const QPoint references[] = {kRefX1, kRefX2, kRefY1, kRefY2};
    for (QPoint p : references) {
        t.Click(p);
        stage(QStringLiteral("reference at (%1, %2)").arg(p.x()).arg(p.y()));
    }
    QCOMPARE(t.doc().ClickCond(), ckcPontos);

    for (QPoint p : kClicks) {
        t.Move(p);
        t.Click(p);
    }
    stage(QStringLiteral("points clicked"));

    ChoosePage(t, 2);
    for (const char* button : {"btnColorA", "btnColorB"}) {
        t.dialogs.ColorAnswers.push_back(RgbToTColor(kBlue.rgb()));
        ReleaseOn(Find<QPushButton>(w, button));
    }
    ReleaseOn(Find<QPushButton>(w, "btnAddPtsColor"));
    QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
    stage(QStringLiteral("scan rectangle asked"));
    t.Drag(kBlueRun.topLeft() - QPoint(10, 10), kBlueRun.bottomRight() + QPoint(10, 10));
    QCOMPARE(t.doc().ClickCond(), ckcPontos);
    QVERIFY(t.doc().PtsPixel().Count() > 10);
    stage(QStringLiteral("colour scanned"));

    ReleaseOn(Find<QRadioButton>(w, "rb_apagar"));
    QCOMPARE(t.doc().ClickCond(), ckcApagar);
    stage(QStringLiteral("erasing"));
    const int points = t.doc().PtsPixel().Count();
    t.Drag(kClicks[1] - QPoint(4, 4), kClicks[1] + QPoint(4, 4));
    QCOMPARE(t.doc().PtsPixel().Count(), points - 1);
    stage(QStringLiteral("erased"));
    ReleaseOn(Find<QRadioButton>(w, "rb_inserir"));
    // Undone from the menu, redone with its key.
    QVERIFY(UseMoreMenu(
        w, [&] { stage(QStringLiteral("erased, menu open")); }, "action_desfazer"));
    QCOMPARE(t.doc().PtsPixel().Count(), points);
    stage(QStringLiteral("undone"));
    QVERIFY(menu(QStringLiteral("undone")));
    QTest::keySequence(&w, Find<QAction>(w, "action_refazer")->shortcut());
    QCOMPARE(t.doc().PtsPixel().Count(), points - 1);
    stage(QStringLiteral("redone"));

    // The name offered for the second curve is the program's; the first
    // curve's name given again is refused.
    t.dialogs.InputAnswers = {TScriptedDialogs::kKeepOffered};
    QTest::keySequence(&w, Find<QAction>(w, "action_nova_curva")->shortcut());
    QCOMPARE(t.doc().Curves().size(), std::size_t{2});
    t.Click(kClicks[1]);
    stage(QStringLiteral("second curve"));
    t.dialogs.InputAnswers = {QString::fromStdString(t.doc().Curves()[0].Name)};
    Find<QAction>(w, "action_renomear_curva")->trigger();
    QCOMPARE(t.dialogs.Errors().size(), 2);
    stage(QStringLiteral("name refused"));
    t.dialogs.YesNoAnswers = {false};
    Find<QAction>(w, "action_excluir_curva")->trigger();
    QCOMPARE(t.doc().Curves().size(), std::size_t{2});
    stage(QStringLiteral("deletion declined"));

    // Nothing to read on the chart: the proposal says so.
    const int informations = int(t.dialogs.Informations().size());
    Find<QAction>(w, "action_propor")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.ProposalPending(), 120000);
    QTRY_COMPARE(int(t.dialogs.Informations().size()), informations + 1);
    stage(QStringLiteral("proposal asked"));

    t.dialogs.SaveWorkAnswers = {FixturePath(QStringLiteral("work.mirelda"))};
    Find<QAction>(w, "action_salvar")->trigger();
    QVERIFY(QFileInfo::exists(FixturePath(QStringLiteral("work.mirelda"))));
    stage(QStringLiteral("work saved"));
    QVERIFY(menu(QStringLiteral("work saved")));

    bool tableRead = false;
    t.dialogs.SaveAnswers = {FixturePath(QStringLiteral("table.txt"))};
    t.dialogs.CommonXAnswers = {std::nullopt};
    QTimer::singleShot(0, &w, [&] {
        auto* table = Find<Tf_tabela>(w, "f_tabela");
        if (QTest::qWaitFor([&] { return table->isVisible(); }, 10000)) {
            stage(QStringLiteral("table shown"));
            auto* byY = Find<QRadioButton>(*table, "ordemItems1");
            QTest::mouseClick(byY, Qt::LeftButton, Qt::NoModifier, QPoint(6, byY->height() / 2));
            ReleaseOn(Find<QPushButton>(*table, "btnCopia"));
            stage(QStringLiteral("table ordered by y and copied"));
            ReleaseOn(Find<QPushButton>(*table, "btnSalvaTxt"));
            stage(QStringLiteral("table saved"));
            ReleaseOn(Find<QPushButton>(*table, "btnXComuns"));
            stage(QStringLiteral("common x asked"));
            tableRead = true;
            QTest::keyClick(table, Qt::Key_Escape);
        }
        if (table->isVisible())
            table->reject();
    });
    QTest::mouseClick(Find<QPushButton>(w, "b_gerar_tabela"), Qt::LeftButton);
    QVERIFY(tableRead);
    QVERIFY(QFileInfo::exists(FixturePath(QStringLiteral("table.txt"))));
    stage(QStringLiteral("table closed"));

    // The run went where it should: every kind of box was shown.
    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join(u'\n')));
    for (Kind kind : {Kind::Information, Kind::Input, Kind::YesNo, Kind::Error, Kind::Save,
                      Kind::SaveWork, Kind::CommonX})
        QVERIFY2(!t.dialogs.Texts(kind).isEmpty(), qPrintable(QString::number(int(kind))));
    QVERIFY(!t.dialogs.OfferedFileTypes.isEmpty());
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void detectorTellsPortuguese_data();
    void detectorTellsPortuguese();
    void englishBuiltIn();
    void englishThroughout();
    void sameTextsInBothLanguages();
    void realBoxesInEnglish();
    void portugueseCaptions();
    void qtButtons_data();
    void qtButtons();
    void questionAnsweredByButton_data();
    void questionAnsweredByButton();
};

// The detector on a translation file of its own: what it must tell, and what
// it must let pass (a translation like its source, a Portuguese word inside
// an English one).
void LanguageTest::detectorTellsPortuguese_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("source with mnemonic") << "&Abrir Figura" << true;
    QTest::newRow("source without it") << "Abrir Figura" << true;
    QTest::newRow("its English") << "&Open Picture" << false;
    QTest::newRow("translated as itself") << "Linear" << false;
    QTest::newRow("source inside") << "Choose Faixa de cores now" << true;
    QTest::newRow("short source inside") << "Escala: Log" << false;
    QTest::newRow("short source whole") << "Escala:" << true;
    QTest::newRow("values put in") << "A curva Beta 2 não tem pontos." << true;
    QTest::newRow("values put in, English") << "Curve Beta 2 has no points." << false;
    QTest::newRow("values put in, no other sign") << "Lendo 3 de 7 linhas" << true;
    QTest::newRow("values put in, inside") << "Now: Lendo 3 de 7 linhas" << true;
    QTest::newRow("placeholders with little else") << "Something (else)" << false;
    QTest::newRow("letter") << "Ação" << true;
    QTest::newRow("word") << "Eixo X" << true;
    QTest::newRow("word in any case") << "SALVAR" << true;
    QTest::newRow("word inside a word") << "Simple curves" << false;
    QTest::newRow("English") << "Define the X axis" << false;
}

void LanguageTest::detectorTellsPortuguese() {
    QFETCH(QString, text);
    QFETCH(bool, portuguese);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fake_en.ts"));
    WriteBytes(path, R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TOne</name>
    <message><source>&amp;Abrir Figura</source><translation>&amp;Open Picture</translation></message>
    <message><source>Linear</source><translation>Linear</translation></message>
    <message><source>Faixa de cores</source><translation>Colour range</translation></message>
</context>
<context>
    <name>TTwo</name>
    <message><source>Escala:</source><translation>Scale:</translation></message>
    <message><source>A curva %1 não tem pontos.</source><translation>Curve %1 has no points.</translation></message>
    <message><source>%1 (%2)</source><translation type="unfinished"></translation></message>
    <message><source>Lendo %1 de %2 linhas</source><translation>Reading %1 of %2 lines</translation></message>
</context>
</TS>
)");
    const TPortugueseDetector detector(path);
    QVERIFY2(detector.Error().isEmpty(), qPrintable(detector.Error()));
    QCOMPARE(detector.Translated().size(), std::size_t{6});
    const QStringList reasons = detector.Reasons(text);
    QVERIFY2(reasons.isEmpty() != portuguese, qPrintable(reasons.join(u'\n')));
}

// The English is built into every program that links the windows, and says
// what the translation file says.
void LanguageTest::englishBuiltIn() {
    const QString qm = QStringLiteral(":/i18n/mirelda_en.qm");
    QVERIFY2(QFile::exists(qm), "the English is not among the program's resources");
    QTranslator translator;
    QVERIFY2(translator.load(qm), "the English built in does not load");
    const TPortugueseDetector detector(QStringLiteral(MIRELDA_TS_FILE));
    QVERIFY2(detector.Error().isEmpty(), qPrintable(detector.Error()));
    const TTranslations english(TLanguage::English);
    QStringList stale;
    for (const TPortugueseDetector::TMessage& m : detector.Translated()) {
        if (m.Numerus || m.Gone || m.Translation.isEmpty())
            continue;
        const QString read = QCoreApplication::translate(m.Context.toUtf8().constData(),
                                                         m.Source.toUtf8().constData());
        if (read != m.Translation)
            stale << m.Context + QStringLiteral(": ") + m.Source;
    }
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("translated otherwise than the file says:\n") +
                        stale.join(u'\n')));
}

// In English, no text of the windows (the main window, the about box, the
// menu, the table) or of the boxes the program shows reads as Portuguese,
// at any stage of a whole run: a picture, the axes with the Y axis clicked,
// two references on each axis, points, a colour scan, erasing, undo and
// redo, a second curve, a refused name, a calibration proposal asked for,
// the work saved, the table ordered, copied and saved.
void LanguageTest::englishThroughout() {
    const TTranslations english(TLanguage::English);
    const TPortugueseDetector detector(QStringLiteral(MIRELDA_TS_FILE));
    QVERIFY2(detector.Error().isEmpty(), qPrintable(detector.Error()));
    TTextCollector seen;
    RunThroughout(seen);
    if (QTest::currentTestFailed())
        return;

    // A failure's own message is cut short: every text is named on a line
    // of its own before it.
    const QStringList offences = Offences(seen.Seen(), detector);
    for (const QString& offence : offences)
        qInfo().noquote() << offence;
    QVERIFY2(
        offences.isEmpty(),
        qPrintable(QStringLiteral("%1 of the %2 texts read are Portuguese; each is named above, "
                                  "with the stage it was first seen at, where it was and why")
                       .arg(offences.size())
                       .arg(seen.Seen().size())));
}

// Texts that read the same in both languages: names, formats, file names,
// the scale "Linear" and the preset "Custom", written so in Portuguese too, and
// the platform's English errors.
const QRegularExpression kSameInBothLanguages(
    QStringLiteral("^(Mirelda( [0-9.]+)?|Linear|Custom|CSV \\(\\*\\.csv\\)"
                   "|[/*]?[\\w-]*\\.\\w+"
                   "|'.*' is not a valid (floating point|integer) value\\.?"
                   "|Floating point division by zero\\.?|Invalid floating point operation\\.?)$"));

// The same run in Portuguese and in English: a text that reads alike in both,
// where it shows, was never translated (a tr() forgotten on a word no
// Portuguese sign tells, such as "Sobre"), unless it is a name or a format
// read the same in both.
void LanguageTest::sameTextsInBothLanguages() {
    TTextCollector portuguese;
    {
        const TTranslations language(TLanguage::Portuguese);
        RunThroughout(portuguese);
    }
    TTextCollector english;
    {
        const TTranslations language(TLanguage::English);
        RunThroughout(english);
    }
    if (QTest::currentTestFailed())
        return;
    std::set<std::pair<QString, QString>> inPortuguese;
    for (const TSeen& s : portuguese.Seen())
        inPortuguese.insert({s.Where, s.Text});
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{3,}"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList alike;
    for (const TSeen& s : english.Seen()) {
        if (!inPortuguese.count({s.Where, s.Text}))
            continue;
        const QString text = WithoutMnemonics(s.Text);
        if (text.contains(word) && !kSameInBothLanguages.match(text).hasMatch())
            alike << QStringLiteral("[%1] %2: \"%3\"").arg(s.Stage, s.Where, s.Text);
    }
    for (const QString& text : alike)
        qInfo().noquote() << text;
    QVERIFY2(alike.isEmpty(),
             qPrintable(QStringLiteral("%1 texts read the same in Portuguese and English; each "
                                       "is named above")
                            .arg(alike.size())));
}

// The program's own boxes on Qt's dialogs, which the scripted dialogs stand
// in for above, in English: their titles, prompts, file types and buttons,
// read while each is open, before it is cancelled. What the test hands them
// is English.
void LanguageTest::realBoxesInEnglish() {
    const TTranslations english(TLanguage::English);
    const TPortugueseDetector detector(QStringLiteral(MIRELDA_TS_FILE));
    QVERIFY2(detector.Error().isEmpty(), qPrintable(detector.Error()));
    const TCurrentFolderScope folder;
    QVERIFY(folder.Entered());
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    TQtDialogs dialogs(PictureFileFilter());
    struct Box {
        const char* name;
        std::function<void()> open;
    };
    const Box boxes[] = {
        {"open picture", [&] { dialogs.OpenPictureFile(&parent); }},
        {"save table",
         [&] {
             QString type;
             dialogs.SaveFileOfType(&parent, QStringLiteral("*.txt"),
                                    {QStringLiteral("Text (*.txt)")}, type);
         }},
        {"save work", [&] { dialogs.SaveWorkFile(&parent, QStringLiteral("chart.mirelda")); }},
        {"PDF page", [&] { dialogs.ChoosePage(&parent, QStringLiteral("charts.pdf"), 3); }},
        {"wait box",
         [&] { dialogs.WaitBox(&parent, QStringLiteral("Reading..."), [] { return false; }); }},
        {"common x",
         [&] {
             dialogs.AskCommonX(&parent, {QStringLiteral("Alpha"), QStringLiteral("Beta")},
                                TScaleKind::Logarithmic);
         }},
        {"three-way question", [&] { dialogs.AskYesNoCancel(&parent, QStringLiteral("Save?")); }},
        {"error", [&] { dialogs.Error(&parent, QStringLiteral("It failed.")); }},
    };
    TTextCollector seen;
    seen.Data << QDir::currentPath();
    QStringList unopened;
    for (const Box& box : boxes) {
        bool read = false;
        QTimer::singleShot(0, &parent, [&] {
            QWidget* open = OpenBox();
            if (!open)
                return;
            seen.Box(QString::fromLatin1(box.name), *open);
            read = true;
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->close();
        });
        box.open();
        if (!read)
            unopened << QString::fromLatin1(box.name);
    }
    QVERIFY2(unopened.isEmpty(), qPrintable(unopened.join(QStringLiteral(", "))));
    const QStringList offences = Offences(seen.Seen(), detector);
    for (const QString& offence : offences)
        qInfo().noquote() << offence;
    QVERIFY2(offences.isEmpty(),
             qPrintable(QStringLiteral("%1 of the %2 texts of the boxes are Portuguese; each is "
                                       "named above")
                            .arg(offences.size())
                            .arg(seen.Seen().size())));
}

// In Portuguese the windows keep their captions, and the first instruction is
// the one it always was.
void LanguageTest::portugueseCaptions() {
    const TTranslations portuguese(TLanguage::Portuguese);
    if (!portuguese.HasQtTranslation())
        QFAIL(qPrintable(kMissingQtTranslation));
    TWindowUnderTest t;
    QCOMPARE(t.doc().ClickCond(), ckcNone);
    auto* table = Find<Tf_tabela>(t.w(), "f_tabela");
    TPointList points;
    points.AddXY(1, 2);
    table->Load(points);
    const QStringList wrong =
        WrongCaptions(t.w(), kMainCaptions) + WrongCaptions(*table, kTableCaptions);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Qt's own buttons of a box, as the program asks its questions, in the
// program's language: Qt's Portuguese where it is Portuguese, Qt's source
// English where it is English.
void LanguageTest::qtButtons_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("Portuguese") << int(TLanguage::Portuguese) << "&Sim"
                                << "&Não";
    QTest::newRow("English") << int(TLanguage::English) << "&Yes"
                             << "&No";
}

void LanguageTest::qtButtons() {
    QFETCH(int, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    const TTranslations translations{TLanguage(language)};
    if (TLanguage(language) == TLanguage::Portuguese && !translations.HasQtTranslation())
        QFAIL(qPrintable(kMissingQtTranslation));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Mirelda"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);
}

// The program's own question box, answered by a click on the button that
// reads so.
void LanguageTest::questionAnsweredByButton_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Sim") << int(TLanguage::Portuguese) << "&Sim" << true;
    QTest::newRow("Não") << int(TLanguage::Portuguese) << "&Não" << false;
    QTest::newRow("Yes") << int(TLanguage::English) << "&Yes" << true;
    QTest::newRow("No") << int(TLanguage::English) << "&No" << false;
}

void LanguageTest::questionAnsweredByButton() {
    QFETCH(int, language);
    QFETCH(QString, button);
    QFETCH(bool, answer);
    const TTranslations translations{TLanguage(language)};
    if (TLanguage(language) == TLanguage::Portuguese && !translations.HasQtTranslation())
        QFAIL(qPrintable(kMissingQtTranslation));
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    TQtDialogs dialogs;
    QStringList offered;
    bool clicked = false;
    QTimer::singleShot(0, &parent, [&] {
        QWidget* box = OpenBox();
        if (!box)
            return;
        offered = ButtonTexts(*box);
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->text() == button) {
                clicked = true;
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
    });
    const bool answered = dialogs.AskYesNo(&parent, QStringLiteral("?"));
    QVERIFY2(clicked, qPrintable(QStringLiteral("no button \"%1\" among: %2")
                                     .arg(button, offered.join(QStringLiteral(", ")))));
    QCOMPARE(answered, answer);
}

MIRELDA_GUI_TEST_MAIN(LanguageTest)
#include "language_test.moc"

#pragma once

#include "app/application.h"
#include "app/layer.h"
#include "app/main_window.h"
#include "scripted_dialogs.h"
#include "workfile/work_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A fresh main window with scripted dialogs, shown offscreen.
struct TWindowUnderTest {
    TWindowUnderTest();
    ~TWindowUnderTest();

    TScriptedDialogs dialogs;
    std::unique_ptr<Tf_mirelda> window;

    Tf_mirelda& w() { return *window; }
    // The state of the work, as the window holds it.
    TWorkDocument& doc() { return window->Document(); }

    // Opens a picture through the open dialog and "&Abrir Figura".
    void OpenPicture(const QString& path);
    // A real press and release of a mouse button on i_paint at p.
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    // Press at a, moves to b, release at b, with real mouse events on i_paint.
    void Drag(QPoint a, QPoint b, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

// The control of the window with that object name; the test fails hard when
// there is none, since every later step would be meaningless.
template <class T> T* Find(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// One of the picture layers i_grafico, i_back, i_paint.
TLayer* Layer(QWidget& window, const char* name);

// What a status panel (0, 1, 2) of the main window shows.
QString PanelText(QWidget& window, int panel);

// What a window holds and shows of its work, to see that a refusal changed
// nothing of it: the work's saved parts (source, calibration, choices,
// condition, points; not the tools' settings, which a text field may be
// given), the picture shown, the status panels and whether the table can be
// made.
struct TWindowSeen {
    explicit TWindowSeen(Tf_mirelda& w);
    bool operator==(const TWindowSeen& o) const;

    TWork Work;
    QImage Picture;
    QString Panels[3];
    bool TableEnabled = false;
};

// Brings an option page to the front as the program does, running none of
// the page-change handling.
void ShowPageQuietly(QWidget& window, int index);

// The TColor of a pixel of a layer's bitmap.
TColor LayerPixel(const TLayer& layer, int x, int y);

// A path in a temporary folder that lives as long as the test program.
QString FixturePath(const QString& fileName);

// Saves image as a file of the given format in a temporary folder that lives
// as long as the test program; returns the path.
QString SaveFixture(const QImage& image, const QString& fileName, const char* format = nullptr);

// A white picture of the given size with a black one-pixel frame.
QImage BlankChart(int width, int height);

// Test main with the real application object (error report included).
#define MIRELDA_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        TMireldaApplication app(argc, argv);                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The picture encoded as PNG, as a pasted picture is kept.
QByteArray PngOf(const QImage& image);

// The work file of work with picture as its picture's bytes.
QByteArray WorkFileBytes(TWork work, const QByteArray& picture);

// A valid PNG of one pixel whose header claims width x height pixels.
QByteArray PngClaiming(int width, int height);

// Writes bytes to path; the test program stops when it cannot, since every
// later step would be meaningless.
void WriteBytes(const QString& path, const QByteArray& bytes);

// A file's bytes, or "<unreadable>".
QByteArray ReadAll(const QString& path);

// The process ids of this test program's child processes, finished ones not
// yet waited for included: a helper process left behind shows here.
QList<int> ChildProcesses();

// A fresh temporary folder as the current folder for one test (where a save
// dialog opens before the first save); the old current folder comes back
// even when the test fails halfway.
class TCurrentFolderScope {
public:
    TCurrentFolderScope() : old_(QDir::currentPath()) {
        entered_ = folder_.isValid() && QDir::setCurrent(folder_.path());
    }
    ~TCurrentFolderScope() { QDir::setCurrent(old_); }
    TCurrentFolderScope(const TCurrentFolderScope&) = delete;
    TCurrentFolderScope& operator=(const TCurrentFolderScope&) = delete;

    bool Entered() const { return entered_; }

private:
    QTemporaryDir folder_;
    QString old_;
    bool entered_ = false;
};

// Sets the default locale for one test and puts the old one back.
class TLocaleScope {
public:
    explicit TLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleScope() { QLocale::setDefault(old_); }
    TLocaleScope(const TLocaleScope&) = delete;
    TLocaleScope& operator=(const TLocaleScope&) = delete;

private:
    QLocale old_;
};

#pragma once

#include "app/application.h"
#include "app/layer.h"
#include "app/mirelda_unit.h"
#include "scripted_dialogs.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <memory>

// A fresh main window with scripted dialogs, shown offscreen.
struct TWindowUnderTest {
    TWindowUnderTest();
    ~TWindowUnderTest();

    TScriptedDialogs dialogs;
    std::unique_ptr<Tf_mirelda> window;

    Tf_mirelda& w() { return *window; }

    // Opens a picture through the open dialog and "&Abrir Figura".
    void OpenPicture(const QString& path);
    // A real press and release of a mouse button on i_paint at p.
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    // Press at a, moves to b, release at b, with real mouse events on i_paint.
    void Drag(QPoint a, QPoint b, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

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

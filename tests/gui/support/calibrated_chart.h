#pragma once

// Brings a fresh main window to point picking through the real calibration
// clicks, for the tests of what comes after the calibration.

#include "gui_test_support.h"

#include "app/layer.h"
#include "calib/point_list.h"
#include "colorscan/color.h"

#include <QCheckBox>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTabBar>
#include <QTabWidget>

// The size of the picture area's layers.
inline QSize AreaSize(TWindowUnderTest& t) {
    return Layer(t.w(), "i_grafico")->Bitmap().size();
}

// A blank chart exactly the size of the picture area, so that opening it
// stretches nothing and a pixel of the picture is the same pixel of i_grafico.
inline QImage ChartOfAreaSize(TWindowUnderTest& t) {
    const QSize area = AreaSize(t);
    return BlankChart(area.width(), area.height());
}

// Opens picture and calibrates it with the default choices (both axes linear,
// both crossing at 0) and "Mensagens" off: origin (100, 400), X axis point
// (500, 400) with the proposed Y axis (100, 0) accepted, X reference (300, 400)
// typed as xRef, Y reference (100, 200) typed as yRef. With the defaults "10"
// and "50" one pixel is 0.05 in X and 0.25 in Y, so (260, 310) reads (8, 22.5).
// Ends in ckcPontos unless a typed value is refused.
inline void CalibrateChart(TWindowUnderTest& t, const QImage& picture,
                           const QString& xRef = QStringLiteral("10"),
                           const QString& yRef = QStringLiteral("50")) {
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
    t.OpenPicture(SaveFixture(picture, QStringLiteral("calibrated_chart.png")));
    t.dialogs.YesNoAnswers.push_back(true);
    t.dialogs.InputAnswers.push_back(xRef);
    t.dialogs.InputAnswers.push_back(yRef);
    t.Click({100, 400});
    t.Click({500, 400});
    t.Click({300, 400});
    t.Click({100, 200});
}

// A work for a refusal to leave as it was: a chart of the area's size,
// calibrated as CalibrateChart does, with two points picked.
inline void CalibrateWithTwoPoints(TWindowUnderTest& t) {
    CalibrateChart(t, ChartOfAreaSize(t));
    t.Click({260, 310});
    t.Click({300, 250});
}

// The points of list from index from on, at their pixels.
inline QList<QPoint> PointsOf(const TPointList& list, int from = 0) {
    QList<QPoint> points;
    for (int i = from; i < list.Count(); ++i)
        points << QPoint(list[i].TPoint().X, list[i].TPoint().Y);
    return points;
}

// Whether nothing is drawn on layer.
inline bool LayerIsEmpty(const TLayer& layer) {
    const QImage& bitmap = layer.Bitmap();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (LayerPixel(layer, x, y) != kEmptyColor)
                return false;
    return true;
}

// A real mouse click on an option page's tab.
inline void ChoosePage(TWindowUnderTest& t, int index) {
    QTabBar* tabs = Find<QTabWidget>(t.w(), "PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

// A real mouse release on a button (its press included).
inline void ReleaseOn(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

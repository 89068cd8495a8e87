#pragma once

// Brings a fresh main window to point picking through the real calibration
// clicks, for the tests of what comes after the calibration.

#include "gui_test_support.h"

#include <QCheckBox>
#include <QImage>
#include <QString>

// A blank chart exactly the size of the picture area, so that opening it
// stretches nothing and a pixel of the picture is the same pixel of i_grafico.
inline QImage ChartOfAreaSize(TWindowUnderTest& t) {
    const QSize area = Layer(t.w(), "i_grafico")->Bitmap().size();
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

// The view that shows nothing and answers "no": the work with no window.
#include "work/work_view.h"

std::string TWorkView::AskValue(const TText&) {
    return {};
}
bool TWorkView::AskYesNo(const TText&) {
    return false;
}
void TWorkView::Inform(const TText&) {}
void TWorkView::ConditionChanging(TClickCondition) {}
void TWorkView::StatusChanged() {}
void TWorkView::ChoicesChanged() {}
void TWorkView::ShowProposedAxisY() {}
void TWorkView::ClearTransient() {}
void TWorkView::OverlayChanged() {}
void TWorkView::PointAdded(TPoint) {}
void TWorkView::CurvesChanged() {}

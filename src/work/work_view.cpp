// The view that shows nothing and answers "no": the work with no window.
#include "work/work_view.h"

std::string TWorkView::AskValue(const std::string&) {
    return {};
}
bool TWorkView::AskYesNo(const std::string&) {
    return false;
}
void TWorkView::Inform(const std::string&) {}
void TWorkView::ConditionChanging(TClickCondition) {}
void TWorkView::StatusChanged() {}
void TWorkView::ChoicesChanged() {}
void TWorkView::ShowProposedAxisY() {}
void TWorkView::ClearTransient() {}
void TWorkView::OverlayChanged() {}
void TWorkView::PointAdded(TPoint) {}
void TWorkView::CurvesChanged() {}

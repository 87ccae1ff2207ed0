/*
 * Looks up the scroll view on its node on creation and passes that view's node to the shared
 * helper; without a scroll view it does nothing.
 */
#include "ui/widgets/UILayoutIPhoneXScrollList.h"

#include "engine/ui/ScrollView.h"
#include "ui/widgets/UILayoutIPhoneX.h"

namespace Quillory {

void UILayoutIPhoneXScrollList::OnCreate() {
    scrollRect = GetNode().Get<ScrollView>();
    if (scrollRect) UILayoutIPhoneX::KeepClearOfEdges(scrollRect->GetNode(), offsetFactorTop, offsetFactorBottom);
}

}

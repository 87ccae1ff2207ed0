#pragma once

#include "engine/Engine.h"

namespace Corvask::UI {

// Presents a new season, and asks a player without a name for one before leading on to the season screen.
class UISeasonChallengeAnnouncer : public Component {
public:
    NESTED_ENUM(Page, Page1_Announcer, Page2_UserName);

    Node *page1{}, *page2{}, *textTitle_Announcer{}, *textTitle_Username{}, *buttonGlowFx{};
    Text *textInputFieldPlaceholder{}, *textButtonConfirm{};
    InputField* inputField = nullptr;
    Button* buttonConfirm = nullptr;

    void ActionConfirm();
    void ActionBack();
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text) { OnValueChanged(text); }

private:
    void OnEnable() override { SetPage(Page::Page1_Announcer); }
    void SetPage(Page page);
    void SetCanConfirm(bool canConfirm);

    Page currentPage = Page::Page1_Announcer;
    std::string userName;
};

}

/*
 * Builds the season's announcement dialog and its closing dialog, each with two pages inside one
 * frame. Neither page is hidden here: the component on the dialog's root gets both pages and both
 * titles and has to choose between them. The buttons belong to the dialog and not to a page, so
 * the same ones serve whichever page is shown.
 */
#include "rewards/season/UISeasonChallengeAnnouncer.h"
#include "rewards/season/UISeasonChallengeEnded.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/rewards/RewardWidgets.h"

namespace scene {
namespace {

using namespace kit;
using namespace Corvask::UI;

// These dialogs have two pages, each under a title of its own.
struct DialogPage {
    // The title hangs on the frame and the page lies in the content, so hiding one does not hide
    // the other. They have to be switched together.
    Node *title, *page;
};

DialogPage AddPage(Dialog& dialog, const std::string& title, const std::string& picture, const std::string& text) {
    Node& ribbon = Ribbon(dialog.frame, title, 410).root.Anchored(Anchor::Top).At(0, 26);
    // The ribbon is placed by its anchor, and the frame's layout must not give it a place of its
    // own.
    ribbon.ignoresLayout = true;
    Node& page = Column(dialog.content);
    kit::Picture(page, picture, 220, 160);
    Paragraph(page, text);
    return {&ribbon, &page};
}

}

Node& BuildSeasonAnnouncerDialog(Node& canvas) {
    // The dialog gets no title, because each page brings its own ribbon.
    auto dialog = Dialog(canvas, {});
    auto& announcer = dialog.root.Add<UISeasonChallengeAnnouncer>();

    const auto news =
        AddPage(dialog, "SeasonChallenge.Announcer.Title", "picture/tickets", "SeasonChallenge.Announcer.Desc");
    announcer.page1 = news.page;
    announcer.textTitle_Announcer = news.title;

    const auto naming = AddPage(dialog, "Popup.Username.Title", "foreman/think", "Popup.Username.Desc");
    announcer.page2 = naming.page;
    announcer.textTitle_Username = naming.title;
    InputField& field = TextField(*naming.page, "UserName", "Popup.Username.Pretext");
    announcer.inputField = &field;
    // The placeholder is handed over as a text, apart from the field, so the component can change
    // it too.
    announcer.textInputFieldPlaceholder = field.placeholder->Get<Text>();
    announcer.Listen(field.OnValueChanged, &UISeasonChallengeAnnouncer::OnValueChanged);
    announcer.Listen(field.OnEndEdit, &UISeasonChallengeAnnouncer::OnEndEdit);

    // The label is left empty for the component to fill, since the one button confirms both pages.
    const auto confirm = GlowingButton(dialog.buttons, "", BIND(announcer, UISeasonChallengeAnnouncer::ActionConfirm));
    announcer.buttonConfirm = &confirm.button.button;
    announcer.textButtonConfirm = &confirm.button.label;
    announcer.buttonGlowFx = &confirm.glow;
    dialog.AddClose(BIND(announcer, UISeasonChallengeAnnouncer::ActionBack));
    return dialog.root;
}

Node& BuildSeasonEndedDialog(Node& canvas) {
    auto dialog = Dialog(canvas, {});
    auto& ended = dialog.root.Add<UISeasonChallengeEnded>();

    const auto waiting = AddPage(dialog, "SeasonChallenge.End.Title", "picture/tickets", "SeasonChallenge.End.Desc");
    ended.page1 = waiting.page;
    ended.textTitle_NoWinnerKnown = waiting.title;

    const auto winner =
        AddPage(dialog, "SeasonChallenge.Winner.Title", "picture/trophy", "SeasonChallenge.Winner.Desc");
    ended.page2 = winner.page;
    ended.textTitle_WinnerKnown = winner.title;
    // Until the component sets a name, the plate shows its wording for an unknown winner.
    ended.textWinnerName = &WinnerPlate(*winner.page);
    // As a child of the winner's page, the confetti shows only along with it.
    Confetti(*winner.page);

    ended.textButtonConfirm = &dialog.AddButton("", BIND(ended, UISeasonChallengeEnded::ActionConfirm)).label;
    dialog.AddClose(BIND(ended, UISeasonChallengeEnded::ActionBack));
    return dialog.root;
}

}

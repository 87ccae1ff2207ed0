/*
 * Builds the quiz page as six panels that lie over one another, all wired to a single UIQuiz
 * component on the page's root. The panels start hidden, and nothing here shows one: the component
 * holds a pointer to each and switches between them. Buttons only call the component's actions,
 * and texts that change are built empty and handed over as pointers. The component has to be added
 * before the first panel, because the actions are bound to it.
 */
#include "rewards/quiz/UIQuiz.h"
#include "rewards/quiz/UIQuizAnswerItem.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/rewards/RewardWidgets.h"

namespace scene {
namespace {

using namespace kit;
using namespace Tallowfen::UI;

// Filled by position as picture, title, text and colour, so the order of the fields matters. Looks
// that leave the colour out get ink.
struct PanelLook {
    std::string picture, title, text;
    Color titleColor = color::Ink;
};

// Each panel has its own back button in the header, because leaving a running quiz asks first.
Node& AddPanel(Page& page, Action back = {}) {
    Node& panel = page.body.Parent()->AddChild("Panel").Stretched();
    panel.SetActive(false);
    // Without an action there is no back button, and the panel can be left only through the
    // buttons on its sheet.
    if (back.call) IconButton(panel, "back", std::move(back), Tone::Close).root.Anchored(Anchor::TopLeft).At(12, -8);
    return panel;
}

// Adds a new body at each call, so call it once for a panel. The banner's height is read only at
// this moment.
Node& ColumnOf(Node& panel) {
    return CentredColumn(panel.AddChild("Body").Stretched({0, Page::HeaderHeight, 0, kit::BannerHeight()}), 8);
}

Node& AddMessage(Node& panel, const PanelLook& look) {
    Node& sheet = Sheet(ColumnOf(panel), look.picture);
    Heading(sheet, look.title, HeadingStyle(34, look.titleColor));
    Paragraph(sheet, look.text);
    return sheet;
}

void AddButton(Node& sheet, const std::string& term, Action action, Tone tone = Tone::Go) {
    TextButton(sheet, term, std::move(action), {.tone = tone, .width = 310});
}

UIQuizAnswerItem& AddAnswer(Node& column, std::size_t position) {
    Node& root = Box(column, 0, 68);
    auto& item = root.Add<UIQuizAnswerItem>();
    item.buttonBackgroundImage = &Dress(root, Surface::Card);
    item.rightColor = Color::Hex(0x8fe058);
    item.wrongColor = Color::Hex(0xff7565);
    item.buttonText = &Label(root, "", HeadingStyle(27), 0, 0);
    // The inset of 62 on the left keeps the answer's text clear of the round marker.
    item.buttonText->GetNode().Stretched({62, 4, 40, 10});
    Node& marker = kit::Picture(root, "button/round_blue", 46, 46).GetNode().Anchored(Anchor::Left).At(10, 3);
    // Position 0 gives A and position 3 gives D. Past position 25 the characters are no longer
    // letters.
    Label(marker, "", OutlinedStyle(23), 40, 36).SetText(std::string(1, char('A' + position)));
    item.button = &Tappable(root, BIND(item, UIQuizAnswerItem::ActionOnAnswerItem));
    item.button->rowKey = std::to_string(position);
    // The item has colours of its own for this background, so switching the button off must not
    // dull it.
    item.button->dullsWhenOff = false;
    return item;
}

void AddQuestion(Node& panel, UIQuiz& quiz) {
    Node& column = ColumnOf(panel);
    Node& board = Panel(column, Surface::Framed, 0, 164);
    quiz.questionText = &Label(board, "", HeadingStyle(28), 0, 0);
    quiz.questionText->GetNode().Stretched({30, 22, 30, 30});
    // The component's own list decides how many answers there are. Its slots are overwritten, not
    // appended to, so it must have its size by now.
    for (std::size_t position = 0; position < quiz.uiQuizAnswerItems.size(); ++position)
        quiz.uiQuizAnswerItems[position] = &AddAnswer(column, position);
    BuildNativeAdPanel(Box(column, 0, NativeAdPanelHeight));

    // The plate hangs on the panel instead of the column, which puts it beside the header, across
    // from the back button.
    Node& plate = Panel(panel, Surface::Dark, 92, 44).Anchored(Anchor::TopRight).At(-12, -15);
    quiz.questionNumberText = &Label(plate, "", HeadingStyle(25, color::Cream), 78, 36);
}

}

Node& BuildQuizScreen(Node& canvas) {
    auto page = Page(canvas, {.title = "Quiz.Title", .leavesRoomForBanner = true});
    auto& quiz = page.root.Add<UIQuiz>();
    // Both actions are copied into several buttons. Closing leaves at once, while cancelling is
    // for panels where a quiz is under way.
    const Action close = BIND(quiz, UIQuiz::ActionOnCloseQuiz), cancel = BIND(quiz, UIQuiz::ActionOnCancelQuiz);

    quiz.startPanel = &AddPanel(page, close);
    Node& start = AddMessage(*quiz.startPanel, {"picture/quiz", "Quiz.Start.Title", "Quiz.Start.Desc"});
    quiz.titleCoinRewardText = &Amount(start, "coin", 52).value;
    AddButton(start, "Quiz.Start.Button", BIND(quiz, UIQuiz::ActionOnStartQuiz));

    quiz.questionPanel = &AddPanel(page, cancel);
    AddQuestion(*quiz.questionPanel, quiz);

    // The doubt panel offers its two choices as buttons only: go on, or leave through the same
    // action as the start panel's back button.
    quiz.cancelPanel = &AddPanel(page);
    Node& doubt = AddMessage(*quiz.cancelPanel, {"foreman/think", "Quiz.Cancel.Title", "Quiz.Cancel.Desc"});
    AddButton(doubt, "Quiz.Continue", BIND(quiz, UIQuiz::ActionOnContinueQuiz));
    AddButton(doubt, "Quiz.Leave", close, Tone::Close);

    quiz.correctAnswerPanel = &AddPanel(page, cancel);
    Node& right = AddMessage(*quiz.correctAnswerPanel,
                             {"foreman/cheer", "Quiz.Correct.Title", "Quiz.Correct.Desc", color::Green});
    AddButton(right, "Quiz.Next", BIND(quiz, UIQuiz::ActionOnNextQuestion));

    quiz.wrongAnswerPanel = &AddPanel(page);
    Node& wrong =
        AddMessage(*quiz.wrongAnswerPanel, {"foreman/worried", "Quiz.Wrong.Title", "Quiz.Wrong.Desc", color::Red});
    AddButton(wrong, "Quiz.Restart", BIND(quiz, UIQuiz::ActionOnRestartQuiz));
    AddButton(wrong, "Quiz.Leave", close, Tone::Close);

    quiz.finishPanel = &AddPanel(page);
    Node& finish =
        AddMessage(*quiz.finishPanel, {"picture/trophy", "Quiz.Finish.Title", "Quiz.Finish.Desc", color::Green});
    quiz.rewardTitleText = &Amount(finish, "coin", 52).value;
    AddButton(finish, "Quiz.Finish.Button", BIND(quiz, UIQuiz::ActionOnFinishQuiz), Tone::Gold);
    // Hung on the panel, the confetti takes no room in the sheet's column and is hidden along with
    // the panel.
    Confetti(*quiz.finishPanel);
    return page.root;
}

}

#pragma once

#include <string>

#include "engine/Engine.h"
#include "offers/PreOfferwallType.h"
#include "tutorial/DynamicOverlayStyle.h"

namespace Tallowfen::UI {

// One explaining dialog that is laid out anew for each use: the end of the tutorial, the task tutorials, the payout
// hint and the introductions of the shop and the invites. A new showing replaces the one before.
class UITutorialDynamicOverlayDialog : public Singleton<UITutorialDynamicOverlayDialog> {
public:
    NESTED_ENUM(DialogType, Tutorial, Overlay, PayoutNotEnoughGold, PayoutEnoughGold);

    using OnDynamicOverlayDialogClosedHandler = void(DialogType typeOfDialog);
    static inline Event<OnDynamicOverlayDialogClosedHandler> OnDynamicOverlayDialogClosed;

    Node* tutorialDynamicOverlayObjects = nullptr;
    Text* titleText = nullptr;
    Text* descriptionText = nullptr;
    Node *normalButton = nullptr, *underlineButton = nullptr, *goToButton = nullptr;
    Text *normalButtonText = nullptr, *underlineButtonText = nullptr, *goToButtonText = nullptr;
    Image* minerForemanImage = nullptr;
    Node* content = nullptr;
    Node* tutorialArrow = nullptr;
    Button* wholeScreenTapButton = nullptr;

    bool IsOverlayActive() const;
    void ActionOnDialogButtonTapped();
    void ActionGoToButtonTapped();

    // These lay the dialog out; they do not show it.
    void InitDialog(std::string titleLocalized, std::string descriptionLocalized, std::string buttonLocalized,
                    std::string goToButtonLocalized, const DynamicOverlayStyle& style, DialogType typeOfDialog);
    void InitDialog(int currentTutorialStep, const DynamicOverlayStyle& style, DialogType typeOfDialog);
    Routine InitDialog(float delay, PreOfferwallType offerwallType, DynamicOverlayStyle style, DialogType typeOfDialog);

    Routine ShowFiendInviteDescription();
    Routine ShowShopTutorial();

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleOnCurrentTutorialStepChanged(int step);
    void HandleOnGameMineTutorialStateChanged(bool isActive);
    void HandleOnWholeTutorialCompleted();
    void HandleOnDynamicPreOfferwallTutorialStateChanged(PreOfferwallType offerwallType, bool started);
    void HandleOnPreOfferwallTaskStarted();
    void HandleOnTutorialToolTippClosed();
    void HandleOnGameScreenChanged(GameScreen gameScreen);
    void HandleOnPostGameScreenChanged(GameScreen gameScreen);

    void InitTopic(const std::string& topic, const DynamicOverlayStyle& style, DialogType typeOfDialog);
    void ShowTopic(const std::string& topic, const DynamicOverlayStyle& style);
    void ShowGambleExplanation();
    void ShowPayoutHint();
    void PlaceForeman(const DynamicOverlayStyle& style);
    void PlaceArrow(const DynamicOverlayStyle& style);

    DialogType dialogType = DialogType::Overlay;
    GameScreen goToTarget = GameScreen::MainScreen;
    // Until the player has closed the gamble mine's explanation with the map in view.
    bool isGambleExplanationDue = false;
};

}

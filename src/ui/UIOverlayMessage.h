#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Corvask::UI {

// The one way to tell the player something: a title, a text and a button. An Info lies over the current screen and
// returns to it; an ErrorMessage replaces the screen and leads to the main one.
class UIOverlayMessage : public Component {
public:
    using GameScreen = Tallowfen::UI::GameScreen;
    NESTED_ENUM(Type, Info, ErrorMessage, None);

    struct Params {
        std::string TitleKey, MessageKey, ButtonKey;
        GameScreen Source = GameScreen::Loading;
        UIOverlayMessage::Type Type = UIOverlayMessage::Type::None;

        Tallowfen::UI::ScreenParams ToObjectArray() const { return {TitleKey, MessageKey, ButtonKey, Source, Type}; }
    };

    using OnUiErrorMessageClosedHandler = void(GameScreen source, Type type);
    static inline Event<OnUiErrorMessageClosedHandler> OnUiOverlayMessageClosed;

    Text* tileText = nullptr;
    Text* descriptionText = nullptr;
    Text* buttonText = nullptr;

    // A malformed list reads as the type None.
    static Params ParseParams(const Tallowfen::UI::ScreenParams& parmas);
    void Init(const Params& parameter);
    void ActionClose();

private:
    void OnEnable() override;

    GameScreen sourceScreen = GameScreen::Loading;
    Type messageType = Type::Info;
};

}

/*
 * Unpacks a message from a loosely typed list, fills the three texts from it, and on closing picks
 * the way back by the message's type. Init stores the source and the type, which ActionClose later
 * needs for that choice and for the event it raises.
 */
#include "ui/UIOverlayMessage.h"

#include <array>

#include "Sound/AudioLocator.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace Corvask::UI {

using namespace Tallowfen;
using namespace Tallowfen::UI;

UIOverlayMessage::Params UIOverlayMessage::ParseParams(const ScreenParams& parmas) {
    const auto* title = ParamAt<std::string>(parmas, 0);
    const auto* message = ParamAt<std::string>(parmas, 1);
    const auto* button = ParamAt<std::string>(parmas, 2);
    const auto* source = ParamAt<GameScreen>(parmas, 3);
    const auto* type = ParamAt<Type>(parmas, 4);
    // The positions must match the order in ToObjectArray. One entry that cannot be read rejects
    // the whole list, so no half-filled message comes out.
    if (title && message && button && source && type) return {*title, *message, *button, *source, *type};
    DebugController::LogWarning("Unable to parse UIOverlayMessage parameter: length of parmas[] is not 5");
    return {};
}

void UIOverlayMessage::Init(const Params& parameter) {
    tileText->SetText(Helpers::GetLocalizedString(parameter.TitleKey));
    // A message with an amount in it arrives as its finished text. No term has a blank.
    const std::string& message = parameter.MessageKey;
    // A text such as "You get 50 coins" has blanks and is shown as it stands, while a key without
    // one is looked up.
    descriptionText->SetText(Contains(message, " ") ? message : Helpers::GetLocalizedString(message));
    buttonText->SetText(Helpers::GetLocalizedString(parameter.ButtonKey));
    sourceScreen = parameter.Source;
    messageType = parameter.Type;
}

void UIOverlayMessage::OnEnable() {
    AudioLocator::GetAudio()->PlaySound(SoundId::VoiceStutterNo);
}

void UIOverlayMessage::ActionClose() {
    // The screen that comes next may open a message of its own.
    const GameScreen source = sourceScreen;
    const Type type = messageType;
    // Every type but ErrorMessage, None included, takes the second branch. There the controller
    // itself knows the previous screen, and source serves only its log.
    if (type == Type::ErrorMessage) {
        AudioLocator::GetAudio()->PlaySound(Random::Pick(std::array{SoundId::VoiceDisregard, SoundId::VoiceDoubt}));
        UIController::Instance->OpenScreen(GameScreen::MainScreen);
    } else {
        UIController::Instance->CloseMainScreenFeedbackPanel(GetNode(), source);
    }
    // Raised last, so that listeners run after the screen change has been asked for.
    OnUiOverlayMessageClosed.Raise(source, type);
}

}

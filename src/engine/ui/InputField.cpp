#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/data/OutsideText.h"
#include "engine/ui/Text.h"

inline namespace engine {
namespace {

PerRun<Handle<InputField>> focused;

}

InputField* InputField::Focused() {
    return focused->Get();
}

void InputField::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Refresh();
    OnValueChanged.Raise(std::string(text));
}

void InputField::Insert(const std::string& typed) {
    // The text so far is cleaned again with what is added, so that an accent typed after its letter joins it. What
    // goes past the limit is not even read, so a long paste costs no more than a short one.
    const std::u32string letters = DecodeUtf8(OutsideText::FromTyping(text + typed, characterLimit));
    SetText(EncodeUtf8(std::u32string_view(letters).substr(0, characterLimit)));
}

void InputField::DeleteLast() {
    const std::u32string letters = DecodeUtf8(text);
    if (!letters.empty()) SetText(EncodeUtf8(letters.substr(0, letters.size() - 1)));
}

void InputField::EndEdit() {
    if (Focused() != this) return;
    *focused = {};
    Refresh();
    OnEndEdit.Raise(std::string(text));
}

void InputField::HandleTap() {
    *focused = this;
}

void InputField::Refresh() {
    const bool editing = Focused() == this;
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (!label) return;
    label->readsTags = false;
    // The blank is about as wide as the caret, so the text holds still while it blinks.
    const char* caret = std::fmod(Clock::Elapsed(), 1) < 0.6 ? "|" : "\u00A0";
    label->SetText(editing ? text + caret : text);
}

}

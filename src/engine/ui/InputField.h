#pragma once

#include <string>

#include "engine/ui/Control.h"

inline namespace engine {

// One line of typed text, which scripts call "Input:" and its name. A tap starts the editing; the enter key, the
// back key, a touch elsewhere and hiding the field end it.
class InputField : public Control {
public:
    Text* label = nullptr;
    // Shown while the field is empty and not being edited.
    Node* placeholder = nullptr;
    std::size_t characterLimit = 254;
    Event<void(const std::string&text)> OnValueChanged, OnEndEdit;

    explicit InputField(std::string fieldName) : name(std::move(fieldName)) {}

    // The field being edited, or null.
    static InputField* Focused();

    const std::string& GetText() const { return text; }
    // Raises OnValueChanged when the text changes.
    void SetText(std::string newText);
    // What is typed or pasted keeps to one line: a break or a tab is a space, and what draws nothing is left out.
    void Insert(const std::string& typed);
    void DeleteLast();
    void EndEdit();

    std::string TargetName() const override { return "Input:" + name; }
    void HandleTap() override;

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { EndEdit(); }
    void Update() override { Refresh(); }
    void Refresh();

    std::string name, text;
};

}

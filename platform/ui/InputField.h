#pragma once
// A one-line text entry. A click, selecting it or ActivateInputField focuses
// it (and makes it the EventSystem's selected element); while focused
// the typed characters are appended (up to `characterLimit` characters when
// that is above 0), Backspace removes the last one, Return ends the edit.
// Every change invokes `onValueChanged` with the text; losing focus invokes
// `onEndEdit` with it. The text shows in `textComponent`, and `placeholder`
// shows while the text is empty.
#include "platform/scene/CallbackList.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace platform {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    CallbackList onValueChanged;
    CallbackList onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The text cut to the character limit; true when it changed.
    bool Assign(std::string text);
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform

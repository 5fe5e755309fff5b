/*
 * Edits a line of UTF-8 text while focused. Update builds the next text from typed input and
 * Backspace, and SetText passes it to Assign, which applies the limit, stores the text and
 * refreshes the label and placeholder. Pointer and selection events lead to the same activate and
 * deactivate pair, whose focus flag keeps repeated calls from having an effect.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `limit` characters (UTF-8 code points) of s.
std::string FirstCharacters(const std::string& s, size_t limit) {
    size_t count = 0;
    // Cuts just before the lead byte of the first character beyond the limit, so no character is
    // split.
    for (size_t i = 0; i < s.size(); ++i)
        if (!IsContinuation(s[i]) && count++ == limit) return s.substr(0, i);
    return s;
}

void DropLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

std::string Printable(const std::string& typed) {
    std::string out;
    // The unsigned cast lets UTF-8 bytes of 0x80 and above pass where char is signed.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    return out;
}

}  // namespace

bool InputField::Assign(std::string text) {
    if (characterLimit > 0 && CodePoints(text) > size_t(characterLimit)) text = FirstCharacters(text, size_t(characterLimit));
    // Compared after the cut, so typing past a full limit counts as no change and sends no event.
    if (text == text_) return false;
    text_ = std::move(text);
    Show();
    return true;
}

void InputField::SetText(std::string text) {
    if (Assign(std::move(text))) onValueChanged.Invoke(MethodArg(text_));
}

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text)); }

void InputField::Show() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
    // Set before Select, so an OnSelect arriving from that call returns at the guard.
    focused_ = true;
    Select();  // so that pressing elsewhere ends the edit
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a handler that deactivates the field again does not cause a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(MethodArg(text_));
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect(PointerEventData&) { ActivateInputField(); }
void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    std::string next = text_ + Printable(Input::inputString());
    // Runs after the append, so Backspace removes a character typed in the same frame first.
    if (Input::GetKeyDown(KeyCode::Backspace)) DropLastCharacter(next);
    SetText(std::move(next));
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
}

}  // namespace platform

/*
 * Runs an on-screen keypad from its creation to its removal. Show makes one from its template and
 * Init wires the buttons, after which the input field's text is the only record of what was
 * entered: digit and delete presses rewrite it, and submit reads it back as a number. Submit and
 * cancel both end by destroying the owner, so a keypad serves one entry.
 */
#include "Game/Debug/CheatNumpad.h"

#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Label.h"

namespace Game {

CheatNumpad& CheatNumpad::Show(std::string_view title, OnValueSelected onValueSelected) {
    CheatNumpad& numpad = Engine::Assets::Load<Engine::Template>("CheatNumpad").Instantiate<CheatNumpad>();
    numpad.Init(title, std::move(onValueSelected));
    return numpad;
}

void CheatNumpad::Init(std::string_view title, OnValueSelected callback) {
    onValueSelected = std::move(callback);
    _title->SetText(std::string(title));
    _input->SetTextWithoutNotify("");
    // Each handler captures its own copy of digit, so button 7 still enters 7 after the loop has
    // moved on.
    for (size_t digit = 0; digit < _btnNumbers.size(); ++digit)
        _btnNumbers[digit]->onClick.Add(this, [this, digit] { Press(static_cast<int>(digit)); });
    _btnDel->onClick.Add(this, &CheatNumpad::Delete);
    _btnSubmit->onClick.Add(this, &CheatNumpad::Submit);
    _btnCancel->onClick.Add(this, &CheatNumpad::Cancel);
}

const std::string& CheatNumpad::Entry() const {
    return _input->Text();
}

void CheatNumpad::Press(int digit) {
    if (static_cast<int>(Entry().size()) < _maxDigits)
        _input->SetText(Entry() + std::to_string(digit));
}

void CheatNumpad::Delete() {
    if (!Entry().empty())
        _input->SetText(Entry().substr(0, Entry().size() - 1));
}

// The callback runs before the owner is destroyed, while the entry can still be read; with no
// callback set, the keypad just closes.
void CheatNumpad::Submit() {
    if (onValueSelected)
        onValueSelected(ComputeValidValue(Entry()));
    Owner().Destroy();
}

void CheatNumpad::Cancel() {
    Owner().Destroy();
}

// Text order matches number order only at equal length, so the limit is checked only at _maxDigits
// characters, which must stay the length of _stringMaxValue. "2147483648" becomes 2147483647,
// while "0999999999" sorts below the limit and is parsed as it stands.
int CheatNumpad::ComputeValidValue(std::string_view textValue) const {
    if (Base::Trim(textValue).empty())
        return 0;
    // Texts of one length compare as their numbers do.
    if (static_cast<int>(textValue.size()) == _maxDigits && textValue > std::string_view(_stringMaxValue))
        return Base::ParseInt(_stringMaxValue);
    return Base::ParseInt(textValue);
}

REGISTER(CheatNumpad)

}  // namespace Game

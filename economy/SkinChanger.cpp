/*
 * Selection works only between OnEnable and OnDisable, and a number outside the list, such as -1,
 * hides each listed skin.
 */
#include "economy/SkinChanger.h"

#include "shell/Shown.h"

namespace game {

void SkinChanger::OnEnable() { OnCharacterChange.Add(this, &SkinChanger::SelectCharacterSkin); }

void SkinChanger::OnDisable() { OnCharacterChange.Remove(this, &SkinChanger::SelectCharacterSkin); }

void SkinChanger::SelectCharacterSkin(int num) {
    for (size_t i = 0; i < characterSkins.size(); ++i) Show(characterSkins[i], int(i) == num);
}

}  // namespace game

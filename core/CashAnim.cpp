/*
 * Switches the component's whole object off without destroying it.
 */
#include "core/CashAnim.h"

#include "platform/scene/GameObject.h"

namespace game {

void CashAnim::Diable() { gameObject().SetActive(false); }

}  // namespace game

#pragma once
// The strip a panel shows while the vault caps a money reward it offers: "Vault full — upgrade"
// beside a Go button that takes the player to the vault's upgrade. The panel stays open under
// the vault sheet and shows again, with its figures refreshed, once the vault closes.
#include "platform/engine/Component.h"

#include <glm/vec2.hpp>
#include <string>

namespace Quillon::Platform {
class GameObject;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

class VaultFullNote : public Platform::Component {
public:
    static constexpr float kHeight = 150.0f;

    Platform::Text* Text_Note = nullptr;
    MyButton* Button_Go = nullptr;

    // Builds the strip (hidden) under `parent`, `width` wide, centred at `pos`.
    static VaultFullNote* Build(Platform::GameObject* parent, const std::string& name, glm::vec2 pos,
                                float width);
    // Shows the strip exactly while `capped`.
    void Show(bool capped);
    bool Shown() const;
    // The Go button's action: the camera flies to the vault and its sheet opens there.
    static void GoToVaultUpgrade();
};

} // namespace Quillon

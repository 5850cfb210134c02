#pragma once
// The gray-out rule of the game's buttons, and the sprite swap some rows use instead.
#include <string>

namespace Quillon::Platform {
class GameObject;
class Image;
} // namespace Quillon::Platform

namespace Quillon {

inline constexpr const char* kGrayMaterial = "gray_mat";
inline constexpr const char* kGraySprite = "Bt_yj_灰按钮";
inline constexpr const char* kGreenSprite = "Bt_jz_green";

// Every image under `button` (its own included) gets the material "gray_mat" when gray and the
// default one when not; every text too when `text` is set. When `interactable` is set the
// button's Button is made interactable exactly when it is not gray.
void SetButtonGray(Platform::GameObject* button, bool gray, bool text, bool interactable);

// The research rows' form: the button's sprite becomes the gray button, or back to the green one.
// `remembered` keeps the sprite that the gray one replaced.
void SetButtonGraySprite(Platform::Image* image, bool gray, std::string& remembered);

} // namespace Quillon

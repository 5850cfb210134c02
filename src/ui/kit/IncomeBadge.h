#pragma once
// The green "+X/m" pill on a buy button: what the purchase adds to the centre's money per
// minute (unlocking a building, an item's next level, a rank-up). Hidden when it adds nothing.
#include <string>

namespace Quillon::Platform {
class GameObject;
class Text;
} // namespace Quillon::Platform

namespace Quillon::IncomeBadge {

// Builds the pill (hidden) on the top-right corner of `button`; returns its text.
Platform::Text* Build(Platform::GameObject* button, const std::string& name = "IncomeBadge");
// The pill in the place of the button's caption, for buttons in clipped lists: it stands in for
// the caption while it shows (Show with the caption).
Platform::Text* BuildInCaption(Platform::GameObject* button, Platform::GameObject* caption,
                               const std::string& name = "IncomeBadge");
// "+X/m" for a gain in money per minute; the pill shows only for a gain of a whole coin or more,
// and a caption it stands in for shows exactly while the pill does not.
void Show(Platform::Text* badge, double perMinute, Platform::GameObject* caption = nullptr);
// The text of a gain: "+1.2K/m" ("+1.2K/分").
std::string Format(double perMinute);

} // namespace Quillon::IncomeBadge

/*
 * Builds a hidden pill on a button and later switches it by the size of the gain. Both builders
 * return the pill's text, which is the handle Show needs: it writes the figure there and reaches
 * the pill as the text's parent.
 */
#include "ui/kit/IncomeBadge.h"

#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/PanelKit.h"

#include <cmath>

namespace Quillon::IncomeBadge {

using namespace PanelKit;

namespace {
// Half over the button's top edge, clear of its caption, a little past its right end.
constexpr glm::vec2 kSize{230.0f, 60.0f};
// -230 / 2 + 40 = -75 from the corner, so the pill's right half of 115 reaches 40 units beyond the
// button.
constexpr glm::vec2 kOffset{-kSize.x / 2.0f + 40.0f, 20.0f};
constexpr glm::vec4 kBadgeGreen{0.26f, 0.66f, 0.24f, 1.0f};
} // namespace

namespace {
Platform::Text* Pill(Platform::GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                     glm::vec2 pos) {
    Platform::Image* pill = Picture(parent, {.name = name,
                                             .sprite = "RoundRect_White",
                                             .anchor = anchor,
                                             .size = size,
                                             .pos = pos,
                                             .color = kBadgeGreen});
    Platform::Text* text = Label(pill->gameObject(), {.name = "Text",
                                                      .fontSize = 36,
                                                      .size = size - glm::vec2(12, 2),
                                                      .pos = {0, 2},
                                                      .look = LabelLook::Caption});
    // Stays hidden until Show is given a gain.
    pill->gameObject()->SetActive(false);
    return text;
}
} // namespace

Platform::Text* Build(Platform::GameObject* button, const std::string& name) {
    return Pill(button, name, {1.0f, 1.0f}, kSize, kOffset);
}

// Size and place are read from the caption once, here, so a caption moved later leaves the pill
// behind. One 200 wide gives a pill of 190 x 54; without a caption it is 230 x 54 at the button's
// centre.
Platform::Text* BuildInCaption(Platform::GameObject* button, Platform::GameObject* caption,
                               const std::string& name) {
    Platform::RectTransform* at = caption ? Platform::RectOf(caption) : nullptr;
    const glm::vec2 size{at ? at->sizeDelta.x - 10.0f : kSize.x, kSize.y - 6.0f};
    return Pill(button, name, {0.5f, 0.5f}, size, at ? at->anchoredPosition() : glm::vec2(0.0f));
}

std::string Format(double perMinute) {
    std::string text(1, '+');
    // Rounded down, so 1.9 counts as 1 and not 2.
    text += UtilExtension::double2String(std::floor(perMinute));
    text += PerMinute();
    return text;
}

void Show(Platform::Text* badge, double perMinute, Platform::GameObject* caption) {
    if (!badge) return;
    // Below 1 the floored figure would read as zero; NaN and infinity count as no gain too. The
    // old text then stays in the hidden pill.
    const bool gain = std::isfinite(perMinute) && perMinute >= 1.0;
    if (gain) badge->SetText(Format(perMinute));
    if (Platform::GameObject* pill = badge->gameObject()->parent()) pill->SetActive(gain);
    if (caption) caption->SetActive(!gain);
}

} // namespace Quillon::IncomeBadge

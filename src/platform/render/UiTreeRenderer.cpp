/*
 * Walks the root canvases of a scene and turns their images and texts into calls on the UI
 * renderer. DrawUi brings the layout up to date, then derives a Frame in screen pixels for an
 * element, draws its components through DrawImage or DrawText, rotates what they added and opens a
 * clip if the element is a mask. That clip must stay open while the children are drawn, so the
 * entering callback records it on a stack and the leaving callback closes it. Sizes given in
 * canvas units are multiplied by the frame's pixels per unit on the way to the renderer.
 */
#include "platform/render/UiTreeRenderer.h"

#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillon::Platform {

namespace {

glm::vec4 Greyed(const glm::vec4& c) {
    const float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {l, l, l, c.a};
}

FillMethod ToFill(ImageFillMethod m) {
    switch (m) {
    case ImageFillMethod::Horizontal:
        return FillMethod::Horizontal;
    case ImageFillMethod::Vertical:
        return FillMethod::Vertical;
    case ImageFillMethod::Radial90:
        return FillMethod::Radial90;
    case ImageFillMethod::Radial180:
        return FillMethod::Radial180;
    case ImageFillMethod::Radial360:
        return FillMethod::Radial360;
    }
    // Reached only when the value matches none of the enumerators, for example after a cast from
    // loaded data.
    return FillMethod::Horizontal;
}

// Relies on TextAnchor counting row by row in threes, with the columns in TextAlignH order and the
// rows in TextAlignV order. Value 5 gives column 5 % 3 = 2 and row 5 / 3 = 1. Reordering any of
// the three enums breaks this.
TextAlignH AlignH(TextAnchor a) {
    return static_cast<TextAlignH>(static_cast<int>(a) % 3);
}
TextAlignV AlignV(TextAnchor a) {
    return static_cast<TextAlignV>(static_cast<int>(a) / 3);
}

struct Frame {
    UiRect rect;      // the element before rotation
    glm::vec2 centre; // of rotation
    float radians = 0;
    float pixelsPerUnit = 1; // screen pixels per canvas unit, scale included
};

// Orientation gives a centre and a size, while the renderer wants a top-left corner, hence the
// half-size subtraction. Rotation stays out of the rectangle and is applied after drawing.
Frame FrameOf(const UiNode& node) {
    const UiNode::Oriented o = node.Orientation();
    Frame f;
    f.rect = {o.centre.x - o.size.x * 0.5f, o.centre.y - o.size.y * 0.5f, o.size.x, o.size.y};
    f.centre = o.centre;
    f.radians = o.radians;
    // One factor has to serve both axes, so the larger scale wins: a canvas factor of 2 with scale
    // (1, 1.5) gives 3.
    f.pixelsPerUnit = node.canvas->ScaleFactor() * std::max(o.scale.x, o.scale.y);
    return f;
}

// A plain rectangle filled part way: bars shrink towards their origin; wedges need a picture.
void DrawPlainFilled(UiRenderer& ui, const Image& image, UiRect rect, const glm::vec4& colour) {
    const float a = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod == ImageFillMethod::Horizontal) {
        const float w = rect.w * a;
        // Origin 1 anchors the bar on the right: 200 wide at 0.25 leaves w = 50 and moves x by
        // 150.
        if (image.fillOrigin == 1) rect.x += rect.w - w;
        rect.w = w;
    } else if (image.fillMethod == ImageFillMethod::Vertical) {
        const float h = rect.h * a;
        // Screen y grows downwards, so a bar anchored at the bottom has to move down by the part
        // that is cut off.
        if (image.fillOrigin == 0) rect.y += rect.h - h; // from the bottom
        rect.h = h;
    } else if (const SpriteAtlas* atlas = ui.LoadAtlas("UIAtlas"); atlas && atlas->Find("White")) {
        ImageStyle style;
        style.colour = colour;
        style.fill = FillSpec{ToFill(image.fillMethod), image.fillOrigin, image.fillClockwise, a};
        ui.DrawSprite(*atlas, "White", rect, style);
        return;
    }
    // An empty bar ends here without a draw call. A radial fill also arrives here, with its
    // rectangle uncut, when the atlas or its White sprite cannot be found.
    if (rect.w > 0 && rect.h > 0) ui.FillRect(rect, colour, 0.0f);
}

// The result tells DrawUi whether to count the image. Invisible colours, a missing atlas and a
// missing filled sprite return false before anything is drawn.
bool DrawImage(UiRenderer& ui, const UiNode& node, const Image& image, const Frame& f) {
    glm::vec4 colour = image.color * image.tint();
    // Without a sprite the colour is all there is, so it can be greyed here. With one, the
    // texture's own colours must be greyed too, which is left to style.greyscale.
    if (image.IsGrey() && !image.HasSprite()) colour = Greyed(colour);
    colour.a *= node.alpha;
    if (colour.a <= 0.0f) return false;
    if (!image.HasSprite()) {
        if (image.type == ImageType::Filled)
            DrawPlainFilled(ui, image, f.rect, colour);
        else
            ui.FillRect(f.rect, colour, image.cornerRadius * f.pixelsPerUnit);
        return true;
    }
    const SpriteAtlas* atlas = ui.LoadAtlas(image.atlas);
    if (!atlas) return false;
    ImageStyle style;
    style.colour = colour;
    style.greyscale = image.IsGrey();
    style.sliced = image.type == ImageType::Sliced;
    style.borderScale = f.pixelsPerUnit;
    // Borders that do not fit shrink alike on both axes, so rounded corners stay round.
    if (const Sprite* sprite = atlas->Find(image.sprite); sprite && sprite->HasBorder()) {
        // Border x and z lie on the horizontal axis, y and w on the vertical. Borders of 20 + 20
        // at scale 2 need 80 pixels; in a rectangle 60 wide, fit is 0.75 and the scale drops to
        // 1.5, so they take exactly 60.
        const float across = (sprite->border.x + sprite->border.z) * style.borderScale;
        const float down = (sprite->border.y + sprite->border.w) * style.borderScale;
        float fit = 1.0f;
        if (across > f.rect.w && across > 0) fit = std::min(fit, f.rect.w / across);
        if (down > f.rect.h && down > 0) fit = std::min(fit, f.rect.h / down);
        style.borderScale *= fit;
    }
    style.preserveAspect = image.preserveAspect;
    if (image.type == ImageType::Filled) {
        const Sprite* sprite = atlas->Find(image.sprite);
        if (!sprite) return false;
        // A nine-slice bar keeps its rounded start and is cut where the fill ends.
        if (sprite->HasBorder() && (image.fillMethod == ImageFillMethod::Horizontal ||
                                    image.fillMethod == ImageFillMethod::Vertical)) {
            const float a = std::clamp(image.fillAmount, 0.0f, 1.0f);
            // Leaves before PushClip, so the push and pop below stay paired.
            if (a <= 0.0f) return false;
            UiRect shown = f.rect;
            if (image.fillMethod == ImageFillMethod::Horizontal) {
                shown.w *= a;
                if (image.fillOrigin == 1) shown.x += f.rect.w - shown.w;
            } else {
                shown.h *= a;
                if (image.fillOrigin == 0) shown.y += f.rect.h - shown.h;
            }
            // The type is Filled here, so the earlier assignment left this false.
            style.sliced = true;
            ui.PushClip(shown);
            // Draws at the full rectangle and lets the clip cut it. Drawing into the shortened one
            // would squeeze the slices together as the bar empties.
            ui.DrawSprite(*atlas, *sprite, f.rect, style);
            ui.PopClip();
            return true;
        }
        style.fill =
            FillSpec{ToFill(image.fillMethod), image.fillOrigin, image.fillClockwise, image.fillAmount};
    }
    return ui.DrawSprite(*atlas, image.sprite, f.rect, style);
}

bool DrawText(UiRenderer& ui, const UiNode& node, const Text& text, const Frame& f) {
    if (text.text.empty()) return false;
    TextStyle style = UiTextStyle(text, f.pixelsPerUnit);
    // UiTextStyle knows only the text, so the alpha inherited through the tree is added here.
    style.alpha = node.alpha;
    ui.DrawText(text.text, f.rect, style);
    return true;
}

} // namespace

TextStyle UiTextStyle(const Text& text, float ppu) {
    TextStyle style;
    style.size = text.fontSize * ppu;
    style.colour = text.color * text.tint();
    if (text.IsGrey()) style.colour = Greyed(style.colour);
    style.bold = text.bold;
    style.alignH = AlignH(text.alignment);
    style.alignV = AlignV(text.alignment);
    style.wrap = text.wrap;
    style.richText = text.richText;
    style.lineSpacing = text.lineSpacing;
    style.bestFit = text.bestFit;
    style.minSize = text.minFontSize * ppu;
    style.sizeTagScale = ppu;
    style.outlineColour = text.IsGrey() ? Greyed(text.outlineColor) : text.outlineColor;
    style.outlineWidth = text.outlineWidth * ppu;
    style.shadowColour = text.shadowColor;
    // The text's offset counts y upwards and the screen counts it downwards, so y changes sign:
    // (1, -1) at 2 pixels per unit becomes (2, 2), below and to the right.
    style.shadowOffset = {text.shadowOffset.x * ppu, -text.shadowOffset.y * ppu};
    return style;
}

UiDrawStats DrawUi(UiRenderer& ui, Game& game) {
    UiDrawStats stats;
    if (!ui.InFrame()) return stats;
    if (Input* input = game.FindService<Input>()) {
        const glm::vec2 drawn = ui.ScreenSize();
        // A window without area keeps the last usable size in the input service.
        if (drawn.x > 0 && drawn.y > 0) input->screenSize = drawn;
    }
    const Scene& scene = game.scene();
    UiTree::UpdateLayoutForDrawing(scene);
    std::vector<bool> clipped; // one entry per entered element
    for (Canvas* canvas : UiTree::RootCanvases(scene)) {
        ++stats.canvases;
        UiTree::WalkCanvas(
            *canvas,
            [&](const UiNode& node) {
                // Returns before anything is pushed, so a refused element leaves no entry in
                // clipped. The pairing depends on the leaving callback running only for elements
                // that were accepted here.
                if (node.alpha <= 0.001f) return false;
                const Mask* mask = node.rect->Parts().mask;
                const bool masking = mask && mask->enabled();
                const Frame f = FrameOf(node);
                // Below 0.0001 radians a corner 1000 pixels from the centre moves by less than 0.1
                // pixel, so the transform is skipped.
                const bool rotated = std::abs(f.radians) > 1e-4f;
                // The mark must be taken before the element draws, as TransformSince turns what
                // was added after it. The children come later and bring their own orientation, so
                // they are not turned twice.
                const int mark = rotated ? ui.Mark() : 0;
                // A mask that hides its graphic draws none of its own components but still clips
                // its children.
                if (!masking || mask->showMaskGraphic) {
                    for (const auto& c : node.object->components()) {
                        if (c->IsDestroyed() || !c->enabled()) continue;
                        if (const auto* image = dynamic_cast<const Image*>(c.get()))
                            stats.elements += DrawImage(ui, node, *image, f);
                        else if (const auto* text = dynamic_cast<const Text*>(c.get()))
                            stats.elements += DrawText(ui, node, *text, f);
                    }
                }
                if (rotated) ui.TransformSince(mark, f.centre, f.radians);
                if (masking) {
                    // Pushed after the element's own graphics, so the clip applies to what is
                    // drawn below it in the tree. It is narrowed by the inherited clip: x from 0
                    // to 100 met by 50 to 150 leaves 50 to 100.
                    const UiBox own = node.ScreenBox();
                    const UiBox box = node.clip ? node.clip->Intersect(own) : own;
                    ui.PushClip({box.x, box.y, box.w, box.h});
                }
                // Pushed for unmasked elements as well, so the leaving callback can pop one entry
                // without knowing which kind it is leaving.
                clipped.push_back(masking);
                return true;
            },
            [&](const UiNode&) {
                if (!clipped.empty() && clipped.back()) ui.PopClip();
                if (!clipped.empty()) clipped.pop_back();
            });
    }
    return stats;
}

} // namespace Quillon::Platform

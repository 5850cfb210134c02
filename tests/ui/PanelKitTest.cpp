/*
 * Checks that the kit's definition structs yield the same labels and pictures as its positional
 * calls, and that looks, language keys, atlases and popup definitions turn into the expected
 * component values. Each test creates a fresh world with one empty canvas, builds widgets under it
 * through the kit and reads the component fields directly, with no frame run and no pointer
 * pressed. The two comparison helpers work as a chain: the text comparison ends by calling the
 * placement comparison, so one call covers a whole label pair. Widgets in a test share the canvas
 * but do not depend on each other.
 */
#include "PanelTestSupport.h"

#include "core/LocalizationText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/kit/PanelKit.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

using namespace PanelKit;
using Platform::ImageType;
using Platform::TextAnchor;

// The canvas is made with a null parent, and each widget in the tests is created under it. The
// pointer is a plain one: the struct itself never deletes the object.
struct KitWorld : Testing::PanelWorld {
    KitWorld() {
        canvas = Platform::NewUiObject(game.scene(), "Canvas", nullptr);
        canvas->AddComponent<Platform::Canvas>();
    }
    Platform::GameObject* canvas = nullptr;
};

// Names are left out on purpose, since the compared pairs carry different ones such as "Old" and
// "New". Both objects need a rect, because the results of RectOf are dereferenced unchecked.
// EXPECT rather than ASSERT lets one run report every field that differs.
void ExpectSamePlace(Platform::GameObject* a, Platform::GameObject* b) {
    const auto* ra = Platform::RectOf(a);
    const auto* rb = Platform::RectOf(b);
    EXPECT_EQ(ra->anchorMin, rb->anchorMin);
    EXPECT_EQ(ra->anchorMax, rb->anchorMax);
    EXPECT_EQ(ra->sizeDelta, rb->sizeDelta);
    EXPECT_EQ(ra->pivot, rb->pivot);
    EXPECT_EQ(ra->anchoredPosition(), rb->anchoredPosition());
}

// Values are compared exactly, with no tolerance, because both sides are meant to carry the same
// inputs. Neither pointer may be null. A new text field that the kit sets has to be added here, or
// a difference in it goes unnoticed.
void ExpectSameText(const Platform::Text* a, const Platform::Text* b) {
    EXPECT_EQ(a->text, b->text);
    EXPECT_EQ(a->fontSize, b->fontSize);
    EXPECT_EQ(a->color, b->color);
    EXPECT_EQ(a->alignment, b->alignment);
    EXPECT_EQ(a->bold, b->bold);
    EXPECT_EQ(a->wrap, b->wrap);
    EXPECT_EQ(a->bestFit, b->bestFit);
    EXPECT_EQ(a->minFontSize, b->minFontSize);
    EXPECT_EQ(a->outlineColor, b->outlineColor);
    EXPECT_EQ(a->outlineWidth, b->outlineWidth);
    ExpectSamePlace(a->gameObject(), b->gameObject());
}

// The definitions build exactly what the positional calls built, so templates can move over
// one call at a time without a pixel changing.
TEST(PanelKitDefs, ALabelDefBuildsWhatThePositionalCallBuilt) {
    KitWorld w;
    // The positional order is name, text, font size, anchor, size, position, colour, alignment,
    // bold. The values differ from the defaults the plain pair below relies on (36 against 44,
    // {300, 60} against {400, 80}), so a definition field that was ignored would show up as a
    // mismatch.
    const auto* old = Label(w.canvas, "Old", "12", 36, {0.0f, 1.0f}, {300, 60}, {20, -40}, kInkSoft,
                            TextAnchor::MiddleLeft, true);
    const auto* def = Label(w.canvas, {.name = "New",
                                       .text = "12",
                                       .fontSize = 36,
                                       .anchor = {0.0f, 1.0f},
                                       .size = {300, 60},
                                       .pos = {20, -40},
                                       .color = kInkSoft,
                                       .align = TextAnchor::MiddleLeft,
                                       .bold = true});
    ExpectSameText(old, def);

    // Here the positional call spells out what the definition leaves unset: size 44, a centred
    // anchor and a 400 by 80 box. Changing one of those defaults in the definition breaks this
    // pair.
    const auto* plainOld = Label(w.canvas, "Plain", "x", 44, {0.5f, 0.5f}, {400, 80});
    const auto* plainDef = Label(w.canvas, {.name = "Plain2", .text = "x"});
    ExpectSameText(plainOld, plainDef);
}

TEST(PanelKitDefs, LooksSetBoldColourAndOutline) {
    KitWorld w;
    // One row per look, with the values a label should get when only its look is chosen and no
    // colour is given.
    struct Case {
        LabelLook look;
        glm::vec4 color;
        float outline;
        bool wrap;
    };
    const Case cases[] = {
        {LabelLook::Plain, Palette::Ink, 0.0f, true},
        {LabelLook::Caption, Palette::White, 2.0f, true},
        {LabelLook::Outlined, Palette::White, 4.0f, false},
    };
    for (const Case& c : cases) {
        // Names the look by its number in a failure message, since the loop runs the same checks
        // for each row.
        SCOPED_TRACE(static_cast<int>(c.look));
        const auto* label = Label(w.canvas, {.name = "L", .text = "t", .fontSize = 48, .look = c.look});
        EXPECT_EQ(label->color, c.color);
        // Bold needs no column in the table: Caption and Outlined are bold, Plain is not.
        EXPECT_EQ(label->bold, c.look != LabelLook::Plain);
        EXPECT_EQ(label->outlineWidth, c.outline);
        EXPECT_EQ(label->wrap, c.wrap);
    }
    // The HUD's outline thins on small labels; a colour given wins over the look's default. A
    // label shrinks to fit, but never below the body text's size (a smaller one keeps its own).
    const auto* small =
        Label(w.canvas, {.name = "S", .fontSize = 30, .color = Palette::Gold, .look = LabelLook::Outlined});
    // Compare with the table above: the same look has an outline of 4 at font size 48 and of 3 at
    // size 30.
    EXPECT_EQ(small->outlineWidth, 3.0f);
    EXPECT_EQ(small->minFontSize, 30.0f);
    EXPECT_EQ(small->color, Palette::Gold);
    EXPECT_EQ(Label(w.canvas, {.name = "M", .fontSize = 48, .look = LabelLook::Outlined})->minFontSize,
              PanelKit::kMinBodyText);
    // Together the three sizes cover the shrink limit: 30 stays at 30, 48 stops at kMinBodyText
    // and 100 stops at 60. The limit of a large label thus grows with its font size instead of
    // staying at the body size. This label has no look set, so the rule is not tied to Outlined.
    EXPECT_FLOAT_EQ(Label(w.canvas, {.name = "L", .fontSize = 100})->minFontSize, 60.0f);
}

TEST(PanelKitDefs, AKeyMakesALabelThatFollowsTheLanguage) {
    KitWorld w;
    auto* label = Label(w.canvas, {.name = "Title", .key = "任务", .look = LabelLook::Caption});
    // Label returns the base text type, so the cast is what tells whether the key produced the
    // language-following subclass.
    auto* local = dynamic_cast<LocalizationText*>(label);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Key, "任务");
    EXPECT_TRUE(local->bold);
    // The same characters passed as text instead of key give an ordinary label, so it is the field
    // used, not the content, that decides the type.
    EXPECT_EQ(dynamic_cast<LocalizationText*>(Label(w.canvas, {.name = "Plain", .text = "任务"})), nullptr);
}

TEST(PanelKitDefs, PicturesTakeTheirDrawingFromTheAtlasOrTheTypeAsked) {
    KitWorld w;
    // An empty type leaves the choice to the atlas: UIAtlas gives Sliced and IconAtlas gives
    // Simple. A type that is set overrides the atlas, as the third row shows with UIAtlas drawn
    // Simple. In these rows the aspect ratio is kept exactly where the result is Simple.
    struct Case {
        std::string atlas;
        std::optional<ImageType> type;
        ImageType drawn;
        bool aspect;
    };
    const Case cases[] = {
        {"UIAtlas", std::nullopt, ImageType::Sliced, false},
        {"IconAtlas", std::nullopt, ImageType::Simple, true},
        {"UIAtlas", ImageType::Simple, ImageType::Simple, true},
        {"UIAtlas", ImageType::Filled, ImageType::Filled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        const auto* image =
            Picture(w.canvas, {.name = "P", .sprite = "Icon", .atlas = c.atlas, .type = c.type});
        EXPECT_EQ(image->type, c.drawn);
        EXPECT_EQ(image->preserveAspect, c.aspect);
        // Pictures let taps through unless asked otherwise; the last check of this test sets
        // raycast and gets the opposite.
        EXPECT_FALSE(image->raycastTarget);
    }
    // Both pictures leave the type unset, so the comparison also covers the drawing type derived
    // from IconAtlas.
    const auto* old =
        Picture(w.canvas, "Old", "IconAtlas", "Icon_金库", {0.5f, 1.0f}, {130, 130}, {-440, 520});
    const auto* def = Picture(w.canvas, {.name = "New",
                                         .sprite = "Icon_金库",
                                         .atlas = "IconAtlas",
                                         .anchor = {0.5f, 1.0f},
                                         .size = {130, 130},
                                         .pos = {-440, 520}});
    ExpectSamePlace(old->gameObject(), def->gameObject());
    EXPECT_EQ(old->type, def->type);
    EXPECT_TRUE(Picture(w.canvas, {.name = "Hit", .sprite = "Icon", .raycast = true})->raycastTarget);
}

// An empty page is enough here, because Popup only needs a page type to attach to the root it
// builds.
class KitPage : public UIBase {};

TEST(PanelKitDefs, APopupHasItsBackdropCardAndTitle) {
    KitWorld w;
    // The result unpacks in the order root, page, card, title. The page is the component sitting
    // on the root, which the checks below confirm by comparing pointers.
    auto [root, page, card, title] = Popup<KitPage>(
        w.game.scene(), w.canvas, {.name = "Page_Kit", .card = {900, 1000}, .title = "Hello", .dim = 0.35f});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(root->name, "Page_Kit");
    EXPECT_EQ(root->GetComponent<KitPage>(), page);
    // Anchors from 0 to 1 on both axes stretch the root over its whole parent.
    EXPECT_EQ(Platform::RectOf(root)->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(Platform::RectOf(root)->anchorMax, glm::vec2(1.0f));
    // The backdrop comes first, so the card draws over it and it swallows the taps around it.
    ASSERT_EQ(root->children().size(), 2u);
    const auto* dim = root->children()[0]->GetComponent<Platform::Image>();
    EXPECT_FLOAT_EQ(dim->color.a, 0.35f);
    EXPECT_TRUE(dim->raycastTarget);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name, "Main");
    EXPECT_EQ(Platform::RectOf(card)->sizeDelta, glm::vec2(900, 1000));
    EXPECT_NE(card->FindChild("Header"), nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Hello");
    EXPECT_EQ(title->gameObject()->parent(), card);
    // No fade was asked for, so no canvas group is added; the second popup sets fades and does get
    // one.
    EXPECT_EQ(root->GetComponent<Platform::CanvasGroup>(), nullptr);

    // Without a card size and a title both results are null, so callers that leave them out must
    // not use them. The backdrop is still built as the first child, with the alpha of Palette::Dim
    // in place of the 0.35 given above.
    auto bare = Popup<KitPage>(w.game.scene(), w.canvas, {.name = "Page_Bare", .fades = true});
    EXPECT_EQ(bare.card, nullptr);
    EXPECT_EQ(bare.title, nullptr);
    EXPECT_NE(bare.root->GetComponent<Platform::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(bare.root->children()[0]->GetComponent<Platform::Image>()->color.a, Palette::Dim.a);
}

} // namespace
} // namespace Quillon

/*
 * Builds the object trees of the tutorial's pointer and dialogue page in code and registers the
 * builders under their template names. Each builder creates its objects under one root, adds the
 * Guide2D or Page_Guide component there and stores the parts in that component's fields, through
 * which it later drives them. The pointer's visible parts start inactive and wait for Guide2D to
 * show them. Among siblings the order of creation matters, as later ones draw over earlier ones.
 */
#include "tutorial/visuals/GuideTemplates.h"

#include "core/LocalizationText.h"
#include "platform/assets/Templates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiBuild.h"
#include "tutorial/visuals/Guide2D.h"
#include "tutorial/visuals/Page_Guide.h"
#include "ui/MyButton.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/PointingHand.h"

namespace Quillon {

using Platform::GameObject;
using Platform::ImageType;
using Platform::RectTransform;
using Platform::Scene;
using Platform::TextAnchor;

namespace {

constexpr glm::vec4 kShade{0.06f, 0.04f, 0.12f, Guide2D::kShadeAlpha};
constexpr glm::vec4 kFrameColour{1.0f, 0.86f, 0.25f, 1.0f};
constexpr float kFar = 8000.0f; // the shade reaches past any screen

// One side of the dim around the pointer's hole, anchored on that edge of the pointer.
GameObject* ShadeSide(Scene& scene, GameObject* root, const std::string& name, glm::vec2 anchorMin,
                      glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta) {
    // The caller passes a pivot on the edge that faces the hole. With the anchored position at
    // zero that edge sits on the pointer's edge, and the piece grows outwards from there.
    GameObject* side = Platform::NewUiObject(scene, name, root);
    auto* rect = side->GetComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->sizeDelta = sizeDelta;
    rect->SetAnchoredPosition({0.0f, 0.0f});
    AddPlain(side, kShade)->raycastTarget = true; // taps off the target land here and do nothing
    side->SetActive(false);
    return side;
}

GameObject* BuildGuideTip(Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Guide2D::kPoolName, parent);
    // A provisional size; Follow sets the real one from the target.
    root->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {200.0f, 200.0f});
    // Fully transparent, yet it must take taps: this image is the surface of the button added
    // below.
    AddPlain(root, {1.0f, 1.0f, 1.0f, 0.0f})->raycastTarget = true;
    auto* pointer = root->AddComponent<Guide2D>();
    pointer->MyButton = AddButton(root);

    // sizeDelta adds to the span between the anchors. Top and bottom are the pointer's width plus
    // 8000, while left and right have no extra height and end level with the pointer. The four
    // pieces thus meet without overlapping, which would show as darker bands, and since they hang
    // on the pointer's edges the hole follows every resize.
    pointer->Shade = {ShadeSide(scene, root, "Shade_Top", {0, 1}, {1, 1}, {0.5f, 0.0f}, {kFar, kFar}),
                      ShadeSide(scene, root, "Shade_Bottom", {0, 0}, {1, 0}, {0.5f, 1.0f}, {kFar, kFar}),
                      ShadeSide(scene, root, "Shade_Left", {0, 0}, {0, 1}, {1.0f, 0.5f}, {kFar, 0.0f}),
                      ShadeSide(scene, root, "Shade_Right", {1, 0}, {1, 1}, {0.0f, 0.5f}, {kFar, 0.0f})};

    GameObject* frame = MakeStretched(scene, "Image_Frame", root);
    // Makes the frame 12 units larger than the pointer, 6 on each side. With the pointer's padding
    // of 14 it runs 20 units outside the target.
    frame->GetComponent<RectTransform>()->sizeDelta = {12.0f, 12.0f};
    pointer->Frame = AddSprite(frame, "Guide_Frame", ImageType::Sliced, kFrameColour);
    // Frame, ripple and hand lie over the button, so they must let taps through to it.
    pointer->Frame->raycastTarget = false;
    frame->SetActive(false);

    // Made before the hand, so that it draws beneath it. Guide2D::Show does not switch the ripple;
    // it is handed to PointingHand below.
    GameObject* ripple = MakeElement(scene, "Image_TapRipple", root, {{0.5f, 0.5f}, {120.0f, 120.0f}});
    auto* ring = AddSprite(ripple, "Circle_White", ImageType::Simple, {1.0f, 1.0f, 1.0f, 0.0f});
    ring->raycastTarget = false;
    ripple->SetActive(false);

    // The hand's pivot is its fingertip, so that it rests on the point it taps.
    GameObject* hand = MakeElement(scene, "Hand", root, {{0.5f, 0.5f}, {150.0f, 150.0f}});
    // On the 150-unit sprite this is 36 units from the left and 144 from the bottom. A new hand
    // picture needs its own pivot, or PlaceHand will rest the wrong spot on the target.
    hand->GetComponent<RectTransform>()->pivot = {0.24f, 0.96f};
    AddSprite(hand, "Hand_Point")->raycastTarget = false;
    pointer->HandMotion = hand->AddComponent<PointingHand>();
    // The ring has to exist by now, which is why the ripple is built first.
    pointer->HandMotion->ripple = ring;
    pointer->Hand = hand;
    hand->SetActive(false);
    return root;
}

// The line's box at the bottom: the guide's portrait standing out of its top-left corner, her
// name under it, the line, a "tap to continue" hint, and the skip button above the box.
void BuildDialogueBox(Scene& scene, GameObject* root, Page_Guide* page) {
    // The box has its own button with the same action as the page's root, so a tap counts alike on
    // the box and beside it. The listener holds a bare pointer to the page, which sits on an
    // ancestor of this button.
    GameObject* down = MakeElement(scene, "Down", root, {{0.5f, 0.0f}, {1020.0f, 420.0f}, {0.0f, 36.0f}});
    AddSprite(down, "Panel_Bg", ImageType::Sliced);
    AddButton(down)->AddListener([page] { page->ShowAllText(); });
    page->Down = down;

    GameObject* icon =
        MakeElement(scene, "Image_Icon", down, {{0.0f, 1.0f}, {300.0f, 300.0f}, {20.0f, 70.0f}});
    page->Image_Icon = icon->AddComponent<Platform::Image>();
    page->Image_Icon->SetSprite("BIconAtlas", "Portrait_Guide");
    page->Image_Icon->preserveAspect = true;
    // The portrait takes no taps, so that one on it reaches what lies beneath; the same goes for
    // the name plate, the line and the hint.
    page->Image_Icon->raycastTarget = false;

    GameObject* plate =
        MakeElement(scene, "Image_Name", down, {{0.0f, 0.0f}, {250.0f, 76.0f}, {45.0f, 40.0f}});
    AddSprite(plate, "Panel_Header", ImageType::Sliced)->raycastTarget = false;
    AddLocalLabel(MakeStretched(scene, "Text_Name", plate), "引导员名字", 38.0f);

    GameObject* line =
        MakeElement(scene, "Text_NpcDialoge", down, {{1.0f, 1.0f}, {640.0f, 290.0f}, {-40.0f, -40.0f}});
    // Starts empty; Page_Guide::ShowDialoge fills in the line.
    page->Text_NpcDialoge = AddLabel(line, "", 44.0f, TextAnchor::MiddleLeft, HudColors::Ink);
    // Lines in any language must fit the 640-unit width, so long ones break instead of running on.
    page->Text_NpcDialoge->wrap = true;
    page->Text_NpcDialoge->bold = false;
    page->Text_NpcDialoge->outlineWidth = 0.0f;
    page->Text_NpcDialoge->shadowColor.a = 0.0f;
    page->Text_NpcDialoge->raycastTarget = false;

    GameObject* hint =
        MakeElement(scene, "Text_TapHint", down, {{1.0f, 0.0f}, {420.0f, 60.0f}, {-40.0f, 30.0f}});
    auto* hintText = AddLocalLabel(hint, "点击继续", 36.0f, TextAnchor::MiddleRight, HudColors::Ink);
    hintText->outlineWidth = 0.0f;
    hintText->shadowColor.a = 0.0f;
    hintText->raycastTarget = false;
    // The page keeps the hint's object and not its text; Page_Guide::Update fetches the text
    // component from it to pulse the alpha.
    page->Text_TapHint = hint;

    GameObject* skip =
        MakeElement(scene, "Button_Skip", down, {{1.0f, 1.0f}, {240.0f, 124.0f}, {-20.0f, 128.0f}});
    AddSprite(skip, "Btn_Yellow", ImageType::Sliced);
    AddLocalLabel(MakeStretched(scene, "Text", skip), "跳过", 42.0f);
    page->Button_Skip = AddButton(skip);
    page->Button_Skip->AddListener([page] { page->Skip(); });
    // Hidden until the first tap, when ShowAllText switches it on.
    skip->SetActive(false);
}

GameObject* BuildGuidePage(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_Guide::Name, parent);
    // The whole screen takes the taps of the line; a light veil sets the box apart.
    AddPlain(root, {0.05f, 0.03f, 0.10f, 0.22f})->raycastTarget = true;
    auto* page = root->AddComponent<Page_Guide>();
    // Makes the veil itself a button, so that a tap anywhere outside the box also moves the line
    // on.
    AddButton(root)->AddListener([page] { page->ShowAllText(); });
    BuildDialogueBox(scene, root, page);
    return root;
}

} // namespace

// The names come from the classes' own constants; Guide2D::Take passes the same one to the pool,
// so the two cannot drift apart.
void RegisterGuideTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    Platform::Templates::Register(Page_Guide::Name, BuildGuidePage);
    Platform::Templates::Register(Guide2D::kPoolName, BuildGuideTip);
}

} // namespace Quillon

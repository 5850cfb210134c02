/*
 * Makes one small primitive model per mood under a shared node and shows at most one of them at a
 * time. Build creates them hidden in enum order, so a mood's numeric value is its index in icons_,
 * which both Show and Shown rely on. Show activates one icon and schedules HideAll, while Update
 * moves the shared node, so the bob is the same whichever icon is up.
 */
#include "visitors/MoodIcon.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/scene/MeshBuilder.h"
#include "platform/scene/MeshRenderer.h"

#include <cmath>

namespace Quillon {

namespace {

using Platform::MeshBuilder;

// The details are pushed to z = 0.14, towards the side the dog faces, so that the mood reads from
// the front.
std::shared_ptr<const Platform::MeshData> IconMesh(EmojiType emoji) {
    MeshBuilder b;
    const glm::vec4 white{1, 1, 1, 1}, dark{0.1f, 0.1f, 0.1f, 1};
    switch (emoji) {
    case EmojiType::chenggong: // a green tick in a bubble
        b.Sphere(0.16f, 4, 10, white);
        b.Box({0.05f, 0.14f, 0.05f}, {0.2f, 0.75f, 0.25f, 1},
              MeshBuilder::Trs({-0.04f, -0.01f, 0.14f}, {0, 0, 40}));
        b.Box({0.05f, 0.22f, 0.05f}, {0.2f, 0.75f, 0.25f, 1},
              MeshBuilder::Trs({0.05f, 0.03f, 0.14f}, {0, 0, -35}));
        break;
    case EmojiType::shengqi: // a red face with frowning brows
        b.Sphere(0.16f, 4, 10, {0.92f, 0.22f, 0.18f, 1});
        b.Box({0.09f, 0.025f, 0.03f}, dark, MeshBuilder::Trs({-0.06f, 0.06f, 0.14f}, {0, 0, -25}));
        b.Box({0.09f, 0.025f, 0.03f}, dark, MeshBuilder::Trs({0.06f, 0.06f, 0.14f}, {0, 0, 25}));
        b.Box({0.1f, 0.025f, 0.03f}, dark, MeshBuilder::Trs({0, -0.06f, 0.14f}));
        break;
    case EmojiType::xinsui: // a broken purple heart
        b.Box({0.12f, 0.2f, 0.08f}, {0.6f, 0.3f, 0.75f, 1}, MeshBuilder::Trs({-0.06f, 0.0f, 0}, {0, 0, 25}));
        b.Box({0.12f, 0.2f, 0.08f}, {0.6f, 0.3f, 0.75f, 1},
              MeshBuilder::Trs({0.07f, -0.02f, 0}, {0, 0, -25}));
        break;
    case EmojiType::kaixin: // a yellow smiling face
        b.Sphere(0.16f, 4, 10, {1.0f, 0.84f, 0.2f, 1});
        b.Box({0.03f, 0.05f, 0.03f}, dark, MeshBuilder::Trs({-0.05f, 0.05f, 0.14f}));
        b.Box({0.03f, 0.05f, 0.03f}, dark, MeshBuilder::Trs({0.05f, 0.05f, 0.14f}));
        b.Box({0.11f, 0.03f, 0.03f}, {0.75f, 0.2f, 0.2f, 1}, MeshBuilder::Trs({0, -0.06f, 0.14f}));
        break;
    }
    return std::make_shared<const Platform::MeshData>(b.Build());
}

} // namespace

MoodIcon* MoodIcon::Build(Platform::Scene& scene, Platform::GameObject* parent) {
    Platform::GameObject* root = scene.CreateGameObject("Mood", parent);
    root->transform().localPosition = {0, 1.05f, 0};
    auto* mood = root->AddComponent<MoodIcon>();
    // Keep this list in the order of the enumerators, 0 to 3, because the position in icons_ is
    // cast to and from EmojiType.
    for (EmojiType e : {EmojiType::chenggong, EmojiType::shengqi, EmojiType::xinsui, EmojiType::kaixin}) {
        Platform::GameObject* icon = scene.CreateGameObject(std::string(EnumName(e)), root);
        icon->AddComponent<Platform::MeshRenderer>()->SetMesh(IconMesh(e));
        icon->SetActive(false);
        mood->icons_.push_back(icon);
    }
    return mood;
}

void MoodIcon::Show(EmojiType emoji) {
    // This also cancels the pending hide. Otherwise a mood shown 1.5 s after another would vanish
    // after 0.5 s, when the older timer ran out.
    HideAll();
    const size_t index = static_cast<size_t>(emoji);
    // A value outside the enum shows nothing, and the previous icon is already gone by then.
    if (index >= icons_.size()) return;
    icons_[index]->SetActive(true);
    time_ = 0.0f;
    hide_ = game().routines().Delay(this, kShowSeconds, [this] { HideAll(); });
}

void MoodIcon::HideAll() {
    if (hide_) game().routines().Stop(hide_);
    hide_ = 0;
    for (Platform::GameObject* icon : icons_)
        icon->SetActive(false);
}

std::optional<EmojiType> MoodIcon::Shown() const {
    for (size_t i = 0; i < icons_.size(); ++i)
        if (icons_[i]->activeSelf()) return static_cast<EmojiType>(i);
    return std::nullopt;
}

void MoodIcon::Update() {
    time_ += static_cast<float>(game().time().deltaTime);
    // The height swings between 1.00 and 1.10 around the one set in Build. A full swing takes 2π /
    // 6, about 1.05 s, so an icon bobs nearly twice before it hides.
    transform().localPosition.y = 1.05f + 0.05f * std::sin(time_ * 6.0f);
}

} // namespace Quillon

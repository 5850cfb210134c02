// What is only seen (the poses of a dog's parts, where particles are) is skipped while nothing
// shows the world. Two worlds play the same thing, one shown from the start (a window's) and one
// headless: what the game reads must be the same in both, and once the headless world is shown
// (a renderer draws it), what is seen must be the same too.
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ParticleSystem.h"
#include "visitors/DoggyAnimator.h"
#include "visitors/DoggyModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon;
using namespace Quillon::Platform;

namespace {

struct World {
    explicit World(bool shown) : game(Options(shown)) {}
    static GameOptions Options(bool shown) {
        GameOptions options;
        options.seed = 11;
        options.headless = !shown;
        return options;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            game.Frame(1.0 / 60.0);
    }
    Game game;
};

struct DogWorld : World {
    explicit DogWorld(bool shown) : World(shown) {
        GameObject* root = game.scene().CreateGameObject("Dog");
        parts = DoggyModel::Build(game.scene(), root);
        animator = parts.doggyObj->AddComponent<DoggyAnimator>();
    }
    std::vector<glm::mat4> PartMatrices() const {
        std::vector<glm::mat4> out;
        for (const GameObject* part : parts.rig->children())
            out.push_back(part->transform().LocalMatrix());
        return out;
    }
    DoggyModel::Parts parts;
    DoggyAnimator* animator = nullptr;
};

TEST(Presentation, ADogsPartsArePosedOnlyWhileShownAndItsModelAlways) {
    for (const std::string state : {"Walk", "Sleep", "Pole", "Frisbee3_Doggy"}) {
        SCOPED_TRACE(state);
        DogWorld shown(true), hidden(false);
        const std::vector<glm::mat4> rest = hidden.PartMatrices();
        for (DogWorld* w : {&shown, &hidden}) {
            w->animator->Play(state);
            w->Run(37);
        }
        EXPECT_FALSE(hidden.game.presented());
        EXPECT_EQ(hidden.parts.doggyObj->transform().LocalMatrix(),
                  shown.parts.doggyObj->transform().LocalMatrix())
            << "the model child, which a park run carries forward, is posed headless too";
        EXPECT_EQ(hidden.PartMatrices(), rest) << "nothing drawn, nothing posed";
        EXPECT_NE(shown.PartMatrices(), rest);

        hidden.game.MarkPresented(); // what a renderer's first drawing does
        EXPECT_EQ(hidden.PartMatrices(), shown.PartMatrices()) << "shown at once in the pose of the moment";
        for (DogWorld* w : {&shown, &hidden})
            w->Run(5);
        EXPECT_EQ(hidden.PartMatrices(), shown.PartMatrices()) << "and kept posed from then on";
    }
}

// A pose that holds the model's turn still does not convert the same angles again; a turn set
// from outside in between is still put right by the next frame.
TEST(Presentation, AModelTurnedFromOutsideIsTurnedBackByTheNextPose) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        DogWorld w(shown);
        w.animator->Play("Walk");
        w.Run(3);
        Transform& model = w.parts.doggyObj->transform();
        const glm::quat held = model.localRotation;
        model.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        w.Run(1);
        EXPECT_EQ(model.localRotation, held);
    }
}

struct SparkWorld : World {
    explicit SparkWorld(bool shown) : World(shown) {
        GameObject* holder = game.scene().CreateGameObject("VFX");
        system = holder->AddComponent<ParticleSystem>();
        system->settings.rate = 30.0f;
        system->settings.lifetime = 0.5f;
        system->settings.gravity = {0.0f, -2.0f, 0.0f};
        system->Play();
    }
    std::vector<glm::mat4> Particles() const {
        std::vector<glm::mat4> out;
        for (const GameObject* p : system->gameObject()->children())
            if (p->activeSelf()) out.push_back(p->transform().LocalMatrix());
        return out;
    }
    ParticleSystem* system = nullptr;
};

TEST(Presentation, ParticlesLiveTheSameHeadlessAndArePlacedOnceShown) {
    SparkWorld shown(true), hidden(false);
    for (SparkWorld* w : {&shown, &hidden})
        w->Run(20);
    ASSERT_GT(shown.system->ParticleCount(), 0);
    EXPECT_EQ(hidden.system->ParticleCount(), shown.system->ParticleCount());
    EXPECT_EQ(hidden.system->gameObject()->childCount(), shown.system->gameObject()->childCount())
        << "the same pooled objects, switched on and off alike";
    EXPECT_NE(hidden.Particles(), shown.Particles()) << "their places are not written headless";
    hidden.game.MarkPresented();
    EXPECT_EQ(hidden.Particles(), shown.Particles());
    for (SparkWorld* w : {&shown, &hidden})
        w->Run(7);
    EXPECT_EQ(hidden.Particles(), shown.Particles());
}

} // namespace

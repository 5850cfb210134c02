// Dogs are drawn in batches: every part mesh of a coat is one instanced draw for all the dogs that
// wear it, each visible dog in it once, posed parts where their pose puts them, hidden dogs not.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "visitors/DoggyModel.h"

namespace Quillon::Platform {
namespace {

constexpr int kCoats = 3;
constexpr size_t kMeshesPerDog = DoggyModel::kParts.size() + 1; // the posable parts and the shadow disc

class DogBatchTest : public Testing::SceneDrawTest {
protected:
    void SetUp() override {
        SceneDrawTest::SetUp();
        camera = Testing::AddMainCamera(game, 6.0f);
    }

    DoggyModel::Parts AddDog(int coat, const glm::vec3& at) {
        GameObject* root = game.scene().CreateGameObject("Dog");
        root->transform().localPosition = at;
        DoggyModel::Parts parts = DoggyModel::Build(game.scene(), root);
        DoggyModel::ApplyCoat(parts.rig, coat);
        return parts;
    }

    Camera* camera = nullptr;
};

TEST_F(DogBatchTest, EachVisibleDogIsInItsCoatsBatchesOnceAndHiddenDogsAreNot) {
    std::vector<DoggyModel::Parts> dogs;
    for (int i = 0; i < 12; ++i)
        dogs.push_back(AddDog(i % kCoats, {(i % 4 - 1.5f) * 1.5f, 0, (i / 4 - 1.0f) * 1.5f}));
    const DoggyModel::Parts away = AddDog(0, {400, 0, 400}); // far outside the view
    dogs[5].doggyObj->SetActive(false);                      // hidden, as on a sleeping bed's cover
    dogs[5].shadow->SetActive(false);

    Draw();
    const WorldStats& stats = renderer->Stats().world;
    const int visible = 11;
    EXPECT_EQ(scene->Stats().renderers, static_cast<int>((visible + 1) * kMeshesPerDog))
        << "the hidden dog is not submitted";
    EXPECT_EQ(stats.instances, static_cast<int>(visible * kMeshesPerDog))
        << "every visible dog once (the lawn fills the view, so it is the clear colour)";
    EXPECT_EQ(stats.culled, static_cast<int>(kMeshesPerDog)) << "the dog far away is left out";
    // One draw per part mesh of a coat in use and one for all the shadow discs, however many
    // dogs there are.
    EXPECT_EQ(stats.drawCalls, static_cast<int>(kCoats * DoggyModel::kParts.size()) + 1);

    for (int i = 0; i < 24; ++i)
        AddDog(i % kCoats, {(i % 6 - 2.5f) * 0.8f, 0, (i / 6 - 1.5f) * 0.8f}); // among the others
    Draw();
    EXPECT_EQ(renderer->Stats().world.drawCalls, static_cast<int>(kCoats * DoggyModel::kParts.size()) + 1)
        << "more dogs, the same draws";
    EXPECT_EQ(renderer->Stats().world.instances, static_cast<int>((visible + 24) * kMeshesPerDog));
    (void)away;
}

TEST_F(DogBatchTest, APosedPartIsDrawnWhereItsPoseTakesIt) {
    const DoggyModel::Parts dog = AddDog(1, {0, 0, 0}); // dark coat on the light lawn
    GameObject* tail = dog.rig->children()[2];
    const glm::vec3 tip = DoggyModel::PartPivot(2) + glm::vec3(0, 0.15f, -0.16f);
    const auto at = [&](const PixelImage& shot, const glm::vec3& world) {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const std::uint8_t* p = shot.At(static_cast<int>(s.x), static_cast<int>(s.y));
        return (p[0] + p[1] + p[2]) / 3;
    };
    const PixelImage still = Draw();
    const int lawn = at(still, {0, 0, -1.2f});
    EXPECT_LT(at(still, tip), lawn - 40) << "the tail's tip in its rest pose";

    // Wagged down and round: the tip moves, and the batch draws it at its new place.
    tail->transform().SetLocalEulerAngles({80, 0, 0});
    const PixelImage wagged = Draw();
    EXPECT_GT(at(wagged, tip), at(still, tip) + 40) << "the tail has left its rest place";
}

} // namespace
} // namespace Quillon::Platform

// World values of transforms are cached; these tests change the hierarchy in every way the game
// does (direct writes to the local fields, through a held reference, setters, reparenting,
// destroying a parent) and check each world value against one made from scratch, bit for bit.
#include "platform/engine/Game.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Quillon::Platform;

namespace {

// The world values as the uncached chain makes them: the parent's matrix times the local one.
glm::mat4 FreshWorld(const GameObject* o) {
    const glm::mat4 local = o->transform().LocalMatrix();
    return o->parent() ? FreshWorld(o->parent()) * local : local;
}
// The product runs root first, the parent's rotation on the left. Quaternion products do not
// commute, and the results are compared exactly, so the order and grouping here must stay as they
// are.
glm::quat FreshRotation(const GameObject* o) {
    const glm::quat& local = o->transform().localRotation;
    return o->parent() ? FreshRotation(o->parent()) * local : local;
}
// Scales multiply component by component down the chain and rotations take no part: a local {1,
// 0.5, 2} under a parent of {2, 2, 2} gives {2, 1, 4}.
glm::vec3 FreshScale(const GameObject* o) {
    const glm::vec3& local = o->transform().localScale;
    return o->parent() ? FreshScale(o->parent()) * local : local;
}
glm::vec3 FreshPosition(const GameObject* o) {
    const glm::vec3& local = o->transform().localPosition;
    // The w of 1 lets the parent's translation take part. Without a parent the local position is
    // returned untouched.
    return o->parent() ? glm::vec3(FreshWorld(o->parent()) * glm::vec4(local, 1.0f)) : local;
}

// Compares with exact equality, not a tolerance, so a cached value passes only if it equals the
// result of the full recomputation. The trace adds the change and the object's name to a failure.
void ExpectFresh(const GameObject* o, const std::string& when) {
    SCOPED_TRACE(when + ": " + o->name);
    const Transform& t = o->transform();
    EXPECT_EQ(t.LocalToWorldMatrix(), FreshWorld(o));
    EXPECT_EQ(t.position(), FreshPosition(o));
    EXPECT_EQ(t.rotation(), FreshRotation(o));
    EXPECT_EQ(t.lossyScale(), FreshScale(o));
    glm::vec3 position;
    glm::quat rotation;
    // The combined getter is checked on its own, as it has to agree with the two single getters.
    t.GetPositionAndRotation(position, rotation);
    EXPECT_EQ(position, FreshPosition(o));
    EXPECT_EQ(rotation, FreshRotation(o));
}

// A three-level chain plus a separate root object. Members are initialised in declaration order,
// so the game must come first and each parent before its child.
struct Chain {
    Game game;
    GameObject* root = game.scene().CreateGameObject("root");
    GameObject* mid = game.scene().CreateGameObject("mid", root);
    GameObject* leaf = game.scene().CreateGameObject("leaf", mid);
    GameObject* other = game.scene().CreateGameObject("other");
    Chain() {
        root->transform().localPosition = {1.0f, 2.0f, 3.0f};
        mid->transform().localPosition = {0.5f, 0.0f, -2.0f};
        mid->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        leaf->transform().localPosition = {0.0f, 1.0f, 1.0f};
        other->transform().localPosition = {-4.0f, 0.0f, 0.0f};
        // A scale on the second root makes a move under it change sizes as well as places.
        other->transform().localScale = {2.0f, 2.0f, 2.0f};
    }
};

// The changes add up: each one runs on the state the earlier ones left, so their order matters.
// Moving the new parent, for example, tests the middle and leaf only because the step before hung
// them there.
TEST(TransformCache, EveryWorldValueMatchesAFreshChainAfterEachKindOfChange) {
    Chain c;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing changed", [] {}},
        {"the root moved", [&] { c.root->transform().localPosition.x += 5.0f; }},
        {"the root turned",
         [&] {
             c.root->transform().SetLocalEulerAngles({10.0f, 45.0f, -5.0f});
         }},
        {"the middle scaled",
         [&] {
             c.mid->transform().localScale = {1.0f, 0.5f, 2.0f};
         }},
        {"written through a held reference",
         [&] {
             // This write goes through no setter, so a stale world value has to be noticed when it
             // is next read.
             glm::vec3& p = c.mid->transform().localPosition;
             p.z = 7.0f;
         }},
        {"the leaf placed in the world",
         [&] {
             c.leaf->transform().SetPosition({3.0f, 3.0f, 3.0f});
         }},
        {"the leaf turned in the world",
         [&] { c.leaf->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 90, 0)))); }},
        {"the leaf looks at a point",
         [&] {
             c.leaf->transform().LookAt({0.0f, 0.0f, 10.0f});
         }},
        {"a sign-only change (-0)", [&] { c.root->transform().localPosition.y = -0.0f; }},
        {"back to +0", [&] { c.root->transform().localPosition.y = 0.0f; }},
        {"reparented keeping the world place", [&] { c.mid->SetParent(c.other, true); }},
        {"the new parent moved",
         [&] {
             c.other->transform().localPosition = {0.0f, -1.0f, 2.0f};
         }},
        {"reparented keeping the local place", [&] { c.mid->SetParent(c.root, false); }},
        {"moved to the scene root", [&] { c.leaf->SetParent(nullptr, true); }},
        {"back under the middle", [&] { c.leaf->SetParent(c.mid, false); }},
    };
    for (const auto& [when, change] : changes) {
        change();
        // While the middle hangs under the other object, it and the leaf are read before that new
        // parent, so a child's read cannot rely on its ancestor having been read first.
        for (const GameObject* o : {c.root, c.mid, c.leaf, c.other})
            ExpectFresh(o, when);
    }
}

// Writing both world values at once leaves exactly the local values the two single writes leave,
// under a turned, moved and scaled parent and with none.
TEST(TransformCache, PositionAndRotationWrittenTogetherAsEachAlone) {
    Chain c;
    c.mid->transform().localScale = {1.5f, 0.5f, 2.0f};
    const glm::vec3 world{3.25f, -1.0f, 7.5f};
    const glm::quat turn = glm::angleAxis(glm::radians(47.0f), glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f)));
    // The leaf covers the case with a parent, the root the case without one.
    for (GameObject* o : {c.leaf, c.root}) {
        SCOPED_TRACE(o->name);
        Transform& t = o->transform();
        // These are copies, not references, so they survive the writes below.
        const glm::vec3 before = t.localPosition;
        const glm::quat beforeTurn = t.localRotation;
        t.SetPosition(world);
        t.SetRotation(turn);
        const glm::vec3 alonePosition = t.localPosition;
        const glm::quat aloneRotation = t.localRotation;
        // Both local values go back first, so the combined write starts from the same state as the
        // single ones.
        t.localPosition = before;
        t.localRotation = beforeTurn;
        t.SetPositionAndRotation(world, turn);
        EXPECT_EQ(t.localPosition, alonePosition);
        EXPECT_EQ(t.localRotation, aloneRotation);
    }
}

TEST(TransformCache, AChildReadFirstThenItsParentMovedFollowsTheParent) {
    Chain c;
    // This read must come before the move, so that there is an earlier world value which the move
    // makes out of date.
    const glm::vec3 before = c.leaf->transform().position();
    c.root->transform().localPosition += glm::vec3(0.0f, 10.0f, 0.0f);
    EXPECT_FLOAT_EQ(c.leaf->transform().position().y, before.y + 10.0f);
    // A parent read before its child, then moved again: the child still follows.
    (void)c.mid->transform().position();
    c.root->transform().localPosition.y -= 10.0f;
    // Exact equality holds because the root's y goes 2, 12, 2 without rounding.
    EXPECT_EQ(c.leaf->transform().position(), before);
}

TEST(TransformCache, RevisionChangesOnlyWhenTheObjectOrAnAncestorChanged) {
    Chain c;
    const std::uint64_t leaf = c.leaf->transform().WorldRevision();
    EXPECT_NE(leaf, 0u);
    EXPECT_EQ(c.leaf->transform().WorldRevision(), leaf) << "nothing moved";
    c.other->transform().localPosition.x = 9.0f;
    EXPECT_EQ(c.leaf->transform().WorldRevision(), leaf) << "an unrelated object moved";
    // An assignment alone must not count as a change; the value has to differ.
    c.root->transform().localPosition = c.root->transform().localPosition; // same value
    EXPECT_EQ(c.leaf->transform().WorldRevision(), leaf) << "the same value written again";
    c.root->transform().localRotation = glm::quat(glm::radians(glm::vec3(0, 5, 0)));
    const std::uint64_t turned = c.leaf->transform().WorldRevision();
    EXPECT_NE(turned, leaf) << "the root turned";
    // The leaf's local values stay the same here, so the new parent alone must change the
    // revision. The check uses the latest revision, not the first.
    c.leaf->SetParent(c.other, false);
    EXPECT_NE(c.leaf->transform().WorldRevision(), turned) << "a new parent";
}

TEST(TransformCache, AParentDestroyedAndReplacedIsNotMistakenForTheOld) {
    Chain c;
    GameObject* child = c.game.scene().CreateGameObject("child", c.other);
    child->transform().localPosition = {1.0f, 0.0f, 0.0f};
    ExpectFresh(child, "under other");
    // The child is detached before its parent is destroyed, because the loop below goes on using
    // it.
    child->SetParent(nullptr, false);
    c.game.scene().DestroyImmediate(c.other);
    // Fresh objects may reuse the destroyed one's memory.
    for (int i = 0; i < 8; ++i) {
        GameObject* parent = c.game.scene().CreateGameObject("parent" + std::to_string(i));
        // Each parent gets a different x, so a world value kept from an earlier parent would show
        // as a mismatch.
        parent->transform().localPosition = {static_cast<float>(i), 0.0f, 0.0f};
        child->SetParent(parent, false);
        ExpectFresh(child, "under a new parent");
        child->SetParent(nullptr, false);
    }
}

} // namespace

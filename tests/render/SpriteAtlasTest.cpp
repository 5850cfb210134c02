/*
 * Feeds small inline JSON tables and sheet sizes to the sprite parser and checks the sprites and
 * the error list it fills. A bad entry costs only itself, while a table broken as a whole yields
 * one error and no sprites.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteAtlas.h"

namespace Quillon::Platform {
namespace {

TEST(SpriteAtlas, ReadsSpritesAndTheirTextureCoordinates) {
    std::vector<std::string> errors;
    const auto sprites = SpriteAtlas::ParseSprites(
        R"({"sprites":{"Coin":{"x":0,"y":0,"w":64,"h":32},
            "Bt_jz_green":{"x":64,"y":32,"w":64,"h":96,"border":{"l":20,"t":20,"r":20,"b":24}}}})",
        128, 128, errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(sprites.size(), 2u);
    const Sprite& coin = sprites.at("Coin");
    // Coordinates are pixels divided by the 128x128 sheet: the coin ends at 64/128 = 0.5 and
    // 32/128 = 0.25, and the button at (64+64)/128 and (32+96)/128, both 1.
    EXPECT_EQ(coin.uv0, glm::vec2(0, 0));
    EXPECT_EQ(coin.uv1, glm::vec2(0.5f, 0.25f));
    EXPECT_FALSE(coin.HasBorder());
    const Sprite& button = sprites.at("Bt_jz_green");
    EXPECT_EQ(button.uv0, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(button.uv1, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(button.border, glm::vec4(20, 20, 20, 24));
}

TEST(SpriteAtlas, BadEntriesAreReportedAndSkipped) {
    std::vector<std::string> errors;
    const auto sprites = SpriteAtlas::ParseSprites(
        R"({"sprites":{"Good":{"x":0,"y":0,"w":8,"h":8},
            "Outside":{"x":60,"y":0,"w":8,"h":8},
            "NoSize":{"x":0,"y":0},
            "Text":{"x":"0","y":0,"w":8,"h":8},
            "Negative":{"x":-1,"y":0,"w":8,"h":8},
            "Huge":{"x":0,"y":0,"w":1e30,"h":8},
            "FatBorder":{"x":0,"y":0,"w":8,"h":8,"border":{"l":6,"r":6}}}})",
        64, 64, errors);
    EXPECT_EQ(sprites.size(), 2u); // Good, and FatBorder without its border
    EXPECT_FALSE(sprites.at("FatBorder").HasBorder());
    // One error each for the five skipped entries and one for the dropped border: "Outside" ends
    // at 60+8 = 68 in a 64-wide sheet, and the borders 6+6 = 12 exceed the width of 8.
    EXPECT_EQ(errors.size(), 6u);
}

TEST(SpriteAtlas, ABrokenTableGivesAnErrorAndNoSprites) {
    for (const char* json : {"", "{", "[]", R"({"frames":{}})", R"({"sprites":[]})"}) {
        // A fresh list for each table, so the count of one below belongs to that table alone.
        std::vector<std::string> errors;
        EXPECT_TRUE(SpriteAtlas::ParseSprites(json, 64, 64, errors).empty()) << json;
        EXPECT_EQ(errors.size(), 1u) << json;
    }
}

// The plain-name rule itself is tested with the asset loader (tests/platform/assets).
TEST(SpriteAtlas, RefusesAnAtlasNameThatIsNotPlain) {
    EXPECT_EQ(SpriteAtlas::Load("/tmp", "../etc/passwd"), nullptr);
}

} // namespace
} // namespace Quillon::Platform

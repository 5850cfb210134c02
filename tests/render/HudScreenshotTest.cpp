// The main HUD of a running game drawn in a real window: every counter leaves its text on the
// picture (the region of each counter changes when its text is taken away), in English and in
// Chinese, and the frame is kept as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RenderTestSupport.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/DataManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/render/UiTreeRenderer.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"

namespace Quillon {
namespace {

namespace fs = std::filesystem;
using Platform::Testing::OpenRenderer;
using Platform::Testing::OutputDir;
using Platform::Testing::SampleOptions;

// A set QUILLON_ASSETS_DIR wins, even when it is empty. Otherwise the folder is found three levels
// above the test output: an output of /a/b/c/d gives /a/assets.
fs::path AssetsDir() {
    if (const char* env = std::getenv("QUILLON_ASSETS_DIR")) return env;
    return OutputDir().parent_path().parent_path().parent_path() / "assets";
}
fs::path ContentDir() {
    return fs::path(QUILLON_SOURCE_DIR) / "content";
}

// Binary mode keeps the bytes as they are. A file that cannot be opened raises no error here and
// comes back as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Settings live in memory and the clock starts at a set time, so a run does not lean on a saved
// profile or on the hour. The store gets its value before the world is built, so it is already
// there when Start runs.
std::unique_ptr<GameWorld> StartWorld(SystemLanguage language) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    store->SetInt("GuideID新手引导", 1); // a player past the tutorial
    WorldOptions options;
    options.paths.contentDir = ContentDir().string();
    options.paths.assetsDir = AssetsDir().string();
    options.store = store;
    options.language = language;
    options.clock =
        std::make_unique<Platform::SimulatedClock>(Platform::OleDate::FromCivil({2026, 3, 5, 12, 0, 0.0}));
    auto world = std::make_unique<GameWorld>(std::move(options));
    world->Start();
    return world;
}

// Draws one frame of UI and reads it back. It takes no game step, so a caller can alter an object
// between two draws without a tick in between.
Platform::PixelImage Draw(Platform::Renderer& r, Platform::Game& game) {
    r.PollEvents();
    r.BeginFrame();
    Platform::DrawUi(r.Ui(), game);
    r.RenderFrame();
    return r.CaptureFrame();
}

// Pixels inside the box that differ clearly between the two pictures.
int Changed(const Platform::PixelImage& a, const Platform::PixelImage& b, const Platform::UiBox& box) {
    // Box edges are cut to whole pixels and then to the picture: x 10.6 with width 20 covers
    // columns 10 to 29, and a box wholly outside gives 0.
    int changed = 0;
    for (int y = std::max(0, int(box.y)); y < std::min(a.height, int(box.y + box.h)); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(a.width, int(box.x + box.w)); ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c])) > 60) {
                    // One colour channel over the limit is enough, and the break keeps a pixel
                    // from counting twice. A step from 100 to 160 does not count, 161 does; alpha
                    // is not compared.
                    ++changed;
                    break;
                }
    return changed;
}

// Draws the HUD with its counters, empties their texts, draws again and compares the two pictures
// inside each counter's box. Whatever differs there must have come from the text.
void CheckCountersDrawn(SystemLanguage language, const std::string& shot) {
    Platform::RendererOptions options = SampleOptions();
    // The whole localization file serves as the font corpus. Digits and number signs are added by
    // hand so that they do not depend on occurring somewhere in that file.
    options.ui.fonts.corpus = ReadFile(ContentDir() / "JsonData" / "Localization.json") + "0123456789KMB/m%";
    options.ui.atlasDirectory = (AssetsDir() / "atlases").string();
    auto r = OpenRenderer(options);
    ASSERT_TRUE(r);
    r->World().SetClearColour({0.45f, 0.62f, 0.40f, 1.0f});

    auto world = StartWorld(language);
    Platform::Game& game = world->game();
    // 120 steps of 1/30 second make four seconds of game time.
    for (int i = 0; i < 4 * 30; ++i) // past the loading screen
        game.Frame(1.0 / 30.0);
    Page_DataUI* hud = GameEntry::UI()->GetUI<Page_DataUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(GameEntry::UI()->GetUI<Page_DataUI>()->gameObject()->activeInHierarchy(), true);
    GameEntry::Data()->SetMoney(98765);
    GameEntry::Data()->SetDiamond(420);
    // The amounts are set before the event goes out, and one more step runs before the picture, so
    // the page can take in the new numbers first.
    GameEntry::Event()->Send(EventID::RefreshDataUI);
    game.Frame(1.0 / 30.0);

    const Platform::PixelImage drawn = Draw(*r, game);
    ASSERT_TRUE(drawn.WritePng((OutputDir() / shot).string()));
    const std::vector<Platform::Text*> counters{hud->Text_MoneyNumber, hud->Text_DiamonNumber,
                                                hud->Text_IcomeSpeed, hud->Text_WorkerNumber,
                                                hud->Text_StudyNumber};
    std::vector<Platform::UiBox> boxes;
    for (Platform::Text* text : counters) {
        // The box is read while the text still stands, so it is the area the text had in the first
        // picture.
        boxes.push_back(text->gameObject()->GetComponent<Platform::RectTransform>()->ScreenRect());
        text->text.clear();
    }
    // No game step may come between the two draws: the page could write the numbers back and the
    // comparison would find nothing.
    const Platform::PixelImage blank = Draw(*r, game);
    for (size_t i = 0; i < counters.size(); ++i)
        EXPECT_GT(Changed(drawn, blank, boxes[i]), 40)
            << counters[i]->gameObject()->name << " of " << counters[i]->gameObject()->parent()->name;
    // The control for the checks above: if the whole picture had shifted between the draws, the
    // counters would pass for the wrong reason.
    EXPECT_EQ(Changed(drawn, blank, {0, 0, 4, 4}), 0) << "nothing else moved";
}

// The tapping hand on the task button and a coin burst in flight, drawn over the HUD.
TEST(HudScreenshot, TheHintHandAndARewardBurstAreDrawn) {
    Platform::RendererOptions options = SampleOptions();
    options.ui.fonts.corpus = ReadFile(ContentDir() / "JsonData" / "Localization.json") + "0123456789KMB/m%";
    options.ui.atlasDirectory = (AssetsDir() / "atlases").string();
    auto r = OpenRenderer(options);
    ASSERT_TRUE(r);
    r->World().SetClearColour({0.45f, 0.62f, 0.40f, 1.0f});
    auto world = StartWorld(SystemLanguage::English);
    Platform::Game& game = world->game();
    for (int i = 0; i < 4 * 30; ++i)
        game.Frame(1.0 / 30.0);
    Page_DataUI* hud = GameEntry::UI()->GetUI<Page_DataUI>();
    ASSERT_NE(hud, nullptr);
    const Platform::PixelImage before = Draw(*r, game);
    hud->ShowTaskTip(true);
    GameEntry::Event()->Send(EventID::AddDiaOrMonVfx, {2, 100.0});
    // Six steps are 0.2 seconds. Other parts of the HUD may move in that time too, so the checks
    // below ask for a minimum of changed pixels and not for an exact picture.
    for (int i = 0; i < 6; ++i)
        game.Frame(1.0 / 30.0);
    const Platform::PixelImage after = Draw(*r, game);
    ASSERT_TRUE(after.WritePng((OutputDir() / "hud-hand-burst.png").string()));
    const auto box = [](Platform::GameObject* object) {
        return object->GetComponent<Platform::RectTransform>()->ScreenRect();
    };
    EXPECT_GT(Changed(before, after, box(hud->Transform_SkeletonGraphicTaskTip)), 200) << "the hand";
    // On a 720 by 1280 picture this covers columns 144 to 575 and rows 320 to 831.
    Platform::UiBox centre{after.width * 0.2f, after.height * 0.25f, after.width * 0.6f, after.height * 0.4f};
    EXPECT_GT(Changed(before, after, centre), 500) << "the coins in the middle of the screen";
}

// Each language writes its own file, so one run keeps both pictures.
TEST(HudScreenshot, CountersAreDrawnInEnglish) {
    CheckCountersDrawn(SystemLanguage::English, "hud-english.png");
}

TEST(HudScreenshot, CountersAreDrawnInChinese) {
    CheckCountersDrawn(SystemLanguage::Chinese, "hud-chinese.png");
}

} // namespace
} // namespace Quillon

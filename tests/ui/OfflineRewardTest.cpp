// The offline-earnings dialog over a whole game: when it opens, what it offers and its two
// choices (collect, or double by an advertisement).
#include "WorldFixture.h"
#include "ads/SDKManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "platform/engine/Game.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/GameManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/VaultFullNote.h"
#include "ui/reward/Page_LiXian.h"
#include "ui/treasury/Page_Treasury.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <sstream>

using namespace Quillon;

namespace {

constexpr double kStart = 46086.5; // 2026-03-05 12:00
constexpr double kMinute = 1.0 / 1440.0;

std::string Text(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(17) << value;
    return out.str();
}

std::shared_ptr<Platform::MemorySettingsStore> AwayFor(double minutes) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    store->SetString("LastTime", Text(kStart - minutes * kMinute));
    return store;
}

class AwayWorld : public Testing::WorldFixture {
public:
    explicit AwayWorld(double minutes) : WorldFixture(AwayFor(minutes), true, kStart) { Run(3.5); }
    Page_LiXian* dialog() { return GameEntry::UI()->GetUI<Page_LiXian>(); }
    std::string Press(const std::string& name) {
        Platform::GameObject* target =
            dialog() ? Platform::UiTestDriver::Find(dialog()->gameObject(), name) : nullptr;
        if (!target) return "no " + name;
        auto problem = Platform::UiTestDriver::Click(game(), target);
        return problem ? *problem : std::string();
    }
};

TEST(OfflineReward, OpensAfterEightMinutesAwayNotSeven) {
    struct Case {
        double minutes;
        bool opens;
    };
    for (Case c : {Case{7.0, false}, Case{8.5, true}}) {
        AwayWorld w(c.minutes);
        EXPECT_EQ(w.dialog() != nullptr, c.opens) << c.minutes << " minutes";
    }
}

TEST(OfflineReward, ThreeHoursAwayPaysTheSameAsOne) {
    double offered[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        AwayWorld w(i == 0 ? 60.0 : 180.0);
        ASSERT_NE(w.dialog(), nullptr);
        offered[i] = w.dialog()->money;
        EXPECT_NEAR(offered[i], 0.55 * w.data().AllBuildIncomeSpeed() * 60.0, 1e-6);
    }
    EXPECT_GT(offered[0], 0.0);
    EXPECT_DOUBLE_EQ(offered[0], offered[1]);
}

TEST(OfflineReward, CollectPaysThePlainAmountUpToTheVaultAndStampsTheTime) {
    AwayWorld w(20.0);
    ASSERT_NE(w.dialog(), nullptr);
    const double offered = w.dialog()->money;
    const double money = w.data().Money();
    const double expected = std::min(offered, w.data().CurCapacity() - money);
    const double tick = w.data().AllBuildIncomeSpeed() / 12.0 * 2.0 + 1.0; // one revenue round
    ASSERT_EQ(w.Press("Button_Collect"), "");
    EXPECT_EQ(w.dialog(), nullptr) << "closes at once";
    w.Run(1.0);
    EXPECT_NEAR(w.data().Money(), money + expected, tick) << "the HUD credits it as the coins land";
    EXPECT_NEAR(Progress::GetDouble("LastTime"), w.Now(), 2.0 / 86400.0);
}

TEST(OfflineReward, DoublePaysTwiceWhenTheAdvertisementIsWatchedAndNothingOtherwise) {
    AwayWorld w(10.0);
    ASSERT_NE(w.dialog(), nullptr);
    SDKManager* sdk = GameEntry::SDK();
    // A failed advertisement: nothing paid, the dialog stays.
    sdk->SetAdOpen(true);
    sdk->SetProxy(nullptr);
    const double money = w.data().Money();
    ASSERT_EQ(w.Press("Button_Double"), "");
    w.Run(1.0);
    ASSERT_NE(w.dialog(), nullptr);
    EXPECT_EQ(w.data().Money(), money);

    sdk->SetAdOpen(false); // watched at once
    const double before = w.data().Money();
    // The revenue loop may pay one round of income meanwhile.
    const double tick = w.data().AllBuildIncomeSpeed() / 12.0 * 2.0 + 1.0;
    const double expected = std::min(2 * w.dialog()->money, w.data().CurCapacity() - w.data().Money());
    ASSERT_EQ(w.Press("Button_Double"), "");
    EXPECT_EQ(w.dialog(), nullptr);
    w.Run(1.0);
    EXPECT_NEAR(w.data().Money(), before + expected, tick);
    EXPECT_GE(w.data().Money(), before + expected - 1.0);
}

// What the dialog offers is what collecting pays: with room for all of it, the full sums and no
// note; with a vault that holds only part, that part on both buttons, the vault note, and a
// collect that fills the vault exactly.
TEST(OfflineReward, ShowsWhatTheVaultCanHoldSaysWhenItIsCappedAndPaysExactlyThat) {
    for (const bool capped : {false, true}) {
        AwayWorld w(30.0);
        Page_LiXian* page = w.dialog();
        ASSERT_NE(page, nullptr);
        w.game().routines().StopAll(GameEntry::GM()); // only the dialog moves the wallet
        const double capacity = w.data().CurCapacity();
        const double room = capped ? page->money / 2 : 2 * page->money + 100;
        w.data().SetMoney(capacity - room);
        page->ShowAmounts();
        const double single = std::min(page->money, room);
        EXPECT_EQ(page->Text_NormalMoney->text, UtilExtension::double2String(single)) << capped;
        EXPECT_EQ(page->Text_DoubleMoney->text,
                  UtilExtension::double2String(std::min(2 * page->money, room)));
        EXPECT_EQ(page->Note_VaultFull->Shown(), capped);
        ASSERT_EQ(w.Press("Button_Collect"), "");
        w.Run(1.0);
        EXPECT_DOUBLE_EQ(w.data().Money(), capacity - room + single) << "pays what it showed";
    }
}

// Go takes the player to the vault's upgrade; the dialog waits under the vault sheet and comes
// back with its figures following the wallet.
TEST(OfflineReward, GoOpensTheVaultSheetAndTheDialogComesBackWhenItCloses) {
    AwayWorld w(30.0);
    Page_LiXian* page = w.dialog();
    ASSERT_NE(page, nullptr);
    w.game().routines().StopAll(GameEntry::GM());
    w.data().SetMoney(w.data().CurCapacity());
    page->ShowAmounts();
    ASSERT_TRUE(page->Note_VaultFull->Shown());
    EXPECT_EQ(page->Text_NormalMoney->text, "0");
    ASSERT_EQ(w.Press("Button_Go"), "");
    w.Run(3.0);
    Page_Treasury* vault = GameEntry::UI()->GetUI<Page_Treasury>();
    ASSERT_NE(vault, nullptr) << "the vault sheet, where its upgrade is bought";
    EXPECT_FALSE(page->gameObject()->activeSelf()) << "hidden under the vault sheet";

    w.data().SetMoney(w.data().CurCapacity() - 50); // as if the player spent some meanwhile
    vault->close();
    w.Run(3.0);
    ASSERT_EQ(w.dialog(), page);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->Text_NormalMoney->text, "50");
}

} // namespace

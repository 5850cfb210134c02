/*
 * Connects the research panels to the template registry and to requests that open a panel by name.
 * Install registers both sides once; after that a request arrives as a text detail, which
 * OpenPopupRequest resolves to a page record, and OpenPopup passes that record on to the popup as
 * its opening data.
 */
#include "ui/study/StudyPanels.h"

#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/PoolManager.h"
#include "data/DataManager.h"
#include "data/StudyUIData.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Log.h"
#include "ui/UIManager.h"
#include "ui/study/Page_Study.h"
#include "ui/study/Page_StudyBuildItem.h"
#include "ui/study/Page_StudyTanChuang.h"

#include <sstream>
#include <vector>

namespace Quillon::StudyPanels {

namespace {
// Splits at any whitespace, so repeated blanks make no empty words: "a  b" gives a and b, and
// blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

void OpenStudy(UILevel, const std::string&) {
    if (UIManager* ui = GameEntry::UI()) ui->OpenUI<Page_Study>(UILevel::PopUp);
}

// "<page ID> [<research ID>]": the popup of that page, with the research selected.
void OpenPopupRequest(UILevel, const std::string& detail) {
    const std::vector<std::string> words = Words(detail);
    DataManager* tables = GameEntry::Data();
    StudyUIData* page = (!words.empty() && tables) ? tables->GetStudyUIData(words[0]) : nullptr;
    if (!page) {
        Platform::Log::Error("没有这个研究页: " + detail);
        return;
    }
    // Without a second word the popup keeps the item it chose itself.
    if (!OpenPopup(page) || words.size() < 2) return;
    if (UIManager* ui = GameEntry::UI())
        if (Page_StudyTanChuang* popup = ui->GetUI<Page_StudyTanChuang>()) popup->OpenDependyItem(words[1]);
}
} // namespace

// True means that OpenUI returned a page; a missing manager or page is logged and gives false.
bool OpenPopup(StudyUIData* page) {
    UIManager* ui = GameEntry::UI();
    if (!ui || !page) {
        Platform::Log::Error("研究弹窗没有研究页");
        return false;
    }
    auto data = std::make_shared<Page_StudyTanChuangData>();
    data->StudyUIData = page;
    return ui->OpenUI<Page_StudyTanChuang>(UILevel::PopUp, data) != nullptr;
}

void Install() {
    // Later calls return at once, so nothing is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    Platform::Templates::Register(Page_Study::Name, &Page_Study::BuildTemplate);
    Platform::Templates::Register(Page_StudyTanChuang::Name, &Page_StudyTanChuang::BuildTemplate);
    Platform::Templates::Register(Page_StudyBuildItem::kTemplateName, &Page_StudyBuildItem::BuildTemplate);
    RegisterPanelOpener(Page_Study::Name, &OpenStudy);
    RegisterPanelOpener(Page_StudyTanChuang::Name, &OpenPopupRequest);
}

} // namespace Quillon::StudyPanels

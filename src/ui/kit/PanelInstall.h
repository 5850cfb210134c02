#pragma once
// Makes a panel openable by name: its template is registered once per process, and its opener
// again whenever it is missing (a test may have put a stand-in in its place and removed it
// since). The opener opens the panel with no data, or with what `makeData` builds from the
// request's detail.
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "platform/assets/Templates.h"
#include "ui/UIManager.h"

#include <string>

namespace Quillon::PanelInstall {

template <class T> void Install(UIDataPtr (*makeData)(const std::string& detail) = nullptr) {
    static bool templates = false;
    if (!templates) {
        Platform::Templates::Register(T::Name, &T::BuildTemplate);
        templates = true;
    }
    if (!HasPanelOpener(T::Name))
        RegisterPanelOpener(T::Name, [makeData](UILevel level, const std::string& detail) {
            if (UIManager* ui = GameEntry::UI()) ui->OpenUI<T>(level, makeData ? makeData(detail) : nullptr);
        });
}

} // namespace Quillon::PanelInstall

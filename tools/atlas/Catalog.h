// Which icon sprites the game needs, read from the content tables (content/JsonData/*.json):
// every IconName, IconItem1Name..IconItem4Name, IconNameChoose, ItemIconName, Property_IconName
// and PreviewPictureName, plus the pictures whose names follow the record IDs ("Icon_" + ID,
// "Preview_" + building, "Portrait_" + staff). A missing or unreadable table falls back to the
// records that the identifier rules define, so the atlases are complete either way.
#pragma once

#include "Atlas.h"
#include "Font.h"
#include "Icons.h"

#include <string>
#include <vector>

namespace Quillon::Tools {

struct BuildingRef {
    std::string id;
    Building kind;
    std::string icon, preview;
    std::vector<std::string> properties;
};
struct ItemRef {
    std::string id;
    Building building;
    ItemFamily family;
    std::string icon, iconChoose;
};
struct StaffRef {
    std::string id;
    Building building;
    std::string icon;
    std::vector<std::string> skills; // IconItem1Name .. IconItem4Name
};
struct StudyRef {
    std::string id;
    Building building;
    StudyKind kind;
    int number;
    std::string icon;
};
struct PageRef {
    std::string id;
    Building building;
    std::string icon;
};
struct SpecialRef {
    std::string id;
    Building kind;
    std::string icon, itemIcon;
};

struct ContentRefs {
    std::vector<BuildingRef> buildings;
    std::vector<ItemRef> items;
    std::vector<StaffRef> staff;
    std::vector<StudyRef> studies;
    std::vector<PageRef> pages;
    std::vector<SpecialRef> specials;
};

// The records the identifier rules define, with the conventional sprite names.
ContentRefs ConventionalRefs();

// The tables' own records (each table that loads), followed by the conventional ones. Problems
// (missing or broken tables) are described in `notes`.
ContentRefs LoadRefs(const std::string& contentDir, std::vector<std::string>& notes);

// Record ID helpers, shared with the tests' expectations.
Building BuildingOf(const std::string& id);           // exact building or special building ID
Building BuildingPrefixOf(const std::string& id);     // the building an item or research ID starts with
ItemFamily FamilyOf(const std::string& id, int type); // from the ID's family word, else the Type field
Skill SkillOf(const std::string& name, int slot);     // from the name's keywords, else the slot (1-4)
Property PropertyOf(const std::string& name, int slot);

AtlasSheet BuildIconAtlas(const ContentRefs& refs, const Font& font);
AtlasSheet BuildBigIconAtlas(const ContentRefs& refs);

} // namespace Quillon::Tools

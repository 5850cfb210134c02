// The composed pictures of the icon atlases: building, upgrade-item, research, staff, skill
// and property icons (128 units), and the large pictures (research pages, staff portraits,
// building previews).
#pragma once

#include "Font.h"
#include "Motifs.h"
#include "Painter.h"

namespace Quillon::Tools {

enum class ItemFamily { UnitPrice, Efficiency, Position, Queue, Desk, Unknown };
enum class StudyKind { RankUp, Revenue, Cost, Vault, Unknown };
enum class Skill { Revenue, Cost, Speed, Time, Capacity, LevelUp };
enum class Property { Time, Customer, Income };

namespace Icons {

// 128-unit icons.
void BuildingIcon(Painter& p, Building b);
void ItemIcon(Painter& p, Building b, ItemFamily family, bool chosen);
void StudyIcon(Painter& p, const Font& font, Building b, StudyKind kind, int number);
void StaffIcon(Painter& p, Building b);
void SkillIcon(Painter& p, Skill skill);
void PropertyIcon(Painter& p, Property property);
void SpecialItemIcon(Painter& p, Building b);
void Money(Painter& p);
void Diamond(Painter& p);
// A neutral icon for a name the generator does not recognise, so that nothing shows empty.
void Placeholder(Painter& p);

// Large pictures, still drawn in a 128-unit-wide frame (the painter scales them).
void PagePicture(Painter& p, Building b);
void StaffPortrait(Painter& p, Building b);
void GuidePortrait(Painter& p);
// Previews are 192 × 128 units: the building in its surroundings.
void Preview(Painter& p, Building b);

} // namespace Icons

} // namespace Quillon::Tools

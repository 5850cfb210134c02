/*
 * Maps JSON fields to record members through one ReadRecord overload per type. Table records start
 * with ReadID, then read field by field; members that are records themselves go through ReadNested
 * or ReadNestedList, which call back into the overload for the inner type. For the research item,
 * to_json writes the same names that its ReadRecord reads, and from_json reuses that ReadRecord,
 * so the two lists of fields have to change together.
 */
#include "data/RecordJson.h"

#include "platform/engine/Log.h"

namespace Quillon {

namespace {
// The type of `out` picks the ReadRecord overload that fills it. The lambda holds `out` by
// reference, so the record is filled in place.
template <class T> void ReadNested(FieldReader& in, std::string_view field, T& out) {
    in.ReadObject(field, [&out](FieldReader& nested) { ReadRecord(nested, out); });
}

// Runs the element type's ReadRecord once per entry, each with a reader of its own, so an entry's
// fields are looked up in that entry and not in the row.
template <class T> void ReadNestedList(FieldReader& in, std::string_view field, std::vector<T>& out) {
    in.ReadObjectList<T>(field, out, [](FieldReader& entry, T& value) { ReadRecord(entry, value); });
}

// The ID first, so that later messages about the row can name it.
void ReadID(FieldReader& in, BaseData& out) {
    in.Read("ID", out.ID);
    // Has to follow the read: before it, out.ID still holds whatever the record was given earlier.
    in.SetRowID(out.ID);
}
} // namespace

void ReadRecord(FieldReader& in, Item& out) {
    in.Read("items", out.items);
}

void ReadRecord(FieldReader& in, DependyData& out) {
    in.Read("Type", out.Type);
    // Read as a plain field and not through ReadID: this ID belongs to the condition, and SetRowID
    // is left to the record that owns it.
    in.Read("ID", out.ID);
    in.Read("Target", out.Target);
}

void ReadRecord(FieldReader& in, Dependy& out) {
    ReadNestedList(in, "dependyDatas", out.dependyDatas);
}

void ReadRecord(FieldReader& in, BuildingData& out) {
    ReadID(in, out);
    in.Read("Index", out.Index);
    in.Read("Name", out.Name);
    in.Read("Des", out.Des);
    in.Read("IconName", out.IconName);
    in.Read("PreviewPictureName", out.PreviewPictureName);
    in.Read("BaseValue", out.BaseValue);
    in.Read("MaxLevel", out.MaxLevel);
    in.Read("StaffID", out.StaffID);
    in.Read("BuildTime", out.BuildTime);
    ReadNested(in, "BuildDependy", out.BuildDependy);
    in.Read("Price", out.Price);
    // Two levels deep: the list's entries are objects with an "items" list of their own.
    // [{"items": ["a", "b"]}, {"items": ["c"]}] gives two entries, the first with two IDs and the
    // second with one.
    ReadNestedList(in, "Item", out.Item);
    in.Read("Reward", out.Reward);
    in.Read("Reward2", out.Reward2);
    in.Read("Reward3", out.Reward3);
    in.Read("Capacity", out.Capacity);
    in.Read("BuildingType", out.BuildingType);
}

void ReadRecord(FieldReader& in, BuildingItemData& out) {
    ReadID(in, out);
    in.Read("Name", out.Name);
    in.Read("Des", out.Des);
    in.Read("IconName", out.IconName);
    in.Read("Type", out.Type);
    in.Read("Value", out.Value);
    in.Read("Price", out.Price);
    in.Read("JustSkip", out.JustSkip);
    in.Read("BuildingID", out.BuildingID);
}

void ReadRecord(FieldReader& in, IAPData& out) {
    ReadID(in, out);
    in.Read("ProductID", out.ProductID);
    in.Read("Price", out.Price);
    in.Read("ProductType", out.ProductType);
    in.Read("Diamond", out.Diamond);
}

void ReadRecord(FieldReader& in, SpecialBuildingData& out) {
    ReadID(in, out);
    in.Read("Name", out.Name);
    in.Read("Des", out.Des);
    in.Read("IconName", out.IconName);
    in.Read("ItemName", out.ItemName);
    in.Read("ItemIconName", out.ItemIconName);
    in.Read("Gain", out.Gain);
    in.Read("Duration", out.Duration);
    in.Read("LevelReward", out.LevelReward);
    in.Read("ItemPrice01", out.ItemPrice01);
    in.Read("ItemPrice02", out.ItemPrice02);
    in.Read("ItemPrice03", out.ItemPrice03);
}

void ReadRecord(FieldReader& in, StaffData& out) {
    ReadID(in, out);
    in.Read("Name", out.Name);
    in.Read("Des", out.Des);
    in.Read("IconName", out.IconName);
    in.Read("IconItem1Name", out.IconItem1Name);
    in.Read("IconItem2Name", out.IconItem2Name);
    in.Read("IconItem3Name", out.IconItem3Name);
    in.Read("IconItem4Name", out.IconItem4Name);
    in.Read("RevenueBuff", out.RevenueBuff);
    in.Read("PriceBuff", out.PriceBuff);
    in.Read("WorkSpeedBuff", out.WorkSpeedBuff);
    in.Read("BuildTimeBuff", out.BuildTimeBuff);
    in.Read("IncreaseCapacityBuff", out.IncreaseCapacityBuff);
    in.Read("LevelUpBuff", out.LevelUpBuff);
    // The length of this list sets StaffData's maximum level, while the buff lists are indexed by
    // the level itself, starting at 0. With 5 prices the top level is 5, so a buff list needs 6
    // entries to cover it.
    in.Read("Price", out.Price);
    in.Read("StaffBuilding", out.StaffBuilding);
}

// Serves both the table rows and the stored research entry that from_json reads, so a renamed
// field affects saved progress as well as the tables.
void ReadRecord(FieldReader& in, StudyItemData& out) {
    ReadID(in, out);
    in.Read("StudyID", out.StudyID);
    in.Read("Name", out.Name);
    in.Read("Des", out.Des);
    in.Read("IconName", out.IconName);
    in.Read("Price", out.Price);
    in.Read("BuildTime", out.BuildTime);
    ReadNested(in, "Dependy", out.Dependy);
    in.Read("StudyType", out.StudyType);
    in.Read("BuildingID", out.BuildingID);
    in.Read("Value", out.Value);
    in.Read("Index", out.Index);
    in.Read("AdTimes", out.AdTimes);
    in.Read("Diamond_reduce", out.Diamond_reduce);
}

void ReadRecord(FieldReader& in, StudyUIData& out) {
    ReadID(in, out);
    in.Read("StudyID", out.StudyID);
    in.Read("Name", out.Name);
    in.Read("Des", out.Des);
    in.Read("IconName", out.IconName);
}

void ReadRecord(FieldReader& in, TaskData& out) {
    ReadID(in, out);
    in.Read("Des", out.Des);
    in.Read("Type", out.Type);
    in.Read("TargetID", out.TargetID);
    in.Read("NeedCount", out.NeedCount);
    in.Read("RewardType", out.RewardType);
    in.Read("Reward", out.Reward);
    in.Read("BuildingID", out.BuildingID);
    in.Read("StateID", out.StateID);
}

// Takes no field from the reader, so the configuration keeps the values it already had.
void ReadRecord(FieldReader& /*in*/, GameConfig& /*out*/) {}

// A configuration object carries no ID, hence no ReadID here.
void ReadRecord(FieldReader& in, TestConfig& out) {
    in.Read("ShowTestButton", out.ShowTestButton);
    in.Read("AdOpen", out.AdOpen);
    in.Read("ShowFPS", out.ShowFPS);
    in.Read("ShowConsole", out.ShowConsole);
}

void to_json(nlohmann::json& json, const DependyData& value) {
    json = {{"Type", value.Type}, {"ID", value.ID}, {"Target", value.Target}};
}

void to_json(nlohmann::json& json, const Dependy& value) {
    // The double braces matter: they make an object with one member, whereas {"dependyDatas",
    // list} alone would become an array of two elements. The entries are converted by the
    // DependyData overload.
    json = {{"dependyDatas", value.dependyDatas}};
}

void to_json(nlohmann::json& json, const StudyItemData& value) {
    // Drops anything `json` held before. Indexing by name throws when the value is, say, an array
    // or a string.
    json = nlohmann::json::object();
    json["ID"] = value.ID;
    json["StudyID"] = value.StudyID;
    json["Name"] = value.Name;
    json["Des"] = value.Des;
    json["IconName"] = value.IconName;
    json["Price"] = value.Price;
    json["BuildTime"] = value.BuildTime;
    // Converted by the Dependy overload to {"dependyDatas": [...]}, the nested shape that
    // ReadNested expects when the entry is read back.
    json["Dependy"] = value.Dependy;
    json["StudyType"] = value.StudyType;
    json["BuildingID"] = value.BuildingID;
    json["Value"] = value.Value;
    json["Index"] = value.Index;
    json["AdTimes"] = value.AdTimes;
    json["Diamond_reduce"] = value.Diamond_reduce;
}

void from_json(const nlohmann::json& json, StudyItemData& value) {
    // Clears the record first, so a field missing from the stored text reads as its default and
    // not as a leftover of the record's earlier contents.
    value = StudyItemData{};
    if (!json.is_object()) {
        Platform::Log::Error(std::string("stored research entry is ") + json.type_name() +
                             ", not an object; it reads as an empty record");
        return;
    }
    // There is no table row behind this entry, so kNoRow stands in for the row number and the text
    // names the source.
    FieldReader in("stored research entry", FieldReader::kNoRow, json);
    ReadRecord(in, value);
}

} // namespace Quillon

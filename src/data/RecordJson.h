#pragma once
// The JSON shape of every record: field names exactly as the tables spell them. ReadRecord
// fills a record from one table row (or configuration object) through a FieldReader; the
// research item also converts both ways because the research in progress is stored as JSON.
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/Config.h"
#include "data/FieldReader.h"
#include "data/IAPData.h"
#include "data/SpecialBuildingData.h"
#include "data/StaffData.h"
#include "data/StudyItemData.h"
#include "data/StudyUIData.h"
#include "data/TaskData.h"

#include <nlohmann/json.hpp>

namespace Quillon {

void ReadRecord(FieldReader& in, BuildingData& out);
void ReadRecord(FieldReader& in, BuildingItemData& out);
void ReadRecord(FieldReader& in, IAPData& out);
void ReadRecord(FieldReader& in, SpecialBuildingData& out);
void ReadRecord(FieldReader& in, StaffData& out);
void ReadRecord(FieldReader& in, StudyItemData& out);
void ReadRecord(FieldReader& in, StudyUIData& out);
void ReadRecord(FieldReader& in, TaskData& out);
void ReadRecord(FieldReader& in, GameConfig& out);
void ReadRecord(FieldReader& in, TestConfig& out);
void ReadRecord(FieldReader& in, Dependy& out);
void ReadRecord(FieldReader& in, DependyData& out);
void ReadRecord(FieldReader& in, Item& out);

// Every data field (OnComplete is run-time only). Reading never throws: a wrong-typed field
// keeps its default with an error in the log.
void to_json(nlohmann::json& json, const StudyItemData& value);
void from_json(const nlohmann::json& json, StudyItemData& value);
void to_json(nlohmann::json& json, const Dependy& value);
void to_json(nlohmann::json& json, const DependyData& value);

} // namespace Quillon

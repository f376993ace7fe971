#pragma once

#include "Engine/Assets/Asset.h"
#include "QZR/GameData/GameDataRecord.h"

namespace QZR::GameData {

// A design-data record in the form of a data asset, for authoring tools. The running game reads only the records.
class ScriptableGameData : public Engine::Asset {
public:
    virtual const Base::Type& GetDataType() const = 0;
    virtual std::unique_ptr<GameDataRecord> GenerateDataObject() const = 0;
    // A record of another type is logged and changes nothing.
    virtual void ApplyDataObject(const GameDataRecord& object) = 0;
    virtual bool ShouldBeMapped() const { return true; }

    int uniqueID = 0;

protected:
    static void LogWrongType(const GameDataRecord& object);

    DESCRIBE(ScriptableGameData, Engine::Asset, uniqueID)
};

// A subclass gives the values that a new asset starts with.
template <class Record>
class ScriptableGameDataOf : public ScriptableGameData {
public:
    const Base::Type& GetDataType() const override { return Base::TypeOf<Record>(); }
    std::unique_ptr<GameDataRecord> GenerateDataObject() const override { return std::make_unique<Record>(values); }
    void ApplyDataObject(const GameDataRecord& object) override {
        if (const auto* record = dynamic_cast<const Record*>(&object))
            values = *record;
        else
            LogWrongType(object);
    }

    Record values;

    DESCRIBE(ScriptableGameDataOf, ScriptableGameData, values)
};

}  // namespace QZR::GameData

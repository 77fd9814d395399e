#pragma once

#include "data/saves/SaveDataModel.h"

namespace data {

/// Makes one document of two, so that progress made under either is kept.
class ISaveDataMerger {
public:
    virtual ~ISaveDataMerger() = default;

    /// Returns the one with more progress, `dataB` on a tie, and remembers the other.
    virtual SaveDataModel InitialMergeSaves(SaveDataModel dataA, SaveDataModel dataB) = 0;
    /// Folds the remembered document in.
    virtual void MergeWithOuterData(SaveDataModel& originModel) = 0;
};

}

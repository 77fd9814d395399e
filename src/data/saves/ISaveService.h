#pragma once

#include "data/saves/SaveDataModel.h"

namespace data {

/// Owns the save document.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    virtual bool HasSaveData() const = 0;
    /// Throws before `Init`. Keep no reference into it: `Clear` replaces it.
    virtual SaveDataModel& CurrentSaveData() = 0;
    /// Writes the whole document and flushes the preference store.
    virtual void SaveAll() = 0;
    /// Loads the document, merges an older save file into it and counts the session. Needs the level map parsed.
    virtual void Init() = 0;
    /// Wipes every preference and starts a new document, which the next write stores.
    virtual void Clear() = 0;
};

}

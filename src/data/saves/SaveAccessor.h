#pragma once

#include "data/saves/ISaveService.h"
#include "data/saves/Records.h"

namespace data {

/// What the accessors share: the current document, looked up at each use, and changes that write it.
class SaveAccessor {
protected:
    explicit SaveAccessor(ISaveService& service) : _service(service) {}

    bool HasDocument() const { return _service.HasSaveData(); }
    SaveDataModel& Document() const { return _service.CurrentSaveData(); }
    void Write() { _service.SaveAll(); }

    template <class T>
    void Store(T& member, std::type_identity_t<T> value)
    {
        member = std::move(value);
        Write();
    }

    void StoreOneMore(int& count) { Store(count, SaturatingAdd(count, 1)); }

private:
    ISaveService& _service;
};

}

#pragma once
#include "platform/device/StoreBackend.h"

namespace platform {

// A store that lives only as long as the process: the default of tests and tools,
// and the read cache of the SQLite store.
class MemoryStore final : public StoreBackend {
public:
    const StoreValue* Find(std::string_view key) const override;
    const StoreEntries& Entries() const override { return entries_; }
    void Set(std::string_view key, StoreValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { entries_.clear(); }
    bool Flush() override { return true; }

private:
    StoreEntries entries_;
};

}  // namespace platform

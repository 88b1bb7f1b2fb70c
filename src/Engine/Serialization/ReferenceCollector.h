// ReferenceCollector: while one is alive, writing an ObjectRef property also
// notes the ID it refers to. Tools use it to find references that name no
// object, without knowing any component's fields.
//
// Usage: { serialization::ReferenceCollector refs; component->ToJson(out); for (uint64_t id : refs.mIds) ... }
#pragma once

#include <cstdint>
#include <vector>

namespace serialization
{
class ReferenceCollector
{
public:
    ReferenceCollector();
    ~ReferenceCollector();
    ReferenceCollector(const ReferenceCollector&) = delete;
    ReferenceCollector& operator=(const ReferenceCollector&) = delete;

    std::vector<uint64_t> mIds;

private:
    ReferenceCollector* mPrevious;
};

// Called by the ObjectRef writer.
void NoteReference(uint64_t id);
}

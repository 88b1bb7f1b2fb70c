/*
 * Live collectors form a stack and only the innermost records an ID, so destroy them in reverse
 * order.
 */
#include "Engine/Serialization/ReferenceCollector.h"

namespace serialization
{
namespace
{
ReferenceCollector* gCurrent = nullptr;
}

ReferenceCollector::ReferenceCollector() : mPrevious(gCurrent) { gCurrent = this; }

ReferenceCollector::~ReferenceCollector() { gCurrent = mPrevious; }

void NoteReference(uint64_t id)
{
    if (gCurrent)
        gCurrent->mIds.push_back(id);
}
}

/*
 * Keeps the run list: construction pushes an entry at the head, destruction unlinks it, and a
 * reset visits the newest first.
 */
#include "platform/core/RunLocal.h"

namespace platform {
namespace {

constinit RunLocalBase* gFirst = nullptr;

}  // namespace

RunLocalBase::RunLocalBase() noexcept : next_(gFirst) { gFirst = this; }

RunLocalBase::~RunLocalBase() {
    // Following the links themselves lets the head and later entries be removed the same way.
    RunLocalBase** link = &gFirst;
    while (*link && *link != this) link = &(*link)->next_;
    if (*link) *link = next_;
}

void RunLocalBase::ResetAll() {
    for (RunLocalBase* entry = gFirst; entry; entry = entry->next_) entry->ResetToInitial();
}

}  // namespace platform

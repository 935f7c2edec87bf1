/*
 * Forwards attaching and detaching to the shared IMEDispatcher.
 */
#include "engine/core/IMEDelegate.h"

#include "engine/core/IMEDispatcher.h"

namespace engine {

// Does nothing unless attached; if it is, the didDetachWithIME call reaches the base version, as
// the derived part is already gone.
IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance().detachDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance().attachDelegate(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance().detachDelegate(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance().getAttachedDelegate() == this; }

}  // namespace engine

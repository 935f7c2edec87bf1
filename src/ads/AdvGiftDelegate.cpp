/*
 * Clears AdvHelper's gift pointer if it still names this delegate.
 */
#include "ads/AdvGiftDelegate.h"

#include "ads/AdvHelper.h"

AdvGiftDelegate::~AdvGiftDelegate() { AdvHelper::removeGiftDelegate(this); }

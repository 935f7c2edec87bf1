/*
 * Clears AdvHelper's full-screen, banner and native pointers that still name this delegate.
 */
#include "ads/AdvDelegate.h"

#include "ads/AdvHelper.h"

AdvDelegate::~AdvDelegate() { AdvHelper::removeDelegate(this); }

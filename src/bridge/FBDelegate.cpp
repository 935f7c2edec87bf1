/*
 * Ends a login delegate's registration with its lifetime, leaving a slot that holds another
 * delegate alone.
 */
#include "bridge/FBDelegate.h"

#include "bridge/FBHelper.h"

FBDelegate::~FBDelegate() { FBHelper::getInstance()->removeDelegate(this); }

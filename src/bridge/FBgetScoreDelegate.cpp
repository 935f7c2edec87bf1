/*
 * Ends a score list delegate's registration with its lifetime, unless another has replaced it.
 */
#include "bridge/FBgetScoreDelegate.h"

#include "bridge/FBHelper.h"

FBgetScoreDelegate::~FBgetScoreDelegate() { FBHelper::getInstance()->removeDelegate(this); }

/*
 * Ends a submit delegate's registration with its lifetime, unless another has replaced it.
 */
#include "bridge/FBSendScoreDelegate.h"

#include "bridge/FBHelper.h"

FBSendScoreDelegate::~FBSendScoreDelegate() { FBHelper::getInstance()->removeDelegate(this); }

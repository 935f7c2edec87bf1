/*
 * Ends a like delegate's registration with its lifetime, unless another has replaced it.
 */
#include "bridge/FBLikeDelegate.h"

#include "bridge/FBHelper.h"

FBLikeDelegate::~FBLikeDelegate() { FBHelper::getInstance()->removeDelegate(this); }

/*
 * Ends an invite delegate's registration with its lifetime, whichever invite request made it.
 */
#include "bridge/FBInviteFriendDelegate.h"

#include "bridge/FBHelper.h"

FBInviteFriendDelegate::~FBInviteFriendDelegate() { FBHelper::getInstance()->removeDelegate(this); }

/*
 * Takes a destroyed delegate out of AudioHelper's slot if the slot still holds it.
 */
#include "bridge/AudioRecordDelegate.h"

#include "bridge/AudioHelper.h"

AudioRecordDelegate::~AudioRecordDelegate() { AudioHelper::getInstance()->removeDelegate(this); }

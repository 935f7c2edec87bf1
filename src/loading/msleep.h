#pragma once

// Sleeps `microseconds` microseconds (the name is historical).
void msleep(unsigned int microseconds);

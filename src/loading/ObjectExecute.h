#pragma once
#include "loading/PointerHolder.h"

// Holds the argument handed to AsyncTask::execute.
class ObjectExecute : public PointerHolder<ObjectExecute> {
    friend class PointerHolder<ObjectExecute>;
    using PointerHolder::PointerHolder;
};

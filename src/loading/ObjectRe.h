#pragma once
#include "loading/PointerHolder.h"

// Holds the result of an AsyncTask's job.
class ObjectRe : public PointerHolder<ObjectRe> {
    friend class PointerHolder<ObjectRe>;
    using PointerHolder::PointerHolder;
};

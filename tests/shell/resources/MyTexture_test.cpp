/*
 * Checks that a MyTexture keeps its id and path and lives on after the pool drains only through a
 * reference taken with retain.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "resources/MyTexture.h"

namespace {

TEST(MyTexture, CreateHandsOutAnAutoreleasedRecord) {
    MyTexture* texture = MyTexture::create(7, "/data/imagecacle/aGVsbG8=.png");
    EXPECT_EQ(texture->getId(), 7);
    EXPECT_EQ(texture->getPath(), "/data/imagecacle/aGVsbG8=.png");
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(texture));
    texture->retain();  // as the purge list does
    engine::AutoreleasePool::instance().drain();
    // The pool's reference is gone and the retained one is left.
    EXPECT_EQ(texture->getReferenceCount(), 1);
    texture->release();
}

}  // namespace

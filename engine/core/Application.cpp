/*
 * Tracks the live application in one pointer, set on construction and cleared on destruction.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

Application* gInstance = nullptr;

}  // namespace

Application* Application::getInstance() { return gInstance; }

Application::Application() { gInstance = this; }

Application::~Application() {
    // If a newer application has registered since, its pointer must survive this one's
    // destruction.
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace engine

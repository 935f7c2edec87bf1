#include "engine/scene/NodeServices.h"

#include <cassert>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The services of a program that has no director (a tool or test that only lays nodes out): nothing
// of a node's can have been scheduled, so pausing, dropping and asking find nothing, and asking to
// schedule or run is a mistake that is reported, never silently kept.
class NoDirector final : public NodeServices {
public:
    void scheduleUpdate(Callback, Node*, bool) override { refuse("scheduleUpdate"); }
    void unscheduleUpdate(Node*) override {}
    void scheduleRepeating(Callback, Node*, float, bool, const std::string&) override { refuse("schedule"); }
    void scheduleOnce(Callback, Node*, float, bool, const std::string&) override { refuse("scheduleOnce"); }
    void unschedule(const std::string&, Node*) override {}
    bool isScheduled(const std::string&, const Node*) const override { return false; }
    void unscheduleAll(Node*) override {}

    void addAction(Action*, Node*, bool) override { refuse("runAction"); }
    void removeAction(Action*) override {}
    void removeAllActions(Node*) override {}
    void removeActionByTag(int, Node*) override {}
    void removeAllActionsByTag(int, Node*) override {}
    Action* getActionByTag(int, const Node*) const override { return nullptr; }
    std::size_t getNumberOfRunningActions(const Node*) const override { return 0; }

    void pauseTarget(Node*) override {}
    void resumeTarget(Node*) override {}
    void forgetTarget(Node*) override {}

    Size getWinSize() const override {
        refuse("getWinSize");
        return {};
    }

private:
    static void refuse(const char* request) {
        log("error: %s on a node, but no director runs nodes in this program", request);
        assert(!"a node asked for the engine, but there is no director");
    }
};

NoDirector g_noDirector;
NodeServices* g_services = &g_noDirector;

}  // namespace

NodeServices& nodeServices() { return *g_services; }

void installNodeServices(NodeServices* services) { g_services = services ? services : &g_noDirector; }

}  // namespace engine

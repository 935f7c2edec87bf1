// Without a Java side, JniCall hands a call to the registered stand-in: with its arguments in the
// signature's kinds, taking its result of the signature's kind; a call it does not know, or any
// call while none is registered, is logged as missing as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/DeviceHelper.h"
#include "bridge/FBHelper.h"
#include "bridge/GameHelper.h"
#include "bridge/JniCall.h"
#include "tests/support/LogCapture.h"

namespace {

class RecordingStandIn : public JavaStandIn {
public:
    bool answer(const JavaMethod& method, const std::vector<JavaArgument>& arguments, JavaAnswer& result) override {
        const std::string name = method.name;
        if (name == "getDeviceId") result.text = "id-1";
        else if (name == "isLogin") result.boolean = true;
        else if (name != "reSizeImg") return false;
        calls.push_back(name);
        for (const JavaArgument& argument : arguments) kinds += argument.kind;
        if (!arguments.empty()) bytes = arguments.front().text;
        return true;
    }
    std::vector<std::string> calls;
    std::string kinds;
    std::string bytes;
};

class StandInTest : public testing::Test {
protected:
    StandInTest() { JniCall::setStandIn(&standIn); }
    ~StandInTest() override { JniCall::setStandIn(nullptr); }

    RecordingStandIn standIn;
    testsupport::LogCapture log;
};

TEST_F(StandInTest, AnswersWhatItKnowsWithTheSignaturesKinds) {
    EXPECT_EQ(DeviceHelper::getDeviceId(), "id-1");
    EXPECT_TRUE(FBHelper::isLogin());
    const unsigned char picture[] = {1, 0, 2};
    GameHelper::reSizeImg(picture, 3, "p.png", 4, 5);
    EXPECT_EQ(standIn.calls, (std::vector<std::string>{"getDeviceId", "isLogin", "reSizeImg"}));
    EXPECT_EQ(standIn.kinds, "BITII");
    EXPECT_EQ(standIn.bytes, std::string("\1\0\2", 3));
    EXPECT_FALSE(log.contains("Can't not find static method"));
}

TEST_F(StandInTest, WhatItDoesNotKnowOrWhatNoneAnswersIsLoggedAsMissing) {
    GameHelper::rate();
    EXPECT_EQ(log.count("Can't not find static method linkToStore"), 1u);
    JniCall::setStandIn(nullptr);
    EXPECT_EQ(DeviceHelper::getDeviceId(), "");
    EXPECT_EQ(log.count("Can't not find static method getDeviceId"), 1u);
}

}  // namespace

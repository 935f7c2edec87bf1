#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/JavaMethod.h"

// One argument of a Java call as a stand-in sees it: kind is the signature letter JniCall uses
// (I int, Z boolean, J long, T string, B byte array); numbers and booleans are in `number`,
// strings and the bytes of an array in `text`.
struct JavaArgument {
    char kind = '?';
    std::int64_t number = 0;
    std::string text;
};

// The result a stand-in gives; JniCall takes the field that the signature's result kind names.
struct JavaAnswer {
    bool boolean = false;
    int integer = 0;
    std::string text;
};

// What answers a call when there is no Java side with the method: a host without a JVM (the
// desktop) registers one with JniCall::setStandIn. It is asked on the thread that makes the call,
// with arguments that already fit the method's signature.
class JavaStandIn {
public:
    virtual ~JavaStandIn() = default;
    // True when it knows the method (by class path, name and signature) and has answered it.
    virtual bool answer(const JavaMethod& method, const std::vector<JavaArgument>& arguments, JavaAnswer& result) = 0;
};
